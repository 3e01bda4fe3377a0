#pragma once
// The printables of lists. TImprimableListe prints the lists of its sources one after the
// other, each in as many blocks as it needs (a heading, the items that fit, closing lines;
// subclasses say what an item is). TImprimableOldListe is the printable of every column list:
// one block per page, a fixed number of rows per page, the column titles repeated at the top
// of each page and, for every cell, the drawing callback its column was given. Both print the
// free header lines and the page title at the top of each page.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/ImpressionRapport.h"
#include "print/framework/SourcesListes.h"
#include "ui/kit/models/FormatsTexte.h"

namespace brevanor {

class IImageImp;

class TImprimableListe : public TImprimable {
  BV_CLASSE(TImprimableListe)

 public:
  explicit TImprimableListe(TRapport& rapport) : TImprimable(rapport) {}
  // The options, by CreerOptionsImprimable.
  void Construire() override;

  std::vector<std::string> LignesEnTete;
  TSourcesListes Sources;

  TOptionsImprimableListe& GetOptionsListe() const { return static_cast<TOptionsImprimableListe&>(Options()); }
  TListe* ListeCourante() const { return Sources.Courante(); }
  void SetLigneEnTete(std::int32_t i, std::string texte);
  // The printer target asking for black and white.
  bool EstNoirEtBlanc() const;
  // The PDF target writing one document per resource.
  bool EstUnDocumentParRessource() const;
  // The block canvas in the list font: its size, its name, no style, black.
  void AppliquerPoliceListe(TCanevasImp& c) const;
  bool ResteLaPlace(const TBlocImpression& bloc, std::int32_t h) const;
  bool PlaceEpuisee(const TBlocImpression& bloc) const { return !ResteLaPlace(bloc, bloc.HauteurLigne); }
  void DessinerImageListe(TCanevasImp& c, const TRect& r, TColor fond, const IImageImp* image) const;
  // The text over several lines between the left of column premiere and the right of column
  // derniere, from the block's used height down; hauteur gets the height used. False when a
  // cut fell inside a word or a line passed the block's bottom.
  bool DessinerTexteMultiligne(TBlocImpression& bloc, std::string_view texte, std::string_view delimiteurs,
                               bool margeBasParLigne, std::int32_t premiere, std::int32_t derniere,
                               std::uint8_t vertical, std::uint8_t horizontal, std::int32_t& hauteur) const;
  // The recipient's address of a window envelope, in millimetres from the paper's top left
  // corner, and a rectangle of the paper in millimetres as device pixels of the page drawn
  // (whose origin is the device's printable corner).
  struct TRectangleMm {
    double Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
  };
  static constexpr TRectangleMm RectangleAdresse() { return {90, 35, 190, 90}; }
  TRect RectanglePapier(const TRectangleMm& r) const;
  // One line of text in the list font: its height and the top and bottom cell margins.
  std::int32_t HauteurLigneTexte() const;

  bool DessinerBloc(TBlocImpression& bloc, bool premierBlocPage) override;
  void DemanderBloc(bool debutPage, bool blocRenvois, std::uint8_t& drapeaux, TTailleImp& taille) override;
  void Commencer() override { Sources.Commencer(); }
  void Reinitialiser() override;
  void Suivant() override { Sources.Suivant(); }
  bool EstFini() override { return Sources.EstFini(); }
  void DessinerEnTetePage(TBlocImpression& bloc, TPointImp& origine, TTailleImp& zone) override;

  virtual void PreparerColonnes(TBlocImpression& bloc);
  // The items that fit: whether the block was used.
  virtual bool DessinerElements(TBlocImpression& bloc) { return false; }
  virtual std::int32_t HauteurElement(TBlocImpression& bloc);
  virtual void DessinerEnTeteListe(TBlocImpression& bloc) {}
  virtual std::int32_t HauteurEnTeteListe(TBlocImpression& bloc) { return 0; }
  virtual void DessinerPiedListe(TBlocImpression& bloc) {}
  virtual std::int32_t HauteurPiedListe(TBlocImpression& bloc) { return 0; }
  virtual void DessinerTitre(TBlocImpression& bloc);
  virtual void ApresTitre(TBlocImpression& bloc) {}
  virtual TPossede<TOptionsImprimable> CreerOptionsImprimable();
  // Title, comment and report fonts from the list font; the cell margins from its height.
  virtual void AppliquerPolices();
};

// ---- Column lists

class TImprimableOldListe;

// A column's drawing of one cell: the page row, whether it is a title or a data row.
using TDessinColonneOldListe =
    std::function<void(TImprimableOldListe& imprimable, std::int32_t ligne, bool titre, bool donnee, const TRect& r,
                       TCanevasImp& c)>;

class TColonneOldListe : public TColonne {
  BV_CLASSE(TColonneOldListe)

 public:
  TDessinColonneOldListe Dessiner;
};

class TColonnesImprimableOldListe : public TColonnesImprimableListe {
  BV_CLASSE(TColonnesImprimableOldListe)

 public:
  // Cut to the width the columns already added leave.
  std::int32_t ConvertirLargeur(std::int32_t x, const TConvertisseurUnitesImp& c) const override;
  TPossede<TColonne> CreerColonne() const override;
  TColonneOldListe& ColonneOldListe(std::int32_t i) const { return static_cast<TColonneOldListe&>(Colonne(i)); }
};

class TOldListe : public TListe {
  BV_CLASSE(TOldListe)

