#pragma once
// The display windows that other code reaches only while they are open, without a window: the
// names under which the zoomed grid, planning, council planning, meeting and
// courses-of-a-resource windows register in the main interfacer, the names of the controls and
// treatments they register, which grids a range of the zoomed window touches and which open
// window an operation acts on, and the meeting grid as the interfacers use it.
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/TableauIndices.h"
#include "ui/resources/models/EtatAffichagesRessources.h"

namespace brevanor {

// --- Registered names ----------------------------------------------------------------------------
inline constexpr const char* NomFicheAffGrilleZoom = "FicheAffGrilleZoom";
inline constexpr const char* NomFicheAffPlanning = "FicheAffPlanning";
inline constexpr const char* NomFicheAffPlanningConseil = "NomFicheAffPlanningConseil";
inline constexpr const char* NomFicheAffGrilleRencontre = "FicheAffGrilleRencontre";
inline constexpr const char* NomFicheAffPlanningRencontre = "FicheAffPlanningRencontre";
inline constexpr const char* NomFicheAffCoursDeRessource = "FicheAffCoursDeRessource";

// --- Named controls ------------------------------------------------------------------------------
inline constexpr const char* NomPanelGrilleZoom = "PanelGrilleZoom";
// The zoomed window's labelled grid panels are this name followed by their number, 1 to 4.
inline constexpr const char* NomGrilleZoomAvecLabelBase = "GrilleZoomAvecLabel";
inline constexpr int NombreGrillesZoom = 4;
// The grid of the planning, council planning and meeting windows.
inline constexpr const char* NomControleGrille = "Grille";
// The control name of panel N ("%s%d").
std::string NomGrilleZoomAvecLabel(int numero);

// --- Named treatments the windows register ------------------------------------------------------
inline constexpr const char* TtActualiserPiedsDeColonne = "TtActualiserPiedsDeColonne";
inline constexpr const char* TTActualiserDomaineFiltreDesGrilles = "TTActualiserDomaineFiltreDesGrilles";
inline constexpr const char* TtActualiserBoutonOptimiser = "TtActualiserBoutonOptimiser";
inline constexpr const char* TtOuvrirGrille = "TtOuvrirGrille";
inline constexpr const char* TtMiseAJoutTitreZoks = "TtMiseAJoutTitreZoks";
inline constexpr const char* TtPanelGrilleZoomPreResize = "TtPanelGrilleZoomPreResize";
inline constexpr const char* TtActualiserBoutonCoursNonPlacesDuPlanningGeneral =
    "TtActualiserBoutonCoursNonPlacesDuPlanningGeneral";

// The range of the zoomed window's grid operations.
inline constexpr std::uint8_t PorteeToutesGrilles = 0;       // grids 1 to 4, hidden ones too
inline constexpr std::uint8_t PorteeGrillesAffichees = 1;    // grids 1 to IndiceZoomGrilles + 1
inline constexpr std::uint8_t PorteeGrilleSelectionnee = 2;  // the selected grid alone

struct TBornesGrilles {
  int Premiere = 1;
  int Derniere = 0;  // below Premiere: no grid
  friend bool operator==(const TBornesGrilles&, const TBornesGrilles&) = default;
};

// The window an operation on course grids acts on: the zoomed window before the planning.
enum class TFenetreCours : std::uint8_t { Aucune, GrilleZoom, Planning };
// The window a meeting operation acts on: the meeting grid before the meeting planning.
enum class TFenetreRencontres : std::uint8_t { Aucune, GrilleRencontre, PlanningRencontre };

// What the interfacers found open at one moment, and what an operation then touches.
class TFenetresInterfacees {
 public:
  bool GrilleZoom = false, Planning = false, GrilleRencontre = false, PlanningRencontre = false;
  int IndiceZoomGrilles = 0;
  // The zoomed window's selected grid as the window reports it; 0 when it reports none (its
  // interface is missing).
  int GrilleSelectionnee = 0;

  // First and last grid of the range, within 1 to 4; empty for range 2 without a selected grid
  // and for a range no caller uses.
  TBornesGrilles BornesGrilles(std::uint8_t portee) const;
  // The grid numbers the range touches, in increasing order.
  std::vector<int> GrillesDeLaPortee(std::uint8_t portee) const;
  TFenetreCours FenetreDesCours() const;
  TFenetreRencontres FenetreDesRencontres() const;
};

// The meeting grid, as the interfacers act on it (the meeting windows' control "Grille").
struct IGrilleRencontre {
  virtual ~IGrilleRencontre() = default;
  // Hides its floating meeting card.
  virtual void MasquerBlocFlottantRencontre() = 0;
  // Marks a set of meetings (sorted meeting numbers).
  virtual void MarquerRencontres(const TTableauIndices& rencontres) = 0;
  // Switches the cards of one meeting off (false) or on (true).
  virtual void ActiverCartesRencontre(std::uint32_t rencontre, bool actives) = 0;
  // Places the meeting into the day strips its place falls in, or takes it out of them.
  virtual void PlacerRencontreDansJournees(std::uint32_t rencontre) = 0;
  virtual void RetirerRencontreDesJournees(std::uint32_t rencontre) = 0;
};

// One meeting brought up to date on a grid: its cards off, the meeting placed into its day
// strips (placer) or taken out of them, its cards on again.
void ActualiserRencontre(IGrilleRencontre& grille, std::uint32_t rencontre, bool placer);

}  // namespace brevanor
