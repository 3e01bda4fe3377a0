/*
 * Provides a progress window driven through IProgression and freed by its reference count, a
 * variant coloured from skin data, and a countdown window. CreerPatience makes the window and then
 * calls Construire, which creates the children and applies the options. Later changes of value go
 * through ActualiserJauge, and changes of text or options through AjusterTaille, which ends in
 * Disposer. Showing or hiding any of these windows disables or restores the other top-level
 * windows. The procedures at the end run a piece of work under such a window, and
 * InstallerPatienceSkin puts the skinned one behind the waiting hooks.
 */
#include "ui/kit/windows/PatienceSkin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <limits>

#include "core/objects/Traduction.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/JaugeInfinie.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_TraitementEnCours{"BVPatience_RS_TraitementEnCours", "Traitement en cours ..."};
constexpr TChaineDeRessource RS_VeuillezPatienter{"BVPatience_RS_VeuillezPatienter", "Veuillez patienter"};
constexpr TChaineDeRessource RS_Interrompre{"BVPatience_RS_Interrompre", "&Interrompre"};

constexpr int patienceLargeurMessage = 316;
constexpr int patienceDelaiActualisation = 500;  // ms
// Shades of the grey default colour set.
constexpr TColor patienceClaire = 0xCCCCCC, patienceFoncee = 0x737373;

// Milliseconds on the kit's clock: the tests' manual clock, else a steady one.
std::int64_t patienceMaintenant() {
  if (TContexteKit* k = ContexteKit(); k && k->GetHorlogeManuelle()) return k->Maintenant();
  // Started once, at the first reading; callers only subtract two readings, so its zero point does
  // not matter.
  static QElapsedTimer depuis = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return depuis.elapsed();
}

QString patienceTexte(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }

// Saturates instead of turning negative: 3000000000 becomes 2147483647.
int patienceEntier(std::uint32_t v) {
  return static_cast<int>(std::min<std::uint32_t>(v, std::numeric_limits<int>::max()));
}

}  // namespace

// --- The waiting window --------------------------------------------------------------------

// The owner only places the window: its references alone decide its life, so no owner may
// free it while a reference remains.
TBVCustomPatience::TBVCustomPatience(QWidget* owner)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      TSkinnableParLien(this),
      TArrondiDe(this),
      Proprietaire(owner),
      Desactivation(this) {
  Arrondi->FormerFenetre();
}

TBVCustomPatience::~TBVCustomPatience() = default;

