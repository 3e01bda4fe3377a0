/*
 * Keeps the state of the subject-weight window, without drawing it: classes with their weekly
 * load, the subjects of the selected classes, the weight being chosen and the limits. Loads come
 * from the weight engine, durations are accumulated through AjouterDuree, and names and settings
 * come through a data interface whose version over an open base closes the code. Entering
 * registers the window with the engine and leaving withdraws it. Selections are kept as sorted
 * record numbers, while row indexes are rebuilt after a refresh or sort, because rows move and
 * numbers do not.
 */
#include "engine/constraints/subjects/FenetrePoidsMatieres.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <cstring>

#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/SourceRegles.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/settings/ReglagesBase.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Collation.h"

namespace brevanor {

namespace {

// Up to and including this number of courses the class list is refreshed directly; beyond it the
// work runs under a waiting message.
constexpr std::size_t fenetrePoidsCoursPatience = 700;
constexpr std::size_t fenetrePoidsLongueurNom = 16;

std::string fenetrePoidsTraduire(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// The text cut to its first n characters (UTF-8).
std::string fenetrePoidsCouper(const std::string& texte, std::size_t n) {
  std::size_t caracteres = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted, so an accented letter on
  // two bytes counts once. The cut falls on the first byte of character n + 1, which keeps the
  // last character whole.
  for (std::size_t i = 0; i < texte.size(); ++i)
    if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80 && caracteres++ == n) return texte.substr(0, i);
  return texte;
}

// A binary search, so the list must be sorted. That is why the selections and the touched classes
// are sorted before they are tested here.
bool fenetrePoidsContient(const std::vector<std::uint32_t>& v, std::uint32_t n) {
  return std::binary_search(v.begin(), v.end(), n);
}

// Converts a duration in days to whole seconds: 0.5 gives 43200. The clamp keeps the result within
// 32 bits, which the complemented sort values depend on.
std::uint32_t fenetrePoidsSecondes(double duree) {
  return static_cast<std::uint32_t>(std::clamp(std::llround(duree * 86400.0), 0LL, 0xFFFFFFFFLL));
}

}  // namespace

// The collaborators are held by reference and not owned, so they must outlive the window; the
// destructor may still call the weight engine.
TFenetrePoidsMatieres::TFenetrePoidsMatieres(TPoidsMatieres& poids, IRelationsClasseMatiere& relations,
                                             ISourceMatieresMoteur& matieres, const TParametresGrilleMoteur& parametres,
                                             IDonneesFenetrePoids& donnees)
    : Poids(poids), Relations(relations), SourceMatieres(matieres), Parametres(parametres), Donnees(donnees) {}

TFenetrePoidsMatieres::~TFenetrePoidsMatieres() {
  // Without this the engine would keep a pointer to a destroyed window.
  if (Active) Sortir();
}

void TFenetrePoidsMatieres::Entrer() {
  // Set first, since AjouterDuree and RafraichirFenetrePoids do nothing while the window is
  // inactive; the durations sent during the first refresh would be lost.
  Active = true;
  Classes.clear();
  Durees.clear();
  Poids.DefinirFenetre(this);
  CalculerLimiteHebdomadaire();
  Actualiser();
}

// Undoes Entrer and withdraws the window from the engine. The numbers of the selected classes and
// subjects are not cleared here, unlike the lists that show them.
void TFenetrePoidsMatieres::Sortir() {
  FermerChoix();
  Classes.clear();
  Matieres.clear();
  Durees.clear();
  AvecMatieres = false;
  Active = false;
  Poids.DefinirFenetre(nullptr);
}

// Gives the load already shown for a class, without a new calculation. When the class is not
// listed, charge keeps the caller's value.
bool TFenetrePoidsMatieres::ChargeAffichee(std::uint32_t classe, std::uint32_t& charge) {
  for (const TClassePoids& c : Classes)
    if (c.Classe == classe) {
      charge = c.ChargeHebdomadaire;
      return true;
    }
  return false;
}

void TFenetrePoidsMatieres::AjouterDuree(std::uint32_t classe, std::uint32_t matiere, double duree) {
  // The duration arrives in grid steps and is stored in days. With a step of 1/48 day, 3 steps
  // give 0.0625 day, that is 90 minutes.
  if (Active) AjouterDureeClasseMatiere(classe, matiere, duree * Donnees.LongueurPas());
}

void TFenetrePoidsMatieres::ExecuterAvecPatience(const char* cle, const std::function<void()>& travail) {
  Donnees.ExecuterAvecPatience(fenetrePoidsTraduire(cle), travail);
}

// Each output is written only if a value is known, so the caller must set its defaults first;
// RemplirListeMatieres starts from a duration of 0 and a weight of 1.
void TFenetrePoidsMatieres::DureeEtPoidsClasseMatiere(std::uint32_t classe, std::uint32_t matiere, double& duree,
                                                      std::uint32_t& poids) {
  if (const auto it = Durees.find({classe, matiere}); it != Durees.end()) duree = it->second;
  std::uint32_t p = 0;
  if (SourceMatieres.PoidsRelation(classe, matiere, p)) poids = p;
}

void TFenetrePoidsMatieres::AjouterDureeClasseMatiere(std::uint32_t classe, std::uint32_t matiere, double duree) {
  // Durations add up over successive calls. Zero is not stored, so a pair without courses does not
  // create an entry.
  if (duree != 0) Durees[{classe, matiere}] += duree;
}

void TFenetrePoidsMatieres::EffacerDureesClasse(std::uint32_t classe) {
  // The map is ordered by class and then subject, so the entries of one class are contiguous; the
  // bounds 0 and 0xFFFFFFFF enclose its subjects whatever their numbers.
  Durees.erase(Durees.lower_bound({classe, 0}), Durees.upper_bound({classe, 0xFFFFFFFFu}));
}

// The set has one bit per weight, and the highest of bits 0 to 10 is returned: 20, with bits 2 and
// 4 set, gives 4. An empty set gives -1, which callers must handle apart from weight 0.
std::int32_t TFenetrePoidsMatieres::PlusGrandPoids(std::uint16_t ensemble) {
  for (std::int32_t w = 10; w >= 0; --w)
    if ((ensemble >> w) & 1u) return w;
  return -1;
}

// ---- Refreshes.

void TFenetrePoidsMatieres::RafraichirFenetrePoids(std::uint8_t genre) {
  if (!Active) return;
  if (Donnees.NombreCours() <= fenetrePoidsCoursPatience)
    RafraichirListeClasses(genre);
  else
    Donnees.ExecuterAvecPatience(fenetrePoidsTraduire("WinPoidsMaTraitementEnCours"),
                                 [&] { RafraichirListeClasses(genre); });
  // Must follow the refresh: a class inserted by name shifts the rows after it, so the old indexes
  // may point to other classes.
  ReselectionnerClasses();
  if (AvecMatieres) RemplirListeMatieres(ClassesSelectionnees, ModeTriMatieres);
}

// Genre decides which listed classes are recalculated: 0 the selected ones, 2 those the engine has
// marked as touched, 1 and 3 the whole list. A class not yet listed is calculated in every case.
void TFenetrePoidsMatieres::RafraichirListeClasses(std::uint8_t genre) {
  std::vector<std::uint32_t> touchees;
  if (genre == 0) touchees = ClassesSelectionnees;
  if (genre == 2) {
    touchees = Poids.ClassesTouchees();
    std::sort(touchees.begin(), touchees.end());
  }
  const auto calculer = [&](TClassePoids& c) {
    // The engine answers in an array of weeks, but here the first cell carries the weekly load and
    // the second the overrun.
    TTableauSemaines t{};
    Poids.PoidsClasseParJour(c.Classe, 0, 0, t, {}, genre);
    c.ChargeHebdomadaire = static_cast<std::uint32_t>(t[0]);
    c.Depassement = static_cast<std::uint32_t>(t[1]);
  };
  const std::span<const TRelationClasseMatiereMoteur> lues = Relations.Relations();
  // The span is only a view of the relations. A copy keeps the loop valid even if the calculations
  // it starts cause them to be rebuilt.
  const std::vector<TRelationClasseMatiereMoteur> relations(lues.begin(), lues.end());
  std::uint32_t precedente = 0;
  for (const TRelationClasseMatiereMoteur& r : relations) {
    // Skips the further relations of the class just handled, so relations grouped by class cost
    // one calculation each class.
    if (r.Classe == precedente) continue;
    precedente = r.Classe;
    const auto it = std::find_if(Classes.begin(), Classes.end(), [&](const TClassePoids& c) { return c.Classe == r.Classe; });
    if (it == Classes.end()) {
      // The name is cut before it is compared, so the order of the list follows the displayed
      // text. Names that become equal once cut are separated by class number.
      TClassePoids c{r.Classe, fenetrePoidsCouper(Donnees.NomClasse(r.Classe), fenetrePoidsLongueurNom)};
      calculer(c);
      const auto place = std::find_if(Classes.begin(), Classes.end(), [&](const TClassePoids& e) {
        const int n = platform::ComparerTexteLocale(c.Nom, e.Nom);
        return n < 0 || (n == 0 && c.Classe < e.Classe);
      });
      Classes.insert(place, std::move(c));
    } else if (((genre == 0 || genre == 2) && fenetrePoidsContient(touchees, r.Classe)) || genre == 1 || genre == 3) {
      calculer(*it);
    }
  }
  // Released at the end, once the marks have been used; earlier, genre 2 would find nothing to
  // recalculate.
  Poids.LibererClassesTouchees();
}

void TFenetrePoidsMatieres::ReselectionnerClasses() {
  // Translates the selected numbers into current rows. A selected class absent from the list gets
  // no row but remains in the selection.
  LignesClasses.clear();
  for (std::size_t i = 0; i < Classes.size(); ++i)
    if (fenetrePoidsContient(ClassesSelectionnees, Classes[i].Classe)) LignesClasses.push_back(static_cast<std::uint32_t>(i));
}

void TFenetrePoidsMatieres::RemplirListeMatieres(std::span<const std::uint32_t> classes, std::uint8_t modeTri) {
  ModeTriMatieres = modeTri;
  // Callers pass ClassesSelectionnees itself, so the numbers are copied before the lists change.
  const std::vector<std::uint32_t> choisies(classes.begin(), classes.end());
  Matieres.clear();
  // With no class chosen there is no subject to weight, so the choice of weight is closed together
  // with the list.
  if (choisies.empty()) {
    AvecMatieres = false;
    LignesMatieres.clear();
    FermerChoix();
    return;
  }
  AvecMatieres = true;
  for (std::uint32_t classe : choisies) {
    const std::span<const TRelationClasseMatiereMoteur> lues = Relations.RelationsDeClasse(classe);
    const std::vector<TRelationClasseMatiereMoteur> relations(lues.begin(), lues.end());
    for (const TRelationClasseMatiereMoteur& r : relations) {
      double d = 0;
      // A relation without a recorded weight counts as weight 1 in the weighted duration, but sets
      // no bit in the set of weights below.
      std::uint32_t w = 1;
      DureeEtPoidsClasseMatiere(classe, r.Matiere, d, w);
      std::uint32_t poids = 0;
      // The weight becomes a bit, so several classes can merge theirs with an OR. The set has 16
      // bits, hence the limit of 15 before shifting.
      const std::uint16_t bit =
          SourceMatieres.PoidsRelation(classe, r.Matiere, poids) && poids <= 15 ? static_cast<std::uint16_t>(1u << poids) : 0;
      const auto it = std::find_if(Matieres.begin(), Matieres.end(),
                                   [&](const TMatierePoids& m) { return m.Matiere == r.Matiere; });
      if (it != Matieres.end()) {
        // Adds this class to a subject already listed. Two classes with 0.125 day each, at weights
        // 2 and 4, give a duration of 0.25, a weighted duration of 0.75 and the set 20.
        it->Duree += d;
        it->DureePonderee += d * w;
        it->Poids |= bit;
      } else if (d != 0) {
        TMatierePoids m{r.Matiere, d, d * w, 0, bit};
        TMatiereAffichee lue;
        // If the subject cannot be read its row is still added, with empty code and label, so its
        // duration remains in the list.
        if (Donnees.LireMatiere(r.Matiere, lue)) {
          m.Code = lue.Code;
          m.Libelle = lue.Libelle;
        }
        Matieres.push_back(std::move(m));
      }
    }
  }
  // Sorting comes before reselection, because the selected rows are indexes into the sorted list.
  TrierListeMatieres(modeTri);
  ReselectionnerMatieres();
}

// Rebuilds the rows and also trims the selection to the subjects still listed, so a later
// ChoisirPoids does not assign a weight to a subject no longer shown.
void TFenetrePoidsMatieres::ReselectionnerMatieres() {
  LignesMatieres.clear();
  std::vector<std::uint32_t> gardees;
  for (std::size_t i = 0; i < Matieres.size(); ++i)
    if (fenetrePoidsContient(MatieresSelectionnees, Matieres[i].Matiere)) {
      LignesMatieres.push_back(static_cast<std::uint32_t>(i));
      gardees.push_back(Matieres[i].Matiere);
    }
  // The numbers were gathered in display order and must be put back in numeric order for the
  // binary search.
  std::sort(gardees.begin(), gardees.end());
  MatieresSelectionnees = std::move(gardees);
}

// Reduces each mode to one unsigned key sorted upwards, so that a single comparison serves all of
// them. Keys are computed anew at each call, since colours, ranks and durations may have changed.
void TFenetrePoidsMatieres::TrierListeMatieres(std::uint8_t mode) {
  for (TMatierePoids& m : Matieres) {
    TMatiereAffichee lue;
    const bool trouvee = Donnees.LireMatiere(m.Matiere, lue);
    switch (mode) {
      case 1: m.ValeurTri = trouvee ? lue.Couleur : 0; break;
      case 2: m.ValeurTri = trouvee ? lue.RangCode : 0; break;
      case 3: m.ValeurTri = trouvee ? lue.RangLibelle : 0; break;
      // The complement turns the ascending sort into largest first. A subject without weight gives
      // -1, whose complement is 0, so it comes ahead of weight 10.
      case 4: m.ValeurTri = ~static_cast<std::uint32_t>(PlusGrandPoids(m.Poids)); break;
      case 5: m.ValeurTri = ~fenetrePoidsSecondes(m.Duree); break;
      case 6: m.ValeurTri = ~fenetrePoidsSecondes(m.DureePonderee); break;
      default: m.ValeurTri = 0; break;
    }
  }
  std::sort(Matieres.begin(), Matieres.end(), [](const TMatierePoids& a, const TMatierePoids& b) {
    // Equal keys are decided by label, then code, then number. As numbers differ, the order is
    // complete and does not vary from one sort to the next.
    if (a.ValeurTri != b.ValeurTri) return a.ValeurTri < b.ValeurTri;
    if (const int n = platform::ComparerTexteLocale(a.Libelle, b.Libelle); n != 0) return n < 0;
    if (const int n = platform::ComparerTexteLocale(a.Code, b.Code); n != 0) return n < 0;
    return a.Matiere < b.Matiere;
  });
}

// Derives a weekly limit from the half-day and day limits; 0 means none. With five mornings, four
// afternoons, four full days, and limits of 4, 3 and 6, the half-days allow 5*4 + 4*3 = 32, the
// days 4*6 + 4 = 28, and the result is 28.
std::int32_t TFenetrePoidsMatieres::LimiteHebdomadaireDe(const TLimitesPoids& l, const TParametresGrilleMoteur& p) {
  std::int64_t am = 0, pm = 0, deux = 0;
  const std::uint32_t jours = std::min<std::uint32_t>(p.Dimensions.NombreJours, 7);
  for (std::uint32_t jour = 0; jour < jours; ++jour) {
    const bool matin = !p.DemiJourneeLibre[jour][0], apresMidi = !p.DemiJourneeLibre[jour][1];
    am += matin;
    pm += apresMidi;
    deux += matin && apresMidi;
  }
  const std::int64_t lm = l.LimiteMatin, la = l.LimiteApMidi, lj = l.LimiteJournee;
  // Without a day limit both half-day limits are needed, since one alone leaves the other half of
  // the week open.
  if (lm * la == 0 && lj == 0) return 0;
  std::int64_t g = deux * lj;
  // A day with one half worked counts with that half's limit, unless it is unset or above the day
  // limit, in which case the day limit applies.
  if (deux < am) g += (am - deux) * (lm != 0 && lj >= lm ? lm : lj);
  if (deux < pm) g += (pm - deux) * (la != 0 && lj >= la ? la : lj);
  // A half-day without its own limit takes the general maximum. Sums are in 64 bits and are
  // brought back into 32-bit range only at the end.
  std::int64_t s = am * (lm != 0 ? lm : l.LimiteMaximale) + pm * (la != 0 ? la : l.LimiteMaximale);
  if (lj != 0) s = std::min(s, g);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(s, -2147483647, 2147483647));
}

