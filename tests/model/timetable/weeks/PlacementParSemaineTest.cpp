#include <gtest/gtest.h>

#include <algorithm>

#include "core/services/Qo.h"
#include "model/OutilsParSemaine.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {
TypeDomaineHebdomadaire semainesPP(std::int32_t a, std::int32_t b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }
// Builds the text the recording subscriber is expected to hold, for example N7[10..15] for course
// 7 on weeks 10 to 15.
std::string entenduPP(char genre, std::uint32_t cours, const TypeDomaineHebdomadaire& s) {
  return genre + std::to_string(cours) + s.EnTexte();
}
}  // namespace

class PlacementParSemaineTest : public BaseParSemaineEssai {};

TEST_F(PlacementParSemaineTest, ForceAnnuleLeCoursNormalSurLesSemainesCommunesNonForceRefuse) {
  const std::uint32_t normal = CoursA(12, 2, semainesPP(1, 15));
  const std::uint32_t autre = CoursA(32, 2, semainesPP(1, 52));
  const std::uint32_t substitut = CoursA(50, 2, semainesPP(10, 20), SC_Remplacement, EC_NonPlace);

  // The substitute takes steps 13 and 14 and the normal course steps 12 and 13, so one shared step
  // is enough to cancel it. Only weeks 10 to 15 are common to 1 to 15 and 10 to 20, and the
  // cancellation stops there.
  Edt().PlacerEnFaisantPlace(substitut, semainesPP(10, 20), 13, false, {}, 0, true, 2);
  EXPECT_EQ(absences.Domaine(normal, CauseAnnulationTemporaire), semainesPP(10, 15));
  EXPECT_EQ(abonne.Entendus, std::vector<std::string>{entenduPP('N', normal, semainesPP(10, 15))});

  abonne.Entendus.clear();
  try {
    // Without force the refusal must come before any write. The exception carries the reasons, the
    // blocking courses and the occupation asked for, and the checks after it find neither a
    // cancellation nor a notification.
    Edt().PlacerEnFaisantPlace(substitut, semainesPP(10, 20), 32, false, {}, 0, false, 2);
    FAIL() << "refus attendu";
  } catch (const EErreurPoseSubstitutFairePlace& e) {
    EXPECT_NE(e.Genes & GS_PlaceNormalement, 0u);
    EXPECT_EQ(e.CoursGenants, std::vector<std::uint32_t>{autre});
    EXPECT_EQ(e.Occupation, FaireOccupation(32, 2, PS_SemaineAB, semainesPP(10, 20)));
  }
  EXPECT_TRUE(absences.Domaine(autre, CauseAnnulationTemporaire).EstVide());
  EXPECT_TRUE(abonne.Entendus.empty());
}

TEST_F(PlacementParSemaineTest, ImposeBloqueMemeForce) {
  const std::uint32_t impose = CoursA(12, 2, semainesPP(1, 52), SC_EnseignementNormal, EC_Impose);
  const std::uint32_t cours = CoursA(50, 1, semainesPP(1, 52), SC_Remplacement, EC_NonPlace);
  // Both flags are true here, yet the imposed course still refuses the place and receives no
  // cancellation.
  EXPECT_THROW(Edt().PlacerEnFaisantPlace(cours, semainesPP(3, 3), 12, true, {}, 0, true, 1),
               EErreurPoseSubstitutFairePlace);
  EXPECT_TRUE(absences.Annulations(impose).empty());
}

TEST_F(PlacementParSemaineTest, SeulementUnProfAbsent) {
  const std::uint32_t cours = CoursA(50, 1, semainesPP(1, 52), SC_Remplacement, EC_NonPlace);
  absences.CoursAvecAbsent.insert(cours);
  try {
    // No other course stands at place 42, so the absent teacher is the sole reason in the
    // exception. Either of the two flags, set alone, lets the placement through, as the two calls
    // after the refusal show.
    Edt().PlacerEnFaisantPlace(cours, semainesPP(4, 4), 42, false, {}, 0, false, 1);
    FAIL() << "refus attendu";
  } catch (const EErreurPoseSubstitutFairePlace& e) {
    EXPECT_EQ(std::string(e.what()), "Certains profs sont absents");
    EXPECT_EQ(e.Genes, GS_Absence);
  }
  EXPECT_NO_THROW(Edt().PlacerEnFaisantPlace(cours, semainesPP(4, 4), 42, false, {}, 0, true, 1));
  EXPECT_NO_THROW(Edt().PlacerEnFaisantPlace(cours, semainesPP(4, 4), 42, true, {}, 0, false, 1));
}