// Called by CreerPatience once a reference is held, not by the constructor. The last steps depend
// on each other: the options decide which children are hidden, AjusterTaille counts only the
// others, and centring needs the final size.
void TBVCustomPatience::Construire(const QString& message, TBVPatienceOptions options, TBVbsSkinData* donnees) {
  QFont police = PoliceKit("Arial", 9);
  setFont(police);
  Interrompu = false;
  Arrondi->RayonCourbure = 8;
  Arrondi->ParentRayonCourbure = false;
  Arrondi->Bordure = true;
  Arrondi->LargeurBordure = 2;
  Arrondi->CouleurBordure.CouleurActive = Arrondi->CouleurBordure.CouleurInactive = patienceFoncee;
  // This also bounds AjusterTaille: Qt raises any smaller size asked for there to this minimum.
  setMinimumSize(416, 96);
  resize(400 + 2 * BordInterieur, 80 + 2 * BordInterieur);
  // paintEvent fills the whole window itself.
  setAutoFillBackground(false);
  SetCouleurFond(patienceClaire);
  Min = 0, Max = 100, ValeurCourante = 0, DerniereActualisation = 0;
  Options = options;

  auto libelle = [this](bool enveloppe) {
    auto* l = new QLabel(this);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(enveloppe);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pl = l->palette();
    pl.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pl);
    return l;
  };
  LibelleMessage = libelle(true);
  LibelleMessage->setText(message);
  LibelleInfo = libelle(true);
  LibelleTitre = libelle(false);
  LibelleTitre->setText(patienceTexte(RS_VeuillezPatienter));

  Jauge = new TBVbsSkinGauge(this);
  Jauge->resize(Jauge->width(), 16);
  QFont pj = PoliceKit("Arial", -14);
  Jauge->setFont(pj);
  Jauge->SetBVCouleur(0x33FF33);

  JaugeInfinie = new TBVGaugeInfinie(this);
  JaugeInfinie->resize(JaugeInfinie->width(), 16);
  // Off until AppliquerOptions knows whether the endless gauge is wanted.
  JaugeInfinie->SetStartAuto(false);
  JaugeInfinie->CouleurFond = 0xFFFFFF;
  JaugeInfinie->SetNbImage(3);
  JaugeInfinie->CouleurTransparente = 0xFF00FF;
  JaugeInfinie->SetChangeCouleurPicture(true);
  JaugeInfinie->SetCouleur(255);

  Logo = new QLabel(this);
  Logo->setScaledContents(true);
  Logo->setPixmap(QPixmap::fromImage(ImageParNom("LogoBrevanorFairePatienter")));

  BoutonInterrompre = new TBVbsSkinButton(this);
  BoutonInterrompre->resize(BoutonInterrompre->width(), 25);
  BoutonInterrompre->SetButtonFont(PoliceKit("Arial", -14));
  BoutonInterrompre->AllowAllUp = true;
  BoutonInterrompre->SetTabStop(true);
  BoutonInterrompre->SetCanFocused(true);
  BoutonInterrompre->SetNumGlyphs(1);
  BoutonInterrompre->Spacing = 0;
  BoutonInterrompre->SetCharteGraphique(true);
  BoutonInterrompre->SetGroupeAlignement(gaJustifieDroite);
  BoutonInterrompre->SetGroupeAlignementIndex(-1);
  BoutonInterrompre->SetCaption(patienceTexte(RS_Interrompre));
  BoutonInterrompre->AjusterLargeur();
  // The click only raises a flag; this handler neither stops the work nor closes the window. It
  // runs only if events are processed during the work.
  BoutonInterrompre->OnClick = [this](QWidget*) { Interrompu = true; };
  setTabOrder(Jauge, BoutonInterrompre);
  setTabOrder(BoutonInterrompre, JaugeInfinie);

  if (donnees) Lien.SetBVSkinData(donnees);
  AppliquerOptions();
  ActualiserJauge();
  AjusterTaille();
  // The owner serves here only to choose the screen; without one the window's own screen is used.
  QScreen* ecran = Proprietaire ? Proprietaire->screen() : screen();
  if (ecran) move(ecran->availableGeometry().center() - rect().center());
}

void TBVCustomPatience::SetCouleurFond(TColor c) {
  CouleurFond = c;
  update();
}

// Both known identifiers answer the same IProgression pointer with one reference added, which the
// caller must release. Any other identifier sets the result to null and adds none.
std::int32_t TBVCustomPatience::QueryInterface(const TGUID& iid, void** obj) {
  if (iid == IProgression::IID || iid == IInterface::IID) {
    *obj = static_cast<IProgression*>(this);
    _AddRef();
    return S_OK;
  }
  *obj = nullptr;
  return E_NOINTERFACE;
}

std::int32_t TBVCustomPatience::_AddRef() { return ++References; }

// At zero the window is hidden at once, which gives the other windows back immediately, while
// deleteLater postpones the destruction to the event loop. A release made from one of the window's
// own handlers therefore does not destroy the object under running code.
std::int32_t TBVCustomPatience::_Release() {
  const std::int32_t reste = --References;
  if (reste == 0) {
    hide();
    deleteLater();
  }
  return reste;
}

void TBVCustomPatience::SetOptions(TBVPatienceOptions o) {
  Options = o;
  AppliquerOptions();
  ActualiserJauge();
  AjusterTaille();
}

