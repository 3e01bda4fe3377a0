/*
 * Draws and edits a set of weeks, or of months, in a panel made of child rows: months, periods,
 * frequency, weeks, label and value box. The control holds the state, and the rows read and write
 * it directly; geometry and selection rules come from the domaines functions. A press on the weeks
 * or months row takes a snapshot of the selection, moves recompute the selection from that
 * snapshot, and the release applies it a last time before telling the owner. Period markers are
 * widgets rebuilt from FDomainePeriodes. Positionner lays out the rows first, then the cell width,
 * then the markers, since each stage reads the one before.
 */
#include "ui/kit/domains/Domaine.h"

#include <QGuiApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "core/objects/Calendrier.h"
#include "platform/Horloge.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor {

namespace {

// Red sits in the low byte of these colours, so 0x0000FF is red, not blue.
constexpr TColor domNoir = 0x000000, domBlanc = 0xFFFFFF, domRouge = 0x0000FF;

// A graphic panel whose mouse events go to its owner.
class TPanneauSourisDomaine : public TGraphicPanel {
 public:
  using TGraphicPanel::TGraphicPanel;
  // An empty handler leaves its event without effect, since the overrides below don't fall back on
  // the base class.
  std::function<void(QMouseEvent*)> Appui, Deplacement, Relachement, DoubleClic;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (Appui) ProtegerGestionnaire([&] { Appui(e); });
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (Deplacement) ProtegerGestionnaire([&] { Deplacement(e); });
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (Relachement) ProtegerGestionnaire([&] { Relachement(e); });
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (DoubleClic) ProtegerGestionnaire([&] { DoubleClic(e); });
  }
};

void domSansBiseau(TZoKCustomPanel* p) {
  p->SetBevelOuter(bvNone);
  p->SetBevelInner(bvNone);
}

// Besides being hidden, the widget is moved out of view and shrunk to one pixel. Code that reads
// the x or width of a hidden row therefore gets -2 or 1, not its last shown geometry.
void domCacher(QWidget* w) {
  w->setGeometry(-2, -2, 1, 1);
  w->hide();
}

void domPlacer(QWidget* w, const domaines::TZone& z) {
  if (!z.Visible) {
    domCacher(w);
    return;
  }
  // A layout computed for a very small control may give negative sizes; they become 0 here.
  w->setGeometry(z.X, z.Y, std::max(0, z.Largeur), std::max(0, z.Hauteur));
  w->show();
}

domaines::TModificateurs domModificateurs(Qt::KeyboardModifiers m) {
  return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier)};
}

int domHauteurPolice(const QFont& f) { return QFontMetrics(f).height(); }

void domRemplir(QPainter& p, const TRect& r, TColor c) { p.fillRect(VersQRect(r), VersQColor(c)); }

// Draws a one-pixel outline inside the rectangle. Right and Bottom are exclusive: for a rectangle
// from 0 to 10 the right edge is painted on column 9.
void domContour(QPainter& p, const TRect& r, TColor c) {
  if (r.Vide()) return;
  const QColor q = VersQColor(c);
  p.fillRect(r.Left, r.Top, r.Largeur(), 1, q);
  p.fillRect(r.Left, r.Bottom - 1, r.Largeur(), 1, q);
  p.fillRect(r.Left, r.Top, 1, r.Hauteur(), q);
  p.fillRect(r.Right - 1, r.Top, 1, r.Hauteur(), q);
}

TColor domGrisee(bool inerte, TColor c) { return Eclaircir(inerte, CouleurRVB(c)); }
TColor domAssombrie(bool inerte, TColor c) { return Assombrir(inerte, CouleurRVB(c)); }

// In these two modes a week takes its colour from its period and not from the selection, and the
// week row starts no selection gesture.
bool domModePeriodes(TypeModeEditionCustomDomaine m) { return m == mePeriode || m == meFrequence; }

}  // namespace

// --- Week row -------------------------------------------------------------------------

TCustomPanelDomaine::TCustomPanelDomaine(TCustomDomaine* domaine) : TZoKPanel(domaine), Domaine(domaine) {
  SetBevelOuter(bvNone);
  // Without tracking, Qt sends moves only while a button is held, and hovering over a week would
  // not be noticed.
  setMouseTracking(true);
}

// The width is cached because painting, hit testing and the markers all use it. It depends on the
// row's width and on the number of weeks, so it must be recomputed after a change of either;
// resizeEvent covers only the first.
void TCustomPanelDomaine::CalculerLargeurCellule() {
  FLargeurCellule = domaines::LargeurCellule(width(), Domaine->FNombreSemaines);
}

// Weeks are numbered from 1; the mouse handlers treat a result of 0 as no week.
int TCustomPanelDomaine::CelluleEnX(int x) const {
  return domaines::CelluleEnX(x, FLargeurCellule, Domaine->FNombreSemaines);
}

void TCustomPanelDomaine::resizeEvent(QResizeEvent* e) {
  TZoKPanel::resizeEvent(e);
  CalculerLargeurCellule();
}

void TCustomPanelDomaine::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  domRemplir(p, {0, 0, width(), height()}, Domaine->Color);
  // With no room for cells, the background painted above is the whole picture.
  if (FLargeurCellule <= 0) return;
  p.setFont(Domaine->FFontNombres);
  const QRect clip = e->rect();
  for (int n = 1; n <= Domaine->FNombreSemaines; ++n) {
    const domaines::TBornes b = domaines::BornesCellule(n, FLargeurCellule);
    // QRect::right() is inclusive while Droite is the first pixel past the cell. For a clip of 10
    // pixels from x = 20, right() is 29: a cell ending at 20 or starting at 30 is skipped, one
    // starting at 29 is drawn.
    if (b.Droite <= clip.left() || b.Gauche > clip.right()) continue;
    DessinerCellule(p, n);
  }
}

