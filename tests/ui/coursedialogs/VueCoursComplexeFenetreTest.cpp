// The complex course view, offscreen, over a distributed course of three teachers made through
// the orders (a placed father of four steps with one session per teacher): its grid's cards and
// its two resource lists painted, the day-and-time label, the visible teachers offered, the
// selection of a session through its card and the buttons it enables, emptying the session of
// its rooms only through the kit's box of options, resources dragged with the mouse from the
// father list or the session list onto a card or out of the view, and the read-only view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>

#include <filesystem>
#include <tuple>
#include <unistd.h>

#include "engine/constraints/MoteurBase.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Etablissements.h"
#include "model/reference/Ponderations.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/DessinVueCoursComplexe.h"
#include "ui/coursedialogs/VueCoursComplexe.h"
#include "ui/coursedialogs/models/EcoleCoursComplexe.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"

#include <QMouseEvent>

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

struct TSuiviDialogueEssai : ISuiviCoursComplexe {
  std::vector<std::uint32_t> Selections;
  int Modifications = 0;
  void NotifierModification(QWidget*, bool) override { ++Modifications; }
  void NotifierSelectionSeance(QWidget*, std::uint32_t seance) override { Selections.push_back(seance); }
  void Redessiner() override {}
};

class VueCoursComplexeFenetreTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Enregistreur = std::make_unique<TEnregistreurMessages>();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-vuecomplexe-ui-" + std::to_string(::getpid()) + "-" + test->name());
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
  }
  void TearDown() override {
    delete Vue;
    Vue = nullptr;
    Precisions.reset();
    LibererMoteurBase(Contexte, 0);
    Enregistreur.reset();
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
    KitTest::TearDown();
  }

  // A placed father of the teachers over the first class and a room, with one two-step session
  // per teacher (at most three), each holding its teacher and the room; the view shows it.
  void CoursDistribue(std::size_t professeurs) {
    std::vector<std::uint32_t> p(Ecole.Professeurs.begin(), Ecole.Professeurs.begin() + professeurs);
    Pere = CreerUnCoursSimple(*Edt, 1, FC_Hebdomadaire, TDH::AnneeEntiere(), 4, Ecole.Matieres[0], 0, GenreProfesseur, p);
    ASSERT_NE(Pere, 0u);
    ASSERT_EQ(ModifierRessourcesUnCours(*Edt, Pere, GenreClasse, {}, {Ecole.Classes[0]}, TDH::AnneeEntiere()), 0u);
    ASSERT_EQ(ModifierRessourcesUnCours(*Edt, Pere, GenreSalle, {}, {Ecole.Salles[0]}, TDH::AnneeEntiere()), 0u);
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, Pere, 2, 2, TDH::AnneeEntiere(), 0, 3)));
    for (std::size_t i = 0; i < 3 && i < professeurs; ++i) {
      const std::uint32_t s = CreerCoursFils(*Edt, Pere, PS_SemaineAB, 2, static_cast<std::uint32_t>(i % 3));
      ASSERT_NE(s, 0u);
      ASSERT_EQ(ModifierRessourcesUnCours(*Edt, s, GenreProfesseur, {}, {p[i]}, TDH::AnneeEntiere()), 0u);
      if (i == 0) {
        ASSERT_EQ(ModifierRessourcesUnCours(*Edt, s, GenreSalle, {}, {Ecole.Salles[0]}, TDH::AnneeEntiere()), 0u);
      }
      Seances.push_back(s);
    }
    Vue = new TFrameVisuCoursComplexe(Contexte, 0);
    Vue->resize(940, 420);
    Vue->show();
    Precisions = std::make_unique<TPrecisionsCoursComplexe>(Contexte, 0, Pere, nullptr, TDH::AnneeEntiere());
    Precisions->Initialiser();
    Vue->Afficher(Precisions.get(), nullptr, true, &Suivi);
    QApplication::processEvents();
  }
  // The row of a resource in a list of the view (0: none).
  int Rang(bool seance, std::uint8_t liste, std::uint32_t ressource) const {
    const auto& lignes = Vue->Lignes(seance, liste);
    for (std::size_t i = 1; i < lignes.size(); ++i)
      if (lignes[i].Ressource == ressource) return static_cast<int>(i);
    return 0;
  }
  // Drags a row of a list of the view with the mouse (pressed on it, moved, released at the
  // screen point).
  void Glisser(bool seance, std::uint8_t liste, int rang, const QPoint& ecran) {
    TBVMultiListes* m = seance ? Vue->MultiListeSeance : Vue->MultiListeCoursPere;
    TZoKCustomList* l = m->Liste(liste + 1)->ListeInterne();
    const TRect r = l->RectangleDeCellule(0, rang);
    const QPoint depart(r.Left + 10, (r.Top + r.Bottom) / 2 + 1);
    const auto souris = [l](QEvent::Type genre, const QPoint& local, Qt::MouseButtons boutons) {
      QMouseEvent e(genre, QPointF(local), QPointF(l->mapToGlobal(local)), Qt::LeftButton, boutons, Qt::NoModifier);
      QApplication::sendEvent(l, &e);
    };
    souris(QEvent::MouseButtonPress, depart, Qt::LeftButton);
    souris(QEvent::MouseMove, depart + QPoint(12, 12), Qt::LeftButton);
    souris(QEvent::MouseMove, l->mapFromGlobal(ecran), Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, l->mapFromGlobal(ecran), Qt::NoButton);
    QApplication::processEvents();
  }
  QPoint CentreCarte(std::uint32_t seance) const {
    TBloc* carte = Vue->Grille->CarteDuCours(seance);
    return carte == nullptr ? QPoint() : carte->Forme()->mapToGlobal(carte->Forme()->rect().center());
  }
  bool A(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) const {
    return TRelationCoursRessource::Existe(Base, cours, genre, ressource);
  }
  std::vector<QString> Items(QComboBox* c) const {
    std::vector<QString> r;
    for (int i = 0; i < c->count(); ++i) r.push_back(c->itemText(i));
    return r;
  }

  std::filesystem::path Dossier;
  test::TParentesContenuEssai Parentes;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TEmploiDuTemps* Edt = nullptr;
  TContexteGrilles Grilles;
  std::unique_ptr<TPrecisionsCoursComplexe> Precisions;
  TSuiviDialogueEssai Suivi;
  TFrameVisuCoursComplexe* Vue = nullptr;
  std::uint32_t Pere = 0;
  std::vector<std::uint32_t> Seances;
  // Made after the kit context, which puts the message hook back.
  std::unique_ptr<TEnregistreurMessages> Enregistreur;
  std::vector<TMessageEnregistre>& Messages() { return Enregistreur->Messages; }
};

