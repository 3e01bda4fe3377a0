#pragma once
// The needs against means print, without its window: the lines of one run (the disciplines, the
// totals, an empty line, the allotment, an empty line and the gaps) with their texts and red
// marks, and the column-list printable drawing them under the three title rows on every page.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/ImprimableListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TNetBase;
class TTableTRMD;

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpTRMD = "TFicheImpStructureTRMDListe";

enum class TGenreLigneTRMDImp : std::uint8_t { Discipline, Totaux, Vide, Dotation, Ecarts };

struct TLigneTRMDImp {
  TGenreLigneTRMDImp Genre = TGenreLigneTRMDImp::Discipline;
  std::array<std::string, 12> Textes;  // columns 1 to 12
  std::array<bool, 12> Rouge{};
};

// The lines of the table as the window computed it (the discipline text at its width class).
std::vector<TLigneTRMDImp> ConstruireLignesTRMD(TNetBase* base, const TTableTRMD& table, std::uint32_t classeLargeur);
// The twelve columns' weights across the page.
inline constexpr std::array<std::int32_t, 12> PoidsColonnesTRMD = {300, 140, 140, 140, 100, 140,
                                                                  150, 140, 140, 140, 200, 150};

class TImprimableTRMD : public TImprimableOldListe {
  BV_CLASSE(TImprimableTRMD)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  std::vector<TLigneTRMDImp> Lignes;
  TJeuxCouleurs Couleurs;  // the application's first colour set
  // The skin's detail picture, drawn in the needs, definitive and provisional cells that show
  // a figure (not owned; none: no picture).
  const IImageImp* ImageDetail = nullptr;

  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;

 private:
  void DessinerCelluleTRMD(std::int32_t ligne, bool titre, std::size_t colonne, const TRect& r, TCanevasImp& c);
  const TLigneTRMDImp* Courante = nullptr;
};

}  // namespace brevanor
