// The computation of the steps of a course not held in a week for a resource, their causes,
// and the issues of the course that week.
#include "daily/notheld/UtilitairesCoursNonAssure.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/objects/Traduction.h"
#include "model/absences/Absences.h"
#include "model/absences/AbsencesCours.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/settings/HeuresPlaces.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_De{"UtilitairesZOK_CoursNonAssures_RS_De", "de"};
constexpr TChaineDeRessource RS_A{"UtilitairesZOK_CoursNonAssures_RS_A", "à"};

// The comparison bits of a substitute with its course that the decisions read.
enum : std::uint16_t {
  CmpDansPlage = 0x2,
  CmpDansSemaines = 0x8,
  CmpMemesEleves = 0x20,
  CmpProfesseursInclus = 0x100,
  CmpMemeMatiere = 0x200,
  CmpCouvrePlage = 0x400,
  CmpElevesInclus = 0x800,
  CmpMemesProfesseurs = 0x1000,
  CmpGardeEleves = 0x8000,
  CmpMemesRessources = 0x10,
};

// True for a class or a class part. Groups and rooms answer false here and are not teachers
// either, so in CalculerAbsences no absence counts for them.
bool cnaEleves(std::uint8_t genre) { return genre == GA_AbsClasse || genre == GA_AbsPartie; }

// The resources of a course per genre: every relation, whatever its weeks.
struct TRessourcesParGenre {
  // Indexed by genre, so a genre must be below NombreGenresAbsence before it is used here.
  // Contient tests that itself; cnaRessources skips such relations.
  std::set<std::uint32_t> Genres[NombreGenresAbsence];
  bool Contient(std::uint8_t genre, std::uint32_t ressource) const {
    return genre < NombreGenresAbsence && Genres[genre].count(ressource) != 0;
  }
};

// With null weeks, the relations are taken whatever their weeks; with weeks given, a relation must
// share at least one of them. A resource linked by two relations appears once, since the result
// holds sets.
TRessourcesParGenre cnaRessources(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire* semaines) {
  TRessourcesParGenre r;
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, cours)) {
    std::uint8_t genre = 0;
    std::uint32_t ressource = 0;
    if (!TRelationCoursRessource::GetRessource(base, relation, genre, ressource) || genre >= NombreGenresAbsence)
      continue;
    if (semaines != nullptr && (TRelationCoursRessource::GetDomaine(base, relation) & *semaines).EstVide()) continue;
    r.Genres[genre].insert(ressource);
  }
  return r;
}

// The weeks on which the course stands: its own and those its substitutes take.
TypeDomaineHebdomadaire cnaSemainesDuCours(TNetBase* base, const TypeCours& c, std::uint32_t cours) {
  TypeDomaineHebdomadaire w = c.DomaineCours;
  w = w | DomaineSubstitueDuCours(base, cours);
  return w;
}

// Empty names are skipped, so no stray separator appears: "A", "" and "B" give "A, B". When all
// names are empty the result is empty, which RemplirIssues uses to drop the class issue.
std::string cnaJoindre(const std::vector<std::string>& noms) {
  std::string t;
  for (const std::string& n : noms) {
    if (n.empty()) continue;
    if (!t.empty()) t += ", ";
    t += n;
  }
  return t;
}

}  // namespace

// How substitute S compares with the course on the weeks: the week-by-week timetable's
// comparison, the weeks bit taken as "S's weeks all among the weeks the course stands on".
static std::uint16_t cnaComparer(TNetBase* base, std::uint32_t cours, std::uint32_t substitut,
                                 const TypeDomaineHebdomadaire& semaines) {
  // Without an application context no comparison is made and the bits stay 0, apart from the weeks
  // bit worked out below.
  std::uint16_t f = 0;
  if (base->Contexte() != nullptr)
    f = TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero()).ComparerAuCoursNormal(substitut,
                                                                                                        semaines);
  TypeCours c, s;
  // The weeks bit is cleared before it is worked out again, so if either course cannot be read it
  // stays off instead of keeping the timetable's answer.
  f = static_cast<std::uint16_t>(f & ~CmpDansSemaines);
  if (TCours::Lire(base, cours, c) && TCours::Lire(base, substitut, s) &&
      (s.DomaineCours - cnaSemainesDuCours(base, c, cours)).EstVide())
    f |= CmpDansSemaines;
  return f;
}

