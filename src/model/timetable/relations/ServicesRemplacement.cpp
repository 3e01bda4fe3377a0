/*
 * Keeps one extension in the application context that holds the replacement services by base
 * number and a single set of dialogue hooks shared by all bases. The extension is made at the
 * first access, whichever accessor comes first. The functions ending in Donnees call a hook when
 * it is set and otherwise fall back to a fixed answer, to nothing, or to running the work
 * directly.
 */
#include "model/timetable/relations/ServicesRemplacement.h"

#include <map>
#include <memory>

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

struct TServicesRemplacementContexte : TContexteApplication::IExtension {
  std::map<std::int32_t, TServicesRemplacement> ParBase;
  TDialoguesDonnees Dialogues;
};
const char servicesRemplacementCle = 0;

TServicesRemplacementContexte& servicesRemplacementEtat(TContexteApplication& contexte) {
  auto* e = static_cast<TServicesRemplacementContexte*>(contexte.Extension(&servicesRemplacementCle));
  if (e == nullptr) {
    auto nouveau = std::make_unique<TServicesRemplacementContexte>();
    // The bare pointer is taken before the move, which leaves nouveau empty.
    e = nouveau.get();
    contexte.DefinirExtension(&servicesRemplacementCle, std::move(nouveau));
  }
  return *e;
}

}  // namespace

// A number not seen before gets an entry with null services; map references stay valid when other
// bases are added.
TServicesRemplacement& ServicesRemplacement(TContexteApplication& contexte, std::int32_t numeroBase) {
  return servicesRemplacementEtat(contexte).ParBase[numeroBase];
}

TDialoguesDonnees& DialoguesDonnees(TContexteApplication& contexte) {
  return servicesRemplacementEtat(contexte).Dialogues;
}

std::int32_t AfficherMessageDonnees(TContexteApplication* contexte, const std::string& texte, std::uint8_t genre,
                                    std::uint8_t boutons, const std::string& titre) {
  if (contexte != nullptr) {
    const TDialoguesDonnees& d = DialoguesDonnees(*contexte);
    if (d.AfficherMessage) return d.AfficherMessage(texte, genre, boutons, titre);
  }
  // Cancel is tested first: buttons 7 give 2 although Yes and No are also set, 3 gives 7, and 8
  // gives 1.
  if ((boutons & 4) != 0) return 2;
  if ((boutons & 3) == 3) return 7;
  return 1;
}

void TraiterMessagesEnAttenteDonnees(TContexteApplication* contexte) {
  if (contexte == nullptr) return;
  const TDialoguesDonnees& d = DialoguesDonnees(*contexte);
  if (d.TraiterMessagesEnAttente) d.TraiterMessagesEnAttente();
}

void DefinirJaugeDonnees(TContexteApplication* contexte, std::uint32_t valeur) {
  if (contexte == nullptr) return;
  const TDialoguesDonnees& d = DialoguesDonnees(*contexte);
  if (d.DefinirJauge) d.DefinirJauge(valeur);
}

void ExecuterAvecPatienceDonnees(TContexteApplication* contexte, const std::string& titre,
                                 const std::function<void()>& travail) {
  if (contexte != nullptr) {
    const TDialoguesDonnees& d = DialoguesDonnees(*contexte);
    if (d.ExecuterAvecPatience) {
      d.ExecuterAvecPatience(titre, travail);
      return;
    }
  }
  // Reached only when no hook took the work; the return above keeps it from running again here.
  travail();
}

}  // namespace brevanor
