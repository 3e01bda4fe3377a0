// The constraints window offscreen on a school built through the product's orders and placed by
// the engine: two teachers' hard unavailabilities painted solid red where common and hatched red
// where one teacher has it, a free half-day hatched black without any constraint; a real drag on
// the grid sent to the base at release and shown again; weeks of one alternation hide the period
// choice; the brush buttons and their labels; the groups tab without brushes; consultation
// without editing; a one-pixel column painted without fault; the time-limit panels under the
// grid in the teachers' and classes' tabs, filled from the selection, a choice sent at once, the
// free slots by tab, disabled in consultation and given back the model's states after it.
#include "ui/displays/FormAffGrilleZoK.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <memory>

#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/subjects/FicheJoursGarantis.h"
#include "model/OutilsGrille.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/displays/CadreLimitesHoraires.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "ui/grid/ServicesGrilles.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/CasesTitres.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/grid/GrilleSkin.h"

namespace brevanor {
namespace {

// The application as the window reads it: the selection given as resources.
class TContexteZoKEssai : public IContexteGrilleZoK {
 public:
  TNetBase* BaseEssai = nullptr;
  std::unique_ptr<TSourceCoursBase> SourceEssai;
  std::uint8_t Genre = 2;
  std::string Onglet = "PROF";
  TMotSemaines Semaines = MotAnnee;
  bool Consultation = false;
  std::uint32_t Outil = OutilDeGenreDisponibilite(GD_IndisponibiliteDure);
  std::vector<TRessourceAffichee> Selection;
  TypeFicheCours Fiche;
  TFormAffichageZOK* Fenetre = nullptr;
  std::vector<std::string> Patiences;
  int Actualisations = 0, EvaluationsVidees = 0;

