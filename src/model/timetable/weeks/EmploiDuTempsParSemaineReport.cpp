// What goes over to a course that absorbs another (its cancellations, the absences of its
// resources, the substitution links), and the engine's place values of a substitution course.
#include <utility>
#include <vector>

#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

// A null result counts as success, as does a result object that is not an error.
bool reportSucces(TResultat* r) { return r == nullptr || !r->EstErreur(); }

}  // namespace

bool TEmploiDuTempsParSemaine::ReporterModificationsCours(std::uint32_t source, std::uint32_t cible,
                                                          const TypeDomaineHebdomadaire& semaines) {
  if (BaseObjet == nullptr || source == cible) return false;
  return ExecuterOperation([&] {
    TPositionGardee position(TCours::Table(BaseObjet));
    ReporterAnnulations(source, cible, true, semaines);
    if (IAbsencesParSemaine* absences = ServicesBase.Absences) {
      // A father course is handled through its sons, each having its absences applied separately.
      if (EstCoursPere(cible)) {
        for (std::uint32_t fils : TCours::GetCoursFils(BaseObjet, cible)) absences->AnnulerCoursPourAbsences(fils);
      } else {
        absences->AnnulerCoursPourAbsences(cible);
      }
    }
    ILiensSubstitut* liens = ServicesSubstituts(*ContexteObjet, NumeroBase).Liens;
    if (liens == nullptr) return true;
    // The links are gathered first because the loop below changes them, which must not happen
    // during the walk.
    std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> concernes;
    liens->PourChaqueSubstitut(source, semaines, [&](std::uint32_t s, const TypeDomaineHebdomadaire& d) {
      concernes.emplace_back(s, d);
      return true;
    });
    std::vector<std::uint32_t> aCompacter;
    for (const auto& [substitut, domaineLien] : concernes) {
      // A link that covers other weeks than those carried over is split. For a link on {5,6,7} and
      // weeks {6,7}, a copy on {6,7} is made for the target and the original link keeps {5}.
      if (!(domaineLien == semaines)) {
        const std::uint32_t copie =
            TSubstituts::DupliquerSubstitut(*this, substitut, domaineLien & semaines, cible);
        if (copie == 0) return false;
        if (!reportSucces(liens->ModifierDomaineLien(substitut, domaineLien - semaines))) return false;
        aCompacter.push_back(copie);
      } else {
        // Same weeks exactly: the substitution course itself changes hands, its old link being
        // emptied before the new one is made.
        if (!reportSucces(liens->ModifierDomaineLien(substitut, {}))) return false;
        if (!TSubstituts::LierSubstitut(*this, cible, substitut, semaines)) return false;
      }
      aCompacter.push_back(substitut);
    }
    // Compaction waits until every link has moved. Compacting one course can remove an identical
    // one still in the list, hence the existence test.
    for (std::uint32_t s : aCompacter)
      if (TCours::Existe(BaseObjet, s) && !reportSucces(TSubstituts::CompacterSubstitut(*this, s))) return false;
    return true;
  });
}

void TEmploiDuTempsParSemaine::ValeursPlacesSubstitut(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                                      const TypeDomaineHebdomadaire& semaines,
                                                      const TypeDomaineHebdomadaire& autresSemaines,
                                                      std::uint32_t duree, std::uint64_t options) {
  IValeursPlacesParSemaine* valeurs = ServicesBase.ValeursPlaces;
  TypeCours c;
  if (valeurs == nullptr || BaseObjet == nullptr || !TCours::Lire(BaseObjet, cours, c)) return;
  // The second set of weeks serves only when the first is empty.
  const TypeDomaineHebdomadaire domaine = semaines.EstVide() ? autresSemaines : semaines;
  // A normal course is excluded from its own evaluation, and so is any course evaluated through a
  // working copy. A substitution course evaluated directly passes 0, hence no exclusion.
  const std::uint32_t exclu = c.StatutCours == SC_EnseignementNormal || duree != 0 ? cours : 0;
  options |= OptionsValeursPlacesSubstitut;
  if (duree == 0) {
    valeurs->RemplirValeursPlaces(cours, genre, ressource, domaine, exclu, options);
    return;
  }
  // A working copy of that duration is evaluated, freed in every case.
  struct TTravail {
    TEmploiDuTempsParSemaine* Objet;
    std::uint32_t Cours;
    // Runs also when the evaluation throws, so the negative record does not stay in the table.
    ~TTravail() {
      if (Cours != 0) Objet->LibererCoursTemporaire(Cours);
    }
  } travail{this, CreerCoursTemporaire(cours, domaine, duree, domaine)};
  // A copy that could not be made, for instance from a father course, gives 0 and no values are
  // filled.
  if (travail.Cours != 0) valeurs->RemplirValeursPlaces(travail.Cours, genre, ressource, domaine, exclu, options);
}

}  // namespace brevanor