// Stores the question only; nothing is read from the base until Calculer, CalculerIssues or one of
// the queries runs.
TUtilitairesCoursNonAssure::TUtilitairesCoursNonAssure(TNetBase* base, std::uint32_t cours, std::int32_t semaine,
                                                       std::uint8_t genre, std::uint32_t ressource)
    : Base(base), CoursExamine(cours), SemaineExaminee(semaine), GenreExamine(genre), RessourceExaminee(ressource) {}

bool TUtilitairesCoursNonAssure::CoursDeLaSemaine(std::uint32_t& place, std::uint32_t& duree) const {
  TypeCours c;
  if (Base == nullptr || SemaineExaminee < 1 || SemaineExaminee > 52 || !TCours::Lire(Base, CoursExamine, c))
    return false;
  // The outputs are filled before the holiday test, so they may hold values even when the answer
  // is false. Callers use them only on true.
  place = c.Place;
  duree = c.Duree;
  const TPlacesAnnuelles places(Base);
  if (places.EstPlaceFeriee(place, SemaineExaminee)) return false;
  return c.DomaineCours.Contient(SemaineExaminee);
}

// The order matters. Absences come first because a cause by hand goes only to steps they left
// without one; the substitutes come next because both PasNonAssuresSansCause and RemplirIssues
// read them. For a course of 4 steps with an absence on steps 1 and 2, a true answer from
// PasNonAssuresSansCause puts causes by hand on steps 0 and 3.
void TUtilitairesCoursNonAssure::Calculer(bool avecIssues) {
  std::uint32_t place = 0, duree = 0;
  if (!CoursDeLaSemaine(place, duree)) return;
  CalculerAbsences(place, duree);
  RemplirSubstituts();
  if (PasNonAssuresSansCause(duree)) {
    TypeCauseCoursNonAssure manuelle;
    manuelle.Initialiser(MotifCauseManuelle, GenreExamine, RessourceExaminee);
    for (std::uint32_t k = 0; k < duree; ++k)
      if (!EstPasNonAssure(k)) CausesParPas.AjouterElement(k, manuelle);
  }
  if (avecIssues) RemplirIssues();
}

void TUtilitairesCoursNonAssure::CalculerIssues() {
  std::uint32_t place = 0, duree = 0;
  if (!CoursDeLaSemaine(place, duree)) return;
  // RemplirIssues reads an empty Substituts as a cancellation, so the substitutes have to be
  // loaded before it.
  RemplirSubstituts();
  RemplirIssues();
}

