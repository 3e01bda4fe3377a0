// Subject constraints of classes: creation from parameters with its twin, catalogue record
// and incoherent kinds, creation on a model and its refusals, deletions with twins and
// violations, the maximum written into both twins, the catalogue's initialisations, the
// checks, walks, dump and merge, and the engine's kept read of a class's constraints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/OutilsMatieresClasses.h"
#include "engine/constraints/subjects/MatieresMoteurBase.h"
#include "engine/constraints/subjects/SourceMatieresClasses.h"
#include "model/OutilsFusion.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/OrdresGenres.h"
#include "netbase/Comportements.h"
#include "netbase/Transactions.h"

namespace brevanor::test {

namespace {

using TCle = TCleContrainteEssai;

// Fixture with one class and two subjects. In the expected lists below a TCle holds class, first
// subject, second subject, kind and maximum, in that order; class 0 stands for the catalogue.
class ContraintesMatiereClasse : public BaseMatieresClasses {
 protected:
  void SetUp() override {
    BaseMatieresClasses::SetUp();
    classe = Classe();
    s1 = Matiere("Maths");
    s2 = Matiere("Physique");
  }
  // Runs the creation order on a model and gives back its three codes, left at their default when
  // the order succeeds. Unlike Contrainte, this path writes one record alone: no twin and no
  // catalogue pair. Mode 1 checks without writing.
  TTroisCodes SurModele(std::uint32_t c, std::uint32_t m1, std::uint32_t m2, std::uint8_t k, std::uint8_t mode = 0) {
    // The factory finds the order by its name and returns a base type. The static_cast is not
    // checked at run time, so the name must keep designating a TOrdreGenreCreation, or the write
    // to Modele below would touch something else.
    auto* o = static_cast<TOrdreGenreCreation*>(CreerOrdreGenre(
        GenreContrainteMatiereClasse, "TOrdreCreerContrainteMatiereClasseSurModele", Contraintes(), mode));
    // Starting from the initialised record gives the fields not set below, the maximum among them,
    // their default values.
    TypeContrainteMatiereClasse m = TContrainteMatiereClasse::Initialiser();
    m.NumeroClasse = c;
    m.NumeroMatiere1 = m1;
    m.NumeroMatiere2 = m2;
    m.Incompatibilite = k;
    // The order takes its model as raw bytes, whatever the record's type, so the whole structure
    // is copied, sizeof m bytes of it.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&m);
    o->Modele.assign(p, p + sizeof m);
    return ExecuterOrdreCodes(o);
  }
  std::uint32_t classe = 0, s1 = 0, s2 = 0;
};

// The violations deleted with a constraint, by constraint and mode.
class TViolationsEssai : public IViolationsContraintesMatiere {
 public:
  // Kept in call order, so that a test can check which of two twins lost its violations first.
  std::vector<std::pair<std::uint32_t, std::uint8_t>> Supprimees;
  // The null result means no error, which lets the deletion that called it go on.
  TResultat* SupprimerViolationsDeClasses(std::uint32_t contrainte, std::uint8_t mode) override {
    Supprimees.emplace_back(contrainte, mode);
    return nullptr;
  }
};

}  // namespace

// One call for kind 0 and maximum 3 gives four records: the pair in both orders for the class, and
// the same pair for class 0, where the kind is 1 whatever was asked and the maximum 3 is carried
// over.
TEST_F(ContraintesMatiereClasse, ACreationMakesItsTwinAndTheCataloguePair) {
  Contrainte(classe, s1, s2, 0, 3);
  EXPECT_EQ(ToutesLesContraintes(), (std::vector<TCle>{{0, s1, s2, 1, 3}, {0, s2, s1, 1, 3}, {classe, s1, s2, 0, 3},
                                                        {classe, s2, s1, 0, 3}}));
  // A succession and a subject paired with itself have no twin; an existing record is not a
  // refusal (its missing twin or catalogue record is still made).
  const std::uint32_t autre = Classe();
  Contrainte(autre, s1, s2, 3);
  Contrainte(autre, s1, s1, 5, 4);
  EXPECT_EQ(TContrainteMatiereClasse::Numero(base, autre, s2, s1, 3), 0u);
  ASSERT_NE(TContrainteMatiereClasse::Numero(base, autre, s1, s1, 5), 0u);
  // Written alone, without twin, so that the next creation meets an existing record with the same
  // key and still has the reversed one to make.
  const std::uint32_t seule = ContrainteSeule(autre, s2, s1, 4, 2);
  (void)seule;
  Contrainte(autre, s2, s1, 4, 2);
  EXPECT_NE(TContrainteMatiereClasse::Numero(base, autre, s1, s2, 4), 0u);
  // In check-only mode nothing is written (and the twin chain ends).
  const auto avant = ToutesLesContraintes();
  // The list was taken before Classe() runs, so the equality below also needs the helper's new
  // class to bring no constraint of its own.
  EXPECT_EQ(CreerContrainte(Classe(), s1, s2, 2, 0, true, false, 1), TTroisCodes{});
  EXPECT_EQ(ToutesLesContraintes(), avant);
  // The procedure makes the new record current; a creation that made nothing answers false.
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TContrainteMatiereClasse::Creer(base, autre, s1, s2, 1, 0, false, false, &r));
  // The twin is made by the same call, yet the cursor must end on the record that was asked for,
  // s1 then s2, since a caller reads the current article next.
  EXPECT_EQ(TypeQo::ArticleCourant(Contraintes()->Curseur()), TContrainteMatiereClasse::Numero(base, autre, s1, s2, 1));
  // The record, its twin and the catalogue pair now exist, so nothing is left to make. False with
  // a null result therefore means "nothing created" and not a failure; a caller has to look at
  // both.
  EXPECT_FALSE(TContrainteMatiereClasse::Creer(base, autre, s1, s2, 1, 0, false, false, &r));
  EXPECT_EQ(r, nullptr);
}

