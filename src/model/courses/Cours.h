#pragma once
// The courses: one record per course of an open base in the table "COURS" (table class
// "TNetCours", module 21), a kind declared on the generic pattern: 104-byte wire records
// whose references travel as idents, working fields held in memory only, eleven indexes.
// TCours gathers the static operations on the course table of a base.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Duree.h"
#include "model/orders/Genres.h"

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
  // The course table's index by IdentifiantCours: the courses of one identifier stand together
  // there, ties in number order.
  static constexpr std::int32_t IndexIdentifiant = 10;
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

  // ---- Accessors (CoursAccesseurs.cpp). A course number reads with the table's position
  // kept; a missing course reads as a zeroed record. "Current" forms work on the course
  // table's current record.
  // The number of the current course (0 when none); there is no empty course article.
  static std::uint32_t Courant(TNetBase* base);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  // Reads course N, then its CoursPere's record into the buffer; false when either is missing.
  static bool LirePere(TNetBase* base, std::uint32_t cours, TypeCours& article);
  // The course of that ident becomes current; the second form keeps the position.
  static bool ChercherIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherIdentSansDeplacer(TNetBase* base, std::uint32_t ident);
  // CoursPere of a child, else the course itself (0 for 0).
  static std::uint32_t NumeroPere(TNetBase* base, std::uint32_t cours);
  static std::uint32_t GetMatiere(TNetBase* base, std::uint32_t cours);
  static std::uint32_t GetAlternance(TNetBase* base, std::uint32_t cours);
  static std::uint32_t GetPonderation(TNetBase* base, std::uint32_t cours);
  static std::uint8_t GetModeRepartition(TNetBase* base, std::uint32_t cours);
  static std::uint8_t GetModeRepartitionReel(TNetBase* base, std::uint32_t cours);
  static std::uint8_t GetCoursFilsVolatiles(TNetBase* base, std::uint32_t cours);
  static std::uint8_t GetEstExtrait(TNetBase* base, std::uint32_t cours);
  // The week kind; AB when the course is missing.
  static std::uint8_t GetPeriode(TNetBase* base, std::uint32_t cours);
  // Etat; a child's is its father's (one father only: a cycle of fathers in a corrupt base
  // never recurses).
  static std::uint8_t GetEtat(TNetBase* base, std::uint32_t cours);
  // A failed or not placed child whose week kind and father's are not AB counts as Q; any
  // other course its Periode.
  static std::uint8_t PeriodeEffective(TNetBase* base, const TypeCours& article);
  // The course's value or, for a child, its father's.
  static std::uint8_t GetImpressionMonoBlocDe(TNetBase* base, const TypeCours& article);
  static std::uint8_t GetTypeImpressionSeancesDe(TNetBase* base, const TypeCours& article);
  static std::uint8_t GetImpressionMonoBloc(TNetBase* base, std::uint32_t cours);
  static std::uint8_t GetTypeImpressionSeances(TNetBase* base, std::uint32_t cours);
  // 2 always placed, 1 imposed, else 0.
  static std::uint8_t NatureVerrou(const TypeCours& article);

  // Place and time. NONPLACE is the base's number of places in a week.
  static std::uint32_t NonPlace(TNetBase* base);
  // The record's Place, plus its father's for a child; a normal course never reports more
  // than NONPLACE, other statuses the raw sum.
  static std::uint32_t GetPlaceDe(TNetBase* base, const TypeCours& article);
  // The same rule from the father already read (nullptr: not a child, or no father) and the
  // grid's NONPLACE.
  static std::uint32_t PlaceAvecPere(const TypeCours& article, const TypeCours* pere, std::uint32_t nonPlace);
  static std::uint32_t GetPlaceCourante(TNetBase* base);
  // Place + Duree - 1 (relative to the father for a child); GetPlaceDe + Duree - 1.
  static std::uint32_t FinRelative(const TypeCours& article);
  static std::uint32_t FinAbsolue(TNetBase* base, const TypeCours& article);
  // The largest Place + Duree over the children of father N, at least 1.
  static std::uint32_t EtendueDesFils(TNetBase* base, std::uint32_t pere);
  // Some child of father N leaves [0, limite] once the father moves by the shift.
  static bool FilsDepassent(TNetBase* base, std::uint32_t pere, std::int32_t decalage, std::uint32_t limite);
  // The rank of the course's calendar when it is 0, 1 or 2, else 0.
  static std::int32_t RangCalendrier(TNetBase* base, std::uint32_t cours);

  // Weeks. The year's weeks are weeks 1 to 52.
  // The weeks of the record within W: a substitution course W x DomaineCours; else W x
  // DomainePotentiel (the whole DomainePotentiel with entier for a course that cannot be
  // split), without its calendar's closed weeks with sansClotures, within its calendar's
  // periods.
  static TypeDomaineHebdomadaire SemainesDansDomaineDe(TNetBase* base, const TypeCours& article,
                                                       const TypeDomaineHebdomadaire& semaines, bool entier,
                                                       bool sansClotures);
  static TypeDomaineHebdomadaire GetSemainesDansDomaine(TNetBase* base, std::uint32_t cours,
                                                        const TypeDomaineHebdomadaire& semaines, bool entier,
                                                        bool sansClotures);
  static TypeDomaineHebdomadaire GetSemainesDeLAnnee(TNetBase* base, std::uint32_t cours);
  // True when course N has no week within W (true when it is missing).
  static bool SansSemaineDans(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  // The closed weeks of the calendar of the record (by its rank).
  static TypeDomaineHebdomadaire SemainesCloturees(TNetBase* base, const TypeCours& article);
  // Weeks of DomainePotentiel x W, halved rounding up unless the course is of every week;
  // for a placed course (second form) the weeks of DomaineCours x W.
  static std::uint32_t NombreSemaines(const TypeCours& article, const TypeDomaineHebdomadaire& semaines);
  static std::uint32_t NombreSemainesPlacees(const TypeCours& article, const TypeDomaineHebdomadaire& semaines);
  // A normal teaching course whose calendar has closed weeks; every week of DomainePotentiel
  // x W is closed; DomainePotentiel x W is empty.
  static bool AvecSemainesCloturees(TNetBase* base, const TypeCours& article);
  static bool SemainesToutesCloturees(TNetBase* base, const TypeCours& article, const TypeDomaineHebdomadaire& semaines);
  static bool SansSemainePotentielleDans(const TypeCours& article, const TypeDomaineHebdomadaire& semaines);
  // A normal course (a child judged with its father, a father with each child) whose
  // DomainePotentiel or a relation's weeks does not cover the weeks of its calendar's periods
  // (all 52 weeks with no calendar, or avecCalendrier off).
  static bool SemainesPartielles(TNetBase* base, std::uint32_t cours, bool avecCalendrier = true);
  // Placed normal course, not a father, whose DomaineCours contains W.
  static bool PlaceSurDomaineDe(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);

  // Parentage.
  static std::uint32_t NombreFils(TNetBase* base, std::uint32_t pere);
  // For a father placed every week (Periode 2): the weeks within W of its fortnight children
  // (Periode 0 or 1) that have none of their own fortnight's weeks left in W; empty when every
  // such child fits, for any other course, and on a grid without fortnights.
  static TypeDomaineHebdomadaire SemainesFilsQuinzaineIncompatibles(TNetBase* base, std::uint32_t cours,
                                                                    const TypeDomaineHebdomadaire& semaines);
  // Every child has the father's Duree and an effective week kind equal to its Periode.
  static bool FilsIdentiques(TNetBase* base, std::uint32_t pere);

  // Co-teaching.
  static bool EstCoEnseignementDe(const TypeCours& article);
  static bool EstCoEnseignement(TNetBase* base, std::uint32_t cours);

  // Indicators: the 16-bit set of the course lists (bit 0 two teachers or more in every
  // period, 1 in some period only, 2 a resource of a father in none of its children, 4/5 a
  // failed or not placed course (exported or not), 6/7 no class in any/some period, 8/9 no
  // teacher in any/some period, 10 partial weeks, 12 father, 13 co-teaching, 14 none of 0-9).
  static std::uint16_t Indicateurs(TNetBase* base, std::uint32_t cours);
  static bool Anomalie(TNetBase* base, std::uint32_t cours);

  // Counts.
  // Normal simple and father courses: the position in index 7 of the first normal child,
  // minus 1; the number of records when there is none.
  static std::uint32_t NombreCoursHorsFils(TNetBase* base);

  // Visits: each visited course is current during the call; a true answer stops the walk;
  // the table's position comes back after it. The courses are collected first, so that a
  // visitor may change them.
  using TVisiteCoursTable = std::function<bool(std::uint32_t cours)>;
  // Every course in the order of index I (1 ident, 2 position...).
  static bool PourChaque(TNetBase* base, std::int32_t index, const TVisiteCoursTable& visite);
  // The courses whose record passes the filter, in number order.
  static bool PourChaqueSelon(TNetBase* base, const std::function<bool(const TypeCours&)>& filtre,
                              const TVisiteCoursTable& visite);
  static bool PourChaqueDuLibelle(TNetBase* base, std::uint32_t libelle, const TVisiteCoursTable& visite);
  // Normal courses of the record given.
  static bool PourChaqueDeLaMatiere(TNetBase* base, std::uint32_t matiere, const TVisiteCoursTable& visite);
  static bool PourChaqueDeLaDiscipline(TNetBase* base, std::uint32_t discipline, const TVisiteCoursTable& visite);
  static bool PourChaqueDuSite(TNetBase* base, std::uint32_t site, const TVisiteCoursTable& visite);
  static bool PourChaqueDeLAlternance(TNetBase* base, std::uint32_t alternance, const TVisiteCoursTable& visite);
  static bool PourChaqueDeLaModalite(TNetBase* base, std::uint32_t modalite, const TVisiteCoursTable& visite);
  // Normal and substitution courses of the weighting.
  static bool PourChaqueDeLaPonderation(TNetBase* base, std::uint32_t ponderation, const TVisiteCoursTable& visite);
  // Normal courses of the calendar that are not children.
  static bool PourChaqueDuCalendrier(TNetBase* base, std::uint32_t calendrier, const TVisiteCoursTable& visite);
  // Class council courses of the president.
  static bool PourChaqueDuPresident(TNetBase* base, std::uint32_t president, const TVisiteCoursTable& visite);
  // The courses of an IdentifiantCours, in number order.
  static std::vector<std::uint32_t> CoursDeMemeIdentifiant(TNetBase* base, std::uint32_t identifiant);
  // Course N shares its IdentifiantCours with another course.
  static bool PartageIdentifiant(TNetBase* base, std::uint32_t cours);
  // Some course of base B has the IdentifiantCours of course N of base A.
  static bool IdentifiantExisteDansBase(TNetBase* base, std::uint32_t cours, TNetBase* autre);
  // Removes from the list, from its end, the courses for which the test holds; true when
  // one was removed.
  static bool FiltrerListe(std::vector<std::uint32_t>& cours, const std::function<bool(std::uint32_t)>& test);
  // The other courses sharing course N's IdentifiantCours, each current in turn; the
  // position comes back unless garder asks to keep the course that stopped the visit.
  static bool PourChaqueCoursDeMemeIdentifiant(TNetBase* base, std::uint32_t cours, const TVisiteCoursTable& visite,
                                               bool garder = false);
  // For each status of the set (bit K for status K, increasing), the courses of that status
  // whose DomaineCours meets W.
  static bool PourChaqueParStatuts(TNetBase* base, std::uint8_t statuts, const TypeDomaineHebdomadaire& semaines,
                                   const TVisiteCoursTable& visite);

  // Unused resources and co-teaching.
  // Some teacher, class or class part of father N (and room, with avecSalles) takes part in
  // none of its children (groups are not looked at).
  static bool RessourceInutiliseePere(TNetBase* base, std::uint32_t pere, bool avecSalles);
  // Course N is a father and the test above holds with rooms when a or b is set; when it
  // does not and a is set, whether its possible weeks all lie in its calendar's closed weeks.
  static bool RessourceInutilisee(TNetBase* base, std::uint32_t cours, bool a, bool b);
  // A normal course (a child judged with its father, a father with each child): W meets
  // DomainePotentiel without lying within it, or meets it and a relation (rooms skipped
  // with sansSalles) meets W without covering it.
  static bool SemainesMeleesAvec(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                 bool sansSalles);
  // The reasons course N cannot be co-teaching on W: bit 0 fewer than 2 or more than 25
  // teachers, 1 father, 2 child, 3 a distribution mode, 4 weeks mixed with W, 5 a relation
  // that is not plain (an alternation, a subject other than the empty ones, or a
  // precision), 6 not a normal course.
  static std::uint8_t MotifsRefusCoEnseignement(TNetBase* base, std::uint32_t cours,
                                                const TypeDomaineHebdomadaire& semaines);
  static bool PeutEtreCoEnseignement(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  static bool SansMotifCoEnseignement(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  // How many of the courses exist and may be co-teaching on their weeks of the year.
  static std::uint32_t NombreCoEnseignables(TNetBase* base, const std::vector<std::uint32_t>& cours);
  // A replacement course with more than one teacher in some period of its calendar.
  static bool RemplacementMultiProfesseurs(TNetBase* base, std::uint32_t cours);

  // Occupation at a place: for the resource and each resource sharing its timetable (the
  // relatives the options ask for, through the relations' resource services), the courses
  // of the statuses (bit K for status K) meeting W that are not fathers, whose absolute
  // place range holds the place and whose week kind is AB or the one asked; each course once,
  // in the order found.
  static std::vector<std::uint32_t> CoursDeRessourceALaPlace(TNetBase* base, std::uint8_t genre,
                                                             std::uint32_t ressource, std::uint32_t place,
                                                             std::uint8_t statuts,
                                                             const TypeDomaineHebdomadaire& semaines,
                                                             std::uint8_t periode, bool groupes, bool classe,
                                                             bool parties);
  // Makes the first of them current; false when none.
  static bool AllerACoursDeRessourceALaPlace(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                             std::uint32_t place, std::uint8_t statuts,
                                             const TypeDomaineHebdomadaire& semaines, std::uint8_t periode,
                                             bool groupes, bool classe, bool parties);
  // With extraits: the normal courses in the domain that are extracted; without: the normal
  // simple courses in the domain.
  static std::uint32_t NombreExtraits(TNetBase* base, bool extraits);
  static bool TousExtraits(TNetBase* base);

  // ---- Durations, periods, counts and visit callbacks (CoursAccesseurs.cpp).
  // The Duree of the course (of the current course) as a stored duration: its steps times the
  // base's step length; zero when missing.
  static TDuree GetDureeStockee(TNetBase* base, std::uint32_t cours);
  static TDuree GetDureeStockeeCourante(TNetBase* base);
  // The weekly equivalent of the course's stored duration with its own alternation over
  // weeks 1 to 52 (the alternations' DureeHebdomadaireCours); zero when missing.
  static TDuree DureeHebdomadaire(TNetBase* base, std::uint32_t cours);
  static TDuree DureeHebdomadaireCourante(TNetBase* base);
  // The same summed over the children of a father, the course's own otherwise.
  static TDuree DureeHebdomadaireTotale(TNetBase* base, std::uint32_t cours);
  static TDuree DureeHebdomadaireTotaleCourante(TNetBase* base);
  // An alternation-period-calendar relation links the alternation to the course's calendar.
  static bool ExisteRelationPeriodeDe(TNetBase* base, std::uint32_t cours, std::uint32_t alternance);
  static bool ExisteRelationPeriode(TNetBase* base, std::uint32_t alternance);
  // The course is outside period P: no relation links P to its calendar, it has no week in P
  // (closed weeks removed), P is closed, those weeks are all holiday weeks, or it is placed
  // on none of its working weeks there. A child is judged with its father; a father is
  // outside when it or one of its children is. True for a missing course or period.
  static bool HorsPeriode(TNetBase* base, std::uint32_t cours, std::uint32_t periode);
  static bool HorsPeriodeCourante(TNetBase* base, std::uint32_t periode);
  // The DomainePotentiel of the current course within the week set the base keeps for its
  // calendar's rank; empty above rank 2 or without a current course.
  static TypeDomaineHebdomadaire SemainesDansDomaineAffiche(TNetBase* base);
  // The current child course: visits the other children of its father (number order) whose
  // relative steps overlap its own and whose week kind is compatible (one of them AB, or
  // both equal), each current in turn, until the visitor answers true; the current course
  // comes back after.
  static bool ParcourirChevauchantsDuFils(TNetBase* base, const TVisiteCoursTable& visite);

  // Counts. Courses of the status, simple or fathers, of the DansDomaine and EstExtrait
  // values, whose Etat lies in [etatMin, etatMax].
  static std::uint32_t NombreParStatut(TNetBase* base, std::uint8_t statut, std::uint8_t dansDomaine,
                                       std::uint8_t estExtrait, std::uint8_t etatMin, std::uint8_t etatMax);
  // Normal simple or father courses of the DansDomaine and EstExtrait values: imposed ones
  // (Etat 1) and failed ones (Etat 0) of the first failure reason (RaisonEchec 0).
  struct TypePlacesEtEchecs {
    std::uint32_t Places = 0;
    std::uint32_t Echecs = 0;
  };
  static TypePlacesEtEchecs NombrePlacesEtEchecs(TNetBase* base, std::uint8_t dansDomaine, std::uint8_t estExtrait);
  // The normal courses of the label that are not children and pass the filter (none: all),
  // counted in all and by StatusExportMorVane 0, 1 and 2.
  struct TypeComptesExport {
    std::uint32_t Total = 0;
    std::array<std::uint32_t, 3> ParStatus{};
  };
  static TypeComptesExport CompterParExport(TNetBase* base, std::uint32_t libelle,
                                            const std::function<bool(std::uint32_t)>& filtre = {});
  // Some normal extracted course has an unused resource (RessourceInutilisee with a, a).
  static bool ExisteExtraitAvecRessourceInutilisee(TNetBase* base, bool a);

  // Visit callbacks that add the current course's number to the list: a placed normal
  // course, not a child, whose DomaineCours meets W and whose absolute steps meet
  // [debut, fin]; a course of the alternation. They never stop the walk.
  static TVisiteCoursTable CoursPlacesSurPlage(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                               std::uint32_t debut, std::uint32_t fin,
                                               std::vector<std::uint32_t>& liste);
  static TVisiteCoursTable CoursDeLAlternance(TNetBase* base, std::uint32_t alternance,
                                              std::vector<std::uint32_t>& liste);
};

// The course services of a base, held in the base's context: the alternations (not owned;
// nil: none), the discipline and modality a new course takes.
struct TServicesCoursBase {
  IAlternancesCours* Alternances = nullptr;
  std::uint32_t DisciplineVide = 0;
  std::uint32_t ModaliteParDefaut = 0;
};
TServicesCoursBase& ServicesCours(TContexteApplication& contexte, std::int32_t numeroBase);

// The course may be transformed (distributed into courses of other durations and rhythms): a
// normal teaching course, simple, and not placed (failed or not placed).
bool CoursTransformable(TNetBase* base, std::uint32_t cours);

// During a merge: the new number of a course of the source base, from the merge's
// correspondences; false (the number unchanged) when that course was not copied.
bool TraduireCoursFusion(TNetParametresFusion* parametres, std::uint32_t& cours);

// Registers the kind (module start).
void InitialiserCours();

}  // namespace brevanor
