// The teacher career frame in its skinned dialog, opened offscreen on a school built through the
// product's orders and painted: Validate disabled until a change; a grade chosen in its combo,
// the picker's proposal taken back on an empty date leaving the panel empty, the inspector's name
// typed in the in-place editor (at most 60 characters); a cancel leaves the base as saved and creates no
// record; a Validate stores the copies; in consultation every control is disabled and a forced
// Validate hands back unchanged copies.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Grades.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/sheets/teachers/CadreCarriereProfesseur.h"
#include "ui/sheets/teachers/SelecteurDate.h"
#include "ui/sheets/teachers/models/EcoleFichesProfesseurs.h"

namespace brevanor::test {
namespace {

class CadreCarriereProfesseurFormeTest : public KitTest, protected TEcoleFichesProfesseurs {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    Monter();
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerGrade(base, "Certifié", &r));
    Liberer(r);
    Sauver();
  }
  void TearDown() override {
    Demonter();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  void SurDialogue(std::function<void(TBVCustomBoiteDeDialogue&, TCadreEditInfosVSProfesseur&)> action, int bouton) {
    AgirSurProchaineFenetreModale([action, bouton](QWidget* w) {
      auto* boite = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      ASSERT_NE(boite, nullptr);
      auto* cadre = dynamic_cast<TCadreEditInfosVSProfesseur*>(boite->Cadre());
      ASSERT_NE(cadre, nullptr);
      action(*boite, *cadre);
      boite->Bouton(bouton)->Cliquer();
    });
  }
  // Types the text into the editor the next action opens, validated by Enter; the editor the
  // move to the next field opens (the mark's number editor) is closed by Escape.
  static void Taper(const QString& texte) {
    Ensuite([texte] {
      auto* editeur = static_cast<QLineEdit*>(ContexteKit()->EditeurTexte);
      ASSERT_NE(editeur, nullptr);
      editeur->selectAll();
      QTest::keyClicks(editeur, texte);
      FermerSuivant(3);
      QTest::keyClick(editeur, Qt::Key_Return);
    });
  }
  // Closes by Escape the next editor once it is open (tried again on the next turns).
  static void FermerSuivant(int essais) {
    Ensuite([essais] {
      QWidget* suivant = ContexteKit()->EditeurNombre != nullptr ? ContexteKit()->EditeurNombre : ContexteKit()->EditeurTexte;
      if (suivant != nullptr && suivant->isVisible())
        QTest::keyClick(suivant, Qt::Key_Escape);
      else if (essais > 0)
        FermerSuivant(essais - 1);
    });
  }
  // The text pixels inside the control's rectangle of the frame's picture.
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

TEST_F(CadreCarriereProfesseurFormeTest, ChangementsPuisAnnulerEtValider) {
  const std::uint32_t p = Professeur(0);
  const QString long61 = QString(61, QChar('d'));
  const auto modifier = [&](TBVCustomBoiteDeDialogue& boite, TCadreEditInfosVSProfesseur& cadre) {
    EXPECT_TRUE(boite.Caption().startsWith(QString::fromUtf8("Identité de ")));
    EXPECT_FALSE(boite.Bouton(BVBOK)->isEnabled());
    EXPECT_EQ(cadre.CBGrades->currentIndex(), 0);
    EXPECT_EQ(cadre.CBEchelons->currentText(), " ");
    cadre.CBGrades->setCurrentIndex(cadre.CBGrades->findText(QString::fromUtf8("Certifié")));
    EXPECT_TRUE(boite.Bouton(BVBOK)->isEnabled());
    // The picker's proposal (now) taken back unchanged: still no date.
    AgirSurProchaineFenetreModale([](QWidget* w) {
      auto* f = dynamic_cast<TFicheSaisieDateSurPicker*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("WinAffVSProfesseurTitreSaisieGrade")));
      f->BtnOk->Cliquer();
    });
    cadre.PanelDateGrade->SurRelache();
    EXPECT_EQ(cadre.PanelDateGrade->Caption, "");
    EXPECT_EQ(cadre.ModeleCadre().Date(DateCarriere::Grade), 0);
    // The inspector's name, last in the tab order: the move goes on to no editor.
    Taper(long61);
    cadre.EditNomInspecteur->SurRelache();
    EXPECT_EQ(cadre.EditNomInspecteur->Caption, QString(60, QChar('d')));
    const QImage image = Rendu(cadre, "CadreCarriereProfesseur");
    EXPECT_GT(PixelsSombres(image, &cadre, cadre.EditNomInspecteur), 20);
    EXPECT_EQ(PixelsSombres(image, &cadre, cadre.PanelDateGrade), 0);
    EXPECT_EQ(PixelsSombres(image, &cadre, cadre.PanelDiplome), 0);
    EXPECT_GT(PixelsSombres(image, &cadre, cadre.LabelGrade), 5);
  };
  TCopiesIdentiteProfesseur sortie;
  SurDialogue(modifier, BVBCancel);
  EXPECT_FALSE(EditerInfosVSProfesseur(base, p, sortie));
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, p), 0u);
  AttendreBaseInchangee();

  SurDialogue(modifier, BVBOK);
  EXPECT_TRUE(EditerInfosVSProfesseur(base, p, sortie));
  EXPECT_TRUE(sortie.ProfesseurModifie);
  EXPECT_TRUE(sortie.InfosModifiees);
  TypeInfosProfesseur a;
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, TInfosProfesseur::ChercherParProfesseur(base, p), a));
  EXPECT_EQ(LibelleGrade(base, a.Grade), "Certifié");
  EXPECT_EQ(a.DateGrade, 0);
  TypeProfesseur lu;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, lu));
  EXPECT_EQ(LireTexteCourt(&lu.NomInspecteur), std::string(60, 'd'));
}

