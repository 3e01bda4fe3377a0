// Contracts: the code unique case ignored and cut to one character, the name taken from the
// first text that is not empty, the empty contract every base holds (made again after a read
// that lacks it, protected unless forced), the deletion that re-points groups, GEP groups and
// GEP divisions in one go, the dump and the merge by code.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsReferencesGEP.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "netbase/Fusion.h"

namespace brevanor::test {

namespace {

// The codes of a refused procedure (nil: none), the result freed.
TTroisCodes RefusContrat(bool reussi, TResultatParCode* r) {
  EXPECT_FALSE(reussi);
  const TTroisCodes c = Codes(r);
  Liberer(r);
  return c;
}

}  // namespace

class Contrats : public BaseReferencesGEP {
 protected:
  std::uint32_t Vide() { return TContrat::NumeroVide(base); }
  std::uint32_t GroupeDeContrat(std::uint32_t contrat) {
    TypeGroupe g;
    TAccesGroupes::InitialiserArticle(base, g);
    EcrireTexteCourt(&g.Nom, LongueurNomGroupe, "G" + std::to_string(Table(GenreTableGroupe)->NombreArticles() + 1));
    g.Contrat = contrat;
    return Ajouter(GenreTableGroupe, &g);
  }
  std::uint32_t GroupeGEPDeContrat(std::uint32_t contrat) {
    TypeGroupeGEP g;
    InitialiserGroupeGEP(base, g);
    EcrireTexteCourt(&g.Nom, LongueurNomGroupeGEP, "GEP" + std::to_string(NombreGroupesGEP(base) + 1));
    g.Etablissement = TEtablissement::NumeroPrincipal(base);
    g.Contrat = contrat;
    return Ajouter(GenreGroupeGEP, &g);
  }
};

TEST_F(Contrats, CodesAreUniqueCaseIgnoredAndCutToOneCharacter) {
  ASSERT_EQ(TContrat::Nombre(base), 1u);  // a new base holds the empty contract
  ASSERT_NE(Vide(), 0u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TContrat::Creer(base, "AB", &r)) << Codes(r);
  const std::uint32_t a = Courant(GenreContrat);
  EXPECT_EQ(TContrat::GetCode(base, a), "A");
  EXPECT_EQ(TContrat::NumeroDeCode(base, "a"), a);
  EXPECT_EQ(TContrat::NumeroDeCode(base, "ax"), a);
  for (const char* code : {"a", "A", ""}) {
    SCOPED_TRACE(code);
    const bool reussi = TContrat::Creer(base, code, &r);
    const TTroisCodes c = RefusContrat(reussi, r);
    r = nullptr;
    EXPECT_EQ(c.Code, ModuleContrat);
    EXPECT_EQ(c.CodeSecondaire, 37u);
  }
  EXPECT_EQ(TContrat::Nombre(base), 2u);
}

TEST_F(Contrats, TheNameIsTheFirstTextThatIsNotEmpty) {
  // (long label, short label, management code, code, name)
  for (const auto& [labelLong, labelCourt, gestion, code, nom] :
       std::vector<std::tuple<std::string, std::string, std::string, std::string, std::string>>{
           {"Privé sous contrat", "PRIVE", "31", "3", "Privé sous contrat"},
           {"", "PRIVE", "31", "3", "PRIVE"},
           {"", "", "31", "3", "31"},
           {"", "", "", "3", "3"},
           {"", "", "", "", ""}}) {
    TypeContrat c;
    EcrireTexteCourt(&c.LabelLong, LongueurLabelLongContrat, labelLong);
    EcrireTexteCourt(&c.LabelCourt, LongueurLabelCourtContrat, labelCourt);
    EcrireTexteCourt(&c.CodeGestion, LongueurCodeGestionContrat, gestion);
    EcrireTexteCourt(&c.Code, LongueurCodeContrat, code);
    EXPECT_EQ(TContrat::NomDe(c), nom);
  }
  const std::uint32_t n = Contrat("3", "Privé sous contrat");
  EXPECT_EQ(TContrat::GetNom(base, n), "Privé sous contrat");
  EXPECT_EQ(TContrat::GetNom(base, 4242), "");
}

// Unforced, the empty contract stays (38); forced, it goes, and the next read of the table
// makes it again, once.
TEST_F(Contrats, EveryBaseHoldsTheEmptyContract) {
  const std::uint32_t vide = Vide();
  ASSERT_TRUE(TContrat::ChercherVide(base));
  TResultatParCode* r = nullptr;
  const bool reussi = TContrat::Supprimer(base, false, &r);
  EXPECT_EQ(RefusContrat(reussi, r), (TTroisCodes{ModuleContrat, 38, vide}));
  r = nullptr;
  ASSERT_TRUE(TContrat::ChercherVide(base));
  ASSERT_TRUE(TContrat::Supprimer(base, true, &r)) << Codes(r);
  EXPECT_EQ(Vide(), 0u);
  (void)Contrat("B");
  Rouvrir();
  EXPECT_NE(Vide(), 0u);
  EXPECT_EQ(TContrat::Nombre(base), 2u);
  Rouvrir();
  EXPECT_EQ(TContrat::Nombre(base), 2u);
}

// The groups, GEP groups and GEP divisions of a deleted contract take the empty contract; the
// empty contract forced away leaves them none. Checking only writes nothing.
TEST_F(Contrats, ADeletionRepointsWhatNamesTheContract) {
  const std::uint32_t b = Contrat("B"), autre = Contrat("C");
  const std::uint32_t g1 = GroupeDeContrat(b), g2 = GroupeDeContrat(b), gep = GroupeGEPDeContrat(b);
  const std::uint32_t d = Division("1A", false, 0, b);
  const std::uint32_t gardee = Division("1C", false, 0, autre);
  const auto contratDe = [&](const TGenreTable& g, std::uint32_t n) {
    std::vector<std::uint8_t> article(g.TailleMemoire);
    EXPECT_TRUE(TypeQo::LireArticle(Table(g)->Curseur(), n, article.data()));
    const std::int32_t c = g.Champ("NumeroContrat");
    std::uint32_t v = 0;
    std::memcpy(&v, article.data() + g.Champs[static_cast<std::size_t>(c)].Memoire, 4);
    return v;
  };
  const auto contrats = [&] {
    return std::vector<std::uint32_t>{contratDe(GenreTableGroupe, g1), contratDe(GenreTableGroupe, g2),
                                      contratDe(GenreGroupeGEP, gep), contratDe(GenreDivisionGEP, d),
                                      contratDe(GenreDivisionGEP, gardee)};
  };
  ASSERT_EQ(contrats(), (std::vector<std::uint32_t>{b, b, b, b, autre}));

  const auto avant = InstantaneGenres(base);
  ASSERT_TRUE(Table(GenreContrat)->AllerA(b));
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TContrat::Supprimer(base, false, &r, 1)) << Codes(r);
  EXPECT_EQ(InstantaneGenres(base), avant);

