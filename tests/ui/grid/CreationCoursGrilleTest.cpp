// Drawing a course on a timetable grid: the press rules, the fortnight of the drawn run, the
// refusal keys and the subject labels as tables; then the gesture through the kit's mouse
// protocol on a teacher's, a group's and a room's week grid of a school built through the
// orders: the refusal hints after 300 ms of the kit clock, the fortnight chosen by the half of
// the cell, the course stretched through the facade, the drawn course gone when its drop is
// declined or refused, the room reservation subject made once; and the week-by-week tool over
// a faked week-by-week layer.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SemainesMoteur.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Composition.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Matieres.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/NetBase.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/kit/Commun.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/CreationCoursGrille.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/models/CreationCoursGrille.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"

using namespace brevanor;

namespace {

// --- The rules -------------------------------------------------------------------------------

TEST(ReglesCreationCoursGrille, RefusDeLAppui) {
  struct TCas {
    const char* Nom;
    TEtatAppuiCreation Etat;
    bool Refuse;
    const char* Cle;
    bool Entete;
  };
  // The states build on one another by copy, so a case differs from its base by the flags set just
  // below it. Whatever is not set rests on the defaults of TEtatAppuiCreation.
  TEtatAppuiCreation renseignee;
  renseignee.CelluleRenseignee = true;
  TEtatAppuiCreation groupe = renseignee;
  groupe.GroupeSansComposante = true;
  TEtatAppuiCreation cloturee = renseignee;
  cloturee.PeriodeActiveCloturee = true;
  TEtatAppuiCreation vide;
  vide.SansRessource = true;
  // The linked grid expects another key than the plain empty one although this flag is the sole
  // difference, so GrillePrincipale must default to true.
  TEtatAppuiCreation videSecondaire = vide;
  videSecondaire.GrillePrincipale = false;
  // SansRessource stays set here as well. The refusal of the pupils' tab must win over the missing
  // resource, and it is the one row whose text comes without the header.
  TEtatAppuiCreation eleves = vide;
  eleves.OngletEleves = true;
  TEtatAppuiCreation ferie;
  ferie.PlanningHebdomadaire = true;
  ferie.JourFerie = true;
  TEtatAppuiCreation bandeEleve;  // a strip with a resource the gesture does not serve
  // An empty key with Refuse true, as in the last row, is a refusal with nothing to tell the user.
  // It is not the same as the first row, where the press is accepted.
  const TCas cas[] = {
      {"libre", renseignee, false, "", true},
      {"groupe sans composante", groupe, true, "WinCreationBlocManuelleGroupeSansComposante", true},
      {"periode cloturee", cloturee, true, "WinCreationBlocManuellePeriodeActiveCloturee", true},
      {"sans ressource", vide, true, "WinCreationBlocManuelleSelectionRessource", true},
      {"sans ressource, grille liee", videSecondaire, true, "WinCreationBlocManuelleAucuneRessourceDansGrille", true},
      {"onglet des eleves", eleves, true, "WinCreationBlocManuelleEleveNonSupporte", false},
      {"jour ferie", ferie, true, "WinCreationBlocManuelleJourFerie", true},
      {"bande d'eleve", bandeEleve, true, "", true},
  };
  // The row name goes into the failure message, since the loop would otherwise not tell which
  // state failed.
  for (const TCas& c : cas) {
    const TRefusAppuiCreation r = RefusAppuiCreation(c.Etat);
    EXPECT_EQ(r.Refuse, c.Refuse) << c.Nom;
    EXPECT_EQ(r.Cle, c.Cle) << c.Nom;
    EXPECT_EQ(r.AvecEntete, c.Entete) << c.Nom;
  }
}

TEST(ReglesCreationCoursGrille, QuinzaineDuTrace) {
  TypeDomaineHebdomadaire impaires, paires;
  // Splits the 52 weeks by parity, 26 to each domain, so the expected fortnights do not depend on
  // the calendar of a school.
  for (std::int32_t s = 1; s <= 52; ++s) (s % 2 ? impaires : paires).Inclure(s);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  TypeDomaineHebdomadaire troisImpaires;
  for (std::int32_t s : {1, 3, 5}) troisImpaires.Inclure(s);
  // Side 0 gives 2, both fortnights. Sides 1 and 2 give 0 and 1, but just when the weeks hold both
  // parities: weeks 1, 3 and 5 have no even week to alternate with, so side 1 gives 2, while weeks
  // 1 to 2 hold one of each and side 2 gives 1.
  struct TCas {
    std::uint8_t Cote;
    TypeDomaineHebdomadaire Semaines;
    std::uint8_t Attendue;
  } cas[] = {{0, annee, 2}, {1, annee, 0}, {2, annee, 1},
             {1, troisImpaires, 2}, {2, paires, 2}, {2, TypeDomaineHebdomadaire::Intervalle(1, 2), 1}};
  // The cast to int makes the failure message show a number, because a stream prints a
  // std::uint8_t as a character.
  for (const TCas& c : cas)
    EXPECT_EQ(QuinzaineCreation(c.Cote, c.Semaines, impaires, paires), c.Attendue) << int(c.Cote);
}

TEST(ReglesCreationCoursGrille, ClesDeRefusParGenre) {
  const TypeDiagnostics absence = TypeDiagnostics::De({DiagAbsenceRessource});
  // Stands for a cause other than the absence. It must stay different from DiagAbsenceRessource,
  // or the paired rows of genres 2 and 3 would contradict each other.
  const TypeDiagnostics autre = TypeDiagnostics::De({DiagVoeuCours + 1});
  // Genres 0 and 1 are given the cause that does not match their key, which shows that the cause
  // has no say there. Genres 2 and 3 choose by the cause, genre 4 by Plusieurs, and genre 5
  // expects the general key.
  struct TCas {
    std::uint8_t Genre;
    TypeDiagnostics Causes;
    bool Plusieurs;
    const char* Cle;
  } cas[] = {{0, autre, false, "WinCreationBlocManuelleProfAbsent"},
             {1, absence, false, "WinCreationBlocManuelleComposanteOccupee"},
             {2, absence, false, "WinCreationBlocManuelleClasseAbsente"},
             {2, autre, false, "WinCreationBlocManuellePartieOccupee"},
             {3, absence, false, "WinCreationBlocManuellePartieOuClasseAbsente"},
             {3, autre, false, "WinCreationBlocManuelleClasseOuPartieLieeOccupee"},
             {4, autre, true, "WinCreationBlocManuelleLimiteGroupeDeSalle"},
             {4, autre, false, "WinCreationBlocManuellePbGroupeDeSalle"},
             {5, autre, false, "WinCreationBlocManuelleProblemeOccupation"}};
  for (const TCas& c : cas)
    EXPECT_EQ(CleRefusOccupationCreation(c.Genre, c.Causes, c.Plusieurs), c.Cle) << int(c.Genre);
}

TEST(ReglesCreationCoursGrille, LibelleEtCodeDeMatiere) {
  // The code is the first six characters in capitals. The accented letter counts as one character
  // though it takes two bytes in UTF-8, so cutting or capitalising by bytes would break this case.
  TLibelleMatiereCreation l = LibelleMatiereCreation("Réservation de salle");
  EXPECT_EQ(l.Libelle, "Réservation de salle");
  EXPECT_EQ(l.Code, "RÉSERV");
  // 36 characters go in and 30 come out: the 26 letters and the digits 0 to 3.
  l = LibelleMatiereCreation("abcdefghijklmnopqrstuvwxyz0123456789");
  EXPECT_EQ(l.Libelle, "abcdefghijklmnopqrstuvwxyz0123");
  EXPECT_EQ(l.Code, "ABCDEF");
  EXPECT_TRUE(LibelleMatiereCreation("").Libelle.empty());
}

// --- The gesture on a real grid ----------------------------------------------------------------

struct TPreferencesCreation : IPreferencesGrilles {
  // Off by default, so a locked course is protected just in the test that turns this on before its
  // drop.
  bool GarderVerrouilles = false;
  bool NePasDepositionnerCoursVerrouilles() override { return GarderVerrouilles; }
};

// The course sheet window refreshed.
struct TFicheCreation : IFicheCoursGrilles {
  int Rafraichissements = 0;
  void Rafraichir() override { ++Rafraichissements; }
};

// The course operations' displays: the current display genre.
struct TAffichagesCreationGrille : IAffichagesFichesCours {
  // The subject test sets this to 1 to stand on the subjects' display; the other tests keep 2.
  std::uint8_t Genre = 2;
  std::uint8_t GenreAffichageCourant() override { return Genre; }
  bool GrilleZoomOuverte() override { return true; }
};

// Gives each test its own engine, kit, contexts and grid over the school of the base class. The
// contexts hold plain pointers to members of the fixture, so those members have to outlive the
// grid and the tool that use them.
class CreationCoursGrille : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    test::BaseContenuEssai::SetUp();
    std::string erreur;
    // The engine comes before any grid because the press and the drop are judged by its
    // constraints. A failure here skips the test body, but GoogleTest still calls TearDown.
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Kit = std::make_unique<TContexteKit>();
    // With the manual clock, time moves by AvancerHorloge alone, so the bubble delay can be tested
    // to the millisecond without waiting.
    Kit->SetHorlogeManuelle(true);
    grilles.Base = Base;
    grilles.Preferences = &preferences;
    grilles.FenetreFicheCours = &ficheFenetre;
    fiches = std::make_unique<TContexteFichesCours>();
    fiches->Base = Base;
    fiches->Facade = Edt;
    // Both contexts share one course sheet. A course shown or cleared through the sheet operations
    // is therefore seen in grilles.FicheCours, which the tests read.
    fiches->FicheGlobale = &grilles.FicheCours;
    fiches->Affichages = &affichagesFiches;
    professeur = Ecole.Professeurs[0];
  }
  void TearDown() override {
    // Taken down in reverse order of building: the tool, which was made on the grid, then the
    // grid, the sheet context and the kit. The engine is released while the base class still holds
    // the database.
    outil.Reinitialiser();
    grille.reset();
    fiches.reset();
    Kit.reset();
    LibererMoteurBase(Contexte, 0);
    test::BaseContenuEssai::TearDown();
  }
  // A week grid on the resource (grid kind), with the tool of the genre.
  void Grille(std::uint8_t genreGrille, std::uint32_t ressource,
              TGenreCreationGrille genre = TGenreCreationGrille::CoursAnnuel) {
    grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
    grille->FicheCours = &grilles.FicheCours;
    grille->SetGenreJournees(genreGrille);
    grille->SetRessourceJournees(ressource);
    // 2 means both fortnights, the same value that QuinzaineCreation returns for a run over the
    // two halves.
    grille->SetQuinzaineJournees(2);
    grille->SetSemainesAffichees(TypeDomaineHebdomadaire::AnneeEntiere());
    // The size is fixed before the refresh because Point works from the cell rectangles. The
    // refresh comes after the settings so that the days are laid out for the right resource and
    // weeks.
    grille->resize(700, 520);
    grille->ActualiserJournees();
    // The fixture keeps a reference to the tool that it also gives to the grid, so a test can read
    // the tool's state in the middle of a gesture.
    outil = FabriqueCreationCoursGrilles()(*grille, genre);
    grille->SetCreationBlocManuelle(outil);
  }
  // Throws std::bad_cast when the installed tool is not a course tool. Both genres used in these
  // tests, the annual one and the week-by-week one, pass through here.
  TCreationBlocManuelleCours& Outil() { return dynamic_cast<TCreationBlocManuelleCours&>(*outil.Get()); }
  // The cell of a place, and a point in it: across the block direction at a fraction of the
  // cell (0.25 the first half, 0.75 the second), along it at the middle.
  TCoordonneeGrille Cellule(std::uint32_t place) {
    // Searches the cells instead of computing the position, since where a place falls depends on
    // the layout of the grid. The number in p counts just when PlaceCellule returns true, hence
    // the order of the two conditions.
    for (int c = 0; c < grille->ColCount(); ++c)
      for (int l = 0; l < grille->RowCount(); ++l) {
        std::uint32_t p = 0;
        if (grille->PlaceCellule(c, l, p) && p == place) return {c, l};
      }
    // Records the failure without stopping the test, which goes on with cell 0, 0; later failures
    // of the same test may then be mere consequences.
    ADD_FAILURE() << "no cell for place " << place;
    return {0, 0};
  }
  QPoint Point(std::uint32_t place, double travers, double long_ = 0.5) {
    // The two fractions swap axes with the block direction. For vertical blocks and a cell at left
    // 100, top 40, 80 wide and 20 high, travers 0.75 and long_ 0.5 give x = 100 + 60 = 160 and y =
    // 40 + 10 = 50.
    const TRect r = grille->RectangleCase(Cellule(place));
    const bool vertical = grille->DirectionBlocs() == ssVertical;
    const int x = r.Left + static_cast<int>(r.Largeur() * (vertical ? travers : long_));
    const int y = r.Top + static_cast<int>(r.Hauteur() * (vertical ? long_ : travers));
    return {x, y};
  }
  static constexpr TEtatSouris gauche{Qt::LeftButton, Qt::NoModifier};
  void Appuyer(QPoint p) { grille->SourisBas(Qt::LeftButton, gauche, p.x(), p.y()); }
  void Glisser(QPoint p) { grille->SourisDeplacee(gauche, p.x(), p.y()); }
  // The button state is empty because Qt reports the buttons still held after the event, and the
  // left one has just been let go.
  void Relacher(QPoint p) { grille->SourisHaut(Qt::LeftButton, {Qt::NoButton, Qt::NoModifier}, p.x(), p.y()); }
  // A run drawn from the first place to the last at the fractions across the cells.
  void Tracer(std::uint32_t premiere, double travers1, std::uint32_t derniere, double travers2, bool relacher = true) {
    // Starts near the beginning of the cell and first moves inside that cell and that half. This
    // short move is enough to create the course, so the next move tests a stretch and not a
    // creation.
    Appuyer(Point(premiere, travers1, 0.2));
    Glisser(Point(premiere, travers1, 0.95));
    if (derniere != premiere) Glisser(Point(derniere, travers2, 0.5));
    else Glisser(Point(premiere, travers2, 0.3));
    // With relacher false the gesture stays open: the course exists but is not dropped, and the
    // test must end the gesture itself by a release or a cancel.
    if (relacher) Relacher(Point(derniere, travers2, 0.5));
  }
  std::uint32_t NombreCours() {
    std::uint32_t n = 0;
    // Looks at course numbers 1 to 2000. A course numbered above that would be missed here and in
    // the two other scans, so the test school has to stay below it.
    for (std::uint32_t c = 1; c <= 2000; ++c) n += TCours::Existe(Base, c) ? 1 : 0;
    return n;
  }
  TypeCours Article(std::uint32_t c) {
    TypeCours a;
    // A failed read is recorded but does not stop the caller, which would then compare fields that
    // were never read. Tests therefore check first that the course number is not 0.
    EXPECT_TRUE(TCours::Lire(Base, c, a));
    return a;
  }
  // The courses of the teacher created since the set.
  std::vector<std::uint32_t> Nouveaux(std::uint32_t avant) {
    // Filters by number alone, not by teacher. The argument must be the highest number in use, as
    // DernierCours gives it, and not a count, which would be too low if the numbers had gaps.
    std::vector<std::uint32_t> n;
    for (std::uint32_t c = 1; c <= 2000; ++c)
      if (c > avant && TCours::Existe(Base, c)) n.push_back(c);
    return n;
  }
  std::uint32_t DernierCours() {
    // Stays 0 in a base without courses, which makes Nouveaux return them all later.
    std::uint32_t dernier = 0;
    for (std::uint32_t c = 1; c <= 2000; ++c)
      if (TCours::Existe(Base, c)) dernier = c;
    return dernier;
  }
  std::string Cle(const char* cle) {
    // The text of a refusal bubble is the general header, a CR LF, then the reason. This suits the
    // refusals that carry the header, not the one of the pupils' tab.
    return TraduireOuCle("WinCreationBlocManuelleCreationCoursImpossible") + "\r\n" + TraduireOuCle(cle);
  }

  std::unique_ptr<TContexteKit> Kit;
  TContexteGrilles grilles;
  TPreferencesCreation preferences;
  TFicheCreation ficheFenetre;
  TAffichagesCreationGrille affichagesFiches;
  std::unique_ptr<TContexteFichesCours> fiches;
  std::unique_ptr<TGrilleZoom> grille;
  // Shared with the grid through SetCreationBlocManuelle.
  TRef<ICreationBlocManuelle> outil;
  std::uint32_t professeur = 0;
};

