// The absence statistics print's rows over a statistics display of the tests: the rates'
// text (truncated, the literal for none, large counts of grid steps), the totals and reason
// lines, the days with their header repeated at each page and the groups of days without
// absence, the reasons left out without the right to see them, and the columns' bag.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "print/daily/FauxStatistiquesAbsences.h"

namespace brevanor::test {
namespace {

using TGenre = TGenreLigneStatistique;

TFormatsStatistiques saFormats(bool voirMotifs = true) {
  TFormatsStatistiques f;
  f.Duree = [](std::int64_t pas) { return std::to_string(pas) + "p"; };
  f.Regionaux.JoursLongs = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
  f.Regionaux.FormatDateCourte = "dd/mm/yyyy";
  f.Regionaux.SeparateurDate = "/";
  f.VoirMotifs = voirMotifs;
  return f;
}

std::vector<const TLigneStatistique*> saDuGenre(const std::vector<TLigneStatistique>& lignes, TGenre genre) {
  std::vector<const TLigneStatistique*> l;
  for (const auto& x : lignes)
    if (x.Genre == genre) l.push_back(&x);
  return l;
}

// Planned 12 steps; 3 not held, 1 replaced, 2 of an administrative reason and 1 personal.
TFaussesStatistiquesAbsences saStatistiques() {
  TFaussesStatistiquesAbsences s;
  s.ParMotif = true;
  s.Prevus = 12;
  s.Comptes = {3, 1, 2, 0};
  s.ListeMotifs = {{"Stage", 1, {2, 1, 2, 0}}, {"Maladie", 2, {1, 0, 0, 0}}};
  s.ListeJours = {{46027, false, 0, 4, {3, 1, 2, 0}},  // Monday
                  {46028, false, 0, 4, {}},            // Tuesday: nothing not held
                  {0, true, 3, 4, {}}};                // three days without absence
  return s;
}

}  // namespace

TEST(StatistiquesAbsencesImp, RatesAreTruncatedAndNoneIsTheLiteral) {
  const struct {
    std::int64_t x, y;
    const char* texte;
  } cas[] = {{1, 3, "33,33%"}, {2, 3, "66,66%"}, {1, 4, "25%"},    {0, 3, "0,00%"},  {3, 0, "0,00%"},
             {-1, 3, "0,00%"}, {3, 3, "100%"},   {1, 200, "0,5%"}, {1, 20000, "0%"}, {300000, 400000, "75%"}};
  for (const auto& c : cas) EXPECT_EQ(TexteTauxStatistique(c.x, c.y), c.texte) << c.x << " / " << c.y;
  // Counts of grid steps whose product by 10000 passes 32 bits keep their rate.
  EXPECT_EQ(TexteTauxStatistique(3'000'000'000LL, 4'000'000'000LL), "75%");
}

TEST(StatistiquesAbsencesImp, TotalsReasonsAndDaysInBuildOrder) {
  const auto s = saStatistiques();
  const auto lignes = ConstruireStatistiques(s, saFormats(), 0);
  std::vector<TGenre> genres;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    EXPECT_EQ(lignes[i].Numero, static_cast<std::int32_t>(i) + 1);
    genres.push_back(lignes[i].Genre);
  }
  using enum TGenreLigneStatistique;
  EXPECT_EQ(genres, (std::vector<TGenre>{Titre, Vide, Vide, TitreSection, EnTeteTotaux, Total, Motif, Motif, Vide, Vide,
                                         TitreSection, EnTeteJours, Jour, Jour, Jour}));
  EXPECT_NE(lignes[0].Cellules[0].find("05/01/2026"), std::string::npos) << lignes[0].Cellules[0];
  EXPECT_NE(lignes[0].Cellules[0].find("09/01/2026"), std::string::npos);
  // The total: planned, not held, 3/12, replaced, 1/3, (3-1)/12, administrative, (3-2)/12.
  const TLigneStatistique& total = lignes[5];
  EXPECT_EQ(total.Cellules[0], TraduireOuCle("FicStAbsDetailParMotif"));
  EXPECT_EQ((std::vector<std::string>(total.Cellules.begin() + 2, total.Cellules.end())),
            (std::vector<std::string>{"12p", "3p", "25%", "1p", "33,33%", "16,66%", "2p", "8,33%"}));
  // A reason of kind 1 has no real rate; one of kind 2 has its absence rate; the replacement
  // rate over the reason's own not held, the others over the period's planned courses.
  const TLigneStatistique &stage = lignes[6], &maladie = lignes[7];
  EXPECT_EQ(stage.GenreMotif, 1);
  EXPECT_EQ(stage.Cellules[2], "");
  EXPECT_EQ(stage.Cellules[4], "16,66%");
  EXPECT_EQ(stage.Cellules[6], "50%");
  EXPECT_EQ(stage.Cellules[9], "0,00%");
  EXPECT_EQ(maladie.GenreMotif, 2);
  EXPECT_EQ(maladie.Cellules[9], maladie.Cellules[4]);
  EXPECT_EQ(maladie.Cellules[8], "");  // no administrative part: empty on a reason line
  // Monday; Tuesday with nothing not held; the group of days without absence.
  const TLigneStatistique &lundi = lignes[12], &mardi = lignes[13], &groupe = lignes[14];
  EXPECT_EQ(lundi.Cellules[0], "lundi");
  EXPECT_EQ(lundi.Cellules[1], "05/01/2026");
  EXPECT_EQ(lundi.Cellules[4], "75%");
  EXPECT_FALSE(lundi.Surligne);
  for (std::size_t i : {3, 5, 8}) EXPECT_EQ(mardi.Cellules[i], "-") << i;
  for (std::size_t i : {4, 6, 7, 9}) EXPECT_EQ(mardi.Cellules[i], "0,00%") << i;
  EXPECT_TRUE(groupe.Surligne);
  EXPECT_EQ(groupe.Cellules[0], "");
  EXPECT_EQ(groupe.Cellules[1], "3 " + TraduireOuCle("FicStAbsJours"));
  EXPECT_EQ(groupe.Cellules[3], "");
  for (std::size_t i = 4; i < 10; ++i) EXPECT_EQ(groupe.Cellules[i], TraduireOuCle("FicStAbsJoursSansAbsence"));
}

