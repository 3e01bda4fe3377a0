#pragma once
// What the meetings scheduler gives the meeting orders of a base: the one change of a meeting's
// state and start, the evaluation of a meeting's place with diagnostics, and whether a guardian
// is busy at a meeting's place. The scheduler installs it for its base; with none installed an
// order that needs it refuses.
#include <cstdint>
#include <span>
#include <vector>

// The diagnostic causes of a meeting's place that the orders read (DiagOccupe ...) are the
// model's one enumeration.
#include "model/timetable/Contraintes.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TResultat;

struct IOrdonnanceurRencontres {
  virtual ~IOrdonnanceurRencontres() = default;
  // Meeting N takes that state and start, as a manual change shown nowhere, in the mode (1:
  // checked only); its refusal, nil when done.
  virtual TResultat* ChangerEtatEtPlaceRencontre(std::uint32_t rencontre, std::uint8_t etat, std::uint32_t place,
                                                 std::uint8_t mode) = 0;
  // The causes of meeting N's place over all its resources, evaluated with only the causes
  // given enabled.
  virtual std::vector<std::uint32_t> CausesDeLaPlace(std::uint32_t rencontre,
                                                     std::span<const std::uint32_t> causesActives) = 0;
  // The causes of meeting N's place for guardian G.
  virtual std::vector<std::uint32_t> CausesDeLaPlacePourResponsable(std::uint32_t rencontre,
                                                                    std::uint32_t responsable) = 0;
};

// The scheduler of base n (not owned; nil: none), and its installation (nil takes it away).
IOrdonnanceurRencontres* OrdonnanceurRencontres(TNetBase* base);
void InstallerOrdonnanceurRencontres(TContexteApplication& contexte, std::int32_t numeroBase,
                                     IOrdonnanceurRencontres* ordonnanceur);

}  // namespace brevanor
