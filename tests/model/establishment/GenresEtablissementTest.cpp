// Kinds of establishment: the three defaults of a new base (the empty kind first), protected;
// labels unique whatever their case; deleting a kind moves its establishments to the empty kind
// (checking only, nothing changes); the establishments' own orders (the kind, the fields cut to
// their widths, the main establishment kept unless forced).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsReferencesGEP.h"
#include "model/OutilsRequetes.h"
#include "model/establishment/GenresEtablissement.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Etablissements.h"

namespace brevanor::test {

class GenresEtablissementEssai : public BaseReferencesGEP {
 protected:
  std::vector<std::string> Libelles() {
    std::vector<std::string> textes;
    for (std::uint32_t n : NumerosSelonIndex(TableGenreEtablissement(base), 0))
      textes.push_back(LibelleGenreEtablissement(base, n));
    return textes;
  }
  std::uint32_t Genre(const std::string& libelle) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerGenreEtablissement(base, libelle, &r)) << Codes(r);
    return NumeroCourantTable(TableGenreEtablissement(base));
  }
  std::uint32_t GenreDe(std::uint32_t etablissement) {
    TypeEtablissement e;
    EXPECT_TRUE(TEtablissement::Lire(base, etablissement, e));
    return e.GenreEtablissement;
  }
  std::uint32_t Principal() { return TEtablissement::NumeroPrincipal(base); }
};

// A new base has the empty kind, "Collège" and "Lycée", in that order; made again nothing is
// added; they are protected (8 on the label, 38 on a deletion unless forced); a label in
// another case is taken (37); a new label is cut to 25 characters; the kinds read back.
TEST_F(GenresEtablissementEssai, TheDefaultsComeOnceInOrderAndAreProtected) {
  const std::vector<std::string> defauts{"", "Collège", "Lycée"};
  EXPECT_EQ(Libelles(), defauts);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(CreerGenresEtablissementParDefaut(base, &r)) << Codes(r);
  EXPECT_EQ(Libelles(), defauts);
  const std::uint32_t vide = NumeroGenreEtablissementVide(base);
  ASSERT_NE(vide, 0u);
  ASSERT_TRUE(ChercherGenreEtablissementParLibelle(base, "collège"));
  const std::uint32_t college = NumeroCourantTable(TableGenreEtablissement(base));
  for (std::uint32_t n : {vide, college}) {
    EXPECT_TRUE(EstGenreEtablissementParDefaut(base, n));
    EXPECT_EQ(UtilisationGenreEtablissement(base, n, 3), UtilisationGenreEtablissementParDefaut);
    EXPECT_TRUE(GenreEtablissementProtege(base, n));
    EXPECT_EQ(CodesApresAppel(ModifierLibelleGenreEtablissement(base, n, "Autre", &r), r),
              (TTroisCodes{ModuleGenreEtablissement, 8, n}));
    EXPECT_EQ(CodesApresAppel(SupprimerGenreEtablissement(base, n, false, &r), r),
              (TTroisCodes{ModuleGenreEtablissement, 38, n}));
  }
  EXPECT_EQ(CodesApresAppel(CreerGenreEtablissement(base, "collège", &r), r),
            (TTroisCodes{ModuleGenreEtablissement, 37, college}));
  const std::uint32_t agricole = Genre("Lycée agricole et horticole privé");
  EXPECT_EQ(LibelleGenreEtablissement(base, agricole), "Lycée agricole et hortico");
  EXPECT_FALSE(EstGenreEtablissementParDefaut(base, agricole));
  EXPECT_FALSE(GenreEtablissementProtege(base, agricole));
  EXPECT_TRUE(ModifierLibelleGenreEtablissement(base, agricole, "EREA", &r)) << Codes(r);
  const std::uint32_t ident = IdentDeGenreEtablissement(base, agricole);
  EXPECT_EQ(NumeroDeGenreEtablissement(base, ident), agricole);
  Rouvrir();
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"", "Collège", "Lycée", "EREA"}));
  EXPECT_TRUE(SupprimerGenreEtablissement(base, college, true, &r)) << Codes(r);
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"", "Lycée", "EREA"}));
}

