/*
 * Lays out, paints and runs a title bar with its caption, picture, buttons and hint bubbles.
 * Changes to the caption, picture or button set end in Disposer, which recomputes positions and,
 * with automatic height, the bar's height. Mouse moves and Enter events on the children feed
 * SuivreSouris, which starts one timer to show a bubble; a second timer hides it. Suivi and Bulle
 * are shared by all these steps, so a tracked control is dropped from them before it is deleted.
 * The skinned bars add colours and fonts through AppliquerSkin.
 */
#include "ui/kit/controls/Titres.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Hints.h"

namespace brevanor {

// Both functions start empty, so each use tests the one it needs before calling it.
TServicesAide ServicesAide;

namespace {

// An 18-pixel button in a 26-pixel step leaves a gap of 8, also at the right edge. The minimum
// height of 22 leaves 2 pixels above and below a button.
constexpr int TailleBouton = 18, PasBouton = 26, HauteurMinimale = 22, LargeurMaxBulle = 250;
constexpr int PauseHintApplication = 500, PauseCacherHintApplication = 2500;

// The bar's buttons keep their hint for the bar's own bubbles, out of the hint manager's way.
void FixerHint(QWidget* w, const QString& texte) { w->setProperty("HintTitre", texte); }

bool MemeNom(const std::string& a, const std::string& b) {
  return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The caption: a word-wrapping transparent text whose presses and clicks go to the bar.
class TLibelleTitre : public QLabel {
 public:
  // The label handles its mouse events without ignoring them, so they do not travel on to the bar
  // and a press is reported once, with the caption as sender.
  TLibelleTitre(TBVCustomPanelTitre* barre) : QLabel(barre), Barre(barre) {
    setWordWrap(true);
    // Without this QLabel guesses the format, and a caption that looks like markup would be
    // rendered as such.
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    Presse = e->button() == Qt::LeftButton;
    if (Barre->OnMouseDown) Barre->OnMouseDown(this, e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // A click needs a left press and a release on the caption. The second release of a double
    // click finds Presse false, so it raises no further OnClick.
    if (Presse && rect().contains(e->position().toPoint()) && Barre->OnClick) Barre->OnClick();
    Presse = false;
  }
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (Barre->OnDblClick) Barre->OnDblClick();
  }

 private:
  TBVCustomPanelTitre* Barre;
  bool Presse = false;
};

// The picture at the left of the bar, drawn over its key colour.
class TImageTitre : public QWidget {
 public:
  using QWidget::QWidget;
  // Holds the picture after ConstruireImage has cleared its key-coloured pixels; it is drawn
  // unscaled and clipped to the widget.
  QImage Image;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, Image);
  }
};

}  // namespace

// Empty when no hint was ever set, which MontrerBulle takes as nothing to show.
QString HintBoutonTitre(const QWidget* bouton) { return bouton->property("HintTitre").toString(); }

TBVCustomPanelTitre::TBVCustomPanelTitre(QWidget* parent)
    : TBVCustomPanelArrondi(parent),
      Transmetteur(std::make_unique<TBVTransmetteurActivation>(this)),
      ProprietesHint(std::make_unique<TBVHintProprietes>()) {
  BorderWidth = 0;
  QFont f = PoliceKit("Arial", 8, true);
  setFont(f);
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  setPalette(pal);
  Color = JeuCouleursPredefini(0).Foncee;
  // Disposer uses the label without testing it, so it must exist before the call at the end of
  // this constructor.
  Texte = new TLibelleTitre(this);
  Texte->setFont(f);
  Texte->setPalette(pal);
  // Without tracking, moves arrive only while a button is held and hovering would go unnoticed.
  setMouseTracking(true);
  MinuterieMontrer.SetEnabled(false);
  MinuterieMontrer.SetInterval(PauseHintApplication);
  MinuterieMontrer.OnTimer = [this] { MontrerBulle(); };
  MinuterieCacher.SetEnabled(false);
  MinuterieCacher.SetInterval(std::min(PauseCacherHintApplication, 2500));
  MinuterieCacher.OnTimer = [this] {
    MinuterieCacher.SetEnabled(false);
    CacherBulle();
  };
  Disposer();
}

