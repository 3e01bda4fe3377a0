// The reopen menus of the recent bases and the window of their count.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <map>
#include <set>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/RouvrirBases.h"

namespace brevanor {
namespace {

// Keeps the list of recent bases in memory. The tests fill Chemins directly, so Ecritures holds
// only what the code under test wrote, and an empty Ecritures proves that the stored list was left
// alone.
struct TBasesRecentesEssai : IBasesRecentes {
  int Nombre = 5;
  std::map<int, QString> Chemins;
  std::vector<std::pair<int, QString>> Ecritures;
  int NombreBases() const override { return Nombre; }
  void EnregistrerNombreBases(int n) override { Nombre = n; }
  QString LireBaseRecente(int b) const override {
    auto it = Chemins.find(b);
    // A base never stored gives a null string, while one that was blanked gives a single space.
    // The menu has to treat both as having no path.
    return it == Chemins.end() ? QString() : it->second;
  }
  void EcrireBaseRecente(int b, const QString& c) override {
    Chemins[b] = c;
    Ecritures.emplace_back(b, c);
  }
};

// Answers from fixed lists instead of the real disk and notes each question. The notes are mutable
// because the interface's methods are const.
struct TSondeEssai : ISondeFichiers {
  std::vector<TMontage> Liste{{"/", false}, {"/home", false}, {"/media/cle", true}};
  std::set<QString> Fichiers;
  mutable std::vector<QString> Sondes;
  mutable int LecturesMontages = 0;
  std::vector<TMontage> Montages() const override {
    ++LecturesMontages;
    return Liste;
  }
  bool Existe(const QString& c) const override {
    // The path is noted before the answer is known, so a test can also prove that a file was not
    // probed.
    Sondes.push_back(c);
    return Fichiers.count(c) > 0;
  }
};

// Plugs the two fakes into the global services and builds the menu in a real QMenu.
class RouvrirBasesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ServicesRouvrir() = {};
    ServicesRouvrir().Bases = &Bases;
    ServicesRouvrir().Sonde = &Sonde;
  }
  // The items are deleted first, through pointers that are null for those already freed. The
  // services are then emptied, because they point to members of this fixture and may hold
  // callbacks that captured a test's locals.
  void TearDown() override {
    for (QPointer<QAction>& s : Slots) delete s.data();
    ServicesRouvrir() = {};
    KitTest::TearDown();
  }
  // Creating makes the items, and updating then fills their captions and hides those without a
  // base. Calling this again rebuilds the menu from the current count.
  void Construire() {
    CreerMenuRouvrir(Slots, &Menu);
    MettreAJourMenuRouvrir(Slots);
  }
  // Gives the captions in menu order. Separators and items tied to no base, such as the one that
  // sets the count, are left out.
  std::vector<QString> Visibles() const {
    std::vector<QString> v;
    for (QAction* a : Menu.actions())
      if (a->isVisible() && !a->isSeparator() && BaseDeItem(a) > 0) v.push_back(a->text());
    return v;
  }
  TBasesRecentesEssai Bases;
  TSondeEssai Sonde;
  QMenu Menu;
  TSlotsRouvrir Slots{};
};

// With ten bases or more, the numbers of one digit get a leading space so that the colons line up:
// base 3 reads " 3:" and base 12 reads "12:".
TEST_F(RouvrirBasesTest, DouzeBasesAlignentLesNumerosAUnChiffre) {
  Bases.Nombre = 12;
  for (int i = 1; i <= 12; ++i) {
    Bases.Chemins[i] = QStringLiteral("/home/edt/base%1.bdd").arg(i);
    Sonde.Fichiers.insert(Bases.Chemins[i]);
  }
  Construire();
  const std::vector<QString> v = Visibles();
  ASSERT_EQ(v.size(), 12u);
  for (int i = 1; i <= 12; ++i)
    EXPECT_EQ(v[i - 1], (i <= 9 ? QStringLiteral(" %1:  %2") : QStringLiteral("%1:  %2")).arg(i).arg(Bases.Chemins[i]));
  EXPECT_EQ(Sonde.LecturesMontages, 1);  // the mounts are read once
  EXPECT_TRUE(Bases.Ecritures.empty());
  // Under ten bases, no leading space.
  EXPECT_EQ(LegendeBase(3, 9, QStringLiteral("/x")), QStringLiteral("3:  /x"));
}

