// The planning-by-week print dialog's rules: its targets, caption and week label, its own
// controls and the options they set, the saved keys, and the run's form of the options kept
// for the run only whatever ends it.
#include "print/timetables/models/FichePlanningParSemaine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionOptions.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/timetables/models/CadreDispositionGrille.h"
#include "print/timetables/models/CadresImpressionGrille.h"
#include "print/timetables/OptionsEmploi.h"
#include "print/timetables/OutilsCiblesCadres.h"
#include "ui/kit/models/Proprietes.h"

using namespace brevanor;

namespace {

// A dialog of one display genre on a base of three periods (the whole year included): weeks
// 36 to 44 and 45 to 52 besides the year.
struct TPlanningEssai {
  // The constructor hooks the model to this object's own report and options, then creates the
  // options, so a test can check or change them before the dialog is displayed. Genre 2 stands for
  // teachers, 3 for classes and 6 for rooms.
  explicit TPlanningEssai(std::uint8_t genre) {
    m.Emploi.Genre = genre;
    m.Emploi.Periodes = {{"Année", TypeDomaineHebdomadaire::AnneeEntiere()},
                         {"Période 1", TypeDomaineHebdomadaire::Intervalle(36, 44)},
                         {"Période 2", TypeDomaineHebdomadaire::Intervalle(45, 52)}};
    // The text shows the first and last week numbers instead of real dates, so expected captions
    // depend on the weeks alone: 36 to 44 gives "du 36 au 44".
    m.Emploi.TexteDates = [](const TypeDomaineHebdomadaire& w) {
      return "du " + std::to_string(TMethodesDomaine::PremiereSemaine(w)) + " au " +
             std::to_string(TMethodesDomaine::DerniereSemaine(w));
    };
    m.Cadre().OptionsRapport = &rapport;
    m.Cadre().Options = &options;
    // The lambda holds this object's address. A copied or moved dialog would go on counting in the
    // first one, so each test builds its dialogs in place.
    m.Cadre().SurApercu = [this] { ++apercus; };
    // This call comes after the pointers are set because it writes to the options: ParSemaine and
    // SemainesEnTranches are expected true without any call to Afficher.
    m.OptionsCreation(TypeDomaineHebdomadaire::AnneeEntiere(), 1);
  }
  // Defaults go in before the controls are filled. A field that has a default, such as
  // NombreGrilleXOption, loses what the test gave it earlier, while NbTranchesParGrille keeps its
  // value. Tests that need a non-default target set it after this call.
  void Afficher() {
    m.ValeursParDefaut();
    m.AfficherOptions();
  }
  // The report and options are declared before the model, so they are destroyed after it and its
  // raw pointers stay valid for its whole life.
  TOptionsRapport rapport;
  TOptionsImprimableEmploi options;
  TModeleFichePlanningParSemaine m;
  int apercus = 0;
};

}  // namespace