// The bubble is a window without a parent, so Qt would not delete it with the bar. The timers are
// stopped first because their handlers use this object.
TBVCustomPanelTitre::~TBVCustomPanelTitre() {
  MinuterieMontrer.SetEnabled(false);
  MinuterieCacher.SetEnabled(false);
  CacherBulle();
  Suivi = nullptr;
}

TEvenementActivation TBVCustomPanelTitre::GetSurActivation() const { return Transmetteur->GetSurActivation(); }
void TBVCustomPanelTitre::SetSurActivation(TEvenementActivation g) { Transmetteur->SetSurActivation(std::move(g)); }
void TBVCustomPanelTitre::ActivationChangee(bool active) { Transmetteur->ActivationChangee(active); }
void TBVCustomPanelTitre::SetEnabled(bool actif) { DefinirActivation(this, actif); }

// Makes a child button but gives it no place: the caller must run Disposer. A null image gives a
// blank button, as AjouterBouton wants.
TBVFlatBoutonImage* TBVCustomPanelTitre::CreerBouton(const char* image, std::function<void()> clic) {
  auto* b = new TBVFlatBoutonImage(this);
  b->SetTransparent(true);
  b->resize(TailleBouton, TailleBouton);
  if (image) b->ChargerImageBouton(image);
  b->OnClick = std::move(clic);
  // Lets the bar see the mouse enter the button, since moves over a child do not reach the bar
  // itself.
  b->installEventFilter(this);
  // A child added to a bar already on screen stays invisible until it is shown.
  b->show();
  return b;
}

// Takes the pointer by reference to null it, because the BoutonXxx() getters and the layout read a
// null pointer as "no such button".
void TBVCustomPanelTitre::LibererBouton(TBVFlatBoutonImage*& b) {
  if (!b) return;
  Oublier(b);
  delete b;
  b = nullptr;
}

// Does nothing unless this object is the tracked one; otherwise stops both timers and removes its
// bubble.
void TBVCustomPanelTitre::Oublier(QObject* o) {
  if (o && Suivi.data() == o) {
    MinuterieMontrer.SetEnabled(false);
    MinuterieCacher.SetEnabled(false);
    CacherBulle();
    Suivi = nullptr;
  }
}

void TBVCustomPanelTitre::SetBoutonFermer(bool v) {
  if (v == BoutonFermer()) return;
  // The handler is looked up at click time, so OnFermerClick may be set or replaced after the
  // button is made.
  if (v) Fermer = CreerBouton("CroixPourFermetureFenetre", [this] { if (OnFermerClick) OnFermerClick(); });
  else LibererBouton(Fermer);
  Disposer();
}

void TBVCustomPanelTitre::SetBoutonAide(bool v) {
  if (v == BoutonAide()) return;
  if (v) {
    Aide = CreerBouton("MonsieurFiche", [this] { ClicAide(); });
    // The button is new each time it is switched on, so the hint kept in HintAide has to be put
    // back.
    FixerHint(Aide, HintAide);
  } else {
    LibererBouton(Aide);
  }
  Disposer();
}

void TBVCustomPanelTitre::SetBoutonConfiguration(bool v) {
  if (v == BoutonConfiguration()) return;
  if (v) Configuration = CreerBouton("OutilsPourBandeauTitre", [this] { if (OnConfigurationClick) OnConfigurationClick(); });
  else LibererBouton(Configuration);
  Disposer();
}

// The state lives in the button alone: without a button the call has no effect, and it is not
// remembered for a later one.
void TBVCustomPanelTitre::SetBoutonConfigurationEnabled(bool v) {
  if (Configuration) Configuration->setEnabled(v);
}
bool TBVCustomPanelTitre::BoutonConfigurationEnabled() const { return Configuration && Configuration->isEnabled(); }

// Two buttons share one place and one handler. The first is shown to start with, and the owner
// swaps them with AfficherBoutonMaximiser.
void TBVCustomPanelTitre::SetBoutonMaximiser(bool v) {
  if (v == BoutonMaximiser()) return;
  if (v) {
    auto clic = [this] { if (OnMaximiserClick) OnMaximiserClick(); };
    if (!Maximiser) Maximiser = CreerBouton("FenetreTailleMaximiser", clic);
    if (!Restaurer) Restaurer = CreerBouton("FenetreTaillePersonnalisee", clic);
    AfficherBoutonMaximiser(true);
  } else {
    LibererBouton(Maximiser);
    LibererBouton(Restaurer);
  }
  Disposer();
}

