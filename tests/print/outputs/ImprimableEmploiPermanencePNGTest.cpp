// A class's study-hall grid through the screen target as a PNG picture: the study-hall cell's
// uniform background where the class has none of its courses, and its title and comment written.
#include <gtest/gtest.h>

#include <QImage>

#include "OutilsBlocsPDF.h"
#include "OutilsPermanenceEssai.h"
#include "print/timetables/ImprimableEmploiPermanence.h"
#include "print/timetables/OutilsBlocsEssai.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

using FabriqueLundi = essai::TFabriquePermanenceLundi;

// Runs a class's study-hall grid from school data to pixels: one course is placed, the study halls
// are computed, the report is paginated, and the page is checked both as recorded drawing
// operations and as a PNG. The recorded operations tell where the cell was filled, so the picture
// is sampled there and not at fixed coordinates.
class ImprimableEmploiPermanencePNG : public essai::TEcoleBlocsEssai {};

TEST_F(ImprimableEmploiPermanencePNG, TheStudyHallCellOnItsUniformBackground) {
  essai::TRapportEcranEssai ecran;
  TPossede<TRapport>& rapport = ecran.Rapport;
  Cours(rouge, {ecole.Professeurs[0]}, {{GenreClasse, ecole.Classes[0]}});
  FabriqueLundi fabrique;
  auto s = CreerPossede<TRessourcesGrillesPermanence>(base, ClasseImp);
  TTableRessourcesImp t;
  t.Ajouter(ecole.Classes[0], ClasseImp);
  s->SetRessources(t);
  auto* i = Creer<TImprimableEmploiPermanence>(*rapport, std::move(s), ReglagesGrilleEcole(contexte), &fabrique);
  TOptionsImprimablePermanence& o = i->GetOptionsPermanence();
  o.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
  o.Semaines = TypeDomaineHebdomadaire::Intervalle(3, 3);
  o.Periode = 0;
  o.CouleurCours = impCouleurFondUni;
  o.RenduGrille->CouleurCoursUni = 0x80FF80;
  o.PiedGrilles = "Vie scolaire";
  // Comes before Preparer, which lays out the page from these options.
  ASSERT_TRUE(o.CalculerPermanences({}));
  rapport->Preparer();
  ASSERT_EQ(rapport->NombrePages(), 1);
  const QImage image = ecran.PagePNG(1, "emploi-permanence-classe");
  ASSERT_FALSE(image.isNull());

  const TPageEnregistree& page = *rapport->GetPage(1);
  // Stays empty when no fill has the expected colour, which the width assertion then catches; with
  // several matches the last one wins.
  TRect fond{};
  for (const TOperationImp& op : page.Operations())
    if (op.Genre == TOperationImp::Remplir && op.Couleur == CouleurDessineeImp(0x80FF80)) fond = op.Rect;
  ASSERT_GT(fond.Largeur(), 0);
  // Sampled near the bottom left corner, inside the fill. 0x80FF80 has green 255 and blue 128, so
  // white paper, with blue 255, would fail the second check.
  const QRgb p = image.pixel(fond.Left + 2, fond.Bottom - 3);
  EXPECT_GT(qGreen(p), 200);
  EXPECT_LT(qBlue(p), 160);
  bool commentaire = false, pied = false;
  for (const TOperationImp& op : page.Operations()) {
    commentaire = commentaire || op.Chaine == TImprimableEmploiPermanence::CommentairePermanence(true);
    pied = pied || op.Chaine == "Vie scolaire";
  }
  EXPECT_TRUE(commentaire);
  EXPECT_TRUE(pied);
}

}  // namespace
}  // namespace brevanor
