/*
 * Shows the login window and carries one login through it. Ouvrir creates the window, Preparer
 * gives the login to the model, and the modal run ends with mrOk or mrCancel. Clicks and typed
 * texts go to the model Etat, and MiseAJour copies the model's state back to the controls, so the
 * model is the reference for what is displayed. The code and password are panels that open an
 * editor over themselves when clicked. A refused login disables the window until the Pause timer
 * fires.
 */
#include "admin/windows/EcranConnexion.h"

#include <sodium.h>

#include <QApplication>

#include "kernel/Traduire.h"
#include "platform/Debogueur.h"
#include "ui/kit/Activation.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr int ecLargeur = 390, ecMarge = 8, ecHauteurLigne = 20, ecLargeurBouton = 85, ecHauteurBouton = 25;
constexpr int ecXPanneau = 220, ecLargeurPanneau = 160;

QString ecCle(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// A text typed into a QString, wiped once read.
void ecEffacer(QString& texte) {
  // The characters are overwritten first, because clear alone would release the buffer with the
  // text still in it.
  texte.fill(QChar(u'\0'));
  texte.clear();
}

// The editor covers the whole panel and works on texte. The key that ended the entry is received
// in finale but not used; callers rely on the returned value alone.
bool ecEditeur(TZoKPanel* panneau, int longueur, QString& texte, bool motDePasse) {
  TypeToucheDeValidation finale = tvAucune;
  const TRect r{0, 0, panneau->width(), panneau->height()};
  return motDePasse ? EditerMotDePasseDansRectangle(panneau, 0, r, longueur, false, true, ToucheRetour, finale, texte)
                    : EditerTexteDansRectangle(panneau, 0, r, longueur, true, false, true, ToucheRetour, finale, texte);
}

}  // namespace

TEcranConnexion::TEcranConnexion(bool avecEnseignant, QWidget* owner)
    : TBVSkinFormArrondie(owner), Pause(std::make_unique<TMinuterie>()), Etat(avecEnseignant) {
  // The editors are held in function members, which the click handlers test before calling. By
  // default both go through ecEditeur.
  EditerTexte = [](TZoKPanel* p, int n, QString& t) { return ecEditeur(p, n, t, false); };
  EditerMotDePasse = [](TZoKPanel* p, int n, QString& t) { return ecEditeur(p, n, t, true); };
  Etat.Trace = [](std::string_view t) { platform::SortieDebogueur(t); };
  Pause->SetEnabled(false);
  // Stopping the timer first makes it fire once per refusal. The model leaves its pause before the
  // controls are enabled, so the next attempt is not answered with EnPause.
  Pause->OnTimer = [this] {
    Pause->SetEnabled(false);
    Etat.FinPause();
    setEnabled(true);
    BtnValider->setEnabled(true);
  };
}

TEcranConnexion::~TEcranConnexion() = default;

