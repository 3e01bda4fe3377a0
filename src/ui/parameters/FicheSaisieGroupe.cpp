/*
 * Runs two short modal exchanges, one that reads a group name and one that confirms a replacement
 * whose direction can be swapped. For the name, Creer builds the window, Preparer fills it and
 * SaisirNomGroupe turns the button pressed into a result. For the confirmation, the panel's label
 * and swap button share one TConfirmationRemplacement, which ConfirmerRemplacement reads back once
 * the box is closed. Both consult the application's read-only mode: the first locks its controls,
 * the second does not open.
 */
#include "ui/parameters/FicheSaisieGroupe.h"

#include <QShowEvent>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/coursedialogs/LiaisonFicheCours.h"
#include "ui/kit/Activation.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/windows/Messages.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

constexpr int sgrMarge = 8, sgrLargeurBouton = 75, sgrHauteurBouton = 26;
// These fit together: 4 + 410 leaves 4 of the 418 pixels at the right, and a button ending at 114
// leaves 4 of the 118 below it.
constexpr int sgrLargeurPanneau = 418, sgrHauteurPanneau = 118, sgrGaucheQuestion = 4, sgrLargeurQuestion = 410,
              sgrBasBouton = 114;

QString sgrTexte(const std::string& t) { return QString::fromStdString(t); }

// Without a kit context or an application the answer is false, so the dialogs then behave as on a
// base open for changes.
bool sgrConsultation() {
  if (ContexteKit() == nullptr) return false;
  IApplicationKit* a = EtatAffichages().Application;
  return a != nullptr && a->ModeConsultation();
}

}  // namespace

// --- Group name entry --------------------------------------------------------------------------

TFicheSaisieGroupe::TFicheSaisieGroupe(QWidget* owner) : TBVSkinFormArrondie(owner) {}

// The constructor makes no control; FormCreate does, through the function registered here, which
// must be in place before the window is created. Preparer and showEvent use the edit without
// testing it, so windows should be obtained from this method.
TFicheSaisieGroupe* TFicheSaisieGroupe::Creer() {
  EnregistrerConstructeurFenetreArrondie("TFicheSaisieGroupe", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheSaisieGroupe*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheSaisieGroupe>();
}

void TFicheSaisieGroupe::FormCreate() {
  setObjectName("FicheSaisieGroupe");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(sgrTexte(TraduireOuCle("FicSsGrpCaption")));
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  auto* client = new TZoKPanel(this);
  client->setObjectName("PanelFond");
  client->SetBevelOuter(bvNone);
  client->setGeometry(contentsRect().left(), contentsRect().top(), LargeurClient, HauteurClient);
  SaisieNomGroupe = new TBVbsSkinEdit(client);
  SaisieNomGroupe->setObjectName("SaisieNomGroupe");
  SaisieNomGroupe->setGeometry(sgrMarge, sgrMarge + 2, LargeurClient - 2 * sgrMarge, 21);
  SaisieNomGroupe->setMaxLength(TSaisieNomGroupe::LongueurNom);
  const auto bouton = [client](const char* nom, const char* cle, int gauche) {
    auto* b = new TBVbsSkinButton(client);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->setGeometry(gauche, HauteurClient - sgrHauteurBouton - sgrMarge, sgrLargeurBouton, sgrHauteurBouton);
    b->SetCaption(sgrTexte(TraduireOuCle(cle)));
    return b;
  };
  // Placed from the right edge: Cancel starts at 260 - 8 - 75 = 177 and OK at 260 - 2 x 83 = 94,
  // which leaves 8 pixels between them. Both have their top at 76 - 26 - 8 = 42.
  CancelBtn = bouton("CancelBtn", "FicSsGrpCancelBtn", LargeurClient - sgrMarge - sgrLargeurBouton);
  OKBtn = bouton("OKBtn", "FicSsGrpOKBtn", LargeurClient - 2 * (sgrMarge + sgrLargeurBouton));
  OKBtn->ModalResult = mrOk;
  OKBtn->SetDefault(true);
  CancelBtn->ModalResult = mrCancel;
  CancelBtn->Cancel = true;
  OKBtn->OnClick = [this](QWidget*) {
    // Preparer disables OK in consultation; this test also stops a click handler called by another
    // way than the mouse.
    if (!OKBtn->isEnabled()) return;
    // The result is set before the window is hidden, so that it is already there when the modal
    // run ends.
    ModalResult = mrOk;
    hide();
  };
  CancelBtn->OnClick = [this](QWidget*) {
    ModalResult = mrCancel;
    hide();
  };
}

// To be called after Creer and before Executer. The model prepares the initial name, and
// consultation leaves the text readable but not editable, with Cancel still available.
void TFicheSaisieGroupe::Preparer(const std::string& nom) {
  SaisieNomGroupe->setText(sgrTexte(TSaisieNomGroupe::NomInitial(nom)));
  const bool consultation = sgrConsultation();
  SaisieNomGroupe->setReadOnly(consultation);
  DefinirActivation(OKBtn, !consultation);
}

void TFicheSaisieGroupe::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  // The focus is given on showing, after the base class has done its part, so the user can type at
  // once.
  SaisieNomGroupe->setFocus();
}

