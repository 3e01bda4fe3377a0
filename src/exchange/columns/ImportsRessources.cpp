/*
 * Imports subjects, teachers, classes, rooms and MEF from columns, one record or relation a line.
 * Constant tables declare the fields of each kind and pair field names with the orders that write
 * them; a TGenreImportRessource ties a field table to its captions and target list. TraiterLigne
 * reads the line's values by field name, searches the base through Cibles(), creates what is
 * missing, then gathers the remaining values as orders and applies them together. A preview leaves
 * TraiterLigne before the base is reached. The field names are the link between the tables and the
 * code, so both must change together.
 */
#include "exchange/columns/ImportsRessources.h"

#include <charconv>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "platform/Texte.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

using F = TFormeChampImport;
using G = TGenreCibleImport;

// Receives the text of the cell as it was read, so the user can find the faulty value in the
// source.
constexpr TChaineDeRessource RS_CouleurIncorrecte{"ImportsRessources_RS_CouleurIncorrecte",
                                                  "\"%s\" n'est pas une valeur entière correcte"};

// Fallback wording of Refuser, used when the base gives no reason of its own for the refusal.
constexpr TChaineDeRessource RS_CreationRefusee{"ImportsRessources_RS_CreationRefusee",
                                                "La création de \"%s\" a été refusée"};

// Key in Options of the separator used by the class import: DefinirChamps of that import writes it
// and Debut reads it back.
constexpr const char* irOption = "SEPARATEURRESSOURCE";

// --- Subjects ---------------------------------------------------------------------------

constexpr TDeclarationChampImport irChampsMatiere[] = {
    {.Nom = "CODE", .Forme = F::Texte, .Longueur = 6, .Libelle = "WinConstCodeC"},
    {.Nom = "LIBELLE", .Forme = F::Texte, .Obligatoire = true, .Longueur = 30, .Libelle = "WinConstLibelleC"},
    {.Nom = "COULEUR", .Forme = F::Texte, .Longueur = 9, .Libelle = "WinImportationEnColonnesData_RS_CouleurMatiere"},
};

// --- Teachers ---------------------------------------------------------------------------

constexpr const char* irPartiesDiscipline[] = {"WinConstCodeC", "WinConstLibelleC"};
// Parallel to irPartiesDiscipline: 8 for the code and 15 for the label, the same lengths as the
// separate code and label fields, so a discipline has the same limits whichever way it is mapped.
constexpr std::int32_t irLongueursDiscipline[] = {8, 15};
// Names of fields declared in the same table. Once in a set they are read through its name, so
// DISCCODE becomes "DISC.DISCCODE" in TraiterLigne.
constexpr const char* irDisc[] = {"DISCCODE", "DISCLIB"};
// The same pairing for the recruitment discipline, read as "DISCRECRUT.DISCRECRUTCODE" and
// "DISCRECRUT.DISCRECRUTLIBELLE" in TraiterInfos.
constexpr const char* irDiscRecrut[] = {"DISCRECRUTCODE", "DISCRECRUTLIBELLE"};
constexpr const char* irSupports[] = {"Principal", "P", "Secondaire", "S", "Gelé", "G"};
// Parallel to irSupports, entry by entry: the full word and its initial share a value, so
// "Secondaire" and "S" both give 1. The table goes into the Longueurs slot of SUPPORT, which holds
// widths for the Multi fields; adding a spelling means adding an entry to both arrays.
constexpr std::int32_t irValeursSupports[] = {0, 0, 1, 1, 2, 2};
constexpr const char* irDiscInfos = "WinImportExportDiscipline";
constexpr const char* irAdresse = "WinImportExportAdresse";
constexpr const char* irVS = "WinImportationEnColonnesDataMenuVS";
constexpr const char* irRecrut = "WinImportationEnColonnesDataRecrutement";
constexpr const char* irRecrutC = "WinImportationEnColonnesDataRecrutementC";

