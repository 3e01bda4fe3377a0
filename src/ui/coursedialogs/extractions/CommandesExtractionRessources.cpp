// The Extract menu's "Dé&finir une extraction ..." on the lists of teachers, groups, classes and
// rooms: the resource extraction dialog of the current tab's genre over the main base.
#include "app/application/ApplicationClientServeur.h"
#include "netbase/ContexteApplication.h"
#include "ui/coursedialogs/CommandesGrilleStandard.h"
#include "ui/coursedialogs/extractions/FicheExtractionRessource.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

bool TCommandesDialoguesCoursFenetres::DefinirExtractionRessources(const TCommandeMenu& c) {
  const std::int32_t numero = Application.NumeroBasePrincipale();
  TNetBase* base = numero >= 0 ? Application.Contexte().BaseExistante(numero) : nullptr;
  if (base == nullptr) return NonDisponible(c);
  // The resource genre of the current tab (teachers for any display that is not of classes,
  // groups or rooms).
  const std::uint8_t genre = GenreRessourceDAffichage(GenreAffichageCourant());
  (void)OuvrirFicheExtractionRessource(base, genre, ContexteDialoguesCours(Application.Contexte()));
  return true;
}

}  // namespace brevanor