std::string SaisirNomGroupe(const std::string& initial, TContexteApplication* contexte) {
  // Without a context, or when its current base has no course sheet link, there is nothing to hide
  // and the entry goes on.
  if (contexte != nullptr)
    if (TLiaisonFicheCours* l = LiaisonFicheCoursDe(*contexte, contexte->NumeroBaseCourante()))
      l->AdaptateurGrilles().Masquer();
  std::unique_ptr<TFicheSaisieGroupe> f(TFicheSaisieGroupe::Creer());
  f->Preparer(initial);
  const bool valide = f->Executer() == mrOk;
  // The text is read while the window object still exists, hidden but not destroyed. The model
  // receives both the answer and the text, and decides on the name returned.
  return TSaisieNomGroupe::Resultat(valide, f->SaisieNomGroupe->text().toStdString());
}

// --- Replacement confirmation ------------------------------------------------------------------

TBoutonInverser::TBoutonInverser(QWidget* parent, TConfirmationRemplacement& confirmation, TBVLabel& question)
    : TBVbsSkinButton(parent), Confirmation(confirmation), Question(question) {}

// The swap comes first because the question is written from the confirmation's new state; the
// inherited click handling follows. The button holds both objects by reference, so they must
// outlive it.
void TBoutonInverser::Cliquer() {
  Confirmation.Inverser();
  EcrireQuestion(Confirmation, Question);
  TBVbsSkinButton::Cliquer();
}

void TBoutonInverser::EcrireQuestion(const TConfirmationRemplacement& confirmation, TBVLabel& question) {
  QString texte = sgrTexte(confirmation.Question());
  // Each CR LF pair becomes a single line feed before the text is measured and shown. The width
  // stays at 410 and only the height follows the text, so the label has to be resized after each
  // swap.
  texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  question.SetCaption(texte);
  question.resize(sgrLargeurQuestion, question.HauteurNaturelle(sgrLargeurQuestion));
}

// The panel has no parent, and its label and button are its children, deleted with it. The
// confirmation is only referenced and must outlive the panel.
QWidget* CreerPanneauConfirmationRemplacement(TConfirmationRemplacement& confirmation) {
  auto* panneau = new TZoKPanel;
  panneau->setObjectName("PanelConfirmation");
  panneau->SetBevelOuter(bvNone);
  panneau->SetColor(0xFFFFFF);
  panneau->resize(sgrLargeurPanneau, sgrHauteurPanneau);
  auto* question = new TBVLabel(panneau);
  question->setObjectName("LabelQuestion");
  question->setFont(PoliceKit("Arial", 9));
  question->setWordWrap(false);
  question->SetCouleurPolice(0x000000);
  question->move(sgrGaucheQuestion, sgrGaucheQuestion);
  TBoutonInverser::EcrireQuestion(confirmation, *question);
  auto* inverser = new TBoutonInverser(panneau, confirmation, *question);
  inverser->setObjectName("BoutonInverser");
  inverser->UseSkinSize = false;
  inverser->SetCaption(sgrTexte(TraduireOuCle("FicCnFrmBtnInverser")));
  // The width is fitted to the translated caption first, since the next call reuses it while
  // setting position and height.
  inverser->AjusterLargeur();
  inverser->setGeometry(sgrGaucheQuestion, sgrBasBouton - sgrHauteurBouton, inverser->width(), sgrHauteurBouton);
  inverser->SetTabStop(false);
  return panneau;
}

// In consultation the two references are left untouched. Otherwise they are written back whatever
// the answer, so a caller can find them swapped even after No. With 5 replacing 9, one swap then
// Yes gives remplacant 9 and remplace 5.
bool ConfirmerRemplacement(TNetBase* base, std::uint8_t genre, std::uint32_t& remplacant, std::uint32_t& remplace) {
  if (sgrConsultation()) return false;
  TConfirmationRemplacement confirmation(genre, remplacant, remplace, TConfirmationRemplacement::NomsDeLaBase(base));
  // Declared after the confirmation, so the panel is destroyed before the object its button refers
  // to.
  std::unique_ptr<QWidget> panneau(CreerPanneauConfirmationRemplacement(confirmation));
  const int reponse = AfficherMessage(true, {}, TraduireOuCle("FicCnFrmTitreFiche"), 1, MDBYes | MDBNo, panneau.get());
  remplacant = confirmation.Remplacant;
  remplace = confirmation.Remplace;
  return reponse == mrYes;
}

}  // namespace brevanor
