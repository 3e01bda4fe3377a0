/*
 * Keeps the relations that place rooms in room groups, each with a priority, as a kind of database
 * record with its own orders for creating, deleting, renumbering and moving them. The free
 * procedures at the end build one order, set its parameters and run it; the treatments behind the
 * orders check the request, write the table and keep the rooms' availabilities in step. Creating a
 * relation deletes the room's own availabilities, and deleting one first copies the group's
 * availabilities to the room. Lookups go through three indexes and share the table's current
 * record, so code that moves it saves and restores the position unless the move is its result. Two
 * of the procedures, for deletion and for a priority change, act on that current record and need
 * it placed beforehand.
 */
#include "model/people/RelationSalles.h"

#include "model/people/RelationSallesInterne.h"

#include <array>
#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/Disponibilite.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRS = TypeRelationSalles;

// These values are positions in relsChamps. The index keys, the creation parameters and the
// priority order refer to fields by them, so both lists must change together.
enum : std::uint8_t { relsIdent, relsGroupe, relsSalle, relsPriorite };

// The last number of each plain field and the third argument of each reference are wire offsets:
// 0, 4, 8 and 12, four bytes each, which gives the 16 bytes declared as the kind's network size.
// The codes 55 and 39 are the ones relsCreerSurModele raises for the same two references.
constexpr std::array relsChamps{
    ChampEntier("Ident", offsetof(TRS, Ident), 0),
    ChampReference("NumeroGroupe", offsetof(TRS, NumeroGroupe), 4, "SALLE", "GroupeDeSalles référencé inexistant", 55,
                   true),
    ChampReference("NumeroSalle", offsetof(TRS, NumeroSalle), 8, "SALLE", "Salle inexistante", 39, true),
    ChampEntier("Priorite", offsetof(TRS, Priorite), 12),
};
// Serves two uses: finding one exact (group, room) pair, and listing a group's relations through
// the first column alone.
constexpr std::array<std::uint8_t, 2> relsCle3{relsGroupe, relsSalle};
// The room comes first here so that GroupeDeSalle can start from a room without knowing its group.
constexpr std::array<std::uint8_t, 2> relsCle4{relsSalle, relsGroupe};
// Lists a group by priority. The index is not unique, so two relations of a group may hold the
// same priority, for instance while a renumbering is under way.
constexpr std::array<std::uint8_t, 2> relsCle5{relsGroupe, relsPriorite};
constexpr std::array relsIndex{TIndexGenre{3, relsCle3, true}, TIndexGenre{4, relsCle4, false},
                               TIndexGenre{5, relsCle5, false}};
// The order of this list is the order of the creation parameters: cardinal 0 is the group, 1 the
// room, 2 the priority. relsOrdreCreer writes them and relsCreer reads them by these bare indexes,
// so a reordering here must be repeated in both.
constexpr std::array<std::uint8_t, 3> relsChampsCreation{relsGroupe, relsSalle, relsPriorite};
constexpr std::array relsDump{
    TElementDump{.Format = "Groupe de salles = %d;", .Champ = relsGroupe, .ChampsImbriques = 1ull << 3},
    TElementDump{.Format = "Salle = %d;", .Champ = relsSalle, .ChampsImbriques = 1ull << 3},
};
// Before 11 (the major number alone): 12 bytes, no priority (the member's rank by name).
constexpr std::array<std::int32_t, 4> relsDecalages1100{0, 4, 8, -1};
// The offsets 0, 4 and 8 fill the 12 bytes of the older form exactly, and -1 marks the priority as
// having no place in it.
constexpr std::array relsAnciennes{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 12, .Decalages = relsDecalages1100, .NombresCompares = 1}};

// Declared ahead because the order table below stores their addresses, while their bodies use
// helpers that come later.
TResultat* relsCreerSurModele(TOrdreDBReseauModal* ordre);
TResultat* relsCreer(TOrdreDBReseauModal* ordre);
TResultat* relsSupprimer(TOrdreDBReseauModal* ordre);
TResultat* relsMiseAJourPriorites(TOrdreDBReseauModal* ordre);