void TFenetrePoidsMatieres::CalculerLimiteHebdomadaire() {
  LimiteHebdomadaire = LimiteHebdomadaireDe(Donnees.Limites(), Parametres);
}

// Applies the weight to the selected classes and subjects, then tells whether the choice should
// close. A value above 10 assigns nothing but still advances, so the caller need not treat an
// empty choice apart.
bool TFenetrePoidsMatieres::ChoisirPoids(std::uint32_t poids) {
  if (poids <= 10) Poids.AffecterPoids(poids, ClassesSelectionnees, MatieresSelectionnees);
  MatieresSelectionnees.clear();
  bool fermer = true;
  // With a single row selected the choice moves on to the next subject: row 2 of 5 leads to row 3
  // and stays open, while row 4, the last, clears the selection and closes.
  if (LignesMatieres.size() == 1 && LignesMatieres.front() + 1 < Matieres.size()) {
    const std::uint32_t suivante = LignesMatieres.front() + 1;
    LignesMatieres = {suivante};
    // The number is stored as well as the row because the refresh below may sort the list again;
    // the row is then found from the number.
    MatieresSelectionnees = {Matieres[suivante].Matiere};
    fermer = false;
  } else {
    LignesMatieres.clear();
  }
  RafraichirFenetrePoids(0);
  return fermer;
}

