// The display model: keys, activation with its veto and notices, availability, colours and
// context menus.
#include <QAction>
#include <QMenu>

#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/MenusSurgissants.h"

using namespace brevanor;

using ModeleAffichages = AffichagesTest;

// The tree these tests work on: G1 holds T1 (D1, D2) and T2 (D3); G2 holds T3 (D4). Each
// collection has its last declared member as current, so the starting point is G2, and T2 inside
// G1.
TEST_F(ModeleAffichages, DeclaringMakesTheLastObjectsCurrentAndKeysAreUniqueCaseIgnored) {
  EXPECT_EQ(Groupes->Courant(), G2);
  EXPECT_EQ(G1->Onglets()->Courant(), T2);
  EXPECT_EQ(T1->Affichages()->Courant(), D2);
  EXPECT_EQ(TAffichageApp::Creer(T1->Affichages(), "d1"), nullptr);
  EXPECT_EQ(T1->Affichages()->Nombre(), 2);
  // unique_ptr keeps the object until Ajouter has accepted it and returned its index, 2; ownership
  // is released afterwards, so that it is not deleted twice.
  auto seul = std::make_unique<TAffichage>("X");
  EXPECT_EQ(T1->Affichages()->Ajouter(seul.get()), 2);
  (void)seul.release();  // the collection holds it now
  EXPECT_EQ(T1->Affichages()->Element(-1), nullptr);
  EXPECT_EQ(T1->Affichages()->Element(3), nullptr);
  EXPECT_EQ(D3->NomComplet(), "G1.T2.D3");
  EXPECT_EQ(D3->NomCompletOnglet(), "G1.T2");
  // The first two pieces of the name choose the tab, and an unknown third is ignored. A name with
  // a group alone gives null.
  EXPECT_EQ(Groupes->OngletParNom("g1.t2.rien"), T2);
  EXPECT_EQ(Groupes->OngletParNom("G1"), nullptr);
  EXPECT_EQ(D3->Parent(), T2);
  EXPECT_EQ(G1->Parent(), nullptr);
}

TEST_F(ModeleAffichages, WholePathActivationTellsEachLevelsOldChainBeforeTheNewObject) {
  (void)D1->Activer(true, 1);
  Journal.clear();
  ASSERT_TRUE(D4->Activer(true, 1));
  // Minus entries are departures, plus entries arrivals. Each level announces the whole chain
  // being left before its own arrival: G1, T1, D1 before G2, then T3 and D4 before T3, then D4
  // before itself. The star falls on the object Activer was called on.
  EXPECT_EQ(Journal, (std::vector<std::string>{"-G1", "-T1", "-D1", "+G2", "-T3", "-D4", "+T3", "-D4", "+D4*"}));
  EXPECT_EQ(Groupes->Courant(), G2);
  EXPECT_EQ(G2->Onglets()->Courant(), T3);
}

TEST_F(ModeleAffichages, ActivatingATabRenewsItsCurrentDisplay) {
  Journal.clear();
  ASSERT_TRUE(T1->Activer(false, 1));
  // No group appears: with false the path above T1 is left alone, and G2 stays current. T1 still
  // renews its own current display, D2, which leaves and returns.
  EXPECT_EQ(Journal, (std::vector<std::string>{"-T2", "-D3", "+T1*", "-D2", "+D2"}));
}

TEST_F(ModeleAffichages, AVetoOfTheDisplayLeavesGroupAndTabUnchanged) {
  std::vector<std::string> demandes;
  // The whole path is asked, from the group down, before anything changes. D1 is asked last, so
  // its refusal shows that the earlier agreements had no effect.
  for (TObjetAffichage* o : std::initializer_list<TObjetAffichage*>{G1, T1, D1})
    o->SurAutorisationActivation = [&demandes](TObjetAffichage* x, std::uint8_t, bool& accepter) {
      demandes.push_back(x->Nom);
      if (x->Nom == "D1") accepter = false;
    };
  Journal.clear();
  EXPECT_FALSE(D1->Activer(true, 1));
  EXPECT_EQ(demandes, (std::vector<std::string>{"G1", "T1", "D1"}));
  EXPECT_TRUE(Journal.empty());
  EXPECT_EQ(Groupes->Courant(), G2);
  EXPECT_EQ(G1->Onglets()->Courant(), T2);
  // The kit-wide switch asks nobody.
  EtatAffichages().SansQuestionActivation = true;
  EXPECT_TRUE(D1->Activer(true, 1));
  EXPECT_EQ(Groupes->Courant(), G1);
}

