/*
 * Places a wrapper in front of four command slots of an application. A wrapper owns the object it
 * replaced and sends its commands through a shared routine; where an engine is needed, that
 * routine calls back into the former object through TMoteursSlot. Registered hooks wrap the slots
 * and install the year-change dialog for applications that come later. Stopping withdraws the
 * hooks, then restores the slots of each application found in the list of live wrappers.
 */
#include "admin/grid/CommandesCommunesProgramme.h"

#include <algorithm>
#include <vector>

#include "admin/grid/FicheChangementAnnee.h"
#include "admin/grid/FusionProgramme.h"
#include "admin/grid/PontCommandesProgramme.h"
#include "app/application/ApplicationClientServeur.h"
#include "app/application/menus/CommandesMenus.h"
#include "core/objects/Modules.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/parameters/models/PageAnneeScolaire.h"

namespace brevanor {

namespace {

// The application objects one of whose lesSlots holds a wrapper (once per wrapper).
std::vector<TApplicationClientServeur*>& cccInstallees() {
  // Created on first use, so it does not depend on the order in which static objects are
  // initialised.
  static std::vector<TApplicationClientServeur*> installees;
  return installees;
}

// The engines of one command: the object its slot held before, given the item clicked (the
// kind and the establishment set by the routine).
class TMoteursSlot : public IMoteursCommandes {
 public:
  using TSurEtablissement = bool (ICommandesEchanges::*)(const TCommandeMenu&);
  // Keeps a reference to the command, so the adapter must not outlive the menu call that made it.
  explicit TMoteursSlot(const TCommandeMenu& commande) : Commande(commande) {}
  // An engine left null makes the operations that need it answer false, or do nothing for the
  // update.
  ICommandesColonnes* Colonnes = nullptr;
  ICommandesEchanges* Echanges = nullptr;
  ICommandesCommunication* Communication = nullptr;
  // Selects which exchange command SurEtablissement runs, so one adapter serves all the commands
  // made per establishment.
  TSurEtablissement SurEtablissementEchanges = nullptr;

  bool ImporterEnColonnes(bool pressePapier) override {
    // The mode tells the source: 2 for the clipboard, 1 otherwise. The kind stays that of the
    // clicked item.
    return Colonnes != nullptr && Colonnes->ImporterEnColonnes(Avec(pressePapier ? 2 : 1, Commande.Genre, 0));
  }
  bool Exporter(std::int32_t genre, std::int32_t etablissement) override {
    // Kind and establishment come from the routine; only the mode is kept from the click.
    return Echanges != nullptr && Echanges->ExporterParGenre(Avec(Commande.Mode, genre, etablissement));
  }
  bool ExporterKLUDA(std::int32_t genre) override {
    // Here the routine's kind travels in the mode field, while the clicked item's own kind stays
    // in place: genre 5 gives Mode 5.
    return Colonnes != nullptr && Colonnes->ExporterKLUDA(Avec(genre, Commande.Genre, 0));
  }
  bool AssistantExportGEP(std::int32_t etablissement) override {
    return Echanges != nullptr && Echanges->ExporterGEPAssistant(Avec(Commande.Mode, Commande.Genre, etablissement));
  }
  bool SurEtablissement(std::int32_t etablissement) override {
    return Echanges != nullptr && SurEtablissementEchanges != nullptr &&
           (Echanges->*SurEtablissementEchanges)(Avec(Commande.Mode, Commande.Genre, etablissement));
  }
  void LancerMiseAJour() override {
    // The command goes through unchanged, and its answer is dropped because this operation returns
    // nothing.
    if (Communication != nullptr) (void)Communication->TelechargerMiseAJour(Commande);
  }

