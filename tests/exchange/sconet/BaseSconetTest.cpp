// The SCONET transit base: the files of one school read in their order, checked to belong to
// one school and transferred table by table into the program's base; the folder of the files
// kept; the temporary folders of unzipped archives removed however the reading ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/ReglagesTemporaires.h"
#include "exchange/sconet/PiloteEssaiSconet.h"
#include "netbase/ControleBase.h"

namespace brevanor::essai {
namespace {

using Eleve = TArticleDbSconetBEEEleveEleve;
using Personne = TArticleDbSconetBEERespPersonne;

// Gives each test an empty program base, a driver with the log on and a temporary folder of its
// own. A test picks its files with Choisir, may plant statuses in TransfertNote(), runs Executer,
// then compares the log, the tables and records noted, and the saved program base.
class BaseSconet : public EssaiSconet {
 protected:
  void SetUp() override {
    EssaiSconet::SetUp();
    // TransfertNote() outlives the fixture, so it is emptied here and again in TearDown. Otherwise
    // a status planted for one test, or the records it noted, would show up in the next.
    TransfertNote() = TTransfertNote();
    programme = std::make_unique<TProgrammeEssaiDbXML>(Dossier / "ecole.ZOK");
    // The driver's temporary folder lies inside the test's folder, which leaves room beside it for
    // folders that the driver must not delete.
    Racine = Dossier / "temporaire";
    std::filesystem::create_directories(Racine);
    pilote = CreerPossede<TPiloteEssaiSconet>();
    pilote->ModeTrace = true;
    pilote->Racine = Racine.string();
  }
  void TearDown() override {
    // The driver is released before the program it transfers into, the reverse of their creation
    // in SetUp.
    pilote.reset();
    programme.reset();
    TransfertNote() = TTransfertNote();
    EssaiSconet::TearDown();
  }
  // The files of the invented school of these roots, the texts given in their place.
  void Choisir(const std::vector<std::string>& racines, const std::map<std::string, std::string>& textes = {}) {
    for (const std::string& r : racines) {
      const auto texte = textes.find(r);
      const std::string& nom = FichiersEcoleSconet().at(r);
      // A replaced text is written under the usual file name in the test's folder, while an
      // unchanged file is read where it lies. That is why the logs of altered files show paths
      // under Dossier.
      pilote->CheminsParRacine[r] =
          texte != textes.end() ? Fichier(nom, texte->second) : (DossierFichiersSconet() / nom).string();
    }
  }
  // The run; whether it counted as cancelled.
  bool Executer() {
    // The result tells only of cancellation. A run that fails also gives false, so the tests find
    // a failure in the log or in the messages.
    bool annule = false;
    pilote->Executer(annule);
    return annule;
  }
  std::string Enregistree() { return programme->Enregistree(); }
  // A folder of the temporary folder as the driver unzips an archive into it.
  std::filesystem::path DossierArchive(const std::string& nom) {
    const std::filesystem::path d = Racine / nom;
    // The nested folder with a file in it makes the deletion prove that it goes down the tree,
    // since removing an empty folder would not be enough.
    std::filesystem::create_directories(d / "sous-dossier");
    std::ofstream(d / "sous-dossier" / "eleves.xml") << "<BEE_ELEVES/>";
    return d;
  }
  static std::string AvecUAJ(std::string texte, const std::string& uaj) {
    const std::string avant = "<UAJ>0999901X</UAJ>";
    // Changes the first match only, in a copy of the text. The text must contain the expected
    // code: without it find gives npos and replace throws.
    texte.replace(texte.find(avant), avant.size(), "<UAJ>" + uaj + "</UAJ>");
    return texte;
  }

