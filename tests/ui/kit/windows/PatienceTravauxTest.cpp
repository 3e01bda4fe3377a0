// The skinned waiting routines in their hooks, the current waiting window and the pair that
// opens and closes a waiting window around the caller's work.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "ui/kit/OutilsBaseNouvelle.h"
#include "ui/kit/controls/JaugeInfinie.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/OutilsPatience.h"
#include "ui/kit/windows/PatienceTravaux.h"

namespace brevanor {
namespace {

// Both helpers search the application's top-level widgets, because the routines under test create
// their window themselves and hand no pointer to the work they run.
class PatienceTravauxTest : public PatienceKitTest {
 protected:
  // The skinned waiting window shown, or nil.
  static TBVSkinPatience* Montree() {
    // The first visible match is returned, so the answer is only clear while a single skinned
    // waiting window is shown. Tests that nest two routines call this before the inner one starts.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = dynamic_cast<TBVSkinPatience*>(w); t && t->isVisible()) return t;
    return nullptr;
  }
  // Counts the waiting windows that still exist, hidden ones included. Pending deferred deletions
  // are delivered first: a window released with deleteLater stays among the top-level widgets
  // until that event is handled, and would be counted although already given up.
  static int Restantes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += dynamic_cast<TBVCustomPatience*>(w) != nullptr;
    return n;
  }
};

// Runs both counting forms with 25 and records what the gauge shows during the work. The number
// moves in steps, not at each call: it stays at 25, goes to 20 when 20 calls are left, then to 10.
TEST_F(PatienceTravauxTest, ACountOfTwentyFiveCallsTheWorkTwentyFiveTimesShowingTwentyThenTen) {
  InstallerPatiencesTravauxSkin();
  using TLanceur = std::function<void(const TTravail&)>;
  // The two forms take the count and the work in opposite orders. The lambdas bring them to one
  // signature so that the same checks serve both.
  const std::pair<const char*, TLanceur> formes[] = {
      {"compteur", [](const TTravail& t) { ExecuterAvecCompteur("Cours à reclasser", t, 25); }},
      {"compteur avec argument", [](const TTravail& t) { ExecuterAvecCompteurParam("Cours à reclasser", 25, t); }},
  };
  for (const auto& [nom, lancer] : formes) {
    int appels = 0;
    std::vector<QString> affiches;  // the gauge's number at each call, repeats left out
    lancer([&] {
      ++appels;
      TBVSkinPatience* f = Montree();
      // A failed ASSERT in here leaves only this call of the lambda. The routine goes on calling,
      // so the total of 25 is still checked below.
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->GetOptions(), 40) << nom;
      EXPECT_FALSE(f->Jauge->isHidden()) << nom;
      EXPECT_TRUE(f->JaugeInfinie->isHidden()) << nom;
      if (affiches.empty() || affiches.back() != f->Jauge->ProgressText) affiches.push_back(f->Jauge->ProgressText);
    });
    EXPECT_EQ(appels, 25) << nom;
    EXPECT_EQ(affiches, (std::vector<QString>{"25", "20", "10"})) << nom;
    EXPECT_EQ(Montree(), nullptr) << nom;
    EXPECT_EQ(Restantes(), 0) << nom;
  }
  int appels = 0;
  // A count of zero or below must run no work at all. Both calls share one counter, which has to
  // stay at 0.
  ExecuterAvecCompteur("Rien", [&] { ++appels; }, 0);
  ExecuterAvecCompteur("Rien", [&] { ++appels; }, -3);
  EXPECT_EQ(appels, 0);
}

