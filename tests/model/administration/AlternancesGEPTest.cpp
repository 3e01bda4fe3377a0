// GEP alternations: the stored record at its offsets, the code unique with case ignored, the
// field orders, a deletion that touches nothing else, and check-only orders that write nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/administration/AlternancesGEP.h"

namespace brevanor::test {

namespace {
TypeAlternanceGEP ModeleAlternanceGEP(std::string_view code, std::uint32_t numerateur = 2) {
  TypeAlternanceGEP a = InitialiserAlternanceGEP();
  EcrireTexteCourt(&a.Code, LongueurCodeAlternanceGEP, code);
  a.Numerateur = numerateur;
  EcrireTexteCourt(&a.CodeCOF, LongueurCodeCOFAlternanceGEP, "Q");
  EcrireTexteCourt(&a.LibelleCourt, LongueurLibelleCourtAlternanceGEP, "Quinzaine");
  EcrireTexteCourt(&a.LibelleLong, LongueurLibelleLongAlternanceGEP, "Semaine sur deux é");
  return a;
}
}  // namespace

class AlternancesGEP : public BaseGenresEssai {
 protected:
  std::uint32_t Creer(std::string_view code) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerAlternanceGEPSurModele(base, ModeleAlternanceGEP(code), &r)) << Codes(r);
    return TypeQo::ArticleCourant(TableAlternanceGEP(base)->Curseur());
  }
  TypeAlternanceGEP Lue(std::uint32_t n) {
    TypeAlternanceGEP a;
    EXPECT_TRUE(TypeQo::LireArticle(TableAlternanceGEP(base)->Curseur(), n, &a));
    return a;
  }
};

// 68 bytes: ident, code, weeks, the one-character value, both labels, the flag and a padding
// byte; the texts held to their widths.
TEST_F(AlternancesGEP, TheStoredRecord) {
  TypeAlternanceGEP a = ModeleAlternanceGEP("QZABCD", 0x01020304);
  EcrireTexteCourt(&a.LibelleLong, LongueurLibelleLongAlternanceGEP, std::string(50, 'L'));
  a.Ident = 9;
  a.Traite = 1;
  std::uint8_t reseau[68];
  std::memset(reseau, 0xAA, sizeof reseau);
  ASSERT_TRUE(ConvertirVersReseau(GenreAlternanceGEP, base, &a, reseau));
  std::uint8_t attendu[68] = {};
  attendu[0] = 9;
  std::memcpy(attendu + 4, "\x03QZA", 4);
  std::memcpy(attendu + 8, "\x04\x03\x02\x01", 4);
  std::memcpy(attendu + 12, "\x01Q", 2);
  std::memcpy(attendu + 14, "\x09Quinzaine", 10);
  attendu[25] = 40;
  std::memset(attendu + 26, 'L', 40);
  attendu[66] = 1;
  EXPECT_EQ(std::memcmp(reseau, attendu, sizeof attendu), 0);
  TypeAlternanceGEP retour;
  ASSERT_TRUE(ConvertirVersMemoire(GenreAlternanceGEP, base, reseau, &retour));
  EXPECT_EQ(LireTexteCourt(&retour.Code), "QZA");
  EXPECT_EQ(retour.Numerateur, 0x01020304u);
  EXPECT_EQ(LireTexteCourt(&retour.CodeCOF), "Q");
  EXPECT_EQ(LireTexteCourt(&retour.LibelleCourt), "Quinzaine");
  EXPECT_EQ(LireTexteCourt(&retour.LibelleLong), std::string(40, 'L'));
  EXPECT_EQ(retour.Traite, 1u);
  EXPECT_EQ(ClassePourEntete(GenreAlternanceGEP, TVersionLogiciel::Nouvelle("ZOK", 9, 0, 0, 0)), "TNetAlternanceGEP");
}

