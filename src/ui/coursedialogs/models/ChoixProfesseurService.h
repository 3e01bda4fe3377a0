#pragma once
// The choice of a teacher for service distributions: one row per teacher with his available
// hours (service minus AHE minus discharge), the hours already given to him, what remains and
// his maximum overtime; filters by discipline (forced on when the services have a
// discipline), by subject and by free hours; a teacher not possible for all the services in
// red, with the cause picture when the distribution calculation gives him a failure cause;
// and the comment that sums up the services.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ui/coursedialogs/models/ListeSelectionFenetre.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

// What the teacher choice reads of the service distributions and of their calculation.
struct ISourceServicesDistribution {
  virtual ~ISourceServicesDistribution() = default;
  // The disciplines of the services, into the first set or the second by each service's flag.
  virtual void DisciplinesDesServices(const std::vector<std::uint32_t>& services, std::set<std::uint32_t>& premieres,
                                      std::set<std::uint32_t>& secondes) = 0;
  virtual std::set<std::uint32_t> MatieresDesServices(const std::vector<std::uint32_t>& services) = 0;
  // The teachers possible for all the services.
  virtual std::set<std::uint32_t> ProfesseursPossibles(const std::vector<std::uint32_t>& services) = 0;
  // Whether the calculation gives the teacher at least one failure cause.
  virtual bool CausesEchec(std::uint32_t professeur) = 0;
  // The minutes of the services already distributed to the teacher (both kinds of records).
  virtual std::int32_t MinutesDistribuees(std::uint32_t professeur) = 0;
  // Whether the teacher has a teacher-subject link to the subject.
  virtual bool LieAMatiere(std::uint32_t professeur, std::uint32_t matiere) = 0;
  // The minutes of the services of the discipline: all, and those whose state is 0 or 3.
  virtual std::int32_t MinutesServicesDiscipline(std::uint32_t discipline, bool etatsLibresSeulement) = 0;
};

struct TEtatChoixProfesseur {
  std::vector<std::uint32_t> Services;
  std::set<std::uint32_t> Disciplines1, Disciplines2, Matieres;
  std::function<void(const std::vector<std::uint32_t>&, std::int64_t)> ApresChoix;
  std::int64_t Valeur = 0;
  bool FiltreDisciplines = true, FiltreMatieres = true, FiltreLibres = true;
};

// Stores the services and gathers their disciplines and subjects; the discipline filter
// forced on when the first set is not empty.
void PreparerChoixProfesseur(ISourceServicesDistribution& source, TEtatChoixProfesseur& etat,
                             std::vector<std::uint32_t> services);
// The discipline filter's box is enabled only when the first set is empty.
inline bool FiltreDisciplinesModifiable(const TEtatChoixProfesseur& etat) { return etat.Disciplines1.empty(); }

// The rows, one per teacher listed, in the table (emptied first).
inline constexpr std::uint32_t CouleurProfesseurImpossible = 0x0000FF;  // red (0x00BBGGRR)
void RemplirListeProfesseurs(TNetBase* base, ISourceServicesDistribution& source, const TEtatChoixProfesseur& etat,
                             TTableLignesSelection& table);

// The comment's lines (empty when the services do not hold one discipline in all).
std::vector<std::string> CommentaireServices(const TContexteApplication& contexte, TNetBase* base,
                                             ISourceServicesDistribution& source, const TEtatChoixProfesseur& etat);

}  // namespace brevanor
