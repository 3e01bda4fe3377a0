// The application of a week-by-week substitution of resources on a base with a placement
// engine: what moves, the split of an every-week course into two fortnight courses, a
// resource already in the course, and a failure that leaves the tables as they were.
#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <vector>

#include "core/services/Qo.h"
#include "daily/replacement/ApplicateurSubstitution.h"
#include "model/FauxMoteur.h"
#include "model/OutilsGrille.h"
#include "model/OutilsRelations.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

namespace brevanor::test {

class ApplicateurSubstitutionEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    grille.Valeur = GrilleEssai(60, 10, {0, 1});
    // Odd weeks in the first fortnight, even weeks in the second.
    grille.Valeur.DomainesFrequences[0] = TypeDomaineHebdomadaire::AnneeEntiere();
    for (std::int32_t s = 1; s <= 52; ++s) grille.Valeur.DomainesFrequences[s % 2 == 1 ? 1 : 2].Inclure(s);
    ServicesParametres(contexte, 0).Grille = &grille;
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    professeur = AjouterRessource(GenreProfesseur);
    a = AjouterRessource(GenreProfesseur);
    b = AjouterRessource(GenreProfesseur);
    cours = CreerCours(Modele(3, 2));
    relation = AjouterRelation(cours, GenreProfesseur, professeur);
    q1 = DomaineFrequence(GrilleDeBase(base), 1);
    q2 = DomaineFrequence(GrilleDeBase(base), 2);
  }
  void TearDown() override {
    InstallerServicesMoteur(contexte, 0, nullptr);
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseRelationsEssai::TearDown();
  }
  // A substitution over the whole year with the relation's vector.
  static TSubstitutionRessources Substitution(std::uint32_t relation, const std::array<std::uint32_t, 52>& valeurs) {
    TSubstitutionRessources s;
    s.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
    s.ParRelation[relation] = valeurs;
    return s;
  }
  static std::array<std::uint32_t, 52> SurSemaines(const TypeDomaineHebdomadaire& semaines, std::uint32_t r) {
    std::array<std::uint32_t, 52> v{};
    for (std::int32_t s = 1; s <= 52; ++s)
      if (semaines.Contient(s)) v[static_cast<std::size_t>(s - 1)] = r;
    return v;
  }
  // Every course and relation as the base holds them (the fields an application may change).
  using TImageCours = std::tuple<std::uint32_t, std::uint32_t, std::uint8_t, std::uint8_t, TypeDomaineHebdomadaire,
                                 TypeDomaineHebdomadaire>;
  using TImageRelation = std::tuple<std::uint32_t, std::uint32_t, std::uint8_t, std::uint32_t, TypeDomaineHebdomadaire>;
  std::pair<std::vector<TImageCours>, std::vector<TImageRelation>> Image() const {
    std::pair<std::vector<TImageCours>, std::vector<TImageRelation>> image;
    TNetGenre* tc = TCours::Table(base);
    for (std::uint32_t n = 1; n <= TypeQo::NombreArticles(tc->Curseur()); ++n) {
      const std::uint32_t c = TypeQo::ArticleALaPosition(tc->Curseur(), n, 0);
      const TypeCours m = Lire(c);
      image.first.emplace_back(c, m.Place, m.Etat, m.Periode, m.DomaineCours, m.DomainePotentiel);
    }
    TNetGenre* tr = TRelationCoursRessource::Table(base);
    for (std::uint32_t n = 1; n <= TypeQo::NombreArticles(tr->Curseur()); ++n) {
      const std::uint32_t r = TypeQo::ArticleALaPosition(tr->Curseur(), n, 0);
      const TypeRelationCoursRessource x = Relation(r);
      image.second.emplace_back(r, x.Cours, x.GenreRessource, x.Ressource, x.DomaineRelation);
    }
    return image;
  }
  std::int32_t Niveau() { return TEmploiDuTempsParSemaine::Instance(contexte, 0).GetNiveauVerrouCompactage(); }
  bool Deplacements() const {
    for (const auto& appel : moteur.Appels)
      if (appel.Routine == 'D' || appel.Routine == 'P' || appel.Routine == 'F') return true;
    return false;
  }

  TGrilleFixe grille;
  TFauxMoteur moteur;
  std::uint32_t professeur = 0, a = 0, b = 0, cours = 0, relation = 0;
  TypeDomaineHebdomadaire q1, q2;
};

// Vectors of zeros, or naming the relation's own resource, change nothing and move no course.
TEST_F(ApplicateurSubstitutionEssai, AVectorOfNoChangeMovesNothing) {
  const auto avant = Image();
  for (const std::uint32_t valeur : {0u, 1u}) {
    SCOPED_TRACE(valeur);
    const std::uint32_t r = valeur == 0 ? 0 : professeur;
    TApplicateurSubstitutionRessource applicateur(contexte, 0);
    EXPECT_TRUE(applicateur.Appliquer(Substitution(relation, SurSemaines(TypeDomaineHebdomadaire::AnneeEntiere(), r))));
    EXPECT_FALSE(Deplacements());
    EXPECT_EQ(Image(), avant);
  }
}