// Every kind but 5 is written in both orders, then kind 5 is created with the removal of
// incoherent kinds asked. Kind 5 excludes 1, 2 and 6, so 0, 3 and 4 stay beside it.
TEST_F(ContraintesMatiereClasse, IncoherentKindsGoWithTheirTwinsWhenAsked) {
  for (std::uint8_t k : {0, 1, 2, 4, 6}) {
    ContrainteSeule(classe, s1, s2, k);
    ContrainteSeule(classe, s2, s1, k);
  }
  // Kind 3 has no twin, so these are two independent successions, one for each order of the
  // subjects.
  ContrainteSeule(classe, s1, s2, 3);
  ContrainteSeule(classe, s2, s1, 3);
  Contrainte(classe, s1, s2, 5, 2, true);
  std::vector<std::uint32_t> restants;
  for (std::uint8_t k = 0; k <= 6; ++k)
    if (TContrainteMatiereClasse::Numero(base, classe, s1, s2, k) != 0) restants.push_back(k);
  EXPECT_EQ(restants, (std::vector<std::uint32_t>{0, 3, 4, 5}));
  // The removed kinds must go in the reversed order too, or half a pair would remain, which the
  // table's check reports as a wrong symmetric constraint.
  for (std::uint8_t k : {1, 2, 6}) EXPECT_EQ(TContrainteMatiereClasse::Numero(base, classe, s2, s1, k), 0u);
  // A new kind 0 removes a succession in both orders.
  Contrainte(classe, s1, s2, 0, 0, true);
  EXPECT_EQ(TContrainteMatiereClasse::Numero(base, classe, s1, s2, 3), 0u);
  // The reversed succession is not a twin of the first, so twin deletion alone would leave it: the
  // new kind has to look for successions in both orders.
  EXPECT_EQ(TContrainteMatiereClasse::Numero(base, classe, s2, s1, 3), 0u);
  // Kind 0 does not exclude 5, so the record made above outlives this creation.
  EXPECT_NE(TContrainteMatiereClasse::Numero(base, classe, s1, s2, 5), 0u);
  // A forbidden succession stops a creation asked only when possible.
  const std::uint32_t autre = Classe();
  ContrainteSeule(autre, s1, s2, 3);
  const auto avant = ToutesLesContraintes();
  // Both flags are set: removal of incoherent kinds and creation only when possible. The second
  // wins over a succession: kind 3 is not removed, nothing is written, and the codes stay empty
  // since this is no error.
  EXPECT_EQ(CreerContrainte(autre, s1, s2, 1, 0, true, true), TTroisCodes{});
  EXPECT_EQ(ToutesLesContraintes(), avant);
}

