/*
 * Each procedure is a single chained expression on a temporary TProcedureOrdre, which lives until
 * the closing Executer or ExecuterCreation has given the answer returned. Nothing is kept here
 * between calls: what carries over is the table's current record, which the caller must position
 * before the single-subject changes. Order and parameter names are plain strings, so a misspelt
 * one still compiles.
 */
#include "model/reference/ProceduresMatiere.h"

#include "model/orders/ProceduresOrdre.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

TNetGenre* TableMatiere(TNetBase* base) { return TableDuGenre(base, "MATIERE"); }

// The model travels as an untyped pointer, so the compiler cannot check that it points to a
// subject record.
bool CreerMatiereSurModele(TNetGenre* table, const void* modele, TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(table, "TOrdreCreerMatiereSurModele", mode).Modele(modele).ExecuterCreation(resultat);
}

// Two codes that differ only after the sixth character reach the order as the same text: "MATHS12"
// and "MATHS13" both become "MATHS1".
bool CreerMatiere(TNetGenre* table, std::string_view code, std::string_view libelle, TResultatParCode** resultat,
                  std::uint8_t mode) {
  return TProcedureOrdre(table, "TOrdreCreerMatiere", mode)
      .Chaine("Code", code, LongueurCodeMatiere)
      .Chaine("Libelle", libelle, LongueurLibelleMatiere)
      .ExecuterCreation(resultat);
}

bool SupprimerMatiere(TNetGenre* table, bool forcerSiParDefaut, TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(table, "TOrdreSupprimerMatiere", mode)
      .Booleen("ForcerSiParDefaut", forcerSiParDefaut)
      .Executer(resultat);
}

bool ModifierCodeMatiere(TNetGenre* table, std::string_view code, TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(table, "TOrdreModifierCodeMatiere", mode)
      .Chaine("Code", code, LongueurCodeMatiere)
      .Executer(resultat);
}

bool ModifierLibelleMatiere(TNetGenre* table, std::string_view libelle, TResultatParCode** resultat,
                            std::uint8_t mode) {
  return TProcedureOrdre(table, "TOrdreModifierLibelleMatiere", mode)
      .Chaine("Libelle", libelle, LongueurLibelleMatiere)
      .Executer(resultat);
}

// One order carries both values and gives one result; calling the two single procedures in turn
// could leave the code changed and the label refused.
bool ModifierCodeEtLibelleMatiere(TNetGenre* table, std::string_view code, std::string_view libelle,
                                  TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(table, "TOrdreModifierCodeEtLibelleMatiere", mode)
      .Chaine("Code", code, LongueurCodeMatiere)
      .Chaine("Libelle", libelle, LongueurLibelleMatiere)
      .Executer(resultat);
}

bool ModifierCouleurMatiere(TNetGenre* table, std::uint32_t couleur, TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(table, "TOrdreModifierCouleurMatiere", mode)
      .Cardinal("CouleurMatiere", couleur)
      .Executer(resultat);
}

bool ModifierEffectifParGroupeMatiere(TNetGenre* table, std::uint32_t effectif, TResultatParCode** resultat,
                                      std::uint8_t mode) {
  return TProcedureOrdre(table, "TOrdreModifierEffectifParGroupeMatiere", mode)
      .Cardinal("EffectifParGroupe", effectif)
      .Executer(resultat);
}

// The discipline is given by its number, passed on without a check here.
bool ModifierDisciplineMatiere(TNetGenre* table, std::uint32_t discipline, TResultatParCode** resultat,
                               std::uint8_t mode) {
  return TProcedureOrdre(table, "TOrdreModifierDisciplineMatiere", mode)
      .Cardinal("NumeroDiscipline", discipline)
      .Executer(resultat);
}

// The order receives the address of the caller's array and rewrites it: {4, 7, 9} with 7 refused
// comes back as {7}. Copy the list first if it is needed afterwards.
bool ModifierCouleurTableauMatieres(TNetGenre* table, TArrayOfNumero& matieres, std::uint32_t couleur,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(table, "TOrdreModifierCouleurTableauMatieres", mode, &matieres)
      .Cardinal("CouleurMatiere", couleur)
      .Executer(resultat);
}

bool ModifierEffectifParGroupeTableauMatieres(TNetGenre* table, TArrayOfNumero& matieres, std::uint32_t effectif,
                                              TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(table, "TOrdreModifierEffectifParGroupeTableauMatieres", mode, &matieres)
      .Cardinal("EffectifParGroupe", effectif)
      .Executer(resultat);
}

// An array already used by another of these procedures holds just that call's refusals, so it must
// be refilled before it is passed here.
bool ModifierDisciplineTableauMatieres(TNetGenre* table, TArrayOfNumero& matieres, std::uint32_t discipline,
                                       TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(table, "TOrdreModifierDisciplineTableauMatieres", mode, &matieres)
      .Cardinal("NumeroDiscipline", discipline)
      .Executer(resultat);
}

}  // namespace brevanor
