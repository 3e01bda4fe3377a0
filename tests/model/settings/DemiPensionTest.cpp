// The half-board and break records: their byte layout, the setting rule on the current base
// and on another one, indexes out of range, the whole-record operations, the service queries
// and the services and meal windows left to a resource by its courses.
#include <gtest/gtest.h>

#include <cstring>

#include "model/OutilsOrdres.h"
#include "model/OutilsRelations.h"
#include "model/courses/Cours.h"
#include "model/settings/DemiPension.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/Transactions.h"

namespace brevanor::test {
namespace {

std::int32_t EntierA(const TBlocDemiPension& dp, std::size_t octet) {
  std::int32_t v = 0;
  std::memcpy(&v, dp.data() + octet, sizeof v);
  return v;
}

class DemiPension : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    autre = Creer<TNetBaseZoK>(&contexte, 1, (reglages.Dossier() / "autre.ZOK").string());
  }
  void TearDown() override {
    Liberer(autre);
    BaseRelationsEssai::TearDown();
  }
  TypeInfosBase& Courante() { return base->Infos(); }
  TypeInfosBase& Autre() { return autre->Infos(); }
  // The current base's mid-day break and services ({start, end}, in use when the end is not
  // negative), written in place as a read base file gives them.
  void Services(std::int32_t finMatinee, std::int32_t debutApresMidi,
                std::initializer_list<std::pair<std::int32_t, std::int32_t>> services, bool active = true) {
    TBlocDemiPension& dp = Courante().DemiPension;
    dp = {};
    dp[octetsdp::Active] = active ? 1 : 0;
    std::memcpy(dp.data() + octetsdp::FinMatinee, &finMatinee, 4);
    std::memcpy(dp.data() + octetsdp::DebutApresMidi, &debutApresMidi, 4);
    std::size_t s = 0;
    for (const auto& [debut, fin] : services) {
      const std::size_t o = octetsdp::PremierService + octetsdp::TailleService * s++;
      std::memcpy(dp.data() + o + octetsdp::Debut, &debut, 4);
      std::memcpy(dp.data() + o + octetsdp::Fin, &fin, 4);
      dp[o + octetsdp::ServiceActif] = fin >= 0 ? 1 : 0;
    }
  }
  // The place times of the current base: steps of 30 minutes from 08:00.
  void HeuresPlaces() {
    TypeInfosBase& infos = Courante();
    infos.PasParSequence() = 2;
    infos.SequencesParJour() = 10;
    infos.PasParJour = 20;
    infos.LibellesHoraires[0].clear();
    for (std::uint32_t i = 0; i <= infos.PasParJour; ++i)
      infos.LibellesHoraires[0].push_back({"h" + std::to_string(i), (8.0 + i * 0.5) / 24, {1, 1}});  // a fraction of a day
  }
  // A course of the resource at that place of the week, placed unless told otherwise.
  std::uint32_t Cours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t place, std::uint32_t duree,
                      std::uint8_t periode = PS_SemaineAB, std::uint8_t etat = EC_Pose) {
    TypeCours c = Modele(place, duree);
    c.Periode = periode;
    c.Etat = etat;
    const std::uint32_t cours = CreerCours(c);
    AjouterRelation(cours, genre, ressource);
    return cours;
  }
  void RendreCourante(std::uint8_t genre, std::uint32_t ressource) {
    ASSERT_TRUE(Table(GenresRessourcesEssai[genre])->AllerA(ressource));
  }

  TNetBaseZoK* autre = nullptr;
};

