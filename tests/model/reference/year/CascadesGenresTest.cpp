// Cascading references: deleting a record first deletes, through the referring kind's own
// array order, the records whose cascading reference names it; a refusal there refuses the
// deletion and leaves everything as it was; a declaration whose cascade names no array order
// does not hold together.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/OutilsOrdres.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"

namespace brevanor::test {

namespace {

struct TypeCascadeEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Libelle = 0;
  std::uint32_t Valeur = 0;
};
extern const TGenreTable GenreCascadeEssai;

// A record of value 99 refuses to go.
TResultat* cascadesSupprimer(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  TypeCascadeEssai c;
  if (TypeQo::LireArticle(o->Table()->Curseur(), u->GetNumeroCible(), &c) && c.Valeur == 99)
    return Creer<TResultatParCode>(GenreCascadeEssai.Module, 9, u->GetNumeroCible());
  return u->TraiterSelonForme();
}

constexpr std::array cascadesChamps{
    ChampEntier("Ident", offsetof(TypeCascadeEssai, Ident), 0),
    EnCascade(ChampReference("NumeroLibelle", offsetof(TypeCascadeEssai, Libelle), 4, "LIBELLEESSAI",
                             "Libelle inexistant", 11),
              "TOrdreSupprimerTableauDeCascadesEssai"),
    ChampEntier("Valeur", offsetof(TypeCascadeEssai, Valeur), 8),
};
constexpr std::span<const TChampGenre> cascadesC{cascadesChamps};
constinit const TClasseOrdreGenre cascadesOrdres[] = {
    {"TOrdreSupprimerCascadeEssai", &GenreCascadeEssai, cascadesC, FormeOrdre::Supprimer, -1, nullptr, nullptr, {},
     &cascadesSupprimer},
    {"TOrdreSupprimerTableauDeCascadesEssai", &GenreCascadeEssai, cascadesC, FormeOrdre::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerCascadeEssai"},
};
constinit const TGenreTable GenreCascadeEssai{.Nom = "CASCADEESSAI", .ClasseTable = "TNetCascadeEssai", .Module = 907,
                                              .TailleMemoire = sizeof(TypeCascadeEssai), .TailleReseau = 12,
                                              .Champs = cascadesChamps, .Ordres = cascadesOrdres};

class CascadesGenres : public BaseGenresEssai {
 protected:
  void SetUp() override {
    if (GenreParNom(GenreCascadeEssai.Nom) == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(GenreCascadeEssai)) << DefautDeclaration(GenreCascadeEssai);
    }
    BaseGenresEssai::SetUp();
  }
  std::uint32_t Cascade(std::uint32_t libelle, std::uint32_t valeur) {
    TypeCascadeEssai c;
    c.Libelle = libelle;
    c.Valeur = valeur;
    return Ajouter(GenreCascadeEssai, &c);
  }
  TTroisCodes SupprimerLibelle(std::uint32_t libelle, std::uint8_t mode) {
    TNetGenre* t = Table(GenreLibelleEssai);
    EXPECT_TRUE(t->AllerA(libelle));
    return ExecuterOrdreCodes(CreerOrdreGenre(GenreLibelleEssai, "TOrdreSupprimerMatiereEssai", t, mode));
  }
};

}  // namespace

TEST_F(CascadesGenres, TheRecordsNamingADeletedRecordGoFirst) {
  const std::uint32_t a = AjouterLibelle("A"), b = AjouterLibelle("B");
  Cascade(a, 1);
  Cascade(a, 2);
  const std::uint32_t garde = Cascade(b, 3);
  EXPECT_EQ(SupprimerLibelle(a, 1), TTroisCodes{});
  EXPECT_EQ(Table(GenreCascadeEssai)->NombreArticles(), 3u);
  EXPECT_EQ(SupprimerLibelle(a, 0), TTroisCodes{});
  EXPECT_FALSE(Table(GenreLibelleEssai)->Existe(a));
  EXPECT_EQ(Table(GenreCascadeEssai)->NombreArticles(), 1u);
  EXPECT_TRUE(Table(GenreCascadeEssai)->Existe(garde));
}

TEST_F(CascadesGenres, ARefusalInTheCascadeRefusesTheDeletionWhole) {
  const std::uint32_t a = AjouterLibelle("A");
  Cascade(a, 1);
  const std::uint32_t refus = Cascade(a, 99);
  EXPECT_EQ(SupprimerLibelle(a, 0), (TTroisCodes{904, 9, a}));
  EXPECT_TRUE(Table(GenreLibelleEssai)->Existe(a));
  EXPECT_EQ(Table(GenreCascadeEssai)->NombreArticles(), 2u);
  EXPECT_TRUE(Table(GenreCascadeEssai)->Existe(refus));
}

TEST(CascadesDeclaration, ACascadeMustNameAnArrayOrderOfTheKind) {
  constexpr std::array champs{
      ChampEntier("Ident", offsetof(TypeCascadeEssai, Ident), 0),
      EnCascade(ChampReference("NumeroLibelle", offsetof(TypeCascadeEssai, Libelle), 4, "LIBELLEESSAI", "x", 11),
                "TOrdreSupprimerCascadeEssai"),
  };
  TGenreTable g = GenreCascadeEssai;
  g.Nom = "CASCADEMAUVAISE";
  g.Champs = champs;
  EXPECT_EQ(DefautDeclaration(g), "NumeroLibelle : cascade");
}

}  // namespace brevanor::test

namespace brevanor::test {

// A deletion step or a use of a registered kind reads its referring kind by field and order
// names: when that kind is registered, each name must be one of its 4-byte number fields and
// one of its orders, or the step would silently find nothing (or refuse every deletion).
TEST(CascadesDeclaration, EveryStepNamesAFieldAndAnOrderOfItsReferringKind) {
  const auto champNombre = [](const TGenreTable& g, const char* nom) {
    const std::int32_t i = g.Champ(nom);
    if (i < 0) return false;
    const TChampGenre& c = g.Champs[static_cast<std::size_t>(i)];
    return c.Forme == FormeChamp::Reference || (c.Forme == FormeChamp::Entier && c.Taille == 4);
  };
  std::size_t lus = 0;
  for (const TGenreTable* g : GenresEnregistres()) {
    for (const TCascadeGenre& ligne : g->Cascades) {
      const TGenreTable* reference = GenreParNom(ligne.Genre);
      if (reference == nullptr) continue;
      ++lus;
      EXPECT_TRUE(champNombre(*reference, ligne.Champ)) << g->Nom << " -> " << ligne.Genre << "." << ligne.Champ;
      EXPECT_NE(reference->Ordre(ligne.Ordre), nullptr) << g->Nom << " -> " << ligne.Genre << " " << ligne.Ordre;
    }
    for (const TUtilisationGenre& u : g->Utilisations) {
      const TGenreTable* reference = u.Genre != nullptr ? GenreParNom(u.Genre) : nullptr;
      if (reference == nullptr) continue;
      for (const char* champ : u.Champs) {
        ++lus;
        EXPECT_TRUE(champNombre(*reference, champ)) << g->Nom << " uses " << u.Genre << "." << champ;
      }
    }
  }
  // (the walk reached the rows: the regimes, countries and lists name the students)
  EXPECT_GT(lus, 0u);
}

}  // namespace brevanor::test
