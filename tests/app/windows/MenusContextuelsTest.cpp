// The context menus of the displays filled from the main menu form's items: every kind gives
// entries, kinds come in increasing order, the lock entries carry the Locks menu's pictures,
// an entry shows its main item's state and runs its command, and a course list's menu is
// painted with its captions, ticks and disabled entries.
#include <gtest/gtest.h>

#include <QAction>
#include <set>
#include <string>
#include <vector>

#include "app/application/menus/MenusContextuels.h"
#include "app/windows/MenuContextuelPrincipal.h"
#include "app/windows/OutilsFicheMenus.h"
#include "core/objects/Traduction.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/displays/Affichages.h"

namespace brevanor::test {
namespace {

// The kinds a course list names.
constexpr std::uint32_t ctxGenresListeCours =
    (1u << 3) | (1u << 7) | (1u << 8) | (1u << 10) | (1u << 12) | (1u << 15) | (1u << 22) | (1u << 25);

// A skinned context menu over a skinned control, as a display makes it.
class MenusContextuelsFenetreTest : public FicheMenusFenetreTest {
 protected:
  void SetUp() override {
    FicheMenusFenetreTest::SetUp();
    Hote.SetBVSkinData(&Skin);
    Popup.PopupComponent = &Hote;
  }
  // The menu filled with that set of kinds and built (as before it pops up).
  void Remplir(std::uint32_t genres) {
    Contextuel.Entrees.Entrees.clear();
    TMainMenuContextuel::Remplir(&Contextuel, genres);
    Contextuel.Construire();
  }
  // Every item of the model above it shown and enabled, so that its own state alone counts.
  void LibererParents(const std::string& nom) {
    for (std::string p = Fiche->Modele().Item(nom).Parent; !p.empty(); p = Fiche->Modele().Item(p).Parent) {
      Fiche->Modele().Item(p).Visible = true;
      Fiche->Modele().Item(p).Enabled = true;
    }
  }
  std::vector<QAction*> Commandes() const {
    std::vector<QAction*> c;
    for (QAction* a : Popup.actions())
      if (!a->isSeparator()) c.push_back(a);
    return c;
  }
  TBVSkinPanel Hote;
  TBVSkinPopupMenu Popup{&Hote};
  TMenuContextuel Contextuel{&Popup};
};

TEST_F(MenusContextuelsFenetreTest, ChaqueGenreDonneSesEntreesDansLOrdreDesGenres) {
  Creer(4, 7, 3);
  // No kind: an empty menu; no menu: nothing.
  Remplir(0);
  EXPECT_TRUE(Popup.actions().isEmpty());
  TMainMenuContextuel::Remplir(nullptr, ctxGenresListeCours);
  EXPECT_EQ(TMainMenuContextuel::Item(nullptr, 3, 1), nullptr);
  std::set<int> genres;
  for (const TEntreeMenuContextuel& e : EntreesMenusContextuels()) genres.insert(e.Genre);
  for (const int genre : genres) {
    Remplir(1u << genre);
    EXPECT_FALSE(Commandes().empty()) << genre;
  }
  // Kinds 1 and 3: those of kind 1, a separator, then kind 3's.
  Remplir((1u << 3) | (1u << 1));
  std::vector<int> lus;
  for (QAction* a : Popup.actions())
    lus.push_back(a->isSeparator() ? -1 : a->property("GroupeContextuel").toInt());
  ASSERT_GE(lus.size(), 3u);
  EXPECT_EQ(lus.back(), 3);
  EXPECT_EQ(lus[lus.size() - 2], -1);
  for (std::size_t i = 0; i + 2 < lus.size(); ++i) EXPECT_EQ(lus[i], 1) << i;
  // The item of kind 3, order 1: the course change with its short caption; filled again, the
  // menu holds each entry once.
  QAction* modifier = TMainMenuContextuel::Item(&Contextuel, 3, 1);
  ASSERT_NE(modifier, nullptr);
  EXPECT_EQ(modifier->text().toStdString(), TexteTraduit("WinMenuContextuelModifier"));
  TMainMenuContextuel::Remplir(&Contextuel, 1u << 3);
  Contextuel.Construire();
  EXPECT_EQ(Popup.actions().size(), static_cast<qsizetype>(lus.size()));
  // An item that two kinds name shows once, under the first.
  Remplir((1u << 7) | (1u << 22));
  int suppressions = 0;
  for (QAction* a : Commandes()) suppressions += a->text().toStdString() == TexteTraduit("WinMenuContextuelSupprimer");
  EXPECT_EQ(suppressions, 1);
  EXPECT_EQ(TMainMenuContextuel::Item(&Contextuel, 22, 3), nullptr);
  EXPECT_NE(TMainMenuContextuel::Item(&Contextuel, 7, 1), nullptr);
}

TEST_F(MenusContextuelsFenetreTest, LesVerrousDuGenre12PortentLesImagesDuMenuVerrous) {
  Creer(4, 7, 3);
  const TListeMenuContextuelItem& liste = TMainMenuContextuel::Liste();
  ASSERT_NE(liste.Images, nullptr);
  EXPECT_EQ(liste.Images, Fiche->ListeImagesCharge());
  ASSERT_EQ(liste.Images->Images.size(), 10u);
  struct TCas {
    const char* Entree;
    const char* Verrou;  // the item of the Locks menu whose picture it shows
    int Image;
  };
  for (const TCas c : {TCas{"CmdTjsPlaceSelection", "CmdVerrouillerTjPlace", 1},
                       TCas{"CmdDeverrouillerSelectionTjPlace", "CmdDeverrouillerTjPlace", 6},
                       TCas{"CmdVerrouillerSelection", "CmdVerrouillerMemePlace", 0},
                       TCas{"CmdDeverrouillerSelectionMemePlace", "CmdDeverrouillerMemePlace", 2},
                       TCas{"CmdVerrouillerTjPlaceSelection", "CmdVerrouillerTjPlaceSelection", 1},
                       TCas{"CmdDeverrouillerMemePlaceSelection", "CmdDeverrouillerMemePlaceSelection", 2}}) {
    SCOPED_TRACE(c.Entree);
    EXPECT_EQ(IndexImageAction(Fiche->Action(c.Verrou)), c.Image);
    const TMenuContextuelItem* entree = nullptr;
    for (const auto& e : liste.Entrees)
      if (e->Groupe == 12 && e->Source == Fiche->Action(c.Entree)) entree = e.get();
    ASSERT_NE(entree, nullptr);
    EXPECT_EQ(entree->IndexImage, c.Image);
  }
  // The padlocks are drawn: opaque in their middle, transparent in their corner.
  for (const int i : {0, 1, 2, 6}) {
    const QImage& image = liste.Images->Images[static_cast<std::size_t>(i)];
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << i;
    EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() * 3 / 4)), 255) << i;
  }
  // An enabled lock entry shows its picture in the menu.
  LibererParents("CmdTjsPlaceSelection");
  Fiche->Modele().Item("CmdTjsPlaceSelection").Visible = true;
  Fiche->Modele().Item("CmdTjsPlaceSelection").Enabled = true;
  Fiche->CopierEtatSurActions();
  Remplir(1u << 12);
  QAction* verrou = TMainMenuContextuel::Item(&Contextuel, 12, 1);
  ASSERT_NE(verrou, nullptr);
  EXPECT_EQ(IndexImageAction(verrou), 1);
  EXPECT_FALSE(verrou->icon().isNull());
}

