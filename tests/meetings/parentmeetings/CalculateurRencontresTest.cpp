// The meetings scheduler on small bases: the urgency of a meeting, the evaluation in
// displacement mode, the changes of state and start (the session's window, the locking option,
// both fields written together), the runs (unwanted meetings, a failure with and without the
// stop, the displacement of a meeting placed by the calculation, an interruption, an exception)
// and two runs giving the same meetings.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "OutilsRencontres.h"
#include "meetings/parentmeetings/CalculateurRencontres.h"
#include "model/timetable/MarquesExtraction.h"

namespace brevanor::test {

namespace {

// Records the reports; interrupts at the n-th question when asked, throws at the first report of
// that kind when asked.
class TSuiviEssai : public IProgressionCalculRencontres {
 public:
  bool EstInterrompu() override { return InterrompreA != 0 && ++Questions >= InterrompreA; }
  void SignalerProgression(std::uint8_t code) override {
    Codes.push_back(code);
    if (code == LeverA) {
      LeverA = 0;
      throw std::runtime_error("arrêt");
    }
  }
  bool SignalerRencontrePlacee(std::uint32_t, std::int32_t) override { return false; }
  std::size_t Nombre(std::uint8_t code) const { return static_cast<std::size_t>(std::ranges::count(Codes, code)); }

  std::uint32_t InterrompreA = 0, Questions = 0;
  std::uint8_t LeverA = 0;
  std::vector<std::uint8_t> Codes;
};

}  // namespace

class CalculateurEssai : public BaseRencontresEssai {
 protected:
  void SetUp() override {
    BaseRencontresEssai::SetUp();
    calculateur = CalculateurRencontres(base);
    ASSERT_NE(calculateur, nullptr);
    professeur = Professeur("Martin");
  }
  void TearDown() override {
    InstallerOrdonnanceurRencontres(contexte, base->GetNumero(), nullptr);
    BaseRencontresEssai::TearDown();
  }
  // A meeting of a new student with the teacher, with a guardian of its own.
  std::uint32_t RencontreAvecResponsable(const std::string& nom, std::uint32_t prof = 0) {
    const std::uint32_t n = Rencontre(Eleve(nom), prof != 0 ? prof : professeur);
    Lier(n, Responsable(nom));
    return n;
  }
  std::string Etats(const std::vector<std::uint32_t>& rencontres) {
    std::string t;
    for (const std::uint32_t n : rencontres) {
      const TypeRencontre a = Lire(n);
      t += (t.empty() ? "" : " ") + std::to_string(a.Etat) + "@" + std::to_string(a.Place);
    }
    return t;
  }

