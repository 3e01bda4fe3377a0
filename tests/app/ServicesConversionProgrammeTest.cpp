// The conversion's services a base opened by the program answers from its own records, on a
// school built through the orders: the classes linked through their groups give a class
// without calendar the calendar of its linked classes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/conversion/ConversionEtapesD.h"
#include "model/conversion/ServicesConversion.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {
namespace {

class ServicesConversionProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device alea;
    Dossier = std::filesystem::temp_directory_path() / ("services-conversion-" + std::to_string(alea()));
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, (Dossier / "ecole.ZOK").string());
    essai::TDescriptionEcole description = essai::DescriptionEcoleSimple(6, 2, 2, 2, 2);
    description.Groupes = 1;  // of the two classes
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, description, ecole)) << ecole.Erreur;
  }
  void TearDown() override {
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
  static std::string Texte(TResultatParCode* r) { return r != nullptr ? r->Message() : std::string(); }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBase* base = nullptr;
  essai::TEcoleConstruite ecole;
};

// Two classes of one group; two calendars, the first class in the second one: the calendar
// step of an older base gives the second class that calendar too. Without the linked classes
// the step is not done and the class is left as it was.
TEST_F(ServicesConversionProgramme, AClassWithoutCalendarTakesTheCalendarOfTheClassesOfItsGroups) {
  ASSERT_GE(ecole.Classes.size(), 2u);
  ASSERT_FALSE(ecole.Groupes.empty());
  TResultatParCode* r = nullptr;
  for (std::uint32_t rang : {1u, 2u}) {
    if (TCalendrier::NumeroDeRang(base, rang) != 0) continue;
    ASSERT_TRUE(CreerCalendrier(base, "Calendrier " + std::to_string(rang), 0, rang, 0, &r)) << Texte(r);
  }
  const std::uint32_t second = TCalendrier::NumeroDeRang(base, 2);
  ASSERT_NE(second, 0u);
  const std::uint32_t a = ecole.Classes[0], b = ecole.Classes[1];
  for (std::uint32_t classe : ecole.Classes) {
    ASSERT_TRUE(TAccesClasses::Table(base)->AllerA(classe));
    ASSERT_TRUE(ModifierCalendrierClasseCourante(TAccesClasses::Table(base), classe == a ? second : 0, &r)) << Texte(r);
  }
  TypeClasse lue;
  ASSERT_TRUE(TAccesClasses::LireArticle(base, b, lue));
  ASSERT_EQ(lue.Calendrier, 0u);

  TServicesConversion& services = ServicesConversion(contexte, base->GetNumero());
  IClassesLieesConversion* liees = services.ClassesLiees;
  ASSERT_NE(liees, nullptr);
  EXPECT_EQ(liees->ClassesLiees(b), std::vector<std::uint32_t>{a});

  services.ClassesLiees = nullptr;
  EXPECT_FALSE(ExecuterEtapeConversionD(contexte, base->GetNumero(), TEtapeConversion::ConvertirCalendriersClasses, {}));
  ASSERT_TRUE(TAccesClasses::LireArticle(base, b, lue));
  EXPECT_EQ(lue.Calendrier, 0u);

  services.ClassesLiees = liees;
  EXPECT_TRUE(ExecuterEtapeConversionD(contexte, base->GetNumero(), TEtapeConversion::ConvertirCalendriersClasses, {}));
  ASSERT_TRUE(TAccesClasses::LireArticle(base, b, lue));
  EXPECT_EQ(lue.Calendrier, second);
}

}  // namespace
}  // namespace brevanor
