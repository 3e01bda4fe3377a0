// The choice dialog of undetermined students offscreen, opened by a real filling run on a
// school built through the product's orders: ticks and greyed cells read at computed points of
// the painted dialog, clicks on the cells, OK writing the choice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>

#include "kernel/Traduire.h"
#include "ui/coursedialogs/FicheRemplissageGroupes.h"
#include "ui/coursedialogs/models/EcoleRemplissage.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {
namespace {

using V = std::vector<std::uint32_t>;

// Three generated parts in one group: girls, the option's followers, the first half in name
// order (and the second half). Lea (girl, option, first half) is in part Z, which excludes
// the option part; Paul (option, first half) and Zoe (girl, second half) hesitate too.
class FicheRemplissageTest : public KitTest, public essai::EcoleRemplissage {
 protected:
  // The base fixture comes up before Construire, and the parts must exist before the groups and
  // students that refer to them. Lea goes into Z last, through the same assignment call the
  // product uses, because that link is what later greys her option cell.
  void SetUp() override {
    KitTest::SetUp();
    Construire();
    const std::uint32_t classe = Classe("4B");
    const std::uint32_t matiere = ecole.Matieres[0];
    filles = Partie(Partition(classe, "Sexe"), "Filles", GenerationPourSexe, 1);
    option = Partie(Partition(classe, "Option"), "Option", GenerationPourMatiere, matiere);
    const std::uint32_t demi = Partition(classe, "Demi");
    // The halves split the class in name order: of Lea, Paul and Zoe, the first two fall in M1 and
    // Zoe in M2. The last test reads exactly this split back.
    m1 = Partie(demi, "M1", GenerationPourDedoublement, 1);
    m2 = Partie(demi, "M2", GenerationPourDedoublement, 2);
    const std::uint32_t z = Partie(Partition(classe, "Z"), "Z", GenerationManuelle, 0);
    groupe = Groupe("Langues", {{GenrePartieDeClasse, filles},
                                {GenrePartieDeClasse, option},
                                {GenrePartieDeClasse, m1},
                                {GenrePartieDeClasse, m2}});
    (void)Groupe("GZ", {{GenrePartieDeClasse, z}, {GenrePartieDeClasse, option}});
    // The third argument marks a girl. Each student ends up matching more than one part of the
    // group: Lea has Filles and M1 besides the refused option, Paul has Option and M1, Zoe has
    // Filles and M2. That is why the run has to ask.
    lea = Eleve("Lea", classe, true);
    Suit(lea, matiere);
    paul = Eleve("Paul", classe);
    Suit(paul, matiere);
    zoe = Eleve("Zoe", classe, true);
    EXPECT_TRUE(AffecterEleveARessource(base, z, lea, GenrePartieDeClasse, true));
  }
  void TearDown() override {
    // Undoes SetUp in reverse order, the school first and the base fixture last.
    Liberer();
    KitTest::TearDown();
  }
  // The cell of (student, part) in the dialog's coordinates.
  QRect Cellule(QWidget* d, std::uint32_t eleve, std::uint32_t partie) {
    // Needs Cadre set and both numbers listed by the frame, since their positions become grid
    // indexes. For Lea and M1 the positions are 0 and 2, which gives column 3, past the leading
    // column, and the first row under the fixed ones. The one-pixel inset keeps the cell borders
    // out of the pixel counts.
    const auto& eleves = Cadre->Eleves();
    const auto& parties = Cadre->Parties();
    const int r = static_cast<int>(std::find(eleves.begin(), eleves.end(), eleve) - eleves.begin());
    const int c = static_cast<int>(std::find(parties.begin(), parties.end(), partie) - parties.begin());
    TZoKStringList* l = Cadre->FListeChoix->ListeInterne();
    const QRect q = VersQRect(l->RectangleDeCellule(c + 1, TFrameChoixPartieEleve::LignesFixes + r));
    return q.translated(l->mapTo(d, QPoint(0, 0))).adjusted(1, 1, -1, -1);
  }
  static int Verts(const QImage& image, const QRect& r) {
    int n = 0;
    // QRect's bottom and right are inclusive, hence the <= bounds. A pixel counts when green leads
    // both other channels by more than 40: (0, 128, 0) does, while a neutral grey such as (192,
    // 192, 192) never can.
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.green() > c.red() + 40 && c.green() > c.blue() + 40) ++n;
      }
    return n;
  }
  // The share of the cell's pixels in the list's disabled colour.
  static double PartGrise(const QImage& image, const QRect& r) {
    // The comparison is exact, so one differing channel value excludes a pixel. The cast comes
    // before the division to keep the fraction: 95 matching pixels out of 100 give 0.95, where
    // integer division would give 0.
    const QRgb gris = VersQColor(clBtnFace).rgb();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) == gris;
    return static_cast<double>(n) / (r.width() * r.height());
  }
  void Clic(QWidget* d, const QRect& r) {
    TZoKStringList* l = Cadre->FListeChoix->ListeInterne();
    // Reverses the mapping done in Cellule, because the mouse events go straight to the inner list
    // and carry positions in its own coordinates. The widget d must be an ancestor of that list.
    const QPoint p = l->mapFrom(d, r.center());
    QTest::mousePress(l, Qt::LeftButton, {}, p);
    QTest::mouseRelease(l, Qt::LeftButton, {}, p);
  }

  std::uint32_t filles = 0, option = 0, m1 = 0, m2 = 0, groupe = 0, lea = 0, paul = 0, zoe = 0;
  // Borrowed from the open dialog: each modal action that clicks or measures cells sets it first,
  // since Cellule and Clic dereference it without a test.
  TFrameChoixPartieEleve* Cadre = nullptr;
};