TEST_F(CreationCoursGrille, FabriqueInstalleeAuPremierAffichage) {
  struct TShellAffichage : IShellGrilles {
    std::string AffichageCourant() override { return "Grille"; }
  } shell;
  grilles.Shell = &shell;
  InstallerCreationCoursGrilles(grilles);
  ASSERT_TRUE(grilles.FabriqueCreation);
  // Built by hand because Grille would install a tool itself and hide whether showing the grid
  // does it.
  grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
  grille->resize(300, 200);
  grille->show();
  const TRef<ICreationBlocManuelle> installe = grille->CreationBlocManuelle();
  ASSERT_TRUE(installe);
  EXPECT_NE(dynamic_cast<TCreationBlocManuelleCoursAnnuel*>(installe.Get()), nullptr);
  grille->hide();
}

TEST_F(CreationCoursGrille, GroupeSansComposanteRefuseAvecBulleApres300ms) {
  // The group is made from a zeroed and initialised record with just a name, so it has no
  // component, which is the condition of the refusal.
  TypeGroupe g;
  essai::detail::ecoleOrdresZero(g);
  TAccesGroupes::InitialiserArticle(Base, g);
  EcrireTexteCourt(&g.Nom, 16, "Vide");
  const std::uint32_t groupe = essai::detail::ecoleOrdresCreer(Base, "GROUPE", "TOrdreCreerGroupeSurModele", g, Ecole);
  ASSERT_NE(groupe, 0u) << Ecole.Erreur;
  Grille(2, groupe);
  const std::uint32_t avant = NombreCours();
  Appuyer(Point(4, 0.3));
  // The text and the cursor are set by the press itself; the bubble alone waits for the clock.
  EXPECT_EQ(Outil().TexteBulle.toStdString(), Cle("WinCreationBlocManuelleGroupeSansComposante"));
  EXPECT_EQ(Outil().CurseurEcran(), 15);
  // 299 ms is still too early and one more reaches the 300, so both sides of the limit are
  // checked.
  Kit->AvancerHorloge(299);
  EXPECT_EQ(Outil().Bulle(), nullptr);
  Kit->AvancerHorloge(1);
  ASSERT_NE(Outil().Bulle(), nullptr);
  // The rest of the gesture after a refused press must not create anything, even over another
  // cell.
  Glisser(Point(6, 0.5));
  Relacher(Point(6, 0.5));
  EXPECT_EQ(NombreCours(), avant);
}

