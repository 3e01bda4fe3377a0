// The alternation computed for a course: the one the alternations choose for its weeks and
// week kind, else the no-alternation article (also where nothing is chosen: weeks of part of
// the year on one fortnight, no alternation services), and the automatic mark a write-back
// gives from it.
#include <gtest/gtest.h>

#include "model/OutilsCours.h"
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

}  // namespace brevanor::test