  TNetBase* Base() override { return BaseEssai; }
  ISourceCours& Source() override {
    if (!SourceEssai) SourceEssai = std::make_unique<TSourceCoursBase>(BaseEssai);
    return *SourceEssai;
  }
  std::uint8_t GenreAffichage() override { return Genre; }
  std::string NomOnglet() override { return Onglet; }
  TMotSemaines SemainesPeriodeCourante() override { return Semaines; }
  bool ModeConsultation() override { return Consultation; }
  bool ClassesFigees() override { return false; }
  std::uint32_t& OutilDisponibilites() override { return Outil; }
  TypeFicheCours& FicheCoursGlobale() override { return Fiche; }
  void ActualiserAffichages() override {
    ++Actualisations;
    SourceEssai.reset();  // read again from the base
    if (Fenetre != nullptr) Fenetre->Actualiser(0);
  }
  std::uint32_t NombreElementsSelectionnes(std::uint8_t) override { return static_cast<std::uint32_t>(Selection.size()); }
  bool RessourceElementAffichage(std::uint8_t, std::uint32_t element, std::uint8_t& genre,
                                 std::uint32_t& numero) override {
    if (element >= Selection.size()) return false;
    genre = Selection[element].Genre;
    numero = Selection[element].Numero;
    return true;
  }
  void ExecuterAvecPatience(const std::string& cle, const std::function<void()>& travail) override {
    Patiences.push_back(cle);
    travail();
  }
  void InvaliderStatistiquesRessource(std::uint8_t, std::uint32_t) override {}
  void AjouterRessourcesLieesAMettreAJour(std::uint8_t, std::uint32_t) override {}
  void ViderEvaluations() override { ++EvaluationsVidees; }
  void OublierEvaluationCours(std::uint32_t) override {}
  std::vector<std::uint32_t> CoursEvalues;
  int FichesActualisees = 0;
  void ActualiserFicheCours() override { ++FichesActualisees; }
  void EvaluerPlacesCours(std::uint32_t cours, TMotSemaines) override { CoursEvalues.push_back(cours); }
  // The working-time resources of the base, refreshing the displays after their writes.
  TContexteApplication* Application = nullptr;
  std::unique_ptr<TRessourcesTempsTravailBase> TempsTravail;
  bool DJT = true;
  TContexteApplication& ContexteApplication() override { return *Application; }
  IRessourcesTempsTravail& RessourcesTempsTravail() override {
    if (!TempsTravail) {
      TempsTravail = std::make_unique<TRessourcesTempsTravailBase>(*Application, 0);
      TempsTravail->RafraichirAffichages = [this] { ActualiserAffichages(); };
    }
    return *TempsTravail;
  }
  bool DJTPourClasse() override { return DJT; }
};

// The course sheet window as the grids see it: its floating card recorded.
struct TFenetreFicheCoursZoKEssai : IFicheCoursGrilles {
  std::vector<TBloc*> Blocs;
  int Rafraichissements = 0;
  void DefinirBlocFlottant(TBloc* bloc) override { Blocs.push_back(bloc); }
  void Rafraichir() override { ++Rafraichissements; }
};

class FormAffGrilleZoKTest : public EcolePlaceeTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    PreparerEcole(essai::DescriptionEcoleSimple(24, 3, 3, 2, 3));
    if (HasFatalFailure()) return;
    Contexte.BaseEssai = base;
    Contexte.Application = &contexte;
    Grille = GrilleDeBase(base);
    Pas = Grille.PasParJour;
  }
  void TearDown() override {
    Fiche.reset();
    Contexte.TempsTravail.reset();
    ServicesParametres(contexte, 0).Grille = nullptr;
    EcolePlaceeTest::TearDown();
  }
  void Ouvrir() {
    Fiche = std::make_unique<TFormAffGrilleZoK>(Etat, Contexte);
    Contexte.Fenetre = Fiche.get();
    Fiche->resize(520, 560);
    Fiche->show();
    Fiche->Entrer();
  }
  void Indisponibilite(std::uint32_t professeur, std::uint32_t debut, std::uint32_t fin) {
    ASSERT_TRUE(AjouterDisponibilite(base, GA_Professeur, professeur, GD_IndisponibiliteDure,
                                     TypeDomaineHebdomadaire::AnneeEntiere(), debut, fin));
  }
  QRgb Pixel(const QImage& image, std::uint32_t jour, std::uint32_t pas, int moitie) {
    return image.pixel(Fiche->DemiCellule(jour, pas, moitie).center()) | 0xFF000000u;
  }
  int Nombre(const QImage& image, std::uint32_t jour, std::uint32_t pas, int moitie, QRgb couleur) {
    int n = 0;
    const QRect r = Fiche->DemiCellule(jour, pas, moitie);
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) n += (image.pixel(x, y) | 0xFF000000u) == couleur ? 1 : 0;
    return n;
  }
  void Glisser(std::uint32_t j1, std::uint32_t s1, std::uint32_t j2, std::uint32_t s2,
               Qt::KeyboardModifiers touches = Qt::NoModifier) {
    QWidget* s = Fiche->GrilleZoKRessource->Surface();
    const QPoint a = Fiche->PointCellule(j1, s1), b = Fiche->PointCellule(j2, s2);
    QTest::mousePress(s, Qt::LeftButton, touches, a);
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(b), s->mapToGlobal(QPointF(b)), Qt::NoButton, Qt::LeftButton,
                            touches);
    QApplication::sendEvent(s, &deplacement);
    QTest::mouseRelease(s, Qt::LeftButton, touches, b);
  }
  std::uint32_t Dispo(std::uint32_t professeur, std::uint32_t place) {
    const std::int32_t semaine = std::countr_zero(MotDe(DomaineFrequence(Grille, 1)));
    return DisponibiliteAPlace(base, 0, professeur, semaine, place);
  }

  static constexpr QRgb Rouge = 0xFFFF0000u, Noir = 0xFF000000u;
  TEtatContraintesRessources Etat;
  TContexteZoKEssai Contexte;
  test::TGrilleFixe Fixe;
  TGrilleSemaine Grille;
  std::uint32_t Pas = 0;
  std::unique_ptr<TFormAffGrilleZoK> Fiche;
};

