// The common menu commands over a scripted program: the per-establishment sub-menus, the
// establishment a command works on (the two merged first for the all-establishments item),
// the commands enabled by the login and the base, the update refused with unsaved changes, the
// GEP export refused on steps that are neither an hour nor half an hour, and the sending to
// assistance refused while the mail settings fail; the rights read from a base's login.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "admin/bases/CommandesMenus.h"
#include "admin/users/EcoleUtilisateurs.h"
#include "kernel/Traduire.h"

using namespace brevanor;

namespace {

class TServicesMenusEssai : public IServicesCommandesMenus {
 public:
  TEtatCommandesMenu Etat() const override { return EtatCourant; }
  std::vector<TEtablissementMenuBase> Etablissements() const override { return Liste; }
  std::int32_t EtablissementPrincipal() const override { return Liste.empty() ? 0 : Liste[0].Numero; }
  // Counts the request before answering, so a merge asked for and refused (Fusions goes up) can be
  // told from a merge never asked for (Fusions stays put).
  std::optional<std::int32_t> FusionnerEtablissements() override {
    ++Fusions;
    return Fusion;
  }
  void AfficherMatieresAnnuelles() override { ++Matieres; }
  bool BaseModifiee() const override { return Modifiee; }
  double DureePasMinutes() const override { return Pas; }
  void Message(const std::string& texte) override { Messages.push_back(texte); }
  bool Demander(const std::string& texte, const std::string& titre) override {
    Questions.push_back(titre + " | " + texte);
    return Reponse;
  }
  bool SpecificitesSTSWEB() const override { return STSWEB; }
  bool FermerBaseCourante() override { return Fermer; }
  bool ChoisirEtOuvrirBase(bool) override { return Ouvrir; }
  bool OuvrirBase(const std::string& chemin) override {
    Ouverte = chemin;
    return true;
  }
  bool FichierExiste(const std::string& chemin) const override { return std::filesystem::exists(chemin); }
  std::string BaseRecente(std::int32_t rang) const override { return rang == 1 ? Recente : std::string(); }
  int EditerOptionsChangementAnnee() override {
    ++Annees;
    return ResultatAnnee;
  }
  bool EnregistrerBaseSous() override { return ++Enregistrements, true; }
  // Copies AccueilCache at the moment the grid shows. The final value alone could not tell whether
  // the home screen was hidden before or after.
  void AfficherParametresGrille() override {
    ++Grilles;
    AccueilCacheAvantGrille = AccueilCache;
  }
  void CacherAccueil() override { AccueilCache = true; }
  void LancerMiseAJour(const std::string& produit, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                       std::uint32_t d) override {
    MisesAJour.push_back(produit + " " + std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." +
                         std::to_string(d));
  }
  bool ImporterEnColonnes(bool pressePapier) override {
    Imports.push_back(pressePapier);
    return true;
  }
  bool Exporter(std::int32_t genre, std::int32_t) override {
    Exports.push_back(genre);
    return true;
  }
  bool ExporterKLUDA(std::int32_t genre) override {
    Kluda.push_back(genre);
    return true;
  }
  bool CorrespondancesGEPEtablies(std::int32_t) const override { return true; }
  bool AssistantExportGEP(std::int32_t etablissement) override {
    Assistants.push_back(etablissement);
    return true;
  }
  std::string NomBaseAdministrative() const override { return "GEP"; }
  std::optional<std::string> TesterConnexionCourrier() override { return Smtp; }
  // The file has to be looked for during this call, because the command removes the copy's folder
  // once the window returns. An empty path means no copy was made and counts as present.
  bool AfficherEnvoiBaseAssistance(const std::string& copie) override {
    Copies.push_back(copie);
    CopieExistait = copie.empty() || std::filesystem::exists(copie);
    return true;
  }
  // Writes a real file, so that its presence and later removal can be checked on disk. The
  // temporary stream closes at the end of the statement, before the result is returned; the file
  // is written even when CopieReussie is false.
  bool EcrireCopieBase(const std::string& chemin) override {
    std::ofstream(chemin) << "base";
    return CopieReussie;
  }
  std::string NomFichierBase() const override { return "/ailleurs/ecole.ZOK"; }
  void SuspendreTachesAutomatiques(bool suspendre) override { Taches.push_back(suspendre); }
  bool ArchiverBase() override {
    Taches.push_back(Archive);  // what the archiving ran under: the tasks suspended
    return Archive;
  }
  // Hands back the path through the parameter. An empty Desarchive plays the archive that gave
  // nothing, and the result is then false.
  bool DesarchiverBase(std::string& fichier) override {
    fichier = Desarchive;
    return !Desarchive.empty();
  }
  bool RechercherBase() override { return false; }