TEST_F(PlacementParSemaineTest, LeCoursNeDepassePasSaJournee) {
  const std::uint32_t cours = CoursA(50, 1, semainesPP(1, 52), SC_Remplacement, EC_NonPlace);
  // A course must end in the day it starts. From place 9, one step ends the first day and two
  // would reach place 10 of the next; from place 35, five steps end at 39 and six would reach 40.
  struct {
    std::uint32_t Place, Duree;
    bool Refuse;
  } const cas[] = {{9, 1, false}, {8, 2, false}, {9, 2, true}, {9, 3, true}, {19, 1, false}, {35, 5, false}, {35, 6, true}};
  for (const auto& c : cas) {
    bool refuse = false;
    try {
      Edt().PlacerEnFaisantPlace(cours, semainesPP(1, 1), c.Place, true, {}, 0, false, c.Duree);
    } catch (const std::runtime_error& e) {
      refuse = true;
      EXPECT_EQ(std::string(e.what()), "Le cours dépasse de la grille");
    }
    EXPECT_EQ(refuse, c.Refuse) << c.Place << "/" << c.Duree;
  }
}

TEST_F(PlacementParSemaineTest, EchecApresLesAnnulationsLesDefait) {
  const std::uint32_t normal = CoursA(12, 2, semainesPP(1, 52));
  const std::uint32_t substitut = CoursA(50, 2, semainesPP(1, 52), SC_Remplacement, EC_NonPlace);
  // Makes the later substitute creation throw, after the placement has already cancelled the
  // normal course.
  substituts.EchouerCreation = true;
  // A substitute made on a freed place: the creation fails after the room was made.
  EXPECT_THROW(Edt().ExecuterOperation([&] {
    Edt().PlacerEnFaisantPlace(substitut, semainesPP(5, 6), 12, false, {}, 0, true, 2);
    // Proves that the cancellation was really written inside the operation; without this check the
    // empty list at the end could mean that nothing had happened.
    EXPECT_FALSE(absences.Domaine(normal, CauseAnnulationTemporaire).EstVide());
    (void)substituts.CreerSubstitutPlace(normal, semainesPP(5, 6), 12, 2);
    return true;
  }),
               std::runtime_error);
  // The placement succeeded by itself, but its cancellation and its notification belong to the
  // enclosing operation and are undone with it.
  EXPECT_TRUE(absences.Annulations(normal).empty());
  EXPECT_TRUE(abonne.Entendus.empty());
  EXPECT_EQ(Edt().GetNiveauModification(), 0);
}

TEST_F(PlacementParSemaineTest, DeuxPlacementsDansUnCrochetRevalidentUneFois) {
  const std::uint32_t emprunteur = CoursA(60, 1, semainesPP(1, 5));
  const std::uint32_t a = CoursA(42, 1, semainesPP(1, 52), SC_Remplacement, EC_NonPlace);
  const std::uint32_t b = CoursA(44, 1, semainesPP(1, 52), SC_Remplacement, EC_NonPlace);
  // Placements made inside the bracket only add their weeks to the modified set, so the
  // revalidation they need is done once for both, at the close.
  Edt().DebutModification();
  EXPECT_TRUE(Edt().EssayerPlacer(a, 42, emprunteur, semainesPP(1, 2)));
  EXPECT_TRUE(Edt().EssayerPlacer(b, 44, emprunteur, semainesPP(4, 5)));
  // Weeks 1 to 2 and 4 to 5 are gathered and week 3, which neither attempt touched, stays out.
  EXPECT_EQ(Edt().GetDomaineModifie().EnTexte(), "[1..2,4..5]");
  // The analyser with option 28 marks the revalidation: none is made while the bracket is open,
  // and one is made at its close.
  EXPECT_EQ(std::count(absences.OptionsAnalyseurs.begin(), absences.OptionsAnalyseurs.end(), 28u), 0);
  Edt().FinModification();
  EXPECT_EQ(std::count(absences.OptionsAnalyseurs.begin(), absences.OptionsAnalyseurs.end(), 28u), 1);
  // The borrowed weeks came back.
  EXPECT_EQ(TCours::GetDomaine(base, emprunteur), semainesPP(1, 5));
}

