#pragma once
// The data side of a printed grid: where the grids of a print come from (TSourcesGrilles),
// the tranches and time positions one grid shows (TCoordsUtilesGrille), its courses and how
// overlapping ones share a cell in lanes (TCoursDansGrille, a record table), the availability
// matrix under them, the runs of positions that carry time labels, and the cross-references
// that replace the course texts too long for their cells. All are bases: the printed
// timetables derive the concrete ones.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "containers/EnsembleCardinal.h"
#include "print/framework/FormatteurContenu.h"
#include "print/framework/OptionsGrille.h"

namespace brevanor {

// Runs of rows carrying the time labels.
inline constexpr std::uint8_t PlaceSegmentPremier = 1, PlaceSegmentDernier = 2, PlaceSegmentSeul = 3,
                              PlaceSegmentAutre = 4;
struct TypeSegmentHoraire {
  std::int32_t PremiereLigne = 0, DerniereLigne = 0;
  std::string LibelleDebut, LibelleFin;
  std::uint8_t Place = PlaceSegmentAutre;
  bool operator==(const TypeSegmentHoraire&) const = default;
};
struct TypeSegmentsHoraires {
  std::vector<TypeSegmentHoraire> Segments;
  std::int32_t Nombre() const { return static_cast<std::int32_t>(Segments.size()); }
  void Vider() { Segments.clear(); }
  std::int32_t Ajouter(TypeSegmentHoraire s) {
    Segments.push_back(std::move(s));
    return Nombre() - 1;
  }
  bool AvecDeuxLibelles(std::int32_t i) const {
    const TypeSegmentHoraire& s = Segments.at(static_cast<std::size_t>(i));
    return !s.LibelleDebut.empty() && !s.LibelleFin.empty();
  }
};

// Time labels: the start time or the end time of a position.
inline constexpr std::uint8_t LibelleDebutPosition = 0, LibelleFinPosition = 1;

using TypeArrayTranchesImp = std::vector<std::int32_t>;

class TCoordsUtilesGrille : public TObject {
  BV_CLASSE(TCoordsUtilesGrille)

 public:
  // pasParTranche: steps of a day when positions span days, 0 when they are plain steps.
  explicit TCoordsUtilesGrille(std::uint32_t pasParTranche) : PasParTranche(pasParTranche) {}

  const std::uint32_t PasParTranche;
  TEnsembleCardinal TranchesUtilisees, PositionsUtilisees, DebutsCours, FinsCours, TranchesAffichees,
      PositionsAffichees;
  TypeArrayTranchesImp Tranches;

  // The tranches the grid may show, in any order.
  virtual void TranchesCandidates(const TOptionsImprimableGrille& options, std::vector<std::int32_t>& tranches) = 0;
  // The time label of a position; unforced, only where the school's grid has a boundary.
  virtual std::string LibelleHoraire(std::uint8_t genre, std::uint32_t position, bool force) = 0;
  virtual std::string LibelleJour(std::uint32_t jour, bool longue) = 0;
  virtual std::string LibelleSequence(std::int32_t index) { return {}; }

  void Vider();
  void NoterCours(std::uint32_t debut, std::uint32_t duree);
  void NoterTranche(std::int32_t tranche) { TranchesUtilisees.Ajouter(static_cast<std::uint32_t>(tranche)); }
  void Calculer(const TOptionsImprimableGrille& options);

  std::int32_t NombreLignes() const { return PositionsAffichees.Nombre(); }
  std::int32_t NombreTranches() const { return static_cast<std::int32_t>(Tranches.size()); }
  std::uint32_t PositionDeLigne(std::int32_t ligne) const { return PositionsAffichees[ligne]; }
  std::uint32_t PasDeLigne(std::int32_t ligne) const;
  std::int32_t JourDeLigne(std::int32_t defaut, std::int32_t ligne) const;
  // The index, or -1 when not shown.
  std::int32_t LigneDePosition(std::uint32_t position) const;
  std::int32_t IndexTranche(std::int32_t tranche) const;
  std::uint32_t PremierePosition() const { return PositionsAffichees[0]; }
  std::uint32_t DernierePosition() const { return PositionsAffichees[PositionsAffichees.Nombre() - 1]; }
  bool ParJours() const { return PasParTranche != 0; }
  // The time before the position differs from its start (or it is not shown, or first).
  bool FinDecalee(std::uint32_t position);
  void Segments(TypeSegmentsHoraires& segments);