// Paints one week in layers: fill, outline, hatching, 3D edge, then the text. The fill is settled
// first because the text colours are computed from it to stay readable.
void TCustomPanelDomaine::DessinerCellule(QPainter& p, int n) {
  TCustomDomaine& d = *Domaine;
  const domaines::TBornes b = domaines::BornesCellule(n, FLargeurCellule);
  TRect r{b.Gauche, 0, b.Droite, height()};
  const TypeModeEditionCustomDomaine mode = d.FModeEdition;
  const bool periodes = domModePeriodes(mode);
  const bool actif = d.FDomaineActif.Contient(n);
  // In month mode the choice is shown by the months row, so the weeks are drawn as unselected even
  // though FDomaineSelection holds them.
  const bool selectionnee = d.FDomaineSelection.Contient(n) && mode != meMois;
  // A week is dimmed when it is outside the active set, when the control is disabled, or in month
  // mode, provided FGriserSiInerte asks for it.
  const bool inerte = d.FGriserSiInerte && (!actif || !d.isEnabled() || mode == meMois);
  const TColor cp = periodes ? d.CouleurPeriodeSemaine(n) : 0;
  const TColor crayon = domGrisee(inerte, domNoir);
  TColor fond;
  bool cadre = false, leve = true;
  // With configurable colours the enabled state doesn't change the fill, and the owner's callbacks
  // take precedence over the stored colours. Otherwise a disabled control gets one uniform colour,
  // and an enabled one chooses by period, then by selection.
  if (d.FAvecCouleursParametrables) {
    if (selectionnee && !periodes) {
      fond = domAssombrie(inerte, d.SurCouleurCelluleActive ? d.SurCouleurCelluleActive(this, n) : d.FCouleurSelection);
      cadre = (d.FOptions & Ocd_Rect3d) != 0;
    } else if (periodes) {
      fond = cp;
    } else {
      fond = d.SurCouleurCelluleInerte ? d.SurCouleurCelluleInerte(this, n) : d.FCouleurInerte;
    }
  } else if (d.isEnabled()) {
    if (periodes) {
      fond = cp;
    } else if (selectionnee) {
      fond = domAssombrie(inerte, d.FCouleurSelection);
    } else {
      fond = domGrisee(inerte, d.FCouleurNonSelection);
      // An unselected week looks sunken: the light and dark sides of its edge are swapped when the
      // frame is drawn below.
      leve = false;
    }
    cadre = actif && mode != meMois && (d.FOptions & Ocd_Rect3d) != 0;
  } else {
    fond = d.FCouleurInerte;
  }
  domRemplir(p, r, fond);
  domContour(p, r, crayon);
  if (!d.FAvecCouleursParametrables && d.isEnabled() && d.FDomaineHachure.Contient(n))
    HachurerRectangle(p, r, 4, crayon, crayon);
  if (cadre) {
    TRect c{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    const TColor clair = domGrisee(inerte, CouleurRVB(clBtnHighlight)), sombre = domGrisee(inerte, domNoir);
    DessinerCadre3D(p, c, leve ? clair : sombre, leve ? sombre : clair, 1);
  }
  // A disabled control with the standard colours shows bare cells, without numbers, texts or the
  // holiday mark.
  if (!d.isEnabled() && !d.FAvecCouleursParametrables) return;
  // Contents.
  TRect t{r.Left, r.Top, r.Right + 1, r.Bottom + 1};
  // A holiday week shows an F in place of its number or text, hence the return at the end of this
  // block.
  if (d.FDomaineFeries.Contient(n)) {
    // The row's font one point smaller in a narrow cell, else its heavy face.
    QFont f = d.FFontNombres;
    // QFont::pixelSize() is -1 for a font set in points, so the height from the metrics stands in
    // for it. In a cell under 9 pixels wide, a size of 9 becomes 8; the floor of 1 is there
    // because Qt refuses a pixel size of zero or less.
    const int pixels = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
    if (r.Largeur() < 9) {
      f.setPixelSize(std::max(1, pixels - 1));
      t = r;
    } else {
      f.setWeight(QFont::Black);
    }
    const TColor couleur = mode == meFrequence  ? AjusterLuminositeSurFond(domBlanc, CouleurRVB(fond))
                           : mode == mePeriode ? domBlanc
                                               : AjusterLuminositeSurFond(domRouge, CouleurRVB(fond));
    p.setFont(f);
    p.setPen(VersQColor(couleur));
    DessinerTexte(p, t, QStringLiteral("F"), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    p.setFont(d.FFontNombres);
    return;
  }
  QString texte;
  if ((d.FOptions & Ocd_Nombres) != 0) {
    t = {r.Left + 1, r.Top + 1, r.Right + 2, r.Bottom + 2};
    // The owner's text is drawn as given: the shortening to one character below applies only to
    // the computed labels.
    if (d.SurAccederValeurCellule) {
      texte = d.SurAccederValeurCellule(&d, n);
    } else {
      const std::string l = domaines::LibelleSemaine(n, d.FSemainesCalendaires, d.FPremierJour, false);
      // The label needs its own width plus 4 pixels. One that is 12 pixels wide fits in a cell of
      // 16 but not in one of 15, where only its last character is kept, so 27 would read as 7.
      const bool couper = d.FSur1Chiffre || r.Largeur() < p.fontMetrics().horizontalAdvance(QString::fromStdString(l)) + 4;
      texte = QString::fromStdString(couper ? domaines::DernierCaractere(l) : l);
    }
    p.setPen(VersQColor(mode == mePeriode ? CouleurTexteContrastee(CouleurRVB(fond)) : domGrisee(inerte, domNoir)));
  } else if ((d.FOptions & Ocd_Textes) != 0 && n <= d.FTexteDomaine.size()) {
    // Week n takes character n - 1 of the text, and weeks beyond its end stay blank. This branch
    // is reached only when the numbers option is off.
    texte = d.FTexteDomaine.mid(n - 1, 1);
    p.setPen(VersQColor(domGrisee(inerte, domNoir)));
  }
  if (!texte.isEmpty()) DessinerTexte(p, t, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Recomputes the selection for the cell now under the pointer. It starts from the snapshot taken
// at the press and not from the current selection, so moving back towards the anchor gives the
// passed weeks their former state again. It repaints just the strip that changed.
void TCustomPanelDomaine::Appliquer(int cellule) {
  TCustomDomaine& d = *Domaine;
  const TypeDomaineHebdomadaire avant = d.FDomaineSelection;
  const TypeDomaineHebdomadaire apres =
      domaines::AppliquerGeste(d.FModeEdition, FModificateurs, FGeste.Ancre, cellule, FGeste.Cliche, d.FDomaineActif);
  const int derniere = FGeste.Derniere;
  FGeste.Derniere = cellule;
  if (apres == avant) {
    // The selection is the same, but the pointer has left a cell, which is repainted alone; 0
    // means that no cell was applied before.
    if (derniere > 0) {
      const auto b = domaines::BornesCellule(derniere, FLargeurCellule);
      update(b.Gauche, 0, b.Droite - b.Gauche, height());
    }
    return;
  }
  d.FDomaineSelection = apres;
  // The months covered are derived from the weeks here; in month mode the dependency runs the
  // other way.
  d.FMoisSelection = TMethodesDomaine::MoisCouverts(apres, false, std::floor(d.FPremierJour));
  // The strip starts at the previous cell, or at the current one when there is none, and widens to
  // the weeks that changed. With 5 as the previous cell and weeks 6 to 8 changed, cells 5 to 8 are
  // repainted.
  int premier = derniere > 0 ? derniere : cellule, dernier = premier;
  for (int n = 1; n <= d.FNombreSemaines; ++n)
    if (avant.Contient(n) != apres.Contient(n)) premier = std::min(premier, n), dernier = std::max(dernier, n);
  const auto g = domaines::BornesCellule(premier, FLargeurCellule), r = domaines::BornesCellule(dernier, FLargeurCellule);
  update(g.Gauche, 0, r.Droite - g.Gauche, height());
  if (d.FAfficherTotal) d.RepeindreLibelle();
}

void TCustomPanelDomaine::mousePressEvent(QMouseEvent* e) {
  ProtegerGestionnaire([&] {
    TCustomDomaine& d = *Domaine;
    // When this returns true the click goes no further and selects nothing.
    if (TerminerSaisieEnCours(false)) return;
    if (domModePeriodes(d.FModeEdition) || d.FModeEdition == meMois) return;
    if (e->button() != Qt::LeftButton) return;
    const QPoint pt = e->position().toPoint();
    // The 1 taken off x matches the offset used in the move and release handlers; the three must
    // agree or a click and its release could fall on different weeks.
    const int c = CelluleEnX(pt.x() - 1);
    if (c == 0) return;
    FModificateurs = domModificateurs(e->modifiers());
    const bool actif = d.isEnabled() && d.FDomaineActif.Contient(c);
    // The gesture gets the selection as it stands before the change; when it refuses the press, no
    // event is sent to the owner.
    if (!FGeste.Appuyer(d.FModeEdition, FModificateurs, c, d.FDomaineSelection, actif)) return;
    if (d.OnClick) d.OnClick();
    if (d.SurPreModificationDomaine) d.SurPreModificationDomaine(&d);
    // The pointer is held between these bounds for the whole gesture. By default they enclose the
    // pressed cell, so sliding sideways changes nothing.
    const auto b = domaines::BornesCellule(c, FLargeurCellule);
    FBorneGauche = b.Gauche;
    FBorneDroite = b.Droite - 1;
    if (d.FWithDrag && !FModificateurs.Shift) {
      // With dragging allowed and no Shift, the bounds widen to all the cells: for 52 weeks of 10
      // pixels, from 1 to 520.
      FBorneGauche = 1;
      FBorneDroite = d.FNombreSemaines * FLargeurCellule;
    }
    FBorneHaut = d.FCellHint ? height() / 2 : 0;
    FBorneBas = height() - 1;
    // Cleared so that the first application finds no previous cell to repaint.
    FGeste.Derniere = 0;
    Appliquer(c);
  });
}

void TCustomPanelDomaine::mouseMoveEvent(QMouseEvent* e) {
  ProtegerGestionnaire([&] {
    TCustomDomaine& d = *Domaine;
    const QPoint pt = e->position().toPoint();
    if (FGeste.Glissement && (e->buttons() & Qt::LeftButton)) {
      // Clamping keeps the drag going when the pointer leaves the row: it then stays on the
      // nearest cell allowed.
      const int x = std::clamp(pt.x(), FBorneGauche, FBorneDroite);
      const int c = CelluleEnX(x - 1);
      // A drag produces many moves inside one cell; only a change of cell recomputes the selection
      // and tells the owner.
      if (c != 0 && c != FGeste.Derniere) {
        Appliquer(c);
        FCelluleSurvolee = c;
        if (d.SurCelluleMouseMove) d.SurCelluleMouseMove(&d, c);
        if (d.FCellHint && d.SurAccederInfoFantome) d.AfficherFantome(c);
      }
      return;
    }
    // Outside the cells, -1 is passed to mean that no week is hovered, which also takes the ghost
    // label away.
    const bool dedans = domaines::SurLesCellules(pt.x(), FLargeurCellule, d.FNombreSemaines) && pt.y() >= 0 &&
                        pt.y() < height();
    Survoler(dedans ? CelluleEnX(pt.x() - 1) : -1);
  });
}

// Acts only on a change of week, so the ghost label's delay isn't restarted by small moves within
// a cell.
void TCustomPanelDomaine::Survoler(int cellule) {
  TCustomDomaine& d = *Domaine;
  if (cellule == FCelluleSurvolee) return;
  FCelluleSurvolee = cellule;
  if (d.SurCelluleMouseMove) d.SurCelluleMouseMove(&d, cellule);
  if (d.FCellHint && d.SurAccederInfoFantome) {
    if (cellule < 0) d.MasquerFantome();
    else d.AfficherFantome(cellule);
  }
}

void TCustomPanelDomaine::leaveEvent(QEvent*) {
  // During a drag the pointer may leave the row while the gesture goes on, so the hovered week is
  // kept.
  if (!FGeste.Glissement) ProtegerGestionnaire([&] { Survoler(-1); });
}

void TCustomPanelDomaine::mouseReleaseEvent(QMouseEvent* e) {
  ProtegerGestionnaire([&] {
    TCustomDomaine& d = *Domaine;
    const QPoint pt = e->position().toPoint();
    // In this mode the press starts no gesture, so a period is selected on release, before the
    // gesture test below ends the handler.
    if (d.FModeEdition == mePeriode && e->button() == Qt::LeftButton && d.SurSelectionPeriode) {
      const int c = CelluleEnX(pt.x() - 1);
      if (c > 0) d.SurSelectionPeriode(&d, c);
    }
    // Forgetting the hovered week lets the next move over the same cell bring the ghost label
    // back.
    FCelluleSurvolee = -1;
    d.MasquerFantome();
    if (!FGeste.Glissement) return;
    // The snapshot is put back before the last application, so the final selection is compared
    // with the one before the press and not with the last step of the drag. If both are equal, the
    // restored snapshot is already the right result.
    d.FDomaineSelection = FGeste.Cliche;
    const int x = std::clamp(pt.x(), FBorneGauche, FBorneDroite);
    const int c = CelluleEnX(x - 1);
    FGeste.Derniere = 0;
    Appliquer(c);
    // The gesture is closed before the owner's event, whose handler thus finds the control at
    // rest.
    FGeste.Glissement = false;
    // The strip repainted by Appliquer may miss cells altered earlier in the drag, so the whole
    // row is redrawn.
    update();
    if (d.FAfficherTotal) d.RepeindreLibelle();
    if (d.SurPostModificationDomaine) d.SurPostModificationDomaine(&d);
  });
}

void TCustomPanelDomaine::mouseDoubleClickEvent(QMouseEvent* e) {
  TCustomDomaine& d = *Domaine;
  if (d.FModeEdition == mePeriode || d.FModeEdition == meFrequence) {
    ProtegerGestionnaire([&] {
      if (e->button() != Qt::LeftButton) return;
      const int c = CelluleEnX(e->position().toPoint().x() - 1);
      if (c == 0) return;
      if (d.FModeEdition == meFrequence) {
        if (d.OnDblClick) d.OnDblClick(&d, c);
      } else {
        d.DoubleClicSemaine(c);
      }
    });
    return;
  }
  // Qt sends a double-click event in place of the second press. Handling it as a press makes two
  // quick clicks count as two separate gestures.
  mousePressEvent(e);
}

// --- Months row -----------------------------------------------------------------------

TMoisDomaine::TMoisDomaine(TCustomDomaine* domaine) : TZoKPanel(domaine), Domaine(domaine) { SetBevelOuter(bvNone); }

// The months follow the week cells pixel for pixel, so the scale is computed from the week row's
// cell width and position. The last argument turns its x into this row's coordinates: with the
// weeks at 100 and this row at 90, it is 10. Nothing is cached, so painting and hit testing both
// see the current layout.
domaines::TEchelleMois TMoisDomaine::CalculerEchelle() const {
  const TCustomDomaine& d = *Domaine;
  return domaines::CalculerEchelle(d.FPremierJour, d.DernierJourDate(), d.FRangeeSemaines->LargeurCellule(),
                                   d.FNombreSemaines, d.FRangeeSemaines->x() - x());
}

int TMoisDomaine::MoisEnX(int x) const { return domaines::MoisEnX(CalculerEchelle(), x); }

namespace {
// The month under x during a gesture: held within the months shown.
int domMoisTenu(const TMoisDomaine& rangee, int x) {
  const domaines::TEchelleMois e = rangee.CalculerEchelle();
  const int n = static_cast<int>(domaines::MoisDeLaRangee(e).size());
  // The zero case is handled first because std::clamp needs its lower bound not to exceed its
  // upper one. Otherwise a pointer beyond either end gives the first or the last month shown.
  return n == 0 ? 0 : std::clamp(domaines::MoisEnX(e, x), 1, n);
}
}  // namespace

void TMoisDomaine::paintEvent(QPaintEvent*) {
  TCustomDomaine& d = *Domaine;
  QPainter p(this);
  domRemplir(p, {0, 0, width(), height()}, d.Color);
  const domaines::TEchelleMois e = CalculerEchelle();
  if (!e.Valide) return;
  const TRect inner{1, 1, width() - 1, height() - 1};
  const bool actif = d.isEnabled();
  const TColor crayon = domGrisee(!actif, domNoir);
  // Beside month names the separators stop short of the bottom. For a row 20 pixels high, inner is
  // 18 high and 18 * 3 / 4 = 13, so the separator ends at 1 + 13 + 1 = 15.
  const int hautTrait = inner.Top + inner.Hauteur() * 3 / 4 + 1;
  auto trait = [&](int x, int bas) { p.fillRect(x, inner.Top + 1, 1, std::max(0, bas - inner.Top - 1), VersQColor(crayon)); };
  trait(e.X0, hautTrait);
  p.setFont(d.FFontInfosMois);
  // September serves as the yardstick: long or short names are chosen once for the row, so both
  // kinds don't mix.
  const int largeurSeptembre =
      p.fontMetrics().horizontalAdvance(QString::fromStdString(TMethodesCalendrier::NomDuMois(9, true, true)));
  const bool courts = periodes::NomsMoisCourts(e.S, largeurSeptembre);
  const bool mois = d.FModeEdition == meMois;
  for (const domaines::TMoisRangee& m : domaines::MoisDeLaRangee(e)) {
    const TRect c{m.Gauche + 3, inner.Top + 1 + (mois ? 3 : 0), m.Droite - 2, inner.Bottom};
    // FMoisSelection is a bit mask indexed by the month's rank in the row, not by its calendar
    // number: rank 3 is bit 3, of value 8. Ranks above 15 are not tested.
    const bool choisi = mois && m.Rang <= 15 && (d.FMoisSelection >> m.Rang & 1) != 0;
    const TColor fond = !actif ? d.FCouleurInerte : choisi ? d.FCouleurMoisSelection : d.FCouleurFondMois;
    domRemplir(p, c, fond);
    if (d.FInfosMois) {
      p.setPen(VersQColor(crayon));
      DessinerTexte(p, c, QString::fromStdString(TMethodesCalendrier::NomDuMois(m.Mois, !courts, true)),
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      trait(m.Droite, hautTrait);
    } else {
      // Without names the separator runs down to the bottom of the inner area.
      trait(m.Droite, inner.Bottom);
    }
    if (mois && (d.FOptions & Ocd_Rect3d) != 0) {
      const bool gris = d.FGriserSiInerte && !actif;
      const TColor clair = domGrisee(gris, CouleurRVB(clBtnHighlight)), sombre = domGrisee(gris, domNoir);
      TRect cadre = c;
      DessinerCadre3D(p, cadre, choisi ? clair : sombre, choisi ? sombre : clair, 1);
    }
  }
}

void TMoisDomaine::mousePressEvent(QMouseEvent* e) {
  ProtegerGestionnaire([&] {
    TCustomDomaine& d = *Domaine;
    if (TerminerSaisieEnCours(false)) return;
    if (d.FModeEdition != meMois || e->button() != Qt::LeftButton) return;
    const int m = MoisEnX(e->position().toPoint().x());
    // A click past the last month shown is refused here, whereas during a drag the pointer is
    // clamped by domMoisTenu.
    if (m <= 0 || m > static_cast<int>(domaines::MoisDeLaRangee(CalculerEchelle()).size())) return;
    FModificateurs = domModificateurs(e->modifiers());
    // The month's active state is worked out from its weeks, since FDomaineActif holds weeks only.
    const bool actif =
        d.isEnabled() && domaines::MoisAvecSemaineActive(m, d.FPremierJour, d.FNombreSemaines, d.FDomaineActif);
    if (!FGeste.AppuyerMois(FModificateurs, m, d.FMoisSelection, actif)) return;
    if (d.OnClick) d.OnClick();
    if (d.SurPreModificationDomaine) d.SurPreModificationDomaine(&d);
    // In month mode the months are the source, and the week selection is recomputed from them
    // after each change. The two must be written together, as readers of either expect them to
    // agree.
    d.FMoisSelection = domaines::AppliquerGesteMois(FGeste.Ancre, m, FGeste.ClicheMois);
    d.FDomaineSelection = domaines::SemainesDesMois(d.FMoisSelection, d.FPremierJour, d.FNombreSemaines);
    update();
    d.RepeindreSemaines();
  });
}

void TMoisDomaine::mouseMoveEvent(QMouseEvent* e) {
  ProtegerGestionnaire([&] {
    TCustomDomaine& d = *Domaine;
    if (!FGeste.Glissement || !(e->buttons() & Qt::LeftButton)) return;
    const int m = domMoisTenu(*this, e->position().toPoint().x());
    // Nothing to do while the pointer stays on the same month, or when the row shows none.
    if (m <= 0 || m == FGeste.Derniere) return;
    FGeste.Derniere = m;
    d.FMoisSelection = domaines::AppliquerGesteMois(FGeste.Ancre, m, FGeste.ClicheMois);
    d.FDomaineSelection = domaines::SemainesDesMois(d.FMoisSelection, d.FPremierJour, d.FNombreSemaines);
    update();
    d.RepeindreSemaines();
  });
}

void TMoisDomaine::mouseReleaseEvent(QMouseEvent* e) {
  ProtegerGestionnaire([&] {
    TCustomDomaine& d = *Domaine;
    if (!FGeste.Glissement) return;
    const int m = domMoisTenu(*this, e->position().toPoint().x());
    // If no month can be found at the release, the last one reached by the drag is used.
    d.FMoisSelection = domaines::AppliquerGesteMois(FGeste.Ancre, m > 0 ? m : FGeste.Derniere, FGeste.ClicheMois);
    d.FDomaineSelection = domaines::SemainesDesMois(d.FMoisSelection, d.FPremierJour, d.FNombreSemaines);
    FGeste.Glissement = false;
    update();
    d.RepeindreSemaines();
    d.RepeindreLibelle();
    if (d.SurPostModificationDomaine) d.SurPostModificationDomaine(&d);
  });
}

// --- Period markers -------------------------------------------------------------------

TPeriodeDomaine::TPeriodeDomaine(TCustomDomaine* domaine, QWidget* rangee, int numero, int semaine)
    : TGraphicPanel(rangee), Domaine(domaine), FNumero(numero), FSemaine(semaine) {
  domSansBiseau(this);
  // The marker lets mouse events through to the periods row, which finds the marker under the
  // pointer itself and runs the drag.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  OnPaint = [this](TGraphicPanel*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // A triangle pointing down, whose tip at half the width marks the start of the period.
    p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(FLargeur, 0), QPoint(FLargeur / 2, height())}));
  };
}

// A week outside the control's range is ignored, and the marker keeps its former week and place.
void TPeriodeDomaine::SetSemaine(int semaine) {
  if (semaine < 1 || semaine > Domaine->FNombreSemaines) return;
  FSemaine = semaine;
  Positionner();
}

void TPeriodeDomaine::SetLargeurMarqueur(int largeur) { FLargeur = std::max(0, largeur); }

void TPeriodeDomaine::Positionner() {
  QWidget* rangee = parentWidget();
  // The position is computed from the parent row's width and the marker's own width, so both must
  // be up to date before this call.
  setGeometry(domaines::GaucheMarqueur(FSemaine, FLargeur, rangee->width()), 0, FLargeur, rangee->height());
}

// --- The control ----------------------------------------------------------------------

TCustomDomaine::TCustomDomaine(QWidget* parent) : TZoKCustomPanel(parent) {
  FFontLibelle = FFontValeur = FFontInfosMois = FFontInfosPeriodes = PoliceKit("Arial", 8);
  FFontNombres = PoliceKit("Arial", 7);
  auto* libelle = new TPanneauSourisDomaine(this);
  FPanneauLibelle = libelle;
  domSansBiseau(libelle);
  libelle->OnPaint = [this](TGraphicPanel* panneau) {
    QPainter p(panneau);
    DessinerLibelle(p);
  };
  libelle->Appui = [this](QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) AppuiLibelle(e->position().toPoint().x(), e->position().toPoint().y());
  };
  libelle->setMouseTracking(true);
  libelle->Deplacement = [this, libelle](QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    // The cursor changes only over the part of the label where a click opens the editor.
    if (FLibelleEditable && ZoneEditionLibelle().Contient(pt.x(), pt.y())) libelle->setCursor(Qt::IBeamCursor);
    else libelle->unsetCursor();
  };
  FRangeeMois = new TMoisDomaine(this);
  auto* frequence = new TGraphicPanel(this);
  FRangeeFrequence = frequence;
  domSansBiseau(frequence);
  frequence->OnPaint = [this](TGraphicPanel* panneau) {
    QPainter p(panneau);
    DessinerFrequence(p);
  };
  auto* periodes = new TPanneauSourisDomaine(this);
  FRangeePeriodes = periodes;
  domSansBiseau(periodes);
  periodes->OnPaint = [this](TGraphicPanel* panneau) {
    QPainter p(panneau);
    // The row itself paints just its background: the markers and the period names are child
    // widgets above it.
    domRemplir(p, {0, 0, panneau->width(), panneau->height()}, Color);
  };
  periodes->Appui = [this](QMouseEvent* e) {
    AppuiPeriodes(e->position().toPoint().x(), e->position().toPoint().y(), e->buttons(), e->modifiers());
  };
  periodes->Deplacement = [this](QMouseEvent* e) {
    DeplacementPeriodes(e->position().toPoint().x(), e->position().toPoint().y());
  };
  periodes->Relachement = [this](QMouseEvent* e) {
    RelachementPeriodes(e->position().toPoint().x(), e->position().toPoint().y());
  };
  periodes->DoubleClic = [this](QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) DoubleClicPeriodes(e->position().toPoint().x(), e->position().toPoint().y());
  };
  auto* valeur = new TPanneauSourisDomaine(this);
  FBoiteValeur = valeur;
  domSansBiseau(valeur);
  valeur->SetBorderSingle(true);
  valeur->SetColor(domBlanc);
  valeur->OnPaint = [this](TGraphicPanel* panneau) {
    QPainter p(panneau);
    DessinerValeur(p);
  };
  valeur->Appui = [this](QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) AppuiValeur();
  };
  FRangeeSemaines = new TCustomPanelDomaine(this);
  // The fields are written directly because their setters would lay out the control. Positionner
  // reads every row, so it has to come after the creation of the last one.
  FPremierJour = std::floor(platform::MaintenantDateHeure());
  FNombreSemaines = 52;
  Positionner();
}

