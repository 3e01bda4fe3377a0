/*
 * Checks how the options frame turns stored timetable options into visible, active and ticked
 * controls, and the user's clicks back into options. A fixture links a frame to a report, its
 * options and an information tree; a test sets the options, displays the frame, then clicks and
 * looks at both sides. Some clicks write to the options at once, while others stay in the frame's
 * working values until EnregistrerOptions. A print run is bracketed by PreparerOptionsImpression
 * and EnregistrerOptions, or by a TPorteeRunOptionsEmploi scope, so that values forced for
 * printing do not outlast it.
 */
#include "print/timetables/models/OptionsFicheEmploi.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/ImpressionOptions.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/ImpressionUnites.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/timetables/models/CadreDispositionGrille.h"
#include "print/timetables/models/CadresImpressionGrille.h"
#include "print/timetables/OptionsEmploi.h"
#include "print/timetables/OutilsCiblesCadres.h"

using namespace brevanor;

namespace {

using TCiblePDFOptionsEssai = essai::TCibleCadreEssai<TOptionsCiblePDF>;

// The dialog's options of one print kind on a base of four periods (the whole year included),
// the whole year chosen.
struct TFicheEssai {
  // The frame receives the addresses of this object's own members and a callback on this, so a
  // fixture must stay where it was built: a copy would still point into the first one. A count of
  // 1 period stands for a base with only the whole year.
  explicit TFicheEssai(std::uint8_t genre, std::uint32_t periodes = 4) {
    cadre.OptionsRapport = &rapport;
    cadre.Options = &options;
    cadre.GenreImp = genre;
    cadre.NombrePeriodes = periodes;
    cadre.SurApercu = [this] { ++apercus; };
    options.Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  }
  // Runs the display steps in the order the tests rely on. Options are set before this call,
  // because the controls take their state from them here.
  void Afficher() {
    cadre.AdapterAuGenre();
    cadre.AfficherOptions();
    cadre.AfficherAgencement();
    cadre.RemplirInfosComplementaires(arbre);
  }
  // The target frame over a PDF target, current.
  TCiblePDFOptionsEssai& AvecCiblePDF(bool parRessource) {
    auto pdf = CreerPossede<TCiblePDFOptionsEssai>(nullptr);
    // The plain pointer is taken before the move below; afterwards the list of targets owns the
    // object and the local owner is empty.
    TCiblePDFOptionsEssai* p = pdf.get();
    cibles.SetCible(std::move(pdf), CibleGrillePDF);
    cible.ListeCibles = &cibles;
    cible.Cible = CibleGrillePDF;
    // The target is made current first, since the PDF options are then reached through the target
    // frame.
    cible.OptionsPDF()->UnDocumentParRessource = parRessource;
    cadre.Cible = &cible;
    return *p;
  }
  // Finds a button by its columns and rows, so the tests do not depend on the order of the table.
  // Returns -1 when no arrangement matches; callers that index with the result must ask for one
  // that exists.
  int Bouton(std::int32_t x, std::int32_t y) const {
    for (int i = 0; i < NombreAgencementsEmploi; ++i)
      if (AgencementsEmploi[static_cast<std::size_t>(i)].X == x && AgencementsEmploi[static_cast<std::size_t>(i)].Y == y)
        return i;
    return -1;
  }

  // The frame comes after the objects it points to. Members are destroyed in reverse order, so it
  // goes before them.
  TOptionsRapport rapport;
  TOptionsImprimableEmploi options;
  TListeCibleRapport cibles;
  TCadreCibleGrille cible;
  TArbreContenuGrille arbre;
  TCadreOptionsEmploi cadre;
  int apercus = 0;
};

// Flattens the tree to one string per node, in display order, with one dot for each level below
// the first: "..Civilité" is a node of level 3. Levels start at 1; a 0 would turn into a huge
// repeat count.
std::vector<std::string> Textes(const TArbreOptions& a) {
  std::vector<std::string> t;
  for (const TNoeudOptions* n : a.EnOrdre()) t.push_back(std::string(static_cast<std::size_t>(n->Niveau() - 1), '.') + n->Texte);
  return t;
}

}  // namespace

// ---- Controls by kind and mode

