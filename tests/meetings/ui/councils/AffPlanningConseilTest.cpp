// The council planning display built through its registration on a product base whose session
// and councils are made by the orders, opened offscreen and painted: its grid of days and
// steps with the council cards, the placing colours of a waiting council and its drop, the
// interfacer between entry and exit, the filter kept between visits, and the messages
// without session or participant.
#include <gtest/gtest.h>

#include <QImage>
#include <QContextMenuEvent>
#include <QLabel>
#include <QTest>

#include "model/timetable/ServicesFicheCours.h"
#include <functional>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "meetings/ui/councils/AffPlanningConseil.h"
#include "meetings/ui/councils/FicheConseils.h"
#include "meetings/ui/councils/PlanningConseils.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/councils/CoursConseil.h"
#include "model/establishment/HorairesSession.h"
#include "model/reference/year/JoursFeries.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor::test {
namespace {

class AffPlanningConseilTest : public EssaiSessionsConseil {
 protected:
  void SetUp() override {
    EssaiSessionsConseil::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    Services.Groupe = "CONS", Services.Onglet = "CONS", Services.Affichage = "PLANNING";
    TResultatParCode* r = nullptr;
    const TValeursSessionConseil v{.DateDebut = Lundi, .DateFin = Lundi + 2, .PlaceRelativeAZoZ = 0,
                                   .PlacesParSequence = 2, .DureeParJour = 8, .JoursDansSession = 3,
                                   .PlacesDansSession = 24};
    ASSERT_TRUE(CreerSessionConseil(Base, "Hiver", v, &r, 0, &S)) << (r != nullptr ? r->Message() : "");
    delete r;
    A = Conseil(S, 1, EC_Pose, 2), B = Conseil(S, 10, EC_Impose), W = Conseil(S, PlaceConseilNonPlace, EC_NonPlace);
    TTransactionCoursEtRelationPourConseil relations(Base);
    for (const std::uint32_t k : {A, W})
      ASSERT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, k), GenreProfesseur, Professeur, true), 0u);
    ContexteSessionsConseil(Base).SessionConseilCourante = S;
  }
  void TearDown() override {
    Fiche.reset();
    Hote.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiSessionsConseil::TearDown();
  }
  void Ouvrir() {
    Hote = std::make_unique<QWidget>();
    Hote->resize(640, 420);
    Fiche = std::make_unique<TFicheAffichagePlanningConseil>(Base, &Services, Hote.get());
    Fiche->setGeometry(0, 0, 640, 420);
    Hote->show();
    Fiche->Entrer();
  }
  // The centre of a cell of the grid in the host's pixels.
  QPoint Centre(int jour, int ligne) {
    const TRect r = Fiche->Grille->RectangleCase({jour, ligne});
    return Fiche->Grille->Surface()->mapTo(Hote.get(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  }
  static QColor Rvb(std::uint32_t tcolor) { return VersQColor(tcolor); }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  std::unique_ptr<QWidget> Hote;
  std::unique_ptr<TFicheAffichagePlanningConseil> Fiche;
  std::uint32_t S = 0, A = 0, B = 0, W = 0;
};

TEST_F(AffPlanningConseilTest, TheSessionsDaysAndStepsWithTheCouncilCardsAndTheInterfacerUntilTheExit) {
  Ouvrir();
  TPlanningConseils& g = *Fiche->Grille;
  ASSERT_TRUE(g.isVisible());
  EXPECT_EQ(g.ColCount(), 3);
  EXPECT_EQ(g.RowCount(), 8);
  ASSERT_EQ(g.TitreColonnes().size(), 3);
  EXPECT_TRUE(g.TitreColonnes()[0].startsWith("L "));
  ASSERT_EQ(g.Cartes().size(), 2u);
  TInterfaceurAffPlanningConseil* i = nullptr;
  ASSERT_TRUE(TrouverInterfaceurAffPlanningConseil(i));
  EXPECT_EQ(i->Grille(), &g);
  ASSERT_TRUE(i->Fiche());
  EXPECT_EQ(i->Fiche()->GetSession(), S);

  const QImage image = KitTest::Rendu(*Hote, "planning-conseils");
  // A's card over steps 1 and 2 of the first day, B's on step 2 of the second day, blank cells elsewhere.
  EXPECT_EQ(image.pixelColor(Centre(0, 2)), Rvb(0xE1E1E1));
  EXPECT_EQ(image.pixelColor(Centre(1, 2)), Rvb(0xE1E1E1));
  EXPECT_EQ(image.pixelColor(Centre(2, 0)), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(Centre(0, 5)), QColor(Qt::white));

  // Entering again on the same session does not rebuild; a forced rebuild does.
  const int n = Fiche->Reconstructions();
  Fiche->Actualiser(0);
  EXPECT_EQ(Fiche->Reconstructions(), n);
  i->Fiche()->ForcerReconstruction();
  Fiche->Actualiser(0);
  EXPECT_EQ(Fiche->Reconstructions(), n + 1);

  // A course notification: B taken off the planning by an order loses its card.
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierEtatConseilPlaceEtDureeConseilCours(Base, TConseilDeClasse::CoursDe(Base, B), EC_NonPlace,
                                                          PlaceConseilNonPlace, 1, &r));
  delete r;
  EXPECT_TRUE(i->Fiche()->MettreAJourCoursDansPlanningConseils(TConseilDeClasse::CoursDe(Base, B), false));
  EXPECT_EQ(g.Cartes().size(), 1u);
  EXPECT_FALSE(i->Fiche()->MettreAJourCoursDansPlanningConseils(999999, false));

  Fiche->Sortir();
  EXPECT_FALSE(TrouverInterfaceurAffPlanningConseil(i));
}

