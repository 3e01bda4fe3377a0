/*
 * Lists the levels that have classes and presents one level's service summary with subjects as
 * rows and classes as columns. The level list is rebuilt from the base on each refresh, and the
 * summary object holds the current level, so the box's item is derived from it rather than stored.
 * Level 0 stands for the classes without level throughout. The column widths and cell texts both
 * follow the duration kinds found for a class, which keeps them lined up.
 */
#include "forecast/servicedisplays/models/AffichageRecapitulatif.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/forecast/NiveauxPrevision.h"

namespace brevanor {

std::vector<std::string> TNiveauxRecapitulatif::Items(TNetBase* base) const {
  std::vector<std::string> items;
  if (SansNiveau) items.push_back(TraduireOuCle("FicAffPreparationRecapitulatifServiceClasseSansNiveau"));
  for (const std::uint32_t n : Niveaux) items.push_back(TNiveau::Libelle(base, n));
  return items;
}

// With SansNiveau set and levels {7, 9}, item 0 gives 0, item 2 gives 9 and item 3 gives 0: an
// item out of range reads the same as the classes without level.
std::uint32_t TNiveauxRecapitulatif::NiveauDeItem(int item) const {
  const int i = SansNiveau ? item - 1 : item;
  if (SansNiveau && item == 0) return 0;
  return i >= 0 && static_cast<std::size_t>(i) < Niveaux.size() ? Niveaux[static_cast<std::size_t>(i)] : 0;
}

int TNiveauxRecapitulatif::ItemDeNiveau(std::uint32_t niveau) const {
  // Level 0 has an item only when SansNiveau is set; otherwise -1 makes Actualiser fall back to
  // the first item.
  if (niveau == 0) return SansNiveau ? 0 : -1;
  const auto i = std::find(Niveaux.begin(), Niveaux.end(), niveau);
  if (i == Niveaux.end()) return -1;
  return static_cast<int>(i - Niveaux.begin()) + (SansNiveau ? 1 : 0);
}

TNiveauxRecapitulatif NiveauxRecapitulatif(TNetBase* base) {
  TNiveauxRecapitulatif r;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> niveaux;  // rank, level
  int sansNiveau = 0;
  (void)TAccesClasses::PourChaque(base, [&](std::uint32_t c) {
    TypeClasse l;
    if (!TAccesClasses::LireArticle(base, c, l) || TAccesClasses::EstVideArticle(l)) return false;
    if (l.Niveau == 0)
      ++sansNiveau;
    else
      niveaux.emplace_back(RangNiveau(base, l.Niveau), l.Niveau);
    return false;
  });
  // Sorting by rank, then level, puts the repeats of a level side by side, which std::unique needs
  // to leave one entry per level.
  std::sort(niveaux.begin(), niveaux.end());
  niveaux.erase(std::unique(niveaux.begin(), niveaux.end()), niveaux.end());
  for (const auto& n : niveaux) r.Niveaux.push_back(n.second);
  r.SansNiveau = sansNiveau >= 2;
  return r;
}

TAffichageRecapitulatif::TAffichageRecapitulatif(TNetBase* base, bool consultation, std::uint32_t niveau)
    : Base(base), Consultation(consultation), Donnees(base, niveau) {
  Actualiser();
}

void TAffichageRecapitulatif::Actualiser() {
  Choix = NiveauxRecapitulatif(Base);
  // The level must be settled before the rebuild. When the list is empty, NiveauDeItem(0) gives 0,
  // so the summary falls back to level 0.
  if (Choix.ItemDeNiveau(Donnees.Niveau()) < 0) Donnees.SetNiveau(Choix.NiveauDeItem(0));
  Donnees.Reconstruire();
}

void TAffichageRecapitulatif::ChoisirItem(int item) {
  if (item < 0 || Choix.Vide()) return;
  const std::uint32_t niveau = Choix.NiveauDeItem(item);
  if (niveau != Donnees.Niveau()) Donnees.SetNiveau(niveau);
}

// Genres is a bit mask, bit k for kind k: 5 gives {0, 2}. An empty mask or a class out of range
// gives {0}, so a column has at least one part.
std::vector<std::uint8_t> TAffichageRecapitulatif::GenresClasse(std::size_t classe) const {
  std::vector<std::uint8_t> genres;
  const std::uint8_t g = classe < Donnees.Lignes().size() ? Donnees.Lignes()[classe].Genres : 0;
  for (std::uint8_t k = 0; k < 3; ++k)
    if ((g & (1u << k)) != 0) genres.push_back(k);
  if (genres.empty()) genres.push_back(0);
  return genres;
}

int TAffichageRecapitulatif::LargeurClasse(std::size_t classe) const {
  // One kind gives 17 + 50 = 67, three give 167.
  return std::max(LargeurFixe + LargeurGenre, LargeurFixe + LargeurGenre * static_cast<int>(GenresClasse(classe).size()));
}

const char* TAffichageRecapitulatif::CleGenre(std::uint8_t genre) {
  return genre == 0   ? "FicAffPreparationRecapitulatifServiceClasseClasse"
         : genre == 1 ? "FicAffPreparationRecapitulatifServiceClasseDed"
                      : "FicAffPreparationRecapitulatifServiceClasseReduit";
}

std::vector<std::string> TAffichageRecapitulatif::TextesCellule(std::size_t matiere, std::size_t classe) const {
  std::vector<std::string> textes;
  const TCelluleRecapitulatif* c = Cellule(matiere, classe);
  if (c == nullptr) return textes;
  // The summary's duration kinds: 0 whole class, 1 split, 2 reduced.
  for (const std::uint8_t g : GenresClasse(classe)) textes.push_back(Donnees.TexteDuree(*c, g));
  return textes;
}

std::string TAffichageRecapitulatif::MarqueMatiere(std::size_t matiere) const {
  return matiere < Donnees.Colonnes().size() ? TRecapitulatifServicesClasses::MarqueModalite(Donnees.Colonnes()[matiere].Modalite)
                                             : std::string();
}

bool TAffichageRecapitulatif::Cliquer(std::size_t matiere, std::size_t classe, const std::function<bool()>& confirmer) {
  if (Consultation) return false;
  const TCelluleRecapitulatif* c = Cellule(matiere, classe);
  if (c == nullptr) return false;
  return Donnees.ModifierDesactiveCellule(matiere, classe, !c->Active, confirmer);
}

}  // namespace brevanor
