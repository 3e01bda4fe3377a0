// Archiving a base and reading it back: a school built by the orders, saved with its settings
// file, archived, read back under another name and opened again; the archive's member names
// (folders dropped, "\" read as "/", hostile names refusing the whole archive with nothing
// written); a truncated zip; the overwrite of an archive asked and the former archive kept
// whole when refused or when the write fails; the open base never replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "admin/archives/ArchivageBase.h"
#include "admin/archives/ArchivesZip.h"
#include "admin/archives/OutilsArchives.h"
#include "engine/EcolesPlaceesEssai.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {
namespace {

using essai::EcrireTout;
using essai::EcrireZipBrut;
using essai::LireTout;

// Each test gets its own folder, context, application double and archiver. The archiver is built
// from the context and the application, so it must stay declared after them: members are
// constructed in declaration order and destroyed in reverse.
class ArchivageEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::EcouterMessagesArchives(contexte, Messages, Reponse);
  }
  // The messages shown, the answer to questions (6 Yes, 7 No).
  std::vector<std::string> Messages;
  // Tests change this answer between two steps, so it is a member that the message hook works
  // with, not a value fixed in SetUp.
  std::int32_t Reponse = 6;
  essai::TDossierEssaiArchives Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitLisibleEssai};
  essai::TApplicationArchivageEssai application;
  TArchivageZipBase archivage{contexte, application};
};

// A kind without a table counts as 0, exactly like an empty table, so a test that compares counts
// also needs to check that one of them is above 0.
std::uint32_t NombreDe(TNetBase* base, const char* genre) {
  TNetGenre* t = TableDuGenre(base, genre);
  return t != nullptr ? t->NombreArticles() : 0;
}