// No new layout is needed, as Disposer gives both buttons the same rectangle.
void TBVCustomPanelTitre::AfficherBoutonMaximiser(bool maximiser) {
  if (Maximiser) Maximiser->setVisible(maximiser);
  if (Restaurer) Restaurer->setVisible(!maximiser);
}

void TBVCustomPanelTitre::SetBasculeCours(bool v) {
  if (v == Bascule) return;
  if (v) {
    BasculeSelection = CreerBouton("AfficherCoursSelection", [this] { ClicBascule(); });
    BasculeTous = CreerBouton("AfficherCoursTous", [this] { ClicBascule(); });
    BasculeSelection->setVisible(CoursSelection);
    BasculeTous->setVisible(!CoursSelection);
  } else {
    LibererBouton(BasculeSelection);
    LibererBouton(BasculeTous);
  }
  // Set once the buttons exist and before Disposer, which follows their pointers without a test
  // when this is true.
  Bascule = v;
  Disposer();
}

void TBVCustomPanelTitre::SetAfficherCoursSelection(bool v) {
  if (v == CoursSelection) return;
  // Kept even while the pair is absent; SetBasculeCours uses it to choose which button to show.
  CoursSelection = v;
  if (Bascule) {
    BasculeSelection->setVisible(v);
    BasculeTous->setVisible(!v);
  }
  // Only the visible button of the pair gets a place, so the one just shown has to be laid out.
  Disposer();
}

void TBVCustomPanelTitre::ClicBascule() {
  if (!Bascule) return;
  // The state flips before the handler runs, so the handler reads the new value.
  SetAfficherCoursSelection(!CoursSelection);
  if (OnBasculeCoursClick) OnBasculeCoursClick();
}

void TBVCustomPanelTitre::SetHintBascule(const QString& texte) {
  if (!Bascule) return;
  // Sets the text on the button now showing; the other keeps its own, so each state needs its own
  // call.
  FixerHint(CoursSelection ? BasculeSelection : BasculeTous, texte);
}

void TBVCustomPanelTitre::SetHintConfiguration(const QString& texte) {
  if (Configuration) FixerHint(Configuration, texte);
}

void TBVCustomPanelTitre::SetIdentifiantAide(const std::string& identifiant) {
  Identifiant = identifiant;
  // Replaces any earlier help hint, so a text of the caller's own must be set after the
  // identifier. An empty identifier or an absent title service clears the hint.
  SetHintBoutonAide(identifiant.empty() || !ServicesAide.TitreAide
                        ? QString()
                        : QString::fromStdString(ServicesAide.TitreAide(identifiant)));
}

void TBVCustomPanelTitre::SetHintBoutonAide(const QString& texte) {
  HintAide = texte;
  if (Aide) FixerHint(Aide, texte);
}

// An identifier takes precedence: while one is set OnAideClick is not called, even if no help
// service is installed.
void TBVCustomPanelTitre::ClicAide() {
  if (!Identifiant.empty() && ServicesAide.AfficherAide) ServicesAide.AfficherAide(Identifiant);
  else if (Identifiant.empty() && OnAideClick) OnAideClick();
}

void TBVCustomPanelTitre::SetImage(const QImage& image) {
  // The picture is kept unaltered, so a later change of key colour starts again from the full
  // image.
  ImageTitre = image;
  ConstruireImage();
}

void TBVCustomPanelTitre::SetImageTransparentColor(TColor c) {
  CouleurCle = c;
  ConstruireImage();
}