TEST_F(CreationCoursGrille, PeriodeActiveClotureeRefusee) {
  std::uint32_t periode = 0;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPeriode(Base, "T1", TypeDomaineHebdomadaire::Intervalle(1, 20), &r, 0, &periode));
  // The order hands its result over to the caller, who must release it.
  Liberer(r);
  TypePeriode p;
  ASSERT_TRUE(TPeriode::LireArticle(Base, periode, p));
  // The closed flag is written straight into the period record through the table cursor, without
  // going through an order.
  p.EstCloturee = 1;
  ASSERT_TRUE(TypeQo::Modifier(TablePeriodes(Base)->Curseur(), periode, &p));
  // The refusal concerns the active period, so a closed period has no effect here until it is made
  // the current one of the display.
  DomaineAffiche(Contexte, 0).PeriodeCourante = periode;
  Grille(1, professeur);
  const std::uint32_t avant = NombreCours();
  Tracer(4, 0.3, 6, 0.3);
  EXPECT_EQ(Outil().TexteBulle.toStdString(), Cle("WinCreationBlocManuellePeriodeActiveCloturee"));
  EXPECT_EQ(NombreCours(), avant);
}

// The half of the cell chooses the fortnight of the course placed by the drop.
TEST_F(CreationCoursGrille, LaMoitieDeLaCelluleChoisitLaQuinzaine) {
  struct TCas {
    const char* Nom;
    double Depart, Arrivee;
    std::uint8_t Periode;
  } cas[] = {{"premiere moitie", 0.25, 0.25, PS_SemaineA},
             {"seconde moitie", 0.75, 0.75, PS_SemaineB},
             {"a travers le milieu", 0.25, 0.75, PS_SemaineAB}};
  // Rows do not clean up after themselves: their courses stay placed. Each row moves on by
  // PasParJour, the same hour a day later, so that it does not run into the course of the row
  // before.
  std::uint32_t place = 2;
  for (const TCas& c : cas) {
    Grille(1, professeur);
    const std::uint32_t avant = DernierCours();
    TEnregistreurMessages messages;
    messages.Reponses = {mrYes};
    // The run covers place and place + 1, hence the length of 2 and the first place expected
    // below.
    Tracer(place, c.Depart, place + 1, c.Arrivee);
    const std::vector<std::uint32_t> nouveaux = Nouveaux(avant);
    ASSERT_EQ(nouveaux.size(), 1u) << c.Nom;
    const TypeCours a = Article(nouveaux[0]);
    EXPECT_EQ(a.Periode, c.Periode) << c.Nom;
    EXPECT_EQ(a.Duree, 2u) << c.Nom;
    EXPECT_EQ(TCours::GetOccupation(Base, nouveaux[0]).Place, place) << c.Nom;
    EXPECT_TRUE(a.Etat >= 1 && a.Etat <= 3) << c.Nom;
    // The tool must let go of the course after the drop, otherwise the next gesture would still
    // act on it.
    EXPECT_EQ(Outil().Cours, 0u);
    place += grille->PasParJour();
  }
}

