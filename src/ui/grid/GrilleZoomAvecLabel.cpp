/*
 * Surrounds one week grid with a title bar, two pairs of radio buttons, a period chooser and a row
 * of day footers, and keeps them in step with the grid. The grid holds the state: resource kind,
 * resource, weeks, calendar and display modes are read from it and written to it, while the
 * display flags shared between grids live in the grid context. A caller sets the kind first, then
 * AfficherRessource sets the resource and refreshes title, toggle, chooser and footers in turn.
 * Disposer computes the placement, and runs again after a resize or when the footers or the
 * chooser appear or go. Clicks in the title or chooser change the grid or the context, then come
 * back through Actualiser.
 */
#include "ui/grid/GrilleZoomAvecLabel.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "app/application/PeriodesEcranPrincipal.h"
#include "kernel/Traduire.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/models/GrilleAvecLabel.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/ChoixPeriodes.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {

namespace {

using namespace grillelabel;

QString labelQ(const std::string& s) { return QString::fromStdString(s); }

// The chooser as the period texts of the main window's period bar read it: whether a name fits
// the cell of a week set (the panel's chooser is filled by the panel itself).
class TCibleChoixPanneau : public ICiblePeriodes {
 public:
  // Keeps a reference, so the target must not outlive the chooser; labelTextesPeriodes builds it
  // on the stack for one call. The overrides that would fill, show or select do nothing, so asking
  // for a text cannot alter the chooser.
  explicit TCibleChoixPanneau(const TBVChoixPeriodes& choix) : Choix(choix) {}
  void Remplir(const periodes::IPeriodesAnnee&) override {}
  void Montrer(bool) override {}
  void SelectionnerDansCalendrier(int, const TypeDomaineHebdomadaire&) override {}
  bool NomTientDansPeriode(const std::string& nom, const TypeDomaineHebdomadaire& semaines) const override {
    return Choix.TexteTientDansPeriode(labelQ(nom), semaines);
  }
  void Redessiner() override {}

 private:
  const TBVChoixPeriodes& Choix;
};

// The period texts of the base over the panel's chooser; the default without a context.
template <class T, class F>
T labelTextesPeriodes(TNetBase* base, const TBVChoixPeriodes& choix, T defaut, F&& f) {
  // A base can exist without an application context, so both cases give the default. The target
  // and the period object are rebuilt for each request and die on return: f must give back a
  // value, never a reference into periodes.
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  if (contexte == nullptr) return defaut;
  TCibleChoixPanneau cible(choix);
  const std::int32_t numero = base->GetNumero();
  TPeriodesEcranPrincipal periodes(*contexte, cible, {}, [numero] { return numero; });
  return f(periodes);
}

// False as long as the kit context or its application object is absent, so the layout can ask for
// it at any moment.
bool labelGrandesPolices() {
  if (!ContexteKit()) return false;
  IApplicationKit* a = EtatAffichages().Application;
  return a && a->GrandesPolices();
}

}  // namespace

