/*
 * Supplies the class, group and room prints with their counts, detail texts and entries, and tests
 * whether the base holds anything to print. Every figure for a list starts from the same pair, the
 * sources and the print list kind. Counting and wording go through TListeRessourcesImp, while
 * entries come straight from the sources, under the same data choices 0 to 2. No result is kept
 * here, so each call asks the sources again.
 */
#include "print/lists/ListesSourcesImp.h"

#include <algorithm>

#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/people/Salles.h"
#include "model/reference/classparts/Groupes.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

bool EffectifsCalculesClassesImp(TNetBase* base, const TEtatProgrammeListesImp& etat) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  return etat.VieScolaire && zok != nullptr && LireChamp<ChampGestionEleves>(zok->Infos());
}

std::array<std::uint32_t, 3> ComptesListeSources(ISourcesRessourcesImp& sources, std::int32_t genreListe) {
  TNombresParChoix nombres{};
  TListeRessourcesImp::CompterRessources(sources, genreListe, true, nombres);
  std::array<std::uint32_t, 3> comptes{};
  // A negative total is raised to 0 before the cast, since -1 would otherwise turn into
  // 4294967295.
  for (std::size_t i = 0; i < comptes.size(); ++i)
    comptes[i] = static_cast<std::uint32_t>(std::max(0, TotalRessources(nombres[i])));
  return comptes;
}

bool AucunProfesseurImp(TNetBase* base) { return TAccesProfesseurs::Nombre(base) <= 2; }

bool AucuneClasseImp(TNetBase* base) {
  const std::uint32_t vide = TAccesClasses::NumeroVide(base);
  return !TAccesClasses::PourChaque(base, [&](std::uint32_t n) { return n != vide; });
}

bool AucunGroupeImp(TNetBase* base) {
  const std::uint32_t vide = TAccesGroupes::NumeroVide(base);
  return !TAccesGroupes::PourChaque(base, 2, [&](std::uint32_t n) { return n != vide; });
}

bool AucuneSalleImp(TNetBase* base) {
  const std::uint32_t vide = TAccesSalles::NumeroVide(base);
  return !TAccesSalles::PourChaque(base, 2, [&](std::uint32_t s) { return s != vide && TAccesSalles::Existe(base, s); });
}

std::array<std::string, 3> TContenuListeSourcesImp::TextesDetail() {
  TNombresParChoix nombres{};
  TListeRessourcesImp::CompterRessources(Sources, GenreListe, true, nombres);
  std::array<std::string, 3> textes;
  for (std::uint8_t c = 0; c < 3; ++c) TListeRessourcesImp::TexteDetail(nombres, c, textes[c], "   ", GenreListe);
  return textes;
}

std::vector<TEntreeRessourceImp> TContenuListeSourcesImp::Entrees(std::int32_t choix) {
  // The range is tested before narrowing: cast first, 256 would become 0 and pass for a valid
  // choice.
  const std::uint8_t c = choix >= 0 && choix <= 2 ? static_cast<std::uint8_t>(choix) : 2;
  return Sources.Liste(GenreListe, c);
}

}  // namespace brevanor