// Exactly one of the two gauges is left shown. Sizes are not touched, so callers follow with
// AjusterTaille.
void TBVCustomPatience::AppliquerOptions() {
  const bool infinie = Options & Option(BVPOInfinie);
  JaugeInfinie->setVisible(infinie);
  JaugeInfinie->SetStartAuto(infinie);
  Jauge->setVisible(!infinie);
  LibelleInfo->setVisible(Options & Option(BVPOInfoSecondaire));
  BoutonInterrompre->setVisible(Options & Option(BVPOAvecInterruption));
}

QString TBVCustomPatience::TexteInfoProgression() const { return LibelleInfo->text(); }
QString TBVCustomPatience::Caption() const { return LibelleMessage->text(); }

// Wrapped labels keep a fixed width and grow in height, with at least one line even when empty;
// the title takes the width of its text. The height of 100000 is only a ceiling that leaves room
// for wrapping.
void TBVCustomPatience::DimensionnerLibelle(QLabel* l) {
  const QFontMetrics m(l->font());
  if (l->wordWrap()) {
    const QRect r = m.boundingRect(QRect(0, 0, patienceLargeurMessage, 100000), Qt::TextWordWrap, l->text());
    l->resize(patienceLargeurMessage, std::max(m.height(), r.height()));
  } else {
    l->resize(std::max(1, m.horizontalAdvance(l->text())), m.height());
  }
}

// Computes the size that Disposer will fill; both must count the same gaps. With a message 15
// high, one gauge of 16, a title of 15 and a button of 25, h is 15 + 20 = 35, b is 25 and hc is
// 64. The logo is a square of side hc, which is why hc also enters the width.
void TBVCustomPatience::AjusterTaille() {
  for (QLabel* l : {LibelleMessage, LibelleInfo, LibelleTitre}) DimensionnerLibelle(l);
  int h = LibelleMessage->height();
  for (QWidget* w : {static_cast<QWidget*>(LibelleInfo), static_cast<QWidget*>(JaugeInfinie), static_cast<QWidget*>(Jauge)})
    if (!w->isHidden()) h += w->height() + 4;
  // isHidden rather than isVisible: before the window is first shown no child is visible, yet
  // those not explicitly hidden must be counted.
  const bool bouton = !BoutonInterrompre->isHidden();
  const int b = std::max(LibelleTitre->height(), bouton ? BoutonInterrompre->height() : 0);
  int w = std::max(LibelleMessage->width(), LibelleTitre->width() + (bouton ? BoutonInterrompre->width() + 4 : 0));
  if (!LibelleInfo->isHidden()) w = std::max(w, LibelleInfo->width());
  const int hc = b + h + 4;
  resize(hc + 4 + w + 2 * BordInterieur, hc + 2 * BordInterieur);
  // Called directly because a resize to the same size sends no event, and on a hidden window the
  // event waits until it is shown, while the labels may already have changed.
  Disposer();
}

void TBVCustomPatience::Disposer() {
  // Logo is made by Construire; a layout asked for earlier has nothing to place.
  if (!Logo) return;
  const int o = BordInterieur;
  const int hc = ClientHeight(), lc = ClientWidth();
  // The side follows the real client height, so a window held at its minimum height gets a larger
  // logo and the texts shift right with it.
  Logo->setGeometry(o, o, hc, hc);
  const int x = hc + 4;
  LibelleMessage->move(o + x, o);
  int y = LibelleMessage->height() + 4;
  if (!LibelleInfo->isHidden()) {
    LibelleInfo->move(o + x, o + y);
    y += LibelleInfo->height() + 4;
  }
  for (QWidget* j : {static_cast<QWidget*>(JaugeInfinie), static_cast<QWidget*>(Jauge)})
    if (!j->isHidden()) {
      j->setGeometry(o + x, o + y, std::max(0, lc - x), j->height());
      y += j->height() + 4;
    }
  LibelleTitre->move(o + x, o + y);
  if (!BoutonInterrompre->isHidden()) BoutonInterrompre->move(o + x + LibelleTitre->width() + 4, o + y);
}

