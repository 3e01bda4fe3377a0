/*
 * Runs the windowed application through start-up, message loop and end, and checks the order and
 * outcome of what happened. Most tests build a TVedaderirEssai over a string journal, adjust its
 * shell, options, screen or configuration file, then call Executer for a whole run, or Initialiser
 * and Terminer for the two halves alone. The journal is the shared evidence: entries such as
 * "produit" and "produit.liberer" give the order of creation and release. Settings have to be in
 * place before Executer or Initialiser, since start-up reads them. Hooks, the instance lock,
 * registered services and the single application live outside the test's own objects, so tests
 * that touch them put them back or release them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "OutilsFenetres.h"
#include "app/application/InstanceApplication.h"
#include "core/services/Services.h"
#include "model/reference/OutilDuree.h"
#include "ui/kit/DureesKit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Hints.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/kit/windows/PatienceTravaux.h"

namespace brevanor::test {
namespace {

class ApplicationFenetres : public ApplicationFenetresBase {};

// Matches a whole entry, so "groupes" is not found through "groupes.liberer". It says nothing
// about position; tests that care about order compare iterators or slices of the journal.
bool fenetresContient(const std::vector<std::string>& journal, const std::string& ligne) {
  return std::find(journal.begin(), journal.end(), ligne) != journal.end();
}

TEST_F(ApplicationFenetres, LeDemarrageSuitLOrdreDesCouchesEtLaFinLOrdreInverse) {
  // Declared before the application, and so destroyed after it: the application writes to this
  // vector by reference, and its release can still add entries.
  std::vector<std::string> journal;
  TEnregistreurMessages messages;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  // A registered window is freed by the graphical layer's end, after the product's.
  QWidget* ouverte = new QWidget;
  // The lambda touches the journal only, as the widget part of the object is already gone when
  // QObject emits destroyed. The entry dates the window's release relative to the layers.
  QObject::connect(ouverte, &QObject::destroyed, [&] { journal.push_back("fenetre.liberee"); });
  // The variable's address goes along with the window so that the release can also reset the
  // pointer, which the last check of this test reads.
  ASSERT_TRUE(application->InscrireFiche(ouverte, &ouverte));
  EXPECT_EQ(application->Executer(), 0) << application->EchecDemarrage();
  EXPECT_TRUE(messages.Messages.empty());
  const std::vector<std::string> demarrage{"groupes",  "racine", "commune", "client-serveur", "graphique",
                                           "produit",  "preferences", "base utilisateur", "fiche principale",
                                           "fiche menus", "connexion", "infos VEDADERIR VEDADERIR", "montrer"};
  // Stops the test before the iterator arithmetic below, which would run past the end of a shorter
  // journal. Thirteen entries are required, which also covers the seven taken from the tail.
  ASSERT_GE(journal.size(), demarrage.size());
  // Only the first thirteen entries are compared, so the run may log more between start-up and end
  // without failing here.
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + static_cast<long>(demarrage.size())), demarrage);
  const std::vector<std::string> fin{"fiche menus.liberer", "fiche principale.liberer", "infos.arreter",
                                     "groupes.liberer", "produit.liberer", "fenetre.liberee", "racine.liberer"};
  // The tail must match to the last entry: forms go in reverse order of creation, and
  // "racine.liberer" closes the journal, so nothing may be logged after it.
  EXPECT_EQ(std::vector<std::string>(journal.end() - static_cast<long>(fin.size()), journal.end()), fin);
  EXPECT_TRUE(application->CadreQt()->Inactivites() >= 1);  // the loop ended from the idle event

  // The session values, the mail folders, the kit's application.
  EXPECT_EQ(LireValeurSession("NombreBasesMemorisees"), "5");
  EXPECT_EQ(LireValeurSession("Version executable"), "14.0.3.1");
  EXPECT_FALSE(LireValeurSession("Chemin Executable").empty());
  EXPECT_EQ(application->NomApplication(), "ZOK - be");
  EXPECT_EQ(application->NomProduit(), "ZOK Vedaderir");
  EXPECT_TRUE(std::filesystem::is_directory(application->DossierCourrierEnvoye()));
  EXPECT_EQ(application->DossierCourrier(), Donnees + "/ZOK - be14/Courrier/");
  EXPECT_EQ(ouverte, nullptr);
}

TEST_F(ApplicationFenetres, LeModuleDeDonneesPrecedeLesFichesEtLesSuit) {
  std::vector<std::string> journal;
  TEnregistreurMessages messages;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  bool presentAvant = false, presentApres = false;
  auto& fiches = application->Shell().CreateursFiches;
  // Slips a probe in second place among the form creators, made of a name, a creation step and a
  // release step. Both steps look at FicheGlobale, so it has to exist before this form is made and
  // still exist while it is released.
  fiches.insert(fiches.begin() + 1, {"donnees", [&] { presentAvant = application->FicheGlobale() != nullptr; },
                                     [&] { presentApres = application->FicheGlobale() != nullptr; }});
  EXPECT_EQ(application->Executer(), 0) << application->EchecDemarrage();
  EXPECT_TRUE(presentAvant);
  EXPECT_TRUE(presentApres);
  // Looked at once the run is over: the data module outlives the forms but not the run.
  EXPECT_EQ(application->FicheGlobale(), nullptr);
}

TEST_F(ApplicationFenetres, UnInitialiserImbriqueNeRefaitRien) {
  std::vector<std::string> journal;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  // Initialiser and Terminer work as a counted pair. The second Initialiser adds nothing to the
  // journal, the first Terminer only undoes that nesting, and the second one really releases the
  // layers.
  application->Initialiser();
  const auto apres = journal;
  application->Initialiser();
  EXPECT_EQ(journal, apres);
  application->Terminer();
  EXPECT_FALSE(fenetresContient(journal, "racine.liberer"));
  application->Terminer();
  EXPECT_TRUE(fenetresContient(journal, "racine.liberer"));
  // Counts exact entries, so "groupes.liberer" does not add to it; one means that the groups were
  // created a single time despite two calls.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "groupes"), 1);
}

TEST_F(ApplicationFenetres, UnEcranTropPetitArreteLeDemarrageAvantLesEtapesSuivantes) {
  struct Cas {
    int largeur, hauteur;
    bool passe;
  };
  // The cases sit on the edges: 1023 is one short in width, 719 one short in height, and 1024 x
  // 720 is accepted, so the minimum itself is allowed and both dimensions have to reach it.
  for (const Cas c : {Cas{1023, 768, false}, Cas{1024, 719, false}, Cas{1024, 720, true}}) {
    Ecran(c.largeur, c.hauteur);
    std::vector<std::string> journal;
    TEnregistreurMessages messages;
    auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
    EXPECT_EQ(application->Executer(), c.passe ? 0 : 1) << c.largeur << "x" << c.hauteur;
    EXPECT_TRUE(fenetresContient(journal, "produit"));  // the screen is the client layer's, after the product's
    EXPECT_EQ(fenetresContient(journal, "preferences"), c.passe);
    EXPECT_EQ(fenetresContient(journal, "montrer"), c.passe);
    if (!c.passe) {
      // The failure is reported twice, as a short reason kept by the application and as one
      // message that gives the actual size, the product's name and the size required.
      EXPECT_EQ(application->EchecDemarrage(), "Résolution trop faible");
      ASSERT_EQ(messages.Messages.size(), 1u);
      const std::string& texte = messages.Messages[0].Texte;
      EXPECT_NE(texte.find(std::to_string(c.largeur) + " x " + std::to_string(c.hauteur)), std::string::npos) << texte;
      EXPECT_NE(texte.find("ZOK Vedaderir - be 2008"), std::string::npos) << texte;
      EXPECT_NE(texte.find("1024 x 720"), std::string::npos) << texte;
    }
  }
}

TEST_F(ApplicationFenetres, UneConnexionRefuseeLeDitEtLibereChaqueFiche) {
  std::vector<std::string> journal;
  TEnregistreurMessages messages;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  // Replaces the connection before the run; the false makes it refuse. The forms already exist by
  // then, so this failure has to unwind them although "montrer" is never reached.
  application->Shell().Connexion = std::make_unique<TConnexionEssai>(journal, false);
  EXPECT_EQ(application->Executer(), 1);
  EXPECT_EQ(application->EchecDemarrage(), "Pas de connexion");
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "Connexion impossible.");
  EXPECT_EQ(messages.Messages[0].Boutons, MDBOk);
  EXPECT_FALSE(fenetresContient(journal, "montrer"));
  EXPECT_FALSE(fenetresContient(journal, "infos VEDADERIR VEDADERIR"));
  // Looks for the menus form's release first, because it was created after the main form and has
  // to go before it.
  const auto menus = std::find(journal.begin(), journal.end(), "fiche menus.liberer");
  ASSERT_NE(menus, journal.end());
  EXPECT_EQ(*(menus + 1), "fiche principale.liberer");
}

// The news feed starts at start-up only with "MODEINFOSDYN" not 0 in the configuration, the
// debug option "dev.infosdynamiques" at 1 and the session not in consultation; it is stopped at
// the end only when it started.
TEST_F(ApplicationFenetres, LesNouvellesNeDemarrentQueSurTroisConditions) {
  const std::filesystem::path dossier = std::filesystem::path(Donnees) / "ZOK - be14";
  std::filesystem::create_directories(dossier);
  const std::string fichier = (dossier / "ZOK2008.xcfg").string();
  struct Cas {
    const char* Nom;
    const char* Mode;  // the option's text, nullptr: no option in the file
    int Debug;
    bool Consultation, Demarre;
  };
  // Each refused case breaks one condition and keeps the other two. A missing option counts as on,
  // and mode 2 is accepted like mode 1, whereas the debug option has to be exactly 1, since 2 is
  // refused.
  for (const Cas c : {Cas{"sans option", nullptr, 1, false, true}, Cas{"mode 1", "1", 1, false, true},
                      Cas{"mode 2", "2", 1, false, true}, Cas{"mode 0", "0", 1, false, false},
                      Cas{"option de debug 0", "1", 0, false, false}, Cas{"option de debug 2", "1", 2, false, false},
                      Cas{"consultation", "1", 1, true, false}}) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the application reads it. Truncation removes the previous case's text.
    std::ofstream(fichier, std::ios::binary | std::ios::trunc)
        << "<ROOT VERSION=\"14.0.3.1\"><OPTIONS>"
        << (c.Mode != nullptr ? std::string("<MODEINFOSDYN>") + c.Mode + "</MODEINFOSDYN>" : std::string())
        << "</OPTIONS></ROOT>";
    std::vector<std::string> journal;
    TEnregistreurMessages messages;
    auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
    application->OptionsDebug.Definir("dev.infosdynamiques", c.Debug);
    if (c.Consultation) application->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
    EXPECT_EQ(application->Executer(), 0) << c.Nom << " " << application->EchecDemarrage();
    EXPECT_EQ(fenetresContient(journal, "infos VEDADERIR VEDADERIR"), c.Demarre) << c.Nom;
    // Start and stop are held to the same expected value, so a feed that never started must not be
    // stopped either.
    EXPECT_EQ(fenetresContient(journal, "infos.arreter"), c.Demarre) << c.Nom;
    EXPECT_TRUE(fenetresContient(journal, "montrer")) << c.Nom;
  }
}

TEST_F(ApplicationFenetres, UnDeuxiemeDemarrageFinitSurDeuxiemeZOKSansRienMontrer) {
  std::vector<std::string> journal;
  auto premiere = CreerPossede<TVedaderirEssai>(Donnees, journal);
  // The first instance holds the lock under the edition's name.
  ASSERT_FALSE(VerifierInstanceUnique(QString::fromStdString(premiere->NomInstance())));
  EXPECT_EQ(premiere->NomInstance(), "ZOK Vedaderir - be 2008be");
  // The first object is gone before the second is created, yet the second is refused: the refusal
  // rests on the lock and not on a living application object.
  premiere.reset();
  auto seconde = CreerPossede<TVedaderirEssai>(Donnees, journal);
  EXPECT_EQ(seconde->Executer(), 1);
  EXPECT_EQ(seconde->EchecDemarrage(), "Deuxième ZOK");
  EXPECT_FALSE(fenetresContient(journal, "fiche principale"));
  EXPECT_FALSE(fenetresContient(journal, "montrer"));
  // The lock does not go with the application objects, so it is given back explicitly.
  LibererInstanceUnique();
}

TEST_F(ApplicationFenetres, UneMiseAJourEnCoursFinitLeProgrammeSansLesEtapesSuivantes) {
  struct TMiseAJourEnCours : IMiseAJourApplication {
    bool VerifierMiseAJour(bool, const std::string& c, const std::string& p, int a, int b, int r, int d) override {
      Recu = c + " " + p + " " + std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(r) + "." +
             std::to_string(d);
      return true;
    }
    std::string Recu;
  };
  std::vector<std::string> journal;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  auto miseAJour = std::make_unique<TMiseAJourEnCours>();
  // Ownership moves to the shell on the next line, so this plain pointer is the test's only way to
  // read what was recorded. It must not be used once the shell has dropped the object.
  TMiseAJourEnCours* m = miseAJour.get();
  application->Shell().MiseAJour = std::move(miseAJour);
  // The result is 0 and not 1: leaving for an update is a normal end, unlike a refused connection
  // or a screen that is too small.
  EXPECT_EQ(application->Executer(), 0);
  EXPECT_EQ(m->Recu, "zok be 14.0.3.1");
  EXPECT_FALSE(fenetresContient(journal, "base utilisateur"));
  EXPECT_FALSE(fenetresContient(journal, "montrer"));
}

TEST_F(ApplicationFenetres, LaConfigurationSansVersionNAppliqueRienEtSEcritPuisSeRelit) {
  std::vector<std::string> journal;
  const std::filesystem::path dossier = std::filesystem::path(Donnees) / "ZOK - be14";
  std::filesystem::create_directories(dossier);
  const std::string fichier = (dossier / "ZOK2008.xcfg").string();
  struct Cas {
    std::string contenu;
    int accessibilite;
    std::string message;
  };
  // Each row gives a file's content, the colour option expected after reading, and a part of the
  // expected message, empty when none may appear. An unusable file leaves the option at 0, and so
  // does the value "x", but silently. The accepted row with 2 has to stay last, because the part
  // after the loop starts from the file it leaves.
  const Cas cas[] = {
      {"<ROOT><OPTIONS><ACCESSIBILITECOULEUR>1</ACCESSIBILITECOULEUR></OPTIONS></ROOT>", 0,
       "XMLParam Erreur lecture version"},
      {"<ROOT VERSION=\"\"><OPTIONS><ACCESSIBILITECOULEUR>1</ACCESSIBILITECOULEUR></OPTIONS></ROOT>", 0,
       "XMLParam Erreur lecture version"},
      {"<!DOCTYPE ROOT [<!ENTITY e \"1\">]><ROOT VERSION=\"14.0.3.1\"/>", 0, "déclaration de type"},
      {std::string(TApplicationClientServeurGraphique::TailleMaxConfiguration + 1, ' '), 0, "trop grand"},
      {"<ROOT VERSION=\"14.0.3.1\"><OPTIONS><ACCESSIBILITECOULEUR>x</ACCESSIBILITECOULEUR></OPTIONS></ROOT>", 0, ""},
      {"<ROOT VERSION=\"14.0.3.1\"><OPTIONS><ACCESSIBILITECOULEUR>2</ACCESSIBILITECOULEUR>"
       "<MODEINFOSDYN>0</MODEINFOSDYN></OPTIONS></ROOT>",
       2, ""},
  };
  for (const Cas& c : cas) {
    std::ofstream(fichier, std::ios::binary | std::ios::trunc) << c.contenu;
    TEnregistreurMessages messages;
    auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
    application->Initialiser();
    // The failure text is cut to 60 characters because one case is a whole oversized file of
    // spaces.
    EXPECT_EQ(application->Options().AccessibiliteCouleur, c.accessibilite) << c.contenu.substr(0, 60);
    if (c.message.empty()) {
      EXPECT_TRUE(messages.Messages.empty()) << c.contenu.substr(0, 60);
    } else {
      ASSERT_EQ(messages.Messages.size(), 1u) << c.contenu.substr(0, 60);
      EXPECT_NE(messages.Messages[0].Texte.find(c.message), std::string::npos) << messages.Messages[0].Texte;
    }
    application->Terminer();
  }
  // Written whole and read back.
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  // Reads the last case's file, so the option is 2 when the configuration is written. The 2
  // expected in the text below therefore comes from reading that file and writing it again.
  application->Initialiser();
  EXPECT_TRUE(application->EcrireConfiguration());
  application->Terminer();
  std::ifstream f(fichier);
  const std::string ecrit{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  EXPECT_NE(ecrit.find("<ROOT VERSION=\"14.0.3.1\">"), std::string::npos) << ecrit;
  EXPECT_NE(ecrit.find("<ACCESSIBILITECOULEUR>2</ACCESSIBILITECOULEUR>"), std::string::npos) << ecrit;
  // This mode is set through a free function and not on the application, so it is turned off here
  // rather than left to the application's end.
  SetModeDaltonien(false);
}

TEST_F(ApplicationFenetres, LesImagesSontCacheesParNomEtGenreEtLesFenetresInscritesLibereesALaFin) {
  std::vector<std::string> journal;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  application->Initialiser();
  std::vector<std::string> charges;
  // Notes each call, so the length of charges is the number of real loads, and a cache hit shows
  // as no new entry.
  application->ChargeurImages = [&](TClasseGraphique, const std::string& nom) {
    charges.push_back(nom);
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
  };
  const QImage* a = application->ImageParNom("LOGO");
  EXPECT_EQ(application->ImageParNom("LOGO"), a);
  // The class is part of the cache key: the same name as a bitmap is another entry and causes a
  // second load, hence "LOGO" twice in charges.
  EXPECT_NE(application->ImageParNom("LOGO", TClasseGraphique::Bitmap), a);
  EXPECT_EQ(charges, (std::vector<std::string>{"LOGO", "LOGO"}));
  // The copy is a separate image owned by the caller, made from the cached one: its address
  // differs from a, and the number of loads stays at 2.
  auto copie = application->CopieImageParNom("LOGO");
  EXPECT_NE(copie.get(), a);
  EXPECT_EQ(copie->size(), QSize(3, 2));
  EXPECT_EQ(charges.size(), 2u);
  ASSERT_NE(application->DonneesSkin(1), nullptr);
  EXPECT_EQ(application->DonneesSkin(129), application->DonneesSkin(1));
  EXPECT_EQ(application->DonneesSkin(2), nullptr);
  EXPECT_EQ(application->SkinMessages(), application->DonneesSkin(1));
  EXPECT_EQ(&ApplicationKit(), static_cast<IApplicationKit*>(application.get()));

  QWidget* variable = new QWidget;
  // A second, guarded pointer is needed because the release resets variable: a null variable alone
  // would not prove that the window was destroyed.
  QPointer<QWidget> fenetre = variable;
  QWidget* autre = new QWidget;
  EXPECT_FALSE(application->InscrireFiche(nullptr, nullptr));
  EXPECT_TRUE(application->InscrireFiche(variable, &variable));
  // A window is registered once at most; the repeat is refused and leaves the count as it was.
  EXPECT_FALSE(application->InscrireFiche(variable, &variable));
  EXPECT_TRUE(application->InscrireFiche(autre, nullptr));
  // Unregistering hands the window back to the test. Terminer no longer frees it, which is why it
  // is deleted by hand at the end.
  EXPECT_TRUE(application->DesinscrireFiche(autre));
  EXPECT_FALSE(application->DesinscrireFiche(autre));
  EXPECT_EQ(application->NombreFichesInscrites(), 1);
  application->Terminer();
  EXPECT_TRUE(fenetre.isNull());
  EXPECT_EQ(variable, nullptr);
  delete autre;
}

TEST_F(ApplicationFenetres, LeTitreDUneFicheSeLitDeSonTexte) {
  struct Cas {
    const char* texte;
    const char* titre;
  };
  // Quoted parts and character codes are joined in order: 'Mati', then 232 for è, then 're' give
  // "Matière". The closing "end" is not required, as the third case shows. Malformed text gives an
  // empty title rather than part of one, and a property indented by four spaces instead of two is
  // not taken as the form's.
  const Cas cas[] = {
      {"object F: TF\n  Titre = 'Classes'\nend", "Classes"},
      {"object F: TF\n  Titre = 'Mati'#232're'\nend", "Matière"},
      {"object F: TF\n  Titre = 'El'#232've'#233's'\n", "Elèveés"},
      {"object F: TF\n  Titre = 'A'#x'B'\n", ""},      // a code that is no number
      {"object F: TF\n  Titre = 'L''ecole'\n", ""},    // a quote followed by neither a code nor an end
      {"object F: TF\n    Titre = 'Decale'\n", ""},    // not the form's own property
      {"object F: TF\n  Caption = 'Autre'\n", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(LireTitreDeFiche(c.texte), c.titre) << c.texte;
  std::vector<std::string> journal;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  // With no source of form texts set, the title is simply empty; a source that returns nullopt for
  // an unknown name gives the same result below.
  EXPECT_EQ(application->TitreFiche("TFicheCours"), "");
  application->SourceTextesFiches = [](const std::string& nom) -> std::optional<std::string> {
    if (nom == "TFicheCours") return std::string("object F: TFicheCours\n  Titre = 'Fiche cours'\nend");
    return std::nullopt;
  };
  EXPECT_EQ(application->TitreFiche("TFicheCours"), "Fiche cours");
  EXPECT_EQ(application->TitreFiche("Autre"), "");
}

TEST_F(ApplicationFenetres, LaFabriqueFaitUneSeuleEditionQueLesAccesseursReconnaissent) {
  // The class has to be chosen before the factory is called: with an empty one, as at the end of
  // this test, the factory throws logic_error.
  DefinirClasseApplicationDuProgramme();
  // The test does not own this pointer. The instance is held globally, a second factory call
  // returns the same one, and LibererInstanceApplication ends its life.
  TApplicationBrevanor* application = FabriqueInstanceApplication();
  ASSERT_NE(dynamic_cast<TApplicationVedaderirZOK*>(application), nullptr);
  EXPECT_EQ(FabriqueInstanceApplication(), application);
  EXPECT_EQ(&ApplicationCourante(), application);
  EXPECT_EQ(&ApplicationGraphique(), application);
  EXPECT_EQ(&ApplicationClientServeur(), application);
  LibererInstanceApplication();
  EXPECT_EQ(ApplicationExistante(), nullptr);
  DefinirClasseApplication({});
  EXPECT_THROW((void)FabriqueInstanceApplication(), std::logic_error);
}

TEST_F(ApplicationFenetres, UneFicheCreeeParSaClassePrendLaSkinEtLaPremiereEstLaPrincipale) {
  EnregistrerClasseFiche("TFicheEssaiApplication", [] { return new TControleSkinnable; });
  std::vector<std::string> journal;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  // Empties the list before start-up so that no form is made there; otherwise the form created
  // below would not be the first and would not become the main one.
  application->Shell().CreateursFiches.clear();
  application->Initialiser();
  QWidget* variable = nullptr;
  QWidget* fiche = application->CreerFiche("TFicheEssaiApplication", &variable, 1);
  EXPECT_EQ(variable, fiche);
  EXPECT_EQ(application->CadreQt()->FichePrincipale(), fiche);
  EXPECT_EQ(FenetrePrincipaleApplication(), fiche);
  EXPECT_NE(InterfaceurPrincipalApplication(), nullptr);
  EXPECT_EQ(dynamic_cast<ISkinnable*>(fiche)->GetBVSkinData(), application->DonneesSkin(1));
  // A later form of the same class is a new object and leaves the main form unchanged; the
  // variable's address may be omitted.
  EXPECT_NE(application->CreerFiche("TFicheEssaiApplication"), fiche);
  EXPECT_EQ(application->CadreQt()->FichePrincipale(), fiche);
  // Taken before Terminer, because fiche itself would dangle afterwards and could not be tested.
  QPointer<QWidget> garde = fiche;
  application->Terminer();  // the framework frees the forms it made
  EXPECT_TRUE(garde.isNull());
}

TEST_F(ApplicationFenetres, LesCrochetsDuKitSontPosesAuDemarrageEtRendusALaFin) {
  // The hook is global, so its value is kept and put back at the end of the test. It is set to
  // null in between so that giving back the previous value can be told from leaving the
  // application's own in place.
  const TProcedureMessage avant = CrochetAfficherMessage;
  CrochetAfficherMessage = nullptr;
  std::vector<std::string> journal;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  application->Shell().CreateursFiches.clear();
  application->Initialiser();
  EXPECT_EQ(CrochetAfficherMessage, &AfficherMessageSkin);
  EXPECT_TRUE(static_cast<bool>(CrochetExecuterAvecPatience));
  EXPECT_TRUE(static_cast<bool>(CrochetAvantTraiterMessages));
  EXPECT_TRUE(static_cast<bool>(CrochetApresTraiterMessages));
  ASSERT_NE(application->GestionnaireHints(), nullptr);
  // With the largest int as the pause before hiding, a hint in practice does not disappear by
  // itself after a delay.
  EXPECT_EQ(application->GestionnaireHints()->PauseCacher(), std::numeric_limits<int>::max());
  // The waiting routines with progress, data, values, print and counts are the skinned ones.
  using TRoutine = void (*)(const QString&, const TTravail&);
  // target returns a null pointer unless the stored callable has exactly the type asked for, so
  // each alias here has to follow the signature of its routine, and a change to one calls for a
  // change to the other.
  EXPECT_EQ(*CrochetExecuterAvecProgression.target<TRoutine>(), &PatienterSkinneAvecProgression);
  EXPECT_EQ(*CrochetExecuterAvecPatienceDonnee.target<TRoutine>(), &PatienterSkinneDonnee);
  using TRoutineValeur = void (*)(const QString&, std::int32_t, const TTravailValeur&);
  EXPECT_EQ(*CrochetExecuterAvecPatienceDonneeValeur.target<TRoutineValeur>(), &PatienterSkinneDonneeValeur);
  using TRoutineImpression = void (*)(const QString&, const TTravail&, bool, bool);
  EXPECT_EQ(*CrochetPatienterImpression.target<TRoutineImpression>(), &PatienterImpressionSkinne);
  using TRoutineCompteur = void (*)(const QString&, const TTravail&, int);
  EXPECT_EQ(*CrochetExecuterAvecCompteur.target<TRoutineCompteur>(), &PatienterCompteurSkinne);
  // Around the messages handled during long work, with no base before: nothing to give back.
  TraiterMessagesEnAttente();
  (void)application->Base(0);
  // Repeats the pass now that base 0 has been asked for, so the hooks before and after the
  // messages run in both situations.
  TraiterMessagesEnAttente();
  application->Terminer();
  EXPECT_EQ(CrochetAfficherMessage, nullptr);
  EXPECT_FALSE(static_cast<bool>(CrochetAvantTraiterMessages));
  EXPECT_FALSE(static_cast<bool>(CrochetApresTraiterMessages));
  // An empty std::function has no target, so null here means that the hook was cleared.
  EXPECT_EQ(CrochetExecuterAvecCompteur.target<TRoutineCompteur>(), nullptr);
  CrochetAfficherMessage = avant;
}

// A service of the idle passes that fails once.
class TServiceEnEchec : public TServiceBrevanor {
 public:
  TServiceEnEchec() : TServiceBrevanor("echec", Creer<TStockageInterfaces>(this)) {}
  TObject* Traiter() override {
    // The counter moves on before the throw, so the failing call is counted and the next one
    // returns normally.
    if (Appels++ == 0) throw std::runtime_error("service en échec");
    return nullptr;
  }
  int Appels = 0;
};

TEST_F(ApplicationFenetres, LaBoucleQtAttendSansTournerEtPasseLesExceptionsAuGestionnaireDuKit) {
  std::vector<std::string> journal;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  std::vector<std::string> exceptions;
  // Collects the text of what reaches the kit's handler; without an exception leaving the loop,
  // Executer can still return 0.
  Kit->GestionnaireExceptions = [&](const std::exception& e) { exceptions.push_back(e.what()); };
  auto service = CreerPossede<TServiceEnEchec>();
  ASSERT_TRUE(TServicesApplication::Enregistrer(service.get(), 0, 0, true));
  // Each idle event posts one message, which ends that wait; the third ends the loop.
  int inactivites = 0;
  int messages = 0;
  QPointer<QObject> differe;
  // Three idle events make the whole run: the first and second each post a message, the third asks
  // for the end. That gives inactivites 3 and messages 2; a loop that spun without waiting would
  // not keep to these counts.
  application->Shell().InactiviteFenetrePrincipale = [&] {
    if (inactivites == 0) {
      differe = new QObject;
      differe->deleteLater();  // outside any event handler
    }
    if (++inactivites == 3)
      application->Cadre()->DemanderTerminaison();
    else
      QMetaObject::invokeMethod(qApp, [&] { ++messages; }, Qt::QueuedConnection);
  };
  EXPECT_EQ(application->Executer(), 0);
  EXPECT_EQ(inactivites, 3);
  EXPECT_EQ(messages, 2);
  EXPECT_TRUE(differe.isNull());  // freed by a later turn
  EXPECT_EQ(application->CadreQt()->Inactivites(), 3);
  EXPECT_EQ(exceptions, std::vector<std::string>{"service en échec"});
  EXPECT_GE(service->Appels, 2);  // the loop went on after the exception
  EXPECT_FALSE(service->GetActif());
  // The registration survives the run, so the service is withdrawn before its owner destroys it.
  EXPECT_TRUE(TServicesApplication::Retirer(service.get()));
}

// A service of the idle passes that writes its name.
class TServiceJournalQt : public TServiceBrevanor {
 public:
  TServiceJournalQt(std::string nom, std::vector<std::string>& journal)
      : TServiceBrevanor(std::move(nom), Creer<TStockageInterfaces>(this)), Journal(journal) {}
  TObject* Traiter() override {
    Journal.push_back(Nom);
    return nullptr;
  }
  // A reference, so the vector has to outlive the service; the test below declares it before both
  // services.
  std::vector<std::string>& Journal;
};

// On Qt as without windows: what is pending handled, then, the queue empty, the idle pass of
// group 0, then, as the loop waits, the idle event (the chained handler, then group 1); every
// message is followed by an idle pass of its own, and the loop's end by one more.
TEST_F(ApplicationFenetres, LaBoucleQtPasseLeGroupe0ChaqueFoisQueLaFileSeVideAvantDAttendre) {
  auto application = CreerPossede<TApplicationBrevanor>();
  // The Qt frame is set before Initialiser. The plain application class is enough here, since only
  // the loop and the service groups are observed.
  application->DefinirCadre(std::make_unique<TCadreQt>());
  application->Initialiser();
  std::vector<std::string> passages;
  auto groupe0 = CreerPossede<TServiceJournalQt>("groupe 0", passages);
  auto groupe1 = CreerPossede<TServiceJournalQt>("groupe 1", passages);
  ASSERT_TRUE(TServicesApplication::Enregistrer(groupe0.get(), 0, 0, true));
  ASSERT_TRUE(TServicesApplication::Enregistrer(groupe1.get(), 1, 0, true));
  // Each idle event posts one message; the third ends the loop.
  int inactivites = 0;
  const auto poster = [&] {
    // Queued, so the lambda runs in a later turn of the loop and not inside the idle event that
    // posted it.
    QMetaObject::invokeMethod(qApp, [&] { passages.push_back("message"); }, Qt::QueuedConnection);
  };
  application->DefinirGestionnaireInactiviteChaine([&] {
    passages.push_back("inactivite");
    if (++inactivites == 3)
      application->Cadre()->DemanderTerminaison();
    else
      poster();
  });
  // Gives the loop a first message, so the trace opens with "message" and not with an idle pass.
  poster();
  application->BoucleMessages();
  application->Terminer();
  // Three rounds of four entries and a final one, thirteen in all: the message posted beforehand
  // and the two from idle events each open a round. In the third round group 1 still runs after
  // the end was requested, and the last "groupe 0" is the closing pass.
  EXPECT_EQ(passages, (std::vector<std::string>{"message", "groupe 0", "inactivite", "groupe 1",  //
                                                "message", "groupe 0", "inactivite", "groupe 1",  //
                                                "message", "groupe 0", "inactivite", "groupe 1",  //
                                                "groupe 0"}));  // after the loop
  for (TServiceJournalQt* s : {groupe0.get(), groupe1.get()}) EXPECT_TRUE(TServicesApplication::Retirer(s));
}

// The kit's durations are the application's while it is initialised: the grid steps in the
// display mode of its context, the choice of that mode; none before and after.
TEST_F(ApplicationFenetres, LesDureesDuKitSontCellesDeLApplication) {
  std::vector<std::string> journal;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  application->Initialiser();
  IDureesKit& durees = DureesKit();
  TContexteApplication& contexte = application->Contexte();
  // The two modes run opposite ways: false on the kit's side is 1 in the application's context,
  // and true is 0.
  durees.SetModeAffichage(false);
  EXPECT_EQ(ModeAffichageDurees(contexte), 1);
  std::string centiemes;
  // The expected text comes from the model's own routine on the same context, so the test holds
  // the kit to the model's format without fixing the wording.
  TOutilDuree::FormaterNombreDePas(contexte, 3, centiemes);
  EXPECT_EQ(durees.FormaterNombreDePas(3).toStdString(), centiemes);
  durees.SetModeAffichage(true);
  EXPECT_EQ(ModeAffichageDurees(contexte), 0);
  std::string heures;
  TOutilDuree::FormaterEnHeuresEtMinutes(TOutilDuree::PasVersDuree(contexte, 3), heures);
  EXPECT_EQ(durees.FormaterPasEnHeures(3).toStdString(), heures);
  application->Terminer();
  application.reset();
  EXPECT_THROW((void)DureesKit(), std::logic_error);
}

}  // namespace
}  // namespace brevanor::test
