// The participants' unavailability display on a product base, offscreen and painted: a place
// unavailable for both selected participants is filled red, for one of them hatched; a drag with
// the mouse marks the rectangle for both; the messages without session or participant.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "kernel/Traduire.h"
#include "meetings/councils/CascadesSessionConseil.h"
#include "meetings/ui/councils/FicheAffichageIndispoProf.h"
#include "meetings/ui/councils/ServicesPersonnelsConseil.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/establishment/HorairesSession.h"
#include "model/settings/HeuresPlaces.h"
#include "model/councils/SessionsConseil.h"
#include "meetings/ui/councils/models/PlanningConseils.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/GrilleZoomAvecLabel.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/OutilsAffichages.h"

namespace brevanor::test {
namespace {

class FicheAffichageIndispoProfTest : public EssaiSessionsConseil {
 protected:
  void SetUp() override {
    InitialiserOrdresConseilsRencontres();
    EssaiSessionsConseil::SetUp();
    Kit = std::make_unique<TContexteKit>();
  }
  void TearDown() override {
    Fiche.reset();
    Kit.reset();
    EssaiSessionsConseil::TearDown();
  }
  std::uint32_t Autre(const std::string& nom) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerAutreParticipantConseil(Base, nom, "X", &r, 0, &n));
    delete r;
    return n;
  }
  void Ouvrir(std::vector<TParticipantIndispo> participants) {
    Fiche = std::make_unique<TFicheAffichageIndispoProf>(Base, &Services);
    Fiche->Participants = [participants] { return participants; };
    Fiche->resize(500, 400);
    Fiche->PanelAffichageIndispoProf->setGeometry(0, 0, 500, 400);
    Fiche->Entrer();
    Fiche->show();
  }
  QColor Centre(const QImage& image, std::uint32_t c, std::uint32_t l) {
    const QRect r = Fiche->Grille->RectangleCellule(c, l).translated(Fiche->Grille->mapTo(Fiche.get(), QPoint(0, 0)));
    return image.pixelColor(r.center());
  }
  // Red pixels among a cell's.
  int Rouges(const QImage& image, std::uint32_t c, std::uint32_t l) {
    const QRect r = Fiche->Grille->RectangleCellule(c, l).translated(Fiche->Grille->mapTo(Fiche.get(), QPoint(0, 0)));
    int n = 0;
    for (int y = r.top() + 1; y < r.bottom(); ++y)
      for (int x = r.left() + 1; x < r.right(); ++x)
        if (image.pixelColor(x, y) == Fiche->Grille->Rouge) ++n;
    return n;
  }

  std::unique_ptr<TContexteKit> Kit;
  std::unique_ptr<TFicheAffichageIndispoProf> Fiche;
};

TEST_F(FicheAffichageIndispoProfTest, BothUnavailableIsFilledOneIsHatchedAndADragMarksBoth) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t a = Autre("Alpha"), b = Autre("Beta");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(AjouterIndisponibiliteAuParticipantConseil(Base, s, GPC_Autre, a, 0, 1, &r));
  delete r;
  r = nullptr;
  ASSERT_TRUE(AjouterIndisponibiliteAuParticipantConseil(Base, s, GPC_Autre, b, 1, 1, &r));
  delete r;
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  Ouvrir({{GPC_Autre, a}, {GPC_Autre, b}});
  ASSERT_TRUE(Fiche->Grille->isVisible());
  ASSERT_EQ(Fiche->Grille->TitresColonnes.size(), 5u);
  EXPECT_EQ(Fiche->Grille->TitresColonnes[0].left(1), "L");  // a Monday
  const QImage image = KitTest::Rendu(*Fiche, "indisponibilites-participants-conseil");
  const int cellule = Fiche->Grille->RectangleCellule(0, 0).width() * Fiche->Grille->RectangleCellule(0, 0).height();
  EXPECT_GT(Rouges(image, 0, 1), cellule / 2) << "both: filled";
  EXPECT_GT(Rouges(image, 0, 0), 0) << "one: hatched";
  EXPECT_LT(Rouges(image, 0, 0), cellule / 2);
  EXPECT_EQ(Rouges(image, 0, 2), 0);
  // A drag from a free cell over two days marks both participants.
  const QPoint debut = Fiche->Grille->RectangleCellule(1, 0).center(), fin = Fiche->Grille->RectangleCellule(2, 1).center();
  QTest::mousePress(Fiche->Grille, Qt::LeftButton, {}, debut);
  QMouseEvent deplacement(QEvent::MouseMove, QPointF(fin), Fiche->Grille->mapToGlobal(QPointF(fin)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Fiche->Grille, &deplacement);
  QTest::mouseRelease(Fiche->Grille, Qt::LeftButton, {}, fin);
  const std::uint32_t ppj = Fiche->Modele().Lignes();
  for (const std::uint32_t p : {a, b}) {
    const std::vector<bool> u = TIndisponibiliteParticipantConseil::MarquerPlaces(Base, s, GPC_Autre, p);
    for (const std::uint32_t place : {ppj, ppj + 1, 2 * ppj, 2 * ppj + 1}) EXPECT_TRUE(u[place]) << p << " " << place;
    EXPECT_FALSE(u[ppj + 2]);
  }
  const QImage apres = KitTest::Rendu(*Fiche, "indisponibilites-participants-conseil-peint");
  EXPECT_GT(Rouges(apres, 2, 1), cellule / 2);
}

