/*
 * Keeps a table of form constructors by class name, and gives access to the display state and
 * application attached to the kit context. The table works without a context, but the rest needs a
 * started kit. An application must also be installed before ApplicationKit is called, or it
 * throws.
 */
#include "ui/kit/ApplicationKit.h"

#include <map>
#include <stdexcept>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/lists/Cellules.h"

namespace brevanor {
namespace {

constexpr TChaineDeRessource RS_ClasseFicheInconnue{"VclAffichages_RS_ClasseFicheInconnue", "Ressource %s non trouvée"};
constexpr TChaineDeRessource RS_KitNonDemarre{"VclAffichages_RS_KitNonDemarre", "Le kit n'est pas démarré"};
constexpr TChaineDeRessource RS_SansApplication{"VclAffichages_RS_SansApplication",
                                                "Aucune application n'est installée pour le kit"};

// Built on first call, so a registration made during static initialisation finds it ready.
std::map<std::string, TConstructeurFiche>& constructeursFiches() {
  static std::map<std::string, TConstructeurFiche> table;
  return table;
}

}  // namespace

void EnregistrerClasseFiche(const std::string& nomClasse, TConstructeurFiche constructeur) {
  // Registering a name again replaces its constructor.
  constructeursFiches()[nomClasse] = std::move(constructeur);
}

bool ClasseFicheEnregistree(const std::string& nomClasse) { return constructeursFiches().contains(nomClasse); }

void RetirerClasseFiche(const std::string& nomClasse) { constructeursFiches().erase(nomClasse); }

QWidget* ConstruireFiche(const std::string& nomClasse) {
  auto it = constructeursFiches().find(nomClasse);
  // An empty constructor is reported like an unknown name, instead of failing when called.
  if (it == constructeursFiches().end() || !it->second)
    throw ERessourceNonTrouvee(Formater(TexteRessource(RS_ClasseFicheInconnue), {nomClasse}));
  return it->second();
}

TEtatAffichages::TEtatAffichages() = default;

TEtatAffichages::~TEtatAffichages() {
  // The timer first (it points at tabs), then the lists of the genres.
  MinuterieOnglets.reset();
  Selections.reset();
}

TEtatAffichages& EtatAffichages() {
  TContexteKit* kit = ContexteKit();
  if (!kit) throw std::logic_error(TexteRessource(RS_KitNonDemarre));
  // Created on first use and then shared by later calls on the same context.
  if (!kit->EtatAffichages) kit->EtatAffichages = std::make_shared<TEtatAffichages>();
  return *kit->EtatAffichages;
}

IApplicationKit& ApplicationKit() {
  IApplicationKit* a = EtatAffichages().Application;
  if (!a) throw std::logic_error(TexteRessource(RS_SansApplication));
  return *a;
}

// Installing null makes the next ApplicationKit call throw.
void InstallerApplicationKit(IApplicationKit* application) { EtatAffichages().Application = application; }

}  // namespace brevanor
