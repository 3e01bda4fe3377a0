#pragma once
// The council planning display "PLANNING" of the councils work group: the planning grid of
// the current council session (tab "CONS") or of the councils of the participant chosen in a
// participant tab, under a title bar with the hindering-course filter; a message instead of
// the grid without session or without participant. Found by the other windows through its
// interfacer, registered under "NomFicheAffPlanningConseil" from its entry to its exit, with
// the grid as "Grille". The filter is kept between two visits in the base's council context.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "meetings/ui/councils/models/PlanningConseils.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/kit/displays/Composition.h"

class QLabel;

namespace brevanor {

class TBVPopupMenu;
class TBVSkinPanel;
class TMenuContextuel;
class TBVSkinPanelTitre;
class TBVbsSkinComboBox;
class TNetBase;
class TPlanningConseils;
class TConseilsGrillesPlanning;
struct IServicesSessionsConseil;
class TContexteGrilles;

inline constexpr const char* ClasseFicheAffichagePlanningConseil = "TFicheAffichagePlanningConseil";

class TFicheAffichagePlanningConseil : public TFormAffichageZOK, public IFicheAffPlanningConseil {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given.
  TFicheAffichagePlanningConseil(TNetBase* base, IServicesSessionsConseil* services = nullptr,
                                 QWidget* parent = nullptr);
  ~TFicheAffichagePlanningConseil() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  std::int32_t QueryInterface(const TGUID& iid, void** obj) override;
  std::int32_t _AddRef() override { return -1; }
  std::int32_t _Release() override { return -1; }
  void ActualiserSelection() override;
  std::uint32_t GetConseilGenant() override { return ConseilGenant; }
  void SetConseilGenant(std::uint32_t conseil) override;
  std::uint32_t GetSession() override { return Etat.Valeurs().Session; }
  void SetSession(std::uint32_t session) override;
  std::pair<std::uint8_t, std::uint32_t> GetRessource() override { return {Participant.Genre, Participant.Ressource}; }
  void SetRessource(std::uint8_t genre, std::uint32_t numero) override;
  std::uint8_t GetFiltreCours() override { return Filtre; }
  void SetFiltreCours(std::uint8_t index) override;
  void ForcerReconstruction() override { Etat.ForcerReconstruction(); }
  void ActualiserPlanning() override { Actualiser(1); }
  bool MettreAJourCoursDansPlanningConseils(std::uint32_t cours, bool ajoute) override;
  void SurlignerConseils(const std::vector<std::uint32_t>& conseils) override;
  void MontrerConseil(std::uint32_t conseil) override;
  void ReinitialiserElementCourant() override;
  void RetirerSurbrillance(std::uint32_t conseil) override;
  void RemettreSurbrillance(std::uint32_t conseil) override;

  // The grid rebuilds counted (tests).
  int Reconstructions() const { return NombreReconstructions; }
  bool OngletParticipant() const { return AvecParticipant; }

  TBVSkinPanel* PanelAffichagePlanningConseil;
  TBVSkinPanel* PanelMessageAffichagePlanningConseil;
  QLabel* LabelMessage;
  TBVSkinPanelTitre* TitreAffichagePlanningConseil;
  TBVbsSkinComboBox* FiltreCoursPrioritaires;
  TPlanningConseils* Grille;
  // The context menus of the council cards and of the hindering-course cards, filled from the
  // application's catalogue of commands.
  TBVPopupMenu* PopupMenuPourLesBlocs;
  TBVPopupMenu* PopupMenuPourLesBlocsCours;
  std::unique_ptr<TMenuContextuel> MenuBlocs, MenuBlocsCours;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // The panel's resizing lays out the title bar, the filter, the grid and the message.
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Disposer();
  void MettreAJourTitre();
  void Inscrire();
  void Desinscrire();

  TNetBase* Base;
  std::unique_ptr<IServicesSessionsConseil> ServicesKit;
  IServicesSessionsConseil* Services;
  std::unique_ptr<TConseilsGrillesPlanning> ConseilsGrilles;
  TContexteGrilles* ContexteInstalle = nullptr;
  TInterfaceurAffPlanningConseil* Interfaceur = nullptr;
  TEtatAffPlanningConseil Etat;
  std::uint32_t ConseilGenant = 0;
  TFiltreParticipantPlanning Participant;
  std::uint8_t Filtre = FiltreTousLesCours;
  bool AvecConseils = false, AvecParticipant = false;
  int NombreReconstructions = 0;
};

// The display's class registered with the window kit over the base given by the function, and
// removed.
void EnregistrerFicheAffichagePlanningConseil(std::function<TNetBase*()> base);
void InstallerFichePlanningConseils();
void RetirerFichePlanningConseils();

}  // namespace brevanor
