#pragma once
// The page of the breaks between classes without a window: the morning and the afternoon
// break of the current base, each switched on or off and placed at the start of a place of
// the day, with their lists, the limits of their bars and the marks of the mid-day break, read
// from the settings; its actions as setter calls. A break that cannot exist (a half-day of 2
// places or fewer) is switched off, a place beyond the day takes its half-day's default place
// (kept in the parameters context), and a break on the wrong side of the other is moved past
// it; a click and the corrections it brings run in one base transaction.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/parameters/models/PageMiJournee.h"

namespace brevanor {

class TPageRecreations {
 public:
  // Half-days 1 (morning) and 2 (afternoon), as the break record counts them.
  static constexpr std::uint32_t Matin = 1, ApresMidi = 2;

  // Nothing is owned. `consultation`: the base is open read-only.
  TPageRecreations(TContexteApplication& contexte, TContexteParametres& parametres, IServicesPagesPause& services,
                   bool consultation);

  // The page built: the default places computed, both breaks refreshed and their
  // corrections written, the lists filled, the half-board counts and displays refreshed.
  void Creation();
  // Reads the settings (nothing written).
  void Actualiser();

  struct TRecreation {
    bool Active = false;
    std::int32_t Place = 0;
    // The start times of the places first to last that the list offers, and the item of
    // the break's place (the first with its text; -1: none).
    std::int32_t PremierePlaceListe = 0;
    std::vector<std::string> Liste;
    std::int32_t Selection = -1;
  };
  // [0] the morning, [1] the afternoon.
  std::array<TRecreation, 2> Recreations;
  TRecreation& Recreation(std::uint32_t demi) { return Recreations[demi == Matin ? 0 : 1]; }
  const TRecreation& Recreation(std::uint32_t demi) const { return Recreations[demi == Matin ? 0 : 1]; }

  std::int32_t N = 0, P = 1, M = 0, A = 0;
  std::uint32_t Jours = 0;
  std::vector<std::string> NomsJours;
  bool Sequences = false;  // the grids show sequences
  std::vector<TEtiquetteSequencePause> EtiquettesSequences;
  // The colour of the marks of M and A (0x00BBGGRR).
  std::uint32_t CouleurMarques = 0;
  const bool Consultation;

  // The rows a bar may take: [first, last].
  [[nodiscard]] std::pair<std::int32_t, std::int32_t> LimitesBarre(std::uint32_t demi) const;
  // The row a dragged bar goes to, brought back within its limits.
  [[nodiscard]] std::int32_t LigneGlissee(std::uint32_t demi, std::int32_t ligne) const;

  // ---- Actions; each answers whether the settings changed.
  bool CocherRecreation(std::uint32_t demi, bool coche);
  bool ChoisirDansListe(std::uint32_t demi, std::int32_t index);
  bool DeposerBarre(std::uint32_t demi, std::int32_t ligne);

 private:
  // The switches and places corrected as a refresh of the page corrects them (through the
  // setters); false when a setter failed.
  [[nodiscard]] bool NormaliserRecreations();
  [[nodiscard]] bool PlacerRecreation(std::uint32_t demi, std::int32_t place);
  TContexteApplication& Contexte;
  TContexteParametres& Parametres;
  IServicesPagesPause& Services;
};

}  // namespace brevanor