void TFenetrePoidsMatieres::ToutSelectionnerClasses() {
  LignesClasses.clear();
  ClassesSelectionnees.clear();
  for (std::size_t i = 0; i < Classes.size(); ++i) {
    LignesClasses.push_back(static_cast<std::uint32_t>(i));
    ClassesSelectionnees.push_back(Classes[i].Classe);
  }
  // The classes were added in name order, so their numbers must be sorted before they can be
  // searched.
  std::sort(ClassesSelectionnees.begin(), ClassesSelectionnees.end());
  RemplirListeMatieres(ClassesSelectionnees, ModeTriMatieres);
}

// ---- Events.

void TFenetrePoidsMatieres::SelectionnerClasses(std::span<const std::uint32_t> lignes) {
  ClassesSelectionnees.clear();
  LignesClasses.clear();
  // Rows beyond the list are ignored, as are classes with nothing to show over the weeks of the
  // engine's current domain.
  for (std::uint32_t ligne : lignes)
    if (ligne < Classes.size() && Donnees.ClasseAffichable(Classes[ligne].Classe, Poids.Domaine())) {
      LignesClasses.push_back(ligne);
      ClassesSelectionnees.push_back(Classes[ligne].Classe);
    }
  std::sort(LignesClasses.begin(), LignesClasses.end());
  std::sort(ClassesSelectionnees.begin(), ClassesSelectionnees.end());
  const std::string matieres = fenetrePoidsTraduire("FicPoidsMaMatieres");
  if (LignesClasses.empty())
    TitreMatieres = matieres;
  else if (LignesClasses.size() == 1)
    TitreMatieres = Classes[LignesClasses.front()].Nom + " - " + matieres;
  else
    TitreMatieres = std::to_string(LignesClasses.size()) + " " + fenetrePoidsTraduire("WinConstClassesMin") + " - " +
                    matieres;
  RemplirListeMatieres(ClassesSelectionnees, ModeTriMatieres);
}