TEST_F(CadreCarriereProfesseurFormeTest, EnConsultationToutEstDesactive) {
  application.Consultation = true;
  TCopiesIdentiteProfesseur sortie;
  SurDialogue(
      [&](TBVCustomBoiteDeDialogue& boite, TCadreEditInfosVSProfesseur& cadre) {
        for (QWidget* w : std::vector<QWidget*>{cadre.CBGrades, cadre.BtnGrade, cadre.PanelDateGrade,
                                                          cadre.CBEchelons, cadre.CBDiscipline, cadre.BtnDiscipline,
                                                          cadre.CBModaliteService, cadre.PanelDiplome,
                                                          cadre.ZoKPanelNoteInspection, cadre.EditNomInspecteur})
          EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        cadre.CBGrades->setCurrentIndex(1);
        EXPECT_FALSE(boite.Bouton(BVBOK)->isEnabled());
        (void)Rendu(cadre, "CadreCarriereProfesseurConsultation");
        boite.ActiverBouton(BVBOK, true);
      },
      BVBOK);
  EXPECT_TRUE(EditerInfosVSProfesseur(base, Professeur(1), sortie));
  EXPECT_FALSE(sortie.ProfesseurModifie);
  EXPECT_FALSE(sortie.InfosModifiees);
  EXPECT_EQ(sortie.Infos.Grade, 0u);
  AttendreBaseInchangee();
}

// The grades' editor: a grade made there and chosen is selected with an item of its own.
class TEditeurGradesEssai : public IEditeurListeReference {
 public:
  explicit TEditeurGradesEssai(TNetBase* b) : base(b) {}
  bool Editer(const std::string& cle, std::uint32_t& numero) override {
    Cles.push_back(cle);
    TResultatParCode* r = nullptr;
    const bool cree = CreerGrade(base, "Hors classe", &r);
    Liberer(r);
    for (const auto& [n, g] : ListeGrades(base))
      if (n == "Hors classe") numero = g;
    return cree;
  }
  TNetBase* base;
  std::vector<std::string> Cles;
};

TEST_F(CadreCarriereProfesseurFormeTest, UnGradeCreeDansLEditeurALeSienDansLaListe) {
  TEditeurGradesEssai editeur(base);
  services.Editeur = &editeur;
  TCopiesIdentiteProfesseur sortie;
  SurDialogue(
      [&](TBVCustomBoiteDeDialogue& boite, TCadreEditInfosVSProfesseur& cadre) {
        const int avant = cadre.CBGrades->count();
        cadre.BtnGrade->Cliquer();
        EXPECT_EQ(editeur.Cles, std::vector<std::string>{"FicLstEditionGrades"});
        EXPECT_EQ(cadre.CBGrades->count(), avant + 1);
        EXPECT_EQ(cadre.CBGrades->currentText(), "Hors classe");
        EXPECT_TRUE(boite.Bouton(BVBOK)->isEnabled());
      },
      BVBOK);
  EXPECT_TRUE(EditerInfosVSProfesseur(base, Professeur(2), sortie));
  TypeInfosProfesseur a;
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, TInfosProfesseur::ChercherParProfesseur(base, Professeur(2)), a));
  EXPECT_EQ(LibelleGrade(base, a.Grade), "Hors classe");
}

}  // namespace
}  // namespace brevanor::test
