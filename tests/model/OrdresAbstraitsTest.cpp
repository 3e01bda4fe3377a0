// The partition, modality and level orders declared ahead of their kinds, over stand-in kinds
// whose texts are wider than the orders' limits (so that a test sees what the constructors
// cut): a partition names a class (a stand-in class kind, for its ident).
#include <gtest/gtest.h>

#include <cstddef>

#include "core/services/Qo.h"
#include "model/FormatterOrdres.h"
#include "model/GenresEssai.h"
#include "model/OrdresAbstraits.h"
#include "model/OrdresGenres.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRequetes.h"
#include "netbase/Modes.h"

namespace brevanor::test {

namespace {

// Nom holds 20 characters where the creation and renaming orders keep 12, so a cut that a test
// sees comes from the order and not from the storage. Position has no entry in the field table
// below.
struct TypePartitionAbs {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<20> Nom;
  std::uint32_t Classe = 0;
  std::uint8_t Generation = 0;
};
// Code holds 8 characters and Libelle 20, against the 2 and 15 that the orders keep.
struct TypeModaliteAbs {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t ModaliteGEP = 0;
  TTexteCourt<8> Code;
  TTexteCourt<20> Libelle;
};
// Libelle holds 16 characters, against the 10 that the creation order keeps.
struct TypeNiveauAbs {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<16> Libelle;
};
using TPA = TypePartitionAbs;
using TMA = TypeModaliteAbs;
using TNA = TypeNiveauAbs;

constexpr std::array abstraitsChampsClasse{ChampEntier("Ident", offsetof(TypeNombreEssai, Ident), 0),
                                           ChampEntier("Valeur", offsetof(TypeNombreEssai, Valeur), 4)};
// The offsets after each offsetof are places in the transmitted record, and a field must start
// where the one before it ends. A text takes one byte more than its characters: Nom starts at 4
// and takes 21 bytes, so the class is at 25, its 4 bytes lead to 29, and the single generation
// byte ends at 30, the declared TailleReseau. The order of the rows matters too, since the order
// tables name fields by index.
constexpr std::array abstraitsChampsPartition{
    ChampEntier("Ident", offsetof(TPA, Ident), 0),
    ChampTexte("Nom", offsetof(TPA, Nom), 4, 20),
    ChampReference("NumeroClasse", offsetof(TPA, Classe), 25, "CLASSEABS", "Classe inexistante", 11),
    ChampEntier("_GenerationAutomatique", offsetof(TPA, Generation), 29, 1),
};
// Same layout rule: Code starts at 8 and takes 9 bytes, Libelle starts at 17 and takes 21, which
// gives the 38 bytes of TailleReseau.
constexpr std::array abstraitsChampsModalite{
    ChampEntier("Ident", offsetof(TMA, Ident), 0),
    ChampEntier("NumeroModaliteGEP", offsetof(TMA, ModaliteGEP), 4),
    ChampTexte("Code", offsetof(TMA, Code), 8, 8),
    ChampTexte("Libelle", offsetof(TMA, Libelle), 17, 20),
};
constexpr std::array abstraitsChampsNiveau{ChampEntier("Ident", offsetof(TNA, Ident), 0),
                                           ChampTexte("Libelle", offsetof(TNA, Libelle), 4, 16)};
// Field indexes, in the order of the values an order carries: Nom, the class, the generation.
// Ident, index 0, is left out. The tests depend on this sequence when they read the name with
// GetChaine(0) and the class with GetCardinal(1).
constexpr std::array<std::uint8_t, 3> abstraitsCreationPartition{1, 2, 3};
constexpr std::array<std::uint8_t, 3> abstraitsCreationModalite{1, 2, 3};
constexpr std::array<std::uint8_t, 1> abstraitsCreationNiveau{1};
// The order rows take the address of their kind and the kinds refer to their order rows, so the
// kinds have to be declared before either is defined.
extern const TGenreTable GenrePartitionAbs, GenreModaliteAbs, GenreNiveauAbs;
constexpr std::span<const TChampGenre> abstraitsCP{abstraitsChampsPartition}, abstraitsCM{abstraitsChampsModalite},
    abstraitsCN{abstraitsChampsNiveau};
using FOA = FormeOrdre;
// The colour update of a class's partitions: each of them gets generation 9 (a stand-in
// for the colour), in the order's mode.
TResultat* abstraitsCouleurClasse(TOrdreDBReseauModal* o) {
  // The walk runs inside TraiterForme, which receives the order's module and returns the result
  // that Executer hands back.
  return o->TraiterForme(ModulePartition, 4, NumeroAucun, [o] {
    const std::uint32_t classe = o->GetCardinal(0);
    TNetGenre* t = TableDuGenre(o->Base(), "PARTITIONABS");
    // Positions start at 1. The loop rewrites records but adds and removes none, so the count
    // stays valid while it runs.
    for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
      const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
      // The record must be made current before the next line, which reads the class from the
      // table's current record.
      o->AllerAExistant(n);
      if (reinterpret_cast<TPA*>(t->Article())->Classe != classe) continue;
      // In check-only mode the partitions are still visited, but the loop goes on before touching
      // the record, so the generation stays as it was.
      if (!o->AvecEcriture()) continue;
      reinterpret_cast<TPA*>(t->Article())->Generation = 9;
      o->EcrireModification(n);
    }
  });
}
// Field index 2, NumeroClasse, is the order's single value. Being a reference field, it gives the
// class its conversion to an ident, and the update reads it back with GetCardinal(0).
constexpr std::array<std::uint8_t, 1> abstraitsParametresCouleur{2};
// The number after the form is the index of the changed field and must agree with the name beside
// it; -1 stands where no single field is changed. There is no deletion row, and a test below
// expects that absence to be reported.
constinit const TClasseOrdreGenre abstraitsOrdresPartition[] = {
    {"TOrdreMettreAJourCouleurDesPartitionsDeClasse", &GenrePartitionAbs, abstraitsCP, FOA::Table, -1, nullptr,
     nullptr, abstraitsParametresCouleur, &abstraitsCouleurClasse},
    {"TOrdreCreerPartition", &GenrePartitionAbs, abstraitsCP, FOA::Creer, -1, nullptr, nullptr,
     abstraitsCreationPartition},
    {"TOrdreModifierNomPartition", &GenrePartitionAbs, abstraitsCP, FOA::ModifierChamp, 1, "Nom"},
};
// Code and Libelle are fields 2 and 3, because NumeroModaliteGEP comes before them at index 1.
constinit const TClasseOrdreGenre abstraitsOrdresModalite[] = {
    {"TOrdreCreerModalite", &GenreModaliteAbs, abstraitsCM, FOA::Creer, -1, nullptr, nullptr,
     abstraitsCreationModalite},
    {"TOrdreModifierCodeModalite", &GenreModaliteAbs, abstraitsCM, FOA::ModifierChamp, 2, "Code"},
    {"TOrdreModifierLibelleModalite", &GenreModaliteAbs, abstraitsCM, FOA::ModifierChamp, 3, "Libelle"},
};
// The label change has an array form, which names its single form in the last column. A test below
// expects exactly two differences from the abstract orders: this array form, and the default
// creation order that has no row here.
constinit const TClasseOrdreGenre abstraitsOrdresNiveau[] = {
    {"TOrdreCreerNiveauSurModele", &GenreNiveauAbs, abstraitsCN, FOA::CreerSurModele},
    {"TOrdreCreerNiveau", &GenreNiveauAbs, abstraitsCN, FOA::Creer, -1, nullptr, nullptr, abstraitsCreationNiveau},
    {"TOrdreSupprimerNiveau", &GenreNiveauAbs, abstraitsCN, FOA::Supprimer},
    {"TOrdreModifierLibelleNiveau", &GenreNiveauAbs, abstraitsCN, FOA::ModifierChampTableau, 1, "Libelle",
     "TOrdreModifierLibelleNiveauUn"},
    {"TOrdreModifierLibelleNiveauUn", &GenreNiveauAbs, abstraitsCN, FOA::ModifierChamp, 1, "Libelle"},
};
constinit const TGenreTable GenreClasseAbs{.Nom = "CLASSEABS", .ClasseTable = "TNetClasseAbs", .Module = 13,
                                           .TailleMemoire = sizeof(TypeNombreEssai), .TailleReseau = 8,
                                           .Champs = abstraitsChampsClasse};
constinit const TGenreTable GenrePartitionAbs{.Nom = "PARTITIONABS", .ClasseTable = "TNetPartitionAbs",
                                              .Module = ModulePartition, .TailleMemoire = sizeof(TPA),
                                              .TailleReseau = 30, .Champs = abstraitsChampsPartition,
                                              .Ordres = abstraitsOrdresPartition};
constinit const TGenreTable GenreModaliteAbs{.Nom = "MODALITEABS", .ClasseTable = "TNetModaliteAbs", .Module = 908,
                                             .TailleMemoire = sizeof(TMA), .TailleReseau = 38,
                                             .Champs = abstraitsChampsModalite, .Ordres = abstraitsOrdresModalite};
constinit const TGenreTable GenreNiveauAbs{.Nom = "NIVEAUABS", .ClasseTable = "TNetNiveauAbs", .Module = 909,
                                           .TailleMemoire = sizeof(TNA), .TailleReseau = 21,
                                           .Champs = abstraitsChampsNiveau, .Ordres = abstraitsOrdresNiveau};

// Taking the text by value gives it an address, which LireTexteCourt needs and which a member of
// the temporary record returned by Lu would not have.
template <std::uint32_t N>
std::string abstraitsTexte(TTexteCourt<N> texte) {
  return LireTexteCourt(&texte);
}

}  // namespace

