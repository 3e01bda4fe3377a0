/*
 * Draws and drives a frameless rounded window with its own title bar, moving, resizing and
 * closing. The constructor only sets up the frame and the key filter; Initialiser must follow to
 * build the defaults, apply the constructor registered for the class and lay the window out. Size
 * and border changes end in TraiterRetaillement, which recomputes margins, grip and title bar,
 * while mouse input is classified by CodeHit in client coordinates. Executer runs a local event
 * loop that hiding or destroying the window ends through Boucle. The skinned variant swaps the
 * title panel and takes its colours from the skin.
 */
#include "ui/kit/windows/FenetresArrondies.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QWindow>
#include <cmath>
#include <map>

#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/models/Arrondis.h"

namespace brevanor {

namespace {

// A local static is built on first use, so a registration made during static initialisation
// already finds a constructed table.
std::map<std::string, TConstructeurFenetreArrondie>& ConstructeursFenetres() {
  static std::map<std::string, TConstructeurFenetreArrondie> table;
  return table;
}

}  // namespace

// Registering the same class name again replaces the earlier constructor.
void EnregistrerConstructeurFenetreArrondie(const std::string& nomClasse, TConstructeurFenetreArrondie c) {
  ConstructeursFenetres()[nomClasse] = c;
}

// Works on client coordinates, where the title bar has negative y. Order decides: the title sets a
// first answer, then the grip and the edges override it when the window is resizeable, the grip
// before the edges so that the corner resizes both ways. With a title 20 high and a window 211
// high, T is 24, so Y = 180 gives 180 + 24 - 211 = -7 and answers htBas, while Y = 179 gives -8
// and does not.
int CodeHitFenetreArrondie(const TEntreeHitFenetre& e) {
  int code = e.Defaut;
  if (e.TitreVisible && e.DansTitre) code = e.SurBoutonTitre ? htBordure : htObjet;
  if (!e.Resizeable) return code;
  const int T = e.TitreVisible ? e.HauteurTitre + 4 : 0, T2 = e.TitreVisible ? e.HauteurTitre + 8 : 0;
  if (e.Grip.Contient(e.X, e.Y)) return htBasDroite;
  if (std::abs(e.Y + T - e.Hauteur) < 8) return htBas;
  if (std::abs(e.X - e.Largeur) < 8) return htDroite;
  if (std::abs(e.Y + T2) < 8) return htHaut;
  if (std::abs(e.X) < 8) return htGauche;
  return code;
}

// Codes that are not an edge or the grip give an empty set, which mousePressEvent reads as "no
// resize".
Qt::Edges BordsDuCode(int code) {
  switch (code) {
    case htGauche: return Qt::LeftEdge;
    case htDroite: return Qt::RightEdge;
    case htHaut: return Qt::TopEdge;
    case htBas: return Qt::BottomEdge;
    case htBasDroite: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
  }
}

// The filter is a child of the window, which owns it. It watches the window permanently but the
// whole application only while the window is shown.
TApercuClavier::TApercuClavier(QWidget* fenetre) : QObject(fenetre), Fenetre(fenetre) { Fenetre->installEventFilter(this); }

TApercuClavier::~TApercuClavier() {
  if (Installe) qApp->removeEventFilter(this);
}

bool TApercuClavier::eventFilter(QObject* o, QEvent* e) {
  if (o == Fenetre && (e->type() == QEvent::Show || e->type() == QEvent::Hide)) {
    const bool montre = e->type() == QEvent::Show;
    // A Hide reaches this object twice, through the application filter and then through the
    // window's own; the comparison makes the second pass do nothing.
    if (montre != Installe) {
      if (montre) qApp->installEventFilter(this);
      else qApp->removeEventFilter(this);
      Installe = montre;
    }
  } else if (e->type() == QEvent::KeyPress && OnKeyDown && o->isWidgetType() &&
             static_cast<QWidget*>(o)->window() == Fenetre) {
    // Seen once, at the first receiver: the window's focused control, else the window.
    auto* k = static_cast<QKeyEvent*>(e);
    QWidget* focus = Fenetre->focusWidget();
    // Qt offers an unaccepted key press to the parents in turn, and the application filter sees
    // each of those deliveries; this test ignores the ones made to the parents of the focused
    // control.
    if (o == (focus ? focus : Fenetre)) {
      int touche = k->key();
      // The copy keeps the callable alive if the handler replaces OnKeyDown or destroys the
      // window. After the call only the local key is read, and a handler that set it to 0 has
      // consumed the key.
      const TToucheEnfoncee gestionnaire = OnKeyDown;
      gestionnaire(touche, k->modifiers());
      if (touche == 0) return true;
    }
  }
  return false;
}

TBVCustomFormArrondie::TBVCustomFormArrondie(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), TArrondiDe(this) {
  Arrondi->FormerFenetre();
  auto* apercu = new TApercuClavier(this);
  // Looks up the window's OnKeyDown at each key press, so a handler assigned later is honoured,
  // and passes the key by reference so that its zero gets back to the filter.
  apercu->OnKeyDown = [this](int& touche, Qt::KeyboardModifiers m) {
    if (OnKeyDown) OnKeyDown(touche, m);
  };
}

// The loop lives on the stack of Executer, which is still waiting in it; exit lets it return and
// find the window gone.
TBVCustomFormArrondie::~TBVCustomFormArrondie() {
  if (Boucle) Boucle->exit(0);
}

// Must be called on the complete object: from the base constructor, calls such as Construire and
// NomClasse would run in their base versions. While Construction is true OnResize stays silent,
// and the single layout at the end covers the changes made before it.
void TBVCustomFormArrondie::Initialiser() {
  Construction = true;
  Construire();
  // The two classes of the kit need no registered constructor; for another class name a missing
  // one throws.
  if (NomClasse() != "TBVCustomFormArrondie" && NomClasse() != "TBVSkinFormArrondie") {
    auto i = ConstructeursFenetres().find(NomClasse());
    if (i == ConstructeursFenetres().end())
      throw ERessourceNonTrouvee("Ressource " + NomClasse() + " non trouvée");
    // Runs after Construire, so a registered constructor can override the defaults set there.
    i->second(this);
  }
  Construction = false;
  TraiterRetaillement();
}

void TBVCustomFormArrondie::Construire() {
  // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
  setAttribute(Qt::WA_NoSystemBackground);
  Arrondi->RayonCourbure = 8;
  Arrondi->ParentRayonCourbure = false;
  Arrondi->ParentCoinsArrondis = false;
  Arrondi->RegionARefaire = true;
  Arrondi->Bordure = true;
  Arrondi->LargeurBordure = 2;
  Arrondi->CouleurBordure.CouleurActive = JeuCouleursPredefini(0).Foncee;
  resize(424, 211);
  setWindowModality(Qt::NonModal);
  OnKeyDown = [this](int& touche, Qt::KeyboardModifiers) {
    if (touche == Qt::Key_Escape) {
      CommandeSysteme(CommandeFermer);
      // Zeroing the key makes the filter swallow Escape, so the focused control does not receive
      // it too.
      touche = 0;
    }
  };
  Barre = CreerPanneauTitre();
  Barre->setParent(this);
  Barre->SetBoutonAide(false);
  Barre->OnAideClick = [this] {
    if (OnBoutonAideTitreClick) OnBoutonAideTitreClick();
    RafraichirTitre();
  };
  Barre->SetBoutonFermer(true);
  Barre->OnFermerClick = [this] {
    // The handler runs before the close, so an answer it puts in ModalResult is kept: closeEvent
    // replaces only a 0.
    if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick();
    CommandeSysteme(CommandeFermer);
  };
  Barre->SetBoutonMaximiser(false);
  Barre->OnMaximiserClick = [this] { BasculerMaximisation(); };
  Barre->SetBoutonConfiguration(false);
  Barre->OnConfigurationClick = [this] {
    if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick();
    RafraichirTitre();
  };
  Barre->SetImage(QImage());
  Barre->SetVertAutoSize(true);
  Barre->SetVerticalAlignment(tvaCentre);
  Barre->SetBasculeCours(false);
  Barre->SurHauteurChange = [this](QWidget*, int a, int n) { HauteurTitreChangee(a, n); };
  Barre->OnMouseDown = [this](QWidget* source, QMouseEvent* e) { PressionTitre(source, e); };
  Barre->Arrondi->ParentCoinsArrondis = false;
  Barre->Arrondi->ParentRayonCourbure = false;
  // The window itself is not shown yet; this clears the bar's hidden state, which CodeHit and
  // event test with isHidden.
  Barre->show();
  Identifiant.clear();
  Titre = true;
  Resizeable = false;
  LargeurGrip = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  HauteurGrip = LargeurGrip;
  Color = JeuCouleursPredefini(0).Light;
  Bordure = 4;
  // Needs Titre, Bordure and the bar's height, so it comes after they are set.
  MettreAJourMarges();
}

TBVCustomPanelTitre* TBVCustomFormArrondie::CreerPanneauTitre() {
  auto* t = new TBVPanelTitre(this);
  t->SetPolice(PoliceKit("Arial", 9, true));
  t->SetColor(JeuCouleursPredefini(0).Foncee);
  return t;
}

TBVFlatBoutonImage* TBVCustomFormArrondie::AjouterBoutonTitre(int position, const std::string& nom) {
  TBVFlatBoutonImage* b = Barre->AjouterBouton(position, nom);
  RafraichirTitre();
  return b;
}

void TBVCustomFormArrondie::SupprimerBoutonTitre(const std::string& nom) {
  Barre->RetirerBouton(nom);
  RafraichirTitre();
}

// Returns ModalResult, or 2 if the window was destroyed while running; on that path no member may
// be touched. Boucle points to a local loop and must be cleared before returning.
int TBVCustomFormArrondie::Executer() {
  ModalResult = 0;
  setWindowModality(Qt::ApplicationModal);
  show();
  QEventLoop boucle;
  Boucle = &boucle;
  // A window freed while it shows ends its loop from its destructor: no answer then.
  const QPointer<QWidget> vivante(this);
  // If the window was hidden again during show(), its hideEvent found no loop to end, so starting
  // one now would wait for a hide that has already happened.
  if (isVisible()) boucle.exec();
  if (!vivante) return 2;
  Boucle = nullptr;
  setWindowModality(Qt::NonModal);
  return ModalResult;
}

// Posted rather than done at once, so a title button's handler finishes before the bar is
// refreshed; Qt drops the event if the window is destroyed first.
void TBVCustomFormArrondie::RafraichirTitre() { QCoreApplication::postEvent(this, new QEvent(EvenementRafraichirTitre)); }

int TBVCustomFormArrondie::ClientWidth() const { return width() - 2 * Bordure; }
// Leaves out the title as well as the borders: with a border of 4 and a title 20 high, the margins
// are 28 and 4, so a height of 211 gives 179.
int TBVCustomFormArrondie::ClientHeight() const {
  const QMargins m = contentsMargins();
  return height() - m.top() - m.bottom();
}
void TBVCustomFormArrondie::SetClientWidth(int v) {
  resize(v + 2 * Bordure, height());
  // On a hidden window Qt delays the resize event until it is shown, so the layout is recomputed
  // here directly. On a visible one it can therefore run twice, and OnResize with it.
  TraiterRetaillement();
}
void TBVCustomFormArrondie::SetClientHeight(int v) {
  const QMargins m = contentsMargins();
  resize(width(), v + m.top() + m.bottom());
  TraiterRetaillement();
}

// The outer size stays and the client area gives way: at a width of 424, going from a border of 4
// to 10 takes the client width from 416 to 404.
void TBVCustomFormArrondie::SetBorderWidth(int v) {
  Bordure = std::max(v, BordureMinimaleArrondi(Arrondi->LargeurBordure, Arrondi->RayonCourbure));
  MettreAJourMarges();
  TraiterRetaillement();
}

void TBVCustomFormArrondie::SetAvecTitre(bool v) {
  if (v == Titre) return;
  // Read before Titre changes, since the margins depend on it. Hiding a title 20 high with a
  // border of 4 keeps a client height of 179 and shrinks the window from 211 to 187.
  const int hauteur = ClientHeight();
  Titre = v;
  Barre->setVisible(v);
  MettreAJourMarges();
  SetClientHeight(hauteur);
  update();
}

void TBVCustomFormArrondie::SetColor(TColor c) {
  Color = c;
  update();
}

// The title adds its height plus 4 to the top margin: a border of 4 and a bar 20 high give 4 + 24
// = 28. Without a title the top margin is just the border.
void TBVCustomFormArrondie::MettreAJourMarges() {
  const int t = Titre && Barre ? Barre->height() + 4 : 0;
  setContentsMargins(Bordure, Bordure + t, Bordure, Bordure);
}

void TBVCustomFormArrondie::TraiterRetaillement() {
  Arrondi->RegionARefaire = true;
  MettreAJourMarges();
  // The grip is in client coordinates, like the points CodeHit receives. For a window of 424 by
  // 211, a border of 4, a title 20 high and a grip of 16, it runs from (408, 171) to (424, 187);
  // the window's last pixel (423, 210) is (419, 182) there and falls inside.
  RectGrip.Right = ClientWidth() + 2 * Bordure;
  RectGrip.Bottom = ClientHeight() + 2 * Bordure;
  RectGrip.Left = RectGrip.Right - LargeurGrip;
  RectGrip.Top = RectGrip.Bottom - HauteurGrip;
  if (Barre) {
    if (Titre) {
      Barre->Arrondi->RayonCourbure = Arrondi->RayonCourbure;
      Barre->Arrondi->CoinsArrondis = Arrondi->CoinsArrondis;
      Barre->setGeometry(4, 4, std::max(0, width() - 8), Barre->height());
      Barre->Disposer();
      RafraichirTitre();
    } else {
      // Width goes to zero but the height is kept, because MettreAJourMarges reads it when the
      // title comes back.
      Barre->setGeometry(0, 0, 0, Barre->height());
    }
  }
  update();
  // Called last, so the handler sees margins, grip and title bar already up to date.
  if (OnResize && !Construction) ProtegerGestionnaire(OnResize);
}

// Grows the window by as much as the title, so the client height holds: from 20 to 26, window and
// top margin both gain 6. During construction the full layout is left to Initialiser.
void TBVCustomFormArrondie::HauteurTitreChangee(int ancienne, int nouvelle) {
  Arrondi->RegionARefaire = true;
  resize(width(), height() + nouvelle - ancienne);
  MettreAJourMarges();
  if (!Construction) TraiterRetaillement();
}

void TBVCustomFormArrondie::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  TraiterRetaillement();
}

