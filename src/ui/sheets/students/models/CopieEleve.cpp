/*
 * Reads a student's record into a copy and builds the orders that write back, either a whole copy
 * on one student or one order on several.
 */
#include "ui/sheets/students/models/CopieEleve.h"

#include "containers/ArraysValeurs.h"
#include "core/objects/Classe.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "ui/resources/models/ListeElevesRessources.h"

namespace brevanor {

bool LireCopieEleve(TNetBase* base, std::uint32_t eleve, TypeEleve& copie) {
  if (eleve != 0 && TEleve::LireArticle(base, eleve, copie)) return true;
  copie = TEleve::Vierge(base);
  return false;
}

bool ModifierEleveSurCopie(TNetBase* base, std::uint32_t eleve, const TypeEleve& copie, TResultatParCode** resultat) {
  TNetGenre* t = TEleve::Table(base);
  const TPositionGardee garde(t);
  // ModifierSurModele takes no student number and works on the current record, so the move must
  // succeed first. When it fails, resultat is left untouched.
  if (t == nullptr || !TEleve::Existe(base, eleve) || !t->AllerA(eleve)) return false;
  return TEleve::ModifierSurModele(base, copie, resultat);
}

TEnvoiCadre EnvoiTableauEleves(TNetBase* base, std::vector<std::uint32_t> eleves, TOrdreTableauEleves ordre) {
  return [base, eleves = std::move(eleves), ordre = std::move(ordre)](TResultatParCode** r) {
    // Built at sending time from the captured numbers; it lives only until the order returns.
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (const std::uint32_t e : eleves) (void)tableau->Ajouter(e);
    return ordre(base, tableau.get(), r);
  };
}

double AujourdhuiFichesEleves(TNetBase* base) { return AujourdhuiEleves(base); }

}  // namespace brevanor
