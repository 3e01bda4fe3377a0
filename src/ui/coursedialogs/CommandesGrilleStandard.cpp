/*
 * Turns a menu command into a modal run of the standard grid. The handler finds the main base,
 * derives the resource genre from the command's mode and calls either the replaced run or the
 * default one; the installer puts this handler in the menus' slot.
 */
#include "ui/coursedialogs/CommandesGrilleStandard.h"

#include "app/application/ApplicationClientServeur.h"
#include "netbase/ContexteApplication.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/FicheGrilleStandard.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"

namespace brevanor {

bool TCommandesDialoguesCoursFenetres::AfficherGrilleStandard(const TCommandeMenu& c) {
  const std::int32_t numero = Application.NumeroBasePrincipale();
  TNetBase* base = numero >= 0 ? Application.Contexte().BaseExistante(numero) : nullptr;
  if (base == nullptr) return NonDisponible(c);
  const std::uint8_t genre = c.Mode == 1 ? GenreClasse : GenreProfesseur;
  // Taken by reference, so a tool changed during the run stays in the shared context for the next
  // opening.
  std::uint32_t& outil = ContexteDialoguesCours(Application.Contexte()).OutilDisponibilites;
  std::function<int(TNetBase*, std::uint8_t, std::uint32_t&, bool)> ouvrir = Ouvrir;
  if (!ouvrir) ouvrir = &OuvrirGrilleStandard;
  (void)ouvrir(base, genre, outil, Application.EnConsultation());
  return true;
}

void InstallerCommandesDialoguesCours(TApplicationClientServeur& application, TCommandesMenus& commandes) {
  commandes.DialoguesCours = std::make_unique<TCommandesDialoguesCoursFenetres>(application);
}

}  // namespace brevanor
