#pragma once
// A base with courses, resources and the council kinds: a school week of Monday to Friday and one council
// session; helpers that make council courses and councils.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "model/OutilsCours.h"
#include "model/OutilsRelations.h"
#include "model/OutilsOrdres.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/establishment/HorairesSession.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"

namespace brevanor::test {

inline TTroisCodes RefusConseil(std::uint32_t code, std::uint32_t element) {
  return {ModuleConseilDeClasse, code, element};
}

// A school week of Monday to Friday; a session from the third Friday of the school year to the
// next Thursday (five open days) of four places a day, its day after the timetable's two first
// steps.
class BaseConseilsEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    InitialiserPeriodesSessionConseil();
    InitialiserSessionsConseil();
    InitialiserHorairesSession();
    InitialiserConseilsDeClasse();
    InitialiserCoursGenantsSession();
    InitialiserCoursConseil();
    BaseRelationsEssai::SetUp();
    ASSERT_NE(TConseilDeClasse::Table(base), nullptr);
    grille = GrilleDeBase(base);
    ASSERT_EQ(grille.PremierJourSemaine, 2u);
    ASSERT_EQ(grille.JoursOuvres, (std::array<bool, 7>{true, true, true, true, true, false, false}));
    vendredi = std::floor(grille.DebutAnnee) + 14;
    while (platform::JourDeLaSemaine(vendredi) != 6) vendredi += 1;
    TResultatParCode* r = nullptr;
    ASSERT_EQ(CodesApresAppel(CreerPeriodesSessionConseilParDefaut(base, &r), r), TTroisCodes{});
    const TValeursSessionConseil v{.DateDebut = vendredi, .DateFin = vendredi + 6, .PlaceRelativeAZoZ = 2,
                                   .PlacesParSequence = grille.PasParHeure, .DureeParJour = 4,
                                   .JoursDansSession = 5, .PlacesDansSession = 20};
    ASSERT_EQ(CodesApresAppel(CreerSessionConseil(base, "Hiver", v, &r, 0, &session), r), TTroisCodes{});
  }
  // A council course, not placed unless a place is given.
  std::uint32_t CoursConseil(std::uint32_t place = PlaceConseilNonPlace) {
    TypeCours c = Modele(place, 1);
    c.StatutCours = SC_ConseilDeClasse;
    c.Etat = place == PlaceConseilNonPlace ? EC_NonPlace : EC_Pose;
    return CreerCours(c);
  }
  std::uint32_t Conseil(std::uint32_t cours) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_EQ(CodesApresAppel(CreerConseilDeClasse(base, session, cours, &r, 0, &n), r), TTroisCodes{});
    return n;
  }
  void Horloge(double instant) {
    contexte.DefinirHorloge([instant] { return instant; });
  }

  TGrilleSemaine grille;
  double vendredi = 0;
  std::uint32_t session = 0;
};

}  // namespace brevanor::test
