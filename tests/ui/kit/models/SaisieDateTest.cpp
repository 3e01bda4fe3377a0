/*
 * Checks the rules behind typing and picking a date: the order of day, month and year read from a
 * template, text accepted while it is being typed, forbidden dates, and the month and day
 * arithmetic of a calendar. OrdreDate turns a template into a TOrdreDate, which
 * SaisieDateAcceptable takes with the text, the separator and a TDatesInterdites. Each test builds
 * its own values and shares no state.
 */
#include <gtest/gtest.h>

#include "platform/Dates.h"
#include "ui/kit/models/SaisieDate.h"

namespace brevanor {
namespace {

using platform::EncoderDate;

TEST(SaisieDate, OrdreLuDuGabarit) {
  const TOrdreDate jma = OrdreDate("31/12/9999", "/");
  EXPECT_EQ(jma.Jour, 0);
  EXPECT_EQ(jma.Mois, 1);
  EXPECT_EQ(jma.Annee, 2);
  const TOrdreDate mja = OrdreDate("12-31-99", "-");
  EXPECT_EQ(mja.Mois, 0);
  EXPECT_EQ(mja.Jour, 1);
  EXPECT_EQ(mja.Annee, 2);
  // The ceiling is indexed by the field's place in the template: the two-digit 99 stands at place
  // 2, here the year.
  EXPECT_EQ(mja.Plafonds[2], 99);
  const TOrdreDate lettres = OrdreDate("31 déc. 9999", " ");
  EXPECT_FALSE(lettres.GabaritChiffres);
  EXPECT_EQ(lettres.Mois, 1);
}

TEST(SaisieDate, SaisieEnCoursEtComplete) {
  const TOrdreDate jma = OrdreDate("31/12/9999", "/");
  const TOrdreDate mja = OrdreDate("12/31/9999", "/");
  const TDatesInterdites aucune;
  // Spaces stand for digits still to type. A prefix passes while a valid value can complete it: 3
  // may become 30 or 31, but no day has 4 as its tens digit and no month has 2. Once full, the
  // date must exist: 29/02 passes in 2004 and fails in 2003.
  struct Cas {
    const char* Texte;
    const TOrdreDate* Ordre;
    bool Accepte;
  } cas[] = {
      {"  /  /    ", &jma, true},   {"3 /  /    ", &jma, true},   {"4 /  /    ", &jma, false},
      {"0 /  /    ", &jma, true},   {"31/1 /    ", &jma, true},   {"32/  /    ", &jma, false},
      {"  /2 /    ", &jma, false},  {"  /13/    ", &jma, false},  {"  /  /0   ", &jma, false},
      {"  /  /2   ", &jma, true},   {"31/12/2004", &jma, true},   {"29/02/2004", &jma, true},
      {"29/02/2003", &jma, false},  {"31/04/2004", &jma, false},  {"00/01/2004", &jma, false},
      {"1 /  /    ", &mja, true},   {"2 /  /    ", &mja, false},  {"  /4 /    ", &mja, false},
      {"12/31/2004", &mja, true},   {"31/12/2004", &mja, false},  {"ab/12/2004", &jma, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(SaisieDateAcceptable(c.Texte, *c.Ordre, "/", aucune), c.Accepte) << c.Texte;
}

TEST(SaisieDate, DatesInterditesRefuseesALaSaisie) {
  const TOrdreDate jma = OrdreDate("31/12/9999", "/");
  TDatesInterdites dimanche;
  dimanche.Jours = JourSemaine(0);
  EXPECT_FALSE(SaisieDateAcceptable("14/03/2004", jma, "/", dimanche));  // a Sunday
  EXPECT_TRUE(SaisieDateAcceptable("15/03/2004", jma, "/", dimanche));
  TDatesInterdites bornes;
  bornes.Min = EncoderDate(2004, 3, 15);
  bornes.Max = EncoderDate(2004, 12, 31);
  // 1 May lies between Min and Max, so only the list can refuse it.
  bornes.Liste = {static_cast<int>(EncoderDate(2004, 5, 1))};
  EXPECT_FALSE(SaisieDateAcceptable("14/03/2004", jma, "/", bornes));
  EXPECT_TRUE(SaisieDateAcceptable("15/03/2004", jma, "/", bornes));
  EXPECT_FALSE(SaisieDateAcceptable("01/05/2004", jma, "/", bornes));
  EXPECT_FALSE(SaisieDateAcceptable("01/01/2005", jma, "/", bornes));
  // A date with a time of day is bounded by its day.
  EXPECT_FALSE(bornes.Interdite(EncoderDate(2004, 3, 15) + 0.5));
  EXPECT_EQ(bornes.Bornee(EncoderDate(2004, 3, 1)), EncoderDate(2004, 3, 15));
  EXPECT_EQ(bornes.Bornee(EncoderDate(2006, 3, 1)), EncoderDate(2004, 12, 31));
}

TEST(SaisieDate, MoisPermisEntreLesBornes) {
  // A bound of 0 leaves that side open.
  const double min = EncoderDate(2004, 3, 15), max = EncoderDate(2005, 5, 10);
  EXPECT_EQ(MoisPermis(2004, min, 0), (std::array<int, 12>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0}));
  EXPECT_EQ(MoisPermis(2005, min, max), (std::array<int, 12>{1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(MoisPermis(2003, 0, 0), (std::array<int, 12>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(SaisieDate, PremiereCaseEtChangementDeMois) {
  // Monday first: a month starting on Sunday shows its 1st in the last column, on Monday in the first.
  EXPECT_EQ(DecalagePremiereCase(1, 1), -5);
  // The result is the day number of the first cell: -5 leaves six cells (-5 to 0) before the 1st.
  // The first argument counts Sunday as 1, the second as 0.
  EXPECT_EQ(DecalagePremiereCase(2, 1), 1);
  EXPECT_EQ(DecalagePremiereCase(1, 0), 1);
  EXPECT_EQ(DecalagePremiereCase(7, 0), -5);
  EXPECT_EQ(DateDansMois(EncoderDate(2004, 1, 31), 2004, 2), EncoderDate(2004, 2, 29));
  EXPECT_EQ(DateDansMois(EncoderDate(2003, 1, 31), 2003, 2), EncoderDate(2003, 2, 28));
  EXPECT_EQ(DateDansMois(EncoderDate(2003, 1, 12) + 0.25, 2007, 6), EncoderDate(2007, 6, 12) + 0.25);
}

}  // namespace
}  // namespace brevanor
