// The course hours a council session costs.
#include "meetings/ui/councils/models/BilanSession.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "kernel/Traduire.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

// Places 45 to 48 (start 45, duration 4) and a run starting at 47 for 4 share 47 and 48: the end
// is min(49, 51) = 49, the start 47, the result 2. Runs that only touch give 0. The ends are
// summed in 64 bits so that a large start can't wrap.
std::uint32_t PerteChevauchement(std::uint32_t debutA, std::uint32_t dureeA, std::uint32_t debutB,
                                 std::uint32_t dureeB) {
  const std::uint64_t debut = std::max(debutA, debutB);
  const std::uint64_t fin = std::min<std::uint64_t>(std::uint64_t{debutA} + dureeA, std::uint64_t{debutB} + dureeB);
  return fin > debut ? static_cast<std::uint32_t>(fin - debut) : 0;
}

namespace {

// The 1-based rank of each record of the table in the order of the names given.
template <class Nom>
std::map<std::uint32_t, std::uint32_t> bsRangs(TNetGenre* table, Nom nom) {
  // Ranks start at 1, which leaves 0 free for "not found" in bsRang. Equal names are ordered by
  // record number, since the pairs compare the number second.
  std::map<std::uint32_t, std::uint32_t> rangs;
  if (table == nullptr) return rangs;
  std::vector<std::pair<std::string, std::uint32_t>> v;
  for (const std::uint32_t n : NumerosSelonIndex(table, 0)) v.emplace_back(nom(n), n);
  std::stable_sort(v.begin(), v.end());
  for (std::size_t i = 0; i < v.size(); ++i) rangs[v[i].second] = static_cast<std::uint32_t>(i + 1);
  return rangs;
}

// Answers 0 for a number without a rank, which sorts before all the ranked ones.
std::uint32_t bsRang(const std::map<std::uint32_t, std::uint32_t>& rangs, std::uint32_t n) {
  const auto it = rangs.find(n);
  return it != rangs.end() ? it->second : 0;
}

// The council course's relation with the resource is mandatory.
bool bsObligatoire(TNetBase* base, std::uint32_t coursConseil, std::uint8_t genre, std::uint32_t ressource) {
  for (const std::uint32_t n : TRelationCoursRessource::RelationsDuCours(base, coursConseil)) {
    TypeRelationCoursRessource r;
    if (TRelationCoursRessource::Lire(base, n, r) && r.GenreRessource == genre && r.Ressource == ressource &&
        r.RessourceObligatoire != 0)
      return true;
  }
  return false;
}

// The identity and base order of a row, used both to find duplicates and to sort. It holds
// references into the row, so it must not outlive it.
auto bsIndex1(const TLigneBilanSession& l) {
  return std::tie(l.Classe, l.Cours, l.Place, l.Matiere, l.Professeurs);
}

bool bsPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

}  // namespace