int TBVCustomFormArrondie::CodeHit(int x, int y) const {
  TEntreeHitFenetre e;
  e.X = x;
  e.Y = y;
  e.Largeur = width();
  e.Hauteur = height();
  e.Grip = RectGrip;
  e.Resizeable = Resizeable;
  e.TitreVisible = Barre && Titre && !Barre->isHidden();
  e.HauteurTitre = Barre ? Barre->height() : 0;
  const QMargins m = contentsMargins();
  // The title bar's bounds in client coordinates.
  if (e.TitreVisible) {
    // The bar sits at (4, 4) in the window; with margins of 4 and 28 that becomes (0, -24) in
    // client coordinates.
    const QRect titre = Barre->geometry().translated(-m.left(), -m.top());
    e.DansTitre = titre.contains(x, y);
    if (e.DansTitre) {
      QWidget* sous = Barre->childAt(x - titre.x(), y - titre.y());
      auto* b = dynamic_cast<TBVFlatBoutonImage*>(sous);
      // Only a visible button blocks dragging; a press on another child of the bar still moves the
      // window.
      e.SurBoutonTitre = b && !b->isHidden();
    }
  }
  e.Defaut = QRect(0, 0, ClientWidth(), ClientHeight()).contains(x, y) ? htClient : htNulle;
  return CodeHitFenetreArrondie(e);
}

