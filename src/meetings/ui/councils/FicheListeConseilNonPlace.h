#pragma once
// The councils of one participant still to place in the current session, under the sessions
// and councils list on the councils tab's planning display: a page that folds down to its tab,
// whose caption gives their count, holding the list (class, state, duration, president, room)
// and the buttons "Tout placer" and "Arrêter". While it is hosted it is the councils genre's
// list display (its selection is the council card's councils). Its rules are
// models/ConseilsNonPlaces.h.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "meetings/ui/councils/models/ConseilsNonPlaces.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "ui/kit/displays/FichesListes.h"

namespace brevanor {

class TBVSkinListe;
class TBVSkinPanel;
class TBVbsSkinButton;
class TBVbsSkinPageControlPopup;
class TBVbsSkinTabSheet;
class TModeleListeSessionsConseil;

// The selection genre of the class councils.
inline constexpr std::uint8_t GenreSelectionConseils = 13;

class TFicheListeConseilNonPlace : public TCustomFicheListe {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given.
  TFicheListeConseilNonPlace(TNetBase* base, IServicesSessionsConseil* services = nullptr, QWidget* parent = nullptr);
  ~TFicheListeConseilNonPlace() override;

  // Hosted in the control given (unfolded height 200) and made the councils genre's list
  // display, or given back to the window (nullptr).
  void Heberger(QWidget* hote);
  // The height the page takes in its host: unfolded or folded to its tab.
  int HauteurPage() const;
  // Where the host lays the page out again after it folded or unfolded.
  std::function<void()> SurHauteurPage;

  // The list display.
  TBVSkinListe* Liste() override { return ListeConseils; }
  void Installer(QWidget* hote, std::uint16_t) override { Heberger(hote); }
  void InitialiserColonnes(std::uint8_t) override { DefinirColonnes(); }
  void Placer(const TInfosDisposition&, TRect&) override {}
  void Actualiser(std::uint8_t) override { Actualiser(); }
  void Detacher() override { Heberger(nullptr); }
  // The council card's councils; the rows of the listed ones among those given selected.
  void LireSelection(TypeTableauIndices& elements) override;
  void AppliquerSelection(const TypeTableauIndices& elements) override;
  int TousLesElements(TypeTableauIndices& elements) override;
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

  TBVbsSkinPageControlPopup* PageConseilsNonPlaces;
  TBVbsSkinTabSheet* TabConseilsNonPlaces;
  TBVSkinListe* ListeConseils;
  TBVSkinPanel* PanelBouton;
  TBVbsSkinButton* BtnArreter;
  TBVbsSkinButton* BtnCalculer;

 private:
  void DefinirColonnes();
  void Boutons();
  void Inscrire(bool hote);
  bool eventFilter(QObject* objet, QEvent* evenement) override;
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
