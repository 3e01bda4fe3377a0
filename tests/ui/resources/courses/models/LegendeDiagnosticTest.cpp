// The rules of the diagnostic legend strip: cause groups, the cause walk's hints and pictures,
// the brackets of softened causes, widths and layout.
#include "ui/resources/courses/models/LegendeDiagnostic.h"

#include <gtest/gtest.h>

namespace brevanor {
namespace {

TSourcesLegende Sources(std::uint8_t genre, const TTableMatieresCauses* dures = nullptr,
                        const TTableMatieresCauses* assouplies = nullptr) {
  TSourcesLegende s;
  s.GenreListe = genre;
  s.MatieresDures = dures;
  s.MatieresAssouplies = assouplies;
  s.Traduire = [](std::string_view cle) { return "[" + std::string(cle) + "]"; };
  s.CodeMatiere = [](std::uint32_t m) { return "M" + std::to_string(m); };
  return s;
}

// Runs the computation with the causes as the hard set, no softened cause and no subject tables.
// Tests that need either call CalculerIndicationDiagnostic themselves.
TIndicationDiagnostic Dures(std::initializer_list<std::uint32_t> causes, std::uint8_t genre = GLD_Professeurs) {
  return CalculerIndicationDiagnostic(TypeDiagnostics::De(causes), {}, Sources(genre));
}

TEST(LegendeDiagnosticRegles, LesGroupesCouvrentLesCausesDesImagesSansSeRecouvrir) {
  TypeDiagnostics tous;
  for (std::int32_t k = 0; k < NombreImagesCausesMax; ++k) {
    // The check has to come before the union on the next line, otherwise each non-empty group
    // would meet itself. A failure prints the index of the first group that shares a cause with an
    // earlier one.
    EXPECT_FALSE(tous.Rencontre(GroupeCausesImage(k))) << k;
    tous = tous | GroupeCausesImage(k);
  }
  // Every grouped cause is among the causes the cause pictures keep.
  EXPECT_EQ(tous - CausesDesImages, TypeDiagnostics{});
  EXPECT_TRUE(GroupeCausesImage(8).EstVide());
  EXPECT_TRUE(GroupeCausesImage(5) == TypeDiagnostics::De({40, 41}));
}

// The two variants of a maximum are four numbers apart, so q - 4 is the AB cause that q hides: 4
// goes with 8, 7 with 11, 21 with 25 and 28 with 24.
TEST(LegendeDiagnosticRegles, LaVarianteQDUnMaximumMasqueSaVarianteAB) {
  for (std::uint32_t q : {8u, 9u, 10u, 11u, 25u, 26u, 27u, 28u}) {
    const TIndicationDiagnostic seule = Dures({q});
    const TIndicationDiagnostic deux = Dures({q - 4, q});
    EXPECT_EQ(deux.Indication, seule.Indication) << q;
    // Equality with the lone cause would still hold if both texts carried the AB key, so its
    // absence is checked separately.
    EXPECT_EQ(deux.Indication.find("MaxHoraireAB"), std::string::npos) << q;
  }
  // The AB variant alone carries the AB text.
  EXPECT_EQ(Dures({4}).Indication, "[FicLegendeDiagnosticMaxHoraireRessourceJournee][FicLegendeDiagnosticMaxHoraireAB]");
  EXPECT_EQ(Dures({4}).Image, "DiagFicheCoursJaune");
}

// Causes 40 and 41 belong to the same picture group, and 40 wins: together they give one line, not
// two. Cause 41 shows its own line once 40 is absent.
TEST(LegendeDiagnosticRegles, DemiPensionSansServiceMasqueLesMaximaDepasses) {
  const TIndicationDiagnostic r = Dures({40, 41});
  EXPECT_EQ(r.Indication, "[FicLegendeDiagnosticDemiPensionPasDeService]");
  EXPECT_EQ(r.Image, "DiagFicheCoursMarronDemiPension");
  EXPECT_EQ(Dures({41}).Indication, "[FicLegendeDiagnosticDemiPensionMaximaDepasses]");
}

// The results fit a walk that climbs from the lowest cause and puts each new line in front of the
// earlier ones. Cause 3 comes first, then 13, whose line ends up on top and whose violet picture
// replaces the red one of 3.
TEST(LegendeDiagnosticRegles, LesLignesVontDeLaPlusHauteCauseALaPlusBasseEtLaDerniereImageGagne) {
  const TIndicationDiagnostic r = Dures({3, 13});
  EXPECT_EQ(r.Indication, "[FicLegendeDiagnosticDemiJourneeTravaillee]\r\n[FicLegendeDiagnosticRepartitionQuinzaine]");
  EXPECT_EQ(r.Image, "DiagFicheCoursViolet");
  EXPECT_FALSE(r.Encadree);
}

// Softened causes use the same lines and pictures as hard ones, with the softening text added at
// the end of each softened line. The brackets need at least one softened cause and no hard one.
TEST(LegendeDiagnosticRegles, SeulesLesCausesAssoupliesEncadrentLImage) {
  const auto s = Sources(GLD_Professeurs);
  const TIndicationDiagnostic souple = CalculerIndicationDiagnostic({}, TypeDiagnostics::De({33, 13}), s);
  EXPECT_TRUE(souple.Encadree);
  EXPECT_EQ(souple.Indication,
            "[FicLegendeDiagnosticPoidsPedagogiquesJournee][FicLegendeDiagnosticAssouplissement]\r\n"
            "[FicLegendeDiagnosticDemiJourneeTravaillee][FicLegendeDiagnosticAssouplissement]");
  // Green comes from 33, the higher of the two causes, as in the walk over hard causes.
  EXPECT_EQ(souple.Image, "DiagFicheCoursVert");
  // A hard cause removes the brackets, puts its line first and its picture wins.
  const TIndicationDiagnostic mixte = CalculerIndicationDiagnostic(TypeDiagnostics::De({3}), TypeDiagnostics::De({13}), s);
  EXPECT_FALSE(mixte.Encadree);
  EXPECT_EQ(mixte.Indication,
            "[FicLegendeDiagnosticRepartitionQuinzaine]\r\n"
            "[FicLegendeDiagnosticDemiJourneeTravaillee][FicLegendeDiagnosticAssouplissement]");
  // Red belongs to the hard cause 3, although the softened 13 has the higher number: being hard
  // counts before the number.
  EXPECT_EQ(mixte.Image, "DiagFicheCoursRouge");
  // Nothing at all: no hint, no picture, no brackets.
  const TIndicationDiagnostic vide = CalculerIndicationDiagnostic({}, {}, s);
  EXPECT_TRUE(vide.Indication.empty());
  EXPECT_TRUE(vide.Image.empty());
  EXPECT_FALSE(vide.Encadree);
}

TEST(LegendeDiagnosticRegles, LesOccupationsSuiventLeGenreDeLaListe) {
  // Cause 3 is dropped because it is not an occupation, and 47 is dropped because 48 is present.
  // In the next check 45 and 47 both stay, since the peak text needs the pair.
  EXPECT_EQ(CausesOccupationRetenues(TypeDiagnostics::De({47, 48, 3})), TypeDiagnostics::De({48}));
  EXPECT_EQ(CausesOccupationRetenues(TypeDiagnostics::De({45, 47})), TypeDiagnostics::De({45, 47}));
  // 47 and 48 as the occupation picture gets them: only the green lock.
  const TIndicationDiagnostic verrou = Dures({48}, GLD_Salles);
  EXPECT_EQ(verrou.Indication, "[FicRubriSalleOccupeCoursVerrouVert]");
  EXPECT_EQ(verrou.Image, "VerrouVertPetit");
  // 47 alone: a hint and no picture; with 45 in a room row, the peak text.
  EXPECT_EQ(Dures({47}, GLD_Classes).Indication, "[FicRubriClasseOccupeCours]");
  EXPECT_TRUE(Dures({47}, GLD_Classes).Image.empty());
  EXPECT_EQ(Dures({45, 47}, GLD_Salles).Indication, "[FicRubriSallePicOccupeCours]");
  EXPECT_EQ(Dures({49}, GLD_Groupes).Indication, "[FicRubriGroupeOccupeCoursVerrouRouge]");
  EXPECT_TRUE(Dures({47}, GLD_Matieres).Indication.empty());
  // 47 after a picture clears it within the walk.
  EXPECT_TRUE(Dures({44, 47}, GLD_Professeurs).Image.empty());
}

// Causes 2 and 44 choose their text by the kind of the row. The table covers both the kinds that
// have a text and those that leave it empty.
TEST(LegendeDiagnosticRegles, LesCausesParGenreDeRessource) {
  struct Cas {
    std::uint32_t cause;
    std::uint8_t genre;
    const char* texte;
    bool indication;
  };
  // AvecIndication cannot be derived from the text: cause 44 on a group row has an empty text and
  // still sets the flag, while cause 2 on a group row has an empty text and clears it.
  const Cas cas[] = {
      {2, GLD_Professeurs, "[FicLegendeDiagnosticVoeuProf]", true},
      {2, GLD_Classes, "[FicLegendeDiagnosticVoeuClasse]", true},
      {2, GLD_Salles, "[FicLegendeDiagnosticVoeuSalle]", true},
      {2, GLD_Matieres, "", false},
      {2, GLD_Groupes, "", false},
      {2, GLD_Parties, "", false},
      {44, GLD_Professeurs, "[FicLegendeDiagnosticIndispoProf]", true},
      {44, GLD_Parties, "[FicLegendeDiagnosticIndispoClasse]", true},
      {44, GLD_Salles, "[FicLegendeDiagnosticIndispoSalle]", true},
      {44, GLD_Groupes, "", true},
  };
  for (const Cas& c : cas) {
    const TIndicationDiagnostic r = Dures({c.cause}, c.genre);
    EXPECT_EQ(r.Indication, c.texte) << c.cause << " " << int(c.genre);
    EXPECT_EQ(r.AvecIndication, c.indication) << c.cause << " " << int(c.genre);
    EXPECT_FALSE(r.Image.empty());
  }
  // Causes without a legend count as found: a hard one keeps softened brackets off.
  const TIndicationDiagnostic r = CalculerIndicationDiagnostic(TypeDiagnostics::De({50}), TypeDiagnostics::De({13}),
                                                               Sources(GLD_Professeurs));
  // Cause 50 adds neither line nor picture, so the violet picture is that of the softened 13, but
  // its presence in the hard set is enough to keep the brackets off.
  EXPECT_FALSE(r.Encadree);
  EXPECT_EQ(r.Image, "DiagFicheCoursViolet");
}

TEST(LegendeDiagnosticRegles, LeDetailDesMatieres) {
  // The braces zero both tables. This matters because a zero first subject means that the cause
  // has no subject to name, as the last check shows with cause 16.
  TTableMatieresCauses dures{}, assouplies{};
  dures[14].Matieres[0] = 3;
  dures[14].Matieres[1] = 4;
  // The four places are read as two pairs, one line each. The pair 5, 5 names its subject once,
  // and the pair 6, 7 names both with the linking word between them.
  dures[21] = {{5, 5, 6, 7}};
  assouplies[15] = {{8, 8, 0, 0}};
  const auto s = Sources(GLD_Classes, &dures, &assouplies);
  EXPECT_EQ(CalculerIndicationDiagnostic(TypeDiagnostics::De({14}), {}, s).Indication,
            "[FicLegendeDiagnosticSuccessionMatiere]M3[FicLegendeDiagnosticEt]M4");
  EXPECT_EQ(CalculerIndicationDiagnostic(TypeDiagnostics::De({21}), {}, s).Indication,
            "[FicLegendeDiagnosticMaxHoraireMatiereJournee]M5[FicLegendeDiagnosticMaxHoraireAB]\r\n"
            "[FicLegendeDiagnosticMaxHoraireMatiereJournee]M6[FicLegendeDiagnosticEt]M7"
            "[FicLegendeDiagnosticMaxHoraireAB]");
  // Softened: the softened table and the softening text.
  EXPECT_EQ(CalculerIndicationDiagnostic({}, TypeDiagnostics::De({15}), s).Indication,
            "[FicLegendeDiagnosticMatieresIncompatiblesJournee]M8[FicLegendeDiagnosticAssouplissement]");
  // No first subject: the text alone.
  EXPECT_EQ(CalculerIndicationDiagnostic(TypeDiagnostics::De({16}), {}, s).Indication,
            "[FicLegendeDiagnosticMatieresIncompatiblesMatin]");
}

TEST(LegendeDiagnosticRegles, Largeurs) {
  EXPECT_EQ(LargeurLegende(2, -1), 74);
  EXPECT_EQ(LargeurLegende(1, 5), 0);
  EXPECT_EQ(LargeurLegende(2, 3), 34);
  // 1 period: 1 pixel; 2 to 7 about 31; more: 5 a period up to 261.
  const std::pair<std::int32_t, std::int32_t> periodes[] = {{0, 1}, {1, 1}, {2, 31}, {4, 31}, {7, 31},
                                                            {8, 36}, {20, 96}, {60, 261}};
  // Above 7 periods the width is 5 * (n - 1) + 1: 8 gives 36 and 20 gives 96. The limit of 261 is
  // reached at 53 periods, so 60 gets no more.
  for (auto [n, l] : periodes) EXPECT_EQ(LargeurBoitePeriodesLegende(n), l) << n;
  TPartiesLegende p;
  EXPECT_EQ(LargeurAffichageDiagnostic(p), 0);
  p.Periodes = true;
  p.LargeurPeriodes = 31;
  p.CapaciteSalle = p.AucuneSeanceOuMalPrecise = p.Occupation = p.IndisposCours = p.IndisposRessource = true;
  p.NombreImages = 8;
  // With every part on, eight pictures at a step of 8 pixels take 64, and the total is 147.
  EXPECT_EQ(LargeurAffichageDiagnostic(p), 31 + 7 + 15 + 10 + 10 + 10 + 64);
}

TEST(LegendeDiagnosticRegles, LaDisposition) {
  TPartiesLegende p;
  p.AucuneSeanceOuMalPrecise = true;
  p.CapaciteSalle = true;
  p.Periodes = true;
  p.LargeurPeriodes = 31;
  p.Occupation = true;
  p.IndisposRessource = true;
  p.NombreImages = 2;
  // Parts are laid from left to right, each starting where the previous one ended, and centred in
  // the height of 19. The periods box is 15 high, so its top is (19 - 15) / 2 = 2.
  const TDispositionLegende d = DisposerLegende(p, 19, 11);
  EXPECT_EQ(d.AucuneSeance, (TRect{0, 4, 15, 19}));
  EXPECT_EQ(d.Chevron, (TRect{15, 4, 22, 15}));
  EXPECT_EQ(d.Periodes, (TRect{22, 2, 53, 17}));
  EXPECT_EQ(d.Occupation, (TRect{53, 4, 63, 14}));
  // IndisposCours is off here, so this rectangle takes no room: it lies over the end of the
  // occupation picture, and the next one starts at 63, where that picture stops.
  EXPECT_EQ(d.Indispos[0], (TRect{58, 4, 63, 15}));
  EXPECT_EQ(d.Indispos[1], (TRect{63, 4, 68, 15}));
  EXPECT_EQ(d.Images[0], (TRect{68, 2, 77, 17}));
  EXPECT_EQ(d.Images[1], (TRect{76, 2, 85, 17}));  // neighbours overlap by one pixel
  // Off parts take no room; an empty no-lesson picture sits at the top; no periods box: empty.
  TPartiesLegende q;
  q.AucuneSeanceOuMalPrecise = true;
  q.NombreImages = 1;
  const TDispositionLegende e = DisposerLegende(q, 19, 0);
  EXPECT_EQ(e.AucuneSeance.Top, 0);
  EXPECT_TRUE(e.Periodes.Vide());
  EXPECT_EQ(e.Images[0].Left, 15);
  // Three cells in a box 31 wide advance by 10, so index 2 starts at 20 and ends at 29, one pixel
  // before the next step. With zero periods there is no cell, and the result is an empty
  // rectangle.
  EXPECT_EQ(CellulePeriodeLegende(31, 15, 3, 2), (TRect{20, 0, 29, 15}));
  EXPECT_EQ(CellulePeriodeLegende(31, 15, 0, 0), TRect{});
}

// These functions return the bare key, not a translated text. An empty key marks a kind of row
// that has no such hint.
TEST(LegendeDiagnosticRegles, IndicationsParGenre) {
  EXPECT_EQ(CleAucuneSeance(GLD_Parties), "FicLegendeDiagnosticAucuneSeanceAvecPartie");
  EXPECT_TRUE(CleAucuneSeance(GLD_Matieres).empty());
  EXPECT_EQ(ClePeriodesLegende(GLD_Salles), "FicLegendeDiagnosticPeriodeSalle");
  EXPECT_TRUE(ClePeriodesLegende(GLD_Groupes).empty());
}

}  // namespace
}  // namespace brevanor