void TBVCustomFormArrondie::PressionTitre(QWidget* source, QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !Barre || !Titre) return;
  // The source may be the bar or a widget inside it, so its position is mapped to the window
  // before the margins are taken off. A button or a resize edge gives another code than htObjet
  // and starts no move.
  const QPoint p = source->mapTo(this, e->position().toPoint());
  const QMargins m = contentsMargins();
  if (CodeHit(p.x() - m.left(), p.y() - m.top()) == htObjet) CommandeSysteme(CommandeDeplacer);
}

void TBVCustomFormArrondie::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    const QMargins m = contentsMargins();
    const QPoint p = e->position().toPoint();
    const int code = CodeHit(p.x() - m.left(), p.y() - m.top());
    // Edges are tested before the move; both hand the drag over to the window system, so the event
    // is not passed on to QWidget.
    if (const Qt::Edges bords = BordsDuCode(code)) {
      DemarrerRetaillement(bords);
      return;
    }
    if (code == htObjet) {
      CommandeSysteme(CommandeDeplacer);
      return;
    }
  }
  QWidget::mousePressEvent(e);
}

void TBVCustomFormArrondie::mouseMoveEvent(QMouseEvent* e) {
  const QMargins m = contentsMargins();
  const QPoint p = e->position().toPoint();
  // A window that is not resizeable gets no edge code from CodeHit, so it falls to the default and
  // keeps its normal cursor.
  switch (CodeHit(p.x() - m.left(), p.y() - m.top())) {
    case htGauche:
    case htDroite: setCursor(Qt::SizeHorCursor); break;
    case htHaut:
    case htBas: setCursor(Qt::SizeVerCursor); break;
    case htBasDroite: setCursor(Qt::SizeFDiagCursor); break;
    default: unsetCursor();
  }
  QWidget::mouseMoveEvent(e);
}

