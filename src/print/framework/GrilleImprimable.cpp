/*
 * Draws timetable grids into the blocks of a report and prints, under or after them, the contents
 * that did not fit their cells. DemanderBloc fixes how many grids a page holds; DessinerBloc then
 * draws the current grid, repeating it while it looks for room for its cross-references. A content
 * too large for its cell gets a number through NumeroRenvoi, and DessinerRenvois later lists what
 * still waits in Renvois. Colonnes, BandesJours and the block's row state are shared by the
 * drawing routines, so columns must be set before cells are asked for, and row state put back
 * before courses are placed.
 */
#include "print/framework/GrilleImprimable.h"

#include <algorithm>
#include <cmath>

#include "kernel/Traduire.h"
#include "print/framework/ImpressionDessin.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TColonnesImprimableGrille, TColonnesImprimable)
BV_DEFINIR_CLASSE(TImprimableGrille, TImprimable)

namespace {

constexpr TColor grilleBlanc = 0xFFFFFF, grilleArgent = 0xC0C0C0, grilleFuchsia = 0xFF00FF, grilleRouge = 0x0000FF,
                 grilleJaune = 0x00FFFF;

std::int32_t grilleArrondi(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// A hauteur of 0 takes the font's wished size. The colour is left alone, so a caller that needs
// black sets it itself; the orientation is reset so that no turned text carries over.
void grillePolice(TCanevasImp& c, const TPoliceImpression& p, const TConvertisseurUnitesImp& conv, std::uint8_t style,
                  std::int32_t hauteur = 0) {
  c.Police.Nom = p.Nom;
  c.Police.Hauteur = -(hauteur > 0 ? hauteur : p.GetTaillePixels(conv));
  c.Police.Gras = (style & StyleGras) != 0, c.Police.Italique = (style & StyleItalique) != 0;
  c.Police.Souligne = (style & StyleSouligne) != 0, c.Police.Barre = (style & StyleBarre) != 0;
  c.Police.Orientation = 0;
}

// Keeps the canvas state of a drawing routine.
struct TGardeCanevas {
  // Copies pen, brush and font at construction and puts them back when the scope ends, by return
  // or by exception. Declare it before the first change to the canvas.
  explicit TGardeCanevas(TCanevasImp& c) : c_(c), stylo_(c.Stylo), pinceau_(c.Pinceau), police_(c.Police) {}
  ~TGardeCanevas() { c_.Stylo = stylo_, c_.Pinceau = pinceau_, c_.Police = police_; }
  TCanevasImp& c_;
  TStyloImp stylo_;
  TPinceauImp pinceau_;
  TPoliceImp police_;
};

// Draws on another canvas within a rectangle: texts clipped to it, fills cut to it, lines and
// pictures kept only when inside it.
class TCanevasDecoupe final : public TCanevasImp {
 public:
  TCanevasDecoupe(TCanevasImp& c, const TRect& r) : TCanevasImp(c.Mesure()), c_(c), r_(r) {
    Stylo = c.Stylo, Pinceau = c.Pinceau, Police = c.Police;
  }
  void Ligne(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    // A line with one end outside is dropped, not shortened: for a rectangle from 0 to 100, one
    // from 90 to 110 leaves nothing.
    if (dedans(x1, y1) && dedans(x2, y2)) transmettre().Ligne(x1, y1, x2, y2);
  }
  void Remplir(const TRect& r) override {
    if (const TRect i = intersection(r); !i.Vide()) transmettre().Remplir(i);
  }
  void Texte(std::int32_t x, std::int32_t y, std::string_view texte, const TRect* decoupe = nullptr) override {
    if (const TRect i = decoupe != nullptr ? intersection(*decoupe) : r_; !i.Vide()) transmettre().Texte(x, y, texte, &i);
  }
  void Pixels(const TRect& r, std::int32_t largeur, std::int32_t hauteur, const TypeTableauPixels& pixels) override {
    if (intersection(r) == r) transmettre().Pixels(r, largeur, hauteur, pixels);
  }
  void SupprimerDecoupage() override { c_.SupprimerDecoupage(); }

 private:
  TCanevasImp& transmettre() {
    // Callers change the pen, brush and font of this object, so they are copied to the target
    // before each forwarded drawing; otherwise the target would draw with an older state.
    c_.Stylo = Stylo, c_.Pinceau = Pinceau, c_.Police = Police;
    return c_;
  }
  bool dedans(std::int32_t x, std::int32_t y) const {
    // The right and bottom edges count as inside, so a border drawn exactly on the rectangle is
    // kept.
    return x >= r_.Left && x <= r_.Right && y >= r_.Top && y <= r_.Bottom;
  }
  TRect intersection(const TRect& r) const {
    return {std::max(r.Left, r_.Left), std::max(r.Top, r_.Top), std::min(r.Right, r_.Right), std::min(r.Bottom, r_.Bottom)};
  }
  TCanevasImp& c_;
  const TRect r_;
};

}  // namespace

// ---- Columns

std::int32_t TColonnesImprimableGrille::PositionColonne(std::int32_t c) const {
  // Column 0 is the left label column, 1 to NbColonnes the grid, NbColonnes + 2 the right label
  // column. With 40 on the left, three columns of 100 and 30 on the right, column 1 starts at 40,
  // columns 4 and 5 both at 340, and column 6 gives the outer edge, 370.
  if (c <= 0) return 0;
  if (c <= NbColonnes + 1) return LargeurGauche + (c - 1) * LargeurTranche;
  if (c == NbColonnes + 2) return LargeurGauche + NbColonnes * LargeurTranche;
  return LargeurGauche + NbColonnes * LargeurTranche + LargeurDroite;
}

std::int32_t TColonnesImprimableGrille::LargeurColonne(std::int32_t c) const {
  if (c <= 0) return LargeurGauche;
  if (c <= NbColonnes) return LargeurTranche;
  return LargeurDroite;
}

void TColonnesImprimableGrille::SetLargeurDisponible(std::int32_t largeur) {
  TColonnesImprimable::SetLargeurDisponible(largeur);
  LargeurDonnee = largeur;
  // At least one column, so the division below is never by 0. What the integer division leaves
  // over stays unused at the right: 1000 pixels in three columns give 333 each and one spare.
  NbColonnes = std::max(NbColonnes, 1);
  LargeurTranche = (largeur - LargeurGauche - LargeurDroite) / NbColonnes;
}

// The divisor sets the column width, nombre how many columns there are. Three slices with a
// divisor of 5 on 1000 free pixels get 200 each and cover 600; a nombre of 0 stands for the
// divisor itself. Both side widths must already be set.
void TColonnesImprimableGrille::SetNombre(std::int32_t diviseur, std::int32_t nombre) {
  NbColonnes = nombre == 0 ? diviseur : nombre;
  LargeurTranche = diviseur > 0 ? (LargeurDonnee - LargeurGauche - LargeurDroite) / diviseur : 0;
}

// ---- Printable

TImprimableGrille::TImprimableGrille(TRapport& rapport, TPossede<TSourcesGrilles> sources)
    : TImprimable(rapport), Sources(std::move(sources)) {
  SetOptions(CreerPossede<TOptionsImprimableGrille>());
}

void TImprimableGrille::AvantDestruction() {
  Reinitialiser();
  TImprimable::AvantDestruction();
}

bool TImprimableGrille::Trace() const { return Rapport.Options().TraceDebug; }

std::int32_t TImprimableGrille::RetraitTexte() const { return Options().RetraitTexte(Rapport.Convertisseur()); }

// The gap is added once, not for each line, and not at all for 0 lines: with lines of 12 and a gap
// of 2, three lines take 38. DessinerPied and DessinerRenvoisSousGrille lay out a gap and then
// lines in the same way.
std::int32_t TImprimableGrille::HauteurLignesCommentaire(std::int32_t n) const {
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  std::int32_t h = n * Options().HauteurLigneCommentaire(conv);
  if (n > 0) h += TMargeVerticale(0.05).MargeEnPixels(1, conv);
  return h;
}

void TImprimableGrille::Commencer() {
  TImprimable::Commencer();
  const std::int32_t n = Sources->Debuter(Options());
  NbGrillesPage = Rapport.Options().CopiesParFeuille > 1 ? 1 : Options().NbGrillesMaxParPage;
  Renvois.Vider();
  Rapport.InitialiserProgression(n);
  Averti = false;
  BandesJours.clear();
}

void TImprimableGrille::Reinitialiser() {
  if (Sources) Sources->Terminer();
  Renvois.Vider();
  TImprimable::Reinitialiser();
}

bool TImprimableGrille::ARenvois() {
  const TRenvoisCoursGrille* g = Renvois.RenvoisGrille(Renvois.PremiereGrille());
  return g != nullptr && g->DernierNumero() != 0;
}

void TImprimableGrille::LireOptions(TProprietes& sac) {
  if (sac.Existe("OptionsGrille"))
    if (TProprietes* grille = sac.Lire("OptionsGrille").Proprietes(); grille != nullptr) Options().LireProprietes(*grille);
  TImprimable::LireOptions(sac);
}

// Looks ahead without printing: it walks the sources, then goes back to the key it started from.
// With a maximum of 4 and a new group after two grids the result is 2 when early page breaks are
// allowed; empty grids to be ignored do not count.
std::int32_t TImprimableGrille::CompterGrillesPage() {
  if (Sources->EstFini()) return 0;
  const TOptionsImprimableGrille& o = Options();
  const std::uint32_t cle = Sources->Courante();
  std::int32_t n = 0;
  for (;;) {
    if (!o.IgnorerGrillesVides || !TSourcesGrilles::GrilleVide(*Sources, o)) ++n;
    Sources->Suivante();
    if (Sources->EstFini() || (o.AutoriserSautPageAnticipe && Sources->NouveauGroupe()) || n >= o.NbGrillesMaxParPage)
      break;
  }
  Sources->AllerA(cle);
  return n;
}

// Serves both the grid blocks and the cross-reference blocks, with IndexBloc counting from 0 at
// each page start. DessinerRenvois uses that index to find the grid that lay at the same place.
void TImprimableGrille::DemanderBloc(bool debutPage, bool blocRenvois, std::uint8_t& drapeaux, TTailleImp& taille) {
  const TOptionsImprimableGrille& o = Options();
  IndexBloc = debutPage ? 0 : IndexBloc + 1;
  if (blocRenvois) {
    if (!o.EstRenvoisParBloc) return TImprimable::DemanderBloc(debutPage, blocRenvois, drapeaux, taille);
    // A cross-reference block takes the size and, where a grid block was recorded, the flags of
    // the grid page, so both pages have the same arrangement.
    taille = TailleBlocsPage;
    drapeaux = BlocHauteurEntiere;
    if (IndexBloc < NbGrillesPage && IndexBloc < static_cast<std::int32_t>(BlocsPage.size()))
      drapeaux = BlocsPage[static_cast<std::size_t>(IndexBloc)].Drapeaux;
    return;
  }
  if (!o.OptimiserNbGrillesParPage) NbGrillesPage = o.NbGrillesMaxParPage;
  else if (debutPage) NbGrillesPage = CompterGrillesPage();
  drapeaux = NbGrillesPage == 0 ? BlocRienAImprimer : BlocHauteurEntiere;
  // A new group asks for a new page only after the page's first block; at the first block the page
  // is already new.
  if (!debutPage && !o.AutoriserRepetitionGrilles && o.AutoriserSautPageAnticipe && !Sources->EstFini() &&
      Sources->NouveauGroupe())
    drapeaux |= BlocNouvellePage;
  const TTailleImp d = Rapport.CalculerDisposition(std::max(NbGrillesPage, 1), Rapport.Options().Orientation == 1);
  Rapport.CalculerTailleBloc(d.Largeur, d.Hauteur, taille, &o.Gouttieres);
  if (o.EstRenvoisParBloc) {
    if (debutPage) BlocsPage.clear();
    TailleBlocsPage = taille;
    BlocsPage.push_back({drapeaux, Sources->EstFini() ? 0u : Sources->Courante()});
  }
}

// Courses that share a cell each take a part of it: on a width of 200, a Decalage of 0.5 and a
// Fraction of 0.25 start at 100 and end at 150. The time axis runs down or across according to
// HorairesEnLignes, and the + 1 skips the label column.
TRect TImprimableGrille::RectangleCours(const TBlocImpression& bloc, const TypePositionCours& p) const {
  const auto l = static_cast<std::int32_t>(p.NbLignes);
  TRect r;
  if (Options().RenduGrille->HorairesEnLignes) {
    r = bloc.RectangleCellules(p.Ligne, p.Tranche + 1, 1, l);
    const std::int32_t w = r.Largeur(), gauche = r.Left + grilleArrondi(w * p.Decalage);
    r.Left = gauche;
    // A part that reaches the end of the cell keeps the cell's own edge. With a width of 101 and
    // two halves, rounding would give 50 and 50 and leave a pixel open.
    if (p.Decalage + p.Fraction != 1) r.Right = gauche + grilleArrondi(w * p.Fraction);
  } else {
    r = bloc.RectangleCellules(p.Tranche, p.Ligne + 1, l, 1);
    const std::int32_t h = r.Hauteur(), haut = r.Top + grilleArrondi(h * p.Decalage);
    r.Top = haut;
    if (p.Decalage + p.Fraction != 1) r.Bottom = haut + grilleArrondi(h * p.Fraction);
  }
  return r;
}

// Returns false for an empty grid that is to be ignored, otherwise true once the grid is drawn.
// The drawing is tried with more and more room for the cross-references below it, because
// reserving room makes the cells smaller and can itself create more of them.
bool TImprimableGrille::DessinerBloc(TBlocImpression& bloc, bool) {
  TOptionsImprimableGrille& o = Options();
  TCanevasImp& c = *bloc.Canevas;
  TPossede<TCoursDansGrille> cours = Sources->CreerCours(o);
  cours->Convertisseur = &Rapport.Convertisseur();
  cours->Remplir(o, false);
  if (o.IgnorerGrillesVides && cours->EstVide()) {
    // Undoes what DemanderBloc recorded, so the next grid takes this place on the page and the
    // index still matches BlocsPage.
    if (!BlocsPage.empty()) BlocsPage.pop_back();
    --IndexBloc;
    Rapport.AvancerProgression();
    return false;
  }
  cours->Calculer(o);
  // coursCourants_ points at an object owned by this call, so the guard clears it on every exit
  // before that object is destroyed.
  struct TGardeCours {
    TCoursDansGrille*& p;
    ~TGardeCours() { p = nullptr; }
  } gardeCours{coursCourants_};
  coursCourants_ = cours.get();
  TCoordsUtilesGrille& coords = *cours->Coords;
  DessinerTitreGrille(bloc);

  std::int32_t colonnesPied = 1;
  const std::int32_t f = NombreLignesPied(bloc, *cours, colonnesPied);
  std::int32_t p = 0;
  // p is the most lines the cross-references may take under the grid: 3 for one grid per page, 2
  // for two, otherwise none, less the footer lines. One grid with one footer line leaves 2.
  if (o.GestionRenvois == 1) p = o.NbGrillesMaxParPage == 1 ? 3 : o.NbGrillesMaxParPage == 2 ? 2 : 0;
  p = std::max(p - f, 0);
  const std::uint32_t cle = Sources->Courante();
  std::uint8_t etat = 1;
  // q is the number of lines tried. etat 1 asks for another attempt, 0 ends with the
  // cross-references printed here, 2 ends with none printed here. With p at 2: q 0 finds some, q 1
  // and q 2 prove too small, p becomes 0, and the attempt with q 3 draws the grid without reserved
  // lines and keeps them for DessinerRenvois.
  for (std::int32_t q = 0; etat == 1; ++q) {
    Renvois.ReinitialiserNumeros();
    bloc.HauteurReservee = bloc.HauteurUtilisee = bloc.NombreLignes = 0;
    bloc.SetColonnes(nullptr);
    bloc.HauteurLigne = bloc.Hauteur;
    TRect fond = bloc.Rect;
    fond.Right += 10, fond.Bottom += 10;
    TDessinImp::Remplir(c, fond, grilleBlanc);
    // The layout trace's outline after the fill that erases an attempt, so that it shows.
    if (Trace()) TTraceDebug::Cadre(c, bloc.Rect, grilleFuchsia);
    DessinerTitreGrille(bloc);
    std::int32_t reserve = 0;
    if (f > 0) reserve += HauteurLignesCommentaire(f);
    if (p > 0) reserve += HauteurLignesCommentaire(q);
    std::int32_t hauteurZone = 0, colonnesZone = 1;
    // Only a single grid per page, not repeated, gets this extra zone; Signaler fills it after the
    // last attempt.
    if (o.NbGrillesMaxParPage == 1 && !o.AutoriserRepetitionGrilles) {
      GetIntervalle(bloc, hauteurZone, colonnesZone);
      reserve += std::max(hauteurZone, 0);
    }
    bloc.HauteurReservee = reserve;
    if (o.RenduGrille->HorairesEnLignes) DessinerCadreHorairesEnLignes(bloc, coords);
    else DessinerCadreHorairesEnColonnes(bloc, coords);

    cours->Rembobiner();
    while (cours->Suivant()) {
      TypePositionCours pos;
      cours->Position(pos);
      if (pos.Tranche < 0 || pos.Ligne < 0) continue;
      c.Stylo.Epaisseur = 1;
      DessinerCours(*cours, c, RectangleCours(bloc, pos));
    }
    // The day names and bands come after the courses, whose backgrounds would otherwise cover
    // their lines.
    if (o.RenduGrille->HorairesEnLignes) DessinerJoursEnLignes(bloc, coords);
    else DessinerJoursEnColonnes(bloc, coords);
    if (f > 0) {
      bloc.AllerAuPied();
      Colonnes.LargeurGauche = Colonnes.LargeurDroite = 0;
      bloc.SetColonnes(&Colonnes);
      Colonnes.SetNombre(colonnesPied, colonnesPied);
      DessinerPied(bloc, *cours);
      // What the footer used is taken off the reserve; the cross-references do the same, so a
      // value still above 0 after the last attempt is the room kept for Signaler.
      bloc.HauteurReservee -= HauteurLignesCommentaire(f);
    }
    TRenvoisCoursGrille* g = Renvois.RenvoisGrille(cle);
    if (g == nullptr || g->DernierNumero() == 0 || p == 0) etat = 2;
    else if (q == 0) etat = 1;
    else if (DessinerRenvoisSousGrille(bloc, *g, q)) etat = 0;
    else {
      etat = 1;
      if (q == p) p = 0;
    }
    // The entries are removed when they were printed under the grid, and also before a new
    // attempt, which numbers them again. Only with etat 2 do they stay for DessinerRenvois.
    if (etat != 2) Renvois.RetirerGrille(cle);
    if (etat != 1 && bloc.HauteurReservee > 0) {
      bloc.AllerAuPied();
      Colonnes.LargeurGauche = Colonnes.LargeurDroite = 0;
      bloc.SetColonnes(&Colonnes);
      Colonnes.SetNombre(colonnesZone, colonnesZone);
      Signaler(bloc);
    }
  }
  Renvois.ReinitialiserNumeros();
  Sources->NoterPage(Rapport.NombrePages());
  Rapport.AvancerProgression();
  return true;
}

// Sets the entries one after the other over q lines and returns false as soon as one would need a
// further line. What was drawn by then is wiped by the next attempt in DessinerBloc.
bool TImprimableGrille::DessinerRenvoisSousGrille(TBlocImpression& bloc, TRenvoisCoursGrille& renvois, std::int32_t q) {
  const TOptionsImprimableGrille& o = Options();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  TGardeCanevas garde(c);
  bloc.AllerAuPied();
  bloc.SetColonnes(nullptr);
  bloc.SetHauteurLigne(std::max(TMargeVerticale(0.05).MargeEnPixels(1, conv), 1));
  bloc.AvancerLignes(1, false);
  bloc.SetHauteurLigne(o.HauteurLigneCommentaire(conv));
  const std::int32_t hp = o.PoliceCommentaire.GetTaillePixels(conv);
  grillePolice(c, o.PoliceCommentaire, conv, 0);
  const std::int32_t espace = c.LargeurTexte(" ");
  std::int32_t ligne = 0, x = 0;
  bool tient = true;
  for (std::uint32_t n : renvois.Numeros()) {
    c.Police.Nom = o.PoliceCommentaire.Nom;
    const std::int32_t l = renvois.LargeurRenvoi(n, c, hp);
    // Entries of 120 with a space of 5 on a width of 300 start at 0 and 125; the third would end
    // at 370 and goes to the next line. Testing x > 0 lets an entry wider than the block stand
    // alone on its line instead of leaving that line empty.
    if (x > 0 && x + l >= bloc.Largeur) ++ligne, x = 0;
    if (ligne >= q) {
      tient = false;
      break;
    }
    TRect r = bloc.RectangleLignes(ligne, 1);
    if (x == 0 && Trace()) TTraceDebug::Cadre(c, r, grilleArgent);
    r.Left += x;
    renvois.DessinerRenvoiEnLigne(n, c, hp, r);
    x += l + espace;
  }
  bloc.HauteurReservee -= HauteurLignesCommentaire(q);
  return tient;
}

// Returns the footer's line count and gives its number of columns through colonnes. DessinerBloc
// reserves the height from the first and splits the block by the second before it calls
// DessinerPied, so these must agree with what is drawn there.
std::int32_t TImprimableGrille::NombreLignesPied(TBlocImpression&, TCoursDansGrille&, std::int32_t& colonnes) {
  colonnes = 1;
  return Options().PiedGrilles.empty() ? 0 : 1;
}

void TImprimableGrille::DessinerPied(TBlocImpression& bloc, TCoursDansGrille&) {
  const TOptionsImprimableGrille& o = Options();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  TGardeCanevas garde(c);
  bloc.SetHauteurLigne(std::max(TMargeVerticale(0.05).MargeEnPixels(1, conv), 1));
  bloc.AvancerLignes(1, false);
  bloc.SetHauteurLigne(o.HauteurLigneCommentaire(conv));
  const TRect r = bloc.RectangleLignes(0, 1);
  grillePolice(c, o.PoliceCommentaire, conv, StyleGras);
  c.Police.Couleur = 0;
  DessinerTexte(c, r, ".", true, AlignCentreV, AlignDroite, o.PiedGrilles);
  if (Trace()) TTraceDebug::Cadre(c, r, grilleRouge);
  bloc.AvancerLignes(1, true);
}

// The formatter calls this for a content that its cell cannot show. The grid's list is created at
// the first such content, under the current source's key, so a grid where everything fits has no
// list at all.
std::uint32_t TImprimableGrille::NumeroRenvoi(const TypeInfosCours& contenu) {
  const std::uint32_t cle = Sources->Courante();
  TRenvoisCoursGrille* g = Renvois.RenvoisGrille(cle);
  if (g == nullptr) g = &Renvois.CreerRenvoisGrille(cle, Sources->TitreGrille(Options(), 0));
  return g->NumeroPour(contenu);
}

// The order matters: the background first, then the labels, which record in coins the corner sizes
// they take, and last the text, which the formatter fits around those corners.
void TImprimableGrille::DessinerCours(TCoursDansGrille& cours, TCanevasImp& c, const TRect& r) {
  const TOptionsImprimableGrille& o = Options();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  cours.DessinerFond(c, r, o);
  TFormatteurContenu::TypeCoins coins{};
  if (o.HorairesAffiches == 1) {
    const TColor couleur = c.Police.Couleur;
    std::string debut, fin;
    bool coupure = false;
    cours.LibellesHoraires(debut, fin, coupure);
    const std::uint32_t pas = cours.DureeCourante();
    if (!debut.empty())
      TCoursDansGrille::DessinerEtiquette(c, r, coins, o, conv, pas, 0, 0, grilleBlanc,
                                          TCoursDansGrille::TFormeEtiquette::Rectangle, 0, debut);
    if (!fin.empty()) {
      if (coupure) {
        TCoursDansGrille::DessinerEtiquette(c, r, coins, o, conv, pas, 0, 0, grilleBlanc,
                                            TCoursDansGrille::TFormeEtiquette::Rectangle, 2, fin);
      } else {
        // In the one-step cell after the course; its size is not the course's.
        const bool enLignes = o.RenduGrille->HorairesEnLignes;
        // The course's length in steps, at least 1, divides its rectangle into one-step cells: a
        // course of 4 steps and 120 pixels puts the end label in the 30 pixels that follow it.
        const std::int32_t l = std::max<std::int32_t>(static_cast<std::int32_t>(pas), 1);
        TRect apres = r;
        if (enLignes) apres.Top = r.Bottom, apres.Bottom = r.Bottom + r.Hauteur() / l;
        else apres.Left = r.Right, apres.Right = r.Right + r.Largeur() / l;
        TFormatteurContenu::TypeCoins autres{};
        TCoursDansGrille::DessinerEtiquette(c, apres, autres, o, conv, 0, 0, 0, grilleBlanc,
                                            TCoursDansGrille::TFormeEtiquette::Rectangle, 0, fin);
      }
    }
    c.Police.Couleur = couleur;
  }
  cours.DessinerEtiquettes(c, r, coins, o);
  TypeInfosCours contenu;
  cours.Contenu(o, contenu);
  TFormatteurContenu(c, *this, coins, r, this).Dessiner(contenu);
}

// Prints the waiting lists, either of all grids in turn or of the grid that lay at this block's
// index. A list that does not fit goes on in the next block, which takes up at ProchainAImprimer.
void TImprimableGrille::DessinerRenvois(TBlocImpression& bloc, bool tous) {
  const TOptionsImprimableGrille& o = Options();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  TGardeCanevas garde(c);
  const std::int32_t hp = o.Police.GetTaillePixels(conv);
  grillePolice(c, o.Police, conv, 0);
  Colonnes.LargeurGauche = c.LargeurTexte(Renvois.EchantillonNumero());
  Colonnes.LargeurDroite = 0;
  bloc.SetColonnes(&Colonnes);
  Colonnes.SetNombre(1, 1);
  bloc.SetHauteurLigne(o.HauteurLigne(conv));
  const std::int32_t nl = bloc.NombreLignesRestantes();
  // What passes the block's last line is clipped away.
  TRect lignes = bloc.Rect;
  lignes.Bottom = std::min(lignes.Bottom, bloc.RectangleLignes(nl - 1, 1).Bottom);
  TCanevasDecoupe decoupe(c, lignes);
  // The block draws through the clipping canvas until this call ends. The guard is declared after
  // that canvas, so the block gets its own pointer back before the clipping canvas is destroyed.
  struct TGardeBloc {
    TBlocImpression& b;
    TCanevasImp* c;
    ~TGardeBloc() { b.Canevas = c; }
  } gardeBloc{bloc, bloc.Canevas};
  bloc.Canevas = &decoupe;
  std::int32_t l = 0;
  bool premier = true;
  for (;;) {
    std::uint32_t cle = 0;
    if (tous) {
      if (!ARenvois()) return;
      cle = Renvois.PremiereGrille();
    } else {
      if (IndexBloc < 0 || IndexBloc >= static_cast<std::int32_t>(BlocsPage.size())) return;
      cle = BlocsPage[static_cast<std::size_t>(IndexBloc)].Cle;
    }
    TRenvoisCoursGrille* g = Renvois.RenvoisGrille(cle);
    if (g == nullptr || g->DernierNumero() == 0) return;
    if (!premier) ++l;
    const std::uint32_t k = g->ProchainAImprimer;
    // A next number above 1 means that earlier entries went into a previous block, so the title is
    // the one for a continuation.
    const bool suite = k > 1;
    const std::int32_t t = g->NombreLignesTitre(bloc, hp, suite);
    const std::int32_t h = g->NombreLignesRenvoi(k, bloc, hp, l + t + 1);
    if (nl < l + t + h + 1) {
      if (nl >= t + h + 1) return;  // the next block takes it whole
      if (!Averti) {
        std::string texte, suiteTexte;
        TraduireCle("ImpressionMecanismeMessageAvertRenvoiTronque", texte);
        TraduireCle("ImpressionMecanismeMessageAvertInterruption", suiteTexte);
        if (QuestionInterruption && QuestionInterruption(texte + "\n" + suiteTexte))
          throw EExceptionImpressionInterruption("Interruption renvois illisibles");
        Averti = true;
      }
      if (nl < t) {
        // Not even the title fits, so the list is dropped; kept in Renvois, it would be asked for
        // again with no progress.
        Renvois.RetirerGrille(cle);
        return;
      }
    }
    premier = false;
    g->DessinerTitre(bloc, hp, l, suite);
    ++l;
    const std::int32_t d = l;
    for (std::uint32_t i = k; i <= g->DernierNumero(); ++i) {
      if (g->Renvoi(i) == nullptr) continue;
      const std::int32_t lignes = g->NombreLignesRenvoi(i, bloc, hp, l);
      // The first entry under a title is drawn whatever its length, so the list moves forward. A
      // later one that does not fit is noted in ProchainAImprimer and left to the next block.
      if (l > d && l + lignes >= nl) {
        g->ProchainAImprimer = i;
        return;
      }
      g->DessinerRenvoi(i, bloc, hp, l);
    }
    // The list is finished; removing it makes the next grid the first one for the following turn.
    Renvois.RetirerGrille(cle);
    if (!tous) return;
  }
}

// TRapport passes its own Origine and Zone, which are moved down and shortened by the same amount:
// two lines of 20 and a gap of 3 give 43. Without lines nothing is taken from the page.
void TImprimableGrille::DessinerEnTetePage(TBlocImpression& bloc, TPointImp& origine, TTailleImp& zone) {
  std::vector<std::string> lignes;
  LignesEnTetePage(lignes);
  if (lignes.empty() || bloc.Canevas == nullptr) return;
  const TOptionsImprimableGrille& o = Options();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  TGardeCanevas garde(c);
  grillePolice(c, o.Police, conv, 0);
  c.Police.Couleur = 0;
  const std::int32_t h = o.HauteurLigne(conv);
  std::int32_t y = origine.Y;
  for (const std::string& l : lignes) {
    DessinerTexte(c, {origine.X, y, origine.X + zone.Largeur, y + h}, ".", true, AlignCentreV, AlignGauche, l);
    y += h;
  }
  y += std::max(TMargeVerticale(0.05).MargeEnPixels(1, conv), 1);
  zone.Hauteur -= y - origine.Y;
  origine.Y = y;
}

// ---- Frame

namespace {

// The factor applies to the font and its two margins together: 1.5 times (12 + 2 + 2) gives a row
// of 24.
std::int32_t grilleLigneEntete(const TOptionsImprimableGrille& o, const TPoliceImpression& p,
                               const TConvertisseurUnitesImp& conv) {
  return grilleArrondi(o.FacteurHauteurEntete * (p.GetTaillePixels(conv) + o.MargesInternes.MargeEnPixels(1, conv) +
                                                 o.MargesInternes.MargeEnPixels(3, conv)));
}

// Whether the step starts a sequence; never with no sequence length.
bool grilleDebutSequence(const TRenduGrille& r, std::uint32_t pas) {
  if (r.PasParSequence <= 0) return false;
  const auto n = static_cast<std::uint32_t>(r.PasParSequence);
  // With sequences of 4 that start again at step 10, steps 10 and 14 start one and step 12 does
  // not; without that restart step 12 does.
  if (r.SequencesDepuisApresMidi && pas >= r.DebutApresMidi) return (pas - r.DebutApresMidi) % n == 0;
  return pas % n == 0;
}

// The sequence cells along the time axis: one at the first row and at every row whose step
// starts a sequence, within its day; only a cell of full length carries a label.
struct TCelluleSequence {
  std::int32_t Debut = 0, Fin = 0;
  bool Pleine = false;
};
std::vector<TCelluleSequence> grilleSequences(const TRenduGrille& rendu, const TCoordsUtilesGrille& coords) {
  std::vector<TCelluleSequence> cellules;
  const std::int32_t r = coords.NombreLignes();
  for (std::int32_t l = 0; l < r;) {
    std::int32_t fin = l;
    while (fin + 1 < r && coords.JourDeLigne(0, fin + 1) == coords.JourDeLigne(0, l) &&
           !grilleDebutSequence(rendu, coords.PasDeLigne(fin + 1)))
      ++fin;
    // A run stops before the next sequence start or at the end of the day. With sequences of 4 and
    // a restart at step 10, steps 8 and 9 form a short cell without a label; a run longer than a
    // sequence is cut, and the rest begins a new cell.
    const bool pleine = rendu.PasParSequence > 0 && fin - l + 1 >= rendu.PasParSequence;
    if (pleine) fin = l + rendu.PasParSequence - 1;
    cellules.push_back({l, fin, pleine});
    l = fin + 1;
  }
  return cellules;
}

}  // namespace

void TImprimableGrille::DessinerEntetesTranches(TBlocImpression& bloc, TCoordsUtilesGrille& coords, std::int32_t ligne,
                                                bool haut) {
  const TOptionsImprimableGrille& o = Options();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  TGardeCanevas garde(c);
  const std::int32_t n = coords.NombreTranches();
  const std::int32_t souhaitee = o.PoliceTranches.GetTaillePixels(conv), minimum = o.PoliceTranches.GetTailleMinPixels(conv);
  // Gives the height at which every slice name fits, so that all names share one size. Each is
  // measured in its own style, since bold text is wider, and inside the cell's margins.
  const auto hauteurCommune = [&](bool longue) {
    std::int32_t h = souhaitee;
    for (std::int32_t i = 0; i < n; ++i) {
      const std::int32_t t = coords.Tranches[static_cast<std::size_t>(i)];
      grillePolice(c, o.PoliceTranches, conv, Sources->StyleTranche(t, o));
      TRect r;
      RetirerMarges(bloc.RectangleCellule(ligne, i + 1), true, r, true);
      h = std::min(h, TDessinImp::HauteurPoliceLigne(c, r, Sources->LibelleTranche(t, longue, o)));
    }
    return h;
  };
  bool longue = true;
  std::int32_t h = hauteurCommune(true);
  // All names switch to the short form together. With a wished size of 12 and a minimum of 7, long
  // names that fit at 12, 10 and 6 give 6, so the short ones are measured instead and drawn at 7
  // or more.
  if (h < minimum) longue = false, h = std::max(hauteurCommune(false), minimum);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t t = coords.Tranches[static_cast<std::size_t>(i)];
    const TRect cellule = bloc.RectangleCellule(ligne, i + 1);
    grillePolice(c, o.PoliceTranches, conv, Sources->StyleTranche(t, o), h);
    c.Police.Couleur = 0;
    DessinerTexte(c, cellule, ".", true, haut ? AlignHaut : AlignBas, AlignCentreH, Sources->LibelleTranche(t, longue, o));
    std::uint8_t cotes = CoteGauche | CoteDroit;
    if (o.RenduGrille->EncadrerTranches) cotes |= haut ? CoteHaut : CoteBas;
    bloc.DessinerCadre(cellule, cotes);
  }
}

