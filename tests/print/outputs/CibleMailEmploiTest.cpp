// The timetables' e-mail target on a school built through the orders: one message per class
// mailed to its teaching team, its subject naming the class, the class's page attached as a
// PNG picture named after it inside the attachments' folder; a send that fails is a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "OutilsCibleMail.h"
#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresProfesseur.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/outputs/CibleMail.h"
#include "print/timetables/models/FicheImpressionEmploi.h"
#include "print/timetables/ImprimableEmploi.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/RessourcesGrille.h"
#include "ui/kit/Commun.h"

using namespace brevanor;
using namespace brevanor::essai;
namespace fs = std::filesystem;

namespace {

// Each class has one teacher listed for it and each teacher an address of his own, so a message
// sent to the wrong team shows in its recipient.
class CibleMailEmploi : public KitTest {
 protected:
  CibleMailEmploi() : imprimante(PiloteImprimanteEssai()) {}
  void SetUp() override {
    KitTest::SetUp();
    dossier = fs::temp_directory_path() / ("brevanor-mail-emploi-" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    imprimante.FichierPdf = (dossier.string() + ".pdf");
    base = OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "mail-emploi.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 2, 3, 3, 2), ecole)) << ecole.Erreur;
    for (std::size_t i = 0; i < ecole.Professeurs.size(); ++i) {
      // Named rather than built in the call, because the parameter holds only a view of the
      // characters and needs the string alive until the order has run.
      const std::string adresse = "prof" + std::to_string(i) + "@ecole.fr";
      const TParametreOrdre valeurs[] = {{"Email", std::string_view(adresse)}};
      ASSERT_TRUE(ModifierProfesseurNumero(base, ecole.Professeurs[i], "TOrdreModifierEmailProfesseur", valeurs));
    }
    rapport = CreerPossede<TRapportGrilleEmploi>(impression);
    auto grilles = CreerPossede<TRessourcesGrilles>(base, GenreImpClasse);
    TTableRessourcesImp t;
    for (std::uint32_t c : ecole.Classes) t.Ajouter(c, ClasseImp);
    grilles->SetRessources(t);
    // The grid resources are handed over to the printable, so they must be complete before this
    // line.
    imprimable = Creer<TImprimableEmploi>(*rapport, std::move(grilles), ReglagesGrilleEcole(contexte));
    // The whole year is selected, so no week's courses are left out of the pages.
    imprimable->GetOptionsEmploi().Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
    auto cibleImprimante = CreerPossede<TCibleRapportImprimante>(rapport.get(), imprimante);
    cibleImprimante->Construire();
    auto cibleMail = CreerPossede<TCibleImprimanteMailEmploi>(rapport.get(), imprimante);
    cibleMail->Construire();
    // The mail target takes its printer options from the printer target, which is therefore built
    // first.
    cibleMail->SetOptionsImprimante(*cibleImprimante);
    cibleMail->EnvoiEmploi = &envoi;
    cibleMail->Adresses = &adresses;
    cibleMail->Dossier = dossier.string();
    // Noted before the target is moved into the list: afterwards the local pointer is empty, and
    // the list is the owner.
    mail = cibleMail.get();
    cibles.SetCible(std::move(cibleImprimante), 1);
    cibles.SetCible(std::move(cibleMail), 2);
    rapport->SetCible(mail, 2);
    // The class dialog's texts, mailed to the teachers only: teacher i teaches class i.
    TModeleFicheImpressionEmploi fiche;
    fiche.Genre = 3;
    fiche.TextesEmailParDefaut(mail->OptionsEmailEmploi());
    mail->OptionsEmailEmploi().SetDestinataires(BitDestinataire(destProfesseurs));
    // Pairs by index, so the school must have at least as many teachers as classes.
    for (std::size_t i = 0; i < ecole.Classes.size(); ++i)
      mail->OptionsEmailEmploi().ProfesseursParRessource.push_back({ecole.Classes[i], {ecole.Professeurs[i]}});
  }
  void TearDown() override {
    // The report goes first, while cibles still owns the targets it points to.
    rapport.reset();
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
  TImprimableEmploi* imprimable = nullptr;
  TListeCibleRapport cibles;
  TCibleImprimanteMailEmploi* mail = nullptr;
  TEnvoiEmploiEssai envoi;
  TAdressesEmailEmploiBase adresses{nullptr};
};

TEST_F(CibleMailEmploi, OneMessagePerClassToItsTeamWithThePageAsAPicture) {
  adresses = TAdressesEmailEmploiBase(base);
  ASSERT_TRUE(rapport->Executer());
  // Must hold before the loop indexes the messages by class.
  ASSERT_EQ(envoi.Messages.size(), ecole.Classes.size());
  for (std::size_t i = 0; i < ecole.Classes.size(); ++i) {
    const TMessageEmailImp& m = envoi.Messages[i];
    const std::string classe = TAccesClasses::GetNom(base, ecole.Classes[i]);
    // Messages come in the order in which the classes were added to the resources.
    EXPECT_EQ(m.Ressource, ecole.Classes[i]);
    EXPECT_EQ(m.Genre, destProfesseurs);
    EXPECT_EQ(m.Destinataires, std::vector<std::string>{"prof" + std::to_string(i) + "@ecole.fr"});
    EXPECT_NE(m.Objet.find("de la " + classe), std::string::npos) << m.Objet;
    EXPECT_EQ(m.Objet.find("<<"), std::string::npos) << m.Objet;
    // The whole text is compared, so both the default wording and the class name put into it are
    // fixed here.
    EXPECT_EQ(m.Contenu, "Veuillez trouver l'emploi du temps de la " + classe + ".");
    // The class's page, named after it, inside the folder, a PNG picture.
    ASSERT_EQ(m.PiecesJointes.size(), 1u);
    const fs::path piece(m.PiecesJointes[0]);
    EXPECT_EQ(piece.parent_path(), dossier);
    EXPECT_EQ(piece.filename().string(), NomPieceJointeImp(classe + "_1", ".png"));
    std::ifstream f(piece, std::ios::binary);
    char signature[8] = {};
    f.read(signature, 8);
    // A PNG file starts with one non-ASCII byte followed by the letters PNG, so the comparison
    // skips the first byte. The buffer starts at zero, and an empty or short file fails instead of
    // matching by chance.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  }
  EXPECT_EQ(rapport->NombrePages(), 0);  // the run ended
}

TEST_F(CibleMailEmploi, AFailedSendOrNoRecipientIsNotASuccess) {
  adresses = TAdressesEmailEmploiBase(base);
  // The fake sender still records what it is handed but answers no, which separates messages
  // prepared from messages sent.
  envoi.Reponse = false;
  EXPECT_FALSE(rapport->Executer());
  EXPECT_EQ(envoi.Messages.size(), ecole.Classes.size());  // handed, not sent
  // Nobody with an address: nothing handed, not a success.
  envoi.Reponse = true;
  envoi.Messages.clear();
  // The teachers keep their addresses; it is the link from class to teacher that disappears,
  // leaving no recipient.
  mail->OptionsEmailEmploi().ProfesseursParRessource.clear();
  EXPECT_FALSE(rapport->Executer());
  EXPECT_TRUE(envoi.Messages.empty());
  // The other recipients typed in the options get one message per class.
  mail->OptionsEmailEmploi().SetDestinataires(BitDestinataire(destAutres));
  // Entries are split at the semicolons and the blanks around them dropped. The middle entry is
  // only a line break and a blank, so it disappears, and the line after the last address does not
  // become a recipient: two addresses remain.
  mail->OptionsEmailEmploi().AdressesDirect = "direction@ecole.fr;\n ; vie.scolaire@ecole.fr\r\nBcc: x@y";
  EXPECT_TRUE(rapport->Executer());
  ASSERT_EQ(envoi.Messages.size(), ecole.Classes.size());
  EXPECT_EQ(envoi.Messages[0].Destinataires, (std::vector<std::string>{"direction@ecole.fr", "vie.scolaire@ecole.fr"}));
}

// Without a folder of its own the run's pictures are in a private folder of the temporary
// folder, there while the messages are sent, gone after.
TEST_F(CibleMailEmploi, WithoutAFolderThePicturesLiveInAPrivateFolderOfTheRun) {
  adresses = TAdressesEmailEmploiBase(base);
  // An empty folder name is what makes the run create its own.
  mail->Dossier.clear();
  std::vector<fs::perms> droits;
  // The folder exists only during the run, so its permissions have to be read from inside the
  // send, before Executer returns.
  envoi.AvantEnvoi = [&droits](const std::vector<TMessageEmailImp>& messages) {
    for (const TMessageEmailImp& m : messages)
      for (const std::string& p : m.PiecesJointes) droits.push_back(fs::status(fs::path(p).parent_path()).permissions());
  };
  ASSERT_TRUE(rapport->Executer());
  ASSERT_FALSE(envoi.Messages.empty());
  // One attachment per message gives one reading each; the loop below would pass on an empty list.
  ASSERT_EQ(droits.size(), envoi.Messages.size());
  // Masked with the nine permission bits, the folder must be exactly open to its owner and closed
  // to the group and the others, 0700 in octal.
  for (const fs::perms d : droits) EXPECT_EQ(d & fs::perms::all, fs::perms::owner_all);
  const fs::path piece(envoi.Messages[0].PiecesJointes[0]);
  // The picture's folder sits directly in the temporary folder, hence two steps up from the file.
  EXPECT_EQ(piece.parent_path().parent_path(), fs::temp_directory_path());
  EXPECT_FALSE(fs::exists(piece.parent_path())) << "removed with the run";
}

}  // namespace