TEST_F(MenusContextuelsFenetreTest, UneEntreeMontreLEtatDeSonElementPrincipalEtLanceSaCommande) {
  Creer(4, 7, 3);
  TModeleMenus& m = Fiche->Modele();
  for (const char* n : {"CmdNouveauCours", "CmdDupliquerCours", "CmdSuprimerCours"}) {
    LibererParents(n);
    m.Item(n).Visible = true;
    m.Item(n).Enabled = true;
  }
  m.Item("CmdNouveauCours").Checked = true;
  m.Item("CmdDupliquerCours").Visible = false;
  m.Item("CmdSuprimerCours").Enabled = false;
  Fiche->CopierEtatSurActions();
  std::vector<std::string> lances;
  for (const char* n : {"CmdNouveauCours", "CmdSuprimerCours"})
    Fiche->Gestionnaires().Definir(m.Item(n).Gestionnaire, [&lances](const TElementMenu& e) { lances.push_back(e.Nom); });
  Remplir(1u << 22);
  QAction* nouveau = TMainMenuContextuel::Item(&Contextuel, 22, 1);
  QAction* dupliquer = TMainMenuContextuel::Item(&Contextuel, 22, 2);
  QAction* supprimer = TMainMenuContextuel::Item(&Contextuel, 22, 3);
  ASSERT_TRUE(nouveau && dupliquer && supprimer);
  EXPECT_TRUE(nouveau->isChecked());
  EXPECT_TRUE(nouveau->isEnabled());
  EXPECT_FALSE(dupliquer->isVisible());
  EXPECT_FALSE(supprimer->isEnabled());
  EXPECT_EQ(supprimer->text().toStdString(), TexteTraduit("WinMenuContextuelSupprimer"));
  nouveau->trigger();
  supprimer->trigger();
  EXPECT_EQ(lances, std::vector<std::string>{"CmdNouveauCours"});
  // The main item enabled again: the menu built before its next popup follows.
  m.Item("CmdSuprimerCours").Enabled = true;
  Fiche->CopierEtatSurActions();
  Contextuel.Construire();
  supprimer = TMainMenuContextuel::Item(&Contextuel, 22, 3);
  ASSERT_NE(supprimer, nullptr);
  EXPECT_TRUE(supprimer->isEnabled());
  supprimer->trigger();
  EXPECT_EQ(lances, (std::vector<std::string>{"CmdNouveauCours", "CmdSuprimerCours"}));
}

