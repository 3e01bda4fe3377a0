/*
 * Puts the pole's name in front of the planning's titles and turns the pole's teachers into
 * printable lines. The title drawing of the base class calls TexteTitre, so no drawing code is
 * needed here. Pole has to be set before a title is drawn, or the name is asked for pole 0.
 */
#include "print/timetables/ImprimablePlanningPole.h"

#include <algorithm>
#include <utility>

#include "model/courses/Ressources.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimablePlanningPoleDisciplinaire, TImprimablePlanning)

namespace {
constexpr std::uint8_t genreTableProfesseurs = 0;
}

TTableRessourcesImp TableProfesseursPole(TNetBase* base, IPolesImpression& poles, std::uint32_t pole) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> rangs;
  for (std::uint32_t p : poles.ProfesseursPole(pole))
    if (p != 0) {
      const std::uint32_t rang = RangRessource(base, genreTableProfesseurs, p);
      if (rang != 0) rangs.emplace_back(rang, p);  // a teacher no more in the table is left out
    }
  // The rank comes first in each pair, so sorting puts the teachers in table order. It also brings
  // equal pairs side by side, which std::unique needs to drop the duplicates.
  std::sort(rangs.begin(), rangs.end());
  rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
  TTableRessourcesImp t;
  for (const auto& [rang, p] : rangs) t.Ajouter(p, ProfesseurImp);
  return t;
}

TImprimablePlanningPoleDisciplinaire::TImprimablePlanningPoleDisciplinaire(TRapport& rapport,
                                                                           TPossede<TJoursGrilles> sources,
                                                                           IPolesImpression& poles,
                                                                           const TReglagesGrilleEcole& reglages)
    : TImprimablePlanning(rapport, std::move(sources), reglages), poles_(poles) {}

std::string TImprimablePlanningPoleDisciplinaire::TexteTitre(std::int32_t niveau) {
  std::string t = TImprimablePlanning::TexteTitre(niveau);
  if ((OptionsPlanning().ContenuTitre & BitImp(impTitrePole)) == 0) return t;
  const std::string nom = poles_.NomPole(Pole);
  // A pole without a name leaves the title as it is, with no stray separator.
  if (nom.empty()) return t;
  return t.empty() ? nom : nom + " - " + t;
}

}  // namespace brevanor
