/*
 * Registers five minimal resource kinds sharing one number record, then extends the course fixture
 * so that the relation services of base 0 answer from in-memory fakes. The kinds are registered
 * before the parent's SetUp runs and the fakes are plugged in after it. The helpers write
 * relations and class parts straight into their tables, and Relation reads one back for the
 * assertions.
 */
#include "model/OutilsRelations.h"

#include <array>
#include <cstddef>

#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasse.h"

namespace brevanor::test {

namespace {
// The last argument is the field's offset in the 8-byte network form given by TailleReseau: Ident
// at 0, Valeur at 4.
constexpr std::array outilsRelationsChamps{
    ChampEntier("Ident", offsetof(TypeNombreEssai, Ident), 0),
    ChampEntier("Valeur", offsetof(TypeNombreEssai, Valeur), 4),
};
// Index 3 (the kinds' name index) orders the records by their value.
constexpr std::array<std::uint8_t, 1> outilsRelationsCleNom{1};
constexpr std::array outilsRelationsIndex{TIndexGenre{3, outilsRelationsCleNom, false}};
constexpr TGenreTable outilsRelationsGenre(const char* nom, const char* classe, std::uint32_t module) {
  return {.Nom = nom, .ClasseTable = classe, .Module = module, .TailleMemoire = sizeof(TypeNombreEssai),
          .TailleReseau = 8, .Champs = outilsRelationsChamps, .Index = outilsRelationsIndex};
}
}  // namespace

// AjouterRessource uses the genre number as an index here, so the rows must stay in genre order;
// swapping two would create resources in the wrong table.
constinit const TGenreTable GenresRessourcesEssai[NombreGenresRessources] = {
    outilsRelationsGenre("PROFESSEUR", "TNetProfesseurEssai", 921),
    outilsRelationsGenre("GROUPE", "TNetGroupeEssai", 922),
    outilsRelationsGenre("CLASSE", "TNetClasseEssai", 923),
    outilsRelationsGenre("PARTIEDECLASSE", "TNetPartieDeClasseEssai", 924),
    outilsRelationsGenre("SALLE", "TNetSalleEssai", 925),
};

void BaseRelationsEssai::SetUp() {
  // SetUp runs once per test while registered kinds outlive it, so a name already known is skipped
  // instead of being declared twice.
  for (const TGenreTable& g : GenresRessourcesEssai)
    if (GenreParNom(g.Nom) == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(g)) << DefautDeclaration(g);
    }
  BaseCoursEssai::SetUp();
  ASSERT_NE(TRelationCoursRessource::Table(base), nullptr);
  // The services hold plain pointers to members of this fixture, and listes plays two parts:
  // courses to refresh and resources to refresh.
  TServicesRelations& s = ServicesRelations(contexte, 0);
  s.Ressources = &ressources;
  s.CoursAActualiser = &listes;
  s.RessourcesARafraichir = &listes;
}

void BaseRelationsEssai::TearDown() {
  // Cleared before the parent's TearDown, so that no service pointer outlives the fixture members
  // it points to.
  ServicesRelations(contexte, 0) = {};
  BaseCoursEssai::TearDown();
}

std::uint32_t BaseRelationsEssai::AjouterRelation(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                                  const TypeDomaineHebdomadaire& semaines,
                                                  const std::string& nomGroupe) {
  // Starting from the default record leaves every field not assigned below at its default.
  TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(base);
  r.Cours = cours;
  r.GenreRessource = genre;
  r.Ressource = ressource;
  r.DomaineRelation = semaines;
  EcrireTexteCourt(&r.NomGroupe, 16, nomGroupe);
  return Ajouter(GenreRelationCoursRessource, &r);
}

std::uint32_t BaseRelationsEssai::AjouterPartieDeClasse(std::uint32_t classe) {
  const std::uint32_t p = AjouterNombre(GenreTablePartieDeClasse, 1);
  TypePartieDeClasse article;
  // The new record is read back whole before Classe is set, because the write replaces the whole
  // record and would otherwise lose its other fields.
  EXPECT_TRUE(TAccesPartiesDeClasse::LireArticle(base, p, article));
  article.Classe = classe;
  EXPECT_TRUE(TypeQo::Modifier(Table(GenreTablePartieDeClasse)->Curseur(), p, &article));
  return p;
}

TypeRelationCoursRessource BaseRelationsEssai::Relation(std::uint32_t numero) const {
  TypeRelationCoursRessource r;
  EXPECT_TRUE(TRelationCoursRessource::Lire(base, numero, r)) << numero;
  return r;
}

}  // namespace brevanor::test