void TImprimableGrille::DessinerLignesGrille(TBlocImpression& bloc, TCoordsUtilesGrille& coords, bool pasEnLignes) {
  const TRenduGrille& rendu = *Options().RenduGrille;
  TCanevasImp& c = *bloc.Canevas;
  const std::int32_t n = coords.NombreTranches(), r = coords.NombreLignes();
  // Tranche boundaries and time boundaries, in the block's rows and columns.
  if (pasEnLignes) {
    // RectanglePlage takes the first row, first column, last column and last row, all included,
    // whereas RectangleCellules takes counts of columns and rows.
    const TRect tout = bloc.RectanglePlage(0, 1, n, r - 1);
    for (std::int32_t i = 0; i <= n; ++i) {
      const std::int32_t x = bloc.Rect.Left + Colonnes.PositionColonne(i + 1);
      TDessinImp::Ligne(c, x, tout.Top, x, tout.Bottom + 1);
    }
    for (std::int32_t l = 0; l <= r; ++l) {
      const bool bord = l == 0 || l == r;
      // The outer lines are always drawn. The test of bord also comes first because row r lies
      // past the last one and has no step to ask for.
      if (!bord && !(rendu.QuadrillerFond && grilleDebutSequence(rendu, coords.PasDeLigne(l)))) continue;
      const std::int32_t y = bloc.RectangleCellule(l, 1).Top;
      TDessinImp::Ligne(c, tout.Left, y, tout.Right + 1, y);
    }
  } else {
    const std::int32_t lignes = std::max(n, 1);
    const TRect tout = bloc.RectanglePlage(0, 1, r, lignes - 1);
    for (std::int32_t i = 0; i <= n; ++i) {
      const std::int32_t y = bloc.RectangleCellule(i, 1).Top;
      TDessinImp::Ligne(c, tout.Left, y, tout.Right + 1, y);
    }
    for (std::int32_t l = 0; l <= r; ++l) {
      const bool bord = l == 0 || l == r;
      if (!bord && !(rendu.QuadrillerFond && grilleDebutSequence(rendu, coords.PasDeLigne(l)))) continue;
      const std::int32_t x = bloc.Rect.Left + Colonnes.PositionColonne(l + 1);
      TDessinImp::Ligne(c, x, tout.Top, x, tout.Bottom + 1);
    }
  }
}