// Deleting a kind of two establishments: checking only, the base stays byte-identical; then both
// get the empty kind and the kind goes; another establishment keeps its kind.
TEST_F(GenresEtablissementEssai, DeletingAKindGivesItsEstablishmentsTheEmptyKind) {
  const std::uint32_t erea = Genre("EREA"), autre = Genre("Lycée agricole");
  const std::uint32_t a = Etablissement("Annexe", "0751234B"), b = Etablissement("Site", "0751234C");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierGenreEtablissementTableauEtablissement(base, {Principal(), a}, erea, &r)) << Codes(r);
  ASSERT_TRUE(ModifierGenreEtablissementEtablissement(base, b, autre, &r)) << Codes(r);
  EXPECT_EQ(UtilisationGenreEtablissement(base, erea, 3), UtilisationGenreEtablissementParEtablissement);
  EXPECT_TRUE(GenreEtablissementProtege(base, erea));
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_TRUE(SupprimerGenreEtablissement(base, erea, false, &r, 1)) << Codes(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_TRUE(SupprimerGenreEtablissement(base, erea, false, &r)) << Codes(r);
  EXPECT_FALSE(ExisteGenreEtablissement(base, erea));
  const std::uint32_t vide = NumeroGenreEtablissementVide(base);
  EXPECT_EQ(GenreDe(Principal()), vide);
  EXPECT_EQ(GenreDe(a), vide);
  EXPECT_EQ(GenreDe(b), autre);
  // The empty kind, named by establishments, is never deleted, even forced.
  EXPECT_EQ(CodesApresAppel(SupprimerGenreEtablissement(base, vide, true, &r), r).CodeSecondaire, 38u);
  EXPECT_TRUE(ExisteGenreEtablissement(base, vide));
}

// An establishment's kind: none is accepted, a deleted kind refused (11); the kind travels in
// the request as its ident.
TEST_F(GenresEtablissementEssai, AnEstablishmentsKindIsNoneOrAnExistingKind) {
  const std::uint32_t erea = Genre("EREA"), passe = Genre("Ancien");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerGenreEtablissement(base, passe, false, &r)) << Codes(r);
  EXPECT_TRUE(ModifierGenreEtablissementEtablissement(base, Principal(), erea, &r)) << Codes(r);
  EXPECT_TRUE(ModifierGenreEtablissementEtablissement(base, Principal(), 0, &r)) << Codes(r);
  EXPECT_EQ(GenreDe(Principal()), 0u);
  EXPECT_EQ(CodesApresAppel(ModifierGenreEtablissementEtablissement(base, Principal(), passe, &r), r).CodeSecondaire, 11u);
  EXPECT_EQ(GenreDe(Principal()), 0u);

  TPossede<TOrdreDBReseauModal> ordre(
      OrdreGenreDeBase(GenreEtablissement, base, "TOrdreModifierGenreEtablissementEtablissement", 0, Principal()));
  ASSERT_TRUE(ordre);
  ordre->SetCardinal(0, erea);
  const std::vector<std::uint8_t> octets = OctetsRequete(contexte, ordre.get());
  bool toutLu = false;
  TPossede<TOrdreDBReseauModal> lu =
      RelireRequete(contexte, "TOrdreModifierGenreEtablissementEtablissement", octets, &toutLu);
  ASSERT_TRUE(lu);
  EXPECT_TRUE(toutLu);
  EXPECT_EQ(lu->GetCardinal(0), erea);
}