TEST_F(DemiPension, LesChampsDUnServiceSontAleursOctets) {
  TypeInfosBase& infos = Autre();
  TOccupationService classes{};
  for (std::size_t i = 0; i < classes.size(); ++i) classes[i] = static_cast<std::int32_t>(i) - 7;
  EXPECT_EQ(SetDemiPensionActive(contexte, infos, true), nullptr);
  EXPECT_EQ(SetMaximaActifs(contexte, infos, true), nullptr);
  EXPECT_EQ(SetFinMatinee(contexte, infos, 9), nullptr);
  EXPECT_EQ(SetDebutApresMidi(contexte, infos, -3), nullptr);
  EXPECT_EQ(SetDebutServiceDemiPension(contexte, infos, 2, 10), nullptr);
  EXPECT_EQ(SetFinServiceDemiPension(contexte, infos, 2, 300), nullptr);  // beyond the day: kept
  EXPECT_EQ(SetEffectifMaxServiceDemiPension(contexte, infos, 2, 5), nullptr);
  EXPECT_EQ(SetClassesServiceDemiPension(contexte, infos, 2, classes), nullptr);
  EXPECT_EQ(SetServiceDemiPensionActif(contexte, infos, 2, true), nullptr);

  const TBlocDemiPension& dp = infos.DemiPension;
  const std::size_t o = 12 + 1472 * 2;
  EXPECT_EQ(dp[0], 1);
  EXPECT_EQ(dp[1], 1);
  EXPECT_EQ(EntierA(dp, 4), 9);
  EXPECT_EQ(EntierA(dp, 8), -3);
  EXPECT_EQ(EntierA(dp, o), 10);
  EXPECT_EQ(EntierA(dp, o + 4), 300);
  EXPECT_EQ(EntierA(dp, o + 8), 5);
  EXPECT_EQ(EntierA(dp, o + 12), -7);
  EXPECT_EQ(EntierA(dp, o + 12 + 4 * 363), 356);
  EXPECT_EQ(dp[o + 1468], 1);
  // Nothing else of the record moved: the other services are still zero.
  for (std::size_t i = 12; i < o; ++i) ASSERT_EQ(dp[i], 0) << i;
  for (std::size_t i = o + 1472; i < dp.size(); ++i) ASSERT_EQ(dp[i], 0) << i;

  TOccupationService lues{};
  ClassesServiceDemiPension(dp, 2, lues);
  EXPECT_EQ(lues, classes);
  EXPECT_TRUE(DemiPensionActive(dp) && MaximaActifs(dp) && ServiceDemiPensionActif(dp, 2));
  EXPECT_FALSE(ServiceDemiPensionActif(dp, 3));
  EXPECT_EQ(DebutServiceDemiPension(dp, 2), 10);
  EXPECT_EQ(FinServiceDemiPension(dp, 2), 300);
  EXPECT_EQ(EffectifMaxServiceDemiPension(dp, 2), 5);

  // The break record: switch then place of each half-day.
  InitialiserInterClasse(infos.InterClasse);
  EXPECT_EQ(infos.InterClasse, (TBlocInterClasse{0, 0, 255, 255}));
  EXPECT_EQ(SetAvecInterClasse(contexte, infos, 2, true), nullptr);
  EXPECT_EQ(SetPlaceInterClasse(contexte, infos, 1, 3), nullptr);
  EXPECT_EQ(infos.InterClasse, (TBlocInterClasse{0, 1, 3, 255}));
  EXPECT_FALSE(AvecInterClasse(infos.InterClasse, 1));
  EXPECT_TRUE(AvecInterClasse(infos.InterClasse, 2));
  EXPECT_EQ(PlaceInterClasse(infos.InterClasse, 1), 3);
  EXPECT_EQ(PlaceInterClasse(infos.InterClasse, 2), 255);
}

// Equal: nothing; the current base: its order, refused in consultation with the field kept,
// undone with its transaction; another base: in place, whatever the current base's mode.
TEST_F(DemiPension, LaRegleDesReglages) {
  TResultatReglage r = SetFinServiceDemiPension(contexte, Courante(), 1, 0);
  EXPECT_EQ(r, nullptr);  // unchanged
  EXPECT_TRUE(ReglageReussi(SetFinServiceDemiPension(contexte, Courante(), 1, 7)));
  EXPECT_EQ(FinServiceDemiPension(Courante().DemiPension, 1), 7);

  TNetTransaction* t = base->DebuterTransaction(false);
  EXPECT_TRUE(ReglageReussi(SetPlaceInterClasse(contexte, Courante(), 2, 6)));
  EXPECT_EQ(PlaceInterClasse(Courante().InterClasse, 2), 6);
  t->Annuler();
  EXPECT_EQ(PlaceInterClasse(Courante().InterClasse, 2), 0);

  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->DefinirModeOuverture(GOF_LectureSeule);
  r = SetFinServiceDemiPension(contexte, Courante(), 1, 8);
  EXPECT_FALSE(ReglageReussi(r));
  EXPECT_EQ(Codes(r.get()), (TTroisCodes{2, 4, 4294967295u}));
  EXPECT_EQ(FinServiceDemiPension(Courante().DemiPension, 1), 7);
  EXPECT_EQ(SetFinServiceDemiPension(contexte, Courante(), 1, 7), nullptr);  // equal: no order

  EXPECT_EQ(SetFinServiceDemiPension(contexte, Autre(), 1, 8), nullptr);
  EXPECT_EQ(FinServiceDemiPension(Autre().DemiPension, 1), 8);
  TOccupationService classes{};
  classes[200] = 4;
  EXPECT_EQ(SetClassesServiceDemiPension(contexte, Autre(), 3, classes), nullptr);
  EXPECT_EQ(EntierA(Autre().DemiPension, 12 + 1472 * 3 + 12 + 800), 4);
}

