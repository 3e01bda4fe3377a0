// The resource extraction dialog offscreen on a school built through the product's orders: the
// panels by genre, strokes on week A only read as half-cell colours at computed points, the
// ticked discipline, the released brush erasing the grid, and the modal run extracting through
// the grid module's walk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/OutilsHorairesEssai.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Familles.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/coursedialogs/extractions/FicheExtractionRessource.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/ExtractionsGrilles.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

class FicheExtractionRessourceTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-fiche-extraction-ressource-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_NE(base, nullptr);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 3, 2, 2), ecole)) << ecole.Erreur;
    essai::DefinirHorairesParPasEssai(base);
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = base;
  }
  void TearDown() override {
    Fiche.reset();
    Grilles.reset();
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  TFicheExtractionRessource& Ouvrir(std::uint8_t genre) {
    Fiche.reset(TFicheExtractionRessource::Creer(base, genre, session, false));
    Fiche->show();
    return *Fiche;
  }
  // Two disciplines (the first two teachers "MATHS") and a teachers' family with a heading.
  void PreparerProfesseurs() {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerDiscipline(base, "MATHS", &r));
    Maths = NumeroCourantTable(TDiscipline::Table(base));
    ASSERT_TRUE(CreerDiscipline(base, "LETTRES", &r));
    ASSERT_TRUE(ModifierDisciplineTableauProfesseurs(base, {ecole.Professeurs[0], ecole.Professeurs[1]}, Maths));
    ASSERT_TRUE(CreerFamille(base, "Equipes", 2, &r));
    ASSERT_TRUE(CreerSousFamille(base, "Sciences", NumeroCourantTable(TableFamille(base)), &r));
  }
  QPoint CentreCase(int colonne, int ligne) {
    const TRect r = Fiche->GrilleExtractionRessource->RectangleCase({colonne, ligne});
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  void Glisser(int c1, int l1, int c2, int l2) {
    QWidget* s = Fiche->GrilleExtractionRessource->Surface();
    QTest::mousePress(s, Qt::LeftButton, {}, CentreCase(c1, l1));
    const QPoint fin = CentreCase(c2, l2);
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(fin), s->mapToGlobal(QPointF(fin)), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s, &deplacement);
    QTest::mouseRelease(s, Qt::LeftButton, {}, fin);
  }
  // The middle of the left (week A) or right (week B) half of a cell in the painted dialog.
  QRgb Moitie(const QImage& image, int colonne, int ligne, int semaine) {
    const QRect r = Fiche->RectangleCellule(colonne, ligne);
    const int x = semaine == 0 ? r.left() + r.width() / 4 : r.left() + 3 * r.width() / 4;
    return image.pixel(x, r.top() + (r.height() - 2) / 2) | 0xFF000000u;
  }
  QRgb Neutre() const { return VersQColor(static_cast<TColor>(Grilles->CouleurNeutreGrille)).rgb(); }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TContexteGrilles> Grilles;
  TContexteDialoguesCours session;
  std::unique_ptr<TFicheExtractionRessource> Fiche;
  std::uint32_t Maths = 0;
};

