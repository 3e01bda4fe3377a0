/*
 * Runs a card drag from press to release. Appuyer copies the card, finds the strip and cell it
 * starts from, and lets the cursor number choose the kind of drag; Deplacer then sends each
 * pointer step to the routine of that kind. Moves compute a candidate cell that NouvelleCase
 * commits, while half and length drags write the ghost and the result directly. Relacher ends the
 * drag and asks the grid for a change if the half or length differs from the initial one.
 * EnDeplacement guards steps and releases, so those without an accepted press change nothing but
 * the cursor.
 */
#include "ui/grid/models/DeplacementCarte.h"

#include <algorithm>

#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor::deplacement {

namespace {

// The sides of a rectangle along the time axis and across it.
int& DebutTemps(TRectBloc& r, bool colonnes) { return colonnes ? r.Top : r.Left; }
int& FinTemps(TRectBloc& r, bool colonnes) { return colonnes ? r.Bottom : r.Right; }
int& DebutTravers(TRectBloc& r, bool colonnes) { return colonnes ? r.Left : r.Top; }
int& FinTravers(TRectBloc& r, bool colonnes) { return colonnes ? r.Right : r.Bottom; }

}  // namespace

// The halving is an integer division: a frame of 1 gives 1 + 0 + 2 = 3 pixels, a frame of 4 gives
// 4 + 4 + 2 = 10.
int MargePoignee(int largeurCadre) { return largeurCadre + 2 * (largeurCadre / 2) + 2; }

int CurseurCarte(const TEntreeCurseur& e) {
  if (!e.PlaceInitiale) return -1;
  const int d = MargePoignee(e.LargeurCadre);
  // In the card's orientation: u across the time axis, v along it.
  const int u = e.EnColonnes ? e.X : e.Y, v = e.EnColonnes ? e.Y : e.X;
  const int lu = e.EnColonnes ? e.Largeur : e.Hauteur, lv = e.EnColonnes ? e.Hauteur : e.Largeur;
  // Strips as rows exchange the sides: the half cursors become the vertical ones, the time
  // cursors the horizontal ones.
  const auto travers = [&](int c) { return e.EnColonnes ? c : c - 3; };
  // The shift by 3 turns 3, 4, 5 into 6, 7, 8, and the one above turns 6, 7 into 3, 4. Appuyer
  // tells a length drag from a half drag by these ranges, so the numbers must stay in step with
  // its test.
  const auto temps = [&](int c) { return e.EnColonnes ? c : c + 3; };
  const TPoignees& p = e.Poignees;
  // The half handles are tested before the time edges, so they win in a corner. A card of half 1
  // skips the far side and one of half 0 the near side, which leaves each the side facing the
  // other half.
  if (p.Droite && u >= lu - d && e.Quinzaine != 1)
    return travers(e.Quinzaine == 0 ? CurseurPoigneeDroite : CurseurPoigneeGauche);
  if (p.Gauche && u < d && e.Quinzaine != 0)
    return travers(e.Quinzaine == 1 ? CurseurPoigneeGauche : CurseurPoigneeDroite);
  const bool t = v < d, b = v >= lv - d;
  if ((t && p.DebutAvant && p.DebutApres) || (b && p.FinApres && p.FinAvant)) return temps(CurseurPoigneeDoubleVerticale);
  if ((t && p.DebutAvant) || (b && p.FinAvant)) return temps(CurseurPoigneeHaut);
  if ((t && p.DebutApres) || (b && p.FinApres)) return temps(CurseurPoigneeBas);
  return CurseurDefaut;
}

