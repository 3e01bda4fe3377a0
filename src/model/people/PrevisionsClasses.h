#pragma once
// The routines that keep the forecast services of classes in step with the subject-MEF
// relations of the forecast (relations module 104, services module 140). The forecast's
// records, orders, lists and tests are reached through IPrevisionsClasses, installed per base
// by the forecast model (tests install a recording stand-in); with none installed every routine
// refuses (104, 4). The forecast context (the current class, the current MEF, the flag of an
// initialisation from the MEFs) is held per base. R is the current subject-MEF relation and S
// the current forecast service, as the interface keeps them.
//
// Each routine runs the forecast orders in the mode it is given unless said otherwise and
// gathers their failures under one result of its module and code (element none unless said);
// it answers nil on success. A result belongs to the caller (free it with Liberer).
#include <array>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TResultat;
class TResultatParCode;

inline constexpr std::uint32_t ModuleRelationMatiereMEF = 104;
inline constexpr std::uint32_t ModuleServicePrevisionnel = 140;
// The colour that asks CreerAlignementDeServices to choose one of the palette.
inline constexpr std::uint32_t CouleurAlignementAChoisir = 0x1FFFFFFF;
inline constexpr std::size_t NombreCouleursAlignement = 30;

struct TRelationMatiereMEFPrev {
  std::uint32_t RelationMere = 0;  // the mother relation (itself for a mother)
  std::uint32_t Matiere = 0;
  std::uint32_t MEF = 0;
  std::uint32_t Ponderation = 0;
  std::uint32_t Discipline = 0;
  double DureeClasseEtablissement = 0;
  double DureeDedoubleeEtablissement = 0;
  double DureeReduiteEtablissement = 0;
  std::uint8_t ModaliteDElection = 0;
  bool Desactivee = false;
};

struct TServicePrev {
  bool EstPere = false;
  bool Desactive = false;
  std::uint32_t NombreDeFils = 0;
  std::uint32_t Classe = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Ponderation = 0;
  std::uint32_t Professeur = 0;
  std::uint32_t Discipline = 0;
  std::uint32_t Modalite = 0;
  std::uint32_t Effectif = 0;
  std::uint32_t NombreDeGroupes = 0;
  double DureeClasse = 0;
  double DureeDedoublee = 0;
  double DureeReduite = 0;
  std::uint8_t ModaliteDElection = 0;
};

// An existing alignment: its colour and its first service (0: none).
struct TAlignementPrev {
  std::uint32_t Couleur = 0;
  std::uint32_t PremierService = 0;
};

// One published parameter of a forecast order and its value (an array order's records under
// "Tableau").
struct TParametrePrev {
  const char* Nom;
  std::variant<std::uint32_t, bool, double, std::vector<std::uint32_t>> Valeur;
};

// A structure-relation link: its structure and the structure's genre (0 class structure, 1
// group structure).
struct TLienStructurePrev {
  std::uint32_t Structure = 0;
  std::uint8_t Genre = 0;
};
// A GEP service, as the GEP kinds keep it.
struct TServiceGEPPrev {
  bool TypeGroupe = false;  // a group service
  std::uint32_t ModaliteGEP = 0;
  std::uint32_t MatiereGEP = 0;
  std::uint32_t ProfesseurGEP = 0;
  std::uint32_t GroupeGEP = 0;
  std::uint32_t DivisionGEP = 0;
  std::uint32_t DisciplineGEP = 0;
  std::uint32_t DureeEnseignee = 0;           // half grid steps
  std::uint32_t DureeEnseignementGroupe = 0;  // half grid steps
};
// A forecast class service: the fields its split copies.
struct TServiceClassePrev {
  std::uint32_t ClassePrev = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t MEF = 0;
  std::uint32_t Ponderation = 0;
  std::uint32_t Discipline = 0;
  std::int32_t Effectif = 0;
  double DureeClasse = 0;
  double DureeReduite = 0;
  double DureeDedoublee = 0;
};
// A structure-discipline relation and its discipline.
struct TDisciplineStructurePrev {
  std::uint32_t Relation = 0;
  std::uint32_t Discipline = 0;
};

