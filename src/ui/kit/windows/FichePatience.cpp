/*
 * Drives a waiting window from the thread of the work it reports on: the caller gets it from
 * CreerFichePatience, shows it, then pushes messages, progress and trace text into it. SetMessage,
 * and SetPourcentage when the value changes, process pending events, which is how a click on the
 * button gets through while the work runs. That click only raises Interrompu and leaves the window
 * open, so the work has to read the flag itself. Terminer reuses the same button to close: it
 * blocks in a nested event loop, published through Attente so that a click or the hiding of the
 * window can end it.
 */
#include "ui/kit/windows/FichePatience.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <algorithm>

#include "core/objects/Traduction.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_FicheInterrompre{"FichePatience_RS_Interrompre", "&Interrompre"};
constexpr TChaineDeRessource RS_FicheFermer{"FichePatience_RS_Fermer", "&Fermer"};
constexpr char fichePatienceFin[] = "Fin de traitement\r\n";

QString fichePatienceTexte(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }

// The panel starts at its parent's current width, so the parent has to be sized before this is
// called.
TZoKPanel* fichePatiencePanneau(QWidget* parent, TAlign a, int hauteur, int bordure) {
  auto* p = new TZoKPanel(parent);
  p->BevelOuter = bvNone;
  p->BevelInner = bvNone;
  p->SetBorderWidth(bordure);
  p->resize(parent->width(), hauteur);
  SetAlign(p, a);
  return p;
}

}  // namespace

TFichePatience::TFichePatience(QWidget* owner) : TBVSkinFormArrondie(owner), Desactivation(this) {}

TFichePatience::~TFichePatience() {
  if (Attente) Attente->exit(0);
}

// The cast holds because CreerFichePatience registers this function under the very name that
// NomClasse answers. Each widget gets a parent inside the window, which therefore owns and deletes
// it.
void TFichePatience::Concevoir(TBVCustomFormArrondie* fenetre) {
  auto* f = static_cast<TFichePatience*>(fenetre);
  f->Resizeable = true;
  f->SetCaption(QStringLiteral("Patientez"));
  f->SetAide(false);
  f->SetConfiguration(false);
  f->SetFermer(true);
  QFont police = PoliceKit("Arial", -16, true);
  f->setFont(police);
  f->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  f->SetClientWidth(587);
  f->SetClientHeight(450);

  f->PanelPere = new TZoKPanel(f);
  f->PanelPere->BevelOuter = bvNone;
  f->PanelPere->SetBorderWidth(10);
  f->PanelPere->SetColor(f->Color);
  f->PanelPere->setGeometry(f->contentsRect());
  SetAlign(f->PanelPere, alClient);

  f->PanelTexte = fichePatiencePanneau(f->PanelPere, alTop, 41, 0);
  f->PanelTexte->setFont(PoliceKit("Arial", -11, true));
  f->PanelTexte->Caption = QStringLiteral("Chargement...");
  f->PanelTexte->move(0, 0);

  f->PanelTrace = fichePatiencePanneau(f->PanelPere, alClient, 300, 4);
  f->Memo1 = new TBVSkinMemo(f->PanelTrace);
  f->Memo1->setFont(PoliceKit("Arial", -11));
  f->Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  f->Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the skinned bar shows it
  f->Memo1->Arrondi->RayonCourbure = 2;
  f->Memo1->Arrondi->CoinsArrondis = Coin(akHautGauche) | Coin(akBasGauche) | Coin(akHautDroit) | Coin(akBasDroit);
  f->Memo1->Arrondi->LargeurBordure = 1;
  f->Memo1->Arrondi->CouleurBordure.CouleurActive = f->Memo1->Arrondi->CouleurBordure.CouleurInactive = 0xB3B3B3;
  SetAlign(f->Memo1, alClient);
  f->BVbsSkinScrollBar1 = new TBVbsSkinScrollBar(f->PanelTrace, Qt::Vertical);
  f->BVbsSkinScrollBar1->resize(19, f->BVbsSkinScrollBar1->height());
  SetAlign(f->BVbsSkinScrollBar1, alRight);
  f->BVbsSkinScrollBar1->hide();
  f->Memo1->SetVScrollBar(f->BVbsSkinScrollBar1);

  f->PanelGauge = fichePatiencePanneau(f->PanelPere, alBottom, 44, 4);
  f->PanelGauge->move(0, 340);
  f->ProgressBar = new TBVbsSkinGauge(f->PanelGauge);
  f->ProgressBar->resize(f->ProgressBar->width(), 16);
  f->ProgressBar->DefinirBornes(0, 100, 0);
  f->ProgressBar->SetBVCouleur(0x33FF33);
  SetAlign(f->ProgressBar, alTop);
  f->PanelPourcent = fichePatiencePanneau(f->PanelGauge, alTop, 26, 0);
  f->PanelPourcent->move(0, 16);
  f->PanelPourcent->Caption = QStringLiteral("0%");

  f->PanelBouton = fichePatiencePanneau(f->PanelPere, alBottom, 45, 0);
  f->PanelBouton->move(0, 400);
  f->BtnInterrompre = new TBVbsSkinButton(f->PanelBouton);
  f->BtnInterrompre->setGeometry(4, 6, 553, 32);
  f->BtnInterrompre->UseSkinSize = false;
  f->BtnInterrompre->SetNumGlyphs(2);
  f->BtnInterrompre->SetDefault(true);
  f->BtnInterrompre->SetCaption(QStringLiteral("  Interrompre"));
  f->BtnInterrompre->OnClick = [f](QWidget*) { f->InterrompreClick(); };
  // Anchored to the four sides of its panel.
  TZoKPanel* bouton = f->PanelBouton;
  // The button keeps its margins when the panel changes size: a panel of 567 by 45 gives 553 by
  // 32, the size set above. The lower limit of 0 avoids a negative size on a very small panel.
  f->PanelBouton->OnPostResize = [bouton, b = f->BtnInterrompre] {
    b->setGeometry(4, 6, std::max(0, bouton->width() - 14), std::max(0, bouton->height() - 13));
  };
  f->PanelPere->Realigner();
  // FormCreate uses ProgressBar and BtnInterrompre, so it runs once both exist. It also replaces
  // the button's caption with the resource text.
  f->FormCreate();
}

