// The HTML publication's root and folder of a base, the check and storing of a chosen root
// (the pages moved or copied through a recording fake), the confirmation of a root chosen on
// another machine, and the HTML preferences page's model over a recording publication.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/parameters/models/PageHTML.h"

namespace brevanor {
namespace {

namespace fs = std::filesystem;

// Touches no disk: each call is logged as one string, verb then both paths, so a test can check
// the operation, the order of its arguments and the absence of any call at once.
class phFichiersEssai : public IFichiersPublicationHTML {
 public:
  bool DeplacerRacine(const std::string& a, const std::string& n) override {
    Appels.push_back("DeplacerRacine " + a + " " + n);
    return Reussite;
  }
  bool CopierPages(const std::string& a, const std::string& n) override {
    Appels.push_back("CopierPages " + a + " " + n);
    return Reussite;
  }
  std::vector<std::string> Appels;
  // Answer given to both operations. The call is logged before it is returned, so a failed
  // operation still appears in Appels.
  bool Reussite = true;
};

class phPublicationEssai : public IPublicationHTML {
 public:
  bool ChoisirRacineHTML() override {
    ++Appels;
    // An empty std::function would throw if called, so it is tested first; without a Choix the
    // answer is false, as for a cancelled dialog. The call is counted either way.
    return Choix && Choix();
  }
  std::function<bool()> Choix;
  int Appels = 0;
};

// Gives each test its own folder holding the base Lycee.ZOK, so the default root is
// Lycee_Html/index.html in that folder. Messages are recorded instead of shown, and answered with
// Reponse.
class RacineHTMLEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = fs::path(::testing::TempDir()) / ("brevanor-html-" + std::to_string(::getpid()) + "-" + test->name());
    fs::create_directories(Dossier);
    // Must follow the creation, since canonical fails on a missing path. A temporary folder
    // reached through a link would otherwise differ from the canonical paths that
    // AppliquerRacineHTML stores, and the string comparisons would fail.
    Dossier = fs::canonical(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "Lycee.ZOK");
    // The lambda captures the fixture and reads Reponse at each call, so a test can change the
    // answer between two questions.
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t) {
      Messages.push_back(texte);
      return Reponse;
    };
  }
  void TearDown() override {
    std::error_code ec;
    // Gives back the write permission that one test removes, because entries cannot be deleted
    // from a folder without it. In the other tests the folder is absent and the error code absorbs
    // the failure.
    fs::permissions(Dossier / "lecture", fs::perms::owner_all, ec);
    fs::remove_all(Dossier, ec);
  }
  // The raw setting, without the default that RacineHTMLDe puts in place of a blank one.
  std::string Stocke() { return base->Infos().RacinePublicationHTML(); }
  // Writes the setting directly, without the checks, questions or record of a local choice that go
  // with AppliquerRacineHTML. A failed ASSERT here leaves this helper, not the calling test.
  void Stocker(const std::string& racine) {
    ASSERT_TRUE(ReglageReussi(SetRacinePublicationHTML(contexte, base->Infos(), racine)));
  }

  // Declared before contexte, so it is built first and destroyed last.
  TReglagesTemporaires reglages;
  fs::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  std::vector<std::string> Messages;
  // 6 answers Yes and 7 answers No in the tests below.
  std::int32_t Reponse = 6;
  phFichiersEssai Fichiers;
};

TEST(RacineHTML, TheRootAndFolderKeepTheirCaseAndFallBackToTheBaseFilesFolder) {
  struct Cas {
    const char* Stocke;
    const char* Racine;
    const char* Dossier;
  };
  for (const Cas& c : {Cas{"", "/F/Lycee_Html/index.html", "/F/Lycee_Html"},
                       Cas{"   \t", "/F/Lycee_Html/index.html", "/F/Lycee_Html"},
                       Cas{"/Web/EDT/Accueil.HTML", "/Web/EDT/Accueil.HTML", "/Web/EDT"},
                       Cas{"/Web//Index.htm", "/Web//Index.htm", "/Web"}}) {
    EXPECT_EQ(RacineHTMLDe(c.Stocke, "/F/Lycee.ZOK"), c.Racine) << c.Stocke;
    // The folder is the root's parent without a trailing separator: "/Web//Index.htm" gives
    // "/Web", while the root itself keeps its double slash.
    EXPECT_EQ(RepertoireHTMLDe(c.Stocke, "/F/Lycee.ZOK"), c.Dossier) << c.Stocke;
  }
  // Any extension goes; a base without a file has no default.
  EXPECT_EQ(RepertoireHTMLParDefaut("/F/Lycee.tar.bak"), "/F/Lycee.tar_Html");
  EXPECT_EQ(RacineHTMLDe("", ""), "");
}

TEST_F(RacineHTMLEssai, ANewBaseShowsIndexHtmlInItsFoldersDefault) {
  phPublicationEssai publication;
  TPageHTML page(contexte, publication, false);
  EXPECT_EQ(page.FichierRacine, "index.html");
  EXPECT_EQ(page.Dossier, (Dossier / "Lycee_Html").string());
  EXPECT_TRUE(page.BoutonModifierActif());
}