TEST_F(AffPlanningConseilTest, AWaitingCouncilShowsItsFreeStepsAndIsPlacedWhereDropped) {
  // The council card holds the waiting council alone: entering starts its placement.
  TypeOccupationConseils& contenu = OccupationConseilsDeBase(Contexte, Base->GetNumero());
  contenu.Initialiser(Base, S);
  contenu.AjouterConseil(W, true);
  // The third day is a holiday.
  TResultatParCode* refus = nullptr;
  ASSERT_TRUE(CreerJourFerie(Base, Lundi + 2, Lundi + 2, &refus)) << (refus != nullptr ? refus->Message() : "");
  delete refus;
  Ouvrir();
  TPlanningConseils& g = *Fiche->Grille;
  ASSERT_TRUE(g.ModePlacement());
  EXPECT_EQ(g.ConseilGenant(), W);
  const QImage image = KitTest::Rendu(*Hote, "planning-conseils-placement");
  // Free for everybody: the light square; where A holds the mandatory teacher: the grid's
  // white with the counts, the first one in red.
  EXPECT_EQ(image.pixelColor(Centre(1, 0)), Rvb(CouleurPlanningToutLibre));
  // The holiday shows its red vertical text alone, no step colour.
  EXPECT_TRUE(g.Geometrie().Jours[2].Ferie);
  EXPECT_NE(image.pixelColor(Centre(2, 0)), Rvb(CouleurPlanningToutLibre));
  const auto rougeDans = [&](int jour, int premiere, int derniere) {
    const TRect h = g.RectangleCase({jour, premiere}), b = g.RectangleCase({jour, derniere});
    const QPoint a = g.Surface()->mapTo(Hote.get(), QPoint(h.Left, h.Top));
    const QPoint z = g.Surface()->mapTo(Hote.get(), QPoint(b.Right, b.Bottom));
    for (int x = a.x(); x < z.x(); ++x)
      for (int y = a.y(); y < z.y(); ++y)
        if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80) return true;
    return false;
  };
  EXPECT_TRUE(rougeDans(2, 0, 7));
  const TRect r = g.RectangleCase({0, 1});
  const QPoint coin = g.Surface()->mapTo(Hote.get(), QPoint(r.Left, r.Top));
  EXPECT_EQ(image.pixelColor(coin + QPoint(2, 2)), QColor(Qt::white));
  bool rouge = false;
  for (int x = coin.x(); x < coin.x() + (r.Right - r.Left) / 2; ++x)
    for (int y = coin.y(); y < coin.y() + (r.Bottom - r.Top); ++y)
      rouge = rouge || image.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_TRUE(rouge);
  // On A's steps the question names the busy teachers; No leaves everything.
  Services.Reponse = false;
  g.ConfirmerPlacement(0, 1);
  ASSERT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(Services.Questions[0].rfind(TraduireOuCle("WinPlCnsProfesseursOccupesConseil"), 0), 0u);
  EXPECT_EQ(CoursDuConseil(W).Etat, EC_NonPlace);
  EXPECT_FALSE(g.ModePlacement());
  // Placing again, then Yes on the third day's first step: placed there, state 3, its card shown.
  g.SelectionnerBloc(CarteConseil, W, false, false);
  ASSERT_TRUE(g.ModePlacement());
  Services.Reponse = true;
  g.ConfirmerPlacement(1, 0);
  EXPECT_EQ(CoursDuConseil(W).Place, 8u);
  EXPECT_EQ(CoursDuConseil(W).Etat, EC_Pose);
  EXPECT_EQ(g.Cartes().size(), 3u);
  // Stretched to four steps: the teacher is free there, asked and set; the state stays.
  g.SelectionnerBloc(CarteConseil, W, false, false);
  g.SelectionnerBloc(CarteConseil, W, false, false);
  ASSERT_TRUE(g.ModePlacement());
  Services.Questions.clear();
  g.ConfirmerNouvelleDuree(4);
  ASSERT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(Services.Questions[0], TraduireOuCle("WinPlCnsConfirmezLaNouvelleDure"));
  EXPECT_EQ(std::tuple(CoursDuConseil(W).Place, CoursDuConseil(W).Duree, CoursDuConseil(W).Etat),
            std::tuple(8u, 4u, EC_Pose));
  // Escape empties both selections.
  g.Echapper();
  EXPECT_TRUE(g.Selection().Conseils.empty());
  EXPECT_TRUE(g.Selection().Cours.empty());
  EXPECT_EQ(g.ConseilGenant(), 0u);
}

