// The previews of a dragged card over a school built through the orders: the rolled-back
// trial of a father whose start moves (its children keep their absolute places), the
// complex-course grid's trial and refresh, the week-by-week evaluation of a tentative length,
// the room-change preview in the course sheet and its application on a double click.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cstring>

#include "engine/constraints/MoteurBase.h"
#include "model/OutilsCalendriers.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Commun.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

using TDH = TypeDomaineHebdomadaire;

// What an evaluation saw of a course in the base while it ran.
struct TVu {
  std::uint32_t Place = 0, Duree = 0;
  std::vector<std::uint32_t> PlacesFils;
  TDH Semaines;
};

TVu Voir(TNetBase* base, std::uint32_t cours) {
  TVu v;
  TypeCours c;
  if (TCours::Lire(base, cours, c)) {
    v.Place = c.Place;
    v.Duree = c.Duree;
    v.Semaines = c.DomaineCours;
  }
  for (const std::uint32_t f : TCours::GetCoursFils(base, cours)) v.PlacesFils.push_back(TCours::Lire(base, f, c) ? c.Place : 0);
  return v;
}

class TGrilleApercuEssai : public TGrilleZoom {
 public:
  using TGrilleZoom::TGrilleZoom;
  std::vector<TVu> Evaluations, Diagnostics;
  std::uint32_t Observe = 0;
  int Durees = 0;
  void ChangerDureeCours() override { ++Durees; }
  void EvaluerPlaces(std::uint32_t cours, const TDH& semaines) override {
    Evaluations.push_back(Voir(Base(), Observe != 0 ? Observe : cours));
    TGrilleZoom::EvaluerPlaces(cours, semaines);
  }
  void DiagnostiquerParSemaine(std::uint32_t cours, const TDH& semaines) override {
    Diagnostics.push_back(Voir(Base(), cours));
    TGrilleZoom::DiagnostiquerParSemaine(cours, semaines);
  }
};

class TGrilleComplexeEssai : public TCustomGrilleComplexe {
 public:
  using TCustomGrilleComplexe::TCustomGrilleComplexe;
  std::vector<TVu> Evaluations;
  int Rafraichissements = 0;
  bool OperationComplexe() override { return true; }
  void DessinerCellule(QWidget*, QPainter&, int, int, const TRect&) override {}
  void EvaluerPlacesComplexe(std::uint32_t cours, const TDH&) override { Evaluations.push_back(Voir(Base(), cours)); }
  void RafraichirVueComplexe() override { ++Rafraichissements; }
};

struct TFicheApercuEssai : IFicheCoursGrilles {
  int Rafraichissements = 0;
  std::vector<std::uint32_t> Affichees;  // the room shown in the present room's entry
  void Rafraichir() override { ++Rafraichissements; }
  void AfficherRessourceEntree(std::uint8_t, std::uint32_t, std::uint32_t affichee) override {
    Affichees.push_back(affichee);
  }
};

struct TAffichagesApercuEssai : IAffichagesGrilles {
  bool Ouverte = false;
  std::vector<std::string> Traitements;
  bool GrilleZoomOuverte() override { return Ouverte; }
  void ActualiserTraitementGrilleZoom(const std::string& t) override { Traitements.push_back(t); }
};

struct TShellApercuEssai : IShellGrilles {
  TFenetreAffichage Fenetre = TFenetreAffichage::Autre;
  std::string Groupe, Onglet, Affichage;
  TFenetreAffichage FenetreAffichageCourante() override { return Fenetre; }
  std::string GroupeDeTravailCourant() override { return Groupe; }
  std::string OngletCourant() override { return Onglet; }
  std::string AffichageCourant() override { return Affichage; }
};

struct TQuotidienApercuEssai : IQuotidienGrilles {
  struct TPlace {
    std::uint32_t Place, Duree;
    std::uint8_t Quinzaine;
    TDH Semaines;
  };
  std::vector<TPlace> Places;
  void AfficherPlaceProvisoireFicheCoursParSemaine(const TTableauIndices&, std::uint32_t place, std::uint32_t duree,
                                                   std::uint8_t quinzaine, const TDH& semaines) override {
    Places.push_back({place, duree, quinzaine, semaines});
  }
};