// The font starts at the longer side of the area and the drawing call shrinks it until the text
// fits. In a grid with time rows this comes before the grid lines and courses, which therefore
// stay on top.
void TImprimableGrille::DessinerTexteTravers(TBlocImpression& bloc, const TRect& r, bool vertical, std::string_view texte) {
  TCanevasImp& c = *bloc.Canevas;
  TGardeCanevas garde(c);
  TRect t = r;
  Reduire(t, 0.9);
  c.Police.Couleur = grilleArgent;
  c.Police.Hauteur = -std::max(t.Hauteur(), t.Largeur());
  if (vertical) TDessinImp::DessinerTexteVerticalAjuste(c, t, "", false, AlignCentreV, AlignCentreH, 1, texte);
  else TDessinImp::DessinerTexteAjuste(c, t, "", false, AlignCentreV, AlignCentreH, 1, texte);
}

void TImprimableGrille::DessinerTextesTravers(bool vertical, TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  const TOptionsImprimableGrille& o = Options();
  const std::int32_t n = coords.NombreTranches(), r = coords.NombreLignes();
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t t = coords.Tranches[static_cast<std::size_t>(i)];
    for (std::int32_t debut = 0; debut < r;) {
      const std::int32_t jour = coords.JourDeLigne(t, debut);
      std::int32_t fin = debut;
      while (fin + 1 < r && coords.JourDeLigne(t, fin + 1) == jour) ++fin;
      const std::string texte = Sources->TexteTravers(t, static_cast<std::uint32_t>(jour), o);
      if (!texte.empty())
        DessinerTexteTravers(bloc,
                             vertical ? bloc.RectangleCellules(debut, i + 1, 1, fin - debut + 1)
                                      : bloc.RectangleCellules(i, debut + 1, fin - debut + 1, 1),
                             vertical, texte);
      debut = fin + 1;
    }
  }
}

