// The meeting constraint set on small bases: the session's window and the full hours, the
// unavailable minutes of the session, the teacher and a guardian, the other meetings of a
// resource (occupation, displacement, pause), the compaction values, and a session stored
// past the day's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutilsRencontres.h"
#include "engine/constraints/EtatEvaluation.h"
#include "meetings/parentmeetings/JeuDeContraintesRencontres.h"
#include "model/settings/Reglages.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

class JeuRencontresEssai : public BaseRencontresEssai {
 protected:
  void SetUp() override {
    BaseRencontresEssai::SetUp();
    professeur = Professeur("Martin");
    eleve = Eleve("Durand");
    rencontre = Rencontre(eleve, professeur);
  }
  void Evaluer(std::uint32_t n, std::uint8_t mode = 0) {
    ASSERT_TRUE(jeu->CalculerValeursPlaces(base, n, mode, nullptr, valeurs, TypeDiagnostics{}));
  }
  // The starts of [de, a] refused with the cause, and those free, as texts "de-a" of runs.
  std::string Refusees(std::uint32_t cause, std::uint32_t de = 1000, std::uint32_t a = 1439) const {
    std::string t;
    std::int64_t debut = -1;
    for (std::uint32_t p = de; p <= a + 1; ++p) {
      const bool r = p <= a && !valeurs.EstLibre(1, p) && valeurs.Causes(1, p).Contient(cause);
      if (r && debut < 0) debut = p;
      if (!r && debut >= 0) {
        t += (t.empty() ? "" : " ") + std::to_string(debut) + "-" + std::to_string(p - 1);
        debut = -1;
      }
    }
    return t;
  }

  std::unique_ptr<TJeuDeContraintesRencontres> jeu = CreerJeuDeContraintesRencontres();
  TEtatEvaluation etat;
  TValeursPlaces valeurs{etat, DimensionsGrilleRencontres()};
  std::uint32_t professeur = 0, eleve = 0, rencontre = 0;
};

// A 15-minute meeting ends within the session and never crosses 1080 (nor the session's end at
// 1140); the day's last 14 starts run past midnight. A 1-minute meeting is refused nowhere.
TEST_F(JeuRencontresEssai, TheSessionsWindowAndTheFullHours) {
  Evaluer(rencontre);
  EXPECT_EQ(Refusees(DiagHorsGrille), "1066-1079 1126-1139 1426-1439");
  EXPECT_TRUE(valeurs.EstLibre(1, 1065));
  EXPECT_TRUE(valeurs.EstLibre(1, 1125));
  EXPECT_TRUE(valeurs.EstLibre(1, 1020));
  Ecrire(rencontre, [](TypeRencontre& a) { a.Duree = 1; });
  Evaluer(rencontre);
  EXPECT_EQ(Refusees(DiagHorsGrille, 0), "");
}

// One unavailable minute (1030) refuses every start whose meeting covers it: the session's with
// cause 42, the teacher's and a guardian's with 44.
TEST_F(JeuRencontresEssai, UnavailableMinutesOfEachElement) {
  const std::uint32_t responsable = Responsable("Durand");
  Lier(rencontre, responsable);
  struct TCas {
    std::uint8_t Genre;
    std::uint32_t Element, Cause, Autre;
  };
  for (const TCas c : {TCas{GER_Professeur, professeur, DiagIndisponibiliteDureRessource, DiagIndisponibiliteCours},
                       TCas{GER_SessionRencontre, session, DiagIndisponibiliteCours, DiagIndisponibiliteDureRessource},
                       TCas{GER_Responsable, responsable, DiagIndisponibiliteDureRessource, DiagIndisponibiliteCours}}) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    Indisponible(c.Genre, c.Element, {1030});
    Evaluer(rencontre);
    EXPECT_EQ(Refusees(c.Cause, 1000, 1140), "1016-1030");
    EXPECT_EQ(Refusees(c.Autre, 1000, 1140), "");
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(SupprimerDisponibiliteRencontre(
        base, TDisponibiliteRencontre::Chercher(base, session, c.Genre, c.Element), &r, 0));
  }
}

