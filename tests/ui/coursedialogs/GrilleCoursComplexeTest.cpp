// The complex-course grid, offscreen, over a distributed course of three teachers made through
// the orders (a placed father of four steps with one session per teacher): its columns and
// cards painted, the second click that shows the floating card, the refusal of a place where
// a resource is taken, a card dropped past the week's end, the half-board lines, and the
// labels of a course of seven teachers. Over the same course, what the complex courses dialog
// asks of the program: the course suspended in the open grids, a teacher of several courses at
// once, the arrangements on the weeks, the resources to refresh and the subject codes.
#include <gtest/gtest.h>

#include <QApplication>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <unistd.h>

#include "core/services/Qo.h"
#include "engine/constraints/MoteurBase.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Ponderations.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "netbase/NetBaseZoK.h"
#include "ui/coursedialogs/FicheCoursComplexes.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/GrilleCoursComplexe.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

struct TSuiviEssai : ISuiviGrilleCoursComplexe {
  std::vector<std::uint32_t> Selections;
  int Modifications = 0, Redessins = 0;
  void NotifierSelectionSeance(TGrilleCoursComplexe&, std::uint32_t seance) override { Selections.push_back(seance); }
  void NotifierModification(TGrilleCoursComplexe&, bool) override { ++Modifications; }
  void Redessiner() override { ++Redessins; }
};

// The hours of the day: step n starts at 8h00 + n half-hours.
struct THeuresEssai : IServicesClasses {
  std::uint32_t EtablissementPrincipal() override { return 0; }
  std::uint32_t HeuresEcourteesParDefaut() override { return 0; }
  std::uint32_t ProfesseurVide() override { return 0; }
  std::string TexteHeurePlace(std::uint32_t bord, std::uint32_t pas) override {
    const std::uint32_t minutes = 8 * 60 + 30 * (pas + bord);
    return std::to_string(minutes / 60) + "h" + (minutes % 60 == 0 ? "00" : "30");
  }
};

class GrilleCoursComplexeFenetreTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-grillecomplexe-ui-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "complexe.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(0, 2, 7, 2, 2), Ecole))
        << Ecole.Erreur;
    Edt = TEmploiDuTemps::Instance(Contexte, 0);
    Parentes.Base = Base;
    ServicesRelations(Contexte, 0).Ressources = &Parentes;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Grilles.Base = Base;
    InstallerServicesClasses(Contexte, 0, &Heures);
  }
  void TearDown() override {
    delete Grille;
    Grille = nullptr;
    InstallerServicesClasses(Contexte, 0, nullptr);
    LibererMoteurBase(Contexte, 0);
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
    KitTest::TearDown();
  }

  // A father of the teachers over the first class, placed at the place, with one session per
  // teacher (each holding its teacher).
  void CoursDistribue(std::size_t professeurs, std::uint32_t place) {
    std::vector<std::uint32_t> p(Ecole.Professeurs.begin(), Ecole.Professeurs.begin() + professeurs);
    Pere = CreerUnCoursSimple(*Edt, 1, FC_Hebdomadaire, TDH::AnneeEntiere(), 4, Ecole.Matieres[0], 0, GenreProfesseur, p);
    ASSERT_NE(Pere, 0u);
    ASSERT_EQ(ModifierRessourcesUnCours(*Edt, Pere, GenreClasse, {}, {Ecole.Classes[0]}, TDH::AnneeEntiere()), 0u);
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, Pere, place, 2, TDH::AnneeEntiere(), 0, 3)));
    Seances.clear();
    for (std::size_t i = 0; i < 3 && i < professeurs; ++i) {
      const std::uint32_t s = CreerCoursFils(*Edt, Pere, PS_SemaineAB, 2, static_cast<std::uint32_t>(i % 3));
      ASSERT_NE(s, 0u);
      ASSERT_EQ(ModifierRessourcesUnCours(*Edt, s, GenreProfesseur, {}, {p[i]}, TDH::AnneeEntiere()), 0u);
      Seances.push_back(s);
    }
    Grille = TCustomGrilleZoom::CreerGrilleZoom<TGrilleCoursComplexe>();
    Grille->Suivi = &Suivi;
    Grille->resize(520, 300);
    Grille->show();
    TPrecisionsCoursComplexe precisions(Contexte, 0, Pere, nullptr, TDH::AnneeEntiere());
    precisions.Initialiser();
    Grille->Remplir(precisions);
    QApplication::processEvents();
  }
  TypeCours Article(std::uint32_t cours) const {
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(Base, cours, c));
    return c;
  }
  // Clicks a session's card through the grid's selection.
  TBloc& Cliquer(std::uint32_t seance) {
    TBloc* carte = Grille->CarteDuCours(seance);
    EXPECT_NE(carte, nullptr);
    Grille->SelectionnerCours(carte, seance, TEtatSouris{});
    return *carte;
  }
  // The grid's point of a card's centre.
  QPoint CentreCarte(TBloc& carte) const {
    const QRect r = carte.Forme()->geometry();
    return carte.Forme()->parentWidget()->mapTo(Grille, r.center());
  }

  std::filesystem::path Dossier;
  test::TParentesContenuEssai Parentes;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TEmploiDuTemps* Edt = nullptr;
  TContexteGrilles Grilles;
  TSuiviEssai Suivi;
  THeuresEssai Heures;
  TGrilleCoursComplexe* Grille = nullptr;
  std::uint32_t Pere = 0;
  std::vector<std::uint32_t> Seances;
};

