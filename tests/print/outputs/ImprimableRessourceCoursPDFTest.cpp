// A teacher's course list on a school built by the product's orders, with a term in the
// courses' calendar: one page through the screen target rendered as a PNG picture (the term's
// colour square in the periods column, the legend after the lines), and the same list through
// the PDF target, whose text holds the column titles, the subjects and the durations.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>

#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/reference/year/Periodes.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/RejeuPage.h"
#include "print/timetables/ImprimableRessourceCours.h"
#include "print/timetables/OutilsListeCours.h"
#include "print/timetables/SourceCoursRessourceBase.h"
#include "ui/displays/models/EcoleCoursDeRessource.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {


// Builds a school where three courses share teacher index 0 and a term covers weeks 1 to 12, then
// checks the list as a picture and as PDF text. SetUp keeps the term's stored colour for the
// picture test. Each test points the names at the base, attaches a target to its own report and
// paginates through the shared helper; the PDF test must also execute the report to get its file.
class ImprimableRessourceCoursPDF : public KitTest, public essai::EcoleCoursDeRessource {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
    // The identifier is kept because the term below is created in this course's calendar.
    const std::uint32_t c = Cours({0}, {{GenreClasse, ecole.Classes[0]}}, 2, 0,
                                  TypeDomaineHebdomadaire::Intervalle(1, 12));
    (void)Cours({0}, {{GenreClasse, ecole.Classes[1]}}, 1, 1);
    (void)Cours({0}, {{GenreClasse, ecole.Classes[1]}}, 3, 2);
    std::uint32_t trimestre = 0;
    // A fatal failure here ends SetUp and GoogleTest skips the test body, but TearDown still runs.
    ASSERT_TRUE(CreerPeriode(base, "Trimestre 1", TypeDomaineHebdomadaire::Intervalle(1, 12), nullptr, 0, &trimestre,
                             TCours::GetCalendrier(base, c)));
    TNetGenre* periodes = TablePeriodes(base);
    ASSERT_NE(periodes, nullptr);
    TypePeriode article;
    ASSERT_TRUE(TPeriode::LireArticle(base, trimestre, article));
    // Read back from the stored term, so the picture test follows whatever colour the creation
    // gave it.
    Couleur = article.Couleur;
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the school goes before the kit's own teardown.
    Liberer();
    KitTest::TearDown();
  }
  // The printable receives the address of the fixture's names, so a test must assign them from the
  // base before it paginates.
  TImprimableCoursProfesseurs& Imprimable(TRapportOldListeZOK& rapport) {
    auto* i = Creer<TImprimableCoursProfesseurs>(rapport);
    i->Noms = &noms;
    return *i;
  }
  TNomsRessourcesBase noms{nullptr};
  essai::TServicesListeSansFenetre services;
  TColor Couleur = 0;
};

TEST_F(ImprimableRessourceCoursPDF, OnePageAsAPNGShowsTheTermsSquares) {
  noms = TNomsRessourcesBase(base);
  TContexteImpression impression;
  auto rapport = CreerPossede<TRapportOldListeZOK>(impression, TTextesEnTeteRapport{"Collège", "ecole.ZOK"}, services);
  auto cible = CreerPossede<TCibleRapportEcran>(rapport.get(), TPeripheriqueEcranImp{});
  cible->Construire();
  // The cast is unchecked: it relies on the screen target's options being a TOptionsCibleImage.
  static_cast<TOptionsCibleImage&>(*cible->Options).RenduImage.Format = 1;  // A4
  rapport->SetCible(cible.get(), 4);
  rapport->Options().Orientation = 1;
  rapport->Options().EnteteDate = false;
  TImprimableCoursProfesseurs& imprimable = Imprimable(*rapport);
  rapport->GetOptionsListe().Titre = "Cours des professeurs";
  TSourceCoursRessourceBase source(base, GenreImpProfesseur);
  // One page a resource: the legend follows the lines.
  imprimable.Paginer(*rapport, source, {ecole.Professeurs[0], ecole.Professeurs[1]}, true);
  ASSERT_EQ(rapport->NombrePages(), 1);
  QBuffer tampon;
  ASSERT_TRUE(tampon.open(QIODevice::WriteOnly));
  ASSERT_TRUE(ExporterPagePNG(*rapport, 1, tampon));
  QImage image;
  ASSERT_TRUE(image.loadFromData(tampon.data(), "PNG"));
  KitTest::Enregistrer(image, "liste-cours-professeur");
  // The term's square of the course on weeks 1 to 12, in the term's colour on the picture.
  std::int32_t carres = 0;
  TRect carre{};
  // The increment comes last in the condition, so only matching fills are counted, and the
  // rectangle kept is that of the first match.
  for (const TOperationImp& op : rapport->GetPage(1)->Operations())
    if (op.Genre == TOperationImp::Remplir && op.Couleur == Couleur && ++carres == 1) carre = op.Rect;
  // The squares of the three courses and the legend's.
  ASSERT_EQ(carres, 4);
  const QRgb centre = image.pixel((carre.Left + carre.Right) / 2, (carre.Top + carre.Bottom) / 2);
  // TColor holds red in its low byte while QRgb holds blue there, so the channels are compared one
  // by one: 0xC08040 means red 0x40, green 0x80, blue 0xC0.
  EXPECT_EQ(qRed(centre), static_cast<int>(Couleur & 0xFF));
  EXPECT_EQ(qGreen(centre), static_cast<int>((Couleur >> 8) & 0xFF));
  EXPECT_EQ(qBlue(centre), static_cast<int>((Couleur >> 16) & 0xFF));
  // The first course's square.
  EXPECT_GT(carre.Hauteur(), 0);
  EXPECT_EQ(carre.Largeur(), carre.Hauteur());
}