// The second of three paths no longer exists on a fixed mount. Base 3 moves to number 2 both in
// the menu and in the stored list, and number 3 is blanked with a single space.
TEST_F(RouvrirBasesTest, UneBaseDisparueEstRetireeEtLaListeSeResserre) {
  Bases.Nombre = 3;
  const QString b1 = QStringLiteral("/home/edt/college.bdd"), b2 = QStringLiteral("/home/edt/perdue.bdd"),
                b3 = QStringLiteral("/home/edt/Lettres & Sciences.bdd");
  Bases.Chemins = {{1, b1}, {2, b2}, {3, b3}};
  Sonde.Fichiers = {b1, b3};
  Construire();
  // Two items: the second shows base 3's path ("&" doubled in the caption, shown as one).
  EXPECT_EQ(Visibles(), (std::vector<QString>{"1:  " + b1, QStringLiteral("2:  /home/edt/Lettres && Sciences.bdd")}));
  // The stored list closes up, the path with "&" unaltered.
  EXPECT_EQ(Bases.Chemins, (std::map<int, QString>{{1, b1}, {2, b3}, {3, QStringLiteral(" ")}}));
  EXPECT_EQ(BaseDeItem(Slots[1]), 2);
  // The freed slot keeps its item, hidden and without text, so the slots still match the number of
  // bases.
  EXPECT_FALSE(Slots[2]->isVisible());
  EXPECT_TRUE(Slots[2]->text().isEmpty());
  // The second item reopens the base now stored second.
  std::vector<int> rouvertes;
  ServicesRouvrir().SurRouvrirBase = [&](int b) { rouvertes.push_back(b); };
  Slots[1]->trigger();
  // The callback gets the number after closing up, 2, and not the 3 under which the base was
  // stored before.
  EXPECT_EQ(rouvertes, std::vector<int>{2});
}

// Base 1 is blank and base 3 was never stored. Neither is a file that vanished, so nothing is
// written: only the captions close up, and base 2 is shown as item 1.
TEST_F(RouvrirBasesTest, UneBaseSansCheminCacheSonItemSansResserrer) {
  Bases.Nombre = 3;
  const QString b2 = QStringLiteral("/home/edt/lycee.bdd");
  Bases.Chemins = {{1, QStringLiteral(" ")}, {2, b2}};
  Sonde.Fichiers = {b2};
  Construire();
  EXPECT_EQ(Visibles(), std::vector<QString>{"1:  " + b2});
  EXPECT_TRUE(Bases.Ecritures.empty());
  // Uncompacted, the item shown first still reopens base 2.
  EXPECT_EQ(BaseDeItem(Slots[0]), 2);
  EXPECT_FALSE(Slots[1]->isVisible());
}

// Four bases, each with its own kind of path. One is dropped, so the three others move up and
// number 4 is blanked.
TEST_F(RouvrirBasesTest, MediaAmovibleEtMontageAbsent) {
  Bases.Nombre = 4;
  const QString cle = QStringLiteral("/media/cle/edt.bdd"), absente = QStringLiteral("/media/disque/edt.bdd"),
                relatif = QStringLiteral("edt.bdd"), fixe = QStringLiteral("/home/edt/a.bdd");
  Bases.Chemins = {{1, cle}, {2, absente}, {3, relatif}, {4, fixe}};
  // The file on the removable medium does exist here, which shows that it is dropped for its
  // medium and not because the file is missing.
  Sonde.Fichiers = {cle, fixe};
  Construire();
  // The removable medium is dropped without being probed; the absent mount and the relative
  // path (no mount) stay listed unprobed.
  EXPECT_EQ(Sonde.Sondes, std::vector<QString>{fixe});
  EXPECT_EQ(Visibles(), (std::vector<QString>{"1:  " + absente, "2:  " + relatif, "3:  " + fixe}));
  EXPECT_EQ(Bases.Chemins[4], QStringLiteral(" "));
}

