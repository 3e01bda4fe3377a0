#pragma once
// The page of the mid-day break and the worked half-days without a window: its state read
// from the settings of the current base (the week grid's rows and columns, the limits F and
// Lp of the break, the two lists and their selections, the free half-days as cell fills, the
// ignored days, the full-hours box, the sequence labels, what is enabled) and its actions as
// setter calls. A change of the break runs in one base transaction with the adjustment of the
// half-board services to it (one undo); the base counts as modified through its orders.
// The break pages' shared pieces are here too: the first possible end of the morning, the
// services they ask of the rest of the program and the geometry of their grids and bars.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/parameters/models/ContexteParametres.h"

namespace brevanor {

struct TypeInfosBase;

// What the mid-day, breaks and half-board pages ask of the rest of the program; each default
// does nothing (a neighbour not in the program).
class IServicesPagesPause {
 public:
  virtual ~IServicesPagesPause() = default;
  // The window of the current display, when there is one, redraws its timetable grids.
  virtual void RafraichirGrillesAffichage() {}
  // The per-resource statistics of the calculations are dropped.
  virtual void ReinitialiserStatistiquesRessources() {}
  // The violations are computed again when rules that read the grid's settings are in use.
  virtual void RecalculerViolationsSiUtiles() {}
  // The lists' break column follows the breaks of the current base.
  virtual void ActualiserColonnesInterClasse() {}
  // The half-board services' class counts computed again.
  virtual void CalculerOccupationDemiPension() {}
};

// L: the whole sequences of the current base in 6 hours.
[[nodiscard]] std::int32_t SequencesDansSixHeures(TContexteApplication& contexte);
// F, the first possible end of the morning of the current base: the first place (a sequence
// start when aligned) starting at 10:00 or later, the place before the middle of the day when
// none does up to the last sequence; at most P x (S - L); 0 when S < L.
[[nodiscard]] std::int32_t CalculerPremiereFinMatinee(TContexteApplication& contexte, bool alignementSequences);

// ---- Geometry of the pages' week grids and bars (pixels of the grid's surface).
// The rows shown at once: all of them when a row would be more than 9 pixels high, else
// one per 10 pixels.
[[nodiscard]] int LignesVisiblesGrillePause(int hauteurGrille, int lignes);
// The row boundary nearest a point of a bar (y in the bar, the bar's top on the surface),
// the point taken half a row lower.
[[nodiscard]] int LigneSousBarre(int yDansBarre, int hautBarre, int hauteurLigne);
// The top of a bar on a row boundary: 2 pixels above the row's top (the grid's cells start
// one pixel in).
[[nodiscard]] inline int HautBarre(int ligne, int hauteurLigne) { return ligne * hauteurLigne + 1 - 2; }
inline constexpr int HauteurBarrePause = 5;
// A bar's drag: the row grabbed relative to the bar's row, and the row the drag is on.
struct TGlissementPause {
  int Decalage = 0;
  int Ligne = 0;
  bool operator==(const TGlissementPause&) const = default;
};
// A press on the bar of row `ligneBarre`.
[[nodiscard]] TGlissementPause DebutGlissementPause(int yDansBarre, int hautBarre, int hauteurLigne, int ligneBarre);
// The row a move points at, kept between 0 and the rows of the day.
[[nodiscard]] int LigneGlissementPause(const TGlissementPause& glissement, int yDansBarre, int hautBarre,
                                       int hauteurLigne, int lignes);

// One label of a sequence start laid on a grid: its row and text.
struct TEtiquetteSequencePause {
  std::int32_t Ligne = 0;
  std::string Texte;
  bool operator==(const TEtiquetteSequencePause&) const = default;
};
// The sequence starts (the start time of each sequence's first place) while the grids show
// sequences; none otherwise.
[[nodiscard]] std::vector<TEtiquetteSequencePause> EtiquettesSequencesPause(TContexteApplication& contexte);
// The start times of places first to last of the current base (at most up to the end of the
// day, place PasParJour).
[[nodiscard]] std::vector<std::string> TextesDebutsPlaces(TContexteApplication& contexte, std::int32_t premiere,
                                                          std::int32_t derniere);
// The long names of the open days of the current base, in their order.
[[nodiscard]] std::vector<std::string> NomsJoursGrille(TContexteApplication& contexte);

// How a cell of the mid-day grid is painted.
enum class TRemplissageCaseMiJournee : std::uint8_t {
  Remplie,   // a worked half-day: the grid's colour
  Hachuree,  // a free half-day: black stripes
  Neutre,    // the break between a free and a worked half-day: as the grid draws it
};

class TPageMiJournee {
 public:
  // Nothing is owned. `consultation`: the base is open read-only.
  TPageMiJournee(TContexteApplication& contexte, TContexteParametres& parametres, IServicesPagesPause& services,
                 bool consultation);

