// Subject-resource softening relations: creation and its refusals, the protected default
// record, the question the subject softenings ask, the stored form with idents, and the check
// that deletes a relation whose class is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "engine/OutilsMatieresClasses.h"
#include "engine/constraints/softenings/RelationsAssouplissementMatiere.h"
#include "engine/constraints/softenings/Violations.h"
#include "model/OutilsFusion.h"
#include "model/timetable/Contraintes.h"

namespace brevanor::test {

namespace {

// Each test runs against a base that holds one class and one subject. Changes go mostly through
// orders created by name, whose parameters are set by position and whose outcome comes back as a
// triple of codes, all zero on success. The tests then look at the table itself, through its
// record count or the number found for a diagnostic, genre, resource and subject, since the codes
// alone do not prove what was written. Other tests remove or copy records underneath the
// relations, to see how checks and merges treat the numbers they hold.
class RelationsAssouplissementMatiere : public BaseMatieresClasses {
 protected:
  void SetUp() override {
    BaseMatieresClasses::SetUp();
    classe = Classe();
    maths = Matiere("Maths");
  }
  TNetGenre* Table() const { return TableRelationsAssouplissement(base); }
  // Mode 0 carries the order out; mode 1 only checks it and leaves the table as it was.
  TOrdreDBReseauModal* Ordre(const char* nom, std::uint8_t mode = 0) {
    return CreerOrdreGenre(GenreRelationAssouplissementMatiereRessource, nom, Table(), mode);
  }
  // The four values are told apart by their index alone: diagnostic, resource genre, resource,
  // subject. Two of them swapped would still compile and would ask for another relation.
  TTroisCodes Creer(std::uint8_t diagnostic, std::uint8_t genre, std::uint32_t ressource, std::uint32_t matiere,
                    std::uint8_t mode = 0) {
    TOrdreDBReseauModal* o = Ordre("TOrdreCreerRelationAssouplissementMatiereRessource", mode);
    o->SetCardinal(0, diagnostic);
    o->SetCardinal(1, genre);
    o->SetCardinal(2, ressource);
    o->SetCardinal(3, matiere);
    return ExecuterOrdreCodes(o);
  }
  // The target number is set through the single-record order type, hence the cast. It is
  // unchecked, so the name given must be that of such an order. Boolean 0 is the force flag, which
  // the default record needs before it can be deleted.
  TTroisCodes Supprimer(std::uint32_t numero, bool forcer) {
    auto* o = static_cast<TOrdreDBReseauUnitaire*>(Ordre("TOrdreSupprimerRelationAssouplissementMatiereRessource"));
    o->SetNumeroCible(numero);
    o->SetBooleen(0, forcer);
    return ExecuterOrdreCodes(o);
  }
  std::uint32_t classe = 0, maths = 0;
};

}  // namespace

TEST_F(RelationsAssouplissementMatiere, CreationsRefusalsAndTheSofteningsQuestion) {
  // A check that passes gives the same zero triple as a real creation, so only the record count on
  // the next line tells the two apart.
  EXPECT_EQ(Creer(DiagSuccessionMatiere, 2, classe, maths, 1), TTroisCodes{});  // checked only: nothing written
  EXPECT_EQ(Table()->NombreArticles(), 0u);
  EXPECT_EQ(Creer(DiagSuccessionMatiere, 2, classe, maths), TTroisCodes{});
  const std::uint32_t relation = NumeroRelationAssouplissement(base, DiagSuccessionMatiere, 2, classe, maths);
  ASSERT_NE(relation, 0u);
  // The three creations run while this list is being built, after the relation exists. In each
  // refusal the second code gives the reason and the third the number at fault: 37 with the
  // existing relation for a duplicate, 42 with 999 for an unknown class, 27 with 999 for an
  // unknown subject.
  const std::vector<std::pair<TTroisCodes, TTroisCodes>> cas{
      {Creer(DiagSuccessionMatiere, 2, classe, maths), {84, 37, relation}},
      {Creer(DiagSuccessionMatiere, 2, 999, maths), {84, 42, 999}},
      {Creer(DiagSuccessionMatiere, 2, classe, 999), {84, 27, 999}},
  };
  for (const auto& [obtenu, attendu] : cas) EXPECT_EQ(obtenu, attendu);

  TRelationsAssouplissementBase relations(base);
  EXPECT_TRUE(relations.ExisteRelationAssouplissement(DiagSuccessionMatiere, 2, classe, maths));
  // Same class and subject under another diagnostic: the diagnostic is part of the key, so nothing
  // is found.
  EXPECT_FALSE(relations.ExisteRelationAssouplissement(DiagMatieresIncompatiblesJournee, 2, classe, maths));
  EXPECT_TRUE(ExisteRelationDuDiagnostic(base, DiagSuccessionMatiere));
  EXPECT_FALSE(ExisteRelationDuDiagnostic(base, DiagMaximumHoraireMatiereJourneeAB));

  // The stored form: 16 bytes, the class and the subject as idents.
  EXPECT_EQ(Table()->GetTailleArticle(), 16u);
  TypeRelationAssouplissementMatiereRessource r;
  ASSERT_TRUE(TypeQo::LireArticle(Table()->Curseur(), relation, &r));
  // In memory the record holds table numbers; the serialised one holds idents. Byte 4 is the
  // diagnostic, byte 5 the resource genre, bytes 8 to 11 the class ident and bytes 12 to 15 the
  // subject ident.
  std::array<std::uint8_t, 16> reseau{};
  ASSERT_EQ(Table()->SerialiserArticle(&r, reseau.data(), 1), nullptr);
  std::uint32_t identClasse = 0, identMatiere = 0, lu = 0;
  ASSERT_TRUE(TableDuGenre(base, "CLASSE")->IdentDeNumero(classe, identClasse));
  ASSERT_TRUE(TableDuGenre(base, "MATIERE")->IdentDeNumero(maths, identMatiere));
  std::memcpy(&lu, &reseau[8], 4);
  EXPECT_EQ(lu, identClasse);
  std::memcpy(&lu, &reseau[12], 4);
  EXPECT_EQ(lu, identMatiere);
  EXPECT_EQ(reseau[4], DiagSuccessionMatiere);
  EXPECT_EQ(reseau[5], 2u);
}

TEST_F(RelationsAssouplissementMatiere, TheDefaultRecordIsProtected) {
  // The default record points at the empty class and the empty subject, so both are created before
  // the order that refers to them.
  ClasseVide();
  MatiereVide();
  EXPECT_EQ(ExecuterOrdreCodes(Ordre("TOrdreCreerRelationsAssouplissementsMatieresRessourcesParDefaut")), TTroisCodes{});
  // The second run succeeds too and adds nothing: the count stays at 1.
  EXPECT_EQ(ExecuterOrdreCodes(Ordre("TOrdreCreerRelationsAssouplissementsMatieresRessourcesParDefaut")), TTroisCodes{});
  ASSERT_EQ(Table()->NombreArticles(), 1u);
  const std::uint32_t defaut =
      NumeroRelationAssouplissement(base, 0, 2, TAccesClasses::NumeroVide(base), TMatiere::NumeroVide(base));
  ASSERT_NE(defaut, 0u);
  // Without the force flag the deletion is refused with code 38 and the record's own number, and
  // the record stays.
  EXPECT_EQ(Supprimer(defaut, false), (TTroisCodes{84, 38, defaut}));
  EXPECT_TRUE(Table()->Existe(defaut));
  EXPECT_EQ(Supprimer(defaut, true), TTroisCodes{});
  EXPECT_FALSE(Table()->Existe(defaut));
  // The table's default content (a new base) is its default record.
  Table()->Initialiser();
  EXPECT_EQ(Table()->NombreArticles(), 1u);
  EXPECT_NE(NumeroRelationAssouplissement(base, 0, 2, TAccesClasses::NumeroVide(base), TMatiere::NumeroVide(base)),
            0u);
}

TEST_F(RelationsAssouplissementMatiere, TheArrayDeletionAnswersUnderBothItsNames) {
  ASSERT_EQ(Creer(DiagSuccessionMatiere, 2, classe, maths), TTroisCodes{});
  ASSERT_EQ(Creer(DiagMatieresIncompatiblesJournee, 2, classe, maths), TTroisCodes{});
  const std::array<std::pair<const char*, std::uint8_t>, 2> cas{{
      {"TOrdreSupprimerTableauDeRelationsAssouplissementsMatieresRessources", DiagSuccessionMatiere},
      {"TOrdreSupprimerTableauDeRelationsAssouplissementMatiereRessource", DiagMatieresIncompatiblesJournee},
  }};
  // Each name deletes a different relation, so the table ends up empty only if both names reach a
  // working order.
  for (const auto& [nom, diagnostic] : cas) {
    // The order receives a bare pointer to this array, so the handle has to live until the order
    // has been executed.
    auto tableau = CreerPossede<TArrayOfNumero>();
    (void)tableau->Ajouter(NumeroRelationAssouplissement(base, diagnostic, 2, classe, maths));
    EXPECT_EQ(ExecuterOrdreCodes(CreerOrdreGenre(GenreRelationAssouplissementMatiereRessource, nom, Table(), 0,
                                                 tableau.get())),
              TTroisCodes{})
        << nom;
  }
  EXPECT_EQ(Table()->NombreArticles(), 0u);
}

TEST_F(RelationsAssouplissementMatiere, ARelationWhoseClassIsGoneIsDeletedByItsCheck) {
  ASSERT_EQ(Creer(DiagSuccessionMatiere, 2, classe, maths), TTroisCodes{});
  const std::uint32_t relation = NumeroRelationAssouplissement(base, DiagSuccessionMatiere, 2, classe, maths);
  TNetGenre* classes = TableDuGenre(base, "CLASSE");
  // The class is deleted straight from its table through the cursor, which leaves the relation
  // pointing at a number that no longer exists.
  ASSERT_TRUE(classes->AllerA(classe));
  ASSERT_EQ(classes->SupprimerArticleCourant(), nullptr);
  // With false the check reports the bad resource number and keeps the relation; with true it also
  // deletes it.
  EXPECT_NE(VerifierTableMatieresClasses(Table(), false)
                .find("NumeroRessource incorrect pour la RelationAssouplissementMatiereRessource"),
            std::string::npos);
  EXPECT_TRUE(Table()->Existe(relation));
  const std::string texte = VerifierTableMatieresClasses(Table(), true);
  EXPECT_NE(texte.find("Suppression de la RelationAssouplissementMatiereRessource"), std::string::npos) << texte;
  EXPECT_FALSE(Table()->Existe(relation));
}

// A subject constraint deleted takes the violations of the classes that break it.
TEST_F(RelationsAssouplissementMatiere, ASubjectConstraintGoesWithTheViolationsOfItsClasses) {
  const std::uint32_t physique = Matiere("Physique");
  Contrainte(classe, maths, physique, 1);
  const std::uint32_t contrainte = TContrainteMatiereClasse::Numero(base, classe, maths, physique, 1);
  ASSERT_NE(contrainte, 0u);
  TypeArticleViolation v;
  v.Identite.Genre = 2;
  v.Identite.Ressource = classe;
  v.Identite.DernierJour = 4;
  v.Identite.Diagnostic = DiagSuccessionMatiere;
  v.Identite.ContrainteMatiere = contrainte;
  v.SemainesViolees.Inclure(3);
  const std::uint32_t violation = Ajouter(GenreViolation, &v);
  // The same record is reused for a second violation of the same class, days and week. It differs
  // by its diagnostic and by a constraint number of 0, so it must survive the deletion.
  v.Identite.Diagnostic = DiagPlageHoraireGarantie;
  v.Identite.ContrainteMatiere = 0;
  const std::uint32_t autre = Ajouter(GenreViolation, &v);
  TResultatParCode* r = nullptr;
  // The final 1 asks for a check only: the call succeeds but the violation is still there.
  ASSERT_TRUE(TContrainteMatiereClasse::SupprimerNumero(base, contrainte, false, &r, 1));
  EXPECT_TRUE(TableViolations(base)->Existe(violation));  // checked only
  ASSERT_TRUE(TContrainteMatiereClasse::SupprimerNumero(base, contrainte, false, &r)) << TexteResultat(r);
  EXPECT_FALSE(TableViolations(base)->Existe(violation));
  EXPECT_TRUE(TableViolations(base)->Existe(autre));
  Liberer(r);
}

}  // namespace brevanor::test

