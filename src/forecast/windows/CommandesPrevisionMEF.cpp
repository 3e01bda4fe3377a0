/*
 * Runs the menu's MEF and forecast class commands on the base obtained afresh at each call, and
 * answers that the command is not available when there is none. MEF commands go through a list
 * model built for the call, fed with the MEFs kept in the base's forecast session. Class commands
 * use the base's shared class list logic, lent services and a MEF choice for the length of the
 * command.
 */
#include "forecast/windows/CommandesPrevisionMEF.h"

#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "forecast/windows/FicheListeMEF.h"
#include "forecast/windows/FicheSelectionMefClassePrev.h"
#include "forecast/windows/models/ListeClassesPrev.h"
#include "forecast/windows/models/SessionPrevision.h"

namespace brevanor {

namespace {

// The class list's logic with the services and MEF choice of the commands while it has none
// of a window; restored after.
class TInfosPourCommande {
 public:
  // Members are initialised in declaration order, so `Infos` must stay declared before the two
  // saved values read from it. Both are saved before anything is replaced, and what a window has
  // already set is left in place.
  TInfosPourCommande(TNetBase* base, IServicesListeMEF* services)
      : Infos(InfosAffichageClassePrev(base)), Avant(Infos.GetServices()), ChoixAvant(Infos.ChoixMEF) {
    if (Avant == nullptr) Infos.SetServices(services);
    if (!ChoixAvant)
      Infos.ChoixMEF = [base](const std::vector<std::uint32_t>& classes) { return ChoisirMefsClassesPrev(base, classes); };
    // A list without rows is filled first, so the command has classes to work on even if no window
    // has filled it.
    if (Infos.NombreLignes() == 0) Infos.Remplir();
  }
  // Puts back both saved values, even when nothing was replaced, so the shared logic does not keep
  // a pointer to this command's services.
  ~TInfosPourCommande() {
    Infos.SetServices(Avant);
    Infos.ChoixMEF = ChoixAvant;
  }
  TInfosAffichageClassePrev& Infos;

 private:
  IServicesListeMEF* Avant;
  std::function<bool(const std::vector<std::uint32_t>&)> ChoixAvant;
};

// Copies the set into a list, in ascending order and without duplicates; the command then works on
// its own copy. An empty selection gives an empty list, which is passed on as it is.
std::vector<std::uint32_t> cpmMEFChoisis(TNetBase* base) {
  const std::set<std::uint32_t>& mefs = SessionPrevision(base).MEFsDuDetail;
  return {mefs.begin(), mefs.end()};
}

}  // namespace

TCommandesPrevisionMEF::TCommandesPrevisionMEF(std::function<TNetBase*()> base,
                                               std::unique_ptr<ICommandesPrevision> installe,
                                               IServicesListeMEF* services)
    : Installe(std::move(installe)), Base(std::move(base)), Services(services) {
  // Without given services the kit's are created and owned here; given ones are only pointed to
  // and must outlive this object.
  if (Services == nullptr) {
    ServicesKit = CreerServicesListeMEFKit();
    Services = ServicesKit.get();
  }
}

TCommandesPrevisionMEF::~TCommandesPrevisionMEF() = default;

bool TCommandesPrevisionMEF::ToutSelectionnerMEF(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  TModeleListeMEF(base, Services).ToutSelectionner();
  return true;
}

bool TCommandesPrevisionMEF::ModifierEffectifMEF(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  return TModeleListeMEF(base, Services).AffecterEffectif(cpmMEFChoisis(base));
}

bool TCommandesPrevisionMEF::ModifierNiveauMEF(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  return TModeleListeMEF(base, Services).AffecterNiveau(cpmMEFChoisis(base));
}

bool TCommandesPrevisionMEF::ModifierEffectifParClasseMEF(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  return TModeleListeMEF(base, Services).AffecterEffectifParClasse(cpmMEFChoisis(base));
}

bool TCommandesPrevisionMEF::ToutSelectionnerClassesPrev(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  // The temporary lives until the end of the full expression, so the previous services are
  // restored only after the call has finished. Binding just its `Infos` to a variable would
  // restore them too early.
  TInfosPourCommande(base, Services).Infos.ToutSelectionner();
  return true;
}

bool TCommandesPrevisionMEF::ModifierNiveauClassesPrev(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  return TInfosPourCommande(base, Services).Infos.AffecterNiveau();
}

bool TCommandesPrevisionMEF::ChoisirMEFClassesPrev(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  return TInfosPourCommande(base, Services).Infos.AffecterMEF();
}

void InstallerCommandesPrevisionMEF(TApplicationClientServeur& application, TCommandesMenus& commandes) {
  TApplicationClientServeur* a = &application;
  // The old slot is moved into the new object before the assignment, so it is kept and not
  // destroyed. The base number is asked for at each command, and the application must outlive the
  // commands because the lambda holds its address.
  commandes.Prevision = std::make_unique<TCommandesPrevisionMEF>(
      [a]() -> TNetBase* { return a->Contexte().BaseExistante(a->NumeroBasePrincipale()); },
      std::move(commandes.Prevision));
}

}  // namespace brevanor
