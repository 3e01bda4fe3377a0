// The alignment print's pages without a printer: text measured as 10 units a character, the
// slices of classes with the totals on the first only, the page breaks before a subject that
// would reach a page's last line, equal contents too wide sharing one footnote, and the
// options that leave every sub-cell empty.
#include "forecast/preparation/ImpressionAlignement.h"

#include <gtest/gtest.h>

namespace brevanor::test {
namespace {

std::int32_t dixParCaractere(std::string_view t) { return static_cast<std::int32_t>(t.size()) * 10; }

TMiseEnPageAlignement pageDe(std::int32_t lignes, std::int32_t largeur = 2000) {
  return {largeur, 24, lignes, &dixParCaractere};
}

// n classes, the subjects given with one service of a short content in every class.
TDonneesImpAlignement grille(std::size_t classes, std::size_t matieres) {
  TDonneesImpAlignement d;
  for (std::size_t c = 0; c < classes; ++c) d.Classes.push_back("C" + std::to_string(c + 1));
  for (std::size_t m = 0; m < matieres; ++m) {
    TMatiereImpAlignement& mat = d.Matieres.emplace_back();
    mat.Libelle = "M" + std::to_string(m + 1);
    mat.Total = "9h00";
    for (std::size_t c = 0; c < classes; ++c) mat.Classes.push_back({TContenuSousCase{"1h00", {}, 0, 0xFFFFFF}});
  }
  return d;
}

std::string genres(const TImpressionAlignement& r) {
  std::string s;
  for (const TLigneImpAlignement& l : r.Lignes) s += "BESR"[l.Genre];
  return s;
}

}  // namespace

TEST(ImpressionAlignement, ClassesPrintInSlicesWithTheTotalsOnTheFirstOnly) {
  TOptionsImpAlignement o;
  const TImpressionAlignement r = MettreEnPageAlignement(grille(12, 2), o, pageDe(40));
  EXPECT_EQ(r.ClassesParPage, 5u);
  EXPECT_EQ(r.LargeurPremiereColonne, 500);  // a quarter with the hours
  EXPECT_EQ(r.LargeurClasse, 300);
  EXPECT_EQ(r.LargeurTotal, 80);  // "i999h99i"
  std::vector<std::pair<std::size_t, std::size_t>> tranches;
  for (const TLigneImpAlignement& l : r.Lignes) {
    if (l.Genre != LigneAlignementEnTete) continue;
    tranches.emplace_back(l.PremiereClasse, l.Classes.size());
    EXPECT_EQ(l.AvecTotal, l.PremiereClasse == 0);
  }
  EXPECT_EQ(tranches, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 5}, {5, 5}, {10, 2}}));
  for (const TLigneImpAlignement& l : r.Lignes)
    if (l.Genre == LigneAlignementMatiere) EXPECT_EQ(l.AvecTotal, l.PremiereClasse == 0) << l.Texte;
  // Each slice on pages of its own: the second starts a page.
  EXPECT_EQ(genres(r).substr(0, 41), "ESS" + std::string(37, 'B') + "E");
  // Without the hours a fifth, and fewer classes than the box allows take the whole width.
  o.AvecVolumeHoraire = false;
  const TImpressionAlignement deux = MettreEnPageAlignement(grille(2, 1), o, pageDe(40));
  EXPECT_EQ(deux.LargeurPremiereColonne, 400);
  EXPECT_EQ(deux.ClassesParPage, 2u);
  EXPECT_EQ(deux.LargeurClasse, 800);
  EXPECT_EQ(genres(deux), "ES");
}

// Five lines a page: a subject that would reach the last line starts on the next page after a
// header; one longer than a page runs on without a further header.
TEST(ImpressionAlignement, ASubjectReachingTheLastLineStartsTheNextPage) {
  struct TCas {
    std::vector<std::size_t> Noms;  // teachers of each subject's one service (its lines less one)
    std::string Attendu;
  };
  const TCas cas[] = {
      {{0, 0, 0, 0}, "ESSSBES"},   // the fourth would end on line 5
      {{0, 0, 1}, "ESSBBESS"},     // two lines from line 4 reach line 5
      {{0, 6}, "ESBBBESSSSSSS"},   // seven lines: a fresh page, then on over the next
      {{0}, "ES"},
  };
  for (const TCas& c : cas) {
    TDonneesImpAlignement d = grille(1, c.Noms.size());
    for (std::size_t m = 0; m < c.Noms.size(); ++m)
      for (std::size_t p = 0; p < c.Noms[m]; ++p) d.Matieres[m].Classes[0][0].Noms.push_back("P" + std::to_string(p));
    EXPECT_EQ(genres(MettreEnPageAlignement(d, {}, pageDe(5))), c.Attendu) << c.Attendu;
  }
}