  std::unique_ptr<TProgrammeEssaiDbXML> programme;
  TPossede<TPiloteEssaiSconet> pilote;
  std::filesystem::path Racine;
};

TEST_F(BaseSconet, ASchoolIsReadAndTransferredTableByTableInTheOrderOfItsKinds) {
  Choisir(TousLesFichiers());
  EXPECT_FALSE(Executer());
  const std::string journal = pilote->Journal();
  EXPECT_TRUE(journal.ends_with("\r\nLe traitement s'est terminé correctement.\r\n")) << journal;
  EXPECT_EQ(pilote->UAJ, "0999901X");
  // Every table, in the order of the 41 kinds, whether it holds records or not.
  std::vector<std::string> genres;
  // The expected list is taken from the declared kinds and then changed in place, so the
  // substituted names keep their positions and the order is checked along with the names.
  for (TAccesClasseDbXML g : GenresSconet()) genres.push_back(std::string(g().Nom()));
  // The driver's own kinds stand in place of the students and the guardians.
  std::replace(genres.begin(), genres.end(), std::string("TArticleDbSconetBEEEleveEleve"),
               std::string("TEleveTransfereEssai"));
  std::replace(genres.begin(), genres.end(), std::string("TArticleDbSconetBEERespPersonne"),
               std::string("TPersonneTransfereeEssai"));
  // The tables are noted even when they are empty, so the whole list is compared and not just the
  // kinds that have records.
  EXPECT_EQ(TransfertNote().Tables, genres);
  // The records of a table in the order they were read; students before guardians.
  EXPECT_EQ(TransfertNote().Articles,
            (std::vector<std::string>{"TArticleDbSconetBEEEleveEleve 1001", "TArticleDbSconetBEEEleveEleve 1002",
                                      "TArticleDbSconetBEEEleveEleve 1003", "TArticleDbSconetBEERespPersonne 2001",
                                      "TArticleDbSconetBEERespPersonne 2002"}));
  for (const char* code : {"1001", "1003", "2002"}) EXPECT_TRUE(programme->Matiere(code)) << code;
  // What a record's transfer writes stays in its table, for the records that refer to it.
  TArticleDbXML* helene = dynamic_cast<TArticleDbXML*>(
      pilote->TableDbXMLDeClasse(Eleve::ClasseStatique())->ArticleSelonIndex(0, 1));
  ASSERT_NE(helene, nullptr);
  // The number given on the program side is written back into the transit record, where a record
  // transferred later can read it to make its link.
  EXPECT_EQ(helene->GetNumeroArticleTableQo(), 1);
  EXPECT_TRUE(programme->Messages.empty());
}

TEST_F(BaseSconet, FilesOfTwoSchoolsAreRefusedAndNothingIsTransferred) {
  const std::string avant = Enregistree();
  // Only the guardians file, the last one read, names another school. The mismatch thus appears
  // after the six other files were read, and still nothing may be transferred.
  Choisir(TousLesFichiers(), {{"BEE_RESPONSABLES", AvecUAJ(ContenuFichierSconet("responsables.xml"), "0999977Z")}});
  EXPECT_FALSE(Executer());
  EXPECT_TRUE(TransfertNote().Tables.empty());
  EXPECT_TRUE(TransfertNote().Articles.empty());
  // A refused run leaves no school code behind, even though the files read first agreed on one.
  EXPECT_EQ(pilote->UAJ, "");
  EXPECT_EQ(Enregistree(), avant);
  // The log says why.
  const std::string journal = pilote->Journal();
  EXPECT_NE(journal.find("ERREUR : Tous les fichiers ne concernent pas le même établissement !\r\n"), std::string::npos)
      << journal;
  EXPECT_TRUE(journal.ends_with("ERREUR : Le traitement a échoué.\r\n")) << journal;

  // Without the log, the message box tells it.
  TearDown();
  // Rebuilds the fixture by hand, so that the second case starts with an empty program and no
  // noted transfer.
  SetUp();
  pilote->ModeTrace = false;
  Choisir({"BEE_ELEVES", "BEE_STRUCTURES"}, {{"BEE_ELEVES", AvecUAJ(ContenuFichierSconet("eleves.xml"), "0999977Z")}});
  EXPECT_FALSE(Executer());
  EXPECT_TRUE(TransfertNote().Tables.empty());
  // With the log off, the general failure and its reason arrive together in one message.
  EXPECT_EQ(programme->Messages,
            (std::vector<std::string>{"Le traitement a échoué. | Tous les fichiers ne concernent pas le même établissement !"}));
}

TEST_F(BaseSconet, GeographyAndEstablishmentsOfAnotherSchoolPass) {
  Choisir(TousLesFichiers(), {{"BEE_GEOGRAPHIQUE", AvecUAJ(ContenuFichierSconet("geographie.xml"), "0999977Z")},
                              {"BEE_ETABLISSEMENTS", AvecUAJ(ContenuFichierSconet("etablissements.xml"), "0999988Z")}});
  EXPECT_FALSE(Executer());
  // The code comes from the files that do count. The two altered ones are read and transferred,
  // but their codes are not compared with it.
  EXPECT_EQ(pilote->UAJ, "0999901X");
  EXPECT_EQ(TransfertNote().Tables.size(), 41u);
  // A run of such files only has no school code to compare.
  TearDown();
  SetUp();
  Choisir({"BEE_GEOGRAPHIQUE"}, {{"BEE_GEOGRAPHIQUE", AvecUAJ(ContenuFichierSconet("geographie.xml"), "0999977Z")}});
  EXPECT_FALSE(Executer());
  // With no file to give a code, it stays empty and this is not an error: all 41 tables are still
  // gone through, most of them without records from this single file.
  EXPECT_EQ(pilote->UAJ, "");
  EXPECT_EQ(TransfertNote().Tables.size(), 41u);
}

TEST_F(BaseSconet, ARecordsErrorOrCancellationStopsItsTableAndTheLaterTablesAndUndoesTheTransfer) {
  for (const std::uint8_t statut : {StatutErreurAffichee, std::uint8_t{16 | 64}}) {
    SCOPED_TRACE(int(statut));
    // The framework has already called SetUp once, so each turn first closes the current fixture
    // and opens a new one. The last one is closed by the framework.
    TearDown();
    SetUp();
    const std::string avant = Enregistree();
    // The status is planted under the code of the second of three students, so there is one record
    // transferred before it and one left after it.
    TransfertNote().Statuts["1002"] = statut;
    Choisir(TousLesFichiers());
    EXPECT_FALSE(Executer());
    // The refused student is itself noted, but 1003 and both guardians are never tried.
    EXPECT_EQ(TransfertNote().Articles,
              (std::vector<std::string>{"TArticleDbSconetBEEEleveEleve 1001", "TArticleDbSconetBEEEleveEleve 1002"}));
    EXPECT_EQ(TransfertNote().Tables.back(), "TEleveTransfereEssai");
    // Student 1001 had already been transferred when 1002 was refused, so an unchanged program
    // base proves that the transfer is undone as a whole.
    EXPECT_EQ(Enregistree(), avant);
    const std::string journal = pilote->Journal();
    EXPECT_NE(journal.find("Refus de 1002\r\n"), std::string::npos) << journal;
    EXPECT_TRUE(journal.ends_with("ERREUR : Le traitement a échoué.\r\n")) << journal;
  }
}

TEST_F(BaseSconet, WarningsAreLoggedAndATableWithUnshownOnesEndsWithAShownWarning) {
  // The two warnings differ in one thing: this one is only logged, the next one is also shown to
  // the user. Neither stops its table, unlike the statuses of the previous test.
  TransfertNote().Statuts["1001"] = StatutAvertissementTrace;
  TransfertNote().Statuts["2001"] = StatutAvertissementAffiche;
  Choisir(TousLesFichiers());
  EXPECT_FALSE(Executer());
  // Both tables went on to their last record.
  EXPECT_EQ(TransfertNote().Articles.size(), 5u);
  EXPECT_TRUE(programme->Matiere("1003"));
  const std::string journal = pilote->Journal();
  EXPECT_NE(journal.find("WARNING : Refus de 1001\r\n"), std::string::npos) << journal;
  EXPECT_NE(journal.find("WARNING : Refus de 2001\r\n"), std::string::npos) << journal;
  const std::string fin = "WARNING : Le transfert de la table %s vers Brevanor a donné des avertissements : voir le "
                          "journal de l'import.\r\n";
  // Puts the name of a table's kind into the closing warning, so that the same sentence can be
  // searched for one table and denied for the other.
  auto avecTable = [&](const char* genre) { return Formater(fin, {std::string(genre)}); };
  EXPECT_NE(journal.find(avecTable("TEleveTransfereEssai")), std::string::npos) << journal;
  EXPECT_NE(pilote->Patience.Trace.find(avecTable("TEleveTransfereEssai")), std::string::npos);
  // A warning already shown needs no other.
  EXPECT_EQ(journal.find(avecTable("TPersonneTransfereeEssai")), std::string::npos) << journal;
  EXPECT_TRUE(journal.ends_with("\r\nLe traitement s'est terminé correctement.\r\n")) << journal;
}

TEST_F(BaseSconet, ATruncatedFileIsRefusedWithNothingTransferred) {
  const std::string avant = Enregistree();
  const std::string eleves = ContenuFichierSconet("eleves.xml");
  // Cuts the text just before the second student. The first one is complete in what remains, yet
  // it must not be transferred either.
  Choisir(TousLesFichiers(), {{"BEE_ELEVES", eleves.substr(0, eleves.find("<ELEVE ELEVE_ID=\"1002\""))}});
  EXPECT_FALSE(Executer());
  EXPECT_TRUE(TransfertNote().Tables.empty());
  EXPECT_EQ(Enregistree(), avant);
  const std::string journal = pilote->Journal();
  // The error must follow directly on the line that names the file, which ties it to this file and
  // not to another.
  EXPECT_NE(journal.find("Importation du fichier " + (Dossier / "eleves.xml").string() + "\r\nERREUR : "),
            std::string::npos)
      << journal;
  // The guardians file comes after the students file in the reading order, and its absence from
  // the log shows that the run stopped before it.
  EXPECT_EQ(journal.find("responsables.xml"), std::string::npos) << journal;
  EXPECT_TRUE(journal.ends_with("ERREUR : Le traitement a échoué.\r\n")) << journal;
}

TEST_F(BaseSconet, TheFolderOfTheFilesIsKeptForTheNextRun) {
  TReglagesTemporaires reglages;
  InitialiserRegistre(VersionProgrammeBase(), 10);
  // The shown path differs from the one read, so the value kept can be traced to the shown one.
  const std::string affiche = (Dossier / "choisis" / "eleves.xml").string();
  Choisir({"BEE_NOMENCLATURES", "BEE_ELEVES"});
  pilote->CheminsAffiches["BEE_ELEVES"] = affiche;
  EXPECT_FALSE(Executer());
  EXPECT_EQ(LireValeurSession("Import Sconet"), (Dossier / "choisis").string());
  auto suivant = CreerPossede<TPiloteEssaiSconet>();
  // Refusing the choice ends the run before any file is read. The folder must therefore have been
  // proposed before the choice was asked.
  suivant->Choix = [](TPiloteEssaiSconet&) { return false; };
  bool annule = false;
  suivant->Executer(annule);
  EXPECT_TRUE(annule);
  EXPECT_EQ(suivant->DossierPropose, (Dossier / "choisis").string());
  LibererRegistre();
}

TEST_F(BaseSconet, TemporaryFoldersAreGoneHoweverTheReadingEnds) {
  struct Cas {
    const char* Nom;
    bool Manquant;    // the students file is missing
    bool Annule;      // the choice of the files is cancelled
    bool Exception;   // the choice of the files raises
  };
  for (const Cas& cas : {Cas{"success", false, false, false}, Cas{"missing file", true, false, false},
                         Cas{"cancelled", false, true, false}, Cas{"exception", false, false, true}}) {
    SCOPED_TRACE(cas.Nom);
    TearDown();
    SetUp();
    const std::filesystem::path archive = DossierArchive("archive");
    const std::filesystem::path autre = DossierArchive("autre");
    std::filesystem::copy_file(DossierFichiersSconet() / "eleves.xml", archive / "eleves.xml");
    Choisir({"BEE_NOMENCLATURES"});
    // The students file is taken from the archive folder, so that folder is in use during the
    // reading and can only be deleted once it is over.
    pilote->CheminsParRacine["BEE_ELEVES"] = (archive / (cas.Manquant ? "absent.xml" : "eleves.xml")).string();
    // The folders are registered inside the choice, before it throws or refuses. Each of these
    // endings thus leaves two registered folders to clean up.
    pilote->Choix = [&](TPiloteEssaiSconet& p) {
      p.AjouterDossierTemporaire(archive.string());
      p.AjouterDossierTemporaire(autre.string());
      if (cas.Exception) throw std::runtime_error("choix interrompu");
      return !cas.Annule;
    };
    if (cas.Exception) {
      // The exception must still reach the caller: the cleaning happens on its way out and does
      // not swallow it.
      EXPECT_THROW(Executer(), std::runtime_error);
    } else {
      // Only a refused choice counts as cancelled; a missing file is a failure and gives false.
      EXPECT_EQ(Executer(), cas.Annule);
    }
    EXPECT_FALSE(std::filesystem::exists(archive));
    EXPECT_FALSE(std::filesystem::exists(autre));
    EXPECT_EQ(pilote->DossiersTemporaires, nullptr);
    EXPECT_TRUE(std::filesystem::exists(Racine));
    // Records are transferred in the success case only. This also proves that the folder was not
    // deleted too early, as the students are read from it.
    EXPECT_EQ(TransfertNote().Articles.empty(), cas.Manquant || cas.Annule || cas.Exception);
  }
}

TEST_F(BaseSconet, OnlyRegisteredFoldersInsideTheTemporaryFolderAreDeleted) {
  const std::filesystem::path dehors = Dossier / "dehors";
  std::filesystem::create_directories(dehors / "a");
  std::ofstream(dehors / "a" / "garde.txt") << "1";
  const std::filesystem::path lien = Racine / "lien";
  // The link lies inside the temporary folder but leads outside it, so a check on the path's text
  // alone would accept it.
  std::filesystem::create_directory_symlink(dehors, lien);
  const std::filesystem::path dedans = DossierArchive("dedans");
  // Five of the six must be left alone: a folder outside, the same one reached through "..", the
  // link, and the temporary folder itself under two spellings. Only the last is a real folder
  // strictly inside.
  for (const std::filesystem::path& d : {dehors, Racine / ".." / "dehors", lien, Racine, Racine / ".", dedans})
    pilote->AjouterDossierTemporaire(d.string());
  // A registered folder that does not exist must not make the cleaning fail.
  pilote->AjouterDossierTemporaire((Racine / "jamais-cree").string());
  pilote->Nettoyer();
  EXPECT_TRUE(std::filesystem::exists(dehors / "a" / "garde.txt"));
  EXPECT_TRUE(std::filesystem::is_symlink(lien));
  EXPECT_TRUE(std::filesystem::exists(Racine));
  EXPECT_FALSE(std::filesystem::exists(dedans));
  // The list is dropped after the cleaning, refused folders included, so they are not tried again
  // by a later one.
  EXPECT_EQ(pilote->DossiersTemporaires, nullptr);
  // Without a temporary folder nothing is deleted.
  const std::filesystem::path encore = DossierArchive("encore");
  // With no temporary folder known, nothing can be inside it, so even a folder that was deletable
  // before is kept.
  pilote->Racine.clear();
  pilote->AjouterDossierTemporaire(encore.string());
  pilote->Nettoyer();
  EXPECT_TRUE(std::filesystem::exists(encore));
}

TEST_F(BaseSconet, AFolderForAnArchiveIsPrivateAndRegistered) {
  const std::filesystem::path dossier = pilote->CreerDossierTemporaire();
  ASSERT_FALSE(dossier.empty());
  EXPECT_EQ(dossier.parent_path(), Racine);
  // The mask keeps only the read, write and execute bits. What remains must be the owner's three,
  // 0700, so that no other account can read the pupils' files unzipped there.
  EXPECT_EQ(std::filesystem::status(dossier).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  // A second call must give another folder, so that two archives of one run do not mix their
  // files. Both calls register theirs, hence the count of 2 below.
  EXPECT_NE(pilote->CreerDossierTemporaire(), dossier.string());
  ASSERT_NE(pilote->DossiersTemporaires, nullptr);
  EXPECT_EQ(pilote->DossiersTemporaires->size(), 2u);
  std::ofstream(dossier / "eleves.xml") << "<BEE_ELEVES/>";
  pilote->Nettoyer();
  EXPECT_FALSE(std::filesystem::exists(dossier));
  // Without a temporary folder none is made.
  pilote->Racine.clear();
  // The refusal is an empty path, and nothing is registered, so a caller has to test for it before
  // unzipping.
  EXPECT_EQ(pilote->CreerDossierTemporaire(), "");
  EXPECT_EQ(pilote->DossiersTemporaires, nullptr);
}

TEST_F(BaseSconet, AFileKindIsChosenByItsClassOrAParentClass) {
  TListeClasses classes;
  pilote->DeclarerFichiers(classes);
  ASSERT_EQ(classes.size(), 7u);
  EXPECT_EQ(classes.front(), &TFichierXMLSconetGeographie::ClasseStatique());
  EXPECT_EQ(classes.back(), &TFichierXMLSconetResponsable::ClasseStatique());
  // No file has been added yet, so even the parent class of all the kinds finds nothing.
  EXPECT_FALSE(pilote->FichierChoisi(TFichierXMLSconet::ClasseStatique()));
  pilote->Fichiers.push_back(std::make_unique<TFichierXMLSconetEleve>());
  pilote->Fichiers.push_back(std::make_unique<TFichierXMLSconetResponsable>());
  // The students file stays in the list but is no longer chosen, which separates being present
  // from being chosen.
  pilote->Fichiers.front()->Choisi = false;
  EXPECT_FALSE(pilote->FichierChoisi(TFichierXMLSconetEleve::ClasseStatique()));
  EXPECT_TRUE(pilote->FichierChoisi(TFichierXMLSconetResponsable::ClasseStatique()));
  // The parent class matches through the guardians file, the only one still chosen. The common
  // file's class below fails because no file of that kind is in the list.
  EXPECT_TRUE(pilote->FichierChoisi(TFichierXMLSconet::ClasseStatique()));
  EXPECT_FALSE(pilote->FichierChoisi(TFichierXMLSconetCommun::ClasseStatique()));
}

}  // namespace
}  // namespace brevanor::essai
