// The meeting grid display opened offscreen on a base whose session and meetings are made by
// the orders, painted and checked at computed cells: the hour columns with the minutes outside
// the session greyed, the blocks of the selected meeting's teacher, the moving block of a second
// click with the free minutes in cream, a drop that moves the meeting, and the legend.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <array>
#include <memory>
#include <set>

#include "app/application/PreferencesUtilisateur.h"
#include "kernel/Traduire.h"
#include "meetings/ui/meetings/FicheGrilleRencontre.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "model/forecast/LiensPrevision.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SelectionRencontres.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor::test {
namespace {

class FicheGrilleRencontreTest : public EssaiRencontres {
 protected:
  void SetUp() override {
    EssaiRencontres::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
  }
  void TearDown() override {
    Fiche.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiRencontres::TearDown();
  }
  void Ouvrir(IServicesRencontres* services = nullptr) {
    Fiche = std::make_unique<TFicheGrilleRencontre>(Base, services != nullptr ? services : &Services);
    Fiche->resize(640, 900);
    Fiche->Entrer();
    Fiche->show();
    ASSERT_NE(Fiche->Grille(), nullptr);
  }
  // The colour at the middle of cell (c, r) of the painted display.
  static QColor Case(const QImage& image, TGrilleRencontre& g, QWidget& fiche, int c, int r) {
    const TRect rect = g.RectangleCase({c, r});
    const QPoint centre = g.Surface()->mapTo(&fiche, QPoint((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2));
    return image.pixelColor(centre);
  }
  static QColor Centre(const QImage& image, const QWidget& forme, QWidget& fiche) {
    return image.pixelColor(forme.mapTo(&fiche, forme.rect().center()));
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  std::unique_ptr<TFicheGrilleRencontre> Fiche;
};

TEST_F(FicheGrilleRencontreTest, HourColumnsBlocksOfTheTeacherAndTheMovingBlockOfASecondClick) {
  const std::uint32_t s = Session("Octobre", 1065, 90);  // 17:45 - 19:15
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], p, 1080, 10);
  const std::uint32_t b = Rencontre(s, Ecole.Eleves[1], p, 1085, 10);
  for (std::uint32_t k = 0; k < 3; ++k) (void)Rencontre(s, Ecole.Eleves[2 + k], p, 1110 + 5 * k, 5);
  (void)Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[1], 1080, 10);  // another teacher's
  DefinirSelectionRencontres(Base, {a});
  Ouvrir();
  TGrilleRencontre& g = *Fiche->Grille();
  // The grid is what the interfacer "FicheAffGrilleRencontre" hands out as "Grille".
  TInterfaceurAffGrilleRencontre* interfaceur = nullptr;
  ASSERT_TRUE(TrouverInterfaceurAffGrilleRencontre(interfaceur));
  EXPECT_EQ(interfaceur->Grille(), static_cast<IGrilleRencontre*>(&g));
  ASSERT_EQ(g.NombreJournees(), 3);
  EXPECT_EQ(g.Genre(), GenreJourneeProfesseur);
  EXPECT_EQ(g.Ressource1(), p);
  // 10:00-10:10 and 10:05-10:15 make one block of 15 rows; three back to back three blocks.
  ASSERT_EQ(g.Journee(1).Blocs().size(), 4u);
  EXPECT_EQ(g.Journee(1).Blocs()[0], (TBlocJourneeRencontre{60, 15, {a, b}}));
  ASSERT_EQ(g.Formes().size(), 4u);
  const TBlocShapeRencontre& bloc = *g.Formes()[0];
  EXPECT_EQ(bloc.geometry(), g.RectangleBloc(1, 0, 15));

  const QImage image = KitTest::Rendu(*Fiche, "grille-rencontres");
  const QColor face = VersQColor(clBtnFace), gris = VersQColor(clGray);
  EXPECT_EQ(Case(image, g, *Fiche, 0, 44), face);   // 17:44
  EXPECT_EQ(Case(image, g, *Fiche, 0, 45), gris);   // 17:45
  EXPECT_EQ(Case(image, g, *Fiche, 1, 50), gris);   // 18:50, free
  EXPECT_EQ(Case(image, g, *Fiche, 2, 14), gris);   // 19:14
  EXPECT_EQ(Case(image, g, *Fiche, 2, 15), face);   // 19:15
  // The block in the teacher's wish colour (wished).
  EXPECT_EQ(Centre(image, bloc, *Fiche), VersQColor(CouleurVoeuRencontre(VoeuSouhaite, false)));
  // The title's legend button shows its picture over the title's background: its opaque
  // pixels are painted as the picture has them, its clear ones leave the background.
  const TBVFlatBoutonImage& bouton = *Fiche->BoutonConfiguration;
  ASSERT_TRUE(bouton.isVisible());
  ASSERT_FALSE(bouton.Face().isNull()) << "the button has a picture";
  const QRect zone(bouton.mapTo(Fiche.get(), QPoint(0, 0)), bouton.size());
  const QRgb fond = image.pixel(zone.left() - 2, zone.center().y());
  int opaques = 0, faux = 0;
  for (int y = 0; y < zone.height(); ++y)
    for (int x = 0; x < zone.width(); ++x) {
      const QRgb attendu = bouton.Face().pixel(x, y), peint = image.pixel(zone.left() + x, zone.top() + y);
      if (qAlpha(attendu) == 255) {
        ++opaques;
        faux += peint != attendu ? 1 : 0;
      } else if (qAlpha(attendu) == 0) {
        faux += peint != fond ? 1 : 0;
      }
    }
  EXPECT_GT(opaques, 20) << "the picture is drawn";
  EXPECT_EQ(faux, 0);