namespace brevanor::test {

// A relation made present or absent: created when missing, deleted when there, nothing in the
// other cases (a missing one made absent included); checked only, nothing written.
TEST_F(RelationsAssouplissementMatiere, DefiningARelationCreatesOrDeletesItOnce) {
  TResultatParCode* r = nullptr;
  struct Cas {
    bool Present;
    std::uint8_t Mode;
    bool ExisteApres;
  };
  // The rows build on one another: each starts from the table the previous one left. The fourth
  // asks for a relation that already exists and still succeeds, where the creation order would
  // answer 37; the fifth only checks a deletion, so the relation remains until the sixth.
  const Cas cas[] = {{false, 0, false}, {true, 1, false}, {true, 0, true}, {true, 0, true},
                     {false, 1, true},  {false, 0, false}};
  for (const Cas& c : cas) {
    EXPECT_TRUE(DefinirRelationAssouplissement(base, DiagSuccessionMatiere, 2, classe, maths, c.Mode, &r, c.Present));
    EXPECT_EQ(NumeroRelationAssouplissement(base, DiagSuccessionMatiere, 2, classe, maths) != 0, c.ExisteApres)
        << c.Present << " " << int(c.Mode);
    EXPECT_LE(Table()->NombreArticles(), 1u);
  }
  // A refusal (no such subject) is added to the result.
  EXPECT_FALSE(DefinirRelationAssouplissement(base, DiagSuccessionMatiere, 2, classe, 999, 0, &r, true));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCode(), ModuleRelationAssouplissementMatiereRessource);
  EXPECT_EQ(r->GetCodeSecondaire(), 27u);
  Liberer(r);
}

