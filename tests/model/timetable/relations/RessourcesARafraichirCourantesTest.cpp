// The set of resources to refresh on the current records of the resource tables (read
// through the class services) and with every resource of the base.
#include <gtest/gtest.h>

#include "model/OutilsClasses.h"
#include "model/timetable/relations/RessourcesARafraichir.h"

namespace brevanor::test {

class RafraichirCourantes : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    ensemble = InitialiserRessourcesAMettreAJour(contexte, 0,
                                                 [this](std::uint8_t g, std::uint32_t n) { misesAJour.emplace_back(g, n); });
  }
  void TearDown() override {
    LibererRessourcesAMettreAJour(contexte, 0);
    BaseClassesEssai::TearDown();
  }
  TRessourcesARafraichir* ensemble = nullptr;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> misesAJour;
};

TEST_F(RafraichirCourantes, TheCurrentRecordOfAGenresTable) {
  ensemble->AjouterRessourceCourante(GenreSalle);  // no current room: nothing
  EXPECT_TRUE(ensemble->Ressources(GenreSalle).empty());
  classes.Ressources.insert({GenreSalle, 5});
  classes.Ressources.insert({GenreSalle, 6});
  classes.Courants[GenreSalle] = 5;
  ensemble->AjouterRessourceCourante(0x80 | GenreSalle);
  ensemble->AjouterRessource(GenreSalle, 6);
  EXPECT_EQ(ensemble->Ressources(GenreSalle), (std::vector<std::uint32_t>{5, 6}));
  ensemble->RetirerRessourceCourante(GenreSalle);
  EXPECT_EQ(ensemble->Ressources(GenreSalle), (std::vector<std::uint32_t>{6}));
  EXPECT_FALSE(ensemble->MettreAJourRessourceCourante(GenreSalle));  // 5 is no longer in the set

  // The form on a number makes it current first; a number that does not exist is refused.
  EXPECT_FALSE(ensemble->MettreAJourRessourceCourante(GenreSalle, 9));
  EXPECT_EQ(classes.Courants[GenreSalle], 5u);
  EXPECT_TRUE(ensemble->MettreAJourRessourceCourante(GenreSalle, 6));
  EXPECT_EQ(classes.Courants[GenreSalle], 6u);
  EXPECT_FALSE(ensemble->MettreAJourRessourceCourante(GenreSalle));  // updated once
  EXPECT_EQ(misesAJour, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{GenreSalle, 6}}));
}

TEST_F(RafraichirCourantes, EveryResourceOfTheBase) {
  const std::uint32_t classe = NouvelleClasse();
  const std::uint32_t partie = NouvellePartie(classe);
  const std::uint32_t groupe = NouveauGroupe();
  classes.Ressources.insert({GenreProfesseur, 3});
  classes.Ressources.insert({GenreProfesseur, 4});
  classes.Vides.insert({GenreProfesseur, 4});  // the empty teacher is left out
  classes.Ressources.insert({GenreSalle, 8});
  classes.Ressources.insert({5, 1});  // pupils are not resources of the set
  AjouterToutesRessourcesAMettreAJour(contexte, 0);
  EXPECT_EQ(ensemble->Ressources(GenreProfesseur), (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(ensemble->Ressources(GenreGroupe), (std::vector<std::uint32_t>{groupe}));
  EXPECT_EQ(ensemble->Ressources(GenreClasse), (std::vector<std::uint32_t>{classe}));
  EXPECT_EQ(ensemble->Ressources(GenrePartieDeClasse), (std::vector<std::uint32_t>{partie}));
  EXPECT_EQ(ensemble->Ressources(GenreSalle), (std::vector<std::uint32_t>{8}));
  // Without a set for the base, nothing happens.
  AjouterToutesRessourcesAMettreAJour(contexte, 3);
}

}  // namespace brevanor::test