TEST_F(VueCoursComplexeFenetreTest, ThreeTeachersShowTheirCardsAndASelectedSessionEnablesItsButtons) {
  CoursDistribue(3);
  EXPECT_EQ(Items(Vue->ComboNombreProfsVisibles), (std::vector<QString>{"1", "2", "3"}));
  EXPECT_EQ(Vue->ComboNombreProfsVisibles->currentIndex(), 2);
  EXPECT_EQ(Vue->Grille->ColCount(), 3);
  // The fortnight labels under the narrow columns fit their width, cut at their end.
  for (int i = 0; i < 6; ++i) {
    const TBVLabel* l = Vue->Grille->Etiquette(i);
    if (l->isVisible()) EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->Caption()), l->width()) << i;
  }
  // No session selected: the session buttons are off.
  EXPECT_FALSE(Vue->BtnSupprimer->isEnabled());
  EXPECT_FALSE(Vue->BtnViderSeance->isEnabled());
  EXPECT_TRUE(Vue->BtnViderToutesSeances->isEnabled());
  const QImage image = Rendu(*Vue, "vue-cours-complexe");
  // Each session's card is painted in its teacher's column, unlike an empty cell of the grid.
  const TRect vide = Vue->Grille->RectangleCase({1, 0});
  const QPoint centreVide = Vue->Grille->Surface()->mapTo(
      Vue, QPoint((vide.Left + vide.Right) / 2, (vide.Top + vide.Bottom) / 2 - 8));
  for (const std::uint32_t s : Seances) {
    TBloc* carte = Vue->Grille->CarteDuCours(s);
    ASSERT_NE(carte, nullptr) << s;
    const QRect r = carte->Forme()->geometry();
    const QPoint centre = carte->Forme()->parentWidget()->mapTo(Vue, r.center()) + QPoint(0, 12);
    EXPECT_NE(image.pixel(centre), QColor(Qt::magenta).rgb());
    EXPECT_NE(image.pixel(centre), image.pixel(centreVide)) << s;
  }
  // Selecting a card: the view and its listener follow, the session's buttons come on.
  Vue->Grille->SelectionnerCours(Vue->Grille->CarteDuCours(Seances[0]), Seances[0], TEtatSouris{});
  EXPECT_EQ(Vue->SeanceSelectionnee(), Seances[0]);
  ASSERT_FALSE(Suivi.Selections.empty());
  EXPECT_EQ(Suivi.Selections.back(), Seances[0]);
  EXPECT_TRUE(Vue->BtnViderSeance->isEnabled());
  EXPECT_TRUE(Vue->PanelSeance->isEnabled());
  // The session's alternations: every named one of the base, the session's own selected.
  EXPECT_GT(Vue->ComboAlternance->count(), 1);
  EXPECT_GE(Vue->ComboAlternance->currentIndex(), 0);
  EXPECT_GT(Vue->ComboPonderation->count(), 0);
  // The father placed on the first day: its day and times above the grid.
  EXPECT_EQ(Vue->LabelJourEtHeure->text().toStdString(), TexteJourEtHeurePere(Contexte, 0, Pere));
  EXPECT_EQ(Vue->LabelJourEtHeure->text().left(QString::fromStdString(TraduireOuCle("FicCrsCoLe")).size()),
            QString::fromStdString(TraduireOuCle("FicCrsCoLe")));
  // The father list holds the three teachers, the class and the room; the session list the
  // session's teacher and room, under the six titles.
  EXPECT_EQ(Vue->Lignes(false, ListeFicheProfesseurs).size(), 4u);
  EXPECT_GT(Rang(false, ListeFicheClasses, Ecole.Classes[0]), 0);
  EXPECT_GT(Rang(true, ListeFicheSalles, Ecole.Salles[0]), 0);
  EXPECT_EQ(Vue->Lignes(true, ListeFicheProfesseurs).size(), 2u);
  QApplication::processEvents();  // the lists lay their rows out on their resize events
  const QImage seance = Rendu(*Vue, "vue-cours-complexe-seance");
  // The room's line of the session list: its label written dark over white, its title too.
  const auto sombre = [&](TBVMultiListes* m, std::uint8_t liste, int rang) {
    TZoKCustomList* l = m->Liste(liste + 1)->ListeInterne();
    const TRect r = l->RectangleDeCellule(0, rang);
    int n = 0;
    for (int x = r.Left; x < r.Right; ++x)
      for (int y = r.Top; y < r.Bottom; ++y) n += QColor(seance.pixel(l->mapTo(Vue, QPoint(x, y)))).lightness() < 90;
    return n;
  };
  EXPECT_GT(sombre(Vue->MultiListeSeance, ListeFicheSalles, Rang(true, ListeFicheSalles, Ecole.Salles[0])), 5);
  EXPECT_GT(sombre(Vue->MultiListeSeance, ListeFicheSalles, 0), 5);
  EXPECT_GT(sombre(Vue->MultiListeCoursPere, ListeFicheClasses, Rang(false, ListeFicheClasses, Ecole.Classes[0])), 5);
}

