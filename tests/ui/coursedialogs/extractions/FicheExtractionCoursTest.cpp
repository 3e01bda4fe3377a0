// The course extraction dialog offscreen on a school built through the product's orders, with
// one placed and one unplaced course: the panels a one-period base shows, the brushes and the
// grid's strokes read back as the colours of the cells' halves at computed points, the state
// boxes following the brush, the lists filled through the course sheet's chooser, and Extract
// marking the placed course only.
#include "ui/coursedialogs/extractions/FicheExtractionCours.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>

#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/EcoleGrilleStandard.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/models/SemaineGrille.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {
namespace {

// The course sheet's chooser: the teachers picked.
struct ChoixExtractionEssai : IAffichagesFichesCours {
  std::vector<TRessourceChoisieFiche> Choix;
  std::vector<TRessourceChoisieFiche> ChoisirRessourcesFiche(std::uint8_t) override { return Choix; }
};

class FicheExtractionCoursTest : public KitTest, public essai::EcoleGrilleStandard {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ConstruireEcole();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = base;
    Dialogues.Base = base;
    TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(edt, nullptr);
    const std::uint32_t prof[] = {ecole.Professeurs[0]};
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    Place = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0, GenreProfesseur, prof);
    Libre = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0, GenreProfesseur, prof);
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, Place, 1, 2, annee, 0, 3)));
  }
  void TearDown() override {
    Fiche.reset();
    Grilles.reset();
    LibererMoteurBase(contexte, 0);
    DetruireEcole();
    KitTest::TearDown();
  }
  TFicheExtractionCours& Ouvrir() {
    Fiche.reset(TFicheExtractionCours::Creer(base, Dialogues));
    Fiche->show();
    return *Fiche;
  }
  QPoint Centre(int colonne, int ligne) {
    const TRect r = Fiche->GrilleExtractionCours->RectangleCase({colonne, ligne});
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  void Glisser(int c1, int l1, int c2, int l2) {
    QWidget* s = Fiche->GrilleExtractionCours->Surface();
    QTest::mousePress(s, Qt::LeftButton, {}, Centre(c1, l1));
    const QPointF fin(Centre(c2, l2));
    QMouseEvent deplacement(QEvent::MouseMove, fin, s->mapToGlobal(fin), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s, &deplacement);
    QTest::mouseRelease(s, Qt::LeftButton, {}, Centre(c2, l2));
  }
  // The colours of the left (week A) and right (week B) halves of a cell in the image.
  std::pair<QRgb, QRgb> Moities(const QImage& image, int colonne, int ligne) {
    const QRect r = Fiche->RectangleCellule(colonne, ligne);
    const int y = r.top() + 3;
    return {image.pixel(r.left() + r.width() / 4, y) | 0xFF000000u,
            image.pixel(r.left() + 3 * r.width() / 4, y) | 0xFF000000u};
  }

  std::unique_ptr<TContexteGrilles> Grilles;
  TContexteDialoguesCours Dialogues;
  std::unique_ptr<TFicheExtractionCours> Fiche;
  std::uint32_t Place = 0, Libre = 0;
};

TEST_F(FicheExtractionCoursTest, PinceauxGrilleEtExtraction) {
  TFicheExtractionCours& f = Ouvrir();
  EXPECT_EQ(f.Caption().toStdString(), "Extraction des cours");
  // One period, no site: neither the placement properties nor the sites.
  EXPECT_TRUE(f.PanelProprietesPlacement->isHidden());
  EXPECT_TRUE(f.PanelSites->isHidden());
  EXPECT_FALSE(f.RBDansPlage->isEnabled());

  // The places brush by its button: the state boxes follow, the stroke paints both halves.
  f.BtnPlaces->Click();
  EXPECT_TRUE(f.BtnPlaces->Enfonce());
  EXPECT_TRUE(f.CheckBoxVerrouilles->Checked() && f.CheckBoxPlaces->Checked());
  Glisser(0, 0, 1, 1);
  QImage image = Rendu(f, "ExtractionCours");
  const QRgb bleu = qRgb(0, 0, 255), rouge = qRgb(255, 0, 0);
  const QRgb gris = VersQColor(f.GrilleExtractionCours->GrilleColor()).rgb() | 0xFF000000u;
  EXPECT_EQ(Moities(image, 0, 0), std::make_pair(bleu, bleu));
  EXPECT_EQ(Moities(image, 1, 1), std::make_pair(bleu, bleu));
  EXPECT_EQ(Moities(image, 2, 2), std::make_pair(gris, gris));
  // The lists' titles follow the creation picture, green at its middle.
  TZoKStringList* professeurs = f.MultiListesExtractionCours->Liste(2)->ListeInterne();
  const TRect titre = professeurs->RectangleDeCellule(0, 0);
  const QColor plus =
      image.pixelColor(professeurs->mapTo(&f, QPoint(titre.Left + 1 + 5, (titre.Top + titre.Bottom) / 2)));
  EXPECT_GT(plus.green(), plus.red() + 60);

  // The unavailability brush: the grid cleared, the state boxes off, the range choice enabled
  // by the stroke.
  f.BtnIndisponibles->Click();
  EXPECT_FALSE(f.CheckBoxPlaces->isEnabled() || f.CheckBoxPlaces->Checked());
  Glisser(2, 2, 2, 2);
  EXPECT_TRUE(f.RBDansPlage->isEnabled());
  image = Rendu(f, "ExtractionCoursIndisponibles");
  EXPECT_EQ(Moities(image, 0, 0), std::make_pair(gris, gris));
  EXPECT_EQ(Moities(image, 2, 2), std::make_pair(rouge, rouge));

  // Back to no brush; "Placés" ticked by a click; Extract marks the placed course only.
  f.BtnIndisponibles->Click();
  f.CheckBoxPlaces->SetChecked(true);
  EXPECT_TRUE(f.CheckBoxVerrouilles->Checked());
  EXPECT_TRUE(f.BtnPlaces->Enfonce());
  QTest::mouseClick(f.BtnExtraire, Qt::LeftButton);
  EXPECT_EQ(f.ModalResult, 1);
  EXPECT_TRUE(f.isHidden());
  EXPECT_NE(TCours::GetEstExtrait(base, Place), 0);
  EXPECT_EQ(TCours::GetEstExtrait(base, Libre), 0);
}