  // A second click on the only selected meeting shows the moving block at its place; the free
  // minutes are cream, those of the teacher's other meetings are not.
  TFicheRencontre& carte = FicheRencontreProgramme();
  g.Selectionner({a});
  carte.Reconstruire(g.Base(), false);
  g.SelectionnerBloc(g.Formes()[0], a, Qt::NoModifier);
  ASSERT_TRUE(g.BlocDeplacementVisible());
  EXPECT_EQ(g.BlocDeplacement()->geometry(), g.RectangleBloc(1, 0, 10));
  const QImage deplacement = KitTest::Rendu(*Fiche, "grille-rencontres-deplacement");
  EXPECT_EQ(Case(deplacement, g, *Fiche, 1, 50), VersQColor(CouleurLibreDeplacement));
  EXPECT_EQ(Case(deplacement, g, *Fiche, 0, 44), face);
  EXPECT_EQ(Centre(deplacement, *g.BlocDeplacement(), *Fiche), VersQColor(0x00BF00));
  // The meeting card follows the block: its teacher unmarked at its own place, red over the
  // teacher's other meeting.
  EXPECT_TRUE(carte.BlocCourant());
  ASSERT_EQ(carte.LignesListe(2).size(), 2u);
  const std::int32_t place = g.BlocDeplacement()->Place;
  g.BlocDeplacement()->Place = 80;  // 18:20, free
  g.PlacerForme(g.BlocDeplacement());
  EXPECT_FALSE(carte.MarqueLigne(2, 1).TexteRouge);
  g.BlocDeplacement()->Place = 90;  // 18:30, on the teacher's meeting there
  g.PlacerForme(g.BlocDeplacement());
  EXPECT_TRUE(carte.MarqueLigne(2, 1).TexteRouge);
  EXPECT_FALSE(carte.MarqueLigne(3, 1).TexteRouge) << "a student never";
  g.BlocDeplacement()->Place = place;
  g.PlacerForme(g.BlocDeplacement());

  // Dropped at 18:50: the meeting moves, its block follows and the moving block is hidden.
  g.BlocDeplacement()->Place = 110;
  g.ConfirmerPlacement();
  EXPECT_EQ(ArticleRencontre(a).Place, 1130u);
  EXPECT_FALSE(g.BlocDeplacementVisible());
  EXPECT_FALSE(carte.BlocCourant()) << "the block gone, the card unmarked";
  ASSERT_NE(g.Journee(1).BlocDe(a), nullptr);
  EXPECT_EQ(g.Journee(1).BlocDe(a)->Place, 110);
  EXPECT_EQ(g.Journee(1).BlocDe(b)->Longueur, 10);
}