class ApercuCarteTest : public BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Kit = std::make_unique<TContexteKit>();
    grilles.Base = Base;
    grilles.FenetreFicheCours = &fiche;
    grilles.Affichages = &affichages;
    grilles.Shell = &shell;
    grilles.Quotidien = &quotidien;
    professeur = Ecole.Professeurs[0];
  }
  void TearDown() override {
    grille.reset();
    complexe.reset();
    Kit.reset();
    LibererMoteurBase(Contexte, 0);
    BaseContenuEssai::TearDown();
  }
  std::uint32_t CoursPlace(std::uint32_t place, std::uint32_t duree,
                           const std::vector<std::pair<std::uint8_t, std::vector<std::uint32_t>>>& autres = {}) {
    const std::uint32_t c = CreerCoursContenu(Ecole.Matieres[0], {professeur}, autres, duree);
    EXPECT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, c, place, 2, TDH::AnneeEntiere(), 0, 3)));
    return c;
  }
  template <typename G>
  void Preparer(G& g, std::uint8_t genre, std::uint32_t ressource) {
    g.FicheCours = &grilles.FicheCours;
    g.SetGenreJournees(genre);
    g.SetRessourceJournees(ressource);
    g.SetQuinzaineJournees(2);
    g.SetSemainesAffichees(TDH::AnneeEntiere());
    g.resize(700, 520);
    g.ActualiserJournees();
    QImage image(g.size(), QImage::Format_ARGB32);
    g.render(&image);
  }
  TGrilleApercuEssai& Grille(std::uint8_t genre = 1, std::uint32_t ressource = 0) {
    grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleApercuEssai>());
    Preparer(*grille, genre, ressource != 0 ? ressource : professeur);
    return *grille;
  }
  // The floating card of the grid on the course, at its strip `journee`.
  TBlocShape& Flottant(TCustomGrilleZoom& g, std::uint32_t cours, int journee = 0) {
    grilles.FicheCours.Vider();
    grilles.FicheCours.Cours.Inserer(cours);
    grilles.FicheCours.Domaine = TDH::AnneeEntiere();
    TBloc* flottant = g.BlocFlottant();
    flottant->Journee = g.Journee(journee);
    flottant->AjouterCours(cours);
    flottant->SetVisible(true);
    return *flottant->Forme();
  }
  static void Survoler(QWidget& w, const QPoint& p) {
    QMouseEvent survol(QEvent::MouseMove, QPointF(p), w.mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&w, &survol);
  }
  TypeCours Article(std::uint32_t cours) const {
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(Base, cours, c));
    return c;
  }
  static bool MemesOctets(const TypeCours& a, const TypeCours& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

  std::unique_ptr<TContexteKit> Kit;
  TContexteGrilles grilles;
  TFicheApercuEssai fiche;
  TAffichagesApercuEssai affichages;
  TShellApercuEssai shell;
  TQuotidienApercuEssai quotidien;
  std::uint32_t professeur = 0;
  std::unique_ptr<TGrilleApercuEssai> grille;
  std::unique_ptr<TGrilleComplexeEssai> complexe;
};

