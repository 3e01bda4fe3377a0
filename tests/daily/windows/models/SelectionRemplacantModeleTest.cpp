// The replacement list over an owner that answers scripted candidates: the causes each search
// option tolerates, the rows and their keys, the special rows and their codes, the threshold,
// the period chooser's items and days, and the teacher filter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/windows/models/SelectionRemplacantModele.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "platform/Dates.h"

namespace brevanor::test {
namespace {

// Runs the replacement list against an owner that returns a prepared reply and records what it was
// asked. A refresh hands the owner a tolerance and a candidate filter and takes back counts per
// resource, a threshold and flags for the special rows, from which the list builds its rows.
// Selecting a row sends its code back to the owner. The free functions behind the list, for search
// options, periods, the teacher filter and the window height, are also checked on their own with
// tables of cases.
struct TFournisseurEssai : IFournisseurRemplacants {
  // Set by the test before a refresh and copied out unchanged, so one reply can serve several
  // lists.
  TRemplissageRemplacants Reponse;
  // This and the filter below hold what the latest refresh passed in.
  TypeDiagnostics Tolerance;
  TFiltreCandidatRemplacant Filtre;
  // Every code sent by the list, in order, with whether its row reached the threshold.
  std::vector<std::pair<std::int32_t, bool>> Selections;
  void Remplir(TypeDiagnostics tolerance, TRemplissageRemplacants& sortie, TFiltreCandidatRemplacant filtre) override {
    Tolerance = tolerance;
    Filtre = std::move(filtre);
    sortie = Reponse;
  }
  void Selectionner(std::int32_t choix, bool suffisant) override { Selections.emplace_back(choix, suffisant); }
  void Valider() override {}
};

TEST(SelectionRemplacantModele, EachOptionToleratesTheReplacementCriteriaButItsOwn) {
  struct Cas {
    int option;
    std::uint8_t genre;
    int effective;
    std::uint32_t nonTolere;  // 0: every criterion tolerated
  };
  // Options 3 to 7 each refuse one criterion. An option outside the range, or a teacher's option
  // asked for a room, falls back to 1.
  for (const Cas& c : std::vector<Cas>{{1, GenreProfesseur, 1, 0},
                                       {2, GenreProfesseur, 2, 0},
                                       {3, GenreProfesseur, 3, DiagRemplacementHorsPriorite1},
                                       {4, GenreProfesseur, 4, DiagRemplacementHorsPriorite2},
                                       {5, GenreProfesseur, 5, DiagRemplacementHorsTrou},
                                       {6, GenreProfesseur, 6, DiagRemplacementHorsJourneePresence},
                                       {7, GenreProfesseur, 7, DiagRemplacementHorsDemiJourneePresence},
                                       {3, GenreSalle, 1, 0},
                                       {-1, GenreProfesseur, 1, 0},
                                       {8, GenreProfesseur, 1, 0},
                                       {255, GenreProfesseur, 1, 0}}) {
    const int effective = OptionRechercheEffective(c.option, c.genre);
    EXPECT_EQ(effective, c.effective) << c.option;
    const TypeDiagnostics t = ToleranceOptionRecherche(effective);
    // The five replacement criteria have the numbers 56 to 60. When the table gives 0, no number
    // here equals it, so all five must be tolerated.
    for (std::uint32_t k = 56; k <= 60; ++k) EXPECT_EQ(t.Contient(k), k != c.nonTolere) << c.option << " " << k;
    EXPECT_FALSE(t.Contient(DiagOccupe)) << c.option;
    EXPECT_EQ(OptionRetientRemplacantsPotentiels(effective), effective >= 2) << c.option;
  }
  // Option 0 tolerates even an occupied resource, which options 1 to 7 refuse, but still not an
  // absent resource or a holiday.
  const TypeDiagnostics sansControle = ToleranceOptionRecherche(0);
  EXPECT_TRUE(sansControle.Contient(DiagOccupe));
  EXPECT_FALSE(sansControle.Contient(DiagAbsenceRessource));
  EXPECT_FALSE(sansControle.Contient(DiagJourFerie));
}

TEST(SelectionRemplacantModele, TeachersBelowTheThresholdStayInTheInsufficientStyleOtherGenresGo) {
  TFournisseurEssai f;
  // Against the threshold of 4, resources 7 and 9 reach it with 4 and resource 3 misses it with 2.
  f.Reponse.Comptes = {{7, 4}, {3, 2}, {9, 4}};
  f.Reponse.Seuil = 4;
  f.Reponse.EnDurees = true;
  f.Reponse.AvecAucun = f.Reponse.AvecPermanence = f.Reponse.AvecAnnule = true;
  f.Reponse.CompteAnnule = 2;
  // The name index puts 9 before 3 before 7.
  const auto cle = [](std::uint32_t r) { return r == 9 ? 1u : r == 3 ? 2u : 3u; };
  TModeleSelectionRemplacant profs(GenreProfesseur, f, cle);
  profs.Actualiser();
  ASSERT_EQ(profs.NombreLignesSpeciales(), 3u);
  const std::vector<TLigneRemplacant>& l = profs.Lignes();
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[0].Choix(), ChoixAnnule);
  // The cancelled row has a count of its own, 2, which is below the threshold of 4.
  EXPECT_TRUE(l[0].Insuffisant);
  EXPECT_EQ(l[1].Choix(), ChoixAucun);
  EXPECT_EQ(l[2].Choix(), ChoixPermanence);
  EXPECT_EQ(l[1].Compte, 4u);
  EXPECT_EQ((std::vector<std::uint32_t>{l[3].Ressource, l[4].Ressource, l[5].Ressource}),
            (std::vector<std::uint32_t>{9, 3, 7}));
  // The keys run on from the special rows: three of them come first, so the first teacher gets 4.
  EXPECT_EQ(l[3].Cle, 4u);
  EXPECT_TRUE(l[4].Insuffisant);
  EXPECT_FALSE(l[5].Insuffisant);
  // Selecting answers the row's code and whether it reaches the threshold.
  profs.Selectionner(0);
  profs.Selectionner(2);
  profs.Selectionner(4);
  profs.Selectionner(5);
  profs.Selectionner(-1);
  // Six entries for five selections: the first, 0 and false, is sent before any row is chosen. Row
  // -1 clears the choice and sends the same pair again.
  EXPECT_EQ(f.Selections, (std::vector<std::pair<std::int32_t, bool>>{
                              {0, false}, {-4, false}, {-3, true}, {3, false}, {7, true}, {0, false}}));