// Has three forms: sequences for HorairesAffiches 2, a start and an end label for 1, and the
// segments of the coordinates otherwise. The right side mirrors the left: alignment, frame side
// and ticks are all derived from gauche.
void TImprimableGrille::DessinerHorairesEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coords,
                                                 std::int32_t colonne, bool gauche) {
  const TOptionsImprimableGrille& o = Options();
  const TRenduGrille& rendu = *o.RenduGrille;
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  TGardeCanevas garde(c);
  const std::int32_t r = coords.NombreLignes(), g = RetraitTexte();
  const std::int32_t souhaitee = o.PoliceHoraires.GetTaillePixels(conv), minimum = o.PoliceHoraires.GetTailleMinPixels(conv);
  const std::uint8_t cote = gauche ? CoteGauche : CoteDroit, alignement = gauche ? AlignDroite : AlignGauche;
  const std::int32_t bordGrille = gauche ? bloc.Rect.Left + Colonnes.PositionColonne(1)
                                         : bloc.Rect.Left + Colonnes.PositionColonne(Colonnes.NbColonnes + 2);
  const std::int32_t milieu = gauche ? bloc.Rect.Left + Colonnes.LargeurGauche / 2
                                     : bordGrille + Colonnes.LargeurDroite / 2;
  const auto tic = [&](std::int32_t y) { TDessinImp::Ligne(c, std::min(bordGrille, milieu), y, std::max(bordGrille, milieu) + 1, y); };
  const auto cellule = [&](std::int32_t premiere, std::int32_t derniere) {
    return bloc.RectangleCellules(premiere, colonne, 1, derniere - premiere + 1);
  };
  // A label in its room: top or bottom aligned when it fits, shrunk, else " - ".
  const auto libelle = [&](const TRect& piece, std::string_view t, std::uint8_t vertical, std::int32_t hauteur) {
    TRect r2{piece.Left + g, piece.Top + g, piece.Right - g, piece.Bottom - g};
    grillePolice(c, o.PoliceHoraires, conv, o.StyleEntetes, hauteur);
    c.Police.Couleur = 0;
    const std::int32_t h = TDessinImp::HauteurPoliceLigne(c, r2, t);
    // For a wished 12 and a minimum of 7, room for 13 draws the label at 12 against its edge, room
    // for 9 draws it at 9 in the middle, and room for 5 draws a dash at 7.
    if (h >= hauteur) return TDessinImp::DessinerTexte(c, r2, "", false, vertical, alignement, t);
    if (h >= minimum) {
      c.Police.Hauteur = -h;
      return TDessinImp::DessinerTexte(c, r2, "", false, AlignCentreV, alignement, t);
    }
    c.Police.Hauteur = -minimum;
    TDessinImp::DessinerTexte(c, r2, "", false, AlignCentreV, alignement, " - ");
  };
  if (o.HorairesAffiches == 2) {
    const std::vector<TCelluleSequence> cellules = grilleSequences(rendu, coords);
    for (const TCelluleSequence& q : cellules) {
      const TRect cel = cellule(q.Debut, q.Fin);
      if (q.Pleine) {
        grillePolice(c, o.PoliceHoraires, conv, o.StyleEntetes);
        c.Police.Couleur = 0;
        TDessinImp::DessinerTexteAjuste(
            c, cel, ".", true, AlignCentreV, AlignCentreH, minimum,
            coords.LibelleSequence(static_cast<std::int32_t>(coords.PasDeLigne(q.Debut)) / rendu.PasParSequence));
        tic(cel.Bottom);
      }
      tic(cel.Top);
      if (rendu.EncadrerHoraires)
        bloc.DessinerCadre(cel, static_cast<std::uint8_t>(cote | (q.Debut == 0 ? CoteHaut : 0) |
                                                           (q.Fin == r - 1 ? CoteBas : 0)));
    }
    return;
  }
  if (o.HorairesAffiches == 1) {
    for (std::int32_t l = 0; l < r;) {
      std::int32_t fin = l;
      if (coords.ParJours())
        while (fin + 1 < r && coords.JourDeLigne(0, fin + 1) == coords.JourDeLigne(0, l)) ++fin;
      else fin = r - 1;
      const TRect cel = cellule(l, fin);
      libelle(cel, coords.LibelleHoraire(LibelleDebutPosition, coords.PositionDeLigne(l), true), AlignHaut, souhaitee);
      libelle(cel, coords.LibelleHoraire(LibelleFinPosition, coords.PositionDeLigne(fin), true), AlignBas, souhaitee);
      if (rendu.EncadrerHoraires) bloc.DessinerCadre(cel, static_cast<std::uint8_t>(cote | CoteHaut | CoteBas));
      else tic(cel.Top), tic(cel.Bottom);
      l = fin + 1;
    }
    return;
  }
  TypeSegmentsHoraires origine;
  coords.Segments(origine);
  const std::int32_t ns = origine.Nombre();
  // A label's piece of its segment's cell: the upper half for the start and the lower half
  // for the end when the cell holds both.
  const auto piece = [&](const TypeSegmentsHoraires& s, std::int32_t i, bool debut) {
    const TypeSegmentHoraire& x = s.Segments[static_cast<std::size_t>(i)];
    TRect cel = cellule(x.PremiereLigne, x.DerniereLigne);
    if (s.AvecDeuxLibelles(i)) (debut ? cel.Bottom : cel.Top) = (cel.Top + cel.Bottom) / 2;
    return cel;
  };
  // The height at which a label fits its piece, the day names' strip kept on the outer side.
  const auto tenue = [&](const TypeSegmentsHoraires& s, std::int32_t i, bool debut, std::int32_t hauteur) {
    const TypeSegmentHoraire& x = s.Segments[static_cast<std::size_t>(i)];
    TRect salle = piece(s, i, debut).Reduit(g);
    if (coords.ParJours()) (gauche ? salle.Left : salle.Right) += (gauche ? 1 : -1) * (hauteur + g);
    grillePolice(c, o.PoliceHoraires, conv, o.StyleEntetes, hauteur);
    return TDessinImp::HauteurPoliceLigne(c, salle, debut ? x.LibelleDebut : x.LibelleFin);
  };
  // A start label goes to the end of the previous segment when that one has none and it fits
  // there higher; an end label to the start of the next one likewise.
  const auto deplacer = [&](std::int32_t hauteur) {
    // Each call starts from the original segments, so the moves made for the wished height are not
    // kept when the final height calls for others.
    TypeSegmentsHoraires s = origine;
    const auto essayer = [&](std::int32_t de, bool debut, std::int32_t vers) {
      TypeSegmentHoraire &a = s.Segments[static_cast<std::size_t>(de)], &b = s.Segments[static_cast<std::size_t>(vers)];
      std::string& libre = debut ? b.LibelleFin : b.LibelleDebut;
      std::string& pris = debut ? a.LibelleDebut : a.LibelleFin;
      if (pris.empty() || !libre.empty()) return;
      const std::int32_t ici = tenue(s, de, debut, hauteur);
      // The move is tried on a copy, because a second label in a segment halves the room of the
      // first. The label stays where it is when the other place is not strictly better.
      TypeSegmentsHoraires essai = s;
      auto& e = essai.Segments;
      (debut ? e[static_cast<std::size_t>(vers)].LibelleFin : e[static_cast<std::size_t>(vers)].LibelleDebut) = pris;
      (debut ? e[static_cast<std::size_t>(de)].LibelleDebut : e[static_cast<std::size_t>(de)].LibelleFin).clear();
      if (tenue(essai, vers, !debut, hauteur) > ici) s = std::move(essai);
    };
    for (std::int32_t i = 0; i < ns; ++i) {
      if (i > 0) essayer(i, true, i - 1);
      if (i + 1 < ns) essayer(i, false, i + 1);
    }
    return s;
  };
  // The heights depend on where the labels are, and the moves on the height. So the labels are
  // moved at the wished size, the common height is taken from that, and the moves are done again
  // from the start at the height found.
  TypeSegmentsHoraires segments = deplacer(souhaitee);
  // The common height: every label fits its piece, not below the minimum; the moves again at it.
  std::int32_t hauteur = souhaitee;
  for (std::int32_t i = 0; i < ns; ++i)
    for (const bool debut : {true, false})
      if (!(debut ? segments.Segments[static_cast<std::size_t>(i)].LibelleDebut
                  : segments.Segments[static_cast<std::size_t>(i)].LibelleFin)
               .empty())
        hauteur = std::min(hauteur, tenue(segments, i, debut, souhaitee));
  hauteur = std::max(hauteur, minimum);
  segments = deplacer(hauteur);
  for (std::int32_t i = 0; i < ns; ++i) {
    const TypeSegmentHoraire& s = segments.Segments[static_cast<std::size_t>(i)];
    const TRect cel = cellule(s.PremiereLigne, s.DerniereLigne);
    if (!s.LibelleDebut.empty()) libelle(piece(segments, i, true), s.LibelleDebut, AlignHaut, hauteur);
    if (!s.LibelleFin.empty()) libelle(piece(segments, i, false), s.LibelleFin, AlignBas, hauteur);
    tic(cel.Top), tic(cel.Bottom);
    if (rendu.EncadrerHoraires)
      bloc.DessinerCadre(cel, static_cast<std::uint8_t>(cote | (i == 0 ? CoteHaut : 0) | (i == ns - 1 ? CoteBas : 0)));
  }
}

