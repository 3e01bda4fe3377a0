// The current holiday: its text dump (dates in the user's short date format), the verifiers'
// deletion with its message, and the visits with a context that leave the position alone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/JoursFeries.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "platform/Dates.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// Poser writes straight to the table and returns the new number, which the tests compare with what
// the dump, the deletion and the visits report.
class JoursFeriesCourantEssai : public BaseGenresEssai {
 protected:
  std::uint32_t Poser(double debut, double fin) {
    TypeJourFerie j;
    j.DateDebut = debut;
    j.DateFin = fin;
    return Ajouter(GenreJourFerie, &j);
  }
  std::uint32_t Courant() { return TypeQo::ArticleCourant(TableJoursFeries(base)->Curseur()); }
  const double toussaint = platform::EncoderDate(2024, 11, 1);
};

TEST_F(JoursFeriesCourantEssai, TexteDuJourCourant) {
  const std::uint32_t n = Poser(toussaint + 0.5, toussaint + 1);
  // The search makes the new holiday current, which is the one the dump reads. The half day in the
  // start does not show in the text: 01/11/2024.
  ASSERT_TRUE(ChercherJourFerieParDateDebut(base, toussaint + 0.5));
  const std::string numero = "N°" + std::to_string(n) + ";";
  struct Cas {
    std::uint32_t champs;
    const char* suffixe;
    std::int32_t retrait;
    std::string attendu;
  };
  // The field mask picks the parts: 1 the number, 8 the start, 16 the end. With 0 the colon goes
  // too, and only the suffix follows the name. An indent of 12 gives three spaces.
  for (const Cas& c : {
           Cas{1u | 8u | 16u, "", 0, "JourFerie : " + numero + " DateDebut = '01/11/2024'; DateFin = '02/11/2024';"},
           Cas{16u, "fin", 12, "   JourFerie : DateFin = '02/11/2024'; fin"},
           Cas{0u, "fin", 0, "JourFerie fin"},
       })
    EXPECT_EQ(TexteJourFerieCourant(base, c.champs, c.suffixe, c.retrait), c.attendu) << c.champs;
  // A stored date that is no day of the calendar is shown as its number, never decoded.
  const std::uint32_t absurde = Poser(1e300, 1e300);
  ASSERT_TRUE(TableJoursFeries(base)->AllerA(absurde));
  // Only the quote and the leading 1 are matched, so the test does not depend on how 1e300 is
  // written out.
  EXPECT_NE(TexteJourFerieCourant(base, 8u).find("DateDebut = '1"), std::string::npos);
}

TEST_F(JoursFeriesCourantEssai, SuppressionDuJourCourantPourUnVerificateur) {
  EXPECT_EQ(SupprimerJourFerieCourant(base), "");  // no holiday, nothing current
  const std::uint32_t garde = Poser(toussaint, toussaint);
  const std::uint32_t n = Poser(toussaint + 10, toussaint + 10);
  // The deletion takes no number and acts on the current holiday, so this search has to come
  // first.
  ASSERT_TRUE(ChercherJourFerieParDateDebut(base, toussaint + 10));
  EXPECT_EQ(SupprimerJourFerieCourant(base), "Suppression du JourFerieJourFerie : N°" + std::to_string(n) + ";");
  EXPECT_EQ(NombreJoursFeries(base), 1u);
  EXPECT_EQ(NumeroJourFerieContenantDate(base, toussaint), garde);
}

struct Visites {
  std::vector<std::uint32_t> numeros;
  TContexteApplication* contexte = nullptr;
  // Above the three holidays visited, so by default the walk runs to its end.
  std::size_t arret = 99;
};

bool Visiter(TContexteApplication* contexte, std::uint32_t numero, void* objet) {
  auto* v = static_cast<Visites*>(objet);
  v->contexte = contexte;
  v->numeros.push_back(numero);
  // The number is recorded before the limit is compared: with arret at 1, the first visit tests 1
  // < 1 and stops with one number kept.
  return v->numeros.size() < v->arret;
}

TEST_F(JoursFeriesCourantEssai, VisitesAvecContexteDansLOrdreDeLIndex) {
  // Stored out of date order, 25 December first, so the expected sequence cannot come from the
  // order of insertion.
  const std::uint32_t noel = Poser(toussaint + 54, toussaint + 54);
  const std::uint32_t premier = Poser(toussaint, toussaint);
  const std::uint32_t armistice = Poser(toussaint + 10, toussaint + 10);
  // The middle holiday is made current, so a position left on the first or last one visited would
  // show.
  ASSERT_TRUE(TableJoursFeries(base)->AllerA(armistice));
  Visites v;
  EXPECT_TRUE(PourChaqueJourFerieAvecContexte(base, 3, &contexte, &Visiter, &v));
  EXPECT_EQ(v.numeros, (std::vector<std::uint32_t>{premier, armistice, noel}));
  EXPECT_EQ(v.contexte, &contexte);
  EXPECT_EQ(Courant(), armistice);
  // The routine stops the walk: false, and the position is still restored.
  Visites arretee;
  arretee.arret = 1;
  EXPECT_FALSE(PourChaqueJourFerieAvecContexte(base, 3, &contexte, &Visiter, &arretee));
  EXPECT_EQ(arretee.numeros, (std::vector<std::uint32_t>{premier}));
  EXPECT_EQ(Courant(), armistice);
}

}  // namespace
