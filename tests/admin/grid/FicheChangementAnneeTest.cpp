// The new school year's window headless on a school built through the orders: the header
// names the base and its old year, the controls the school allows are enabled, a click on
// "delete the courses" greys their options in the painted window, and "Valider" stores the new
// dates with the carry-over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <filesystem>

#include "admin/grid/FicheChangementAnnee.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/settings/ReglagesBase.h"
#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/Kit.h"
#include "ui/parameters/models/PageAnneeScolaire.h"

namespace brevanor {
namespace {

using CA = TControleAnnee;

class FicheChangementAnneeEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-fiche-annee-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    contexte.DefinirHorloge([] { return platform::EncoderDate(2009, 6, 17) + 0.5; });
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 2, 3, 2, 2), ecole))
        << ecole.Erreur;
    TypeInfosBase& infos = *InfosBases(contexte, 0);
    ASSERT_TRUE(ReglageReussi(SetDateDebutAnnee(contexte, infos, platform::EncoderDate(2008, 9, 1))));
    ASSERT_TRUE(ReglageReussi(SetDateFinAnnee(contexte, infos, platform::EncoderDate(2009, 6, 30))));
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  // A point of a control's box, left of its text, in the window's coordinates.
  static QPoint Case(TFicheChangementAnneeScolaire& f, TControleAnnee c) {
    QWidget* w = f.Controle(c);
    return w->mapTo(&f, QPoint(6, w->height() / 2));
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
};

TEST_F(FicheChangementAnneeEssai, TheWindowFollowsTheSchoolAndValidates) {
  TypeChangementAnneeScolaire r;
  InitialiserOptionsChangementAnnee(base, contexte.Maintenant(), r);
  std::unique_ptr<TFicheChangementAnneeScolaire> f(TFicheChangementAnneeScolaire::Creer(base, r));
  f->show();
  QApplication::processEvents();
  EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("ficChangementAnneeScolaireTitre")));
  EXPECT_TRUE(f->LabelCreationBaseChgtAnnee->Caption().contains("ecole.ZOK"));
  EXPECT_TRUE(f->LabelCreationBaseChgtAnnee->Caption().contains("2008"));
  EXPECT_TRUE(f->LabelCreationBaseChgtAnnee->Caption().contains("2009"));
  EXPECT_FALSE(f->PanelConseils->isVisible());  // no council in the school
  EXPECT_FALSE(f->ComboPeriodeCalendrier1->isEnabled());
  EXPECT_TRUE(f->Controle(CA::DepositionnerCours)->isEnabled());
  EXPECT_TRUE(f->Controle(CA::ConserverIndisposProfs)->isEnabled());
  EXPECT_EQ(f->DateDebutPicker->Date(), platform::EncoderDate(2008, 9, 1));

  const QImage avant = KitTest::Rendu(*f, "admin-changement-annee");
  const QRgb actif = avant.pixel(Case(*f, CA::DepositionnerCours));
  // Deleting the courses greys their options: the box is painted otherwise.
  f->Controle(CA::SupprimerCours)->SetChecked(true);
  QApplication::processEvents();
  EXPECT_FALSE(f->Modele().Record().GarderCours);
  EXPECT_FALSE(f->Controle(CA::DepositionnerCours)->isEnabled());
  EXPECT_FALSE(f->Controle(CA::ConserverCours)->Checked());
  const QImage apres = KitTest::Rendu(*f, "admin-changement-annee-sans-cours");
  EXPECT_NE(apres.pixel(Case(*f, CA::DepositionnerCours)), actif);
  EXPECT_EQ(apres.pixel(Case(*f, CA::SupprimerProfs)), avant.pixel(Case(*f, CA::SupprimerProfs)));

  // A Wednesday typed as the start: the Monday before, the end pushed to start + 363.
  f->DateDebutPicker->SetDate(platform::EncoderDate(2009, 9, 2));
  QApplication::processEvents();
  EXPECT_EQ(f->Modele().Record().NouveauPremier, platform::EncoderDate(2009, 8, 31));
  EXPECT_EQ(f->Modele().Record().NouveauDernier, platform::EncoderDate(2009, 8, 31) + 363);
  EXPECT_EQ(f->DateFinPicker->Date(), platform::EncoderDate(2009, 8, 31) + 363);

  EXPECT_EQ(f->BtnValiderClick(), 1);
  EXPECT_EQ(InfosBases(contexte, 0)->DebutAnnee(), platform::EncoderDate(2009, 8, 31));
}

// The school-year page's dialog opens the window modally; "Annuler" changes nothing and the
// caller's record gets the choices as they were left.
TEST_F(FicheChangementAnneeEssai, ThePagesDialogOpensTheWindowModally) {
  InstallerDialogueChangementAnnee(contexte);
  TypeChangementAnneeScolaire r;
  InitialiserChangementAnneeScolaire(base, r);
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheChangementAnneeScolaire*>(w);
    ASSERT_NE(f, nullptr);
    f->Controle(CA::SupprimerCours)->SetChecked(true);
    f->BtnAnnulerClick();
  });
  EXPECT_EQ(DialoguesAnneeScolaire(contexte).ChangementAnnee(r), 2);
  EXPECT_FALSE(r.GarderCours);
  EXPECT_EQ(InfosBases(contexte, 0)->DebutAnnee(), platform::EncoderDate(2008, 9, 1));
  DialoguesAnneeScolaire(contexte).ChangementAnnee = nullptr;
}

}  // namespace
}  // namespace brevanor
