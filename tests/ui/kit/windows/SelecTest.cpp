/*
 * Covers the selection window's answers and the choosers and decorators built on it. An action
 * queued before each run works on the open window and ends it: 1 stands for a validation, 2 for a
 * cancellation and 3 for an abandoned run. The simple runs turn this into an item or the given
 * default, and the multiple ones into a list. Items count from 0 while list rows count from 1, so
 * row 3 is item 2 throughout.
 */
#include "ui/kit/windows/Selec.h"

#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {
namespace {

// Creates plain selection windows and queues actions on them. Pending deferred deletions are
// delivered before the kit is torn down, so windows released by a test don't outlive it.
class SelecTest : public KitTest {
 protected:
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KitTest::TearDown();
  }
  static TBVSelec* Nouvelle(const TRect& ancre = {}) {
    EnregistrerConstructeurFenetreArrondie("TBVSelec", [](TBVCustomFormArrondie*) {});
    // Gives a raw pointer. Tests that call Executer themselves keep it in a unique_ptr, except
    // where the window is asked to free itself on closing.
    return CreerSelec<TBVSelec>(nullptr, QStringLiteral("Choix"), nullptr, ancre);
  }
  // Runs action on the next modal selection window.
  static void SurSelec(std::function<void(TBVSelec*)> action) {
    AgirSurProchaineFenetreModale([action](QWidget* w) { action(dynamic_cast<TBVSelec*>(w)); });
  }
};

// A notification object answering from its members.
class Notifiable : public TCustomNotifiableSelecSansRefcount {
 public:
  bool Valider(TBVSelec*, const std::vector<int>& s) override {
    Validees.push_back(s);
    return AccepterValidation;
  }
  bool Actualiser(TBVSelec*, std::vector<int>& s, int raison, int& nombre) override {
    Raisons.push_back(raison);
    nombre = Nombre;
    // An empty SelectionInitiale leaves the window's selection as it is. Otherwise each refresh
    // puts it back, including the one that follows a refused validation.
    if (!SelectionInitiale.empty()) s = SelectionInitiale;
    return Abandonner;
  }
  int EtatParDefaut(TBVSelec*, int) override { return Defaut; }
  int Nombre = 5, Defaut = 0;
  bool AccepterValidation = true, Abandonner = false;
  std::vector<int> SelectionInitiale;
  std::vector<int> Raisons;
  std::vector<std::vector<int>> Validees;
};

// The window shows between 2 and 25 rows, whatever the number of items: 1 item gives 2 rows and 40
// give 25, while the list itself still holds all 40.
TEST_F(SelecTest, LignesMontreesEtAnnulation) {
  struct Cas {
    int nombre, lignes;
  };
  for (const Cas c : {Cas{1, 2}, Cas{7, 7}, Cas{40, 25}}) {
    int lignes = -1, lignesListe = -1, hauteur = -1;
    SurSelec([&](TBVSelec* s) {
      lignes = s->LignesAffichees();
      lignesListe = s->ListeChoix->RowCount();
      hauteur = s->ListeChoix->height();
      s->BoutonFermer->Cliquer();
    });
    // The default -7 can't be an item, so getting it back proves that the close button cancelled
    // the run.
    EXPECT_EQ(Nouvelle()->ExecuterSimple(c.nombre, 0, -7, 0), -7) << c.nombre;
    EXPECT_EQ(lignes, c.lignes);
    EXPECT_EQ(lignesListe, c.nombre);
    // The list is tall enough for the rows shown, and no more than one row taller.
    EXPECT_GE(hauteur, c.lignes * 19);
    // Rows are 19 pixels high. With 7 rows the list must be at least 133 high and less than 160,
    // which leaves 8 pixels beyond one extra row.
    EXPECT_LT(hauteur, (c.lignes + 1) * 19 + 8);
  }
  // Several items, cancelled by closing: an empty answer.
  std::vector<int> resultat{9};
  SurSelec([](TBVSelec* s) { s->close(); });
  Nouvelle()->ExecuterMultiple(5, {1, 3}, 0, resultat);
  EXPECT_TRUE(resultat.empty());
  // Validated: the selection in ascending order.
  SurSelec([](TBVSelec* s) { s->Valider(); });
  Nouvelle()->ExecuterMultiple(5, {3, 1}, 0, resultat);
  EXPECT_EQ(resultat, (std::vector<int>{1, 3}));
}

