#pragma once
// What a printed list is made of, kept apart from its drawing: the list print options, the
// columns of a list (identifier, width in device pixels, whether it takes a share of the width
// left) with their merged header cells, and the sources (the lists one printable prints one
// after the other, each with its current row and the pages it printed on).
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "containers/EnsembleCardinal.h"
#include "print/framework/ImpressionBloc.h"
#include "print/framework/ImpressionOptions.h"

namespace brevanor {

class TConvertisseurUnitesImp;

// ---- Options

class TOptionsImprimableListe : public TOptionsImprimable {
  BV_CLASSE(TOptionsImprimableListe)

 public:
  TOptionsImprimableListe();
  bool AvecTitre = true;
  bool AutoriserSautPageAnticipe = false;
  // Cell margins as fractions of the list font height; applied when a run starts, not kept.
  double RapportMargeHorizontale = 0.2;
  double RapportMargeVerticale = 0.2;

  // The base keys, then "TitrePage.Titre", "TitrePage.AvecTitre" and "AutoriserSautPageAnticipe".
  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

class TOptionsImprimableOldListe : public TOptionsImprimableListe {
  BV_CLASSE(TOptionsImprimableOldListe)

 public:
  // Computed before each run, never kept.
  std::int32_t NombreLignesParPage = 0;
  std::int32_t NombreLignesEnTete = 1;
  double CoefficientHauteurLigne = 1.1;

  // CoefficientHauteurLigne x (list font + top and bottom cell margins), to the nearest pixel.
  std::int32_t HauteurLigneDonnees(const TConvertisseurUnitesImp& c) const;
  void SetNombreLignesParPage(std::int32_t n) { NombreLignesParPage = n; }
};

// ---- Columns

inline constexpr std::uint32_t ColonneExtensible = 1;

class TColonne : public TObject {
  BV_CLASSE(TColonne)

 public:
  std::int32_t Identifiant = 0;
  std::int32_t Largeur = 0;  // device pixels
  std::uint32_t Options = 0;
  bool EstExtensible() const { return (Options & ColonneExtensible) != 0; }
};

class TColonnesImprimableListe : public TColonnesImprimable {
  BV_CLASSE(TColonnesImprimableListe)

 public:
  ~TColonnesImprimableListe() override;

  std::int32_t NombreColonnes() const override { return static_cast<std::int32_t>(colonnes_.size()); }
  // The widths of the first n columns (0 for n <= 0, the total width for n >= the count).
  std::int32_t PositionColonne(std::int32_t n) const override;
  // 0 past the last column.
  std::int32_t LargeurColonne(std::int32_t n) const override;
  // Hundredths of a centimetre in device pixels at the converter's horizontal resolution.
  virtual std::int32_t ConvertirLargeur(std::int32_t x, const TConvertisseurUnitesImp& c) const;
  virtual TPossede<TColonne> CreerColonne() const;
  void ViderColonnes();

  TColonne& AjouterColonne(std::int32_t identifiant, std::int32_t largeur, std::uint32_t options);
  // The width in hundredths of a centimetre.
  TColonne& AjouterColonneMesuree(std::int32_t identifiant, std::int32_t largeur, std::uint32_t options,
                                  const TConvertisseurUnitesImp& c);
  std::int32_t IndiceColonne(std::int32_t identifiant) const;
  TColonne& Colonne(std::int32_t i) const { return *colonnes_.at(static_cast<std::size_t>(i)); }
  std::vector<std::int32_t> Identifiants() const;
  std::int32_t LargeurTotale() const { return PositionColonne(NombreColonnes()); }
  // Shares the width the fixed columns leave among the extensible ones, by their weights;
  // whether an extensible column had a width above 0 (else nothing changes).
  bool Etirer();