// Works in two passes over the same absences: classes and class parts, then teachers. The second
// pass asks PasNonAssurePour about the causes the first has stored, so the passes cannot be merged
// or swapped.
void TUtilitairesCoursNonAssure::CalculerAbsences(std::uint32_t place, std::uint32_t duree) {
  TypeCours c;
  if (!TCours::Lire(Base, CoursExamine, c)) return;
  TypeDomaineHebdomadaire w;
  w.Inclure(SemaineExaminee);
  TAbsencesSemaines absences;
  if (!AbsencesDuCours(Base, CoursExamine, FaireOccupation(place, duree, c.Periode, w), &absences)) return;
  const TPlacesAnnuelles places(Base);
  const TRessourcesParGenre ressources = cnaRessources(Base, CoursExamine, nullptr);
  std::vector<TypeAbsence> lues;
  // The absences are read once into a vector because both passes walk them. One that can no longer
  // be read is left out.
  for (const auto& entree : absences) {
    TypeAbsence a;
    if (LireAbsence(Base, entree.first, a)) lues.push_back(a);
  }
  // Calls the routine for the course steps an absence covers, both of its ends included. If steps
  // 0 to 3 fall on yearly places 100 to 103 and the absence runs from 102 to 110, the routine runs
  // for steps 2 and 3. A step with no yearly place is passed over.
  const auto pourChaquePas = [&](const TypeAbsence& a, const auto& routine) {
    for (std::uint32_t k = 0; k < duree; ++k) {
      const std::uint32_t y = places.PlaceAnnuelle(place + k, SemaineExaminee);
      if (y == PlaceAnnuelleAucune || y < a.PlaceDebut || y > a.PlaceFin) continue;
      routine(k, y);
    }
  };
  const auto ajouter = [&](std::uint32_t k, const TypeAbsence& a) {
    TypeCauseCoursNonAssure cause;
    // The cause names the absent resource, which may differ from the examined one: a class's steps
    // can carry its teacher as the cause.
    cause.Initialiser(static_cast<std::int32_t>(a.Motif), a.GenreRessource, a.Ressource);
    CausesParPas.AjouterElement(k, cause);
  };
  const auto partieAbsente = [&](std::uint32_t partie, std::uint32_t y) {
    return EstAbsentSurPlaces(Base, GA_AbsPartie, partie, y, y, false);
  };
  // The absences of a class or a class part first: the teacher's absence only adds to the
  // steps its classes are present at.
  for (const TypeAbsence& a : lues) {
    if (!EstAbsenceDeClasse(a)) continue;
    // For a teacher, any class or part absence found for the course is looked at; for a class or a
    // part, only those that concern it. For other genres none counts.
    const bool compte = GenreExamine == GA_AbsProfesseur ||
                        (cnaEleves(GenreExamine) && AbsenceConcerneRessource(Base, a, GenreExamine, RessourceExaminee));
    if (!compte) continue;
    pourChaquePas(a, [&](std::uint32_t k, std::uint32_t y) {
      bool nonAssure = false;
      if (a.GenreRessource == GA_AbsClasse && GenreExamine == GA_AbsPartie) {
        // When a part is examined, its class's absence is not added at a place where the part is
        // itself reported absent.
        nonAssure = !partieAbsente(RessourceExaminee, y);
      } else if (a.GenreRessource == GA_AbsPartie || GenreExamine != GA_AbsProfesseur) {
        nonAssure = true;
      } else if (ressources.Contient(GA_AbsClasse, a.Ressource)) {
        // A teacher is examined and the absent class is itself linked to the course, so the
        // absence counts without looking at parts.
        nonAssure = true;
      } else {
        // The absent class is not linked directly, so its parts in the course decide. One of them
        // not already absent at this place is enough; if the course has no part of that class,
        // nothing is added.
        for (const std::uint32_t p : ressources.Genres[GA_AbsPartie])
          if (TAccesPartiesDeClasse::GetClasse(Base, p) == a.Ressource && !partieAbsente(p, y)) nonAssure = true;
      }
      if (nonAssure) ajouter(k, a);
    });
  }
  for (const TypeAbsence& a : lues) {
    if (!EstAbsenceDeProfesseur(a)) continue;
    // A teacher sees their own absences only, while a class or a part sees those of the teachers
    // found for the course.
    const bool compte = (GenreExamine == GA_AbsProfesseur && a.Ressource == RessourceExaminee) || cnaEleves(GenreExamine);
    if (!compte) continue;
    pourChaquePas(a, [&](std::uint32_t k, std::uint32_t) {
      if (cnaEleves(GenreExamine)) {
        // A teacher's absence is added for a class or part only where no stored cause already
        // concerns it. If the class is away on step 1 and the teacher on steps 1 and 2, only step
        // 2 gets the teacher's cause.
        if (!PasNonAssurePour(k, GenreExamine, false, RessourceExaminee)) ajouter(k, a);
        return;
      }
      // uneClasse is needed because toutesAbsentes starts true and would stay so for a course with
      // no class or part. In that case the teacher's absence must still count.
      bool uneClasse = false, toutesAbsentes = true;
      for (const std::uint8_t g : {GA_AbsClasse, GA_AbsPartie})
        for (const std::uint32_t r : ressources.Genres[g]) {
          uneClasse = true;
          if (!PasNonAssurePour(k, g, false, r)) toutesAbsentes = false;
        }
      // With classes A and B, if only A is away on this step, the teacher's cause is added beside
      // A's. If both are away, it is not, and the step keeps the pupils' causes alone.
      if (!(uneClasse && toutesAbsentes)) ajouter(k, a);
    });
  }
}