TEST_F(GrilleCoursComplexeFenetreTest, TroisProfesseursTroisColonnesEtLeursCartesPeintes) {
  CoursDistribue(3, 2);
  ASSERT_EQ(Grille->ColCount(), 3);
  EXPECT_EQ(Grille->RowCount(), 4);
  EXPECT_EQ(Grille->TitreColonnes().size(), 3);
  // The father is placed on the first day's third step (steps of the day from 0): the start
  // times of its four steps, then the end of the last.
  EXPECT_EQ(Grille->TitreLignes(), (QStringList{"9h00", "9h30", "10h00", "10h30", "11h00"}));
  const QImage image = Rendu(*Grille, "grille-cours-complexe");
  // The second column's first step holds no card: the cell's own colour, which the cards' is not.
  const TRect vide = Grille->RectangleCase({1, 0});
  const QPoint centreVide = Grille->Surface()->mapTo(
      Grille, QPoint((vide.Left + vide.Right) / 2, (vide.Top + vide.Bottom) / 2 - 8));
  for (const std::uint32_t s : Seances) {
    TBloc* carte = Grille->CarteDuCours(s);
    ASSERT_NE(carte, nullptr) << s;
    EXPECT_TRUE(carte->EstVisible());
    // The card covers its session's two steps in its teacher's column.
    const int colonne = Grille->IndiceJournee(carte->Journee);
    EXPECT_EQ(Grille->Journee(colonne)->Ressource(),
              Grille->Colonnes()[static_cast<std::size_t>(colonne)].Professeur);
    const QPoint centre = CentreCarte(*carte) + QPoint(0, 12);
    EXPECT_NE(image.pixel(centre), QColor(Qt::magenta).rgb());
    EXPECT_NE(image.pixel(centre), image.pixel(centreVide)) << s;
  }
  // The fortnight labels: both under each of the three columns, the first of a column under
  // its left half.
  int visibles = 0;
  for (int i = 0; i < 12; ++i) visibles += Grille->Etiquette(i)->isVisible() ? 1 : 0;
  EXPECT_EQ(visibles, 6);
  for (int c = 0; c < 3; ++c) {
    const QPoint etiquette = Grille->Etiquette(2 * c)->mapTo(Grille, QPoint(0, 0));
    const TRect cellule = Grille->RectangleCase({c, 0});
    const QPoint gaucheCellule = Grille->Surface()->mapTo(Grille, QPoint(cellule.Left, cellule.Top));
    EXPECT_NEAR(etiquette.x(), gaucheCellule.x(), 2) << c;
  }
}

