/*
 * These tests run the checks on course-to-resource relations against faulty data and look at three
 * results: the return value, the text gathered in messages, and the relation as stored afterwards.
 * A check returns false as soon as it finds a fault, even one it has just corrected, so several
 * tests run it again and expect true to show that the correction holds. Of the two final flags,
 * the first allows corrections and the second allows messages. Since messages accumulates from one
 * call to the next, tests clear it before expecting it to be empty or to hold an exact count.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/OutilsControles.h"
#include "model/timetable/relations/VerificationRelations.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TRel = TRelationCoursRessource;

// Adds one ordinary course to the base fixture, so that a test can set a sound relation beside a
// faulty one.
class VerificationRelations : public BaseControlesEssai {
 protected:
  // The base fixture is prepared first, because creating the course already relies on it.
  void SetUp() override {
    BaseControlesEssai::SetUp();
    cours = CreerCours(Modele());
  }
  // Searching backwards from position 0 can match nowhere but at the start, which makes this a
  // prefix test. The tests compare the beginning of a message because details such as the
  // relation's number may follow.
  static bool Commence(const std::string& texte, const std::string& debut) { return texte.rfind(debut, 0) == 0; }
  // Tests also use cours + 40 as the number of a course that was never created.
  std::uint32_t cours = 0;
};

TEST_F(VerificationRelations, UneRelationSansCoursEstSignaleeDeuxFoisPuisSupprimee) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t orpheline = AjouterRelation(cours + 40, GenreProfesseur, prof);
  const std::uint32_t saine = AjouterRelation(cours, GenreProfesseur, prof);

  // Correction here means deletion, as no valid course can be put in. The single fault gives two
  // messages: what is wrong, then that it cannot be corrected.
  EXPECT_FALSE(VerifierRelationCourante(&contexte, 0, orpheline, true, true));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(Commence(messages[0], "NumeroCours incorrect pour la RelationCoursRessource ")) << messages[0];
  EXPECT_TRUE(Commence(messages[1], "Correction impossible pour la RelationCoursRessource ")) << messages[1];
  EXPECT_NE(messages[0].find("N°" + std::to_string(orpheline)), std::string::npos) << messages[0];
  EXPECT_FALSE(TRel::ExisteNumero(base, orpheline));  // later checks skipped: no other message

  messages.clear();
  EXPECT_TRUE(VerifierRelationCourante(&contexte, 0, saine, true, true));
  EXPECT_TRUE(messages.empty());
}

TEST_F(VerificationRelations, SansCorrectionRienNEstTouche) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t orpheline = AjouterRelation(cours + 40, GenreProfesseur, prof);
  // With both flags off, the return value alone tells of the fault. This form takes no relation
  // number and goes through the relations of the base.
  EXPECT_FALSE(VerifierRelationsCoursRessource(&contexte, 0, false, false));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(TRel::ExisteNumero(base, orpheline));
}

TEST_F(VerificationRelations, DesSemainesHorsDuCoursSontRetirees) {
  TypeCours m = Modele();
  // The course's two week sets are narrowed together, so weeks 21 to 30 of the relation below lie
  // outside both.
  m.DomainePotentiel = m.DomaineCours = Semaines(1, 20);
  const std::uint32_t court = CreerCours(m);
  const std::uint32_t rel =
      AjouterRelation(court, GenreProfesseur, AjouterRessource(GenreProfesseur), Semaines(10, 30));
  EXPECT_FALSE(VerifierRelationCourante(&contexte, 0, rel, true, true));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(
      Commence(messages[0],
               "****** TEST POUR SUBSTITUTION ******* DomaineRelation trop grand  pour la RelationCoursRessource "));
  // What remains is the overlap: 10 to 30 cut by 1 to 20 gives 10 to 20. The relation is
  // shortened, not deleted.
  EXPECT_EQ(TRel::GetDomaine(base, rel), Semaines(10, 20));
  messages.clear();
  EXPECT_TRUE(VerifierRelationCourante(&contexte, 0, rel, true, true));
  EXPECT_TRUE(messages.empty());
}

TEST_F(VerificationRelations, UnConseilDeClasseNePasseQueLesQuatrePremiersControles) {
  TypeCours m = Modele();
  m.StatutCours = SC_ConseilDeClasse;
  const std::uint32_t conseil = CreerCours(m);
  // The record is filled in by hand because the AjouterRelation helper is given no alternation.
  TypeRelationCoursRessource r = TRel::Initialiser(base);
  r.Cours = conseil;
  r.GenreRessource = GenreProfesseur;
  r.Ressource = AjouterRessource(GenreProfesseur);
  r.Alternance = alternance + 50;  // no such alternation
  const std::uint32_t rel = Ajouter(GenreRelationCoursRessource, &r);
  // The unknown alternation goes unreported: for a course of this status the checks stop before
  // reaching it.
  EXPECT_TRUE(VerifierRelationCourante(&contexte, 0, rel, true, true));
  EXPECT_TRUE(messages.empty());

  // In a normal course the alternation is put back to none.
  r.Cours = cours;
  // The same record is added again with nothing but its course changed, so the different outcome
  // comes from the course alone.
  const std::uint32_t normale = Ajouter(GenreRelationCoursRessource, &r);
  EXPECT_FALSE(VerifierRelationCourante(&contexte, 0, normale, true, true));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(Commence(messages[0], "NumeroAlternance incorrect pour la RelationCoursRessource "));
  EXPECT_EQ(TRel::GetNumeroAlternance(base, normale), references.AlternanceVide());
}

TEST_F(VerificationRelations, LesPrecisionsRevenuesAuxValeursNeutres) {
  TypeCours m = Modele();
  m.Parente = PC_CoursPere;
  const std::uint32_t fils = CreerFils(CreerCours(m));
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  struct Cas {
    std::uint32_t Cours, Ponderation, Matiere;
    const char* Message;
    std::uint32_t PonderationApres, MatiereApres;
  };
  // Each row gives the fields of a relation, the start of the expected message, then the weighting
  // and subject expected after correction. The first row has valid numbers and fails because its
  // course is a child; its weighting drops to 0 while its subject stays. The other two each have
  // one unknown number, and just that field is reset.
  const Cas cas[] = {
      {fils, ponderation, matiere,
       "ne relation cours d'un cours fils ne peut pas porté des précisions d'alternance et de pondérations ", 0,
       matiere},
      {cours, ponderation + 70, matiere, "NumeroPonderation incorrect pour la RelationCoursRessource ",
       references.PonderationNeutre(), matiere},
      {cours, 0, matiere + 70, "NumeroMatiere incorrect pour la RelationCoursRessource ", 0, references.MatiereVide()},
  };
  for (const Cas& c : cas) {
    TypeRelationCoursRessource r = TRel::Initialiser(base);
    r.Cours = c.Cours;
    r.Ressource = prof;
    r.Ponderation = c.Ponderation;
    r.Matiere = c.Matiere;
    const std::uint32_t rel = Ajouter(GenreRelationCoursRessource, &r);
    messages.clear();
    EXPECT_FALSE(VerifierRelationCourante(&contexte, 0, rel, true, true)) << c.Message;
    ASSERT_EQ(messages.size(), 1u) << c.Message;
    EXPECT_TRUE(Commence(messages[0], c.Message)) << messages[0];
    EXPECT_EQ(TRel::GetNumeroPonderation(base, rel), c.PonderationApres) << c.Message;
    EXPECT_EQ(TRel::GetNumeroMatiere(base, rel), c.MatiereApres) << c.Message;
    // The second run must find nothing, or the correction would itself be a fault.
    EXPECT_TRUE(VerifierRelationCourante(&contexte, 0, rel, true, true)) << c.Message;
  }
}

TEST_F(VerificationRelations, UnGroupeIncompletRecoitSaClasseManquante) {
  const std::uint32_t c1 = NouvelleClasse(), c2 = NouvelleClasse();
  const std::uint32_t groupe = NouveauGroupe();
  // The group is made of two classes, and the course is given the first one alone.
  Composantes(groupe, {{GenreClasse, c1}, {GenreClasse, c2}});
  const std::uint32_t relGroupe = AjouterRelation(cours, GenreGroupe, groupe, Semaines(5, 30));
  (void)AjouterRelation(cours, GenreClasse, c1, Semaines(5, 30));

  EXPECT_FALSE(VerifierRelationCourante(&contexte, 0, relGroupe, true, true));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(Commence(messages[0], "Le cours contient un groupe mais pas toutes ses composantes ")) << messages[0];
  // The missing class is added once, on the group's own weeks, 5 to 30.
  const auto creees = TRel::RelationsDuCoursPourRessource(base, cours, GenreClasse, c2);
  ASSERT_EQ(creees.size(), 1u);
  EXPECT_EQ(TRel::GetDomaine(base, creees[0]), Semaines(5, 30));

  messages.clear();
  // Checking the whole base also covers the relation just created by the correction.
  EXPECT_TRUE(VerifierRelationsCoursRessource(&contexte, 0, true, true));
  EXPECT_TRUE(messages.empty());
}

TEST_F(VerificationRelations, UneComposanteQuiNePeutEtreAjouteeNeSupprimePasLeGroupe) {
  const std::uint32_t groupe = NouveauGroupe();
  classes.AjouterClasse(900);  // a class the relations cannot name
  classes.AjouterClasse(901);
  Composantes(groupe, {{GenreClasse, 900}, {GenreClasse, 901}});
  const std::uint32_t rel = AjouterRelation(cours, GenreGroupe, groupe);
  // Both classes are missing, yet there is one message for the fault and one for the failed
  // correction. Unlike a relation without a course, the group's relation is kept.
  EXPECT_FALSE(VerifierRelationCourante(&contexte, 0, rel, true, true));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(Commence(messages[0], "Le cours contient un groupe mais pas toutes ses composantes "));
  EXPECT_TRUE(Commence(messages[1], "Correction impossible pour la relation cours ressource"));
  EXPECT_TRUE(TRel::ExisteNumero(base, rel));
}

TEST_F(VerificationRelations, UnePartieEtSaClasseNeSeRencontrentPasSurLesMemesSemaines) {
  const std::uint32_t classe = NouvelleClasse(), partie = NouvellePartie(classe);
  const std::uint32_t relPartie = AjouterRelation(cours, GenrePartieDeClasse, partie, Semaines(1, 26));
  // Weeks 1 to 26 and 27 to 52 touch without sharing a week, so the part and its class may both be
  // in the course.
  const std::uint32_t relClasse = AjouterRelation(cours, GenreClasse, classe, Semaines(27, 52));
  EXPECT_TRUE(VerifierRelationCourante(&contexte, 0, relPartie, true, true));
  EXPECT_TRUE(messages.empty());

  TypeRelationCoursRessource c = Relation(relClasse);
  // Starting at week 20, the class now meets the part on weeks 20 to 26.
  c.DomaineRelation = Semaines(20, 52);
  ASSERT_TRUE(ModifierRelationCoursRessource(&contexte, 0, relClasse, c));
  EXPECT_FALSE(VerifierRelationCourante(&contexte, 0, relPartie, false, true));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(Commence(messages[0], "Le cours contient en même temps une partie de classe et sa classe "));
  EXPECT_TRUE(TRel::ExisteNumero(base, relPartie));  // reported only
  // With correction allowed, the part's relation is the one deleted.
  EXPECT_FALSE(VerifierRelationCourante(&contexte, 0, relPartie, true, false));
  EXPECT_FALSE(TRel::ExisteNumero(base, relPartie));
}

TEST_F(VerificationRelations, DeuxGroupesAyantUnEleveEnCommun) {
  const std::uint32_t classe = NouvelleClasse(), autreClasse = NouvelleClasse();
  const std::uint32_t partie = NouvellePartie(classe);
  const std::uint32_t gPartie = NouveauGroupe(), gClasse = NouveauGroupe(), gAutre = NouveauGroupe();
  Composantes(gPartie, {{GenrePartieDeClasse, partie}});
  Composantes(gClasse, {{GenreClasse, classe}});
  Composantes(gAutre, {{GenreClasse, autreClasse}});
  // The components cover the groups' weeks, so the check for incomplete groups stays quiet. The
  // part does overlap its own class here, but this test checks group relations, not the part's.
  for (const std::uint32_t c : {classe, autreClasse}) (void)AjouterRelation(cours, GenreClasse, c, Semaines(1, 20));
  (void)AjouterRelation(cours, GenrePartieDeClasse, partie, Semaines(1, 20));
  const std::uint32_t rPartie = AjouterRelation(cours, GenreGroupe, gPartie, Semaines(1, 10));
  const std::uint32_t rAutre = AjouterRelation(cours, GenreGroupe, gAutre, Semaines(1, 20));
  // The part's group and the other class's group share nobody.
  EXPECT_TRUE(VerifierRelationCourante(&contexte, 0, rPartie, true, true));
  EXPECT_TRUE(VerifierRelationCourante(&contexte, 0, rAutre, true, true));
  // The class's group on other weeks does not meet it; on common weeks it holds the part's pupils.
  const std::uint32_t rClasse = AjouterRelation(cours, GenreGroupe, gClasse, Semaines(11, 20));
  EXPECT_TRUE(VerifierRelationCourante(&contexte, 0, rPartie, true, true));
  TypeRelationCoursRessource c = Relation(rClasse);
  // Weeks 5 to 20 now meet weeks 1 to 10 of the part's group on weeks 5 to 10.
  c.DomaineRelation = Semaines(5, 20);
  ASSERT_TRUE(ModifierRelationCoursRessource(&contexte, 0, rClasse, c));
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(VerifierRelationCourante(&contexte, 0, rPartie, true, true));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(
      Commence(messages[0], "Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours"));
  // The relation being checked is the one that goes.
  EXPECT_FALSE(TRel::ExisteNumero(base, rPartie));
}

TEST_F(VerificationRelations, UneSalleEnDoubleDansUnCoursFils) {
  TypeCours m = Modele();
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  const std::uint32_t fils = CreerFils(pere);
  const std::uint32_t salle = AjouterRessource(GenreSalle), autre = AjouterRessource(GenreSalle);
  // The father has the first room: the duplicate goes.
  (void)AjouterRelation(pere, GenreSalle, salle);
  (void)AjouterRelation(fils, GenreSalle, salle);
  const std::uint32_t doublon = AjouterRelation(fils, GenreSalle, salle);
  // The father lacks the second: the duplicate moves to the father.
  (void)AjouterRelation(fils, GenreSalle, autre);
  const std::uint32_t deplace = AjouterRelation(fils, GenreSalle, autre);

  // One message is expected per duplicated room, whether the duplicate is deleted or moved.
  EXPECT_FALSE(VerifierDoublonsRelationsCoursRessource(&contexte, 0, true, true));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(Commence(messages[0], "Doublon pour la RelationCoursRessource "));
  EXPECT_FALSE(TRel::ExisteNumero(base, doublon));
  // A moved duplicate keeps its number and changes course.
  EXPECT_EQ(TRel::GetNumeroCours(base, deplace), pere);
  EXPECT_EQ(TRel::RelationsDuCoursPourRessource(base, fils, GenreSalle, salle).size(), 1u);
  EXPECT_EQ(TRel::RelationsDuCoursPourRessource(base, fils, GenreSalle, autre).size(), 1u);

  // A room taking two courses at once may be there twice.
  const std::uint32_t large = AjouterRessource(GenreSalle);
  ressources.Simultanes[{GenreSalle, large}] = 2;
  (void)AjouterRelation(cours, GenreSalle, large);
  (void)AjouterRelation(cours, GenreSalle, large);
  messages.clear();
  // True for the whole base also shows that the two earlier corrections left no duplicate behind.
  EXPECT_TRUE(VerifierDoublonsRelationsCoursRessource(&contexte, 0, true, true));
  EXPECT_TRUE(messages.empty());
}

TEST_F(VerificationRelations, UneSuppressionRefuseeLaisseLaRelation) {
  const std::uint32_t orpheline = AjouterRelation(cours + 40, GenreProfesseur, AjouterRessource(GenreProfesseur));
  // The facade now refuses this relation, so its deletion must fail and leave it in place.
  facade.RelationsRefusees.insert(orpheline);
  EXPECT_FALSE(VerifierRelationCourante(&contexte, 0, orpheline, true, false));
  EXPECT_TRUE(TRel::ExisteNumero(base, orpheline));
  EXPECT_FALSE(SupprimerRelation(&contexte, 0, orpheline));
  // A number that does not exist gives false as well.
  EXPECT_FALSE(SupprimerRelation(&contexte, 0, orpheline + 100));
  facade.RelationsRefusees.clear();
  // The next call takes no number and deletes the table's current record, so the table must first
  // be moved to it.
  ASSERT_TRUE(TRel::Table(base)->AllerA(orpheline));
  EXPECT_TRUE(SupprimerRelationCourante(&contexte, 0));
  EXPECT_FALSE(TRel::ExisteNumero(base, orpheline));
}

}  // namespace
