/*
 * Describes the SCONET files as constant tables and feeds them to the reader and to the base. Each
 * concrete file class hands its declaration to the TFichierXMLSconet constructor, which copies the
 * flags, root and schema and keeps a pointer to the rest. DeclarerNoeuds later replays that
 * declaration on a reader. Two ordered lists, one of file classes and one of record classes, are
 * what TBaseDbXMLSconet walks to declare its files and its tables, so their order is part of the
 * behaviour.
 */
#include "exchange/sconet/FichiersSconet.h"

#include <array>
#include <filesystem>

#include "exchange/administration/LecteurDbXML.h"
#include "exchange/sconet/ArticlesSconetPersonnes.h"

namespace brevanor {

namespace {

// Ties a container element to the record class C at compile time, which lets the tables below be
// constexpr.
template <class C>
constexpr TNoeudSconet ConteneurSconet(const char* nom) {
  return {nom, NDX_Conteneur, sconet::ClasseDe<C>()};
}

constexpr TNoeudSconet noeudsGeographieSconet[] = {
    ConteneurSconet<TArticleDbSconetBEEGeoPaysNationalite>("PAYS_NATIONALITES"),
    ConteneurSconet<TArticleDbSconetBEEGeoDepartement>("DEPARTEMENTS"),
    ConteneurSconet<TArticleDbSconetBEEGeoCommune>("COMMUNES")};

// "UAJ" and "ANNEE_SCOLAIRE" are spelled out because they are nested records themselves, like the
// PARAMETRES block, and not containers of records.
constexpr TNoeudSconet noeudsCommunSconet[] = {
    {"UAJ", NDX_EnregistrementImbrique, sconet::ClasseDe<TArticleDbSconetBEECommunUAJ>()},
    {"ANNEE_SCOLAIRE", NDX_EnregistrementImbrique, sconet::ClasseDe<TArticleDbSconetBEECommunAnneeScolaire>()},
    ConteneurSconet<TArticleDbSconetBEECommunPeriodePedagogique>("PERIODES_PEDAGOGIQUES"),
    ConteneurSconet<TArticleDbSconetBEECommunCalendrierFermeture>("CALENDRIERS_FERMETURES")};

// Names need to be distinct only within one file kind: "BOURSES" here and "BOURSES" in the student
// file lead to different record classes, since a file declares only its own table.
constexpr TNoeudSconet noeudsNomenclatureSconet[] = {
    ConteneurSconet<TArticleDbSconetBEENomencMEF>("MEFS"),
    ConteneurSconet<TArticleDbSconetBEENomencMatiere>("MATIERES"),
    ConteneurSconet<TArticleDbSconetBEENomencProgramme>("PROGRAMMES"),
    ConteneurSconet<TArticleDbSconetBEENomencOptionObligatoire>("OPTIONS_OBLIGATOIRES"),
    ConteneurSconet<TArticleDbSconetBEENomencModaliteElection>("MODALITES_ELECTION"),
    ConteneurSconet<TArticleDbSconetBEENomencRegime>("REGIMES"),
    ConteneurSconet<TArticleDbSconetBEENomencLienParente>("LIENS_PARENTE"),
    ConteneurSconet<TArticleDbSconetBEENomencBourse>("BOURSES"),
    ConteneurSconet<TArticleDbSconetBEENomencProfession>("PROFESSIONS"),
    ConteneurSconet<TArticleDbSconetBEENomencSituationEmploi>("SITUATIONS_EMPLOI"),
    ConteneurSconet<TArticleDbSconetBEENomencPCSSituation>("PCS_SITUATIONS_EMPLOI"),
    ConteneurSconet<TArticleDbSconetBEENomencProvenance>("PROVENANCES"),
    ConteneurSconet<TArticleDbSconetBEENomencMotifSortie>("MOTIFS_SORTIE"),
    ConteneurSconet<TArticleDbSconetBEENomencStatutEleve>("STATUTS_ELEVE"),
    ConteneurSconet<TArticleDbSconetBEENomencContrat>("CONTRATS"),
    ConteneurSconet<TArticleDbSconetBEENomencTypeEtablissement>("TYPES_ETABLISSEMENT")};

// Five of the eight student record kinds of genresSconet.
// TArticleDbSconetBEEEleveScolariteAnDernier, TArticleDbSconetBEEEleveOptionEleve and
// TArticleDbSconetBEEEleveStructures have tables too but are not declared at this level.
constexpr TNoeudSconet noeudsEleveSconetFichier[] = {
    ConteneurSconet<TArticleDbSconetBEEEleveEleve>("ELEVES"),
    ConteneurSconet<TArticleDbSconetBEEEleveOption>("OPTIONS"),
    ConteneurSconet<TArticleDbSconetBEEEleveStructuresEleve>("STRUCTURES"),
    ConteneurSconet<TArticleDbSconetBEEEleveBourse>("BOURSES"),
    ConteneurSconet<TArticleDbSconetBEEEleveAdresse>("ADRESSES")};

// "ADRESSES" again has its own record class here, distinct from the student one.
constexpr TNoeudSconet noeudsResponsableSconet[] = {
    ConteneurSconet<TArticleDbSconetBEERespPersonne>("PERSONNES"),
    ConteneurSconet<TArticleDbSconetBEERespResponsableEleve>("RESPONSABLES"),
    ConteneurSconet<TArticleDbSconetBEERespAdresse>("ADRESSES")};

constexpr TNoeudSconet noeudsEtablissementSconet[] = {
    ConteneurSconet<TArticleDbSconetBEEEtabmtAcademie>("ACADEMIES"),
    ConteneurSconet<TArticleDbSconetBEEEtabmtEtablissement>("ETABLISSEMENTS")};

constexpr TNoeudSconet noeudsStructuresSconet[] = {
    ConteneurSconet<TArticleDbSconetBEEStructDivision>("DIVISIONS"),
    ConteneurSconet<TArticleDbSconetBEEStructMEFAppartenace>("MEFS_APPARTENANCE"),
    ConteneurSconet<TArticleDbSconetBEEStructGroupe>("GROUPES"),
    ConteneurSconet<TArticleDbSconetBEEStructDivisionsAppartenance>("DIVISIONS_APPARTENANCE")};

// The two flags are MemeEtablissement, then AvecAdresses. With the first one false,
// VerifierAvantTransfert leaves this file's school code out of its comparison.
constexpr TDeclarationFichierSconet fichierGeographieSconet{"BEE_GEOGRAPHIQUE", "BEE_Geographique.xsd", false, false,
                                                            noeudsGeographieSconet};
constexpr TDeclarationFichierSconet fichierCommunSconet{"BEE_COMMUN", "BEE_Commun.xsd", true, false,
                                                        noeudsCommunSconet};
constexpr TDeclarationFichierSconet fichierNomenclatureSconet{"BEE_NOMENCLATURES", "BEE_Nomenclature.xsd", true, false,
                                                              noeudsNomenclatureSconet};
constexpr TDeclarationFichierSconet fichierEleveSconet{"BEE_ELEVES", "BEE_Eleve.xsd", true, false,
                                                       noeudsEleveSconetFichier};
// The only declaration with AvecAdresses set: the probe of such a file goes past the export date
// to look for an address.
constexpr TDeclarationFichierSconet fichierResponsableSconet{"BEE_RESPONSABLES", "BEE_Responsable.xsd", true, true,
                                                             noeudsResponsableSconet};
// Like geography, not tied to one school, so its code is not compared either.
constexpr TDeclarationFichierSconet fichierEtablissementSconet{"BEE_ETABLISSEMENTS", "BEE_Etablissement.xsd", false,
                                                               false, noeudsEtablissementSconet};
constexpr TDeclarationFichierSconet fichierStructuresSconet{"BEE_STRUCTURES", "BEE_Structure.xsd", true, false,
                                                            noeudsStructuresSconet};

// Gives a function that returns the class, not the class itself; DeclarerFichiers calls it when
// the list is walked.
template <class C>
constexpr TClasse::Acces FichierSconet() {
  return detail::AccesParent<C>();
}

// The reading order, which is not the order of the declarations above: students come before
// guardians, and establishments come second.
constexpr std::array fichiersSconet{
    FichierSconet<TFichierXMLSconetGeographie>(),   FichierSconet<TFichierXMLSconetEtablissement>(),
    FichierSconet<TFichierXMLSconetCommun>(),       FichierSconet<TFichierXMLSconetNomenclature>(),
    FichierSconet<TFichierXMLSconetStructures>(),   FichierSconet<TFichierXMLSconetEleve>(),
    FichierSconet<TFichierXMLSconetResponsable>()};

// The transfer order, distinct from the reading order: establishments are read second but
// transferred after the structures, and student addresses and grants go before the students.
// Moving an entry changes which records are already transferred when a later one refers to them.
constexpr std::array genresSconet{
    sconet::ClasseDe<TArticleDbSconetBEEParametres>(),
    sconet::ClasseDe<TArticleDbSconetBEEGeoPaysNationalite>(),
    sconet::ClasseDe<TArticleDbSconetBEEGeoDepartement>(),
    sconet::ClasseDe<TArticleDbSconetBEEGeoCommune>(),
    sconet::ClasseDe<TArticleDbSconetBEECommunUAJ>(),
    sconet::ClasseDe<TArticleDbSconetBEECommunAnneeScolaire>(),
    sconet::ClasseDe<TArticleDbSconetBEECommunPeriodePedagogique>(),
    sconet::ClasseDe<TArticleDbSconetBEECommunCalendrierFermeture>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencMEF>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencMatiere>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencProgramme>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencOptionObligatoire>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencModaliteElection>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencRegime>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencLienParente>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencBourse>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencProfession>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencSituationEmploi>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencPCSSituation>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencProvenance>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencMotifSortie>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencStatutEleve>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencContrat>(),
    sconet::ClasseDe<TArticleDbSconetBEENomencTypeEtablissement>(),
    sconet::ClasseDe<TArticleDbSconetBEEStructDivision>(),
    sconet::ClasseDe<TArticleDbSconetBEEStructMEFAppartenace>(),
    sconet::ClasseDe<TArticleDbSconetBEEStructGroupe>(),
    sconet::ClasseDe<TArticleDbSconetBEEStructDivisionsAppartenance>(),
    sconet::ClasseDe<TArticleDbSconetBEEEtabmtAcademie>(),
    sconet::ClasseDe<TArticleDbSconetBEEEtabmtEtablissement>(),
    sconet::ClasseDe<TArticleDbSconetBEEEleveAdresse>(),
    sconet::ClasseDe<TArticleDbSconetBEEEleveBourse>(),
    sconet::ClasseDe<TArticleDbSconetBEEEleveEleve>(),
    sconet::ClasseDe<TArticleDbSconetBEEEleveScolariteAnDernier>(),
    sconet::ClasseDe<TArticleDbSconetBEEEleveOption>(),
    sconet::ClasseDe<TArticleDbSconetBEEEleveOptionEleve>(),
    sconet::ClasseDe<TArticleDbSconetBEEEleveStructuresEleve>(),
    sconet::ClasseDe<TArticleDbSconetBEEEleveStructures>(),
    sconet::ClasseDe<TArticleDbSconetBEERespPersonne>(),
    sconet::ClasseDe<TArticleDbSconetBEERespResponsableEleve>(),
    sconet::ClasseDe<TArticleDbSconetBEERespAdresse>()};
// 1 for PARAMETRES, 3 geography, 4 common, 16 nomenclatures, 4 structures, 2 establishments, 8
// students and 3 guardians make 41. Adding a kind means changing this number; a kind listed twice
// in place of another would still pass.
static_assert(genresSconet.size() == 41);

}  // namespace

// The macro below gives each file kind its class definition and a default constructor bound to its
// declaration, so a new kind needs a declaration, a line here, one in the header and an entry in
// fichiersSconet.
BV_DEFINIR_CLASSE(TFichierXMLSconet, TFichierXML)
#define BV_DEFINIR_FICHIER_SCONET(T, Declaration) \
  BV_DEFINIR_CLASSE(T, TFichierXMLSconet)         \
  T::T() : TFichierXMLSconet(Declaration) {}
BV_DEFINIR_FICHIER_SCONET(TFichierXMLSconetGeographie, fichierGeographieSconet)
BV_DEFINIR_FICHIER_SCONET(TFichierXMLSconetCommun, fichierCommunSconet)
BV_DEFINIR_FICHIER_SCONET(TFichierXMLSconetNomenclature, fichierNomenclatureSconet)
BV_DEFINIR_FICHIER_SCONET(TFichierXMLSconetEleve, fichierEleveSconet)
BV_DEFINIR_FICHIER_SCONET(TFichierXMLSconetResponsable, fichierResponsableSconet)
BV_DEFINIR_FICHIER_SCONET(TFichierXMLSconetEtablissement, fichierEtablissementSconet)
BV_DEFINIR_FICHIER_SCONET(TFichierXMLSconetStructures, fichierStructuresSconet)
#undef BV_DEFINIR_FICHIER_SCONET

TFichierXMLSconet::TFichierXMLSconet(const TDeclarationFichierSconet& declaration)
    : MemeEtablissement(declaration.MemeEtablissement),
      AvecAdresses(declaration.AvecAdresses),
      Declaration(&declaration) {
  // Inherited members, hence assigned in the body and not in the initializer list. Racine is what
  // the probe compares with the root element it meets.
  Racine = declaration.Racine;
  Schema = declaration.Schema;
}

void TFichierXMLSconet::DeclarerNoeuds(TDbXMLReader& lecteur) {
  // An object made by the default constructor has no declaration and declares nothing.
  if (Declaration == nullptr) return;
  lecteur.DeclarerNoeud(Declaration->Racine, NDX_Racine);
  lecteur.DeclarerNoeud("DONNEES", NDX_Groupe);
  // Declared for every kind, whatever its own table holds: the school check before the transfer
  // reads these records.
  lecteur.DeclarerNoeud("PARAMETRES", NDX_EnregistrementImbrique, &TArticleDbSconetBEEParametres::ClasseStatique());
  DeclarerNoeudsSconet(Declaration->Noeuds, lecteur);
}

std::string TFichierXMLSconet::Dossier() const {
  // "/import/eleves.xml" gives "/import", and a bare file name gives an empty string. Chemin is
  // not used, as it could name a temporary folder that is removed after the import.
  return std::filesystem::path(CheminAffiche).parent_path().string();
}

// A view of the constant array, not a copy; it stays valid for the whole run.
std::span<const TClasse::Acces> FichiersSconet() { return fichiersSconet; }

// Also a view. DeclarerTables makes one table definition for each entry, in this order.
std::span<const TAccesClasseDbXML> GenresSconet() { return genresSconet; }

}  // namespace brevanor
