// The distribution of complex courses: the scores of partition solutions, the partition
// search, and the completion of the precisions of a course shared by two teachers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/constraints/complex/GenerateurSeances.h"
#include "engine/constraints/complex/NommageRessources.h"
#include "engine/constraints/complex/RepartiteurCoursComplexe.h"
#include "model/FauxPrecisions.h"
#include "model/OutilsRelations.h"
#include "model/courses/Classes.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/precisions/ServicesPrecisions.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

struct CasScore {
  std::vector<std::int32_t> Valeurs;
  std::vector<std::uint8_t> Classes;
  std::int32_t Attendu;
};

TEST(RepartiteurCoursComplexe, ScoreDesSolutions) {
  const CasScore cas[] = {
      {{5, 6, 7}, {0, 1, 2}, 1110},
      {{5, -1, 7}, {3, 4, 2}, 11},         // a group outside the class is served
      {{5, 0, 0}, {0, 4, 4}, 1000},        // two without a part: kept when every part given is of class 0
      {{5, 0, 0}, {1, 4, 4}, -1},
      {{5, 0, 0, 0}, {0, 4, 4, 4}, -1},    // three without a part
      {{5, 6}, {4, 4}, -2},                // parts seen with another subject only
  };
  for (const CasScore& c : cas) {
    TSolutionPartitionPartage s(static_cast<std::int32_t>(c.Valeurs.size()));
    s.Valeurs = c.Valeurs;
    s.Compatibilites = c.Classes;
    s.NombreDecides = static_cast<std::int32_t>(c.Valeurs.size());
    EXPECT_EQ(s.Score(static_cast<std::int32_t>(c.Valeurs.size())), c.Attendu) << c.Valeurs.size();
  }
}

std::optional<TSolutionPartitionPartage> repartiteurChercher(const std::vector<std::uint32_t>& professeurs,
                                                             const TCompatibilitesParties& c, bool naturel = false,
                                                             const std::vector<std::uint32_t>& exclues = {}) {
  // Parts 1, 2, 3 of the partition; 2 is linked to 1.
  return TRepartiteurCoursComplexe::ChercherSolution(
      {1, 2, 3}, [](std::uint32_t a, std::uint32_t b) { return (a == 2 && b == 1) || (a == 1 && b == 2); }, exclues,
      professeurs, c, naturel);
}

TEST(RepartiteurCoursComplexe, RechercheDansUnePartition) {
  TCompatibilitesParties c;
  // Without classes no group can get a part: no solution.
  EXPECT_FALSE(repartiteurChercher({10, 20}, c).has_value());
  // A group without a teacher gets -1 and is served.
  c[rCompatibleVoyantProfMemeMatiere].emplace(20, 3);
  auto s = repartiteurChercher({0, 20}, c);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->Valeurs, (std::vector<std::int32_t>{-1, 3}));
  EXPECT_EQ(s->Compatibilites[1], rCompatibleVoyantProfMemeMatiere);
  // A part linked to one met earlier in the partition is never offered.
  c = {};
  c[rCompatibleMatiereExclusiveVoyantProf].emplace(10, 2);
  c[rCompatibleNomDeMatiere].emplace(10, 3);
  c[rCompatibleMatiereExclusiveVoyantProf].emplace(20, 1);
  s = repartiteurChercher({10, 20}, c);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->Valeurs, (std::vector<std::int32_t>{3, 1}));
  // Excluded parts are left out.
  s = repartiteurChercher({10, 20}, c, false, {1});
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->Valeurs, (std::vector<std::int32_t>{3, 0}));
  // One part wanted by both: the group of the better class is decided first, unless the
  // natural order is asked for.
  c = {};
  c[rCompatibleVoyantProfMemeMatiere].emplace(10, 3);
  c[rCompatibleMatiereExclusiveVoyantProf].emplace(20, 3);
  s = repartiteurChercher({10, 20}, c);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->Valeurs, (std::vector<std::int32_t>{0, 3}));
  s = repartiteurChercher({10, 20}, c, true);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->Valeurs, (std::vector<std::int32_t>{3, 0}));
}

