#pragma once
// The courses: one record per course of an open base in the table "COURS" (table class
// "TNetCours", module 21), a kind declared on the generic pattern: 104-byte wire records
// whose references travel as idents, working fields held in memory only, eleven indexes.
// TCours gathers the static operations on the course table of a base.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objets/DomaineHebdomadaire.h"
#include "model/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TContexteApplication;
class TNetParametresFusion;

inline constexpr std::uint32_t ModuleCours = 21;
inline constexpr std::uint32_t TailleReseauCours = 104;

// StatutCours.
enum : std::uint8_t {
  SC_EnseignementNormal = 0,
  SC_ConseilDeClasse = 1,
  SC_Remplacement = 2,
  SC_Annule = 3,
  SC_Permanence = 4,
};
// Parente.
enum : std::uint8_t { PC_CoursSimple = 0, PC_CoursPere = 1, PC_CoursFils = 2 };
// Etat: a course is placed when it is imposed, always placed or placed.
enum : std::uint8_t { EC_EnEchec = 0, EC_Impose = 1, EC_ToujoursPose = 2, EC_Pose = 3, EC_NonPlace = 4 };
// Periode.
enum : std::uint8_t { PS_SemaineA = 0, PS_SemaineB = 1, PS_SemaineAB = 2, PS_SemaineQ = 3 };
// InfosCours: a resource of the course is unused.
inline constexpr std::uint16_t C_BitRessourceInutilisee = 1;

// The course record in memory. The working fields (marked) are not stored: they read as
// zero and are rebuilt at run time.
struct TypeCours {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t StatutCours = 0;
  std::uint8_t DansDomaine = 0;  // working
  std::uint8_t ChoixSemaine = 0;
  TypeDomaineHebdomadaire DomaineCours;
  TypeDomaineHebdomadaire DomainePotentiel;
  std::int32_t ValeurTri1 = 0;  // working
  std::int32_t ValeurTri2 = 0;  // working
  std::uint32_t Place = 0;
  std::uint32_t PlaceAvantDeplacement = 0;  // working
  std::uint32_t Duree = 0;
  std::uint32_t LibelleCours = 0;
  std::uint8_t EstExtrait = 0;  // working
  std::uint8_t Etat = 0;
  std::uint8_t DrapeauxDeplacement = 0;  // working
  std::uint8_t Periode = 0;
  std::uint8_t RaisonEchec = 0;
  std::uint32_t NumeroLigneService = 0;  // working
  std::uint8_t ModeRepartition = 0;
  std::uint8_t ModeRepartitionReel = 0;
  std::uint8_t IndicateursContraintes = 0;  // working
  std::uint8_t Parente = 0;
  std::uint32_t CoursPere = 0;  // working: the father of a child, else the course itself
  std::uint32_t IdentifiantCours = 0;
  std::uint8_t ModaliteDElection = 0;
  std::uint8_t AvecInterClasse = 0;
  std::uint16_t InfosCours = 0;
  double DerniereModif = 0;
  std::uint8_t Fractionnable = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Discipline = 0;
  std::uint32_t Site = 0;
  std::uint32_t Ponderation = 0;
  std::uint32_t Alternance = 0;
  std::uint32_t Modalite = 0;
  std::uint32_t Calendrier = 0;
  std::uint8_t AlternanceAutomatique = 0;  // working
  std::uint8_t CoursFilsVolatiles = 0;
  std::uint32_t PresidentConseil = 0;
  std::uint8_t StatusExportMorVane = 0;
  std::uint8_t CoEnseignement = 0;
  std::uint8_t PersonnaliseForce = 0;
  std::uint8_t ImpressionMonoBloc = 0;
  std::uint8_t TypeImpressionSeances = 0;
};

extern const TGenreTable GenreCours;  // "COURS"

// The course records of a base (the record side of the kind, beside the accessors of TCours).
// The ident counters from which a conversion renumbers: 2^32 - 101.
inline constexpr std::uint32_t SeuilRenumerotationIdents = 4294967195u;
// Gives the courses the idents 1..n in their ident order and leaves the course table's ident
// counter at n + 1; answers n.
std::uint32_t RenumeroterIdentsCours(TNetBase* base);
// When the ident counter of the course table or of the course-resource relation table has
// reached the threshold: renumbers both; true when it did.
bool RenumeroterIdentsCoursSiNecessaire(TNetBase* base);
// The highest IdentifiantCours the course table of the base holds (raised by loading and by
// each change; IdentifiantSuivant takes the next).
std::uint32_t IdentifiantCoursMax(TNetBase* base);

// The field numbers of a course in a change set (bit N for field N).
enum : std::uint8_t {
  CC_Ident, CC_StatutCours, CC_ChoixSemaine, CC_DomaineCours, CC_DomainePotentiel, CC_Place, CC_Duree,
  CC_LibelleCours, CC_Etat, CC_Periode, CC_RaisonEchec, CC_ModeRepartition, CC_ModeRepartitionReel, CC_Parente,
  CC_IdentifiantCours, CC_ModaliteDElection, CC_AvecInterClasse, CC_InfosCours, CC_DerniereModif,
  CC_Fractionnable, CC_Matiere, CC_Discipline, CC_Site, CC_Ponderation, CC_Alternance, CC_Modalite,
  CC_Calendrier, CC_CoursFilsVolatiles, CC_PresidentConseil, CC_StatusExportMorVane, CC_CoEnseignement,
  CC_PersonnaliseForce, CC_ImpressionMonoBloc, CC_TypeImpressionSeances
};
using TypeChampsCours = std::uint64_t;

