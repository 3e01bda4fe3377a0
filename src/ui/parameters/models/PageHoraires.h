#pragma once
// The school hours page without a window: for each face (the screen face and the print face)
// one row per place of the day with its start and end times, their display check boxes and,
// on the last place of each sequence, the sequence's display check box and name; the state of
// every control read from the settings of the current base, and each action of the page as
// calls of the settings' setters (a time entry, a display flag, a sequence name, the sequence
// display, the reinitialisation of the hours); the print previews and the preview grid's row
// titles as values. The face shown and the propagate option are the parameters context's.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/grid/models/SemaineGrille.h"
#include "ui/parameters/models/ContexteParametres.h"

namespace brevanor {

struct TypeInfosBase;

// What the page asks of the rest of the program.
class IServicesPageHoraires {
 public:
  virtual ~IServicesPageHoraires() = default;
  // The work session of the current base told that its data changed.
  virtual void SignalerModification() {}
  // The previews shown by the window to be drawn again (the preview grid and the print lists).
  virtual void ActualiserApercus() {}
};

// A display check box of a row.
struct TCaseHoraire {
  bool Visible = true;
  bool Active = false;
  bool Cochee = false;
  bool operator==(const TCaseHoraire&) const = default;
};

// The row of one place on one face.
struct TLigneHoraire {
  // The top of the row, in pixels from the top of the face's grid.
  int Y = 0;
  // The texts of the start and end time fields ("hh:nn" with the program's separator).
  std::string Debut, Fin;
  TCaseHoraire CaseDebut, CaseFin;
  // The last place of a sequence: the sequence's check box and name field.
  bool AvecSequence = false;
  std::uint32_t Sequence = 0;
  int YSequence = 0;  // the middle of the sequence, in pixels
  bool SequenceVisible = false;
  bool SequenceActive = false;  // both the check box and the name field; white when active
  bool SequenceCochee = false;
  std::string NomSequence;
};

// A sample course card of the print previews: the rows it covers, counted in halves of a row
// (from the top of row 0), and its texts (the first a translation key).
struct TCarteExemple {
  int DebutDemiLignes = 0;
  int FinDemiLignes = 0;
  std::vector<std::string> Lignes;
  // The line height is the smaller of this fraction of the card's height and the letter's.
  int DiviseurHauteurLigne = 4;
  bool operator==(const TCarteExemple&) const = default;
};

// One line of the "Sur la grille" preview: its text (empty: nothing shown) and whether a rule
// runs along its top.
struct TLigneApercuImpression {
  std::string Texte;
  bool Filet = false;
  bool operator==(const TLigneApercuImpression&) const = default;
};

class TModelePageHoraires {
 public:
  // The row pitch of a place and the grid's row height, in pixels.
  static constexpr int PasLigne = 47;
  static constexpr int HauteurLigneGrille = 48;
  // The largest time an entry takes, in minutes of the day (23:59).
  static constexpr std::int32_t MinutesMax = 1439;
  // The two columns of the print previews: their names and initial widths.
  static constexpr int LargeurColonneHeures = 80;
  static constexpr int LargeurColonneCours = 110;

  // The contexts and the services are not owned. In consultation nothing can be changed.
  TModelePageHoraires(TContexteApplication& application, TContexteParametres& parametres,
                      IServicesPageHoraires& services, bool consultation);

  // The creation of the page: both faces built and refreshed, the current face shown.
  void Creer();

  // The grid read from the settings of the current base when the page was built.
  std::uint32_t P = 1, S = 0, N = 0;
  std::int32_t A = 0;
  bool R = false;
  // The row unit of the print previews (24 px for one place a sequence, else 12 px).
  int U = 12;
  // The grids show the sequence names instead of the times.
  bool AffichageSequences = false;
  const bool Consultation;
  // Set while the page itself sets check boxes: a check-box event then changes nothing.
  bool Garde = false;
  std::array<std::vector<TLigneHoraire>, 2> Faces;