// Rebuilds everything from the base: detail rows first, then totals, then keys and the listed
// order. Base and Session are kept for the text methods and for Trier. The rows are cleared before
// the checks, so a null base, session 0 or an unreadable session leaves an empty table.
void TBilanSession::Construire(TNetBase* base, std::uint32_t session) {
  Base = base;
  Session = session;
  Rangees.clear();
  Listees.clear();
  TypeSessionConseil s;
  // A day of 0 places is refused here because the day computations divide by it.
  if (base == nullptr || session == 0 || !TSessionConseil::LireArticle(base, session, s) || s.DureeParJour == 0) {
    return;
  }
  PlacesParJour = s.DureeParJour;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const auto rangsProfesseurs = bsRangs(TAccesProfesseurs::Table(base),
                                        [&](std::uint32_t n) { return TAccesProfesseurs::GetNomFormate(base, n, 2); });
  // One slot more than there are teachers, so that a rank indexes directly and slot 0 stays
  // unused.
  ProfesseursParRang.assign(rangsProfesseurs.size() + 1, 0);
  for (const auto& [n, r] : rangsProfesseurs) ProfesseursParRang[r] = n;
  TEmploiDuTempsParSemaine* semaines =
      base->Contexte() != nullptr ? &TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero()) : nullptr;
  for (const std::uint32_t conseil : TConseilDeClasse::DeSession(base, session)) {
    const std::uint32_t coursConseil = TConseilDeClasse::CoursDe(base, conseil);
    TypeCours cc;
    if (!TCours::Lire(base, coursConseil, cc) || !bsPlace(cc.Etat) || cc.Place == PlaceConseilNonPlace) continue;
    // With 20 places a day, place 45 falls on day index 45 / 20 = 2.
    const double date = DateJourSession(grille, s.DateDebut, cc.Place / s.DureeParJour);
    // A council of duration 0 still counts as one step, otherwise it could overlap nothing.
    const std::uint32_t dureeConseil = std::max<std::uint32_t>(cc.Duree, 1);
    (void)TCoursGenantSession::CoursGenantsDuConseil(base, conseil, false, date, [&](std::uint32_t cours) {
      TypeCours c;
      if (!TCours::Lire(base, cours, c) || !bsPlace(c.Etat)) return false;
      // The course's own place belongs to the weekly grid; it is converted to places of the
      // session for this date so that it can be compared with the council's.
      const std::optional<TPlacesSession> p = TConseilDeClasse::PlaceDansSession(base, session, date, c);
      if (!p) return false;
      const std::uint32_t perte = PerteChevauchement(p->Place, p->Duree, cc.Place, dureeConseil);
      if (perte == 0) return false;
      std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
      for (const std::uint32_t n : TRelationCoursRessource::RelationsDuCours(base, cours)) {
        TypeRelationCoursRessource r;
        if (TRelationCoursRessource::Lire(base, n, r)) ressources.emplace_back(r.GenreRessource, r.Ressource);
      }
      // One resource shared with the council as mandatory is enough to keep the course; one whose
      // shared resources are all optional costs nothing here.
      if (std::none_of(ressources.begin(), ressources.end(),
                       [&](const auto& r) { return bsObligatoire(base, coursConseil, r.first, r.second); }))
        return false;
      // A normal course that was modified in the week of the council's date is left out. Without a
      // context there is no weekly timetable to ask, and the course is kept.
      if (c.StatutCours == SC_EnseignementNormal && semaines != nullptr) {
        TypeDomaineHebdomadaire semaine{};
        semaine.Inclure(NumeroSemaineAnnee(date, grille.DebutAnnee));
        if (semaines->CoursModifieSurDomaine(cours, semaine)) return false;
      }
      std::vector<std::uint32_t> professeurs;
      for (const auto& [genre, numero] : ressources)
        if (genre == GenreProfesseur) professeurs.push_back(bsRang(rangsProfesseurs, numero));
      // Sorted so that the same teachers give equal lists whatever the order of the relations; row
      // identity and teacher totals compare these lists whole.
      std::sort(professeurs.begin(), professeurs.end());
      for (const auto& [genre, numero] : ressources) {
        // Only classes and class parts make rows, so a course with neither adds nothing to the
        // table.
        if (genre != GenreClasse && genre != GenrePartieDeClasse) continue;
        TLigneBilanSession l;
        l.Affichee = !Plie;
        l.Matiere = c.Matiere != 0 ? c.Matiere : 1;
        l.Cours = cours;
        // A part is filed under its class, so that its loss goes into that class's total, while
        // Ressource keeps the part for the text.
        l.Classe = genre == GenreClasse ? numero : TAccesPartiesDeClasse::GetClasse(base, numero);
        l.Ressource = numero;
        l.Genre = genre;
        l.Perte = perte;
        l.Place = p->Place;
        l.Professeurs = professeurs;
        // Two parts of one class in the same course have the same identity and make a single row,
        // so the class is not charged twice for it.
        if (std::none_of(Rangees.begin(), Rangees.end(), [&](const TLigneBilanSession& x) { return bsIndex1(x) == bsIndex1(l); }))
          Rangees.push_back(std::move(l));
      }
      return false;
    });
  }
  // This order also decides between rows with equal keys, as the later sort of Listees is stable.
  std::stable_sort(Rangees.begin(), Rangees.end(),
                   [](const TLigneBilanSession& a, const TLigneBilanSession& b) { return bsIndex1(a) < bsIndex1(b); });
  // The totals must exist before the keys, because the sort by time lost reads each class's total.
  Totaliser();
  CalculerCles();
}

