// The grid window's rules without a widget: the sequence counts and step choices a length
// allows, the unit change, the first day and the day strip, the conversion lists and the
// refused additions, and the validation (no working day, the file asked, the base created).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/bases/ServicesGrilleEssai.h"
#include "admin/bases/ParametresGrille.h"
#include "kernel/Traduire.h"

namespace brevanor::test {
namespace {

using ServicesGrilleEssai = TServicesGrilleEssai;

// Monday to Friday worked, from Monday, sequences of that many minutes.
TypeParametresGrilleBase GrilleEssai(std::int32_t sequences, std::int32_t minutes, std::int32_t pas = 2) {
  // JoursOuvres is indexed by position from PremierJour, not by weekday number; with PremierJour
  // at 2 (Monday), the five leading ones are Monday to Friday.
  TypeParametresGrilleBase g;
  g.JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
  g.PremierJour = 2;
  g.PasParSequence = pas;
  g.Sequences = sequences;
  // The record holds the length as a fraction of a day: 60 minutes is 60 / 1440, one
  // twenty-fourth.
  g.DureeSequence = minutes / 1440.0;
  // The count is kept beside the flags, so a test that edits JoursOuvres by hand must set it again
  // to match.
  g.NombreJoursOuvres = 5;
  return g;
}

// Both ends are included: De(0, 0) is a list holding only 0, not an empty list.
std::vector<std::int32_t> De(std::int32_t a, std::int32_t b) {
  std::vector<std::int32_t> v;
  for (std::int32_t n = a; n <= b; ++n) v.push_back(n);
  return v;
}

TEST(ParametresGrille, TheLengthDecidesTheSequenceCountsOffered) {
  // Max is the number of whole sequences that fit in 1440 minutes, capped at 24: 100 minutes gives
  // 14 (14.4 cut), while 55 would give 26 and 30 would give 48, both brought down to 24.
  const struct {
    std::int32_t Minutes, Max;
  } cas[] = {{60, 24}, {55, 24}, {90, 16}, {720, 2}, {30, 24}, {100, 14}};
  for (const auto& c : cas) {
    TModeleParametresGrille m(GrilleEssai(10, 60), false);
    m.SaisirDuree(c.Minutes, nullptr);
    EXPECT_EQ(m.Max(), c.Max) << c.Minutes;
    EXPECT_EQ(m.ListeSequences(), De(2, c.Max)) << c.Minutes;
    // The count chosen stays while it is offered, else the last one offered is chosen.
    EXPECT_EQ(m.NombreSequences(), std::min(10, c.Max)) << c.Minutes;
  }
  // A one-digit count is expected with a leading space, a two-digit one without.
  EXPECT_EQ(TModeleParametresGrille::LibelleSequences(9), " " + Formater(TraduireOuCle("FicParametresGrilleSequences"), {9}));
  EXPECT_EQ(TModeleParametresGrille::LibelleSequences(12), Formater(TraduireOuCle("FicParametresGrilleSequences"), {12}));
}

TEST(ParametresGrille, TheStepChoicesAreThoseThatDivideTheLength) {
  // A step count is offered when it cuts the length into whole minutes: 30 / 4 is 7.5, so 4 is
  // off, while 30 / 6 is 5, so 6 is on. 45 is odd and allows none of the three.
  const struct {
    std::int32_t Minutes;
    bool Deux, Quatre, Six;
  } cas[] = {{45, false, false, false}, {30, true, false, true}, {60, true, true, true}, {50, true, false, false}};
  for (const auto& c : cas) {
    TModeleParametresGrille m(GrilleEssai(10, 60), false);
    m.SaisirDuree(c.Minutes, nullptr);
    EXPECT_TRUE(m.PasActif(1));
    EXPECT_EQ(m.PasActif(2), c.Deux) << c.Minutes;
    EXPECT_EQ(m.PasActif(4), c.Quatre) << c.Minutes;
    EXPECT_EQ(m.PasActif(6), c.Six) << c.Minutes;
  }
  // A checked 6 falls back to "Aucun" at 50 minutes; the step's length follows.
  TModeleParametresGrille m(GrilleEssai(10, 60, 6), false);
  EXPECT_EQ(m.Pas(), 6);
  EXPECT_EQ(m.TexteDureePas(), "0h10");
  m.SaisirDuree(50, nullptr);
  EXPECT_EQ(m.Pas(), 1);
  EXPECT_EQ(m.TexteDureePas(), "0h50");
  m.ChoisirPas(4);  // not a whole number of minutes: refused
  EXPECT_EQ(m.Pas(), 1);
  m.ChoisirPas(2);
  EXPECT_EQ(m.TexteDureePas(), "0h25");
  // The ten sequences are still chosen after the length change: 10 x 50 is 500 minutes, or 8h20.
  EXPECT_EQ(m.TexteDureeTotale(), "8h20");
}

TEST(ParametresGrille, TheUnitChangeRoundsAndKeepsTheMinimum) {
  TModeleParametresGrille m(GrilleEssai(10, 90), false);
  EXPECT_EQ(m.Unite(), TModeleParametresGrille::UniteMinutes);
  EXPECT_EQ(m.ValeurDuree(), 90);
  // 90 minutes is an hour and a half and rounds up to 2. The rounded value replaces the length, so
  // going back to minutes below gives 120, not the former 90.
  m.ChoisirUnite(TModeleParametresGrille::UniteHeures);
  EXPECT_EQ(m.ValeurDuree(), 2);
  EXPECT_EQ(m.MinimumDuree(), 1);
  EXPECT_EQ(m.MaximumDuree(), 12);
  m.ChoisirUnite(TModeleParametresGrille::UniteMinutes);
  EXPECT_EQ(m.ValeurDuree(), 120);

  TModeleParametresGrille n(GrilleEssai(10, 30), false);
  n.SaisirDuree(20, nullptr);  // below the minimum: corrected
  EXPECT_EQ(n.ValeurDuree(), 30);
  ServicesGrilleEssai services;
  n.SaisirDuree(20, &services);
  // The message gives both bounds in minutes, whichever one was crossed. The earlier correction,
  // made with a null services pointer, was silent.
  EXPECT_EQ(services.Messages, (std::vector<std::string>{Formater(TraduireOuCle("FicParametresGrilleMinMax"), {30, 720})}));
  // Above the maximum the length is brought down to 720, which is exactly the 12 hours allowed in
  // the other unit.
  n.SaisirDuree(1000, &services);
  EXPECT_EQ(n.ValeurDuree(), 720);
  n.ChoisirUnite(TModeleParametresGrille::UniteHeures);
  EXPECT_EQ(n.ValeurDuree(), 12);
  n.ChoisirUnite(TModeleParametresGrille::UniteMinutes);
  n.SaisirDuree(60, nullptr);
  n.ChoisirUnite(TModeleParametresGrille::UniteHeures);
  EXPECT_EQ(n.ValeurDuree(), 1);
  n.ChoisirUnite(TModeleParametresGrille::UniteMinutes);
  EXPECT_EQ(n.ValeurDuree(), 60);
}

TEST(ParametresGrille, TwentyMinutesBecomeOneHour) {
  // A length below the minutes' minimum can only come from a record: in hours it is at least 1.
  TypeParametresGrilleBase g = GrilleEssai(10, 20);
  TModeleParametresGrille m(g, false);
  // The constructor already raises the record's 20 minutes to the minimum of 30, before any unit
  // change.
  EXPECT_EQ(m.ValeurDuree(), 30);
  m.ChoisirUnite(TModeleParametresGrille::UniteHeures);
  EXPECT_EQ(m.ValeurDuree(), 1);
}

TEST(ParametresGrille, TheFirstDayMovesTheNamesNotTheWorkingFlags) {
  TModeleParametresGrille m(GrilleEssai(10, 60), false);
  const std::vector<std::string> jours = m.ListePremierJour();
  ASSERT_EQ(jours.size(), 7u);
  EXPECT_EQ(jours[0], NomJourAPosition(2, 0, true));
  EXPECT_EQ(m.NomCourtPosition(0), NomJourAPosition(2, 0, false));
  // Sunday is the sixth entry from Monday.
  m.ChoisirPremierJour(6);
  // Weekdays are numbered from Sunday at 1, so index 6 in a list starting on Monday (2) wraps
  // round to 1.
  EXPECT_EQ(m.Grille().PremierJour, 1);
  EXPECT_EQ(m.ListePremierJour()[0], jours[6]);
  // The flags stay with their positions: the first five remain worked, which now means Sunday to
  // Thursday.
  for (std::int32_t p = 0; p < 7; ++p) EXPECT_EQ(m.PositionOuvree(p), p < 5) << p;
  // The arguments are a position and the first weekday. From Tuesday (3), position 1 is Wednesday
  // (4), and position 6 goes past Saturday (7) to Monday (2).
  EXPECT_EQ(JourSemaineAPosition(1, 3), 4);
  EXPECT_EQ(JourSemaineAPosition(6, 3), 2);
  // Every cell toggles, the first one too.
  m.BasculerPosition(0);
  EXPECT_FALSE(m.PositionOuvree(0));
  EXPECT_EQ(m.NombreJoursOuvres(), 4);
  m.BasculerPosition(6);
  EXPECT_TRUE(m.PositionOuvree(6));
}

TEST(ParametresGrille, ConversionListsOfTenOneHourSequences) {
  TModeleParametresGrille m(GrilleEssai(10, 60), true);
  EXPECT_EQ(m.Max(), 24);
  // In a conversion the ten existing sequences must still fit in the day, so the longest length is
  // 1440 / 10 = 144 minutes, not 720.
  EXPECT_EQ(m.MaximumDuree(), 144);
  // End 0 is the start of the day and end 1 its end. Ten sequences out of 24 leave 14 to add,
  // shared by both ends: the 3 added next leave 11 for the other.
  EXPECT_EQ(m.ListeBout(0), De(0, 14));
  m.ChoisirCompte(0, 3);
  EXPECT_EQ(m.NombreSequences(), 13);
  EXPECT_EQ(m.ListeBout(1), De(0, 11));
  EXPECT_EQ(m.DecalageDebut(), 3);
  // A count past Max goes back to 0.
  m.ChoisirCompte(1, 12);
  EXPECT_EQ(m.Compte(1), 0);
  // Removing at both ends: at most 8 in all.
  ASSERT_TRUE(m.ChoisirMode(0, false, nullptr));
  ASSERT_TRUE(m.ChoisirMode(1, false, nullptr));
  EXPECT_EQ(m.NombreSequences(), 7);
  // The offset is signed: positive for sequences added at the start, negative for those removed
  // there. The count of 3 survives the mode change, giving 10 - 3 = 7 sequences.
  EXPECT_EQ(m.DecalageDebut(), -3);
  EXPECT_EQ(m.ListeBout(1), De(0, 5));
  m.ChoisirCompte(1, 5);
  EXPECT_EQ(m.NombreSequences(), 2);
  m.ChoisirCompte(1, 6);  // below 2 sequences: back to 0
  EXPECT_EQ(m.Compte(1), 0);
  // The list of sequence counts starts at 2, so its index is the count less 2.
  EXPECT_EQ(m.IndexSequences(), m.NombreSequences() - 2);
}

TEST(ParametresGrille, ConversionOfTwelveTwoHourSequencesRefusesAdding) {
  ServicesGrilleEssai services;
  TModeleParametresGrille m(GrilleEssai(12, 120), true);
  // Twelve sequences of two hours fill the 24 hours, so both ends offer only 0 while adding.
  EXPECT_EQ(m.Max(), 12);
  EXPECT_EQ(m.ListeBout(0), De(0, 0));
  EXPECT_EQ(m.ListeBout(1), De(0, 0));
  ASSERT_TRUE(m.ChoisirMode(0, false, &services));
  EXPECT_EQ(m.ListeBout(0), De(0, 10));
  m.ChoisirCompte(0, 2);
  EXPECT_EQ(m.NombreSequences(), 10);
  // Going back to adding would turn the 2 removed into 2 added, 14 sequences or 28 hours. The
  // refusal leaves the mode, the count and the 10 sequences as they were.
  EXPECT_FALSE(m.ChoisirMode(0, true, &services));
  EXPECT_FALSE(m.Ajout(0));
  EXPECT_EQ(m.NombreSequences(), 10);
  ASSERT_EQ(services.Messages.size(), 1u);
  EXPECT_EQ(services.Messages[0], Formater(TraduireOuCle("FicheParametresGrilleAjoutSequenceImpossible"), {2}) +
                                      " | " + TraduireOuCle("FicheParametresGrilleDureeSequenceTropGrande"));
}

TEST(ParametresGrille, ValidationNeedsAWorkingDayThenAFileThenTheCreation) {
  ServicesGrilleEssai services;
  TModeleParametresGrille m(GrilleEssai(10, 60), false);
  for (std::int32_t p = 0; p < 5; ++p) m.BasculerPosition(p);
  EXPECT_FALSE(m.CreerBaseABlanc(services));
  EXPECT_EQ(services.Messages, (std::vector<std::string>{TraduireOuCle("FicParametresGrilleAuMoinsJourOuvre")}));
  // The working days are checked first, so neither the file name nor the creation was asked for.
  EXPECT_TRUE(services.Proposes.empty());
  EXPECT_TRUE(services.Crees.empty());

  // The file dialog cancelled: nothing created.
  m.BasculerPosition(1);
  m.BasculerPosition(3);
  // Index 6 is 8 sequences, the count expected in the created record.
  m.ChoisirIndexSequences(6);
  m.ChoisirPas(4);
  EXPECT_FALSE(m.CreerBaseABlanc(services));
  EXPECT_EQ(services.Proposes, (std::vector<std::string>{TraduireOuCle("WinFichiNomCreation")}));
  EXPECT_TRUE(services.Crees.empty());

  // The creation failing keeps the window; then it succeeds with the record.
  services.Nom = "/tmp/nouvelle.ZoK";
  services.Creation = false;
  EXPECT_FALSE(m.CreerBaseABlanc(services));
  EXPECT_FALSE(m.Cree());
  services.Creation = true;
  EXPECT_TRUE(m.CreerBaseABlanc(services));
  EXPECT_TRUE(m.Cree());
  TypeParametresGrilleBase attendu = GrilleEssai(8, 60, 4);
  // Only positions 1 and 3 were opened again after all five had been closed.
  attendu.JoursOuvres = {0, 1, 0, 1, 0, 0, 0};
  attendu.NombreJoursOuvres = 2;
  EXPECT_EQ(services.Grille, attendu);
  EXPECT_EQ(services.Crees.back(), "/tmp/nouvelle.ZoK");
}

TEST(ParametresGrille, TheStoredRecordReadsBackAndABadOneIsNone) {
  TModeleGrille g = ModeleGrilleDe(GrilleEssai(8, 55, 1));
  g.JoursOuvres = {true, false, true, true, false, false, true};
  g.NombreJours = 4;
  const auto bloc = EncoderModeleGrille(g);
  const std::optional<TModeleGrille> lu = DecoderModeleGrille(bloc);
  ASSERT_TRUE(lu.has_value());
  EXPECT_EQ(lu->JoursOuvres, g.JoursOuvres);
  EXPECT_EQ(lu->PremierJourSemaine, 2u);
  EXPECT_EQ(lu->PasParSequence, 1u);
  EXPECT_EQ(lu->SequencesParJour, 8u);
  EXPECT_DOUBLE_EQ(lu->DureeSequence, 55 / 1440.0);
  EXPECT_EQ(lu->NombreJours, 4u);

  // The error is an untranslated key, which lets each bad record below be tied to the rule it
  // breaks.
  const auto cle = [](TModeleGrille m) { return ErreurModeleGrille(m); };
  TModeleGrille aucun = g;
  aucun.JoursOuvres.fill(false);
  aucun.NombreJours = 0;
  EXPECT_EQ(cle(aucun), "FicParametresGrilleAuMoinsJourOuvre");
  TModeleGrille zero = g;
  zero.PasParSequence = 0;
  EXPECT_EQ(cle(zero), "FicParametresGrillePasInvalide");
  // 25 sequences of 30 minutes last only 12.5 hours, so it is the limit of 24 sequences that
  // refuses them; the next case has an allowed count but overflows the day.
  TModeleGrille trop = ModeleGrilleDe(GrilleEssai(25, 30));
  EXPECT_EQ(cle(trop), "FicParametresGrilleSequencesInvalides");
  TModeleGrille debordant = ModeleGrilleDe(GrilleEssai(20, 90));  // 30 hours
  EXPECT_EQ(cle(debordant), "FicParametresGrilleSequencesInvalides");
  // Two steps in 45 minutes would last 22.5 minutes each.
  TModeleGrille impair = ModeleGrilleDe(GrilleEssai(10, 45, 2));
  EXPECT_EQ(cle(impair), "FicParametresGrilleDureeInvalide");
  TModeleGrille jour = g;
  jour.PremierJourSemaine = 8;
  EXPECT_EQ(cle(jour), "FicParametresGrillePremierJourInvalide");
  // The encoder writes a bad record as it stands; the rules are applied again when it is decoded.
  for (const TModeleGrille& mauvais : {aucun, zero, trop, debordant, impair, jour})
    EXPECT_FALSE(DecoderModeleGrille(EncoderModeleGrille(mauvais)).has_value());
  auto coupe = bloc;
  // The bytes are still the good ones here, so the length alone causes the refusal.
  EXPECT_FALSE(DecoderModeleGrille(std::span<const std::uint8_t>(coupe.data(), 39)).has_value());
  coupe[3] = 2;  // a flag other than 0 and 1
  EXPECT_FALSE(DecoderModeleGrille(coupe).has_value());
}

}  // namespace
}  // namespace brevanor::test
