// The rules of the free-resource and resource-choice dialogs without a dialog: captions by
// mode, the column tables, the header texts, the cell texts, the occurrences entry, the
// diagnostic marks, and the two tests on the course sheet.
#include <gtest/gtest.h>

#include <map>

#include "kernel/Traduire.h"
#include "model/timetable/Contraintes.h"
#include "ui/displays/models/ChoixRessources.h"

namespace brevanor {
namespace {

// Each diagnostic number becomes one bit, so the order of the list and repeated numbers are lost:
// {4, 21} gives 16 + 2097152 = 2097168. The 1 is widened to 64 bits before the shift because
// numbers such as 39 and 41 would not fit an int. Numbers must stay below 64, where the shift
// stops being defined.
std::uint64_t Diags(std::initializer_list<std::uint8_t> d) {
  std::uint64_t m = 0;
  for (const std::uint8_t x : d) m |= std::uint64_t{1} << x;
  return m;
}

// Flattens each column to "name:width", so one vector comparison checks the number, order, names
// and widths of the columns. The painter, the header flag and the editing flag are not part of the
// text and need their own checks.
std::vector<std::string> Noms(const std::vector<TColonneChoix>& c) {
  std::vector<std::string> n;
  for (const TColonneChoix& x : c) n.push_back(x.Nom + ":" + std::to_string(x.Largeur));
  return n;
}

TEST(ChoixRessourcesTest, TitresSelonLeModeEtLesCoursPlaces) {
  EXPECT_EQ(CleTitreChoixLibre(4, 0, false), "WinLibreSalle");
  // The last argument turns the same key from singular to plural.
  EXPECT_EQ(CleTitreChoixLibre(4, 0, true), "WinLibreSalles");
  EXPECT_EQ(CleTitreChoixLibre(3, 1, true), "WinLibrePartieDivision");
  EXPECT_EQ(CleTitreChoixLibre(0, 0, true), "WinLibreProfesseurs");
  EXPECT_EQ(CleTitreChoixPlanning(2), "WinLibreChoisirClasses");
  // A kind without a caption gives an empty key, not the caption of another kind.
  EXPECT_EQ(CleTitreChoixLibre(5, 0, true), "");
}

TEST(ChoixRessourcesTest, ColonnesDuDialogueLibre) {
  // Rooms ask for diagnostics and parts ask for compatibility, so between them the two entries
  // cover the optional columns at both ends of the list.
  TEntreeChoixLibre salles;
  salles.Genre = 4;
  salles.Diagnostic = true;
  // The occurrences column: a normal sheet with nothing placed nor replaced, or modes 1 and 4.
  EXPECT_EQ(Noms(ColonnesChoixLibre(salles)),
            (std::vector<std::string>{"Nom:165", "GroupeOuEffectif:40", "NbOccurenceAjoutees:40", "Diagnostic:60"}));
  EXPECT_TRUE(ColonnesChoixLibre(salles)[2].EditionOccurrences);
  // Each tuple is mode, placed, replaced, expected. In mode 0 a single true flag is enough to
  // refuse, mode 1 accepts even with both set, and mode 3 refuses with neither.
  for (const auto& [mode, place, remplace, attendu] : std::vector<std::tuple<std::uint8_t, bool, bool, bool>>{
           {0, true, false, false}, {0, false, true, false}, {1, true, true, true}, {4, true, false, true},
           {3, false, false, false}}) {
    // The mode is cast to int for the failure message, since a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(OccurrencesModifiables(mode, place, remplace), attendu) << int(mode) << place << remplace;
  }
  TEntreeChoixLibre parties;
  parties.Genre = 3;
  parties.ColonneCompatibilite = true;
  // Without diagnostics the name is the last column and is wider: 250 here against 165 in the
  // rooms' table.
  EXPECT_EQ(Noms(ColonnesChoixLibre(parties)), (std::vector<std::string>{"Compatibilite:30", "Nom:250"}));
  // Grouped by calendar without diagnostics: the groups' and parts' names lose their header.
  TEntreeChoixLibre groupes;
  groupes.Genre = 1;
  groupes.ParCalendrier = true;
  const std::vector<TColonneChoix> g = ColonnesChoixLibre(groupes);
  // Stops the test here if the list is empty, because the next checks read g[0].
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].Peintre, TPeintreChoix::NomParCalendrier);
  EXPECT_FALSE(g[0].AvecEnTete);
  // The arguments are grouping by calendar, then diagnostics. The header row disappears only for
  // grouping without diagnostics; either of the other two cases shown keeps one row.
  EXPECT_EQ(LignesEnTeteChoixLibre(true, false), 0);
  EXPECT_EQ(LignesEnTeteChoixLibre(true, true), 1);
  EXPECT_EQ(LignesEnTeteChoixLibre(false, false), 1);
  // The kind is left at its default, which this case relies on being teachers. The grouping flag
  // alone must not switch the painter to the one by calendar.
  TEntreeChoixLibre profs;
  profs.ParCalendrier = true;  // teachers are never grouped
  EXPECT_EQ(ColonnesChoixLibre(profs)[0].Peintre, TPeintreChoix::Nom);
  EXPECT_EQ(Noms(ColonnesChoixPlanning(4)), (std::vector<std::string>{"1:175", "2:35"}));
  EXPECT_EQ(Noms(ColonnesChoixPlanning(2)), (std::vector<std::string>{"1:170"}));
}

