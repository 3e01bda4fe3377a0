// The meeting placement and general preferences pages without a window, on a school built
// through the product's orders: the session's manual-placement preferences, the compaction
// bits of the base one setting order a click, the week names, the print alert's bounds, the
// MEF source and its hiding, the program-wide switches, student management switched off only
// after its confirmation, with the head counts the students gave, and consultation.
#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/courses/Eleves.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Etablissements.h"
#include "ui/parameters/models/EcolePauses.h"
#include "ui/parameters/models/PagePreferencesGenerales.h"
#include "ui/parameters/models/PagePreferencesRencontre.h"
#include "ui/resources/models/GestionEleve.h"

namespace brevanor {
namespace {

// Lire hands out a copy, so a change made by the page reaches P through Ecrire and cannot slip in
// by altering what was read.
class SessionEssai : public ISessionRencontres {
 public:
  TPreferencesRencontres Lire() override { return P; }
  void Ecrire(const TPreferencesRencontres& p) override { P = p; }
  TPreferencesRencontres P;
};

class PreferencesRencontreTest : public essai::EcolePauses {
 protected:
  SessionEssai Session;
  // Bound to the record inside Session, which must be declared first as members are initialised in
  // that order. Ecrire assigns into the same object, so the reference shows the latest write.
  TPreferencesRencontres& Preferences = Session.P;
};

// Moving locked meetings can be refused while the lock box is ticked. The test stores that
// refusal, then unticks the lock: the preference goes back to true and its box is disabled, so a
// later click on it is turned down with false.
TEST_F(PreferencesRencontreTest, UncheckingTheLockTurnsMovingOnAndDisablesItsBox) {
  TPagePreferencesRencontre p(contexte, &Session, false);
  // The session's start: off, on, 3.
  EXPECT_FALSE(p.Verrouillage);
  EXPECT_TRUE(p.Deplacement);
  EXPECT_FALSE(p.DeplacementActif);
  EXPECT_FALSE(p.EtatImpose);
  EXPECT_TRUE(p.CocherVerrouillage(true));
  EXPECT_TRUE(p.DeplacementActif);
  EXPECT_TRUE(p.CocherDeplacement(false));
  EXPECT_EQ(Preferences.DeplacerVerrouillees, false);
  EXPECT_TRUE(p.CocherVerrouillage(false));
  EXPECT_EQ(Preferences.NePasDepositionnerVerrouillees, false);
  EXPECT_EQ(Preferences.DeplacerVerrouillees, true);
  EXPECT_TRUE(p.Deplacement);
  EXPECT_FALSE(p.DeplacementActif);
  EXPECT_FALSE(p.CocherDeplacement(false));  // its box is disabled
  EXPECT_TRUE(p.CocherEtatImpose(true));
  EXPECT_EQ(Preferences.EtatPoseesALaMain, 1);
  EXPECT_TRUE(p.CocherEtatImpose(false));
  // Unticking gives back 3, the value the session started with; ticking gave 1.
  EXPECT_EQ(Preferences.EtatPoseesALaMain, 3);
}

// The options go from 0 to 1 with the teachers, to 3 with the parents, then to 2 once the teachers
// are unticked: each click changes its own bit and leaves the other as it was.
TEST_F(PreferencesRencontreTest, BothCompactionBoxesGiveBitsOneAndTwoOneOrderAClick) {
  ASSERT_TRUE(ReglageReussi(ModifierOptionsRencontres(contexte, Infos(), 3, 1)));
  TPagePreferencesRencontre p(contexte, &Session, false);
  EXPECT_FALSE(p.CompacterPourProfesseurs);
  // Each order of the current base runs as a transaction of its own.
  const auto ordres = [&] { return Comptee().Transactions; };
  // The count is reset after the options are prepared and the page is built, so it covers the
  // clicks alone.
  Comptee().Transactions = 0;
  const int avant = ordres();
  EXPECT_TRUE(p.CocherCompaction(TPagePreferencesRencontre::CompacterProfesseurs, true));
  EXPECT_EQ(ordres(), avant + 1);
  EXPECT_TRUE(p.CocherCompaction(TPagePreferencesRencontre::CompacterParents, true));
  EXPECT_EQ(ordres(), avant + 2);
  EXPECT_EQ(Infos().OptionsRencontres(), 3);
  EXPECT_TRUE(p.CompacterPourParents);
  // The box is already ticked: the click returns false and sends no order.
  EXPECT_FALSE(p.CocherCompaction(TPagePreferencesRencontre::CompacterParents, true));
  EXPECT_EQ(ordres(), avant + 2);
  EXPECT_TRUE(p.CocherCompaction(TPagePreferencesRencontre::CompacterProfesseurs, false));
  EXPECT_EQ(Infos().OptionsRencontres(), 2);
}

TEST_F(PreferencesRencontreTest, InConsultationNothingChanges) {
  TPagePreferencesRencontre p(contexte, &Session, true);
  // A copy on purpose: Preferences refers to the live record, and a reference here would be
  // compared with itself.
  const TPreferencesRencontres avant = Preferences;
  const std::uint8_t options = Infos().OptionsRencontres();
  EXPECT_FALSE(p.CocherVerrouillage(true));
  EXPECT_FALSE(p.CocherEtatImpose(true));
  EXPECT_FALSE(p.CocherCompaction(TPagePreferencesRencontre::CompacterParents, true));
  EXPECT_TRUE(Preferences == avant);
  EXPECT_EQ(Infos().OptionsRencontres(), options);
}

// ---- General preferences

class DialoguesElevesEssai : public IDialoguesGestionEleve {
 public:
  bool Confirmer(const std::string&) override { return true; }
  // Notes the question and leaves the extra box unticked. Reponse starts at false, so a test that
  // does not set it plays a user who refuses.
  bool ConfirmerAvecCase(const std::string& texte, const std::string&, bool& coche) override {
    Questions.push_back(texte);
    coche = false;
    return Reponse;
  }
  bool InformerAvecCase(const std::string&, const std::string&) override { return false; }
  void ReorganiserPartiesEnCommun(TNetBase*, TGestionEleve&) override {}
  std::string NomBaseAdministrative() override { return {}; }
  void AfficherOnglet(const std::string&, const std::string&) override {}
  std::vector<std::string> Questions;
  bool Reponse = false;
};

// Keeps the options in memory and logs the calls in order, so a test can check what was applied
// and in which sequence. The window flags are merged with OR: they tell which were raised, not how
// many times.
class ServicesGenerauxEssai : public IServicesPreferencesGenerales {
 public:
  TOptionsProgramme Options() override { return Gardees; }
  bool DefinirOptions(const TOptionsProgramme& o) override { return Gardees = o, true; }
  bool Fonctionnalite(std::string_view cle) override { return Fonctionnalites.contains(std::string(cle)); }
  IDialoguesGestionEleve& DialoguesEleves() override { return Dialogues; }
  void AppliquerSaisieGlobale(bool minutes) override { Appels.push_back(minutes ? "minutes" : "centiemes"); }
  void RechargerImages() override { Appels.push_back("images"); }
  void AjouterModificationFenetre(std::uint8_t d) override { Drapeaux |= d; }
  void ActualiserApresGestionEleves() override { Appels.push_back("eleves"); }
  void SignalerModification() override { Appels.push_back("modifiee"); }
  TOptionsProgramme Gardees;
  // Enough for a page to show both the MEF choice and the service distribution; a test empties the
  // set to hide them.
  std::set<std::string> Fonctionnalites{"ImportGEP", "RepartitionService"};
  DialoguesElevesEssai Dialogues;
  std::vector<std::string> Appels;
  std::uint8_t Drapeaux = 0;
};

class PreferencesGeneralesTest : public essai::EcolePauses {
 protected:
  ServicesGenerauxEssai Generaux;
};

TEST_F(PreferencesGeneralesTest, TheMEFSourceFollowsHowTheBaseWasBuiltAndHidesWithoutItsFeatures) {
  EXPECT_EQ(TPagePreferencesGenerales::NomSourceMEF(OrigineNouvelleBase, false), "GEP / STS");
  EXPECT_EQ(TPagePreferencesGenerales::NomSourceMEF(OrigineNouvelleBase, true), "PROECO / STS");
  EXPECT_EQ(TPagePreferencesGenerales::NomSourceMEF(OrigineGEP, false), "GEP");
  EXPECT_EQ(TPagePreferencesGenerales::NomSourceMEF(OrigineSTSWEB, true), "STS");
  ASSERT_TRUE(ReglageReussi(SetConformiteMEF(contexte, Infos(), true)));
  {
    TPagePreferencesGenerales p(contexte, Generaux, false);
    EXPECT_TRUE(p.MEFVisible);
    EXPECT_TRUE(p.RepartitionVisible);
    EXPECT_TRUE(p.ConformiteMEF);
    EXPECT_TRUE(p.ChoisirConformiteMEF(false));
    EXPECT_FALSE(Infos().ConformiteMEF());
    // Leaves the setting on, so that the check after the features are removed has something to see
    // change.
    EXPECT_TRUE(p.ChoisirConformiteMEF(true));
  }
  Generaux.Fonctionnalites = {};
  // Building the page is what writes here: with the MEF choice hidden, the conformity left on
  // above is stored as off before any click.
  TPagePreferencesGenerales p(contexte, Generaux, false);
  EXPECT_FALSE(p.MEFVisible);
  EXPECT_FALSE(p.RepartitionVisible);
  EXPECT_FALSE(Infos().ConformiteMEF());
  EXPECT_FALSE(p.ChoisirConformiteMEF(true));
  // This feature alone brings the MEF choice back, without ImportGEP.
  Generaux.Fonctionnalites = {"ImportExportPROSEC"};
  EXPECT_TRUE(TPagePreferencesGenerales(contexte, Generaux, false).MEFVisible);
}

TEST_F(PreferencesGeneralesTest, WeekNamesAndThePrintAlertGoThroughTheirSettingsWithinTheirBounds) {
  TPagePreferencesGenerales p(contexte, Generaux, false);
  EXPECT_TRUE(p.ChangerSemaine(false, "Paire"));
  EXPECT_TRUE(p.ChangerSemaine(true, "Impaire"));
  EXPECT_EQ(Infos().NomSemaineQ1(), "Paire");
  EXPECT_EQ(Infos().NomSemaineQ2(), "Impaire");
  // The name is already stored: the call returns false and does not signal a modification, hence
  // two signals below for three calls.
  EXPECT_FALSE(p.ChangerSemaine(true, "Impaire"));
  EXPECT_EQ(std::count(Generaux.Appels.begin(), Generaux.Appels.end(), "modifiee"), 2);
  // Ten characters at most.
  (void)p.ChangerSemaine(false, "Semaine paire");
  EXPECT_EQ(Infos().NomSemaineQ1(), "Semaine pa");
  EXPECT_TRUE(p.CocherAlerteImpression(!p.AlerteImpression));
  EXPECT_EQ(Infos().AlerteImpression() != 0, p.AlerteImpression);
  struct Cas {
    double valeur;
    std::int32_t stockee;
  };
  // The order of the rows matters, since a refused value leaves the previous one stored. 25.7 is
  // truncated to 25, 0 and 101 are out of range and keep 25, 100 and 1 are the accepted ends, and
  // -3 keeps the 1 just before it.
  for (const Cas& c : {Cas{25.7, 25}, Cas{0, 25}, Cas{101, 25}, Cas{100, 100}, Cas{1, 1}, Cas{-3, 1}}) {
    (void)p.ChangerLimiteImpression(c.valeur);
    EXPECT_EQ(Infos().LimiteAlerteImpression(), c.stockee) << c.valeur;
  }
}

TEST_F(PreferencesGeneralesTest, ProgramWideSwitchesAreKeptAndApplied) {
  TPagePreferencesGenerales p(contexte, Generaux, false);
  EXPECT_TRUE(p.CocherNePasConfirmer(true));
  // The box is worded as a negative, so ticking it stores false.
  EXPECT_FALSE(Generaux.Gardees.AfficherConfirmations);
  EXPECT_TRUE(p.ChoisirSaisieMinutes(false));
  EXPECT_FALSE(Generaux.Gardees.SaisieEnMinutes);
  // Choosing the entry already in use returns false and applies nothing, so "centiemes" appears
  // once in the calls below.
  EXPECT_FALSE(p.ChoisirSaisieMinutes(false));
  EXPECT_TRUE(p.CocherRepartition(true));
  EXPECT_TRUE(Generaux.Gardees.AfficherRepartition);
  EXPECT_TRUE(p.CocherAdaptationCouleurs(true));
  EXPECT_TRUE(Generaux.Gardees.AdaptationCouleurs);
  EXPECT_EQ(Generaux.Drapeaux, 4);
  EXPECT_EQ(Generaux.Appels, (std::vector<std::string>{"centiemes", "modifiee", "images"}));
}

// Starts from a class with two linked students, management on and no head count entered. The
// calculated count is kept in Calcule for the tests to compare with the entered one.
class GestionElevesTest : public PreferencesGeneralesTest {
 protected:
  void SetUp() override {
    PreferencesGeneralesTest::SetUp();
    ASSERT_TRUE(ReglageReussi(SetGestionEleves(contexte, Infos(), true)));
    Classe = ecole.Classes.at(0);
    for (const char* nom : {"Martin", "Bernard"}) {
      TypeEleve e = TEleve::Vierge(base);
      EcrireTexteCourt(&e.Nom, 25, nom);
      TResultatParCode* r = nullptr;
      ASSERT_TRUE(TEleve::CreerSurModele(base, e, &r)) << (r != nullptr ? r->Message() : "");
      Liberer(r);
      // The student is taken from the table's current record, so the link must be made right after
      // the creation, while the cursor is still on that student.
      ASSERT_TRUE(CreerRelationRessourceEleve(base, Classe, TypeQo::ArticleCourant(TEleve::Table(base)->Curseur()), 2));
    }
    // Run once both links exist, as the count read below depends on them.
    RecalculerEffectifs(base);
    ASSERT_EQ(TAccesClasses::GetEffectifSaisi(base, Classe), 0u);
    Calcule = EffectifCalcule(base, 2, Classe);
    // Reset last, so the orders that built the students are not counted as the page's own.
    Comptee().Transactions = 0;
  }
  std::uint32_t Classe = 0, Calcule = 0;
};

// The dialog keeps its default refusal. One question is asked, then the box, the stored setting,
// the entered head count and the students must all be as before.
TEST_F(GestionElevesTest, RefusingTheAbandonLeavesManagementOnAndTheBaseUnchanged) {
  TPagePreferencesGenerales p(contexte, Generaux, false);
  ASSERT_TRUE(p.GestionEleves);
  const auto reglages = Infos().InfosGestionEleves;
  EXPECT_FALSE(p.CocherGestionEleves(false));
  EXPECT_EQ(Generaux.Dialogues.Questions.size(), 1u);
  EXPECT_TRUE(p.GestionEleves);
  EXPECT_TRUE(LireChamp<ChampGestionEleves>(Infos()));
  EXPECT_EQ(Infos().InfosGestionEleves, reglages);
  EXPECT_EQ(TAccesClasses::GetEffectifSaisi(base, Classe), 0u);
  EXPECT_EQ(TEleve::Nombre(base), 2u);
}

TEST_F(GestionElevesTest, AcceptingTheAbandonWritesTheSettingAndTheStudentsHeadCountsAsOneChange) {
  // The entered count starts at 0, so a calculated count of 2 ensures that the equality checked
  // after the abandon comes from a real write.
  ASSERT_EQ(Calcule, 2u);
  Generaux.Dialogues.Reponse = true;
  TPagePreferencesGenerales p(contexte, Generaux, false);
  EXPECT_TRUE(p.CocherGestionEleves(false));
  // A single transaction covers both the setting and the head counts, so management cannot end up
  // off with the counts missing.
  EXPECT_EQ(Comptee().Transactions, 1);
  EXPECT_FALSE(LireChamp<ChampGestionEleves>(Infos()));
  EXPECT_EQ(TAccesClasses::GetEffectifSaisi(base, Classe), Calcule);
  EXPECT_EQ(Generaux.Appels, (std::vector<std::string>{"eleves", "modifiee"}));
  // On again: the students list's start accepted.
  EXPECT_TRUE(p.CocherGestionEleves(true));
  EXPECT_TRUE(LireChamp<ChampGestionEleves>(Infos()));
}

TEST_F(GestionElevesTest, InConsultationNothingIsWritten) {
  // The dialog would accept, so what stops the change is the consultation; the empty question list
  // shows that it is tested before the user is asked.
  Generaux.Dialogues.Reponse = true;
  TPagePreferencesGenerales p(contexte, Generaux, true);
  EXPECT_FALSE(p.CocherGestionEleves(false));
  EXPECT_FALSE(p.ChangerSemaine(false, "X"));
  EXPECT_FALSE(p.CocherNePasConfirmer(true));
  EXPECT_TRUE(Generaux.Dialogues.Questions.empty());
  EXPECT_TRUE(LireChamp<ChampGestionEleves>(Infos()));
  EXPECT_TRUE(Generaux.Gardees.AfficherConfirmations);
}

}  // namespace
}  // namespace brevanor