// A discipline can come from one combined column (DISCCL) or from the set DISC with its code and
// label; the recruitment discipline has the same two forms. Inside a set the code is the mandatory
// part and the label is optional. Every set is declared after the fields it lists.
constexpr TDeclarationChampImport irChampsProfesseur[] = {
    {.Nom = "CIVILITE", .Forme = F::Civilite, .Libelle = "WinConstCivilite", .LibelleCourt = "WinConstCiviliteC"},
    {.Nom = "NOM", .Forme = F::Texte, .Obligatoire = true, .Longueur = 30, .Libelle = "WinImportExportNomProf"},
    {.Nom = "PRENOM", .Forme = F::Texte, .Obligatoire = true, .Longueur = 16, .Libelle = "WinConstPrenomC"},
    {.Nom = "NOMJEUNEFILLE", .Forme = F::Texte, .Longueur = 30, .Libelle = "WinImportExportNomJeuneFilleC"},
    {.Nom = "DISCCL", .Forme = F::Multi, .Libelle = "WinImportationEnColonnesDataDisciplineCodeLibelle",
     .LibelleCourt = "WinImportationEnColonnesDataDisciplineCodeLibelleC", .Infos = irDiscInfos,
     .Elements = irPartiesDiscipline, .Longueurs = irLongueursDiscipline},
    {.Nom = "DISCCODE", .Forme = F::Texte, .Obligatoire = true, .Longueur = 8,
     .Libelle = "WinImportationEnColonnesDataDisciplineCode", .LibelleCourt = "WinImportationEnColonnesDataDisciplineCodeC",
     .Infos = irDiscInfos, .DansEnsemble = true},
    {.Nom = "DISCLIB", .Forme = F::Texte, .Longueur = 15, .Libelle = "WinImportationEnColonnesDataDisciplineLibelle",
     .LibelleCourt = "WinImportationEnColonnesDataDisciplineLibelleC", .Infos = irDiscInfos},
    {.Nom = "DISC", .Forme = F::Ensemble, .Libelle = "WinConstDiscipline", .Elements = irDisc},
    {.Nom = "TEL1", .Forme = F::Telephone, .Longueur = 20, .Libelle = "WinImportExportTelFixe",
     .LibelleCourt = "WinImportExportTelFixeC"},
    {.Nom = "TEL2", .Forme = F::Telephone, .Longueur = 20, .Libelle = "WinImportExportTelPortable",
     .LibelleCourt = "WinImportExportTelPortableC"},
    {.Nom = "DATENAIS", .Forme = F::Date, .Libelle = "WinImportExportDateNaisEleveL",
     .LibelleCourt = "WinImportExportDateNaisEleveC"},
    {.Nom = "LIEUNAI", .Forme = F::Texte, .Longueur = 30, .Libelle = "WinImportExportLieuNaisEleveL",
     .LibelleCourt = "WinImportExportLieuNaisEleveC"},
    {.Nom = "EMAIL", .Forme = F::Texte, .Longueur = 60, .Libelle = "WinImportExportEMail"},
    {.Nom = "SMS", .Forme = F::Booleen, .Libelle = "WinImportExportAccepteSMSC"},
    {.Nom = "NINSEE", .Forme = F::Texte, .Longueur = 13, .Libelle = "WinImportExportNumeroINSEEL",
     .LibelleCourt = "WinImportExportNumeroINSEEC"},
    {.Nom = "ADRESSE1", .Forme = F::Texte, .Longueur = 32, .Libelle = "WinImportExportAdresse1L",
     .LibelleCourt = "WinImportExportAdresse1C", .Infos = irAdresse},
    {.Nom = "ADRESSE2", .Forme = F::Texte, .Longueur = 32, .Libelle = "WinImportExportAdresse2L",
     .LibelleCourt = "WinImportExportAdresse2C", .Infos = irAdresse},
    {.Nom = "ADRESSE3", .Forme = F::Texte, .Longueur = 32, .Libelle = "WinImportExportAdresse3L",
     .LibelleCourt = "WinImportExportAdresse3C", .Infos = irAdresse},
    {.Nom = "ADRESSE4", .Forme = F::Texte, .Longueur = 32, .Libelle = "WinImportExportAdresse4L",
     .LibelleCourt = "WinImportExportAdresse4C", .Infos = irAdresse},
    {.Nom = "CODEPOSTAL", .Forme = F::Texte, .Longueur = 5, .Libelle = "WinImportExportCodePostal",
     .LibelleCourt = "WinImportExportCodePostalC", .Infos = irAdresse},
    {.Nom = "VILLE", .Forme = F::Texte, .Longueur = 30, .Libelle = "WinImportExportVille", .Infos = irAdresse},
    {.Nom = "PAYS", .Forme = F::Texte, .Longueur = 30, .Libelle = "WinImportExportPays", .Infos = irAdresse},
    {.Nom = "APPORT", .Forme = F::Duree, .Libelle = "WinConstApportC", .Minimum = 0, .Maximum = 99},
    {.Nom = "STATUT", .Forme = F::Texte, .Longueur = 50, .Libelle = "WinImportExportStatutC"},
    {.Nom = "ABREV", .Forme = F::Texte, .Longueur = 5, .Libelle = "WinImportExportAbreviation",
     .LibelleCourt = "WinImportExportAbreviationC"},
    // The administrative record.
    {.Nom = "DISCRECRUTCL", .Forme = F::Multi, .Libelle = "WinImportationEnColonnesDataDisciplineCodeLibelle",
     .LibelleCourt = "WinImportationEnColonnesDataDisciplineCodeLibelleC", .Infos = irVS,
     .Elements = irPartiesDiscipline, .Longueurs = irLongueursDiscipline, .Suffixe = irRecrut, .SuffixeCourt = irRecrutC},
    {.Nom = "DISCRECRUTCODE", .Forme = F::Texte, .Obligatoire = true, .Longueur = 8,
     .Libelle = "WinImportationEnColonnesDataDisciplineCode", .LibelleCourt = "WinImportationEnColonnesDataDisciplineCodeC",
     .Infos = irVS, .Suffixe = irRecrut, .SuffixeCourt = irRecrutC, .DansEnsemble = true},
    {.Nom = "DISCRECRUTLIBELLE", .Forme = F::Texte, .Longueur = 15,
     .Libelle = "WinImportationEnColonnesDataDisciplineLibelle",
     .LibelleCourt = "WinImportationEnColonnesDataDisciplineLibelleC", .Infos = irVS, .Suffixe = irRecrut,
     .SuffixeCourt = irRecrutC},
    {.Nom = "DISCRECRUT", .Forme = F::Ensemble, .Libelle = "WinConstDiscipline", .Infos = irVS,
     .Elements = irDiscRecrut, .Suffixe = irRecrut},
    {.Nom = "DATEAFFEC", .Forme = F::Date, .Libelle = "WinImportExportDateAffectationL",
     .LibelleCourt = "WinImportExportDateAffectationC", .Infos = irVS},
    {.Nom = "MODAFFEC", .Forme = F::Texte, .Longueur = 25, .Libelle = "WinImportExportModaliteAffectationL",
     .LibelleCourt = "WinImportExportModaliteAffectationC", .Infos = irVS},
    {.Nom = "MODSERV", .Forme = F::Texte, .Longueur = 25, .Libelle = "WinImportExportModaliteServiceL",
     .LibelleCourt = "WinImportExportModaliteServiceC", .Infos = irVS},
    {.Nom = "DATEINSP", .Forme = F::Date, .Libelle = "WinImportExportDateInspectionL",
     .LibelleCourt = "WinImportExportDateInspectionC", .Infos = irVS},
    {.Nom = "NOTEINSP", .Forme = F::Reel, .Libelle = "WinImportExportNoteInspectionL",
     .LibelleCourt = "WinImportExportNoteInspectionC", .Infos = irVS},
    {.Nom = "GRADE", .Forme = F::Texte, .Longueur = 25, .Libelle = "WinImportExportGrade", .Infos = irVS},
    {.Nom = "DATEGRADE", .Forme = F::Date, .Libelle = "WinImportExportDateGradeL",
     .LibelleCourt = "WinImportExportDateGradeC", .Infos = irVS},
    {.Nom = "ECHELON", .Forme = F::Entier, .Libelle = "WinImportExportEchelonGradeC", .Infos = irVS, .Minimum = 0,
     .Maximum = 11},
    {.Nom = "DATEENTREEECHELON", .Forme = F::Date, .Libelle = "WinImportExportDateEntreeEchelon", .Infos = irVS},
    {.Nom = "DIPLOME", .Forme = F::Texte, .Longueur = 60, .Libelle = "WinImportExportProfesseurDiplome", .Infos = irVS},
    {.Nom = "FONCTION", .Forme = F::Texte, .Longueur = 25, .Libelle = "WinImportExportProfesseurFonctionL",
     .LibelleCourt = "WinImportExportProfesseurFonctionC", .Infos = irVS},
    {.Nom = "SUPPORT", .Forme = F::Enumere, .Libelle = "WinImportExportProfesseurSupportL", .Infos = irVS,
     .Elements = irSupports, .Longueurs = irValeursSupports, .TexteDefaut = "Gelé"},
    {.Nom = "NATURESUPPORT", .Forme = F::Texte, .Longueur = 25, .Libelle = "WinImportExportProfesseurNatureSupportL",
     .LibelleCourt = "WinImportExportProfesseurNatureSupportC", .Infos = irVS},
};