void TBVCustomFormArrondie::DemarrerDeplacement() {
  // There is no window handle until the native window exists; before that the call does nothing.
  if (QWindow* w = windowHandle()) w->startSystemMove();
}

void TBVCustomFormArrondie::DemarrerRetaillement(Qt::Edges bords) {
  if (QWindow* w = windowHandle()) w->startSystemResize(bords);
}

void TBVCustomFormArrondie::CommandeSysteme(int commande) {
  if (commande == CommandeDeplacer) DemarrerDeplacement();
  else if (commande == CommandeFermer) close();
}

void TBVCustomFormArrondie::BasculerMaximisation() {
  if (OnBoutonMaximiserTitreClick) OnBoutonMaximiserTitreClick();
  // A window in another state than normal, maximised or not, goes back to normal. The button
  // offers maximising only in the normal state, the same rule event applies.
  if (windowState() == Qt::WindowNoState) {
    showMaximized();
    Barre->AfficherBoutonMaximiser(false);
  } else {
    showNormal();
    Barre->AfficherBoutonMaximiser(true);
  }
}

void TBVCustomFormArrondie::SetCaption(const QString& texte) {
  Barre->SetCaption(texte);
  setWindowTitle(texte);
  RafraichirTitre();
}
QString TBVCustomFormArrondie::Caption() const { return Barre->Caption(); }
void TBVCustomFormArrondie::SetAide(bool v) {
  Barre->SetBoutonAide(v);
  RafraichirTitre();
}
bool TBVCustomFormArrondie::Aide() const { return Barre->BoutonAide(); }
void TBVCustomFormArrondie::SetConfiguration(bool v) {
  Barre->SetBoutonConfiguration(v);
  RafraichirTitre();
}
bool TBVCustomFormArrondie::Configuration() const { return Barre->BoutonConfiguration(); }
void TBVCustomFormArrondie::SetFermer(bool v) {
  Barre->SetBoutonFermer(v);
  RafraichirTitre();
}
bool TBVCustomFormArrondie::Fermer() const { return Barre->BoutonFermer(); }
void TBVCustomFormArrondie::SetMaximiser(bool v) {
  Barre->SetBoutonMaximiser(v);
  RafraichirTitre();
}
bool TBVCustomFormArrondie::Maximiser() const { return Barre->BoutonMaximiser(); }
void TBVCustomFormArrondie::SetImage(const QImage& image) {
  Barre->SetImage(image);
  RafraichirTitre();
}
QImage TBVCustomFormArrondie::Image() const { return Barre->Image(); }
void TBVCustomFormArrondie::SetDblClickTitreMaximiser(bool v) {
  if (v) Barre->OnDblClick = [this] { BasculerMaximisation(); };
  else Barre->OnDblClick = nullptr;
}
// There is no separate flag: the presence of a double-click handler on the bar is the state.
bool TBVCustomFormArrondie::DblClickTitreMaximiser() const { return static_cast<bool>(Barre->OnDblClick); }

