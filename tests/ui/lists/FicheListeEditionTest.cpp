// The reference-list editor's window, headless, on a school built through the product's orders:
// the towns' list painted and read at computed points, clicks on its rows and buttons, and the
// modal runs of the entry routine and of the editor the other windows are given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsClasseMEF.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Grades.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/lists/FicheListeEdition.h"
#include "ui/lists/models/EcoleListesEdition.h"

namespace brevanor {
namespace {

class FicheListeEditionEssai : public KitTest, public essai::EcoleListesEdition {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
  }
  void TearDown() override {
    Detruire();
    KitTest::TearDown();
  }
  // The cell (column, grid row) in the window's coordinates.
  static QRect Cellule(TFicheListeEdition& f, int colonne, int rangee) {
    TZoKStringList* l = f.ListeEdition->ListeInterne();
    return VersQRect(l->RectangleDeCellule(colonne, rangee)).translated(l->mapTo(&f, QPoint(0, 0)));
  }
  static void Cliquer(TFicheListeEdition& f, int rangee) {
    TZoKStringList* l = f.ListeEdition->ListeInterne();
    const QPoint p = Cellule(f, 0, rangee).center() - l->mapTo(&f, QPoint(0, 0));
    QTest::mousePress(l, Qt::LeftButton, {}, p);
    QTest::mouseRelease(l, Qt::LeftButton, {}, p);
  }
  // Pixels darker than mid-grey in the rectangle: written text.
  static int Sombres(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top() + 1; y < r.bottom(); ++y)
      for (int x = r.left() + 1; x < r.right(); ++x)
        if (qGray(image.pixel(x, y)) < 100) ++n;
    return n;
  }
  static TFicheListeEdition* FicheOuverte() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheListeEdition*>(w); f != nullptr && f->isVisible()) return f;
    return nullptr;
  }
};

TEST_F(FicheListeEditionEssai, TownsListPaintsTitlesCreationRowAndRows) {
  const std::uint32_t annecy = Ville("Annecy", "74");
  const std::uint32_t lyon = Ville("Lyon", "69");
  (void)Ville("Paris", "75");
  std::unique_ptr<TFicheListeEdition> f(TFicheListeEdition::Creer());
  f->Preparer(base, *GenreListeEdition(TypeListeEdition::Villes), false);
  f->show();
  EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("FicLstEditionVille")));
  EXPECT_EQ(f->ListeEdition->FixedRows(), 2);
  EXPECT_EQ(f->ListeEdition->RowCount(), 5);
  EXPECT_EQ(f->ListeEdition->height(), 8 * 20 + 17);
  EXPECT_FALSE(f->BtnQuitter->isHidden());
  EXPECT_EQ(f->BtnQuitter->Caption(), QString::fromStdString(TraduireOuCle("FicLstEditionFermer")));
  EXPECT_EQ(f->BtnValider->Caption(), QString::fromStdString(TraduireOuCle("FicLstEditionValider")));
  EXPECT_GT(f->BtnValider->x(), f->BtnQuitter->x());
  // Three columns side by side: name 300, department 55, code 70.
  EXPECT_EQ(Cellule(*f, 0, 2).width(), 300);
  EXPECT_EQ(Cellule(*f, 1, 2).left(), Cellule(*f, 0, 2).right() + 2);

  const QImage image = KitTest::Rendu(*f, "FicheListeEditionVilles");
  // The titles row holds bold text; the creation row its caption ("< Nouveau >") across the
  // row; each town's row holds its name, the department its code.
  EXPECT_GT(Sombres(image, Cellule(*f, 0, 0)), 20);
  EXPECT_GT(Sombres(image, Cellule(*f, 0, 1)), 20);
  for (int rangee = 2; rangee <= 4; ++rangee) {
    EXPECT_GT(Sombres(image, Cellule(*f, 0, rangee)), 20) << rangee;
    EXPECT_GT(Sombres(image, Cellule(*f, 1, rangee)), 5) << rangee;
    EXPECT_EQ(Sombres(image, Cellule(*f, 2, rangee)), 0) << rangee;  // no INSEE code
  }
  // Beyond the rows the list shows its background, the rows white.
  const QRect apres = Cellule(*f, 0, 4).translated(0, 3 * 20);
  EXPECT_EQ(image.pixelColor(apres.center()),
            VersQColor(f->ListeEdition->ListeInterne()->CouleurFond()));
  EXPECT_EQ(image.pixelColor(Cellule(*f, 2, 3).center()), QColor(Qt::white));

  // A click on Lyon's row makes it the selection and the current town.
  Cliquer(*f, 3);
  EXPECT_EQ(f->Editeur().ArticleSelectionne(), lyon);
  EXPECT_EQ(NumeroCourantTable(TVille::Table(base)), lyon);
  // The delete key (Yes to the question) takes the row out; the selection follows the row now
  // there.
  QTest::keyClick(f->ListeEdition->ListeInterne(), Qt::Key_Delete);
  EXPECT_FALSE(TVille::Existe(base, lyon));
  EXPECT_EQ(f->ListeEdition->RowCount(), 4);
  EXPECT_EQ(f->Editeur().ArticleSelectionne(), f->Editeur().ArticleDeLigne(2));
  EXPECT_NE(f->Editeur().ArticleSelectionne(), annecy);
  EXPECT_EQ(NumeroCourantTable(TVille::Table(base)), f->Editeur().ArticleSelectionne());
}