TEST_F(FicheExtractionRessourceTest, LesProfesseursPeignentLaSemaineAEtCochentUneDiscipline) {
  PreparerProfesseurs();
  Ouvrir(ExtractionProfesseurs);
  EXPECT_EQ(Fiche->Caption().toStdString(), "Extraction des professeurs");
  EXPECT_EQ(Fiche->ClientWidth(), LargeurExtractionDeuxPanneaux);
  EXPECT_FALSE(Fiche->PanelFamilles->isHidden());
  EXPECT_FALSE(Fiche->PanelParametres->isHidden());
  EXPECT_TRUE(Fiche->Pinceaux[0]->Enfonce());  // "Libre" pressed at creation
  EXPECT_TRUE(Fiche->BoutonsPeriode[0]->Checked());
  // The brushes left to right: button, label 4 pixels after it, 20 pixels to the next button.
  EXPECT_EQ(Fiche->LabelsPinceaux[0]->x(), Fiche->Pinceaux[0]->geometry().right() + 1 + 4);
  EXPECT_EQ(Fiche->Pinceaux[1]->x(), Fiche->LabelsPinceaux[0]->geometry().right() + 1 + 20);
  // The limit's check box under every panel, the buttons under it.
  for (QWidget* p : {static_cast<QWidget*>(Fiche->PanelFamilles), static_cast<QWidget*>(Fiche->PanelParametres),
                     static_cast<QWidget*>(Fiche->PanelOccupation)})
    EXPECT_LT(p->geometry().bottom(), Fiche->CheckBoxDepuisListeCours->y());
  EXPECT_LT(Fiche->CheckBoxDepuisListeCours->geometry().bottom(), Fiche->BtnAnnuler->y());

  // "Semaines Q1", then a free stroke over days 0-1, steps 0-2; "Occupé" by its label on day 2.
  QTest::mouseClick(Fiche->BoutonsPeriode[1], Qt::LeftButton);
  EXPECT_EQ(Fiche->Modele().SemainesAPeindre(), PeindreSemaineA);
  Glisser(0, 0, 1, 2);
  QTest::mouseClick(Fiche->LabelsPinceaux[1], Qt::LeftButton);
  EXPECT_TRUE(Fiche->Pinceaux[1]->Enfonce());
  EXPECT_FALSE(Fiche->Pinceaux[0]->Enfonce());
  QTest::mouseClick(Fiche->BoutonsPeriode[0], Qt::LeftButton);
  Glisser(2, 4, 2, 4);
  // A discipline ticked by a click on its row.
  const auto& parametres = Fiche->Modele().Parametres();
  std::size_t ligneMaths = parametres.size();
  for (std::size_t i = 0; i < parametres.size(); ++i)
    if (parametres[i].Numero == Maths) ligneMaths = i;
  ASSERT_LT(ligneMaths, parametres.size());
  TZoKCustomList* liste = Fiche->ListeParametres->ListeInterne();
  const TRect ligne = liste->RectangleDeCellule(0, static_cast<int>(ligneMaths));
  QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint(ligne.Left + 40, (ligne.Top + ligne.Bottom) / 2));
  EXPECT_TRUE(Fiche->Modele().ParametreCoche(ligneMaths));
  // The family chosen in the combo lists its heading.
  EXPECT_TRUE(Fiche->Modele().Rubriques().empty());
  Fiche->ComboBoxFamilles->setCurrentIndex(0);
  EXPECT_EQ(Fiche->ListeRubriques->RowCount(), 1);
  ASSERT_EQ(Fiche->Modele().Rubriques().size(), 1u);
  EXPECT_EQ(Fiche->Modele().Rubriques()[0].Texte, "Sciences");

  const QImage image = Rendu(*Fiche, "ExtractionRessourceProfesseurs");
  const QRgb aqua = qRgb(0, 255, 255), bleu = qRgb(0, 0, 255);
  EXPECT_EQ(Moitie(image, 0, 0, 0), aqua);
  EXPECT_EQ(Moitie(image, 1, 2, 0), aqua);
  EXPECT_EQ(Moitie(image, 1, 2, 1), Neutre());  // week B untouched
  EXPECT_EQ(Moitie(image, 1, 3, 0), Neutre());
  EXPECT_EQ(Moitie(image, 2, 4, 0), bleu);
  EXPECT_EQ(Moitie(image, 2, 4, 1), bleu);
  // The tick: green pixels in the 16 pixels after the row's left edge, none on a row not ticked.
  const auto verts = [&](int rang) {
    const TRect r = liste->RectangleDeCellule(0, rang);
    int n = 0;
    for (int x = r.Left + 4; x < r.Left + 20; ++x)
      for (int y = r.Top; y < r.Bottom; ++y) {
        const QColor c = image.pixelColor(liste->mapTo(Fiche.get(), QPoint(x, y)));
        if (c.green() > 120 && c.red() < 100 && c.blue() < 100) ++n;
      }
    return n;
  };
  // The brushes' pictures show their colour: light blue, blue and red bristles.
  const auto teinte = [&](std::size_t pinceau, auto&& test) {
    const QRect r(Fiche->Pinceaux[pinceau]->mapTo(Fiche.get(), QPoint(0, 0)), Fiche->Pinceaux[pinceau]->size());
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y)
        if (test(image.pixelColor(x, y))) return true;
    return false;
  };
  EXPECT_TRUE(teinte(0, [](const QColor& c) { return c.blue() > 200 && c.green() > 180 && c.red() < 100; }));
  EXPECT_TRUE(teinte(1, [](const QColor& c) { return c.blue() > 200 && c.green() < 100 && c.red() < 100; }));
  EXPECT_TRUE(teinte(2, [](const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }));
  EXPECT_GT(verts(static_cast<int>(ligneMaths)), 0);
  EXPECT_EQ(verts(ligneMaths == 0 ? 1 : 0), 0);
}

