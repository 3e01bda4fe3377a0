/*
 * Turns plain calls about teachers into orders on the base's teacher table, which is looked up
 * again at each call. The edits by current teacher, by number and by array all end in
 * ExecuterProcedureClasse, and the named limit procedures only add an order name and one parameter
 * to them. Creations, edits from a model and real-valued edits drive a TProcedureOrdre directly.
 * The by-number path moves the table's current record, so it keeps the position around the run.
 * The remaining duration alone bypasses the orders and rewrites the record itself.
 */
#include "model/ProceduresProfesseur.h"

#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/OrdresGenres.h"
#include "model/PositionGardee.h"
#include "model/ProceduresClasse.h"
#include "model/ProceduresOrdre.h"
#include "model/Professeurs.h"
#include "model/ResultatParCode.h"
#include "model/TableGenre.h"

namespace brevanor {

namespace {

// A table without a cursor counts as no table, so a non-null answer also promises a usable
// Curseur(); EcrireDureeRestanteProfesseurCourant relies on that.
TNetGenre* prpTable(TNetBase* base) {
  TNetGenre* t = TAccesProfesseurs::Table(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// An array of the caller's numbers for one order (owned here, not by the order).
TPossede<TArrayOfNumero> prpTableau(const std::vector<std::uint32_t>& numeros) {
  // The numbers are offered in the caller's order, with no filter here for zeros or duplicates,
  // and Ajouter's answer is ignored.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : numeros) (void)tableau->Ajouter(n);
  return tableau;
}

// Common path of creation and modification from a whole record. The model is passed by address,
// which holds because the order runs before this call returns.
bool prpModele(TNetBase* base, std::string_view classe, const TypeProfesseur& modele, TResultatParCode** resultat,
               std::uint8_t mode, bool creation) {
  TProcedureOrdre procedure(prpTable(base), classe, mode);
  procedure.Modele(&modele);
  // Mode 1 takes the plain run even for a creation: with creation true, mode 0 gives
  // ExecuterCreation and mode 1 gives Executer.
  return creation && mode != 1 ? procedure.ExecuterCreation(resultat) : procedure.Executer(resultat);
}

}  // namespace

bool CreerProfesseur(TNetBase* base, std::string_view nom, std::string_view prenom, bool avecCreationInfos,
                     TResultatParCode** resultat, std::uint8_t mode) {
  TProcedureOrdre procedure(prpTable(base), "TOrdreCreerProfesseur", mode);
  procedure.Chaine("Nom", nom, LongueurNomProfesseur)
      .Chaine("Prenom", prenom, LongueurPrenomProfesseur)
      .Booleen("AvecCreationInfosProfesseur", avecCreationInfos);
  // Same choice as in prpModele: in mode 1 the creation step that follows a successful run is left
  // out.
  return mode != 1 ? procedure.ExecuterCreation(resultat) : procedure.Executer(resultat);
}

bool CreerProfesseurSurModele(TNetBase* base, const TypeProfesseur& modele, TResultatParCode** resultat,
                              std::uint8_t mode) {
  return prpModele(base, "TOrdreCreerProfesseurSurModele", modele, resultat, mode, true);
}

// The false flag keeps a modification on the plain run in every mode.
bool ModifierProfesseurSurModele(TNetBase* base, const TypeProfesseur& modele, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  return prpModele(base, "TOrdreModifierProfesseurSurModele", modele, resultat, mode, false);
}

bool SupprimerProfesseur(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat, std::uint8_t mode) {
  // The parameter list lives in this frame and is only viewed through a span, which is enough
  // because the order runs before the return.
  const TParametreOrdre p[] = {{"ForcerSiParDefaut", forcerSiParDefaut}};
  return ModifierProfesseurCourant(base, "TOrdreSupprimerProfesseur", p, resultat, mode);
}

// The order has no parameter besides the numbers, hence the empty list; an empty vector still
// reaches it as an empty array.
bool SupprimerTableauDeProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  return ModifierTableauProfesseurs(base, "TOrdreSupprimerTableauDeProfesseurs", professeurs, {}, resultat, mode);
}

// No array of numbers is built here, unlike in the array deletion: the order receives only the
// table and the mode.
bool SupprimerTousLesProfesseurs(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterProcedureClasse(prpTable(base), "TOrdreSupprimerTousLesProfesseurs", {}, resultat, mode);
}

bool ReInitialiserContraintesProfesseurs(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  // The numbers are collected from index 0 before the order is built, and the call then joins the
  // array form, so both share one order class.
  return ReInitialiserContraintesTableauProfesseurs(base, NumerosSelonIndex(prpTable(base), 0), resultat, mode);
}

bool ReInitialiserContraintesTableauProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                                TResultatParCode** resultat, std::uint8_t mode) {
  return ModifierTableauProfesseurs(base, "TOrdreReInitialiserContraintesTableauProfesseurs", professeurs, {},
                                    resultat, mode);
}

void EcrireDureeRestanteProfesseurCourant(TNetBase* base, double duree) {
  TNetGenre* t = prpTable(base);
  const std::uint32_t n = TAccesProfesseurs::NumeroCourant(base);
  // Without a table or a current teacher the call ends silently; the caller gets no sign that
  // nothing was written.
  if (t == nullptr || n == 0) return;
  TypeProfesseur p;
  // The whole record is read first because the whole record is written back: starting from a blank
  // one would wipe the other fields. A failed read therefore stops before any write.
  if (!TAccesProfesseurs::LireArticle(base, n, p)) return;
  p.DureeRestante = duree;
  // Straight into the record table: no order, no check, no journal entry.
  (void)TypeQo::Modifier(t->Curseur(), n, &p);
}

bool ModifierProfesseurCourant(TNetBase* base, std::string_view ordre, std::span<const TParametreOrdre> valeurs,
                               TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterProcedureClasse(prpTable(base), ordre, valeurs, resultat, mode);
}

bool ModifierProfesseurNumero(TNetBase* base, std::uint32_t professeur, std::string_view ordre,
                              std::span<const TParametreOrdre> valeurs, TResultatParCode** resultat,
                              std::uint8_t mode) {
  // Cleared at once, so the early return for a missing table does not leave an old pointer in the
  // caller's place.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = prpTable(base);
  if (t == nullptr) return false;
  // Must be declared before AllerA to hold the position from before the move, and it must live
  // until the order has run on the teacher reached.
  const TPositionGardee gardee(t);
  // For a teacher 42 that is not in the table, the result carries ModuleProfesseur, 3 and 42, and
  // no order is built.
  if (!t->AllerA(professeur))
    return TResultatParCode::Succes(Creer<TResultatParCode>(ModuleProfesseur, 3, professeur), resultat);
  return ModifierProfesseurCourant(base, ordre, valeurs, resultat, mode);
}

bool ModifierTableauProfesseurs(TNetBase* base, std::string_view ordre, const std::vector<std::uint32_t>& professeurs,
                                std::span<const TParametreOrdre> valeurs, TResultatParCode** resultat,
                                std::uint8_t mode) {
  // The owner stays in this frame while the order works on the raw pointer, so the array outlives
  // the run.
  TPossede<TArrayOfNumero> tableau = prpTableau(professeurs);
  return ExecuterProcedureClasse(prpTable(base), ordre, valeurs, resultat, mode, tableau.get());
}

bool ModifierReelProfesseurCourant(TNetBase* base, std::string_view ordre, std::string_view parametre, double valeur,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  // The temporary procedure lives until the end of the full expression, which covers both the
  // parameter and the run.
  return TProcedureOrdre(prpTable(base), ordre, mode).Reel(parametre, valeur).Executer(resultat);
}

bool ModifierMaxHeuresParJourProfesseur(TNetBase* base, std::uint32_t valeur, TResultatParCode** resultat,
                                        std::uint8_t mode) {
  // The limit is passed on unchanged; in the teacher dump a 0 in this field is printed as an
  // asterisk.
  const TParametreOrdre p[] = {{"MaxHeuresParJour", valeur}};
  return ModifierProfesseurCourant(base, "TOrdreModifierMaxHeuresParJourProfesseur", p, resultat, mode);
}
bool ModifierMaxHeuresParJourProfesseurNumero(TNetBase* base, std::uint32_t professeur, std::uint32_t valeur,
                                              TResultatParCode** resultat, std::uint8_t mode) {
  // Same order class and parameter as the current-teacher form; only the choice of the record
  // differs.
  const TParametreOrdre p[] = {{"MaxHeuresParJour", valeur}};
  return ModifierProfesseurNumero(base, professeur, "TOrdreModifierMaxHeuresParJourProfesseur", p, resultat, mode);
}
bool ModifierMaxHeuresMatinProfesseurNumero(TNetBase* base, std::uint32_t professeur, std::uint32_t valeur,
                                            TResultatParCode** resultat, std::uint8_t mode) {
  const TParametreOrdre p[] = {{"MaxHeuresMatin", valeur}};
  return ModifierProfesseurNumero(base, professeur, "TOrdreModifierMaxHeuresMatinProfesseur", p, resultat, mode);
}
bool ModifierMaxHeuresApresMidiProfesseurNumero(TNetBase* base, std::uint32_t professeur, std::uint32_t valeur,
                                                TResultatParCode** resultat, std::uint8_t mode) {
  // The name in the list has to be the one the order publishes, as the parameter is found by name.
  const TParametreOrdre p[] = {{"MaxHeuresApresMidi", valeur}};
  return ModifierProfesseurNumero(base, professeur, "TOrdreModifierMaxHeuresApresMidiProfesseur", p, resultat, mode);
}

}  // namespace brevanor