TEST_F(AffPlanningConseilTest, TheFilterIsKeptBetweenVisitsAndMessagesReplaceTheGrid) {
  Ouvrir();
  Fiche->FiltreCoursPrioritaires->setCurrentIndex(2);
  Fiche->SetFiltreCours(2);
  EXPECT_EQ(Fiche->Grille->FiltreCours(), 2);
  Fiche->Sortir();
  Fiche.reset();
  Ouvrir();
  EXPECT_EQ(Fiche->GetFiltreCours(), 2);
  EXPECT_EQ(Fiche->FiltreCoursPrioritaires->currentIndex(), 2);
  // Without a session, the message.
  ContexteSessionsConseil(Base).SessionConseilCourante = 0;
  Fiche->Actualiser(0);
  EXPECT_FALSE(Fiche->Grille->isVisible());
  EXPECT_EQ(Fiche->LabelMessage->text().toStdString(), TraduireOuCle("FicZmCnsMessage"));
  (void)KitTest::Rendu(*Hote, "planning-conseils-sans-session");
  // A participant tab without a participant.
  ContexteSessionsConseil(Base).SessionConseilCourante = S;
  Fiche->Sortir();
  Fiche.reset();
  Services.Onglet = "PROF";
  Ouvrir();
  EXPECT_TRUE(Fiche->OngletParticipant());
  EXPECT_FALSE(Fiche->Grille->isVisible());
  EXPECT_EQ(Fiche->LabelMessage->text().toStdString(), TraduireOuCle("FicAffPlanningConseilSelParticipant"));
  // With the teacher chosen: his councils alone, on the grid and on the council card.
  TypeOccupationConseils& contenu = OccupationConseilsDeBase(Contexte, Base->GetNumero());
  contenu.Initialiser(Base, S);
  contenu.AjouterConseil(A, false);
  contenu.AjouterConseil(B, true);
  Fiche->SetRessource(0, Professeur);
  Fiche->Actualiser(0);
  EXPECT_EQ(contenu.Conseils(), std::vector<std::uint32_t>{A});
  EXPECT_TRUE(Fiche->Grille->isVisible());
  ASSERT_EQ(Fiche->Grille->Cartes().size(), 1u);
  EXPECT_EQ(Fiche->Grille->Cartes()[0]->Carte.Conseil, A);
}