  TCalculateurRencontres* calculateur = nullptr;
  std::uint32_t professeur = 0;
};

// The urgency: the margin of the best start over the second, the usable starts, the class; with
// a single start, the guardians and the length; held to the 32-bit range.
TEST(UrgenceRencontre, MarginStartsClassAndSaturation) {
  struct TCas {
    std::int64_t Places;
    bool Seconde;
    std::int64_t Ecart, Responsables, Duree;
    std::uint8_t Classe;
    std::int32_t Attendue;
  };
  for (const TCas c : {TCas{12, true, -5, 1, 15, 5, 94}, TCas{1, false, 0, 2, 15, 0, -5001479},
                       TCas{3, true, 0, 0, 10, 7, 2000009},
                       TCas{2, true, -4000000000LL, 0, 10, 0, -2147483647},
                       TCas{1440, true, 3000000000LL, 0, 10, 7, 2147483647}}) {
    EXPECT_EQ(TCalculateurRencontres::CalculerNonUrgence(c.Places, c.Seconde, c.Ecart, c.Responsables, c.Duree,
                                                          c.Classe),
              c.Attendue)
        << c.Places << " " << c.Ecart;
  }
}

// A 15-minute meeting of class 0 with two guardians in a session of one start: that start, the
// urgency -5,001,479. In displacement mode the start under a displaceable meeting counts only
// when its value (that meeting's urgency) is above twice the evaluated one's.
TEST_F(CalculateurEssai, EvaluationAndTheDisplacementThreshold) {
  session = Session(1020, 15, 15, "Courte");
  const std::uint32_t m = Rencontre(Eleve("Durand"), professeur);
  Lier(m, Responsable("Durand"));
  Lier(m, Responsable("Durande"));
  Ecrire(m, [](TypeRencontre& a) { a.VoeuProfesseur = a.VoeuEleve = VoeuIndispensable; });
  EXPECT_TRUE(calculateur->EvaluerRencontre(m));
  EXPECT_EQ(Lire(m).MeilleurePlace, 1020u);
  EXPECT_EQ(Lire(m).NonUrgence, -5001479);

  const std::uint32_t o = Rencontre(Eleve("Petit"), professeur);
  Placer(o, 1020);
  Ecrire(o, [](TypeRencontre& a) { a.NonUrgence = 70; });
  for (const auto [urgence, attendue] : {std::pair{30, 1020u}, std::pair{40, PlaceRencontreAucune}}) {
    Ecrire(m, [u = urgence](TypeRencontre& a) {
      a.NonUrgence = u;
      a.VoeuProfesseur = a.VoeuEleve = VoeuSouhaite;
    });
    EXPECT_FALSE(calculateur->EvaluerRencontre(m, 0));
    Ecrire(m, [u = urgence](TypeRencontre& a) { a.NonUrgence = u; });
    (void)calculateur->EvaluerRencontre(m, 1);
    EXPECT_EQ(Lire(m).MeilleurePlace, attendue) << urgence;
  }
}

// A start ending after the session fails without change; 1440 is always accepted. A manual move
// onto a locked meeting fails while the locking option is on, and unplaces it when it is off.
TEST_F(CalculateurEssai, ChangesOfStateAndStart) {
  const std::uint32_t m = RencontreAvecResponsable("Durand");
  const std::uint32_t verrouillee = RencontreAvecResponsable("Petit");
  EXPECT_FALSE(calculateur->ChangerEtatEtPlace(m, EtatRencontrePlacee, 1130, nullptr, false));
  EXPECT_FALSE(calculateur->ChangerEtatEtPlace(m, EtatRencontrePlacee, 1000, nullptr, false));
  EXPECT_EQ(Etats({m}), "4@1440");
  EXPECT_TRUE(calculateur->ChangerEtatEtPlace(m, EtatRencontrePlacee, 1125, nullptr, false));
  EXPECT_TRUE(calculateur->ChangerEtatEtPlace(m, EtatRencontreNonPlacee, PlaceRencontreAucune, nullptr, false));
  EXPECT_EQ(Etats({m}), "4@1440");

  ASSERT_TRUE(calculateur->ChangerEtatEtPlace(verrouillee, EtatRencontreVerrouilleDure, 1020, nullptr, true));
  ASSERT_TRUE(calculateur->ChangerEtatEtPlace(m, EtatRencontrePlacee, 1040, nullptr, true));
  bool verrouillage = true;
  calculateur->Verrouillage = [&] { return verrouillage; };
  EXPECT_FALSE(calculateur->ChangerEtatEtPlace(m, EtatRencontrePlacee, 1025, nullptr, true));
  EXPECT_EQ(Etats({m, verrouillee}), "3@1040 1@1020");
  // Not manual, a locked meeting is never unplaced whatever the option.
  verrouillage = false;
  EXPECT_FALSE(calculateur->ChangerEtatEtPlace(m, EtatRencontrePlacee, 1025, nullptr, false));
  EXPECT_TRUE(calculateur->ChangerEtatEtPlace(m, EtatRencontrePlacee, 1025, nullptr, true));
  EXPECT_EQ(Etats({m, verrouillee}), "3@1025 4@1440");
  calculateur->Verrouillage = nullptr;
}

// Both fields go in one transaction: when the start cannot be written, the state is not left
// placed at 1440 and the change answers false.
TEST_F(CalculateurEssai, StateAndStartWrittenTogether) {
  const std::uint32_t m = RencontreAvecResponsable("Durand");
  calculateur->EcrireChamp = [&](std::uint32_t n, const std::string& champ, std::int64_t valeur) {
    if (champ == "Place") return false;
    TResultatParCode* r = nullptr;
    const bool fait = ModifierRencontreNumero(base, n, champ, valeur, &r, 0);
    Liberer(r);
    return fait;
  };
  EXPECT_FALSE(calculateur->ChangerEtatEtPlace(m, EtatRencontrePlacee, 1040, nullptr, false));
  EXPECT_EQ(Etats({m}), "4@1440");
  calculateur->EcrireChamp = nullptr;
}

// The orders unplace through the base's scheduler: both wishes optional unplace a placed meeting.
TEST_F(CalculateurEssai, OrdersUnplaceThroughTheScheduler) {
  EXPECT_EQ(OrdonnanceurRencontres(base), calculateur);
  const std::uint32_t m = RencontreAvecResponsable("Durand");
  ASSERT_TRUE(calculateur->ChangerEtatEtPlace(m, EtatRencontrePlacee, 1040, nullptr, false));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierRencontreNumero(base, m, "VoeuEleve", VoeuFacultatif, &r, 0)) << TexteResultat(r);
  ASSERT_TRUE(ModifierRencontreNumero(base, m, "VoeuProfesseur", VoeuFacultatif, &r, 0)) << TexteResultat(r);
  EXPECT_EQ(Etats({m}), "4@1440");
}