TEST_F(FicheGrilleRencontreTest, ClicksSelectTheSchedulersChangesMoveBlocksAndEscapeEmptiesTheSelection) {
  const std::uint32_t s = Session("Octobre");  // 17:00 - 19:00
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], p, 1030, 10);
  const std::uint32_t b = Rencontre(s, Ecole.Eleves[1], p, 1080, 10);
  DefinirSelectionRencontres(Base, {a});
  Ouvrir();
  TGrilleRencontre& g = *Fiche->Grille();
  // Ctrl adds and removes; Ctrl+Alt does nothing; a plain click selects the meeting alone.
  struct Cas {
    std::uint32_t rencontre;
    Qt::KeyboardModifiers touches;
    std::vector<std::uint32_t> selection;
  } cas[] = {
      {b, Qt::ControlModifier, {a, b}},
      {b, Qt::ControlModifier | Qt::AltModifier, {a, b}},
      {a, Qt::ControlModifier, {b}},
      {a, Qt::NoModifier, {a}},
  };
  for (const Cas& c : cas) {
    g.SelectionnerBloc(nullptr, c.rencontre, c.touches);
    EXPECT_EQ(SelectionRencontres(Base), c.selection);
    std::vector<std::uint32_t> carte = c.selection;
    std::ranges::sort(carte);
    EXPECT_EQ(ContexteRencontres(Base).ContenuFicheRencontre.Rencontres(), carte);
    EXPECT_FALSE(g.BlocDeplacementVisible());
  }
  // A mouse click on a block selects its meeting and shows the meeting card.
  ASSERT_EQ(g.Formes().size(), 2u);
  QTest::mouseClick(g.Formes()[1], Qt::LeftButton);
  EXPECT_EQ(SelectionRencontres(Base), std::vector<std::uint32_t>{b});
  EXPECT_TRUE(FicheRencontreProgramme().isVisible());
  MasquerFicheRencontreProgramme();
  g.SelectionnerBloc(nullptr, a, Qt::NoModifier);
  // A double-click on the moving block of a placed meeting that was not moved does nothing.
  g.SelectionnerBloc(nullptr, a, Qt::NoModifier);
  ASSERT_TRUE(g.BlocDeplacementVisible());
  Services.Questions.clear();
  QTest::mouseDClick(g.BlocDeplacement(), Qt::LeftButton);
  EXPECT_TRUE(Services.Questions.empty());
  EXPECT_EQ(ArticleRencontre(a).Place, 1030u);
  // The module routine of the open grid hides it too.
  MasquerBlocFlottantRencontre();
  EXPECT_FALSE(g.BlocDeplacementVisible());
  g.SelectionnerBloc(nullptr, a, Qt::NoModifier);
  g.SelectionnerBloc(nullptr, a, Qt::NoModifier);
  ASSERT_TRUE(g.BlocDeplacementVisible());
  // Escape hides it and empties the selection.
  g.Echap();
  EXPECT_FALSE(g.BlocDeplacementVisible());
  EXPECT_TRUE(SelectionRencontres(Base).empty());
  // A red-locked meeting gets no moving block unless moving locked meetings is allowed.
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierRencontreNumero(Base, a, "Etat", EtatRencontreVerrouilleDure, &r, 0));
  delete r;
  g.DefinirReglages({false, false, 3});
  g.SelectionnerBloc(nullptr, a, Qt::NoModifier);
  g.SelectionnerBloc(nullptr, a, Qt::NoModifier);
  EXPECT_FALSE(g.BlocDeplacementVisible());
  g.DefinirReglages({true, false, 3});
  g.SelectionnerBloc(nullptr, a, Qt::NoModifier);
  EXPECT_TRUE(g.BlocDeplacementVisible());
  // The scheduler moving a meeting tells the grid before and after: its block follows at once.
  TCalculateurRencontres* calcul = CalculateurRencontres(Base);
  ASSERT_TRUE(calcul->ChangerEtatEtPlace(b, EtatRencontrePlacee, 1100, &g, true));
  ASSERT_NE(g.Journee(1).BlocDe(b), nullptr);
  EXPECT_EQ(g.Journee(1).BlocDe(b)->Place, 80);  // 18:20
  ASSERT_TRUE(calcul->ChangerEtatEtPlace(b, EtatRencontreNonPlacee, 1440, &g, true));
  EXPECT_EQ(g.Journee(1).BlocDe(b), nullptr);
  EXPECT_EQ(g.Formes().size(), 1u);
}

TEST_F(FicheGrilleRencontreTest, TheTopEdgeStretchesEarlierAndALoneUnplacedMeetingShowsItsMovingBlockAtOnce) {
  const std::uint32_t s = Session("Octobre");  // 17:00 - 19:00
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], p, 1030, 10);
  const std::uint32_t libre = Rencontre(s, Ecole.Eleves[1], p);
  DefinirSelectionRencontres(Base, {a});
  Ouvrir();
  TGrilleRencontre& g = *Fiche->Grille();
  g.SelectionnerBloc(nullptr, a, Qt::NoModifier);
  TBlocShapeRencontre* bloc = g.BlocDeplacement();
  ASSERT_TRUE(g.BlocDeplacementVisible());
  // 17:10 - 17:20 may start 10 minutes earlier (17:00) and end 10 minutes later (17:30 is free).
  EXPECT_EQ(bloc->Etirements, (std::array<bool, 4>{true, true, true, true}));
  const int h = g.RowHeight();
  QTest::mousePress(bloc, Qt::LeftButton, {}, QPoint(5, 1));
  QTest::mouseMove(bloc, QPoint(5, 1 - 4 * h));
  EXPECT_EQ(bloc->Place, 6);
  EXPECT_EQ(bloc->Longueur, 14);
  QTest::mouseRelease(bloc, Qt::LeftButton, {}, QPoint(5, 1 - 4 * h));
  EXPECT_EQ(ArticleRencontre(a).Place, 1026u);
  EXPECT_EQ(ArticleRencontre(a).Duree, 14u);
  ASSERT_NE(g.Journee(0).BlocDe(a), nullptr);
  EXPECT_EQ(g.Journee(0).BlocDe(a)->Longueur, 14);
  // A lone selected unplaced meeting of the person: its moving block at once, at its best place.
  DefinirSelectionRencontres(Base, {libre});
  Fiche->Actualiser(0);
  TGrilleRencontre& h2 = *Fiche->Grille();
  ASSERT_TRUE(h2.BlocDeplacementVisible());
  const TypeRencontre l = ArticleRencontre(libre);
  ASSERT_LT(l.MeilleurePlace, 1440u);
  EXPECT_EQ(h2.BlocDeplacement()->Place, static_cast<std::int32_t>(l.MeilleurePlace - 1020));
  EXPECT_EQ(h2.BlocDeplacement()->PlaceInitiale, 1440);
}

