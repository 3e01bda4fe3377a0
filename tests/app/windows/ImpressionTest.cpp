// The registry's print windows on the kit: a window of the class is built, skinned, handed
// its definition (with the mail-merge information of the opening) and its option set, run
// modally and freed; its reason for not printing is shown instead; no printer of the kit's
// driver gives the message and builds nothing; consultation without the print permission
// builds nothing; the product's start-up slot declares and frees the registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/windows/Impression.h"
#include "app/windows/ServicesShell.h"
#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

// The tests drive the print registry through a fixture that stands in for its surroundings: an
// application giving rights, current display key and debug option, a window factory that notes
// each class asked for, and a printer driver built from a list of names. An opening goes from a
// display key to its declaration, then to the factory and to a modal run, during which a callback
// set beforehand reads what the window received. The window's static members outlive each
// instance, so the set-up resets them.
class TFicheImpressionEssaiApp : public TBVSkinFormImpression {
 public:
  using TBVSkinFormImpression::TBVSkinFormImpression;
  std::string NomClasse() const override { return "TFicheImpressionEssaiApp"; }
  ~TFicheImpressionEssaiApp() override { ++Liberees; }
  static inline int Liberees = 0;
  static inline std::string Refus;  // the reason set at creation
};

class TApplicationImpressionFenetres : public IApplicationImpression {
 public:
  bool Consultation = false;
  // Held as a field so that a test can withdraw AutoriserImpression alone and leave the other
  // rights at their defaults.
  DroitsConsultation DroitsBase = DroitsConsultationParDefaut(1, {true, true});
  bool Debug = false;
  bool EnConsultation() const override { return Consultation; }
  DroitsConsultation Droits() const override { return DroitsBase; }
  // The fixed key is the first one declared in the set-up, so printing the current display leads
  // to the "ZOKClasse" declaration.
  bool CleAffichageCourant(std::string& cle) const override {
    cle = "ZOKANNUEL.CLA.LISTE";
    return true;
  }
  bool OptionDebug(std::string_view nom) const override { return Debug && nom == OptionDebugInfosFiche; }
};

