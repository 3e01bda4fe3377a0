// The resources of a print: the pairs each list kind puts in the table, the counts of each
// data choice and the detail texts under the choices.
#include <gtest/gtest.h>

#include <map>

#include "kernel/Traduire.h"
#include "print/framework/ListeRessourcesImpression.h"

namespace brevanor {
namespace {

using TPaires = std::vector<std::pair<std::uint32_t, std::uint8_t>>;

// The lists of the list logic by (list kind, data choice), the display and the current resource.
struct TSourcesRessourcesEssai : ISourcesRessourcesImp {
  // A pair that is absent stands for an empty list, so a test fills in only the combinations it
  // needs.
  std::map<std::pair<std::int32_t, std::uint8_t>, std::vector<TEntreeRessourceImp>> Listes;
  bool Plusieurs = false;
  std::vector<TEntreeRessourceImp> Affichees;
  bool AvecCourante = false;
  TEntreeRessourceImp Courante;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genre, std::uint8_t choix) override {
    const auto l = Listes.find({genre, choix});
    return l == Listes.end() ? std::vector<TEntreeRessourceImp>{} : l->second;
  }
  // The list is handed over even when the answer is false; the returned value alone says whether
  // several resources are displayed.
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>& r) override {
    r = Affichees;
    return Plusieurs;
  }
  // As above, the resource is written in both cases and means something only when the answer is
  // true.
  bool RessourceCourante(TEntreeRessourceImp& r) override {
    r = Courante;
    return AvecCourante;
  }
};

TPaires Paires(const TTableRessourcesImp& t) {
  TPaires p;
  t.CopierVers(p);
  return p;
}