// A double click validates, but not with Shift held. A single click on the item only arms the
// validation.
TEST_F(SelecTest, DoubleClicValideSansMajuscule) {
  bool visibleApresMaj = false, armeeAvant = false;
  SurSelec([&](TBVSelec* s) {
    s->ListeChoix->CliquerLigne(3);  // item 2
    armeeAvant = s->ValidationArmee();
    s->DoubleCliquer(2, 0, Qt::ShiftModifier);
    visibleApresMaj = s->isVisible();
    s->ListeChoix->CliquerLigne(3);
    s->DoubleCliquer(2, 0, Qt::NoModifier);
    // Ends the run if the double click failed to. That way would give the default -1, so the 2
    // expected below can only be the item.
    if (s->isVisible()) s->Fermer(2);
  });
  EXPECT_EQ(Nouvelle()->ExecuterSimple(5, -1, -1, 0), 2);
  EXPECT_TRUE(armeeAvant);
  EXPECT_TRUE(visibleApresMaj);
}

TEST_F(SelecTest, ColonnesProportionnellesEtFixes) {
  std::unique_ptr<TBVSelec> s(Nouvelle());
  // A share under 10 is raised to 10, while a negative width, which is fixed, is kept as given.
  s->SetColonnes({5, -30});
  EXPECT_EQ(s->GetColonnes(), (std::vector<int>{10, -30}));
  s->SetColonnes({1, 20});  // the share 1 counts as 10
  // The shares 10 and 20 divide the 300 pixels into 100 and 200.
  ASSERT_TRUE(s->RepartirLargeurs(300, true));
  EXPECT_EQ(s->GetColonnes(), (std::vector<int>{100, 200}));
  s->SetColonnes({10, 400});
  // A refused spread leaves all the widths unchanged, as the next check shows.
  EXPECT_FALSE(s->RepartirLargeurs(310, true));  // the first would get 7 px
  EXPECT_EQ(s->GetColonnes(), (std::vector<int>{10, 400}));
}

// Three ways for a run to end without the user's choice: the application ends, code closes the
// window, or the first refresh gives up.
TEST_F(SelecTest, AttenteNonModaleEtFinDeLApplication) {
  Notifiable n;
  {
    std::unique_ptr<TBVSelec> s(Nouvelle());
    Ensuite([] { TBVSelec::SignalerFinApplication(); });
    EXPECT_EQ(s->Executer(&n, 0), 3);
    // Opening makes a single refresh, with reason 0. It is checked in this block because the same
    // object goes on collecting in the next ones.
    EXPECT_EQ(n.Raisons, (std::vector<int>{0}));
  }
  {
    std::unique_ptr<TBVSelec> s(Nouvelle());
    TBVSelec* p = s.get();
    Ensuite([p] { p->Fermer(1); });
    EXPECT_EQ(s->Executer(&n, 0), 1);
    EXPECT_FALSE(s->isVisible());
  }
  {
    // Abandoned by the first refresh: 3 before the window shows.
    std::unique_ptr<TBVSelec> s(Nouvelle());
    n.Abandonner = true;
    EXPECT_EQ(s->Executer(&n, OSModal), 3);
    EXPECT_FALSE(s->isVisible());
  }
}

