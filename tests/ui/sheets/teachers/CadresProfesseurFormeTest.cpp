// The teacher identity and current-year frames in their skinned dialogs, opened offscreen on a
// school built through the product's orders and painted: Validate disabled until a change made
// through the in-place editor; without civilities the rows below move up; a cancelled dialog
// leaves the base as saved; in consultation the fields are disabled; the password panel shows
// "*****" only when a password is set, its editor opens empty, a short one is refused with its
// message, a new one stored as a hash; the class labels and the chooser's button.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/Professeurs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/HachagesMotsDePasse.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/identity/Adresse.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/sheets/teachers/CadreAnneeEnCours.h"
#include "ui/sheets/teachers/CadreIdentiteProfesseur.h"
#include "ui/sheets/teachers/models/EcoleFichesProfesseurs.h"

namespace brevanor::test {
namespace {

std::vector<std::string> cpfMessages;
int cpfMessage(bool, const std::string& texte, const std::string&, std::uint8_t, std::uint8_t, QWidget*, int, int, int,
               bool) {
  cpfMessages.push_back(texte);
  return mrOk;
}

class CadresProfesseurFormeTest : public KitTest, protected TEcoleFichesProfesseurs {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    Monter();
    cpfMessages.clear();
    CrochetAfficherMessage = &cpfMessage;
  }
  void TearDown() override {
    Demonter();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  // Runs the dialog; action acts on it once shown, then presses the button.
  template <class T>
  void SurDialogue(std::function<void(TBVCustomBoiteDeDialogue&, T&)> action, int bouton) {
    AgirSurProchaineFenetreModale([action, bouton](QWidget* w) {
      auto* boite = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      ASSERT_NE(boite, nullptr);
      auto* cadre = dynamic_cast<T*>(boite->Cadre());
      ASSERT_NE(cadre, nullptr);
      action(*boite, *cadre);
      boite->Bouton(bouton)->Cliquer();
    });
  }
  // Types the text into the editor the next action opens, validated by Enter; the editor
  // opened next by the move to the following field is closed by Escape.
  static void Taper(const QString& texte, QString* initial = nullptr) {
    Ensuite([texte, initial] {
      auto* editeur = static_cast<QLineEdit*>(ContexteKit()->EditeurTexte);
      ASSERT_NE(editeur, nullptr);
      if (initial != nullptr) *initial = editeur->text();
      editeur->selectAll();
      QTest::keyClicks(editeur, texte);
      Ensuite([] {
        if (auto* suivant = static_cast<QLineEdit*>(ContexteKit()->EditeurTexte)) QTest::keyClick(suivant, Qt::Key_Escape);
      });
      QTest::keyClick(editeur, Qt::Key_Return);
    });
  }
  // Dark pixels (text) inside the widget's rectangle of the frame's picture.
  // The pixels of text inside the control's rectangle of the frame's picture: those that differ
  // from the background at the rectangle's corner (inside the control's border).
  static int PixelsSombres(const QImage& image, const QWidget* cadre, const QWidget* controle) {
    const QRect r = QRect(controle->mapTo(cadre, QPoint(2, 2)), controle->size() - QSize(4, 4)) & image.rect();
    if (r.isEmpty()) return 0;
    const int fond = qGray(image.pixel(r.topLeft()));
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (std::abs(qGray(image.pixel(x, y)) - fond) > 40) ++n;
    return n;
  }
  TApplicationEssai application;
};

TEST_F(CadresProfesseurFormeTest, IdentiteValiderApresUnChangementAnnuleLaisseLaBase) {
  const std::uint32_t p = Professeur(0);
  TCopiesIdentiteProfesseur sortie;
  SurDialogue<TCadreEditIdentiteProfesseur>(
      [&](TBVCustomBoiteDeDialogue& boite, TCadreEditIdentiteProfesseur& cadre) {
        EXPECT_TRUE(boite.Caption().startsWith(QString::fromUtf8("Identité de ")));
        EXPECT_FALSE(boite.Bouton(BVBOK)->isEnabled());
        EXPECT_TRUE(cadre.CBCivilite->isVisibleTo(&cadre));
        EXPECT_EQ(cadre.ZoKPanelNom->Caption, QString::fromStdString(TAccesProfesseurs::GetNom(base, p)));
        Taper("Durand");
        cadre.ZoKPanelNom->SurRelache();
        EXPECT_EQ(cadre.ZoKPanelNom->Caption, "Durand");
        EXPECT_TRUE(boite.Bouton(BVBOK)->isEnabled());
        const QImage image = Rendu(cadre, "CadreIdentiteProfesseur");
        EXPECT_GT(PixelsSombres(image, &cadre, cadre.ZoKPanelNom), 20);
        EXPECT_EQ(PixelsSombres(image, &cadre, cadre.ZoKPanelNomJeuneFille), 0);
      },
      BVBCancel);
  EXPECT_FALSE(EditerIdentiteProfesseur(base, p, sortie));
  EXPECT_NE(TAccesProfesseurs::GetNom(base, p), "Durand");
  AttendreBaseInchangee();

  TEditeurVillesEssai editeur;
  editeur.Choix = Villes[2];
  services.Editeur = &editeur;
  SurDialogue<TCadreEditIdentiteProfesseur>(
      [&](TBVCustomBoiteDeDialogue&, TCadreEditIdentiteProfesseur& cadre) {
        // No date of birth: the edit shows a date, the copy keeps none.
        EXPECT_GT(cadre.PanelDateNaissance->Date(), 0);
        EXPECT_EQ(cadre.ModeleCadre().DateNaissance(), 0);
        Taper("Durand");
        cadre.ZoKPanelNom->SurRelache();
        cadre.BtnLieuNaissance->Cliquer();
        EXPECT_EQ(cadre.CBLieuNaissance->currentText(), "Nancy");
      },
      BVBOK);
  EXPECT_TRUE(EditerIdentiteProfesseur(base, p, sortie));
  EXPECT_TRUE(sortie.ProfesseurModifie);
  EXPECT_FALSE(sortie.InfosModifiees);
  EXPECT_EQ(editeur.Cles, std::vector<std::string>{"FicLstEditionVille"});
  EXPECT_EQ(TAccesProfesseurs::GetNom(base, p), "Durand");
  TypeProfesseur lu;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, lu));
  EXPECT_EQ(LireTexteCourt(&lu.LieuNaissance), "Nancy");
  EXPECT_EQ(lu.DateNaissance, 0);
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, p), 0u);  // no administrative change: none created
}

