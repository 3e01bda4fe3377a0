// The forecast classes: names cut and unique whatever the case, the default class made once
// and protected, the level change and its refusals, the deletion that takes the class-MEF
// links first, the headcount and MEF list, the level check and its repair, the read of a
// level that went, the merge by name, the dump and the check-only mode of every order.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "model/GenresEssai.h"
#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsVerification.h"
#include "model/courses/Mef.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/forecast/OutilsPrevision.h"

namespace brevanor::test {

class ClassesPrev : public BaseGenresEssai {
 protected:
  void SetUp() override {
    EnregistrerGenresPrevisionEssai();
    BaseGenresEssai::SetUp();
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerNiveauxParDefaut(base, &r)) << Codes(r);
    ASSERT_TRUE(CreerClassesPrevParDefaut(base, &r)) << Codes(r);
  }
  std::uint32_t Classe(const std::string& nom, std::uint32_t niveau = 0) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerClassePrev(base, nom, &r)) << nom << " " << Codes(r);
    Liberer(r);
    const std::uint32_t n = NumeroCourantGenre(GenreClassePrev, base);
    if (niveau != 0) EXPECT_TRUE(ModifierNiveauClassePrev(base, n, niveau, &r)) << Codes(r);
    return n;
  }
  std::uint32_t Mef(const std::string& code) {
    TypeMEF m;
    EcrireTexteCourt(&m.Code, 6, code);
    EcrireTexteCourt(&m.Matricule, 11, code);
    return Ajouter(GenreMEF, &m);
  }
  void LierMef(std::uint32_t classe, std::uint32_t mef, std::int32_t effectif) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerLien(GenreRelationClassePrevMef, base, classe, mef, effectif, &r, 0)) << Codes(r);
    Liberer(r);
  }
  std::uint32_t Niveau(std::uint32_t rang) { return TNiveau::Standard(base, rang); }
};

// The default class is made once; names are cut to 16 and unique whatever the case (37 with
// the class that has it on creation, 4 on a renaming); the default class cannot be renamed
// (8) nor deleted unforced (38); an unknown class number answers (14, 3, N) with the table's
// position kept.
TEST_F(ClassesPrev, NamesAreUniqueAndTheDefaultClassIsProtected) {
  ASSERT_EQ(TClassePrev::Nombre(base), 1u);
  const std::uint32_t defaut = NumeroVideGenre(TClassePrev::Table(base));
  ASSERT_NE(defaut, 0u);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(CreerClassesPrevParDefaut(base, &r));
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(TClassePrev::Nombre(base), 1u);

  const std::uint32_t longue = Classe("Terminale S option");
  EXPECT_EQ(TClassePrev::Nom(base, longue), "Terminale S opti");
  const std::uint32_t sixieme = Classe("6a");
  EXPECT_EQ(CodesApresAppel(CreerClassePrev(base, "6A", &r), r), (TTroisCodes{ModuleClassePrev, 37, sixieme}));
  EXPECT_EQ(CodesApresAppel(ModifierNomClassePrev(base, longue, "6A", &r), r),
            (TTroisCodes{ModuleClassePrev, 4, longue}));
  EXPECT_EQ(CodesApresAppel(ModifierNomClassePrev(base, defaut, "Autre", &r), r),
            (TTroisCodes{ModuleClassePrev, 8, defaut}));
  EXPECT_EQ(CodesApresAppel(SupprimerClassePrev(base, defaut, false, &r), r),
            (TTroisCodes{ModuleClassePrev, 38, defaut}));

  ASSERT_TRUE(TClassePrev::ChercherParNom(base, "6A"));
  EXPECT_EQ(NumeroCourantGenre(GenreClassePrev, base), sixieme);
  EXPECT_FALSE(TClassePrev::EstParDefautCourante(base));
  EXPECT_EQ(CodesApresAppel(SupprimerClassePrev(base, 99, false, &r), r), (TTroisCodes{ModuleClassePrev, 3, 99}));
  EXPECT_EQ(NumeroCourantGenre(GenreClassePrev, base), sixieme);

  EXPECT_TRUE(SupprimerClassePrev(base, defaut, true, &r)) << Codes(r);
  EXPECT_TRUE(CreerClassesPrevParDefaut(base, &r)) << Codes(r);
  ASSERT_TRUE(TClassePrev::ChercherParNom(base, ""));
  EXPECT_TRUE(TClassePrev::EstParDefautCourante(base));
}