// A father of 4 steps at step 2 with a child at relative step 1: pulling its start one step
// earlier tries it at step 1 for 5 steps with the child at relative step 2 (the same absolute
// step); the sheet and the zoomed window's column footers follow; released at the initial
// length the base is as it was, byte for byte, and not marked modified.
TEST_F(ApercuCarteTest, UnPereDontLeDebutReculeGardeSesFilsALeurPlace) {
  const std::uint32_t pere = CoursPlace(2, 4);
  const std::uint32_t fils = CreerCoursFils(*Edt, pere, PS_SemaineAB, 2, 1);
  ASSERT_NE(fils, 0u);
  ASSERT_EQ(Article(pere).Parente, PC_CoursPere);
  ASSERT_EQ(Article(fils).Place, 1u);
  affichages.Ouverte = true;
  TGrilleApercuEssai& g = Grille();
  g.Observe = pere;
  TBlocShape& carte = Flottant(g, pere);
  ASSERT_EQ(carte.Place, 2);
  const TypeCours avantPere = Article(pere), avantFils = Article(fils);
  const bool modifiee = Base->GetModifiee();
  carte.DebutAvant = carte.DebutApres = 1;
  const QPoint haut(carte.width() / 2, 2);
  // On a base opened read-only the card shows no resize cursor.
  Base->DefinirModeOuverture(GOF_LectureSeule);
  Survoler(carte, haut);
  EXPECT_EQ(carte.Curseur, 0);
  Base->DefinirModeOuverture(0);
  Survoler(carte, haut);
  ASSERT_EQ(carte.Curseur, 5);
  const int h = g.RowHeight();
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, haut);
  ASSERT_EQ(carte.Genre(), GenreBlocDuree);
  QTest::mouseMove(&carte, haut - QPoint(0, h));
  EXPECT_EQ(carte.Place, 1);
  EXPECT_EQ(carte.Duree, 5);
  ASSERT_FALSE(g.Evaluations.empty());
  EXPECT_EQ(g.Evaluations.back().Place, 1u);
  EXPECT_EQ(g.Evaluations.back().Duree, 5u);
  EXPECT_EQ(g.Evaluations.back().PlacesFils, (std::vector<std::uint32_t>{2}));
  EXPECT_GE(fiche.Rafraichissements, 1);
  EXPECT_FALSE(affichages.Traitements.empty());
  EXPECT_EQ(affichages.Traitements.back(), "TtActualiserPiedsDeColonne");
  // Mid-drag the base holds the course as it was.
  EXPECT_TRUE(MemesOctets(Article(pere), avantPere));
  EXPECT_TRUE(MemesOctets(Article(fils), avantFils));
  // Two steps later than the start: the child would go below 0, it stays at relative step 0.
  QTest::mouseMove(&carte, haut + QPoint(0, 2 * h));
  EXPECT_EQ(carte.Place, 4);
  EXPECT_EQ(g.Evaluations.back().PlacesFils, (std::vector<std::uint32_t>{0}));
  QTest::mouseMove(&carte, haut);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, haut);
  EXPECT_EQ(g.Durees, 0);
  EXPECT_TRUE(MemesOctets(Article(pere), avantPere));
  EXPECT_TRUE(MemesOctets(Article(fils), avantFils));
  EXPECT_EQ(Base->GetModifiee(), modifiee);
}

// A placed course of a calendar whose periods are weeks 1 to 26 and 27 to 40: while its length
// changes, the tentative course keeps its weeks within those periods.
TEST_F(ApercuCarteTest, LEssaiGardeLesSemainesDansLesPeriodesDuCalendrier) {
  const std::uint32_t cours = CoursPlace(2, 2);
  const std::uint32_t calendrier = CalendrierEssai(Base, 1, "Semestres");
  ASSERT_NE(calendrier, 0u);
  TDH semestre;
  for (std::int32_t w = 1; w <= 26; ++w) semestre.Inclure(w);
  TResultatParCode* r = nullptr;
  std::uint32_t periode = 0;
  ASSERT_TRUE(CreerPeriode(Base, "S1", semestre, &r, 0, &periode, calendrier));
  Liberer(r);
  r = nullptr;
  ASSERT_TRUE(CreerPeriode(Base, "S2", TDH::Intervalle(27, 40), &r, 0, &periode, calendrier));
  Liberer(r);
  const TDH periodes = TDH::Intervalle(1, 40);
  const std::uint32_t cible[] = {cours};
  (void)Edt->CalendrierCours(cible, calendrier);
  ASSERT_EQ(Article(cours).Calendrier, calendrier);
  ASSERT_FALSE((Article(cours).DomaineCours - periodes).EstVide());  // placed beyond the periods
  TGrilleApercuEssai& g = Grille();
  TBlocShape& carte = Flottant(g, cours);
  const TypeCours avant = Article(cours);
  carte.FinApres = carte.FinAvant = 1;
  const QPoint bas(carte.width() / 2, carte.height() - 2);
  Survoler(carte, bas);
  ASSERT_EQ(carte.Curseur, 5);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  QTest::mouseMove(&carte, bas + QPoint(0, g.RowHeight()));
  ASSERT_FALSE(g.Evaluations.empty());
  EXPECT_EQ(g.Evaluations.back().Duree, 3u);
  EXPECT_FALSE(g.Evaluations.back().Semaines.EstVide());
  EXPECT_TRUE((g.Evaluations.back().Semaines - periodes).EstVide());
  QTest::mouseMove(&carte, bas);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
}

