// The placement preferences pages without a window, on a school built through the product's
// orders: the criteria rows per sequence length, the boxes written in one transaction, the
// defaults buttons, the weight entry held to its row's range, consultation, and the session's
// manual placement preferences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/settings/ReglagesBase.h"
#include "ui/parameters/models/EcolePauses.h"
#include "ui/parameters/models/PagePlacement.h"

namespace brevanor {
namespace {

class ServicesPlacementEssai : public IServicesPagePlacement {
 public:
  void SignalerModification() override { Appels.push_back("SignalerModification"); }
  void ReinitialiserStatistiquesRessources() override { Appels.push_back("ReinitialiserStatistiquesRessources"); }
  std::vector<std::string> Appels;
};

class PagePlacementTest : public essai::EcolePauses {
 protected:
  std::vector<std::uint32_t> Criteres(const TPreferencesPlacement& page) const {
    std::vector<std::uint32_t> c;
    for (const auto& l : page.Lignes) c.push_back(l.Critere);
    return c;
  }
  // The page's choice as it reads, one field changed.
  template <class F>
  bool Cliquer(TPreferencesPlacement& page, F&& changer) {
    TPreferencesPlacement::TChoix c = page.Choix;
    changer(c);
    Comptee().Transactions = 0;
    Services.Appels.clear();
    return page.Changer(c);
  }
  ServicesPlacementEssai Services;
};

TEST_F(PagePlacementTest, CriteriaRowsFollowThePlacesOfASequence) {
  // Two places a sequence of one hour: seven rows, criterion 9 with the hour's wording.
  TPreferencesPlacement page(contexte, Services, false);
  EXPECT_EQ(Criteres(page), (std::vector<std::uint32_t>{1, 2, 3, 5, 6, 7, 9}));
  EXPECT_EQ(page.CritereDeLigne(7), 9u);
  EXPECT_EQ(page.CritereDeLigne(8), 0u);
  const auto& deux = page.Lignes[1];
  EXPECT_EQ(deux.Libelle, TraduireOuCle("WinBouclPenaliserLesTrousProfesseur"));
  EXPECT_EQ(deux.Bornes, "[0 " + TraduireOuCle("FicPreferencesPlacementSeparateur") + " 1000]");
  // A penalty reads as a positive number.
  EXPECT_EQ(OptionCalcul(Infos(), 2), -10);
  EXPECT_EQ(deux.Poids, 10);
  EXPECT_EQ(page.Lignes[0].Poids, 30);
  EXPECT_EQ(page.Lignes[6].Libelle, TraduireOuCle("WinBouclCoursImpair"));
  EXPECT_EQ(page.Criteres[9].ValeurParDefaut, OptionCalculDefautSelonDurees(contexte));
  EXPECT_EQ(page.CleLaisserTrous, "FicPreferencesPlacementLaisserTrousDemiHeure");
  EXPECT_EQ(page.CleMaxHoraireDeuxSemaines, "FicPreferencesPlacementMaxHoraire_AB");
  // The hidden criteria: 4 and 10 are driven by boxes, 8 has no row.
  for (std::uint32_t i : {0u, 4u, 8u, 10u}) EXPECT_FALSE(page.Criteres[i].Visible) << i;
  EXPECT_EQ(page.Criteres[4].ValeurParDefaut, 0);
  EXPECT_EQ(page.Criteres[10].ValeurParDefaut, -30);

  // One place a sequence of 30 minutes: six rows and the sequence's wording; the table is made
  // again by the next page, never kept from the last one.
  Infos().PasParSequence() = 1;
  Infos().DureeSequence() = 1.0 / 48;
  TPreferencesPlacement autre(contexte, Services, false);
  EXPECT_EQ(Criteres(autre), (std::vector<std::uint32_t>{1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(autre.Criteres[9].Libelle, TraduireOuCle("WinBouclCoursImpairSeq"));
  EXPECT_EQ(autre.CleLaisserTrous, "FicPreferencesPlacementLaisserTrousDemiSequence");
  EXPECT_EQ(autre.CleMaxHoraireDeuxSemaines, "FicPreferencesPlacementMaxHoraireSeq_AB");
  EXPECT_EQ(Criteres(page).size(), 7u);
}

TEST_F(PagePlacementTest, EachClickWritesItsSettingsInOneTransaction) {
  TPreferencesPlacement page(contexte, Services, false);
  // A new base: the defaults, fortnight courses grouped on the same place.
  EXPECT_TRUE(page.PreferencesParDefaut);
  EXPECT_TRUE(page.Choix.RegrouperCoursQuinzaine);
  EXPECT_FALSE(page.Choix.LaisserTrousDemiHeure);
  EXPECT_FALSE(page.Choix.RegrouperMiJournee);
  EXPECT_FALSE(page.Choix.PourLesClasses);

  EXPECT_TRUE(Cliquer(page, [](auto& c) { c.RegrouperCoursQuinzaine = false; }));
  EXPECT_EQ(OptionCalcul(Infos(), 10), 0);
  EXPECT_FALSE(page.Choix.RegrouperCoursQuinzaine);
  EXPECT_FALSE(page.PreferencesParDefaut);
  EXPECT_EQ(Comptee().Transactions, 1);
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"SignalerModification", "ReinitialiserStatistiquesRessources"}));
  EXPECT_TRUE(Cliquer(page, [](auto& c) { c.RegrouperCoursQuinzaine = true; }));
  EXPECT_EQ(OptionCalcul(Infos(), 10), -30);

  // Several settings at once, still one transaction.
  EXPECT_TRUE(Cliquer(page, [](auto& c) {
    c.LaisserTrousDemiHeure = true;
    c.RegrouperMiJournee = true;
    c.RepartirMemeMatiere = true;
    c.MaxHoraireRessourcesSemaine = true;
    c.PourLesClasses = true;
  }));
  EXPECT_EQ(Comptee().Transactions, 1);
  EXPECT_EQ(OptionCalcul(Infos(), 4), -200);
  EXPECT_NE(Infos().RegrouperMiJournee(), 0);
  EXPECT_EQ(Infos().OptionsQuinzaine(), 1 | 4 | 8);
  EXPECT_EQ(Infos().CompterTrousDPClasses(), 0);
  EXPECT_NE(Infos().CompterTrousDPProfs(), 0);
  EXPECT_TRUE(page.Choix.MaxHoraireRessourcesSemaine);
  EXPECT_FALSE(page.Choix.MaxHoraireMatieresSemaine);
  // A weight set elsewhere: the box reads ticked for any negative weight; the next click
  // writes the country's weight.
  ASSERT_TRUE(ReglageReussi(SetOptionCalcul(contexte, Infos(), 4, -1)));
  page.Actualiser();
  EXPECT_TRUE(page.Choix.LaisserTrousDemiHeure);
  EXPECT_TRUE(Cliquer(page, [](auto&) {}));
  EXPECT_EQ(OptionCalcul(Infos(), 4), -200);
  // The same choice again changes nothing and signals nothing.
  EXPECT_FALSE(Cliquer(page, [](auto&) {}));
  EXPECT_TRUE(Services.Appels.empty());

  Comptee().Transactions = 0;
  EXPECT_TRUE(page.ReinitialiserPreferences());
  EXPECT_EQ(Comptee().Transactions, 1);
  EXPECT_TRUE(page.PreferencesParDefaut);
  EXPECT_EQ(Infos().OptionsQuinzaine(), 0);
  EXPECT_EQ(OptionCalcul(Infos(), 4), 0);
  EXPECT_EQ(OptionCalcul(Infos(), 10), -30);
  EXPECT_EQ(Infos().RegrouperMiJournee(), 0);
  EXPECT_NE(Infos().CompterTrousDPClasses(), 0);
}

TEST_F(PagePlacementTest, WeightsAreTypedAsTheRowShowsThemAndHeldToItsRange) {
  TPreferencesPlacement page(contexte, Services, false);
  struct Cas {
    std::size_t Ligne;
    const char* Texte;
    bool Change;
    std::uint32_t Critere;
    std::int32_t Stocke;
  };
  const Cas cas[] = {
      {2, "25", true, 2, -25},                                // criterion 2 shows the opposite
      {2, " 40 ", true, 2, -40},                              // trimmed
      {2, "4a", false, 2, -40},                               // not an integer: nothing
      {2, "", false, 2, -40},    {3, "9999", true, 3, -500},  // beyond the range shown: its bound
      {1, "-5", true, 1, 0},                                  // criterion 1 as stored, at least 0
      {4, "+60", true, 5, 60},                                // row 4: criterion 5
      {8, "3", false, 1, 0},                                  // no such row
  };
  for (const Cas& c : cas) {
    Services.Appels.clear();
    EXPECT_EQ(page.SaisirPoids(c.Ligne, c.Texte), c.Change) << c.Texte;
    EXPECT_EQ(OptionCalcul(Infos(), c.Critere), c.Stocke) << c.Texte;
    EXPECT_EQ(Services.Appels.size(), c.Change ? 1u : 0u) << c.Texte;
  }
  EXPECT_EQ(page.Lignes[1].Poids, 40);
  EXPECT_FALSE(page.CriteresParDefaut);

  Comptee().Transactions = 0;
  EXPECT_TRUE(page.ReinitialiserCriteres());
  EXPECT_EQ(Comptee().Transactions, 1);
  EXPECT_TRUE(page.CriteresParDefaut);
  EXPECT_EQ(OptionCalcul(Infos(), 2), -10);
  EXPECT_EQ(OptionCalcul(Infos(), 9), page.Criteres[9].ValeurParDefaut);
  // The criteria driven by boxes keep their weights.
  EXPECT_EQ(OptionCalcul(Infos(), 10), -30);
  Services.Appels.clear();
  page.DoubleClicGrille();
  EXPECT_EQ(Services.Appels, std::vector<std::string>{"SignalerModification"});
}

TEST_F(PagePlacementTest, InConsultationThePreferencesAreNotWritten) {
  TPreferencesPlacement page(contexte, Services, true);
  EXPECT_FALSE(Cliquer(page, [](auto& c) { c.RegrouperCoursQuinzaine = false; }));
  EXPECT_FALSE(page.ReinitialiserPreferences());
  EXPECT_EQ(OptionCalcul(Infos(), 10), -30);
  EXPECT_EQ(Comptee().Transactions, 0);
  EXPECT_TRUE(Services.Appels.empty());
  EXPECT_TRUE(page.Choix.RegrouperCoursQuinzaine);
}

class SessionPlacementEssai : public ISessionPlacementManuel {
 public:
  TValeursPlacementManuel Lire() override { return Valeurs; }
  void Ecrire(const TValeursPlacementManuel& v) override {
    Valeurs = v;
    ++Ecritures;
  }
  TValeursPlacementManuel Valeurs;
  int Ecritures = 0;
};

TEST(PagePlacementManuel, SessionPreferencesOfPlacingByHand) {
  SessionPlacementEssai s;
  TValeursPlacementManuel& p = s.Valeurs;
  TPagePlacementManuel page(&s, false);
  // A session's start: locked courses may be unplaced and moved, neither state for courses
  // placed by hand.
  EXPECT_EQ(page.Valeurs, TValeursPlacementManuel{});
  EXPECT_TRUE(page.Valeurs.DeplacerCoursVerrouilles);
  EXPECT_FALSE(page.DeplacementActif);
  EXPECT_FALSE(page.EtatImpose || page.EtatToujoursPose);
  EXPECT_TRUE(page.CasesActives);

  page.CocherVerrouillage(true);
  EXPECT_TRUE(p.NePasDepositionnerCoursVerrouilles);
  EXPECT_TRUE(page.DeplacementActif);
  page.CocherDeplacement(false);
  EXPECT_FALSE(p.DeplacerCoursVerrouilles);
  // Unticking the first box forces moving on and disables the second.
  page.CocherVerrouillage(false);
  EXPECT_FALSE(p.NePasDepositionnerCoursVerrouilles);
  EXPECT_TRUE(p.DeplacerCoursVerrouilles);
  EXPECT_FALSE(page.DeplacementActif);
  page.CocherDeplacement(false);
  EXPECT_TRUE(p.DeplacerCoursVerrouilles);

  // The two states of courses placed by hand exclude each other.
  struct Cas {
    int Tag;
    bool Coche;
    std::uint8_t Etat;
  };
  for (const Cas c :
       {Cas{1, true, 1}, Cas{2, true, 2}, Cas{2, false, 3}, Cas{2, true, 2}, Cas{1, true, 1}, Cas{1, false, 3}}) {
    page.CocherEtat(c.Tag, c.Coche);
    EXPECT_EQ(p.EtatCoursPosesALaMain, c.Etat) << c.Tag << c.Coche;
    EXPECT_EQ(page.EtatImpose, c.Etat == 1);
    EXPECT_EQ(page.EtatToujoursPose, c.Etat == 2);
  }
  page.CocherNePasAnnulerGenants(true);
  EXPECT_TRUE(p.NePasAnnulerCoursGenants);

  // In consultation, or without a session, nothing changes.
  const int ecritures = s.Ecritures;
  TPagePlacementManuel consultation(&s, true);
  EXPECT_FALSE(consultation.CasesActives);
  consultation.CocherNePasAnnulerGenants(false);
  consultation.CocherEtat(2, true);
  consultation.CocherVerrouillage(true);
  EXPECT_EQ(s.Ecritures, ecritures);
  EXPECT_TRUE(p.NePasAnnulerCoursGenants);
  TPagePlacementManuel sans(nullptr, false);
  EXPECT_FALSE(sans.CasesActives);
  sans.CocherVerrouillage(true);
  EXPECT_EQ(sans.Valeurs, TValeursPlacementManuel{});
}

}  // namespace
}  // namespace brevanor