class OrdresAbstraits : public BaseGenresEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable* g : {&GenreClasseAbs, &GenrePartitionAbs, &GenreModaliteAbs, &GenreNiveauAbs}) {
      // Registration outlasts a test, so from the second test on the kinds are found by name and
      // are not registered again.
      if (GenreParNom(g->Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(*g)) << DefautDeclaration(*g);
      }
    }
    // The base declares a table for the kinds registered at that moment, so this call has to come
    // after the loop; otherwise Table would have no table to give for these four kinds.
    BaseGenresEssai::SetUp();
  }
  // Runs the order (owned here); the record it created.
  std::uint32_t Executer(TOrdreDBReseauModal* ordre) {
    // Ownership passes to this function and the order is freed on return, so a caller must not
    // hand over an order that it already keeps in a TPossede.
    TPossede<TOrdreDBReseauModal> o(ordre);
    EXPECT_NE(o, nullptr);
    // EXPECT_NE does not stop the function, and the fatal ASSERT forms cannot be used where a
    // value is returned, hence this explicit exit.
    if (o == nullptr) return 0;
    TResultat* r = o->Executer();
    EXPECT_EQ(Codes(r), TTroisCodes{});
    // A modification order is not a creation order, so the cast gives null and the result is 0;
    // callers ignore it in that case.
    auto* c = dynamic_cast<TOrdreDBReseauCreation*>(o.get());
    return c != nullptr ? c->GetNumeroCree() : 0;
  }
  // T must be the memory record type of the kind given, since nothing here checks that the two
  // agree. The caller gets its own copy, so a value read before an order has to be read again
  // after it.
  template <typename T>
  T Lu(const TGenreTable& genre, std::uint32_t numero) {
    T t;
    TypeQo::LireArticle(Table(genre)->Curseur(), numero, &t);
    return t;
  }
  std::vector<std::uint8_t> RequeteAbs(TOrdreReseau* o) { return OctetsRequete(contexte, o); }
  TPossede<TOrdreDBReseauModal> RelireAbs(std::string_view classe, const std::vector<std::uint8_t>& octets) {
    return RelireRequete(contexte, classe, octets);
  }
};