// What the forecast model gives these routines.
struct IPrevisionsClasses {
  virtual ~IPrevisionsClasses() = default;
  // The current records (R, S) and their change.
  virtual std::uint32_t RelationCourante() = 0;
  virtual std::uint32_t ServiceCourant() = 0;
  virtual void DefinirRelationCourante(std::uint32_t relation) = 0;
  virtual void DefinirServiceCourant(std::uint32_t service) = 0;
  // Reads (false when missing).
  virtual bool Relation(std::uint32_t relation, TRelationMatiereMEFPrev& r) = 0;
  virtual bool Service(std::uint32_t service, TServicePrev& s) = 0;
  // The services linked to a relation; the relations linked to a service; the link of both
  // (0: none).
  virtual std::vector<std::uint32_t> ServicesDeRelation(std::uint32_t relation) = 0;
  virtual std::vector<std::uint32_t> RelationsDeService(std::uint32_t service) = 0;
  virtual std::uint32_t LienServiceRelation(std::uint32_t service, std::uint32_t relation) = 0;
  // The classes of a MEF in the order of the class-MEF relations; the father services of a
  // class in index order.
  virtual std::vector<std::uint32_t> ClassesDuMEF(std::uint32_t mef) = 0;
  virtual std::vector<std::uint32_t> ServicesPeresDeClasse(std::uint32_t classe) = 0;
  // A service's forecast course (0: none).
  virtual std::uint32_t CoursDeService(std::uint32_t service) = 0;
  virtual std::vector<TAlignementPrev> Alignements() = 0;
  // A class's level (0: none).
  virtual std::uint32_t NiveauDeClasse(std::uint32_t classe) = 0;
  virtual std::array<std::uint32_t, NombreCouleursAlignement> PaletteAlignements() = 0;
  // The no-subject article.
  virtual std::uint32_t MatiereVide() = 0;
  // Keeps a copy of the course's data, the model of the next "TOrdreCreerCoursPrevisionnelSurModele".
  virtual void RetenirModeleCours(std::uint32_t cours) = 0;
  // The relations of a MEF in the order of the relations' index 5; whether the
  // relations-of-relations table holds a record.
  virtual std::vector<std::uint32_t> RelationsDuMEF(std::uint32_t mef) = 0;
  virtual bool AvecRelationsDeRelations() = 0;
  // The children of a father service, in index order.
  virtual std::vector<std::uint32_t> ServicesFils(std::uint32_t pere) = 0;
  // A class's headcount (the resource headcount of genre 2).
  virtual std::uint32_t EffectifClasse(std::uint32_t classe) = 0;
  // The structure-relation links of a relation.
  virtual std::vector<std::uint32_t> LiensStructuresDeRelation(std::uint32_t relation) = 0;
  // Brings the forecast structure of a service up to date (the forecast model's own rule).
  virtual TResultat* MettreAJourStructureDeService(std::uint32_t service) = 0;
  // A forecast course's level.
  virtual std::uint32_t NiveauDeCours(std::uint32_t cours) = 0;
  // The forecast classes of a MEF; the forecast class services of a relation.
  virtual std::vector<std::uint32_t> ClassesPrevDuMEF(std::uint32_t mef) = 0;
  virtual std::vector<std::uint32_t> ServicesClassePrevDeRelation(std::uint32_t relation) = 0;
  // A structure-relation link; the discipline relations of a structure; the current structure.
  virtual bool LienStructure(std::uint32_t lien, TLienStructurePrev& l) = 0;
  virtual std::vector<TDisciplineStructurePrev> DisciplinesDeStructure(std::uint32_t structure) = 0;
  virtual std::uint32_t StructureCourante() = 0;
  virtual void DefinirStructureCourante(std::uint32_t structure) = 0;
  // The no-discipline article; a subject's discipline.
  virtual std::uint32_t DisciplineVide() = 0;
  virtual std::uint32_t DisciplineDeMatiere(std::uint32_t matiere) = 0;
  // The relations linked to a structure; the structure of a genre that has a discipline, the
  // structure of a genre for a relation (0: none); the MEF test of a mother relation after a
  // change of level.
  virtual std::vector<std::uint32_t> RelationsDeStructure(std::uint32_t structure) = 0;
  virtual std::uint32_t StructureDeGenreAvecDiscipline(std::uint8_t genre, std::uint32_t discipline) = 0;
  virtual std::uint32_t StructureDeGenrePourRelation(std::uint32_t relation, std::uint8_t genre) = 0;
  virtual bool StructuresAReprendreApresNiveau(std::uint32_t relation) = 0;
  // Forecast class services: a record, the current one, its relations and its link to one
  // (0: none); whether one matches a relation (subject, weighting, discipline, durations) and
  // whether the relation's own forecast class service accepts it; the relation's own one.
  virtual bool ServiceClassePrev(std::uint32_t service, TServiceClassePrev& s) = 0;
  virtual std::uint32_t ServiceClassePrevCourant() = 0;
  virtual void DefinirServiceClassePrevCourant(std::uint32_t service) = 0;
  virtual std::vector<std::uint32_t> RelationsDeServiceClassePrev(std::uint32_t service) = 0;
  virtual std::uint32_t LienServiceClassePrevRelation(std::uint32_t service, std::uint32_t relation) = 0;
  virtual bool ServiceClassePrevCorrespond(std::uint32_t service, std::uint32_t relation) = 0;
  virtual bool ServiceClassePrevAccepte(std::uint32_t serviceDeLaRelation, std::uint32_t service) = 0;
  virtual std::uint32_t ServiceClassePrevDeRelation(std::uint32_t relation) = 0;
  // The MEFs of a class, in the order of the class-MEF relations.
  virtual std::vector<std::uint32_t> MEFsDeClasse(std::uint32_t classe) = 0;
  // The GEP reads (answered from the GEP kinds): a GEP service and the current one, the subject of
  // a GEP subject, the base modality of a GEP modality, the GEP divisions and the headcount of a
  // GEP group, the class of a GEP division, the discipline of a GEP discipline, the GEP
  // discipline of a GEP teacher (0: none each); a count of half grid steps as a stored duration.
  virtual bool ServiceGEP(std::uint32_t service, TServiceGEPPrev& g) = 0;
  virtual std::uint32_t ServiceGEPCourant() = 0;
  virtual void DefinirServiceGEPCourant(std::uint32_t service) = 0;
  // The GEP subject of a subject for an establishment; the GEP services of a GEP subject and
  // election mode for a GEP division; a class's establishment and GEP division.
  virtual std::uint32_t MatiereGEPDeMatiere(std::uint32_t matiere, std::uint32_t etablissement) = 0;
  virtual std::vector<std::uint32_t> ServicesGEPDeMatiereEtDivision(std::uint32_t matiereGEP, std::uint8_t modalite,
                                                                    std::uint32_t division) = 0;
  virtual std::uint32_t EtablissementDeClasse(std::uint32_t classe) = 0;
  virtual std::uint32_t DivisionGEPDeClasse(std::uint32_t classe) = 0;
  virtual std::uint32_t MatiereDeMatiereGEP(std::uint32_t matiereGEP) = 0;
  virtual std::uint32_t ModaliteDeModaliteGEP(std::uint32_t modaliteGEP) = 0;
  virtual std::vector<std::uint32_t> DivisionsDuGroupeGEP(std::uint32_t groupeGEP) = 0;
  virtual std::uint32_t EffectifGroupeGEP(std::uint32_t groupeGEP) = 0;
  virtual std::uint32_t ClasseDeDivisionGEP(std::uint32_t division) = 0;
  virtual std::uint32_t DisciplineDeDisciplineGEP(std::uint32_t disciplineGEP) = 0;
  virtual std::uint32_t DisciplineGEPDeProfesseurGEP(std::uint32_t professeurGEP) = 0;
  virtual double DureeDeDemiPas(std::uint32_t demiPas) = 0;
  // Runs the forecast order of that class name locally, its parameters set by name (a unit
  // order's target is the parameter "NumeroCible"); the order's error (nil on success), the
  // created record in cree for a creation.
  virtual TResultat* Executer(std::string_view classe, const std::vector<TParametrePrev>& parametres,
                              std::uint8_t mode, std::uint32_t* cree = nullptr) = 0;
};

