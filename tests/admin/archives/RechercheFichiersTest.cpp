// The search of a folder tree for base files: the pattern completed and cut, the walk level by
// level (links never followed), the sizes and their texts, the sorts by column, the deletion
// asked about and kept in step with the table (a failure shown and the row kept, the open base
// never deleted), the opening of the selected base.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "admin/archives/OutilsArchives.h"
#include "admin/archives/RechercheFichiers.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {
namespace {

using essai::EcrireTout;

class RechercheEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::EcouterMessagesArchives(contexte, Messages, Reponse);
    const auto& d = Dossier;
    std::filesystem::create_directories(d / "a" / "b" / "c");
    std::filesystem::create_directories(d / "z");
    EcrireTout(d / "racine.ZOK", std::string(2048, 'r'));
    EcrireTout(d / "a" / "base.ZoK", std::string(1023, 'b'));
    EcrireTout(d / "a" / "b" / "c" / "profond.zok", std::string(5000, 'p'));
    EcrireTout(d / "z" / "copie.BAK", "c");
    EcrireTout(d / "z" / "notes.txt", "n");
    // A link to a folder above: the walk does not follow it (and so ends).
    std::filesystem::create_directory_symlink(d.Chemin, d / "z" / "boucle");
    std::filesystem::create_symlink(d / "racine.ZOK", d / "z" / "lien.ZOK");
    modele.Lecteurs = {d.Chemin.string()};
    modele.Lecteur = 0;
  }
  std::vector<std::string> Noms() const {
    std::vector<std::string> n;
    for (std::size_t l = 0; l < modele.Lignes.size(); ++l) n.push_back(modele.TexteCellule(l, TColonneRecherche::Nom));
    return n;
  }
  std::vector<std::string> Messages;
  std::int32_t Reponse = 6;
  essai::TDossierEssaiArchives Dossier;
  TContexteApplication contexte;
  TModeleRechercheFichiers modele{contexte};
};

TEST(MotifsRecherche, APatternIsCutAfterItsExtensionAndAnyOtherExtensionSearchesEveryFile) {
  struct {
    const char* texte;
    const char* motif;
  } cas[] = {{"base.ZoK", "base.ZoK"}, {"*.zok*", "*.zok*"}, {"x.bak", "x.bak"},  {"*.ARCH", "*.ARCH"},
             {"*.tmp~z", "*.tmp~"},    {"*.txt", "*"},       {"plan.ZOKA", "plan.ZOKA"}};
  for (const auto& c : cas) EXPECT_EQ(MotifDeRecherche(c.texte), c.motif) << c.texte;
  EXPECT_TRUE(CorrespondMotifRecherche("base.ZoK", "*.ZOK"));
  EXPECT_TRUE(CorrespondMotifRecherche("a.b.zok", "*.ZOK"));
  EXPECT_FALSE(CorrespondMotifRecherche("base.ZOKX", "*.ZOK"));
  EXPECT_TRUE(CorrespondMotifRecherche("x1.ZOK", "x?.*"));
  EXPECT_EQ(TexteTailleRecherche(2048), "3 Ko");
  EXPECT_EQ(TexteTailleRecherche(1023), "1023");
  EXPECT_EQ(TexteTailleRecherche(1024), "2 Ko");
  EXPECT_EQ(TexteTailleRecherche(3ull << 30), "3145729 Ko");
  EXPECT_TRUE(CheminOuvrable("/d/x.arch"));
  EXPECT_FALSE(CheminOuvrable("/d/x.txt"));
}

TEST_F(RechercheEssai, ABareNameGetsTheBaseExtensionAndTheWalkFindsTheBasesLevelByLevel) {
  modele.ChangerMotif("base");
  modele.Rechercher();
  EXPECT_EQ(modele.TexteMotif, "base.ZoK");
  EXPECT_EQ(modele.Titre, Dossier.Chemin.string() + "/base.ZoK");
  EXPECT_EQ(modele.Legende, "Rechercher : Fichiers nommés " + modele.Titre);
  EXPECT_EQ(Noms(), std::vector<std::string>{"base.ZoK"});

  modele.ChangerMotif("*.ZOK");
  modele.Rechercher();
  // Sorted by name as they come; the link to a file is no file of the drive.
  EXPECT_EQ(Noms(), (std::vector<std::string>{"base.ZoK", "profond.zok", "racine.ZOK"}));
  EXPECT_EQ(modele.FichiersTrouves, 3u);
  EXPECT_EQ(modele.DossiersParcourus, 5u);  // the root, a, z, a/b, a/b/c
  EXPECT_EQ(modele.Statut, "3 fichier(s) trouvé(s), 5 dossier(s) parcouru(s)");
  EXPECT_TRUE(modele.RechercherActif && modele.AnnulerActif && !modele.ArreterActif);
  EXPECT_EQ(modele.TexteCellule(0, TColonneRecherche::Dossier), (Dossier / "a").string());
  EXPECT_EQ(modele.TexteCellule(0, TColonneRecherche::Taille), "1023");
  EXPECT_EQ(modele.TexteCellule(2, TColonneRecherche::Taille), "3 Ko");

  // A file of 3 GiB (sparse) shows its size and sorts after the others.
  std::filesystem::resize_file(Dossier / "z" / "copie.BAK", std::uint64_t{3} << 30);
  modele.ChangerMotif("*.BAK");
  modele.Rechercher();
  ASSERT_EQ(Noms(), std::vector<std::string>{"copie.BAK"});
  EXPECT_EQ(modele.Table[0].Taille, std::uint64_t{3} << 30);
  EXPECT_EQ(modele.TexteCellule(0, TColonneRecherche::Taille), "3145729 Ko");

  // A text file pattern searches every file.
  modele.ChangerMotif("*.txt");
  modele.Rechercher();
  EXPECT_EQ(Noms(), (std::vector<std::string>{"base.ZoK", "copie.BAK", "notes.txt", "profond.zok", "racine.ZOK"}));
}

