// The guardian and staff displays opened offscreen on a school built through the product's
// orders with students and guardians made by their orders, painted with Rendu: the guardian's
// card above its students, the invitation without selection, the multiple frame for several;
// the students of two guardians of one student listed once; the staff display's view frame (a
// function only for an other participant) and its grey SMS box; the staff identity dialog, its
// editors limited to their fields, Enter enabling Validate, a refused save keeping it open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>

#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/identity/Adresse.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/sheets/students/AffichagesResponsable.h"
#include "ui/sheets/students/FichesPersonnel.h"
#include "ui/sheets/students/VisualisationResponsable.h"
#include "ui/sheets/students/models/EcolePersonnels.h"
#include "ui/sheets/OutilsFiches.h"

namespace brevanor::test {
namespace {

class TContexteResponsablesEssai : public IContexteAffichagesResponsable {
 public:
  explicit TContexteResponsablesEssai(TNetBaseZoK*& base) : LaBase(base) {}
  TNetBase* Base() override { return LaBase; }
  std::vector<std::uint32_t> ResponsablesSelectionnes() override { return Selection; }
  void OuvrirEleve(std::uint32_t eleve) override { Ouverts.push_back(eleve); }
  TNetBaseZoK*& LaBase;
  std::vector<std::uint32_t> Selection, Ouverts;
};

class TContextePersonnelsEssai : public IContexteAffichagePersonnel {
 public:
  explicit TContextePersonnelsEssai(TNetBaseZoK*& base) : LaBase(base) {}
  TNetBase* Base() override { return LaBase; }
  std::vector<std::uint32_t> ElementsSelectionnes() override { return Selection; }
  TNetBaseZoK*& LaBase;
  std::vector<std::uint32_t> Selection;
};

class AffichagesPersonnelFenetreTest : public KitTest, protected TEcolePersonnels {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    MonterPersonnels();
    ASSERT_TRUE(ReglageReussi(SetGestionEleves(contexte, base->Infos(), true)));
  }
  void TearDown() override {
    DemonterPersonnels();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  // The pixels of text inside the rectangle of the picture (differing from its corner's colour).
  static int PixelsTexteDans(const QImage& image, const QRect& r) { return EncreDans(image, r); }
  static int PixelsTexte(const QImage& image, const QWidget* racine, const QWidget* controle) {
    return PixelsTexteDans(image, QRect(controle->mapTo(racine, QPoint(2, 2)), controle->size() - QSize(4, 4)));
  }
  // The rectangle of a list's cell in the picture of the window.
  static QRect Cellule(const QWidget* racine, TBVSkinListe* liste, int ligne) {
    const TRect c = liste->RectangleDeCellule(0, ligne);
    QWidget* interne = liste->ListeInterne();
    return QRect(interne->mapTo(racine, QPoint(c.Left, c.Top)), QSize(c.Right - c.Left, c.Bottom - c.Top));
  }
  static void SurDialoguePersonnel(std::function<void(TBVCustomBoiteDeDialogue&, TCadreEditIdentitePersonnel&)> action,
                                   int bouton) {
    AgirSurProchaineFenetreModale([action, bouton](QWidget* w) {
      auto* boite = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      ASSERT_NE(boite, nullptr);
      auto* cadre = dynamic_cast<TCadreEditIdentitePersonnel*>(boite->Cadre());
      ASSERT_NE(cadre, nullptr);
      action(*boite, *cadre);
      boite->Bouton(bouton)->Cliquer();
    });
  }
  TApplicationEssai application;
  TContexteResponsablesEssai responsables{base};
  TContextePersonnelsEssai personnels{base};
};

TEST_F(AffichagesPersonnelFenetreTest, GuardianDisplayShowsTheCardAboveItsStudents) {
  const double naissance = platform::EncoderDate(2010, 5, 3);
  const std::uint32_t lea = EleveComplet("MARTIN", "Léa", naissance, true, true, "123456789AB");
  MettreEnClasse(lea, 0);
  const std::uint32_t hugo = EleveComplet("MARTIN", "Hugo", naissance, false, false, "");
  const std::uint32_t anne = Responsable("MARTIN", "Anne", "3 rue des Lilas", "0600000001");
  const std::uint32_t paul = Responsable("MARTIN", "Paul", "3 rue des Lilas", "", monsieur);
  Lier(lea, anne, paul);
  Lier(hugo, anne, 0);
  TFicheAffichageInfosResponsable fiche(responsables);
  fiche.resize(LargeurAffichageInfosResponsable, 620);
  fiche.ControlePrincipal()->setGeometry(0, 0, 470, 620);
  fiche.show();
  responsables.Selection = {anne};
  fiche.Entrer();
  EXPECT_TRUE(fiche.Visualisation->isVisibleTo(&fiche));
  EXPECT_EQ(fiche.Visualisation->LabelNom->text(), "Mme MARTIN Anne");
  EXPECT_TRUE(fiche.PanelTitre->Caption().contains("Mme MARTIN Anne"));
  EXPECT_FALSE(fiche.MultiSelection->isVisibleTo(&fiche));
  EXPECT_TRUE(fiche.PanelEleves->isVisibleTo(&fiche));
  EXPECT_FALSE(fiche.PanelMultiSel->isVisibleTo(&fiche));
  ASSERT_EQ(fiche.ListeEleves->RowCount(), 2);
  EXPECT_GE(fiche.PanelEleves->y(), fiche.Visualisation->geometry().bottom()) << "the students below the card";
  QSize taille;
  fiche.GetTailleNecessaire({}, taille);
  EXPECT_EQ(taille.width(), 470);
  const QImage image = Rendu(fiche, "AffichageInfosResponsable");
  EXPECT_GT(PixelsTexte(image, &fiche, fiche.Visualisation->LabelNom), 20);
  // The first row carries the five lines of Léa, the second Hugo's two: text only in its top.
  const QRect premiere = Cellule(&fiche, fiche.ListeEleves, 0), seconde = Cellule(&fiche, fiche.ListeEleves, 1);
  EXPECT_GT(PixelsTexteDans(image, premiere.adjusted(0, 4 * 18, 0, 0)), 10) << "the fifth line";
  EXPECT_GT(PixelsTexteDans(image, seconde.adjusted(0, 0, 0, -(seconde.height() - 2 * 18))), 10);
  EXPECT_EQ(PixelsTexteDans(image, seconde.adjusted(0, 2 * 18 + 2, 0, 0)), 0) << "two lines only";
  // A click on a student opens it; below the last one nothing.
  bool continuer = true;
  fiche.OuvrirEleveDeResponsable(1, continuer);
  EXPECT_FALSE(continuer);
  fiche.OuvrirEleveDeResponsable(2, continuer);
  EXPECT_EQ(responsables.Ouverts, std::vector<std::uint32_t>{hugo});

  // None selected: the invitation, no card, no rows.
  responsables.Selection.clear();
  fiche.Actualiser(1);
  EXPECT_FALSE(fiche.Visualisation->isVisibleTo(&fiche));
  EXPECT_TRUE(fiche.LabelMessage->isVisibleTo(&fiche));
  EXPECT_EQ(fiche.LabelMessage->text(), QString::fromUtf8("Sélectionnez un responsable"));
  EXPECT_TRUE(fiche.Eleves.empty());
  EXPECT_LE(fiche.ListeEleves->RowCount(), 1) << "the list's one empty row at most";
  const QImage vide = Rendu(fiche, "AffichageInfosResponsableSansSelection");
  EXPECT_GT(PixelsTexte(vide, &fiche, fiche.LabelMessage), 20);
  EXPECT_EQ(PixelsTexteDans(vide, Cellule(&fiche, fiche.ListeEleves, 0).adjusted(1, 1, -1, -1)), 0);

  // Several: the multiple frame in its own panel, the title counting them.
  responsables.Selection = {anne, paul};
  fiche.Actualiser(1);
  EXPECT_TRUE(fiche.PanelMultiSel->isVisibleTo(&fiche));
  EXPECT_FALSE(fiche.PanelMessage->isVisibleTo(&fiche));
  EXPECT_TRUE(fiche.MultiSelection->isVisibleTo(&fiche));
  EXPECT_EQ(fiche.MultiSelection->CheckBoxMultiSMS->State(), cbUnchecked) << "neither accepts SMS";
  EXPECT_TRUE(fiche.PanelTitre->Caption().contains("2 responsables"));
}

TEST_F(AffichagesPersonnelFenetreTest, TwoGuardiansOfOneStudentListItOnce) {
  const std::uint32_t lea = EleveComplet("MARTIN", "Léa", platform::EncoderDate(2010, 5, 3), true, false, "");
  const std::uint32_t anne = Responsable("MARTIN", "Anne"), paul = Responsable("MARTIN", "Paul");
  Lier(lea, anne, paul);
  TFicheAffElevesDeResponsable fiche(responsables);
  fiche.ControlePrincipal()->setGeometry(0, 0, LargeurAffichageElevesDeResponsable, 300);
  fiche.resize(LargeurAffichageElevesDeResponsable, 300);
  fiche.show();
  responsables.Selection = {anne, paul};
  fiche.Entrer();
  EXPECT_EQ(fiche.PanelTitre->Caption(), QString::fromUtf8("Elèves"));
  ASSERT_EQ(fiche.ListeEleves->RowCount(), 1);
  EXPECT_EQ(fiche.Eleves, std::vector<std::uint32_t>{lea});
  EXPECT_GT(fiche.ListeEleves->GetLargeurColonneNommee("1"), 150) << "the column takes the width left";
  const QImage image = Rendu(fiche, "AffichageElevesDeResponsable");
  EXPECT_GT(PixelsTexteDans(image, Cellule(&fiche, fiche.ListeEleves, 0)), 40);
}

TEST_F(AffichagesPersonnelFenetreTest, StaffDisplayShowsTheFunctionOnlyForAnOtherParticipantAndAGreyBox) {
  const std::uint32_t marc = Personnel("PETIT", "Marc", "0600000001", true, "Infirmier");
  const std::uint32_t anne = Personnel("DURAND", "Anne", "", false, "ignorée");
  TFicheAffichageInfosPersonnel fiche(personnels);
  fiche.ControlePrincipal()->setGeometry(0, 0, 380, 300);
  fiche.resize(380, 300);
  fiche.show();
  fiche.Entrer();
  EXPECT_TRUE(fiche.PanelMonoSel->isVisibleTo(&fiche));
  EXPECT_EQ(fiche.PanelMonoSel->Caption, QString::fromUtf8("Sélectionnez un personnel"));
  EXPECT_FALSE(fiche.Visualisation->isVisibleTo(&fiche));

  personnels.Selection = {ElementPersonnel(GenrePersonnelAutre, marc)};
  fiche.Actualiser(1);
  TBVSkinVisualisationPersonnel& vue = *fiche.Visualisation;
  EXPECT_TRUE(vue.isVisibleTo(&fiche));
  EXPECT_EQ(vue.LabelNom->text(), "Mme Marc PETIT");
  EXPECT_TRUE(vue.PanelFonction->isVisibleTo(&vue));
  EXPECT_EQ(vue.LabelFonction->text(), "Infirmier");
  EXPECT_EQ(vue.PanelFonction->x(), 24);
  EXPECT_TRUE(vue.BtnAccepteSMS->isEnabled());
  EXPECT_TRUE(vue.BtnAccepteSMS->Enfonce());
  EXPECT_EQ(vue.PanelBoutons->width(), vue.BtnAccepteSMS->geometry().right() + 1);
  EXPECT_TRUE(fiche.PanelTitre->Caption().contains("Mme Marc PETIT"));
  // Without a mail-merge action the second test is posted, and it posts no other.
  const int postes = vue.ReessaisPostes();
  EXPECT_GT(postes, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(vue.ReessaisPostes(), postes);
  const QImage image = Rendu(fiche, "AffichageInfosPersonnel");
  EXPECT_GT(PixelsTexte(image, &fiche, vue.LabelNom), 20);
  EXPECT_GT(PixelsTexte(image, &fiche, vue.LabelFonction), 20);
  // The toggle stores at once.
  vue.BtnAccepteSMSClick();
  EXPECT_FALSE(Lire(marc).AvecSMS);
  EXPECT_FALSE(vue.BtnAccepteSMS->Enfonce());

  // A president has no function line; without a mobile its toggle is disabled with its hint.
  personnels.Selection = {ElementPersonnel(GenrePersonnelPresident, anne)};
  fiche.Actualiser(1);
  EXPECT_FALSE(vue.PanelFonction->isVisibleTo(&vue));
  EXPECT_FALSE(vue.BtnAccepteSMS->isEnabled());
  EXPECT_EQ(vue.BtnAccepteSMS->toolTip(),
            QString::fromUtf8("Envoi de SMS impossible, aucun numéro de téléphone portable saisi"));

  // Several, one accepting SMS: the grey box; checked, the one with a mobile accepts.
  (void)Personnel("BLANC", "Luc", "0600000002", true);
  const std::uint32_t luc = NumeroCourantTable(TAccesResponsables::Table(base));
  personnels.Selection = {ElementPersonnel(GenrePersonnelPresident, anne), ElementPersonnel(GenrePersonnelAutre, luc),
                          ElementPersonnel(GenrePersonnelAutre, marc)};
  fiche.Actualiser(1);
  EXPECT_FALSE(fiche.PanelMonoSel->isVisibleTo(&fiche));
  EXPECT_TRUE(fiche.PanelMultiSel->isVisibleTo(&fiche));
  EXPECT_TRUE(fiche.CheckBoxMultiSMS->AllowGrayed);
  EXPECT_EQ(fiche.CheckBoxMultiSMS->State(), cbGrayed);
  EXPECT_TRUE(fiche.PanelTitre->Caption().contains("3 personnels"));
  const QImage multi = Rendu(fiche, "AffichageInfosPersonnelMulti");
  EXPECT_GT(PixelsTexte(multi, &fiche, fiche.CheckBoxMultiSMS), 20);
  fiche.CheckBoxMultiSMS->SetEtat(cbChecked);
  fiche.CheckBoxMultiSMSMouseUp();
  EXPECT_TRUE(Lire(marc).AvecSMS);
  EXPECT_FALSE(Lire(anne).AvecSMS) << "no mobile";
  EXPECT_EQ(fiche.CheckBoxMultiSMS->State(), cbGrayed) << "shown again as stored";
  ASSERT_FALSE(Messages.empty());
  EXPECT_EQ(Messages.back(), "1 personnel(s) n'ont pas de portable");
}

TEST_F(AffichagesPersonnelFenetreTest, StaffDialogLimitsItsEditorsAndKeepsARefusedSaveOpen) {
  const std::uint32_t marc = Personnel("PETIT", "Marc", "0600000001", false, "Infirmier");
  TInfosAffPersonnel infos(base);
  ASSERT_TRUE(infos.Definir(GenrePersonnelAutre, marc));
  Sauver();
  SurDialoguePersonnel(
      [&](TBVCustomBoiteDeDialogue& boite, TCadreEditIdentitePersonnel& cadre) {
        EXPECT_EQ(boite.Caption(), QString::fromUtf8("Identité"));
        EXPECT_FALSE(boite.Bouton(BVBOK)->isEnabled());
        EXPECT_EQ(cadre.ZoKPanelNom->maxLength(), 30);
        EXPECT_EQ(cadre.ZoKPanelPrenom->maxLength(), 30);
        EXPECT_EQ(cadre.ZokPanelEMail->maxLength(), 50);
        EXPECT_EQ(cadre.PanelAdresse->NbCaracteresCodePostal(), 5u);
        EXPECT_EQ(cadre.PanelAdresse->NbCaracteresAdresse(), 32u);
        EXPECT_TRUE(cadre.PanelCivilite->isVisibleTo(&cadre));
        EXPECT_EQ(cadre.CBCivilite->currentText(), "Mme");
        EXPECT_EQ(cadre.ZoKPanelNom->text(), "PETIT");
        // Enter in the unchanged name enables Validate.
        QTest::keyClick(cadre.ZoKPanelNom, Qt::Key_Return);
        EXPECT_TRUE(boite.Bouton(BVBOK)->isEnabled());
        const QImage image = Rendu(cadre, "CadreEditIdentitePersonnel");
        EXPECT_GT(PixelsTexte(image, &cadre, cadre.ZoKPanelNom), 20);
        cadre.ZoKPanelPrenom->setText("Marc-Antoine");
      },
      BVBOK);
  EXPECT_EQ(EditerIdentitePersonnel(&infos), 0);
  {
    const TypeResponsable lu = Lire(marc);
    EXPECT_EQ(LireTexteCourt(&lu.Prenoms), "Marc-Antoine");
  }
  EXPECT_EQ(infos.Fiche.Fonction, "Infirmier");
  // A refused save shows its text and the dialog again; a cancel there leaves the base.
  Sauver();
  servicesPers.RefuserAutres = true;
  int montres = 0;
  SurDialoguePersonnel(
      [&](TBVCustomBoiteDeDialogue&, TCadreEditIdentitePersonnel& cadre) {
        ++montres;
        cadre.ZoKPanelNom->setText("DUPUIS");
        cadre.ActiverValider();
        SurDialoguePersonnel(
            [&](TBVCustomBoiteDeDialogue&, TCadreEditIdentitePersonnel& encore) {
              ++montres;
              EXPECT_EQ(encore.ZoKPanelNom->text(), "DUPUIS") << "what was typed stays";
            },
            BVBCancel);
      },
      BVBOK);
  Messages.clear();
  EXPECT_EQ(EditerIdentitePersonnel(&infos), 0);
  EXPECT_EQ(montres, 2);
  EXPECT_EQ(Messages, std::vector<std::string>{"Refusé"});
  EXPECT_EQ(infos.Fiche.Nom, "PETIT") << "the copy read back";
  AttendreBaseInchangee();
  // Without the civilities managed the line is hidden; in consultation nothing is edited.
  servicesResp.Civilite = false;
  application.Consultation = true;
  SurDialoguePersonnel(
      [&](TBVCustomBoiteDeDialogue&, TCadreEditIdentitePersonnel& cadre) {
        EXPECT_FALSE(cadre.PanelCivilite->isVisibleTo(&cadre));
        EXPECT_FALSE(cadre.ZoKPanelNom->isEnabled());
        EXPECT_FALSE(cadre.PanelAdresse->isEnabled());
      },
      BVBCancel);
  (void)EditerIdentitePersonnel(&infos);
}

}  // namespace
}  // namespace brevanor::test
