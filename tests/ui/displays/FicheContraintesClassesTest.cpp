// The class constraints window offscreen on a school built through the product's orders: the
// message without a class, red and grey crosses read at computed points of the painted grid, a
// click on each, the two half-cells of a succession, the maximum and quick-entry questions, the
// deletion of a row, and the consultation form.
#include "ui/displays/FicheContraintesClasses.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <memory>
#include <set>

#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "model/reference/Matieres.h"
#include "ui/displays/models/EcoleCoursDeRessource.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

using TCMC = TContrainteMatiereClasse;

class TContexteContraintesEssai : public IContexteContraintesClasses {
 public:
  TNetBase* BaseEssai = nullptr;
  std::vector<std::uint32_t> Classes;
  bool Consultation = false;
  int Actualisations = 0;
  TFormAffichageZOK* Fenetre = nullptr;

  std::uint32_t NombreElementsSelectionnes(std::uint8_t) override { return static_cast<std::uint32_t>(Classes.size()); }
  bool RessourceElementAffichage(std::uint8_t, std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) override {
    if (element >= Classes.size()) return false;
    genre = GenreClasse;
    numero = Classes[element];
    return true;
  }
  TNetBase* Base() override { return BaseEssai; }
  bool ModeConsultation() override { return Consultation; }
  bool GrandesPolices() override { return false; }
  bool GestionCodeMatiere() override { return false; }
  void ExecuterAvecPatience(const std::function<void()>& travail) override {
    ++Patiences;
    travail();
  }
  int Patiences = 0;
  void ActualiserAffichageCourant() override {
    ++Actualisations;
    if (Fenetre != nullptr) Fenetre->Actualiser(1);
  }
};

class FicheContraintesClassesTest : public KitTest, public essai::EcoleCoursDeRessource {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
    std::vector<std::uint32_t> m = ecole.Matieres;
    std::sort(m.begin(), m.end(), [&](std::uint32_t x, std::uint32_t y) {
      return TMatiere::RangLibelle(base, x) < TMatiere::RangLibelle(base, y);
    });
    A = m[0];
    B = m[1];
    M3 = m[2];
    C0 = ecole.Classes[0];
    C1 = ecole.Classes[1];
    Contexte.BaseEssai = base;
  }
  void TearDown() override {
    Fiche.reset();
    Liberer();
    KitTest::TearDown();
  }
  void Ouvrir(std::vector<std::uint32_t> classes) {
    Contexte.Classes = std::move(classes);
    Fiche = std::make_unique<TFicheAffContrainteClasse>(Etat, Contexte);
    Contexte.Fenetre = Fiche.get();
    Fiche->Disposition.NiveauLargeur = 4;
    Fiche->Disposition.NiveauHauteur = 4;
    Fiche->resize(640, 300);
    Fiche->show();
    Fiche->Entrer();
  }
  // A cell (list column of that name, list row) in the window's coordinates.
  QRect Cellule(const std::string& colonne, int ligne) {
    TZoKStringList* l = Fiche->ListeContraintesClasse->ListeInterne();
    const int c = Fiche->ListeContraintesClasse->GetRangColonneNommee(colonne) - 1;
    const QRect r = VersQRect(l->RectangleDeCellule(c, ligne));
    return r.translated(l->mapTo(Fiche.get(), QPoint(0, 0)));
  }
  int Ligne(std::uint32_t m1, std::uint32_t m2) {
    const int r = Fiche->Table().RangDesMatieres(base, m1, m2);
    EXPECT_GE(r, 0);
    return Fiche->LigneDeRang(static_cast<std::size_t>(std::max(r, 0)));
  }
  void Cliquer(const QPoint& fenetre) {
    TZoKStringList* l = Fiche->ListeContraintesClasse->ListeInterne();
    const QPoint p = fenetre - l->mapTo(Fiche.get(), QPoint(0, 0));
    QTest::mousePress(l, Qt::LeftButton, {}, p);
    QTest::mouseRelease(l, Qt::LeftButton, {}, p);
  }
  // The point on the cross's stroke of the mark picture centred in that rectangle.
  static QPoint PointCroix(const QRect& r) {
    return QPoint(r.left() + (r.width() - 18) / 2 + 11, r.top() + (r.height() - 18) / 2 + 10);
  }
  // The colours within a cell (its border left out), and the pixels that pass the test.
  static int Couleurs(const QImage& image, const QRect& r) {
    std::set<QRgb> vues;
    for (int y = r.top() + 1; y < r.bottom() - 1; ++y)
      for (int x = r.left() + 1; x < r.right() - 1; ++x) vues.insert(image.pixel(x, y));
    return static_cast<int>(vues.size());
  }
  template <class F>
  static int Pixels(const QImage& image, const QRect& r, F test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  }
  static bool EstRouge(const QColor& c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }
  static bool EstGris(const QColor& c) {
    return std::abs(c.red() - c.blue()) < 40 && c.red() > 90 && c.red() < 200 && std::abs(c.red() - c.green()) < 30;
  }

  TEtatContraintesClasses Etat;
  TContexteContraintesEssai Contexte;
  std::unique_ptr<TFicheAffContrainteClasse> Fiche;
  std::uint32_t A = 0, B = 0, M3 = 0, C0 = 0, C1 = 0;
};