// Emptied first, so calling it again does not pile up links. A link whose substitute course no
// longer exists is ignored, so it cannot make the course look substituted.
void TUtilitairesCoursNonAssure::RemplirSubstituts() {
  Substituts.Vider();
  TypeDomaineHebdomadaire w;
  w.Inclure(SemaineExaminee);
  for (const std::uint32_t lien : RelationsDuCoursSurDomaine(Base, CoursExamine, w)) {
    TypeRelationCoursSubstitut r;
    if (LireRelationCoursSubstitut(Base, lien, r) && TCours::Existe(Base, r.CoursSubstitut))
      Substituts.Ajouter(r.CoursSubstitut);
  }
}

// Tells whether steps without an absence get a cause by hand. The answer is false only when the
// substitutes together last as long as the course and each passes every test below for the
// examined resource. One failing substitute is enough for true.
bool TUtilitairesCoursNonAssure::PasNonAssuresSansCause(std::uint32_t duree) {
  const std::int32_t n = Substituts.Nombre();
  if (n == 0) return true;
  TypeDomaineHebdomadaire w;
  w.Inclure(SemaineExaminee);
  std::uint32_t total = 0;
  bool permanence = false;
  for (std::int32_t i = 0; i < n; ++i) {
    TypeCours s;
    // An unreadable substitute adds nothing to the total, so it normally shows up as a difference
    // in duration.
    if (!TCours::Lire(Base, Substituts[i], s)) continue;
    total += s.Duree;
    if (s.StatutCours == SC_Permanence) permanence = true;
  }
  // For a course of 4 steps, substitutes of 2 and 1 make 3 and end here with true; substitutes of
  // 2 and 2 go on to the detailed tests. A study hall among them ends here whatever the total.
  if (permanence || total != duree) return true;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t s = Substituts[i];
    std::uint32_t relation = 0;
    // The examined resource must itself be linked to the substitute in that week; another resource
    // taking its place does not count.
    if (!TRelationCoursRessource::ChercherRelation(Base, GenreExamine, RessourceExaminee, s, w, false, {}, relation))
      return true;
    const std::uint16_t f = cnaComparer(Base, CoursExamine, s, w);
    if ((f & CmpMemeMatiere) == 0) return true;
    // A lone substitute may have either range bit. With several, each must have CmpDansPlage, and
    // covering the range is not accepted. RemplirIssues repeats this rule in garde, so the two
    // must change together.
    if (n == 1 && (f & (CmpDansPlage | CmpCouvrePlage)) == 0) return true;
    if (n > 1 && (f & CmpDansPlage) == 0) return true;
    if ((f & CmpDansSemaines) == 0) return true;
    // The last test looks at the other side of the course: a teacher needs the same pupils, a
    // class or part the same teachers. Other genres have no such test.
    if (GenreExamine == GA_AbsProfesseur && (f & CmpMemesEleves) == 0) return true;
    if (cnaEleves(GenreExamine) && (f & CmpMemesProfesseurs) == 0) return true;
  }
  return false;
}