// Pushes the bounds and the value to the gauge and rebuilds its text, whatever the time elapsed.
// With bounds 0 and 200 and a value of 50, the remaining, figure and percentage options together
// give "150 25 %".
void TBVCustomPatience::ActualiserJauge() {
  DerniereActualisation = patienceMaintenant();
  Jauge->DefinirBornes(patienceEntier(Min), patienceEntier(Max), patienceEntier(ValeurCourante));
  // When counting down the value is already what remains, so it is not subtracted from the maximum
  // again.
  const bool restant = (Options & Option(BVPOAfficherRestant)) && !(Options & Option(BVPODecroissant));
  TexteJauge = QString::number(restant ? static_cast<std::int64_t>(Max) - ValeurCourante : ValeurCourante);
  QStringList parties;
  if (Options & Option(BVPOChiffreProgression)) parties << TexteJauge;
  if (Options & Option(BVPOPourcentageProgression)) {
    // Signed 64-bit arithmetic, since an unsigned difference would wrap when the value lies
    // outside the bounds. With bounds 10 and 20, a value of 25 gives 150, clamped to 100; an empty
    // or inverted range gives 0.
    const std::int64_t etendue = static_cast<std::int64_t>(Max) - Min;
    const std::int64_t pourcent = etendue > 0 ? (static_cast<std::int64_t>(ValeurCourante) - Min) * 100 / etendue : 0;
    parties << QStringLiteral("%1 %").arg(std::clamp<std::int64_t>(pourcent, 0, 100));
  }
  Jauge->ProgressText = parties.join(QLatin1Char(' '));
  Jauge->update();
}

// With the timer option, steps closer than 500 ms to the last refresh only store the value.
// Nothing is queued for them: the gauge catches up at the next refresh.
void TBVCustomPatience::ActualiserSelonMinuterie() {
  if (!(Options & Option(BVPOActualisationSurTimer)) ||
      patienceMaintenant() - DerniereActualisation >= patienceDelaiActualisation)
    ActualiserJauge();
}

void TBVCustomPatience::SetMessage(const QString& texte) {
  LibelleMessage->setText(texte);
  AjusterTaille();
  // Painted now, as the caller may stay busy without returning to the event loop.
  repaint();
}

void TBVCustomPatience::SetTexteInfoProgression(const QString& texte) {
  LibelleInfo->setText(texte);
  AjusterTaille();
  repaint();
}

// Stores the value as given, without the bounding that Avancer applies.
void TBVCustomPatience::SetValeur(std::uint32_t v) {
  ValeurCourante = v;
  ActualiserSelonMinuterie();
}

// Counting up starts at the minimum, so this also resets the current value; SetValeurMax does the
// same when counting down. Set the bounds before the value.
void TBVCustomPatience::SetValeurMin(std::uint32_t v) {
  Min = v;
  if (!(Options & Option(BVPODecroissant))) ValeurCourante = v;
  ActualiserJauge();
}

void TBVCustomPatience::SetValeurMax(std::uint32_t v) {
  Max = v;
  if (Options & Option(BVPODecroissant)) ValeurCourante = v;
  ActualiserJauge();
}

// Works in 64 bits so that neither direction wraps. With bounds 0 and 100, a step of 10 from 95
// stops at 100, and from 5 when counting down it stops at 0.
void TBVCustomPatience::Avancer(std::uint32_t pas) {
  std::int64_t v = ValeurCourante;
  if (Options & Option(BVPODecroissant)) v = std::max<std::int64_t>(0, v - pas);
  else v += pas;
  // Kept within the bounds; a minimum above the maximum leaves the minimum.
  v = std::max<std::int64_t>(Min, std::min<std::int64_t>(Max, v));
  ValeurCourante = static_cast<std::uint32_t>(v);
  ActualiserSelonMinuterie();
}

void TBVCustomPatience::Afficher() {
  show();
  repaint();
}

void TBVCustomPatience::Masquer() { hide(); }

