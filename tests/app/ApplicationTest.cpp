/*
 * Checks that the application's base period drives the timer handed to it, and that ending or
 * destroying the application stops that timer. The spy copies what it sees into a record owned by
 * the test, which stays readable once the spy is gone.
 */
#include "app/application/Application.h"

#include <gtest/gtest.h>

#include <memory>

namespace brevanor::test {
namespace {

// A hand-driven timer whose state outlives it, to see what the application leaves behind.
struct EtatMinuterie {
  bool Active = false;
  // Starts non-zero, so a 0 read later can only come from a SetIntervalle call.
  std::uint32_t Intervalle = 12345;
  int Arrets = 0;
};

class TMinuterieEspion : public TMinuterieManuelle {
 public:
  explicit TMinuterieEspion(EtatMinuterie& etat) : Etat(etat) {}
  // Runs before the base destructor, so it records whether the timer was still running when
  // destroyed.
  ~TMinuterieEspion() override { Etat.Active = EstActive(); }
  void SetIntervalle(std::uint32_t ms) override {
    TMinuterieManuelle::SetIntervalle(ms);
    Etat.Intervalle = ms;
  }
  void Arreter() override {
    TMinuterieManuelle::Arreter();
    ++Etat.Arrets;
  }

 private:
  EtatMinuterie& Etat;
};

TEST(Application, LaPeriodeDeLaBaseEstCelleDeLApplicationEtSArreteALaFin) {
  EtatMinuterie etat;
  double maintenant = 46000.25;
  auto minuterie = std::make_unique<TMinuterieEspion>(etat);
  // Taken before the move empties minuterie; usable only while the application keeps the timer
  // alive.
  TMinuterieEspion* m = minuterie.get();
  TApplicationBrevanor application(std::move(minuterie), [&] { return maintenant; });
  EXPECT_EQ(application.PeriodeBase().GetMinuterie(), m);
  EXPECT_FALSE(m->EstActive());  // nothing runs before a period is given

  application.PeriodeBase().DefinirPeriode(120);
  EXPECT_TRUE(m->EstActive());
  EXPECT_EQ(m->GetIntervalle(), 120000u);
  // Due times count in days: 120 seconds add 120 / 86400 to the clock's 46000.25.
  EXPECT_DOUBLE_EQ(application.PeriodeBase().GetEcheance(), 46000.25 + 120 / 86400.0);

  application.Terminer();
  EXPECT_TRUE(application.EstTerminee());
  EXPECT_FALSE(m->EstActive());
  EXPECT_EQ(etat.Intervalle, 0u);
  EXPECT_DOUBLE_EQ(application.PeriodeBase().GetPeriode(), 0);
  // A second end changes nothing.
  const int arrets = etat.Arrets;
  application.Terminer();
  EXPECT_EQ(etat.Arrets, arrets);
}

TEST(Application, UneApplicationDetruiteSansFinArreteSaMinuterie) {
  // Declared outside the block because the spy's destructor still writes to it.
  EtatMinuterie etat;
  {
    TApplicationBrevanor application(std::make_unique<TMinuterieEspion>(etat), [] { return 1.0; });
    application.PeriodeBase().DefinirPeriode(5);
    EXPECT_EQ(etat.Intervalle, 5000u);
  }
  EXPECT_FALSE(etat.Active);
  EXPECT_EQ(etat.Intervalle, 0u);
}

}  // namespace
}  // namespace brevanor::test