TEST_F(AffPlanningConseilTest, TheRowTimesReadWholeUnderTheColumnTitlesAndADoubleClickEditsOne) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerHoraireSession(Base, S, 0, HoraireDebutPlage, 8.0 / 24, &r));
  ASSERT_TRUE(CreerHoraireSession(Base, S, 2, HoraireDebutPlage, 9.0 / 24, &r));
  ASSERT_TRUE(CreerHoraireSession(Base, S, 7, HoraireFinPlage, 12.0 / 24, &r));
  delete r;
  TContexteGrilles grilles;
  Ouvrir();
  TPlanningConseils& g = *Fiche->Grille;
  const QImage image = KitTest::Rendu(*Hote, "planning-conseils-horaires");
  TShapeLibelles* bande = g.BandeLignes()->Surface();
  const auto libelle = [&](int i) { return g.BandeLignes()->InfosLibelle(i); };
  ASSERT_NE(libelle(0), nullptr);
  EXPECT_EQ(libelle(1), nullptr);  // a blank boundary edits nothing
  const auto dansHote = [&](const TRect& t) {
    return QRect(bande->mapTo(Hote.get(), QPoint(t.Left, t.Top)), bande->mapTo(Hote.get(), QPoint(t.Right - 1, t.Bottom - 1)));
  };
  // The first time stands whole below the cells' top edge, under the column titles, and is painted there.
  const QRect premier = dansHote(libelle(0)->Rectangle);
  const TRect haut = g.RectangleCase({0, 0});
  EXPECT_GE(premier.top(), g.Surface()->mapTo(Hote.get(), QPoint(0, haut.Top)).y());
  int sombres = 0;
  for (int y = premier.top(); y <= premier.bottom(); ++y)
    for (int x = premier.left(); x <= premier.right(); ++x) sombres += qGray(image.pixel(x, y)) < 96;
  EXPECT_GT(sombres, 10);

  // A double click on 09h00 opens the time editor; 09h30 is stored and shown.
  QString vu;
  Ensuite([&] {
    ASSERT_NE(Kit->SaisieDureeEnCours, nullptr);
    vu = Kit->SaisieDureeEnCours->text();
    Kit->SaisieDureeEnCours->setText("9h30");
    QTest::keyClick(Kit->SaisieDureeEnCours, Qt::Key_Return);
  });
  const TRect t = libelle(2)->Rectangle;
  QTest::mouseDClick(bande, Qt::LeftButton, Qt::NoModifier, QPoint((t.Left + t.Right) / 2, (t.Top + t.Bottom) / 2));
  EXPECT_EQ(vu, "9h00");
  EXPECT_EQ(MinutesHoraireSession(Base, S, 2, HoraireDebutPlage), 9 * 60 + 30);
  EXPECT_EQ(g.TitreLignes()[2], "09h30");
  EXPECT_TRUE(Services.Messages.empty());
  // A refused time is shown and leaves the base as it was.
  grilles.GetConseils().ModifierHoraireSession(std::to_string(S), 9, HoraireDebutPlage, 600);
  ASSERT_EQ(Services.Messages.size(), 1u);
  EXPECT_EQ(Services.Messages[0], TraduireOuCle("WinPlCnsHoraireRefuse"));
  EXPECT_EQ(HorairesDeSession(Base, S).size(), 3u);
  // In consultation the times are not editable.
  Fiche.reset();
  Services.Consulte = true;
  Ouvrir();
  EXPECT_FALSE(static_cast<bool>(Fiche->Grille->SurTitreLigneDblClickOnLibelle));
}

