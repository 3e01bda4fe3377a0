/*
 * Builds and runs two modal windows: one sets or asks for a password or a teacher's login, the
 * other checks a password. The exported functions create a window, give its model or check loop
 * the callbacks that verify and store, run it, and read the result. The password window moves text
 * between its edits and its model; the model answers with a message, a field to focus and whether
 * to close, and the window applies that answer. The model must be filled before FormShow, which
 * reads it to choose captions and panels. Typed passwords are handed on as short-lived copies,
 * wiped when their scope ends.
 */
#include "admin/windows/DialoguesMotDePasse.h"

#include <sodium.h>

#include <QLineEdit>

#include "admin/users/BasesUtilisateurs.h"
#include "admin/users/Logins.h"
#include "kernel/Traduire.h"
#include "model/people/InfosProfesseurs.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// The edits start at x 280 and are 140 wide, so they end at 420 inside the 440 of the window.
// Labels beside them start at 10 and are 280 - 14 = 266 wide, ending at 276, just short of the
// edit.
constexpr int mdpLargeur = 440, mdpMarge = 8, mdpLargeurBouton = 85, mdpHauteurBouton = 25, mdpXEdit = 280;

QString mdpCle(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// An edit that turns every character typed into a capital, at most that many characters.
QLineEdit* mdpEdit(QWidget* parent, const char* nom, bool motDePasse, int longueur, int x, int y) {
  // The casts give both branches the common type QLineEdit*, which the conditional operator needs.
  QLineEdit* e = motDePasse ? static_cast<QLineEdit*>(new TBVbsSkinPasswordEdit(parent))
                            : static_cast<QLineEdit*>(new TBVbsSkinEdit(parent));
  e->setObjectName(nom);
  e->setMaxLength(longueur);
  if (motDePasse) e->setEchoMode(QLineEdit::Password);
  e->setGeometry(x, y, 140, 20);
  // textEdited comes from the user's typing and not from setText, so rewriting the text here does
  // not call this handler again. setText still emits textChanged, so handlers on that signal see
  // the capitals.
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
    const QString m = t.toUpper();
    // Text already in capitals is left alone, because setText would drop the selection and the
    // undo history.
    if (m == t) return;
    // setText moves the cursor to the end, so its position is saved and restored. Typing "b"
    // between the letters of "AC" gives "ABC" with the cursor still after the B.
    const int position = e->cursorPosition();
    e->setText(m);
    e->setCursorPosition(position);
  });
  return e;
}

TBVLabel* mdpLibelle(QWidget* parent, const char* nom, const QString& texte, int x, int y, int largeur) {
  auto* l = new TBVLabel(parent);
  l->setObjectName(nom);
  l->SetCaption(texte);
  l->setGeometry(x, y, largeur, 18);
  return l;
}

// The panel gets a size but no position: FormShow stacks the panels that the mode needs.
TZoKPanel* mdpPanneau(QWidget* parent, const char* nom, int hauteur) {
  auto* p = new TZoKPanel(parent);
  p->setObjectName(nom);
  p->SetBevelOuter(bvNone);
  p->resize(mdpLargeur, hauteur);
  return p;
}

TBVbsSkinButton* mdpBouton(QWidget* parent, const char* nom, const QString& texte, int x, int y) {
  auto* b = new TBVbsSkinButton(parent);
  b->setObjectName(nom);
  b->UseSkinSize = false;
  b->SetCaption(texte);
  b->setGeometry(x, y, mdpLargeurBouton, mdpHauteurBouton);
  return b;
}

// An empty text means that the model has nothing to say, and no box is shown.
void mdpMessage(const std::string& texte) {
  if (!texte.empty()) (void)AfficherMessage(false, texte, {}, 0, MDBOk);
}

