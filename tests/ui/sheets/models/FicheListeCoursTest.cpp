// The course list form's own rules without a widget: the publication threshold, the two sort
// levels, the forced catalogue availability, the entries and deletions accepted, the
// possible-places reasons, the export and STSWEB boxes and the export box's life.
#include <gtest/gtest.h>

#include "ui/sheets/models/FicheListeCours.h"

namespace brevanor::test {
namespace {

const TMembreFicheListe& Cours() { return *MembreFicheListe("TFicheListeCours"); }

std::vector<TColonneFiche> Colonnes(std::initializer_list<std::pair<const char*, bool>> c) {
  std::vector<TColonneFiche> r;
  for (const auto& [id, affichee] : c) {
    TColonneFiche x;
    x.Identifiant = id;
    x.Affichee = affichee;
    r.push_back(x);
  }
  return r;
}

TEST(FicheListeCours, PublicationSousPatienceAuDelaDeCinquante) {
  EXPECT_FALSE(PublicationCoursSousPatience(0));
  EXPECT_FALSE(PublicationCoursSousPatience(50));
  EXPECT_TRUE(PublicationCoursSousPatience(51));
}

TEST(FicheListeCours, NiveauxDeTri) {
  const auto c = Colonnes({{"ColCoursProf", true}, {"ColCoursClasse", true}, {"ColCoursMatiere", true}, {"ColCoursSalle", false}});
  struct Cas { std::uint8_t c1, c2; const char* n1; const char* n2; };
  for (const Cas& k : std::vector<Cas>{
           {11, 0, "ColCoursProf", "ColCoursClasse"},    // teacher alone: class second
           {11, 11, "ColCoursProf", "ColCoursClasse"},   // the same criterion twice
           {11, 12, "ColCoursProf", "ColCoursMatiere"},  // a distinct shown criterion
           {12, 0, "ColCoursMatiere", "ColCoursProf"},   // another level 1: teacher second
           {16, 16, "ColCoursProf", "ColCoursProf"},     // hidden room: defaults
           {12, 16, "ColCoursMatiere", "ColCoursProf"},  // hidden level 2
       }) {
    const TTriCours t = ColonnesTriCours(c, k.c1, k.c2, Cours());
    EXPECT_EQ(t.Niveau1, k.n1) << int(k.c1) << "," << int(k.c2);
    EXPECT_EQ(t.Niveau2, k.n2) << int(k.c1) << "," << int(k.c2);
  }
}

TEST(FicheListeCours, DisponibiliteForceeDuCatalogue) {
  TReglagesListeCours r;
  EXPECT_EQ(AutorisationForceeCours("ColCoursCoEns", r), 0);
  EXPECT_EQ(AutorisationForceeCours("ColCoursDiscipline", r), 0);
  EXPECT_EQ(AutorisationForceeCours("ColCoursStatusExportSTSWEB", r), 0);
  EXPECT_EQ(AutorisationForceeCours("ColCoursProf", r), -1);
  r.GestionCoEnseignement = r.OngletServices = r.ExportSTSWEB = true;
  EXPECT_EQ(AutorisationForceeCours("ColCoursCoEns", r), 1);
  EXPECT_EQ(AutorisationForceeCours("ColCoursDiscipline", r), 1);
  // The STSWEB status also needs an establishment built from STSWEB.
  EXPECT_EQ(AutorisationForceeCours("ColCoursStatusExportSTSWEB", r), 0);
  r.ConstruiteDepuisSTSWEB = true;
  EXPECT_EQ(AutorisationForceeCours("ColCoursStatusExportSTSWEB", r), 1);
}

TEST(FicheListeCours, RequetesEtRaisonDesPlacesPossibles) {
  EXPECT_TRUE(RequeteModificationCours(false, true, "ColCoursRepartition"));
  EXPECT_FALSE(RequeteModificationCours(false, true, "ColCoursProf"));
  EXPECT_TRUE(RequeteModificationCours(false, false, "ColCoursProf"));
  EXPECT_FALSE(RequeteModificationCours(true, false, "ColCoursRepartition"));
  // The reason cell never starts a deletion, whatever else holds.
  EXPECT_FALSE(RequeteSuppressionCours(false, true, false, true));
  EXPECT_TRUE(RequeteSuppressionCours(false, false, false, true));
  EXPECT_FALSE(RequeteSuppressionCours(false, false, true, true));
  EXPECT_FALSE(RequeteSuppressionCours(false, false, false, false));
  EXPECT_FALSE(RequeteSuppressionCours(true, false, false, true));

  EXPECT_STREQ(CleRaisonPlacesPossibles(0, 1), "FicListeCoursDomaineCloture");
  EXPECT_STREQ(CleRaisonPlacesPossibles(0, 9), "FicListeCoursCeCoursNePeutEtrePlace");
  EXPECT_STREQ(CleRaisonPlacesPossibles(0, 10), "FicListeCoursQuinzaineCoursFilsIncompatibleDomaine");
  EXPECT_EQ(CleRaisonPlacesPossibles(0, 0), nullptr);
  EXPECT_EQ(CleRaisonPlacesPossibles(0, 11), nullptr);
  EXPECT_EQ(CleRaisonPlacesPossibles(1, 3), nullptr);  // not a normal teaching course
  EXPECT_TRUE(CelluleRaisonPlacesPossibles("ColCoursNbPlacesPossibles", 0, 3));
  EXPECT_FALSE(CelluleRaisonPlacesPossibles("ColCoursEtat", 0, 3));
}

TEST(FicheListeCours, StatutEtBoiteSTSWEB) {
  struct Cas { std::uint16_t r; TStatutSTSWEB attendu; const char* titre; };
  for (const Cas& c : std::vector<Cas>{
           {0, {0, 0}, "FicListeCoursSTSInfos"},
           {0x03, {1, 0x03}, "FicListeCoursSTSInfos"},
           {0x08, {2, 0x08}, "FicListeCoursSTSNonExportable"},  // reason 3, no pupils
           {0x18, {2, 0x08}, "FicListeCoursSTSNonExportable"},
           {0x11, {3, 0x10}, "FicListeCoursSTSIgnore"},
           {0x201, {2, 0x200}, "FicListeCoursSTSNonExportable"},
       }) {
    const TStatutSTSWEB s = StatutSTSWEBCours(c.r);
    EXPECT_EQ(s, c.attendu) << c.r;
    EXPECT_EQ(BoiteSTSWEB(s).Titre, c.titre) << c.r;
  }
  const TBoiteInfos b = BoiteSTSWEB({1, 0x205});
  EXPECT_EQ(b.Largeur, 320);
  EXPECT_EQ(b.Lignes, (std::vector<std::string>{"ImportExportDiagCoursPere", "ImportExportDiagCoursComplexe",
                                               "Ce cours n'a aucune semaine travaillée"}));
}

TEST(FicheListeCours, BoiteExportMorVane) {
  EXPECT_EQ(IndicateursExportMorVane(2, 0x16d), 0);
  EXPECT_EQ(IndicateursExportMorVane(1, 0x40), 0x40);
  EXPECT_FALSE(PressionOuvreBoiteExport(0x02));
  EXPECT_TRUE(PressionOuvreBoiteExport(0x10));
  // Problems in their fixed order, whatever the bits' order.
  const TBoiteInfos p = BoiteExportMorVane(0x01 | 0x20 | 0x100 | 0x800);
  EXPECT_EQ(p.Titre, "FicListeCoursCoursNonExporteMORVANE");
  EXPECT_EQ(p.Lignes, (std::vector<std::string>{"FicListeCoursCoursNonPlacePasZOK", "FicListeCoursIlNeContientAucunProfesseur",
                                               "FicListeCoursPluiseursProfEtPasDeModeRepartition"}));
  EXPECT_EQ(p.Largeur, 300);
  EXPECT_EQ(GenreBoiteExport(0x400 | 0x10), TGenreBoiteExport::Detail);
  EXPECT_TRUE(BoiteExportMorVane(0x400).Titre.empty());
  EXPECT_EQ(BoiteExportMorVane(0x10).Titre, "FicListeCoursCoursSeulementService");
  EXPECT_EQ(GenreBoiteExport(0x02), TGenreBoiteExport::Aucune);
  // At the mouse, kept inside the list's left edge and above its bottom.
  EXPECT_EQ(PlacerBoiteInfos(100, 500, {600, 300}, 300), (TPointEcran{300, 300}));
  EXPECT_EQ(PlacerBoiteInfos(100, 500, {250, 700}, 300), (TPointEcran{100, 500}));
}

TEST(FicheListeCours, VieDeLaBoiteExport) {
  // Released before the timer: no box.
  TVieBoiteExport v;
  ASSERT_TRUE(v.Presser(0x40));
  EXPECT_TRUE(v.MinuterieActive());
  EXPECT_FALSE(v.Relacher());
  EXPECT_FALSE(v.MinuterieActive());
  EXPECT_FALSE(v.Echeance());
  // Released while the box is built: closed right after it is built; the next press works.
  ASSERT_TRUE(v.Presser(0x40));
  ASSERT_TRUE(v.Echeance());
  EXPECT_FALSE(v.BoiteAutorisee());
  EXPECT_FALSE(v.Relacher());
  EXPECT_FALSE(v.Construite(true));
  EXPECT_FALSE(v.BoiteOuverte());
  ASSERT_TRUE(v.Presser(0x40));
  // Held past the timer: open until the release; a second press meanwhile does nothing.
  ASSERT_TRUE(v.Echeance());
  EXPECT_TRUE(v.Construite(true));
  EXPECT_FALSE(v.Presser(0x40));
  EXPECT_TRUE(v.Relacher());
  EXPECT_FALSE(v.BoiteOuverte());
  EXPECT_FALSE(v.Presser(0x02));
}

TEST(FicheListeCours, SaisieContinueeSurLeCoursSuivantAVide) {
  EXPECT_TRUE(SaisieContinueeSurVides("ColCoursSite"));
  EXPECT_TRUE(SaisieContinueeSurVides("ColLibelleCours"));
  EXPECT_FALSE(SaisieContinueeSurVides("ColCoursProf"));
  // Empty by column, only for a course the current period concerns.
  EXPECT_TRUE(CoursASaisir("ColCoursSite", true, 0, 5, 5));
  EXPECT_FALSE(CoursASaisir("ColCoursSite", false, 0, 5, 5));
  EXPECT_FALSE(CoursASaisir("ColCoursSite", true, 2, 0, 0));
  EXPECT_TRUE(CoursASaisir("ColCoursDiscipline", true, 2, 1, 3));
  EXPECT_FALSE(CoursASaisir("ColCoursDiscipline", true, 2, 2, 3));
  EXPECT_TRUE(CoursASaisir("ColLibelleCours", true, 2, 3, 0));
  EXPECT_FALSE(CoursASaisir("ColCoursProf", true, 0, 0, 0));
  // Rows 1 to 9: from row 2 the next row to fill is 5; past the last when none is (10 - 7).
  const auto aSaisir = [](int ligne) { return ligne == 5 || ligne == 6; };
  EXPECT_EQ(LignesJusquAuCoursASaisir(2, 10, aSaisir), 3);
  EXPECT_EQ(LignesJusquAuCoursASaisir(5, 10, aSaisir), 1);
  EXPECT_EQ(LignesJusquAuCoursASaisir(7, 10, aSaisir), 3);
  EXPECT_EQ(LignesJusquAuCoursASaisir(9, 10, aSaisir), 1);
}

TEST(FicheListeCours, CurseurMainSurLesCellulesQuiOuvrentUneBoite) {
  TSurvolCours s;
  s.Colonne = "ColCoursStatusExportMorVane";
  s.DroiteCellule = 100;
  s.LargeurImage = 12;
  s.IndicateursExport = 0x40;
  s.X = 86;
  EXPECT_TRUE(CurseurMainCours(s));
  s.X = 85;
  EXPECT_FALSE(CurseurMainCours(s)) << "left of the picture";
  s.X = 90;
  s.IndicateursExport = 0;
  EXPECT_FALSE(CurseurMainCours(s));
  s.Colonne = "ColCoursNbPlacesPossibles";
  s.RaisonEchec = 3;
  EXPECT_TRUE(CurseurMainCours(s));
  s.StatutCours = 1;
  EXPECT_FALSE(CurseurMainCours(s)) << "not a normal teaching course";
  s.Colonne = "ColCoursStatusExportSTSWEB";
  EXPECT_FALSE(CurseurMainCours(s));
  s.RaisonsSTSWEB = 0x10;
  EXPECT_TRUE(CurseurMainCours(s));
  s.Colonne = "ColCoursProf";
  EXPECT_FALSE(CurseurMainCours(s));
}

TEST(FicheListeCours, BullesExportEtCoursFils) {
  EXPECT_STREQ(CleBulleExportMorVane(0, 0), "FicListeCoursHintStatusExportMorVaneNotation");
  EXPECT_STREQ(CleBulleExportMorVane(1, 0x100), "FicListeCoursHintStatusExportMorVaneZOK") << "the missing teacher only";
  EXPECT_EQ(CleBulleExportMorVane(1, 0x40), nullptr);
  EXPECT_EQ(CleBulleExportMorVane(0, 0x01), nullptr);
  EXPECT_STREQ(CleBulleExportMorVane(2, 0x40), "FicListeCoursHintStatusPasExportMorVane");
  EXPECT_EQ(CleBulleExportMorVane(3, 0), nullptr);
  EXPECT_EQ(SupplementBulleCours("ColCoursSalle", true), 10);
  EXPECT_EQ(SupplementBulleCours("ColCoursSalle", false), 0);
  EXPECT_EQ(SupplementBulleCours("ColCoursSite", true), 0);
}

TEST(FicheListeCours, CompteursSimplesOuAvecDurees) {
  TEtatEnteteCours e;
  e.DureeFiche = "2h00";
  e.DureeExtraction = "10h00";
  e.DureeTous = "12h00";
  EXPECT_FALSE(CompteursListeCours(e, 5, 6, 2).Afficher) << "off the courses tab";
  e.OngletCours = true;
  // One period: the durations.
  EXPECT_EQ(CompteursListeCours(e, 5, 6, 2), (TCompteursCours{true, "2 / 2h00", "5 / 6  (10h00 / 12h00)"}));
  // Several periods and none chosen past the first: the counts only; past it, the durations.
  e.NombrePeriodes = 3;
  e.PeriodeCourante = 1;
  EXPECT_EQ(CompteursListeCours(e, 5, 6, 2), (TCompteursCours{true, "2", "5 / 6"}));
  e.PeriodeCourante = 2;
  EXPECT_EQ(CompteursListeCours(e, 5, 6, 2).Selection, "2 / 2h00");
  // Several grids in a narrow area: the counts only, from width step 7 the durations.
  e.PlusieursGrilles = true;
  e.PasLargeur = 6;
  EXPECT_EQ(CompteursListeCours(e, 5, 6, 2).Extraction, "5 / 6");
  e.PasLargeur = 7;
  EXPECT_EQ(CompteursListeCours(e, 5, 6, 2).Extraction, "5 / 6  (10h00 / 12h00)");
}

}  // namespace
}  // namespace brevanor::test