// The complex-course grid tries the tentative length of its one course, refreshes its view at
// every step, and leaves the base as it was.
TEST_F(ApercuCarteTest, LaGrilleComplexeEssaieLeCoursEtRafraichitSaVue) {
  const std::uint32_t cours = CoursPlace(2, 2);
  complexe.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleComplexeEssai>());
  Preparer(*complexe, 1, professeur);
  ASSERT_EQ(complexe->GenreContexte(), ContexteGrilleComplexe);
  TBlocShape& carte = Flottant(*complexe, cours);
  const TypeCours avant = Article(cours);
  const bool modifiee = Base->GetModifiee();
  carte.FinApres = carte.FinAvant = 1;
  const QPoint bas(carte.width() / 2, carte.height() - 2);
  Survoler(carte, bas);
  ASSERT_EQ(carte.Curseur, 5);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  QTest::mouseMove(&carte, bas + QPoint(0, complexe->RowHeight()));
  ASSERT_EQ(carte.Duree, 3);
  ASSERT_FALSE(complexe->Evaluations.empty());
  EXPECT_EQ(complexe->Evaluations.back().Duree, 3u);
  EXPECT_GE(complexe->Rafraichissements, 2);
  // The course sheet window is the other grids' business.
  EXPECT_EQ(fiche.Rafraichissements, 0);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, bas + QPoint(0, complexe->RowHeight()));
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
  EXPECT_EQ(Base->GetModifiee(), modifiee);
}

// On the week-by-week grid a length change evaluates the tentative length week by week and the
// per-week form shows the tentative place; a move only shows its place there.
TEST_F(ApercuCarteTest, LaGrilleParSemaineEvalueLaDureeProvisoire) {
  const std::uint32_t cours = CoursPlace(2, 2);
  shell.Fenetre = TFenetreAffichage::GrilleSemaine;
  TGrilleApercuEssai& g = Grille();
  ASSERT_EQ(g.GenreContexte(), ContexteGrilleSemaine);
  TBlocShape& carte = Flottant(g, cours);
  const TypeCours avant = Article(cours);
  carte.FinApres = carte.FinAvant = 1;
  const QPoint bas(carte.width() / 2, carte.height() - 2);
  Survoler(carte, bas);
  ASSERT_EQ(carte.Curseur, 5);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  QTest::mouseMove(&carte, bas + QPoint(0, g.RowHeight()));
  ASSERT_FALSE(g.Diagnostics.empty());
  EXPECT_EQ(g.Diagnostics.back().Duree, 3u);
  ASSERT_FALSE(quotidien.Places.empty());
  EXPECT_EQ(quotidien.Places.back().Place, 2u);
  EXPECT_EQ(quotidien.Places.back().Duree, 3u);
  QTest::mouseMove(&carte, bas);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
  const std::size_t diagnostics = g.Diagnostics.size();
  const QPoint milieu(carte.width() / 2, carte.height() / 2);
  Survoler(carte, milieu);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, milieu);
  QTest::mouseMove(&carte, milieu + QPoint(0, 2 * g.RowHeight()));
  EXPECT_EQ(quotidien.Places.back().Place, 4u);
  EXPECT_EQ(quotidien.Places.back().Duree, 2u);
  EXPECT_EQ(g.Diagnostics.size(), diagnostics);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, milieu + QPoint(0, 2 * g.RowHeight()));
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
}

// The weekly planning, one line per week: every step of a move evaluates the course's length
// on the card's initial weeks and shows the tentative place in the per-week form; released on
// the next week's line, the card takes that line's strip; the base is as it was.
TEST_F(ApercuCarteTest, LePlanningHebdomadaireEvalueChaquePasEtChangeDeLigne) {
  const std::uint32_t cours = CoursPlace(2, 2);
  shell.Fenetre = TFenetreAffichage::PlanningHebdomadaire;
  grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleApercuEssai>());
  TGrilleApercuEssai& g = *grille;
  g.SetCadrePrioritaire(ssHorizontal);
  g.FicheCours = &grilles.FicheCours;
  TDH semaines;
  semaines.Inclure(10);
  semaines.Inclure(11);
  g.PreparerJourneesParSemaine(semaines);
  g.SetGenreJournees(1);
  g.SetRessourceJournees(professeur);
  g.resize(900, 300);
  QImage image(g.size(), QImage::Format_ARGB32);
  g.render(&image);
  ASSERT_EQ(g.GenreContexte(), ContextePlanningHebdomadaire);
  ASSERT_FALSE(g.JourneesEnColonnes());
  ASSERT_EQ(g.NombreJournees(), 2);
  TBlocShape& carte = Flottant(g, cours, 0);
  ASSERT_EQ(carte.Place, 2);
  const TypeCours avant = Article(cours);
  const QPoint milieu(carte.width() / 2, carte.height() / 2);
  const QPoint cible = milieu + QPoint(g.ColWidth(), g.RowHeight());
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, milieu);
  QTest::mouseMove(&carte, cible);
  EXPECT_EQ(carte.Place, 3);
  ASSERT_FALSE(quotidien.Places.empty());
  EXPECT_EQ(quotidien.Places.back().Place, 3u);
  EXPECT_EQ(quotidien.Places.back().Duree, 2u);
  EXPECT_TRUE(quotidien.Places.back().Semaines.Contient(11));  // the week of the line under the card
  EXPECT_FALSE(quotidien.Places.back().Semaines.Contient(10));
  EXPECT_FALSE(g.Diagnostics.empty());
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, cible);
  EXPECT_EQ(g.BlocFlottant()->Journee, g.Journee(1));
  EXPECT_EQ(g.BlocFlottant()->Place, 3u);
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
}