// Builds the children from the title to the grid, and sizes and shows the panel only at the end: a
// resize leads to Disposer, which dereferences title, footers, chooser and grid, so all of them
// must exist by then. A new child used by Disposer has to be created before those last calls.
TGrilleZoomAvecLabel::TGrilleZoomAvecLabel(TFormAffichageZOK* proprietaire, QWidget* parent)
    : TBVSkinPanel(parent), Proprietaire(proprietaire) {
  BorderWidth = 0;
  BevelInner = bvNone;
  BevelOuter = bvNone;

  PanelInterne = new TBVSkinPanel(this);
  PanelInterne->BorderWidth = 0;
  PanelInterne->BevelInner = bvNone;
  PanelInterne->BevelOuter = bvNone;
  PanelInterne->OnPreResize = [this] {
    Disposer();
    RedessinerPiedsDeColonne();
  };

  Titre = new TBVSkinPanelTitre(PanelInterne);
  Titre->OnMouseDown = [](QWidget*, QMouseEvent*) {};
  Titre->SetBasculeCours(GenreAffichageCourant() == 3);
  Titre->OnBasculeCoursClick = [this] { BasculeCoursClick(); };
  // The name given here is the key by which BoutonPartiesLiees finds the button again. It starts
  // hidden; ActualiserTitre decides when it shows.
  if (TBVFlatBoutonImage* b = Titre->AjouterBouton(-1, NomBoutonPartiesLiees)) {
    b->OnClick = [this] { PartiesLieesClick(); };
    b->hide();
  }

  // Makes a hidden radio button of the title. The group number separates the two pairs, so that
  // one button of group 1 and one of group 2 can be checked at the same time, as is done just
  // below.
  const auto radio = [this](const char* cle, int groupe) {
    auto* r = new TBVSkinRadioButton(Titre);
    r->hide();
    r->SetTransparent(true);
    r->SetUseSkinFont(false);
    r->GroupeIndex = groupe;
    QFont police = PoliceKit(QStringLiteral("Arial"), 8, true);
    r->setFont(police);
    r->SetCouleurPolice(0xFFFFFF);  // white
    r->SetCaption(QString::fromStdString(TraduireOuCle(cle)));
    return r;
  };
  RadioEmploiDuTempsEchec = radio("WinGrLabEmploiDuTemps", 1);
  RadioDiagnostic = radio("WinGrLabDiagnostic", 1);
  RadioEmploiDuTempsOccupation = radio("WinGrLabEmploiDuTemps", 2);
  RadioOccupation = radio("WinGrLabOccupation", 2);
  // The first choices are checked before the click handlers are assigned, because those handlers
  // use the grid, which is created further down.
  RadioEmploiDuTempsEchec->SetCoche(true);
  RadioEmploiDuTempsOccupation->SetCoche(true);
  // The handlers of both pairs act only if their button ends up checked, so a click that leaves it
  // unchecked does not touch the grid's mode.
  RadioEmploiDuTempsEchec->OnClick = [this](QWidget*) {
    if (RadioEmploiDuTempsEchec->Checked()) SetModeAffichageDiagnosticEchec(false);
  };
  RadioDiagnostic->OnClick = [this](QWidget*) {
    if (RadioDiagnostic->Checked()) SetModeAffichageDiagnosticEchec(true);
  };
  RadioEmploiDuTempsOccupation->OnClick = [this](QWidget*) {
    if (RadioEmploiDuTempsOccupation->Checked()) SetModeAffichageOccupation(false);
  };
  RadioOccupation->OnClick = [this](QWidget*) {
    if (RadioOccupation->Checked()) SetModeAffichageOccupation(true);
  };

  PanelPiedsDeColonne = new TBVSkinPanel(PanelInterne);
  PanelPiedsDeColonne->hide();
  PanelPiedsDeColonne->SetColor(clBtnFace);
  PanelPiedsDeColonne->BevelInner = bvNone;
  PanelPiedsDeColonne->BevelOuter = bvNone;
  PanelPiedsDeColonne->resize(PanelPiedsDeColonne->width(), 20);
  PanelPiedsDeColonne->setFont(PoliceKit(QStringLiteral("Arial"), 8));
  // One footer per day of the week, created once and then only moved, shown or hidden. The Tag
  // property carries the column, 0 to 6, which DessinerPiedDeColonne passes to the drawing
  // handler. The width set here is provisional, at least 1 pixel, until Disposer places the cells.
  for (int i = 0; i < 7; ++i) {
    auto* cellule = new TGraphicPanel(PanelPiedsDeColonne);
    cellule->hide();
    cellule->BevelOuter = bvNone;
    cellule->SetAlignment(taCenter);
    cellule->setProperty("Tag", i);
    cellule->resize(std::max(1, PanelPiedsDeColonne->width() / 7), 20);
    cellule->OnPaint = [this](TGraphicPanel* c) { DessinerPiedDeColonne(c); };
    PiedsDeColonne[static_cast<std::size_t>(i)] = cellule;
  }

  // Both title colours start equal to the title's own, so selecting the panel leaves its
  // background unchanged until one of the colour setters has been called.
  Couleur = CouleurSelection = Titre->Color;

  ChoixPeriodes = new TBVChoixPeriodes(PanelInterne);
  ChoixPeriodes->SetLibelle(QString::fromStdString(TraduireOuCle("WinGrLabAnnee")));
  // The chooser asks for colours, hints and names through these callbacks, with the rank and weeks
  // of the period concerned. The selection callback differs: it receives the weeks by modifiable
  // reference and may replace them.
  ChoixPeriodes->SurAccederCouleurPeriode = [this](QWidget*, int rang, const TypeDomaineHebdomadaire& d) {
    return CouleurPeriode(rang, d);
  };
  ChoixPeriodes->SurAccederInfoFantome = [this](QWidget*, int rang, const TypeDomaineHebdomadaire& d) {
    return labelQ(InfoPeriode(rang, d));
  };
  ChoixPeriodes->SurAccederNomPeriode = [this](QWidget*, int rang, const TypeDomaineHebdomadaire& d) {
    return labelQ(NomPeriode(rang, d));
  };
  ChoixPeriodes->SurSelectionPeriode = [this](QWidget*, int rang, TypeDomaineHebdomadaire& d) {
    SelectionPeriode(rang, d);
  };
  ChoixPeriodes->hide();
  ChoixPeriodes->setEnabled(false);

  // The grid is made in two phases by its factory, so its virtual construction is finished before
  // any option is set. The new option is added with a bitwise or, which keeps those the
  // construction has already set.
  Grille = TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>(PanelInterne);
  Grille->SetOptionsJournees(static_cast<std::uint8_t>(Grille->OptionsJournees | OptionJourneeCoursNormaux));
  // The grid borrows the course sheet record of the grid context without owning it, so the context
  // must live at least as long as the grid uses that record.
  if (TContexteGrilles* ctx = ContexteGrilles()) Grille->FicheCours = &ctx->FicheCours;

  setGeometry(0, 0, 200, 500);
  PanelInterne->setGeometry(0, 0, 200, 500);
  show();
}