  // The flags are, in order: base loaded, writing allowed, base administrator.
  TEtatCommandesMenu EtatCourant{true, true, true};
  std::vector<TEtablissementMenuBase> Liste{{7, "0750001A", "LYC", "L1"}};
  // Without a value, the merge is refused; with one, it is the number of the establishment the
  // command goes on with.
  std::optional<std::int32_t> Fusion;
  // Three answers matter here: no value and a non-empty text both stop the sending, the text being
  // quoted in the message, while an empty string lets it go on.
  std::optional<std::string> Smtp = std::string();
  bool AccueilCache = false, AccueilCacheAvantGrille = false;
  bool Modifiee = false, Fermer = true, Ouvrir = true, CopieReussie = true, CopieExistait = false;
  bool STSWEB = false, Reponse = true, Archive = true;
  // Two kinds of entry share this list: the flag given to SuspendreTachesAutomatiques and the
  // answer of ArchiverBase. A successful run therefore reads true (suspend), true (archived),
  // false (resume).
  std::vector<bool> Taches;
  std::string Desarchive;
  double Pas = 60;
  int Fusions = 0, Matieres = 0, Annees = 0, ResultatAnnee = 1, Enregistrements = 0, Grilles = 0;
  std::string Recente, Ouverte;
  std::vector<std::string> Messages, MisesAJour, Copies, Questions;
  std::vector<bool> Imports;
  std::vector<std::int32_t> Exports, Kluda, Assistants;
};

// With a single establishment there is nothing to choose: the sub-menu list stays empty and the
// command carries tag 0, which resolves to the main establishment, here 7.
TEST(CommandesMenus, EstablishmentsGiveSubItemsOnlyWhenThereAreSeveral) {
  TServicesMenusEssai s;
  EXPECT_TRUE(SousMenusEtablissements(s.Liste, std::string("Tous")).empty());
  std::int32_t e = 0;
  ASSERT_TRUE(ChoisirEtablissementCommande(s, 0, e));
  EXPECT_EQ(e, 7);

  // The ampersand in this name is deliberate: a menu caption takes a single one as the mark of its
  // shortcut letter, so "C&D" must come out as "C&&D" to be displayed as written.
  s.Liste.push_back({9, "0750002B", "CLG", "C&D"});
  const auto v = SousMenusEtablissements(s.Liste, std::string("Tous les établissements"));
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0], (TSousMenuEtablissement{"0750001A LYC - L1", 7}));
  EXPECT_EQ(v[1], (TSousMenuEtablissement{"0750002B CLG - C&&D", 9}));
  EXPECT_EQ(v[2].Tag, TagTousEtablissements);
  // The all-establishments item exists only when a caption is given for it: three entries above,
  // two here.
  EXPECT_EQ(SousMenusEtablissements(s.Liste, std::nullopt).size(), 2u);

  ASSERT_TRUE(ChoisirEtablissementCommande(s, 9, e));
  EXPECT_EQ(e, 9);
  // The all-establishments item merges them first; a refusal cancels the command.
  EXPECT_FALSE(ChoisirEtablissementCommande(s, TagTousEtablissements, e));
  EXPECT_EQ(s.Fusions, 1);
  EXPECT_FALSE(CommandeExporterGEPAvecAssistant(s, TagTousEtablissements));
  EXPECT_TRUE(s.Assistants.empty());
  // The merge now answers 7, and that number, not the tag of the menu item, must reach the
  // assistant.
  s.Fusion = 7;
  EXPECT_TRUE(CommandeExporterGEPAvecAssistant(s, TagTousEtablissements));
  EXPECT_EQ(s.Assistants, std::vector<std::int32_t>{7});
  EXPECT_EQ(s.Matieres, 1);  // shown after the merge that succeeded only
}

