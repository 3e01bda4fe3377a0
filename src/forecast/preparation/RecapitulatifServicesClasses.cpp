/*
 * Loads the father services of one level's classes from the base into a grid held in memory,
 * answers questions on that grid by position, and lays out its print. Reconstruire alone fills the
 * rows, columns and cells, so a change of level or a switched service goes through it, and
 * positions or cell pointers taken earlier no longer hold. The paging functions need no base:
 * MettreEnPageRecapitulatif turns each row's kind bits into a column count, groups the classes
 * into slices, then derives the pages and finally the printed lines.
 */
#include "forecast/preparation/RecapitulatifServicesClasses.h"

#include <algorithm>
#include <bit>
#include <map>
#include <tuple>

#include "core/objects/Duree.h"
#include "model/courses/Classes.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/forecast/RoutinesServicesPrevisionnels.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "netbase/NetBase.h"

namespace brevanor {

TRecapitulatifServicesClasses::TRecapitulatifServicesClasses(TNetBase* base, std::uint32_t niveau)
    : Base(base), NiveauCourant(niveau) {
  Reconstruire();
}

void TRecapitulatifServicesClasses::SetNiveau(std::uint32_t niveau) {
  if (niveau == NiveauCourant) return;
  NiveauCourant = niveau;
  Reconstruire();
}

// The rows are settled first because the cells are keyed by row position. The columns are known
// only once the services have been met, so they gather in an ordered map, whose key gives the
// display order, and are copied out at the end.
void TRecapitulatifServicesClasses::Reconstruire() {
  ColonnesTriees.clear();
  LignesTriees.clear();
  Cellules.clear();
  std::vector<std::pair<std::string, std::uint32_t>> classes;
  (void)TAccesClasses::PourChaque(Base, [&](std::uint32_t c) {
    TypeClasse l;
    if (TAccesClasses::LireArticle(Base, c, l) && !TAccesClasses::EstVideArticle(l) && l.Niveau == NiveauCourant)
      classes.emplace_back(TAccesClasses::GetNom(Base, c), c);
    return false;
  });
  // Pairs compare by name, then by class number, so classes bearing the same name still come out
  // in a fixed order.
  std::sort(classes.begin(), classes.end());
  for (const auto& [nom, c] : classes) LignesTriees.push_back({c, 0});
  // (mode, subject rank, repeat) -> column; its cells by row.
  std::map<std::tuple<std::uint8_t, std::uint32_t, std::uint32_t>, std::pair<TColonneRecapitulatif, std::map<std::size_t, TCelluleRecapitulatif>>>
      colonnes;
  for (std::size_t ligne = 0; ligne < LignesTriees.size(); ++ligne)
    for (const std::uint32_t n : ListeServicesDeLaClasse(Base, LignesTriees[ligne].Classe, false)) {
      TypeServicePrevisionnel s;
      if (!LireServicePrevisionnel(Base, n, s) || s.EstPere == 0) continue;
      const std::uint32_t rang = TMatiere::RangLibelle(Base, s.Matiere);
      if (rang == 0) continue;
      // Takes the first repeat whose cell is free in this row: of two services of a class with the
      // same mode and subject, the first lands in repeat 1 and the second, finding it taken, in
      // repeat 2. A column just opened has no cell yet, so the search ends there at the latest.
      for (std::uint32_t r = 1;; ++r) {
        auto& [colonne, cellules] = colonnes[{s.ModaliteDElection, rang, r}];
        colonne = {s.Matiere, rang, r, s.ModaliteDElection};
        std::uint8_t& genres = LignesTriees[ligne].Genres;
        if (TDuree::Superieur(TDuree(s.DureeClasse), 0.0)) genres |= 1;
        if (TDuree::Superieur(TDuree(s.DureeDedoublee), 0.0)) genres |= 2;
        if (TDuree::Superieur(TDuree(s.DureeReduite), 0.0)) genres |= 4;
        if (cellules.count(ligne) != 0) continue;
        cellules[ligne] = {n, s.DureeClasse, s.DureeDedoublee, s.DureeReduite, s.Desactive == 0};
        break;
      }
    }
  for (auto& [cle, valeur] : colonnes) {
    ColonnesTriees.push_back(valeur.first);
    // Each column gets a cell for every row; those without a service keep Service 0, which Cellule
    // tests.
    std::vector<TCelluleRecapitulatif>& c = Cellules.emplace_back(LignesTriees.size());
    for (const auto& [ligne, cellule] : valeur.second) c[ligne] = cellule;
  }
}

// The pointer aims into Cellules and holds only until the next Reconstruire.
const TCelluleRecapitulatif* TRecapitulatifServicesClasses::Cellule(std::size_t colonne, std::size_t ligne) const {
  if (colonne >= Cellules.size() || ligne >= Cellules[colonne].size() || Cellules[colonne][ligne].Service == 0)
    return nullptr;
  return &Cellules[colonne][ligne];
}

std::string TRecapitulatifServicesClasses::MarqueModalite(std::uint8_t modalite) {
  static const char* const marques[] = {"(S)", "(O)", "(F)", "(N)", "(X)"};
  return modalite >= 1 && modalite <= 5 ? marques[modalite - 1] : "";
}

std::string TRecapitulatifServicesClasses::CodeMatiereColonne(std::size_t colonne) const {
  return colonne < ColonnesTriees.size() ? TMatiere::GetCode(Base, ColonnesTriees[colonne].Matiere) : std::string();
}

std::string TRecapitulatifServicesClasses::NomClasseLigne(std::size_t ligne) const {
  return ligne < LignesTriees.size() ? TAccesClasses::GetNom(Base, LignesTriees[ligne].Classe) : std::string();
}

std::string TRecapitulatifServicesClasses::TexteDuree(const TCelluleRecapitulatif& cellule, std::uint8_t genre) const {
  const double d = genre == 0 ? cellule.DureeClasse : genre == 1 ? cellule.DureeDedoublee : cellule.DureeReduite;
  if (!TDuree::Superieur(TDuree(d), 0.0) || Base->Contexte() == nullptr) return {};
  std::string t;
  TOutilDuree::FormaterDuree(*Base->Contexte(), TDuree(d), t);
  return t;
}

bool TRecapitulatifServicesClasses::ModifierDesactiveCellule(std::size_t colonne, std::size_t ligne, bool desactive,
                                                             const std::function<bool()>& confirmerAligne) {
  const TCelluleRecapitulatif* c = Cellule(colonne, ligne);
  TypeServicePrevisionnel s;
  // The state is read from the base, since the cell may be older. `desactive` is the state the
  // service is expected to have now, not the one wanted.
  if (c == nullptr || !LireServicePrevisionnel(Base, c->Service, s) || s.EstPere == 0 || (s.Desactive != 0) != desactive)
    return false;
  // Without a callback an aligned service is left as it is, just as after a no.
  if (s.AlignementMatierePrevisionnel != 0 && (!confirmerAligne || !confirmerAligne())) return false;
  TResultatParCode* r = nullptr;
  const bool fait = ExecuterSurArticleGenre(GenreServicePrevisionnel, Base, "TOrdreModifierDesactiveServicePrevisionnel",
                                            c->Service, &r, 0,
                                            [desactive](TOrdreDBReseauModal* o) { o->SetBooleen(0, !desactive); });
  if (r != nullptr) Liberer(r);
  // Done after a refusal too, so the grid shows what the base holds. `c` points into the old cells
  // and must not be used from here on.
  Reconstruire();
  return fait;
}

// Only the three low bits count: 5 (whole and reduced) gives 2, and 0 gives 1. The result must
// equal the size of GenresImprimesDeClasse for the same byte, or the slices would not match the
// columns printed.
int ColonnesGenresDeClasse(std::uint8_t genres) { return std::max(1, std::popcount(static_cast<unsigned>(genres & 7u))); }

// The first column is counted as four kind widths: 1000 usable with kinds of 50 gives (1000 - 200)
// / 50 = 16. The floor of 3 lets a class with all three kinds fit.
int ColonnesGenresParPage(int largeurUtile, int largeurGenre) {
  if (largeurGenre <= 0) return 3;
  return std::max(3, (largeurUtile - 4 * largeurGenre) / largeurGenre);
}

// With columns {2, 3, 1, 3} and k = 5, the first slice stops at 2 + 3 and the second holds 1 + 3,
// giving {2, 2}. A class wider than k still gets a slice alone, so the loop always advances.
std::vector<std::size_t> TranchesRecapitulatif(const std::vector<int>& colonnesParClasse, int k) {
  std::vector<std::size_t> tranches;
  for (std::size_t i = 0; i < colonnesParClasse.size();) {
    int largeur = colonnesParClasse[i];
    std::size_t j = i + 1;
    while (j < colonnesParClasse.size() && largeur + colonnesParClasse[j] <= k) largeur += colonnesParClasse[j++];
    tranches.push_back(j - i);
    i = j;
  }
  return tranches;
}

std::vector<TPageRecapitulatif> PagesRecapitulatif(std::size_t tranches, std::size_t lignesMatieres,
                                                   std::size_t lignesParPage) {
  std::vector<TPageRecapitulatif> pages;
  // Two lines go to the headers, and at least one subject line is kept so that the step is never
  // 0. For 25 subjects, 12 lines and 2 slices, the chunks start at 0, 10 and 20, which makes 6
  // pages, the last two with 5 subjects.
  const std::size_t place = lignesParPage > 2 ? lignesParPage - 2 : 1;
  for (std::size_t debut = 0; debut < lignesMatieres; debut += place)
    for (std::size_t t = 0; t < tranches; ++t) pages.push_back({t, debut, std::min(place, lignesMatieres - debut)});
  return pages;
}

TImpressionRecapitulatif MettreEnPageRecapitulatif(const std::vector<std::uint8_t>& genresClasses,
                                                   std::size_t lignesMatieres, int colonnesParPage,
                                                   std::size_t lignesParPage) {
  TImpressionRecapitulatif mise;
  mise.ColonnesParPage = colonnesParPage;
  std::vector<int> colonnes;
  for (const std::uint8_t g : genresClasses) colonnes.push_back(ColonnesGenresDeClasse(g));
  std::size_t debut = 0;
  for (const std::size_t n : TranchesRecapitulatif(colonnes, colonnesParPage)) {
    mise.Tranches.emplace_back(debut, n);
    debut += n;
  }
  // Three lines are the least that hold both headers and one subject; a smaller value would make
  // pages longer than the count used for the blank lines.
  const std::size_t parPage = std::max<std::size_t>(lignesParPage, 3);
  const std::vector<TPageRecapitulatif> pages = PagesRecapitulatif(mise.Tranches.size(), lignesMatieres, parPage);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const TPageRecapitulatif& p = pages[i];
    mise.Lignes.push_back({TGenreLigneImpRecapitulatif::Titre, p.Tranche, 0});
    mise.Lignes.push_back({TGenreLigneImpRecapitulatif::Genres, p.Tranche, 0});
    for (std::size_t m = 0; m < p.NombreLignes; ++m)
      mise.Lignes.push_back({TGenreLigneImpRecapitulatif::Matiere, p.Tranche, p.PremiereLigne + m});
    if (i + 1 == pages.size()) break;  // the last page is not filled
    // A page of 12 lines with 5 subjects has used 7, so 5 blank lines follow.
    for (std::size_t b = p.NombreLignes + 2; b < parPage; ++b)
      mise.Lignes.push_back({TGenreLigneImpRecapitulatif::Blanche, p.Tranche, 0});
  }
  return mise;
}

// The values are bit positions in `genres`, so 7 gives 0, 2, 1 and 3 gives 0, 1.
std::vector<std::int8_t> GenresImprimesDeClasse(std::uint8_t genres) {
  std::vector<std::int8_t> v;
  for (const std::int8_t g : {std::int8_t{0}, std::int8_t{2}, std::int8_t{1}})
    if ((genres & (1u << g)) != 0) v.push_back(g);
  if (v.empty()) v.push_back(-1);
  return v;
}

}  // namespace brevanor
