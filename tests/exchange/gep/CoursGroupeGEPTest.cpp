#include <gtest/gtest.h>

#include <algorithm>

#include "engine/constraints/MoteurBase.h"
#include "exchange/gep/ChoixCorrespondancesGEP.h"
#include "exchange/gep/CorrespondancesGEP.h"
#include "exchange/gep/OutilsEcoleGEP.h"
#include "model/courses/Cours.h"
#include "model/establishment/OccupationRessources.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"

using namespace brevanor;
using namespace brevanor::gep;

namespace {

// A yearly occupancy in which one group holds one course at one place over its duration on
// every week, as the engine would answer; the other resources hold nothing.
struct TOccupationEssai : IOccupationRessources {
  // With Largeur at 0 the table returned is empty, so the test fills these fields before
  // installing the object.
  std::uint32_t Groupe = 0, Cours = 0, Place = 0, Duree = 0, Largeur = 0;
  std::vector<std::uint32_t> OccupationAnnuelle(std::uint8_t genre, std::uint32_t ressource, bool,
                                                const TypeDomaineHebdomadaire&, std::uint32_t coursExclu) override {
    // One cell per place and week, with week w and place s at w * Largeur + s. For Largeur 50,
    // Place 4 and Duree 2, week 1 fills cells 54 and 55.
    std::vector<std::uint32_t> cases(53u * Largeur, 0);
    // Leaving out the course itself gives an empty table, so the caller can tell that the busy
    // cells belong to that course.
    if (genre != GenreGroupe || ressource != Groupe || coursExclu == Cours) return cases;
    for (std::uint32_t w = 0; w < 53; ++w)
      for (std::uint32_t s = Place; s < Place + Duree; ++s) cases[w * Largeur + s] = 1;
    return cases;
  }
  // Both lists come back as they were given.
  void OccupationFilsDuPere(std::uint32_t, std::vector<std::uint32_t>&, std::vector<std::uint32_t>&) override {}
};

}  // namespace

class CoursGroupeGEP : public essai::TEcoleGEPEssai {
 protected:
  // Courses on the two groups among others.
  essai::TDescriptionEcole Description() const override {
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(40, 2, 3, 4, 2);
    // The tests need Groupes[0] as the group asked about and Groupes[1] as the one already linked.
    d.Groupes = 2;
    return d;
  }
  // The group's normal teaching courses that are not fathers.
  std::vector<std::uint32_t> CoursDuGroupe(std::uint32_t groupe) {
    std::vector<std::uint32_t> cours;
    for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
             base, GenreGroupe, groupe, {SC_EnseignementNormal}, TypeDomaineHebdomadaire::AnneeEntiere(), 0))
      if (TCours::GetParente(base, v.Cours) != PC_CoursPere) cours.push_back(v.Cours);
    return cours;
  }
  // The second group linked with a GEP group of the first group's classes.
  std::uint32_t LierSecondGroupe() {
    // The first group is left without a GEP group, so a test can ask whether it could join the
    // second on h.
    const std::uint32_t h = GroupeGEP("H", {Division("3A"), Division("3B")});
    EXPECT_TRUE(AppliquerCorrespondanceGroupe(base, ecole.Groupes[1], h, false));
    EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, ecole.Groupes[1]), h);
    return h;
  }
  // Adds the group to the course over the course's own potential domain; a result of 0 means that
  // the relation was not created.
  void Rejoindre(std::uint32_t groupe, std::uint32_t cours) {
    EXPECT_NE(CreerRelationCoursRessourcePour(&contexte, base->GetNumero(), cours, GenreGroupe,
                                              TCours::GetDomainePotentiel(base, cours), groupe),
              0u);
  }
};

TEST_F(CoursGroupeGEP, EveryCourseOfTheGroupMustBeFollowedByTheGroupAlreadyLinked) {
  const std::uint32_t g = ecole.Groupes[0], autre = ecole.Groupes[1];
  std::vector<std::uint32_t> cours = CoursDuGroupe(g);
  // Courses the other group already follows cannot cause a refusal, so they are taken out and
  // those that need a new relation remain.
  cours.erase(std::remove_if(cours.begin(), cours.end(),
                             [&](std::uint32_t c) { return TRelationCoursRessource::Existe(base, c, GenreGroupe, autre); }),
              cours.end());
  // At least two, so that the loop below can join one course and still leave one out.
  ASSERT_GE(cours.size(), 2u);
  const std::uint32_t h0 = GroupeGEP("SEUL", {});
  EXPECT_TRUE(CoursGroupeCompatiblesGroupeGEP(base, g, h0));  // no other group has it
  const std::uint32_t h = LierSecondGroupe();
  const std::string avant = Enregistree();
  EXPECT_FALSE(CoursGroupeCompatiblesGroupeGEP(base, g, h));
  EXPECT_EQ(Enregistree(), avant);  // the test writes nothing
  // Stops before the last course: with three courses it joins the first two. Writing i + 1 <
  // size() avoids the unsigned wrap of size() - 1.
  for (std::size_t i = 0; i + 1 < cours.size(); ++i) Rejoindre(autre, cours[i]);
  EXPECT_FALSE(CoursGroupeCompatiblesGroupeGEP(base, g, h));  // one course is still not followed
  Rejoindre(autre, cours.back());
  EXPECT_TRUE(CoursGroupeCompatiblesGroupeGEP(base, g, h));
  EXPECT_TRUE(CoursGroupeCompatiblesGroupeGEP(base, autre, h));  // the group itself is not asked
}