void TBVCustomPanelTitre::ConstruireImage() {
  if (ImageTitre.isNull()) {
    // The tracking is dropped before the delete, as in LibererBouton.
    Oublier(ImageControle);
    delete ImageControle;
    ImageControle = nullptr;
  } else {
    auto* controle = static_cast<TImageTitre*>(ImageControle);
    if (!controle) {
      controle = new TImageTitre(this);
      controle->installEventFilter(this);
      controle->show();
      ImageControle = controle;
    }
    // Drawn over the key colour, which stays transparent.
    QImage i = ImageTitre.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked out of the comparison: with the key 0xFF00FF, an opaque pixel 0xFFFF00FF
    // matches and becomes 0, fully transparent.
    const QRgb cle = VersQColor(CouleurCle).rgb();
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x)
        if ((i.pixel(x, y) & 0xFFFFFF) == (cle & 0xFFFFFF)) i.setPixel(x, y, 0);
    controle->Image = i;
    controle->resize(TailleBouton, TailleBouton);
  }
  Disposer();
}

void TBVCustomPanelTitre::SetCaption(const QString& texte) {
  Texte->setText(texte);
  Disposer();
}
QString TBVCustomPanelTitre::Caption() const { return Texte->text(); }

void TBVCustomPanelTitre::SetVertAutoSize(bool v) {
  AutoHauteur = v;
  Disposer();
}
void TBVCustomPanelTitre::SetVerticalAlignment(TAlignementVertical a) {
  AlignementVertical = a;
  Disposer();
}
void TBVCustomPanelTitre::SetAlignmentTexte(TAlignementTexte a) {
  // The vertical part stays at the top, because Disposer aligns by moving the whole label.
  Texte->setAlignment(Qt::AlignTop | (a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft));
  Disposer();
}
void TBVCustomPanelTitre::SetDegrade(bool v) {
  // The gradient affects painting alone, so a repaint is enough and no layout is run.
  AvecDegrade = v;
  update();
}
void TBVCustomPanelTitre::SetCouleurDebutDegrade(TColor c) {
  DebutDegrade = c;
  update();
}
void TBVCustomPanelTitre::SetCouleurFinDegrade(TColor c) {
  FinDegrade = c;
  update();
}

void TBVCustomPanelTitre::SetPolice(const QFont& police) {
  setFont(police);
  // The label was given its own font, and Disposer measures the caption with that one, so it must
  // change along with the bar's.
  Texte->setFont(police);
  Disposer();
}

TBVFlatBoutonImage* TBVCustomPanelTitre::AjouterBouton(int position, const std::string& nom) {
  // The list exists only while there are extra buttons; RetirerBouton drops it with the last one.
  if (!Supplementaires) Supplementaires = std::make_unique<std::vector<std::pair<std::string, TBVFlatBoutonImage*>>>();
  // The caller sets the picture and click handler on the returned button. The bar still owns it,
  // and RetirerBouton deletes it.
  auto* b = CreerBouton(nullptr, nullptr);
  const int n = static_cast<int>(Supplementaires->size());
  // A position out of range means the end: with 3 extras, 7 or -1 becomes 3. Position 0 is the
  // rightmost of the extras.
  if (position < 0 || position > n) position = n;
  Supplementaires->insert(Supplementaires->begin() + position, {nom, b});
  Disposer();
  return b;
}

void TBVCustomPanelTitre::RetirerBouton(const std::string& nom) {
  if (!Supplementaires) return;
  auto& l = *Supplementaires;
  // Names are not checked for duplicates when added, so this removes the first match and leaves a
  // second one in place.
  auto i = std::find_if(l.begin(), l.end(), [&](const auto& e) { return MemeNom(e.first, nom); });
  if (i == l.end()) return;
  // Copied because the entry is erased first; LibererBouton then nulls this local pointer.
  TBVFlatBoutonImage* b = i->second;
  l.erase(i);
  LibererBouton(b);
  if (l.empty()) Supplementaires.reset();
  Disposer();
}

TBVFlatBoutonImage* TBVCustomPanelTitre::BoutonSupplementaire(const std::string& nom) const {
  if (!Supplementaires) return nullptr;
  for (const auto& [n, b] : *Supplementaires)
    if (MemeNom(n, nom)) return b;
  return nullptr;
}

int TBVCustomPanelTitre::LargeurTitre() const {
  // The caption's width on one line plus its left offset, which is 8 without a picture and 34 with
  // one. The buttons are not counted.
  return TBVRetaillageObjet::LargeurTexte(Texte->font(), Texte->text()) + Texte->x() + 4;
}

