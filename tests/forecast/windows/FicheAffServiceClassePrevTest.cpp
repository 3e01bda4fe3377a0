// The services display of a forecast class built through its registration, entered offscreen on
// the class the forecast class list chose, and painted: the switch pictures, a headcount above
// the class's in red, children indented under their father; the switch cell turns a father off.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <memory>

#include "forecast/windows/FicheAffServiceClassePrev.h"
#include "forecast/windows/models/EssaiPrevision.h"
#include "kernel/Traduire.h"
#include "forecast/windows/models/ListeClassesPrev.h"
#include "model/forecast/RelationsServicesClassePrev.h"
#include "model/forecast/ServicesClassePrev.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

// Fixture for the services window: it registers the window, builds it by its class name as the
// application would, and offers helpers that measure painted cells in the window's own
// coordinates.
class FicheAffServiceClassePrevTest : public EssaiPrevision {
 protected:
  void SetUp() override {
    EssaiPrevision::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    // The function reads Base through the fixture each time it is called, so the registration must
    // not outlive the fixture; TearDown withdraws it.
    EnregistrerFicheAffServiceClassePrev([this] { return static_cast<TNetBase*>(Base); });
  }
  void TearDown() override {
    // The window goes first, while its registration, the application, the kit and the base it
    // displays still exist.
    Fiche.reset();
    RetirerFicheAffServiceClassePrev();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiPrevision::TearDown();
  }
  // Creates a service and returns its number, taken from the table's current record straight after
  // the creation; nothing else may touch the table in between. A failure is reported with EXPECT,
  // because ASSERT cannot be used in a function that returns a value.
  std::uint32_t Service(std::uint32_t classe, const std::string& matiere) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerServiceClassePrev(Base, 0, classe, Matiere(matiere), 0, &r)) << Texte(r);
    return NumeroCourantTable(TServicesClassePrev::Table(Base));
  }
  // Places, enters, then shows the window. What it displays depends on the class selection at the
  // time of entry, so a test sets the selection before this call or refreshes afterwards. A failed
  // ASSERT leaves this helper only, not the calling test.
  void Ouvrir() {
    Fiche.reset(dynamic_cast<TFicheAffServiceClassePrev*>(ConstruireFiche("TFicheAffServiceClassePrev")));
    ASSERT_NE(Fiche, nullptr);
    Fiche->resize(760, 260);
    TInfosDisposition d;
    d.TaillePolice = 8;  // the large fonts' first size
    Fiche->Placer(d, Fiche->size(), TRect{0, 0, 760, 260});
    Fiche->Entrer();
    Fiche->ListeServices->ListeInterne()->SetDefaultRowHeight(18);
    Fiche->show();
  }
  // Row 0 is the title, so services start at row 1. The one-pixel margin keeps the cell's edges
  // out of the pixel counts.
  QRect Cellule(const char* colonne, int ligne) {
    TBVSkinListe& l = *Fiche->ListeServices;
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    return QRect(l.XColonneNommee(colonne), rangee.Top, l.GetLargeurColonneNommee(colonne), rangee.Hauteur())
        .translated(l.ListeInterne()->mapTo(Fiche.get(), QPoint(0, 0)))
        .adjusted(1, 1, -1, -1);
  }
  // Both bounds are inclusive because QRect's right and bottom are the last pixels inside the
  // rectangle.
  static int Pixels(const QImage& image, const QRect& r, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  }
  // Scans column by column, so the first dark pixel met is the leftmost one. A cell without ink
  // gives the position just past its right edge.
  static int Gauche(const QImage& image, const QRect& r) {
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y)
        if (image.pixelColor(x, y).lightness() < 100) return x;
    return r.right() + 1;
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  std::unique_ptr<TFicheAffServiceClassePrev> Fiche;
};

