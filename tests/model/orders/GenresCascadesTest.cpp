// The rows of a kind's declaration about the records that name its own: the steps of a
// deletion (a referring record given the empty article, another deleted), the usage bits, the
// list of a window's choice, the merge by key, and the older layouts compared on 1, 3 or 4
// version numbers. Two small kinds: a target with an empty article and a default label, and
// a referring kind whose own empty article its deletion refuses.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "containers/ArraysValeurs.h"
#include "core/objects/Version.h"
#include "model/GenresEssai.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/orders/OrdresGenres.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

struct TCibleCascade {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<20> Libelle;
};
struct TReferentCascade {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Cible = 0;
  std::uint32_t Autre = 0;
  TTexteCourt<10> Nom;
};

extern const TGenreTable GenreCibleCascade;
extern const TGenreTable GenreReferentCascade;

constexpr std::array cascCibleChamps{
    ChampEntier("Ident", offsetof(TCibleCascade, Ident), 0),
    ChampTexte("Libelle", offsetof(TCibleCascade, Libelle), 4, 20),
};
constexpr std::array<std::uint8_t, 1> cascCibleCle{1};
constexpr std::array cascCibleIndex{TIndexGenre{3, cascCibleCle, true}};
constexpr std::array<const char*, 1> cascCibleDefaut{"DEFAUT"};
constexpr std::array cascCibleCascades{
    TCascadeGenre{"REFERENTCASCADE", "Cible", "TOrdreModifierCibleTableauReferentsCascade", ValeurCascade::Vide},
    TCascadeGenre{"REFERENTCASCADE", "Autre", "TOrdreSupprimerTableauDeReferentsCascade", ValeurCascade::Suppression},
};
constexpr std::array<const char*, 1> cascChampCible{"Cible"};
constexpr std::array<const char*, 1> cascChampAutre{"Autre"};
constexpr std::array cascCibleUtilisations{
    TUtilisationGenre{.Demande = 1, .Utilise = &UtiliseSiProtege},
    TUtilisationGenre{.Demande = 2, .Genre = "REFERENTCASCADE", .Champs = cascChampCible},
    TUtilisationGenre{.Demande = 8, .Signale = 2, .Genre = "REFERENTCASCADE", .Champs = cascChampAutre},
};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> cascCibleC{cascCibleChamps};
constinit const TClasseOrdreGenre cascCibleOrdres[] = {
    {"TOrdreCreerCiblesCascadeParDefaut", &GenreCibleCascade, cascCibleC, F::ParDefaut},
    {"TOrdreCreerCibleCascadeSurModele", &GenreCibleCascade, cascCibleC, F::CreerSurModele},
    {"TOrdreSupprimerCibleCascade", &GenreCibleCascade, cascCibleC, F::Supprimer},
    {"TOrdreModifierLibelleCibleCascade", &GenreCibleCascade, cascCibleC, F::ModifierChamp, 1, "Libelle"},
};
constinit const TGenreTable GenreCibleCascade{.Nom = "CIBLECASCADE",
                                              .ClasseTable = "TNetCibleCascade",
                                              .Module = 951,
                                              .TailleMemoire = sizeof(TCibleCascade),
                                              .TailleReseau = 28,
                                              .Champs = cascCibleChamps,
                                              .Index = cascCibleIndex,
                                              .ParDefaut = cascCibleDefaut,
                                              .ChampLibelle = 1,
                                              .Fusion = FusionGenre::ParCle,
                                              .Ordres = cascCibleOrdres,
                                              .ChampVide = 1,
                                              .ParDefautLitteral = true,
                                              .Cascades = cascCibleCascades,
                                              .Utilisations = cascCibleUtilisations};

constexpr std::array cascReferentChamps{
    ChampEntier("Ident", offsetof(TReferentCascade, Ident), 0),
    ChampReference("Cible", offsetof(TReferentCascade, Cible), 4, "CIBLECASCADE", "Cible inexistante", 11),
    ChampReference("Autre", offsetof(TReferentCascade, Autre), 8, "CIBLECASCADE", "Cible inexistante", 11),
    ChampTexte("Nom", offsetof(TReferentCascade, Nom), 12, 10),
};
constexpr std::array<std::uint8_t, 1> cascReferentCle{3};
constexpr std::array cascReferentIndex{TIndexGenre{3, cascReferentCle, true}};
constexpr std::span<const TChampGenre> cascReferentC{cascReferentChamps};
constinit const TClasseOrdreGenre cascReferentOrdres[] = {
    {"TOrdreSupprimerReferentCascade", &GenreReferentCascade, cascReferentC, F::Supprimer},
    {"TOrdreSupprimerTableauDeReferentsCascade", &GenreReferentCascade, cascReferentC, F::SupprimerTableau, -1,
     nullptr, "TOrdreSupprimerReferentCascade"},
    {"TOrdreModifierCibleReferentCascade", &GenreReferentCascade, cascReferentC, F::ModifierChamp, 1, "NumeroCible"},
    {"TOrdreModifierCibleTableauReferentsCascade", &GenreReferentCascade, cascReferentC, F::ModifierChampTableau, 1,
     "NumeroCible", "TOrdreModifierCibleReferentCascade"},
};
// Its record with an empty name is its empty article: deleted only when forced.
constinit const TGenreTable GenreReferentCascade{.Nom = "REFERENTCASCADE",
                                                 .ClasseTable = "TNetReferentCascade",
                                                 .Module = 952,
                                                 .TailleMemoire = sizeof(TReferentCascade),
                                                 .TailleReseau = 24,
                                                 .Champs = cascReferentChamps,
                                                 .Index = cascReferentIndex,
                                                 .Ordres = cascReferentOrdres,
                                                 .ChampVide = 3};

