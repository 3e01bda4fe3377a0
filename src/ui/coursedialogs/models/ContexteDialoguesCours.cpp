/*
 * Gives an application context a single object of course dialog state, made on first request, and
 * gives that object a course source reading its base.
 */
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"

#include "engine/constraints/SourceCoursBase.h"

namespace brevanor {

namespace {
// Serves only by its address, which is unique in the process and so makes a key; its value is
// never read.
const char cleContexteDialoguesCours = 0;
}  // namespace

TContexteDialoguesCours::TContexteDialoguesCours() { InitialiserConfigFicheCours(ConfigFicheCours); }
// Defined here, where the included header completes ISourceCours, because destroying the owned
// source needs the full type.
TContexteDialoguesCours::~TContexteDialoguesCours() = default;

ISourceCours& TContexteDialoguesCours::Source() {
  if (SourceDonnee) return *SourceDonnee;
  // A change of Base replaces the owned source, so references returned earlier must not be kept
  // across it.
  if (!SourcePropre || BaseSource != Base) {
    SourcePropre = std::make_unique<TSourceCoursBase>(Base);
    BaseSource = Base;
  }
  return *SourcePropre;
}

TContexteDialoguesCours& ContexteDialoguesCours(TContexteApplication& contexte) {
  auto* c = static_cast<TContexteDialoguesCours*>(contexte.Extension(&cleContexteDialoguesCours));
  if (c) return *c;
  auto nouveau = std::make_unique<TContexteDialoguesCours>();
  // Taken before the move below, which leaves nouveau empty.
  c = nouveau.get();
  contexte.DefinirExtension(&cleContexteDialoguesCours, std::move(nouveau));
  return *c;
}

}  // namespace brevanor
