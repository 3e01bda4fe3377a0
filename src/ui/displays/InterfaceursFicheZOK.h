#pragma once
// The interfacers of the display windows that may or may not be open: the zoomed grid window,
// the planning window, the class-council planning window and the two meeting windows. Each
// registers, when it is made, an interfacer of its class under its fixed name in the main
// interfacer, with its named controls, its treatments and its interface; other code asks here
// whether the window is open and acts on its grids. Nothing here makes a window. A window
// answers its interfaces without counting references (its Qt parent owns it) and removes its
// name before it goes.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/ObjetInterfacable.h"
#include "kernel/TableauIndices.h"
#include "ui/displays/models/FenetresInterfacees.h"
#include "ui/kit/Traitements.h"

class QObject;
class QWidget;

namespace brevanor {

class TCustomGrilleZoom;
class TGrilleZoom;
class TGrilleZoomAvecLabel;
class TZoKCustomList;
struct TypeFicheCours;

// --- The windows' interfaces (after the three operations of the base interface) ---------------

// The zoomed grid window.
struct IFicheAffGrilleZoom : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C7622C15-DC5E-4BB1-A317-19D1A6DA9897}");
  virtual bool GetModeAffichageCoursPermutables() = 0;
  virtual void SetModeAffichageCoursPermutables(bool valeur) = 0;
  virtual std::uint32_t GetNumeroCoursSourcePermutation() = 0;
  virtual void SetNumeroCoursSourcePermutation(std::uint32_t cours) = 0;
  virtual bool GetChoixDomaineDansGrille() = 0;
  virtual void SetChoixDomaineDansGrille(bool valeur) = 0;
  virtual std::uint32_t GetNumeroCoursCiblePermutation() = 0;
  virtual void SetNumeroCoursCiblePermutation(std::uint32_t cours) = 0;
  virtual int GetNumGrilleSelectionnee() = 0;
  // A resource dragged from a list of the course sheet window is dropped over a shown panel.
  virtual bool ChangerDeRessourceSousCurseur(TZoKCustomList* listeGlissee) = 0;
  virtual bool SelectionnerGrille(TGrilleZoomAvecLabel* panneau) = 0;

 protected:
  ~IFicheAffGrilleZoom() = default;
};

// The planning window.
struct IFicheAffPlanning : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0A946881-7596-456D-8E03-0E75CCC48BC4}");
  virtual void SetPlanningParRessources(bool valeur) = 0;
  virtual bool GetPlanningParRessources() = 0;
  virtual int GetJourPlanning() = 0;
  virtual void SetJourPlanning(int jour) = 0;
  // Removes the row of the resource (resource genre, number); true when it was removed.
  virtual bool RetirerRessourcePlanning(std::uint8_t genre, std::uint32_t numero) = 0;
  virtual bool PlanningConcerneFicheCours(const TypeFicheCours& fiche) = 0;
  // The window takes the extraction of its whole list (the Extract menu then offers "Tout
  // extraire" while it is open). No planning window of the program takes it.
  virtual bool AccepteToutExtraire() { return false; }

 protected:
  ~IFicheAffPlanning() = default;
};