void TFenetrePoidsMatieres::SelectionnerMatieres(std::span<const std::uint32_t> lignes, bool colonnePoids) {
  LignesMatieres.clear();
  for (std::uint32_t ligne : lignes)
    if (ligne < Matieres.size()) LignesMatieres.push_back(ligne);
  std::sort(LignesMatieres.begin(), LignesMatieres.end());
  // Duplicate rows are removed so that the same row given twice still counts as a single selection
  // in ChoisirPoids.
  LignesMatieres.erase(std::unique(LignesMatieres.begin(), LignesMatieres.end()), LignesMatieres.end());
  // A click in the weight column opens the choice, except in consultation mode. If it is already
  // open it is left alone, so the weight chosen so far is not lost when the selection changes.
  if (colonnePoids) {
    if (LignesMatieres.empty()) {
      FermerChoix();
    } else if (!Donnees.ModeConsultation() && !ChoixOuvert) {
      ChoixOuvert = true;
      PoidsChoisi = PoidsAucunChoisi;
      ValiderChoixActif = false;
    }
  }
  MatieresSelectionnees.clear();
  for (std::uint32_t ligne : LignesMatieres) MatieresSelectionnees.push_back(Matieres[ligne].Matiere);
  std::sort(MatieresSelectionnees.begin(), MatieresSelectionnees.end());
}

