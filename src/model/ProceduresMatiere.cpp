/*
 * Creates, edits and deletes subjects by building an order from its class name, filling its
 * published parameters by name and running it once. Each procedure takes an already resolved
 * table; a null table or an unknown order yields no order, the parameter step is then skipped, and
 * the runner still gets the call. Creations end in ExecuterCreationGenre, the other procedures in
 * the order's own Executer followed by TResultatParCode::Succes. The unit edits take no subject
 * number, while the array edits pass the caller's list of numbers to the order.
 */
#include "model/ProceduresMatiere.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "core/services/Qo.h"
#include "model/OrdresGenres.h"
#include "model/ResultatParCode.h"
#include "model/TableGenre.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// The position of an order's published parameter; a kind's order without it is a fault of
// its declaration.
std::int32_t procMatiereParametre(TOrdreDBReseauModal* ordre, std::string_view nom) {
  // The index found here is the position that SetChaine, SetCardinal and SetBooleen take, so the
  // match must be exact, case included. An entry with a null name is skipped, since comparing a
  // string_view with a null pointer is undefined.
  const auto proprietes = ordre->Classe().ProprietesDeclarees();
  for (std::size_t i = 0; i < proprietes.size(); ++i)
    if (proprietes[i].nom != nullptr && nom == proprietes[i].nom) return static_cast<std::int32_t>(i);
  // A wrong name throws instead of answering false; the order is still held by the calling
  // procedure's owner at that point, so unwinding frees it.
  throw std::logic_error(std::string(ordre->Classe().Nom()) + " ne publie pas " + std::string(nom));
}

// The text goes through PremiersCaracteres with the field's width first, so the order receives
// that result and not the caller's raw text.
void procMatiereChaine(TOrdreDBReseauModal* ordre, std::string_view nom, std::string_view texte, std::size_t largeur) {
  ordre->SetChaine(procMatiereParametre(ordre, nom), platform::PremiersCaracteres(texte, largeur));
}

// The number is handed over unchanged, with no range check at this level; 0 is passed like any
// other value.
void procMatiereCardinal(TOrdreDBReseauModal* ordre, std::string_view nom, std::uint32_t valeur) {
  ordre->SetCardinal(procMatiereParametre(ordre, nom), valeur);
}

// A new order of the subject kind (nil when the table or the order is missing), held until
// it runs.
TPossede<TOrdreDBReseauModal> procMatiereOrdre(TNetGenre* table, std::string_view classe, std::uint8_t mode,
                                               TArrayOfNumero* tableau = nullptr) {
  // This test must come first, because the next line reads the kind from the table itself.
  if (table == nullptr) return TPossede<TOrdreDBReseauModal>();
  // The class name is looked up in the kind of the table received, so the caller must pass the
  // subject table. The array travels as a plain pointer and has to stay alive until the order has
  // run.
  return TPossede<TOrdreDBReseauModal>(CreerOrdreGenre(table->Genre(), classe, table, mode, tableau));
}

// Runs the order with the default behaviour; its result goes to the caller's place.
bool procMatiereExecuter(TPossede<TOrdreDBReseauModal> ordre, TResultatParCode** resultat) {
  // Cleared before the null test, so a call that finds no order answers false with a null result
  // and not with a stale pointer.
  if (resultat != nullptr) *resultat = nullptr;
  if (ordre == nullptr) return false;
  // The order came in by value, so it is destroyed with this call, once Succes has dealt with the
  // outcome.
  return TResultatParCode::Succes(ordre->Executer(), resultat);
}

// A creation: the new subject becomes current; true only when it exists.
bool procMatiereCreer(TPossede<TOrdreDBReseauModal> ordre, TResultatParCode** resultat) {
  // Ownership is given up by release, so nothing here frees the order afterwards; a missing order
  // is passed on as null.
  return ExecuterCreationGenre(ordre.release(), resultat);
}

}  // namespace

// A null answer can be given straight to the procedures below, since procMatiereOrdre turns it
// into no order.
TNetGenre* TableMatiere(TNetBase* base) { return TableDuGenre(base, "MATIERE"); }

// The model comes without a size: the buffer must hold at least the kind's TailleMemoire bytes. A
// null model is accepted and leaves the order's own Modele as it was built.
bool CreerMatiereSurModele(TNetGenre* table, const void* modele, TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre = procMatiereOrdre(table, "TOrdreCreerMatiereSurModele", mode);
  // A dynamic_cast of null gives null, so this one test covers both a missing order and an order
  // that is not a creation.
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(ordre.get()); c != nullptr && modele != nullptr) {
    const auto* octets = static_cast<const std::uint8_t*>(modele);
    // The bytes are copied before the run, so the caller's buffer is not needed once the call
    // returns.
    c->Modele.assign(octets, octets + table->Genre().TailleMemoire);
  }
  return procMatiereCreer(std::move(ordre), resultat);
}