// Nothing to free by hand: the child widgets were created with a parent, and Qt deletes them along
// with it.
TGrilleZoomAvecLabel::~TGrilleZoomAvecLabel() = default;

TNetBase* TGrilleZoomAvecLabel::Base() const { return Grille->Base(); }

TBVFlatBoutonImage* TGrilleZoomAvecLabel::BoutonPartiesLiees() const {
  return Titre->BoutonSupplementaire(NomBoutonPartiesLiees);
}

void TGrilleZoomAvecLabel::resizeEvent(QResizeEvent* e) {
  TBVSkinPanel::resizeEvent(e);
  PanelInterne->setGeometry(0, 0, width(), height());
  PanelInterne->show();
  Disposer();
  RedessinerPiedsDeColonne();
}

// --- Layout ----------------------------------------------------------------------------------

int TGrilleZoomAvecLabel::LargeurRadio(const TBVSkinRadioButton* radio) const {
  // The button's own width for its circle and its whole caption.
  return radio->LargeurNaturelle();
}

// Both pairs take the same place in the title, so they are meant to be shown one at a time. With a
// first button 90 pixels wide, the second starts at 5 + 90 + 5 = 100 and is at least 200 wide.
// Must run again after a caption change, since the widths come from the captions.
void TGrilleZoomAvecLabel::PlacerRadios() {
  // The second button of each pair 5 pixels right of the first.
  const auto paire = [this](TBVSkinRadioButton* premier, TBVSkinRadioButton* second) {
    const int largeur = LargeurRadio(premier);
    premier->setGeometry(5, 1, largeur, 18);
    second->setGeometry(5 + largeur + 5, 1, std::max(200, LargeurRadio(second)), 18);
  };
  paire(RadioEmploiDuTempsEchec, RadioDiagnostic);
  paire(RadioEmploiDuTempsOccupation, RadioOccupation);
}

void TGrilleZoomAvecLabel::Disposer() {
  // Placing the children can resize them and bring control back here through the resize handlers;
  // the flag makes such nested calls return at once. It is cleared on the last line, so an early
  // exit added in between must clear it too, or no later layout would run.
  if (Disposition) return;
  Disposition = true;
  // isVisibleTo tells whether the child would show if the inner panel did. isVisible would answer
  // false while the window is not yet on screen, and the layout would then leave no room for the
  // footers or the chooser.
  const bool pieds = PanelPiedsDeColonne->isVisibleTo(PanelInterne);
  const bool choix = ChoixPeriodes->isVisibleTo(PanelInterne);
  const TDispositionPanneau d =
      DispositionPanneau(width(), height(), Titre->height(), choix, ChoixPeriodes->NombreCalendrier(), pieds);
  Titre->setGeometry(d.Titre.X, d.Titre.Y, d.Titre.Largeur, Titre->height());
  PlacerRadios();
  Grille->setGeometry(d.Grille.X, d.Grille.Y, d.Grille.Largeur, d.Grille.Hauteur);
  if (pieds) {
    PanelPiedsDeColonne->setGeometry(d.Pieds.X, d.Pieds.Y, d.Pieds.Largeur, d.Pieds.Hauteur);
    IAffichagesGrilles* affichages = ContexteGrilles() ? &ContexteGrilles()->GetAffichages() : nullptr;
    const int niveau = affichages ? affichages->NiveauZoomGrilleZoom() : 1;
    // Only the pixel size is taken from the new font, so the panel keeps its family and its other
    // attributes. Without a grid context, zoom level 1 is used.
    QFont police = PanelPiedsDeColonne->font();
    const int taille = TaillePolicePieds(niveau, labelGrandesPolices());
    police.setPixelSize(PoliceKit(QStringLiteral("Arial"), taille).pixelSize());
    PanelPiedsDeColonne->setFont(police);
  } else {
    PanelPiedsDeColonne->setGeometry(d.Pieds.X, d.Pieds.Y, PanelPiedsDeColonne->width(), 0);
  }
  ChoixPeriodes->setGeometry(d.Choix.X, d.Choix.Y, std::max(0, d.Choix.Largeur), d.Choix.Hauteur);

  // The footer cells under the grid's columns, from the left of its cell area.
  const TGrilleSemaine g = GrilleDeBase(Base());
  // Both conversions go through the inner panel, the common ancestor of the grid's surface and the
  // footers. They read the positions just set above, so they must follow the placement of both. If
  // the surface starts at x = 40 in the footer panel and the first cell's left is 2, the footers
  // start at 42.
  const QPoint origine =
      PanelPiedsDeColonne->mapFrom(PanelInterne, Grille->Surface()->mapTo(PanelInterne, QPoint(0, 0)));
  const int gauche = origine.x() + Grille->RectangleCase({0, 0}).Left;
  std::array<bool, 7> ouvres{};
  // Without a base every day counts as closed and the grid parameters are not questioned.
  for (std::uint32_t j = 0; j < 7; ++j) ouvres[j] = Base() != nullptr && g.JourOuvre(j);
  const std::array<TZonePied, 7> zones = DispositionPieds(pieds, gauche, Grille->ColWidth(), ouvres);
  for (std::size_t i = 0; i < zones.size(); ++i) {
    TGraphicPanel* c = PiedsDeColonne[i];
    c->setGeometry(zones[i].Gauche, 0, zones[i].Largeur, pieds ? 20 : 0);
    c->setVisible(zones[i].Visible);
  }
  PanelInterne->show();
  Disposition = false;
}