// Placed at a size, the list takes its font size; the room its columns leave goes to the subject
// and the discipline in equal shares, more room to both.
TEST_F(FicheAffServiceClassePrevTest, TheSubjectAndTheDisciplineShareTheSpareWidth) {
  const std::uint32_t classe = ClassePrev("2A");
  (void)Service(classe, "MATHS");
  // Chosen before opening, so the window enters directly on the class and lays out its list.
  InfosAffichageClassePrev(Base).Selection = {classe};
  Ouvrir();
  TBVSkinListe& l = *Fiche->ListeServices;
  // Measures how far each column exceeds its base width, 90 or 130 pixels. The widths are read at
  // each call, so the same function serves before and after the resize.
  const auto elargies = [&] {
    return std::pair{l.GetLargeurColonneNommee("ColMatiere") - 90, l.GetLargeurColonneNommee("ColDiscipline") - 130};
  };
  const auto [matiere, discipline] = elargies();
  EXPECT_GT(matiere, 0);
  // One pixel of tolerance, since an odd remainder cannot be split equally.
  EXPECT_NEAR(matiere, discipline, 1);
  EXPECT_NEAR(l.LargeurNecessaire(), l.width(), 1);
  EXPECT_EQ(l.ListeInterne()->font().pointSize(), 8);
  TInfosDisposition grande;
  grande.TaillePolice = 9;
  Fiche->resize(960, 260);
  Fiche->Placer(grande, Fiche->size(), TRect{0, 0, 960, 260});
  EXPECT_EQ(l.ListeInterne()->font().pointSize(), 9);
  const auto [matiere2, discipline2] = elargies();
  // The window grows from 760 to 960 pixels; half of those 200 goes to each column, hence 100 more
  // than before.
  EXPECT_NEAR(matiere2, matiere + 100, 1);
  EXPECT_NEAR(discipline2, discipline + 100, 1);
}