TEST_F(CoursGroupeGEP, TheYearlyOccupancyOfTheLinkedGroupMayHoldTheCourse) {
  const std::uint32_t g = ecole.Groupes[0], autre = ecole.Groupes[1];
  // The group keeps one course of its own, placed.
  std::vector<std::uint32_t> cours = CoursDuGroupe(g);
  ASSERT_FALSE(cours.empty());
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, base->GetNumero());
  ASSERT_NE(edt, nullptr);
  const std::uint32_t c = cours.front();
  // After this loop c is the one course that can still decide the answer.
  for (std::size_t i = 1; i < cours.size(); ++i)
    if (!TRelationCoursRessource::Existe(base, cours[i], GenreGroupe, autre)) Rejoindre(autre, cours[i]);
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
  const std::uint32_t nonPlace = TCours::NonPlace(base);
  // Tries the places in turn and stops once the course reads as placed. The return value is
  // ignored because GetPlace gives the result, a value of nonPlace or more meaning not placed.
  for (std::uint32_t place = 0; place < nonPlace && TCours::GetPlace(base, c) >= nonPlace; ++place)
    (void)PlacerCours(*edt, c, place, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3);
  ASSERT_LT(TCours::GetPlace(base, c), nonPlace);
  const std::uint32_t h = LierSecondGroupe();
  // The generated school may already have the other group in c. Those relations are removed so
  // that the occupancy alone can make the course count as followed.
  if (TRelationCoursRessource::Existe(base, c, GenreGroupe, autre)) {
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursPourRessource(base, c, GenreGroupe, autre))
      ASSERT_TRUE(SupprimerRelationsCoursRessource(&contexte, base->GetNumero(), {r}));
  }
  EXPECT_FALSE(CoursGroupeCompatiblesGroupeGEP(base, g, h));
  TOccupationEssai occupation;
  occupation.Groupe = autre;
  occupation.Cours = c;
  occupation.Place = TCours::GetPlace(base, c);
  occupation.Duree = TCours::GetDuree(base, c);
  occupation.Largeur = TCours::NonPlace(base);
  // The changes made to this object further down count without installing it again.
  InstallerOccupationRessources(contexte, base->GetNumero(), &occupation);
  EXPECT_TRUE(CoursGroupeCompatiblesGroupeGEP(base, g, h));
  occupation.Place += 1;  // another place: the course is not where the group is busy
  EXPECT_FALSE(CoursGroupeCompatiblesGroupeGEP(base, g, h));
  // With Cours at 0, leaving out c no longer empties the table: the group is busy at that place,
  // but not because of c. The place is put back first, so that nothing else differs from the
  // accepted case.
  occupation.Cours = 0;  // busy there with another course
  occupation.Place -= 1;
  EXPECT_FALSE(CoursGroupeCompatiblesGroupeGEP(base, g, h));
  // The object is local to the test, so it is taken out before it goes out of scope.
  InstallerOccupationRessources(contexte, base->GetNumero(), nullptr);
  LibererMoteurBase(contexte, base->GetNumero());
}

TEST_F(CoursGroupeGEP, MatchingRefusesAGroupWhoseCoursesTheLinkedGroupDoesNotFollow) {
  const std::uint32_t g = ecole.Groupes[0], autre = ecole.Groupes[1];
  ASSERT_FALSE(CoursDuGroupe(g).empty());
  const std::uint32_t h = LierSecondGroupe();
  // The checks below use positions in Messages, so counting must start with this call.
  Messages.clear();
  // No to merging, Yes to the match: refused, the other group keeps the GEP group.
  DialoguesDonnees(contexte).AfficherMessage = [this, n = 0](const std::string& texte, std::uint8_t, std::uint8_t,
                                                             const std::string&) mutable {
    Messages.push_back(texte);
    return ++n == 1 ? 7 : 6;
  };
  EXPECT_FALSE(MettreEnCorrespondanceGroupe(base, g, h, false));
  ASSERT_EQ(Messages.size(), 3u);
  // rfind with position 0 compares just the start of the text, so the reasons that follow the
  // first line are free to vary.
  EXPECT_EQ(Messages[2].rfind("La mise en correspondance de '" + TAccesGroupes::GetNom(base, g) + "' avec 'H' est impossible\r\n", 0),
            0u)
      << Messages[2];
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, autre), h);
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, g), 0u);
}