// --- Showing a resource ----------------------------------------------------------------------

std::uint8_t TGrilleZoomAvecLabel::GetGenre() const { return Grille->GenreGrille(); }

// To be called before AfficherRessource, which does nothing while the kind is GrilleAucun.
void TGrilleZoomAvecLabel::SetGenre(std::uint8_t genre) { Grille->SetGenreJournees(genre); }

std::uint32_t TGrilleZoomAvecLabel::GetRessource() const { return Grille->RessourceGrille(); }

bool TGrilleZoomAvecLabel::RessourceSimultanee() const { return Grille->EstRessourceMultiple(); }

// Resource 0 empties the display and also resets the kind to GrilleAucun, so a later call has no
// effect until SetGenre is called again. The permutation mode is left before the resource changes.
// The four refreshes come last because they read the kind and the resource back from the grid.
void TGrilleZoomAvecLabel::AfficherRessource(std::uint32_t ressource) {
  if (GetGenre() == GrilleAucun) return;
  if (ressource == 0) Grille->SetGenreJournees(GrilleAucun);
  Grille->SetModePermutation(false);
  Grille->SetRessourceJournees(ressource);
  ActualiserTitre();
  ActualiserBasculeCours();
  ActualiserChoixPeriodes();
  ActualiserPiedsDeColonne();
}

// Leaves the title's caption and the footers as they are; a caller whose change affects the title
// calls ActualiserTitre first, as InverserAffichage does.
void TGrilleZoomAvecLabel::Actualiser() {
  ActualiserBasculeCours();
  ActualiserChoixPeriodes();
  Grille->ActualiserJournees();
}

// The owner window completes the text through its output parameter; a panel without an owner keeps
// the text as given.
std::string TGrilleZoomAvecLabel::TitreDecore(const std::string& texte) const {
  if (Proprietaire == nullptr) return texte;
  QString titre;
  Proprietaire->Titre(labelQ(texte), 1, QString(), titre);
  return titre.toStdString();
}