TEST(ChoixRessourcesTest, TitresDesColonnes) {
  EXPECT_EQ(CleEnTeteChoix(4, "GroupeOuEffectif", 1, false), "WinLibreGrpeOuEff");
  EXPECT_EQ(CleEnTeteChoix(4, "NbOccurenceAjoutees", 2, false), "WinLibreNb");
  EXPECT_EQ(CleEnTeteChoix(1, "Compatibilite", 0, true), "WinLibreTitreCompatib");
  EXPECT_EQ(CleEnTeteChoix(1, "Diagnostic", 2, true), "WinLibreTitreDiagnostic");
  EXPECT_EQ(CleEnTeteChoix(1, "Diagnostic", 1, false), "WinLibreTitreDiagnostic");
  // The name column has no title of its own, so its key is empty.
  EXPECT_EQ(CleEnTeteChoix(1, "Nom", 3, false), "");
}

TEST(ChoixRessourcesTest, TextesDesCellules) {
  EXPECT_EQ(CleAucuneRessource(0), "WinLibreAucun");
  EXPECT_EQ(CleAucuneRessource(1), "WinLibreAucun");
  EXPECT_EQ(CleAucuneRessource(4), "WinLibreAucune");
  // The expected text gains one space in front and loses the last word, "LV2".
  EXPECT_EQ(TextePartieChoix("Groupe d'allemand LV2"), " Groupe d'allemand");
  EXPECT_EQ(TexteSalleChoix("B12", "Sciences"), "B12 (Sciences)");
  // An empty second text drops the parentheses too, so no "B12 ()" appears.
  EXPECT_EQ(TexteSalleChoix("B12", ""), "B12");
  EXPECT_EQ(TexteEnTetePartition("Langues"), "   Langues");
  // The third argument works as a comparison sign: -1 marks the number as too small. With the
  // first argument true, the cell shows the group caption instead of the number and the same -1 no
  // longer sets Inferieur.
  const TCelluleGroupeOuEffectif petite = CelluleGroupeOuEffectif(false, 24, -1);
  EXPECT_EQ(petite.Texte, "24");
  EXPECT_TRUE(petite.Inferieur);
  // A size of 0 is shown as a dash, not as "0".
  EXPECT_EQ(CelluleGroupeOuEffectif(false, 0, 1).Texte, " - ");
  EXPECT_EQ(CelluleGroupeOuEffectif(true, 30, -1).Texte, TraduireOuCle("WinLibreGr"));
  EXPECT_FALSE(CelluleGroupeOuEffectif(true, 30, -1).Inferieur);
  EXPECT_EQ(TexteOccurrences(2, 3), "2 / 3");
  // The two known calendar names give a complete caption agreed with the kind. Another name, such
  // as "Options", is appended to the kind's caption after a space. Expected texts go through
  // TraduireOuCle as well, so the checks do not depend on the wording of a language.
  EXPECT_EQ(TitreCalendrierChoix(2, TraduireOuCle("WinCalendrierTrimestriel")),
            TraduireOuCle("WinLibreClassesTrimestrielles"));
  EXPECT_EQ(TitreCalendrierChoix(3, TraduireOuCle("WinCalendrierSemestriel")),
            TraduireOuCle("WinLibrePartiesSemestrielles"));
  EXPECT_EQ(TitreCalendrierChoix(1, "Options"), TraduireOuCle("WinConstGroupes") + " Options");
}

