// Sending a base to the assistance service: the phone's three forms, the checks of the message,
// its HTML e-mail, and the sending on a school built through the orders: the current base copied
// and zipped into a private folder that is gone afterwards, a failed copy or send said.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "admin/archives/ArchivesZip.h"
#include "admin/bases/CourrierAssistance.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "netbase/ContexteApplication.h"
#include "kernel/Traduire.h"
#include "netbase/NetBase.h"

using namespace brevanor;
using namespace brevanor::essai;

namespace {

// Storing drops the spaces, so "01 23 45 67 89" is kept as ten digits. The mailed form puts a
// space after each pair, the last one included. The input form pads with spaces to twelve
// characters: ten digits gain two.
TEST(CourrierAssistance, ThePhoneIsStoredMailedAndShownInItsOwnForm) {
  TCourrierAssistance c;
  c.SetTelephone("01 23 45 67 89");
  EXPECT_EQ(c.Telephone(), "0123456789");
  EXPECT_EQ(c.TelephoneEnPaires(), "01 23 45 67 89 ");
  EXPECT_EQ(TCourrierAssistance::TelephonePourSaisie(c.Telephone()), "0123456789  ");
  EXPECT_EQ(TCourrierAssistance::TelephonePourSaisie(""), "");
  // Twelve spaces are what padding an empty number would give, and they come back as empty. The
  // fifteen characters of the next number exceed the padded width and pass through uncut.
  EXPECT_EQ(TCourrierAssistance::TelephonePourSaisie("            "), "");
  EXPECT_EQ(TCourrierAssistance::TelephonePourSaisie("+33123456789012"), "+33123456789012");
}

// Each step fills just the field reported before it, so the sequence of results also fixes the
// order of the checks: base, description, sender, phone, recipient.
TEST(CourrierAssistance, TheFirstMissingFieldIsNamed) {
  TCourrierAssistance c;
  c.Initialiser();
  c.FichierBase = "/nonexistent/base.ZOK";
  EXPECT_EQ(c.Verifier(), VA_BaseInexistante);
  // An empty path is accepted, since a message may go without a base; a path that is set must
  // exist.
  c.FichierBase.clear();
  EXPECT_EQ(c.Verifier(), VA_DescriptionVide);
  // A line of blanks counts as no description, while one line with text is enough even after an
  // empty one.
  c.Description = {"  "};
  EXPECT_EQ(c.Verifier(), VA_DescriptionVide);
  c.Description = {"", "La base ne s'ouvre plus."};
  EXPECT_EQ(c.Verifier(), VA_ExpediteurVide);
  c.NomExpediteur = "M. Durand";
  EXPECT_EQ(c.Verifier(), VA_TelephoneVide);
  c.SetTelephone("0123456789");
  EXPECT_EQ(c.Verifier(), VA_DestinataireVide);
  c.EMailDestinataire = "assistance@example.org";
  EXPECT_EQ(c.Verifier(), VA_Complet);
}

// Establishment, contact, base version and attachment stay unset so that the mail test can see
// their rows left out. The accent, the angle brackets and the ampersand are there to be escaped.
TCourrierAssistance CourrierRempli() {
  TCourrierAssistance c;
  c.Initialiser();
  c.VersionLogiciel = TVersionLogiciel::Nouvelle("Brevanor", 14, 0, 3, 1);
  c.ReferenceClient = "R-42";
  c.NomExpediteur = "Mme Lefèvre";
  c.SetTelephone("01 23 45 67 89");
  c.EMailDestinataire = "assistance@example.org";
  c.Description = {"Le calcul s'arrête <toujours> au cours 12 & suivants."};
  return c;
}

TEST(CourrierAssistance, TheMailLeavesOutEmptyRowsAndCutsLongLines) {
  TCourrierAssistance c = CourrierRempli();
  const TTextesAssistance textes{"Brevanor Réseau", "14.0.3.1", "13.0.0.0"};
  std::string html = c.CorpsHtml(textes);
  EXPECT_EQ(html.find("CourrierAssistanceEtablissement"), std::string::npos);
  EXPECT_EQ(html.find("<Table>\r\n   <TR>\r\n      <TD>" + TraduireOuCle("CourrierAssistanceContact")),
            std::string::npos);
  // The space before the closing tag is the one that the paired form leaves after its last pair.
  EXPECT_NE(html.find("<TD><B>01 23 45 67 89 </B></TD>"), std::string::npos);
  EXPECT_NE(html.find("&lt;toujours&gt; au cours 12 &amp; suivants"), std::string::npos);
  EXPECT_NE(html.find("<title>Brevanor - Client : R-42 - SAV</title>"), std::string::npos);
  // Read as unsigned char: where char is signed, a byte above 127 would be negative and pass the
  // comparison unnoticed.
  for (const unsigned char ch : html) EXPECT_LT(ch, 128u);
  // No base attached: no base version row even when the versions differ.
  c.VersionBase = TVersionLogiciel::Nouvelle("Brevanor", 13, 0, 0, 0);
  c.MettreAJourMentionVersion();
  EXPECT_TRUE(c.MentionnerVersionBase);
  EXPECT_EQ(c.CorpsHtml(textes).find("13.0.0.0"), std::string::npos);
  c.FichierJoint = "/tmp/x.zip";
  EXPECT_NE(c.CorpsHtml(textes).find("13.0.0.0"), std::string::npos);

  c.NomEtablissement = "Collège Jean Moulin";
  c.Contact = "Paul";
  // Ten characters repeated until the size reaches 2000, so exactly 200 words on a single
  // description line, twice what one mail line can hold.
  std::string mot = "abcdefghi ";
  std::string longue;
  while (longue.size() < 2000) longue += mot;
  c.Description = {longue};
  html = c.CorpsHtml(textes);
  EXPECT_NE(html.find("Coll&egrave;ge Jean Moulin"), std::string::npos);
  EXPECT_NE(html.find("<B>Paul</B>"), std::string::npos);
  std::istringstream lignes(html);
  std::string ligne, recolle;
  std::size_t nombre = 0;
  while (std::getline(lignes, ligne)) {
    // 998 is the mail standard's limit for a line without its CR LF. getline removes the LF and
    // leaves the CR, hence one more.
    EXPECT_LE(ligne.size(), 998u + 1);  // the CR of its CR LF
    if (ligne.find("abcdefghi") != std::string::npos) {
      ++nombre;
      // The trailing CR is taken off so that the pieces join as they were before the cut.
      recolle += ligne.substr(0, ligne.find_last_not_of("\r") + 1);
    }
  }
  // Two lines hold at most 1996 characters, fewer than the 2000 of the text, so at least three
  // must carry it.
  EXPECT_GE(nombre, 3u);
  // The first 500 characters must be found unbroken in the rejoined pieces: a cut falling among
  // them may neither lose nor add a character.
  EXPECT_NE(recolle.find(longue.substr(0, 1900).substr(0, 500)), std::string::npos);
}

// The program's side, scripted: the dialog answers OK, the questions by script.
class TApplicationAssistanceEssai : public IApplicationAssistance {
 public:
  // The fields are filled even when the answer is Cancel; the base path and the program version
  // stay as the fixture set them.
  bool AfficherDialogue(TCourrierAssistance& c) override {
    c.NomExpediteur = "Mme Lefèvre";
    c.SetTelephone("0123456789");
    c.Description = {"Probleme"};
    c.EMailDestinataire = "assistance@example.org";
    return Ok;
  }
  std::string CheminBaseCourante() const override { return Base != nullptr ? Base->GetChemin() : std::string(); }
  bool BaseCouranteModifiee() const override { return Modifiee; }
  // Counts the request and writes nothing to disk, so the base file must already have been put
  // there by the test.
  bool EnregistrerBaseCourante() override {
    ++Enregistrements;
    return true;
  }
  // The path is noted before any failure is returned, which lets a test look for the private
  // folder after a copy that failed.
  bool CopierBaseCourante(const std::filesystem::path& copie) override {
    Copie = copie;
    if (!CopieReussie || Base == nullptr) return false;
    // A null result means success; an error object belongs to the caller and has to be released
    // here.
    if (TErreur* e = Base->EnregistrerUneCopieSous(copie.string())) {
      Liberer(e);
      return false;
    }
    return true;
  }
  bool Demander(const std::string& texte) override {
    Questions.push_back(texte);
    return Reponse;
  }
  void Signaler(const std::string& texte, bool erreur) override { Messages.push_back({texte, erreur}); }
  // Goes up on showing and down on hiding, so zero at the end means that the two were balanced.
  void AfficherAttente(const std::string&) override { ++Attentes; }
  void MasquerAttente() override { --Attentes; }

