#pragma once
// The forecast structure print without its window: the rows of the structure window for the
// shared current level, in the remembered deployment state (so it prints as the window shows,
// open or not), as print lines with their colours, then the line of total needs; ten columns,
// eleven with the weighted needs; four header rows naming the level and the mode, "(Suite)"
// after the first page; a page that starts inside a subject repeats its title in silver italic.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "forecast/windows/models/LignesStructurePrev.h"
#include "print/framework/ImprimableListe.h"
#include "print/framework/RapportListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpStructurePRV = "TFicheImpStructurePRV";
inline constexpr std::size_t NombreColonnesImpStructure = 11;

struct TLignePrevisionImp {
  std::int32_t Numero = 0;
  std::uint8_t TypeLigne = 1;  // 1 a row, 2 the total
  std::uint8_t Genre = 0;
  std::string TexteMatiere;  // kinds 2 and 3 their own; the others the last one met
  bool DansSousGroupe = false, SousTotalDiscipline = false;
  std::string Modalite, Discipline, Mef, Attendu, Effectif, Marque, HeuresClasse, Classes, HeuresDedoublees,
      HeuresReduites, Groupes, Besoins, BesoinsPonderes;
  std::array<TColor, NombreColonnesImpStructure> Fond{}, Police{};
  std::array<bool, NombreColonnesImpStructure> Gras{};
};

// The lines of the rows shown (the detail as the default state says), then the total line.
std::vector<TLignePrevisionImp> LignesImpressionStructure(TInfosAffichageStructurePrev& lignes, const TJeuxCouleurs& jeu);
// The title of the first two header rows (without "(Suite)").
std::string TitreImpressionStructure(TNetBase* base, std::uint32_t niveau, bool parClasse);

class TImprimableStructurePRV : public TImprimableOldListe {
  BV_CLASSE(TImprimableStructurePRV)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override { Courante = n; }
  // The relative widths of the printed columns.
  std::vector<std::int32_t> LargeursRelatives() const;

  const std::vector<TLignePrevisionImp>* Lignes = nullptr;  // not owned, for one run
  bool ParClasse = false, AvecPonderation = false;
  std::string Titre;
  TJeuxCouleurs Couleurs = JeuCouleursPredefini(0);

 private:
  void Cellule(std::int32_t colonne, std::int32_t ligne, bool titre, const TRect& r, TCanevasImp& c);
  void EnTete(std::int32_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  std::int32_t Courante = 0;
};

// The run: the rows of the shared current level in the remembered deployment state filled
// into lines and printed (preview when asked); false when nothing was printed.
bool ImprimerStructurePRV(TNetBase* base, TRapportOldListeZOK& rapport, TImprimableStructurePRV& imprimable, bool apercu);

}  // namespace brevanor
