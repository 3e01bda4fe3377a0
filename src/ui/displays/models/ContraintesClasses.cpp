/*
 * Gathers the subject constraints of one or more classes into a table of subject pairs, works out
 * what each cell shows for a set of classes, and writes the user's changes back to the base.
 * Remplir files constraint numbers by pair, direction and genre; CalculerCles then sorts the
 * pairs, and EtatCelluleContraintes reads those lists for the display, the sort and the toggling.
 * The writing functions group their work in a transaction and leave the table untouched, so its
 * lists keep the numbers read by Remplir until it is filled again. Row ranks are positions in the
 * table and change when it is sorted.
 */
#include "ui/displays/models/ContraintesClasses.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "model/courses/Cours.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TCMC = TContrainteMatiereClasse;

// The work in one base transaction: kept when it ends, rolled back whole when it throws.
template <class F>
void ctcEnTransaction(TNetBase* base, F&& travail) {
  // A base of another class gives a null transaction, and the work still runs, without one.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TTransactionGardee transaction(zok != nullptr ? zok->DebuterTransaction(false) : nullptr);
  travail();
  if (TErreur* erreur = transaction.Valider()) Liberer(erreur);
}

// The subjects of the courses of the class and of its parts.
std::set<std::uint32_t> ctcMatieresDeLaClasse(TNetBase* base, std::uint32_t classe) {
  // A set, so a subject taught in several courses, or both to the class and to one of its parts,
  // is held once.
  std::set<std::uint32_t> matieres;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const auto ajouter = [&](std::uint8_t genre, std::uint32_t ressource) {
    TRelationCoursRessource::PourChaqueCoursDeRessourceSurDomaine(
        base, genre, ressource, SC_EnseignementNormal, annee, VisiteIgnorerSemaines, [&](const TVisiteCours& v) {
          matieres.insert(TCours::GetMatiere(base, v.Cours));
          return false;
        });
  };
  // The parts are visited as well because a subject may be taught to a part alone; without them
  // its constraints would be filtered out by Remplir.
  ajouter(GenreClasse, classe);
  for (const std::uint32_t partie : TAccesPartiesDeClasse::PartiesDeClasse(base, classe)) ajouter(GenrePartieDeClasse, partie);
  return matieres;
}

void ctcSupprimer(TNetBase* base, const std::vector<std::uint32_t>& contraintes) {
  // A twin deleted with its record answers the element-missing result, ignored.
  for (const std::uint32_t c : contraintes)
    if (TCMC::Existe(base, c)) (void)TCMC::SupprimerNumero(base, c, false);
}

// The result is dropped on purpose for the callers: they ask for every class, including those that
// may already hold the constraint.
void ctcCreer(TNetBase* base, std::uint32_t classe, std::uint32_t m1, std::uint32_t m2, std::uint8_t genre,
              std::uint32_t maximum) {
  (void)TCMC::Creer(base, classe, m1, m2, genre, maximum, false, false);
}

// The maximum v for the class: changed when the constraint exists, else created with it.
void ctcMaximum(TNetBase* base, std::uint32_t classe, std::uint32_t m1, std::uint32_t m2, std::uint8_t genre,
                std::uint32_t v) {
  // The number 0 means that the class has no such constraint yet.
  if (const std::uint32_t n = TCMC::Numero(base, classe, m1, m2, genre); n != 0)
    (void)TCMC::ModifierMaxHeuresNumero(base, n, v);
  else
    ctcCreer(base, classe, m1, m2, genre, v);
}

}  // namespace