// A refused validation refreshes the window and keeps it open, and the next one, accepted, ends it
// with 1. Hence two refreshes, one on opening and one after the refusal.
TEST_F(SelecTest, ValidationRefuseeActualiseEtGardeLaFenetre) {
  Notifiable n;
  n.AccepterValidation = false;
  n.SelectionInitiale = {1};
  std::unique_ptr<TBVSelec> s(Nouvelle());
  bool visible = false;
  SurSelec([&](TBVSelec* w) {
    w->Valider();
    visible = w->isVisible();
    n.AccepterValidation = true;
    w->Valider();
  });
  EXPECT_EQ(s->Executer(&n, OSModal), 1);
  EXPECT_TRUE(visible);
  EXPECT_EQ(n.Raisons, (std::vector<int>{0, 0}));
  EXPECT_EQ(n.Validees.size(), 2u);
}

// With a default state of 2, repeated clicks on item 1 go through three states: 1 in the
// selection, then -2, then nothing.
TEST_F(SelecTest, CochesEnTroisEtats) {
  Notifiable n;
  n.Defaut = 2;
  std::unique_ptr<TBVSelec> s(Nouvelle());
  std::vector<std::vector<int>> vues;
  SurSelec([&](TBVSelec* w) {
    for (int k = 0; k < 3; ++k) {
      w->CliquerItem(1);
      vues.push_back(w->GetSelection());
    }
    w->Fermer(1);
  });
  EXPECT_EQ(s->Executer(&n, OSModal | OSCoches), 1);
  EXPECT_EQ(vues, (std::vector<std::vector<int>>{{1}, {-2}, {}}));
  EXPECT_TRUE(s->Options() & OSClicsSurCoches);
  // Ticks bring their own way of clicking, so the option for several selected items is not set
  // with them, although several items can be ticked.
  EXPECT_FALSE(s->Options() & OSMultiSelection);
}

TEST_F(SelecTest, PlaceePresDeLAncreDansLEcranInjecte) {
  // The screen is set by the test, so the placing does not depend on the machine that runs it.
  Kit->Moniteurs = {TMoniteur{TRect{0, 0, 1000, 800}, TRect{0, 0, 1000, 800}}};
  QRect geometrie;
  SurSelec([&](TBVSelec* s) {
    geometrie = s->geometry();
    s->Fermer(2);
  });
  // 25 rows: taller than wide, the window goes above the anchor.
  (void)Nouvelle(TRect{950, 760, 990, 780})->ExecuterSimple(40, 0, 0, 0);
  EXPECT_GT(geometrie.height(), geometrie.width());
  EXPECT_LE(geometrie.x() + geometrie.width(), 1000);
  // The window's lower edge stops 5 pixels above the anchor's top: 760 - 5 = 755. Horizontally, it
  // is kept from going past the screen's right edge at 1000.
  EXPECT_EQ(geometrie.y() + geometrie.height(), 760 - 5);
}

TEST_F(SelecTest, RechercheOrdonneeOuNon) {
  class Alphabet : public TBVSelec {
   public:
    using TBVSelec::TBVSelec;

   protected:
    QString GetTexte(int, int item, int&, QFont&, bool) override {
      static const char* t[] = {"Alpha", "Bravo", "Charlie"};
      // The text is read without checking the item, so the count given by the notification object
      // must stay at 3.
      return t[item];
    }
  };
  // Registered under the base's name, because this local class does not override NomClasse.
  EnregistrerConstructeurFenetreArrondie("TBVSelec", [](TBVCustomFormArrondie*) {});
  std::unique_ptr<Alphabet> s(CreerSelec<Alphabet>(nullptr, "Choix", nullptr, TRect{}));
  Notifiable n;
  n.Nombre = 3;
  Ensuite([p = s.get()] {
    EXPECT_EQ(p->LigneRecherchee("b"), 2);
    // In an ordered list, a text beyond the last one gives the last row. Once the search is set as
    // unordered, the same text finds nothing and gives -1.
    EXPECT_EQ(p->LigneRecherchee("z"), 3);
    p->SetRecherche(false, 0, 0);
    EXPECT_EQ(p->LigneRecherchee("z"), -1);
    // Neither the leading space nor the lower case keeps "Charlie" from being found.
    EXPECT_EQ(p->LigneRecherchee(" ch"), 3);
    p->Fermer(2);
  });
  EXPECT_EQ(s->Executer(&n, 0), 2);
}