void TGrilleZoomAvecLabel::ActualiserTitre() {
  TContexteGrilles* ctx = ContexteGrilles();
  TEtatTitre etat;
  etat.Genre = GetGenre();
  etat.Ressource = GetRessource();
  const bool disciplines = ctx != nullptr && ctx->GetPreferences().AfficherDisciplines();
  etat.Texte = LibelleTitre(Base(), etat.Genre, etat.Ressource, disciplines);
  // The handler may replace the caption of a shown resource. If it hands back an empty text, both
  // the computed caption and the default Garder value stay, even if it changed the flag.
  if (etat.Genre != GrilleAucun && etat.Ressource != 0 && SurAccederLabelCaption) {
    std::string texte = etat.Texte;
    bool garder = false;
    SurAccederLabelCaption(this, garder, texte);
    if (!texte.empty()) {
      etat.Texte = texte;
      etat.Garder = garder;
    }
  }
  etat.ModeCoursEnEchec = Grille->ModeOccupationFiche();
  etat.ModeSalleMultiple = Grille->ModeSalleMultiple();
  etat.ModeDiagnostic = Grille->ModeOccupation();
  etat.AvecConfiguration = static_cast<bool>(SurConfiguration);
  etat.AfficherCoursDesPartiesLiees = ctx != nullptr && ctx->AfficherCoursDesPartiesLiees;
  const TDecorationsTitre d = DecorationsTitre(etat, [this](const std::string& t) { return TitreDecore(t); });

  Titre->SetCaption(labelQ(d.Caption));
  const QString emploi = d.CaptionEmploiDuTemps.empty() ? QString::fromStdString(TraduireOuCle("WinGrLabEmploiDuTemps"))
                                                         : labelQ(d.CaptionEmploiDuTemps);
  RadioEmploiDuTempsEchec->SetCaption(emploi);
  RadioEmploiDuTempsOccupation->SetCaption(emploi);
  // The checks are copied back from the grid's modes, so the buttons also follow a mode that was
  // changed by code and not by a click. The radios are placed again afterwards because their
  // captions may have changed width.
  RadioEmploiDuTempsEchec->SetCoche(!Grille->ModeOccupation());
  RadioDiagnostic->SetCoche(Grille->ModeOccupation());
  RadioEmploiDuTempsOccupation->SetCoche(!Grille->ModeGroupeDeSalles());
  RadioOccupation->SetCoche(Grille->ModeGroupeDeSalles());
  PlacerRadios();
  Titre->SetBasculeCours(d.BasculeCours);
  if (TBVFlatBoutonImage* b = BoutonPartiesLiees()) {
    b->setVisible(d.PartiesLieesVisible);
    // Without a resource the title has no such button and its picture has no name.
    if (!d.ImagePartiesLiees.empty()) b->ChargerImageBouton(d.ImagePartiesLiees);
    b->setProperty("HintTitre", labelQ(d.HintPartiesLiees));
  }
  Titre->SetBoutonConfiguration(d.ConfigurationVisible);
  if (d.ConfigurationVisible) {
    Titre->OnConfigurationClick = SurConfiguration;
    Titre->SetHintConfiguration(labelQ(d.HintConfiguration));
  }
  Titre->Disposer();
}

void TGrilleZoomAvecLabel::ActualiserBasculeCours() {
  // Nothing to refresh when the title has no course toggle or no resource is shown. Without a grid
  // context both display flags are taken as true. An empty hint leaves the previous one in place.
  if (!Titre->BasculeCours() || GetRessource() == 0) return;
  TContexteGrilles* ctx = ContexteGrilles();
  const TBasculeCours b = BasculeCours(GetGenre(), ctx == nullptr || ctx->AfficherCoursDesParties,
                                       ctx == nullptr || ctx->AfficherCoursDesClasses);
  Titre->SetAfficherCoursSelection(b.AfficherCoursSelection);
  if (!b.Hint.empty()) Titre->SetHintBascule(labelQ(b.Hint));
}

// The parameter refers to a flag of the shared context, so the inversion applies to the other
// displays as well. The running permutation is ended before the flag changes, and the displays are
// refreshed after it so that they read the new value. Without a context the flag is left alone.
void TGrilleZoomAvecLabel::InverserAffichage(bool& drapeau) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return;
  ctx->GetAffichages().TerminerPermutation(true, false);
  drapeau = !drapeau;
  ctx->GetAffichages().ActualiserAffichagesRessourcesApparentees();
  // This panel is one of the displays: its grid and decorations follow at once.
  ActualiserTitre();
  Actualiser();
}

void TGrilleZoomAvecLabel::BasculeCoursClick() {
  TContexteGrilles* ctx = ContexteGrilles();
  const std::uint8_t genre = GetGenre();
  if (ctx == nullptr || genre == GrilleEleve || GetRessource() == 0) return;
  // The toggle acts on the opposite kind: a class grid switches the courses of the parts, a part
  // grid those of the classes. For any other kind the click does nothing.
  if (genre == GrilleClasse) InverserAffichage(ctx->AfficherCoursDesParties);
  else if (genre == GrillePartie) InverserAffichage(ctx->AfficherCoursDesClasses);
}

void TGrilleZoomAvecLabel::PartiesLieesClick() {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr || GetGenre() != GrillePartie || GetRessource() == 0) return;
  InverserAffichage(ctx->AfficherCoursDesPartiesLiees);
}

// --- Footer cells ----------------------------------------------------------------------------

void TGrilleZoomAvecLabel::ActualiserPiedsDeColonne() {
  // The three limits start at 0 and, with the kind and the resource, decide whether the footers
  // show. The full layout is redone only when that answer changes, since the grid's height depends
  // on it; otherwise repainting the cells is enough.
  std::int32_t matin = 0, apresMidi = 0, journee = 0;
  LimitesPoidsBase(Base(), matin, apresMidi, journee);
  const bool visible = PiedsDeColonneVisibles(GetGenre(), GetRessource(), matin, apresMidi, journee);
  if (visible != PanelPiedsDeColonne->isVisibleTo(PanelInterne)) {
    PanelPiedsDeColonne->setVisible(visible);
    Disposer();
  } else {
    RedessinerPiedsDeColonne();
  }
}

