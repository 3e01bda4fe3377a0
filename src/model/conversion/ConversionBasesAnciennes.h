#pragma once
// The conversion of a base written by an older version of the program ("VazUroVo"), in three
// runs: during the load (ConvertirBaseAncienne), of the tables only older bases hold
// (ConvertirTablesAnciennes), and after the base was read (TraiterApresLectureBase). Each run
// is a table of rows: a condition on the base's version (older than, at most, exactly, a
// range, or later than, on one to four numbers; one condition, or two joined by "and" or
// "or") and the step it runs. Each run is one base transaction: a step that raises rolls the
// whole run back, the base is left as it was read and the failure goes up to the after-load
// hook, which reports it. On a base opened for consultation the run writes in memory (the
// load's pass of the read-only guard), without journal: nothing of it is saved.
//
// The steps this module builds run here, some over the base's TServicesConversion (grid
// settings, print layouts, extraction, course corrections); the steps owned by subsystems not
// built yet go through the base's IEtapesConversion, and the places of bases before 14 through
// its IConversionLieux. A step that nothing installed does leaves the base as it is and is
// named in the run's report (and, verbose, on the debugger output).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Version.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

enum class TEtapeConversion : std::uint8_t {
  // During the load.
  VerifierCoursConseil,
  PonderationNeutreRelations,
  CorrigerServicesPrevisionnels,
  VerifierActivationRelationsStructureMatiereMEF,
  VerifierRelationsStructureMatiereMEFStructuresPRV,
  CorrigerCoursPrevisionnels,
  VerifierCoherenceRelationsDisciplineStructuresPRV,
  AlternanceSansNomVide,
  RecreerRelationsAlternancesAnnuelles,
  CorrigerRelationsCours,
  CorrigerRelationsCoursSecondePasse,
  ConvertirCalendriersClasses,
  RecalculerPoidsMatieresClasses,
  CorrigerTextesCreneaux,
  ColonneCoursImpression,
  VerifierConseils,
  VerifierCoursNonPlace,
  SupprimerResponsablesGEP,
  CorrigerRencontres,
  DeplacerRencontresHorsSeance,
  ReinitialiserIdentifiantsCours,
  RecreerContraintesMatiereClasse,
  SupprimerDisponibilitesCoursFils,
  VerifierPrecisionsGroupeGEP,
  SupprimerResponsablesInutilises,
  VerifierContratsGroupes,
  GenreAHEDepuisGEP,
  NettoyerDivisionsGEP,
  NettoyerGroupesGEP,
  NettoyerMatieresGEP,
  VerifierParenteCours,
  IdentLettreType,
  VerifierIndisponibilitesConseils,
  ReporterPonderationsEtAlternances,
  VerifierSubstitutsSimples,
  DossierArchivage,
  CorrigerCodesAHE,
  CorrigerNiveauxGroupes,
  TracerSallesPreciseesPourGroupe,
  CoursFilsVolatiles,
  ReporterRessourcesSubstituees,
  RenumeroterIdentifiantsCoursFils,
  CorrigerSuperpositionsSubstituts,
  RenumeroterIdents,
  VerifierEtatCoursSubstitut,
  EffacerMarquesCours,
  CreerStructuresPRVManquantes,
  OptionGrillePays,
  // The tables of older bases.
  BaseConvertie,
  CorrigerSalles,
  SansMatierePreferee,
  RegimesParDefaut,
  SupprimerResponsablesMarques,
  CorrigerPartiesLiees,
  ConvertirLieuxEnVilles,
  RelierElevesAuxClassesDeConseil,
  // After the read.
  RafraichirApresConversion,
  ConvertirCoursPersonnalises,
  MettreAJourCaches,
  SemainesFeriees,
  ActualiserAnnulationsCours,
  ExtraireSallesSimples,
  DeplacerReglagesAffichage,
  RafraichirViolations,
  OptionAffichage,
  CorrigerPartitionsParNom,
  ConvertirPrecisions,
  ConvertirAbsences,
  PaysLettresParDefaut,
  CorrigerIdentifiantsCours,
  CorrigerOrdreColonnesImpression,
  CorrigerNomsGroupesPrecision,
  CorrigerOptionGrille,
  BasculerEffectifs,
  TraduireColonnes,
};
// The step's name ("NettoyerDivisionsGEP").
std::string_view NomEtapeConversion(TEtapeConversion etape);

