// The half-board service counts kept by the placement primitives: a class is counted at the
// only active service where it has no course; the counters follow every placement and
// removal and always equal a recount.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "engine/placement/OutilsPlacement.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/settings/DemiPension.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "engine/constraints/MoteurBase.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// Midday window steps 4 to 6; three services of one step each (the third inactive unless
// asked); the counters held here.
class TDemiPensionEssai : public IParametresDemiPensionMoteur {
 public:
  bool Active = true, Maxima = true, Equilibrer = false;
  std::array<TServiceRepas, 4> Services{{{true, 4, 5}, {true, 5, 6}, {false, 6, 7}, {false, 0, 0}}};
  std::array<TCompteursService, 4> Stockes{};
  int Ecritures = 0;
  bool Geree() override { return Active; }
  bool AvecMaxima() override { return Maxima; }
  bool EquilibrerServices() override { return Equilibrer; }
  std::uint32_t DebutPauseMeridienne() override { return 4; }
  std::uint32_t FinPauseMeridienne() override { return 7; }
  TServiceRepas Service(std::uint32_t s) override { return Services[s]; }
  void LireService(std::uint32_t s, TCompteursService& c) override { c = Stockes[s]; }
  void EcrireService(std::uint32_t s, const TCompteursService& c) override {
    if (Stockes[s] == c) return;
    Stockes[s] = c;
    ++Ecritures;
  }
  std::uint32_t Compte(std::uint32_t s, std::int32_t semaine, std::uint32_t jour) const {
    return Stockes[s][IndiceCompteur(semaine, jour)];
  }
};

class DemiPensionEssai : public PlacementEssai {
 protected:
  void SetUp() override {
    PlacementEssai::SetUp();
    Moteur().DemiPension = &demiPension;
  }
  void TearDown() override {
    Moteur().DemiPension = nullptr;
    PlacementEssai::TearDown();
  }
  TDemiPensionEssai demiPension;
};

}  // namespace

TEST_F(DemiPensionEssai, UneClasseMangeAuSeulServiceOuElleEstLibre) {
  struct Cas {
    const char* Nom;
    std::uint32_t Place, Duree;
    std::array<std::uint32_t, 2> Attendus;  // services 0 and 1 on day 0
  } const cas[] = {
      {"libre aux deux services", 0, 2, {0, 0}},
      {"premier service occupe", 3, 2, {0, 1}},
      {"second service occupe", 5, 1, {1, 0}},
      {"cours qui couvre la pause sans en toucher les bornes", 3, 5, {0, 0}},
      {"cours qui entre dans la pause par la fin", 1, 4, {0, 1}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    const std::uint32_t c = Cours(k.Duree, {{GenreClasse, classe}});
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, k.Place)));
    EXPECT_EQ(demiPension.Compte(0, 1, 0), k.Attendus[0]);
    EXPECT_EQ(demiPension.Compte(1, 1, 0), k.Attendus[1]);
    EXPECT_EQ(demiPension.Compte(1, 1, 1), 0u);
    Deposer(c);
    EXPECT_EQ(demiPension.Compte(0, 1, 0), 0u);
    EXPECT_EQ(demiPension.Compte(1, 1, 0), 0u);
  }
}

// A course that starts before the window and ends after it changes where its class can eat:
// with one active service, a free class eats there until such a course fills its midday.
TEST_F(DemiPensionEssai, UnCoursQuiCouvreLaPauseMetLesCompteursAJour) {
  demiPension.Services[1].Actif = false;
  TPrimitivesPlacement(contexte, 0).RecalculerServicesDemiPension();
  // Both classes are free.
  EXPECT_EQ(demiPension.Compte(0, 1, 1), 2u);
  const std::uint32_t large = Cours(5, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(large, 13)));
  EXPECT_EQ(demiPension.Compte(0, 1, 1), 1u);
  EXPECT_EQ(demiPension.Compte(0, 1, 0), 2u);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(large, 3)));
  EXPECT_EQ(demiPension.Compte(0, 1, 1), 2u);
  EXPECT_EQ(demiPension.Compte(0, 1, 0), 1u);
  Deposer(large);
  EXPECT_EQ(demiPension.Compte(0, 1, 0), 2u);
}

