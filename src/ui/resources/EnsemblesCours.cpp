#include "ui/resources/EnsemblesCours.h"

#include <functional>
#include <vector>

#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/NetBase.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

namespace {

using TDHEnsembles = TypeDomaineHebdomadaire;

// Walks the existing courses of the set with the course table's current record kept; stops
// when the visit answers false. Whether every visit answered true.
bool pourChaqueCoursEnsemble(TNetBase* base, const TTableauIndices& cours,
                             const std::function<bool(std::uint32_t, const TypeCours&)>& visite) {
  TNetGenre* table = TCours::Table(base);
  table->EmpilerPosition();
  bool tous = true;
  for (std::int32_t i = 1; i <= cours.GetNombreElements() && tous; ++i) {
    TypeCours c;
    const std::uint32_t n = cours.Element(i);
    if (TCours::Lire(base, n, c)) tous = visite(n, c);
  }
  table->DepilerPosition();
  return tous;
}

std::uint32_t compterEnsemble(TNetBase* base, const TTableauIndices& cours,
                              const std::function<bool(const TypeCours&)>& compte) {
  std::uint32_t total = 0;
  pourChaqueCoursEnsemble(base, cours, [&](std::uint32_t, const TypeCours& c) {
    if (compte(c)) ++total;
    return true;
  });
  return total;
}

bool tousMemeChamp(TNetBase* base, const TTableauIndices& cours, const std::function<bool(const TypeCours&)>& egal) {
  return pourChaqueCoursEnsemble(base, cours, [&](std::uint32_t, const TypeCours& c) { return egal(c); });
}

TDomaineAffiche& domaineEnsembles(TNetBase* base) { return DomaineAffiche(*base->Contexte(), base->GetNumero()); }

// The closed weeks of the course's calendar (a rank above 2 counts as 0: every calendar).
TDHEnsembles clotureesDuCalendrier(TNetBase* base, std::uint32_t cours) {
  const std::int32_t rang = TCours::RangCalendrier(base, cours);
  return domaineEnsembles(base).Cloturees[static_cast<std::size_t>(rang >= 0 && rang <= 2 ? rang : 0)];
}

bool estPlace(const TypeCours& c) { return c.Etat == EC_Impose || c.Etat == EC_ToujoursPose || c.Etat == EC_Pose; }

// What the active-period filters do with a course: kept, or removed for one of the reasons.
enum class TRetraitPeriode { Garde, AutreCalendrier, HorsDomaine, Cloture };

// The filter of the set by a rule on each course, with its report text.
void retirerSelonPeriode(TNetBase* base, TTableauIndices& cours, std::string& compteRendu,
                         const std::function<TRetraitPeriode(std::uint32_t, const TypeCours&)>& regle) {
  compteRendu.clear();
  std::uint32_t autres = 0, horsDomaine = 0, clotures = 0;
  std::string calendrier;
  std::vector<std::uint32_t> retires;
  pourChaqueCoursEnsemble(base, cours, [&](std::uint32_t n, const TypeCours& c) {
    switch (regle(n, c)) {
      case TRetraitPeriode::Garde:
        return true;
      case TRetraitPeriode::AutreCalendrier:
        ++autres;
        calendrier = TCalendrier::GetNom(base, c.Calendrier);
        break;
      case TRetraitPeriode::HorsDomaine:
        ++horsDomaine;
        break;
      case TRetraitPeriode::Cloture:
        ++clotures;
        break;
    }
    retires.push_back(n);
    return true;
  });
  for (const std::uint32_t n : retires) cours.Enlever(n);
  if (retires.empty()) return;
  std::string t;
  TraduireCle("WinAffCoursCoursNonTraites", t);
  compteRendu = "\r\n\r\n" + t;
  if (autres > 0) {
    TraduireCle("WinAffCoursCoursDuCalendrier", t);
    compteRendu += "\r\n ( " + std::to_string(autres) + " " + t + calendrier + " )";
  }
  if (horsDomaine > 0) {
    TraduireCle("WinAffCoursCoursHorsDuDomaine", t);
    compteRendu += "\r\n ( " + std::to_string(horsDomaine) + " " + t + " )";
  }
  if (clotures > 0) {
    TraduireCle(clotures == 1 ? "WinAffCoursCoursSeancesPeriodesCloturees" : "WinAffCoursCoursOntSeancesPeriodesCloturees",
                t);
    compteRendu += "\r\n ( " + std::to_string(clotures) + " " + t + " )";
  }
}

// The active period is attached to the course's calendar.
bool periodeActiveDuCalendrier(TNetBase* base, const TypeCours& c) {
  return !RelationsDeCalendrierEtPeriode(base, c.Calendrier, domaineEnsembles(base).PeriodeCourante).empty();
}

TRetraitPeriode regleHorsPeriode(TNetBase* base, std::uint32_t n, const TypeCours& c) {
  const std::uint32_t periode = domaineEnsembles(base).PeriodeCourante;
  if (!periodeActiveDuCalendrier(base, c)) return TRetraitPeriode::AutreCalendrier;
  return TCours::HorsPeriode(base, n, periode) ? TRetraitPeriode::Cloture : TRetraitPeriode::Garde;
}

TRetraitPeriode regleNonTraitable(TNetBase* base, std::uint32_t n, const TypeCours& c) {
  if (!periodeActiveDuCalendrier(base, c)) return TRetraitPeriode::AutreCalendrier;
  const TDHEnsembles actives = c.DomainePotentiel & domaineEnsembles(base).Domaine;
  if (actives.EstVide()) return TRetraitPeriode::HorsDomaine;
  if ((actives - clotureesDuCalendrier(base, n)).EstVide()) return TRetraitPeriode::Cloture;
  return TRetraitPeriode::Garde;
}

// The global course sheet's set (empty without one).
const TTableauIndices* coursFicheGlobale(TNetBase*& base) {
  TContexteFichesCours* k = ContexteFichesCours();
  if (k == nullptr || k->FicheGlobale == nullptr || k->Base == nullptr) return nullptr;
  base = k->Base;
  return &k->FicheGlobale->Cours;
}

}  // namespace

