// The priority places of the replacement settings, offscreen over a small school built through
// the orders: with one teacher selected the grid shows; a mouse drag of the first priority over
// Monday paints both fortnight halves magenta but where the teacher's course stands, and makes
// the teacher a potential replacement.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "common/DossierEssai.h"
#include "daily/windows/ParametresRemplacementFenetre.h"
#include "daily/windows/PlacesPrioritairesGrille.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Libelles.h"

namespace brevanor::test {
namespace {

// Builds a small school in a test folder, fixes one course at place 2 and checks the priority grid
// against it by mouse events and rendered pixels. SetUp leaves a teacher in prof and a course of
// theirs in cours, and the test depends on both. The drag is sized from that course's duration, so
// it begins before the course and ends just after it. The window is then rendered once and each
// half is judged by a single sampled pixel.
class PlacesPrioritairesGrille : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    base = essai::OuvrirBaseProduitEssai(contexte, dossier.Chemin / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 3, 3, 2, 3), ecole))
        << ecole.Erreur;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    // Keeps the first course that has a teacher over the whole year; cours stays 0 when there is
    // none, which stops the setup at the check after the loop.
    for (std::uint32_t c : ecole.Cours) {
      const auto profs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
          base, c, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere());
      if (!profs.empty()) {
        prof = profs.front();
        cours = c;
        break;
      }
    }
    ASSERT_NE(cours, 0u);
    ASSERT_EQ(PlacerCours(*TEmploiDuTemps::Instance(contexte, 0), cours, 2, PS_SemaineAB,
                          TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)
                  .Refuse,
              0);
  }
  // Runs even when an assertion in SetUp failed, and frees the engine while contexte, a member,
  // still exists.
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    KitTest::TearDown();
  }
  // Declared before contexte, so destroyed after it: the folder object outlives the context that
  // opened a base inside it.
  TDossierEssai dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t prof = 0, cours = 0;
};

TEST_F(PlacesPrioritairesGrille, UnGlisserPeintLesDeuxMoitiesSaufSurLeCoursEtMarqueLeRemplacant) {
  TFicheRemplacement fiche(base);
  fiche.Selection = [this] { return std::vector<std::uint32_t>{prof}; };
  fiche.resize(820, 560);
  fiche.ControlePrincipal()->setGeometry(fiche.rect());
  fiche.show();
  fiche.Entrer();
  QApplication::processEvents();
  ASSERT_FALSE(fiche.PanelPlages->isHidden());
  EXPECT_TRUE(fiche.LabelMessage->isHidden());
  TGrillePlacesPrioritaires& grille = *fiche.PanelPlages->GrilleRemplacement;
  ASSERT_GT(grille.Case(0).height(), 4);

  // First place after the course: with a duration of 2 the course holds places 2 and 3, and fin is
  // 4.
  const std::uint32_t fin = 2 + TCours::GetDuree(base, cours);
  QTest::mousePress(&grille, Qt::LeftButton, {}, grille.Case(0).center());
  const QPoint arrivee = grille.Case(fin).center();
  // A move changes no button, hence NoButton, but it must report the left one as held to count as
  // a drag.
  QMouseEvent deplacement(QEvent::MouseMove, arrivee, grille.mapToGlobal(arrivee), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&grille, &deplacement);
  QTest::mouseRelease(&grille, Qt::LeftButton, {}, arrivee);
  QApplication::processEvents();
  EXPECT_TRUE(TAccesProfesseurs::GetRemplacantPotentiel(base, prof));

  const QImage image = KitTest::Rendu(fiche, "places-prioritaires");
  const auto point = [&](std::uint32_t place, std::uint8_t moitie) {
    // A point of the half away from its borders and from the course's mark in its middle.
    const QRect r = grille.Moitie(place, moitie);
    // The image covers the whole window, so grid coordinates are mapped to it first.
    return image.pixelColor(grille.mapTo(&fiche, QPoint(r.left() + 3, r.top() + 3)));
  };
  const auto magenta = [](const QColor& c) { return c.red() > 240 && c.green() < 20 && c.blue() > 240; };
  for (std::uint32_t p = 0; p <= fin; ++p)
    for (std::uint8_t m : {0, 1}) {
      // With a duration of 2, places 0, 1 and 4 must be magenta and 2 and 3 not, in both halves,
      // since the course was placed on both weeks.
      const bool surCours = p >= 2 && p < fin;
      EXPECT_EQ(magenta(point(p, m)), !surCours) << p << " " << int(m);
    }
  // One place beyond the release point, to show that the painting stops where the drag does.
  EXPECT_FALSE(magenta(point(fin + 1, 0)));
}

}  // namespace
}  // namespace brevanor::test