// Takes a base through the whole round trip: built, stored, archived with its settings, read back
// under another name, then opened and counted again. The steps depend on each other, which is why
// the early ones are assertions that stop the test.
TEST_F(ArchivageEssai, ASchoolArchivedWithItsSettingsAndReadBackUnderAnotherNameOpensTheSame) {
  const std::filesystem::path fichier = Dossier / "ecole.ZOK";
  essai::TEcoleConstruite ecole;
  // The order matters: the last checks read the counts by position, 0 for the subjects and 4 for
  // the courses.
  const char* const genres[] = {"MATIERE", "PROFESSEUR", "CLASSE", "SALLE", "COURS", "PARTIEDECLASSE"};
  std::vector<std::uint32_t> comptes;
  {
    // This context lives only inside the block, so the base is stored and let go before its file
    // is read and archived.
    TContexteApplication modele{&essai::CreerBaseProduitLisibleEssai};
    TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(modele, fichier);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 3, 4, 2, 3), ecole)) << ecole.Erreur;
    TResultat* r = base->Enregistrer();
    // Success is a null result. The message is evaluated only when the assertion fails, so the
    // null pointer is not followed on success.
    ASSERT_EQ(r, nullptr) << r->Message();
    for (const char* genre : genres) comptes.push_back(NombreDe(base, genre));
  }
  // The explicit length carries the text past its embedded zero byte, where a plain C string would
  // stop; the settings must therefore be copied as raw bytes.
  EcrireTout(Dossier / "ecole.CFG", std::string("réglages\0de l'utilisateur", 25));
  // These bytes are the yardstick for the file read back later.
  const std::string octetsBase = LireTout(fichier);
  // Guards against an empty or nearly empty file, for which the later comparison would prove
  // little.
  ASSERT_GT(octetsBase.size(), 100u);

  // The current base archived directly: no dialog for the base, the archive proposed beside it.
  application.BaseCourante = fichier.string();
  // Marking the base as changed gives the check on Enregistrements its meaning: a save could have
  // been offered here and was not.
  application.Modifiee = true;
  application.Enregistrees = {(Dossier / "ecole.ZIP").string()};
  // Starting from a text other than the expected one shows that archiving really empties the
  // result, while reading back sets it to the path of the base written.
  std::string resultat = "avant";
  ASSERT_TRUE(archivage.ArchiverOuDesarchiverBase(ModeArchivage, true, resultat)) << ::testing::PrintToString(Messages);
  EXPECT_EQ(resultat, "");
  EXPECT_TRUE(application.DemandesOuverture.empty());
  EXPECT_EQ(application.Enregistrements, 0);  // a current base archived directly is not asked about
  ASSERT_EQ(application.DemandesEnregistrement.size(), 1u);
  EXPECT_EQ(application.DemandesEnregistrement[0],
            (TDemandeFichierArchive{Dossier.Chemin.string(), "Archives de bases (*.ZIP)|*.ZIP",
                                    "Choisissez le nom de l'archive", (Dossier / "ecole.ZIP").string()}));
  EXPECT_EQ(application.Textes, std::vector<std::string>{"Compactage de la base en cours ..."});
  EXPECT_EQ(application.Affichee, 0);
  EXPECT_EQ(application.Pourcents.back(), 100);
  std::vector<TMembreArchive> membres;
  ASSERT_TRUE(ListerArchive(Dossier / "ecole.ZIP", membres).Reussi());
  // Exactly two members, the base first and its settings second, both stored without their folder.
  ASSERT_EQ(membres.size(), 2u);
  EXPECT_EQ(membres[0].Nom, "ecole.ZOK");
  EXPECT_EQ(membres[1].Nom, "ecole.CFG");

  // Read back into another folder under another name.
  std::filesystem::create_directories(Dossier / "retour");
  // Both the folder and the name differ from the original, so the settings file has to be renamed
  // along with the base: ecole.CFG in the archive becomes autre.CFG.
  const std::filesystem::path autre = Dossier / "retour" / "autre.ZOK";
  application.Ouvertures = {(Dossier / "ecole.ZIP").string()};
  application.Enregistrees = {autre.string()};
  ASSERT_TRUE(archivage.ArchiverOuDesarchiverBase(ModeDesarchivage, false, resultat)) << ::testing::PrintToString(Messages);
  EXPECT_EQ(resultat, autre.string());
  EXPECT_EQ(application.DemandesOuverture.back().Titre, "Choisissez l'archive à récupérer");
  // The proposed name is the archive's own with "_archive" added, beside the archive, so ecole.ZIP
  // proposes ecole_archive.ZOK and not the original base's name.
  EXPECT_EQ(application.DemandesEnregistrement.back().Nom, (Dossier / "ecole_archive.ZOK").string());
  EXPECT_TRUE(application.DemandesEnregistrement.back().DemanderEcrasement);
  EXPECT_EQ(LireTout(autre), octetsBase);
  EXPECT_EQ(LireTout(Dossier / "retour" / "autre.CFG"), LireTout(Dossier / "ecole.CFG"));
  // Listing the whole folder also shows that no working file is left next to the two results.
  EXPECT_EQ(essai::FichiersDe(Dossier / "retour"), (std::vector<std::string>{"autre.CFG", "autre.ZOK"}));

  // Opened, it is the same school.
  TContexteApplication relu{&essai::CreerBaseProduitLisibleEssai};
  // The cast holds only because the context was given the factory for this kind of base.
  auto* base = static_cast<TNetBaseZoK*>(relu.BaseParNumero(0));
  base->OuvrirBase(autre.string(), {}, nullptr);
  relu.DefinirNumeroBaseCourante(0);
  std::vector<std::uint32_t> relus;
  for (const char* genre : genres) relus.push_back(NombreDe(base, genre));
  EXPECT_EQ(relus, comptes);
  EXPECT_EQ(comptes[0], ecole.Matieres.size() + 1);  // and the empty subject
  EXPECT_EQ(comptes[4], ecole.Cours.size());
  // Without this, two counts of 0 courses would satisfy the equality above.
  EXPECT_GT(ecole.Cours.size(), 0u);
}