void InstallerPrevisionsClasses(TContexteApplication& contexte, std::int32_t numeroBase, IPrevisionsClasses* p);
IPrevisionsClasses* PrevisionsClasses(TNetBase* base);

// The forecast context of a base.
struct TContextePrevision {
  std::uint32_t Classe = 0;
  std::uint32_t MEF = 0;
  bool InitialisationDepuisMEFs = false;
};
TContextePrevision& ContextePrevision(TNetBase* base);
void DefinirMEFPrevisionCourant(TNetBase* base, std::uint32_t mef);
void DefinirInitialisationDepuisMEFs(TNetBase* base, bool initialisation);

// The father service of the class that R's services may use in its place: same subject, election
// mode, weighting and the three durations of R's establishment durations; the first linked to
// R's mother relation, else the first none of whose relations belongs to R's MEF; 0 when none.
std::uint32_t ServiceReutilisable(TNetBase* base, std::uint32_t classe);

[[nodiscard]] TResultatParCode* LierServiceARelationMatiereMEF(TNetBase* base, std::uint8_t mode);
[[nodiscard]] TResultatParCode* SupprimerServiceDesactiveVide(TNetBase* base, std::uint8_t mode);
[[nodiscard]] TResultatParCode* CreerServicePrevisionnelPourClasseCourante(TNetBase* base);
[[nodiscard]] TResultatParCode* CreerOuLierServicePourClasseCourante(TNetBase* base, std::uint8_t mode);
[[nodiscard]] TResultatParCode* CreerServicesPourClassesDeMEF(TNetBase* base, std::uint32_t mef, std::uint8_t mode);
[[nodiscard]] TResultatParCode* ActualiserServicesDesClassesDuMEF(TNetBase* base, std::uint8_t mode);
// The unit order O the caller gives runs on each service linked to R alone that no reusable
// service replaces (its class name and parameters; S its target).
[[nodiscard]] TResultatParCode* ActualiserServicesDeRelationMatiereMEF(TNetBase* base, std::uint32_t relation,
                                                                       std::string_view ordreUnitaire,
                                                                       const std::vector<TParametrePrev>& parametres,
                                                                       std::uint8_t mode);