// Extracted meetings all unwanted: the run changes nothing.
TEST_F(CalculateurEssai, UnwantedMeetingsAreLeftAlone) {
  const std::uint32_t a = RencontreAvecResponsable("Durand"), b = RencontreAvecResponsable("Petit");
  Ecrire(a, [](TypeRencontre& r) { r.VoeuEleve = VoeuAucuneRencontre; });
  Ecrire(b, [](TypeRencontre& r) { r.VoeuEleve = r.VoeuProfesseur = VoeuFacultatif; });
  const std::string avant = TRencontre::EnTexte(base, a) + TRencontre::EnTexte(base, b);
  calculateur->PlacerRencontres(session, nullptr);
  // The evaluation writes the urgency and best start; the state and start stay.
  EXPECT_EQ(Etats({a, b}), "4@1440 4@1440");
}

// One teacher with a single free start and two meetings: the more urgent (indispensable for the
// teacher) takes it, the other fails and the run goes on to a third teacher's meeting, unless
// the run stops at the first failure.
TEST_F(CalculateurEssai, OneFreeStartTwoMeetings) {
  for (const bool arret : {false, true}) {
    SCOPED_TRACE(arret);
    session = Session(1020, 15, 15, arret ? "Arret" : "Suite");
    const std::uint32_t urgente = RencontreAvecResponsable("A" + std::to_string(arret));
    const std::uint32_t autre = RencontreAvecResponsable("B" + std::to_string(arret));
    Ecrire(urgente, [](TypeRencontre& r) { r.VoeuProfesseur = VoeuIndispensable; });
    const std::uint32_t troisieme = RencontreAvecResponsable("C" + std::to_string(arret), Professeur("Leroy" + std::to_string(arret)));
    Ecrire(troisieme, [](TypeRencontre& r) { r.VoeuProfesseur = r.VoeuEleve = VoeuFacultatif + 1; });
    // The third, the least urgent of all, comes last.
    Ecrire(troisieme, [](TypeRencontre& r) { r.VoeuEleve = VoeuFacultatif; });
    calculateur->ArretAuPremierEchec = arret;
    calculateur->PlacerRencontres(session, nullptr);
    EXPECT_EQ(Etats({urgente, autre}), "3@1020 0@1440");
    EXPECT_EQ(Etats({troisieme}), arret ? "4@1440" : "3@1020");
  }
  calculateur->ArretAuPremierEchec = false;
}

// A meeting placed by an earlier calculation (state 3) holds the one start an extracted meeting
// can take: it is displaced, extracted again and placed later elsewhere, never displacing the
// other back. A locked one (state 1 or 2) is never displaced: the newcomer fails.
TEST_F(CalculateurEssai, DisplacementOfAMeetingPlacedByTheCalculation) {
  for (const std::uint8_t etat : {EtatRencontrePlacee, EtatRencontreVerrouilleSouple, EtatRencontreVerrouilleDure}) {
    SCOPED_TRACE(static_cast<int>(etat));
    session = Session(1020, 30, 15, "S" + std::to_string(etat));
    const std::uint32_t placee = RencontreAvecResponsable("P" + std::to_string(etat));
    Placer(placee, 1020, etat);
    ASSERT_TRUE(ExtraireRencontre(base, placee, false));
    const std::uint32_t nouvelle = Rencontre(Eleve("N" + std::to_string(etat)), professeur);
    const std::uint32_t g = Responsable("N" + std::to_string(etat));
    Lier(nouvelle, g);
    Indisponible(GER_Responsable, g, {1040});  // free at 1020 only
    calculateur->Compteurs = {};
    calculateur->PlacerRencontres(session, nullptr);
    if (etat == EtatRencontrePlacee) {
      EXPECT_EQ(Etats({nouvelle, placee}), "3@1020 3@1035");
      EXPECT_EQ(calculateur->Compteurs.Deplacees, 1u);
      EXPECT_EQ(Lire(placee).Extraite, 1);
    } else {
      EXPECT_EQ(Etats({nouvelle, placee}), "0@1440 " + std::to_string(etat) + "@1020");
      EXPECT_EQ(calculateur->Compteurs.Deplacees, 0u);
    }
  }
}