void TFenetrePoidsMatieres::TrierColonne(std::uint8_t colonne) {
  // Columns 1 to 6 are also the sort modes of TrierListeMatieres, so the number is stored
  // unchanged and reused at the next filling.
  if (colonne < 1 || colonne > 6) return;
  ModeTriMatieres = colonne;
  TrierListeMatieres(colonne);
  ReselectionnerMatieres();
}

// Limit 0 is the morning, 1 the afternoon and 2 the day. The index in the list is the value
// itself, entry 0 being none. All classes are then recalculated, as their overruns depend on the
// limits.
void TFenetrePoidsMatieres::ChangerLimite(std::uint8_t limite, std::int32_t index) {
  if (limite > 2 || !LimitesActives()) return;
  if (Donnees.ModifierLimite(limite, index)) Donnees.SignalerModification();
  AfficherLimiteHebdomadaire();
  RafraichirListeClasses(1);
}

void TFenetrePoidsMatieres::SelectionnerPoids(std::span<const std::uint32_t> lignes) {
  // Rows start at 1 and weights at 0, so rows 1 to 11 give weights 0 to 10. Several rows, or none,
  // leave nothing chosen and validation disabled.
  const bool une = lignes.size() == 1 && lignes.front() >= 1 && lignes.front() <= 11;
  PoidsChoisi = une ? lignes.front() - 1 : PoidsAucunChoisi;
  ValiderChoixActif = une;
}

