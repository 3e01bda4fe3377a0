// The identity sheets and the student lists per resource through the PDF target, on a school
// built by the product's orders: one file per person with its name, and a student list whose
// title, column captions and rows read back from the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "OutilsPDF.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/ElevesParRessourceImp.h"
#include "print/lists/FicheRenseignementImp.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "ui/resources/models/FauxColonnesImprimees.h"

using brevanor::essai::Commande;

using namespace brevanor;
namespace fs = std::filesystem;

namespace {

class FichesEtListesPDF : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name give each test its own folder, so runs side by side
    // do not meet. Leftovers are removed before it is created.
    dossier = fs::temp_directory_path() / ("brevanor-fiches-pdf-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    base = essai::OuvrirBaseProduitEssai(application, dossier / "base.ZOK");
    // A fatal failure in SetUp keeps the test body from running, so the tests can count on a built
    // school.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole))
        << ecole.Erreur;
    rapport = CreerPossede<TRapport>(contexte);
    cible = CreerPossede<TCibleRapportPDF>(rapport.get(), TPeripheriqueEcranImp{true, 300, 300});
    cible->Construire();
    cible->Parametres = &parametres;
    parametres.Dossier = (dossier / "PDF").string();
    // Stands in for the file dialog and answers with a fixed path, so nothing waits for a user.
    // The list test reads its result at that path.
    cible->Dialogue = [this](const TDemandeFichierPDF&) { return std::optional<std::string>((dossier / "Fiches.pdf").string()); };
    rapport->SetCible(cible.get(), 3);
    rapport->Options().TitreRapport = "Fiches";
    rapport->Options().EnteteDate = false;
  }
  void TearDown() override { fs::remove_all(dossier); }
  // Creates a student from a blank record, finds its number on the table's cursor and links it to
  // the first class. The number is returned for use as a resource.
  std::uint32_t Eleve(const std::string& nom, const std::string& prenom) {
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    EcrireTexteCourt(&e.Prenom, LongueurNomEleve, prenom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e, &r));
    Liberer(r);
    // Read straight after the creation, while the cursor stands on the new record and before the
    // relation is created.
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
    // The result was released above, so the pointer is cleared before it is passed again.
    r = nullptr;
    EXPECT_TRUE(CreerRelationRessourceEleve(base, ecole.Classes[0], n, GenreClasse, &r));
    Liberer(r);
    return n;
  }
  fs::path dossier;
  TContexteApplication application{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  essai::TParametresCiblesEssai parametres;
  TContexteImpression contexte;
  // Members are destroyed in reverse order: the target goes before the report it was built on, and
  // the report before its context.
  TPossede<TRapport> rapport;
  TPossede<TCibleRapportPDF> cible;
};

TEST_F(FichesEtListesPDF, OneFilePerPersonWithItsSheet) {
  const std::uint32_t a = Eleve("ARNAUD", "Paul"), b = Eleve("BLANC", "Zoé");
  TDonneesFicheRenseignementBase donnees(base);
  auto* fiches = Creer<TImprimableFicheRenseignement>(*rapport, base, donnees);
  fiches->GetOptionsListe().AvecTitre = false;
  TTableRessourcesImp t;
  t.Ajouter(a, GenreImpEleve);
  t.Ajouter(b, GenreImpEleve);
  fiches->DefinirRessources(t);
  // Splits the run by resource: two people in the table must give two files.
  cible->OptionsPDF().UnDocumentParRessource = true;
  ASSERT_TRUE(rapport->Executer());
  std::vector<fs::path> fichiers;
  // Looks at the top of the folder only and keeps the PDF files, which passes over the school's
  // base.
  for (const auto& f : fs::directory_iterator(dossier))
    if (f.path().extension() == ".pdf") fichiers.push_back(f.path());
  ASSERT_EQ(fichiers.size(), 2u);
  // A directory is listed in no set order. Sorting by path puts ARNAUD before BLANC, which the
  // checks by index need.
  std::sort(fichiers.begin(), fichiers.end());
  EXPECT_NE(fichiers[0].filename().string().find("ARNAUD Paul"), std::string::npos) << fichiers[0];
  const std::string texte = Commande("pdftotext '" + fichiers[0].string() + "' -");
  EXPECT_NE(texte.find("ARNAUD Paul"), std::string::npos) << texte;
  EXPECT_NE(texte.find(TraduireOuCle("FicAffInfosEleveIdentiteEleve")), std::string::npos) << texte;
  // A sheet must hold its own person only, so the other name is looked for and must be missing.
  EXPECT_EQ(texte.find("BLANC"), std::string::npos) << texte;
  EXPECT_NE(Commande("pdftotext '" + fichiers[1].string() + "' -").find("BLANC"), std::string::npos);
}

TEST_F(FichesEtListesPDF, AStudentListReadsBackWithItsTitleCaptionsAndRows) {
  (void)Eleve("ARNAUD", "Paul");
  (void)Eleve("BLANC", "Zoé");
  essai::TFauxServicesColonnes colonnes;
  essai::TFausseListeParametrable organisateur;
  (void)colonnes.Ajouter(4, ListeImpEleves, "ColEleveNom", BitColonnePeutEtreAffichee | BitColonneAffichee, 1);
  // The organiser shows the column under the same key as in the catalogue above, and the list is
  // made with the same number 4.
  organisateur.ListeColonnes.push_back({"ColEleveNom", 800, 0, true, true});
  auto* liste = Creer<TImprimableElevesParRessource>(*rapport, base, organisateur, colonnes.Catalogue(), 4);
  liste->GetOptionsListe().AvecTitre = false;
  liste->GetOptionsEleves().UneListeParRessource = true;
  liste->Ressources.Ajouter(ecole.Classes[0], GenreImpClasse);
  ASSERT_TRUE(rapport->Executer());
  const std::string texte = Commande("pdftotext -raw '" + (dossier / "Fiches.pdf").string() + "' -");
  EXPECT_NE(texte.find(TraduireOuCle("FicAffPartiesElevesDeLaClasse")), std::string::npos) << texte;
  // Two students were linked to the class, and their count is printed in brackets.
  EXPECT_NE(texte.find("(2)"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Long ColEleveNom"), std::string::npos) << texte;
  const auto pa = texte.find("ARNAUD Paul"), pb = texte.find("BLANC Zoé");
  ASSERT_NE(pa, std::string::npos) << texte;
  ASSERT_NE(pb, std::string::npos) << texte;
  // ARNAUD comes before BLANC in the text, which -raw gives in the order of the page's content.
  EXPECT_LT(pa, pb);
}

}  // namespace