TEST_F(FicheRemplissageTest, TicksMoveAndUntickRefusedPartsGreyOkWritesTheChoice) {
  // Proves that the action ran. Without it, a run that opened no window would skip the checks
  // inside the lambda in silence.
  bool vu = false;
  // Registered before the filling run, which blocks in the dialog's own loop until a button closes
  // it. The locals captured by reference outlive that call.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    Cadre = dynamic_cast<TFrameChoixPartieEleve*>(d->Cadre());
    ASSERT_NE(Cadre, nullptr);
    vu = true;
    EXPECT_EQ(Cadre->Eleves(), (V{lea, paul, zoe}));
    EXPECT_EQ(Cadre->Parties(), (V{filles, option, m1, m2}));
    EXPECT_EQ(d->Caption().toStdString(), TraduireOuCle("FrameChoixPartieDEleveTitre") + " Langues");
    EXPECT_GE(d->ClientWidth(), Cadre->FListeChoix->LargeurNecessaire());
    EXPECT_EQ(Cadre->FListeChoix->ListeInterne()->FixedRows(), 2);

    QImage image = KitTest::Rendu(*d, "ChoixPartiesIndetermines");
    // Lea: the option part is refused, M2 is not hers: both grey; Filles and M1 tickable.
    EXPECT_GT(PartGrise(image, Cellule(d, lea, option)), 0.9);
    EXPECT_GT(PartGrise(image, Cellule(d, lea, m2)), 0.9);
    EXPECT_LT(PartGrise(image, Cellule(d, lea, filles)), 0.1);
    EXPECT_LT(PartGrise(image, Cellule(d, lea, m1)), 0.1);
    EXPECT_EQ(Verts(image, Cellule(d, lea, filles)), 0);

    Clic(d, Cellule(d, lea, filles));
    // An image is a snapshot, so the dialog is painted again after a click before any pixel is
    // read.
    image = KitTest::Rendu(*d, "ChoixPartiesIndeterminesFilles");
    EXPECT_GT(Verts(image, Cellule(d, lea, filles)), 3);
    // A student holds one tick at most: choosing M1 while Filles is ticked clears Filles.
    Clic(d, Cellule(d, lea, m1));
    image = KitTest::Rendu(*d, "ChoixPartiesIndeterminesM1");
    EXPECT_EQ(Verts(image, Cellule(d, lea, filles)), 0) << "the tick moves";
    EXPECT_GT(Verts(image, Cellule(d, lea, m1)), 3);
    Clic(d, Cellule(d, lea, option));  // greyed: nothing
    Clic(d, Cellule(d, paul, option));
    Clic(d, Cellule(d, zoe, m2));
    Clic(d, Cellule(d, zoe, m2));  // unticked: Zoe stays without a part of hers
    image = KitTest::Rendu(*d, "ChoixPartiesIndeterminesFin");
    EXPECT_EQ(Verts(image, Cellule(d, lea, option)), 0);
    EXPECT_GT(Verts(image, Cellule(d, paul, option)), 3);
    EXPECT_EQ(Verts(image, Cellule(d, zoe, m2)), 0);
    // Closing the dialog lets the filling run below return, so this stays the last use of d.
    d->Bouton(BVBOK)->Cliquer();
  });
  V remplis, aExtraire;
  EXPECT_TRUE(RemplirGroupesAutomatiquement(base, {groupe}, DialoguesRemplissageKit(base, false), false, remplis,
                                            aExtraire));
  EXPECT_TRUE(vu);
  // The group counts as filled although Zoe was left without a part.
  EXPECT_EQ(remplis, V{groupe});
  // Lea in M1 alone also shows that the click on her greyed option cell neither added a link nor
  // took her tick away.
  EXPECT_EQ(ElevesDe(m1), V{lea});
  EXPECT_EQ(ElevesDe(option), V{paul});
  EXPECT_TRUE(ElevesDe(filles).empty());
  EXPECT_TRUE(ElevesDe(m2).empty());
}

