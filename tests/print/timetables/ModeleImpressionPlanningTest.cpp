// The planning print dialog's rules without a window, on a school built through the orders: the
// kinds the displays give, the days, periods, grids per page and footnotes, the teacher labels,
// the saved options read key by key, and a run that lists the data choice's resources and puts
// the user's values back whatever ends it.
#include "print/timetables/models/ModeleImpressionPlanning.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "OutilsBlocsEssai.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionContexte.h"
#include "print/timetables/models/CadreContenuGrille.h"
#include "print/timetables/models/CadresImpressionGrille.h"
#include "print/timetables/ImprimablePlanning.h"
#include "print/timetables/RessourcesGrille.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// Lists the school's teachers for every choice but the extraction, which holds the first only.
struct SourcesPlanningEssai : ISourcesRessourcesImp {
  std::vector<std::uint32_t> Professeurs;
  // Each call is recorded, genre then choice, before the list is built. The genre selects nothing:
  // the entries are teachers whatever is asked.
  std::vector<std::pair<std::int32_t, std::uint8_t>> Demandes;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genre, std::uint8_t choix) override {
    Demandes.emplace_back(genre, choix);
    std::vector<TEntreeRessourceImp> l;
    // Choice 1 stops after the first teacher; other choices list them all. With no teachers the
    // list is empty.
    for (std::size_t i = 0; i < Professeurs.size() && (choix != 1 || i == 0); ++i)
      l.push_back({Professeurs[i], GenreImpProfesseur, 0});
    return l;
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

class ModeleImpressionPlanningEcole : public essai::TEcoleBlocsEssai {
 protected:
  // A dialog model of the display's genre over a new report, its defaults set.
  std::unique_ptr<TModeleImpressionPlanning> Modele(std::uint8_t genre, std::uint32_t periode = 1,
                                                    TypeDomaineHebdomadaire semaines =
                                                        TypeDomaineHebdomadaire::AnneeEntiere()) {
    // Every call replaces the fixture's report, over which the model is built. A test must
    // therefore be done with one model, and with references to its options, before it makes the
    // next; what has to survive goes through a property bag.
    rapport = CreerPossede<TRapportGrilleZOK>(impression);
    // In tenths of a millimetre; the preview test reads this width back as 210.0.
    rapport->TaillePapierX = 2100, rapport->TaillePapierY = 2970;
    const TGenreFichePlanning d = GenreFichePlanning(genre);
    (void)Creer<TImprimablePlanning>(*rapport, CreerPossede<TJoursGrilles>(base, d.GenrePlanning),
                                     ReglagesGrilleEcole(contexte));
    auto m = std::make_unique<TModeleImpressionPlanning>(*rapport, cibles, base, genre, semaines, periode);
    m->AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
    m->Preparer();
    return m;
  }
  TContexteImpression impression;
  TListeCibleRapport cibles;
  TPossede<TRapport> rapport;
  std::vector<std::string> messages;
};

TEST(ModeleImpressionPlanning, EachDisplayGivesItsKindIndexAndTexts) {
  struct Cas {
    std::uint8_t genre;
    std::uint8_t planning;
    std::int32_t index;
    const char* titre;
    const char* ressource;
  };
  // Displays 1 and 7 are both general plannings and differ in title. They have no index, hence -1,
  // and use the teachers' resource text. Display 4 shares the teachers' kind and index but has an
  // empty title key.
  const Cas cas[] = {
      {1, PlanningGeneral, -1, "FicImpressionPlanningTitreFenetreMatiere", "WinConstProfesseur"},
      {2, PlanningProfesseurs, 0, "FicImpressionPlanningTitreFenetreEnseignants", "WinConstProfesseur"},
      {3, PlanningClasses, 1, "FicImpressionPlanningTitreFenetreClasses", "WinConstClasse"},
      {6, PlanningSalles, 2, "FicImpressionPlanningTitreFenetreSalles", "WinConstSalle"},
      {7, PlanningGeneral, -1, "FicImpressionPlanningTitreFenetreGeneral", "WinConstProfesseur"},
      {4, PlanningProfesseurs, 0, "", "WinConstProfesseur"},
  };
  for (const Cas& c : cas) {
    const TGenreFichePlanning d = GenreFichePlanning(c.genre);
    EXPECT_EQ(d.GenrePlanning, c.planning) << int(c.genre);
    EXPECT_EQ(d.IndexGenre, c.index) << int(c.genre);
    EXPECT_EQ(d.CleTitre, c.titre) << int(c.genre);
    EXPECT_EQ(d.CleRessource, c.ressource) << int(c.genre);
  }
  EXPECT_EQ(GenreFichePlanning(1).ClePoliceTranches, "WinImpressionTaillePoliceMatieres");
  EXPECT_STREQ(TextesGenrePlanning(PlanningSalles).SautPage, "FicImpressionPlanningSautPagesChaqueSalle");
  EXPECT_STREQ(TextesGenrePlanning(PlanningGeneral).NombreParGrille, "FicImpressionPlanningNombreRessourcesParGrille");
  // The content frame's flags: memories, the courses display for general plannings, the kind.
  EXPECT_EQ(DrapeauxContenuPlanning(2, 0), ContenuAvecMemoires | ContenuProfesseursGrille);
  // Display 7 is a general planning, so the courses display is added. The second argument is the
  // kind's index: 2 gives the rooms flag, where 0 above gives the teachers flag.
  EXPECT_EQ(DrapeauxContenuPlanning(7, 2), ContenuAvecMemoires | ContenuAffichageCours | ContenuSallesGrille);
}

TEST_F(ModeleImpressionPlanningEcole, DefaultsSwitchOffTheLinesOwnResourceInEachRenderer) {
  auto m = Modele(AffichagePlanningCours);
  const TOptionsImprimablePlanning& o = m->Options();
  // A general planning holds one renderer per kind of line. Each switches off the resource its own
  // lines stand for, while the teachers' renderer still shows the room.
  EXPECT_FALSE(o.GetRenduCours(RenduPlanningProfesseur)->Professeur.Actif);
  EXPECT_TRUE(o.GetRenduCours(RenduPlanningProfesseur)->Salle.Actif);
  EXPECT_FALSE(o.GetRenduCours(RenduPlanningClasse)->ClasseGroupePartie.Actif);
  EXPECT_FALSE(o.GetRenduCours(RenduPlanningSalle)->Salle.Actif);
  EXPECT_EQ(o.NbTranchesParGrille, 12);
  EXPECT_EQ(o.Police.TailleSouhaitee, 6);
  EXPECT_EQ(o.PoliceTranches.TailleMin, 1);
  EXPECT_EQ(rapport->Options().TitreRapport, "Planning");
  EXPECT_EQ(m->Cible, CibleGrilleImprimante);
  // A class planning's one renderer keeps its teachers.
  auto c = Modele(AffichagePlanningClasses);
  EXPECT_TRUE(c->Options().Rendu().Professeur.Actif);
  EXPECT_FALSE(c->Options().Rendu().ClasseGroupePartie.Actif);
}

TEST_F(ModeleImpressionPlanningEcole, UntickingTheLastDayTicksTheFirstWorkedDay) {
  auto m = Modele(AffichagePlanningProfesseurs);
  // Written straight into the options, so AppliquerAffichage has to run before the ticks are
  // checked.
  m->Options().JoursPlanning = {2};
  m->AppliquerAffichage();
  const TGrilleSemaine g = GrilleDeBase(base);
  // Looks up the first worked day in the base instead of assuming one. It stays at -1 if no day is
  // worked, and the assertion below stops the test there.
  std::int32_t premier = -1;
  for (std::int32_t j = 0; j < 7 && premier < 0; ++j)
    if (g.JoursOuvres[static_cast<std::size_t>(j)]) premier = j;
  ASSERT_GE(premier, 0);
  // Were day 2 the first worked day, unticking it would tick it again and the test could not see
  // the difference.
  ASSERT_NE(premier, 2);
  EXPECT_TRUE(m->JoursCoches[2]);
  int apercus = 0;
  m->SurApercu = [&] { ++apercus; };
  m->CocherJour(2, false);
  EXPECT_EQ(m->Options().JoursPlanning, TypeJoursPlanning{static_cast<std::uint32_t>(premier)});
  EXPECT_TRUE(m->JoursCoches[static_cast<std::size_t>(premier)]);
  // Two ticks change, the one removed and the one put back, yet the preview is asked for once.
  EXPECT_EQ(apercus, 1);
  // Days are appended in school-week order; a day not worked cannot be ticked.
  m->CocherJour(3, true);
  // Ticked after day 3 but placed before it: the list comes out as the first day, 1, 3.
  m->CocherJour(1, true);
  EXPECT_EQ(m->Options().JoursPlanning, (TypeJoursPlanning{static_cast<std::uint32_t>(premier), 1, 3}));
  for (std::int32_t j = 0; j < 7; ++j)
    if (!g.JoursOuvres[static_cast<std::size_t>(j)]) {
      m->CocherJour(j, true);
      EXPECT_FALSE(m->JoursCoches[static_cast<std::size_t>(j)]);
    }
  EXPECT_EQ(m->NomsJours[0].substr(0, 1), std::string(1, static_cast<char>(std::toupper(m->NomsJours[0][0]))));
}

TEST_F(ModeleImpressionPlanningEcole, PeriodsFollowTheDisplayAndTheBase) {
  // The number of periods depends on the school's base, so both outcomes are written below and a
  // run goes through one of them.
  const std::uint32_t periodes = TPeriode::Nombre(base);
  auto m = Modele(AffichagePlanningProfesseurs, 2);
  // Both bits are set so that the single-period case can show the period name being dropped while
  // the dates stay.
  m->Options().ContenuTitre = BitImp(impTitrePeriodePlanning) | BitImp(impTitreDatesPlanning);
  m->AppliquerAffichage();
  // From a display on period 2 the period group is hidden whatever the base holds.
  EXPECT_FALSE(m->Etats().PeriodesVisibles);
  if (periodes == 1) {
    // One period: never per period, never its name in the title.
    EXPECT_FALSE(m->Options().EstPlanningParPeriode);
    EXPECT_EQ(m->Options().ContenuTitre, BitImp(impTitreDatesPlanning));
  } else {
    EXPECT_TRUE(m->Options().EstPlanningParPeriode);
    EXPECT_FALSE(m->Etats().CoursActifs);
    auto annee = Modele(AffichagePlanningProfesseurs, 1);
    annee->AppliquerAffichage();
    EXPECT_TRUE(annee->Etats().PeriodesVisibles);
    // Being on period 1 is not enough to show the period group: a display limited to weeks 1 to 20
    // hides it, while the whole year just above shows it.
    auto semaines = Modele(AffichagePlanningProfesseurs, 1, TypeDomaineHebdomadaire::Intervalle(1, 20));
    EXPECT_FALSE(semaines->Etats().PeriodesVisibles);
  }
}

TEST_F(ModeleImpressionPlanningEcole, FourGridsPerPageWithFootnotesUnderEachGridWarnAndMoveThemAfterThePage) {
  auto m = Modele(AffichagePlanningProfesseurs);
  // 1 prints separate grids and 0 chains them; the number of grids per page can be changed with 1
  // and is ignored with 0.
  m->ChoisirGrilleAImprimer(1);
  m->ChoisirNombreGrillesParPage(2);
  m->ChoisirRenvois(1);
  EXPECT_TRUE(m->Etats().RenvoisGrilleActif);
  EXPECT_EQ(m->Etats().InfoRenvois, "(" + std::string("max.") + " 2 lignes)") << m->Etats().InfoRenvois;
  // 3 pages were chosen while the footnotes stayed under the grid.
  m->Options().NbGrillesMaxParPage = 3;
  m->Options().GestionRenvois = 1;
  // Reaching 4 turns footnote mode 1, under the grid, into mode 2, after the page, and says so
  // once. The number asked for is kept.
  m->ChoisirNombreGrillesParPage(4);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(m->Options().NbGrillesMaxParPage, 4);
  EXPECT_EQ(m->Options().GestionRenvois, 2);
  const TEtatsFichePlanning e = m->Etats();
  EXPECT_FALSE(e.RenvoisGrilleActif);
  EXPECT_EQ(e.BoutonRenvois, 2);
  EXPECT_TRUE(e.MaximiserGrilleActif);
  EXPECT_TRUE(e.RenvoisParBlocActif);
  // Per block, the footnotes at the end are not offered.
  m->ChoisirRenvois(3);
  EXPECT_EQ(m->Options().GestionRenvois, 3);
  // Ticking this also corrects a choice already made: mode 3 falls back to 2.
  m->CocherRenvoisParBloc(true);
  EXPECT_EQ(m->Options().GestionRenvois, 2);
  EXPECT_FALSE(m->Etats().RenvoisCumulesActif);
  // Going on from 4 to 6 warns no more; the chained layout ignores the list.
  m->ChoisirNombreGrillesParPage(6);
  EXPECT_EQ(messages.size(), 1u);
  m->ChoisirGrilleAImprimer(0);
  m->ChoisirNombreGrillesParPage(1);
  // Asking for 1 while the days are chained changes nothing, so the 6 chosen earlier is still
  // there.
  EXPECT_EQ(m->Options().NbGrillesMaxParPage, 6);
  EXPECT_FALSE(m->Etats().NombreGrillesActif);
  EXPECT_TRUE(m->Etats().GrilleUniqueActif);
}

TEST_F(ModeleImpressionPlanningEcole, ATickedButDisabledCivilityIsNotPrintedAndStaysSaved) {
  auto m = Modele(AffichagePlanningProfesseurs);
  m->Options().RenduRessourceTitre = BitImp(impLigneNom) | BitImp(impLigneCivilite);
  m->AppliquerAffichage();
  ASSERT_EQ(m->LibellesProfesseurs[2].Bit, impLigneCivilite);
  EXPECT_TRUE(m->LibelleActif(2));
  m->CocherLibelle(1, false);  // the name: its children are disabled
  EXPECT_FALSE(m->LibelleActif(2));
  EXPECT_FALSE(m->LibelleActif(4));
  // RenduLibelles gives what would be printed, where a ticked but disabled label counts for
  // nothing; the options keep the tick itself.
  EXPECT_EQ(m->RenduLibelles(), 0);
  EXPECT_EQ(m->Options().RenduRessourceTitre, BitImp(impLigneCivilite));
  m->CocherLibelle(0, true);
  SourcesPlanningEssai s;
  s.Professeurs = {ecole.Professeurs[0]};
  // A start value the run has to overwrite: if the callback were not called, 0xFF would fail the
  // comparison with a single bit.
  std::uint8_t pendant = 0xFF;
  // The comma operator stores the options as they stand during the run, then the lambda returns
  // true. The run sees the reduced value, and the full one is back when Executer returns.
  EXPECT_TRUE(m->Executer(s, [&] { return pendant = m->Options().RenduRessourceTitre, true; }, nullptr, nullptr));
  EXPECT_EQ(pendant, BitImp(impLigneAbreviation));
  EXPECT_EQ(m->Options().RenduRessourceTitre, BitImp(impLigneAbreviation) | BitImp(impLigneCivilite));
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  m->Ecrire(*sac);
  auto relu = Modele(AffichagePlanningProfesseurs);
  // The saved values replace the defaults set by the helper, then AppliquerAffichage carries them
  // to the ticks. The civility comes back ticked even though the name it depends on does not.
  relu->Lire(*sac);
  relu->AppliquerAffichage();
  EXPECT_TRUE(relu->LibellesProfesseurs[2].Coche);
  EXPECT_FALSE(relu->LibellesProfesseurs[1].Coche);
}

TEST_F(ModeleImpressionPlanningEcole, SavedOptionsAreReadBackKeyByKey) {
  auto m = Modele(AffichagePlanningSalles);
  m->Options().JoursPlanning = {1, 3};
  m->Options().GrilleAImprimer = 1;
  m->Options().NbTranchesParGrille = 7;
  m->Options().PiedGrilles = "Pied";
  m->NumeroOnglet = 2, m->ChoixDonnees = 2, m->Cible = CibleGrillePDF;
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  m->Ecrire(*sac);
  EXPECT_TRUE(sac->Existe("OptionsRapport"));
  // A new model over a new report, so nothing can leak from the first. The 7 slices differ from
  // the default of 12, so finding 7 proves that the key was read.
  auto relu = Modele(AffichagePlanningSalles);
  relu->Lire(*sac);
  EXPECT_EQ(relu->Options().JoursPlanning, (TypeJoursPlanning{1, 3}));
  EXPECT_EQ(relu->Options().GrilleAImprimer, 1);
  EXPECT_EQ(relu->Options().NbTranchesParGrille, 7);
  EXPECT_EQ(relu->Options().PiedGrilles, "Pied");
  EXPECT_EQ(relu->NumeroOnglet, 2);
  EXPECT_EQ(relu->ChoixDonnees, 2);
  EXPECT_EQ(relu->Cible, CibleGrillePDF);

  // Nothing stored yet but two keys, one out of its bounds: the defaults stand, the other key
  // is read.
  TPossede<TProprietes> partiel = CreerPossede<TProprietes>();
  // 3 is accepted as a tab. 9 is beyond the data choices, so ChoixDonnees stays at its default, 0;
  // one rejected key does not stop the others from being read.
  std::int32_t onglet = 3, choix = 9;
  partiel->EchangerEntier("NumeroOngletFiche", onglet, seEcrire);
  partiel->EchangerEntier("ChoixDonnees", choix, seEcrire);
  // A report node that is not a bag and a target of another kind are passed over.
  partiel->Modifier("OptionsRapport", ValeurPropEntier(4));
  partiel->Modifier("CibleCourante", ValeurPropChaine("PDF"));
  auto neuf = Modele(AffichagePlanningSalles);
  neuf->Lire(*partiel);
  EXPECT_EQ(neuf->NumeroOnglet, 3);
  EXPECT_EQ(neuf->ChoixDonnees, 0);
  EXPECT_EQ(neuf->Cible, CibleGrilleImprimante);
  EXPECT_EQ(neuf->Options().NbTranchesParGrille, 12);
}

TEST_F(ModeleImpressionPlanningEcole, ARunListsTheChoiceAndPutsTheUsersValuesBackWhateverEndsIt) {
  auto m = Modele(AffichagePlanningProfesseurs);
  // A reference to the live options: the callback reads through it what the run has changed, and
  // the checks afterwards read the same object once it is put back.
  TOptionsImprimablePlanning& o = m->Options();
  o.JoursPlanning = {0, 1};
  o.GrilleAImprimer = 0;
  o.SansEnchainementDesJours = true;
  o.NbGrillesMaxParPage = 4;
  o.OptimiserNbGrillesParPage = true;
  o.RenduGrille->EncadrerHoraires = true;
  o.NbTranchesParGrille = 5;
  SourcesPlanningEssai s;
  s.Professeurs = {ecole.Professeurs[0], ecole.Professeurs[1], ecole.Professeurs[2]};
  m->ChoixDonnees = 1;
  // Proves that the callback ran; otherwise a run that skipped it and returned true would pass
  // with none of the inner checks made.
  bool vu = false;
  EXPECT_TRUE(m->Executer(s, [&] {
    vu = true;
    EXPECT_EQ(o.NbGrillesMaxParPage, 2);  // one grid per day, both on the page
    EXPECT_FALSE(o.OptimiserNbGrillesParPage);
    EXPECT_TRUE(o.RenduGrille->EncadrerHoraires);
    // For the run, the minimum takes the value of NbTranchesParGrille.
    EXPECT_EQ(o.NbTranchesMin, 5);
    EXPECT_EQ(o.RenduGrille->EpaisseurJours, 0.0);
    EXPECT_TRUE(o.RenduGrille->SansHoraireSiAucunCours);
    const TTableRessourcesImp* t = m->Imprimable().Jours().Ressources();
    // The test source gives the first teacher alone for choice 1, so three teachers become one
    // resource in the table.
    EXPECT_TRUE(t != nullptr && t->Nombre() == 1);
    return true;
  }, nullptr, nullptr));
  EXPECT_TRUE(vu);
  ASSERT_EQ(s.Demandes.size(), 1u);
  EXPECT_EQ(s.Demandes[0], (std::pair<std::int32_t, std::uint8_t>{2, 1}));
  EXPECT_EQ(o.NbGrillesMaxParPage, 4);
  EXPECT_TRUE(o.OptimiserNbGrillesParPage);
  EXPECT_FALSE(o.RenduGrille->SansHoraireSiAucunCours);

  // Chained days: the hour frame is off and the days are parted by 0.3 mm for the run only,
  // also when the run raises.
  o.SansEnchainementDesJours = false;
  m->ChoixDonnees = 2;
  // The return type is written out because the body ends in a throw and has no return statement,
  // so void would be deduced.
  EXPECT_THROW((void)m->Executer(s, [&]() -> bool {
    EXPECT_FALSE(o.RenduGrille->EncadrerHoraires);
    // The two days are chained, so the 4 grids asked per page become 1, against 2 in the run with
    // separate days.
    EXPECT_EQ(o.NbGrillesMaxParPage, 1);
    EXPECT_DOUBLE_EQ(o.RenduGrille->EpaisseurJours, 0.3);
    EXPECT_EQ(m->Imprimable().Jours().Ressources()->Nombre(), 3);
    throw std::runtime_error("arrêt");
  }, nullptr, nullptr), std::runtime_error);
  EXPECT_TRUE(o.RenduGrille->EncadrerHoraires);
  EXPECT_FALSE(o.SansEnchainementDesJours);
  EXPECT_EQ(o.NbGrillesMaxParPage, 4);
  // 0.1 differs from both the 0.0 and the 0.3 set by the two runs, so neither has left its own
  // value behind.
  EXPECT_DOUBLE_EQ(o.RenduGrille->EpaisseurJours, 0.1);
}

TEST_F(ModeleImpressionPlanningEcole, ARoomRunWritesClassesInItalicAndTheContentFrameEffectiveForTheRunOnly) {
  auto m = Modele(AffichagePlanningSalles);
  TOptionsImprimablePlanning& o = m->Options();
  TCadreContenuGrille contenu;
  // The frame is initialised over the same options and renderer that the run uses, and its tree is
  // filled, before its address is passed to Executer.
  contenu.Initialiser(o, o.Rendu(), DrapeauxContenuPlanning(AffichagePlanningSalles, 2), nullptr);
  TArbreContenuGrille arbre;
  contenu.RemplirArbre(arbre);
  // Starting from style 0 makes the italic seen in the callback the work of the run, and gives the
  // last check a distinct value to find again.
  o.Rendu().ClasseGroupePartie.Style = 0;
  // No teachers are given: the run still calls the callback and succeeds with an empty list.
  SourcesPlanningEssai s;
  bool ok = m->Executer(s, [&] {
    EXPECT_EQ(o.Rendu().ClasseGroupePartie.Style, StyleItalique);
    return true;
  }, &contenu, nullptr);
  EXPECT_TRUE(ok);
  EXPECT_EQ(o.Rendu().ClasseGroupePartie.Style, 0);
}

TEST_F(ModeleImpressionPlanningEcole, PreviewShowsChainedDaysJoinedAndSeparateDaysOnTheReportsLayout) {
  auto m = Modele(AffichagePlanningProfesseurs);
  TOptionsImprimablePlanning& o = m->Options();
  rapport->Options().Orientation = 0;
  o.JoursPlanning = {0, 1, 2};
  // Thirty slices are asked for, but the preview's sample labels are letters and stop at 26.
  o.NbTranchesParGrille = 30;
  o.RenduGrille->HorairesEnLignes = false;
  TApercuFichePlanning a = m->ValeursApercu();
  EXPECT_FALSE(a.Paysage);
  EXPECT_DOUBLE_EQ(a.LargeurPage, 210.0);
  EXPECT_EQ(a.LibellesTranches.size(), 26u);
  EXPECT_EQ(a.LibellesTranches[1], "b");
  EXPECT_TRUE(a.GrillesJointes);
  EXPECT_TRUE(a.HorairesEncadres);
  EXPECT_EQ(a.LibellesHoraires.size(), 3u);
  // The three chained days appear as three columns in a single row.
  EXPECT_EQ(a.Colonnes, 3);
  EXPECT_EQ(a.Lignes, 1);
  m->ChoisirGrilleAImprimer(1);
  m->ChoisirNombreGrillesParPage(4);
  // The values are a copy taken at the call, so they have to be asked for again after the choices
  // change.
  a = m->ValeursApercu();
  EXPECT_FALSE(a.GrillesJointes);
  EXPECT_EQ(a.LibellesHoraires.front(), "8h");
  EXPECT_EQ(a.LibellesHoraires[2], "10");
  // The preview is compared with the report's own layout for 4 grids and not with fixed numbers,
  // so a change in one that the other does not follow fails here.
  const TTailleImp d = rapport->CalculerDisposition(4, false);
  EXPECT_EQ(a.Colonnes, d.Largeur);
  EXPECT_EQ(a.Lignes, d.Hauteur);
}

}  // namespace
}  // namespace brevanor