TEST_F(PlacementParSemaineTest, AnnulationTemporaireReduitepuisSupprimee) {
  const std::uint32_t normal = CoursA(12, 2, semainesPP(1, 52));
  const std::uint32_t substitut = CoursA(12, 2, semainesPP(10, 11), SC_Remplacement);
  Edt().PlacerEnFaisantPlace(substitut, semainesPP(10, 11), 12, false, {}, 0, true, 2);
  ASSERT_EQ(absences.Domaine(normal, CauseAnnulationTemporaire), semainesPP(10, 11));

  // Writes the course record straight through the table, without the placement methods, so the
  // explicit revalidation that follows is what adjusts the cancellation.
  const auto changer = [&](std::uint32_t place, const TypeDomaineHebdomadaire& semaines) {
    TypeCours c = Lire(substitut);
    c.Place = place;
    c.DomaineCours = semaines;
    ASSERT_EQ(TableCours()->Modifier(substitut, &c), nullptr);
  };
  changer(12, semainesPP(10, 10));
  // The range includes week 11, which the substitute has just left; the normal course gets that
  // week back and stays cancelled on week 10, still occupied.
  Edt().RevaliderAnnulationsTemporaires(semainesPP(10, 11));
  EXPECT_EQ(absences.Domaine(normal, CauseAnnulationTemporaire), semainesPP(10, 10));
  changer(42, semainesPP(10, 10));
  // With the substitute now at place 42, nothing needs place 12 any more, and the whole
  // cancellation record goes, not just its weeks.
  Edt().RevaliderAnnulationsTemporaires(semainesPP(10, 11));
  EXPECT_TRUE(absences.Annulations(normal).empty());
}

class AnnulationsParSemaineTest : public BaseParSemaineEssai {};

TEST_F(AnnulationsParSemaineTest, AnnulerUnPereNeFaitRien) {
  TypeCours p = Modele(12, 2);
  p.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(p);
  ASSERT_TRUE(Edt().EstCoursPere(pere));
  // Starts with a week in it to prove that the call empties the result even when it does nothing
  // else. Restoring a parent course likewise reports success without any work.
  TypeDomaineHebdomadaire annulees = semainesPP(1, 1);
  Edt().AnnulerCoursSurDomaine(pere, semainesPP(1, 52), annulees, true, 0);
  EXPECT_TRUE(annulees.EstVide());
  EXPECT_TRUE(absences.Annulations(0).empty());
  EXPECT_TRUE(abonne.Entendus.empty());
  EXPECT_TRUE(Edt().RetablirCoursSurDomaine(pere, semainesPP(1, 52), true, 0));
}

TEST_F(AnnulationsParSemaineTest, RendreUneAnnulationDeCause0LaReduitSeulement) {
  const std::uint32_t cours = CoursA(12, 2, semainesPP(1, 52));
  TypeDomaineHebdomadaire annulees;
  Edt().AnnulerCoursSurDomaine(cours, semainesPP(1, 10), annulees, true, 0);
  EXPECT_EQ(annulees, semainesPP(1, 10));
  // Weeks 5 to 10 are already cancelled for this cause, so the result names only 11 and 12, while
  // the stored cancellation becomes 1 to 12.
  Edt().AnnulerCoursSurDomaine(cours, semainesPP(5, 12), annulees, true, 0);
  EXPECT_EQ(annulees, semainesPP(11, 12));  // the weeks really added
  // Week 12 is the last cancelled one: a range that touches it counts as modified, and the range
  // starting at 13 does not.
  EXPECT_TRUE(Edt().CoursModifieSurDomaine(cours, semainesPP(12, 20)));
  EXPECT_FALSE(Edt().CoursModifieSurDomaine(cours, semainesPP(13, 20)));

  abonne.Entendus.clear();
  EXPECT_TRUE(Edt().RetablirCoursSurDomaine(cours, semainesPP(3, 4), true, 0));
  // Taking weeks 3 to 4 out of 1 to 12 leaves two pieces. The notification names only the weeks
  // given back, and no substitute is created or removed.
  EXPECT_EQ(absences.Domaine(cours, 0).EnTexte(), "[1..2,5..12]");
  EXPECT_EQ(abonne.Entendus, std::vector<std::string>{entenduPP('N', cours, semainesPP(3, 4))});
  EXPECT_TRUE(substituts.Appels.empty());
  EXPECT_TRUE(absences.OptionsAnalyseurs.empty());  // never placed again
}