// The gauge is set directly and not through SetPourcentage, so no event is processed while the
// window is still being built.
void TFichePatience::FormCreate() {
  Interrompu = ModeFermeture = TraceEnTete = false;
  Position = 0;
  Maximum = 100;
  ProgressBar->SetValue(0);
  BtnInterrompre->SetCaption(fichePatienceTexte(RS_FicheInterrompre));
}

void TFichePatience::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  AlignerControles(this, DepuisQRect(contentsRect()));
}

// CreerFichePatience shows or hides panels without resizing the window, so the size that fits them
// is worked out here, at each showing.
void TFichePatience::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  Desactivation.Desactiver();
  AjusterTaille();
}

// Undoes what showEvent did to the other windows. A hide without mrCancel and without a pending
// wait leaves Interrompu as it was.
void TFichePatience::hideEvent(QHideEvent* e) {
  Desactivation.Reactiver();
  // Cancelled, or closed while Terminer waits (else the caller would wait for a hidden window).
  if (ModalResult == mrCancel || Attente) {
    Interrompu = true;
    if (Attente) Attente->exit(0);
  }
  TBVSkinFormArrondie::hideEvent(e);
}

// Adds up the heights of the parts in use: button, gauge and trace together give 45 + 44 + 300 +
// 51 = 440, the gauge alone 95. The tests use isHidden because isVisible answers false for every
// child until the window itself is shown.
void TFichePatience::AjusterTaille() {
  const int hauteur = (BtnInterrompre->isEnabled() ? 45 : 0) + (!PanelGauge->isHidden() ? 44 : 0) +
                      (!PanelTrace->isHidden() ? 300 : 0) + 51;
  // With the border of 10, a message 400 pixels wide asks for 430. The result never goes below 590
  // with a trace or 250 without.
  const int texte = QFontMetrics(PanelTexte->font()).horizontalAdvance(PanelTexte->Caption) + 2 * PanelPere->BorderWidth + 10;
  SetClientHeight(hauteur);
  SetClientWidth(std::max(texte, !PanelTrace->isHidden() ? 590 : 250));
}

void TFichePatience::InterrompreClick() {
  Interrompu = true;
  if (Attente) Attente->exit(0);
}

// Any pending handler can run in here, InterrompreClick and hideEvent included, so Interrompu may
// have changed by the time this returns.
void TFichePatience::TraiterMessages() {
  ++Traitements;
  QCoreApplication::processEvents();
}