class ImpressionFenetres : public ::testing::Test {
 protected:
  void SetUp() override {
    CrochetAfficherMessage = nullptr;
    // The kit context must exist before Imprimantes is called, since that helper writes into it.
    Kit = std::make_unique<TContexteKit>();
    Imprimantes({"Laser"});
    EnregistrerConstructeurFenetreArrondie("TFicheImpressionEssaiApp", [](TBVCustomFormArrondie*) {});
    TFicheImpressionEssaiApp::Liberees = 0;
    TFicheImpressionEssaiApp::Refus.clear();
    fenetres.CreerFiche = [this](const std::string& classe) -> QWidget* {
      Construites.push_back(classe);
      // Another class gets a bare QWidget, which is not a print window; the "TAutreFiche"
      // declaration relies on this.
      if (classe != "TFicheImpressionEssaiApp") return new QWidget;
      auto* f = CreerFenetreArrondie<TFicheImpressionEssaiApp>();
      // The reason is in place before the registry receives the window, so it can be shown instead
      // of a modal run. An empty text lets the window run.
      f->MessageImpressionImpossible = TFicheImpressionEssaiApp::Refus;
      return f;
    };
    registre = CreerPossede<TDefinitionImpression>();
    // The registry is given plain addresses of fixture members, which must outlive it.
    registre->Application = &application;
    registre->Fenetres = &fenetres;
    // The three parts joined by dots make the key used for opening: this one is
    // "ZOKANNUEL.CLA.LISTE".
    registre->DeclarerImpression("TFicheImpressionEssaiApp", {"ZOKANNUEL", "CLA", "LISTE"}, "ZOKClasse");
    // No option set exists under this name, so the window opened for this key is expected to get a
    // null Proprietes.
    registre->DeclarerImpression("TFicheImpressionEssaiApp", {"ZOKANNUEL", "COURS", "EDT"}, "AucunePropriete");
    registre->DeclarerImpression("TAutreFiche", {"ZOKANNUEL", "SALLE", "LISTE"}, "ZOKSalle");
  }
  void TearDown() override {
    // The registry goes first, while the kit is still standing.
    registre.reset();
    Kit.reset();
    CrochetAfficherMessage = nullptr;
  }
  void Imprimantes(std::vector<std::string> noms) {
    TPiloteImprimantes p;
    // The list is captured by value because the driver outlives this call. With {"Laser"} the
    // default printer is "Laser"; with an empty list it is an empty name.
    p.Noms = [noms] { return noms; };
    p.ParDefaut = [noms] { return noms.empty() ? std::string() : noms[0]; };
    p.Resolution = [](const std::string&) { return 600; };
    Kit->Imprimante = std::make_shared<TZoKPrinter>(p);
  }
  static std::string Titre(const char* cle) {
    std::string t;
    TraduireCle(cle, t);
    return t;
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationImpressionFenetres application;
  TFenetresImpressionKit fenetres;
  TPossede<TDefinitionImpression> registre;
  std::vector<std::string> Construites;
};

TEST_F(ImpressionFenetres, LaFicheSOuvreAvecSaDefinitionSesOptionsEtLePublipostagePuisEstLiberee) {
  TEnregistreurMessages messages;
  auto infos = CreerPossede<TProprietes>();
  for (const std::string cle : {"ZOKANNUEL.CLA.LISTE", "ZOKANNUEL.COURS.EDT"}) {
    SCOPED_TRACE(cle);
    TFicheImpressionEssaiApp::Liberees = 0;
    TDefFormImpression* vue = nullptr;
    TObject* infosVues = nullptr;
    // Null is the right result for the second key, so starting from null would hide a callback
    // that never ran.
    TProprietes* proprietesVues = reinterpret_cast<TProprietes*>(this);  // a marker: set by the window
    // This has to be set before the opening, which returns only once the modal run is over. The
    // locals captured by reference are therefore still alive when it runs.
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* f = dynamic_cast<TBVSkinFormImpression*>(w);
      ASSERT_NE(f, nullptr);
      vue = DefinitionDeFiche(*f);
      // The mail-merge information must be read during the run: the definition holds null again
      // once the window has closed.
      if (vue != nullptr) infosVues = vue->InfosPublipostage;
      proprietesVues = f->Proprietes;
      f->ModalResult = 1;
      // Hiding the window ends its modal run and lets OuvrirImpression return.
      f->hide();
    });
    EXPECT_TRUE(registre->OuvrirImpression(cle, infos.get()));
    EXPECT_EQ(vue, registre->TrouverDefinition(cle));
    EXPECT_EQ(infosVues, infos.get());
    EXPECT_EQ(proprietesVues, cle == "ZOKANNUEL.CLA.LISTE" ? registre->ProprietesParNom("ZOKClasse") : nullptr);
    EXPECT_EQ(TFicheImpressionEssaiApp::Liberees, 1);
    EXPECT_EQ(registre->TrouverDefinition(cle)->InfosPublipostage, nullptr);
  }
  EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(ImpressionFenetres, UneFicheQuiRefuseMontreSaRaisonEtUneClasseQuiNEnEstPasUneNOuvreRien) {
  TEnregistreurMessages messages;
  TFicheImpressionEssaiApp::Refus = "Aucune donnée à imprimer";
  // A refusal that has been shown still counts as a successful opening, unlike the wrong class
  // below, which gives false.
  EXPECT_TRUE(registre->OuvrirImpression("ZOKANNUEL.CLA.LISTE", nullptr));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "Aucune donnée à imprimer");
  EXPECT_EQ(messages.Messages[0].Titre, Titre("ImpressionDeclarationImpressionImpossible"));
  EXPECT_EQ(TFicheImpressionEssaiApp::Liberees, 1);
  // A class whose window is no print window: built, freed, nothing opened.
  EXPECT_FALSE(registre->OuvrirImpression("ZOKANNUEL.SALLE.LISTE", nullptr));
  EXPECT_EQ(Construites, (std::vector<std::string>{"TFicheImpressionEssaiApp", "TAutreFiche"}));
}