TEST_F(CreationCoursGrille, PeriodeDePremiereQuinzaineSeuleDonneUnCoursHebdomadaire) {
  TContexteEvaluation* moteur = ContexteEvaluation(Contexte, 0);
  ASSERT_NE(moteur, nullptr);
  const TypeDomaineHebdomadaire premiere = DomaineDe(moteur->Parametres().Frequences[1]);
  ASSERT_FALSE(premiere.EstVide());
  // The displayed weeks are cut down to a single fortnight. As with weeks 1, 3 and 5 in the rule
  // table, the half of the cell then has nothing to choose and a run in the first half gives 2.
  DomaineAffiche(Contexte, 0).Domaine = premiere;
  Grille(1, professeur);
  Tracer(3, 0.25, 3, 0.25, false);
  const std::uint32_t cours = Outil().Cours;
  ASSERT_NE(cours, 0u);
  EXPECT_EQ(Outil().Quinzaine, 2u);
  EXPECT_EQ(Article(cours).Periode, PS_SemaineAB);
  // A right press while the left button is still held cancels the gesture, and the course created
  // on the way must be deleted with it.
  grille->SourisBas(Qt::RightButton, {Qt::LeftButton | Qt::RightButton, Qt::NoModifier}, 1, 1);  // cancelled
  EXPECT_FALSE(TCours::Existe(Base, cours));
}

