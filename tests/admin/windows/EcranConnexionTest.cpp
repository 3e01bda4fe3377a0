// The connection screen and the password dialogs, headless, over a school built through the
// orders and protected by its supervisor's password: the screen painted with the code and the
// stars read at their panels, five refusals closing it as cancelled after pauses of 1, 2, 4 and
// 8 s on the kit clock, the level of the user who connects; the password dialog's length rules;
// the program's connection handing the activation to the protected main base and back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "admin/windows/ConnexionProgramme.h"
#include "admin/windows/DialoguesMotDePasse.h"
#include "admin/windows/EcranConnexion.h"
#include "admin/users/EcoleUtilisateurs.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {

namespace {

// How many pixels of the rectangle differ from the colour of its first pixel.
int Encre(const QImage& image, const QRect& r) {
  const QRgb fond = image.pixel(r.topLeft());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) != fond ? 1 : 0;
  return n;
}

QRect ZoneDans(QWidget* fenetre, QWidget* w) {
  return {w->mapTo(fenetre, QPoint(0, 0)), w->size()};
}

}  // namespace

class EcranConnexionEcole : public BasesUtilisateursEcole {
 protected:
  void SetUp() override {
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
    Kit->SetHorlogeManuelle(true);
    BasesUtilisateursEcole::SetUp();
    (void)Utilisateur("CE", NiveauModification, 1);
    ASSERT_TRUE(DeBase()->ModifierMotDePasse("CE", "SECRET12", true));
    ASSERT_TRUE(DeBase()->ModifierMotDePasse("SPR", "CHEF1234", true));
    DeBase()->ActualiserActivation(DeBase()->EstProtegee());
  }
  void TearDown() override {
    BasesUtilisateursEcole::TearDown();
    Kit.reset();
    CrochetAfficherMessage = nullptr;
  }
  // The screen on a local login of the main base, shown; the password editor types the texts
  // of the list in turn.
  std::unique_ptr<TEcranConnexion> Ecran(TLoginUtilisateurLocalZOK& login) {
    std::unique_ptr<TEcranConnexion> e(TEcranConnexion::Creer(false));
    e->EditerMotDePasse = [this](TZoKPanel*, int longueur, QString& texte) {
      EXPECT_EQ(longueur, 12);
      texte = QString::fromStdString(Tapes.at(Tape++));
      return true;
    };
    e->EditerTexte = [this](TZoKPanel*, int, QString& texte) {
      texte = QString::fromStdString(Code);
      return true;
    };
    EXPECT_TRUE(e->Preparer(&login));
    e->show();
    QApplication::processEvents();
    return e;
  }
  std::unique_ptr<TContexteKit> Kit;
  std::vector<std::string> Tapes;
  std::size_t Tape = 0;
  std::string Code;
};

