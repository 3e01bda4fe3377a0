// The course list's column table and the rules every course cell shares, as tables of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kernel/Traduire.h"
#include "ui/resources/courses/models/ColonnesCours.h"

namespace brevanor::test {

TEST(ColonnesCours, RegisteredInTheFormsOrderWithTheFeatureColumnsOnlyWhenEnabled) {
  EXPECT_STREQ(ColonnesCours[ColCoursJourHeure].Identifiant, "ColCoursJourHeure");
  EXPECT_STREQ(ColonnesCours[ColDateDerniereModifCours].Identifiant, "ColDateDerniereModifCours");
  EXPECT_EQ(OrdreEnregistrementColonnesCours[0], ColCoursJourHeure);
  EXPECT_EQ(OrdreEnregistrementColonnesCours[1], ColCoursDuree);
  EXPECT_EQ(OrdreEnregistrementColonnesCours[6], ColCoursNbPlacesPossibles);
  EXPECT_EQ(OrdreEnregistrementColonnesCours[7], ColCoursEtat);
  // Every column but the placeholder, once.
  std::vector<std::uint8_t> tries(OrdreEnregistrementColonnesCours.begin(), OrdreEnregistrementColonnesCours.end());
  std::sort(tries.begin(), tries.end());
  for (std::size_t i = 0; i < tries.size(); ++i) EXPECT_EQ(tries[i], i + 1);

  const std::uint8_t optionnelles[] = {ColCoursGroupeAGenerer, ColCoursMod, ColCoursCoEns, ColCoursStatusExportMorVane};
  TOptionsColonnesCours aucune;
  for (const std::uint8_t c : optionnelles) EXPECT_FALSE(ColonneCoursEnregistree(c, aucune)) << int(c);
  EXPECT_FALSE(ColonneCoursEnregistree(ColCoursBidon, aucune));
  EXPECT_TRUE(ColonneCoursEnregistree(ColCoursStatusExportSTSWEB, aucune));
  TOptionsColonnesCours toutes{true, true, true, true};
  for (const std::uint8_t c : optionnelles) EXPECT_TRUE(ColonneCoursEnregistree(c, toutes)) << int(c);
}

TEST(ColonnesCours, HintsJoinTheirTwoTextsAndFillTheGroupName) {
  EXPECT_EQ(AideColonneCours(ColCoursAlt),
            TraduireOuCle("FicListeCoursHintAlternance") + "\r\n" + TraduireOuCle("FicListeCoursHintAlternanceSuite"));
  EXPECT_EQ(AideColonneCours(ColCoursPond),
            TraduireOuCle("FicListeCoursHintPonderation") + "\r\n" + TraduireOuCle("FicListeCoursHintPonderationSuite"));
  EXPECT_EQ(AideColonneCours(ColCoursDuree), TraduireOuCle("FicListeCoursHintDuree"));
  EXPECT_EQ(AideColonneCours(ColCoursDuree).find("\r\n"), std::string::npos);
  const std::string groupe = AideColonneCours(ColCoursGroupeAGenerer, "GRP1");
  EXPECT_NE(groupe.find("GRP1"), std::string::npos);
  EXPECT_EQ(groupe.find("%s"), std::string::npos);
  EXPECT_EQ(AideColonneCours(ColCoursBidon), "");
}

namespace {
TypeCours colonnesCours(std::int32_t numero, std::uint8_t parente, std::uint32_t pere, std::int32_t tri1 = 0) {
  TypeCours c;
  c.Position = numero;
  c.Parente = parente;
  c.CoursPere = parente == PC_CoursFils ? pere : static_cast<std::uint32_t>(numero);
  c.ValeurTri1 = tri1;
  c.DansDomaine = 1;
  c.EstExtrait = 1;
  return c;
}
}  // namespace

TEST(ColonnesCours, ListOrderPutsSimpleCoursesBeforeFathersAndChildrenAfterThem) {
  // Equal sort values: a father 2 with children 5 and 6, simple courses 3 and 9; a course of a
  // greater sort value after them all.
  std::vector<TypeCours> cours{colonnesCours(6, PC_CoursFils, 2), colonnesCours(9, PC_CoursSimple, 0),
                               colonnesCours(2, PC_CoursPere, 0),  colonnesCours(4, PC_CoursSimple, 0, 1),
                               colonnesCours(5, PC_CoursFils, 2),  colonnesCours(3, PC_CoursSimple, 0)};
  std::stable_sort(cours.begin(), cours.end(), AvantDansListeCours);
  std::vector<std::int32_t> ordre;
  for (const TypeCours& c : cours) ordre.push_back(c.Position);
  // Simple courses (in their given order, as the list keeps equal keys) before the father,
  // then the children, then the greater sort value.
  EXPECT_EQ(ordre, (std::vector<std::int32_t>{9, 3, 2, 6, 5, 4}));

  TypeCours dehors = colonnesCours(1, PC_CoursSimple, 0, -5);
  dehors.DansDomaine = 0;
  EXPECT_TRUE(AvantDansListeCours(cours.back(), dehors));  // outside the domain comes last
  EXPECT_FALSE(EstLigneListeCours(dehors));
  TypeCours nonExtrait = colonnesCours(1, PC_CoursSimple, 0);
  nonExtrait.EstExtrait = 0;
  EXPECT_FALSE(EstLigneListeCours(nonExtrait));
  TypeCours remplacement = colonnesCours(1, PC_CoursSimple, 0);
  remplacement.StatutCours = SC_Remplacement;
  EXPECT_FALSE(EstLigneListeCours(remplacement));
  EXPECT_TRUE(EstLigneListeCours(cours.front()));
}

TEST(ColonnesCours, BackgroundOfTheCellsByColumnAndSituation) {
  struct Cas {
    std::uint8_t colonne;
    TSituationCelluleCours s;
    bool skin;
  };
  TSituationCelluleCours normal;
  TSituationCelluleCours hors = normal;
  hors.NonModifiable = true;
  TSituationCelluleCours mode10 = normal;
  mode10.ModeListe = ModeListeSansFils;
  TSituationCelluleCours cloturee = normal;
  cloturee.PeriodeCloturee = true;
  TSituationCelluleCours nonPlaces = normal;
  nonPlaces.ListeCoursNonPlaces = true;
  TSituationCelluleCours impose = normal;
  impose.Etat = EC_Impose;
  TSituationCelluleCours imposeMobile = impose;
  imposeMobile.DeplacementCoursVerrouilles = true;
  const Cas cas[] = {
      {ColCoursDuree, normal, false},        {ColCoursDuree, hors, true},
      {ColCoursDuree, mode10, true},         {ColCoursDuree, cloturee, true},
      {ColCoursDuree, nonPlaces, true},      {ColCoursDuree, impose, false},
      {ColCoursFrequence, impose, true},     {ColCoursFrequence, imposeMobile, false},
      {ColCoursFrequence, mode10, false},    {ColCoursJourHeure, normal, true},
      {ColCoursProf, normal, true},          {ColCoursCalendrier, normal, true},
      {ColCoursSite, normal, false},         {ColCoursSite, hors, true},
      {ColCoursPond, hors, true},            {ColCoursFractionnable, hors, false},
      {ColDateDerniereModifCours, normal, true},
  };
  for (const Cas& c : cas) EXPECT_EQ(FondSkinColonneCours(c.colonne, c.s), c.skin) << int(c.colonne);
}

TEST(ColonnesCours, ChildCoursesInItalicsAndIndentedExceptInListMode10) {
  EXPECT_TRUE(ItaliqueColonneCours(ColCoursProf, PC_CoursFils, 0));
  EXPECT_FALSE(ItaliqueColonneCours(ColCoursProf, PC_CoursFils, ModeListeSansFils));
  EXPECT_FALSE(ItaliqueColonneCours(ColCoursProf, PC_CoursPere, 0));
  EXPECT_TRUE(ItaliqueColonneCours(ColCoursSalle, PC_CoursFils, ModeListeSansFils));  // rooms: every mode
  EXPECT_EQ(RetraitColonneCours(ColCoursMatiere, PC_CoursFils, 0), 10);
  EXPECT_EQ(RetraitColonneCours(ColCoursMatiere, PC_CoursFils, ModeListeSansFils), 0);
  EXPECT_EQ(RetraitColonneCours(ColCoursSalle, PC_CoursFils, ModeListeSansFils), 10);
  EXPECT_EQ(RetraitColonneCours(ColCoursSite, PC_CoursFils, 0), 0);
  EXPECT_EQ(RetraitColonneCours(ColCoursProf, PC_CoursSimple, 0), 0);
  EXPECT_EQ(RetraitCouleurCours(PC_CoursFils), 5);
  EXPECT_EQ(RetraitCouleurCours(PC_CoursPere), 0);
}

TEST(ColonnesCours, PicturesByStateFailureAndPlace) {
  EXPECT_TRUE(CoursNonPlaceDansGrille(40, 40));
  EXPECT_TRUE(CoursNonPlaceDansGrille(41, 40));
  EXPECT_FALSE(CoursNonPlaceDansGrille(39, 40));
  EXPECT_TRUE(JourHeureAffiches(EC_Pose));
  EXPECT_FALSE(JourHeureAffiches(EC_EnEchec));
  EXPECT_FALSE(JourHeureAffiches(EC_NonPlace));

  EXPECT_STREQ(ImagePlacesPossibles(0), "");
  EXPECT_STREQ(ImagePlacesPossibles(9), "i+Rouge");
  for (const std::uint8_t r : {1, 8, 10, 32}) EXPECT_STREQ(ImagePlacesPossibles(r), "i+Vert") << int(r);

  EXPECT_STREQ(ImageEtatCours(EC_EnEchec, PC_CoursSimple, 0), "EtatEnEchec");
  EXPECT_STREQ(ImageEtatCours(EC_Impose, PC_CoursSimple, 0), "VerrouRouge");
  EXPECT_STREQ(ImageEtatCours(EC_ToujoursPose, PC_CoursPere, 0), "VerrouVert");
  EXPECT_STREQ(ImageEtatCours(EC_Pose, PC_CoursSimple, 0), "EtatPlace");
  EXPECT_STREQ(ImageEtatCours(EC_NonPlace, PC_CoursSimple, 0), "EtatNonPlace");
  EXPECT_STREQ(ImageEtatCours(7, PC_CoursSimple, 0), "");
  EXPECT_STREQ(ImageEtatCours(EC_Pose, PC_CoursFils, 0), "");
  EXPECT_STREQ(ImageEtatCours(EC_Pose, PC_CoursFils, ModeListeSansFils), "EtatPlace");
  EXPECT_STREQ(ImageFractionnableCours(1), "CoursVariable");
  EXPECT_STREQ(ImageFractionnableCours(0), "CoursFixe");

  EXPECT_EQ(CouleurEtatCours(EC_EnEchec), 0x0000FFu);
  EXPECT_EQ(CouleurEtatCours(EC_Pose), 0u);
  EXPECT_EQ(CouleurEtatCours(EC_NonPlace), 0xFF0000u);
}

TEST(ColonnesCours, ExportStatusPictures) {
  struct Cas {
    std::uint8_t statut;
    std::uint16_t indicateurs;
    const char* principale;
    bool information, detail;
  };
  const Cas cas[] = {
      {0, 0, "CoursExportMVCours&Service", false, false},
      {0, 0x0400, "CoursExportMVCours&Service", false, true},  // partial weeks: detail
      {0, 0x0010, "CoursExportMVCours&ServiceRouge", true, false},
      {0, 0x0001, "CoursExportMVCours&ServiceRouge", true, false},
      {1, 0, "CoursExportMVCours", false, false},
      {1, 0x0010, "CoursExportMVCours", false, false},  // bit 0x10 alone keeps a course-only export complete
      {1, 0x0002, "CoursExportMVCoursRouge", true, false},
      {1, 0x1000, "CoursExportMVCours", false, true},
      // Not exported: the red cross whatever the indicators.
      {2, 0, "CocheCroixRouge", false, false},
      {2, 0xFFFF, "CocheCroixRouge", false, false},
  };
  for (const Cas& c : cas) {
    const TImagesExportMorVane i = ImagesExportMorVane(c.statut, c.indicateurs);
    EXPECT_STREQ(i.Principale, c.principale) << int(c.statut) << " " << c.indicateurs;
    EXPECT_EQ(i.Information, c.information) << int(c.statut) << " " << c.indicateurs;
    EXPECT_EQ(i.Detail, c.detail) << int(c.statut) << " " << c.indicateurs;
  }
  EXPECT_STREQ(ImagesExportSTSWEB(0, 0).Principale, "CoursExportSTSExportable");
  EXPECT_STREQ(ImagesExportSTSWEB(1, 0).Principale, "CoursExportSTSExportable");
  EXPECT_STREQ(ImagesExportSTSWEB(2, 0).Principale, "CoursExportSTSNonExportable");
  EXPECT_STREQ(ImagesExportSTSWEB(3, 0).Principale, "CocheCroixRouge");
  EXPECT_FALSE(ImagesExportSTSWEB(0, 0).Information);
  EXPECT_TRUE(ImagesExportSTSWEB(2, 4).Information);

  EXPECT_STREQ(CleImpressionMonoBloc(0x03), "WinConstGroupes");
  EXPECT_STREQ(CleImpressionMonoBloc(0x05), "WinConstParties");
  EXPECT_STREQ(CleImpressionMonoBloc(0x01), "");
  EXPECT_STREQ(CleImpressionSeancesProfesseurs(1), "WinCoursClasses");
  EXPECT_STREQ(CleImpressionSeancesProfesseurs(3), "WinCoursGroupes");
  EXPECT_STREQ(CleImpressionSeancesProfesseurs(0), "");
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST(ColonnesCours, AlternationAndWeightingMarkedWhenTheCourseDiffersWithin) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const TypeDomaineHebdomadaire moitie = TypeDomaineHebdomadaire::Intervalle(1, 20);
  struct CasSemaines {
    std::vector<TypeDomaineHebdomadaire> ressources;
    bool marque;
  };
  const std::vector<CasSemaines> semaines{{{}, false}, {{annee, annee}, false}, {{annee, moitie}, true}};
  for (const CasSemaines& c : semaines) {
    EXPECT_EQ(RessourceAutresSemainesCours(annee, c.ressources), c.marque) << c.ressources.size();
    EXPECT_EQ(TexteMarqueCours("36", RessourceAutresSemainesCours(annee, c.ressources)), c.marque ? "36 *" : "36");
  }
  struct CasPonderation {
    const char* nom;
    std::vector<std::uint32_t> fils, ressources;
    bool marque;
  };
  const std::vector<CasPonderation> ponderations{
      {"alone", {}, {}, false},
      {"children of the same weighting, resources of their course's", {4, 4}, {0, 4}, false},
      {"a child of another", {4, 7}, {}, true},
      {"a resource of another", {}, {0, 7}, true},
  };
  for (const CasPonderation& c : ponderations)
    EXPECT_EQ(PonderationDifferenteCours(4, c.fils, c.ressources), c.marque) << c.nom;
  EXPECT_EQ(TexteMarqueCours("", false), "");
}

}  // namespace brevanor::test
