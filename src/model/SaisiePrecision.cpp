#include "model/SaisiePrecision.h"

#include <array>

#include "core/services/Qo.h"
#include "model/TableGenre.h"

namespace brevanor {

namespace {

using TSP = TypeSaisiePrecision;

constexpr std::array saisieChamps{
    ChampEntier("Position", offsetof(TSP, Position), 0),
    ChampEntier("Ident", offsetof(TSP, Ident), 4),
    ChampReference("NumeroRelationCoursRessource", offsetof(TSP, NumeroRelationCoursRessource), 8,
                   "RELATIONCOURSRESSOURCE", "RelationCoursRessource inexistante", 11, true),
    ChampEntier("IndiceGroupePrecision", offsetof(TSP, IndiceGroupePrecision), 12),
    ChampSemaines("DomainePrecise", offsetof(TSP, DomainePrecise), 16),
    ChampEntier("FormePrecision", offsetof(TSP, FormePrecision), 23, 1),
    ChampReference("Partition", offsetof(TSP, Partition), 24, "PARTITION", "Partition inexistante", 11),
    ChampEntier("PartitionPredefinie", offsetof(TSP, PartitionPredefinie), 28),
    ChampReference("Matiere", offsetof(TSP, Matiere), 32, "MATIERE", "Matière inexistante", 11),
    ChampReference("Alternance", offsetof(TSP, Alternance), 36, "ALTERNANCE", "Alternance inexistante", 11),
    ChampReference("Ponderation", offsetof(TSP, Ponderation), 40, "PONDERATION", "Pondération inexistante", 11),
    ChampTexte("NomGroupePrecise", offsetof(TSP, NomGroupePrecise), 44, 255),
};
enum : std::uint8_t { spRelation = 2, spIndice = 3 };
constexpr std::array<std::uint8_t, 2> saisieCle{spRelation, spIndice};
constexpr std::array saisieIndex{TIndexGenre{3, saisieCle, true}};

}  // namespace

constinit const TGenreTable GenreSaisiePrecision{
    .Nom = "WinSaisiePrecision",
    .ClasseTable = "TNetSaisiePrecision",
    .Module = ModuleSaisiePrecision,
    .TailleMemoire = sizeof(TSP),
    .TailleReseau = 300,
    .Champs = saisieChamps,
    .Index = saisieIndex,
};

TNetGenre* TableSaisiePrecision(TNetBase* base) { return TableDuGenre(base, GenreSaisiePrecision.Nom); }

bool ExisteSaisiePrecision(TNetGenre* table, std::uint32_t relation, std::uint32_t indiceGroupe) {
  if (table == nullptr || table->Curseur() == nullptr) return false;
  auto* a = reinterpret_cast<TSP*>(table->Article());
  a->NumeroRelationCoursRessource = relation;
  a->IndiceGroupePrecision = indiceGroupe;
  TypeQo::Chercher(table->Curseur(), 3);
  return QoStatut == SQ_Positionne;
}

std::vector<std::uint32_t> IndicesGroupesDeRelation(TNetGenre* table, std::uint32_t relation) {
  std::vector<std::uint32_t> indices;
  if (table == nullptr || table->Curseur() == nullptr) return indices;
  TSP cle;
  cle.NumeroRelationCoursRessource = relation;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, table->Curseur(), 3, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto* a = static_cast<const TSP*>(article);
    if (a->NumeroRelationCoursRessource != relation) break;
    indices.push_back(a->IndiceGroupePrecision);
  }
  return indices;
}

void InitialiserSaisiePrecision() { (void)EnregistrerGenre(GenreSaisiePrecision); }

}  // namespace brevanor
