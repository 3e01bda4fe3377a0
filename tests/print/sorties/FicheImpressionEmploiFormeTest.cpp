/*
 * Runs the timetable print dialog on a school's teachers: it reads captions and counts on the
 * painted window, starts a preview, writes PDF files and checks the refusal text. The fixture puts
 * a screen target under number 1 and a PDF target under number 3 of one target list, and Ouvrir
 * lends that list, the report, the printable and the teacher source to the dialog it creates.
 * Callbacks replace the file dialog, the folder opening, the messages and the preview, so a run
 * needs no user. They write into the fixture's fields, which the tests read after Lancer.
 */
#include "print/sorties/FicheImpressionEmploiForme.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>

#include "OutilsPDF.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/sorties/CadresImpressionGrilleForme.h"
#include "print/sorties/CadresRenduGrilleForme.h"
#include "print/sorties/CiblesEcranPDF.h"
#include "print/sorties/OptionsFicheEmploiForme.h"
#include "print/sorties/OutilsCadresEmploi.h"
#include "model/courses/Professeurs.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

using namespace brevanor;

namespace {

// The school's teachers for every data choice: none selected, one extracted, all.
struct TSourcesProfesseursEssai : ISourcesRessourcesImp {
  // Read anew at each call of Liste, so emptying it between two dialogs changes what the second
  // one finds.
  std::vector<std::uint32_t> Professeurs;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t choix) override {
    std::vector<TEntreeRessourceImp> l;
    const std::size_t n = choix == 0 ? 0 : choix == 1 ? 1 : Professeurs.size();
    for (std::size_t i = 0; i < n; ++i) l.push_back({Professeurs[i], GenreImpProfesseur, 0});
    return l;
  }
  // Both answer false and leave their argument untouched: from this source, resources come through
  // Liste alone.
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

class FicheImpressionEmploiForme : public essai::EcoleCadresEmploi {
 protected:
  FicheImpressionEmploiForme() : EcoleCadresEmploi("fiche-emploi.ZOK") {}
  void SetUp() override {
    // Goes first because the lines below use the inherited printable, report and school.
    EcoleCadresEmploi::SetUp();
    imprimable->GetOptionsEmploi().Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
    sources.Professeurs = ecole.Professeurs;
    // The folder name depends on the process alone, so tests run in one process share it. A file
    // left by an earlier test would spoil the PDF test, which counts everything in the folder.
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    parametres.Dossier = dossier.string();
    auto ecran = CreerPossede<TCibleRapportEcran>(rapport.get(), TPeripheriqueEcranImp{true, 96, 96});
    ecran->Construire();
    // The number given here is the one the tests pass to CliquerCible. The target is built before
    // the move, which hands its ownership to the list.
    cibles.SetCible(std::move(ecran), 1);
    auto pdf = CreerPossede<TCibleRapportPDF>(rapport.get(), TPeripheriqueEcranImp{true, 150, 150});
    pdf->Construire();
    pdf->Parametres = &parametres;
    // Answers at once with a fixed path in place of a question to the user; the empty callback
    // below keeps a folder window from opening.
    pdf->Dialogue = [this](const TDemandeFichierPDF&) { return std::optional<std::string>((dossier / "EDT").string()); };
    pdf->OuvrirDossier = [](const std::string&) {};
    cibles.SetCible(std::move(pdf), 3);
    impression.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
  }
  void TearDown() override {
    // The error code overload keeps a failed deletion from throwing out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(dossier, ec);
    EcoleCadresEmploi::TearDown();
  }
  std::unique_ptr<TFicheImpressionEmploi> Ouvrir() {
    TModeleFicheImpressionEmploi m;
    m.Genre = 2;
    TEnvironnementFicheEmploi e;
    e.Rapport = rapport.get();
    e.Imprimable = imprimable;
    e.Cibles = &cibles;
    e.Sources = &sources;
    e.SourceCadres = &source;
    // Records the page count and answers false, which Lancer(true) then reports as Echec with the
    // dialog still open.
    e.Apercu = [this](TRapport& r) {
      pagesApercu = r.NombrePages();
      return false;
    };
    e.Message = [this](const std::string& t) { messages.push_back(t); };
    auto f = TFicheImpressionEmploi::Creer(std::move(m), std::move(e));
    // The bag belongs to the fixture and outlives the dialog, so a test can read what was saved,
    // and a second dialog starts from the same bag.
    f->Proprietes = sac.get();
    f->Afficher();
    return f;
  }