TEST_F(FicheAffServiceClassePrevTest, PicturesRedHeadcountIndentedChildrenAndTheSwitch) {
  const std::uint32_t classe = ClassePrev("2A");
  // The class has 25 pupils through its MEF; the 30 given to MATHS below exceeds that, which makes
  // its cell red.
  LierMEF(classe, Mef("M1", "Seconde"), 25);
  const std::uint32_t maths = Service(classe, "MATHS"), svt = Service(classe, "SVT");
  ASSERT_TRUE(ModifierEffectifServiceClassePrev(Base, maths, 30));
  // SVT is given as both the service and the father, so it is detailed itself and receives two
  // children. The rows are then MATHS 1, SVT 2 and the children 3 and 4.
  TInfosAffichageServiceClassePrev(Base, nullptr).Detailler({.Service = svt, .ServicePere = svt});
  ASSERT_EQ(ServicesClassePrevFils(Base, svt).size(), 2u);
  Ouvrir();
  // No class chosen: only the invitation, centred.
  EXPECT_TRUE(Fiche->PanelFond->isHidden());
  ASSERT_FALSE(Fiche->LabelMessage->isHidden());
  EXPECT_EQ(Fiche->LabelMessage->text().toStdString(), TraduireOuCle("FicAffServiceClassePrevSelectionnerClasse"));
  const QImage vide = KitTest::Rendu(*Fiche, "services-classe-prev-sans-classe");
  const QRect milieu(0, Fiche->height() / 2 - 12, Fiche->width(), 24);
  // The bounds start inverted, so a band without any dark pixel fails the ASSERT below instead of
  // reaching the centring check.
  int gaucheTexte = milieu.right() + 1, droiteTexte = milieu.left();
  for (int y = milieu.top(); y <= milieu.bottom(); ++y)
    for (int x = milieu.left(); x <= milieu.right(); ++x)
      if (vide.pixelColor(x, y).lightness() < 100) {
        gaucheTexte = std::min(gaucheTexte, x);
        droiteTexte = std::max(droiteTexte, x);
      }
  ASSERT_LT(gaucheTexte, droiteTexte);
  // For centred text, left plus right equals the width; a difference of 12 in the sum is 6 pixels
  // off centre.
  EXPECT_NEAR(gaucheTexte + droiteTexte, Fiche->width(), 12);
  InfosAffichageClassePrev(Base).Selection = {classe};
  // The selection is plain shared data; this refresh makes the open window take it into account.
  Fiche->Actualiser(0);
  ASSERT_FALSE(Fiche->PanelFond->isHidden());
  EXPECT_TRUE(Fiche->LabelMessage->isHidden());
  TBVSkinListe& l = *Fiche->ListeServices;
  ASSERT_EQ(l.RowCount(), 1 + 4);  // MATHS, SVT and its two children
  const QImage image = KitTest::Rendu(*Fiche, "services-classe-prev");
  // Both colour tests bound the other channels too, so white, grey and black pixels match neither.
  const auto vert = [](QColor c) { return c.green() > 120 && c.red() < 100; };
  const auto rouge = [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
  EXPECT_GT(Pixels(image, Cellule("ColActive", 1), vert), 10);
  EXPECT_EQ(Pixels(image, Cellule("ColActive", 3), vert), 0);  // a child: no picture
  EXPECT_GT(Pixels(image, Cellule("ColEffectif", 1), rouge), 5);
  // Row 3 is a child and row 2 its father: the child's text must start more than 4 pixels further
  // right.
  EXPECT_GT(Gauche(image, Cellule("ColMatiere", 3)), Gauche(image, Cellule("ColMatiere", 2)) + 4);
  // The subject's hint: its text, after its label when the label is wider than the column.
  const TLigneServiceClassePrev* premiere = Fiche->Infos().Ligne(1);
  ASSERT_NE(premiere, nullptr);
  const std::string matiere = Fiche->Infos().TexteCellule(*premiere, ColSCPMatiere);
  std::string nom = "ColMatiere";
  int supplement = 0;
  EXPECT_EQ(l.SurAccederHint(&l, 0, 1, nom, supplement).toStdString(), matiere);
  // At 2 pixels the column is narrower than its label, so the hint has to carry the label as well.
  l.SetLargeurColonneNommee("ColMatiere", 2);
  EXPECT_TRUE(l.SurAccederHint(&l, 0, 1, nom, supplement).toStdString().ends_with(" : " + matiere))
      << l.SurAccederHint(&l, 0, 1, nom, supplement).toStdString() << " " << l.GetLargeurColonneNommee("ColMatiere");
  nom = "ColEffectif";
  EXPECT_TRUE(l.SurAccederHint(&l, 0, 1, nom, supplement).isEmpty());
  // Each header hints its column.
  EXPECT_TRUE(l.ListeInterne()->ShowHint);
  EXPECT_EQ(l.HintTitre("ColActive").toStdString(), "Service actif");
  EXPECT_EQ(l.HintTitre("ColDureeDedoublee").toStdString(), "Durée en classe dédoublée");
  EXPECT_EQ(l.HintTitre("ColDureeEleve").toStdString(), "Durée pour l'élève");

  // The column is found by name, turned into its displayed number, then lowered by one for the
  // cell coordinate. Row 1 is MATHS.
  const int c = l.NumeroColonneAffichee(l.GetRangColonneNommee("ColActive"));
  ASSERT_TRUE(l.ListeInterne()->EditerCelluleCourante(TListCoord{c - 1, 1}));
  TypeServiceClassePrev s;
  // Read back from the base, which shows that editing the cell stored the change and did not just
  // repaint it.
  ASSERT_TRUE(TServicesClassePrev::Lire(Base, maths, s));
  EXPECT_EQ(s.Desactive, 1);
  // The earlier image is a snapshot, so the window has to be painted again to see the new picture.
  const QImage apres = KitTest::Rendu(*Fiche, "services-classe-prev-desactive");
  EXPECT_EQ(Pixels(apres, Cellule("ColActive", 1), vert), 0);
  EXPECT_GT(Pixels(apres, Cellule("ColActive", 1), rouge), 3);
  // The detail button names what it does: a first detail, or one more child service.
  for (const auto& [ligne, cle] : {std::pair{1, "FicAffServiceClassePrevDetaillerService"},
                                   std::pair{2, "FicAffServiceClassePrevCreerSousService"}}) {
    // Cleared first so that one row alone is selected, then Selection is called to bring the
    // button up to date. MATHS has no children and SVT already has two, which gives the two
    // captions.
    l.ViderSelection();
    l.SelectionnerLigne(ligne);
    Fiche->Selection();
    EXPECT_EQ(Fiche->BtnDetailler->Caption().toStdString(), TraduireOuCle(cle)) << ligne;
  }
  // SVT is still selected from the last turn of the loop, so a service already detailed can
  // receive another child.
  EXPECT_TRUE(Fiche->BtnDetailler->isEnabled());
}

}  // namespace
}  // namespace brevanor::test