// Sends the same exception through six routines and checks after each one that nothing is left
// behind: no visible window, no current window and no waiting window still allocated.
TEST_F(PatienceTravauxTest, AnExceptionHidesTheWindowAndReachesTheCaller) {
  InstallerPatiencesTravauxSkin();
  // Checks that the window is up before throwing, otherwise its absence afterwards would prove
  // nothing. If that check fails the lambda returns without throwing, and the routine is then also
  // reported as having raised nothing.
  const TTravail echec = [] {
    ASSERT_NE(Montree(), nullptr);
    throw std::runtime_error("Disque plein");
  };
  const std::pair<const char*, std::function<void()>> routines[] = {
      {"progression", [&] { ExecuterAvecProgression("Calcul", echec); }},
      {"donnée", [&] { ExecuterAvecPatienceDonnee("Calcul", echec); }},
      {"donnée et valeur", [&] { ExecuterAvecPatienceDonneeValeur("Calcul", 3, [&](std::int32_t) { echec(); }); }},
      {"impression", [&] { PatienterImpression("Impression", echec, true, true); }},
      {"compteur", [&] { ExecuterAvecCompteur("Calcul", echec, 5); }},
      {"compteur avec argument", [&] { ExecuterAvecCompteurParam("Calcul", 5, echec); }},
  };
  for (const auto& [nom, routine] : routines) {
    try {
      routine();
      ADD_FAILURE() << nom << ": nothing raised";
    } catch (const std::runtime_error& e) {
      // The caller must get the exception with its type and text unchanged. Another type would not
      // be caught here and would end the test.
      EXPECT_STREQ(e.what(), "Disque plein") << nom;
    }
    EXPECT_EQ(Montree(), nullptr) << nom;
    // The current window must be given back while the exception unwinds. A pointer left here would
    // refer to a destroyed window when the next routine starts.
    EXPECT_EQ(PatienceCourante(), nullptr) << nom;
    EXPECT_EQ(Restantes(), 0) << nom;
  }
}

// Nests routines to see which window PatienceCourante gives at each level. The pointers are noted
// inside the work and compared after it, when the windows may be gone, so they are compared but
// not dereferenced.
TEST_F(PatienceTravauxTest, ProgressionAndPrintAreCurrentWhileTheyRunAndGiveTheOuterWindowBack) {
  InstallerPatiencesTravauxSkin();
  IProgression* externe = nullptr;
  IProgression* interne = nullptr;
  IProgression* apresInterne = nullptr;
  // A start value that is neither null nor a window, so that work that never ran can't be mistaken
  // for work that found no current window. It must never be dereferenced.
  IProgression* pendantDonnee = reinterpret_cast<IProgression*>(1);
  std::int32_t valeur = 0;
  ExecuterAvecProgression("Chargement", [&] {
    externe = PatienceCourante();
    // The window is converted to its interface before comparing, since the interface part of an
    // object may lie at another address than the object itself.
    EXPECT_EQ(externe, static_cast<IProgression*>(Montree()));
    PatienterImpression("Impression", [&] { interne = PatienceCourante(); }, true, false);
    apresInterne = PatienceCourante();
    ExecuterAvecPatienceDonneeValeur("Calcul", 42, [&](std::int32_t v) {
      valeur = v;
      pendantDonnee = PatienceCourante();  // this routine does not make its window current
    });
  });
  ASSERT_NE(externe, nullptr);
  EXPECT_NE(interne, nullptr);
  EXPECT_NE(interne, externe);
  EXPECT_EQ(apresInterne, externe);
  EXPECT_EQ(pendantDonnee, externe);
  EXPECT_EQ(valeur, 42);
  EXPECT_EQ(PatienceCourante(), nullptr);
  int appels = 0;
  ExecuterAvecPatienceDonnee("Calcul", [&] {
    ++appels;
    // With no outer window the current one stays null, although a skinned window is shown, as the
    // next line relies on.
    EXPECT_EQ(PatienceCourante(), nullptr);
    EXPECT_TRUE(Montree()->JaugeInfinie->GetStartAuto());
  });
  EXPECT_EQ(appels, 1);
}

