// What the other windows ask of the interactive grid, on a school built through the orders
// (two teachers, two classes, two rooms): what a cell stands for, the week and resource the
// daily windows are told to show, the course taken out of the selection for another, the
// selections made from a window, the creation tool and its question, and the evaluated-place
// card after a resize.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/services/Qo.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Kit.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

struct TShellFenetres : IShellGrilles {
  TFenetreAffichage Fenetre = TFenetreAffichage::Autre;
  std::string Affichage;
  TFenetreAffichage FenetreAffichageCourante() override { return Fenetre; }
  std::string AffichageCourant() override { return Affichage; }
};

// The daily windows: the week and the resources they are told to show.
struct TQuotidienFenetres : IQuotidienGrilles {
  std::vector<std::int32_t> SemainesMontrees;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesSemaine, RessourcesPlanning;
  void AfficherSemaineGrilleSemaine(std::int32_t semaine) override { SemainesMontrees.push_back(semaine); }
  void AfficherRessourceGrilleSemaine(std::uint8_t genre, std::uint32_t ressource) override {
    RessourcesSemaine.emplace_back(genre, ressource);
  }
  void AfficherRessourcePlanning(std::uint8_t genre, std::uint32_t ressource) override {
    RessourcesPlanning.emplace_back(genre, ressource);
  }
};

// The substitution links: the normal course of each substitute.
struct TLiensFenetres : ILiensSubstitut {
  std::map<std::uint32_t, std::uint32_t> Normaux;
  bool EstSubstitut(std::uint32_t cours) override { return Normaux.count(cours) != 0; }
  std::uint32_t CoursNormalDuSubstitut(std::uint32_t s) override { return Normaux.count(s) ? Normaux[s] : 0; }
  TDH DomaineDuLien(std::uint32_t) override { return TDH::AnneeEntiere(); }
  void PourChaqueSubstitut(std::uint32_t, const TDH&, const std::function<bool(std::uint32_t, const TDH&)>&) override {}
  std::vector<std::uint32_t> TousLesSubstituts() override { return {}; }
  TResultat* Lier(std::uint32_t, std::uint32_t, const TDH&) override { return nullptr; }
  TResultat* ModifierDomaineLien(std::uint32_t, const TDH&) override { return nullptr; }
  TDH DomaineModifieCours(std::uint32_t) override { return {}; }
};

// A creation tool whose state the test sets.
class TOutilCreationEssai : public TCreationBlocManuelle {
 public:
  using TCreationBlocManuelle::TCreationBlocManuelle;
  bool EstActive() override { return true; }
  std::uint8_t Commencer(const TPositionBloc&, QString&) override { return 0; }
  bool PeutCreer(const TPositionBloc&) override { return false; }
  bool Creer(const TPositionBloc&) override { return false; }
  bool Etendre(const TPositionBloc&) override { return false; }
  void Valider() override {}
  void Dessiner(std::uint8_t etat) { Etat = etat; }
};

TDH Semaines(std::int32_t premiere, std::int32_t derniere) { return TDH::Intervalle(premiere, derniere); }

class OperationsFenetresTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    test::BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Kit = std::make_unique<TContexteKit>();
    grilles.Base = Base;
    grilles.Shell = &shell;
    grilles.Quotidien = &quotidien;
    ServicesSubstituts(Contexte, 0).Liens = &liens;
    p0 = Ecole.Professeurs[0];
    p1 = Ecole.Professeurs[1];
    c0 = Ecole.Classes[0];
    s0 = Ecole.Salles[0];
    s1 = Ecole.Salles[1];
    cours = CreerCoursContenu(Ecole.Matieres[0], {p0, p1}, {{GenreClasse, {c0}}, {GenreSalle, {s0}}}, 2);
    EXPECT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, cours, 2, 2, TDH::AnneeEntiere(), 0, 3)));
  }
  void TearDown() override {
    grille.reset();
    ServicesSubstituts(Contexte, 0).Liens = nullptr;
    Kit.reset();
    LibererMoteurBase(Contexte, 0);
    test::BaseContenuEssai::TearDown();
  }
  // A grid of that grid kind (1 teacher, 2 group, 3 class, 5 room) on the resource.
  TGrilleZoom& Ouvrir(std::uint8_t genreGrille, std::uint32_t ressource, const TDH& montrees = TDH::AnneeEntiere()) {
    grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
    grille->FicheCours = &grilles.FicheCours;
    grille->SetGenreJournees(genreGrille);
    grille->SetRessourceJournees(ressource);
    grille->SetQuinzaineJournees(2);
    for (int i = 0; i < grille->NombreJournees(); ++i) grille->SetSemainesJournee(i, montrees);
    grille->SetSemainesAffichees(montrees);
    grille->resize(700, 520);
    grille->ActualiserJournees();
    return *grille;
  }
  std::vector<std::uint32_t> Fiche() const {
    std::vector<std::uint32_t> v;
    for (std::int32_t i = 1; i <= grilles.FicheCours.Cours.GetNombreElements(); ++i)
      v.push_back(grilles.FicheCours.Cours.Element(i));
    return v;
  }
  using TRessources = std::vector<std::pair<std::uint8_t, std::uint32_t>>;

  std::unique_ptr<TContexteKit> Kit;
  TContexteGrilles grilles;
  TShellFenetres shell;
  TQuotidienFenetres quotidien;
  TLiensFenetres liens;
  std::unique_ptr<TGrilleZoom> grille;
  std::uint32_t p0 = 0, p1 = 0, c0 = 0, s0 = 0, s1 = 0, cours = 0;
};

}  // namespace

TEST_F(OperationsFenetresTest, InfosDUneCelluleSelonSaJournee) {
  TGrilleZoom& g = Ouvrir(1, p0, Semaines(1, 30));
  const TGrilleSemaine grilleBase = GrilleDeBase(Base);
  std::uint32_t place = 0;
  TDH semaines;
  std::uint8_t genre = 9;
  std::uint32_t ressource = 0;
  // A teacher's strip: the cell's place, the strip's weeks, the teacher.
  const int col = g.JourneesEnColonnes() ? 1 : 3, ligne = g.JourneesEnColonnes() ? 3 : 1;
  ASSERT_TRUE(g.InfosCellule(col, ligne, place, semaines, genre, ressource));
  std::uint32_t attendue = 0;
  ASSERT_TRUE(g.PlaceCellule(col, ligne, attendue));
  EXPECT_EQ(place, attendue);
  EXPECT_EQ(place, grilleBase.PasParJour + 3);
  EXPECT_EQ(semaines, Semaines(1, 30));
  EXPECT_EQ(genre, GenreProfesseur);
  EXPECT_EQ(ressource, p0);
  // No strip there; a student's strip.
  EXPECT_FALSE(g.InfosCellule(g.JourneesEnColonnes() ? 40 : 0, g.JourneesEnColonnes() ? 0 : 40, place, semaines,
                              genre, ressource));
  g.SetGenreJournee(1, 6);
  EXPECT_FALSE(g.InfosCellule(col, ligne, place, semaines, genre, ressource));
  // A room's strip gives the room genre.
  TGrilleZoom& salle = Ouvrir(5, s0);
  ASSERT_TRUE(salle.InfosCellule(0, 0, place, semaines, genre, ressource));
  EXPECT_EQ(genre, GenreSalle);
  EXPECT_EQ(ressource, s0);
}