// The fields copied as they are into the teacher's record and into its administrative record.
constexpr TCopieChampImport irCopiesProfesseur[] = {
    {"ABREV", "TOrdreModifierAbreviationNomProfesseur"},
    {"APPORT", "TOrdreModifierQuotiteServiceProfesseur"},
    {"EMAIL", "TOrdreModifierEmailProfesseur"},
    {"DATEENTREEECHELON", "TOrdreModifierDateEntreeEchelonProfesseur"},
    {"DIPLOME", "TOrdreModifierDiplomeProfesseur"},
    {"NOTEINSP", "TOrdreModifierNoteInspectionProfesseur"},
    {"DATENAIS", "TOrdreModifierDateNaissanceProfesseur"},
    {"LIEUNAI", "TOrdreModifierLieuNaissanceProfesseur"},
    {"NINSEE", "TOrdreModifierNumeroInseeProfesseur"},
};
// Kept apart from irCopiesProfesseur because a new teacher receives the first name as part of its
// creation key; this copy is for a teacher already in the base, who may have been found by name
// alone.
constexpr TCopieChampImport irCopiesPrenom[] = {{"PRENOM", "TOrdreModifierPrenomProfesseur"}};
// Applied to the InfosProfesseur record, not to the teacher. VILLE, PAYS, GRADE and the other
// fields that point to another record are absent: their text must first be turned into a record
// number, which TraiterInfos does.
constexpr TCopieChampImport irCopiesInfos[] = {
    {"NOMJEUNEFILLE", "TOrdreModifierNomJeuneFilleInfosProfesseur"},
    {"ADRESSE1", "TOrdreModifierAdresse1InfosProfesseur"},
    {"ADRESSE2", "TOrdreModifierAdresse2InfosProfesseur"},
    {"ADRESSE3", "TOrdreModifierAdresse3InfosProfesseur"},
    {"ADRESSE4", "TOrdreModifierAdresse4InfosProfesseur"},
    {"CODEPOSTAL", "TOrdreModifierCodePostalInfosProfesseur"},
    {"TEL1", "TOrdreModifierNumeroTel1InfosProfesseur"},
    {"TEL2", "TOrdreModifierNumeroTel2InfosProfesseur"},
    {"ECHELON", "TOrdreModifierEchelonGradeInfosProfesseur"},
    {"DATEGRADE", "TOrdreModifierDateGradeInfosProfesseur"},
    {"DATEAFFEC", "TOrdreModifierDateAffectationInfosProfesseur"},
    {"DATEINSP", "TOrdreModifierDateInspectionInfosProfesseur"},
    {"SUPPORT", "TOrdreModifierSupportInfosProfesseur"},
};

// --- Classes ----------------------------------------------------------------------------

constexpr const char* irPartiesProfPrincipal[] = {"WinImportExportProfPrincipal", "WinImportExportProfPrincipal"};
// One width for each of the two head teachers that the PROFPRINC cell can hold; the position in
// the cell decides which of the two orders TraiterLigne uses.
constexpr std::int32_t irLongueursProfPrincipal[] = {49, 49};

// NOM is a structure and can name a part of a class as well as a class. The three other fields are
// used when the line creates a class, and are ignored for a part or for a class that already
// exists.
constexpr TDeclarationChampImport irChampsClasse[] = {
    {.Nom = "NOM", .Forme = F::Structures, .Obligatoire = true, .Libelle = "WinImportExportNomClasse"},
    {.Nom = "EFFECTIF", .Forme = F::Entier, .Libelle = "WinConstEffectif", .Minimum = 0, .Maximum = 999},
    {.Nom = "NIVEAU", .Forme = F::Niveau, .Libelle = "WinImportExportNiveau"},
    {.Nom = "PROFPRINC", .Forme = F::Multi, .Libelle = "WinImportExportProfPrincipal",
     .LibelleCourt = "WinImportExportProfPrincipalC", .Elements = irPartiesProfPrincipal,
     .Longueurs = irLongueursProfPrincipal, .Numeroter = true},
};

// --- Rooms ------------------------------------------------------------------------------

constexpr TDeclarationChampImport irChampsSalle[] = {
    {.Nom = "NOM", .Forme = F::Texte, .Obligatoire = true, .Longueur = 15, .Libelle = "WinImportExportNomSalle"},
    {.Nom = "CAPACITE", .Forme = F::Entier, .Libelle = "WinImportExportCapacite", .Minimum = 0, .Maximum = 999},
    {.Nom = "NOMBRE", .Forme = F::Entier, .Libelle = "WinConstNombre", .Minimum = 0, .Maximum = 99, .Defaut = 1},
    {.Nom = "INFOS", .Forme = F::Texte, .Longueur = 40, .Libelle = "WinConstInfos"},
};
// Applied right after a room is created; a room already in the base keeps its values.
constexpr TCopieChampImport irCopiesSalle[] = {
    {"CAPACITE", "TOrdreModifierCapaciteSalle"},
    {"NOMBRE", "TOrdreModifierNombreDOccurencesSalle"},
    {"INFOS", "TOrdreModifierInfosSalle"},
};

// --- MEF --------------------------------------------------------------------------------

constexpr const char* irDiscMEF[] = {"DISCCODE", "DISCLIBELLE"};
constexpr const char* irModalites[] = {"", "S", "O", "F", "N", "X"};
// DISC is itself a set, so its members sit two levels down: the code is read as
// "RELATIONMAFMEF.DISC.DISCCODE".
constexpr const char* irRelation[] = {"CODEMATIERE",       "LIBELLEMATIERE",       "PONDERATION",       "DISC",
                                      "DISCCL",            "EFFECTIFMATMEF",       "EFFECTIFGROUPEMATMEF",
                                      "DUREECLASSEMATMEF", "DUREEDEDOUBLEEMATMEF", "DUREEREDUITEMATMEF",
                                      "MODELECTIONMATMEF"};
