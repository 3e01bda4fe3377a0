/*
 * Colours panels and group boxes from the skin, paints them, lays out a group box's children and
 * runs print dialogs. The skinned classes hang AppliquerSkin on their skin link, so new skin data
 * reaches them as a callback, and null data changes nothing. In the group box, the border width
 * and the font's line height decide the contents margins; a change to either goes through
 * MettreMarges, which marks the outline for rebuilding, realigns the children and repaints. The
 * duration option lives in the kit context, shared by all that use that context.
 */
#include "ui/kit/controls/Panneaux.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>
#include <cmath>

#include "kernel/Traduire.h"
#include "ui/kit/DureesKit.h"
#include "ui/kit/models/Arrondis.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

TBVCustomSkinPanel::TBVCustomSkinPanel(QWidget* parent)
    : TAvecLienSkin<TZoKCustomPanel>(parent), TAvecTransmetteur(this, false) {
  // The lambda calls a virtual method, so a descendant that overrides AppliquerSkin is reached
  // without hooking the link again.
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
}

void TBVCustomSkinPanel::AppliquerSkin(TBVbsSkinData* donnees) {
  if (!donnees) return;
  SetColor(donnees->SkinJeuxCouleurs().Light);
  if (OnPostInitSkinData) ProtegerGestionnaire([&] { OnPostInitSkinData(donnees); });
}

int TBVCustomSkinPanel::EpaisseurBordure() const {
  // With BorderWidth 2, both bevels of BevelWidth 1 and a single border: 2 + 1 + 1 + 1 = 5.
  int e = BorderWidth;
  if (BevelOuter != bvNone) e += BevelWidth;
  if (BevelInner != bvNone) e += BevelWidth;
  if (BorderSingle) e += 1;
  return e;
}

void TBVCustomSkinPanel::paintEvent(QPaintEvent* e) {
  TZoKCustomPanel::paintEvent(e);
  if (OnPaint) ProtegerGestionnaire([&] { OnPaint(this); });
}

void TBVSkinPanelTransparent::SetTransparent(bool v) {
  EstTransparent = v;
  update();
}

namespace {
// The tab page a control sits on: a page of a QTabWidget's stack.
bool panneauxSurPageOnglet(const QWidget* w) {
  const QWidget* parent = w->parentWidget();
  const QWidget* pile = parent ? parent->parentWidget() : nullptr;
  return pile && pile->inherits("QStackedWidget") && pile->parentWidget() && pile->parentWidget()->inherits("QTabWidget");
}
}  // namespace

void TBVSkinPanelTransparent::paintEvent(QPaintEvent* e) {
  TBVSkinPanel::paintEvent(e);
  if (!EstTransparent || !parentWidget()) return;
  QPainter p(this);
  if (panneauxSurPageOnglet(this)) {
    // The tab control holding the page shows through the page: draw the part of it under
    // this panel.
    QWidget* fond = parentWidget()->parentWidget()->parentWidget();
    const QPoint origine = mapTo(fond, QPoint(0, 0));
    // A 200 x 100 panel at (12, 40) in the tab control copies that rectangle to its own (0, 0).
    // Without the DrawChildren flag the tab control's children, this panel among them, are not
    // painted again from inside this paint.
    fond->render(&p, QPoint(0, 0), QRegion(QRect(origine, size())), QWidget::DrawWindowBackground);
  } else {
    DessinerFondParent(p, this);
  }
}

TBVSkinPanelArrondi::TBVSkinPanelArrondi(QWidget* parent) : TAvecLienSkin<TBVCustomPanelArrondi>(parent) {
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
}

void TBVSkinPanelArrondi::AppliquerSkin(TBVbsSkinData* donnees) {
  if (!donnees) return;
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  SetColor(jeu.Light);
  Arrondi->CouleurBordure.SetCouleur(true, jeu.Foncee);
  Arrondi->CouleurBordure.SetCouleur(false, jeu.Foncee);
}

TBVCustomGroupBox::TBVCustomGroupBox(QWidget* parent)
    : QWidget(parent), TArrondiDe(this), TAvecTransmetteur(this, true) {
  setFocusPolicy(Qt::TabFocus);
  setFont(PoliceKit("Arial", 8));
  Arrondi->CouleurBordure.CouleurActive = 0xB3B3B3;
  Arrondi->CouleurBordure.CouleurInactive = 0xB3B3B3;
  Arrondi->RayonCourbure = 8;
  Arrondi->CoinsArrondis = CoinsArrondisDefaut;
  Arrondi->ParentRayonCourbure = true;
  Arrondi->ParentCoinsArrondis = true;
  Arrondi->Bordure = true;
  Arrondi->LargeurBordure = 1;
  Arrondi->RegionARefaire = true;
  Bord = 10;
  MettreMarges();
}

TBVCustomGroupBox::~TBVCustomGroupBox() = default;

void TBVCustomGroupBox::SetBorderWidth(int v) {
  // With the constructor's outline width 1 and radius 8 the minimum is 1 + 2.4, rounded to 3, so
  // SetBorderWidth(0) gives 3.
  Bord = std::max(v, BordureMinimaleArrondi(Arrondi->LargeurBordure, Arrondi->RayonCourbure));
  MettreMarges();
}

void TBVCustomGroupBox::SetCaption(const QString& c) {
  Texte = c;
  update();
}

int TBVCustomGroupBox::HauteurBandeTitre() const { return fontMetrics().height(); }