// The walks and lists by resource and by subject, on numbers and on the current records; the
// dump shows the resource under its genre's name.
TEST_F(RelationsAssouplissementMatiere, WalksListsAndDump) {
  const std::uint32_t autreClasse = Classe();
  const std::uint32_t francais = Matiere("Français");
  ASSERT_EQ(Creer(DiagSuccessionMatiere, 2, classe, maths), TTroisCodes{});
  const std::uint32_t a = NumeroRelationAssouplissement(base, DiagSuccessionMatiere, 2, classe, maths);
  ASSERT_EQ(Creer(DiagMatieresIncompatiblesJournee, 2, classe, francais), TTroisCodes{});
  const std::uint32_t b = NumeroRelationAssouplissement(base, DiagMatieresIncompatiblesJournee, 2, classe, francais);
  ASSERT_EQ(Creer(DiagSuccessionMatiere, 2, autreClasse, maths), TTroisCodes{});
  const std::uint32_t c = NumeroRelationAssouplissement(base, DiagSuccessionMatiere, 2, autreClasse, maths);
  // Both sides are sorted, so the comparison does not depend on the order in which the lists
  // return their numbers.
  const auto trie = [](std::vector<std::uint32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(trie(RelationsAssouplissementDeRessource(base, 2, classe)), trie({a, b}));
  EXPECT_EQ(trie(RelationsAssouplissementDeMatiere(base, maths)), trie({a, c}));
  std::vector<std::uint32_t> vus;
  // The visitor answers true for c alone, and the walk passes that answer on: true for the other
  // class, whose one relation is c, false for the second subject, where only b is visited.
  const auto noter = [&](std::uint32_t n, const TypeRelationAssouplissementMatiereRessource&) {
    vus.push_back(n);
    return n == c;
  };
  // The walk takes no resource number: it reads the current record of the class table, which must
  // be positioned first.
  ASSERT_TRUE(TableDuGenre(base, "CLASSE")->AllerA(autreClasse));
  EXPECT_TRUE(ParcourirRelationsDeRessourceCourante(base, 2, noter));
  EXPECT_EQ(vus, std::vector<std::uint32_t>{c});
  vus.clear();
  ASSERT_TRUE(TMatiere::Table(base)->AllerA(francais));
  EXPECT_FALSE(ParcourirRelationsDeMatiereCourante(base, noter));
  EXPECT_EQ(vus, std::vector<std::uint32_t>{b});

  EXPECT_EQ(DecrireArticle(Table(), a, 0x3Full << 3, {}, 0, 0),
            "RelationAssouplissementMatiereRessource : " + std::to_string(DiagSuccessionMatiere) +
                " Classe = " + std::to_string(classe) + "; Matiere = " + std::to_string(maths) + ";");
}

// Merged from another base: a relation whose subject has no counterpart is left out; once the
// class and the subject are merged, the relation is created on them, and found again by a
// second merge.
TEST_F(RelationsAssouplissementMatiere, MergeTranslatesTheResourceAndTheSubject) {
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypeClasse cl;
  TAccesClasses::LireArticle(base, classe, cl);
  // Ident and position belong to the first base, so they are cleared before the copy is added to
  // the other one.
  cl.Ident = 0;
  cl.Position = 0;
  TypeMatiere m;
  ASSERT_TRUE(TMatiere::Lire(base, maths, m));
  m.Ident = 0;
  m.Position = 0;
  TypeRelationAssouplissementMatiereRessource r;
  r.Diagnostic = DiagSuccessionMatiere;
  // These are the numbers the copies received in the other base; the merge has to translate them
  // into those of the target.
  r.NumeroRessource = AjouterDans(autre, GenreTableClasse, &cl);
  r.NumeroMatiere = AjouterDans(autre, GenreMatiere, &m);
  (void)AjouterDans(autre, GenreRelationAssouplissementMatiereRessource, &r);
  const std::size_t avant = Table()->NombreArticles();

  // The subject genre is left out of this merge, so the relation's subject cannot be translated
  // and the count does not move.
  Liberer(FusionnerGenres(base, autre, {&GenreTableClasse, &GenreRelationAssouplissementMatiereRessource}));
  EXPECT_EQ(Table()->NombreArticles(), avant);
  // The first pass creates the relation on the existing class and subject; the second finds it
  // again, so the count is still one above the start.
  for (int fois = 0; fois < 2; ++fois) {
    TResultat* e =
        FusionnerGenres(base, autre, {&GenreTableClasse, &GenreMatiere, &GenreRelationAssouplissementMatiereRessource});
    EXPECT_EQ(e, nullptr) << TexteResultat(e);
    Liberer(e);
    EXPECT_EQ(Table()->NombreArticles(), avant + 1) << fois;
    EXPECT_NE(NumeroRelationAssouplissement(base, DiagSuccessionMatiere, 2, classe, maths), 0u) << fois;
  }
  // Both merges read from the other base, so it is released only at the end.
  Liberer(autre);
}

}  // namespace brevanor::test
