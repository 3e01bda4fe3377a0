// The direct entry of row labels on a week grid over a product base: the editor opened over
// the label with the stored value, the settings order run only for a changed value, the
// title rewritten, a cancelled editor leaving everything as it was, the council-session
// times through their neighbour.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <memory>

#include "platform/Conversion.h"
#include "ui/grid/OutilsSemaine.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/grid/SaisieLibelles.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/models/Temps.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class SaisieLibelles : public GrilleSemaineTest {
 protected:
  void SetUp() override {
    GrilleSemaineTest::SetUp();
    DefinirHoraires();
    base->Infos().Sequences.resize(20);
    for (int k = 0; k < 20; ++k) base->Infos().Sequences[static_cast<std::size_t>(k)].Libelle = "M" + std::to_string(k + 1);
    Preparer();
  }
  void TearDown() override {
    ReleverCurseurs(Grille.get());
    Grille.reset();
    GrilleSemaineTest::TearDown();
  }
  void Preparer() {
    if (Grille) ReleverCurseurs(Grille.get());
    Grille.reset(TCustomGrille::Creer());
    Grille->resize(420, 520);
    PreparerGrilleSemaine(Grille.get(), 1);
  }
  grille::TInfosLibelle* Libelle(int i) const { return Grille->BandeLignes()->InfosLibelle(i); }
  QString Titre(int i) const { return Grille->TitreLignes()[i]; }
  int MinutesStockees(std::uint8_t bord, std::size_t place) const {
    return TCustomTime::TempsEnMinutes(base->Infos().LibellesHoraires[bord][place].Heure);
  }
  // The next duration editor: its text seen, then the action.
  void DansEditeurDuree(std::function<void(TChampsSaisieDuree*)> action) {
    Ensuite([this, action] {
      ASSERT_NE(Kit->SaisieDureeEnCours, nullptr);
      action(Kit->SaisieDureeEnCours);
    });
  }
  void DansEditeurTexte(std::function<void(QLineEdit*)> action) {
    Ensuite([this, action] {
      auto* e = qobject_cast<QLineEdit*>(Kit->EditeurTexte);
      ASSERT_NE(e, nullptr);
      action(e);
    });
  }
  static void Entrer(TChampsSaisieDuree* c, const char* texte) {
    c->setText(texte);
    QTest::keyClick(c, Qt::Key_Return);
  }

  std::unique_ptr<TCustomGrille> Grille;
};

TEST_F(SaisieLibelles, TheEndTimeLabelUnderTheLastRowEditsTheEndOfTheLastPlace) {
  // The start times of the whole hours shown, in a band wide enough for them.
  for (std::uint32_t place = 1; place < 20; place += 2) DefinirAffichageLibelleHoraire(base->Infos(), 0, place, 0, false);
  Preparer();
  Grille->SetEpaisseurTitreLignes(60);
  Grille->SetCadrePrioritaire(ssVertical);
  Grille->SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle, const TCoordonneeGrille& c) {
    return TypeTraitPas(Grille.get(), c);
  };
  Grille->resize(480, 560);
  // Painted, the labels have their hit rectangles; a double click on the last one.
  const QImage image = KitTest::Rendu(*Grille, "grille-semaine-horaires");
  EXPECT_EQ(Titre(1), "");
  EXPECT_EQ(Titre(2), "09h00");
  // The text of 09h00 is painted where its label stands; row 1 has none.
  TShapeLibelles* surface = Grille->BandeLignes()->Surface();
  const auto sombres = [&](const QRect& zone) {
    int n = 0;
    const QRect z = zone.intersected(image.rect());
    for (int y = z.top(); y <= z.bottom(); ++y)
      for (int x = z.left(); x <= z.right(); ++x) n += qGray(image.pixel(x, y)) < 96;
    return n;
  };
  ASSERT_NE(Libelle(2), nullptr);
  const TRect r2 = Libelle(2)->Rectangle;
  EXPECT_GT(sombres(QRect(surface->mapTo(Grille.get(), QPoint(r2.Left, r2.Top)), QSize(r2.Largeur(), r2.Hauteur()))), 10);
  EXPECT_TRUE(Libelle(1) == nullptr || Libelle(1)->Rectangle.Vide());
  TShapeLibelles* bande = Grille->BandeLignes()->Surface();
  const TRect r = Libelle(20)->Rectangle;
  ASSERT_FALSE(r.Vide());
  QString vu;
  DansEditeurDuree([&](TChampsSaisieDuree* c) {
    vu = c->text();
    Entrer(c, "16h30");
  });
  QTest::mouseDClick(bande, Qt::LeftButton, Qt::NoModifier, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  EXPECT_EQ(vu, "18h00");
  EXPECT_EQ(MinutesStockees(1, 19), 16 * 60 + 30);
  EXPECT_EQ(MinutesStockees(0, 19), 17 * 60 + 30);
  EXPECT_EQ(Titre(20), "16h30");
  EXPECT_TRUE(base->GetModifiee());
  EXPECT_EQ(Shell.Modifications, 1);
}