TEST_F(OrdresAbstraits, ConstructorsCutTheirTexts) {
  // The name has 13 characters and loses its last one. The arguments after it are the class, the
  // generation and the mode.
  const std::uint32_t p = Executer(CreerOrdreCreerPartition(Table(GenrePartitionAbs), "Groupes12345X", 0, 1, 0));
  EXPECT_EQ(abstraitsTexte(Lu<TPA>(GenrePartitionAbs, p).Nom), "Groupes12345");
  EXPECT_EQ(Lu<TPA>(GenrePartitionAbs, p).Generation, 1);
  // The renaming constructor takes no record number: it works on the table's current record, so
  // the table must be placed on p first.
  ASSERT_TRUE(Table(GenrePartitionAbs)->AllerA(p));
  Executer(CreerOrdreModifierNomPartition(Table(GenrePartitionAbs), "Langues vivantes", 0));
  EXPECT_EQ(abstraitsTexte(Lu<TPA>(GenrePartitionAbs, p).Nom), "Langues viva");

  const std::uint32_t m = Executer(CreerOrdreCreerModalite(Table(GenreModaliteAbs), 4, "ABC", std::string(16, 'l'), 0));
  EXPECT_EQ(abstraitsTexte(Lu<TMA>(GenreModaliteAbs, m).Code), "AB");
  EXPECT_EQ(abstraitsTexte(Lu<TMA>(GenreModaliteAbs, m).Libelle), std::string(15, 'l'));
  // One placement serves both changes below, as the modality is still current after the first of
  // them.
  ASSERT_TRUE(Table(GenreModaliteAbs)->AllerA(m));
  // The cut counts characters and not bytes: in UTF-8 the first letter alone takes two bytes, yet
  // two letters remain.
  Executer(CreerOrdreModifierCodeModalite(Table(GenreModaliteAbs), "ÉTÉ", 0));
  Executer(CreerOrdreModifierLibelleModalite(Table(GenreModaliteAbs), "Option facultative", 0));
  EXPECT_EQ(abstraitsTexte(Lu<TMA>(GenreModaliteAbs, m).Code), "ÉT");
  EXPECT_EQ(abstraitsTexte(Lu<TMA>(GenreModaliteAbs, m).Libelle), "Option facultat");

  const std::uint32_t n = Executer(CreerOrdreCreerNiveau(Table(GenreNiveauAbs), "Terminales", 0));
  // Eleven characters lose the last one, while the ten of the label above are kept whole, which
  // fixes the limit from both sides.
  const std::uint32_t n2 = Executer(CreerOrdreCreerNiveau(Table(GenreNiveauAbs), "Secondes GT", 0));
  EXPECT_EQ(abstraitsTexte(Lu<TNA>(GenreNiveauAbs, n).Libelle), "Terminales");
  EXPECT_EQ(abstraitsTexte(Lu<TNA>(GenreNiveauAbs, n2).Libelle), "Secondes G");
}