TEST(FichePlanningParSemaine, PrintsWeeksAsBandsToPrinterPdfOrEmailNeverHtml) {
  TPlanningEssai professeurs(2);
  EXPECT_TRUE(professeurs.options.ParSemaine);
  EXPECT_TRUE(professeurs.options.SemainesEnTranches);
  // Targets are plain numbers: 1 is the printer, 2 e-mail and 3 PDF. Their order in the list is
  // checked too.
  EXPECT_EQ(professeurs.m.Emploi.Cibles(), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(TPlanningEssai(3).m.Emploi.Cibles(), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(TPlanningEssai(6).m.Emploi.Cibles(), (std::vector<std::uint8_t>{1, 3}));  // rooms: no e-mail
  EXPECT_FALSE(professeurs.m.Emploi.ACible(4));
  // The defaults: one grid, the data title, the printer; the teacher left out of his courses.
  professeurs.options.NombreGrilleXOption = 2;
  // Both values are moved away from their defaults first, so the checks after Afficher prove a
  // reset and not just an initial state.
  professeurs.m.Emploi.Cible = 3;
  professeurs.Afficher();
  EXPECT_EQ(professeurs.options.NombreGrilleXOption, 1);
  EXPECT_EQ(professeurs.m.Emploi.Cible, 1);
  EXPECT_FALSE(professeurs.options.Rendu().Professeur.Actif);
  EXPECT_FALSE(professeurs.rapport.TitreRapport.empty());
  TPlanningEssai salles(6);
  salles.Afficher();
  // The same rule as for teachers: a grid leaves out the kind of resource it is printed for. A
  // room's grid therefore drops the room but still names the teacher.
  EXPECT_FALSE(salles.options.Rendu().Salle.Actif);
  EXPECT_TRUE(salles.options.Rendu().Professeur.Actif);
}

TEST(FichePlanningParSemaine, CaptionAndWeekLabel) {
  TPlanningEssai p(3);
  p.m.ModifierSemaines(TypeDomaineHebdomadaire::Intervalle(36, 44));
  EXPECT_EQ(p.m.TitreFenetre(), "Impression du planning par semaine des classes à la semaine - du 36 au 44");
  // The label is a period's name only when the chosen weeks equal that period exactly, here 36 to
  // 44.
  EXPECT_EQ(p.m.LibelleSemaines(), "(Période 1)");
  TypeDomaineHebdomadaire w = TypeDomaineHebdomadaire::Intervalle(36, 44);
  // Weeks 36 to 45 cover the first period and one week of the second, so they equal no period and
  // the label turns to custom.
  w.Inclure(45);
  p.m.ModifierSemaines(w);
  EXPECT_EQ(p.m.LibelleSemaines(), "(Perso.)");
  EXPECT_EQ(p.options.Semaines, w);
  // Adding 48 to 36-45 leaves a gap at 46 and 47.
  w.Inclure(48);  // not one run of weeks: no dates
  p.m.ModifierSemaines(w);
  EXPECT_EQ(p.m.TitreFenetre(), "Impression du planning par semaine des classes à la semaine");
  // Weeks 36 to 52 are exactly both periods together, hence two out of two. The whole-year entry
  // is in the list as well but is not counted.
  p.m.ModifierSemaines(TypeDomaineHebdomadaire::Intervalle(36, 52));
  EXPECT_EQ(p.m.LibelleSemaines(), "(2/2)");
  p.m.ModifierSemaines({});
  EXPECT_EQ(p.m.LibelleSemaines(), "(Vide)");
  // A result of 0 from rfind started at position 0 means the caption begins with this text;
  // whatever follows it is not checked.
  EXPECT_EQ(TPlanningEssai(6).m.TitreFenetre().rfind("Impression du planning par semaine des salles à la semaine", 0), 0u);
}

TEST(FichePlanningParSemaine, OwnControlsSetTheirOptions) {
  TPlanningEssai p(2);
  // One week per grid is the case where maximising is disabled, and the columns orientation
  // decides the saved key read further down.
  p.options.NbTranchesParGrille = 1;
  p.options.RenduGrille->HorairesEnLignes = false;
  p.Afficher();
  EXPECT_EQ(TModeleFichePlanningParSemaine::ElementsSemainesParGrille().size(), 49u);
  EXPECT_EQ(TModeleFichePlanningParSemaine::ElementsSemainesParGrille().back(), "49");
  // One week per grid: nothing to maximise.
  EXPECT_FALSE(p.m.MaximiserTranche.Actif);
  // Ticking a disabled box must leave the option as it was, not store a value that would take
  // effect later.
  p.m.CocherMaximiserTranche(true);
  EXPECT_FALSE(p.options.OptimiserNbLignesParPage);
  p.m.ChoisirSemainesParGrille(2);
  EXPECT_TRUE(p.m.MaximiserTranche.Actif);
  EXPECT_EQ(p.options.NbTranchesParGrille, 2);
  // The display, the ignored tick and the choice of two weeks together ask for one preview
  // refresh.
  EXPECT_EQ(p.apercus, 1);
  // The preview gets one label per week of the grid, numbered from 1 and not by the real week
  // numbers.
  EXPECT_EQ(p.m.LibellesTranchesApercu(), (std::vector<std::string>{"S 1", "S 2"}));
  p.m.CocherMaximiserTranche(true);
  EXPECT_TRUE(p.options.OptimiserNbLignesParPage);
  // These are the values just outside the list, which runs from 1 to 49. They are refused rather
  // than brought back to the nearest bound, so the earlier 2 stays.
  for (std::int32_t refuse : {0, 50}) {
    p.m.ChoisirSemainesParGrille(refuse);
    EXPECT_EQ(p.options.NbTranchesParGrille, 2);
  }
  p.m.CocherSemainesSansCours(true);
  // Weeks are the bands of this planning, so the box for weeks without courses acts on the bands
  // and leaves the filter on hours alone.
  EXPECT_TRUE(p.options.RenduGrille->SeulementTranchesUtiles);
  EXPECT_FALSE(p.options.RenduGrille->SeulementHorairesUtiles);
  p.m.CocherCoursAnnules(true);
  EXPECT_TRUE(p.options.AvecCoursAnnules);
  EXPECT_EQ(p.m.CleMaximiserTranche(), "FicImpressionPlanningMaximiserTailleLignes");
  // The orientation picks the key: bands are columns when the hours are in rows, and rows
  // otherwise. Each orientation thus remembers its own setting.
  p.options.RenduGrille->HorairesEnLignes = true;
  EXPECT_EQ(p.m.CleMaximiserTranche(), "FicImpressionPlanningMaximiserTailleColonnes");
  // A saved count past the list shows its last item.
  TPlanningEssai q(2);
  q.options.NbTranchesParGrille = 60;
  q.Afficher();
  EXPECT_EQ(q.m.SemainesParGrille, 49);
}

TEST(FichePlanningParSemaine, ControlsByKind) {
  TPlanningEssai classes(3), salles(6), professeurs(2);
  for (TPlanningEssai* p : {&classes, &salles, &professeurs}) p->Afficher();
  // Classes: the four class and part filter boxes, no title complement.
  EXPECT_TRUE(classes.m.Cadre().LignesClasseVisible);
  for (const auto& c : classes.m.Cadre().ComplementsTitre) EXPECT_FALSE(c.Visible);
  // Rooms: only the capacity; teachers: civility, first name and discipline.
  EXPECT_FALSE(salles.m.Cadre().LignesClasseVisible);
  // Entry 2 of the complements is the capacity; entries 0, 1 and 3 belong to teachers.
  EXPECT_TRUE(salles.m.Cadre().ComplementsTitre[2].Visible);
  EXPECT_FALSE(salles.m.Cadre().ComplementsTitre[0].Visible);
  EXPECT_TRUE(professeurs.m.Cadre().ComplementsTitre[0].Visible && professeurs.m.Cadre().ComplementsTitre[1].Visible &&
              professeurs.m.Cadre().ComplementsTitre[3].Visible);
  EXPECT_FALSE(professeurs.m.Cadre().ComplementsTitre[2].Visible);
  for (TPlanningEssai* p : {&classes, &salles, &professeurs}) EXPECT_TRUE(p->m.Cadre().CoursAnnules.Visible);
  // The filter boxes set bits 1 to 4.
  classes.m.Cadre().CocherFiltreCours(FiltrePartiePourClasse, false);
  EXPECT_EQ(classes.options.FiltreCours & BitImp(impAvecPartiePourClasse), 0);
  classes.m.Cadre().CocherFiltreCours(FiltrePartiePourPartie, true);
  EXPECT_NE(classes.options.FiltreCours & BitImp(impAvecPartiePourPartie), 0);
}

TEST(FichePlanningParSemaine, OnePeriodClearsThePeriodFromTheTitle) {
  TPlanningEssai p(2);
  // Only the whole-year entry remains, so there is no period left to choose.
  p.m.Emploi.Periodes.resize(1);
  p.options.GrilleAImprimer = 1;
  // The period bit is set on purpose, so that its absence after the display shows it was removed.
  p.options.ContenuTitre = BitImp(impTitreRessource) | BitImp(impTitreNomPeriode);
  p.Afficher();
  EXPECT_FALSE(p.m.Emploi.ChoixPeriodesVisible());
  EXPECT_EQ(p.options.GrilleAImprimer, 0);
  // The check reads the dialog's working copy of the title content, not the options passed in.
  EXPECT_EQ(p.m.Cadre().Travail.ContenuTitre & BitImp(impTitreNomPeriode), 0);
}

TEST(FichePlanningParSemaine, SavedKeysReadEachOnItsOwn) {
  TPlanningEssai p(2);
  auto sac = CreerPossede<TProprietes>();
  sac->Modifier("ChoixDonnees", ValeurPropEntier(1));
  // Target 4 is not offered for teachers, so reading it leaves the current target at 1. The
  // missing tab key likewise leaves the tab at 0, and neither stops ChoixDonnees from being read.
  sac->Modifier("CibleCourante", ValeurPropEntier(4));  // no publication here: kept
  p.m.Emploi.LireProprietes(*sac);
  EXPECT_EQ(p.m.Emploi.ChoixDonnees, 1);
  EXPECT_EQ(p.m.Emploi.Cible, 1);
  EXPECT_EQ(p.m.Emploi.NumeroOnglet, 0);
  p.m.Emploi.Cible = 2, p.m.Emploi.NumeroOnglet = 3;
  // The same bag still holds the refused 4. Writing must replace it with 2, or the second dialog
  // would fall back to target 1.
  p.m.Emploi.EcrireProprietes(*sac);
  TPlanningEssai q(2);
  q.m.Emploi.LireProprietes(*sac);
  EXPECT_EQ(q.m.Emploi.Cible, 2);
  EXPECT_EQ(q.m.Emploi.NumeroOnglet, 3);
  // The options' own keys keep the weeks per grid and the maximised bands.
  p.options.NbTranchesParGrille = 7;
  p.options.OptimiserNbLignesParPage = true;
  // A separate bag shows that the options save and read their keys without the dialog's.
  auto options = CreerPossede<TProprietes>();
  p.options.EcrireProprietes(*options);
  TOptionsImprimableEmploi relues;
  relues.LireProprietes(*options);
  EXPECT_EQ(relues.NbTranchesParGrille, 7);
  EXPECT_TRUE(relues.OptimiserNbLignesParPage);
}

TEST(FichePlanningParSemaine, RunFormForTheRunOnlyOnEveryExit) {
  TPlanningEssai p(3);
  TReglagesGrilleEcole r;
  // The afternoon starts at step 9 and sequences are counted from it, so the hours 10 to 15 set
  // below lie in the afternoon and have to be shifted for the run.
  r.PasParJour = 20, r.PasParSequence = 2, r.DebutApresMidi = 9, r.SequencesDepuisApresMidi = true;
  TOptionsImprimableEmploi grille(r);
  grille.HorairesAffiches = 2;
  grille.RenduGrille->HeureDebut = 10, grille.RenduGrille->HeureFin = 15;
  // These options replace the ones wired by the constructor, so OptionsCreation has to run again
  // to prepare them.
  p.m.Cadre().Options = &grille;
  p.m.OptionsCreation(TypeDomaineHebdomadaire::Intervalle(36, 44), 1);
  struct TSource : ISourceCadresGrille {
    std::vector<std::string> JoursOuvres() override { return {"lundi"}; }
    std::vector<std::string> JoursOuvresCourts() override { return {"lun."}; }
    std::string HeurePlace(bool, std::uint32_t pl) override { return std::to_string(pl); }
    std::string LibelleSequence(std::uint32_t s) override { return "S" + std::to_string(s); }
    std::uint32_t NombreSites() override { return 1; }
  } source;
  TCadreDispositionGrille disposition;
  disposition.Initialiser(p.rapport, grille, source, nullptr, nullptr);
  p.m.Cadre().Disposition = &disposition;
  // The filter, the period and the copies per sheet get values that the run must change, so both
  // the change and the return to them can be seen.
  grille.FiltreCours = BitImp(impQueCoursDuDomaine) | BitImp(impAvecClassePourClasse);
  grille.GrilleAImprimer = 1;
  grille.NbTranchesParGrille = 4;
  grille.GestionRenvois = RenvoisALaFin;
  p.rapport.CopiesParFeuille = 3;
  p.Afficher();
  // This replaces the end-of-document footnotes set above. It is a choice made in the dialog, so
  // it must outlive the run, unlike the run's own adjustments.
  p.m.Cadre().ChoisirRenvois(RenvoisSousGrille);
  // The starting hour is read after the display and the footnote choice, just before the run, to
  // serve as the reference for both the shift and the return.
  const std::uint32_t debut = grille.RenduGrille->HeureDebut;

  // A run that throws: the run's form during it, the user's after it.
  bool vu = false;
  TActionsRunFicheEmploi a;
  // The return type is spelled out because the body only throws, and would otherwise be deduced as
  // void. The checks sit inside the callback since the run's form exists only while it executes.
  a.Executer = [&]() -> bool {
    vu = true;
    EXPECT_EQ(grille.FiltreCours & BitImp(impQueCoursDuDomaine), 0);  // weeks 36-44 are not the year
    EXPECT_EQ(grille.GrilleAImprimer, 0);
    EXPECT_EQ(p.rapport.CopiesParFeuille, 1);
    EXPECT_EQ(grille.GestionRenvois, RenvoisSousGrille);
    EXPECT_EQ(grille.NbGrillesMaxParPage, 1);
    EXPECT_TRUE(grille.AutoriserSautPageAnticipe);
    EXPECT_EQ(grille.NbTranchesMin, 4);  // short grids keep the height of a full one's bands
    EXPECT_NE(grille.RenduGrille->HeureDebut, debut);  // shifted by the afternoon
    throw std::runtime_error("panne");
  };
  std::vector<std::uint8_t> memorises;
  a.Memoriser = [&](std::uint8_t g) {
    memorises.push_back(g);
    return true;
  };
  // The exception must reach the caller as it is, with the options already put back when it
  // arrives.
  EXPECT_THROW((void)p.m.Lancer(false, a), std::runtime_error);
  // Without this check, a throw that came before the callback would pass the test with none of the
  // inner checks done.
  EXPECT_TRUE(vu);
  EXPECT_NE(grille.FiltreCours & BitImp(impQueCoursDuDomaine), 0);
  EXPECT_EQ(grille.GrilleAImprimer, 1);
  EXPECT_EQ(p.rapport.CopiesParFeuille, 3);
  EXPECT_EQ(grille.GestionRenvois, RenvoisSousGrille);  // the user's choice
  EXPECT_FALSE(grille.AutoriserSautPageAnticipe);
  EXPECT_EQ(grille.NbTranchesMin, 0);
  EXPECT_EQ(grille.RenduGrille->HeureDebut, debut);

  // Maximised bands lay out no minimum; a run that answered true records nothing.
  grille.OptimiserNbLignesParPage = true;
  a.Executer = [&] {
    EXPECT_EQ(grille.NbTranchesMin, 0);
    return true;
  };
  EXPECT_EQ(p.m.Lancer(false, a), TIssueRunFicheEmploi::Reussi);
  // The list is never cleared, so being empty here covers the run that threw as well as the
  // successful one.
  EXPECT_TRUE(memorises.empty());
}

TEST(FichePlanningParSemaine, EmptyWeeksOrCancelledRecipientsRunNothingGroupedFootnotesPerResourcePdf) {
  TPlanningEssai p(3);
  p.Afficher();
  int executions = 0;
  std::vector<std::string> messages;
  TActionsRunFicheEmploi a;
  // The counter is the proof that the two refusals below stop before any printing.
  a.Executer = [&] {
    ++executions;
    return true;
  };
  a.Message = [&](const std::string& t) { messages.push_back(t); };
  p.m.ModifierSemaines({});
  EXPECT_EQ(p.m.Lancer(false, a), TIssueRunFicheEmploi::DomaineVide);
  EXPECT_EQ(messages, std::vector<std::string>{"Sélectionnez un domaine d'impression !"});
  p.m.ModifierSemaines(TypeDomaineHebdomadaire::Intervalle(36, 44));
  p.m.Emploi.Cible = 2;
  // Only the e-mail target asks for recipients. This callback goes on answering false, yet the PDF
  // run at the end succeeds.
  a.ChoisirDestinataires = [] { return false; };
  EXPECT_EQ(p.m.Lancer(false, a), TIssueRunFicheEmploi::Annule);
  EXPECT_EQ(executions, 0);

  // A PDF of one document per resource: grouped footnotes come after each page, for the run.
  TListeCibleRapport cibles;
  cibles.SetCible(CreerPossede<essai::TCibleCadreEssai<TOptionsCiblePDF>>(nullptr), CibleGrillePDF);
  TCadreCibleGrille cible;
  cible.ListeCibles = &cibles;
  cible.Cible = CibleGrillePDF;
  // One document per resource leaves no common end where grouped footnotes could go, so the run
  // moves them after each page.
  cible.OptionsPDF()->UnDocumentParRessource = true;
  p.m.Cadre().Cible = &cible;
  // The PDF is selected twice, in the frame's target and in the dialog's own target number.
  p.m.Emploi.Cible = 3;
  p.m.Cadre().ChoisirRenvois(RenvoisALaFin);
  a.Executer = [&] {
    EXPECT_EQ(p.options.GestionRenvois, RenvoisApresPage);
    return true;
  };
  EXPECT_EQ(p.m.Lancer(false, a), TIssueRunFicheEmploi::Reussi);
  EXPECT_EQ(p.options.GestionRenvois, RenvoisALaFin);
}