TEST(CommandesMenus, TheGEPStudentImportsAskFirstWithSTSWEBSpecificities) {
  TServicesMenusEssai s;
  s.Liste.push_back({9, "0750002B", "CLG", "C2"});
  std::int32_t e = 0;
  // Without the specificities nothing is asked.
  ASSERT_TRUE(CommandeImporterElevesGEP(s, 9, e));
  EXPECT_EQ(e, 9);
  EXPECT_TRUE(s.Questions.empty());
  // With them, the question comes before the establishment; No cancels: no merge asked either.
  s.STSWEB = true;
  s.Reponse = false;
  // Reset so that the check below shows a cancelled command leaves the caller's number alone; it
  // still held 9 from the first call.
  e = 0;
  EXPECT_FALSE(CommandeImporterElevesGEP(s, TagTousEtablissements, e));
  EXPECT_EQ(e, 0);
  EXPECT_EQ(s.Fusions, 0);
  ASSERT_EQ(s.Questions.size(), 1u);
  EXPECT_EQ(s.Questions[0], TraduireOuCle("ficMenusSpecificitesSTSWEB") + " | " +
                                TraduireOuCle("ficMenusConfirmationImportationElevesDeGEP1"));
  s.Reponse = true;
  ASSERT_TRUE(CommandeImporterElevesGEP(s, 7, e));
  EXPECT_EQ(e, 7);
  // The question is asked again at each import, and also for a plain establishment number, not
  // only for the all-establishments item.
  EXPECT_EQ(s.Questions.size(), 2u);
}

TEST(CommandesMenus, ArchivingSuspendsTheTasksAndAnArchiveReadBackOpensItsBase) {
  TServicesMenusEssai s;
  EXPECT_TRUE(CommandeArchiverBase(s));
  // Suspended, archived, resumed; the same when the archiving fails.
  EXPECT_EQ(s.Taches, (std::vector<bool>{true, true, false}));
  s.Archive = false;
  EXPECT_FALSE(CommandeArchiverBase(s));
  EXPECT_EQ(s.Taches.back(), false);
  // Nothing read back: nothing opened; a base read back is opened.
  EXPECT_FALSE(CommandeRecupererArchive(s));
  EXPECT_TRUE(s.Ouverte.empty());
  s.Desarchive = "/ecoles/ecole.ZOK";
  EXPECT_TRUE(CommandeRecupererArchive(s));
  EXPECT_EQ(s.Ouverte, "/ecoles/ecole.ZOK");
}

