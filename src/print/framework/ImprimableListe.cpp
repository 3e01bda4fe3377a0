/*
 * Draws lists into the blocks that a report hands out page by page. The general list asks for the
 * rest of a page, checks that heading, item and footer fit, then draws them through overridable
 * steps; the column list works out its rows per page when the run begins and fills them cell by
 * cell through drawing routines. The list's current row carries the position from one block to the
 * next, and the block's used height carries it from one drawing step to the next. Fonts and
 * margins must be derived from the list font before heights are measured, and the pixel
 * conversions need the run's converter.
 */
#include "print/framework/ImprimableListe.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUnites.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableListe, TImprimable)
BV_DEFINIR_CLASSE(TColonneOldListe, TColonne)
BV_DEFINIR_CLASSE(TColonnesImprimableOldListe, TColonnesImprimableListe)
BV_DEFINIR_CLASSE(TOldListe, TListe)
BV_DEFINIR_CLASSE(TImprimableOldListe, TImprimableListe)

namespace {

constexpr TChaineDeRessource RS_ReduisezPolice{"ImprimableListe_RS_ReduisezPolice", "Reduisez la police ou les marges"};

// The canvas font put back on leaving, also on an exception.
struct listeGardePolice {
  TCanevasImp& c;
  TPoliceImp police;
  // The font is copied but the canvas is held by reference, so the canvas must outlive the guard.
  explicit listeGardePolice(TCanevasImp& canevas) : c(canevas), police(canevas.Police) {}
  ~listeGardePolice() { c.Police = police; }
};

// Writes all four attributes, so a style of 0 clears whatever earlier drawing left on the font.
void listeStyle(TPoliceImp& p, std::uint8_t style) {
  p.Gras = (style & StyleGras) != 0;
  p.Italique = (style & StyleItalique) != 0;
  p.Souligne = (style & StyleSouligne) != 0;
  p.Barre = (style & StyleBarre) != 0;
}

// The white under a block, 10 pixels past its right and bottom edges.
void listeBlanchir(TCanevasImp& c, const TRect& r) {
  TDessinImp::Remplir(c, {r.Left, r.Top, r.Right + 10, r.Bottom + 10}, clWhite);
}

}  // namespace

// ---- Lists of items

void TImprimableListe::Construire() { SetOptions(CreerOptionsImprimable()); }

TPossede<TOptionsImprimable> TImprimableListe::CreerOptionsImprimable() {
  return CreerPossede<TOptionsImprimableListe>();
}

void TImprimableListe::SetLigneEnTete(std::int32_t i, std::string texte) {
  if (i < 0) return;
  if (static_cast<std::size_t>(i) >= LignesEnTete.size()) LignesEnTete.resize(static_cast<std::size_t>(i) + 1);
  LignesEnTete[static_cast<std::size_t>(i)] = std::move(texte);
}

// Number and options type must both match. A target can share another's options, so finding
// printer options does not by itself prove that the report is on target 1.
bool TImprimableListe::EstNoirEtBlanc() const {
  const TCibleRapport* cible = Rapport.GetCible();
  if (cible == nullptr || Rapport.NumeroCible() != 1) return false;
  const auto* o = dynamic_cast<const TOptionsCibleImprimante*>(cible->Options.get());
  return o != nullptr && o->NoirEtBlanc;
}

bool TImprimableListe::EstUnDocumentParRessource() const {
  const TCibleRapport* cible = Rapport.GetCible();
  if (cible == nullptr || Rapport.NumeroCible() != 3) return false;
  const auto* o = dynamic_cast<const TOptionsCiblePDF*>(cible->Options.get());
  return o != nullptr && o->UnDocumentParRessource;
}

// Resets style and colour as well as name and size, because a cell drawn earlier may have changed
// them on the same canvas.
void TImprimableListe::AppliquerPoliceListe(TCanevasImp& c) const {
  const TPoliceImpression& p = Options().Police;
  TDessinImp::AppliquerPolice(c.Police, p.Nom, p.TailleSouhaitee, Rapport.Convertisseur());
  listeStyle(c.Police, 0);
  c.Police.Couleur = clBlack;
}