// A creation from a model whose level did not convert is refused (11, no element) and makes
// nothing; the level change refuses a level that names nothing (11 with it), the procedure a
// missing class (3) first; checking only writes nothing; a level or none is taken.
TEST_F(ClassesPrev, ALevelThatDoesNotConvertOrExistIsRefused) {
  TypeClassePrev modele = TClassePrev::Initialiser();
  EcrireTexteCourt(&modele.Nom, LongueurNomClassePrev, "5B");
  modele.Niveau = Niveau(2);
  TPossede<TOrdreDBReseauModal> sansNiveau(
      CreerOrdreGenre(GenreClassePrev, "TOrdreCreerClassePrevSurModele", TClassePrev::Table(base), 0));
  auto* creation = static_cast<TOrdreGenreCreation*>(sansNiveau.get());
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&modele);
  creation->Modele.assign(octets, octets + sizeof modele);
  creation->SetErreurConversion(true);
  EXPECT_EQ(Codes(creation->Executer()), (TTroisCodes{ModuleClassePrev, 11, NumeroAucun}));
  EXPECT_FALSE(TClassePrev::ChercherParNom(base, "5B"));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerClassePrevSurModele(base, modele, &r)) << Codes(r);
  const std::uint32_t cinquieme = NumeroCourantGenre(GenreClassePrev, base);
  EXPECT_EQ(TClassePrev::Niveau(base, cinquieme), Niveau(2));

  const struct {
    std::uint32_t Classe, Niveau;
    std::uint8_t Mode;
    TTroisCodes Attendu;
    std::uint32_t Apres;
  } cas[] = {
      {cinquieme, 77, 0, {ModuleClassePrev, 11, 77}, Niveau(2)},
      {98, 77, 0, {ModuleClassePrev, 3, 98}, Niveau(2)},
      {98, Niveau(3), 0, {ModuleClassePrev, 3, 98}, Niveau(2)},
      {cinquieme, Niveau(3), 1, {}, Niveau(2)},
      {cinquieme, Niveau(3), 0, {}, Niveau(3)},
      {cinquieme, 0, 0, {}, 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(CodesApresAppel(ModifierNiveauClassePrev(base, c.Classe, c.Niveau, &r, c.Mode), r), c.Attendu)
        << c.Classe << " " << c.Niveau << " mode " << int{c.Mode};
    EXPECT_EQ(TClassePrev::Niveau(base, cinquieme), c.Apres);
  }
  // The array form: each class its level, the failures cumulated under (14, 4).
  const std::uint32_t autre = Classe("5C");
  EXPECT_TRUE(ExecuterSurTableauGenre(GenreClassePrev, base, "TOrdreModifierNiveauTableauClassesPrev",
                                      {cinquieme, autre}, &r, 0,
                                      [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, Niveau(2)); }))
      << Codes(r);
  EXPECT_EQ(TClassePrev::ListeDuNiveau(base, Niveau(2)), (std::vector<std::uint32_t>{cinquieme, autre}));
}

// Deleting a class takes its class-MEF links with it (in check-only mode nothing changes); its
// headcount is the sum of its links' and its MEF are listed in their code order.
TEST_F(ClassesPrev, DeletingAClassDeletesItsClassMefLinksFirst) {
  const std::uint32_t classe = Classe("4A", Niveau(3)), autre = Classe("4B");
  const std::uint32_t zz = Mef("ZZ1"), aa = Mef("AA1");
  LierMef(classe, zz, 25);
  LierMef(classe, aa, 3);
  LierMef(autre, aa, 20);
  EXPECT_EQ(TClassePrev::Effectif(base, classe), 28);
  EXPECT_EQ(TClassePrev::TexteEffectif(base, classe), "28");
  EXPECT_EQ(TClassePrev::ListeMEF(base, classe), "AA1, ZZ1");
  EXPECT_EQ(TClassePrev::Effectif(base, Classe("4C")), 0);
  EXPECT_EQ(TClassePrev::ListeMEF(base, 99), "");
  EXPECT_EQ(TClassePrev::LibelleNiveau(base, classe), TNiveau::Libelle(base, Niveau(3)));

  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerClassePrev(base, classe, false, &r, 1)) << Codes(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  ASSERT_TRUE(SupprimerClassePrev(base, classe, false, &r)) << Codes(r);
  EXPECT_FALSE(TClassePrev::Existe(base, classe));
  EXPECT_EQ(Table(GenreRelationClassePrevMef)->NombreArticles(), 1u);
  EXPECT_EQ(TClassePrev::Effectif(base, autre), 20);
}