TEST_F(AffPlanningConseilTest, TheCouncilCardFollowsThePlanningsSelectionAndStandsBesideTheCouncil) {
  Ouvrir();
  TPlanningConseils& g = *Fiche->Grille;
  TFicheConseils& carte = FicheConseilsApplication();
  g.SelectionnerBloc(CarteConseil, A, false, false);
  ASSERT_TRUE(carte.isVisible());
  EXPECT_EQ(carte.Contenu().Conseils, std::vector<std::uint32_t>{A});
  // Over A's cells on the first day: no room on its left, so the card moves to its right.
  const QRect a = g.RectangleConseilEcran(A);
  ASSERT_FALSE(a.isEmpty());
  carte.move(a.center());
  carte.PlacerHorsDuConseil();
  EXPECT_EQ(carte.x(), a.right() + 1);
  // The planning further right: the card goes to the council's left.
  Hote->move(300, 0);
  const QRect b = g.RectangleConseilEcran(A);
  ASSERT_GE(b.left() - carte.frameGeometry().width(), 0);
  carte.move(b.center());
  carte.PlacerHorsDuConseil();
  EXPECT_EQ(carte.x(), b.left() - carte.frameGeometry().width());
  // Away from the council it stays.
  carte.move(b.right() + 40, b.top());
  carte.PlacerHorsDuConseil();
  EXPECT_EQ(carte.x(), b.right() + 40);
  (void)KitTest::Rendu(carte, "planning-conseils-fiche");
  // Ctrl adds B; Escape empties the card and hides it.
  g.SelectionnerBloc(CarteConseil, B, true, false);
  EXPECT_EQ(carte.Contenu().Conseils.size(), 2u);
  g.Echapper();
  EXPECT_FALSE(carte.isVisible());
  EXPECT_TRUE(OccupationConseilsDeBase(Contexte, Base->GetNumero()).Conseils().empty());
  // Escape typed in the hindering-course filter is the same escape.
  g.SelectionnerBloc(CarteConseil, A, false, false);
  ASSERT_TRUE(carte.isVisible());
  QTest::keyClick(Fiche->FiltreCoursPrioritaires, Qt::Key_Escape);
  EXPECT_FALSE(carte.isVisible());
  EXPECT_TRUE(OccupationConseilsDeBase(Contexte, Base->GetNumero()).Conseils().empty());
  // The display shows the card on its refresh and hides it at its exit.
  g.SelectionnerBloc(CarteConseil, B, false, false);
  carte.hide();
  Fiche->Actualiser(0);
  EXPECT_TRUE(carte.isVisible());
  Fiche->Sortir();
  EXPECT_FALSE(carte.isVisible());
  DetruireFicheConseils();
}

TEST_F(AffPlanningConseilTest, ThePlanningScrollsToTheCouncilShownOnIt) {
  // Two columns shown out of three: B on the second day, then the third shown.
  Ouvrir();
  TPlanningConseils& g = *Fiche->Grille;
  g.SetVisibleCol(1);
  ASSERT_EQ(g.PremiereColonneVisible(), 0);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierEtatConseilPlaceEtDureeConseilCours(Base, TConseilDeClasse::CoursDe(Base, B), EC_Impose, 18, 1, &r));
  delete r;
  MontrerConseilSurPlanning(Base, B, true);
  EXPECT_EQ(g.PremiereColonneVisible(), 2);
  const QRect b = g.RectangleConseilEcran(B);
  EXPECT_FALSE(b.isEmpty());
  MontrerConseilSurPlanning(Base, A, true);
  EXPECT_EQ(g.PremiereColonneVisible(), 0);
}