  // Reads the settings: the grid, F (no sequence alignment, kept in the parameters context),
  // Lp, the break, the lists, the boxes and what is enabled.
  void Actualiser();

  // ---- State read from the settings.
  std::int32_t N = 0;  // places per day
  std::int32_t P = 1;  // places per sequence
  std::int32_t S = 0;  // sequences per day
  std::int32_t L = 0;  // whole sequences in 6 hours
  std::int32_t Lp = 0;
  std::int32_t F = 0;
  std::int32_t M = 0;  // end of the morning
  std::int32_t A = 0;  // start of the afternoon
  std::uint32_t Jours = 0;  // the grid's days
  bool DemiPension = false;
  bool Sequences = false;  // the grids show sequences
  bool R = false;          // the afternoon's sequences restart at A
  const bool Consultation;
  // The lists: the start times of places F to A, and of M to min(N, F + Lp).
  std::vector<std::string> ListeFinMatinee, ListeDebutApresMidi;
  std::int32_t SelectionFinMatinee = -1, SelectionDebutApresMidi = -1;
  bool ListesActives = false;   // also the labels of the lists
  bool MessageVisible = false;  // the message that the half-board page sets the break
  bool BarresMobiles = false;   // the bars take the mouse
  bool GrilleActive = false;
  // The bars' colour (0x00BBGGRR): green with half-board, magenta without.
  std::uint32_t CouleurBarres = 0;
  bool CaseHeuresPleinesActive = false, CaseHeuresPleinesCochee = false;
  std::string CleHeuresPleines;
  std::vector<std::string> NomsJours;
  std::vector<bool> JoursIgnores;
  std::vector<TEtiquetteSequencePause> EtiquettesSequences;
  // A change asks for the violations to be computed again when the page is destroyed.
  bool Modifie = false;

  // ---- The grid.
  [[nodiscard]] TRemplissageCaseMiJournee Case(std::uint32_t jour, std::int32_t ligne) const;
  // A row a dragged bar may take (above 0; the morning's between F and A, the afternoon's
  // below N, from M and at most F + Lp; with half-board on, within the services in use).
  [[nodiscard]] bool LigneFinMatineeAcceptee(std::int32_t ligne) const;
  [[nodiscard]] bool LigneDebutApresMidiAcceptee(std::int32_t ligne) const;

  // ---- Actions; each answers whether the settings changed.
  // A new end of the morning or start of the afternoon (a bar dropped, a list item chosen):
  // the setter and the services' adjustment in one transaction, then the follow-up.
  bool ChangerFinMatinee(std::int32_t place);
  bool ChangerDebutApresMidi(std::int32_t place);
  bool ChoisirFinMatinee(std::int32_t index) { return ChangerFinMatinee(F + index); }
  bool ChoisirDebutApresMidi(std::int32_t index) { return ChangerDebutApresMidi(M + index); }
  // A press on a cell: its half-day switched between worked and free (nothing in the break).
  bool BasculerDemiJournee(std::uint32_t jour, std::int32_t ligne);
  bool CocherHeuresPleines(bool coche);
  bool CocherJourIgnore(std::uint32_t jour, bool coche);
  // The page destroyed: the violations computed again after a change.
  void Destruction();

 private:
  bool ChangerPause(bool finMatinee, std::int32_t place);
  TypeInfosBase* Infos() const;
  TContexteApplication& Contexte;
  TContexteParametres& Parametres;
  IServicesPagesPause& Services;
};

}  // namespace brevanor
