// The councils list's menu in the sessions and councils list, on a product base whose councils
// are made by the orders: its actions run on the selected rows (locking, deleting that keeps
// the locked ones with both messages), on the extracted councils without a selected row, and
// the list is shown again afterwards; the menu is painted with its texts. Beside an open council
// planning, painted too, an action marks the treated councils on it, shows a single one and
// leaves its placement.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/ui/councils/ActionsListeConseils.h"
#include "meetings/ui/councils/AffPlanningConseil.h"
#include "meetings/ui/councils/FicheConseils.h"
#include "meetings/ui/councils/PlanningConseils.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

class ActionsListeConseilsTest : public EssaiSessionsConseil {
 protected:
  void SetUp() override {
    EssaiSessionsConseil::SetUp();
    Kit = std::make_unique<TContexteKit>();
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  }
  void TearDown() override {
    Fiche.reset();
    Hote.reset();
    Kit.reset();
    EssaiSessionsConseil::TearDown();
  }
  void Ouvrir(std::uint32_t session) {
    Hote = std::make_unique<QWidget>();
    Hote->resize(520, 420);
    Fiche = std::make_unique<TFicheListeSessionsEtConseils>(Base, &Services);
    Fiche->ListeSessions->SetBVSkinData(&Skin);
    Fiche->ListeConseils->SetBVSkinData(&Skin);
    Fiche->Installer(Hote.get(), 0);
    Hote->show();
    Fiche->Modele().SelectionChangee({session});
    Fiche->Actualiser(0);
  }
  // The rows (from 1) of the councils list selected.
  void Choisir(std::initializer_list<int> rangs) {
    Fiche->ListeConseils->ViderSelection();
    for (const int r : rangs) Fiche->ListeConseils->SelectionnerLigne(r);
    Fiche->ActionsConseils->SelectionChangee();
  }
  void Declencher(TActionListeConseils a) {
    QAction* action = Fiche->ActionsConseils->Action(a);
    ASSERT_NE(action, nullptr);
    action->trigger();
  }

  std::unique_ptr<TContexteKit> Kit;
  TBVbsSkinData Skin;
  TServicesEssai Services;
  std::unique_ptr<QWidget> Hote;
  std::unique_ptr<TFicheListeSessionsEtConseils> Fiche;
};

