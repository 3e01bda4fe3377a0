// The catalogue of the course rules: the 26 instances of the two sets of a base, in the order of
// the groups of the set and, within a group, in the order of evaluation.
#include <array>

#include "engine/constraints/ContrainteSite.h"
#include "engine/constraints/ContraintesAbsences.h"
#include "engine/constraints/ContraintesDemiJournees.h"
#include "engine/constraints/ContraintesDemiPension.h"
#include "engine/constraints/ContraintesDisponibilites.h"
#include "engine/constraints/ContraintesMatieres.h"
#include "engine/constraints/ContraintesRepartition.h"

namespace brevanor {

namespace {
// The bool is ignored: it only gives this factory the same signature as catalogueCreerParSemaine,
// so that both fit the one factory field of TEntreeCatalogueRegles. A class listed through it
// needs a default constructor, and a weekly choice passed by the caller does not reach it.
template <class T>
std::unique_ptr<TContrainte> catalogueCreer(bool) {
  // Each call builds a new object that the caller owns. It is deleted through a TContrainte
  // pointer, so the base must keep a virtual destructor.
  return std::make_unique<T>();
}
// For the classes whose constructor takes the caller's choice; the entry must name this factory
// explicitly, since catalogueCreer would drop the choice.
template <class T>
std::unique_ptr<TContrainte> catalogueCreerParSemaine(bool parSemaine) {
  return std::make_unique<T>(parSemaine);
}

// The argument is fixed per entry and the caller's bool is left unused: false goes with
// DeclarationSemaine, true with DeclarationQuinzaine. Exchanging the two factories would pair each
// declaration with the other's instance, and nothing would fail to compile.
std::unique_ptr<TContrainte> catalogueCreerSemaine(bool) { return std::make_unique<TContrainteMaxHeureRessource>(false); }
std::unique_ptr<TContrainte> catalogueCreerQuinzaine(bool) { return std::make_unique<TContrainteMaxHeureRessource>(true); }

// The position in this list is the order of evaluation within a group, so a new rule is inserted
// at its rank and not simply appended. The array's size is deduced from the entries. One class may
// stand here more than once: TContrainteNonSimultaneiteGroupeDeSalles has two entries with the
// same factory, so its two instances are built alike and only the declaration, Declaration or
// DeclarationGroupe, tells them apart. Entries hold addresses only, so no rule is built until a
// factory is called.
const std::array catalogueRegles{
    TEntreeCatalogueRegles{&TContrainteInitialisationInfosDJ::Declaration, &catalogueCreer<TContrainteInitialisationInfosDJ>},
    TEntreeCatalogueRegles{&TContrainteInitialisationInfosDP::Declaration,
                           &catalogueCreerParSemaine<TContrainteInitialisationInfosDP>},
    TEntreeCatalogueRegles{&TContraintePeriodesClotureesCours::Declaration,
                           &catalogueCreer<TContraintePeriodesClotureesCours>},
    TEntreeCatalogueRegles{&TContrainteIndisponibilitesEtVoeuxCours::Declaration,
                           &catalogueCreer<TContrainteIndisponibilitesEtVoeuxCours>},
    TEntreeCatalogueRegles{&TContrainteJoursFeries::Declaration, &catalogueCreer<TContrainteJoursFeries>},
    TEntreeCatalogueRegles{&TContrainteIndisponibilitesEtVoeuxRessource::Declaration,
                           &catalogueCreerParSemaine<TContrainteIndisponibilitesEtVoeuxRessource>},
    TEntreeCatalogueRegles{&TContrainteRecreation::Declaration, &catalogueCreer<TContrainteRecreation>},
    TEntreeCatalogueRegles{&TContrainteRegroupementCoursDePartie::Declaration,
                           &catalogueCreer<TContrainteRegroupementCoursDePartie>},
    TEntreeCatalogueRegles{&TContrainteRepartitionSemaine::Declaration, &catalogueCreer<TContrainteRepartitionSemaine>},
    TEntreeCatalogueRegles{&TContrainteAbsenceRessource::Declaration, &catalogueCreer<TContrainteAbsenceRessource>},
    TEntreeCatalogueRegles{&TContraintePrioriteRemplacementProf::Declaration,
                           &catalogueCreer<TContraintePrioriteRemplacementProf>},
    TEntreeCatalogueRegles{&TContrainteNonSimultaneiteRessource::Declaration,
                           &catalogueCreer<TContrainteNonSimultaneiteRessource>},
    TEntreeCatalogueRegles{&TContrainteNonSimultaneiteGroupeDeSalles::Declaration,
                           &catalogueCreer<TContrainteNonSimultaneiteGroupeDeSalles>},
    TEntreeCatalogueRegles{&TContrainteRepartitionQuinzaineMemeMatiere::Declaration,
                           &catalogueCreer<TContrainteRepartitionQuinzaineMemeMatiere>},
    TEntreeCatalogueRegles{&TContrainteDeDemiPension::Declaration, &catalogueCreer<TContrainteDeDemiPension>},
    TEntreeCatalogueRegles{&TContraintePlagesHorairesGaranties::Declaration,
                           &catalogueCreer<TContraintePlagesHorairesGaranties>},
    TEntreeCatalogueRegles{&TContrainteJoursEcourtesGarantis::Declaration,
                           &catalogueCreer<TContrainteJoursEcourtesGarantis>},
    TEntreeCatalogueRegles{&TContrainteMaxDemiJourneesTravaillees::Declaration,
                           &catalogueCreer<TContrainteMaxDemiJourneesTravaillees>},
    TEntreeCatalogueRegles{&TContrainteSite::Declaration, &catalogueCreer<TContrainteSite>},
    TEntreeCatalogueRegles{&TContrainteMaxHeureRessource::DeclarationSemaine, &catalogueCreerSemaine},
    TEntreeCatalogueRegles{&TContrainteMaxHeureRessource::DeclarationQuinzaine, &catalogueCreerQuinzaine},
    TEntreeCatalogueRegles{&TContraintesMatieres::Declaration, &catalogueCreer<TContraintesMatieres>},
    TEntreeCatalogueRegles{&TContraintePoidsPedagogiques::Declaration, &catalogueCreer<TContraintePoidsPedagogiques>},
    TEntreeCatalogueRegles{&TContrainteRemplacementDansTrou::Declaration,
                           &catalogueCreer<TContrainteRemplacementDansTrou>},
    TEntreeCatalogueRegles{&TContrainteRemplacementOuDejaPresent::Declaration,
                           &catalogueCreer<TContrainteRemplacementOuDejaPresent>},
    TEntreeCatalogueRegles{&TContrainteNonSimultaneiteGroupeDeSalles::DeclarationGroupe,
                           &catalogueCreer<TContrainteNonSimultaneiteGroupeDeSalles>},
};
}  // namespace

// The span is a view of the constant array above, which lives as long as the program: a caller may
// keep it, and copying it copies no entry.
std::span<const TEntreeCatalogueRegles> CatalogueReglesCours() { return catalogueRegles; }

}  // namespace brevanor