// The counterpart of the direct archiving above: the second argument is false, so the base is
// picked in a dialog, and picking the open, changed one raises the question about saving.
TEST_F(ArchivageEssai, ABaseWithoutSettingsIsArchivedAloneAndAnOpenChangedBaseIsSavedFirstWhenChosen) {
  EcrireTout(Dossier / "seule.ZOK", "base seule");
  application.BaseCourante = (Dossier / "seule.ZOK").string();
  application.Modifiee = true;
  application.Ouvertures = {(Dossier / "seule.ZOK").string()};
  application.Enregistrees = {(Dossier / "seule").string()};  // the extension added
  std::string resultat;
  ASSERT_TRUE(archivage.ArchiverOuDesarchiverBase(ModeArchivage, false, resultat));
  EXPECT_EQ(application.DemandesOuverture.back().Titre, "Choisissez la base à archiver");
  EXPECT_EQ(Messages, std::vector<std::string>{
                          "La base ouverte a été modifiée. Désirez-vous l'enregistrer avant de l'archiver ?"});
  // The answer is 6 by default, so accepting leads to exactly one save.
  EXPECT_EQ(application.Enregistrements, 1);
  std::vector<TMembreArchive> membres;
  ASSERT_TRUE(ListerArchive(Dossier / "seule.ZIP", membres).Reussi());
  // No settings file was written beside the base, and its absence is not an error: the archive
  // simply has one member.
  ASSERT_EQ(membres.size(), 1u);
  EXPECT_EQ(membres[0].Nom, "seule.ZOK");
}

// Covers two ways an existing archive must survive: the user declines to replace it, or agrees and
// the base then turns out to be unreadable.
TEST_F(ArchivageEssai, AnExistingArchiveIsAskedAboutAndKeptWholeWhenRefusedOrWhenTheWriteFails) {
  EcrireTout(Dossier / "b.ZOK", "la base");
  EcrireTout(Dossier / "b.ZIP", "ancienne archive");
  application.BaseCourante = (Dossier / "b.ZOK").string();
  application.Enregistrees = {(Dossier / "b.ZIP").string()};
  // With 7 (No), the call answers false and the question is the only message.
  Reponse = 7;
  std::string resultat;
  EXPECT_FALSE(archivage.ArchiverOuDesarchiverBase(ModeArchivage, true, resultat));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Le fichier " + (Dossier / "b.ZIP").string() +
                             " est présent sur le disque. Désirez-vous le remplacer ?");
  EXPECT_EQ(LireTout(Dossier / "b.ZIP"), "ancienne archive");

  // Accepted, but the base cannot be read: the former archive stays, the failure is shown.
  Reponse = 6;
  Messages.clear();
  // The fields are filled in directly, without the dialogs, so that the execution step can be
  // given a base that does not exist.
  archivage.BaseAArchiver = (Dossier / "absente.ZOK").string();
  archivage.ConfigurationAArchiver.clear();
  archivage.ArchiveAEcrire = (Dossier / "b.ZIP").string();
  EXPECT_FALSE(archivage.ExecuterArchivage(ModeArchivage));
  ASSERT_EQ(Messages.size(), 1u);
  // The single message names the base that could not be read, so this step does not ask about
  // replacing the archive again.
  EXPECT_NE(Messages[0].find("absente.ZOK"), std::string::npos) << Messages[0];
  EXPECT_EQ(LireTout(Dossier / "b.ZIP"), "ancienne archive");
  // The exact listing proves that the failed write left no partial file behind.
  EXPECT_EQ(essai::FichiersDe(Dossier.Chemin), (std::vector<std::string>{"b.ZIP", "b.ZOK"}));
  EXPECT_EQ(application.Affichee, 0);
  // Another mode does nothing.
  EXPECT_FALSE(archivage.ExecuterArchivage(2));
}

