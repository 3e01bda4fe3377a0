#pragma once
// The MEF list print's contents: every MEF of the MEF list as a print row, in the order of the
// print's sort column, the screen list left in its own order; the headcount per class printed
// as a number (0 included).
#include <array>
#include <cstdint>
#include <vector>

#include "ui/resources/models/ImpressionsListes.h"

namespace brevanor {

class TNetBase;

inline constexpr const char* ClasseImpressionMEF = "TFicheImpStructureMEFListe";
inline constexpr TDescriptionDialogueImpression DialogueImpressionMEF{
    ListeImpMEF, 575, 635, "FicImpStructureMEFListeTitreFenetre", "FicImpStructureMEFListeListe", ClasseImpressionMEF};
extern const std::array<TColonneImpression, 6> ColonnesImpressionMEF;

// The rows of every MEF sorted on the print's sort column (the forecast session's); the screen
// list's sort column and order are restored, also when reading fails.
std::vector<TLigneImpression> LignesImpressionMEF(TNetBase* base);

class TContenuImpressionMEF : public IContenuImpressionListe {
 public:
  explicit TContenuImpressionMEF(TNetBase* base) : Base(base) {}
  std::span<const TColonneImpression> ColonnesImpression() override { return ColonnesImpressionMEF; }
  // The MEF of the detail (the list's selection), then every MEF twice (no extraction).
  std::array<std::uint32_t, 3> Comptes() override;
  void PreparerColonnes(ICatalogueColonnes&, std::uint8_t, bool) override {}
  std::vector<TLigneImpression> Lignes(std::int32_t choix) override;

 private:
  TNetBase* Base;
};

}  // namespace brevanor
