// The councils' unavailability display on a product base, offscreen and painted: the single
// card council's unavailable place is red and its own places carry the course picture; two
// councils show a place of one of them hatched; a mouse drag marks both; no session: the message.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>

#include "kernel/Traduire.h"
#include "meetings/councils/CascadesSessionConseil.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/ui/councils/FicheAffichageIndispoConseil.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "meetings/ui/councils/models/PlanningConseils.h"
#include "model/establishment/HorairesSession.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor::test {
namespace {

class FicheAffichageIndispoConseilTest : public EssaiSessionsConseil {
 protected:
  void SetUp() override {
    InitialiserOrdresConseilsRencontres();
    EssaiSessionsConseil::SetUp();
    Kit = std::make_unique<TContexteKit>();
  }
  void TearDown() override {
    Fiche.reset();
    RetirerOccupationConseilsDeBase(Contexte, Base->GetNumero());
    Kit.reset();
    EssaiSessionsConseil::TearDown();
  }
  // The card shows these councils of the session.
  void Carte(std::uint32_t s, const std::vector<std::uint32_t>& conseils) {
    TypeOccupationConseils& o = OccupationConseilsDeBase(Contexte, Base->GetNumero());
    o.Initialiser(Base, s);
    for (const std::uint32_t c : conseils) o.AjouterConseil(c, false);
    o.Recalculer();
  }
  void Ouvrir() {
    Fiche = std::make_unique<TFicheAffichageIndispoConseil>(Base, &Services);
    Fiche->resize(500, 400);
    Fiche->PanelAffichageIndispoConseil->setGeometry(0, 0, 500, 400);
    Fiche->Entrer();
    Fiche->show();
  }
  QRect Cellule(std::uint32_t c, std::uint32_t l) {
    return Fiche->Grille->RectangleCellule(c, l).translated(Fiche->Grille->mapTo(Fiche.get(), QPoint(0, 0)));
  }
  int Pixels(const QImage& image, std::uint32_t c, std::uint32_t l, const QColor& couleur) {
    const QRect r = Cellule(c, l);
    int n = 0;
    for (int y = r.top() + 1; y < r.bottom(); ++y)
      for (int x = r.left() + 1; x < r.right(); ++x)
        if (image.pixelColor(x, y) == couleur) ++n;
    return n;
  }
  int Surface(std::uint32_t c, std::uint32_t l) { return Cellule(c, l).width() * Cellule(c, l).height(); }

  std::unique_ptr<TContexteKit> Kit;
  std::unique_ptr<TFicheAffichageIndispoConseil> Fiche;
};

TEST_F(FicheAffichageIndispoConseilTest, OneCouncilIsRedWhereUnavailableAndTwoAreMarkedByADrag) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t a = Conseil(s, 3, EC_Pose), b = Conseil(s, 0xFFFF, EC_NonPlace);
  ASSERT_TRUE(AjouterIndisponibiliteConseil(Base, a, 1, 1));
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  Carte(s, {a});
  Ouvrir();
  ASSERT_TRUE(Fiche->Grille->isVisible());
  EXPECT_TRUE(Fiche->PanelMessageAffichageIndispoConseil->isHidden());
  ASSERT_EQ(Fiche->Grille->TitresColonnes.size(), 5u);
  const QColor rouge = Fiche->Grille->Rouge, fond = Fiche->Grille->Fond;
  QImage image = KitTest::Rendu(*Fiche, "indisponibilites-conseil");
  EXPECT_GT(Pixels(image, 0, 1, rouge), Surface(0, 1) / 2);
  EXPECT_EQ(Pixels(image, 0, 0, rouge), 0);
  // The council's own place: the picture over the cell, not the plain background.
  EXPECT_LT(Pixels(image, 0, 3, fond), Pixels(image, 0, 2, fond));

  // Both councils on the card: a's place is hatched (some), the drag marks both.
  Carte(s, {a, b});
  Fiche->Actualiser(1);
  ASSERT_EQ(Fiche->Modele().Conseils().size(), 2u);
  image = KitTest::Rendu(*Fiche, "indisponibilites-conseils");
  EXPECT_GT(Pixels(image, 0, 1, QColor(Qt::red)), 0);
  EXPECT_LT(Pixels(image, 0, 1, QColor(Qt::red)), Surface(0, 1) / 2);
  const QPoint debut = Fiche->Grille->RectangleCellule(1, 0).center(), fin = Fiche->Grille->RectangleCellule(2, 1).center();
  QTest::mousePress(Fiche->Grille, Qt::LeftButton, {}, debut);
  QMouseEvent deplacement(QEvent::MouseMove, QPointF(fin), Fiche->Grille->mapToGlobal(QPointF(fin)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Fiche->Grille, &deplacement);
  QTest::mouseRelease(Fiche->Grille, Qt::LeftButton, {}, fin);
  const std::uint32_t ppj = Fiche->Modele().Lignes();
  for (const std::uint32_t c : {a, b}) {
    const std::vector<TPlagePlaces> p = TIndisponibiliteConseil::PlagesDeConseil(Base, c);
    EXPECT_TRUE(std::find(p.begin(), p.end(), TPlagePlaces{ppj, ppj + 1}) != p.end()) << c;
    EXPECT_TRUE(std::find(p.begin(), p.end(), TPlagePlaces{2 * ppj, 2 * ppj + 1}) != p.end()) << c;
  }
  image = KitTest::Rendu(*Fiche, "indisponibilites-conseils-peint");
  EXPECT_GT(Pixels(image, 2, 1, rouge), Surface(2, 1) / 2);
  EXPECT_EQ(Pixels(image, 2, 2, rouge), 0);
}

// A window too short for the session's rows: rows keep their least height and scroll.
TEST_F(FicheAffichageIndispoConseilTest, OnAShortWindowRowsKeepTheirHeightAndScroll) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t a = Conseil(s, 3, EC_Pose);
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  Carte(s, {a});
  Ouvrir();
  TGrilleSessionIndispo& g = *Fiche->Grille;
  const int minimum = g.HauteurMinLigne();
  ASSERT_GT(minimum, 0);
  EXPECT_TRUE(g.AscenseurVertical()->isHidden());
  const std::uint32_t lignes = Fiche->Modele().Lignes();
  ASSERT_GT(lignes, 2u);