int TBVCustomPanelTitre::DebutBoutons() const {
  int gauche = -1;
  for (const QObject* o : children())
    if (auto* b = dynamic_cast<const TBVFlatBoutonImage*>(o); b && !b->isHidden())
      gauche = gauche < 0 ? b->x() : std::min(gauche, b->x());
  // Gives the left edge of the leftmost button that is not hidden, less 8: buttons at 174 and 148
  // give 140. With no button the result is 0.
  return gauche < 0 ? 0 : gauche - 8;
}

void TBVCustomPanelTitre::Disposer() {
  const int W = width();
  int x = W;
  std::vector<QWidget*> boutons;
  // Fills slots from the right edge: in a bar 200 wide the first button goes to 174 and the second
  // to 148. Only x is settled here; y waits until the final height is known.
  auto placer = [&](QWidget* b) {
    if (!b) return;
    b->setGeometry(x - PasBouton, b->y(), TailleBouton, TailleBouton);
    x -= PasBouton;
    boutons.push_back(b);
  };
  // The order of these calls is the order on screen, from the right. Absent buttons are null and
  // take no slot.
  placer(Fermer);
  if (Maximiser) {
    placer(Maximiser);
    // Placed exactly over the other button and using no slot of its own, so swapping the two moves
    // nothing.
    if (Restaurer) Restaurer->setGeometry(Maximiser->geometry());
    if (Restaurer) boutons.push_back(Restaurer);
  }
  placer(Configuration);
  placer(Aide);
  if (Bascule) placer(!BasculeSelection->isHidden() ? BasculeSelection : BasculeTous);
  if (Supplementaires)
    for (const auto& e : *Supplementaires) {
      // A hidden extra takes no slot but still follows the vertical alignment.
      if (!e.second->isHidden()) placer(e.second);
      else boutons.push_back(e.second);
    }
  int c = 0;
  if (ImageControle) {
    ImageControle->setGeometry(8, ImageControle->y(), TailleBouton, TailleBouton);
    // The picture's left margin of 8 plus its width of 18.
    c = 26;
    boutons.push_back(ImageControle);
  }
  // With buttons down to x = 148 and a picture, the text starts at 34 and gets 148 - 26 - 8 = 114
  // pixels. A bar too narrow for its buttons gives 0, not a negative width.
  const int largeurTexte = std::max(0, x - c - 8);
  const QString t = Texte->text();
  const int hauteurTexte =
      t.isEmpty() ? 0
                  : Texte->fontMetrics().boundingRect(QRect(0, 0, std::max(1, largeurTexte), 1000000), Qt::TextWordWrap, t).height();
  Texte->setGeometry(c + 8, Texte->y(), largeurTexte, hauteurTexte);
  if (AutoHauteur) {
    const int ancienne = height();
    // Leaves 4 pixels above and below the text: a height of 28 gives 36, and an empty caption
    // gives the minimum of 22.
    const int nouvelle = std::max(HauteurMinimale, hauteurTexte + 8);
    if (nouvelle != ancienne) {
      // On a visible bar this re-enters Disposer through resizeEvent. The nested pass finds the
      // height already right, so it stops there and SurHauteurChange is called once, after the
      // resize.
      resize(W, nouvelle);
      if (SurHauteurChange) SurHauteurChange(this, ancienne, nouvelle);
    }
  }
  // Read again because the block above may have changed it.
  const int H = height();
  int yTexte, yBoutons;
  switch (AlignementVertical) {
    case tvaCentre:
      // With a height of 36 and text of 28 the text goes to 4 and the buttons to (36 - 18) / 2 =
      // 9.
      yTexte = (H - hauteurTexte) / 2;
      yBoutons = (H - TailleBouton) / 2;
      break;
    case tvaBas:
      yTexte = std::max(0, H - hauteurTexte - 4);
      // The button's 18 pixels and a bottom margin of 2; the maximum keeps a low bar from pushing
      // it above the top.
      yBoutons = std::max(0, H - 20);
      break;
    default:
      yTexte = std::min(H, 4);
      yBoutons = std::min(H, 2);
  }
  Texte->move(Texte->x(), yTexte);
  for (QWidget* b : boutons) b->move(b->x(), yBoutons);
  update();
}