class GenresCascades : public BaseGenresEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable* g : {&GenreCibleCascade, &GenreReferentCascade})
      if (GenreParNom(g->Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(*g)) << DefautDeclaration(*g);
      }
    BaseGenresEssai::SetUp();
    vide = Cible("");
    a = Cible("A");
    b = Cible("B");
  }
  std::uint32_t Cible(const std::string& libelle) {
    TCibleCascade c;
    EcrireTexteCourt(&c.Libelle, 20, libelle);
    return Ajouter(GenreCibleCascade, &c);
  }
  std::uint32_t Referent(const std::string& nom, std::uint32_t cible, std::uint32_t autre) {
    TReferentCascade r;
    r.Cible = cible;
    r.Autre = autre;
    EcrireTexteCourt(&r.Nom, 10, nom);
    return Ajouter(GenreReferentCascade, &r);
  }
  TReferentCascade LireReferent(std::uint32_t n) {
    TReferentCascade r;
    EXPECT_TRUE(TypeQo::LireArticle(Table(GenreReferentCascade)->Curseur(), n, &r)) << n;
    return r;
  }
  TTroisCodes Supprimer(std::uint32_t n, bool forcer, std::uint8_t mode = 0) {
    auto* o = dynamic_cast<TOrdreDBReseauUnitaire*>(
        CreerOrdreGenre(GenreCibleCascade, "TOrdreSupprimerCibleCascade", Table(GenreCibleCascade), mode));
    o->SetNumeroCible(n);
    o->SetBooleen(0, forcer);
    return ExecuterOrdreCodes(o);
  }
  std::uint32_t vide = 0, a = 0, b = 0;
};