// While the mouse moves the drawn course changes through the facade: its length and its week
// kind follow the pointer, its alternation the one computed for its weeks.
TEST_F(CreationCoursGrille, LeCoursTraceSuitLePointeurParLaFacade) {
  Grille(1, professeur);
  grille->show();  // laid out as it is painted
  QApplication::processEvents();
  grille->ActualiserJournees();
  // A linked grid of the same teacher shows the same card; one of another teacher does not.
  std::unique_ptr<TGrilleZoom> liees[2];
  for (int i = 0; i < 2; ++i) {
    liees[i].reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
    liees[i]->SetGenreJournees(1);
    liees[i]->SetRessourceJournees(i == 0 ? professeur : Ecole.Professeurs[1]);
    liees[i]->SetSemainesAffichees(TypeDomaineHebdomadaire::AnneeEntiere());
    liees[i]->resize(700, 520);
    liees[i]->ActualiserJournees();
    grille->AjouterGrilleLiee(liees[i].get());
  }
  Appuyer(Point(2, 0.25, 0.2));
  Glisser(Point(2, 0.25, 0.95));
  const std::uint32_t cours = Outil().Cours;
  ASSERT_NE(cours, 0u);
  TypeCours a = Article(cours);
  EXPECT_EQ(a.Duree, 1u);
  // While it is drawn the course is a fortnight course without a place, PS_SemaineQ. The drop is
  // what settles it as week A or B.
  EXPECT_EQ(a.Periode, PS_SemaineQ);
  EXPECT_EQ(a.Etat, EC_NonPlace);
  // Courses of a block are counted from 1.
  EXPECT_EQ(grille->BlocFlottant()->CoursA(1), cours);
  EXPECT_TRUE(grille->BlocFlottant()->EstVisible());
  ASSERT_EQ(liees[0]->BlocFlottant()->NombreCours(), 1);
  EXPECT_EQ(liees[0]->BlocFlottant()->CoursA(1), cours);
  EXPECT_EQ(liees[0]->BlocFlottant()->Place, 2u);
  EXPECT_EQ(liees[1]->BlocFlottant()->NombreCours(), 0);
  // From place 2 to place 4 both ends count, so the length is 3.
  Glisser(Point(4, 0.25, 0.5));
  a = Article(cours);
  EXPECT_EQ(a.Duree, 3u);
  EXPECT_EQ(a.Periode, PS_SemaineQ);
  EXPECT_EQ(grille->BlocFlottant()->Duree, 3u);
  EXPECT_EQ(grille->BlocFlottant()->Quinzaine, 0u);
  EXPECT_EQ(liees[0]->BlocFlottant()->Duree, 3u);
  // The card stands over the first half of the three cells: its frame is painted there, the
  // second half is left as the empty cells of another day.
  {
    const QImage image = KitTest::Rendu(*grille, "CreationCoursTrace");
    // The cell rectangles are in the coordinates of the surface but the image is of the whole
    // grid, so points are mapped before a pixel is read.
    const auto pixel = [&](QPoint p) { return image.pixelColor(grille->Surface()->mapTo(grille.get(), p)); };
    const TRect debut = grille->RectangleCase(Cellule(2)), fin = grille->RectangleCase(Cellule(4));
    const QRect carte = grille->BlocFlottant()->Forme()->geometry();
    EXPECT_LE(std::abs(carte.top() - debut.Top), 3);
    EXPECT_LE(std::abs(carte.top() + carte.height() - fin.Bottom), 3);
    const bool vertical = grille->DirectionBlocs() == ssVertical;
    // The card may take half the cell across the block direction, with two pixels of margin for
    // the frame and rounding.
    EXPECT_LE(vertical ? carte.width() : carte.height(), (vertical ? debut.Largeur() : debut.Hauteur()) / 2 + 2);
    const int jour = static_cast<int>(grille->PasParJour());
    TBlocShape* forme = grille->BlocFlottant()->Forme();
    const QPoint bord = forme->mapTo(grille.get(), QPoint(3, carte.height() / 2));  // on the frame line
    // Compares with the same spot a day later, where the cell is empty. A different colour on the
    // frame line shows that the card is painted, and an equal colour at 0.8 shows that the second
    // half is left free.
    const QPoint decalage = Point(3 + jour, 0.25) - Point(3, 0.25);  // the same point a day later
    EXPECT_NE(image.pixelColor(bord), image.pixelColor(bord + decalage));
    EXPECT_EQ(pixel(Point(3, 0.8)), pixel(Point(3 + jour, 0.8)));
  }
  EXPECT_GT(ficheFenetre.Rafraichissements, 0);  // the course sheet window follows the stretch
  // The pointer goes back from place 4 to place 3, so the run shrinks to 2, and it crosses to the
  // other half, which turns the fortnight course into a weekly one.
  Glisser(Point(3, 0.75, 0.5));  // across the middle from the press: every week
  a = Article(cours);
  EXPECT_EQ(a.Duree, 2u);
  EXPECT_EQ(a.Periode, PS_SemaineAB);
  EXPECT_EQ(a.Alternance, TCours::CalculerAlternance(Base, a, {}));
  // Another day is refused: the course stays as it was.
  Glisser(Point(2 + grille->PasParJour(), 0.75, 0.5));
  EXPECT_EQ(Article(cours).Duree, 2u);
  TEnregistreurMessages messages;
  messages.Reponses = {mrNo};
  Relacher(Point(3, 0.75, 0.5));
  EXPECT_FALSE(TCours::Existe(Base, cours));
  grille->hide();
}

