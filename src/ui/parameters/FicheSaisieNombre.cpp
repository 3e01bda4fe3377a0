/*
 * Runs one modal entry of a number or a duration and hands back both the value and the modal
 * result. SaisirValeurNumerique creates the window, loads the model through Preparer, then runs
 * it. The first activation queues PanelApportClick, which opens the editor over the value panel
 * and passes the entry to the model Saisie. That model holds the value, the limits and the
 * permission to validate, while the window only shows its texts and enables the button. Preparer
 * must come before the window is run, because the captions and the automatic opening both rely on
 * the mode loaded there.
 */
#include "ui/parameters/FicheSaisieNombre.h"

#include <QEvent>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/Activation.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr int sanMarge = 8, sanLargeurLibelle = 96, sanHauteurPanneau = 21, sanLargeurBouton = 75,
              sanHauteurBouton = 26;

QString sanTexte(const std::string& t) { return QString::fromStdString(t); }

// Without a kit context or an application object the answer is false, so the window then stays
// editable.
bool sanConsultation() {
  if (ContexteKit() == nullptr) return false;
  IApplicationKit* a = EtatAffichages().Application;
  return a != nullptr && a->ModeConsultation();
}

}  // namespace

TFicheFenetreSaisie::TFicheFenetreSaisie(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheFenetreSaisie* TFicheFenetreSaisie::Creer() {
  // The constructor leaves the control pointers null; the controls are built by FormCreate,
  // reached through this registered callback. The cast leaves windows of another class alone.
  EnregistrerConstructeurFenetreArrondie("TFicheFenetreSaisie", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheFenetreSaisie*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheFenetreSaisie>();
}

void TFicheFenetreSaisie::FormCreate() {
  setObjectName("FicheFenetreSaisie");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  auto* client = new TZoKPanel(this);
  client->setObjectName("PanelFond");
  client->SetBevelOuter(bvNone);
  client->setGeometry(contentsRect().left(), contentsRect().top(), LargeurClient, HauteurClient);
  LabelAffecter = new TBVLabel(client);
  LabelAffecter->setObjectName("LabelAffecter");
  LabelAffecter->setGeometry(sanMarge, sanMarge + 2, sanLargeurLibelle, 17);
  LabelAffecter->SetCaption("Saisie :");
  PanelApport = new TZoKPanel(client);
  PanelApport->setObjectName("PanelApport");
  PanelApport->SetBevelOuter(bvLowered);
  PanelApport->SetColor(0xFFFFFF);
  // The panel takes what the label and both margins leave: 240 - 16 - 96 = 128 pixels wide from x
  // = 104, so it ends at 232.
  PanelApport->setGeometry(sanMarge + sanLargeurLibelle, sanMarge, LargeurClient - 2 * sanMarge - sanLargeurLibelle,
                           sanHauteurPanneau);
  PanelApport->Caption = "100h00";
  PanelApport->OnClick = [this] { ProtegerGestionnaire([this] { PanelApportClick(); }); };
  const auto bouton = [client](const char* nom, int gauche) {
    auto* b = new TBVbsSkinButton(client);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->setGeometry(gauche, HauteurClient - sanHauteurBouton - sanMarge, sanLargeurBouton, sanHauteurBouton);
    return b;
  };
  // Both buttons are placed from the right edge: Annuler at 240 - 8 - 75 = 157 and Valider at 240
  // - 2 * 83 = 74, which leaves 8 pixels between them.
  BtnAnnuler = bouton("BtnAnnuler", LargeurClient - sanMarge - sanLargeurBouton);
  BtnValider = bouton("BtnValider", LargeurClient - 2 * (sanMarge + sanLargeurBouton));
  BtnValider->ModalResult = mrOk;
  BtnValider->SetDefault(true);
  BtnAnnuler->Cancel = true;
  DefinirActivation(BtnValider, false);
  // The model has the last word here: the button may look enabled while the model still refuses,
  // and the click then leaves the window open.
  BtnValider->OnClick = [this](QWidget*) {
    if (!Saisie.ValidationPermise) return;
    ModalResult = mrOk;
    hide();
  };
  BtnAnnuler->OnClick = [this](QWidget*) {
    ModalResult = mrCancel;
    hide();
  };
}

void TFicheFenetreSaisie::Preparer(std::uint8_t mode, std::int32_t valeur) {
  Saisie.Ouvrir(mode, valeur);
  // Valider stays disabled until the editor has been closed once, see PanelApportClick.
  DefinirActivation(BtnValider, false);
  Afficher();
}

void TFicheFenetreSaisie::Afficher() {
  const TDescriptionSaisieNombre& d = Saisie.Description();
  SetCaption(sanTexte(TraduireOuCle(d.CleTitre)));
  LabelAffecter->SetCaption(sanTexte(TraduireOuCle(d.CleLibelle)));
  PanelApport->Caption = sanTexte(Saisie.TexteValeur());
  PanelApport->update();
  BtnValider->SetCaption(sanTexte(TraduireOuCle("FicSaisieNumeriqueValider")));
  BtnAnnuler->SetCaption(sanTexte(TraduireOuCle("FicSaisieNumeriqueAnnuler")));
}

void TFicheFenetreSaisie::changeEvent(QEvent* e) {
  TBVSkinFormArrondie::changeEvent(e);
  if (e->type() != QEvent::ActivationChange || !isActiveWindow() || !Saisie.PremiereActivation) return;
  // Cleared before the call is queued, so that later activation changes, such as the return from a
  // message, don't open the editor again.
  Saisie.PremiereActivation = false;
  // The editor runs its own loop: it opens once the activation is over.
  QMetaObject::invokeMethod(
      this, [this] { ProtegerGestionnaire([this] { PanelApportClick(); }); }, Qt::QueuedConnection);
}

void TFicheFenetreSaisie::PanelApportClick() {
  // The queued call may arrive once the window is already hidden, hence the visibility test.
  if (sanConsultation() || !isVisible()) return;
  const TDescriptionSaisieNombre& d = Saisie.Description();
  const TRect zone = DepuisQRect(PanelApport->rect());
  bool accepte = false;
  if (d.EditeurDuree) {
    // The editor works on a copy. The model receives it only when the entry was accepted, since &&
    // skips DureeSaisie otherwise.
    int minutes = Saisie.Valeur;
    accepte = SaisirDuree(PanelApport, zone, true, false, Saisie.DureeEnCentiemes(OptionSaisieGlobale()), 1, d.Minimum,
                          d.Maximum, minutes) &&
              Saisie.DureeSaisie(minutes);
  } else {
    // The mask has one # per allowed character: a Longueur of 3 gives "###".
    QString texte = sanTexte(Saisie.TexteInitialNombre());
    TypeToucheDeValidation finale = tvAucune;
    accepte = EditerNombreDansRectangle(PanelApport, 0, zone, QString(d.Longueur, QLatin1Char('#')), false, true, false,
                                        nullptr, finale, texte, false);
    if (accepte)
      if (const std::string message = Saisie.NombreSaisi(texte.toStdString()); !message.empty())
        (void)AfficherMessage(true, message, Caption().toStdString(), 0, MDBOk);
  }
  // Done after a cancelled entry too, so the user can validate the value already there without
  // typing it again.
  Saisie.EditeurFerme();
  DefinirActivation(BtnValider, true);
  if (!accepte) return;
  Afficher();
  BtnValider->setFocus();
}

int SaisirValeurNumerique(std::uint8_t mode, std::int32_t& valeur) {
  std::unique_ptr<TFicheFenetreSaisie> f(TFicheFenetreSaisie::Creer());
  f->Preparer(mode, valeur);
  const int resultat = f->Executer();
  // Read from the model while the window still exists. The caller has to look at the result to
  // tell a validated value from a cancelled one.
  valeur = f->Modele().Valeur;
  return resultat;
}

}  // namespace brevanor
