// The main menu's meeting extraction: the dialog over the meetings of the current session of
// the main base.
#include "app/application/ApplicationClientServeur.h"
#include "netbase/ContexteApplication.h"
#include "ui/coursedialogs/CommandesGrilleStandard.h"
#include "ui/coursedialogs/extractions/FicheExtractionRencontres.h"

namespace brevanor {

bool TCommandesDialoguesCoursFenetres::DefinirExtractionRencontres(const TCommandeMenu& c) {
  const std::int32_t numero = Application.NumeroBasePrincipale();
  TNetBase* base = numero >= 0 ? Application.Contexte().BaseExistante(numero) : nullptr;
  std::uint32_t session = 0;
  ISourceExtractionRencontres* source = base != nullptr && SourceRencontres ? SourceRencontres(base, session) : nullptr;
  if (source == nullptr || session == 0) return NonDisponible(c);
  std::function<int(TNetBase*, ISourceExtractionRencontres&, std::uint32_t)> ouvrir = OuvrirExtractionRencontres;
  if (!ouvrir) ouvrir = &OuvrirFicheExtractionRencontres;
  (void)ouvrir(base, *source, session);
  return true;
}

}  // namespace brevanor
