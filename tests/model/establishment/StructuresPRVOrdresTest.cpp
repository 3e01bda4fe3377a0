// The forecast structures' orders on a small school: the creation from a subject-MEF relation,
// the checks of the creations, the field changes and their arrays, and check-only runs that
// leave the base as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/OutilsFusion.h"
#include "model/forecast/OutilsStructuresPRV.h"
#include "model/orders/OrdresGenres.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class StructuresPRVOrdres : public BaseStructuresPRV {};

// A relation gives the structure of its MEF's level for the kind asked when it has hours of
// that kind, else a whole-class structure without duration; a daughter gives its mother's
// subject with its own as sub-subject; a MEF without level gives nothing and succeeds.
TEST_F(StructuresPRVOrdres, ARelationGivesTheStructureOfItsLevelAndHours) {
  const std::uint32_t horsNiveau = Mef("HORS", 20, 0);
  const std::uint32_t sansNiveau = RelationAvecHeures(0, maths, horsNiveau, 3 * UneHeure, 0, 0);
  const std::uint32_t relation = RelationAvecHeures(0, maths, mef, 3 * UneHeure, UneHeure, 0);
  const std::uint32_t fille = RelationAvecHeures(relation, physique, mef, 2 * UneHeure, 0, 0);
  const TypeRelationMatiereMEF lue = Lue(relation);
  struct Cas {
    const char* Nom;
    std::uint32_t Relation;
    std::uint8_t Genre;
    TTroisCodes Attendu;
    bool Cree;
    std::uint32_t SousMatiere = 0;
    std::uint8_t GenreCree = 0;
    double Duree = 0;
  };
  const Cas cas[] = {
      {"a MEF without level", sansNiveau, 0, {}, false},
      {"whole class", relation, 0, {}, true, maths, 0, 3 * UneHeure},
      {"split class", relation, 1, {}, true, maths, 1, UneHeure},
      {"reduced group without its hours", relation, 2, {}, true, maths, 0, 0},
      {"a daughter", fille, 0, {}, true, physique, 0, 2 * UneHeure},
      {"a relation that is not", 999, 0, {ModuleStructurePRV, 31, 999}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::uint32_t avant = NombreStructures();
    std::uint32_t cree = 0;
    EXPECT_EQ(DeRelation(c.Relation, c.Genre, cree), c.Attendu);
    EXPECT_EQ(NombreStructures(), avant + (c.Cree ? 1 : 0));
    EXPECT_EQ(cree != 0, c.Cree);
    if (!c.Cree) continue;
    const TypeStructurePRV s = Structure(cree);
    EXPECT_EQ(s.Niveau, niveau);
    EXPECT_EQ(s.Matiere, maths);
    EXPECT_EQ(s.SousMatiere, c.SousMatiere);
    EXPECT_EQ(s.Discipline, lue.Discipline);
    EXPECT_EQ(s.Ponderation, lue.Ponderation);
    EXPECT_EQ(s.Modalite, lue.ModaliteDElection);
    EXPECT_EQ(s.GenreDuree, c.GenreCree);
    EXPECT_NEAR(s.DureeMEF, c.Duree, 1e-9);
  }

  // Asking again for the reduced group meets the whole-class structure of no duration.
  std::uint32_t cree = 0;
  std::vector<TTroisCodes> sous;
  const std::uint32_t existante = TStructurePRV::Chercher(base, [&] {
    TypeStructurePRV cle = TStructurePRV::Vierge(base);
    EXPECT_TRUE(CleStructurePRVDeRelationMatiereMEF(base, relation, 2, cle));
    return cle;
  }());
  ASSERT_NE(existante, 0u);
  EXPECT_EQ(DeRelation(relation, 2, cree, &sous), (TTroisCodes{ModuleStructurePRV, 5, NumeroAucun}));
  EXPECT_EQ(sous, (std::vector<TTroisCodes>{{ModuleStructurePRV, 37, existante}}));
  EXPECT_EQ(cree, 0u);

  // The procedure creates from the current relation and makes the structure current.
  ASSERT_TRUE(TRelationMatiereMEF::Table(base)->AllerA(fille));
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerStructurePRVDeRelationMatiereMEFCourante(base, 0, &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 5u);
  ASSERT_TRUE(TRelationMatiereMEF::Table(base)->AllerA(relation));
  TypeRelationMatiereMEF h = Lue(relation);
  h.DureeReduiteEtablissement = UneHeure;
  ASSERT_EQ(Table(GenreRelationMatiereMEF)->Modifier(relation, &h), nullptr);
  EXPECT_TRUE(CreerStructurePRVDeRelationMatiereMEFCourante(base, 2, &r)) << Codes(r);
  EXPECT_EQ(Structure(NumeroCourantGenre(GenreStructurePRV, base)).GenreDuree, 2);
}

// The creations check the level (0 refused), the subjects, the discipline and the weighting,
// each with its own code, then the whole key; the creation by parameters builds the same
// record and refuses a reference that did not convert.
TEST_F(StructuresPRVOrdres, CreationsCheckEachReferenceWithItsCode) {
  const std::uint32_t existante = Structure(Modele());
  struct Cas {
    const char* Nom;
    std::function<void(TypeStructurePRV&)> Changer;
    TTroisCodes Attendu;
  };
  const Cas cas[] = {
      {"no level", [](TypeStructurePRV& s) { s.Niveau = 0; }, {ModuleStructurePRV, 35, 0}},
      {"a level that is not", [](TypeStructurePRV& s) { s.Niveau = 999; }, {ModuleStructurePRV, 35, 999}},
      {"no subject", [](TypeStructurePRV& s) { s.Matiere = 0; }, {ModuleStructurePRV, 27, 0}},
      {"a sub-subject that is not", [](TypeStructurePRV& s) { s.SousMatiere = 999; }, {ModuleStructurePRV, 27, 999}},
      {"a discipline that is not", [](TypeStructurePRV& s) { s.Discipline = 999; }, {ModuleStructurePRV, 33, 999}},
      {"a weighting that is not", [](TypeStructurePRV& s) { s.Ponderation = 999; }, {ModuleStructurePRV, 34, 999}},
      {"the key of another", [](TypeStructurePRV&) {}, {ModuleStructurePRV, 37, existante}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeStructurePRV s = Modele();
    c.Changer(s);
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(CreerStructurePRVSurModele(base, s, &r), r), c.Attendu);
  }
  EXPECT_EQ(NombreStructures(), 1u);

  const auto parParametres = [&](bool marque, std::uint32_t& cree) {
    TOrdreDBReseauModal* o = Ordre("TOrdreCreerStructurePRV", 0);
    o->SetCardinal(0, niveau);
    o->SetCardinal(1, maths);
    o->SetCardinal(2, physique);
    o->SetCardinal(3, discipline);
    o->SetCardinal(4, ponderation);
    o->SetDuree(5, TypeDureeStockee::VersStockee(TDuree(UneHeure)));
    o->SetCardinal(6, 1);
    o->SetCardinal(7, 3);
    o->SetErreurConversion(marque);
    return ExecuterCreationCodes(o, cree);
  };
  std::uint32_t cree = 0;
  EXPECT_EQ(parParametres(true, cree), (TTroisCodes{ModuleStructurePRV, 11, NumeroAucun}));
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(parParametres(false, cree), TTroisCodes{});
  const TypeStructurePRV s = Structure(cree);
  EXPECT_EQ(s.Niveau, niveau);
  EXPECT_EQ(s.SousMatiere, physique);
  EXPECT_EQ(s.Discipline, discipline);
  EXPECT_NEAR(s.DureeMEF, UneHeure, 1e-12);
  EXPECT_EQ(s.GenreDuree, 1);
  EXPECT_EQ(s.Modalite, 3);
}

// A level may be cleared by a change; a subject must be a real one; a modality is written as
// given; an array change in mode 2 applies to every element its check pass did not refuse.
TEST_F(StructuresPRVOrdres, FieldChangesAndTheirArrays) {
  const std::uint32_t a = Structure(Modele());
  TypeStructurePRV m = Modele();
  m.SousMatiere = physique;
  const std::uint32_t b = Structure(m);
  EXPECT_EQ(Modifier("TOrdreModifierNiveauStructurePRV", a, 0), TTroisCodes{});
  EXPECT_EQ(Structure(a).Niveau, 0u);
  EXPECT_EQ(Modifier("TOrdreModifierNiveauStructurePRV", a, 999), (TTroisCodes{ModuleStructurePRV, 11, 999}));
  const std::uint32_t vide = TMatiere::NumeroVide(base);
  EXPECT_EQ(Modifier("TOrdreModifierMatiereStructurePRV", a, vide), (TTroisCodes{ModuleStructurePRV, 11, vide}));
  EXPECT_EQ(Modifier("TOrdreModifierMatiereStructurePRV", 999, physique), (TTroisCodes{ModuleStructurePRV, 3, 999}));
  EXPECT_EQ(Modifier("TOrdreModifierMatiereStructurePRV", a, physique), TTroisCodes{});
  EXPECT_EQ(Structure(a).Matiere, physique);
  EXPECT_EQ(Modifier("TOrdreModifierModaliteStructurePRV", a, 4), TTroisCodes{});
  EXPECT_EQ(Structure(a).Modalite, 4);

  TResultatParCode* r = nullptr;
  const bool fait = ExecuterSurTableauGenre(GenreStructurePRV, base, "TOrdreModifierDisciplineTableauStructuresPRV",
                                            {a, 999, b}, &r, 2,
                                            [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, discipline); });
  EXPECT_FALSE(fait);
  EXPECT_EQ(Codes(r).Code, ModuleStructurePRV);
  Liberer(r);
  EXPECT_EQ(Structure(a).Discipline, discipline);
  EXPECT_EQ(Structure(b).Discipline, discipline);
  EXPECT_TRUE(ExecuterSurTableauGenre(GenreStructurePRV, base, "TOrdreModifierSousMatiereTableauStructuresPRV", {a, b},
                                      &r, 0, [&](TOrdreDBReseauModal* o) {
                                        o->SetCardinal(0, SousMatiereParDefautStructurePRV);
                                      }))
      << Codes(r);
  EXPECT_EQ(Structure(a).SousMatiere, physique);
  EXPECT_EQ(Structure(b).SousMatiere, maths);
  EXPECT_TRUE(ModifierDureeMEFStructurePRVCourante(base, 4 * UneHeure, &r)) << Codes(r);
  EXPECT_NEAR(Structure(NumeroCourantGenre(GenreStructurePRV, base)).DureeMEF, 4 * UneHeure, 1e-12);
}

