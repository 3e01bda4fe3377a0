// The program's class-list answers about the levels, over an application object whose main base
// is a school built through the orders: a level's label, the total headcount of its MEFs, the
// classes its forecast structures need (the most any of them needs), and the level row of the
// class list that reads them, with the needs left out when the forecast works by forecast
// classes.
#include "ui/sheets/members/ServicesClassesProgramme.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <span>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Modules.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Mef.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/orders/Genres.h"
#include "model/reference/Ponderations.h"
#include "model/settings/ReglagesBase.h"
#include "ui/kit/Commun.h"
#include "ui/resources/ModulesRessourcesUI.h"

namespace brevanor::test {
namespace {

// The application under test. Its CreerBase hands the numbered creation to the test factory, so a
// base made through this application's own context is a test product base.
class TApplicationNiveauxEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitEssai(Contexte(), numero); }
};

class ServicesClassesProgrammeTest : public KitTest {
 protected:
  // The order matters: the modules start before the application exists, the application is
  // initialised before its context opens the base, and the school comes before the structures,
  // which take a subject from it.
  void SetUp() override {
    KitTest::SetUp();
    // The module level before this fixture starts its own, so that TearDown stops only what was
    // added here.
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesRessourcesUI()};
    TModules::Demarrer(modules);
    Programme = std::make_unique<TApplicationNiveauxEssai>();
    Programme->Initialiser();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(Programme->Contexte(), Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_NE(base, nullptr);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(2, 1, 1, 1, 1), ecole)) << ecole.Erreur;
    sixieme = Niveau("6e");
    cinquieme = Niveau("5e");
    Mef("6GEN", sixieme, 18);
    Mef("6BIL", sixieme, 12);
    Mef("5GEN", cinquieme, 25);
    TResultatParCode* r = nullptr;
    // Structure() reads the neutral weighting's number, so one has to exist first; the defaults
    // are created only when the lookup gives 0.
    if (TPonderation::NumeroNeutre(base) == 0) ASSERT_TRUE(CreerPonderationsParDefaut(base, &r));
    // The 6e needs 2 and 1 classes so that a maximum (2) can be told from a sum (3); the 5e has a
    // structure whose need is 0.
    Structure(sixieme, 2, 2.0);
    Structure(sixieme, 1, 3.0);
    Structure(cinquieme, 0, 2.0);
  }
  // Undoes SetUp in reverse. GoogleTest calls this even after a fatal failure in SetUp, hence the
  // check on Programme.
  void TearDown() override {
    if (Programme) Programme->Terminer();
    Programme.reset();
    TModules::ArreterJusqua(Avant);
    KitTest::TearDown();
  }
  // Finds or creates the level. It uses EXPECT because ASSERT needs a function returning void, and
  // this one returns the number.
  std::uint32_t Niveau(const char* libelle) {
    TResultatParCode* r = nullptr;
    if (TNiveau::NumeroDeLibelle(base, libelle) == 0) EXPECT_TRUE(CreerNiveau(base, libelle, &r)) << libelle;
    const std::uint32_t n = TNiveau::NumeroDeLibelle(base, libelle);
    EXPECT_NE(n, 0u) << libelle;
    return n;
  }
  // The level and headcount orders are given no MEF number, so they must directly follow the
  // creation of the MEF they change.
  void Mef(const char* code, std::uint32_t niveau, std::uint32_t effectif) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerMEF(base, code, "", code, code, true, &r)) << code;
    ASSERT_TRUE(ModifierNiveauMEF(base, niveau, &r)) << code;
    ASSERT_TRUE(ModifierEffectifMEFMEF(base, effectif, &r)) << code;
  }
  // A structure of the level needing that many classes, its duration telling it from the others.
  void Structure(std::uint32_t niveau, std::uint32_t classes, double heures) {
    TypeStructurePRV s = TStructurePRV::Vierge(base);
    s.Niveau = niveau;
    s.Matiere = s.SousMatiere = ecole.Matieres.front();
    s.Ponderation = TPonderation::NumeroNeutre(base);
    // Hours become a fraction of a day: 3.0 gives 3/24 = 0.125.
    s.DureeMEF = heures / 24;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerStructurePRVSurModele(base, s, &r));
    ASSERT_TRUE(ModifierStructurePRVCourante(base, "TOrdreModifierNombreClassesStructurePRV", classes, &r));
  }
  // Builds the row by hand and asks the list's own column function for its text, so the services
  // are tested through their real reader.
  std::string TexteLigneNiveau(std::uint32_t niveau) {
    TLigneValeurClasse ligne;
    ligne.Base = base;
    ligne.Services = &Services;
    ligne.Genre = LigneNiveau;
    ligne.Niveau = niveau;
    return ValeurColonneNiveau(ligne, ColClasseNiv).Texte;
  }

  QTemporaryDir Dossier;
  std::size_t Avant = 0;
  std::unique_ptr<TApplicationNiveauxEssai> Programme;
  // The lambda reads Programme when it runs, since this member is constructed before SetUp creates
  // the application.
  TServicesListeClassesProgramme Services{[this] { return static_cast<TApplicationClientServeur*>(Programme.get()); }};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t sixieme = 0, cinquieme = 0;
};

TEST_F(ServicesClassesProgrammeTest, LevelsAnswerTheirLabelMefHeadcountAndTheClassesTheirStructuresNeed) {
  EXPECT_EQ(Services.LibelleNiveau(sixieme), "6e");
  // 18 from 6GEN plus 12 from 6BIL.
  EXPECT_EQ(Services.EffectifMEFNiveau(sixieme), 30u);
  EXPECT_EQ(Services.EffectifMEFNiveau(cinquieme), 25u);
  EXPECT_EQ(Services.EffectifMEFNiveau(TNiveau::NumeroVide()), 0u);
  const std::vector<IServicesListeClasses::TBesoinNiveau> besoins = Services.BesoinsNiveaux();
  ASSERT_EQ(besoins.size(), 1u);  // the 5e's structure needs no class
  EXPECT_EQ(besoins[0].Niveau, sixieme);
  EXPECT_EQ(besoins[0].Besoins, 2u);
  EXPECT_FALSE(Services.PrevisionParClasses());
  EXPECT_EQ(TexteLigneNiveau(sixieme), "6e (effectif MEF : 30) - 2 classes nécessaires");
  EXPECT_EQ(TexteLigneNiveau(cinquieme), "5e (effectif MEF : 25)");
}

TEST_F(ServicesClassesProgrammeTest, ForecastByForecastClassesShowsNoNeeds) {
  // The structures still need 2 classes; the setting alone takes the needs out of the label. SetUp
  // builds a new base for each test, so the change does not carry over.
  ASSERT_TRUE(ReglageReussi(SetChamp<ChampModePrev1>(Programme->Contexte(), base->Infos(), true)));
  EXPECT_TRUE(Services.PrevisionParClasses());
  EXPECT_EQ(TexteLigneNiveau(sixieme), "6e (effectif MEF : 30)");
}

// No fixture here: the provider returns null, and each answer must be its empty value.
TEST(ServicesClassesProgrammeSansBase, AnswerNothingWithoutApplication) {
  TServicesListeClassesProgramme services([] { return static_cast<TApplicationClientServeur*>(nullptr); });
  EXPECT_TRUE(services.BesoinsNiveaux().empty());
  EXPECT_EQ(services.EffectifMEFNiveau(1), 0u);
  EXPECT_FALSE(services.PrevisionParClasses());
  EXPECT_EQ(services.LibelleNiveau(1), "");
}

}  // namespace
}  // namespace brevanor::test
