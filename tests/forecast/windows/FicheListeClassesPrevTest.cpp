// The forecast class list window built through its registration, installed offscreen over
// classes made by the orders and painted: names at their cell's left, headcounts at its right;
// the headcount cell of a class with two MEF opens the MEF choice, its selection is the logic's.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <memory>

#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/orders/ResultatParCode.h"
#include "ui/kit/controls/HtmlLeger.h"
#include "forecast/windows/FicheListeClassesPrev.h"
#include "forecast/windows/models/EssaiPrevision.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"

namespace brevanor::test {
namespace {

// Checks the window both by what its list answers and by the pixels it paints. A test makes
// classes and MEFs in Base, calls Ouvrir to build and show the window inside Hote, then queries
// the list or measures the ink in a rendered picture. Cellule gives rectangles in Hote's
// coordinates, so the picture handed to Etendue has to be a rendering of Hote. Settings the window
// depends on, such as consultation mode or the column catalogue, are put in place before Ouvrir; a
// class made after it is followed by Actualiser.
class FicheListeClassesPrevTest : public EssaiPrevision {
 protected:
  void SetUp() override {
    EssaiPrevision::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    // The registered function captures the fixture and reads Base only when it is called, so the
    // registration has to be withdrawn before the fixture goes.
    EnregistrerFicheListeClassePrev([this] { return static_cast<TNetBase*>(Base); });
  }
  // Takes down in the reverse order of use. The window goes before Hote because its controls are
  // Qt descendants of Hote, which would delete them first and leave the window with dangling
  // pointers. The kit and the base go last.
  void TearDown() override {
    Fiche.reset();
    Hote.reset();
    RetirerFicheListeClassePrev();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiPrevision::TearDown();
  }
  void Ouvrir() {
    Hote = std::make_unique<QWidget>();
    Hote->resize(520, 200);
    // The factory returns a more general type; the cast gives null when the name built nothing or
    // another window, which the next line reports.
    Fiche.reset(dynamic_cast<TFicheListeClassePrev*>(ConstruireFiche("TFicheListeClassePrev")));
    ASSERT_NE(Fiche, nullptr);
    Fiche->Installer(Hote.get(), 0);
    Fiche->Liste()->ListeInterne()->SetDefaultRowHeight(18);
    // Showing the host matters beyond painting: Qt's isVisible is true only when the ancestors are
    // shown too, and several tests rely on it.
    Hote->show();
  }
  TBVSkinListe& Liste() { return *Fiche->Liste(); }
  // The row number counts the fixed rows. Only the top and height come from the row's rectangle;
  // the left and width come from the named column. One pixel is dropped on each side to keep the
  // grid lines out of the measurements: a cell of 80 by 18 is measured as 78 by 16.
  QRect Cellule(const char* colonne, int ligne) {
    const TRect rangee = Liste().RectangleDeCellule(0, ligne);
    const QRect r(Liste().XColonneNommee(colonne), rangee.Top, Liste().GetLargeurColonneNommee(colonne),
                  rangee.Hauteur());
    return r.translated(Liste().ListeInterne()->mapTo(Hote.get(), QPoint(0, 0))).adjusted(1, 1, -1, -1);
  }
  // Gives the horizontal extent of the dark pixels as the first dark x and one past the last. Ink
  // from x = 12 to x = 20 gives {12, 21}.
  static std::pair<int, int> Etendue(const QImage& image, const QRect& r) {
    // The bounds start crossed, so a rectangle without ink returns {right + 1, left}; later checks
    // use this to tell blank from written.
    int g = r.right() + 1, d = r.left();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(image.pixel(x, y)) < 110) g = std::min(g, x), d = std::max(d, x + 1);
    return {g, d};
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  std::unique_ptr<QWidget> Hote;
  std::unique_ptr<TFicheListeClassePrev> Fiche;
};

TEST_F(FicheListeClassesPrevTest, NamesLeftHeadcountsRightAndTwoMEFOpenTheChoice) {
  const std::uint32_t x = Mef("X", "Commun"), y = Mef("Y", "Option");
  // 2B is made before 2A, so the row order checked below cannot be the order of creation.
  const std::uint32_t b = ClassePrev("2B"), a = ClassePrev("2A");
  LierMEF(a, x, 20);
  LierMEF(a, y, 5);
  LierMEF(b, x, 12);
  Ouvrir();
  // Row 0 holds the titles and row 1 the creation row, so the first class is on row 2.
  ASSERT_EQ(Liste().FixedRows(), 2);
  ASSERT_EQ(Liste().RowCount(), 2 + 2);  // the unnamed class is no row
  EXPECT_EQ(Fiche->ClasseDeLigne(2), a);
  EXPECT_EQ(Fiche->ClasseDeLigne(3), b);
  const QImage image = KitTest::Rendu(*Hote, "liste-classes-prev");
  const QRect nom = Cellule("ColNom", 2), effectif = Cellule("ColEffectif", 2);
  EXPECT_LT(Etendue(image, nom).first - nom.left(), 6);
  // A blank cell would pass this line, since Etendue then starts at right + 1. The upper bound of
  // 6 pixels below catches it, because the end is then the cell's left edge.
  EXPECT_GT(Etendue(image, effectif).first - effectif.left(), effectif.width() / 2);  // "25" at the right
  EXPECT_GE(effectif.right() - Etendue(image, effectif).second, 0);
  EXPECT_LT(effectif.right() - Etendue(image, effectif).second, 6);
  const QRect mefs = Cellule("ColMef", 2);
  EXPECT_GT(Etendue(image, mefs).second - Etendue(image, mefs).first, 10);  // "X, Y"
  // The creation row invites a new forecast class, in bold, its long text when it fits.
  const QRect creation = Cellule("ColNom", 1).united(Cellule("ColEffectif", 1));
  QFont gras = Liste().ListeInterne()->font();
  gras.setBold(true);
  const QFontMetrics mg(gras);
  const QString longue = QString::fromStdString("< " + TraduireOuCle("FicListeClassePrevCreationLong") + " >");
  const QString courte = QString::fromStdString("< " + TraduireOuCle("FicListeClassePrevCreationCourt") + " >");
  // Expects the long text only if its bold width is less than the list's, otherwise the short one,
  // so the test holds whatever font is installed.
  const int attendue = mg.horizontalAdvance(longue) < Liste().ListeInterne()->width() ? mg.horizontalAdvance(longue)
                                                                                     : mg.horizontalAdvance(courte);
  // The text runs across columns, hence the united cells. The advance width includes the blank
  // margins around the glyphs while Etendue sees only ink, hence the tolerance of 4 pixels.
  EXPECT_NEAR(Etendue(image, creation).second - Etendue(image, creation).first, attendue, 4);
  // The hints: the name, the MEFs and the level; nothing on the headcount.
  int supplement = 0;
  for (const auto& [colonne, attendu] : {std::pair<std::string, std::string>{"ColNom", Fiche->Infos().GetNom(a)},
                                         {"ColMef", Fiche->Infos().GetMEFs(a)},
                                         {"ColNiveau", Fiche->Infos().GetNiveau(a)},
                                         {"ColEffectif", ""}}) {
    std::string nomColonne = colonne;
    EXPECT_EQ(Liste().SurAccederHint(&Liste(), 0, 2, nomColonne, supplement).toStdString(), attendu) << colonne;
  }
  std::string nomColonne = "ColNom";
  // The loop compares the hints with what Infos itself returns; this literal also fixes the actual
  // value.
  EXPECT_EQ(Liste().SurAccederHint(&Liste(), 0, 2, nomColonne, supplement).toStdString(), "2A");
  // Each header hints its column.
  EXPECT_TRUE(Liste().ListeInterne()->ShowHint);
  EXPECT_EQ(Liste().HintTitre("ColNom").toStdString(), "Nom de la classe");
  EXPECT_EQ(Liste().HintTitre("ColNiveau").toStdString(), "Niveau de la classe");

  std::vector<std::uint32_t> choisies;
  // Takes the place of the MEF choice and records the classes it is asked about.
  Fiche->Infos().ChoixMEF = [&](const std::vector<std::uint32_t>& classes) {
    choisies = classes;
    return false;
  };
  // Displayed columns are numbered from 1 and grid coordinates from 0, hence c - 1 below.
  const int c = Liste().NumeroColonneAffichee(Liste().GetRangColonneNommee("ColEffectif"));
  ASSERT_TRUE(Liste().ListeInterne()->EditerCelluleCourante(TListCoord{c - 1, 2}));
  EXPECT_EQ(choisies, (std::vector<std::uint32_t>{a}));
  // The edited row is the selection the services display reads.
  EXPECT_EQ(InfosAffichageClassePrev(Base).Selection, (std::vector<std::uint32_t>{a}));
}

TEST_F(FicheListeClassesPrevTest, ConsultationHasNoCreationRowAndEditsNothing) {
  const std::uint32_t a = ClassePrev("2A");
  Application.Consultation = true;
  Ouvrir();
  // Without the creation row only the titles are fixed, so the first class moves up to row 1.
  ASSERT_EQ(Liste().FixedRows(), 1);
  EXPECT_EQ(Fiche->ClasseDeLigne(1), a);
  std::vector<std::uint32_t> choisies;
  Fiche->Infos().ChoixMEF = [&](const std::vector<std::uint32_t>& classes) { return !(choisies = classes).empty(); };
  const int c = Liste().NumeroColonneAffichee(Liste().GetRangColonneNommee("ColMef"));
  (void)Liste().ListeInterne()->EditerCelluleCourante(TListCoord{c - 1, 1});
  EXPECT_TRUE(choisies.empty());
  // One class: the explanation shows under its row, and goes once a second class is there.
  ASSERT_TRUE(Fiche->IEhtmlLiteInfos->isVisible());
  const QImage image = KitTest::Rendu(*Hote, "liste-classes-prev-consultation");
  // A widget's geometry is relative to its parent, so the parent's origin is mapped to Hote to
  // compare it with Cellule and the picture.
  const QRect infos = Fiche->IEhtmlLiteInfos->geometry().translated(Fiche->IEhtmlLiteInfos->parentWidget()->mapTo(Hote.get(), QPoint(0, 0)));
  EXPECT_GT(infos.top(), Cellule("ColNom", 1).bottom());
  // The start is below the end only when at least one dark pixel was found, so this proves that
  // text was painted.
  EXPECT_LT(Etendue(image, infos).first, Etendue(image, infos).second);
  EXPECT_TRUE(Fiche->IEhtmlLiteInfos->toPlainText().startsWith(QString::fromUtf8("Les classes prévisionnelles")));
  (void)ClassePrev("2B");
  Fiche->Actualiser(0);
  EXPECT_FALSE(Fiche->IEhtmlLiteInfos->isVisible());
}

// The list writes its columns' default widths into its catalogue rows; placed at a size, it
// takes that size's row height and the catalogue's widths of its level.
TEST_F(FicheListeClassesPrevTest, TheSizeSettingGivesTheRowHeightAndTheCataloguedWidths) {
  (void)ClassePrev("2A");
  TCatalogueColonnesMemoire catalogue;
  // The catalogue is a local reached through a global pointer; it is set before opening so that
  // the list can write its columns there.
  CatalogueColonnesListes() = &catalogue;
  Ouvrir();
  EXPECT_EQ(catalogue.Nombre(), 4u);
  const int nom = Liste().GetLargeurColonneNommee("ColNom");
  TInfosDisposition taille;
  taille.IndexNiveau = 2;
  taille.HauteurLigne = 23;
  taille.TaillePolice = 9;
  TRect place{0, 0, 520, 200};
  Fiche->Placer(taille, place);
  EXPECT_EQ(Liste().ListeInterne()->DefaultRowHeight(), 23);
  // The width is unchanged because the level chosen here was catalogued with the column's default
  // width.
  EXPECT_EQ(Liste().GetLargeurColonneNommee("ColNom"), nom);
  // A width saved at that level is the one shown.
  TLigneCatalogueColonne cle;
  cle.Genre = 2;
  cle.NumeroListe = 36;
  cle.Identifiant = "ColMef";
  std::uint32_t numero = 0;
  ASSERT_EQ(catalogue.Chercher(cle, numero), TStatutCatalogue::Exact);
  TLigneCatalogueColonne ligne = catalogue.Lire(numero);
  // The index is the IndexNiveau of the placement above, so the same placement picks up this
  // width. The row is a copy: without Ecrire the catalogue would keep the old one.
  ligne.Largeurs[2] = 99;
  catalogue.Ecrire(numero, ligne);
  Fiche->Placer(taille, place);
  EXPECT_EQ(Liste().GetLargeurColonneNommee("ColMef"), 99);
  // The window is destroyed here rather than in TearDown, which runs after the local catalogue is
  // gone; the global pointer is then cleared for the same reason.
  Fiche.reset();
  CatalogueColonnesListes() = nullptr;
}

TEST_F(FicheListeClassesPrevTest, TheDistributionShowsTheSelectedClassesPupilsPerMefAndFlagsAnOffPlannedHeadcount) {
  const std::uint32_t x = Mef("X", "Commun"), y = Mef("Y", "Option");
  const std::uint32_t a = ClassePrev("2A"), b = ClassePrev("2B");
  LierMEF(a, x, 20);
  LierMEF(a, y, 5);
  LierMEF(b, x, 12);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierEffectifMEFMEFN(Base, x, 32, &r));
  ASSERT_TRUE(ModifierEffectifMEFMEFN(Base, y, 4, &r));
  Ouvrir();
  Hote->resize(520, 320);
  TRect place{0, 0, 520, 320};
  Fiche->Placer({}, place);
  EXPECT_FALSE(Fiche->PanelListeEffectif->isVisible());  // nothing selected: no MEF row
  // Ranks count the classes from 1, leaving out the two fixed rows: rank 1 is 2A on row 2. The
  // selection is emptied first because selecting adds to it, and the handler is called directly to
  // bring the distribution up to date.
  const auto choisir = [&](std::vector<int> rangs) {
    Liste().ViderSelection();
    for (const int rang : rangs) Liste().SelectionnerLigne(rang);
    Liste().SurSelection(&Liste());
  };
  choisir({1, 2});
  ASSERT_TRUE(Fiche->PanelListeEffectif->isVisible());
  TBVSkinListe& e = *Fiche->ListeEffectif;
  ASSERT_EQ(e.RowCount(), 1 + 2);
  EXPECT_EQ(e.FixedCols(), 1);
  EXPECT_EQ(e.GetLargeurColonneNommee("ColMef"), 150);
  EXPECT_EQ(e.GetLargeurColonneNommee("ColEffectifClasse1"), LargeursRepartitionClassesPrev(520, 2)[1]);
  EXPECT_EQ(e.GetLargeurColonneNommee("ColEffectifClasse2"), LargeursRepartitionClassesPrev(520, 2)[2]);
  EXPECT_LE(Fiche->PanelListeEffectif->height(), Fiche->PanelTitreListeEffectif->height() + 100 + 5);
  EXPECT_EQ(Fiche->PanelTitreListeEffectif->Caption().toStdString(), TraduireOuCle("FicListeClassePrevTitreListeRepartition"));
  const QImage image = KitTest::Rendu(*Hote, "liste-classes-prev-repartition");
  // Does for the distribution list what Cellule does for the class list, again in Hote's
  // coordinates.
  const auto cellule = [&](const std::string& colonne, int ligne) {
    const TRect rangee = e.RectangleDeCellule(0, ligne);
    return QRect(e.XColonneNommee(colonne), rangee.Top, e.GetLargeurColonneNommee(colonne), rangee.Hauteur())
        .translated(e.ListeInterne()->mapTo(Hote.get(), QPoint(0, 0)))
        .adjusted(1, 1, -1, -1);
  };
  const auto rouges = [&](const QRect& z) {
    int n = 0;
    for (int yy = z.top(); yy <= z.bottom(); ++yy)
      for (int xx = z.left(); xx <= z.right(); ++xx) {
        const QColor c = image.pixelColor(xx, yy);
        n += c.red() > 150 && c.green() < 100 && c.blue() < 100;
      }
    return n;
  };
  // X: 32 = 20 + 12, normal; Y: 4 planned for 5 pupils, in red at the cell's right.
  const QRect mefX = cellule("ColMef", 1), mefY = cellule("ColMef", 2);
  EXPECT_EQ(rouges(mefX), 0);
  EXPECT_GT(rouges(mefY.adjusted(mefY.width() / 2, 0, 0, 0)), 0);
  // The code written in the cell's first 100 pixels.
  int encre = 0;
  // The background is sampled from the cell itself, so ink of any colour counts without assuming
  // the skin's colours.
  const QColor fond = image.pixelColor(mefX.right() - 60, mefX.top() + 1);
  for (int yy = mefX.top(); yy <= mefX.bottom(); ++yy)
    for (int xx = mefX.left(); xx < mefX.left() + 100; ++xx) encre += image.pixelColor(xx, yy) != fond;
  EXPECT_GT(encre, 5);
  // 2B has no Y: light grey, nothing written; 2A's Y holds its 5 at the right.
  const QRect vide = cellule("ColEffectifClasse2", 2);
  EXPECT_EQ(image.pixelColor(vide.center()), QColor(225, 225, 225));
  // This is Etendue's result for a blank cell; the grey of 225 is well above its darkness
  // threshold of 110.
  EXPECT_EQ(Etendue(image, vide).first, vide.right() + 1);
  const QRect cinq = cellule("ColEffectifClasse1", 2);
  EXPECT_GT(Etendue(image, cinq).first - cinq.left(), cinq.width() / 2);
  // One class: its own MEFs only; a class without MEF: the panel goes.
  choisir({2});
  // Rank 2 is 2B, linked to X alone: the title row and one MEF.
  EXPECT_EQ(Fiche->ListeEffectif->RowCount(), 1 + 1);
  (void)ClassePrev("2C");
  // The list has to take in 2C before rank 3 exists to be selected.
  Fiche->Actualiser(0);
  choisir({3});
  EXPECT_FALSE(Fiche->PanelListeEffectif->isVisible());
}

}  // namespace
}  // namespace brevanor::test