// Adds the issues in a fixed sequence while expliques gathers the substitutes that some issue
// accounts for. Whatever is left unaccounted for at the end gives one IC_AutreModif. Several
// issues may be added for the same substitute.
void TUtilitairesCoursNonAssure::RemplirIssues() {
  TypeCours c;
  if (!TCours::Lire(Base, CoursExamine, c)) return;
  const auto ajouter = [&](TypeGenreIssueCoursNonAssure genre, std::string texte = {}) {
    TypeIssueCoursNonAssure issue;
    issue.Initialiser(genre, std::move(texte));
    Issues.Ajouter(issue);
  };
  const std::int32_t n = Substituts.Nombre();
  // Without a substitute, the cancellation is the only issue; the comparisons below need at least
  // one.
  if (n == 0) {
    ajouter(IC_Annulation);
    return;
  }
  TypeDomaineHebdomadaire w;
  w.Inclure(SemaineExaminee);
  // subs and f run parallel to Substituts: index i means the same substitute in all three. A
  // failed read leaves its slot in place, so the indexes stay in step.
  std::vector<TypeCours> subs(static_cast<std::size_t>(n));
  std::vector<std::uint16_t> f(static_cast<std::size_t>(n));
  std::uint32_t total = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    (void)TCours::Lire(Base, Substituts[i], subs[static_cast<std::size_t>(i)]);
    f[static_cast<std::size_t>(i)] = cnaComparer(Base, CoursExamine, Substituts[i], w);
    total += subs[static_cast<std::size_t>(i)].Duree;
  }
  std::set<std::uint32_t> expliques;
  const auto tous = [&] {
    for (std::int32_t i = 0; i < n; ++i) expliques.insert(Substituts[i]);
  };
  bool deplace = false, permanence = false;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint16_t fi = f[static_cast<std::size_t>(i)];
    // A single substitute meeting this is enough. The issue is added once, after the loop, and
    // then accounts for all the substitutes, as does the study hall.
    if ((fi & CmpMemeMatiere) != 0 && (fi & CmpProfesseursInclus) != 0 && (fi & CmpElevesInclus) != 0 &&
        (fi & CmpMemesRessources) == 0)
      deplace = true;
    if (subs[static_cast<std::size_t>(i)].StatutCours == SC_Permanence) permanence = true;
  }
  if (deplace) {
    ajouter(IC_Maintenu);
    tous();
  }
  if (permanence) {
    ajouter(IC_Permanence);
    tous();
  }
  // The resources the substitutes bring that the course does not have.
  const TRessourcesParGenre siennes = cnaRessources(Base, CoursExamine, nullptr);
  // The two sides are measured differently: the substitute's resources are those linked in the
  // examined week, while the course's own are removed whatever their weeks. A teacher the course
  // has in other weeks is therefore not reported as brought in.
  const auto apportees = [&](std::uint32_t s) {
    TRessourcesParGenre r = cnaRessources(Base, s, &w);
    for (std::uint8_t g = 0; g < NombreGenresAbsence; ++g)
      for (const std::uint32_t x : siennes.Genres[g]) r.Genres[g].erase(x);
    return r;
  };
  TRessourcesParGenre toutes;
  for (std::int32_t i = 0; i < n; ++i) {
    const TRessourcesParGenre r = apportees(Substituts[i]);
    for (std::uint8_t g = 0; g < NombreGenresAbsence; ++g) toutes.Genres[g].insert(r.Genres[g].begin(), r.Genres[g].end());
  }
  if (!toutes.Genres[GA_AbsProfesseur].empty()) {
    std::vector<std::uint32_t> remplacants, nouveaux;
    for (std::int32_t i = 0; i < n; ++i) {
      const TRessourcesParGenre r = apportees(Substituts[i]);
      if (r.Genres[GA_AbsProfesseur].empty()) continue;
      // CmpGardeEleves decides which list a substitute's new teachers join, and so whether they
      // appear under IC_Remplacement or IC_Prof. A teacher brought by two substitutes is named
      // once per list, hence the search.
      auto& liste = (f[static_cast<std::size_t>(i)] & CmpGardeEleves) != 0 ? remplacants : nouveaux;
      for (const std::uint32_t p : r.Genres[GA_AbsProfesseur])
        if (std::find(liste.begin(), liste.end(), p) == liste.end()) liste.push_back(p);
      // Only the substitute that brings a teacher is accounted for here, unlike the class, room
      // and duration issues, which account for all of them.
      expliques.insert(Substituts[i]);
    }
    const auto noms = [&](const std::vector<std::uint32_t>& profs) {
      std::vector<std::string> t;
      for (const std::uint32_t p : profs) t.push_back(TAccesProfesseurs::GetNomFormate(Base, p, 3));
      return cnaJoindre(t);
    };
    if (!remplacants.empty()) ajouter(IC_Remplacement, noms(remplacants));
    if (!nouveaux.empty()) ajouter(IC_Prof, noms(nouveaux));
  }
  if (!toutes.Genres[GA_AbsClasse].empty() || !toutes.Genres[GA_AbsPartie].empty()) {
    std::vector<std::string> t;
    for (const std::uint32_t x : toutes.Genres[GA_AbsClasse]) t.push_back(TAccesClasses::GetNom(Base, x));
    for (const std::uint32_t x : toutes.Genres[GA_AbsPartie]) t.push_back(TAccesPartiesDeClasse::GetNomFormate(Base, x, 2));
    const std::string texte = cnaJoindre(t);
    // If none of the classes or parts has a name, no issue is added and the substitutes stay
    // unaccounted for, so IC_AutreModif can still report them. The room issue has no such test.
    if (!texte.empty()) {
      ajouter(IC_Classe, texte);
      tous();
    }
  }
  if (!toutes.Genres[GA_AbsSalle].empty()) {
    std::vector<std::string> t;
    for (const std::uint32_t x : toutes.Genres[GA_AbsSalle]) t.push_back(TAccesSalles::GetNom(Base, x));
    ajouter(IC_Salle, cnaJoindre(t));
    tous();
  }
  // The durations are compared as a sum. A course of 4 steps replaced by 2 and 1 gives an issue
  // whose text is the duration of 3 steps; two substitutes of 2 give none.
  if (total != c.Duree) {
    std::string texte;
    if (Base->Contexte() != nullptr) TOutilDuree::FormaterDuree(*Base->Contexte(), EnDuree(total), texte);
    ajouter(IC_Duree, texte);
    tous();
  }
  const TPlacesAnnuelles places(Base);
  const std::uint32_t j = places.PasParJour();
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint16_t fi = f[static_cast<std::size_t>(i)];
    const TypeCours& s = subs[static_cast<std::size_t>(i)];
    if ((fi & CmpMemeMatiere) == 0) {
      ajouter(IC_Matiere, TMatiere::LibelleDe(Base, s.Matiere));
      expliques.insert(Substituts[i]);
    }
    // With n = 1 either range bit will do; with n = 2 CmpDansPlage is required. In both cases the
    // weeks bit must be set as well, or the substitute gets a timetable issue.
    const bool garde = (n > 1 || (fi & (CmpDansPlage | CmpCouvrePlage)) != 0) && (n == 1 || (fi & CmpDansPlage) != 0) &&
                       (fi & CmpDansSemaines) != 0;
    if (garde) continue;
    expliques.insert(Substituts[i]);
    std::string texte;
    const std::int32_t v = TMethodesDomaine::PremiereSemaine(s.DomaineCours);
    const std::uint32_t y = v >= 1 ? places.PlaceAnnuelle(s.Place, v) : PlaceAnnuelleAucune;
    if (y != PlaceAnnuelleAucune && j != 0 && Base->Contexte() != nullptr) {
      // The remainder turns a yearly place into a step of the day: with 20 steps a day, place 47
      // is step 7. A substitute of 4 steps then ends on step 10, its last step, not the one after.
      const std::uint32_t pas = y % j;
      texte = platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, places.DateDePlaceAnnuelle(y)) +
              " " + TexteRessource(RS_De) + " " + TexteHeurePlace(*Base->Contexte(), Base->GetNumero(), 0, pas) + " " +
              TexteRessource(RS_A) + " " +
              TexteHeurePlace(*Base->Contexte(), Base->GetNumero(), 1, pas + (s.Duree > 0 ? s.Duree - 1 : 0));
    }
    // The issue is added even when no date could be formed; its text is then empty.
    ajouter(IC_Horaire, texte);
  }
  // expliques is a set of the substitutes' own numbers, so a size below n means that at least one
  // of them has no issue.
  if (static_cast<std::int32_t>(expliques.size()) < n) ajouter(IC_AutreModif);
}