TEST_F(CreationCoursGrille, LeCoursDontLeDepotEstRefuseOuDecline) {
  // Declined: no course and no change left behind.
  Grille(1, professeur);
  const std::uint32_t avant = NombreCours();
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrNo};
    Tracer(2, 0.3, 3, 0.3);
    ASSERT_FALSE(messages.Messages.empty());
    // Looks for the question inside the message because the text may hold more than the question.
    EXPECT_NE(messages.Messages[0].Texte.find(TraduireOuCle("WinGrillConfirmezCreationCoursPlace")), std::string::npos)
        << messages.Messages[0].Texte;
  }
  EXPECT_EQ(NombreCours(), avant);
  EXPECT_TRUE(grilles.FicheCours.EstVide());
  EXPECT_FALSE(grille->BlocFlottant()->EstVisible());
  // Refused: a course locked at the place that the preference keeps.
  const std::uint32_t verrouille = CreerCoursContenu(Ecole.Matieres[0], {professeur}, {}, 1);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, verrouille, 6, 2, annee, 0, 3)));
  const std::uint32_t un[] = {verrouille};
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(VerrouCours(*Edt, un, 1)));
  preferences.GarderVerrouilles = true;
  // Counted after the locked course is made, so an equal count later means that just the drawn
  // course has gone.
  const std::uint32_t avecVerrouille = NombreCours();
  {
    TEnregistreurMessages messages;
    // The first answer accepts the creation; the others are there for messages that may follow the
    // refusal.
    messages.Reponses = {mrYes, mrOk, mrOk};
    // The run covers places 5 and 6, and the locked course sits at 6. The drop would have to move
    // it, which the preference forbids.
    Tracer(5, 0.3, 6, 0.3);
  }
  EXPECT_EQ(NombreCours(), avecVerrouille);
  EXPECT_EQ(Article(verrouille).Etat, EC_Impose);
  EXPECT_EQ(TCours::GetOccupation(Base, verrouille).Place, 6u);
}

