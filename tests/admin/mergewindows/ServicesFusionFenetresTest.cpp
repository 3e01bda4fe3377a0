// A merge of two schools whose school years differ, through the windows: the option window
// opens with its dates panel, its merge button enabled once the courses box is checked; the
// merge then runs and its report opens; a cancelled option window leaves the base as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <filesystem>

#include "admin/mergewindows/EcoleFenetresFusion.h"
#include "admin/mergewindows/FicheChoixOptionsFusion.h"
#include "admin/mergewindows/FicheRapportFusion.h"
#include "admin/mergewindows/ServicesFusionFenetres.h"
#include "engine/EcolesPlaceesEssai.h"
#include "engine/constraints/MoteurBase.h"
#include "model/OutilsFusion.h"
#include "model/courses/Cours.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {
namespace {

class TServicesProgrammeEssai : public TServicesFusionFenetres {
 public:
  bool DemanderMotDePasse(const std::string&, std::string&) override { return false; }
  bool EstAdministrateur() override { return true; }
  bool PeutEcrire() override { return true; }
  void AfficherMessage(const std::string& texte, const std::string&) override { Messages.push_back(texte); }
  std::vector<std::string> Messages;
};

template <class T>
T* Ouverte() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<T*>(w); f != nullptr && f->isVisible()) return f;
  return nullptr;
}

class ServicesFusionFenetresEssai : public TEcoleFenetresFusion {
 protected:
  void SetUp() override {
    TEcoleFenetresFusion::SetUp();
    test::EcrireAutreEcole(Dossier / "autre.ZOK", 4, [](TContexteApplication&, TNetBaseZoK* b, essai::TEcoleConstruite&) {
      b->Infos().DebutAnnee() += 7;
      b->Infos().FinAnnee() += 7;
    });
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    TEcoleFenetresFusion::TearDown();
  }
  TServicesProgrammeEssai services;
};

TEST_F(ServicesFusionFenetresEssai, TheOptionWindowThenTheReportOpenAndTheMergeRuns) {
  bool boutonAvant = true, rapportVu = false;
  std::function<void()> fermerRapport;
  Ensuite([&] {
    auto* f = Ouverte<TFicheChoixOptionsFusion>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Modele().PanneauDates());
    boutonAvant = f->BtnFusionner->isEnabled();
    f->CBAjouterCours->SetChecked(true);
    // The report opens once the merge ran: closed as soon as the event loop shows it.
    fermerRapport = [&] {
      auto* r = Ouverte<TFicheRapportFusion>();
      if (r == nullptr) return Ensuite(fermerRapport);
      rapportVu = true;
      QTest::mouseClick(r->BtnFermer, Qt::LeftButton);
    };
    Ensuite(fermerRapport);
    QTest::mouseClick(f->BtnFusionner, Qt::LeftButton);
  });
  EXPECT_TRUE(FusionnerAvecBase(contexte, (Dossier / "autre.ZOK").string(), services))
      << ::testing::PrintToString(services.Messages);
  EXPECT_FALSE(boutonAvant);
  EXPECT_TRUE(rapportVu);
  EXPECT_EQ(TCours::NombreCoursHorsFils(base), 7u);
}

TEST_F(ServicesFusionFenetresEssai, ACancelledOptionWindowLeavesTheBaseAsItWas) {
  const auto avant = test::InstantaneGenres(base);
  Ensuite([&] {
    auto* f = Ouverte<TFicheChoixOptionsFusion>();
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
  });
  EXPECT_FALSE(FusionnerAvecBase(contexte, (Dossier / "autre.ZOK").string(), services));
  EXPECT_TRUE(services.Messages.empty());
  EXPECT_EQ(test::InstantaneGenres(base), avant);
  EXPECT_EQ(Ouverte<TFicheRapportFusion>(), nullptr);
}

}  // namespace
}  // namespace brevanor
