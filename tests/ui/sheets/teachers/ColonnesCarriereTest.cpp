// The career columns on the teacher list, on a school built through the product's orders,
// painted offscreen: the cells' texts at their computed places, the header groups over their
// columns, the in-place echelon entry with its bounds, and a date column entered down its
// empty cells through the date picker, each picker proposing the date validated before.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include "containers/ArraysValeurs.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/InfosProfesseurs.h"
#include "model/reference/Grades.h"
#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Calendrier.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/FicheListeProfesseurs.h"
#include "ui/resources/OutilsPeintresListes.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/sheets/teachers/ColonnesCarriere.h"
#include "ui/sheets/teachers/SelecteurDate.h"

namespace brevanor::test {
namespace {

double cctJour(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

// The extent of the pixels inside a rectangle that stand out of its background (the colour of
// its top-left pixel): a null rectangle when none.
QRect cctSombre(const QImage& image, const QRect& r) {
  int g = r.right() + 1, d = r.left(), h = r.bottom() + 1, b = r.top();
  const QColor fond = image.pixelColor(r.topLeft());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (const QColor c = image.pixelColor(x, y);
          std::abs(c.red() - fond.red()) + std::abs(c.green() - fond.green()) + std::abs(c.blue() - fond.blue()) > 150) {
        g = std::min(g, x), d = std::max(d, x + 1), h = std::min(h, y), b = std::max(b, y + 1);
      }
  return g < d ? QRect(QPoint(g, h), QPoint(d - 1, b - 1)) : QRect();
}

class ColonnesCarriereTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    TBVbsSkinMonthCalendar::Aujourdhui = [] { return cctJour(2026, 12, 30); };
    MemoireSelecteurDate() = {};
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 2, 4, 2, 2), ecole))
        << ecole.Erreur;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerGrade(base, "Grade un", &r));
    Liberer(r);
    fiches = std::make_unique<TContexteFichesCours>();
    fiches->Base = base;
    etat = std::make_unique<TListeProfesseursCourante>(base);
    ExtraireProfesseurs(etat->Genre, 0);
    for (const auto& [id, court, long_] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"ColProfNom", "Nom", "Nom"},
             {"ColProfCodeGrade", "Code", "Code grade"},
             {"ColProfDateGrade", "Date", "Date"},
             {"ColProfEchelonGrade", "Éch.", "Échelon"},
             {"ColProfDateEchelon", "Date", "Date"},
             {"ColProfModService", "Mod. serv.", "Modalité de service"}}) {
      TLigneCatalogueColonne l;
      l.Genre = 4;
      l.NumeroListe = ListeProfesseurs;
      l.Identifiant = id;
      l.TitreCourt = court;
      l.TitreLong = long_;
      ASSERT_TRUE(titres.Memoire.Ajouter(l));
    }
    fiche = std::make_unique<TCustomFicheListeProfesseurs>(*etat);
    fiche->ContextePeintres = &titres;
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    fiche->Liste()->SetBVSkinData(&skin);
    // Two header rows above the creation row, as the career list has them.
    fiche->Liste()->SetRowCount(4);
    fiche->Liste()->SetFixedRows(3);
    carriere = std::make_unique<TEditionsCarriereListe>(*fiche);
    carriere->Contexte.Etat = &saisie;
    carriere->Contexte.Maintenant = [] { return cctJour(2026, 12, 30); };
    carriere->Installer(&titres);
    std::vector<TColonneFicheListe> colonnes{{ColonneProfesseurNom, 92, {}}};
    for (const TColonneFicheListe& c : ColonnesCarriere()) colonnes.push_back(c);
    fiche->EnregistrerColonnes(colonnes);
    DefinirGroupesCarriere(*fiche->Liste()->ListeInterne());
    fiche->resize(92 + 11 * 43 + 30, 220);
    TRect zone{0, 0, fiche->width(), fiche->height()};
    fiche->Placer(TInfosDisposition{}, zone);
    fiche->Liste()->ListeInterne()->SetDefaultRowHeight(18);
    fiche->Remplir(0);
  }
  void TearDown() override {
    fiche.reset();
    carriere.reset();
    etat.reset();
    fiches.reset();
    MemoireSelecteurDate() = {};
    TBVbsSkinMonthCalendar::Aujourdhui = AujourdhuiReel;
    KitTest::TearDown();
  }
  QRect Cellule(int rang, int ligne) const {
    TBVSkinListe& l = *fiche->Liste();
    return VersQRect(l.RectangleDeCellule(rang, ligne)).translated(l.ListeInterne()->mapTo(fiche.get(), QPoint(0, 0)));
  }
  // An array order of the kind on the teachers' records (made when missing).
  void Fixer(const std::vector<std::uint32_t>& professeurs, const char* ordre, std::uint32_t valeur) {
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (const std::uint32_t p : professeurs) (void)tableau->Ajouter(TInfosProfesseur::NumeroPourProfesseur(base, p));
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ModifierChampTableauInfosProfesseur(base, ordre, tableau.get(), valeur, &r));
    Liberer(r);
  }
  std::uint32_t Ligne(int ligne) const { return fiche->ProfesseurDeLigne(ligne); }
  static inline double (*AujourdhuiReel)() = TBVbsSkinMonthCalendar::Aujourdhui;

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TContexteFichesCours> fiches;
  std::unique_ptr<TListeProfesseursCourante> etat;
  TContextePeintresEssai titres;
  TBVbsSkinData skin;
  TEtatSaisieCarriere saisie;
  std::unique_ptr<TCustomFicheListeProfesseurs> fiche;
  std::unique_ptr<TEditionsCarriereListe> carriere;
};

