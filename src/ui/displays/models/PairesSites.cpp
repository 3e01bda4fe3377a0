// The site pairs: the table built from the sites in their names' order, each ordered pair of
// distinct sites a row with the journey recorded for it.
#include "ui/displays/models/PairesSites.h"

#include <vector>

#include "core/services/Qo.h"
#include "core/services/QoComparaisons.h"
#include "model/establishment/TrajetsSites.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"

namespace brevanor {

namespace {

// The sites' index on their names.
constexpr std::int32_t psIndexNomsSites = 3;

// The handle just created is viewed as a row only to give the addresses of its two name fields; no
// field is read through it. The table must therefore be created before the index columns are
// declared, and column 1 before column 2 sets the sort order.
void psCreer(void*& table) {
  TypeQo::CreerTable(table, -1, static_cast<std::int32_t>(sizeof(TypePaireSites)), 1);
  auto* l = static_cast<TypePaireSites*>(table);
  TypeQo::DeclarerIndex(table, IndexPairesSitesNoms, 2, 0);
  TypeQo::DeclarerColonneIndex(table, IndexPairesSitesNoms, 1, &l->PremierSite, sizeof(l->PremierSite),
                               &ComparerTexteCourt);
  TypeQo::DeclarerColonneIndex(table, IndexPairesSitesNoms, 2, &l->SecondSite, sizeof(l->SecondSite),
                               &ComparerTexteCourt);
}

}  // namespace

TEtatPairesSites::~TEtatPairesSites() { LibererPairesSites(*this); }

void ConstruirePairesSites(TEtatPairesSites& etat, TNetBase* base) {
  // Building again must release first: the creation below writes a new handle over the old one,
  // which nothing else holds.
  LibererPairesSites(etat);
  psCreer(etat.Table);
  // The site numbers are gathered first because the pairing goes through the same list twice, one
  // loop inside the other. Three sites give 3 x 2 = 6 rows, a single site none.
  std::vector<std::uint32_t> sites;
  (void)TSite::PourChaqueSite(base, psIndexNomsSites, [&](std::uint32_t site, const TypeSite&) {
    sites.push_back(site);
    return false;
  });
  TNetGenre* trajets = TableTrajetsSites(base);
  for (std::uint32_t a : sites)
    for (std::uint32_t b : sites) {
      if (a == b) continue;
      // A fresh row for each pair keeps the defaults (flag, number and duration at 0) when no
      // journey is found, so nothing carries over from the pair before.
      TypePaireSites ligne;
      EcrireTexteCourt(&ligne.PremierSite, LargeurNomSite, TSite::NomSite(base, a));
      EcrireTexteCourt(&ligne.SecondSite, LargeurNomSite, TSite::NomSite(base, b));
      // The guard lives for one pair and gives the journey table its position back at the end of
      // the iteration, since the search below moves it.
      const TPositionGardee garde(trajets);
      if (trajets != nullptr && ChercherTrajetSite(base, a, b)) {
        // The record number comes from the cursor that the search has just set, so nothing that
        // moves the journey table may come between the two.
        ligne.Trajet = TypeQo::ArticleCourant(trajets->Curseur());
        ligne.AvecTrajet = 1;
        ligne.DureeTrajet = LireTrajetSite(base, ligne.Trajet).DureeTrajet;
      }
      (void)TypeQo::AjouterDepuisTampon(etat.Table, &ligne);
    }
}

std::uint32_t NombrePairesSites(const TEtatPairesSites& etat) {
  return etat.Table != nullptr ? TypeQo::NombreArticles(etat.Table) : 0;
}

void LibererPairesSites(TEtatPairesSites& etat) {
  if (etat.Table != nullptr) TypeQo::DetruireTable(etat.Table);
  // The nil handle makes a second call harmless, which matters because both the rebuild and the
  // destructor come through here.
  etat.Table = nullptr;
}

bool LirePaireSites(const TEtatPairesSites& etat, std::uint32_t position, TypePaireSites& ligne) {
  ligne = TypePaireSites{};
  // With 6 rows, positions 1 to 6 are read, while 0 and 7 are refused.
  if (etat.Table == nullptr || position == 0 || position > NombrePairesSites(etat)) return false;
  return TypeQo::LireALaPosition(etat.Table, IndexPairesSitesNoms, position, &ligne) != 0;
}

std::string PremierSitePaire(const TypePaireSites& ligne) { return LireTexteCourt(&ligne.PremierSite); }
std::string SecondSitePaire(const TypePaireSites& ligne) { return LireTexteCourt(&ligne.SecondSite); }

std::string TexteDureePaire(const TypePaireSites& ligne) {
  std::string texte;
  // The flag is tested and not the duration, so a journey recorded with a duration of 0 is still
  // formatted and stays distinct from no journey.
  if (ligne.AvecTrajet != 0) TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(ligne.DureeTrajet), texte);
  return texte;
}

}  // namespace brevanor