TEST_F(RacineHTMLEssai, TheButtonRefillsThePageOnlyWhenARootWasChosenAndNeverInConsultation) {
  phPublicationEssai publication;
  TPageHTML page(contexte, publication, false);
  publication.Choix = [this] {
    Stocker((Dossier / "Site.html").string());
    return true;
  };
  EXPECT_TRUE(page.Modifier());
  EXPECT_EQ(page.FichierRacine, "Site.html");
  EXPECT_EQ(page.Dossier, Dossier.string());

  // A cancelled dialog changes nothing shown.
  publication.Choix = [this] {
    // The setting does change here although the answer is false. The page still showing Site.html
    // proves that the refill depends on the returned value, not on what is stored.
    Stocker("/ailleurs/Autre.html");
    return false;
  };
  EXPECT_FALSE(page.Modifier());
  EXPECT_EQ(page.FichierRacine, "Site.html");

  phPublicationEssai lecture;
  TPageHTML consultation(contexte, lecture, true);
  EXPECT_FALSE(consultation.BoutonModifierActif());
  EXPECT_FALSE(consultation.Modifier());
  // The false result alone would prove little, since this fake has no Choix and would return false
  // anyway; the zero count shows that the publication was not reached.
  EXPECT_EQ(lecture.Appels, 0);
}

TEST_F(RacineHTMLEssai, AChosenRootIsCanonicalisedStoredAndRememberedHere) {
  fs::create_directories(Dossier / "Web" / "EDT");
  // Needed so that "x/.." in the chosen path crosses a real folder. The path also lacks an
  // extension: Web/x/../EDT/Accueil must become Web/EDT/Accueil.html.
  fs::create_directories(Dossier / "Web" / "x");
  const std::string choisi = (Dossier / "Web" / "x" / ".." / "EDT" / "Accueil").string();
  ASSERT_TRUE(AppliquerRacineHTML(contexte, choisi, Fichiers));
  const std::string attendu = (Dossier / "Web" / "EDT" / "Accueil.html").string();
  EXPECT_EQ(Stocke(), attendu);
  EXPECT_TRUE(RacineHTMLChoisieIci(attendu));
  EXPECT_TRUE(Messages.empty());
  // The default folder did not exist: nothing to copy, no question.
  EXPECT_TRUE(Fichiers.Appels.empty());
  EXPECT_EQ(RacineHTMLCourante(contexte), attendu);
  EXPECT_EQ(RepertoireHTMLCourant(contexte), (Dossier / "Web" / "EDT").string());
}

TEST_F(RacineHTMLEssai, ARootInAMissingOrReadOnlyFolderIsRefusedAndTheStoredOneKept) {
  Stocker((Dossier / "Avant.html").string());
  fs::create_directories(Dossier / "lecture");
  // Read and execute let the folder be entered and listed, but no file can be created in it.
  fs::permissions(Dossier / "lecture", fs::perms::owner_read | fs::perms::owner_exec);
  // A missing parent folder, a blank path, and a path ending in ".." that names a folder instead
  // of a file.
  std::vector<std::string> refuses{(Dossier / "absent" / "index.html").string(), "   ", (Dossier / "..").string()};
  // The superuser ignores permission bits, so the folder would be writable and the refusal would
  // not occur.
  if (::geteuid() != 0) refuses.push_back((Dossier / "lecture" / "index.html").string());
  for (const std::string& chemin : refuses) {
    Messages.clear();
    EXPECT_FALSE(AppliquerRacineHTML(contexte, chemin, Fichiers)) << chemin;
    EXPECT_EQ(Stocke(), (Dossier / "Avant.html").string()) << chemin;
    ASSERT_EQ(Messages.size(), 1u) << chemin;
  }
  EXPECT_TRUE(Fichiers.Appels.empty());
}

TEST_F(RacineHTMLEssai, TheRootIsMovedInItsFolderOrThePagesCopiedToAnotherAfterTheQuestion) {
  const fs::path ancien = Dossier / "Lycee_Html";
  // The former folder must exist for a move or a copy to be considered. No root is stored yet, so
  // the former one is the default index.html here.
  fs::create_directories(ancien);
  { std::ofstream(ancien / "index.html") << "<html/>"; }
  // Same folder: the root file moved, no question.
  ASSERT_TRUE(AppliquerRacineHTML(contexte, (ancien / "Accueil.html").string(), Fichiers));
  ASSERT_EQ(Fichiers.Appels.size(), 1u);
  EXPECT_EQ(Fichiers.Appels[0],
            "DeplacerRacine " + (ancien / "index.html").string() + " " + (ancien / "Accueil.html").string());
  EXPECT_TRUE(Messages.empty());

  // Another folder: the copy after Yes; No stores without copying.
  fs::create_directories(Dossier / "Neuf");
  Fichiers.Appels.clear();
  ASSERT_TRUE(AppliquerRacineHTML(contexte, (Dossier / "Neuf" / "index.html").string(), Fichiers));
  ASSERT_EQ(Messages.size(), 1u);
  ASSERT_EQ(Fichiers.Appels.size(), 1u);
  // The copy receives two folders, whereas the move received two files.
  EXPECT_EQ(Fichiers.Appels[0], "CopierPages " + ancien.string() + " " + (Dossier / "Neuf").string());
  Reponse = 7;
  Fichiers.Appels.clear();
  ASSERT_TRUE(AppliquerRacineHTML(contexte, (Dossier / "index.html").string(), Fichiers));
  EXPECT_TRUE(Fichiers.Appels.empty());
  // The former folder is now Neuf, which exists, so the question comes up again; No skips the copy
  // but still stores the new root.
  EXPECT_EQ(Stocke(), (Dossier / "index.html").string());

  // A failed copy keeps the former root.
  Reponse = 6;
  Fichiers.Reussite = false;
  EXPECT_FALSE(AppliquerRacineHTML(contexte, (Dossier / "Neuf" / "index.html").string(), Fichiers));
  // The root is stored after the copy has succeeded, so a failure leaves the previous value in
  // place.
  EXPECT_EQ(Stocke(), (Dossier / "index.html").string());
}

