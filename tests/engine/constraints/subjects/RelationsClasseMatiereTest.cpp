// Class-subject relations: creations and their refusals, the construction from a list of
// subjects and from the courses, deletions (with their class or subject through the
// cascading references), the checks, the dump, the travel of the orders and the merge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "engine/OutilsMatieresClasses.h"
#include "model/OutilsFusion.h"
#include "model/OutilsRequetes.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/Comportements.h"

namespace brevanor::test {

namespace {

// Shared start of these tests: a base with one class and two subjects and no class-subject
// relation yet. Most tests go through the static calls of TRelationClasseMatiere; the helpers
// below build raw orders where the exact codes of a refusal matter.
class RelationsClasseMatiere : public BaseMatieresClasses {
 protected:
  void SetUp() override {
    BaseMatieresClasses::SetUp();
    classe = Classe();
    francais = Matiere("Français");
    maths = Matiere("Maths");
  }
  // The mode goes to the order unchanged. As the tests below show, 0 carries the order out, 1 only
  // checks it and writes nothing, and 2, on an array, deals with the elements that pass and
  // reports the others.
  TOrdreDBReseauModal* Ordre(const char* classeOrdre, std::uint8_t mode = 0, TArrayOfNumero* tableau = nullptr) {
    return CreerOrdreGenre(GenreRelationClasseMatiere, classeOrdre, Relations(), mode, tableau);
  }
  // Parameters go by position: 0 the class, 1 the subject, 2 the weight. A default TTroisCodes
  // means success. Inside the fixture this name hides the namespace's Creer template, so a test
  // that needs the template must write brevanor::Creer.
  TTroisCodes Creer(std::uint32_t c, std::uint32_t m, std::uint32_t poids = 1, std::uint8_t mode = 0) {
    TOrdreDBReseauModal* o = Ordre("TOrdreCreerRelationClasseMatiere", mode);
    o->SetCardinal(0, c);
    o->SetCardinal(1, m);
    o->SetCardinal(2, poids);
    return ExecuterOrdreCodes(o);
  }
  std::uint32_t classe = 0, francais = 0, maths = 0;
};

// The subjects a course brings, as the subject weights logic answers them.
class TMatieresDesCoursEssai : public IMatieresDesCours {
 public:
  std::vector<std::uint32_t> Matieres;
  // All four arguments are ignored and the same list comes back for any course. The test that uses
  // it therefore checks which classes receive relations, not how the subjects of a course are
  // chosen.
  std::vector<std::uint32_t> MatieresDuCoursPourRessource(std::uint32_t, std::uint8_t, std::uint32_t, bool) override {
    return Matieres;
  }
};

}  // namespace

TEST_F(RelationsClasseMatiere, CreationsAndTheirRefusals) {
  EXPECT_EQ(Creer(classe, maths, 4), TTroisCodes{});
  // The number is kept because the refusal of a duplicate gives back the relation that already
  // holds the pair.
  const std::uint32_t relation = TRelationClasseMatiere::Numero(base, classe, maths);
  ASSERT_NE(relation, 0u);
  EXPECT_EQ(TRelationClasseMatiere::Poids(base, classe, maths), 4u);
  EXPECT_EQ(TRelationClasseMatiere::Poids(base, classe, francais), 1u);  // no relation: 1
  const std::uint32_t vide = ClasseVide(), matiereVide = MatiereVide();
  // The five orders run while this list is being built, in the order written, so all the refusals
  // have happened before the first comparison. Each expected triple holds 85, then the reason (37
  // pair already there, 54 class, 27 subject), then the number at fault. Creer(0, 0) is wrong on
  // both sides and yields 54, which proves the order of the checks.
  const std::vector<std::pair<TTroisCodes, TTroisCodes>> cas{
      {Creer(classe, maths), {85, 37, relation}},     // one relation per pair
      {Creer(0, 0), {85, 54, 0}},                     // the class is checked before the subject
      {Creer(vide, maths), {85, 54, vide}},           // the no-class article
      {Creer(classe, 0), {85, 27, 0}},
      {Creer(classe, matiereVide), {85, 27, matiereVide}},
  };
  for (const auto& [obtenu, attendu] : cas) EXPECT_EQ(obtenu, attendu);
  // Still the single relation created at the start: none of the five refusals left a record
  // behind.
  EXPECT_EQ(Relations()->NombreArticles(), 1u);
  EXPECT_EQ(TRelationClasseMatiere::MatieresDeClasse(base, classe), std::vector<std::uint32_t>{maths});
  EXPECT_TRUE(TRelationClasseMatiere::MatieresDeClasse(base, Classe()).empty());
}

TEST_F(RelationsClasseMatiere, ConstructionKeepsExistingWeightsAndCheckingOnlyWritesNothing) {
  TResultatParCode* r = nullptr;
  // Weight 7 differs from the 1 that a construction gives, so a relation rewritten by Construire
  // would show.
  ASSERT_TRUE(TRelationClasseMatiere::Creer(base, classe, maths, 7, &r));
  // In mode 1 the answer is true, since the missing pair could be created, yet the count stays at
  // 1.
  ASSERT_TRUE(TRelationClasseMatiere::Construire(base, classe, {maths, francais}, &r, 1));
  EXPECT_EQ(Relations()->NombreArticles(), 1u);
  ASSERT_TRUE(TRelationClasseMatiere::Construire(base, classe, {maths, francais}, &r));
  EXPECT_EQ(TRelationClasseMatiere::Poids(base, classe, maths), 7u);
  EXPECT_EQ(TRelationClasseMatiere::Poids(base, classe, francais), 1u);
  // A second identical construction succeeds and adds nothing: existing pairs are passed over, not
  // refused as the single creation refuses them.
  ASSERT_TRUE(TRelationClasseMatiere::Construire(base, classe, {maths, francais}, &r));
  EXPECT_EQ(Relations()->NombreArticles(), 2u);
  // The weight of the current relation changes through its order.
  ASSERT_TRUE(TRelationClasseMatiere::Existe(base, classe, francais));
  // No pair is given here: the order acts on the current record of the table, which the Existe
  // call just before has set on the French relation. Another search between the two could change
  // the wrong weight.
  ASSERT_TRUE(TRelationClasseMatiere::ModifierPoids(base, 9, &r));
  EXPECT_EQ(TRelationClasseMatiere::Poids(base, classe, francais), 9u);
}

TEST_F(RelationsClasseMatiere, ArrayDeletionsDeleteWhatTheyCanAndReportTheRest) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TRelationClasseMatiere::Construire(base, classe, {maths, francais}, &r));
  const std::vector<std::uint32_t> relations = TRelationClasseMatiere::RelationsDeClasse(base, classe);
  ASSERT_EQ(relations.size(), 2u);
  // No relation has number 99, so the check of the whole array fails; being a check only, it
  // leaves the valid first element in place too.
  EXPECT_FALSE(TRelationClasseMatiere::SupprimerTableau(base, {relations[0], 99}, &r, 1));
  EXPECT_EQ(Relations()->NombreArticles(), 2u);
  // Mode 2 checks every element first and deletes those that pass.
  EXPECT_FALSE(TRelationClasseMatiere::SupprimerTableau(base, {relations[0], 99}, &r, 2));
  // The call returns false and the result carries the refusal of 99 although the other element was
  // deleted. A false answer in mode 2 does not mean that nothing changed.
  EXPECT_EQ(Codes(r).Code, 85u);
  EXPECT_EQ(Relations()->NombreArticles(), 1u);
  EXPECT_FALSE(Relations()->Existe(relations[0]));
  // Supprimer works on the current record, so the surviving relation is made current first. The
  // two checks in the loop must leave it current, because the real deletion after them does not
  // position the table again.
  ASSERT_TRUE(Relations()->AllerA(relations[1]));
  for (bool forcer : {false, true}) {
    SCOPED_TRACE(forcer);
    EXPECT_TRUE(TRelationClasseMatiere::Supprimer(base, forcer, &r, 1));
    EXPECT_EQ(Relations()->NombreArticles(), 1u);
  }
  EXPECT_TRUE(TRelationClasseMatiere::Supprimer(base, false, &r));
  EXPECT_EQ(Relations()->NombreArticles(), 0u);
}

