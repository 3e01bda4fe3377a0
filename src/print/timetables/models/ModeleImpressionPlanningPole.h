#pragma once
// The subject-pole planning print dialog without a window: the planning dialog's rules for a
// teachers' planning whose lines are the pole's teachers, the pole in the grid titles, its own
// title, job name and defaults, and a portrait page printing one grid per day for the run.
#include <cstdint>
#include <string>

#include "print/timetables/models/ModeleImpressionPlanning.h"

namespace brevanor {

class IPolesImpression;

// The message shown instead of the dialog when the pole has no teacher; empty when it opens.
std::string RefusImpressionPlanningPole(TNetBase* base, IPolesImpression& poles, std::uint32_t pole);

class TModeleImpressionPlanningPole : public TModeleImpressionPlanning {
 public:
  // The report holds a subject-pole planning printable (the first); the pole is the one
  // chosen in the display.
  TModeleImpressionPlanningPole(TRapport& rapport, TListeCibleRapport& cibles, TNetBase* base,
                                IPolesImpression& poles, std::uint32_t pole,
                                const TypeDomaineHebdomadaire& semainesAffichage, std::uint32_t periodeAffichage);

  const std::uint32_t Pole;
  static constexpr const char* CleTitreFenetre = "FicImpressionPlanningPoleDisciplinaireTitreFenetre";
  // The content frame's kind flags: teachers with their memories.
  static std::uint8_t DrapeauxContenu();

  // The planning dialog's defaults, the hours along the columns and the pole's job name.
  void Preparer() override;
  // The pole in the grid titles (bit 0 of the title's content).
  void CocherTitrePole(bool v) { CocherTitre(impTitrePole, v); }
  bool TitrePole() const;
  // The course filter: annual courses only, or every course.
  void ChoisirCoursAnnuels(bool annuels);

 protected:
  void RemplirRessources(ISourcesRessourcesImp& sources, TTableRessourcesImp& table) override;

 private:
  IPolesImpression& poles_;
};

}  // namespace brevanor