// Called after the courses: the names go vertically into the label columns, with a thick frame
// around each day. Nothing is drawn without rows or when the rows are not divided by days.
void TImprimableGrille::DessinerJoursEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  const TOptionsImprimableGrille& o = Options();
  if (!coords.ParJours() || coords.NombreLignes() == 0) return;
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  TGardeCanevas garde(c);
  c.Stylo.Epaisseur = o.RenduGrille->GetEpaisseurJours(conv);
  c.Stylo.Couleur = 0;
  const std::int32_t r = coords.NombreLignes(), minimum = o.PoliceHoraires.GetTailleMinPixels(conv);
  for (const bool gauche : {true, false}) {
    if (!(o.PositionsHoraire & (gauche ? PlaceAvantGrille : PlaceApresGrille))) continue;
    const std::int32_t colonne = gauche ? 0 : Colonnes.NbColonnes + 2;
    for (std::int32_t l = 0; l < r;) {
      const std::int32_t jour = coords.JourDeLigne(0, l);
      std::int32_t fin = l;
      while (fin + 1 < r && coords.JourDeLigne(0, fin + 1) == jour) ++fin;
      const TRect label = bloc.RectangleCellules(l, colonne, 1, fin - l + 1);
      grillePolice(c, o.PoliceHoraires, conv, o.StyleEntetes);
      std::string nom = coords.LibelleJour(static_cast<std::uint32_t>(jour), true);
      if (TDessinImp::HauteurPoliceAjustee(c, label, true, nom) < minimum)
        nom = coords.LibelleJour(static_cast<std::uint32_t>(jour), false);
      TDessinImp::DessinerTexteVerticalAjuste(c, label, ".", true, AlignCentreV, AlignCentreH, minimum, nom);
      TRect bande = label;
      // The frame covers the label column and the grid: from the outer left edge to the grid's
      // right edge for the left labels, and from the grid's left edge to the outer right edge for
      // the right ones.
      bande.Left = bloc.Rect.Left + Colonnes.PositionColonne(gauche ? 0 : 1);
      bande.Right = bloc.Rect.Left + Colonnes.PositionColonne(gauche ? Colonnes.NbColonnes + 1 : Colonnes.NbColonnes + 3);
      const bool autre = (o.PositionsHoraire & (gauche ? PlaceApresGrille : PlaceAvantGrille)) != 0;
      std::uint8_t cotes = CoteHaut | CoteGauche | CoteDroit;
      // With labels on both sides the two frames overlap over the grid; each leaves out its inner
      // side, so no thick line separates the grid from the labels.
      if (autre) cotes &= static_cast<std::uint8_t>(~(gauche ? CoteDroit : CoteGauche));
      // A day's lower edge is the upper edge of the next one, so only the last day draws it.
      if (fin == r - 1) cotes |= CoteBas;
      TDessinImp::Cadre(c, bande, cotes);
      l = fin + 1;
    }
  }
}