TCustomDomaine::~TCustomDomaine() {
  // The ghost label goes first, with its timer stopped, because the timer's callback uses this
  // object. The markers and names deleted next leave their parent's child list, so Qt doesn't
  // delete them a second time with the row.
  MasquerFantome();
  for (auto* m : FMarqueurs) delete m;
  for (auto* n : FNomsPeriodes) delete n;
}

// Property setters --------------------------------------------------------------------

namespace {
// Stores the value and tells whether it differs from the former one. The setters use the answer to
// skip a repaint or a layout when nothing has changed.
template <class T>
bool domChanger(T& champ, const T& valeur) {
  if (champ == valeur) return false;
  champ = valeur;
  return true;
}
}  // namespace

void TCustomDomaine::SetAlignment(TAlignementTexte a) {
  if (domChanger(Alignment, a)) RepeindreLibelle();
}
void TCustomDomaine::SetAfficherTotal(bool v) {
  if (domChanger(FAfficherTotal, v)) RepeindreLibelle();
}
void TCustomDomaine::SetCellHint(bool v) { domChanger(FCellHint, v); }
void TCustomDomaine::SetCouleurFondMois(TColor c) {
  if (domChanger(FCouleurFondMois, c)) RepeindreMois();
}
void TCustomDomaine::SetCouleurMoisSelection(TColor c) {
  if (domChanger(FCouleurMoisSelection, c)) RepeindreMois();
}
void TCustomDomaine::SetCouleurFond(TColor c) {
  if (!domChanger(FCouleurFond, c)) return;
  RepeindreMois();
  Positionner();
}
void TCustomDomaine::SetCouleurInerte(TColor c) {
  if (domChanger(FCouleurInerte, c)) Invalidate();
}
void TCustomDomaine::SetCouleurSelection(TColor c) {
  // Set even when the colour is the same: from now on the value belongs to the caller, and
  // SetColor stops replacing it.
  FCouleurSelectionAssignee = true;
  if (domChanger(FCouleurSelection, c)) Invalidate();
}
void TCustomDomaine::SetCouleurNonSelection(TColor c) {
  FCouleurNonSelectionAssignee = true;
  if (domChanger(FCouleurNonSelection, c)) Invalidate();
}
// The selection colours follow the background until they are assigned explicitly. After
// SetCouleurSelection, for example, a new background changes only the colour of the unselected
// weeks, if that one is still unassigned.
void TCustomDomaine::SetColor(TColor c) {
  if (c == Color) return;
  TZoKCustomPanel::SetColor(c);
  if (!FCouleurSelectionAssignee) FCouleurSelection = c;
  if (!FCouleurNonSelectionAssignee) FCouleurNonSelection = c;
  Invalidate();
}
void TCustomDomaine::SetLibelle(const QString& v) {
  if (domChanger(FLibelle, v)) Positionner();
}
void TCustomDomaine::SetLibelleEditable(bool v) {
  if (domChanger(FLibelleEditable, v)) RepeindreLibelle();
}
void TCustomDomaine::SetFontLibelle(const QFont& f) {
  FFontLibelle = f;
  RepeindreLibelle();
}
void TCustomDomaine::SetFontValeur(const QFont& f) {
  FFontValeur = f;
  FBoiteValeur->update();
}
void TCustomDomaine::SetFontInfosMois(const QFont& f) {
  FFontInfosMois = f;
  Positionner();
}
void TCustomDomaine::SetFontInfosPeriodes(const QFont& f) {
  FFontInfosPeriodes = f;
  Positionner();
}
void TCustomDomaine::SetFontNombres(const QFont& f) {
  FFontNombres = f;
  RepeindreSemaines();
}
void TCustomDomaine::SetNombreSemaines(int n) {
  // Zero and negative counts are ignored, so the divisions of the row into cells can rely on at
  // least one week.
  if (n <= 0 || n == FNombreSemaines) return;
  FNombreSemaines = n;
  if (FEditionDomaine) {
    FRangeeSemaines->CalculerLargeurCellule();
    Positionner();
    RepeindreSemaines();
    RepeindreMois();
  }
}
void TCustomDomaine::SetInfosMois(bool v) {
  if (domChanger(FInfosMois, v)) Positionner();
}
void TCustomDomaine::SetInfosSemaines(bool v) {
  if (domChanger(FInfosSemaines, v)) Positionner();
}
void TCustomDomaine::SetInfosPeriodes(bool v) {
  if (domChanger(FInfosPeriodes, v)) Positionner();
}
void TCustomDomaine::SetSemainesCalendaires(bool v) {
  if (domChanger(FSemainesCalendaires, v)) Invalidate();
}
void TCustomDomaine::SetSeparateursMois(bool v) {
  if (domChanger(FSeparateursMois, v)) Positionner();
}
void TCustomDomaine::SetModeEdition(TypeModeEditionCustomDomaine m) {
  if (!domChanger(FModeEdition, m)) return;
  // Month mode needs the months row, so it is switched on here; leaving the mode doesn't switch it
  // off again.
  if (m == meMois) FInfosMois = true;
  Positionner();
  Invalidate();
}
void TCustomDomaine::SetEditionDomaine(bool v) {
  if (!domChanger(FEditionDomaine, v)) return;
  FRangeeSemaines->setVisible(v);
  Invalidate();
}
void TCustomDomaine::SetEditionValeur(bool v) {
  if (domChanger(FEditionValeur, v)) Positionner();
}
void TCustomDomaine::SetValeur(int v) {
  if (domChanger(FValeur, v)) FBoiteValeur->update();
}
// The value can't be edited when both bounds are set and leave no choice. A negative bound means
// none: 5 and 5 gives false, 5 and -1 gives true.
bool TCustomDomaine::ValeurActive() const {
  return FValeurMinimale < 0 || FValeurMaximale < 0 || FValeurMinimale < FValeurMaximale;
}
namespace {
// Brings the value within the bounds given, where -1 leaves that side unchecked. A negative value
// stands for no value and is left alone: bounds don't create one.
void domBornerValeur(TCustomDomaine& d, int& valeur, int minimum, int maximum) {
  if (valeur < 0) return;
  if (minimum >= 0 && valeur < minimum) valeur = minimum;
  if (maximum >= 0 && valeur > maximum) valeur = maximum;
  d.BoiteValeur()->SetColor(d.ValeurActive() ? domBlanc : d.Color);
  d.BoiteValeur()->update();
}
}  // namespace
void TCustomDomaine::SetValeurMinimale(int v) {
  if (!domChanger(FValeurMinimale, v)) return;
  domBornerValeur(*this, FValeur, FValeurMinimale, -1);
  // Repeated here because the helper returns before its own recolouring when there is no value.
  FBoiteValeur->SetColor(ValeurActive() ? domBlanc : Color);
}
void TCustomDomaine::SetValeurMaximale(int v) {
  if (!domChanger(FValeurMaximale, v)) return;
  domBornerValeur(*this, FValeur, -1, FValeurMaximale);
  FBoiteValeur->SetColor(ValeurActive() ? domBlanc : Color);
}
void TCustomDomaine::SetOptions(TypeOptionCustomDomaine o) {
  if (domChanger(FOptions, o)) RepeindreSemaines();
}
QString TCustomDomaine::PremierJour() const { return QString::fromStdString(periodes::TexteDateCourte(FPremierJour)); }
QString TCustomDomaine::DernierJour() const {
  return QString::fromStdString(periodes::TexteDateCourte(DernierJourDate()));
}
// The last day is not stored: it follows from the first day and the number of weeks, so it moves
// when either changes.
double TCustomDomaine::DernierJourDate() const { return domaines::DernierJourDe(FPremierJour, FNombreSemaines); }
void TCustomDomaine::SetPremierJour(const QString& texte) {
  // An empty text means today, whereas for the last day it leaves the date unchanged.
  SetPremierJourDate(texte.trimmed().isEmpty() ? std::floor(platform::MaintenantDateHeure())
                                               : periodes::LireDateCourte(texte.toStdString()));
}
void TCustomDomaine::SetDernierJour(const QString& texte) {
  if (texte.trimmed().isEmpty()) return;
  SetDernierJourDate(periodes::LireDateCourte(texte.toStdString()));
}
void TCustomDomaine::SetPremierJourDate(double jour) {
  // The time of day is dropped, so two moments of one day count as the same first day.
  jour = std::floor(jour);
  if (jour == FPremierJour) return;
  FPremierJour = jour;
  Positionner();
  FRangeeSemaines->CalculerLargeurCellule();
  RepeindreSemaines();
  RepeindreMois();
}
// Keeps the first day and changes the number of weeks instead. The day obtained may differ from
// the one asked for; an unusable date, or one that leads back to the present last day, changes
// nothing.
void TCustomDomaine::SetDernierJourDate(double jour) {
  if (std::floor(jour) == DernierJourDate()) return;
  const domaines::TDernierJour r = domaines::DernierJourEtSemaines(FPremierJour, jour);
  if (!r.Valide || r.Jour == DernierJourDate()) return;
  FNombreSemaines = r.NombreSemaines;
  Positionner();
  FRangeeSemaines->CalculerLargeurCellule();
  RepeindreSemaines();
  RepeindreMois();
}
void TCustomDomaine::SetSur1Chiffre(bool v) {
  if (domChanger(FSur1Chiffre, v)) Invalidate();
}
void TCustomDomaine::SetTexteDomaine(const QString& v) {
  if (domChanger(FTexteDomaine, v)) RepeindreSemaines();
}
void TCustomDomaine::SetLeftDomaine(int v) {
  if (domChanger(FLeftDomaine, v)) Positionner();
}
void TCustomDomaine::SetWithDrag(bool v) { FWithDrag = v; }
void TCustomDomaine::SetGriserSiInerte(bool v) {
  if (domChanger(FGriserSiInerte, v)) Invalidate();
}
void TCustomDomaine::SetAvecCouleursParametrables(bool v) {
  if (domChanger(FAvecCouleursParametrables, v)) RepeindreSemaines();
}
void TCustomDomaine::SetAvecSuppressionPeriodeSurDblClick(bool v) { FAvecSuppressionPeriodeSurDblClick = v; }
void TCustomDomaine::SetFeriesSurCroixSouples(bool v) {
  if (domChanger(FFeriesSurCroixSouples, v)) RepeindreSemaines();
}
void TCustomDomaine::SetEncadreNombreSemaines(bool v) {
  if (domChanger(FEncadreNombreSemaines, v)) RepeindreLibelle();
}

