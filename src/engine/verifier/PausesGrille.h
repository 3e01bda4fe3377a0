#pragma once
// The breaks of a base's grid that the checks and the checker's editors read: the inter-class
// break of the morning and of the afternoon (the step after which it lies) and the days the
// mid-day window ignores. The school-parameter windows install the base's reader for a base
// number; without one, the breaks come from the inter-class block of the base's infos and no
// day is ignored.
#include <array>
#include <cstdint>

#include "model/settings/DemiPensionAcces.h"

namespace brevanor {

class TContexteApplication;
struct TypeInfosBase;

struct TPausesGrille {
  // Half-day 0 the morning, 1 the afternoon.
  std::array<bool, 2> AvecInterClasse{};
  std::array<std::uint32_t, 2> PlaceInterClasse{};  // the step after which the break lies
  std::uint32_t JoursIgnores = 0;                    // bit d for day d
  bool operator==(const TPausesGrille&) const = default;
};

// The inter-class block of a base's infos: bytes 0 and 1 the morning's and the afternoon's
// break flag, bytes 2 and 3 their places (the step after which the break lies). A half-day
// whose flag is 0, or whose place is 255 (none), has no break: the zero block of a new
// school has none.
inline constexpr std::uint8_t PlaceSansInterClasse = AucunePlaceInterClasse;
TPausesGrille PausesDuBlocInterClasse(const std::array<std::uint8_t, 4>& bloc);
std::array<std::uint8_t, 4> BlocInterClasseDesPauses(const TPausesGrille& pauses);

class IPausesGrille {
 public:
  virtual ~IPausesGrille() = default;
  virtual TPausesGrille Pauses() = 0;
};

// The reader installed for a base number (nullptr: none; not owned, nullptr takes it out).
IPausesGrille* PausesGrilleInstallees(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerPausesGrille(TContexteApplication& contexte, std::int32_t numeroBase, IPausesGrille* pauses);
// The reader of the base's own settings (its inter-class block and the days its mid-day
// settings ignore), installed for the number unless another reader is.
void InstallerPausesGrilleBase(TContexteApplication& contexte, std::int32_t numeroBase);
// The installed reader's breaks; else those of the base's infos; none without a base.
TPausesGrille PausesGrille(TContexteApplication& contexte, std::int32_t numeroBase);

// A course of place P in its day (P modulo the places of a day) and of D places crosses a break
// lying after place B when P < B < P + D; 255 is no break.
bool ChevaucheRecreation(std::uint32_t placeDansJour, std::uint32_t duree, std::uint32_t b1, std::uint32_t b2);

}  // namespace brevanor