constexpr const char* irMatiereInfos = "WinImportExportMatiere";

// A line describes a MEF and, through the set RELATIONMAFMEF, one subject taught in it. A MEF with
// five subjects therefore takes five lines that repeat its codes. The mandatory subject code and
// label belong to the set, as DansEnsemble marks them.
constexpr TDeclarationChampImport irChampsMEF[] = {
    {.Nom = "CODE1", .Forme = F::Texte, .Obligatoire = true, .Longueur = 6, .Libelle = "WinImportExportCode1"},
    {.Nom = "CODE2", .Forme = F::Texte, .Longueur = 5, .Libelle = "WinImportExportCode2"},
    {.Nom = "LIBELLE", .Forme = F::Texte, .Longueur = 6, .Libelle = "WinConstLibelle", .LibelleCourt = "WinConstLibelleC"},
    {.Nom = "LIBELLELONG", .Forme = F::Texte, .Longueur = 40, .Libelle = "WinImportExportLibelleLong",
     .LibelleCourt = "WinImportExportLibelleLongC"},
    {.Nom = "NIVEAU", .Forme = F::Niveau, .Libelle = "WinImportExportNiveau"},
    {.Nom = "EFFECTIF", .Forme = F::Entier, .Libelle = "WinConstEffectif", .Minimum = 0, .Maximum = 999},
    {.Nom = "EFFECTIFPARCLASSE", .Forme = F::Entier, .Libelle = "WinImportExportEffectifParClasse",
     .LibelleCourt = "WinImportExportEffectifParClasseC", .Minimum = 0, .Maximum = 999},
    {.Nom = "CODEMATIERE", .Forme = F::Texte, .Obligatoire = true, .Longueur = 6, .Libelle = "WinImportExportCodeMatiere",
     .LibelleCourt = "WinImportExportCodeMatiereC", .Infos = irMatiereInfos, .DansEnsemble = true},
    {.Nom = "LIBELLEMATIERE", .Forme = F::Texte, .Obligatoire = true, .Longueur = 30,
     .Libelle = "WinImportExportLibelleMatiere", .LibelleCourt = "WinImportExportLibelleMatiereC",
     .Infos = irMatiereInfos, .DansEnsemble = true},
    {.Nom = "PONDERATION", .Forme = F::Ponderation, .Libelle = "WinConstPonderation", .LibelleCourt = "WinConstPonderationC"},
    {.Nom = "DISCCODE", .Forme = F::Texte, .Obligatoire = true, .Longueur = 8,
     .Libelle = "WinImportationEnColonnesDataDisciplineCode", .LibelleCourt = "WinImportationEnColonnesDataDisciplineCodeC",
     .Infos = irDiscInfos, .DansEnsemble = true},
    {.Nom = "DISCLIBELLE", .Forme = F::Texte, .Longueur = 15, .Libelle = "WinImportationEnColonnesDataDisciplineLibelle",
     .LibelleCourt = "WinImportationEnColonnesDataDisciplineLibelleC", .Infos = irDiscInfos},
    {.Nom = "DISC", .Forme = F::Ensemble, .Libelle = "WinConstDiscipline", .Elements = irDiscMEF},
    {.Nom = "DISCCL", .Forme = F::Multi, .Libelle = "WinImportationEnColonnesDataDisciplineCodeLibelle",
     .LibelleCourt = "WinImportationEnColonnesDataDisciplineCodeLibelleC", .Infos = irDiscInfos,
     .Elements = irPartiesDiscipline, .Longueurs = irLongueursDiscipline},
    {.Nom = "EFFECTIFMATMEF", .Forme = F::Entier, .Libelle = "WinImportExportEffectifMatiere",
     .LibelleCourt = "WinImportExportEffectifMatiereC", .Minimum = 0, .Maximum = 999},
    {.Nom = "EFFECTIFGROUPEMATMEF", .Forme = F::Entier, .Libelle = "WinImportExportEffectifParGroupe",
     .LibelleCourt = "WinImportExportEffectifParGroupeC", .Minimum = 0, .Maximum = 999},
    {.Nom = "DUREECLASSEMATMEF", .Forme = F::DureeGrille, .Libelle = "WinImportExportDureeClasse",
     .LibelleCourt = "WinImportExportDureeClasseC"},
    {.Nom = "DUREEDEDOUBLEEMATMEF", .Forme = F::DureeGrille, .Libelle = "WinImportExportDureeDedoublee",
     .LibelleCourt = "WinImportExportDureeDedoubleeC"},
    {.Nom = "DUREEREDUITEMATMEF", .Forme = F::DureeGrille, .Libelle = "WinImportExportDureeReduite",
     .LibelleCourt = "WinImportExportDureeReduiteC"},
    {.Nom = "MODELECTIONMATMEF", .Forme = F::Enumere, .Libelle = "WinImportExportModaliteDElection",
     .LibelleCourt = "WinImportExportModaliteDElectionC", .Elements = irModalites, .TexteDefaut = "Q1"},
    {.Nom = "RELATIONMAFMEF", .Forme = F::Ensemble, .Libelle = "WinImportationEnColonnesDataAffectationMatiere",
     .Elements = irRelation},
};
// Written when the line creates the MEF. The following lines that repeat the same MEF leave these
// two values as they are.
constexpr TCopieChampImport irCopiesNouvelleMEF[] = {
    {"EFFECTIF", "TOrdreModifierEffectifMEFMEF"},
    {"EFFECTIFPARCLASSE", "TOrdreModifierEffectifParClasseMEF"},
};
// The names carry the path of the set, since these fields are read as members of RELATIONMAFMEF.
// The orders go to the relation between subject and MEF, not to the MEF, which has an EFFECTIF
// field of its own.
constexpr TCopieChampImport irCopiesRelation[] = {
    {"RELATIONMAFMEF.EFFECTIFMATMEF", "TOrdreModifierEffectifRelationMatiereMEF"},
    {"RELATIONMAFMEF.EFFECTIFGROUPEMATMEF", "TOrdreModifierEffectifParGroupeRelationMatiereMEF"},
    {"RELATIONMAFMEF.DUREECLASSEMATMEF", "TOrdreModifierDureeClasseEtablissementRelationMatiereMEF"},
    {"RELATIONMAFMEF.DUREEDEDOUBLEEMATMEF", "TOrdreModifierDureeDedoubleeEtablissementRelationMatiereMEF"},
    {"RELATIONMAFMEF.DUREEREDUITEMATMEF", "TOrdreModifierDureeReduiteEtablissementRelationMatiereMEF"},
    {"RELATIONMAFMEF.MODELECTIONMATMEF", "TOrdreModifierModaliteDElectionRelationMatiereMEF"},
};

