// The sites page without a window, on a school built through the product's orders (20 steps a
// day): the maxima offered by the steps of a day, the breaks mode activating break 1, breaks
// pushed by the one before them in one transaction, the travel rows switched by their
// direction, the management box with its site creation, the duration editing's continuation
// and consultation.
#include <gtest/gtest.h>

#include "model/establishment/TrajetsSites.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Sites.h"
#include "ui/parameters/models/EcolePauses.h"
#include "ui/parameters/models/ListesParametres.h"
#include "ui/parameters/models/PageSites.h"

namespace brevanor {
namespace {

class ServicesSitesEssai : public IServicesPageSites {
 public:
  void RafraichirGrillesAffichage() override { Appels.push_back("Grilles"); }
  void ActualiserCatalogueColonnes() override { Appels.push_back("Catalogue"); }
  void ActualiserListeGenreCourant() override { Appels.push_back("Liste"); }
  void ActualiserAffichages() override { Appels.push_back("Affichages"); }
  std::vector<std::string> Appels;
};

class PageSitesTest : public essai::EcolePauses {
 protected:
  TPageSites Construire(bool consultation = false) {
    TPageSites p(contexte, Sites, consultation);
    p.Creation();
    return p;
  }
  void Pauses(std::uint8_t mode, std::array<TPauseSite, 3> pauses) {
    ASSERT_TRUE(ReglageReussi(SetModeChangementSite(contexte, Infos(), mode)));
    for (std::uint32_t i = 0; i < 3; ++i) ASSERT_TRUE(ReglageReussi(SetPauseSite(contexte, Infos(), i, pauses[i])));
  }
  TPauseSite Pause(std::uint32_t i) { return PauseSite(Infos(), i); }
  std::uint32_t AjouterSite(const char* nom) {
    EXPECT_EQ(TOperationsSites::CreerSiteAvecTrajets(contexte, base, nom, 0xFF), TOperationsSites::Reussie);
    return TSite::NumeroDeNom(base, nom);
  }
  ServicesSitesEssai Sites;
};

TEST_F(PageSitesTest, TheMaximaGoUpToTheSmallerOfTheStepsLessOneAndThree) {
  for (auto [s, maximum] : {std::pair{8, 3}, std::pair{3, 2}, std::pair{2, 1}, std::pair{1, 0}, std::pair{0, 0}})
    EXPECT_EQ(TPageSites::PlusGrandMaximum(s), maximum) << s;
  ASSERT_TRUE(ReglageReussi(SetMaxChangementsSiteProfesseurs(contexte, Infos(), 2)));
  ASSERT_TRUE(ReglageReussi(SetMaxChangementsSiteClasses(contexte, Infos(), 7)));
  TPageSites p = Construire();
  EXPECT_EQ(p.Maxima, (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(p.MaxProfesseurs, 2);
  EXPECT_EQ(p.MaxClasses, -1);  // a stored value the list does not offer selects nothing
  EXPECT_TRUE(p.ChoisirMaximum(false, 1));
  EXPECT_EQ(LireChamp<ChampMaxChangementsSiteClasses>(Infos()), 1);
  EXPECT_FALSE(p.ChoisirMaximum(true, 4));
}

TEST_F(PageSitesTest, TheBreaksModeActivatesBreakOneAndAnInactiveBreakSwitchesOffTheNext) {
  Pauses(TPageSites::ATourMoment, {{{false, 3}, {true, 6}, {true, 9}}});
  TPageSites p = Construire();
  // Break 2 after an inactive break 1 is switched off, and break 3 after it.
  EXPECT_FALSE(Pause(1).Active);
  EXPECT_FALSE(Pause(2).Active);
  EXPECT_FALSE(p.Pauses[0].PanneauActif);
  Comptee().Transactions = 0;
  EXPECT_TRUE(p.ChoisirMode(TPageSites::SurPauses));
  EXPECT_EQ(Comptee().Transactions, 1);
  EXPECT_EQ(LireChamp<ChampModeChangementSite>(Infos()), TPageSites::SurPauses);
  EXPECT_TRUE(Pause(0).Active);
  EXPECT_TRUE(p.Pauses[0].ListeVisible);
  EXPECT_TRUE(p.Pauses[1].PanneauActif);
  EXPECT_FALSE(p.Pauses[1].ListeVisible);
  EXPECT_FALSE(p.Pauses[2].PanneauActif);
  // Break 1's list: steps 1 to S - 1, break 1 at its place.
  EXPECT_EQ(p.Pauses[0].Liste.size(), 19u);
  EXPECT_EQ(p.Pauses[0].Selection, 2);
  EXPECT_TRUE(p.BasculerPause(1));
  EXPECT_TRUE(Pause(1).Active);
  EXPECT_EQ(p.Pauses[1].Selection, 6 - 3 - 1);
  // Break 1's list now stops before break 2.
  EXPECT_EQ(p.Pauses[0].Liste.size(), 5u);
}

TEST_F(PageSitesTest, BreakTwoCanBeSwitchedOnOnlyWhileBreakOneLiesBeforeTheLastBoundary) {
  Pauses(TPageSites::SurPauses, {{{true, 19}, {false, 20}, {false, 21}}});
  TPageSites p = Construire();
  EXPECT_FALSE(p.Pauses[1].PanneauActif);
  EXPECT_FALSE(p.BasculerPause(1));
  EXPECT_FALSE(Pause(1).Active);
  // Back before the last step, break 2 comes on within the day, after break 1.
  ASSERT_TRUE(p.ChoisirPause(0, 9));
  EXPECT_TRUE(p.BasculerPause(1));
  EXPECT_EQ(Pause(1).Place, 11);
}

TEST_F(PageSitesTest, MovingABreakOntoTheNextPushesTheBreaksAfterItInOneTransaction) {
  // Breaks 2 and 3 off: break 1's list goes to the day's last step and may reach them.
  Pauses(TPageSites::SurPauses, {{{true, 2}, {false, 4}, {false, 5}}});
  TPageSites p = Construire();
  ASSERT_EQ(p.Pauses[0].Liste.size(), 19u);
  Comptee().Transactions = 0;
  // Break 1 onto break 2's place: break 2 one step after, then break 3.
  ASSERT_TRUE(p.ChoisirPause(0, 3));
  EXPECT_EQ(Comptee().Transactions, 1);
  EXPECT_EQ(Pause(0).Place, 4);
  EXPECT_EQ(Pause(1).Place, 5);
  EXPECT_EQ(Pause(2).Place, 6);
  // Break 2 on, moved before break 3: break 3 stays; moved onto it: pushed.
  ASSERT_TRUE(p.BasculerPause(1));
  ASSERT_TRUE(ReglageReussi(SetPlacePauseSite(contexte, Infos(), 2, 9)));
  p.Actualiser();
  EXPECT_EQ(p.Pauses[1].PremierPas, 5);
  ASSERT_TRUE(p.ChoisirPause(1, 2));
  EXPECT_EQ(Pause(1).Place, 7);
  EXPECT_EQ(Pause(2).Place, 9);
  ASSERT_TRUE(p.ChoisirPause(1, 4));
  EXPECT_EQ(Pause(1).Place, 9);
  EXPECT_EQ(Pause(2).Place, 10);
  // Break 3 on: its list starts after break 2.
  ASSERT_TRUE(p.BasculerPause(2));
  EXPECT_EQ(p.Pauses[2].PremierPas, 10);
  EXPECT_EQ(p.Pauses[2].Selection, 0);
  // Break 2's list now stops before break 3.
  EXPECT_EQ(p.Pauses[1].Liste.size(), 5u);
}

TEST_F(PageSitesTest, TheDirectionPictureDeletesATravelAndCreatesItAgainWithAZeroDuration) {
  const std::uint32_t annexe = AjouterSite("Annexe");
  ASSERT_NE(annexe, 0u);
  TPageSites p = Construire();
  ASSERT_EQ(p.Trajets.size(), 2u);
  // Sorted by the first name, then the second.
  EXPECT_EQ(p.Trajets[0].NomDepart, "Annexe");
  EXPECT_EQ(p.Trajets[1].NomArrivee, "Annexe");
  ASSERT_TRUE(p.Trajets[0].Existe);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierDureeTrajet(base, p.Trajets[0].Trajet, 1.0 / 24, &r));
  Liberer(r);
  p.ReconstruireTrajets();
  EXPECT_FALSE(p.Trajets[0].TexteDuree.empty());
  EXPECT_TRUE(p.BasculerTrajet(0));
  EXPECT_FALSE(p.Trajets[0].Existe);
  EXPECT_FALSE(ChercherTrajetSite(base, annexe, p.Trajets[0].SiteArrivee));
  EXPECT_TRUE(p.Trajets[0].TexteDuree.empty());
  EXPECT_TRUE(p.BasculerTrajet(0));
  ASSERT_TRUE(p.Trajets[0].Existe);
  EXPECT_EQ(p.Trajets[0].Duree, 0);
  EXPECT_TRUE(ChercherTrajetSite(base, annexe, p.Trajets[0].SiteArrivee));
}

TEST_F(PageSitesTest, TheDurationEditingGoesOnOnlyOntoTheNextTravelNotTimedYet) {
  (void)AjouterSite("Annexe");
  (void)AjouterSite("Gymnase");
  TPageSites p = Construire();
  ASSERT_EQ(p.Trajets.size(), 6u);
  // Row 1 without a travel, row 3 timed.
  ASSERT_TRUE(p.BasculerTrajet(1));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierDureeTrajet(base, p.Trajets[3].Trajet, 0.5 / 24, &r));
  Liberer(r);
  p.ReconstruireTrajets();
  struct Cas {
    std::size_t ligne;
    int resultat;
    std::int32_t suivante;
  };
  for (const Cas& c :
       {Cas{0, 4, 2}, Cas{2, 4, -1}, Cas{0, 3, 2}, Cas{0, 1, 0}, Cas{0, 0, -1}, Cas{0, 2, -1}, Cas{5, 4, -1}})
    EXPECT_EQ(p.LigneDureeSuivante(c.ligne, c.resultat), c.suivante) << c.ligne << " " << c.resultat;
  EXPECT_EQ(p.LigneAvecTrajet(0, true), 2);
  EXPECT_EQ(p.LigneAvecTrajet(2, false), 0);
}

TEST_F(PageSitesTest, TickingManagementWithOneSiteStartsTheCreationAndCancellingLeavesItOff) {
  TPageSites p = Construire();
  ASSERT_EQ(TSite::Nombre(base), 1u);
  int creations = 0;
  EXPECT_FALSE(p.CocherGestion(true, [&] { ++creations; }));
  EXPECT_EQ(creations, 1);
  EXPECT_EQ(LireChamp<ChampModeChangementSite>(Infos()), TPageSites::SansGestion);
  EXPECT_STREQ(p.CleEtatGestion(), "FicEtatGestionSiteInactive");
  // A site made by the creation: the mode 1.
  EXPECT_TRUE(p.CocherGestion(true, [&] { (void)AjouterSite("Annexe"); }));
  EXPECT_EQ(LireChamp<ChampModeChangementSite>(Infos()), TPageSites::ATourMoment);
  EXPECT_TRUE(p.OptionsActives());
  EXPECT_EQ(p.Trajets.size(), 2u);
  // Several sites: no creation; unticked, the mode 0.
  EXPECT_TRUE(p.CocherGestion(false, [&] { ++creations; }));
  EXPECT_TRUE(p.CocherGestion(true, [&] { ++creations; }));
  EXPECT_EQ(creations, 1);
  EXPECT_EQ(Sites.Appels.back(), "Affichages");
}

TEST_F(PageSitesTest, InConsultationNothingIsWritten) {
  (void)AjouterSite("Annexe");
  Pauses(TPageSites::SurPauses, {{{false, 2}, {true, 4}, {true, 5}}});
  const auto avant = Infos().ParametresSite;
  TPageSites p = Construire(true);
  EXPECT_EQ(Infos().ParametresSite, avant);  // not even the corrections
  EXPECT_FALSE(p.OptionsActives());
  EXPECT_FALSE(p.ChoisirMode(TPageSites::ATourMoment));
  EXPECT_FALSE(p.CocherGestion(false, {}));
  EXPECT_FALSE(p.BasculerTrajet(0));
  EXPECT_EQ(Infos().ParametresSite, avant);
  EXPECT_TRUE(p.Trajets[0].Existe);
}

}  // namespace
}  // namespace brevanor