 public:
  TOldListe();
  std::int32_t NombreLignes = 0;
  void Initialiser() override;
  bool LignesFinies() const override { return LigneCourante >= NombreLignes; }
  TColonnesImprimableOldListe& ColonnesOldListe() const { return static_cast<TColonnesImprimableOldListe&>(*Colonnes); }
};

// Border sides of a cell.
inline constexpr std::uint8_t BordureHaut = 8, BordureDroite = 4, BordureBas = 2, BordureGauche = 1;

class TImprimableOldListe : public TImprimableListe {
  BV_CLASSE(TImprimableOldListe)

 public:
  using TRoutineColonne = void (*)(TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect&,
                                   TCanevasImp&);
  using TRoutineColonneDonnee = void (*)(TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee,
                                         const TRect&, TCanevasImp&, std::int32_t valeur);

  explicit TImprimableOldListe(TRapport& rapport) : TImprimableListe(rapport) {}

  TOptionsImprimableOldListe& GetOptionsOldListe() const {
    return static_cast<TOptionsImprimableOldListe&>(Options());
  }
  // The one list of a column list, made on first use.
  TOldListe& OldListe();
  // Empties the sources and gives the list its rows (current row 0).
  void SetNombreLignes(std::int32_t n);
  void CalculerLignesParPage();
  void ViderColonnesListe();
  std::int32_t NombreColonnesListe() const;
  // Widths in hundredths of a centimetre; identifiers from 1 in order.
  TColonneOldListe& AjouterColonne(TRoutineColonne routine, std::int32_t largeur);
  TColonneOldListe& AjouterColonneDonnee(TRoutineColonneDonnee routine, std::int32_t donnee, std::int32_t largeur);
  template <class O>
  TColonneOldListe& AjouterColonneMethode(O& objet,
                                          void (O::*methode)(TImprimableOldListe&, std::int32_t ligne, const TRect&,
                                                             TCanevasImp&, bool titre, bool donnee),
                                          std::int32_t largeur) {
    return AjouterColonneDessin(
        [&objet, methode](TImprimableOldListe& i, std::int32_t l, bool t, bool d, const TRect& r, TCanevasImp& c) {
          (objet.*methode)(i, l, r, c, t, d);
        },
        largeur);
  }
  TColonneOldListe& AjouterColonneDessin(TDessinColonneOldListe dessin, std::int32_t largeur);
  // Columns premiere to derniere (from 1), rows premiere to derniere (from 0) of the current block.
  void EtendueColonnes(TRect& r, std::int32_t premiere, std::int32_t derniere) const;
  void EtendueLignes(TRect& r, std::int32_t premiere, std::int32_t derniere) const;
  // Millimetres of the page inside the report's margins.
  double LargeurImprimable() const;
  double HauteurImprimable() const;
  std::int32_t NumeroPage() const { return Rapport.NombrePages(); }
  // The block being drawn; none outside one.
  TBlocImpression* BlocCourant() const { return bloc_; }

  bool DessinerBloc(TBlocImpression& bloc, bool premierBlocPage) override;
  void Commencer() override;
  void Reinitialiser() override;
  TPossede<TOptionsImprimable> CreerOptionsImprimable() override;
  virtual void DefinirColonnes() = 0;
  // Makes row n (from 1) the current data of the dialog.
  virtual void AllerALigne(std::int32_t n) = 0;

  // ---- Cell drawing
  using TImprimable::DessinerTexte;
  // The text kept one "i" from the sides, in the DrawText format given (an ampersand drawn as
  // itself, on one line unless the format breaks words), shortened with the suffix when asked.
  void DessinerTexte(TCanevasImp& c, const TRect& r, std::string_view suffixe, bool raccourcir,
                     std::uint32_t format, std::string_view texte) const;
  // The text, then the rectangle's top moved down by the step (at least the height of "T";
  // a negative step moves nothing).
  void DessinerTexteEtDescendre(TCanevasImp& c, TRect& r, std::int32_t pas, std::uint32_t format,
                                std::string_view texte) const;
  // Whether the text had to be shortened to fit the width (0: the rectangle's) less two "i".
  bool Raccourcir(std::string& texte, const TCanevasImp& c, std::int32_t largeur, std::string_view suffixe,
                  const TRect& r) const;
  void DessinerFond(TCanevasImp& c, const TRect& r, bool regleNoirEtBlanc, TColor couleur) const;
  void AppliquerPolice(TCanevasImp& c, TColor couleur, std::uint8_t style) const;
  void DessinerCellule(TCanevasImp& c, const TRect& r, bool raccourcir, TColor couleurPolice, std::uint8_t style,
                       TColor fond, std::uint8_t cotes, std::uint32_t format, std::string_view texte) const;
  // Sides: 8 top, 4 right, 2 bottom, 1 left; the pen takes the colour even without sides.
  static void DessinerBordures(TCanevasImp& c, const TRect& r, TColor couleur, std::uint8_t cotes);
  static void Hachurer(TCanevasImp& c, const TRect& r, std::int32_t epaisseur, std::int32_t espacement);
  static void CentrerCarre(TRect& r, double ratio);
  static void DessinerImage(TCanevasImp& c, const TRect& r, TColor fond, bool gris, const IImageImp* image);

 private:
  TBlocImpression* bloc_ = nullptr;  // not owned
};

}  // namespace brevanor
