/*
 * Stores the links between father and child courses as records of one table and keeps the
 * CoursPere field of the child courses in step with them. GenreRelationCours describes the record
 * and carries the hooks that run after a read, after a change and during a merge. The functions
 * below it reach the table through relationTable, then use index 4 to go from a child to its
 * father and index 3 to go from a father to its children. Searches and creations write into the
 * table's own record buffer, so the current position is guarded wherever it must survive.
 * CreerRelationCours relies on the change hook and checks its effect before it commits.
 */
#include "model/timetable/RelationCours.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TRC = TypeRelationCours;

// Each entry pairs an offset in memory with an offset on the wire (0, 4, 8). Position has no
// entry, which is why 16 bytes in memory travel as 12.
constexpr std::array relationChamps{
    ChampEntier("Ident", offsetof(TRC, Ident), 0),
    ChampReference("NumeroCoursPere", offsetof(TRC, NumeroCoursPere), 4, "COURS", "Cours référencé inexistant", 11,
                   true),
    ChampReference("NumeroCoursFils", offsetof(TRC, NumeroCoursFils), 8, "COURS", "Cours référencé inexistant", 11,
                   true),
};
// These values are positions in relationChamps: the keys, the checks and the dump name their
// fields through them, so both orders must change together.
enum : std::uint8_t { rcIdent, rcPere, rcFils };
constexpr std::array<std::uint8_t, 2> relationCle3{rcPere, rcFils};
constexpr std::array<std::uint8_t, 1> relationCle4{rcFils};
constexpr std::array relationIndex{TIndexGenre{3, relationCle3, false}, TIndexGenre{4, relationCle4, true}};
// A relation whose father or child is missing is not corrected: the report says so and the
// record's checks end there.
constexpr TVerificateurGenre relationVerificateur(std::uint8_t champ, const char* message) {
  TVerificateurGenre v{champ, message, nullptr, false};
  v.TexteIncurable = "Correction automatique impossible pour la RelationCours";
  v.ArretSiIncurable = true;
  return v;
}
// The father is checked first, so a relation missing both courses is reported for its father only.
constexpr std::array relationVerificateurs{
    relationVerificateur(rcPere, "NumeroCoursPere"),
    relationVerificateur(rcFils, "NumeroCoursFils"),
};
constexpr std::array relationDump{
    TElementDump{"Cours père = %d;", rcPere},
    TElementDump{"Cours fils = %d;", rcFils},
};

// A relation read from the base file gives its child course its father; a relation that
// names no existing child changes no course.
TResultat* relationApresLecture(TNetGenre* table, std::uint32_t) {
  const TRC r = *reinterpret_cast<const TRC*>(table->Article());
  TNetBase* base = table->GetBase();
  TNetGenre* cours = TCours::Table(base);
  TypeCours fils;
  if (cours == nullptr || !TCours::Lire(base, r.NumeroCoursFils, fils)) return nullptr;
  fils.CoursPere = r.NumeroCoursPere;
  TPositionGardee garde(cours);
  (void)TypeQo::Modifier(cours->Curseur(), r.NumeroCoursFils, &fils);
  return nullptr;
}

// A relation made: its child's CoursPere follows.
void relationApresChangement(TNetGenre* table, std::int32_t genre, std::uint32_t numero) {
  TRC r;
  // The record is read again by its number; one that can no longer be read refreshes nothing.
  if (genre == 2 || !TypeQo::LireArticle(table->Curseur(), numero, &r)) return;
  TCours::RafraichirCoursPere(table->GetBase(), r.NumeroCoursFils);
}

// A source relation goes in when both its courses were copied by the merge, unless the
// destination already has it; a relation whose father or child was not copied is dropped.
TResultat* relationFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  const TRC r = *static_cast<const TRC*>(source);
  TNetBase* destination = table->GetBase();
  std::uint32_t pere = r.NumeroCoursPere;
  std::uint32_t fils = r.NumeroCoursFils;
  // Both numbers are translated in place from source to destination: a source relation (5, 9)
  // whose courses became 40 and 41 is looked up and created as (40, 41).
  if (!TraduireCoursFusion(parametres, pere) || !TraduireCoursFusion(parametres, fils)) return nullptr;
  // A child that already has another father in the destination makes the creation answer false;
  // that relation is left out and the merge goes on.
  if (!ExisteRelationCours(destination, pere, fils)) (void)CreerRelationCours(destination, pere, fils);
  return nullptr;
}

}  // namespace