TEST_F(OperationsFenetresTest, InfosDUneCelluleDuPlanningHebdomadaireFausseUnJourFerie) {
  const TGrilleSemaine g = GrilleDeBase(Base);
  const std::int32_t semaine = 10;
  const double mardi = g.DebutAnnee + PlaceAnnuelle(g, 1 * g.PasParJour, semaine) / g.PasParJour;
  ASSERT_TRUE(CreerJourFerieSansAmenagements(Base, mardi, mardi));
  shell.Fenetre = TFenetreAffichage::PlanningHebdomadaire;
  grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
  ASSERT_EQ(grille->GenreContexte(), ContextePlanningHebdomadaire);
  grille->PreparerJourneesParSemaine(Semaines(semaine, semaine + 1));
  grille->SetGenreJournees(1);
  grille->SetRessourceJournees(p0);
  ASSERT_EQ(grille->NombreJournees(), 2);
  struct Cas {
    int colonne, ligne;
    bool attendu;
    std::int32_t semaine;
  };
  const int mardiMatin = static_cast<int>(g.PasParJour) + 1;
  for (const Cas k : {Cas{mardiMatin, 0, false, semaine}, Cas{mardiMatin, 1, true, semaine + 1},
                      Cas{1, 0, true, semaine}, Cas{1, 5, false, 0}}) {
    std::uint32_t place = 0;
    TDH semaines;
    std::uint8_t genre = 0;
    std::uint32_t ressource = 0;
    EXPECT_EQ(grille->InfosCellule(k.colonne, k.ligne, place, semaines, genre, ressource), k.attendu)
        << k.colonne << "," << k.ligne;
    if (!k.attendu) continue;
    // The row is the week's strip, the column the place.
    EXPECT_EQ(place, static_cast<std::uint32_t>(k.colonne));
    EXPECT_EQ(TMethodesDomaine::PremiereSemaine(semaines), k.semaine);
    EXPECT_EQ(ressource, p0);
  }
}

TEST_F(OperationsFenetresTest, LaGrilleSemaineRecoitUneSemaineEtUneAutreRessourceDuCours) {
  struct Cas {
    const char* nom;
    std::uint8_t genreGrille;
    std::uint32_t ressource;
    TDH montrees, demandees;
    std::vector<std::int32_t> semaines;
    TRessources ressources;
  };
  const Cas cas[] = {
      // The grid's teacher takes part: the window shows its first week and the other teacher.
      {"teacher", 1, p0, TDH::AnneeEntiere(), Semaines(5, 9), {5}, {{GenreProfesseur, p1}}},
      // The class's grid: no other class nor part, the first teacher follows.
      {"class", 3, c0, TDH::AnneeEntiere(), Semaines(5, 9), {5}, {{GenreProfesseur, p0}}},
      // A room not in the course, on shown weeks: the grid stays as it is, nothing told.
      {"other room", 5, s1, TDH::AnneeEntiere(), Semaines(5, 9), {}, {}},
      // Weeks outside the shown ones: the first week asked, even for a resource not in it.
      {"other room, other weeks", 5, s1, Semaines(1, 3), Semaines(20, 25), {20}, {{GenreSalle, s0}}},
      {"the room", 5, s0, Semaines(1, 3), Semaines(20, 25), {20}, {{GenreClasse, c0}}},
  };
  for (const Cas& k : cas) {
    quotidien = {};
    Ouvrir(k.genreGrille, k.ressource, k.montrees).ChoisirRessourceSemaine(k.demandees, cours);
    EXPECT_EQ(quotidien.SemainesMontrees, k.semaines) << k.nom;
    EXPECT_EQ(quotidien.RessourcesSemaine, k.ressources) << k.nom;
  }
}

TEST_F(OperationsFenetresTest, LePlanningHebdomadaireGardeOuChoisitUneRessourceDuCours) {
  struct Cas {
    const char* nom;
    std::uint8_t genreGrille;
    std::uint32_t ressource;
    TRessources attendue;
  };
  const std::uint32_t groupe = CreerGroupeContenu("g1", GenreClasse, c0);
  const Cas cas[] = {
      {"its teacher stays", 1, p1, {{GenreProfesseur, p1}}},
      {"another room: the course's room", 5, s1, {{GenreSalle, s0}}},
      {"a group: the course's class first", 2, groupe, {{GenreClasse, c0}}},
  };
  for (const Cas& k : cas) {
    quotidien = {};
    grilles.FicheCours.Vider();
    Ouvrir(k.genreGrille, k.ressource).ChoisirRessourcePlanning(Semaines(3, 4), cours);
    EXPECT_EQ(quotidien.RessourcesPlanning, k.attendue) << k.nom;
    EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{cours}) << k.nom;
    EXPECT_EQ(grilles.FicheCours.Domaine, Semaines(3, 4)) << k.nom;
  }
  // Weeks the course's resources do not meet: nothing to show.
  quotidien = {};
  Ouvrir(1, p0).ChoisirRessourcePlanning(TDH{}, cours);
  EXPECT_TRUE(quotidien.RessourcesPlanning.empty());
}