TEST_F(VueCoursComplexeFenetreTest, EmptyingTheSelectedSessionOfItsRoomsThroughTheBoxOfOptions) {
  CoursDistribue(3);
  Vue->NotifierSelectionSeance(static_cast<QWidget*>(nullptr), Seances[0]);
  // The box offers the three options ticked from those kept (groups and classes at creation);
  // the user ticks the rooms, unticks the classes and answers Yes.
  std::vector<bool> offertes;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* b = dynamic_cast<TBVConfirmationNCheckBox*>(w);
    ASSERT_NE(b, nullptr);
    for (const char* nom : {"1", "2", "3"}) offertes.push_back(b->NCheckBox->EstCoche(nom));
    b->NCheckBox->SetCoche("2", false);
    b->NCheckBox->SetCoche("3", true);
    b->Bouton(BVBYes)->Cliquer();
  });
  Vue->BtnViderSeance->OnClick(Vue->BtnViderSeance);
  EXPECT_EQ(offertes, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Vue->OptionsVider(), ViderSalles);
  EXPECT_FALSE(A(Seances[0], GenreSalle, Ecole.Salles[0]));
  EXPECT_TRUE(A(Seances[0], GenreProfesseur, Ecole.Professeurs[0]));
  EXPECT_TRUE(A(Pere, GenreSalle, Ecole.Salles[0]));
  EXPECT_GE(Suivi.Modifications, 1);
  // No changes nothing, the options kept.
  ASSERT_TRUE(ModifierRessourcesUnCours(*Edt, Seances[1], GenreSalle, {}, {Ecole.Salles[0]}, TDH::AnneeEntiere()) == 0);
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* b = dynamic_cast<TBVConfirmationNCheckBox*>(w);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->NCheckBox->EstCoche("3"));
    b->Bouton(BVBNo)->Cliquer();
  });
  Vue->BtnViderToutesSeances->OnClick(Vue->BtnViderToutesSeances);
  EXPECT_EQ(Vue->OptionsVider(), ViderSalles);
  EXPECT_TRUE(A(Seances[1], GenreSalle, Ecole.Salles[0]));
}

