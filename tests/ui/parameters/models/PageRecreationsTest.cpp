// The breaks page without a window, on a school built through the product's orders: a break
// switched off on a half-day of 2 places, the default places and the corrections of the
// places, the lists and their first items, the bars brought back to their limits, a click and
// its corrections as one transaction, and what the page's building refreshes.
#include <gtest/gtest.h>

#include "engine/constraints/SourceCoursBase.h"
#include "model/settings/HeuresPlaces.h"
#include "ui/grid/models/CouleursCellules.h"
#include "ui/grid/models/ExtractionCours.h"
#include "ui/parameters/models/EcolePauses.h"
#include "ui/parameters/models/PageRecreations.h"

namespace brevanor {
namespace {

using essai::EcolePauses;
constexpr std::uint32_t Matin = TPageRecreations::Matin, ApresMidi = TPageRecreations::ApresMidi;

class PageRecreationsTest : public EcolePauses {
 protected:
  // The break record through its setters.
  void Recreations(bool matin, std::uint8_t pm, bool apresMidi, std::uint8_t pa) {
    ASSERT_TRUE(ReglageReussi(SetAvecInterClasse(contexte, Infos(), Matin, matin)));
    ASSERT_TRUE(ReglageReussi(SetPlaceInterClasse(contexte, Infos(), Matin, pm)));
    ASSERT_TRUE(ReglageReussi(SetAvecInterClasse(contexte, Infos(), ApresMidi, apresMidi)));
    ASSERT_TRUE(ReglageReussi(SetPlaceInterClasse(contexte, Infos(), ApresMidi, pa)));
  }
  TPageRecreations Construire(bool consultation = false) {
    TPageRecreations p(contexte, Parametres, Services, consultation);
    p.Creation();
    return p;
  }
  std::uint8_t Place(std::uint32_t demi) { return PlaceInterClasse(Infos().InterClasse, demi); }
  bool Avec(std::uint32_t demi) { return AvecInterClasse(Infos().InterClasse, demi); }
};

TEST_F(PageRecreationsTest, ABreakNeedsThreePlacesInItsHalfDay) {
  struct Cas {
    std::int32_t m, a;
    bool matin, apresMidi;
  };
  // N = 20: the afternoon needs A < 18.
  for (const Cas& c : {Cas{3, 17, true, true}, Cas{2, 18, false, false}, Cas{8, 10, true, true}}) {
    Pause(c.m, c.a);
    Recreations(true, 1, true, 19);
    const TPageRecreations p = Construire();
    EXPECT_EQ(Avec(Matin), c.matin) << c.m;
    EXPECT_EQ(Avec(ApresMidi), c.apresMidi) << c.a;
    EXPECT_EQ(p.Recreation(Matin).Active, c.matin);
    EXPECT_EQ(p.Recreation(Matin).Liste.empty(), !c.matin);
  }
}

TEST_F(PageRecreationsTest, PlacesBeyondTheDayOrOnTheWrongSideAreCorrected) {
  struct Cas {
    bool matin;
    std::uint8_t pm;
    bool apresMidi;
    std::uint8_t pa, pmAttendu, paAttendu;
  };
  // M = 8, A = 10, N = 20: default places 4 and 15.
  for (const Cas& c : {Cas{true, 255, true, 255, 4, 15},  // never placed: the defaults
                       Cas{true, 255, false, 255, 4, 255},  // none, the afternoon off
                       Cas{true, 12, true, 12, 11, 12},    // at the afternoon's: pulled before it
                       Cas{true, 14, true, 13, 12, 13},    // the morning pulled first, the afternoon kept
                       Cas{true, 3, true, 0, 0, 1},        // afternoon at 0
                       Cas{true, 20, true, 20, 19, 20},    // both at the day's end
                       Cas{false, 255, true, 6, 255, 6},   // an off break never conflicts
                       Cas{true, 6, false, 2, 6, 2}}) {
    Recreations(c.matin, c.pm, c.apresMidi, c.pa);
    (void)Construire();
    EXPECT_EQ(Place(Matin), c.pmAttendu) << int(c.pm) << " " << int(c.pa);
    EXPECT_EQ(Place(ApresMidi), c.paAttendu) << int(c.pm) << " " << int(c.pa);
  }
  EXPECT_EQ(Parametres.PlacesRecreationParDefaut, (std::array<std::int32_t, 2>{4, 15}));
}

TEST_F(PageRecreationsTest, ListsStopAtTheOtherBreakAndTheFirstAfternoonItemIsAfterTheMorning) {
  Recreations(true, 2, true, 14);
  TPageRecreations p = Construire();
  const auto& matin = p.Recreation(Matin);
  const auto& apresMidi = p.Recreation(ApresMidi);
  EXPECT_EQ(matin.Liste, TextesDebutsPlaces(contexte, 0, 13));
  EXPECT_EQ(matin.Selection, 2);
  EXPECT_EQ(apresMidi.Liste, TextesDebutsPlaces(contexte, 3, 20));
  EXPECT_EQ(apresMidi.Selection, 11);
  ASSERT_TRUE(p.ChoisirDansListe(ApresMidi, 0));
  EXPECT_EQ(Place(ApresMidi), 3);
  EXPECT_EQ(p.Recreation(Matin).Liste.size(), 3u);
  EXPECT_FALSE(p.ChoisirDansListe(ApresMidi, 0));
  EXPECT_FALSE(p.ChoisirDansListe(ApresMidi, 99));
  // Without the afternoon break the morning's list holds the whole day.
  ASSERT_TRUE(p.CocherRecreation(ApresMidi, false));
  EXPECT_EQ(p.Recreation(Matin).Liste.size(), 21u);
  EXPECT_TRUE(p.Recreation(ApresMidi).Liste.empty());
}

TEST_F(PageRecreationsTest, TwoPlacesWithTheSameStartSelectTheFirst) {
  DefinirHeureLibelleHoraire(Infos(), 0, 6, (8 * 60 + 150) / 1440.0);  // place 6 at 10:30, as place 5
  Recreations(true, 6, false, 255);
  const TPageRecreations p = Construire();
  EXPECT_EQ(p.Recreation(Matin).Selection, 5);
}

TEST_F(PageRecreationsTest, BarsStayOnTheirLimits) {
  Recreations(true, 2, true, 14);
  TPageRecreations p = Construire();
  EXPECT_EQ(p.LimitesBarre(Matin), (std::pair<std::int32_t, std::int32_t>{0, 13}));
  EXPECT_EQ(p.LimitesBarre(ApresMidi), (std::pair<std::int32_t, std::int32_t>{3, 20}));
  EXPECT_EQ(p.LigneGlissee(Matin, -4), 0);
  ASSERT_TRUE(p.DeposerBarre(Matin, 19));
  EXPECT_EQ(Place(Matin), 13);
  ASSERT_TRUE(p.DeposerBarre(ApresMidi, 30));
  EXPECT_EQ(Place(ApresMidi), 20);
  ASSERT_TRUE(p.DeposerBarre(ApresMidi, 1));
  EXPECT_EQ(Place(ApresMidi), 14);
  EXPECT_FALSE(p.DeposerBarre(ApresMidi, 14));
  EXPECT_FALSE(p.DeposerBarre(Matin, 40));
}

TEST_F(PageRecreationsTest, AClickAndItsCorrectionsAreOneTransaction) {
  Recreations(false, 255, false, 255);
  Services.Appels.clear();
  TPageRecreations p = Construire();
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"ActualiserColonnesInterClasse", "CalculerOccupationDemiPension",
                                                       "RafraichirGrillesAffichage"}));
  EXPECT_EQ(Parametres.CalendrierModifie, 1);
  Comptee().Transactions = 0;
  // Switched on: the place 255 goes to the default place with the switch.
  ASSERT_TRUE(p.CocherRecreation(Matin, true));
  EXPECT_EQ(Comptee().Transactions, 1);
  EXPECT_TRUE(Avec(Matin));
  EXPECT_EQ(Place(Matin), 4);
  EXPECT_TRUE(p.Recreation(Matin).Active);
  // On a morning of 2 places the switch goes back off at once: nothing changed.
  Pause(2, 10);
  p.Actualiser();
  ASSERT_TRUE(p.CocherRecreation(Matin, false));
  EXPECT_FALSE(p.CocherRecreation(Matin, true));
  EXPECT_FALSE(Avec(Matin));
  // Read-only: nothing.
  TPageRecreations lecture = Construire(true);
  EXPECT_FALSE(lecture.CocherRecreation(ApresMidi, true));
  EXPECT_FALSE(Avec(ApresMidi));
}