// An interruption skips the improvement pass and the end is still reported; an exception passing
// out of the run reports the end too and leaves nothing marked.
TEST_F(CalculateurEssai, InterruptionAndException) {
  for (int i = 0; i < 3; ++i) RencontreAvecResponsable("E" + std::to_string(i));
  TSuiviEssai complet;
  calculateur->PlacerRencontres(session, &complet);
  EXPECT_GT(complet.Nombre(3), 0u);
  EXPECT_EQ(complet.Codes.back(), 5);

  for (const std::uint32_t n : TRencontre::RencontresDeSession(base, session))
    ASSERT_TRUE(calculateur->ChangerEtatEtPlace(n, EtatRencontreNonPlacee, PlaceRencontreAucune, nullptr, false));
  TSuiviEssai interrompu;
  interrompu.InterrompreA = 2;
  calculateur->PlacerRencontres(session, &interrompu);
  EXPECT_EQ(interrompu.Nombre(3), 0u);
  EXPECT_EQ(interrompu.Codes.back(), 5);

  TSuiviEssai leve;
  leve.LeverA = 1;
  EXPECT_THROW(calculateur->PlacerRencontres(session, &leve), std::runtime_error);
  EXPECT_EQ(leve.Codes.back(), 5);
  EXPECT_EQ(calculateur->NombreRencontresAReevaluer(), 0);
}

// Between two partial re-evaluations: 10, one more per waiting extracted meeting of urgency 0 or
// less, 50 at most.
TEST_F(CalculateurEssai, PlacementsBetweenPartialReevaluations) {
  EXPECT_EQ(calculateur->NombreEntrePartielles(session), 10u);
  std::vector<std::uint32_t> rencontres;
  const std::uint32_t e = Eleve("Durand");
  for (int i = 0; i < 45; ++i) rencontres.push_back(Rencontre(e, Professeur("P" + std::to_string(i))));
  for (const std::uint32_t n : rencontres) Ecrire(n, [](TypeRencontre& a) { a.NonUrgence = -1; });
  Ecrire(rencontres[0], [](TypeRencontre& a) { a.NonUrgence = 1; });
  EXPECT_EQ(calculateur->NombreEntrePartielles(session), 50u);
  for (std::size_t i = 0; i < 20; ++i) ASSERT_TRUE(ExtraireRencontre(base, rencontres[i], false));
  EXPECT_EQ(calculateur->NombreEntrePartielles(session), 35u);
}

// Two runs on the same meetings give the same records.
TEST_F(CalculateurEssai, TwoRunsGiveTheSameMeetings) {
  std::vector<std::uint32_t> profs{professeur, Professeur("Leroy"), Professeur("Blanc")};
  for (int i = 0; i < 12; ++i) {
    const std::uint32_t e = Eleve("E" + std::to_string(i));
    const std::uint32_t g = Responsable("R" + std::to_string(i));
    for (const std::uint32_t p : profs) {
      const std::uint32_t n = Rencontre(e, p);
      Lier(n, g);
    }
  }
  ChangerSession(ChampSessionRencontre::DureeInterRencontresResponsables, 5);
  auto lire = [&] {
    std::string t;
    for (const std::uint32_t n : TRencontre::RencontresDeSession(base, session)) t += TRencontre::EnTexte(base, n);
    return t + Etats(TRencontre::RencontresDeSession(base, session));
  };
  calculateur->PlacerRencontres(session, nullptr);
  const std::string premier = lire();
  for (const std::uint32_t n : TRencontre::RencontresDeSession(base, session)) {
    ASSERT_TRUE(calculateur->ChangerEtatEtPlace(n, EtatRencontreNonPlacee, PlaceRencontreAucune, nullptr, false));
    Ecrire(n, [](TypeRencontre& a) {
      a.NonUrgence = 0;
      a.MeilleurePlace = PlaceRencontreAucune;
    });
  }
  calculateur->PlacerRencontres(session, nullptr);
  EXPECT_EQ(lire(), premier);
  EXPECT_NE(premier.find("Place = 1125;"), std::string::npos);
}

}  // namespace brevanor::test