// In check-only mode every order of the kind answers as it would and writes nothing.
TEST_F(StructuresPRVOrdres, CheckOnlyOrdersLeaveTheBaseAsItWas) {
  const std::uint32_t relation = RelationAvecHeures(0, maths, mef, 3 * UneHeure, 0, 0);
  const std::uint32_t s = Structure(Modele());
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  const struct {
    const char* Classe;
    std::uint32_t Valeur;
  } unitaires[] = {
      {"TOrdreModifierNiveauStructurePRV", 0},        {"TOrdreModifierMatiereStructurePRV", physique},
      {"TOrdreModifierSousMatiereStructurePRV", physique}, {"TOrdreModifierDisciplineStructurePRV", discipline},
      {"TOrdreModifierNombreClassesStructurePRV", 4}, {"TOrdreModifierNombreGroupesStructurePRV", 3},
      {"TOrdreModifierModaliteStructurePRV", 2},
  };
  for (const auto& u : unitaires) EXPECT_EQ(Modifier(u.Classe, s, u.Valeur, 1), TTroisCodes{}) << u.Classe;
  ASSERT_TRUE(TStructurePRV::Table(base)->AllerA(s));
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerStructurePRVCourante(base, false, &r, 1)) << Codes(r);
  for (const char* tableau : {"TOrdreModifierNiveauTableauStructuresPRV", "TOrdreModifierPonderationTableauStructuresPRV",
                              "TOrdreSupprimerTableauDeStructuresPRV"})
    EXPECT_TRUE(ExecuterSurTableauGenre(GenreStructurePRV, base, tableau, {s}, &r, 1, [&](TOrdreDBReseauModal* o) {
      if (std::string(tableau).find("Niveau") != std::string::npos) o->SetCardinal(0, niveau);
      if (std::string(tableau).find("Ponderation") != std::string::npos) o->SetCardinal(0, ponderation);
    })) << tableau << Codes(r);
  std::uint32_t cree = 0;
  EXPECT_EQ(DeRelation(relation, 0, cree, nullptr, 1), TTroisCodes{});
  TypeStructurePRV autre = Modele();
  autre.DureeMEF = UneHeure;
  auto* surModele = static_cast<TOrdreGenreCreation*>(Ordre("TOrdreCreerStructurePRVSurModele", 1));
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&autre);
  surModele->Modele.assign(octets, octets + sizeof autre);
  EXPECT_EQ(ExecuterCreationCodes(surModele, cree), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
}

}  // namespace
