// The column export dialog, headless, on a school built through the orders: the kind chosen for
// the display, the columns in the transfer lists, the checked format and the preview's ">"
// read in its painting, and the dBase format remembered.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "containers/TypesIndex.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "exchange/windows/FicheExportationEnColonnes.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

class FicheExportationEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-exportation-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 2, 1, 1, 1), ecole))
        << ecole.Erreur;
    for (const std::uint32_t m : ecole.Matieres) SetExtraitMatiere(base, m, true);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  std::unique_ptr<TFicheExportationEnColonnes> Fiche(int genreAffichage) {
    std::unique_ptr<TFicheExportationEnColonnes> f(TFicheExportationEnColonnes::Creer(contexte, base, &services, souvenir, false));
    f->Message = [this](const std::string& m) { Messages.push_back(m); };
    f->Ouvrir(sac.get(), genreAffichage);
    f->show();
    QApplication::processEvents();
    return f;
  }
  // How many pixels of the rectangle differ from its top-left pixel.
  static int Encre(const QImage& image, const QRect& r) {
    const QRgb fond = image.pixel(r.topLeft());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) != fond ? 1 : 0;
    return n;
  }
  // Row r of a list in the dialog's coordinates.
  static QRect Ligne(QWidget& f, TBVSkinListe* l, int r) {
    const int h = l->ListeInterne()->DefaultRowHeight();
    return QRect(l->mapTo(&f, QPoint(3, 4 + r * h)), QSize(l->width() - 24, h - 6));
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TServicesExportRessources services;
  TContexteExportColonnes souvenir;
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  std::vector<std::string> Messages;
};

TEST_F(FicheExportationEssai, LesColonnesLeFormatEtLApercu) {
  auto f = Fiche(0);
  EXPECT_EQ(f->ChoixItems->currentIndex(), 0);
  EXPECT_EQ(f->ChoixItems->count(), 8);
  EXPECT_EQ(f->Champs->ElementsDestination().Nombre(), 4u);
  EXPECT_EQ(f->Champs->ElementsOrigine().Nombre(), 0u);
  EXPECT_TRUE(f->SelTexte->Checked());
  EXPECT_TRUE(f->SelTab->Checked());
  EXPECT_EQ(f->EditNomFichier->text().toStdString(), (Dossier / "EXP_MAT.TXT").string());
  // Two columns taken off: the available list holds them in declaration order.
  f->Modele().Retirer({2, 3});
  f->ActualiserListes();
  EXPECT_EQ(f->Champs->ElementsOrigine().Nombre(), 2u);
  f->BoutonVoirClick();
  QApplication::processEvents();
  ASSERT_EQ(f->LignesApercu.size(), 2u);
  EXPECT_EQ(f->LignesApercu[0], "1>M1");
  const QImage image = KitTest::Rendu(*f, "exchange-exportation-colonnes");
  // The chosen and available lists show their rows, the preview its line, and the checked
  // format's box is painted unlike the unchecked one.
  TBVSkinListe* choisies = f->Champs->ListeDestination();
  EXPECT_GT(Encre(image, Ligne(*f, choisies, 1)), 0);
  EXPECT_GT(Encre(image, Ligne(*f, choisies, 2)), 0);
  EXPECT_EQ(Encre(image, Ligne(*f, choisies, 4)), 0);
  EXPECT_GT(Encre(image, Ligne(*f, f->Champs->ListeOrigine(), 1)), 0);
  EXPECT_GT(Encre(image, Ligne(*f, f->ListeApercu, 0)), 0);
  EXPECT_EQ(Encre(image, Ligne(*f, f->ListeApercu, 2)), 0);
  const auto boite = [&](QWidget* r) { return QRect(r->mapTo(f.get(), QPoint(0, 0)), QSize(14, r->height())); };
  EXPECT_NE(image.copy(boite(f->SelTexte)), image.copy(boite(f->SelDBase)));
}

TEST_F(FicheExportationEssai, LeFormatDBaseSouvenu) {
  auto options = CreerPossede<TProprietes>();
  options->Ajouter("CLASSSOURCEEXPORT", ValeurPropChaine("TSourceExportDBaseConfigurationExterne"));
  sac->Ajouter("OPTIONS", ValeurPropProprietes(std::move(options)));
  auto f = Fiche(1);
  EXPECT_TRUE(f->SelDBase->Checked());
  EXPECT_FALSE(f->SelTexte->Checked());
  EXPECT_FALSE(f->ChampsPremiereLigne->isEnabled());
  EXPECT_TRUE(f->EditNomFichier->text().endsWith(".DBF"));
  EXPECT_EQ(f->ChoixItems->currentIndex(), 1);  // the teachers' display
  f->BtnFermerClick();
  EXPECT_EQ(sac->LireChaine("OPTIONS.CLASSSOURCEEXPORT", ""), "TSourceExportDBaseConfigurationExterne");
}

TEST_F(FicheExportationEssai, TousEtLaQuestionAvantDeRemplacer) {
  auto f = Fiche(0);
  const std::vector<std::string> declaration = f->Modele().Choisies;
  f->Modele().Retirer({0});
  f->Modele().Ajouter({0});
  f->ActualiserListes();
  EXPECT_NE(f->Modele().Choisies, declaration);
  f->Champs->BoutonTous()->OnClick(f->Champs->BoutonTous());
  EXPECT_EQ(f->Modele().Choisies, declaration);
  EXPECT_EQ(f->Champs->ElementsDestination().Nombre(), 4u);
  // An existing file: answering no writes nothing.
  const std::filesystem::path chemin = Dossier / "existant.TXT";
  { std::ofstream(chemin) << "garde"; }
  f->EditNomFichier->setText(QString::fromStdString(chemin.string()));
  int questions = 0;
  f->Question = [&](const std::string&) {
    ++questions;
    return false;
  };
  f->GoExportClick();
  EXPECT_EQ(questions, 1);
  std::ifstream lu(chemin);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "garde");
  EXPECT_TRUE(Messages.empty());
}

}  // namespace
}  // namespace brevanor