TEST(CommandesMenus, CommandsFollowTheLoginAndTheBase) {
  using C = TCommandeMenuBase;
  // Each state adds one right to the one before it, so every row of the table below should turn
  // from false to true at most once, and never back.
  const TEtatCommandesMenu aucune{false, false, false}, lecture{true, false, false}, ecriture{true, true, false},
      administrateur{true, true, true};
  struct Cas {
    C Commande;
    bool Aucune, Lecture, Ecriture, Administrateur;
  } cas[] = {{C::FusionnerAvec, false, false, false, true},   {C::ImporterAscii, false, false, true, true},
             {C::ExporterKLUDA, false, false, true, true},    {C::EnregistrerSous, false, true, true, true},
             {C::OuvrirBase, true, true, true, true},         {C::AdministrerUtilisateurs, false, false, false, true},
             {C::EnvoyerBaseAssistance, true, true, true, true}};
  // The command's number is streamed into each check because the loop would otherwise not say
  // which row failed.
  for (const Cas& c : cas) {
    EXPECT_EQ(CommandeDisponible(c.Commande, aucune), c.Aucune) << static_cast<int>(c.Commande);
    EXPECT_EQ(CommandeDisponible(c.Commande, lecture), c.Lecture) << static_cast<int>(c.Commande);
    EXPECT_EQ(CommandeDisponible(c.Commande, ecriture), c.Ecriture) << static_cast<int>(c.Commande);
    EXPECT_EQ(CommandeDisponible(c.Commande, administrateur), c.Administrateur) << static_cast<int>(c.Commande);
  }
  // A read-only login: the import does not open.
  TServicesMenusEssai s;
  s.EtatCourant = lecture;
  EXPECT_FALSE(CommandeImporterAscii(s, 2));
  EXPECT_FALSE(CommandeNouvelleBaseDepuisAncienne(s));
  EXPECT_EQ(s.Annees, 0);
  s.EtatCourant = ecriture;
  EXPECT_TRUE(CommandeImporterAscii(s, 2));  // the clipboard
  // Tag 5 matches no import: the command returns false and Imports keeps its single entry, even
  // though this login may write.
  EXPECT_FALSE(CommandeImporterAscii(s, 5));
  EXPECT_EQ(s.Imports, std::vector<bool>{true});
  EXPECT_TRUE(CommandeNouvelleBaseDepuisAncienne(s));
  EXPECT_EQ(s.Enregistrements, 1);
  // The year options window answered 1 so far, which led to the save. With 2 the command stops
  // after the window, so Enregistrements stays at 1.
  s.ResultatAnnee = 2;
  EXPECT_FALSE(CommandeNouvelleBaseDepuisAncienne(s));
  EXPECT_EQ(s.Enregistrements, 1);
  // Exports by tag, KLUDA by the main window's tags 0 to 2.
  for (std::int32_t tag : {1, 3, 4, 10, 7}) (void)CommandeExporter(s, tag);
  // Five tags leave four records, with kind 6 twice: the tag is translated into a kind rather than
  // passed on, and at least one of the five exports nothing.
  EXPECT_EQ(s.Exports, (std::vector<std::int32_t>{1, 6, 6, 5}));
  for (std::int32_t tag : {0, 1, 2, 3}) (void)CommandeExporterKLUDA(s, tag);
  EXPECT_EQ(s.Kluda, (std::vector<std::int32_t>{0, 1, 2}));
  // The empty base: refused when closing the current one is refused, else the home screen
  // hidden before the grid shows.
  s.Fermer = false;
  EXPECT_FALSE(CommandeNouvelleBaseVide(s));
  EXPECT_EQ(s.Grilles, 0);
  EXPECT_FALSE(s.AccueilCache);
  s.Fermer = true;
  EXPECT_TRUE(CommandeNouvelleBaseVide(s));
  EXPECT_EQ(s.Grilles, 1);
  EXPECT_TRUE(s.AccueilCacheAvantGrille);
}

TEST(CommandesMenus, ARefusedCommandSaysWhyOnlyWhenABaseIsLoaded) {
  TServicesMenusEssai s;
  s.EtatCourant = {true, false, false};
  EXPECT_FALSE(CommandeExporterKLUDA(s, 1));
  // This login can neither write nor administer, yet the message is the administrator's one: the
  // reason given follows the right the command requires, not the first right the login lacks.
  EXPECT_FALSE(CommandePermise(s, TCommandeMenuBase::FusionnerAvec));
  EXPECT_EQ(s.Messages, (std::vector<std::string>{TraduireOuCle("FicMenusCommandeRefuseeConsultation"),
                                                  TraduireOuCle("FicMenusCommandeReserveeAdministrateur")}));
  EXPECT_TRUE(s.Kluda.empty());
  s.Messages.clear();
  // With no base loaded the refusal is silent: the result is still false and no import starts, but
  // no message is added.
  s.EtatCourant = {false, false, false};
  EXPECT_FALSE(CommandeImporterAscii(s, 1));
  EXPECT_TRUE(s.Messages.empty());
  EXPECT_TRUE(s.Imports.empty());
}

