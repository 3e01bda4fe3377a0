// The resource preferences page without a window, on a school built through the product's
// orders: the part-naming switches and the suffix list through their setters, the two
// part-name boxes as radio buttons that may both be off, the groups' option, the default
// contribution held to 0-99 hours and the discipline in the titles.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"
#include "ui/parameters/models/PagePreferencesRessources.h"

namespace brevanor {
namespace {

// Stands in for the services the page calls. The two flags are plain values a test sets or reads
// back, while the two notifications are logged in Appels in call order, so comparing the whole
// vector also catches a missing, extra or misplaced call. Setting the groups' option is not
// logged: it shows only through Nommer.
class TServicesRessourcesEssai : public IServicesPageRessources {
 public:
  bool NommerGroupesCommeGroupesAdministratifs() override { return Nommer; }
  void SetNommerGroupesCommeGroupesAdministratifs(bool v) override { Nommer = v; }
  bool ImportGEP() override { return Import; }
  std::string NomBaseAdministrative() override { return "PROECO"; }
  void SignalerModification() override { Appels.push_back("SignalerModification"); }
  void RafraichirTitresGrilleZoom() override { Appels.push_back("RafraichirTitresGrilleZoom"); }
  bool Nommer = false, Import = false;
  std::vector<std::string> Appels;
};

class PagePreferencesRessourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name make the directory unique, so tests run in parallel
    // processes never share an ecole.ZOK.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-ressources-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
    // half-built school; the builder's own error text is printed.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(2, 1, 1, 1, 1), ecole))
        << ecole.Erreur;
  }
  void TearDown() override {
    // With an error_code, remove_all reports a failure instead of throwing, so a directory that
    // can't be removed doesn't fail the test.
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  // Creation must run before the page is used. Calling Page() again after a change gives a page
  // filled afresh, which tells a stored value from one merely kept in the first page.
  TPagePreferencesRessources Page(bool consultation = false) {
    TPagePreferencesRessources p(contexte, Services, consultation);
    p.Creation();
    return p;
  }
  std::string Suffixe() { return LireChamp<ChampSuffixePartie>(base->Infos()); }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TServicesRessourcesEssai Services;
};

TEST(SuffixePartie, TheListShowsTheNumberAsXAndStoresItAsHash) {
  // The last character becomes x whatever it is, and it is counted as a UTF-8 character: "a"
  // followed by the two bytes of é gives "ax", with no stray byte left. Empty text stays empty.
  for (const auto& [stocke, affiche] : {std::pair{"_#", "_x"}, {"P#", "Px"}, {"Gr#", "Grx"}, {"", ""},
                                        {"\xC3\xA9#", "\xC3\xA9x"}, {"a\xC3\xA9", "ax"}})
    EXPECT_EQ(SuffixeAffiche(stocke), affiche) << stocke;
  EXPECT_EQ(SuffixeStocke("_x"), "_#");
  EXPECT_EQ(SuffixeStocke("Px"), "P#");
  EXPECT_EQ(SuffixeStocke(""), "");
  // The stored text is held to 255 bytes with the hash included: of 300 letters, 254 remain and
  // the hash closes them.
  EXPECT_EQ(SuffixeStocke(std::string(300, 'a')), std::string(254, 'a') + "#");
}

TEST_F(PagePreferencesRessourcesTest, NamingSwitchesAndSuffixGoThroughTheSettersOfTheBase) {
  // Set before the page is built, so that the first selection doesn't depend on a new base's
  // default.
  ASSERT_TRUE(ReglageReussi(SetSuffixePartie(contexte, base->Infos(), "P#")));
  TPagePreferencesRessources p = Page();
  EXPECT_EQ(p.Suffixes, (std::vector<std::string>{TraduireOuCle("FicParametrePreferencesRessourcesPrefixeP") + "x",
                                                TraduireOuCle("FicParametrePreferencesRessourcesPrefixeG") + "x", "_x"}));
  EXPECT_EQ(p.Suffixe, "Px");
  // The text shown chosen again changes nothing.
  p.ChoisirSuffixe("Px");
  // Also shows that building the page signalled nothing.
  EXPECT_TRUE(Services.Appels.empty());
  p.ChoisirSuffixe("_x");
  EXPECT_EQ(Suffixe(), "_#");
  EXPECT_EQ(p.Suffixe, "_x");
  EXPECT_EQ(Page().Suffixe, "_x");
  // Read first and then inverted, so each click is a real change whatever the defaults are.
  const bool classe = p.AvecNomClasse, matiere = p.AvecCodeMatiere;
  p.CocherNomClasse(!classe);
  p.CocherCodeMatiere(!matiere);
  EXPECT_EQ(LireChamp<ChampAvecNomClasse>(base->Infos()), !classe);
  EXPECT_EQ(LireChamp<ChampAvecCodeMatiere>(base->Infos()), !matiere);
  EXPECT_EQ(Page().AvecNomClasse, !classe);
  // One signal each for "_x", the class name and the subject code; choosing "Px" again and
  // building further pages added none.
  EXPECT_EQ(Services.Appels, (std::vector<std::string>(3, "SignalerModification")));
  // In consultation the naming is not changed.
  TPagePreferencesRessources c = Page(true);
  EXPECT_FALSE(c.ModificationsActives());
  EXPECT_FALSE(c.GroupeProfesseursVisible);
  c.ChoisirSuffixe("Px");
  // The base holds the opposite of classe here, so a write that got through would show.
  c.CocherNomClasse(classe);
  EXPECT_EQ(Suffixe(), "_#");
  EXPECT_EQ(LireChamp<ChampAvecNomClasse>(base->Infos()), !classe);
}

// Both boxes reflect one number in the session's preferences: 1 ticks the first, 2 the second, 0
// neither.
TEST_F(PagePreferencesRessourcesTest, PartNameBoxesActAsRadioButtonsThatMayBothBeOff) {
  TPagePreferencesRessources p = Page();
  // 2 at the session's start: the second box.
  EXPECT_FALSE(p.NomPartiesCompletCoche);
  EXPECT_TRUE(p.NomPartiesPartielCoche);
  p.CliquerNomParties(NomPartiesComplet, true);
  EXPECT_EQ(PreferencesSessionParties(contexte).AffichageNomParties, 1);
  EXPECT_TRUE(p.NomPartiesCompletCoche);
  EXPECT_FALSE(p.NomPartiesPartielCoche);
  // Ticking the second while the first is ticked unticks the first and sets 2.
  p.CliquerNomParties(NomPartiesPartiel, true);
  EXPECT_EQ(PreferencesSessionParties(contexte).AffichageNomParties, 2);
  EXPECT_FALSE(p.NomPartiesCompletCoche);
  EXPECT_TRUE(p.NomPartiesPartielCoche);
  // Unticking a box that does not hold the value changes nothing; the one that holds it, 0.
  p.CliquerNomParties(NomPartiesComplet, false);
  EXPECT_EQ(PreferencesSessionParties(contexte).AffichageNomParties, 2);
  p.CliquerNomParties(NomPartiesPartiel, false);
  EXPECT_EQ(PreferencesSessionParties(contexte).AffichageNomParties, 0);
  EXPECT_FALSE(p.NomPartiesCompletCoche || p.NomPartiesPartielCoche);
  // Ignored while the page is built; allowed in consultation (a display choice).
  p.EnConstruction = true;
  p.CliquerNomParties(NomPartiesComplet, true);
  EXPECT_EQ(PreferencesSessionParties(contexte).AffichageNomParties, 0);
  // Starts from the 0 left above, so reading 1 afterwards proves that this click wrote.
  TPagePreferencesRessources c = Page(true);
  c.CliquerNomParties(NomPartiesComplet, true);
  EXPECT_EQ(PreferencesSessionParties(contexte).AffichageNomParties, 1);
}

TEST_F(PagePreferencesRessourcesTest, GroupsOptionShowsWithTheFeatureAndKeepsTheSessionValue) {
  TPagePreferencesRessources p = Page();
  // Without the import the option is hidden, yet its text is already composed with the
  // administrative base's name.
  EXPECT_FALSE(p.OptionNommerGroupesVisible);
  EXPECT_EQ(p.TexteOptionNommerGroupes,
            TraduireOuCle("WinEtatRenommerGroupesZoK") + " PROECO " + TraduireOuCle("WinEtatCorrespondant"));
  Services.Import = true;
  Services.Nommer = true;
  // A new page is needed to pick up the services' changed answers.
  TPagePreferencesRessources q = Page();
  EXPECT_TRUE(q.OptionNommerGroupesVisible);
  EXPECT_TRUE(q.NommerGroupes);
  q.CocherNommerGroupes(false);
  EXPECT_FALSE(Services.Nommer);
  EXPECT_FALSE(q.NommerGroupes);
  // Nommer is already false, so a tick that got through in consultation would turn it true.
  Page(true).CocherNommerGroupes(true);
  EXPECT_FALSE(Services.Nommer);
}

TEST_F(PagePreferencesRessourcesTest, ContributionStaysWithinNinetyNineHoursAndDisciplineRedrawsTitles) {
  TPagePreferencesRessources p = Page();
  // Durations are fractions of a day: 18 hours is 18/24 = 0.75.
  EXPECT_DOUBLE_EQ(p.Quotite, 18.0 / 24);
  const std::string texte18 = p.TexteQuotite;
  EXPECT_FALSE(texte18.empty());
  EXPECT_FALSE(p.SaisirQuotite(100.0 / 24));
  EXPECT_FALSE(p.SaisirQuotite(-1.0 / 24));
  // Both refused entries, 100 hours and -1 hour, left the stored value as it was. The bounds
  // themselves, 99 and 0, are accepted below.
  EXPECT_DOUBLE_EQ(base->Infos().DureeQuotite(), 18.0 / 24);
  EXPECT_TRUE(p.SaisirQuotite(99.0 / 24));
  EXPECT_DOUBLE_EQ(base->Infos().DureeQuotite(), 99.0 / 24);
  EXPECT_NE(p.TexteQuotite, texte18);
  EXPECT_TRUE(p.SaisirQuotite(0));
  EXPECT_DOUBLE_EQ(Page().Quotite, 0);
  // One hour is within the range, so only consultation explains the refusal.
  EXPECT_FALSE(Page(true).SaisirQuotite(1.0 / 24));
  EXPECT_DOUBLE_EQ(base->Infos().DureeQuotite(), 0);
  // Drops whatever the accepted entries signalled, so that the log holds the discipline clicks
  // alone.
  Services.Appels.clear();

  const bool discipline = p.AfficherDiscipline;
  p.CocherDiscipline(!discipline);
  EXPECT_EQ(base->Infos().AfficherDiscipline() != 0, !discipline);
  EXPECT_EQ(p.AfficherDiscipline, !discipline);
  // The base has changed, but the titles' refresh is the only call: SignalerModification is not
  // expected here.
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"RafraichirTitresGrilleZoom"}));
  p.EnConstruction = true;
  // Unlike the part-name boxes, this click still writes to the base while the page is being built;
  // only the titles' refresh is held back, so the log stays at one call.
  p.CocherDiscipline(discipline);
  EXPECT_EQ(base->Infos().AfficherDiscipline() != 0, discipline);
  EXPECT_EQ(Services.Appels.size(), 1u);
}

}  // namespace
}  // namespace brevanor