TEST_F(VueCoursComplexeFenetreTest, AFatherRoomDraggedOntoACardJoinsThatSession) {
  CoursDistribue(3);
  const int rang = Rang(false, ListeFicheSalles, Ecole.Salles[0]);
  ASSERT_GT(rang, 0);
  // Within the father list itself: nothing.
  Glisser(false, ListeFicheSalles, rang, Vue->MultiListeCoursPere->mapToGlobal(QPoint(20, 5)));
  EXPECT_FALSE(A(Seances[2], GenreSalle, Ecole.Salles[0]));
  Glisser(false, ListeFicheSalles, rang, CentreCarte(Seances[2]));
  EXPECT_TRUE(A(Seances[2], GenreSalle, Ecole.Salles[0]));
  EXPECT_TRUE(A(Seances[0], GenreSalle, Ecole.Salles[0]));
  EXPECT_GE(Suivi.Modifications, 1);
}

TEST_F(VueCoursComplexeFenetreTest, ASessionRoomDraggedOntoAnotherCardMovesThereOrOutOfTheViewIsAskedAbout) {
  CoursDistribue(3);
  Vue->Grille->SelectionnerCours(Vue->Grille->CarteDuCours(Seances[0]), Seances[0], TEtatSouris{});
  ASSERT_EQ(Vue->SeanceSelectionnee(), Seances[0]);
  int rang = Rang(true, ListeFicheSalles, Ecole.Salles[0]);
  ASSERT_GT(rang, 0);
  // Subject and teacher lines stay where they are.
  Glisser(true, ListeFicheProfesseurs, Rang(true, ListeFicheProfesseurs, Ecole.Professeurs[0]), QPoint(4000, 4000));
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(A(Seances[0], GenreProfesseur, Ecole.Professeurs[0]));
  // Onto the card of another session: moved.
  Glisser(true, ListeFicheSalles, rang, CentreCarte(Seances[2]));
  EXPECT_TRUE(Messages().empty()) << Messages().front().Texte;
  EXPECT_FALSE(A(Seances[0], GenreSalle, Ecole.Salles[0]));
  EXPECT_TRUE(A(Seances[2], GenreSalle, Ecole.Salles[0]));
  // Out of the view: asked (always); No keeps it, Yes takes it off the session.
  Vue->NotifierSelectionSeance(static_cast<QWidget*>(nullptr), Seances[2]);
  rang = Rang(true, ListeFicheSalles, Ecole.Salles[0]);
  ASSERT_GT(rang, 0);
  Enregistreur->Reponses = {mrNo, mrYes};
  Glisser(true, ListeFicheSalles, rang, QPoint(4000, 4000));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Texte, TraduireOuCle("FicCrsCoVvSupprimerRessourceSelection"));
  EXPECT_TRUE(A(Seances[2], GenreSalle, Ecole.Salles[0]));
  Glisser(true, ListeFicheSalles, rang, QPoint(4000, 4000));
  EXPECT_FALSE(A(Seances[2], GenreSalle, Ecole.Salles[0]));
  EXPECT_TRUE(A(Pere, GenreSalle, Ecole.Salles[0]));
}

