// The course transformation table in the user's display preferences: whatever the bytes (the
// first one gives the steps of a day), the rows read keep their bounds, are at most 1,000,
// hold no two alike, and read back the same from their own bytes.
#include <cstdlib>
#include <set>
#include <tuple>

#include "ui/parameters/models/TableTransformation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  if (taille == 0) return 0;
  const std::uint32_t pas = donnees[0];
  const TTableTransformation t = LireTableTransformation({donnees + 1, taille - 1}, pas);
  if (t.Nombre() > LignesTransformationMax || t.Nombre() > (taille - 1) / TailleLigneTransformation) std::abort();
  std::set<std::tuple<std::uint32_t, std::int32_t, std::uint8_t, std::uint8_t>> vues;
  for (const TLigneTransformation& l : t.Lignes()) {
    if (l.Duree < 1 || l.Duree > pas || l.Nombre < 1 || l.Nombre > 99 || l.Rythme > 1 || l.Selectionnee > 1) std::abort();
    if (!vues.insert({l.Duree, l.Nombre, l.Rythme, l.Selectionnee}).second) std::abort();
  }
  if (LireTableTransformation(EcrireTableTransformation(t), pas) != t) std::abort();
  return 0;
}