TEST_F(ImpressionFenetres, SansImprimanteNiPermissionRienNEstConstruit) {
  TEnregistreurMessages messages;
  Imprimantes({});
  EXPECT_TRUE(registre->ImprimerAffichageCourant(true));  // the test form says nothing
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_FALSE(registre->ImprimerAffichageCourant(false));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "Aucune imprimante n'est disponible");
  EXPECT_EQ(messages.Messages[0].Titre, Titre("ImpressionUtilImpressionImpossible"));
  // In consultation without the permission, whoever calls: no window, no message.
  Imprimantes({"Laser"});
  // The no-printer message is dropped so that the last check sees only what consultation mode
  // adds.
  messages.Messages.clear();
  application.Consultation = true;
  application.DroitsBase.AutoriserImpression = 0;
  EXPECT_FALSE(registre->OuvrirImpression("ZOKANNUEL.CLA.LISTE", nullptr));
  EXPECT_FALSE(registre->ImprimerAffichageCourant(true));
  // Nothing clears this list during the test, so it covers the no-printer half as well.
  EXPECT_TRUE(Construites.empty());
  EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(ImpressionFenetres, LaQuestionDeDebugVideLesOptionsQuandOnRepondOui) {
  TEnregistreurMessages messages;
  // The answer is queued beforehand, as the debug question is asked inside the opening.
  messages.Reponses = {mrYes};
  application.Debug = true;
  // One stored option makes the final count of zero prove that the set was emptied.
  registre->ProprietesParNom("ZOKClasse")->Modifier("Colonnes", ValeurPropEntier(2));
  TFicheImpressionEssaiApp::Refus = "-";  // nothing to run
  EXPECT_TRUE(registre->OuvrirImpression("ZOKANNUEL.CLA.LISTE", nullptr));
  // The debug question comes first, then the refusal "-".
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[0].Titre, "DEBUG");
  EXPECT_EQ(registre->ProprietesParNom("ZOKClasse")->Nombre(), 0);
}

// The application's window builder, its main skin given.
class TApplicationKitImpression : public IApplicationKit {
 public:
  QWidget* CreerFiche(const std::string& classe) override { return ConstruireFiche(classe); }
  int NumeroBaseCourante() const override { return 0; }
  bool BaseChargee() const override { return true; }
  bool ModeConsultation() const override { return false; }
  bool GrandesPolices() const override { return false; }
  TBVbsSkinData* SkinPrincipale() const override { return Skin; }
  TBVbsSkinData* Skin = nullptr;
};

TEST_F(ImpressionFenetres, SansConstructeurLaFicheVientDeLApplicationAvecSonSkin) {
  TBVbsSkinData skin;
  TApplicationKitImpression kit;
  kit.Skin = &skin;
  // The kit keeps a pointer to this local object, hence the call with null at the end of the test.
  InstallerApplicationKit(&kit);
  EnregistrerClasseFiche("TFicheImpressionEssaiApp", [] { return CreerFenetreArrondie<TFicheImpressionEssaiApp>(); });
  // Without a factory of its own, the window builder turns to the installed application, which
  // finds the class registered just above.
  fenetres.CreerFiche = nullptr;
  TBVbsSkinData* skinVu = nullptr;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<TBVSkinFormImpression*>(w);
    ASSERT_NE(f, nullptr);
    skinVu = f->GetBVSkinData();
    f->hide();
  });
  EXPECT_TRUE(registre->OuvrirImpression("ZOKANNUEL.CLA.LISTE", nullptr));
  EXPECT_EQ(skinVu, &skin);
  EXPECT_EQ(TFicheImpressionEssaiApp::Liberees, 1);
  InstallerApplicationKit(nullptr);
}

TEST_F(ImpressionFenetres, LeCreneauDuProduitDeclareEtLibereLeRegistre) {
  TServicesShell services;
  TImpressionsApplication impressions(&application, &fenetres);
  // The slots are connected here; the registry is then made by Creer and freed by Liberer.
  BrancherDefinitionsImpression(services, impressions);
  services.DefinitionsImpression.Creer();
  EXPECT_TRUE(impressions.Existe());
  EXPECT_EQ(impressions.DefinitionImpression().Fenetres, &fenetres);
  services.DefinitionsImpression.Liberer();
  EXPECT_FALSE(impressions.Existe());
}

}  // namespace
}  // namespace brevanor::test