TEST_F(FicheContraintesClassesTest, WithoutASelectedClassOnlyTheMessageShows) {
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 1, 0, false, false));
  Ouvrir({});
  EXPECT_TRUE(Fiche->PanelMessageContraintes->isVisible());
  EXPECT_FALSE(Fiche->PanelFenetreContraintesClasse->isVisible());
  Contexte.Classes = {C0};
  Fiche->Actualiser(1);
  EXPECT_FALSE(Fiche->PanelMessageContraintes->isVisible());
  EXPECT_TRUE(Fiche->PanelFenetreContraintesClasse->isVisible());
  EXPECT_EQ(Contexte.Patiences, 0);
  // Three selected elements (a class twice counts once): the refresh waits under the window.
  Contexte.Classes = {C0, C1, C0};
  Fiche->Actualiser(1);
  EXPECT_EQ(Contexte.Patiences, 1);
  EXPECT_EQ(Fiche->ClassesSelectionnees(), (std::vector<std::uint32_t>{C0, C1}));
}

TEST_F(FicheContraintesClassesTest, SortingOnAKindColumnPutsThePairsHeldByAllLast) {
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C1, A, B, 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C0, A, M3, 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C0, B, M3, 0, 0, false, false));
  Ouvrir({C0, C1});
  EXPECT_EQ(Fiche->Table().RangDesMatieres(base, A, B), 0);
  // The kept selection follows its pair.
  Fiche->ListeContraintesClasse->SelectionnerLigne(1);
  Fiche->ListeContraintesClasse->SetColonneTri(1, "4");
  Fiche->ListeContraintesClasseSurTrierColonnes();
  EXPECT_EQ(Fiche->Table().RangDesMatieres(base, B, M3), 0);
  EXPECT_EQ(Fiche->Table().RangDesMatieres(base, A, M3), 1);
  EXPECT_EQ(Fiche->Table().RangDesMatieres(base, A, B), 2);
  ASSERT_EQ(Fiche->ListeContraintesClasse->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(Fiche->ListeContraintesClasse->LigneSelectionnee(1), 3u);
}

TEST_F(FicheContraintesClassesTest, CrossesAreRedForBothClassesGreyForOneAndAClickSwitchesThem) {
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C1, A, B, 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C0, A, M3, 1, 0, false, false));
  Ouvrir({C0, C1});
  ASSERT_EQ(Fiche->Table().Nombre(), 2u);
  EXPECT_EQ(Fiche->ListeContraintesClasse->FixedRows(), 4);
  QImage image = KitTest::Rendu(*Fiche, "FicheAffContrainteClasse");
  const QRect rouge = Cellule("4", Ligne(A, B)), grise = Cellule("4", Ligne(A, M3));
  EXPECT_TRUE(EstRouge(image.pixelColor(PointCroix(rouge)))) << image.pixelColor(PointCroix(rouge)).name().toStdString();
  EXPECT_TRUE(EstGris(image.pixelColor(PointCroix(grise)))) << image.pixelColor(PointCroix(grise)).name().toStdString();
  // The headers: a pencil drawn in row 2 of each kind column, "Nouveau" in navy on the creation row.
  for (const char* colonne : {"3", "6", "8"}) EXPECT_GT(Couleurs(image, Cellule(colonne, 2)), 3) << colonne;
  EXPECT_EQ(Couleurs(image, Cellule("2", 2)), 1);
  EXPECT_GT(Pixels(image, Cellule("1", 3), [](const QColor& c) { return c.blue() > 90 && c.red() < 60; }), 5);
  // No cross where no class has the kind.
  const QRect vide = Cellule("3", Ligne(A, B));
  EXPECT_FALSE(EstRouge(image.pixelColor(PointCroix(vide))));
  // The red cross: deleted for both; the grey one: created for the class that lacks it.
  Cliquer(rouge.center());
  EXPECT_EQ(TCMC::Numero(base, C0, A, B, 1), 0u);
  EXPECT_EQ(TCMC::Numero(base, C1, A, B, 1), 0u);
  Cliquer(Cellule("4", Ligne(A, M3)).center());
  EXPECT_NE(TCMC::Numero(base, C1, A, M3, 1), 0u);
  image = KitTest::Rendu(*Fiche, "FicheAffContrainteClasseApresClics");
  EXPECT_TRUE(EstRouge(image.pixelColor(PointCroix(Cellule("4", Ligne(A, M3))))));
  EXPECT_GE(Contexte.Actualisations, 2);
}

