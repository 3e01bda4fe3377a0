/*
 * Computes the layout of course cards as plain numbers, without drawing: frame, button and font
 * sizes, the rectangle of each course in a card, its text lines and its cause marks. MesurerCours
 * turns the frame and font into margins and a line height, from which NombreLignes derives how
 * many lines fit. PlacerMarques reserves a band at the bottom, asks MarqueDeCause for the mark of
 * each cause bit and returns the rectangle left above. No state is kept between calls, and image
 * sizes come from the caller's function.
 */
#include "ui/grid/models/DessinCartes.h"

#include <algorithm>
#include <cmath>

namespace brevanor::cartes {

namespace {

// A percentage of a value, to the nearest integer (product then quotient by 100).
int PourcentageArrondi(std::int64_t valeur, int pourcentage) {
  // The product is formed in 64 bits, so a long duration times a cell size does not overflow
  // before the division.
  return static_cast<int>(std::lround(static_cast<double>(valeur * pourcentage) / 100.0));
}

// The marks: a picture drawn 2 pixels from the current edge, a square of the band's
// height shrunk by 2 pixels on each side.
constexpr int EcartImageMarque = 2;
constexpr int RetraitCarreMarque = 2;

}  // namespace

int LargeurCadre(int largeurColonne, int hauteurLigne) {
  // A column of 60 and a row of 20 give 20 / 7 = 2. Cells under 7 pixels get no frame, and 4 is
  // the ceiling.
  return std::min(std::min(largeurColonne, hauteurLigne) / 7, 4);
}

TRectCarte AjusterPauses(TRectCarte r, std::uint32_t pasDuJour, std::uint32_t duree, int pauseMatin,
                         int pauseApresMidi) {
  const auto estPause = [&](std::int64_t pas) {
    return (pauseMatin >= 0 && pas == pauseMatin) || (pauseApresMidi >= 0 && pas == pauseApresMidi);
  };
  // A negative break is disabled. With a break at step 8, a card starting at 8 loses a pixel at
  // the top, and one starting at 4 for 4 steps loses one at the bottom. A card touching breaks at
  // both ends gives way only at the top.
  if (estPause(pasDuJour))
    r.Top += 1;
  else if (estPause(static_cast<std::int64_t>(pasDuJour) + duree))
    r.Bottom -= 1;
  return r;
}

int TailleBouton(const TGeometrieCarte& g, int duree) {
  // The duration stretches only the side along the time axis. With columns of 100, rows of 20 and
  // a length of 2, the button is min(15, 12) = 12.
  if (g.EnColonnes)
    return std::min(PourcentageArrondi(g.LargeurColonne, 15),
                    PourcentageArrondi(static_cast<std::int64_t>(g.HauteurLigne) * duree, 30));
  return std::min(PourcentageArrondi(static_cast<std::int64_t>(g.LargeurColonne) * duree, 30),
                  PourcentageArrondi(g.HauteurLigne, 15));
}

int HauteurPoliceTexte(int pasParHeure, int hauteurLigne) {
  const int k = pasParHeure < 2 ? 2 * pasParHeure : pasParHeure;
  // One step per hour and a row of 20 give k = 2 and (5 - 40) / 3 = -11. The height is normally
  // negative, and the functions below rely on that sign.
  return (5 - k * hauteurLigne) / 3;  // C++ division truncates towards zero
}

int TaillePoliceTexte(int hauteurPolice) {
  const int pixels = std::abs(hauteurPolice);
  // Converts pixels at 96 per inch to points: 11 pixels give 8.25, so 8. The clamp leaves 7 and 8
  // as the only results.
  const int points = static_cast<int>(std::lround(pixels * 72.0 / 96.0));
  return std::clamp(points, 7, 8);
}

TRectangleCours RectangleDuCours(const TEntreeRectangleCours& e, TRectCarte r) {
  const TGeometrieCarte& g = e.Geometrie;
  const std::int64_t decalage = e.PlaceCours - e.PlaceCarte;
  const bool premiere = e.PeriodeCours == 0, seconde = e.PeriodeCours == 1;
  TRectangleCours sortie;
  if (g.EnColonnes) {
    // A card with a single course gives it the whole rectangle; otherwise the course is placed by
    // its offset in places from the card's start.
    if (e.NombreCours > 1) {
      r.Top += static_cast<int>(decalage * g.HauteurLigne);
      r.Bottom = r.Top + e.DureeCours * g.HauteurLigne - 2;
    }
    if (e.GrilleEmploiDuTemps && e.QuinzaineInitiale == 2 && e.ContexteGrille != 5 && e.GenreCarte != 9 &&
        e.DeuxQuinzaines) {
      const int milieu = r.Left + r.Largeur() / 2;
      if (premiere) r.Right = milieu;
      if (seconde) r.Left = milieu;
    }
    const bool colonnes = e.PlanningConseils && e.NombreCours > 1 && (e.Famille == 1 || e.SousPoint);
    if (colonnes && e.Rang > 0 && e.CoursSimultanes > 0) {
      const int n = e.CoursSimultanes, k = e.Rang;
      const int w = r.Largeur(), q = w / n, reste = w % n;
      // Spreads the leftover pixels so that neighbouring columns touch. With 101 pixels for 3
      // courses, q is 33 and the remainder 2: the columns run from 0 to 34, 34 to 67 and 67 to
      // 100. Ranks start at 1, so rank 0 keeps the full width.
      r.Left = r.Left + (k - 1) * q + std::min(reste, k) - 1;
      r.Right = r.Left + q + (reste > k ? 1 : 0);
    }
    // Taken from the duration rather than from the rectangle, unlike the row layout, which
    // measures the rectangle after its halves are split.
    sortie.HauteurUtile = e.DureeCours * g.HauteurLigne - 2 * e.Marge;
  } else {
    if (e.NombreCours > 1) {
      r.Left += static_cast<int>(decalage * g.LargeurColonne);
      r.Right = r.Left + e.DureeCours * g.LargeurColonne - 2;
    }
    const bool partager = e.QuinzaineInitiale == 2 && (e.GrilleEmploiDuTemps ? e.DeuxQuinzaines : true);
    // Outside a timetable grid the card is split even when the grid does not show both halves.
    if (partager) {
      const int milieu = r.Top + r.Hauteur() / 2;
      if (premiere) r.Bottom = milieu;
      if (seconde) r.Top = milieu;
    }
    sortie.HauteurUtile = r.Hauteur() - 2 * e.Marge;
  }
  sortie.Rectangle = r;
  return sortie;
}

TMesureCours MesurerCours(int largeurCadre, bool marque, int hauteurPolice) {
  TMesureCours m;
  m.Marque = marque;
  const int unite = marque ? 1 : 0;
  m.Cadre = largeurCadre / 2 + unite;
  // A marked course gets room for a second frame: a frame of 2 gives a Cadre of 2 and a margin of
  // 2 + (2 + 2) = 6, against 1 and 1 unmarked.
  m.Marge = m.Cadre + unite * (largeurCadre + m.Cadre);
  m.HauteurLigneTexte = 1 - hauteurPolice;
  return m;
}

int NombreLignes(const TMesureCours& m, int hauteurUtile) {
  // A positive font height would make the line height zero or negative, so no line is counted
  // rather than dividing by it.
  if (m.HauteurLigneTexte <= 0) return 0;
  return std::max(0, hauteurUtile) / m.HauteurLigneTexte;
}

TMarqueCause MarqueDeCause(int cause) {
  // The ranges do not overlap, so the order of the tests is free. Numbers between them, such as 3
  // or 45, fall through to the default mark.
  const auto image = [](const char* nom) { return TMarqueCause{TGenreMarque::Image, nom}; };
  if (cause == 1 || cause == 2) return {TGenreMarque::CarreVert, ""};
  if (cause >= 4 && cause <= 11) return image("DiagFicheCoursJaune");
  if (cause == 12) return image("DiagFicheCoursOrangeGaranti");
  if (cause == 13) return image("DiagFicheCoursViolet");
  if (cause == 14) return image("DiagFicheCoursBleuClairSucc");
  if (cause >= 15 && cause <= 19) return image("DiagFicheCoursBleuClairIncomp");
  if (cause == 20) return image("DiagFicheCoursMarron");
  if (cause >= 21 && cause <= 28) return image("DiagFicheCoursBleuClairMHM");
  if (cause >= 29 && cause <= 32) return {TGenreMarque::CarreOrange, ""};
  if (cause >= 33 && cause <= 36) return image("DiagFicheCoursVert");
  if (cause >= 37 && cause <= 39) return image("DiagFicheCoursRose");
  if (cause == 40 || cause == 41) return image("DiagFicheCoursMarronDemiPension");
  if (cause >= 42 && cause <= 44) return {TGenreMarque::CarreRouge, ""};
  if (cause == 50) return image("DiagFicheCoursHorsSalle");
  if (cause == 54) return image("DiagFicheCoursOrange");
  return {};
}

TBandeMarques PlacerMarques(const TRectCarte& r, int largeurCadre, std::uint64_t premier, std::uint64_t second,
                            const TTailleImage& taille) {
  TBandeMarques sortie;
  const int hauteurImage = taille("DiagFicheCoursMarronDemiPension").second;
  // One image sets the band's height for all marks. With an image of 12 and a frame of 2 the band
  // is 10 high, or 4 when the rectangle's bottom lies above 24.
  const int h = r.Bottom < 2 * hauteurImage ? 2 * largeurCadre : hauteurImage - largeurCadre;
  sortie.Bande = {r.Left, r.Bottom - h, r.Right, r.Bottom};
  sortie.Reste = r;
  sortie.Reste.Bottom = sortie.Bande.Top;
  const TRectCarte& b = sortie.Bande;
  // Each set advances from its own edge and does not see how far the other has come.
  const auto placer = [&](std::uint64_t causes, bool depuisGauche) {
    int gauche = b.Left, droite = b.Right;
    for (int cause = 0; cause <= 61; ++cause) {
      if ((causes >> cause & 1u) == 0) continue;
      const TMarqueCause marque = MarqueDeCause(cause);
      if (marque.Genre == TGenreMarque::Aucune) continue;
      // Only the starting position is checked, so the last mark may extend past the band's edge.
      if (depuisGauche ? gauche >= droite : droite <= b.Left) continue;
      TMarquePlacee m{cause, marque, {}};
      if (marque.Genre == TGenreMarque::Image) {
        const auto [l, hi] = taille(marque.Image);
        if (depuisGauche) {
          m.Rectangle = {gauche + EcartImageMarque, b.Top, gauche + EcartImageMarque + l, b.Top + hi};
          gauche += l + EcartImageMarque;
        } else {
          m.Rectangle = {droite - EcartImageMarque - l, b.Top, droite - EcartImageMarque, b.Top + hi};
          droite -= l + EcartImageMarque;
        }
      } else {
        const int cote = b.Hauteur() - 2 * RetraitCarreMarque;
        if (depuisGauche) {
          m.Rectangle = TRectCarte{gauche, b.Top, gauche + b.Hauteur(), b.Bottom}.Reduit(RetraitCarreMarque);
          // The step is the shrunken side, so squares touch: in a band of 10 they cover 2 to 8,
          // then 8 to 14.
          gauche += cote;
        } else {
          m.Rectangle = TRectCarte{droite - b.Hauteur(), b.Top, droite, b.Bottom}.Reduit(RetraitCarreMarque);
          droite -= cote;
        }
      }
      sortie.Marques.push_back(m);
    }
  };
  placer(premier, true);
  placer(second, false);
  return sortie;
}

}  // namespace brevanor::cartes