// Week sets ---------------------------------------------------------------------------

void TCustomDomaine::SetDomaineActif(const TypeDomaineHebdomadaire& d) {
  if (!domChanger(FDomaineActif, d)) return;
  RepeindreLibelle();
  RepeindreMois();
  if (FEditionDomaine) RepeindreSemaines();
}
void TCustomDomaine::SetDomaineHachure(const TypeDomaineHebdomadaire& d) {
  if (domChanger(FDomaineHachure, d)) RepeindreSemaines();
}
void TCustomDomaine::SetDomaineSelection(const TypeDomaineHebdomadaire& d) {
  if (!domChanger(FDomaineSelection, d)) return;
  ApresChangementSelection();
}
void TCustomDomaine::SetDomaineSelectionActif(const TypeDomaineHebdomadaire& d) {
  // Replaces the active part of the selection and keeps the inactive weeks as they were. With 2, 5
  // and 9 selected and 1 to 6 active, a new set of 3 and 8 gives 3 and 9: 8 is dropped as
  // inactive, 9 is kept.
  SetDomaineSelection((d & FDomaineActif) | (FDomaineSelection - FDomaineActif));
}
TypeDomaineHebdomadaire TCustomDomaine::GetDomaineSelectionActif() const { return FDomaineSelection & FDomaineActif; }
void TCustomDomaine::SetDomaineFeries(const TypeDomaineHebdomadaire& d) {
  if (domChanger(FDomaineFeries, d)) RepeindreSemaines();
}
void TCustomDomaine::SetDomainePeriodes(const TypeDomaineHebdomadaire& d) {
  if (!domChanger(FDomainePeriodes, d)) return;
  // The rebuild must come before the layout, which places the markers and shows the names of the
  // new list.
  ReconstruireMarqueurs();
  Positionner();
  Invalidate();
}

