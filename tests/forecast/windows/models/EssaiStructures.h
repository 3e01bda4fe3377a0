#pragma once
// A forecast base with structures, built through the orders: MEF of a level with their
// subject relations and the forecast structures they call for; forecast classes of the level
// with their services and the structures of those services.
#include <string>
#include <vector>

#include "forecast/windows/models/EssaiPrevision.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/RelationsDisciplineStructurePRV.h"
#include "model/forecast/RelationsServiceClassePrevMatiereMef.h"
#include "model/forecast/RelationsServicesClassePrev.h"
#include "model/forecast/RelationsStructureServiceClassePrev.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/forecast/StructuresClassePrev.h"
#include "model/forecast/StructuresPRVDeRelations.h"
#include "model/orders/OrdresGenres.h"
#include "model/reference/Disciplines.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/ProceduresGenres.h"
#include "core/objects/Duree.h"

namespace brevanor::test {

class EssaiStructures : public EssaiPrevision {
 protected:
  void SetUp() override {
    EssaiPrevision::SetUp();
    Niveau1 = NiveauDeLigne(Base, 1);
    ASSERT_NE(Niveau1, 0u);
  }
  // A MEF of the first level with that class size and headcount.
  std::uint32_t MefNiveau(const std::string& code, std::uint32_t parClasse = 24, std::uint32_t effectif = 0) {
    const std::uint32_t m = Mef(code, "Mef " + code);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TMEF::Table(Base)->AllerA(m));
    EXPECT_TRUE(ModifierNiveauMEF(Base, Niveau1, &r)) << Texte(r);
    EXPECT_TRUE(ModifierEffectifParClasseMEF(Base, parClasse, &r)) << Texte(r);
    if (effectif != 0) EXPECT_TRUE(ModifierEffectifMEFMEFN(Base, m, effectif, &r)) << Texte(r);
    return m;
  }
  std::uint32_t Discipline(const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerDiscipline(Base, nom, &r)) << Texte(r);
    return TypeQo::ArticleCourant(TDiscipline::Table(Base)->Curseur());
  }
  // The forecast structures every relation calls for.
  void CreerStructures() {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerStructuresPRVDesRelationsMatiereMEF(Base, &r)) << Texte(r);
  }
  // The structure of that subject and duration kind.
  std::uint32_t StructureDe(std::uint32_t matiere, std::uint8_t genre = 0) {
    for (std::uint32_t s : TStructurePRV::DeMatiere(Base, matiere)) {
      TypeStructurePRV p;
      if (TStructurePRV::Lire(Base, s, p) && p.GenreDuree == genre) return s;
    }
    ADD_FAILURE() << "no structure";
    return 0;
  }
  void Nombres(std::uint32_t structure, std::uint32_t classes, std::uint32_t groupes) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TStructurePRV::Table(Base)->AllerA(structure));
    ASSERT_TRUE(ModifierNombreClassesEtRelationsDiscipline(Base, classes, nullptr, &r)) << Texte(r);
    ASSERT_TRUE(ModifierNombreGroupesEtRelationsDiscipline(Base, groupes, &r)) << Texte(r);
  }
  // A forecast class of the first level with the services each relation gives it.
  std::uint32_t ClassePrev(const std::string& nom, const std::vector<std::uint32_t>& relations) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerClassePrev(Base, nom, &r)) << Texte(r);
    const std::uint32_t c = TypeQo::ArticleCourant(TClassePrev::Table(Base)->Curseur());
    EXPECT_TRUE(ModifierNiveauClassePrev(Base, c, Niveau1, &r)) << Texte(r);
    for (std::uint32_t rel : relations) ServiceDe(c, rel);
    return c;
  }
  void ServiceDe(std::uint32_t classe, std::uint32_t relation) {
    TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreServiceClassePrev, Base,
                                              "TOrdreCreerServicesClassePrevDeClassePrevEtRelationMatiereMEF", 0);
    ASSERT_NE(o, nullptr);
    o->SetCardinal(0, classe);
    o->SetCardinal(1, relation);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ExecuterOrdreGenre(o, &r)) << Texte(r);
  }
  void EffectifService(std::uint32_t service, std::int32_t effectif) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ModifierEffectifServiceClassePrev(Base, service, effectif, &r)) << Texte(r);
  }
  // The service of that class and subject.
  std::uint32_t ServiceClasse(std::uint32_t classe, std::uint32_t matiere) {
    for (std::uint32_t s : TClassePrev::Services(Base, classe, true)) {
      TypeServiceClassePrev sc;
      if (TServicesClassePrev::Lire(Base, s, sc) && sc.Matiere == matiere) return s;
    }
    ADD_FAILURE() << "no service";
    return 0;
  }
  void DureeService(std::uint32_t service, const char* ordre, double duree) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ExecuterSurArticleGenre(GenreServiceClassePrev, Base, ordre, service, &r, 0, [&](TOrdreDBReseauModal* o) {
      o->SetDuree(0, TypeDureeStockee::VersStockee(TDuree(duree)));
    })) << Texte(r);
  }
  void EffectifStructure(std::uint32_t structure, std::int32_t effectif) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ExecuterSurArticleGenre(GenreStructureClassePrev, Base, "TOrdreModifierEffectifStructureClassePrev",
                                        structure, &r, 0, [&](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, static_cast<std::uint32_t>(effectif)); }))
        << Texte(r);
  }
  // The structures of that service, by duration kind.
  std::uint32_t StructureDuService(std::uint32_t service, std::uint8_t genre = 0) {
    for (std::uint32_t s : StructuresDuServiceClassePrev(Base, service)) {
      TypeStructureClassePrev p;
      if (LireStructureClassePrev(Base, s, p) && p.GenreDuree == genre) return s;
    }
    ADD_FAILURE() << "no structure of kind " << int(genre);
    return 0;
  }
  std::uint32_t StructureUniqueDuService(std::uint32_t service) {
    const std::vector<std::uint32_t> s = StructuresDuServiceClassePrev(Base, service);
    EXPECT_EQ(s.size(), 1u);
    return s.empty() ? 0 : s.front();
  }

  std::uint32_t Niveau1 = 0;
};

}  // namespace brevanor::test