// Adds to the pairs already held and clears nothing, so calling it for one class after another
// merges their constraints into the same rows.
void TTableContraintesClasse::Remplir(TNetBase* base, std::uint32_t classe, bool afficherUniquement) {
  std::set<std::uint32_t> matieres;
  if (afficherUniquement) matieres = ctcMatieresDeLaClasse(base, classe);
  std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> index;
  // Rebuilt on each call from the current rows, since CalculerCles may have moved them since the
  // last one.
  for (std::size_t i = 0; i < Paires.size(); ++i) index[{Paires[i].A, Paires[i].B}] = i;
  TCMC::PourChaqueArticleDeClasse(base, classe, [&](std::uint32_t n, const TypeContrainteMatiereClasse& c) {
    // Listes has one slot per genre, so a genre out of range must be dropped before it is used as
    // an index.
    if (c.Incompatibilite >= NombreGenresContraintesClasse) return false;
    if (afficherUniquement && (matieres.count(c.NumeroMatiere1) == 0 || matieres.count(c.NumeroMatiere2) == 0))
      return false;
    const auto p1 = static_cast<std::int32_t>(TMatiere::RangLibelle(base, c.NumeroMatiere1));
    const auto p2 = static_cast<std::int32_t>(TMatiere::RangLibelle(base, c.NumeroMatiere2));
    // The pair is stored with the lower label rank first, and the direction remembers the original
    // order. With ranks 7 and 3 the key is (3, 7), MatiereA is the second subject and the number
    // goes into direction 1. Equal ranks always use direction 0.
    const bool sens1 = p1 <= p2;
    const std::pair<std::int32_t, std::int32_t> cle{std::min(p1, p2), std::max(p1, p2)};
    auto it = index.find(cle);
    if (it == index.end()) {
      TPaireContraintesClasse paire;
      paire.A = cle.first;
      paire.B = cle.second;
      paire.MatiereA = sens1 ? c.NumeroMatiere1 : c.NumeroMatiere2;
      paire.MatiereB = sens1 ? c.NumeroMatiere2 : c.NumeroMatiere1;
      Paires.push_back(std::move(paire));
      // The index holds positions rather than pointers, because adding a pair can move the whole
      // vector in memory.
      it = index.emplace(cle, Paires.size() - 1).first;
    }
    std::vector<std::uint32_t>& liste = Paires[it->second].Listes[sens1 ? 0 : 1][c.Incompatibilite];
    // Keeps the list in ascending order of number: 6 put into 4, 9 gives 4, 6, 9.
    liste.insert(std::upper_bound(liste.begin(), liste.end(), n), n);
    return false;
  });
}

// Packs the sort criteria into one number: the state or maximum first, then rank A, then rank B.
// State 2 with ranks 3 and 7 gives 2003007. The three parts stay apart only while the ranks are
// below 1000.
void TTableContraintesClasse::CalculerCles(TNetBase* base, const std::string& colonneTri, int pasParJour,
                                           const std::vector<std::uint32_t>& classes) {
  const std::uint8_t genre = GenreDeColonneContraintes(colonneTri);
  for (TPaireContraintesClasse& p : Paires) {
    const auto a = static_cast<std::uint32_t>(p.A), b = static_cast<std::uint32_t>(p.B);
    std::uint32_t e = 0;
    if (colonneTri == "1") {
      p.Cle = a * 1000 + b;
      continue;
    }
    if (colonneTri == "2") {
      // Column "2" swaps the weights, so rows go by the second subject and then by the first.
      p.Cle = b * 1000 + a;
      continue;
    }
    if (genre <= 2) {
      e = EtatCelluleContraintes(base, p, genre, Sens1, classes).Etat;
    } else if (genre == 3) {
      // Succession has two half cells, so their states are added and range from 0 to 4. A subject
      // paired with itself has nothing in the second direction.
      e = EtatCelluleContraintes(base, p, genre, Sens1, classes).Etat +
          EtatCelluleContraintes(base, p, genre, Sens2, classes).Etat;
    } else if (genre <= 5) {
      const std::int32_t m = EtatCelluleContraintes(base, p, genre, Sens1, classes).Maximum;
      // A negative maximum means that the constraints disagree; such rows are placed just after
      // the largest daily value, as 11 when pasParJour is 10.
      e = m < 0 ? static_cast<std::uint32_t>(pasParJour + 1) : static_cast<std::uint32_t>(m);
    } else {
      // The genre is the same for all rows, so every key becomes 0 and the stable sort leaves the
      // current order as it is.
      p.Cle = 0;
      continue;
    }
    p.Cle = e * 1000000 + a * 1000 + b;
  }
  std::stable_sort(Paires.begin(), Paires.end(),
                   [](const TPaireContraintesClasse& x, const TPaireContraintesClasse& y) { return x.Cle < y.Cle; });
}