TEST_F(AnnulationsParSemaineTest, AbsenceDuMardi10hAuJeudi12h) {
  // Steps of an hour from 8:00; Tuesday is day 1, Thursday day 3.
  absences.Absences[5] = TAbsenceParSemaine{GenreProfesseur, 1, 10, 1 * 10 + 2, 10, 3 * 10 + 3};
  const std::uint32_t mardi = CoursA(11, 2, semainesPP(1, 52));     // 9:00-11:00
  const std::uint32_t mercredi = CoursA(24, 2, semainesPP(1, 52));  // 12:00-14:00
  const std::uint32_t jeudi = CoursA(33, 2, semainesPP(1, 52));     // 11:00-13:00
  TypeDomaineHebdomadaire annulees;
  // The Tuesday course has steps 11 and 12 and keeps 11; the Thursday one has 33 and 34 and keeps
  // 34. Wednesday's steps 24 and 25 are both covered, so that course leaves no substitute. Weeks 9
  // to 11 are asked for, but the substitutes exist only on week 10, where the absence is.
  for (const std::uint32_t c : {mardi, mercredi, jeudi}) Edt().AnnulerCoursSurDomaine(c, semainesPP(9, 11), annulees, true, 5);
  const std::vector<std::string> crees{"+" + std::to_string(mardi) + "@11/1[10]",
                                       "+" + std::to_string(jeudi) + "@34/1[10]"};
  EXPECT_EQ(substituts.Appels, crees);

  substituts.Appels.clear();
  // Restoring with the same cause removes the two substitutes made above. The Wednesday course has
  // none to remove and still reports success.
  for (const std::uint32_t c : {mardi, mercredi, jeudi}) EXPECT_TRUE(Edt().RetablirCoursSurDomaine(c, semainesPP(9, 11), true, 5));
  EXPECT_EQ(substituts.Appels, (std::vector<std::string>{"-1000[10]", "-1001[10]"}));
  EXPECT_TRUE(absences.Domaine(mardi, 5).EstVide());
}

TEST_F(AnnulationsParSemaineTest, DemiPensionTroisServicesBloquesSurQuatre) {
  grille.ParametresDemiPension.Utilises = true;
  grille.ParametresDemiPension.DebutPause = 3;
  grille.ParametresDemiPension.FinPause = 7;
  // Four services of one step each fill the break from step 3 to step 7: 3 to 4, 4 to 5, 5 to 6
  // and 6 to 7.
  for (std::uint32_t s = 0; s < 4; ++s) grille.ParametresDemiPension.Services[s] = {true, 3 + s, 4 + s};
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t partie = AjouterRessource(GenrePartieDeClasse);
  // This link makes a course of the part count against its class. The class is busy at steps 3 and
  // 4 by its own course and at step 5 by its part, which leaves it the last service alone.
  ressources.Liees[{GenrePartieDeClasse, partie}] = {{GenreClasse, classe}};
  const std::uint32_t autreClasse = AjouterRessource(GenreClasse);
  // Monday: 11:00-13:00 for the class, 13:00-14:00 for its part; 11:00-12:00 for the other.
  AjouterRelation(CoursA(3, 2, semainesPP(1, 52)), GenreClasse, classe);
  AjouterRelation(CoursA(5, 1, semainesPP(1, 52)), GenrePartieDeClasse, partie);
  AjouterRelation(CoursA(3, 1, semainesPP(1, 52)), GenreClasse, autreClasse);
  TEmploiDuTempsParSemaine::TypeComptesDemiPension comptes;
  Edt().CompterClassesParServiceDemiPension(semainesPP(1, 2), comptes);
  // The class is counted once for week 1 and once for week 2. The total of 2 shows that the part
  // is not counted in its own right, nor the other class, which is busy only at step 3 and still
  // has three services to choose from.
  EXPECT_EQ(comptes[TEmploiDuTempsParSemaine::IndiceDemiPension(3, 1, 0)], 1u);
  EXPECT_EQ(comptes[TEmploiDuTempsParSemaine::IndiceDemiPension(3, 2, 0)], 1u);
  std::uint32_t total = 0;
  for (const std::uint32_t n : comptes) total += n;
  EXPECT_EQ(total, 2u);
  grille.ParametresDemiPension.Utilises = false;
  // The counts from the first call are still in the array, so the zero proves that they are
  // cleared even when the half-board settings are not in use.
  Edt().CompterClassesParServiceDemiPension(semainesPP(1, 2), comptes);
  EXPECT_EQ(comptes[TEmploiDuTempsParSemaine::IndiceDemiPension(3, 1, 0)], 0u);
}

