// The structure window's dialog contents opened offscreen over bases built through the orders
// and painted: the alignment frame with its per-class entries enabled for a headcount of -1
// and its running total; the MEF detail without the class-size column when the MEF agree.
#include "forecast/windows/DialoguesStructurePRV.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <memory>

#include "forecast/windows/models/EssaiStructures.h"
#include "model/forecast/RelationsStructureMatiereMEF.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

// Shared setup for both tests: the structures base of EssaiStructures with the kit's context and a
// test application on top of it, so that dialogs can be built and painted.
class DialoguesStructurePRVTest : public EssaiStructures {
 protected:
  void SetUp() override {
    EssaiStructures::SetUp();
    Kit = std::make_unique<TContexteKit>();
    // The application is handed over by address and remains a member of the fixture, so it has to
    // be withdrawn before the fixture goes.
    InstallerApplicationKit(&Application);
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the application's address is withdrawn first, then the kit's
    // context is destroyed, and the base is closed last.
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiStructures::TearDown();
  }
  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
};

TEST_F(DialoguesStructurePRVTest, AlignmentFrameEnablesThePerClassEntriesAndAddsThemUp) {
  const std::uint32_t m1 = MefNiveau("M1");
  const std::uint32_t maths = Matiere("MATHS");
  const std::uint32_t r1 = RelationDe(m1, maths, 4 * Heure);
  const std::uint32_t a = ClassePrev("A", {r1}), b = ClassePrev("B", {r1});
  // The headcounts 25 and 22 are what the frame's total is checked against: 25 + 22 = 47.
  EffectifService(ServiceClasse(a, maths), 25);
  EffectifService(ServiceClasse(b, maths), 22);
  const std::uint32_t s = StructureDuService(ServiceClasse(a, maths));
  TResultatParCode* r = nullptr;
  // Grouping the two classes' structures makes the alignment; the model below is then opened on
  // the first one's number, s, and still finds both classes.
  ASSERT_TRUE(RegrouperStructuresClassePrev(Base, {s, StructureDuService(ServiceClasse(b, maths))}, &r, 0)) << Texte(r);

  TEffectifAlignement modele(Base, s);
  std::unique_ptr<TFrameEffectifStructureClassePrev> cadre(CreerCadreSkin<TFrameEffectifStructureClassePrev>(nullptr));
  cadre->Configurer(&modele);
  cadre->show();
  ASSERT_EQ(cadre->Saisies.size(), 2u);
  EXPECT_TRUE(cadre->RBParClasse->Checked());
  EXPECT_TRUE(cadre->Saisies[0]->isEnabled());
  EXPECT_FALSE(cadre->EditGlobal->isEnabled());
  EXPECT_EQ(cadre->LabelEffectifParClasse->text().toStdString(), "Soit un effectif total de 47 pour l'alignement");
  EXPECT_GE(cadre->width(), 400);
  // The entries stand right of the widest label, one under the other.
  EXPECT_GT(cadre->Saisies[0]->x(), cadre->Libelles[0]->geometry().right());
  EXPECT_GT(cadre->Saisies[1]->y(), cadre->Saisies[0]->geometry().bottom());
  // Replacing 22 by 30 must update the label at once: 25 + 30 = 55, with no other call in between.
  cadre->Saisies[1]->setText("30");
  EXPECT_EQ(cadre->LabelEffectifParClasse->text().toStdString(), "Soit un effectif total de 55 pour l'alignement");
  const QImage image = KitTest::Rendu(*cadre, "structure-prv-alignement");
  // Two pixels are taken off each side so that the entry's border is not counted as ink.
  const QRect saisie = cadre->Saisies[1]->geometry().adjusted(2, 2, -2, -2);
  int encre = 0;
  for (int y = saisie.top(); y <= saisie.bottom(); ++y)
    for (int x = saisie.left(); x <= saisie.right(); ++x) encre += image.pixelColor(x, y).lightness() < 140 ? 1 : 0;
  EXPECT_GT(encre, 5);  // "30" written in its entry
  cadre->RBGlobal->SetChecked(true);
  // The choice is changed from code here, so the enabling is applied by an explicit call before
  // the entries are checked.
  cadre->AppliquerActivation();
  EXPECT_TRUE(cadre->EditGlobal->isEnabled());
  EXPECT_FALSE(cadre->Saisies[0]->isEnabled());
}

TEST_F(DialoguesStructurePRVTest, MEFDetailHidesTheSizesTheMEFShare) {
  // Both MEF have the same size, 24, which is the condition for the class-size column to be
  // hidden.
  const std::uint32_t ma = MefNiveau("A", 24), mb = MefNiveau("B", 24);
  const std::uint32_t maths = Matiere("MATHS");
  const std::uint32_t ra = RelationDe(ma, maths, 4 * Heure), rb = RelationDe(mb, maths, 4 * Heure);
  // One relation gets a headcount of 20, the other a group headcount of 12. The 20 is the figure
  // looked for in the painted cell below, and the group column stays visible.
  Nombre(ra, "TOrdreModifierEffectifRelationMatiereMEF", 20);
  Nombre(rb, "TOrdreModifierEffectifParGroupeRelationMatiereMEF", 12);
  CreerStructures();
  TFicheListeInfosMEFStructurePRV detail(Base, StructureDe(maths));
  detail.show();
  TBVSkinListe& l = *detail.ListeInfos;
  // One title row plus one row for each of the two MEF, so row 1 is the first MEF.
  EXPECT_EQ(l.RowCount(), 1 + 2);
  EXPECT_FALSE(l.ColonneVisible("ColEffectifparClasse"));
  EXPECT_TRUE(l.ColonneVisible("ColEffectifparGroupe"));
  const QImage image = KitTest::Rendu(detail, "structure-prv-detail-mef");
  // The row gives the top and height, the named column the left and width; the result is then
  // moved from the inner list's coordinates to the window's, which are those of the image.
  const TRect rangee = l.RectangleDeCellule(0, 1);
  const QRect effectif = QRect(l.XColonneNommee("ColEffectif"), rangee.Top, l.GetLargeurColonneNommee("ColEffectif"),
                               rangee.Hauteur())
                             .translated(l.ListeInterne()->mapTo(&detail, QPoint(0, 0)))
                             .adjusted(1, 1, -1, -1);
  // "20" right-aligned: ink in the right half of the cell only.
  int gauche = 0, droite = 0;
  // The centre column of pixels counts as right, since the comparison is strict. A left-aligned or
  // centred "20" would leave ink on the left and fail the zero check.
  for (int y = effectif.top(); y <= effectif.bottom(); ++y)
    for (int x = effectif.left(); x <= effectif.right(); ++x)
      if (image.pixelColor(x, y).lightness() < 100) (x < effectif.center().x() ? gauche : droite)++;
  EXPECT_EQ(gauche, 0);
  EXPECT_GT(droite, 3);
}

}  // namespace
}  // namespace brevanor::test