  ASSERT_TRUE(Table(GenreContrat)->AllerA(b));
  ASSERT_TRUE(TContrat::Supprimer(base, false, &r)) << Codes(r) << TexteResultat(r);
  EXPECT_FALSE(TContrat::Existe(base, b));
  const std::uint32_t vide = Vide();
  EXPECT_EQ(contrats(), (std::vector<std::uint32_t>{vide, vide, vide, vide, autre}));

  ASSERT_TRUE(TContrat::ChercherVide(base));
  ASSERT_TRUE(TContrat::Supprimer(base, true, &r)) << Codes(r) << TexteResultat(r);
  EXPECT_EQ(contrats(), (std::vector<std::uint32_t>{0, 0, 0, 0, autre}));
}

TEST_F(Contrats, TheDumpNamesEachFieldAndAMissingContract) {
  TypeContrat c;
  EcrireTexteCourt(&c.Code, LongueurCodeContrat, "3");
  EcrireTexteCourt(&c.CodeGestion, LongueurCodeGestionContrat, "31");
  EcrireTexteCourt(&c.LabelCourt, LongueurLabelCourtContrat, "PRIVE");
  EcrireTexteCourt(&c.LabelLong, LongueurLabelLongContrat, "Privé sous contrat");
  const std::uint32_t n = Ajouter(GenreContrat, &c);
  EXPECT_EQ(TContrat::Decrire(base, n, (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6), "fin", 0),
            "Contrat : Code = '3'; CodeGestion = '31'; LabelCourt = 'PRIVE'; LabelLong = 'Privé sous contrat'; fin");
  EXPECT_EQ(TContrat::Decrire(base, 4242, ~0u, "", 2), DumpInconnu("Contrat", 4242, 2, ""));
}

// A merge finds a contract again by its code (case ignored) or creates it, and notes the
// correspondence the GEP divisions then follow.
TEST_F(Contrats, AMergeFindsAContractAgainByCodeOrCreatesIt) {
  const std::uint32_t b = Contrat("B");
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  const auto source = [&](const std::string& code) {
    TypeContrat c;
    EcrireTexteCourt(&c.Code, LongueurCodeContrat, code);
    EcrireTexteCourt(&c.LabelLong, LongueurLabelLongContrat, "source " + code);
    std::uint32_t n = 0;
    EXPECT_EQ(TableDuGenre(autre, "CONTRAT")->Creer(&c, n), nullptr);
    return n;
  };
  const std::uint32_t sb = source("b"), sc = source("C");
  autre->InitialiserTables();
  // The source's main establishment has the same (empty) national number as this base's.
  const std::uint32_t etab = TEtablissement::NumeroPrincipal(autre);
  ASSERT_NE(etab, 0u);
  ASSERT_EQ(TEtablissement::GetNumeroRNE(autre, etab), TEtablissement::GetNumeroRNE(base, TEtablissement::NumeroPrincipal(base)));
  for (const auto& [nom, contrat] : {std::pair{"2A", sb}, std::pair{"2B", sc}}) {
    TypeDivisionGEP d;
    EcrireTexteCourt(&d.Nom, LargeurNomDivisionGEP, nom);
    d.Etablissement = etab;
    d.Contrat = contrat;
    std::uint32_t n = 0;
    ASSERT_EQ(TableDuGenre(autre, "DIVISIONGEP")->Creer(&d, n), nullptr);
  }
  const std::uint32_t avant = TContrat::Nombre(base);
  TResultat* r = FusionnerGenres(base, autre, {&GenreEtablissement, &GenreContrat, &GenreDivisionGEP});
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(TContrat::Nombre(base), avant + 1);
  const std::uint32_t c = TContrat::NumeroDeCode(base, "C");
  ASSERT_NE(c, 0u);
  EXPECT_EQ(TContrat::GetNom(base, b), "B");  // found again: its record unchanged
  EXPECT_EQ(TContrat::GetNom(base, c), "source C");
  const std::uint32_t principal = TEtablissement::NumeroPrincipal(base);
  ASSERT_TRUE(TDivisionGEP::ChercherParEtablissementPartieNom(base, principal, false, "2A"));
  EXPECT_EQ(LuDivision(Courant(GenreDivisionGEP)).Contrat, b);
  ASSERT_TRUE(TDivisionGEP::ChercherParEtablissementPartieNom(base, principal, false, "2B"));
  EXPECT_EQ(LuDivision(Courant(GenreDivisionGEP)).Contrat, c);
  Liberer(autre);
}

}  // namespace brevanor::test
