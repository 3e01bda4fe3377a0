// The backup and archiving page without a window: the period lists and their mappings, the
// save and archiving parts read from their tasks and changed through their setters, the
// building flag and consultation, the folders checked before they are kept, and the
// shortening of a path to a label's width.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "ui/parameters/models/PageSauvegardeArchivage.h"

namespace brevanor {
namespace {

using V = TVariantePageSauvegarde;

// The tasks as records the test reads; the period follows the saves a day as the task's does.
class TTachesSauvegardeEssai : public ITachesPageSauvegarde {
 public:
  bool SauvegardeExiste() override { return AvecSauvegarde; }
  TReglagesSauvegardePage Sauvegarde() override { return RS; }
  void ModifierSauvegarde(const TReglagesSauvegardePage& r) override { RS = r, ++OrdresSauvegarde; }
  std::int32_t PeriodeMinutes() override { return 1440 / (RS.SauvegardesParJour < 1 ? 24 : RS.SauvegardesParJour); }
  std::int32_t PeriodeHeures() override { return (PeriodeMinutes() + 30) / 60; }
  std::string FichierSauvegarde() override { return "/ecoles/lycee.tmp"; }
  bool ArchivageExiste() override { return AvecArchivage; }
  TReglagesArchivagePage Archivage() override { return RA; }
  void ModifierArchivage(const TReglagesArchivagePage& r) override { RA = r, ++OrdresArchivage; }
  bool ChoisirRepertoire(std::string& dossier, const std::string& titre, const std::string& bouton) override {
    Dialogues.push_back(dossier + "|" + titre + "|" + bouton);
    if (Choix.empty()) return false;
    dossier = Choix;
    return true;
  }
  void Refuser(const std::string& titre, const std::string& texte) override { Refus.push_back(titre + "|" + texte); }