TEST_F(ArchivageEssai, MembersInFoldersReachTheChosenTargetsWhateverTheirSeparatorAndCase) {
  struct {
    const char* base;
    const char* configuration;
  } cas[] = {{"dir/base.zok", "dir/base.cfg"}, {"dir\\BASE.ZOK", "autre\\x.CFG"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.base);
    const std::filesystem::path archive = Dossier / "a.zip";
    // The text file has no target, so it is passed over without making the reading fail; the
    // folder listing below shows that it was not written.
    EcrireZipBrut(archive, {{c.base, "contenu de la base"}, {c.configuration, "reglages"}, {"lisez-moi.txt", "texte"},
                            {"dir/base.IMP", "import"}});
    // The three targets derive from the one chosen path: choisie.ZOK, choisie.CFG and choisie.imp.
    const TCiblesArchive cibles = CiblesDeBase(Dossier / "choisie.ZOK");
    ASSERT_TRUE(LireArchive(archive, cibles).Reussi());
    EXPECT_EQ(LireTout(Dossier / "choisie.ZOK"), "contenu de la base");
    EXPECT_EQ(LireTout(Dossier / "choisie.CFG"), "reglages");
    EXPECT_EQ(LireTout(Dossier / "choisie.imp"), "import");
    EXPECT_EQ(essai::FichiersDe(Dossier.Chemin),
              (std::vector<std::string>{"a.zip", "choisie.CFG", "choisie.ZOK", "choisie.imp"}));
    // Removed so that the second case cannot pass on files left by the first.
    for (const char* f : {"choisie.ZOK", "choisie.CFG", "choisie.imp"}) std::filesystem::remove(Dossier / f);
  }
}

TEST_F(ArchivageEssai, AHostileOrOversizedArchiveIsRefusedWithNothingWritten) {
  // A base already at the target makes an unwanted write visible, since its content would change.
  EcrireTout(Dossier / "choisie.ZOK", "ancienne base");
  // Each case gives the members and a fragment of the expected error. In the second, an acceptable
  // base comes before the refused name, so the names must be judged before the first member is
  // written. In the size case, 100000 bytes exceed 200 times the compressed size when they pack
  // into fewer than 500.
  struct {
    std::vector<std::pair<std::string, std::string>> membres;
    const char* attendu;
  } cas[] = {
      {{{"../../x.zok", "mal"}}, "nom de fichier refusé : \"../../x.zok\""},
      {{{"base.ZOK", "bien"}, {"a/../../evil.cfg", "mal"}}, "refusé : \"a/../../evil.cfg\""},
      {{{"/etc/x.ZOK", "mal"}}, "refusé : \"/etc/x.ZOK\""},
      {{{"\\\\serveur\\x.ZOK", "mal"}}, "refusé"},
      {{{"C:x.ZOK", "mal"}}, "refusé"},
      {{{"base.ZOK", std::string(100000, 'a')}}, "trop grand"},  // beyond 200 times its compressed size
      {{{"lisez-moi.txt", "rien"}}, "ne contient aucune base"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.attendu);
    const std::filesystem::path archive = Dossier / "h.zip";
    EcrireZipBrut(archive, c.membres);
    const TResultatArchive r = LireArchive(archive, CiblesDeBase(Dossier / "choisie.ZOK"));
    // Only a fragment is looked for, because some cases expect just the characteristic word and
    // not the full text.
    EXPECT_NE(r.Erreur.find(c.attendu), std::string::npos) << r.Erreur;
    EXPECT_EQ(LireTout(Dossier / "choisie.ZOK"), "ancienne base");
    // The listing must show the target and the archive alone, so a leftover temporary file would
    // fail it too.
    EXPECT_EQ(essai::FichiersDe(Dossier.Chemin), (std::vector<std::string>{"choisie.ZOK", "h.zip"}));
  }
  // More than 16 members.
  std::vector<std::pair<std::string, std::string>> beaucoup;
  // f0.ZOK to f16.ZOK make 17 members whose names are acceptable, so the count is the only ground
  // for the refusal.
  for (int i = 0; i < 17; ++i) beaucoup.emplace_back("f" + std::to_string(i) + ".ZOK", "x");
  EcrireZipBrut(Dossier / "h.zip", beaucoup);
  EXPECT_NE(LireArchive(Dossier / "h.zip", CiblesDeBase(Dossier / "choisie.ZOK")).Erreur.find("trop de fichiers"),
            std::string::npos);
  EXPECT_EQ(LireTout(Dossier / "choisie.ZOK"), "ancienne base");
}

