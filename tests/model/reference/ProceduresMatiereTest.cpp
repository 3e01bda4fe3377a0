// The procedures of the subject orders, over the subject kind: a code and a label unique
// together, a colour, a discipline and a number of students per group; the empty subject
// (empty code and label) is protected.
#include <gtest/gtest.h>

#include <cstddef>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/OutilsCours.h"
#include "model/OutilsOrdres.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"

namespace brevanor::test {

// Runs the subject procedures against a small base that SetUp rebuilds for each test: one
// discipline and three subjects, one of them with empty code and label. The single-subject
// procedures take the table and no number, and act on the subject its cursor stands on, so a test
// calls AllerA first; a successful creation moves that cursor to the new subject. The array
// procedures take their subjects from the caller's array instead. Refusals are checked twice, by
// the false answer and by the codes in the result, and the records are then read back by number to
// see what was really written.
class ProceduresMatiere : public BaseGenresEssai {
 protected:
  void SetUp() override {
    // The lookup by name keeps the kind from being registered again when an earlier test in the
    // same process already did it. It must be known before AjouterNombre below adds a discipline
    // of that kind.
    if (GenreParNom(GenreDisciplineEssai.Nom) == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(GenreDisciplineEssai)) << DefautDeclaration(GenreDisciplineEssai);
    }
    BaseGenresEssai::SetUp();
    matieres = Table(GenreMatiere);
    ASSERT_NE(matieres, nullptr);
    discipline = AjouterNombre(GenreDisciplineEssai, 1);
    vide = Matiere("", "");
    maths = Matiere("MATHS", "Mathématiques");
    histoire = Matiere("HIST", "Histoire");
  }
  // Adds the record directly rather than through CreerMatiere, so the starting subjects do not
  // depend on the procedures under test. Fields other than code and label keep the defaults of
  // TypeMatiere.
  std::uint32_t Matiere(std::string_view code, std::string_view libelle) {
    TypeMatiere m;
    EcrireTexteCourt(&m.Code, 6, code);
    EcrireTexteCourt(&m.Libelle, 30, libelle);
    return Ajouter(GenreMatiere, &m);
  }
  TypeMatiere Lue(std::uint32_t numero) const {
    TypeMatiere m;
    TypeQo::LireArticle(matieres->Curseur(), numero, &m);
    return m;
  }
  std::string CodeDe(std::uint32_t numero) const {
    const TypeMatiere m = Lue(numero);
    return LireTexteCourt(&m.Code);
  }
  std::string LibelleDe(std::uint32_t numero) const {
    const TypeMatiere m = Lue(numero);
    return LireTexteCourt(&m.Libelle);
  }
  std::uint32_t Courante() const { return TypeQo::ArticleCourant(matieres->Curseur()); }
  // Has to return void, because ASSERT_TRUE leaves the function with a plain return.
  void AllerA(std::uint32_t numero) const { ASSERT_TRUE(TypeQo::AllerA(matieres->Curseur(), numero)); }
  static std::vector<std::uint32_t> Contenu(const TArrayOfNumero& t) {
    std::vector<std::uint32_t> v;
    for (std::int32_t i = 0; i < t.NombreElements(); ++i) v.push_back(t.ElementDeRang(i));
    return v;
  }

  TNetGenre* matieres = nullptr;
  std::uint32_t discipline = 0, vide = 0, maths = 0, histoire = 0;
};

