// The cost of the forecast structures display over structures made through the orders: by MEF
// a structure of 2 classes and 1 group of 3 h adds 9 h, the level takes the most classes of its
// structures, the levels' label, the family box, the picker that cannot be validated without a
// tick and opens by the levels box inside the screen, the message without structures; the
// window entered offscreen and painted.
#include "ui/kit/controls/Panneaux.h"
#include "forecast/servicedisplays/models/AffichageCoutStructure.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include "forecast/servicedisplays/FicheCoutStructurePRV.h"
#include "forecast/windows/models/CoutStructures.h"
#include "forecast/windows/models/EssaiStructures.h"
#include "forecast/windows/models/FenetreStructurePrev.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/reference/Familles.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/PlacementEcran.h"

namespace brevanor::test {
namespace {

struct TRenduCout : KitTest {
  using KitTest::Rendu;
};

// The calculation mode's dialog answered: the item chosen (-1 cancelled), in consultation or not.
struct TServicesMode : IServicesStructurePrev {
  bool Consultation = false;
  int Choix = -1, Demandes = 0;
  bool ConsultationSeule() override { return Consultation; }
  int ChoisirParmi(const char*, const char*, const std::vector<const char*>&, int) override {
    ++Demandes;
    return Choix;
  }
};

class CoutStructure : public EssaiStructures {
 protected:
  void SetUp() override {
    EssaiStructures::SetUp();
    (void)MefNiveau("M1", 24, 50);
  }
  void TearDown() override {
    SessionPrevision(Base).CoutStructures.reset();
    EssaiStructures::TearDown();
  }
  void Structure(std::uint32_t matiere, double heures, std::int32_t classes, std::int32_t groupes,
                 std::uint32_t niveau = 0) {
    TypeStructurePRV s = TStructurePRV::Vierge(Base);
    s.Niveau = niveau != 0 ? niveau : Niveau1;
    s.Matiere = s.SousMatiere = matiere;
    s.Ponderation = TPonderation::NumeroNeutre(Base);
    s.DureeMEF = heures * Heure;
    s.NombreClasses = classes;
    s.NombreGroupes = groupes;
    s.GenreDuree = groupes != 0 ? 1 : 0;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerStructurePRVSurModele(Base, s, &r)) << Texte(r);
  }
};

}  // namespace

TEST_F(CoutStructure, ByMEFTheCellsAddEachStructuresHoursTimesItsClassesAndGroups) {
  TAffichageCoutStructure a(Base);
  a.Entrer();
  EXPECT_FALSE(a.AvecListes());  // no structure: the message
  EXPECT_EQ(a.NiveauxAvecMEF(), std::vector<std::uint32_t>{Niveau1});
  EXPECT_EQ(a.TexteNiveaux(), std::to_string(RangNiveau(Base, Niveau1)) + " (" + TNiveau::Libelle(Base, Niveau1) + ")");
  Structure(Matiere("GEO"), 3, 2, 1);
  Structure(Matiere("HIST"), 1, 4, 0);
  a.Actualiser();
  ASSERT_TRUE(a.AvecListes());
  EXPECT_FALSE(a.ParClasse());
  const TCoutStructures& c = a.Cout();
  ASSERT_EQ(c.NiveauxCout().size(), 1u);
  EXPECT_EQ(c.NiveauxCout()[0].Classes, 4u);  // the most classes of the level's structures
  EXPECT_EQ(c.NiveauxCout()[0].Effectif, 50u);
  ASSERT_EQ(c.MatieresCout().size(), 2u);
  std::size_t geo = c.TexteMatiere(Base, 0) == "GEO" ? 0 : 1;
  TDuree heures;
  ASSERT_TRUE(c.Cellule(geo, 0, heures));
  EXPECT_NEAR(heures.Valeur() * 24, 9.0, 1e-9);  // 3 h x (2 classes + 1 group)
  EXPECT_EQ(a.Titre("Coût"), "Coût (" + TraduireOuCle("FicStructurePRVTitreSelonMef") + ")");
  // No family of subjects: the box holds its first item only.
  EXPECT_EQ(a.ItemsFamilles(), std::vector<std::string>{TraduireOuCle("FicCoutStructurePRVAucune")});
  EXPECT_EQ(a.ItemFamille(), 0);
  // The picker: without a tick nothing can be validated and the choice stays.
  TChoixNiveauxCout choix(Base, a.NiveauxChoisis());
  ASSERT_EQ(choix.Lignes().size(), 1u);
  EXPECT_TRUE(choix.Lignes()[0].Coche);
  choix.Basculer(0);
  EXPECT_FALSE(choix.ValiderActif());
  EXPECT_FALSE(choix.Valider(a.NiveauxChoisis()));
  EXPECT_EQ(a.NiveauxChoisis().size(), 1u);
  // The choice outlives the visit; the tables do not.
  a.Sortir();
  EXPECT_TRUE(SessionPrevision(Base).CoutStructures->NiveauxCout().empty());
  EXPECT_EQ(SessionPrevision(Base).CoutStructures->Niveaux.size(), 1u);
}