void TGrilleZoomAvecLabel::RedessinerPiedsDeColonne() {
  // Here isVisible is the right test, unlike in the layout: a repaint matters only when the cells
  // are really on screen.
  if (!SurAfficherPiedDeColonne || !PanelPiedsDeColonne->isVisible() || !isVisible()) return;
  // Limited to the seven cells that exist, and to the grid's columns when it has fewer: with 5
  // columns, cells 0 to 4 are repainted.
  const int colonnes = std::min(7, Grille->ColCount());
  for (int i = 0; i < colonnes; ++i) PiedsDeColonne[static_cast<std::size_t>(i)]->update();
}

void TGrilleZoomAvecLabel::DessinerPiedDeColonne(TGraphicPanel* cellule) {
  if (!SurAfficherPiedDeColonne) return;
  TRect r = cellule->ZoneClient();
  // Each bevel in use takes BevelWidth pixels off every side: with a width of 2 and both bevels
  // set, the drawing area loses 4 pixels per side; with none it is the whole client area.
  const int bord = cellule->BevelWidth * ((cellule->BevelInner != bvNone) + (cellule->BevelOuter != bvNone));
  r = {r.Left + bord, r.Top + bord, r.Right - bord, r.Bottom - bord};
  // The painter is opened on the cell itself, which Qt allows only during that cell's paint event.
  // This method must therefore be reached through OnPaint; to refresh a footer from elsewhere,
  // call RedessinerPiedsDeColonne.
  QPainter canvas(cellule);
  SurAfficherPiedDeColonne(this, cellule->property("Tag").toInt(), r, canvas);
}

// --- Title colours ---------------------------------------------------------------------------

void TGrilleZoomAvecLabel::AppliquerCouleurTitre() {
  // The gradient gets the same colour at both ends, which gives a plain background.
  const TColor c = EstSelectionnee ? CouleurSelection : Couleur;
  Titre->Color = c;
  Titre->SetCouleurDebutDegrade(c);
  Titre->SetCouleurFinDegrade(c);
  if (EstSelectionnee)
    if (QLabel* l = Titre->Libelle()) {
      QPalette p = l->palette();
      p.setColor(QPalette::WindowText, Qt::black);
      l->setPalette(p);
    }
  Titre->update();
}

// The colour is stored in every case but applied only if the panel is not selected; otherwise it
// waits for SetSelectionnee(false). SetCouleurTitreSelection works the other way round.
void TGrilleZoomAvecLabel::SetCouleurTitre(TColor couleur) {
  Couleur = couleur;
  if (!EstSelectionnee) AppliquerCouleurTitre();
}

void TGrilleZoomAvecLabel::SetCouleurTitreSelection(TColor couleur) {
  CouleurSelection = couleur;
  if (EstSelectionnee) AppliquerCouleurTitre();
}

void TGrilleZoomAvecLabel::SetSelectionnee(bool selectionnee) {
  EstSelectionnee = selectionnee;
  AppliquerCouleurTitre();
}

// --- Display modes ---------------------------------------------------------------------------

void TGrilleZoomAvecLabel::SetPermutationPossible(bool possible) { Grille->PermutationAutorisee = possible; }
// The panel's mode names do not match the grid's, so check the pairing before changing one:
// CoursEnEchec is ModeOccupationFiche, SalleZOKOrOccupation is ModeSalleMultiple, DiagnosticEchec
// is ModeOccupation, and Occupation is ModeGroupeDeSalles. The event setters below follow the same
// pairing.
bool TGrilleZoomAvecLabel::GetModeAffichageCoursPermutables() const { return Grille->ModePermutation(); }
void TGrilleZoomAvecLabel::SetModeAffichageCoursPermutables(bool valeur) { Grille->SetModePermutation(valeur); }
bool TGrilleZoomAvecLabel::GetModeAffichageCoursEnEchec() const { return Grille->ModeOccupationFiche(); }
bool TGrilleZoomAvecLabel::GetModeAffichageSalleZOKOrOccupation() const { return Grille->ModeSalleMultiple(); }
bool TGrilleZoomAvecLabel::GetModeAffichageDiagnosticEchec() const { return Grille->ModeOccupation(); }
void TGrilleZoomAvecLabel::SetModeAffichageDiagnosticEchec(bool valeur) { Grille->SetModeOccupation(valeur); }
bool TGrilleZoomAvecLabel::GetModeAffichageOccupation() const { return Grille->ModeGroupeDeSalles(); }
void TGrilleZoomAvecLabel::SetModeAffichageOccupation(bool valeur) { Grille->SetModeGroupeDeSalles(valeur); }
std::uint32_t TGrilleZoomAvecLabel::GetNumeroCoursSourcePermutation() const { return Grille->CoursSourcePermutation(); }
void TGrilleZoomAvecLabel::SetNumeroCoursSourcePermutation(std::uint32_t cours) {
  Grille->SetCoursSourcePermutation(cours);
}
std::uint32_t TGrilleZoomAvecLabel::GetNumeroCoursCiblePermutation() const { return Grille->CoursCiblePermutation(); }
void TGrilleZoomAvecLabel::SetNumeroCoursCiblePermutation(std::uint32_t cours) {
  Grille->SetCoursCiblePermutation(cours);
}