TEST_F(OperationsFenetresTest, RetirerUnCoursDemandeLaSelectionDuRemplacantOuDuCoursNormal) {
  const std::uint32_t permanence = CreerCoursContenu(Ecole.Matieres[1], {p1}, {}, 1);
  const std::uint32_t remplacant = CreerCoursContenu(Ecole.Matieres[1], {p1}, {}, 1);
  TypeCours article;
  ASSERT_TRUE(TCours::Lire(Base, permanence, article));
  article.StatutCours = SC_Permanence;
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), permanence, &article));
  liens.Normaux[remplacant] = cours;
  TGrilleZoom& g = Ouvrir(1, p0);
  grilles.FicheCours.Vider();
  (void)grilles.FicheCours.Cours.Inserer(cours);
  (void)grilles.FicheCours.Cours.Inserer(permanence);
  // The other course is a study hall: its selection is asked, the first course left out.
  g.RetirerCoursEtSelectionner(cours, permanence);
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{permanence});
  EXPECT_EQ(g.RequetesEnAttente().SelectionEnAttente(), permanence);
  // A normal other course: the normal course the removed substitute stands in for, which
  // replaces the queued request.
  g.RetirerCoursEtSelectionner(remplacant, cours);
  EXPECT_EQ(g.RequetesEnAttente().SelectionEnAttente(), cours);
  // Neither: nothing more is asked.
  g.RetirerCoursEtSelectionner(permanence, cours);
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{});
  EXPECT_EQ(g.RequetesEnAttente().SelectionEnAttente(), cours);
  QApplication::sendPostedEvents(&g);
  EXPECT_EQ(g.RequetesEnAttente().SelectionEnAttente(), 0u);
}

TEST_F(OperationsFenetresTest, SelectionDepuisUneFenetreQuotidienne) {
  // The week-by-week window: told what to show, the record on the whole year.
  shell.Fenetre = TFenetreAffichage::GrilleSemaine;
  TGrilleZoom& semaine = Ouvrir(1, p0);
  ASSERT_EQ(semaine.GenreContexte(), ContexteGrilleSemaine);
  ASSERT_TRUE(semaine.SelectionnerCoursDepuisFenetre(cours, Semaines(6, 7)));
  EXPECT_EQ(quotidien.SemainesMontrees, std::vector<std::int32_t>{6});
  EXPECT_EQ(quotidien.RessourcesSemaine, (TRessources{{GenreProfesseur, p1}}));
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{cours});
  EXPECT_EQ(grilles.FicheCours.Domaine, TDH::AnneeEntiere());
  EXPECT_TRUE(quotidien.RessourcesPlanning.empty());
  // The weekly planning: its resource chosen, the record on the weeks given, the course
  // brought onto the grid when its card is missing.
  quotidien = {};
  shell.Fenetre = TFenetreAffichage::PlanningHebdomadaire;
  grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
  grille->FicheCours = &grilles.FicheCours;
  grille->PreparerJourneesParSemaine(Semaines(6, 7));
  grille->SetGenreJournees(1);
  grille->SetRessourceJournees(p0);
  grille->resize(700, 200);
  int absents = 0;
  grille->SurCoursAbsent = [&](std::uint32_t) { ++absents; };
  ASSERT_TRUE(grille->SelectionnerCoursSurSemaines(cours, Semaines(6, 6)));
  EXPECT_EQ(quotidien.RessourcesPlanning, (TRessources{{GenreProfesseur, p0}}));
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{cours});
  EXPECT_EQ(grilles.FicheCours.Domaine, Semaines(6, 6));
  EXPECT_NE(grille->BlocDuCoursSurSemaines(cours, Semaines(6, 6)), nullptr);
  EXPECT_EQ(absents, 0);
  EXPECT_TRUE(grille->SelectionActive());
  // A course without card on those weeks is asked for.
  const std::uint32_t nonPlace = CreerCoursContenu(Ecole.Matieres[1], {p0}, {}, 1);
  ASSERT_TRUE(grille->SelectionnerCoursSurSemaines(nonPlace, Semaines(6, 6)));
  EXPECT_EQ(absents, 1);
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{nonPlace});
  EXPECT_FALSE(grille->SelectionnerCoursSurSemaines(9999, Semaines(6, 6)));
}

