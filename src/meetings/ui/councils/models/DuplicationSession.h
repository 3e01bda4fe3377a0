#pragma once
// The duplication of a council session: its dialog's rules (the new name and first date, the
// three options and how another weekday forces them) and the copy itself: the session with its
// new dates, its hindering courses, its time labels, its participants' unavailabilities, and
// each council with its course (duration rescaled, placed or not), its resources, its colour,
// its unavailabilities and its convocations. The whole copy runs in one base transaction: any
// refusal undoes it and the message names the kind refused. The rotation of each day's
// councils is not offered (it needs the councils' occupation of the session grid).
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