TEST_F(DemiPensionEssai, SansMaximaNiEquilibrageRienNEstCompte) {
  demiPension.Maxima = false;
  const std::uint32_t c = Cours(2, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 3)));
  EXPECT_EQ(demiPension.Ecritures, 0);
  demiPension.Equilibrer = true;
  TPrimitivesPlacement(contexte, 0).RecalculerServicesDemiPension();
  EXPECT_EQ(demiPension.Compte(1, 1, 0), 1u);
}

TEST_F(DemiPensionEssai, UnCompteurANulNeDescendPas) {
  TPrimitivesPlacement primitives(contexte, 0);
  const bool libre[10] = {};
  bool occupe[10] = {};
  occupe[4] = true;
  Moteur().CompteursDemiPension = {};
  primitives.CompterServiceDemiPension(occupe, 10, 3, 1, false);
  EXPECT_EQ(Moteur().CompteursDemiPension[1][IndiceCompteur(3, 1)], 0u);
  primitives.CompterServiceDemiPension(occupe, 10, 3, 1, true);
  EXPECT_EQ(Moteur().CompteursDemiPension[1][IndiceCompteur(3, 1)], 1u);
  // Free at both active services: no count.
  primitives.CompterServiceDemiPension(libre, 10, 3, 1, true);
  EXPECT_EQ(Moteur().CompteursDemiPension[0][IndiceCompteur(3, 1)], 0u);
}

// Any sequence of placements and removals of courses of the classes, of a part and of a
// group leaves the stored counters equal to a recount.
TEST_F(DemiPensionEssai, LesCompteursEgalentToujoursUnRecomptage) {
  demiPension.Services[2].Actif = true;
  const std::uint32_t groupe = AjouterRessource(GenreGroupe);
  TypeRelationGroupeComposante composante;
  composante.Groupe = groupe;
  composante.Composante = classe2;
  composante.GenreComposante = GenreClasse;
  Ajouter(GenreRelationGroupeComposante, &composante);
  const std::array<std::uint32_t, 5> cours{Cours(2, {{GenreClasse, classe}}), Cours(3, {{GenreClasse, classe2}}),
                                           Cours(1, {{GenrePartieDeClasse, partie}}), Cours(5, {{GenreGroupe, groupe}}),
                                           Cours(2, {{GenreClasse, classe}, {GenreClasse, classe2}})};
  TPrimitivesPlacement primitives(contexte, 0);
  // The group's course occupies its class: free at two services, then at one.
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(cours[3], 0)));
  EXPECT_EQ(demiPension.Compte(2, 1, 0), 0u);
  Deposer(cours[3]);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(cours[3], 1)));
  EXPECT_EQ(demiPension.Compte(2, 1, 0), 1u);
  Deposer(cours[3]);
  // One active service: a free class is counted, so the stored counts start from a recount.
  demiPension.Services[1].Actif = demiPension.Services[2].Actif = false;
  primitives.RecalculerServicesDemiPension();
  std::mt19937 aleatoire(36);
  for (int pas = 0; pas < 60; ++pas) {
    const std::uint32_t c = cours[aleatoire() % cours.size()];
    if (aleatoire() % 3 == 0) {
      Deposer(c);
    } else {
      const std::uint8_t periode = static_cast<std::uint8_t>(aleatoire() % 3);
      (void)Placer(c, aleatoire() % 20, periode);
    }
    const std::array<TCompteursService, 4> stockes = demiPension.Stockes;
    primitives.RecalculerServicesDemiPension(true);
    ASSERT_EQ(Moteur().CompteursDemiPension, stockes) << pas;
  }
}