TEST_F(CreationCoursGrille, LaMatiereDeReservationDeSalleCreeeUneFoisPuisReprise) {
  const std::uint32_t salle = Ecole.Salles[0];
  Grille(5, salle);
  const std::string libelle = TraduireOuCle("WinConstMatiereReservationSalle");
  const auto compter = [&] {
    int n = 0;
    (void)TMatiere::PourChaque(Base, 3, [&](std::uint32_t, const TypeMatiere& m) {
      // The walk goes on after a match, so a duplicate subject would be counted too.
      if (LireTexteCourt(&m.Libelle) == libelle) ++n;
      return false;
    });
    return n;
  };
  EXPECT_EQ(compter(), 0);
  std::uint32_t premiere = 0;
  // The first round creates the subject and the second must find it. Declining the drop removes
  // the course but leaves the subject, which is why the count ends at 1 and not 0.
  for (int fois = 0; fois < 2; ++fois) {
    Tracer(2, 0.3, 3, 0.3, false);
    ASSERT_NE(Outil().Cours, 0u) << fois;
    const std::uint32_t matiere = Article(Outil().Cours).Matiere;
    if (fois == 0) premiere = matiere;
    EXPECT_EQ(matiere, premiere);
    EXPECT_EQ(TMatiere::LibelleDe(Base, matiere), libelle);
    TypeMatiere m;
    ASSERT_TRUE(TMatiere::Lire(Base, matiere, m));
    EXPECT_EQ(m.EstExtraite, 1u);  // made extracted
    TEnregistreurMessages messages;
    messages.Reponses = {mrNo};
    Relacher(Point(3, 0.5));
  }
  EXPECT_EQ(compter(), 1);
}

// The subject of the drawn course: the teacher's main subject, the first subject selected on
// the subjects' display, else the not-designated subject.
TEST_F(CreationCoursGrille, LaMatiereDuCoursTrace) {
  const std::uint32_t principale = Ecole.Matieres[1], choisie = Ecole.Matieres[0];
  // ModifierMatierePrefProfesseur takes no teacher number: it acts on the current record of the
  // table, so the table must be moved to the teacher first.
  ASSERT_TRUE(TAccesProfesseurs::Table(Base)->AllerA(professeur));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierMatierePrefProfesseur(Base, principale, &r));
  Liberer(r);
  // The selection stays in place for the three rows. The last one runs on display 2 and must
  // ignore it, which shows that the selection counts just on the subjects' display.
  SelectionsParGenre()[1].Selection.Ajouter(choisie);
  const std::uint32_t autre = Ecole.Professeurs[1];
  struct TCas {
    const char* Nom;
    std::uint8_t GenreAffichage;
    std::uint32_t Professeur;
    bool NonDesignee;
    std::uint32_t Matiere;
  } cas[] = {{"matiere principale", 2, professeur, false, principale},
             {"onglet des matieres", 1, autre, false, choisie},
             {"sans matiere principale", 2, autre, true, 0}};
  for (const TCas& c : cas) {
    affichagesFiches.Genre = c.GenreAffichage;
    Grille(1, c.Professeur);
    Tracer(2, 0.3, 2, 0.3, false);
    ASSERT_NE(Outil().Cours, 0u) << c.Nom;
    const std::uint32_t matiere = Article(Outil().Cours).Matiere;
    // The not-designated subject is compared by its label because its number is not known in
    // advance; the 0 in that row is never compared.
    if (c.NonDesignee)
      EXPECT_EQ(TMatiere::LibelleDe(Base, matiere), TraduireOuCle("WinConstMatiereNonDesignee")) << c.Nom;
    else
      EXPECT_EQ(matiere, c.Matiere) << c.Nom;
    TEnregistreurMessages messages;
    messages.Reponses = {mrNo};
    Relacher(Point(2, 0.3));
  }
}