// The deepest mount holding the path wins, compared by whole folder names: "/homes/a.bdd" belongs
// to "/" and not to "/home". Under /media and /mnt, a path with no mount of its own gives null
// rather than falling back to "/", or even to the listed "/mnt".
TEST_F(RouvrirBasesTest, LeMontageDUnChemin) {
  const std::vector<TMontage> m{{"/", false}, {"/home", false}, {"/media/cle", true}, {"/mnt", false}};
  struct Cas {
    const char* chemin;
    const char* racine;  // nullptr: absent
  } cas[] = {{"/home/a.bdd", "/home"},       {"/homes/a.bdd", "/"},         {"/media/cle/a.bdd", "/media/cle"},
             {"/media/cle2/a.bdd", nullptr}, {"/mnt/nas/a.bdd", nullptr},   {"a.bdd", nullptr},
             {"/var/a.bdd", "/"}};
  for (const Cas& c : cas) {
    const TMontage* t = MontageDuChemin(m, QString::fromLatin1(c.chemin));
    if (!c.racine) EXPECT_EQ(t, nullptr) << c.chemin;
    else {
      ASSERT_NE(t, nullptr) << c.chemin;
      EXPECT_EQ(t->Racine, QString::fromLatin1(c.racine)) << c.chemin;
    }
  }
}

TEST_F(RouvrirBasesTest, UneSeuleBaseSansCheminLaisseLeSeparateurEtLeReglage) {
  Bases.Nombre = 1;
  Construire();
  const QList<QAction*> a = Menu.actions();
  // One hidden item for the base without a path, the separator, and the item that sets the count.
  // The last two stay even when no base can be reopened.
  ASSERT_EQ(a.size(), 3);
  EXPECT_FALSE(a[0]->isVisible());
  EXPECT_TRUE(a[1]->isSeparator());
  EXPECT_TRUE(a[2]->text().endsWith(QLatin1String("...")));
  EXPECT_EQ(Slots[2].data(), a[2]);
  // Rebuilding frees the previous items.
  Bases.Nombre = 2;
  Construire();
  // Two bases, the separator and the setting. Had the three items of the first build stayed, there
  // would be seven.
  EXPECT_EQ(Menu.actions().size(), 4);
}

// Drives the window through a change of count. It opens on the stored count, and its button is
// enabled only while the chosen count differs from that one.
TEST_F(RouvrirBasesTest, LaFenetreDuNombreDeBases) {
  Bases.Nombre = 5;
  int changements = 0;
  ServicesRouvrir().SurNombreBasesChange = [&] { ++changements; };
  std::unique_ptr<TFicheNombreBases> f(TFicheNombreBases::Creer());
  EXPECT_EQ(f->ClientWidth(), 334);
  EXPECT_EQ(f->ClientHeight(), 85);
  f->show();
  ASSERT_EQ(f->ComboNombreBases->count(), 20);
  // Position and count differ by one: 5 bases are at index 4, and index 11 chosen below stands for
  // 12 bases.
  EXPECT_EQ(f->ComboNombreBases->currentIndex(), 4);
  EXPECT_FALSE(f->BtnValider->isEnabled());  // the current count again
  f->ComboNombreBases->setCurrentIndex(11);
  EXPECT_TRUE(f->BtnValider->isEnabled());
  f->ComboNombreBases->setCurrentIndex(4);
  EXPECT_FALSE(f->BtnValider->isEnabled());
  f->ComboNombreBases->setCurrentIndex(11);
  f->BtnValider->Cliquer();
  EXPECT_EQ(Bases.Nombre, 12);
  // One validation gives one notification, although the choice was changed three times before it.
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(f->ModalResult, 1);
  EXPECT_FALSE(f->isVisible());
}

}  // namespace
}  // namespace brevanor