TEST_F(FicheContraintesClassesTest, ASuccessionShowsTwoHalfCellsAndTheLowerHalfAddressesBThenA) {
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 3, 0, false, false));
  Ouvrir({C0});
  const QRect c = Cellule("6", Ligne(A, B));
  EXPECT_EQ(c.height(), DimensionsContraintesClasses(4, 4, false).HauteurLigne + 10);
  const QRect haut(c.left(), c.top(), c.width(), c.height() / 2);
  const QRect bas(c.left(), c.top() + c.height() / 2 + 1, c.width(), c.height() - c.height() / 2 - 1);
  QImage image = KitTest::Rendu(*Fiche, "FicheAffContrainteClasseSuccession");
  EXPECT_TRUE(EstRouge(image.pixelColor(PointCroix(haut))));
  EXPECT_FALSE(EstRouge(image.pixelColor(PointCroix(bas))));
  Cliquer(QPoint(c.center().x(), c.bottom() - 2));
  EXPECT_NE(TCMC::Numero(base, C0, B, A, 3), 0u);
  EXPECT_NE(TCMC::Numero(base, C0, A, B, 3), 0u);
  image = KitTest::Rendu(*Fiche, "FicheAffContrainteClasseSuccession2");
  EXPECT_TRUE(EstRouge(image.pixelColor(PointCroix(bas))));
}

TEST_F(FicheContraintesClassesTest, AMaximumCellAsksTheValueAndThePencilRowRunsTheQuickEntry) {
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C0, A, M3, 1, 0, false, false));
  Ouvrir({C0, C1});
  int courant = -2;
  Fiche->ChoisirMaximum = [&](std::uint8_t genre, int c, const TRect&) {
    EXPECT_EQ(genre, 5);
    courant = c;
    return 4;
  };
  Cliquer(Cellule("8", Ligne(A, B)).center());
  EXPECT_EQ(courant, 0);
  EXPECT_EQ(TCMC::GetMaxHeures(base, TCMC::Numero(base, C1, A, B, 5)), 4u);
  // The click selected its row: the quick entry then offers the selection.
  EXPECT_EQ(Fiche->ListeContraintesClasse->NombreLignesSelectionnees(), 1);
  Fiche->ListeContraintesClasse->ViderSelection();
  // The quick entry of column "3" over every row (none selected): offered as an assignment.
  bool offertAffecter = false, offertSelection = true;
  Fiche->SaisieRapide = [&](std::uint8_t genre, bool& affecter, bool& selection) {
    EXPECT_EQ(genre, 0);
    offertAffecter = affecter;
    offertSelection = selection;
    return true;
  };
  Cliquer(Cellule("3", 2).center());
  EXPECT_TRUE(offertAffecter);
  EXPECT_FALSE(offertSelection);
  for (const std::uint32_t c : {C0, C1}) {
    EXPECT_NE(TCMC::Numero(base, c, A, B, 0), 0u);
    EXPECT_NE(TCMC::Numero(base, c, A, M3, 0), 0u);
  }
  // The maximum column at once, "none" deleting.
  Fiche->SaisieRapideMaximum = [](std::uint8_t genre, int& valeur, bool&) {
    EXPECT_EQ(genre, 5);
    valeur = 0;
    return true;
  };
  Cliquer(Cellule("8", 2).center());
  EXPECT_EQ(TCMC::Numero(base, C1, A, B, 5), 0u);
}