// Appends one total row per group after the details. Columns other than day, teachers and subject,
// sorting by time lost included, are grouped by class.
void TBilanSession::Totaliser() {
  // The number of details is fixed before the loop, since the totals pushed below make Rangees
  // grow and must not be totalled themselves.
  const std::size_t details = Rangees.size();
  const char c = ColonneTri.empty() ? '1' : ColonneTri[0];
  for (std::size_t i = 0; i < details; ++i) {
    // A copy, not a reference: the push_back below may reallocate Rangees.
    const TLigneBilanSession d = Rangees[i];
    TLigneBilanSession t;
    t.Affichee = true;
    t.Place = -1;
    // Rounded down to the day's first place: with 20 places a day, 47 - 47 % 20 = 40.
    if (c == '2') t.Place = d.Place - d.Place % PlacesParJour;
    else if (c == '6') t.Professeurs = d.Professeurs;
    else if (c == '7') t.Matiere = d.Matiere;
    else t.Classe = d.Classe, t.Ressource = d.Classe, t.Genre = GenreClasse;
    // The search starts after the details, so only totals already made can match.
    const auto it = std::find_if(Rangees.begin() + static_cast<std::ptrdiff_t>(details), Rangees.end(),
                                 [&](const TLigneBilanSession& x) { return bsIndex1(x) == bsIndex1(t); });
    if (it != Rangees.end()) it->Perte += d.Perte;
    else t.Perte = d.Perte, Rangees.push_back(std::move(t));
  }
}

// The main criterion is multiplied by 1000 and the second one added. By class, rank 3 with subject
// rank 12 gives 3012, and the class total, whose subject rank is 0, gives 3000 and comes before
// it. By time lost, the same row gives 3012 - 5000000 = -4996988 when its class loses 5 steps, and
// a class losing 6 comes earlier.
std::int64_t CleTriBilan(char colonne, std::int64_t a, std::int64_t d, std::int64_t t, std::int64_t place,
                         std::int64_t perteClasse) {
  switch (colonne) {
    case '1': return a * 1000 + d;
    case '2': return std::max<std::int64_t>(place, 0) * 1000 + a;
    case '4': return a * 1000 + d - 1000000 * perteClasse;
    case '6': return t * 1000 + a;
    case '7': return d * 1000 + a;
    default: return 0;
  }
}

// Recomputes each key, then the listed rows. It must run after every change to Rangees, to a row's
// Affichee or to the sort column, because Listees holds indexes.
void TBilanSession::CalculerCles() {
  const auto rangsClasses = bsRangs(TAccesClasses::Table(Base), [&](std::uint32_t n) { return TAccesClasses::GetNom(Base, n); });
  // Filled only when the totals are by class; day, teacher and subject totals have class 0 and are
  // passed over.
  std::map<std::uint32_t, std::uint32_t> totaux;
  for (const TLigneBilanSession& l : Rangees)
    if (l.EstTotal() && l.Classe != 0) totaux[l.Classe] = l.Perte;
  const char c = ColonneTri.empty() ? '1' : ColonneTri[0];
  for (TLigneBilanSession& l : Rangees) {
    const std::int64_t a = bsRang(rangsClasses, l.Classe);
    const std::int64_t d = l.Matiere != 0 ? TMatiere::RangLibelle(Base, l.Matiere) : 0;
    // Only the first two teachers count: ranks 4 and 17 give 4017, rank 4 alone gives 4000.
    const std::int64_t t = l.Professeurs.empty() ? 0
                           : 1000 * static_cast<std::int64_t>(l.Professeurs[0]) + (l.Professeurs.size() > 1 ? l.Professeurs[1] : 0);
    const auto it = totaux.find(l.Classe);
    l.Cle = CleTriBilan(c, a, d, t, l.Place, it != totaux.end() ? it->second : 0);
  }
  Listees.clear();
  for (std::uint32_t i = 0; i < Rangees.size(); ++i)
    if (Rangees[i].Affichee) Listees.push_back(i);
  std::stable_sort(Listees.begin(), Listees.end(), [&](std::uint32_t x, std::uint32_t y) { return Rangees[x].Cle < Rangees[y].Cle; });
}

