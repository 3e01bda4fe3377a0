// Printing on the product's application object: the registry of the layer's class made once
// on first use and freed at the end, the print options in the display preferences' block
// while it lives, and the main window's print of the current display held to the
// consultation rights, opening the print window of the display's definition.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OutilsFenetres.h"
#include "app/application/ClesAffichages.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/VersionProgramme.h"
#include "app/windows/Impression.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Kit.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

class TFicheImpressionProduit : public TBVSkinFormImpression {
 public:
  using TBVSkinFormImpression::TBVSkinFormImpression;
  std::string NomClasse() const override { return "TFicheImpressionProduit"; }
  ~TFicheImpressionProduit() override { ++Liberees; }
  static inline int Faites = 0, Liberees = 0;
};

// The product layer alone (what an edition names, left blank).
class TProduitSeul : public TApplicationClientServeurGraphiqueZOK {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

class ImpressionProduit : public ApplicationFenetresBase {
 protected:
  void SetUp() override {
    ApplicationFenetresBase::SetUp();
    CrochetAfficherMessage = nullptr;
    TFicheImpressionProduit::Faites = TFicheImpressionProduit::Liberees = 0;
    EnregistrerConstructeurFenetreArrondie("TFicheImpressionProduit", [](TBVCustomFormArrondie*) {});
    EnregistrerClasseFiche("TFicheImpressionProduit", [] {
      ++TFicheImpressionProduit::Faites;
      return CreerFenetreArrondie<TFicheImpressionProduit>();
    });
    Imprimantes({"Laser"});
  }
  void TearDown() override {
    CrochetAfficherMessage = nullptr;
    ApplicationFenetresBase::TearDown();
  }
  void Imprimantes(std::vector<std::string> noms) {
    TPiloteImprimantes p;
    p.Noms = [noms] { return noms; };
    p.ParDefaut = [noms] { return noms.empty() ? std::string() : noms[0]; };
    p.Resolution = [](const std::string&) { return 600; };
    Kit->Imprimante = std::make_shared<TZoKPrinter>(p);
  }
  std::vector<std::string> Journal;
};

TEST_F(ImpressionProduit, LeRegistreDeLaClasseDeLaCoucheNaitUneFoisEtMeurtALaFin) {
  // The product layer's own class, and the edition's (the client layer's) product registry.
  auto produit = CreerPossede<TProduitSeul>();
  EXPECT_EQ(&produit->DefinitionImpression().Classe(), &TDefinitionImpression::ClasseStatique());

  auto application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
  EXPECT_FALSE(application->ImpressionsApplication().Existe());
  TDefinitionImpression* premier = &application->DefinitionImpression();  // made on this first use
  EXPECT_NE(dynamic_cast<TDefinitionImpressionClientZOK*>(premier), nullptr);
  EXPECT_EQ(premier->Application, static_cast<IApplicationImpression*>(application.get()));
  EXPECT_EQ(premier->Fenetres, &application->FenetresImpression());
  premier->DeclarerProprietes("ZOKClasse");
  // The registry's debug option is the application's store's.
  EXPECT_FALSE(application->OptionDebug(OptionDebugInfosFiche));
  application->OptionsDebug.Definir(OptionDebugInfosFiche, 1);
  EXPECT_TRUE(application->OptionDebug(OptionDebugInfosFiche));
  application->OptionsDebug.Definir(OptionDebugInfosFiche, 0);
  application->Initialiser();
  EXPECT_EQ(&application->DefinitionImpression(), premier);  // the start-up keeps it
  // While it lives the display preferences' record carries its options.
  premier->ProprietesParNom("ZOKClasse")->Modifier("Colonnes", ValeurPropEntier(3));
  TPreferencesUtilisateur preferences;
  TVersionLogiciel version{};
  InitialiserVersion(version);
  const std::vector<std::uint8_t> octets = OctetsPreferences(preferences, version);
  premier->ProprietesParNom("ZOKClasse")->Vider();
  ASSERT_TRUE(LirePreferencesOctets(octets, preferences));
  EXPECT_EQ(premier->ProprietesParNom("ZOKClasse")->LireEntier("Colonnes", 0), 3);
  application->Terminer();
  EXPECT_FALSE(application->ImpressionsApplication().Existe());
  EXPECT_NE(std::find(Journal.begin(), Journal.end(), "produit.liberer"), Journal.end());
}

TEST_F(ImpressionProduit, LAffichageCourantSImprimeSelonLesDroitsDeConsultation) {
  auto application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
  application->Initialiser();
  const std::string groupe = application->CleGroupeDeTravail("ZOK", "MAT", "LISTE");
  std::string cle;
  EXPECT_FALSE(application->CleAffichageCourant(cle));  // nothing hosted yet
  EXPECT_FALSE(application->ImprimerAffichageCourant(true));
  // The display hosted as the main window hosts the one its strip announces.
  ASSERT_TRUE(application->ActiverAffichage(groupe, "MAT", false, "LISTE"));
  TGroupeDeTravail* g = application->GroupesDeTravail()->Chercher(groupe);
  ASSERT_NE(g, nullptr);
  QWidget hote;
  application->GroupesDeTravail()->ChangerAffichage(g->Onglets()->Chercher("MAT")->Affichages()->Chercher("LISTE"), &hote);
  ASSERT_TRUE(application->CleAffichageCourant(cle));
  EXPECT_EQ(cle, application->AffichageCourant()->NomComplet());
  const TCleAffichage parties = DecouperCleAffichage(cle);
  application->DefinitionImpression().DeclarerImpression("TFicheImpressionProduit",
                                                         {parties.Groupe, parties.Onglet, parties.Affichage}, "ZOKMatiere");
  TEnregistreurMessages messages;
  DroitsConsultation& droits = DroitsConsultationDe(application->Contexte(), application->NumeroBaseCourante()).Mode1;
  application->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  struct TCas {
    const char* Nom;
    bool Consultation;
    std::uint8_t Autorise;
    bool Ouvre;
  };
  for (const TCas& c : {TCas{"consultation without the print right", true, 0, false},
                        TCas{"consultation with the print right", true, 1, true},
                        TCas{"normal access without the right", false, 0, true}}) {
    SCOPED_TRACE(c.Nom);
    application->DefinirModeAcces(c.Consultation ? TApplicationClientServeur::ModeAccesConsultation
                                                 : TApplicationClientServeur::ModeAccesNormal);
    droits.AutoriserImpression = c.Autorise;
    EXPECT_EQ(application->Droits().AutoriserImpression, c.Autorise);
    TFicheImpressionProduit::Faites = TFicheImpressionProduit::Liberees = 0;
    TDefFormImpression* vue = nullptr;
    TProprietes* options = nullptr;
    if (c.Ouvre)  // a watch left unused would act on a later window
      AgirSurProchaineFenetreModale([&](QWidget* w) {
        auto* f = dynamic_cast<TBVSkinFormImpression*>(w);
        ASSERT_NE(f, nullptr);
        vue = DefinitionDeFiche(*f);
        options = f->Proprietes;
        f->hide();
      });
    EXPECT_EQ(application->ImprimerAffichageCourant(true), c.Ouvre);
    EXPECT_EQ(TFicheImpressionProduit::Faites, 0);  // the test form opens nothing
    EXPECT_EQ(application->ImprimerAffichageCourant(false), c.Ouvre);
    EXPECT_EQ(TFicheImpressionProduit::Faites, c.Ouvre ? 1 : 0);
    EXPECT_EQ(TFicheImpressionProduit::Liberees, TFicheImpressionProduit::Faites);
    EXPECT_EQ(vue, c.Ouvre ? application->DefinitionImpression().TrouverDefinition(cle) : nullptr);
    EXPECT_EQ(options, c.Ouvre ? application->DefinitionImpression().ProprietesParNom("ZOKMatiere") : nullptr);
  }
  EXPECT_TRUE(messages.Messages.empty());

  // Without printer the test form says nothing; the print says why.
  Imprimantes({});
  TFicheImpressionProduit::Faites = 0;
  EXPECT_TRUE(application->ImprimerAffichageCourant(true));
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_FALSE(application->ImprimerAffichageCourant(false));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "Aucune imprimante n'est disponible");
  EXPECT_EQ(TFicheImpressionProduit::Faites, 0);
  application->GroupesDeTravail()->ChangerAffichage(nullptr, &hote);
  application->Terminer();
}

}  // namespace
}  // namespace brevanor::test