TEST(IncompatibilitesMatieres, TheRuleOfIncoherentKindsIsNotSymmetric) {
  // The row is the new kind and its content the existing kinds it excludes. The asymmetry lies in
  // kind 6: a new 1 excludes an existing 6, as row 1 holds 6, but a new 6 excludes nothing, as row
  // 6 is empty. No row holds its own index, so a kind never excludes itself.
  const std::vector<std::vector<std::uint8_t>> incoherentes{
      {1, 2, 3, 4, 6}, {0, 2, 3, 4, 5, 6}, {0, 1, 3, 4, 5, 6}, {0, 1, 2, 6}, {0, 1, 2, 6}, {1, 2, 6}, {}};
  for (std::uint8_t n = 0; n <= 6; ++n)
    for (std::uint8_t e = 0; e <= 6; ++e) {
      const auto& l = incoherentes[n];
      EXPECT_EQ(TContrainteMatiereClasse::IncompatibiliteIncoherente(n, e), std::find(l.begin(), l.end(), e) != l.end())
          << int(n) << " " << int(e);
    }
}

TEST_F(ContraintesMatiereClasse, CreationOnAModelRefusals) {
  // The record n exists before the cases run, so that the duplicate case can expect its number in
  // the third code.
  const std::uint32_t vide = ClasseVide(), n = ContrainteSeule(classe, s1, s2, 0);
  // A braced list is evaluated from left to right, so the six orders run here, in this order,
  // before the first comparison. The third code names the culprit: the unknown class or subject,
  // or the record already there.
  const std::vector<std::pair<TTroisCodes, TTroisCodes>> cas{
      {SurModele(99, 0, 0, 0), {17, 54, 99}},  // the class before the subjects
      {SurModele(classe, 77, s2, 0), {17, 27, 77}},
      {SurModele(classe, s1, 78, 0), {17, 27, 78}},
      {SurModele(vide, s1, s2, 0), {17, 7, NumeroAucun}},
      {SurModele(classe, s1, s2, 0), {17, 37, n}},
      {SurModele(0, s1, s2, 0, 1), {}},
  };
  for (const auto& [obtenu, attendu] : cas) EXPECT_EQ(obtenu, attendu);
  // Still the single record written at the start: five refusals and one successful check have
  // added nothing.
  EXPECT_EQ(Contraintes()->NombreArticles(), 1u);
  // The values accepted by the check above, now in mode 0. The count goes from 1 to 2, one record
  // exactly, which shows that a creation on a model makes no twin.
  EXPECT_EQ(SurModele(0, s1, s2, 0), TTroisCodes{});
  EXPECT_EQ(Contraintes()->NombreArticles(), 2u);
}