// Each side keeps its distance to the same source cell, even when the ghost spans several cells.
// With columns of 64 and 128 pixels, a distance of 10 becomes 10 * 1024 / 64 = 160, then 160 * 128
// / 1024 = 20.
TRectBloc FantomeLie(const TRectBloc& f, const TCelluleTaille& s, const TCelluleTaille& c) {
  const TCaseDrag cel =
      CaseAuPixelDe(f.Left, f.Top, s.LargeurColonne, s.HauteurLigne, s.NombreColonnes, s.NombreLignes);
  const TRectBloc rs = RectangleCaseDe(cel, s.LargeurColonne, s.HauteurLigne);
  const TRectBloc rc = RectangleCaseDe(cel, c.LargeurColonne, c.HauteurLigne);
  const auto porter = [](int distance, int tailleSource, int tailleCible) {
    const int fraction = periodes::MulDivArrondi(distance, 1024, tailleSource);
    return periodes::MulDivArrondi(fraction, tailleCible, 1024);
  };
  TRectBloc r;
  r.Left = rc.Left + porter(f.Left - rs.Left, s.LargeurColonne, c.LargeurColonne);
  r.Right = rc.Right + porter(f.Right - rs.Right, s.LargeurColonne, c.LargeurColonne);
  r.Top = rc.Top + porter(f.Top - rs.Top, s.HauteurLigne, c.HauteurLigne);
  r.Bottom = rc.Bottom + porter(f.Bottom - rs.Bottom, s.HauteurLigne, c.HauteurLigne);
  return r;
}

TDeplacementCarte::TDeplacementCarte(const TGeometrieDrag& geometrie, IGrilleDrag& grille)
    : G(geometrie), Grille(grille) {}

TCaseDrag TDeplacementCarte::Case(int bande, int temps) const {
  return G.EnColonnes ? TCaseDrag{bande, temps} : TCaseDrag{temps, bande};
}

TCaseDrag TDeplacementCarte::CaseAuPixel(int x, int y) const {
  return CaseAuPixelDe(x, y, G.LargeurColonne, G.HauteurLigne, G.NombreColonnes, G.NombreLignes);
}

// A strip outside the table, negative ones included, counts its places from 0.
std::int32_t TDeplacementCarte::PremierePlace(int bande) const {
  return bande >= 0 && static_cast<std::size_t>(bande) < G.PremierePlace.size() ? G.PremierePlace[bande] : 0;
}

// Without an entry for the strip, the whole time axis of the grid is the limit.
std::int32_t TDeplacementCarte::NombrePlaces(int bande) const {
  if (bande >= 0 && static_cast<std::size_t>(bande) < G.NombrePlaces.size()) return G.NombrePlaces[bande];
  return G.EnColonnes ? G.NombreLignes : G.NombreColonnes;
}

// The ghost of the card at a cell: the cell's corner moved 1 pixel right and down, the
// control's size; a card of half 1 on a grid showing both halves starts at the cell's middle.
TRectBloc TDeplacementCarte::RectangleFantome(const TCaseDrag& c, std::uint8_t quinzaine) const {
  TRectBloc r = RectangleCaseDe(c, G.LargeurColonne, G.HauteurLigne);
  if (quinzaine == 1 && G.DeuxQuinzaines) {
    int& debut = DebutTravers(r, G.EnColonnes);
    // The pixel taken off here comes back with the general shift below: in a column of 100 the
    // ghost starts exactly 50 pixels after the cell's corner.
    debut += (G.EnColonnes ? G.LargeurColonne : G.HauteurLigne) / 2 - 1;
  }
  // The size comes from the card as pressed, so a move never changes the ghost's dimensions.
  const int largeur = Carte.Rectangle.Largeur(), hauteur = Carte.Rectangle.Hauteur();
  r.Left += 1;
  r.Top += 1;
  r.Right = r.Left + largeur;
  r.Bottom = r.Top + hauteur;
  return r;
}