// The MEF kind takes several rows: the delete key goes over them, the one given to a class stays
// and alone stays selected, painted in the highlight; the towns' list selects one row only.
TEST_F(FicheListeEditionEssai, SeveralSelectedMEFGoExceptTheOneWithAClass) {
  TResultatParCode* r = nullptr;
  std::uint32_t mefs[3] = {};
  for (int i = 0; i < 3; ++i) {
    const std::string code = std::string("M") + char('1' + i), libelle = std::string("Formation ") + char('A' + i);
    ASSERT_TRUE(CreerMEF(base, code, "", "", libelle, true, &r));
    mefs[i] = NumeroCourantTable(TMEF::Table(base));
  }
  ASSERT_TRUE(CreerLien(GenreRelationClasseMEF, base, ecole.Classes.at(0), mefs[1], 0, &r, 0));
  std::unique_ptr<TFicheListeEdition> f(TFicheListeEdition::Creer());
  f->Preparer(base, *GenreListeEdition(TypeListeEdition::Formations), false);
  f->show();
  const int lignes = f->ListeEdition->RowCount();
  ASSERT_NE(f->ListeEdition->ZoKOptions() & AvecMultiSelec, 0);
  f->ListeEdition->ViderSelection();
  for (const std::uint32_t m : mefs)
    f->ListeEdition->SelectionnerLigne(static_cast<int>(f->Editeur().LigneDeArticle(m)));
  f->ListeEditionSurSelection();
  QTest::keyClick(f->ListeEdition->ListeInterne(), Qt::Key_Delete);
  EXPECT_EQ(Messages.size(), 2u);
  EXPECT_EQ(f->ListeEdition->RowCount(), lignes - 2);
  ASSERT_EQ(f->ListeEdition->NombreLignesSelectionnees(), 1);
  const std::uint32_t ligne = f->ListeEdition->LigneSelectionnee(1);
  EXPECT_EQ(f->Editeur().ArticleDeLigne(ligne), mefs[1]);
  EXPECT_EQ(f->Editeur().ArticleSelectionne(), mefs[1]);
  const QImage image = KitTest::Rendu(*f, "FicheListeEditionMEFSuppression");
  EXPECT_EQ(image.pixelColor(Cellule(*f, 0, f->RangeeDeLigne(ligne)).topRight() + QPoint(-3, 3)),
            VersQColor(clHighlight));

  std::unique_ptr<TFicheListeEdition> villes(TFicheListeEdition::Creer());
  villes->Preparer(base, *GenreListeEdition(TypeListeEdition::Villes), false);
  EXPECT_EQ(villes->ListeEdition->ZoKOptions() & AvecMultiSelec, 0);
}

// A click on the creation row opens the name's editor (30 characters at most); Enter goes on to
// the department, then to the INSEE code, whose Enter creates the town in its sorted place.
TEST_F(FicheListeEditionEssai, TownTypedOnTheCreationRowTakesItsPlace) {
  (void)Ville("Lyon", "69");
  std::unique_ptr<TFicheListeEdition> f(TFicheListeEdition::Creer());
  f->Preparer(base, *GenreListeEdition(TypeListeEdition::Villes), false);
  f->show();
  QApplication::setActiveWindow(f.get());
  const auto saisir = [this](const char* texte, int maximum) {
    auto* e = static_cast<QLineEdit*>(Kit->EditeurTexte);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->maxLength(), maximum);
    QTest::keyClicks(e, texte);
    QTest::keyClick(e, Qt::Key_Return);
  };
  Ensuite([&] {
    Ensuite([&] {
      Ensuite([&] { saisir("74010", 5); });
      saisir("74", 3);
    });
    saisir("Annecy", 30);
  });
  Cliquer(*f, 1);
  ASSERT_EQ(f->Editeur().NombreLignes(), 2u);
  const std::uint32_t annecy = f->Editeur().ArticleDeLigne(1);
  EXPECT_EQ(TVille::GetLibelle(base, annecy), "Annecy");
  EXPECT_EQ(TVille::GetCodeDepartement(base, annecy), "074");
  EXPECT_EQ(TVille::GetCodeCommuneInsee(base, annecy), "74010");
  EXPECT_EQ(f->ListeEdition->RowCount(), 4);
  EXPECT_FALSE(SaisieOuverte());
}

