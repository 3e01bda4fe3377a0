// A teacher's printed timetable through the PDF target: its title, day names and a course's
// subject in the file's text, the subject colour at the block's centre and the black hatching
// of a closed half-day on the rasterised page.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "OutilsBlocsPDF.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/timetables/ImprimableEmploi.h"
#include "print/timetables/OutilsBlocsEssai.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

namespace fs = std::filesystem;

class ImprimableEmploiPDF : public essai::TEcoleBlocsEssai {};

TEST_F(ImprimableEmploiPDF, TitreJoursMatiereCouleurEtHachures) {
  essai::TRunPDFEssai run("emploi");
  TRapport* rapport = run.Rapport.get();
  // Tuesday afternoon is the school's free half-day.
  ASSERT_NO_FATAL_FAILURE(DemiJourneeLibre(1, 1));
  const std::uint32_t p1 = ecole.Professeurs[0];
  Cours(rouge, {p1}, {{GenreSalle, ecole.Salles[0]}});

  auto source = CreerPossede<TRessourcesGrilles>(base, ProfesseurImp);
  TTableRessourcesImp t;
  t.Ajouter(p1, ProfesseurImp);
  source->SetRessources(t);
  auto* imprimable = Creer<TImprimableEmploi>(*rapport, std::move(source), ReglagesGrilleEcole(contexte));
  TOptionsImprimableEmploi& o = imprimable->GetOptionsEmploi();
  o.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
  o.RenduGrille->Disponibilites = MarqueHachure;
  o.Semaines = annee;
  o.Periode = TPeriode::NumeroAnneeComplete(base);
  rapport->Preparer();
  ASSERT_GE(rapport->NombrePages(), 1);
  const essai::TBlocEtHachures trouves = essai::BlocEtHachures(*rapport->GetPage(1), 0x0000FF);
  ASSERT_GT(trouves.Bloc.Largeur(), 0);
  ASSERT_GE(trouves.Hachures.size(), 2u);

  ASSERT_TRUE(rapport->Executer()) << run.DernierMessage();
  const fs::path& pdf = run.Pdf;
  ASSERT_TRUE(fs::exists(pdf));
  const std::string texte = essai::Commande("pdftotext -raw '" + pdf.string() + "' -");
  EXPECT_NE(texte.find(TAccesProfesseurs::GetNom(base, p1)), std::string::npos) << texte;
  EXPECT_NE(texte.find("Maths"), std::string::npos) << texte;
  EXPECT_NE(texte.find(essai::CoordsEssai(base, {}, 20).LibelleJour(0, true)), std::string::npos) << texte;
  EXPECT_NE(texte.find(essai::CoordsEssai(base, {}, 20).LibelleJour(4, true)), std::string::npos) << texte;

  essai::VerifierBlocRougeEtHachures(pdf, trouves, "emploi-professeur-pdf");
}

}  // namespace
}  // namespace brevanor