TEST_F(GrilleCoursComplexeFenetreTest, UnSecondClicMontreLaCarteFlottante) {
  CoursDistribue(3, 2);
  Cliquer(Seances[0]);
  ASSERT_EQ(Suivi.Selections.size(), 1u);
  EXPECT_EQ(Suivi.Selections.back(), Seances[0]);
  EXPECT_TRUE(Grille->FicheSeances()->Cours.Contient(Seances[0]));
  EXPECT_FALSE(Grille->BlocFlottant()->EstVisible());
  Cliquer(Seances[0]);
  EXPECT_TRUE(Grille->BlocFlottant()->EstVisible());
  EXPECT_TRUE(Grille->BlocFlottant()->ContientCours(Seances[0]));
  // Another card selects its session and hides the floating card.
  Cliquer(Seances[1]);
  EXPECT_FALSE(Grille->BlocFlottant()->EstVisible());
  EXPECT_EQ(Suivi.Selections.back(), Seances[1]);
  EXPECT_FALSE(Grille->FicheSeances()->Cours.Contient(Seances[0]));
}

// Under the selected session, the cells of its teacher's column take the colour of the
// session's diagnostics there; the other columns keep the grid colour.
TEST_F(GrilleCoursComplexeFenetreTest, LesCellulesDeLaSeanceSelectionneeSuiventSesDiagnostics) {
  CoursDistribue(3, 2);
  struct TCas {
    std::initializer_list<std::uint32_t> Causes;
    QColor Attendue;
  };
  const TRect r = Grille->RectangleCase({0, 3});
  const QPoint cellule = Grille->Surface()->mapTo(Grille, QPoint((r.Left + r.Right) / 4 + r.Left / 2, r.Top + 8));
  const TRect a = Grille->RectangleCase({1, 0});
  const QPoint autre = Grille->Surface()->mapTo(Grille, QPoint(a.Left + 8, a.Top + 8));
  const QRgb grilleVide = Rendu(*Grille, "grille-cours-complexe-sans-selection").pixel(cellule);
  Cliquer(Seances[0]);
  for (const TCas& c : {TCas{{}, QColor(255, 251, 240)}, TCas{{DiagRepartitionQuinzaine}, QColor(128, 255, 255)},
                        TCas{{DiagOccupe}, QColor::fromRgb(grilleVide)}}) {
    const TypeDiagnostics causes = TypeDiagnostics::De(c.Causes);
    Grille->CausesPlace = [causes](std::uint32_t, std::uint32_t, std::uint8_t) { return causes; };
    const QImage image = Rendu(*Grille, "grille-cours-complexe-selection");
    EXPECT_EQ(QColor(image.pixel(cellule)), c.Attendue) << causes.Bits;
    EXPECT_EQ(image.pixel(autre), grilleVide) << causes.Bits;
  }
}

TEST_F(GrilleCoursComplexeFenetreTest, UnePlaceOccupeeRefuseLeChangementSansToucherLaBase) {
  CoursDistribue(3, 2);
  Cliquer(Seances[0]);
  Cliquer(Seances[0]);
  ASSERT_TRUE(Grille->BlocFlottant()->EstVisible());
  const TypeCours avant = Article(Seances[0]);
  std::vector<std::string> messages;
  Grille->Message = [&](const std::string& t) { messages.push_back(t); };
  int questions = 0;
  Grille->ConfirmerAvecCase = [&](const std::string&, const std::string&, bool&) { return ++questions, mrYes; };
  for (const std::uint32_t cause : {DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure}) {
    messages.clear();
    Grille->CausesPlace = [cause](std::uint32_t, std::uint32_t, std::uint8_t) { return TypeDiagnostics::De({cause}); };
    Grille->PlacerBlocFlottant(Grille->CarteDuCours(Seances[0]));
    Grille->BlocFlottant()->SetPlace(Grille->BlocFlottant()->Place + 1);
    Grille->DeposerCours();
    ASSERT_EQ(messages.size(), 1u) << cause;
    EXPECT_EQ(messages[0].rfind(TraduireOuCle("WinGCompImpossiblePlacerCrs"), 0), 0u);
    EXPECT_FALSE(Grille->BlocFlottant()->EstVisible());
    EXPECT_EQ(Article(Seances[0]).Place, avant.Place);
  }
  EXPECT_EQ(questions, 0);
  // A free place: asked, then placed one step later inside the father.
  Grille->CausesPlace = [](std::uint32_t, std::uint32_t, std::uint8_t) { return TypeDiagnostics{}; };
  Cliquer(Seances[0]);
  Cliquer(Seances[0]);
  Grille->BlocFlottant()->SetPlace(Grille->BlocFlottant()->Place + 1);
  Grille->DeposerCours();
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(messages.size(), 1u);  // no new message
  EXPECT_EQ(Article(Seances[0]).Place, avant.Place + 1);
  EXPECT_GE(Suivi.Modifications, 1);
}

