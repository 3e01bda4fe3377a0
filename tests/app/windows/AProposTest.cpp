// The About box over a base made through the product's orders, painted offscreen: its
// geometry in the program's and the base's modes read at computed points, the base's file
// details, and its comment, which marks the base as changed only when it really differs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <memory>

#include "OutilsEdition.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/TachesAutomatiques.h"
#include "app/application/VersionProgramme.h"
#include "app/windows/APropos.h"
#include "app/windows/FichesBase.h"
#include "kernel/Traduire.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor::test {

namespace {

class APropos : public EditionOuverte {
 protected:
  std::unique_ptr<TAboutBox> Boite(int mode) {
    std::unique_ptr<TAboutBox> boite(TAboutBox::Creer(nullptr));
    boite->Mode = mode;
    boite->show();
    return boite;
  }
  // The geometry every mode shares: 411 wide, the picture 391 wide at (10, 5), the panel 5
  // pixels under it, OK right-aligned at 401 and 5 pixels under the panel, the client area
  // ending 5 pixels under OK.
  void VerifierGeometrie(TAboutBox& boite, QWidget* panneau) {
    const QPoint origine = boite.contentsRect().topLeft();
    auto dans = [&](QWidget* w) { return QRect(w->mapTo(&boite, QPoint(0, 0)) - origine, w->size()); };
    EXPECT_EQ(boite.ClientWidth(), 411);
    EXPECT_EQ(dans(boite.Image1).topLeft(), QPoint(10, 5));
    EXPECT_EQ(boite.Image1->width(), 391);
    EXPECT_GT(boite.Image1->height(), 20);
    const QRect p = dans(panneau);
    EXPECT_EQ(p.topLeft(), QPoint(10, 5 + boite.Image1->height() + 5));
    EXPECT_EQ(p.width(), 391);
    const QRect ok = dans(boite.BtnOk);
    EXPECT_EQ(ok.x() + ok.width(), 401);
    EXPECT_EQ(ok.y(), p.y() + p.height() + 5);
    EXPECT_EQ(boite.ClientHeight(), ok.y() + ok.height() + 5);
  }
  TPreferencesUtilisateur& Preferences() {
    return dynamic_cast<TParametresUtilisateurPreferences&>(*Application->ParametresUtilisateur()).Preferences(0);
  }
};

TEST_F(APropos, LeProgrammeEnMode0) {
  Ouvrir();
  std::unique_ptr<TAboutBox> boite = Boite(TAboutBox::ModeProgramme);
  EXPECT_EQ(boite->Caption().toStdString(), "À propos");
  EXPECT_FALSE(boite->PanelPropos->isHidden());
  EXPECT_TRUE(boite->PanelProposBase->isHidden());
  VerifierGeometrie(*boite, boite->PanelPropos);
  EXPECT_EQ(boite->Version->text().toStdString(), TexteVersion(true, true, 3, Application.get()));
  EXPECT_TRUE(boite->Copyright->text().startsWith(QStringLiteral("© ")));
  EXPECT_TRUE(boite->Telephone->text().startsWith(QStringLiteral("Tél. : ")));
  const QImage image = KitTest::Rendu(*boite, "AProposProgramme");
  for (QLabel* l : {boite->Version, boite->Copyright, boite->Telephone})
    EXPECT_GT(PixelsSombres(image, Zone(l, boite.get())), 10) << l->objectName().toStdString();
}

TEST_F(APropos, LaBaseEnMode1EtSansFichierEnMode2) {
  Ouvrir();
  Preferences().AProposAChaqueEnregistrerSous = 0;
  std::unique_ptr<TAboutBox> boite = Boite(TAboutBox::ModeBase);
  EXPECT_EQ(boite->Caption().toStdString(), "À propos de la base");
  EXPECT_TRUE(boite->PanelPropos->isHidden());
  VerifierGeometrie(*boite, boite->PanelProposBase);
  // The whole name, or a long one shortened in its middle.
  const QString nom = boite->NomDeLaBase->text();
  EXPECT_TRUE(nom.toStdString() == Fichier || (nom.contains(QChar(0x2026)) && nom.endsWith("Lycee.ZOK")))
      << nom.toStdString();
  EXPECT_LE(QFontMetrics(boite->NomDeLaBase->font()).horizontalAdvance(nom), boite->NomDeLaBase->width());
  EXPECT_EQ(boite->Label13->text().toStdString(), TexteTailleFichier(std::filesystem::file_size(Fichier)));
  EXPECT_EQ(boite->Label11->text(), TexteDateHeureFichier(DateFichier(Fichier)));
  EXPECT_TRUE(boite->CheckBoxAfficherAPropos->Checked());  // the preference is off
  const QImage image = KitTest::Rendu(*boite, "AProposBase");
  for (QLabel* l : {boite->NomDeLaBase, boite->Label11, boite->Label13})
    EXPECT_GT(PixelsSombres(image, Zone(l, boite.get())), 10) << l->objectName().toStdString();
  const int hauteurMode1 = boite->ClientHeight();

  std::unique_ptr<TAboutBox> sansFichier = Boite(TAboutBox::ModeBaseSansFichier);
  VerifierGeometrie(*sansFichier, sansFichier->PanelProposBase);
  EXPECT_EQ(sansFichier->NomDeLaBase->text().toStdString(), "Lycee.ZOK");
  for (QLabel* l : {sansFichier->Label5, sansFichier->Label11, sansFichier->Label6, sansFichier->Label13})
    EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
  EXPECT_LT(sansFichier->ClientHeight(), hauteurMode1);  // the hidden lines leave no gap
  KitTest::Rendu(*sansFichier, "AProposBaseSansFichier");
}

TEST(AProposTaille, TailleDuFichierEnKoOuEnOctets) {
  EXPECT_EQ(TexteTailleFichier(1023), "1023 octets");
  EXPECT_EQ(TexteTailleFichier(1024), "2 Ko");
  EXPECT_EQ(TexteTailleFichier(10 * 1024 + 5), "11 Ko");
}

TEST_F(APropos, LeCommentaireNeModifieLaBaseQueSIlDiffere) {
  TNetBaseZoK& base = Ouvrir();
  // A new base's comment is the translated default.
  ASSERT_EQ(base.Infos().Textes[TAboutBox::GenreCommentaire], TraduireOuCle("WinFichiCommentaireFichier"));
  {
    // The same text: the base is left as it was.
    std::unique_ptr<TAboutBox> boite = Boite(TAboutBox::ModeBase);
    QTest::mouseClick(boite->BtnOk, Qt::LeftButton);
    EXPECT_TRUE(boite->isHidden());
    EXPECT_FALSE(base.Session()->EstOuverte());
  }
  {
    // A new text, longer than the comment holds: cut to 255 characters, the base changed,
    // and the preference follows the check box.
    std::unique_ptr<TAboutBox> boite = Boite(TAboutBox::ModeBase);
    boite->MemoApropos->setPlainText(QString(300, QChar(0xE9)));
    boite->CheckBoxAfficherAPropos->SetChecked(false);
    QTest::mouseClick(boite->BtnOk, Qt::LeftButton);
    EXPECT_EQ(base.Infos().Textes[TAboutBox::GenreCommentaire], QString(255, QChar(0xE9)).toStdString());
    EXPECT_TRUE(base.Session()->EstOuverte());
    EXPECT_EQ(Preferences().AProposAChaqueEnregistrerSous, 1);
  }
  {
    // The box shows the comment again; closing it unchanged keeps the comment.
    std::unique_ptr<TAboutBox> boite = Boite(TAboutBox::ModeBase);
    EXPECT_EQ(boite->MemoApropos->toPlainText(), QString(255, QChar(0xE9)));
    boite->hide();
    EXPECT_EQ(base.Infos().Textes[TAboutBox::GenreCommentaire], QString(255, QChar(0xE9)).toStdString());
  }
}

TEST_F(APropos, EnConsultationLeCommentaireNeSeModifiePas) {
  TNetBaseZoK& base = Ouvrir();
  Application->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  std::unique_ptr<TAboutBox> boite = Boite(TAboutBox::ModeBase);
  EXPECT_TRUE(boite->CheckBoxAfficherAPropos->isHidden());
  EXPECT_FALSE(boite->MemoApropos->isEnabled());
  const std::string avant = base.Infos().Textes[TAboutBox::GenreCommentaire];
  boite->MemoApropos->setPlainText("Autre");
  QTest::mouseClick(boite->BtnOk, Qt::LeftButton);
  EXPECT_EQ(base.Infos().Textes[TAboutBox::GenreCommentaire], avant);
  EXPECT_FALSE(base.Session()->EstOuverte());
}

TEST_F(APropos, LAProposDEnregistrementSAfficheEnMode1) {
  Ouvrir();
  int mode = -1;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* b = dynamic_cast<TAboutBox*>(w); b != nullptr && b->isVisible()) {
            mode = b->Mode;
            QTest::mouseClick(b->BtnOk, Qt::LeftButton);
          }
      },
      Qt::QueuedConnection);
  TFenetresRoutinesZOK().AfficherAProposEnregistrement();
  EXPECT_EQ(mode, TAboutBox::ModeBase);
}

}  // namespace

}  // namespace brevanor::test