// The rooms planning: two rooms on day 0. Moved to the other room's column the card keeps its
// time and the sheet's entry shows the target room for one refresh; a double click replaces
// the course's room through the orders; on a read-only base nothing changes.
TEST_F(ApercuCarteTest, LeChangementDeSalleSApercoitPuisSAppliqueAuDoubleClic) {
  const std::uint32_t salle = Ecole.Salles[0], autre = Ecole.Salles[1];
  const std::uint32_t cours = CoursPlace(2, 2, {{GenreSalle, {salle}}});
  shell.Groupe = "ZOK";
  shell.Onglet = "SALLE";
  shell.Affichage = "PLANNING";
  TGrilleApercuEssai& g = Grille(5, salle);
  g.SetRessourceJournee(1, autre);
  g.SetPremierePlaceJournee(1, 0);
  TBlocShape& carte = Flottant(g, cours);
  Base->DefinirModeOuverture(GOF_LectureSeule);
  carte.PreparerRemplacement();
  EXPECT_EQ(carte.Remplacement, nullptr);  // no preview on a base opened read-only
  Base->DefinirModeOuverture(0);
  carte.PreparerRemplacement();
  ASSERT_NE(carte.Remplacement, nullptr);
  const QPoint milieu(carte.width() / 2, carte.height() / 2);
  const QPoint cible = milieu + QPoint(g.ColWidth(), 0);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, milieu);
  QTest::mouseMove(&carte, cible);
  EXPECT_EQ(carte.Place, 2);
  EXPECT_EQ(carte.Remplacement->SalleCible, autre);
  EXPECT_EQ(fiche.Affichees, (std::vector<std::uint32_t>{autre, salle}));
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, cible);
  ASSERT_EQ(g.BlocFlottant()->Journee, g.Journee(1));
  const auto salles = [&] {
    return TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, cours, GenreSalle, TDH::AnneeEntiere());
  };
  // Read-only: the double click changes nothing.
  const TypeCours avant = Article(cours);
  Base->DefinirModeOuverture(GOF_LectureSeule);
  QTest::mouseDClick(&carte, Qt::LeftButton, Qt::NoModifier, QPoint(carte.width() / 2, carte.height() / 2));
  Base->DefinirModeOuverture(0);
  EXPECT_EQ(salles(), (std::vector<std::uint32_t>{salle}));
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
  // A room the orders refuse: the refusal is told and the course keeps its room.
  {
    TEnregistreurMessages refus;
    carte.Remplacement->SalleCible = 999999;
    QTest::mouseDClick(&carte, Qt::LeftButton, Qt::NoModifier, QPoint(carte.width() / 2, carte.height() / 2));
    ASSERT_EQ(refus.Messages.size(), 1u);
    EXPECT_EQ(refus.Messages[0].Genre, 5);
    EXPECT_EQ(salles(), (std::vector<std::uint32_t>{salle}));
    EXPECT_EQ(carte.Remplacement->SallePresente, salle);
    carte.Remplacement->SalleCible = autre;
  }
  TEnregistreurMessages messages;
  QTest::mouseDClick(&carte, Qt::LeftButton, Qt::NoModifier, QPoint(carte.width() / 2, carte.height() / 2));
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_EQ(salles(), (std::vector<std::uint32_t>{autre}));
  EXPECT_EQ(Article(cours).Place, 2u);
  // Done: no room change is previewed any more.
  EXPECT_EQ(carte.Remplacement->SallePresente, autre);
}

}  // namespace
}  // namespace brevanor::test