TEST_F(OrdresAbstraits, APartitionForClassZeroTravelsWithZero) {
  TPossede<TOrdreDBReseauModal> zero(CreerOrdreCreerPartition(Table(GenrePartitionAbs), "P", 0, 0, 0));
  TPossede<TOrdreDBReseauModal> lu = RelireAbs("TOrdreCreerPartition", RequeteAbs(zero.get()));
  // The conversion flag means something only once the request has been written, because writing is
  // what turns the class number into an ident.
  EXPECT_FALSE(zero->GetErreurConversion());
  EXPECT_FALSE(lu->GetErreurConversion());
  EXPECT_EQ(lu->GetCardinal(1), 0u);
  EXPECT_EQ(lu->GetChaine(0), "P");

  // A class travels as its ident; a number without record sets the conversion error, which
  // the kind answers with 11.
  const std::uint32_t classe = AjouterNombre(GenreClasseAbs, 3);
  TPossede<TOrdreDBReseauModal> une(CreerOrdreCreerPartition(Table(GenrePartitionAbs), "P", classe, 0, 0));
  TPossede<TOrdreDBReseauModal> uneLue = RelireAbs("TOrdreCreerPartition", RequeteAbs(une.get()));
  EXPECT_FALSE(uneLue->GetErreurConversion());
  EXPECT_EQ(uneLue->GetCardinal(1), classe);
  // The base holds a single class, so 77 has no record. The bytes are thrown away, but the request
  // must still be written: that sets the error which Executer then answers with the code declared
  // on the NumeroClasse field.
  TPossede<TOrdreDBReseauModal> inconnue(CreerOrdreCreerPartition(Table(GenrePartitionAbs), "P", 77, 0, 0));
  (void)RequeteAbs(inconnue.get());
  EXPECT_TRUE(inconnue->GetErreurConversion());
  EXPECT_EQ(Codes(inconnue->Executer()).CodeSecondaire, 11u);
}