// Two different failures go through the same dialogs: an archive that cannot be read, then a sound
// one aimed at a base that is open. Both must leave the target as it was and show one message.
TEST_F(ArchivageEssai, ATruncatedZipAndTheOpenBaseAsTargetAreRefusedAndShown) {
  EcrireTout(Dossier / "b.ZOK", essai::OctetsAuHasard(5000, 7));
  EcrireTout(Dossier / "b.CFG", "reglages");
  ASSERT_TRUE(EcrireArchive(Dossier / "b.ZIP", std::vector<std::filesystem::path>{Dossier / "b.ZOK", Dossier / "b.CFG"})
                  .Reussi());
  const std::string octets = LireTout(Dossier / "b.ZIP");
  // A zip keeps its directory at its end, so half of the file is without it.
  EcrireTout(Dossier / "coupee.ZIP", octets.substr(0, octets.size() / 2));
  EcrireTout(Dossier / "ouverte.ZOK", "base ouverte");
  // Declares the target as an open base, which is what must stop the second round, whose archive
  // is intact.
  application.Ouvertes = {(Dossier / "ouverte.ZOK").string()};
  for (const char* archive : {"coupee.ZIP", "b.ZIP"}) {
    SCOPED_TRACE(archive);
    Messages.clear();
    application.Ouvertures = {(Dossier / archive).string()};
    application.Enregistrees = {(Dossier / "ouverte.ZOK").string()};
    // A text set beforehand shows that a failure empties the result.
    std::string resultat = "x";
    EXPECT_FALSE(archivage.ArchiverOuDesarchiverBase(ModeDesarchivage, false, resultat));
    EXPECT_EQ(resultat, "");
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(LireTout(Dossier / "ouverte.ZOK"), "base ouverte");
    // b.ZIP also holds settings, so this checks that the refusal covers the companion file and not
    // just the base.
    EXPECT_FALSE(std::filesystem::exists(Dossier / "ouverte.CFG"));
  }
  // Messages is cleared at the start of each round, so this reads the message of the last one,
  // b.ZIP, where the open base is the reason.
  EXPECT_NE(Messages[0].find("est ouverte"), std::string::npos) << Messages[0];
  // A cancelled dialog: nothing asked further, nothing shown.
  Messages.clear();
  std::string resultat;
  EXPECT_FALSE(archivage.ArchiverOuDesarchiverBase(ModeDesarchivage, false, resultat));
  EXPECT_TRUE(Messages.empty());
}

// Checks the pure name rules without touching the disk. An empty text and no value are different
// answers: the first is an accepted name with no file part, the second a refusal.
TEST(NomsMembresArchive, OnlyNamesThatStayInTheirFolderGiveTheirLastPart) {
  EXPECT_EQ(NomMembreSur("base.ZOK"), "base.ZOK");
  EXPECT_EQ(NomMembreSur("a/b\\c.cfg"), "c.cfg");
  // A folder entry is accepted but has no last part, hence the empty text.
  EXPECT_EQ(NomMembreSur("dossier/"), "");
  // Two dots are refused only as a whole path part, not inside a name.
  EXPECT_EQ(NomMembreSur("a..b.ZOK"), "a..b.ZOK");
  // Covers an empty name, parent parts with either separator, rooted paths, a drive letter and a
  // control character.
  for (const char* refuse : {"", "..", "../x", "a/../x", "/x", "\\x", "C:\\x", "x\ty", "a/..\\x"})
    EXPECT_EQ(NomMembreSur(refuse), std::nullopt) << refuse;
  EXPECT_EQ(GenreMembre("x.zOk"), TGenreMembreArchive::Base);
  // An extension with nothing before it does not count as a base.
  EXPECT_EQ(GenreMembre(".ZOK"), TGenreMembreArchive::Autre);
  EXPECT_EQ(GenreMembre("x.Imp"), TGenreMembreArchive::Importation);
  // An extension already there is replaced, and a missing one is added, so both calls give the
  // same archive name.
  EXPECT_EQ(TArchivageZipBase::NomArchiveProposee("/d/ecole.ZOK"), "/d/ecole.ZIP");
  EXPECT_EQ(TArchivageZipBase::NomArchiveProposee("/d/ecole"), "/d/ecole.ZIP");
}

}  // namespace
}  // namespace brevanor::test