void TCustomDomaine::ApresChangementSelection() {
  // In month mode the months are the user's own choice, so they are not recomputed from a week set
  // given by the caller.
  if (FModeEdition != meMois) FMoisSelection = TMethodesDomaine::MoisCouverts(FDomaineSelection, false, FPremierJour);
  RepeindreSemaines();
  RepeindreLibelle();
  RepeindreMois();
}

// Operations --------------------------------------------------------------------------

void TCustomDomaine::SetCourant(bool courant) {
  if (domChanger(FCourant, courant)) RepeindreLibelle();
}

int TCustomDomaine::HauteurInfosMois() const { return FInfosMois ? 4 + domHauteurPolice(FFontInfosMois) : 0; }

void TCustomDomaine::Invalidate() {
  update();
  // findChildren also descends into the rows, so the markers and period names are repainted too.
  for (QWidget* w : findChildren<QWidget*>()) w->update();
}

void TCustomDomaine::RepeindreSemaines() { FRangeeSemaines->update(); }
void TCustomDomaine::RepeindreLibelle() { FPanneauLibelle->update(); }
void TCustomDomaine::RepeindreMois() { FRangeeMois->update(); }

// Gathers the settings, has the zones computed, then moves the rows. Setters that affect the
// layout come through here, as do resizes of the control.
void TCustomDomaine::Positionner() {
  // Moving the children can lead back here; the flag makes such a nested call return at once.
  if (FEnPositionnement) return;
  FEnPositionnement = true;
  domaines::TParametresDisposition p;
  p.Largeur = width();
  p.Hauteur = height();
  p.Mode = FModeEdition;
  p.InfosMois = FInfosMois;
  p.SeparateursMois = FSeparateursMois;
  p.InfosPeriodes = FInfosPeriodes;
  p.InfosSemaines = FInfosSemaines;
  p.AvecLibelle = !FLibelle.isEmpty();
  p.EditionValeur = FEditionValeur;
  p.LeftDomaine = FLeftDomaine;
  p.HauteurFontInfosMois = domHauteurPolice(FFontInfosMois);
  p.HauteurFontInfosPeriodes = domHauteurPolice(FFontInfosPeriodes);
  // This is still the width from the previous layout; it is recomputed once the week row has its
  // new size.
  p.LargeurCellule = FRangeeSemaines->LargeurCellule();
  const domaines::TDisposition d = domaines::Positionner(p);
  domPlacer(FRangeeMois, d.Mois);
  domPlacer(FRangeePeriodes, d.Periodes);
  domPlacer(FRangeeFrequence, d.Frequence);
  domPlacer(FPanneauLibelle, d.Libelle);
  domPlacer(FBoiteValeur, d.Valeur);
  domaines::TZone semaines = d.Semaines;
  semaines.Visible = semaines.Visible && FEditionDomaine;
  domPlacer(FRangeeSemaines, semaines);
  // The hidden week row still gets its real geometry, because the months, the markers and the
  // ghost label take their scale from its x and cell width.
  if (!FEditionDomaine) FRangeeSemaines->setGeometry(d.Semaines.X, d.Semaines.Y, d.Semaines.Largeur, d.Semaines.Hauteur);
  // Qt postpones the resize event of a hidden widget, so the width can't be left to resizeEvent
  // alone. The markers placed next depend on it.
  FRangeeSemaines->CalculerLargeurCellule();
  if (domModePeriodes(FModeEdition)) PositionnerPeriodes();
  FEnPositionnement = false;
}