// --- The week-by-week tool -------------------------------------------------------------------

struct TExceptionnelsEssai : ICoursExceptionnelsGrilles {
  // Left empty, it makes the creation return 0, that is, no course.
  std::function<std::uint32_t(std::uint32_t duree)> Creer;
  std::uint32_t Pose = 0;
  // The calls are kept as text in their order, so one comparison checks which were made, with what
  // and when.
  std::vector<std::string> Appels;
  std::uint32_t CreerCoursExceptionnel(std::uint32_t duree, const TypeDomaineHebdomadaire&) override {
    Appels.push_back("creer " + std::to_string(duree));
    return Creer ? Creer(duree) : 0;
  }
  void AttacherRessources(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                          const TypeDomaineHebdomadaire&) override {
    Appels.push_back("ressources " + std::to_string(cours) + " " + std::to_string(genre) + " " +
                     std::to_string(ressource));
  }
  std::uint32_t PlacerCoursExceptionnel(std::uint32_t cours, std::uint32_t place,
                                        const TypeDomaineHebdomadaire&) override {
    Appels.push_back("placer " + std::to_string(cours) + " " + std::to_string(place));
    return Pose;
  }
  void SupprimerSubstitut(std::uint32_t cours) override { Appels.push_back("supprimer " + std::to_string(cours)); }
};

TEST_F(CreationCoursGrille, CoursExceptionnelDeLaGrilleParSemaine) {
  TExceptionnelsEssai exceptionnels;
  grilles.CoursExceptionnels = &exceptionnels;
  std::uint32_t cree = 0;
  // Makes a real course, with another teacher than the one drawn, because the tool then changes it
  // through the facade and the test reads its record. The number lands in cree, which therefore
  // names the latest course.
  exceptionnels.Creer = [&](std::uint32_t duree) {
    cree = CreerUnCoursSimple(*Edt, 1, FC_Hebdomadaire, TypeDomaineHebdomadaire::AnneeEntiere(), duree,
                              Ecole.Matieres[1], 0, GenreProfesseur, std::vector<std::uint32_t>{Ecole.Professeurs[1]});
    return cree;
  };
  // Differs from the drawn course so that the sheet shows which of the two it holds after the
  // drop.
  exceptionnels.Pose = 777;
  // A teacher drawn outside the gaps of a day of presence is refused by the week-by-week
  // constraint set, with the teacher's reason.
  Grille(1, professeur, TGenreCreationGrille::CoursSubstitutionOrphelin);
  Appuyer(Point(2, 0.3));
  EXPECT_EQ(Outil().TexteBulle.toStdString(), Cle("WinCreationBlocManuelleProfAbsent"));
  Relacher(Point(2, 0.3));
  // The refusal comes at the press, before the week-by-week layer is asked for anything.
  EXPECT_TRUE(exceptionnels.Appels.empty());
  const std::uint32_t classe = Ecole.Classes[0];
  Grille(3, classe, TGenreCreationGrille::CoursSubstitutionOrphelin);
  // Confirmed: the drawn course is replaced by the placed one, then deleted.
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrYes};
    Tracer(2, 0.25, 3, 0.25, false);
    ASSERT_NE(cree, 0u) << Outil().TexteBulle.toStdString() << exceptionnels.Appels.size();
    EXPECT_EQ(Outil().Quinzaine, 2u);  // never a fortnight
    EXPECT_EQ(Article(cree).Matiere, Outil().Matiere);  // the subject given through the facade
    EXPECT_EQ(grilles.FicheCours.Cours.Element(1), cree);
    Relacher(Point(3, 0.25));
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte,
              TraduireOuCle("WinCreationBlocManuelleConfirmationCreationCoursExceptionnel"));
  }
  // The course is created with length 1 although the run covers two cells: the stretch does not go
  // through this layer. The deletion must come last, after the replacement has been placed.
  const std::vector<std::string> confirme = {
      "creer 1", "ressources " + std::to_string(cree) + " 2 " + std::to_string(classe),
      "placer " + std::to_string(cree) + " 2", "supprimer " + std::to_string(cree)};
  EXPECT_EQ(exceptionnels.Appels, confirme);
  EXPECT_EQ(grilles.FicheCours.Cours.Element(1), 777u);
  // Declined: the drawn course goes at once and nothing is placed.
  exceptionnels.Appels.clear();
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrNo};
    Tracer(4, 0.3, 4, 0.3);
  }
  // Stops the test on an empty list, for which back() would be undefined.
  ASSERT_FALSE(exceptionnels.Appels.empty());
  EXPECT_EQ(exceptionnels.Appels.back(), "supprimer " + std::to_string(cree));
  // rfind from position 0 can match at the very start alone, so npos means that the call does not
  // begin with placer.
  for (const std::string& a : exceptionnels.Appels) EXPECT_EQ(a.rfind("placer", 0), std::string::npos);
  EXPECT_TRUE(grilles.FicheCours.EstVide());
}

}  // namespace
