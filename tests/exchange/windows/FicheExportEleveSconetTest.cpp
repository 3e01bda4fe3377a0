// The SCONET export window, headless, on a school built through the orders: the result text,
// the categories painted in red one under another, the window's height kept to 350 pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <filesystem>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "exchange/windows/FicheExportEleveSconet.h"
#include "model/courses/Eleves.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Etablissements.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {
namespace {

class FicheExportEleveSconetEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-sconet-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole))
        << ecole.Erreur;
    Etablissement = TEtablissement::NumeroPrincipal(base);
    ASSERT_TRUE(TEtablissement::ModifierNumeroRNE(base, Etablissement, "1234567A"));
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  std::unique_ptr<TFicheZOKExportEleveSconet> Fiche() {
    std::unique_ptr<TFicheZOKExportEleveSconet> f(
        TFicheZOKExportEleveSconet::Creer(contexte, base, Etablissement, Export, true));
    f->show();
    QApplication::processEvents();
    return f;
  }
  // How many pixels of the rectangle are of that colour, near enough.
  static int Pixels(const QImage& image, const QRect& r, QColor c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor p = image.pixelColor(x, y);
        n += std::abs(p.red() - c.red()) < 60 && std::abs(p.green() - c.green()) < 60 &&
             std::abs(p.blue() - c.blue()) < 60;
      }
    return n;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t Etablissement = 0;
  TContexteExportElevesSconet Export;
};

TEST_F(FicheExportEleveSconetEssai, SansEleveLExportEstImpossible) {
  auto f = Fiche();
  EXPECT_EQ(f->Caption(), QString("Export des élèves vers SCONET"));
  EXPECT_EQ(f->LabelResultat->Caption(), QString("Export impossible\n\nIl n'y a aucun élève exportable"));
  EXPECT_EQ(f->BtnExporter->Caption(), QString("Aucun élève à exporter"));
  EXPECT_FALSE(f->BtnExporter->isEnabled());
  EXPECT_TRUE(f->LibellesPanneaux.empty());
  EXPECT_LE(f->ClientHeight(), 350);
  KitTest::Rendu(*f, "exchange-sconet-impossible");
}

TEST_F(FicheExportEleveSconetEssai, LesCategoriesEnRougeEtLaHauteurBornee) {
  for (const char* nom : {"MARTIN", "DURAND"}) {
    TypeEleve e = TEleve::Vierge(base, Etablissement);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, "Luc");
    ASSERT_TRUE(TEleve::CreerSurModele(base, e));
  }
  auto f = Fiche();
  ASSERT_GE(f->LibellesPanneaux.size(), 6u);
  EXPECT_EQ(f->LibellesPanneaux[0]->Caption(), QString("2 élève(s) sans date de naissance"));
  EXPECT_EQ(f->ClientHeight(), 350);  // 100 + the panels is more: the box scrolls
  EXPECT_GT(f->ScrollBoxResultats->verticalScrollBar()->maximum(), 0);
  const QImage image = KitTest::Rendu(*f, "exchange-sconet-categories");
  TBVLabel* premier = f->LibellesPanneaux[0];
  const QRect r(premier->mapTo(f.get(), QPoint(0, 0)), premier->size());
  EXPECT_GT(Pixels(image, r, QColor(255, 0, 0)), 20);  // red text
  EXPECT_FALSE(f->BtnExporter->isEnabled());
}

TEST_F(FicheExportEleveSconetEssai, UnVoirNeRefaitPasLaPreparationUnCorrigerLaRefait) {
  for (const char* nom : {"MARTIN", "DURAND"}) {
    TypeEleve e = TEleve::Vierge(base, Etablissement);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, "Luc");
    ASSERT_TRUE(TEleve::CreerSurModele(base, e));
  }
  auto f = Fiche();
  std::vector<int> ouvertes;
  f->OuvrirCorrection = [&](std::uint8_t categorie, const std::vector<std::uint32_t>& numeros) {
    ouvertes.push_back(categorie);
    EXPECT_FALSE(numeros.empty());
    return 1;
  };
  ASSERT_EQ(f->BoutonsPanneaux.size(), f->Modele().Panneaux().size());
  int voir = -1, corriger = -1;
  for (std::size_t i = 0; i < f->Modele().Panneaux().size(); ++i) {
    EXPECT_EQ(f->BoutonsPanneaux[i]->Caption().toStdString(), f->Modele().Panneaux()[i].Bouton);
    (f->Modele().Panneaux()[i].Bouton == "Voir" ? voir : corriger) = static_cast<int>(i);
  }
  ASSERT_GE(corriger, 0);
  const auto* avant = f->Modele().GetGestionnaire();
  if (voir >= 0) {
    f->BoutonsPanneaux[static_cast<std::size_t>(voir)]->Cliquer();
    EXPECT_EQ(f->Modele().GetGestionnaire(), avant) << "a Voir prepares nothing";
  }
  f->BoutonsPanneaux[static_cast<std::size_t>(corriger)]->Cliquer();
  EXPECT_NE(f->Modele().GetGestionnaire(), avant) << "a Corriger prepares again";
  EXPECT_EQ(ouvertes.size(), voir >= 0 ? 2u : 1u);
  // Nobody exportable: no view of the exportable students.
  EXPECT_FALSE(f->BtnVoirExportables->isEnabled());
}

}  // namespace
}  // namespace brevanor