TEST_F(MenusContextuelsFenetreTest, LeMenuDUneListeDeCoursSePeintAvecLEtatDesRegles) {
  Creer(4, 7, 3);
  // Whatever the rules give, one entry ticked and one disabled at least, on their main items.
  TModeleMenus& m = Fiche->Modele();
  for (const char* n : {"CmdNouveauCours", "CmdSuprimerCours"}) {
    LibererParents(n);
    m.Item(n).Visible = true;
  }
  m.Item("CmdNouveauCours").Enabled = true;
  m.Item("CmdNouveauCours").Checked = true;
  m.Item("CmdSuprimerCours").Enabled = false;
  Fiche->CopierEtatSurActions();
  Remplir(ctxGenresListeCours);
  const QImage image = Peindre(Popup, "menu-contextuel-liste-cours");
  int actifs = 0, inactifs = 0, coches = 0;
  for (QAction* a : Commandes()) {
    const QRect r = Popup.actionGeometry(a);
    if (!a->isVisible() || r.isEmpty()) continue;
    const std::string nom = a->text().toStdString();
    SCOPED_TRACE(nom);
    // The caption after the side bar, the tick in the bar.
    const int largeur = std::min(QFontMetrics(TMenuUtilitaires::PoliceSysteme()).horizontalAdvance(a->text()), 60);
    const QRect legende(r.left() + Popup.LargeurBarre() + 4, r.top() + 3, largeur, r.height() - 6);
    const QRect coche(r.left() + 4, r.top() + 4, 14, 13);
    if (a->isEnabled()) {
      EXPECT_GT(PixelsSombres(image, legende), 5);
      ++actifs;
    } else {
      EXPECT_EQ(PixelsSombres(image, legende), 0);
      EXPECT_GT(PixelsGris(image, legende), 5);
      ++inactifs;
    }
    if (a->isChecked()) {
      EXPECT_GT(PixelsSombres(image, coche), 3);
      ++coches;
    } else if (a->icon().isNull()) {
      EXPECT_EQ(PixelsSombres(image, coche), 0);
    }
  }
  EXPECT_GE(actifs, 1);
  EXPECT_GE(inactifs, 1);
  EXPECT_GE(coches, 1);
}

}  // namespace
}  // namespace brevanor::test
