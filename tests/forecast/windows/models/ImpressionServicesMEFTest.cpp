// The print lines of the services of MEF: one list per MEF under its title line, a block that
// would start with 4 lines or fewer left on a page starting on the next, the merged list's band
// marked "(suite)" after its titles on a new page; the widths never below 0.
#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/ImpressionServicesMEF.h"
#include "kernel/Traduire.h"

namespace brevanor::test {
namespace {

using GM = TGenreLigneServicesMEFImp;

class ImpressionServicesMEF : public EssaiPrevision {
 protected:
  static std::vector<GM> Genres(const TLignesServicesMEFImp& l) {
    std::vector<GM> g;
    for (const TLigneServicesMEFImp& x : l.Lignes) g.push_back(x.Genre);
    return g;
  }
};

TEST_F(ImpressionServicesMEF, ListsPerMEFAndTheMergedListAcrossPages) {
  const std::uint32_t a = Mef("M1", "Seconde A"), b = Mef("M2", "Seconde B");
  for (const char* m : {"ANGLAIS", "BIO", "CHIMIE"}) (void)Relation(a, m, 2 * Heure);
  (void)Relation(b, "DESSIN", Heure);

  // Pages of 10 lines: A's block is 4 heading lines and 3 services, then one blank (8 lines):
  // 2 left, so B starts on the next page.
  const TLignesServicesMEFImp l = LignesServicesMEF(Base, {a, b}, {}, 10, ColDetailMatiere, "GEP");
  const std::vector<GM> attendus{GM::TitreMEF, GM::Blanc, GM::Titre1, GM::Titre2, GM::Service, GM::Service, GM::Service,
                                GM::Blanc,    GM::Blanc, GM::Blanc,                                                 //
                                GM::TitreMEF, GM::Blanc, GM::Titre1, GM::Titre2, GM::Service, GM::Blanc};
  EXPECT_EQ(Genres(l), attendus);
  EXPECT_EQ(l.Lignes[0].TitreGauche, "Seconde A");
  EXPECT_NE(l.Lignes[0].TitreDroite.find("M1"), std::string::npos);
  EXPECT_EQ(l.Lignes[2].Textes[ColDetailDureeGEP], "GEP");
  EXPECT_EQ(l.Lignes[4].Textes[ColDetailMatiere], "ANGLAIS");
  EXPECT_EQ(l.PlusLongueMatiere, std::string("ANGLAIS").size());

  // One merged list on pages of 5 lines: titles, band "Seconde A", services... the second page
  // starts with the titles again then a band "Seconde A   (suite)".
  TOptionsServicesMEFImp o;
  o.UneListeParMEF = false;
  o.UnMEFParPage = true;  // ignored without one list per MEF
  const TLignesServicesMEFImp m = LignesServicesMEF(Base, {a, b}, o, 5, ColDetailMatiere, "GEP");
  ASSERT_GE(m.Lignes.size(), 8u);
  EXPECT_EQ(m.Lignes[0].Genre, GM::Titre1);
  EXPECT_EQ(m.Lignes[2].Genre, GM::Bande);
  EXPECT_EQ(m.Lignes[5].Genre, GM::Titre1);
  EXPECT_EQ(m.Lignes[7].Genre, GM::Bande);
  EXPECT_EQ(m.Lignes[7].Textes[ColDetailMatiere],
            m.Lignes[2].Textes[ColDetailMatiere] + "   (" + TraduireOuCle("WinImpConstSuite") + ")");
  for (const TLigneServicesMEFImp& x : m.Lignes) EXPECT_NE(x.Genre, GM::TitreMEF);
}

TEST_F(ImpressionServicesMEF, ColumnsFollowTheOptionsAndWidthsFitThePage) {
  TOptionsServicesMEFImp o;
  EXPECT_EQ(ColonnesServicesMEF(o).size(), 14u);
  o.AvecHeuresGEP = o.AvecPonderation = o.AvecModalite = false;
  EXPECT_EQ(ColonnesServicesMEF(o).size(), 9u);
  const std::vector<int> etroites = LargeursServicesMEF({}, 600, 20, 30, 40, 40, false);
  int somme = 0;
  for (const int x : etroites) {
    somme += x;
    EXPECT_GE(x, 0);
  }
  EXPECT_LE(somme, 600);
  for (const int x : LargeursServicesMEF({}, 30, 20, 30, 40, 40, true)) EXPECT_GE(x, 0);
}

}  // namespace
}  // namespace brevanor::test