  TSourcesProfesseursEssai sources;
  TSourceCadresGrilleBase source{base};
  TListeCibleRapport cibles;
  essai::TParametresCiblesEssai parametres;
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / ("brevanor-fiche-emploi-" + std::to_string(::getpid()));
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  std::vector<std::string> messages;
  // Stays 0 until a preview runs, so a matching count also shows that the callback was reached.
  std::int32_t pagesApercu = 0;
};

}  // namespace

TEST_F(FicheImpressionEmploiForme, OpensOnTheTeachersWithItsFramesAndPreviews) {
  auto f = Ouvrir();
  f->show();
  EXPECT_EQ(f->Caption().toStdString(), "Impression des emplois du temps des professeurs");
  EXPECT_EQ(f->Pages->PageCount(), 5);
  EXPECT_FALSE(f->OngletEmail->TabVisible());  // no e-mail target here
  EXPECT_EQ(f->OngletContenu->Caption().toStdString(), "Contenu");
  EXPECT_EQ(f->BoutonImprimer->Caption().toStdString(), "Imprimer");
  // The data choice counts: all the school's teachers.
  EXPECT_EQ(f->ChoixDonnees->Modele.Choix, 2);
  EXPECT_NE(f->ChoixDonnees->LibellesNombres[2]->text().toStdString().find(std::to_string(ecole.Professeurs.size())),
            std::string::npos);
  const QImage image = Rendu(*f, "fiche-impression-emploi-professeurs");
  // Walks one pixel row at half the label's height, from 2 pixels inside its left edge; one pixel
  // darker than 120 proves the count is really painted, which the text check above cannot show.
  const QPoint p = f->ChoixDonnees->LibellesNombres[2]->mapTo(f.get(), QPoint(2, f->ChoixDonnees->LibellesNombres[2]->height() / 2));
  bool encre = false;
  for (int x = p.x(); x < p.x() + f->ChoixDonnees->LibellesNombres[2]->width() && x < image.width(); ++x)
    if (qGray(image.pixel(x, p.y())) < 120) encre = true;
  EXPECT_TRUE(encre);

  // A preview lays the teachers' timetables out and leaves the dialog open.
  EXPECT_EQ(f->Lancer(true), TIssueRunFicheEmploi::Echec);
  // One page per teacher goes with the single grid per page checked below; more grids on a page
  // would lower this count.
  EXPECT_EQ(pagesApercu, static_cast<std::int32_t>(ecole.Professeurs.size()));
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(rapport->Options().CopiesParFeuille, 1);
  EXPECT_EQ(imprimable->GetOptionsEmploi().NbGrillesMaxParPage, 1);
}

TEST_F(FicheImpressionEmploiForme, PdfPerResourceWritesOneFilePerTeacherAndSavesTheChoices) {
  auto f = Ouvrir();
  f->Cible->Modele.CliquerCible(3);
  // The file callback gives the same path for every request, so the run itself has to make the
  // names distinct; the file count below would drop if one file replaced another.
  f->Cible->Modele.OptionsPDF()->UnDocumentParRessource = true;
  EXPECT_EQ(f->BoutonImprimer->Caption().toStdString(), "Générer un PDF");
  EXPECT_EQ(f->Lancer(false), TIssueRunFicheEmploi::Reussi) << (messages.empty() ? "" : messages.back());
  std::vector<std::string> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) fichiers.push_back(e.path().string());
  ASSERT_EQ(fichiers.size(), ecole.Professeurs.size());
  std::string textes;
  // The texts are joined because directory order is unspecified. The check therefore proves that
  // each name is in some file, not in which one.
  for (const std::string& fichier : fichiers) textes += essai::Commande("pdftotext -raw '" + fichier + "' -");
  for (std::uint32_t p : ecole.Professeurs) {
    const std::string nom = TAccesProfesseurs::GetNom(base, p);
    EXPECT_NE(textes.find(nom), std::string::npos) << nom;
  }
  // Closed on success: the target and the data choice are saved, the run's values are not.
  EXPECT_EQ(sac->LireEntier("CibleCourante", 0), 3);
  // The default 0 differs from the expected value, so a choice that was never written fails here.
  EXPECT_EQ(sac->LireEntier("ChoixDonnees", 0), 2);
  EXPECT_EQ(rapport->Options().CopiesParFeuille, 1);
}

TEST_F(FicheImpressionEmploiForme, NothingToPrintGivesTheRefusalTextAtCreation) {
  // This dialog is a temporary, gone before the list is emptied. Its empty message shows that the
  // refusal below comes from the missing teachers and not from the fixture.
  EXPECT_EQ(Ouvrir()->MessageImpressionImpossible, "");
  sources.Professeurs.clear();
  EXPECT_EQ(Ouvrir()->MessageImpressionImpossible, "Aucune donnée à imprimer");
}