TEST_F(CoutStructure, TheWindowPaintsTheTableOrTheMessage) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  {
    int choix = 0;
    TFicheCoutStructurePRV fiche(Base, nullptr, [&](std::set<std::uint32_t>&) { return ++choix, false; });
    fiche.resize(500, 300);
    fiche.Entrer();
    fiche.show();
    EXPECT_TRUE(fiche.Tableau->isHidden());
    EXPECT_FALSE(fiche.LabelMessage->isHidden());
    Structure(Matiere("GEO"), 3, 2, 1);
    fiche.Actualiser(0);
    ASSERT_FALSE(fiche.Tableau->isHidden());
    EXPECT_FALSE(fiche.ComboFamilles->isEnabled());
    fiche.BtnNiveaux->OnClick(fiche.BtnNiveaux);
    EXPECT_EQ(choix, 1);
    const QImage image = TRenduCout::Rendu(fiche, "cout-structures");
    const QPoint o = fiche.Tableau->mapTo(&fiche, QPoint(0, 0));
    // The criteria in their two captioned boxes, above the table.
    EXPECT_EQ(fiche.GroupBoxNiveaux->Caption().toStdString(), " " + TraduireOuCle("FicCoutStructurePRVChoixNiveaux"));
    EXPECT_EQ(fiche.GroupBoxFamilles->Caption().toStdString(), " " + TraduireOuCle("FicCoutStructurePRVChoixFamille"));
    EXPECT_EQ(fiche.LabelNiveaux->parentWidget(), fiche.GroupBoxNiveaux);
    EXPECT_EQ(fiche.BtnNiveaux->parentWidget(), fiche.GroupBoxNiveaux);
    EXPECT_EQ(fiche.ComboFamilles->parentWidget(), fiche.GroupBoxFamilles);
    EXPECT_TRUE(fiche.GroupBoxNiveaux->rect().contains(fiche.BtnNiveaux->geometry()));
    EXPECT_TRUE(fiche.GroupBoxFamilles->rect().contains(fiche.ComboFamilles->geometry()));
    EXPECT_FALSE(fiche.GroupBoxNiveaux->geometry().intersects(fiche.GroupBoxFamilles->geometry()));
    EXPECT_GT(o.y(), fiche.GroupBoxFamilles->geometry().bottom());
    // A header cell on the skin's header colour, the subject's cell white, the total column's.
    const QRect entete = fiche.Tableau->RectangleCellule(0, 1);
    EXPECT_EQ(image.pixelColor(o + entete.topLeft() + QPoint(2, 2)), VersQColor(JeuCouleursPredefini(0).Foncee));
    const QRect cellule = fiche.Tableau->RectangleCellule(TTableauCoutWidget::LignesEnTete, 1);
    EXPECT_EQ(image.pixelColor(o + cellule.topLeft() + QPoint(2, 2)), QColor(Qt::white));
    const QRect total = fiche.Tableau->RectangleCellule(TTableauCoutWidget::LignesEnTete, 2);
    EXPECT_EQ(image.pixelColor(o + total.topLeft() + QPoint(2, 2)), VersQColor(JeuCouleursPredefini(0).Foncee));

    // More subjects than room: the rows scroll with their heads, the totals stay below.
    for (int m = 0; m < 14; ++m) Structure(Matiere("M" + std::to_string(10 + m)), 1, 1, 0);
    fiche.Actualiser(0);
    TTableauCoutWidget& t = *fiche.Tableau;
    const std::size_t matieres = fiche.Modele().Cout().MatieresCout().size();
    ASSERT_TRUE(t.Vertical->isVisible());
    EXPECT_FALSE(t.Horizontal->isVisible());
    const QRect bas = t.RectangleCellule(TTableauCoutWidget::LignesEnTete + matieres, 0);
    EXPECT_LE(bas.bottom(), t.height());
    t.Vertical->setValue(2);
    EXPECT_TRUE(t.RectangleCellule(TTableauCoutWidget::LignesEnTete + 1, 0).isEmpty());
    EXPECT_EQ(t.RectangleCellule(TTableauCoutWidget::LignesEnTete + 2, 0).top(),
              TTableauCoutWidget::HauteurLigne * TTableauCoutWidget::LignesEnTete);
    EXPECT_EQ(t.RectangleCellule(TTableauCoutWidget::LignesEnTete + matieres, 0), bas);
    (void)TRenduCout::Rendu(fiche, "cout-structures-defilement");
    // The hint of a subject's head: its label and its election mode.
    const TMatiereCout& deuxieme = fiche.Modele().Cout().MatieresCout()[2];
    EXPECT_TRUE(t.Bulle(t.RectangleCellule(TTableauCoutWidget::LignesEnTete + 2, 0).center())
                    .startsWith(QString::fromStdString(TMatiere::LibelleDe(Base, deuxieme.Matiere))));
    EXPECT_TRUE(t.Bulle(QPoint(t.width() - 2, 2)).isEmpty());
    // A click on a row's level cell selects the row, its right total with it; Ctrl on another
    // row's total adds that row, and Ctrl again takes it off.
    const std::size_t l2 = TTableauCoutWidget::LignesEnTete + 2, l3 = l2 + 1, totaux = fiche.Modele().Cout().NiveauxCout().size() + 1;
    QTest::mouseClick(&t, Qt::LeftButton, {}, t.RectangleCellule(l2, 1).center());
    EXPECT_EQ(t.MatieresChoisies, (std::set<std::size_t>{2}));
    QTest::mouseClick(&t, Qt::LeftButton, Qt::ControlModifier, t.RectangleCellule(l3, totaux).center());
    EXPECT_EQ(t.MatieresChoisies, (std::set<std::size_t>{2, 3}));
    const QImage choisies = TRenduCout::Rendu(fiche, "cout-structures-selection");
    const QColor surligne = t.palette().highlight().color();
    for (const std::size_t l : {l2, l3})
      for (const std::size_t k : {std::size_t{1}, totaux})
        EXPECT_EQ(choisies.pixelColor(o + t.RectangleCellule(l, k).topLeft() + QPoint(2, 2)), surligne) << l << " " << k;
    EXPECT_NE(choisies.pixelColor(o + t.RectangleCellule(l3 + 1, totaux).topLeft() + QPoint(2, 2)), surligne);
    QTest::mouseClick(&t, Qt::LeftButton, Qt::ControlModifier, t.RectangleCellule(l3, 1).center());
    EXPECT_EQ(t.MatieresChoisies, (std::set<std::size_t>{2}));
    QTest::mouseClick(&t, Qt::LeftButton, {}, t.RectangleCellule(0, 1).center());
    EXPECT_EQ(t.MatieresChoisies, (std::set<std::size_t>{2})) << "a header keeps the selection";

    // The configuration button: the calculation mode chosen, the display rebuilt in it.
    EXPECT_FALSE(fiche.Modele().ParClasse());
    int modes = 0;
    fiche.ChoisirMode = [&] {
      ++modes;
      TServicesMode parClasse;
      parClasse.Choix = 1;
      return ChoisirModeCalculStructures(Base, parClasse);
    };
    fiche.BtnConfiguration->OnClick(fiche.BtnConfiguration);
    EXPECT_EQ(modes, 1);
    EXPECT_TRUE(fiche.Modele().ParClasse());
    fiche.Sortir();
  }
  InstallerApplicationKit(nullptr);
}

