/*
 * Checks when a course counts as conform, and how making or removing a correspondence changes the
 * election mode, GEP services and group names of courses. Most tests pick a simple course with a
 * class from the generated school, then add the GEP records one link at a time and ask for the
 * verdict between steps. With true as third argument CoursNonConforme judges by the GEP records;
 * with false it judges by the offer object passed last. A created record is found again through
 * the current number of its table, so that number is read before anything else is created there.
 */
#include <gtest/gtest.h>

#include "exchange/gep/CorrespondancesGEP.h"
#include "exchange/gep/OutilsEcoleGEP.h"
#include "model/administration/ModalitesGEP.h"
#include "model/administration/RelationsCoursServicesGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/administration/ServicesGEP.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Mef.h"
#include "model/establishment/MEFStat4GEP.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"

using namespace brevanor;
using namespace brevanor::gep;

namespace {

// Every class offers or refuses every subject, as the forecast's offer would answer.
struct TOffreConformiteEssai : IOffreMatieresBase {
  // Public and changeable, so one instance can refuse first and accept later within the same test.
  bool Reponse = true;
  bool Offerte(std::uint32_t, std::uint32_t, std::uint8_t) override { return Reponse; }
};

}  // namespace

// GoogleTest builds a new fixture object for each test, so links made by one test are not seen by
// the next.
class ConformiteGEP : public essai::TEcoleGEPEssai {
 protected:
  // A school with courses, fathers among them.
  essai::TDescriptionEcole Description() const override {
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(30, 2, 3, 2, 2);
    // A share of fathers is asked for because the father test asserts that Peres is not empty.
    d.PourcentPeres = 40;
    return d;
  }
  // The first course of that parentage having a class (directly) among its resources.
  std::uint32_t CoursDeClasse(std::uint8_t parente, std::uint32_t& classe) {
    // Returns 0 when no course fits and then leaves classe untouched, which is why callers assert
    // a non-zero course before they use the class.
    for (std::uint32_t c : ecole.Cours) {
      if (TCours::GetParente(base, c) != parente) continue;
      // Genre 2 is the class itself; a course that has just a group or a part of a class does not
      // match.
      const auto classes = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
          base, c, 2, TypeDomaineHebdomadaire::AnneeEntiere());
      if (!classes.empty()) {
        classe = classes.front();
        return c;
      }
    }
    return 0;
  }
};

TEST_F(ConformiteGEP, ACourseIsConformWhenItsSubjectIsOfferedToOneOfItsClasses) {
  std::uint32_t classe = 0;
  const std::uint32_t cours = CoursDeClasse(PC_CoursSimple, classe);
  ASSERT_NE(cours, 0u);
  const std::uint32_t matiere = TCours::GetMatiere(base, cours);
  // Without GEP subject, division or offer: not conform under the GEP offer.
  EXPECT_TRUE(CoursNonConforme(base, cours, true));
  // The base's offer is asked of the forecast; with none every subject counts as offered.
  EXPECT_FALSE(CoursNonConforme(base, cours, false));
  // Same base and same course as the line above: the refusing offer alone turns the verdict round.
  TOffreConformiteEssai refus;
  refus.Reponse = false;
  EXPECT_TRUE(CoursNonConforme(base, cours, false, &refus));

  // The class's division offers the GEP subject of the course's subject under its mode.
  const std::uint32_t division = Division("3A");
  // The GEP verdict needs an unbroken chain: class to division, division to MEF, course subject to
  // GEP subject, and GEP subject to MEF under the course's election mode. The steps below build it
  // link by link, and the verdict changes with the last one.
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, classe, division));
  const std::uint32_t g = MatiereGEP("MATH", "Maths");
  ASSERT_TRUE(MettreEnCorrespondanceMatiere(base, matiere, Etablissement, g));
  TypeMEFGEP mef;
  EcrireTexteCourt(&mef.Code, 6, "3GEN");
  ASSERT_TRUE(CreerMEFGEPSurModele(base, mef));
  const std::uint32_t m = NumeroCourantTable(TableMEFGEP(base));
  ASSERT_TRUE(CreerRelationDivisionMEFGEP(base, division, m, nullptr));
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(base, cours, c));
  // One more than the course's own mode gives a relation with the right subject and MEF but the
  // wrong mode, so a refusal here can come from the mode alone.
  ASSERT_TRUE(TRelationMatiereMEFGEP::Creer(base, g, m, static_cast<std::uint8_t>(c.ModaliteDElection + 1)));
  EXPECT_TRUE(CoursNonConforme(base, cours, true));  // another election mode
  // The relation with the other mode stays in place; adding the matching one is enough.
  ASSERT_TRUE(TRelationMatiereMEFGEP::Creer(base, g, m, c.ModaliteDElection));
  EXPECT_FALSE(CoursNonConforme(base, cours, true));

  // A teacher teaching another subject in the course: that subject is judged, not the course's.
  const std::vector<std::uint32_t> professeurs = TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(
      base, cours, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere());
  // A single teacher is required because the test changes the subject on that one relation and
  // expects it to decide the verdict.
  ASSERT_EQ(professeurs.size(), 1u);
  // Picks a subject that differs from the course's: Matieres[1] if the course already has
  // Matieres[0], otherwise Matieres[0].
  const std::uint32_t autre = ecole.Matieres[0] == matiere ? ecole.Matieres[1] : ecole.Matieres[0];
  ASSERT_TRUE(ModifierPrecisionRelationCoursRessource(&contexte, base->GetNumero(), professeurs[0], MPMatiere, "", 0, 0,
                                                      autre));
  // Confirms that the relation now gives the other subject, so the refusal that follows is about
  // that subject. It has no GEP subject yet, while the course's own subject is still offered.
  ASSERT_EQ(TRelationCoursRessource::MatiereDeRelation(base, professeurs[0]), autre);
  EXPECT_TRUE(CoursNonConforme(base, cours, true));
  const std::uint32_t g2 = MatiereGEP("PHYS", "Physique");
  ASSERT_TRUE(MettreEnCorrespondanceMatiere(base, autre, Etablissement, g2));
  // Same MEF and same mode as before, so the chain is complete again for the teacher's subject.
  ASSERT_TRUE(TRelationMatiereMEFGEP::Creer(base, g2, m, c.ModaliteDElection));
  EXPECT_FALSE(CoursNonConforme(base, cours, true));
}