TEST_F(ModeleAffichages, TheApplicationsVetoRefusesWhileAnEditorIsOpenAndEndsIt) {
  int fins = 0;
  // Answers true for 99 calls and false from the 100th, so code that keeps asking until the entry
  // is over would still come to an end. The handler set later also drops the reference to the
  // local counter.
  Kit->TesterSaisieEnCours = [&fins] { return ++fins < 100; };
  EXPECT_FALSE(D1->Activer(true, 1));
  EXPECT_GT(fins, 0);
  Kit->TesterSaisieEnCours = [] { return false; };
  EXPECT_TRUE(D1->Activer(true, 1));
}

TEST_F(ModeleAffichages, AnUpdaterThatHidesTheCurrentChildGivesTheFirstAvailableSibling) {
  (void)D2->Activer(true, 0);
  bool cacher = true;
  // Reports a change just when it flips the object. With cacher true, a visible D2 gives change =
  // true and becomes hidden; a second pass finds it hidden and gives false.
  D2->SurMiseAJour = [&cacher](TContexteMAJArborescence&, TObjetAffichage* o, bool& change) {
    change = o->Visible == cacher;
    o->Visible = !cacher;
  };
  bool change = false;
  Groupes->MettreAJourArborescence(change);
  EXPECT_TRUE(change);
  EXPECT_EQ(T1->Affichages()->Courant(), D1);
  EXPECT_FALSE(D2->EstDisponible());
  // No sibling left: none.
  D1->Actif = false;
  (void)D2->Activer(false, 0);
  // D2 is made visible again so that the updater has something to hide; with D1 inactive, no
  // sibling can take over.
  D2->Visible = true;
  Groupes->MettreAJourArborescence(change);
  EXPECT_EQ(T1->Affichages()->Courant(), nullptr);
  // The context carries whether the base is loaded.
  bool chargee = false;
  D3->SurMiseAJour = [&chargee](TContexteMAJArborescence& c, TObjetAffichage*, bool&) { chargee = c.BaseChargee; };
  Groupes->MettreAJourArborescence(change);
  EXPECT_TRUE(chargee);
}

TEST_F(ModeleAffichages, ReplacementClimbsToTheParentWhenNoSiblingIsAvailable) {
  D4->Actif = false;
  // With true the search stays among D4's siblings and finds none. With false it climbs through T3
  // and G2 until a level offers another object.
  EXPECT_EQ(D4->Remplacant(true), nullptr);
  // T3 has no sibling either: the replacement of G2 is G1.
  EXPECT_EQ(D4->Remplacant(false), G1);
}

TEST(CleAffichage, KeysAndPieces) {
  // The key stops at the first empty piece, so LISTE is dropped when the middle one is missing.
  EXPECT_EQ(ConstruireCleAffichage("ABS", "", "LISTE"), "ABS");
  EXPECT_EQ(ConstruireCleAffichage("ABS", "MAT", ""), "ABS.MAT");
  EXPECT_EQ(ConstruireCleAffichage("ABS", "MAT", "LISTE"), "ABS.MAT.LISTE");
  std::vector<std::string> l;
  // The empty piece after the final dot is not kept. Splitting an empty string leaves the list as
  // it was, hence the size of 2 below.
  DecouperChaine("a.b.", '.', l);
  EXPECT_EQ(l, (std::vector<std::string>{"a", "b"}));
  DecouperChaine("", '.', l);
  EXPECT_EQ(l.size(), 2u);
  EXPECT_EQ(JoindreNoms("a", "b"), "a.b");
  EXPECT_EQ(DecouperNomComplet(""), nullptr);
  ASSERT_NE(DecouperNomComplet("x.y"), nullptr);
  EXPECT_EQ(DecouperNomComplet("x.y")->size(), 2u);
}

TEST_F(ModeleAffichages, SearchIgnoresCaseButDisplayKeysCompareExactly) {
  auto* abs = TGroupeDeTravailApp::Creer(Groupes.get(), "ABS");
  auto* mat = TOngletApp::Creer(abs->Onglets(), "MAT");
  auto* liste = TAffichageApp::Creer(mat->Affichages(), "LISTE");
  EXPECT_EQ(abs->Onglets()->Chercher("mat"), mat);
  EXPECT_TRUE(liste->EstAffichage("ABS", "MAT", "LISTE"));
  EXPECT_FALSE(liste->EstAffichage("abs", "mat", "liste"));
}