// Gives a default duration without a base or context, since the length of a step is read from the
// context.
TDuree TUtilitairesCoursNonAssure::EnDuree(std::uint32_t pas) const {
  if (Base == nullptr || Base->Contexte() == nullptr) return TDuree();
  return TOutilDuree::PasVersDuree(*Base->Contexte(), static_cast<double>(pas));
}

bool TUtilitairesCoursNonAssure::ExisteCause(TStatutsCoursNonAssures statuts) const {
  bool trouve = false;
  for (auto it = CausesParPas.CreerIterateurCles(); !trouve && it->Suivant();) {
    const TEnsembleCausesCoursNonAssures causes = CausesParPas.Valeur(it->Cle());
    for (std::int32_t i = 0; i < causes.Nombre() && !trouve; ++i) trouve = StatutDans(statuts, causes[i].Statut(Base));
  }
  return trouve;
}

// A step without an entry yields an empty set, so asking about a step beyond the course simply
// gives false.
bool TUtilitairesCoursNonAssure::EstPasNonAssure(std::uint32_t pas) const {
  return CausesParPas.Valeur(pas).Nombre() > 0;
}

// CalculerAbsences calls this while the causes are still being filled, so the answer covers what
// has been stored so far.
bool TUtilitairesCoursNonAssure::PasNonAssurePour(std::uint32_t pas, std::uint8_t genre, bool exact,
                                                  std::uint32_t ressource) const {
  const TEnsembleCausesCoursNonAssures causes = CausesParPas.Valeur(pas);
  for (std::int32_t i = 0; i < causes.Nombre(); ++i)
    if (exact ? causes[i].EstRessource(genre, ressource) : causes[i].ConcerneRessource(Base, genre, ressource))
      return true;
  return false;
}