TEST_F(ConformiteGEP, AFatherIsJudgedByItsChildrenAndACourseWithoutClassIsConform) {
  const essai::TEcoleConstruite& avecCours = ecole;
  ASSERT_FALSE(avecCours.Peres.empty());
  TOffreConformiteEssai offre;
  offre.Reponse = false;
  // Counts the fathers that have resources of their own, so that the final check can show the loop
  // met the case that matters.
  std::size_t peresAvecClasses = 0;
  for (std::uint32_t pere : avecCours.Peres) {
    for (std::uint8_t genre : {1, 2, 3})
      if (!TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, pere, genre,
                                                                        TypeDomaineHebdomadaire::AnneeEntiere())
               .empty()) {
        ++peresAvecClasses;
        // One genre found is enough; without the break a father with both a class and a group
        // could be counted twice.
        break;
      }
    // The expected verdict is the OR of the children's verdicts: one refused child makes the
    // father not conform, and a father whose children are all conform is conform.
    bool unFilsNonConforme = false;
    for (std::uint32_t fils : TCours::GetCoursFils(base, pere))
      unFilsNonConforme = unFilsNonConforme || CoursNonConforme(base, fils, false, &offre);
    EXPECT_EQ(CoursNonConforme(base, pere, false, &offre), unFilsNonConforme) << pere;
    // A father whose subject the offer refuses is conform as soon as its children are.
    offre.Reponse = true;
    EXPECT_FALSE(CoursNonConforme(base, pere, false, &offre));
    // Back to refusing, for the next father and for the loop over the courses further down, which
    // uses the same offer.
    offre.Reponse = false;
  }
  // The fathers have classes of their own: judging them by those would refuse them.
  EXPECT_GT(peresAvecClasses, 0u);

  // A course of a room and a teacher only is conform whatever the offer.
  for (std::uint32_t cours : avecCours.Cours) {
    const auto annee = TypeDomaineHebdomadaire::AnneeEntiere();
    // Starts true and drops to false at the first genre that has a resource.
    bool sansClasse = true;
    for (std::uint8_t genre : {1, 2, 3})
      sansClasse = sansClasse && TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, annee).empty();
    // Fathers are left out because their verdict comes from their children, not from their own
    // resources.
    if (sansClasse && TCours::GetParente(base, cours) != PC_CoursPere) {
      EXPECT_FALSE(CoursNonConforme(base, cours, false, &offre));
    }
  }
}

TEST_F(ConformiteGEP, ASubjectLinkGivesItsCoursesTheElectionModeOfTheirClasses) {
  std::uint32_t classe = 0;
  const std::uint32_t cours = CoursDeClasse(PC_CoursSimple, classe);
  ASSERT_NE(cours, 0u);
  const std::uint32_t matiere = TCours::GetMatiere(base, cours);
  const std::uint32_t division = Division("3A");
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, classe, division));
  TypeMEFGEP mef;
  EcrireTexteCourt(&mef.Code, 6, "3GEN");
  ASSERT_TRUE(CreerMEFGEPSurModele(base, mef));
  const std::uint32_t m = NumeroCourantTable(TableMEFGEP(base));
  ASSERT_TRUE(CreerRelationDivisionMEFGEP(base, division, m, nullptr));
  const std::uint32_t g = MatiereGEP("MATH", "Maths");
  // Mode 3 is stored on the GEP side before the subject is linked, since making the link is what
  // carries the mode over to the course.
  ASSERT_TRUE(TRelationMatiereMEFGEP::Creer(base, g, m, 3));
  // Reads the stored course again at each call; a copy taken before the link would still show the
  // old mode.
  const auto modalite = [&] {
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(base, cours, c));
    return c.ModaliteDElection;
  };
  ASSERT_TRUE(MettreEnCorrespondanceMatiere(base, matiere, Etablissement, g));
  EXPECT_EQ(modalite(), 3);
  // The course now has mode 3, the same as the relation between g and m, so the chain is complete.
  EXPECT_FALSE(CoursNonConforme(base, cours, true));
  // The link removed: the course's mode goes back to none.
  ASSERT_TRUE(SupprimerCorrespondanceMatiere(base, matiere, Etablissement));
  EXPECT_EQ(modalite(), 0);
}