TEST_F(ColonnesCarriereTest, CellsAndHeaderGroupsPaintedAtTheirColumns) {
  ASSERT_EQ(fiche->NombreLignesProfesseurs(), 4u);
  Fixer({Ligne(3), Ligne(4)}, "TOrdreModifierGradeTableauInfosProfesseur", ListeGrades(base).front().second);
  Fixer({Ligne(3)}, "TOrdreModifierEchelonGradeTableauInfosProfesseur", 7);
  fiche->Actualiser(0);
  const QImage image = KitTest::Rendu(*fiche, "colonnes-carriere");
  // Every career cell shows the column's text of its row's teacher; the grade at the left
  // margin, the echelon at the right one.
  const QFontMetrics m(fiche->Liste()->ListeInterne()->font());
  for (int ligne = 3; ligne < 7; ++ligne)
    for (int rang = 1; rang <= 11; ++rang) {
      const std::int32_t colonne = ColonnesCarriere()[static_cast<std::size_t>(rang - 1)].Numero;
      EXPECT_EQ(fiche->TexteCellule(rang, ligne), TexteColonneCarriere(base, Ligne(ligne), colonne)) << rang;
    }
  const std::string grade = ListeGrades(base).front().first;
  ASSERT_EQ(fiche->TexteCellule(1, 3), grade);
  const QRect g = cctSombre(image, Cellule(1, 3).adjusted(1, 1, -1, -1));
  EXPECT_NEAR(g.left(), Cellule(1, 3).left() + 3, 2);
  const QRect e = cctSombre(image, Cellule(3, 3).adjusted(1, 1, -1, -1));
  EXPECT_NEAR(e.right() + 1, Cellule(3, 3).right() + 1 - 3, 2);
  EXPECT_NEAR(e.width(), m.horizontalAdvance("7"), 2);
  EXPECT_TRUE(cctSombre(image, Cellule(3, 5).adjusted(1, 1, -1, -1)).isNull());  // no echelon
  // The grade group's title centred over its four columns on the first header row.
  QFont gras = fiche->Liste()->ListeInterne()->font();
  gras.setBold(true);
  const QRect groupe = Cellule(1, 0).united(Cellule(4, 0));
  const QRect t = cctSombre(image, groupe.adjusted(2, 2, -2, -2));
  ASSERT_FALSE(t.isNull());
  EXPECT_NEAR(t.center().x(), groupe.center().x(), 3);
  EXPECT_NEAR(t.width(), QFontMetrics(gras).horizontalAdvance(QString::fromStdString(TraduireOuCle("WinAffVSProfesseurGrade"))), 4);
  // The second row shows the column's catalogue title; a column without group spans both rows,
  // its title centred between them.
  EXPECT_FALSE(cctSombre(image, Cellule(3, 1).adjusted(1, 1, -1, -1)).isNull());
  const QRect service = Cellule(7, 0).united(Cellule(7, 1));
  const QRect s = cctSombre(image, service.adjusted(1, 1, -1, -1));
  ASSERT_FALSE(s.isNull());
  EXPECT_NEAR(s.center().y(), service.center().y(), 4);
  // No raised edge between the two title rows runs through a title merged over both, while a
  // column with a group keeps its edge under the group's title.
  const auto blancs = [&](const QRect& cellule) {
    int n = 0;
    for (int x = cellule.left() + 2; x < cellule.right() - 1; ++x)
      n += image.pixelColor(x, cellule.top()) == QColor(Qt::white);
    return n;
  };
  EXPECT_EQ(blancs(Cellule(7, 1)), 0);
  EXPECT_GT(blancs(Cellule(1, 1)), 0);
}

