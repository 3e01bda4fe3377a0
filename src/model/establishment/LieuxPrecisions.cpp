/*
 * Describes the old LIEU and PRECISION tables, which are read only in their former layouts, and
 * turns the places into cities of birth. Births are first noted per place in a state held by the
 * base's context; ConvertirLieuxEnVilles then walks that state, asks VilleDeLieu for each place's
 * city and changes the students in one batch per place. Declaring the LIEU table empties the
 * state, so births must be noted after the declaration and before the conversion. The precision
 * functions share no such state: they read the table directly and combine its records with the
 * course-resource relations.
 */
#include "model/establishment/LieuxPrecisions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/administration/Villes.h"
#include "model/courses/Eleves.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetQo.h"

namespace brevanor {

namespace {

using TLi = TypeLieu;
using TPa = TypePrecisionAncienne;

// The place mappings of a base: the idents of the students born in each place (by place ident),
// the city that replaces each place (by place number).
struct TCorrespondancesLieux {
  std::map<std::uint32_t, std::set<std::uint32_t>> Naissances;
  std::map<std::uint32_t, std::uint32_t> Villes;
};
using TLieuxEtat = TEtatsParBase<TCorrespondancesLieux>;
// The address of this constant, not its value, is the key of the state in the context, so every
// access has to go through this one object.
const char lieuxCle = 0;

// With creer the state goes through Obtenir, without it through Trouver, so that clearing or
// converting does not ask for a state nobody filled. Callers test the pointer in both cases, since
// a null base or a base without context gives null.
TCorrespondancesLieux* lieuxCorrespondances(TNetBase* base, bool creer) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return creer ? &TLieuxEtat::Obtenir(*base->Contexte(), &lieuxCle, base->GetNumero())
               : TLieuxEtat::Trouver(*base->Contexte(), &lieuxCle, base->GetNumero());
}

// The wire form (40 bytes): Ident 0, name 4 (length byte and up to 30 characters), country 36.
enum : std::uint8_t { liPosition, liIdent, liNom, liPays };
// The order here must follow the enum above, because the index keys and the offsets of the old
// forms name fields by position. The name takes 31 bytes from 4 (length byte and 30 characters)
// and so ends at 34; the country sits at the next multiple of four, 36, and 36 + 4 gives the 40
// bytes of the wire form.
constexpr std::array lieuChamps{
    ChampEntier("Position", offsetof(TLi, Position), SansReseau),
    ChampEntier("Ident", offsetof(TLi, Ident), 0),
    ChampTexte("Nom", offsetof(TLi, Nom), 4, LongueurNomLieu),
    ChampReference("Pays", offsetof(TLi, Pays), 36, "PAYS", "Pays inexistant", 11),
};
constexpr std::array<std::uint8_t, 1> lieuCle3{liNom};
constexpr std::array<std::uint8_t, 1> lieuCle4{liPays};
constexpr std::array lieuIndex{TIndexGenre{3, lieuCle3, true}, TIndexGenre{4, lieuCle4, false}};
// Read below version 14 (the major number alone), in the one layout the table ever had.
constexpr std::array<std::int32_t, 4> lieuDecalages{-1, 0, 4, 36};
constexpr std::array lieuAnciennes{
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 40, .Decalages = lieuDecalages, .NombresCompares = 1}};

// The mappings are keyed by idents and numbers of the LIEU table, so those gathered for a former
// table must not survive a new declaration.
void lieuApresDeclaration(TNetGenre* table) { ViderCorrespondancesLieux(table->GetBase()); }