// Typing 0 keeps 1 with its message; a number over the maximum keeps the maximum; a text that
// is not a whole number is refused.
TEST(ChoixRessourcesTest, SaisieDesOccurrences) {
  const std::optional<TSaisieOccurrences> zero = SaisirOccurrences("0", 3);
  // The optional must hold a value before it is dereferenced below, hence the fatal assertion.
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->Choisi, 1u);
  EXPECT_EQ(zero->Message, TraduireOuCle("WinLibreNbOccurrencePasInferieurA1"));
  EXPECT_TRUE(zero->Titre.empty());
  // Trailing spaces are accepted. 7 exceeds the maximum 3, so 3 is kept, and the message ends with
  // that maximum; unlike the entry of 0, this one also has a title.
  const std::optional<TSaisieOccurrences> grand = SaisirOccurrences("7  ", 3);
  ASSERT_TRUE(grand);
  EXPECT_EQ(grand->Choisi, 3u);
  EXPECT_EQ(grand->Message, TraduireOuCle("WinLibreSaisirNombreInferieurOuEgal") + " 3");
  EXPECT_EQ(grand->Titre, TraduireOuCle("WinLibreNbOccurrenceTropGrand"));
  const std::optional<TSaisieOccurrences> deux = SaisirOccurrences("2", 3);
  ASSERT_TRUE(deux);
  EXPECT_EQ(deux->Choisi, 2u);
  EXPECT_TRUE(deux->Message.empty());
  // A refusal is an empty optional, so there is neither a number nor a message. "-1" belongs here
  // and is not raised to 1 as "0" is.
  EXPECT_FALSE(SaisirOccurrences("deux", 3));
  EXPECT_FALSE(SaisirOccurrences("", 3));
  EXPECT_FALSE(SaisirOccurrences("-1", 3));
}

TEST(ChoixRessourcesTest, MarquesDuDiagnostic) {
  // A soft class unavailability and a subject incompatibility: the orange square, the
  // incompatibility picture.
  const std::uint64_t d = Diags({DiagIndisponibiliteSoupleClasse, DiagMatieresIncompatiblesJournee});
  EXPECT_EQ(CarreDiagnostic(d), TCarreDiagnostic::Orange);
  // The soft unavailability colours the square but adds no picture, so the list holds the
  // incompatibility alone.
  EXPECT_EQ(ImagesDiagnostic(d), (std::vector<std::string_view>{"DiagFicheCoursBleuClairIncomp"}));
  // Red takes precedence: the orange diagnostic is still set in the mask when the hard
  // unavailability is added.
  EXPECT_EQ(CarreDiagnostic(d | Diags({DiagIndisponibiliteDureRessource})), TCarreDiagnostic::Rouge);
  EXPECT_EQ(CarreDiagnostic(Diags({DiagVoeuRessource})), TCarreDiagnostic::Vert);
  EXPECT_EQ(CarreDiagnostic(Diags({DiagRecreation})), TCarreDiagnostic::Aucun);
  // The numbers are listed out of order on purpose. The mask keeps no order, so the pictures must
  // come out in the function's own fixed sequence.
  EXPECT_EQ(ImagesDiagnostic(Diags({39, 33, 41, 21, DiagJoursEcourtesGarantis, 4, DiagDemiJourneeTravaillee,
                                    DiagPlageHoraireGarantie})),
            (std::vector<std::string_view>{"DiagFicheCoursOrangeGaranti", "DiagFicheCoursViolet", "DiagFicheCoursJaune",
                                           "DiagFicheCoursOrange", "DiagFicheCoursBleuClairIncomp",
                                           "DiagFicheCoursMarronDemiPension", "DiagFicheCoursVert",
                                           "DiagFicheCoursRose"}));
  // Diagnostics without a picture leave the list empty; no default picture stands in for them.
  EXPECT_TRUE(ImagesDiagnostic(Diags({20, 29})).empty());
  EXPECT_EQ(MarqueCompatibilite(1), TMarqueCompatibilite::Verte);
  EXPECT_EQ(MarqueCompatibilite(2), TMarqueCompatibilite::Rouge);
  EXPECT_EQ(MarqueCompatibilite(0), TMarqueCompatibilite::Aucune);
}