void TBVCustomPatience::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(CouleurFond));
  Arrondi->DessinerContour(true, p, {0, 0, width(), height()}, Region);
}

void TBVCustomPatience::resizeEvent(QResizeEvent* e) {
  // The rounded outline depends on the size, so it is marked as out of date before the next
  // painting.
  Arrondi->RegionARefaire = true;
  QWidget::resizeEvent(e);
  Disposer();
}

void TBVCustomPatience::mousePressEvent(QMouseEvent* e) {
  // A press anywhere moves the window, as on a title bar.
  if (e->button() == Qt::LeftButton && windowHandle()) windowHandle()->startSystemMove();
  QWidget::mousePressEvent(e);
}

void TBVCustomPatience::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // Escape hides the window and so enables the other windows again, but does not set Interrompu;
    // the object lives on while references remain.
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TBVCustomPatience::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Desactivation.Desactiver();
}

// Hooked to the event so that Masquer, the last release and Escape all restore the other windows.
void TBVCustomPatience::hideEvent(QHideEvent* e) {
  Desactivation.Reactiver();
  QWidget::hideEvent(e);
}

void TBVSkinPatience::Construire(const QString& message, TBVPatienceOptions options, TBVbsSkinData* donnees) {
  // The base comes first because it sets the default greys, which the skin then replaces. The
  // change handler is not yet installed when the base links the data, hence the explicit
  // AppliquerSkin below.
  TBVCustomPatience::Construire(message, options, donnees);
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
  if (donnees) AppliquerSkin(donnees);
}

void TBVSkinPatience::AppliquerSkin(TBVbsSkinData* donnees) {
  // Without data the colours stay as they were.
  if (!donnees) return;
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  SetCouleurFond(jeu.Light);
  Arrondi->CouleurBordure.CouleurActive = Arrondi->CouleurBordure.CouleurInactive = jeu.Foncee;
  update();
}

// The other two overloads end here. The reference is taken before Construire, so a temporary
// reference taken and dropped during it cannot bring the count to zero, and an exception there
// still frees the window.
TRef<IProgression> CreerPatience(QWidget* owner, TBVbsSkinData* donnees, TBVPatienceOptions options,
                                 const QString& message, bool skinnee) {
  TBVCustomPatience* f = skinnee ? new TBVSkinPatience(owner) : new TBVCustomPatience(owner);
  TRef<IProgression> ref(f);  // from here the count frees it
  f->Construire(message, options, donnees);
  return ref;
}

TRef<IProgression> CreerPatience(QWidget* owner, TBVbsSkinData* donnees, const QString& message) {
  return CreerPatience(owner, donnees, Option(BVPOInfinie), message);
}

TRef<IProgression> CreerPatience(QWidget* owner) {
  return CreerPatience(owner, nullptr, Option(BVPOInfinie), patienceTexte(RS_TraitementEnCours), false);
}

// --- The countdown window ------------------------------------------------------------------