bool TFenetrePoidsMatieres::ValiderChoix() {
  const bool fermer = ChoisirPoids(PoidsChoisi);
  // When another subject follows, the choice stays open with the same weight ready, so it can be
  // validated again at once.
  if (fermer) FermerChoix();
  return fermer;
}

void TFenetrePoidsMatieres::FermerChoix() {
  ChoixOuvert = false;
  PoidsChoisi = PoidsAucunChoisi;
  ValiderChoixActif = false;
}

// ---- Texts.

std::string TFenetrePoidsMatieres::TexteClasse(std::size_t ligne, std::uint8_t colonne) const {
  if (ligne >= Classes.size()) return {};
  const TClassePoids& c = Classes[ligne];
  if (colonne == 1) return c.Nom;
  if (colonne != 2) return {};
  const std::uint32_t h = Donnees.PasParHeure();
  // The load is in steps and the division drops the remainder: 45 steps at 2 per hour show as 22.
  // Zero steps per hour, as with no usable grid, shows 0.
  return std::to_string(h == 0 ? 0 : c.ChargeHebdomadaire / h);
}

std::uint32_t TFenetrePoidsMatieres::CouleurCharge(std::size_t ligne, bool selectionnee, std::uint32_t couleurTexte) const {
  // An overrun takes precedence over the selection, so it stays visible on a selected row.
  if (ligne < Classes.size() && Classes[ligne].Depassement != 0) return CouleurDepassementPoids;
  return selectionnee ? 0xFFFFFFu : couleurTexte;
}

std::string TFenetrePoidsMatieres::TexteMatiere(std::size_t ligne, std::uint8_t colonne) const {
  if (ligne >= Matieres.size()) return {};
  const TMatierePoids& m = Matieres[ligne];
  // Duration and weighted load are shown for a single class only, as the rows otherwise hold sums
  // over several classes.
  const bool une = ClassesSelectionnees.size() == 1;
  switch (colonne) {
    case 2: return m.Code;
    case 3: return m.Libelle;
    case 4:
      // More than one bit means that the selected classes give the subject different weights, so
      // no single figure can be shown.
      if (std::popcount(m.Poids) > 1) return "XXX";
      return m.Poids == 0 ? std::string() : std::to_string(PlusGrandPoids(m.Poids));
    case 5: return une ? Donnees.TexteDuree(m.Duree) : std::string();
    case 6: {
      if (!une) return {};
      if (m.Duree <= 0) return "XXX";
      const std::int64_t minutes = std::llround(m.Duree * 1440.0);
      const std::int64_t w = std::max<std::int32_t>(PlusGrandPoids(m.Poids), 0);
      // Weight times minutes, rounded up to whole hours: weight 3 on 90 minutes gives 270, and
      // (270 + 59) / 60 is 5. A subject without weight counts as 0 here.
      return std::to_string((w * minutes + 59) / 60);
    }
    default: return {};
  }
}

std::string TFenetrePoidsMatieres::TexteLimiteSemaine(bool court) const {
  return fenetrePoidsTraduire(court ? "FicPoidsMaLimiteSemaineCourt" : "FicPoidsMaLimiteSemaine") +
         (LimiteHebdomadaire == 0 ? fenetrePoidsTraduire("FicPoidsMaAucune") : std::to_string(LimiteHebdomadaire));
}

