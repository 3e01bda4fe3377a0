/*
 * Runs the orders that create, modify, refine and delete the link between a course and a resource,
 * first against a real base, then through their network form. The fixture supplies one course and
 * one teacher, and the tests build relation records from them, call the order functions and read
 * the stored values back through TRel. Refused calls are checked twice over: by the class of the
 * result left in r, which the test then releases, and by the base being unchanged. The network
 * checks write an order's request to bytes and read it into a second order of the same type.
 */
#include <gtest/gtest.h>

#include "model/OutilsRelations.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "platform/Flux.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TRel = TRelationCoursRessource;

class OrdresRelations : public BaseRelationsEssai {
 protected:
  // The base class goes first, since the course and the teacher are created in the base it
  // prepares. No relation is made here, which is why tests can expect a count of 0 after a
  // refusal.
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    cours = CreerCours(Modele());
    prof = AjouterRessource(GenreProfesseur);
  }
  // Starts from the default record, so fields not set here, such as the weeks, keep their
  // defaults. The course, genre and resource must be filled in: the default record alone is
  // refused on creation.
  TypeRelationCoursRessource ModeleProf(std::uint32_t c) const {
    TypeRelationCoursRessource r = TRel::Initialiser(base);
    r.Cours = c;
    r.GenreRessource = GenreProfesseur;
    r.Ressource = prof;
    return r;
  }
  std::uint32_t NombreRelations() const { return TypeQo::NombreArticles(TRel::Table(base)->Curseur()); }
  // Writes the request without executing the order. The cast is unchecked and relies on the
  // formatter holding a memory stream when it is given a null one. The bytes are returned by
  // value, so they outlive the formatter.
  std::vector<std::uint8_t> RequeteDe(TOrdreReseau* o) {
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    TFSModeRequete::ClasseStatique().Ecrire(o, f.get());
    return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  }
  template <typename T>
  TPossede<T> RelireRequete(const std::vector<std::uint8_t>& octets) {
    TPossede<T> lu = CreerPossede<T>();
    auto f = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
    TFSModeRequete::Lire(lu.get(), f.get());
    // Everything written must be consumed: a reader that skipped a trailing field would otherwise
    // go unnoticed.
    EXPECT_EQ(f->GetPosition(), f->GetTaille());
    return lu;
  }
  std::uint32_t cours = 0, prof = 0;
};

TEST_F(OrdresRelations, CreerModifierEtRelireUneRelation) {
  TResultat* r = nullptr;
  const std::uint32_t cree = CreerRelationCoursRessource(&contexte, 0, ModeleProf(cours), &r);
  ASSERT_NE(cree, 0u) << TexteResultat(r);
  EXPECT_EQ(TRel::GetNumeroRessource(base, cree), prof);
  EXPECT_GT(Lire(cours).DerniereModif, 0.0);  // the course is stamped as changed

  // The order takes a whole record, so the change starts from the stored one; a fresh default
  // would overwrite the other fields too.
  TypeRelationCoursRessource m = Relation(cree);
  m.DomaineRelation = Semaines(2, 4);
  ASSERT_TRUE(ModifierRelationCoursRessource(&contexte, 0, cree, m, &r)) << TexteResultat(r);
  EXPECT_EQ(TRel::GetDomaine(base, cree), Semaines(2, 4));

  // The request travels as idents and reads back into numbers.
  TPossede<TOrdreModifierRelationCoursRessourceSurModele> ordre =
      CreerPossede<TOrdreModifierRelationCoursRessourceSurModele>(&contexte, 0u);
  ordre->Relation = cree;
  ordre->Modele = m;
  const std::vector<std::uint8_t> octets = RequeteDe(ordre.get());
  auto lu = RelireRequete<TOrdreModifierRelationCoursRessourceSurModele>(octets);
  EXPECT_EQ(lu->Relation, cree);
  EXPECT_EQ(TRel::ChampsModifies(lu->Modele, m), 0);

  // A missing relation: the element-missing error.
  EXPECT_FALSE(ModifierRelationCoursRessource(&contexte, 0, 999, m, &r));
  EXPECT_NE(dynamic_cast<TErreurArticleInexistant*>(r), nullptr);
  Liberer(r);
}

