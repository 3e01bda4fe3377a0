/*
 * Tells whether a press opens one of the two title-row menus, and builds the items of each. Both
 * builders accept a null base: the periods menu then keeps its first item alone, and the families
 * menu is built from an empty list of names.
 */
#include "daily/windows/models/ListeProfesseursAbsentsMenus.h"

#include "model/councils/PeriodesSessionConseil.h"
#include "model/orders/Genres.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/reference/Familles.h"
#include "ui/sheets/models/FormeListe.h"

namespace brevanor {

namespace {
// The name order of the session periods, the order the main window's choice reads.
constexpr std::int32_t lpaIndexNomPeriodes = 3;
}  // namespace

bool OuvreMenuPeriodesSession(const std::string& colonne, bool boutonGauche, int ligne) {
  return boutonGauche && ligne == 0 && colonne == ColonneConseilsListeAbsenceProfesseurs;
}

bool OuvreMenuFamillesProfesseurs(const std::string& colonne, bool boutonGauche, int ligne) {
  return boutonGauche && ligne == 0 && colonne == ColonneFamillesListeAbsenceProfesseurs;
}

std::vector<TEntreeMenuPeriodesSession> MenuFamillesProfesseurs(TNetBase* base) {
  std::vector<std::string> noms;
  if (base != nullptr && TableFamille(base) != nullptr)
    for (const std::uint32_t famille : FamillesDeGenre(base, GenreFamProfesseur)) noms.push_back(NomFamille(base, famille));
  // An item's Famille counts the families from 0, so the + 1 gives the third family, index 2, the
  // tag 3.
  std::vector<TEntreeMenuPeriodesSession> r;
  // The main window's choice reads 0 as the new family and N as the N-th family.
  for (const TEntreeMenuFamilles& e : MenuFamilles(noms)) r.push_back({e.Cle, e.Libelle, e.Famille + 1});
  return r;
}

std::vector<TEntreeMenuPeriodesSession> MenuPeriodesSession(TNetBase* base) {
  std::vector<TEntreeMenuPeriodesSession> r{{"FicPerCnsTous", {}, 0}};
  TNetGenre* table = base != nullptr ? TPeriodeSessionConseil::Table(base) : nullptr;
  if (table == nullptr) return r;
  // Incremented before it is stored: the first period takes 1, because 0 belongs to the item
  // already in the list.
  std::int32_t tag = 0;
  for (const std::uint32_t periode : NumerosSelonIndex(table, lpaIndexNomPeriodes))
    r.push_back({{}, TPeriodeSessionConseil::GetLibelle(base, periode), ++tag});
  return r;
}

}  // namespace brevanor