TEST(OptionsFicheEmploi, TitleComplementsCoursesAndInformationFollowThePrintKind) {
  struct Cas {
    std::uint8_t Genre;
    bool ParSemaine;
    std::array<bool, 4> Complements;  // civility, first name, capacity, discipline
    bool Cours, LigneGroupe, LignesClasse, CoursAnnules, Infos, Priorite;
  };
  // Two kinds appear in both modes to isolate its effect. For a room, going week by week opens the
  // courses panel and the cancelled courses box; for a class, whose panel is already there, only
  // the cancelled courses box changes.
  const Cas cas[] = {
      {GenreImpProfesseur, false, {true, true, false, true}, false, false, false, false, true, true},
      {GenreImpGroupe, false, {false, false, false, false}, true, true, true, false, true, false},
      {GenreImpClasse, false, {false, false, false, false}, true, false, true, false, true, false},
      {GenreImpPartie, false, {false, false, false, false}, false, false, false, false, false, false},
      {GenreImpSalle, false, {false, false, true, false}, false, false, false, false, false, false},
      {GenreImpEleve, false, {true, true, false, false}, false, false, false, false, true, false},
      {GenreImpSalle, true, {false, false, true, false}, true, false, false, true, false, false},
      {GenreImpClasse, true, {false, false, false, false}, true, false, true, true, true, false},
  };
  for (const Cas& c : cas) {
    // Puts kind and mode in one number for failures: the last digit is 1 for week by week, the
    // digits before it are the kind.
    SCOPED_TRACE(static_cast<int>(c.Genre) * 10 + c.ParSemaine);
    TFicheEssai f(c.Genre);
    f.options.ParSemaine = c.ParSemaine;
    f.Afficher();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(f.cadre.ComplementsTitre[i].Visible, c.Complements[i]) << i;
    EXPECT_EQ(f.cadre.PanneauCoursVisible, c.Cours);
    EXPECT_EQ(f.cadre.LigneGroupeVisible, c.LigneGroupe);
    EXPECT_EQ(f.cadre.LignesClasseVisible, c.LignesClasse);
    EXPECT_EQ(f.cadre.CoursAnnules.Visible, c.CoursAnnules);
    EXPECT_EQ(f.cadre.PanneauInfosVisible, c.Infos);
    EXPECT_EQ(f.cadre.GroupePrioriteVisible, c.Priorite);
    // The period title boxes and the period block: not week by week.
    EXPECT_EQ(f.cadre.TitrePeriode.Visible, !c.ParSemaine);
    EXPECT_EQ(f.cadre.BlocPeriodesVisible, !c.ParSemaine);
    // The course display panel depends on AffichageCours, which these cases leave unset, and not
    // on the kind or the mode.
    EXPECT_FALSE(f.cadre.PanneauAffichageCoursVisible);
  }
}

TEST(OptionsFicheEmploi, ABaseWithOnlyTheWholeYearHidesThePeriodChoicesAndClearsThePeriodBit) {
  TFicheEssai f(GenreImpClasse, 1);
  // A choice this base cannot offer, as if saved with another one: displaying the frame must
  // correct the option itself to 0 and not just hide the control.
  f.options.GrilleAImprimer = 1;
  f.options.ContenuTitre = BitImp(impTitreRessource) | BitImp(impTitreNomPeriode) | BitImp(impTitreDatesPeriode);
  f.Afficher();
  EXPECT_EQ(f.options.GrilleAImprimer, 0);
  // Of the two period bits only the name is cleared. The dates bit stays in the options although
  // its box is hidden too.
  EXPECT_EQ(f.options.ContenuTitre, BitImp(impTitreRessource) | BitImp(impTitreDatesPeriode));
  EXPECT_FALSE(f.cadre.TitrePeriode.Visible);
  EXPECT_FALSE(f.cadre.TitreDates.Visible);
  EXPECT_FALSE(f.cadre.BlocPeriodesVisible);
  EXPECT_TRUE(f.cadre.GrilleAnnee.Coche);
  // A class print moves its comment up in place of the separator; a teacher print keeps it.
  EXPECT_FALSE(f.cadre.SeparateurTitreVisible);
  TFicheEssai p(GenreImpProfesseur, 1);
  p.Afficher();
  EXPECT_TRUE(p.cadre.SeparateurTitreVisible);
}

TEST(OptionsFicheEmploi, TheCourseDisplayShowsItsResourceInPlaceOfTheDataChoice) {
  TFicheEssai f(GenreImpPartie);
  // Both fields are set before the display, which chooses the panel and builds the caption from
  // the resource's name.
  f.cadre.AffichageCours = true;
  f.cadre.NomRessourceAffichee = "4A-Gr1";
  f.Afficher();
  EXPECT_TRUE(f.cadre.PanneauAffichageCoursVisible);
  EXPECT_EQ(f.cadre.TexteAffichageCours, "Emploi du temps de 4A-Gr1");
  EXPECT_TRUE(f.arbre.Arbre.EstVide());  // a class part has no information
}

// ---- Arrangement and footnotes

TEST(OptionsFicheEmploi, FootnotesUnderTheGridFollowTheGridsPerPage) {
  struct Cas {
    std::int32_t X, Y;
    bool SousGrille;
    std::string Libelle;
    std::uint8_t Renvois;  // after choosing under each grid
  };
  // Footnotes under each grid are possible up to two grids a page, so 3 x 1 and 2 x 2 refuse them.
  // The limit in the caption is 3 lines for a single grid and 2 for every other arrangement here.
  const Cas cas[] = {{1, 1, true, "(max. 3 lignes)", RenvoisSousGrille},
                     {2, 1, true, "(max. 2 lignes)", RenvoisSousGrille},
                     {1, 2, true, "(max. 2 lignes)", RenvoisSousGrille},
                     {3, 1, false, "(max. 2 lignes)", RenvoisApresPage},
                     {2, 2, false, "(max. 2 lignes)", RenvoisApresPage}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.X * 10 + c.Y);
    TFicheEssai f(GenreImpProfesseur);
    // Starting from footnotes under the grid makes the larger arrangements show their fallback:
    // the choice has to move to after the page.
    f.options.GestionRenvois = RenvoisSousGrille;
    f.Afficher();
    f.cadre.CliquerAgencement(f.Bouton(c.X, c.Y));
    EXPECT_EQ(f.cadre.AgencementPresse, f.Bouton(c.X, c.Y));
    EXPECT_EQ(f.cadre.BoutonsRenvois[RenvoisSousGrille].Actif, c.SousGrille);
    EXPECT_EQ(f.cadre.LibelleLimiteRenvois, c.Libelle);
    // The working value and the ticked button must move together, otherwise the frame would show
    // one choice and print another.
    EXPECT_EQ(f.cadre.Travail.Renvois, c.Renvois);
    EXPECT_TRUE(f.cadre.BoutonsRenvois[c.Renvois].Coche);
    // 1 x 1 disables repeat, maximise and page break; the others enable repeat.
    EXPECT_EQ(f.cadre.Repeter.Actif, c.X * c.Y > 1);
    EXPECT_EQ(f.cadre.Maximiser.Actif, c.X * c.Y > 1);
    EXPECT_EQ(f.cadre.SautPage.Actif, c.X * c.Y > 1);
    // A lower bound, because one click may ask for more than one preview.
    EXPECT_GE(f.apercus, 1);
  }
}