// A service outside 0 to 3 or a half-day outside 1 and 2: a debug build stops; otherwise the
// neutral value is read and nothing is written.
TEST_F(DemiPension, UnIndiceHorsLimites) {
  TypeInfosBase& infos = Autre();
  infos.DemiPension.fill(1);
  infos.InterClasse.fill(1);
  const TypeInfosBase avant = infos;
  EXPECT_DEBUG_DEATH(EXPECT_EQ(DebutServiceDemiPension(infos.DemiPension, 4), 0), "out of range");
  EXPECT_DEBUG_DEATH(EXPECT_EQ(PlaceInterClasse(infos.InterClasse, 0), 0), "out of range");
  EXPECT_DEBUG_DEATH(EXPECT_EQ(SetFinServiceDemiPension(contexte, infos, 4, 2), nullptr), "out of range");
  EXPECT_DEBUG_DEATH(EXPECT_EQ(SetPlaceInterClasse(contexte, infos, 3, 2), nullptr), "out of range");
  EXPECT_EQ(infos, avant);
}

TEST_F(DemiPension, AjusterLesServicesALaPauseMeridienne) {
  // Half-board active: nothing moves.
  Services(8, 12, {{3, 3}, {2, 15}});
  const TBlocDemiPension actif = Courante().DemiPension;
  EXPECT_EQ(AjusterServicesDemiPension(contexte), nullptr);
  EXPECT_EQ(Courante().DemiPension, actif);

  struct Cas {
    std::int32_t m, a, debut, fin, debutAttendu, finAttendu;
  };
  for (const Cas& c : {Cas{10, 10, 3, 3, 10, 10},  // no break: the empty service stays empty at M
                       Cas{8, 12, 3, 3, 8, 9},     // empty: the first place of the break
                       Cas{8, 12, 2, 15, 8, 12},   // cut to the break
                       Cas{8, 12, 2, 5, 8, 9},     // ends before the break
                       Cas{8, 12, 14, 16, 11, 12}, // starts after it
                       Cas{8, 12, 9, 11, 9, 11}}) {
    Services(c.m, c.a, {{c.debut, c.fin}}, false);
    EXPECT_TRUE(ReglageReussi(AjusterServicesDemiPension(contexte)));
    EXPECT_EQ(DebutServiceDemiPension(Courante().DemiPension, 0), c.debutAttendu) << c.debut << " " << c.fin;
    EXPECT_EQ(FinServiceDemiPension(Courante().DemiPension, 0), c.finAttendu) << c.debut << " " << c.fin;
  }
}

// The grid's view of the day: the mid-day break of the half-board record once it lies within
// the day, the middle of the day before.
TEST(DemiPensionGrille, LaGrilleLitLaPauseDuMidi) {
  TypeInfosBase infos;
  infos.PasParSequence() = 2;
  infos.SequencesParJour() = 10;
  infos.PasParJour = 20;
  EXPECT_EQ(GrilleDesInfos(infos).FinMatin, 10u);
  EXPECT_EQ(GrilleDesInfos(infos).DebutApresMidi, 10u);
  const std::int32_t fin = 8, debut = 11;
  std::memcpy(infos.DemiPension.data() + octetsdp::FinMatinee, &fin, sizeof fin);
  std::memcpy(infos.DemiPension.data() + octetsdp::DebutApresMidi, &debut, sizeof debut);
  EXPECT_EQ(GrilleDesInfos(infos).FinMatin, 8u);
  EXPECT_EQ(GrilleDesInfos(infos).DebutApresMidi, 11u);
  const std::int32_t dehors = 21;  // past the day: the middle again
  std::memcpy(infos.DemiPension.data() + octetsdp::DebutApresMidi, &dehors, sizeof dehors);
  EXPECT_EQ(GrilleDesInfos(infos).FinMatin, 10u);
}

