// A printed timetable grid's course block through the PDF target: the file's texts, the
// block's subject colour and a closed place's hatching on the rasterised page.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "OutilsBlocsPDF.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/timetables/ImprimableGrilleProgramme.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/OutilsBlocsEssai.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

namespace fs = std::filesystem;

class BlocsCoursPDF : public essai::TEcoleBlocsEssai {};

// The expected positions come from the prepared page itself: the red block and the hatchings are
// located on it, then looked for in the PDF written from the same report. The layout can so change
// without new coordinates here.
TEST_F(BlocsCoursPDF, LeFondDuBlocALaCouleurDeLaMatiere) {
  essai::TRunPDFEssai run("blocs");
  TRapport* rapport = run.Rapport.get();
  const std::uint32_t p1 = ecole.Professeurs[0];
  const std::uint32_t cours = Cours(rouge, {p1}, {{GenreSalle, ecole.Salles[0]}});
  auto source = CreerPossede<essai::SourceUnCoursEssai>(base, cours, p1, ProfesseurImp, annee);
  source->PlaceFermee = true;
  auto* imprimable = Creer<essai::ImprimableUnCoursEssai>(*rapport, std::move(source));
  // The school's days from 8:00, its five open days shown.
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 0, 0, false, 8.0 / 24, false)));
  auto options = CreerPossede<TOptionsImprimableGrilleZOK>(ReglagesGrilleEcole(contexte));
  options->RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
  // Asks for hatching as the mark of unavailable places; the closed place set on the source above
  // relies on it to be found below.
  options->RenduGrille->Disponibilites = MarqueHachure;
  imprimable->SetOptions(std::move(options));
  rapport->Preparer();
  ASSERT_GE(rapport->NombrePages(), 1);
  // Read after Preparer, which makes the pages, and before Executer writes the file. A TColor
  // keeps red in its lowest byte, so 0x0000FF is pure red.
  const essai::TBlocEtHachures trouves = essai::BlocEtHachures(*rapport->GetPage(1), 0x0000FF);
  ASSERT_GT(trouves.Bloc.Largeur(), 0);
  // With no block or too few hatchings the comparison with the file would have nothing to look
  // for, so the test stops here.
  ASSERT_GE(trouves.Hachures.size(), 2u);

  ASSERT_TRUE(rapport->Executer()) << run.DernierMessage();
  const fs::path& pdf = run.Pdf;
  ASSERT_TRUE(fs::exists(pdf));
  // The final dash sends the extracted text to standard output, from where it comes back as a
  // string.
  const std::string texte = essai::Commande("pdftotext -raw '" + pdf.string() + "' -");
  EXPECT_NE(texte.find("Maths"), std::string::npos) << texte;
  EXPECT_NE(texte.find(essai::CoordsEssai(base, {}, 20).LibelleJour(0, true)), std::string::npos) << texte;

  essai::VerifierBlocRougeEtHachures(pdf, trouves, "blocs-cours-pdf");
}

}  // namespace
}  // namespace brevanor