// The pair shows with the grid's mode just changed: the title follows, so that its caption
// moves into the timetable choice and is not drawn under the transparent buttons.
void TGrilleZoomAvecLabel::AfficherChoixDiagnostic(bool afficher) {
  RadioEmploiDuTempsEchec->setVisible(afficher);
  RadioDiagnostic->setVisible(afficher);
  ActualiserTitre();
}

void TGrilleZoomAvecLabel::AfficherChoixOccupation(bool afficher) {
  RadioEmploiDuTempsOccupation->setVisible(afficher);
  RadioOccupation->setVisible(afficher);
  ActualiserTitre();
}

// This and the following event setters put the handler straight into the grid, which then calls
// it; the panel keeps no copy. Each event holds one handler, so a new one replaces the previous.
void TGrilleZoomAvecLabel::SetSurChangementModeAffichageCoursPermutables(TEvenementModeGrille e) {
  Grille->SurChangementModePermutation = std::move(e);
}
void TGrilleZoomAvecLabel::SetSurChangementModeAffichageCoursEnEchec(TEvenementModeGrille e) {
  Grille->SurChangementModeOccupationFiche = std::move(e);
}
void TGrilleZoomAvecLabel::SetSurChangementModeAffichageDiagnosticEchec(TEvenementModeGrille e) {
  Grille->SurChangementModeOccupation = std::move(e);
}
void TGrilleZoomAvecLabel::SetSurChangementModeAffichageSalleZOKOrOccupation(TEvenementModeGrille e) {
  Grille->SurChangementModeSalleMultiple = std::move(e);
}
void TGrilleZoomAvecLabel::SetSurChangementModeAffichageOccupation(TEvenementModeGrille e) {
  Grille->SurChangementModeGroupeDeSalles = std::move(e);
}
void TGrilleZoomAvecLabel::SetSurChangementNumeroCoursSourcePermutation(TEvenementCoursGrille e) {
  Grille->SurChangementCoursSourcePermutation = std::move(e);
}
void TGrilleZoomAvecLabel::SetSurChangementNumeroCoursCiblePermutation(TEvenementCoursGrille e) {
  Grille->SurChangementCoursCiblePermutation = std::move(e);
}

// An empty handler takes the button away. The handler is also kept in the panel because
// ActualiserTitre tests it at each refresh to decide whether the button stays and which hint it
// carries.
void TGrilleZoomAvecLabel::SetSurConfiguration(std::function<void()> gestionnaire) {
  SurConfiguration = std::move(gestionnaire);
  Titre->SetBoutonConfiguration(static_cast<bool>(SurConfiguration));
  if (SurConfiguration) {
    Titre->OnConfigurationClick = SurConfiguration;
    Titre->SetHintConfiguration(QString::fromStdString(TraduireOuCle("WinGrLabConfigurerZOK")));
  }
}

void TGrilleZoomAvecLabel::SetConfigurationActive(bool active) { Titre->SetBoutonConfigurationEnabled(active); }

// --- Period chooser --------------------------------------------------------------------------

void TGrilleZoomAvecLabel::ActualiserChoixPeriodes() {
  TNetBase* base = Base();
  // The owner has to grant the chooser: no handler, or any answer other than 1, counts as a
  // refusal.
  const bool autorise = SurChoixDomaineDansGrille && SurChoixDomaineDansGrille(this) == 1;
  const bool offert = ChoixPeriodesOffert(base, autorise, GetGenre(), GetRessource());
  // The content is brought up to date before the chooser is shown, and only when it is offered,
  // from the calendar and weeks the grid holds at that moment.
  if (offert) {
    const TAnneeGrille annee(base, Grille->Calendrier(), Grille->SemainesAffichees());
    RafraichirChoixPeriodes(*ChoixPeriodes, annee);
  }
  // Compared before the two setters below, which would erase the difference. The layout must come
  // after them, since it reads the chooser's visibility to reserve its place; when nothing
  // changed, a repaint is enough.
  const bool changement = offert != ChoixPeriodes->isVisibleTo(PanelInterne) || offert != ChoixPeriodes->isEnabled();
  ChoixPeriodes->setEnabled(offert);
  ChoixPeriodes->setVisible(offert);
  if (changement) Disposer();
  ChoixPeriodes->update();
}