void TUtilitairesCoursNonAssure::CausesPourRessource(TStatutsCoursNonAssures statuts, bool exact,
                                                     TEnsembleCausesCoursNonAssures& sortie) const {
  sortie.Vider();
  for (auto it = CausesParPas.CreerIterateurCles(); it->Suivant();) {
    const TEnsembleCausesCoursNonAssures causes = CausesParPas.Valeur(it->Cle());
    for (std::int32_t i = 0; i < causes.Nombre(); ++i) {
      const TypeCauseCoursNonAssure& c = causes[i];
      if (!StatutDans(statuts, c.Statut(Base))) continue;
      if (exact ? c.EstRessource(GenreExamine, RessourceExaminee)
                : c.ConcerneRessource(Base, GenreExamine, RessourceExaminee))
        sortie.Ajouter(c);
    }
  }
}

bool TUtilitairesCoursNonAssure::ExisteCausePourRessource(TStatutsCoursNonAssures statuts, bool exact) const {
  TEnsembleCausesCoursNonAssures causes;
  CausesPourRessource(statuts, exact, causes);
  return causes.Nombre() > 0;
}

// Unlike CausesPourRessource, this does not filter on the resource: for a class it also returns
// causes that name its teacher.
void TUtilitairesCoursNonAssure::CausesSelonStatuts(TStatutsCoursNonAssures statuts,
                                                    TEnsembleCausesCoursNonAssures& sortie) const {
  sortie.Vider();
  for (auto it = CausesParPas.CreerIterateurCles(); it->Suivant();) {
    const TEnsembleCausesCoursNonAssures causes = CausesParPas.Valeur(it->Cle());
    for (std::int32_t i = 0; i < causes.Nombre(); ++i)
      if (StatutDans(statuts, causes[i].Statut(Base))) sortie.Ajouter(causes[i]);
  }
}

bool TUtilitairesCoursNonAssure::PremierPasNonAssure(TStatutsCoursNonAssures statuts, std::uint32_t& pasDuJour) const {
  // Step 0 is a valid answer, so only the returned boolean tells it apart from finding nothing.
  pasDuJour = 0;
  TypeCours c;
  if (!TCours::Lire(Base, CoursExamine, c)) return false;
  const std::uint32_t j = TPlacesAnnuelles(Base).PasParJour();
  for (auto it = CausesParPas.CreerIterateurCles(); it->Suivant();) {
    const TEnsembleCausesCoursNonAssures causes = CausesParPas.Valeur(it->Cle());
    for (std::int32_t i = 0; i < causes.Nombre(); ++i)
      if (StatutDans(statuts, causes[i].Statut(Base))) {
        // The key counts from the start of the course, so its place is added before the remainder.
        // With 20 steps a day, a course at place 45 whose first matching key is 2 gives 47 % 20 =
        // 7. The test on j avoids a division by zero.
        pasDuJour = j == 0 ? 0 : (c.Place + it->Cle()) % j;
        return true;
      }
  }
  return false;
}