void TBVCustomGroupBox::MettreMarges() {
  // With Bord 10 and a line height of 14, a 200 x 100 box keeps a client area of 180 x 66 at (10,
  // 24). The margins are set first because the alignment below reads contentsRect.
  setContentsMargins(Bord, Bord + HauteurBandeTitre(), Bord, Bord);
  Arrondi->RegionARefaire = true;
  AlignerControles(this, DepuisQRect(contentsRect()));
  update();
}

// Nested boxes are climbed by recursion until one has ParentColor off or sits on a kit panel; on
// another kind of parent, or none, the box's own Color serves.
TColor TBVCustomGroupBox::Couleur() const {
  if (!ParentColor) return Color;
  if (const auto* panneau = dynamic_cast<const TZoKCustomPanel*>(parentWidget())) return panneau->Color;
  if (const auto* boite = dynamic_cast<const TBVCustomGroupBox*>(parentWidget())) return boite->Couleur();
  return Color;
}

void TBVCustomGroupBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor fond = VersQColor(Couleur());
  const int h = HauteurBandeTitre();
  // The client area and the band take the box's colour; the outline goes around the client
  // area from the middle of the band.
  p.fillRect(rect(), fond);
  Arrondi->DessinerContour(false, p, {0, h / 2 + 3, width(), height()}, Region);
  if (Texte.isEmpty()) return;
  p.setFont(font());
  p.setBackgroundMode(Qt::OpaqueMode);
  p.setBackground(fond);
  p.setPen(VersQColor(isEnabled() ? TColor{0} : CouleurTexteInactif));
  const QRect ligne(0, 0, width(), h);
  const int alignement = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
  const QRect occupe = p.boundingRect(ligne, alignement | Qt::AlignTop | Qt::TextSingleLine, Texte);
  // Wipes the piece of outline behind the caption, so the line stops where the text stands; the
  // outline must therefore be drawn first.
  p.fillRect(occupe, fond);
  p.drawText(ligne, alignement | Qt::AlignTop | Qt::TextSingleLine, Texte);
}

void TBVCustomGroupBox::resizeEvent(QResizeEvent* e) {
  Arrondi->RegionARefaire = true;
  QWidget::resizeEvent(e);
  AlignerControles(this, DepuisQRect(contentsRect()));
}

void TBVCustomGroupBox::childEvent(QChildEvent* e) {
  QWidget::childEvent(e);
  if (!e->child()->isWidgetType()) return;
  // The child's moves, resizes and visibility changes are seen through this filter. No layout is
  // done yet: the child's alignment may be set after it is added.
  if (e->type() == QEvent::ChildAdded) e->child()->installEventFilter(this);
  else if (e->type() == QEvent::ChildRemoved) AlignerControles(this, DepuisQRect(contentsRect()));
}

bool TBVCustomGroupBox::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      // The parent test drops events of a widget that has left the box but still carries the
      // filter. Children without alignment move freely and cause no new layout.
      if (o->parent() == this && AlignDe(static_cast<QWidget*>(o)) != alNone)
        AlignerControles(this, DepuisQRect(contentsRect()), static_cast<QWidget*>(o));
      break;
    default:
      break;
  }
  return false;
}

void TBVCustomGroupBox::changeEvent(QEvent* e) {
  // The caption band is one line of the font, so a new font changes the top margin.
  if (e->type() == QEvent::FontChange) MettreMarges();
  if (e->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(e);
}

TBVSkinGroupBox::TBVSkinGroupBox(QWidget* parent) : TAvecLienSkin<TBVCustomGroupBox>(parent) {
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
}

void TBVSkinGroupBox::AppliquerSkin(TBVbsSkinData* donnees) {
  if (!donnees) return;
  Arrondi->CouleurBordure.SetCouleur(true, donnees->SkinJeuxCouleurs().Moyen1);
  if (Lien.UseSkinFont) PrendrePoliceSkin(this, donnees->Police(4));
}

TBVSkinFormImpression::TBVSkinFormImpression(QWidget* owner) : TBVSkinFormArrondie(owner) {
  MessageImpressionImpossible.clear();
  Definition = nullptr;
  Proprietes = nullptr;
}

int OuvrirDialogueImpression(std::unique_ptr<TBVSkinFormImpression> dialogue, IDefinitionImpression* definition) {
  if (!dialogue) return 0;
  dialogue->Definition = definition;
  // Proprietes stays null for a null definition or one without saved options, so a dialog must
  // test it before use.
  if (definition && definition->NomOptions() != "AucunePropriete") dialogue->Proprietes = definition->ProprietesSauvees();
  if (!dialogue->MessageImpressionImpossible.empty()) {
    std::string titre;
    TraduireCle("ImpressionDeclarationImpressionImpossible", titre);
    (void)AfficherMessage(false, dialogue->MessageImpressionImpossible, titre, 0, MDBOk);  // a notice: no answer
    return 0;
  }
  return dialogue->Executer();
}

bool OptionSaisieGlobale() {
  const TContexteKit* k = ContexteKit();
  // Without a kit context the option reads as true, and SetOptionSaisieGlobale stores nothing.
  return !k || k->OptionSaisieGlobale;
}

void SetOptionSaisieGlobale(bool v) {
  TContexteKit* k = ContexteKit();
  if (!k) return;
  k->OptionSaisieGlobale = v;
  if (k->Durees) k->Durees->SetModeAffichage(v);
}

}  // namespace brevanor