TEST_F(RelationsClasseMatiere, RelationsGoWithTheirSubjectAndTheirClass) {
  TResultatParCode* r = nullptr;
  const std::uint32_t autre = Classe();
  ASSERT_TRUE(TRelationClasseMatiere::Construire(base, classe, {maths, francais}, &r));
  ASSERT_TRUE(TRelationClasseMatiere::Construire(base, autre, {maths}, &r));
  TNetGenre* matieres = TMatiere::Table(base);
  // The deletion order takes the current subject, hence the positioning before each run. An ASSERT
  // that fails in here leaves only the lambda, not the test.
  const auto supprimerMaths = [&](std::uint8_t mode) {
    ASSERT_TRUE(matieres->AllerA(maths));
    TOrdreDBReseauModal* o = CreerOrdreGenre(GenreMatiere, "TOrdreSupprimerMatiere", matieres, mode);
    EXPECT_EQ(ExecuterOrdreCodes(o), TTroisCodes{});
  };
  supprimerMaths(1);
  EXPECT_EQ(Relations()->NombreArticles(), 3u);
  supprimerMaths(0);
  // Three relations less the two on maths, one from each class, leave the French one.
  EXPECT_EQ(Relations()->NombreArticles(), 1u);
  EXPECT_EQ(TRelationClasseMatiere::MatieresDeClasse(base, classe), std::vector<std::uint32_t>{francais});
  // The class deletion takes its relations with it.
  ASSERT_TRUE(TAccesClasses::Table(base)->AllerA(classe));
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenreTableClasse, "TOrdreSupprimerClasse", TAccesClasses::Table(base), 0);
  o->SetBooleen(0, true);
  EXPECT_EQ(ExecuterOrdreCodes(o), TTroisCodes{});
  EXPECT_EQ(Relations()->NombreArticles(), 0u);
}