// The sums are made in 64 bits so they cannot overflow. With Top 100, Bottom 500, 300 used and 40
// reserved, a height of 60 still fits (460 against 460) and 61 does not.
bool TImprimableListe::ResteLaPlace(const TBlocImpression& bloc, std::int32_t h) const {
  return static_cast<std::int64_t>(bloc.Rect.Bottom) - bloc.HauteurReservee >=
         static_cast<std::int64_t>(bloc.Rect.Top) + bloc.HauteurUtilisee + h;
}

void TImprimableListe::DessinerImageListe(TCanevasImp& c, const TRect& r, TColor fond, const IImageImp* image) const {
  TDessinImp::DessinerImage(c, r, fond, EstNoirEtBlanc(), image);
}

std::int32_t TImprimableListe::HauteurLigneTexte() const { return Options().HauteurLigne(Rapport.Convertisseur()); }

// Splits the text to the width of columns premiere to derniere and draws the lines from the used
// height down. The block is not advanced: hauteur returns the new used height, measured from the
// block's top, and the caller has to apply it.
bool TImprimableListe::DessinerTexteMultiligne(TBlocImpression& bloc, std::string_view texte,
                                               std::string_view delimiteurs, bool margeBasParLigne,
                                               std::int32_t premiere, std::int32_t derniere, std::uint8_t vertical,
                                               std::uint8_t horizontal, std::int32_t& hauteur) const {
  TCanevasImp& c = *bloc.Canevas;
  const auto& conv = Rapport.Convertisseur();
  const std::int32_t haut = Options().MargesInternes.MargeEnPixels(1, conv);
  const std::int32_t bas = Options().MargesInternes.MargeEnPixels(3, conv);
  // The bottom margin counts once per line or once after the last. With a 40 pixel font and
  // margins of 5, three lines take 150 pixels in the first case and 140 in the second.
  const std::int32_t hl = std::abs(c.Police.Hauteur) + haut + (margeBasParLigne ? bas : 0);
  TRect zone = bloc.Rect;
  if (bloc.Colonnes != nullptr) {
    // The position of column derniere + 1 is the right edge of derniere. Both edges are kept
    // inside the block.
    zone.Left = std::max(bloc.Rect.Left + bloc.Colonnes->PositionColonne(premiere), bloc.Rect.Left);
    zone.Right = std::min(bloc.Rect.Left + bloc.Colonnes->PositionColonne(derniere + 1), bloc.Rect.Right);
  }
  std::vector<std::string> lignes;
  bool resultat = TDessinImp::DecouperTexte(c, RognerImp(texte), &lignes, delimiteurs, zone.Largeur());
  std::int32_t dessinees = 0;
  for (const std::string& ligne : lignes) {
    const TRect r{zone.Left, bloc.Rect.Top + bloc.HauteurUtilisee + dessinees * hl, zone.Right,
                  bloc.Rect.Top + bloc.HauteurUtilisee + (dessinees + 1) * hl};
    // A line that would cross the block's bottom is dropped with those after it, and the false
    // result tells the caller that text is left over.
    if (r.Bottom > bloc.Rect.Bottom) {
      resultat = false;
      break;
    }
    TImprimable::DessinerTexte(c, r, "", false, vertical, horizontal, ligne);
    ++dessinees;
  }
  hauteur = dessinees * hl + bloc.HauteurUtilisee + (margeBasParLigne ? 0 : bas);
  return resultat;
}

// Millimetres on the paper become device pixels counted from the device's own margins. At 600 dpi,
// 25.4 mm is 600 pixels, and a device margin of 100 pixels brings it to 500. Without a target or
// options nothing is subtracted.
TRect TImprimableListe::RectanglePapier(const TRectangleMm& r) const {
  const auto& c = Rapport.Convertisseur();
  std::int32_t bordG = 0, bordH = 0;
  if (const TCibleRapport* cible = Rapport.GetCible(); cible != nullptr && cible->Options != nullptr) {
    bordG = cible->Options->MargesPeripherique.MargeEnPixels(0, c);
    bordH = cible->Options->MargesPeripherique.MargeEnPixels(1, c);
  }
  return {c.CentimetresEnPixelsX(r.Gauche / 10) - bordG, c.CentimetresEnPixelsY(r.Haut / 10) - bordH,
          c.CentimetresEnPixelsX(r.Droite / 10) - bordG, c.CentimetresEnPixelsY(r.Bas / 10) - bordH};
}

