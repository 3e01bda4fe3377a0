// The discipline entries of the forecast structures: the unique (structure, kind, rank), the
// adjustment to the structure's numbers of classes and groups, and their going with their
// structure.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/OutilsFusion.h"
#include "model/courses/Classes.h"
#include "model/forecast/OutilsStructuresPRV.h"
#include "model/forecast/RelationsDisciplineStructurePRV.h"
#include "model/forecast/RelationsStructureMatiereMEF.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class RelationsDisciplineStructurePRV : public BaseStructuresPRV {
 protected:
  void SetUp() override {
    BaseStructuresPRV::SetUp();
    if (TAccesClasses::NumeroVide(base) == 0) (void)Classe("", 0);
    // Named out of their record order: the entries follow the names.
    c2 = Classe("2nde B", niveau);
    c1 = Classe("2nde A", niveau);
    c3 = Classe("2nde C", niveau);
    (void)Classe("1ere A", 0);
    relation = RelationAvecHeures(0, maths, mef, 3 * UneHeure, UneHeure, 0);
    s = StructureLiee(relation, 0);
    ASSERT_TRUE(TStructurePRV::Table(base)->AllerA(s));
  }
  std::uint32_t Classe(const std::string& nom, std::uint32_t n) {
    TypeClasse c;
    EcrireTexteCourt(&c.Nom, 16, nom);
    c.Niveau = n;
    return Ajouter(GenreTableClasse, &c);
  }
  // The entries of the structure of a kind: (rank, class), in rank order.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Entrees(std::uint8_t genre) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> liste;
    for (std::uint32_t e : RelationsDisciplineDeStructurePRV(base, s)) {
      TypeRelationDisciplineStructurePRV d;
      EXPECT_TRUE(LireRelationDisciplineStructurePRV(base, e, d));
      if (d.GenreStructure == genre) liste.emplace_back(d.IndiceStructure, d.Classe);
    }
    return liste;
  }
  bool Classes(std::uint32_t n, bool* perdues) {
    TResultatParCode* r = nullptr;
    const bool fait = ModifierNombreClassesEtRelationsDiscipline(base, n, perdues, &r);
    EXPECT_TRUE(fait) << Codes(r);
    return fait;
  }

  std::uint32_t c1 = 0, c2 = 0, c3 = 0, relation = 0, s = 0;
};

// As many class entries as the level has classes stand for them in name order, and stay so
// when asked again; one class more makes them anonymous and says so.
TEST_F(RelationsDisciplineStructurePRV, ClassEntriesStandForTheLevelsClassesOrBecomeAnonymous) {
  const std::uint32_t vide = TAccesClasses::NumeroVide(base);
  bool perdues = true;
  ASSERT_TRUE(Classes(3, &perdues));
  EXPECT_FALSE(perdues);
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> nommees{{1, c1}, {2, c2}, {3, c3}};
  EXPECT_EQ(Entrees(0), nommees);
  const std::vector<std::uint8_t> avant = InstantaneGenres(base, true);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(AjusterRelationsDisciplineStructurePRV(base, &perdues, &r)) << Codes(r);
  EXPECT_EQ(Entrees(0), nommees);
  EXPECT_EQ(InstantaneGenres(base, true), avant);

  ASSERT_TRUE(Classes(4, &perdues));
  EXPECT_TRUE(perdues);
  EXPECT_EQ(Entrees(0), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, vide}, {2, vide}, {3, vide}, {4, vide}}));
  TypeRelationDisciplineStructurePRV d;
  ASSERT_TRUE(LireRelationDisciplineStructurePRV(base, RelationsDisciplineDeStructurePRV(base, s).front(), d));
  EXPECT_EQ(d.Discipline, Lue(relation).Discipline);
}

// Fewer groups delete the last ranks; a structure without subject-MEF link gets no entry.
TEST_F(RelationsDisciplineStructurePRV, GroupEntriesFollowTheNumberOfGroups) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierNombreGroupesEtRelationsDiscipline(base, 4, &r)) << Codes(r);
  const std::uint32_t vide = TAccesClasses::NumeroVide(base);
  EXPECT_EQ(Entrees(1), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, vide}, {2, vide}, {3, vide}, {4, vide}}));
  ASSERT_TRUE(ModifierNombreGroupesEtRelationsDiscipline(base, 2, &r)) << Codes(r);
  EXPECT_EQ(Entrees(1), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, vide}, {2, vide}}));
  EXPECT_TRUE(Entrees(0).empty());

  TypeStructurePRV m = Modele();
  m.DureeMEF = 5 * UneHeure;
  const std::uint32_t seule = Structure(m);
  ASSERT_TRUE(ModifierNombreGroupesEtRelationsDiscipline(base, 3, &r)) << Codes(r);
  ASSERT_TRUE(ModifierNombreClassesEtRelationsDiscipline(base, 2, nullptr, &r)) << Codes(r);
  EXPECT_TRUE(RelationsDisciplineDeStructurePRV(base, seule).empty());
  EXPECT_EQ(Structure(seule).NombreGroupes, 3);
}