TEST_F(VueCoursComplexeFenetreTest, ReadOnlyViewRefusesDragsAndDisablesItsPanels) {
  CoursDistribue(3);
  Vue->Afficher(Precisions.get(), nullptr, false, &Suivi);
  Vue->NotifierSelectionSeance(static_cast<QWidget*>(nullptr), Seances[0]);
  EXPECT_FALSE(Vue->PanelPondAlt->isEnabled());
  EXPECT_FALSE(Vue->PanelPartition->isEnabled());
  EXPECT_FALSE(Vue->BtnViderSeance->isEnabled());
  EXPECT_TRUE(Vue->ComboNombreProfsVisibles->isEnabled());
  for (TBVMultiListes* m : {Vue->MultiListeCoursPere, Vue->MultiListeSeance})
    for (int i = 1; i <= m->ListCount(); ++i) EXPECT_EQ(m->Liste(i)->ZoKOptions() & (AvecSuppression | AvecModification), 0) << i;
  Glisser(true, ListeFicheSalles, Rang(true, ListeFicheSalles, Ecole.Salles[0]), QPoint(4000, 4000));
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(A(Seances[0], GenreSalle, Ecole.Salles[0]));
}

// With a selected placed session, each line of the session list reads its own diagnostic at
// the card's place from the grid, for each fortnight the card covers: the room held there by a
// hard-locked course is red with the small red lock and a red strip per fortnight; the
// teacher's line, free there, has neither.
TEST_F(VueCoursComplexeFenetreTest, TheSessionListShowsEachResourceDiagnosticAtTheCardsPlace) {
  CoursDistribue(3);
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t, std::uint8_t, std::uint32_t>> demandes;
  Vue->Grille->CausesLignePlace = [&](std::uint32_t seance, std::uint32_t place, std::uint8_t q, std::uint8_t liste,
                                      std::uint32_t ressource) {
    demandes.emplace_back(seance, place, q, liste, ressource);
    return liste == ListeFicheSalles && ressource == Ecole.Salles[0]
               ? TypeDiagnostics::De({DiagOccupeVerrouilleDure, DiagIndisponibiliteDureRessource})
               : TypeDiagnostics{};
  };
  Vue->Grille->SelectionnerCours(Vue->Grille->CarteDuCours(Seances[0]), Seances[0], TEtatSouris{});
  ASSERT_EQ(Vue->SeanceSelectionnee(), Seances[0]);
  TBloc* carte = Vue->Grille->CarteDuCours(Seances[0]);
  ASSERT_NE(carte, nullptr);
  const int rangSalle = Rang(true, ListeFicheSalles, Ecole.Salles[0]);
  ASSERT_GT(rangSalle, 0);
  const TLigneVueCoursComplexe& salle = Vue->Lignes(true, ListeFicheSalles)[static_cast<std::size_t>(rangSalle)];
  EXPECT_TRUE(salle.AvecCauses);
  const bool a = carte->Quinzaine != 1, b = carte->Quinzaine != 0;
  EXPECT_EQ(salle.QuinzaineCouverte[0], a);
  EXPECT_EQ(salle.QuinzaineCouverte[1], b);
  // Every question was about the selected session at its card's place.
  ASSERT_FALSE(demandes.empty());
  for (const auto& [seance, place, q, liste, ressource] : demandes) {
    EXPECT_EQ(seance, Seances[0]);
    EXPECT_EQ(place, carte->Place);
  }
  QApplication::processEvents();
  const QImage image = Rendu(*Vue, "vue-cours-complexe-diagnostics");
  TZoKCustomList* salles = Vue->MultiListeSeance->Liste(ListeFicheSalles + 1)->ListeInterne();
  TZoKCustomList* profs = Vue->MultiListeSeance->Liste(ListeFicheProfesseurs + 1)->ListeInterne();
  const auto rouges = [&](TZoKCustomList* l, int colonne, int rang, int de, int a2) {
    const TRect r = l->RectangleDeCellule(colonne, rang);
    int n = 0;
    for (int x = r.Left + de; x < std::min(r.Right, r.Left + a2); ++x)
      for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        const QColor c(image.pixel(l->mapTo(Vue, QPoint(x, y))));
        n += c.red() > 160 && c.green() < 90 && c.blue() < 90;
      }
    return n;
  };
  // Label text red left of the lock; the lock drawn at the right of the label cell.
  EXPECT_GT(rouges(salles, 0, rangSalle, 0, LargeurLibelleVue - 20), 5);
  const QImage verrou = ImageParNom("VerrouRougePetit");
  ASSERT_FALSE(verrou.isNull());
  EXPECT_GT(rouges(salles, 0, rangSalle, LargeurLibelleVue - 2 - verrou.width(), LargeurLibelleVue), 0);
  // The count column's strips: one per fortnight covered, in the red availability colour.
  const TRect n = salles->RectangleDeCellule(1, rangSalle);
  const int milieu = (n.Top + n.Bottom) / 2;
  const QRgb rouge = VersQColor(static_cast<TColor>(CouleursBandesVue(Contexte).Rouge)).rgb();
  EXPECT_EQ(image.pixel(salles->mapTo(Vue, QPoint(n.Left + 4, milieu))) == rouge, a);
  EXPECT_EQ(image.pixel(salles->mapTo(Vue, QPoint(n.Left + 9, milieu))) == rouge, b);
  // The teacher, free there: neither red text nor strip.
  const int rangProf = Rang(true, ListeFicheProfesseurs, Ecole.Professeurs[0]);
  ASSERT_GT(rangProf, 0);
  EXPECT_EQ(rouges(profs, 0, rangProf, 0, LargeurLibelleVue), 0);
  EXPECT_EQ(rouges(profs, 1, rangProf, 0, LargeurNombreSeance), 0);
}