// A condition on a version: the base's version compared with a bound over the first N numbers
// (major first; N from 1 to 4), "later" meaning not older; a range holds both bounds.
enum class TComparaisonVersion : std::uint8_t {
  Toujours,         // every base
  PlusAncienne,     // older than the bound
  AuPlus,           // older than or the same as the bound
  Exactement,       // the same as the bound
  Intervalle,       // from the bound to the upper bound, both included
  AuMoins,          // the same as the bound or later
  MineureNegative,  // the major is the bound's and the minor, read as signed, is negative
};
// Which header a condition reads: the one read from the file, or the base's current one.
enum class TEnteteConversion : std::uint8_t { Lue, Courante };
struct TConditionVersion {
  TComparaisonVersion Comparaison = TComparaisonVersion::Toujours;
  std::uint8_t Nombres = 4;
  std::array<std::uint32_t, 4> Borne{};
  std::array<std::uint32_t, 4> BorneHaute{};
  TEnteteConversion Entete = TEnteteConversion::Lue;
  bool Vraie(const TVersionLogiciel& lue, const TVersionLogiciel& courante) const;
};
enum class TLienConditions : std::uint8_t { Seule, Et, Ou };
// What a step is told: correct (or only report), be verbose, and the level of the check
// options (1, or 9 when verbose).
enum class TBavardageEtape : std::uint8_t { Jamais, SelonDrapeau };
struct TLigneConversion {
  TConditionVersion Condition;
  TLienConditions Lien = TLienConditions::Seule;
  TConditionVersion Seconde;
  TEtapeConversion Etape{};
  bool Corriger = true;
  TBavardageEtape Bavardage = TBavardageEtape::SelonDrapeau;
  // After the read: only for the main base; not with option bit 0 (a merge, no display); not
  // when the opening asked to keep the precisions.
  bool BasePrincipaleSeule = false;
  bool SaufSansAffichage = false;
  bool SaufSansPrecisions = false;
  bool Applicable(const TVersionLogiciel& lue, const TVersionLogiciel& courante) const;
};
std::span<const TLigneConversion> LignesConvertirBaseAncienne();
std::span<const TLigneConversion> LignesConvertirTablesAnciennes();
std::span<const TLigneConversion> LignesTraiterApresLectureBase();

struct TOptionsEtapeConversion {
  bool Corriger = true;
  bool Bavard = false;
  std::uint8_t NiveauControle = 1;
  // After the read: the option byte the run was given (OptionLectureSansAffichage).
  std::uint8_t OptionsLecture = 0;
};

// The steps of other subsystems, per base: each answers whether it changed something. A step
// that none installed does (none installed, or steps that do not do it) leaves the base as it
// is; the run notes it in its report and, when verbose, writes "Conversion : étape X non
// faite" to the debugger output.
struct IEtapesConversion {
  virtual ~IEtapesConversion() = default;
  // Whether these steps do that step.
  virtual bool Realise(TEtapeConversion /*etape*/) const { return true; }
  virtual bool Executer(TEtapeConversion etape, const TOptionsEtapeConversion& options) = 0;
  // A simple course whose converted precisions were just written is distributed with that
  // kind by the complex-course distributor, which makes its child courses.
  virtual void RepartirCoursComplexe(std::uint32_t /*cours*/, std::uint8_t /*genre*/) {}
  // The alternation that stands for a course's week choice (0: none known).
  virtual std::uint32_t AlternanceDuChoixSemaine(std::uint8_t /*choix*/) { return 0; }
};
void InstallerEtapesConversion(TContexteApplication& contexte, std::int32_t numeroBase, IEtapesConversion* etapes);
// The steps over the slot, letter, subject-weight and room services: true when it did the step, false
// (the base left as it is) for another step or when its service is missing.
bool ExecuterEtapeConversionB(TContexteApplication& contexte, std::int32_t numeroBase, TEtapeConversion etape,
                              const TOptionsEtapeConversion& options);
// The checks of the forecast structures' links, of the group precisions of single-teacher
// courses and of the groups' contracts, the forecast's own checks and the headcounts' switch;
// true when it did the step (false: the step is not one of these, or what it needs is not
// installed, and the run hands it on).
bool ExecuterEtapeConversionA(TContexteApplication& contexte, std::int32_t numeroBase, TEtapeConversion etape,
                              const TOptionsEtapeConversion& options);
IEtapesConversion* EtapesConversionInstallees(TContexteApplication& contexte, std::int32_t numeroBase);

// The places of bases before 14, per base (the table "LIEU"): with none installed the base's
// own places are converted.
struct IConversionLieux {
  virtual ~IConversionLieux() = default;
  // Every student born in a place gets the place's city as city of birth (a city of the
  // place's name, made when missing).
  virtual void ConvertirLieuxEnVilles() {}
};
void InstallerConversionLieux(TContexteApplication& contexte, std::int32_t numeroBase, IConversionLieux* lieux);

// The verbose flag of a base (cleared until set): the steps report what they changed.
void DefinirConversionBavarde(TContexteApplication& contexte, std::int32_t numeroBase, bool bavarde);
bool ConversionBavarde(TContexteApplication& contexte, std::int32_t numeroBase);
// Whether the base was told it was converted (a base before 14 read).
bool BaseConvertie(TContexteApplication& contexte, std::int32_t numeroBase);

// What an opening asks of the treatments after the read.
struct TOptionsOuvertureBase {
  // Keep the old precisions of a base before 14 as they are (not converted).
  bool SansConversionPrecisions = false;
};
inline constexpr std::uint8_t OptionLectureSansAffichage = 1;  // read for a merge or without display