TEST_F(FicheGrilleRencontreTest, APauseIsBluePurpleTheTeachersUnavailabilityRedAndBothHatchedAcrossCells) {
  const std::uint32_t s = Session("Octobre");  // 17:00 - 19:00
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], p, 1080, 10);
  const auto minutes = [](std::uint16_t debut, std::uint16_t fin) {
    TIndisponibiliteRencontre e{};
    for (std::uint16_t m = debut; m <= fin; ++m) TMethodesIndisponibiliteRencontre::DefinirIndisponible(e, m, true);
    return e;
  };
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerDisponibiliteRencontre(Base, s, s, GER_SessionRencontre, minutes(1020, 1025), &r, 0));
  ASSERT_TRUE(CreerDisponibiliteRencontre(Base, s, p, GER_Professeur, minutes(1023, 1028), &r, 0));
  delete r;
  DefinirSelectionRencontres(Base, {a});
  Ouvrir();
  TGrilleRencontre& g = *Fiche->Grille();
  const QImage image = KitTest::Rendu(*Fiche, "grille-rencontres-indisponibilites");
  EXPECT_EQ(Case(image, g, *Fiche, 0, 1), VersQColor(CouleurPauseRencontre));
  EXPECT_EQ(Case(image, g, *Fiche, 0, 7), VersQColor(CouleurIndisponibleRencontre));
  EXPECT_EQ(Case(image, g, *Fiche, 0, 10), VersQColor(clGray));
  // Both: the three colours in diagonal bands running on from one cell to the next.
  std::set<QRgb> couleurs;
  for (int ligne = 3; ligne <= 5; ++ligne) {
    const TRect c = g.RectangleCase({0, ligne});
    for (int x = c.Left + 2; x < c.Right - 2; x += 3)
      couleurs.insert(image.pixel(g.Surface()->mapTo(Fiche.get(), QPoint(x, (c.Top + c.Bottom) / 2))));
  }
  EXPECT_TRUE(couleurs.contains(VersQColor(clGray).rgb()));
  EXPECT_TRUE(couleurs.contains(VersQColor(CouleurPauseRencontre).rgb()));
  EXPECT_TRUE(couleurs.contains(VersQColor(CouleurIndisponibleRencontre).rgb()));
}

