/*
 * Drives the model of the council calculation window without a form: the tests click its buttons,
 * then read its counters, gauges, button flags and the letters logged by a fake application. The
 * school, the session and the levels are fakes too, while the calculation and the model are the
 * engine's own classes. The fixture creates the session, a test adds its councils and then opens
 * the window, so that the first counters already include them. A message hook on the context lets
 * a test act in the middle of a run.
 */
#include <gtest/gtest.h>

#include "engine/OutilsConseils.h"
#include "engine/constraints/councils/CalculConseils.h"
#include "engine/models/ModeleCalculConseils.h"
#include "engine/models/OutilsModelesCalculEssai.h"

using namespace brevanor;

namespace {

// Each override adds one letter to the journal inherited from the base, so a single string
// comparison checks both which calls were made and their order.
class TApplicationConseilsEssai : public essai::TApplicationModeleEssai<IApplicationCalculConseils> {
 public:
  void MasquerFicheConseil() override { Journal += "K"; }
  void RafraichirPlanningConseils() override { Journal += "P"; }
};

// A session of one day of four places and the window's model over the council calculation.
struct ModeleConseilsFixture {
  // Members are built in declaration order, so Calcul and Modele receive objects that already
  // exist, and Modele is destroyed before them. The session has to be added before DefinirSession,
  // which takes the number AjouterSession returns.
  ModeleConseilsFixture()
      : Session(Ecole), Calcul(Ecole, Session, Niveaux, &Contexte), Reponses(Contexte),
        Modele(Contexte, Application, Calcul, Ecole, Session) {
    Numero = Session.AjouterSession(1, 4);
    Calcul.DefinirSession(Numero);
  }
  // A failed council gets its state with the no-place value, an unplaced one is never posed, and
  // the others go to place 0, so several councils may share that place.
  std::uint32_t Conseil(std::uint8_t etat, bool extrait = true) {
    const std::uint32_t k = Session.AjouterConseil(Numero, 1);
    Session.DansSession[k].second = extrait;
    if (etat != EtatNonPlace) Session.Poser(k, etat == EtatEnEchec ? PlaceAucuneConseil : 0, etat);
    return k;
  }
  void Ouvrir() {
    Modele.Creer();
    Modele.Montrer();
    // Drops the letters logged while the window was created and shown, so a test compares only
    // what its own actions add.
    Application.Journal.clear();
  }
  essai::TEcole Ecole;
  essai::TSessionConseilsEssai Session;
  essai::TNiveauxConseilsEssai Niveaux;
  TContexteApplication Contexte;
  TCalculConseils Calcul;
  TApplicationConseilsEssai Application;
  essai::TReponsesModeleEssai Reponses;
  TModeleCalculConseils Modele;
  std::uint32_t Numero = 0;
};

}  // namespace

TEST(ModeleCalculConseils, CompteursHorsEtPendantLeTraitementDesEchecs) {
  ModeleConseilsFixture f;
  const std::uint32_t traite = f.Conseil(EtatEnEchec);
  f.Conseil(EtatEnEchec);
  f.Conseil(EtatPose);
  f.Conseil(EtatImpose);
  f.Conseil(EtatToujoursPose);
  f.Conseil(EtatNonPlace);
  f.Conseil(EtatEnEchec, false);
  f.Conseil(EtatPose, false);
  // Only this one of the three failed councils has a failure reason.
  f.Session.Raisons[traite] = RaisonEchecConseilDefaut;
  f.Ouvrir();
  // Failed, locked, placed and left councils, extracted and of the session.
  EXPECT_EQ(f.Modele.Compteurs, (TCompteursModele{2, 3, 2, 2, 1, 2, 1, 1}));
  // Six councils are extracted: two failed, three placed or locked and one left. The value is 6 -
  // 1 = 5, so a failed council counts as handled.
  EXPECT_EQ(f.Modele.GaugeCalculateur.Maximum, 6);
  EXPECT_EQ(f.Modele.GaugeCalculateur.Valeur, 5);
  EXPECT_EQ(f.Modele.GaugeEchecs.Maximum, 1);
  EXPECT_EQ(f.Modele.GaugeEchecs.Valeur, 0);
  // During the failure treatment: treated and remaining councils, and the failure gauge.
  f.Modele.SignalerPhase(4, true);
  f.Modele.Actualiser();
  EXPECT_EQ(f.Modele.Compteurs, (TCompteursModele{1, 2, 2, 2, 1, 2, 1, 2}));
  EXPECT_EQ(f.Modele.GaugeEchecs.Maximum, 2);
  EXPECT_EQ(f.Modele.GaugeEchecs.Valeur, 1);
  EXPECT_FALSE(f.Modele.PeutFermer());
  EXPECT_FALSE(f.Modele.LabelPlacementActif);
  EXPECT_TRUE(f.Modele.LabelEchecsRouge);
}

