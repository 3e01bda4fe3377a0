// The main menu's MEF and forecast class commands on a product base: they act on the selected
// MEF and forecast classes through the lists' logic, pass the other forecast commands to the
// slot installed before.
#include <gtest/gtest.h>

#include "app/application/menus/CommandesCommunes.h"
#include "forecast/windows/CommandesPrevisionMEF.h"
#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/ListeClassesPrev.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "model/forecast/NiveauxPrevision.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/resources/models/ListeMEF.h"

namespace brevanor::test {
namespace {

struct ServicesCommandes : IServicesListeMEF {
  std::int32_t SaisirValeurNumerique(std::uint8_t, std::int32_t& valeur) override {
    valeur = Valeur;
    return 1;
  }
  std::int32_t ChoisirDansListe(const TChoixListe&) override { return Ligne; }
  bool Question(const std::string&, bool) override { return true; }
  std::int32_t Valeur = 0, Ligne = 0;
};

struct Installees : ICommandesPrevision {
  bool LancerSimulationRepartition(const TCommandeMenu&) override { return ++Lancees > 0; }
  int Lancees = 0;
};

class CommandesPrevisionMEF : public EssaiPrevision {
 protected:
  void SetUp() override {
    EssaiPrevision::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
  }
  void TearDown() override {
    LibererTableListeMEF();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiPrevision::TearDown();
  }
  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
};

TEST_F(CommandesPrevisionMEF, ActOnTheSelectionsAndPassTheOthersOn) {
  const std::uint32_t a = Mef("M1", "Seconde A"), b = Mef("M2", "Seconde B"), c = Mef("M3", "Autre");
  const std::uint32_t x = ClassePrev("2A"), y = ClassePrev("2B");
  SessionPrevision(Base).MEFsDuDetail = {a, b};
  ServicesCommandes s;
  auto installees = std::make_unique<Installees>();
  Installees* avant = installees.get();
  TCommandesPrevisionMEF commandes([this] { return static_cast<TNetBase*>(Base); }, std::move(installees), &s);
  const TElementMenu element{};
  const TCommandeMenu m{element};

  s.Valeur = 40;
  ASSERT_TRUE(commandes.ModifierEffectifMEF(m));
  EXPECT_EQ(TMEF::GetEffectifMEF(Base, a), 40u);
  EXPECT_EQ(TMEF::GetEffectifMEF(Base, b), 40u);
  EXPECT_EQ(TMEF::GetEffectifMEF(Base, c), 0u);

  ASSERT_TRUE(commandes.ToutSelectionnerClassesPrev(m));
  EXPECT_EQ(InfosAffichageClassePrev(Base).Selection, (std::vector<std::uint32_t>{x, y}));
  s.Ligne = 2;  // the first level after the default one
  ASSERT_TRUE(commandes.ModifierNiveauClassesPrev(m));
  EXPECT_EQ(TClassePrev::Niveau(Base, x), NiveauDeLigne(Base, 1));
  EXPECT_EQ(TClassePrev::Niveau(Base, y), NiveauDeLigne(Base, 1));
  // The logic is left as the commands found it: no services of theirs kept.
  EXPECT_EQ(InfosAffichageClassePrev(Base).GetServices(), nullptr);

  EXPECT_TRUE(commandes.LancerSimulationRepartition(m));
  EXPECT_EQ(avant->Lancees, 1);
}

}  // namespace
}  // namespace brevanor::test
