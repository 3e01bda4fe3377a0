#pragma once
// The unavailabilities of the selected council participants over the current session's grid
// (one column per open day, one row per place of the day): which places are unavailable for all
// of them or for some, the paint gesture that marks or clears a rectangle, and the retrieval of
// the timetable's unavailabilities. Every change for the selection is one transaction: a refusal
// changes nothing and is shown.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "meetings/ui/councils/models/ContexteSessionsConseil.h"

namespace brevanor {

class TResultatParCode;

struct TParticipantIndispo {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  std::uint32_t Classe = 0;  // a student's class, for the retrieval
  bool operator==(const TParticipantIndispo&) const = default;
};

// A cell: free for all, unavailable for some (hatched red), for all (filled red).
enum class TEtatCelluleIndispo : std::uint8_t { Libre, Certains, Tous };

// The timetable shown under the grid: that of the one teacher selected (grid kind 1) or of the
// class of the one student selected (grid kind 3); none (kind 0) otherwise.
struct TRessourceEmploiDuTempsSession {
  std::uint8_t GenreGrille = 0;
  std::uint32_t Numero = 0;
  bool operator==(const TRessourceEmploiDuTempsSession&) const = default;
};
TRessourceEmploiDuTempsSession RessourceEmploiDuTempsSession(const std::vector<TParticipantIndispo>& participants);
// One timetable column per open date of the session: the date, its week of the school year and
// the week grid's first place of its school day (open day x steps per day); none for a date
// outside the school's open days or year.
struct TColonneEmploiDuTempsSession {
  double Date = 0;
  std::int32_t Semaine = 0;
  std::uint32_t PremierePlace = 0;
};
std::vector<TColonneEmploiDuTempsSession> ColonnesEmploiDuTempsSession(TNetBase* base, std::uint32_t session);
// The timetable's least row height by the grid's cells per line (its steps per hour): for the
// session's dates 1 -> 30, 2 -> 15, 3 or 4 -> 8, more -> 7; before any session (the school's
// week) 1 -> 38, 2 -> 19, 3 or 4 -> 10, more -> 8.
int HauteurMinLigneEmploiDuTempsSession(std::uint32_t cellulesParLigne, bool avecSession);
// The timetable's rows centre their titles in their frames when the grid has one step per hour
// and the school shows its sequences in place of times; else the frames are bars.
bool CadresCentresEmploiDuTempsSession(TNetBase* base);

class TModeleIndisponibilitesParticipants {
 public:
  TModeleIndisponibilitesParticipants(TNetBase* base, IServicesSessionsConseil* services);
  IServicesSessionsConseil& Servir() { return Services != nullptr ? *Services : Defaut; }

  // The session (0 or an unusable one: no grid) and the selected participants.
  void DefinirSession(std::uint32_t session);
  void DefinirParticipants(const std::vector<TParticipantIndispo>& participants);
  std::uint32_t Session() const { return NumeroSession; }
  std::uint32_t Colonnes() const { return Jours; }
  std::uint32_t Lignes() const { return PlacesParJour; }
  // Read again from the base.
  void Calculer();
  // The state shown for a cell (during a gesture, the painted one).
  TEtatCelluleIndispo Etat(std::uint32_t colonne, std::uint32_t ligne) const;

  // The gesture: pressed on a cell (false, nothing happens, without session or participant, in
  // consultation or outside the grid), moved with the button held, released (the rectangle
  // applied to every selected participant; false when refused or nothing was painted).
  bool Appuyer(std::uint32_t colonne, std::uint32_t ligne);
  void Deplacer(std::uint32_t colonne, std::uint32_t ligne);
  bool Relacher();
  bool EnCours() const { return Peinture; }
  bool ModeMarquer() const { return Marquer; }

  // The timetable's unavailabilities added to each selected participant's, after his own of the
  // session are deleted when remplacer; with both options the result of remplacer alone.
  bool Recuperer(bool remplacer, bool completer);

 private:
  std::size_t Indice(std::uint32_t c, std::uint32_t l) const { return static_cast<std::size_t>(c) * PlacesParJour + l; }
  bool Appliquer(const std::function<bool(const TParticipantIndispo&, TResultatParCode**)>& ordre);

  TNetBase* Base;
  IServicesSessionsConseil* Services;
  IServicesSessionsConseil Defaut;
  std::uint32_t NumeroSession = 0, Jours = 0, PlacesParJour = 0;
  std::vector<TParticipantIndispo> Participants;
  std::vector<bool> TousIndispo, CertainsIndispo;
  // The gesture: states before it, start and current cells, mode.
  std::vector<bool> TousAvant, CertainsAvant;
  std::uint32_t C0 = 0, L0 = 0, C1 = 0, L1 = 0;
  bool Peinture = false, Marquer = true;
};

}  // namespace brevanor