TEST_F(RelationsClasseMatiere, ChecksDeleteARelationWhoseSubjectIsGoneAndTheDumpNamesIt) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TRelationClasseMatiere::Construire(base, classe, {maths, francais}, &r));
  const std::uint32_t relation = TRelationClasseMatiere::Numero(base, classe, maths);
  // The third argument is a set of bits selecting the parts to write. 1 gives the number alone;
  // 0x39 sets bits 0, 3, 4 and 5 and gives the number, class, subject and weight, with the extra
  // text closing the line.
  EXPECT_EQ(TRelationClasseMatiere::Decrire(base, relation, 1u), "RelationClasseMatiere : N°" + std::to_string(relation) + ";");
  EXPECT_EQ(TRelationClasseMatiere::Decrire(base, relation, 0x39u, "fin"),
            "RelationClasseMatiere : N°" + std::to_string(relation) + "; Classe = " + std::to_string(classe) +
                "; Matiere = " + std::to_string(maths) + "; Poids = 1; fin");
  // An unknown number gives a message instead of an empty text; the last argument, 2, indents it
  // by two spaces.
  EXPECT_EQ(TRelationClasseMatiere::Decrire(base, 77, 1u, {}, 2), "  RelationClasseMatiere N°77 inconnu");
  // A subject removed behind the orders' back leaves a relation that the check deletes.
  TNetGenre* matieres = TMatiere::Table(base);
  ASSERT_TRUE(matieres->AllerA(maths));
  // Deleting the record straight from the table skips the cascade that the deletion order sets
  // off, which is how the relation comes to be orphaned.
  ASSERT_EQ(matieres->SupprimerArticleCourant(), nullptr);
  // With false the check reports the bad subject and keeps the relation; only the call with true
  // deletes it.
  EXPECT_NE(VerifierTableMatieresClasses(Relations(), false).find("NumeroMatiere incorrect"), std::string::npos);
  EXPECT_TRUE(Relations()->Existe(relation));
  const std::string texte = VerifierTableMatieresClasses(Relations(), true);
  EXPECT_NE(texte.find("NumeroMatiere incorrect pour le RelationClasseMatiere RelationClasseMatiere : N°" +
                       std::to_string(relation) + ";"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("Suppression du RelationClasseMatiereRelationClasseMatiere : N°"), std::string::npos) << texte;
  EXPECT_FALSE(Relations()->Existe(relation));
  EXPECT_EQ(Relations()->NombreArticles(), 1u);
}