TEST_F(OperationsFenetresTest, LOutilDeCreationEstInstalleALaPremiereApparition) {
  std::vector<TGenreCreationGrille> demandes;
  TOutilCreationEssai* outil = nullptr;
  grilles.FabriqueCreation = [&](TGrilleZoom& g, TGenreCreationGrille genre) -> TRef<ICreationBlocManuelle> {
    demandes.push_back(genre);
    outil = Creer<TOutilCreationEssai>(&g);
    return TRef<ICreationBlocManuelle>(outil);
  };
  // No current display: no tool.
  TGrilleZoom& sans = Ouvrir(1, p0);
  sans.show();
  QApplication::processEvents();
  EXPECT_TRUE(demandes.empty());
  EXPECT_FALSE(sans.CreationEnCours());
  EXPECT_EQ(sans.TexteConfirmationPlacement(), "WinGrillConfirmezPlacement");
  // A display current: the yearly tool, made once.
  shell.Affichage = "affichage";
  TGrilleZoom& g = Ouvrir(1, p0);
  g.show();
  QApplication::processEvents();
  g.hide();
  g.show();
  QApplication::processEvents();
  ASSERT_EQ(demandes, std::vector<TGenreCreationGrille>{TGenreCreationGrille::CoursAnnuel});
  ASSERT_NE(outil, nullptr);
  EXPECT_EQ(g.CreationBlocManuelle().Get(), static_cast<ICreationBlocManuelle*>(outil));
  for (const auto& [etat, dessin] : {std::pair{0, false}, {1, false}, {2, true}, {4, true}, {5, false}}) {
    outil->Dessiner(static_cast<std::uint8_t>(etat));
    EXPECT_EQ(g.CreationEnCours(), dessin) << etat;
    EXPECT_EQ(g.TexteConfirmationPlacement(),
              dessin ? "WinGrillConfirmezCreationCoursPlace" : "WinGrillConfirmezPlacement");
  }
  outil->Dessiner(0);
  // The week-by-week window's grids get the orphan substitution tool.
  shell.Fenetre = TFenetreAffichage::GrilleSemaine;
  Ouvrir(1, p0).show();
  QApplication::processEvents();
  EXPECT_EQ(demandes.back(), TGenreCreationGrille::CoursSubstitutionOrphelin);
}

TEST_F(OperationsFenetresTest, LaCarteDeLaPlaceEvalueeSuitUnRedimensionnement) {
  TGrilleZoom& g = Ouvrir(1, p0);
  g.show();
  QApplication::processEvents();
  grilles.FicheCours.Vider();
  (void)grilles.FicheCours.Cours.Inserer(cours);
  const std::uint32_t ppj = GrilleDeBase(Base).PasParJour;
  g.Evaluation.PlaceEvaluee = ppj + 1;
  g.Evaluation.QuinzaineEvaluee = 2;
  ASSERT_TRUE(g.PlacerBlocPlaceEvaluee());
  TBloc* carte = g.BlocPlaceEvaluee();
  carte->SetVisible(true);
  const QRect avant = carte->Forme()->geometry();
  g.resize(900, 700);
  QApplication::processEvents();
  ASSERT_TRUE(carte->EstVisible());
  const QRect apres = carte->Forme()->geometry();
  EXPECT_NE(avant, apres);
  // The card lies over its cells again.
  std::uint32_t place = 0;
  const TCoordonneeGrille cellule = g.JourneesEnColonnes() ? TCoordonneeGrille{1, 1} : TCoordonneeGrille{1, 1};
  const TRect r = g.RectangleCase(cellule);
  ASSERT_TRUE(g.PlaceCellule(cellule.X, cellule.Y, place));
  ASSERT_EQ(place, ppj + 1);
  EXPECT_NEAR(apres.left(), r.Left, 4);
  EXPECT_NEAR(apres.top(), r.Top, 4);
  // Hidden, it stays hidden.
  carte->SetVisible(false);
  g.resize(700, 520);
  QApplication::processEvents();
  EXPECT_FALSE(carte->EstVisible());
}