  bool AvecSauvegarde = true, AvecArchivage = true;
  TReglagesSauvegardePage RS;
  TReglagesArchivagePage RA;
  int OrdresSauvegarde = 0, OrdresArchivage = 0;
  std::string Choix;  // empty: the dialog is cancelled
  std::vector<std::string> Dialogues, Refus;
};

// One unit per character.
class TMesureCaracteres : public IMesureTexteArchivage {
 public:
  int Largeur(std::string_view t) override {
    int n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
  }
};

class PageSauvegardeArchivageTest : public ::testing::Test {
 protected:
  TPageSauvegardeArchivage Page(V variante = V::MonoPoste, bool consultation = false) {
    TPageSauvegardeArchivage p(Taches, variante, consultation);
    p.Creation();
    return p;
  }
  TTachesSauvegardeEssai Taches;
};

TEST(PeriodesSauvegarde, EachVariantMapsItsPeriodsToItemsAndItemsToSavesADay) {
  struct Cas {
    V variante;
    std::int32_t periode, index;
  };
  for (const Cas& c : {Cas{V::MonoPoste, 5, 0}, {V::MonoPoste, 10, 1}, {V::MonoPoste, 30, 2}, {V::MonoPoste, 60, 3},
                       {V::MonoPoste, 15, 3}, {V::MonoPoste, 0, 3}, {V::ClientServeur, 1, 0}, {V::ClientServeur, 2, 1},
                       {V::ClientServeur, 4, 2}, {V::ClientServeur, 6, 3}, {V::Client, 12, 4}, {V::Client, 24, 5},
                       {V::Client, 3, 0}, {V::Base, 10, 0}})
    EXPECT_EQ(IndexPeriodeSauvegarde(c.variante, c.periode), c.index) << c.periode;
  std::vector<std::int32_t> mono, client;
  for (std::int32_t i = -1; i <= 6; ++i) {
    mono.push_back(SauvegardesParJourDeIndex(V::MonoPoste, i));
    client.push_back(SauvegardesParJourDeIndex(V::Client, i));
    EXPECT_EQ(SauvegardesParJourDeIndex(V::Base, i), 0);
  }
  EXPECT_EQ(mono, (std::vector<std::int32_t>{0, 288, 144, 48, 24, 0, 0, 0}));
  EXPECT_EQ(client, (std::vector<std::int32_t>{0, 24, 12, 6, 4, 2, 1, 0}));
  EXPECT_EQ(PeriodesSauvegarde(V::MonoPoste)[1].Cle, std::string("FicParamPrefGenerales10Min"));
  EXPECT_EQ(PeriodesSauvegarde(V::ClientServeur).size(), 6u);
}

TEST_F(PageSauvegardeArchivageTest, TenMinutesStoresTheSavesADayAndIsSelectedAgain) {
  TPageSauvegardeArchivage p = Page();
  EXPECT_EQ(p.ClesPeriodes.size(), 4u);
  EXPECT_EQ(p.IndexPeriode, 3);  // 24 a day: one hour
  EXPECT_EQ(p.FichierDestination, "/ecoles/lycee.tmp");
  EXPECT_FALSE(p.SauvegardeActive);
  p.CocherSauvegarde(true);
  EXPECT_TRUE(Taches.RS.Active);
  EXPECT_TRUE(p.SauvegardeActive);
  p.ChoisirPeriode(1);
  EXPECT_EQ(Taches.RS.SauvegardesParJour, 144);
  EXPECT_EQ(Taches.OrdresSauvegarde, 2);
  // The same item again gives the setter nothing.
  p.ChoisirPeriode(1);
  p.ChoisirPeriode(7);
  EXPECT_EQ(Taches.OrdresSauvegarde, 2);
  EXPECT_EQ(Page().IndexPeriode, 1);
  // A period not in the list (15 minutes) shows the last item.
  Taches.RS.SauvegardesParJour = 96;
  EXPECT_EQ(Page().IndexPeriode, 3);
  // The client's list reads hours: every 4 hours.
  Taches.RS.SauvegardesParJour = 6;
  TPageSauvegardeArchivage client = Page(V::Client);
  EXPECT_EQ(client.IndexPeriode, 2);
  EXPECT_TRUE(client.FichierDestination.empty());
  EXPECT_FALSE(client.BoutonsParcourir());
  // Unticked, the list and the destination are disabled; the file stays shown.
  p.CocherSauvegarde(false);
  EXPECT_FALSE(p.SauvegardeActive);
  EXPECT_FALSE(p.SauvegardeCochee);
  EXPECT_EQ(p.FichierDestination, "/ecoles/lycee.tmp");
}

TEST_F(PageSauvegardeArchivageTest, ArchivingMomentsTimeAndCountGoThroughTheSetterWithinTheirRanges) {
  TPageSauvegardeArchivage p = Page();
  EXPECT_FALSE(p.ArchivageActif);
  EXPECT_TRUE(p.MomentQuotidien);
  EXPECT_FALSE(p.HeureActive);
  EXPECT_EQ(p.HeureArchivage, 780);
  EXPECT_EQ(p.NombreArchives, 15);
  p.CocherArchivage(true);
  EXPECT_TRUE(p.ArchivageActif);
  EXPECT_TRUE(p.HeureActive);
  p.CocherMoment(MomentArchivageQuotidien, false);
  EXPECT_FALSE(p.HeureActive);
  p.CocherMoment(MomentArchivageOuverture, true);
  p.CocherMoment(MomentArchivagePremiereOuverture, true);
  EXPECT_EQ(Taches.RA.Moments, MomentArchivageOuverture | MomentArchivagePremiereOuverture);
  EXPECT_TRUE(p.MomentOuverture && p.MomentPremiereOuverture && !p.MomentQuotidien);
  p.CocherMoment(MomentArchivageQuotidien, true);
  EXPECT_TRUE(p.HeureActive);
  EXPECT_EQ(Taches.OrdresArchivage, 5);
  // The time: 0 to 1439; the count: 1 to 30; a refused value leaves the record alone.
  EXPECT_FALSE(p.SaisirHeureArchivage(1440));
  EXPECT_FALSE(p.SaisirHeureArchivage(-1));
  EXPECT_TRUE(p.SaisirHeureArchivage(0));
  EXPECT_EQ(Taches.RA.HeureArchivage, 0);
  EXPECT_TRUE(p.SaisirHeureArchivage(1439));
  EXPECT_FALSE(p.SaisirNombreArchives(0));
  EXPECT_FALSE(p.SaisirNombreArchives(31));
  EXPECT_TRUE(p.SaisirNombreArchives(30));
  EXPECT_EQ(Taches.RA.NombreArchives, 30);
  EXPECT_EQ(p.NombreArchives, 30);
  EXPECT_EQ(Taches.OrdresArchivage, 8);
  // An unchanged value is taken but sends nothing.
  EXPECT_TRUE(p.SaisirNombreArchives(30));
  EXPECT_EQ(Taches.OrdresArchivage, 8);
}

TEST_F(PageSauvegardeArchivageTest, BuildingConsultationAndMissingTasksChangeNothing) {
  TPageSauvegardeArchivage p(Taches, V::MonoPoste, false);
  p.EnConstruction = true;
  p.CocherArchivage(true);
  p.CocherMoment(MomentArchivageOuverture, true);
  EXPECT_EQ(Taches.OrdresArchivage, 0);
  // The typed entries are not held by the building flag.
  EXPECT_TRUE(p.SaisirNombreArchives(3));
  EXPECT_EQ(Taches.OrdresArchivage, 1);

  Taches.RS.Active = Taches.RA.Active = true;
  TPageSauvegardeArchivage c = Page(V::MonoPoste, true);
  EXPECT_TRUE(c.SauvegardeCochee && c.ArchivageCoche);
  EXPECT_FALSE(c.SauvegardeActive || c.ArchivageActif || c.HeureActive);
  c.CocherSauvegarde(false);
  c.ChoisirPeriode(0);
  c.CocherArchivage(false);
  EXPECT_FALSE(c.SaisirHeureArchivage(60));
  EXPECT_FALSE(c.SaisirNombreArchives(4));
  Taches.Choix = "/tmp";
  c.ParcourirArchivage();
  EXPECT_TRUE(Taches.Dialogues.empty());
  EXPECT_EQ(Taches.OrdresSauvegarde + Taches.OrdresArchivage, 1);

  Taches.AvecSauvegarde = Taches.AvecArchivage = false;
  TPageSauvegardeArchivage vide = Page();
  EXPECT_FALSE(vide.SauvegardePresente || vide.ArchivagePresent);
  EXPECT_TRUE(vide.ClesPeriodes.empty());
  vide.CocherSauvegarde(true);
  EXPECT_FALSE(vide.SaisirNombreArchives(4));
  EXPECT_EQ(Taches.OrdresSauvegarde + Taches.OrdresArchivage, 1);
}

TEST_F(PageSauvegardeArchivageTest, ChosenFoldersAreKeptCanonicalOnlyWhenTheyCanBeWrittenAndStored) {
  namespace fs = std::filesystem;
  const fs::path racine = fs::path(::testing::TempDir()) / ("brevanor-archives-" + std::to_string(::getpid()));
  fs::remove_all(racine);
  fs::create_directories(racine / "reel");
  fs::create_symlink(racine / "reel", racine / "lien");
  std::ofstream(racine / "fichier") << "x";
  const std::string reel = fs::canonical(racine / "reel").string();
  Taches.RA.Repertoire = "/ancien";
  TPageSauvegardeArchivage p = Page(V::ClientServeur);

  // Cancelled: nothing.
  p.ParcourirArchivage();
  ASSERT_EQ(Taches.Dialogues.size(), 1u);
  EXPECT_EQ(Taches.Dialogues[0], "/ancien|" + TraduireOuCle("FicParametrePreferencesSauvegardeTitreParcourir") + "|" +
                                     TraduireOuCle("FicParametrePreferencesSauvegardeValider"));
  // Through a link and with a trailing separator: the folder itself is kept.
  Taches.Choix = (racine / "lien").string() + "/";
  p.ParcourirArchivage();
  EXPECT_EQ(Taches.RA.Repertoire, reel);
  EXPECT_EQ(p.RepertoireArchivage, reel);
  EXPECT_EQ(Taches.OrdresArchivage, 1);
  // The same folder again sends nothing.
  Taches.Choix = reel;
  p.ParcourirArchivage();
  EXPECT_EQ(Taches.OrdresArchivage, 1);

  // Missing, a file, longer than the record holds: refused with the path as the title.
  std::string longue = reel;
  while (longue.size() <= LongueurMaxRepertoireSauvegarde) longue += "/" + std::string(40, 'd');
  fs::create_directories(longue);
  for (const auto& [choisi, cle] :
       {std::pair{(racine / "absent").string(), "FicParametrePreferencesSauvegardeRepertoireInaccessible"},
        {(racine / "fichier").string(), "FicParametrePreferencesSauvegardeRepertoireInaccessible"},
        {longue, "FicParametrePreferencesSauvegardeRepertoireTropLong"}}) {
    Taches.Refus.clear();
    Taches.Choix = choisi;
    p.ParcourirSauvegarde();
    ASSERT_EQ(Taches.Refus.size(), 1u) << choisi;
    EXPECT_EQ(Taches.Refus[0], choisi + "|" + TraduireOuCle(cle));
    EXPECT_TRUE(Taches.RS.Repertoire.empty());
  }
  EXPECT_EQ(Taches.OrdresSauvegarde, 0);
  // A folder whose name the record's 8-bit form cannot hold.
  const fs::path grec = racine / "\xCE\xB1\xCE\xB2";
  fs::create_directories(grec);
  std::string canonique;
  EXPECT_EQ(VerifierRepertoireSauvegarde(grec.string(), canonique), TRefusRepertoire::Caracteres);
  fs::create_directories(racine / "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(VerifierRepertoireSauvegarde((racine / "\xC3\xA9t\xC3\xA9").string(), canonique), TRefusRepertoire::Aucun);
  fs::remove_all(racine);
}

TEST(RaccourcirChemin, MiddleFoldersGoFirstThenTheMiddleOfTheName) {
  TMesureCaracteres mesure;
  struct Cas {
    const char* chemin;
    int largeur;
    const char* attendu;
  };
  for (const Cas& c : {
           Cas{"/home/anne/Documents/Brevanor/Archives", 38, "/home/anne/Documents/Brevanor/Archives"},
           {"/home/anne/Documents/Brevanor/Archives", 30, "/home/\xE2\x80\xA6/Brevanor/Archives"},
           {"/home/anne/Documents/Brevanor/Archives", 20, "/home/\xE2\x80\xA6/Archives"},
           // The first folder lost: its prefix, then the minimised text cut in its middle.
           {"/home/anne/UnDossierDArchivesTresLong", 30, "/home/\xE2\x80\xA6/\xE2\x80\xA6/UnDossie\xE2\x80\xA6"
                                                         "esTresLong"},
           {"/home/UnDossierDArchivesTresLong", 25, "/home/\xE2\x80\xA6/UnDoss\xE2\x80\xA6TresLong"},
           {"/UnTresLongNomDeDossier", 15, "/UnTres\xE2\x80\xA6ossier"},
           // Characters, not bytes.
           {"/\xC3\xA9l\xC3\xA8ve\xC3\xA9l\xC3\xA8ve\xC3\xA9l\xC3\xA8ve\xC3\xA9l\xC3\xA8ve", 12,
            "/\xC3\xA9l\xC3\xA8v\xE2\x80\xA6l\xC3\xA8ve"},
           // Nothing narrow enough: the last candidate tried.
           {"/home/anne/Documents/Brevanor/Archives", 12, "/home/\xE2\x80\xA6/\xE2\x80\xA6/A\xE2\x80\xA6ves"},
           {"", 3, ""},
       })
    EXPECT_EQ(RaccourcirChemin(c.chemin, c.largeur, mesure), c.attendu) << c.chemin << " " << c.largeur;
}

}  // namespace
}  // namespace brevanor