void TCustomDomaine::resizeEvent(QResizeEvent* e) {
  TZoKCustomPanel::resizeEvent(e);
  Positionner();
}

void TCustomDomaine::changeEvent(QEvent* e) {
  TZoKCustomPanel::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) {
    if (!isEnabled()) MasquerFantome();
    Invalidate();
  }
}

// Period markers ----------------------------------------------------------------------

void TCustomDomaine::ReconstruireMarqueurs() {
  // The test for a positive index leaves out the -1 set while a release is being processed, so a
  // rebuild at that moment doesn't disturb its handling.
  if (FMarqueurGlisse > 0) {  // the dragged marker goes: the drag ends
    FMarqueurGlisse = 0;
    FRangeePeriodes->unsetCursor();
  }
  for (auto* m : FMarqueurs) delete m;
  for (auto* n : FNomsPeriodes) delete n;
  FMarqueurs.clear();
  FNomsPeriodes.clear();
  const std::vector<int> semaines = domaines::SemainesMarqueurs(FDomainePeriodes);
  for (std::size_t i = 0; i < semaines.size(); ++i) AjouterMarqueur(static_cast<int>(i) + 1, semaines[i]);
  // Names are made from the markers and not from the weeks, since AjouterMarqueur skips weeks
  // outside the control's range. Both lists thus have the same length, and one index serves both.
  // The new names stay unseen until the next layout shows them.
  for (std::size_t i = 0; i < FMarqueurs.size(); ++i) {
    auto* nom = new TGraphicPanel(FRangeePeriodes);
    domSansBiseau(nom);
    nom->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int index = static_cast<int>(i);
    nom->OnPaint = [this, index](TGraphicPanel* panneau) {
      QPainter p(panneau);
      DessinerNomPeriode(p, index);
    };
    FNomsPeriodes.push_back(nom);
  }
}

void TCustomDomaine::AjouterMarqueur(int numero, int semaine) {
  if (semaine < 1 || semaine > FNombreSemaines) return;
  auto* m = new TPeriodeDomaine(this, FRangeePeriodes, numero, semaine);
  m->SetLargeurMarqueur(FRangeeSemaines->LargeurCellule() - 2);
  m->Positionner();
  // The first marker exists so that the first period has a start, but it is hidden, and it can't
  // be dragged or removed with the mouse.
  m->setVisible(numero != 1);
  FMarqueurs.push_back(m);
}

// Gives the marker's number counted from 1, or 0 when there is none under x. Callers subtract 1 to
// index FMarqueurs.
int TCustomDomaine::MarqueurEnX(int x) const {
  std::vector<int> gauches;
  for (auto* m : FMarqueurs) gauches.push_back(m->x());
  const int w = FRangeeSemaines->LargeurCellule() - 2;
  return domaines::MarqueurEnX(gauches, w, x);
}

int TCustomDomaine::PeriodeDeSemaine(int semaine) const {
  std::vector<int> semaines;
  for (auto* m : FMarqueurs) semaines.push_back(m->Semaine());
  return domaines::PeriodeDeSemaine(semaines, semaine);
}

TColor TCustomDomaine::CouleurPeriodeSemaine(int semaine) const {
  // The owner's colour takes precedence over the computed one. The cast is there because the
  // callback takes a non-const control while this method is const.
  if (SurAccederCouleurPeriode) return SurAccederCouleurPeriode(const_cast<TCustomDomaine*>(this), semaine);
  std::vector<int> semaines;
  for (auto* m : FMarqueurs) semaines.push_back(m->Semaine());
  return domaines::CouleurPeriode(FModeEdition, semaines, semaine, FDomaineFeries.Contient(semaine));
}

void TCustomDomaine::PositionnerPeriodes() {
  const int lc = FRangeeSemaines->LargeurCellule();
  std::vector<int> gauches;
  for (auto* m : FMarqueurs) {
    // A marker being dragged keeps its pixel position: placing it by its week would pull it from
    // under the pointer. Its current x still counts for the widths of the neighbouring names.
    if (FMarqueurGlisse > 0 && m == FMarqueurs[static_cast<std::size_t>(FMarqueurGlisse - 1)]) {
      gauches.push_back(m->x());
      continue;
    }
    m->SetLargeurMarqueur(lc - 2);
    m->Positionner();
    m->raise();
    m->update();
    gauches.push_back(m->x());
  }
  const std::vector<domaines::TBornes> noms = domaines::BornesNomsPeriodes(gauches, lc - 2, lc, FNombreSemaines);
  for (std::size_t i = 0; i < FNomsPeriodes.size(); ++i) {
    TGraphicPanel* n = FNomsPeriodes[i];
    // No bounds means no name can be placed, so the panels are emptied and hidden rather than left
    // at an old position.
    if (noms.empty()) {
      n->setGeometry(0, 0, 0, 0);
      n->hide();
      continue;
    }
    n->setGeometry(noms[i].Gauche, 0, std::max(0, noms[i].Droite - noms[i].Gauche), FRangeePeriodes->height());
    n->show();
    n->update();
    n->lower();
  }
}

