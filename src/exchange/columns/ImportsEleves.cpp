/*
 * Declares the columns of a student import in one constant table, then turns each line into a
 * student record with up to two guardians. Debut prepares the run and TraiterLigne handles a line:
 * it finds or creates the student, then the guardians, then the link between them, each step using
 * the numbers returned by the one before. Columns are read by name, so the names in the table and
 * those in the methods must stay the same. The methods share candidatsOrphelins_, emptied by
 * Debut, filled while guardians are created or replaced, and consumed by Fin, which deletes those
 * without a student.
 */
#include "exchange/columns/ImportsEleves.h"

#include <cstring>
#include <vector>

#include "core/objects/Traduction.h"
#include "exchange/columns/ReglagesRegionaux.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/orders/Genres.h"
#include "model/people/Responsables.h"

namespace brevanor {

namespace {

using F = TFormeChampImport;
using G = TGenreCibleImport;

// The ie constants are keys used by the table: this one and the next two group columns through
// Infos, ieOption through SousInfos, and those from ieSorties to iePrec name the Fonctionnalite a
// column depends on.
constexpr const char* ieAdresse = "WinImportExportAdresse";
constexpr const char* ieAnnee = "WinImportExportAnneeEnCours";
constexpr const char* iePrecedente = "WinImportExportAnneePrecedente";
constexpr const char* ieOption = "FicExporOption";
constexpr const char* ieSorties = "InfosSortieEleves";
constexpr const char* iePermanence = "GestionPermanence";
constexpr const char* ieTransport = "AdhesionTransport";
constexpr const char* ieStatuts = "StatutsEleves";
// Also passed to base.Fonctionnalite when options are imported, so one text governs both the
// declaration of the previous-year columns and their handling. Columns that depend on a second
// name as well spell both in a literal, joined by a plus sign.
constexpr const char* iePrec = "AnneePrecedente";

// Paired by position with ieValeursSexes: "F" goes with 1, the three others with 0. Both arrays
// must keep the same length and order. As "M", "G" and "H" share the value 0, Remplir has to look
// at the text to recognise the default "H".
constexpr const char* ieSexes[] = {"F", "M", "G", "H"};
constexpr std::int32_t ieValeursSexes[] = {1, 0, 0, 0};

// The number serves twice: IE_OPTION(3) gives the name "OPTION3" by stringizing, and Numero 3. The
// name must match what ieNomChamp builds, since the options are read back in a loop from 1 to 12.
#define IE_OPTION(N)                                                                                                 \
  {.Nom = "OPTION" #N, .Forme = F::Texte, .Longueur = 30, .Libelle = "WinImportExportOptionxEleve",                \
   .LibelleCourt = "WinImportExportOptionxEleveC", .Infos = ieAnnee, .Numero = N, .SousInfos = ieOption}
// Same shape for the previous year: IE_OPTION_PREC(3) gives "OPTIONPREC3". These entries also
// carry iePrec, which the current-year options do not.
#define IE_OPTION_PREC(N)                                                                                            \
  {.Nom = "OPTIONPREC" #N, .Forme = F::Texte, .Longueur = 30, .Libelle = "WinImportExportOptionxEleve",            \
   .LibelleCourt = "WinImportationEnColonnesData_RS_OptionPrecCourt_d", .Infos = iePrecedente,                      \
   .Fonctionnalite = iePrec, .Numero = N, .SousInfos = ieOption}

// The fields of one guardian; R is "1" or "2", the keys differ only where the two sets differ.
#define IE_RESPONSABLE(R, MEMBRES, TELBUREAU, CODEPROFESSION)                                                                \
  {.Nom = "CIVR" R, .Forme = F::Civilite, .Libelle = "WinConstCivilite",                                             \
   .LibelleCourt = "WinImportExportResp" R "CiviliteC"},                                                             \
      {.Nom = "NOMR" R, .Forme = F::Texte, .Obligatoire = true, .Longueur = 20, .Libelle = "WinImportExportNomResp", \
       .LibelleCourt = "WinImportExportResp" R "NomC", .DansEnsemble = true},                                        \
      {.Nom = "PRENOMR" R, .Forme = F::Texte, .Obligatoire = true, .Longueur = 25,                                   \
       .Libelle = "WinImportExportPrenomsResp", .LibelleCourt = "WinImportExportResp" R "PrenomsC",                  \
       .DansEnsemble = true},                                                                                        \
      {.Nom = "ADRESSE1R" R, .Forme = F::Texte, .Longueur = 32, .Libelle = "WinImportExportAdresse1L",               \
       .LibelleCourt = "WinImportExportResp" R "Adresse1C"},                                                         \
      {.Nom = "ADRESSE2R" R, .Forme = F::Texte, .Longueur = 32, .Libelle = "WinImportExportAdresse2L",               \
       .LibelleCourt = "WinImportExportResp" R "Adresse2C"},                                                         \
      {.Nom = "ADRESSE3R" R, .Forme = F::Texte, .Longueur = 32, .Libelle = "WinImportExportAdresse3L",               \
       .LibelleCourt = "WinImportExportResp" R "Adresse3C"},                                                         \
      {.Nom = "ADRESSE4R" R, .Forme = F::Texte, .Longueur = 32, .Libelle = "WinImportExportAdresse4L",               \
       .LibelleCourt = "WinImportExportResp" R "Adresse4C"},                                                         \
      {.Nom = "CODEPOSTALR" R, .Forme = F::Texte, .Longueur = 5, .Libelle = "WinImportExportCodePostal",             \
       .LibelleCourt = "WinImportExportResp" R "CodePostalC"},                                                       \
      {.Nom = "VILLER" R, .Forme = F::Texte, .Longueur = 30, .Libelle = "WinImportExportVille",                      \
       .LibelleCourt = "WinImportExportResp" R "VilleC"},                                                            \
      {.Nom = "PAYSR" R, .Forme = F::Texte, .Longueur = 30, .Libelle = "WinImportExportPays",                        \
       .LibelleCourt = "WinImportExportResp" R "PaysC"},                                                             \
      {.Nom = "EMAILR" R, .Forme = F::Texte, .Longueur = 50, .Libelle = "WinImportExportEmail",                      \
       .LibelleCourt = "WinImportExportResp" R "EmailC"},                                                            \
      {.Nom = "TELR" R, .Forme = F::Telephone, .Longueur = 20, .Libelle = "WinImportExportTelFixe",                  \
       .LibelleCourt = "WinImportExportResp" R "TelFixeC"},                                                          \
      {.Nom = "TELPR" R, .Forme = F::Telephone, .Longueur = 20, .Libelle = "WinImportExportTelPortable",             \
       .LibelleCourt = "WinImportExportResp" R "TelPortableC"},                                                      \
      {.Nom = "TELAUTRER" R, .Forme = F::Telephone, .Longueur = 20, .Libelle = "WinImportExportTelBureau",           \
       .LibelleCourt = TELBUREAU},                                                                                   \
      {.Nom = "ADDPRIVEER" R, .Forme = F::Booleen, .Libelle = "WinImportationEnColonnesData_RS_AdressePrivee",       \
       .LibelleCourt = "WinImportationEnColonnesData_RS_AdressePriveeR" R, .Defaut = 1, .Fonctionnalite = ieSorties}, \
      {.Nom = "DESTCONVOR" R, .Forme = F::Booleen, .Libelle = "WinImportExportDestConvocations",                     \
       .LibelleCourt = "WinImportExportResp" R "DestConvocationsC", .Defaut = 1},                                    \
      {.Nom = "SMSR" R, .Forme = F::Booleen, .Libelle = "WinImportExportAccepteSMS",                                 \
       .LibelleCourt = "WinImportExportResp" R "AccepteSMSC", .Defaut = 1},                                          \
      {.Nom = "LIENPARENTER" R, .Forme = F::Texte, .Longueur = 40, .Libelle = "WinImportExportLienParenteLibelle",   \
       .LibelleCourt = "WinImportationEnColonnesData_RS_LienParenteR" R},                                            \
      {.Nom = "CODELIENPARENTER" R, .Forme = F::Texte, .Longueur = 1, .Libelle = "WinImportExportLienParenteCode",   \
       .LibelleCourt = "WinImportationEnColonnesData_RS_CodeLienParenteR" R},                                        \
      {.Nom = "SITUATIONR" R, .Forme = F::Texte, .Longueur = 40, .Libelle = "WinImportExportSituationLibelle",       \
       .LibelleCourt = "WinImportationEnColonnesData_RS_SituationR" R},                                              \
      {.Nom = "CODESITUATIONR" R, .Forme = F::Texte, .Longueur = 2, .Libelle = "WinImportExportSituationCode",       \
       .LibelleCourt = "WinImportationEnColonnesData_RS_CodeSituationR" R},                                          \
      {.Nom = "PROFESSIONR" R, .Forme = F::Texte, .Longueur = 40, .Libelle = "WinImportExportProfessionLibelle",     \
       .LibelleCourt = "WinImportationEnColonnesData_RS_ProfessionR" R},                                             \
      {.Nom = "CODEPROFESSIONR" R, .Forme = F::Texte, .Longueur = 2, .Libelle = CODEPROFESSION,                      \
       .LibelleCourt = "WinImportationEnColonnesData_RS_CodeProfessionR" R},                                         \
      {.Nom = "R" R, .Forme = F::Ensemble, .Libelle = "FicImportResponsable" R, .Elements = MEMBRES,          \
       .AfficherLibelle = true}

// Members of the set "R1", the last entry that IE_RESPONSABLE produces. Each text must equal a Nom
// of that macro with its rank appended, so a field added to the macro has to be added here and in
// ieMembresR2. The import code reaches a member through its set, as in "R1.NOMR1".
constexpr const char* ieMembresR1[] = {"CIVR1",      "NOMR1",         "PRENOMR1",    "ADRESSE1R1",   "ADRESSE2R1",
                                       "ADRESSE3R1", "ADRESSE4R1",    "CODEPOSTALR1", "VILLER1",     "PAYSR1",
                                       "EMAILR1",    "TELR1",         "TELPR1",      "TELAUTRER1",   "ADDPRIVEER1",
                                       "DESTCONVOR1", "SMSR1",        "LIENPARENTER1", "CODELIENPARENTER1",
                                       "SITUATIONR1", "CODESITUATIONR1", "PROFESSIONR1", "CODEPROFESSIONR1"};
// A separate array is needed because the rank is part of each name; the order follows ieMembresR1.
constexpr const char* ieMembresR2[] = {"CIVR2",      "NOMR2",         "PRENOMR2",    "ADRESSE1R2",   "ADRESSE2R2",
                                       "ADRESSE3R2", "ADRESSE4R2",    "CODEPOSTALR2", "VILLER2",     "PAYSR2",
                                       "EMAILR2",    "TELR2",         "TELPR2",      "TELAUTRER2",   "ADDPRIVEER2",
                                       "DESTCONVOR2", "SMSR2",        "LIENPARENTER2", "CODELIENPARENTER2",
                                       "SITUATIONR2", "CODESITUATIONR2", "PROFESSIONR2", "CODEPROFESSIONR2"};

// Designated initializers leave the members not named at their defaults. A new entry here only
// declares a column: its value reaches the database once Remplir, ImporterResponsable,
// LierResponsables or the class and option steps read it by the same name. The option and guardian
// macros expand to entries of this same array, hence their #undef right after it.
constexpr TDeclarationChampImport ieChamps[] = {
    {.Nom = "NOM", .Forme = F::Texte, .Obligatoire = true, .Longueur = 25, .Libelle = "WinImportExportNomEleve"},
    {.Nom = "PRENOM", .Forme = F::Texte, .Longueur = 25, .Libelle = "WinConstPrenom"},
    {.Nom = "SEXE", .Forme = F::Enumere, .Libelle = "WinImportExportSexeEleve", .Elements = ieSexes,
     .Longueurs = ieValeursSexes, .TexteDefaut = "H"},
    {.Nom = "NUMERONATIONAL", .Forme = F::Texte, .Longueur = 16, .Libelle = "WinImportExportNumNationalEleve"},
    {.Nom = "DATENAISSANCE", .Forme = F::Date, .Libelle = "WinImporDateNaissance",
     .LibelleCourt = "WinImportExportDateNaisEleveC"},
    {.Nom = "LIEUNAIS", .Forme = F::Texte, .Longueur = 30, .Libelle = "WinImportExportLieuNaisEleveL",
     .LibelleCourt = "WinImportExportLieuNaisEleveC"},
    {.Nom = "NATIONALITE", .Forme = F::Texte, .Longueur = 30, .Libelle = "WinImportExportNationaliteEleve"},
    {.Nom = "EMAIL", .Forme = F::Texte, .Longueur = 60, .Libelle = "WinImportExportEmailEleve"},
    {.Nom = "SMS", .Forme = F::Booleen, .Libelle = "WinImportSMSEleve"},
    {.Nom = "TELEPHONE", .Forme = F::Telephone, .Longueur = 20, .Libelle = "WinImportExportTelPortable",
     .LibelleCourt = "WinImportExportTelPortableC"},
    {.Nom = "ADRESSE1", .Forme = F::Texte, .Longueur = 32, .Libelle = "WinImportExportAdresse1L",
     .LibelleCourt = "WinImportExportAdresse1C", .Infos = ieAdresse},
    {.Nom = "ADRESSE2", .Forme = F::Texte, .Longueur = 32, .Libelle = "WinImportExportAdresse2L",
     .LibelleCourt = "WinImportExportAdresse2C", .Infos = ieAdresse},
    {.Nom = "ADRESSE3", .Forme = F::Texte, .Longueur = 32, .Libelle = "WinImportExportAdresse3L",
     .LibelleCourt = "WinImportExportAdresse3C", .Infos = ieAdresse},
    {.Nom = "ADRESSE4", .Forme = F::Texte, .Longueur = 32, .Libelle = "WinImportExportAdresse4L",
     .LibelleCourt = "WinImportExportAdresse4C", .Infos = ieAdresse},
    {.Nom = "CODEPOSTAL", .Forme = F::Texte, .Longueur = 5, .Libelle = "WinImportExportCodePostal",
     .LibelleCourt = "WinImportExportCodePostalC", .Infos = ieAdresse},
    {.Nom = "VILLE", .Forme = F::Texte, .Longueur = 30, .Libelle = "WinImportExportVille", .Infos = ieAdresse},
    {.Nom = "PAYS", .Forme = F::Texte, .Longueur = 30, .Libelle = "WinImportExportPays", .Infos = ieAdresse},
    {.Nom = "DATESORTIEETABE", .Forme = F::Date, .Libelle = "WinImportationEnColonnesData_RS_DateSortieEtab",
     .LibelleCourt = "WinImportationEnColonnesData_RS_DateSortieEtabC", .Fonctionnalite = ieSorties},
    {.Nom = "CMOTIFSORTIEE", .Forme = F::Texte, .Longueur = 40, .Libelle = "WinImportationEnColonnesData_RS_MotifSortieEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_MotifSortieEleveC", .Fonctionnalite = ieSorties},
    {.Nom = "CCODEMOTIFSORTIEE", .Forme = F::Texte, .Longueur = 2,
     .Libelle = "WinImportationEnColonnesData_RS_CodeMotifSortieEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_CodeMotifSortieEleveC", .Fonctionnalite = ieSorties},
    {.Nom = "CODEPROVENANCEE", .Forme = F::Texte, .Longueur = 1,
     .Libelle = "WinImportationEnColonnesData_RS_CodeProvenanceEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_CodeProvenanceEleveC", .Fonctionnalite = ieSorties},
    {.Nom = "PROVENANCEE", .Forme = F::Texte, .Longueur = 40, .Libelle = "WinImportationEnColonnesData_RS_ProvenanceEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_ProvenanceEleveC", .Fonctionnalite = ieSorties},
    {.Nom = "CLASSE", .Forme = F::Texte, .Longueur = 16, .Libelle = "WinImportExportDiplome",
     .LibelleCourt = "WinImportExportDiplomeC", .Infos = ieAnnee},
    {.Nom = "FORMATION", .Forme = F::Texte, .Longueur = 40, .Libelle = "WinImportExportFormationEleve",
     .LibelleCourt = "WinImportExportFormationEleveC", .Infos = ieAnnee},
    {.Nom = "REDOUBLANT", .Forme = F::Booleen, .Libelle = "WinImportExportRedoublantEleve",
     .LibelleCourt = "WinImportExportRedoublantEleveC", .Infos = ieAnnee},
    IE_OPTION(1), IE_OPTION(2), IE_OPTION(3), IE_OPTION(4), IE_OPTION(5), IE_OPTION(6),
    IE_OPTION(7), IE_OPTION(8), IE_OPTION(9), IE_OPTION(10), IE_OPTION(11), IE_OPTION(12),
    {.Nom = "REGIME", .Forme = F::Texte, .Longueur = 40, .Libelle = "WinImportExportRegime",
     .LibelleCourt = "WinImportExportRegimeC", .Infos = ieAnnee, .Fonctionnalite = iePermanence},
    {.Nom = "REGIMESORTIE", .Forme = F::Texte, .Longueur = 3, .Libelle = "WinImportationEnColonnesData_RS_RegimeSortieEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_RegimeSortieEleveC", .Infos = ieAnnee,
     .Fonctionnalite = iePermanence},
    {.Nom = "DESCRIPTIONREGIMESORTIE", .Forme = F::Texte, .Longueur = 255,
     .Libelle = "WinImportationEnColonnesData_RS_DescriptionRegimeSortieEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_DescriptionRegimeSortieEleveC", .Infos = ieAnnee,
     .Fonctionnalite = iePermanence},
    {.Nom = "ADHESIONTRANSPORTE", .Forme = F::Booleen, .Libelle = "WinImportationEnColonnesData_RS_AdhesionTransportEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_AdhesionTransportEleveC", .Infos = ieAnnee,
     .Fonctionnalite = ieTransport},
    {.Nom = "STATUTELEVE", .Forme = F::Texte, .Longueur = 40, .Libelle = "WinImportationEnColonnesData_RS_StatutEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_StatutEleveC", .Infos = ieAnnee, .Fonctionnalite = ieStatuts},
    {.Nom = "CODESTATUTELEVE", .Forme = F::Texte, .Longueur = 2, .Libelle = "WinImportationEnColonnesData_RS_CodeStatutEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_CodeStatutEleveC", .Infos = ieAnnee, .Fonctionnalite = ieStatuts},
    {.Nom = "DATEDEBUTSCOLARITE", .Forme = F::Date, .Libelle = "WinImportationEnColonnesData_RS_DateDebutScolariteEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_DateDebutScolariteEleveC", .Infos = ieAnnee,
     .Fonctionnalite = ieSorties},
    {.Nom = "DATEFINSCOLARITE", .Forme = F::Date, .Libelle = "WinImportationEnColonnesData_RS_DateFinScolariteEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_DateFinScolariteEleveC", .Infos = ieAnnee,
     .Fonctionnalite = ieSorties},
    // The previous year.
    {.Nom = "CLASSEPRECEDENTE", .Forme = F::Texte, .Longueur = 16, .Libelle = "WinImportExportDiplome",
     .LibelleCourt = "WinImportationEnColonnesData_RS_ClassePrecedente", .Infos = iePrecedente, .Fonctionnalite = iePrec},
    {.Nom = "FORMATIONPRECEDENTE", .Forme = F::Texte, .Longueur = 40, .Libelle = "WinImportExportFormationEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_FormationPrecedente", .Infos = iePrecedente,
     .Fonctionnalite = iePrec},
    {.Nom = "REDOUBLANTPRECEDENTE", .Forme = F::Booleen, .Libelle = "WinImportExportRedoublantEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_RedoublantPrecedente", .Infos = iePrecedente,
     .Fonctionnalite = iePrec},
    IE_OPTION_PREC(1), IE_OPTION_PREC(2), IE_OPTION_PREC(3), IE_OPTION_PREC(4), IE_OPTION_PREC(5),
    IE_OPTION_PREC(6), IE_OPTION_PREC(7), IE_OPTION_PREC(8), IE_OPTION_PREC(9), IE_OPTION_PREC(10),
    IE_OPTION_PREC(11), IE_OPTION_PREC(12),
    {.Nom = "REGIMEPRECEDENTE", .Forme = F::Texte, .Longueur = 40, .Libelle = "WinImportExportRegime",
     .LibelleCourt = "WinImportationEnColonnesData_RS_RegimePrecedente", .Infos = iePrecedente,
     .Fonctionnalite = "AnneePrecedente+GestionPermanence"},
    {.Nom = "REGIMESORTIEPRECEDENTE", .Forme = F::Texte, .Longueur = 3,
     .Libelle = "WinImportationEnColonnesData_RS_RegimeSortieEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_RegimeSortiePrecedenteEleve", .Infos = iePrecedente,
     .Fonctionnalite = "AnneePrecedente+GestionPermanence"},
    {.Nom = "DESCRIPTIONREGIMESORTIEPREC", .Forme = F::Texte, .Longueur = 255,
     .Libelle = "WinImportationEnColonnesData_RS_DescriptionRegimeSortieEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_DescriptionRegimeSortieElevePrec", .Infos = iePrecedente,
     .Fonctionnalite = "AnneePrecedente+GestionPermanence"},
    {.Nom = "STATUTELEVEPRECEDENTE", .Forme = F::Texte, .Longueur = 40, .Libelle = "WinImportationEnColonnesData_RS_StatutEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_StatutElevePrecedente", .Infos = iePrecedente,
     .Fonctionnalite = "AnneePrecedente+StatutsEleves"},
    {.Nom = "CODESTATUTELEVEPRECEDENTE", .Forme = F::Texte, .Longueur = 2,
     .Libelle = "WinImportationEnColonnesData_RS_CodeStatutEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_CodeStatutElevePrecedente", .Infos = iePrecedente,
     .Fonctionnalite = "AnneePrecedente+StatutsEleves"},
    {.Nom = "DATEDEBUTSCOLARITEPRECEDENTE", .Forme = F::Date,
     .Libelle = "WinImportationEnColonnesData_RS_DateDebutScolariteEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_DateDebutScolaritePrecedenteEleve", .Infos = iePrecedente,
     .Fonctionnalite = "AnneePrecedente+InfosSortieEleves"},
    {.Nom = "DATEFINSCOLARITEPRECEDENTE", .Forme = F::Date,
     .Libelle = "WinImportationEnColonnesData_RS_DateFinScolariteEleve",
     .LibelleCourt = "WinImportationEnColonnesData_RS_DateFinScolaritePrecedenteEleve", .Infos = iePrecedente,
     .Fonctionnalite = "AnneePrecedente+InfosSortieEleves"},
    // The guardians.
    IE_RESPONSABLE("1", ieMembresR1, "WinImportExportResp1TelbureauC", "WinImportExportProfessionCode"),
    IE_RESPONSABLE("2", ieMembresR2, "WinImportExportResp2TelBureauC", "WinImportExportProfessionCodee"),
};

#undef IE_OPTION
#undef IE_OPTION_PREC
#undef IE_RESPONSABLE

// Key of the label under which created guardians are counted; students are counted under
// LibelleEntite.
constexpr const char* ieLibelleResponsables = "WinImportationEnColonnesDataResponsables";

// Takes the 25-character width alone, that of the first name, which Remplir reads to see whether
// the student already has one.
std::string ieTexte(const TTexteCourt<25>& t) { return LireTexteCourt(&t); }

// A text of the line into a record's field, cut to its width.
template <std::uint32_t N>
void ieEcrire(TTexteCourt<N>& champ, const std::string& texte) {
  // N is deduced from the record's field, so the cut follows the record type and not the Longueur
  // declared in the table.
  EcrireTexteCourt(&champ, N, texte);
}

// Builds a numbered column name: "OPTIONPREC" and 4 give "OPTIONPREC4".
std::string ieNomChamp(const char* prefixe, int n) { return prefixe + std::to_string(n); }

}  // namespace

// Initialiser is called from this body, where the object already has this class as its type:
// virtual calls made during it reach the overrides below, which they would not do from the base
// constructor. The label is set beforehand, so it is ready if needed there.
TImportEnColonnesEleve::TImportEnColonnesEleve(ICiblesImport* cibles) : TImportationEnColonnes(cibles) {
  LibelleEntite = TexteTraduit("WinImportationEnColonnesDataImportEleve");
  Initialiser();
}

void TImportEnColonnesEleve::DefinirChamps() { DeclarerChamps(*this, ieChamps); }

void TImportEnColonnesEleve::Titre(std::string& texte) const { texte = TexteTraduit("FicImporEleves"); }

// Starts a run with no orphan candidates, so guardians noted by an earlier run cannot be deleted
// by this one.
void TImportEnColonnesEleve::Debut() {
  candidatsOrphelins_.clear();
  // The simulation test comes first: a simulated run does not ask for student management to be
  // activated.
  if (EnSimulation || Cibles().GestionEleves()) return;
  // When activation is refused, the exception leaves Debut at once instead of letting the run go
  // on without student management.
  if (!Cibles().ActiverGestionEleves()) throw ZOKExceptionAnnulation();
}

// Tells whether the column is bound in the correspondence, whatever its cell holds. An unknown
// name gives false and the null field is not passed on.
bool TImportEnColonnesEleve::Associe(const TCorrespondanceImport& correspondance, const std::string& nom) const {
  TChampImportExport* champ = ChampParNom(nom);
  return champ != nullptr && correspondance.EstAssocie(champ);
}

// Both texts go through Epure and then SansAccent, so a difference that these two remove does not
// count as one. SecondDestinataire relies on this to compare addresses typed in different ways.
bool TImportEnColonnesEleve::TextesDifferents(const std::string& a, const std::string& b) {
  return eleve::SansAccent(Epure(a)) != eleve::SansAccent(Epure(b));
}

// Handles one line from student to link. A simulated run stops before anything is read or written.
void TImportEnColonnesEleve::TraiterLigne(int, const TCorrespondanceImport& correspondance) {
  if (EnSimulation) return;
  ICiblesImport& base = Cibles();
  TypeEleve fiche;
  // The record starts from EleveVierge because this same object is first the search criterion and
  // then, if no student matches, the record that CreerEleve completes and stores.
  base.EleveVierge(fiche);
  const std::string nom = Epure(LireTexte("NOM"));
  // A line whose name is empty after Epure is skipped as a whole: no student, no guardian, nothing
  // counted.
  if (nom.empty()) return;
  ieEcrire(fiche.Nom, nom);
  ieEcrire(fiche.Prenom, Epure(LireTexte("PRENOM")));
  if (EstRenseigne("DATENAISSANCE")) fiche.Date = LireDate("DATENAISSANCE");

  // The second argument tells the search whether the record holds a birth date, 0 standing for
  // none.
  std::int32_t eleve = base.ChercherEleve(fiche, fiche.Date != 0);
  if (eleve > 0) {
    // A student found but left unchanged is not counted, yet the guardians of the line are still
    // handled below.
    if (ModifierEleve(correspondance, eleve)) CompterModification(LibelleEntite, 1);
  } else {
    eleve = CreerEleve(correspondance, fiche);
    // Without a student the line ends here, before the guardians, so none is created for a student
    // that does not exist.
    if (eleve <= 0) return;
    CompterCreation(LibelleEntite, 1);
  }

  // Both guardians are brought up to date before the link, because the default recipient rule for
  // the second one compares the stored addresses of the two.
  const std::int32_t r1 = ImporterResponsable(correspondance, 1);
  const std::int32_t r2 = ImporterResponsable(correspondance, 2);
  // A line that identifies no guardian leaves an existing link as it is. With one guardian only,
  // LierResponsables touches that one's place and leaves the other.
  if (r1 <= 0 && r2 <= 0) return;
  LierResponsables(correspondance, eleve, r1, r2);
}

// Copies the cells of the line into the record, for a new student as for a stored one, and writes
// nothing to the student table itself: CreerEleve or ModifierEleve does that. An empty cell leaves
// the record's value alone, except for the yes/no columns, which follow the association. Class and
// options are not handled here, as they need the student's number.
void TImportEnColonnesEleve::Remplir(const TCorrespondanceImport& correspondance, TypeEleve& f, bool existant) {
  const auto texte = [&](const char* champ) { return Epure(LireTexte(champ)); };
  // The lookup comes first, so EstRenseigne is not asked about a name that has no declared field.
  const auto donne = [&](const char* champ) { return ChampParNom(champ) != nullptr && EstRenseigne(champ); };
  // Used for yes/no columns, where being bound is enough for the value to be written.
  const auto associe = [&](const char* champ) { return Associe(correspondance, champ); };
  // Names and birth: a student's own first name and birth date are kept.
  if (!existant || ieTexte(f.Prenom).empty()) {
    if (donne("PRENOM")) ieEcrire(f.Prenom, texte("PRENOM"));
  }
  // A stored date of 0 counts as missing and is filled from the line; any other stored date stays,
  // even if the line gives a different one.
  if ((!existant || f.Date == 0) && donne("DATENAISSANCE")) f.Date = LireDate("DATENAISSANCE");
  // From here on a filled cell replaces the stored value, for an existing student too.
  if (donne("NUMERONATIONAL")) ieEcrire(f.NumeroNational, texte("NUMERONATIONAL"));
  if (donne("EMAIL")) ieEcrire(f.Email, texte("EMAIL"));
  // The current place is passed as the fallback, so a label that leads to no place keeps it. The
  // same goes for the nationality; the address city further down passes 0 instead.
  if (donne("LIEUNAIS")) f.VilleNaissance = static_cast<std::uint32_t>(TrouverOuCreerLieu(texte("LIEUNAIS"), f.VilleNaissance));
  if (donne("NATIONALITE")) f.PaysNat = static_cast<std::uint32_t>(TrouverOuCreerPays(texte("NATIONALITE"), f.PaysNat));
  // "H" is the default: it never changes the sex of a student.
  if (donne("SEXE") && CleSansCasse(texte("SEXE")) != "H") f.Sexe = static_cast<std::uint8_t>(LireEnumere("SEXE"));
  // The cell is not tested with donne: once the column is bound, each line sets the flag to 1 or
  // 0. An unbound column leaves it as stored.
  if (associe("SMS")) f.AvecSMS = LireBooleen("SMS") ? 1 : 0;
  if (donne("TELEPHONE")) ieEcrire(f.Telephone, LireTexte("TELEPHONE"));
  if (donne("ADRESSE1")) ieEcrire(f.Adresse1, texte("ADRESSE1"));
  if (donne("ADRESSE2")) ieEcrire(f.Adresse2, texte("ADRESSE2"));
  if (donne("ADRESSE3")) ieEcrire(f.Adresse3, texte("ADRESSE3"));
  if (donne("ADRESSE4")) ieEcrire(f.Adresse4, texte("ADRESSE4"));
  if (donne("CODEPOSTAL")) ieEcrire(f.CodePostal, texte("CODEPOSTAL"));
  // The city and country of the address, when not found, become none.
  if (donne("VILLE")) f.Ville = static_cast<std::uint32_t>(TrouverOuCreerVille(texte("VILLE"), 0));
  if (donne("PAYS")) f.Pays = static_cast<std::uint32_t>(TrouverOuCreerPays(texte("PAYS"), 0));
  // Exit information and provenance.
  if (donne("DATESORTIEETABE")) f.DateSortieEtablissement = LireDate("DATESORTIEETABE");
  // The code belongs to the provenance entry and not to the student, so it is set only after the
  // label has led to one. A line with a code but no label changes nothing.
  if (donne("PROVENANCEE")) {
    f.Provenance = static_cast<std::uint32_t>(TrouverOuCreerProvenance(texte("PROVENANCEE"), f.Provenance));
    if (f.Provenance != 0 && donne("CODEPROVENANCEE"))
      DefinirCodeProvenance(static_cast<std::int32_t>(f.Provenance), texte("CODEPROVENANCEE"));
  }
  // Same order as for the provenance: label first, then the code on the entry it led to.
  if (donne("CMOTIFSORTIEE")) {
    f.MotifSortie = static_cast<std::uint32_t>(TrouverOuCreerMotifSortie(texte("CMOTIFSORTIEE"), f.MotifSortie));
    if (f.MotifSortie != 0 && donne("CCODEMOTIFSORTIEE"))
      DefinirCodeMotifSortie(static_cast<std::int32_t>(f.MotifSortie), texte("CCODEMOTIFSORTIEE"));
  }
  if (associe("ADHESIONTRANSPORTE")) f.AdhesionTransport = LireBooleen("ADHESIONTRANSPORTE") ? 1 : 0;

  // The schooling of each year: the current one, then the previous one.
  struct TChampsAnnee {
    // Column names of one school year. The two rows below are filled by position, so their texts
    // must follow the order of these members.
    const char *Formation, *Redoublant, *Regime, *RegimeSortie, *Description, *Statut, *CodeStatut, *Debut, *Fin;
  };
  // Row 0 is the current year and row 1 the previous one. The same index selects InfosScolarite in
  // the record, and the options use the same numbering.
  constexpr TChampsAnnee annees[] = {
      {"FORMATION", "REDOUBLANT", "REGIME", "REGIMESORTIE", "DESCRIPTIONREGIMESORTIE", "STATUTELEVE", "CODESTATUTELEVE",
       "DATEDEBUTSCOLARITE", "DATEFINSCOLARITE"},
      {"FORMATIONPRECEDENTE", "REDOUBLANTPRECEDENTE", "REGIMEPRECEDENTE", "REGIMESORTIEPRECEDENTE",
       "DESCRIPTIONREGIMESORTIEPREC", "STATUTELEVEPRECEDENTE", "CODESTATUTELEVEPRECEDENTE", "DATEDEBUTSCOLARITEPRECEDENTE",
       "DATEFINSCOLARITEPRECEDENTE"},
  };
  // No feature test is needed for the previous year: where a column has no declared field, donne
  // and associe both answer false and that part of the record stays untouched.
  for (std::size_t a = 0; a < 2; ++a) {
    const TChampsAnnee& c = annees[a];
    TypeInfosScolarite& s = f.InfosScolarite[a];
    if (donne(c.Formation)) s.MEF = static_cast<std::uint32_t>(TrouverMEFParCodes(texte(c.Formation), s.MEF));
    if (associe(c.Redoublant)) s.Redoublant = LireBooleen(c.Redoublant) ? 1 : 0;
    if (donne(c.Regime)) s.Regime = static_cast<std::uint32_t>(TrouverOuCreerRegime(texte(c.Regime), s.Regime));
    // The description only goes along with an exit regime: missing, it is passed as an empty text;
    // given alone, it is ignored.
    if (donne(c.RegimeSortie))
      s.RegimeSortie = static_cast<std::uint32_t>(TrouverOuCreerRegimeSortie(
          texte(c.RegimeSortie), donne(c.Description) ? texte(c.Description) : std::string(), s.RegimeSortie));
    // The status code is attached to the status entry, so it needs a label that led to one, as for
    // the provenance.
    if (donne(c.Statut)) {
      s.StatutEleve = static_cast<std::uint32_t>(TrouverOuCreerStatutEleve(texte(c.Statut), s.StatutEleve));
      if (s.StatutEleve != 0 && donne(c.CodeStatut))
        DefinirCodeStatutEleve(static_cast<std::int32_t>(s.StatutEleve), texte(c.CodeStatut));
    }
    if (donne(c.Debut)) s.DateDebutScolarite = LireDate(c.Debut);
    if (donne(c.Fin)) s.DateFinScolarite = LireDate(c.Fin);
  }
}

// Returns the new student's number, or 0 when the record could not be created. The record is
// stored first because the class, the options and the extraction all need that number.
std::int32_t TImportEnColonnesEleve::CreerEleve(const TCorrespondanceImport& correspondance, TypeEleve& fiche) {
  ICiblesImport& base = Cibles();
  // With false, the first name and birth date of the line are accepted without looking at what the
  // record holds; TraiterLigne put them there from the same cells for its search.
  Remplir(correspondance, fiche, false);
  const std::int32_t eleve = base.CreerEleve(fiche);
  if (eleve <= 0) return 0;
  // A class that cannot be found, created or assigned does not undo the student, who then simply
  // stays without it.
  if (EstRenseigne("CLASSE")) {
    if (const std::int32_t classe = TrouverOuCreerClasse(Epure(LireTexte("CLASSE")), 0, true); classe > 0)
      (void)base.AffecterEleveAClasse(classe, eleve);
  }
  ImporterOptions(0, eleve);
  // The previous year's options are read only when the database has that feature; ModifierEleve
  // makes the same test.
  if (base.Fonctionnalite(iePrec)) ImporterOptions(1, eleve);
  // Only created students join the extraction here; ModifierEleve does not add the ones it
  // changes.
  base.AjouterAExtraction(G::Eleve, eleve);
  return eleve;
}

// Returns true when the record was changed, the class was changed or options were replaced; the
// caller counts a modification on that answer. A student that cannot be read gives false and
// nothing is written.
bool TImportEnColonnesEleve::ModifierEleve(const TCorrespondanceImport& correspondance, std::int32_t eleve) {
  ICiblesImport& base = Cibles();
  TypeEleve fiche;
  if (!base.LireEleve(eleve, fiche)) return false;
  // The copy byte for byte, padding included: the comparison sees only what the line changed.
  TypeEleve copie;
  std::memcpy(static_cast<void*>(&copie), static_cast<const void*>(&fiche), sizeof fiche);
  Remplir(correspondance, fiche, true);
  bool change = false;
  // Remplir may write a value equal to the stored one: a regime numbered 5 set to 5 again leaves
  // the bytes identical, so there is no write and no modification to count.
  if (std::memcmp(static_cast<const void*>(&copie), static_cast<const void*>(&fiche), sizeof fiche) != 0)
    change = base.ModifierEleve(fiche);
  // An empty class cell keeps the student's present class.
  if (EstRenseigne("CLASSE")) {
    const std::int32_t classe = TrouverOuCreerClasse(Epure(LireTexte("CLASSE")), 0, true);
    // The tests run from left to right, so the assignment is tried only for a class that differs.
    // A student in class 7 whose line leads to class 7 causes no call and no change.
    if (classe > 0 && classe != base.ClasseDEleve(eleve) && base.AffecterEleveAClasse(classe, eleve)) change = true;
  }
  // Options: a year given on the line replaces every option of that year.
  for (std::uint8_t annee = 0; annee < 2; ++annee) {
    // The previous year is the last one, so leaving the loop skips nothing else.
    if (annee == 1 && !base.Fonctionnalite(iePrec)) break;
    bool donnee = false;
    // One filled column among the twelve is enough for the year to count as given; the search
    // stops at the first one.
    for (int n = 1; n <= 12 && !donnee; ++n) donnee = EstRenseigne(ieNomChamp(annee == 0 ? "OPTION" : "OPTIONPREC", n));
    // A year with no option on the line keeps its stored options.
    if (!donnee) continue;
    // The old options go before the new ones are written, otherwise both would remain. A student
    // with options at ranks 1, 2 and 3 whose line fills only OPTION2 ends with the single option
    // of rank 2.
    const std::vector<std::uint32_t> options = base.OptionsDEleve(eleve, annee);
    if (!options.empty()) (void)base.SupprimerOptions(options);
    ImporterOptions(annee, eleve);
    // The year counts as changed even if the line repeats the same options, since they have been
    // deleted and written again.
    change = true;
  }
  return change;
}

// Assigns the options of one year, 0 for the current and 1 for the previous. The column number is
// kept as the rank: with OPTION1 and OPTION4 filled, the ranks are 1 and 4, not 1 and 2. It
// deletes nothing, so a caller replacing options must remove the old ones first.
void TImportEnColonnesEleve::ImporterOptions(std::uint8_t annee, std::int32_t eleve) {
  for (int n = 1; n <= 12; ++n) {
    const std::string champ = ieNomChamp(annee == 0 ? "OPTION" : "OPTIONPREC", n);
    if (ChampParNom(champ) == nullptr || !EstRenseigne(champ)) continue;
    const std::string libelle = Epure(LireTexte(champ));
    // A cell can be filled and still be empty after Epure; without this test a subject would be
    // sought, or created, with no label.
    if (libelle.empty()) continue;
    // A subject that is neither found nor created drops this option only; the loop goes on with
    // the next rank.
    if (const std::int32_t matiere = TrouverOuCreerMatiere({}, libelle, true, 0); matiere > 0)
      (void)Cibles().AffecterOption(matiere, eleve, n, annee);
  }
}

// Finds or creates the guardian of rank 1 or 2, applies the filled cells to it and returns its
// number, or 0 when the line does not identify one. The link with the student is not made here but
// in LierResponsables.
std::int32_t TImportEnColonnesEleve::ImporterResponsable(const TCorrespondanceImport& correspondance, int rang) {
  ICiblesImport& base = Cibles();
  const std::string r = std::to_string(rang);
  // Full names carry the rank twice, in the set and as a suffix: nomChamp("TELR") for rank 2 gives
  // "R2.TELR2".
  const std::string ensemble = "R" + r + ".";
  const auto nomChamp = [&](const char* champ) { return ensemble + champ + r; };
  const auto donne = [&](const char* champ) {
    const std::string n = nomChamp(champ);
    return ChampParNom(n) != nullptr && EstRenseigne(n);
  };
  const auto texte = [&](const char* champ) { return Epure(LireTexte(nomChamp(champ))); };
  const std::string nom = texte("NOMR"), prenom = texte("PRENOMR");
  // Surname and first name are both required: with one missing, the guardian's other cells are not
  // even read.
  if (nom.empty() || prenom.empty()) return 0;
  const std::string adresse1 = texte("ADRESSE1R");
  // A missing civility counts as 0. As it is part of the key, the same name and address with
  // another civility designate another guardian.
  const std::int32_t civilite = donne("CIVR") ? TrouverCivilite(texte("CIVR"), 0) : 0;
  // The search and the creation share this key, so a guardian repeated on a sibling's line can be
  // found again. The cuts at 20, 25 and 32 are the lengths declared for these columns: a
  // 40-character surname gives the same 20-character key on each line.
  const std::vector<std::string> cle{platform::PremiersCaracteres(nom, 20), platform::PremiersCaracteres(prenom, 25),
                                     platform::PremiersCaracteres(adresse1, 32), std::to_string(civilite)};
  std::int32_t responsable = base.Chercher(G::Responsable, indexcible::Principal, cle);
  if (responsable <= 0) {
    responsable = base.Creer(G::Responsable, cle);
    if (responsable <= 0) return 0;
    CompterCreation(TexteTraduit(ieLibelleResponsables), 1);
    base.AjouterAExtraction(G::Responsable, responsable);
    // A new guardian has no student until the link is made. Noted as a candidate, it is deleted by
    // Fin if the link fails, and kept if a student is attached by then.
    candidatsOrphelins_.insert(static_cast<std::uint32_t>(responsable));
  }

  // The given fields, each through its order; the first address line identifies the
  // guardian and never changes.
  std::vector<TValeurOrdreImport> valeurs;
  // Pairs a column, named without its set and rank, with the order that writes it.
  struct TCopie {
    const char* Champ;
    const char* Ordre;
  };
  constexpr TCopie copies[] = {
      {"ADRESSE2R", "TOrdreModifierAdresse2Responsable"},       {"ADRESSE3R", "TOrdreModifierAdresse3Responsable"},
      {"ADRESSE4R", "TOrdreModifierAdresse4Responsable"},       {"CODEPOSTALR", "TOrdreModifierCodePostalResponsable"},
      {"EMAILR", "TOrdreModifierEMailResponsable"},             {"TELR", "TOrdreModifierTelephoneResponsable"},
      {"TELPR", "TOrdreModifierTelephonePortableResponsable"}, {"TELAUTRER", "TOrdreModifierAutreTelephoneResponsable"},
  };
  for (const TCopie& c : copies) {
    // Columns left empty add no order, so the guardian keeps the stored values.
    if (donne(c.Champ)) valeurs.push_back({c.Ordre, LireTexte(nomChamp(c.Champ))});
  }
  // Unlike the student's address, a reference that was not found adds no order: the guardian keeps
  // the previous city, country, situation or profession.
  const auto reference = [&](const char* champ, const char* ordre, std::int32_t n) {
    if (donne(champ) && n > 0) valeurs.push_back({ordre, std::int64_t{n}});
  };
  // The test seems to repeat the one inside reference, but arguments are evaluated before the
  // call: without it, an empty cell would still go through TrouverOuCreerVille. The country line
  // follows the same pattern.
  if (donne("VILLER")) reference("VILLER", "TOrdreModifierVilleResponsable", TrouverOuCreerVille(texte("VILLER"), 0));
  if (donne("PAYSR")) reference("PAYSR", "TOrdreModifierPaysResponsable", TrouverOuCreerPays(texte("PAYSR"), 0));
  // Yes/no columns follow the association here as in Remplir; the private address flag also needs
  // its feature in the database.
  if (base.Fonctionnalite(ieSorties) && Associe(correspondance, nomChamp("ADDPRIVEER")))
    valeurs.push_back({"TOrdreModifierAdressePriveeResponsable", std::int64_t{LireBooleen(nomChamp("ADDPRIVEER")) ? 1 : 0}});
  if (Associe(correspondance, nomChamp("SMSR")))
    valeurs.push_back({"TOrdreModifierAvecSMSResponsable", std::int64_t{LireBooleen(nomChamp("SMSR")) ? 1 : 0}});
  // The situation is resolved once, then used for both the order and its code. The code describes
  // the situation entry, so without a resolved label it is ignored; the profession below works the
  // same way.
  if (donne("SITUATIONR")) {
    const std::int32_t s = TrouverOuCreerSituation(texte("SITUATIONR"), 0);
    reference("SITUATIONR", "TOrdreModifierSituationResponsable", s);
    if (s > 0 && donne("CODESITUATIONR")) DefinirCodeSituation(s, texte("CODESITUATIONR"));
  }
  if (donne("PROFESSIONR")) {
    const std::int32_t p = TrouverOuCreerProfession(texte("PROFESSIONR"), 0);
    reference("PROFESSIONR", "TOrdreModifierProfessionResponsable", p);
    if (p > 0 && donne("CODEPROFESSIONR")) DefinirCodeProfession(p, texte("CODEPROFESSIONR"));
  }
  (void)AppliquerValeurs(base, G::Responsable, responsable, valeurs);
  // The number is returned even if some value could not be applied, so the guardian still gets
  // linked to the student.
  return responsable;
}

// Default for the second guardian's convocation flag, used by LierResponsables when the line has
// no bound column for it. The answer is true when the second guardian lives at another address
// than the first. A second guardian that cannot be read gives false.
bool TImportEnColonnesEleve::SecondDestinataire(std::int32_t r1, std::int32_t r2) {
  ICiblesImport& base = Cibles();
  TypeResponsable second;
  if (!base.LireResponsable(r2, second)) return false;
  // A guardian with the empty civility is not made a recipient by the rule.
  for (const auto& [texte, position] : base.Civilites()) {
    // Civilite holds a position in the list of civilities, so the text is found by comparing
    // positions.
    if (position == static_cast<std::int32_t>(second.Civilite) && Epure(texte).empty()) return false;
  }
  TypeResponsable premier;
  // With no first guardian to compare with, the second one becomes a recipient.
  if (r1 <= 0 || !base.LireResponsable(r1, premier)) return true;
  // The first argument comes from the first guardian, and an empty one matches anything. A second
  // address line present only for the second guardian therefore does not separate them, while one
  // present only for the first does.
  const auto pareil = [](const std::string& a, const std::string& b) { return Epure(a).empty() || !TextesDifferents(a, b); };
  // The city is compared by number and without that tolerance: 0 for the first guardian and 12 for
  // the second make two addresses. The country plays no part.
  const bool memeAdresse = pareil(LireTexteCourt(&premier.Adresse1), LireTexteCourt(&second.Adresse1)) &&
                           pareil(LireTexteCourt(&premier.Adresse2), LireTexteCourt(&second.Adresse2)) &&
                           pareil(LireTexteCourt(&premier.Adresse3), LireTexteCourt(&second.Adresse3)) &&
                           pareil(LireTexteCourt(&premier.Adresse4), LireTexteCourt(&second.Adresse4)) &&
                           pareil(LireTexteCourt(&premier.CodePostal), LireTexteCourt(&second.CodePostal)) &&
                           premier.Ville == second.Ville;
  return !memeAdresse;
}

// Writes the guardians into the student's link record, created on first use. A rank of 0 or less
// leaves its place in the link alone. Must run after both guardians have been imported, since it
// needs their numbers and reads their stored addresses.
void TImportEnColonnesEleve::LierResponsables(const TCorrespondanceImport& correspondance, std::int32_t eleve,
                                              std::int32_t r1, std::int32_t r2) {
  ICiblesImport& base = Cibles();
  TypeResponsablesEleve avant;
  std::int32_t lien = base.ResponsablesDEleve(eleve, &avant);
  const bool cree = lien <= 0;
  if (cree) {
    // Emptied so that a new link shows no former guardian, which the replacement test below would
    // otherwise take for one to delete.
    avant = TypeResponsablesEleve{};
    lien = base.Creer(G::ResponsablesEleve, {std::to_string(eleve)});
    // The guardians created by this line are already among the candidates, so Fin can remove those
    // left without a student.
    if (lien <= 0) return;
  }
  const std::string dest1 = "R1.DESTCONVOR1", dest2 = "R2.DESTCONVOR2";
  const bool associe1 = Associe(correspondance, dest1), associe2 = Associe(correspondance, dest2);
  const auto modifier = [&](const char* ordre, std::int64_t valeur) {
    (void)base.ModifierChamp(G::ResponsablesEleve, lien, {ordre, valeur});
  };
  // A guardian replaced may be left without a student: deleted at the end of the run.
  const auto remplacer = [&](std::uint32_t ancien, std::int32_t nouveau, const char* ordre) {
    // If the link held guardian 40 and the line leads to 55, 40 becomes a candidate; if the line
    // leads to 40 again, nothing is noted. A former value of 0 means the place was free.
    if (ancien != 0 && ancien != static_cast<std::uint32_t>(nouveau)) candidatsOrphelins_.insert(ancien);
    modifier(ordre, nouveau);
  };
  if (r1 > 0) {
    remplacer(avant.Responsable1, r1, "TOrdreModifierResponsable1ResponsablesEleve");
    // A new link makes the first guardian a recipient unless a bound column says otherwise. On an
    // existing link the flag is written only when the column is bound, so a choice already stored
    // survives an import without it.
    if (cree || associe1)
      modifier("TOrdreModifierResponsable1ConvoqueResponsablesEleve", !associe1 || LireBooleen(dest1) ? 1 : 0);
  }
  if (r2 > 0) {
    remplacer(avant.Responsable2, r2, "TOrdreModifierResponsable2ResponsablesEleve");
    // Same condition as for the first guardian, but the default comes from the address rule
    // instead of being 1.
    if (cree || associe2) {
      const bool destinataire = associe2 ? LireBooleen(dest2) : SecondDestinataire(r1, r2);
      modifier("TOrdreModifierResponsable2ConvoqueResponsablesEleve", destinataire ? 1 : 0);
    }
  }
  // Kinships: the label's kinship found or created (else the empty one), then its code.
  struct TParente {
    // The guardian's number here only tells whether the line gave one; the kinship itself is
    // stored in the link, not in the guardian.
    std::int32_t Responsable;
    const char *Libelle, *Code, *Ordre;
  };
  const TParente parentes[] = {
      {r1, "R1.LIENPARENTER1", "R1.CODELIENPARENTER1", "TOrdreModifierLienParente1ResponsablesEleve"},
      {r2, "R2.LIENPARENTER2", "R2.CODELIENPARENTER2", "TOrdreModifierLienParente2ResponsablesEleve"},
  };
  for (std::size_t i = 0; i < 2; ++i) {
    const TParente& p = parentes[i];
    // Kinship cells of a guardian the line did not identify are ignored, as they would alter the
    // place of someone else.
    if (p.Responsable <= 0) continue;
    // The result is written even when it is 0, whereas ImporterResponsable drops a reference that
    // was not found.
    if (EstRenseigne(p.Libelle)) modifier(p.Ordre, TrouverOuCreerLienParente(LireTexte(p.Libelle), 0));
    if (!EstRenseigne(p.Code)) continue;
    // The link is read again because avant dates from before the order just given. The code thus
    // goes to the kinship the link holds now, so a code without a label applies to the kinship
    // already stored.
    TypeResponsablesEleve apres;
    if (base.ResponsablesDEleve(eleve, &apres) <= 0) continue;
    // Index 0 is the first guardian and index 1 the second, in the order of the table above.
    const std::uint32_t parente = i == 0 ? apres.LienParente1 : apres.LienParente2;
    if (parente != 0) DefinirCodeLienParente(static_cast<std::int32_t>(parente), Epure(LireTexte(p.Code)));
  }
}

// Ends the run: sorts the students once, after the lines have been handled, then removes the
// guardians that lost their place. It must come after the last line, since a later one could still
// attach a candidate to a student.
void TImportEnColonnesEleve::Fin() {
  ICiblesImport& base = Cibles();
  base.TrierListe(G::Eleve);
  // Only the guardians this run left without a student: those orphaned before stay.
  std::vector<std::uint32_t> orphelins;
  for (std::uint32_t r : candidatsOrphelins_) {
    // Being a candidate is not enough: guardian 40, replaced for one child but still linked to a
    // sibling, has a count of 1 and stays. The existence test comes first, so students are not
    // counted for a guardian who is already gone.
    if (base.Existe(G::Responsable, static_cast<std::int32_t>(r)) &&
        base.NombreElevesDeResponsable(static_cast<std::int32_t>(r)) == 0)
      orphelins.push_back(r);
  }
  // The numbers to delete are already copied into orphelins, so the set is emptied whatever the
  // deletion returns.
  candidatsOrphelins_.clear();
  if (!orphelins.empty()) (void)base.SupprimerResponsables(orphelins);
}

}  // namespace brevanor