TEST_F(FicheGrilleRencontreTest, DraggingTheMovingBlockThenADoubleClickPlacesTheMeetingWhereItLands) {
  const std::uint32_t s = Session("Octobre");  // 17:00 - 19:00
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0], 1030, 10);
  DefinirSelectionRencontres(Base, {a});
  Ouvrir();
  TGrilleRencontre& g = *Fiche->Grille();
  g.SelectionnerBloc(nullptr, a, Qt::NoModifier);
  TBlocShapeRencontre* bloc = g.BlocDeplacement();
  ASSERT_TRUE(g.BlocDeplacementVisible());
  const int h = g.RowHeight();
  // The mouse over surface row r, in the block's coordinates (the block moves under it).
  const auto sur = [&](int r) { return bloc->mapFrom(g.Surface(), QPoint(bloc->x() + 10, r * h + h / 2 + 2)); };
  // Grabbed on its third row (17:12) and moved to 17:34: 17:32. Past the hour it stays in it.
  QTest::mousePress(bloc, Qt::LeftButton, {}, sur(12));
  QTest::mouseMove(bloc, sur(34));
  EXPECT_EQ(bloc->Place, 32);
  QTest::mouseMove(bloc, sur(59));
  EXPECT_EQ(bloc->Place, 50);
  QTest::mouseMove(bloc, sur(34));
  EXPECT_EQ(bloc->Place, 32);
  QTest::mouseRelease(bloc, Qt::LeftButton, {}, sur(34));
  EXPECT_EQ(ArticleRencontre(a).Place, 1030u);  // not before the double-click
  Services.Questions.clear();
  QTest::mouseDClick(bloc, Qt::LeftButton, {}, QPoint(10, h));
  EXPECT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(ArticleRencontre(a).Place, 1052u);
  EXPECT_EQ(ArticleRencontre(a).Etat, EtatRencontrePlacee);
  ASSERT_NE(g.Journee(0).BlocDe(a), nullptr);
  EXPECT_EQ(g.Journee(0).BlocDe(a)->Place, 32);
  // In consultation the moving block neither moves nor drops.
  Services.Consulte = true;
  g.SelectionnerBloc(nullptr, a, Qt::NoModifier);
  ASSERT_TRUE(g.BlocDeplacementVisible());
  QTest::mousePress(bloc, Qt::LeftButton, {}, sur(34));
  QTest::mouseMove(bloc, sur(45));
  QTest::mouseRelease(bloc, Qt::LeftButton, {}, sur(45));
  EXPECT_EQ(bloc->Place, 32);
  bloc->Place = 40;
  QTest::mouseDClick(bloc, Qt::LeftButton, {}, QPoint(10, h));
  EXPECT_EQ(ArticleRencontre(a).Place, 1052u);
}

TEST_F(FicheGrilleRencontreTest, WithoutSessionOrSelectionNoGridIsShown) {
  Fiche = std::make_unique<TFicheGrilleRencontre>(Base, &Services);
  Fiche->Entrer();
  EXPECT_EQ(Fiche->Grille(), nullptr);
  EXPECT_FALSE(Fiche->LabelMessage->isHidden());
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  Fiche->Actualiser(0);
  EXPECT_EQ(Fiche->Grille(), nullptr);
}

TEST(LegendeGrilleRencontre, TheLegendMovesLinesBetweenNeighbouringRanksOnly) {
  TOptionsAffichageRencontre o;
  TLegendeGrilleRencontre l(o, 2);
  // Teachers' grid: the teacher line is not available; student, guardians, subject, room.
  using O = TOptionsAffichageRencontre;
  EXPECT_EQ(l.Lignes(), (std::vector<std::size_t>{O::InfoEleve, O::InfoResponsable, O::InfoMatiere, O::InfoSalle}));
  EXPECT_FALSE(l.MonterPermis(1));
  EXPECT_TRUE(l.MonterPermis(2));
  EXPECT_TRUE(l.DescendrePermis(3));
  EXPECT_FALSE(l.DescendrePermis(4));
  EXPECT_EQ(l.Monter(1), 1);
  EXPECT_EQ(l.Descendre(4), 4);
  EXPECT_EQ(l.Monter(3), 2);
  EXPECT_EQ(l.Lignes(), (std::vector<std::size_t>{O::InfoEleve, O::InfoMatiere, O::InfoResponsable, O::InfoSalle}));
  EXPECT_EQ(InfoDeRang(o, 2, 1), O::InfoMatiere);
  l.BasculerAffichee(2);
  EXPECT_EQ(InfoDeRang(o, 2, 1), std::nullopt);
  EXPECT_EQ(l.Descendre(1), 2);
  EXPECT_EQ(l.Lignes().front(), O::InfoMatiere);
  // The changed options still read back; the defaults round-trip byte for byte.
  TOptionsAffichageRencontre relu;
  EXPECT_TRUE(TOptionsAffichageRencontre::DepuisOctets(o.Octets(), relu));
  EXPECT_EQ(relu, o);
  const TOptionsAffichageRencontre defaut;
  EXPECT_TRUE(TOptionsAffichageRencontre::DepuisOctets(defaut.Octets(), relu));
  EXPECT_EQ(relu.Octets(), defaut.Octets());
  // The guardians' grid keeps its own order.
  EXPECT_EQ(TLegendeGrilleRencontre(o, 3).Lignes().front(), O::InfoProfesseur);
}