// Goes through the four pairs of gauge and interruption. The expected options follow from the two
// flags: interruption adds 1 and the absence of a gauge adds 2, so no gauge with interruption
// gives 3.
TEST_F(PatienceTravauxTest, APrintShowsTheCancelButtonAsAskedAndTheEndlessGaugeOnlyWithoutGauge) {
  InstallerPatiencesTravauxSkin();
  struct Cas {
    bool jauge, interruption;
    TBVPatienceOptions options;
  };
  for (const Cas& c : {Cas{true, true, 1}, Cas{true, false, 0}, Cas{false, true, 3}, Cas{false, false, 2}}) {
    // Set once the window has been found. Without it, a routine that never ran its work would pass
    // with no check made.
    bool vu = false;
    PatienterImpression("Impression des emplois du temps", [&] {
      TBVSkinPatience* f = Montree();
      ASSERT_NE(f, nullptr);
      vu = true;
      EXPECT_EQ(f->GetOptions(), c.options);
      EXPECT_EQ(f->BoutonInterrompre->isHidden(), !c.interruption);
      EXPECT_EQ(f->JaugeInfinie->isHidden(), c.jauge);
      EXPECT_EQ(f->JaugeInfinie->GetStartAuto(), !c.jauge);
      // The print reads the user's interruption through the current window.
      if (c.interruption) {
        f->BoutonInterrompre->Cliquer();
        EXPECT_TRUE(PatienceCourante()->EstInterrompu());
      }
    }, c.jauge, c.interruption);
    EXPECT_TRUE(vu);
  }
}

// Runs the same routines without installing the skinned ones. A plain TPatienter must be visible
// during the work, and even the progression and print routines, which set a current window when
// skinned, leave it null here.
TEST_F(PatienceTravauxTest, WithoutHooksThePlainWindowShowsWhileTheWorkRuns) {
  int appels = 0;
  auto travail = [&] {
    ++appels;
    EXPECT_EQ(Montree(), nullptr);
    bool plaine = false;
    for (QWidget* w : QApplication::topLevelWidgets())
      plaine |= dynamic_cast<TPatienter*>(w) != nullptr && w->isVisible();
    EXPECT_TRUE(plaine);
    EXPECT_EQ(PatienceCourante(), nullptr);
  };
  ExecuterAvecProgression("Calcul", travail);
  ExecuterAvecPatienceDonnee("Calcul", travail);
  ExecuterAvecPatienceDonneeValeur("Calcul", 1, [&](std::int32_t) { travail(); });
  PatienterImpression("Impression", travail, false, true);
  EXPECT_EQ(appels, 4);
  // Collects the number shown at each call. The counting window shows the calls still to make,
  // this one included, so a count of 3 reads 3, 2, 1.
  std::vector<QString> comptes;
  ExecuterAvecCompteurParam("Calcul", 3, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* c = dynamic_cast<TPatienceCompteur*>(w); c && c->isVisible()) comptes.push_back(c->Compteur->text());
  });
  EXPECT_EQ(comptes, (std::vector<QString>{"3", "2", "1"}));
}

// Follows one reference through opening, reopening and closing. The second argument decides
// whether the window is shown at once: with false the caller must call Afficher, with true it is
// already visible.
TEST_F(PatienceTravauxTest, OpenAndCloseBracketTheCallersWork) {
  TRef<IProgression> fenetre;
  OuvrirPatience("Enregistrement en cours", false, fenetre);
  ASSERT_TRUE(fenetre);
  // The reference holds only the interface, so a cast is needed to reach the widget and its
  // options. The raw pointer is valid only until the next opening into the same reference.
  auto* f = dynamic_cast<TBVSkinPatience*>(fenetre.Get());
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isHidden());
  EXPECT_EQ(f->GetOptions(), 2);
  EXPECT_EQ(f->Caption(), "Enregistrement en cours");
  fenetre->Afficher();
  fenetre->SetMessage("Écriture du fichier");
  EXPECT_EQ(Montree(), f);

  // Opening again into the same variable releases the window it held.
  QPointer<QWidget> ancienne = f;
  OuvrirPatience("Chargement", true, fenetre);
  // This count must come before the check of the old pointer: it delivers the deferred deletions,
  // after which the old window is really destroyed. Only the new one remains.
  EXPECT_EQ(Restantes(), 1);
  EXPECT_TRUE(ancienne.isNull());
  EXPECT_EQ(Montree()->Caption(), "Chargement");

  FermerPatience(fenetre);
  EXPECT_FALSE(fenetre);
  EXPECT_EQ(Montree(), nullptr);
  EXPECT_EQ(Restantes(), 0);
  FermerPatience(fenetre);  // nothing held: nothing to do
  EXPECT_FALSE(fenetre);
}