TEST_F(RelationsClasseMatiere, OrdersTravelWithIdents) {
  // A creation whose class has no record on the reading side: 11, nothing created.
  TPossede<TOrdreDBReseauModal> creer(Ordre("TOrdreCreerRelationClasseMatiere"));
  creer->SetCardinal(0, classe);
  creer->SetCardinal(1, maths);
  creer->SetCardinal(2, 3);
  const auto octets = OctetsRequete(contexte, creer.get());
  // Read first while the class still exists, as a control: the same bytes fail further down only
  // because the class has gone.
  TPossede<TOrdreDBReseauModal> lu = RelireRequete(contexte, "TOrdreCreerRelationClasseMatiere", octets);
  EXPECT_EQ(lu->GetCardinal(0), classe);
  TNetGenre* classes = TAccesClasses::Table(base);
  ASSERT_TRUE(classes->AllerA(classe));
  ASSERT_EQ(classes->SupprimerArticleCourant(), nullptr);
  TPossede<TOrdreDBReseauModal> perdu = RelireRequete(contexte, "TOrdreCreerRelationClasseMatiere", octets);
  EXPECT_TRUE(perdu->GetErreurConversion());
  // The failed conversion does not stop the reading. It is kept in the order and comes out as code
  // 11 when the order is executed.
  EXPECT_EQ(Codes(perdu->Executer(&TComportementLocal::ClasseStatique())), (TTroisCodes{85, 11, NumeroAucun}));
  EXPECT_EQ(Relations()->NombreArticles(), 0u);
  // The construction carries its subjects as idents.
  const std::uint32_t autre = Classe();
  TPossede<TArrayOfNumero> matieres(brevanor::Creer<TArrayOfNumero>());
  matieres->Ajouter(francais);
  matieres->Ajouter(maths);
  TPossede<TOrdreDBReseauModal> construire(Ordre("TOrdreConstruireRelationsClasseMatiere"));
  construire->SetCardinal(0, autre);
  construire->SetObjet(1, matieres.get());
  TPossede<TOrdreDBReseauModal> construireLu =
      RelireRequete(contexte, "TOrdreConstruireRelationsClasseMatiere", OctetsRequete(contexte, construire.get()));
  EXPECT_EQ(matieres->ElementDeRang(0), francais);  // the sender's array is given back as it was
  EXPECT_FALSE(construireLu->GetErreurConversion());
  EXPECT_EQ(construireLu->Executer(&TComportementLocal::ClasseStatique()), nullptr);
  EXPECT_EQ(TRelationClasseMatiere::MatieresDeClasse(base, autre), (std::vector<std::uint32_t>{francais, maths}));
}