TEST_F(ProceduresMatiere, CreationMakesTheNewSubjectCurrentAndCutsCodeAndLabel) {
  TResultatParCode* r = nullptr;
  AllerA(maths);
  // The code has seven characters and six are kept; É counts as one of them although UTF-8 stores
  // it in two bytes. The label goes from 35 characters to 30.
  ASSERT_TRUE(CreerMatiere(matieres, "ÉCOLE12", std::string(35, 'L'), &r)) << Codes(r);
  const std::uint32_t cree = Courante();
  EXPECT_NE(cree, maths);
  EXPECT_EQ(CodeDe(cree), "ÉCOLE1");
  EXPECT_EQ(LibelleDe(cree), std::string(30, 'L'));

  // The same label and code again: 37 with the subject found, the current subject unchanged.
  EXPECT_FALSE(CreerMatiere(matieres, "HIST", "Histoire", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleMatiere, 37, histoire}));
  EXPECT_EQ(Courante(), cree);
  // Without a result place the answer alone tells it.
  EXPECT_FALSE(CreerMatiere(matieres, "HIST", "Histoire"));

  // Check only: no subject is made, so none becomes current and the answer is false.
  EXPECT_FALSE(CreerMatiere(matieres, "GEO", "Géographie", &r, 1));
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(Courante(), cree);
  // Three subjects from SetUp plus the one creation that succeeded; the two duplicates and the
  // check added nothing.
  EXPECT_EQ(matieres->NombreArticles(), 4u);

  TypeMatiere modele = Lue(histoire);
  EcrireTexteCourt(&modele.Code, 6, "HIST2");
  modele.CouleurMatiere = 0x00FF00;
  // Accepted although the label is still "Histoire": only the pair of code and label must be
  // unique, and HIST2 makes it a new one. The same model a second time is a duplicate, hence 37.
  ASSERT_TRUE(CreerMatiereSurModele(matieres, &modele, &r)) << Codes(r);
  EXPECT_EQ(Lue(Courante()).CouleurMatiere, 0x00FF00u);
  EXPECT_EQ(CodeDe(Courante()), "HIST2");
  EXPECT_FALSE(CreerMatiereSurModele(matieres, &modele, &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 37u);
}

TEST_F(ProceduresMatiere, ChangesOfTheCurrentSubjectAndOfTheEmptyOne) {
  TResultatParCode* r = nullptr;
  AllerA(maths);
  ASSERT_TRUE(ModifierCodeMatiere(matieres, "MATHEMA", &r)) << Codes(r);
  EXPECT_EQ(CodeDe(maths), "MATHEM");
  ASSERT_TRUE(ModifierLibelleMatiere(matieres, "Maths", &r)) << Codes(r);
  ASSERT_TRUE(ModifierCouleurMatiere(matieres, 0x0000FF, &r));
  ASSERT_TRUE(ModifierEffectifParGroupeMatiere(matieres, 24, &r));
  ASSERT_TRUE(ModifierDisciplineMatiere(matieres, discipline, &r)) << Codes(r);
  const TypeMatiere m = Lue(maths);
  EXPECT_EQ(LireTexteCourt(&m.Libelle), "Maths");
  EXPECT_EQ(m.CouleurMatiere, 0x0000FFu);
  EXPECT_EQ(m.EffectifParGroupe, 24u);
  EXPECT_EQ(m.Discipline, discipline);
  // No discipline has the number 4242, since the base holds a single one, so the reference is
  // refused with 11.
  EXPECT_FALSE(ModifierDisciplineMatiere(matieres, 4242, &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 11u);
  // Check only: answered, nothing written.
  EXPECT_TRUE(ModifierEffectifParGroupeMatiere(matieres, 30, &r, 1));
  EXPECT_EQ(Lue(maths).EffectifParGroupe, 24u);

  AllerA(vide);
  EXPECT_FALSE(ModifierCodeMatiere(matieres, "X", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleMatiere, 8, vide}));
  EXPECT_FALSE(ModifierLibelleMatiere(matieres, "Rien", &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 8u);
  EXPECT_FALSE(SupprimerMatiere(matieres, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleMatiere, 38, vide}));
  EXPECT_EQ(matieres->NombreArticles(), 3u);
  // The second argument lifts the protection of the empty subject: with false the deletion gave 38
  // and left three subjects, with true it leaves two.
  EXPECT_TRUE(SupprimerMatiere(matieres, true, &r)) << Codes(r);
  EXPECT_EQ(matieres->NombreArticles(), 2u);

  // The subject that was current has just been deleted, so the cursor must be placed again before
  // the next deletion.
  AllerA(histoire);
  EXPECT_TRUE(SupprimerMatiere(matieres, false, &r));
  EXPECT_EQ(matieres->NombreArticles(), 1u);
}