TEST(OptionsFicheEmploi, ArrangementPicturesFollowTheOrientation) {
  TFicheEssai f(GenreImpProfesseur);
  f.rapport.Orientation = 0;
  f.Afficher();
  // The name joins the orientation, the number of grids and a suffix. More rows than columns gives
  // Horizontal (1 x 2, 2 x 3), more columns than rows gives Vertical (3 x 2, 3 x 1), and a single
  // grid has no suffix.
  EXPECT_EQ(f.cadre.ImagesAgencement[static_cast<std::size_t>(f.Bouton(1, 1))], "Impportrait1ZOK");
  EXPECT_EQ(f.cadre.ImagesAgencement[static_cast<std::size_t>(f.Bouton(1, 2))], "Impportrait2ZOKHorizontal");
  EXPECT_EQ(f.cadre.ImagesAgencement[static_cast<std::size_t>(f.Bouton(3, 2))], "Impportrait6ZOKVertical");
  f.rapport.Orientation = 1;
  // The picture names are held in the frame, so they are loaded again after the orientation has
  // changed.
  f.cadre.ChargerImagesAgencement();
  EXPECT_EQ(f.cadre.ImagesAgencement[static_cast<std::size_t>(f.Bouton(3, 1))], "ImpPaysage3ZOKVertical");
  EXPECT_EQ(f.cadre.ImagesAgencement[static_cast<std::size_t>(f.Bouton(2, 3))], "ImpPaysage6ZOKHorizontal");
  // A saved arrangement outside the eight presses none.
  TFicheEssai g(GenreImpProfesseur);
  g.options.NombreGrilleXOption = 4;
  g.Afficher();
  EXPECT_EQ(g.cadre.AgencementPresse, -1);
}

TEST(OptionsFicheEmploi, RepeatingTheSameGridPrintsPagesPerSheetForTheRunOnly) {
  TFicheEssai f(GenreImpProfesseur);
  // Both options start true so that the run has something to switch off, and the end of the run
  // something to restore.
  f.options.AutoriserSautPageAnticipe = true;
  f.options.OptimiserNbGrillesParPage = true;
  f.options.GestionRenvois = RenvoisALaFin;
  f.Afficher();
  f.cadre.CliquerAgencement(f.Bouton(2, 2));
  // The box is clear before repeating; this is the user's own choice that must come back when
  // repetition is unticked.
  EXPECT_FALSE(f.cadre.RenvoisParBloc.Coche);
  f.cadre.CocherRepeter(true);
  // Footnotes arranged like the grids whatever the box showed, so not grouped at the end.
  EXPECT_TRUE(f.cadre.RenvoisParBloc.Coche);
  EXPECT_TRUE(f.options.EstRenvoisParBloc);
  EXPECT_FALSE(f.cadre.BoutonsRenvois[RenvoisALaFin].Actif);
  // The choice "at the end" is no longer available, so the working value moves to after each page.
  EXPECT_EQ(f.cadre.Travail.Renvois, RenvoisApresPage);
  EXPECT_FALSE(f.cadre.Maximiser.Actif);
  EXPECT_FALSE(f.cadre.SautPage.Actif);
  EXPECT_TRUE(f.cadre.SautPage.Coche);  // kept while disabled
  // Copied after the repeat box has had its effects and before the run, so the comparison below
  // sees only what the run left behind.
  const TValeursTravailEmploi utilisateur = f.cadre.Travail;
  {
    // The scope prepares the options for printing when built and gives them back when destroyed;
    // the checks inside the braces see the forced values.
    TPorteeRunOptionsEmploi run(f.cadre);
    // The four grids of 2 x 2 become four copies of a page holding one grid, where a run without
    // repetition has one copy of a page holding four.
    EXPECT_EQ(f.rapport.CopiesParFeuille, 4);
    EXPECT_EQ(f.options.NbGrillesMaxParPage, 1);
    EXPECT_TRUE(f.options.AutoriserRepetitionGrilles);
    EXPECT_FALSE(f.options.AutoriserSautPageAnticipe);
    EXPECT_FALSE(f.options.OptimiserNbGrillesParPage);
  }
  // The options are the user's again.
  EXPECT_EQ(f.rapport.CopiesParFeuille, 1);
  EXPECT_EQ(f.options.NbGrillesMaxParPage, 4);
  EXPECT_TRUE(f.options.AutoriserSautPageAnticipe);
  EXPECT_TRUE(f.options.OptimiserNbGrillesParPage);
  EXPECT_TRUE(f.options.AutoriserRepetitionGrilles);
  EXPECT_EQ(f.cadre.Travail, utilisateur);
  // Unticking the repeat box brings back the user's own choice.
  f.cadre.CocherRepeter(false);
  EXPECT_FALSE(f.cadre.RenvoisParBloc.Coche);
  EXPECT_FALSE(f.options.EstRenvoisParBloc);
  EXPECT_TRUE(f.cadre.Maximiser.Actif);
  // Without repetition the grids share the page.
  f.cadre.PreparerOptionsImpression();
  EXPECT_EQ(f.rapport.CopiesParFeuille, 1);
  EXPECT_EQ(f.options.NbGrillesMaxParPage, 4);
  EXPECT_TRUE(f.options.AutoriserSautPageAnticipe);
  f.cadre.EnregistrerOptions();
}