// The wire form (28 bytes): Ident 0, relation 4, course 8, teacher 12, resource 16 (of the kind
// its genre names), count 20, genre 24.
enum : std::uint8_t { paPosition, paIdent, paRelation, paCours, paProfesseur, paRessource, paNombre, paGenre };
// The position in this array is the value of Genre: a precision with Genre 4 and Ressource 12
// refers to article 12 of "SALLE", while Genre 0 refers to a teacher. Reordering the names would
// change the meaning of stored records.
constexpr std::array<const char*, 5> precisionGenres{"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE"};
constexpr std::array precisionChamps{
    ChampEntier("Position", offsetof(TPa, Position), SansReseau),
    ChampEntier("Ident", offsetof(TPa, Ident), 0),
    ChampReference("RelationCoursRessource", offsetof(TPa, Relation), 4, "RELATIONCOURSRESSOURCE",
                   "RelationCoursRessource inexistante", 11),
    ChampReference("Cours", offsetof(TPa, Cours), 8, "COURS", "Cours référencé inexistant", 11),
    ChampReference("Professeur", offsetof(TPa, Professeur), 12, "PROFESSEUR", "Professeur référencé inexistant", 11),
    ChampReferenceSelon("Ressource", offsetof(TPa, Ressource), 16, paGenre, precisionGenres,
                        "Entité référencée inexistante", 11),
    ChampEntier("Nombre", offsetof(TPa, Nombre), 20),
    ChampEntier("Genre", offsetof(TPa, Genre), 24, 1),
};
constexpr std::array<std::uint8_t, 3> precisionCle3{paRelation, paGenre, paRessource};
// The course comes first so that PourChaquePrecisionDuCours can take all precisions of one course
// from index 4; the later fields settle the order inside the course.
constexpr std::array<std::uint8_t, 4> precisionCle4{paCours, paGenre, paRessource, paProfesseur};
constexpr std::array<std::uint8_t, 3> precisionCle5{paGenre, paRessource, paCours};
constexpr std::array precisionIndex{TIndexGenre{3, precisionCle3, true}, TIndexGenre{4, precisionCle4, false},
                                    TIndexGenre{5, precisionCle5, false}};
// One offset per field, in the order of the enum: -1 for Position, which has no place on the wire,
// then steps of four up to Genre at 24.
constexpr std::array<std::int32_t, 8> precisionDecalages{-1, 0, 4, 8, 12, 16, 20, 24};
constexpr std::array precisionAnciennes{
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 28, .Decalages = precisionDecalages, .NombresCompares = 1}};

}  // namespace

constinit const TGenreTable GenreLieu{
    .Nom = "LIEU",
    .ClasseTable = "TNetLieu",
    .Module = ModuleLieu,
    .TailleMemoire = sizeof(TLi),
    .TailleReseau = 40,
    .Champs = lieuChamps,
    .Index = lieuIndex,
    .Anciennes = lieuAnciennes,
    .Fusion = FusionGenre::Aucune,
    .ApresDeclaration = &lieuApresDeclaration,
    .SeulementFormesAnciennes = true,
};

constinit const TGenreTable GenrePrecisionAncienne{
    .Nom = "PRECISION",
    .ClasseTable = "TNetPrecision",
    .Module = ModulePrecisionAncienne,
    .TailleMemoire = sizeof(TPa),
    .TailleReseau = 28,
    .Champs = precisionChamps,
    .Index = precisionIndex,
    .Feminin = true,
    .Anciennes = precisionAnciennes,
    .Fusion = FusionGenre::Aucune,
    .SeulementFormesAnciennes = true,
};