TEST_F(RechercheEssai, SortsFollowTheStoredSizeAndDateAndAClickStopsTheWalkBeforeTheNextFolder) {
  const auto ancien = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
  std::filesystem::last_write_time(Dossier / "a" / "b" / "c" / "profond.zok", ancien);
  modele.Rechercher();
  modele.TrierParColonne(TColonneRecherche::Taille);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"base.ZoK", "racine.ZOK", "profond.zok"}));
  modele.TrierParColonne(TColonneRecherche::Modifie);
  EXPECT_EQ(Noms().front(), "profond.zok");
  modele.TrierParColonne(TColonneRecherche::Dossier);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"racine.ZOK", "base.ZoK", "profond.zok"}));

  // A result clicked while the walk runs: the walk stops before the next folder.
  int passages = 0;
  modele.TraiterMessages = [&] {
    if (++passages == 1 && !modele.Lignes.empty()) modele.Selectionner(0);
  };
  modele.Rechercher();
  EXPECT_EQ(modele.DossiersParcourus, 1u);
  EXPECT_EQ(modele.Statut, "1 fichier(s) trouvé(s), 1 dossier(s) parcouru(s) : recherche arrêtée");
  EXPECT_TRUE(modele.OuvrirActif);
}

TEST_F(RechercheEssai, ADeletionAskedAboutLeavesTheListAndTheTableAFailureKeepsTheRow) {
  modele.Rechercher();
  modele.TrierParColonne(TColonneRecherche::Nom);
  // Refused: nothing deleted.
  modele.Selectionner(2);
  Reponse = 7;
  EXPECT_FALSE(modele.SupprimerSelection());
  EXPECT_EQ(Messages.back(), "Voulez-vous supprimer ce fichier ?\n" + (Dossier / "racine.ZOK").string());
  EXPECT_TRUE(std::filesystem::exists(Dossier / "racine.ZOK"));
  // Accepted: the file and its row go, and a later sort does not bring it back.
  Reponse = 6;
  modele.Selectionner(2);
  EXPECT_TRUE(modele.SupprimerSelection());
  EXPECT_FALSE(std::filesystem::exists(Dossier / "racine.ZOK"));
  EXPECT_TRUE(std::filesystem::is_symlink(Dossier / "z" / "lien.ZOK"));
  modele.TrierParColonne(TColonneRecherche::Taille);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"base.ZoK", "profond.zok"}));
  EXPECT_EQ(modele.Table.size(), 2u);

  // The open base is never deleted; a file that cannot be deleted keeps its row, the failure shown.
  modele.BasesOuvertes = [this] { return std::vector<std::string>{(Dossier / "a" / "base.ZoK").string()}; };
  modele.Selectionner(0);
  EXPECT_FALSE(modele.SupprimerSelection());
  EXPECT_EQ(Messages.back(), "Impossible de supprimer le fichier \"" + (Dossier / "a" / "base.ZoK").string() +
                                 "\" : c'est une base ouverte.");
  EXPECT_TRUE(std::filesystem::exists(Dossier / "a" / "base.ZoK"));
  if (::geteuid() != 0) {  // the superuser deletes from any folder
    ::chmod((Dossier / "a" / "b" / "c").c_str(), 0500);
    modele.Selectionner(1);
    EXPECT_FALSE(modele.SupprimerSelection());
    ::chmod((Dossier / "a" / "b" / "c").c_str(), 0700);
    EXPECT_NE(Messages.back().find("profond.zok"), std::string::npos);
  } else {
    std::filesystem::remove(Dossier / "a" / "b" / "c" / "profond.zok");
    modele.Selectionner(1);
    EXPECT_FALSE(modele.SupprimerSelection());
    EXPECT_NE(Messages.back().find("profond.zok"), std::string::npos);
  }
  EXPECT_EQ(Noms(), (std::vector<std::string>{"base.ZoK", "profond.zok"}));
}

TEST_F(RechercheEssai, TheSelectedBaseOpensThroughTheProgramsOpeningAndOnlyABaseFileCanBeOpened) {
  std::vector<std::string> ouvertes;
  modele.OuvrirBase = [&](const std::string& chemin) {
    ouvertes.push_back(chemin);
    return true;
  };
  modele.ChangerMotif("*.txt");
  modele.Rechercher();
  EXPECT_FALSE(modele.OuvrirSelection());  // nothing selected
  modele.Selectionner(2);                  // notes.txt
  EXPECT_FALSE(modele.OuvrirActif);
  modele.Selectionner(1);  // copie.BAK
  EXPECT_TRUE(modele.OuvrirActif);
  EXPECT_TRUE(modele.OuvrirSelection());
  EXPECT_EQ(ouvertes, std::vector<std::string>{(Dossier / "z" / "copie.BAK").string()});
  modele.ChangerLecteur(0);
  EXPECT_FALSE(modele.OuvrirActif);
}

}  // namespace
}  // namespace brevanor::test