TEST(OptionsFicheEmploi, APDFPerResourceBreaksThePageAndPlacesGroupedFootnotesAfterEachPageForTheRunOnly) {
  TFicheEssai f(GenreImpProfesseur);
  f.options.GestionRenvois = RenvoisALaFin;
  // The target is attached before the display, since it decides whether the only-modified box is
  // shown.
  f.AvecCiblePDF(true);
  f.Afficher();
  EXPECT_FALSE(f.cadre.EmploisModifies.Visible);  // the only-modified box is the printer's
  // With one file per resource, "at the end" would gather the footnotes of all resources, so the
  // run places them after each page and allows the early page break, whatever the user's options
  // say.
  f.cadre.PreparerOptionsImpression();
  EXPECT_EQ(f.options.GestionRenvois, RenvoisApresPage);
  EXPECT_TRUE(f.options.AutoriserSautPageAnticipe);
  f.cadre.EnregistrerOptions();
  // Both forced values are gone once the run is over, and the user's grouping at the end is back.
  EXPECT_EQ(f.options.GestionRenvois, RenvoisALaFin);
  EXPECT_FALSE(f.options.AutoriserSautPageAnticipe);
  // One file for all: grouped at the end.
  f.cible.OptionsPDF()->UnDocumentParRessource = false;
  f.cadre.PreparerOptionsImpression();
  EXPECT_EQ(f.options.GestionRenvois, RenvoisALaFin);
  f.cadre.EnregistrerOptions();
}

TEST(OptionsFicheEmploi, OnlyModifiedTimetablesAreAPrinterRunsOutsideWeekByWeek) {
  TFicheEssai f(GenreImpProfesseur);
  f.options.ImprimerEmploisModifies = true;
  f.Afficher();
  EXPECT_TRUE(f.cadre.EmploisModifies.Visible);
  EXPECT_TRUE(f.cadre.EmploisModifies.Coche);
  // Outside week by week and without a PDF target the option goes through to the run unchanged.
  f.cadre.PreparerOptionsImpression();
  EXPECT_TRUE(f.options.ImprimerEmploisModifies);
  f.cadre.EnregistrerOptions();
  // Set after the display, so the preparation itself has to look at the mode; the option is off
  // for this run only and true again after it.
  f.options.ParSemaine = true;
  f.cadre.PreparerOptionsImpression();
  EXPECT_FALSE(f.options.ImprimerEmploisModifies);
  f.cadre.EnregistrerOptions();
  EXPECT_TRUE(f.options.ImprimerEmploisModifies);
}

TEST(OptionsFicheEmploi, AWeekChoiceOtherThanTheYearPrintsOneGridWithAllCoursesAndKeepsTheUsersChoice) {
  TFicheEssai f(GenreImpClasse);
  f.options.GrilleAImprimer = 1;
  // The class bit is there to show that the run removes the bit for the courses of the domain and
  // the user's filter comes back whole.
  f.options.FiltreCours = BitImp(impQueCoursDuDomaine) | BitImp(impAvecClassePourClasse);
  f.Afficher();
  EXPECT_TRUE(f.cadre.GrilleParPeriode.Coche);
  EXPECT_TRUE(f.cadre.CoursAnnuel.Coche);
  EXPECT_FALSE(f.cadre.CoursAnnuel.Actif);  // only with one grid for the year
  // Weeks 10 to 20 are not the whole year, so choosing between periods no longer applies and the
  // block is hidden by the next arrangement display.
  f.options.Semaines = TypeDomaineHebdomadaire::Intervalle(10, 20);
  f.cadre.AfficherAgencement();
  EXPECT_FALSE(f.cadre.BlocPeriodesVisible);
  {
    // The stored choices say one grid per period and only the courses of the domain; the run
    // overrides both without losing them.
    TPorteeRunOptionsEmploi run(f.cadre);
    EXPECT_EQ(f.options.GrilleAImprimer, 0);
    EXPECT_EQ(f.options.FiltreCours & BitImp(impQueCoursDuDomaine), 0);
  }
  EXPECT_EQ(f.options.GrilleAImprimer, 1);
  // The filter is rebuilt from the boxes, so it gains the components bit that was not in the
  // starting value: for a class that box keeps its initial tick.
  EXPECT_EQ(f.options.FiltreCours, BitImp(impQueCoursDuDomaine) | BitImp(impAvecClassePourClasse) |
                                      BitImp(impAvecComposantePourGroupe));
}

