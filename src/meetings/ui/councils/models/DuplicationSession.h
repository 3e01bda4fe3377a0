#pragma once
// The duplication of a council session: its dialog's rules (the new name and first date, the
// three options and how another weekday forces them) and the copy itself: the session with its
// new dates, its hindering courses, its time labels, its participants' unavailabilities, and
// each council with its course (duration rescaled, placed or not), its resources, its colour,
// its unavailabilities and its convocations. The whole copy runs in one base transaction: any
// refusal undoes it and the message names the kind refused. A copy kept placed whose slots are
// taken in the new session is un-placed. On request each day's councils are then rotated: those
// that started first in the day go last and the others move up; a day that cannot rotate stays
// exactly as it was.
#include <cstdint>
#include <string>

#include "meetings/ui/councils/models/ContexteSessionsConseil.h"

namespace brevanor {

// A council's duration in the copy: scaled by the slots per hour (integer division), 0 the
// new session's default duration, held to its slots a day.
std::uint32_t DureeConseilCopiee(std::uint32_t duree, std::uint32_t placesAncienne, std::uint32_t placesNouvelle,
                                 std::uint32_t defaut, std::uint32_t parJour);

struct TOptionsDuplication {
  std::string Nom;
  double PremierJour = 0;
  bool SupprimerIndispos = false;
  bool Depositionner = false;
  bool Permuter = false;
};
// The copy of the session; 0 when refused, the refusal's message in refus.
std::uint32_t DupliquerSessionConseil(TNetBase* base, std::uint32_t source, const TOptionsDuplication& options,
                                      std::string& refus);

class TypeOccupationConseils;

// The conflict bits a council's move within its day must avoid: another participant in another
// council, an unavailable participant, a hindering course, an other participant elsewhere (a
// teacher elsewhere counts through the mandatory teachers' count only).
inline constexpr std::uint8_t MasqueDeplacementConseil = 0x69;
// Whether a slot of the range is taken for the one council the contents hold: a mandatory
// teacher of it busy there, or a conflict byte sharing a bit with the mask. A range leaving the
// session's grid is taken.
bool PlacesOccupees(std::uint32_t premiere, std::uint32_t longueur, const TypeOccupationConseils& contenu,
                    std::uint8_t masque);
// The rotation of day n (from 0) of the session, in a nested transaction: true when the day
// rotated; a day with councils at one start only is left as it is (false), and a day where one
// council cannot move is rolled back whole.
bool PermuterConseilsJour(TNetBase* base, std::uint32_t session, std::uint32_t jour);
// Every open day of the session in date order; the number of days rotated.
std::uint32_t PermuterConseilsSession(TNetBase* base, std::uint32_t session);

class TModeleDuplicationSession {
 public:
  TModeleDuplicationSession(TNetBase* base, IServicesSessionsConseil* services, std::uint32_t session);

  IServicesSessionsConseil& Servir() { return Services != nullptr ? *Services : Defaut; }
  std::uint32_t Source() const { return Session; }

  TOptionsDuplication Options;
  // The first dates offered: the school year's first day to its last less the session's open
  // days.
  double DateMin = 0, DateMax = 0;
  // The states of the three boxes and of the explanation.
  bool SupprimerActif = true, DepositionnerActif = true, PermuterActif = true;
  bool MemeJour = true;
  // The caption of the explanation: the weekday of the new first date.
  std::string TexteExplication() const;

  void DefinirNom(const std::string& texte);
  void DefinirPremierJour(double date);
  void CocherSupprimerIndispos(bool coche);
  void CocherDepositionner(bool coche);
  void CocherPermuter(bool coche);
  // The copy made (DerniereSessionDupliquee set) or the refusal shown: true when made.
  bool Valider();

 private:
  void AppliquerActivations();

  TNetBase* Base;
  IServicesSessionsConseil* Services;
  IServicesSessionsConseil Defaut;
  std::uint32_t Session;
  int JourSource = 0;
  // The states remembered when the weekday changes, and the rotation's when un-placing.
  bool SupprimerMemo = false, DepositionnerMemo = false, PermuterMemo = false, PermuterAvantDepositionner = false;
};

}  // namespace brevanor
