/*
 * Runs a test application object from creation through Initialiser to Terminer and checks what it
 * exposes of its work groups. The fixture supplies the shared journal, the path of the
 * configuration file and two helpers that flatten a group order into text. Most checks need
 * Initialiser first, because the work-group set does not exist before it and is gone after
 * Terminer. The colour test links several applications through one configuration file: one writes
 * it, the next reads it, and a last one reads a damaged copy.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "OutilsFenetres.h"
#include "app/windows/FicheGlobale.h"
#include "app/application/ClesAffichages.h"
#include "app/application/PreferencesUtilisateur.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

class ProduitZOK : public ApplicationFenetresBase {
 protected:
  // Joins the group names with single spaces in the order of the set, so that one string
  // comparison with Attendu covers both content and order.
  static std::string Ordre(const TGroupesDeTravailApp& groupes) {
    std::string t;
    for (int i = 0; i < groupes.Nombre(); ++i) t += (i ? " " : "") + groupes.Element(i)->Nom;
    return t;
  }
  // The expected text comes from OrdreGroupesDeTravail itself: the test proves that the set
  // follows that order, not what the order contains.
  static std::string Attendu(bool quotidienne) {
    std::string t;
    for (std::string_view c : OrdreGroupesDeTravail(quotidienne)) t += (t.empty() ? "" : " ") + std::string(c);
    return t;
  }
  // The colour test both reads and overwrites this file, so the path must stay the one
  // EcrireConfiguration writes to.
  std::string Configuration() const { return (std::filesystem::path(Donnees) / "ZOK - be14" / "ZOK2008.xcfg").string(); }
  std::vector<std::string> Journal;
};

TEST_F(ProduitZOK, LesGroupesDeTravailViventDeLInitialisationALaFinDansLOrdreDeLOption) {
  for (int option : {1, 0}) {
    auto application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
    // Set before Initialiser, which builds the groups in the order the option asks for.
    application->OptionsDebug.Definir(OptionDebugGestionQuotidienne, option);
    EXPECT_EQ(application->GroupesDeTravail(), nullptr);
    application->Initialiser();
    ASSERT_NE(application->GroupesDeTravail(), nullptr);
    ASSERT_NE(application->GroupesParametres(), nullptr);
    EXPECT_EQ(Ordre(*application->GroupesDeTravail()), Attendu(option != 0));
    EXPECT_EQ(application->CodeProduit(), "ZOK");
    application->Terminer();
    EXPECT_EQ(application->GroupesDeTravail(), nullptr);
    EXPECT_EQ(application->GroupesParametres(), nullptr);
  }
}

TEST_F(ProduitZOK, LesConditionsLisentLApplicationEtSaBaseCourante) {
  auto application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
  // The context is taken once and kept: the later checks show that it reads the application live,
  // since changes of option and access mode are seen through the same reference.
  const IContexteAffichages& c = application->ContexteAffichagesApplication();
  EXPECT_TRUE(c.GestionQuotidienne());
  application->OptionsDebug.Definir(OptionDebugGestionQuotidienne, 0);
  EXPECT_FALSE(c.GestionQuotidienne());
  EXPECT_FALSE(c.BaseChargee());
  // The function says yes to this one key, so the false answer that follows can only come from the
  // absence of a base.
  application->FonctionnalitesBase = [](std::string_view cle) { return cle == "GestionAbsences"; };
  EXPECT_FALSE(c.Fonctionnalite("GestionAbsences"));  // no base: no feature
  EXPECT_EQ(c.Base(), nullptr);
  EXPECT_FALSE(c.EnConsultation());
  application->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  EXPECT_TRUE(c.EnConsultation());
  // The session's rights follow the features: absences without councils.
  EXPECT_EQ(c.Droits(), DroitsConsultationParDefaut(1, {false, true}));
  // The translations follow the layout option.
  EXPECT_EQ(application->CleGroupeDeTravail("ZOK", "MAT", "LISTE"), "ZOK");
  // The same key is now translated differently: "ZOK" stayed "ZOK" with the option at 0 and
  // becomes "ZOKANNUEL" with it at 1.
  application->OptionsDebug.Definir(OptionDebugGestionQuotidienne, 1);
  EXPECT_EQ(application->CleGroupeDeTravail("ZOK", "MAT", "LISTE"), "ZOKANNUEL");
  EXPECT_EQ(application->TypeGroupeDeTravail(3, "", ""), 1);
}

TEST_F(ProduitZOK, SansAffichageCourantLesQuestionsRepondentFauxOuLaCleMemorisee) {
  auto application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
  // GroupesDeTravail() is still null here, so both questions must answer false without reaching
  // for a group.
  EXPECT_FALSE(application->ActiverAffichage("ZOKANNUEL", "MAT", false, "LISTE"));  // no work-group set yet
  EXPECT_FALSE(application->AffichageDisponibleParCle("ZOKANNUEL"));
  application->Initialiser();
  EXPECT_EQ(application->TypeDeLAffichageCourant(), 0);
  EXPECT_EQ(application->AffichageCourant(), nullptr);
  EXPECT_EQ(application->FicheAffichageCourante(), nullptr);
  EXPECT_FALSE(application->EstGroupeDeTravailCourant("ZOKANNUEL"));
  EXPECT_FALSE(application->EstOngletCourant("ZOKANNUEL", "MAT"));
  EXPECT_FALSE(application->EstAffichageCourant("ZOKANNUEL", "MAT", "LISTE"));
  // A key that names only the group is enough to be available; an unknown group is not.
  EXPECT_TRUE(application->AffichageDisponibleParCle("ZOKANNUEL"));
  EXPECT_FALSE(application->AffichageDisponibleParCle("AUCUN.MAT.LISTE"));
  application->ReactiverAffichageCourant();  // nothing current: nothing done
  application->ActualiserAffichageCourant(0);
  EXPECT_EQ(application->CleAffichageCourant(), "");
  auto preferences = std::make_unique<TParametresUtilisateurPreferences>();
  // No display has been activated, so the key returned below can only be the one remembered in the
  // preferences.
  preferences->Preferences(0).CleAffichage = "ZOKANNUEL.PROF.LISTE";
  application->DefinirParametresUtilisateur(std::move(preferences));
  EXPECT_EQ(application->CleAffichageCourant(), "ZOKANNUEL.PROF.LISTE");
  application->Terminer();
}

TEST_F(ProduitZOK, LesCouleursDesGroupesSEcriventDansLaConfigurationEtSeRelisent) {
  {
    // The inner block destroys this application before the next one is created, so the colours can
    // reach the second only through the file.
    auto application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
    application->Initialiser();
    auto* zok = dynamic_cast<TGroupeDeTravailApp*>(application->GroupesDeTravail()->Chercher("ZOKANNUEL"));
    ASSERT_NE(zok, nullptr);
    zok->AppliquerJeuxCouleurs(JeuCouleursPredefini(5));
    // Written before Terminer, while the groups still exist; the rest of the test depends on the
    // file, hence the ASSERT.
    ASSERT_TRUE(application->EcrireConfiguration());
    application->Terminer();
  }
  std::ifstream f(Configuration());
  const std::string ecrit{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  EXPECT_NE(ecrit.find("<GROUPESDETRAVAIL"), std::string::npos) << ecrit;
  {
    auto application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
    application->Initialiser();
    auto* zok = dynamic_cast<TGroupeDeTravailApp*>(application->GroupesDeTravail()->Chercher("ZOKANNUEL"));
    EXPECT_EQ(zok->JeuxCouleursPropres().Moyen1, JeuCouleursPredefini(5).Moyen1);
    application->Terminer();
  }
  // A broken node is ignored: the options are read, the work groups keep their colours.
  const std::string casse = ecrit.substr(0, ecrit.find("<GROUPESDETRAVAIL")) +
                            "<GROUPESDETRAVAIL><GROUPEDETRAVAIL ID=\"ZOKANNUEL\"><JEUCOULEURS><COULEUR TCOLOR=\"zz\"/>"
                            "</JEUCOULEURS></GROUPEDETRAVAIL></GROUPESDETRAVAIL></ROOT>";
  // Everything before the work-groups node is kept as written; only that node is replaced, with a
  // colour value that is not a number.
  std::ofstream(Configuration(), std::ios::binary | std::ios::trunc) << casse;
  // Must exist before Initialiser to record the messages that reading the file could raise.
  TEnregistreurMessages messages;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
  application->Initialiser();
  EXPECT_TRUE(messages.Messages.empty());
  auto* zok = dynamic_cast<TGroupeDeTravailApp*>(application->GroupesDeTravail()->Chercher("ZOKANNUEL"));
  // Back to the default colour, although set 5 had been saved earlier: the damaged node leaves no
  // trace of it.
  EXPECT_EQ(zok->JeuxCouleursPropres().Moyen1, zok->JeuxCouleursParDefaut.Moyen1);
  application->Terminer();
}

// An edition that names its default display.
class TVedaderirDefaut : public TVedaderirEssai {
 public:
  using TVedaderirEssai::TVedaderirEssai;
  // The group that an empty key stands for in the next test.
  std::string CleAffichageParDefaut() const override { return "ZOKANNUEL"; }
};

TEST_F(ProduitZOK, UneCleVideActiveLAffichageParDefaut) {
  auto application = CreerPossede<TVedaderirDefaut>(Donnees, Journal);
  application->Initialiser();
  TGroupesDeTravailZOK* groupes = application->GroupesDeTravail();
  // Another group is made current first, so finding ZOKANNUEL current afterwards proves that the
  // empty key moved the selection.
  ASSERT_TRUE(groupes->Chercher("RENC")->Activer(false, 1));
  EXPECT_TRUE(application->ActiverAffichageParCle("", false));
  ASSERT_NE(groupes->Courant(), nullptr);
  EXPECT_EQ(groupes->Courant()->Nom, "ZOKANNUEL");
  EXPECT_TRUE(application->AffichageDisponibleParCle(""));
  // Five parts where a key has three (group, tab, display): the activation is still accepted.
  EXPECT_TRUE(application->ActiverAffichageParCle("CONS.ONGLET.AFFICHAGE.EN.TROP", false));
  application->Terminer();
}

}  // namespace
}  // namespace brevanor::test