TEST(OptionsFicheEmploi, AnExceptionDuringARunLeavesTheUsersValuesAndTheSequenceShiftRestored) {
  TFicheEssai f(GenreImpProfesseur);
  TReglagesGrilleEcole r;
  // The afternoon starts at step 9, which is not a multiple of the 2 steps of a sequence. Counting
  // sequences from the afternoon therefore does not give the same boundaries as counting from the
  // start of the day.
  r.PasParJour = 20, r.PasParSequence = 2, r.DebutApresMidi = 9, r.SequencesDepuisApresMidi = true;
  TOptionsImprimableEmploi grille(r);
  grille.Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  grille.HorairesAffiches = 2;
  grille.RenduGrille->HeureDebut = 10, grille.RenduGrille->HeureFin = 15;
  // The frame now works on this grid's options; the fixture's own options play no part in the rest
  // of the test.
  f.cadre.Options = &grille;
  // The smallest source the layout frame can be given: one working day, one site, and hours and
  // sequences named after their numbers.
  struct TSource : ISourceCadresGrille {
    std::vector<std::string> JoursOuvres() override { return {"lundi"}; }
    std::vector<std::string> JoursOuvresCourts() override { return {"lun."}; }
    std::string HeurePlace(bool, std::uint32_t p) override { return std::to_string(p); }
    std::string LibelleSequence(std::uint32_t s) override { return "S" + std::to_string(s); }
    std::uint32_t NombreSites() override { return 1; }
  } source;
  TCadreDispositionGrille disposition;
  // Report and options must be the ones the options frame uses, so that both frames act on the
  // same bounds.
  disposition.Initialiser(f.rapport, grille, source, nullptr, nullptr);
  f.cadre.Disposition = &disposition;
  // True before the display and unticked after it: the false expected at the end shows that the
  // user's last choice survives, not the value the test began with.
  grille.RenduGrille->SeulementHorairesUtiles = true;
  f.Afficher();
  f.cadre.CliquerAgencement(f.Bouton(2, 1));
  f.cadre.CocherPlagesUtiles(false);
  // Taken just before the run instead of reusing 10 and 15, so the test compares with what the run
  // really found.
  const std::uint32_t debut = grille.RenduGrille->HeureDebut, fin = grille.RenduGrille->HeureFin;
  // The exception leaves the block through the scope's destructor, which is the only thing that
  // can put the shifted bounds back. Calls made by hand after the printing would be skipped.
  EXPECT_THROW(
      {
        TPorteeRunOptionsEmploi run(f.cadre);
        EXPECT_NE(grille.RenduGrille->HeureDebut, debut);  // shifted by the break
        EXPECT_EQ(grille.NbGrillesMaxParPage, 2);
        throw std::runtime_error("panne");
      },
      std::runtime_error);
  EXPECT_EQ(grille.RenduGrille->HeureDebut, debut);
  EXPECT_EQ(grille.RenduGrille->HeureFin, fin);
  EXPECT_FALSE(grille.RenduGrille->SeulementHorairesUtiles);
  // Two columns by one row, the arrangement clicked before the run.
  EXPECT_EQ(grille.NbGrillesMaxParPage, 2);
}

// ---- HTML publication

TEST(OptionsFicheEmploi, PublicationForcesOneGridPerPageFootnotesAfterEachPageAndHidesWhatPagesDoNotUse) {
  TFicheEssai f(GenreImpGroupe);
  f.options.PublicationHTML = true;
  // A saved 2 x 2 is there to be overridden: publication has to show and use 1 x 1.
  f.options.NombreGrilleXOption = 2, f.options.NombreGrilleYOption = 2;
  f.options.GrilleAImprimer = 1;
  f.options.SubstitutionFichiers = 0x02;
  f.Afficher();
  EXPECT_EQ(f.cadre.X(), 1);
  EXPECT_EQ(f.cadre.Y(), 1);
  EXPECT_EQ(f.cadre.AgencementPresse, 0);
  // Only the single-grid button remains, and it is the one pressed.
  EXPECT_EQ(f.cadre.AgencementsVisibles, (std::array<bool, 8>{true, false, false, false, false, false, false, false}));
  EXPECT_EQ(f.cadre.Travail.Renvois, RenvoisApresPage);
  EXPECT_FALSE(f.cadre.Repeter.Visible);
  EXPECT_FALSE(f.cadre.Maximiser.Visible);
  EXPECT_FALSE(f.cadre.SautPage.Visible);
  EXPECT_FALSE(f.cadre.OrientationVisible);
  EXPECT_FALSE(f.cadre.GroupeRenvoisVisible);
  // The kind is a group, which shows this line in an ordinary print, so it is publication that
  // hides it.
  EXPECT_FALSE(f.cadre.LigneGroupeVisible);
  EXPECT_TRUE(f.cadre.PublicationPlacee);
  EXPECT_TRUE(f.cadre.Substitution.Visible);
  // One box serves two bits. With a grid per period it shows and edits 0x02, with the whole year
  // 0x01, and its caption changes with the choice.
  EXPECT_TRUE(f.cadre.Substitution.Coche);
  EXPECT_EQ(f.cadre.LibelleSubstitution, "Remplacer les fichiers de l'année complète par les périodes");
  f.cadre.CocherSubstitution(false);
  EXPECT_EQ(f.options.SubstitutionFichiers, 0);
  f.cadre.ChoisirGrille(0);
  // The choice of grid alone swaps the caption, without a new display.
  EXPECT_EQ(f.cadre.LibelleSubstitution, "Remplacer les fichiers des périodes par l'année complète");
  f.cadre.CocherSubstitution(true);
  // The tick now lands in the other bit, because the whole year is chosen.
  EXPECT_EQ(f.options.SubstitutionFichiers, 0x01);
}