 private:
  std::int32_t curseurSegments_ = 0;
};

// One course of a grid, as its record table holds it.
struct TypeCoursDansGrille {
  std::uint32_t Cours = 0;
  std::int32_t Tranche = 0;
  std::uint32_t Debut = 0, Duree = 0;
  std::int32_t Moitie = 0;  // 0 the whole width, 1 the first half, 2 the second half
  std::uint32_t Cle2 = 0, Cle3 = 0;
  std::uint32_t Groupe = 0;
  std::uint8_t Seul = 0;
  std::int32_t NbCouloirs = 0;
  std::uint32_t Couloir = 0;
  std::uint32_t Lien = 0;
  std::uint8_t DebutDecale = 0, FinDecalee = 0, FinAvantCoupure = 0;
};

// Where a course is drawn: its tranche's index, its first row and row count, and the part of
// the cell's width across the time axis (offset and fraction).
struct TypePositionCours {
  std::int32_t Tranche = -1, Ligne = -1;
  std::uint32_t NbLignes = 0;
  double Decalage = 0, Fraction = 1;
};

class TCoursDansGrille : public TObject {
  BV_CLASSE(TCoursDansGrille)

 public:
  // Orderings of the table: by (tranche, start, course), by (group, half, keys, start,
  // length), by (group descending, lane).
  static constexpr std::int32_t OrdreTranches = 1, OrdreGroupes = 2, OrdreCouloirs = 3;

  TCoursDansGrille();
  ~TCoursDansGrille() override;

  TPossede<TCoordsUtilesGrille> Coords;  // set by the subclass
  // The run's unit converter, given by the printable before it draws the courses (not owned).
  const TConvertisseurUnitesImp* Convertisseur = nullptr;

  virtual void Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) = 0;
  // Fills the table for the current grid; in test mode only the presence of courses matters.
  virtual void Remplir(const TOptionsImprimableGrille& options, bool test) = 0;
  virtual void Contenu(const TOptionsImprimableGrille& options, TypeInfosCours& contenu) = 0;
  // Fills the rectangle in the background colour, frames it in the current pen and sets the
  // font colour to the text colour.
  virtual void DessinerFond(TCanevasImp& c, const TRect& r, const TOptionsImprimableGrille& options);
  virtual void DessinerEtiquettes(TCanevasImp& c, const TRect& r, TFormatteurContenu::TypeCoins& coins,
                                  const TOptionsImprimableGrille& options) = 0;

  // A course into the table (the subclasses' filling).
  void Ajouter(const TypeCoursDansGrille& cours);
  void Rembobiner() { rembobine_ = true; }
  // The next course in the first ordering (the first after Rembobiner).
  bool Suivant();
  bool EstVide() const;
  const TypeCoursDansGrille& Courant() const { return *static_cast<const TypeCoursDansGrille*>(table_); }
  std::uint32_t CoursCourant() const { return Courant().Cours; }
  std::int32_t TrancheCourante() const { return Courant().Tranche; }
  std::uint32_t DureeCourante() const { return Courant().Duree; }

  // Groups, lanes and shown coordinates, after Remplir.
  void Calculer(const TOptionsImprimableGrille& options);
  void Position(TypePositionCours& position) const;
  void LibellesHoraires(std::string& debut, std::string& fin, bool& coupure) const;