bool TDeplacementCarte::Appuyer(const TCarteDrag& carte, int x, int y, int curseur, bool doubleClic) {
  // Leaves before any field is written, so the state of the previous drag survives a refused
  // press.
  if (carte.ModeOccupation) return false;
  Carte = carte;
  Place = carte.Place;
  Duree = carte.Duree;
  Quinzaine = carte.Quinzaine;
  QuinzaineVisee = carte.Quinzaine;
  Curseur = curseur;
  EnDeplacement = true;
  // The pointer 2 pixels off along the time axis; the pointed cell brought back to the card's
  // first cell by the cell of the pointer inside the card.
  (G.EnColonnes ? y : x) -= 2;
  Cellule = CaseAuPixel(x, y);
  const int tailleTemps = G.EnColonnes ? G.HauteurLigne : G.LargeurColonne;
  const int dansCarte = (G.EnColonnes ? y - carte.Rectangle.Top : x - carte.Rectangle.Left);
  // Number of whole cells between the card's start and the pointer, kept for the entire move. With
  // 20-pixel rows, a pointer 49 pixels into the card gives 2, so a press on row 7 puts the card's
  // first cell on row 5. A zero cell size gives 0 instead of a division by zero.
  DecalagePrise = tailleTemps > 0 ? std::max(0, dansCarte) / tailleTemps : 0;
  const int t = std::max(0, Temps(Cellule) - DecalagePrise);
  Bande = BandeDe(Cellule);
  Cellule = Case(Bande, t);
  Place = PremierePlace(Bande) + t;
  Fantome = RectangleFantome(Cellule, Quinzaine);
  if (G.GrilleEmploiDuTemps) CelluleDepart = Cellule;
  FantomeVisible = false;
  if (curseur == CurseurDefaut) {
    DemarrerDeplacement(doubleClic);
    // False after a double click that was handled as a drop, since DemarrerDeplacement has then
    // cleared the flag.
    return EnDeplacement;
  }
  // The same cursor number means different things in the two orientations: 3 pulls a time edge
  // with strips as columns but a half edge with strips as rows.
  const bool axeTemps = G.EnColonnes ? (curseur >= 3 && curseur <= 5) : (curseur >= 6 && curseur <= 8);
  if (axeTemps)
    DemarrerDuree(x, y);
  else
    DemarrerQuinzaine(x, y);
  FantomeVisible = true;
  Grille.ActualiserApercu();
  return true;
}

void TDeplacementCarte::DemarrerDeplacement(bool doubleClic) {
  Genre = DragDeplacement;
  FantomeVisible = true;
  // On a base opened read-only a double click is a press like any other.
  const bool depot = doubleClic && !Carte.LectureSeule;
  Grille.DebutDeplacement(depot);
  if (!depot) {
    Grille.ActualiserApercu();
    return;
  }
  // A double click drops the card where it stands.
  FantomeVisible = false;
  // Cleared before the grid is called, so the pointer steps and the release that follow the double
  // click find no drag to continue.
  EnDeplacement = false;
  // A pending room change takes the place of the drop, except in the weekly planning.
  if (!G.PlanningHebdomadaire && Carte.Remplacement && Carte.SalleCible != Carte.SallePresente) {
    Grille.AppliquerRemplacement();
    return;
  }
  const bool initiale = Carte.Quinzaine == Carte.QuinzaineInitiale && Carte.Place == Carte.PlaceInitiale &&
                        (!G.PlanningHebdomadaire || Carte.DomaineInitialInchange);
  // A placed course still at its initial place, half and weeks has nothing to drop; an unplaced
  // one is dropped even there.
  if (initiale && Carte.CoursPlace) return;
  Grille.DeposerCours();
}

void TDeplacementCarte::DemarrerDuree(int x, int y) {
  Genre = DragDuree;
  const int d = MargePoignee(Carte.LargeurCadre);
  const bool col = G.EnColonnes;
  const int v = col ? y : x;
  const int taille = col ? G.HauteurLigne : G.LargeurColonne;
  TRectBloc r = Carte.Rectangle;
  const int debut = DebutTemps(r, col), fin = FinTemps(r, col);
  if (v - debut >= d) {
    // Edge codes shared with the step routines: 0 left, 1 right, 2 top, 3 bottom.
    BordDeplace = col ? 3 : 1;
    const int m = Grille.DureeRedimension(-1, false), M = Grille.DureeRedimension(+1, true);
    LimiteMin = debut + m * taille;
    // The limits bound the pulled edge in pixels. With a start at 101, cells of 20 and lengths
    // from 1 to 4, the end may go from 121 to 101 + 80 - 2 = 179; the 2 pixels keep it short of
    // the next cell.
    LimiteMax = debut + M * taille - 2;
    FinTemps(Fantome, col) = v;
  } else {
    BordDeplace = col ? 2 : 0;
    // The directions are swapped against the other branch, because pulling the start earlier
    // lengthens the course.
    const int m = Grille.DureeRedimension(+1, false), M = Grille.DureeRedimension(-1, true);
    LimiteMax = fin - m * taille;
    LimiteMin = fin - M * taille + 2;
    DebutTemps(Fantome, col) = v;
  }
}