// ---- Hours, title, comment and footer

TEST(OptionsFicheEmploi, HourCaptionsFollowTheHoursShown) {
  TFicheEssai f(GenreImpProfesseur);
  // The captions are worked out from the option at each call, so no display is needed between the
  // changes.
  f.options.HorairesAffiches = 1;
  EXPECT_EQ(f.cadre.LibelleCadreHoraires(), "Encadrer les horaires");
  EXPECT_EQ(f.cadre.LibelleAxeHoraires(), "Heures");
  f.options.HorairesAffiches = 2;
  EXPECT_EQ(f.cadre.LibelleCadreHoraires(), "Encadrer les séquences");
  EXPECT_EQ(f.cadre.LibelleAxeHoraires(), "Séquences");
  f.options.HorairesAffiches = 3;
  // For the value 3 there is nothing to frame and the caption is empty.
  EXPECT_EQ(f.cadre.LibelleCadreHoraires(), "");
}

TEST(OptionsFicheEmploi, TitleBoxesCommentAndFooterAreBounded) {
  TFicheEssai f(GenreImpProfesseur);
  f.options.ComplementTitre = BitImp(impComplementPrenom) | BitImp(impComplementDiscipline);
  f.Afficher();
  EXPECT_FALSE(f.cadre.ComplementsTitre[0].Coche);
  EXPECT_TRUE(f.cadre.ComplementsTitre[1].Coche);
  EXPECT_TRUE(f.cadre.ComplementsTitre[3].Coche);
  // These boxes write to the options at once: adding civility and removing discipline leaves first
  // name and civility, with no EnregistrerOptions.
  f.cadre.CocherComplementTitre(0, true);
  f.cadre.CocherComplementTitre(3, false);
  EXPECT_EQ(f.options.ComplementTitre, BitImp(impComplementPrenom) | BitImp(impComplementCivilite));
  // The period and dates boxes are working values until a run.
  f.cadre.CocherTitreDates(true);
  EXPECT_EQ(f.options.ContenuTitre & BitImp(impTitreDatesPeriode), 0);
  f.cadre.EnregistrerOptions();
  EXPECT_NE(f.options.ContenuTitre & BitImp(impTitreDatesPeriode), 0);

  // 100 characters is the longest comment accepted. The text with 101 and the one with a line
  // break are refused and leave the stored comment as it was.
  const std::string cent(100, 'e');
  EXPECT_TRUE(f.cadre.SaisirCommentaire(cent));
  EXPECT_FALSE(f.cadre.SaisirCommentaire(cent + "e"));
  EXPECT_FALSE(f.cadre.SaisirCommentaire("deux\nlignes"));
  EXPECT_EQ(f.options.CommentaireTitre, cent);
  EXPECT_TRUE(f.cadre.SaisirPiedGrille("  Bon courage  "));
  // The footer is stored without its surrounding spaces.
  EXPECT_EQ(f.options.PiedGrilles, "Bon courage");
  EXPECT_FALSE(f.cadre.SaisirPiedGrille(std::string(81, 'x')));
  // Characters are counted, not bytes.
  std::string accents;
  // In UTF-8 each "é" takes two bytes, so these 80 characters are 160 bytes; a limit counted in
  // bytes would refuse them.
  for (int i = 0; i < 80; ++i) accents += "é";
  EXPECT_TRUE(f.cadre.SaisirPiedGrille(accents));
  EXPECT_EQ(f.options.PiedGrilles, accents);
  EXPECT_FALSE(f.cadre.SaisirPiedGrille(accents + "é"));
}

// ---- Course filter

TEST(OptionsFicheEmploi, TheCourseFilterIsReadFromItsBoxesAndTheComponentsBoxOnlyForGroups) {
  TFicheEssai g(GenreImpGroupe);
  // Without the components bit and without the bit for the courses of the domain, a group print
  // must show the components box clear and "all courses" ticked.
  g.options.FiltreCours = BitImp(impAvecPartiePourPartie);
  g.Afficher();
  EXPECT_FALSE(g.cadre.FiltresCours[FiltreComposantesGroupe].Coche);
  EXPECT_TRUE(g.cadre.FiltresCours[FiltrePartiePourPartie].Coche);
  EXPECT_TRUE(g.cadre.TousLesCours.Coche);
  g.cadre.CocherFiltreCours(FiltreComposantesGroupe, true);
  // Adds the domain bit to the two course bits: the filter holds the sum of the boxes, not just
  // the last one clicked.
  g.cadre.ChoisirCoursAnnuel(true);
  EXPECT_EQ(g.options.FiltreCours,
            BitImp(impQueCoursDuDomaine) | BitImp(impAvecComposantePourGroupe) | BitImp(impAvecPartiePourPartie));
  g.cadre.CocherCoursAnnules(true);
  EXPECT_TRUE(g.options.AvecCoursAnnules);
  TFicheEssai c(GenreImpClasse);
  // Even an empty filter does not clear this box, because its bit is read only for a group print.
  c.options.FiltreCours = 0;
  c.Afficher();
  EXPECT_TRUE(c.cadre.FiltresCours[FiltreComposantesGroupe].Coche);  // keeps its initial tick
}