void TImprimableListe::Reinitialiser() {
  Sources.Vider();
  TImprimable::Reinitialiser();
}

void TImprimableListe::PreparerColonnes(TBlocImpression&) {
  if (TListe* l = ListeCourante()) l->Colonnes->ViderColonnes();
}

// Gives 0 when there is no list or it is finished, so the space test in DessinerBloc then counts
// the heading and footer alone.
std::int32_t TImprimableListe::HauteurElement(TBlocImpression&) {
  const TListe* l = ListeCourante();
  return l != nullptr && !l->EstFinie() ? HauteurLigneTexte() : 0;
}

void TImprimableListe::DemanderBloc(bool debutPage, bool, std::uint8_t& drapeaux, TTailleImp& taille) {
  const TListe* liste = ListeCourante();
  if (liste == nullptr || liste->EstFinie()) {
    drapeaux = BlocRienAImprimer;
    return;
  }
  drapeaux = liste->Drapeaux;
  // At the top of a page the request for a new page is already met; keeping the flag would ask for
  // another one.
  if (debutPage) drapeaux &= static_cast<std::uint8_t>(~BlocNouvellePage);
  // One column by one row: the size starts as that of a block filling the whole zone, and is
  // reduced below.
  Rapport.CalculerTailleBloc(1, 1, taille, &Options().Gouttieres);
  if (debutPage || (drapeaux & BlocHauteurEntiere)) return;
  // The rest of the page under the current line of blocks, else a whole page.
  const std::int64_t u = static_cast<std::int64_t>(Options().Gouttieres.MargeEnPixels(1, Rapport.Convertisseur())) +
                         (Rapport.Curseur().BasLigne - Rapport.Origine.Y);
  if (u > 0 && u < taille.Hauteur) taille.Hauteur -= static_cast<std::int32_t>(u);
  else drapeaux = BlocHauteurEntiere;
}

bool TImprimableListe::DessinerBloc(TBlocImpression& bloc, bool premierBlocPage) {
  TListe* liste = ListeCourante();
  if (liste == nullptr || liste->EstFinie() || bloc.Canevas == nullptr) return false;
  TCanevasImp& c = *bloc.Canevas;
  const bool debug = Rapport.Options().TraceDebug;
  listeGardePolice garde(c);
  bloc.Vider();
  listeBlanchir(c, bloc.Rect);
  if (debug) TTraceDebug::Cadre(c, bloc.Rect, clRed);
  // Font, line height and columns are set before the space test, because the heights it adds up
  // may depend on them.
  AppliquerPoliceListe(c);
  SetHauteurLigneTexte(bloc, 1.0);
  bloc.SetColonnes(liste->Colonnes.get());
  PreparerColonnes(bloc);
  // Heading, one element and footer must fit together, so that a heading is not left without an
  // element under it. At the top of a page no larger space can follow, hence the exception;
  // further down, the block stays white and the list keeps its position.
  if (!ResteLaPlace(bloc, HauteurEnTeteListe(bloc) + HauteurElement(bloc) + HauteurPiedListe(bloc))) {
    if (premierBlocPage) throw EExceptionImpressionImpossibleEspace(TexteRessource(RS_ReduisezPolice));
    if (debug) TTraceDebug::CadreLibelle(c, bloc.Rect, "debug bloc ignoré", clPurple);
    return true;
  }
  // Position before drawing, compared afterwards. Row and first column are both kept because a
  // change in either one counts as progress.
  const std::int32_t ligne = liste->LigneCourante, colonne = liste->PremiereColonneAffichee;
  DessinerEnTeteListe(bloc);
  bool r = DessinerElements(bloc);
  if (debug) {
    const std::int32_t y = bloc.Rect.Top + bloc.HauteurUtilisee;
    TTraceDebug::Ligne(c, bloc.Rect.Left, y, bloc.Rect.Right, y, "Fin de liste", clTeal, false);
  }
  DessinerPiedListe(bloc);
  // Items that drew nothing and did not move the list on would be asked again for ever: on
  // the first block of a page nothing fits, on another the list goes on lower down.
  if (!r && !liste->EstFinie() && liste->LigneCourante == ligne && liste->PremiereColonneAffichee == colonne) {
    if (premierBlocPage) throw EExceptionImpressionImpossibleEspace(TexteRessource(RS_ReduisezPolice));
    r = true;
  }
  if (r) Sources.NoterPage(Rapport.NombrePages());
  Rapport.AvancerProgression();
  return r;
}