void TDeplacementCarte::DemarrerQuinzaine(int x, int y) {
  Genre = DragQuinzaine;
  const bool col = G.EnColonnes;
  const int u = col ? x - Carte.Rectangle.Left : y - Carte.Rectangle.Top;
  const int d = MargePoignee(Carte.LargeurCadre);
  const int lu = col ? Carte.Rectangle.Largeur() : Carte.Rectangle.Hauteur();
  const bool cote_fin = u >= lu - d;
  BordDeplace = col ? (cote_fin ? 1 : 0) : (cote_fin ? 3 : 2);
  // Pulling the far side of an every-week card inwards leaves half 0, pulling the near side leaves
  // half 1; a half card can only grow back to every week.
  QuinzaineVisee = Carte.Quinzaine == 2 ? (cote_fin ? 0 : 1) : 2;
}

void TDeplacementCarte::Deplacer(int x, int y) {
  if (!EnDeplacement) return;
  switch (Genre) {
    case DragDeplacement:
      if (G.PlanningHebdomadaire)
        PasHebdomadaire(x, y);
      else
        PasDeplacement(x, y);
      break;
    case DragQuinzaine: PasQuinzaine(x, y); break;
    case DragDuree: PasDuree(x, y); break;
    default: break;
  }
}

void TDeplacementCarte::PasDeplacement(int x, int y) {
  const bool col = G.EnColonnes;
  (col ? y : x) -= 2;
  // Clamped to the surface, so a pointer that leaves the grid keeps pointing at a border cell.
  x = std::clamp(x, 0, std::max(0, G.LargeurSurface - 3));
  y = std::clamp(y, 0, std::max(0, G.HauteurSurface));
  TCaseDrag c = CaseAuPixel(x, y);
  const int s = std::max(1, G.PasParJour);
  // The day is taken from the pointer's cell, before the grip offset is removed, and serves the
  // day-boundary rule below.
  const int e = Temps(c) / s;
  int debut = std::max(0, Temps(c) - DecalagePrise);
  int bande = BandeDe(c);
  // The half under the pointer: the right (lower) half of the strip's cell.
  std::uint8_t visee = Quinzaine;
  if (Carte.Quinzaine != 2) {
    const int u = col ? x : y, taille = col ? G.LargeurColonne : G.HauteurLigne;
    // Counts half cells from the surface's edge; an odd count is the second half. With a width of
    // 100, 170 gives 340 / 100 = 3, so half 1, and 120 gives 2, so half 0. A forced half then
    // overrides the result, and an every-week card never gets here.
    visee = taille > 0 && (u * 2 / taille) % 2 == 1 ? 1 : 0;
    if (Carte.QuinzaineForcee != 2) visee = Carte.QuinzaineForcee;
  }
  // Here the card keeps its strip. With strips as columns, a planning grid lets it change strip
  // only during a room preview at the initial place.
  if (G.GrilleComplexe || (G.GrillePlanning && (!col || !(Carte.Remplacement && Place == Carte.PlaceInitiale))))
    bande = BandeDe(Cellule);
  // The run must end inside the strip: with 40 places and a length of 4 the last start is 36. This
  // follows the choice of strip because each strip may have its own number of places.
  debut = std::max(0, std::min(debut, NombrePlaces(bande) - Duree));
  // Over the strip of another room only the room changes, so time and half stay where they were.
  if (col && Carte.Remplacement && static_cast<std::size_t>(bande) < G.Ressource.size() &&
      G.Ressource[bande] != Carte.SallePresente) {
    debut = Temps(Cellule);
    visee = Quinzaine;
  }
  // True when the first and last cells fall on different days. With 10 steps a day and a length of
  // 3, a start at 8 ends at 10 and crosses. The card then stays put if the pointer is still in its
  // current day, sits at the end of an earlier day, or starts a later one.
  if (debut / s != (debut + Duree - 1) / s) {
    const int jourCellule = Temps(Cellule) / s;
    if (e == jourCellule)
      debut = Temps(Cellule);
    else if (e < jourCellule)
      debut = (e + 1) * s - Duree;
    else
      debut = e * s;
  }
  NouvelleCase(Case(bande, debut), visee, debut > Temps(Cellule));
}