// Without a stand-in the engine's diagnostics are read: the first session moved one step
// later, where its teacher is free, is placed there; the selected session's cells are painted
// from the same evaluation.
TEST_F(GrilleCoursComplexeFenetreTest, UnDepotLibreSelonLeMoteurPlaceLaSeance) {
  CoursDistribue(3, 2);
  Cliquer(Seances[0]);
  Cliquer(Seances[0]);
  ASSERT_TRUE(Grille->BlocFlottant()->EstVisible());
  (void)Rendu(*Grille, "grille-cours-complexe-carte-flottante");
  int questions = 0;
  Grille->ConfirmerAvecCase = [&](const std::string& q, const std::string&, bool&) {
    EXPECT_EQ(q, TraduireOuCle("WinGCompCVDeplacementCours"));
    return ++questions, mrYes;
  };
  Grille->Message = [](const std::string& t) { ADD_FAILURE() << t; };
  const std::uint32_t avant = Article(Seances[0]).Place;
  Grille->BlocFlottant()->SetPlace(Grille->BlocFlottant()->Place + 1);
  Grille->DeposerCours();
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(Article(Seances[0]).Place, avant + 1);
  EXPECT_TRUE(Grille->FicheSeances()->Cours.Contient(Seances[0]));
}

TEST_F(GrilleCoursComplexeFenetreTest, UneCarteFinissantApresLaSemaineNeChangeRien) {
  CoursDistribue(3, 2);
  Cliquer(Seances[1]);
  Cliquer(Seances[1]);
  const TypeCours avant = Article(Seances[1]);
  int questions = 0;
  Grille->ConfirmerAvecCase = [&](const std::string&, const std::string&, bool&) { return ++questions, mrYes; };
  Grille->BlocFlottant()->SetPlace(Grille->PlacesSemaine() - 1);
  Grille->DeposerCours();
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(Suivi.Modifications, 0);
  EXPECT_EQ(Article(Seances[1]).Place, avant.Place);
  EXPECT_FALSE(Grille->BlocFlottant()->EstVisible());
}

TEST_F(GrilleCoursComplexeFenetreTest, SeptProfesseursSixColonnesVisiblesEtLeursEtiquettes) {
  CoursDistribue(7, 2);
  EXPECT_EQ(Grille->ColCount(), 7);
  EXPECT_EQ(Grille->VisibleCol(), 6);
  int visibles = 0;
  for (int i = 0; i < 12; ++i) visibles += Grille->Etiquette(i)->isVisible() ? 1 : 0;
  EXPECT_EQ(visibles, 12);
}