// The class-council planning window: the council whose hindering courses show, the session,
// the participant (genre, number) and the hindering-course filter it shows.
struct IFicheAffPlanningConseil : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0A2B12C7-C0B5-4909-9215-B723AB40401F}");
  virtual void ActualiserSelection() = 0;
  virtual std::uint32_t GetConseilGenant() = 0;
  virtual void SetConseilGenant(std::uint32_t conseil) = 0;
  virtual std::uint32_t GetSession() = 0;
  virtual void SetSession(std::uint32_t session) = 0;
  virtual std::pair<std::uint8_t, std::uint32_t> GetRessource() = 0;
  virtual void SetRessource(std::uint8_t genre, std::uint32_t numero) = 0;
  virtual std::uint8_t GetFiltreCours() = 0;
  virtual void SetFiltreCours(std::uint8_t index) = 0;
  // The next SetSession rebuilds the grid even for the same session.
  virtual void ForcerReconstruction() = 0;
  virtual void ActualiserPlanning() = 0;
  // A course changed: its cards taken again (added or removed); true when the planning held
  // or now holds them.
  virtual bool MettreAJourCoursDansPlanningConseils(std::uint32_t cours, bool ajoute) = 0;
  // The councils marked on the grid, the others' marks removed.
  virtual void SurlignerConseils(const std::vector<std::uint32_t>& conseils) = 0;
  // That council shown: it alone selected, its hindering courses beside it, the grid scrolled
  // to it (a council not placed starts its placement).
  virtual void MontrerConseil(std::uint32_t conseil) = 0;
  // The current element reset: the placement left and its proposal taken away.
  virtual void ReinitialiserElementCourant() = 0;
  // The council's mark removed from the grid (0: every council's), and put back.
  virtual void RetirerSurbrillance(std::uint32_t conseil) = 0;
  virtual void RemettreSurbrillance(std::uint32_t conseil) = 0;

 protected:
  ~IFicheAffPlanningConseil() = default;
};

// --- The interfacers ---------------------------------------------------------------------------

class TInterfaceurDeFicheZOK : public TInterfaceurDeFiche {
 public:
  // The window's interface, stored by the window right after its registration; not counted
  // (the window unregisters before it goes).
  void DefinirInterfaceFiche(IInterface* fiche) { InterfaceFiche = fiche; }
  // The stored interface asked for I; nil when none is stored, when the registered window is
  // gone or when it does not support I.
  template <class I>
  TRef<I> InterfaceDe() const {
    return InterfaceFiche != nullptr && ComposantFiche() != nullptr ? Supports<I>(InterfaceFiche) : TRef<I>();
  }

  // With the zoomed window open, MarquerCours (portee, cours) on it; otherwise, with the
  // planning window open, the course set marked on its grid; otherwise nothing.
  static void MarquerCoursDansGrilles(const TEtatAffichagesRessources& etat, std::uint8_t portee,
                                      const TTableauIndices& cours);
  // The same choice of window; their floating course cards hidden.
  static void MasquerBlocsFlottants(const TEtatAffichagesRessources& etat, std::uint8_t portee);

 private:
  IInterface* InterfaceFiche = nullptr;
};

// The zoomed grid window's: its four labelled grid panels and its selected grid.
class TInterfaceurAffGrilleZoom : public TInterfaceurDeFicheZOK {
 public:
  static std::string NomGrilleZoomAvecLabel(int numero) { return brevanor::NomGrilleZoomAvecLabel(numero); }
  // The registered panel N; nil when absent.
  TGrilleZoomAvecLabel* GrilleZoomAvecLabel(int numero) const;
  // The grid of panel N; nil when the panel is absent.
  TGrilleZoom* Grille(int numero) const;
  TRef<IFicheAffGrilleZoom> Fiche() const { return InterfaceDe<IFicheAffGrilleZoom>(); }
  // The selected grid the window reports; 0 when it has no interface.
  int NumGrilleSelectionnee() const;
  TGrilleZoom* GrilleSelectionnee() const { return Grille(NumGrilleSelectionnee()); }
  QWidget* PanelGrilleZoom() const;
  TBornesGrilles BornesGrilles(const TEtatAffichagesRessources& etat, std::uint8_t portee) const;
  // Each grid of the range, from the first up; a missing grid is skipped.
  void MasquerBlocsFlottants(const TEtatAffichagesRessources& etat, std::uint8_t portee) const;
  void MarquerCours(const TEtatAffichagesRessources& etat, std::uint8_t portee, const TTableauIndices& cours) const;
  void ActualiserJournees(const TEtatAffichagesRessources& etat, std::uint8_t portee) const;
  // The window selects the panel; true when a grid is selected afterwards (false without the
  // window's interface).
  bool SelectionnerGrille(TGrilleZoomAvecLabel* panneau) const;