void TImprimableListe::DessinerEnTetePage(TBlocImpression& bloc, TPointImp& origine, TTailleImp& zone) {
  if (bloc.Canevas == nullptr) return;
  // Every page's top in the fonts of the run, the first one too (drawn before the run starts).
  AppliquerPolices();
  TCanevasImp& c = *bloc.Canevas;
  const auto& conv = Rapport.Convertisseur();
  const bool debug = Rapport.Options().TraceDebug;
  listeGardePolice garde(c);
  bloc.Vider();
  bool dessine = false;
  if (!LignesEnTete.empty()) {
    bloc.HauteurLigne = HauteurLigneTexte();
    AppliquerPoliceListe(c);
    const auto n = static_cast<std::int32_t>(LignesEnTete.size());
    for (std::int32_t i = 0; i < n; ++i)
      TImprimable::DessinerTexte(c, bloc.RectangleLignes(i, 1), ".", true, AlignCentreV, AlignGauche,
                                 LignesEnTete[static_cast<std::size_t>(i)]);
    if (debug) TTraceDebug::CadreLibelle(c, bloc.RectangleLignes(0, n), "Debug Entete", clRed);
    bloc.AvancerLignes(n, true);
    // The margin is laid out as one more line whose height is the margin, at least 1 pixel.
    bloc.HauteurLigne = std::max(Options().MargeEnTetePage.MargeEnPixels(1, conv), 1);
    bloc.AvancerLignes(1, true);
    dessine = true;
  }
  if (GetOptionsListe().AvecTitre) {
    DessinerTitre(bloc);
    dessine = true;
  }
  if (dessine) {
    // The space under the header lines and title is added once, and not at all when neither was
    // drawn.
    bloc.HauteurLigne = Options().RenduTitre.MargeTitre.MargeEnPixels(1, conv);
    if (debug) TTraceDebug::Cadre(c, bloc.RectangleLignes(bloc.NombreLignes, 1), clRed);
    if (debug) TTraceDebug::Libelle(c, bloc.RectangleLignes(bloc.NombreLignes, 1), "Debug marge sous le titre - entete", clRed);
    bloc.AvancerLignes(1, true);
  }
  // Origin and height change by the same amount, so the zone's bottom stays put: with 120 used, an
  // origin of 200 and a height of 2000 become 320 and 1880, still ending at 2200.
  origine.Y += bloc.HauteurUtilisee;
  zone.Hauteur -= bloc.HauteurUtilisee;
}

void TImprimableListe::DessinerTitre(TBlocImpression& bloc) {
  TCanevasImp& c = *bloc.Canevas;
  const auto& conv = Rapport.Convertisseur();
  const TRenduTitre& rendu = Options().RenduTitre;
  // Set before any rectangle is asked for, since the block places lines by its current line
  // height. It covers the title font plus the top and bottom inner margins.
  bloc.HauteurLigne = rendu.Police.GetTaillePixels(conv) + Options().MargesInternes.MargeEnPixels(1, conv) +
                      Options().MargesInternes.MargeEnPixels(3, conv);
  TDessinImp::AppliquerPolice(c.Police, rendu.Police.Nom, rendu.Police.TailleSouhaitee, conv);
  c.Police.Pas = TPasPolice::Defaut;
  c.Police.Couleur = clBlack;
  listeStyle(c.Police, rendu.StylePolice);
  const TRect r = bloc.RectangleLignes(bloc.NombreLignes, 1);
  TImprimable::DessinerTexteAjuste(c, r, ".", true, AlignCentreV, static_cast<std::uint8_t>(rendu.Alignement),
                                   rendu.Police.GetTailleMinPixels(conv), Options().Titre);
  if (Rapport.Options().TraceDebug) TTraceDebug::CadreLibelle(c, r, "Debug titre page", clGreen);
  bloc.AvancerLignes(1, true);
  // Runs once the title's line is counted as used, so whatever an override draws starts below it.
  ApresTitre(bloc);
}