  // The cell (ligne, identifiant) belongs to the merge group (0: to none).
  void Fusionner(std::int32_t identifiant, std::uint32_t groupe, std::int32_t ligne);
  std::uint32_t GroupeFusion(std::int32_t ligne, std::int32_t identifiant) const;
  // The rectangle of a header cell with its merges over lignesEnTete header rows; its group.
  std::uint32_t RectangleFusion(const TBlocImpression& bloc, std::int32_t identifiant, std::int32_t lignesEnTete,
                                std::int32_t ligne, TRect& r) const;

 private:
  std::vector<TPossede<TColonne>> colonnes_;
  // (row, identifier) to merge group; emptying the columns keeps it.
  std::map<std::pair<std::int32_t, std::int32_t>, std::uint32_t> fusions_;
  bool avecFusions_ = false;  // from the first merge recorded
};

// ---- Sources

class TListe : public TObject {
  BV_CLASSE(TListe)

 public:
  explicit TListe(TPossede<TColonnesImprimableListe> colonnes);
  void Construire() override { Initialiser(); }

  TPossede<TColonnesImprimableListe> Colonnes;
  std::uint8_t Drapeaux = 4;  // the block flags handed to the framework
  TEnsembleCardinal Pages;
  std::int32_t PremiereColonneAffichee = 0;
  std::int32_t LigneCourante = 0;

  virtual void Initialiser();
  virtual void RevenirPremiereColonne() { PremiereColonneAffichee = 0; }
  virtual void RevenirPremiereLigne() { LigneCourante = 0; }
  virtual bool ColonnesFinies() const { return true; }
  virtual bool LignesFinies() const = 0;
  virtual void ColonnesSuivantes() { PremiereColonneAffichee += NombreColonnesAffichees(); }
  virtual void LigneSuivante() { ++LigneCourante; }

  bool EstFinie() const { return LignesFinies() && ColonnesFinies(); }
  void Avancer() { LigneSuivante(); }
  // Not finished and already past its first row (or column): a heading then says it goes on.
  bool EstCommencee() const { return !EstFinie() && (LigneCourante > 0 || PremiereColonneAffichee > 0); }
  // From the first shown column, the columns that begin inside the available width.
  std::int32_t NombreColonnesAffichees() const;
  std::vector<std::int32_t> ColonnesAffichees() const;
  // The cells of the columns premiere .. premiere + nombre - 1 on a row, moved left by the
  // first shown column's offset and cut at the block's right edge.
  TRect RectangleCellule(const TBlocImpression& bloc, std::int32_t ligne, std::int32_t premiere,
                         std::int32_t nombre) const;
};

class TListeSimple : public TListe {
  BV_CLASSE(TListeSimple)

 public:
  explicit TListeSimple(std::int32_t lignes);
  const std::int32_t NombreLignes;
  bool LignesFinies() const override { return LigneCourante >= NombreLignes; }
};

class TSourcesListes {
 public:
  TSourcesListes() = default;
  TSourcesListes(const TSourcesListes&) = delete;
  TSourcesListes& operator=(const TSourcesListes&) = delete;

  void Vider();
  void Commencer() { courant_ = 0; }
  bool EstFini() const { return courant_ < 0 || courant_ >= Nombre(); }
  TListe* Courante() const { return EstFini() ? nullptr : listes_[static_cast<std::size_t>(courant_)].get(); }
  // The next list once the current one is finished.
  void Suivant();
  void ListeSuivante() { ++courant_; }
  void Ajouter(TPossede<TListe> liste) { listes_.push_back(std::move(liste)); }
  void NoterPage(std::int32_t page);
  // The first list that printed on the page; none.
  TListe* ListeDeLaPage(std::int32_t page) const;
  std::int32_t Nombre() const { return static_cast<std::int32_t>(listes_.size()); }
  std::int32_t IndiceCourant() const { return courant_; }
  TListe& Liste(std::int32_t i) const { return *listes_.at(static_cast<std::size_t>(i)); }

 private:
  std::vector<TPossede<TListe>> listes_;
  std::int32_t courant_ = -1;
};

}  // namespace brevanor