// A Maximum of 0 leaves everything unchanged, which avoids the division by zero. Otherwise n is
// brought into 0..Maximum: with a Maximum of 250, 100 gives 40% and 300 is stored as 250, giving
// 100%. A negative Maximum gives position 0, since the upper bound is never below the lower one.
void TFichePatience::SetPosition(std::int32_t n) {
  if (Maximum == 0) return;
  n = std::clamp<std::int32_t>(n, 0, std::max<std::int32_t>(Maximum, 0));
  Position = n;
  // In 64 bits: a count of steps above 21 million would overflow n x 100 in 32.
  SetPourcentage(static_cast<std::int32_t>(static_cast<std::int64_t>(n) * 100 / Maximum));
}

// An unchanged percentage returns before the events are processed, which keeps long loops fast:
// with a Maximum of 10000, positions 100 to 199 all give 1% and process events once. A direct call
// does not touch Position.
void TFichePatience::SetPourcentage(std::int32_t p) {
  p = std::clamp<std::int32_t>(p, 0, 100);
  if (p == ProgressBar->Value()) return;
  ProgressBar->SetValue(p);
  PanelPourcent->Caption = QString::number(p) + QLatin1Char('%');
  PanelPourcent->update();
  TraiterMessages();
}

QString TFichePatience::TexteTrace() const { return Memo1->toPlainText(); }

// Line ends become "\n", the form toPlainText gives back. No separator is added, so the caller
// supplies the line ends. The whole text is rewritten each time, and repaint shows it at once
// without processing clicks.
void TFichePatience::AjouterTrace(const QString& texte) {
  QString ajout = texte;
  ajout.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  const QString ancien = Memo1->toPlainText();
  Memo1->setPlainText(TraceEnTete ? ajout + ancien : ancien + ajout);
  Memo1->MettreAJourBarre();
  Memo1->repaint();
}

void TFichePatience::SetMessage(const QString& texte) {
  PanelTexte->Caption = texte;
  PanelTexte->update();
  AjusterTaille();
  TraiterMessages();
}

// The window has to be on screen, since the wait ends by a click or by hiding it. Interrompu is
// cleared first so that an interruption of the finished work does not count as the closing; the
// button is enabled even for work that could not be interrupted.
void TFichePatience::Terminer() {
  ModeFermeture = true;
  Interrompu = false;
  BtnInterrompre->SetEnabled(true);
  BtnInterrompre->SetCaption(fichePatienceTexte(RS_FicheFermer));
  AjouterTrace(QString::fromLatin1(fichePatienceFin));
  if (Interrompu) return;
  QEventLoop boucle;
  // The loop lives on this stack frame, so Attente is set only around exec; a later click or hide
  // then finds null and leaves the dead loop alone.
  Attente = &boucle;
  boucle.exec();
  Attente = nullptr;
}

TFichePatience* CreerFichePatience(TBVbsSkinData* donnees, const QString& titre, const QString& message, bool avecJauge,
                                   bool interruptible, bool avecTrace, bool traceEnTete) {
  // Registration comes before creation, because Initialiser looks the design up by class name and
  // raises when there is none.
  EnregistrerConstructeurFenetreArrondie("TFichePatience", &TFichePatience::Concevoir);
  TFichePatience* f = CreerFenetreArrondie<TFichePatience>(nullptr);
  if (donnees) f->SetBVSkinData(donnees);
  f->SetCaption(titre);
  // The caption is written directly: SetMessage would resize the window and process events before
  // the panels are settled.
  f->PanelTexte->Caption = message;
  f->PanelGauge->setVisible(avecJauge);
  f->BtnInterrompre->SetEnabled(interruptible);
  // Beside a trace the button's panel stays visible even when the work cannot be interrupted,
  // because Terminer enables the button there at the end.
  f->PanelBouton->setVisible(avecTrace || interruptible);
  f->ModeFermeture = !interruptible;
  f->PanelTrace->setVisible(avecTrace);
  f->TraceEnTete = traceEnTete;
  if (f->ModeFermeture) f->BtnInterrompre->SetCaption(fichePatienceTexte(RS_FicheFermer));
  f->PanelPere->Realigner();
  return f;
}

}  // namespace brevanor
