// The merge report window, headless, after a merge of two schools built through the orders:
// its caption, the base names, the counts painted in their cells (the courses' "after" count
// in red, the teachers' in black since they were found again by name).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

#include "admin/bases/EcolesFusionEssai.h"
#include "admin/bases/FusionBases.h"
#include "admin/mergewindows/FicheRapportFusion.h"
#include "engine/EcolesPlaceesEssai.h"
#include "engine/constraints/MoteurBase.h"
#include "ui/kit/Commun.h"
#include "kernel/Traduire.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {
namespace {

// How many pixels of the rectangle have that colour.
int Pixels(const QImage& image, const QRect& r, QColor couleur) {
  int n = 0;
  for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y)
    for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x)
      n += QColor(image.pixel(x, y)).rgb() == couleur.rgb();
  return n;
}

class FicheRapportFusionEssai : public KitTest {};

TEST_F(FicheRapportFusionEssai, TheCountsArePaintedInTheirCellsTheChangedOnesInRed) {
  const std::filesystem::path dossier =
      std::filesystem::path(::testing::TempDir()) / ("brevanor-rapport-fusion-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  test::EcrireAutreEcole(dossier / "autre.ZOK", 4);
  TContexteApplication contexte{&essai::CreerBaseProduitLisibleEssai};
  TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(contexte, dossier / "ecole.ZOK");
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(3, 2, 3, 2, 3), ecole)) << ecole.Erreur;
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  test::TServicesFusionEssai services;
  ASSERT_TRUE(FusionnerAvecBase(contexte, (dossier / "autre.ZOK").string(), services))
      << ::testing::PrintToString(services.Messages);
  LibererMoteurBase(contexte, 0);

  std::unique_ptr<TFicheRapportFusion> f(TFicheRapportFusion::Creer(services.Rapport));
  f->show();
  QApplication::processEvents();
  EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("FicRapportFusionTitreFusion")));
  EXPECT_EQ(f->LabelNomBase1->Caption(), QString("autre"));
  ASSERT_NE(f->LabelNomBase2, nullptr);
  EXPECT_EQ(f->LabelNomBase2->Caption(), QString("ecole"));
  // The list and the button lie inside the window.
  EXPECT_TRUE(f->rect().contains(f->ListeDonnees->geometry()));
  EXPECT_TRUE(f->rect().contains(f->BtnFermer->geometry()));
  const QImage image = KitTest::Rendu(*f, "admin-fusion-rapport");
  const QPoint origine = f->ListeDonnees->mapTo(f.get(), QPoint(0, 0));
  const std::vector<std::size_t> lignes = services.Rapport.LignesVisibles();
  const auto rang = [&](std::size_t ligne) {
    return static_cast<int>(std::find(lignes.begin(), lignes.end(), ligne) - lignes.begin()) + 1;
  };
  // The courses: 3 + 4 = 7, drawn in red in the "after" column; the teachers stayed, in black.
  const QRect coursApres = f->ListeDonnees->Cellule(rang(TRapportFusion::LigneCours), 3).translated(origine);
  EXPECT_GT(Pixels(image, coursApres, Qt::red), 5);
  const QRect professeursApres = f->ListeDonnees->Cellule(rang(1), 3).translated(origine);
  EXPECT_EQ(Pixels(image, professeursApres, Qt::red), 0);
  EXPECT_GT(Pixels(image, professeursApres.adjusted(1, 1, -1, -1), Qt::black), 5);
  // The title row is grey, the counts' rows white.
  const QRect titre = f->ListeDonnees->Cellule(0, 1).translated(origine);
  EXPECT_GT(Pixels(image, titre, QColor(0xE0, 0xE0, 0xE0)), titre.width() * titre.height() / 2);
  f->hide();
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
}

TEST_F(FicheRapportFusionEssai, AConversionReportShowsTheCourseRowsAndItsChanges) {
  TRapportFusion rapport;
  rapport.Creer(nullptr, nullptr, true, true, true, false);
  TypeInfosBase a, n;
  n.SequencesParJour() = a.SequencesParJour() + 1;
  rapport.NoterModifications(a, n, 1);
  rapport.NomSource = "ancienne";
  std::unique_ptr<TFicheRapportFusion> f(TFicheRapportFusion::Creer(rapport));
  f->show();
  QApplication::processEvents();
  EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("FicRapportFusionTitreConversion")));
  EXPECT_EQ(f->LabelInfo2, nullptr);
  // Courses, of which failed, absences, councils, of which failed: three columns.
  EXPECT_EQ(rapport.LignesVisibles().size(), 5u);
  EXPECT_EQ(f->ListeDonnees->Largeurs(), (std::vector<int>{140, 150, 130}));
  ASSERT_EQ(f->Modifications.size(), 1u);
  EXPECT_NE(f->Modifications[0]->Caption().toStdString().find("+ 1"), std::string::npos);
  EXPECT_TRUE(f->rect().contains(f->Modifications[0]->geometry()));
  EXPECT_TRUE(f->rect().contains(f->BtnFermer->geometry()));
  EXPECT_GT(f->BtnFermer->geometry().top(), f->Modifications[0]->geometry().bottom());
  (void)KitTest::Rendu(*f, "admin-fusion-rapport-conversion");
}

}  // namespace
}  // namespace brevanor