  TNetBase* Base = nullptr;
  bool Ok = true, Modifiee = false, CopieReussie = true, Reponse = true;
  int Enregistrements = 0, Attentes = 0;
  std::filesystem::path Copie;
  std::vector<std::string> Questions;
  std::vector<std::pair<std::string, bool>> Messages;
};

// The mail services, recording: the message and the attachment's members as they were sent.
class TEnvoiAssistanceEssai : public IEnvoiCourrierAssistance {
 public:
  // The archive is listed during the call because its folder no longer exists once the sending
  // returns. The members are cleared first, so a mail without attachment does not show those of
  // the previous one. An empty string returned means sent.
  std::string Envoyer(const TMessageAssistance& m) override {
    Envois.push_back(m);
    Membres.clear();
    if (!m.PieceJointe.empty()) Lecture = ListerArchive(m.PieceJointe, Membres);
    return Erreur;
  }
  std::vector<TMessageAssistance> Envois;
  std::vector<TMembreArchive> Membres;
  TResultatArchive Lecture;
  std::string Erreur;
};

// Holds one school in a folder of its own, with the scripted program and mail services wired to
// it. The sending changes the message and the recorders, so a test with several runs must reset
// what it relies on.
class CourrierAssistanceEcole : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-assistance-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    // The accents in the file name are deliberate: the attachment's name and the name inside the
    // archive treat them differently.
    base = OuvrirBaseProduitEssai(contexte, Dossier / "Collège é.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(4, 2, 2, 2, 2), ecole)) << ecole.Erreur;
    application.Base = base;
    courrier.Initialiser();
    courrier.VersionLogiciel = TVersionLogiciel::Nouvelle("Brevanor", 14, 0, 3, 1);
    courrier.FichierBase = base->GetChemin();
  }
  void TearDown() override {
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
  // The open base's file on disk, written as a copy beside it and renamed.
  bool EcrireFichierBase() {
    const std::filesystem::path copie = Dossier / "copie.tmp";
    if (TErreur* e = base->EnregistrerUneCopieSous(copie.string())) {
      Liberer(e);
      return false;
    }
    // The rename leaves no temporary file behind to appear in a later listing of the folder. This
    // overload throws on failure, so false comes from the copy or from the final check.
    std::filesystem::rename(copie, base->GetChemin());
    return std::filesystem::exists(base->GetChemin());
  }
  std::vector<std::filesystem::path> Dossier_() {
    std::vector<std::filesystem::path> v;
    for (const auto& e : std::filesystem::directory_iterator(Dossier)) v.push_back(e.path());
    return v;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBase* base = nullptr;
  TEcoleConstruite ecole;
  TApplicationAssistanceEssai application;
  TEnvoiAssistanceEssai envoi;
  TCourrierAssistance courrier;
  const TTextesAssistance textes{"Brevanor", "14.0.3.1", ""};
};

TEST_F(CourrierAssistanceEcole, TheCurrentBaseIsCopiedZippedAndTheFolderRemoved) {
  // The base file on disk: a saved copy where the open base lives.
  ASSERT_TRUE(EcrireFichierBase());
  // Taken once the base file is in place, so that the comparison after the sending sees only what
  // the sending itself left.
  const auto avant = Dossier_();
  application.Modifiee = true;
  ASSERT_TRUE(EnvoyerBaseAssistance(application, envoi, courrier, textes, ""));
  EXPECT_EQ(application.Enregistrements, 1);  // asked, saved on Yes
  ASSERT_EQ(envoi.Envois.size(), 1u);
  const TMessageAssistance& m = envoi.Envois[0];
  EXPECT_EQ(m.Destinataire, "<assistance@example.org>");
  // The attachment's name is reduced to plain ASCII with the zip extension, while the member
  // inside keeps the base's real name.
  EXPECT_EQ(m.NomPieceJointe, "College e.zip");
  ASSERT_TRUE(envoi.Lecture.Reussi()) << envoi.Lecture.Erreur;
  ASSERT_EQ(envoi.Membres.size(), 1u);
  EXPECT_EQ(envoi.Membres[0].NomFichier, "Collège é.ZOK");
  EXPECT_GT(envoi.Membres[0].Taille, 1000u);
  // The private folder is gone, the base and everything beside it kept.
  EXPECT_FALSE(std::filesystem::exists(application.Copie.parent_path()));
  // Were the copy made beside the base, removing its folder would take the base with it.
  EXPECT_NE(application.Copie.parent_path(), Dossier);
  EXPECT_EQ(Dossier_(), avant);
  EXPECT_EQ(application.Attentes, 0);
  ASSERT_FALSE(application.Messages.empty());
  EXPECT_FALSE(application.Messages.back().second);
}

TEST_F(CourrierAssistanceEcole, AFailedCopyOrSendIsSaid) {
  ASSERT_TRUE(EcrireFichierBase());
  // The copy fails and the user refuses to send without the base: nothing sent.
  application.CopieReussie = false;
  application.Reponse = false;
  EXPECT_FALSE(EnvoyerBaseAssistance(application, envoi, courrier, textes, ""));
  EXPECT_TRUE(envoi.Envois.empty());
  ASSERT_EQ(application.Questions.size(), 1u);
  EXPECT_TRUE(application.Messages.at(0).second);
  EXPECT_FALSE(std::filesystem::exists(application.Copie.parent_path()));

  // Accepted: sent without attachment.
  application.Reponse = true;
  // Set again before each run, so that it starts with the base chosen whatever the previous run
  // left in the message.
  courrier.FichierBase = base->GetChemin();
  EXPECT_TRUE(EnvoyerBaseAssistance(application, envoi, courrier, textes, ""));
  ASSERT_EQ(envoi.Envois.size(), 1u);
  EXPECT_TRUE(envoi.Envois[0].PieceJointe.empty());

  // The mail services fail: the error shown, false.
  application.CopieReussie = true;
  // Emptied so that the count below concerns this run alone.
  application.Messages.clear();
  courrier.FichierBase = base->GetChemin();
  envoi.Erreur = "Connexion refusée";
  EXPECT_FALSE(EnvoyerBaseAssistance(application, envoi, courrier, textes, ""));
  ASSERT_EQ(application.Messages.size(), 1u);
  // The text returned by the mail services reaches the user unchanged, flagged as an error.
  EXPECT_EQ(application.Messages[0], std::make_pair(std::string("Connexion refusée"), true));
  EXPECT_FALSE(std::filesystem::exists(application.Copie.parent_path()));
  EXPECT_TRUE(std::filesystem::exists(base->GetChemin()));

  // Cancelled dialog: nothing.
  application.Ok = false;
  // Counted here because the failed sending was recorded too: the recorder stores the message
  // before it returns its error.
  const std::size_t envois = envoi.Envois.size();
  EXPECT_FALSE(EnvoyerBaseAssistance(application, envoi, courrier, textes, ""));
  EXPECT_EQ(envoi.Envois.size(), envois);
}

}  // namespace
