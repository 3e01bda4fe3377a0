// The meeting extraction dialog, headless, on a school built through the product's orders and
// recorded meetings of one session: a teacher chosen through the selection dialog, the brush
// pressed and a stroke drawn with the mouse on the minute grid, the cells read at computed
// points, then Extract marking the meetings of that teacher lying on the painted minutes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "ui/coursedialogs/extractions/FicheExtractionRencontres.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/EcolePrecisions.h"
#include "ui/coursedialogs/extractions/models/RencontresExtractionEssai.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

constexpr std::uint32_t ferSession = 1, ferDebut = 17 * 60, ferDuree = 150;

class FicheExtractionRencontresEssai : public KitTest, public essai::EcolePrecisions {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, 25, "durand");
    EcrireTexteCourt(&e.Prenom, 25, "lea");
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TEleve::CreerSurModele(base, e, &r));
    brevanor::Liberer(r);
    eleve = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
    Source = std::make_unique<essai::TSourceRencontresEssai>(base);
    Source->Sessions[ferSession] = TSessionExtraction{ferDebut, ferDuree, false};
  }
  void TearDown() override {
    Source.reset();
    Liberer();
    KitTest::TearDown();
  }
  static TFicheSelection* Dialogue() { return dynamic_cast<TFicheSelection*>(QApplication::activeModalWidget()); }
  // A point of a cell of the grid in the grid's coordinates.
  static QPoint Centre(const TGrilleExtractionRencontre& g, TCoordonneeGrille c) {
    return VersQRect(g.RectangleCase(c)).center();
  }
  std::uint32_t eleve = 0;
  std::unique_ptr<essai::TSourceRencontresEssai> Source;
};

TEST_F(FicheExtractionRencontresEssai, ChoisitUnProfesseurPeintLesMinutesEtExtrait) {
  const std::vector<std::uint32_t> offerts = Source->ElementsOfferts(ListeRencontreProfesseurs);
  ASSERT_FALSE(offerts.empty());
  for (const std::uint32_t p : offerts)
    EXPECT_NE(std::find(ecole.Professeurs.begin(), ecole.Professeurs.end(), p), ecole.Professeurs.end());
  EXPECT_EQ(Source->ElementsOfferts(ListeRencontreEleves), (std::vector<std::uint32_t>{eleve}));
  EXPECT_EQ(Source->TexteElement(ListeRencontreEleves, eleve), "DURAND Lea");
  const std::uint32_t prof = offerts.front(), autre = offerts.size() > 1 ? offerts[1] : offerts.front() + 1000;
  // Meetings of the session at 17:10, 17:40 and 18:10 with that teacher, one with another.
  const std::uint32_t a = Source->Ajouter(ferSession, essai::RencontreEssai(prof, eleve, 0, ferDebut + 10, 10));
  const std::uint32_t b = Source->Ajouter(ferSession, essai::RencontreEssai(prof, eleve, 0, ferDebut + 40, 10));
  const std::uint32_t c = Source->Ajouter(ferSession, essai::RencontreEssai(prof, eleve, 0, ferDebut + 70, 10));
  const std::uint32_t d = Source->Ajouter(ferSession, essai::RencontreEssai(autre, eleve, 0, ferDebut + 10, 10));

  std::unique_ptr<TFicheExtractionRencontres> f(TFicheExtractionRencontres::Creer(base, *Source, ferSession));
  EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("FicExtRencontreTitreFiche")));
  f->show();
  QApplication::processEvents();  // the lists laid out after the show
  TBVMultiListes& listes = *f->MultiListesExtractionRencontre;
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(listes.NombreLignes(k), 1) << k;
  EXPECT_TRUE(f->BtnRadioToutesLesRessources->Checked());
  EXPECT_EQ(f->ComboBoxDuree->count(), 29);
  EXPECT_EQ(f->ComboBoxProfesseur->count(), 4);

  TZoKCustomList* professeurs = listes.Liste(2)->ListeInterne();
  const QPoint titre = VersQRect(professeurs->RectangleDeCellule(0, 0)).center();
  QTest::mouseClick(professeurs, Qt::LeftButton, {}, titre);
  // A click on the teachers' list: the selection dialog over the offered teachers.
  bool vu = false;
  Ensuite([&] {
    TFicheSelection* s = Dialogue();
    ASSERT_NE(s, nullptr);
    vu = true;
    EXPECT_EQ(s->Caption(), QString::fromStdString(TraduireOuCle("FicExtRencontreProfesseurs")));
    EXPECT_EQ(s->ListeSelection->RowCount(), static_cast<int>(offerts.size()));
    s->ListeSelection->CliquerLigne(1);
    s->BoutonValider->Cliquer();
  });
  QApplication::processEvents();  // the choice opens once the click is handled
  ASSERT_TRUE(vu);
  EXPECT_EQ(f->Modele.Extraction.Fiche.Liste(ListeRencontreProfesseurs), (std::vector<std::uint32_t>{prof}));
  EXPECT_EQ(listes.NombreLignes(2), 2);

  // The brush: "Verrouillés" and "Placés" follow; a stroke from 17:10 to 17:44 on the first hour.
  QTest::mouseClick(f->BtnPlaces, Qt::LeftButton);
  EXPECT_TRUE(f->BtnPlaces->Enfonce());
  EXPECT_TRUE(f->CheckBoxVerrouilles->Checked());
  EXPECT_TRUE(f->CheckBoxPlaces->Checked());
  TGrilleExtractionRencontre& g = *f->GrilleExtractionRencontre;
  EXPECT_EQ(g.ColonnesVisibles(), 3);
  EXPECT_EQ(f->BarreColonnes, nullptr);
  QTest::mousePress(&g, Qt::LeftButton, {}, Centre(g, {0, 10}));
  QMouseEvent deplacement(QEvent::MouseMove, Centre(g, {0, 44}), g.mapToGlobal(Centre(g, {0, 44})), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&g, &deplacement);
  QTest::mouseRelease(&g, Qt::LeftButton, {}, Centre(g, {0, 44}));
  EXPECT_TRUE(f->Modele.CasePeinte({0, 10}));
  EXPECT_TRUE(f->Modele.CasePeinte({0, 44}));
  EXPECT_FALSE(f->Modele.CasePeinte({0, 45}));
  EXPECT_FALSE(f->Modele.CasePeinte({1, 10}));

  // The lists' rounded outlines follow their new heights at their next paint.
  QApplication::processEvents();
  const QImage image = KitTest::Rendu(*f, "FicheExtractionRencontres");
  const auto pixel = [&](TCoordonneeGrille k) { return image.pixelColor(g.mapTo(f.get(), Centre(g, k))); };
  EXPECT_EQ(pixel({0, 12}), QColor(0, 0, 255));
  EXPECT_EQ(pixel({0, 47}), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(pixel({1, 12}), QColor(0xC0, 0xC0, 0xC0));
  // The teacher's row shows its name in dark pixels.
  const TRect ligne = professeurs->RectangleDeCellule(0, 1);
  int sombres = 0;
  for (int x = ligne.Left + 2; x < ligne.Right - 2; ++x)
    for (int y = ligne.Top + 1; y < ligne.Bottom - 1; ++y)
      if (image.pixelColor(professeurs->mapTo(f.get(), QPoint(x, y))).lightness() < 100) ++sombres;
  EXPECT_GT(sombres, 8);

  QTest::mouseClick(f->BtnExtraire, Qt::LeftButton);
  EXPECT_EQ(f->ModalResult, 1);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(Source->Extraite(a));
  EXPECT_TRUE(Source->Extraite(b));
  EXPECT_FALSE(Source->Extraite(c));  // not on a painted minute
  EXPECT_FALSE(Source->Extraite(d));  // another teacher
}