// Arrangements held in memory: the weeks each course lost, and substitution links.
struct TLiensAmenagementsEssai : ILiensSubstitut {
  std::map<std::uint32_t, TDH> Modifies;
  std::map<std::uint32_t, std::pair<std::uint32_t, TDH>> Liens;  // substitute: normal, weeks
  bool EstSubstitut(std::uint32_t c) override { return Liens.count(c) != 0; }
  std::uint32_t CoursNormalDuSubstitut(std::uint32_t s) override { return Liens.count(s) ? Liens[s].first : 0; }
  TDH DomaineDuLien(std::uint32_t s) override { return Liens.count(s) ? Liens[s].second : TDH{}; }
  void PourChaqueSubstitut(std::uint32_t normal, const TDH& domaine,
                           const std::function<bool(std::uint32_t, const TDH&)>& routine) override {
    for (const auto& [s, lien] : Liens)
      if (lien.first == normal && !(lien.second & domaine).EstVide() && !routine(s, lien.second)) return;
  }
  std::vector<std::uint32_t> TousLesSubstituts() override { return {}; }
  TResultat* Lier(std::uint32_t, std::uint32_t, const TDH&) override { return nullptr; }
  TResultat* ModifierDomaineLien(std::uint32_t, const TDH&) override { return nullptr; }
  TDH DomaineModifieCours(std::uint32_t c) override { return Modifies.count(c) ? Modifies[c] : TDH{}; }
};

struct TPreferencesCodesEssai : IPreferencesGrilles {
  bool Codes = false;
  bool AfficherCodesMatieres() override { return Codes; }
};

// The open grids as the displays give them: the same grid as the zoomed window's and the
// planning's; the treatments asked of them.
struct TAffichagesSuspensionEssai : IAffichagesGrilles {
  TCustomGrilleZoom* Grille = nullptr;
  std::vector<std::string> Traitements;
  bool GrilleZoomOuverte() override { return Grille != nullptr; }
  std::vector<TCustomGrilleZoom*> GrillesZoom() override { return {Grille}; }
  TCustomGrilleZoom* GrillePlanning() override { return Grille; }
  void ActualiserTraitementGrilleZoom(const std::string& t) override { Traitements.push_back(t); }
  void ActualiserTraitementPlanning(const std::string& t) override { Traitements.push_back(t); }
};

TEST_F(GrilleCoursComplexeFenetreTest, LeDialogueSuspendLeCoursDansLesGrillesOuvertesPuisLeRemet) {
  CoursDistribue(3, 2);
  TAffichagesSuspensionEssai affichages;
  affichages.Grille = Grille;
  Grilles.Affichages = &affichages;
  TApplicationCoursComplexesFenetres application(Contexte, 0);
  application.SuspendreCoursDansGrilles(Pere);
  for (const std::uint32_t s : Seances) EXPECT_EQ(Grille->CarteDuCours(s), nullptr) << s;
  EXPECT_TRUE(affichages.Traitements.empty());
  application.ReprendreCoursDansGrilles(Pere);
  for (const std::uint32_t s : Seances) EXPECT_NE(Grille->CarteDuCours(s), nullptr) << s;
  EXPECT_EQ(affichages.Traitements, (std::vector<std::string>{"TtActualiserBoutonOptimiser",
                                                              "TtActualiserBoutonCoursNonPlacesDuPlanningGeneral"}));
  Grilles.Affichages = nullptr;
}

// The base's half-board period (the midday break of steps 3 and 4) is edged by lime lines:
// at the top of its first step and at the bottom of its last, in every column.
TEST_F(GrilleCoursComplexeFenetreTest, LaDemiPensionDeLaBaseBordeeDeLignesVertCitron) {
  CoursDistribue(3, 2);  // rows 0 to 3 are the steps 2 to 5
  std::array<std::uint8_t, 5900>& bloc = static_cast<TNetBaseZoK*>(Base)->Infos().DemiPension;
  bloc[0] = 1;
  const std::int32_t fin = 3, debut = 5;
  std::memcpy(bloc.data() + 4, &fin, sizeof fin);
  std::memcpy(bloc.data() + 8, &debut, sizeof debut);
  // The engine reads the base's settings when installed.
  LibererMoteurBase(Contexte, 0);
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
  for (const std::uint32_t s : Seances) Grille->AfficherBlocsDuCours(s, false);
  ASSERT_TRUE(Grille->JourneesEnColonnes());
  const QImage image = Rendu(*Grille, "grille-cours-complexe-demi-pension");
  const QColor lime(0, 255, 0);
  // Whether a pixel row of the cell's top (or bottom) edge band of 5 is lime.
  auto limeA = [&](int colonne, int ligne, bool haut) {
    const TRect r = Grille->RectangleCase({colonne, ligne});
    for (int dy = 0; dy < 5; ++dy) {
      const int y = haut ? r.Top + dy : r.Bottom - dy;
      const QPoint p = Grille->Surface()->mapTo(Grille, QPoint((r.Left + r.Right) / 2, y));
      if (QColor(image.pixel(p)) == lime) return true;
    }
    return false;
  };
  for (int c = 0; c < 3; ++c) {
    EXPECT_TRUE(limeA(c, 1, true)) << c;
    EXPECT_TRUE(limeA(c, 2, false)) << c;
    EXPECT_FALSE(limeA(c, 0, true)) << c;
    EXPECT_FALSE(limeA(c, 1, false)) << c;
    EXPECT_FALSE(limeA(c, 3, false)) << c;
  }
}