TEST(RepartiteurCoursComplexe, RechercheAbandonneeApresCentVingtSolutions) {
  // Eight groups, every teacher classed with parts that another class already took: no
  // assignment serves everyone, and more than 120 complete ones are met.
  TCompatibilitesParties c;
  std::vector<std::uint32_t> professeurs;
  for (std::uint32_t t = 1; t <= 8; ++t) {
    professeurs.push_back(t);
    c[rCompatibleVoyantProfMemeMatiere].emplace(t, 1);
    c[rCompatibleVoyantProfMemeMatiere].emplace(t, 3);
  }
  EXPECT_FALSE(TRepartiteurCoursComplexe::ChercherSolution({1, 3}, {}, {}, professeurs, c, false).has_value());
  // With two groups the same classes give a solution.
  EXPECT_TRUE(TRepartiteurCoursComplexe::ChercherSolution({1, 3}, {}, {}, {1, 2}, c, false).has_value());
}

// A course of two teachers sharing one class, with the class's partitions and the other
// courses of its parts.
class RepartitionBase : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    ServicesPrecisions(contexte, 0).References = &precisionsRefs;
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, "3A");
    classe = Ajouter(GenreTableClasse, &c);
    ASSERT_NE(classe, 0u);
    p1 = AjouterRessource(GenreProfesseur);
    p2 = AjouterRessource(GenreProfesseur);
    pere = CreerCours(Modele(10, 4));
    AjouterRelation(pere, GenreProfesseur, p1);
    AjouterRelation(pere, GenreProfesseur, p2);
    relationClasse = AjouterRelation(pere, GenreClasse, classe);
  }
  void TearDown() override {
    ServicesPrecisions(contexte, 0) = {};
    BaseRelationsEssai::TearDown();
  }
  std::unique_ptr<TPrecisionsCoursComplexe> Precisions() {
    auto p = std::make_unique<TPrecisionsCoursComplexe>(contexte, 0, pere, nullptr,
                                                        TypeDomaineHebdomadaire::AnneeEntiere());
    p->SetPartagee(relationClasse, 0, true);
    p->SetPartagee(relationClasse, 1, true);
    return p;
  }
  // A partition of the class with two parts, each seen by one teacher in another course of
  // the course's subject; the parts in a[0], a[1].
  std::uint32_t PartitionVue(const std::string& nom, std::uint8_t genre, std::uint32_t (&a)[2]) {
    std::uint32_t partition = 0;
    (void)CreerPartitionNomUnique(base, nom, classe, genre, partition);
    const std::uint32_t profs[] = {p1, p2};
    for (int i = 0; i < 2; ++i) {
      (void)CreerPartieNomUnique(base, nom + std::to_string(i), partition, a[i]);
      const std::uint32_t autre = CreerCours(Modele(30 + static_cast<std::uint32_t>(i), 1));
      AjouterRelation(autre, GenreProfesseur, profs[i]);
      AjouterRelation(autre, GenrePartieDeClasse, a[i]);
    }
    return partition;
  }
  static std::uint32_t Choix(const TGroupeDePrecision& g, std::uint32_t relation) {
    const auto it = g.PartiesPartagees.find(relation);
    return it != g.PartiesPartagees.end() ? it->second : 0;
  }

  TFaussesReferencesPrecisions precisionsRefs;
  std::uint32_t classe = 0, p1 = 0, p2 = 0, pere = 0, relationClasse = 0;
};

// Each teacher gets the part it already sees; a split partition (kind 2) is never searched
// although it comes first and would score as well, and between two equal partitions the one
// of lower number wins.
TEST_F(RepartitionBase, LaMeilleurePartitionDeNumeroLePlusBas) {
  std::uint32_t d[2], a[2], b[2];
  const std::uint32_t dedoublement = PartitionVue("Moitié", 2, d);
  const std::uint32_t premiere = PartitionVue("Groupes", 0, a);
  const std::uint32_t seconde = PartitionVue("Options", 0, b);
  ASSERT_LT(dedoublement, premiere);
  ASSERT_LT(premiere, seconde);
  auto p = Precisions();
  TRepartiteurCoursComplexe r;
  EXPECT_EQ(r.Repartir(*p, MG_Standard, 0), RR_Complete);
  EXPECT_EQ(Choix(p->Groupe(0), relationClasse), a[0]);
  EXPECT_EQ(Choix(p->Groupe(1), relationClasse), a[1]);
  EXPECT_EQ(r.GetCompatibilites()[rCompatibleMatiereExclusiveVoyantProf].count(p1), 3u);
  EXPECT_TRUE(p->LibellesParties.empty());
}