// The rows are titled by the session's recorded times, each on its boundary in the band at the
// left; a boundary without a time has no title.
TEST_F(FicheAffichageIndispoProfTest, TheRowsAreTitledByTheSessionsTimes) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerHoraireSession(Base, s, 0, HoraireDebutPlage, 8.5 / 24, &r));
  delete r;
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  Ouvrir({{GPC_Autre, Autre("Alpha")}});
  const TGrilleSessionIndispo& g = *Fiche->Grille;
  const std::uint32_t lignes = Fiche->Modele().Lignes();
  ASSERT_GE(lignes, 2u);
  ASSERT_EQ(g.TitresLignes.size(), lignes + 1);
  EXPECT_EQ(g.TitresLignes[0].toStdString(), FormaterHeure(8.5 / 24));
  EXPECT_TRUE(g.TitresLignes[1].isEmpty());
  const QImage image = KitTest::Rendu(*Fiche, "indisponibilites-participants-conseil-horaires");
  const QPoint origine = Fiche->Grille->mapTo(Fiche.get(), QPoint(0, 0));
  const auto sombres = [&](int haut, int bas) {
    int n = 0;
    for (int y = std::max(0, haut); y < bas; ++y)
      for (int x = 0; x < TGrilleSessionIndispo::TitreLigne - 2; ++x)
        n += qGray(image.pixel(origine.x() + x, origine.y() + y)) < 110;
    return n;
  };
  const int h = QFontMetrics(Fiche->Grille->font()).height();
  const int premier = g.RectangleCellule(0, 0).top(), second = g.RectangleCellule(0, 1).top();
  EXPECT_GT(sombres(premier, premier + h), 0) << "the time below the first line";
  EXPECT_EQ(sombres(second - h / 2 + 1, std::min(second + h / 2, g.RectangleCellule(0, 1).bottom())), 0);
}