TEST_F(FormAffGrilleZoKTest, TwoTeachersCommonUnavailabilitySolidOneTeachersHatchedFreeHalfDayBlack) {
  ASSERT_GE(ecole.Professeurs.size(), 2u);
  const std::uint32_t p1 = ecole.Professeurs[0], p2 = ecole.Professeurs[1];
  Indisponibilite(p1, Pas + 2, Pas + 2);  // day 1, step 2: both teachers
  Indisponibilite(p2, Pas + 2, Pas + 2);
  Indisponibilite(p1, 2 * Pas + 3, 2 * Pas + 3);  // day 2, step 3: the first only
  // The last day's afternoon is not worked.
  Fixe.Valeur = Grille;
  const auto ouverts = static_cast<int>(std::count(Grille.JoursOuvres.begin(), Grille.JoursOuvres.end(), true));
  const std::uint32_t dernier = static_cast<std::uint32_t>(ouverts - 1);
  Fixe.Valeur.DemiJourneeOuvree[dernier][1] = false;
  ServicesParametres(contexte, 0).Grille = &Fixe;
  Contexte.Selection = {{0, p1}, {0, p2}};
  Ouvrir();
  ASSERT_TRUE(Fiche->EditionActive());
  EXPECT_FALSE(Fiche->PanelGrille->isHidden());
  EXPECT_TRUE(Fiche->PanelMessageGrilleZok->isHidden());
  EXPECT_FALSE(Fiche->PanelPeriode->isHidden());  // the year holds both alternations
  EXPECT_FALSE(Fiche->PanelContraintes->isHidden());
  EXPECT_EQ(Fiche->GrilleZoKRessource->ColCount(), ouverts);  // one column per open day
  EXPECT_EQ(Fiche->GrilleZoKRessource->RowCount(), static_cast<int>(Pas));
  EXPECT_EQ(Fiche->GrilleZoKRessource->GrilleCursor(), 22);  // the red brush
  EXPECT_TRUE(Fiche->BtnIndisponibilites->Enfonce());
  const QImage image = KitTest::Rendu(*Fiche, "FormAffGrilleZoKDeuxProfesseurs");
  for (int m = 0; m < 2; ++m) {
    EXPECT_EQ(Pixel(image, 1, 2, m), Rouge);
    const QRect r = Fiche->DemiCellule(1, 2, m);
    // Filled (the grid's lines aside), not hatched.
    EXPECT_GT(Nombre(image, 1, 2, m, Rouge), r.width() * r.height() * 4 / 5);
    const int rouges = Nombre(image, 2, 3, m, Rouge);
    EXPECT_GT(rouges, 0) << "hatched red";
    EXPECT_LT(rouges, r.width() * r.height() / 2);
    EXPECT_EQ(Nombre(image, 3, 3, m, Rouge), 0);
  }
  // The free afternoon: black lines without any constraint; the morning of that day none.
  const std::uint32_t apresMidi = std::min(Grille.DebutApresMidi + 1, Pas - 1);
  // (the grid's own black lines counted alike on another day).
  EXPECT_GT(Nombre(image, dernier, apresMidi, 0, Noir), Nombre(image, 0, apresMidi, 0, Noir) + 20);
  EXPECT_EQ(Nombre(image, dernier, 0, 0, Noir), Nombre(image, 0, 0, 0, Noir));
}

TEST_F(FormAffGrilleZoKTest, ADragSendsTheRectangleAndTheWindowShowsItAgain) {
  const std::uint32_t p1 = ecole.Professeurs[0];
  Contexte.Selection = {{0, p1}};
  Etat.PeriodeSaisie = PeriodeSaisieHebdomadaire;
  Ouvrir();
  ASSERT_TRUE(Fiche->EditionActive());
  // A Ctrl drag starts nothing.
  Glisser(0, 1, 1, 2, Qt::ControlModifier);
  EXPECT_EQ(Dispo(p1, 1), 0u);
  EXPECT_TRUE(Contexte.Patiences.empty());
  Glisser(0, 1, 1, 2);
  EXPECT_EQ(Contexte.Patiences, std::vector<std::string>{"FicgrzokTraitementEnCours"});
  EXPECT_EQ(Contexte.EvaluationsVidees, 1);
  for (std::uint32_t place : {1u, 2u, Pas + 1, Pas + 2}) EXPECT_EQ(Dispo(p1, place), BitGrille30) << place;
  EXPECT_EQ(Dispo(p1, 3), 0u);
  const QImage image = KitTest::Rendu(*Fiche, "FormAffGrilleZoKTrait");
  EXPECT_EQ(Pixel(image, 1, 2, 0), Rouge);
  EXPECT_EQ(Pixel(image, 1, 2, 1), Rouge);
  // Pressed again on a red cell with the label of the wish brush clicked first: a wish added;
  // then back to the red brush, a click on a red cell removes it.
  QTest::mouseClick(Fiche->LabelVoeux, Qt::LeftButton);
  EXPECT_TRUE(Fiche->BtnVoeux->Enfonce());
  EXPECT_EQ(Contexte.Outil, BitGrille28);
  EXPECT_EQ(Fiche->GrilleZoKRessource->GrilleCursor(), 23);
  Fiche->BtnIndisponibilites->Click();
  EXPECT_EQ(Contexte.Outil, BitGrille30);
  Glisser(1, 2, 1, 2);
  EXPECT_EQ(Dispo(p1, Pas + 2), 0u);
  EXPECT_EQ(Dispo(p1, Pas + 1), BitGrille30);
  // The first alternation chosen: a stroke leaves the weeks of the second alone.
  QTest::mouseClick(Fiche->BoutonSA, Qt::LeftButton);
  ASSERT_EQ(Etat.PeriodeSaisie, PeriodeSaisieQuinzaine1);
  Glisser(3, 0, 3, 0);
  EXPECT_EQ(Dispo(p1, 3 * Pas), BitGrille30);
  const std::int32_t q2 = std::countr_zero(MotDe(DomaineFrequence(Grille, 2)));
  EXPECT_EQ(DisponibiliteAPlace(base, 0, p1, q2, 3 * Pas), 0u);
  EXPECT_EQ(DisponibiliteAPlace(base, 0, p1, q2, Pas + 1), BitGrille30);
}

