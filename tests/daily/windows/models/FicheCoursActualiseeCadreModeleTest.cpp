// A course frame's rules: the labels left out by status, a father's duration text, the buttons,
// the panel's case, and the last resources of a substitute without normal course.
#include <gtest/gtest.h>

#include <algorithm>

#include "daily/windows/models/FicheCoursActualiseeCadreModele.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {
namespace {

bool Contient(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(FicheCoursActualiseeCadreModele, TheLabelsLeftOutTheButtonsAndThePanelFollowTheStatus) {
  // The function returns the labels to hide, so EXPECT_TRUE on Contient means the label is not
  // shown. A normal course with the flag set hides the replacement label and keeps the cancelled
  // one; statuses 2, 3 and 4 below do the reverse.
  const std::vector<std::string> annule = EtiquettesExcluesCadre(SC_EnseignementNormal, true);
  EXPECT_TRUE(Contient(annule, "WinEtiquetteCours_RS_EtiquetteCoursRemplacement"));
  EXPECT_FALSE(Contient(annule, "WinEtiquetteCours_RS_EtiquetteCoursAnnule"));
  for (const std::uint8_t s : {2, 3, 4}) {
    EXPECT_TRUE(Contient(EtiquettesExcluesCadre(s, false), "WinEtiquetteCours_RS_EtiquetteCoursAnnule")) << int(s);
    EXPECT_FALSE(Contient(EtiquettesExcluesCadre(s, false), "WinEtiquetteCours_RS_EtiquetteCoursRemplacement"));
  }
  EXPECT_TRUE(EtiquettesExcluesCadre(SC_EnseignementNormal, false).empty());
  // The first argument chooses which count is shown: true takes the 3 and marks the text as the
  // father's, false takes the 4.
  EXPECT_EQ(TexteDureeCadre(true, 3, 4).Nombre, 3u);
  EXPECT_TRUE(TexteDureeCadre(true, 3, 4).Pere);
  EXPECT_EQ(TexteDureeCadre(false, 3, 4).Nombre, 4u);

  // This call and the next differ only in the second argument, which turns the edit button of a
  // status 2 course from undoing the change into deleting.
  EXPECT_EQ(BoutonsCadre(2, true, false, true, 0).CleEdition, "FrameFicheCoursSupprimer");
  EXPECT_EQ(BoutonsCadre(2, false, false, true, 0).CleEdition, "FrameFicheCoursAnnulerModif");
  EXPECT_EQ(BoutonsCadre(4, false, false, true, 0).CleEdition, "FrameFicheCoursAnnulerModif");
  const TBoutonsCadre normal = BoutonsCadre(SC_EnseignementNormal, false, false, true, 0);
  EXPECT_EQ(normal.CleEdition, "FrameFicheCoursNouvelleFiche");
  EXPECT_TRUE(normal.DeplacementVisible && normal.DeplacementActif);
  EXPECT_FALSE(BoutonsCadre(SC_EnseignementNormal, false, false, true, 2).DeplacementVisible);  // weekly planning
  const TBoutonsCadre consultation = BoutonsCadre(SC_EnseignementNormal, false, true, true, 0);
  EXPECT_FALSE(consultation.EditionActive || consultation.DeplacementActif);
  // Only the fourth argument differs from the status 2 call above, and false there is enough to
  // hide the move button.
  EXPECT_FALSE(BoutonsCadre(2, false, false, false, 0).DeplacementVisible);

  // The flag splits the normal course between cases 0 and 2, while status 1 with the same flag
  // gives 3, so the status has to be looked at as well.
  EXPECT_EQ(CasPanneauCadre(2, false), 1);
  EXPECT_EQ(CasPanneauCadre(SC_EnseignementNormal, true), 2);
  EXPECT_EQ(CasPanneauCadre(SC_EnseignementNormal, false), 0);
  EXPECT_EQ(CasPanneauCadre(1, true), 3);
}

TEST(FicheCoursActualiseeCadreModele, ALoneSubstituteKeepsItsLastResource) {
  struct Cas {
    bool sansNormal;
    std::uint8_t genre;
    std::uint32_t ressources, composantes;
    bool refuse;
  };
  // Without a normal course, removal is refused once only the last resource is left. For a teacher
  // or a room that means 1; for a group the limit is its composantes, so 2 resources with 2
  // composantes are refused and 3 are accepted. With a normal course even the single teacher may
  // go.
  for (const Cas& c : std::vector<Cas>{{true, GenreProfesseur, 1, 0, true},
                                       {true, GenreProfesseur, 2, 0, false},
                                       {false, GenreProfesseur, 1, 0, false},
                                       {true, GenreSalle, 1, 0, true},
                                       {true, GenreGroupe, 2, 2, true},
                                       {true, GenreGroupe, 3, 2, false}})
    EXPECT_EQ(RetraitRessourceRefuse(c.sansNormal, c.genre, c.ressources, c.composantes), c.refuse)
        << c.sansNormal << " " << int(c.genre) << " " << c.ressources << " " << c.composantes;
}

TEST(FicheCoursActualiseeCadreModele, TheDiagnosticViewReadsTheShownWeekAndColoursTheRowsByTheirCauses) {
  using TDH = TypeDomaineHebdomadaire;
  // The rank of the occupation's first week among the grid's weeks (3, 5 and 8 shown).
  TDH grille = TDH::Intervalle(3, 3);
  grille.Inclure(5);
  grille.Inclure(8);
  EXPECT_EQ(RangDiagnosticCadre(grille, TDH::Intervalle(3, 4)), 0);
  // The rank counts shown weeks, not calendar distance: 8 comes third after 3 and 5, hence 2.
  EXPECT_EQ(RangDiagnosticCadre(grille, TDH::Intervalle(8, 9)), 2);
  EXPECT_EQ(RangDiagnosticCadre(grille, TDH::Intervalle(4, 5)), -1);  // the first week is not shown
  // An empty domain has no first week to look up and gives the same -1 as a week that is not
  // shown.
  EXPECT_EQ(RangDiagnosticCadre(grille, TDH{}), -1);

  struct Cas {
    bool matiere;
    std::vector<std::uint32_t> causes;
    TDiagnosticLigneCadre attendu;
  };
  // The same cause can act differently by row: 14 gives {true, true} on a subject row but {false,
  // false} on another. Off the subject row, 47 sets the first flag alone, 48 sets both and 50
  // neither. The pair {3, 49} checks that one deciding cause is enough when it comes with others.
  for (const Cas& c : std::vector<Cas>{{true, {}, {false, true}},
                                       {true, {14}, {true, true}},
                                       {true, {20}, {false, true}},
                                       {true, {28}, {true, true}},
                                       {false, {14}, {false, false}},
                                       {false, {47}, {true, false}},
                                       {false, {48}, {true, true}},
                                       {false, {3, 49}, {true, true}},
                                       {false, {50}, {false, false}}}) {
    TypeDiagnostics causes;
    for (const std::uint32_t x : c.causes) causes.Inclure(x);
    EXPECT_EQ(DiagnosticLigneCadre(c.matiere, causes), c.attendu) << c.matiere << " " << causes.Nombre();
  }
  // Both calls pass 40: false gives 30 regardless of that larger width, true gives 42, two more
  // than the width passed.
  EXPECT_EQ(LargeurColonneNombreCadre(false, 40), 30);
  EXPECT_EQ(LargeurColonneNombreCadre(true, 40), 42);
}

// A count says something when the sheet holds several courses, when the resource takes part
// more than once, or when it may take several courses at once; a lone single count is left out.
TEST(FicheCoursActualiseeCadreModele, ACountShowsOnlyWhenItSaysSomething) {
  struct TCas {
    std::uint32_t Cours, Nombre, Simultane;
    bool Visible;
  };
  // Each visible row raises a single value above the hidden 1, 1, 1 row, which proves that each
  // condition is sufficient alone. A Simultane of 0 is treated like 1 and shows nothing.
  for (const TCas& c : {TCas{1, 1, 1, false}, TCas{1, 1, 0, false}, TCas{2, 1, 1, true}, TCas{1, 2, 1, true},
                        TCas{1, 1, 3, true}})
    EXPECT_EQ(NombreVisibleCadre(c.Cours, c.Nombre, c.Simultane), c.Visible) << c.Cours << c.Nombre << c.Simultane;
}

}  // namespace
}  // namespace brevanor::test
