/*
 * Checks the rules of the window that lists a resource's courses: its columns and header lines,
 * the hints, the level buttons, the cell styles, and what may be deleted. These are tested as
 * plain functions of options or of hand-filled rows, with no school, and texts are compared as
 * translation keys. Only the last test builds a school, fills the content from it and checks which
 * courses a selection of its rows yields.
 */
#include "ui/displays/models/FenetreCoursDeRessource.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/displays/models/EcoleCoursDeRessource.h"

namespace brevanor {

namespace {

// Keeps the order of the columns, so the comparisons below check their sequence as well as their
// presence.
std::vector<std::string> fcdrtNoms(const TOptionsFenetreCoursDeRessource& o) {
  std::vector<std::string> noms;
  for (const auto* c : ColonnesCoursDeRessource(o)) noms.push_back(c->Nom);
  return noms;
}

}  // namespace

// One period: one header row, no cumulative or domain column; two periods over the whole year
// with the annual totals: two header rows and the domain column; the weighting columns on the
// teacher tab only.
TEST(FenetreCoursDeRessource, ColonnesEtLignesDEnTeteSelonLesPeriodesEtLOnglet) {
  TOptionsFenetreCoursDeRessource o;
  // Annual totals alone add nothing: with a single period there are still ten columns and one
  // header line.
  o.TotauxAnnuels = true;
  EXPECT_EQ(fcdrtNoms(o), (std::vector<std::string>{"ColRessourcePrincipale", "ColMatiere", "ColRessource", "ColFrequence",
                                                    "ColEtat", "ColDureeNette", "ColAlternance", "ColDureeAlternee",
                                                    "ColPonderation", "ColDureePonderee"}));
  EXPECT_EQ(LignesEnTeteCoursDeRessource(o), 1);
  o.AuMoinsDeuxPeriodes = true;
  o.Modalites = true;
  // Four columns join the ten: the modality, the domain and the two cumulative ones.
  EXPECT_EQ(fcdrtNoms(o), (std::vector<std::string>{"ColRessourcePrincipale", "ColMatiere", "ColModalite", "ColRessource",
                                                    "ColFrequence", "ColEtat", "ColDomaineRelation", "ColDureeNette",
                                                    "ColAlternance", "ColDureeAlternee", "ColCumulDomaineDureeAlternee",
                                                    "ColPonderation", "ColDureePonderee", "ColCumulDureePonderee"}));
  EXPECT_EQ(LignesEnTeteCoursDeRessource(o), 2);
  o.AnneeEntiere = false;  // a period displayed: no domain column
  o.Onglet = TOngletCoursDeRessource::Classes;
  // From fourteen columns, the period takes away the domain and the class tab the three weighting
  // columns, which leaves ten.
  EXPECT_EQ(fcdrtNoms(o), (std::vector<std::string>{"ColRessourcePrincipale", "ColMatiere", "ColModalite", "ColRessource",
                                                    "ColFrequence", "ColEtat", "ColDureeNette", "ColAlternance",
                                                    "ColDureeAlternee", "ColCumulDomaineDureeAlternee"}));
  const TColonneCoursDeRessource& principale = *ColonneCoursDeRessource("ColRessourcePrincipale");
  // The main column is headed by the tab's own kind. On the teacher tab it is the other resource
  // column that is headed as a class.
  EXPECT_EQ(EnTeteColonneCoursDeRessource(principale, TOngletCoursDeRessource::Classes), "FicAffCoursDeRessourceClasse");
  EXPECT_EQ(EnTeteColonneCoursDeRessource(*ColonneCoursDeRessource("ColRessource"), TOngletCoursDeRessource::Professeurs),
            "FicAffCoursDeRessourceClasse");
  EXPECT_EQ(AideColonneCoursDeRessource(principale, TOngletCoursDeRessource::Groupes), "FicAffCoursDeRessourceHint1Groupe");
  EXPECT_TRUE(EnTeteDoubleCoursDeRessource("ColDureePonderee").Premier);
  EXPECT_STREQ(EnTeteDoubleCoursDeRessource("ColCumulDureePonderee").Bas, "FicAffCoursDeRessourceAnnuel");
}

TEST(FenetreCoursDeRessource, AidesDesEnTetesSelonLesLignesEtLaCouverture) {
  // Returns the key itself, so the expected hints do not depend on a language.
  const auto cle = [](std::string_view k) { return std::string(k); };
  TCouvertureCoursDeRessource c;
  EXPECT_EQ(AideEnTeteCoursDeRessource("ColDureeAlternee", 0, c, cle), "FicAffCoursDeRessourceHintOccMoy");
  EXPECT_EQ(AideEnTeteCoursDeRessource("ColDureePonderee", 0, c, cle), "FicAffCoursDeRessourceHint10");
  EXPECT_EQ(AideEnTeteCoursDeRessource("ColMatiere", 0, c, cle), "");
  c.AuMoinsDeuxPeriodes = true;
  // Two texts joined by a space: what the column measures, then the period it covers.
  EXPECT_EQ(AideEnTeteCoursDeRessource("ColDureeAlternee", 0, c, cle),
            "FicAffCoursDeRessourceHintOccMoyenne FicAffCoursDeRessourceAnneeComplete");
  c.DeuxLignes = true;
  c.AnneeEntiere = false;
  c.NomPeriodeActive = "T2";
  // Once there are two header lines, this column has its hint on the lower one only.
  EXPECT_EQ(AideEnTeteCoursDeRessource("ColCumulDureePonderee", 0, c, cle), "");
  // When the whole year is not displayed, the covered period is named in brackets after its text.
  EXPECT_EQ(AideEnTeteCoursDeRessource("ColCumulDureePonderee", 1, c, cle),
            "FicAffCoursDeRessourceHintCumulOccPonderee FicAffCoursDeRessourceLaPeriodeActive (T2)");
  EXPECT_EQ(AideEnTeteCoursDeRessource("ColEtat", 1, c, cle), "");
}

TEST(FenetreCoursDeRessource, BoutonsDeNiveauStylesEtSuppression) {
  using O = TOngletCoursDeRessource;
  EXPECT_EQ(NombreBoutonsNiveauCoursDeRessource(O::Classes), 4);
  EXPECT_EQ(NombreBoutonsNiveauCoursDeRessource(O::Groupes), 3);
  // The class tab has one more level, numbered 0, so its button n gives level n - 1. On the
  // teacher tab button and level are equal. The reverse function has to keep the same shift: level
  // 3 of the classes is button 4.
  EXPECT_EQ(NiveauDuBoutonCoursDeRessource(O::Classes, 1), 0);
  EXPECT_EQ(NiveauDuBoutonCoursDeRessource(O::Professeurs, 1), 1);
  EXPECT_EQ(BoutonDuNiveauCoursDeRessource(O::Classes, 3), 4);
  EXPECT_EQ(BoutonDuNiveauCoursDeRessource(O::Professeurs, 2), 2);

  // The kind of a row follows from the fields that are filled: none for a class, the secondary
  // resource for a resource header, the subject's rank as well for a service, and a course number
  // for a course.
  TLigneCoursDeRessource classe, ressource, service, cours;
  ressource.RessourceSecondaire = service.RessourceSecondaire = cours.RessourceSecondaire = 4;
  service.RangMatiere = cours.RangMatiere = 2;
  cours.Cours = cours.CoursReference = 9;
  using F = TFondCoursDeRessource;
  using T = TTexteCoursDeRessource;
  EXPECT_EQ(StyleCelluleCoursDeRessource(classe, "ColDureeNette"), (TStyleCoursDeRessource{F::EnTeteClasse, T::Blanc, true, false}));
  EXPECT_EQ(StyleCelluleCoursDeRessource(ressource, "ColMatiere"),
            (TStyleCoursDeRessource{F::EnTeteRessource, T::Noir, true, false}));
  // A cell to the left of a row's own level gets the plain background, while the cells from its
  // level on get the style of the row's kind.
  EXPECT_EQ(StyleCelluleCoursDeRessource(service, "ColRessourcePrincipale"),
            (TStyleCoursDeRessource{F::Uni, T::QuatriemeCouleur, true, false}));
  EXPECT_EQ(StyleCelluleCoursDeRessource(service, "ColEtat"), (TStyleCoursDeRessource{F::EnTeteService, T::Noir, true, false}));
  EXPECT_EQ(StyleCelluleCoursDeRessource(cours, "ColRessource"), (TStyleCoursDeRessource{F::Uni, T::QuatriemeCouleur, false, false}));
  EXPECT_EQ(StyleCelluleCoursDeRessource(cours, "ColFrequence"), (TStyleCoursDeRessource{F::Blanc, T::Noir, false, false}));
  cours.EstFils = 1;
  EXPECT_TRUE(StyleCelluleCoursDeRessource(cours, "ColEtat").Italique);

  EXPECT_TRUE(SuppressionPossibleCoursDeRessource(&cours));
  // The three header kinds cannot be deleted, and a null pointer, meaning no row, is accepted and
  // answers no.
  for (const auto* l : {&classe, &ressource, &service}) EXPECT_FALSE(SuppressionPossibleCoursDeRessource(l));
  EXPECT_FALSE(SuppressionPossibleCoursDeRessource(nullptr));

  // The gap between the two numbers counts, in either direction, and has to exceed 50: 60 and 20
  // differ by only 40, while 0 and 51 are enough.
  EXPECT_FALSE(SelectionAvecPatience(50, 0));
  EXPECT_TRUE(SelectionAvecPatience(60, 0));
  EXPECT_TRUE(SelectionAvecPatience(0, 51));
  EXPECT_FALSE(SelectionAvecPatience(60, 20));
}

class FenetreCoursDeRessourceEcole : public ::testing::Test, public essai::EcoleCoursDeRessource {
 protected:
  void SetUp() override { Construire(); }
  void TearDown() override { essai::EcoleCoursDeRessource::Liberer(); }
};

// A service header selected with course rows: the course rows alone are kept; a child course
// joins the course display by its father unless child courses show.
TEST_F(FenetreCoursDeRessourceEcole, LaSelectionGardeLesLignesDeCours) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
  const std::uint32_t a = Cours({0}, {{GenreClasse, ecole.Classes[0]}});
  const std::uint32_t pere = Cours({0}, {{GenreClasse, ecole.Classes[1]}}, 2, 1);
  const std::uint32_t fils = CreerCoursFils(*edt, pere, PS_SemaineA, 0, 0);
  ASSERT_NE(fils, 0u);
  const std::uint32_t cible[] = {fils};
  (void)ModifierRessourcesCours(*edt, cible, GenreProfesseur, {}, {ecole.Professeurs[0]},
                                TypeDomaineHebdomadaire::AnneeEntiere());
  TContenuCoursDeRessource contenu;
  TParametresCoursDeRessource p;
  p.Onglet = TOngletCoursDeRessource::Professeurs;
  // The level has to be deep enough for course rows to be displayed, as the selection below is
  // made of displayed rows.
  p.Niveaux.Professeurs = 3;
  contenu.Remplir(base, {{GenreProfesseur, ecole.Professeurs[0]}}, p);
  std::vector<std::uint32_t> toutes;
  for (std::uint32_t i = 0; i < contenu.NombreLignesAffichees(); ++i) toutes.push_back(i);
  const TSelectionCoursDeRessource s = SelectionCoursDeRessource(contenu, toutes, false);
  // The father has no row of its own here. The child's row gives the child to the course card, but
  // its father to the course list.
  EXPECT_EQ(s.CoursFiche, (std::vector<std::uint32_t>{a, fils}));
  EXPECT_EQ(s.CoursListe, (std::vector<std::uint32_t>{a, pere}));
  // No selected row is lost: each is either kept as a course or reported as a removed header.
  EXPECT_EQ(s.EnTetesRetires.size() + s.CoursFiche.size(), toutes.size());
  for (const std::uint32_t r : s.EnTetesRetires) EXPECT_FALSE(contenu.LigneAffichee(r)->EstLigneCours());
  EXPECT_EQ(SelectionCoursDeRessource(contenu, toutes, true).CoursListe, (std::vector<std::uint32_t>{a, fils}));
}

}  // namespace brevanor
