// The preferences model: opening the window on a category or a page, and the page frames.
#include <QTest>

#include "ui/kit/Formes.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/displays/Parametres.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {
namespace {

// A bare preferences window: each call of the interface is passed to Gestion, which holds the
// state. The tests thus exercise the shared logic without a real form.
class FenetreParametresEssai : public QWidget, public IFenetreParametres {
 public:
  // Counts windows created, not windows shown, so a window that is built and dropped would be
  // noticed too.
  FenetreParametresEssai() : Gestion(this) { ++Ouvertes; }
  void AfficherPage(TObjetAffichage* o, QWidget* h) override { Gestion.AfficherPage(o, h); }
  void RafraichirPage() override { Gestion.RafraichirPage(); }
  bool Restreint() override { return Gestion.Restreint; }
  void SetRestreint(bool r) override { Gestion.SetRestreint(r); }
  TGroupesDeTravail* GroupesDeTravail() override { return Gestion.GroupesDeTravail; }
  void SetGroupesDeTravail(TGroupesDeTravail* g) override { Gestion.SetGroupesDeTravail(g); }
  TBVSkinFrame* Cadre() override { return Gestion.Cadre; }
  TObjetAffichage* OngletCourant() override { return Gestion.OngletCourant; }
  // The interface gets a plain pointer; Gestion keeps the ownership.
  TInterfaceurDeFiche* Interfaceur() override { return Gestion.Interfaceur.get(); }
  QWidget* Fenetre() override { return Gestion.Fenetre; }
  std::uint8_t Modifications() override { return Gestion.Modifications; }
  void SetModifications(std::uint8_t m) override { Gestion.Modifications = m; }
  void JeuxCouleurs(TJeuxCouleurs& j) override { j = Gestion.JeuxCouleurs; }
  void SetJeuxCouleurs(const TJeuxCouleurs& j) override { Gestion.JeuxCouleurs = j; }
  TGestionFenetreParametres Gestion;
  // Static because the windows are created by the registered factory, where the test has no
  // instance to ask.
  static inline int Ouvertes = 0;
};

class ParametresTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&Application);
    // Groupes knows its window only by class name, so the name must be registered before anything
    // is opened.
    EnregistrerClasseFiche("TFenetreParametresEssai", [] { return new FenetreParametresEssai; });
    FenetreParametresEssai::Ouvertes = 0;
    Groupes.ClasseFenetre = "TFenetreParametresEssai";
    Ecole = new TGroupeDeTravail("Ecole");
    ASSERT_GE(Groupes.Ajouter(Ecole), 0);
    Horaires = TOngletParametre::Creer(Ecole->Onglets(), "Horaires");
    ASSERT_NE(Horaires, nullptr);
    // A plain TOnglet, not a TOngletParametre: it exists under its name but cannot be opened as a
    // preferences page.
    auto* autre = new TOnglet("Simple");
    ASSERT_GE(Ecole->Onglets()->Ajouter(autre), 0);
  }
  TApplicationEssai Application;
  TGroupesParametres Groupes;
  TGroupeDeTravail* Ecole = nullptr;
  TOngletParametre* Horaires = nullptr;
};

TEST_F(ParametresTest, AMissingCategoryOrPageOpensNothing) {
  struct Cas {
    const char* groupe;
    std::optional<std::string> page;
  };
  // Three different misses: an unknown category, an unknown page in a known category, and a tab of
  // the wrong kind.
  for (const Cas& c : {Cas{"Absent", std::nullopt}, Cas{"Ecole", "Absente"}, Cas{"Ecole", "Simple"}}) {
    Groupes.AfficherParametres(false, c.groupe, c.page);
    EXPECT_EQ(FenetreParametresEssai::Ouvertes, 0) << c.groupe;
  }
  // The category exists this time; the missing window class alone is enough to stop the opening.
  Groupes.ClasseFenetre.clear();
  Groupes.AfficherParametres(false, "Ecole", std::nullopt);
  EXPECT_EQ(FenetreParametresEssai::Ouvertes, 0);
}

TEST_F(ParametresTest, APageOpensTheWindowModallyOnItsCategory) {
  bool restreint = false;
  TGroupesDeTravail* groupes = nullptr;
  // Prepared before the opening, because AfficherParametres returns only when the modal run ends.
  // Hiding the window ends it.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<FenetreParametresEssai*>(w);
    ASSERT_NE(f, nullptr);
    restreint = f->Restreint();
    groupes = f->GroupesDeTravail();
    EXPECT_EQ(FenetreParametresOuverte(), f);
    w->hide();
  });
  // Both names are written in lower case, unlike the originals, so the search must ignore case.
  Groupes.AfficherParametres(true, "ecole", "horaires");
  EXPECT_EQ(FenetreParametresEssai::Ouvertes, 1);
  EXPECT_TRUE(restreint);
  EXPECT_EQ(groupes, &Groupes);
  EXPECT_TRUE(Horaires->EstCourant());
  EXPECT_EQ(FenetreParametresOuverte(), nullptr);  // freed after the run
}

TEST_F(ParametresTest, APageFrameFillsTheHostInsideItsCornersAndReplacesTheFormerOne) {
  FenetreParametresEssai fenetre;
  TBVPanelArrondi hote;
  // The host must stop following its parent's radius for its own value of 8 to count.
  hote.SetParentRayonCourbure(false);
  hote.SetRayonCourbure(8);
  hote.resize(300, 200);
  int cadres = 0;
  Horaires->ClasseCadre = [&](QWidget* p) {
    ++cadres;
    return new TBVSkinFrame(p);
  };
  fenetre.AfficherPage(Horaires, &hote);
  QPointer<TBVSkinFrame> premier = fenetre.Cadre();
  ASSERT_TRUE(premier);
  EXPECT_EQ(premier->parentWidget(), &hote);
  // The radius of 8 is taken off the left, right and bottom but not the top: 300 - 16 = 284 and
  // 200 - 8 = 192.
  EXPECT_EQ(premier->geometry(), QRect(8, 0, 284, 192));
  EXPECT_EQ(fenetre.OngletCourant(), Horaires);
  // Showing the same page again still destroys the old frame and builds a new one, hence the count
  // of two.
  fenetre.AfficherPage(Horaires, &hote);
  EXPECT_FALSE(premier);
  EXPECT_EQ(cadres, 2);
  fenetre.AfficherPage(nullptr, nullptr);
  EXPECT_EQ(fenetre.Cadre(), nullptr);
}

TEST_F(ParametresTest, ColourSetsGoToEveryCategoryAndTabsTakeTheCollectionsVeto) {
  TJeuxCouleurs jeu = JeuCouleursPredefini(3);
  AppliquerJeuxCouleurs(&Groupes, jeu);
  EXPECT_EQ(Groupes.JeuxCouleurs.Moyen1, jeu.Moyen1);
  EXPECT_EQ(Ecole->JeuxCouleurs().Moyen1, jeu.Moyen1);
  // A new collection starts with colour set 0, so the values above come from the call and not from
  // a default.
  EXPECT_EQ(TGroupesParametres().JeuxCouleurs.Moyen1, JeuCouleursPredefini(0).Moyen1);
  // The test installed no such handler itself; the page received it while being created in the
  // category.
  EXPECT_TRUE(static_cast<bool>(Horaires->SurAutorisationActivation));
  EXPECT_EQ(Horaires->Numero, -1);
  // The starting text shows that the call really writes its result.
  std::string texte = "rien";
  NomGroupeDeTravailOnglet(Horaires, texte);
  EXPECT_EQ(texte, "Ecole");
}

}  // namespace
}  // namespace brevanor