[[nodiscard]] TResultatParCode* DesactiverRelationMatiereMEFSansDuree(TNetBase* base, std::uint8_t mode);
// S linked to the first relation of the MEF (index 5 order) with S's subject, election mode and
// weighting (and, with the durations flag, its three durations) to which no service of S's class
// is linked; nothing while the relations-of-relations table holds a record.
[[nodiscard]] TResultatParCode* LierServiceAuxRelationsDuMEF(TNetBase* base, std::uint32_t mef, bool durees,
                                                             std::uint8_t mode);
// For class C and R: the reusable service linked to R (mode 0), else a service made from R for C,
// linked to R and given its course; module 140, code 5.
[[nodiscard]] TResultatParCode* CreerServiceDeRelationMatiereMEFPourClasse(TNetBase* base, std::uint32_t classe,
                                                                           std::uint8_t mode);
// S takes the discipline of the first service of its subject met among the classes of the
// context's MEF (each father, then its children); true when one was found.
bool PropagerDisciplineService(TNetBase* base);
// Every structure-relation link of R moves to the relation given.
[[nodiscard]] TResultatParCode* ModifierRelationMatiereMEFDesStructures(TNetBase* base, std::uint32_t relation,
                                                                        std::uint8_t mode);
// The service made current, its structure brought up to date and its course given the level when
// it has another; module 140, code 4.
[[nodiscard]] TResultatParCode* ActualiserServicePrevisionnelApresNiveau(TNetBase* base, std::uint32_t service,
                                                                         std::uint32_t niveau);
// For every forecast class of R's MEF, its forecast class services from R (mode 0); the form
// with a relation makes it R first.
[[nodiscard]] TResultatParCode* CreerServicesClassePrevDeRelationMatiereMEF(TNetBase* base);
[[nodiscard]] TResultatParCode* CreerServicesClassePrevDeRelationMatiereMEF(TNetBase* base, std::uint32_t relation);
// The relation's forecast class services detached from it, in one array order, when it has any.
[[nodiscard]] TResultatParCode* DetacherServicesClassePrevDeRelationMatiereMEF(TNetBase* base, std::uint32_t relation,
                                                                               std::uint8_t mode);
[[nodiscard]] TResultatParCode* DetacherServicesClassePrevDeRelationMatiereMEF(TNetBase* base, std::uint8_t mode);
// Every structure linked to R of the genres asked loses its discipline relations and its class
// and group counts; the second form for the group structures only.
[[nodiscard]] TResultatParCode* ViderDisciplinesDesStructures(TNetBase* base, bool classes, bool groupes,
                                                              std::uint8_t mode);