// The picker opens 10 pixels right of and 10 above the point, moved back to stay 10 pixels
// inside the screen's right edge and 40 inside its bottom (never past its left or top).
TEST(ChoixNiveauxCout, ThePickerOpensByThePointInsideTheScreen) {
  const TRect ecran{0, 0, 1024, 768};
  struct Cas {
    int X, Y;
    TRect Attendu;
  };
  const Cas cas[] = {
      {300, 200, {310, 190, 500, 290}},    // room everywhere
      {1000, 200, {824, 190, 1014, 290}},  // the right edge
      {300, 700, {310, 628, 500, 728}},    // the bottom
      {1020, 760, {824, 628, 1014, 728}},  // both
      {-50, 5, {0, 0, 190, 100}},          // the left and top edges
  };
  for (const Cas& c : cas) EXPECT_EQ(TChoixNiveauxCout::Placement(c.X, c.Y, 190, 100, ecran), c.Attendu) << c.X << "," << c.Y;
  EXPECT_EQ(TChoixNiveauxCout::Placement(2040, 10, 190, 100, {1024, 0, 2048, 768}), (TRect{1848, 0, 2038, 100}));
}

// The levels' button shows the three-dots picture, no caption; clicked, it opens the picker by
// the levels box's top-right corner, kept inside the screen when the window stands at its right
// edge, in the font of the large-font setting.
TEST_F(CoutStructure, TheLevelButtonsPictureOpensThePickerByTheLevelsBox) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  Structure(Matiere("GEO"), 3, 2, 1);
  for (const bool grandes : {false, true}) {
    SCOPED_TRACE(grandes);
    application.Grandes = grandes;
    TFicheCoutStructurePRV fiche(Base);
    fiche.resize(500, 300);
    fiche.Entrer();
    const TRectangleFenetre e = ZoneEcranKit(false);
    fiche.move(e.Droite - 320, e.Haut + 120);
    fiche.show();
    EXPECT_TRUE(fiche.BtnNiveaux->Caption().isEmpty());
    ASSERT_FALSE(fiche.BtnNiveaux->Glyph().isNull());
    EXPECT_EQ(fiche.BtnNiveaux->Glyph(), ImageParNom("Btn3Points"));
    if (!grandes) {
      const QImage image = TRenduCout::Rendu(fiche, "cout-structures-bouton-niveaux");
      const QRect bouton(fiche.BtnNiveaux->mapTo(&fiche, QPoint(0, 0)), fiche.BtnNiveaux->size());
      int points = 0;
      for (int x = bouton.left(); x <= bouton.right(); ++x)
        for (int y = bouton.top(); y <= bouton.bottom(); ++y) points += QColor(image.pixel(x, y)).lightness() < 80;
      EXPECT_GT(points, 5) << "the three dots";
    }
    QRect ouverte;
    QFont police;
    QTimer::singleShot(0, [&] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ouverte = QRect(d->pos(), d->size());  // where it was moved to, its frame aside
        police = d->font();
        d->reject();
      }
    });
    fiche.BtnNiveaux->OnClick(fiche.BtnNiveaux);
    ASSERT_FALSE(ouverte.isNull());
    const QPoint coin = fiche.GroupBoxNiveaux->mapToGlobal(QPoint(fiche.GroupBoxNiveaux->width(), 0));
    EXPECT_EQ(ouverte, fiche.RectangleChoixNiveaux(ouverte.size()));
    EXPECT_EQ(ouverte.x() + ouverte.width(), e.Droite - 10) << "kept inside the right edge";
    EXPECT_LT(ouverte.x(), coin.x() + 10);
    EXPECT_EQ(ouverte.y(), coin.y() - 10);
    const QFont attendue = PoliceKit(police.family(), grandes ? 8 : 7);
    EXPECT_EQ(police.pointSize(), attendue.pointSize());
    EXPECT_EQ(police.pixelSize(), attendue.pixelSize());
    fiche.Sortir();
  }
  InstallerApplicationKit(nullptr);
}

