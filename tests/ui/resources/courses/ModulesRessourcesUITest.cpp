// The resource displays' module started as the program starts it: while it runs, the main base
// opened by the program's routines gets its course change subscriber, freed when it closes; once
// the module stops, a base opened makes none.
#include <gtest/gtest.h>

#include <span>

#include "app/OutilsBasesVedaderir.h"
#include "app/application/RoutinesBase.h"
#include "core/objects/Modules.h"
#include "ui/resources/ModulesRessourcesUI.h"
#include "ui/resources/courses/NotifiableCours.h"

namespace brevanor::test {

TEST_F(BasesVedaderir, LeModuleDesAffichagesDonneSonAbonneALaBasePrincipale) {
  ASSERT_TRUE(CreerNouvelleBase(Chemin()));
  ASSERT_TRUE(FermerBaseAvecConfirmation());
  const std::size_t avant = TModules::Atteints();
  const std::span<const TModule> modules[] = {ModulesRessourcesUI()};
  TModules::Demarrer(modules);
  ASSERT_NE(application.CrochetsAffichages(), nullptr);

  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  TWinCustomNetBase* base = BaseParNumero(0);
  ASSERT_NE(base, nullptr);
  TNotifiableCours* abonne = NotifiableCoursDe(base);
  ASSERT_NE(abonne, nullptr);
  ASSERT_TRUE(FermerBaseAvecConfirmation());
  if (TNetBase* fermee = BaseParNumero(0)) {
    EXPECT_EQ(NotifiableCoursDe(fermee), nullptr);
  }

  TModules::ArreterJusqua(avant);
  EXPECT_EQ(application.CrochetsAffichages(), nullptr);
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  ASSERT_NE(BaseParNumero(0), nullptr);
  EXPECT_EQ(NotifiableCoursDe(BaseParNumero(0)), nullptr);
  ASSERT_TRUE(FermerBaseAvecConfirmation());
}

}  // namespace brevanor::test