// Being constinit, the description is built at compile time and is ready whatever the order in
// which modules start.
constinit const TGenreTable GenreRelationCours{
    .Nom = "RELATIONCOURS",
    .ClasseTable = "TNetRelationCours",
    .Module = ModuleRelationCours,
    .TailleMemoire = sizeof(TRC),
    .TailleReseau = 12,
    .Champs = relationChamps,
    .Index = relationIndex,
    .Verificateurs = relationVerificateurs,
    .Feminin = true,
    .Dump = relationDump,
    .ApresLecture = &relationApresLecture,
    .ApresChangement = &relationApresChangement,
    .Fusionner = &relationFusionner,
};

TNetGenre* TableRelationCours(TNetBase* base) { return TableDuGenre(base, GenreRelationCours); }

namespace {
// Callers use Curseur() without testing it, so a table without a cursor counts as no table.
TNetGenre* relationTable(TNetBase* base) {
  TNetGenre* t = TableRelationCours(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The relation whose child is the course; 0 when none (the table's position kept).
std::uint32_t relationDuFils(TNetGenre* t, std::uint32_t fils) {
  // Index 4 is keyed on the child alone, so the other fields of the key can stay at 0.
  TRC cle;
  cle.NumeroCoursFils = fils;
  return fils != 0 ? t->ChercherCle(4, &cle) : 0;
}

// Calls visite(relation number, record) for each relation of the father, in increasing child
// number; the table's position is kept.
template <typename Visite>
void visiterRelationsDuPere(TNetGenre* t, std::uint32_t pere, Visite&& visite) {
  TPositionGardee garde(t);
  TRC cle;
  // The child stays at 0 in the key, so the cursor opens before the father's first child.
  cle.NumeroCoursPere = pere;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), 3, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const TRC& r = *static_cast<const TRC*>(article);
    // The cursor runs on into the next father. With relations (5, 8), (5, 12) and (7, 3), a visit
    // of father 5 sees 8 and 12, then stops on 7.
    if (r.NumeroCoursPere != pere) break;
    visite(curseur.Numero, r);
  }
}

// The relations of the father, in increasing child number.
std::vector<std::uint32_t> relationsDuPere(TNetGenre* t, std::uint32_t pere) {
  std::vector<std::uint32_t> relations;
  visiterRelationsDuPere(t, pere, [&](std::uint32_t relation, const TRC&) { relations.push_back(relation); });
  return relations;
}
}  // namespace

bool ChercherRelationCoursParIdent(TNetBase* base, std::uint32_t ident) {
  TNetGenre* t = relationTable(base);
  return t != nullptr && ident != 0 && t->AllerAIdent(ident);
}

bool ExisteRelationCours(TNetBase* base, std::uint32_t pere, std::uint32_t fils) {
  TNetGenre* t = relationTable(base);
  if (t == nullptr) return false;
  TRC cle;
  cle.NumeroCoursPere = pere;
  cle.NumeroCoursFils = fils;
  TPositionGardee garde(t);
  // The key overwrites the table's current record, so the guard has to be taken before this copy.
  // The answer is worked out before the guard's destructor restores the position.
  std::memcpy(t->Curseur(), &cle, sizeof cle);
  TypeQo::Chercher(t->Curseur(), 3);
  return QoStatut == SQ_Positionne;
}

std::uint32_t CoursPereDe(TNetBase* base, std::uint32_t cours) {
  TNetGenre* t = relationTable(base);
  const std::uint32_t relation = t != nullptr ? relationDuFils(t, cours) : 0;
  TRC r;
  // Answering the course itself means "no father" to ParenteDe and AllerACoursPere. This holds
  // because CreerRelationCours refuses a course as its own father.
  if (relation == 0 || !TypeQo::LireArticle(t->Curseur(), relation, &r)) return cours;
  return r.NumeroCoursPere;
}

std::uint32_t NombreCoursFils(TNetBase* base, std::uint32_t cours) {
  TNetGenre* t = relationTable(base);
  // Relations are counted, not courses: one whose child course no longer exists still counts.
  return t != nullptr && cours != 0 ? static_cast<std::uint32_t>(relationsDuPere(t, cours).size()) : 0;
}

std::uint8_t ParenteDe(TNetBase* base, std::uint32_t cours) {
  if (CoursPereDe(base, cours) != cours) return PC_CoursFils;
  return NombreCoursFils(base, cours) > 0 ? PC_CoursPere : PC_CoursSimple;
}

bool AllerACoursPere(TNetBase* base, std::uint32_t cours) {
  const std::uint32_t pere = CoursPereDe(base, cours);
  TNetGenre* t = TCours::Table(base);
  return pere != cours && t != nullptr && t->AllerA(pere);
}

std::int32_t ParcourirCoursFils(TNetBase* base, std::uint32_t pere, const std::function<std::int32_t()>& routine) {
  TNetGenre* t = relationTable(base);
  TNetGenre* cours = TCours::Table(base);
  if (t == nullptr || cours == nullptr || pere == 0) return 0;
  TPositionGardee gardeCours(cours);
  TPositionGardee gardeRelations(t);
  std::int32_t resultat = 0;
  // The relation numbers are all collected before the first call, so the routine can delete
  // records without disturbing the walk; relations it adds are not visited.
  for (std::uint32_t relation : relationsDuPere(t, pere)) {
    TRC r;
    // A relation the routine deleted or changed on the way is passed over.
    if (!TypeQo::LireArticle(t->Curseur(), relation, &r) || r.NumeroCoursPere != pere) continue;
    // A relation naming a missing course is skipped without calling the routine.
    if (!cours->AllerA(r.NumeroCoursFils)) continue;
    resultat = routine();
    if (resultat != 0) break;
  }
  return resultat;
}

std::vector<std::uint32_t> CoursFilsDesRelations(TNetBase* base, std::uint32_t pere) {
  std::vector<std::uint32_t> fils;
  TNetGenre* t = relationTable(base);
  if (t == nullptr || pere == 0) return fils;
  visiterRelationsDuPere(t, pere, [&](std::uint32_t, const TRC& r) { fils.push_back(r.NumeroCoursFils); });
  std::ranges::sort(fils);
  return fils;
}

TErreur* CreerArticleRelationCours(TNetBase* base, std::uint32_t pere, std::uint32_t fils) {
  TNetGenre* t = relationTable(base);
  if (t == nullptr) return Creer<TErreur>("RelationCours : table absente");
  TRC r;
  r.NumeroCoursPere = pere;
  r.NumeroCoursFils = fils;
  // No guard is taken here, since the new record must stay current. A returned error belongs to
  // the caller, who releases it as CreerRelationCours does.
  std::memcpy(t->Curseur(), &r, sizeof r);
  return t->CreerArticleCourant();
}

TErreur* SupprimerRelationDuFils(TNetBase* base, std::uint32_t fils) {
  TNetGenre* t = relationTable(base);
  const std::uint32_t relation = t != nullptr ? relationDuFils(t, fils) : 0;
  if (relation == 0) return nullptr;
  TErreur* e = nullptr;
  {
    // This block ends before the refresh so that the relation table is back in place by then. The
    // refresh receives only the child's number, so it has to come after the relation is gone.
    TPositionGardee garde(t);
    e = t->AllerA(relation) ? t->SupprimerArticleCourant() : nullptr;
  }
  if (e == nullptr) TCours::RafraichirCoursPere(base, fils);
  return e;
}

bool CreerRelationCours(TNetBase* base, std::uint32_t pere, std::uint32_t fils) {
  // Transactions are opened on TNetBaseZoK, so a base of another class gets false before anything
  // is written.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr || relationTable(base) == nullptr || pere == fils || !TCours::Existe(base, pere) ||
      !TCours::Existe(base, fils))
    return false;
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  if (TErreur* e = CreerArticleRelationCours(base, pere, fils)) {
    Liberer(e);
    transaction.Annuler();
    return false;
  }
  // The creation should already have updated the child through relationApresChangement. If
  // CoursPere does not name this father, the relation is undone too, so the two never disagree
  // after a success.
  if (TCours::GetCoursPere(base, fils) != pere) {
    transaction.Annuler();
    return false;
  }
  if (TErreur* e = transaction.Valider()) {
    Liberer(e);
    return false;
  }
  return true;
}

// A champs of 24 (bits 3 and 4, 8 + 16) prints just the father and the child. Without the table
// the text is empty.
std::string DecrireRelationCours(TNetBase* base, std::uint32_t numero, std::uint32_t champs, std::string_view suffixe,
                                 std::int32_t retrait, std::int32_t profondeur, bool parIdent) {
  TNetGenre* t = TableRelationCours(base);
  if (t == nullptr) return {};
  // The kind's items 3 and 4 are the father and the child.
  return DecrireArticle(t, numero, champs, suffixe, retrait, profondeur, parIdent);
}

void InitialiserRelationCours() { (void)EnregistrerGenre(GenreRelationCours); }

}  // namespace brevanor