TEST_F(ProceduresMatiere, ArrayProceduresLeaveTheRefusedInTheCallersArray) {
  TResultatParCode* r = nullptr;
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  // An empty array counts as success and leaves no result.
  EXPECT_TRUE(ModifierCouleurTableauMatieres(matieres, *tableau, 0x123456, &r));
  EXPECT_EQ(r, nullptr);

  // The protected subject stands in the middle on purpose: histoire, after it, is still coloured,
  // which shows that a refusal does not stop the pass. Subjects that were changed leave the array.
  for (std::uint32_t n : {maths, vide, histoire}) tableau->Ajouter(n);
  EXPECT_FALSE(ModifierCouleurTableauMatieres(matieres, *tableau, 0x123456, &r));
  EXPECT_EQ(Contenu(*tableau), std::vector<std::uint32_t>{vide});
  EXPECT_EQ(Codes(r).CodeSecondaire, 4u);
  EXPECT_EQ(Lue(maths).CouleurMatiere, 0x123456u);
  EXPECT_EQ(Lue(histoire).CouleurMatiere, 0x123456u);
  EXPECT_EQ(Lue(vide).CouleurMatiere, 0u);

  // The refused subject is still in the array and would be refused again here.
  tableau->Vider();
  for (std::uint32_t n : {maths, histoire}) tableau->Ajouter(n);
  EXPECT_TRUE(ModifierEffectifParGroupeTableauMatieres(matieres, *tableau, 12, &r)) << Codes(r);
  EXPECT_EQ(Contenu(*tableau), std::vector<std::uint32_t>{});
  EXPECT_EQ(Lue(histoire).EffectifParGroupe, 12u);

  // No emptying is needed, as the full success above left nothing behind. One unknown number makes
  // the answer false, yet maths receives its discipline.
  for (std::uint32_t n : {maths, 4242u}) tableau->Ajouter(n);
  EXPECT_FALSE(ModifierDisciplineTableauMatieres(matieres, *tableau, discipline));
  EXPECT_EQ(Contenu(*tableau), std::vector<std::uint32_t>{4242});
  EXPECT_EQ(Lue(maths).Discipline, discipline);
}

TEST_F(ProceduresMatiere, AKindWithoutTheOrderOrATableAnswersFalse) {
  TResultatParCode* r = nullptr;
  AllerA(maths);
  // A table of a kind that declares no change of code and label together.
  EXPECT_FALSE(ModifierCodeEtLibelleMatiere(Table(GenreLibelleEssai), "M", "M", &r));
  EXPECT_EQ(r, nullptr);
  EXPECT_FALSE(CreerMatiere(nullptr, "A", "B", &r));
  EXPECT_EQ(TableMatiere(base), Table(GenreMatiereEssai));
}

// The shape every procedure is built on: a parameter its order does not publish is a fault of
// the declaration, and an order built but never run is freed with the procedure, unchanged.
TEST_F(ProceduresMatiere, ProcedureShapeRefusesAnUnpublishedParameterAndFreesAnOrderNotRun) {
  AllerA(maths);
  // The exception comes from setting the parameter, before any Executer.
  EXPECT_THROW(TProcedureOrdre(matieres, "TOrdreModifierCodeMatiere", 0).Cardinal("Couleur", 1), std::logic_error);
  {
    // The block ends the procedure's life before the label is read, so the check below also covers
    // its destruction.
    TProcedureOrdre p(matieres, "TOrdreModifierLibelleMatiere", 0);
    ASSERT_NE(p.Ordre(), nullptr);
    p.Chaine("Libelle", "Jamais");
  }
  EXPECT_EQ(LibelleDe(maths), "Mathématiques");
  TResultatParCode* r = nullptr;
  // The last argument of Chaine is the length kept: 3 turns "Algèbre" into "Alg".
  EXPECT_TRUE(TProcedureOrdre(matieres, "TOrdreModifierLibelleMatiere", 0).Chaine("Libelle", "Algèbre", 3).Executer(&r))
      << Codes(r);
  EXPECT_EQ(LibelleDe(maths), "Alg");
}

}  // namespace brevanor::test