// A class whose level is missing is checked and given no level; read from a base file, a
// level ident that names nothing leaves no level and is reported "Niveau inexistant", while
// carried by an order it refuses the record.
TEST_F(ClassesPrev, AMissingLevelIsRepairedAndReadAsNone) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerNiveau(base, "BTS", &r)) << Codes(r);
  const std::uint32_t bts = TNiveau::NumeroDeLibelle(base, "BTS");
  const std::uint32_t classe = Classe("BTS1", bts);
  ASSERT_EQ(Table(GenreNiveau)->Detruire(bts), nullptr);

  const std::string texte = VerifierTableGenre(Table(GenreClassePrev), true);
  EXPECT_NE(texte.find("Niveau incorrect pour le ClassePrev ClassePrev : N°" + std::to_string(classe) + ";"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("Correction Niveau pour le ClassePrev "), std::string::npos) << texte;
  EXPECT_EQ(TClassePrev::Niveau(base, classe), 0u);
  EXPECT_EQ(VerifierTableGenre(Table(GenreClassePrev), true), "");

  std::array<std::uint8_t, 28> reseau{};
  TypeClassePrev c = TClassePrev::Initialiser();
  EcrireTexteCourt(&c.Nom, LongueurNomClassePrev, "BTS2");
  ASSERT_TRUE(ConvertirVersReseau(GenreClassePrev, base, &c, reseau.data()));
  const std::uint32_t inconnu = 4242;
  std::memcpy(reseau.data() + 24, &inconnu, 4);
  TypeClassePrev lue;
  lue.Niveau = 7;
  TErreur* e = Table(GenreClassePrev)->DeserialiserArticle(reseau.data(), &lue, TNetQo::DrapeauLectureFichier);
  ASSERT_EQ(e, nullptr) << e->Message();
  EXPECT_EQ(lue.Niveau, 0u);
  EXPECT_EQ(LireTexteCourt(&lue.Nom), "BTS2");
  EXPECT_EQ(Table(GenreClassePrev)->ReferencesInvalidesLues(), (std::vector<std::string>{"Niveau inexistant"}));
  Table(GenreClassePrev)->ReferencesInvalidesLues().clear();
  std::string echec;
  EXPECT_FALSE(ConvertirVersMemoire(GenreClassePrev, base, reseau.data(), &lue, &echec));
  EXPECT_EQ(echec, "Niveau inexistant");
}

// Merging classes: a class of the same name is found again, one whose level was not carried
// over stays out, one whose level was is created with it.
TEST_F(ClassesPrev, AMergeFindsClassesByNameAndLeavesOutThoseOfALevelNotCarried) {
  const std::uint32_t ici = Classe("3A");
  TNetBase* source = BaseSourceFusion(contexte, reglages.Dossier());
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerNiveau(source, "CAP", &r)) << Codes(r);
  const std::uint32_t cap = TNiveau::NumeroDeLibelle(source, "CAP");
  for (const auto& [nom, niveau] : std::vector<std::pair<std::string, std::uint32_t>>{{"3a", 0}, {"CAP1", cap}}) {
    TypeClassePrev c = TClassePrev::Initialiser();
    EcrireTexteCourt(&c.Nom, LongueurNomClassePrev, nom);
    c.Niveau = niveau;
    ASSERT_TRUE(CreerClassePrevSurModele(source, c, &r)) << Codes(r);
  }
  const std::uint32_t avant = TClassePrev::Nombre(base);
  TResultat* e = FusionnerGenres(base, source, {&GenreClassePrev});
  EXPECT_EQ(e, nullptr) << TexteResultat(e);
  Liberer(e);
  EXPECT_EQ(TClassePrev::Nombre(base), avant);
  EXPECT_EQ(TClassePrev::Nom(base, ici), "3A");

  e = FusionnerGenres(base, source, {&GenreNiveau, &GenreClassePrev});
  EXPECT_EQ(e, nullptr) << TexteResultat(e);
  Liberer(e);
  EXPECT_EQ(TClassePrev::Nombre(base), avant + 1);
  ASSERT_TRUE(TClassePrev::ChercherParNom(base, "CAP1"));
  EXPECT_EQ(TNiveau::Libelle(base, TClassePrev::Niveau(base, NumeroCourantGenre(GenreClassePrev, base))), "CAP");
  Liberer(source);
}

// The dump: the record number and the name after " :", the kind's name alone without
// fields, a missing class named as unknown; with a depth, the level's label below.
TEST_F(ClassesPrev, TheDumpShowsTheChosenFields) {
  const std::uint32_t classe = Classe("6A", Niveau(1));
  const std::string n = std::to_string(classe);
  EXPECT_EQ(TClassePrev::DecrireArticle(base, classe, 0b1001), "ClassePrev : N°" + n + "; Nom = '6A';");
  EXPECT_EQ(TClassePrev::DecrireArticle(base, classe, 0), "ClassePrev");
  EXPECT_EQ(TClassePrev::DecrireArticle(base, 99, 0b1001, "", 2), "  ClassePrev N°99 inconnu");
  EXPECT_EQ(TClassePrev::DecrireArticle(base, classe, 0b10000, {}, 0, 1),
            "ClassePrev : Niveau = " + std::to_string(Niveau(1)) + ";\r\nNiveau : Libelle = '" +
                TNiveau::Libelle(base, Niveau(1)) + "';");
}

// Every order of the kind in check-only mode leaves the saved base as it was.
TEST_F(ClassesPrev, EveryOrderInCheckOnlyModeWritesNothing) {
  (void)Classe("2A", Niveau(5));
  auto tableau = CreerPossede<TArrayOfNumero>();
  auto ordres = OrdresDesGenres(base, {&GenreClassePrev}, 1, tableau.get());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
}

}  // namespace brevanor::test