using F = FormeOrdre;
constexpr std::span<const TChampGenre> relsC{relsChamps};
// The class names are the strings relsOrdre uses to find a row, so a renamed row needs the same
// change at each place that builds the order. A row with a function at its end has its treatment
// in this module.
constinit const TClasseOrdreGenre relsOrdres[] = {
    {"TOrdreCreerRelationsSallesParDefaut", &GenreRelationSalles, relsC, F::ParDefaut},
    {"TOrdreCreerRelationSallesSurModele", &GenreRelationSalles, relsC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &relsCreerSurModele},
    {"TOrdreCreerRelationSalles", &GenreRelationSalles, relsC, F::Creer, -1, nullptr, nullptr, relsChampsCreation,
     &relsCreer},
    {"TOrdreSupprimerRelationSalles", &GenreRelationSalles, relsC, F::Supprimer, -1, nullptr, nullptr, {},
     &relsSupprimer},
    {"TOrdreSupprimerTableauDeRelationsSalles", &GenreRelationSalles, relsC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerRelationSalles"},
    {"TOrdreModifierPrioriteSalleRelationSalle", &GenreRelationSalles, relsC, F::ModifierChamp, relsPriorite,
     "Priorite"},
    // An array order without parameters whose work is its own: the renumbering.
    {"TOrdreMiseAJourPrioriteTableauRelationsSalles", &GenreRelationSalles, relsC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerRelationSalles", {}, &relsMiseAJourPriorites},
};

// The closing 0 and 1 are the cardinal indexes that the moving order reads and writes: the group,
// then the priority after which the arrivals are numbered.
constexpr TProprieteDeclaree relsProprietesRaccrochement[] = {
    {"NumeroGroupe", "CARDINAL", tkInteger, nullptr, true, 0},
    {"PrioriteMax", "CARDINAL", tkInteger, nullptr, true, 1},
};

// Null when the order has no table or the table is of another class, which is why the treatments
// test the result before using it.
TNetGenre* relsTable(const TOrdreDBReseauModal* o) { return dynamic_cast<TNetGenre*>(o->Table()); }

// The room exists and is not the no-room record.
bool relsExisteSalle(TNetBase* base, std::uint32_t salle) {
  if (salle == 0) return false;
  // The class services answer first when the base has them; otherwise the room table is searched
  // directly. A missing base, table or cursor counts as a room that does not exist.
  if (IRessourcesClasses* r = RessourcesClasses(base)) return r->Existe(4, salle);
  auto* t = base != nullptr ? dynamic_cast<TNetQo*>(base->TableParNom("SALLE")) : nullptr;
  return t != nullptr && t->Curseur() != nullptr && TypeQo::Existe(t->Curseur(), salle);
}

// A null table gives a null order, so builders test the order before setting parameters and the
// procedures need no table check of their own. The array is passed for orders that work on a list.
TOrdreDBReseauModal* relsOrdre(TNetQo* table, std::string_view classe, std::uint8_t mode,
                               TArrayOfNumero* tableau = nullptr) {
  return table != nullptr ? CreerOrdreGenre(GenreRelationSalles, classe, table, mode, tableau) : nullptr;
}

// The model travels as the raw bytes of the record, which relsCreerSurModele copies back into the
// same structure. The cast relies on the row of this class having the creation form.
TOrdreGenreCreation* relsOrdreSurModele(TNetQo* table, const TRS& modele, std::uint8_t mode) {
  auto* o = static_cast<TOrdreGenreCreation*>(relsOrdre(table, "TOrdreCreerRelationSallesSurModele", mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return o;
}

// Only fills the parameters; the existence and duplicate checks happen when the order runs.
TOrdreDBReseauModal* relsOrdreCreer(TNetQo* table, std::uint32_t groupe, std::uint32_t salle, std::uint32_t priorite,
                                    std::uint8_t mode) {
  TOrdreDBReseauModal* o = relsOrdre(table, "TOrdreCreerRelationSalles", mode);
  if (o != nullptr) {
    o->SetCardinal(0, groupe);
    o->SetCardinal(1, salle);
    o->SetCardinal(2, priorite);
  }
  return o;
}

// The group and the room exist (55, 39), the model converted (11), the pair is new (37);
// unless checking only, the relation is created, then the room's own availabilities are
// deleted: a failure there is (118, 6, none) and the order path undoes the creation too.
TResultat* relsCreerSurModele(TOrdreDBReseauModal* ordre) {
  auto* o = static_cast<TOrdreGenreCreation*>(ordre);
  // Cleared first and set only after full success, so a failed or merely checked creation answers
  // 0 and not a number left by an earlier run.
  o->SetNumeroCree(0);
  // Declared outside the lambda because a failure of the availability deletion is gathered here
  // and read after the form has returned.
  TResultatParCode* apres = nullptr;
  std::uint32_t cree = 0;
  TResultat* r = o->TraiterForme(ModuleRelationSalles, 5, NumeroAucun, [&] {
    TNetGenre* t = relsTable(o);
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(5, NumeroAucun);
    TRS m;
    // The smaller of the two sizes bounds the copy, so a model longer than the record cannot write
    // past it.
    std::memcpy(&m, o->Modele.data(), std::min(o->Modele.size(), sizeof m));
    if (!relsExisteSalle(o->Base(), m.NumeroGroupe)) LeverErreurParCode(55, m.NumeroGroupe);
    if (!relsExisteSalle(o->Base(), m.NumeroSalle)) LeverErreurParCode(39, m.NumeroSalle);
    // Comes after the existence checks, so a request with both a missing group and a failed
    // conversion is answered 55, not 11.
    o->ControlerConversion();
    // The number of the relation already holding the pair goes into the error, so the caller can
    // find it. The check precedes the write because index 3 admits a pair once.
    if (const std::uint32_t existant = t->ChercherCle(3, &m)) LeverErreurParCode(37, existant);
    // In a checking mode all the controls above have run and nothing has been written; the created
    // number stays 0.
    if (!o->AvecEcriture()) return;
    std::memcpy(t->Article(), &m, sizeof m);
    o->EcrireCreation(cree);
    // The list is taken in full over the whole year before any deletion starts, so the deletion
    // does not disturb the search.
    const std::vector<std::uint32_t> siennes =
        DisponibilitesDeArticle(o->Base(), GA_Salle, m.NumeroSalle, TypeDomaineHebdomadaire::AnneeEntiere());
    // A room without availabilities of its own needs no second order, and the creation alone is
    // the result.
    if (siennes.empty()) return;
    TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
    for (std::uint32_t n : siennes) tableau->Ajouter(n);
    TOrdreDBReseauModal* suppression = CreerOrdreGenre(GenreDisponibilite, "TOrdreSupprimerTableauDeDisponibilites",
                                                       TableDisponibilite(o->Base()), o->GetMode(), tableau.get());
    if (suppression == nullptr) LeverErreurParCode(6, NumeroAucun);
    (void)suppression->ExecuterEnLocalEtCumuler(apres, ModuleRelationSalles, 6, NumeroAucun);
  });
  // An error of the creation itself comes first. With none, a failure gathered from the
  // availability deletion becomes the answer, and the created number stays 0 because this returns
  // before it is set.
  if (r == nullptr && apres != nullptr) return apres;
  if (r == nullptr) o->SetNumeroCree(cree);
  return r;
}

// The model from the parameters, created by the creation on the model in the same mode.
TResultat* relsCreer(TOrdreDBReseauModal* ordre) {
  auto* o = static_cast<TOrdreGenreCreation*>(ordre);
  o->SetNumeroCree(0);
  // Tested here because the inner order receives only the model and the mode: it would not know
  // that this order's numbers failed to convert.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleRelationSalles, 11, NumeroAucun);
  // Starts from an initialised record so that the fields without a parameter, such as the ident,
  // have a defined value.
  TRS m = TRelationSalles::InitialiserArticle();
  m.NumeroGroupe = o->GetCardinal(0);
  m.NumeroSalle = o->GetCardinal(1);
  m.Priorite = o->GetCardinal(2);
  TPossede<TOrdreGenreCreation> surModele(relsOrdreSurModele(o->Table(), m, o->GetMode()));
  TResultat* r = surModele->Executer();
  // Copied whatever the outcome, since the inner order resets its own number to 0 before trying.
  o->SetNumeroCree(surModele->GetNumeroCree());
  return r;
}

// The room receives a copy of the group's availabilities, then the relation goes; a failed
// copy is (118, 9, relation) and nothing stays.
TResultat* relsSupprimer(TOrdreDBReseauModal* ordre) {
  auto* o = static_cast<TOrdreDBReseauUnitaire*>(ordre);
  const std::uint32_t numero = o->GetNumeroCible();
  return o->TraiterForme(ModuleRelationSalles, 9, numero, [&] {
    TNetGenre* t = relsTable(o);
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, numero);
    o->AllerAExistant(numero);
    if (!o->AvecEcriture()) return;
    // The group and room are kept in a local copy because the table's record buffer follows the
    // current position, and they are needed as arguments of the next order.
    TRS r;
    std::memcpy(&r, t->Article(), sizeof r);
    // Runs while the relation still exists, as it is the relation that tells which group the room
    // takes its availabilities from. When no copy order is built, the deletion goes ahead alone.
    if (TOrdreDBReseauModal* copie =
            OrdreCopierDisponibilitesArticle(o->Base(), GA_Salle, r.NumeroGroupe, r.NumeroSalle, o->GetMode()))
      copie->ExecuterEnLocal();
    // Other orders have run since the first positioning, so the relation is made current again
    // before it is deleted.
    o->AllerAExistant(numero);
    o->EcrireSuppression(numero);
  });
}

// Each element i of the array whose priority is not i + 1 gets it by the priority order;
// every element is tried, the failures gathered.
TResultat* relsMiseAJourPriorites(TOrdreDBReseauModal* ordre) {
  auto* o = static_cast<TOrdreDBReseauTableau*>(ordre);
  TNetGenre* t = relsTable(o);
  TArrayOfNumero* tableau = o->GetTableau();
  // Without a table or an array there is nothing to renumber, and null is answered, as for a
  // success.
  if (t == nullptr || t->Curseur() == nullptr || tableau == nullptr) return nullptr;
  TResultatParCode* cumul = nullptr;
  // The loop moves the current record at each element; the caller's position is put back after it.
  t->EmpilerPosition();
  for (std::int32_t i = 0; i < tableau->NombreElements(); ++i) {
    const std::uint32_t numero = tableau->ElementDeRang(i);
    const auto priorite = static_cast<std::uint32_t>(i + 1);
    // A relation already at its rank costs no order: priorities 1, 3, 3 become 1, 2, 3 with a
    // single change, to the second element. A relation that cannot be reached is not skipped, so
    // its order runs and the failure is gathered.
    if (t->AllerA(numero) && reinterpret_cast<const TRS*>(t->Article())->Priorite == priorite) continue;
    TPossede<TOrdreDBReseauModal> modification(
        relsOrdre(t, "TOrdreModifierPrioriteSalleRelationSalle", o->GetMode()));
    static_cast<TOrdreDBReseauUnitaire*>(modification.get())->SetNumeroCible(numero);
    modification->SetCardinal(0, priorite);
    (void)CumulerResultat(modification->Executer(), cumul);
  }
  t->DepilerPosition();
  return cumul;
}

}  // namespace

// One room's move into a group: its relation deleted, then the room joining the group, in
// one transaction of the order path. Made by the moving order only; it never travels.
class TEtapeRaccrochementSalle : public TOrdreDBReseauModal {
  BV_CLASSE(TEtapeRaccrochementSalle)

 public:
  TEtapeRaccrochementSalle() = default;
  TEtapeRaccrochementSalle(TNetQo* table, std::uint8_t mode, std::uint32_t relation, std::uint32_t groupe,
                           std::uint32_t salle, std::uint32_t priorite)
      : TOrdreDBReseauModal(table, mode), Relation(relation), Groupe(groupe), Salle(salle), Priorite(priorite) {}

  // The deletion must come first: if the room is already in the target group, the pair would
  // otherwise be refused as a duplicate (37). The deletion leaves the room a copy of the old
  // group's availabilities, which the creation then removes with the room's others, so the room
  // ends with none of its own.
  TResultat* Traiter() override {
    TPossede<TOrdreDBReseauModal> suppression(relsOrdre(Table(), "TOrdreSupprimerRelationSalles", Mode));
    static_cast<TOrdreDBReseauUnitaire*>(suppression.get())->SetNumeroCible(Relation);
    // The same parameter as forcerSiParDefaut in SupprimerRelationSalles: a move does not force
    // the deletion.
    suppression->SetBooleen(0, false);
    TResultat* r = suppression->Executer();
    // A relation that could not be deleted stops the move here, so the room is not added to the
    // new group while keeping the old relation.
    if (!TResultatParCode::EstSucces(r)) return r;
    TPossede<TOrdreDBReseauModal> creation(relsOrdreCreer(Table(), Groupe, Salle, Priorite, Mode));
    return creation->Executer();
  }

 private:
  std::uint32_t Relation = 0, Groupe = 0, Salle = 0, Priorite = 0;
};

BV_DEFINIR_CLASSE(TEtapeRaccrochementSalle, TOrdreDBReseauModal)
BV_DEFINIR_CLASSE_COMPLETE(TOrdreRaccrochementGroupeTableauRelationSalles, TOrdreDBReseauTableau, ::brevanor::TClasse,
                           relsProprietesRaccrochement)

constinit const TGenreTable GenreRelationSalles{
    .Nom = "RELATIONSALLES",
    .ClasseTable = "TNetRelationSalles",
    .Module = ModuleRelationSalles,
    .TailleMemoire = sizeof(TRS),
    .TailleReseau = 16,
    .Champs = relsChamps,
    .Index = relsIndex,
    .Verificateurs = VerificateursRelationSalles,
    .Dump = relsDump,
    .Anciennes = relsAnciennes,
    .Ordres = relsOrdres,
    .ApresLecture = &ApresLectureRelationSalles,
    .Fusionner = &FusionnerRelationSalles,
    .GarderSurReferenceInvalide = true,
    .AvantFusion = &AvantFusionRelationSalles,
    .ApresFusion = &ApresFusionRelationSalles,
};

// ---------------------------------------------------------------------------
// Accessors

TNetGenre* TRelationSalles::Table(TNetBase* base) {
  // A table without a cursor is answered as null too, so the callers test one thing before
  // searching.
  TNetGenre* t = TableDuGenre(base, GenreRelationSalles.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// On success the relation found becomes the current record, and the caller's earlier position is
// lost. The procedures that act on the current record can follow directly.
bool TRelationSalles::Existe(TNetBase* base, std::uint32_t groupe, std::uint32_t salle) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  TRS cle;
  cle.NumeroGroupe = groupe;
  cle.NumeroSalle = salle;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

// Unlike Existe, leaves the current record where it was. On false, the article given is untouched.
bool TRelationSalles::Lire(TNetBase* base, std::uint32_t relation, TypeRelationSalles& article) {
  TNetGenre* t = Table(base);
  // Existence is checked before the position is saved, so the early return leaves nothing to
  // restore and the move below has a record to reach.
  if (t == nullptr || relation == 0 || !TypeQo::Existe(t->Curseur(), relation)) return false;
  t->EmpilerPosition();
  (void)t->AllerA(relation);
  std::memcpy(&article, t->Article(), sizeof article);
  t->DepilerPosition();
  return true;
}

namespace {
// The relations of an index from a key while its first column stays the value given.
template <typename Visite>
void relsParcourir(TNetBase* base, std::int32_t index, const TRS& cle, std::uint32_t TRS::*colonne,
                   std::uint32_t valeur, Visite visite) {
  TNetGenre* t = TRelationSalles::Table(base);
  if (t == nullptr) return;
  TypeCurseurQo curseur;
  // The column tested in the loop must be the first one of this index: the group for 3 and 5, the
  // room for 4. Only then do the matching records follow one another.
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), index, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto& a = *static_cast<const TRS*>(article);
    // The first record with another value ends the walk, since the index groups equal values
    // together.
    if (a.*colonne != valeur) break;
    // The visitor answers true to stop early and false to go on.
    if (visite(curseur.Numero, a)) break;
  }
}
}  // namespace

// Answers 0 for a room in no group. The index does not forbid several groups for one room; the
// first relation in index 4 then decides.
std::uint32_t TRelationSalles::GroupeDeSalle(TNetBase* base, std::uint32_t salle) {
  TRS cle;
  cle.NumeroSalle = salle;
  std::uint32_t groupe = 0;
  relsParcourir(base, 4, cle, &TRS::NumeroSalle, salle, [&](std::uint32_t, const TRS& a) {
    groupe = a.NumeroGroupe;
    return true;
  });
  return groupe;
}

// Reads each relation of the group and answers 0 for an empty one, so numbering that continues
// from it starts at 1.
std::uint32_t TRelationSalles::PrioriteMax(TNetBase* base, std::uint32_t groupe) {
  std::uint32_t max = 0;
  for (std::uint32_t n : RelationsDuGroupe(base, groupe)) {
    TRS a;
    if (Lire(base, n, a)) max = std::max(max, a.Priorite);
  }
  return max;
}

namespace {
// The relations of a group in the order of an index whose first key is the group.
std::vector<std::uint32_t> relsDuGroupeSelon(TNetBase* base, std::int32_t index, std::uint32_t groupe) {
  std::vector<std::uint32_t> liste;
  TRS cle;
  cle.NumeroGroupe = groupe;
  relsParcourir(base, index, cle, &TRS::NumeroGroupe, groupe, [&](std::uint32_t n, const TRS&) {
    liste.push_back(n);
    return false;
  });
  return liste;
}
}  // namespace

// Index 3 gives the order by room within the group, whatever the priorities.
std::vector<std::uint32_t> TRelationSalles::RelationsDuGroupe(TNetBase* base, std::uint32_t groupe) {
  return relsDuGroupeSelon(base, 3, groupe);
}

// Index 5 gives the order by priority; use this one when the rank matters.
std::vector<std::uint32_t> TRelationSalles::RelationsParPriorite(TNetBase* base, std::uint32_t groupe) {
  return relsDuGroupeSelon(base, 5, groupe);
}

// ---------------------------------------------------------------------------
// Moving rooms into a group

void TOrdreRaccrochementGroupeTableauRelationSalles::SerialiserModeRequete(IFormatter* f) {
  // Kept aside because the parameter is replaced by the room's ident for the time of the writing,
  // then put back, so the order can still run locally with the number.
  const std::uint32_t groupe = GetCardinal(0);
  if (groupe != 0) {
    std::uint32_t ident = 0;
    auto* salles = Base() != nullptr ? dynamic_cast<TNetQo*>(Base()->TableParNom("SALLE")) : nullptr;
    if (salles == nullptr || salles->Curseur() == nullptr || !salles->IdentDeNumero(groupe, ident) || ident == 0)
      SetErreurConversion(true);
    // Also done after a failed lookup, so that a local number is not sent in place of an ident;
    // the error flag is raised before the base class writes the request.
    SetCardinal(0, ident);
  }
  TOrdreDBReseauTableau::SerialiserModeRequete(f);
  SetCardinal(0, groupe);
}

void TOrdreRaccrochementGroupeTableauRelationSalles::DeserialiserModeRequete(IFormatter* f) {
  // The base class must read first: the parameter holds the ident only after this call.
  TOrdreDBReseauTableau::DeserialiserModeRequete(f);
  const std::uint32_t ident = GetCardinal(0);
  // A group of 0 was sent as 0 and stays so, without a conversion error.
  if (ident == 0) return;
  std::uint32_t numero = 0;
  auto* salles = Base() != nullptr ? dynamic_cast<TNetQo*>(Base()->TableParNom("SALLE")) : nullptr;
  if (salles == nullptr || salles->Curseur() == nullptr || !salles->NumeroDIdent(ident, numero) || numero == 0)
    SetErreurConversion(true);
  // After a failed lookup this stores what the search left together with the raised error flag,
  // which makes Traiter answer 11 before using the group.
  SetCardinal(0, numero);
}

TResultat* TOrdreRaccrochementGroupeTableauRelationSalles::Traiter() {
  TNetGenre* t = relsTable(this);
  if (t == nullptr || t->Curseur() == nullptr || Tableau == nullptr) return nullptr;
  if (ErreurConversion) return Creer<TResultatParCode>(ModuleRelationSalles, 11, NumeroAucun);
  const std::uint32_t groupe = GetCardinal(0);
  const std::uint32_t prioriteMax = GetCardinal(1);
  TResultatParCode* cumul = nullptr;
  // Each step deletes and creates relations and so moves the current record; the caller's position
  // is restored after the loop.
  t->EmpilerPosition();
  for (std::int32_t i = 0; i < Tableau->NombreElements(); ++i) {
    const std::uint32_t relation = Tableau->ElementDeRang(i);
    TRS a;
    // A relation that no longer exists adds an error (3) with its number, and the remaining ones
    // are still moved. The record is read before the step because the room must be known once the
    // relation is deleted.
    if (!TRelationSalles::Lire(Base(), relation, a)) {
      (void)CumulerResultat(Creer<TResultatParCode>(ModuleRelationSalles, 3, relation), cumul);
      continue;
    }
    // The priority follows the rank in the array, failures included: with a maximum of 4 and three
    // relations of which the second is missing, the others receive 5 and 7. Each step is its own
    // order, so a failed move leaves the earlier ones in place.
    TPossede<TEtapeRaccrochementSalle> etape(Creer<TEtapeRaccrochementSalle>(
        t, Mode, relation, groupe, a.NumeroSalle, prioriteMax + static_cast<std::uint32_t>(i) + 1));
    (void)CumulerResultat(etape->Executer(), cumul);
  }
  t->DepilerPosition();
  return cumul;
}

// ---------------------------------------------------------------------------
// Procedures

bool CreerRelationSallesSurModele(TNetBase* base, const TypeRelationSalles& modele, TResultatParCode** resultat,
                                  std::uint8_t mode) {
  return ExecuterOrdreGenre(relsOrdreSurModele(TRelationSalles::Table(base), modele, mode), resultat);
}

bool CreerRelationSalles(TNetBase* base, std::uint32_t groupe, std::uint32_t salle, std::uint32_t priorite,
                         TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(relsOrdreCreer(TRelationSalles::Table(base), groupe, salle, priorite, mode), resultat);
}

// Acts on the current relation, which the caller must have placed, for example through Existe.
bool SupprimerRelationSalles(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = relsOrdre(TRelationSalles::Table(base), "TOrdreSupprimerRelationSalles", mode);
  if (o != nullptr) o->SetBooleen(0, forcerSiParDefaut);
  return ExecuterOrdreGenre(o, resultat);
}

// Acts on the current relation; ModifierPrioriteRelationSalle is the variant that takes a relation
// number.
bool ModifierPrioriteSalleRelationSalle(TNetBase* base, std::uint32_t priorite, TResultatParCode** resultat,
                                        std::uint8_t mode) {
  TOrdreDBReseauModal* o = relsOrdre(TRelationSalles::Table(base), "TOrdreModifierPrioriteSalleRelationSalle", mode);
  if (o != nullptr) o->SetCardinal(0, priorite);
  return ExecuterOrdreGenre(o, resultat);
}

// Makes the relation current for the order above, then gives the caller its position back on both
// paths. An unknown relation is answered as error 3 with its number.
bool ModifierPrioriteRelationSalle(TNetBase* base, std::uint32_t relation, std::uint32_t priorite,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TRelationSalles::Table(base);
  if (t == nullptr) return false;
  t->EmpilerPosition();
  bool succes = false;
  if (t->AllerA(relation)) {
    succes = ModifierPrioriteSalleRelationSalle(base, priorite, resultat, mode);
  } else {
    (void)TResultatParCode::Succes(Creer<TResultatParCode>(ModuleRelationSalles, 3, relation), resultat);
  }
  t->DepilerPosition();
  return succes;
}

// Numbers the group from 1 in the order of RelationsDuGroupe, index 3, and not by the former
// priorities. There is no return value, so failures are seen only through resultat.
void RenumeroterPrioritesRelationsSalles(TNetBase* base, std::uint32_t groupe, TResultatParCode** resultat,
                                         std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TRelationSalles::Table(base);
  if (t == nullptr) return;
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t n : TRelationSalles::RelationsDuGroupe(base, groupe)) tableau->Ajouter(n);
  (void)ExecuterOrdreGenre(relsOrdre(t, "TOrdreMiseAJourPrioriteTableauRelationsSalles", mode, tableau.get()),
                           resultat);
}

// Given PrioriteMax of the target group, the arrivals are placed after its members in the order of
// the list. A false answer does not mean that nothing moved, since the order gathers failures one
// relation at a time.
bool RaccrocherRelationsSallesAuGroupe(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                       std::uint32_t groupe, std::uint32_t prioriteMax, TResultatParCode** resultat,
                                       std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TRelationSalles::Table(base);
  if (t == nullptr) return false;
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t n : relations) tableau->Ajouter(n);
  // Built from its class directly, as this order has no row in relsOrdres.
  auto* o = Creer<TOrdreRaccrochementGroupeTableauRelationSalles>(tableau.get(), t, mode);
  o->SetCardinal(0, groupe);
  o->SetCardinal(1, prioriteMax);
  return ExecuterOrdreGenre(o, resultat);
}

void InitialiserRelationSalles() {
  (void)EnregistrerGenre(GenreRelationSalles);
  // The moving order is outside the kind's order table and needs its own registration. The
  // single-room step is not registered because only the moving order creates it.
  EnregistrerClasse(TOrdreRaccrochementGroupeTableauRelationSalles::ClasseStatique());
}

}  // namespace brevanor
