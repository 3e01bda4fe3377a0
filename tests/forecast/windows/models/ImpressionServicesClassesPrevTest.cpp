// The print lines of the services of forecast classes: a class without services prints its
// heading and the no-service line; a long class repeats its heading marked as continued and the
// titles on each new page; switched-off services left out on demand; the spacing between
// classes; the widths shrunk to a narrow page and never below 0.
#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/ImpressionServicesClassesPrev.h"
#include "kernel/Traduire.h"
#include "model/forecast/ServicesClassePrev.h"

namespace brevanor::test {
namespace {

using G = TGenreLigneServicesPrevImp;

class ImpressionServicesClassesPrev : public EssaiPrevision {
 protected:
  std::uint32_t Service(std::uint32_t classe, const std::string& matiere) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerServiceClassePrev(Base, 0, classe, Matiere(matiere), 0, &r)) << Texte(r);
    return NumeroCourantTable(TServicesClassePrev::Table(Base));
  }
  static std::vector<G> Genres(const TLignesServicesPrevImp& l) {
    std::vector<G> g;
    for (const TLigneServicesPrevImp& x : l.Lignes) g.push_back(x.Genre);
    return g;
  }
};

TEST_F(ImpressionServicesClassesPrev, HeadingsTitlesPagesAndSpacing) {
  const std::uint32_t vide = ClassePrev("2A"), pleine = ClassePrev("2B");
  std::vector<std::uint32_t> services;
  for (const char* m : {"ANGLAIS", "BIO", "CHIMIE", "DESSIN", "ECO", "FRANCAIS", "GEO", "HISTOIRE"})
    services.push_back(Service(pleine, m));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreServiceClassePrev, Base, "TOrdreModifierDesactiveServiceClassePrev",
                                      services[1], &r, 0, [](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, 1); }))
      << Texte(r);

  // Pages of 8 lines: the empty class's block (heading, its second line, the no-service line)
  // leaves 5, more than 4: one filler line.
  const TLignesServicesPrevImp l = LignesServicesClassesPrev(Base, {vide, pleine}, {}, 8);
  const std::vector<G> attendus{G::Entete, G::Bourrage, G::AucunService, G::Bourrage,  // 2A
                                G::Entete, G::Bourrage, G::Titres,       G::Service,   // 2B, page 1
                                G::Entete, G::Bourrage, G::Titres,       G::Service,   // page 2, continued
                                G::Service, G::Service, G::Service, G::Service,
                                G::Entete, G::Bourrage, G::Titres,       G::Service,   // page 3
                                G::Service};
  EXPECT_EQ(Genres(l), attendus);
  EXPECT_EQ(l.Lignes[4].NomClasse, "2B");
  EXPECT_EQ(l.Lignes[8].NiveauClasse.find("(" + TraduireOuCle("WinImpConstSuite")), l.Lignes[8].NiveauClasse.find('('));
  EXPECT_NE(l.Lignes[8].NiveauClasse.find('('), std::string::npos);
  EXPECT_EQ(l.Lignes[4].NiveauClasse.find('('), std::string::npos);
  EXPECT_EQ(l.Lignes[11].Matiere, "CHIMIE");  // sort 0: the switched-on ones first
  EXPECT_FALSE(l.Lignes.back().Actif);       // BIO, switched off, last
  std::size_t longue = 0;
  for (const TLigneServicesPrevImp& x : l.Lignes)
    if (x.Genre == G::Service) longue = std::max(longue, x.Matiere.size());
  EXPECT_EQ(l.PlusLongueMatiere, longue);
  EXPECT_GT(longue, 0u);

  // Without switched-off services, and one class per page: the page is filled after each.
  TOptionsServicesPrevImp o;
  o.AvecServicesDesactives = false;
  o.UneClasseParPage = true;
  const TLignesServicesPrevImp m = LignesServicesClassesPrev(Base, {vide, pleine}, o, 8);
  EXPECT_EQ(m.Lignes.size() % 8, 0u);
  for (const TLigneServicesPrevImp& x : m.Lignes) EXPECT_NE(x.Matiere, "BIO");
  EXPECT_EQ(m.Lignes[8].Genre, G::Entete);  // the second class on its own page
}

TEST_F(ImpressionServicesClassesPrev, WidthsFitThePageAndNeverGoNegative) {
  // A wide page: the number columns share the room left.
  const TLargeursServicesPrevImp large = LargeursServicesClassesPrev(2000, 20, 25, 10, 10, true, true, false);
  EXPECT_GT(large.Nombre, 120);
  EXPECT_EQ(large.Colonnes(true, true).size(), 11u);
  EXPECT_EQ(large.Colonnes(false, false).size(), 9u);
  // A narrow page: everything fits within it.
  const TLargeursServicesPrevImp etroite = LargeursServicesClassesPrev(500, 20, 25, 20, 20, true, true, false);
  int somme = 0;
  for (const int c : etroite.Colonnes(true, true)) somme += c;
  EXPECT_LE(somme, 500);
  EXPECT_GE(etroite.Matiere, 0);
  // A page narrower than the columns' minimum: no width below 0.
  const TLargeursServicesPrevImp rien = LargeursServicesClassesPrev(20, 20, 25, 20, 20, true, true, true);
  for (const int c : rien.Colonnes(true, true)) EXPECT_GE(c, 0);
}

}  // namespace
}  // namespace brevanor::test