TEST_F(EcranConnexionEcole, LEcranMontreLeCodeEtLesEtoilesEtOuvreLaBaseAuNiveauDeLUtilisateur) {
  TLoginUtilisateurLocalZOK login(DeBase(), InfosLoginParDefaut(1, DeBase()), false);
  auto e = Ecran(login);
  EXPECT_EQ(e->Caption(), QString("Connexion"));
  EXPECT_EQ(e->RBModeAdministrateur->Caption(), QString("Administrateur de la base"));
  EXPECT_TRUE(e->RBModeAdministrateur->Checked());
  EXPECT_TRUE(e->RBModeEnseignant->isHidden());
  EXPECT_FALSE(e->PUserName->isEnabled());
  EXPECT_EQ(e->LUserName->Caption(), QString("Code de l'utilisateur :"));
  const QImage vide = KitTest::Rendu(*e, "admin-ecran-connexion-vide");
  const QRect code = ZoneDans(e.get(), e->PUserName).adjusted(3, 3, -3, -3);
  const QRect etoiles = ZoneDans(e.get(), e->PPassword).adjusted(3, 3, -3, -3);
  EXPECT_GT(Encre(vide, code), 0);  // "SPR"
  EXPECT_EQ(Encre(vide, etoiles), 0);
  // The administrative staff: the code typed in lower case is upper-cased.
  QTest::mouseClick(e->RBModeAdministratif, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_TRUE(e->RBModeAdministratif->Checked());
  EXPECT_TRUE(e->PUserName->isEnabled());
  Code = "ce";
  e->PUserNameClick();
  EXPECT_EQ(e->PUserName->Caption.trimmed(), QString("CE"));
  Tapes = {"secret12"};
  e->PPasswordClick();
  EXPECT_EQ(e->PPassword->Caption.trimmed(), QString("********"));
  const QImage rempli = KitTest::Rendu(*e, "admin-ecran-connexion");
  EXPECT_GT(Encre(rempli, etoiles), 0);
  // "Valider" without a password shown before; with it the login connects at level 1.
  e->BtnValiderClick();
  EXPECT_EQ(e->ModalResult, mrOk);
  EXPECT_TRUE(e->isHidden());
  EXPECT_EQ(login.Etat(), EtatModification);
  EXPECT_EQ(login.Code(), "CE");
}

TEST_F(EcranConnexionEcole, CinqMauvaisMotsDePasseFermentLEcranCommeAnnuleSurLHorlogeDuKit) {
  TEnregistreurMessages messages;
  TLoginUtilisateurLocalZOK login(DeBase(), InfosLoginParDefaut(1, DeBase()), false);
  auto e = Ecran(login);
  // Nothing typed: the message, nothing else.
  e->BtnValiderClick();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "Le mot de passe est obligatoire.");
  EXPECT_EQ(e->ModalResult, 0);
  Tapes = {"faux1", "faux2", "faux3", "faux4", "faux5"};
  for (std::int32_t essai = 0; essai < 5; ++essai) {
    e->PPasswordClick();
    e->BtnValiderClick();
    if (essai == 4) break;
    const std::int32_t pause = 1000 << essai;
    EXPECT_EQ(e->Modele().Pause(), pause);
    EXPECT_FALSE(e->BtnValider->isEnabled());
    Kit->AvancerHorloge(pause - 1);
    EXPECT_FALSE(e->BtnValider->isEnabled());
    Kit->AvancerHorloge(1);
    EXPECT_TRUE(e->BtnValider->isEnabled());
    EXPECT_EQ(e->ModalResult, 0);
  }
  EXPECT_EQ(e->ModalResult, mrCancel);
  EXPECT_TRUE(e->isHidden());
  EXPECT_FALSE(login.EstConnecte());
  EXPECT_EQ(messages.Messages.size(), 1u);  // a refusal only beeps
}