TEST_F(GrilleCoursComplexeFenetreTest, LeDialogueSaitSiUnProfesseurDuCoursEnAssureDAutresEnMemeTemps) {
  CoursDistribue(3, 2);
  TApplicationCoursComplexesFenetres application(Contexte, 0);
  EXPECT_FALSE(application.CoursAvecProfesseurMultiple(Pere, TDH::AnneeEntiere()));
  // The first teacher may teach two courses at once: the father has him, the second session not.
  const std::uint32_t prof = Ecole.Professeurs.at(0);
  TypeProfesseur p;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(Base, prof, p));
  p.NombreDOccurences = 2;
  ASSERT_TRUE(TypeQo::Modifier(TAccesProfesseurs::Table(Base)->Curseur(), prof, &p));
  EXPECT_TRUE(application.CoursAvecProfesseurMultiple(Pere, TDH::AnneeEntiere()));
  EXPECT_FALSE(application.CoursAvecProfesseurMultiple(Seances[1], TDH::AnneeEntiere()));
  // Without a base: none.
  EXPECT_FALSE(TApplicationCoursComplexesFenetres().CoursAvecProfesseurMultiple(Pere, TDH::AnneeEntiere()));
}

TEST_F(GrilleCoursComplexeFenetreTest, LeDialogueLitLesAmenagementsDuCoursEtDeSesSeancesSurLesSemaines) {
  CoursDistribue(3, 2);
  TApplicationCoursComplexesFenetres application(Contexte, 0);
  // No arrangement kept for the base: none.
  EXPECT_TRUE(application.SansAmenagements(Pere, TDH::AnneeEntiere()));
  TLiensAmenagementsEssai liens;
  ServicesSubstituts(Contexte, 0).Liens = &liens;
  struct TCas {
    const char* Nom;
    std::function<void()> Preparer;
    TDH Semaines;
    bool Sans;
  };
  const std::uint32_t pere = Pere, seance = Seances[1];
  auto semaines = [](std::int32_t a, std::int32_t b) { return TDH::Intervalle(a, b); };
  for (const TCas& c : {
           TCas{"aucun", [&] {}, TDH::AnneeEntiere(), true},
           TCas{"pere annule", [&] { liens.Modifies[pere] = semaines(10, 12); }, semaines(1, 20), false},
           TCas{"pere annule hors semaines", [&] { liens.Modifies[pere] = semaines(10, 12); }, semaines(20, 30), true},
           TCas{"seance deplacee", [&] { liens.Modifies[seance] = semaines(5, 5); }, semaines(1, 8), false},
           TCas{"substitut", [&] { liens.Liens[999999] = {seance, semaines(30, 31)}; }, semaines(31, 40), false},
           TCas{"substitut hors semaines", [&] { liens.Liens[999999] = {seance, semaines(30, 31)}; },
                semaines(1, 29), true},
       }) {
    liens.Modifies.clear();
    liens.Liens.clear();
    c.Preparer();
    EXPECT_EQ(application.SansAmenagements(pere, c.Semaines), c.Sans) << c.Nom;
  }
  ServicesSubstituts(Contexte, 0).Liens = nullptr;
}

