// The meetings' failure reasons over a base built through the orders: the saturation of a
// teacher's free minutes, with and without the gaps between meetings, the meetings not to be
// held left out of the count, the crossed unavailability that restarts at each full hour, and
// the reasons rebuilt from their codes.
#include <gtest/gtest.h>

#include "meetings/parentmeetings/RencontresSession.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "meetings/ui/meetings/models/ListeRencontres.h"
#include "meetings/ui/meetings/models/RaisonsEchecRencontre.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/DisponibilitesRencontre.h"

namespace brevanor::test {
namespace {

class RaisonsEchecRencontreTest : public EssaiRencontres {
 protected:
  void Ecrire(std::uint32_t n, const char* champ, std::int64_t v) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierRencontreNumero(Base, n, champ, v, &r, 0)) << champ;
    delete r;
  }
  void Pause(std::uint32_t s, double minutes) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierSessionRencontreNumero(Base, s, ChampSessionRencontre::DureeInterRencontresProfesseurs,
                                               minutes, &r, 0));
    delete r;
  }
  // The element unavailable on [debut, fin[ in session S.
  void Indisponible(std::uint32_t s, std::uint8_t genre, std::uint32_t element, std::int32_t debut, std::int32_t fin) {
    TIndisponibiliteRencontre e{};
    for (std::int32_t m = debut; m < fin; ++m)
      TMethodesIndisponibiliteRencontre::DefinirIndisponible(e, static_cast<std::uint16_t>(m), true);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerDisponibiliteRencontre(Base, s, element, genre, e, &r, 0));
    delete r;
  }
};

TEST_F(RaisonsEchecRencontreTest, ATeachersMeetingsPastTheFreeMinutesSaturateWithOrWithoutTheGaps) {
  const std::uint32_t s = Session("Octobre");  // 17:00 - 19:00, 120 minutes
  const std::uint32_t p = Ecole.Professeurs[0];
  // The analysed meeting and four placed ones, 20 minutes each: 100 minutes, 5 meetings.
  const std::uint32_t analysee = Rencontre(s, Ecole.Eleves[0], p);
  Ecrire(analysee, "Duree", 20);
  std::vector<std::uint32_t> placees;
  for (std::uint32_t k = 0; k < 4; ++k) placees.push_back(Rencontre(s, Ecole.Eleves[k + 1], p, 1020 + 20 * k, 20));
  // An unplaced meeting of the teacher is not counted.
  Ecrire(Rencontre(s, Ecole.Eleves[5], p), "Duree", 30);
  TAnalyseurEchecRencontreParSaturation a(Base);
  // 120 - 2 >= 100 + 4 x gap up to a gap of 4; from 5 the gaps make them too many.
  Pause(s, 4);
  EXPECT_FALSE(a.Analyser(analysee));
  EXPECT_EQ(a.Raison(0), nullptr);
  Pause(s, 5);
  ASSERT_TRUE(a.Analyser(analysee));
  ASSERT_EQ(a.ListeRaisons().size(), 1u);
  EXPECT_EQ(a.Raison(0)->Code(), 2u + 65536u);
  EXPECT_EQ(a.Raison(0)->Texte(), "Pas assez de places disponibles pour le professeur " +
                                      TAccesProfesseurs::GetNom(Base, p) + " (diminuer la durée inter-rencontres?)");
  // 30 minutes of the teacher unavailable: 90 free minutes for 100, without the gap flag.
  Pause(s, 0);
  Indisponible(s, GER_Professeur, p, 1110, 1140);
  ASSERT_TRUE(a.Analyser(analysee));
  EXPECT_EQ(a.Raison(0)->Code(), 2u);
  // The analysed meeting not to be held is not counted: 80 for 90. (A placed meeting made not
  // to be held is unplaced by its order, so it leaves the count as well.)
  Ecrire(analysee, "VoeuEleve", VoeuFacultatif);
  Ecrire(analysee, "VoeuProfesseur", VoeuFacultatif);
  EXPECT_FALSE(a.Analyser(analysee));
  EXPECT_EQ(a.ListeRaisons().size(), 0u) << "the former reasons are forgotten";
}