TEST_F(FicheExtractionCoursTest, LesListesSeRemplissentParLeChoixDeLaFiche) {
  TContexteFichesCours fiches;
  fiches.Base = base;
  ChoixExtractionEssai choix;
  choix.Choix = {{ecole.Professeurs[0], 1}, {ecole.Professeurs[1], 1}};
  fiches.Affichages = &choix;
  const auto avant = TCours::GetEstExtrait(base, Place);
  TFicheExtractionCours& f = Ouvrir();
  EXPECT_FALSE(f.BtnRadioAuMoinsUneRessource->isEnabled());
  f.GererListe(ListeFicheProfesseurs);
  EXPECT_EQ(f.MultiListesExtractionCours->NombreLignes(2), 3);
  EXPECT_TRUE(f.BtnRadioAuMoinsUneRessource->isEnabled());  // two resources
  f.SupprimerLigne(ListeFicheProfesseurs, 3);
  EXPECT_EQ(f.MultiListesExtractionCours->NombreLignes(2), 2);
  EXPECT_FALSE(f.BtnRadioAuMoinsUneRessource->isEnabled());
  // Cancelling marks nothing.
  f.BtnAnnulerClick();
  EXPECT_EQ(f.ModalResult, 2);
  EXPECT_EQ(TCours::GetEstExtrait(base, Place), avant);
}

// The hour titles at a row height: all when a text line fits a row, else every hour (or every
// second hour...) and the day's end, the title before it dropped when they would overlap.
TEST(TitresHorairesLisibles, UneHeureUneFoisALaHauteurDesLignes) {
  const auto gardes = [](int n, int s, int h, int t) {
    std::string r;
    for (const bool g : TitresHorairesLisibles(n, s, h, t)) r += g ? '1' : '0';
    return r;
  };
  EXPECT_EQ(gardes(4, 2, 16, 13), "11111");
  EXPECT_EQ(gardes(4, 2, 14, 15), "10101");
  EXPECT_EQ(gardes(8, 4, 4, 13), "100010001");
  EXPECT_EQ(gardes(8, 2, 5, 13), "100010001") << "two hours to hold a line";
  EXPECT_EQ(gardes(5, 2, 7, 13), "101001") << "the day's end kept, the hour just before it dropped";
  EXPECT_EQ(gardes(0, 2, 7, 13), "1");
}

// The week grid's hour titles: one per hour, on the hour lines, whole (the first beside the
// column titles), none on the half-hour lines.
TEST_F(FicheExtractionCoursTest, LesHeuresUneFoisParHeureEntieres) {
  TFicheExtractionCours& f = Ouvrir();
  TBVCustomGrille& g = *f.GrilleExtractionCours;
  const int pas = g.CellulesParLigne();
  ASSERT_EQ(pas, 2);
  const QImage image = Rendu(f, "ExtractionCoursHeures");
  QWidget* bande = g.BandeLignes();
  const QRect zone(bande->mapTo(&f, QPoint(0, 0)), bande->size());
  const QFontMetrics mesure(g.font());
  // The dark pixels of the band between two heights.
  const auto etendue = [&](int haut, int bas) {
    QRect r;
    for (int y = std::max(haut, zone.top()); y < std::min(bas, zone.bottom() + 1); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x)
        if (qGray(image.pixel(x, y)) < 100) r |= QRect(x, y, 1, 1);
    return r;
  };
  for (int i = 0; i <= g.RowCount(); ++i) {
    const TRect c = g.RectangleCase({0, std::min(i, g.RowCount() - 1)});
    const int ligne = g.Surface()->mapTo(&f, QPoint(0, i < g.RowCount() ? c.Top : c.Bottom)).y();
    const QString titre = g.TitreLignes()[i];
    if (i % pas != 0) {
      EXPECT_TRUE(titre.isEmpty()) << i;
      EXPECT_TRUE(etendue(ligne - 2, ligne + 3).isEmpty()) << "nothing on the half-hour line " << i;
      continue;
    }
    ASSERT_FALSE(titre.isEmpty()) << i;
    const QRect texte = etendue(ligne - mesure.height() / 2 - 1, ligne + mesure.height() / 2 + 2);
    ASSERT_FALSE(texte.isEmpty()) << i;
    EXPECT_NEAR(texte.width(), mesure.horizontalAdvance(titre), 3) << "whole: " << titre.toStdString();
    EXPECT_NEAR(texte.center().y(), ligne, 3) << i;
    EXPECT_GT(texte.top(), zone.top()) << "not cut at the top: " << i;
  }
}

}  // namespace
}  // namespace brevanor