void TCustomDomaine::AppuiPeriodes(int x, int y, Qt::MouseButtons boutons, Qt::KeyboardModifiers) {
  (void)y;
  // Exactly the left button must be down. A value other than 0 means a drag is under way, or that
  // its release is still being processed.
  if (FModeEdition != mePeriode || boutons != Qt::LeftButton || FMarqueurGlisse != 0) return;
  const int i = MarqueurEnX(x);
  if (i <= 1) return;
  TPeriodeDomaine* m = FMarqueurs[static_cast<std::size_t>(i - 1)];
  const int w = m->LargeurMarqueur();
  // The distance from the pointer to the marker's centre, kept so that the marker doesn't jump
  // when grabbed. For a marker 8 wide at x = 100 grabbed at 102, it is 4 + 100 - 102 = 2; a
  // pointer still at 102 then gives 102 + 2 - 4 = 100.
  m->Decalage = w / 2 + m->x() - x;
  m->SemaineAvant = m->Semaine();
  std::vector<int> gauches;
  for (auto* k : FMarqueurs) gauches.push_back(k->x());
  const domaines::TBornes limites =
      domaines::LimitesGlissement(gauches, i, w, FRangeeSemaines->LargeurCellule(), FNombreSemaines);
  // The limits apply to the marker's centre; taking the offset off turns them into limits for the
  // pointer.
  FLimiteGauche = limites.Gauche - m->Decalage;
  FLimiteDroite = limites.Droite - m->Decalage;
  FMarqueurGlisse = i;
  m->raise();
  FRangeePeriodes->setCursor(Qt::BlankCursor);
}

void TCustomDomaine::DeplacementPeriodes(int x, int) {
  if (FMarqueurGlisse <= 0) return;
  TPeriodeDomaine* m = FMarqueurs[static_cast<std::size_t>(FMarqueurGlisse - 1)];
  // std::clamp requires ordered bounds, so when the neighbours leave no room the marker is held at
  // the left limit.
  const int cx = std::clamp(x, FLimiteGauche, std::max(FLimiteGauche, FLimiteDroite));
  m->move(cx + m->Decalage - m->LargeurMarqueur() / 2, 0);
}

// Ends the drag: the drop position decides between removing the period, moving its start or merely
// selecting it. The owner may refuse the first two, and a missing request handler counts as
// consent.
void TCustomDomaine::RelachementPeriodes(int x, int y) {
  if (FMarqueurGlisse <= 0) return;
  DeplacementPeriodes(x, y);
  FRangeePeriodes->unsetCursor();
  const int i = FMarqueurGlisse;
  // The value -1 marks a release being processed: moves are ignored and no new drag can start,
  // even if an owner's handler lets events through.
  FMarqueurGlisse = -1;
  // No drag any more once the release is processed, even when an owner's event raises.
  struct TFinGlissement {
    int& Index;
    ~TFinGlissement() { Index = 0; }
  } fin{FMarqueurGlisse};
  TPeriodeDomaine* m = FMarqueurs[static_cast<std::size_t>(i - 1)];
  const int avant = m->SemaineAvant;
  // The index is valid because a drag starts only from the second marker on.
  const int precedent = FMarqueurs[static_cast<std::size_t>(i - 2)]->Semaine();
  // The last marker has no successor, which 0 stands for.
  const int suivant = static_cast<std::size_t>(i) < FMarqueurs.size() ? FMarqueurs[static_cast<std::size_t>(i)]->Semaine() : 0;
  const domaines::TDepot depot = domaines::DeposerMarqueur(m->x(), m->LargeurMarqueur(), FRangeeSemaines->LargeurCellule(),
                                                           FNombreSemaines, avant, precedent, suivant);
  switch (depot.Genre) {
    case domaines::TGenreDepot::Suppression:
      if (!SurRequeteSuppressionPeriode || SurRequeteSuppressionPeriode(this, avant)) {
        if (SurSuppressionPeriode) SurSuppressionPeriode(this, avant, depot.AgrandirPrecedent);
        FDomainePeriodes.Exclure(avant);
        FMarqueurGlisse = 0;
        // This deletes the dragged marker, so m must not be used after this call.
        ReconstruireMarqueurs();
      }
      break;
    case domaines::TGenreDepot::Deplacement: {
      // The marker is moved before the owner is asked, so that it stands in its new week during
      // the request.
      m->SetSemaine(depot.Semaine);
      bool accepte = false;
      {
        // Refused, or the request failing: the marker goes back to its week.
        struct TRemettre {
          TPeriodeDomaine* Marqueur;
          int Semaine;
          // Held by reference, so the destructor sees the answer written after this object was
          // built, or the initial false if the request throws.
          const bool& Accepte;
          ~TRemettre() {
            if (!Accepte) Marqueur->SetSemaine(Semaine);
          }
        } remettre{m, avant, accepte};
        accepte = !SurRequeteModificationPeriode || SurRequeteModificationPeriode(this, avant);
      }
      if (accepte) {
        if (SurModificationPeriode) SurModificationPeriode(this, avant, depot.Semaine);
        // The week set covers 1 to DerniereSemaineAnnee while the control may show more weeks, so
        // weeks beyond it are kept out of the set.
        if (avant >= 1 && avant <= DerniereSemaineAnnee) FDomainePeriodes.Exclure(avant);
        if (depot.Semaine >= 1 && depot.Semaine <= DerniereSemaineAnnee) FDomainePeriodes.Inclure(depot.Semaine);
      }
      break;
    }
    case domaines::TGenreDepot::Selection:
      if (SurSelectionPeriode) SurSelectionPeriode(this, m->Semaine());
      break;
  }
  FMarqueurGlisse = 0;
  if (SurPostModificationDomaine) SurPostModificationDomaine(this);
  // The marker was left where the pointer dropped it; the layout puts it exactly on its week,
  // including after a plain selection.
  Positionner();
  Invalidate();
}

void TCustomDomaine::DoubleClicPeriodes(int x, int) {
  if (FModeEdition != mePeriode) return;
  FRangeePeriodes->unsetCursor();
  MasquerFantome();
  const int i = MarqueurEnX(x);
  if (i == 0) {
    const int e = domaines::SemaineCreation(x, FRangeeSemaines->LargeurCellule(), FNombreSemaines);
    // Week 1 is excluded because the first period already begins there. The upper limit respects
    // both the weeks shown and the size of the week set.
    if (e >= 2 && e <= std::min(FNombreSemaines, DerniereSemaineAnnee) && !FDomainePeriodes.Contient(e) &&
        (!SurRequeteCreationPeriode || SurRequeteCreationPeriode(this, e))) {
      FDomainePeriodes.Inclure(e);
      ReconstruireMarqueurs();
      Positionner();
      if (SurCreationPeriode) {
        SurCreationPeriode(this, e);
        if (SurPostModificationDomaine) SurPostModificationDomaine(this);
      }
    }
  } else if (i > 1 && FAvecSuppressionPeriodeSurDblClick) {
    const int s = FMarqueurs[static_cast<std::size_t>(i - 1)]->Semaine();
    if (!SurRequeteSuppressionPeriode || SurRequeteSuppressionPeriode(this, s)) {
      if (SurSuppressionPeriode) SurSuppressionPeriode(this, s, true);
      FDomainePeriodes.Exclure(s);
      ReconstruireMarqueurs();
      Positionner();
    }
  }
  RepeindreSemaines();
}

// The double click on the week row in period mode: a week that starts no period gets one, and a
// week that starts one loses it if the option allows. Week 1 can't be changed.
void TCustomDomaine::DoubleClicSemaine(int c) {
  if (c <= 1 || c > DerniereSemaineAnnee) return;
  MasquerFantome();
  FRangeeSemaines->FCelluleSurvolee = -1;
  if (!FDomainePeriodes.Contient(c)) {
    if (!SurRequeteCreationPeriode || SurRequeteCreationPeriode(this, c)) {
      FDomainePeriodes.Inclure(c);
      ReconstruireMarqueurs();
      Positionner();
      if (SurCreationPeriode) SurCreationPeriode(this, c);
    }
  } else if (FAvecSuppressionPeriodeSurDblClick &&
             (!SurRequeteSuppressionPeriode || SurRequeteSuppressionPeriode(this, c))) {
    if (SurSuppressionPeriode) SurSuppressionPeriode(this, c, true);
    FDomainePeriodes.Exclure(c);
    ReconstruireMarqueurs();
    Positionner();
  }
  Invalidate();
  if (SurPostModificationDomaine) SurPostModificationDomaine(this);
}

// Ghost label -------------------------------------------------------------------------

void TCustomDomaine::AfficherFantome(int cellule) {
  MasquerFantome();
  TContexteKit* k = ContexteKit();
  if (!k) return;
  FFantome = FantomeSimple(FRangeeSemaines->height(), 0, FFontLibelle, false);
  FFantome->Texte = SurAccederInfoFantome(this, cellule);
  const domaines::TBornes b = domaines::BornesCellule(cellule, FRangeeSemaines->LargeurCellule());
  // In period mode the label hangs from the lower right corner of the cell; otherwise it starts at
  // its upper left corner.
  const QPoint coin = FModeEdition == mePeriode ? QPoint(b.Droite, FRangeeSemaines->height()) : QPoint(b.Gauche, 0);
  FFantome->move(FRangeeSemaines->mapToGlobal(coin));
  if (!FMinuterieFantome) {
    FMinuterieFantome = std::make_unique<TMinuterie>();
    FMinuterieFantome->OnTimer = [this] {
      // Returning before the timer is disabled leaves it running, so the display is tried again
      // later instead of being given up.
      if (TesterSaisieEnCours() || QGuiApplication::applicationState() != Qt::ApplicationActive) return;
      FMinuterieFantome->SetEnabled(false);
      TContexteKit* kit = ContexteKit();
      // The kit keeps one current ghost label; if it is no longer this one, the stored pointer may
      // be stale and is not used.
      if (FFantome && kit && kit->FantomeCourant == FFantome) FFantome->show();
    };
  }
  FMinuterieFantome->SetInterval(400);
  // Switching the timer off and on starts the 400 ms again for the new cell.
  FMinuterieFantome->SetEnabled(false);
  FMinuterieFantome->SetEnabled(true);
}