void TBVCustomPanelTitre::resizeEvent(QResizeEvent* e) {
  TBVCustomPanelArrondi::resizeEvent(e);
  Disposer();
}

void TBVCustomPanelTitre::paintEvent(QPaintEvent* e) {
  // The base class paints first; the gradient then covers the full rectangle.
  TBVCustomPanelArrondi::paintEvent(e);
  if (!AvecDegrade) return;
  QPainter p(this);
  TBVDessinerObjet::DessinerDegrade(p, {0, 0, width(), height()}, {DebutDegrade, FinDegrade}, true);
}

void TBVCustomPanelTitre::mousePressEvent(QMouseEvent* e) {
  if (OnMouseDown) OnMouseDown(this, e);
}

void TBVCustomPanelTitre::mouseDoubleClickEvent(QMouseEvent*) {
  if (OnDblClick) OnDblClick();
}

void TBVCustomPanelTitre::mouseMoveEvent(QMouseEvent* e) {
  SuivreSouris(e->position().toPoint().x(), e->position().toPoint().y());
  TBVCustomPanelArrondi::mouseMoveEvent(e);
}

void TBVCustomPanelTitre::leaveEvent(QEvent* e) {
  // A leave with the cursor still over the bar's rectangle keeps the tracking. Otherwise the point
  // (-1, -1) stands for no control, which also hides the bubble.
  if (!rect().contains(mapFromGlobal(QCursor::pos()))) SuivreSouris(-1, -1);
  TBVCustomPanelArrondi::leaveEvent(e);
}

bool TBVCustomPanelTitre::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::Enter)
    if (auto* w = qobject_cast<QWidget*>(o); w && w->parentWidget() == this) SuivreSouris(w->x() + 1, w->y() + 1);
  if (e->type() == QEvent::Destroy) Oublier(o);
  return TBVCustomPanelArrondi::eventFilter(o, e);
}

bool TBVCustomPanelTitre::SuivreSouris(int x, int y) {
  QWidget* sous = nullptr;
  for (QObject* o : children()) {
    auto* w = qobject_cast<QWidget*>(o);
    // Hidden, disabled and top-level children are passed over. The last match wins, as later
    // children lie on top by default.
    if (w && !w->isHidden() && w->isEnabled() && !w->isWindow() && w->geometry().contains(x, y)) sous = w;
  }
  // Moves within the same control change nothing, so they do not restart the delay before the
  // bubble.
  if (sous == Suivi.data()) return false;
  MinuterieMontrer.SetEnabled(false);
  MinuterieCacher.SetEnabled(false);
  CacherBulle();
  Suivi = sous;
  if (sous) MinuterieMontrer.SetEnabled(true);
  return true;
}

TBVHintBulle* TBVCustomPanelTitre::BulleAffichee() const { return Bulle.data(); }

void TBVCustomPanelTitre::MontrerBulle() {
  // Makes the timer fire once per tracked control.
  MinuterieMontrer.SetEnabled(false);
  QWidget* c = Suivi.data();
  // The control may have been deleted or hidden during the delay; the QPointer is then null in the
  // first case.
  if (!c || c->isHidden() || HintBoutonTitre(c).isEmpty()) return;
  CacherBulle();
  MinuterieCacher.SetEnabled(true);
  auto* bulle = new TBVHintBulle(nullptr);
  bulle->setAttribute(Qt::WA_DeleteOnClose);
  const QSize s = bulle->CalculerTaille(HintBoutonTitre(c), LargeurMaxBulle);
  const QPoint curseur = QCursor::pos();
  auto donnees = std::make_unique<TBVHintData>();
  // The bubble's data borrows this pointer; the bar remains the owner of the properties.
  donnees->Proprietes = ProprietesHint.get();
  donnees->Controle = c;
  Bulle = bulle;
  // The rectangle starts at the cursor: at (400, 300) with a size of 120 by 20 it runs to (520,
  // 320).
  bulle->ActiverAvecDonnees({curseur.x(), curseur.y(), curseur.x() + s.width(), curseur.y() + s.height()}, HintBoutonTitre(c),
                            std::move(donnees));
}

