// The column import's preview frame, headless, on a school built through the orders: the
// heads, the corrected cell in red, the refused line in red, read in its painting at the
// cells' computed places; the saved base left as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QMouseEvent>
#include <filesystem>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "exchange/EssaisEchange.h"
#include "exchange/columns/CiblesImportBase.h"
#include "engine/constraints/MoteurBase.h"
#include "exchange/columns/ChampsDomaine.h"
#include "exchange/columns/CoursImportBase.h"
#include "exchange/columns/ImportsCours.h"
#include "exchange/columns/ImportsRessources.h"
#include "exchange/columns/SourcesTexte.h"
#include "exchange/windows/FrameVisuImportation.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include "core/objects/Traduction.h"

namespace brevanor {
namespace {

class FrameVisuImportationEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-visu-fenetre-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 2, 1, 1, 1), ecole))
        << ecole.Erreur;
    cibles = std::make_unique<TCiblesImportBase>(base);
  }
  void TearDown() override {
    cibles.reset();
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  // The red pixels of a cell, in the frame's coordinates.
  template <class F>
  static int Rouges(const QImage& image, F& f, int c, int r) {
    const QRect cellule = VersQRect(f.AffListe->RectangleDeCellule(c, r))
                              .translated(f.AffListe->ListeInterne()->mapTo(&f, QPoint(0, 0)));
    int n = 0;
    for (int y = cellule.top(); y <= cellule.bottom(); ++y)
      for (int x = cellule.left(); x <= cellule.right(); ++x) {
        const QColor p = image.pixelColor(x, y);
        n += p.red() > 180 && p.green() < 90 && p.blue() < 90 ? 1 : 0;
      }
    return n;
  }
  template <class F>
  static int Encre(const QImage& image, F& f, int c, int r) {
    const QRect cellule = VersQRect(f.AffListe->RectangleDeCellule(c, r))
                              .translated(f.AffListe->ListeInterne()->mapTo(&f, QPoint(0, 0)))
                              .adjusted(2, 2, -2, -2);
    int n = 0;
    for (int y = cellule.top(); y <= cellule.bottom(); ++y)
      for (int x = cellule.left(); x <= cellule.right(); ++x) n += qGray(image.pixel(x, y)) < 170 ? 1 : 0;
    return n;
  }

  // The pointer moved over the centre of a cell: the hint the list activates ("" for none).
  template <class F>
  static std::string Survoler(F& f, int c, int r) {
    const QRect cellule = VersQRect(f.AffListe->RectangleDeCellule(c, r));
    QWidget* liste = f.AffListe->ListeInterne();
    const QPointF centre = cellule.center();
    QMouseEvent e(QEvent::MouseMove, centre, liste->mapToGlobal(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(liste, &e);
    return ContexteKit() != nullptr ? ContexteKit()->TexteBulle.toStdString() : std::string();
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TCiblesImportBase> cibles;
};

TEST_F(FrameVisuImportationEssai, TetesCelluleCorrigeeEtLigneRefusee) {
  TImportEnColonnesMatiere import(cibles.get());
  auto flux = essai::FluxDe("PHYSIQUE;12;Physique\r\nHIST;rouge;Histoire\r\nX;1;\r\n");
  TSourceImportTxt source(&flux, ';', 0);
  source.Colonnes = {"1", "2", "3"};
  TCorrespondanceImport correspondance;
  correspondance.Associer("1", import.ChampParNom("CODE"));
  correspondance.Associer("2", import.ChampParNom("COULEUR"));
  correspondance.Associer("3", import.ChampParNom("LIBELLE"));
  const std::string avant = essai::OctetsEnregistres(base, Dossier / "ecole.ZOK");

  TFrameVisuImportationEnColonnes f;
  f.resize(520, 200);
  f.show();
  f.Visualiser(&source, &correspondance, &import);
  QApplication::processEvents();
  EXPECT_EQ(essai::OctetsEnregistres(base, Dossier / "ecole.ZOK"), avant);
  ASSERT_EQ(f.AffListe->RowCount(), 4);
  const int largeur = f.AffListe->LargeurColonneGrille(2), largeurCode = f.AffListe->LargeurColonneGrille(0);
  const QImage image = KitTest::Rendu(f, "exchange-visu-importation");
  // The heads are written, in black.
  for (int c = 0; c < 3; ++c) {
    EXPECT_GT(Encre(image, f, c, 0), 0) << c;
    EXPECT_EQ(Rouges(image, f, c, 0), 0) << c;
  }
  // The corrected code is red, the sound label of the same line is not.
  EXPECT_GT(Rouges(image, f, 0, 1), 0);
  EXPECT_EQ(Rouges(image, f, 2, 1), 0);
  EXPECT_GT(Encre(image, f, 2, 1), 0);
  // The refused line is red in every cell, its empty label named.
  for (int c = 0; c < 3; ++c) EXPECT_GT(Rouges(image, f, c, 3), 0) << c;
  EXPECT_TRUE(f.LabelMessageErreur->text().isEmpty());

  // The pointer over the corrected cell shows its hint, its heading first, even when its
  // column is wide enough for it; over a cell with nothing to say, none; over the refused
  // line, the refusal.
  f.AffListe->SetLargeurColonneGrille(0, 1500);
  const std::string corrige = Survoler(f, 0, 1);
  f.AffListe->SetLargeurColonneGrille(0, largeurCode);
  EXPECT_EQ(corrige.rfind(TexteTraduit("WinImportErreurChampCorrige") + "\r\n", 0), 0u) << corrige;
  EXPECT_GT(corrige.size(), TexteTraduit("WinImportErreurChampCorrige").size() + 2);
  EXPECT_EQ(Survoler(f, 2, 1), "");
  EXPECT_EQ(f.AffListe->DerniereCelluleHint().X, 0);
  EXPECT_EQ(Survoler(f, 2, 3).rfind(TexteTraduit("WinImportErreurLigneIgnoree"), 0), 0u);
  EXPECT_EQ(Survoler(f, 1, 0), "");  // no hint over the heads

  // Taking the label away through the head's menu: its first item; the count of missing
  // fields below, the widths kept.
  EXPECT_FALSE(f.CliquerCellule(2, 1, false));
  ASSERT_TRUE(f.CliquerCellule(2, 0, false));
  const QList<QAction*> items = f.PopupChoixColonne->actions();
  ASSERT_GT(items.size(), 2);
  EXPECT_EQ(items[0]->text().toStdString(), "  " + TexteTraduit("FicImporChampNonImporte"));
  EXPECT_TRUE(items[1]->isSeparator());
  items[0]->trigger();
  EXPECT_EQ(correspondance.ChampDeColonne("3"), nullptr);
  EXPECT_FALSE(f.LabelMessageErreur->text().isEmpty());
  EXPECT_EQ(f.AffListe->LargeurColonneGrille(2), largeur);
}

TEST_F(FrameVisuImportationEssai, PlanningSemaineEtDoubleClicSurUnJour) {
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
  {
    TCoursImportBase cours(base);
    TImportEnColonnesPlanning import(cibles.get(), &cours);
    int premier = 0, dernier = 0;
    ASSERT_TRUE(import.BornesJour(import.ChampGrille(0), premier, dernier));
    // Subject, teacher, Monday's first hour, Tuesday's first hour, a free column.
    // A second line without subject, refused.
    auto flux = essai::FluxDe("Maths;DUPONT/Jean;6A;;\r\n;DUPONT/Jean;6B;;\r\n");
    TSourceImportTxt source(&flux, ';', 0);
    source.Colonnes = {"1", "2", "3", "4", "5"};
    TCorrespondanceImport correspondance;
    for (const auto& c : source.Colonnes) correspondance.Associer(c, nullptr);
    correspondance.Associer("1", import.Champ(0));
    correspondance.Associer("2", import.Champ(1));
    correspondance.Associer("3", import.ChampGrille(0));
    TChampGrilleZOK* mardi = import.ChampGrille(dernier + 1);
    correspondance.Associer("4", mardi);
    const std::string avant = essai::OctetsEnregistres(base, Dossier / "ecole.ZOK");

    TFrameVisuImportationPlanning f;
    f.resize(900, 160);
    f.show();
    f.Visualiser(&source, &correspondance, &import);
    QApplication::processEvents();
    const int heures = import.NombreChampsGrille();
    ASSERT_EQ(f.AffListe->ColCount(), 2 + heures + 1);
    EXPECT_EQ(f.AffListe->LargeurColonneGrille(0), 100);
    EXPECT_EQ(f.AffListe->LargeurColonneGrille(2), 30);
    EXPECT_EQ(f.AffListe->LargeurColonneGrille(2 + heures), 50);
    const QImage image = KitTest::Rendu(f, "exchange-visu-planning");
    EXPECT_GT(Encre(image, f, 0, 1), 0);  // the subject's head
    int jour = 0;  // Monday's name, centred over its hours
    for (int c = 2; c <= 2 + dernier; ++c) jour += Encre(image, f, c, 0);
    EXPECT_GT(jour, 0);
    EXPECT_GT(Encre(image, f, 2, 1), 0);                           // its first hour
    EXPECT_GT(Encre(image, f, 2, 2), 0);                           // 6A on Monday
    EXPECT_EQ(Encre(image, f, 3, 2), 0);                           // nothing at the second hour

    // The hints follow the lines under the two head rows: none for the sound line, the
    // refusal for the other, in the week's columns too.
    EXPECT_EQ(Survoler(f, 2, 2), "");
    EXPECT_EQ(Survoler(f, 2, 3).rfind(TexteTraduit("WinImportErreurLigneIgnoree"), 0), 0u) << Survoler(f, 2, 3) << "/" << Survoler(f, 0, 3);
    EXPECT_EQ(Survoler(f, 0, 3).rfind(TexteTraduit("WinImportErreurLigneIgnoree"), 0), 0u);
    EXPECT_EQ(Survoler(f, 2, 1), "");

    // Hour heads have no menu; the teacher's head has one, of the fields outside the week.
    EXPECT_FALSE(f.CliquerCellule(2, 0, false));
    ASSERT_TRUE(f.CliquerCellule(1, 0, false));
    EXPECT_EQ(f.PopupChoixColonne->actions().size(), 2 + static_cast<int>(import.NombreChamps() - heures));

    // The Monday head double-clicked: its hour loses its column, Tuesday's moves left.
    f.DoubleClic(2, 0);
    EXPECT_EQ(correspondance.ColonneDeChamp(import.ChampGrille(0)), "");
    EXPECT_EQ(correspondance.ColonneDeChamp(mardi), "3");
    EXPECT_EQ(f.AffListe->ColCount(), 2 + heures + 2);
    EXPECT_EQ(essai::OctetsEnregistres(base, Dossier / "ecole.ZOK"), avant);
  }
  LibererMoteurBase(contexte, base->GetNumero());
}

}  // namespace
}  // namespace brevanor
