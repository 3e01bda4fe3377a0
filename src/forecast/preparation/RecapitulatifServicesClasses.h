#pragma once
// The summary of the preparation services of one level: one row per class of the level, one
// column per (election mode, subject, repeat) met, a cell per father service with its three
// durations and whether it is switched on; and the paging of its print, the summary turned on
// its side (one printed line per subject, per class one printed column per duration kind it
// has), cut into slices of classes that fit a page and chunks of subject lines.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace brevanor {

class TNetBase;

struct TColonneRecapitulatif {
  std::uint32_t Matiere = 0;
  std::uint32_t RangMatiere = 0;
  std::uint32_t Repetition = 1;
  std::uint8_t Modalite = 0;
};
struct TLigneRecapitulatif {
  std::uint32_t Classe = 0;
  std::uint8_t Genres = 0;  // bit 0 whole class, bit 1 split, bit 2 reduced
};
struct TCelluleRecapitulatif {
  std::uint32_t Service = 0;
  double DureeClasse = 0, DureeDedoublee = 0, DureeReduite = 0;
  bool Active = true;
};

class TRecapitulatifServicesClasses {
 public:
  TRecapitulatifServicesClasses(TNetBase* base, std::uint32_t niveau);
  void Reconstruire();
  void SetNiveau(std::uint32_t niveau);
  std::uint32_t Niveau() const { return NiveauCourant; }

  // Columns by election mode, subject display rank and repeat; rows by class name.
  const std::vector<TColonneRecapitulatif>& Colonnes() const { return ColonnesTriees; }
  const std::vector<TLigneRecapitulatif>& Lignes() const { return LignesTriees; }
  // The cell of (column, row); nil when the class has no service there.
  const TCelluleRecapitulatif* Cellule(std::size_t colonne, std::size_t ligne) const;

  // "(S)", "(O)", "(F)", "(N)", "(X)" for modes 1 to 5, else empty.
  static std::string MarqueModalite(std::uint8_t modalite);
  std::string CodeMatiereColonne(std::size_t colonne) const;
  std::string NomClasseLigne(std::size_t ligne) const;
  // A duration of the cell formatted, empty when not greater than 0 (genre 0 whole class, 1
  // split, 2 reduced).
  std::string TexteDuree(const TCelluleRecapitulatif& cellule, std::uint8_t genre) const;

  // The cell's service switched on or off when it is a father whose state is `desactive`:
  // `confirmer` is asked first when the service is aligned; then the summary is rebuilt.
  // False when nothing changed.
  bool ModifierDesactiveCellule(std::size_t colonne, std::size_t ligne, bool desactive,
                                const std::function<bool()>& confirmerAligne);

 private:
  TNetBase* Base;
  std::uint32_t NiveauCourant;
  std::vector<TColonneRecapitulatif> ColonnesTriees;
  std::vector<TLigneRecapitulatif> LignesTriees;
  std::vector<std::vector<TCelluleRecapitulatif>> Cellules;  // [colonne][ligne], Service 0: none
};

// The printed kind columns of a class: one per duration kind it has, at least one.
int ColonnesGenresDeClasse(std::uint8_t genres);
// The kind columns per page: (usable width - first column) / kind width, at least 3.
int ColonnesGenresParPage(int largeurUtile, int largeurGenre);
// The classes cut into slices: a slice starts with one class and takes the next ones while its
// kind columns stay at most K. The number of classes of each slice.
std::vector<std::size_t> TranchesRecapitulatif(const std::vector<int>& colonnesParClasse, int k);
// One printed page: the slice, the first subject line (0-based) and the number of subject
// lines; every page has lignesParPage - 2 subject lines' room after its two header lines.
struct TPageRecapitulatif {
  std::size_t Tranche = 0;
  std::size_t PremiereLigne = 0;
  std::size_t NombreLignes = 0;
};
// Chunk by chunk of subject lines, one page per slice.
std::vector<TPageRecapitulatif> PagesRecapitulatif(std::size_t tranches, std::size_t lignesMatieres,
                                                   std::size_t lignesParPage);

// The printed lines of the summary: on each page two header lines (the title line with the
// class names, then the kinds line), the page's subject lines, and blank lines filling the
// page, so that every slice starts on a page of its own.
enum class TGenreLigneImpRecapitulatif : std::uint8_t { Blanche, Titre, Genres, Matiere };
struct TLigneImpRecapitulatif {
  TGenreLigneImpRecapitulatif Genre = TGenreLigneImpRecapitulatif::Blanche;
  std::size_t Tranche = 0;
  std::size_t Matiere = 0;  // the summary's column (subject lines)
};
struct TImpressionRecapitulatif {
  int ColonnesParPage = 3;  // K
  // The summary's rows (classes) of each slice: first one and count.
  std::vector<std::pair<std::size_t, std::size_t>> Tranches;
  std::vector<TLigneImpRecapitulatif> Lignes;
};
// The layout for the classes' kinds bytes, the subject lines, the kind columns per page and
// the lines per page.
TImpressionRecapitulatif MettreEnPageRecapitulatif(const std::vector<std::uint8_t>& genresClasses,
                                                   std::size_t lignesMatieres, int colonnesParPage,
                                                   std::size_t lignesParPage);
// The kinds a class prints, in the order whole class, reduced, split (0 whole, 1 split, 2
// reduced); at least one column (an empty label) for a class without duration.
std::vector<std::int8_t> GenresImprimesDeClasse(std::uint8_t genres);

}  // namespace brevanor