TEST_F(SaisieLibelles, AnUnchangedHourRunsNoOrderButRewritesTheTitle) {
  Grille->SetTitreLigne(3, "x");
  bool invalider = false;
  // A label less than 20 pixels high: the editor grows about its middle.
  QRect editeur;
  DansEditeurDuree([&](TChampsSaisieDuree* c) {
    editeur = c->geometry();
    QTest::keyClick(c, Qt::Key_Return);
  });
  TSaisieDirecteLibelleHoraireSurGrille::DoubleClicLibelle(Grille.get(), {10, 50, 60, 61}, Libelle(3), invalider);
  EXPECT_EQ(editeur, QRect(10, 46, 49, 18));
  EXPECT_TRUE(invalider);
  EXPECT_EQ(Titre(3), "09h30");
  EXPECT_FALSE(base->GetModifiee());
  EXPECT_EQ(Shell.Modifications, 1);  // the main window reads the unmodified base
}

TEST_F(SaisieLibelles, ACancelledEditorLeavesBaseAndTitlesAsTheyWere) {
  const TypeInfosBase avant = base->Infos();
  const QStringList titres = Grille->TitreLignes();
  bool invalider = true;
  DansEditeurDuree([](TChampsSaisieDuree* c) {
    c->setText("12h00");
    QTest::keyClick(c, Qt::Key_Escape);
  });
  TSaisieDirecteLibelleHoraireSurGrille::DoubleClicLibelle(Grille.get(), {10, 50, 60, 80}, Libelle(3), invalider);
  EXPECT_FALSE(invalider);
  Preferences.Sequences = true;
  Preparer();
  const QStringList sequences = Grille->TitreLignes();
  invalider = true;
  DansEditeurTexte([](QLineEdit* e) {
    e->setText("Z");
    QTest::keyClick(e, Qt::Key_Escape);
  });
  TSaisieDirecteLibelleSequenceSurGrille::DoubleClicLibelle(Grille.get(), {10, 50, 60, 80}, Libelle(1), invalider);
  EXPECT_FALSE(invalider);
  EXPECT_EQ(Grille->TitreLignes(), sequences);
  EXPECT_EQ(base->Infos(), avant);
  EXPECT_FALSE(base->GetModifiee());
  EXPECT_EQ(Shell.Modifications, 0);
  EXPECT_EQ(titres.size(), 21);
}

