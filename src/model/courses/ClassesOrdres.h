#pragma once
// What the class orders run on kinds that are not built yet (forecast, subject constraints,
// softenings, pupils' links, councils, meetings, violations, absences, GEP data), one
// interface per base number in the context; and the own Traiter of the class orders.
//
// A step is named by the order it runs on that kind (its class name, below). The order asks
// the records of the step that name the class and runs the step on them only when there are
// some; a step without records of its own (the GEP release of the class, the subject
// constraints of a new class) is run on the class alone. With no interface installed the
// orders that need a step refuse.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TOrdreDBReseauModal;
class TResultat;

namespace EtapeClasse {
// The deletion, in its order.
inline constexpr std::string_view RelationsStructurePRV = "TOrdreModifierClasseTableauRelationsDisciplineStructurePRV";
inline constexpr std::string_view ContraintesMatiere = "TOrdreSupprimerTableauDeContraintesMatiereClasse";
inline constexpr std::string_view Assouplissements = "TOrdreSupprimerTableauDeRelationsAssouplissementMatiereRessource";
inline constexpr std::string_view RelationsMatiere = "TOrdreSupprimerTableauDeRelationsClasseMatiere";
inline constexpr std::string_view RelationsMEF = "TOrdreSupprimerTableauDeRelationsClasseMEF";
inline constexpr std::string_view Eleves = "TOrdreSupprimerTableauDeRelationsRessourceEleve";
inline constexpr std::string_view Conseils = "TOrdreSupprimerTableauDeConseilsDeClasse";
inline constexpr std::string_view ServicesRepartition = "TOrdreSupprimerTableauDeRelationsServiceRepartClasse";
inline constexpr std::string_view ServicesPrevisionnels = "TOrdreSupprimerTableauDeServicesPrevisionnels";
inline constexpr std::string_view Rencontres = "TOrdreSupprimerTableauDeRencontres";
inline constexpr std::string_view SessionsRencontre = "TOrdreSupprimerTableauDeRelationsClasseSessionRencontre";
inline constexpr std::string_view Violations = "TOrdreSupprimerTableauDeViolations";
inline constexpr std::string_view Absences = "TOrdreSupprimerTableauDeAbsences";
// The other orders.
inline constexpr std::string_view ServicesApresNiveau = "ActualiserServicePrevisionnelApresNiveau";
inline constexpr std::string_view InitialiserContraintesMatieres = "TOrdreInitialiserContraintesMatieresDeLaClasse";
inline constexpr std::string_view DetacherGEP = "DetacherRessourceGEP";
inline constexpr std::string_view DisponibilitesHorsCalendrier = "DisponibilitesHorsCalendrier";
}  // namespace EtapeClasse

// A GEP division as the class orders read it.
struct TDivisionGEPClasse {
  std::string Nom;
  std::uint32_t Effectif = 0;
  std::uint32_t Etablissement = 0;
};

struct ICascadesClasses {
  virtual ~ICascadesClasses() = default;
  // The records of the step that name the class (empty: nothing to run).
  virtual std::vector<std::uint32_t> Liste(std::string_view etape, std::uint32_t classe) = 0;
  // Runs the step on the records (the class alone for a step without records) in the order's
  // mode; its failure (nil on success).
  [[nodiscard]] virtual TResultat* Executer(std::string_view etape, std::uint32_t classe,
                                            const std::vector<std::uint32_t>& elements, std::uint8_t mode) = 0;
  // A GEP division; false when it does not exist.
  virtual bool LireDivisionGEP(std::uint32_t division, TDivisionGEPClasse& lue) = 0;
  // The level a new class takes from its name when the base derives levels from names; 0 else.
  virtual std::uint32_t NiveauSelonNom(std::string_view nom) = 0;
  // Whether a class turned into a part is linked to the other parts of its new class (the
  // school parameters' flag off and the application's option on).
  virtual bool LierPartieTransformee() = 0;
};

// The cascades of a base number (nil: none), and their installation (not owned).
ICascadesClasses* CascadesDesClasses(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerCascadesClasses(TContexteApplication& contexte, std::int32_t numeroBase, ICascadesClasses* cascades);

// The class orders' own Traiter (rows of the class kind).
namespace OrdresClasse {
TResultat* ModifierProtege(TOrdreDBReseauModal* o);        // the no-class article refused (8), then the field
TResultat* ModifierBorne(TOrdreDBReseauModal* o);          // the limits and shortened days, held to their bounds
TResultat* ModifierProfPrincipal(TOrdreDBReseauModal* o);  // either main teacher
TResultat* ModifierDivisionGEP(TOrdreDBReseauModal* o);
TResultat* ModifierEtablissement(TOrdreDBReseauModal* o);
TResultat* ModifierCalendrier(TOrdreDBReseauModal* o);
TResultat* ModifierNiveau(TOrdreDBReseauModal* o);
TResultat* AjouterOuRetirerJours(TOrdreDBReseauModal* o);
TResultat* CreerSurModele(TOrdreDBReseauModal* o);
TResultat* CreerDeNom(TOrdreDBReseauModal* o);
TResultat* CreerParDefaut(TOrdreDBReseauModal* o);
TResultat* Supprimer(TOrdreDBReseauModal* o);
TResultat* SupprimerTout(TOrdreDBReseauModal* o);
TResultat* ReinitialiserContraintes(TOrdreDBReseauModal* o);
TResultat* ReinitialiserContraintesTableau(TOrdreDBReseauModal* o);
TResultat* TransformerEnPartie(TOrdreDBReseauModal* o);
}  // namespace OrdresClasse

}  // namespace brevanor