// Where a course is on the grid (GetOccupation); zeros for a missing course.
struct TypeOccupationCours {
  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
  std::uint8_t Periode = 0;
  TypeDomaineHebdomadaire Domaine;
};

// What the alternations of a base give the course accessors: the alternation whose weeks
// are those given and whose relation with the calendar best fits the wanted kinds (bit K
// for kind K); 0 when none fits.
struct IAlternancesCours {
  virtual ~IAlternancesCours() = default;
  virtual std::uint32_t ChoisirAlternance(const TypeDomaineHebdomadaire& semaines, std::uint8_t genresVoulus,
                                          std::uint32_t calendrier) = 0;
};

// Static operations on the course table of a base. Every read keeps the table's position.
class TCours {
 public:
  static TNetGenre* Table(TNetBase* base);
  // A copy of the course's record; false when it does not exist.
  static bool Lire(TNetBase* base, std::uint32_t cours, TypeCours& article);
  static bool Existe(TNetBase* base, std::uint32_t cours);
  // Its ident (0 when missing); the number of the course of that ident (0 when none).
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t cours);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // The course's values (0 or empty when it is missing).
  static std::uint32_t GetPlace(TNetBase* base, std::uint32_t cours);
  static std::uint8_t GetStatut(TNetBase* base, std::uint32_t cours);
  static TypeDomaineHebdomadaire GetDomaine(TNetBase* base, std::uint32_t cours);
  static TypeDomaineHebdomadaire GetDomainePotentiel(TNetBase* base, std::uint32_t cours);
  static std::uint32_t GetDuree(TNetBase* base, std::uint32_t cours);
  static std::uint8_t GetParente(TNetBase* base, std::uint32_t cours);
  static std::uint32_t GetCalendrier(TNetBase* base, std::uint32_t cours);
  static std::uint32_t GetCoursPere(TNetBase* base, std::uint32_t cours);
  static bool EstFils(TNetBase* base, std::uint32_t cours);
  // The child course numbers of a father, in increasing order.
  static std::vector<std::uint32_t> GetCoursFils(TNetBase* base, std::uint32_t pere);
  static TypeOccupationCours GetOccupation(TNetBase* base, std::uint32_t cours);
  // The alternation that fits the record's weeks (its possible weeks when the set is
  // empty); the empty alternation when the weeks are not the whole year and the course is
  // not of every week, or when no alternation fits.
  static std::uint32_t CalculerAlternance(TNetBase* base, const TypeCours& article,
                                          const TypeDomaineHebdomadaire& semaines);
  // True when a reference of the record names nothing in the base: a non-zero label, site,
  // calendar, council president or father course that does not exist, or a subject,
  // discipline, weighting, alternation or modality that does not exist.
  static bool ReferenceInvalide(TNetBase* base, const TypeCours& article);
  // The set of the field numbers whose values differ.
  static TypeChampsCours ChampsModifies(const TypeCours& a, const TypeCours& b);
  // The next IdentifiantCours: one above the highest in the table.
  static std::uint32_t IdentifiantSuivant(TNetBase* base);
  // Deletes the course through the timetable access; true on success.
  static bool Supprimer(TNetBase* base, std::uint32_t cours);
  // Sets CoursPere of course N (its father through the course relations, else itself)
  // and writes it straight into the record table.
  static void RafraichirCoursPere(TNetBase* base, std::uint32_t cours);
  // The empty record a creation starts from: the empty subject, discipline and
  // alternation, the neutral weighting of the base's services.
  static TypeCours Vide(TNetBase* base);
  // The text dump of course N: bit K of champs selects item K (0 "N°%d;", 1 "Position =
  // %8X;", 2 "Ident = %d;", then the course's fields as numbered for the dump). Nested, each
  // selected reference's record follows on a line of its own, indented by two more.
  static std::string DecrireArticle(TNetBase* base, std::uint32_t cours, std::uint64_t champs,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0, bool parIdent = false,
                                    bool imbrique = false);
};

// The course services of a base, held in the base's context: the alternations (not owned;
// nil: none), the discipline and modality a new course takes.
struct TServicesCoursBase {
  IAlternancesCours* Alternances = nullptr;
  std::uint32_t DisciplineVide = 0;
  std::uint32_t ModaliteParDefaut = 0;
};
TServicesCoursBase& ServicesCours(TContexteApplication& contexte, std::int32_t numeroBase);

// During a merge: the new number of a course of the source base, from the merge's
// correspondences; false (the number unchanged) when that course was not copied.
bool TraduireCoursFusion(TNetParametresFusion* parametres, std::uint32_t& cours);

// Registers the kind (module start).
void InitialiserCours();

}  // namespace brevanor