// Overwrites the options with values derived from the list font. They are computed from that font
// and not from their own earlier values, so repeated calls give the same result: a list at 10
// points gives a title at 13 each time, up to the maximum size.
void TImprimableListe::AppliquerPolices() {
  TOptionsImprimable& o = Options();
  o.RenduTitre.Police.TailleSouhaitee = std::min(o.Police.TailleSouhaitee + 3, TaillePoliceMaxImp);
  o.RenduTitre.Police.Nom = o.Police.Nom;
  o.PoliceCommentaire.TailleSouhaitee = o.Police.TailleSouhaitee;
  o.PoliceCommentaire.Nom = o.Police.Nom;
  TOptionsRapport& r = Rapport.Options();
  // The header font takes the name alone and keeps its own size, unlike the footer font.
  r.PoliceEntete.Nom = o.Police.Nom;
  r.PolicePied.TailleSouhaitee = o.Police.TailleSouhaitee;
  r.PolicePied.Nom = o.Police.Nom;
  const auto& c = Rapport.Convertisseur();
  // From points to whole pixels, then tenths of a millimetre, then centimetres. At 600 dpi, 12
  // points are 100 pixels or about 0.423 cm, so a margin ratio of 0.1 gives about 0.042 cm.
  const double centimetres = c.PixelsYEnDixiemesMm(c.PointsEnPixels(o.Police.TailleSouhaitee)) / 100;
  const TOptionsImprimableListe& l = GetOptionsListe();
  o.MargesInternes.Unite = impCentimetre;
  o.MargesInternes.Haut() = o.MargesInternes.Bas() = l.RapportMargeVerticale * centimetres;
  o.MargesInternes.Gauche() = o.MargesInternes.Droite() = l.RapportMargeHorizontale * centimetres;
}

// ---- Column lists

std::int32_t TColonnesImprimableOldListe::ConvertirLargeur(std::int32_t x, const TConvertisseurUnitesImp& c) const {
  // A column gets at most the width the earlier ones left. With 1000 available and 900 taken, a
  // request for 250 gives 100; once the width is used up, further columns get 0.
  const std::int32_t libre = std::max(LargeurDisponible - LargeurTotale(), 0);
  return std::clamp(TColonnesImprimableListe::ConvertirLargeur(x, c), 0, libre);
}

// AjouterColonneDessin casts new columns to this type without a check, so an override must return
// it or a type derived from it.
TPossede<TColonne> TColonnesImprimableOldListe::CreerColonne() const { return CreerPossede<TColonneOldListe>(); }

TOldListe::TOldListe() : TListe(CreerPossede<TColonnesImprimableOldListe>()) {}

// Clears the row count, so the count has to be set after initialisation; SetNombreLignes writes it
// after starting the sources.
void TOldListe::Initialiser() {
  TListe::Initialiser();
  NombreLignes = 0;
}

TPossede<TOptionsImprimable> TImprimableOldListe::CreerOptionsImprimable() {
  return CreerPossede<TOptionsImprimableOldListe>();
}

// Creates the list on first use. The cast is unchecked: the first source must be a TOldListe. The
// reference ends when the sources are emptied.
TOldListe& TImprimableOldListe::OldListe() {
  if (Sources.Nombre() == 0) Sources.Ajouter(CreerPossede<TOldListe>());
  return static_cast<TOldListe&>(Sources.Liste(0));
}