// A session of six hours: four columns show and the bar scrolls the others; a stroke on a
// scrolled column paints the minutes of its hour.
TEST_F(FicheExtractionRencontresEssai, LaBarreFaitDefilerLesHeuresAuDelaDeQuatre) {
  Source->Sessions[ferSession] = TSessionExtraction{8 * 60, 360, false};
  std::unique_ptr<TFicheExtractionRencontres> f(TFicheExtractionRencontres::Creer(base, *Source, ferSession));
  f->show();
  QApplication::processEvents();  // the lists laid out after the show
  TGrilleExtractionRencontre& g = *f->GrilleExtractionRencontre;
  EXPECT_EQ(g.ColonnesVisibles(), 4);
  ASSERT_NE(f->BarreColonnes, nullptr);
  EXPECT_TRUE(f->BarreColonnes->isVisible());
  f->BarreColonnes->SetPosition(5);  // as far as the last four hours
  EXPECT_EQ(g.PremiereColonne, 2);
  QTest::mouseClick(f->BtnPlaces, Qt::LeftButton);
  const QPoint premiere = VersQRect(g.RectangleCase({2, 0})).center();
  EXPECT_EQ(g.CaseAuPoint(premiere), (TCoordonneeGrille{2, 0}));
  QTest::mousePress(&g, Qt::LeftButton, {}, premiere);
  QTest::mouseRelease(&g, Qt::LeftButton, {}, premiere);
  EXPECT_TRUE(f->Modele.Extraction.Grille[10 * 60] & MarquePlacesRencontre);
  const QImage image = KitTest::Rendu(*f, "FicheExtractionRencontresDefilement");
  EXPECT_EQ(image.pixelColor(g.mapTo(f.get(), premiere)), QColor(0, 0, 255));
  // The lists are laid out at the first show: the subjects' title row is painted.
  TZoKCustomList* matieres = f->MultiListesExtractionRencontre->Liste(1)->ListeInterne();
  ASSERT_TRUE(matieres->isVisible());
  const QPoint titre = matieres->mapTo(f.get(), VersQRect(matieres->RectangleDeCellule(0, 0)).center());
  EXPECT_NE(image.pixelColor(titre), QColor(Qt::magenta));
}

}  // namespace
}  // namespace brevanor