void TBVCustomFormArrondie::SetIdentifiantAide(const std::string& identifiant) {
  Identifiant = identifiant;
  Barre->SetIdentifiantAide(identifiant);
}

bool TBVCustomFormArrondie::event(QEvent* e) {
  if (e->type() == EvenementRafraichirTitre) {
    if (Barre && Titre && !Barre->isHidden()) {
      Barre->update();
      // Read from the real window state, so the button also follows a change that did not come
      // through BasculerMaximisation.
      Barre->AfficherBoutonMaximiser(windowState() == Qt::WindowNoState);
    }
    return true;
  }
  return QWidget::event(e);
}

// Hiding ends the modal loop whether or not the window was closed. The exit value is not used; the
// answer is in ModalResult.
void TBVCustomFormArrondie::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (Boucle) Boucle->exit(0);
}

void TBVCustomFormArrondie::closeEvent(QCloseEvent* e) {
  if (Boucle && ModalResult == 0) ModalResult = 2;  // closed without an answer: cancel
  QWidget::closeEvent(e);
}

void TBVCustomFormArrondie::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange) Activer(isActiveWindow());
  QWidget::changeEvent(e);
}

void TBVCustomFormArrondie::Activer(bool) { update(); }

void TBVCustomFormArrondie::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(Color));
  Arrondi->DessinerContour(true, p, {0, 0, width(), height()}, Region);
}