  TFaceHoraires Face() const { return Parametres.FaceHoraires; }
  bool Propager() const { return Parametres.PropagerHoraires; }
  // The help page of the title bar for the face shown.
  std::string_view Aide() const;
  // The height of a face's grid and the top of the mid-day bar in it.
  int HauteurGrille() const { return HauteurLigneGrille * static_cast<int>(N) + 6; }
  int YBarreMiJournee() const { return PasLigne * A - 1; }
  // The enabled state of the page's buttons, radios and propagate boxes; of the time fields.
  bool CommandesActives() const { return !Consultation; }
  bool ChampsHeuresActifs() const { return !Consultation; }

  // ---- The actions (each answers false when nothing was done or an order was refused).
  // A title radio: the face shown.
  void ChoisirFace(TFaceHoraires face);
  // A propagate check box: the option takes its state.
  void ChoisirPropagation(bool propager);
  // The reinitialisation of the hours, one base transaction.
  bool Reinitialiser();
  // A display check box released (start or end of place k) on the current face: its flag
  // inverted. A sequence's check box clicked: its flag takes the state.
  bool BasculerAffichageDebut(std::uint32_t place);
  bool BasculerAffichageFin(std::uint32_t place);
  bool ModifierAffichageSequence(std::uint32_t sequence, bool coche);
  // The display radios: the grids show sequences (true) or times.
  bool ChoisirAffichageSequences(bool sequences);
  // A time entry validated: edge `bord` (0 start, 1 end) of the place takes the minutes of the
  // day (with propagation when the option is on, as one base transaction); a value outside
  // 0 .. 1439 is refused.
  bool SaisirHeure(std::uint32_t bord, std::uint32_t place, std::int32_t minutes);
  // The time an entry opens with, in minutes of the day.
  std::int32_t MinutesHeure(std::uint32_t bord, std::uint32_t place) const;
  // A sequence name entry validated (cut to 3 characters).
  bool SaisirLibelleSequence(std::uint32_t sequence, std::string_view texte);
  // Where an entry validated with Enter goes on: the same edge of the next place; the next
  // sequence's name field when it is shown on the face. None: the chain stops.
  std::optional<std::uint32_t> PlaceSuivante(std::uint32_t place) const;
  std::optional<std::uint32_t> SequenceSuivante(std::uint32_t sequence) const;

  // ---- Refreshing (also run by the actions).
  // Builds the rows of a face from the settings (algorithm of the page's construction).
  void ConstruireFace(TFaceHoraires face);
  // The rows' check boxes and names from the settings; the end of the day is shown.
  void MettreAJourFace(TFaceHoraires face);
  // The end check boxes of the print face: an end time equal to the next start has none and
  // is not printed (only while the print face is shown).
  void MettreAJourCasesImpression();

  // ---- The previews.
  // The preview grid: its row titles (the times or the sequences shown on the screen).
  std::vector<TTitreLigne> TitresGrilleExemple() const;
  // The preview grid's frames are centred (one place a sequence with the sequence display).
  bool CadresCentres() const { return P == 1 && AffichageSequences; }
  // "Sur la grille": for each sequence r, 2 x P lines (start and end of each of its places).
  std::vector<std::vector<TLigneApercuImpression>> ApercuGrille() const;
  // "Par séquence": the name of each sequence printed (empty when it is not).
  std::vector<std::string> ApercuSequences() const;
  int HauteurLigneApercu() const { return 2 * U * static_cast<int>(P); }
  // The sample cards of a list of that many rows: none up to 2 rows, cards 1 and 2 up to 7,
  // all four from 8.
  static std::vector<TCarteExemple> CartesExemple(int lignes);

 private:
  TypeInfosBase* Infos() const;
  std::uint32_t IndiceFace(TFaceHoraires face) const { return static_cast<std::uint32_t>(face); }
  bool DernierePlaceSequence(std::uint32_t place) const { return (place + 1) % P == 0; }
  void ChargerTextes();
  void ChargerCases(TFaceHoraires face);
  void ApresChangement(bool signaler);
  // Writes a display flag (nothing in consultation); false when refused.
  bool EcrireIndicateur(std::uint32_t bord, std::uint32_t place, bool valeur, std::uint32_t face);

  TContexteApplication& Application;
  TContexteParametres& Parametres;
  IServicesPageHoraires& Services;
};

}  // namespace brevanor
