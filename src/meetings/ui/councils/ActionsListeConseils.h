#pragma once
// The councils list's actions on its selected rows: the list's menu (un-place, lock, keep
// placed, unlock, delete, colour, duration, closing date of marks, extraction) and its Delete
// key run the council list's actions (meetings/councils/ListeConseils.h) on the selected
// councils, with the window's questions, waiting window and entries.
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "meetings/councils/ListeConseils.h"

class QAction;
class QMenu;

namespace brevanor {

class TBVSkinListe;
class TNetBase;
struct IServicesSessionsConseil;

// The list's actions, in the menu's order.
enum class TActionListeConseils : std::uint8_t {
  Depositionner,
  Verrouiller,
  GarderPlaces,
  Deverrouiller,
  Supprimer,
  Couleur,
  Duree,
  Cloture,
  ExtraireTout,
  ExtraireSelection,
  RetirerExtraction,
};

class TActionsListeConseils : public QObject {
 public:
  // conseils: the councils shown, row by row; apres: run after an action changed something.
  TActionsListeConseils(TNetBase* base, IServicesSessionsConseil& services, TBVSkinListe& liste,
                        std::function<std::vector<std::uint32_t>()> conseils, std::function<void()> apres);
  ~TActionsListeConseils() override;

  // The selected rows' councils become the working selection.
  void SelectionChangee();
  // That council alone (none for 0) becomes the working selection: shown in the council card
  // and on the planning.
  void MontrerConseil(std::uint32_t conseil);
  // The action on the selected rows (the extracted councils for the state changes when no row
  // is selected); true when the base changed.
  bool Executer(TActionListeConseils action);
  QMenu* Menu() const { return MenuConseils; }
  QAction* Action(TActionListeConseils action) const;
  // The entries and questions replaced (tests); nullptr: the window's again.
  void DefinirServices(IServicesListeConseils* services) { Remplacants = services; }

 private:
  std::vector<std::uint32_t> ConseilsSelectionnes() const;

  TNetBase* Base;
  IServicesSessionsConseil& ServicesFenetre;
  TBVSkinListe& Liste;
  std::function<std::vector<std::uint32_t>()> ConseilsAffiches;
  std::function<void()> Apres;
  std::unique_ptr<IServicesListeConseils> ServicesKit;
  IServicesListeConseils* Remplacants = nullptr;
  QMenu* MenuConseils;
  std::vector<QAction*> Actions;
};

}  // namespace brevanor