TEST_F(AffPlanningConseilTest, ACardsRightClickSelectsItAndOpensTheMenuOfItsKind) {
  // The catalogue: a council command (group 13) and a course command (group 24).
  QAction deplacer(QStringLiteral("Déplacer")), fiche(QStringLiteral("Fiche cours"));
  TListeMenuContextuelItem catalogue;
  catalogue.Ajouter(&deplacer, 13, -1, -1, QStringLiteral("Déplacer"), 0);
  catalogue.Ajouter(&fiche, 24, -1, -1, QStringLiteral("Fiche cours"), 0);
  Kit->CatalogueCommandes = &catalogue;
  Ouvrir();
  TPlanningConseils& g = *Fiche->Grille;
  // A's card (the selection rebuilds the cards: looked up again each time).
  const auto carteA = [&]() -> TCartePlanning* {
    for (const auto& c : g.Cartes())
      if (c->Carte.Conseil == A) return c.get();
    return nullptr;
  };
  ASSERT_NE(carteA(), nullptr);
  struct Vu {
    bool Visible = false, Conseil = false, Cours = false;
  };
  const auto ouvert = [](TBVPopupMenu* menu, TMenuContextuel& contenu, Vu& vu) {
    Ensuite([menu, &contenu, &vu] {
      vu = {menu->isVisible(), contenu.Item(13, 0) != nullptr, contenu.Item(24, 0) != nullptr};
      menu->close();
    });
  };
  Vu conseil, cours;
  ouvert(Fiche->PopupMenuPourLesBlocs, *Fiche->MenuBlocs, conseil);
  QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(3, 3), carteA()->mapToGlobal(QPoint(3, 3)));
  QApplication::sendEvent(carteA(), &clic);
  EXPECT_TRUE(conseil.Visible);
  EXPECT_TRUE(conseil.Conseil);
  EXPECT_FALSE(conseil.Cours);
  EXPECT_EQ(g.Selection().Conseils, std::vector<std::uint32_t>{A});
  // A second right click on the selected council starts no placement.
  ouvert(Fiche->PopupMenuPourLesBlocs, *Fiche->MenuBlocs, conseil);
  ASSERT_NE(carteA(), nullptr);
  QApplication::sendEvent(carteA(), &clic);
  EXPECT_FALSE(g.ModePlacement());
  // A hindering course's card: the course commands, the course selected.
  const std::uint32_t lecon = Lecon();
  ouvert(Fiche->PopupMenuPourLesBlocsCours, *Fiche->MenuBlocsCours, cours);
  g.MenuDeCarte({CarteCoursGenant, 0, lecon, 0, 3, 1, 0, 1}, QPoint(10, 10));
  EXPECT_TRUE(cours.Visible);
  EXPECT_TRUE(cours.Cours);
  EXPECT_FALSE(cours.Conseil);
  EXPECT_EQ(g.Selection().Cours, std::vector<std::uint32_t>{lecon});
  // A click on a hindering card gives its course to the course sheet, emptied first; Ctrl takes
  // it back out; Escape empties the sheet.
  {
    struct TFeuille : IServicesFicheCours {
      std::vector<std::uint32_t> Cours;
      void InitialiserFicheCours() override { Cours.clear(); }
      void AjouterCoursFicheCours(std::uint32_t c) override { Cours.push_back(c); }
      void ActualiserSyntheseFicheCours() override {}
      void SupprimerLignesEnDouble() override {}
      void RegrouperLignesRessources(std::uint8_t) override {}
    } feuille;
    InstallerServicesFicheCours(Contexte, Base->GetNumero(), &feuille);
    feuille.Cours = {999};
    g.SelectionnerBloc(CarteCoursGenant, lecon, false, false);
    EXPECT_EQ(feuille.Cours, std::vector<std::uint32_t>{lecon});
    g.SelectionnerBloc(CarteCoursGenant, lecon, true, false);
    EXPECT_TRUE(feuille.Cours.empty());
    g.SelectionnerBloc(CarteCoursGenant, lecon, true, false);
    EXPECT_EQ(feuille.Cours, std::vector<std::uint32_t>{lecon});
    g.Echapper();
    EXPECT_TRUE(feuille.Cours.empty());
    InstallerServicesFicheCours(Contexte, Base->GetNumero(), nullptr);
  }
  Fiche.reset();
  Kit->CatalogueCommandes = nullptr;
  DetruireFicheConseils();
}