// A table without a cursor counts as no table, so whoever gets a pointer from here may use
// Curseur() without testing it again.
TNetGenre* TableLieux(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreLieu.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

TNetGenre* TablePrecisionsAnciennes(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenrePrecisionAncienne.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The ident is resolved to a number first. A nonzero number is taken as proof that the table is
// there, which is why the second TableLieux call is used directly.
bool ChercherLieuParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDeLieu(base, ident);
  return n != 0 && TableLieux(base)->AllerA(n);
}

std::uint32_t NumeroDeLieu(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(TableLieux(base), ident);
}

// Idents are stored as given and resolved only at the conversion, so neither the place nor the
// student is looked up here. The set keeps a student noted twice in the same place once. Without a
// context the note is dropped silently.
void AjouterNaissanceLieu(TNetBase* base, std::uint32_t identLieu, std::uint32_t identEleve) {
  if (TCorrespondancesLieux* c = lieuxCorrespondances(base, true)) c->Naissances[identLieu].insert(identEleve);
}

void ViderCorrespondancesLieux(TNetBase* base) {
  if (TCorrespondancesLieux* c = lieuxCorrespondances(base, false)) *c = {};
}

// The place's record must be readable even when its city is already known, because the read comes
// before the mapping is consulted. The mapping is keyed by the place's number, not by the ident
// the caller passes.
std::uint32_t VilleDeLieu(TNetBase* base, std::uint32_t identLieu) {
  TNetGenre* t = TableLieux(base);
  const std::uint32_t lieu = NumeroDeLieu(base, identLieu);
  TLi article;
  if (lieu == 0 || !TypeQo::LireArticle(t->Curseur(), lieu, &article)) return 0;
  TCorrespondancesLieux* c = lieuxCorrespondances(base, true);
  if (c == nullptr) return 0;
  if (const auto it = c->Villes.find(lieu); it != c->Villes.end()) return it->second;
  const std::string nom = LireTexteCourt(&article.Nom);
  TNetGenre* villes = TVille::Table(base);
  if (villes == nullptr) return 0;
  // ChercherOuCreerVille leaves its answer as the current article of the city table. The guard
  // therefore has to be taken before that call, so that the caller's position comes back on
  // return, and the number has to be read while the guard still lives.
  const TPositionGardee garde(villes);
  if (!ChercherOuCreerVille(base, nom, {})) return 0;
  const std::uint32_t ville = NumeroCourantTable(villes);
  // Only a city that was found is remembered; after a failure the next call for the same place
  // tries again.
  if (ville != 0) c->Villes[lieu] = ville;
  return ville;
}

// The noted births are not removed afterwards, so a second call would set the same cities again.
// Nothing happens when no birth was noted or the base has no student table.
void ConvertirLieuxEnVilles(TNetBase* base) {
  TCorrespondancesLieux* c = lieuxCorrespondances(base, false);
  TNetGenre* eleves = TEleve::Table(base);
  if (c == nullptr || eleves == nullptr) return;
  const auto naissances = c->Naissances;  // the walk may note new cities
  for (const auto& [identLieu, identsEleves] : naissances) {
    const std::uint32_t ville = VilleDeLieu(base, identLieu);
    if (ville == 0) continue;
    auto numeros = CreerPossede<TArrayOfNumero>();
    // Idents become article numbers only now. With idents 5 and 9 noted and 9 deleted since, the
    // array holds the number of student 5 alone; if both are gone it stays empty and no order is
    // run for the place.
    for (std::uint32_t ident : identsEleves)
      if (const std::uint32_t n = TNetQo::NumeroDIdentDe(eleves, ident); n != 0) (void)numeros->Ajouter(n);
    if (numeros->NombreElements() == 0) continue;
    (void)TEleve::ModifierVilleNaissanceTableau(base, numeros.get(), ville, nullptr, 0);  // result not reported
  }
}

bool LirePrecisionAncienne(TNetBase* base, std::uint32_t precision, TypePrecisionAncienne& article) {
  TNetGenre* t = TablePrecisionsAnciennes(base);
  return t != nullptr && TypeQo::LireArticle(t->Curseur(), precision, &article);
}

// The answer false covers several cases: no table, course 0, no precision, or no call that
// answered true. Each precision is made the current article before the routine is called.
bool PourChaquePrecisionDuCours(TNetBase* base, std::uint32_t cours,
                                const std::function<bool(std::uint32_t precision)>& routine) {
  TNetGenre* t = TablePrecisionsAnciennes(base);
  if (t == nullptr || cours == 0) return false;
  const TPositionGardee garde(t);
  // The numbers are collected before the first call, so the routine may delete precisions or move
  // the table without upsetting the walk.
  const std::vector<std::uint32_t> precisions = ArticlesReferencantSelonIndex(t, 4, "Cours", cours);
  for (std::uint32_t p : precisions) {
    if (!t->AllerA(p)) continue;  // gone with an earlier call
    if (routine(p)) return true;
  }
  return false;
}

// With relations 12, 15, 18, 21 for the resource, Relation 15 and Nombre 2, the result is 15 and
// 18. If passer answers true for 15, it is 18 and 21, since a skipped relation uses up none of the
// count. A Nombre of 0 gives an empty list.
std::vector<std::uint32_t> RelationsCouvertesParPrecision(TNetBase* base, std::uint32_t precision,
                                                          const std::function<bool(std::uint32_t)>& passer) {
  TypePrecisionAncienne p;
  if (!LirePrecisionAncienne(base, precision, p)) return {};
  const std::vector<std::uint32_t> relations =
      TRelationCoursRessource::RelationsDuCoursPourRessource(base, p.Cours, p.Genre, p.Ressource);
  // When the named relation is not in the list, the search ends at end() and the loop below does
  // not start.
  auto it = std::find(relations.begin(), relations.end(), p.Relation);
  std::vector<std::uint32_t> couvertes;
  for (; it != relations.end() && couvertes.size() < p.Nombre; ++it)
    if (!passer || !passer(*it)) couvertes.push_back(*it);
  return couvertes;
}

void InitialiserLieuxPrecisions() {
  (void)EnregistrerGenre(GenreLieu);
  (void)EnregistrerGenre(GenrePrecisionAncienne);
}

}  // namespace brevanor