TEST(ImpressionAlignement, EqualContentsTooWideShareOneFootnote) {
  TDonneesImpAlignement d = grille(3, 1);
  const TContenuSousCase large{"1h00", {"UNNOMTRESTRESLONG"}, MarqueReduitAlignement, 0x00CCFF};
  d.Matieres[0].Classes[0] = {large};
  d.Matieres[0].Classes[1] = {large};
  d.Matieres[0].Classes[2] = {TContenuSousCase{"1h30", {"ABCDEFGH"}, MarqueDedoubleAlignement, 0xFFFFFF},
                              TContenuSousCase{"1h30", {}, MarqueDedoubleAlignement, 0xFFFFFF}};
  // Columns of 150: 150 - 2 x 2 = 146 for one service (the margin is 24 / 12), 150 / 2 - 2 x 2 x 2 =
  // 67 for two: "1h30X" fits, "ABCDEFGH" does not.
  const TImpressionAlignement r = MettreEnPageAlignement(d, {}, pageDe(30, 600));
  EXPECT_EQ(r.Marge, 2);
  ASSERT_EQ(r.Renvois.Contenus().size(), 2u);
  EXPECT_EQ(r.Renvois.Contenus()[0], large);
  EXPECT_EQ(r.Renvois.Contenus()[1].Noms, std::vector<std::string>{"ABCDEFGH"});
  const TLigneImpAlignement& premiere = r.Lignes[1];
  ASSERT_EQ(premiere.Genre, LigneAlignementMatiere);
  EXPECT_EQ(premiere.NombreLignes, 1);  // only contents printed in place count
  EXPECT_EQ(premiere.Classes[0][0].Renvoi, 1u);
  EXPECT_EQ(premiere.Classes[1][0].Renvoi, 1u);
  EXPECT_EQ(premiere.Classes[0][0].Couleur, 0x00CCFFu);
  EXPECT_EQ(premiere.Classes[2][0].Renvoi, 2u);
  EXPECT_EQ(premiere.Classes[2][1].Texte, "1h30");
  std::vector<std::string> renvois;
  for (const TLigneImpAlignement& l : r.Lignes)
    if (l.Genre == LigneAlignementRenvoi) renvois.push_back(l.Texte);
  EXPECT_EQ(renvois, (std::vector<std::string>{"(1)  1h00 UNNOMTRESTRESLONG (R)", "(2)  1h30 ABCDEFGH (D)"}));
  EXPECT_EQ((TContenuSousCase{"1h30", {}, MarqueReduitAlignement, 0}.TexteRenvoi()), "1h30  (R)");
  EXPECT_EQ(r.Lignes[r.Lignes.size() - 3].Genre, LigneAlignementBlanche);  // one blank line before them
  // A footnote wider than the page is cut at blanks; the colour square on its first line only.
  TContenuSousCase noms{"", {"AAAA", "BBBB", "CCCC"}, 0, 0x00FF00};
  TRenvois seul;
  EXPECT_EQ(seul.Numero(noms), 1u);
  EXPECT_EQ(seul.Numero(noms), 1u);
  EXPECT_EQ(noms.TexteRenvoi(), "AAAA, BBBB, CCCC");
  EXPECT_EQ(CouperEnLignes("(1)  AAAA, BBBB, CCCC", 110, &dixParCaractere),
            (std::vector<std::string>{"(1)  AAAA,", "BBBB, CCCC"}));
}

TEST(ImpressionAlignement, WithoutHoursAndTeachersEverySubCellIsEmpty) {
  TDonneesImpAlignement d = grille(2, 1);
  d.Matieres[0].Classes[0] = {TContenuSousCase{}, TContenuSousCase{}, TContenuSousCase{}};
  d.Matieres[0].Classes[1] = {};
  TOptionsImpAlignement o;
  o.AvecNomProfesseur = o.AvecVolumeHoraire = false;
  const TImpressionAlignement r = MettreEnPageAlignement(d, o, pageDe(30, 100));
  EXPECT_TRUE(r.Renvois.Contenus().empty());
  ASSERT_EQ(genres(r), "ES");
  const TLigneImpAlignement& l = r.Lignes[1];
  ASSERT_EQ(l.Classes.size(), 2u);
  EXPECT_EQ(l.Classes[0].size(), 3u);
  for (const TSousCaseImpAlignement& s : l.Classes[0]) EXPECT_TRUE(s.Texte.empty() && !s.Vide && s.Renvoi == 0);
  ASSERT_EQ(l.Classes[1].size(), 1u);  // a class without service: one empty sub-cell
  EXPECT_TRUE(l.Classes[1][0].Vide);
}

}  // namespace brevanor::test