// Code and label are each limited to their own width before the order sees them.
bool CreerMatiere(TNetGenre* table, std::string_view code, std::string_view libelle, TResultatParCode** resultat,
                  std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre = procMatiereOrdre(table, "TOrdreCreerMatiere", mode);
  if (ordre != nullptr) {
    procMatiereChaine(ordre.get(), "Code", code, LongueurCodeMatiere);
    procMatiereChaine(ordre.get(), "Libelle", libelle, LongueurLibelleMatiere);
  }
  return procMatiereCreer(std::move(ordre), resultat);
}

// No test on the current subject is made here; the flag is only handed to the order.
bool SupprimerMatiere(TNetGenre* table, bool forcerSiParDefaut, TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre = procMatiereOrdre(table, "TOrdreSupprimerMatiere", mode);
  if (ordre != nullptr) ordre->SetBooleen(procMatiereParametre(ordre.get(), "ForcerSiParDefaut"), forcerSiParDefaut);
  return procMatiereExecuter(std::move(ordre), resultat);
}

bool ModifierCodeMatiere(TNetGenre* table, std::string_view code, TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre = procMatiereOrdre(table, "TOrdreModifierCodeMatiere", mode);
  if (ordre != nullptr) procMatiereChaine(ordre.get(), "Code", code, LongueurCodeMatiere);
  return procMatiereExecuter(std::move(ordre), resultat);
}

bool ModifierLibelleMatiere(TNetGenre* table, std::string_view libelle, TResultatParCode** resultat,
                            std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre = procMatiereOrdre(table, "TOrdreModifierLibelleMatiere", mode);
  if (ordre != nullptr) procMatiereChaine(ordre.get(), "Libelle", libelle, LongueurLibelleMatiere);
  return procMatiereExecuter(std::move(ordre), resultat);
}

// Both texts travel in one order, so code and label change in a single run and share one result.
bool ModifierCodeEtLibelleMatiere(TNetGenre* table, std::string_view code, std::string_view libelle,
                                  TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre = procMatiereOrdre(table, "TOrdreModifierCodeEtLibelleMatiere", mode);
  if (ordre != nullptr) {
    procMatiereChaine(ordre.get(), "Code", code, LongueurCodeMatiere);
    procMatiereChaine(ordre.get(), "Libelle", libelle, LongueurLibelleMatiere);
  }
  return procMatiereExecuter(std::move(ordre), resultat);
}

bool ModifierCouleurMatiere(TNetGenre* table, std::uint32_t couleur, TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre = procMatiereOrdre(table, "TOrdreModifierCouleurMatiere", mode);
  if (ordre != nullptr) procMatiereCardinal(ordre.get(), "CouleurMatiere", couleur);
  return procMatiereExecuter(std::move(ordre), resultat);
}

bool ModifierEffectifParGroupeMatiere(TNetGenre* table, std::uint32_t effectif, TResultatParCode** resultat,
                                      std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre = procMatiereOrdre(table, "TOrdreModifierEffectifParGroupeMatiere", mode);
  if (ordre != nullptr) procMatiereCardinal(ordre.get(), "EffectifParGroupe", effectif);
  return procMatiereExecuter(std::move(ordre), resultat);
}

// The discipline is given by its record number, and its existence is not tested here.
bool ModifierDisciplineMatiere(TNetGenre* table, std::uint32_t discipline, TResultatParCode** resultat,
                               std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre = procMatiereOrdre(table, "TOrdreModifierDisciplineMatiere", mode);
  if (ordre != nullptr) procMatiereCardinal(ordre.get(), "NumeroDiscipline", discipline);
  return procMatiereExecuter(std::move(ordre), resultat);
}

// One colour serves all the numbers of the array. The array is lent to the order by address, and
// the run is over before this call returns.
bool ModifierCouleurTableauMatieres(TNetGenre* table, TArrayOfNumero& matieres, std::uint32_t couleur,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre = procMatiereOrdre(table, "TOrdreModifierCouleurTableauMatieres", mode, &matieres);
  if (ordre != nullptr) procMatiereCardinal(ordre.get(), "CouleurMatiere", couleur);
  return procMatiereExecuter(std::move(ordre), resultat);
}

bool ModifierEffectifParGroupeTableauMatieres(TNetGenre* table, TArrayOfNumero& matieres, std::uint32_t effectif,
                                              TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre =
      procMatiereOrdre(table, "TOrdreModifierEffectifParGroupeTableauMatieres", mode, &matieres);
  if (ordre != nullptr) procMatiereCardinal(ordre.get(), "EffectifParGroupe", effectif);
  return procMatiereExecuter(std::move(ordre), resultat);
}

// As in the unit form, the single discipline number is passed on untested, here with the whole
// list.
bool ModifierDisciplineTableauMatieres(TNetGenre* table, TArrayOfNumero& matieres, std::uint32_t discipline,
                                       TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre =
      procMatiereOrdre(table, "TOrdreModifierDisciplineTableauMatieres", mode, &matieres);
  if (ordre != nullptr) procMatiereCardinal(ordre.get(), "NumeroDiscipline", discipline);
  return procMatiereExecuter(std::move(ordre), resultat);
}

}  // namespace brevanor