// A record named by a field gets the empty article, one named by the other field is deleted;
// checking only, or a last step refused, leaves the base as it was.
TEST_F(GenresCascades, ADeletionRunsItsStepsInTheDeletionsModeAndIsWholeOrNothing) {
  const std::uint32_t r1 = Referent("r1", a, 0), r2 = Referent("r2", b, a);
  const auto avant = InstantaneGenres(base);
  EXPECT_EQ(Supprimer(a, false, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(Supprimer(a, false), TTroisCodes{});
  EXPECT_FALSE(Table(GenreCibleCascade)->Existe(a));
  EXPECT_EQ(LireReferent(r1).Cible, vide);
  EXPECT_FALSE(Table(GenreReferentCascade)->Existe(r2));
  // b is named by r3 (given the empty article first) and by the referring kind's empty
  // article, whose deletion its step refuses: the deletion fails under 9 and r3 keeps b.
  const std::uint32_t r3 = Referent("r3", b, 0), protege = Referent("", 0, b);
  const auto ensuite = InstantaneGenres(base);
  const TTroisCodes c = Supprimer(b, false);
  EXPECT_EQ(c, (TTroisCodes{951, 9, b}));
  EXPECT_EQ(InstantaneGenres(base), ensuite);
  EXPECT_EQ(LireReferent(r3).Cible, b);
  EXPECT_TRUE(Table(GenreReferentCascade)->Existe(protege));
}

// The empty article and the default label are protected: their deletion refused unforced
// (38), their label kept (8); forced, the empty article still may not go while a record names
// it, since that record would be given the article being deleted.
TEST_F(GenresCascades, ProtectedRecordsAndTheEmptyArticleNamedByAnother) {
  const std::uint32_t defaut = Cible("DEFAUT");
  EXPECT_EQ(Supprimer(vide, false), (TTroisCodes{951, 38, vide}));
  EXPECT_EQ(Supprimer(defaut, false), (TTroisCodes{951, 38, defaut}));
  auto* o = dynamic_cast<TOrdreDBReseauUnitaire*>(
      CreerOrdreGenre(GenreCibleCascade, "TOrdreModifierLibelleCibleCascade", Table(GenreCibleCascade), 0));
  o->SetNumeroCible(vide);
  o->SetChaine(0, "X");
  EXPECT_EQ(ExecuterOrdreCodes(o), (TTroisCodes{951, 8, vide}));
  const std::uint32_t r = Referent("r", vide, 0);
  EXPECT_EQ(Supprimer(vide, true), (TTroisCodes{951, 38, vide}));
  EXPECT_TRUE(Table(GenreCibleCascade)->Existe(vide));
  EXPECT_EQ(LireReferent(r).Cible, vide);
  EXPECT_EQ(Supprimer(defaut, true), TTroisCodes{});
}

// Only the bits asked are looked for; a use may report another bit; the last state is the
// base's.
TEST_F(GenresCascades, UsageBitsAskedFoundAndKept) {
  TNetGenre* t = Table(GenreCibleCascade);
  (void)Referent("r", a, b);
  EXPECT_EQ(UtilisationsGenre(t, a, 0), 0u);
  EXPECT_EQ(UtilisationsGenre(t, a, 1 | 2 | 8), 2u);
  EXPECT_EQ(UtilisationsGenre(t, b, 2), 0u);
  EXPECT_EQ(UtilisationsGenre(t, b, 8), 2u);
  EXPECT_EQ(UtilisationsGenre(t, vide, 1 | 2), 1u);
  EXPECT_EQ(DerniereUtilisationGenre(t), 1u);
}

TEST_F(GenresCascades, AListInIndexOrderWithItsNoneEntryFirst) {
  TNetGenre* t = Table(GenreCibleCascade);
  const std::string aucun = "Aucune";
  const TListeGenre liste = RemplirListeGenre(t, 3, 1, &aucun, 0);
  EXPECT_EQ(liste, (TListeGenre{{"Aucune", 0}, {"", vide}, {"A", a}, {"B", b}}));
  EXPECT_EQ(RemplirListeGenre(t, 3, 1).size(), 3u);
}

// A source record of a key held here maps onto that record, another is created; a required
// reference without counterpart drops the record.
TEST_F(GenresCascades, MergeByKey) {
  TNetBase* source = BaseSourceFusion(contexte, reglages.Dossier());
  TCibleCascade c;
  EcrireTexteCourt(&c.Libelle, 20, "a");
  const std::uint32_t sa = AjouterDans(source, GenreCibleCascade, &c);
  EcrireTexteCourt(&c.Libelle, 20, "Neuve");
  (void)AjouterDans(source, GenreCibleCascade, &c);
  const std::uint32_t avant = Table(GenreCibleCascade)->NombreArticles();
  TResultat* r = FusionnerGenres(base, source, {&GenreCibleCascade});
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(Table(GenreCibleCascade)->NombreArticles(), avant + 1);
  auto parametres = CreerPossede<TNetParametresFusion>();
  parametres->SetBaseSource(source);
  parametres->SetBaseDestination(base);
  parametres->TableSource = TableDuGenre(source, GenreCibleCascade.Nom);
  ASSERT_TRUE(Table(GenreCibleCascade)->AllerA(a));
  ASSERT_TRUE(TableDuGenre(source, GenreCibleCascade.Nom)->AllerA(sa));
  EXPECT_EQ(FusionnerParCle(Table(GenreCibleCascade), TableDuGenre(source, GenreCibleCascade.Nom)->Curseur(),
                            parametres.get()),
            nullptr);
  std::uint32_t n = sa;
  EXPECT_TRUE(parametres->Correspondances.TraduireNumeroFusion(n, TableDuGenre(source, GenreCibleCascade.Nom)));
  EXPECT_EQ(n, a);
  Liberer(source);
}

// Older layouts bounded on the major number alone, on three numbers and on four.
TEST(GenresAnciennes, TheBoundIsComparedOnTheNumbersTheLayoutSays) {
  constexpr std::array<std::int32_t, 1> decalages{0};
  constexpr std::array champs{ChampEntier("Ident", 4, 0)};
  const std::array formes{TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 4, .Decalages = decalages,
                                         .NombresCompares = 1},
                          TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 4, .Decalages = decalages,
                                         .ReleaseBorne = 3, .NombresCompares = 3},
                          TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 4, .Decalages = decalages,
                                         .ReleaseBorne = 1, .NombresCompares = 4, .BuildBorne = 7}};
  const TGenreTable g{.Nom = "X", .ClasseTable = "TNetX", .TailleMemoire = 8, .TailleReseau = 4, .Champs = champs,
                      .Anciennes = formes};
  EXPECT_EQ(DefautDeclaration(g), "");
  const auto lue = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const TFormeAncienne* f = FormePourEntete(g, TVersionLogiciel::Nouvelle("ZOK", a, b, c, d));
    return f != nullptr ? static_cast<int>(f - formes.data()) : -1;
  };
  EXPECT_EQ(lue(11, 99, 9, 9), 0);
  EXPECT_EQ(lue(12, 5, 0, 0), 1);
  EXPECT_EQ(lue(13, 0, 2, 99), 1);
  EXPECT_EQ(lue(13, 0, 3, 0), 2);
  EXPECT_EQ(lue(14, 0, 1, 6), 2);
  EXPECT_EQ(lue(14, 0, 1, 7), -1);
  EXPECT_EQ(ClassePourEntete(g, TVersionLogiciel::Nouvelle("ZOK", 11, 0, 0, 0)), "TNetXAvant1200");
}

}  // namespace
