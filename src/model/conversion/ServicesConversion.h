#pragma once
// What the conversion of older bases needs of subsystems not built here, per base: the grid
// settings, the course-column print layouts, the extraction of courses in the lists, the
// course corrections of the course records, the forecast's checks and the headcount option.
// Each member is not owned; with one missing, the steps that need it leave the base as it is
// and the run names them (see IEtapesConversion).
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace brevanor {

class TContexteApplication;
struct IConseilsConversion;
struct IArchivageConversion;
struct IAbsencesConversion;
struct IRessourcesSubstitueesConversion;
struct ISubstitutsConversion;
struct IClassesLieesConversion;
struct IMoteurConversion;
struct IRafraichissementsConversion;

// The grid settings of the base (the school settings).
struct IParametresGrilleConversion {
  virtual ~IParametresGrilleConversion() = default;
  // The edition locks the grid's display option.
  virtual bool OptionGrilleVerrouillee() = 0;
  virtual std::uint8_t OptionAffichageGrille() = 0;
  // Resets the two grid settings of the display option.
  virtual void ReinitialiserOptionsGrille() = 0;
};

// A column of a course-column print layout.
struct TColonneImpressionCours {
  std::uint32_t Numero = 0;  // the column's number in the catalogue
  std::string Nom;           // its caption key ("ColCoursImpressionMonoBloc")
  bool Affichee = false;     // the print shows it (read only: the flags are what is written)
  std::uint32_t Drapeaux = 0;
  bool operator==(const TColonneImpressionCours&) const = default;
};
struct IMisesEnPageCoursConversion {
  virtual ~IMisesEnPageCoursConversion() = default;
  // The columns of the layout of that print kind, in their order; false when there is none.
  virtual bool Colonnes(std::uint8_t genreImpression, std::vector<TColonneImpressionCours>& colonnes) = 0;
  // The layout's columns in the order given, with the flags given; the same columns as
  // Colonnes answers, else the layout is left as it is.
  virtual void ModifierColonnes(std::uint8_t genreImpression, const std::vector<TColonneImpressionCours>& colonnes) = 0;
  // How many columns of that layout the order correction checks, from its first one.
  virtual std::uint32_t NombreColonnesVerifiees(std::uint8_t genreImpression) = 0;
  // For each print kind, the flags of column 0 of the layout from their settings.
  virtual void RecalculerDrapeauxColonnes() = 0;
};

// The extraction of the course lists.
struct IExtractionCoursConversion {
  virtual ~IExtractionCoursConversion() = default;
  // The courses given become the extraction.
  virtual void ExtraireCours(const std::set<std::uint32_t>& cours) = 0;
  // Every course is extracted.
  virtual void ExtraireTousLesCours() {}
  // The courses given leave the extraction.
  virtual void RetirerExtraction(const std::set<std::uint32_t>& /*cours*/) {}
};

// The course corrections of the course records.
struct ICorrectionsCoursConversion {
  virtual ~ICorrectionsCoursConversion() = default;
  // The courses whose group precisions carry a group name that no longer fits, gathered and
  // corrected.
  virtual std::set<std::uint32_t> CorrigerNomsGroupesPrecision() = 0;
};

// The letter-template settings of the base.
struct ILettresTypesConversion {
  virtual ~ILettresTypesConversion() = default;
  // The default country of the letters, left off their labels.
  virtual std::string PaysParDefaut() = 0;
  virtual void ModifierPaysParDefaut(const std::string& pays) = 0;
};

// The country-dependent option of the grid.
struct IGrilleCreneauxConversion {
  virtual ~IGrilleCreneauxConversion() = default;
  virtual std::uint8_t OptionGrillePays() = 0;
  // The value the country of the program gives that option.
  virtual std::uint8_t OptionGrillePaysParDefaut() = 0;
  virtual void ModifierOptionGrillePays(std::uint8_t option) = 0;
};

// The subject weights of the classes, kept per course.
struct IPoidsMatieresConversion {
  virtual ~IPoidsMatieresConversion() = default;
  // The subject weights of each class of the course rebuilt.
  virtual void RecalculerPoidsMatieresClasses(std::uint32_t cours) = 0;
};

// The room records: their extraction and their corrections.
struct ISallesConversion {
  virtual ~ISallesConversion() = default;
  // When some rooms must be shown in the simple room display: tells the user so when asked
  // ("WinExtraCertainesSallesSimple"), leaves only those rooms extracted and answers true.
  virtual bool ExtraireSallesSimples(bool signaler) = 0;
  // A room of an older base corrected.
  virtual void CorrigerSalle(std::uint32_t salle) = 0;
};

// The displays of the work session: their settings and the column captions of the lists.
struct IAffichagesConversion {
  virtual ~IAffichagesConversion() = default;
  // The display of that module's work group, tab and display becomes the current one.
  virtual void ChoisirAffichageCourant(const std::string& module, const std::string& onglet,
                                       const std::string& affichage) = 0;
  // The three display settings of an older base moved to their new place, the old ones cleared.
  virtual void DeplacerReglagesAffichage() = 0;
  // The display option the user may have set; turned on.
  virtual bool OptionAffichageFixeeParUtilisateur() = 0;
  virtual void ActiverOptionAffichage() = 0;
  // A merge is under way.
  virtual bool FusionEnCours() = 0;
  // The column captions translated again, the lists' captions refreshed, the displays refreshed.
  virtual void TraduireColonnes() = 0;
  virtual void RafraichirLibellesColonnes() = 0;
  virtual void ActualiserAffichages() = 0;
};

// The forecast's own checks and corrections over its services, courses and structures.
struct IPrevisionConversion {
  virtual ~IPrevisionConversion() = default;
  // Every forecast service checked, corrected when asked, its messages shown when verbose.
  virtual void CorrigerServicesPrevisionnels(bool corriger, bool bavard) = 0;
  // Every forecast course checked with the check options (a set of TypeOptionVerification).
  virtual void CorrigerCoursPrevisionnels(std::uint8_t options) = 0;
  // The activation check of the subject-MEF links of the forecast structures, with the options.
  virtual void VerifierActivationRelationsStructureMatiereMEF(std::uint8_t options) = 0;
  // The forecast structures missing for the subject-MEF links created.
  virtual void CreerStructuresPRVManquantes() = 0;
};

// The students' headcount option of the base and of the program, and its two switches.
struct IEffectifsConversion {
  virtual ~IEffectifsConversion() = default;
  // True when the headcounts are the counted students, false when they are entered numbers.
  virtual bool EffectifsElevesBase() = 0;
  virtual bool EffectifsElevesProgramme() = 0;
  virtual void BasculerEffectifsEleves() = 0;
  virtual void BasculerEffectifsSaisis() = 0;
};

struct TServicesConversion {
  IParametresGrilleConversion* Grille = nullptr;
  IMisesEnPageCoursConversion* MisesEnPage = nullptr;
  IExtractionCoursConversion* Extraction = nullptr;
  ICorrectionsCoursConversion* Corrections = nullptr;
  ILettresTypesConversion* Lettres = nullptr;
  IGrilleCreneauxConversion* Creneaux = nullptr;
  IPoidsMatieresConversion* PoidsMatieres = nullptr;
  ISallesConversion* Salles = nullptr;
  IPrevisionConversion* Prevision = nullptr;
  IEffectifsConversion* Effectifs = nullptr;
  // The councils and meetings, the archive folder, the absences, the displays
  // (ConversionEtapesC.h).
  IConseilsConversion* Conseils = nullptr;
  IArchivageConversion* Archivage = nullptr;
  IAbsencesConversion* Absences = nullptr;
  IAffichagesConversion* Affichages = nullptr;
  IRessourcesSubstitueesConversion* RessourcesSubstituees = nullptr;
  // The replacement courses' compositions, the linked classes (ConversionEtapesD.h).
  ISubstitutsConversion* Substituts = nullptr;
  IClassesLieesConversion* ClassesLiees = nullptr;
  // The refreshes after the read: the engine's (installed by it over a real base), and those of
  // the session, the resource lists and the school parameters (ConversionEtapesE.h).
  IMoteurConversion* Moteur = nullptr;
  IRafraichissementsConversion* Rafraichissements = nullptr;
};
TServicesConversion& ServicesConversion(TContexteApplication& contexte, std::int32_t numeroBase);

// The print kinds whose course-column layouts the conversion corrects.
inline constexpr std::uint8_t GenresImpressionColonnesCours[] = {4, 5};

// The steps over these services; each answers false, leaving the base as it is, when the
// service it needs is missing.
// Unless the edition locks it, a grid display option of 3 is reset.
bool CorrigerOptionGrille(TContexteApplication& contexte, std::int32_t numeroBase);
// In both layouts, column 10 gets its flag value 2.
bool MarquerColonneCoursImpression(TContexteApplication& contexte, std::int32_t numeroBase);
// In both layouts, the columns "ColCoursImpressionMonoBloc" and "ColCoursImpressionSeancesprofs"
// go right after the last shown column among those checked; the columns after it move by two.
bool CorrigerOrdreColonnesImpression(TContexteApplication& contexte, std::int32_t numeroBase);
// The courses whose group names no longer fit are corrected; when any, the question
// "VazUroVoCorrectionPreciNomDeGroupe" offers to extract them (Yes extracts them).
bool CorrigerNomsGroupesPrecision(TContexteApplication& contexte, std::int32_t numeroBase);

// The personalised courses of an older base: a normal child course marks its father when it has
// no place, or when it is placed and its father is not, or it starts after its father's last
// step, or it ends beyond the week's last place. Each father marked has the place of its
// children set to 0 (written directly), is un-placed on weeks 1 to 52 and goes, with the
// others, through Depersonnaliser without display. Then every course loses its extraction
// mark; with an extraction service, the question "VazUroVoCertainsCoursPersonnalises" (three
// texts) either extracts every course (Yes) or takes the courses to refresh out of the
// extraction (No); the treated courses get the mark and the work session is told. The
// fathers treated.
std::set<std::uint32_t> ConvertirCoursPersonnalises(TContexteApplication& contexte, std::int32_t numeroBase);

// In both tables of hour captions of the base's settings (one per step of the day, plus one),
// a caption whose first character is a blank becomes empty; written straight into the record,
// as the read left it. False without a product base.
bool CorrigerTextesCreneaux(TContexteApplication& contexte, std::int32_t numeroBase);

// For a program of country code 2 or 3, a default country of letters "FRANCE" becomes the
// translation of "FrameParametrageLettreTypePaysParDefaut" (at most 30 characters).
bool CorrigerPaysLettresParDefaut(TContexteApplication& contexte, std::int32_t numeroBase, std::uint8_t codePays);
// For a program of country code 1, the country-dependent grid option takes the country's
// default when it differs.
bool CorrigerOptionGrillePays(TContexteApplication& contexte, std::int32_t numeroBase, std::uint8_t codePays);

}  // namespace brevanor
