// The grid tools (worked places and half-days), the closing dates per half-day and their
// stream form, the set of resources to refresh of a base, and a course's week frequency.
#include <gtest/gtest.h>

#include "containers/ArraysValeurs.h"
#include "core/objects/Serialisation.h"
#include "model/OutilsCours.h"
#include "model/courses/Cours.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "platform/Flux.h"

namespace brevanor::test {
namespace {

// Five days of ten steps. The morning alone covers steps 0 to 3, and step 5 lies between the two
// halves. Each pair holds the morning, then the afternoon.
TGrilleSemaine grilleDixPas(bool apresMidi) {
  TGrilleSemaine g;
  g.NombreJours = 5;
  g.PasParJour = 10;
  g.FinMatin = 4;
  g.DebutApresMidi = 6;
  for (std::size_t j = 0; j < 5; ++j) g.DemiJourneeOuvree[j] = {true, apresMidi};
  return g;
}

TEST(GrilleOuvree, UnePlaceDemandeLesDemiJourneesDeSonPas) {
  // Place 25 is day 2, step 5 (2 x 10 + 5). Being between the halves, it needs both open. Place 23
  // is step 3 and needs only the morning, place 27 is step 7 and needs only the afternoon.
  struct {
    std::uint32_t place;
    bool matin, apresMidi, attendu;
  } const cas[] = {
      {25, true, true, true},   {25, true, false, false}, {25, false, true, false},
      {23, true, false, true},  {23, false, true, false}, {27, false, true, true},
      {27, true, false, false},
  };
  for (const auto& c : cas) {
    TGrilleSemaine g = grilleDixPas(true);
    g.DemiJourneeOuvree[2] = {c.matin, c.apresMidi};
    EXPECT_EQ(PlaceDansDemiJourneeOuvree(c.place, g), c.attendu) << c.place << " " << c.matin << c.apresMidi;
  }
}

TEST(GrilleOuvree, PlacesOuvreesDeLaSemaineEtDemiPension) {
  EXPECT_EQ(NombrePlacesOuvrees(grilleDixPas(true)), 50u);
  // With mornings only, each day keeps 4 places, so 5 x 4 = 20. The steps between the halves are
  // lost as well.
  EXPECT_EQ(NombrePlacesOuvrees(grilleDixPas(false)), 20u);
  TGrilleSemaine g = grilleDixPas(false);
  g.JourConcerneParDemiPension[0] = g.JourConcerneParDemiPension[1] = true;
  g.DemiJourneeOuvree[1] = {false, false};
  // Day 0 has its afternoon closed and day 1 both halves, which makes 3. The closed afternoons of
  // the other days do not count because those days are not concerned.
  EXPECT_EQ(NombreDemiJourneesNonOuvreesDemiPension(g), 3u);
}

TEST(GrilleOuvree, LesDatesDesDemiJourneesSeRelisentDansLeurOrdre) {
  TPossede<TArrayDemiJourOfTDateTime> t = CreerPossede<TArrayDemiJourOfTDateTime>(false);
  AjouterOuRetirerDateDemiJour(*t, 0, true, 45002.0);
  AjouterOuRetirerDateDemiJour(*t, 0, true, 45001.0);
  AjouterOuRetirerDateDemiJour(*t, 0x81, true, 45003.0);  // the high bit ignored
  AjouterOuRetirerDateDemiJour(*t, 1, true, 45004.0);
  // Removing the date just added leaves half-day 1 with 45003 alone, as the reread checks.
  AjouterOuRetirerDateDemiJour(*t, 1, false, 45004.0);
  auto f = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(), true);
  ASSERT_TRUE(t->Ecrire(f.get()));
  // The bytes are copied out so that they can feed a new stream, and be altered later for the
  // failing read.
  const std::vector<std::uint8_t> octets = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  TPossede<TArrayDemiJourOfTDateTime> lu = CreerPossede<TArrayDemiJourOfTDateTime>(false);
  AjouterOuRetirerDateDemiJour(*lu, 1, true, 1.0);  // replaced by the read
  auto g = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(octets), true);
  ASSERT_TRUE(lu->Lire(g.get()));
  // Compared with the source object, so the two dates must come back in the order it holds them.
  EXPECT_EQ(lu->Dates(0), t->Dates(0));
  EXPECT_EQ(lu->Dates(1), (std::vector<double>{45003.0}));