// --- The kinds --------------------------------------------------------------------------

constexpr TGenreImportRessource irMatieres{irChampsMatiere, "WinImportationEnColonnesDataImportMatiere",
                                           "FicImporMatieres", G::Matiere, true};
constexpr TGenreImportRessource irProfesseurs{irChampsProfesseur, "WinImportationEnColonnesDataImportProfesseur",
                                              "FicImporEnseignants", G::Professeur, true};
constexpr TGenreImportRessource irClasses{irChampsClasse, "WinImportationEnColonnesDataImportClasse", "FicImporClasses",
                                          G::Classe, true};
constexpr TGenreImportRessource irSalles{irChampsSalle, "WinImportationEnColonnesDataImportSalle", "FicImporSalles",
                                         G::Salle, true};
// The one kind whose last value is false: Fin then leaves its list unsorted.
constexpr TGenreImportRessource irMEF{irChampsMEF, "WinImportationEnColonnesDataImportMEF", "FicImportMefs", G::MEF,
                                      false};

// Names and codes are cut to the declared length before the search as well as before the creation.
// Otherwise a long name would be stored short and searched long, and the next run would not find
// it again.
std::string irCouper(const std::string& texte, std::size_t largeur) { return platform::PremiersCaracteres(texte, largeur); }

// A colour written as an integer (decimal, or hexadecimal after "$" or "0x"); false when it
// is not one.
bool irLireCouleur(const std::string& texte, std::int64_t& couleur) {
  // A view, so that dropping the prefix copies nothing; the caller's text stays whole for the
  // error message.
  std::string_view t = texte;
  int base = 10;
  // std::from_chars knows no prefix: given "0x1F" in base 16 it would read 0 and stop at the "x".
  // Once the prefix is removed, "$1F" and "0x1F" both give 31.
  if (t.starts_with('$')) {
    t.remove_prefix(1);
    base = 16;
  } else if (t.starts_with("0x") || t.starts_with("0X")) {
    t.remove_prefix(2);
    base = 16;
  }
  // The 32-bit signed type sets the accepted range: "$7FFFFFFF" passes as 2147483647, while
  // "$80000000" is out of range and is refused. A minus sign is accepted, a plus sign or a leading
  // space is not.
  std::int32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur, base);
  // The whole text must be consumed: "12abc" converts to 12 but stops at the "a", so it is
  // refused. A lone "$" leaves an empty text and is refused too.
  if (t.empty() || erreur != std::errc() || fin != t.data() + t.size()) return false;
  // Written on success alone, so the caller's variable keeps its value when the text is refused.
  couleur = valeur;
  return true;
}

}  // namespace

// --- The common part --------------------------------------------------------------------

TImportRessourceEnColonnes::TImportRessourceEnColonnes(const TGenreImportRessource& genre, ICiblesImport* cibles)
    : TImportationEnColonnes(cibles), Genre(genre) {
  // Translated once here, then passed to CompterCreation and CompterModification as the name under
  // which the records of this kind are counted.
  LibelleEntite = TexteTraduit(genre.Libelle);
}

// Declares the fields of the kind's table. The class import overrides this to set its separator
// option first, then comes back here.
void TImportRessourceEnColonnes::DefinirChamps() { DeclarerChamps(*this, Genre.Champs); }

// The list is sorted once, at the end of the run, because TraiterLigne adds records without
// sorting.
void TImportRessourceEnColonnes::Fin() {
  if (Genre.AvecFin) Cibles().TrierListe(Genre.Liste);
}

void TImportRessourceEnColonnes::Titre(std::string& texte) const { texte = TexteTraduit(Genre.Titre); }

// Called after a successful creation: the new record joins the extraction and is counted as
// created. Calling it for a record that was found would count it as new.
void TImportRessourceEnColonnes::CompterNouvelle(TGenreCibleImport genre, std::int32_t position) {
  Cibles().AjouterAExtraction(genre, position);
  CompterCreation(LibelleEntite, 1);
}

// Ends by throwing in every case. The callers depend on it: they use the position of the record
// straight after the call without testing it again. The reason given by the base comes first;
// without one, a refused room B12 gives: La création de "B12" a été refusée.
void TImportRessourceEnColonnes::Refuser(const std::string& nom) const {
  const std::string refus = Cibles().DernierRefus();
  throw EExceptionImportExport(refus.empty() ? TexteRessourceFormate(RS_CreationRefusee, {nom}) : refus);
}

// Takes the combined field and the two members of the set, named with their full path. Callers
// treat a result of 0 or less as no discipline and then send no order, which leaves the current
// one in place.
std::int32_t TImportRessourceEnColonnes::DisciplineDe(const std::string& multi, const std::string& codeEnsemble,
                                                      const std::string& libelleEnsemble) {
  return DisciplineDesChamps(*this, multi, codeEnsemble, libelleEnsemble);
}

// --- Subjects ---------------------------------------------------------------------------

TImportEnColonnesMatiere::TImportEnColonnesMatiere(ICiblesImport* cibles) : TImportRessourceEnColonnes(irMatieres, cibles) {
  // Called in the body of each final class and not in the shared base constructor: while a base
  // constructor runs, a virtual call does not reach the overrides of the derived class, such as
  // the DefinirChamps of the class import.
  Initialiser();
}