// Tries the pair as given, then swapped, so the caller need not know which rank is stored first.
// Answers -1 when neither is found.
int TTableContraintesClasse::Rang(std::int32_t a, std::int32_t b) const {
  for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}})
    for (std::size_t i = 0; i < Paires.size(); ++i)
      if (Paires[i].A == x && Paires[i].B == y) return static_cast<int>(i);
  return -1;
}

int TTableContraintesClasse::RangDesMatieres(TNetBase* base, std::uint32_t m1, std::uint32_t m2) const {
  const auto p1 = static_cast<std::int32_t>(TMatiere::RangLibelle(base, m1));
  const auto p2 = static_cast<std::int32_t>(TMatiere::RangLibelle(base, m2));
  // Puts the ranks in the order Remplir stores them, lower first.
  return Rang(std::min(p1, p2), std::max(p1, p2));
}

// The width level drives the font and the widths, the height level only the row height. Levels
// outside 1 to 7 are brought to the nearest end, so 0 reads the first entry and 9 the last. Width
// level 4 with small fonts gives size 7, subjects 155 and a needed width of 600. The subject width
// does not grow steadily: level 5 has 140.
TDimensionsContraintesClasses DimensionsContraintesClasses(int niveauLargeur, int niveauHauteur, bool grandesPolices) {
  static constexpr int policeGrande[7] = {8, 8, 8, 9, 9, 9, 9};
  static constexpr int policePetite[7] = {6, 7, 7, 7, 8, 8, 9};
  static constexpr int matieres[7] = {95, 75, 75, 155, 140, 173, 155};
  static constexpr int incompatibilites[7] = {25, 25, 30, 35, 40, 45, 50};
  static constexpr int succession[7] = {25, 25, 30, 45, 55, 65, 75};
  static constexpr int maximums[7] = {32, 36, 42, 50, 57, 64, 71};
  static constexpr int hauteurs[7] = {16, 17, 18, 19, 20, 21, 22};
  static constexpr int necessaires[7] = {315, 380, 400, 600, 600, 700, 705};
  const auto l = static_cast<std::size_t>(std::clamp(niveauLargeur, 1, 7) - 1);
  const auto h = static_cast<std::size_t>(std::clamp(niveauHauteur, 1, 7) - 1);
  TDimensionsContraintesClasses d;
  d.TaillePolice = grandesPolices ? policeGrande[l] : policePetite[l];
  d.LargeurMatieres = matieres[l];
  d.LargeurIncompatibilites = incompatibilites[l];
  d.LargeurSuccession = succession[l];
  d.LargeurMaximums = maximums[l];
  d.HauteurLigne = hauteurs[h];
  d.LargeurNecessaire = necessaires[l];
  return d;
}

int LargeurColonneContraintes(const TDimensionsContraintesClasses& d, const std::string& colonne) {
  const std::uint8_t genre = GenreDeColonneContraintes(colonne);
  if (genre <= 2) return d.LargeurIncompatibilites;
  if (genre == 3) return d.LargeurSuccession;
  if (genre <= 5) return d.LargeurMaximums;
  // Reached by the subject columns "1" and "2", which requires GenreToutesContraintes to stay
  // above 5.
  return d.LargeurMatieres;
}

std::uint8_t GenreDeColonneContraintes(const std::string& colonne) {
  // Columns "3" to "8" map to genres 0 to 5. The length test keeps a name such as "30" from being
  // read as "3".
  if (colonne.size() == 1 && colonne[0] >= '3' && colonne[0] <= '8') return static_cast<std::uint8_t>(colonne[0] - '3');
  return GenreToutesContraintes;
}