TEST_F(DemiPension, LesRequetesSurLesServicesEnService) {
  Courante().PasParJour = 20;
  Services(8, 12, {{9, -1}, {10, -1}});  // none in use
  EXPECT_EQ(PremierDebutServices(contexte), 20);
  EXPECT_EQ(DerniereFinServices(contexte), 0);
  EXPECT_EQ(PremiereFinServices(contexte), 20);
  EXPECT_EQ(DernierDebutServices(contexte), 0);
  EXPECT_EQ(DureeMinimaleServices(contexte), 0);

  // Services 0 and 2 in use, 1 not: the walk stops at service 1.
  Services(8, 12, {{8, 11}, {9, -1}, {10, 11}});
  EXPECT_EQ(PremierDebutServices(contexte), 8);
  EXPECT_EQ(DerniereFinServices(contexte), 11);
  EXPECT_EQ(PremiereFinServices(contexte), 11);
  EXPECT_EQ(DernierDebutServices(contexte), 10);
  EXPECT_EQ(DureeMinimaleServices(contexte), 3);
  // A service without a place counts as endless; half-board off gives 0.
  Services(8, 12, {{9, 9}, {9, 11}, {10, 11}});
  EXPECT_EQ(DureeMinimaleServices(contexte), 1);
  Services(8, 12, {{9, 9}, {9, 11}}, false);
  EXPECT_EQ(DureeMinimaleServices(contexte), 0);
}

TEST_F(DemiPension, InitialiserDepuisLesHeuresDesPlaces) {
  // Without place times nothing is done.
  Services(3, 4, {{1, 2}});
  const TBlocDemiPension sansHeures = Courante().DemiPension;
  EXPECT_EQ(InitialiserDemiPension(contexte, Courante()), nullptr);
  EXPECT_EQ(Courante().DemiPension, sansHeures);

  HeuresPlaces();
  Services(3, 4, {{1, 2}, {5, 7}});
  Courante().DemiPension[octetsdp::MaximaActifs] = 1;
  EXPECT_TRUE(ReglageReussi(InitialiserDemiPension(contexte, Courante())));
  const TBlocDemiPension& dp = Courante().DemiPension;
  EXPECT_EQ(FinMatinee(dp), 8);  // 12:00
  EXPECT_EQ(DebutApresMidi(dp), 10);
  EXPECT_FALSE(DemiPensionActive(dp));
  EXPECT_FALSE(MaximaActifs(dp));
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    EXPECT_EQ(DebutServiceDemiPension(dp, s), 8);
    EXPECT_EQ(FinServiceDemiPension(dp, s), 9);
    EXPECT_FALSE(ServiceDemiPensionActif(dp, s));
  }

  // A day whose last start is 11:30: the place before the middle of the day.
  Courante().LibellesHoraires[0].resize(8);
  EXPECT_TRUE(ReglageReussi(InitialiserDemiPension(contexte, Courante())));
  EXPECT_EQ(FinMatinee(dp), 9);
  EXPECT_EQ(DebutApresMidi(dp), 11);

  // On the current base the reset of the services is an order like the others: refused in
  // consultation, the services as they were.
  Services(8, 10, {{8, 10}, {9, 10}}, false);
  const TBlocDemiPension avant = dp;
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->DefinirModeOuverture(GOF_LectureSeule);
  EXPECT_FALSE(ReglageReussi(ReinitialiserServicesDemiPension(contexte, Courante())));
  EXPECT_EQ(dp, avant);
}

class DemiPensionCours : public DemiPension {
 protected:
  void SetUp() override {
    DemiPension::SetUp();
    Courante().PasParJour = 20;
    // Break [8, 12); services [8, 9), [9, 10), [10, 11) in use, the fourth not.
    Services(8, 12, {{8, 9}, {9, 10}, {10, 11}, {11, -1}});
    Courante().JoursDemiPension = {1, 1, 1, 1, 1, 0, 0, 0};
  }
};