// Expected texts go through the same translation keys as the tested code, so the tests do not
// depend on the wording.
std::string Traduit(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

TEST(ListeRessourcesImp, CountTextIsEmptyForNoneThenSingularThenPlural) {
  // An empty text for zero lets the detail texts leave that count out, together with its
  // separator.
  EXPECT_EQ(TListeRessourcesImp::TexteNombre(0, "classe", "classes"), "");
  EXPECT_EQ(TListeRessourcesImp::TexteNombre(1, "classe", "classes"), "1 classe");
  EXPECT_EQ(TListeRessourcesImp::TexteNombre(2, "classe", "classes"), "2 classes");
}

TEST(ListeRessourcesImp, EachListKindPutsItsPrintKindsInListOrder) {
  TSourcesRessourcesEssai s;
  // Numbers are deliberately out of order, to show that the table keeps the order of the list and
  // does not sort it.
  s.Listes[{ChoixListeImpProfesseurs, 0}] = {{9, 0, 0}, {4, 0, 0}};
  s.Listes[{ChoixListeImpClasses, 1}] = {{5, GenreImpClasse, 0}, {70, GenreImpPartie, 0}, {2, GenreImpClasse, 0}};
  s.Listes[{ChoixListeImpEleves, 2}] = {{31, GenreImpEleve, 0}};
  s.Listes[{ChoixListeImpGroupes, 2}] = {{8, GenreImpGroupe, 0}, {5, GenreImpClasse, 0}, {71, GenreImpPartie, 0}};
  // The group and member flags of a room serve for counting only: all three rooms end up in the
  // table with the same kind, 4.
  s.Listes[{ChoixListeImpSalles, 2}] = {{3, GenreImpSalle, 0}, {6, GenreImpSalle, SalleImpGroupe}, {7, GenreImpSalle, SalleImpMembre}};
  s.Listes[{ChoixListeImpResponsables, 0}] = {{12, GenreImpResponsable, 0}};
  const struct {
    std::int32_t Genre;
    std::uint8_t Choix;
    TPaires Attendu;
  } cas[] = {
      {ChoixListeImpProfesseurs, 0, {{9, 0}, {4, 0}}},
      {ChoixListeImpClasses, 1, {{5, 2}, {70, 3}, {2, 2}}},
      {ChoixListeImpEleves, 2, {{31, 5}}},
      {ChoixListeImpGroupes, 2, {{8, 1}, {5, 2}, {71, 3}}},
      {ChoixListeImpSalles, 2, {{3, 4}, {6, 4}, {7, 4}}},
      {ChoixListeImpResponsables, 0, {{12, 7}}},
      {ChoixListeImpProfesseurs, 1, {}},  // another data choice, another list
      {8, 0, {}},                    // no list kind
  };
  for (const auto& c : cas) {
    TTableRessourcesImp table(4);
    table.Ajouter(1, 0);  // the pairs are appended
    TListeRessourcesImp::RemplirTable(s, c.Genre, c.Choix, &table);
    // The pair added beforehand must still come first, which shows that filling does not empty the
    // table.
    TPaires attendu{{1, 0}};
    attendu.insert(attendu.end(), c.Attendu.begin(), c.Attendu.end());
    EXPECT_EQ(Paires(table), attendu) << "kind " << c.Genre;
  }
}

TEST(ListeRessourcesImp, DisplayKindsSkipGroupsAndStudentsAndTakeASingleCurrentResource) {
  TSourcesRessourcesEssai s;
  s.Plusieurs = true;
  // With several resources displayed, the group 8 and the student 40 are left out and the other
  // four keep their order. The current resource set below must play no part.
  s.Affichees = {{3, GenreImpPartie, 0}, {8, GenreImpGroupe, 0}, {1, GenreImpProfesseur, 0},
                 {40, GenreImpEleve, 0},  {2, GenreImpClasse, 0}, {6, GenreImpSalle, 0}};
  s.AvecCourante = true;
  s.Courante = {5, GenreImpGroupe, 0};
  for (std::int32_t genre : {ChoixListeImpAffichage, ChoixListeImpAffichageBis}) {
    TTableRessourcesImp table;
    TListeRessourcesImp::RemplirTable(s, genre, 2, &table);
    EXPECT_EQ(Paires(table), (TPaires{{3, 3}, {1, 0}, {2, 2}, {6, 4}}));
    TListeRessourcesImp::RemplirTable(s, genre, 2, nullptr);  // no table: nothing, no fault
  }
  // With a single display the current resource is used instead. A group is accepted here although
  // it is skipped among several, while a student is refused in both cases.
  s.Plusieurs = false;
  TTableRessourcesImp groupe;
  TListeRessourcesImp::RemplirTable(s, ChoixListeImpAffichage, 0, &groupe);
  EXPECT_EQ(Paires(groupe), (TPaires{{5, 1}}));
  s.Courante = {40, GenreImpEleve, 0};
  TTableRessourcesImp eleve;
  TListeRessourcesImp::RemplirTable(s, ChoixListeImpAffichageBis, 0, &eleve);
  EXPECT_EQ(eleve.Nombre(), 0);
  s.AvecCourante = false;
  // The same table can serve again because the refused student left it empty.
  TListeRessourcesImp::RemplirTable(s, ChoixListeImpAffichage, 0, &eleve);
  EXPECT_EQ(eleve.Nombre(), 0);
}

TEST(ListeRessourcesImp, CountsOfEachDataChoiceByListKind) {
  TSourcesRessourcesEssai s;
  std::vector<TEntreeRessourceImp> classes;
  for (std::uint32_t i = 1; i <= 5; ++i) classes.push_back({i, GenreImpClasse, 0});
  // The parts of classes are added to the first count unless they are asked for apart: 5 + 3 gives
  // 8 in one case, 5 and 3 in the other.
  for (std::uint32_t i = 1; i <= 3; ++i) classes.push_back({100 + i, GenreImpPartie, 0});
  s.Listes[{ChoixListeImpClasses, 2}] = classes;
  s.Listes[{ChoixListeImpClasses, 0}] = {{1, GenreImpClasse, 0}};
  // Rooms 1 and 2 carry no flag, 3 to 5 are members, 6 and 7 are groups. The group flag is tested
  // ahead of the member flag, which gives the counts 2, 3 and 2.
  s.Listes[{ChoixListeImpSalles, 1}] = {{1, 4, 0},
                                   {2, 4, 0},
                                   {3, 4, SalleImpMembre},
                                   {4, 4, SalleImpMembre},
                                   {5, 4, SalleImpMembre},
                                   {6, 4, SalleImpGroupe},
                                   {7, 4, SalleImpGroupe | SalleImpMembre}};
  // The first count takes the two real groups, 1 and 4. The class and the two parts make up the
  // second, even without asking for parts apart.
  s.Listes[{ChoixListeImpGroupes, 0}] = {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 1, 0}, {5, 3, 0}};
  s.Listes[{ChoixListeImpProfesseurs, 1}] = {{1, 0, 0}, {2, 0, 0}};
  s.Listes[{ChoixListeImpEleves, 2}] = {{1, 5, 0}, {2, 5, 0}, {3, 5, 0}};
  const NombresRessources rien{};
  const struct {
    std::int32_t Genre;
    bool PartiesAPart;
    TNombresParChoix Attendu;
  } cas[] = {
      {ChoixListeImpClasses, false, {{{1, 0, 0}, rien, {8, 0, 0}}}},
      {ChoixListeImpClasses, true, {{{1, 0, 0}, rien, {5, 3, 0}}}},
      // a room both group and member counts as a room group
      {ChoixListeImpSalles, false, {{rien, {2, 3, 2}, rien}}},
      {ChoixListeImpGroupes, false, {{{2, 3, 0}, rien, rien}}},
      {ChoixListeImpProfesseurs, false, {{rien, {2, 0, 0}, rien}}},
      {ChoixListeImpEleves, false, {{rien, rien, {3, 0, 0}}}},
      {ChoixListeImpResponsables, false, {{rien, rien, rien}}},
      {ChoixListeImpAffichage, false, {{rien, rien, rien}}},
  };
  for (const auto& c : cas) {
    // Starting from 7 everywhere makes a count that was not reset show up, including for the list
    // kinds that count nothing.
    TNombresParChoix n{{{7, 7, 7}, {7, 7, 7}, {7, 7, 7}}};  // every count starts from zero
    TListeRessourcesImp::CompterRessources(s, c.Genre, c.PartiesAPart, n);
    EXPECT_EQ(n, c.Attendu) << "kind " << c.Genre;
  }
  EXPECT_EQ(TotalRessources({2, 3, 1}), 6);
}

