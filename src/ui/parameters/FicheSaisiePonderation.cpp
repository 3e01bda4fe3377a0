/*
 * Builds and drives a modal dialog where one weighting can be typed as a fraction or as a decimal
 * value. The three fields never update each other: typed text and the up and down keys go to the
 * model in Saisie, then Afficher copies the model's texts and state back to the controls. Preparer
 * has to come before the modal run, since it opens the model on the values and chooses the focused
 * field. SaisirPonderation chains these steps and reads the result from the model while the dialog
 * still exists.
 */
#include "ui/parameters/FicheSaisiePonderation.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// The measures: the label's column, the fraction's, the decimal field's; the rows.
constexpr int spoMarge = 8, spoLargeurLibelle = 100, spoLargeurChamp = 70, spoHauteurChamp = 17;
constexpr int spoEcartBarre = 7, spoLargeurEgal = 14, spoLargeurBouton = 75, spoHauteurBouton = 26;

QString spoTexte(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

TFichePonderation::TFichePonderation(QWidget* owner) : TBVSkinFormArrondie(owner) {}

// FormCreate is handed over as a callback under the class name, and the registration comes before
// the creation that relies on it. The cast leaves a window of another class untouched.
TFichePonderation* TFichePonderation::Creer() {
  EnregistrerConstructeurFenetreArrondie("TFichePonderation", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFichePonderation*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFichePonderation>();
}

void TFichePonderation::FormCreate() {
  setObjectName("FichePonderation");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(spoTexte(TraduireOuCle("FicSaisiePonderationTitre")));
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  auto* client = new TZoKPanel(this);
  client->setObjectName("PanelFond");
  client->SetBevelOuter(bvNone);
  client->setGeometry(contentsRect().left(), contentsRect().top(), LargeurClient, HauteurClient);
  // Two fields of 17, two gaps of 7 and a bar of 1 make 49, so milieu is 8 + 24 = 32. The bar lies
  // at 17 + 7 = 24 inside its panel, which is also 32 in the client panel: the label, the equals
  // sign and the decimal field are centred on it.
  const int hauteurFraction = 2 * spoHauteurChamp + 2 * spoEcartBarre + 1;
  const int milieu = spoMarge + hauteurFraction / 2;
  const auto libelle = [client](const char* nom, const QRect& zone, const std::string& texte) {
    auto* l = new TBVLabel(client);
    l->setObjectName(nom);
    l->setGeometry(zone);
    l->SetCaption(spoTexte(texte));
    return l;
  };
  // Makes one of the three entry fields and ties it to the model. Its pointer reaches the member
  // only after this returns, so the handler compares e with the members when the signal comes, not
  // when it is connected.
  const auto champ = [this](QWidget* parent, const char* nom, const QRect& zone) {
    auto* e = new TBVbsSkinNumericEdit(parent);
    e->setObjectName(nom);
    e->ValueType = vtFloat;
    e->setGeometry(zone);
    e->setMaxLength(20);
    e->installEventFilter(this);
    // textEdited follows the user's typing and not setText, so Afficher can rewrite the fields
    // without calling this handler again.
    QObject::connect(e, &QLineEdit::textEdited, this, [this, e](const QString& texte) {
      ProtegerGestionnaire([&] {
        const std::string t = texte.toStdString();
        if (e == PanelNumerateurSaisi)
          Saisie.NumerateurSaisi(t);
        else if (e == PanelDenominateurSaisi)
          Saisie.DenominateurSaisi(t);
        else
          Saisie.DecimalSaisi(t);
        Afficher();
      });
    });
    return e;
  };
  LabelPonderation = libelle("LabelPonderation", QRect(spoMarge, milieu - spoHauteurChamp / 2, spoLargeurLibelle,
                                                       spoHauteurChamp),
                             TraduireOuCle("WinConstPonderation"));
  const int xFraction = spoMarge + spoLargeurLibelle;
  PanelFractionSaisie = new TZoKPanel(client);
  PanelFractionSaisie->setObjectName("PanelFractionSaisie");
  PanelFractionSaisie->SetBevelOuter(bvNone);
  PanelFractionSaisie->setGeometry(xFraction, spoMarge, spoLargeurChamp, hauteurFraction);
  PanelNumerateurSaisi = champ(PanelFractionSaisie, "PanelNumerateurSaisi", QRect(0, 0, spoLargeurChamp, spoHauteurChamp));
  BarreFraction = new TZoKPanel(PanelFractionSaisie);
  BarreFraction->setObjectName("BarreFraction");
  BarreFraction->SetBevelOuter(bvNone);
  BarreFraction->SetColor(0x000000);
  BarreFraction->setGeometry(0, spoHauteurChamp + spoEcartBarre, spoLargeurChamp, 1);
  PanelDenominateurSaisi = champ(PanelFractionSaisie, "PanelDenominateurSaisi",
                                 QRect(0, spoHauteurChamp + 2 * spoEcartBarre + 1, spoLargeurChamp, spoHauteurChamp));
  // The row runs from left to right: the fraction ends at 108 + 70 = 178, the equals sign starts
  // at 182, and the decimal field goes from 200 to 270 in a client width of 300.
  const int xEgal = xFraction + spoLargeurChamp + 4;
  LabelEgal = libelle("LabelEgal", QRect(xEgal, milieu - spoHauteurChamp / 2, spoLargeurEgal, spoHauteurChamp), "=");
  LabelEgal->setAlignment(Qt::AlignCenter);
  PanelValeurDecimaleSaisie =
      champ(client, "PanelValeurDecimaleSaisie",
            QRect(xEgal + spoLargeurEgal + 4, milieu - spoHauteurChamp / 2, spoLargeurChamp, spoHauteurChamp));
  const int yEquivalence = spoMarge + hauteurFraction + 6;
  PanelEquivalence = libelle("PanelEquivalence",
                             QRect(spoMarge, yEquivalence, LargeurClient - 2 * spoMarge, spoHauteurChamp), {});
  const auto bouton = [client](const char* nom, const std::string& texte, int gauche, int haut) {
    auto* b = new TBVbsSkinButton(client);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->setGeometry(gauche, haut, spoLargeurBouton, spoHauteurBouton);
    b->SetCaption(spoTexte(texte));
    return b;
  };
  // The buttons are placed from the right and bottom edges: top at 124 - 26 - 8 = 90, "Annuler" at
  // 300 - 8 - 75 = 217, "Valider" at 300 - 2 * 83 = 134, which leaves a gap of 8 between them.
  const int yBoutons = HauteurClient - spoHauteurBouton - spoMarge;
  BtnAnnuler = bouton("BtnAnnuler", TraduireOuCle("WinConstAnnuler"), LargeurClient - spoMarge - spoLargeurBouton,
                      yBoutons);
  BtnValider = bouton("BtnValider", TraduireOuCle("WinConstValider"),
                      LargeurClient - 2 * (spoMarge + spoLargeurBouton), yBoutons);
  BtnValider->SetDefault(true);
  BtnAnnuler->Cancel = true;
  BtnValider->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { Valider(); }); };
  BtnAnnuler->OnClick = [this](QWidget*) {
    ModalResult = mrCancel;
    hide();
  };
}