  // The same reply for classes: the special rows it asks for are ignored, and resource 3, below
  // the threshold, is dropped instead of being marked.
  TModeleSelectionRemplacant classes(GenreClasse, f, cle);
  classes.Actualiser();
  EXPECT_EQ(classes.NombreLignesSpeciales(), 0u);
  ASSERT_EQ(classes.Lignes().size(), 2u);
  EXPECT_EQ(classes.Lignes()[0].Ressource, 9u);
  EXPECT_EQ(classes.LigneDeRessource(3), -1);
  EXPECT_TRUE(classes.Periodes().empty());
}

TEST(SelectionRemplacantModele, ClassPartsAreKeyedByTheirLabelThenNumber) {
  TFournisseurEssai f;
  // Part 8 misses the threshold of 2 and goes. Parts 5 and 6 share the label A, so their numbers
  // decide between them, and part 4, labelled B, comes last with key 3.
  f.Reponse.Comptes = {{4, 2}, {5, 2}, {6, 2}, {8, 1}};
  f.Reponse.Seuil = 2;
  const auto libelle = [](std::uint32_t p) { return p == 4 ? std::string("B") : std::string("A"); };
  TModeleSelectionRemplacant parties(GenrePartieDeClasse, f, {}, libelle);
  parties.Actualiser();
  std::vector<std::pair<std::uint32_t, std::uint32_t>> lignes;
  for (const TLigneRemplacant& l : parties.Lignes()) lignes.emplace_back(l.Ressource, l.Cle);
  EXPECT_EQ(lignes, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{5, 1}, {6, 2}, {4, 3}}));
}

TEST(SelectionRemplacantModele, ThePeriodChooserAndTheTotalsOfTheChosenPeriod) {
  const double debut = platform::EncoderDate(2026, 9, 1), fin = platform::EncoderDate(2027, 7, 4);
  // One week: no item for all the weeks.
  std::vector<TPeriodeCumulRemplacant> p = PeriodesCumulRemplacant(TypeDomaineHebdomadaire::Intervalle(3, 3), debut, fin);
  std::vector<std::string> cles;
  for (const auto& e : p) cles.push_back(e.Cle + " " + std::to_string(e.Semaine) + "/" + std::to_string(e.Mois));
  EXPECT_EQ(cles, (std::vector<std::string>{"FicSelecAnneeComplete 0/0", "FicSelecSemaine 3/0", "FicSelecMoisDe 0/9"}));
  // Weeks count in sevens from the start of the year: week 3 begins after two full weeks, at day
  // 14, and ends at day 20.
  EXPECT_EQ(p[1].Debut, debut + 14);
  EXPECT_EQ(p[1].Fin, debut + 20);
  // Weeks 5 and 6 run over the end of September.
  TypeDomaineHebdomadaire deux = TypeDomaineHebdomadaire::Intervalle(5, 6);
  p = PeriodesCumulRemplacant(deux, debut, fin);
  // The year, the two weeks one by one, both weeks together, then September and October.
  ASSERT_EQ(p.size(), 6u);
  EXPECT_EQ(p[3].Cle, "FicSelecRemplacant_ToutesSemaines");
  EXPECT_EQ(p[3].Debut, debut + 28);
  EXPECT_EQ(p[3].Fin, debut + 41);
  EXPECT_EQ(p[4].Mois, 9);
  EXPECT_EQ(p[4].Debut, debut);  // the later of the month's first day and the year's start
  EXPECT_EQ(p[5].Mois, 10);

  TFournisseurEssai f;
  f.Reponse.Comptes = {{7, 4}};
  f.Reponse.Semaines = deux;
  f.Reponse.AvecAucun = true;
  std::vector<std::pair<double, double>> demandes;
  // The total returned is the length of the period asked for, so a row's total shows which bounds
  // the list used.
  TModeleSelectionRemplacant m(GenreProfesseur, f, {}, {}, [&](std::uint32_t, double a, double b) {
    demandes.emplace_back(a, b);
    return static_cast<std::uint32_t>(b - a);
  });
  // The year's bounds must be set before the refresh, because the whole year is the period chosen
  // at first and its total is asked for then.
  m.DebutAnnee = debut;
  m.FinAnnee = fin;
  m.Actualiser();
  EXPECT_EQ(m.Lignes()[0].Cumul, 0u);  // special rows get no total
  EXPECT_EQ(m.Lignes()[1].Cumul, static_cast<std::uint32_t>(fin - debut));
  m.ChoisirPeriode(1);
  // Item 1 is week 5, from day 28 to day 34, a difference of 6.
  EXPECT_EQ(m.Lignes()[1].Cumul, 6u);
  // One request per period for the single teacher, and none for the special row.
  EXPECT_EQ(demandes.size(), 2u);
}

