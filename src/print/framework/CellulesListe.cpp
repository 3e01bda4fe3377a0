// The cell drawing of the column lists: texts one "i" from the sides in the DrawText formats,
// shortening with a suffix, the black-and-white rules for backgrounds and fonts, borders by
// sides, hatching, centred squares and pictures.
#include <algorithm>
#include <vector>

#include "platform/Texte.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImprimableListe.h"

namespace brevanor {

namespace {

// Compared for equality: a grey other than these three counts as a colour and is replaced in black
// and white.
bool cellulesEstGrisConserve(TColor c) { return c == clBlack || c == clGray || c == clSilver; }

// The DrawText format on the canvas's text operation, clipped to the rectangle: one line
// placed by the alignment bits, or, breaking words, lines from the top.
void cellulesTexteFormate(TCanevasImp& c, const TRect& r, std::uint32_t format, std::string_view texte) {
  // Horizontal place of one line, centring being tested before right alignment. In a zone from 10
  // to 110, a text 40 wide starts at 40 centred, at 70 on the right and at 10 otherwise.
  const auto x = [&](std::string_view t) {
    const std::int32_t l = c.LargeurTexte(t);
    if (format & DT_CENTER) return (r.Left + r.Right - l) / 2;
    if (format & DT_RIGHT) return r.Right - l;
    return r.Left;
  };
  if (!(format & DT_SINGLELINE)) {
    std::vector<std::string> lignes;
    (void)TDessinImp::DecouperTexte(c, texte, &lignes, " ", r.Largeur());
    std::int32_t y = r.Top;
    for (const std::string& ligne : lignes) {
      // Lines starting at or below the bottom are dropped; one that only crosses it is drawn and
      // clipped. The vertical alignment bits have no effect on wrapped text.
      if (y >= r.Bottom) break;
      c.Texte(x(ligne), y, ligne, &r);
      y += c.HauteurTexte(ligne);
    }
    return;
  }
  const std::int32_t h = c.HauteurTexte(texte);
  std::int32_t y = r.Top;
  // A text taller than the rectangle starts above its top, and the clipping cuts it at both ends.
  if (format & DT_VCENTER) y = (r.Top + r.Bottom - h) / 2;
  else if (format & DT_BOTTOM) y = r.Bottom - h;
  c.Texte(x(texte), y, texte, &r);
}

}  // namespace

bool TImprimableOldListe::Raccourcir(std::string& texte, const TCanevasImp& c, std::int32_t largeur,
                                     std::string_view suffixe, const TRect& r) const {
  if (texte.empty()) return false;
  // A width of 0 means the rectangle's. With 100 available and an "i" of 4, 92 remain for the
  // text.
  const std::int32_t disponible = (largeur != 0 ? largeur : r.Largeur()) - 2 * c.LargeurTexte("i");
  // With no room between the margins the text is emptied, yet the result is false: it reports a
  // text cut with the suffix, not every change.
  if (disponible <= 0) {
    texte.clear();
    return false;
  }
  std::string base = texte, candidat = texte;
  bool raccourci = false;
  // Takes off one character at a time, not one byte, and measures again with the suffix:
  // "Formation" becomes "Formatio.", then "Formati.". If nothing fits, the suffix alone remains,
  // whatever its width.
  for (std::size_t n = platform::NombreCaracteres(base); n > 0 && c.LargeurTexte(candidat) > disponible;) {
    base = platform::PremiersCaracteres(base, --n);
    candidat = base + std::string(suffixe);
    raccourci = true;
  }
  texte = std::move(candidat);
  return raccourci;
}

void TImprimableOldListe::DessinerTexte(TCanevasImp& c, const TRect& r, std::string_view suffixe, bool raccourcir,
                                        std::uint32_t format, std::string_view texte) const {
  std::string t(texte);
  if (raccourcir) (void)Raccourcir(t, c, 0, suffixe, r);
  const std::int32_t i = c.LargeurTexte("i");
  const TRect zone{r.Left + i, r.Top, r.Right - i, r.Bottom};
  format |= DT_NOPREFIX;
  // cellulesTexteFormate wraps whenever this bit is missing, so it must be added for every text
  // that is not to be broken into lines.
  if (!(format & DT_WORDBREAK)) format |= DT_SINGLELINE;
  cellulesTexteFormate(c, zone, format, t);
}

void TImprimableOldListe::DessinerTexteEtDescendre(TCanevasImp& c, TRect& r, std::int32_t pas, std::uint32_t format,
                                                   std::string_view texte) const {
  DessinerTexte(c, r, "", false, format, texte);
  // A negative step leaves the rectangle where it is. Otherwise the move is at least a "T" high so
  // that texts do not overlap: a step of 5 with a height of 12 moves by 12.
  if (pas >= 0) r.Top += std::max(pas, c.HauteurTexte("T"));
}

void TImprimableOldListe::DessinerFond(TCanevasImp& c, const TRect& r, bool regleNoirEtBlanc, TColor couleur) const {
  if (regleNoirEtBlanc && EstNoirEtBlanc() && !cellulesEstGrisConserve(couleur) &&
      couleur != JeuCouleursPredefini(0).Legere)
    couleur = clWhite;
  c.Pinceau.Couleur = couleur;
  // White is not painted, so what already lies under the cell stays visible; the brush colour
  // changes all the same.
  if (couleur != clWhite) c.Remplir(r);
}

void TImprimableOldListe::AppliquerPolice(TCanevasImp& c, TColor couleur, std::uint8_t style) const {
  // White text becomes black too, which keeps it readable where DessinerFond has turned a dark
  // background white.
  if (EstNoirEtBlanc() && !cellulesEstGrisConserve(couleur) && couleur != clBtnFace) couleur = clBlack;
  c.Police.Couleur = couleur;
  c.Police.Gras = (style & StyleGras) != 0;
  c.Police.Italique = (style & StyleItalique) != 0;
  c.Police.Souligne = (style & StyleSouligne) != 0;
  c.Police.Barre = (style & StyleBarre) != 0;
}

void TImprimableOldListe::DessinerCellule(TCanevasImp& c, const TRect& r, bool raccourcir, TColor couleurPolice,
                                          std::uint8_t style, TColor fond, std::uint8_t cotes, std::uint32_t format,
                                          std::string_view texte) const {
  // The order matters: the font is set before DessinerTexte measures and shortens with it, and the
  // borders come last so that the background does not cover them.
  DessinerFond(c, r, true, fond);
  AppliquerPolice(c, couleurPolice, style);
  DessinerTexte(c, r, ".", raccourcir, format, texte);
  DessinerBordures(c, r, clBlack, cotes);
}

void TImprimableOldListe::DessinerBordures(TCanevasImp& c, const TRect& r, TColor couleur, std::uint8_t cotes) {
  c.Stylo.Couleur = couleur;
  // The frame's sides drawn in the same order and directions: top, right, bottom, left.
  std::uint8_t cadre = 0;
  // The border bits are translated one by one, so the two sets of constants need not share values.
  if (cotes & BordureHaut) cadre |= CoteHaut;
  if (cotes & BordureDroite) cadre |= CoteDroit;
  if (cotes & BordureBas) cadre |= CoteBas;
  if (cotes & BordureGauche) cadre |= CoteGauche;
  if (cadre != 0) TDessinImp::Cadre(c, r, cadre);
}

void TImprimableOldListe::Hachurer(TCanevasImp& c, const TRect& r, std::int32_t epaisseur, std::int32_t espacement) {
  // Uses the pen colour in force, which DessinerBordures also changes; set it before calling.
  TDessinImp::Hachurer(c, r, 0, epaisseur, c.Stylo.Couleur, espacement);
}

void TImprimableOldListe::CentrerCarre(TRect& r, double ratio) {
  // Works on a copy because r is both the area to read and the result to give back.
  TRect carre = r;
  TDessinImp::CarreCentre(r, carre, ratio);
  r = carre;
}

void TImprimableOldListe::DessinerImage(TCanevasImp& c, const TRect& r, TColor fond, bool gris, const IImageImp* image) {
  TDessinImp::DessinerImage(c, r, fond, gris, image);
}

}  // namespace brevanor