// ---- The information tree

TEST(OptionsFicheEmploi, TheInformationTreeOfEachKind) {
  TFicheEssai p(GenreImpProfesseur);
  p.Afficher();
  // The component count is a child of the components node, hence its dot.
  EXPECT_EQ(Textes(p.arbre.Arbre), (std::vector<std::string>{"Professeur principal de ...", "Durée", "AHE", "HSA", "Infos",
                                                              "Composantes des groupes", ".Effectif des composantes"}));
  TFicheEssai c(GenreImpClasse);
  c.Afficher();
  // The name format appears twice, once for the main teacher and once for the teaching team. Each
  // has its own nodes, so the two can be set separately.
  EXPECT_EQ(Textes(c.arbre.Arbre),
            (std::vector<std::string>{"Professeur principal", ".Abréviation", ".Nom", "..Civilité", "..Prénom",
                                      "...Uniquement l'initiale", "Infos", "Équipe pédagogique", ".Formatage des noms",
                                      "..Abréviation", "..Nom", "...Civilité", "...Prénom", "....Uniquement l'initiale",
                                      ".Complète", ".En fonction des cours affichés", ".Matière enseignée",
                                      ".Heures enseignées"}));
  TFicheEssai e(GenreImpEleve);
  e.Afficher();
  // A pupil print does have an information panel, but not this node.
  EXPECT_EQ(e.arbre.Arbre.ParIdentifiant(TagInfoInfos), nullptr);
  TFicheEssai g(GenreImpGroupe);
  g.Afficher();
  EXPECT_EQ(Textes(g.arbre.Arbre), (std::vector<std::string>{"Composantes des groupes", ".Effectif des composantes"}));
  TFicheEssai s(GenreImpSalle);
  s.Afficher();
  EXPECT_TRUE(s.arbre.Arbre.EstVide());
}

TEST(OptionsFicheEmploi, OptionButtonsOfTheTreeAreChosenFromTheirBitsAndWrittenBackInTreeOrder) {
  struct Cas {
    std::uint8_t Format;
    bool Abreviation;
  };
  // The abbreviation is chosen only when its bit stands without the name bit. Both bits together,
  // or none, fall back to the name.
  const Cas cas[] = {{BitImp(impNomAbreviation), true},
                     {BitImp(impNomAbreviation) | BitImp(impNomNom), false},
                     {BitImp(impNomNom), false},
                     {0, false}};
  for (const Cas& k : cas) {
    TFicheEssai c(GenreImpClasse);
    c.options.InfosComplementaires.FormatNomProf = k.Format;
    c.Afficher();
    EXPECT_EQ(c.arbre.Arbre.EstCoche(TagInfoPPAbreviation), k.Abreviation) << static_cast<int>(k.Format);
    // The two buttons exclude each other, so one of them is always the opposite of the other.
    EXPECT_EQ(c.arbre.Arbre.EstCoche(TagInfoPPNom), !k.Abreviation);
  }
  TFicheEssai c(GenreImpClasse);
  // The team is asked for without the bit that limits it to the courses shown, which reads as the
  // complete team.
  c.options.InfosComplementaires.Infos = BitInfo(impInfoEquipePedagogique);
  c.Afficher();
  EXPECT_TRUE(c.arbre.Arbre.EstCoche(TagInfoEqComplete));
  // The teaching team according to the courses shown: bit 9 set; complete: clear.
  c.arbre.Cocher(TagInfoEqSelonCours, true);
  c.cadre.RelacherArbreInfos(true);
  EXPECT_TRUE(c.options.InfosComplementaires.Avec(impInfoEquipeSelonCoursAffiches));
  c.arbre.Cocher(TagInfoEqComplete, true);
  c.cadre.RelacherArbreInfos(false);  // not over a node: nothing written
  EXPECT_TRUE(c.options.InfosComplementaires.Avec(impInfoEquipeSelonCoursAffiches));
  c.cadre.RelacherArbreInfos(true);
  EXPECT_FALSE(c.options.InfosComplementaires.Avec(impInfoEquipeSelonCoursAffiches));
  c.arbre.Cocher(TagInfoPPAbreviation, true);
  c.arbre.Cocher(TagInfoEqPrenom, true);
  c.cadre.RelacherArbreInfos(true);
  // Choosing the abbreviation drops the name bit but keeps civility, which was ticked under the
  // name: an option button does not clear the boxes below its neighbour.
  EXPECT_EQ(c.options.InfosComplementaires.FormatNomProf, BitImp(impNomAbreviation) | BitImp(impNomCivilite));
  // The team's format is written separately and just gains the first name; the main teacher's
  // abbreviation does not touch it.
  EXPECT_EQ(c.options.InfosComplementaires.FormatNomEqPed,
            BitImp(impNomNom) | BitImp(impNomCivilite) | BitImp(impNomPrenom));
}