void TCustomDomaine::MasquerFantome() {
  if (FMinuterieFantome) FMinuterieFantome->SetEnabled(false);
  TContexteKit* k = ContexteKit();
  // The pointer is compared with the kit's current label before anything is hidden, so a label put
  // up elsewhere in the meantime stays.
  if (FFantome && k && k->FantomeCourant == FFantome) CacherFantome();
  FFantome = nullptr;
}

// Label, value box, period names, frequency row ----------------------------------------

TRect TCustomDomaine::ZoneEditionLibelle() const {
  const int h = FPanneauLibelle->height();
  // The left part, as wide as the panel is high plus 4, is kept for the square with the count. A
  // panel of 200 by 20 gives an area from 24 to 200, and when editable from 26 to 198 and from 2
  // to 18, inside the 2-pixel frame.
  TRect r{h + 4, 0, FPanneauLibelle->width(), h};
  if (!FLibelleEditable) return r;
  return {r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
}

void TCustomDomaine::DessinerLibelle(QPainter& p) {
  const int w = FPanneauLibelle->width(), h = FPanneauLibelle->height();
  domRemplir(p, {0, 0, w, h}, Color);
  // The label is also dimmed on an enabled control when no week is active.
  const bool gris = !isEnabled() || FDomaineActif.EstVide();
  TRect zone{h + 4, 0, w, h};
  if (FLibelleEditable) {
    TRect cadre = zone;
    DessinerCadre3D(p, cadre, clBtnShadow, clBtnHighlight, 2);
    domRemplir(p, cadre, domBlanc);
  }
  QFont f = FFontLibelle;
  f.setBold(FCourant);
  p.setFont(f);
  p.setPen(VersQColor(domGrisee(gris, domNoir)));
  const int format = DT_VCENTER | DT_SINGLELINE |
                     (Alignment == taCenter ? DT_CENTER : Alignment == taRightJustify ? DT_RIGHT : 0);
  DessinerTexte(p, {zone.Left + 2, zone.Top, zone.Right - 2, zone.Bottom}, FLibelle, format);
  if (!FEncadreNombreSemaines || FModeEdition == meMois) return;
  // The square follows the panel's height with a minimum of 15: at a height of 20 it is 18 wide,
  // from 3 to 21.
  const int cote = std::max(15, h - 2);
  TRect carre{3, 1, 3 + cote, 1 + cote};
  const TColor fond = FCourant ? FCouleurSelection : FCouleurNonSelection;
  domRemplir(p, carre, fond);
  domContour(p, carre, domNoir);
  TRect cadre{carre.Left + 1, carre.Top + 1, carre.Right - 1, carre.Bottom - 1};
  DessinerCadre3D(p, cadre, clBtnHighlight, clBtnShadow, 1);
  // Counts all the selected weeks, inactive ones included; a total of 0 leaves the square blank.
  const int total = FDomaineSelection.Compter();
  if (FAfficherTotal && FEditionDomaine && total != 0) {
    p.setFont(FFontNombres);
    p.setPen(VersQColor(CouleurTexteContrastee(CouleurRVB(fond))));
    DessinerTexte(p, carre, QString::number(total), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

void TCustomDomaine::DessinerValeur(QPainter& p) {
  const int w = FBoiteValeur->width(), h = FBoiteValeur->height();
  p.setFont(FFontValeur);
  p.setPen(VersQColor(domGrisee(!isEnabled(), domNoir)));
  // A negative value means that none is set.
  const QString t = FValeur < 0 ? QStringLiteral("xxx") : QString::number(FValeur);
  DessinerTexte(p, {2, 2, w - 2, h - 2}, t, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

void TCustomDomaine::DessinerNomPeriode(QPainter& p, int index) {
  TGraphicPanel* panneau = FNomsPeriodes[static_cast<std::size_t>(index)];
  const int w = panneau->width(), h = panneau->height();
  domRemplir(p, {0, 0, w, h}, Color);
  QString texte = QStringLiteral(" ");
  const int semaine = FMarqueurs[static_cast<std::size_t>(index)]->Semaine();
  p.setFont(FFontInfosPeriodes);
  // The owner is asked for a name only when the panel is wider than one cell. If the name doesn't
  // fit, the abbreviation replaces it, unless that is empty.
  if (SurAccederNomPeriode && w > FRangeeSemaines->LargeurCellule()) {
    texte = SurAccederNomPeriode(this, semaine);
    if (p.fontMetrics().horizontalAdvance(texte) >= w && SurAccederAbreviationPeriode) {
      const QString court = SurAccederAbreviationPeriode(this, semaine);
      if (!court.isEmpty()) texte = court;
    }
  }
  p.setPen(VersQColor(domGrisee(!isEnabled(), domNoir)));
  DessinerTexte(p, {0, 0, w, h}, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TCustomDomaine::DessinerFrequence(QPainter& p) {
  const int w = FRangeeFrequence->width(), h = FRangeeFrequence->height();
  domRemplir(p, {0, 0, w, h}, Color);
  if ((FOptions & Ocd_Nombres) == 0) return;
  // The cell width comes from this row's own width and not from the week row, so numbers and
  // separators stay consistent with each other.
  const int a = domaines::LargeurCellule(w, FNombreSemaines);
  if (a <= 0) return;
  p.setFont(PoliceKit("Arial", 7));
  p.setPen(VersQColor(domGrisee(!isEnabled(), domNoir)));
  for (int i = 0; i < FNombreSemaines; ++i) {
    // With cells of 10 pixels, the third one (i = 2) runs from 22 to 32 and its separator stands
    // at 21.
    const TRect c{1 + i * a + 1, 1, 1 + (i + 1) * a + 1, 21};
    std::string l = domaines::LibelleSemaine(i + 1, FSemainesCalendaires, FPremierJour, false);
    if (FSur1Chiffre || p.fontMetrics().horizontalAdvance(QString::fromStdString(l)) > a - 4)
      l = domaines::DernierCaractere(l);
    DessinerTexte(p, c, QString::fromStdString(l), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (i > 0) p.fillRect(1 + i * a, 4, 1, 16, VersQColor(domNoir));
  }
}

void TCustomDomaine::AppuiLibelle(int x, int y) {
  if (TesterSaisieEnCours()) return;
  // The click is reported even when the label can't be edited or the click misses the editing
  // area.
  if (OnClick) OnClick();
  if (!FLibelleEditable) return;
  const TRect zone = ZoneEditionLibelle();
  if (!zone.Contient(x, y)) return;
  QString texte = FLibelle.trimmed();
  TypeToucheDeValidation finale = tvAucune;
  // An edit that was not validated leaves the label as it was and sends no event.
  if (!EditerTexteDansRectangle(FPanneauLibelle, 0, zone, 15, true, false, false, ToucheRetour, finale, texte)) return;
  if (texte == FLibelle) return;
  SetLibelle(texte);
  if (SurModificationLibelle) SurModificationLibelle(this);
}

void TCustomDomaine::AppuiValeur() {
  TerminerSaisieEnCours(false);
  if (!ValeurActive()) return;
  if (OnClick) OnClick();
  if (SurPreModificationDomaine) SurPreModificationDomaine(this);
  // Without a value, the editor opens on 999 rather than on the displayed xxx, which is not a
  // number.
  QString texte = FValeur < 0 ? QStringLiteral("999") : QString::number(FValeur);
  TypeToucheDeValidation finale = tvAucune;
  const TRect zone{0, 0, FBoiteValeur->width(), FBoiteValeur->height()};
  if (EditerNombreDansRectangle(FBoiteValeur, 0, zone, QStringLiteral("###"), false, true, false, ToucheRetour, finale,
                                texte, false)) {
    bool ok = false;
    const int v = texte.toInt(&ok);
    if (ok && v != FValeur) {
      // A number typed outside the bounds is rejected and reported, not brought to the nearest
      // bound as the setters of the bounds do. A negative bound is not checked.
      if ((FValeurMinimale >= 0 && v < FValeurMinimale) || (FValeurMaximale >= 0 && v > FValeurMaximale)) {
        if (SurSaisieValeurHorsInterval) SurSaisieValeurHorsInterval(this);
      } else {
        SetValeur(v);
      }
    }
  }
  // Sent even when the edit was abandoned or rejected, so it answers each
  // SurPreModificationDomaine sent above.
  if (SurPostModificationDomaine) SurPostModificationDomaine(this);
}

}  // namespace brevanor
