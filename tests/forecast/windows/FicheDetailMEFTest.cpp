// The MEF detail window built through its registration, entered offscreen over two MEF whose
// relations are made by the orders and painted: the common title band, the merged row's
// summed headcount, "XX" in red for pupils per group that differ; the buttons' states.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <memory>

#include "forecast/windows/FicheDetailMEF.h"
#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "model/reference/OutilDuree.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {


class FicheDetailMEFTest : public EssaiPrevision {
 protected:
  void SetUp() override {
    EssaiPrevision::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    EnregistrerFicheDetailMEF([this] { return static_cast<TNetBase*>(Base); });
  }
  void TearDown() override {
    Fiche.reset();
    RetirerFicheDetailMEF();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiPrevision::TearDown();
  }
  // Through the registration, or over scripted dialogs.
  void Ouvrir(IServicesDetailMEF* services = nullptr) {
    if (services != nullptr)
      Fiche = std::make_unique<TFicheDetailMEF>(Base, nullptr, services);
    else
      Fiche.reset(dynamic_cast<TFicheDetailMEF*>(ConstruireFiche("TFicheDetailMEF")));
    ASSERT_NE(Fiche, nullptr);
    Fiche->resize(840, 300);
    TInfosDisposition d;
    d.NiveauLargeur = 6;
    Fiche->Placer(d, Fiche->size(), TRect{0, 0, 840, 300});
    Fiche->Entrer();
    Fiche->ListeDetailMef->ListeInterne()->SetDefaultRowHeight(18);
    Fiche->show();
  }
  QRect Cellule(const char* colonne, int ligne) {
    TBVSkinListe& l = *Fiche->ListeDetailMef;
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    return QRect(l.XColonneNommee(colonne), rangee.Top, l.GetLargeurColonneNommee(colonne), rangee.Hauteur())
        .translated(l.ListeInterne()->mapTo(Fiche.get(), QPoint(0, 0)))
        .adjusted(1, 1, -1, -1);
  }
  static int Pixels(const QImage& image, const QRect& r, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  std::unique_ptr<TFicheDetailMEF> Fiche;
};

TEST_F(FicheDetailMEFTest, TwoMEFShowTheCommonRowUnderItsBandWithXXInRed) {
  const std::uint32_t a = Mef("M1", "Seconde A"), b = Mef("M2", "Seconde B");
  const std::uint32_t maths = Matiere("MATHS");
  const std::uint32_t ma = RelationDe(a, maths, 4 * Heure), mb = RelationDe(b, maths, 4 * Heure);
  Nombre(ma, "TOrdreModifierEffectifParGroupeRelationMatiereMEF", 12);
  Nombre(mb, "TOrdreModifierEffectifParGroupeRelationMatiereMEF", 15);
  SessionPrevision(Base).MEFsDuDetail = {a, b};
  Ouvrir();
  TBVSkinListe& l = *Fiche->ListeDetailMef;
  ASSERT_EQ(l.FixedRows(), 3);
  ASSERT_EQ(l.RowCount(), 3 + 2);  // the common title and the merged row
  ASSERT_NE(Fiche->LigneDe(3), nullptr);
  EXPECT_TRUE(Fiche->LigneDe(3)->EstTitre());
  EXPECT_EQ(Fiche->LigneDe(4)->Relations.size(), 2u);
  const QImage image = KitTest::Rendu(*Fiche, "detail-mef");
  const QRect bande = Cellule("ColMatiereDetail", 3);
  EXPECT_GT(Pixels(image, bande, [](QColor c) { return c == QColor(0xC0, 0xC0, 0xC0); }), bande.width() * bande.height() / 2);
  const QRect xx = Cellule("ColEffectifParGroupe", 4);
  EXPECT_GT(Pixels(image, xx, [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }), 5);
  const QRect matiere = Cellule("ColMatiereDetail", 4);
  EXPECT_EQ(Pixels(image, matiere, [](QColor c) { return c.red() > 180 && c.green() < 90; }), 0);
  // The group titles in the upper title row over the middle of their groups, the columns' own
  // titles in the lower one.
  const auto encre = [](QColor k) { return k.lightness() < 140; };
  EXPECT_GT(Pixels(image, Cellule("ColDureeMinMaxGEP", 0), encre), 3);
  EXPECT_GT(Pixels(image, Cellule("ColDureeReduiteTA", 0), encre), 3);
  EXPECT_GT(Pixels(image, Cellule("ColDureeEnseigneeGEP", 1), encre), 3);
  EXPECT_EQ(Pixels(image, Cellule("ColMatiereDetail", 0), encre), 0);
  EXPECT_GT(Pixels(image, Cellule("ColMatiereDetail", 1), encre), 3);
  // Nothing deactivated, nothing selected: both buttons off.
  EXPECT_FALSE(Fiche->BtnSupprimer->isEnabled());
  EXPECT_FALSE(Fiche->BtnCreerSousService->isEnabled());
}

TEST_F(FicheDetailMEFTest, NoMEFSelectedHidesTheListAndConsultationHasNoCreationRow) {
  const std::uint32_t a = Mef("M1", "Seconde");
  (void)Relation(a, "MATHS", 4 * Heure);
  Ouvrir();
  EXPECT_TRUE(Fiche->PanelFondDetailMef->isHidden());
  SessionPrevision(Base).MEFsDuDetail = {a};
  Application.Consultation = true;
  Fiche->Rafraichir(false, true);
  EXPECT_FALSE(Fiche->PanelFondDetailMef->isHidden());
  EXPECT_EQ(Fiche->ListeDetailMef->FixedRows(), 2);
  EXPECT_EQ(Fiche->ListeDetailMef->RowCount(), 2 + 1);  // one MEF: no title row
  (void)KitTest::Rendu(*Fiche, "detail-mef-consultation");
}

// The sub-service button on the one selected service: the list then shows the service and its
// two sub-services, their subject written in the rows below; the button now adds one more.
TEST_F(FicheDetailMEFTest, SubServiceButtonSplitsTheSelectedService) {
  const std::uint32_t a = Mef("M1", "Seconde");
  const std::uint32_t rel = Relation(a, "MATHS", 4 * Heure);
  SessionPrevision(Base).MEFsDuDetail = {a};
  Ouvrir();
  TBVSkinListe& l = *Fiche->ListeDetailMef;
  ASSERT_EQ(l.RowCount(), 3 + 1);
  QWidget* interne = l.ListeInterne();
  QTest::mouseClick(interne, Qt::LeftButton, {}, interne->mapFrom(Fiche.get(), Cellule("ColMatiereDetail", 3).center()));
  ASSERT_TRUE(Fiche->BtnCreerSousService->isEnabled());
  QTest::mouseClick(Fiche->BtnCreerSousService, Qt::LeftButton);
  EXPECT_EQ(TRelationMatiereMEF::Filles(Base, rel).size(), 2u);
  ASSERT_EQ(l.RowCount(), 3 + 3);
  EXPECT_NE(Fiche->LigneDe(4)->SousService, 0);
  EXPECT_NE(Fiche->LigneDe(5)->SousService, 0);
  const QImage image = KitTest::Rendu(*Fiche, "detail-mef-sous-services");
  const auto encre = [](QColor c) { return c.lightness() < 100; };
  EXPECT_GT(Pixels(image, Cellule("ColMatiereDetail", 4), encre), 5);
  EXPECT_GT(Pixels(image, Cellule("ColMatiereDetail", 5), encre), 5);
  // The service stays selected; the button adds one sub-service.
  ASSERT_EQ(l.NombreLignesSelectionnees(), 1);
  EXPECT_EQ(Fiche->LigneChoisie(1), Fiche->LigneDe(3));
  QTest::mouseClick(Fiche->BtnCreerSousService, Qt::LeftButton);
  EXPECT_EQ(TRelationMatiereMEF::Filles(Base, rel).size(), 3u);
  EXPECT_EQ(l.RowCount(), 3 + 4);
}

// An edit opened on the GEP split cell: the scripted chooser's one hour is stored and the cell,
// empty before, now shows it.
TEST_F(FicheDetailMEFTest, EditingTheSplitCellStoresTheChosenDuration) {
  struct Choix : IServicesDetailMEF {
    std::int32_t ChoisirPas(const char*, std::int32_t) override { return Pas; }
    std::int32_t Pas = 0;
  } choix;
  const std::uint32_t a = Mef("M1", "Seconde");
  const std::uint32_t rel = Relation(a, "MATHS", 4 * Heure);
  Duree(rel, "TOrdreModifierDureeMinimumRelationMatiereMEF", 4 * Heure);
  Duree(rel, "TOrdreModifierDureeMaximumRelationMatiereMEF", 4 * Heure);
  choix.Pas = TOutilDuree::DureeVersPas(Contexte, TDuree(Heure));
  SessionPrevision(Base).MEFsDuDetail = {a};
  Ouvrir(&choix);
  TBVSkinListe& l = *Fiche->ListeDetailMef;
  const auto encre = [](QColor c) { return c.lightness() < 100; };
  EXPECT_EQ(Pixels(KitTest::Rendu(*Fiche, "detail-mef-avant-dedoublement"), Cellule("ColDureeDedoubleeGEP", 3), encre), 0);
  const int c = l.NumeroColonneAffichee(l.GetRangColonneNommee("ColDureeDedoubleeGEP"));
  ASSERT_TRUE(l.ListeInterne()->EditerCelluleCourante(TListCoord{c - 1, 3}));  // grid columns from 0
  TypeRelationMatiereMEF r;
  ASSERT_TRUE(TRelationMatiereMEF::Lire(Base, rel, r));
  EXPECT_NEAR(r.DureeDedoublee, Heure, 1e-9);
  EXPECT_NEAR(r.DureeMaximum, 5 * Heure, 1e-9);
  // The edited row is now selected: its text white on the selection's blue.
  const auto blanc = [](QColor c) { return c.lightness() > 220; };
  const QImage apres = KitTest::Rendu(*Fiche, "detail-mef-dedoublement");
  EXPECT_GT(Pixels(apres, Cellule("ColDureeDedoubleeGEP", 3), blanc), 5);
  EXPECT_EQ(Pixels(apres, Cellule("ColDureeReduiteTA", 3), blanc), 0);
}

// The creation row's subject makes a service for both MEF, listed under the common subjects;
// a click on the activation column's title then switches every service off.
TEST_F(FicheDetailMEFTest, CreationRowSubjectAndTheActivationTitleClick) {
  struct Choix : IServicesDetailMEF {
    bool ChoisirMatiere(std::uint32_t& m) override { return (m = Matiere) != 0; }
    bool Question(const std::string&, bool) override { return ++Questions > 0; }
    std::uint32_t Matiere = 0;
    int Questions = 0;
  } choix;
  const std::uint32_t a = Mef("M1", "Seconde A"), b = Mef("M2", "Seconde B");
  choix.Matiere = Matiere("SVT");
  SessionPrevision(Base).MEFsDuDetail = {a, b};
  Ouvrir(&choix);
  TBVSkinListe& l = *Fiche->ListeDetailMef;
  ASSERT_EQ(l.RowCount(), 3);
  QWidget* interne = l.ListeInterne();
  QTest::mouseClick(interne, Qt::LeftButton, {}, interne->mapFrom(Fiche.get(), Cellule("ColMatiereDetail", 2).center()));
  ASSERT_EQ(l.RowCount(), 3 + 2);
  const TLigneDetailMEF* ligne = Fiche->LigneDe(4);
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(ligne->Relations.size(), 2u);
  const auto encre = [](QColor k) { return k.lightness() < 100; };
  const QImage creation = KitTest::Rendu(*Fiche, "detail-mef-creation");
  EXPECT_GT(Pixels(creation, Cellule("ColMatiereDetail", 4), encre), 5);
  EXPECT_GT(Pixels(creation, Cellule("ColActivationDetail", 4), [](QColor k) { return k.green() > 120 && k.red() < 100; }), 5);

  QTest::mouseClick(interne, Qt::LeftButton, {},
                    interne->mapFrom(Fiche.get(), Cellule("ColActivationDetail", 0).center()));
  EXPECT_EQ(choix.Questions, 1);
  for (const std::uint32_t n : Fiche->LigneDe(4)->Relations) {
    TypeRelationMatiereMEF r;
    ASSERT_TRUE(TRelationMatiereMEF::Lire(Base, n, r));
    EXPECT_EQ(r.Desactivee, 1) << n;
  }
  EXPECT_TRUE(Fiche->BtnSupprimer->isEnabled());
  // The switched-off service's picture: red, no green.
  const QImage apres = KitTest::Rendu(*Fiche, "detail-mef-desactive");
  EXPECT_GT(Pixels(apres, Cellule("ColActivationDetail", 4), [](QColor k) { return k.red() > 180 && k.green() < 90; }), 3);
  EXPECT_EQ(Pixels(apres, Cellule("ColActivationDetail", 4), [](QColor k) { return k.green() > 120 && k.red() < 100; }), 0);
}

// The key button's column options hide the weighting and the GEP columns; the list shows the
// others, its establishment group title still over its columns.
TEST_F(FicheDetailMEFTest, TheColumnOptionsHideTheirColumns) {
  struct Choix : IServicesDetailMEF {
    bool ChoisirColonnes(std::uint8_t& o) override { return (o = MasquerPonderationDetail | MasquerGEPDetail), true; }
  } choix;
  const std::uint32_t a = Mef("M1", "Seconde");
  (void)Relation(a, "MATHS", 4 * Heure);
  SessionPrevision(Base).MEFsDuDetail = {a};
  Ouvrir(&choix);
  TBVSkinListe& l = *Fiche->ListeDetailMef;
  ASSERT_TRUE(l.ColonneVisible("ColPonderationDetail"));
  ASSERT_TRUE(l.OnBoutonCleClick);
  l.OnBoutonCleClick(&l);
  EXPECT_FALSE(l.ColonneVisible("ColPonderationDetail"));
  EXPECT_FALSE(l.ColonneVisible("ColDureeMinMaxGEP"));
  EXPECT_TRUE(l.ColonneVisible("ColModaliteDetail"));
  EXPECT_TRUE(l.ColonneVisible("ColDureeEnseigneeETA"));
  const QImage image = KitTest::Rendu(*Fiche, "detail-mef-colonnes");
  EXPECT_GT(Pixels(image, Cellule("ColDureeReduiteTA", 0), [](QColor k) { return k.lightness() < 140; }), 3);
}

}  // namespace
}  // namespace brevanor::test
