// A teacher planning of Monday and Tuesday chained, Tuesday a public holiday: one page through
// the screen target rendered as a PNG picture (the course's red block on Monday, the grey
// mention over Tuesday alone), and the same planning through the PDF target, whose text holds
// the line labels and the course's subject.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>

#include "OutilsBlocsPDF.h"
#include "model/reference/year/JoursFeries.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/RejeuPage.h"
#include "print/timetables/ImprimablePlanning.h"
#include "print/timetables/OutilsBlocsEssai.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

class ImprimablePlanningPNG : public essai::TEcoleBlocsEssai {
 protected:
  // Two teachers, a course of the first on Monday's steps 2 and 3, Tuesday of week 3 a holiday.
  TImprimablePlanning* Planning(TRapport& rapport) {
    const TGrilleSemaine g = GrilleDeBase(base);
    const double mardi = g.DebutAnnee + 7.0 * 2 + JourOuvreNumero(g, 1);
    EXPECT_TRUE(CreerJourFerie(base, mardi, mardi));
    place = 2;
    Cours(rouge, {ecole.Professeurs[0]});
    auto s = CreerPossede<TJoursGrilles>(base, PlanningProfesseurs);
    TTableRessourcesImp t;
    t.Ajouter(ecole.Professeurs[0], ProfesseurImp), t.Ajouter(ecole.Professeurs[1], ProfesseurImp);
    s->SetRessources(t);
    auto* i = Creer<TImprimablePlanning>(rapport, std::move(s), ReglagesGrilleEcole(contexte));
    TOptionsImprimablePlanning& o = i->OptionsPlanning();
    o.Semaines = TypeDomaineHebdomadaire::Intervalle(3, 3);
    o.Periode = 0;
    o.JoursPlanning = {0, 1};
    o.NbTranchesParGrille = 6;
    o.NbTranchesMin = 6;
    o.RenduGrille->HorairesEnLignes = false;
    o.RenduGrille->HeureDebut = 0, o.RenduGrille->HeureFin = 9;
    o.ContenuTitre = BitImp(impTitreDatesPlanning);
    o.CommentaireTitre = "Planning des professeurs";
    o.PiedGrilles = "Pied du planning";
    return i;
  }
};

TEST_F(ImprimablePlanningPNG, PageEcranEnPNGLeCoursLundiLaMentionSurMardi) {
  essai::TRapportEcranEssai ecran;
  TPossede<TRapport>& rapport = ecran.Rapport;
  (void)Planning(*rapport);
  rapport->Preparer();
  ASSERT_EQ(rapport->NombrePages(), 1);
  const QImage image = ecran.PagePNG(1, "planning-professeurs-mardi-ferie");
  ASSERT_FALSE(image.isNull());

  // The course's block: two steps from Monday's third, red behind its subject.
  const TPageEnregistree& page = *rapport->GetPage(1);
  TRect rouge{};
  for (const TOperationImp& op : page.Operations())
    if (op.Genre == TOperationImp::Remplir && op.Couleur == 0x0000FFu) rouge = op.Rect;
  ASSERT_GT(rouge.Largeur(), 0);
  const QRgb centre = image.pixel(rouge.Left + rouge.Largeur() / 8, (rouge.Top + rouge.Bottom) / 2);
  EXPECT_GT(qRed(centre), 200);
  EXPECT_LT(qGreen(centre), 60);
  // The grid's columns from the block: ten steps of Monday, then ten of Tuesday. Grey (the
  // mention) right of Tuesday's first column only, on both lines.
  const std::int32_t pas = rouge.Largeur() / 2, x0 = rouge.Left - 2 * pas, mardi = x0 + 10 * pas,
                     fin = x0 + 20 * pas;
  EXPECT_GT(x0, 0);
  std::int32_t grisLundi = 0, grisMardi = 0;
  for (std::int32_t y = rouge.Top; y < rouge.Top + 2 * rouge.Hauteur() && y < image.height(); ++y)
    for (std::int32_t x = x0 + 2; x < fin - 2 && x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const bool gris = qRed(p) > 150 && qRed(p) < 230 && std::abs(qRed(p) - qGreen(p)) < 12 &&
                        std::abs(qGreen(p) - qBlue(p)) < 12;
      if (gris) (x < mardi - 2 ? grisLundi : grisMardi) += 1;
    }
  EXPECT_GT(grisMardi, 500);
  EXPECT_EQ(grisLundi, 0);
}

TEST_F(ImprimablePlanningPNG, EnPDFLesLignesEtLaMatiereDuCours) {
  essai::TRunPDFEssai run("planning");
  (void)Planning(*run.Rapport);
  run.Rapport->Preparer();
  ASSERT_GE(run.Rapport->NombrePages(), 1);
  ASSERT_TRUE(run.Rapport->Executer()) << run.DernierMessage();
  ASSERT_TRUE(std::filesystem::exists(run.Pdf));
  const std::string texte = essai::Commande("pdftotext -raw '" + run.Pdf.string() + "' -");
  for (std::uint32_t p : {ecole.Professeurs[0], ecole.Professeurs[1]})
    EXPECT_NE(texte.find(RognerImp(TAccesProfesseurs::GetNom(base, p))), std::string::npos) << texte;
  EXPECT_NE(texte.find("Maths"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Planning des professeurs"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Pied du planning"), std::string::npos) << texte;
}

}  // namespace
}  // namespace brevanor
