/*
 * Reads and writes the breaks of a grid and finds which reader supplies them for a base number. A
 * reader installed for the number comes first, then the inter-class block of the base's infos,
 * then an empty record. The base's own reader is kept in the application context, while the
 * installed pointer merely refers to it.
 */
#include "engine/verifier/PausesGrille.h"

#include <memory>

#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {
using TPausesGrilleEtat = TEtatsParBase<IPausesGrille*>;
// The address of this constant is the key of the state, so its value does not matter.
const char pausesGrilleCle = 0;

// The settings of the base of one number: the breaks of its inter-class block and the days
// its mid-day settings ignore.
class TPausesGrilleBase final : public IPausesGrille {
 public:
  TPausesGrilleBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  TPausesGrille Pauses() override {
    // The base is looked up again at each call, so the reader holds no pointer to it and answers
    // an empty record when there is none.
    TNetBaseZoK* base = NetBaseDeNumero(Contexte, Numero);
    if (base == nullptr) return {};
    TPausesGrille p = PausesDuBlocInterClasse(base->Infos().InterClasse);
    p.JoursIgnores = base->Infos().JoursIgnores();
    return p;
  }

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};
using TPausesGrilleBaseEtat = TEtatsParBase<std::unique_ptr<TPausesGrilleBase>>;
const char pausesGrilleBaseCle = 0;
}  // namespace

TPausesGrille PausesDuBlocInterClasse(const std::array<std::uint8_t, 4>& bloc) {
  TPausesGrille p;
  for (std::uint32_t h = 0; h < 2; ++h) {
    const std::uint8_t place = PlaceInterClasse(bloc, h + 1);
    p.AvecInterClasse[h] = AvecInterClasse(bloc, h + 1) && place != PlaceSansInterClasse;
    // The place is reset to 0 without a break, so two records without one compare equal. A block
    // of 1, 1, 4, 255 gives a morning break after step 4 and none in the afternoon, despite its
    // flag.
    p.PlaceInterClasse[h] = p.AvecInterClasse[h] ? place : 0;
  }
  return p;
}

// The ignored days have no byte in the block, so a round trip through it loses them.
std::array<std::uint8_t, 4> BlocInterClasseDesPauses(const TPausesGrille& pauses) {
  TBlocInterClasse bloc{};
  InitialiserInterClasse(bloc);
  for (std::size_t h = 0; h < 2; ++h)
    if (pauses.AvecInterClasse[h] && pauses.PlaceInterClasse[h] < PlaceSansInterClasse) {
      bloc[h] = 1;
      bloc[2 + h] = static_cast<std::uint8_t>(pauses.PlaceInterClasse[h]);
    }
  return bloc;
}

IPausesGrille* PausesGrilleInstallees(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TPausesGrilleEtat::Installe(contexte, &pausesGrilleCle, numeroBase);
}

void InstallerPausesGrille(TContexteApplication& contexte, std::int32_t numeroBase, IPausesGrille* pauses) {
  TPausesGrilleEtat::Installer(contexte, &pausesGrilleCle, numeroBase, pauses);
}

void InstallerPausesGrilleBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto& nous = TPausesGrilleBaseEtat::Obtenir(contexte, &pausesGrilleBaseCle, numeroBase);
  // Created once per number and reused by later calls.
  if (!nous) nous = std::make_unique<TPausesGrilleBase>(contexte, numeroBase);
  if (PausesGrilleInstallees(contexte, numeroBase) == nullptr) InstallerPausesGrille(contexte, numeroBase, nous.get());
}

TPausesGrille PausesGrille(TContexteApplication& contexte, std::int32_t numeroBase) {
  if (IPausesGrille* installees = PausesGrilleInstallees(contexte, numeroBase)) return installees->Pauses();
  if (TNetBaseZoK* base = NetBaseDeNumero(contexte, numeroBase)) return PausesDuBlocInterClasse(base->Infos().InterClasse);
  return {};
}

bool ChevaucheRecreation(std::uint32_t p, std::uint32_t d, std::uint32_t b1, std::uint32_t b2) {
  // Both comparisons are strict: a course at place 2 lasting 3 crosses a break after 4, but not
  // one after 2 or 5.
  return (p < b1 && b1 < p + d) || (p < b2 && b2 < p + d);
}

}  // namespace brevanor