TEST_F(FicheGrilleRencontreTest, TheLegendsButtonsFollowTheSelectedRowAndItsChangesAreInPlace) {
  TOptionsAffichageRencontre options;
  TFrameLegendeGrilleRencontre f;
  f.Preparer(&options, 2);
  f.resize(240, 448);  // the dialog's client size
  f.show();
  EXPECT_FALSE(f.BoutonHaut->isEnabled());
  EXPECT_FALSE(f.BoutonBas->isEnabled());
  EXPECT_TRUE(f.CheckBoxDesiderata->Checked());
  f.Cliquer(1, false);
  EXPECT_FALSE(f.BoutonHaut->isEnabled());
  EXPECT_TRUE(f.BoutonBas->isEnabled());
  f.Cliquer(4, false);
  EXPECT_TRUE(f.BoutonHaut->isEnabled());
  EXPECT_FALSE(f.BoutonBas->isEnabled());
  // Up from row 4: the room takes the subject's rank and row 3 is selected.
  f.Monter();
  EXPECT_EQ(f.LigneSelectionnee(), 3);
  using O = TOptionsAffichageRencontre;
  EXPECT_EQ(options.Professeurs[O::InfoSalle].Rang, 2);
  EXPECT_EQ(options.Professeurs[O::InfoMatiere].Rang, 3);
  // A click in the tick column hides the line; its green tick goes with it.
  f.Cliquer(1, true);
  EXPECT_EQ(options.Professeurs[O::InfoEleve].Affichee, 0);
  const QImage image = KitTest::Rendu(f, "legende-grille-rencontres");
  const TRect ligne1 = f.ListeGenre->RectangleDeCellule(0, 1), ligne2 = f.ListeGenre->RectangleDeCellule(0, 2);
  const auto encre = [&](const TRect& r) {
    int n = 0;
    const QPoint o = f.ListeGenre->ListeInterne()->mapTo(&f, QPoint(0, 0));
    for (int y = r.Top + 2; y < r.Bottom - 2; ++y)
      for (int x = r.Left + 2; x < r.Left + 38; ++x)
        if (const QColor c = image.pixelColor(o + QPoint(x, y)); c.green() > c.red() + 40 && c.green() > c.blue() + 40) ++n;
    return n;
  };
  EXPECT_EQ(encre(ligne1), 0);
  EXPECT_GT(encre(ligne2), 0);
  // The colour boxes beside the four labels: the wished then the indispensable colour, the
  // whole square less its bottom right corner, then that corner alone.
  const QColor souhait = VersQColor(0x5DB9F7), indispensable = VersQColor(0xAAEC7E);
  struct Boite {
    QColor couleur;
    bool coin;
  };
  const Boite boites[4] = {{souhait, false}, {souhait, true}, {indispensable, false}, {indispensable, true}};
  for (std::size_t i = 0; i < 4; ++i) {
    const QWidget* b = f.BoitesLegende[i];
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->size(), QSize(18, 18));
    EXPECT_EQ(b->y(), f.LabelsLegende[i]->y()) << i;
    EXPECT_LT(b->geometry().right(), f.LabelsLegende[i]->x()) << i;
    const QColor centre = image.pixelColor(b->mapTo(&f, QPoint(9, 9)));
    const QColor coin = image.pixelColor(b->mapTo(&f, QPoint(16, 16)));
    EXPECT_EQ(centre == boites[i].couleur, !boites[i].coin) << i;
    EXPECT_EQ(coin == boites[i].couleur, boites[i].coin) << i;
  }
}