TEST_F(ActionsListeConseilsTest, TheMenuActsOnTheSelectedRowsOrOnTheExtractedCouncils) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t a = Conseil(s, 0, EC_Pose), b = Conseil(s, 2, EC_Pose), c = Conseil(s, 4, EC_Impose);
  Ouvrir(s);
  const std::vector<std::uint32_t> lignes = Fiche->Modele().Conseils();
  ASSERT_EQ(lignes.size(), 3u);
  ASSERT_EQ(Fiche->ListeConseils->PopupMenu, Fiche->ActionsConseils->Menu());
  auto rang = [&](std::uint32_t conseil) {
    return static_cast<int>(std::find(lignes.begin(), lignes.end(), conseil) - lignes.begin()) + 1;
  };

  // Locking the selected row a: only a is locked, and it stays the selection.
  Choisir({rang(a)});
  Declencher(TActionListeConseils::Verrouiller);
  EXPECT_EQ(CoursDuConseil(a).Etat, EC_Impose);
  EXPECT_EQ(CoursDuConseil(b).Etat, EC_Pose);
  ASSERT_FALSE(Services.Questions.empty());
  EXPECT_NE(Services.Questions.back().find(TraduireOuCle("WinAffConseilDeClasseLaSelection")), std::string::npos);
  EXPECT_EQ(OccupationConseilsDeBase(Contexte, Base->GetNumero()).Conseils(), (std::vector<std::uint32_t>{a}));

  // Deleting the two locked ones deletes nothing and says both messages.
  Choisir({rang(a), rang(c)});
  Declencher(TActionListeConseils::Supprimer);
  EXPECT_TRUE(TConseilDeClasse::Existe(Base, a));
  EXPECT_TRUE(TConseilDeClasse::Existe(Base, c));
  EXPECT_EQ(Services.Messages, (std::vector<std::string>{TraduireOuCle("WinAffConseilDeClasseAucunConseilTraite"),
                                                         TraduireOuCle("WinAffConseilDeClasseConseilsVerrNonSupp")}));
  EXPECT_EQ(Fiche->ActionsConseils->Action(TActionListeConseils::Supprimer)->shortcut(),
            QKeySequence(QKeySequence::Delete));

  // No row: un-placing acts on the extracted councils, the locked ones kept.
  Fiche->ListeConseils->ViderSelection();
  Declencher(TActionListeConseils::Depositionner);
  EXPECT_EQ(CoursDuConseil(b).Etat, EC_NonPlace);
  EXPECT_EQ(CoursDuConseil(a).Etat, EC_Impose);
  EXPECT_EQ(CoursDuConseil(c).Etat, EC_Impose);
  EXPECT_NE(Services.Questions.back().find(TraduireOuCle("WinAffConseilDeClasseConseilsExtraits")), std::string::npos);

  // Deleting b: the list shows two councils again.
  Choisir({rang(b)});
  Declencher(TActionListeConseils::Supprimer);
  EXPECT_FALSE(TConseilDeClasse::Existe(Base, b));
  EXPECT_EQ(Fiche->ListeConseils->RowCount(), Fiche->ListeConseils->FixedRows() + 2);

  // In consultation nothing runs.
  Services.Consulte = true;
  Choisir({1});
  EXPECT_FALSE(Fiche->ActionsConseils->Executer(TActionListeConseils::Deverrouiller));
  EXPECT_EQ(CoursDuConseil(a).Etat, EC_Impose);
  Services.Consulte = false;

  QMenu& menu = *Fiche->ActionsConseils->Menu();
  menu.ensurePolished();
  menu.resize(menu.sizeHint());
  const QImage image = KitTest::Rendu(menu, "menu-liste-conseils");
  // Every action has its text, one row each, down the menu.
  int dernier = -1;
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    EXPECT_FALSE(action->text().startsWith("FicListeSessionEtConseilMenu"));
    const QRect r = menu.actionGeometry(action);
    EXPECT_GT(r.top(), dernier);
    dernier = r.top();
    // Some dark text inside the row.
    bool encre = false;
    for (int y = r.top(); y <= r.bottom() && !encre; ++y)
      for (int x = r.left(); x <= r.right() && !encre; ++x) encre = qGray(image.pixel(x, y)) < 110;
    EXPECT_TRUE(encre) << action->text().toStdString();
  }
}

// The list and the council planning of the councils tab open together.
class ActionsListeEtPlanningTest : public ActionsListeConseilsTest {
 protected:
  void SetUp() override {
    ActionsListeConseilsTest::SetUp();
    InstallerApplicationKit(&Application);
    Services.Groupe = "CONS", Services.Onglet = "CONS", Services.Affichage = "PLANNING";
  }
  void TearDown() override {
    Planning.reset();
    HotePlanning.reset();
    DetruireFicheConseils();
    InstallerApplicationKit(nullptr);
    ActionsListeConseilsTest::TearDown();
  }
  void OuvrirPlanning(std::uint32_t session) {
    ContexteSessionsConseil(Base).SessionConseilCourante = session;
    HotePlanning = std::make_unique<QWidget>();
    HotePlanning->resize(640, 420);
    Planning = std::make_unique<TFicheAffichagePlanningConseil>(Base, &Services, HotePlanning.get());
    Planning->setGeometry(0, 0, 640, 420);
    HotePlanning->show();
    Planning->Entrer();
  }
  // The colour of the left edge of the council's card at its middle height, as painted.
  QColor Bord(const QImage& image, std::uint32_t conseil) {
    for (const auto& c : Planning->Grille->Cartes())
      if (c->Carte.Genre == CarteConseil && c->Carte.Conseil == conseil && c->isVisible())
        return image.pixelColor(c->mapTo(HotePlanning.get(), QPoint(0, c->height() / 2)));
    return {};
  }
  int Rang(std::uint32_t conseil) {
    const std::vector<std::uint32_t> lignes = Fiche->Modele().Conseils();
    return static_cast<int>(std::find(lignes.begin(), lignes.end(), conseil) - lignes.begin()) + 1;
  }

