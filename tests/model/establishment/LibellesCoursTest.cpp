// Course labels: the three translated defaults of a new base in their order, protected; labels
// unique whatever their case; the deletion that takes the label off its courses through the
// facade in the order's mode (checking only, nothing changes); the alphabetical rank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxMoteur.h"
#include "model/OutilsCours.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/establishment/LibellesCours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/ServicesMoteur.h"

namespace brevanor::test {

class LibellesDeCoursEssai : public BaseCoursEssai {
 protected:
  void SetUp() override {
    BaseCoursEssai::SetUp();
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerLibellesCoursParDefaut(base, &r)) << Codes(r);
  }
  void AvecFausseFacade() {
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
    facade.EcrireLibelle = [this](std::uint32_t cours, std::uint32_t libelle) {
      TypeCours c;
      ASSERT_TRUE(TypeQo::LireArticle(TableCours()->Curseur(), cours, &c));
      c.LibelleCours = libelle;
      ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
    };
  }
  std::uint32_t Libelle(const std::string& texte) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerLibelleCours(base, texte, &r)) << Codes(r);
    return NumeroCourantTable(TableLibelleCours(base));
  }
  std::uint32_t CoursDe(std::uint32_t libelle) {
    TypeCours c = Modele();
    c.LibelleCours = libelle;
    return CreerCours(c);
  }
  std::vector<std::string> Ordre() {
    std::vector<std::string> textes;
    for (std::uint32_t n : NumerosSelonIndex(TableLibelleCours(base), 0)) textes.push_back(LibelleDeLibelleCours(base, n));
    return textes;
  }

  TFausseFacadeEdt facade;
};

// A new base has the three defaults in their order; made again nothing is added; they refuse
// another text (8) and a deletion (38) unless forced; a label in another case is taken (37).
TEST_F(LibellesDeCoursEssai, TheThreeDefaultsComeInOrderAndAreProtected) {
  const std::vector<std::string> defauts{"Cours", "Travaux dirigés", "Travaux pratiques"};
  EXPECT_EQ(Ordre(), defauts);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(CreerLibellesCoursParDefaut(base, &r)) << Codes(r);
  EXPECT_EQ(Ordre(), defauts);
  const std::uint32_t cours = NumerosSelonIndex(TableLibelleCours(base), 0).front();
  EXPECT_TRUE(EstLibelleCoursParDefaut(base, cours));
  EXPECT_EQ(UtilisationLibelleCours(base, cours, 3), UtilisationLibelleCoursParDefaut);
  EXPECT_EQ(CodesApresAppel(ModifierLibelleLibelleCours(base, cours, "Autre", &r), r),
            (TTroisCodes{ModuleLibelleCours, 8, cours}));
  EXPECT_EQ(CodesApresAppel(SupprimerLibelleCours(base, cours, false, &r), r),
            (TTroisCodes{ModuleLibelleCours, 38, cours}));
  EXPECT_EQ(CodesApresAppel(CreerLibelleCours(base, "COURS", &r), r), (TTroisCodes{ModuleLibelleCours, 37, cours}));
  const std::uint32_t atelier = Libelle("Atelier de vingt-cinq car");
  EXPECT_EQ(LibelleDeLibelleCours(base, atelier), "Atelier de vingt-cin");
  EXPECT_FALSE(EstLibelleCoursParDefaut(base, atelier));
  EXPECT_TRUE(SupprimerLibelleCours(base, cours, true, &r)) << Codes(r);
  EXPECT_FALSE(ExisteLibelleCours(base, cours));
}

// The rank of a text in alphabetical order: the first label equal to it or after it; after the
// last one, the number of labels.
TEST_F(LibellesDeCoursEssai, AlphabeticalRank) {
  // Cours, Travaux dirigés, Travaux pratiques
  struct TCas {
    const char* Texte;
    std::uint32_t Rang;
  } cas[] = {{"", 1}, {"cours", 1}, {"D", 2}, {"travaux p", 3}, {"Zoologie", 3}};
  for (const TCas& c : cas) EXPECT_EQ(RangAlphabetiqueLibelleCours(base, c.Texte), c.Rang) << c.Texte;
}

// Deleting a used label: checking only, the facade is asked in mode 1 and the base stays as it
// was; then its courses lose the label and it goes; a refusal of the facade keeps both (9).
TEST_F(LibellesDeCoursEssai, DeletingAUsedLabelLeavesItsCoursesWithout) {
  AvecFausseFacade();
  const std::uint32_t atelier = Libelle("Atelier"), autre = Libelle("Soutien");
  const std::uint32_t a = CoursDe(atelier), b = CoursDe(atelier), c = CoursDe(autre);
  EXPECT_EQ(UtilisationLibelleCours(base, atelier, 3), UtilisationLibelleCoursParCours);
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerLibelleCours(base, atelier, false, &r, 1)) << Codes(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  ASSERT_EQ(facade.AppelsLibelle.size(), 1u);
  EXPECT_EQ(facade.AppelsLibelle[0].Mode, 1);

  facade.Refuses = {b};
  EXPECT_EQ(CodesApresAppel(SupprimerLibelleCours(base, atelier, false, &r), r),
            (TTroisCodes{ModuleLibelleCours, 9, atelier}));
  EXPECT_TRUE(ExisteLibelleCours(base, atelier));
  facade.Refuses.clear();
  EXPECT_TRUE(SupprimerLibelleCours(base, atelier, false, &r)) << Codes(r);
  EXPECT_EQ(facade.AppelsLibelle.back().Cours, (std::vector<std::uint32_t>{a, b}));
  EXPECT_FALSE(ExisteLibelleCours(base, atelier));
  EXPECT_EQ(Lire(a).LibelleCours, 0u);
  EXPECT_EQ(Lire(b).LibelleCours, 0u);
  EXPECT_EQ(Lire(c).LibelleCours, autre);
}

// Through the timetable's own facade, in a base whose calendar kind sees the weeks: with no
// period at all and with the whole-year period, the deletion takes the label off its courses
// (a base without periods once kept it on them while answering success).
TEST_F(LibellesDeCoursEssai, TheTimetableFacadeTakesTheLabelOffEveryCourse) {
  TFauxMoteur moteur;
  moteur.Base = base;
  InstallerServicesMoteur(contexte, 0, &moteur);
  ASSERT_NE(TEmploiDuTemps::Instance(contexte, 0), nullptr);
  for (const bool avecPeriodes : {false, true}) {
    SCOPED_TRACE(avecPeriodes);
    if (avecPeriodes) {
      ASSERT_TRUE(CreerPeriodesParDefaut(base));
    }
    const std::uint32_t atelier = Libelle(avecPeriodes ? "Atelier" : "Projet");
    const std::uint32_t a = CoursDe(atelier), b = CoursDe(atelier);
    TResultatParCode* r = nullptr;
    const bool ok = SupprimerLibelleCours(base, atelier, false, &r);
    const std::string codes = TexteResultat(r);
    Liberer(r);
    EXPECT_TRUE(ok) << codes;
    EXPECT_FALSE(ExisteLibelleCours(base, atelier));
    EXPECT_EQ(Lire(a).LibelleCours, 0u);
    EXPECT_EQ(Lire(b).LibelleCours, 0u);
  }
  InstallerServicesMoteur(contexte, 0, nullptr);
}

}  // namespace brevanor::test