TEST_F(OrdresRelations, UnEnregistrementParDefautEstRefuseAvantToutEcriture) {
  TResultat* r = nullptr;
  EXPECT_EQ(CreerRelationCoursRessource(&contexte, 0, TRel::Initialiser(base), &r), 0u);
  EXPECT_NE(dynamic_cast<TErreurArticleInexistant*>(r), nullptr) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(NombreRelations(), 0u);
  // A resource that is not in its genre's table: refused too.
  TypeRelationCoursRessource m = ModeleProf(cours);
  // Only the genre changes: the number is still the teacher's, so it is looked up among the rooms
  // and refused.
  m.GenreRessource = GenreSalle;
  EXPECT_EQ(CreerRelationCoursRessource(&contexte, 0, m, &r), 0u);
  Liberer(r);
  EXPECT_EQ(NombreRelations(), 0u);
}

TEST_F(OrdresRelations, UnModeleQuiNeSeConvertitPasNEstJamaisEcritEnZeros) {
  TPossede<TOrdreCreerRelationCoursRessourceSurModele> ordre =
      CreerPossede<TOrdreCreerRelationCoursRessourceSurModele>(&contexte, 0u);
  ordre->Modele = ModeleProf(cours);
  ordre->Modele.Cours = 4242;  // no such course: no ident to write
  EXPECT_THROW((void)RequeteDe(ordre.get()), platform::EErreurFlux);
  // Executed directly, the order never goes through the writer that threw above, so this shows
  // that execution has its own refusal.
  TResultat* r = ordre->Executer();
  EXPECT_NE(dynamic_cast<TErreurArgumentsInvalides*>(r), nullptr) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(NombreRelations(), 0u);

  // A request naming a course this base does not have cannot be read.
  TPossede<TOrdreCreerRelationCoursRessourceSurModele> bon =
      CreerPossede<TOrdreCreerRelationCoursRessourceSurModele>(&contexte, 0u);
  bon->Modele = ModeleProf(cours);
  std::vector<std::uint8_t> octets = RequeteDe(bon.get());
  // Keeps the unsigned subtraction below from wrapping round on a short request.
  ASSERT_GE(octets.size(), TailleReseauRelationCoursRessource);
  // The model is the tail of the request, so its start is counted back from the end: with 60 bytes
  // and a model of 50, it starts at 10 and the altered byte is at 14.
  const std::size_t cours4 = octets.size() - TailleReseauRelationCoursRessource + 4;
  octets[cours4] = 0x77;
  EXPECT_THROW((void)RelireRequete<TOrdreCreerRelationCoursRessourceSurModele>(octets), platform::EErreurFlux);
}

TEST_F(OrdresRelations, LesPrecisionsSelonLeMasque) {
  TypeRelationCoursRessource m = ModeleProf(cours);
  // Set beforehand so that clearing it is visible.
  m.Ponderation = ponderation;
  const std::uint32_t rel = CreerRelationCoursRessource(&contexte, 0, m);
  ASSERT_NE(rel, 0u);
  TResultat* r = nullptr;
  // Mask 4 with weighting 0 clears the relation's own weighting, nothing else changes.
  ASSERT_TRUE(ModifierPrecisionRelationCoursRessource(&contexte, 0, rel, MPPonderation, "ignoré", 0, 77, 77, &r))
      << TexteResultat(r);
  EXPECT_EQ(TRel::GetNumeroPonderation(base, rel), 0u);
  EXPECT_EQ(TRel::GetNomGroupe(base, rel), "");
  // Mask 8 keeps the first 16 of 20 characters.
  ASSERT_TRUE(ModifierPrecisionRelationCoursRessource(&contexte, 0, rel, MPNomGroupe, "ABCDEFGHIJKLMNOPQRST", 0, 0, 0));
  // P is the sixteenth letter; Q to T are dropped and the call still answers true.
  EXPECT_EQ(TRel::GetNomGroupe(base, rel), "ABCDEFGHIJKLMNOP");
  // A subject that does not exist: invalid arguments; a missing relation: element missing.
  EXPECT_FALSE(ModifierPrecisionRelationCoursRessource(&contexte, 0, rel, MPMatiere, "", 0, 0, 555, &r));
  EXPECT_NE(dynamic_cast<TErreurArgumentsInvalides*>(r), nullptr);
  Liberer(r);
  EXPECT_FALSE(ModifierPrecisionRelationCoursRessource(&contexte, 0, 999, MPNomGroupe, "x", 0, 0, 0, &r));
  EXPECT_NE(dynamic_cast<TErreurArticleInexistant*>(r), nullptr);
  Liberer(r);

  // On the wire only the fields of the mask travel; the others read back reset.
  TPossede<TOrdreModifierPrecisionRelationCoursRessource> ordre =
      CreerPossede<TOrdreModifierPrecisionRelationCoursRessource>(&contexte, 0u);
  ordre->Relation = rel;
  ordre->Masque = MPMatiere | MPNomGroupe;
  ordre->Matiere = matiere;
  // Given a value although the mask omits it, so the 0 read back proves it did not travel.
  ordre->Ponderation = ponderation;
  ordre->NomGroupe = "G2";
  auto lu = RelireRequete<TOrdreModifierPrecisionRelationCoursRessource>(RequeteDe(ordre.get()));
  EXPECT_EQ(lu->Relation, rel);
  EXPECT_EQ(lu->Matiere, matiere);
  EXPECT_EQ(lu->Ponderation, 0u);
  EXPECT_EQ(lu->NomGroupe, "G2");
}