TEST_F(CadresProfesseurFormeTest, IdentiteSansCiviliteLesLignesMontentEtEnConsultationRienNeSEdite) {
  services.Civilite = false;
  application.Consultation = true;
  TCopiesIdentiteProfesseur sortie;
  SurDialogue<TCadreEditIdentiteProfesseur>(
      [&](TBVCustomBoiteDeDialogue&, TCadreEditIdentiteProfesseur& cadre) {
        EXPECT_FALSE(cadre.CBCivilite->isVisibleTo(&cadre));
        EXPECT_FALSE(cadre.LabelCiv->isVisibleTo(&cadre));
        EXPECT_EQ(cadre.LabelNom->y(), cadre.LabelCiv->y());
        EXPECT_EQ(cadre.ZoKPanelNom->y(), cadre.CBCivilite->y());
        // The place of birth moved up a row; the INSEE number kept its place, two rows below.
        const int ligne = cadre.LabelNomJeuneFille->y() - cadre.LabelNom->y();
        EXPECT_EQ(cadre.LabelNumeroINSEE->y() - cadre.LabelLieuNaissance->y(), 2 * ligne);
        EXPECT_FALSE(cadre.ZoKPanelNom->isEnabled());
        EXPECT_FALSE(cadre.PanelAdresse->isEnabled());
        EXPECT_FALSE(cadre.PanelDateNaissance->isEnabled());
        EXPECT_FALSE(cadre.CBLieuNaissance->isEnabled());
        const QImage image = Rendu(cadre, "CadreIdentiteProfesseurSansCivilite");
        // The name row stands where the civility row was: its text at the civility's height.
        EXPECT_GT(PixelsSombres(image, &cadre, cadre.ZoKPanelNom), 20);
      },
      BVBCancel);
  EXPECT_FALSE(EditerIdentiteProfesseur(base, Professeur(1), sortie));
  AttendreBaseInchangee();
}

