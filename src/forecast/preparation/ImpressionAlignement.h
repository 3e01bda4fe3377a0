#pragma once
// The alignment print's contents and pages, without a printer: the grid of the alignment list
// as one block of lines per subject and one column per class, the classes in slices of the
// classes a page holds; each class cell cut into one sub-cell per service, holding its hours
// and teachers on its alignment's colour. A content too wide for its sub-cell is replaced by a
// footnote number "(n)" (equal contents share one), and the footnotes follow the table.
// Widths and heights are in the unit of the measuring callback.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TNetBase;
struct TGrilleAlignement;

struct TOptionsImpAlignement {
  bool AvecNomProfesseur = true;
  bool AvecVolumeHoraire = true;
  bool AvecHeuresEffReduit = true;
  bool AvecHeuresEffDedoublement = true;
  std::int32_t NombreMaxClassesParPage = 5;  // 1 to 10
};

enum : std::uint8_t { MarqueReduitAlignement = 1, MarqueDedoubleAlignement = 2 };

// What one sub-cell shows: the hours text, the teachers' names, the marks, the colour
// (0xFFFFFF when the service is not aligned).
struct TContenuSousCase {
  std::string Heures;
  std::vector<std::string> Noms;
  std::uint8_t Marques = 0;
  std::uint32_t Couleur = 0xFFFFFF;
  bool operator==(const TContenuSousCase&) const = default;
  // The hours (when any), then the names; at least one line.
  std::vector<std::string> Lignes() const;
  // The footnote's text: hours, names joined by ", ", "(R)", "(D)".
  std::string TexteRenvoi() const;
};

// The numbered footnotes of one print run (numbers from 1).
class TRenvois {
 public:
  // The number of an equal content already listed, or the content listed at the end.
  std::uint32_t Numero(const TContenuSousCase& contenu);
  const std::vector<TContenuSousCase>& Contenus() const { return Liste; }

 private:
  std::vector<TContenuSousCase> Liste;
};

// What is printed: the classes' names, and per subject its label, its total over every class
// shown and the contents of each class's services (an empty vector: a class without service).
struct TMatiereImpAlignement {
  std::string Libelle;
  std::string Total;
  std::vector<std::vector<TContenuSousCase>> Classes;
  // The sub-cells that hold a service (a class without service shows one empty sub-cell).
};
struct TDonneesImpAlignement {
  std::string Titre;  // the level box's text
  std::vector<std::string> Classes;
  std::vector<TMatiereImpAlignement> Matieres;
};

// The grid's contents under the options: hours from the services' total durations, teachers'
// names, marks, alignment colours.
TDonneesImpAlignement DonneesImpressionAlignement(TNetBase* base, const TGrilleAlignement& grille,
                                                  const TOptionsImpAlignement& options, std::string titre);

struct TSousCaseImpAlignement {
  std::string Texte;  // line i of the content, or empty when a footnote stands in its place
  std::uint32_t Couleur = 0xFFFFFF;
  std::uint8_t Marques = 0;
  std::uint32_t Renvoi = 0;
  bool Vide = true;  // no service
};

enum TGenreLigneImpAlignement : std::uint8_t {
  LigneAlignementBlanche = 0,
  LigneAlignementEnTete = 1,
  LigneAlignementMatiere = 2,
  LigneAlignementRenvoi = 3,
};

struct TLigneImpAlignement {
  TGenreLigneImpAlignement Genre = LigneAlignementBlanche;
  std::string Texte;  // the subject's label, or a footnote line
  std::string Total;
  bool AvecTotal = false;
  std::int32_t NombreLignes = 1;  // the subject's lines
  std::int32_t Rang = 0;          // this line's rank in its subject (0: the first)
  std::uint32_t Couleur = 0xFFFFFF;
  bool AvecCouleur = false;  // the first line of a footnote
  std::size_t PremiereClasse = 0;
  std::vector<std::vector<TSousCaseImpAlignement>> Classes;  // the classes of the slice
};

struct TMiseEnPageAlignement {
  std::int32_t LargeurImprimable = 0;
  std::int32_t HauteurLigne = 1;
  std::int32_t LignesParPage = 1;
  std::function<std::int32_t(std::string_view)> Largeur;  // regular style
};

struct TImpressionAlignement {
  std::vector<TLigneImpAlignement> Lignes;
  TRenvois Renvois;
  std::int32_t LargeurPremiereColonne = 0, LargeurTotal = 0, LargeurClasse = 0, Marge = 0;
  std::size_t ClassesParPage = 1;
};

// The first column, the classes per page and their width, the margin; the lines of every slice
// with their page breaks and headers; then the footnotes.
TImpressionAlignement MettreEnPageAlignement(const TDonneesImpAlignement& donnees, const TOptionsImpAlignement& options,
                                             const TMiseEnPageAlignement& page);

// The text cut at blanks into lines no wider than the width.
std::vector<std::string> CouperEnLignes(std::string_view texte, std::int32_t largeur,
                                        const std::function<std::int32_t(std::string_view)>& mesure);

}  // namespace brevanor