 private:
  TFenetresInterfacees Fenetres(const TEtatAffichagesRessources& etat, std::uint8_t portee) const;
  template <class F>
  void PourGrilles(const TEtatAffichagesRessources& etat, std::uint8_t portee, F&& f) const;
};

class TInterfaceurAffPlanning : public TInterfaceurDeFicheZOK {
 public:
  // The planning's grid; nil when absent.
  TGrilleZoom* Grille() const;
  TRef<IFicheAffPlanning> Fiche() const { return InterfaceDe<IFicheAffPlanning>(); }
};

class TInterfaceurAffPlanningConseil : public TInterfaceurDeFicheZOK {
 public:
  // The council planning's grid (a week grid of the council planning context); nil when absent.
  TCustomGrilleZoom* Grille() const;
  TRef<IFicheAffPlanningConseil> Fiche() const { return InterfaceDe<IFicheAffPlanningConseil>(); }
};

// The meeting grid window's and the meeting planning window's.
class TInterfaceurAffGrilleRencontre : public TInterfaceurDeFicheZOK {
 public:
  // The meeting grid; nil when absent.
  IGrilleRencontre* Grille() const;
};

// --- Lookups: true and the interfacer when the name is registered with the expected class ------
bool TrouverInterfaceurAffGrilleZoom(TInterfaceurAffGrilleZoom*& interfaceur);
bool FicheAffGrilleZoomOuverte();
bool TrouverInterfaceurAffPlanning(TInterfaceurAffPlanning*& interfaceur);
bool FicheAffPlanningOuverte();
bool TrouverInterfaceurAffPlanningConseil(TInterfaceurAffPlanningConseil*& interfaceur);
bool FicheAffPlanningConseilOuverte();
bool TrouverInterfaceurAffGrilleRencontre(TInterfaceurAffGrilleRencontre*& interfaceur);
bool FicheAffGrilleRencontreOuverte();
bool TrouverInterfaceurAffPlanningRencontre(TInterfaceurAffGrilleRencontre*& interfaceur);
bool FicheAffPlanningRencontreOuverte();
// Open whatever the interfacer's class.
bool FicheAffCoursDeRessourceOuverte();
// The zoomed grid window open and shown on screen, alone or hosted as the current display.
bool FicheAffGrilleZoomVisible();
// The courses-of-a-resource window registered; nil when it is not open.
class TFicheAffCoursRessource;
TFicheAffCoursRessource* FicheAffCoursDeRessource();

// A window registered in the main interfacer under the name with an interfacer of class T, its
// interface stored in it; nil outside the kit.
template <class T>
T* InscrireFicheZOK(QWidget* fiche, const std::string& nom, IInterface* interfaceFiche) {
  TInterfaceurPrincipal* principal = InterfaceurPrincipal();
  if (principal == nullptr) return nullptr;
  auto* interfaceur =
      static_cast<T*>(principal->AjouterInterfaceurClasse(fiche, nom, [] { return std::make_unique<T>(); }));
  interfaceur->DefinirInterfaceFiche(interfaceFiche);
  return interfaceur;
}

// True when the planning window is open and shows chosen resources.
bool PlanningParRessourcesAffiche();

// The meeting operations, on the meeting grid window when open, else on the meeting planning
// window when open; nothing when that window has no grid.
void MasquerBlocFlottantRencontre();
void MarquerRencontres(const TTableauIndices& rencontres);
void ActualiserRencontreDansGrille(std::uint32_t rencontre, bool placer);

// The course set marked on every card of a week grid (a father course by its children); the
// cards repainted.
void MarquerCoursGrille(TCustomGrilleZoom& grille, const TTableauIndices& cours);

}  // namespace brevanor
