// The page geometry of a report: the body of its pages, their header line, footer and notice
// line, and the copies of a page laid on one sheet.
#include "print/framework/GeometriePage.h"

#include <algorithm>
#include <cmath>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionRapport.h"

namespace brevanor {

namespace {

// These colours put blue in the high byte and red in the low one, so 0xFF0000 is blue, not red.
constexpr TColor geometrieBleu = 0xFF0000, geometrieVert = 0x00FF00, geometrieBlanc = 0xFFFFFF;

std::string geometrieTraduit(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

TRect geometrieDecale(TRect r, TPointImp d) { return {r.Left + d.X, r.Top + d.Y, r.Right + d.X, r.Bottom + d.Y}; }

// The canvas's font as found, back on every exit.
struct geometrieGardePolice {
  TCanevasImp& c;
  TPoliceImp police = c.Police;
  ~geometrieGardePolice() { c.Police = police; }
};

}  // namespace

// Each operation carries the pen, colour or font it needs, so none depends on the state the canvas
// had before. With an offset of (100, 0), a line recorded from (10, 20) to (50, 20) is drawn from
// (110, 20) to (150, 20).
void RejouerPageSurCanevas(const TPageEnregistree& page, TCanevasImp& c, TPointImp d) {
  const TStyloImp stylo = c.Stylo;
  const TPinceauImp pinceau = c.Pinceau;
  geometrieGardePolice garde{c};
  for (const TOperationImp& o : page.Operations()) {
    switch (o.Genre) {
      case TOperationImp::Ligne:
        c.Stylo = o.Stylo;
        c.Ligne(o.Rect.Left + d.X, o.Rect.Top + d.Y, o.Rect.Right + d.X, o.Rect.Bottom + d.Y);
        break;
      case TOperationImp::Remplir:
        c.Pinceau.Couleur = o.Couleur;
        c.Remplir(geometrieDecale(o.Rect, d));
        break;
      case TOperationImp::Texte: {
        c.Police = o.Police;
        // The clip moves with its text; left at its recorded place it would cut away a copy drawn
        // elsewhere on the sheet.
        const TRect clip = geometrieDecale(o.Clip, d);
        c.Texte(o.Rect.Left + d.X, o.Rect.Top + d.Y, o.Chaine, o.Decoupe ? &clip : nullptr);
        break;
      }
      case TOperationImp::Pixels:
        if (o.Image) c.Pixels(geometrieDecale(o.Rect, d), o.LargeurPixels, o.HauteurPixels, *o.Image);
        break;
      case TOperationImp::SansDecoupage:
        c.SupprimerDecoupage();
        break;
    }
  }
  c.Stylo = stylo;
  c.Pinceau = pinceau;
}

std::string TexteMentionImp(std::int32_t annee) { return "Brevanor " + std::to_string(annee); }

const std::vector<std::int32_t>& TRapport::NombresParPageExacts() {
  static const std::vector<std::int32_t> nombres{1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18, 20, 25, 36, 49, 64};
  return nombres;
}

// Sorting the two sides first makes the result independent of their order on entry: 2100 by 2970
// and 2970 by 2100 both become 2970 by 2100 for Orientation 1.
void TRapport::AppliquerParametresCible() {
  cible_->EcrireParametres();
  const std::int32_t petit = std::min(TaillePapierX, TaillePapierY), grand = std::max(TaillePapierX, TaillePapierY);
  const bool paysage = options_->Orientation == 1;
  TaillePapierX = paysage ? grand : petit;
  TaillePapierY = paysage ? petit : grand;
}

void TRapport::EffacerPage() {
  TCanevasImp* canevas = GetCanvas();
  if (canevas == nullptr) return;
  // The paper sizes are in tenths of a millimetre, so 2100 becomes 21 centimetres before the
  // conversion to pixels.
  const auto& c = Convertisseur();
  TDessinImp::Remplir(*canevas,
                      {0, 0, c.CentimetresEnPixelsX(TaillePapierX / 100.0), c.CentimetresEnPixelsY(TaillePapierY / 100.0)},
                      geometrieBlanc);
}

// Zone is also an input: it caps the size found here, and the header and footer are then taken off
// it. It must hold the full limit again before another call, or their heights would be taken off
// twice.
void TRapport::CalculerMiseEnPage() {
  TOptionsRapport& o = *options_;
  const auto& c = Convertisseur();
  TMargesHautEtBas& zones = o.ZonesEnteteEtPied;
  // One height of 0 is enough to replace both: the two share one unit, so writing a single value
  // in pixels would change the meaning of the other.
  if (zones.MargeEnPixels(1, c) == 0 || zones.MargeEnPixels(3, c) == 0) {
    zones.Haut() = o.PoliceEntete.GetTaillePixels(c);
    zones.Bas() = o.PolicePied.GetTaillePixels(c);
    zones.Unite = impPixel;
  }
  if (!o.AEnTete()) zones.Haut() = 0;
  const std::int32_t enTete = zones.MargeEnPixels(1, c);

  const TTailleImp page = cible_->GetTaillePage();  // the zone is the printable area
  TaillePapierX = static_cast<std::int32_t>(std::floor(c.PixelsXEnDixiemesMm(page.Largeur)));
  TaillePapierY = static_cast<std::int32_t>(std::floor(c.PixelsYEnDixiemesMm(page.Hauteur)));
  // The arrangement gives columns as Largeur and rows as Hauteur. Margins are divided like the
  // page, so a left margin of 100 pixels becomes 50 in each of two copies side by side.
  const TTailleImp d = CalculerDisposition(o.CopiesParFeuille, o.Orientation == 1);
  const TTailleImp cellule{page.Largeur / d.Largeur, page.Hauteur / d.Hauteur};
  const std::int32_t gauche = o.Marges.MargeEnPixels(0, c) / d.Largeur, haut = o.Marges.MargeEnPixels(1, c) / d.Hauteur,
                     droite = o.Marges.MargeEnPixels(2, c) / d.Largeur, bas = o.Marges.MargeEnPixels(3, c) / d.Hauteur;
  const TMarges& bord = cible_->Options->MargesPeripherique;
  const std::int32_t bordG = bord.MargeEnPixels(0, c), bordH = bord.MargeEnPixels(1, c),
                     bordD = bord.MargeEnPixels(2, c), bordB = bord.MargeEnPixels(3, c);
  std::int32_t largeur = cellule.Largeur - std::max(droite, bordD);
  std::int32_t hauteur = cellule.Hauteur - std::max(bas, bordB);
  // Origine counts from the edge of the printable area, so only the part of a margin beyond the
  // device's own is added. With a cell of 1000, margins of 60 and 50 and device margins of 20, X
  // is 40 and the width 1000 - 50 - 20 - 40 = 890.
  Origine = {std::max(gauche - bordG, 0), std::max(haut - bordH, 0)};
  largeur -= bordG + Origine.X;
  hauteur -= bordH + Origine.Y;
  Zone = {std::min(Zone.Largeur, largeur), std::min(Zone.Hauteur, hauteur)};
  sousPage_.reset();
  sousPageOuverte_ = false;

  std::int32_t mention = 0;
  if (TCanevasImp* canevas = GetCanvas()) {
    const std::int32_t minimum = o.PolicePied.TailleMin > 0 ? o.PolicePied.GetTailleMinPixels(c) : c.PointsEnPixels(1);
    canevas->Police.Hauteur = -minimum;
    mention = canevas->HauteurTexte(TexteMentionImp(MaintenantImp().Annee));
  }
  const std::int32_t lignes = o.AvecPied ? static_cast<std::int32_t>(o.LignesPied.size()) : 0;
  // With a spacing of 10, two lines of 12 and a notice of 8 the footer takes 42, unless the bottom
  // zone is larger.
  HauteurPied = std::max(o.EspacePied.MargeEnPixels(1, c) + o.PolicePied.GetTaillePixels(c) * lignes +
                             (o.AvecMention ? mention : 0),
                         zones.MargeEnPixels(3, c));
  Origine.Y += enTete;
  Zone.Hauteur -= enTete + HauteurPied;
  // The printable may move Origine and shrink Zone on a page, so DebuterPage and TerminerPage
  // start again from these copies.
  origineSauvee_ = Origine;
  zoneSauvee_ = Zone;
  InitialiserCurseur();
}

void TRapport::DebuterPage() {
  if (options_->CopiesParFeuille >= 2) {
    sousPage_ = cible_->CreerPage();
    sousPageOuverte_ = true;
  }
  Origine = origineSauvee_;
  Zone = zoneSauvee_;
  InitialiserCurseur();
  if (courant_ == nullptr) return;
  // The block is needed only while the page header is drawn. The cursor is set up again afterwards
  // because DessinerEnTetePage may have changed Origine and Zone.
  TBlocImpression* bloc = ReserverBloc(Zone, nullptr, false);
  if (bloc == nullptr) return;
  struct Garde {
    TRapport& r;
    TBlocImpression*& b;
    ~Garde() { r.LibererBloc(b, false); }
  } garde{*this, bloc};
  courant_->DessinerEnTetePage(*bloc, Origine, Zone);
  InitialiserCurseur();
}

void TRapport::TerminerPage() {
  cible_->NouveauDocument(NombrePages());
  // Header and footer are placed around the full body, so the room taken by the printable's page
  // header is given back first. They have to be drawn before ComposerFeuille, which copies the
  // finished page onto the sheet.
  Origine = origineSauvee_;
  Zone = zoneSauvee_;
  if (TCanevasImp* canevas = GetCanvas()) {
    geometrieGardePolice garde{*canevas};
    if (options_->AEnTete()) DessinerEnTete();
    DessinerPied();
  }
  ComposerFeuille();
}

// Needs a canvas, which TerminerPage has checked. Empty parts are dropped before joining: "A", ""
// and "B" give "A - B", without a doubled separator.
void TRapport::DessinerEnTete() {
  const TOptionsRapport& o = *options_;
  const auto& c = Convertisseur();
  TCanevasImp& canevas = *GetCanvas();
  if (!o.PoliceEntete.Nom.empty()) canevas.Police.Nom = o.PoliceEntete.Nom;
  if (o.PoliceEntete.TailleSouhaitee > 0) canevas.Police.Hauteur = -o.PoliceEntete.GetTaillePixels(c);
  std::vector<std::string> droite;
  if (o.EnteteDate) droite.push_back(FormaterDateHeureImp(MaintenantImp()));
  if (o.EnteteNumPage)
    droite.push_back(geometrieTraduit("ImpressionMecanismePage") + " " +
                     std::to_string(cible_->Documents.NombrePagesDocumentCourant()));
  if (o.EnteteNomBase) droite.push_back(o.TexteBase);
  std::string texteDroite;
  for (const std::string& t : droite) {
    if (t.empty()) continue;
    if (!texteDroite.empty()) texteDroite += " - ";
    texteDroite += t;
  }
  const std::string texteGauche = o.EnteteNomEtablissement ? o.TexteEtablissement : std::string();
  const TRect r{Origine.X, Origine.Y - o.ZonesEnteteEtPied.MargeEnPixels(1, c), Origine.X + Zone.Largeur, Origine.Y};
  if (o.TraceDebug) TTraceDebug::CadreLibelle(canevas, r, "debug entete", geometrieBleu);
  TDessinImp::DessinerDeuxTextes(canevas, r, AlignCentreV, o.PoliceEntete.GetTailleMinPixels(c), texteGauche,
                                 texteDroite);
}

// The notice takes the lowest line at the minimum size, the one CalculerMiseEnPage measured, and
// lifts bas; the footer lines are then stacked above it.
void TRapport::DessinerPied() {
  const TOptionsRapport& o = *options_;
  const auto& c = Convertisseur();
  TCanevasImp& canevas = *GetCanvas();
  std::int32_t bas = Origine.Y + Zone.Hauteur + HauteurPied;
  const std::int32_t droite = Origine.X + Zone.Largeur;
  TDessinImp::AppliquerPolice(canevas.Police, o.PolicePied.Nom, o.PolicePied.TailleMin > 0 ? o.PolicePied.TailleMin : 1,
                              c);
  canevas.Police.Couleur = 0;
  if (o.AvecMention) {
    const std::string mention = TexteMentionImp(MaintenantImp().Annee);
    const std::int32_t h = canevas.HauteurTexte(mention);
    canevas.Texte(droite - canevas.LargeurTexte(mention), bas - h, mention);
    bas -= h;
    if (o.TraceDebug)
      TTraceDebug::Cadre(canevas, {Origine.X, Origine.Y + Zone.Hauteur + o.EspacePied.MargeEnPixels(1, c), droite, bas},
                         geometrieVert);
  }
  const auto n = static_cast<std::int32_t>(o.LignesPied.size());
  if (!o.AvecPied || n == 0) return;
  const std::int32_t h = o.PolicePied.GetTaillePixels(c);
  canevas.Police.Hauteur = -h;
  for (std::int32_t i = 0; i < n; ++i) {
    // For bas at 100, two lines of 12 lie at 76 to 88 and 88 to 100, so the last line ends at bas.
    const TRect r{Origine.X, bas - h * (n - i), droite, bas - h * (n - i - 1)};
    TDessinImp::DessinerTexte(canevas, r, ".", true, AlignCentreV, AlignGauche, o.LignesPied[static_cast<std::size_t>(i)]);
  }
}

void TRapport::ComposerFeuille() {
  if (!sousPageOuverte_) return;
  Zone = cible_->GetZoneImprimable();
  const TTailleImp d = CalculerDisposition(options_->CopiesParFeuille, options_->Orientation == 1);
  const TTailleImp cellule{Zone.Largeur / d.Largeur, Zone.Hauteur / d.Hauteur};
  Origine = {0, 0};
  InitialiserCurseur();
  const TPossede<TPageEnregistree> image = std::move(sousPage_);  // freed on every exit
  sousPageOuverte_ = false;
  TCanevasImp* feuille = GetCanvas();
  if (feuille == nullptr || cellule.Largeur <= 0 || cellule.Hauteur <= 0) return;
  // Cells of a size above 0 fill the sheet's lines; never more than the arrangement holds.
  for (std::int32_t n = 0; n < d.Largeur * d.Hauteur; ++n) {
    // The block serves only to find the corner of the next free cell; the whole recorded page is
    // replayed from there, and a null block ends the copies early.
    TBlocImpression* bloc = ReserverBloc(cellule, nullptr, false);
    if (bloc == nullptr) break;
    const TPointImp coin{bloc->Rect.Left, bloc->Rect.Top};
    LibererBloc(bloc, false);
    RejouerPageSurCanevas(*image, *feuille, coin);
  }
}

}  // namespace brevanor