TEST_F(ContraintesMatiereClasse, DeletionTakesTheTwinAndTheViolationsOutsideCheckOnlyMode) {
  Contrainte(classe, s1, s2, 4, 2);
  TViolationsEssai violations;
  InstallerViolationsContraintesMatiere(contexte, 0, &violations);
  // Both numbers are read before the deletion, since the key no longer leads to them afterwards.
  const std::uint32_t n = TContrainteMatiereClasse::Numero(base, classe, s1, s2, 4);
  const std::uint32_t jumeau = TContrainteMatiereClasse::Numero(base, classe, s2, s1, 4);
  TResultatParCode* r = nullptr;
  // The check answers true, as the deletion would be possible, but the four records (the class's
  // pair and the catalogue's) remain and no violation is dropped.
  EXPECT_TRUE(TContrainteMatiereClasse::SupprimerNumero(base, n, false, &r, 1));
  EXPECT_TRUE(violations.Supprimees.empty());
  EXPECT_EQ(Contraintes()->NombreArticles(), 4u);
  EXPECT_TRUE(TContrainteMatiereClasse::SupprimerNumero(base, n, false, &r));
  // The twin is dealt with before the record itself, each with mode 0. The order of the two
  // entries is part of what is compared.
  EXPECT_EQ(violations.Supprimees, (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{jumeau, 0}, {n, 0}}));
  // Deleting a class's constraint leaves the catalogue pair that its creation made.
  EXPECT_EQ(ToutesLesContraintes(), (std::vector<TCle>{{0, s1, s2, 1, 2}, {0, s2, s1, 1, 2}}));
  EXPECT_FALSE(TContrainteMatiereClasse::SupprimerNumero(base, n, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{17, 3, n}));
  // The context outlives this test body, so the pointer to the local recorder is withdrawn before
  // the recorder is destroyed.
  InstallerViolationsContraintesMatiere(contexte, 0, nullptr);
  // Everything goes, and the default records (none) come back.
  TOrdreDBReseauModal* tout = CreerOrdreGenre(GenreContrainteMatiereClasse,
                                              "TOrdreSupprimerToutesLesContraintesMatiereClasse", Contraintes(), 0);
  EXPECT_EQ(ExecuterOrdreCodes(tout), TTroisCodes{});
  EXPECT_EQ(Contraintes()->NombreArticles(), 0u);
}

TEST_F(ContraintesMatiereClasse, TheMaximumGoesIntoBothTwins) {
  Contrainte(classe, s1, s2, 4, 2);
  TResultatParCode* r = nullptr;
  // Only one number is given; the twin is reached from it. Were the two maximums to differ, the
  // table's check would take the pair for a wrong one.
  ASSERT_TRUE(TContrainteMatiereClasse::ModifierMaxHeuresNumero(base, TContrainteMatiereClasse::Numero(base, classe, s1, s2, 4), 5, &r));
  EXPECT_EQ(TContrainteMatiereClasse::GetMaxHeures(base, TContrainteMatiereClasse::Numero(base, classe, s2, s1, 4)), 5u);
  EXPECT_EQ(TContrainteMatiereClasse::GetMaxHeures(base, TContrainteMatiereClasse::Numero(base, classe, s1, s2, 4)), 5u);
  EXPECT_FALSE(TContrainteMatiereClasse::ModifierMaxHeuresNumero(base, 99, 1, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{17, 3, 99}));
}

// The subject with a maximum, 6, gets kinds 1 and 5 in the catalogue but only kind 5 in the class;
// the subjects without one get kind 1 in both. The no-class and no-subject articles, present in
// the tables, receive nothing.
TEST_F(ContraintesMatiereClasse, ReinitialisationAndTheCatalogueCopiedToAClass) {
  const std::uint32_t s = Matiere("Sport", 6);
  ClasseVide();
  MatiereVide();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TContrainteMatiereClasse::Reinitialiser(base, &r)) << TexteResultat(r);
  const std::vector<TCle> attendu{{0, s1, s1, 1, 0}, {0, s2, s2, 1, 0}, {0, s, s, 1, 6}, {0, s, s, 5, 6},
                                  {classe, s1, s1, 1, 0}, {classe, s2, s2, 1, 0}, {classe, s, s, 5, 6}};
  // The expectation is written subject by subject, then sorted to match the helper's order, so it
  // does not depend on the numbers the subjects received.
  std::vector<TCle> trie = attendu;
  std::sort(trie.begin(), trie.end());
  EXPECT_EQ(ToutesLesContraintes(), trie);
  // A new class takes the catalogue; the no-class article is refused; class 0 does nothing.
  ASSERT_TRUE(CreerClasse(TAccesClasses::Table(base), "Nouvelle", &r)) << TexteResultat(r);
  const std::uint32_t nouvelle = TAccesClasses::NumeroDeNom(base, "Nouvelle");
  EXPECT_EQ(TContrainteMatiereClasse::ContraintesDeClasse(base, nouvelle).size(), 3u);  // through the class creation
  // The three records brought by the class creation are removed first; otherwise the count of 3
  // below would hold even if InitialiserDeLaClasse did nothing.
  ASSERT_TRUE(TContrainteMatiereClasse::SupprimerTableau(base, TContrainteMatiereClasse::ContraintesDeClasse(base, nouvelle),
                                                         false, &r));
  ASSERT_TRUE(TContrainteMatiereClasse::InitialiserDeLaClasse(base, nouvelle, &r));
  EXPECT_EQ(TContrainteMatiereClasse::ContraintesDeClasse(base, nouvelle).size(), 3u);
  EXPECT_FALSE(TContrainteMatiereClasse::InitialiserDeLaClasse(base, TAccesClasses::NumeroVide(base), &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{17, 7, NumeroAucun}));
  const auto avant = ToutesLesContraintes();
  // Class 0 is the catalogue itself: the call succeeds without copying it onto itself.
  EXPECT_TRUE(TContrainteMatiereClasse::InitialiserDeLaClasse(base, 0, &r));
  EXPECT_EQ(ToutesLesContraintes(), avant);
}