// Option bit 1 leaves the classes to the generation of new parts, one for each group.
TEST_F(RepartitionBase, SansClassementLesPartiesSontAGenerer) {
  std::uint32_t a[2];
  (void)PartitionVue("Groupes", 0, a);
  auto p = Precisions();
  TRepartiteurCoursComplexe r;
  EXPECT_EQ(r.Repartir(*p, MG_Standard, OR_SansClassement), RR_Complete);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(p->Groupe(i).PartiesGenerees.size(), 1u);
    EXPECT_EQ(static_cast<std::int32_t>(Choix(p->Groupe(i), relationClasse)), -1);  // entry 0 to generate
  }
  EXPECT_EQ(p->LibellesParties.count(relationClasse), 1u);
}

// Incoherent precisions or a mode the course does not allow: refused, nothing changed.
TEST_F(RepartitionBase, PrecisionsIncoherentesOuModeImpossible) {
  std::uint32_t a[2];
  (void)PartitionVue("Groupes", 0, a);
  auto p = Precisions();
  p->Groupe(0).SetPartiePartagee(relationClasse, a[1]);
  TRepartiteurCoursComplexe r;
  EXPECT_EQ(r.Repartir(*p, 7, 0), RR_ModeImpossible);
  p->Groupe(1).RessourcesExclusives.insert(relationClasse);  // shared and whole at once
  EXPECT_EQ(r.Repartir(*p, MG_Standard, 0), RR_Incoherente);
  EXPECT_EQ(Choix(p->Groupe(0), relationClasse), a[1]);
  EXPECT_EQ(Choix(p->Groupe(1), relationClasse), 0u);
  EXPECT_TRUE(p->Groupe(0).PartiesGenerees.empty());
  EXPECT_TRUE(r.GetCompatibilites()[0].empty());
}

// The base's names of the automatic partition kinds.
class TPartitionsNommees : public IServicesPartitions {
 public:
  TResultat* SupprimerParties(const std::vector<std::uint32_t>&, bool, std::uint8_t) override { return nullptr; }
  bool PartieUtilisee(std::uint32_t) override { return false; }
  std::array<std::string, 3> NomsPartitionsGenerees() override { return {"Demi", "Tiers", "Special"}; }
};

// A class split by the two teachers takes the halves of its partition named like kind 2,
// the first to the first teacher unless the second half is the one it already sees.
TEST_F(RepartitionBase, MoitiesDeLaPartitionDeDedoublement) {
  TPartitionsNommees noms;
  InstallerServicesPartitions(contexte, 0, &noms);
  std::uint32_t demi = 0, h[2] = {0, 0};
  (void)CreerPartitionNomUnique(base, "Demi", classe, 2, demi);
  (void)CreerPartieNomUnique(base, "Demi#", demi, h[0]);
  (void)CreerPartieNomUnique(base, "Demi#", demi, h[1]);
  const auto moities = [&] {
    TPrecisionsCoursComplexe p(contexte, 0, pere, nullptr, TypeDomaineHebdomadaire::AnneeEntiere());
    p.SetRepartie(relationClasse, 0, true);
    p.SetRepartie(relationClasse, 1, true);
    TRepartiteurCoursComplexe r;
    EXPECT_EQ(r.Repartir(p, MG_Standard, 0), RR_Complete);
    std::vector<std::uint32_t> v;
    for (int i = 0; i < 2; ++i) {
      const auto it = p.Groupe(i).PartiesReparties.find(relationClasse);
      v.push_back(it != p.Groupe(i).PartiesReparties.end() ? it->second : 0);
    }
    return v;
  };
  EXPECT_EQ(moities(), (std::vector<std::uint32_t>{h[0], h[1]}));
  const std::uint32_t autre = CreerCours(Modele(40, 1));
  AjouterRelation(autre, GenreProfesseur, p1);
  AjouterRelation(autre, GenrePartieDeClasse, h[1]);
  EXPECT_EQ(moities(), (std::vector<std::uint32_t>{h[1], h[0]}));
  InstallerServicesPartitions(contexte, 0, nullptr);
}

