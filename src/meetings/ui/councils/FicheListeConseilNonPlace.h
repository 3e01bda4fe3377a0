#pragma once
// The councils of one participant still to place in the current session, under the sessions
// and councils list on the councils tab's planning display: a caption with their count, the
// list (class, state, duration, president, room) and the buttons "Tout placer" and "Arrêter".
// Its rules are models/ConseilsNonPlaces.h.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "meetings/ui/councils/models/ConseilsNonPlaces.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"

namespace brevanor {

class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
class TModeleListeSessionsConseil;

class TFicheListeConseilNonPlace : public QWidget {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given.
  TFicheListeConseilNonPlace(TNetBase* base, IServicesSessionsConseil* services = nullptr, QWidget* parent = nullptr);
  ~TFicheListeConseilNonPlace() override;

  // Hosted in the control given (height 200), or given back to the window (nullptr).
  void Heberger(QWidget* hote);
  void DefinirParticipant(std::uint8_t genre, std::uint32_t numero);
  TFiltreParticipantPlanning GetParticipant() const { return Participant; }
  void ChangerSession(std::uint32_t session);
  std::uint32_t Session() const { return SessionListe; }
  // The councils collected again and the rows given.
  void Actualiser();
  const std::vector<std::uint32_t>& Conseils() const { return ConseilsListes; }
  TToutPlacerConseils& Run() { return ToutPlacer; }
  void Calculer();
  void Arreter();
  void Disposer();

  // What "Tout placer" asks of the program (the program's services unless set).
  std::unique_ptr<IServicesToutPlacer> ServicesPlacement;
  // The row selection shows its council (the council card and the planning).
  std::function<void(std::uint32_t conseil)> MontrerConseil;

  TBVSkinPanel* PanelConseilsNonPlaces;
  TBVSkinPanelTitre* TabConseilsNonPlaces;
  TBVSkinListe* ListeConseils;
  TBVSkinPanel* PanelBouton;
  TBVbsSkinButton* BtnArreter;
  TBVbsSkinButton* BtnCalculer;

 private:
  void DefinirColonnes();
  void Boutons();
  TNetBase* Base;
  std::unique_ptr<IServicesSessionsConseil> ServicesKit;
  IServicesSessionsConseil* Services;
  std::unique_ptr<TModeleListeSessionsConseil> Textes;
  TFiltreParticipantPlanning Participant;
  std::uint32_t SessionListe = 0;
  std::vector<std::uint32_t> ConseilsListes;
  TToutPlacerConseils ToutPlacer;
};

// The program's "Tout placer": the application's leave to start and its automatic tasks, the
// skinned waiting window, the councils calculation over the sources the program installed,
// then the council planning rebuilt and the current list refreshed.
std::unique_ptr<IServicesToutPlacer> CreerServicesToutPlacerProgramme(TNetBase* base, IServicesSessionsConseil& services);

}  // namespace brevanor