TEST_F(OrdresAbstraits, ADeclarationIsCheckedAgainstTheAbstractOrders) {
  // The whole text is compared, so adding or removing a level order, here or among the abstract
  // ones, changes this expectation.
  const std::string niveaux = DefautOrdresAbstraits(GenreNiveauAbs, OrdresAbstraitsNiveaux());
  EXPECT_EQ(niveaux,
            "TOrdreCreerNiveauxParDefaut: absent\n"
            "TOrdreModifierLibelleNiveau: autre base\n");
  EXPECT_NE(DefautOrdresAbstraits(GenrePartitionAbs, OrdresAbstraitsPartitions()).find(
                "TOrdreSupprimerPartition: absent"),
            std::string::npos);
  // Parameter 2 of the creation is the label. Its width is the abstract order's own limit and not
  // the 20 characters of the field declared above.
  EXPECT_EQ(OrdreAbstrait("TOrdreCreerModalite")->Parametres[2].Largeur, LongueurLibelleModalite);
  // Without a table the constructor gives no order, which is the case that Executer guards
  // against.
  EXPECT_EQ(CreerOrdreCreerNiveau(nullptr, "x", 0), nullptr);
}

// The whole-table colour order of a class's partitions: the class travels as its ident (0
// as 0), a class without ident answers 11 and writes nothing, check-only writes nothing; the
// row is a whole-table order as its abstract order says.
TEST_F(OrdresAbstraits, TheColourOrderOfAClassTravelsWithItsClass) {
  const std::uint32_t autre = AjouterNombre(GenreClasseAbs, 1);
  const std::uint32_t classe = AjouterNombre(GenreClasseAbs, 2);
  const std::uint32_t p1 = Executer(CreerOrdreCreerPartition(Table(GenrePartitionAbs), "A", classe, 0, 0));
  const std::uint32_t p2 = Executer(CreerOrdreCreerPartition(Table(GenrePartitionAbs), "B", autre, 0, 0));
  // The report names orders that differ, so not finding this name means that its row agrees with
  // the abstract order.
  EXPECT_EQ(DefautOrdresAbstraits(GenrePartitionAbs, OrdresAbstraitsPartitions())
                .find("TOrdreMettreAJourCouleurDesPartitionsDeClasse"),
            std::string::npos);

  // The last argument is the mode: 1 checks without writing, 0 writes. The order is kept here
  // because it is written as a request, inspected and then run.
  TPossede<TOrdreDBReseauModal> ordre(
      CreerOrdreMettreAJourCouleurDesPartitionsDeClasse(Table(GenrePartitionAbs), classe, 1));
  const std::vector<std::uint8_t> requete = RequeteAbs(ordre.get());
  EXPECT_EQ(ordre->GetCardinal(0), classe) << "the order's own value is kept";
  TPossede<TOrdreDBReseauModal> lu = RelireAbs("TOrdreMettreAJourCouleurDesPartitionsDeClasse", requete);
  EXPECT_FALSE(lu->GetErreurConversion());
  EXPECT_EQ(lu->GetCardinal(0), classe);
  EXPECT_EQ(Codes(ordre->Executer()), TTroisCodes{});
  EXPECT_EQ(Lu<TPA>(GenrePartitionAbs, p1).Generation, 0) << "check only";
  // The same update in writing mode: p1 belongs to the class and goes from 0 to 9, while p2
  // belongs to the other class and keeps 0.
  Executer(CreerOrdreMettreAJourCouleurDesPartitionsDeClasse(Table(GenrePartitionAbs), classe, 0));
  EXPECT_EQ(Lu<TPA>(GenrePartitionAbs, p1).Generation, 9);
  EXPECT_EQ(Lu<TPA>(GenrePartitionAbs, p2).Generation, 0);

  TPossede<TOrdreDBReseauModal> zero(CreerOrdreMettreAJourCouleurDesPartitionsDeClasse(Table(GenrePartitionAbs), 0, 0));
  TPossede<TOrdreDBReseauModal> zeroLu = RelireAbs("TOrdreMettreAJourCouleurDesPartitionsDeClasse", RequeteAbs(zero.get()));
  EXPECT_FALSE(zeroLu->GetErreurConversion());
  EXPECT_EQ(zeroLu->GetCardinal(0), 0u);
  TPossede<TOrdreDBReseauModal> inconnue(
      CreerOrdreMettreAJourCouleurDesPartitionsDeClasse(Table(GenrePartitionAbs), 77, 0));
  (void)RequeteAbs(inconnue.get());
  EXPECT_TRUE(inconnue->GetErreurConversion());
  EXPECT_EQ(Codes(inconnue->Executer()).CodeSecondaire, 11u);
}

}  // namespace brevanor::test