bool TUtilitairesCoursNonAssure::DernierPasNonAssure(TStatutsCoursNonAssures statuts, std::uint32_t& pasDuJour) const {
  pasDuJour = 0;
  TypeCours c;
  if (!TCours::Lire(Base, CoursExamine, c)) return false;
  const std::uint32_t j = TPlacesAnnuelles(Base).PasParJour();
  // The same search as PremierPasNonAssure with the keys walked from the end. The result is the
  // last matching step itself, so a caller wanting the end of the period must add one.
  for (auto it = CausesParPas.CreerIterateurCles(false, true); it->Suivant();) {
    const TEnsembleCausesCoursNonAssures causes = CausesParPas.Valeur(it->Cle());
    for (std::int32_t i = 0; i < causes.Nombre(); ++i)
      if (StatutDans(statuts, causes[i].Statut(Base))) {
        pasDuJour = j == 0 ? 0 : (c.Place + it->Cle()) % j;
        return true;
      }
  }
  return false;
}

TDuree TUtilitairesCoursNonAssure::DureeNonAssuree(TStatutsCoursNonAssures statuts) const {
  std::uint32_t compte = 0;
  for (auto it = CausesParPas.CreerIterateurCles(); it->Suivant();) {
    const TEnsembleCausesCoursNonAssures causes = CausesParPas.Valeur(it->Cle());
    // There is no break after a match: one cause on step 0 and two on step 1 count 3, though only
    // two steps are concerned.
    for (std::int32_t i = 0; i < causes.Nombre(); ++i)
      if (StatutDans(statuts, causes[i].Statut(Base))) ++compte;
  }
  return EnDuree(compte);
}

TDuree TUtilitairesCoursNonAssure::DureeNonAssureeMotif(std::int32_t motif, bool exact) const {
  std::uint32_t compte = 0;
  for (auto it = CausesParPas.CreerIterateurCles(); it->Suivant();) {
    const TEnsembleCausesCoursNonAssures causes = CausesParPas.Valeur(it->Cle());
    for (std::int32_t i = 0; i < causes.Nombre(); ++i) {
      const TypeCauseCoursNonAssure& c = causes[i];
      // For the reason by hand neither the resource nor exact is looked at, so the total includes
      // causes that come from absences.
      if (motif == MotifCauseManuelle) {
        ++compte;
      } else if (c.Motif == motif && (exact ? c.EstRessource(GenreExamine, RessourceExaminee)
                                            : c.ConcerneRessource(Base, GenreExamine, RessourceExaminee))) {
        ++compte;
      }
    }
  }
  return EnDuree(compte);
}

// Gives 0 when the course cannot be read or has no yearly place that week. Otherwise floor drops
// the time of day, so dates compare equal within a day.
double TUtilitairesCoursNonAssure::DateCours() const {
  TypeCours c;
  if (Base == nullptr || !TCours::Lire(Base, CoursExamine, c)) return 0;
  const TPlacesAnnuelles places(Base);
  const std::uint32_t y = places.PlaceAnnuelle(c.Place, SemaineExaminee);
  return y == PlaceAnnuelleAucune ? 0 : std::floor(places.DateDePlaceAnnuelle(y));
}

bool TUtilitairesCoursNonAssure::ContientIssue(TGenresIssuesCoursNonAssures genres) const {
  // Reads what Calculer(true) or CalculerIssues stored; before either has run, the answer is
  // false.
  for (std::int32_t i = 0; i < Issues.Nombre(); ++i)
    if ((genres & GenreIssue(Issues[i].Genre)) != 0) return true;
  return false;
}

}  // namespace brevanor