// Collects the classes that own a constraint in the cell and compares them with the classes asked
// about. For classes 10 and 11, a constraint of 10 alone gives state 1, and one for each gives 2.
// With GenreToutesContraintes the six genres are pooled, so a state of 2 can come from different
// genres in different classes.
TEtatCelluleContraintes EtatCelluleContraintes(TNetBase* base, const TPaireContraintesClasse& paire,
                                               std::uint8_t genre, std::uint8_t sens,
                                               const std::vector<std::uint32_t>& classes) {
  TEtatCelluleContraintes r;
  std::set<std::uint32_t> tenues;
  bool premier = true;
  const std::uint8_t de = genre >= GenreToutesContraintes ? 0 : genre;
  const std::uint8_t a = genre >= GenreToutesContraintes ? 5 : genre;
  for (std::uint8_t g = de; g <= a; ++g)
    for (const std::uint32_t n : paire.Liste(sens, g)) {
      tenues.insert(TCMC::GetClasse(base, n));
      if (g == 4 || g == 5) {
        const auto m = static_cast<std::int32_t>(TCMC::GetMaxHeures(base, n));
        // The first maximum is taken as it is, and a later one that differs replaces it with -1.
        // That mark then lasts, since a real maximum differs from it too.
        if (premier) r.Maximum = m;
        else if (r.Maximum != m) r.Maximum = -1;
        premier = false;
      }
    }
  if (tenues.empty()) return r;
  const bool toutes = std::all_of(classes.begin(), classes.end(), [&](std::uint32_t c) { return tenues.count(c) != 0; });
  // std::all_of answers true on an empty list, so the second test is needed to keep an empty
  // selection from counting as fully held.
  r.Etat = toutes && !classes.empty() ? 2 : 1;
  return r;
}

// The state is tested before the maximum, so an empty cell shows "-" whatever maximum it carries.
// Without a base or a context the raw number of steps is shown.
std::string TexteMaximumContraintes(TNetBase* base, const TEtatCelluleContraintes& etat) {
  if (etat.Etat == 0) return "-";
  if (etat.Maximum < 0) return "xhxx";
  std::string texte;
  if (base == nullptr || base->Contexte() == nullptr) return std::to_string(etat.Maximum);
  // The formatting call receives the context but not the base, so this object names the base to it
  // and must live until the call is done.
  const TBaseCouranteTemporaire courante(base->Contexte(), base->GetNumero());
  TOutilDuree::FormaterNombreDePas(*base->Contexte(), etat.Maximum, texte);
  return texte;
}

// Only the succession cell of two different subjects is split, at half its height. With a height
// of 19 the limit is 9: y = 8 is the first direction, y = 9 the second.
std::uint8_t SensDuClicContraintes(const TPaireContraintesClasse& paire, std::uint8_t genre, int y, int hauteur) {
  if (genre != IncompatibiliteSuccession || paire.A == paire.B) return Sens1;
  return y >= hauteur / 2 ? Sens2 : Sens1;
}

// Rows missing from the table are skipped, and with no row left the answer is true. With no
// classes, no cell reaches state 2, so any existing row makes it false.
bool ColonneEntierementAffectee(TNetBase* base, const TTableContraintesClasse& table, std::uint8_t genre,
                                const std::vector<std::size_t>& rangs, const std::vector<std::uint32_t>& classes) {
  for (const std::size_t rang : rangs) {
    const TPaireContraintesClasse* p = table.Ligne(rang);
    if (p == nullptr) continue;
    if (EtatCelluleContraintes(base, *p, genre, Sens1, classes).Etat != 2) return false;
    if (genre == IncompatibiliteSuccession && p->A != p->B &&
        EtatCelluleContraintes(base, *p, genre, Sens2, classes).Etat != 2)
      return false;
  }
  return true;
}

// Only genres 0 to 3 are toggled, as the others carry a value. A cell held by all the classes is
// emptied; an empty or partly held one is completed for all of them.
void BasculerCelluleContraintes(TNetBase* base, const TPaireContraintesClasse& paire, std::uint8_t genre,
                                std::uint8_t sens, const std::vector<std::uint32_t>& classes) {
  if (genre > IncompatibiliteSuccession) return;
  ctcEnTransaction(base, [&] {
    if (EtatCelluleContraintes(base, paire, genre, sens, classes).Etat == 2) {
      // Removes every number listed in the cell, including those of classes outside the classes
      // argument if the table holds some.
      ctcSupprimer(base, paire.Liste(sens, genre));
      return;
    }
    for (const std::uint32_t classe : classes) ctcCreer(base, classe, paire.Premiere(sens), paire.Seconde(sens), genre, 0);
  });
}

