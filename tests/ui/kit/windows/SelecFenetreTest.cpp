/*
 * Checks how a selection window behaves as a window: when it closes by itself, how resizing
 * spreads its columns, which hints its cells give, where typed keys go and where it is placed. A
 * run blocks until the window ends, so each test queues its actions beforehand, and they execute
 * inside the run. These actions note what they see in locals of the test and must end the window,
 * or the run would not return. The notes are mostly checked after the run.
 */
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Selec.h"

namespace brevanor {
namespace {

// A notification object of five items that accepts every validation.
class NotifFenetreSelec : public TCustomNotifiableSelecSansRefcount {
 public:
  // Accepting at once means that a validation ends the run without a further refresh.
  bool Valider(TBVSelec*, const std::vector<int>&) override { return true; }
  bool Actualiser(TBVSelec*, std::vector<int>&, int, int& nombre) override {
    nombre = 5;
    // False lets the run go on; the count of items has been given through the last parameter.
    return false;
  }
};

// Items named after the alphabet's words; the hint of a cell names its column and item.
class SelecAlphabet : public TBVSelec {
 public:
  using TBVSelec::TBVSelec;
  std::string NomClasse() const override { return "SelecAlphabet"; }

 protected:
  QString GetTexte(int, int item, int&, QFont&, bool) override {
    static const char* t[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
    // Items outside 0 to 4 give an empty text, so the table is never read past its end.
    return item >= 0 && item < 5 ? t[item] : "";
  }
  QString GetAide(int colonne, int item) override { return QString("aide %1 %2").arg(colonne).arg(item); }
};

// Creates alphabet windows and queues an action on the next modal one.
class SelecFenetreTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The empty construction function is registered under the name that NomClasse returns, so it
    // applies to SelecAlphabet windows only.
    EnregistrerConstructeurFenetreArrondie("SelecAlphabet", [](TBVCustomFormArrondie*) {});
  }
  void TearDown() override {
    // Windows waiting for a deferred deletion are destroyed here, while the kit is still set up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KitTest::TearDown();
  }
  static SelecAlphabet* NouvelleAlphabet(QWidget* owner = nullptr) {
    return CreerSelec<SelecAlphabet>(owner, QStringLiteral("Choix"), nullptr, TRect{});
  }
  static void SurSelecAlphabet(std::function<void(SelecAlphabet*)> action) {
    // The action is copied into the queued lambda because the parameter is gone when the window
    // opens. What the action captured by reference must live until the run has returned.
    AgirSurProchaineFenetreModale([action](QWidget* w) { action(dynamic_cast<SelecAlphabet*>(w)); });
  }
};

// Losing the focus or being hidden cancels the window with 2. With OSResterOuvert, or when the
// focus goes to an application-modal window, it keeps running, and the result 1 then comes from
// the test's own closing.
TEST_F(SelecFenetreTest, SeFermeEnPerdantLeFocusOuCacheeSaufResterOuverte) {
  struct Cas {
    TOptionsSelec options;
    bool cacher, autreModale;
    int resultat;
  };
  for (const Cas c : {Cas{0, false, false, 2}, Cas{0, true, false, 2}, Cas{OSResterOuvert, false, false, 1},
                      Cas{OSResterOuvert, true, false, 1}, Cas{0, false, true, 1}}) {
    NotifFenetreSelec n;
    QWidget autre;
    if (c.autreModale) autre.setWindowModality(Qt::ApplicationModal);  // a question over it
    autre.show();
    std::unique_ptr<SelecAlphabet> s(NouvelleAlphabet());
    bool ouverteApres = false;
    // Queued before the run, since Executer does not return until the window has ended.
    Ensuite([&] {
      if (c.cacher) {
        s->hide();
      } else {
        // The selection window is made active first, so that activating the other one is a real
        // loss of focus.
        QApplication::setActiveWindow(s.get());
        QApplication::setActiveWindow(&autre);  // the window loses the focus
      }
      ouverteApres = s->isVisible();
      autre.hide();
      // A zero result means that the run is still going on. Ending it with 1 tells this case from
      // the window's own cancellation, 2.
      if (s->ModalResult == 0) s->Fermer(1);  // kept open: ended by the test
    });
    EXPECT_EQ(s->Executer(&n, c.options), c.resultat) << c.options << c.cacher;
    // A hidden window that stays open is still running but not visible, which is why hiding is
    // excluded here.
    EXPECT_EQ(ouverteApres, c.resultat == 1 && !c.cacher) << c.options << c.cacher;
  }
}

// Resizes the window during three runs: with room for all columns, with too little room, and
// without the resizing option.
TEST_F(SelecFenetreTest, RetailleeParLUtilisateurRepartitLesColonnes) {
  QSize taille, avant;
  std::vector<int> colonnes;
  SurSelecAlphabet([&](SelecAlphabet* s) {
    avant = s->size();
    s->resize(avant.width() + 100, avant.height() + 40);
    taille = s->size();
    colonnes = s->GetColonnes();
    s->Fermer(2);
  });
  std::unique_ptr<SelecAlphabet> s(NouvelleAlphabet());
  // Positive widths are shares and negative ones are fixed. Of the 100 pixels added, the shares 40
  // and 80 get 33 and 67 by rounding, and the column fixed at 30 gets nothing.
  s->SetColonnes({40, 80, -30});
  EXPECT_EQ(s->ExecuterSimple(5, -1, -1, OSRedimensionnable), -1);
  // The columns take the new width in their shares; the height stays the layout's own.
  EXPECT_EQ(colonnes, (std::vector<int>{40 + 33, 80 + 67, -30}));
  EXPECT_EQ(taille, QSize(avant.width() + 100, avant.height()));

  // A share that would fall under 10 pixels: the widths and the size stay.
  SurSelecAlphabet([&](SelecAlphabet* s) {
    avant = s->size();
    s->resize(avant.width() - 35, avant.height());
    taille = s->size();
    colonnes = s->GetColonnes();
    s->Fermer(2);
  });
  s.reset(NouvelleAlphabet());
  // Only the first column can shrink. Losing 35 pixels would leave it 5, under the minimum of 10,
  // so the whole change is refused and the window takes its former size again.
  s->SetColonnes({40, -300});
  EXPECT_EQ(s->ExecuterSimple(5, -1, -1, OSRedimensionnable), -1);
  EXPECT_EQ(colonnes, (std::vector<int>{40, -300}));
  EXPECT_EQ(taille, avant);

  // Not resizable: a new size spreads nothing.
  SurSelecAlphabet([&](SelecAlphabet* s) {
    s->resize(s->width() + 100, s->height());
    colonnes = s->GetColonnes();
    s->Fermer(2);
  });
  s.reset(NouvelleAlphabet());
  s->SetColonnes({40, 80});
  EXPECT_EQ(s->ExecuterSimple(5, -1, -1, 0), -1);
  EXPECT_EQ(colonnes, (std::vector<int>{40, 80}));
}

// Asks for hints by a mouse move, then by direct calls in tick mode and without the option. The
// answers name the column and item received, which shows how list positions are converted.
TEST_F(SelecFenetreTest, AideDesCellulesSelonLesOptions) {
  QString survol, coche, colonneCoche, sansAide;
  SurSelecAlphabet([&](SelecAlphabet* s) {
    TZoKStringList* l = s->ListeChoix->ListeInterne();
    const TRect r = l->RectangleDeCellule(0, 2);
    const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    // A move with no button pressed, aimed at the middle of the cell. sendEvent delivers it at
    // once, so the hint can be read on the next line.
    QMouseEvent e(QEvent::MouseMove, p, l->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(l, &e);
    survol = Kit->TexteBulle;
    s->Fermer(2);
  });
  EXPECT_EQ(NouvelleAlphabet()->ExecuterSimple(5, -1, -1, OSAvecAide), -1);
  EXPECT_EQ(survol, "aide 0 2");  // the first data column, the third item

  // Tick mode: the list's columns count the tick column; the tick column has no hint.
  SurSelecAlphabet([&](SelecAlphabet* s) {
    std::string nom;
    int supplement = 0;
    EXPECT_TRUE(s->ListeChoix->SurAutoriserHint(s->ListeChoix, 1, ""));
    // The list counts rows and columns from 1 and puts the tick column first. Column 2, row 4 is
    // therefore data column 0, item 3.
    coche = s->ListeChoix->SurAccederHint(s->ListeChoix, 2, 4, nom, supplement);
    colonneCoche = s->ListeChoix->SurAccederHint(s->ListeChoix, 1, 4, nom, supplement);
    s->Fermer(2);
  });
  std::vector<int> resultat;
  NouvelleAlphabet()->ExecuterMultiple(5, {}, OSCoches | OSAvecAide, resultat);
  EXPECT_EQ(coche, "aide 0 3");
  EXPECT_TRUE(colonneCoche.isEmpty());

  SurSelecAlphabet([&](SelecAlphabet* s) {
    std::string nom;
    int supplement = 0;
    // Without OSAvecAide the hint is neither allowed nor given, even though GetAide would have a
    // text for the cell.
    EXPECT_FALSE(s->ListeChoix->SurAutoriserHint(s->ListeChoix, 1, ""));
    sansAide = s->ListeChoix->SurAccederHint(s->ListeChoix, 1, 2, nom, supplement);
    s->Fermer(2);
  });
  EXPECT_EQ(NouvelleAlphabet()->ExecuterSimple(5, -1, -1, 0), -1);
  EXPECT_TRUE(sansAide.isEmpty());
}

TEST_F(SelecFenetreTest, ToucheTapeeVaALaListeDOuQuElleParte) {
  std::vector<int> selection;
  int ligneListe = -1;
  SurSelecAlphabet([&](SelecAlphabet* s) {
    // The focus is moved out of the list first, otherwise the key would reach the list directly
    // and prove nothing about forwarding.
    s->BoutonFermer->setFocus();
    QWidget* cible = s->focusWidget() ? s->focusWidget() : s;
    EXPECT_NE(cible, s->ListeChoix->ListeInterne());
    QTest::keyClick(cible, Qt::Key_C, Qt::NoModifier);  // typed outside the list: searched in the list
    selection = s->GetSelection();
    // Stays at -1 unless exactly one row is selected. The row counts from 1, so item 2 is row 3.
    ligneListe = s->ListeChoix->NombreLignesSelectionnees() == 1 ? static_cast<int>(s->ListeChoix->LigneSelectionnee(1)) : -1;
    s->Fermer(2);
  });
  EXPECT_EQ(NouvelleAlphabet()->ExecuterSimple(5, -1, -1, 0), -1);
  EXPECT_EQ(selection, (std::vector<int>{2}));  // Charlie
  EXPECT_EQ(ligneListe, 3);
}

TEST_F(SelecFenetreTest, SansAncreCentreeSurLaFenetrePrincipale) {
  // Without a frame, the main window's geometry is also its outer rectangle, which keeps the
  // centring sum below exact.
  QWidget principale(nullptr, Qt::Window | Qt::FramelessWindowHint);
  principale.setGeometry(100, 50, 600, 400);
  principale.show();
  QRect g;
  SurSelecAlphabet([&](SelecAlphabet* s) {
    g = s->frameGeometry();
    s->Fermer(2);
  });
  EXPECT_EQ(NouvelleAlphabet(&principale)->ExecuterSimple(5, -1, -1, 0), -1);
  // The space left is shared equally on both sides: a selection window 300 wide would start at 100
  // + (600 - 300) / 2 = 250.
  EXPECT_EQ(g.x(), 100 + (600 - g.width()) / 2);
  EXPECT_EQ(g.y(), 50 + (400 - g.height()) / 2);
}

}  // namespace
}  // namespace brevanor