// The teacher's other meeting at 1040-1055 refuses the starts overlapping it by its state's
// cause; with a pause of 10 the starts ending less than 10 minutes before it or starting less
// than 10 after it are refused with 32, 1015 and 1065 being free; without pause, nothing more.
TEST_F(JeuRencontresEssai, OccupationAndPauseOfTheTeacher) {
  const std::uint32_t autre = Rencontre(Eleve("Petit"), professeur);
  Placer(autre, 1040);
  Evaluer(rencontre);
  EXPECT_EQ(Refusees(DiagOccupe, 1000, 1140), "1026-1054");
  EXPECT_EQ(Refusees(DiagIndisponibiliteSoupleCours, 1000, 1140), "");
  ChangerSession(ChampSessionRencontre::DureeInterRencontresProfesseurs, 10);
  Evaluer(rencontre);
  EXPECT_EQ(Refusees(DiagIndisponibiliteSoupleCours, 1000, 1140), "1016-1025 1055-1064");
  EXPECT_TRUE(valeurs.EstLibre(1, 1015));
  EXPECT_TRUE(valeurs.EstLibre(1, 1065));
  // The guardians' pause does not concern the teacher.
  ChangerSession(ChampSessionRencontre::DureeInterRencontresProfesseurs, 0);
  ChangerSession(ChampSessionRencontre::DureeInterRencontresResponsables, 10);
  Evaluer(rencontre);
  EXPECT_EQ(Refusees(DiagIndisponibiliteSoupleCours, 1000, 1140), "");
  // A locked meeting gives its own cause.
  for (const auto [e, cause] : {std::pair{EtatRencontreVerrouilleDure, DiagOccupeVerrouilleDure},
                                std::pair{EtatRencontreVerrouilleSouple, DiagOccupeVerrouilleSouple}}) {
    Placer(autre, 1040, e);
    Evaluer(rencontre);
    EXPECT_EQ(Refusees(cause, 1000, 1140), "1026-1054");
  }
}

// In displacement mode a meeting placed by the calculation is no longer refused when the
// evaluated one may displace it: its starts take its urgency as value. A locked one, a more
// urgent and longer one, one of a better class and one whose displacement chain leads back stay
// refused.
TEST_F(JeuRencontresEssai, DisplaceableMeetingsInDisplacementMode) {
  const std::uint32_t autre = Rencontre(Eleve("Petit"), professeur);
  Placer(autre, 1040);
  Ecrire(autre, [](TypeRencontre& a) { a.NonUrgence = 70; });
  Ecrire(rencontre, [](TypeRencontre& a) { a.NonUrgence = 10; });
  Evaluer(rencontre, 1);
  EXPECT_EQ(Refusees(DiagOccupe, 1000, 1140), "");
  EXPECT_EQ(valeurs.Valeur(1, 1030), 70);
  Evaluer(rencontre, 0);
  EXPECT_EQ(Refusees(DiagOccupe, 1000, 1140), "1026-1054");

  struct TCas {
    const char* Nom;
    void (*Changer)(TypeRencontre& autre, TypeRencontre& elle);
  };
  for (const TCas c : {
           TCas{"locked soft", [](TypeRencontre& o, TypeRencontre&) { o.Etat = EtatRencontreVerrouilleSouple; }},
           TCas{"less urgent and shorter",
                [](TypeRencontre& o, TypeRencontre& m) {
                  m.NonUrgence = 90;
                  m.Duree = 10;
                }},
           TCas{"better class", [](TypeRencontre& o, TypeRencontre&) { o.VoeuProfesseur = VoeuIndispensable; }},
       }) {
    SCOPED_TRACE(c.Nom);
    const TypeRencontre o0 = Lire(autre), m0 = Lire(rencontre);
    TypeRencontre o = o0, m = m0;
    c.Changer(o, m);
    Ecrire(autre, [&](TypeRencontre& a) { a = o; });
    Ecrire(rencontre, [&](TypeRencontre& a) { a = m; });
    Evaluer(rencontre, 1);
    EXPECT_NE(Refusees(DiagOccupe, 1000, 1140) + Refusees(DiagOccupeVerrouilleSouple, 1000, 1140), "");
    Ecrire(autre, [&](TypeRencontre& a) { a = o0; });
    Ecrire(rencontre, [&](TypeRencontre& a) { a = m0; });
  }
  // The other was displaced by this one: no displacing it back; nor through a longer chain.
  jeu->Deplacements[autre] = rencontre;
  Evaluer(rencontre, 1);
  EXPECT_EQ(Refusees(DiagOccupe, 1000, 1140), "1026-1054");
  const std::uint32_t tiers = Rencontre(Eleve("Leroy"), professeur);
  jeu->Deplacements = {{autre, tiers}, {tiers, rencontre}};
  Evaluer(rencontre, 1);
  EXPECT_EQ(Refusees(DiagOccupe, 1000, 1140), "1026-1054");
  // A chain ending on a meeting nobody displaced allows it.
  jeu->Deplacements = {{autre, tiers}};
  Evaluer(rencontre, 1);
  EXPECT_EQ(Refusees(DiagOccupe, 1000, 1140), "");
}