TEST_F(FicheRemplissageTest, CancelWritesNothing) {
  // Taken as a baseline because SetUp has already written links, Lea's place in Z among them.
  const std::size_t liens = NombreLiens();
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    Cadre = dynamic_cast<TFrameChoixPartieEleve*>(d->Cadre());
    ASSERT_NE(Cadre, nullptr);
    Clic(d, Cellule(d, lea, filles));
    EXPECT_EQ(NombreLiens(), liens + 1) << "the tick is tried on the base";
    d->Bouton(BVBCancel)->Cliquer();
  });
  V remplis, aExtraire;
  EXPECT_FALSE(RemplirGroupesAutomatiquement(base, {groupe}, DialoguesRemplissageKit(base, false), false, remplis,
                                             aExtraire));
  // Back to the baseline: the link added by the tick has been withdrawn, not merely left out of
  // the result.
  EXPECT_EQ(NombreLiens(), liens);
}

TEST_F(FicheRemplissageTest, TheClosingBoxOffersToExtractTheGroupSetAside) {
  // Reuses M1 and M2, which also belong to the first group. Each student matches just one of the
  // two halves, so this group can be filled without a question.
  const std::uint32_t demi = Groupe("Demi", {{GenrePartieDeClasse, m1}, {GenrePartieDeClasse, m2}});
  bool vu = false;
  // With two groups in the run, the next modal window is the report and not the choice dialog.
  // Cadre stays null here, so Cellule and Clic must not be called.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    vu = true;
    INCheckBox& n = CommeNCheckBox(d);
    EXPECT_EQ(n.GetTitreMessage().toStdString(), TraduireOuCle("WinAffRelationRessourceEleveCeratinsGroupesNonTraites"));
    ASSERT_EQ(n.NombreVisibles(), 1);
    EXPECT_FALSE(n.EstCoche(n.NomVisible(1))) << "unchecked at first";
    (void)KitTest::Rendu(*d, "RemplissageGroupesRapport");
    // Ticking the box is what puts the group in aExtraire. Visible names are numbered from 1.
    n.SetCoche(n.NomVisible(1), true);
    // The information box's one button.
    for (int code = 0; code < NombreBoutonsBD; ++code)
      if (TBVbsSkinButton* b = d->Bouton(code)) {
        b->Cliquer();
        break;
      }
  });
  V remplis, aExtraire;
  EXPECT_TRUE(RemplirGroupesAutomatiquement(base, {groupe, demi}, DialoguesRemplissageKit(base, false), false, remplis,
                                            aExtraire));
  EXPECT_TRUE(vu);
  EXPECT_EQ(remplis, V{demi});
  EXPECT_EQ(aExtraire, V{groupe});
  // These links come from the second group alone, the first having been set aside for its
  // undecided students.
  EXPECT_EQ(ElevesDe(m1), (V{lea, paul}));
  EXPECT_EQ(ElevesDe(m2), V{zoe});
}

}  // namespace
}  // namespace brevanor