// Two defects are planted among good records: a pair whose maximums are 2 and 3, and a kind 1
// without its reversed record. The subject paired with itself and the succession need no twin and
// must come through.
TEST_F(ContraintesMatiereClasse, ChecksDeleteWrongRecordsWithTheirTwins) {
  Contrainte(classe, s1, s2, 0);
  const std::uint32_t bonne = ContrainteSeule(classe, s1, s1, 5, 2);  // no twin needed
  const std::uint32_t succession = ContrainteSeule(classe, s2, s1, 3);
  ContrainteSeule(classe, s1, s2, 4, 2);
  const std::uint32_t boiteuse = ContrainteSeule(classe, s2, s1, 4, 3);  // twin with another maximum
  const std::uint32_t orpheline = ContrainteSeule(classe, s1, s2, 1);    // no twin
  // With false the check reports and leaves the table as it is; the run with true below still
  // finds the same records to delete.
  const std::string rapport = VerifierTableMatieresClasses(Contraintes(), false);
  EXPECT_NE(rapport.find("Contrainte symétrique incorrect pour le ContrainteMatiereClasse ContrainteMatiereClasse : N°" +
                         std::to_string(orpheline) + ";"),
            std::string::npos)
      << rapport;
  EXPECT_NE(rapport.find("N°" + std::to_string(boiteuse) + ";"), std::string::npos);
  const std::string corrige = VerifierTableMatieresClasses(Contraintes(), true);
  EXPECT_NE(corrige.find("Suppression du ContrainteMatiereClasseContrainteMatiereClasse : N°"), std::string::npos);
  EXPECT_FALSE(Contraintes()->Existe(orpheline));
  EXPECT_FALSE(Contraintes()->Existe(boiteuse));
  EXPECT_EQ(TContrainteMatiereClasse::Numero(base, classe, s1, s2, 4), 0u);  // its twin went with it
  EXPECT_TRUE(Contraintes()->Existe(bonne));
  EXPECT_TRUE(Contraintes()->Existe(succession));
  // One correcting run is enough: a second check finds nothing more, so deleting wrong records has
  // not left other halves of pairs behind.
  EXPECT_EQ(VerifierTableMatieresClasses(Contraintes(), false), "");
  // A record of the no-class article is reported as such.
  const std::uint32_t vide = ClasseVide();
  ContrainteSeule(vide, s1, s1, 1);
  EXPECT_NE(VerifierTableMatieresClasses(Contraintes(), false)
                .find("NumeroClasse incorrecte (Classe par défaut) pour la ContrainteMatiereClasse "),
            std::string::npos);
}