  // Corner labels of a course cell (steps: the rows the course spans). Corners: 0 top-left,
  // 1 top-right, 2 bottom-left, 3 bottom-right with steps down the page; across, 1 and 2
  // exchange, so that 2 is always at the end of the time axis. Shapes: a framed rectangle, or
  // a triangle twice its size with the right angle at the outer corner.
  enum class TFormeEtiquette : std::uint8_t { Rectangle = 0, Triangle = 1 };
  static void MesurerEtiquette(TCanevasImp& c, const TRect& cellule, TTailleImp& taille,
                               const TOptionsImprimableGrille& options, const TConvertisseurUnitesImp& conv,
                               std::uint32_t pas, std::uint8_t style, std::string_view texte);
  // The label's size goes into the sizes at its place (as the fitter reads them).
  static void DessinerEtiquette(TCanevasImp& c, const TRect& cellule, TFormatteurContenu::TypeCoins& tailles,
                                const TOptionsImprimableGrille& options, const TConvertisseurUnitesImp& conv,
                                std::uint32_t pas, std::uint8_t style, TColor couleurTexte, TColor fond,
                                TFormeEtiquette forme, std::uint8_t coin, std::string_view texte);

 private:
  std::vector<std::pair<std::uint32_t, TypeCoursDansGrille>> Lister(std::int32_t ordre) const;
  void Ecrire(std::uint32_t numero, const TypeCoursDansGrille& cours);

  void* table_ = nullptr;
  bool rembobine_ = true;
};

// The availability elements of the printed timetables.
class TDisponibilitesImp : public TObject {
  BV_CLASSE(TDisponibilitesImp)

 public:
  // The marks of a cell, kinds 0 to 6, in two halves (the fortnights); half 0 names both.
  static constexpr std::uint8_t NombreGenresMarques = 7;
  // Present, with the value, in that half; half 0 both; other halves ignored.
  void Marquer(std::uint8_t genre, std::uint8_t demi, bool valeur);
  // Present and its value; half 0: present in both halves with equal values.
  bool Lire(std::uint8_t genre, std::uint8_t demi, bool& valeur) const;
  bool EstMarque(std::uint8_t genre, std::uint8_t demi) const {
    bool v = false;
    return Lire(genre, demi, v);
  }

 private:
  struct TMarque {
    bool Present = false, Valeur = true;
  };
  TMarque marques_[2][NombreGenresMarques];
};

class TMatriceDisponibilites : public TObject {
  BV_CLASSE(TMatriceDisponibilites)

 public:
  // Rows are shown tranches, columns shown positions; every element is made (Construire).
  TMatriceDisponibilites(std::int32_t lignes, std::int32_t colonnes)
      : NbLignes(std::max(lignes, 0)), NbColonnes(std::max(colonnes, 0)) {}
  void Construire() override;

  const std::int32_t NbLignes, NbColonnes;
  virtual TPossede<TDisponibilitesImp> CreerElement() = 0;
  // Made when missing; none outside the matrix.
  TDisponibilitesImp* Element(std::int32_t ligne, std::int32_t colonne);

 private:
  std::vector<std::vector<TPossede<TDisponibilitesImp>>> matrice_;
};

class TSourcesGrilles : public TObject {
  BV_CLASSE(TSourcesGrilles)

 public:
  // Builds the grids and puts the cursor on the first: their count.
  virtual std::int32_t Debuter(const TOptionsImprimableGrille& options) = 0;
  virtual void Terminer() = 0;
  virtual TPossede<TCoursDansGrille> CreerCours(const TOptionsImprimableGrille& options) = 0;
  virtual std::uint32_t Courante() = 0;
  virtual bool EstFini() = 0;
  virtual void Suivante() = 0;
  virtual void AllerA(std::uint32_t cle) = 0;
  virtual bool NouveauGroupe() = 0;
  virtual TPossede<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille& options,
                                                               TCoordsUtilesGrille& coords) = 0;
  // A text printed large across a day of a tranche (empty: none).
  virtual std::string TexteTravers(std::int32_t tranche, std::uint32_t jour, const TOptionsImprimableGrille& options) = 0;
  virtual std::string LibelleTranche(std::int32_t tranche, bool longue, const TOptionsImprimableGrille& options) = 0;
  virtual std::uint8_t StyleTranche(std::int32_t tranche, const TOptionsImprimableGrille& options) {
    return options.StyleEntetes;
  }
  // Level 0 the full title, 1 and 2 shorter ones.
  virtual std::string TitreGrille(const TOptionsImprimableGrille& options, std::int32_t niveau) = 0;
  virtual void NoterPage(std::int32_t page) = 0;

  // The current grid holds no course.
  static bool GrilleVide(TSourcesGrilles& sources, const TOptionsImprimableGrille& options);
};

