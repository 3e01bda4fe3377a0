#include "daily/windows/models/ListeProfesseursAbsentsMenus.h"

#include "model/councils/PeriodesSessionConseil.h"
#include "model/orders/Genres.h"

namespace brevanor {

namespace {
// The name order of the session periods, the order the main window's choice reads.
constexpr std::int32_t lpaIndexNomPeriodes = 3;
}  // namespace

bool OuvreMenuPeriodesSession(const std::string& colonne, bool boutonGauche, int ligne) {
  return boutonGauche && ligne == 0 && colonne == ColonneConseilsListeAbsenceProfesseurs;
}

std::vector<TEntreeMenuPeriodesSession> MenuPeriodesSession(TNetBase* base) {
  std::vector<TEntreeMenuPeriodesSession> r{{"FicPerCnsTous", {}, 0}};
  TNetGenre* table = base != nullptr ? TPeriodeSessionConseil::Table(base) : nullptr;
  if (table == nullptr) return r;
  std::int32_t tag = 0;
  for (const std::uint32_t periode : NumerosSelonIndex(table, lpaIndexNomPeriodes))
    r.push_back({{}, TPeriodeSessionConseil::GetLibelle(base, periode), ++tag});
  return r;
}

}  // namespace brevanor