TEST_F(FicheExtractionRessourceTest, LesGroupesNOntQueLaGrilleEtRelacherLePinceauEfface) {
  Ouvrir(ExtractionGroupes);
  EXPECT_EQ(Fiche->Caption().toStdString(), "Extraction des groupes");
  EXPECT_EQ(Fiche->ClientWidth(), LargeurExtractionSansPanneau);
  EXPECT_TRUE(Fiche->PanelFamilles->isHidden());
  EXPECT_TRUE(Fiche->PanelParametres->isHidden());
  Glisser(0, 0, 0, 1);
  EXPECT_EQ(Moitie(Rendu(*Fiche, "ExtractionRessourceGroupesPeinte"), 0, 1, 1), qRgb(0, 255, 255));
  // The pressed brush released: nothing painted remains.
  Fiche->Pinceaux[0]->Click();
  EXPECT_FALSE(Fiche->Pinceaux[0]->Enfonce());
  const QImage image = Rendu(*Fiche, "ExtractionRessourceGroupesEffacee");
  EXPECT_EQ(Moitie(image, 0, 1, 0), Neutre());
  EXPECT_EQ(Moitie(image, 0, 1, 1), Neutre());
  EXPECT_FALSE(Fiche->Modele().GrillePeinte());
}

TEST_F(FicheExtractionRessourceTest, LExecutionModaleExtraitParLaMarcheDesGrilles) {
  PreparerProfesseurs();
  session.OutilDisponibilites = 0x20000000u;
  int resultat = 0;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<TFicheExtractionRessource*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(session.ContexteFicheCours, ContexteFicheExtraction);
    for (std::size_t i = 0; i < f->Modele().Parametres().size(); ++i)
      if (f->Modele().Parametres()[i].Numero == Maths) (void)f->Modele().BasculerParametre(i);
    QTest::mouseClick(f->CheckBoxDepuisListeCours, Qt::LeftButton);  // the limit on
    QTest::mouseClick(f->CheckBoxDepuisListeCours, Qt::LeftButton);  // and off again
    QTest::mouseClick(f->BoutonsAction[0], Qt::LeftButton);
  });
  resultat = OuvrirFicheExtractionRessource(base, ExtractionProfesseurs, session);
  EXPECT_EQ(resultat, 1);
  EXPECT_TRUE(EstExtraitGenre(base, ExtractionProfesseurs, ecole.Professeurs[0]));
  EXPECT_TRUE(EstExtraitGenre(base, ExtractionProfesseurs, ecole.Professeurs[1]));
  EXPECT_FALSE(EstExtraitGenre(base, ExtractionProfesseurs, ecole.Professeurs[2]));
  // The shared state given back; the walk's own reading of the timetables unchanged.
  EXPECT_EQ(session.OutilDisponibilites, 0x20000000u);
  EXPECT_EQ(session.ContexteFicheCours, ContexteFicheNormal);
  EXPECT_EQ(EtatExtractionsGrilles(*Grilles).EmploiDuTempsSimple, nullptr);
  EXPECT_FALSE(EtatExtractionsGrilles(*Grilles).Criteres.ParmiExtraits);

  // Cancelled: nothing changes.
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheExtractionRessource*>(w);
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
  });
  EXPECT_EQ(OuvrirFicheExtractionRessource(base, ExtractionProfesseurs, session), 2);
  EXPECT_TRUE(EstExtraitGenre(base, ExtractionProfesseurs, ecole.Professeurs[0]));
}

}  // namespace
}  // namespace brevanor