void TBVCustomPanelTitre::CacherBulle() {
  if (TBVHintBulle* b = Bulle.data()) {
    // Cleared before hiding, so a call that comes back here meanwhile finds no bubble. Deletion is
    // left to the event loop.
    Bulle = nullptr;
    b->hide();
    b->deleteLater();
  }
}

// --- Skinned title bars ------------------------------------------------------------------------

TBVSkinPanelTitreBase::TBVSkinPanelTitreBase(QWidget* parent) : TBVCustomPanelTitre(parent), TSkinnableParLien(this) {
  Arrondi->ParentRayonCourbure = false;
  Arrondi->ParentCoinsArrondis = false;
  // Without skin data the current colours stay. AppliquerSkin is pure virtual here, so the handler
  // must not run until the derived object is built.
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { if (d) AppliquerSkin(d); };
}

bool TBVSkinPanelTitreBase::event(QEvent* e) {
  // A bar still without a skin has its link checked at each paint, before the base class draws.
  if (e->type() == QEvent::Paint && !Lien.AvecSkin()) Lien.VerifierSkin();
  return TBVCustomPanelTitre::event(e);
}

void TBVSkinPanelTitreBase::PrendrePolice(TBVbsSkinData* donnees, int index, bool couleur) {
  const QFont& s = donnees->Police(index);
  QFont f = font();
  if (f.family() != s.family()) f.setFamily(s.family());
  // A font sized in points reports a pixel size of -1, so that case keeps the present size.
  if (f.pixelSize() != s.pixelSize() && s.pixelSize() > 0) f.setPixelSize(s.pixelSize());
  if (f.bold() != s.bold()) f.setBold(s.bold());
  if (f.italic() != s.italic()) f.setItalic(s.italic());
  if (f.underline() != s.underline()) f.setUnderline(s.underline());
  (void)couleur;
  // Goes through SetPolice so the label follows and the bar is laid out again; a skin change can
  // therefore alter its height.
  SetPolice(f);
}

TBVSkinPanelTitre::TBVSkinPanelTitre(QWidget* parent) : TBVSkinPanelTitreBase(parent) {}

void TBVSkinPanelTitre::SetTypeTitre(EnumTypeTitre t) {
  Type = t;
  // Without a skin only the type is stored, and AppliquerSkin reads it when one arrives.
  if (Lien.AvecSkin()) AppliquerSkin(Lien.GetBVSkinData());
}

void TBVSkinPanelTitre::AppliquerSkin(TBVbsSkinData* d) {
  const TJeuxCouleurs& j = d->SkinJeuxCouleurs();
  if (Type == TT_Principal) {
    // The fields are set directly, so the single update at the end repaints for all of them.
    Color = j.Foncee;
    DebutDegrade = j.Foncee;
    FinDegrade = j.Moyen1;
    PrendrePolice(d, 3, true);
  } else {
    // Equal ends make the gradient a flat band.
    Color = DebutDegrade = FinDegrade = j.Moyen1;
    PrendrePolice(d, 5, true);
  }
  update();
}

// The dialog bar starts with the gradient off, so its plain Color shows; AppliquerSkin still keeps
// both gradient ends equal to it.
TBVSkinPanelTitreDlg::TBVSkinPanelTitreDlg(QWidget* parent) : TBVSkinPanelTitreBase(parent) { SetDegrade(false); }

void TBVSkinPanelTitreDlg::SetActive(bool v) {
  EstActive = v;
  if (Lien.AvecSkin()) AppliquerSkin(Lien.GetBVSkinData());
}

void TBVSkinPanelTitreDlg::AppliquerSkin(TBVbsSkinData* d) {
  const TJeuxCouleurs& j = d->SkinJeuxCouleurs();
  Color = EstActive ? j.Foncee : j.Moyen1;
  DebutDegrade = FinDegrade = Color;
  PrendrePolice(d, EstActive ? 3 : 6, EstActive);
  // An inactive dialog title writes in the set's lightest shade; an active one in white.
  QPalette pal = Libelle()->palette();
  // Changes the text colour in the label's own palette and leaves its other colours alone.
  pal.setColor(QPalette::WindowText, VersQColor(EstActive ? TColor{0xFFFFFF} : j.Light));
  Libelle()->setPalette(pal);
  update();
}

}  // namespace brevanor