// Letters typed in the list select the first town they begin; none: the last row.
TEST_F(FicheListeEditionEssai, TypedLettersSelectTheTownTheyBegin) {
  for (const char* v : {"Annecy", "Lyon", "Lille", "Paris"}) (void)Ville(v);
  std::unique_ptr<TFicheListeEdition> f(TFicheListeEdition::Creer());
  f->Preparer(base, *GenreListeEdition(TypeListeEdition::Villes), false);
  f->show();
  TZoKStringList* l = f->ListeEdition->ListeInterne();
  QTest::keyClicks(l, "ly");
  ASSERT_EQ(l->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(f->Editeur().ArticleDeLigne(l->LigneSelectionnee(1)), TVille::ChercherParLibelle(base, "Lyon", false));
  EXPECT_EQ(f->ListeEditionSurParseur("zz"), 4);
}

TEST_F(FicheListeEditionEssai, MoreThanTwelveRowsScrollInsideTwelve) {
  for (int i = 0; i < 15; ++i) (void)Ville("Ville " + std::to_string(10 + i));
  std::unique_ptr<TFicheListeEdition> f(TFicheListeEdition::Creer());
  f->Preparer(base, *GenreListeEdition(TypeListeEdition::Villes), false);
  f->show();
  EXPECT_EQ(f->ListeEdition->height(), 12 * 20 + 17);
  EXPECT_EQ(f->ListeEdition->RowCount(), 17);
  EXPECT_LT(f->ListeEdition->ListeInterne()->VisibleRowCount(), 15);
  // In consultation the creation row is gone: the first data row follows the titles.
  std::unique_ptr<TFicheListeEdition> g(TFicheListeEdition::Creer());
  g->Preparer(base, *GenreListeEdition(TypeListeEdition::Villes), true);
  EXPECT_EQ(g->ListeEdition->FixedRows(), 1);
  EXPECT_EQ(g->ListeEdition->ZoKOptions() & (AvecCreation | AvecSuppression | AvecModification), 0);
}

// "Valider" on a selected row answers its article; "Fermer" answers false even with a row
// selected; the editor given to other windows opens the list of the title key.
TEST_F(FicheListeEditionEssai, TwoButtonKindAnswersTheSelectionOnlyWithValider) {
  (void)Ville("Annecy");
  const std::uint32_t lyon = Ville("Lyon");
  TEditeurListesReference editeur(base);
  const auto choisir = [this](bool valider) {
    Ensuite([this, valider] {
      TFicheListeEdition* f = FicheOuverte();
      ASSERT_NE(f, nullptr);
      Cliquer(*f, 3);
      QTest::mouseClick(valider ? static_cast<QWidget*>(f->BtnValider) : f->BtnQuitter, Qt::LeftButton);
    });
  };
  std::uint32_t numero = 99;
  choisir(true);
  EXPECT_TRUE(editeur.Editer("FicLstEditionVille", numero));
  EXPECT_EQ(numero, lyon);
  EXPECT_EQ(NumeroCourantTable(TVille::Table(base)), lyon);
  choisir(false);
  EXPECT_FALSE(editeur.Editer("FicLstEditionVille", numero));
  EXPECT_EQ(numero, 0u);
  EXPECT_FALSE(editeur.Editer("Inconnue", numero));
  EXPECT_EQ(OuvrirListeEdition(base, nullptr, {}), 2);
}

// A one-button kind: its button reads "FicLstEditionQuitter" and answers true only when a row
// is selected.
TEST_F(FicheListeEditionEssai, OneButtonKindAnswersTrueOnlyWithASelection) {
  const auto fermer = [this](bool selection) {
    Ensuite([this, selection] {
      TFicheListeEdition* f = FicheOuverte();
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(f->BtnQuitter->isHidden());
      EXPECT_EQ(f->BtnValider->Caption(), QString::fromStdString(TraduireOuCle("FicLstEditionQuitter")));
      if (selection) {
        Cliquer(*f, 1);
        (void)KitTest::Rendu(*f, "FicheListeEditionGrades");
      }
      QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
  };
  std::uint32_t grade = 0;
  fermer(false);
  EXPECT_FALSE(EditerListeEdition(base, TypeListeEdition::Grades, grade));
  fermer(true);
  EXPECT_TRUE(EditerListeEdition(base, TypeListeEdition::Grades, grade));
  EXPECT_TRUE(ExisteGrade(base, grade));
  EXPECT_EQ(NumeroCourantTable(TableGrade(base)), grade);
}

}  // namespace
}  // namespace brevanor
