/*
 * Keeps, for eight reference kinds, a constant table of the orders each one accepts, and builds
 * the orders that take a text or a full form letter. A table row holds the order's class name, its
 * generic base, and its parameters with a width and sometimes a type name. The OrdresAbstraits
 * functions hand the tables out as spans. The CreerOrdre functions do not read the tables here:
 * they pass a class name and parameter names as strings to CreerOrdreAbstrait, so these strings
 * must stay spelled exactly as in the rows.
 */
#include "model/orders/OrdresAbstraitsReferences.h"

#include "model/courses/Mef.h"
#include "model/establishment/EtablissementsVS.h"
#include "model/orders/OrdresDB.h"
#include "model/reference/Contrats.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Grades.h"

namespace brevanor {

namespace {

using BOA = BaseOrdreAbstrait;

// The base tells what the order works on: Modal rows name no single record, Creation makes one,
// Unitaire changes or deletes one, Tableau handles an array of numbers. The same first two rows,
// defaults then creation from a model, open every table below. A width of 0 marks a parameter that
// is not a cut text.
constexpr TOrdreAbstrait oarGrades[] = {
    {"TOrdreCreerGradesParDefaut", BOA::Modal},
    {"TOrdreCreerGradeSurModele", BOA::Creation},
    {"TOrdreCreerGrade", BOA::Creation, {{{"Libelle", LongueurLibelleGrade}}}},
    {"TOrdreSupprimerGrade", BOA::Unitaire, {{{"ForcerSiParDefaut", 0}}}},
    {"TOrdreModifierLibelleGrade", BOA::Unitaire, {{{"Libelle", LongueurLibelleGrade}}}},
};
// No row creates a record from plain values here: it comes from the defaults or from a model.
// CodeMEFStat4 can be set on one record or on an array, and both rows must keep the same width, or
// the same code would be cut differently depending on the order used.
constexpr TOrdreAbstrait oarMEFGEP[] = {
    {"TOrdreCreerMEFsGEPParDefaut", BOA::Modal},
    {"TOrdreCreerMEFGEPSurModele", BOA::Creation},
    {"TOrdreSupprimerMEFGEP", BOA::Unitaire, {{{"ForcerSiParDefaut", 0}}}},
    {"TOrdreSupprimerTableauDeMEFsGEP", BOA::Tableau},
    {"TOrdreModifierMatriculeMEFGEP", BOA::Unitaire, {{{"Matricule", LongueurMatriculeMEF}}}},
    {"TOrdreModifierLibelleMEFGEP", BOA::Unitaire, {{{"Libelle", LongueurLibelleMEF}}}},
    {"TOrdreModifierLibelleLongMEFGEP", BOA::Unitaire, {{{"LibelleLong", LongueurLibelleLongMEF}}}},
    {"TOrdreModifierEffectifMEFGEP", BOA::Unitaire, {{{"Effectif", 0}}}},
    {"TOrdreModifierCodeMEFStat4MEFGEP", BOA::Unitaire, {{{"CodeMEFStat4", LongueurCodeMEFStat4}}}},
    {"TOrdreModifierCodeMEFStat4TableauMEFsGEP", BOA::Tableau, {{{"CodeMEFStat4", LongueurCodeMEFStat4}}}},
};
// Code is given at creation only; no row changes it afterwards.
constexpr TOrdreAbstrait oarContrats[] = {
    {"TOrdreCreerContratsParDefaut", BOA::Modal},
    {"TOrdreCreerContratSurModele", BOA::Creation},
    {"TOrdreCreerContrat", BOA::Creation, {{{"Code", LongueurCodeContrat}}}},
    {"TOrdreSupprimerContrat", BOA::Unitaire, {{{"ForcerSiParDefaut", 0}}}},
};
// Nom belongs to the creation row only, while Libelle and Traite have orders of their own for an
// existing record.
constexpr TOrdreAbstrait oarDisciplinesGEP[] = {
    {"TOrdreCreerDisciplinesGEPParDefaut", BOA::Modal},
    {"TOrdreCreerDisciplineGEPSurModele", BOA::Creation},
    {"TOrdreCreerDisciplineGEP", BOA::Creation, {{{"Nom", LongueurNomDisciplineGEP}}}},
    {"TOrdreSupprimerDisciplineGEP", BOA::Unitaire, {{{"ForcerSiParDefaut", 0}}}},
    {"TOrdreModifierLibelleDisciplineGEP", BOA::Unitaire, {{{"Libelle", LongueurLibelleDisciplineGEP}}}},
    {"TOrdreModifierTraiteDisciplineGEP", BOA::Unitaire, {{{"Traite", 0}}}},
};
// The last row changes both terms in one order. Going from 1/2 to 3/4 with the two single orders
// would pass through 3/2 or 1/4, a weighting nobody asked for.
constexpr TOrdreAbstrait oarPonderations[] = {
    {"TOrdreCreerPonderationsParDefaut", BOA::Modal},
    {"TOrdreCreerPonderationSurModele", BOA::Creation},
    {"TOrdreCreerPonderation", BOA::Creation, {{{"Numerateur", 0}, {"Denominateur", 0}, {"DepuisSTSWEB", 0}}}},
    {"TOrdreSupprimerPonderation", BOA::Unitaire, {{{"ForcerSiParDefaut", 0}}}},
    {"TOrdreModifierNumerateurPonderation", BOA::Unitaire, {{{"Numerateur", 0}}}},
    {"TOrdreModifierDenominateurPonderation", BOA::Unitaire, {{{"Denominateur", 0}}}},
    {"TOrdreModifierDepuisSTSWEBPonderation", BOA::Unitaire, {{{"DepuisSTSWEB", 0}}}},
    {"TOrdreModifierDepuisSTSWEBTableauPonderations", BOA::Tableau, {{{"DepuisSTSWEB", 0}}}},
    {"TOrdreModifierNumerateurDenominateurPonderation", BOA::Unitaire, {{{"Numerateur", 0}, {"Denominateur", 0}}}},
};
// Creation and renaming share one width for Nom, so a name is held to the same limit by either
// route.
constexpr TOrdreAbstrait oarEtablissementsVS[] = {
    {"TOrdreCreerEtablissementsVSParDefaut", BOA::Modal},
    {"TOrdreCreerEtablissementVSSurModele", BOA::Creation},
    {"TOrdreCreerEtablissementVS", BOA::Creation, {{{"Nom", LongueurNomEtablissementVS}}}},
    {"TOrdreSupprimerEtablissementVS", BOA::Unitaire, {{{"ForcerSiParDefaut", 0}}}},
    {"TOrdreModifierNomEtablissementVS", BOA::Unitaire, {{{"Nom", LongueurNomEtablissementVS}}}},
};
// The creation row names the type of each of its eight parameters, which CreerOrdreCreerLettreType
// supplies under the same names and in the same order. The last row has no parameter although it
// changes an existing letter: its values come from a model record.
constexpr TOrdreAbstrait oarLettresType[] = {
    {"TOrdreCreerLettresTypeParDefaut", BOA::Modal},
    {"TOrdreCreerLettreTypeSurModele", BOA::Creation},
    {"TOrdreCreerLettreType",
     BOA::Creation,
     {{{"Libelle", LongueurLibelleLettreType, "STRING"},
       {"_Categorie", 0, "INTEGER"},
       {"_TypeDestinataire", 0, "INTEGER"},
       {"NomDuFichier", LongueurNomDuFichierLettreType, "STRING"},
       {"DateCreation", 0, "TDateTime"},
       {"FichierPresent", 0, "BOOLEAN"},
       {"Modifiable", 0, "BOOLEAN"},
       {"EstDefaut", 0, "BOOLEAN"}}}},
    {"TOrdreSupprimerLettreType", BOA::Unitaire, {{{"ForcerSiParDefaut", 0, "BOOLEAN"}}}},
    {"TOrdreModifierLibelleLettreType", BOA::Unitaire, {{{"Libelle", LongueurLibelleLettreType}}}},
    {"TOrdreModifierNomDuFichierLettreType", BOA::Unitaire, {{{"NomDuFichier", LongueurNomDuFichierLettreType}}}},
    {"TOrdreModifierFichierPresentLettreType", BOA::Unitaire, {{{"FichierPresent", 0, "BOOLEAN"}}}},
    {"TOrdreModifierEstDefautLettreType", BOA::Unitaire, {{{"EstDefaut", 0, "BOOLEAN"}}}},
    {"TOrdreModifierEstDefautTableauLettresType", BOA::Tableau, {{{"EstDefaut", 0, "BOOLEAN"}}}},
    {"TOrdreModifierLettreTypeSurModele", BOA::Unitaire},
};
// The width for Libelle is only 5, so it suits an abbreviation: "Mme" fits, "Monsieur" does not.
constexpr TOrdreAbstrait oarCivilites[] = {
    {"TOrdreCreerCivilitesParDefaut", BOA::Modal},
    {"TOrdreCreerCiviliteSurModele", BOA::Creation},
    {"TOrdreCreerCivilite", BOA::Creation, {{{"Libelle", LongueurLibelleCivilite}}}},
    {"TOrdreSupprimerCivilite", BOA::Unitaire, {{{"ForcerSiParDefaut", 0}}}},
    {"TOrdreModifierLibelleCivilite", BOA::Unitaire, {{{"Libelle", LongueurLibelleCivilite}}}},
};

// Shared by the functions below whose order has a single text parameter. A class or parameter name
// with a typing mistake still compiles, as both are plain strings.
TOrdreDBReseauModal* oarTexte(TNetGenre* table, const char* classe, const char* nom, std::string_view texte,
                              std::uint8_t mode) {
  // The parameter is a local that views the caller's text, and the span points at that local, so
  // nothing here may be kept by address once the call returns.
  const TParametreOrdre p{nom, texte};
  return CreerOrdreAbstrait(table, classe, std::span<const TParametreOrdre>(&p, 1), mode);
}

}  // namespace

// These spans view constants that live as long as the program: callers may keep them and have
// nothing to free.
std::span<const TOrdreAbstrait> OrdresAbstraitsGrades() { return oarGrades; }
std::span<const TOrdreAbstrait> OrdresAbstraitsMEFGEP() { return oarMEFGEP; }
std::span<const TOrdreAbstrait> OrdresAbstraitsContrats() { return oarContrats; }
std::span<const TOrdreAbstrait> OrdresAbstraitsDisciplinesGEP() { return oarDisciplinesGEP; }
std::span<const TOrdreAbstrait> OrdresAbstraitsPonderations() { return oarPonderations; }
std::span<const TOrdreAbstrait> OrdresAbstraitsEtablissementsVS() { return oarEtablissementsVS; }
std::span<const TOrdreAbstrait> OrdresAbstraitsLettresType() { return oarLettresType; }
std::span<const TOrdreAbstrait> OrdresAbstraitsCivilites() { return oarCivilites; }

// The text is passed on whole; the width stands only in the table row.
TOrdreDBReseauModal* CreerOrdreCreerEtablissementVS(TNetGenre* table, std::string_view nom, std::uint8_t mode) {
  return oarTexte(table, "TOrdreCreerEtablissementVS", "Nom", nom, mode);
}
TOrdreDBReseauModal* CreerOrdreModifierNomEtablissementVS(TNetGenre* table, std::string_view nom, std::uint8_t mode) {
  return oarTexte(table, "TOrdreModifierNomEtablissementVS", "Nom", nom, mode);
}
// The two byte arguments sit side by side, as do the three booleans, so swapping two of them
// compiles without a warning and fills the wrong parameters.
TOrdreDBReseauModal* CreerOrdreCreerLettreType(TNetGenre* table, std::string_view libelle, std::uint8_t categorie,
                                               std::uint8_t typeDestinataire, std::string_view nomDuFichier,
                                               double dateCreation, bool fichierPresent, bool modifiable,
                                               bool estDefaut, std::uint8_t mode) {
  // Both bytes are widened to 32-bit integers because their rows declare INTEGER. The date stays a
  // double under the type name TDateTime.
  const TParametreOrdre p[] = {{"Libelle", libelle},
                               {"_Categorie", std::int32_t{categorie}},
                               {"_TypeDestinataire", std::int32_t{typeDestinataire}},
                               {"NomDuFichier", nomDuFichier},
                               {"DateCreation", dateCreation},
                               {"FichierPresent", fichierPresent},
                               {"Modifiable", modifiable},
                               {"EstDefaut", estDefaut}};
  return CreerOrdreAbstrait(table, "TOrdreCreerLettreType", p, mode);
}
TOrdreDBReseauModal* CreerOrdreModifierLibelleLettreType(TNetGenre* table, std::string_view libelle,
                                                         std::uint8_t mode) {
  return oarTexte(table, "TOrdreModifierLibelleLettreType", "Libelle", libelle, mode);
}
// Changes the stored name only; FichierPresent has its own order and is not touched by this one.
TOrdreDBReseauModal* CreerOrdreModifierNomDuFichierLettreType(TNetGenre* table, std::string_view nomDuFichier,
                                                              std::uint8_t mode) {
  return oarTexte(table, "TOrdreModifierNomDuFichierLettreType", "NomDuFichier", nomDuFichier, mode);
}
// Takes the label alone, the one parameter of its row; the mode is handed on unchanged.
TOrdreDBReseauModal* CreerOrdreCreerCivilite(TNetGenre* table, std::string_view libelle, std::uint8_t mode) {
  return oarTexte(table, "TOrdreCreerCivilite", "Libelle", libelle, mode);
}
TOrdreDBReseauModal* CreerOrdreModifierLibelleCivilite(TNetGenre* table, std::string_view libelle, std::uint8_t mode) {
  return oarTexte(table, "TOrdreModifierLibelleCivilite", "Libelle", libelle, mode);
}

}  // namespace brevanor