// A base administered from STSWEB shows the session's weighting in a read-only field with the
// "Btn3Points" button instead of the combo; the button opens the weighting window, asks, and
// gives the session the weighting chosen. Any other mode keeps the combo.
TEST_F(VueCoursComplexeFenetreTest, AnSTSWEBBaseShowsTheWeightingInAFieldWithItsButton) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreEtablissement, Base, "TOrdreModifierOrigineConstructionEtablissement",
                                      TEtablissement::NumeroPrincipal(Base), &r, 0,
                                      [](TOrdreDBReseauModal* o) { o->SetEntier(0, OrigineSTSWEB); }));
  CoursDistribue(3);
  Vue->NotifierSelectionSeance(static_cast<QWidget*>(nullptr), Seances[0]);
  EXPECT_TRUE(Vue->ComboPonderation->isVisible());
  EXPECT_FALSE(Vue->PanelPonderation->isVisible());
  Vue->ModeAdministration = 1;
  std::vector<std::uint32_t> offertes;
  std::uint32_t choix = 0;
  Vue->ChoisirPonderationFenetre = [&](std::uint32_t& ponderation) {
    offertes.push_back(ponderation);
    ponderation = choix;
    return choix != 0;
  };
  Vue->NotifierSelectionSeance(static_cast<QWidget*>(nullptr), Seances[0]);
  EXPECT_FALSE(Vue->ComboPonderation->isVisible());
  ASSERT_TRUE(Vue->PanelPonderation->isVisible());
  EXPECT_TRUE(Vue->EditPonderation->isReadOnly());
  ASSERT_GT(Vue->ComboPonderation->count(), 1);
  EXPECT_EQ(Vue->EditPonderation->text(), Vue->ComboPonderation->currentText());
  // Painted: the field holds the name, the button its three dots, left of the panel's edge.
  const QImage image = Rendu(*Vue, "vue-cours-complexe-ponderation-champ");
  const QRect bouton(Vue->BtnPonderation->mapTo(Vue, QPoint(0, 0)), Vue->BtnPonderation->size());
  EXPECT_LE(bouton.right(), Vue->PanelPondAlt->mapTo(Vue, QPoint(Vue->PanelPondAlt->width(), 0)).x());
  int points = 0;
  for (int x = bouton.left(); x <= bouton.right(); ++x)
    for (int y = bouton.top(); y <= bouton.bottom(); ++y) points += QColor(image.pixel(x, y)).lightness() < 80;
  EXPECT_GT(points, 5);
  // The window cancelled: nothing asked, nothing changed.
  const std::uint32_t avant = TCours::GetPonderation(Base, Seances[0]);
  Vue->BtnPonderation->OnClick(Vue->BtnPonderation);
  ASSERT_EQ(offertes.size(), 1u);
  EXPECT_EQ(offertes[0], avant);
  EXPECT_TRUE(Messages().empty());
  // Another weighting chosen: asked, then the session takes it and the field shows its name.
  const int autre = Vue->ComboPonderation->currentIndex() == 0 ? 1 : 0;
  const std::string nom = Vue->ComboPonderation->itemText(autre).toStdString();
  std::uint32_t numero = 0;
  TPonderation::PourChaque(Base, 4, [&](std::uint32_t p, const TypePonderation&) {
    if (numero == 0 && p != avant && TPonderation::GetNom(Base, p) == nom) numero = p;
    return false;
  });
  ASSERT_NE(numero, 0u) << nom;
  choix = numero;
  Enregistreur->Reponses = {mrYes};
  Vue->BtnPonderation->OnClick(Vue->BtnPonderation);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(TCours::GetPonderation(Base, Seances[0]), numero);
  EXPECT_EQ(Vue->EditPonderation->text().toStdString(), nom);
}

