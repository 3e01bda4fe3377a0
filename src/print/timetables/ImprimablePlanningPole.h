#pragma once
// The planning of the teachers of a subject pole: the planning printable whose grid titles can
// start with the pole's name, the pole's teachers as its lines, and the pole services it reads
// (the pole records belong to the forecast model, which installs its own over them).
#include <cstdint>
#include <string>
#include <vector>

#include "print/timetables/ImprimablePlanning.h"

namespace brevanor {

// What the pole prints read of the subject poles.
class IPolesImpression {
 public:
  virtual ~IPolesImpression() = default;
  // The pole's name (empty for a missing pole) and the teachers related to it, in any order.
  virtual std::string NomPole(std::uint32_t pole) = 0;
  virtual std::vector<std::uint32_t> ProfesseursPole(std::uint32_t pole) = 0;
};

// The teachers of the pole as teacher lines, in the teacher table's name order (each once).
TTableRessourcesImp TableProfesseursPole(TNetBase* base, IPolesImpression& poles, std::uint32_t pole);

class TImprimablePlanningPoleDisciplinaire : public TImprimablePlanning {
  BV_CLASSE(TImprimablePlanningPoleDisciplinaire)

 public:
  // As the planning printable; the pole (0 here) is set by the dialog.
  TImprimablePlanningPoleDisciplinaire(TRapport& rapport, TPossede<TJoursGrilles> sources, IPolesImpression& poles,
                                       const TReglagesGrilleEcole& reglages = {});

  std::uint32_t Pole = 0;

 protected:
  // The planning's title; with the pole in the title's content, the pole's name alone when
  // that title is empty, else the name, " - " and the title.
  std::string TexteTitre(std::int32_t niveau) override;

 private:
  IPolesImpression& poles_;
};

}  // namespace brevanor