// Serves genres 4 and 5 only, and always the first direction, the one CalculerCles reads for them.
// A value of 0 deletes the constraints instead of storing a zero maximum.
void AffecterMaximumContraintes(TNetBase* base, const TPaireContraintesClasse& paire, std::uint8_t genre,
                                std::uint32_t valeur, const std::vector<std::uint32_t>& classes) {
  if (genre != 4 && genre != 5) return;
  ctcEnTransaction(base, [&] {
    if (valeur == 0) {
      ctcSupprimer(base, paire.Liste(Sens1, genre));
      return;
    }
    for (const std::uint32_t classe : classes) ctcMaximum(base, classe, paire.MatiereA, paire.MatiereB, genre, valeur);
  });
}

// A pair exists in the table only through its constraints, so adding one means creating a genre 1
// constraint for each class. The count returned covers the creations that succeeded, which can be
// fewer than the classes.
std::size_t CreerPaireContraintes(TNetBase* base, std::uint32_t m1, std::uint32_t m2,
                                  const std::vector<std::uint32_t>& classes) {
  std::size_t creees = 0;
  ctcEnTransaction(base, [&] {
    for (const std::uint32_t classe : classes) creees += TCMC::Creer(base, classe, m1, m2, 1, 0, false, false) ? 1 : 0;
  });
  return creees;
}

void SupprimerPaireContraintes(TNetBase* base, const TPaireContraintesClasse& paire) {
  ctcEnTransaction(base, [&] {
    // Goes through both directions and every genre, since one remaining constraint would bring the
    // row back at the next filling.
    for (const auto& sens : paire.Listes)
      for (const auto& liste : sens) ctcSupprimer(base, liste);
  });
}

// Opens no transaction itself; AppliquerSaisieRapideContraintes wraps it in one. Unlike the
// toggle, it does not look at the current state: c = 0 deletes and any other value sets. For
// genres 0 to 3 that value is not stored, while for 4 and 5 it is the maximum.
void AppliquerSaisieRapideLigne(TNetBase* base, const TPaireContraintesClasse& paire, std::uint8_t genre,
                                std::uint32_t c, const std::vector<std::uint32_t>& classes) {
  // Equal ranks are all filed in the first direction, so a second write would only repeat the same
  // pair.
  const bool deuxSens = genre == IncompatibiliteSuccession && paire.A != paire.B;
  if (c == 0) {
    ctcSupprimer(base, paire.Liste(Sens1, genre));
    if (deuxSens) ctcSupprimer(base, paire.Liste(Sens2, genre));
    return;
  }
  for (const std::uint32_t classe : classes) {
    if (genre <= IncompatibiliteSuccession) {
      ctcCreer(base, classe, paire.MatiereA, paire.MatiereB, genre, 0);
      if (deuxSens) ctcCreer(base, classe, paire.MatiereB, paire.MatiereA, genre, 0);
    } else if (genre <= 5) {
      ctcMaximum(base, classe, paire.MatiereA, paire.MatiereB, genre, c);
    }
  }
}

// All the rows share one transaction, so an exception on one of them undoes the rows already
// written. Ranks that no longer have a row are skipped.
void AppliquerSaisieRapideContraintes(TNetBase* base, const TTableContraintesClasse& table, std::uint8_t genre,
                                      std::uint32_t c, const std::vector<std::size_t>& rangs,
                                      const std::vector<std::uint32_t>& classes) {
  ctcEnTransaction(base, [&] {
    for (const std::size_t rang : rangs)
      if (const TPaireContraintesClasse* p = table.Ligne(rang)) AppliquerSaisieRapideLigne(base, *p, genre, c, classes);
  });
}

}  // namespace brevanor