// The steps a run ran, in order.
struct TBilanConversion {
  std::vector<TEtapeConversion> Etapes;
  // Those of them that nothing installed does: the base was left as it was for them.
  std::vector<TEtapeConversion> NonFaites;
};

// The runs. The first two raise what a step raised, after the whole run was rolled back.
void ConvertirBaseAncienne(TContexteApplication& contexte, std::int32_t numeroBase, TBilanConversion* bilan = nullptr);
void ConvertirTablesAnciennes(TContexteApplication& contexte, std::int32_t numeroBase,
                              TBilanConversion* bilan = nullptr);
// With the header as read and the option byte; 0 when the base was unmodified before and is
// modified now (with the debug option, "Session modifiée sur traitement faire après lecture
// base" is shown), else 1. A step that raises rolls the run back and the exception goes up.
std::int32_t TraiterApresLectureBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                     const TVersionLogiciel& entete, std::uint8_t options,
                                     const TOptionsOuvertureBase& ouverture = {}, bool optionDebogage = false,
                                     TBilanConversion* bilan = nullptr);

// The conversion's own steps, also run alone.
// GEP clean-ups: the number of records deleted.
std::uint32_t NettoyerDivisionsGEP(TContexteApplication& contexte, std::int32_t numeroBase);
std::uint32_t NettoyerGroupesGEP(TContexteApplication& contexte, std::int32_t numeroBase);
std::uint32_t NettoyerMatieresGEP(TContexteApplication& contexte, std::int32_t numeroBase);
// The AHE kinds of old codes take their new code and labels, or give their teachers' hours to
// the kind of the new code that exists; the number of kinds treated.
std::uint32_t CorrigerCodesAHE(TContexteApplication& contexte, std::int32_t numeroBase);

// The old precisions of a base before 14. The distribution kind a course of that mode and that
// number of teachers takes: mode 0 gives 1 (-1 with a single teacher: the course is left),
// 1 gives 1, 2 and 7 give 3, 3 and 6 give 2, 4 gives 4, any other mode 0.
std::int32_t GenreRepartitionPrecisionsConverties(std::uint8_t mode, std::int32_t professeurs);
// A simple course with old precision records or a distribution mode: its precisions built from
// its default groups and its old records, written to its relations, and the course handed to
// the distributor; true when they were written. A precision the builder refuses leaves the
// course unchanged.
bool ConvertirPrecisionsDuCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours);
// Every course in course index 0 order: its relations that name the course's own subject get
// the empty subject, then its precisions are converted.
void ConvertirPrecisions(TContexteApplication& contexte, std::int32_t numeroBase);

// Steps of the load's run, also run alone; each answers how many records it changed.
// Every course-resource relation of the neutral weighting gets weighting 0 (written directly).
std::uint32_t PonderationNeutreRelations(TContexteApplication& contexte, std::int32_t numeroBase);
// Every availability of a child course is deleted.
std::uint32_t SupprimerDisponibilitesCoursFils(TContexteApplication& contexte, std::int32_t numeroBase);
// Every group of the first level is re-levelled: one made by a distribution takes the level all
// its components share (a class's, a part's class's), one without component the level of its
// name; only to a level that is not the empty one.
std::uint32_t CorrigerNiveauxGroupes(TContexteApplication& contexte, std::int32_t numeroBase);
// Each link between two different parts of one class, with its reverse: parts that may share
// students (nothing sets them against each other) in different partitions have every link
// between them marked as made by hand; parts that may not have both links so marked.
std::uint32_t CorrigerPartiesLiees(TContexteApplication& contexte, std::int32_t numeroBase);
// For every father whose children (or those of the fathers of its identifier) do not have
// distinct identifiers: its children take new ones, and the children of the fathers sharing
// its identifier take the same, child by child in number order (written directly).
std::uint32_t RenumeroterIdentifiantsCoursFils(TContexteApplication& contexte, std::int32_t numeroBase);
// For every normal child course, each of its relations on all weeks: a weighting kept on the
// relation goes to the course when the course has its father's, and the relation's is
// cleared; an alternation kept on the relation goes to the course when the course has its
// father's alternation or another week choice than its father's, else the course takes the
// alternation of its week choice; the relation gets the empty alternation (written directly).
std::uint32_t ReporterPonderationsEtAlternances(TContexteApplication& contexte, std::int32_t numeroBase);

// The courses (by ident) of each IdentifiantCours other than 0, as the base holds them.
using TMembresIdentifiantsCours = std::map<std::uint32_t, std::set<std::uint32_t>>;
TMembresIdentifiantsCours MembresIdentifiantsCours(TNetBase* base);
// The identifiers of courses, against the members each identifier had when the run began
// (`lus`). Without calendars every course with an identifier gets 0. With calendars only the
// groups whose members changed are treated: a course that joined its identifier's group since
// (a copy made by the run) gets 0, the members the group had keep it. Written directly; the
// number of courses changed.
std::uint32_t ReinitialiserIdentifiantsCours(TContexteApplication& contexte, std::int32_t numeroBase,
                                             const TMembresIdentifiantsCours& lus);

}  // namespace brevanor