 private:
  // Builds a new command around the clicked element, leaving the original untouched for later
  // calls by the routine.
  TCommandeMenu Avec(std::int32_t mode, std::int32_t genre, std::int32_t etablissement) const {
    return TCommandeMenu{Commande.Element, mode, genre, etablissement};
  }
  const TCommandeMenu& Commande;
};

// The wrapper of type W in front of that slot, unless the slot already holds one.
template <class W, class I>
void cccPoser(TApplicationClientServeur& application, std::unique_ptr<I>& slot) {
  // Makes the call repeatable: a second pass does not wrap the wrapper. Only the object directly
  // in the slot is examined.
  if (dynamic_cast<W*>(slot.get()) != nullptr) return;
  // An empty slot receives a default object first, so the wrapper has something to forward to.
  slot = std::make_unique<W>(application, slot ? std::move(slot) : std::make_unique<I>());
}

// The slot given back the object installed before, when it holds the wrapper W.
template <class W, class I>
void cccRetirer(std::unique_ptr<I>& slot) {
  // The former object is moved out before the assignment destroys the wrapper that owned it. A
  // slot holding something else is left as it is.
  if (auto* enveloppe = dynamic_cast<W*>(slot.get())) slot = std::move(enveloppe->Installe);
}

// Serves both the direct installation and the registered guardian, which may run it again on slots
// already wrapped.
void cccGarder(TApplicationClientServeur& application, TCommandesApplication& lesSlots) {
  cccPoser<TCommandesCommunesProgramme>(application, lesSlots.Communes);
  cccPoser<TColonnesProgramme>(application, lesSlots.Colonnes);
  cccPoser<TEchangesProgramme>(application, lesSlots.Echanges);
  cccPoser<TCommunicationProgramme>(application, lesSlots.Communication);
}

// The command through its routine, ending in the slot's former object.
bool cccRouter(TApplicationClientServeur& application, TCommandeRoutee routee, std::int32_t tag, const TCommandeMenu& c,
               ICommandesColonnes* colonnes, ICommandesEchanges* echanges = nullptr,
               ICommandesCommunication* communication = nullptr,
               TMoteursSlot::TSurEtablissement surEtablissement = nullptr) {
  // The adapter lives on the stack, so the routine may use it only until it returns.
  TMoteursSlot moteurs(c);
  moteurs.Colonnes = colonnes;
  moteurs.Echanges = echanges;
  moteurs.Communication = communication;
  moteurs.SurEtablissementEchanges = surEtablissement;
  return ExecuterCommandeRoutee(application, routee, tag, &moteurs);
}

// The clicked element's tag goes to the routine, which asks for the establishment; the operation
// then runs on the former object.
bool cccEtablissement(TApplicationClientServeur& application, ICommandesEchanges& installe, const TCommandeMenu& c,
                      TMoteursSlot::TSurEtablissement operation,
                      TCommandeRoutee routee = TCommandeRoutee::Etablissement) {
  return cccRouter(application, routee, c.Element.Tag, c, nullptr, &installe, nullptr, operation);
}

}  // namespace

// A null object is replaced by a default one, so Installe is set from the start.
template <class I>
TEnveloppeSlot<I>::TEnveloppeSlot(TApplicationClientServeur& application, std::unique_ptr<I> installe)
    : Installe(installe ? std::move(installe) : std::make_unique<I>()), Application(application) {
  // One entry per wrapper: an application with its four slots wrapped appears four times.
  cccInstallees().push_back(&application);
}

template <class I>
TEnveloppeSlot<I>::~TEnveloppeSlot() {
  std::vector<TApplicationClientServeur*>& installees = cccInstallees();
  const auto i = std::find(installees.begin(), installees.end(), &Application);
  // Removes a single entry, so the application stays listed while another of its wrappers is
  // alive.
  if (i != installees.end()) installees.erase(i);
}

// The member definitions are in a source file, so the four interfaces used must be instantiated
// here for other files to link.
template class TEnveloppeSlot<ICommandesCommunes>;
template class TEnveloppeSlot<ICommandesColonnes>;
template class TEnveloppeSlot<ICommandesEchanges>;
template class TEnveloppeSlot<ICommandesCommunication>;

// No engines are passed: the routine does the whole work without the slot's former object.
bool NouvelleAnneeScolaireProgramme(TApplicationClientServeur& application) {
  return ExecuterCommandeRoutee(application, TCommandeRoutee::NouvelleAnneeScolaire, 0, nullptr);
}

bool NouvelleBaseVideProgramme(TApplicationClientServeur& application) {
  return ExecuterCommandeRoutee(application, TCommandeRoutee::NouvelleBaseVide, 0, nullptr);
}

// As in the other commands of this class, the clicked item is not used and the former object is
// not called.
bool TCommandesCommunesProgramme::NouvelleAnneeScolaire(const TCommandeMenu&) {
  return NouvelleAnneeScolaireProgramme(Application);
}

bool TCommandesCommunesProgramme::CreerBaseVide(const TCommandeMenu&) { return NouvelleBaseVideProgramme(Application); }

bool TCommandesCommunesProgramme::FusionnerBase(const TCommandeMenu&) { return FusionnerAvecBaseProgramme(Application); }

bool TCommandesCommunesProgramme::ConvertirBase(const TCommandeMenu&) { return ConvertirBaseProgramme(Application); }

bool TCommandesCommunesProgramme::RecupererArchive(const TCommandeMenu&) {
  return ExecuterCommandeRoutee(Application, TCommandeRoutee::RecupererArchive, 0, nullptr);
}

bool TCommandesCommunesProgramme::ArchiverBase(const TCommandeMenu&) {
  return ExecuterCommandeRoutee(Application, TCommandeRoutee::ArchiverBase, 0, nullptr);
}

bool TCommandesCommunesProgramme::RechercherBase(const TCommandeMenu&) {
  return ExecuterCommandeRoutee(Application, TCommandeRoutee::RechercherBase, 0, nullptr);
}

// The tag is the command's mode here. The path is wrapper, cccRouter, routine,
// TMoteursSlot::ImporterEnColonnes, then the former object.
bool TColonnesProgramme::ImporterEnColonnes(const TCommandeMenu& c) {
  return cccRouter(Application, TCommandeRoutee::ImporterEnColonnes, c.Mode, c, Installe.get());
}

bool TColonnesProgramme::ExporterKLUDA(const TCommandeMenu& c) {
  return cccRouter(Application, TCommandeRoutee::ExporterKLUDA, c.Mode, c, Installe.get());
}

// The member pointer names the interface's method but is applied to Installe, so it reaches the
// former object and does not loop back into this wrapper.
bool TEchangesProgramme::MettreAJourEnseignantsGEP(const TCommandeMenu& c) {
  return cccEtablissement(Application, *Installe, c, &ICommandesEchanges::MettreAJourEnseignantsGEP);
}
bool TEchangesProgramme::ImporterNouveauxElevesGEP(const TCommandeMenu& c) {
  // Both student commands replace the default establishment routine with ElevesGEP.
  return cccEtablissement(Application, *Installe, c, &ICommandesEchanges::ImporterNouveauxElevesGEP, TCommandeRoutee::ElevesGEP);
}
bool TEchangesProgramme::MettreAJourElevesGEP(const TCommandeMenu& c) {
  return cccEtablissement(Application, *Installe, c, &ICommandesEchanges::MettreAJourElevesGEP, TCommandeRoutee::ElevesGEP);
}
bool TEchangesProgramme::EtablirCorrespondancesGEP(const TCommandeMenu& c) {
  return cccEtablissement(Application, *Installe, c, &ICommandesEchanges::EtablirCorrespondancesGEP);
}
bool TEchangesProgramme::ExporterGEP(const TCommandeMenu& c) {
  return cccEtablissement(Application, *Installe, c, &ICommandesEchanges::ExporterGEP);
}
bool TEchangesProgramme::EtablirCorrespondancesSCONET(const TCommandeMenu& c) {
  return cccEtablissement(Application, *Installe, c, &ICommandesEchanges::EtablirCorrespondancesSCONET);
}
bool TEchangesProgramme::ExporterSTSWebAssistant(const TCommandeMenu& c) {
  return cccEtablissement(Application, *Installe, c, &ICommandesEchanges::ExporterSTSWebAssistant);
}
bool TEchangesProgramme::ExporterSTSWeb(const TCommandeMenu& c) {
  return cccEtablissement(Application, *Installe, c, &ICommandesEchanges::ExporterSTSWeb);
}

// Needs no member pointer, because the adapter has a separate operation for this assistant.
bool TEchangesProgramme::ExporterGEPAssistant(const TCommandeMenu& c) {
  return cccRouter(Application, TCommandeRoutee::ExporterGEPAssistant, c.Element.Tag, c, nullptr, Installe.get());
}

// The routine may call the adapter's Exporter with the kind and establishment it settled on.
bool TEchangesProgramme::ExporterParGenre(const TCommandeMenu& c) {
  return cccRouter(Application, TCommandeRoutee::ExporterParGenre, c.Element.Tag, c, nullptr, Installe.get());
}

bool TCommunicationProgramme::EnvoyerBaseAssistance(const TCommandeMenu& c) {
  return cccRouter(Application, TCommandeRoutee::EnvoyerBaseAssistance, 0, c, nullptr, nullptr, Installe.get());
}

// The answer is the routine's own, since LancerMiseAJour gives none back.
bool TCommunicationProgramme::TelechargerMiseAJour(const TCommandeMenu& c) {
  return cccRouter(Application, TCommandeRoutee::MiseAJour, 0, c, nullptr, nullptr, Installe.get());
}

void InstallerCommandesCommunesProgramme(TApplicationClientServeur& application) {
  cccGarder(application, CommandesApplication(application));
}

void RetirerCommandesCommunesProgramme(TApplicationClientServeur& application) {
  // Each slot is restored independently, so one that is no longer wrapped does not stop the
  // others.
  TCommandesApplication& lesSlots = CommandesApplication(application);
  cccRetirer<TCommandesCommunesProgramme>(lesSlots.Communes);
  cccRetirer<TColonnesProgramme>(lesSlots.Colonnes);
  cccRetirer<TEchangesProgramme>(lesSlots.Echanges);
  cccRetirer<TCommunicationProgramme>(lesSlots.Communication);
  // Undoes what cccInstaller set up, so that no dialog function of this module stays behind after
  // it stops.
  DialoguesAnneeScolaire(application.Contexte()).ChangementAnnee = nullptr;
}

namespace {

// The menu commands are unused; the parameter is there to match the installer's signature.
void cccInstaller(TApplicationClientServeur& application, TCommandesMenus&) {
  InstallerDialogueChangementAnnee(application.Contexte());
}

// The running application, none before the kit has one (the module may start first).
TApplicationClientServeur* cccApplication() {
  try {
    // The cast also gives null when the running application is of another class.
    return dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  } catch (const std::exception&) {
    return nullptr;
  }
}

void cccDemarrer() {
  AjouterGardienSlotsCommuns(&cccGarder);
  // An application already running is equipped at once; the two registrations serve those that
  // come later.
  if (TApplicationClientServeur* application = cccApplication()) {
    InstallerCommandesCommunesProgramme(*application);
    cccInstaller(*application, CommandesMenus(*application));
  }
  AjouterInstallateurSlotsMenus(&cccInstaller);
}

void cccArreter() {
  // The hooks go before the wrappers, otherwise a guardian call could wrap again a slot just
  // restored.
  RetirerInstallateurSlotsMenus(&cccInstaller);
  RetirerGardienSlotsCommuns(&cccGarder);
  // A copy is needed: each wrapper destroyed in the loop erases its entry from the live list.
  std::vector<TApplicationClientServeur*> installees = cccInstallees();
  // Sorted because unique drops only neighbouring duplicates; four entries for one application
  // become one.
  std::sort(installees.begin(), installees.end());
  installees.erase(std::unique(installees.begin(), installees.end()), installees.end());
  for (TApplicationClientServeur* application : installees) RetirerCommandesCommunesProgramme(*application);
}

constexpr TModule cccModules[] = {{"ModuleCommandesCommunes", &cccDemarrer, &cccArreter}};

}  // namespace

std::span<const TModule> ModulesCommandesCommunesUI() { return cccModules; }

}  // namespace brevanor