// Four records are written and each visit deletes its own and the next one. The first visit
// removes records 0 and 1, the walk resumes at 2, which removes 2 and 3, and it ends: two visits,
// with no stop on a deleted record.
TEST_F(ContraintesMatiereClasse, WalksSurviveTheDeletionOfTheNextRecordAndTheDumpShowsTheKind) {
  std::vector<std::uint32_t> numeros;
  for (std::uint8_t k = 0; k < 4; ++k) numeros.push_back(ContrainteSeule(classe, s1, s1, k));
  std::vector<std::uint32_t> visites;
  (void)TContrainteMatiereClasse::PourChaqueDeClasse(base, classe, [&](std::uint32_t n) {
    visites.push_back(n);
    TNetGenre* t = Contraintes();
    (void)t->SupprimerArticleCourant();
    const auto suivant = std::find(numeros.begin(), numeros.end(), n) + 1;
    // AllerA moves the table's cursor away from the visited record, so the walk cannot rely on the
    // cursor, nor on a next number fixed in advance, to find where to go on.
    if (suivant != numeros.end() && t->AllerA(*suivant)) (void)t->SupprimerArticleCourant();
    // False asks the walk to continue; true would stop it at the first record.
    return false;
  });
  EXPECT_EQ(visites, (std::vector<std::uint32_t>{numeros[0], numeros[2]}));
  const std::uint32_t n = ContrainteSeule(classe, s1, s2, 1);
  std::string texte;
  // The mask chooses the fields shown: bit 0 the number, bit 6 the kind as text, bit 7 the
  // maximum. A maximum of 0 is shown as a dash.
  EXPECT_EQ(TContrainteMatiereClasse::Decrire(base, n, (1u << 0) | (1u << 6)),
            "ContrainteMatiereClasse : N°" + std::to_string(n) + "; Incompatibilite = 'Pas dans la même journée';");
  EXPECT_EQ(TContrainteMatiereClasse::Decrire(base, n, 1u << 7), "ContrainteMatiereClasse : MaxHeures = -;");
  EXPECT_EQ(TContrainteMatiereClasse::Decrire(base, 99, 1u, "x", 1), " ContrainteMatiereClasse N°99 inconnu x");
  EXPECT_EQ(TContrainteMatiereClasse::TexteMaxHeures(base, 99), "");
}

TEST_F(ContraintesMatiereClasse, ConstraintsGoWithTheirSubject) {
  Contrainte(classe, s1, s2, 0);
  const std::uint32_t s3 = Matiere("Chimie");
  Contrainte(classe, s1, s3, 3);
  TNetGenre* matieres = TMatiere::Table(base);
  // The deletion order acts on the table's current article, so the cursor must be on s2 before the
  // order is created.
  ASSERT_TRUE(matieres->AllerA(s2));
  EXPECT_EQ(ExecuterOrdreCodes(CreerOrdreGenre(GenreMatiere, "TOrdreSupprimerMatiere", matieres, 0)), TTroisCodes{});
  // The four records naming s2 are gone, for the class and for the catalogue. The succession s1
  // then s3 remains without twin, while its catalogue pair, of kind 1, has both orders.
  EXPECT_EQ(ToutesLesContraintes(), (std::vector<TCle>{{0, s1, s3, 1, 0}, {0, s3, s1, 1, 0}, {classe, s1, s3, 3, 0}}));
}