TEST_F(FicheContraintesClassesTest, TheCreationRowMakesThePairForEveryClassAndSelectsIt) {
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 1, 0, false, false));
  Ouvrir({C0, C1});
  std::vector<int> questions;
  Fiche->ChoisirMatiere = [&](int numero, const TRect&) -> std::uint32_t {
    questions.push_back(numero);
    if (numero == 2) {
      EXPECT_TRUE(Fiche->EnCreation());
      // While the row is being filled, a cell click changes nothing.
      Cliquer(Cellule("4", Ligne(A, B)).center());
    }
    return numero == 1 ? M3 : B;
  };
  Cliquer(Cellule("1", 3).center());
  EXPECT_EQ(questions, (std::vector<int>{1, 2}));
  EXPECT_FALSE(Fiche->EnCreation());
  EXPECT_NE(TCMC::Numero(base, C0, A, B, 1), 0u);
  for (const std::uint32_t c : {C0, C1}) EXPECT_NE(TCMC::Numero(base, c, M3, B, 1), 0u);
  ASSERT_EQ(Fiche->ListeContraintesClasse->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(static_cast<int>(Fiche->ListeContraintesClasse->LigneSelectionnee(1)) - 1,
            Fiche->Table().RangDesMatieres(base, B, M3));
  // Cancelled on the first subject: nothing made.
  Fiche->ChoisirMatiere = [](int, const TRect&) -> std::uint32_t { return 0; };
  Cliquer(Cellule("1", 3).center());
  EXPECT_EQ(Fiche->Table().Nombre(), 2u);
}

TEST_F(FicheContraintesClassesTest, DeletingARowRemovesItsConstraintsAfterTheQuestion) {
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C1, A, M3, 1, 0, false, false));
  Ouvrir({C0, C1});
  Fiche->ListeContraintesClasse->SelectionnerLigne(Fiche->Table().RangDesMatieres(base, A, B) + 1);
  bool reponse = false;
  Fiche->ConfirmerSuppression = [&] { return reponse; };
  Fiche->ListeContraintesClasseSurSuppression();
  EXPECT_NE(TCMC::Numero(base, C0, A, B, 1), 0u);
  reponse = true;
  Fiche->ListeContraintesClasse->SelectionnerLigne(Fiche->Table().RangDesMatieres(base, A, B) + 1);
  Fiche->ListeContraintesClasseSurSuppression();
  EXPECT_EQ(TCMC::Numero(base, C0, A, B, 1), 0u);
  EXPECT_NE(TCMC::Numero(base, C1, A, M3, 1), 0u);
  EXPECT_EQ(Fiche->Table().Nombre(), 1u);
}

TEST_F(FicheContraintesClassesTest, TheConsultationFormHasTwoFixedRowsAndNoEdit) {
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 1, 0, false, false));
  Contexte.Consultation = true;
  Ouvrir({C0, C1});
  EXPECT_EQ(Fiche->ListeContraintesClasse->FixedRows(), 2);
  EXPECT_EQ(Fiche->ListeContraintesClasse->ZoKOptions() & (AvecCreation | AvecSuppression), 0);
  int questions = 0;
  Fiche->SaisieRapide = [&](std::uint8_t, bool&, bool&) { return ++questions > 0; };
  Cliquer(Cellule("4", Ligne(A, B)).center());
  Cliquer(Cellule("3", 1).center());
  EXPECT_EQ(TCMC::Numero(base, C1, A, B, 1), 0u);
  EXPECT_NE(TCMC::Numero(base, C0, A, B, 1), 0u);
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(Contexte.Actualisations, 0);
}

TEST_F(FicheContraintesClassesTest, TheShowOnlyBoxKeepsTheFlagAndLeavesOutSubjectsTheClassDoesNotTeach) {
  (void)Cours({0}, {{GenreClasse, C0}}, 1, 0);
  (void)Cours({1}, {{GenreClasse, C0}}, 1, 1);
  ASSERT_TRUE(TCMC::Creer(base, C0, ecole.Matieres[0], ecole.Matieres[1], 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C0, ecole.Matieres[0], ecole.Matieres[2], 1, 0, false, false));
  Ouvrir({C0});
  EXPECT_EQ(Fiche->Table().Nombre(), 2u);
  Fiche->CBAfficherUniquement->SetChecked(true);
  Fiche->CBAfficherUniquementClick();
  EXPECT_TRUE(Etat.AfficherUniquement);
  EXPECT_EQ(Fiche->Table().Nombre(), 1u);
  // The flag outlives the window.
  Fiche.reset();
  Ouvrir({C0});
  EXPECT_TRUE(Fiche->CBAfficherUniquement->Checked());
  EXPECT_EQ(Fiche->Table().Nombre(), 1u);
}

}  // namespace
}  // namespace brevanor