TEST_F(ColonnesCarriereTest, TheEchelonTypedInItsCellIsBoundedAndAnEmptyTextClearsIt) {
  TEnregistreurMessages messages;
  TZoKStringList& l = *fiche->Liste()->ListeInterne();
  const std::uint32_t p = Ligne(3);
  const auto saisir = [&](const char* texte, bool echapperSuivant) {
    Ensuite([&, texte, echapperSuivant] {
      if (echapperSuivant)
        Ensuite([&] { QTest::keyClick(static_cast<QLineEdit*>(Kit->EditeurTexte), Qt::Key_Escape); });
      auto* x = static_cast<QLineEdit*>(Kit->EditeurTexte);
      ASSERT_NE(x, nullptr);
      EXPECT_EQ(x->text().toStdString(), TexteInitialEchelon(base, p));
      x->clear();
      QTest::keyClicks(x, texte);
      QTest::keyClick(x, Qt::Key_Return);
    });
    l.EditionModification({3, 3});
  };
  saisir("12", false);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("WinAffVSProfesseurEchelonHorsLimite"));
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, p), 0u);
  // From an empty echelon the entry goes on to the next row, left there with Escape.
  saisir("4", true);
  EXPECT_EQ(fiche->TexteCellule(3, 3), "4");
  saisir("", false);
  EXPECT_EQ(fiche->TexteCellule(3, 3), "");
  EXPECT_EQ(messages.Messages.size(), 1u);
}

TEST_F(ColonnesCarriereTest, ADateEnteredDownItsColumnProposesTheDateValidatedBefore) {
  QMainWindow principale;
  principale.setGeometry(0, 0, 1000, 700);
  principale.show();
  TEnregistreurMessages messages;
  fiche->ChangerCritereTri(ColonneCarriereDateGrade);
  TZoKStringList& l = *fiche->Liste()->ListeInterne();
  std::vector<double> proposees;
  // The first picker: today proposed, 10 December validated; the entry goes on to the next
  // empty cell, whose picker proposes it and is validated; the third one is cancelled.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<TFicheSaisieDateSurPicker*>(w);
    ASSERT_NE(f, nullptr);
    proposees.push_back(f->Calendrier->Date());
    AgirSurProchaineFenetreModale([&](QWidget* w2) {
      auto* f2 = dynamic_cast<TFicheSaisieDateSurPicker*>(w2);
      ASSERT_NE(f2, nullptr);
      proposees.push_back(f2->Calendrier->Date());
      EXPECT_TRUE(saisie.SaisieContinue);
      AgirSurProchaineFenetreModale([&](QWidget* w3) {
        auto* f3 = dynamic_cast<TFicheSaisieDateSurPicker*>(w3);
        ASSERT_NE(f3, nullptr);
        proposees.push_back(f3->Calendrier->Date());
        QTest::mouseClick(f3->BtnCancel, Qt::LeftButton, {}, f3->BtnCancel->rect().center());
      });
      QTest::mouseClick(f2->BtnOk, Qt::LeftButton, {}, f2->BtnOk->rect().center());
    });
    QTest::mouseClick(f->Calendrier, Qt::LeftButton, {}, VersQRect(f->Calendrier->CaseDuJour(10)).center());
    QTest::mouseClick(f->BtnOk, Qt::LeftButton, {}, f->BtnOk->rect().center());
  });
  const std::uint32_t premier = Ligne(3), second = Ligne(4);
  fiche->SelectionnerProfesseurs({premier});
  l.EditionModification({2, 3});
  EXPECT_EQ(proposees, (std::vector<double>{cctJour(2026, 12, 30), cctJour(2026, 12, 10), cctJour(2026, 12, 10)}));
  EXPECT_FALSE(saisie.SaisieContinue);
  EXPECT_EQ(saisie.DerniereDateSaisie, cctJour(2026, 12, 10));
  EXPECT_EQ(NombreColonneCarriere(base, premier, ColonneCarriereDateGrade), static_cast<std::int32_t>(cctJour(2026, 12, 10)));
  EXPECT_EQ(NombreColonneCarriere(base, second, ColonneCarriereDateGrade), static_cast<std::int32_t>(cctJour(2026, 12, 10)));
  // Sorted on the edited column: the re-sort is pending.
  EXPECT_TRUE(etat->Tri.TriEnAttente);
  EXPECT_TRUE(messages.Messages.empty());
  principale.close();
}

}  // namespace
}  // namespace brevanor::test