std::vector<std::string> TFenetrePoidsMatieres::ItemsLimite(std::uint8_t limite) const {
  // A day may hold twice the half-day maximum, so its list is twice as long. A negative maximum is
  // taken as 0 and leaves the single entry for none.
  const std::int32_t maximum = std::max(Donnees.Limites().LimiteMaximale, 0) * (limite == 2 ? 2 : 1);
  std::vector<std::string> items{fenetrePoidsTraduire("FicPoidsMaAucune")};
  for (std::int32_t i = 1; i <= maximum; ++i) items.push_back(std::to_string(i));
  return items;
}

std::int32_t TFenetrePoidsMatieres::IndexLimite(std::uint8_t limite) const {
  const TLimitesPoids l = Donnees.Limites();
  const std::int32_t v = limite == 0 ? l.LimiteMatin : limite == 1 ? l.LimiteApMidi : l.LimiteJournee;
  const std::int32_t dernier = static_cast<std::int32_t>(ItemsLimite(limite).size()) - 1;
  // A stored limit may exceed the present maximum; the clamp then selects the last entry instead
  // of an index outside the list.
  return std::clamp(v, 0, dernier);
}

bool TFenetrePoidsMatieres::LimitesActives() const { return !Donnees.ModeConsultation(); }

// ---- Over an open base.

namespace {
TLimitesPoids fenetrePoidsLireBloc(const std::array<std::uint8_t, 16>& bloc) {
  TParametresRegles r;
  LireLimitesPoids(bloc, r);
  // The values are given by position, with the day limit before the afternoon one, so this order
  // must follow the fields of TLimitesPoids.
  return {r.LimiteMaximale, r.LimiteMatin, r.LimiteJournee, r.LimiteApMidi};
}
}  // namespace

TDonneesFenetrePoidsBase::TDonneesFenetrePoidsBase(TContexteApplication& contexte, std::int32_t numeroBase)
    : Contexte(contexte), NumeroBase(numeroBase), Estampilles(std::make_unique<TEstampillesTables>()) {
  // The subject table is followed so that LireMatiere can tell when its ranks are out of date.
  // With no open base at this point, nothing is followed.
  if (TNetBase* base = Contexte.BaseExistante(NumeroBase)) Estampilles->Suivre(base, {"MATIERE"});
}
TDonneesFenetrePoidsBase::~TDonneesFenetrePoidsBase() = default;

std::string TDonneesFenetrePoidsBase::NomClasse(std::uint32_t classe) {
  return TAccesClasses::GetNom(Contexte.BaseExistante(NumeroBase), classe);
}

bool TDonneesFenetrePoidsBase::ClasseAffichable(std::uint32_t classe, TMotSemaines periode) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  TypeClasse c;
  if (base == nullptr || !TAccesClasses::LireArticle(base, classe, c)) return false;
  ICalendriersEmploiDuTemps* calendriers = ServicesEmploiDuTemps(Contexte, NumeroBase).Calendriers;
  // A class without a calendar, or a base without the calendar service, is not restricted and
  // counts as displayable.
  if (c.Calendrier == 0 || calendriers == nullptr) return true;
  // One week in common between the calendar's domain and the period is enough.
  return (MotDe(calendriers->DomaineDansPeriodes(c.Calendrier, DomaineDe(periode))) & periode) != 0;
}

// Ranks replace text comparisons when sorting by code or label. The same list is sorted twice, and
// the position after each sort, from 0, becomes the first or second rank of the subject.
void TDonneesFenetrePoidsBase::CalculerRangs() {
  Rangs.clear();
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  struct TLue {
    std::uint32_t Numero;
    std::string Code, Libelle;
  };
  std::vector<TLue> lues;
  (void)TMatiere::PourChaque(base, 1, [&](std::uint32_t n, const TypeMatiere& m) {
    lues.push_back({n, LireTexteCourt(&m.Code), LireTexteCourt(&m.Libelle)});
    return false;
  });
  const auto ranger = [&](auto&& avant, bool libelle) {
    std::sort(lues.begin(), lues.end(), avant);
    for (std::uint32_t i = 0; i < lues.size(); ++i) (libelle ? Rangs[lues[i].Numero].second : Rangs[lues[i].Numero].first) = i;
  };
  ranger([](const TLue& a, const TLue& b) {
    const int n = platform::ComparerTexteLocale(a.Code, b.Code);
    return n != 0 ? n < 0 : a.Numero < b.Numero;
  }, false);
  ranger([](const TLue& a, const TLue& b) {
    if (const int n = platform::ComparerTexteLocale(a.Libelle, b.Libelle); n != 0) return n < 0;
    // Equal labels fall back on the code and then the number, so two subjects do not compare as
    // equal and the ranks are reproducible.
    const int n = platform::ComparerTexteLocale(a.Code, b.Code);
    return n != 0 ? n < 0 : a.Numero < b.Numero;
  }, true);
}