void TDeplacementCarte::PasHebdomadaire(int x, int y) {
  x -= 2;
  x = std::clamp(x, 0, std::max(0, G.LargeurSurface - 3));
  y = std::clamp(y, 0, std::max(0, G.HauteurSurface));
  TCaseDrag c = CaseAuPixel(x, y);
  const int s = std::max(1, G.PasParJour);
  const int px = c.X, jour = px / s, dansJour = px % s;
  int debut;
  // Keeps the run inside the pointed day. With 20 steps a day, a length of 4 and a grip offset of
  // 1, column 39 is step 19 of day 1; starting at 18 would pass the last fitting step, 16, so the
  // run starts at 40 - 4 = 36.
  if (dansJour < DecalagePrise)
    debut = jour * s;
  else if (s - Duree < dansJour - DecalagePrise)
    debut = s * (jour + 1) - Duree;
  else
    debut = px - DecalagePrise;
  debut = std::max(0, debut);
  NouvelleCase(TCaseDrag{debut, c.Y}, QuinzaineVisee, debut > Cellule.X);
}

void TDeplacementCarte::NouvelleCase(const TCaseDrag& c, std::uint8_t visee, bool plusTard) {
  // Pointer steps within the same cell and half stop here, which avoids a scroll and a refresh for
  // each pixel.
  if (c == Cellule && visee == Quinzaine) return;
  FantomeVisible = false;
  Cellule = c;
  Bande = G.PlanningHebdomadaire ? c.Y : BandeDe(c);
  // When moving later, the cell just past the run is the scroll target, so the card's end comes
  // into view and not only its start.
  Grille.DefilerVersCase(plusTard ? Case(Bande, Temps(c) + Duree) : c);
  Place = (G.PlanningHebdomadaire ? 0 : PremierePlace(Bande)) + (G.PlanningHebdomadaire ? c.X : Temps(c));
  Quinzaine = visee;
  QuinzaineVisee = visee;
  if (Carte.Remplacement && static_cast<std::size_t>(Bande) < G.Ressource.size())
    Carte.SalleCible = G.Ressource[Bande];
  Fantome = RectangleFantome(c, Quinzaine);
  // Called once place, half, target room and ghost are all set, since the grid may read them; the
  // ghost is shown again only afterwards.
  Grille.PlaceProvisoireChangee();
  FantomeVisible = true;
  Grille.ActualiserApercu();
}

