// The councils list's menu in the sessions and councils list, on a product base whose councils
// are made by the orders: its actions run on the selected rows (locking, deleting that keeps
// the locked ones with both messages), on the extracted councils without a selected row, and
// the list is shown again afterwards; the menu is painted with its texts.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/ui/councils/ActionsListeConseils.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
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

}  // namespace
}  // namespace brevanor::test
