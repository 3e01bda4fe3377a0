/*
 * Fits a cell's pieces of text into its rectangle, around the labels in its corners, at the
 * greatest font height it finds, and draws them. A trial at the wished height shrinks the font
 * until the text fits, and its outcome decides whether lines are then cut or joined and tried
 * again. When no layout reaches the minimum height, a short mark is drawn in place of the text.
 * Line breaks travel as one flag per piece, true when the piece continues the line before it.
 * Measuring and drawing both set the canvas's font and leave it changed.
 */
#include "print/framework/FormatteurContenu.h"

#include <algorithm>
#include <cmath>

#include "platform/Texte.h"
#include "print/framework/OptionsGrille.h"

namespace brevanor {

namespace {

// The pieces of each line: first piece and count.
struct TLigneContenu {
  std::size_t Debut = 0, Nombre = 0;
  // In pixels, filled anew by Essayer at each height it tries; Couper and Joindre do without them.
  std::int32_t Largeur = 0, Hauteur = 0;
};

std::vector<TLigneContenu> formatteurLignes(const TFormatteurContenu::TypeLignes& lignes) {
  std::vector<TLigneContenu> l;
  // Flags false, true, false give two lines: pieces 0 and 1, then piece 2. The flag of piece 0 is
  // not read, so back() has a line to count in.
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (i == 0 || !lignes[i]) l.push_back({i, 0});
    ++l.back().Nombre;
  }
  return l;
}

// Characters plus one per piece.
std::int32_t formatteurLongueur(const TypeInfoCours& p) {
  return static_cast<std::int32_t>(platform::NombreCaracteres(p.Texte)) + 1;
}
// An estimate in characters, independent of the font height, so cutting and joining can compare
// lines without the canvas.
std::int32_t formatteurLongueur(const TypeInfosCours& c, const TLigneContenu& l) {
  std::int32_t n = 0;
  for (std::size_t k = 0; k < l.Nombre; ++k) n += formatteurLongueur(c[l.Debut + k]);
  return n;
}

// h scaled by the ratio, 0 below the minimum.
std::int32_t formatteurEchelle(std::int32_t h, double ratio, std::int32_t minimum) {
  // Callers pass ratios below 1, so rounding down gives a smaller height each time and their loop
  // ends. With a minimum of 8, a height of 20 becomes 15 at ratio 0.77, but 0 at ratio 0.3, since
  // 6 is too small.
  const double v = std::floor(h * ratio);
  if (!(v >= minimum) || v < 1) return 0;
  return static_cast<std::int32_t>(std::min<double>(v, h));
}

}  // namespace

TFormatteurContenu::TFormatteurContenu(TCanevasImp& canevas, const TImprimable& imprimable, const TypeCoins& coins,
                                       const TRect& rect, INumeroRenvoi* numeros)
    : canevas_(canevas), imprimable_(imprimable), coins_(coins), cadre_(rect), numeros_(numeros) {
  // The margins come off once, here; the layout below works on the reduced frame.
  imprimable_.AppliquerMarges(cadre_);
}

std::int32_t TFormatteurContenu::HauteurSouhaitee() const {
  return imprimable_.Options().Police.GetTaillePixels(imprimable_.Rapport.Convertisseur());
}

// Sets all four attributes from the bits, so nothing of the previous piece's style remains.
// Callers give a positive height; the font holds it negated.
void TFormatteurContenu::Styler(std::int32_t hauteur, std::uint8_t style) {
  TPoliceImp& p = canevas_.Police;
  p.Hauteur = -hauteur;
  p.Gras = (style & StyleGras) != 0, p.Italique = (style & StyleItalique) != 0;
  p.Souligne = (style & StyleSouligne) != 0, p.Barre = (style & StyleBarre) != 0;
}

