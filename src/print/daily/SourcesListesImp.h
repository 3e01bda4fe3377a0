#pragma once
// What the daily-life list printables share, written once: the period line ("Du <first date>
// au <last date>", bold and centred over the width), the column-title row (silver, bold,
// centred both ways, framed on its four sides), rows several text lines high, the colours of a
// row's colour kind, the pictures drawn in a square of a cell, and the line that closes the
// table at the bottom of every page.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "print/framework/ImprimableListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class IImageImp;

// The period line's text.
std::string TextePeriodeListe(double premiere, double derniere);

// Frame sides of a cell.
inline constexpr std::uint8_t CotesTous = BordureHaut | BordureDroite | BordureBas | BordureGauche;
inline constexpr std::uint8_t CotesGaucheDroite = BordureGauche | BordureDroite;

// The background and text colours of a colour kind: kinds 1 to 3 the light, middle and dark
// entries of the colour set (white text on the dark one); 0 or less, and every kind in black
// and white, white with black text.
struct TCouleursGenre {
  TColor Fond = clWhite, Texte = clBlack;
  bool Blanc() const { return Fond == clWhite; }
};
TCouleursGenre CouleursGenreLigne(std::int32_t genre, bool noirEtBlanc, const TJeuxCouleurs& jeu);

class TImprimableSourcesListes : public TImprimableListe {
  BV_CLASSE(TImprimableSourcesListes)

 public:
  using TImprimableListe::TImprimableListe;

  // The colour set of the application's first skin.
  TJeuxCouleurs Couleurs;
  // The pictures by name; none: no picture is drawn.
  std::function<const IImageImp*(std::string_view nom)> Image;

  // The period line in the bold list font, then the block moved down by lignes text lines.
  void DessinerPeriode(TBlocImpression& bloc, double premiere, double derniere, std::int32_t lignes);
  // One row of column titles: each column of the list a cell of one line, filled silver and
  // framed on its four sides; dessiner draws the column's title into it (bold list font). The
  // block moves down by one line.
  void DessinerTitres(TBlocImpression& bloc, TListe& l,
                      const std::function<void(std::int32_t identifiant, const TRect& r)>& dessiner);
  // The same with the text of each column's title, shortened with "." and centred both ways.
  void DessinerTitresTextes(TBlocImpression& bloc, TListe& l,
                            const std::function<std::string(std::int32_t identifiant)>& titre);
  // The cells of nombre columns from the premiere, lignes text lines high from the block's
  // current line.
  TRect Cellule(const TBlocImpression& bloc, const TListe& l, std::int32_t premiere, std::int32_t nombre,
                std::int32_t lignes = 1) const;
  // Whether a row of that many text lines still ends strictly above the bottom of the block.
  bool LignesTiennent(const TBlocImpression& bloc, std::int32_t lignes) const;
  // A line over the full width of the list at the block's current height: the table is closed
  // on every page.
  void FermerTableau(TBlocImpression& bloc, const TListe& l) const;
  // The colours of a colour kind under the target's black and white.
  TCouleursGenre CouleursGenre(std::int32_t genre) const {
    return CouleursGenreLigne(genre, EstNoirEtBlanc(), Couleurs);
  }

 protected:
  // The picture in the square r reduced by the ratio, on the background given.
  void DessinerImageCarree(TCanevasImp& c, TRect r, double ratio, const char* nom, TColor fond = clSilver) const;
  // The square of the line's height at the cell's left: filled with the colour reduced by the
  // ratio (not in black and white), the text from its right edge, shortened, left-aligned and
  // centred vertically.
  void DessinerCarreEtTexte(TCanevasImp& c, const TRect& r, bool carre, TColor couleur, double ratio,
                            const std::string& texte) const;
};

}  // namespace brevanor