TEST_F(ImprimableRessourceCoursPDF, ThePDFHoldsTheTitlesSubjectsAndDurations) {
  noms = TNomsRessourcesBase(base);
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("brevanor-listecours-" + std::to_string(::getpid()));
  // The process id keeps concurrent runs apart; clearing leftovers under the same id means a PDF
  // found later was written by this run.
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  const std::filesystem::path pdf = dossier / "cours.pdf";
  essai::TParametresCiblesEssai parametres;
  parametres.Dossier = dossier.string();
  TContexteImpression impression;
  auto rapport = CreerPossede<TRapportOldListeZOK>(impression, TTextesEnTeteRapport{"Collège", "ecole.ZOK"}, services);
  auto cible = CreerPossede<TCibleRapportPDF>(rapport.get(), TPeripheriqueEcranImp{true, 300, 300});
  cible->Construire();
  cible->Parametres = &parametres;
  // Answers the target's request for a file name with the test's path. The lambda captures by
  // reference, so the path must stay alive until Executer has returned.
  cible->Dialogue = [&](const TDemandeFichierPDF&) { return std::optional<std::string>(pdf.string()); };
  rapport->SetCible(cible.get(), 3);
  rapport->Options().Orientation = 1;
  TSourceCoursRessourceBase source(base, GenreImpProfesseur);
  // The expected subjects and durations come from the same source that feeds the pagination, so
  // the checks compare the PDF with the prepared lines and not with fixed strings.
  const std::vector<TLignePrepareeCoursImp> lignes = source.LignesRessource(ecole.Professeurs[0]);
  Imprimable(*rapport).Paginer(*rapport, source, {ecole.Professeurs[0]}, false);
  ASSERT_TRUE(rapport->Executer());
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texte = essai::Commande("pdftotext -raw '" + pdf.string() + "' -");
  for (const char* cle : {"FicAffCoursDeRessourceMatiere", "FicAffCoursDeRessourceDuree",
                          "FicAffCoursDeRessourceDomaine", "FicAffCoursDeRessourceOccupation"})
    EXPECT_NE(texte.find(TraduireOuCle(cle)), std::string::npos) << cle << "\n" << texte;
  std::int32_t matieres = 0;
  for (const TLignePrepareeCoursImp& l : lignes)
    if (l.Niveau == NiveauLigneMatiere) {
      ++matieres;
      EXPECT_NE(texte.find(l.Matiere), std::string::npos) << l.Matiere << "\n" << texte;
    }
  // One subject line for each course of SetUp; without this count the loop above would also pass
  // on an empty list.
  EXPECT_EQ(matieres, 3);
  // Lines without a duration are skipped, as searching for an empty string succeeds in any text.
  for (const TLignePrepareeCoursImp& l : lignes)
    if (!l.Duree.empty()) EXPECT_NE(texte.find(l.Duree), std::string::npos) << l.Duree << "\n" << texte;
  // The error_code overload keeps a failed cleanup from throwing. A failed ASSERT returns earlier
  // and leaves the folder in place.
  std::error_code e;
  std::filesystem::remove_all(dossier, e);
}

}  // namespace
}  // namespace brevanor