TEST(OptionsFicheEmploi, HiddenGroupsInTheCoursesDisableTheComponentsNodeWhichPrintsNothingButStaysSaved) {
  TFicheEssai p(GenreImpProfesseur);
  p.options.InfosComplementaires.Infos = BitInfo(impInfoComposantesGroupes) | BitInfo(impInfoDureeService);
  // Set before the display, which decides from it whether the components node is active.
  p.options.Rendu().ClasseGroupePartie.Actif = false;
  p.Afficher();
  // The node stays ticked while disabled, so the user's choice is still visible and can be saved.
  EXPECT_TRUE(p.arbre.Arbre.EstCoche(TagInfoComposantes));
  EXPECT_FALSE(p.arbre.Arbre.EstActif(TagInfoComposantes));
  {
    TPorteeRunOptionsEmploi run(p.cadre);
    // Only the components bit is removed for the run; the neighbouring duration bit checks that
    // the others are kept.
    EXPECT_FALSE(p.options.InfosComplementaires.Avec(impInfoComposantesGroupes));
    EXPECT_TRUE(p.options.InfosComplementaires.Avec(impInfoDureeService));
  }
  EXPECT_TRUE(p.options.InfosComplementaires.Avec(impInfoComposantesGroupes));
  p.options.Rendu().ClasseGroupePartie.Actif = true;
  // Brings the node up to date after the courses' content has changed, without filling the tree
  // again.
  p.cadre.ActualiserComposantes();
  EXPECT_TRUE(p.arbre.Arbre.EstActif(TagInfoComposantes));
}

// ---- Saved and read back

TEST(OptionsFicheEmploi, WhatTheUserSetIsSavedAndReadBackAndAMissingKeyKeepsItsDefault) {
  TFicheEssai f(GenreImpClasse);
  f.Afficher();
  f.cadre.CliquerAgencement(f.Bouton(1, 2));
  f.cadre.ChoisirRenvois(RenvoisSousGrille);
  f.cadre.CocherGrillesSansCours(true);
  f.cadre.CocherPlagesUtiles(true);
  f.cadre.CocherTitreDates(true);
  f.cadre.ChoisirGrille(1);
  f.cadre.CocherFiltreCours(FiltrePartiePourClasse, false);
  ASSERT_TRUE(f.cadre.SaisirPiedGrille("Pied"));
  f.arbre.Cocher(TagInfoInfos, true);
  f.cadre.RelacherArbreInfos(true);
  // Needed before the exchange: the arrangement, the title dates and the other working values
  // reach the options only here, and would be missing from the bag.
  f.cadre.EnregistrerOptions();
  auto sac = CreerPossede<TProprietes>();
  f.options.Echanger(*sac, seEcrire);

  TFicheEssai g(GenreImpClasse);
  // The same Echanger serves both directions, its last argument saying whether the bag is written
  // or read.
  g.options.Echanger(*sac, seLire);
  g.Afficher();
  // Compares all the working values in one go; the checks after it show that the controls were set
  // from them as well.
  EXPECT_EQ(g.cadre.Travail, f.cadre.Travail);
  EXPECT_EQ(g.cadre.AgencementPresse, f.Bouton(1, 2));
  EXPECT_TRUE(g.cadre.GrilleParPeriode.Coche);
  EXPECT_TRUE(g.cadre.BoutonsRenvois[RenvoisSousGrille].Coche);
  EXPECT_TRUE(g.cadre.PlagesUtiles.Coche);
  EXPECT_TRUE(g.cadre.TitreDates.Coche);
  EXPECT_FALSE(g.cadre.FiltresCours[FiltrePartiePourClasse].Coche);
  EXPECT_EQ(g.cadre.PiedGrille, "Pied");
  EXPECT_TRUE(g.arbre.Arbre.EstCoche(TagInfoInfos));

  // A bag holding only some keys: the others keep their defaults, each key read on its own.
  auto partiel = CreerPossede<TProprietes>();
  // 2 is the stored form of the choice "after each page", as the check on the working value shows.
  std::int32_t renvois = 2;
  bool vides = true;
  // The exchange functions take a variable, since the same call can also read into it; hence the
  // two locals.
  partiel->EchangerEntier("GestionRenvois", renvois, seEcrire);
  partiel->EchangerBooleen("IgnorerGrillesVides", vides, seEcrire);
  TFicheEssai h(GenreImpClasse);
  h.options.Echanger(*partiel, seLire);
  h.Afficher();
  EXPECT_EQ(h.cadre.Travail.Renvois, RenvoisApresPage);
  EXPECT_TRUE(h.cadre.Travail.GrillesSansCours);
  EXPECT_EQ(h.cadre.AgencementPresse, 0);
  // A new fixture supplies the default filter, so the test does not spell out a value that could
  // change.
  EXPECT_EQ(h.options.FiltreCours, TFicheEssai(GenreImpClasse).options.FiltreCours);
}