TEST_F(FicheAffichageIndispoProfTest, WithoutSessionOrParticipantTheMessageShows) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  Ouvrir({{GPC_Autre, Autre("Alpha")}});
  EXPECT_FALSE(Fiche->Grille->isVisible());
  EXPECT_EQ(Fiche->PanelMessageAffichageIndispoProf->text().toStdString(), TraduireOuCle("FicAffIndispoProfMessageSansSession"));
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  Ouvrir({});
  EXPECT_EQ(Fiche->PanelMessageAffichageIndispoProf->text().toStdString(),
            TraduireOuCle("FicAffIndispoProfMessageSansParticipant"));
  // Staff elements unpack to their kinds; another kind's element is nobody.
  EXPECT_EQ(ParticipantsDeSelection(Base, GenreSelectionPersonnels, {(4u << 16) | 7u, (1u << 16) | 3u, (2u << 16) | 5u}),
            (std::vector<TParticipantIndispo>{{GPC_Autre, 7, 0}, {GPC_President, 3, 0}}));
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// Under the grid, the one teacher selected has his week timetable over the session's open dates:
// one column per date, each on its school day's places and in its week, titled like the grid;
// two participants, or one without timetable, have none.
// A double click on a row's time edits it in place: the new time is the session's and its title;
// an unchanged time, a blank title or consultation change nothing.
TEST_F(FicheAffichageIndispoProfTest, ADoubleClickOnARowsTimeEditsTheSessionsTime) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerHoraireSession(Base, s, 0, HoraireDebutPlage, 8.5 / 24, &r));
  delete r;
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  Ouvrir({{GPC_Autre, Autre("Alpha")}});
  int saisies = 0, decalage = 15;
  Fiche->Grille->SaisirHoraire = [&](const QRect&, int& minutes) { return ++saisies, minutes += decalage, true; };
  TGrilleSessionIndispo& g = *Fiche->Grille;
  const QPoint titre = g.RectangleTitreLigne(0).center();
  ASSERT_EQ(g.BorneAuPoint(titre), std::optional<std::uint32_t>{0u});
  EXPECT_FALSE(g.BorneAuPoint(g.RectangleTitreLigne(1).center())) << "a blank title";
  QTest::mouseDClick(&g, Qt::LeftButton, Qt::NoModifier, titre);
  EXPECT_EQ(saisies, 1);
  EXPECT_EQ(MinutesHoraireSession(Base, s, 0, 0), std::optional<int>{8 * 60 + 45});
  EXPECT_EQ(g.TitresLignes[0].toStdString(), FormaterHeure((8 * 60 + 45) / 1440.0));
  decalage = 0;
  EXPECT_FALSE(Fiche->EditerHoraire(0)) << "unchanged";
  Services.Consulte = true;
  decalage = 15;
  EXPECT_FALSE(Fiche->EditerHoraire(0));
  EXPECT_EQ(saisies, 2) << "nothing opens in consultation";
  EXPECT_EQ(MinutesHoraireSession(Base, s, 0, 0), std::optional<int>{8 * 60 + 45});
  Services.Consulte = false;
}

TEST_F(FicheAffichageIndispoProfTest, TheOneTeacherSelectedHasHisTimetableUnderTheGrid) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  (void)Lecon();
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  const std::vector<TColonneEmploiDuTempsSession> colonnes = ColonnesEmploiDuTempsSession(Base, s);
  ASSERT_EQ(colonnes.size(), TSessionConseil::DatesOuvertes(Base, s).size());
  ASSERT_GE(colonnes.size(), 2u);
  for (std::size_t i = 0; i < colonnes.size(); ++i) {
    EXPECT_EQ(colonnes[i].Date, TSessionConseil::DatesOuvertes(Base, s)[i]);
    EXPECT_EQ(colonnes[i].Semaine, NumeroSemaineAnnee(colonnes[i].Date, Grille.DebutAnnee));
    EXPECT_EQ(colonnes[i].PremierePlace, static_cast<std::uint32_t>(i) * Grille.PasParJour) << "Monday to Friday";
  }
  Ouvrir({{GPC_Professeur, Professeur}});
  EXPECT_EQ(Fiche->RessourceEmploiDuTemps(), (TRessourceEmploiDuTempsSession{1, Professeur}));
  ASSERT_FALSE(Fiche->EmploiDuTemps->isHidden());
  TGrilleZoom& g = *Fiche->EmploiDuTemps->Grille;
  ASSERT_EQ(g.NombreJournees(), static_cast<int>(colonnes.size()));
  for (int i = 0; i < g.NombreJournees(); ++i) {
    EXPECT_EQ(g.PremierePlaceJournee(i), static_cast<std::int32_t>(colonnes[static_cast<std::size_t>(i)].PremierePlace));
    EXPECT_TRUE(g.SemainesJournee(i).Contient(colonnes[static_cast<std::size_t>(i)].Semaine));
    EXPECT_EQ(g.RessourceJournee(i), Professeur);
  }
  EXPECT_GE(Fiche->EmploiDuTemps->y(), Fiche->Grille->geometry().bottom()) << "below the unavailabilities";
  EXPECT_TRUE(Fiche->EmploiDuTemps->Titre->Caption().contains(QString::fromStdString(TraduireOuCle("FicAffIndispoProfEmploiDuTempsDe"))));
  (void)KitTest::Rendu(*Fiche, "indispo-participants-emploi-du-temps");
  Ouvrir({{GPC_Professeur, Professeur}, {GPC_Autre, Autre("Alpha")}});
  EXPECT_TRUE(Fiche->EmploiDuTemps->isHidden());
  Ouvrir({{GPC_Autre, Autre("Beta")}});
  EXPECT_TRUE(Fiche->EmploiDuTemps->isHidden());
  EXPECT_EQ(RessourceEmploiDuTempsSession({{GPC_Eleve, 7, 3}}), (TRessourceEmploiDuTempsSession{3, 3})) << "a student's class";
}