// Lays out the slices as columns and the time as rows: slice names above, room kept for those
// below, the time rows shared out over the rest, then the layers from back to front. On return the
// block's row 0 is the first time row, as RectangleCours expects.
void TImprimableGrille::DessinerCadreHorairesEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  const TOptionsImprimableGrille& o = Options();
  const TRenduGrille& rendu = *o.RenduGrille;
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  TGardeCanevas garde(c);
  const std::int32_t h = grilleLigneEntete(o, o.PoliceTranches, conv), ligne = grilleLigneEntete(o, o.PoliceHoraires, conv);
  grillePolice(c, o.PoliceHoraires, conv, o.StyleEntetes);
  Colonnes.LargeurGauche = (o.PositionsHoraire & PlaceAvantGrille) ? conv.CentimetresEnPixelsX(1) : 0;
  Colonnes.LargeurDroite = (o.PositionsHoraire & PlaceApresGrille) ? conv.CentimetresEnPixelsX(1) : 0;
  bloc.SetColonnes(&Colonnes);
  const std::int32_t n = coords.NombreTranches();
  // The width is divided by at least NbTranchesMin, so a few slices do not become very wide
  // columns, while only n of them are counted. With no slice the count is the divisor.
  Colonnes.SetNombre(std::max({n, o.NbTranchesMin, 1}), n);
  bloc.SetHauteurLigne(ligne);
  if (o.PositionsTranche & PlaceAvantGrille) {
    bloc.SetHauteurLigne(h);
    DessinerEntetesTranches(bloc, coords, 0, true);
    bloc.AvancerLignes(1, false);
    bloc.SetHauteurLigne(ligne);
  }
  // Reserved before RepartirLignes shares out the height; otherwise the time rows would leave no
  // room for the lower names.
  if (o.PositionsTranche & PlaceApresGrille) bloc.HauteurReservee += h;
  const std::int32_t r = coords.NombreLignes();
  if (r > 0) {
    bloc.RepartirLignes(r);
    DessinerTextesTravers(true, bloc, coords);
    TPossede<TMatriceDisponibilites> m = Sources->CreerDisponibilites(o, coords);
    // Availabilities come in two passes, one under the grid lines and one over them; there is
    // nothing to draw when the sources give no matrix.
    if (m) DessinerDisponibilites(true, 1, *m, bloc);
    DessinerLignesGrille(bloc, coords, true);
    if (m) DessinerDisponibilites(true, 0, *m, bloc);
    if (o.PositionsHoraire & PlaceAvantGrille) DessinerHorairesEnLignes(bloc, coords, 0, true);
    if (o.PositionsHoraire & PlaceApresGrille) DessinerHorairesEnLignes(bloc, coords, Colonnes.NbColonnes + 2, false);
    DessinerLignesBandes(bloc, coords, true);
  } else {
    bloc.SetHauteurLigne(-1);
    std::string texte;
    TraduireCle("ImprimableGrilleAucunCours", texte);
    for (std::int32_t i = 0; i < n; ++i) {
      const TRect cel = bloc.RectangleCellule(0, i + 1);
      bloc.DessinerCadre(cel, CoteContour);
      DessinerTexteTravers(bloc, cel, true, texte);
    }
  }
  if (o.PositionsTranche & PlaceApresGrille) {
    // The lower names need the block moved past the time rows, but DessinerBloc still places
    // courses and day frames by those rows, so the row state is saved and put back.
    const std::int32_t utilisee = bloc.HauteurUtilisee, lignes = bloc.NombreLignes, hauteurLigne = bloc.HauteurLigne;
    bloc.AvancerLignes(std::max(r, 1), false);
    bloc.SetHauteurLigne(h);
    DessinerEntetesTranches(bloc, coords, 0, false);
    bloc.HauteurUtilisee = utilisee, bloc.NombreLignes = lignes, bloc.HauteurLigne = hauteurLigne;
    bloc.HauteurReservee -= h;
  }
}

// Draws thick lines at a band's two ends, on every row that holds the step, so again for each day
// on the axis. The end is exclusive: a band from 8 to 10 has a line before step 8 and one after
// step 9.
void TImprimableGrille::DessinerLignesBandes(TBlocImpression& bloc, TCoordsUtilesGrille& coords, bool pasEnLignes) {
  const TRenduGrille& rendu = *Options().RenduGrille;
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  const std::int32_t n = std::max(coords.NombreTranches(), 1), r = coords.NombreLignes();
  const auto bande = [&](bool avec, std::uint32_t debut, std::uint32_t finBande, std::int32_t epaisseur) {
    if (!avec) return;
    TGardeCanevas garde(c);
    c.Stylo.Epaisseur = epaisseur;
    for (std::int32_t l = 0; l < r; ++l) {
      // The step's row across the tranche columns, or its column across the tranche rows.
      const TRect cel = pasEnLignes ? bloc.RectanglePlage(l, 1, n, l) : bloc.RectanglePlage(0, l + 1, l + 1, n - 1);
      const std::uint32_t s = coords.PasDeLigne(l);
      if (pasEnLignes) {
        if (s == debut) TDessinImp::Ligne(c, cel.Left, cel.Top, cel.Right + 1, cel.Top);
        if (s + 1 == finBande) TDessinImp::Ligne(c, cel.Left, cel.Bottom, cel.Right + 1, cel.Bottom);
      } else {
        if (s == debut) TDessinImp::Ligne(c, cel.Left, cel.Top, cel.Left, cel.Bottom + 1);
        if (s + 1 == finBande) TDessinImp::Ligne(c, cel.Right, cel.Top, cel.Right, cel.Bottom + 1);
      }
    }
  };
  bande(rendu.DemiPension, rendu.DebutDemiPension, rendu.DebutApresMidi, rendu.GetEpaisseurDemiPension(conv));
  bande(!rendu.DemiPension && rendu.SecondeBande, rendu.DebutSecondeBande, rendu.FinSecondeBande,
        rendu.GetEpaisseurSecondeBande(conv));
}