// Distributing without generating completes and prepares, and leaves the courses alone.
TEST_F(RepartitionBase, RepartirSansGenerer) {
  std::uint32_t a[2];
  (void)PartitionVue("Groupes", 0, a);
  auto p = Precisions();
  EXPECT_EQ(RepartirEtGenerer(*p, MG_Standard, false), RR_Complete);
  EXPECT_EQ(Choix(p->Groupe(0), relationClasse), a[0]);
  EXPECT_EQ(Lire(pere).Parente, PC_CoursSimple);
  EXPECT_TRUE(TCours::GetCoursFils(base, pere).empty());
}

// Children that hold every resource of the father at every step, with its subject and site,
// give the three flags; one step of the teacher left uncovered gives none.
TEST_F(RepartitionBase, AnalyseDesFils) {
  const auto fils = [&](std::uint32_t pereDuFils, std::uint32_t place, std::uint32_t duree) {
    TypeCours c = Modele(place, duree);
    c.Parente = PC_CoursFils;
    c.CoursPere = pereDuFils;
    const std::uint32_t f = CreerCours(c);
    AjouterRelation(f, GenreProfesseur, p1);
    AjouterRelation(f, GenreClasse, classe);
    return f;
  };
  const auto pereAvec = [&] {
    TypeCours c = Modele(20, 4);
    c.Parente = PC_CoursPere;
    const std::uint32_t n = CreerCours(c);
    AjouterRelation(n, GenreProfesseur, p1);
    AjouterRelation(n, GenreClasse, classe);
    return n;
  };
  const std::uint32_t complet = pereAvec();
  (void)fils(complet, 0, 2);
  (void)fils(complet, 2, 2);
  EXPECT_EQ(AnalyserCoursComplexe(base, complet), (std::set<std::uint8_t>{AC_Occupation, AC_Matieres, AC_Sites}));
  const std::uint32_t troue = pereAvec();
  (void)fils(troue, 0, 2);
  (void)fils(troue, 2, 1);
  EXPECT_TRUE(AnalyserCoursComplexe(base, troue).empty());
}

// A group of precision named like a student group takes that group's part; the other group
// then gets a part of the same partition, even where another partition would score better.
TEST_F(RepartitionBase, PartiesDesGroupesNommes) {
  std::uint32_t a[2], b[2];
  (void)PartitionVue("Groupes", 0, a);
  (void)PartitionVue("Options", 0, b);
  const std::uint32_t nomme = CreerCours(Modele(10, 4));
  AjouterRelation(nomme, GenreProfesseur, p1, TypeDomaineHebdomadaire::AnneeEntiere(), "Latinistes");
  AjouterRelation(nomme, GenreProfesseur, p2);
  const std::uint32_t rc = AjouterRelation(nomme, GenreClasse, classe);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerGroupe(base, "Latinistes", &r));
  const std::uint32_t g = TAccesGroupes::ChercherParNom(base, "Latinistes");
  ASSERT_TRUE(CreerComposanteDeGroupe(base, g, b[0], GenrePartieDeClasse, &r));
  TPrecisionsCoursComplexe p(contexte, 0, nomme, nullptr, TypeDomaineHebdomadaire::AnneeEntiere());
  p.SetPartagee(rc, 0, true);
  p.SetPartagee(rc, 1, true);
  TRepartiteurCoursComplexe repartiteur;
  EXPECT_EQ(repartiteur.Repartir(p, MG_Standard, 0), RR_Complete);
  EXPECT_EQ(Choix(p.Groupe(0), rc), b[0]);
  EXPECT_EQ(Choix(p.Groupe(1), rc), b[1]);
  EXPECT_EQ(p.Groupe(0).GroupeCorrespondant, g);
}

}  // namespace
