#pragma once
// Dropping the selection of the current display onto a grid of the zoomed timetable window:
// the list windows call it when a drag leaves a list and delete only when it answers false.
#include <cstdint>

#include "ui/kit/Kit.h"
#include "ui/kit/models/GenresAffichage.h"

class QPoint;

namespace brevanor {

// The zoomed timetable window, through its interfacer (panels numbered from 1).
class IFenetreGrilleZoom {
 public:
  virtual ~IFenetreGrilleZoom() = default;
  virtual int NombrePanneaux() = 0;
  // The client area of a labelled grid panel, in screen coordinates.
  virtual TRect ZoneClientEcran(int panneau) = 0;
  virtual void DonnerGrille(int panneau, std::uint8_t genreGrille, std::uint32_t numero) = 0;
  virtual void RafraichirPanneau(int panneau) = 0;
};

// What the drop reads and sets of the displays and the current records.
class IContexteDepotGrilleZoom {
 public:
  virtual ~IContexteDepotGrilleZoom() = default;
  // The zoomed window's interfacer; nil when the window is not open.
  virtual IFenetreGrilleZoom* GrilleZoom() = 0;
  virtual QPoint PositionSourisEcran() = 0;
  virtual std::uint8_t GenreAffichageCourant() = 0;
  // The first selected element of the genre; false when none is selected.
  virtual bool PremierSelectionne(std::uint8_t genre, std::uint32_t& element) = 0;
  // The resource behind an element of the current display.
  virtual bool RessourceElement(std::uint32_t element, std::uint8_t& genreRessource, std::uint32_t& numero) = 0;
  virtual std::uint8_t GenreRessourceVersGenreGrille(std::uint8_t genreRessource) = 0;
  // The student becomes current, and its class the current record of the classes' table.
  virtual void DefinirEleveCourant(std::uint32_t eleve) = 0;
};

inline constexpr std::uint8_t GenreGrilleEleve = 6;

bool DeposerSurGrilleZoom(IContexteDepotGrilleZoom& contexte);

}  // namespace brevanor