TEST_F(GrilleCoursComplexeFenetreTest, LeDialogueMarqueLesRessourcesARafraichirEtLitLesCodesDesMatieres) {
  TApplicationCoursComplexesFenetres application(Contexte, 0);
  // No list of resources to refresh: nothing is marked, nothing fails.
  application.AjouterRessourceAMettreAJour(GenreSalle, Ecole.Salles[0]);
  TRessourcesARafraichir* r = InitialiserRessourcesAMettreAJour(Contexte, 0, {});
  ASSERT_NE(r, nullptr);
  application.AjouterRessourceAMettreAJour(GenreSalle, Ecole.Salles[1]);
  EXPECT_TRUE(r->Contient(GenreSalle, Ecole.Salles[1]));
  EXPECT_FALSE(r->Contient(GenreSalle, Ecole.Salles[0]));
  LibererRessourcesAMettreAJour(Contexte, 0);
  // The grids' display setting.
  TPreferencesCodesEssai preferences;
  Grilles.Preferences = &preferences;
  EXPECT_FALSE(application.AfficherCodesMatieres());
  preferences.Codes = true;
  EXPECT_TRUE(application.AfficherCodesMatieres());
  Grilles.Preferences = nullptr;
}

// The subject and weighting choosers are the common selection dialog: cancelled, nothing is
// chosen; each of its rows gives one subject (or weighting) of the school or the empty one.
TEST_F(GrilleCoursComplexeFenetreTest, LeDialogueChoisitMatiereEtPonderationDansLaSelectionCommune) {
  TApplicationCoursComplexesFenetres application(Contexte, 0);
  auto fiche = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheSelection*>(w); f != nullptr && f->isVisible()) return f;
    return static_cast<TFicheSelection*>(nullptr);
  };
  struct TCas {
    const char* Nom;
    std::function<bool(std::uint32_t&)> Choisir;
    std::set<std::uint32_t> Attendus;
  };
  std::set<std::uint32_t> matieres(Ecole.Matieres.begin(), Ecole.Matieres.end());
  matieres.insert(TSourceSelectionBase(Base).Vide(GenreSourceMatieres));
  std::set<std::uint32_t> ponderations{0};
  (void)TPonderation::PourChaque(Base, 4, [&](std::uint32_t n, const TypePonderation&) {
    ponderations.insert(n);
    return false;
  });
  for (const TCas& c : {TCas{"matieres", [&](std::uint32_t& n) { return application.ChoisirMatiere(n); }, matieres},
                        TCas{"ponderations", [&](std::uint32_t& n) { return application.ChoisirPonderation(n); },
                             ponderations}}) {
    std::uint32_t choisi = 12345;
    int lignes = 0;
    Ensuite([&] {
      TFicheSelection* f = fiche();
      ASSERT_NE(f, nullptr);
      lignes = f->ListeSelection->RowCount();
      f->BoutonAnnuler->Cliquer();
    });
    EXPECT_FALSE(c.Choisir(choisi)) << c.Nom;
    EXPECT_EQ(choisi, 12345u) << c.Nom;
    ASSERT_EQ(lignes, static_cast<int>(c.Attendus.size())) << c.Nom;
    std::set<std::uint32_t> choisis;
    for (int ligne = 1; ligne <= lignes; ++ligne) {
      Ensuite([&] {
        TFicheSelection* f = fiche();
        ASSERT_NE(f, nullptr);
        f->ListeSelection->CliquerLigne(ligne);
        f->BoutonValider->Cliquer();
      });
      ASSERT_TRUE(c.Choisir(choisi)) << c.Nom << " " << ligne;
      choisis.insert(choisi);
    }
    EXPECT_EQ(choisis, c.Attendus) << c.Nom;
  }
  // Without a base: no dialog.
  std::uint32_t n = 0;
  EXPECT_FALSE(TApplicationCoursComplexesFenetres().ChoisirMatiere(n));
}

}  // namespace