TEST_F(VueCoursComplexeFenetreTest, SevenTeachersOfferOneToSix) {
  CoursDistribue(7);
  EXPECT_EQ(Items(Vue->ComboNombreProfsVisibles), (std::vector<QString>{"1", "2", "3", "4", "5", "6"}));
  Vue->ChoisirProfesseursVisibles(1);
  EXPECT_EQ(Vue->Grille->VisibleCol(), 2);
}

// The view over the choosers' school: a father holding a class directly (with its partitions)
// and a group, cut into two sessions holding parts of the class.
class VueCoursComplexePartitionsTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(E.Construire(::testing::UnitTest::GetInstance()->current_test_info()->name())) << E.Erreur;
    Enregistreur = std::make_unique<TEnregistreurMessages>();
    Grilles.Base = E.base;
    Precisions = std::make_unique<TPrecisionsCoursComplexe>(E.contexte, 0, E.Pere, nullptr, TDH::AnneeEntiere());
    Precisions->Initialiser();
    Vue = std::make_unique<TFrameVisuCoursComplexe>(E.contexte, 0);
    Vue->show();
    Vue->Afficher(Precisions.get(), &E.Fiche, true, nullptr);
    QApplication::processEvents();
  }
  void TearDown() override {
    Vue.reset();
    Precisions.reset();
    Enregistreur.reset();
    E.Liberer();
    KitTest::TearDown();
  }
  EcoleCoursComplexe E;
  TContexteGrilles Grilles;
  std::unique_ptr<TPrecisionsCoursComplexe> Precisions;
  std::unique_ptr<TFrameVisuCoursComplexe> Vue;
  std::unique_ptr<TEnregistreurMessages> Enregistreur;
};