[[nodiscard]] TResultatParCode* ViderDisciplinesDesStructuresDeGroupes(TNetBase* base, std::uint8_t mode);
// The discipline relations of the current structure whose discipline is 0, the no-discipline
// article or the old one take the new one.
[[nodiscard]] TResultatParCode* RemplacerDisciplineRelationsStructure(TNetBase* base, std::uint32_t ancienne,
                                                                      std::uint32_t nouvelle, std::uint8_t mode);
// The structure made current, its discipline relations given R's subject's discipline (mode 0).
[[nodiscard]] TResultatParCode* RemplacerDisciplineStructureDeMatiere(TNetBase* base, std::uint32_t structure,
                                                                      std::uint32_t ancienne);
// For every structure-relation link of R: a structure linked to R only takes the new discipline
// (and its relations too), or, refused, hands the link to the structure of its genre that has
// it and goes; a shared one is emptied and the link moves to the structure of its genre for R
// (made when missing).
[[nodiscard]] TResultatParCode* RemplacerDisciplineDesStructures(TNetBase* base, std::uint32_t ancienne,
                                                                 std::uint32_t nouvelle, std::uint8_t mode);
// Unless R is deactivated: when R is not its own mother, or the MEF test says so, its
// structures are detached and made again as needed (mode 0).
[[nodiscard]] TResultatParCode* ActualiserStructuresApresNiveauMEF(TNetBase* base, std::uint32_t relation,
                                                                   std::uint8_t mode);
// The current forecast class service F split: a new one with F's data, related to R in F's
// place, both with the headcount -101; element R.
[[nodiscard]] TResultatParCode* ScinderServiceClassePrev(TNetBase* base, std::uint8_t mode);
// Every forecast class service of R related to more than one relation split; the others in
// nonScindes.
[[nodiscard]] TResultatParCode* ScinderServicesClassePrev(TNetBase* base, std::vector<std::uint32_t>& nonScindes,
                                                          std::uint8_t mode);
// Every service of the array that matches R and that R's own service accepts joins R, the
// headcounts added, and goes.
[[nodiscard]] TResultatParCode* FusionnerServicesClassePrev(TNetBase* base, const std::vector<std::uint32_t>& services,
                                                            std::uint8_t mode);
// With R, the context's class and MEF (nothing for a deactivated R or while relations of
// relations exist): a father of the class for R's subject and mode that fits R is rewritten with
// R's durations, weighting and mode (its course made again), else a father is made from R; it
// joins the MEF's relations (durations compared), takes a discipline from a service of its
// subject when it has none, and, during an initialisation from the MEFs, a whole-class child
// takes the class hours its children leave. The GEP services already imported are in
// servicesGEP; during an initialisation the GEP services of R's subject for the class's GEP
// division are imported into it.
[[nodiscard]] TResultatParCode* CreerServicesDepuisRelationPourClasse(TNetBase* base,
                                                                      std::vector<std::uint32_t>& servicesGEP,
                                                                      std::uint8_t mode);
// The context's MEF made R's; for the context's class when it is of that MEF.
[[nodiscard]] TResultatParCode* CreerServicesDepuisRelationPourClasseCourante(TNetBase* base, std::uint8_t mode);
// Unless R is deactivated, for every class of R's MEF.
[[nodiscard]] TResultatParCode* CreerServicesDepuisRelationPourClassesDuMEF(TNetBase* base, std::uint8_t mode);
// With the current GEP service G (a group service) and S: G noted in the list; for each class of
// G's GEP divisions that is of the context's MEF, a child in group of the class's father for the
// subject (made and linked when missing) with G's group hours; one child gets its course, several
// are aligned.
[[nodiscard]] TResultatParCode* CreerServicesDepuisServiceGEP(TNetBase* base, std::vector<std::uint32_t>& servicesGEP,
                                                              std::uint8_t mode);
// S updated from GEP service G: active when G has hours, its discipline and modality from G, a
// child in group for hours that differ; a group service not yet in the list makes its services.
[[nodiscard]] TResultatParCode* ImporterServiceGEP(TNetBase* base, std::uint32_t serviceGEP,
                                                   std::vector<std::uint32_t>& servicesGEP, std::uint8_t mode);
[[nodiscard]] TResultatParCode* CreerAlignementDeServices(TNetBase* base, const std::vector<std::uint32_t>& services,
                                                          std::uint32_t couleur, std::uint8_t mode);

}  // namespace brevanor