TEST(SelectionRemplacantModele, TheFilterKeepsPotentialReplacementsSubjectsAndTeams) {
  TQuestionsFiltreRemplacant q;
  // Teacher 1 is marked as a potential replacement and can teach the course's subject, 10. Teacher
  // 2 is in the course's team and can teach subject 20 alone, so each option separates the two.
  q.EstRemplacantPotentiel = [](std::uint32_t p) { return p == 1; };
  q.PeutRemplacerMatiere = [](std::uint32_t p, std::uint32_t m) { return (p == 1 && m == 10) || (p == 2 && m == 20); };
  q.MatiereDuCours = [](std::uint32_t) { return 10u; };
  q.DansEquipeDuCours = [](std::uint32_t p, std::uint32_t) { return p == 2; };
  struct Cas {
    TOptionsSelectionRemplacant options;
    std::uint32_t professeur, matiere;
    bool garde;
  };
  // The options are the search option, then the subject wish, then the team wish. Teacher 0,
  // meaning none, is refused even under the widest option.
  for (const Cas& c : std::vector<Cas>{
           {{1, false, false}, 2, 0, true},   // "every teacher" keeps one not marked
           {{2, false, false}, 2, 0, false},  // "free" does not
           {{2, false, false}, 1, 0, true},
           {{9, false, false}, 2, 0, true},  // a stored option out of range counts as 1
           {{1, false, false}, 0, 0, false},
           {{1, true, false}, 1, 0, true},
           {{1, true, false}, 2, 0, false},
           {{1, true, false}, 2, 20, true},  // the subject given when the course's fails
           {{1, false, true}, 1, 0, false},
           {{1, false, true}, 2, 0, true}}) {
    EXPECT_EQ(FiltreProfesseurRemplacant(c.options, q, c.professeur, 5, c.matiere), c.garde)
        << c.options.Recherche << c.options.MatiereSouhaitee << c.options.EquipePedagogique << " " << c.professeur;
  }
  // The list hands the owner its filter; other genres always pass.
  TFournisseurEssai f;
  TModeleSelectionRemplacant m(GenreProfesseur, f, {});
  // Options and questions are set before the refresh, which is when the owner receives the filter
  // and the tolerance made from them.
  m.Options.Recherche = 2;
  m.Questions = q;
  m.Actualiser();
  ASSERT_TRUE(f.Filtre);
  EXPECT_FALSE(f.Filtre(GenreProfesseur, 2, 5, 0));
  EXPECT_TRUE(f.Filtre(GenreProfesseur, 1, 5, 0));
  // Number 2 was refused as a teacher just above and passes as a room.
  EXPECT_TRUE(f.Filtre(GenreSalle, 2, 5, 0));
  EXPECT_EQ(f.Tolerance, ToleranceOptionRecherche(2));
}

TEST(SelectionRemplacantModele, TheNeededHeightCountsTenToTwentyRows) {
  // 3 rows are raised to 10, giving 10 times 17 = 170 and 9 lines between them. Below, 40 rows are
  // cut to 20, giving 340 and 19.
  EXPECT_EQ(HauteurNecessaireSelectionRemplacant(3, 1, 17, 34, 4, 50), 9 + 170 + 34 + 4 + 50 + 2);
  EXPECT_EQ(HauteurNecessaireSelectionRemplacant(40, 1, 17, 34, 4, 0), 19 + 340 + 34 + 4 + 2);
}

}  // namespace
}  // namespace brevanor::test
