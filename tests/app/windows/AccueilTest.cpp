// The home screen in a main window of the test's own, over a base made through the product's
// orders, painted offscreen: the buttons that show by the access mode and the features, their
// places read at computed points, the command each one runs after its click (dropped when a
// base is open by then), the welcome picture by the screen's height and the signature kept in
// the lower right corner.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <memory>
#include <set>
#include <string_view>

#include "OutilsEdition.h"
#include "app/windows/Accueil.h"
#include "app/windows/FenetrePrincipale.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Panneaux.h"

namespace brevanor::test {

namespace {

class Accueil : public EditionOuverte {
 protected:
  // The main window shown at that size, the home screen made in it and shown.
  void Montrer(int largeur, int hauteur) {
    Fenetre = std::make_unique<TFenetrePrincipaleEssai>();
    Fenetre->resize(largeur, hauteur);
    Fenetre->show();
    Logo = std::make_unique<TFicheLogo>(Fenetre.get());
    Logo->Montrer(true);
  }
  void Fonctionnalites(std::set<std::string, std::less<>> actives) {
    Application->FonctionnalitesBase = [actives = std::move(actives)](std::string_view cle) {
      return actives.contains(cle);
    };
  }
  // The button shows its white tile at its place in the painted window.
  static bool TuileEn(const QImage& image, QPoint point) {
    const QColor c = image.pixelColor(point);
    return c.red() > 240 && c.green() > 240 && c.blue() > 240;
  }
  void TearDown() override {
    Logo.reset();
    Fenetre.reset();
    EditionOuverte::TearDown();
  }
  std::unique_ptr<TFenetrePrincipaleEssai> Fenetre;
  std::unique_ptr<TFicheLogo> Logo;
};

TEST_F(Accueil, EnConsultationSeulOuvrirSAfficheEnBasAGauche) {
  Ouvrir();
  Application->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  Fonctionnalites({"ImportSTSWEB", "LectureGEP", "LecturePROSEC", "ImportGEP"});
  Montrer(1000, 700);
  ASSERT_EQ(Logo->PanelLogo->parentWidget(), Fenetre.get());
  EXPECT_EQ(Logo->PanelLogo->geometry(), QRect(0, 0, 1000, 700));
  EXPECT_TRUE(Logo->isHidden());
  const int h = Logo->PanelLogo->height();
  EXPECT_EQ(Logo->ButtonOuvrir->geometry(), QRect(20, h - 60, 43, 40));
  for (TBVFlatBoutonImage* b : {Logo->ButtonSTSWEB, Logo->BtnCreerBaseAPartirAncienne, Logo->BtnPrevisionGEPAvecPrev,
                                Logo->ButtonCreerAvecPrev})
    EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
  const QImage image = KitTest::Rendu(*Fenetre, "AccueilConsultation");
  EXPECT_TRUE(TuileEn(image, {20 + 3, h - 60 + 20}));
  // Right of it, where the next button would be, the welcome picture's sea.
  EXPECT_FALSE(TuileEn(image, {63 + 3, h - 60 + 20}));
}

TEST_F(Accueil, UnBoutonCacheNeLaissePasDeVide) {
  Ouvrir();
  struct TCas {
    std::set<std::string, std::less<>> Actives;
    std::array<int, 5> Gauches;  // -1: hidden
  };
  const TCas cas[] = {
      {{"ImportSTSWEB", "LectureGEP"}, {20, 63, 106, 149, 200}},
      {{"LectureGEP"}, {20, -1, 63, 106, 157}},
      {{}, {20, -1, 63, -1, 106}},
  };
  Montrer(1000, 700);
  const int h = Logo->PanelLogo->height();
  for (const TCas& c : cas) {
    Fonctionnalites(c.Actives);
    Logo->AfficherBoutons(false);
    const QImage image = KitTest::Rendu(*Fenetre, "Accueil");
    const TBVFlatBoutonImage* boutons[] = {Logo->ButtonOuvrir, Logo->ButtonSTSWEB, Logo->BtnCreerBaseAPartirAncienne,
                                           Logo->BtnPrevisionGEPAvecPrev, Logo->ButtonCreerAvecPrev};
    for (std::size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(boutons[i]->objectName().toStdString() + " avec " + std::to_string(c.Actives.size()));
      EXPECT_EQ(boutons[i]->isHidden(), c.Gauches[i] < 0);
      if (c.Gauches[i] < 0) continue;
      EXPECT_EQ(boutons[i]->x(), c.Gauches[i]);
      EXPECT_EQ(boutons[i]->y(), h - boutons[i]->height() - 20);
      EXPECT_TRUE(TuileEn(image, {c.Gauches[i] + 3, h - 20 - boutons[i]->height() / 2}));
    }
  }
  // The hide-all flag hides every one.
  Logo->AfficherBoutons(true);
  EXPECT_TRUE(Logo->ButtonOuvrir->isHidden());
}

TEST_F(Accueil, UnBoutonLanceSaCommandeParSonNomApresLeClic) {
  Fonctionnalites({"ImportSTSWEB"});
  QMenuBar barre;
  std::vector<std::string> lancees;
  for (const char* nom : {"CmdChargerBase", "STSWEBConstruire"}) {
    QAction* item = barre.addAction(nom);
    item->setObjectName(nom);
    DefinirClicMenu(item, [&lancees, nom](QObject*) { lancees.push_back(nom); });
  }
  InterfaceurPrincipal()->EnregistrerMenu(&barre);
  Montrer(1000, 700);
  QTest::mouseClick(Logo->ButtonOuvrir, Qt::LeftButton);
  EXPECT_TRUE(lancees.empty());  // not inside the click
  EXPECT_TRUE(ExecuterTraitementDiffere());
  EXPECT_EQ(lancees, std::vector<std::string>{"CmdChargerBase"});
  QTest::mouseClick(Logo->ButtonSTSWEB, Qt::LeftButton);
  EXPECT_TRUE(ExecuterTraitementDiffere());
  EXPECT_EQ(lancees.back(), "STSWEBConstruire");
  // An item the menu does not hold: nothing is queued.
  QTest::mouseClick(Logo->ButtonCreerAvecPrev, Qt::LeftButton);
  EXPECT_FALSE(ExecuterTraitementDiffere());
  EXPECT_EQ(lancees.size(), 2u);
  // A command whose turn comes with a base open (opened meanwhile) is dropped.
  QTest::mouseClick(Logo->ButtonOuvrir, Qt::LeftButton);
  Ouvrir();
  EXPECT_TRUE(ExecuterTraitementDiffere());
  EXPECT_EQ(lancees.size(), 2u);
  EXPECT_EQ(InterfaceurPrincipal()->Traitements().Nombre(), 0);
}

TEST_F(Accueil, ImageParHauteurDEcranEtSignatureDansLeCoin) {
  Ouvrir();
  Ecran(1024, 768);
  Montrer(1300, 800);
  EXPECT_EQ(Logo->ImageNaturelle.size(), QSize(1229, 768));  // the smallest picture
  EXPECT_EQ(Logo->ImageAccueil->geometry(), QRect(0, 0, 1300, 800));  // stretched over the panel
  const QSize signature = Logo->ImageBrevanor->size();
  EXPECT_GT(signature.width(), 2);
  EXPECT_EQ(Logo->ImageBrevanor->pos(), QPoint(1300 - signature.width() - 20, 800 - signature.height() - 20));
  Fenetre->resize(900, 600);
  QApplication::sendPostedEvents();
  EXPECT_EQ(Logo->PanelLogo->size(), QSize(900, 600));
  EXPECT_EQ(Logo->ImageAccueil->geometry(), QRect(0, 0, 1229, 768));  // natural size, upper left
  EXPECT_EQ(Logo->ImageBrevanor->pos(), QPoint(900 - signature.width() - 20, 600 - signature.height() - 20));
  EXPECT_EQ(Logo->ButtonOuvrir->pos(), QPoint(20, 600 - 60));
  // The signature's white letters are painted there.
  const QImage image = KitTest::Rendu(*Fenetre, "AccueilSignature");
  int blancs = 0;
  const QRect zone(Logo->ImageBrevanor->pos(), signature);
  for (int y = zone.top(); y < zone.top() + zone.height(); ++y)
    for (int x = zone.left(); x < zone.left() + zone.width(); ++x) blancs += qGray(image.pixel(x, y)) > 235;
  EXPECT_GT(blancs, 100);
  // Other screen heights pick the other pictures.
  for (const auto& [hauteur, attendue] : {std::pair{768, QSize(1229, 768)}, {1024, QSize(1628, 1024)},
                                          {1025, QSize(1920, 1200)}}) {
    Ecran(1600, hauteur);
    TFicheLogo autre(Fenetre.get());
    EXPECT_EQ(autre.ImageNaturelle.size(), attendue) << hauteur;
  }
}

TEST_F(Accueil, LaDestructionFaitOublierLAccueil) {
  Ouvrir();
  Montrer(800, 600);
  QPointer<QWidget> panneau = Logo->PanelLogo;
  Logo.reset();
  EXPECT_EQ(Fenetre->Oublis, 1);
  EXPECT_TRUE(panneau.isNull());  // taken back into the form and freed with it
  // A main window freed first takes the panel with it; the form then frees what is left.
  Montrer(800, 600);
  panneau = Logo->PanelLogo;
  Fenetre.reset();
  EXPECT_TRUE(panneau.isNull());
  Logo.reset();
}

}  // namespace

}  // namespace brevanor::test
