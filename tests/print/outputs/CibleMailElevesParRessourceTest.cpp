// The student lists' e-mail target on a school built through the orders: one message per class
// to the teachers of its team who have an address, the class's list attached as a picture, the
// page header's date and page number left out of the mailed pages and put back after; the
// paper copies of mail modes 1 and 2 on the printer, each addressed to its teacher.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "OutilsCibleMail.h"
#include "OutilsPDF.h"
#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresProfesseur.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/ElevesParRessourceImp.h"
#include "print/outputs/CibleMailElevesParRessource.h"
#include "ui/kit/Commun.h"
#include "ui/resources/models/FauxColonnesImprimees.h"

using namespace brevanor;
using namespace brevanor::essai;
namespace fs = std::filesystem;

namespace {

// Two classes share a small team in which one teacher has an address and the other has none,
// enough to tell mailed lists from paper copies.
class CibleMailEleves : public KitTest {
 protected:
  CibleMailEleves() : imprimante(PiloteImprimanteEssai()) {}
  void SetUp() override {
    KitTest::SetUp();
    dossier = fs::temp_directory_path() / ("brevanor-mail-eleves-" + std::to_string(::getpid()));
    // Removes what an interrupted run with the same process number could have left.
    fs::remove_all(dossier);
    imprimante.FichierPdf = (dossier.string() + ".pdf");
    base = OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "mail-eleves.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 1, 2, 2, 1), ecole)) << ecole.Erreur;
    // Teacher 0 has an address, teacher 1 none.
    const TParametreOrdre valeurs[] = {{"Email", std::string_view("prof0@ecole.fr")}};
    ASSERT_TRUE(ModifierProfesseurNumero(base, ecole.Professeurs[0], "TOrdreModifierEmailProfesseur", valeurs));
    (void)colonnes.Ajouter(4, ListeImpEleves, "ColEleveNom", BitColonnePeutEtreAffichee | BitColonneAffichee, 1);
    // The name must match the column added to the catalogue just above.
    organisateur.ListeColonnes.push_back({"ColEleveNom", 800, 0, true, true});
    rapport = CreerPossede<TRapport>(impression);
    eleves = Creer<TImprimableElevesParRessource>(*rapport, base, organisateur, colonnes.Catalogue(), 4);
    eleves->GetOptionsListe().AvecTitre = false;
    for (std::uint32_t c : ecole.Classes) eleves->Ressources.Ajouter(c, GenreImpClasse);
    auto cible = CreerPossede<TCibleMailImprimanteElevesParRessource>(rapport.get(), imprimante);
    cible->Construire();
    cible->EnvoiEmploi = &envoi;
    cible->Adresses = &adresses;
    cible->Dossier = dossier.string();
    // Ownership moves to the fixture here, so the report is given mail.get(): the local pointer is
    // empty from this line on.
    mail = std::move(cible);
    rapport->SetCible(mail.get(), 2);
    TOptionsCibleEmailZOK& o = mail->OptionsEmailEmploi();
    TextesEmailElevesParRessource(o);
    // The first class has both teachers, the second only the one without an address. Hence one
    // message in all, and two classes to print for teacher 1.
    o.ProfesseursParRessource = {{ecole.Classes[0], {ecole.Professeurs[0], ecole.Professeurs[1]}},
                                 {ecole.Classes[1], {ecole.Professeurs[1]}}};
    AppliquerRegleCibleElevesParRessource(2, false, eleves->GetOptionsEleves());
  }
  void TearDown() override {
    // The target was built on the report's pointer, so it goes before the report.
    mail.reset();
    rapport.reset();
    // With an error code a missing folder or file does not throw; some runs produce no PDF.
    std::error_code e;
    fs::remove_all(dossier, e);
    fs::remove(dossier.string() + ".pdf", e);
    KitTest::TearDown();
  }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  TZoKPrinter imprimante;
  fs::path dossier;
  TContexteImpression impression;
  TPossede<TRapport> rapport;
  TPossede<TCibleMailImprimanteElevesParRessource> mail;
  TImprimableElevesParRessource* eleves = nullptr;
  TFauxServicesColonnes colonnes;
  TFausseListeParametrable organisateur;
  TEnvoiEmploiEssai envoi;
  // The base is opened only in SetUp, so this starts on null and each test assigns the real one.
  // The assignment replaces the value in place, and the address given to the target stays good.
  TAdressesEmailEmploiBase adresses{nullptr};
};

TEST_F(CibleMailEleves, OneMessagePerClassToItsTeachersWithAnAddress) {
  adresses = TAdressesEmailEmploiBase(base);
  // Both are switched on so that the checks at the end can tell a header put back from one left
  // without them.
  rapport->Options().EnteteDate = rapport->Options().EnteteNumPage = true;
  ASSERT_TRUE(rapport->Executer());
  // The second class's team has no address: only the first class gets a message.
  ASSERT_EQ(envoi.Messages.size(), 1u);
  const TMessageEmailImp& m = envoi.Messages[0];
  const std::string classe = TAccesClasses::GetNom(base, ecole.Classes[0]);
  EXPECT_EQ(m.Destinataires, (std::vector<std::string>{"prof0@ecole.fr"}));
  EXPECT_NE(m.Objet.find(classe), std::string::npos) << m.Objet;
  ASSERT_EQ(m.PiecesJointes.size(), 1u);
  EXPECT_EQ(fs::path(m.PiecesJointes[0]).filename().string(), NomPieceJointeImp(classe + "_1", ".png"));
  // The picture is still there after the run because the target was given a folder of its own.
  EXPECT_TRUE(fs::exists(m.PiecesJointes[0]));
  EXPECT_TRUE(rapport->Options().EnteteDate);
  EXPECT_TRUE(rapport->Options().EnteteNumPage);
}

TEST_F(CibleMailEleves, PaperCopiesGoToTheTeachersWithoutAddressOrToAllByTheMode) {
  adresses = TAdressesEmailEmploiBase(base);
  auto papier = CreerPossede<TCibleRapportImprimante>(rapport.get(), imprimante);
  // A raw pointer to a local target, taken back to null at the end of the test before papier is
  // destroyed.
  mail->Imprimante = papier.get();
  TBilanEmailCours bilan;
  mail->AfficherBilan = [&](const TBilanEmailCours& b) { bilan = b; };
  // A known first line, since the copies write the teacher's line in the header and must put this
  // one back.
  rapport->Options().TexteEtablissement = "Collège";
  TOptionsCibleEmailZOK& o = mail->OptionsEmailEmploi();
  o.TexteImpression = "Copie";
  const std::string attention0 = LigneAttentionCopiePapier(base, ecole.Professeurs[0]);
  const std::string attention1 = LigneAttentionCopiePapier(base, ecole.Professeurs[1]);
  // Mode 1: teacher 1 (no address) once for each of his two classes; mode 2: teacher 0 too.
  struct {
    // The expected number of copies for each teacher: teacher 0 has one class, teacher 1 has two,
    // so mode 2 gives 1 and 2.
    std::uint8_t mode;
    std::size_t copies0, copies1;
  } const cas[] = {{0, 0, 0}, {1, 0, 2}, {2, 1, 2}};
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    std::error_code e;
    // Without this the text of the previous mode's copies could be read as the current one's.
    fs::remove(imprimante.FichierPdf, e);
    envoi.Messages.clear();
    o.Mode = c.mode;
    ASSERT_TRUE(rapport->Executer());
    // The mode governs the paper only: the message to teacher 0 leaves in all three cases.
    EXPECT_EQ(envoi.Messages.size(), 1u);
    // The report holds the teacher's bare name, obtained by cutting the translated heading and the
    // one character after it from the line: a heading of 10 characters means starting at index 11.
    EXPECT_EQ(bilan.SansAdresse, (std::vector<std::string>{attention1.substr(TraduireOuCle("FicImpEleves_RS_AttentionDe").size() + 1)}));
    EXPECT_EQ(bilan.Papier, c.copies1 > 0);
    // The PDF is read only when copies are expected; mode 0 prints none and leaves no file.
    const std::string texte =
        c.copies1 > 0 ? Commande("pdftotext -raw '" + imprimante.FichierPdf + "' -") : std::string();
    const auto compter = [&](const std::string& ligne) {
      std::size_t n = 0;
      // Counts the occurrences by resuming the search one character after the last match.
      for (std::size_t p = texte.find(ligne); p != std::string::npos; p = texte.find(ligne, p + 1)) ++n;
      return n;
    };
    EXPECT_EQ(compter(attention0), c.copies0) << texte;
    EXPECT_EQ(compter(attention1), c.copies1) << texte;
    // What the copies changed is given back: the resources, the header's first line.
    EXPECT_EQ(eleves->Ressources.Nombre(), static_cast<std::int32_t>(ecole.Classes.size()));
    EXPECT_EQ(rapport->Options().TexteEtablissement, "Collège");
    EXPECT_EQ(rapport->GetCible(), mail.get());
  }
  // Refused at the printer's confirmation: no copy, the messages sent and the report shown.
  papier->Options->DemanderConfirmation = true;
  // The mode is still 2 from the loop, so three copies are due; that is above a threshold of 1 and
  // brings the question.
  papier->Options->SeuilConfirmation = 1;
  papier->Confirmer = [](const std::string&, const std::string&) { return false; };
  bilan = {};
  envoi.Messages.clear();
  // A refused printing does not make the run fail, as the messages are what decides here.
  EXPECT_TRUE(rapport->Executer());
  EXPECT_EQ(envoi.Messages.size(), 1u);
  EXPECT_FALSE(bilan.Papier);
  EXPECT_EQ(bilan.Messages, 1);
  EXPECT_EQ(rapport->GetCible(), mail.get());
  EXPECT_EQ(rapport->Options().TexteEtablissement, "Collège");
  mail->Imprimante = nullptr;
}

}  // namespace