TEST(NatureModificationParSemaine, Categories) {
  struct {
    std::uint16_t Drapeaux;
    std::uint8_t Nature;
  } const cas[] = {{3 | 4 | 8 | 16 | 512, 0}, {2 | 8 | 16 | 512, 1}, {16 | 512 | 4, 2}, {16 | 512, 3},
                   {16384 | 2048 | 256 | 8 | 4 | 2 | 1, 7}, {2048 | 1, 4}, {2048, 5}, {128 | 512 | 16, 6}, {0, 8}};
  // Some flags outrank others: 16384 gives 7 although 2048 and 1 are also present, and 128 gives 6
  // in spite of 512 and 16. Among the rest, 16 with 512 gives 3, adding 4 gives 2, and adding 2
  // and 8 instead gives 1. No flag at all gives 8.
  for (const auto& c : cas) EXPECT_EQ(TEmploiDuTempsParSemaine::NatureModification(c.Drapeaux), c.Nature) << c.Drapeaux;
}

TEST_F(AnnulationsParSemaineTest, AnnulerUnSubstitutLeDeposeEtGardeSonEtat) {
  const std::uint32_t substitut = CoursA(12, 2, semainesPP(1, 52), SC_Remplacement, EC_Impose);
  TypeDomaineHebdomadaire annulees;
  // A substitute is taken off its weeks through the substitute service and no cancellation is
  // recorded for it. Its imposed state does not prevent this and must survive it.
  Edt().AnnulerCoursSurDomaine(substitut, semainesPP(3, 4), annulees, true, 0);
  EXPECT_EQ(annulees, semainesPP(3, 4));
  EXPECT_EQ(Lire(substitut).Etat, EC_Impose);
  EXPECT_EQ(substituts.Appels, std::vector<std::string>{"-" + std::to_string(substitut) + "[3..4]"});
  EXPECT_TRUE(absences.Annulations(0).empty());
}

TEST_F(AnnulationsParSemaineTest, ReporterAnnulationsSurLesSemainesCommunes) {
  const std::uint32_t source = CoursA(12, 2, semainesPP(1, 52));
  const std::uint32_t cible = CoursA(32, 2, semainesPP(1, 52));
  (void)absences.AnnulerCours(source, 0, semainesPP(1, 4));
  (void)absences.AnnulerCours(source, 7, semainesPP(10, 12));
  // Each cause is handled apart and its weeks are moved, not copied. With the range 3 to 10, cause
  // 0 on 1 to 4 gives weeks 3 and 4 to the target and keeps 1 and 2; cause 7 on 10 to 12 gives
  // week 10 and keeps 11 and 12.
  Edt().ReporterAnnulations(source, cible, true, semainesPP(3, 10));
  EXPECT_EQ(absences.Domaine(cible, 0), semainesPP(3, 4));
  EXPECT_EQ(absences.Domaine(cible, 7), semainesPP(10, 10));
  EXPECT_EQ(absences.Domaine(source, 0), semainesPP(1, 2));
  EXPECT_EQ(absences.Domaine(source, 7), semainesPP(11, 12));
}

