/*
 * Drives the model of the automatic placement window with a fake application, a fake launcher and
 * a clock set by hand. A click on launch goes through the model to the launcher, whose Pilote
 * function plays the calculation and reports back through the ISuiviCalculPlacement it receives.
 * Inside that function a test can change phase, click buttons and poll for interruption as if a
 * run were in progress. Some tests skip the launcher and call the phase methods on the model
 * directly. Settings and counts that the window reads when shown are put in the fakes before it is
 * opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/models/ModeleCalculPlacement.h"
#include "engine/models/OutilsModelesCalculEssai.h"

using namespace brevanor;

namespace {

// Settings are plain fields that the model reads and writes through the overrides, so a test can
// prepare them before a launch and check what was stored after it. Actions leave a journal letter
// or an entry in Suivies.
class TApplicationPlacementEssai : public essai::TApplicationModeleEssai<IApplicationCalculPlacement> {
 public:
  bool ArretPremierEchec() override { return Arret; }
  void DefinirArretPremierEchec(bool arret) override { Arret = arret; }
  std::int32_t PassesResoluteurIntegre() override { return Passes; }
  void DefinirPassesResoluteurIntegre(std::int32_t passes) override { Passes = passes; }
  TOptionsDebugCalcul OptionsDebug() override { return Debug; }
  bool DemiPensionActive() override { return DemiPension; }
  bool MaximaDemiPension() override { return true; }
  bool AvecRecreations() override { return false; }
  bool SitesGeres() override { return true; }
  bool CriteresParDefaut() override { return true; }
  bool AffichageListeCours() override { return ListeCours; }
  void PreparerFermetureGrilleZoom() override { Journal += "Z"; }
  void MontrerCoursDansFiche(std::uint32_t) override { Journal += "C"; }
  std::vector<TRessourceSuivie> RessourcesDuCours(std::uint32_t) override { return Ressources; }
  // Fixed at 7 for every course, which is the last number in the step by step text "12 NU -5 PP
  // 7".
  std::uint32_t NombrePlacesCours(std::uint32_t) override { return 7; }
  void SuivreRessource(const TRessourceSuivie& r) override { Suivies.push_back(r); }
  std::int32_t CurseurEcran() override { return Curseur; }
  void DefinirCurseurEcran(std::int32_t c) override { Curseur = c; }
  std::int32_t CurseurDemarrage() override { return 0; }

  bool Arret = false, DemiPension = false, ListeCours = true;
  // The cursor starts at a value different from the start-up cursor, 0, so that both the change
  // and its restoration can be seen.
  std::int32_t Passes = 2, Curseur = -11;
  TOptionsDebugCalcul Debug;
  std::vector<TRessourceSuivie> Ressources;
  std::vector<TRessourceSuivie> Suivies;
};

class TLanceurPlacementEssai : public ILanceurCalcul {
 public:
  // These two indices must be found in CoursMisDeCote while the window is shown, then come back
  // through RestaurerExtraction when it is hidden.
  std::vector<std::uint32_t> RetirerCoursFixesDeLExtraction() override { return {4, 9}; }
  void RestaurerExtraction(std::span<const std::uint32_t> cours) override {
    // A span does not own its elements and the model empties its own list when hidden, so the
    // indices are copied to remain readable afterwards.
    Restaures.assign(cours.begin(), cours.end());
  }
  TComptesEtats CompterEtatsCours() override { return Comptes; }
  void RemettreEchecsANonPlaces() override { ++Prepasses; }
  void LancerPlacementAutomatique(ISuiviCalculPlacement* suivi, std::uint8_t options) override {
    // Recorded before Pilote runs, so a launch whose driver throws is still counted.
    Options.push_back(options);
    // Without a Pilote the launch returns at once, like a calculation with nothing to do.
    if (Pilote) Pilote(*suivi);
  }

  TComptesEtats Comptes;
  std::uint32_t Prepasses = 0;
  std::vector<std::uint8_t> Options;
  std::vector<std::uint32_t> Restaures;
  std::function<void(ISuiviCalculPlacement&)> Pilote;
};

struct ModelePlacementFixture {
  ModelePlacementFixture() : Reponses(Contexte) {
    // The clock reads Ms at each call, so a test moves time by changing that field. The lambda
    // keeps the fixture's address, so the fixture must stay where it was built. It is installed
    // before the model is created.
    Contexte.DefinirHorlogeStable([this] { return Ms; });
    Modele = CreerPossede<TModeleCalculPlacement>(Contexte, Application, Lanceur);
  }
  void Ouvrir() {
    Modele->Creer();
    Modele->Montrer();
    Application.Journal.clear();
  }
  TContexteApplication Contexte;
  std::uint64_t Ms = 1000;
  TApplicationPlacementEssai Application;
  TLanceurPlacementEssai Lanceur;
  essai::TReponsesModeleEssai Reponses;
  // Declared last so that the model is destroyed first, while the context, application and
  // launcher it was given still exist.
  TPossede<TModeleCalculPlacement> Modele;
};

}  // namespace

TEST(ModeleCalculPlacement, LancementRefuseOuAbandonneSansRienChanger) {
  struct Cas {
    const char* Nom;
    bool LectureSeule, Substituts, Exclusivite;
    std::int32_t Reponse;
    std::string Journal;
    std::size_t Questions;
  };
  // The rows fix the order of the checks. Read-only comes first, since substitutes are also
  // present there and yet a single message appears. Keeping the substitutes gives up before
  // exclusive use is requested, hence the empty journal. In the last row there is nothing to ask,
  // and the request itself logs E before being refused.
  const Cas cas[] = {
      {"lecture seule", true, true, true, ReponseModeleOui, "", 1},
      {"aménagements gardés", false, true, true, ReponseModeleNon, "", 1},
      {"exclusivité refusée", false, false, false, ReponseModeleOui, "E", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ModelePlacementFixture f;
    f.Application.LectureSeule = c.LectureSeule;
    f.Application.Substituts = c.Substituts;
    f.Application.Exclusivite = c.Exclusivite;
    f.Ouvrir();
    f.Reponses.Script = {c.Reponse};
    f.Modele->CliquerLancer();
    EXPECT_EQ(f.Application.Journal, c.Journal);
    EXPECT_EQ(f.Reponses.Questions.size(), c.Questions);
    EXPECT_TRUE(f.Lanceur.Options.empty());
    EXPECT_EQ(f.Modele->EtatCalcul, EtatFenetreRepos);
    EXPECT_TRUE(f.Modele->BoutonLancerActif);
  }
  ModelePlacementFixture f;
  f.Application.LectureSeule = true;
  f.Ouvrir();
  f.Modele->CliquerLancer();
  // A count of one question would also fit the substitutes prompt, so the text is checked to prove
  // that the read-only message was the one shown.
  EXPECT_NE(f.Reponses.Questions.at(0).find("lecture seule"), std::string::npos);
}

TEST(ModeleCalculPlacement, LancementCompletDansSaGardeEtOptionsDuPilote) {
  ModelePlacementFixture f;
  f.Application.AnneeComplete = false;
  f.Application.Substituts = true;
  f.Application.Arret = true;
  f.Application.Debug.PassesResoluteur = 5;
  f.Ouvrir();
  EXPECT_EQ(f.Modele->LabelTitre, "Calcul sur les cours extraits de la période Trimestre 2");
  EXPECT_EQ(f.Modele->LabelCoursTous, "De la période");
  EXPECT_TRUE(f.Modele->CheckBoxArretSur1Echec);
  EXPECT_TRUE(f.Modele->CheckBoxResoluteurIntegre);
  f.Modele->CheckBoxFamilleCoursDeplaces = true;
  f.Reponses.Script = {ReponseModeleOui};
  std::string pendant;
  // Stays installed for all three launches of this test, so the checks on the disabled buttons and
  // settings are repeated in each run.
  f.Lanceur.Pilote = [&](ISuiviCalculPlacement&) {
    pendant = f.Modele->TexteBoutonAnnuler;
    EXPECT_FALSE(f.Modele->BoutonLancerActif);
    EXPECT_FALSE(f.Modele->ReglagesActifs);
    EXPECT_EQ(f.Modele->EtatCalcul, EtatFenetrePlacement);
  };
  f.Modele->CliquerLancer();
  // Fatal on purpose, because the next check indexes the first question.
  ASSERT_EQ(f.Reponses.Questions.size(), 1u);
  EXPECT_NE(f.Reponses.Questions[0].find("Les aménagements semaine par semaine de la période active seront supprimés."), std::string::npos);
  EXPECT_EQ(f.Application.CleExclusivite, "FicCalculNecessiteModeExclusif");
  // Exclusive use, tasks and batch, substitutes deleted, card hidden, marks cleared; after the
  // run the displays, then the batch closed and the tasks resumed.
  EXPECT_EQ(f.Application.Journal, "ESLXFDAFTR");
  EXPECT_EQ(pendant, "Interrompre");
  EXPECT_EQ(f.Modele->TexteBoutonAnnuler, "Fermer");
  // The value 4 goes with stopping at the first failure and 8 with the resolver, hence 12 here.
  // Once the resolver is unticked below, only 4 remains.
  EXPECT_EQ(f.Lanceur.Options, (std::vector<std::uint8_t>{4 | 8}));
  EXPECT_EQ(f.Lanceur.Prepasses, 1u);
  // With the resolver box ticked, the launch stores the pass count of the debug options, so 5
  // replaces the initial 2.
  EXPECT_EQ(f.Application.Passes, 5);
  // This box is good for one run: it was ticked before the launch and is cleared by the end of it.
  EXPECT_FALSE(f.Modele->CheckBoxFamilleCoursDeplaces);
  EXPECT_TRUE(f.Modele->PeutFermer());

  // The pre-pass runs once until the option is clicked again; unticking the resolver stores 0.
  f.Modele->CheckBoxResoluteurIntegre = false;
  f.Modele->CliquerLancer();
  EXPECT_EQ(f.Lanceur.Prepasses, 1u);
  EXPECT_EQ(f.Application.Passes, 0);
  f.Modele->CliquerArretSur1Echec(true);
  f.Modele->CliquerLancer();
  EXPECT_EQ(f.Lanceur.Prepasses, 2u);
  EXPECT_EQ(f.Lanceur.Options, (std::vector<std::uint8_t>{12, 4, 4}));
  // Showing the window again reads the stored pass count, and 0 gives an unticked box.
  f.Modele->Montrer();
  EXPECT_FALSE(f.Modele->CheckBoxResoluteurIntegre);
}

TEST(ModeleCalculPlacement, PiloteQuiLeveLaisseLaFenetreFermable) {
  ModelePlacementFixture f;
  f.Ouvrir();
  f.Lanceur.Pilote = [](ISuiviCalculPlacement&) { throw std::runtime_error("panne"); };
  EXPECT_THROW(f.Modele->CliquerLancer(), std::runtime_error);
  // The final T and R are still logged after the exception, so the batch is closed and the tasks
  // are resumed. The A of a completed run, logged for the displays, is absent.
  EXPECT_EQ(f.Application.Journal, "ESLFTR");
  EXPECT_TRUE(f.Modele->PeutFermer());
  // A new launch starts normally.
  f.Lanceur.Pilote = nullptr;
  f.Modele->CliquerLancer();
  // Two entries: the launch that threw and this one.
  EXPECT_EQ(f.Lanceur.Options.size(), 2u);
}

TEST(ModeleCalculPlacement, OptionsDeDebugBornees) {
  struct Cas {
    std::int64_t Placement, Resoluteur, Passes;
    std::int64_t AttPlacement, AttResoluteur, AttPasses;
  };
  // Delays are accepted from 1 to 86400000 and passes from 1 to 100, both ends included. A value
  // outside is replaced by the default, not moved to the nearest bound: 86400001 gives 300000 and
  // 101 gives 2.
  const Cas cas[] = {
      {1, 86400000, 100, 1, 86400000, 100},
      {0, 86400001, 101, 30000, 300000, 2},
      {-5, -1, 0, 30000, 300000, 2},
  };
  for (const Cas& c : cas) {
    const TOptionsDebugCalcul b = OptionsDebugCalculBornees({true, c.Placement, c.Resoluteur, c.Passes});
    EXPECT_EQ(b.DelaiPlacement, c.AttPlacement);
    EXPECT_EQ(b.DelaiResoluteur, c.AttResoluteur);
    EXPECT_EQ(b.PassesResoluteur, c.AttPasses);
    EXPECT_TRUE(b.Debug);
  }
}

TEST(ModeleCalculPlacement, InterruptionSelonLaPhase) {
  struct Cas {
    std::uint8_t Phase;  // 0: idle
    std::int32_t Reponse;
    const char* Question;
    std::uint8_t Boutons;
    bool Demande, Arret;
  };
  // Demande is the request polled by the running phase and Arret the end of the whole calculation.
  // In phases 1 and 2 a Yes sets both, while in phase 3 it stops the optimisation alone. In phase
  // 4 the resolver stops whatever the answer, and only Yes also ends the calculation.
  const Cas cas[] = {
      {1, ReponseModeleOui, "Voulez-vous interrompre le placement automatique ?", BoutonsModeleOuiNon, true, true},
      {1, ReponseModeleNon, "Voulez-vous interrompre le placement automatique ?", BoutonsModeleOuiNon, false, false},
      {2, ReponseModeleOui, "Voulez-vous interrompre le reclassement et le placement automatique ?",
       BoutonsModeleOuiNon, true, true},
      {3, ReponseModeleOui, "Voulez-vous interrompre l'optimisation ?", BoutonsModeleOuiNon, true, false},
      {4, ReponseModeleOui, "Le résolveur va s'arrêter. Voulez-vous aussi arrêter tout le calcul ?",
       BoutonsModeleOuiNonAnnuler, true, true},
      {4, ReponseModeleNon, "Le résolveur va s'arrêter. Voulez-vous aussi arrêter tout le calcul ?",
       BoutonsModeleOuiNonAnnuler, true, false},
      {4, ReponseModeleAnnuler, "Le résolveur va s'arrêter. Voulez-vous aussi arrêter tout le calcul ?",
       BoutonsModeleOuiNonAnnuler, true, false},
  };
  for (const Cas& c : cas) {
    // The phase is converted to int because a std::uint8_t would be printed as a character.
    SCOPED_TRACE(testing::Message() << "phase " << int(c.Phase) << " réponse " << c.Reponse);
    ModelePlacementFixture f;
    f.Ouvrir();
    // The second answer is used only when the first refused the interruption, since the second
    // click then asks again. That is why the question count below is 1 or 2.
    f.Reponses.Script = {c.Reponse, ReponseModeleOui};
    f.Lanceur.Pilote = [&](ISuiviCalculPlacement& suivi) {
      suivi.ChangerPhase(1, true);
      if (c.Phase > 1) suivi.ChangerPhase(c.Phase, true);
      f.Modele->CliquerAnnuler();
      EXPECT_EQ(f.Modele->DemandeInterruption, c.Demande);
      EXPECT_EQ(f.Modele->ArretComplet, c.Arret);
      // Once interrupted, a second click asks nothing.
      f.Modele->CliquerAnnuler();
    };
    f.Modele->CliquerLancer();
    // Fatal on purpose, as the next two checks read element 0.
    ASSERT_FALSE(f.Reponses.Questions.empty());
    EXPECT_EQ(f.Reponses.Questions[0], c.Question);
    EXPECT_EQ(f.Reponses.Boutons[0], c.Boutons);
    EXPECT_EQ(f.Reponses.Questions.size(), c.Demande ? 1u : 2u);
    EXPECT_FALSE(f.Modele->Fermee);
  }
  // Idle: the zoom grid is prepared and the window closes, with no question.
  ModelePlacementFixture f;
  f.Ouvrir();
  f.Modele->CliquerAnnuler();
  EXPECT_TRUE(f.Reponses.Questions.empty());
  EXPECT_EQ(f.Application.Journal, "Z");
  EXPECT_TRUE(f.Modele->Fermee);
}

TEST(ModeleCalculPlacement, ResoluteurInterrompuParNonSeulOuParOuiToutLeCalcul) {
  // Both answers stop the resolver. They differ once phase 4 has ended: after No the poll reads
  // false again and the calculation goes on, after Yes it stays true.
  for (const std::int32_t reponse : {ReponseModeleNon, ReponseModeleOui}) {
    ModelePlacementFixture f;
    f.Ouvrir();
    f.Reponses.Script = {reponse};
    bool resoluteurArrete = false, suiteInterrompue = false;
    f.Lanceur.Pilote = [&](ISuiviCalculPlacement& suivi) {
      suivi.ChangerPhase(1, true);
      suivi.ChangerPhase(4, true);
      EXPECT_FALSE(suivi.EstInterrompu());
      f.Modele->CliquerAnnuler();
      resoluteurArrete = suivi.EstInterrompu();
      suivi.ChangerPhase(4, false);
      suiteInterrompue = suivi.EstInterrompu();
    };
    f.Modele->CliquerLancer();
    EXPECT_TRUE(resoluteurArrete);
    EXPECT_EQ(suiteInterrompue, reponse == ReponseModeleOui);
    // The next launch is never interrupted from the start.
    f.Lanceur.Pilote = [&](ISuiviCalculPlacement& suivi) { EXPECT_FALSE(suivi.EstInterrompu()); };
    f.Modele->CliquerLancer();
  }
}

TEST(ModeleCalculPlacement, PhasesEtLeursAffichages) {
  ModelePlacementFixture f;
  f.Ouvrir();
  // The model is driven directly, with no launch, so only the effect of each phase call is seen.
  TModeleCalculPlacement& m = *f.Modele;
  m.ChangerPhase(2, true);
  EXPECT_EQ(m.EtatCalcul, EtatFenetreReclassement);
  EXPECT_EQ(m.CouleurAReclasser, CouleurModeleVert);
  for (std::uint32_t n : {7u, 20u, 23u}) m.AfficherReste(n);
  EXPECT_EQ(m.LabelAReclasser, "20");  // multiples of 10 only
  m.ChangerPhase(2, false);
  // Leaving phase 2 returns to placement rather than to idle, unlike phase 3 further down.
  EXPECT_EQ(m.EtatCalcul, EtatFenetrePlacement);
  EXPECT_EQ(m.CouleurAReclasser, clBtnFace);
  m.ChangerPhase(4, true);
  EXPECT_EQ(f.Application.Curseur, 0);  // the application-start cursor during the resolver
  // Phase 4 borrows the two reclassification labels for its passes, so its end has to put back
  // both the caption and the empty count.
  EXPECT_EQ(m.LabelReclassement, "Passe du résolveur");
  EXPECT_EQ(m.LabelAReclasser, "0");
  EXPECT_EQ(m.CouleurReclassement, CouleurModeleRouge);
  m.SignalerTentative(2, 5);
  EXPECT_EQ(m.LabelAReclasser, "2/5");
  m.ChangerPhase(4, false);
  EXPECT_EQ(f.Application.Curseur, -11);
  EXPECT_EQ(m.LabelReclassement, "Reclassement des cours");
  EXPECT_EQ(m.LabelAReclasser, "");
  m.ChangerPhase(3, true);
  EXPECT_EQ(m.LabelPlacement, "Optimisation");
  EXPECT_EQ(m.CouleurGauge, CouleurModeleBleu);
  m.AfficherReste(40);
  m.AvancerJauge(2);
  // The remaining count of 40 sets the gauge in this phase, and the advance of 2 is added to it.
  EXPECT_EQ(m.GaugeCalculateur.Valeur, 42);
  m.ChangerPhase(3, false);
  EXPECT_EQ(m.EtatCalcul, EtatFenetreRepos);
  EXPECT_EQ(m.LabelPlacement, "Placement des cours");
  // Outside phase 3 the gauge does not move; outside phase 4 the attempts show nothing.
  m.AvancerJauge(5);
  m.SignalerTentative(3, 5);
  EXPECT_EQ(m.GaugeCalculateur.Valeur, 42);
  EXPECT_EQ(m.LabelAReclasser, "");
}

TEST(ModeleCalculPlacement, JaugesDeTempsSurHorlogeStablePresDuBouclageTrenteDeuxBits) {
  ModelePlacementFixture f;
  f.Application.Debug.DelaiPlacement = 100;
  f.Ouvrir();
  TModeleCalculPlacement& m = *f.Modele;
  // The limit passes 1000 ms later, well inside the 300000 ms of the resolver, so elapsed time is
  // right only if it is computed on 64 bits.
  f.Ms = 0xFFFFFFFFull - 1000;  // a 32-bit tick would wrap during the delay
  m.ChangerPhase(4, true);
  f.Ms += 299999;
  EXPECT_FALSE(m.EstInterrompu());
  EXPECT_EQ(m.JaugeResolution.Position(), 299999u);
  f.Ms += 1;
  EXPECT_TRUE(m.EstInterrompu());  // expired when the elapsed time reaches the delay
  EXPECT_EQ(m.JaugeResolution.Position(), 300000u);
  m.ChangerPhase(4, false);
  EXPECT_FALSE(m.EstInterrompu());  // the limit ended only the resolver

  // Phase 1: the gauge only shows; its expiry interrupts nothing.
  m.ChangerPhase(1, true);
  EXPECT_EQ(m.LabelResolution, "Recherche de places");
  EXPECT_TRUE(m.JaugeResolutionVisible);
  // 500 ms is well past the 100 ms placement delay set above, so the gauge has expired when the
  // poll is made.
  f.Ms += 500;
  EXPECT_FALSE(m.EstInterrompu());
  EXPECT_TRUE(m.JaugeResolution.Expiree());

  // The resolver's last attempt fills its gauge: the next poll stops it.
  m.ChangerPhase(4, true);
  // The clock has not moved since the phase began, so the expiry can only come from this attempt.
  m.SignalerTentative(0, 2);
  EXPECT_TRUE(m.EstInterrompu());
}

TEST(ModeleCalculPlacement, CompteursEtExtraction) {
  ModelePlacementFixture f;
  // Five states are folded into four pairs, extracted then all. The second pair fits the sum of
  // two states, 2 + 3 = 5 and 20 + 30 = 50, and the four extracted figures then add up to the
  // total of 15.
  f.Lanceur.Comptes.Extraits = {1, 2, 3, 4, 5};
  f.Lanceur.Comptes.Tous = {10, 20, 30, 40, 50};
  f.Lanceur.Comptes.TotalExtraits = 15;
  f.Ouvrir();
  const TCompteursModele attendu{1, 10, 5, 50, 4, 40, 5, 50};
  EXPECT_EQ(f.Modele->Compteurs, attendu);
  EXPECT_EQ(f.Modele->GaugeCalculateur.Maximum, 15);
  // The total less the last extracted count: 15 - 5 = 10.
  EXPECT_EQ(f.Modele->GaugeCalculateur.Valeur, 10);
  EXPECT_EQ(f.Modele->CoursMisDeCote, (std::vector<std::uint32_t>{4, 9}));
  f.Modele->Cacher();
  // Hiding the window hands back the same courses and then empties the list, so they cannot be
  // restored twice.
  EXPECT_EQ(f.Lanceur.Restaures, (std::vector<std::uint32_t>{4, 9}));
  EXPECT_TRUE(f.Modele->CoursMisDeCote.empty());
  // The debug box shows only with the debug option on the course list.
  EXPECT_FALSE(f.Modele->GroupBoxDebugVisible);
  f.Application.Debug.Debug = true;
  f.Modele->Montrer();
  EXPECT_TRUE(f.Modele->GroupBoxDebugVisible);
  f.Application.ListeCours = false;
  f.Modele->Montrer();
  EXPECT_FALSE(f.Modele->GroupBoxDebugVisible);
}

TEST(ModeleCalculPlacement, PasAPasAttendLePasSuivantEtSuitLesRessources) {
  ModelePlacementFixture f;
  f.Application.Debug.Debug = true;
  // The first number is the kind of resource: 0 for a teacher and 2 for a class, as the followed
  // list at the end shows. Two teachers are needed to see the button move from one to the next.
  f.Application.Ressources = {{0, 11}, {2, 3}, {0, 12}, {4, 8}};
  f.Ouvrir();
  f.Modele->CheckBoxPasAPas = true;
  std::uint32_t attentes = 0;
  std::string pendant, edit;
  bool boutons[3] = {};
  f.Lanceur.Pilote = [&](ISuiviCalculPlacement& suivi) {
    pendant = f.Modele->TexteBoutonLancer;
    // MontrerCoursPlace keeps processing messages until the next step is asked, so this hook is
    // the only place where the test can act as the user. Without the launch click on its third
    // turn the wait would not end.
    DialoguesDonnees(f.Contexte).TraiterMessagesEnAttente = [&] {
      if (++attentes == 3) {  // the user follows the teachers, then asks the next step
        edit = f.Modele->EditPasAPas;
        boutons[0] = f.Modele->SuiviClasseActif;
        boutons[1] = f.Modele->SuiviProfActif;
        boutons[2] = f.Modele->SuiviSalleActif;
        f.Modele->CliquerSuivi(TBoutonSuivi::Professeur);
        f.Modele->CliquerSuivi(TBoutonSuivi::Professeur);
        f.Modele->CliquerSuivi(TBoutonSuivi::Professeur);
        // During the wait this click means the next step and not a new launch, which is why
        // Options holds a single entry afterwards.
        f.Modele->CliquerLancer();
      }
    };
    suivi.MontrerCoursPlace(12, -5);
    EXPECT_FALSE(f.Modele->EditPasAPasVisible);
    EXPECT_FALSE(f.Modele->BoutonLancerActif);
  };
  f.Modele->CliquerLancer();
  EXPECT_EQ(attentes, 3u);
  EXPECT_EQ(pendant, "Pas suivant");
  EXPECT_EQ(f.Modele->TexteBoutonLancer, "Lancer le calcul");
  EXPECT_EQ(f.Lanceur.Options, (std::vector<std::uint8_t>{2 | 8}));
  // The text is made of the course, 12, the second argument, -5, and the number of places given by
  // the application, 7.
  EXPECT_EQ(edit, "12 NU -5 PP 7");
  EXPECT_TRUE(boutons[0] && boutons[1] && boutons[2]);
  // The class first (no button used before), then the teachers in turn, back to the first.
  EXPECT_EQ(f.Application.Suivies,
            (std::vector<TRessourceSuivie>{{2, 3}, {0, 11}, {0, 12}, {0, 11}}));

  // Without the debug option the box cannot ask a step: no wait, no "Pas suivant".
  f.Application.Debug.Debug = false;
  f.Lanceur.Pilote = [&](ISuiviCalculPlacement&) { pendant = f.Modele->TexteBoutonLancer; };
  f.Modele->CliquerLancer();
  // The box is still ticked, but the step by step bit, 2, is dropped when the debug option is off,
  // leaving only the 8 of the resolver.
  EXPECT_EQ(f.Lanceur.Options.back(), 8);
  EXPECT_EQ(pendant, "Lancer le calcul");
}

TEST(ModeleCalculPlacement, PasAPasSansBoucleDeMessagesNAttendPas) {
  ModelePlacementFixture f;
  f.Application.Ressources = {{4, 8}};
  f.Ouvrir();
  // Called with no launch and no message hook, it must return by itself. With no class or teacher,
  // the room is the one followed.
  f.Modele->MontrerCoursPlace(3, 1);
  EXPECT_EQ(f.Application.Suivies, (std::vector<TRessourceSuivie>{{4, 8}}));
  EXPECT_FALSE(f.Modele->BoutonsSuiviVisibles);
}

TEST(ModeleCalculPlacement, LibellesDeCreationTousTraduits) {
  ModelePlacementFixture f;
  f.Modele->Creer();
  for (const auto& [controle, texte] : f.Modele->Libelles) EXPECT_FALSE(texte.empty()) << controle;
  EXPECT_EQ(f.Modele->Libelles["GroupBoxOptions"], " Options ");
  // The label includes the number of passes, so it changes with the setting and is not a fixed
  // text.
  EXPECT_EQ(f.Modele->Libelles["CheckBoxResoluteurIntegre"], "Résoudre les échecs (2 passes)");
  EXPECT_EQ(f.Modele->Titre, "Placement automatique");
}

TEST(ModeleCalculPlacement, OptimisationInterrompueSeulePuisNiFermetureNiRelanceSousLePilote) {
  ModelePlacementFixture f;
  f.Ouvrir();
  f.Reponses.Script = {ReponseModeleOui};
  f.Lanceur.Pilote = [&](ISuiviCalculPlacement& suivi) {
    suivi.ChangerPhase(3, true);
    f.Modele->CliquerAnnuler();
    EXPECT_TRUE(suivi.EstInterrompu());
    suivi.ChangerPhase(3, false);  // the phase reads idle while the driver still runs
    EXPECT_FALSE(suivi.EstInterrompu());  // only the optimisation stopped
    // The state reads idle here although PeutFermer still answers false, so closing and launching
    // must depend on whether the driver is running, not on the displayed state alone.
    EXPECT_EQ(f.Modele->EtatCalcul, EtatFenetreRepos);
    f.Modele->CliquerAnnuler();
    f.Modele->CliquerLancer();
    EXPECT_FALSE(f.Modele->Fermee);
    EXPECT_FALSE(f.Modele->PeutFermer());
  };
  f.Modele->CliquerLancer();
  // One launch and one question: the two clicks made in the idle-looking state neither started a
  // nested run nor asked anything.
  EXPECT_EQ(f.Lanceur.Options.size(), 1u);
  EXPECT_EQ(f.Reponses.Questions.size(), 1u);
  EXPECT_TRUE(f.Modele->PeutFermer());
}

// The check boxes the form forwards: their values, the focus back on the launch button while
// it is enabled, step by step only where it is offered, and the first tab at each show.
TEST(ModeleCalculPlacement, CasesTransmisesEtFocusSurLeLancement) {
  ModelePlacementFixture f;
  f.Ouvrir();
  EXPECT_TRUE(f.Modele->FocusLancer);
  f.Modele->CliquerPersonnaliserCriteres();
  // Reset by hand before each click, so that a true value afterwards can only come from that
  // click.
  f.Modele->FocusLancer = false;
  f.Modele->CliquerResoluteurIntegre(false);
  EXPECT_FALSE(f.Modele->CheckBoxResoluteurIntegre);
  EXPECT_TRUE(f.Modele->FocusLancer);
  f.Modele->FocusLancer = false;
  f.Modele->CliquerFamilleCoursDeplaces(true);
  EXPECT_TRUE(f.Modele->CheckBoxFamilleCoursDeplaces);
  EXPECT_TRUE(f.Modele->FocusLancer);
  f.Modele->CocherPasAPas(true);
  EXPECT_FALSE(f.Modele->CheckBoxPasAPas) << "without the debug option";

}
TEST(ModeleCalculPlacement, PremierOngletEtFocusSelonLeBoutonAuMontrer) {
  ModelePlacementFixture f;
  f.Application.Debug.Debug = true;
  f.Ouvrir();
  f.Modele->CocherPasAPas(true);
  EXPECT_TRUE(f.Modele->CheckBoxPasAPas);
  f.Modele->CliquerPersonnaliserCriteres();
  // Disabled directly, as no run is in progress here, to check that both showing the window and
  // clicking a box look at the button before giving it the focus.
  f.Modele->BoutonLancerActif = false;
  f.Modele->Montrer();
  EXPECT_FALSE(f.Modele->OngletCriteresActif);
  EXPECT_FALSE(f.Modele->FocusLancer) << "a disabled launch button takes no focus";
  f.Modele->CliquerArretSur1Echec(true);
  EXPECT_FALSE(f.Modele->FocusLancer);
}