// A session of three weeks is wider than the display: both grids show as many columns at once,
// and scrolling either one sideways brings the other to the same first column; the cells under
// the mouse and the painted ones follow the scroll. The timetable's rows keep their least height
// on a short display, and its row titles are centred in their frames once the school shows
// sequences on a grid of one step per hour.
TEST_F(FicheAffichageIndispoProfTest, BothGridsScrollTogetherOverAWideSession) {
  TResultatParCode* r = nullptr;
  std::uint32_t s = 0;
  const TValeursSessionConseil v{.DateDebut = Lundi, .DateFin = Lundi + 18, .PlaceRelativeAZoZ = Grille.PasParJour,
                                 .PlacesParSequence = Grille.PasParHeure, .DureeParJour = 2 * Grille.PasParHeure,
                                 .JoursDansSession = 15, .PlacesDansSession = 30 * static_cast<int>(Grille.PasParHeure)};
  ASSERT_TRUE(CreerSessionConseil(Base, "Trimestre", v, &r, 0, &s)) << (r != nullptr ? r->Message() : "");
  delete r;
  (void)Lecon();
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  Ouvrir({{GPC_Professeur, Professeur}});
  TGrilleSessionIndispo& u = *Fiche->Grille;
  TGrilleZoom& g = *Fiche->EmploiDuTemps->Grille;
  ASSERT_FALSE(Fiche->EmploiDuTemps->isHidden());
  const std::uint32_t n = Fiche->Modele().Colonnes(), vues = u.ColonnesVisibles();
  ASSERT_EQ(n, 15u);
  ASSERT_EQ(g.ColCount(), 15);
  ASSERT_LT(vues, n) << "wider than the display";
  ASSERT_FALSE(u.Ascenseur()->isHidden());
  EXPECT_EQ(g.VisibleCol(), static_cast<int>(vues));
  EXPECT_EQ(u.PremiereColonne(), 0u);
  const std::uint32_t ppj = Fiche->Modele().Lignes();

  // The unavailabilities' scroll bar moves the timetable; the first cell shown is then column 1.
  u.Ascenseur()->SetPosition(1);
  EXPECT_EQ(u.PremiereColonne(), 1u);
  EXPECT_EQ(g.PremiereColonneVisible(), 1);
  EXPECT_EQ(u.CelluleAuPoint(u.RectangleCellule(1, 0).center()), (std::pair<std::uint32_t, std::uint32_t>{1, 0}));
  EXPECT_EQ(u.RectangleCellule(1, 0).left(), TGrilleSessionIndispo::TitreLigne);

  // The timetable's scroll bar moves the unavailabilities to the last columns; a click on the
  // last cell shown paints the last day of the session.
  ASSERT_NE(g.Conteneur(), nullptr);
  g.Conteneur()->Barre(true)->SetPosition(static_cast<int>(n - vues) * g.ColWidth());
  EXPECT_EQ(g.PremiereColonneVisible(), static_cast<int>(n - vues));
  EXPECT_EQ(u.PremiereColonne(), n - vues);
  const QPoint derniere = u.RectangleCellule(n - 1, 0).center();
  EXPECT_EQ(u.CelluleAuPoint(derniere), (std::pair<std::uint32_t, std::uint32_t>{n - 1, 0}));
  QTest::mousePress(&u, Qt::LeftButton, {}, derniere);
  QTest::mouseRelease(&u, Qt::LeftButton, {}, derniere);
  const std::vector<bool> marques = TIndisponibiliteParticipantConseil::MarquerPlaces(Base, s, GPC_Professeur, Professeur);
  ASSERT_GT(marques.size(), static_cast<std::size_t>((n - 1) * ppj));
  EXPECT_TRUE(marques[(n - 1) * ppj]);
  EXPECT_EQ(std::count(marques.begin(), marques.end(), true), 1);
  const QImage image = KitTest::Rendu(*Fiche, "indispo-participants-defilement");
  EXPECT_EQ(Centre(image, n - 1, 0), Fiche->Grille->Rouge);
  EXPECT_NE(Centre(image, n - 2, 0), Fiche->Grille->Rouge);
  EXPECT_TRUE(u.Ascenseur()->geometry().top() >= u.RectangleCellule(0, u.PremiereLigne() + u.LignesVisibles() - 1).bottom())
      << "under the cells shown";
  // Half-hour steps: the session's rows keep at least 15 pixels, those that do not fit scroll.
  EXPECT_EQ(u.HauteurMinLigne(), 15);
  EXPECT_GE(u.RectangleCellule(0, u.PremiereLigne()).height(), 15);
  if (u.LignesVisibles() < ppj) EXPECT_FALSE(u.AscenseurVertical()->isHidden());

  // A short display keeps the timetable's rows at their least height (half-hour steps: 15).
  ASSERT_EQ(Grille.PasParHeure, 2u);
  EXPECT_EQ(g.MinRowHeight(), 15);
  Fiche->PanelAffichageIndispoProf->setGeometry(0, 0, 500, 200);
  Fiche->Actualiser(1);
  EXPECT_GE(g.RowHeight(), 15);
  EXPECT_EQ(g.VertCadreAdjust(), caBarre);
  // Sequences shown: bars still on two steps per hour, centred on one.
  TNetBaseZoK& zok = dynamic_cast<TNetBaseZoK&>(*Base);
  ASSERT_TRUE(EssayerDansTransaction(Base, [&] { return ReglageReussi(SetAffichageSequences(Contexte, zok.Infos(), true)); }));
  Fiche->Actualiser(1);
  EXPECT_EQ(g.VertCadreAdjust(), caBarre);
  // A grid of one step per hour, with a session made for it.
  zok.Infos().PasParSequence() = 1;
  Grille = GrilleDeBase(Base);
  ASSERT_EQ(Grille.PasParHeure, 1u);
  ContexteSessionsConseil(Base).SessionConseilCourante = Session("Printemps", Lundi, Lundi + 4);
  Fiche->Actualiser(1);
  ASSERT_FALSE(Fiche->EmploiDuTemps->isHidden());
  EXPECT_EQ(g.VertCadreAdjust(), caCenter);
  EXPECT_EQ(g.MinRowHeight(), 30);
  EXPECT_GE(g.RowHeight(), 30);
  zok.Infos().PasParSequence() = 2;
}