TEST_F(RacineHTMLEssai, ARootStoredElsewhereIsConfirmedOnceBeforeTheFirstWrite) {
  // The default root and a root chosen here need no confirmation.
  EXPECT_TRUE(ConfirmerRacineHTMLAvantEcriture(contexte));
  const std::string autre = (Dossier / "Partage" / "index.html").string();
  Stocker(autre);  // as a base made on another machine holds it
  Reponse = 7;
  EXPECT_FALSE(ConfirmerRacineHTMLAvantEcriture(contexte));
  // A count of one also shows that the default root, confirmed first, raised no question.
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find((Dossier / "Partage").string()), std::string::npos);
  Reponse = 6;
  EXPECT_TRUE(ConfirmerRacineHTMLAvantEcriture(contexte));
  EXPECT_TRUE(ConfirmerRacineHTMLAvantEcriture(contexte));
  // A refusal is not remembered, so the second call asks again; Yes is recorded, so the third asks
  // nothing. That makes two messages for three calls.
  EXPECT_EQ(Messages.size(), 2u);
  EXPECT_TRUE(Messages.size() == 2 && RacineHTMLChoisieIci(autre));
}

// The publication's files on disk: what a move or a copy refuses, and what a copy leaves out.
TEST(FichiersPublicationHTML, ACopyNeverRunsIntoItselfNorFollowsLinksAndAMoveNeverReplacesAFile) {
  const fs::path d = fs::path(::testing::TempDir()) / ("brevanor-fichiers-html-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same number may have left; this test has no fixture to
  // do it.
  fs::remove_all(d);
  fs::create_directories(d / "site" / "classes");
  fs::create_directories(d / "ailleurs");
  std::ofstream(d / "site" / "index.html") << "racine";
  std::ofstream(d / "site" / "classes" / "p.png") << "png";
  std::ofstream(d / "ailleurs" / "secret.txt") << "secret";
  std::ofstream(d / "site" / "autre.html") << "autre";
  // The link leads out of the site: following it would bring secret.txt into the copied pages.
  fs::create_directory_symlink(d / "ailleurs", d / "site" / "lien");
  TFichiersPublicationHTML fichiers;
  // Into the folder itself or below it: refused, nothing written.
  for (const fs::path& cible : {d / "site", d / "site" / "classes" / "copie", d / "site" / "." / "x"})
    EXPECT_FALSE(fichiers.CopierPages((d / "site").string(), cible.string())) << cible;
  EXPECT_FALSE(fs::exists(d / "site" / "classes" / "copie"));
  EXPECT_FALSE(fichiers.CopierPages((d / "absent").string(), (d / "copie").string()));
  // A sibling folder whose name begins like the old one's is another folder.
  ASSERT_TRUE(fichiers.CopierPages((d / "site").string(), (d / "site2").string()));
  EXPECT_TRUE(fs::is_regular_file(d / "site2" / "classes" / "p.png"));
  // symlink_status looks at the link itself; a plain exists would follow it and miss a copied link
  // whose target is gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(d / "site2" / "lien"))) << "a link is neither followed nor copied";
  // A move onto an existing file is refused and both files stay.
  EXPECT_FALSE(fichiers.DeplacerRacine((d / "site" / "index.html").string(), (d / "site" / "autre.html").string()));
  EXPECT_TRUE(fs::is_regular_file(d / "site" / "index.html"));
  std::ifstream autre(d / "site" / "autre.html");
  // The content is compared because a replaced file would still exist under this name.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(autre), {}), "autre");
  // The same source moves to a free name, so the earlier refusal came from the existing target.
  EXPECT_TRUE(fichiers.DeplacerRacine((d / "site" / "index.html").string(), (d / "site" / "accueil.html").string()));
  EXPECT_TRUE(fs::is_regular_file(d / "site" / "accueil.html"));
  fs::remove_all(d);
}

}  // namespace
}  // namespace brevanor