// An entry is unique by structure, kind and rank; its structure, discipline and class must
// exist, each with its code.
TEST_F(RelationsDisciplineStructurePRV, AnEntryIsUniqueAndNamesWhatExists) {
  const std::uint32_t vide = TAccesClasses::NumeroVide(base);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerRelationDisciplineStructurePRV(base, s, 1, discipline, 1, vide, &r)) << Codes(r);
  const std::uint32_t premiere = NumeroCourantGenre(GenreRelationDisciplineStructurePRV, base);
  const struct {
    std::uint32_t Structure, Discipline, Classe;
    std::uint8_t Genre;
    TTroisCodes Attendu;
  } cas[] = {
      {s, discipline, vide, 1, {ModuleRelationDisciplineStructurePRV, 37, premiere}},
      {999, discipline, vide, 1, {ModuleRelationDisciplineStructurePRV, 24, 999}},
      {s, 999, vide, 0, {ModuleRelationDisciplineStructurePRV, 33, 999}},
      {s, discipline, 999, 0, {ModuleRelationDisciplineStructurePRV, 54, 999}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(CodesApresAppel(CreerRelationDisciplineStructurePRV(base, c.Structure, 1, c.Discipline, c.Genre,
                                                                  c.Classe, &r),
                              r),
              c.Attendu);
  EXPECT_TRUE(CreerRelationDisciplineStructurePRV(base, s, 1, discipline, 0, vide, &r)) << Codes(r);
}

// A structure's deletion checked only runs both cascades checked only; applied, its entries and
// links go with it, as with the detach of its last link.
TEST_F(RelationsDisciplineStructurePRV, EntriesAndLinksGoWithTheirStructure) {
  ASSERT_TRUE(Classes(3, nullptr));
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TStructurePRV::Table(base)->AllerA(s));
  EXPECT_TRUE(SupprimerStructurePRVCourante(base, false, &r, 1)) << Codes(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  const std::uint32_t lien = LiensStructureMatiereMEFDeStructurePRV(base, s).front();
  EXPECT_TRUE(DetacherRelationStructureMatiereMEF(base, lien, &r)) << Codes(r);
  EXPECT_FALSE(TStructurePRV::Existe(base, s));
  EXPECT_EQ(TableDuGenre(base, GenreRelationDisciplineStructurePRV)->NombreArticles(), 0u);
  EXPECT_EQ(TableLien(GenreRelationStructureMatiereMEF, base)->NombreArticles(), 0u);
}

// The structures' checks ask the forecast of the base: a structure without link is linked to
// the relation of its level's MEF, subject and modality; one whose entries do not match its
// numbers gets them.
TEST_F(RelationsDisciplineStructurePRV, TheStructuresChecksAskTheForecast) {
  TypeStructurePRV m = Modele();
  m.DureeMEF = 5 * UneHeure;
  const std::uint32_t seule = Structure(m);
  TypeStructurePRV avecClasses = Structure(s);
  avecClasses.NombreClasses = 2;
  ASSERT_TRUE(TypeQo::Modifier(TStructurePRV::Table(base)->Curseur(), s, &avecClasses));
  auto options = CreerPossede<TOptionsVerification>(
      OV_Globale, OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection), false);
  TErreur* e = TStructurePRV::Table(base)->Verifier(options.get());
  ASSERT_NE(e, nullptr);
  const std::string rapport = e->Message();
  Liberer(e);
  EXPECT_NE(rapport.find("Aucune RelationMatiereMEF n'est attachée à la structure prévisionnelle "), std::string::npos)
      << rapport;
  EXPECT_NE(rapport.find("Le nombre de Relations DisciplineStructurePRV n'est pas cohérent"), std::string::npos)
      << rapport;
  EXPECT_EQ(RelationsMatiereMEFDeStructurePRV(base, seule), (std::vector<std::uint32_t>{relation}));
  EXPECT_EQ(Entrees(0).size(), 2u);
  EXPECT_TRUE(TStructurePRV::Existe(base, s));
}

}  // namespace