TEST_F(SaisieLibelles, ASequenceNameHasAtMostThreeCharacters) {
  Preferences.Sequences = true;
  Preparer();
  using TGestionnaire = void (*)(QWidget*, const TRect&, grille::TInfosLibelle*, bool&);
  auto* installe = Grille->SurTitreLigneDblClickOnLibelle.target<TGestionnaire>();
  ASSERT_NE(installe, nullptr);
  EXPECT_EQ(*installe, &TSaisieDirecteLibelleSequenceSurGrille::DoubleClicLibelle);
  bool invalider = false;
  // The same name: no order, the title rewritten.
  Grille->SetTitreLigne(3, "x");
  QString vu;
  DansEditeurTexte([&](QLineEdit* e) {
    vu = e->text();
    QTest::keyClick(e, Qt::Key_Return);
  });
  TSaisieDirecteLibelleSequenceSurGrille::DoubleClicLibelle(Grille.get(), {10, 50, 60, 80}, Libelle(3), invalider);
  EXPECT_EQ(vu, "M2");
  EXPECT_TRUE(invalider);
  EXPECT_EQ(Titre(3), "M2");
  EXPECT_FALSE(base->GetModifiee());
  EXPECT_EQ(Shell.Modifications, 1);
  // A fourth character cannot be typed.
  DansEditeurTexte([](QLineEdit* e) {
    e->selectAll();
    QTest::keyClicks(e, "ABCD");
    QTest::keyClick(e, Qt::Key_Return);
  });
  TSaisieDirecteLibelleSequenceSurGrille::DoubleClicLibelle(Grille.get(), {10, 50, 60, 80}, Libelle(3), invalider);
  EXPECT_TRUE(invalider);
  EXPECT_EQ(base->Infos().Sequences[1].Libelle, "ABC");
  EXPECT_EQ(Titre(3), "ABC");
  EXPECT_TRUE(base->GetModifiee());
  EXPECT_EQ(Shell.Modifications, 2);
}

TEST_F(SaisieLibelles, ALabelOfAnotherClassIsRefused) {
  bool invalider = true;
  EXPECT_THROW(TSaisieDirecteLibelleSequenceSurGrille::DoubleClicLibelle(Grille.get(), {}, Libelle(3), invalider),
               platform::EConversionInvalide);
  EXPECT_FALSE(invalider);
  grille::TInfosLibelle simple;
  EXPECT_THROW(TSaisieDirecteLibelleHoraireSurGrille::DoubleClicLibelle(Grille.get(), {}, &simple, invalider),
               platform::EConversionInvalide);
  EXPECT_THROW(TSaisieDirecteLibelleHoraireSessionConseilSurGrille::DoubleClicLibelle(Grille.get(), {}, Libelle(3), invalider),
               platform::EConversionInvalide);
}

TEST_F(SaisieLibelles, ACouncilTimeOfZeroShowsAnEmptyTitle) {
  Conseils.Horaires[{"C1", 2, 0}] = 10 * 60;
  TInfosLibelleHoraireSessionConseil l("C1", 2, 0);
  l.Indice = 4;
  bool invalider = false;
  QString vu;
  DansEditeurDuree([&](TChampsSaisieDuree* c) {
    vu = c->text();
    Entrer(c, "0h00");
  });
  TSaisieDirecteLibelleHoraireSessionConseilSurGrille::DoubleClicLibelle(Grille.get(), {10, 50, 60, 80}, &l, invalider);
  EXPECT_EQ(vu, "10h00");
  EXPECT_TRUE(invalider);
  EXPECT_EQ((Conseils.Horaires[{"C1", 2, 0}]), 0);
  EXPECT_EQ(Titre(4), "");
  EXPECT_EQ(Shell.Modifications, 1);
  // Back to 10h00: "hh:nn" with the program's separator.
  DansEditeurDuree([](TChampsSaisieDuree* c) { Entrer(c, "10h05"); });
  TSaisieDirecteLibelleHoraireSessionConseilSurGrille::DoubleClicLibelle(Grille.get(), {10, 50, 60, 80}, &l, invalider);
  EXPECT_EQ(Titre(4), "10h05");
  EXPECT_EQ(Conseils.Modifications, 2);
  // The same time again: no order.
  DansEditeurDuree([](TChampsSaisieDuree* c) { QTest::keyClick(c, Qt::Key_Return); });
  TSaisieDirecteLibelleHoraireSessionConseilSurGrille::DoubleClicLibelle(Grille.get(), {10, 50, 60, 80}, &l, invalider);
  EXPECT_TRUE(invalider);
  EXPECT_EQ(Conseils.Modifications, 2);
  // A session time that no longer exists opens no editor.
  TInfosLibelleHoraireSessionConseil disparu("C2", 0, 1);
  TSaisieDirecteLibelleHoraireSessionConseilSurGrille::DoubleClicLibelle(Grille.get(), {10, 50, 60, 80}, &disparu, invalider);
  EXPECT_FALSE(invalider);
  EXPECT_EQ(Kit->SaisieDureeEnCours, nullptr);
}

}  // namespace