TEST(ListeRessourcesImp, DetailTextsNameTheCountsOfTheChosenDataChoice) {
  // One row for each data choice, with its three counts. The row for choice 1 has three different
  // numbers, so a mix-up in the order of the texts would be seen.
  const TNombresParChoix n{{{8, 0, 0}, {2, 3, 1}, {1, 1, 0}}};
  std::string texte;
  TListeRessourcesImp::TexteDetail(n, 0, texte, "   ", ChoixListeImpClasses);
  EXPECT_EQ(texte, "8 " + Traduit("WinConstClassesMin"));
  // Rooms: the room groups first, then the rooms of groups, then the isolated rooms.
  TListeRessourcesImp::TexteDetail(n, 1, texte, "   ", ChoixListeImpSalles);
  // The counts 2, 3, 1 are read from last to first. The word follows the number, so a single group
  // takes the singular key.
  EXPECT_EQ(texte, "1 " + Traduit("WinConstGroupeMin") + "   3 " + Traduit("FicImpressionEmploiSallesDeGroupe") +
                       "   2 " + Traduit("FicImpressionEmploiSallesIsolees"));
  TListeRessourcesImp::TexteDetail(n, 2, texte, " / ", ChoixListeImpGroupes);
  EXPECT_EQ(texte, "1 " + Traduit("WinConstGroupeMin") + " / 1 " + Traduit("WinConstComposanteMin"));
  // Only non-empty texts are joined; other kinds and choices give nothing.
  TListeRessourcesImp::TexteDetail({{{0, 2, 0}, {}, {}}}, 0, texte, "   ", ChoixListeImpClasses);
  // The first count is zero, so its text is empty and no separator is put in front of the parts.
  EXPECT_EQ(texte, "2 " + Traduit("WinConstPartiesMin"));
  std::array<std::string, 3> textes{"x", "y", "z"};
  // The three texts are emptied for a list kind that has no detail, even though choice 1 has
  // counts; what the caller had in them does not remain.
  TListeRessourcesImp::TextesDetail(n, 1, ChoixListeImpProfesseurs, textes);
  EXPECT_EQ(textes, (std::array<std::string, 3>{}));
  // Choices run from 0 to 2. Beyond that the text is emptied and the counts are not read.
  TListeRessourcesImp::TexteDetail(n, 3, texte, "   ", ChoixListeImpSalles);
  EXPECT_EQ(texte, "");
}

TEST(ListeRessourcesImp, TableAddsAnotherTableAndReadsItsPairs) {
  // The numbers given at construction do not limit the tables, which grow to 40 and 41 pairs.
  TTableRessourcesImp a(1), b(0);
  for (std::uint32_t i = 0; i < 40; ++i) a.Ajouter(i, static_cast<std::uint8_t>(i % 8));
  b.Ajouter(100, 7);
  b.AjouterTable(a);
  ASSERT_EQ(b.Nombre(), 41);
  EXPECT_EQ(b.GetNumero(0), 100u);
  EXPECT_EQ(b.GetGenre(0), 7);
  // The added table comes after the pair already there, so its pairs move up by one: position 40
  // holds number 39, of kind 39 % 8 = 7.
  EXPECT_EQ(b.GetNumero(40), 39u);
  EXPECT_EQ(b.GetGenre(40), 7);
}

}  // namespace
}  // namespace brevanor
