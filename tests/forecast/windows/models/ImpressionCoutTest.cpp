// The cost print's lines: eight levels at four value columns per page print in three blocks
// (the total and three levels, four levels, one level), each from a new page, the level figures
// once per block and the level names on every page; a family heading never ends a page; the
// columns that fit a page.
#include <gtest/gtest.h>

#include "forecast/windows/models/CoutStructures.h"
#include "forecast/windows/models/EssaiBesoinsMoyens.h"
#include "forecast/windows/models/ImpressionCout.h"
#include "model/reference/Familles.h"

namespace brevanor::test {

namespace {

using GC = TGenreLigneCoutImp;

TEST_F(EssaiBesoinsMoyens, TheCostPrintsInBlocksOfLevelsFromNewPages) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerFamille(Base, "Poles", 1, &r)) << Texte(r);
  const std::uint32_t famille = NumeroCourantTable(TableDuGenre(Base, "FAMILLE"));
  std::vector<std::uint32_t> sousFamilles;
  for (const char* nom : {"Arts", "Lettres", "Sciences"}) {
    ASSERT_TRUE(CreerSousFamille(Base, nom, famille, &r)) << Texte(r);
    sousFamilles.push_back(NumeroCourantTable(TableSousFamille(Base)));
  }
  TCoutStructures cout;
  cout.Famille = famille;
  std::vector<std::uint32_t> matieres;
  for (int m = 0; m < 6; ++m) {
    matieres.push_back(Matiere("MAT" + std::to_string(m)));
    ASSERT_TRUE(AssocierSousFamilleAElement(Base, sousFamilles[static_cast<std::size_t>(m / 2)], matieres.back(), &r));
  }
  for (int n = 0; n < 8; ++n) {
    ASSERT_TRUE(CreerNiveau(Base, "N" + std::to_string(n), &r)) << Texte(r);
    const std::uint32_t niveau = NumeroCourantTable(TableDuGenre(Base, "NIVEAU"));
    cout.Niveaux.insert(niveau);
    TypeStructurePRV s = TStructurePRV::Vierge(Base);
    s.Niveau = niveau;
    s.Matiere = s.SousMatiere = matieres[static_cast<std::size_t>(n % 6)];
    s.Ponderation = Neutre;
    s.DureeMEF = 2 * Heure;
    s.NombreClasses = 1;
    ASSERT_TRUE(CreerStructurePRVSurModele(Base, s, &r)) << Texte(r);
  }
  cout.Calculer(Base, false);
  ASSERT_EQ(cout.NiveauxCout().size(), 8u);
  ASSERT_EQ(cout.MatieresCout().size(), 9u);  // three headings, six subjects
  TMiseEnPageCout page;
  page.LignesParPage = 10;
  page.ColonnesParPage = 4;
  const std::vector<TLigneCoutImp> lignes = ConstruireLignesCout(Base, cout, page);
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes.size() % 10, 0u) << "each block ends its last page";
  std::map<std::uint32_t, std::size_t> debuts, colonnes, chiffres;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const TLigneCoutImp& l = lignes[i];
    if (!debuts.contains(l.Bloc)) debuts[l.Bloc] = i;
    if (l.Genre == GC::Niveaux) colonnes[l.Bloc] = l.Valeurs.size();
    if (l.Genre == GC::Chiffres) ++chiffres[l.Bloc];
    // The level names open every page; a heading never ends one.
    if (i % 10 == 0) EXPECT_EQ(l.Genre, GC::Niveaux) << i;
    if (l.Genre == GC::Matiere && l.Entete) EXPECT_NE(i % 10, 9u) << i;
  }
  ASSERT_EQ(debuts.size(), 3u);
  for (const auto& [bloc, debut] : debuts) EXPECT_EQ(debut % 10, 0u) << bloc;
  EXPECT_EQ(colonnes[1], 4u);  // the total and three levels
  EXPECT_EQ(colonnes[2], 4u);
  EXPECT_EQ(colonnes[3], 1u);
  for (std::uint32_t b = 1; b <= 3; ++b) EXPECT_EQ(chiffres[b], 3u) << b;
  EXPECT_EQ(lignes[0].Valeurs[0].Texte, TraduireOuCle("FicCoutStructurePRVTotal"));
  // No level or no subject: nothing.
  TCoutStructures vide;
  EXPECT_TRUE(ConstruireLignesCout(Base, vide, page).empty());
  // The columns that fit: 350 s fixed, 144 s each, between 1 and 35.
  EXPECT_EQ(ColonnesNiveauParPage(350 + 4 * 144 + 10, 1), 4);
  EXPECT_EQ(ColonnesNiveauParPage(350 + 4 * 144 + 10, 2), 1);
  EXPECT_EQ(ColonnesNiveauParPage(100000, 1), 35);
}

}  // namespace
}  // namespace brevanor::test