TEST_F(EcranConnexionEcole, LeDialogueDeMotDePasseTientLesLongueurs) {
  TEnregistreurMessages messages;
  std::unique_ptr<TFicheMotDePasse> f(TFicheMotDePasse::Creer(2, 0, false));
  TModeleMotDePasse& m = f->Modele();
  m.AvecActuel = true;
  m.VerifierActuel = [this](std::string_view t) { return DeBase()->VerifierMotDePasseUtilisateur("SPR", t); };
  m.Enregistrer = [this](std::string_view t) { return DeBase()->ModifierMotDePasse("SPR", t, true); };
  f->FormShow();
  f->show();
  QApplication::processEvents();
  EXPECT_EQ(f->Caption(), QString("Modification du mot de passe du chef d'établissement"));
  EXPECT_FALSE(f->PanelPassword->isHidden());
  EXPECT_TRUE(f->PanelInitial->isHidden());
  EXPECT_TRUE(f->PanelNewLogin->isHidden());
  EXPECT_EQ(f->NewPassword->maxLength(), 12);
  QTest::keyClicks(f->NewPassword, "abcdefg");
  EXPECT_EQ(f->NewPassword->text(), QString("ABCDEFG"));  // capitals
  EXPECT_FALSE(f->BtnOk->isEnabled());
  f->NewPasswordEntree();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "Le mot de passe doit contenir 8 caractères");
  QTest::keyClicks(f->NewPassword, "h");
  EXPECT_TRUE(f->BtnOk->isEnabled());
  (void)KitTest::Rendu(*f, "admin-mot-de-passe");
  QTest::keyClicks(f->ConfirmPassword, "abcdefgh");
  QTest::keyClicks(f->Password, "mauvais");
  f->BtnOkClick();
  EXPECT_EQ(f->ModalResult, 0);
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[1].Texte, "Le mot de passe actuel du chef d'établissement est incorrect.");
  EXPECT_TRUE(f->Password->text().isEmpty());
  QTest::keyClicks(f->Password, "chef1234");
  f->BtnOkClick();
  EXPECT_EQ(f->ModalResult, mrOk);
  EXPECT_TRUE(f->NewPassword->text().isEmpty() && f->ConfirmPassword->text().isEmpty() && f->Password->text().isEmpty());
  EXPECT_TRUE(DeBase()->VerifierMotDePasseUtilisateur("SPR", "ABCDEFGH"));
  // The check dialog's edit is wiped once its text was checked.
  std::unique_ptr<TDlgVerificationMDP> d(TDlgVerificationMDP::Creer());
  QTest::keyClicks(d->EditMotDePasse, "abcdefgh");
  std::string vu;
  EXPECT_TRUE(VerifierEtEffacer(d->EditMotDePasse, [&](std::string_view t) {
    vu = t;
    return DeBase()->VerifierMotDePasseUtilisateur("SPR", t);
  }));
  EXPECT_EQ(vu, "ABCDEFGH");
  EXPECT_TRUE(d->EditMotDePasse->text().isEmpty());
}

// The program's connection over its own container: slot 4 active at start, the protected main
// base takes the activation through its connection screen, its closing gives it back.
TEST(ConnexionProgramme, LaBaseProtegeePrendLActivationEtLaRendASaFermeture) {
  TContexteKit kit;
  TContexteApplication contexte;
  contexte.DefinirFabrique(&essai::CreerBaseProduitEssai);
  const auto dossier = std::filesystem::path(::testing::TempDir()) / ("brevanor-connexion-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  {
    TConnexionProgramme connexion(contexte);
    int ecrans = 0;
    connexion.Ecran = [&](IEcranConnexion& login, bool avecEnseignant) {
      ++ecrans;
      EXPECT_FALSE(avecEnseignant);
      TModeleEcranConnexion modele(false);
      EXPECT_TRUE(modele.Montrer(&login));
      modele.SaisirMotDePasse("chef1234");
      return modele.Valider() == IssueConnexion::Acceptee;
    };
    connexion.CreerBaseUtilisateur();
    ASSERT_NE(connexion.Bases(), nullptr);
    EXPECT_EQ(connexion.Bases()->SlotActif(), SlotApplication);
    ASSERT_TRUE(connexion.Connecter());
    connexion.BaseCreee(0);
    TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(contexte, dossier / "ecole.ZOK");
    ASSERT_NE(base, nullptr);
    // Unprotected: entered as its supervisor, no screen.
    ASSERT_TRUE(connexion.ControlerConnexionBase(0));
    EXPECT_EQ(ecrans, 0);
    EXPECT_EQ(connexion.NiveauConnexion(0), IConnexionApplication::NiveauNormal);
    TBaseUtilisateur* utilisateurs = connexion.Bases()->BaseUtilisateurParIndex(0);
    ASSERT_TRUE(utilisateurs->ModifierMotDePasse("SPR", "CHEF1234", true));
    ASSERT_TRUE(connexion.ControlerConnexionBase(0));
    EXPECT_EQ(ecrans, 1);
    EXPECT_EQ(connexion.Bases()->SlotActif(), 0);
    connexion.BaseFermee(0);
    EXPECT_EQ(connexion.Bases()->SlotActif(), SlotApplication);
    EXPECT_EQ(connexion.Bases()->BaseUtilisateurParIndex(0), nullptr);
  }
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
}

}  // namespace brevanor::test
