// The KLUDA week dialog, headless, on a school built through the orders: the school year's
// weeks, "Exporter" disabled while no week is chosen, then the file and the confirmation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <filesystem>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "exchange/windows/FicheExportKludaActualise.h"
#include "kernel/Traduire.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/domains/ObjetDomaine.h"

namespace brevanor {
namespace {

class FicheExportKludaEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-kluda-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole))
        << ecole.Erreur;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  // The centre of week n's cell in the dialog's coordinates.
  static QPoint CentreSemaine(TFicheExportKludaActualise& f, int n) {
    TCustomPanelDomaine* rangee = f.ObjetDomaineAbsence->GetDomaine(1)->RangeeSemaines();
    const int l = rangee->LargeurCellule();
    return rangee->mapTo(&f, QPoint(1 + (n - 1) * l + l / 2, rangee->height() / 2));
  }
  // How many pixels of the rectangle differ from its top-left pixel.
  static int Encre(const QImage& image, const QRect& r) {
    const QRgb fond = image.pixel(r.topLeft());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) != fond ? 1 : 0;
    }
    return n;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
};

TEST_F(FicheExportKludaEssai, TheSchoolYearsWeeksAndExporterDisabledUntilAWeekIsChosen) {
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  ASSERT_NE(infos, nullptr);
  std::unique_ptr<TFicheExportKludaActualise> f(TFicheExportKludaActualise::Creer(contexte));
  const std::string fichier = (Dossier / "KLUDA.TXT").string();
  f->Appliquer({}, fichier);
  f->show();
  QApplication::processEvents();
  EXPECT_EQ(f->Caption(), QString("Export vers KLUDA"));
  EXPECT_EQ(f->Libelle->Caption(), QString("Choisir les semaines à exporter :"));
  EXPECT_EQ(f->BtnExporter->Caption(), QString("Exporter"));
  EXPECT_EQ(f->BtnAnnuler->Caption(), QString("Annuler"));
  // The week control shows the base's school year in the short date format.
  EXPECT_EQ(f->ObjetDomaineAbsence->PremierJour().toStdString(), platform::FormaterDate("dd/mm/yyyy", infos->DebutAnnee()));
  EXPECT_EQ(f->ObjetDomaineAbsence->NombreSemaines(), f->Modele().NombreSemaines());
  EXPECT_GT(f->Modele().NombreSemaines(), 30);
  EXPECT_EQ(f->Modele().LibelleSemaine(1), domaines::LibelleSemaine(1, true, infos->DebutAnnee(), false));
  EXPECT_FALSE(f->BtnExporter->isEnabled());

  const QImage avant = KitTest::Rendu(*f, "exchange-kluda-semaines");
  // The week numbers are painted in their cells; the disabled button's caption is lighter
  // than once it is enabled.
  TCustomPanelDomaine* rangee = f->ObjetDomaineAbsence->GetDomaine(1)->RangeeSemaines();
  const int l = rangee->LargeurCellule();
  ASSERT_GT(l, 4);
  const QPoint c1 = CentreSemaine(*f, 1);
  EXPECT_GT(Encre(avant, QRect(c1.x() - l / 2 + 1, c1.y() - 5, l - 2, 10)), 0);
  const QRect bouton(f->BtnExporter->mapTo(f.get(), QPoint(0, 0)), f->BtnExporter->size());

  // A click on week 3 chooses it: "Exporter" is enabled.
  QTest::mouseClick(rangee, Qt::LeftButton, {}, rangee->mapFrom(f.get(), CentreSemaine(*f, 3)));
  QApplication::processEvents();
  EXPECT_TRUE(f->Modele().Semaines.Contient(3));
  EXPECT_TRUE(f->BtnExporter->isEnabled());
  const QImage apres = KitTest::Rendu(*f, "exchange-kluda-semaine-choisie");
  int differents = 0;
  for (int y = bouton.top() + 3; y < bouton.bottom() - 3; ++y) {
    for (int x = bouton.left() + 3; x < bouton.right() - 3; ++x) differents += avant.pixel(x, y) != apres.pixel(x, y);
  }
  EXPECT_GT(differents, 0);
}

TEST_F(FicheExportKludaEssai, ExporterAsksForTheFileAndConfirmsOnlyWithAWeek) {
  std::unique_ptr<TFicheExportKludaActualise> f(TFicheExportKludaActualise::Creer(contexte));
  int demandes = 0;
  f->ChoisirFichier = [&](std::string& chemin) {
    ++demandes;
    chemin = (Dossier / "CHOISI.TXT").string();
    return true;
  };
  f->Appliquer({}, (Dossier / "KLUDA.TXT").string());
  f->show();
  f->Exporter();
  EXPECT_EQ(demandes, 0);
  EXPECT_EQ(f->ModalResult, 0);
  f->Appliquer(TypeDomaineHebdomadaire::Intervalle(2, 4), (Dossier / "KLUDA.TXT").string());
  EXPECT_TRUE(f->BtnExporter->isEnabled());
  EXPECT_EQ(f->Modele().Extension(), ".TXT");
  f->Exporter();
  EXPECT_EQ(demandes, 1);
  EXPECT_EQ(f->ModalResult, 1);
  EXPECT_EQ(f->Modele().NomFichier, (Dossier / "CHOISI.TXT").string());
  EXPECT_EQ(f->Modele().Semaines, TypeDomaineHebdomadaire::Intervalle(2, 4));
}

}  // namespace
}  // namespace brevanor