TEST_F(DemiPensionCours, LesCoursDUnProfesseurRetirentLesServicesQuIlsChevauchent) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  Cours(GenreProfesseur, prof, 0 * 20 + 7, 1);                  // ends at FinMatinee - 1
  Cours(GenreProfesseur, prof, 1 * 20 + 12, 2);                 // starts at DebutApresMidi
  Cours(GenreProfesseur, prof, 2 * 20 + 8, 2, PS_SemaineA);     // Q1 only
  Cours(GenreProfesseur, prof, 3 * 20 + 9, 1);                  // both weeks
  Cours(GenreProfesseur, prof, 4 * 20 + 7, 5);                  // the whole break
  Cours(GenreProfesseur, prof, 0 * 20 + 8, 4, PS_SemaineAB, EC_NonPlace);
  Cours(GenreProfesseur, prof, 1 * 20 + 8, 4, PS_SemaineAB, EC_EnEchec);
  Cours(GenreProfesseur, prof, 5 * 20 + 8, 4);                  // not a half-board day
  RendreCourante(GenreProfesseur, prof);

  CalculerServicesLibres(contexte, GenreProfesseur);
  const TServicesLibres attendus{{{7, 7, 4, 5, 0, 7, 7}, {7, 7, 7, 5, 0, 7, 7}}};
  EXPECT_EQ(ServicesLibres(contexte), attendus);

  CalculerFenetresRepas(contexte, GenreProfesseur);
  const TFenetresRepas& f = FenetresRepas(contexte);
  EXPECT_EQ(f[0][0], (TFenetreRepas{10, 9}));   // every service free: latest start, earliest end
  EXPECT_EQ(f[2][0], (TFenetreRepas{10, 11}));  // only service 2 on Q1
  EXPECT_EQ(f[2][1], (TFenetreRepas{10, 9}));
  EXPECT_EQ(f[3][1], (TFenetreRepas{10, 9}));   // services 0 and 2
  EXPECT_EQ(f[4][0], (TFenetreRepas{12, 8}));   // none free: DebutApresMidi and FinMatinee
  EXPECT_EQ(f[4][1], (TFenetreRepas{12, 8}));
  EXPECT_EQ(f[5][0], (TFenetreRepas{10, 10}));  // not a half-board day: the middle of the break

  // Half-board off: the middle of the break everywhere.
  Courante().DemiPension[octetsdp::Active] = 0;
  CalculerFenetresRepas(contexte, GenreProfesseur);
  for (const auto& jour : FenetresRepas(contexte))
    for (const TFenetreRepas& fenetre : jour) EXPECT_EQ(fenetre, (TFenetreRepas{10, 10}));
}

// A class part counts the courses of its class; a course that leaves it no service on a day
// is marked for the extraction, one that leaves some is not.
TEST_F(DemiPensionCours, UnePartieDeClasseMarqueLesCoursQuiNeLuiLaissentAucunService) {
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t partie = AjouterRessource(GenrePartieDeClasse);
  ressources.Liees[{GenrePartieDeClasse, partie}] = {{GenreClasse, classe}};
  const std::uint32_t toutLeMidi = Cours(GenreClasse, classe, 0 * 20 + 8, 3, PS_SemaineB);
  const std::uint32_t unService = Cours(GenrePartieDeClasse, partie, 1 * 20 + 8, 1);
  RendreCourante(GenrePartieDeClasse, partie);

  CalculerServicesLibres(contexte, GenrePartieDeClasse);
  const TServicesLibres attendus{{{7, 6, 7, 7, 7, 7, 7}, {0, 6, 7, 7, 7, 7, 7}}};
  EXPECT_EQ(ServicesLibres(contexte), attendus);
  EXPECT_EQ(TCours::GetEstExtrait(base, toutLeMidi), 1);
  EXPECT_EQ(TCours::GetEstExtrait(base, unService), 0);

  // A class: its own courses, no mark.
  MarquerExtractionCours(base, toutLeMidi, false, false);
  RendreCourante(GenreClasse, classe);
  CalculerServicesLibres(contexte, GenreClasse);
  EXPECT_EQ(ServicesLibres(contexte)[1][0], 0);
  EXPECT_EQ(ServicesLibres(contexte)[1][1], 7);
  EXPECT_EQ(TCours::GetEstExtrait(base, toutLeMidi), 0);
}

}  // namespace
}  // namespace brevanor::test