bool TFichePonderation::eventFilter(QObject* objet, QEvent* evenement) {
  using Champ = TSaisiePonderation::Champ;
  // Zero stands for an event that is not a key press, so key releases and the rest go on to the
  // base class. The cast is valid only once the type has been tested.
  const int touche = evenement->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(evenement)->key() : 0;
  const bool champ = objet == PanelNumerateurSaisi || objet == PanelDenominateurSaisi ||
                     objet == PanelValeurDecimaleSaisie;
  if (!champ || (touche != Qt::Key_Up && touche != Qt::Key_Down))
    return TBVSkinFormArrondie::eventFilter(objet, evenement);
  ProtegerGestionnaire([&] {
    // The decimal field needs no test of its own: any other object has already been sent to the
    // base class above. Up steps by 1, down by -1.
    Saisie.Avancer(objet == PanelNumerateurSaisi     ? Champ::Numerateur
                   : objet == PanelDenominateurSaisi ? Champ::Denominateur
                                                     : Champ::Decimal,
                   touche == Qt::Key_Up ? 1 : -1);
    Afficher();
  });
  // The key is consumed, so the field does not handle the arrow as well.
  return true;
}

// The model is opened first because Afficher and the choice of focus both read what Ouvrir has
// set.
void TFichePonderation::Preparer(double numerateur, double denominateur) {
  Saisie.Ouvrir(numerateur, denominateur);
  Afficher();
  switch (Saisie.Focus) {
    case TSaisiePonderation::Champ::Numerateur: PanelNumerateurSaisi->setFocus(); break;
    case TSaisiePonderation::Champ::Denominateur: PanelDenominateurSaisi->setFocus(); break;
    case TSaisiePonderation::Champ::Decimal: PanelValeurDecimaleSaisie->setFocus(); break;
  }
}

// Run after each change of the model; it writes to the controls and leaves the model alone.
void TFichePonderation::Afficher() {
  const auto montrer = [](QLineEdit* e, const std::string& texte) {
    const QString t = spoTexte(texte);
    // Rewriting a text moves the cursor to the end, so the field being typed in is left alone
    // while it already shows the model's text.
    if (e->text() != t) e->setText(t);
  };
  montrer(PanelNumerateurSaisi, Saisie.TexteNumerateur);
  montrer(PanelDenominateurSaisi, Saisie.TexteDenominateur);
  montrer(PanelValeurDecimaleSaisie, Saisie.TexteDecimal);
  DefinirActivation(BtnValider, Saisie.ValidationPermise);
  PanelEquivalence->SetCaption(spoTexte(Saisie.Equivalence));
}

// Refus gives the key of a message, or an empty text when the values are accepted. A refusal is
// shown and leaves ModalResult unset, so the user can correct the entry.
void TFichePonderation::Valider() {
  if (!Saisie.ValidationPermise) return;
  if (const std::string refus = Saisie.Refus(); !refus.empty()) {
    (void)AfficherMessage(false, TraduireOuCle(refus), TraduireOuCle("FicSaisiePonderationTitre"), 0, MDBOk);
    return;  // the dialog stays open
  }
  ModalResult = mrOk;
  hide();
}

// False covers both a dialog left without validation and a validated one for which the model's
// Resultat returns false. The references are handed to the model only after mrOk, so a cancel
// cannot alter them.
bool SaisirPonderation(double& numerateur, double& denominateur) {
  std::unique_ptr<TFichePonderation> f(TFichePonderation::Creer());
  f->Preparer(numerateur, denominateur);
  if (f->Executer() != mrOk) return false;
  return f->Modele().Resultat(numerateur, denominateur);
}

}  // namespace brevanor