TEST_F(FormAffGrilleZoKTest, ANarrowScreenLowersTheMinimumRowHeight) {
  Contexte.Selection = {{0, ecole.Professeurs[0]}};
  Ouvrir();
  EXPECT_EQ(Fiche->GrilleZoKRessource->MinRowHeight(), 15);
  Kit->Moniteurs = {TMoniteur{TRect{0, 0, 799, 600}, TRect{0, 0, 799, 570}}};
  Fiche->Actualiser(0);
  EXPECT_EQ(Fiche->GrilleZoKRessource->MinRowHeight(), 11);
}

TEST_F(FormAffGrilleZoKTest, WeeksOfOneAlternationHideThePeriodChoice) {
  Contexte.Selection = {{0, ecole.Professeurs[0]}};
  Contexte.Semaines = MotDe(DomaineFrequence(Grille, 1));
  Etat.PeriodeSaisie = PeriodeSaisieQuinzaine2;
  Ouvrir();
  EXPECT_TRUE(Fiche->PanelPeriode->isHidden());
  EXPECT_EQ(Etat.PeriodeSaisie, PeriodeSaisieHebdomadaire);
}

TEST_F(FormAffGrilleZoKTest, GroupsTabConsultationEmptySelectionAndAOnePixelColumn) {
  // Groups: no brushes, and a selection of groups only leaves editing off.
  Contexte.Genre = 5;
  Contexte.Onglet = "GROUPE";
  Contexte.Selection = {{1, 1}};
  Ouvrir();
  EXPECT_TRUE(Fiche->PanelDisposEtPeriode->isHidden());
  EXPECT_TRUE(Fiche->PanelContraintes->isHidden());
  EXPECT_FALSE(Fiche->EditionActive());
  EXPECT_EQ(Fiche->GrilleZoKRessource->GrilleCursor(), CurseurSensInterdit);
  Fiche->Sortir();
  // Consultation: nothing can be painted.
  Contexte.Genre = 2;
  Contexte.Onglet = "PROF";
  Contexte.Consultation = true;
  Contexte.Selection = {{0, ecole.Professeurs[0]}};
  Ouvrir();
  EXPECT_FALSE(Fiche->EditionActive());
  EXPECT_FALSE(Fiche->PanelDisposEtPeriode->isEnabled());
  EXPECT_EQ(Fiche->GrilleZoKRessource->GrilleCursor(), CurseurSensInterdit);
  // A one-pixel column paints without fault.
  Fiche->GrilleZoKRessource->SetMinColWidth(1);
  int largeur = 40;
  for (; largeur < 120 && Fiche->GrilleZoKRessource->ColWidth() != 1; ++largeur) Fiche->resize(largeur, 560);
  ASSERT_EQ(Fiche->GrilleZoKRessource->ColWidth(), 1) << largeur;
  (void)KitTest::Rendu(*Fiche, "FormAffGrilleZoKColonneUnPixel");
  // No selection: the message replaces the grid.
  Contexte.Selection.clear();
  Fiche->Actualiser(0);
  EXPECT_TRUE(Fiche->PanelGrille->isHidden());
  EXPECT_FALSE(Fiche->PanelMessageGrilleZok->isHidden());
  EXPECT_FALSE(Fiche->PanelMessageGrilleZok->Caption.isEmpty());
}

