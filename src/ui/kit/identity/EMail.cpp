/*
 * Shows an e-mail address in a label beside an optional button that opens it in a mail program. A
 * new address or button option is stored, then MettreAJourBouton decides whether the button is
 * shown and usable, and Positionner places both controls. That order matters, because the layout
 * reads the button's hidden state. A change of the panel's enabled state runs both steps again
 * through AppliquerActivation. Double-clicks on the label arrive through the event filter and go
 * out as SurEditition.
 */
#include "ui/kit/identity/EMail.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include "core/objects/Traduction.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/models/AdresseMessagerie.h"
#include "ui/kit/models/Telephones.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_MelClic{"BVSkinPanelEMail_RS_Clic", "Envoyer un e-mail"};
// The address a new panel shows.
constexpr const char* melAdresseExemple = "prenom.nom@exemple.fr";
constexpr const char* melImageBouton = "EnveloppeMel";
}  // namespace

TBVSkinPanelEMail::TBVSkinPanelEMail(QWidget* parent)
    : TBVCustomSkinPanel(parent),
      Adresse(QString::fromLatin1(melAdresseExemple)),
      TexteHintBouton(QString::fromStdString(TexteRessource(RS_MelClic))) {
  Caption.clear();
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
  SetBorderWidth(0);
  SetBorderSingle(false);
  GestionActivation = true;
  if (auto* p = dynamic_cast<TZoKCustomPanel*>(parentWidget())) SetColor(p->Color);
  OuvrirAdresse = [](const QUrl& u) { QDesktopServices::openUrl(u); };
  Label = new TBVLabel(this);
  Label->setFont(PoliceKit(QStringLiteral("Arial"), 8));
  Label->SetCouleurPolice(0x000000);
  Label->SetParentColor(true);
  Label->SetAutoSize(true);
  Label->installEventFilter(this);
  BoutonMail = new TBVFlatBoutonImage(this);
  BoutonMail->resize(identite::TailleBoutonIdentite, identite::TailleBoutonIdentite);
  // Comes last because it uses both the label and the button, and it gives the panel its first
  // layout.
  AppliquerActivation();
}

void TBVSkinPanelEMail::SetMail(const QString& m) {
  if (m == Adresse) return;
  Adresse = m;
  MettreAJourBouton();
  Positionner();
}

void TBVSkinPanelEMail::SetAvecBtnEMail(bool v) {
  if (v == AvecBouton) return;
  AvecBouton = v;
  MettreAJourBouton();
  Positionner();
}

void TBVSkinPanelEMail::SetGraphiqueEMail(const QImage& g) {
  Graphique = g;
  MettreAJourBouton();
}

void TBVSkinPanelEMail::SetHintBtnEMail(const QString& h) {
  if (h == TexteHintBouton) return;
  TexteHintBouton = h;
  MettreAJourBouton();
}

void TBVSkinPanelEMail::SetCurseurEdition(int c) {
  if (c == Curseur) return;
  Curseur = c;
  AppliquerActivation();
}

void TBVSkinPanelEMail::SetHintEdition(const QString& h) {
  TexteHintEdition = h;
  Label->setToolTip(h);
}

void TBVSkinPanelEMail::SetFontSize(int points) {
  if (points <= 0 || points == font().pointSize()) return;
  QFont f = font();
  f.setPointSize(points);
  setFont(f);
  Positionner();
}

void TBVSkinPanelEMail::SetAutoSize(bool v) {
  if (v == TailleAuto) return;
  TailleAuto = v;
  Positionner();
}

void TBVSkinPanelEMail::MettreAJourBouton() {
  const bool visible = identite::BoutonVisible(AvecBouton, Adresse.isEmpty());
  BoutonMail->setVisible(visible);
  // A visible button is still disabled along with the panel; the test further down then removes
  // its hint and its click handler.
  BoutonMail->setEnabled(visible && isEnabled());
  if (Graphique.isNull()) BoutonMail->ChargerImageBouton(melImageBouton);
  else BoutonMail->SetImage(&Graphique, true);
  BoutonMail->resize(identite::TailleBoutonIdentite, identite::TailleBoutonIdentite);
  if (BoutonMail->isEnabled()) {
    BoutonMail->setToolTip(TexteHintBouton);
    BoutonMail->OnClick = [this] { OuvrirMessagerie(); };
  } else {
    BoutonMail->setToolTip(QString());
    BoutonMail->OnClick = nullptr;
  }
}

void TBVSkinPanelEMail::Positionner() {
  Label->SetCaption(Adresse);
  // The label is measured after SetCaption, since its automatic size follows the address.
  // isHidden() reads the button's own flag, so the layout is right even before the panel is on
  // screen, when isVisible() would be false.
  const identite::TDispositionEMail d =
      identite::DispositionEMail({Label->width(), Label->height()}, !BoutonMail->isHidden());
  BoutonMail->move(d.Bouton.X, d.Bouton.Y);
  Label->move(d.Adresse.X, d.Adresse.Y);
  // At least 1 x 1 pixel. With AutoSize off the panel keeps its size and only the two controls
  // move.
  if (TailleAuto) resize(std::max(1, d.Panneau.Largeur), std::max(1, d.Panneau.Hauteur));
}

void TBVSkinPanelEMail::OuvrirMessagerie() {
  // Tested here as well as in MettreAJourBouton, because this public method can be called without
  // a click.
  if (Adresse.isEmpty() || !AvecBouton) return;
  const auto texte = identite::AdresseMessagerie(Adresse.toStdString());
  if (!texte || !OuvrirAdresse) return;
  // The address is already encoded: the text is taken as it is, the space of the subject
  // becoming %20.
  const QUrl url(QString::fromStdString(*texte), QUrl::TolerantMode);
  ProtegerGestionnaire([&] { OuvrirAdresse(url); });
}

void TBVSkinPanelEMail::AppliquerActivation() {
  Label->setEnabled(true);
  Label->setCursor(isEnabled() ? CurseurNomme(Curseur) : cursor());
  MettreAJourBouton();
  Positionner();
}

void TBVSkinPanelEMail::changeEvent(QEvent* e) {
  TBVCustomSkinPanel::changeEvent(e);
  // AppliquerActivation changes the state of the children, not of the panel, so it does not bring
  // this event back.
  if (e->type() == QEvent::EnabledChange) AppliquerActivation();
}

bool TBVSkinPanelEMail::eventFilter(QObject* o, QEvent* e) {
  // The double-click is not consumed: after the handler it still goes to the base filter.
  if (o == Label && e->type() == QEvent::MouseButtonDblClick && isEnabled() && SurEditition)
    ProtegerGestionnaire([&] { SurEditition(this); });
  return TBVCustomSkinPanel::eventFilter(o, e);
}

}  // namespace brevanor