TEST(CommandesMenus, UpdateTransferAndRecentBasesCheckFirst) {
  TServicesMenusEssai s;
  s.Modifiee = true;
  EXPECT_FALSE(CommandeMiseAJour(s));
  EXPECT_TRUE(s.MisesAJour.empty());
  ASSERT_EQ(s.Messages.size(), 1u);
  EXPECT_EQ(s.Messages[0], TraduireOuCle("FicMenusEnregistrezAvantMiseAJourFTP"));
  s.Modifiee = false;
  EXPECT_TRUE(CommandeMiseAJour(s));
  EXPECT_EQ(s.MisesAJour, std::vector<std::string>{"zok 14.0.3.1"});

  s.Messages.clear();
  // The step is in minutes: 20 is refused with a message before the assistant opens, 30 passes,
  // and the default 60 served the successful exports of the earlier test.
  s.Pas = 20;
  EXPECT_FALSE(CommandeExporterGEPAvecAssistant(s, 0));
  EXPECT_EQ(s.Messages, std::vector<std::string>{TraduireOuCle("FicMenusVotreBasePasTransferable")});
  s.Pas = 30;
  EXPECT_TRUE(CommandeExporterGEPAvecAssistant(s, 0));

  s.Messages.clear();
  s.Recente = "/nonexistent/base.ZOK";
  // Rank 1 gives the scripted path, which is looked up on the real disk. As it is absent, the
  // command reports it and never reaches OuvrirBase.
  EXPECT_FALSE(CommandeRechargerBase(s, 1));
  EXPECT_EQ(s.Messages, std::vector<std::string>{TraduireOuCle("FicMenusBasePasAccessible")});
  EXPECT_TRUE(s.Ouverte.empty());

  // The shortcut takes the label's first character, upper-cased with its accent kept. In UTF-8 "é"
  // is two bytes, so working on the first byte would break the last two Ctrl cases. An empty label
  // gives no shortcut.
  EXPECT_EQ(RaccourciCtrl("Ouvrir"), "Ctrl+O");
  EXPECT_EQ(RaccourciCtrlMaj(""), "");
  EXPECT_EQ(RaccourciCtrl("Édition"), "Ctrl+É");
  EXPECT_EQ(RaccourciCtrl("énoncé"), "Ctrl+É");
  EXPECT_EQ(RaccourciCtrlMaj("tout"), "Ctrl+Shift+T");
  // The parameters are joined with "?" on a plain address and with "&" when it already has a
  // query. A file address yields no value at all.
  EXPECT_EQ(AdresseFAQ("https://example.org/aide"), "https://example.org/aide?produit=ZOK&page=faq&lg=fr");
  EXPECT_EQ(AdresseFAQ("https://example.org/a?x=1"), "https://example.org/a?x=1&produit=ZOK&page=faq&lg=fr");
  EXPECT_EQ(AdresseFAQ("file:///etc/passwd"), std::nullopt);
}