// Starts again with a new list, so columns defined earlier are gone, and references to the former
// list or its columns must not be used afterwards.
void TImprimableOldListe::SetNombreLignes(std::int32_t n) {
  Sources.Vider();
  TOldListe& l = OldListe();
  Sources.Commencer();
  l.NombreLignes = n;
  l.LigneCourante = 0;
}

void TImprimableOldListe::CalculerLignesParPage() {
  TOptionsImprimableOldListe& o = GetOptionsOldListe();
  const std::int32_t h = o.HauteurLigneDonnees(Rapport.Convertisseur());
  // Whole rows in the zone, less the heading rows: 2000 pixels with rows of 45 hold 44, and 2
  // heading rows leave 42. A row height of 0 gives no rows and ends in the exception below, like a
  // zone that is too small.
  const std::int32_t n = h > 0 ? Rapport.Zone.Hauteur / h - o.NombreLignesEnTete : 0;
  if (n <= 0) {
    std::string t;
    TraduireCle("ImprimableListeTransEspaceInsuffisant", t);
    throw EExceptionImpressionAnnoncee(t);
  }
  o.SetNombreLignesParPage(n);
}

void TImprimableOldListe::ViderColonnesListe() {
  if (Sources.Nombre() > 0) OldListe().Colonnes->ViderColonnes();
}

// Looks at the sources directly, because OldListe would create a list where this const method must
// just answer 0.
std::int32_t TImprimableOldListe::NombreColonnesListe() const {
  return Sources.Nombre() > 0 ? Sources.Liste(0).Colonnes->NombreColonnes() : 0;
}

// Adds the column after the last one. The returned reference is short-lived: DessinerBloc empties
// the columns before it defines them and again when it leaves.
TColonneOldListe& TImprimableOldListe::AjouterColonneDessin(TDessinColonneOldListe dessin, std::int32_t largeur) {
  TColonnesImprimableOldListe& colonnes = OldListe().ColonnesOldListe();
  auto& c = static_cast<TColonneOldListe&>(
      colonnes.AjouterColonneMesuree(colonnes.NombreColonnes() + 1, largeur, 0, Rapport.Convertisseur()));
  c.Dessiner = std::move(dessin);
  return c;
}

TColonneOldListe& TImprimableOldListe::AjouterColonne(TRoutineColonne routine, std::int32_t largeur) {
  return AjouterColonneDessin(routine, largeur);
}

TColonneOldListe& TImprimableOldListe::AjouterColonneDonnee(TRoutineColonneDonnee routine, std::int32_t donnee,
                                                            std::int32_t largeur) {
  return AjouterColonneDessin(
      [routine, donnee](TImprimableOldListe& i, std::int32_t l, bool t, bool d, const TRect& r, TCanevasImp& c) {
        routine(i, l, t, d, r, c, donnee);
      },
      largeur);
}

// Columns count from 1 here: 2 to 3 runs from position 1, the left edge of column 2, to position
// 3, the right edge of column 3. Outside DessinerBloc there is no current block and r is left as
// it was.
void TImprimableOldListe::EtendueColonnes(TRect& r, std::int32_t premiere, std::int32_t derniere) const {
  if (bloc_ == nullptr || bloc_->Colonnes == nullptr) return;
  r.Left = bloc_->Rect.Left + bloc_->Colonnes->PositionColonne(premiere - 1);
  r.Right = bloc_->Rect.Left + bloc_->Colonnes->PositionColonne(derniere);
}

// Rows count from 0 and include the heading rows, matching the row number passed to the drawing
// routines.
void TImprimableOldListe::EtendueLignes(TRect& r, std::int32_t premiere, std::int32_t derniere) const {
  if (bloc_ == nullptr) return;
  r.Top = bloc_->RectangleLignes(premiere, 1).Top;
  r.Bottom = bloc_->RectangleLignes(derniere, 1).Bottom;
}

// In millimetres, since the paper size is in tenths: 2100 with margins of 10 on both sides gives
// 190.
double TImprimableOldListe::LargeurImprimable() const {
  const auto& c = Rapport.Convertisseur();
  const TMarges& m = Rapport.Options().Marges;
  return Rapport.TaillePapierX / 10.0 - m.MargeEnMillimetres(0, c) - m.MargeEnMillimetres(2, c);
}