TPatienceCompteur::TPatienceCompteur(QWidget* owner, const QString& texte)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), Desactivation(this) {
  setWindowTitle(QStringLiteral("Patientez"));
  resize(268, 49);
  Panel1 = new QWidget(this);
  Panel1->setGeometry(0, 0, 268, 49);
  Panel1->setAutoFillBackground(true);
  QPalette pp = Panel1->palette();
  pp.setColor(QPalette::Window, VersQColor(0xFF0000));  // blue
  Panel1->setPalette(pp);
  Image1 = new QLabel(Panel1);
  Image1->setGeometry(3, 9, 38, 32);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(QPixmap::fromImage(ImagePatience2()));
  auto blanc = [](QLabel* l, int pixels) {
    l->setTextFormat(Qt::PlainText);
    l->setFont(PoliceKit("Arial", -pixels, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
  };
  Texte = new QLabel(Panel1);
  blanc(Texte, 13);
  Texte->setWordWrap(true);
  Texte->setAlignment(Qt::AlignCenter);
  Texte->setText(texte);
  const QRect r = QFontMetrics(Texte->font()).boundingRect(QRect(0, 0, 150, 100000), Qt::TextWordWrap | Qt::AlignCenter, texte);
  const int hauteur = std::max(QFontMetrics(Texte->font()).height(), r.height());
  // A text 32 high starts at (49 - 32) / 2 = 8; one as high as the panel or higher starts at the
  // top.
  Texte->setGeometry(48, hauteur < Panel1->height() ? (Panel1->height() - hauteur) / 2 : 0, 150, hauteur);
  Compteur = new QLabel(Panel1);
  blanc(Compteur, 21);
  Compteur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Compteur->setGeometry(196, 13, 68, 25);
  Compteur->setText(QStringLiteral("0"));
  if (owner) move(owner->window()->geometry().center() - rect().center());
}

TPatienceCompteur::~TPatienceCompteur() = default;

void TPatienceCompteur::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Desactivation.Desactiver();
}

void TPatienceCompteur::hideEvent(QHideEvent* e) {
  Desactivation.Reactiver();
  QWidget::hideEvent(e);
}

TCrochetExecuterAvecCompteur CrochetExecuterAvecCompteur;

// Runs the work nombre times, not once; with zero or a negative count the window appears and goes
// without any run.
void ExecuterAvecCompteurParDefaut(const QString& texte, const TTravail& travail, int nombre) {
  TPatienceCompteur fenetre(nullptr, texte);
  fenetre.show();
  fenetre.Compteur->setText(QString::number(nombre));
  fenetre.repaint();
  struct Fin {
    TPatienceCompteur& f;
    ~Fin() { f.hide(); }
  } fin{fenetre};
  for (int n = nombre; n > 0; --n) {
    fenetre.Compteur->setText(QString::number(n));
    // Repainting only at multiples of ten keeps the display cheap. From 25, the first repaint
    // above shows 25, then the loop repaints at 20 and 10, so Repeints ends at 2.
    if (n % 10 == 0) {
      fenetre.repaint();
      ++fenetre.Repeints;
    }
    travail();
  }
}

void ExecuterAvecCompteur(const QString& texte, const TTravail& travail, int nombre) {
  if (!CrochetExecuterAvecCompteur) CrochetExecuterAvecCompteur = ExecuterAvecCompteurParDefaut;
  CrochetExecuterAvecCompteur(texte, travail, nombre);
}

// --- The skinned waiting procedures --------------------------------------------------------

void ExecuterAvecPatienceSkin(const QString& texte, const TTravail& travail) {
  // Stays null without a kit context or an application, and the window then keeps its default
  // greys.
  TBVbsSkinData* donnees = nullptr;
  if (ContexteKit() && EtatAffichages().Application) donnees = EtatAffichages().Application->SkinPrincipale();
  TRef<IProgression> fenetre = CreerPatience(nullptr, donnees, texte);
  fenetre->Afficher();
  // Runs on an exception as well, so the other windows never stay disabled after a failed work.
  struct Fin {
    TRef<IProgression>& f;
    ~Fin() {
      f->Masquer();
      f.Reinitialiser();  // the last reference: the window frees itself
    }
  } fin{fenetre};
  travail();
}

// Overwrites whatever the hooks hold, including a default stored by an earlier call.
void InstallerPatienceSkin() {
  CrochetExecuterAvecPatience = ExecuterAvecPatienceSkin;
  CrochetExecuterAvecPatienceParam = ExecuterAvecPatienceSkin;
  CrochetPatience2 = ExecuterAvecPatienceSkin;
  CrochetPatience2Methode = ExecuterAvecPatienceSkin;
  // Adapts a plain function and its argument to TTravail. Capturing by reference is enough because
  // the work finishes before ExecuterAvecPatienceSkin returns.
  CrochetPatience2Parametre = [](const QString& texte, void (*travail)(void*), void* parametre) {
    ExecuterAvecPatienceSkin(texte, [&] { travail(parametre); });
  };
}

}  // namespace brevanor