TEST_F(ConformiteGEP, AClassLosingItsDivisionTakesTheGepServicesFromItsCourses) {
  std::uint32_t classe = 0;
  const std::uint32_t cours = CoursDeClasse(PC_CoursSimple, classe);
  ASSERT_NE(cours, 0u);
  const std::uint32_t division = Division("3A");
  ASSERT_TRUE(MettreEnCorrespondanceClasse(base, classe, division));
  ASSERT_TRUE(TModaliteGEP::Creer(base, "CG"));
  TypeServiceGEP s = TServiceGEP::InitialiserArticle(base);
  s.ModaliteGEP = NumeroCourantTable(TModaliteGEP::Table(base));
  s.MatiereGEP = MatiereGEP("MATH", "Maths");
  // TypeGroupe keeps its initial value here and the field receives a division; the group test
  // below sets TypeGroupe to 1 and stores a GEP group in the same field.
  s.GroupeOuDivision = division;
  // Set to 1 beforehand so that the 0 read at the end shows the removal cleared it.
  s.Traite = 1;
  ASSERT_TRUE(TServiceGEP::CreerSurModele(base, s));
  const std::uint32_t service = NumeroCourantTable(TServiceGEP::Table(base));
  ASSERT_TRUE(TRelationCoursServiceGEP::Creer(base, cours, service));
  // One call has two effects: the course loses its relation to the service, and the service goes
  // back to not Traite.
  ASSERT_TRUE(SupprimerCorrespondanceClasse(base, classe));
  EXPECT_TRUE(TRelationCoursServiceGEP::RelationsDeCours(base, cours).empty());
  TypeServiceGEP lu;
  ASSERT_TRUE(TServiceGEP::LireArticle(base, service, lu));
  EXPECT_EQ(lu.Traite, 0);
}

TEST_F(ConformiteGEP, RemovingAGroupServiceLinkClearsTheGroupNameOfTheOnlyTeacher) {
  std::uint32_t classe = 0;
  const std::uint32_t cours = CoursDeClasse(PC_CoursSimple, classe);
  ASSERT_NE(cours, 0u);
  const std::vector<std::uint32_t> professeurs = TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(
      base, cours, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere());
  ASSERT_EQ(professeurs.size(), 1u);
  const std::uint32_t h = GroupeGEP("LV1-ESP", {Division("3A")});
  ASSERT_TRUE(TModaliteGEP::Creer(base, "CG"));
  TypeServiceGEP s = TServiceGEP::InitialiserArticle(base);
  s.ModaliteGEP = NumeroCourantTable(TModaliteGEP::Table(base));
  s.MatiereGEP = MatiereGEP("ESP", "Espagnol");
  s.TypeGroupe = 1;
  s.GroupeOuDivision = h;
  s.Traite = 1;
  ASSERT_TRUE(TServiceGEP::CreerSurModele(base, s));
  const std::uint32_t service = NumeroCourantTable(TServiceGEP::Table(base));
  // (teacher's group name, cleared): only the GEP group's own name goes.
  for (const auto& [nom, efface] : {std::pair{"LV1-ESP", true}, std::pair{"LV1", false}}) {
    SCOPED_TRACE(nom);
    ASSERT_TRUE(ModifierPrecisionRelationCoursRessource(&contexte, base->GetNumero(), professeurs[0], MPNomGroupe, nom,
                                                        0, 0, 0));
    // Created again on each pass, because the removal below deletes the relation.
    ASSERT_TRUE(TRelationCoursServiceGEP::Creer(base, cours, service));
    ASSERT_TRUE(SupprimerLiensServicesGEPCours(base, cours));
    EXPECT_TRUE(TRelationCoursServiceGEP::RelationsDeCours(base, cours).empty());
    EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(base, professeurs[0]), efface ? "" : nom);
    TypeServiceGEP lu;
    ASSERT_TRUE(TServiceGEP::LireArticle(base, service, lu));
    EXPECT_EQ(lu.Traite, 0);
  }
}