TEST_F(FicheGrilleRencontreTest, TheLegendsLabelsPutTheGridsOwnSideFirst) {
  TOptionsAffichageRencontre options;
  TFrameLegendeGrilleRencontre f;
  const auto texte = [](const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); };
  EXPECT_EQ(f.LabelChoixGenre->text(), texte("FicLegendeGrilleRencontreLabelGenre"));
  EXPECT_EQ(f.LabelInfosAffichees->text(), texte("FicLegendeGrilleRencontreInfosAffichees"));
  EXPECT_EQ(f.LabelInfosGenre->text(), texte("FicLegendeGrilleRencontreInfosGenre"));
  EXPECT_EQ(f.LabelAsterixEleve->text(), texte("FicLegendeGrilleRencontreAfficheUniquement"));
  struct Cas {
    std::int32_t genre;
    std::array<const char*, 4> cles;
    bool asterisque;
  };
  const Cas cas[] = {
      {2, {"FicLegendeGrilleRencontreSouhaitProf", "FicLegendeGrilleRencontreSouhaitParent",
           "FicLegendeGrilleRencontreIndspProf", "FicLegendeGrilleRencontreIndspParent"}, false},
      {3, {"FicLegendeGrilleRencontreSouhaitParent", "FicLegendeGrilleRencontreSouhaitProf",
           "FicLegendeGrilleRencontreIndspParent", "FicLegendeGrilleRencontreIndspProf"}, true},
  };
  f.show();
  for (const Cas& c : cas) {
    f.Preparer(&options, c.genre);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(f.LabelsLegende[i]->text(), texte(c.cles[i])) << c.genre << " " << i;
    EXPECT_EQ(f.LabelAsterixEleve->isVisible(), c.asterisque) << c.genre;
  }
  // The combo names the grid configured; choosing the teachers refills the dialog for them.
  ASSERT_EQ(f.ComboBoxGenre->count(), 2);
  EXPECT_EQ(f.ComboBoxGenre->itemText(0), texte("WinRencontreProfesseurs"));
  EXPECT_EQ(f.ComboBoxGenre->currentIndex(), 1);
  f.Cliquer(2, true);
  const auto avant = options.Responsables[TOptionsAffichageRencontre::InfoEleve].Affichee;
  emit f.ComboBoxGenre->activated(0);
  EXPECT_EQ(f.ComboBoxGenre->currentIndex(), 0);
  EXPECT_EQ(f.LabelsLegende[0]->text(), texte("FicLegendeGrilleRencontreSouhaitProf"));
  EXPECT_FALSE(f.LabelAsterixEleve->isVisible());
  EXPECT_EQ(f.LigneSelectionnee(), 0) << "the row buttons start disabled again";
  EXPECT_EQ(options.Responsables[TOptionsAffichageRencontre::InfoEleve].Affichee, avant) << "the options kept";
  // Nothing overlaps the list: the note goes under it, the labels under the check box.
  EXPECT_GE(f.LabelAsterixEleve->y(), f.ListeGenre->geometry().bottom());
  EXPECT_GT(f.LabelsLegende[0]->y(), f.CheckBoxDesiderata->geometry().bottom());
  // The dialog's button reads its own key.
  bool vu = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    vu = true;
    EXPECT_EQ(d->Bouton(BVBFermer)->Caption(), texte("FicLegendeGrilleRencontreFermer"));
    KitTest::Rendu(*d, "legende-grille-rencontres-responsables");
    d->Bouton(BVBFermer)->Cliquer();
  });
  OuvrirLegendeGrilleRencontre(options, false);
  EXPECT_TRUE(vu);
}

// What a drop asks of the program: every element known to its genre, the selections replaced,
// the tab switches and the daily management option as told.
struct TServicesDepotFiche : TServicesRencontresEssai {
  bool Quotidienne = true;
  std::vector<std::string> Onglets;
  std::vector<std::pair<std::uint8_t, std::vector<std::uint32_t>>> Remplacees;
  bool GestionQuotidienne() override { return Quotidienne; }
  void ActiverGrilleRencontre(const std::string& onglet) override { Onglets.push_back(onglet); }
  bool ElementValideGenre(std::uint8_t, std::uint32_t element) override { return element != 0; }
  void RemplacerSelectionGenre(std::uint8_t genre, const std::vector<std::uint32_t>& e) override {
    Remplacees.emplace_back(genre, e);
  }
};