// Both choosers run without skin data, so that the tests need none.
class SaisieTest : public TSaisieStd {
 public:
  TBVbsSkinData* DonneesSkin() const override { return nullptr; }
};

class SaisieAppliTest : public TSaisie {
 public:
  TBVbsSkinData* DonneesSkin() const override { return nullptr; }
};

// Gives predictable duration texts from half-hour steps: 3 steps read "90mn" in one form and
// "1h30" in the other.
class DureesFactices : public IDureesKit {
 public:
  QString FormaterNombreDePas(int pas) const override { return QString::number(pas * 30) + "mn"; }
  QString FormaterPasEnHeures(int pas) const override { return QString("%1h%2").arg(pas / 2).arg(pas % 2 ? "30" : "00"); }
  void SetModeAffichage(bool) override {}
};

// The text for no value adds an item before the minimum: 1 to 5 becomes six items, and the first
// one returns 0, one below the minimum.
TEST_F(SelecTest, ChoisirNombreAvecTexteSousLeMinimum) {
  SaisieTest saisie;
  int nombre = 0;
  SurSelec([&](TBVSelec* s) {
    nombre = s->Nombre();
    s->SetSelection({0});
    s->Valider();
  });
  EXPECT_EQ(saisie.ChoisirNombre("Nombre", 1, 5, 3, 3, TRect{}, "Aucun"), 0);
  EXPECT_EQ(nombre, 6);
  // Cancelled: the default, even outside the range.
  SurSelec([](TBVSelec* s) { s->BoutonFermer->Cliquer(); });
  EXPECT_EQ(saisie.ChoisirNombre("Nombre", 1, 5, 3, -1, TRect{}), -1);
  // The current value is selected at the start; validated, it comes back.
  std::vector<int> initiale;
  SurSelec([&](TBVSelec* s) {
    initiale = s->GetSelection();
    s->Valider();
  });
  // Item 3 is selected at the start because the value 4 lies three above the minimum. The default
  // is 1, so getting 4 shows that the validated item was used.
  EXPECT_EQ(saisie.ChoisirNombre("Nombre", 1, 5, 4, 1, TRect{}), 4);
  EXPECT_EQ(initiale, (std::vector<int>{3}));
}

TEST_F(SelecTest, ChoisirEnumEtPeriodicite) {
  SaisieTest saisie;
  int lignes = 0, ligneDeB = 0;
  SurSelec([&](TBVSelec* s) {
    lignes = s->LignesAffichees();
    ligneDeB = s->LigneRecherchee("b");
    s->Fermer(2);
  });
  // A single text still opens with two rows, the window's minimum. The cancelled run returns 5,
  // the default, though no item has that position.
  EXPECT_EQ(saisie.ChoisirEnum("Enum", {"Seul"}, 0, 5, TRect{}), 5);
  EXPECT_EQ(lignes, 2);
  EXPECT_EQ(ligneDeB, -1);  // unordered: no text begins with b

  SaisieAppliTest application;
  struct Cas {
    int periodicite, quinzaines, item;
  };
  // Each item stands for a pair of values. The first value alone is not enough, since three items
  // share 3 and differ only by the second one.
  for (const Cas c : {Cas{2, 3, 0}, Cas{3, 3, 1}, Cas{3, 1, 2}, Cas{3, 2, 3}}) {
    std::vector<int> ouverte;
    SurSelec([&](TBVSelec* s) {
      ouverte = s->GetSelection();
      s->Fermer(2);
    });
    // Copies are passed because the chooser writes through its references, and the originals are
    // needed to check that a cancellation changes neither value.
    int p = c.periodicite, q = c.quinzaines;
    application.ChoisirPeriodicite("Périodicité", p, q, TRect{});
    EXPECT_EQ(ouverte, (std::vector<int>{c.item}));
    EXPECT_EQ(p, c.periodicite);  // cancelled: the current item again
    EXPECT_EQ(q, c.quinzaines);
  }
  // A choice writes both values.
  SurSelec([](TBVSelec* s) {
    s->SetSelection({3});
    s->Valider();
  });
  // Both start values differ from the pair behind item 3, so each of the two writes shows.
  int p = 2, q = 3;
  application.ChoisirPeriodicite("Périodicité", p, q, TRect{});
  EXPECT_EQ(p, 3);
  EXPECT_EQ(q, 2);
}

