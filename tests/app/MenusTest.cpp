/*
 * Checks the menu model, the rules that show, hide or enable its items, and the running of an item
 * by name. A test sets plain fields on a fake state, builds a model with CreerModeleMenus, lets
 * TContexteMiseAJourMenusVedaderir change it through MettreAJour, then reads items back by name.
 * Execution tests add a table of handlers and compare the result code with what really ran. Order
 * matters in places: a dictionary has to be installed before the model is built, and the state has
 * to be set before the rules are applied.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application/menus/MenusModele.h"
#include "app/application/menus/MenusRegles.h"
#include "core/objects/Traduction.h"
#include "OutilsEtatMenus.h"

namespace brevanor {
namespace {

// The state the rules read, set field by field.
struct TEtatMenusFactice : TEtatMenusEssai {
  // These three are inherited members, so they are assigned in the body; a derived constructor
  // cannot name them in its initializer list. A test that needs one of them off must clear it
  // explicitly.
  TEtatMenusFactice() { Html = Recentes = Debut = true; }
  bool Courrier = false;
  // Answers from the plain field above, so a test switches the mail capability without any real
  // display behind it.
  bool PeutEnvoyerCourrier() const override { return Courrier; }
  std::vector<TEtablissementMenu> ListeEtablissements;
  // Returns a copy, so editing ListeEtablissements later does not alter a list already handed out;
  // the rules must be applied again to see the change.
  std::vector<TEtablissementMenu> EtablissementsDeLaBase() const override { return ListeEtablissements; }
};

// Every feature the File rules name.
const std::set<std::string, std::less<>> ToutesFonctions{
    "LectureGEP", "ImportGEP", "ExportGEP", "LecturePROSEC", "ImportExportPROSEC", "ImportKLUDA", "GestionNEtablissement",
    "ImportSTSWEB", "ExportSTSWEB", "GestionMorvane", "GestionSMS", "ExportCharlemagne", "ExportVersVS589"};

// Builds a new model on each call, so one state object can be altered between two calls and the
// earlier result stays valid for comparison.
TModeleMenus Appliquer(const TEtatMenusFactice& etat, bool avecBase = true) {
  TModeleMenus m = CreerModeleMenus();
  // The context is a temporary and its Boutons vanish with it. Tests that check the tool buttons
  // construct a named context instead of calling this helper.
  TContexteMiseAJourMenusVedaderir(etat, avecBase).MettreAJour(m);
  return m;
}

// A dictionary of a few keys, installed for the life of the object.
class TTraductionsMenus {
 public:
  // The previous translator is saved in the initializer list, before the body installs the new
  // one. In the reverse order Avant would point to this dictionary and the destructor would
  // restore nothing.
  TTraductionsMenus() : Avant(TraducteurInstalle()) { InstallerTraducteur(&Traducteur); }
  // Puts back whatever was installed before, so nested objects unwind correctly and later tests do
  // not inherit this dictionary.
  ~TTraductionsMenus() { InstallerTraducteur(Avant); }

 private:
  // Chosen keys cover the different outcomes: a shortcut word, a translated caption, a text used
  // inside a composed caption, and an empty answer that must lead to a fallback or to no shortcut.
  static std::string Cle(std::string_view cle) {
    if (cle == "FicMenusSCCmdChargerBase") return "Ouvrir";
    // Starts with a lowercase letter that takes two bytes in UTF-8. Code that took one byte, or
    // skipped the capital, would not produce "Ctrl+É".
    if (cle == "FicMenusSCCmdQuitter") return "équitter";
    if (cle == "FicMenusMenuEnregistrerSous") return "Enregistrer &sous...";
    if (cle == "FicMenusMenuEnregistrer") return "&Enregistrer";
    if (cle == "FicMenusConstruireUneBaseDepuis") return "Construire une base depuis";
    if (cle == "STS") return "STS Web";
    return {};  // "FicMenusSCCmdEnregistrer" and every other key: empty
  }
  // Reports no resource and leaves the output string untouched, so this dictionary contributes
  // nothing to a caption made from a resource string.
  static bool Ressource(std::string_view, std::string&) { return false; }
  // Static storage matters: the installed pointer refers to this object, which therefore outlives
  // any instance of the class.
  static constexpr TTraducteur Traducteur{&Cle, &Ressource};
  // Borrowed pointer, kept only to be reinstalled; this class does not own or free it.
  const TTraducteur* Avant;
};

TEST(MenusModele, LesTablesDonnentParentLegendeTagEtGestionnaire) {
  // The loop compares the key and the default text rather than the resolved caption, so the
  // expectations do not depend on a dictionary.
  const TModeleMenus m = CreerModeleMenus();
  struct Cas {
    const char* Nom;
    const char* Parent;
    const char* Cle;
    const char* Defaut;
    // The tag tells apart items whose handler is not named after them: CmdExporterVersKLUDAEleves
    // carries 2 and goes to the shared-looking name CmdExporterVersKLUDAClick.
    std::int32_t Tag;
    const char* Gestionnaire;
  } cas[] = {
      {"FileMenu", "MenuCharge", "FicMenusMenuFichier", "&Fichier", 0, "SortieEditionListe"},
      {"CmdApartirdeSTS", "NouvelleBase", "FicMenusNouvelleBaseApartirdeSTS", "A partir de STS ", 0, "STSWEBConstruireClick"},
      {"CmdImporterDonneesPROSEC", "GEP", "FicMenusImporterDonneesPROSEC", "Importer les données de PROSEC ...", 12, "CmdChargerDepuisClick"},
      {"CmdMettrejourlescodificationsSTSWEB", "STSWEBTitre", "FicMenus_RS_MettreAJourLesCodificationsSTSWEB",
       "Mettre à jour les codifications SCONET", 3, "CmdImporterElevesSTSWEBClick"},
      {"CmdFusionnerAvec", "Utilitaires1", "FicMenusMenuFusionnerAvec", "&Fusionner avec ...", 0, "CmdFusionnerAvecClick"},
      {"CmdExporterVersKLUDAEleves", "ImportExport1", "FicMenusExporterVersKLUDAEleves", "Export vers KLUDA des élèves", 2, "CmdExporterVersKLUDAClick"},
      {"CmdQuitter", "FileMenu", "FicMenusMenuQuitter", "&Quitter", 0, "CmdQuitterClick"},
      {"Fichier1", "MenuDebut", "FicMenusMenuFichier1", "&Fichier", 10, ""},
      {"cmdTestAffichageStopper", "cmdTestAffichage", "", "Stopper", 0, "cmdTestAffichageStopperClick"},
      {"ParametresConnexion1", "Assistance1", "FicMenusParametresConnexion", "Modifier vos paramètres de connexion", 0, "CmdParametresConnexionClick"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Item throws for an unknown name, so a misspelled row stops the test instead of comparing an
    // empty element.
    const TElementMenu& e = m.Item(c.Nom);
    EXPECT_EQ(e.Parent, c.Parent);
    EXPECT_EQ(e.CleLegende, c.Cle);
    EXPECT_EQ(e.TexteDefaut, c.Defaut);
    EXPECT_EQ(e.Tag, c.Tag);
    EXPECT_EQ(e.Gestionnaire, c.Gestionnaire);
  }
  // The order of a menu is the order of its table; separators are marked.
  const std::vector<std::string> nouvelle{"CmdApartirdeSTS", "CmdApartirdeGEP", "CmdNouvelleBaseApartirduneanciennebase",
                                          "CmdNouvelleBaseVide"};
  // Comparing the whole vector catches a missing, added or reordered child, which separate lookups
  // by name would miss.
  EXPECT_EQ(m.Item("NouvelleBase").Enfants, nouvelle);
  EXPECT_TRUE(m.Item("Trait5Fichier").Separateur);
  EXPECT_EQ(m.Item("cmdTestAffichageStopper").Raccourci, "Ctrl+Alt+Z");
  // Hidden at creation: the developer menu and the STS export file import.
  EXPECT_FALSE(m.Item("cmdTestsAutomatiques").Visible);
  EXPECT_FALSE(m.Item("CmdImporterZOZ_STS").Visible);
  EXPECT_EQ(m.Menus(), (std::vector<std::string>{"MenuDebut", "MenuCharge"}));
}

TEST(MenusModele, UneTableMalFormeeEstRefusee) {
  // The leading number is the depth. B appears once at depth 1 and again at depth 0, so names must
  // be unique across the whole table and not just among siblings.
  const TLigneMenu doublon[] = {{0, "A", {}, "a"}, {1, "B", {}, "b"}, {0, "B", {}, "c"}};
  // The depth jumps from 0 to 2, which leaves the second row without a parent at level 1.
  const TLigneMenu saut[] = {{0, "A", {}, "a"}, {2, "B", {}, "b"}};
  const TLigneMenu sansNom[] = {{0, "", {}, "a"}};
  // The arrays have different lengths; converting each to a span of dynamic extent gives the list
  // a single element type.
  for (std::span<const TLigneMenu> table : {std::span<const TLigneMenu>(doublon), std::span<const TLigneMenu>(saut),
                                            std::span<const TLigneMenu>(sansNom)}) {
    // A new model for each table keeps the causes apart: the names A and B recur, so leftovers
    // from one table could make the next fail for the wrong reason.
    TModeleMenus m;
    EXPECT_THROW(m.Declarer("Menu", table), std::invalid_argument);
  }
  // An unknown name is an exception here, whereas Element returns a null pointer for one.
  EXPECT_THROW(CreerModeleMenus().Item("Inexistant"), std::out_of_range);
}

TEST(MenusModele, LegendesEtRaccourcisDesTraductions) {
  // Must come before the model is created: the captions and shortcuts read below are plain fields,
  // filled in at creation. It stays alive until the end of the test.
  TTraductionsMenus traductions;
  const TModeleMenus m = CreerModeleMenus();
  struct Cas {
    const char* Nom;
    const char* Legende;
    const char* Raccourci;
  } cas[] = {
      {"CmdChargerBase", "&Ouvrir une base", "Ctrl+O"},      // caption key without translation: default text
      {"CmdQuitter", "&Quitter", "Ctrl+É"},                  // the first character, not its first byte, in capitals
      {"CmdEnregistrer", "&Enregistrer", ""},                // empty translation of the shortcut key: none
      {"CmdEnregistrerSous", "Enregistrer &sous...", ""},    // translated caption, no shortcut
      {"CmdCreerVersionConsultable", "Créer une version consultable", ""},  // resource string
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(m.Item(c.Nom).Legende, c.Legende);
    EXPECT_EQ(m.Item(c.Nom).Raccourci, c.Raccourci);
  }
  // Captions made of several texts; a name the dictionary lacks shows itself.
  EXPECT_EQ(m.Item("GEP3").Legende, "GEP");
  // The STS part goes through the dictionary and comes out as "STS Web"; the other part is not
  // among its keys.
  EXPECT_EQ(m.Item("STSWEBTitre").Legende, "SCONET / STS Web");
  // With this feature on, the administrative base name replaces GEP in the captions. The last
  // check joins the translated phrase, the name and the dots: "Construire une base depuis" +
  // "PROECO" + "...".
  const TModeleMenus prosec = CreerModeleMenus({.LecturePROSEC = true, .NomBaseAdministrative = "PROECO"});
  EXPECT_EQ(prosec.Item("GEP3").Legende, "PROECO");
  EXPECT_EQ(prosec.Item("GEP").Legende, "PROECO");
  EXPECT_EQ(prosec.Item("ConstruireUneBaseDepuisPROSEC1").Legende, "Construire une base depuis PROECO ...");
}

TEST(MenusModele, LeDrapeauSuitLesFonctionnalites) {
  struct Cas {
    bool Prosec, Kluda;
    const char* Drapeau;
  } cas[] = {{false, false, ""}, {false, true, "DrapeauSuisse"}, {true, true, "DrapeauBelge"}};
  // When both features are on, PROSEC wins: the third row expects the Belgian flag although KLUDA
  // is on too.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Drapeau);
    const TCreationMenus creation{.LecturePROSEC = c.Prosec, .ImportKLUDA = c.Kluda};
    const std::vector<std::string> images = ImagesMenuCharge(creation);
    // A fatal check, because the fixed indexes below would read past the end of a shorter list.
    ASSERT_EQ(images.size(), 10u);
    EXPECT_EQ(images[0], "VerrouRouge");
    // Without either feature the slot holds an empty name instead of being dropped. Dropping it
    // would shift later images, and index 9 would no longer be "CoursVariable".
    EXPECT_EQ(images[7], c.Drapeau);
    EXPECT_EQ(images[9], "CoursVariable");
    const TModeleMenus m = CreerModeleMenus(creation);
    // This item keeps index 7 in all three cases; what changes is the image stored in that slot.
    EXPECT_EQ(m.Item("CmdExporterVersKLUDAActualise").Image, 7);
    // Without PROSEC the index is -1, which designates no slot of the list.
    EXPECT_EQ(m.Item("GEP").Image, c.Prosec ? 7 : -1);
    EXPECT_EQ(m.Item("ConstruireUneBaseDepuisPROSEC1").Image, c.Prosec ? 0 : -1);
  }
}

TEST(MenusRegles, EnConsultationLesCommandesQuiModifientSontCachees) {
  TEtatMenusFactice etat;
  // Every feature is on so that an item hidden in the second model can be blamed on the
  // consultation mode and not on a missing feature.
  etat.Fonctions = ToutesFonctions;
  etat.Origine = 1;
  const TModeleMenus libre = Appliquer(etat);
  // The single difference between the two models compared below.
  etat.Consultation = true;
  const TModeleMenus consultation = Appliquer(etat);
  for (const char* n : {"NouvelleBase", "CmdEnregistrer", "CmdEnregistrerSous", "Enregistrerunearchive1", "CmdConvertirunebase",
                        "CmdFusionnerAvec", "CmdCreerVersionConsultable", "GEP", "STSWEBTitre", "ImportExport1",
                        "CmdImporterASCII", "CmdExporterASCII", "CmdImporterNouveauxElevesGEP", "CmdExporterAvecAssistant",
                        "CmdPublicationHTML1", "CmdMajSMS", "CmdImprimerCommandeSMS", "Trait2Fichier"}) {
    SCOPED_TRACE(n);
    // The first check guards the second: an item hidden in both modes would otherwise pass as
    // hidden by consultation.
    EXPECT_TRUE(libre.Item(n).Visible);
    EXPECT_FALSE(consultation.Item(n).Visible);
  }
  for (const char* n : {"FileMenu", "CmdChargerBase", "LireuneArchive1", "CmdRechercherBase", "Utilitaires1", "CmdQuitter",
                        "CmdImprimer1"}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(consultation.Accessible(n));
  }
  // The single-user edition never shows the commands of users and connections.
  for (const char* n : {"CmdChangerEmploiDuTemps", "CmdChangerDeConnexion", "CmdChangerMotDePasse", "CmdAdminUserAppliCharge"})
    EXPECT_FALSE(libre.Item(n).Visible) << n;
}

// Saving needs both an open session and a file that is not an archive. The rows fail one condition
// at a time, and "LYCEE.ARCH" shows that the extension is matched whatever its case.
TEST(MenusRegles, EnregistrerSuitLaSessionEtLesArchives) {
  struct Cas {
    const char* Fichier;
    bool Session;
    bool Enregistrer;
  } cas[] = {
      {"/ecole/Lycee.ZOK", true, true},
      {"/ecole/archives/Lycee_01092026_08h00.arch", true, false},
      {"/ecole/archives/LYCEE.ARCH", true, false},
      {"/ecole/Lycee.ZOK", false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Fichier);
    TEtatMenusFactice etat;
    etat.Fichier = c.Fichier;
    etat.Session = c.Session;
    const TModeleMenus m = Appliquer(etat);
    // The command stays visible even when it cannot be used; just Enabled changes. Saving under
    // another name remains reachable in all four rows.
    EXPECT_TRUE(m.Item("CmdEnregistrer").Visible);
    EXPECT_EQ(m.Item("CmdEnregistrer").Enabled, c.Enregistrer);
    EXPECT_TRUE(m.Accessible("CmdEnregistrerSous"));
  }
}

TEST(MenusRegles, GEPDisparaitQuandAucuneDeSesCommandesNeSeMontre) {
  // GEP is a submenu title, so its visibility is derived from its commands. The same ExportGEP
  // feature shows it with source 0 and hides it with source 2.
  struct Cas {
    std::set<std::string, std::less<>> Fonctions;
    std::uint8_t Source;
    bool Consultation;
    bool GEP;
  } cas[] = {
      {{}, 0, false, false},
      {{"ExportGEP"}, 2, false, false},         // correspondences only for a base from GEP or from nothing
      {{"ExportGEP"}, 0, false, true},
      {{"LectureGEP"}, 0, false, true},
      {{"ImportExportPROSEC"}, 0, false, true},
      {{"LectureGEP", "ImportGEP", "ExportGEP"}, 1, true, false},
  };
  for (const Cas& c : cas) {
    // A new state per row, so features or a mode from one case cannot leak into the next.
    TEtatMenusFactice etat;
    etat.Fonctions = c.Fonctions;
    etat.Origine = c.Source;
    etat.Consultation = c.Consultation;
    // The cast makes the failure message print a number; a std::uint8_t sent to a stream is
    // written as a character.
    EXPECT_EQ(Appliquer(etat).Item("GEP").Visible, c.GEP) << "source " << int(c.Source);
  }
}

TEST(MenusRegles, LesSousMenusSuiventLeursParents) {
  TEtatMenusFactice etat;
  etat.Fonctions = {"ImportSTSWEB", "ImportKLUDA"};
  // Separates two commands of the same feature: creating a base from STS remains visible, while
  // updating students disappears.
  etat.Eleves = false;
  etat.PressePapier = true;
  etat.Genre = 3;  // classes: no calendar export
  TModeleMenus m = Appliquer(etat);
  EXPECT_TRUE(m.Item("CmdApartirdeSTS").Visible);
  EXPECT_FALSE(m.Item("CmdMettreAJourDonneesElevesSTSWEB").Visible);  // no students yet
  EXPECT_FALSE(m.Item("STSWEBVisualiserXML").Visible);
  EXPECT_TRUE(m.Item("CmdExporterVersKLUDAEleves").Visible);
  EXPECT_TRUE(m.Accessible("CmdImporterPressePapier"));
  EXPECT_FALSE(m.Item("CmdExportICAL").Visible);
  EXPECT_FALSE(m.Item("CmdApartirdeGEP").Visible);
  // True because at least one child is visible, here the KLUDA student export; CmdQuitter has no
  // visible child and answers false.
  EXPECT_TRUE(m.ADesSousMenusVisibles("ImportExport1"));
  EXPECT_FALSE(m.ADesSousMenusVisibles("CmdQuitter"));
}

TEST(MenusRegles, MenuDebutSelonLeMode) {
  TEtatMenusFactice etat;
  etat.Fonctions = {"LectureGEP", "ImportSTSWEB"};
  // The fake state turns this on by default, so it is cleared to make the reopen entry disappear.
  etat.Recentes = false;
  TModeleMenus m = Appliquer(etat, false);
  EXPECT_TRUE(m.Item("GEP3").Visible);
  EXPECT_TRUE(m.Item("STSWEB").Visible);
  EXPECT_FALSE(m.Item("STSWEBVisualiser").Visible);
  EXPECT_FALSE(m.Item("RouvrirUneBaseDebut").Visible);
  // The features stay on, so GEP3 and STSWEB, visible a moment ago, vanish because of the mode
  // alone.
  etat.Consultation = true;
  m = Appliquer(etat, false);
  for (const char* n : {"Nouvellebase1", "Archiveretcompacterunebase1", "GEP3", "STSWEB", "ParametresConnexion1"})
    EXPECT_FALSE(m.Item(n).Visible) << n;
  for (const char* n : {"Chargerunebase1", "Recuprerunebasecompacte1", "Rechercherunebase", "Quitter1", "Assistance1"})
    EXPECT_TRUE(m.Accessible(n)) << n;
}

TEST(MenusModele, LesMenusDeveloppeurDemandentSessionDebugEtAdministrateur) {
  struct Cas {
    const char* Tests;
    const char* Menu;
    bool Debug, Administrateur, Visibles;
  } cas[] = {
      {"", "", true, true, false},
      {"1", "", true, true, true},
      {"", "oui", true, true, true},
      {"1", "oui", false, true, false},
      {"1", "", true, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.Tests) + "/" + c.Menu);
    // One of the two texts is enough, but debug and administrator are both required: "1" with
    // "oui" still gives false when debug is off.
    const bool visibles = MenusDeveloppeurAutorises(c.Tests, c.Menu, c.Debug, c.Administrateur);
    EXPECT_EQ(visibles, c.Visibles);
    // The answer is passed at creation and no update rules run afterwards, so this flag by itself
    // decides whether the developer command is reachable.
    const TModeleMenus m = CreerModeleMenus({.MenusDeveloppeur = visibles});
    EXPECT_EQ(m.Accessible("CmdParametrageOptionBrevanor"), c.Visibles);
  }
}

TEST(MenusExecution, SeulUnElementVisibleEtActifSExecute) {
  TModeleMenus m = CreerModeleMenus();
  // Declared before the handlers, whose lambdas hold references to these vectors; they must live
  // at least as long.
  std::vector<std::string> executes, messages;
  TGestionnairesMenus g;
  // Registration uses the handler name, not the item name. The handler receives the element, which
  // lets several items share one function.
  g.Definir("CmdEnregistrerClick", [&](const TElementMenu& e) { executes.push_back(e.Nom); });
  g.Definir("CmdNouvelleBaseVideClick", [&](const TElementMenu& e) { executes.push_back(e.Nom); });
  g.Avertir = [&](const std::string& t) { messages.push_back(t); };

  m.Item("CmdEnregistrer").Enabled = false;
  EXPECT_EQ(ExecuterMenuParNom(m, "CmdEnregistrer", g), TResultatMenu::Refuse);
  m.Item("CmdEnregistrer").Enabled = true;
  // Enabled was restored first, so this second refusal can come from visibility alone.
  m.Item("CmdEnregistrer").Visible = false;
  EXPECT_EQ(ExecuterMenuParNom(m, "CmdEnregistrer", g), TResultatMenu::Refuse);
  m.Item("NouvelleBase").Visible = false;  // a hidden submenu guards its items
  EXPECT_EQ(ExecuterMenuParNom(m, "CmdNouvelleBaseVide", g), TResultatMenu::Refuse);
  // Handlers exist for both commands tried so far, so an empty list proves that the refusal
  // happens before any handler is called.
  EXPECT_TRUE(executes.empty());

  m.Item("CmdEnregistrer").Visible = true;
  EXPECT_EQ(ExecuterMenuParNom(m, "CmdEnregistrer", g), TResultatMenu::Execute);
  EXPECT_EQ(executes, std::vector<std::string>{"CmdEnregistrer"});
  // Three distinct failures follow: no such item, an item with no handler name of its own, and an
  // item whose handler name has no function defined.
  EXPECT_EQ(ExecuterMenuParNom(m, "Inexistant", g), TResultatMenu::Inconnu);
  EXPECT_EQ(ExecuterMenuParNom(m, "GEP", g), TResultatMenu::SansCommande);
  EXPECT_EQ(ExecuterMenuParNom(m, "CmdEnregistrerSous", g), TResultatMenu::NonDisponible);
  // Exactly one message after all these calls: the unavailable command warns the user, while the
  // refused, unknown and commandless cases stay silent.
  EXPECT_EQ(messages, std::vector<std::string>{"Commande non disponible dans cette version : Enregistrer sous ..."});
}

TEST(MenusExecution, LaConsultationGardeLesCommandesParNom) {
  TEtatMenusFactice etat;
  etat.Consultation = true;
  TModeleMenus m = Appliquer(etat);
  int executes = 0;
  TGestionnairesMenus g;
  // All three handlers are defined on purpose. If one were absent, a command could fail to run for
  // that reason and the guard would not be tested.
  for (const char* h : {"CmdEnregistrerClick", "CmdFusionnerAvecClick", "CmdQuitterClick"})
    g.Definir(h, [&](const TElementMenu&) { ++executes; });
  EXPECT_EQ(ExecuterMenuParNom(m, "CmdEnregistrer", g), TResultatMenu::Refuse);
  EXPECT_EQ(ExecuterMenuParNom(m, "CmdFusionnerAvec", g), TResultatMenu::Refuse);
  EXPECT_EQ(executes, 0);
  EXPECT_EQ(ExecuterMenuParNom(m, "CmdQuitter", g), TResultatMenu::Execute);
  EXPECT_EQ(executes, 1);
}

TEST(MenusRegles, LesCommandesParEtablissementOntUnSousMenuParEtablissement) {
  TEtatMenusFactice etat;
  etat.Fonctions = ToutesFonctions;
  etat.Origine = 1;
  // Each entry gives an identifier, a code, a name and a town. The identifier becomes the tag of
  // the sub-item, and the other three form its caption.
  etat.ListeEtablissements = {{7, "0750001A", "Lycée Arago", "Paris"}, {9, "0690002B", "Lycée Ampère", "Lyon"}};
  TModeleMenus m = CreerModeleMenus();
  TContexteMiseAJourMenusVedaderir(etat, true).MettreAJour(m);

  const TElementMenu& gep = m.Item("CmdImporterDonneesGEP");
  // Fatal, since the next lines index the second child.
  ASSERT_EQ(gep.Enfants.size(), 2u);
  EXPECT_TRUE(gep.Gestionnaire.empty());  // its sub-items run the command
  const TElementMenu& second = m.Item(gep.Enfants[1]);
  EXPECT_EQ(second.Legende, "0690002B Lycée Ampère - Lyon");
  EXPECT_EQ(second.Tag, 9);
  EXPECT_EQ(second.Gestionnaire, "CmdImporterDonneesGEPClick");
  // A copy is needed: the later update with one establishment removes this element, after which
  // the reference could not be read.
  const std::string nomSecond = second.Nom;
  // A choice of establishments comes last, for the commands that offer it: the GEP exports
  // open three entries with two establishments.
  for (const char* n : {"CmdAssistantExportMORVANE", "CmdExporterAvecAssistant", "CmdExporterSansAssistant"}) {
    const TElementMenu& e = m.Item(n);
    // Two establishments plus the choice entry make three; the plain GEP import above has two
    // because it offers no such choice.
    ASSERT_EQ(e.Enfants.size(), 3u) << n;
    EXPECT_EQ(m.Item(e.Enfants.back()).Tag, TagChoixEtablissements) << n;
  }

  // Starts at a value that is neither 7 nor 9, so the 9 checked below must come from the handler
  // receiving the chosen sub-item.
  std::int32_t tagRecu = 0;
  TGestionnairesMenus g;
  g.Definir("CmdImporterDonneesGEPClick", [&](const TElementMenu& e) { tagRecu = e.Tag; });
  EXPECT_EQ(ExecuterMenuParNom(m, nomSecond, g), TResultatMenu::Execute);
  EXPECT_EQ(tagRecu, 9);
  // The parent gave up its own handler when it became a submenu, so running it directly does
  // nothing.
  EXPECT_EQ(ExecuterMenuParNom(m, "CmdImporterDonneesGEP", g), TResultatMenu::SansCommande);

  // The same establishments again change nothing; a single one gives the item its command back.
  EXPECT_FALSE(CreerSousMenuEtablissements(m, "CmdImporterDonneesGEP", etat.ListeEtablissements, "",
                                           "CmdImporterDonneesGEPClick"));
  // Keeps the first establishment, 7. Applying the rules to the same model checks that an existing
  // submenu is taken down, not merely left uncreated.
  etat.ListeEtablissements.resize(1);
  TContexteMiseAJourMenusVedaderir(etat, true).MettreAJour(m);
  EXPECT_TRUE(m.Item("CmdImporterDonneesGEP").Enfants.empty());
  // Element is used because absence is the expected result; Item would throw.
  EXPECT_EQ(m.Element(nomSecond), nullptr);
  EXPECT_EQ(ExecuterMenuParNom(m, "CmdImporterDonneesGEP", g), TResultatMenu::Execute);
}

TEST(MenusRegles, LesBoutonsDOutilsSuiventLesMenusEtLesFonctionnalites) {
  TEtatMenusFactice etat;
  etat.Imprimer = false;
  etat.Courrier = true;
  TContexteMiseAJourMenusVedaderir sansBase(etat, false);
  TModeleMenus m = CreerModeleMenus();
  sansBase.MettreAJour(m);
  // The display can already send letters here, yet the mail button stays off: that ability does
  // not count without the feature and a base.
  EXPECT_EQ(sansBase.Boutons, TEtatBoutonsOutils{});  // no feature, no base: all off

  etat.Fonctions = {"GestionCourrier"};
  TContexteMiseAJourMenusVedaderir avecBase(etat, true);
  avecBase.MettreAJour(m);
  // Starts with everything off and compares the whole structure, so a button that is not named
  // below is expected to be off, including the active state of labels.
  TEtatBoutonsOutils attendu;
  attendu.CollectionAffichages = true;
  attendu.Enregistrer = true;  // the session is open: as CmdEnregistrer
  attendu.CourrierVisible = attendu.EtiquetteVisible = true;
  attendu.CourrierActif = true;  // the display can send letters, not print labels
  EXPECT_EQ(avecBase.Boutons, attendu);

  etat.Fichier = "/ecole/Lycee.arch";  // an archive is never saved in place
  // The buttons belong to the context and not to the model, so a new context is made after the
  // state changes while the model is reused.
  TContexteMiseAJourMenusVedaderir archive(etat, true);
  archive.MettreAJour(m);
  EXPECT_FALSE(archive.Boutons.Enregistrer);
}

TEST(MenusRegles, LEtablissementDUneCommandeSuitLeTag) {
  const std::vector<TEtablissementMenu> deux{{7, "A", "Arago", "Paris"}, {9, "B", "Ampère", "Lyon"}};
  std::vector<std::uint32_t> choisis;
  // Cancels if called. Where a test below still expects success with this callback, the answer was
  // found without asking the user.
  const auto choixAnnule = [](std::vector<std::uint32_t>&) { return false; };
  // Returns the identifiers in reverse order, to show that the selection is passed on as given.
  const auto choixDeuxEtSept = [](std::vector<std::uint32_t>& c) {
    c = {9, 7};
    return true;
  };
  EXPECT_TRUE(EtablissementDeCommande(0, std::span(deux).first(1), 7, choisis, choixAnnule));
  EXPECT_EQ(choisis, std::vector<std::uint32_t>{7});  // a single establishment: the main one
  // With no establishment there is nothing to choose, so the command is refused even for tag 0.
  EXPECT_FALSE(EtablissementDeCommande(0, {}, 0, choisis, choixAnnule));
  // The tag is an establishment identifier and takes precedence over the main one: 9 is chosen
  // although 7 is the main establishment.
  EXPECT_TRUE(EtablissementDeCommande(9, deux, 7, choisis, choixAnnule));
  EXPECT_EQ(choisis, std::vector<std::uint32_t>{9});
  // 12 matches neither 7 nor 9; the function fails instead of falling back to the main
  // establishment.
  EXPECT_FALSE(EtablissementDeCommande(12, deux, 7, choisis, choixAnnule));
  EXPECT_FALSE(EtablissementDeCommande(TagChoixEtablissements, deux, 7, choisis, choixAnnule));
  EXPECT_TRUE(EtablissementDeCommande(TagChoixEtablissements, deux, 7, choisis, choixDeuxEtSept));
  // Sorting the result, or putting the main establishment first, would give 7 then 9 and break
  // this check.
  EXPECT_EQ(choisis, (std::vector<std::uint32_t>{9, 7}));
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

// The walk over the model gives every row of the tables, in their order (depth first).
TEST(MenusModele, LeParcoursDonneChaqueLigneDesTablesDansLeurOrdre) {
  const TModeleMenus m = CreerModeleMenus();
  std::vector<std::string> parcourus, lignes;
  m.PourChaque([&](const TElementMenu& e) { parcourus.push_back(e.Nom); });
  // The tables must be listed in the order the walk meets them. A table added to the model but not
  // here, or moved, makes the two lists differ.
  for (const auto table : {TableMenuDebut, TableMenuFichier, TableMenuEditer, TableMenuExtraire, TableMenusPlacement,
                           TableMenusOptions, TableMenusCaches})
    for (const TLigneMenu& l : table) lignes.emplace_back(l.Nom);
  // Depth-first order equals row order because each row follows its parent in the table, so a
  // misplaced child shows up here even if its parent is right.
  EXPECT_EQ(parcourus, lignes);
}

}  // namespace
}  // namespace brevanor