bool TousCoursMemePeriodeEtChoix(TNetBase* base, const TTableauIndices& cours, std::uint8_t periode,
                                 std::uint8_t choixSemaine) {
  return tousMemeChamp(base, cours,
                       [&](const TypeCours& c) { return c.Periode == periode && c.ChoixSemaine == choixSemaine; });
}
bool TousCoursMemeDuree(TNetBase* base, const TTableauIndices& cours, std::uint32_t duree) {
  return tousMemeChamp(base, cours, [&](const TypeCours& c) { return c.Duree == duree; });
}
bool TousCoursMemePonderation(TNetBase* base, const TTableauIndices& cours, std::uint32_t ponderation) {
  return tousMemeChamp(base, cours, [&](const TypeCours& c) { return c.Ponderation == ponderation; });
}
bool TousCoursMemeLibelle(TNetBase* base, const TTableauIndices& cours, std::uint32_t libelle) {
  return tousMemeChamp(base, cours, [&](const TypeCours& c) { return c.LibelleCours == libelle; });
}
bool TousCoursMemeSite(TNetBase* base, const TTableauIndices& cours, std::uint32_t site) {
  return tousMemeChamp(base, cours, [&](const TypeCours& c) { return c.Site == site; });
}
bool TousCoursMemeModalite(TNetBase* base, const TTableauIndices& cours, std::uint32_t modalite) {
  return tousMemeChamp(base, cours, [&](const TypeCours& c) { return c.Modalite == modalite; });
}
bool TousCoursMemeDiscipline(TNetBase* base, const TTableauIndices& cours, std::uint32_t discipline) {
  return tousMemeChamp(base, cours, [&](const TypeCours& c) { return c.Discipline == discipline; });
}
bool TousCoursMemeAlternance(TNetBase* base, const TTableauIndices& cours, std::uint32_t alternance) {
  return tousMemeChamp(base, cours, [&](const TypeCours& c) { return c.Alternance == alternance; });
}
bool TousCoursMemeStatutExport(TNetBase* base, const TTableauIndices& cours, std::uint8_t statut) {
  return tousMemeChamp(base, cours, [&](const TypeCours& c) { return c.StatusExportMorVane == statut; });
}
bool TousCoursMemeImpressionMonoBloc(TNetBase* base, const TTableauIndices& cours, std::uint8_t drapeaux) {
  return tousMemeChamp(base, cours,
                       [&](const TypeCours& c) { return TCours::GetImpressionMonoBlocDe(base, c) == drapeaux; });
}
bool TousCoursMemeImpressionSeances(TNetBase* base, const TTableauIndices& cours, std::uint8_t mode) {
  return tousMemeChamp(base, cours,
                       [&](const TypeCours& c) { return TCours::GetTypeImpressionSeancesDe(base, c) == mode; });
}

bool TousCoursDansPeriodeActive(TNetBase* base, const TTableauIndices& cours) {
  const TDHEnsembles actives = domaineEnsembles(base).Domaine;
  return tousMemeChamp(base, cours, [&](const TypeCours& c) { return !(c.DomainePotentiel & actives).EstVide(); });
}
bool TousCoursEntierementDansPeriodeActive(TNetBase* base, const TTableauIndices& cours) {
  const TDHEnsembles actives = domaineEnsembles(base).Domaine;
  return tousMemeChamp(base, cours, [&](const TypeCours& c) { return (c.DomainePotentiel - actives).EstVide(); });
}
TypeDomaineHebdomadaire SemainesClotureesCours(TNetBase* base, std::uint32_t cours) {
  return TCours::GetDomainePotentiel(base, cours) & clotureesDuCalendrier(base, cours);
}
std::uint32_t NombreCoursDansPeriodesCloturees(TNetBase* base, const TTableauIndices& cours) {
  std::uint32_t total = 0;
  pourChaqueCoursEnsemble(base, cours, [&](std::uint32_t n, const TypeCours& c) {
    if (!(c.DomainePotentiel & clotureesDuCalendrier(base, n)).EstVide()) ++total;
    return true;
  });
  return total;
}
bool ContientCoursDansPeriodesCloturees(TNetBase* base, const TTableauIndices& cours) {
  return NombreCoursDansPeriodesCloturees(base, cours) != 0;
}