double TImprimableOldListe::HauteurImprimable() const {
  const auto& c = Rapport.Convertisseur();
  const TMarges& m = Rapport.Options().Marges;
  return Rapport.TaillePapierY / 10.0 - m.MargeEnMillimetres(3, c) - m.MargeEnMillimetres(1, c);
}

void TImprimableOldListe::Commencer() {
  TImprimableListe::Commencer();
  AppliquerPolices();
  // Needs the margins that AppliquerPolices has just rewritten, because row height is read from
  // the same options.
  CalculerLignesParPage();
  bloc_ = nullptr;
}

void TImprimableOldListe::Reinitialiser() {
  bloc_ = nullptr;
  TImprimableListe::Reinitialiser();
}

bool TImprimableOldListe::DessinerBloc(TBlocImpression& bloc, bool) {
  if (bloc.Canevas == nullptr || Sources.EstFini() || OldListe().EstFinie()) return false;
  TOldListe& liste = OldListe();
  TColonnesImprimableOldListe& colonnes = liste.ColonnesOldListe();
  TCanevasImp& c = *bloc.Canevas;
  const TOptionsImprimableOldListe& o = GetOptionsOldListe();
  // The font, the columns and the current block given back on any exit.
  struct Garde {
    TImprimableOldListe& imprimable;
    TColonnesImprimableOldListe& colonnes;
    // Built in place, so the font is put back once, after the destructor's body has emptied the
    // columns and cleared the block.
    listeGardePolice police;
    ~Garde() {
      colonnes.ViderColonnes();
      imprimable.bloc_ = nullptr;
    }
  } garde{*this, colonnes, listeGardePolice(c)};
  // Lets EtendueColonnes and EtendueLignes work while the routines draw. It is set after the guard
  // exists, so an exception clears it too.
  bloc_ = &bloc;
  bloc.HauteurReservee = bloc.HauteurUtilisee = 0;
  bloc.SetColonnes(&colonnes);
  // Columns are defined afresh for the block; without this, DefinirColonnes would add to those
  // already there.
  colonnes.ViderColonnes();
  DefinirColonnes();
  listeBlanchir(c, bloc.Rect);
  bloc.HauteurLigne = o.HauteurLigneDonnees(Rapport.Convertisseur());
  const std::int32_t titres = o.NombreLignesEnTete, lignes = o.NombreLignesEnTete + o.NombreLignesParPage;
  if (Rapport.Options().TraceDebug) {
    TTraceDebug::Cadre(c, bloc.Rect, clOlive);
    TTraceDebug::Cadre(c, bloc.RectangleLignes(0, titres), clYellow);
    TTraceDebug::Cadre(c, bloc.RectangleLignes(titres, o.NombreLignesParPage), clRed);
  }
  // The list's row counts from 0 and AllerALigne takes it from 1. The call comes before the
  // heading rows, so their routines already run with the block's first row selected.
  AllerALigne(liste.LigneCourante + 1);
  // With 2 heading rows and 42 data rows this makes 44 passes, fewer if the list ends first.
  // Heading rows leave the list where it is.
  for (std::int32_t i = 0; i < lignes && !liste.EstFinie(); ++i) {
    const bool titre = i < titres;
    for (std::int32_t k = 0; k < colonnes.NombreColonnes(); ++k) {
      // Applied again for each cell, because the previous routine may have changed the font.
      AppliquerPoliceListe(c);
      const TDessinColonneOldListe& dessin = colonnes.ColonneOldListe(k).Dessiner;
      // The routine gets the row's number within the block, not within the list. A column without
      // a routine stays blank.
      if (dessin) dessin(*this, i, titre, !titre, liste.RectangleCellule(bloc, i, k, 1), c);
    }
    if (titre) continue;
    liste.Avancer();
    // The dialog is never moved past its last row.
    if (!liste.EstFinie()) AllerALigne(liste.LigneCourante + 1);
  }
  Rapport.AvancerProgression();
  return lignes >= 2;
}

}  // namespace brevanor