void TDeplacementCarte::PasQuinzaine(int x, int y) {
  const bool col = G.EnColonnes;
  FantomeVisible = false;
  const int w = col ? G.LargeurColonne : G.HauteurLigne;
  const bool finTiree = col ? BordDeplace == 1 : BordDeplace == 3;
  int p = col ? x - Carte.Rectangle.Left : y - Carte.Rectangle.Top;
  int h = Carte.Quinzaine != 2 || finTiree ? w / 2 : 2;
  if (Carte.Quinzaine == 1) {
    // A card of half 1 starts at the middle of the cell, so the pointer is measured from the
    // cell's edge and the shift is removed again below. With a cell of 100 and a pointer 10 before
    // the card, p is 40 and the drawn offset returns to -10.
    h = 2;
    p += w / 2;
  }
  int m = Quinzaine == 1 && !finTiree ? (w - 2) / 2 : w - 2;
  int position = std::max(h, std::min(p, m));
  if (Carte.Quinzaine == 1) position -= w / 2;
  const int origine = col ? Carte.Rectangle.Left : Carte.Rectangle.Top;
  (finTiree ? FinTravers(Fantome, col) : DebutTravers(Fantome, col)) = origine + position;
  const int troisQuarts = periodes::MulDivArrondi(w, 3, 4);
  bool bascule = false;
  // The test uses the unclamped pointer. With a cell of 100, pulling the far side of a full card
  // flips it to half 0 below 75 and back above 75; the near side does the same around 25.
  switch (Quinzaine) {
    case 0: bascule = p > troisQuarts; break;
    case 1: bascule = p < w / 4; break;
    default: bascule = QuinzaineVisee == 0 ? p < troisQuarts : p > w / 4; break;
  }
  // The swap keeps the half to return to in QuinzaineVisee, so a drag can flip back and forth.
  if (bascule) std::swap(Quinzaine, QuinzaineVisee);
  FantomeVisible = true;
  if (bascule) Grille.ActualiserApercu();
}

void TDeplacementCarte::PasDuree(int x, int y) {
  const bool col = G.EnColonnes;
  FantomeVisible = false;
  // The upper bound is raised to the lower one when the limits cross, because std::clamp requires
  // ordered bounds.
  const int v = std::clamp(col ? y : x, LimiteMin, std::max(LimiteMin, LimiteMax));
  const bool debutTire = col ? BordDeplace == 2 : BordDeplace == 0;
  (debutTire ? DebutTemps(Fantome, col) : FinTemps(Fantome, col)) = v;
  const int taille = col ? G.HauteurLigne : G.LargeurColonne;
  // Both ends are read half a cell inwards, so an edge takes in a cell once it covers about half
  // of it. With 20-pixel rows starting at pixel 0, a ghost from 101 to 155 is read at 111 and 145,
  // rows 5 and 7, which gives a length of 3.
  const int debutPixel = DebutTemps(Fantome, col) + taille / 2;
  const int finPixel = FinTemps(Fantome, col) - taille / 2;
  const TCaseDrag cd = col ? CaseAuPixel(Fantome.Left, debutPixel) : CaseAuPixel(debutPixel, Fantome.Top);
  const TCaseDrag cf = col ? CaseAuPixel(Fantome.Left, finPixel) : CaseAuPixel(finPixel, Fantome.Top);
  Grille.DefilerVersCase(col ? CaseAuPixel(Fantome.Left, v) : CaseAuPixel(v, Fantome.Top));
  const std::int32_t place = PremierePlace(Bande) + Temps(cd);
  // On a very short ghost the two reading points can cross; the length then stays at 1.
  const std::int32_t duree = std::max(1, Temps(cf) - Temps(cd) + 1);
  const bool change = place != Place || duree != Duree;
  Place = place;
  Duree = duree;
  FantomeVisible = true;
  if (change) Grille.ActualiserApercu();
}

void TDeplacementCarte::Relacher() {
  Curseur = CurseurDefaut;
  if (!EnDeplacement) return;
  EnDeplacement = false;
  FantomeVisible = false;
  // Must precede the change requests below, so that the card already carries its tentative values
  // when the grid applies them.
  Grille.FinDrag();
  switch (Genre) {
    case DragDeplacement: Grille.ActualiserApercu(); break;
    case DragQuinzaine:
      // Compared with the initial half, not the one at the press: a card pulled back to its
      // initial state asks for no change.
      if (Quinzaine != Carte.QuinzaineInitiale) Grille.ChangerFrequenceCours();
      break;
    case DragDuree:
      if (Duree != Carte.DureeInitiale) Grille.ChangerDureeCours();
      break;
    default: break;
  }
}

}  // namespace brevanor::deplacement