// Compaction: a resource without another meeting adds nothing; around the teacher's meeting at
// 1040-1055 the starts before and after cost by their distance, five times more when the
// teachers' compaction is set; a gap between two meetings costs by its two distances, nothing
// where the meeting would fill it exactly.
TEST_F(JeuRencontresEssai, CompactionValues) {
  Evaluer(rencontre);
  for (std::uint32_t p = 1020; p < 1140; ++p) ASSERT_EQ(valeurs.Valeur(1, p), 0) << p;
  const std::uint32_t autre = Rencontre(Eleve("Petit"), professeur);
  Placer(autre, 1040);
  Evaluer(rencontre);
  EXPECT_EQ(valeurs.Valeur(1, 1025), -5 * 15);
  EXPECT_EQ(valeurs.Valeur(1, 1020), -5 * 20);
  EXPECT_EQ(valeurs.Valeur(1, 1055), -5 * 15);
  EXPECT_EQ(valeurs.Valeur(1, 1065), -5 * 25);
  TypeInfosBase* infos = InfosBases(contexte, base->GetNumero());
  ASSERT_NE(infos, nullptr);
  infos->OptionsRencontres() = CompacterRencontresProfesseurs;
  Evaluer(rencontre);
  EXPECT_EQ(valeurs.Valeur(1, 1025), -30 * 15);
  infos->OptionsRencontres() = CompacterRencontresResponsables;
  Evaluer(rencontre);
  EXPECT_EQ(valeurs.Valeur(1, 1025), -5 * 15);
  // A second meeting at 1070: the gap 1055-1070 fits the meeting exactly at 1055.
  Placer(Rencontre(Eleve("Leroy"), professeur), 1070);
  Evaluer(rencontre);
  EXPECT_EQ(valeurs.Valeur(1, 1055), 0);
}

// A session stored past the day's end (1400 for 100 minutes) evaluates without reading past
// minute 1439 and leaves no start free whose meeting would pass midnight.
TEST_F(JeuRencontresEssai, SessionPastTheDaysEnd) {
  TypeSessionRencontre s;
  ASSERT_TRUE(TSessionRencontre::LireArticle(base, session, s));
  s.DebutSession = 1400;
  s.Duree = 100;
  ASSERT_TRUE(TypeQo::Modifier(TSessionRencontre::Table(base)->Curseur(), session, &s));
  const std::uint32_t autre = Rencontre(Eleve("Petit"), professeur);
  Placer(autre, 1420);
  Ecrire(autre, [](TypeRencontre& a) { a.Duree = 20; });
  Indisponible(GER_Professeur, professeur, {1439});
  ChangerSession(ChampSessionRencontre::DureeInterRencontresProfesseurs, 10);
  Evaluer(rencontre);
  for (std::uint32_t p = 1426; p < 1440; ++p) EXPECT_FALSE(valeurs.EstLibre(1, p)) << p;
  EXPECT_EQ(Refusees(DiagIndisponibiliteSoupleCours, 1380, 1439), "1396-1405");
}

}  // namespace brevanor::test