TEcranConnexion* TEcranConnexion::Creer(bool avecEnseignant) {
  EnregistrerConstructeurFenetreArrondie("TEcranConnexion", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TEcranConnexion*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TEcranConnexion>(avecEnseignant);
}

// Creates the controls, then their handlers, and calls MiseAJour last because it touches nearly
// all of them.
void TEcranConnexion::FormCreate() {
  setObjectName("EcranConnexion");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(false);
  SetCaption(ecCle("EcranConnexion/Titre"));
  // The sum is 8 + 66 + 8 + 52 + 8 + 25 + 8 = 175: three radio lines of 22, two entry rows of 26
  // and the buttons, with margins of 8 around them.
  const int hauteur = ecMarge + 3 * 22 + ecMarge + 2 * (ecHauteurLigne + 6) + ecMarge + ecHauteurBouton + ecMarge;
  SetClientWidth(ecLargeur);
  SetClientHeight(hauteur);
  const QMargins m = contentsMargins();
  const int x0 = m.left(), y0 = m.top();
  const auto radio = [](QWidget* parent, const char* nom, std::string_view cle, int x, int y, int l) {
    auto* r = new TBVSkinRadioButton(parent);
    r->setObjectName(nom);
    r->SetCaption(ecCle(cle));
    r->setGeometry(x, y, l, 20);
    return r;
  };
  RBModeAdministrateur = radio(this, "RBModeAdministrateur", "EcranConnexion/Administrateur", x0 + 16, y0 + ecMarge, 195);
  RBModeAdministratif = radio(this, "RBModeAdministratif", "EcranConnexion/Administratif", x0 + 16, y0 + ecMarge + 22, 195);
  RBModeEnseignant = radio(this, "RBModeEnseignant", "EcranConnexion/Enseignant", x0 + 16, y0 + ecMarge + 44, 195);
  // The teacher's radio is created even when it is not offered, so MiseAJour can handle the three
  // modes alike without a null test.
  RBModeEnseignant->setVisible(Etat.EnseignantVisible());
  GroupBox1 = new TBVSkinGroupBox(this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->SetCaption(ecCle("EcranConnexion/ModeConnexion"));
  GroupBox1->setGeometry(x0 + ecXPanneau, y0 + 2, ecLargeurPanneau, 3 * 22 + 4);
  CB_Modification = radio(GroupBox1, "CB_Modification", "EcranConnexion/Modification", 10, 20, 130);
  CB_Consultation = radio(GroupBox1, "CB_Consultation", "EcranConnexion/Consultation", 10, 42, 130);
  CB_Modification->SetCoche(true);
  const int yCode = y0 + ecMarge + 3 * 22 + ecMarge;
  // Makes one row, a label and a sunken panel, and stores both in the members passed by reference.
  // The panel only displays its caption; typing happens in the editor opened by its click.
  const auto ligne = [this, x0](const char* nomLibelle, const char* nomPanneau, std::string_view cle, int y,
                                TBVLabel*& libelle, TZoKPanel*& panneau) {
    libelle = new TBVLabel(this);
    libelle->setObjectName(nomLibelle);
    libelle->SetCaption(ecCle(cle));
    libelle->setGeometry(x0 + 16, y + 2, ecXPanneau - 20, ecHauteurLigne - 2);
    panneau = new TZoKPanel(this);
    panneau->setObjectName(nomPanneau);
    panneau->SetBevelOuter(bvLowered);
    panneau->SetColor(clWindow);
    panneau->SetAlignment(taLeftJustify);
    panneau->setGeometry(x0 + ecXPanneau, y, ecLargeurPanneau, ecHauteurLigne);
  };
  ligne("LUserName", "PUserName", "EcranConnexion/CodeUtilisateur", yCode, LUserName, PUserName);
  ligne("LPassword", "PPassword", "EcranConnexion/MotDePasse", yCode + ecHauteurLigne + 6, LPassword, PPassword);
  PUserName->OnClick = [this] { PUserNameClick(); };
  PPassword->OnClick = [this] { PPasswordClick(); };
  const int yBoutons = y0 + hauteur - ecMarge - ecHauteurBouton;
  const auto bouton = [this, yBoutons](const char* nom, std::string_view cle, int x) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(ecCle(cle));
    b->setGeometry(x, yBoutons, ecLargeurBouton, ecHauteurBouton);
    return b;
  };
  BtnAnnuler = bouton("BtnAnnuler", "EcranConnexion/Annuler", x0 + ecLargeur - ecMarge - ecLargeurBouton);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->OnClick = [this](QWidget*) { BtnAnnulerClick(); };
  BtnValider = bouton("BtnValider", "EcranConnexion/Valider", x0 + ecLargeur - 2 * (ecMarge + ecLargeurBouton));
  BtnValider->OnClick = [this](QWidget*) { BtnValiderClick(); };
  // A click counts only if the user made it and the radio is now checked. ChangementInterne is
  // true while MiseAJour sets the radios, which keeps those changes from returning to the model as
  // choices.
  const auto choix = [this](TBVSkinRadioButton* r, ModeEcranConnexion mode) {
    r->OnClick = [this, r, mode](QWidget*) {
      if (!ChangementInterne && r->Checked()) CBChoixDuMode(mode);
    };
  };
  choix(RBModeAdministrateur, ModeEcranConnexion::Administrateur);
  choix(RBModeAdministratif, ModeEcranConnexion::Administratif);
  choix(RBModeEnseignant, ModeEcranConnexion::Enseignant);
  CB_Modification->OnClick = [this](QWidget*) {
    if (!ChangementInterne) Etat.DefinirModification(CB_Modification->Checked());
  };
  // The two radios express a single boolean, so this one passes the opposite of its own state.
  CB_Consultation->OnClick = [this](QWidget*) {
    if (!ChangementInterne) Etat.DefinirModification(!CB_Consultation->Checked());
  };
  // Enter validates (the default button), Escape cancels.
  OnKeyDown = [this](int& touche, Qt::KeyboardModifiers) {
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      touche = 0;
      BtnValiderClick();
    } else if (touche == Qt::Key_Escape) {
      touche = 0;
      BtnAnnulerClick();
    }
  };
  MiseAJour();
}

// The controls are refreshed whatever the model answers. False means that the window must not be
// run, and Ouvrir then returns at once.
bool TEcranConnexion::Preparer(IEcranConnexion* login) {
  const bool ok = Etat.Montrer(login);
  MiseAJour();
  return ok;
}