std::uint32_t NombreCoursPlaces(TNetBase* base, const TTableauIndices& cours) {
  return compterEnsemble(base, cours, estPlace);
}
std::uint32_t NombreCoursNonPlaces(TNetBase* base, const TTableauIndices& cours) {
  return compterEnsemble(base, cours, [](const TypeCours& c) { return c.Etat == EC_EnEchec || c.Etat == EC_NonPlace; });
}
std::uint32_t NombreCoursEnEchec(TNetBase* base, const TTableauIndices& cours) {
  return compterEnsemble(base, cours, [](const TypeCours& c) { return c.Etat == EC_EnEchec; });
}
std::uint32_t NombreCoursImposes(TNetBase* base, const TTableauIndices& cours) {
  return compterEnsemble(base, cours, [](const TypeCours& c) { return c.Etat == EC_Impose; });
}
std::uint32_t NombreCoursToujoursPoses(TNetBase* base, const TTableauIndices& cours) {
  return compterEnsemble(base, cours, [](const TypeCours& c) { return c.Etat == EC_ToujoursPose; });
}
std::uint32_t NombreCoursVerrouilles(TNetBase* base, const TTableauIndices& cours) {
  return NombreCoursImposes(base, cours) + NombreCoursToujoursPoses(base, cours);
}
std::uint32_t NombreCoursFixes(TNetBase* base, const TTableauIndices& cours) {
  return compterEnsemble(base, cours, [](const TypeCours& c) { return c.Fractionnable == 0; });
}
// A number that is no course is no fixed course: both counts read only existing courses.
std::uint32_t CompterCoursFixes(TNetBase* base, const TTableauIndices& cours) { return NombreCoursFixes(base, cours); }
bool ContientCoursImpose(TNetBase* base, const TTableauIndices& cours) { return NombreCoursImposes(base, cours) != 0; }
bool ContientCoursToujoursPose(TNetBase* base, const TTableauIndices& cours) {
  return NombreCoursToujoursPoses(base, cours) != 0;
}
bool ContientCoursFixe(TNetBase* base, const TTableauIndices& cours) { return NombreCoursFixes(base, cours) != 0; }

void RetirerCoursFixes(TNetBase* base, TTableauIndices& cours) {
  std::vector<std::uint32_t> fixes;
  pourChaqueCoursEnsemble(base, cours, [&](std::uint32_t n, const TypeCours& c) {
    if (c.Fractionnable == 0) fixes.push_back(n);
    return true;
  });
  for (const std::uint32_t n : fixes) cours.Enlever(n);
}

void RetirerCoursHorsPeriodeActive(TNetBase* base, TTableauIndices& cours, std::string& compteRendu) {
  retirerSelonPeriode(base, cours, compteRendu,
                      [base](std::uint32_t n, const TypeCours& c) { return regleHorsPeriode(base, n, c); });
}

void RetirerCoursNonTraitables(TNetBase* base, TTableauIndices& cours, std::string& compteRendu) {
  retirerSelonPeriode(base, cours, compteRendu,
                      [base](std::uint32_t n, const TypeCours& c) { return regleNonTraitable(base, n, c); });
}

bool CoursFicheTousHorsPeriodeActive() {
  TNetBase* base = nullptr;
  const TTableauIndices* fiche = coursFicheGlobale(base);
  if (fiche == nullptr) return true;
  const std::uint32_t periode = domaineEnsembles(base).PeriodeCourante;
  return pourChaqueCoursEnsemble(base, *fiche,
                                 [&](std::uint32_t n, const TypeCours&) { return TCours::HorsPeriode(base, n, periode); });
}

bool CoursFicheTousNonTraitables() {
  TNetBase* base = nullptr;
  const TTableauIndices* fiche = coursFicheGlobale(base);
  if (fiche == nullptr) return true;
  return pourChaqueCoursEnsemble(base, *fiche, [&](std::uint32_t n, const TypeCours& c) {
    const TRetraitPeriode r = regleNonTraitable(base, n, c);
    return r != TRetraitPeriode::Garde;
  });
}

bool CoursFicheTousClotures() {
  TNetBase* base = nullptr;
  const TTableauIndices* fiche = coursFicheGlobale(base);
  if (fiche == nullptr || fiche->GetNombreElements() == 0) return false;
  const TParametresEvaluation* p = ParametresEvaluation(base);
  const TDHEnsembles annee = p ? p->SemainesAnnee : TDHEnsembles::AnneeEntiere();
  return pourChaqueCoursEnsemble(base, *fiche, [&](std::uint32_t n, const TypeCours&) {
    return (annee - clotureesDuCalendrier(base, n)).EstVide();
  });
}

}  // namespace brevanor