TEST_F(RaisonsEchecRencontreTest, ACommonFreeStretchMustLieWithinOneClockHour) {
  const std::uint32_t s = Session("Octobre");  // 17:00 - 19:00
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t m = Rencontre(s, Ecole.Eleves[0], p);
  Ecrire(m, "Duree", 15);
  // Free only from 17:50 to 18:10 (the session busy before, the teacher after): 20 minutes
  // across 18:00, so no 15-minute stretch.
  Indisponible(s, GER_SessionRencontre, s, 1020, 1070);
  Indisponible(s, GER_Professeur, p, 1090, 1140);
  TAnalyseurEchecRencontreParIndispoCroisee croisee(Base);
  ASSERT_TRUE(croisee.Analyser(m));
  EXPECT_EQ(croisee.Raison(0)->Code(), 3u);
  EXPECT_EQ(croisee.Raison(0)->Texte(),
            "Pas assez de disponibilités communes entre session, professeur et responsable");
  // The composite of the program: saturation finds nothing, the second analyser's reason is
  // the first.
  TAnalyseursEchecRencontresBase analyseurs(Base);
  TAnalyseurEchecComposite composite(analyseurs.CreerAnalyseurs());
  ASSERT_TRUE(composite.Analyser(m));
  ASSERT_EQ(composite.ListeRaisons().size(), 1u);
  EXPECT_EQ(composite.Raison(0)->Code(), 3u);
  // The solver keeps the code with the failed meeting; the meeting list's state hint reads it.
  Ecrire(m, "Etat", EtatRencontreEchec);
  TRencontresResoluteurSession(*CalculateurRencontres(Base), s).EcrireRaisonEchec(m, composite.Raison(0)->Code());
  ChoisirSessionRencontre(Base, s);
  TModeleListeRencontres liste(Base, &Services);
  liste.Remplir();
  ASSERT_EQ(liste.Nombre(), 1u);
  EXPECT_EQ(liste.Hint(0, "ColEtatRencontre"), croisee.Raison(0)->Texte());
  // 10 minutes fit between 17:50 and 18:00.
  Ecrire(m, "Duree", 10);
  EXPECT_FALSE(croisee.Analyser(m));
  EXPECT_FALSE(composite.Analyser(m));
}

TEST(RaisonEchecRencontreDepuisCode, EachStoredCodeGivesItsReasonAndItsText) {
  const auto tout = RaisonEchecRencontreDepuisCode(1);
  ASSERT_NE(tout, nullptr);
  EXPECT_EQ(tout->Code(), 1u);
  const auto responsable = RaisonEchecRencontreDepuisCode(2 + 1 * 256);
  ASSERT_NE(responsable, nullptr);
  EXPECT_EQ(responsable->Texte(), "Pas assez de places disponibles pour le responsable ");
  const auto intervalle = RaisonEchecRencontreDepuisCode(2 + 65536);
  ASSERT_NE(intervalle, nullptr);
  EXPECT_EQ(intervalle->Code(), 2u + 65536u);
  EXPECT_EQ(intervalle->Texte(),
            "Pas assez de places disponibles pour le professeur  (diminuer la durée inter-rencontres?)");
  const auto autre = RaisonEchecRencontreDepuisCode(2 + 7 * 256);
  ASSERT_NE(autre, nullptr);
  EXPECT_EQ(autre->Texte(), "Pas assez de places disponibles pour une ressource");
  ASSERT_NE(RaisonEchecRencontreDepuisCode(3), nullptr);
  EXPECT_EQ(RaisonEchecRencontreDepuisCode(3)->Code(), 3u);
  for (const std::uint32_t inconnu : {0u, 4u, 255u, 0x104u}) EXPECT_EQ(RaisonEchecRencontreDepuisCode(inconnu), nullptr);
}

}  // namespace
}  // namespace brevanor::test