std::string TGrilleZoomAvecLabel::NomPeriode(int rang, const TypeDomaineHebdomadaire& semaines) const {
  TNetBase* base = Base();
  if (base == nullptr || TablePeriodes(base) == nullptr) return {};
  // The weeks are normalised first, so that a set covering the base's whole year compares equal to
  // AnneeEntiere.
  const TypeDomaineHebdomadaire d = SemainesNormalisees(base, semaines);
  if (d == TypeDomaineHebdomadaire::AnneeEntiere()) {
    const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
    // Number 0 means that the base has no whole-year period, hence no name.
    if (annee == 0) return {};
    const std::string nom = TPeriode::GetNom(base, annee);
    // The full name is used only if it fits the cell of those weeks; otherwise the translated
    // abbreviation takes its place.
    return ChoixPeriodes->TexteTientDansPeriode(labelQ(nom), d) ? nom
                                                                : TraduireOuCle("WinPeriodeAbreviationAnneeComplete");
  }
  return labelTextesPeriodes<std::string>(base, *ChoixPeriodes, {},
                                          [&](TPeriodesEcranPrincipal& p) { return p.NomPeriode(rang, d); });
}

std::string TGrilleZoomAvecLabel::InfoPeriode(int rang, const TypeDomaineHebdomadaire& semaines) const {
  TNetBase* base = Base();
  // The fallback is a single space and not an empty text, here as in the default passed below.
  if (base == nullptr || TablePeriodes(base) == nullptr) return " ";
  return labelTextesPeriodes<std::string>(base, *ChoixPeriodes, " ", [&](TPeriodesEcranPrincipal& p) {
    return p.InfoFantome(rang, SemainesNormalisees(base, semaines));
  });
}

TColor TGrilleZoomAvecLabel::CouleurPeriode(int rang, const TypeDomaineHebdomadaire& semaines) const {
  TNetBase* base = Base();
  // 16777215 is 0xFFFFFF, white: the colour of a period when the base, its period table or its
  // context is absent.
  if (base == nullptr || TablePeriodes(base) == nullptr) return 16777215;
  return labelTextesPeriodes<TColor>(base, *ChoixPeriodes, 16777215, [&](TPeriodesEcranPrincipal& p) {
    return static_cast<TColor>(p.CouleurPeriode(rang, SemainesNormalisees(base, semaines)));
  });
}

// The weeks serve as input and output: they arrive as the chooser's selection and are replaced
// only when the period of the whole application changes too. With a single period there is nothing
// to choose, and the call ends in a plain refresh.
void TGrilleZoomAvecLabel::SelectionPeriode(int rang, TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = Base();
  if (base == nullptr || TablePeriodes(base) == nullptr) return;
  if (TPeriode::Nombre(base) > 1) {
    const TChoixPeriodeGrille choix =
        ChoisirPeriode(base, GetGenre(), GetRessource(), Grille->Calendrier(), rang, semaines);
    if (choix.Change) {
      // The grid receives its calendar and weeks first, because the shared domain below is filled
      // by reading the weeks back from it.
      Grille->SetCalendrier(choix.Calendrier);
      Grille->SetSemainesAffichees(choix.Semaines);
      TContexteApplication* contexte = base->Contexte();
      // The choice stays local to this grid unless the panel is set to change the active period
      // and a context exists. Choosing the period that is already current skips the recalculation.
      if (AvecChangementPeriodeActive && contexte != nullptr) {
        const std::int32_t numero = base->GetNumero();
        TDomaineAffiche& domaine = DomaineAffiche(*contexte, numero);
        if (domaine.PeriodeCourante != choix.Periode) {
          SelectionsEcranPrincipal(*contexte, numero).ModePeriode = choix.GenrePeriode;
          domaine.PeriodeCourante = choix.Periode;
          domaine.Domaine = Grille->SemainesAffichees();
          // The period mode, the current period and the domain are all set before this step, so
          // the calculations find the new values. The calendars' domains are computed before the
          // courses are compared with them. The block captures local variables by reference and
          // must finish before this method goes on.
          ExecuterAvecPatience(QString::fromStdString(TraduireOuCle("FicMenusPatientezSurChangementPeriode")), [&] {
            CalculerDomainesDesCalendriers(*contexte, numero);
            RecalculerDansDomaineDesCours(*contexte, numero);
          });
          // Read after the recalculation, so the chooser gets the domain as it stands once the
          // calculations are done.
          semaines = domaine.Domaine;
        }
      }
    }
  }
  // Runs even when the choice changed nothing, which brings the chooser's display back in line
  // with the grid's weeks.
  Actualiser();
}

}  // namespace brevanor