// Runs the counting window over the base that BaseNouvelleKitTest provides, and undoes the one
// hook its test installs.
class CompteurSurBase : public BaseNouvelleKitTest {
 protected:
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The hook is global. Left in place, it would make later tests in the same process use the
    // skinned counting window.
    CrochetExecuterAvecCompteur = nullptr;
    BaseNouvelleKitTest::TearDown();
  }
};

TEST_F(CompteurSurBase, TheCountingWindowPaintsItsTextAndCountOverANewBase) {
  Kit->SetHorlogeManuelle(true);
  InstallerPatienceCompteurSkin();
  const QString texte = QString::fromStdString("Vérification des tables de « " + Fichier + " »");
  // The base must have at least 25 tables, because the work reads tables 0 to 24, one per call. A
  // smaller base stops the test here.
  const int nombre = std::min(25, Base->NombreTables());
  ASSERT_EQ(nombre, 25);
  int appels = 0, tablesLues = 0;
  bool vue = false;
  ExecuterAvecCompteur(texte, [&] {
    tablesLues += Base->Table(appels) != nullptr;
    ++appels;
    // Call 6 is the first with 20 calls left: 25 less the 5 already made. The other calls only
    // read a table, so the window is painted and measured once.
    if (appels != 6) return;  // the gauge has just gone to 20
    TBVSkinPatience* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = dynamic_cast<TBVSkinPatience*>(w); t && t->isVisible()) f = t;
    ASSERT_NE(f, nullptr);
    vue = true;
    // The window has to be exposed before it is rendered and its pixels are read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    const QImage image = Rendu(*f, "patience-compteur");
    EXPECT_EQ(f->GetCouleurFond(), JeuCouleursPredefini(3).Light);
    EXPECT_EQ(image.pixel(f->width() - 4, f->height() / 2), VersQColor(JeuCouleursPredefini(3).Light).rgb());
    // The text, the gauge with its number and the waiting line, each whole inside the window.
    for (QWidget* p : {static_cast<QWidget*>(f->LibelleMessage), static_cast<QWidget*>(f->Jauge),
                       static_cast<QWidget*>(f->LibelleTitre)}) {
      // The control's corner is converted to the window's coordinates, the ones used by both the
      // window's rectangle and the rendered image.
      const QRect r(p->mapTo(f, QPoint(0, 0)), p->size());
      EXPECT_TRUE(f->rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
      EXPECT_GT(PixelsSombres(image, r), 20);
    }
    EXPECT_EQ(f->Caption(), texte);
    // The whole text must fit in the label's width, which also covers the base's file name it
    // contains.
    EXPECT_LE(QFontMetrics(f->LibelleMessage->font()).horizontalAdvance(texte), f->LibelleMessage->width());
    EXPECT_EQ(f->Jauge->ProgressText, "20");
    // The number sits at the middle of the gauge.
    const QRect jauge(f->Jauge->mapTo(f, QPoint(0, 0)), f->Jauge->size());
    const int largeur = QFontMetrics(f->Jauge->font()).horizontalAdvance("20");
    // A box as wide as the number plus one pixel on each side. With a number 14 wide and a gauge
    // centred on x = 100, it starts at 92 and is 16 wide.
    const QRect chiffre(jauge.center().x() - largeur / 2 - 1, jauge.top(), largeur + 2, jauge.height());
    EXPECT_GT(PixelsSombres(image, chiffre), 10);
    EXPECT_TRUE(f->JaugeInfinie->isHidden());
  }, nombre);
  EXPECT_EQ(appels, 25);
  EXPECT_EQ(tablesLues, 25);
  // Confirms that call 6 found its window, since a failed ASSERT in the work does not by itself
  // stop this function.
  EXPECT_TRUE(vue);
}

}  // namespace
}  // namespace brevanor