void TFormatteurContenu::Dessiner(const TypeInfosCours& contenu) {
  const auto& c = imprimable_.Rapport.Convertisseur();
  const TypeSolutionFormatImp solution = Resoudre(contenu, imprimable_.Options().Police.GetTailleMinPixels(c));
  if (solution.Hauteur > 0) {
    DessinerSolution(contenu, solution);
    return;
  }
  // A reference number is asked for only once the text has failed to fit, so texts that fit use up
  // no number.
  const std::uint32_t numero =
      imprimable_.Options().GestionRenvois != 0 && numeros_ != nullptr ? numeros_->NumeroRenvoi(contenu) : 0;
  DessinerMarque(numero);
}

// Number 0 stands for no reference and gives "..."; number 12 gives "(12)".
void TFormatteurContenu::DessinerMarque(std::uint32_t numero) {
  const TypeInfosCours marque{
      {numero == 0 ? std::string("...") : "(" + std::to_string(numero) + ")", 0, SeparateurNonJoignable}};
  // The minimum is one point here, not the option's, so the mark may be smaller than the smallest
  // course text. If even that fails, the cell stays without text.
  const TypeSolutionFormatImp solution = Resoudre(marque, imprimable_.Rapport.Convertisseur().PointsEnPixels(1));
  if (solution.Hauteur > 0) DessinerSolution(marque, solution);
}

void TFormatteurContenu::DessinerSolution(const TypeInfosCours& contenu, const TypeSolutionFormatImp& solution) {
  for (std::size_t i = 0; i < contenu.size() && i < solution.Positions.size(); ++i) {
    // The positions hold only for the height and style they were measured with, so both are set
    // again for each piece.
    Styler(solution.Hauteur, contenu[i].Style);
    canevas_.Texte(solution.Positions[i].X, solution.Positions[i].Y, contenu[i].Texte);
  }
}

TypeSolutionFormatImp TFormatteurContenu::Resoudre(const TypeInfosCours& contenu, std::int32_t minimum) {
  TypeLignes lignes(contenu.size());
  // Starts at 1: the first piece opens a line whatever its separator.
  for (std::size_t i = 1; i < contenu.size(); ++i) lignes[i] = contenu[i].Separateur == SeparateurMemeLigne;
  TypeSolutionFormatImp premiere, seconde;
  const TypeEssai e = Essayer(contenu, lignes, premiere, minimum, HauteurSouhaitee());
  // The overflow code is 1 for too wide, 2 for too high, 3 for a clash with the corner labels.
  // Width calls for cutting lines, height for joining them, and a clash for trying both.
  switch (e.Debordement) {
    case 1: Varier(contenu, lignes, premiere, 1, minimum); break;
    case 2: Varier(contenu, lignes, premiere, 0, minimum); break;
    case 3:
      Varier(contenu, lignes, premiere, 0, minimum);
      Varier(contenu, lignes, seconde, 1, minimum);
      break;
    default:
      // The text fits, but shrunk. If only one dimension forced that, the opposite line change may
      // allow a larger font; if both did, neither change is tried.
      if (e.LargeurReduite != e.HauteurReduite) Varier(contenu, lignes, seconde, e.LargeurReduite ? 1 : 0, minimum);
  }
  // On equal heights the first solution stays.
  TypeSolutionFormatImp& gagnante = seconde.Hauteur > premiere.Hauteur ? seconde : premiere;
  if (gagnante.Hauteur <= 0) gagnante.Positions.clear();
  return gagnante;
}

// Applies the change again and again to its own copy of the flags, each trial restarting from the
// wished height, and keeps the tallest fit. Each step flips one flag in one direction, so the loop
// ends.
void TFormatteurContenu::Varier(const TypeInfosCours& contenu, const TypeLignes& lignes,
                                TypeSolutionFormatImp& solution, std::uint8_t mode, std::int32_t minimum) {
  solution.Hauteur = 0;
  solution.Positions.clear();
  TypeLignes copie = lignes;
  while (Modifier(contenu, copie, mode)) {
    TypeSolutionFormatImp essai;
    const TypeEssai e = Essayer(contenu, copie, essai, minimum, HauteurSouhaitee());
    if (e.Debordement == 0) {
      if (essai.Hauteur > solution.Hauteur) solution = essai;
      // The dimension this mode relieves no longer limits the font, so further cuts would only add
      // height and further joins only width.
      if (mode == 1 ? !e.LargeurReduite : !e.HauteurReduite) break;
    } else if ((mode == 0 && e.Debordement == 1) || (mode == 1 && e.Debordement == 2)) {
      break;
    }
  }
}