TEST_F(AnnulationsParSemaineTest, ComparaisonAuCoursNormal) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  // Gives each course the same teacher and class, so that the place and the length remain the
  // differences to compare, and returns the course number so the call can wrap a creation.
  const auto avecRessources = [&](std::uint32_t cours) {
    AjouterRelation(cours, GenreProfesseur, prof);
    AjouterRelation(cours, GenreClasse, classe);
    return cours;
  };
  TypeCours n = Modele(12, 2);
  n.CoEnseignement = 1;
  const std::uint32_t normal = avecRessources(CreerCours(n));
  const std::uint32_t identique = avecRessources(CoursA(12, 2, semainesPP(1, 52), SC_Remplacement));
  // Step 13 alone lies inside the normal course's steps 12 and 13, which the comparison puts in
  // category 1.
  const std::uint32_t raccourci = avecRessources(CoursA(13, 1, semainesPP(1, 52), SC_Remplacement));
  const std::uint32_t orphelin = CoursA(40, 1, semainesPP(1, 52), SC_Remplacement);
  // The comparison finds the normal course through these links. The orphan gets none, so its
  // result is 128 alone, whatever its place.
  absences.Liens[identique] = {normal, semainesPP(1, 52)};
  absences.Liens[raccourci] = {normal, semainesPP(1, 52)};
  EXPECT_EQ(TEmploiDuTempsParSemaine::NatureModification(Edt().ComparerAuCoursNormal(identique, semainesPP(1, 52))), 0);
  EXPECT_EQ(TEmploiDuTempsParSemaine::NatureModification(Edt().ComparerAuCoursNormal(raccourci, semainesPP(1, 52))), 1);
  EXPECT_EQ(Edt().ComparerAuCoursNormal(orphelin, semainesPP(1, 52)), 128);
  // Co-teaching was set on the normal course, not on the substitute, so the answer comes through
  // the link; the orphan has no normal course to ask.
  EXPECT_TRUE(Edt().EstCoEnseignementSubstitut(raccourci));
  EXPECT_FALSE(Edt().EstCoEnseignementSubstitut(orphelin));
}

TEST_F(AnnulationsParSemaineTest, AbsenceDUnProfDansUnCoursCoAnimeGardeLeCoursSansLui) {
  const std::uint32_t absent = AjouterRessource(GenreProfesseur);
  const std::uint32_t present = AjouterRessource(GenreProfesseur);
  // Tuesday 10:00 to Thursday 12:00 of week 10 (steps of an hour from 8:00).
  absences.Absences[5] = TAbsenceParSemaine{GenreProfesseur, absent, 10, 1 * 10 + 2, 10, 3 * 10 + 3};
  TypeCours m = Modele(11, 2);
  m.CoEnseignement = 1;
  const std::uint32_t mardi = CreerCours(m);
  tousLesCours.push_back(mardi);
  AjouterRelation(mardi, GenreProfesseur, absent);
  AjouterRelation(mardi, GenreProfesseur, present);
  // The count is taken before the cancellation and compared at the end, to prove that leaving out
  // the absent teacher does not add or remove a relation of the table for good.
  const std::uint32_t relations = TypeQo::NombreArticles(TRelationCoursRessource::Table(base)->Curseur());
  TypeDomaineHebdomadaire annulees;
  // The course has steps 11 and 12 and the absence begins at 12, so it is cut in two. Step 11
  // keeps both teachers; step 12 is not lost, because the teacher who is present can hold it
  // alone.
  Edt().AnnulerCoursSurDomaine(mardi, semainesPP(10, 10), annulees, true, 5);
  // The part before 10:00 as it was; 10:00-11:00 without the absent teacher.
  EXPECT_EQ(substituts.Appels, (std::vector<std::string>{"+" + std::to_string(mardi) + "@11/1[10]",
                                                         "*12[10] 0:" + std::to_string(present)}));
  EXPECT_EQ(substituts.Sources, std::vector<std::uint32_t>{mardi});  // the course cut is the source
  EXPECT_EQ(TypeQo::NombreArticles(TRelationCoursRessource::Table(base)->Curseur()), relations);
}