TEST(ModeleCalculConseils, RunCompletPuisRelanceImpossible) {
  ModeleConseilsFixture f;
  const std::uint32_t a = f.Conseil(EtatNonPlace);
  const std::uint32_t b = f.Conseil(EtatNonPlace);
  f.Ouvrir();
  std::vector<std::uint8_t> phases;
  bool fermable = true;
  DialoguesDonnees(f.Contexte).TraiterMessagesEnAttente = [&] {
    phases.push_back(f.Modele.PhaseConseils);
    // Stays true only if the window could be closed at every message turn, and also if the hook
    // never ran, so the false expected below proves a turn where closing was refused.
    fermable = fermable && f.Modele.PeutFermer();
    EXPECT_TRUE(f.Modele.BoutonInterrompreActif);
    EXPECT_FALSE(f.Modele.BoutonLancerActif || f.Modele.BoutonAnnulerActif);
  };
  f.Modele.CliquerLancer();
  EXPECT_EQ(f.Application.Journal, "ESR");
  EXPECT_FALSE(fermable);
  EXPECT_EQ(phases.front(), 1);
  EXPECT_EQ(f.Ecole.Un(a).Etat, EtatPose);
  EXPECT_EQ(f.Ecole.Un(b).Etat, EtatPose);
  EXPECT_EQ(f.Modele.PhaseConseils, 5);
  EXPECT_EQ(f.Modele.Compteurs.PosesExt, 2u);
  EXPECT_EQ(f.Modele.GaugeCalculateur.Valeur, 2);
  // A completed run cannot be launched again; the window may close.
  EXPECT_FALSE(f.Modele.BoutonLancerActif);
  EXPECT_TRUE(f.Modele.BoutonAnnulerActif);
  EXPECT_FALSE(f.Modele.BoutonInterrompreActif);
  EXPECT_TRUE(f.Modele.PeutFermer());
  f.Modele.Fermer();
  EXPECT_EQ(f.Application.Journal, "ESRPA");
}

TEST(ModeleCalculConseils, InterruptionConfirmeeUneSeuleFoisEtRelancePossible) {
  ModeleConseilsFixture f;
  f.Conseil(EtatNonPlace);
  f.Conseil(EtatNonPlace);
  f.Conseil(EtatNonPlace);
  f.Ouvrir();
  // With three councils and one click per message turn, No lets the run go on after the first
  // council and Yes stops it after the second, which leaves one.
  f.Reponses.Script = {ReponseModeleNon, ReponseModeleOui};
  std::uint32_t messages = 0;
  DialoguesDonnees(f.Contexte).TraiterMessagesEnAttente = [&] {
    ++messages;
    f.Modele.CliquerInterrompre();  // No first, then Yes, then nothing more is asked
  };
  f.Modele.CliquerLancer();
  EXPECT_EQ(f.Reponses.Questions.size(), 2u);
  EXPECT_EQ(f.Reponses.Questions[1], "Voulez-vous arrêter le placement automatique des conseils ?");
  EXPECT_EQ(messages, 2u);  // the placement stopped after its second council
  EXPECT_EQ(f.Modele.PhaseConseils, 5);
  EXPECT_TRUE(f.Modele.BoutonLancerActif);
  EXPECT_EQ(f.Modele.Compteurs.ResteExt, 1u);
  f.Modele.CliquerInterrompre();  // already interrupted: nothing asked
  EXPECT_EQ(f.Reponses.Questions.size(), 2u);
  // The next launch starts without the interruption and places the last council.
  DialoguesDonnees(f.Contexte).TraiterMessagesEnAttente = nullptr;
  f.Modele.CliquerLancer();
  EXPECT_EQ(f.Modele.Compteurs.ResteExt, 0u);
  EXPECT_FALSE(f.Modele.BoutonLancerActif);
}

TEST(ModeleCalculConseils, LancementRefuseNeCalculeRien) {
  // Exclusive use is refused in both turns. The empty journal of the read-only turn shows that
  // read-only is tested first, before exclusive use is even requested.
  for (const bool lectureSeule : {true, false}) {
    ModeleConseilsFixture f;
    const std::uint32_t k = f.Conseil(EtatNonPlace);
    f.Application.LectureSeule = lectureSeule;
    f.Application.Exclusivite = false;
    f.Ouvrir();
    f.Modele.CliquerLancer();
    EXPECT_EQ(f.Application.Journal, lectureSeule ? "" : "E");
    EXPECT_EQ(f.Application.CleExclusivite, "");
    EXPECT_EQ(f.Ecole.Un(k).Etat, EtatNonPlace);
    EXPECT_EQ(f.Modele.PhaseConseils, 0);
    EXPECT_TRUE(f.Modele.BoutonLancerActif);
  }
}

TEST(ModeleCalculConseils, LibellesDeCreationTousTraduits) {
  ModeleConseilsFixture f;
  f.Modele.Creer();
  for (const auto& [controle, texte] : f.Modele.Libelles) EXPECT_FALSE(texte.empty()) << controle;
  // The loop above would pass on an empty list, so this named label also proves that creation
  // filled it.
  EXPECT_EQ(f.Modele.Libelles["BoutonInterrompre"], "Arrêter le calcul");
}