TEST_F(FormAffGrilleZoKTest, CoursesTabPaintsTheSheetFollowsTheMouseWithACardAndStrokesItsCourses) {
  ASSERT_GE(ecole.Cours.size(), 3u);
  TFenetreFicheCoursZoKEssai fenetre;
  Grilles->FenetreFicheCours = &fenetre;
  Contexte.Genre = 7;
  Contexte.Onglet = "COURS";
  Contexte.Selection = {{0, 0}};
  Contexte.Outil = OutilDeGenreDisponibilite(GD_Voeu);
  TypeFicheCours& f = Contexte.Fiche;
  const std::uint32_t cours = ecole.Cours[0];
  (void)f.Cours.Inserer(cours);
  f.Type = 2;
  for (auto& a : f.Places) a.assign(Grille.PlacesParSemaine(), 0u);
  f.Places[0][1] = f.Places[1][1] = BitGrille30 | BitGrille26;  // hard on every week
  f.Places[0][Pas + 1] = BitGrille24 | BitGrille26;             // not in the first alternation
  Ouvrir();
  ASSERT_TRUE(Fiche->EditionActive());
  EXPECT_TRUE(Fiche->PanelPeriode->isHidden());  // never in the courses tab
  EXPECT_GT(Contexte.FichesActualisees, 0);
  EXPECT_TRUE(Fiche->PanelContraintes->isHidden());
  const QImage image = KitTest::Rendu(*Fiche, "FormAffGrilleZoKCours");
  EXPECT_EQ(Pixel(image, 0, 1, 0), Rouge);
  EXPECT_EQ(Pixel(image, 0, 1, 1), Rouge);
  EXPECT_EQ(Pixel(image, 1, 1, 0), qRgb(167, 49, 46));
  EXPECT_NE(Pixel(image, 1, 1, 1), qRgb(167, 49, 46));
  // Over the grid: a floating card of the one course at the cell under the mouse.
  QWidget* s = Fiche->GrilleZoKRessource->Surface();
  const QPoint a = Fiche->PointCellule(2, 3);
  QCursor::setPos(s->mapToGlobal(a));
  QEnterEvent entree{QPointF(a), QPointF(a), QPointF(s->mapToGlobal(a))};
  QApplication::sendEvent(s, &entree);
  ASSERT_NE(Fiche->BlocFlottant(), nullptr);
  EXPECT_EQ(Fiche->BlocFlottant()->Place, 2 * Pas + 3);
  EXPECT_EQ(Fiche->BlocFlottant()->Quinzaine, 2);  // a course of every week: the whole cell
  ASSERT_EQ(fenetre.Blocs.size(), 1u);
  EXPECT_EQ(fenetre.Blocs[0], Fiche->BlocFlottant());
  EXPECT_EQ(Contexte.CoursEvalues, std::vector<std::uint32_t>{cours});
  const QPoint b = Fiche->PointCellule(3, 4);
  QMouseEvent deplacement(QEvent::MouseMove, QPointF(b), s->mapToGlobal(QPointF(b)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
  QApplication::sendEvent(s, &deplacement);
  EXPECT_EQ(Fiche->BlocFlottant()->Place, 3 * Pas + 4);
  QEvent sortie(QEvent::Leave);
  QApplication::sendEvent(s, &sortie);
  EXPECT_EQ(Fiche->BlocFlottant(), nullptr);
  ASSERT_EQ(fenetre.Blocs.size(), 2u);
  EXPECT_EQ(fenetre.Blocs[1], nullptr);
  // With three courses a stroke runs under the waiting window; the sheet keeps its painted state.
  (void)f.Cours.Inserer(ecole.Cours[1]);
  (void)f.Cours.Inserer(ecole.Cours[2]);
  Fiche->Actualiser(0);
  Glisser(2, 5, 2, 6);
  EXPECT_EQ(Contexte.Patiences, std::vector<std::string>{"FicAffDonneeGrilleZOKTraitementEnCours"});
  EXPECT_EQ(f.Places[0][2 * Pas + 6] & (BitGrille29 | BitGrille26), BitGrille29 | BitGrille26);
  int voeux = 0;
  for (std::uint32_t c : {ecole.Cours[0], ecole.Cours[1], ecole.Cours[2]})
    (void)PourChaqueDisponibilite(base, GA_Cours, c, GD_Voeu, TypeDomaineHebdomadaire::AnneeEntiere(), true,
                                  [&](std::uint32_t) {
                                    ++voeux;
                                    return false;
                                  });
  EXPECT_EQ(voeux, 3);
  Grilles->FenetreFicheCours = nullptr;
}

// The time-limit panels of the window, their lists and the slot under the grid.
class FormAffGrilleZoKLimitesTest : public FormAffGrilleZoKTest {
 protected:
  using L = ListeLimitesHoraires;
  TCadreLimitesHoraires& Cadre() { return *Fiche->CadreLimites; }
  // The user picks the entry of the list.
  void Choisir(L liste, int index) {
    TBVbsSkinComboBox* c = Cadre().Liste(liste);
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
  TTempsTravailRessource Lu(std::uint8_t genre, std::uint32_t numero) {
    TTempsTravailRessource v;
    EXPECT_TRUE(Contexte.RessourcesTempsTravail().Lire({genre, numero}, v));
    return v;
  }
  // The grid ends where the slot begins, the slot at the window's bottom.
  void GrilleSurLeCreneau() {
    const QRect g = Fiche->GrilleZoKRessource->geometry();
    EXPECT_EQ(g.y() + g.height(), Fiche->PanelContraintes->y());
    EXPECT_EQ(Fiche->PanelContraintes->y() + Fiche->PanelContraintes->height(), Fiche->PanelGrille->height());
    EXPECT_EQ(Fiche->PanelContraintes->height(), Cadre().HauteurNecessaire() + 25);
    EXPECT_EQ(Cadre().geometry(), QRect(0, 0, Fiche->width(), Cadre().HauteurNecessaire()));
  }
};

TEST_F(FormAffGrilleZoKLimitesTest, TeachersTabShowsThePanelsUnderTheGridAndAChoiceSendsTheOrder) {
  const std::uint32_t p1 = ecole.Professeurs[0];
  ASSERT_GT(Pas, 4u);
  const std::uint32_t p2Avant = Lu(0, ecole.Professeurs[1]).MaxHeuresParJour;
  ASSERT_TRUE(Contexte.RessourcesTempsTravail().EcrireUn(0, ChampTempsTravail::MaxHeuresParJour, p1, 3));
  Contexte.Selection = {{0, p1}};
  Ouvrir();
  ASSERT_FALSE(Fiche->PanelContraintes->isHidden());
  // The selected teacher's values: a maximum of 3 steps a day, the half-day lists capped by it.
  EXPECT_EQ(Cadre().Liste(L::MaxJournee)->count(), static_cast<int>(Pas) + 1);
  EXPECT_EQ(Cadre().Liste(L::MaxJournee)->currentIndex(), 3);
  EXPECT_EQ(Cadre().Liste(L::MaxMatin)->count(), 4);
  EXPECT_FALSE(Cadre().PanelPlagesLibresGaranties->isHidden());
  EXPECT_FALSE(Cadre().PanelPlageLibreGaranties->isHidden());
  GrilleSurLeCreneau();
  // Computed points: the grid's first cell above the panels' top; the row above that top is the
  // grid's, the one below the panels'; every list inside the window, under that top.
  const int haut = Cadre().mapTo(Fiche.get(), QPoint(0, 0)).y();
  const QRect premiere = Fiche->DemiCellule(0, 0, 0);
  EXPECT_LE(premiere.y() + premiere.height(), haut);
  const int x = premiere.center().x();
  ASSERT_NE(Fiche->childAt(x, haut - 1), nullptr);
  EXPECT_TRUE(Fiche->GrilleZoKRessource->isAncestorOf(Fiche->childAt(x, haut - 1)));
  ASSERT_NE(Fiche->childAt(x, haut), nullptr);
  EXPECT_FALSE(Fiche->GrilleZoKRessource->isAncestorOf(Fiche->childAt(x, haut)));
  EXPECT_TRUE(Fiche->PanelContraintes->isAncestorOf(Fiche->childAt(x, haut)));
  const QRect fenetre(0, 0, Fiche->width(), Fiche->height());
  for (std::size_t i = 0; i < NombreListesLimitesHoraires; ++i) {
    const QWidget* l = Cadre().Listes[i];
    EXPECT_TRUE(fenetre.contains(QRect(l->mapTo(Fiche.get(), QPoint(0, 0)), l->size()))) << i;
    EXPECT_GE(l->mapTo(Fiche.get(), QPoint(0, 0)).y(), haut) << i;
  }
  const QImage image = KitTest::Rendu(*Fiche, "FormAffGrilleZoKLimitesHoraires");
  // Under the grid, the panels' colour; its first cell in the grid's colour.
  EXPECT_EQ(image.pixelColor(Fiche->width() - 3, haut + 1), VersQColor(Cadre().Color));
  EXPECT_EQ(image.pixelColor(premiere.x() + 2, premiere.y() + 2), VersQColor(Fiche->GrilleZoKRessource->GrilleColor()));

  // A choice is sent at once; the displays' refresh shows the base again.
  const int avant = Contexte.Actualisations;
  Choisir(L::MaxJournee, 2);
  EXPECT_EQ(Lu(0, p1).MaxHeuresParJour, 2u);
  EXPECT_GT(Contexte.Actualisations, avant);
  EXPECT_EQ(Cadre().Liste(L::MaxJournee)->currentIndex(), 2);
  EXPECT_EQ(Cadre().Liste(L::MaxMatin)->count(), 3);
  EXPECT_EQ(Lu(0, ecole.Professeurs[1]).MaxHeuresParJour, p2Avant);
}

TEST_F(FormAffGrilleZoKLimitesTest, GroupsAndRoomsTabsGiveTheSlotNoRoom) {
  ASSERT_FALSE(ecole.Salles.empty());
  const struct {
    std::uint8_t Genre;
    const char* Onglet;
    TRessourceAffichee Ressource;
  } cas[] = {{5, "GROUPE", {1, 1}}, {6, "SALLE", {4, ecole.Salles[0]}}};
  for (const auto& c : cas) {
    Contexte.Genre = c.Genre;
    Contexte.Onglet = c.Onglet;
    Contexte.Selection = {c.Ressource};
    Ouvrir();
    EXPECT_TRUE(Fiche->PanelContraintes->isHidden()) << c.Onglet;
    const QRect g = Fiche->GrilleZoKRessource->geometry();
    EXPECT_EQ(g.y() + g.height(), Fiche->PanelGrille->height()) << c.Onglet;
    Fiche->Sortir();
    Fiche.reset();
  }
}

TEST_F(FormAffGrilleZoKLimitesTest, ClassesTabFreeSlotsFollowTheClassesWorkedHalfDays) {
  ASSERT_FALSE(ecole.Classes.empty());
  const std::uint32_t classe = ecole.Classes[0];
  ASSERT_TRUE(Contexte.RessourcesTempsTravail().EcrireUn(2, ChampTempsTravail::MaxMatinsTravailles, classe, 2));
  Contexte.Genre = 3;
  Contexte.Onglet = "CLA";
  Contexte.Selection = {{2, classe}};
  // Shown, the window fills the lists from the class.
  Fiche = std::make_unique<TFormAffGrilleZoK>(Etat, Contexte);
  Contexte.Fenetre = Fiche.get();
  Fiche->resize(520, 560);
  Fiche->show();
  EXPECT_EQ(Cadre().Liste(L::MatinsTravailles)->currentIndex(), 3);  // none, 0, 1, 2
  Fiche->Entrer();
  // The worked half-days limited for the classes: their row only, without free days.
  EXPECT_FALSE(Cadre().PanelPlagesLibresGaranties->isHidden());
  EXPECT_TRUE(Cadre().PanelPlageLibreGaranties->isHidden());
  EXPECT_EQ(Cadre().PanelDJT->y(), 0);
  GrilleSurLeCreneau();
  Choisir(L::MatinsTravailles, 0);  // no maximum
  EXPECT_EQ(Lu(2, classe).MaxMatinsTravailles, 8u);
  EXPECT_EQ(Cadre().Liste(L::MatinsTravailles)->currentIndex(), 0);

  // Not limited for the classes: no free slots' panel, the slot lower by its height.
  Contexte.DJT = false;
  Fiche->Actualiser(0);
  EXPECT_TRUE(Cadre().PanelPlagesLibresGaranties->isHidden());
  EXPECT_EQ(Cadre().HauteurNecessaire(),
            Cadre().PanelMaximumHoraire->height() + Cadre().PanelJoursEcourtesGarantis->height());
  GrilleSurLeCreneau();
  // The teachers keep theirs.
  Fiche->Sortir();
  Fiche.reset();
  Contexte.Genre = 2;
  Contexte.Onglet = "PROF";
  Contexte.Selection = {{0, ecole.Professeurs[0]}};
  Ouvrir();
  EXPECT_FALSE(Cadre().PanelPlagesLibresGaranties->isHidden());
  EXPECT_FALSE(Cadre().PanelPlageLibreGaranties->isHidden());
}

TEST_F(FormAffGrilleZoKLimitesTest, ConsultationDisablesThePanelsAndGivesBackTheModelsStatesAfter) {
  Contexte.Selection = {{0, ecole.Professeurs[0]}};
  Contexte.Consultation = true;
  Ouvrir();
  EXPECT_FALSE(Fiche->PanelContraintes->isEnabled());
  for (std::size_t i = 0; i < NombreListesLimitesHoraires; ++i) EXPECT_FALSE(Cadre().Listes[i]->isEnabled()) << i;
  EXPECT_FALSE(Cadre().CheckBoxUneDemiJourneeParJour->isEnabled());
  // Consultation ended: each list as the model has it, one it disables staying disabled.
  Contexte.Consultation = false;
  Fiche->Actualiser(0);
  EXPECT_TRUE(Fiche->PanelContraintes->isEnabled());
  const TLimitesHoraires& modele = *Cadre().Modele();
  for (std::size_t i = 0; i < NombreListesLimitesHoraires; ++i)
    EXPECT_EQ(Cadre().Listes[i]->isEnabled(), modele.Liste(static_cast<L>(i)).Active) << i;
  EXPECT_EQ(Cadre().CheckBoxUneDemiJourneeParJour->isEnabled(), modele.CaseActive());
  EXPECT_TRUE(Cadre().Liste(L::MaxJournee)->isEnabled());
  EXPECT_FALSE(Cadre().Liste(L::HeuresEcourteesMatin)->isEnabled());  // no shortened morning
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

// A school whose room group takes two courses at once.
class FormAffGrilleZoKSallesTest : public FormAffGrilleZoKTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(48, 3, 4, 2, 3);
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 2;
    PreparerEcole(d);
    if (HasFatalFailure()) return;
    Contexte.BaseEssai = base;
    Contexte.Application = &contexte;
    Grille = GrilleDeBase(base);
    Pas = Grille.PasParJour;
  }
};

TEST_F(FormAffGrilleZoKSallesTest, ARoomGroupTakingTwoCoursesShowsCounts) {
  ASSERT_FALSE(ecole.GroupesDeSalles.empty());
  Contexte.Genre = 6;
  Contexte.Onglet = "SALLE";
  Contexte.Selection = {{4, ecole.GroupesDeSalles.front()}};
  Etat.PeriodeSaisie = PeriodeSaisieHebdomadaire;
  Ouvrir();
  EXPECT_TRUE(Fiche->PlusieursAUneFois());
  EXPECT_TRUE(Fiche->EditionActive());
  EXPECT_TRUE(Fiche->PanelContraintes->isHidden());  // no time limits for rooms
  // A place holding courses and one without: the count is written in black.
  std::uint32_t pleine = 0, vide = 0;
  bool trouvee = false;
  for (std::uint32_t p = 0; p < Etat.SemaineAffichee[0].size() && p / Pas < 5; ++p) {
    const std::uint32_t v = Etat.SemaineAffichee[0][p] & MasqueValeurCase;
    EXPECT_LE(v, 2u);
    if (v != 0 && !trouvee) {
      pleine = p;
      trouvee = true;
    }
    if (v == 0 && (Etat.SemaineAffichee[1][p] & MasqueValeurCase) == 0) vide = p;
  }
  ASSERT_TRUE(trouvee) << "no course in the room group";
  const QImage image = KitTest::Rendu(*Fiche, "FormAffGrilleZoKGroupeSalles");
  EXPECT_GT(Nombre(image, pleine / Pas, pleine % Pas, 0, Noir), Nombre(image, vide / Pas, vide % Pas, 0, Noir));
}

}  // namespace
}  // namespace brevanor