// Row numbers start at 1; 0 or a number past the end gives null. The pointer is good only until
// the rows are rebuilt.
const TLigneBilanSession* TBilanSession::Ligne(std::uint32_t n) const {
  return n >= 1 && n <= Listees.size() ? &Rangees[Listees[n - 1]] : nullptr;
}

// Totals and unknown rows are skipped, and a course listed for several classes is answered once,
// in the order of the rows given.
std::vector<std::uint32_t> TBilanSession::CoursDesLignes(const std::vector<std::uint32_t>& lignes) const {
  std::vector<std::uint32_t> cours;
  for (const std::uint32_t n : lignes)
    if (const TLigneBilanSession* l = Ligne(n); l != nullptr && l->Cours != 0 &&
                                                std::find(cours.begin(), cours.end(), l->Cours) == cours.end())
      cours.push_back(l->Cours);
  return cours;
}

// Row numbers change with each sort or fold, so a selection is carried across as (class, course)
// pairs. Totals have no course and drop out of it.
std::vector<std::pair<std::uint32_t, std::uint32_t>> TBilanSession::Paires(const std::vector<std::uint32_t>& lignes) const {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> paires;
  for (const std::uint32_t n : lignes)
    if (const TLigneBilanSession* l = Ligne(n); l != nullptr && l->Cours != 0) paires.emplace_back(l->Classe, l->Cours);
  return paires;
}

// A pair that is no longer listed is dropped. The first row that matches is taken, and a row
// already found is not added again.
std::vector<std::uint32_t> TBilanSession::LignesDesPaires(
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& paires) const {
  std::vector<std::uint32_t> lignes;
  for (const auto& [classe, cours] : paires) {
    for (std::uint32_t n = 1; n <= Listees.size(); ++n) {
      const TLigneBilanSession& l = Rangees[Listees[n - 1]];
      if (l.Classe == classe && l.Cours == cours) {
        if (std::find(lignes.begin(), lignes.end(), n) == lignes.end()) lignes.push_back(n);
        break;
      }
    }
  }
  return lignes;
}

std::vector<std::uint32_t> TBilanSession::Trier(TNetBase* base, const std::string& colonne,
                                                const std::vector<std::uint32_t>& lignesSelectionnees) {
  // The pairs must be taken before the rebuild, while the row numbers still refer to the old list.
  const auto paires = Paires(lignesSelectionnees);
  // Columns "3" and "5" have no key in CleTriBilan, so they never become the sort column; an empty
  // name keeps the current one too.
  if (colonne != "3" && colonne != "5" && !colonne.empty()) ColonneTri = colonne.substr(0, 1);
  Construire(base, Session);
  return LignesDesPaires(paires);
}

// Works on the rows in memory without reading the courses again, since the totals don't depend on
// the fold. After folding no detail is listed, so the answer is empty.
std::vector<std::uint32_t> TBilanSession::Replier(const std::vector<std::uint32_t>& lignesSelectionnees) {
  const auto paires = Paires(lignesSelectionnees);
  Plie = !Plie;
  for (TLigneBilanSession& l : Rangees)
    if (!l.EstTotal()) l.Affichee = !Plie;
  CalculerCles();
  return LignesDesPaires(paires);
}

std::string TBilanSession::TexteClasseBilan(std::uint32_t n) const {
  const TLigneBilanSession* l = Ligne(n);
  if (l == nullptr || l->Classe == 0) return {};
  if (l->Genre == GenreClasse) return TAccesClasses::GetNom(Base, l->Ressource);
  // Only sorting by class or by time lost makes class totals. The format of a part's name depends
  // on whether its class already has such a row.
  const bool totalClasse = std::any_of(Rangees.begin(), Rangees.end(), [&](const TLigneBilanSession& x) {
    return x.EstTotal() && x.Classe == l->Classe;
  });
  return TAccesPartiesDeClasse::GetNomFormate(Base, l->Ressource, totalClasse ? 0 : 2);
}