TEST_F(ModeleAffichages, ColoursComeFromTheWorkGroupOrTheGreySet) {
  const TJeuxCouleurs olive = JeuCouleursPredefini(3);
  G1->InitialiserJeuxCouleurs(olive);
  EXPECT_EQ(T1->CouleurCourant(), olive.Foncee);
  EXPECT_EQ(T1->CouleurFond(), olive.Moyen1);
  EXPECT_EQ(D1->CouleurCourant(), olive.Moyen1);
  EXPECT_EQ(G1->CouleurClaire(), olive.Light);
  // The switch covers what is displayed, not what is stored: T1 answers with set 0 while G1 keeps
  // its own set. AppliquerJeuxCouleurs does not replace that set either; ForcerJeuxCouleurs does.
  Groupes->AffichageEnGris = true;
  EXPECT_EQ(T1->CouleurCourant(), JeuCouleursPredefini(0).Foncee);
  G1->AppliquerJeuxCouleurs(JeuCouleursPredefini(5));
  EXPECT_EQ(G1->JeuxCouleursPropres().Nom, olive.Nom);
  G1->ForcerJeuxCouleurs(JeuCouleursPredefini(5));
  EXPECT_EQ(G1->JeuxCouleursPropres().Nom, JeuCouleursPredefini(5).Nom);
  // A tab outside any group has no set to draw on and falls back to system colours, with 0 for the
  // current one.
  TOnglet seul("S");
  EXPECT_EQ(seul.CouleurFond(), clBtnFace);
  EXPECT_EQ(seul.CouleurClaire(), clHighlight);
  EXPECT_EQ(seul.CouleurCourant(), 0u);
}

TEST_F(ModeleAffichages, TheMenuPictureIsTheFifthFrameOverTheTransparentColour) {
  QImage bande(50, 10, QImage::Format_ARGB32);
  bande.fill(Qt::white);
  // The strip holds five frames of 10 by 10, and the fifth covers columns 40 to 49. Its magenta
  // column 45 becomes x = 5 in the menu picture, where it must be transparent.
  for (int y = 0; y < 10; ++y)
    for (int x = 40; x < 50; ++x) bande.setPixel(x, y, x == 45 ? qRgb(255, 0, 255) : qRgb(0, 0, 255));
  D1->SetImage(&bande);
  const QImage* menu = D1->ImageMenu();
  ASSERT_EQ(menu->size(), QSize(10, 10));
  EXPECT_EQ(menu->pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(qAlpha(menu->pixel(5, 0)), 0);
  // A second call returns the same pointer, so the picture is kept instead of being built again.
  EXPECT_EQ(D1->ImageMenu(), menu);
  EXPECT_FALSE(D1->ImagePropre());
  TAffichage propre("P");
  EXPECT_TRUE(propre.ImagePropre());
}

TEST_F(ModeleAffichages, AContextMenuSeparatesItsGroupsOnce) {
  QMenu principal;
  QAction* a = principal.addAction("Zèbre");
  QAction* b = principal.addAction("Abeille");
  QAction* c = principal.addAction("Chat");
  int clics = 0;
  QObject::connect(c, &QAction::triggered, [&clics] { ++clics; });
  // Entries go in out of order on purpose: group 5 before 2, and Zèbre before Abeille. Group 7 is
  // not requested below, so its second Abeille must not show up in the menu.
  TListeMenuContextuelItem catalogue;
  (void)catalogue.Ajouter(c, 5, -1, -1, "", 0);
  (void)catalogue.Ajouter(a, 2, -1, -1, "", 0);
  (void)catalogue.Ajouter(b, 2, -1, -1, "", 0);
  (void)catalogue.Ajouter(b, 7, -1, -1, "", 0);
  TBVPopupMenu popup;
  TMenuContextuel menu(&popup);
  EXPECT_EQ(popup.MenuItemHeight, 20);
  EXPECT_EQ(popup.SeparatorHeight, 10);
  menu.CopierGroupes({2, 5}, catalogue);
  menu.Construire();
  const auto actions = popup.actions();
  // Two entries of group 2, one separator and one of group 5 make 4; no separator stands at either
  // end.
  ASSERT_EQ(actions.size(), 4);
  EXPECT_EQ(actions[0]->text(), "Abeille");
  EXPECT_EQ(actions[1]->text(), "Zèbre");
  EXPECT_TRUE(actions[2]->isSeparator());
  EXPECT_EQ(actions[3]->text(), "Chat");
  actions[3]->trigger();
  EXPECT_EQ(clics, 1);
  // A disabled source shows its disabled picture.
  c->setEnabled(false);
  // Entree(0) is Chat, the first one added to the catalogue, although the menu shows it last: the
  // sorting affects the popup, not the stored entries.
  menu.Entrees.Entree(0)->IndexImage = 3;
  menu.Entrees.Entree(0)->IndexImageInactif = 4;
  menu.Construire();
  EXPECT_EQ(IndexImageAction(popup.actions()[3]), 4);
  EXPECT_FALSE(popup.actions()[3]->isEnabled());
  QAction* entree = menu.AjouterEntree(9, 0);
  ASSERT_NE(entree, nullptr);
  // Three entries were copied with orders 0 to 2, so the added one takes 3.
  EXPECT_EQ(menu.Entrees.Entree(menu.Entrees.Nombre() - 1)->Ordre, 3);
}