// Another teacher on the first fortnights and a third on the second: the every-week course
// becomes two fortnight courses at its place, each with its teacher, a room booked on the
// second fortnights only stays with the second one, and the lock is back.
TEST_F(ApplicateurSubstitutionEssai, AReplacementDifferingByFortnightYieldsTwoFortnightCourses) {
  ASSERT_FALSE(q1.EstVide());
  ASSERT_FALSE(q2.EstVide());
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  AjouterRelation(cours, GenreSalle, salle, q2);
  const std::int32_t niveau = Niveau();
  std::array<std::uint32_t, 52> v = SurSemaines(q1, a);
  for (std::int32_t s = 1; s <= 52; ++s)
    if (q2.Contient(s)) v[static_cast<std::size_t>(s - 1)] = b;
  TApplicateurSubstitutionRessource applicateur(contexte, 0);
  ASSERT_TRUE(applicateur.Appliquer(Substitution(relation, v)));
  const std::vector<std::uint32_t> deA = TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, a);
  const std::vector<std::uint32_t> deB = TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, b);
  ASSERT_EQ(deA.size(), 1u);
  ASSERT_EQ(deB.size(), 1u);
  const std::uint32_t coursA = Relation(deA[0]).Cours, coursB = Relation(deB[0]).Cours;
  EXPECT_NE(coursA, coursB);
  EXPECT_EQ(Lire(coursA).Periode, PS_SemaineA);
  EXPECT_EQ(Lire(coursB).Periode, PS_SemaineB);
  for (const std::uint32_t c : {coursA, coursB}) {
    EXPECT_EQ(Lire(c).Place, 3u);
    EXPECT_EQ(Lire(c).Etat, EC_Pose);
    // The replaced teacher teaches neither any more.
    EXPECT_TRUE(TRelationCoursRessource::RelationsDuCoursPourRessource(base, c, GenreProfesseur, professeur).empty());
  }
  EXPECT_TRUE(TRelationCoursRessource::RelationsDuCoursDeGenre(base, coursA, GenreSalle).empty());
  const std::vector<std::uint32_t> salleB = TRelationCoursRessource::RelationsDuCoursDeGenre(base, coursB, GenreSalle);
  ASSERT_EQ(salleB.size(), 1u);
  EXPECT_EQ(Relation(salleB[0]).DomaineRelation, q2);
  EXPECT_EQ(Niveau(), niveau);
}

// The course already has the replacing teacher on weeks 1 to 10: his relation takes weeks 11
// to 20, the replaced one keeps the rest, and no second relation of him is made.
TEST_F(ApplicateurSubstitutionEssai, AResourceAlreadyInTheCourseHasItsRelationWidened) {
  const std::uint32_t deA = AjouterRelation(cours, GenreProfesseur, a, Semaines(1, 10));
  TApplicateurSubstitutionRessource applicateur(contexte, 0);
  ASSERT_TRUE(applicateur.Appliquer(Substitution(relation, SurSemaines(Semaines(11, 20), a))));
  EXPECT_EQ(TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, GenreProfesseur, a),
            std::vector{deA});
  EXPECT_EQ(Relation(deA).DomaineRelation, Semaines(1, 20));
  EXPECT_EQ(Relation(relation).DomaineRelation, Semaines(1, 10) | Semaines(21, 52));
  EXPECT_EQ(Lire(cours).Etat, EC_Pose);
  EXPECT_EQ(Lire(cours).DomaineCours, TypeDomaineHebdomadaire::AnneeEntiere());
}

// A failure while the courses are put back, as an answer or as an exception, leaves every
// course and relation as before and the compaction lock at its level.
TEST_F(ApplicateurSubstitutionEssai, AFailureHalfWayLeavesTheBaseAsItWas) {
  class TApplicateurEnEchec : public TApplicateurSubstitutionRessource {
   public:
    using TApplicateurSubstitutionRessource::TApplicateurSubstitutionRessource;
    bool Leve = false;
    bool Replacer(TEmploiDuTemps& edt) override {
      (void)TApplicateurSubstitutionRessource::Replacer(edt);
      if (Leve) throw std::runtime_error("replacer");
      return false;
    }
  };
  const auto avant = Image();
  const std::int32_t niveau = Niveau();
  for (const bool leve : {false, true}) {
    SCOPED_TRACE(leve);
    TApplicateurEnEchec applicateur(contexte, 0);
    applicateur.Leve = leve;
    EXPECT_FALSE(applicateur.Appliquer(Substitution(relation, SurSemaines(Semaines(5, 9), a))));
    EXPECT_EQ(Image(), avant);
    EXPECT_EQ(Niveau(), niveau);
  }
}

}  // namespace brevanor::test