// ---- Cross-references

class TInfosCours : public TObject {
  BV_CLASSE(TInfosCours)

 public:
  explicit TInfosCours(TypeInfosCours infos) : Infos(std::move(infos)) {}
  TypeInfosCours Infos;
  bool Egal(const TypeInfosCours& contenu) const;
};

class TRenvoisCoursImp;

class TRenvoisCoursGrille : public TObject {
  BV_CLASSE(TRenvoisCoursGrille)

 public:
  TRenvoisCoursGrille(std::string titre, TRenvoisCoursImp& numerotation)
      : Titre(std::move(titre)), numerotation_(&numerotation) {}

  const std::string Titre;
  std::uint32_t PremierNumero = 0;
  std::uint32_t ProchainAImprimer = 1;

  std::uint32_t NumeroPour(const TypeInfosCours& contenu);
  std::vector<std::uint32_t> Numeros() const;
  std::uint32_t DernierNumero() const;
  const TInfosCours* Renvoi(std::uint32_t numero) const;
  // The reference on one line: "(n) " then its pieces, separators before them, then " ; ".
  std::int32_t LargeurRenvoi(std::uint32_t numero, TCanevasImp& c, std::int32_t hauteurPolice);
  void DessinerRenvoiEnLigne(std::uint32_t numero, TCanevasImp& c, std::int32_t hauteurPolice, const TRect& r);
  // The reference flowing in a block of two columns (number, text) from the line given, which
  // moves past it; the lines it takes.
  void DessinerRenvoi(std::uint32_t numero, TBlocImpression& bloc, std::int32_t hauteurPolice, std::int32_t& ligne);
  std::int32_t NombreLignesRenvoi(std::uint32_t numero, TBlocImpression& bloc, std::int32_t hauteurPolice,
                                  std::int32_t ligne);
  // The grid title, with " (suite)" when continued, split at spaces to the block's width.
  void DessinerTitre(TBlocImpression& bloc, std::int32_t hauteurPolice, std::int32_t& ligne, bool suite);
  std::int32_t NombreLignesTitre(TBlocImpression& bloc, std::int32_t hauteurPolice, bool suite);

 private:
  std::int32_t Flux(std::uint32_t numero, TBlocImpression& bloc, std::int32_t hauteurPolice, std::int32_t ligne,
                    bool dessiner);
  std::vector<std::string> LignesTitre(TBlocImpression& bloc, std::int32_t hauteurPolice, bool suite);
  // Lays the one-line reference out from x, drawing when asked: the width used.
  std::int32_t EnLigne(std::uint32_t numero, TCanevasImp& c, std::int32_t hauteurPolice, const TRect* r);

  std::map<std::uint32_t, TPossede<TInfosCours>> renvois_;
  TRenvoisCoursImp* numerotation_;  // not owned
};

class TRenvoisCoursImp : public TObject {
  BV_CLASSE(TRenvoisCoursImp)

 public:
  std::uint32_t ProchainNumero = 1;

  void Vider();
  std::uint32_t ProchainNumeroLibre() { return ProchainNumero++; }
  void ReinitialiserNumeros() { ProchainNumero = 1; }
  TRenvoisCoursGrille* RenvoisGrille(std::uint32_t cle) const;
  std::uint32_t PremiereGrille() const;
  TRenvoisCoursGrille& CreerRenvoisGrille(std::uint32_t cle, const std::string& titre);
  void RetirerGrille(std::uint32_t cle);
  std::string EchantillonNumero() const;
  // The keys of the grids held from debut to fin, in increasing order.
  std::vector<std::uint32_t> ClesEnAttente(std::uint32_t debut, std::uint32_t fin) const;

 private:
  std::map<std::uint32_t, TPossede<TRenvoisCoursGrille>> grilles_;
};

}  // namespace brevanor