bool TFormatteurContenu::Modifier(const TypeInfosCours& contenu, TypeLignes& lignes, std::uint8_t mode) {
  return mode == 1 ? Couper(contenu, lignes) : Joindre(contenu, lignes);
}

// Splits the longest line, the first one on a tie, near its middle. Returns false when that line
// is a single piece, even if shorter lines could still be cut.
bool TFormatteurContenu::Couper(const TypeInfosCours& contenu, TypeLignes& lignes) {
  const std::vector<TLigneContenu> l = formatteurLignes(lignes);
  const TLigneContenu* longue = nullptr;
  std::int32_t max = -1;
  for (const TLigneContenu& ligne : l) {
    const std::int32_t n = formatteurLongueur(contenu, ligne);
    if (n > max) max = n, longue = &ligne;
  }
  if (longue == nullptr || longue->Nombre < 2) return false;
  const auto n = static_cast<std::int32_t>(longue->Nombre);
  std::vector<std::int32_t> L(longue->Nombre);
  for (std::int32_t k = 0; k < n; ++k)
    L[k] = (k ? L[k - 1] : 0) + formatteurLongueur(contenu[longue->Debut + static_cast<std::size_t>(k)]);
  // L holds running lengths. For lengths 4, 10, 5, 6 it is 4, 14, 19, 25 and the half is 12, so i
  // stays at 2. Cutting before piece 1 leaves a longer part of 19, before piece 2 one of 14, so
  // the cut falls before piece 2.
  const std::int32_t T = L[n - 1], moitie = T / 2;
  std::int32_t i = 2;
  while (i < n && L[i - 1] < moitie) ++i;
  std::int32_t coupure;
  if (i >= n) {
    coupure = n - 1;
  } else if (L[i - 1] == moitie) {
    coupure = i;
  } else {
    const std::int32_t a = std::max(L[i - 2], T - L[i - 2] - (n - i));
    const std::int32_t b = std::max(L[i - 1], T - L[i - 1] - (n - i - 1));
    coupure = a < b ? i - 1 : i;
  }
  lignes[longue->Debut + static_cast<std::size_t>(coupure)] = false;
  return true;
}

// Joins the two neighbouring lines that make the shortest result, the upper pair on a tie. Line
// lengths 9, 4, 6 give 14 and 11, so the last two are joined. False when no pair may be joined.
bool TFormatteurContenu::Joindre(const TypeInfosCours& contenu, TypeLignes& lignes) {
  const std::vector<TLigneContenu> l = formatteurLignes(lignes);
  std::size_t meilleure = 0;
  std::int32_t min = -1;
  for (std::size_t a = 0; a + 1 < l.size(); ++a) {
    if (contenu[l[a + 1].Debut].Separateur == SeparateurNonJoignable) continue;
    const std::int32_t n = formatteurLongueur(contenu, l[a]) + 1 + formatteurLongueur(contenu, l[a + 1]);
    if (min < 0 || n < min) min = n, meilleure = a + 1;
  }
  if (min < 0) return false;
  lignes[l[meilleure].Debut] = true;
  return true;
}