TEST(CommandesMenus, SendingToAssistanceNeedsTheMailSettings) {
  TServicesMenusEssai s;
  s.Smtp = std::nullopt;
  EXPECT_FALSE(CommandeEnvoyerBaseAssistance(s, false));
  s.Smtp = "refus";
  EXPECT_FALSE(CommandeEnvoyerBaseAssistance(s, false));
  EXPECT_TRUE(s.Copies.empty());
  ASSERT_EQ(s.Messages.size(), 2u);
  EXPECT_NE(s.Messages[1].find("refus"), std::string::npos);
  s.Smtp = std::string();
  EXPECT_TRUE(CommandeEnvoyerBaseAssistance(s, false));
  // The flag asks for a copy of the base to be written first; without it the window receives an
  // empty path.
  EXPECT_TRUE(CommandeEnvoyerBaseAssistance(s, true));
  ASSERT_EQ(s.Copies.size(), 2u);
  EXPECT_TRUE(s.Copies[0].empty());
  // The copy lived in a private folder while the window showed; it is gone afterwards.
  EXPECT_EQ(std::filesystem::path(s.Copies[1]).filename(), "ecole.ZOK");
  EXPECT_TRUE(s.CopieExistait);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(s.Copies[1]).parent_path()));
  // When the copy cannot be written the window must not open, so Copies keeps the two entries of
  // the successful sendings.
  s.CopieReussie = false;
  EXPECT_FALSE(CommandeEnvoyerBaseAssistance(s, true));
  EXPECT_EQ(s.Copies.size(), 2u);
}

// A base entered with a consultation login made through the users' orders: the commands that
// write are refused with their message, no engine runs and the base is left as it was; a
// writing login that does not administer may import but not merge.
class CommandesMenusDroits : public brevanor::test::BasesUtilisateursEcole {};

TEST_F(CommandesMenusDroits, AConsultationLoginIsRefusedTheCommandsThatWrite) {
  (void)Utilisateur("SU", NiveauModification, 0);
  Connecter("SU", EtatConsultation);
  // Read after the user is created and connected, so that the comparison further down covers the
  // refused commands alone.
  const bool modifiee = base->GetModifiee();
  TServicesMenusEssai s;
  // The rights are computed from the real login, then given to the scripted services, which the
  // commands consult through Etat(). It is a snapshot: it has to be computed again after each new
  // connection.
  s.EtatCourant = EtatCommandesDeLogin(*bases, 0, true);
  EXPECT_TRUE(s.EtatCourant.BaseChargee);
  EXPECT_FALSE(s.EtatCourant.Ecriture);
  EXPECT_FALSE(s.EtatCourant.AdministrateurBase);
  EXPECT_FALSE(CommandeImporterAscii(s, 1));
  EXPECT_FALSE(CommandeExporterKLUDA(s, 0));
  EXPECT_FALSE(CommandeNouvelleBaseDepuisAncienne(s));
  EXPECT_EQ(s.Messages, std::vector<std::string>(3, TraduireOuCle("FicMenusCommandeRefuseeConsultation")));
  EXPECT_TRUE(s.Imports.empty());
  EXPECT_TRUE(s.Kluda.empty());
  EXPECT_EQ(s.Annees, 0);
  EXPECT_EQ(base->GetModifiee(), modifiee);

  // The same user, connected for modification this time: writing follows the connection's state,
  // while administering the base does not come with it.
  Connecter("SU", EtatModification);
  s.EtatCourant = EtatCommandesDeLogin(*bases, 0, true);
  EXPECT_TRUE(s.EtatCourant.Ecriture);
  EXPECT_FALSE(s.EtatCourant.AdministrateurBase);
  EXPECT_TRUE(CommandeImporterAscii(s, 1));
  EXPECT_FALSE(CommandePermise(s, TCommandeMenuBase::FusionnerAvec));
  EXPECT_EQ(s.Messages.back(), TraduireOuCle("FicMenusCommandeReserveeAdministrateur"));
  // The base's supervisor administers it; no base loaded, no right.
  Connecter(std::string(CodeSuperviseur), EtatModification);
  EXPECT_TRUE(EtatCommandesDeLogin(*bases, 0, true).AdministrateurBase);
  // The supervisor is still connected here; only the last argument, saying whether a base is
  // loaded, takes the right away.
  EXPECT_FALSE(EtatCommandesDeLogin(*bases, 0, false).Ecriture);
}

}  // namespace
