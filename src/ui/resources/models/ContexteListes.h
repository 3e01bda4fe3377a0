#pragma once
// The list-module context: the process-wide state of the resource lists (the column catalogue,
// the list settings and every later share), owned by the application from its start-up to its
// end; each test makes its own. A share is one more member of the struct, a struct of its
// own header, default-constructed with the context.
//
// The lists' part of a base's display preferences is two sections in this order: the list
// settings, then the user's part of the column catalogue.
#include <memory>

#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/EtatAffichagesRessources.h"
#include "ui/resources/models/LibellesColonnes.h"
#include "ui/resources/models/ListeClasses.h"
#include "ui/resources/models/ListeGroupes.h"
#include "ui/resources/models/ReglagesListes.h"
#include "ui/resources/models/TriListes.h"

namespace platform {
class TFlux;
}

namespace brevanor {

class TNetBase;

struct TContexteListes {
  TContexteCatalogue Catalogue;
  TReglagesListes Reglages;
  TTrisListes Tris;
  TEtatAffichagesRessources Affichages;
  // The class lists' contents of the open base (nil while none is open).
  std::unique_ptr<TContexteListeClasses> Classes;
  // The group lists' contents of the open base (nil while none is open).
  std::unique_ptr<TContexteListeGroupes> Groupes;
  // The student list's contents of the open base (nil while none is open).
  std::shared_ptr<class TContenuListeElevesRessources> Eleves;
  // The student management's record of the operation running (nil otherwise), owned by that
  // operation and cleared by its scope guard.
  class TGestionEleve* GestionEleve = nullptr;
};

// What the availability rules read of an open base (nil: the defaults): the grid's step, the
// inter-class breaks, the sites, the calendars and periods, the establishments and how the
// base was built; consultation is the application's access mode.
TReglagesColonnes ReglagesColonnesDeBase(TNetBase* base, bool consultation);

// Made at the module's start: the filled catalogue, the settings at their defaults.
void DemarrerContexteListes(TContexteListes& contexte);

// The reset of the display preferences: the list settings to their defaults, the captions and
// availability pass, then shown columns, ranks and widths to their defaults in every
// work-group type and every kind.
void PreferencesListesParDefaut(TContexteListes& contexte, IServicesColonnes& services);

// The two sections read over the current state, in their order (a missing stream: true). The
// catalogue's section is read only after the settings' section was read whole; false at the
// first short read, what was read before it staying.
bool LirePreferencesListes(TContexteListes& contexte, platform::TFlux* flux);
bool EcrirePreferencesListes(TContexteListes& contexte, platform::TFlux* flux);

}  // namespace brevanor