TEST_F(ContraintesMatiereClasse, AMergeTranslatesItsReferencesAndKeepsAnExistingMaximum) {
  ContrainteSeule(classe, s1, s2, 4, 7);
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TNetGenre* source = TContrainteMatiereClasse::Table(autre);
  // One record for each outcome: class 1 has a counterpart whose record already exists, class 0
  // needs no translation, and class 5 has no counterpart noted below.
  for (const auto& [c, k, max] : {std::tuple{1u, 4, 3u}, std::tuple{0u, 1, 2u}, std::tuple{5u, 0, 0u}}) {
    TypeContrainteMatiereClasse x = TContrainteMatiereClasse::Initialiser();
    x.NumeroClasse = c;
    x.NumeroMatiere1 = 2;
    x.NumeroMatiere2 = 3;
    x.Incompatibilite = static_cast<std::uint8_t>(k);
    x.MaxHeures = max;
    std::uint32_t n = 0;
    ASSERT_EQ(source->Creer(&x, n), nullptr);
  }
  auto parametres = CreerPossede<TNetParametresFusion>();
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  // The source's class 1 and subjects 2 and 3 become this base's classe, s1 and s2. Without these
  // notes the numbers of one base would have no meaning in the other.
  parametres->Correspondances.NoterCorrespondanceFusion(TAccesClasses::Table(autre), 1, classe);
  parametres->Correspondances.NoterCorrespondanceFusion(TMatiere::Table(autre), 2, s1);
  parametres->Correspondances.NoterCorrespondanceFusion(TMatiere::Table(autre), 3, s2);
  EXPECT_EQ(TCustomNetTable::Fusionner(Contraintes(), source, parametres.get()), nullptr);
  // The existing maximum 7 wins over the source's 3, the class 0 record arrives with its maximum
  // 2, and the record of class 5 is left out. The merge adds no twin to what it copies.
  EXPECT_EQ(ToutesLesContraintes(), (std::vector<TCle>{{0, s1, s2, 1, 2}, {classe, s1, s2, 4, 7}}));
  Liberer(autre);
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST_F(ContraintesMatiereClasse, TheConstraintsReadBothKindsThroughTheBasesSource) {
  ISourceMatieresClasses* source = SourceMatieresClasses(contexte, 0);
  ASSERT_NE(source, nullptr);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TRelationClasseMatiere::Creer(base, classe, s2, 8, &r));
  EXPECT_EQ(source->PoidsRelation(classe, s2), 8u);
  // A missing relation reads as weight 1, yet it does not put the subject among the class's own,
  // as the next line shows.
  EXPECT_EQ(source->PoidsRelation(classe, s1), 1u);
  EXPECT_EQ(source->MatieresDeClasse(classe), std::vector<std::uint32_t>{s2});
  Contrainte(classe, s1, s2, 4, 3);
  std::vector<TContrainteMatiereLue> lues;
  // The visitor answers false each time, so the walk reaches its end and answers false itself:
  // true would mean that a visitor stopped it.
  EXPECT_FALSE(source->PourChaqueContrainteDeClasse(classe, [&](const TContrainteMatiereLue& l) {
    lues.push_back(l);
    return false;
  }));
  // The record and its twin; the catalogue pair belongs to class 0 and is not visited.
  ASSERT_EQ(lues.size(), 2u);
  EXPECT_EQ(lues[0], (TContrainteMatiereLue{TContrainteMatiereClasse::Numero(base, classe, s1, s2, 4), classe, s1, s2, 4, 3}));
  TContrainteMatiereLue lue;
  EXPECT_FALSE(source->LireContrainte(999, lue));
}

// The engine's read of a class's constraints is kept between changes of the table: each
// creation, change of maximum, rollback and deletion is read at the next call, and each class
// keeps its own.
TEST_F(ContraintesMatiereClasse, TheEnginesReadOfAClassFollowsEachChangeOfTheTable) {
  // The same reader serves the whole test. A new one for each step would have nothing kept, and an
  // outdated list could not show.
  TSourceMatieresMoteurBase moteur(contexte, 0);
  const auto cles = [&](std::uint32_t c) {
    std::vector<TCle> v;
    for (const TContrainteMatiereMoteur& k : moteur.ContraintesDeClasse(c))
      v.emplace_back(k.Classe, k.Matiere1, k.Matiere2, k.Genre, k.MaxHeures);
    return v;
  };
  // Reading before the first creation makes the empty list a kept one too, which the creation must
  // then replace.
  EXPECT_TRUE(cles(classe).empty());
  Contrainte(classe, s1, s2, 4, 3);
  EXPECT_EQ(cles(classe), (std::vector<TCle>{{classe, s1, s2, 4, 3}, {classe, s2, s1, 4, 3}}));
  const std::uint32_t n = TContrainteMatiereClasse::Numero(base, classe, s1, s2, 4);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TContrainteMatiereClasse::ModifierMaxHeuresNumero(base, n, 5, &r));
  EXPECT_EQ(cles(classe), (std::vector<TCle>{{classe, s1, s2, 4, 5}, {classe, s2, s1, 4, 5}}));
  const std::uint32_t autre = Classe();
  (void)ContrainteSeule(autre, s1, s2, 1);
  EXPECT_EQ(cles(autre), (std::vector<TCle>{{autre, s1, s2, 1, 0}}));
  EXPECT_EQ(cles(classe).size(), 2u);
  {
    TTransactionGardee essai(base->DebuterTransaction(false));
    (void)ContrainteSeule(autre, s2, s1, 3);
    // This read, made inside the transaction, sees the uncommitted record and may keep it. Without
    // it the read after the rollback would prove nothing, as the older list would still be right.
    EXPECT_EQ(cles(autre), (std::vector<TCle>{{autre, s1, s2, 1, 0}, {autre, s2, s1, 3, 0}}));
    essai.Annuler();
  }
  EXPECT_EQ(cles(autre), (std::vector<TCle>{{autre, s1, s2, 1, 0}}));
  // Deleting n takes its twin as well, so the class's list goes from two entries to none.
  EXPECT_TRUE(TContrainteMatiereClasse::SupprimerNumero(base, n, false, &r));
  EXPECT_TRUE(cles(classe).empty());
  // The table still holds the catalogue pair made with the first constraint, but the engine
  // receives nothing for class 0.
  EXPECT_TRUE(moteur.ContraintesDeClasse(0).empty());
  // A class number far past the others is kept apart from them, and followed the same way.
  constexpr std::uint32_t loin = 100000;
  EXPECT_TRUE(cles(loin).empty());
  (void)ContrainteSeule(loin, s1, s2, 2);
  EXPECT_EQ(cles(loin), (std::vector<TCle>{{loin, s1, s2, 2, 0}}));
  EXPECT_EQ(cles(autre), (std::vector<TCle>{{autre, s1, s2, 1, 0}}));
}