// The bytes of an edit, wiped once used.
class TTexteEdit {
 public:
  // A null edit reads as an empty text. The bytes are the UTF-8 form of what was typed.
  explicit TTexteEdit(const QLineEdit* e) : Octets(e != nullptr ? e->text().toStdString() : std::string()) {}
  // sodium_memzero is used because a plain memset on a buffer about to be freed may be optimised
  // away.
  ~TTexteEdit() { sodium_memzero(Octets.data(), Octets.size()); }
  TTexteEdit(const TTexteEdit&) = delete;
  TTexteEdit& operator=(const TTexteEdit&) = delete;
  // The view points into Octets, so it must not be kept after this object is destroyed.
  std::string_view Texte() const { return Octets; }

 private:
  std::string Octets;
};

void mdpVider(QLineEdit* e) {
  if (e != nullptr) e->clear();
}

}  // namespace

// The edit is emptied before the verifier runs, so it is blank whether the password is accepted,
// refused or the verifier throws. An unset verifier counts as a refusal. The verifier receives a
// view that is valid during the call and must copy what it wants to keep.
bool VerifierEtEffacer(QLineEdit* edit, const std::function<bool(std::string_view)>& verifier) {
  const TTexteEdit texte(edit);
  mdpVider(edit);
  return verifier && verifier(texte.Texte());
}

// ---------------------------------------------------------------------------
// The password dialog

TFicheMotDePasse::TFicheMotDePasse(std::int32_t mode, std::int32_t slot, bool enseignant, QWidget* owner)
    : TBVSkinFormArrondie(owner), Etat(mode, slot, enseignant) {}