// The calendar common to the sheet's groups, classes and parts, whatever their order: a rank
// 0 counts for nothing, two different ranks give 3; teachers, rooms and the resource being
// replaced are left out.
TEST(ChoixRessourcesTest, CalendrierCommunDeLaFiche) {
  // Resource number to calendar rank: 1 has none (0), 2 and 4 have rank 1, 3 and 5 have rank 2.
  std::map<std::uint32_t, std::uint32_t> rangs{{1, 0}, {2, 1}, {3, 2}, {4, 1}, {5, 2}};
  // The list kind is ignored here, so leaving out rooms and teachers has to be the work of
  // CalendrierRessourcesFicheCours itself.
  const auto rang = [&](std::uint8_t, std::uint32_t n) { return rangs[n]; };
  // Builds a sheet with one element per (list, number) pair, in the order given. The default 0 for
  // the replaced resource matches no element, since the numbers used start at 1.
  const auto calendrier = [&](std::vector<std::pair<std::uint8_t, std::uint32_t>> entrees,
                              std::uint32_t remplacee = 0) {
    TypeFicheCours f;
    for (const auto& [liste, numero] : entrees) {
      TypeElementFicheCours e;
      e.Liste = liste;
      e.Numero = numero;
      e.Nombre = 1;
      e.EstRemplacement = numero == remplacee;
      f.Elements.push_back(e);
    }
    return CalendrierRessourcesFicheCours(f, rang);
  };
  EXPECT_EQ(calendrier({{ListeFicheClasses, 1}, {ListeFicheGroupes, 2}}), 1u);
  EXPECT_EQ(calendrier({{ListeFicheGroupes, 2}, {ListeFicheClasses, 1}}), 1u);
  // Ranks 1 and 2 differ, which gives 3; the next line repeats it in reverse order to show that
  // the first element does not decide.
  EXPECT_EQ(calendrier({{ListeFicheGroupes, 2}, {ListeFichePartiesDeClasse, 3}}), 3u);
  EXPECT_EQ(calendrier({{ListeFichePartiesDeClasse, 3}, {ListeFicheGroupes, 2}}), 3u);
  EXPECT_EQ(calendrier({{ListeFicheGroupes, 2}, {ListeFicheClasses, 4}}), 1u);
  // Both resources have rank 2, yet the result is 0 because neither list counts.
  EXPECT_EQ(calendrier({{ListeFicheSalles, 5}, {ListeFicheProfesseurs, 3}}), 0u);
  // Class 5 has rank 2 and would give 3 beside group 2 of rank 1. Marked as replaced, it is
  // skipped and rank 1 remains.
  EXPECT_EQ(calendrier({{ListeFicheGroupes, 2}, {ListeFicheClasses, 5}}, 5), 1u);
}

TEST(ChoixRessourcesTest, AuMoinsUnCoursPlace) {
  TypeFicheCours f;
  f.Cours.Inserer(7);
  f.Cours.Inserer(8);
  // Course 7 keeps state 4 throughout, so the answer depends on course 8 alone: states 0 and 4 do
  // not count as placed, while 1, 2 and 3 do, and one such course is enough.
  std::map<std::uint32_t, std::uint8_t> etats{{7, 4}, {8, 0}};
  // The map is captured by reference, so the states changed in the loop are seen by the next call.
  const auto etat = [&](std::uint32_t c) { return etats[c]; };
  EXPECT_FALSE(AuMoinsUnCoursPlace(f, etat));
  for (const std::uint8_t e : {1, 2, 3}) {
    etats[8] = e;
    EXPECT_TRUE(AuMoinsUnCoursPlace(f, etat)) << int(e);
  }
}

}  // namespace
}  // namespace brevanor