// On a subject that already exists, the colour is the one thing a line can change. A line counts
// as a creation or as a modification, not as both.
void TImportEnColonnesMatiere::TraiterLigne(int, const TCorrespondanceImport&) {
  // A colour that is not an integer refuses the line, in the preview as in the import.
  std::int64_t couleur = 0;
  const bool avecCouleur = EstRenseigne("COULEUR");
  if (avecCouleur && !irLireCouleur(LireTexte("COULEUR"), couleur)) {
    throw EExceptionImportStatut(3, TexteRessourceFormate(RS_CouleurIncorrecte, {LireTexte("COULEUR")}));
  }
  // Placed after the colour check, which needs nothing from the base, and before the first use of
  // the base.
  if (EnSimulation) return;
  ICiblesImport& base = Cibles();
  const std::string libelle = irCouper(LireTexte("LIBELLE"), 30);
  std::string code = irCouper(LireTexte("CODE"), 6);
  if (libelle.empty()) return;
  // Without a code, one is derived from the label. The same label gives the same code each time,
  // so a later line or run searches with the key under which the subject was created.
  if (code.empty()) code = irCouper(CleSansCasse(libelle), 6);
  std::int32_t matiere = base.Chercher(G::Matiere, indexcible::Principal, {code, libelle});
  // Kept before matiere is overwritten by the creation; the count at the end needs to know which
  // case applied.
  const bool existait = matiere > 0;
  if (!existait) {
    matiere = base.Creer(G::Matiere, {code, libelle});
    if (matiere <= 0) Refuser(libelle);
    // For a new subject only: one already in the base keeps the constraints it has.
    base.InitialiserContraintesMatiere(matiere);
    CompterNouvelle(G::Matiere, matiere);
  }
  if (!avecCouleur) return;
  // The order of the two conditions matters. ModifierChamp must run first, so that a new subject
  // receives its colour too; testing existait first would skip the change. The second test merely
  // keeps a new subject from also being counted as modified.
  if (base.ModifierChamp(G::Matiere, matiere, {"TOrdreModifierCouleurMatiere", couleur}) && existait) {
    CompterModification(LibelleEntite, 1);
  }
}

// --- Teachers ---------------------------------------------------------------------------

TImportEnColonnesProfesseur::TImportEnColonnesProfesseur(ICiblesImport* cibles)
    : TImportRessourceEnColonnes(irProfesseurs, cibles) {
  Initialiser();
}

// A teacher who is found is updated, unlike a class or a room. The values are gathered before the
// two cases separate, so a creation and an update send the same orders, except for the first name.
void TImportEnColonnesProfesseur::TraiterLigne(int, const TCorrespondanceImport& correspondance) {
  if (EnSimulation) return;
  ICiblesImport& base = Cibles();
  const std::string nom = LireTexte("NOM"), prenom = LireTexte("PRENOM");
  if (nom.empty()) return;
  // The name with the first name is tried first, the name alone second. A teacher found by the
  // second search takes the first name of the line through irCopiesPrenom.
  std::int32_t professeur = base.Chercher(G::Professeur, indexcible::Principal, {nom, prenom});
  if (professeur <= 0) professeur = base.Chercher(G::Professeur, indexcible::ProfesseurNomSeul, {nom});

  // The teacher's own fields, each with its order; a lookup that finds nothing leaves the
  // current value.
  std::vector<TValeurOrdreImport> valeurs = ValeursDonnees(*this, irCopiesProfesseur);
  if (EstRenseigne("CIVILITE")) {
    if (const std::int32_t c = TrouverCivilite(LireTexte("CIVILITE"), 0); c > 0)
      valeurs.push_back({"TOrdreModifierCiviliteProfesseur", std::int64_t{c}});
  }
  if (EstRenseigne("STATUT")) {
    if (const std::int32_t s = TrouverOuCreerStatutProfesseur(LireTexte("STATUT"), 0); s > 0)
      valeurs.push_back({"TOrdreModifierStatutProfesseur", std::int64_t{s}});
  }
  // This is the teaching discipline; the recruitment discipline is stored by TraiterInfos in the
  // administrative record.
  if (const std::int32_t d = DisciplineDe("DISCCL", "DISC.DISCCODE", "DISC.DISCLIB"); d > 0)
    valeurs.push_back({"TOrdreModifierDisciplineProfesseur", std::int64_t{d}});
  // Tests whether the column is mapped, not whether the cell is filled. A mapped column therefore
  // sends 0 or 1 for every line, even with an empty cell, while an unmapped one leaves the current
  // choice.
  if (correspondance.EstAssocie(ChampParNom("SMS")))
    valeurs.push_back({"TOrdreModifierAccepteSMSProfesseur", std::int64_t{LireBooleen("SMS") ? 1 : 0}});

  if (professeur <= 0) {
    // The values travel with the creation, so they are not applied a second time in this branch.
    professeur = base.CreerAvecChamps(G::Professeur, {nom, prenom}, valeurs);
    // The message names the teacher as "Durand Marie", or "Durand" with no trailing space when the
    // first name is empty.
    if (professeur <= 0) Refuser(nom + (prenom.empty() ? "" : " " + prenom));
    CompterNouvelle(G::Professeur, professeur);
    (void)TraiterInfos(professeur);  // a new teacher is counted as created only
    return;
  }
  // Taken before the first order. Comparing it with the state after the orders shows a real
  // change: a line that rewrites the values already present is not counted as a modification.
  const std::string avant = base.Empreinte(G::Professeur, professeur);
  const std::vector<TValeurOrdreImport> prenoms = ValeursDonnees(*this, irCopiesPrenom);
  valeurs.insert(valeurs.begin(), prenoms.begin(), prenoms.end());
  (void)AppliquerValeurs(base, G::Professeur, professeur, valeurs);
  // Run in its own statement, so the administrative record is processed whatever happened to the
  // teacher. The test below then counts one modification, even when both records changed.
  const bool infosChangees = TraiterInfos(professeur);
  if (infosChangees || base.Empreinte(G::Professeur, professeur) != avant) CompterModification(LibelleEntite, 1);
}