// The field orders of an establishment store each text cut to its width; the main
// establishment (rank 0) is deleted only when forced (38), a second one freely; a creation by
// rank makes an establishment of that rank.
TEST_F(GenresEtablissementEssai, TheEstablishmentsFieldOrders) {
  struct TCas {
    const char* Ordre;
    const char* Champ;
    std::string Texte;
    std::string Stocke;
  } cas[] = {
      {"TOrdreModifierNomEtablissement", "Nom", "Lycée Victor Hugo", "Lycée Victor Hugo"},
      {"TOrdreModifierCPEtablissement", "CP", "750051", "75005"},
      {"TOrdreModifierVilleEtablissement", "Ville", std::string(35, 'v'), std::string(30, 'v')},
      {"TOrdreModifierAcademieEtablissement", "Academie", std::string(31, 'a'), std::string(30, 'a')},
      {"TOrdreModifierDepartementEtablissement", "Departement", std::string(45, 'd'), std::string(40, 'd')},
      {"TOrdreModifierTelSecretariatEtablissement", "TelSecretariat", std::string(22, '1'), std::string(20, '1')},
      {"TOrdreModifierTelScolariteEtablissement", "TelScolarite", "01 02 03 04 05", "01 02 03 04 05"},
      {"TOrdreModifierFaxEtablissement", "Fax", std::string(21, '9'), std::string(20, '9')},
      {"TOrdreModifierAdresseEtablissement", "Adresse", "1 rue Haute", "1 rue Haute"},
      {"TOrdreModifierCheminExportMorVaneEtablissement", "CheminExportMorVane", "/export", "/export"},
  };
  TResultatParCode* r = nullptr;
  for (const TCas& c : cas) {
    const std::string texte = c.Texte;
    EXPECT_TRUE(ExecuterSurArticleGenre(GenreEtablissement, base, c.Ordre, Principal(), &r, 0,
                                        [&](TOrdreDBReseauModal* o) { o->SetChaine(0, texte); }))
        << c.Ordre << Codes(r);
    std::string lu;
    EXPECT_TRUE(LireTexteChampGenre(TEtablissement::Table(base), Principal(), c.Champ, lu));
    EXPECT_EQ(lu, c.Stocke) << c.Ordre;
  }
  EXPECT_TRUE(ExecuterSurArticleGenre(GenreEtablissement, base, "TOrdreModifierOrigineConstructionEtablissement",
                                      Principal(), &r, 0, [](TOrdreDBReseauModal* o) { o->SetEntier(0, OrigineSTSWEB); }))
      << Codes(r);
  EXPECT_EQ(TEtablissement::GetOrigineConstruction(base), OrigineSTSWEB);
  EXPECT_TRUE(ExecuterSurArticleGenre(GenreEtablissement, base, "TOrdreModifierAnneeScolaireSTSEtablissement",
                                      Principal(), &r, 0, [](TOrdreDBReseauModal* o) { o->SetEntier(0, 2026); }))
      << Codes(r);
  std::uint32_t annee = 0;
  EXPECT_TRUE(LireNombreChampGenre(TEtablissement::Table(base), Principal(), "AnneeScolaireSTS", annee));
  EXPECT_EQ(annee, 2026u);

  const std::uint32_t principal = Principal();
  EXPECT_EQ(CodesApresAppel(TEtablissement::Supprimer(base, principal, false, &r), r),
            (TTroisCodes{ModuleEtablissement, 38, principal}));
  const auto creerDeRang = [&](std::uint32_t& cree) {
    TOrdreDBReseauModal* creation = OrdreGenreDeBase(GenreEtablissement, base, "TOrdreCreerEtablissement", 0);
    EXPECT_NE(creation, nullptr);
    if (creation != nullptr) creation->SetCardinal(0, 1);
    return ExecuterCreationCodes(creation, cree);
  };
  // Both without a national number: the number is taken (37).
  std::uint32_t second = 0;
  EXPECT_EQ(creerDeRang(second), (TTroisCodes{ModuleEtablissement, 37, principal}));
  ASSERT_TRUE(TEtablissement::ModifierNumeroRNE(base, principal, "0751234A"));
  EXPECT_EQ(creerDeRang(second), (TTroisCodes{}));
  ASSERT_NE(second, 0u);
  TypeEtablissement e;
  ASSERT_TRUE(TEtablissement::Lire(base, second, e));
  EXPECT_EQ(e.RangEtablissement, 1);
  EXPECT_TRUE(TEtablissement::Supprimer(base, second, false, &r)) << Codes(r);
  EXPECT_TRUE(TEtablissement::Supprimer(base, principal, true, &r)) << Codes(r);
  EXPECT_EQ(TEtablissement::NombreArticles(base), 0u);
}

}  // namespace brevanor::test