// The calculation mode's dialog writes the mode chosen; cancelled or in consultation it writes
// nothing (in consultation it is not even shown).
TEST_F(CoutStructure, TheCalculationModeIsWrittenOnlyWhenChosenOutsideConsultation) {
  TServicesMode s;
  const auto parClasse = [this] {
    TAffichageCoutStructure a(Base);
    a.Entrer();
    return a.ParClasse();
  };
  EXPECT_FALSE(ChoisirModeCalculStructures(Base, s));  // cancelled
  EXPECT_FALSE(parClasse());
  s.Consultation = true;
  s.Choix = 1;
  EXPECT_FALSE(ChoisirModeCalculStructures(Base, s));
  EXPECT_EQ(s.Demandes, 1);
  EXPECT_FALSE(parClasse());
  s.Consultation = false;
  EXPECT_TRUE(ChoisirModeCalculStructures(Base, s));
  EXPECT_TRUE(parClasse());
}

// Two levels in a narrow window: the level columns scroll under the horizontal bar with the
// header rows and the bottom totals; a family's sub-family heads carry a band joined from row
// to row within the sub-family.
TEST_F(CoutStructure, TwoLevelsScrollSidewaysAndSubFamiliesJoinTheirBands) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerNiveau(Base, "CINQ", &r)) << Texte(r);
  const std::uint32_t cinquieme = NumeroCourantTable(TableDuGenre(Base, "NIVEAU"));
  const std::uint32_t mef = Mef("M5", "Mef M5");
  ASSERT_TRUE(TMEF::Table(Base)->AllerA(mef));
  ASSERT_TRUE(ModifierNiveauMEF(Base, cinquieme, &r)) << Texte(r);
  const std::uint32_t svt = Matiere("SVT"), pc = Matiere("PC"), geo = Matiere("GEO");
  Structure(svt, 2, 1, 0);
  Structure(pc, 3, 1, 0, cinquieme);
  Structure(geo, 1, 1, 0, cinquieme);
  ASSERT_TRUE(CreerFamille(Base, "Poles", 1, &r)) << Texte(r);
  ASSERT_TRUE(CreerSousFamille(Base, "Sciences", NumeroCourantTable(TableDuGenre(Base, "FAMILLE")), &r)) << Texte(r);
  const std::uint32_t sciences = NumeroCourantTable(TableSousFamille(Base));
  for (const std::uint32_t m : {svt, pc}) ASSERT_TRUE(AssocierSousFamilleAElement(Base, sciences, m, &r)) << Texte(r);

  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  {
    TFicheCoutStructurePRV fiche(Base, nullptr, [](std::set<std::uint32_t>&) { return false; });
    fiche.resize(TTableauCoutWidget::LargeurTetes + 3 * TTableauCoutWidget::LargeurNiveau, 400);
    fiche.Entrer();
    fiche.show();
    fiche.ComboFamilles->activated(1);
    TTableauCoutWidget& t = *fiche.Tableau;
    const TCoutStructures& c = fiche.Modele().Cout();
    ASSERT_EQ(c.NiveauxCout().size(), 2u);
    ASSERT_EQ(c.MatieresCout().size(), 4u);  // the heading, its two subjects, GEO
    // The band: joined under the heading and the first subject, cut under the second.
    const QImage image = TRenduCout::Rendu(fiche, "cout-structures-bandes");
    const QPoint o = t.mapTo(&fiche, QPoint(0, 0));
    const auto bas = [&](std::size_t m) {
      const QRect r = t.RectangleCellule(TTableauCoutWidget::LignesEnTete + m, 0);
      return image.pixelColor(o + QPoint(r.left() + 5, r.bottom()));
    };
    const auto milieu = [&](std::size_t m) {
      const QRect r = t.RectangleCellule(TTableauCoutWidget::LignesEnTete + m, 0);
      return image.pixelColor(o + QPoint(r.left() + 5, r.center().y()));
    };
    EXPECT_EQ(bas(0), TTableauCoutWidget::CouleurBande());
    EXPECT_EQ(bas(1), TTableauCoutWidget::CouleurBande());
    EXPECT_NE(bas(2), TTableauCoutWidget::CouleurBande());
    EXPECT_EQ(milieu(2), TTableauCoutWidget::CouleurBande());
    EXPECT_NE(milieu(3), TTableauCoutWidget::CouleurBande()) << "GEO has no sub-family";

    // Both levels do not fit: the horizontal bar shows; scrolled by one, the second level's
    // column comes after the heads, its header and bottom total with it.
    ASSERT_TRUE(t.Horizontal->isVisible()) << t.width();
    const std::size_t totaux = TTableauCoutWidget::LignesEnTete + 4;
    EXPECT_EQ(t.RectangleCellule(0, 1).left(), TTableauCoutWidget::LargeurTetes);
    EXPECT_TRUE(t.RectangleCellule(0, 2).isEmpty());
    EXPECT_TRUE(t.RectangleCellule(totaux, 2).isEmpty());
    t.Horizontal->setValue(1);
    EXPECT_TRUE(t.RectangleCellule(0, 1).isEmpty());
    EXPECT_TRUE(t.RectangleCellule(totaux, 1).isEmpty());
    EXPECT_EQ(t.RectangleCellule(0, 2).left(), TTableauCoutWidget::LargeurTetes);
    EXPECT_EQ(t.RectangleCellule(totaux, 2).left(), TTableauCoutWidget::LargeurTetes);
    EXPECT_EQ(t.RectangleCellule(TTableauCoutWidget::LignesEnTete + 1, 2).left(), TTableauCoutWidget::LargeurTetes);
    (void)TRenduCout::Rendu(fiche, "cout-structures-niveaux-defiles");
    // Room for both: the level columns share the free width alike, at most twice their own;
    // the totals column keeps its width.
    for (const int libre : {50, 1000}) {
      fiche.resize(TTableauCoutWidget::LargeurTetes + 3 * TTableauCoutWidget::LargeurNiveau + 30 + libre, 400);
      fiche.Actualiser(0);
      EXPECT_FALSE(t.Horizontal->isVisible()) << libre;
      const int l1 = t.RectangleCellule(0, 1).width(), l2 = t.RectangleCellule(0, 2).width();
      EXPECT_EQ(l1, l2);
      EXPECT_GT(l1, TTableauCoutWidget::LargeurNiveau);
      EXPECT_LE(l1, 2 * TTableauCoutWidget::LargeurNiveau);
      if (libre == 1000) {
        EXPECT_EQ(l1, 2 * TTableauCoutWidget::LargeurNiveau);
        (void)TRenduCout::Rendu(fiche, "cout-structures-largeur-partagee");
      }
      EXPECT_EQ(t.RectangleCellule(0, 3).width(), TTableauCoutWidget::LargeurNiveau);
      EXPECT_EQ(t.RectangleCellule(0, 3).left(), TTableauCoutWidget::LargeurTetes + 2 * l1);
    }
    fiche.Sortir();
  }
  InstallerApplicationKit(nullptr);
}

}  // namespace brevanor::test