TEST(StatistiquesAbsencesImp, WithoutTheRightToSeeReasonsOnlyThePlainTotal) {
  const auto s = saStatistiques();
  const auto lignes = ConstruireStatistiques(s, saFormats(false), 0);
  EXPECT_TRUE(saDuGenre(lignes, TGenre::Motif).empty());
  const auto totaux = saDuGenre(lignes, TGenre::Total);
  ASSERT_EQ(totaux.size(), 1u);
  EXPECT_EQ(totaux[0]->Cellules[0], TraduireOuCle("WinConstTotal"));
  for (const auto& l : lignes)
    for (const std::string& c : l.Cellules) EXPECT_EQ(c.find("Stage"), std::string::npos);
}

TEST(StatistiquesAbsencesImp, DaysHeaderRepeatsAtEachPageWithoutSectionTitle) {
  auto s = saStatistiques();
  s.ListeJours.assign(20, {46027, false, 0, 4, {1, 0, 0, 0}});
  const std::int32_t parPage = 10;
  const auto lignes = ConstruireStatistiques(s, saFormats(), parPage);
  const auto entetes = saDuGenre(lignes, TGenre::EnTeteJours);
  ASSERT_EQ(entetes.size(), 3u);  // row 12, then the first row of pages 2 and 3
  EXPECT_EQ(entetes[1]->Numero, 21);
  EXPECT_EQ(entetes[2]->Numero, 31);
  EXPECT_EQ(entetes[1]->Cellules, entetes[0]->Cellules);
  EXPECT_EQ(saDuGenre(lignes, TGenre::TitreSection).size(), 2u);
  // An empty period: the title, the headers and the total with zero values.
  TFaussesStatistiquesAbsences vide;
  const auto rien = ConstruireStatistiques(vide, saFormats(), parPage);
  ASSERT_EQ(rien.size(), 10u);
  EXPECT_EQ(rien[5].Cellules[4], "0,00%");
}

TEST(StatistiquesAbsencesImp, CellsAreCutTo100CharactersAndColumnsKeptInTheBag) {
  auto s = saStatistiques();
  std::string long_;
  for (int i = 0; i < 120; ++i) long_ += "é";
  s.ListeMotifs = {{long_, 2, {1, 0, 0, 0}}};
  const auto lignes = ConstruireStatistiques(s, saFormats(), 0);
  EXPECT_EQ(saDuGenre(lignes, TGenre::Motif)[0]->Cellules[0], long_.substr(0, 200));

  TColonnesStatistiques c{true, false, true, true, false, true, true, false};
  auto sac = CreerPossede<TProprietes>();
  EchangerColonnesStatistiques(*sac, c, seEcrire);
  TColonnesStatistiques lu{};
  lu.fill(true);
  EchangerColonnesStatistiques(*sac, lu, seLire);
  EXPECT_EQ(lu, c);
  EXPECT_FALSE(sac->LireBooleen("OnImprimeNonAssures", true));
  auto vide = CreerPossede<TProprietes>();
  TColonnesStatistiques defaut{true, true, true, true, true, true, true, true};
  EchangerColonnesStatistiques(*vide, defaut, seLire);
  EXPECT_EQ(defaut, (TColonnesStatistiques{true, true, true, true, true, true, true, true}));
}

}  // namespace brevanor::test
