#pragma once
// The direct entry of row labels on the week grids: the label objects hung on the row titles
// (an hour bound of a place, a sequence, a council session's time) and the handlers that the
// grids install in their row-title double-click event. A handler opens the kit's modal editor
// over the label, stores a changed value in the current base through its settings order and
// rewrites the title.
#include <cstdint>
#include <string>
#include <utility>

#include "ui/kit/grid/Grille.h"

namespace brevanor {

class TInfosLibelleHoraire : public grille::TInfosLibelle {
 public:
  TInfosLibelleHoraire(std::uint8_t bord, int place) : Bord(bord), Place(place) {}
  ~TInfosLibelleHoraire() override;
  std::uint8_t Bord;  // 0 start time, 1 end time
  int Place;          // place of the day, from 0
};

class TInfosLibelleSequence : public grille::TInfosLibelle {
 public:
  explicit TInfosLibelleSequence(int sequence) : Sequence(sequence) {}
  ~TInfosLibelleSequence() override;
  int Sequence;  // from 0
};

class TInfosLibelleHoraireSessionConseil : public grille::TInfosLibelle {
 public:
  TInfosLibelleHoraireSessionConseil(std::string session, int place, std::uint8_t bord)
      : Session(std::move(session)), Place(place), Bord(bord) {}
  ~TInfosLibelleHoraireSessionConseil() override;
  std::string Session;  // the council session's identifier
  int Place;
  std::uint8_t Bord;  // 0 start, 1 end
};

// The handlers, each of the signature of TShapeLibellesDblClickOnLibelleEvent. A label object
// of another class raises platform::EConversionInvalide. aInvalidate: true once a value was
// entered and the title rewritten; false when the editor was cancelled.
struct TSaisieDirecteLibelleHoraireSurGrille {
  static void DoubleClicLibelle(QWidget* aSender, const TRect& aRect, grille::TInfosLibelle* aInfosLibelle,
                                bool& aInvalidate);
};
struct TSaisieDirecteLibelleSequenceSurGrille {
  static void DoubleClicLibelle(QWidget* aSender, const TRect& aRect, grille::TInfosLibelle* aInfosLibelle,
                                bool& aInvalidate);
};
struct TSaisieDirecteLibelleHoraireSessionConseilSurGrille {
  static void DoubleClicLibelle(QWidget* aSender, const TRect& aRect, grille::TInfosLibelle* aInfosLibelle,
                                bool& aInvalidate);
};

// Installs in the grid's SurTitreLigneDblClickOnLibelle the sequence handler when the
// current base works in sequences, else the hour handler.
void InstallerSaisieLibelles(TCustomGrille* grille);

}  // namespace brevanor