TEST_F(AffPlanningConseilTest, WhilePlacingTheCardTellsWhyEachParticipantIsBusyUnderTheCouncil) {
  // W waits with the teacher mandatory; A holds him, mandatory too, on the first day's steps 1 and 2.
  TypeOccupationConseils& contenu = OccupationConseilsDeBase(Contexte, Base->GetNumero());
  contenu.Initialiser(Base, S);
  contenu.AjouterConseil(W, true);
  Ouvrir();
  TPlanningConseils& g = *Fiche->Grille;
  ASSERT_TRUE(g.ModePlacement());
  TFicheConseils& carte = FicheConseilsApplication();
  ASSERT_TRUE(carte.isVisible());
  ASSERT_EQ(carte.Contenu().NombreElements(RFC_Professeurs), 1u);
  const TRect ligne = carte.RectangleLigne(RFC_Professeurs, 1);
  const auto pixels = [&](const char* nom, const std::function<bool(QColor)>& test) {
    const QImage image = KitTest::Rendu(carte, nom);
    int n = 0;
    for (int y = ligne.Top; y < ligne.Bottom; ++y)
      for (int x = ligne.Left + 18; x < ligne.Right; ++x) n += test(image.pixelColor(x, y));
    return n;
  };
  const auto rouge = [](QColor c) { return c.red() > 150 && c.green() < 60 && c.blue() < 60; };
  const auto bleu = [](QColor c) { return c.blue() > 150 && c.red() < 80; };
  // The pointer over A's first step: the teacher's name in red, the blue point of his council there.
  ASSERT_TRUE(static_cast<bool>(g.SurGrilleMouseMove));
  g.SurGrilleMouseMove(&g, {}, 0, 0, {0, 1});
  EXPECT_EQ(carte.PlaceDiagnostic(), std::optional<std::uint32_t>(1));
  ASSERT_TRUE(DiagnosticLigne(carte.Contenu().Rubriques[RFC_Professeurs][1], 1).has_value());
  EXPECT_GT(pixels("fiche-conseils-diagnostic", rouge), 10);
  EXPECT_GT(pixels("fiche-conseils-diagnostic", bleu), 10);
  // Over a free step: black, no point; left placing, no diagnostic.
  g.SurGrilleMouseMove(&g, {}, 0, 0, {1, 5});
  EXPECT_EQ(pixels("fiche-conseils-diagnostic-libre", rouge), 0);
  EXPECT_EQ(pixels("fiche-conseils-diagnostic-libre", bleu), 0);
  g.Echapper();
  EXPECT_EQ(carte.PlaceDiagnostic(), std::nullopt);
  // A header line has none; nor a place past the session.
  EXPECT_EQ(DiagnosticLigne(TLigneFicheConseils{}, 1), std::nullopt);
  EXPECT_EQ(DiagnosticLigne(TLigneFicheConseils{.Element = 3, .Diagnostics = {0x04}}, 1), std::nullopt);
  DetruireFicheConseils();
}

}  // namespace
}  // namespace brevanor::test