// Finds or creates the administrative record of the teacher, fills it, and tells whether its
// content changed. It needs the position of a teacher already in the base, hence the call after
// the creation.
bool TImportEnColonnesProfesseur::TraiterInfos(std::int32_t professeur) {
  ICiblesImport& base = Cibles();
  // The key is the position of the teacher written in decimal: teacher 42 has the record found
  // under "42".
  const std::string cle = std::to_string(professeur);
  std::int32_t infos = base.Chercher(G::InfosProfesseur, indexcible::Principal, {cle});
  if (infos <= 0) infos = base.Creer(G::InfosProfesseur, {cle});
  // A refused record does not reject the line: the teacher stays as imported and the
  // administrative fields are dropped.
  if (infos <= 0) return false;
  // Taken after a possible creation, so a new record that receives no value does not count as a
  // change.
  const std::string avant = base.Empreinte(G::InfosProfesseur, infos);
  std::vector<TValeurOrdreImport> valeurs = ValeursDonnees(*this, irCopiesInfos);
  // The referenced records, found or created.
  const auto reference = [&](const char* champ, const char* ordre,
                             std::int32_t (TImportationEnColonnes::*trouver)(const std::string&, std::int32_t)) {
    // An empty cell stops here, so no blank town or grade is searched for or created, and the
    // current reference stays. The search method comes as a member pointer, which lets one helper
    // serve all the kinds of reference.
    if (!EstRenseigne(champ)) return;
    if (const std::int32_t n = (this->*trouver)(LireTexte(champ), 0); n > 0) valeurs.push_back({ordre, std::int64_t{n}});
  };
  // These calls can create the town, the country and the other records at once, while the orders
  // that link them to the teacher wait in the list until AppliquerValeurs.
  reference("VILLE", "TOrdreModifierVilleInfosProfesseur", &TImportationEnColonnes::TrouverOuCreerVille);
  reference("PAYS", "TOrdreModifierPaysInfosProfesseur", &TImportationEnColonnes::TrouverOuCreerPays);
  reference("GRADE", "TOrdreModifierGradeInfosProfesseur", &TImportationEnColonnes::TrouverOuCreerGrade);
  reference("MODAFFEC", "TOrdreModifierModaliteAffectationInfosProfesseur",
            &TImportationEnColonnes::TrouverOuCreerModaliteAffectation);
  reference("MODSERV", "TOrdreModifierModaliteServiceInfosProfesseur",
            &TImportationEnColonnes::TrouverOuCreerModaliteService);
  reference("FONCTION", "TOrdreModifierFonctionProfInfosProfesseur", &TImportationEnColonnes::TrouverOuCreerFonction);
  reference("NATURESUPPORT", "TOrdreModifierNatureSupportInfosProfesseur",
            &TImportationEnColonnes::TrouverOuCreerNatureSupport);
  // Resolved like the teaching discipline, but from the DISCRECRUT fields and into the
  // administrative record, so the two can differ for one teacher.
  if (const std::int32_t d = DisciplineDe("DISCRECRUTCL", "DISCRECRUT.DISCRECRUTCODE", "DISCRECRUT.DISCRECRUTLIBELLE"); d > 0)
    valeurs.push_back({"TOrdreModifierDisciplineInfosProfesseur", std::int64_t{d}});
  (void)AppliquerValeurs(base, G::InfosProfesseur, infos, valeurs);
  return base.Empreinte(G::InfosProfesseur, infos) != avant;
}

// --- Classes ----------------------------------------------------------------------------

TImportEnColonnesClasse::TImportEnColonnesClasse(ICiblesImport* cibles) : TImportRessourceEnColonnes(irClasses, cibles) {
  Initialiser();
}

void TImportEnColonnesClasse::DefinirChamps() {
  // Set each time the fields are defined, and read at the start of the run: a value stored in
  // between is the one that applies.
  Options->Modifier(irOption, ValeurPropChaine("+"));
  TImportRessourceEnColonnes::DefinirChamps();
}

// Gives the separator to the fields before the first line is read. Its tests run in order: the
// option exists, it is a string, it is not empty. The last one protects front(), which is
// undefined on an empty string. If one fails, both fields keep the separator they already have.
void TImportEnColonnesClasse::Debut() {
  TypeValeurProp valeur;
  if (!Options->Trouver(irOption, valeur) || valeur.Genre() != tvString || valeur.Chaine().empty()) return;
  // One character is used: an option of "+;" separates on "+".
  const char separateur = valeur.Chaine().front();
  if (auto* profs = dynamic_cast<TChampStdStringMulti*>(ChampParNom("PROFPRINC"))) profs->SeparateurSousChamps = separateur;
  if (auto* noms = dynamic_cast<TChampStructures*>(ChampParNom("NOM"))) noms->SeparateurRessources = separateur;
}

// Handles the first structure found in the NOM cell, which is either a part, with its class and
// partition, or a class. Another kind of structure is passed over.
void TImportEnColonnesClasse::TraiterLigne(int, const TCorrespondanceImport&) {
  if (EnSimulation) return;
  const auto* noms = dynamic_cast<const TChampStructures*>(ChampParNom("NOM"));
  if (noms == nullptr || noms->Structures.empty()) return;
  const TChampStructures::TStructure& s = noms->Structures.front();
  using TG = TChampStructures::TGenreStructure;
  if (s.Genre == TG::Partie) {
    // The class, its partition and the part, each created when missing.
    const std::int32_t classe = TrouverOuCreerClasse(s.NomClasse, 0, true);
    // Each level needs the position of the one above it. A class that could not be found or
    // created gives no partition, and a missing partition gives no part. The other columns are not
    // read for a part.
    const std::int32_t partition = classe > 0 ? TrouverOuCreerPartition(s.NomPartition, classe, 0) : 0;
    if (partition > 0) (void)TrouverOuCreerPartie(s.Nom, partition, 0);
    return;
  }
  if (s.Genre != TG::Classe) return;
  ICiblesImport& base = Cibles();
  // Tidied and cut before the search, so the key searched for is the one used by the creation.
  const std::string nom = irCouper(Epure(s.Nom), TChampStructures::LongueurNomClasse);
  // The existing class is left even when the line fills the size, the level or the head teachers;
  // those columns serve a class created by this line.
  if (nom.empty() || base.Chercher(G::Classe, indexcible::Principal, {nom}) > 0) return;  // left unchanged
  const std::int32_t classe = base.Creer(G::Classe, {nom});
  if (classe <= 0) Refuser(nom);
  CompterNouvelle(G::Classe, classe);
  std::vector<TValeurOrdreImport> valeurs;
  if (EstRenseigne("EFFECTIF")) valeurs.push_back({"TOrdreModifierEffectifClasse", std::int64_t{LireEntier("EFFECTIF")}});
  // A base that does not manage levels sends no level order, even with the column filled. With
  // levels, a text that matches none leaves the class without one; TrouverNiveau only looks, where
  // other helpers also create.
  if (base.AvecNiveaux() && EstRenseigne("NIVEAU")) {
    if (const std::int32_t n = TrouverNiveau(LireTexte("NIVEAU"), 0); n > 0)
      valeurs.push_back({"TOrdreModifierNiveauClasse", std::int64_t{n}});
  }
  if (const auto* profs = dynamic_cast<const TChampStdStringMulti*>(ChampParNom("PROFPRINC"))) {
    // Same order as the parts of the cell: part 0 goes to the first head teacher, part 1 to the
    // second. If part 0 is empty and part 1 is filled, the teacher still goes to the second place
    // and is not moved up.
    constexpr const char* ordres[] = {"TOrdreModifierProfPrincipalClasse", "TOrdreModifierProfPrincipal2Classe"};
    for (int i = 0; i < 2; ++i) {
      // Without this test an empty part would be passed to a method that creates the teachers it
      // does not find.
      if (Epure(profs->SousValeur(i)).empty()) continue;
      if (const std::int32_t p = TrouverOuCreerProfesseur(profs->SousValeur(i), 0, true); p > 0)
        valeurs.push_back({ordres[i], std::int64_t{p}});
    }
  }
  (void)AppliquerValeurs(base, G::Classe, classe, valeurs);
}