TEST_F(OrdresRelations, SupprimerEstToutOuRien) {
  const std::uint32_t a = CreerRelationCoursRessource(&contexte, 0, ModeleProf(cours));
  const std::uint32_t c = CreerRelationCoursRessource(&contexte, 0, ModeleProf(cours));
  ASSERT_NE(c, 0u);
  TResultat* r = nullptr;
  // [A, B, C] with B missing: the element-missing error, A and C stay.
  EXPECT_FALSE(SupprimerRelationsCoursRessource(&contexte, 0, {a, 999, c}, &r));
  EXPECT_NE(dynamic_cast<TErreurArticleInexistant*>(r), nullptr) << TexteResultat(r);
  Liberer(r);
  EXPECT_TRUE(TRel::ExisteNumero(base, a));
  EXPECT_TRUE(TRel::ExisteNumero(base, c));
  ASSERT_TRUE(SupprimerRelationsCoursRessource(&contexte, 0, {a, c}, &r)) << TexteResultat(r);
  EXPECT_EQ(NombreRelations(), 0u);

  // The array travels as idents.
  const std::uint32_t d = CreerRelationCoursRessourcePour(&contexte, 0, cours, GenreProfesseur, Semaines(1, 5), prof);
  ASSERT_NE(d, 0u);
  EXPECT_EQ(TRel::GetDomaine(base, d), Semaines(1, 5));
  TPossede<TOrdreSupprimerRelationCoursRessource> ordre =
      CreerPossede<TOrdreSupprimerRelationCoursRessource>(&contexte, 0u);
  ordre->Relations = {d, 12345};
  auto lu = RelireRequete<TOrdreSupprimerRelationCoursRessource>(RequeteDe(ordre.get()));
  // Unlike a model's unknown course, which makes writing throw, an unknown number in the array is
  // written and comes back as 0, keeping its place.
  EXPECT_EQ(lu->Relations, (std::vector<std::uint32_t>{d, 0}));
}

TEST_F(OrdresRelations, EcrireLaRelationCourantePasseParLOrdre) {
  const std::uint32_t rel = CreerRelationCoursRessource(&contexte, 0, ModeleProf(cours));
  TNetGenre* t = TRel::Table(base);
  ASSERT_TRUE(t->AllerA(rel));
  // This edits the table's current record in place, so the table must first be positioned on the
  // relation.
  reinterpret_cast<TypeRelationCoursRessource*>(t->Article())->DomaineRelation = Semaines(7, 8);
  ASSERT_TRUE(EcrireRelationCourante(&contexte, 0));
  EXPECT_EQ(TRel::GetDomaine(base, rel), Semaines(7, 8));
  // A course that does not exist: refused, the stored record as it was.
  ASSERT_TRUE(t->AllerA(rel));
  reinterpret_cast<TypeRelationCoursRessource*>(t->Article())->Cours = 4242;
  EXPECT_FALSE(EcrireRelationCourante(&contexte, 0));
  // Read back by number, the course is still the original although the current record was set to
  // 4242.
  EXPECT_EQ(TRel::GetNumeroCours(base, rel), cours);
}

}  // namespace