// A source installed in place of the base's, without stamp: the engine reads it at each call.
class TSourceSansEstampille : public ISourceMatieresClasses {
 public:
  // Public and changed in place by the test, with nothing to tell the reader that it changed.
  std::vector<TContrainteMatiereLue> Contraintes;
  std::uint32_t PoidsRelation(std::uint32_t, std::uint32_t) override { return 1; }
  std::vector<std::uint32_t> MatieresDeClasse(std::uint32_t) override { return {}; }
  bool PourChaqueContrainteDeClasse(std::uint32_t classe,
                                    const std::function<bool(const TContrainteMatiereLue&)>& visite) override {
    // Stops at the first record of the class for which the visitor answers true and passes that
    // answer on.
    for (const TContrainteMatiereLue& c : Contraintes)
      if (c.Classe == classe && visite(c)) return true;
    return false;
  }
  bool LireContrainte(std::uint32_t, TContrainteMatiereLue&) override { return false; }
};

TEST_F(ContraintesMatiereClasse, TheEngineReadsASourceWithoutStampAtEachCall) {
  TSourceMatieresMoteurBase moteur(contexte, 0);
  Contrainte(classe, s1, s2, 4);
  // The base's list is read once before the replacement, so there is a kept list that must not be
  // served in its place.
  EXPECT_EQ(moteur.ContraintesDeClasse(classe).size(), 2u);
  TSourceSansEstampille essai;
  essai.Contraintes = {{7, classe, s1, s2, 1, 0}};
  InstallerSourceMatieresClasses(contexte, 0, &essai);
  const auto genres = [&] {
    std::vector<std::uint32_t> v;
    for (const TContrainteMatiereMoteur& k : moteur.ContraintesDeClasse(classe)) v.push_back(k.Genre);
    return v;
  };
  EXPECT_EQ(genres(), std::vector<std::uint32_t>{1});
  // The kind changes without any write to the base, so only a fresh read of the source can give 2
  // instead of 1.
  essai.Contraintes[0].Genre = 2;
  EXPECT_EQ(genres(), std::vector<std::uint32_t>{2});
  // The local source is withdrawn before it goes out of scope, then the base's own is put back;
  // the next read must give the pair of kind 4 again and nothing of the replacement.
  InstallerSourceMatieresClasses(contexte, 0, nullptr);
  InstallerSourceMatieresClassesDeBase(contexte, 0);
  EXPECT_EQ(genres(), (std::vector<std::uint32_t>{4, 4}));
}

}  // namespace brevanor::test