// --- Rooms ------------------------------------------------------------------------------

TImportEnColonnesSalle::TImportEnColonnesSalle(ICiblesImport* cibles) : TImportRessourceEnColonnes(irSalles, cibles) {
  Initialiser();
}

void TImportEnColonnesSalle::TraiterLigne(int, const TCorrespondanceImport&) {
  if (EnSimulation) return;
  ICiblesImport& base = Cibles();
  // Two names with the same first 15 characters have the same key: "Laboratoire de physique" and
  // "Laboratoire de chimie" both shorten to "Laboratoire de ", so once the first room exists the
  // second line is passed over.
  const std::string nom = irCouper(LireTexte("NOM"), 15);
  if (nom.empty() || base.Chercher(G::Salle, indexcible::Principal, {nom}) > 0) return;  // left unchanged
  const std::int32_t salle = base.Creer(G::Salle, {nom});
  if (salle <= 0) Refuser(nom);
  CompterNouvelle(G::Salle, salle);
  (void)AppliquerValeurs(base, G::Salle, salle, ValeursDonnees(*this, irCopiesSalle));
}

// --- MEF --------------------------------------------------------------------------------

TImportEnColonnesMEF::TImportEnColonnesMEF(ICiblesImport* cibles) : TImportRessourceEnColonnes(irMEF, cibles) {
  Initialiser();
}

// Works in two stages: the MEF, then its relation with the subject of the line. The second stage
// also runs when the MEF was found, which is how successive lines add subjects to one MEF.
void TImportEnColonnesMEF::TraiterLigne(int, const TCorrespondanceImport&) {
  if (EnSimulation) return;
  ICiblesImport& base = Cibles();
  bool cree = false;
  if (LireTexte("CODE1").empty()) return;
  // The method reports through cree whether it made the MEF or found it. The long label is the
  // third argument and the short one the last, the reverse of their order in the table.
  const std::int32_t mef =
      TrouverOuCreerMEF(LireTexte("CODE1"), LireTexte("CODE2"), LireTexte("LIBELLELONG"), 0, &cree, LireTexte("LIBELLE"));
  if (mef <= 0) Refuser(LireTexte("CODE1"));
  // Level and sizes belong to a new MEF; repeated lines for the same MEF do not rewrite them.
  if (cree) {
    std::vector<TValeurOrdreImport> valeurs = ValeursDonnees(*this, irCopiesNouvelleMEF);
    if (base.AvecNiveaux() && EstRenseigne("NIVEAU")) {
      if (const std::int32_t n = TrouverNiveau(LireTexte("NIVEAU"), 0); n > 0)
        valeurs.insert(valeurs.begin(), {"TOrdreModifierNiveauMEF", std::int64_t{n}});
    }
    (void)AppliquerValeurs(base, G::MEF, mef, valeurs);
  }
  // The subject of the line and its relation with the MEF: an existing relation is left.
  const std::int32_t matiere =
      TrouverOuCreerMatiere(LireTexte("RELATIONMAFMEF.CODEMATIERE"), LireTexte("RELATIONMAFMEF.LIBELLEMATIERE"), false, 0);
  // A line without a usable subject has still done its work on the MEF and ends here without an
  // error.
  if (matiere <= 0) return;
  const std::int32_t relation = base.CreerRelationMatiereMEF(matiere, mef);
  // Beyond this point the relation is new, so the counts and the orders below do not touch one
  // that was there before the line.
  if (relation <= 0) return;
  (void)base.MarquerNouvelleRelationMatiereMEF(relation);
  // A new relation counts twice, under two names: as a modification of the MEF and as the creation
  // of a subject assignment.
  CompterModification(LibelleEntite, 1);
  CompterCreation(TexteTraduit("WinImportationEnColonnesDataAffectationsMatieres"), 1);
  std::vector<TValeurOrdreImport> valeurs;
  if (EstRenseigne("RELATIONMAFMEF.PONDERATION")) {
    const auto* p = dynamic_cast<const TChampPonderation*>(ChampParNom("RELATIONMAFMEF.PONDERATION"));
    // The quotient passed below needs a denominator other than 0. With 0 the weighting is skipped,
    // and the discipline, sizes and durations of the line are still applied.
    if (p != nullptr && p->Denominateur != 0) {
      if (const std::int32_t n = TrouverOuCreerPonderation(p->Numerateur, p->Denominateur, p->Numerateur / p->Denominateur, 0);
          n > 0)
        valeurs.push_back({"TOrdreModifierPonderationRelationMatiereMEF", std::int64_t{n}});
    }
  }
  // The set DISC lies inside RELATIONMAFMEF, so both names precede the field. The discipline is
  // stored on the relation: one subject can have another discipline in another MEF.
  if (const std::int32_t d =
          DisciplineDe("RELATIONMAFMEF.DISCCL", "RELATIONMAFMEF.DISC.DISCCODE", "RELATIONMAFMEF.DISC.DISCLIBELLE");
      d > 0)
    valeurs.push_back({"TOrdreModifierDisciplineRelationMatiereMEF", std::int64_t{d}});
  // Added after the values that had to be resolved to a record number, so that one
  // AppliquerValeurs call writes the whole relation.
  const std::vector<TValeurOrdreImport> copies = ValeursDonnees(*this, irCopiesRelation);
  valeurs.insert(valeurs.end(), copies.begin(), copies.end());
  (void)AppliquerValeurs(base, G::RelationMatiereMEF, relation, valeurs);
}

}  // namespace brevanor