// An item of the real card released over the grid: a guardian turns the teacher's grid into the
// family's (the other family's meeting leaves the painting); from a teachers' display without
// daily management the guardian's student is selected and the "PARELE" tab asked; a teacher
// from the students' display asks "PROF". Released off the grid, or from the subjects' list,
// nothing changes. Leaving the display hides the card, clears its block and unregisters the drop.
TEST_F(FicheGrilleRencontreTest, ACardItemReleasedOverTheGridShowsItsPersonOrAsksItsTab) {
  const std::uint32_t s = Session("Octobre", 1020, 120);  // 17:00 - 19:00
  ChoisirSessionRencontre(Base, s);
  TypeResponsablesEleve re;
  const std::uint32_t e = EleveAvecDeuxResponsables(re);
  ASSERT_NE(e, 0u);
  const std::uint32_t autre = Ecole.Eleves[0] != e ? Ecole.Eleves[0] : Ecole.Eleves[1];
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t a = Rencontre(s, e, p, 1030, 10);  // 17:10
  for (const std::uint32_t g : {re.Responsable1, re.Responsable2}) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerLien(GenreRelationRencontreResponsable, Base, a, g, 0, &r, 0));
    delete r;
  }
  (void)Rencontre(s, autre, p, 1060, 10);  // 17:40, another family's
  DefinirSelectionRencontres(Base, {a});
  TServicesDepotFiche services;
  Ouvrir(&services);
  ASSERT_EQ(Fiche->Grille()->Genre(), GenreJourneeProfesseur);
  TFicheRencontre& carte = FicheRencontreProgramme();
  Fiche->Grille()->Selectionner({a});
  carte.Reconstruire(Base, true);
  carte.move(Fiche->geometry().right() + 50, 0);  // clear of the grid
  const QColor gris = VersQColor(clGray);
  {
    const QImage avant = KitTest::Rendu(*Fiche, "grille-rencontres-avant-depot");
    EXPECT_NE(Case(avant, *Fiche->Grille(), *Fiche, 0, 45), gris) << "the other family's meeting";
  }
  const auto ligneDe = [&carte](int liste, std::uint32_t element) {
    const auto& lignes = carte.LignesListe(liste);
    for (std::size_t i = 0; i < lignes.size(); ++i)
      if (!lignes[i].EnTete && lignes[i].Element == element) return static_cast<int>(i);
    return -1;
  };
  const auto surGrille = [this] { return Fiche->Grille()->mapToGlobal(Fiche->Grille()->rect().center()); };
  // The item released at that screen point, then the deferred treatments run.
  const auto relacher = [&](int liste, int ligne, QPoint ecran) {
    carte.show();
    TBVMListe* l = carte.MultiListes->Liste(liste);
    l->ViderSelection();
    l->SelectionnerLigne(ligne);
    QCursor::setPos(ecran);
    carte.MultiListes->SurSuppression(l);
    while (ExecuterTraitementDiffere()) {
    }
    QCoreApplication::processEvents();
  };

  const int ligneResponsable = ligneDe(4, re.Responsable1);
  ASSERT_GT(ligneResponsable, 0);
  relacher(4, ligneResponsable, surGrille());
  EXPECT_FALSE(carte.isVisible());
  EXPECT_TRUE(services.Onglets.empty()) << "the meetings' display is refreshed, not switched";
  ASSERT_EQ(services.Remplacees.size(), 1u);
  EXPECT_EQ(services.Remplacees[0], (std::pair<std::uint8_t, std::vector<std::uint32_t>>{GenreResponsablesRencontre, {re.Responsable1}}));
  EXPECT_EQ(ContexteRencontres(Base).TypeGrilleRencontreCourant, 3);
  TGrilleRencontre* g = Fiche->Grille();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Genre(), GenreJourneeResponsables);
  EXPECT_EQ(g->Ressource1(), re.Responsable1);
  {
    const QImage apres = KitTest::Rendu(*Fiche, "grille-rencontres-depot-responsable");
    EXPECT_EQ(Case(apres, *g, *Fiche, 0, 45), gris) << "not this family's meeting";
    EXPECT_NE(Case(apres, *g, *Fiche, 0, 15), gris) << "the family's own";
  }

  // Off the grid, or from the subjects' list over it: ignored, the card left shown.
  services.Remplacees.clear();
  relacher(2, 1, Fiche->Grille()->mapToGlobal(QPoint(-30, -30)));
  relacher(1, 1, surGrille());
  EXPECT_TRUE(carte.isVisible());
  EXPECT_TRUE(services.Remplacees.empty());
  EXPECT_EQ(ContexteRencontres(Base).TypeGrilleRencontreCourant, 3);
  EXPECT_EQ(Fiche->Grille()->Genre(), GenreJourneeResponsables);

  // From the teachers' display without daily management: the guardian's student, "PARELE".
  services.Genre = GenreProfesseursRencontre;
  services.Quotidienne = false;
  relacher(4, ligneResponsable, surGrille());
  EXPECT_EQ(services.Onglets, std::vector<std::string>{"PARELE"});
  ASSERT_EQ(services.Remplacees.size(), 1u);
  EXPECT_EQ(services.Remplacees[0], (std::pair<std::uint8_t, std::vector<std::uint32_t>>{GenreElevesRencontre, {e}}));
  // From the students' display a teacher asks "PROF"; the display left in place shows him.
  services.Genre = GenreElevesRencontre;
  services.Onglets.clear();
  services.Remplacees.clear();
  relacher(2, ligneDe(2, p), surGrille());
  EXPECT_EQ(services.Onglets, std::vector<std::string>{"PROF"});
  EXPECT_EQ(services.Remplacees.size(), 1u);
  EXPECT_EQ(Fiche->Grille()->Genre(), GenreJourneeProfesseur);
  EXPECT_EQ(Fiche->Grille()->Ressource1(), p);
  {
    const QImage prof = KitTest::Rendu(*Fiche, "grille-rencontres-depot-professeur");
    EXPECT_NE(Case(prof, *Fiche->Grille(), *Fiche, 0, 45), gris) << "the teacher's other meeting again";
  }

  carte.show();
  carte.DefinirBlocCourant(true, {});
  Fiche->Sortir();
  EXPECT_FALSE(carte.isVisible());
  EXPECT_FALSE(carte.BlocCourant());
  TInterfaceurAffGrilleRencontre* interfaceur = nullptr;
  EXPECT_FALSE(TrouverInterfaceurAffGrilleRencontre(interfaceur) && interfaceur != nullptr);
  Fiche.reset();
}

}  // namespace
}  // namespace brevanor::test