  // A count beyond the bytes left: the read error, the object as it was.
  std::vector<std::uint8_t> faux = octets;
  // Changing the first byte raises the count at the head of the stream well above what the
  // remaining bytes can supply.
  faux[0] = 0xFF;
  auto h = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(faux), true);
  EXPECT_THROW((void)lu->Lire(h.get()), platform::EErreurFlux);
  EXPECT_EQ(lu->Dates(1), (std::vector<double>{45003.0}));
}

class RessourcesARafraichirBase : public BaseCoursEssai {};

TEST_F(RessourcesARafraichirBase, UneRessourceAjouteeDeuxFoisEstGardeeUneFois) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> misesAJour;
  // The callback only records its calls, which shows when an update really takes place.
  TRessourcesARafraichir* r = InitialiserRessourcesAMettreAJour(
      contexte, 0, [&](std::uint8_t g, std::uint32_t n) { misesAJour.emplace_back(g, n); });
  IRessourcesARafraichir* installe = ServicesRelations(contexte, 0).RessourcesARafraichir;
  ASSERT_EQ(installe, r);
  installe->AjouterRessource(4, 7);
  // The high bit of the genre is ignored: 0x84 is genre 4, so this is resource 7 a second time.
  installe->AjouterRessource(0x84, 7);
  installe->AjouterRessource(4, 3);
  installe->AjouterRessource(9, 3);  // no such genre
  // The numbers come out in ascending order, although 7 was added before 3.
  EXPECT_EQ(r->Ressources(4), (std::vector<std::uint32_t>{3, 7}));
  EXPECT_FALSE(r->MettreAJourRessource(0, 7));  // not in the set: no update
  EXPECT_TRUE(r->MettreAJourRessource(4, 7));
  // The update took the resource out of the set, so a second request does nothing and the callback
  // has run once.
  EXPECT_FALSE(r->MettreAJourRessource(4, 7));
  EXPECT_EQ(misesAJour, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{4, 7}}));
  // Clears both ways of reaching the set, the service entry and the lookup by base. The pointer r
  // is not used after this.
  LibererRessourcesAMettreAJour(contexte, 0);
  EXPECT_EQ(ServicesRelations(contexte, 0).RessourcesARafraichir, nullptr);
  EXPECT_EQ(RessourcesAMettreAJour(contexte, 0), nullptr);
}

TEST(FrequenceCours, IndicesEtQuinzaines) {
  EXPECT_EQ(FrequenceDeQuinzaine(0), 1);
  EXPECT_EQ(FrequenceDeQuinzaine(1), 2);
  EXPECT_EQ(FrequenceDeQuinzaine(3), 0);
  EXPECT_EQ(QuinzaineDeFrequence(1), 0);
  EXPECT_EQ(QuinzaineDeFrequence(2), 1);
  // The two conversions do not mirror each other for frequency 0: it gives 2 here, while the value
  // tested above to reach it is 3.
  EXPECT_EQ(QuinzaineDeFrequence(0), 2);
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

class FrequenceCoursBase : public BaseCoursEssai {};

TEST_F(FrequenceCoursBase, UnFilsNonPlaceDUnPereDUneSemaineSurDeuxMontreQ) {
  TypeCours modelePere = Modele();
  // Father and child share the same week, so the label Q expected below cannot simply be the
  // child's own frequency.
  modelePere.Periode = PS_SemaineA;
  const std::uint32_t pere = CreerCours(modelePere);
  ASSERT_NE(pere, 0u);
  TypeCours fils = Modele();
  fils.Parente = PC_CoursFils;
  fils.CoursPere = pere;
  fils.Etat = EC_NonPlace;
  fils.Periode = PS_SemaineA;
  fils.Place = 0xFFFFFFFFu;
  std::string texte;
  // Starts at true so that the expected false has to be written by the call.
  bool force = true;
  // The child is passed as a record in memory and never stored. Only its father has to be in the
  // base.
  LibelleFrequenceCours(base, fils, texte, force);
  EXPECT_EQ(texte, "Q");
  EXPECT_FALSE(force);
  fils.Etat = EC_Pose;  // placed: its own
  EXPECT_EQ(FrequenceEffectiveCours(base, fils), PS_SemaineA);

  TypeCours simple = Modele();
  simple.Place = 0xFFFFFFFFu;
  simple.Periode = PS_SemaineQ;
  // The chosen week is appended to the letter, which gives Q2. The flag, left at false by the
  // first call, must come back true.
  simple.ChoixSemaine = 2;
  LibelleFrequenceCours(base, simple, texte, force);
  EXPECT_EQ(texte, "Q2");
  EXPECT_TRUE(force);
}

}  // namespace
}  // namespace brevanor::test