// The rectangles are taken at the block's present row 0, so the result depends on when this is
// called: before the labels for names above the grid, after them for names below.
// DessinerJoursEnColonnes reads the list once the courses are drawn.
void TImprimableGrille::CalculerBandesJours(const TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  BandesJours.clear();
  const std::int32_t r = coords.NombreLignes();
  for (std::int32_t l = 0; l < r;) {
    const std::int32_t jour = coords.JourDeLigne(0, l);
    std::int32_t fin = l;
    while (fin + 1 < r && coords.JourDeLigne(0, fin + 1) == jour) ++fin;
    BandesJours.push_back({bloc.RectangleCellules(0, l + 1, fin - l + 1, 1), static_cast<std::uint32_t>(jour)});
    l = fin + 1;
  }
}

void TImprimableGrille::DessinerJoursEnColonnes(TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  if (BandesJours.empty()) return;
  const TOptionsImprimableGrille& o = Options();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  TGardeCanevas garde(c);
  c.Stylo.Epaisseur = o.RenduGrille->GetEpaisseurJours(conv);
  c.Stylo.Couleur = 0;
  // The names in the day-name row: at the top with the labels above, at the bottom with the
  // labels below; without a label row there is no name row, only the bands.
  const bool haut = (o.PositionsHoraire & PlaceAvantGrille) != 0, bas = (o.PositionsHoraire & PlaceApresGrille) != 0;
  for (const TRectJour& j : BandesJours) {
    if (haut || bas) {
      grillePolice(c, o.PoliceHoraires, conv, o.StyleEntetes);
      c.Police.Couleur = 0;
      std::string nom = coords.LibelleJour(j.Jour, true);
      if (TDessinImp::HauteurPoliceLigne(c, j.Rect, nom) < o.PoliceHoraires.GetTaillePixels(conv))
        nom = coords.LibelleJour(j.Jour, false);
      TDessinImp::DessinerTexteAjuste(c, j.Rect, ".", true, haut ? AlignHaut : AlignBas, AlignCentreH,
                                      o.PoliceHoraires.GetTailleMinPixels(conv), nom);
    }
    TDessinImp::Cadre(c, j.Rect, CoteContour);
  }
}

// Works out one font size for all labels, the number of levels and the row height, without
// drawing. The frame routine uses the height to size the row and DessinerHorairesEnColonnes asks
// again for the levels, so both calls must see the same segments and column widths.
TImprimableGrille::TNiveauxHoraires TImprimableGrille::NiveauxHorairesEnColonnes(const TBlocImpression& bloc,
                                                                                const TypeSegmentsHoraires& segments) {
  const TOptionsImprimableGrille& o = Options();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  TGardeCanevas garde(c);
  const std::int32_t souhaitee = o.PoliceHoraires.GetTaillePixels(conv), minimum = o.PoliceHoraires.GetTailleMinPixels(conv);
  const std::int32_t ml = o.MargesInternes.MargeEnPixels(0, conv) + o.MargesInternes.MargeEnPixels(2, conv);
  const std::int32_t mh = o.MargesInternes.MargeEnPixels(1, conv) + o.MargesInternes.MargeEnPixels(3, conv);
  const std::int32_t ligne = grilleLigneEntete(o, o.PoliceHoraires, conv), g = RetraitTexte();
  const auto largeur = [&](const TypeSegmentHoraire& s) {
    return (s.DerniereLigne - s.PremiereLigne + 1) * Colonnes.LargeurTranche;
  };
  TNiveauxHoraires n;
  // The font: every label fits its cell at the header line, not above the desired height
  // nor below the minimum.
  n.HauteurPolice = souhaitee;
  grillePolice(c, o.PoliceHoraires, conv, o.StyleEntetes);
  for (const TypeSegmentHoraire& s : segments.Segments)
    for (const std::string* t : {&s.LibelleDebut, &s.LibelleFin})
      if (!t->empty()) n.HauteurPolice = std::min(n.HauteurPolice, TDessinImp::HauteurPoliceLigne(c, {0, 0, largeur(s) - ml, ligne - mh}, *t));
  n.HauteurPolice = std::max(n.HauteurPolice, minimum);
  grillePolice(c, o.PoliceHoraires, conv, o.StyleEntetes, n.HauteurPolice);
  const std::int32_t ht = c.HauteurTexte("X");
  // A start label wider than its cell pushes the next one a level up; two labels that do not
  // fit side by side need two lines.
  std::int32_t niveau = 1;
  for (const TypeSegmentHoraire& s : segments.Segments) {
    const bool debut = !s.LibelleDebut.empty(), fin = !s.LibelleFin.empty();
    if (debut && !fin) {
      // Three start labels in a row that overflow their cells raise the level from 1 to 4; the
      // next one that fits still needs that level, then brings it back to 1.
      if (c.LargeurTexte(s.LibelleDebut) > largeur(s) - ml) n.Niveaux = std::max(n.Niveaux, ++niveau);
      else niveau = 1;
    } else {
      // Both labels in one cell: when they fill its width and two text lines take up the height
      // left from this level, a further level is asked for. With text of 10, a row of 18 and one
      // level, 20 is at least 18 and the count becomes 2.
      if (debut && c.LargeurTexte(s.LibelleDebut) + c.LargeurTexte(s.LibelleFin) >= largeur(s) &&
          2 * ht >= ligne * (n.Niveaux - niveau + 1) / n.Niveaux)
        n.Niveaux = std::max(n.Niveaux, niveau + 1);
      niveau = 1;
    }
  }
  n.Niveaux = std::min(n.Niveaux, std::max(o.NbLignesMaxLibelles, 1));
  n.HauteurLigne = ligne;
  // The row grows by a tenth, at least one pixel, until the levels fit or it passes a third of the
  // block. Two levels of 10 with a gap of 2 and margins of 4 take a row of 20 through 22 and 24 to
  // 26.
  while (n.Niveaux * ht + (n.Niveaux - 1) * g > n.HauteurLigne - mh && n.HauteurLigne <= bloc.Hauteur / 3)
    n.HauteurLigne += std::max(n.HauteurLigne / 10, 1);
  return n;
}

// Draws into the block's present row 0, so the caller must have moved there and set its height.
// The segments are used only when HorairesAffiches is neither 1 nor 2; haut mirrors the alignments
// and the outer side.
void TImprimableGrille::DessinerHorairesEnColonnes(TBlocImpression& bloc, TCoordsUtilesGrille& coords,
                                                   const TypeSegmentsHoraires& segments, bool haut) {
  const TOptionsImprimableGrille& o = Options();
  const TRenduGrille& rendu = *o.RenduGrille;
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  TGardeCanevas garde(c);
  const std::int32_t r = coords.NombreLignes(), g = RetraitTexte();
  const std::int32_t minimum = o.PoliceHoraires.GetTailleMinPixels(conv);
  const TMarges& m = o.MargesInternes;
  const std::int32_t mg = m.MargeEnPixels(0, conv), mt = m.MargeEnPixels(1, conv), md = m.MargeEnPixels(2, conv),
                     mb = m.MargeEnPixels(3, conv);
  // Labels lean toward the grid: the bottom of the row above it, the top of the row below.
  const std::uint8_t versGrille = haut ? AlignBas : AlignHaut, exterieur = haut ? AlignHaut : AlignBas;
  const std::uint8_t coteExterieur = haut ? CoteHaut : CoteBas;
  const TRect rangee = bloc.RectangleCellules(0, 1, r, 1);
  const auto cellule = [&](std::int32_t premiere, std::int32_t derniere) {
    return bloc.RectangleCellules(0, premiere + 1, derniere - premiere + 1, 1);
  };
  const auto interieur = [&](const TRect& cel) { return TRect{cel.Left + mg, cel.Top + mt, cel.Right - md, cel.Bottom - mb}; };
  grillePolice(c, o.PoliceHoraires, conv, o.StyleEntetes);
  c.Police.Couleur = 0;
  if (o.HorairesAffiches == 2) {
    for (const TCelluleSequence& q : grilleSequences(rendu, coords)) {
      const TRect cel = cellule(q.Debut, q.Fin);
      if (q.Pleine)
        TDessinImp::DessinerTexteAjuste(
            c, cel.Reduit(g), ".", true, exterieur, AlignCentreH, minimum,
            coords.LibelleSequence(static_cast<std::int32_t>(coords.PasDeLigne(q.Debut)) / rendu.PasParSequence));
      bloc.DessinerCadre(cel, static_cast<std::uint8_t>(CoteGauche | CoteDroit | (rendu.EncadrerHoraires ? coteExterieur : 0)));
    }
    return;
  }
  const auto horaire = [&](std::uint8_t genre, std::int32_t ligne) {
    return coords.LibelleHoraire(genre, coords.PositionDeLigne(ligne), true);
  };
  if (o.HorairesAffiches == 1) {
    // One cell over the whole axis, or one per day: its start at its left, its end at its right.
    for (std::int32_t l = 0; l < r;) {
      std::int32_t fin = r - 1;
      if (coords.ParJours())
        for (fin = l; fin + 1 < r && coords.JourDeLigne(0, fin + 1) == coords.JourDeLigne(0, l);) ++fin;
      const TRect cel = cellule(l, fin), texte = interieur(cel);
      TDessinImp::DessinerTexteAjuste(c, texte, "", false, versGrille, AlignGauche, minimum,
                                      horaire(LibelleDebutPosition, l));
      TDessinImp::DessinerTexteAjuste(c, texte, "", false, versGrille, AlignDroite, minimum,
                                      horaire(LibelleFinPosition, fin));
      std::uint8_t cotes = CoteGauche;
      // Each cell draws its left side, which closes the one before it; only the last adds the
      // right side.
      if (fin == r - 1) cotes |= CoteDroit;
      if (!coords.ParJours() && rendu.EncadrerHoraires) cotes |= coteExterieur;
      bloc.DessinerCadre(cel, cotes);
      l = fin + 1;
    }
    return;
  }
  // Segments, their start labels staggered on levels away from the outer edge.
  const TNiveauxHoraires n = NiveauxHorairesEnColonnes(bloc, segments);
  grillePolice(c, o.PoliceHoraires, conv, o.StyleEntetes, n.HauteurPolice);
  c.Police.Couleur = 0;
  const std::int32_t ht = c.HauteurTexte("X"), h = rangee.Hauteur() - mt - mb, L = n.Niveaux;
  std::int32_t niveau = 1;
  for (std::int32_t i = 0; i < segments.Nombre(); ++i) {
    const TypeSegmentHoraire& s = segments.Segments[static_cast<std::size_t>(i)];
    const TRect cel = cellule(s.PremiereLigne, s.DerniereLigne), texte = interieur(cel);
    const bool debut = !s.LibelleDebut.empty(), fin = !s.LibelleFin.empty();
    const std::int32_t lDebut = debut ? c.LargeurTexte(s.LibelleDebut) : 0, lFin = fin ? c.LargeurTexte(s.LibelleFin) : 0;
    const std::int32_t k = std::min(niveau, L);
    if (fin) {
      TDessinImp::DessinerTexte(c, texte, "", false, versGrille, lFin > texte.Largeur() ? AlignGauche : AlignDroite,
                                s.LibelleFin);
      bloc.DessinerCadre(cel, CoteDroit);
    }
    if (debut) {
      const bool cote = lDebut + lFin < cel.Largeur(), deuxLignes = 2 * ht <= h * (L - k + 1) / L;
      // The distance of the start label from the outer edge: with a height of 30 and three levels,
      // level 2 lies 10 pixels in. When both labels fit neither side by side nor on two lines, the
      // start label goes to the outer edge, as far as possible from the end label.
      const std::int32_t decalage = debut && fin && !cote && !deuxLignes ? 0 : (k - 1) * h / L;
      TRect t = texte;
      // A start label may run on over the following cells, which is why the next start label then
      // goes one level further in.
      t.Right = rangee.Right;
      (haut ? t.Top : t.Bottom) += haut ? decalage : -decalage;
      TDessinImp::DessinerTexte(c, t, "", false, exterieur, AlignGauche, s.LibelleDebut);
      // The left side from the label's level to the grid.
      if (haut) TDessinImp::Ligne(c, cel.Left, cel.Top + decalage, cel.Left, cel.Bottom + 1);
      else TDessinImp::Ligne(c, cel.Left, cel.Top, cel.Left, cel.Bottom - decalage + 1);
    }
    if (i == segments.Nombre() - 1 && !fin) bloc.DessinerCadre(cel, CoteDroit);
    // This is the same progression as in NiveauxHorairesEnColonnes; if one changes, the other has
    // to follow, or there are too few levels for the labels.
    if (debut && !fin) niveau = lDebut > texte.Largeur() ? niveau + 1 : 1;
    else niveau = 1;
  }
  if (rendu.EncadrerHoraires && !coords.ParJours()) bloc.DessinerCadre(rangee, coteExterieur);
}

