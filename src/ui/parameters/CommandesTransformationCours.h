#pragma once
// The menus' transformation of the selected courses: the parameters slot's two commands,
// "prepare" (the selection's courses counted, the ones that cannot be transformed taken out,
// the warning on the active or closed periods asked) and "transform" (the transformation
// window over the table kept in the base's display preferences, then each course cut in its
// own transaction and the new courses shown). The program's parameters slot hands these two
// commands to the one installed here.
#include <cstdint>
#include <vector>

#include "app/application/menus/CommandesMenus.h"

namespace brevanor {

class TContexteApplication;

class TCommandesTransformationCours : public ICommandesParametres {
 public:
  // Over the bases of that application context.
  explicit TCommandesTransformationCours(TContexteApplication& contexte) : Contexte(contexte) {}
  bool PreparerTransformationCours(const TCommandeMenu& c, std::int32_t& nombre, std::int32_t& transformables) override;
  // Runs the window; the courses refused on the way are taken off the count given to the
  // preparation, so that the closing message counts them as not changed.
  bool TransformerCours(const TCommandeMenu& c) override;

 private:
  TContexteApplication& Contexte;
  std::vector<std::uint32_t> Candidats;
  std::int32_t* Transformables = nullptr;  // the caller's count, alive from prepare to transform
};

// The installer of the slot (AjouterInstallateurSlotsMenus).
void InstallerCommandesTransformationCours(TApplicationClientServeur& application, TCommandesMenus& commandes);

}  // namespace brevanor