TEST_F(RelationsClasseMatiere, RelationsFromTheCoursesNeedTheSubjectsTheyBring) {
  TResultatParCode* r = nullptr;
  // With no course this succeeds even though no subject logic is installed; the refusal below
  // appears only once there is a course to ask about.
  EXPECT_TRUE(TRelationClasseMatiere::CreerSelonCours(base, &r));  // no course: nothing to do
  EXPECT_EQ(Relations()->NombreArticles(), 0u);
  // A normal course of the class and a council of another class, written straight into
  // their tables.
  const std::uint32_t autre = Classe();
  TNetGenre* cours = TableDuGenre(base, "COURS");
  TNetGenre* liens = TRelationCoursRessource::Table(base);
  // Status 0 goes with the class expected to gain relations, status 1 with the one expected to
  // gain none.
  for (const auto& [statut, c] : {std::pair{std::uint8_t{0}, classe}, std::pair{std::uint8_t{1}, autre}}) {
    TypeCours k;
    k.StatutCours = statut;
    std::uint32_t n = 0;
    ASSERT_EQ(cours->Creer(&k, n), nullptr);
    TypeRelationCoursRessource lien = TRelationCoursRessource::Initialiser(base);
    lien.Cours = n;
    lien.GenreRessource = GenreClasse;
    lien.Ressource = c;
    lien.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
    std::uint32_t l = 0;
    ASSERT_EQ(liens->Creer(&lien, l), nullptr);
  }
  // Without the subject weights logic the subjects cannot be told: refused.
  EXPECT_FALSE(TRelationClasseMatiere::CreerSelonCours(base, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{85, 5, NumeroAucun}));
  TMatieresDesCoursEssai matieres;
  matieres.Matieres = {maths, francais};
  // The fake is a local of this test, so it is uninstalled again before it goes out of scope.
  InstallerMatieresDesCours(contexte, 0, &matieres);
  EXPECT_TRUE(TRelationClasseMatiere::CreerSelonCours(base, &r, 1));
  EXPECT_EQ(Relations()->NombreArticles(), 0u);
  EXPECT_TRUE(TRelationClasseMatiere::CreerSelonCours(base, &r)) << TexteResultat(r);
  InstallerMatieresDesCours(contexte, 0, nullptr);
  // The fake answers maths first and the relations come back French first: the order read does not
  // follow the order given.
  EXPECT_EQ(TRelationClasseMatiere::MatieresDeClasse(base, classe), (std::vector<std::uint32_t>{francais, maths}));
  EXPECT_TRUE(TRelationClasseMatiere::MatieresDeClasse(base, autre).empty());
}

TEST_F(RelationsClasseMatiere, AMergeFindsPairsAgainAndSkipsClassesWithoutCounterpart) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TRelationClasseMatiere::Creer(base, classe, maths, 6, &r));
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TNetGenre* relationsSource = TRelationClasseMatiere::Table(autre);
  // The source's relations name its records 1 to 3: the merge's correspondences translate them.
  TypeRelationClasseMatiere a = TRelationClasseMatiere::Initialiser();
  a.NumeroClasse = 1;
  a.NumeroMatiere = 2;
  a.Poids = 2;
  TypeRelationClasseMatiere b = a;
  b.NumeroMatiere = 3;
  TypeRelationClasseMatiere c = a;
  c.NumeroClasse = 9;
  std::uint32_t n = 0;
  // After translation, a is the pair already present, b is a new pair, and c names class 9, which
  // has no correspondence. Two relations are therefore expected at the end, and the merge still
  // returns no error.
  for (TypeRelationClasseMatiere* x : {&a, &b, &c}) ASSERT_EQ(relationsSource->Creer(x, n), nullptr);
  auto parametres = CreerPossede<TNetParametresFusion>();
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  TNetGenre* classesSource = TAccesClasses::Table(autre);
  TNetGenre* matieresSource = TMatiere::Table(autre);
  parametres->Correspondances.NoterCorrespondanceFusion(classesSource, 1, classe);
  parametres->Correspondances.NoterCorrespondanceFusion(matieresSource, 2, maths);
  parametres->Correspondances.NoterCorrespondanceFusion(matieresSource, 3, francais);
  EXPECT_EQ(TCustomNetTable::Fusionner(Relations(), relationsSource, parametres.get()), nullptr);
  EXPECT_EQ(TRelationClasseMatiere::Poids(base, classe, maths), 6u);  // found again: its own weight
  EXPECT_EQ(TRelationClasseMatiere::Poids(base, classe, francais), 2u);
  EXPECT_EQ(Relations()->NombreArticles(), 2u);
  // The merge also notes where the relations themselves went: b, second in the source, must
  // translate to the relation created for French.
  std::uint32_t traduit = 2;
  EXPECT_TRUE(parametres->Correspondances.TraduireNumeroFusion(traduit, relationsSource));
  EXPECT_EQ(traduit, TRelationClasseMatiere::Numero(base, classe, francais));
  Liberer(autre);
}

}  // namespace brevanor::test