TEST_F(VueCoursComplexePartitionsTest, APartDraggedOutOfTheFatherListTakesItsPartitionOffTheSessionsAfterTheQuestion) {
  // The class takes part directly: partitions may be chosen; the father list offers the parts
  // of its partitions unused elsewhere besides its own.
  EXPECT_TRUE(Vue->BtnChoisirPartition->isEnabled());
  const auto& parties = Vue->Lignes(false, ListeFichePartiesDeClasse);
  const auto rang = [&](std::uint32_t partie) {
    for (std::size_t i = 1; i < parties.size(); ++i)
      if (parties[i].Ressource == partie) return static_cast<int>(i);
    return 0;
  };
  ASSERT_GT(rang(E.G.at(1)), 0);
  const int g1 = rang(E.G.at(0));
  ASSERT_GT(g1, 0);
  TZoKCustomList* l = Vue->MultiListeCoursPere->Liste(ListeFichePartiesDeClasse + 1)->ListeInterne();
  const auto glisser = [&](int ligne) {
    const TRect r = l->RectangleDeCellule(0, ligne);
    const QPoint depart(r.Left + 10, (r.Top + r.Bottom) / 2 + 1), loin = l->mapFromGlobal(QPoint(4000, 4000));
    for (const auto& [genre, point, boutons] :
         {std::tuple{QEvent::MouseButtonPress, depart, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseMove, depart + QPoint(12, 12), Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseMove, loin, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseButtonRelease, loin, Qt::MouseButtons(Qt::NoButton)}}) {
      QMouseEvent e(genre, QPointF(point), QPointF(l->mapToGlobal(point)), Qt::LeftButton, boutons, Qt::NoModifier);
      QApplication::sendEvent(l, &e);
    }
    QApplication::processEvents();
  };
  // No keeps the partition and the session's part.
  Enregistreur->Reponses = {mrNo};
  glisser(g1);
  ASSERT_EQ(Enregistreur->Messages.size(), 1u);
  EXPECT_EQ(Enregistreur->Messages[0].Boutons, MDBYes | MDBNo);
  EXPECT_TRUE(E.A(E.Seances[0], GenrePartieDeClasse, E.G.at(0)));
  // Yes: the part leaves the session (the other partition's part stays on the other session).
  Enregistreur->Reponses = {mrYes};
  Enregistreur->Messages.clear();
  glisser(rang(E.G.at(0)));
  ASSERT_EQ(Enregistreur->Messages.size(), 1u);
  EXPECT_FALSE(E.A(E.Seances[0], GenrePartieDeClasse, E.G.at(0)));
  EXPECT_TRUE(E.A(E.Seances[1], GenrePartieDeClasse, E.L.at(1)));
}

}  // namespace