// Lays out fixed line breaks, starting at the given height and shrinking until they fit. The
// reduction flags stay set after a success, which tells Resoudre what limited the font; on failure
// the solution is emptied and the overflow code names the last obstacle.
TFormatteurContenu::TypeEssai TFormatteurContenu::Essayer(const TypeInfosCours& contenu, const TypeLignes& lignes,
                                                         TypeSolutionFormatImp& solution, std::int32_t minimum,
                                                         std::int32_t hauteur) {
  const auto& conv = imprimable_.Rapport.Convertisseur();
  const TMarges& m = imprimable_.Options().MargesInternes;
  const std::int32_t lm = m.MargeEnPixels(0, conv), tm = m.MargeEnPixels(1, conv), rm = m.MargeEnPixels(2, conv),
                     bm = m.MargeEnPixels(3, conv);
  const TRect& f = cadre_;
  // Corner limits: top-left, top-right, bottom-left, bottom-right.
  const auto x = [&](int coin, bool gauche) {
    const std::int32_t cx = coins_[static_cast<std::size_t>(coin)].Largeur;
    return cx == 0 ? (gauche ? f.Left : f.Right) : (gauche ? f.Left + lm + cx : f.Right - (cx - rm));
  };
  const auto y = [&](int coin, bool haut) {
    const std::int32_t cy = coins_[static_cast<std::size_t>(coin)].Hauteur;
    return cy == 0 ? (haut ? f.Top : f.Bottom) : (haut ? f.Top + tm + cy : f.Bottom - (cy - bm));
  };
  const TPointImp hg{x(0, true), y(0, true)}, hd{x(1, false), y(1, true)}, bg{x(2, true), y(2, false)},
      bd{x(3, false), y(3, false)};
  const auto* grille = dynamic_cast<const TOptionsImprimableGrille*>(&imprimable_.Options());
  // -1 means tight spacing is not available.
  const std::int32_t interligneSerre = grille != nullptr && grille->RenduGrille->AutoriserInterligneSerre
                                           ? 2 * grille->RenduGrille->GetMargeEtiquettes(conv)
                                           : -1;

  TypeEssai e;
  std::int32_t h = hauteur >= minimum && hauteur > 0 ? hauteur : 0;
  std::vector<TLigneContenu> l = formatteurLignes(lignes);
  std::vector<std::int32_t> decalages(contenu.size());
  std::vector<TPointImp> positions(contenu.size());
  bool secondePasse = false;
  const auto echouer = [&] {
    solution.Hauteur = 0;
    solution.Positions.clear();
    return e;
  };
  while (h > 0) {
    // Measure.
    Styler(h, 0);
    const std::int32_t espace = canevas_.LargeurTexte(" ");
    std::int32_t W = 0, H = 0;
    for (TLigneContenu& ligne : l) {
      ligne.Largeur = ligne.Hauteur = 0;
      for (std::size_t k = 0; k < ligne.Nombre; ++k) {
        const TypeInfoCours& p = contenu[ligne.Debut + k];
        Styler(h, p.Style);
        if (k) ligne.Largeur += espace;
        // Offset of the piece from its line's left end, kept until the line is placed.
        decalages[ligne.Debut + k] = ligne.Largeur;
        ligne.Largeur += canevas_.LargeurTexte(p.Texte);
        ligne.Hauteur = std::max(ligne.Hauteur, canevas_.HauteurTexte(p.Texte));
      }
      W = std::max(W, ligne.Largeur), H += ligne.Hauteur;
    }
    const auto n = static_cast<std::int32_t>(l.size());
    if (W > f.Largeur()) {
      e.LargeurReduite = true, e.Debordement = 1;
      h = formatteurEchelle(h, static_cast<double>(f.Largeur()) / W, minimum);
      continue;
    }
    std::int32_t interligne = tm + bm;
    if (n > 1 && (n - 1) * interligne + H > f.Hauteur()) {
      // Set even when tight spacing alone solves it, so Resoudre still tries joining lines.
      e.HauteurReduite = true;
      if (interligneSerre >= 0 && (n - 1) * interligneSerre + H <= f.Hauteur()) {
        interligne = interligneSerre;
      } else {
        e.Debordement = 2;
        // Only the text scales, so the fixed spacing is taken off first. Three lines totalling 120
        // with spacing 4 in a frame of 100 give 92/120, and a height of 20 becomes 15.
        h = formatteurEchelle(h, H > 0 ? static_cast<double>(f.Hauteur() - (n - 1) * interligne) / H : 0, minimum);
        continue;
      }
    } else if (H > f.Hauteur()) {
      e.HauteurReduite = true, e.Debordement = 2;
      h = formatteurEchelle(h, H > 0 ? static_cast<double>(f.Hauteur()) / H : 0, minimum);
      continue;
    }
    const std::int32_t hb = H + std::max(n - 1, 0) * interligne;
    // Centres the block between the labels, then keeps it in the frame. With a frame from 0 to 100
    // and a top label down to 20, a block of 40 starts at 40; one of 90 would start at 15 and is
    // moved up to 10, beside the label.
    std::int32_t haut = (std::max(hg.Y, hd.Y) + std::min(bg.Y, bd.Y) - hb) / 2;
    if (haut < f.Top) haut = f.Top;
    else if (haut + hb > f.Bottom) haut = f.Bottom - hb;
    const auto placer = [&](const TLigneContenu& ligne, std::int32_t gauche, std::int32_t droite, std::int32_t top) {
      std::int32_t x0 = gauche;
      if (Alignement == TAlignementContenu::Centre) x0 = (gauche + droite - ligne.Largeur) / 2;
      else if (Alignement == TAlignementContenu::Droite) x0 = droite - ligne.Largeur;
      for (std::size_t k = 0; k < ligne.Nombre; ++k) positions[ligne.Debut + k] = {x0 + decalages[ligne.Debut + k], top};
    };
    bool relancer = false;
    std::int32_t top = haut;
    for (const TLigneContenu& ligne : l) {
      std::int32_t gauche = f.Left, droite = f.Right;
      if (top < hg.Y) gauche = hg.X;
      if (top < hd.Y) droite = hd.X;
      if (top + ligne.Hauteur > bg.Y) gauche = bg.X;
      if (top + ligne.Hauteur > bd.Y) droite = bd.X;
      if (droite - gauche < ligne.Largeur) {
        e.LargeurReduite = true, e.Debordement = 3;
        const std::int32_t h2 = formatteurEchelle(h, static_cast<double>(droite - gauche) / ligne.Largeur, minimum);
        // When shrinking to pass beside a label would go below the minimum, the lines are placed
        // between the top and bottom labels instead.
        if (h2 != 0) h = h2, relancer = true;
        else secondePasse = true;
        break;
      }
      placer(ligne, gauche, droite, top);
      top += ligne.Hauteur + interligne;
    }
    if (secondePasse) {
      relancer = false;
      // The band clear of all labels, where lines may use the frame's full width.
      const std::int32_t plafond = std::max(hg.Y, hd.Y), plancher = std::min({bg.Y, bd.Y, f.Bottom});
      top = haut;
      bool premiere = true;
      for (const TLigneContenu& ligne : l) {
        if (!premiere) top += interligne;
        premiere = false;
        top = std::max(top, plafond);
        if (top + ligne.Hauteur > plancher) {
          e.HauteurReduite = true, e.Debordement = 3;
          const std::int32_t h2 =
              formatteurEchelle(h, ligne.Hauteur > 0 ? static_cast<double>(plancher - top) / ligne.Hauteur : 0, minimum);
          if (h2 == 0) return echouer();
          h = h2, relancer = true;
          break;
        }
        placer(ligne, f.Left, f.Right, top);
        top += ligne.Hauteur;
      }
    }
    // Widths and line heights belong to the old font height, so everything is measured again.
    if (relancer) continue;
    e.Debordement = 0;
    solution.Hauteur = h;
    solution.Positions = positions;
    return e;
  }
  if (e.Debordement == 0) e.Debordement = 1;  // the wished height lies below the minimum
  return echouer();
}

}  // namespace brevanor
