#pragma once
// What the teacher orders run on kinds that are not built yet (absences, councils, forecast,
// service distributions, meetings, violations, letters, SMS, disciplinary poles), one
// interface per base number in the context, and the own Traiter of the teacher orders.
//
// A step is named by the order it runs on that kind (its class name, below). The deletion
// asks the records of the step that name the teacher and runs the step on them only when
// there are some. The kind installs for each base a wiring that finds those records by the
// referring kind's fields and runs that kind's order by its class name (nothing while the
// base has no such kind); a test or a later subsystem may install its own.
#include <cstdint>
#include <string_view>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TOrdreDBReseauModal;
class TResultat;

namespace EtapeProfesseur {
inline constexpr std::string_view Absences = "TOrdreSupprimerTableauDeAbsences";
inline constexpr std::string_view IndisponibilitesConseil = "TOrdreSupprimerTableauDeIndisponibilitesParticipantConseil";
inline constexpr std::string_view AlignementsMatiere = "TOrdreSupprimerTableauDeRelationsAlignementMatiere";
inline constexpr std::string_view RelationsNiveau = "TOrdreSupprimerTableauDeRelationsProfNiveau";
inline constexpr std::string_view RelationsMatiere = "TOrdreSupprimerTableauDeRelationsProfMatiere";
inline constexpr std::string_view Incompatibles = "TOrdreSupprimerTableauDeRelationsProfsIncompatibles";
inline constexpr std::string_view RemplacantsMatiere = "TOrdreSupprimerTableauDeRelationsRemplacantMatiere";
inline constexpr std::string_view ServiceRepartCours = "TOrdreModifierProfesseurTableauRelationsServiceRepartCours";
inline constexpr std::string_view ServicesPrevisionnels = "TOrdreModifierProfesseurTableauServicesPrevisionnels";
inline constexpr std::string_view ServicesRepartition = "TOrdreModifierProfesseurTableauServicesRepartition";
inline constexpr std::string_view ServicesRepartitionInitial = "TOrdreModifierProfInitialTableauServicesRepartition";
inline constexpr std::string_view DisponibilitesRencontre = "TOrdreSupprimerTableauDeDisponibilitesRencontre";
inline constexpr std::string_view Rencontres = "TOrdreSupprimerTableauDeRencontres";
inline constexpr std::string_view SessionsProfSalle = "TOrdreSupprimerTableauDeRelationsSessionRencontreProfSalle";
inline constexpr std::string_view Violations = "TOrdreSupprimerTableauDeViolations";
inline constexpr std::string_view Courriers = "TOrdreSupprimerTableauDeCourrierEnvoyes";
inline constexpr std::string_view SMS = "TOrdreSupprimerTableauDeSMS";
inline constexpr std::string_view PolesDisciplinaires = "TOrdreSupprimerTableauDeRelationsProfPoleDisciplinaire";
// Re-points the poles to the empty teacher: the deletion of the empty teacher itself is
// refused (38) while a pole names it.
inline constexpr std::string_view Coordinateurs = "TOrdreModifierCoordinateurTableauPoleDisciplinaires";
// After a teacher's discipline changed: its service distributions left without state, teacher
// and initial teacher; those whose initial teacher it is, without teacher and course, given the
// new discipline (the value).
inline constexpr std::string_view ServicesAReinitialiser = "TOrdreModifierEtatServiceEtProfsTableauServicesRepartition";
inline constexpr std::string_view ServicesSuivantDiscipline = "TOrdreModifierDisciplineTableauServicesRepartition";
}  // namespace EtapeProfesseur

struct ICascadesProfesseurs {
  virtual ~ICascadesProfesseurs() = default;
  // The records of the step that name the teacher (empty: nothing to run).
  virtual std::vector<std::uint32_t> Liste(std::string_view etape, std::uint32_t professeur) = 0;
  // Runs the step on the records in the order's mode (the re-pointing steps with their value:
  // 0, or the empty teacher for the poles' coordinator); its failure (nil on success).
  [[nodiscard]] virtual TResultat* Executer(std::string_view etape, std::uint32_t professeur,
                                            const std::vector<std::uint32_t>& elements, std::uint8_t mode) = 0;
  // A step whose value the order gives (the new discipline); by default the step as above.
  [[nodiscard]] virtual TResultat* ExecuterAvecValeur(std::string_view etape, std::uint32_t professeur,
                                                      const std::vector<std::uint32_t>& elements, std::uint32_t valeur,
                                                      std::uint8_t mode) {
    (void)valeur;
    return Executer(etape, professeur, elements, mode);
  }
};

// The cascades of a base number (nil: none; the teacher deletion then refuses 9), and their
// installation (not owned).
ICascadesProfesseurs* CascadesDesProfesseurs(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerCascadesProfesseurs(TContexteApplication& contexte, std::int32_t numeroBase,
                                  ICascadesProfesseurs* cascades);
// The kind's wiring for the base, unless another one is installed.
void CablerCascadesProfesseurs(TNetBase* base);

// The teacher orders' own Traiter (rows of the teacher kind).
namespace OrdresProfesseur {
TResultat* CreerSurModele(TOrdreDBReseauModal* o);     // the references' codes first, then the creation
TResultat* ModifierSurModele(TOrdreDBReseauModal* o);  // the same, then the overwrite
TResultat* Supprimer(TOrdreDBReseauModal* o);          // the deletion with its thirty steps
TResultat* SupprimerTout(TOrdreDBReseauModal* o);      // every teacher, then the default ones again
TResultat* ReInitialiserContraintes(TOrdreDBReseauModal* o);
TResultat* ModifierBorne(TOrdreDBReseauModal* o);      // the limits, held to the grid and to each other
// The five reference fields (civility, discipline, status, outside establishment, preferred
// subject): an order that could not be rebuilt, or a value naming no record, answers (73, 11,
// the value) before the target is looked up; then the field's change. Zero is no record of a
// discipline, a status or a subject; it stands for none as a civility or an establishment.
TResultat* ModifierReference(TOrdreDBReseauModal* o);
// The discipline's reference as above, then the change, then what the teacher's service
// distributions take from it.
TResultat* ModifierDiscipline(TOrdreDBReseauModal* o);
// The half-board days: with Ajout the days given join the teacher's, without it they leave.
TResultat* AjouterOuRetirerJours(TOrdreDBReseauModal* o);
}  // namespace OrdresProfesseur

}  // namespace brevanor