std::string TBilanSession::TexteJourBilan(std::uint32_t n) const {
  const TLigneBilanSession* l = Ligne(n);
  TypeSessionConseil s;
  // A total shows a day only when the totals are by day; the other totals cover no single one.
  if (l == nullptr || l->Place < 0 || (l->EstTotal() && ColonneTri != "2") ||
      !TSessionConseil::LireArticle(Base, Session, s) || s.DureeParJour == 0)
    return {};
  const double date = DateJourSession(GrilleDeBase(Base), s.DateDebut, static_cast<std::uint32_t>(l->Place) / s.DureeParJour);
  return platform::FormaterDate(DatesLongues ? "dd/mm/yyyy" : "dd/mm/yy", date);
}

// Uses the course's own place in the weekly grid, not the row's session place. Totals have no
// course and give an empty text.
std::string TBilanSession::TexteHeureBilan(std::uint32_t n) const {
  const TLigneBilanSession* l = Ligne(n);
  TypeCours c;
  if (l == nullptr || l->Cours == 0 || !TCours::Lire(Base, l->Cours, c)) return {};
  const TGrilleSemaine g = GrilleDeBase(Base);
  // A place at or beyond the unplaced mark gets the "not placed" wording; testing PasParJour here
  // also protects the modulo below.
  if (c.Place >= g.PlaceNonPlacee || g.PasParJour == 0) return TraduireOuCle("FicAffBilanSessionNonPlace");
  TypeInfosBase* infos = Base->Contexte() != nullptr ? InfosBases(*Base->Contexte(), Base->GetNumero()) : nullptr;
  return infos != nullptr ? LibelleHeurePlace(*infos, 0, c.Place % g.PasParJour) : std::string();
}

std::string TBilanSession::TexteDureeBilan(std::uint32_t n) const {
  const TLigneBilanSession* l = Ligne(n);
  TypeCours c;
  if (l == nullptr || l->Cours == 0 || !TCours::Lire(Base, l->Cours, c)) return {};
  const TGrilleSemaine g = GrilleDeBase(Base);
  std::string t;
  // Steps become minutes by whole division: with 4 steps an hour, a course of 3 steps gives 3 * 15
  // = 45. A grid without steps per hour counts 60 minutes a step.
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(
      static_cast<std::int32_t>(c.Duree * (g.PasParHeure != 0 ? 60 / g.PasParHeure : 60)), t);
  return t;
}

std::string TBilanSession::TextePerteBilan(std::uint32_t n) const {
  const TLigneBilanSession* l = Ligne(n);
  if (l == nullptr) return {};
  // The place's length is a fraction of a day, hence the 1440 minutes: 4 steps of 1/96 day make
  // 60. Rounding absorbs the floating-point error that a plain cast would turn into a missing
  // minute.
  const double minutes = std::round(l->Perte * TSessionConseil::DureePlace(Base, Session) * 1440);
  std::string t;
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(static_cast<std::int32_t>(minutes), t);
  return t;
}

std::string TBilanSession::TexteProfesseursBilan(std::uint32_t n) const {
  const TLigneBilanSession* l = Ligne(n);
  std::string t;
  if (l == nullptr) return t;
  for (const std::uint32_t r : l->Professeurs) {
    // Rank 0 is a teacher who had no rank when the table was built; he is left out of the text.
    if (r == 0 || r >= ProfesseursParRang.size()) continue;
    if (!t.empty()) t += ", ";
    t += TAccesProfesseurs::GetNomFormate(Base, ProfesseursParRang[r], 2);
  }
  return t;
}

// Totals other than by subject carry subject 0 and show nothing.
std::string TBilanSession::TexteMatiereBilan(std::uint32_t n) const {
  const TLigneBilanSession* l = Ligne(n);
  return l != nullptr && l->Matiere != 0 ? TMatiere::LibelleDe(Base, l->Matiere) : std::string();
}

}  // namespace brevanor
