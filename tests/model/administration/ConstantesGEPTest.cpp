// GEP constants: the stored record at its offsets, the orders' answers and refusals, the
// deletion of every constant, the weeks' change, a save and a read, a merge and a dump.
#include <gtest/gtest.h>

#include <cstring>

#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/administration/ConstantesGEP.h"
#include "model/orders/ProceduresGenres.h"

namespace brevanor::test {

namespace {
TypeConstanteGEP ModeleConstanteGEP(std::int32_t semaines) {
  TypeConstanteGEP c;
  c.NombreSemainesAnnuelles = semaines;
  c.ConstanteDebut = -7;
  c.ConstanteDuree = 55;
  for (std::uint32_t n = 0; n < NombrePairesConstanteGEP; ++n) {
    c.Paires[n][0] = static_cast<std::int32_t>(100 + n);
    c.Paires[n][1] = static_cast<std::int32_t>(200 + n);
  }
  return c;
}

bool CompterConstante(void* donnee) {
  ++*static_cast<int*>(donnee);
  return false;
}
}  // namespace

class ConstantesGEP : public BaseGenresEssai {
 protected:
  std::uint32_t Creer(std::int32_t semaines) {
    TResultatParCode* r = nullptr;
    const bool fait = CreerConstanteGEPSurModele(base, ModeleConstanteGEP(semaines), &r);
    EXPECT_EQ(CodesApresAppel(fait, r), TTroisCodes{});
    return NumeroCourantGenre(GenreConstanteGEP, base);
  }
  TypeConstanteGEP Lue(std::uint32_t n) {
    TypeConstanteGEP c;
    EXPECT_TRUE(TypeQo::LireArticle(TableConstanteGEP(base)->Curseur(), n, &c));
    return c;
  }
};

// 216 bytes on the wire: the ident, the weeks, both constants, then the 25 pairs, the second value
// of the 25th kept; read back into a record whose position stays as it was.
TEST_F(ConstantesGEP, TheWireRecord) {
  TypeConstanteGEP c = ModeleConstanteGEP(36);
  c.Ident = 0x0A0B0C0D;
  c.Paires[24][1] = -3;
  std::uint8_t reseau[216];
  std::memset(reseau, 0xAA, sizeof reseau);
  ASSERT_TRUE(ConvertirVersReseau(GenreConstanteGEP, base, &c, reseau));
  std::uint8_t attendu[216];
  const std::int32_t tete[4] = {0x0A0B0C0D, 36, -7, 55};
  std::memcpy(attendu, tete, sizeof tete);
  std::memcpy(attendu + 16, c.Paires, sizeof c.Paires);
  EXPECT_EQ(std::memcmp(reseau, attendu, sizeof attendu), 0);
  EXPECT_EQ(attendu[212], 0xFD);
  TypeConstanteGEP retour;
  retour.Position = 77;
  ASSERT_TRUE(ConvertirVersMemoire(GenreConstanteGEP, base, reseau, &retour));
  EXPECT_EQ(retour.Position, 77);
  std::uint8_t encore[216];
  ASSERT_TRUE(ConvertirVersReseau(GenreConstanteGEP, base, &retour, encore));
  EXPECT_EQ(std::memcmp(encore, reseau, sizeof reseau), 0);
  EXPECT_EQ(ClassePourEntete(GenreConstanteGEP, TVersionLogiciel::Nouvelle("ZOK", 9, 0, 0, 0)), "TNetConstanteGEP");
}

// A creation checked only writes nothing; a created constant is current, with its text of weeks,
// and stays what it was through a save and a read.
TEST_F(ConstantesGEP, CreationSaveAndRead) {
  EXPECT_EQ(NombreConstantesGEP(base), 0u);
  EXPECT_EQ(TexteNombreSemainesAnnuelles(base), "");
  TResultatParCode* r = nullptr;
  bool fait = CreerConstanteGEPSurModele(base, ModeleConstanteGEP(35), &r, 1);
  EXPECT_EQ(CodesApresAppel(fait, r), TTroisCodes{});
  EXPECT_EQ(NombreConstantesGEP(base), 0u);
  TypeConstanteGEP modele = ModeleConstanteGEP(35);
  modele.Paires[24][1] = 9;
  fait = CreerConstanteGEPSurModele(base, modele, &r);
  EXPECT_EQ(CodesApresAppel(fait, r), TTroisCodes{});
  EXPECT_TRUE(fait);
  const std::uint32_t n = NumeroCourantGenre(GenreConstanteGEP, base);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(TexteNombreSemainesAnnuelles(base), "35");
  Rouvrir();
  ASSERT_EQ(NombreConstantesGEP(base), 1u);
  const TypeConstanteGEP lue = Lue(NumerosSelonIndex(TableConstanteGEP(base), 0).at(0));
  EXPECT_EQ(lue.NombreSemainesAnnuelles, 35);
  EXPECT_EQ(lue.ConstanteDebut, -7);
  EXPECT_EQ(lue.ConstanteDuree, 55);
  EXPECT_EQ(std::memcmp(lue.Paires, modele.Paires, sizeof modele.Paires), 0);
  EXPECT_EQ(lue.Paires[24][1], 9);
  int vues = 0;
  EXPECT_FALSE(PourChaqueConstanteGEP(base, 1, &CompterConstante, &vues));
  EXPECT_EQ(vues, 1);
}

// The weeks' change writes the current constant, checked only it writes nothing; without a
// current constant it is refused (16, 3, 0); every order checked only leaves the file alone.
TEST_F(ConstantesGEP, TheWeeksChange) {
  TResultatParCode* r = nullptr;
  bool fait = ModifierNombreSemainesAnnuellesConstanteGEP(base, 30, &r);
  EXPECT_EQ(CodesApresAppel(fait, r), (TTroisCodes{ModuleConstanteGEP, 3, 0}));
  EXPECT_FALSE(fait);
  const std::uint32_t n = Creer(36);
  fait = ModifierNombreSemainesAnnuellesConstanteGEP(base, 33, &r, 1);
  EXPECT_EQ(CodesApresAppel(fait, r), TTroisCodes{});
  EXPECT_EQ(Lue(n).NombreSemainesAnnuelles, 36);
  fait = ModifierNombreSemainesAnnuellesConstanteGEP(base, -2, &r);
  EXPECT_EQ(CodesApresAppel(fait, r), TTroisCodes{});
  EXPECT_EQ(Lue(n).NombreSemainesAnnuelles, -2);
  EXPECT_EQ(Lue(n).ConstanteDuree, 55);
  EXPECT_EQ(TexteNombreSemainesAnnuelles(base), "-2");
  auto tableau = CreerPossede<TArrayOfNumero>();
  (void)tableau->Ajouter(n);
  auto ordres = OrdresDesGenres(base, {&GenreConstanteGEP}, 1, tableau.get());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
}

// A deletion of a missing constant is refused (16, 3, N); the deletion of every constant takes
// them all, checked only none, and on an empty table succeeds with nothing to do.
TEST_F(ConstantesGEP, Deletions) {
  TResultatParCode* r = nullptr;
  bool fait = SupprimerToutesLesConstantesGEP(base, &r);
  EXPECT_EQ(CodesApresAppel(fait, r), TTroisCodes{});
  EXPECT_TRUE(fait);
  const std::uint32_t a = Creer(36);
  const std::uint32_t b = Creer(34);
  fait = ExecuterSurArticleGenre(GenreConstanteGEP, base, "TOrdreSupprimerConstanteGEP", 999, &r, 0);
  EXPECT_EQ(CodesApresAppel(fait, r), (TTroisCodes{ModuleConstanteGEP, 3, 999}));
  fait = SupprimerToutesLesConstantesGEP(base, &r, 1);
  EXPECT_EQ(CodesApresAppel(fait, r), TTroisCodes{});
  EXPECT_EQ(NombreConstantesGEP(base), 2u);
  fait = ExecuterSurArticleGenre(GenreConstanteGEP, base, "TOrdreSupprimerConstanteGEP", a, &r, 0);
  EXPECT_EQ(CodesApresAppel(fait, r), TTroisCodes{});
  EXPECT_FALSE(TableConstanteGEP(base)->Existe(a));
  // Element by element, the missing one set aside and reported, the other deleted.
  const std::uint32_t c = Creer(20);
  fait = ExecuterSurTableauGenre(GenreConstanteGEP, base, "TOrdreSupprimerTableauDeConstantesGEP", {c, 999}, &r, 2);
  EXPECT_EQ(CodesApresAppel(fait, r), (TTroisCodes{ModuleConstanteGEP, 9, 999}));
  EXPECT_FALSE(TableConstanteGEP(base)->Existe(c));
  (void)Creer(20);
  fait = SupprimerToutesLesConstantesGEP(base, &r);
  EXPECT_EQ(CodesApresAppel(fait, r), TTroisCodes{});
  EXPECT_EQ(NombreConstantesGEP(base), 0u);
  EXPECT_FALSE(TableConstanteGEP(base)->Existe(b));
  EXPECT_EQ(ExecuterOrdreCodes(OrdreGenreDeBase(GenreConstanteGEP, base, "TOrdreCreerConstantesGEPParDefaut", 0)),
            TTroisCodes{});
  EXPECT_EQ(NombreConstantesGEP(base), 0u);
}

// On a base opened for consultation every writing order is refused by the order path and
// writes nothing.
TEST_F(ConstantesGEP, ConsultationRefusesEveryChange) {
  const std::uint32_t n = Creer(36);
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->DefinirModeOuverture(GOF_LectureSeule);
  TResultatParCode* r = nullptr;
  bool fait = ModifierNombreSemainesAnnuellesConstanteGEP(base, 30, &r);
  EXPECT_EQ(CodesApresAppel(fait, r), (TTroisCodes{2, 4, NumeroAucun}));
  fait = SupprimerToutesLesConstantesGEP(base, &r);
  EXPECT_EQ(CodesApresAppel(fait, r), (TTroisCodes{2, 4, NumeroAucun}));
  fait = CreerConstanteGEPSurModele(base, ModeleConstanteGEP(3), &r);
  EXPECT_EQ(CodesApresAppel(fait, r), (TTroisCodes{2, 4, NumeroAucun}));
  EXPECT_EQ(NombreConstantesGEP(base), 1u);
  EXPECT_EQ(Lue(n).NombreSemainesAnnuelles, 36);
}

// A merge creates each constant of the other base in this one, with its values.
TEST_F(ConstantesGEP, AMergeCopiesEachConstant) {
  (void)Creer(36);
  TNetBase* source = BaseSourceFusion(contexte, reglages.Dossier());
  TypeConstanteGEP c = ModeleConstanteGEP(32);
  c.Paires[3][0] = 4444;
  (void)AjouterDans(source, GenreConstanteGEP, &c);
  TResultat* e = FusionnerGenres(base, source, {&GenreConstanteGEP});
  EXPECT_EQ(e, nullptr) << TexteResultat(e);
  Liberer(e);
  Liberer(source);
  const std::vector<std::uint32_t> tous = NumerosSelonIndex(TableConstanteGEP(base), 0);
  ASSERT_EQ(tous.size(), 2u);
  EXPECT_EQ(Lue(tous[0]).NombreSemainesAnnuelles, 36);
  EXPECT_EQ(Lue(tous[1]).NombreSemainesAnnuelles, 32);
  EXPECT_EQ(Lue(tous[1]).Paires[3][0], 4444);
}

// The dump names the weeks and both constants.
TEST_F(ConstantesGEP, TheDump) {
  const std::uint32_t n = Creer(36);
  EXPECT_EQ(DecrireArticle(TableConstanteGEP(base), n, (1u << 3) | (1u << 4) | (1u << 5) | 1u),
            "ConstanteGEP : N°" + std::to_string(n) +
                "; NombreSemainesAnnuelles = 36; ConstanteDebut = -7; ConstanteDuree = 55;");
}

// A base without the table answers no constant, and the procedures refuse.
class ConstantesGEPSansTable : public BaseGenresEssai {
 protected:
  void SetUp() override {
    EnregistrerGenresEssai();
    for (const TDeclarationGenreTable& d : RegistreGenresTables().Declarations())
      if (d.Nom != "CONSTANTEGEP") {
        ASSERT_TRUE(sansConstantes.Ajouter(d));
      }
    registre = &sansConstantes;
    BaseGenresEssai::SetUp();
  }
  TRegistreGenresTables sansConstantes;
};

TEST_F(ConstantesGEPSansTable, NoConstant) {
  EXPECT_EQ(NombreConstantesGEP(base), 0u);
  EXPECT_EQ(TexteNombreSemainesAnnuelles(base), "");
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerConstanteGEPSurModele(base, ModeleConstanteGEP(36), &r));
  Liberer(r);
  EXPECT_FALSE(SupprimerToutesLesConstantesGEP(base, &r));
  Liberer(r);
  int vues = 0;
  EXPECT_FALSE(PourChaqueConstanteGEP(base, 1, &CompterConstante, &vues));
  EXPECT_EQ(vues, 0);
}

}  // namespace brevanor::test