// ChangementInterne has to be true before the first SetCoche and false again at the end; left
// true, it would make the radio handlers ignore the user.
void TEcranConnexion::MiseAJour() {
  ChangementInterne = true;
  const std::pair<TBVSkinRadioButton*, ModeEcranConnexion> modes[] = {
      {RBModeAdministrateur, ModeEcranConnexion::Administrateur},
      {RBModeAdministratif, ModeEcranConnexion::Administratif},
      {RBModeEnseignant, ModeEcranConnexion::Enseignant}};
  for (const auto& [bouton, mode] : modes) {
    bouton->SetCoche(Etat.Mode() == mode);
    DefinirActivation(bouton, Etat.ModeActif(mode));
  }
  RBModeAdministrateur->SetCaption(ecCle(Etat.CleAdministrateur()));
  DefinirActivation(GroupBox1, Etat.GroupeModeActif());
  CB_Modification->SetCoche(Etat.Modification());
  CB_Consultation->SetCoche(!Etat.Modification());
  LUserName->SetCaption(ecCle(Etat.CleLibelleCode()));
  PUserName->Caption = QString::fromStdString(" " + Etat.Code());
  DefinirActivation(PUserName, Etat.CodeActif());
  // The panel receives the model's stars, not the password. The space in front keeps the text off
  // the edge, as for the code.
  PPassword->Caption = QString::fromStdString(" " + Etat.Etoiles());
  PUserName->update();
  PPassword->update();
  ChangementInterne = false;
}

// An entry still open in a panel is ended before the mode changes, since the new mode may alter
// the code's label and whether it can be edited.
void TEcranConnexion::CBChoixDuMode(ModeEcranConnexion mode) {
  (void)TerminerSaisieEnCours(false);
  Etat.ChoisirMode(mode);
  MiseAJour();
}

void TEcranConnexion::PUserNameClick() {
  // A click made while an entry is open only ends that entry; a second click opens the editor.
  // Nothing opens when the mode has no code to type.
  if (TerminerSaisieEnCours(false) || !Etat.CodeActif()) return;
  QString texte = QString::fromStdString(Etat.Code());
  // The button gives up its Cancel role while the editor is open, so that Escape in the editor
  // does not also cancel the login. It gets the role back whether or not the entry was accepted.
  BtnAnnuler->Cancel = false;
  if (EditerTexte && EditerTexte(PUserName, static_cast<int>(Etat.LongueurCode()), texte)) {
    // Outer spaces are dropped and letters put in capitals: " ab1 " becomes "AB1".
    Etat.SaisirCode(texte.trimmed().toUpper().toStdString());
    MiseAJour();
  }
  BtnAnnuler->Cancel = true;
}

// The editor starts empty, so an earlier password is not shown again. An entry that is given up
// leaves the model's password as it was.
void TEcranConnexion::PPasswordClick() {
  if (TerminerSaisieEnCours(false)) return;
  QString texte;
  BtnAnnuler->Cancel = false;
  if (EditerMotDePasse && EditerMotDePasse(PPassword, static_cast<int>(LongueurMaxMotDePasse), texte)) {
    std::string octets = texte.toStdString();
    Etat.SaisirMotDePasse(octets);
    // The byte copy is wiped as soon as the model has received it; the QString is wiped below on
    // both paths, accepted or not.
    sodium_memzero(octets.data(), octets.size());
    MiseAJour();
  }
  ecEffacer(texte);
  BtnAnnuler->Cancel = true;
}

// Reached from the button and from Enter. Any open entry is ended before the model judges the
// login, and only Acceptee and Abandon close the window.
void TEcranConnexion::BtnValiderClick() {
  (void)TerminerSaisieEnCours(false);
  switch (Etat.Valider()) {
    case IssueConnexion::MotDePasseObligatoire:
      (void)AfficherMessage(false, TraduireOuCle("EcranConnexion/MotDePasseObligatoire"), {}, 0, MDBOk);
      break;
    case IssueConnexion::Refusee:
      QApplication::beep();
      MiseAJour();
      // Another try once the pause has passed on the kit's clock.
      BtnValider->setEnabled(false);
      // Disabling the button would not be enough, because Enter reaches this method through
      // OnKeyDown. Cancelling has to wait for the end of the pause as well.
      setEnabled(false);
      // The length is read from the model at each refusal, so it may differ from one to the next.
      Pause->SetInterval(Etat.Pause());
      Pause->SetEnabled(true);
      break;
    case IssueConnexion::Acceptee: Fermer(mrOk); break;
    case IssueConnexion::Abandon: Fermer(mrCancel); break;
    case IssueConnexion::EnPause: break;
  }
}

void TEcranConnexion::BtnAnnulerClick() {
  (void)TerminerSaisieEnCours(true);
  // The model is told of the cancellation before the window closes; in the Abandon case above it
  // already knows.
  Etat.Annuler();
  Fermer(mrCancel);
}

// The timer is stopped so that a pause still running cannot enable the window again after it has
// closed.
void TEcranConnexion::Fermer(int resultat) {
  Pause->SetEnabled(false);
  ModalResult = resultat;
  hide();
}

// True only when the model accepted the login. The window keeps a pointer to login during the
// modal run, and is destroyed before the caller gets the result.
bool TEcranConnexion::Ouvrir(IEcranConnexion& login, bool avecEnseignant) {
  std::unique_ptr<TEcranConnexion> ecran(Creer(avecEnseignant));
  if (!ecran->Preparer(&login)) return false;
  return ecran->Executer() == mrOk;
}

}  // namespace brevanor