  TApplicationEssai Application;
  std::unique_ptr<QWidget> HotePlanning;
  std::unique_ptr<TFicheAffichagePlanningConseil> Planning;
};

TEST_F(ActionsListeEtPlanningTest, AnActionMarksTheTreatedCouncilsOnThePlanningAndLeavesItsPlacement) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t jour = Article(s).DureeParJour;
  const std::uint32_t a = Conseil(s, 0, EC_Pose), b = Conseil(s, jour, EC_Pose), c = Conseil(s, 2 * jour, EC_Pose);
  Ouvrir(s);
  OuvrirPlanning(s);
  TPlanningConseils& g = *Planning->Grille;
  ASSERT_EQ(g.Cartes().size(), 3u);
  const QColor rouge(Qt::red), noir(Qt::black);

  // a and b selected on the planning: both cards carry the red mark, the card shows both.
  g.SelectionnerBloc(CarteConseil, a, false, false);
  g.SelectionnerBloc(CarteConseil, b, true, false);
  EXPECT_EQ(FicheConseilsApplication().Contenu().Conseils.size(), 2u);
  QImage image = KitTest::Rendu(*HotePlanning, "planning-conseils-avant-action");
  EXPECT_EQ(Bord(image, a), rouge);
  EXPECT_EQ(Bord(image, b), rouge);
  EXPECT_EQ(Bord(image, c), noir);

  // Locking b from the list: b alone keeps the mark and is the council the planning shows.
  Choisir({Rang(b)});
  Declencher(TActionListeConseils::Verrouiller);
  ASSERT_EQ(CoursDuConseil(b).Etat, EC_Impose);
  image = KitTest::Rendu(*HotePlanning, "planning-conseils-apres-action");
  EXPECT_EQ(Bord(image, a), noir);
  EXPECT_EQ(Bord(image, b), rouge);
  EXPECT_EQ(Bord(image, c), noir);
  EXPECT_EQ(Planning->GetConseilGenant(), b);
  // The council card holds the treated council.
  EXPECT_EQ(FicheConseilsApplication().Contenu().Conseils, (std::vector<std::uint32_t>{b}));

  // The interface takes one council's mark off and puts it back.
  TInterfaceurAffPlanningConseil* i = nullptr;
  ASSERT_TRUE(TrouverInterfaceurAffPlanningConseil(i));
  i->Fiche()->RetirerSurbrillance(b);
  EXPECT_EQ(Bord(KitTest::Rendu(*HotePlanning, "planning-conseils-sans-marque"), b), noir);
  i->Fiche()->RemettreSurbrillance(b);
  EXPECT_EQ(Bord(KitTest::Rendu(*HotePlanning, "planning-conseils-marque"), b), rouge);

  // c being placed: the other cards hide and the free steps are coloured.
  g.SelectionnerBloc(CarteConseil, c, false, false);
  g.SelectionnerBloc(CarteConseil, c, false, false);
  ASSERT_TRUE(g.ModePlacement());
  const TRect libre = g.RectangleCase({1, 1});
  const QPoint centre = g.Surface()->mapTo(HotePlanning.get(), QPoint((libre.Left + libre.Right) / 2,
                                                                       (libre.Top + libre.Bottom) / 2));
  image = KitTest::Rendu(*HotePlanning, "planning-conseils-placement");
  EXPECT_NE(image.pixelColor(centre), QColor(Qt::white));
  EXPECT_FALSE(Bord(image, a).isValid());

  // Locking a and c from the list: the placement is left, both are marked, none is shown alone.
  Choisir({Rang(a), Rang(c)});
  Declencher(TActionListeConseils::Verrouiller);
  EXPECT_FALSE(g.ModePlacement());
  image = KitTest::Rendu(*HotePlanning, "planning-conseils-apres-placement");
  EXPECT_EQ(image.pixelColor(centre), QColor(Qt::white));
  EXPECT_EQ(Bord(image, a), rouge);
  EXPECT_EQ(Bord(image, b), noir);
  EXPECT_EQ(Bord(image, c), rouge);
  EXPECT_EQ(Planning->GetConseilGenant(), 0u);
}

}  // namespace
}  // namespace brevanor::test