// The choosers take their texts from the installed duration layer, and the search then works on
// those texts and not on the numbers of steps.
TEST_F(SelecTest, DureesEnPasParLaCoucheDesDurees) {
  DureesFactices durees;
  InstallerDureesKit(&durees);
  SaisieAppliTest saisie;
  int ligne = 0;
  SurSelec([&](TBVSelec* s) {
    ligne = s->LigneRecherchee("2h");  // ordered: the first text from "2h00" on
    s->Valider();
  });
  EXPECT_EQ(saisie.ChoisirDureeEnHeures("Durée", 1, 8, 2, 2, TRect{}), 2);
  EXPECT_EQ(ligne, 4);  // 1 step "0h30", 2 "1h00", 3 "1h30", 4 "2h00"
  SurSelec([&](TBVSelec* s) {
    ligne = s->LigneRecherchee("90");
    s->Fermer(2);
  });
  EXPECT_EQ(saisie.Choisir("Durée", 1, 8, 2, 2, TRect{}), 2);
  EXPECT_EQ(ligne, 3);  // "30mn", "60mn", "90mn"
  // The layer is a local object held through a global pointer, so it has to be removed before it
  // is destroyed.
  InstallerDureesKit(nullptr);
}

}  // namespace
}  // namespace brevanor

#include "ui/kit/windows/SelecDeco.h"

namespace brevanor {
namespace {

class DecoTest : public TBVDecoSelec {
 public:
  bool Valider(TBVSelec*, const std::vector<int>&) override { return true; }
  bool Actualiser(TBVSelec*, std::vector<int>&, int, int& nombre) override {
    // Fails during the refresh, so the exception leaves from within the decorator's run.
    if (Lever) throw std::runtime_error("refus");
    nombre = 3;
    return false;
  }
  bool Lever = false;
};

// During a run the decorator is a child of the window. It must be detached afterwards, even when
// an exception ends the run: a window deletes its children, and here the decorator is a local
// object.
TEST_F(SelecTest, DecorateurDetacheApresLeRunSaufFenetreLiberee) {
  DecoTest deco;
  {
    std::unique_ptr<TBVSelec> s(Nouvelle());
    SurSelec([&](TBVSelec* w) {
      EXPECT_EQ(deco.parentWidget(), w);
      EXPECT_EQ(deco.Selec, w);
      w->Fermer(1);
    });
    EXPECT_EQ(deco.Executer(s.get(), OSModal, false), 1);
    EXPECT_EQ(deco.parentWidget(), nullptr);
    EXPECT_EQ(deco.Selec, nullptr);
  }
  {
    std::unique_ptr<TBVSelec> s(Nouvelle());
    deco.Lever = true;
    EXPECT_THROW((void)deco.Executer(s.get(), OSModal, false), std::runtime_error);
    EXPECT_EQ(deco.parentWidget(), nullptr);
    deco.Lever = false;
  }
  {
    // Allocated on the heap because the window will own it: with OSLibererALaFermeture the
    // decorator is not detached and is deleted with its window.
    auto* autre = new DecoTest;
    QPointer<QWidget> suivi(autre);
    TBVSelec* s = Nouvelle();
    SurSelec([](TBVSelec* w) { w->Fermer(1); });
    EXPECT_EQ(autre->Executer(s, OSModal | OSLibererALaFermeture, false), 1);
    // The window has ended but still exists, as its deletion is only pending, so the pointer can
    // still be compared. The next line carries the deletion out, and neither object may be used
    // after it.
    EXPECT_EQ(autre->parentWidget(), s);  // stays in the window, freed with it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(suivi.isNull());
  }
}

}  // namespace
}  // namespace brevanor
