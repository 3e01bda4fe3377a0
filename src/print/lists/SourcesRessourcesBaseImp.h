#pragma once
// The resource lists of the list prints read from a base, where no display hands its own: the
// "all" choice of each print list kind in name order (teachers but the two default records;
// classes each followed by its parts; students; groups each followed by their component classes
// and parts; rooms with their group marks), the extracted students, and nothing for the
// selections, which belong to the displays.
#include <cstdint>
#include <vector>

#include "print/framework/ListeRessourcesImpression.h"

namespace brevanor {

class TNetBase;

class TSourcesRessourcesBaseImp : public ISourcesRessourcesImp {
 public:
  explicit TSourcesRessourcesBaseImp(TNetBase* base) : Base(base) {}
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genreListe, std::uint8_t choix) override;
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }

 private:
  TNetBase* Base;  // not owned
};

}  // namespace brevanor