// The turned layout: slices as rows, time as columns. The day bands are recorded before the block
// moves past the day names' row, because that row is their top edge.
void TImprimableGrille::DessinerCadreHorairesEnColonnes(TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  const TOptionsImprimableGrille& o = Options();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  TGardeCanevas garde(c);
  const std::int32_t n = coords.NombreTranches(), r = coords.NombreLignes();
  grillePolice(c, o.PoliceTranches, conv, o.StyleEntetes);
  std::int32_t a = 0;
  for (std::int32_t t : coords.Tranches) {
    grillePolice(c, o.PoliceTranches, conv, Sources->StyleTranche(t, o));
    a = std::max(a, c.LargeurTexte(Sources->LibelleTranche(t, true, o)));
  }
  if (o.LargeurMaxTranche > 0) a = conv.CentimetresEnPixelsX(o.LargeurMaxTranche);
  const std::int32_t marges = o.MargesInternes.MargeEnPixels(0, conv) + o.MargesInternes.MargeEnPixels(2, conv);
  Colonnes.LargeurGauche = (o.PositionsTranche & PlaceAvantGrille) ? a + marges : 0;
  Colonnes.LargeurDroite = (o.PositionsTranche & PlaceApresGrille) ? a + marges : 0;
  bloc.SetColonnes(&Colonnes);
  Colonnes.SetNombre(std::max(r, 1), std::max(r, 1));
  // Cleared for every grid; bands left from the one before would be framed again on this one.
  BandesJours.clear();
  const bool haut = (o.PositionsHoraire & PlaceAvantGrille) != 0, bas = (o.PositionsHoraire & PlaceApresGrille) != 0;
  const std::int32_t ligneHoraires = grilleLigneEntete(o, o.PoliceHoraires, conv);
  const std::int32_t lignesTranches = std::max({n, o.NbTranchesMin, 1});
  TypeSegmentsHoraires segments;
  std::int32_t hauteurBas = 0, reserve = 0;
  if (r > 0) {
    if (coords.ParJours()) CalculerBandesJours(bloc, coords);
    if (haut || bas) coords.Segments(segments);
    if (haut) {
      bloc.SetHauteurLigne(ligneHoraires);
      if (coords.ParJours()) bloc.AvancerLignes(1, false);  // the day names' row
      if (o.HorairesAffiches == 0) bloc.SetHauteurLigne(NiveauxHorairesEnColonnes(bloc, segments).HauteurLigne);
      DessinerHorairesEnColonnes(bloc, coords, segments, true);
      bloc.AvancerLignes(1, false);
    }
    if (bas) {
      hauteurBas = o.HorairesAffiches == 0 ? NiveauxHorairesEnColonnes(bloc, segments).HauteurLigne : ligneHoraires;
      // The label row and, with days, the name row are counted in advance, so that RepartirLignes
      // leaves room for both below the slices.
      reserve = hauteurBas + (coords.ParJours() ? ligneHoraires : 0);
      bloc.HauteurReservee += reserve;
    }
  }
  bloc.RepartirLignes(lignesTranches);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t t = coords.Tranches[static_cast<std::size_t>(i)];
    for (const bool gauche : {true, false}) {
      if (!(o.PositionsTranche & (gauche ? PlaceAvantGrille : PlaceApresGrille))) continue;
      const TRect cel = bloc.RectangleCellule(i, gauche ? 0 : Colonnes.NbColonnes + 2);
      TRect texte;
      RetirerMarges(cel, true, texte, true);
      grillePolice(c, o.PoliceTranches, conv, Sources->StyleTranche(t, o));
      c.Police.Couleur = 0;
      TDessinImp::DessinerTexteAjuste(c, texte, ".", true, AlignCentreV, gauche ? AlignGauche : AlignDroite,
                                      o.PoliceTranches.GetTailleMinPixels(conv), Sources->LibelleTranche(t, true, o));
      std::uint8_t cotes = CoteHaut | CoteBas;
      if (o.RenduGrille->EncadrerTranches) cotes |= gauche ? CoteGauche : CoteDroit;
      bloc.DessinerCadre(cel, cotes);
      if (Trace()) TTraceDebug::Cadre(c, cel, grilleJaune);
    }
  }
  if (r > 0) {
    // The layers go from back to front: texts across, first availabilities, grid lines, second
    // availabilities, thick band lines. The courses follow in DessinerBloc.
    DessinerTextesTravers(false, bloc, coords);
    TPossede<TMatriceDisponibilites> m = Sources->CreerDisponibilites(o, coords);
    if (m) DessinerDisponibilites(false, 1, *m, bloc);
    DessinerLignesGrille(bloc, coords, false);
    if (m) DessinerDisponibilites(false, 0, *m, bloc);
    // The day bands reach the grid's bottom.
    const std::int32_t fond = bloc.RectangleCellule(std::max(n, 1), 1).Top;
    for (TRectJour& j : BandesJours) j.Rect.Bottom = fond;
    DessinerLignesBandes(bloc, coords, false);
    if (bas) {
      // The courses are still to be placed by the slice rows, so the row state is saved before the
      // block moves down to the lower labels.
      const std::int32_t utilisee = bloc.HauteurUtilisee, lignes = bloc.NombreLignes, hauteurLigne = bloc.HauteurLigne;
      bloc.AvancerLignes(lignesTranches, false);
      bloc.SetHauteurLigne(hauteurBas);
      DessinerHorairesEnColonnes(bloc, coords, segments, false);
      if (coords.ParJours()) {
        // The day names' row under the labels: the bands are that row.
        bloc.AvancerLignes(1, false);
        bloc.SetHauteurLigne(ligneHoraires);
        CalculerBandesJours(bloc, coords);
      }
      bloc.HauteurUtilisee = utilisee, bloc.NombreLignes = lignes, bloc.HauteurLigne = hauteurLigne;
    }
  } else {
    std::string texte;
    TraduireCle("ImprimableGrilleAucunCours", texte);
    for (std::int32_t i = 0; i < n; ++i) {
      const TRect cel = bloc.RectangleCellule(i, 1);
      bloc.DessinerCadre(cel, CoteContour);
      DessinerTexteTravers(bloc, cel, false, texte);
    }
  }
  // Takes the lower label rows out of the reserve again, so that what DessinerBloc finds there is
  // only its own share for footer, cross-references and zone.
  bloc.HauteurReservee -= reserve;
}

}  // namespace brevanor