bool TDonneesFenetrePoidsBase::LireMatiere(std::uint32_t matiere, TMatiereAffichee& m) {
  TypeMatiere article;
  if (!TMatiere::Lire(Contexte.BaseExistante(NumeroBase), matiere, article)) return false;
  // Ranks are computed on first need and again once the stamps show a change, not at every read,
  // since they require the whole subject table.
  if (!Estampilles->AJour() || Rangs.empty()) CalculerRangs();
  m.Code = LireTexteCourt(&article.Code);
  m.Libelle = LireTexteCourt(&article.Libelle);
  m.Couleur = article.CouleurMatiere;
  const auto it = Rangs.find(matiere);
  m.RangCode = it != Rangs.end() ? it->second.first : 0;
  m.RangLibelle = it != Rangs.end() ? it->second.second : 0;
  return true;
}

std::size_t TDonneesFenetrePoidsBase::NombreCours() {
  TNetGenre* t = TableDuGenre(Contexte.BaseExistante(NumeroBase), GenreCours.Nom);
  return t != nullptr ? t->NombreArticles() : 0;
}

TLimitesPoids TDonneesFenetrePoidsBase::Limites() {
  TNetBaseZoK* base = NetBaseDeNumero(Contexte, NumeroBase);
  // Without a base the default limits are returned, so the callers need no special case.
  return base != nullptr ? fenetrePoidsLireBloc(base->Infos().InfoPoids) : TLimitesPoids{};
}

// Returns true only if the stored limits really changed, which is what lets ChangerLimite report a
// modification. An absent base, an unknown limit, an identical value or a refused setting all give
// false.
bool TDonneesFenetrePoidsBase::ModifierLimite(std::uint8_t limite, std::int32_t valeur) {
  TNetBaseZoK* base = NetBaseDeNumero(Contexte, NumeroBase);
  if (base == nullptr || limite > 2) return false;
  const TLimitesPoids avant = fenetrePoidsLireBloc(base->Infos().InfoPoids);
  TLimitesPoids l = avant;
  (limite == 0 ? l.LimiteMatin : limite == 1 ? l.LimiteApMidi : l.LimiteJournee) = valeur;
  // Compares the structures byte by byte, which requires TLimitesPoids to have no padding between
  // its fields.
  if (std::memcmp(&l, &avant, sizeof l) == 0) return false;
  const TBaseCouranteTemporaire courante(&Contexte, NumeroBase);
  TypeInfosBase& infos = base->Infos();
  const bool ok = ReglageReussi(limite == 0   ? SetLimiteMatin(Contexte, infos, valeur)
                                : limite == 1 ? SetLimiteApresMidi(Contexte, infos, valeur)
                                              : SetLimiteJournee(Contexte, infos, valeur));
  // The block is read again after the setting and compared with the earlier state, so the answer
  // rests on what was stored and not on the value requested.
  const TLimitesPoids apres = fenetrePoidsLireBloc(base->Infos().InfoPoids);
  if (!ok || std::memcmp(&apres, &avant, sizeof avant) == 0) return false;
  // Done last and only after a real change, so what follows the limits sees the new values.
  SuivreLimitesPoids(Contexte, NumeroBase);
  return true;
}

bool TDonneesFenetrePoidsBase::ModeConsultation() {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  // An absent base is not reported as read-only; the modification itself then fails in
  // ModifierLimite.
  return base != nullptr && base->GetModeOuverture() == GOF_LectureSeule;
}

double TDonneesFenetrePoidsBase::LongueurPas() { return GrilleDeNumero(Contexte, NumeroBase).LongueurPas; }

std::uint32_t TDonneesFenetrePoidsBase::PasParHeure() { return GrilleDeNumero(Contexte, NumeroBase).PasParHeure; }

std::string TDonneesFenetrePoidsBase::TexteDuree(double duree) {
  std::string texte;
  TOutilDuree::FormaterDuree(Contexte, TDuree(duree), texte);
  return texte;
}

void TDonneesFenetrePoidsBase::ExecuterAvecPatience(const std::string& texte, const std::function<void()>& travail) {
  ExecuterAvecPatienceDonnees(&Contexte, texte, travail);
}

}  // namespace brevanor