TEST_F(FicheAffichageIndispoProfTest, TheRetrievalForATeacherReplacesWhatWasPainted) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  (void)Lecon();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(AjouterIndisponibiliteAuParticipantConseil(Base, s, GPC_Professeur, Professeur, 0, 1, &r));
  delete r;
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  Ouvrir({{GPC_Professeur, Professeur}});
  ASSERT_FALSE(Fiche->BtnRecup->isHidden());
  int demandes = 0;
  Fiche->ChoisirRecuperation = [&](bool& remplacer, bool& completer) {
    ++demandes;
    remplacer = completer = true;
    return true;
  };
  Fiche->BtnRecup->OnClick(Fiche->BtnRecup);
  EXPECT_EQ(demandes, 1);
  const std::vector<bool> u = TIndisponibiliteParticipantConseil::MarquerPlaces(Base, s, GPC_Professeur, Professeur);
  EXPECT_TRUE(std::none_of(u.begin(), u.end(), [](bool b) { return b; })) << "the teacher has no hard unavailability";
  EXPECT_EQ(Fiche->Modele().Etat(0, 0), TEtatCelluleIndispo::Libre);
  // A cancelled box changes nothing; an other participant has no timetable to read.
  r = nullptr;
  ASSERT_TRUE(AjouterIndisponibiliteAuParticipantConseil(Base, s, GPC_Professeur, Professeur, 0, 1, &r));
  delete r;
  Fiche->ChoisirRecuperation = [](bool&, bool&) { return false; };
  Fiche->BtnRecup->OnClick(Fiche->BtnRecup);
  EXPECT_TRUE(TIndisponibiliteParticipantConseil::MarquerPlaces(Base, s, GPC_Professeur, Professeur)[0]);
  Ouvrir({{GPC_Autre, Autre("Alpha")}});
  EXPECT_TRUE(Fiche->BtnRecup->isHidden());
}

}  // namespace
}  // namespace brevanor::test
