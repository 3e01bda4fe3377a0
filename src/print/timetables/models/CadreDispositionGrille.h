#pragma once
// The layout frame of the grid print dialogs without a window: which axis carries the hours,
// on which sides each axis's labels are printed, the page orientation and the range of days
// and of places (or sequences) printed. It edits in place the report's and the grid's options
// that its dialog owns and tells the dialog of a change through its notification.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/timetables/models/SourceCadresGrille.h"

namespace brevanor {

class ISourceCadresGrille;
class TOptionsImprimableGrille;
class TOptionsRapport;

// What the layout preview shows: the page's orientation, the hours axis, the four label sides
// and the labels of the days and places printed.
struct TApercuDispositionGrille {
  bool Paysage = true;
  bool HorairesEnLignes = true;
  bool Gauche = true, Droite = false, Haut = true, Bas = false;
  std::vector<std::string> Jours, Horaires;
  bool operator==(const TApercuDispositionGrille&) const = default;
};

// The side boxes: 0 left, 1 right (the vertical axis), 2 top, 3 bottom (the horizontal one).
enum TCoteLibellesGrille : int { CoteGaucheGrille = 0, CoteDroitGrille, CoteHautGrille, CoteBasGrille };

class TCadreDispositionGrille {
 public:
  TOptionsRapport* OptionsRapport = nullptr;          // not owned
  TOptionsImprimableGrille* OptionsGrille = nullptr;  // not owned
  ISourceCadresGrille* Source = nullptr;              // not owned
  std::function<void(const TApercuDispositionGrille&)> Apercu;
  std::function<void()> SurChangement;
  // The places remembered before a rounding to sequences, and the run's shifts.
  std::uint32_t PremierePlaceMemorisee = 0, DernierePlaceMemorisee = 0;
  bool DebutDecale = false, FinDecale = false;

  // What the frame shows.
  std::string LibelleRessources, LibelleHoraires;  // the two axis panels
  std::vector<std::string> Jours;                  // both day lists
  std::int32_t IndexJourDebut = -1, IndexJourFin = -1;
  std::vector<std::string> HeuresDebut, HeuresFin;
  std::int32_t IndexHeureDebut = -1, IndexHeureFin = -1;

  TCadreDispositionGrille();
  void Initialiser(TOptionsRapport& rapport, TOptionsImprimableGrille& grille, ISourceCadresGrille& source,
                   std::function<void(const TApercuDispositionGrille&)> apercu, std::function<void()> surChangement);
  void SetLibelleRessources(std::string texte) { LibelleRessources = std::move(texte); }
  void SetLibelleHoraires(std::string texte) { LibelleHoraires = std::move(texte); }
  // Refills the hour lists; hosts call it after the hours display changed.
  void RemplirHoraires();
  // Just before a run (true) and right after it (false): with the afternoon sequences counted
  // from the end of the mid-day break, the limits past it move by the break's offset.
  void DecalerSequences(bool appliquer);

  bool Paysage() const;
  bool HorairesEnLignes() const;
  // A side box's state.
  bool Cote(int cote) const;
  TApercuDispositionGrille ValeursApercu() const;

  // ---- Events
  void PermuterAxes();
  // The two boxes of an axis never both end unticked: the other one is ticked.
  void CocherCote(int cote, bool v);
  void ChoisirOrientation(bool paysage);
  void ChoisirJourDebut(std::int32_t index);
  void ChoisirJourFin(std::int32_t index);
  void ChoisirHeureDebut(std::int32_t index);
  void ChoisirHeureFin(std::int32_t index);

 private:
  std::uint32_t PlacesParSequence() const;
  std::uint32_t SequencesParJour() const;
  std::uint8_t& PositionsAxe(bool vertical) const;
  void RemplirJours();
  void ChoisirJour(bool fin, std::int32_t index);
  void ChoisirHeure(bool fin, std::int32_t index);
  void RemplirJoursUtiles(std::uint32_t premier, std::uint32_t dernier);
  void MemoriserPlaces();
  void RestaurerPlaces();
  void ArrondirAuxSequences();
  void ActualiserAxes();
  void Signaler() const;
  bool arrondi_ = false;  // the places are rounded and the remembered ones still stand
};

// The shift of the sequences for the time of a run: applied at its making, undone at its end
// whatever ended the run.
using TDecalageSequencesGrille = TPorteeRunGrille<TCadreDispositionGrille, &TCadreDispositionGrille::DecalerSequences>;

}  // namespace brevanor
