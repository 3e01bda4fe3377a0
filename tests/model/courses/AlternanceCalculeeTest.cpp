// The alternation computed for a course: the one the alternations choose for its weeks and
// week kind, else the no-alternation article (also where nothing is chosen: weeks of part of
// the year on one fortnight, no alternation services), and the automatic mark a write-back
// gives from it; with the base's own alternation services, the answers kept between calls
// follow each change of the alternations, their relations and the course.
#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsCours.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"

namespace brevanor::test {

namespace {
using TDH = TypeDomaineHebdomadaire;

// Answers the alternation it holds (0: none chosen) and keeps the week kinds asked.
class TAlternancesChoisies : public IAlternancesCours {
 public:
  std::uint32_t ChoisirAlternance(const TDH&, std::uint8_t genres, std::uint32_t) override {
    Genres = genres;
    return Choisie;
  }
  std::uint32_t Choisie = 0;
  std::uint8_t Genres = 0;
};

// Answers the no-alternation article it holds.
class TReferencesVide : public IReferencesEmploiDuTemps {
 public:
  std::uint32_t MatiereVide() override { return 0; }
  std::uint32_t AlternanceVide() override { return Vide; }
  std::uint32_t PonderationNeutre() override { return 0; }
  std::uint32_t Vide = 41;
};
}  // namespace

class AlternanceCalculee : public BaseCoursEssai {
 protected:
  void SetUp() override {
    BaseCoursEssai::SetUp();
    IReferencesEmploiDuTemps*& installees = ServicesEmploiDuTemps(contexte, 0).References;
    precedentes = installees;
    installees = &references;
    ServicesCours(contexte, 0).Alternances = &alternances;
  }
  void TearDown() override {
    ServicesCours(contexte, 0).Alternances = nullptr;
    ServicesEmploiDuTemps(contexte, 0).References = precedentes;
    BaseCoursEssai::TearDown();
  }
  TAlternancesChoisies alternances;
  TReferencesVide references;
  IReferencesEmploiDuTemps* precedentes = nullptr;
};

TEST_F(AlternanceCalculee, TheChosenAlternationElseTheNoAlternationArticle) {
  struct Cas {
    const char* quoi;
    TDH potentiel;
    std::uint8_t periode, etat, choixSemaine;
    std::uint32_t choisie;
    std::uint32_t attendue;
    std::uint8_t genres;  // asked of the alternations (0: not asked)
  };
  const Cas cas[] = {
      {"every week, chosen", TDH::AnneeEntiere(), PS_SemaineAB, EC_Pose, 0, 7, 7, 1},
      {"every week, none chosen", TDH::AnneeEntiere(), PS_SemaineAB, EC_Pose, 0, 0, 41, 1},
      {"part of the year every week", TDH::Intervalle(1, 26), PS_SemaineAB, EC_NonPlace, 0, 9, 9, 1},
      {"part of the year on a fortnight", TDH::Intervalle(1, 26), PS_SemaineA, EC_Pose, 0, 7, 41, 0},
      {"second fortnight placed", TDH::AnneeEntiere(), PS_SemaineB, EC_Pose, 0, 5, 5, 4},
      {"either fortnight unplaced", TDH::AnneeEntiere(), PS_SemaineQ, EC_NonPlace, 3, 0, 41, 6},
  };
  for (const Cas& k : cas) {
    TypeCours c = Modele();
    c.DomainePotentiel = k.potentiel;
    c.Periode = k.periode;
    c.Etat = k.etat;
    c.ChoixSemaine = k.choixSemaine;
    alternances.Choisie = k.choisie;
    alternances.Genres = 0;
    EXPECT_EQ(TCours::CalculerAlternance(base, c, {}), k.attendue) << k.quoi;
    EXPECT_EQ(alternances.Genres, k.genres) << k.quoi;
  }
  // Without alternation services, the no-alternation article.
  ServicesCours(contexte, 0).Alternances = nullptr;
  EXPECT_EQ(TCours::CalculerAlternance(base, Modele(), {}), 41u);
}

TEST_F(AlternanceCalculee, AWriteBackMarksTheAlternationAutomaticWhenItIsTheComputedOne) {
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t vide = alternance, autre = AjouterNombre(GenreAlternanceEssai, 2);
  references.Vide = vide;
  struct Cas {
    std::uint32_t alternance, choisie;
    std::uint8_t automatique;
  };
  // The no-alternation article is automatic only where nothing is chosen.
  const Cas cas[] = {{vide, 0, 1}, {vide, autre, 0}, {autre, autre, 1}, {autre, 0, 0}};
  for (const Cas& k : cas) {
    alternances.Choisie = k.choisie;
    ASSERT_TRUE(TableCours()->AllerA(cours));
    reinterpret_cast<TypeCours*>(TableCours()->Article())->Alternance = k.alternance;
    reinterpret_cast<TypeCours*>(TableCours()->Article())->Place = 5 + k.automatique;
    ASSERT_EQ(Acces()->EnregistrerCoursCourant(), nullptr);
    EXPECT_EQ(Lire(cours).AlternanceAutomatique, k.automatique) << k.alternance << " " << k.choisie;
  }
}

// The base's own alternation services, asked again only where their tables or the course's
// weeks, kinds or calendar changed: every answer is the one they give at that moment.
class AlternanceCalculeeDeBase : public BaseCoursEssai {
 protected:
  void SetUp() override {
    BaseCoursEssai::SetUp();
    calendrier = CalendrierEssai(base, 1);
    periode = AjouterNombre(GenrePeriode, 1);
    cours = Modele();
    cours.Calendrier = calendrier;
    aucune = TCours::CalculerAlternance(base, cours, {});
  }
  std::uint32_t NouvelleAlternance(const char* code, std::uint8_t frequence, const TDH& semaines) {
    TypeAlternance a = TAlternance::Initialiser();
    EcrireTexteCourt(&a.Code, 3, code);
    a.ChoixFrequence = frequence;
    a.DomaineAlternance = semaines;
    return Ajouter(GenreAlternanceEssai, &a);
  }
  void ChangerSemaines(std::uint32_t alternance, const TDH& semaines) {
    TypeAlternance a;
    ASSERT_TRUE(TAlternance::Lire(base, alternance, a));
    a.DomaineAlternance = semaines;
    TErreur* e = TAlternance::Table(base)->Modifier(alternance, &a);
    EXPECT_EQ(e, nullptr);
    Liberer(e);
  }
  std::uint32_t Relier(std::uint32_t alternance) {
    TypeRelationAlternancePeriodeCalendrier r;
    r.NumeroAlternance = alternance;
    r.NumeroPeriode = periode;
    r.NumeroCalendrier = calendrier;
    return Ajouter(GenreRelationAlternancePeriodeCalendrier, &r);
  }
  void Delier(std::uint32_t relation) {
    TErreur* e = TableRelationsAlternancePeriodeCalendrier(base)->Detruire(relation);
    EXPECT_EQ(e, nullptr);
    Liberer(e);
  }
  TypeCours Variante(const TDH& semaines, std::uint8_t periodeSemaine, std::uint32_t calendrierDuCours) const {
    TypeCours c = cours;
    c.DomainePotentiel = semaines;
    c.Periode = periodeSemaine;
    c.Calendrier = calendrierDuCours;
    return c;
  }
  std::uint32_t calendrier = 0, periode = 0, aucune = 0;
  TypeCours cours;
};

TEST_F(AlternanceCalculeeDeBase, EachAnswerFollowsTheAlternationsTheirRelationsAndTheCourse) {
  const TDH annee = TDH::AnneeEntiere(), moitie = TDH::Intervalle(1, 26);
  const std::uint32_t autreCalendrier = CalendrierEssai(base, 2, "Autre");
  const std::uint32_t chaque = NouvelleAlternance("T1", FrequenceChaqueSemaine, annee);
  const std::uint32_t premiere = NouvelleAlternance("T2", FrequenceQ1, annee);
  const std::uint32_t moitieChaque = NouvelleAlternance("T3", FrequenceChaqueSemaine, moitie);
  ASSERT_NE(aucune, chaque);
  ASSERT_NE(aucune, premiere);
  ASSERT_NE(aucune, moitieChaque);
  const TypeCours tousAnnee = Variante(annee, PS_SemaineAB, calendrier);
  const TypeCours tousMoitie = Variante(moitie, PS_SemaineAB, calendrier);
  const TypeCours semaineA = Variante(annee, PS_SemaineA, calendrier);
  const TypeCours autre = Variante(annee, PS_SemaineAB, autreCalendrier);
  const auto verifier = [&](const char* quand, std::uint32_t a, std::uint32_t m, std::uint32_t q) {
    // Each asked twice: the second answer is the kept one.
    for (int fois = 0; fois < 2; ++fois) {
      EXPECT_EQ(TCours::CalculerAlternance(base, tousAnnee, {}), a) << quand;
      EXPECT_EQ(TCours::CalculerAlternance(base, tousMoitie, {}), m) << quand;
      EXPECT_EQ(TCours::CalculerAlternance(base, semaineA, {}), q) << quand;
      EXPECT_EQ(TCours::CalculerAlternance(base, autre, {}), aucune) << quand;
      // The weeks given in place of the course's own.
      EXPECT_EQ(TCours::CalculerAlternance(base, tousAnnee, moitie), m) << quand;
    }
  };
  verifier("no relation", aucune, aucune, aucune);
  const std::uint32_t r1 = Relier(chaque);
  verifier("every week related", chaque, aucune, aucune);
  const std::uint32_t r2 = Relier(premiere);
  const std::uint32_t r3 = Relier(moitieChaque);
  verifier("all related", chaque, moitieChaque, premiere);
  ChangerSemaines(chaque, moitie);
  // Every week on the half year: the first of the same weeks and kind in index order.
  const std::uint32_t surMoitie = TCours::CalculerAlternance(base, tousMoitie, {});
  EXPECT_TRUE(surMoitie == chaque || surMoitie == moitieChaque);
  verifier("weeks changed", aucune, surMoitie, premiere);
  ChangerSemaines(chaque, annee);
  verifier("weeks back", chaque, moitieChaque, premiere);
  Delier(r1);
  Delier(r3);
  verifier("relations removed", aucune, aucune, premiere);
  Delier(r2);
  verifier("none related", aucune, aucune, aucune);
}

TEST_F(AlternanceCalculeeDeBase, ARecordWrittenUnchangedIsMarkedFromTheAlternationsOfTheMoment) {
  const std::uint32_t chaque = NouvelleAlternance("T1", FrequenceChaqueSemaine, TDH::AnneeEntiere());
  TypeCours m = cours;
  m.Alternance = chaque;
  const std::uint32_t n = CreerCours(m);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Lire(n).AlternanceAutomatique, 0);
  const auto ecrire = [&] {
    ASSERT_TRUE(TableCours()->AllerA(n));
    ASSERT_EQ(Acces()->EnregistrerCoursCourant(), nullptr);
  };
  const std::uint32_t relation = Relier(chaque);
  ecrire();
  EXPECT_EQ(Lire(n).AlternanceAutomatique, 1);
  ecrire();
  EXPECT_EQ(Lire(n).AlternanceAutomatique, 1);
  Delier(relation);
  ecrire();
  EXPECT_EQ(Lire(n).AlternanceAutomatique, 0);
  // A course moved off the weeks of its alternation.
  (void)Relier(chaque);
  ASSERT_TRUE(TableCours()->AllerA(n));
  reinterpret_cast<TypeCours*>(TableCours()->Article())->DomainePotentiel = TDH::Intervalle(1, 26);
  ASSERT_EQ(Acces()->EnregistrerCoursCourant(), nullptr);
  EXPECT_EQ(Lire(n).AlternanceAutomatique, 0);
  ASSERT_TRUE(TableCours()->AllerA(n));
  reinterpret_cast<TypeCours*>(TableCours()->Article())->DomainePotentiel = TDH::AnneeEntiere();
  ASSERT_EQ(Acces()->EnregistrerCoursCourant(), nullptr);
  EXPECT_EQ(Lire(n).AlternanceAutomatique, 1);
}

}  // namespace brevanor::test