// The builder is registered under the class name before the window is created, because the
// constructor leaves every control pointer null and FormCreate is what fills them. The builder
// receives the base type, hence the cast back.
TFicheMotDePasse* TFicheMotDePasse::Creer(std::int32_t mode, std::int32_t slot, bool enseignant) {
  EnregistrerConstructeurFenetreArrondie("TFicheMotDePasse", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheMotDePasse*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheMotDePasse>(mode, slot, enseignant);
}

// Creates the controls of all the modes at once; FormShow then hides what the mode does not use.
// Labels created without text depend on the mode, the slot or the teacher's login, and get their
// caption in FormShow.
void TFicheMotDePasse::FormCreate() {
  setObjectName("FicheMotDePasse");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(false);
  SetClientWidth(mdpLargeur);
  PanelPassword = mdpPanneau(this, "PanelPassword", 34);
  LabelPassword = mdpLibelle(PanelPassword, "LabelPassword", mdpCle("FicMotDePasse"), 10, 10, mdpXEdit - 14);
  Password = mdpEdit(PanelPassword, "Password", true, static_cast<int>(LongueurMaxMotDePasse), mdpXEdit, 8);
  PanelInitial = mdpPanneau(this, "PanelInitial", 62);
  Label1 = mdpLibelle(PanelInitial, "Label1", {}, 10, 4, mdpLargeur - 20);
  Label3 = mdpLibelle(PanelInitial, "Label3", {}, 10, 22, mdpLargeur - 20);
  Label4 = mdpLibelle(PanelInitial, "Label4", {}, 10, 40, mdpLargeur - 20);
  PanelNewPassword = mdpPanneau(this, "PanelNewPassword", 60);
  LabelNouveau = mdpLibelle(PanelNewPassword, "LabelNouveau", mdpCle("FicMotDePasse/Nouveau"), 10, 8, mdpXEdit - 14);
  NewPassword = mdpEdit(PanelNewPassword, "NewPassword", true, static_cast<int>(LongueurMaxMotDePasse), mdpXEdit, 6);
  Label2 = mdpLibelle(PanelNewPassword, "Label2", mdpCle("FicMotDePasse/ConfirmationMotDePasse"), 10, 34, mdpXEdit - 14);
  ConfirmPassword =
      mdpEdit(PanelNewPassword, "ConfirmPassword", true, static_cast<int>(LongueurMaxMotDePasse), mdpXEdit, 32);
  PanelNewLogin = mdpPanneau(this, "PanelNewLogin", 60);
  LabelNouvelIdentifiant =
      mdpLibelle(PanelNewLogin, "LabelNouvelIdentifiant", mdpCle("FicMotDePasseNouvelIdentifiant"), 10, 6, mdpLargeur - 20);
  LabelIdentifiantActuelle = mdpLibelle(PanelNewLogin, "LabelIdentifiantActuelle", {}, 10, 34, mdpXEdit - 14);
  // The login is not secret: it is shown as typed and is limited to 32 characters instead of the
  // password's limit.
  NewIdentifiant = mdpEdit(PanelNewLogin, "NewIdentifiant", false, 32, mdpXEdit, 32);
  PanelBouton = mdpPanneau(this, "PanelBouton", mdpHauteurBouton + 2 * mdpMarge);
  // Buttons are placed from the right edge: Cancel at 440 - 8 - 85 = 347 and OK at 440 - 2 * 93 =
  // 254, which leaves 8 between them.
  BtnOk = mdpBouton(PanelBouton, "BtnOk", mdpCle("WinConstOK"), mdpLargeur - 2 * (mdpMarge + mdpLargeurBouton), mdpMarge);
  BtnCancel = mdpBouton(PanelBouton, "BtnCancel", mdpCle("WinConstAnnuler"), mdpLargeur - mdpMarge - mdpLargeurBouton,
                        mdpMarge);
  BtnCancel->Cancel = true;
  BtnOk->OnClick = [this](QWidget*) { BtnOkClick(); };
  BtnCancel->OnClick = [this](QWidget*) { BtnCancelClick(); };
  // textChanged also reports changes made by code, so the state of OK follows the edit when it is
  // cleared or put into capitals.
  QObject::connect(NewPassword, &QLineEdit::textChanged, this, [this] { NewPasswordChange(); });
  QObject::connect(NewIdentifiant, &QLineEdit::textChanged, this, [this] { NewIdentifiantChange(); });
  QObject::connect(NewPassword, &QLineEdit::returnPressed, this, [this] { NewPasswordEntree(); });
  QObject::connect(Password, &QLineEdit::returnPressed, this, [this] { PasswordEntree(); });
  // Escape takes the same path as the Cancel button, so the password edits are emptied there too.
  OnKeyDown = [this](int& touche, Qt::KeyboardModifiers) {
    if (touche == Qt::Key_Escape) {
      touche = 0;
      BtnCancelClick();
    }
  };
}

// Prepares the window for its mode and must run before Executer. A mode outside 1 to 4 sets
// mrCancel and returns before any panel is arranged; mdpExecuter tests that result and does not
// run the window.
void TFicheMotDePasse::FormShow() {
  const std::int32_t mode = Etat.Mode;
  if (mode < 1 || mode > 4) {
    ModalResult = mrCancel;
    hide();
    return;
  }
  SetCaption(QString::fromStdString(Etat.Titre()));
  // The current password is asked in modes 3 and 4, and in mode 2 only when there is one to check.
  // Mode 1 does not ask for it.
  PanelPassword->setVisible(mode == 3 || mode == 4 || (mode == 2 && Etat.AvecActuel));
  PanelInitial->setVisible(mode == 1);
  PanelNewPassword->setVisible(mode == 1 || mode == 2);
  PanelNewLogin->setVisible(mode == 4);
  LabelPassword->SetCaption(QString::fromStdString(mode == 4 ? TraduireOuCle("FicMotDePasse") : Etat.LibelleActuel()));
  const bool serveur = Etat.Slot == SlotApplication;
  Label1->SetCaption(mdpCle(serveur ? "FicMotDePasse/CommentaireServeur1" : "FicMotDePasse/Commentaire1"));
  Label3->SetCaption(mdpCle(serveur ? "FicMotDePasse/CommentaireServeur2" : "FicMotDePasse/Commentaire2"));
  Label4->SetCaption(mdpCle(serveur ? "FicMotDePasse/CommentaireServeur3" : "FicMotDePasse/Commentaire3"));
  LabelNouveau->SetCaption(mdpCle(mode == 1 ? "FicMotDePasse" : "FicMotDePasse/Nouveau"));
  LabelIdentifiantActuelle->SetCaption(
      QString::fromStdString(TraduireOuCle("FicMotDePasseActuelIdentifiant") + " " + Etat.LoginEnseignant));
  // Stacks the panels from the top margin down. isHidden is tested rather than isVisible, because
  // a child of a window not yet shown is never visible, even after setVisible(true). Mode 2 with a
  // current password gives 34 + 60 + 41 = 135 of client height; mode 1 gives 62 + 60 + 41 = 163.
  const QMargins m = contentsMargins();
  int y = m.top();
  for (TZoKPanel* p : {PanelPassword, PanelInitial, PanelNewPassword, PanelNewLogin, PanelBouton}) {
    if (p->isHidden()) continue;
    p->move(m.left(), y);
    y += p->height();
  }
  // y started at the top margin, which is not part of the client height.
  SetClientHeight(y - m.top());
  // Mode 3 can be confirmed at once. Otherwise OK waits for NewPasswordChange in modes 1 and 2, or
  // NewIdentifiantChange in mode 4, to enable it.
  BtnOk->setEnabled(mode == 3);
  Focaliser(mode == 3 || mode == 4 || (mode == 2 && Etat.AvecActuel) ? ChampMotDePasse::Actuel : ChampMotDePasse::Nouveau);
}

// A field value with no matching edit leaves the focus where it is.
void TFicheMotDePasse::Focaliser(ChampMotDePasse champ) {
  QLineEdit* e = champ == ChampMotDePasse::Actuel         ? Password
                 : champ == ChampMotDePasse::Nouveau      ? NewPassword
                 : champ == ChampMotDePasse::Confirmation ? ConfirmPassword
                 : champ == ChampMotDePasse::Identifiant  ? NewIdentifiant
                                                          : nullptr;
  if (e != nullptr && !e->isHidden()) e->setFocus();
}

void TFicheMotDePasse::NewPasswordChange() {
  if (Etat.Mode == 1 || Etat.Mode == 2) {
    const TTexteEdit nouveau(NewPassword);
    BtnOk->setEnabled(Etat.OkActif(nouveau.Texte()));
  }
}

void TFicheMotDePasse::NewIdentifiantChange() {
  // The login is judged without its outer spaces, in the same form that BtnOkClick later hands to
  // the model.
  if (Etat.Mode == 4) BtnOk->setEnabled(Etat.IdentifiantValide(NewIdentifiant->text().trimmed().toStdString()));
}

// Enter does not submit here: the model looks at the new password and names the next field. The
// message comes before the focus change, so the chosen edit receives the focus last.
void TFicheMotDePasse::NewPasswordEntree() {
  const TTexteEdit nouveau(NewPassword);
  const TIssueMotDePasse issue = Etat.EntreeNouveau(nouveau.Texte());
  mdpMessage(issue.Message);
  Focaliser(issue.Focus);
}

// In mode 3 this is the only edit shown, so Enter confirms. In the other modes the model decides
// where to go next.
void TFicheMotDePasse::PasswordEntree() {
  if (Etat.Mode == 3) {
    BtnOkClick();
    return;
  }
  const TTexteEdit actuel(Password);
  const TIssueMotDePasse issue = Etat.EntreeActuel(actuel.Texte());
  mdpMessage(issue.Message);
  Focaliser(issue.Focus);
}

// Hands all the fields to the model whatever the mode, then applies its answer. The inner block
// ends before the message is shown, so the password copies are wiped before a box that may stay
// open for a long time; issue is declared outside to outlive it.
void TFicheMotDePasse::BtnOkClick() {
  TIssueMotDePasse issue;
  {
    const TTexteEdit actuel(Password), nouveau(NewPassword), confirmation(ConfirmPassword);
    const std::string identifiant = NewIdentifiant->text().trimmed().toStdString();
    issue = Etat.Valider(actuel.Texte(), nouveau.Texte(), confirmation.Texte(), identifiant);
  }
  mdpMessage(issue.Message);
  if (issue.Fermer) {
    Effacer();
    ModalResult = mrOk;
    hide();
    return;
  }
  // When the model sends the user back to the current password, that edit alone is emptied and the
  // new password and its confirmation keep their text.
  if (issue.Focus == ChampMotDePasse::Actuel) mdpVider(Password);
  Focaliser(issue.Focus);
}

void TFicheMotDePasse::BtnCancelClick() {
  Effacer();
  ModalResult = mrCancel;
  hide();
}

// Covers the three password edits; the login keeps its text.
void TFicheMotDePasse::Effacer() {
  for (QLineEdit* e : {Password, NewPassword, ConfirmPassword}) mdpVider(e);
}

namespace {

// Mode 3 is TModeleMotDePasse's consultation; the others over a user or a teacher.
int mdpExecuter(TFicheMotDePasse& fiche) {
  // FormShow reports an unusable mode through ModalResult, which has to be read before Executer
  // opens the window.
  fiche.FormShow();
  if (fiche.ModalResult == mrCancel) return mrCancel;
  return fiche.Executer();
}

}  // namespace

// Returns false without opening a window when the mode, user base, teacher's base, teacher's login
// or user cannot be used. Mode 3 is refused because its answer is a number, returned by
// SaisirMotDePasseConsultation. The callbacks hold raw pointers to the bases, which must stay
// alive while the window runs.
bool SaisirMotDePasse(TBasesUtilisateurs& bases, std::int32_t mode, std::int32_t slot, std::uint32_t enseignant,
                      std::string_view code) {
  if (mode != 1 && mode != 2 && mode != 4) return false;
  const std::string c = code.empty() ? std::string(CodeSuperviseur) : std::string(code);
  TBaseUtilisateur* utilisateurs = bases.BaseUtilisateurParIndex(slot);
  if (utilisateurs == nullptr) return false;
  std::unique_ptr<TFicheMotDePasse> fiche(TFicheMotDePasse::Creer(mode, slot, enseignant != 0));
  TModeleMotDePasse& m = fiche->Modele();
  if (enseignant != 0) {
    // A slot below SlotApplication names the teacher's base directly; from SlotApplication on, the
    // current base is used. Slot 2 therefore looks in base 2.
    const std::int32_t numero = slot < SlotApplication ? slot : bases.Contexte().NumeroBaseCourante();
    TNetBase* base = bases.Contexte().BaseExistante(numero);
    if (base == nullptr) return false;
    m.LoginEnseignant = TInfosProfesseur::GetLoginDeProfesseur(base, enseignant);
    if (m.LoginEnseignant.empty()) return false;
    m.AvecActuel = !TInfosProfesseur::GetMotDePasseAffiche(base, TInfosProfesseur::ChercherParProfesseur(base, enseignant)).empty();
    // The typed password is right only if the login check returns this very teacher; a match on
    // another record is a refusal.
    m.VerifierActuel = [base, enseignant, login = m.LoginEnseignant](std::string_view tape) {
      return TInfosProfesseur::VerifierLogin(base, login, tape) == enseignant;
    };
    // One callback serves both kinds of change: mode 4 stores the text as the login, modes 1 and 2
    // as the password.
    m.Enregistrer = [base, enseignant, mode](std::string_view texte) {
      return mode == 4 ? ModifierLoginInfosProfesseur(base, enseignant, texte)
                       : ModifierMotDePasseInternetInfosProfesseur(base, enseignant, texte, false);
    };
  } else {
    const std::uint32_t n = utilisateurs->UtilisateurDeCode(c);
    // Changing the login exists for teachers only, and 0 means that no user has this code.
    if (mode == 4 || n == 0) return false;
    m.AvecActuel = utilisateurs->UtilisateurAMotDePasse(n);
    // For a user without a password, only an empty text is accepted as the current one. The code
    // is captured by copy, so the callback does not depend on the caller's string.
    m.VerifierActuel = [utilisateurs, c, avec = m.AvecActuel](std::string_view tape) {
      return avec ? utilisateurs->VerifierMotDePasseUtilisateur(c, tape) : tape.empty();
    };
    m.Enregistrer = [utilisateurs, c](std::string_view texte) { return utilisateurs->ModifierMotDePasse(c, texte, true); };
  }
  return mdpExecuter(*fiche) == mrOk;
}

// Gives -1 when the slot holds no base of the expected type or the window is cancelled; otherwise
// the answer the model kept from the password.
std::int32_t SaisirMotDePasseConsultation(TBasesUtilisateurs& bases, std::int32_t slot) {
  auto* base = dynamic_cast<TNetBaseZoK*>(bases.Contexte().BaseExistante(slot));
  if (base == nullptr) return -1;
  std::unique_ptr<TFicheMotDePasse> fiche(TFicheMotDePasse::Creer(3, slot, false));
  fiche->Modele().ModeConsultation = [base](std::string_view tape) { return ModeDuMotDePasseConsultation(base, tape); };
  return mdpExecuter(*fiche) == mrOk ? fiche->Modele().Reponse : -1;
}

// ---------------------------------------------------------------------------
// The check dialog

TDlgVerificationMDP::TDlgVerificationMDP(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TDlgVerificationMDP* TDlgVerificationMDP::Creer() {
  EnregistrerConstructeurFenetreArrondie("TDlgVerificationMDP", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TDlgVerificationMDP*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TDlgVerificationMDP>();
}

// This window has a fixed client area of 300 by 80 and positions its controls directly. The
// buttons sit at y 80 - 8 - 25 = 47, plus the top margin.
void TDlgVerificationMDP::FormCreate() {
  setObjectName("DlgVerificationMDP");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(false);
  SetClientWidth(300);
  SetClientHeight(80);
  const QMargins m = contentsMargins();
  Label1 = mdpLibelle(this, "Label1", mdpCle("NetUserMotDePasse") + " :", m.left() + 10, m.top() + 12, 120);
  EditMotDePasse = mdpEdit(this, "EditMotDePasse", true, static_cast<int>(LongueurMaxMotDePasse), m.left() + 140,
                           m.top() + 10);
  OKBtn = mdpBouton(this, "OKBtn", mdpCle("NetUserValider"), m.left() + 300 - 2 * (mdpMarge + mdpLargeurBouton),
                    m.top() + 80 - mdpMarge - mdpHauteurBouton);
  CancelBtn = mdpBouton(this, "CancelBtn", mdpCle("NetUserAnnuler"), m.left() + 300 - mdpMarge - mdpLargeurBouton,
                        m.top() + 80 - mdpMarge - mdpHauteurBouton);
  CancelBtn->Cancel = true;
  OKBtn->OnClick = [this](QWidget*) { OKBtnClick(); };
  CancelBtn->OnClick = [this](QWidget*) {
    (void)TerminerSaisieEnCours(true);
    ModalResult = mrCancel;
    hide();
  };
  // Enter moves to the OK button and does not confirm by itself.
  QObject::connect(EditMotDePasse, &QLineEdit::returnPressed, this, [this] { OKBtn->setFocus(); });
}

// Closes with mrOk without looking at the password: VerifierMotDePasseDialogue checks it once the
// window has closed.
void TDlgVerificationMDP::OKBtnClick() {
  (void)TerminerSaisieEnCours(false);
  ModalResult = mrOk;
  hide();
}

bool VerifierMotDePasseDialogue(const std::string& titre, const std::function<bool(std::string_view)>& verifier,
                                std::int32_t tentatives) {
  std::unique_ptr<TDlgVerificationMDP> dialogue(TDlgVerificationMDP::Creer());
  dialogue->SetCaption(QString::fromStdString(titre.empty() ? TraduireOuCle("NetUserTitreFenetre") : titre));
  // Zero or a negative count still gives one attempt. With 3, the window is shown up to three
  // times, and a third refusal returns false.
  for (std::int32_t reste = std::max(tentatives, 1); reste > 0; --reste) {
    // The same window is run again for each attempt, so the result of the previous one must be
    // cleared first.
    dialogue->ModalResult = 0;
    // Cancelling empties the edit and gives up the attempts that remain.
    if (dialogue->Executer() != mrOk) {
      mdpVider(dialogue->EditMotDePasse);
      return false;
    }
    if (VerifierEtEffacer(dialogue->EditMotDePasse, verifier)) return true;
  }
  return false;
}

}  // namespace brevanor
