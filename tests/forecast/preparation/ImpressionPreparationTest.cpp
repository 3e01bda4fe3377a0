// The class service preparation print's lines without a printer: a class without service, the
// colours of active and inactive services with and without children in colour and black and
// white, and a page break inside a MEF's group that repeats the block title, the header and
// the group's title with " (Suite)" and leaves no service out.
#include "forecast/preparation/ImpressionPreparation.h"

#include <gtest/gtest.h>

#include "kernel/Traduire.h"

namespace brevanor::test {
namespace {

TRangImpPreparation groupe(const std::string& titre) {
  TRangImpPreparation r;
  r.TitreGroupe = r.EstPere = true;
  r.Titre = titre;
  return r;
}
TRangImpPreparation service(const std::string& matiere, bool pere = true, bool actif = true, bool fils = false) {
  TRangImpPreparation r;
  r.EstPere = pere;
  r.Actif = actif;
  r.AvecFils = fils;
  r.Textes[0] = matiere;
  return r;
}

// Kinds as letters: T title, A no service, E header, R row, B blank; a group title row as G.
std::string genres(const std::vector<TLigneImpPreparation>& lignes) {
  std::string s;
  for (const TLigneImpPreparation& l : lignes) s += l.TitreGroupe ? 'G' : "TAERB"[l.Genre];
  return s;
}

}  // namespace

TEST(ImpressionPreparation, AClassWithoutServicePrintsItsTitleABlankAndTheNoServiceLine) {
  const auto lignes = LignesImpressionPreparation({{"Service de la classe 6A", {}}}, 6, {});
  EXPECT_EQ(genres(lignes), "TBABBB");
  EXPECT_EQ(lignes[0].Titre, "Service de la classe 6A");
  EXPECT_EQ(lignes[2].Titre, TraduireOuCle("FicImpPreparationServiceClasseAucunService"));
  EXPECT_TRUE(lignes[2].DerniereDuBloc);
}

TEST(ImpressionPreparation, RowsTakeTheSkinsColoursByStateAndChildren) {
  TCouleursImpPreparation couleurs;
  const std::vector<TBlocImpPreparation> blocs{
      {"6A", {groupe("MEF 1"), service("MATHS"), service("FRANC", true, true, true), service("  LATIN", false),
              service("ANGLAIS", true, false)}}};
  const auto lignes = LignesImpressionPreparation(blocs, 40, couleurs);
  ASSERT_EQ(genres(lignes).substr(0, 8), "TBEGRRRR");
  const TJeuxCouleurs& p0 = couleurs.Peau0;
  EXPECT_EQ(lignes[3].Fonds[0], p0.Sombre);  // the group title over the ten columns
  const auto fonds = [&](std::size_t ligne) {
    std::string s;
    for (const TColor c : lignes[ligne].Fonds) s += c == clWhite ? '.' : c == p0.Claire ? 'c' : c == p0.Legere ? 'l' : '?';
    return s;
  };
  EXPECT_EQ(fonds(4), ".cccccc...");   // active, no child: up to column 7
  EXPECT_EQ(fonds(5), ".ccccccccc");   // active with children: up to column 10
  EXPECT_EQ(fonds(6), "..........");   // a child: white, italic, column 1 empty
  EXPECT_TRUE(lignes[6].Italique);
  EXPECT_FALSE(lignes[6].EtatEnColonne1);
  EXPECT_TRUE(lignes[4].EtatEnColonne1);
  EXPECT_EQ(fonds(7), ".lllllllll");   // inactive in colour: from column 2
  couleurs.NoirEtBlanc = true;
  const auto nb = LignesImpressionPreparation(blocs, 40, couleurs);
  for (const TColor c : nb[7].Fonds) EXPECT_EQ(c, couleurs.Peau1.Legere);  // from column 1
  EXPECT_EQ(LargeursImpPreparation(true)[0], 2 * LargeursImpPreparation(false)[0]);
  EXPECT_EQ(LargeursImpPreparation(true)[1], 500);
}

TEST(ImpressionPreparation, APageBreakInsideAGroupRepeatsTheTitlesWithSuite) {
  const std::vector<TBlocImpPreparation> blocs{
      {"6A", {groupe("MEF 1"), service("S1"), service("S2"), service("S3"), groupe("MEF 2"), service("S4")}},
      {"6B", {service("S5")}}};
  const auto lignes = LignesImpressionPreparation(blocs, 6, {});
  // Page 1: title, blank, header, MEF 1, S1, S2; page 2 repeats all before S3; MEF 2 ends it,
  // so page 3 repeats it before S4.
  EXPECT_EQ(genres(lignes), "TBEGRR" "TBEGRG" "TBEGRB" "TBERBB");
  EXPECT_EQ(lignes[6].Titre, "6A (Suite)");
  EXPECT_EQ(lignes[9].Titre, "MEF 1 (Suite)");
  EXPECT_EQ(lignes[10].Textes[0], "S3");
  EXPECT_EQ(lignes[11].Titre, "MEF 2");
  EXPECT_EQ(lignes[15].Titre, "MEF 2 (Suite)");
  EXPECT_EQ(lignes[16].Textes[0], "S4");
  EXPECT_TRUE(lignes[16].DerniereDuBloc);
  EXPECT_EQ(lignes[18].Titre, "6B");
  // Every service once.
  int services = 0;
  for (const TLigneImpPreparation& l : lignes) services += l.Genre == LignePrepRang && !l.TitreGroupe;
  EXPECT_EQ(services, 5);
}

}  // namespace brevanor::test