// "h" when "H" exists is refused (37, that record), also when checking only; the search ignores
// case; the records survive a save and a read.
TEST_F(AlternancesGEP, TheCodeIsUniqueWithCaseIgnored) {
  const std::uint32_t h = Creer("H");
  for (std::uint8_t mode : {0, 1}) {
    SCOPED_TRACE(int(mode));
    TResultatParCode* r = nullptr;
    EXPECT_FALSE(CreerAlternanceGEPSurModele(base, ModeleAlternanceGEP("h"), &r, mode));
    EXPECT_EQ(Codes(r), (TTroisCodes{ModuleAlternanceGEP, 37, h}));
  }
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(CreerAlternanceGEPSurModele(base, ModeleAlternanceGEP("Q1"), &r, 1)) << Codes(r);
  EXPECT_EQ(Table(GenreAlternanceGEP)->NombreArticles(), 1u);
  const std::uint32_t q = Creer("Q1");
  ASSERT_TRUE(ChercherAlternanceGEPParCode(base, "q1"));
  EXPECT_EQ(TypeQo::ArticleCourant(TableAlternanceGEP(base)->Curseur()), q);
  EXPECT_FALSE(ChercherAlternanceGEPParCode(base, "Q2"));
  Rouvrir();
  ASSERT_TRUE(ChercherAlternanceGEPParCode(base, "h"));
  const TypeAlternanceGEP relue = Lue(TypeQo::ArticleCourant(TableAlternanceGEP(base)->Curseur()));
  EXPECT_EQ(LireTexteCourt(&relue.LibelleLong), "Semaine sur deux é");
}

// The field orders change the current record; a deletion takes that record only; every order in
// check-only mode leaves the base file as it was.
TEST_F(AlternancesGEP, FieldOrdersAndDeletion) {
  const std::uint32_t h = Creer("H");
  const std::uint32_t q = Creer("Q1");
  ASSERT_TRUE(ChercherAlternanceGEPParCode(base, "H"));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierNumerateurAlternanceGEPCourante(base, 36, &r)) << Codes(r);
  ASSERT_TRUE(ModifierTraiteAlternanceGEPCourante(base, true, &r)) << Codes(r);
  EXPECT_EQ(Lue(h).Numerateur, 36u);
  EXPECT_EQ(Lue(h).Traite, 1u);
  EXPECT_EQ(Lue(q).Numerateur, 2u);
  {
    auto tableau = CreerPossede<TArrayOfNumero>();
    auto ordres = OrdresDesGenres(base, {&GenreAlternanceGEP}, 1, tableau.get());
    VerifierOrdresSansEcriture(base, Chemin(), ordres);
  }
  TypeQo::AllerA(TableAlternanceGEP(base)->Curseur(), h);
  EXPECT_EQ(ExecuterOrdreCodes(
                CreerOrdreGenre(GenreAlternanceGEP, "TOrdreSupprimerAlternanceGEP", TableAlternanceGEP(base), 0)),
            TTroisCodes{});
  EXPECT_FALSE(Table(GenreAlternanceGEP)->Existe(h));
  EXPECT_TRUE(Table(GenreAlternanceGEP)->Existe(q));
  EXPECT_EQ(ExecuterOrdreCodes(CreerOrdreGenre(GenreAlternanceGEP, "TOrdreCreerAlternancesGEPParDefaut",
                                               TableAlternanceGEP(base), 0)),
            TTroisCodes{});
  EXPECT_EQ(Table(GenreAlternanceGEP)->NombreArticles(), 1u);
}

// A merge finds a GEP alternation again by its code (case ignored) and creates the others.
TEST_F(AlternancesGEP, AMergeFindsCodesAgain) {
  const std::uint32_t h = Creer("H");
  TNetBase* source = BaseSourceFusion(contexte, reglages.Dossier());
  TypeAlternanceGEP a = ModeleAlternanceGEP("h", 30);
  (void)AjouterDans(source, GenreAlternanceGEP, &a);
  a = ModeleAlternanceGEP("Q2", 18);
  (void)AjouterDans(source, GenreAlternanceGEP, &a);
  TResultat* e = FusionnerGenres(base, source, {&GenreAlternanceGEP});
  EXPECT_EQ(e, nullptr) << TexteResultat(e);
  Liberer(e);
  EXPECT_EQ(Table(GenreAlternanceGEP)->NombreArticles(), 2u);
  EXPECT_EQ(Lue(h).Numerateur, 2u);
  ASSERT_TRUE(ChercherAlternanceGEPParCode(base, "Q2"));
  EXPECT_EQ(Lue(TypeQo::ArticleCourant(TableAlternanceGEP(base)->Curseur())).Numerateur, 18u);
  Liberer(source);
}

}  // namespace brevanor::test