  Fiche->PanelAffichageIndispoConseil->setGeometry(0, 0, 500, 25 + 26 + 8 + 2 * minimum + minimum / 2);
  Fiche->Actualiser(1);
  EXPECT_EQ(g.LignesVisibles(), 2u);
  EXPECT_GE(g.RectangleCellule(0, 0).height(), minimum);
  ASSERT_TRUE(g.AscenseurVertical()->isVisible());
  // Scrolled to the end: the last row lies inside the grid and a press there is on it; the
  // first row is out of sight and no longer under the top.
  g.DefinirPremiereLigne(lignes);
  EXPECT_EQ(g.PremiereLigne(), lignes - 2);
  const QRect derniere = g.RectangleCellule(0, lignes - 1);
  EXPECT_LE(derniere.bottom(), g.height());
  EXPECT_EQ(g.CelluleAuPoint(derniere.center()), (std::optional<std::pair<std::uint32_t, std::uint32_t>>{{0u, lignes - 1}}));
  EXPECT_LT(g.RectangleCellule(0, 0).bottom(), TGrilleSessionIndispo::TitreColonne);
  KitTest::Rendu(*Fiche, "indisponibilites-conseil-court");
}

TEST(HauteurMinLigneIndispoConseil, SmallerOnNarrowScreens) {
  const struct { std::uint32_t cellules; int etroit, large; } cas[] = {{1, 22, 30}, {2, 11, 15}, {4, 6, 8}, {6, 5, 7}};
  for (const auto& c : cas) {
    EXPECT_EQ(HauteurMinLigneIndispoConseil(c.cellules, 799), c.etroit) << c.cellules;
    EXPECT_EQ(HauteurMinLigneIndispoConseil(c.cellules, 800), c.large) << c.cellules;
  }
}

TEST_F(FicheAffichageIndispoConseilTest, WithoutSessionTheMessageShowsAndConsultationPaintsNothing) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t a = Conseil(s, 0xFFFF, EC_NonPlace);
  Carte(s, {a});
  Ouvrir();
  EXPECT_TRUE(Fiche->Grille->isHidden());
  EXPECT_EQ(Fiche->PanelMessageAffichageIndispoConseil->text().toStdString(), TraduireOuCle("FicGrCnsMessage"));
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  Services.Consulte = true;
  Fiche->Actualiser(1);
  ASSERT_TRUE(Fiche->Grille->isVisible());
  const QPoint p = Fiche->Grille->RectangleCellule(0, 0).center();
  QTest::mousePress(Fiche->Grille, Qt::LeftButton, {}, p);
  QTest::mouseRelease(Fiche->Grille, Qt::LeftButton, {}, p);
  EXPECT_TRUE(TIndisponibiliteConseil::PlagesDeConseil(Base, a).empty());
  // Nor does a double click on a time open its editor.
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerHoraireSession(Base, s, 0, HoraireDebutPlage, 8.5 / 24, &r));
  delete r;
  Fiche->Actualiser(1);
  int saisies = 0;
  Fiche->Grille->SaisirHoraire = [&](const QRect&, int& minutes) { return ++saisies, minutes += 30, true; };
  const QPoint titre = Fiche->Grille->RectangleTitreLigne(0).center();
  QTest::mouseDClick(Fiche->Grille, Qt::LeftButton, {}, titre);
  EXPECT_EQ(saisies, 0);
  // Outside consultation the council grid edits the session's time as the participants' does.
  Services.Consulte = false;
  QTest::mouseDClick(Fiche->Grille, Qt::LeftButton, {}, titre);
  EXPECT_EQ(saisies, 1);
  EXPECT_EQ(MinutesHoraireSession(Base, s, 0, 0), std::optional<int>{9 * 60});
  Fiche->Sortir();
  EXPECT_TRUE(Fiche->Modele().Conseils().empty());
}

}  // namespace
}  // namespace brevanor::test