// A place beyond the day is stored by the break order as it is; what reads the stored record
// (the engine's settings, the extraction of the courses that cross a break, the cells' break
// lines, the page in consultation) stays within the day, and the page built on a base it may
// write shows the half-day's default place.
TEST_F(PageRecreationsTest, APlaceBeyondTheDayIsStoredAndReadWithinTheDay) {
  Recreations(true, 30, true, 254);
  EXPECT_EQ(Place(Matin), 30);
  EXPECT_EQ(Place(ApresMidi), 254);

  TParametresGrilleMoteur moteur;
  std::string erreur;
  ASSERT_TRUE(LireParametresMoteur(contexte, 0, moteur, &erreur)) << erreur;
  EXPECT_EQ(moteur.Regles.AvecInterClasse, (std::array<bool, 2>{true, true}));
  EXPECT_EQ(moteur.Regles.PlaceInterClasse, (std::array<std::uint32_t, 2>{30, 254}));
  for (std::uint32_t debut = 0; debut < 20; ++debut) EXPECT_FALSE(ChevaucheRecreation(debut, 20 - debut, 30, 254));
  const int places[2] = {30, 254};
  for (std::uint32_t pas = 0; pas < 20; ++pas) EXPECT_TRUE(TraitsInterClasses({0, 0, 10, 10}, pas, places, true).empty());

  // In consultation nothing is written: the page shows the stored places, no item selected,
  // and its bars stay within the day.
  {
    const TPageRecreations lecture = Construire(true);
    EXPECT_EQ(Place(Matin), 30);
    EXPECT_EQ(lecture.Recreation(Matin).Place, 30);
    EXPECT_EQ(lecture.Recreation(Matin).Selection, -1);
    EXPECT_EQ(lecture.Recreation(ApresMidi).Selection, -1);
    EXPECT_EQ(lecture.LimitesBarre(Matin), (std::pair<std::int32_t, std::int32_t>{0, 20}));
    EXPECT_EQ(lecture.LimitesBarre(ApresMidi), (std::pair<std::int32_t, std::int32_t>{20, 20}));
    EXPECT_EQ(lecture.LigneGlissee(Matin, 40), 20);
  }

  const TPageRecreations p = Construire();
  EXPECT_EQ(Place(Matin), 4);
  EXPECT_EQ(Place(ApresMidi), 15);
  EXPECT_EQ(p.Recreation(Matin).Selection, 4);
}

}  // namespace
}  // namespace brevanor
