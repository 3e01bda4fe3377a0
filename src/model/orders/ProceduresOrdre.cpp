/*
 * Builds one order of a kind, fills its published parameters by name and runs it, all in one
 * chained expression. The constructor makes the order, each setter finds the parameter's index
 * through Parametre and returns the object, and Executer or ExecuterCreation hands the order over
 * to be run. Without an order the setters do nothing, so a chain needs no test in between. An
 * object serves for one run.
 */
#include "model/orders/ProceduresOrdre.h"

#include <stdexcept>
#include <string>

#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "platform/Texte.h"

namespace brevanor {

TProcedureOrdre::TProcedureOrdre(TNetGenre* table, std::string_view classe, std::uint8_t mode,
                                 TArrayOfNumero* tableau)
    : Table(table) {
  if (table != nullptr) OrdreConstruit.reset(CreerOrdreGenre(table->Genre(), classe, table, mode, tableau));
}

TProcedureOrdre::~TProcedureOrdre() = default;

// The position in the declared list is the index the order's setters expect. The order must exist,
// which the setters test first.
std::int32_t TProcedureOrdre::Parametre(std::string_view nom) const {
  const auto proprietes = OrdreConstruit->Classe().ProprietesDeclarees();
  for (std::size_t i = 0; i < proprietes.size(); ++i)
    if (proprietes[i].nom != nullptr && nom == proprietes[i].nom) return static_cast<std::int32_t>(i);
  throw std::logic_error(std::string(OrdreConstruit->Classe().Nom()) + " ne publie pas " + std::string(nom));
}

TProcedureOrdre& TProcedureOrdre::Chaine(std::string_view nom, std::string_view texte, std::size_t largeur) {
  // The default width is the largest size_t, which in practice leaves the text whole.
  if (OrdreConstruit) OrdreConstruit->SetChaine(Parametre(nom), platform::PremiersCaracteres(texte, largeur));
  return *this;
}

TProcedureOrdre& TProcedureOrdre::Cardinal(std::string_view nom, std::uint32_t valeur) {
  if (OrdreConstruit) OrdreConstruit->SetCardinal(Parametre(nom), valeur);
  return *this;
}

TProcedureOrdre& TProcedureOrdre::Entier(std::string_view nom, std::int32_t valeur) {
  if (OrdreConstruit) OrdreConstruit->SetEntier(Parametre(nom), valeur);
  return *this;
}

TProcedureOrdre& TProcedureOrdre::Booleen(std::string_view nom, bool valeur) {
  if (OrdreConstruit) OrdreConstruit->SetBooleen(Parametre(nom), valeur);
  return *this;
}

TProcedureOrdre& TProcedureOrdre::Reel(std::string_view nom, double valeur) {
  if (OrdreConstruit) OrdreConstruit->SetReel(Parametre(nom), valeur);
  return *this;
}

TProcedureOrdre& TProcedureOrdre::DateHeure(std::string_view nom, double valeur) {
  if (OrdreConstruit) OrdreConstruit->SetDateHeure(Parametre(nom), valeur);
  return *this;
}

TProcedureOrdre& TProcedureOrdre::Duree(std::string_view nom, double jours) {
  if (OrdreConstruit) OrdreConstruit->SetDuree(Parametre(nom), TypeDureeStockee::VersStockee(TDuree(jours)));
  return *this;
}

TProcedureOrdre& TProcedureOrdre::Modele(const void* modele) {
  if (!OrdreConstruit || modele == nullptr) return *this;
  const auto* octets = static_cast<const std::uint8_t*>(modele);
  // Table cannot be nil here, since an order is only built on a table. The bytes are copied, so
  // the model must span TailleMemoire bytes but need not outlive the call.
  const std::size_t taille = Table->Genre().TailleMemoire;
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(OrdreConstruit.get()))
    c->Modele.assign(octets, octets + taille);
  else if (auto* u = dynamic_cast<TOrdreGenreUnitaire*>(OrdreConstruit.get()))
    u->Modele.assign(octets, octets + taille);
  return *this;
}

bool TProcedureOrdre::Executer(TResultatParCode** resultat) {
  // release gives up ownership, as the run frees the order. The object is then empty: later
  // setters do nothing and Ordre answers nil.
  return ExecuterOrdreGenre(OrdreConstruit.release(), resultat);
}

bool TProcedureOrdre::ExecuterCreation(TResultatParCode** resultat) {
  return ExecuterCreationGenre(OrdreConstruit.release(), resultat);
}

}  // namespace brevanor