TEST_F(CadresProfesseurFormeTest, AnneeEnCoursMotDePasseMasqueEtEditeurVide) {
  const std::uint32_t p = Professeur(1);
  TCopieAnneeEnCours sortie;
  SurDialogue<TCadreEditAnneeEnCours>(
      [&](TBVCustomBoiteDeDialogue& boite, TCadreEditAnneeEnCours& cadre) {
        EXPECT_EQ(cadre.ZokMotDePasse->Caption, "");
        QImage image = Rendu(cadre, "CadreAnneeEnCoursSansMotDePasse");
        EXPECT_EQ(PixelsSombres(image, &cadre, cadre.ZokMotDePasse), 0);
        // No class: the button 10 pixels right of the title.
        EXPECT_TRUE(cadre.LabelsClasses().empty());
        EXPECT_EQ(cadre.BtnChangerClassesPP->x(), cadre.LabelTitreChangerClasses->geometry().right() + 1 + 10);
        Taper("abc12");
        cadre.ZokMotDePasse->SurRelache();
        ASSERT_EQ(cpfMessages.size(), 1u);
        EXPECT_EQ(cpfMessages[0], TraduireOuCle("FicAffInfosProfesseurIdentMotDePasseTropPetit"));
        EXPECT_FALSE(boite.Bouton(BVBOK)->isEnabled());
        QString initial = "?";
        Taper(" abc123 ", &initial);
        cadre.ZokMotDePasse->SurRelache();
        EXPECT_EQ(initial, "");
        EXPECT_EQ(cadre.ZokMotDePasse->Caption, "*****");
        EXPECT_TRUE(boite.Bouton(BVBOK)->isEnabled());
        image = Rendu(cadre, "CadreAnneeEnCours");
        EXPECT_GT(PixelsSombres(image, &cadre, cadre.ZokMotDePasse), 5);
      },
      BVBOK);
  EXPECT_TRUE(EditerAnneeEnCoursProfesseur(base, p, sortie));
  const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, p);
  EXPECT_TRUE(TMotDePasseHache::Verifier(base, ProprietaireMotDePasse::InfosProfesseur, n, "ABC123"));

  // Opened again, the editor still opens empty and the panel shows "*****".
  SurDialogue<TCadreEditAnneeEnCours>(
      [&](TBVCustomBoiteDeDialogue&, TCadreEditAnneeEnCours& cadre) {
        EXPECT_EQ(cadre.ZokMotDePasse->Caption, "*****");
        QString initial = "?";
        Taper("", &initial);
        cadre.ZokMotDePasse->SurRelache();
        EXPECT_EQ(initial, "");
      },
      BVBCancel);
  EXPECT_FALSE(EditerAnneeEnCoursProfesseur(base, p, sortie));
  EXPECT_TRUE(TMotDePasseHache::Verifier(base, ProprietaireMotDePasse::InfosProfesseur, n, "ABC123"));
}

TEST_F(CadresProfesseurFormeTest, AnneeEnCoursLesClassesChoisiesRestentApresAnnulation) {
  const std::uint32_t p = Professeur(2);
  const std::uint32_t classe = ecole.Classes.at(0);
  services.Choisir = [&](std::uint32_t professeur) {
    TNetGenre* t = TAccesClasses::Table(base);
    const TPositionGardee garde(t);
    return t->AllerA(classe) && ModifierProfPrincipalClasseCourante(t, professeur);
  };
  TCopieAnneeEnCours sortie;
  SurDialogue<TCadreEditAnneeEnCours>(
      [&](TBVCustomBoiteDeDialogue& boite, TCadreEditAnneeEnCours& cadre) {
        cadre.BtnChangerClassesPP->Cliquer();
        ASSERT_EQ(cadre.LabelsClasses().size(), 1u);
        TBVLabel* l = cadre.LabelsClasses()[0];
        EXPECT_EQ(l->text(), QString::fromStdString(TAccesClasses::GetNom(base, classe)));
        EXPECT_EQ(l->x(), cadre.LabelTitreChangerClasses->geometry().right() + 1 + 10);
        EXPECT_EQ(l->y(), cadre.LabelTitreChangerClasses->y());
        EXPECT_EQ(cadre.BtnChangerClassesPP->x(), l->geometry().right() + 1 + 5);
        EXPECT_TRUE(boite.Bouton(BVBOK)->isEnabled());
        cadre.BtnChangerClassesPP->Cliquer();  // chosen again: no label left behind
        ASSERT_EQ(cadre.LabelsClasses().size(), 1u);
        const QImage image = Rendu(cadre, "CadreAnneeEnCoursClasses");
        EXPECT_GT(PixelsSombres(image, &cadre, cadre.LabelsClasses()[0]), 5);
      },
      BVBCancel);
  EXPECT_FALSE(EditerAnneeEnCoursProfesseur(base, p, sortie));
  EXPECT_EQ(TAccesClasses::ClassesDeProfPrincipaux(base, p), std::vector<std::uint32_t>{classe});
}

}  // namespace
}  // namespace brevanor::test
