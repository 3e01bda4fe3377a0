/*
 * Tests the layout, presentation and content frames of a printed timetable grid, then the saving
 * of what they edit. The frames hold no separate result: they write into the grid and report
 * options, and the tests compare those options with the frame's state and with the preview passed
 * to a callback. Saved values are put into the options before a frame is initialised, because that
 * step may correct them. Two guard objects change the options for the length of a run and put them
 * back when their scope ends. Several case tables are cumulative, a row starting from the state
 * the previous one left.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "print/framework/ImpressionContexte.h"
#include "print/framework/ImpressionOptions.h"
#include "print/framework/ImpressionRapport.h"
#include "print/timetables/models/CadreContenuGrille.h"
#include "print/timetables/models/CadreDispositionGrille.h"
#include "print/timetables/models/CadrePresentationGrille.h"
#include "print/timetables/ImprimableEmploi.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/RessourcesGrille.h"
#include "print/timetables/models/SourceCadresGrille.h"

using namespace brevanor;

namespace {

// Five worked days, places "8h".."27h" (start) and "9h".. (end), sequences "S0".., sites given.
struct TSourceRenduEssai : ISourceCadresGrille {
  // Read when a frame is initialised, so a test sets it beforehand. With one site, colouring by
  // site has no meaning for the frame.
  std::uint32_t Sites = 1;
  std::vector<std::string> JoursOuvres() override { return {"lundi", "mardi", "mercredi", "jeudi", "vendredi"}; }
  std::vector<std::string> JoursOuvresCourts() override { return {"lun.", "mar.", "mer.", "jeu.", "ven."}; }
  // Start and end labels of a place differ by one hour, as an end place is included in the range:
  // place 3 starts at "11h" and ends at "12h".
  std::string HeurePlace(bool fin, std::uint32_t place) override { return std::to_string(place + (fin ? 9 : 8)) + "h"; }
  std::string LibelleSequence(std::uint32_t s) override { return "S" + std::to_string(s); }
  std::uint32_t NombreSites() override { return Sites; }
};

// Gathers what the layout frame refers to. Initialiser is separate from the constructor so that a
// test can first put saved days, places or displays into the options.
struct TDispositionEssai {
  explicit TDispositionEssai(std::int32_t parSequence = 2, std::uint32_t parJour = 20) {
    TReglagesGrilleEcole r;
    // The settings must be complete before the grid options are built from them, hence the
    // construction in the body. The defaults give 20 places a day, 2 to a sequence, so 10
    // sequences.
    r.PasParJour = parJour, r.PasParSequence = parSequence;
    grille = std::make_unique<TOptionsImprimableGrilleZOK>(r);
  }
  void Initialiser() {
    // The callbacks capture this, so the object has to stay where it is once initialised.
    cadre.Initialiser(rapport, *grille, source, [this](const TApercuDispositionGrille& a) { apercu = a; },
                      [this] { ++changements; });
  }
  TOptionsRapport rapport;
  std::unique_ptr<TOptionsImprimableGrilleZOK> grille;
  TSourceRenduEssai source;
  TCadreDispositionGrille cadre;
  TApercuDispositionGrille apercu;
  int changements = 0;
};

}  // namespace

// ---- Layout

TEST(CadreDispositionGrille, TheTwoSidesOfAnAxisNeverBothEndUntickedAndFollowTheAxesWhenSwapped) {
  TDispositionEssai d;
  d.Initialiser();
  EXPECT_TRUE(d.cadre.Cote(CoteGaucheGrille));
  EXPECT_FALSE(d.cadre.Cote(CoteDroitGrille));
  EXPECT_EQ(d.cadre.LibelleRessources, "Jours");
  EXPECT_EQ(d.cadre.LibelleHoraires, "Heures");
  // Unticking the only ticked side ticks the other one.
  const struct {
    int Cote;
    bool Valeur;
    bool Gauche, Droite, Haut, Bas;
  } cas[] = {
      {CoteGaucheGrille, false, false, true, true, false},
      {CoteDroitGrille, false, true, false, true, false},
      {CoteDroitGrille, true, true, true, true, false},
      {CoteHautGrille, false, true, true, false, true},
      {CoteBasGrille, false, true, true, true, false},
  };
  for (const auto& c : cas) {
    d.cadre.CocherCote(c.Cote, c.Valeur);
    EXPECT_EQ(d.cadre.Cote(CoteGaucheGrille), c.Gauche) << c.Cote;
    EXPECT_EQ(d.cadre.Cote(CoteDroitGrille), c.Droite) << c.Cote;
    EXPECT_EQ(d.cadre.Cote(CoteHautGrille), c.Haut) << c.Cote;
    EXPECT_EQ(d.cadre.Cote(CoteBasGrille), c.Bas) << c.Cote;
  }
  // "Before" stands for left or top and "after" for right or bottom, depending on the axis the set
  // is on. The last row left both vertical sides ticked and the top one alone.
  EXPECT_EQ(d.grille->PositionsHoraire, PlaceAvantGrille | PlaceApresGrille);  // hours on the vertical axis
  EXPECT_EQ(d.grille->PositionsTranche, PlaceAvantGrille);
  d.cadre.CocherCote(CoteHautGrille, false);  // top off, bottom on: the days at the bottom
  const int avant = d.changements;
  // The boxes stay as they are and the sets change owner: the days take left and right, the hours
  // take the bottom. Swapping the sets without the axes would move the labels to other sides.
  d.cadre.PermuterAxes();
  EXPECT_FALSE(d.grille->RenduGrille->HorairesEnLignes);
  // The swap touches several options but announces a single change.
  EXPECT_EQ(d.changements, avant + 1);
  // Every box keeps its state on its side; the sets changed places.
  EXPECT_TRUE(d.cadre.Cote(CoteGaucheGrille));
  EXPECT_TRUE(d.cadre.Cote(CoteDroitGrille));
  EXPECT_FALSE(d.cadre.Cote(CoteHautGrille));
  EXPECT_TRUE(d.cadre.Cote(CoteBasGrille));
  EXPECT_EQ(d.grille->PositionsTranche, PlaceAvantGrille | PlaceApresGrille);
  EXPECT_EQ(d.grille->PositionsHoraire, PlaceApresGrille);
  EXPECT_FALSE(d.apercu.HorairesEnLignes);
  EXPECT_TRUE(d.apercu.Bas);
  d.cadre.ChoisirOrientation(false);
  EXPECT_EQ(d.rapport.Orientation, 0);
  EXPECT_FALSE(d.apercu.Paysage);
}

TEST(CadreDispositionGrille, DaysOutsideTheWorkedDaysAreRefilledAndTheDayListsKeepTheirOrder) {
  // Only the indices 0 to 4 exist. A saved list that goes beyond them, or is empty, becomes the
  // whole worked week; one that fits keeps its bounds.
  const struct {
    std::vector<std::uint32_t> Sauves;
    std::int32_t Debut, Fin;
    std::vector<std::uint32_t> Attendus;
  } cas[] = {
      {{1, 2, 3}, 1, 3, {1, 2, 3}},         // within the lists: kept
      {{0, 1, 2, 3, 4, 5, 6}, 0, 4, {0, 1, 2, 3, 4}},  // past the last worked day
      {{}, 0, 4, {0, 1, 2, 3, 4}},
  };
  for (const auto& c : cas) {
    TDispositionEssai d;
    // Stored before Initialiser, which checks the saved days and fixes them if needed.
    d.grille->RenduGrille->JoursUtiles = c.Sauves;
    d.Initialiser();
    EXPECT_EQ(d.cadre.IndexJourDebut, c.Debut);
    EXPECT_EQ(d.cadre.IndexJourFin, c.Fin);
    EXPECT_EQ(d.grille->RenduGrille->JoursUtiles, c.Attendus);
  }
  TDispositionEssai d;
  d.Initialiser();
  d.cadre.ChoisirJourFin(2);
  // The days were 0 to 2. Starting at 3 would leave an inverted range, so the end moves to 3 and a
  // single day remains.
  d.cadre.ChoisirJourDebut(3);  // past the end: the end follows
  EXPECT_EQ(d.cadre.IndexJourFin, 3);
  EXPECT_EQ(d.grille->RenduGrille->JoursUtiles, (std::vector<std::uint32_t>{3}));
  d.cadre.ChoisirJourFin(1);  // before the start: the start follows
  EXPECT_EQ(d.cadre.IndexJourDebut, 1);
  EXPECT_EQ(d.grille->RenduGrille->JoursUtiles, (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(d.apercu.Jours, (std::vector<std::string>{"mardi"}));
}

TEST(CadreDispositionGrille, PlacesRoundToSequencesAndComeBackUnlessChangedMeanwhile) {
  TDispositionEssai d(2);
  // Places 3 to 6, both included, lie across sequence boundaries: with 2 places to a sequence they
  // start inside sequence 1 and end inside sequence 3.
  d.grille->RenduGrille->HeureDebut = 3, d.grille->RenduGrille->HeureFin = 6;
  d.Initialiser();
  ASSERT_EQ(d.cadre.HeuresDebut.size(), 20u);
  EXPECT_EQ(d.cadre.HeuresDebut[3], "11h");
  EXPECT_EQ(d.cadre.HeuresFin[6], "15h");
  EXPECT_EQ(d.cadre.IndexHeureDebut, 3);
  // Changing the display in the options is not enough; RemplirHoraires rebuilds the lists and
  // converts the range.
  d.grille->HorairesAffiches = 2;
  d.cadre.RemplirHoraires();
  EXPECT_EQ(d.cadre.HeuresDebut.size(), 10u);
  EXPECT_EQ(d.cadre.HeuresDebut[1], "S1");
  // The start goes down to the first place of its sequence, 3 to 2, and the end goes up to the
  // last place of its own, 6 to 7. The rounded range thus still covers the original one.
  EXPECT_EQ(d.grille->RenduGrille->HeureDebut, 2u);
  EXPECT_EQ(d.grille->RenduGrille->HeureFin, 7u);
  EXPECT_EQ(d.cadre.IndexHeureDebut, 1);
  EXPECT_EQ(d.cadre.IndexHeureFin, 3);
  // A second filling must not take the rounded 2 and 7 for the user's own places, or 3 and 6 would
  // be lost for good.
  d.cadre.RemplirHoraires();  // filled again by sequence: the places before the rounding stand
  d.grille->HorairesAffiches = 0;
  d.cadre.RemplirHoraires();
  EXPECT_EQ(d.grille->RenduGrille->HeureDebut, 3u);
  EXPECT_EQ(d.grille->RenduGrille->HeureFin, 6u);

  // A range chosen by sequence, or a place chosen, is kept when the display changes.
  d.grille->HorairesAffiches = 2;
  d.cadre.RemplirHoraires();
  // Sequence 0 covers places 0 and 1. The start was at sequence 1, so it is pulled back to 0.
  d.cadre.ChoisirHeureFin(0);  // before the start: the start follows
  EXPECT_EQ(d.grille->RenduGrille->HeureDebut, 0u);
  EXPECT_EQ(d.grille->RenduGrille->HeureFin, 1u);
  EXPECT_EQ(d.cadre.IndexHeureDebut, 0);
  d.cadre.ChoisirHeureDebut(4);  // past the end: the end follows
  // Sequence 4 starts at place 4 * 2 = 8 and ends at 9.
  EXPECT_EQ(d.grille->RenduGrille->HeureDebut, 8u);
  EXPECT_EQ(d.grille->RenduGrille->HeureFin, 9u);
  d.grille->HorairesAffiches = 0;
  d.cadre.RemplirHoraires();
  // An explicit choice replaces the remembered places: going back to places gives 8 and 9, not the
  // 3 and 6 from before the first rounding.
  EXPECT_EQ(d.grille->RenduGrille->HeureDebut, 8u);
  EXPECT_EQ(d.grille->RenduGrille->HeureFin, 9u);
  d.cadre.ChoisirHeureFin(12);
  // Display 1 also works by places, so 12 stays; rounding to sequences would have made it 13.
  d.grille->HorairesAffiches = 1;
  d.cadre.RemplirHoraires();
  EXPECT_EQ(d.grille->RenduGrille->HeureFin, 12u);
}

TEST(CadreDispositionGrille, TheAfternoonShiftAppliesForTheRunOnlyAndIsUndoneOnAnException) {
  // Trace of the first case: with 4 places to a sequence, 12 to 19 are sequences 3 and 4. The
  // afternoon begins at place 10, which is 2 places into a sequence, so both bounds move by 2, to
  // 14 and 21.
  const struct {
    std::uint32_t Debut, Fin, DebutRun, FinRun;
    std::uint8_t Horaires;
    bool DepuisApresMidi;
  } cas[] = {
      {12, 19, 14, 21, 2, true},
      {0, 23, 0, 23, 2, true},   // the first sequence and the last one never move
      {12, 19, 12, 19, 0, true},  // by places: no shift
      {12, 19, 12, 19, 2, false},
  };
  for (const auto& c : cas) {
    TDispositionEssai d(4, 24);
    d.grille->RenduGrille->DebutApresMidi = 10;
    d.grille->RenduGrille->SequencesDepuisApresMidi = c.DepuisApresMidi;
    // The display and the range are set before Initialiser. The ranges used here already fall on
    // sequence boundaries, so no rounding interferes with the shift.
    d.grille->HorairesAffiches = c.Horaires;
    d.grille->RenduGrille->HeureDebut = c.Debut, d.grille->RenduGrille->HeureFin = c.Fin;
    d.Initialiser();
    try {
      // The guard shifts the range when built and restores it when destroyed. The whole test rests
      // on its being a local object of the try block.
      TDecalageSequencesGrille run(d.cadre);
      // The guard has already shifted the range. Without the check against a second shift, 14
      // would become 16.
      d.cadre.DecalerSequences(true);  // applied once only
      EXPECT_EQ(d.grille->RenduGrille->HeureDebut, c.DebutRun) << c.Debut;
      EXPECT_EQ(d.grille->RenduGrille->HeureFin, c.FinRun) << c.Fin;
      // Leaves the block by an exception, so the checks after it see what the guard's destructor
      // restored during unwinding.
      throw std::runtime_error("run");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(d.grille->RenduGrille->HeureDebut, c.Debut);
    EXPECT_EQ(d.grille->RenduGrille->HeureFin, c.Fin);
    // Both flags must be down again, otherwise the next run would take the range for already
    // shifted.
    EXPECT_FALSE(d.cadre.DebutDecale || d.cadre.FinDecale);
  }
}

// ---- Presentation

namespace {

// Plays the application that opens a settings window. Every entry records which view was active at
// the time of the call, so a view switched too late would show in the log.
struct TApplicationCadresEssai : IApplicationCadresGrille {
  std::vector<std::string> Journal;
  bool Vue = false;
  bool Lever = false;
  void ModifierParametre(const std::string& g, const std::string& o) override {
    Journal.push_back(g + "/" + o + (Vue ? " imprimés" : " écran"));
    // Thrown after the entry is logged, so a failed opening still leaves its trace.
    if (Lever) throw std::runtime_error("fenêtre");
  }
  bool VueHorairesImprimes() const override { return Vue; }
  void SetVueHorairesImprimes(bool v) override { Vue = v; }
};

// Supplies a timetable report on A4 paper with the message box replaced by a list. A test may
// change the source or the options before it calls Initialiser.
class CadrePresentationGrille : public ::testing::Test {
 protected:
  void SetUp() override {
    // Title and text are joined with a bar so that one comparison covers both.
    contexte.AfficherMessage = [this](const std::string& t, const std::string& titre) { messages.push_back(titre + "|" + t); };
    rapport = CreerPossede<TRapportGrilleEmploi>(contexte);
    (void)Creer<TImprimableEmploi>(*rapport, CreerPossede<TRessourcesGrilles>(nullptr, GenreImpProfesseur));
    // In tenths of a millimetre, 210 by 297 mm, given in portrait whatever the orientation option
    // says.
    rapport->TaillePapierX = 2100, rapport->TaillePapierY = 2970;
  }
  // The fonts are passed out of alphabetical order on purpose, so the list shown has to be sorted
  // by the frame.
  void Initialiser() {
    cadre.Initialiser(*rapport, source, [this](const TApercuPresentationGrille& a) { apercu = a; }, [this] { ++changements; },
                      {"Liberation Serif", "Arial", "DejaVu Sans"});
  }
  // Looks the options up at every call instead of keeping a reference, which would dangle once
  // SetUp is run again and replaces the report.
  TOptionsImprimableGrilleZOK& Options() { return TRapportGrilleZOK::GetOptionsGrilleZOK(*rapport); }
  TContexteImpression contexte;
  TPossede<TRapport> rapport;
  TSourceRenduEssai source;
  TCadrePresentationGrille cadre;
  TApercuPresentationGrille apercu;
  std::vector<std::string> messages;
  int changements = 0;
};

}  // namespace

TEST_F(CadrePresentationGrille, FontSizesKeepTheirPairsInOrder) {
  Initialiser();
  EXPECT_EQ(cadre.Polices, (std::vector<std::string>{"Arial", "DejaVu Sans", "Liberation Serif"}));
  EXPECT_EQ(cadre.IndexPolice, 0);
  // The index is the size minus one: index 7 is size 8 and index 2 is size 3.
  EXPECT_EQ(cadre.IndexTaille(TailleCoursGrille), 7);
  EXPECT_EQ(cadre.IndexTaille(TailleMinCoursGrille), 2);
  cadre.ChoisirPolice(1);
  EXPECT_EQ(Options().Police.Nom, "DejaVu Sans");
  EXPECT_EQ(rapport->Options().PolicePied.Nom, "DejaVu Sans");  // the other fonts follow the main one
  // Both body rows act on the same font, starting from 8 with a minimum of 3. The size changed
  // last wins and the other gives way, so that the minimum does not exceed the wished size.
  const struct {
    int Taille;
    std::int32_t Index;
    TypePica Souhaitee, Minimum;  // of the font afterwards
  } cas[] = {
      {TailleCoursGrille, 1, 2, 2},          // wished 2 under the minimum 3: the minimum follows
      {TailleMinCoursGrille, 5, 6, 6},       // minimum 6 over the wished 2: the wished follows
      {TailleTitreGrille, 13, 14, 5},
      {TailleMinTitreGrille, 19, 20, 20},
  };
  for (const auto& c : cas) {
    cadre.ChoisirTaille(c.Taille, c.Index);
    // Relies on the order of the size constants: those up to TailleMinCoursGrille belong to the
    // body font, and the two others in the table to the title font.
    const TPoliceImpression& p = c.Taille <= TailleMinCoursGrille ? Options().Police : Options().RenduTitre.Police;
    EXPECT_EQ(p.TailleSouhaitee, c.Souhaitee) << c.Taille;
    EXPECT_EQ(p.TailleMin, c.Minimum) << c.Taille;
  }
  // Without a minimum list: a minimum of 5 stays for 4 and 3, becomes 2 for 2.
  for (const auto& [index, minimum] : {std::pair{3, 5}, std::pair{2, 5}, std::pair{1, 2}}) {
    // Put back to 5 for each pair, since the last one lowers it.
    Options().PoliceCommentaire.TailleMin = 5;
    cadre.ChoisirTaille(TailleInfosGrille, index);
    EXPECT_EQ(Options().PoliceCommentaire.TailleSouhaitee, index + 1);
    EXPECT_EQ(Options().PoliceCommentaire.TailleMin, minimum) << index;
  }
  cadre.ChoisirTaille(TaillePiedPageGrille, 9);
  EXPECT_EQ(rapport->Options().PolicePied.TailleSouhaitee, 10);
  // Index 19 was accepted above, 20 is one too far. The wished size stays at the 6 left by the
  // second row.
  cadre.ChoisirTaille(TailleCoursGrille, 20);  // outside the list: nothing
  EXPECT_EQ(Options().Police.TailleSouhaitee, 6);
}

TEST_F(CadrePresentationGrille, TheBandWidthStaysBetweenOneCentimetreAndAThirdOfThePrintableWidth) {
  Initialiser();
  EXPECT_EQ(cadre.TexteLargeurMaxTranche, "0.0");
  // A4 landscape, margins of 1 cm: (297 - 20) / 30 = 9.2 cm.
  const struct {
    std::string Saisie;
    std::string Texte;
    bool Message;
  } cas[] = {{"0,5", "1.0", true}, {"2.5", "2.5", false}, {"12", "9.2", true}, {"9.2", "9.2", false}};
  for (const auto& c : cas) {
    messages.clear();
    // A value out of range is corrected and still returns true; false is kept for text that cannot
    // be read as a width.
    EXPECT_TRUE(cadre.SaisirLargeurMaxTrancheTexte(c.Saisie));
    EXPECT_EQ(cadre.TexteLargeurMaxTranche, c.Texte) << c.Saisie;
    EXPECT_EQ(messages.size(), c.Message ? 1u : 0u) << c.Saisie;
  }
  EXPECT_FALSE(cadre.SaisirLargeurMaxTrancheTexte("1a"));
  EXPECT_FALSE(cadre.SaisirLargeurMaxTrancheTexte("123456"));
  // The second argument asks for the message. The bounds quoted in it are the ones applied, with
  // the minimum written "1" and the maximum with its decimal.
  cadre.SaisirLargeurMaxTranche(0.5, true);
  EXPECT_EQ(messages.back(),
            "Valeur impossible !|En tenant compte du format d'impression et des marges, la largeur maximale sur l'axe "
            "vertical doit être comprise entre 1 et 9.2 cm.");
  EXPECT_DOUBLE_EQ(Options().LargeurMaxTranche, 1.0);
  // Portrait with wide margins: the maximum falls to 1 cm, the only accepted value; checked
  // again silently when the page changes.
  cadre.SaisirLargeurMaxTranche(5, false);
  rapport->Options().Orientation = 0;
  // The left and right margins leave 210 - 190 = 20 mm in portrait. A third of that is about 0.7
  // cm, below the minimum, so the upper bound is raised to 1 cm to keep the range from being
  // inverted.
  rapport->Options().Marges.Valeurs[0] = rapport->Options().Marges.Valeurs[2] = 9.5;
  messages.clear();
  // The width became too large through the page and not through typing, so it is corrected without
  // a message.
  cadre.ValiderLargeurMaxTranche();
  EXPECT_TRUE(messages.empty());
  EXPECT_DOUBLE_EQ(Options().LargeurMaxTranche, 1.0);
  EXPECT_DOUBLE_EQ(cadre.LargeurMaxTrancheMax(), 1.0);
}

TEST_F(CadrePresentationGrille, ColouringsEnableTheirChoicesAndOneSiteTurnsASiteColouringIntoASubjectOne) {
  // Sauve is the colouring stored beforehand and Lu the one expected after initialisation. A value
  // of -1 means that nothing is selected in that group. With one site, a site background becomes a
  // subject background and a site text a subject text, so the kind of colouring is kept.
  const struct {
    std::uint32_t Sites;
    std::uint8_t Sauve, Lu;
    int Choix, Fond, Texte;
  } cas[] = {
      {1, impCouleurFondSite, impCouleurFondMatiere, CouleurFondGrille, SousChoixMatiere, -1},
      {1, impCouleurTexteSite, impCouleurTexteMatiere, CouleurTexteGrille, -1, SousChoixMatiere},
      {2, impCouleurFondSite, impCouleurFondSite, CouleurFondGrille, SousChoixSite, -1},
      {2, impCouleurFondUni, impCouleurFondUni, CouleurFondGrille, SousChoixAutre, -1},
      {2, impCouleurSans, impCouleurSans, CouleurAucuneGrille, -1, -1},
  };
  for (const auto& c : cas) {
    // Called by hand to get a new report for each case; otherwise the colouring corrected in one
    // row would be the starting point of the next.
    SetUp();
    source.Sites = c.Sites;
    Options().CouleurCours = c.Sauve;
    // A local frame, so no selection is carried over from another row; it also shows that missing
    // callbacks are accepted.
    TCadrePresentationGrille f;
    f.Initialiser(*rapport, source, nullptr, nullptr);
    EXPECT_EQ(Options().CouleurCours, c.Lu) << int(c.Sauve);
    EXPECT_EQ(f.ChoixCouleur, c.Choix);
    EXPECT_EQ(f.SousChoixFond, c.Fond);
    EXPECT_EQ(f.SousChoixTexte, c.Texte);
    EXPECT_EQ(f.SiteFondVisible, c.Sites > 1);
    EXPECT_EQ(f.CouleursFondActives, c.Choix == CouleurFondGrille);
    EXPECT_EQ(f.CouleurUnieEnRelief, c.Lu == impCouleurFondUni);
  }
  SetUp();
  source.Sites = 2;
  Initialiser();
  cadre.ChoisirCouleur(CouleurTexteGrille);
  EXPECT_EQ(Options().CouleurCours, impCouleurTexteMatiere);
  EXPECT_EQ(apercu.Temoin, TTemoinCouleurGrille::Texte);
  // Must leave no trace at all: besides the unchanged colouring here, the subject choice has to be
  // found again when the background colouring returns below.
  cadre.ChoisirSousChoixFond(SousChoixAutre);  // disabled while the text colouring is on
  EXPECT_EQ(Options().CouleurCours, impCouleurTexteMatiere);
  cadre.ChoisirSousChoixTexte(SousChoixSite);
  EXPECT_EQ(Options().CouleurCours, impCouleurTexteSite);
  cadre.ChoisirCouleur(CouleurFondGrille);  // the background's selection comes back
  EXPECT_EQ(Options().CouleurCours, impCouleurFondMatiere);
  cadre.ChoisirSousChoixFond(SousChoixAutre);
  EXPECT_TRUE(cadre.CouleurUnieEnRelief);
  // The dialog receives the current colour by reference and changes it in place; returning true
  // confirms the change. The check inside shows that the stored colour is what it opens with.
  cadre.DialogueCouleur = [](TColor& c) {
    EXPECT_EQ(c, 0x02AFFFFFu);
    c = 0x00FF00;
    return true;
  };
  cadre.CliquerCouleurUnie();
  EXPECT_EQ(Options().RenduGrille->CouleurCoursUni, 0x00FF00u);
  EXPECT_EQ(apercu.CouleurUnie, 0x00FF00u);
  EXPECT_EQ(apercu.Temoin, TTemoinCouleurGrille::FondUni);
  // "None" is left selected on purpose, so that removing this choice just after has to find a
  // replacement: the subject background.
  cadre.ChoisirCouleur(CouleurAucuneGrille);
  EXPECT_FALSE(cadre.CouleursFondActives);
  EXPECT_EQ(Options().CouleurCours, impCouleurSans);
  cadre.SupprimerCouleurAucune();
  EXPECT_EQ(Options().CouleurCours, impCouleurFondMatiere);
  EXPECT_TRUE(cadre.CouleursFondActives);
}

TEST_F(CadrePresentationGrille, HoursLinesAndTheSchoolHoursOpenedOnThePrintedView) {
  Initialiser();
  cadre.ChoisirHoraires(2);
  EXPECT_EQ(Options().HorairesAffiches, 2);
  EXPECT_EQ(apercu.HorairesAffiches, 2);
  // Hiding a choice that is in use must not leave the options on a display the user can no longer
  // see, so the value returns to 0.
  cadre.SetHorairesSequenceVisible(false);  // hidden while chosen: back on the grid
  EXPECT_EQ(Options().HorairesAffiches, 0);
  cadre.CocherLigne(LigneQuadrillage, true);
  cadre.CocherLigne(LigneDemiPension, false);
  EXPECT_TRUE(Options().RenduGrille->QuadrillerFond);
  EXPECT_FALSE(apercu.DemiPension);
  EXPECT_TRUE(apercu.Quadrillage);

  TApplicationCadresEssai application;
  // The frame keeps a plain pointer, so the application object has to live as long as the calls
  // made through it.
  cadre.Application = &application;
  // The printed view has to be set before the window opens; the log entry would otherwise end with
  // the screen view.
  cadre.ModifierHoraires();
  application.Lever = true;
  // The exception passes through to the caller, but the view must be restored on the way.
  // Otherwise the application would go on showing printed hours on screen.
  EXPECT_THROW(cadre.ModifierHoraires(), std::runtime_error);
  EXPECT_EQ(application.Journal, (std::vector<std::string>{"ETAB/HORAIRES imprimés", "ETAB/HORAIRES imprimés"}));
  EXPECT_FALSE(application.Vue);  // the screen view is back
}

// ---- Content

namespace {

// Holds one tree and one frame over the same options. The frame goes on working with the tree it
// filled, which is why the tree is declared first and destroyed after it.
class CadreContenuGrille : public ::testing::Test {
 protected:
  // The number of sites comes before the filling, because it decides whether the site node exists.
  void Construire(std::uint8_t drapeaux, std::uint32_t sites = 1) {
    cadre.NombreSites = sites;
    cadre.Initialiser(options, options.Rendu(), drapeaux, [this] { ++changements; });
    cadre.RemplirArbre(arbre);
  }
  // Gives null when the tree has no node with this identifier, and the tests use that to check
  // that a node is absent.
  TNoeudOptions* Noeud(int tag) { return arbre.Arbre.ParIdentifiant(tag); }
  TOptionsImprimableGrilleZOK options;
  TArbreContenuGrille arbre;
  TCadreContenuGrille cadre;
  int changements = 0;
};

}  // namespace

TEST_F(CadreContenuGrille, TheTreeNamesItsNodesForTheGridsPrinted) {
  // The flags tell whose grids are printed, and the wording follows: a teacher's grid lists
  // "Autres professeurs", while another one lists "Professeur". PartieSeule says whether node 11
  // is expected under the class node.
  const struct {
    std::uint8_t Drapeaux;
    std::uint32_t Sites;
    const char* Professeurs;
    const char* Classes;
    const char* Salles;
    bool Site, AutresClasses, PartieSeule;
  } cas[] = {
      {ContenuProfesseursGrille, 1, "Autres professeurs", "Classes, groupes et parties", "Salle", false, false, false},
      {ContenuSallesGrille, 2, "Professeur", "Classes, groupes et parties", "Autres salles", true, false, false},
      {ContenuClassesGrille, 1, "Professeur", "Groupes et parties", "Salle", false, true, true},
      {ContenuClassesGrille | ContenuAffichageCours, 1, "Professeur", "Classes, groupes et parties", "Salle", false, true,
       true},
      {ContenuGroupesGrille, 1, "Professeur", "Classes, groupes et parties", "Salle", false, false, true},
  };
  for (const auto& c : cas) {
    // The same tree serves all the rows, so the previous nodes are removed first.
    arbre.Vider();
    Construire(c.Drapeaux, c.Sites);
    // Stops the test here, as the lines after it dereference the node.
    ASSERT_NE(Noeud(3), nullptr);
    EXPECT_EQ(Noeud(3)->Texte, c.Professeurs) << int(c.Drapeaux);
    EXPECT_EQ(Noeud(9)->Texte, c.Classes) << int(c.Drapeaux);
    EXPECT_EQ(Noeud(12)->Texte, c.Salles) << int(c.Drapeaux);
    EXPECT_EQ(Noeud(13) != nullptr, c.Site);
    EXPECT_EQ(Noeud(17) != nullptr, c.AutresClasses);
    // The only-part-name node comes first among the class node's children when it is there.
    const std::vector<TNoeudOptions*>& parties = Noeud(9)->Fils;
    // The size is asserted before front() is read: an empty list of children would make that call
    // undefined.
    ASSERT_EQ(parties.size(), c.PartieSeule ? 2u : 1u);
    EXPECT_EQ(parties.front()->Donnees.Identifiant, c.PartieSeule ? 11 : 10);
  }
  // The top nodes follow the renderer's content order.
  EXPECT_EQ(arbre.Arbre.Racines().front()->Donnees.Identifiant, 0);
  EXPECT_EQ(arbre.Arbre.Racines().back()->Donnees.Identifiant, 16);
}

TEST_F(CadreContenuGrille, TicksGoIntoTheRendererAndARunPrintsOnlyDetailsWhoseParentsAreTicked) {
  // Set before the tree is filled, so that the ticks of the name and first name nodes come from
  // the renderer.
  options.Rendu().RenduProf = BitImp(impAffProfNom) | BitImp(impAffProfPrenom);
  Construire(ContenuClassesGrille | ContenuAvecMemoires);
  EXPECT_TRUE(arbre.Arbre.EstCoche(0));
  EXPECT_TRUE(arbre.Arbre.EstCoche(2));   // the label
  EXPECT_FALSE(arbre.Arbre.EstCoche(1));  // the code
  EXPECT_TRUE(arbre.Arbre.EstCoche(5));
  EXPECT_TRUE(arbre.Arbre.EstCoche(6));
  EXPECT_EQ(cadre.IndiceMemoire(), 1);
  // The pair holds the node's own tick, then its effective value, which also takes the parents
  // into account. Both are true while the teachers are ticked.
  EXPECT_EQ(cadre.Memoires[1][6], (std::pair{true, true}));

  // The user unticks the teachers: the first name stays ticked, its node disabled.
  ASSERT_TRUE(arbre.Arbre.Basculer(Noeud(3)));
  // The release carries the tree's state to the renderer. These tests pass true after a tick and
  // false after a move.
  cadre.RelacherArbre(true);
  EXPECT_FALSE(options.Rendu().Professeur.Actif);
  // The bit must survive although its parent is off; the user finds the first name ticked again
  // when the teachers come back.
  EXPECT_NE(options.Rendu().RenduProf & BitImp(impAffProfPrenom), 0);
  EXPECT_EQ(cadre.Memoires[1][6], (std::pair{true, false}));
  {
    // For the length of this block the renderer gets the effective values, so both teacher bits go
    // out. The destructor brings the user's own ticks back.
    TArbreEffectifGrille run(cadre);
    EXPECT_EQ(options.Rendu().RenduProf & BitImp(impAffProfPrenom), 0);
    EXPECT_EQ(options.Rendu().RenduProf & BitImp(impAffProfNom), 0);
  }
  EXPECT_NE(options.Rendu().RenduProf & BitImp(impAffProfPrenom), 0);
  // A memory written back: the effective values.
  cadre.RestaurerMemoire(1, 1);
  // The second argument picks the half of the pair: 1 writes the effective values, which drop the
  // name, and 0 writes the ticks themselves, which bring it back.
  EXPECT_EQ(options.Rendu().RenduProf & BitImp(impAffProfNom), 0);
  cadre.RestaurerMemoire(1, 0);
  EXPECT_NE(options.Rendu().RenduProf & BitImp(impAffProfNom), 0);
  // Changed in the renderer and not through the tree, so the memory is stale until MemoriserRendu.
  // Node 2 then keeps its own tick but loses its effective value, its parent being off.
  options.Rendu().Matiere.Actif = false;
  cadre.MemoriserRendu();
  EXPECT_EQ(cadre.Memoires[1][2], (std::pair{true, false}));

  // A top node moved in the tree's order reaches the renderer at the release.
  ASSERT_TRUE(arbre.Arbre.Deposer(Noeud(12), Noeud(0), true));
  const int avant = changements;
  cadre.RelacherArbre(false);
  EXPECT_EQ(changements, avant + 1);
  EXPECT_EQ(options.Rendu().OrdreContenu.GetOrdre(0), ContenuSalles);
  EXPECT_EQ(options.Rendu().OrdreContenu.GetOrdre(1), ContenuMatiere);
}

TEST_F(CadreContenuGrille, MarksSetTheirBitsAndThePrioritiesEnableTheLegend) {
  Construire(ContenuProfesseursGrille);
  EXPECT_FALSE(cadre.LegendeActive);
  // The rows accumulate in one set: 0x01, 0x11, 0x51, then 0x41 once 0x10 is removed, 0x61 and
  // 0x60. The legend is available while 0x10 or 0x20 is present; 0x41 shows that the two other
  // bits do not enable it.
  const struct {
    std::uint8_t Bit;
    bool Valeur;
    std::uint8_t Ensemble;
    bool Legende;
  } cas[] = {{0x01, true, 0x01, false}, {0x10, true, 0x11, true}, {0x40, true, 0x51, true},
             {0x10, false, 0x41, false}, {0x20, true, 0x61, true}, {0x01, false, 0x60, true}};
  for (const auto& c : cas) {
    cadre.CocherMarque(c.Bit, c.Valeur);
    EXPECT_EQ(options.RenduGrille->Disponibilites, c.Ensemble);
    EXPECT_EQ(cadre.LegendeActive, c.Legende);
  }
  cadre.CocherLegende(true);
  EXPECT_TRUE(options.LegendePriorite);
}

// ---- What the frames edit is saved and read back

TEST(CadresRenduGrilleSauvegarde, TheFramesEditsReadBackAndAMissingKeyLeavesTheOthersRead) {
  TDispositionEssai d;
  d.Initialiser();
  // Swapped first, so the bottom box ticked next belongs to the hours and the saved positions
  // differ between the two sets.
  d.cadre.PermuterAxes();
  d.cadre.CocherCote(CoteBasGrille, true);
  d.cadre.ChoisirJourDebut(1);
  d.cadre.ChoisirHeureDebut(4);
  // The layout frame and the content frame both edit this one object, and it is the one saved.
  TOptionsImprimableGrilleZOK& o = *d.grille;
  o.CouleurCours = impCouleurTexteMatiere;
  o.LargeurMaxTranche = 2.5;
  TCadreContenuGrille contenu;
  TArbreContenuGrille arbre;
  contenu.Initialiser(o, o.Rendu(), ContenuProfesseursGrille, nullptr);
  contenu.RemplirArbre(arbre);
  contenu.CocherMarque(0x20, true);
  // A tick alone changes the tree; the release on the next line hands it to the renderer, and must
  // come before the saving.
  ASSERT_TRUE(arbre.Arbre.Basculer(arbre.Arbre.ParIdentifiant(4)));  // the abbreviation
  contenu.RelacherArbre(true);

  auto sac = CreerPossede<TProprietes>();
  o.Echanger(*sac, seEcrire);
  // A new object holding defaults, so a value found in it after the reading can only come from the
  // bag.
  TOptionsImprimableGrilleZOK lu;
  lu.Echanger(*sac, seLire);
  EXPECT_FALSE(lu.RenduGrille->HorairesEnLignes);
  EXPECT_EQ(lu.PositionsTranche, o.PositionsTranche);
  EXPECT_EQ(lu.PositionsHoraire, o.PositionsHoraire);
  // Choosing day 1 as the start left 1 to 4, since the end stayed on the last worked day.
  EXPECT_EQ(lu.RenduGrille->JoursUtiles, (std::vector<std::uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(lu.RenduGrille->HeureDebut, 4u);
  EXPECT_EQ(lu.RenduGrille->Disponibilites, 0x20);
  EXPECT_EQ(lu.CouleurCours, impCouleurTexteMatiere);
  EXPECT_DOUBLE_EQ(lu.LargeurMaxTranche, 2.5);
  // Compared with the whole value and not by a mask, so it also shows that no other teacher detail
  // was read back.
  EXPECT_EQ(lu.Rendu().RenduProf, BitImp(impAffProfAbrev));

  // The grid rendering's keys gone: they keep their defaults, every other key is still read.
  ASSERT_NE(sac->Extraire("RenduGrille"), nullptr);
  TOptionsImprimableGrilleZOK partiel;
  partiel.Echanger(*sac, seLire);
  // The saved value was false, so true can only be the default. The same holds for the marks,
  // saved as 0x20 and read here as 0.
  EXPECT_TRUE(partiel.RenduGrille->HorairesEnLignes);
  EXPECT_EQ(partiel.RenduGrille->Disponibilites, 0);
  // Stored outside the group that was removed, so these must be read as before; a reading that
  // stopped at the missing group would lose them.
  EXPECT_EQ(partiel.PositionsHoraire, o.PositionsHoraire);
  EXPECT_EQ(partiel.CouleurCours, impCouleurTexteMatiere);
  EXPECT_EQ(partiel.Rendu().RenduProf, BitImp(impAffProfAbrev));
}
