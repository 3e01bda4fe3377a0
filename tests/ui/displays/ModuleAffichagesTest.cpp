// The displays' module in the application: an application object started while the displays'
// module runs owns the constraints window's state, the planning display choices and the zoomed
// window's context; the grids read the module's choices until its end; the display preferences
// carry the choices through a write and a read, and keep the bytes that follow their section.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/VersionProgramme.h"
#include "core/objects/Modules.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "platform/Flux.h"
#include "ui/displays/ModuleAffichages.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/Commun.h"

using namespace brevanor;

namespace {

class TApplicationAffichagesEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitEssai(Contexte(), numero); }
};

class ModuleAffichages : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesAffichagesUI()};
    TModules::Demarrer(modules);
    Programme = std::make_unique<TApplicationAffichagesEssai>();
    Programme->Initialiser();
    Module = ModuleAffichagesDe(*Programme);
    ASSERT_NE(Module, nullptr);
  }
  void TearDown() override {
    if (Programme) Programme->Terminer();
    Programme.reset();
    TModules::ArreterJusqua(Avant);
    KitTest::TearDown();
  }
  // The first record's shown flag.
  bool PremierAffiche() const { return Module->ChoixPlanning.Choix.Enregistrements().front().Affiche; }
  void BasculerPremier() {
    const TChoixInformation& c = Module->ChoixPlanning.Choix.Enregistrements().front();
    Module->ChoixPlanning.Choix.BasculerAffichage(c.Genre, c.Information);
  }

  TContexteGrilles Grilles;  // made before the application, as the course dialogs' module does
  std::size_t Avant = 0;
  std::unique_ptr<TApplicationAffichagesEssai> Programme;
  TModuleAffichagesApplication* Module = nullptr;
};

TEST_F(ModuleAffichages, LesGrillesLisentLesChoixDuModuleJusquASaFin) {
  EXPECT_EQ(Grilles.ChoixPlanning, &Module->ChoixGrilles);
  EXPECT_FALSE(Module->ChoixGrilles.Choix(0).empty());
  Programme->Terminer();
  Programme.reset();
  EXPECT_EQ(Grilles.ChoixPlanning, nullptr) << "given back at the module's end";
}

TEST_F(ModuleAffichages, UnChangementDesDatesDeLAnneePrevientLAffichageCourantDeLaBasePrincipale) {
  TContexteApplication& c = Programme->Contexte();
  ASSERT_NE(Programme->Base(0), nullptr);
  std::string erreur;
  ASSERT_TRUE(ApresChargerBase(c, 0, &erreur)) << erreur;
  EXPECT_TRUE(ServicesAnneeScolaire(c, 0).ActualiserApresChangementCalendrier);
  ApresChangementDates(c.BaseExistante(0));  // no display shown: nothing to tell
  LibererInfosBase(c, 0);
  EXPECT_FALSE(ServicesAnneeScolaire(c, 0).ActualiserApresChangementCalendrier) << "taken back with the base";
}

TEST_F(ModuleAffichages, LesChoixEcritsPuisRelusEtLaSuiteDuBlocGardee) {
  ASSERT_TRUE(PremierAffiche());
  BasculerPremier();
  TVersionLogiciel version{};
  InitialiserVersion(version);
  const TPreferencesUtilisateur p;
  std::vector<std::uint8_t> octets = OctetsPreferences(p, version);
  // The reset before a read gives the defaults; the record read gives the choice again.
  TPreferencesUtilisateur relu;
  ValeursParDefautPreferences(relu);
  EXPECT_TRUE(PremierAffiche());
  ASSERT_TRUE(LirePreferencesOctets(octets, relu));
  EXPECT_FALSE(PremierAffiche());

  // A block holding the section then more bytes: they are written back after it.
  platform::TFluxMemoire section;
  ASSERT_TRUE(Module->ChoixPlanning.Choix.EcrireChoixInformationsPlanning(&section));
  TPreferencesUtilisateur suite;
  ValeursParDefautPreferences(suite);
  suite.AffichagePlanning = section.Octets();
  const std::vector<std::uint8_t> reste{7, 8, 9};
  suite.AffichagePlanning.insert(suite.AffichagePlanning.end(), reste.begin(), reste.end());
  const TBlocPreferences* bloc = nullptr;
  for (const TBlocPreferences& b : BlocsPreferences())
    if (b.Nom == "AffichagePlanning") bloc = &b;
  ASSERT_NE(bloc, nullptr);
  TEcrivainPreferences e;
  e.BlocLong(suite.AffichagePlanning);
  TContextePreferences contexte;
  TLecteurPreferences l(e.Octets, contexte);
  ASSERT_TRUE(bloc->Lire(l, suite));
  TEcrivainPreferences reecrit;
  ASSERT_TRUE(bloc->Ecrire(reecrit, suite));
  EXPECT_EQ(reecrit.Octets, e.Octets);

  // A damaged section gives the defaults and drops what followed it.
  TPreferencesUtilisateur abime;
  TEcrivainPreferences court;
  court.BlocLong({1, 0});
  TLecteurPreferences lc(court.Octets, contexte);
  ASSERT_TRUE(bloc->Lire(lc, abime));
  EXPECT_TRUE(PremierAffiche());
  TEcrivainPreferences apres;
  ASSERT_TRUE(bloc->Ecrire(apres, abime));
  platform::TFluxMemoire defaut;
  ASSERT_TRUE(Module->ChoixPlanning.Choix.EcrireChoixInformationsPlanning(&defaut));
  TEcrivainPreferences attendu;
  attendu.BlocLong(defaut.Octets());
  EXPECT_EQ(apres.Octets, attendu.Octets);
}

}  // namespace