// --- Skinned rounded window --------------------------------------------------------------------

TBVSkinFormArrondie::TBVSkinFormArrondie(QWidget* owner) : TBVCustomFormArrondie(owner), TSkinnableParLien(this) {}

TBVSkinFormArrondie* TBVSkinFormArrondie::Creer(QWidget* owner, const QImage* image, TBVbsSkinData* skin,
                                                const QString& caption) {
  auto* f = CreerFenetreArrondie<TBVSkinFormArrondie>(owner);
  f->SetCaption(caption);
  if (image) f->SetImage(*image);
  if (skin) f->SetBVSkinData(skin);
  return f;
}

void TBVSkinFormArrondie::Construire() {
  // The base defaults come first; the skin's colours then replace them when the link reports a
  // skin.
  TBVCustomFormArrondie::Construire();
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
}

TBVCustomPanelTitre* TBVSkinFormArrondie::CreerPanneauTitre() {
  // Runs while the window is being built, so a handler for OnPostInitSkinData has to be assigned
  // after that or it is lost.
  OnPostInitSkinData = nullptr;
  auto* t = new TBVSkinPanelTitreDlg(this);
  t->SetPolice(PoliceKit("Arial", 9, true));
  t->SetColor(JeuCouleursPredefini(0).Foncee);
  return t;
}

// A null skin leaves the current colours in place. The handler runs last and can override what the
// skin set.
void TBVSkinFormArrondie::AppliquerSkin(TBVbsSkinData* d) {
  if (!d) return;
  Color = d->SkinJeuxCouleurs().Light;
  Arrondi->CouleurBordure.CouleurActive = d->SkinJeuxCouleurs().Foncee;
  update();
  if (OnPostInitSkinData) OnPostInitSkinData(d);
}

void TBVSkinFormArrondie::Activer(bool actif) {
  // The cast lets a derived class use another kind of title panel, and SetActive is called only on
  // a real change.
  if (auto* t = dynamic_cast<TBVSkinPanelTitreDlg*>(PanneauTitre()); t && t->Active() != actif) t->SetActive(actif);
  update();
}

// Hidden windows are searched too. Case is ignored, the first match wins when names are
// duplicated, and an empty name matches a window that has no object name.
TBVCustomFormArrondie* TrouverFenetreParNom(const QString& nom) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<TBVCustomFormArrondie*>(w); f && f->objectName().compare(nom, Qt::CaseInsensitive) == 0)
      return f;
  return nullptr;
}

}  // namespace brevanor
