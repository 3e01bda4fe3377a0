/*
 * Runs each class-part request as one order: a builder makes it from the arguments and
 * ExecuterOrdreGenre runs it, its answer and its result passing straight back to the caller.
 */
#include "ui/sheets/models/ProceduresPartiesDeClasse.h"

#include <string>

#include "model/orders/OrdresGenres.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {
// Creation and renaming both cut their names here, so a part can't be created with one length and
// renamed with another.
std::string ppcNom(std::string_view nom) { return platform::PremiersCaracteres(nom, LongueurNomPartieDeClasse); }
}  // namespace

bool CreerPartieDeClasse(TNetBase* base, std::string_view nom, std::uint32_t classe, std::uint32_t partition,
                         TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreCreerPartieDeClasse(base, ppcNom(nom), classe, partition, mode), resultat);
}

bool ModifierEffectifPartieDeClasse(TNetBase* base, std::uint32_t partie, std::uint32_t effectif,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  // The class name given as text selects which modification the common builder makes; the head
  // count goes through the numeric builder, a name through the text one.
  return ExecuterOrdreGenre(
      OrdreModifierPartieDeClasse(base, "TOrdreModifierEffectifPartieDeClasse", partie, effectif, mode), resultat);
}

bool RenommerPartieDeClasse(TNetBase* base, std::uint32_t partie, std::string_view nom, TResultatParCode** resultat,
                            std::uint8_t mode) {
  return ExecuterOrdreGenre(
      OrdreModifierTextePartieDeClasse(base, "TOrdreModifierNomPartieDeClasse", partie, ppcNom(nom), mode), resultat);
}

}  // namespace brevanor
