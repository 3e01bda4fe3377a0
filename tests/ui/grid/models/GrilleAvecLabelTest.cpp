// The labelled grid panel's rules as values: the title's decorations for a state, the course
// toggle's face, when the footer strip shows and where its day cells go, the panel's layout and
// the strip's font size.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "ui/grid/models/GrilleAvecLabel.h"

using namespace brevanor;
using namespace brevanor::grillelabel;

namespace {

// Checks the rules that turn a panel's state into what it shows, by filling plain values and
// comparing the returned ones. The decorator here stands in for the window's title function and is
// passed to each title calculation, so the expected captions follow from it. The title tests come
// first, then the course toggle, the footer strip with its day cells, the stacked layout and the
// font size. The tests share no changing state.
std::string grDecorer(const std::string& t) { return t.empty() ? "Emploi du temps" : t + " - Emploi du temps"; }

TEST(GrilleAvecLabel, WithoutAResourceTheTitleIsTheWindowsEmptyTitleAlone) {
  // Either a missing genre or a resource of 0 counts as no resource. The first element spells out
  // the pair type because the bare braces after it give the compiler nothing to deduce it from.
  for (const auto& [genre, ressource] : {std::pair<std::uint8_t, std::uint32_t>{GrilleAucun, 3},
                                         {GrilleClasse, 0}, {GrillePartie, 0}}) {
    TEtatTitre e;
    e.Genre = genre;
    e.Ressource = ressource;
    // The text and the configuration flag are set on purpose: without a resource both must be
    // ignored, so the decorator receives an empty string.
    e.Texte = "3A";
    e.AvecConfiguration = true;
    const TDecorationsTitre d = DecorationsTitre(e, grDecorer);
    EXPECT_EQ(d.Caption, "Emploi du temps");
    EXPECT_FALSE(d.BasculeCours);
    EXPECT_FALSE(d.PartiesLieesVisible);
    EXPECT_FALSE(d.ConfigurationVisible);
    EXPECT_TRUE(d.CaptionEmploiDuTemps.empty());
  }
}

TEST(GrilleAvecLabel, TitleButtonsFollowTheGenreAndTheDiagnostic) {
  struct {
    std::uint8_t genre;
    bool diagnostic, configuration;
    // The toggle needs a class or a part, and the linked parts button needs a part. The
    // configuration button follows its own flag whatever the genre. Diagnostic mode hides all
    // three, as the class row with configuration true and button false shows.
    bool bascule, liees, bouton;
  } const cas[] = {
      {GrilleProfesseur, false, true, false, false, true}, {GrilleGroupe, false, false, false, false, false},
      {GrilleClasse, false, true, true, false, true},       {GrillePartie, false, false, true, true, false},
      {GrilleClasse, true, true, false, false, false},      {GrillePartie, true, false, false, false, false},
      {GrilleSalle, false, false, false, false, false},     {GrilleEleve, false, true, false, false, true},
  };
  for (const auto& c : cas) {
    TEtatTitre e;
    e.Genre = c.genre;
    e.Ressource = 4;
    e.Texte = "R";
    e.ModeDiagnostic = c.diagnostic;
    e.AvecConfiguration = c.configuration;
    const TDecorationsTitre d = DecorationsTitre(e, grDecorer);
    // The cast makes a failure message print the genre as a number; a std::uint8_t would be
    // streamed as a character.
    EXPECT_EQ(d.BasculeCours, c.bascule) << int(c.genre) << c.diagnostic;
    EXPECT_EQ(d.PartiesLieesVisible, c.liees) << int(c.genre) << c.diagnostic;
    EXPECT_EQ(d.ConfigurationVisible, c.bouton) << int(c.genre) << c.diagnostic;
    EXPECT_EQ(d.Caption, "R - Emploi du temps");
    // The hint is filled in even for the rows where the button is hidden.
    EXPECT_EQ(d.HintConfiguration, TraduireOuCle("WinGrLabConfigurerZOK"));
  }
}

TEST(GrilleAvecLabel, FailureAndSeveralCourseRoomViewsNameTheResourceInTheTimetableChoice) {
  for (const bool echec : {true, false}) {
    TEtatTitre e;
    e.Genre = GrilleSalle;
    e.Ressource = 2;
    e.Texte = "Labo";
    // Exactly one of the two modes is on in each pass, so each must be enough by itself to empty
    // the main caption and move the name to the timetable choice.
    e.ModeCoursEnEchec = echec;
    e.ModeSalleMultiple = !echec;
    const TDecorationsTitre d = DecorationsTitre(e, grDecorer);
    EXPECT_EQ(d.Caption, "");
    EXPECT_EQ(d.CaptionEmploiDuTemps, "Labo - " + TraduireOuCle("WinGrLabEmploiDuTemps"));
  }
  // The owner's kept text is shown as it is, otherwise decorated.
  TEtatTitre e;
  e.Genre = GrilleClasse;
  e.Ressource = 2;
  e.Texte = "Texte du propriétaire";
  e.Garder = true;
  EXPECT_EQ(DecorationsTitre(e, grDecorer).Caption, "Texte du propriétaire");
  e.Garder = false;
  EXPECT_EQ(DecorationsTitre(e, grDecorer).Caption, "Texte du propriétaire - Emploi du temps");
}

TEST(GrilleAvecLabel, LinkedPartsButtonShowsWhatAClickWillDo) {
  TEtatTitre e;
  e.Genre = GrillePartie;
  e.Ressource = 1;
  e.AfficherCoursDesPartiesLiees = true;
  TDecorationsTitre d = DecorationsTitre(e, grDecorer);
  // The image and hint name the coming action, not the current state: parts that are shown give
  // the "Masquer" image.
  EXPECT_EQ(d.ImagePartiesLiees, "MasquerCoursDesPartiesLiees");
  EXPECT_EQ(d.HintPartiesLiees, TraduireOuCle("WinGrLabMasquerPartiesLiees"));
  e.AfficherCoursDesPartiesLiees = false;
  d = DecorationsTitre(e, grDecorer);
  EXPECT_EQ(d.ImagePartiesLiees, "AfficherCoursDesPartiesLiees");
  EXPECT_EQ(d.HintPartiesLiees, TraduireOuCle("WinGrLabAfficherPartiesLiees"));
}

TEST(GrilleAvecLabel, CourseToggleFaceAndHintByGenreAndFlag) {
  struct {
    std::uint8_t genre;
    // A class looks at the parts flag and a part at the classes flag. Those rows give the two
    // flags opposite values, so reading the wrong one fails the test.
    bool parties, classes;
    bool selection;
    const char* hint;  // nullptr: unchanged
  } const cas[] = {
      {GrilleClasse, true, false, false, "WinGrLabMasquerParties"},
      {GrilleClasse, false, true, true, "WinGrLabAfficherParties"},
      {GrillePartie, false, true, false, "WinGrLabMasquerClasses"},
      {GrillePartie, true, false, true, "WinGrLabAfficherClasses"},
      {GrilleProfesseur, false, false, false, nullptr},
      {GrilleEleve, true, true, false, nullptr},
  };
  for (const auto& c : cas) {
    const TBasculeCours b = BasculeCours(c.genre, c.parties, c.classes);
    // The selection is the opposite of the flag that counts for the genre; for other genres it
    // stays false, even with both flags set.
    EXPECT_EQ(b.AfficherCoursSelection, c.selection) << int(c.genre);
    // A null hint in the table is expected as an empty string, which stands for leaving the hint
    // alone.
    EXPECT_EQ(b.Hint, c.hint ? TraduireOuCle(c.hint) : std::string()) << int(c.genre);
  }
}

TEST(GrilleAvecLabel, FooterStripOnlyForClassesAndPartsWithAWeightLimit) {
  struct {
    std::uint8_t genre;
    std::uint32_t ressource;
    // One limit above 0 is enough, whichever of the three it is. With no resource or another
    // genre, three limits of 3 still show nothing.
    std::int32_t matin, apresMidi, journee;
    bool visible;
  } const cas[] = {
      {GrilleClasse, 1, 3, 0, 0, true},      {GrillePartie, 1, 0, 2, 0, true},
      {GrilleClasse, 1, 0, 0, 5, true},      {GrilleClasse, 1, 0, 0, 0, false},
      {GrilleClasse, 0, 3, 3, 3, false},     {GrilleProfesseur, 1, 3, 3, 3, false},
      {GrilleGroupe, 1, 3, 3, 3, false},     {GrilleSalle, 1, 3, 3, 3, false},
      {GrilleEleve, 1, 3, 3, 3, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(PiedsDeColonneVisibles(c.genre, c.ressource, c.matin, c.apresMidi, c.journee), c.visible)
        << int(c.genre) << " " << c.matin << c.apresMidi << c.journee;
}

TEST(GrilleAvecLabel, FooterCellsStandUnderTheColumnsOfTheWorkedDays) {
  // Monday to Friday but Wednesday: the grid's four columns are Mon, Tue, Thu, Fri.
  const std::array<bool, 7> ouvres{true, true, false, true, true, false, false};
  // A cell's left edge is 40 plus 100 for each worked day before it, not for each calendar day.
  // Thursday has index 3 but two worked days before it, so it stands at 240.
  const std::array<TZonePied, 7> z = DispositionPieds(true, 40, 100, ouvres);
  EXPECT_EQ(z[0], (TZonePied{40, 100, true}));
  EXPECT_EQ(z[1], (TZonePied{140, 100, true}));
  EXPECT_EQ(z[2], (TZonePied{0, 0, false}));
  EXPECT_EQ(z[3], (TZonePied{240, 100, true}));
  EXPECT_EQ(z[4], (TZonePied{340, 100, true}));
  EXPECT_FALSE(z[5].Visible);
  EXPECT_FALSE(z[6].Visible);
  // A hidden strip: no cell shows, none has a width.
  for (const TZonePied& p : DispositionPieds(false, 40, 100, ouvres)) EXPECT_EQ(p, TZonePied{});
}

TEST(GrilleAvecLabel, LayoutStacksTitleGridStripAndChooser) {
  // 600 x 400, title 22 high, chooser of two calendars and strip shown.
  TDispositionPanneau d = DispositionPanneau(600, 400, 22, true, 2, true);
  EXPECT_EQ(d.Titre, (TZone{0, 0, 596, 22}));
  // The grid starts 3 below the title, at 22 + 3 = 25, and gets what the others leave: 400 - 22 -
  // 43 - 20 - 5 = 310. The strip then starts at 335 and the chooser at 355, ending at 395, inside
  // the panel.
  EXPECT_EQ(d.Grille, (TZone{0, 25, 596, 400 - 22 - 43 - 20 - 5}));
  EXPECT_EQ(d.Pieds, (TZone{0, 25 + 310, 600, 20}));
  EXPECT_EQ(d.Choix, (TZone{5, 25 + 310 + 20, 586, 40}));
  // Neither chooser nor strip: the grid takes their room.
  d = DispositionPanneau(600, 400, 22, false, 2, false);
  // The calendar count is still 2, yet a hidden chooser reserves nothing, so the grid grows from
  // 310 to 373.
  EXPECT_EQ(d.Grille, (TZone{0, 25, 596, 400 - 22 - 5}));
  EXPECT_EQ(d.Pieds.Hauteur, 0);
  EXPECT_EQ(d.Choix.Hauteur, 0);
  // Too small a panel gives the grid no height, never a negative one.
  EXPECT_EQ(DispositionPanneau(100, 30, 22, true, 2, true).Grille.Hauteur, 0);
}

TEST(GrilleAvecLabel, StripFontSizeByZoomLevel) {
  // Indexed by level - 1, since levels start at 1. The flag adds one to each size.
  const int normales[] = {5, 6, 6, 7, 7, 7, 8};
  for (int niveau = 1; niveau <= 7; ++niveau) {
    EXPECT_EQ(TaillePolicePieds(niveau, false), normales[niveau - 1]) << niveau;
    EXPECT_EQ(TaillePolicePieds(niveau, true), normales[niveau - 1] + 1) << niveau;
  }
  // Levels outside 1 to 7 take the nearest end: 0 gives 5 + 1 = 6 and 12 gives 8 + 1 = 9.
  EXPECT_EQ(TaillePolicePieds(0, true), 6);
  EXPECT_EQ(TaillePolicePieds(12, true), 9);
}

}  // namespace