namespace {

// The half-board settings of the base itself, set through the settings' setters: managed with
// its maxima, the mid-day break at steps 4 to 6, two services of one step (4 and 5) in use.
class DemiPensionBase : public PlacementEssai {
 protected:
  void SetUp() override {
    PlacementEssai::SetUp();
    TypeInfosBase& infos = base->Infos();
    ASSERT_TRUE(ReglageReussi(SetDemiPensionActive(contexte, infos, true)));
    ASSERT_TRUE(ReglageReussi(SetMaximaActifs(contexte, infos, true)));
    ASSERT_TRUE(ReglageReussi(SetFinMatinee(contexte, infos, 4)));
    ASSERT_TRUE(ReglageReussi(SetDebutApresMidi(contexte, infos, 7)));
    for (std::uint32_t s = 0; s < 2; ++s) {
      ASSERT_TRUE(ReglageReussi(SetDebutServiceDemiPension(contexte, infos, s, static_cast<std::int32_t>(4 + s))));
      ASSERT_TRUE(ReglageReussi(SetFinServiceDemiPension(contexte, infos, s, static_cast<std::int32_t>(5 + s))));
      ASSERT_TRUE(ReglageReussi(SetServiceDemiPensionActif(contexte, infos, s, true)));
    }
  }
  // The classes counted at the service on day 0 of week 1, as the base stores them.
  std::int32_t Stocke(std::uint32_t service) {
    TOccupationService classes{};
    ClassesServiceDemiPension(base->Infos().DemiPension, service, classes);
    return classes[IndiceCompteur(1, 0)];
  }
};

}  // namespace

// The engine's start installs the base's half-board settings: placing and taking off a class's
// course keeps the counters of the base's settings record, equal to a recount; the
// week-by-week layer's grid reads the same services, its steps per day and the place off the
// grid from the base.
TEST_F(DemiPensionBase, LeMoteurTientLesCompteursDesReglagesDeLaBase) {
  ASSERT_NE(Moteur().DemiPension, nullptr);
  const std::uint32_t c = Cours(2, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 3)));
  EXPECT_EQ(Stocke(0), 0);
  EXPECT_EQ(Stocke(1), 1);
  TPrimitivesPlacement primitives(contexte, 0);
  primitives.RecalculerServicesDemiPension(true);
  TCompteursService stockes{};
  Moteur().DemiPension->LireService(1, stockes);
  EXPECT_EQ(Moteur().CompteursDemiPension[1], stockes);

  IGrilleParSemaine* grilleParSemaine = TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Grille;
  ASSERT_NE(grilleParSemaine, nullptr);
  EXPECT_EQ(grilleParSemaine->PasParJour(), 10u);
  EXPECT_EQ(grilleParSemaine->PlaceNonPlacee(), TCours::NonPlace(base));
  TEmploiDuTempsParSemaine::TypeComptesDemiPension comptes{};
  TEmploiDuTempsParSemaine::Instance(contexte, 0)
      .CompterClassesParServiceDemiPension(TypeDomaineHebdomadaire::AnneeEntiere(), comptes);
  EXPECT_EQ(comptes[TEmploiDuTempsParSemaine::IndiceDemiPension(1, 1, 0)], 1u);
  EXPECT_EQ(comptes[TEmploiDuTempsParSemaine::IndiceDemiPension(0, 1, 0)], 0u);

  Deposer(c);
  EXPECT_EQ(Stocke(1), 0);
  // Without the maxima nor the balance of the services nothing is counted any more.
  ASSERT_TRUE(ReglageReussi(SetMaximaActifs(contexte, base->Infos(), false)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 3)));
  EXPECT_EQ(Stocke(1), 0);
  // Freeing the engine takes its parameters back.
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Grille, nullptr);
  ASSERT_NE(InstallerMoteurBase(contexte, 0), nullptr);
}
