/*
 * Keeps the relations that tie a group to its components, which are classes or class parts, and
 * answers questions about them. The lookups go through two indexes, one led by the group and one
 * led by the component, and most walks work on a copied list of the matching records. Changes go
 * through orders: the free functions at the end fill an order by name, and the order checks group,
 * component and duplicates before it writes. After a creation or a deletion the group's contract
 * is updated too when that feature is on. The descriptor GenreRelationGroupeComposante joins
 * fields, indexes, verifiers, orders and merging, and has to be registered before the table kind
 * can be found by name.
 */
#include "model/reference/classparts/RelationGroupeComposante.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TRGC = TypeRelationGroupeComposante;

// These values are positions in rgcChamps below; the index keys, the verifiers and the order rows
// name fields by them, so both lists must keep the same order.
enum : std::uint8_t { rgcChampIdent, rgcChampGroupe, rgcChampComposante, rgcChampGenre };
// Read by genre: the first two entries are null, so genres 0 and 1 lead to no table, while a
// relation of genre 3 has its component looked up in PARTIEDECLASSE.
constexpr std::array<const char*, 4> rgcGenresComposante{nullptr, nullptr, "CLASSE", "PARTIEDECLASSE"};
constexpr std::array rgcChamps{
    ChampEntier("Ident", offsetof(TRGC, Ident), 0),
    ChampReference("NumeroGroupe", offsetof(TRGC, Groupe), 4, "GROUPE", "Groupe référencé inexistant", 16),
    ChampReferenceSelon("NumeroComposante", offsetof(TRGC, Composante), 8, rgcChampGenre, rgcGenresComposante,
                        "Entité référencée inexistante", 11),
    ChampEntier("_GenreComposante", offsetof(TRGC, GenreComposante), 12, 1),
};
// Group first, so that the relations of one group lie together, and genre before component, so
// that inside a group they come genre by genre.
constexpr std::array<std::uint8_t, 3> rgcCle3{rgcChampGroupe, rgcChampGenre, rgcChampComposante};
// The same three fields led by the component, so that the groups of one class or part lie
// together, in group order.
constexpr std::array<std::uint8_t, 3> rgcCle4{rgcChampGenre, rgcChampComposante, rgcChampGroupe};
// The numbers 3 and 4 are the ones passed to rgcParcourir, ChercherCle and OuvrirCurseurAuDebut; a
// renumbering must reach those calls as well.
constexpr std::array rgcIndex{TIndexGenre{3, rgcCle3, true}, TIndexGenre{4, rgcCle4}};

constexpr std::array rgcDump{
    TElementDump{"Groupe = %d;", rgcChampGroupe},
    TElementDump{"Composante = %d;", rgcChampComposante},
    TElementDump{"GenreComposante = %s;", rgcChampGenre, &LibelleGenreRessourceDump},
};

// The one test of what may be a component. The creation, the change, the verifiers and the walks
// from a component share it, so a new genre starts here and in TEnsemblesComposantes.
bool rgcGenreValide(std::uint8_t genre) { return genre == GenreClasse || genre == GenrePartieDeClasse; }

// A search key for both indexes. Only these three fields take part in them, so the other fields of
// the record do not matter here.
TRGC rgcCle(std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante) {
  TRGC c;
  c.Groupe = groupe;
  c.GenreComposante = genre;
  c.Composante = composante;
  return c;
}

// The records of one index from a key while the filter holds, as (number, record).
template <typename Egal>
std::vector<std::pair<std::uint32_t, TRGC>> rgcParcourir(TNetBase* base, std::int32_t index, const TRGC& cle,
                                                         Egal egal) {
  // The records are copied out before anyone uses them. A caller may therefore move the table's
  // current record, or run orders on the relations, while it goes through the list.
  std::vector<std::pair<std::uint32_t, TRGC>> liste;
  TNetGenre* t = TRelationGroupeComposante::Table(base);
  if (t == nullptr) return liste;
  TypeCurseurQo curseur;
  // The key given must be the lowest of the wanted run. The cursor starts there and goes up.
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), index, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto& a = *static_cast<const TRGC*>(article);
    // Matching records are neighbours in the index, so the first one that does not match ends the
    // run. A filter on a field that is not a leading part of the key would stop too early.
    if (!egal(a)) break;
    liste.emplace_back(curseur.Numero, a);
  }
  return liste;
}

// Zero for genre and component sorts before any real component. With keys (7,2,10), (7,3,4) and
// (8,2,1), a search for group 7 starts at (7,0,0), takes the first two and stops at group 8.
std::vector<std::pair<std::uint32_t, TRGC>> rgcDuGroupe(TNetBase* base, std::uint32_t groupe) {
  return rgcParcourir(base, 3, rgcCle(groupe, 0, 0), [&](const TRGC& a) { return a.Groupe == groupe; });
}

// The same walk on index 4: group 0 is the lowest, so the run starts at the first group that holds
// this component.
std::vector<std::pair<std::uint32_t, TRGC>> rgcDeComposante(TNetBase* base, std::uint8_t genre, std::uint32_t composante) {
  return rgcParcourir(base, 4, rgcCle(0, genre, composante),
                      [&](const TRGC& a) { return a.GenreComposante == genre && a.Composante == composante; });
}

// The current record of a table of another kind; 0 when none.
std::uint32_t rgcCourant(TNetBase* base, const char* nom) {
  auto* t = base != nullptr ? dynamic_cast<TNetQo*>(base->TableParNom(nom)) : nullptr;
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  // The number kept as current is answered only if its record exists; otherwise the callers get 0
  // and treat it as no current record.
  return TypeQo::Existe(t->Curseur(), n) ? n : 0;
}

// One entry for groups, classes and parts alike: the orders and the verifiers both ask here, so
// they agree on what exists.
bool rgcExiste(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  return RessourceClasseExiste(base, genre, numero);
}

// A component names an existing class (13) or class part (17); another genre: 42.
void rgcControlerComposante(TNetBase* base, std::uint8_t genre, std::uint32_t composante) {
  if (genre == GenreClasse && !rgcExiste(base, genre, composante)) LeverErreurParCode(13, composante);
  if (genre == GenrePartieDeClasse && !rgcExiste(base, genre, composante)) LeverErreurParCode(17, composante);
  if (!rgcGenreValide(genre)) LeverErreurParCode(42, NumeroAucun);
}

// The contract of the group follows its components when the feature is on: its failure
// goes under (97, code, element).
TResultat* rgcContrat(TOrdreDBReseauModal* o, std::uint32_t groupe, std::uint32_t code, std::uint32_t element) {
  // A null result means success, and that includes the cases where there is nothing to do: no
  // class services, or the feature off. The update runs in the mode of the calling order.
  IRessourcesClasses* classes = RessourcesClasses(o->Base());
  if (classes == nullptr || !classes->ImportSTSWEB()) return nullptr;
  TResultatParCode* cumul = nullptr;
  (void)TResultatParCode::AjouterSiErreur(classes->MettreAJourContratGroupe(groupe, o->GetMode()), cumul,
                                          ModuleRelationGroupeComposante, code, element);
  return cumul;
}

// The creation that does the real work; rgcCreer and the merge both end here, so a rule added here
// holds for them as well.
TResultat* rgcCreerSurModele(TOrdreDBReseauModal* o) {
  auto* ordre = static_cast<TOrdreGenreCreation*>(o);
  // Cleared first, so that an order that fails never shows a number left from an earlier run.
  ordre->SetNumeroCree(0);
  TRGC m;
  // The model arrives as raw bytes and is copied only when its size is exactly that of the record.
  // Any other size leaves the copy undone and is refused below with code 5.
  const bool entier = ordre->Modele.size() == sizeof m;
  if (entier) std::memcpy(&m, ordre->Modele.data(), sizeof m);
  std::uint32_t cree = 0;
  TResultat* r = o->TraiterForme(ModuleRelationGroupeComposante, 5, NumeroAucun, [&] {
    TNetGenre* t = TRelationGroupeComposante::Table(o->Base());
    if (t == nullptr || !entier) LeverErreurParCode(5, NumeroAucun);
    rgcControlerComposante(o->Base(), m.GenreComposante, m.Composante);
    if (!rgcExiste(o->Base(), GenreGroupe, m.Groupe)) LeverErreurParCode(16, m.Groupe);
    o->ControlerConversion();
    // The search answers the number of the relation that already ties this component to this
    // group, and code 37 carries it, so the caller can tell which record stands in the way.
    if (const std::uint32_t n = TRelationGroupeComposante::Numero(o->Base(), m.Groupe, m.GenreComposante, m.Composante))
      LeverErreurParCode(37, n);
    // A check-only order has passed the same tests as a real one by this point; it stops before
    // the table's record is touched, and the number created stays 0.
    if (!o->AvecEcriture()) return;
    std::memcpy(t->Article(), &m, sizeof m);
    o->EcrireCreation(cree);
  });
  // Done after the write, because the contract has to count the new component. If it fails, the
  // order fails and the new number is not given out.
  if (r == nullptr && o->AvecEcriture()) r = rgcContrat(o, m.Groupe, 5, NumeroAucun);
  if (r == nullptr) ordre->SetNumeroCree(cree);
  return r;
}

// The model from the parameters (group, component, genre), created by the order from a
// model, whose result and new record this order takes.
TResultat* rgcCreer(TOrdreDBReseauModal* o) {
  auto* ordre = static_cast<TOrdreGenreCreation*>(o);
  ordre->SetNumeroCree(0);
  // A parameter that could not be converted is reported from inside the form, so the error comes
  // out under code 5 like the other failures of a creation.
  if (o->GetErreurConversion())
    return o->TraiterForme(ModuleRelationGroupeComposante, 5, NumeroAucun, [o] { o->ControlerConversion(); });
  TRGC m;
  // Positions 0, 1 and 2 follow the order of rgcCreation: group, component, genre.
  m.Groupe = o->GetCardinal(0);
  m.Composante = o->GetCardinal(1);
  m.GenreComposante = static_cast<std::uint8_t>(o->GetCardinal(2));
  TPossede<TOrdreDBReseauModal> surModele(CreerOrdreGenre(GenreRelationGroupeComposante,
                                                          "TOrdreCreerRelationGroupeComposanteSurModele", o->Table(),
                                                          o->GetMode()));
  auto* creation = static_cast<TOrdreGenreCreation*>(surModele.get());
  creation->Modele.assign(reinterpret_cast<const std::uint8_t*>(&m), reinterpret_cast<const std::uint8_t*>(&m) + sizeof m);
  // The nested order is treated directly, in the same mode, as a part of this one. It makes all
  // the checks and the contract update, so none of them is repeated here.
  TResultat* r = creation->Traiter();
  ordre->SetNumeroCree(creation->GetNumeroCree());
  return r;
}

// Deletes one relation and then brings its group's contract up to date.
TResultat* rgcSupprimer(TOrdreDBReseauModal* o) {
  auto* ordre = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t cible = ordre->GetNumeroCible();
  // Declared outside the form because the group is needed after the record has gone: it is read
  // before the deletion and used for the contract below.
  TRGC ancien;
  TResultat* r = o->TraiterForme(ModuleRelationGroupeComposante, 9, cible, [&] {
    if (TRelationGroupeComposante::Table(o->Base()) == nullptr) LeverErreurParCode(3, cible);
    o->AllerAExistant(cible);
    (void)TRelationGroupeComposante::Lire(o->Base(), cible, ancien);
    // No relation is a protected default record.
    if (o->AvecEcriture()) o->EcrireSuppression(cible);
  });
  // Only a deletion that was really written changes the contract; a check-only order leaves it
  // alone.
  if (r == nullptr && o->AvecEcriture()) r = rgcContrat(o, ancien.Groupe, 4, cible);
  return r;
}

// The component of the relation, in the table of the genre given, which must be the
// relation's own genre: a relation never changes its genre.
TResultat* rgcModifierComposante(TOrdreDBReseauModal* o) {
  auto* ordre = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t cible = ordre->GetNumeroCible();
  return o->TraiterForme(ModuleRelationGroupeComposante, 4, cible, [&] {
    const std::uint32_t composante = o->GetCardinal(0);
    const auto genre = static_cast<std::uint8_t>(o->GetCardinal(1));
    // The new component is checked before the relation itself is looked up, so with both wrong the
    // error tells of the component.
    rgcControlerComposante(o->Base(), genre, composante);
    if (o->GetErreurConversion()) LeverErreurParCode(11, composante);
    TNetGenre* t = TRelationGroupeComposante::Table(o->Base());
    if (t == nullptr) LeverErreurParCode(3, cible);
    o->AllerAExistant(cible);
    TRGC a;
    // The record is copied from the position that AllerAExistant has just set, so this line must
    // stay after it.
    std::memcpy(&a, t->Article(), sizeof a);
    if (a.GenreComposante != genre) LeverErreurParCode(42, NumeroAucun);
    // Finding the relation itself is no conflict. Say relation 12 ties group 7 to class 10:
    // setting class 10 again finds 12 and passes, while setting class 11 when relation 15 already
    // ties it to group 7 fails with code 37 and number 15.
    if (const std::uint32_t n = TRelationGroupeComposante::Numero(o->Base(), a.Groupe, genre, composante); n != 0 && n != cible)
      LeverErreurParCode(37, n);
    if (!o->AvecEcriture()) return;
    a.Composante = composante;
    std::memcpy(t->Article(), &a, sizeof a);
    o->EcrireModification(cible);
  });
}

// A merged relation: its group and component found again by ident; one not copied, or whose
// component's calendar is not the group's (when the group has one), stays out; an existing
// relation is taken as it is.
TResultat* rgcFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TRGC a;
  std::vector<std::uint8_t> reseau(TailleReseauRelationGroupeComposante);
  // The record goes through its network form to pass from the source base to this one; if either
  // step fails the relation is left out without an error.
  if (!ConvertirVersReseau(GenreRelationGroupeComposante, parametres->BaseSource, source, reseau.data()) ||
      !ConvertirVersMemoire(GenreRelationGroupeComposante, table->GetBase(), reseau.data(), &a))
    return nullptr;
  TNetBase* base = table->GetBase();
  if (IRessourcesClasses* classes = RessourcesClasses(base)) {
    const std::uint32_t calendrier = classes->Calendrier(GenreGroupe, a.Groupe);
    // A group whose calendar is 0 takes any component. Otherwise the two numbers must be equal: a
    // group on calendar 2 refuses a class on calendar 3, and also one on 0.
    if (calendrier != 0 && classes->Calendrier(a.GenreComposante, a.Composante) != calendrier) return nullptr;
  }
  // Tested here because the creation order would answer a duplicate with error 37, and in a merge
  // a relation already there is no failure.
  if (TRelationGroupeComposante::Numero(base, a.Groupe, a.GenreComposante, a.Composante) != 0) return nullptr;
  // The values of these two fields come from the source and are not carried into the new record.
  a.Position = 0;
  a.Ident = 0;
  TResultatParCode* resultat = nullptr;
  // The creation runs through the normal order, so its checks apply to merged relations too. On
  // failure its result goes up to the caller of the merge.
  if (!CreerRelationGroupeComposante(base, a, &resultat)) return resultat;
  return nullptr;
}

// The verifiers: the group, the genre, the component.
bool rgcGroupeCorrect(TNetGenre* table, const void* article) {
  return rgcExiste(table->GetBase(), GenreGroupe, static_cast<const TRGC*>(article)->Groupe);
}
bool rgcGenreCorrect(TNetGenre*, const void* article) {
  return rgcGenreValide(static_cast<const TRGC*>(article)->GenreComposante);
}
// A wrong genre counts as correct here because rgcGenreCorrect already refuses it; otherwise one
// bad genre would be reported twice.
bool rgcComposanteCorrecte(TNetGenre* table, const void* article) {
  const auto* a = static_cast<const TRGC*>(article);
  return !rgcGenreValide(a->GenreComposante) || rgcExiste(table->GetBase(), a->GenreComposante, a->Composante);
}

using F = FormeOrdre;
// Shared by the order row, the row that deletes an array, the verifiers and the deletion function
// below, so that they all name the same order.
constexpr const char* rgcSuppression = "TOrdreSupprimerRelationGroupeComposante";
// This order fixes the parameter positions read by rgcCreer and filled by CreerComposanteDeGroupe;
// the three must change together.
constexpr std::array<std::uint8_t, 3> rgcCreation{rgcChampGroupe, rgcChampComposante, rgcChampGenre};
// The genre comes as an extra parameter after the new component, which is why
// rgcModifierComposante reads the component at 0 and the genre at 1.
constexpr std::array<std::uint8_t, 1> rgcGenreSeul{rgcChampGenre};
// Rows are found by class name, so a name changed here must change in the calls that create the
// order. A row ending in a function uses that function for its treatment.
constinit const TClasseOrdreGenre rgcOrdres[] = {
    {"TOrdreCreerRelationsGroupeComposanteParDefaut", &GenreRelationGroupeComposante, rgcChamps, F::ParDefaut},
    {"TOrdreCreerRelationGroupeComposanteSurModele", &GenreRelationGroupeComposante, rgcChamps, F::CreerSurModele, -1,
     nullptr, nullptr, {}, &rgcCreerSurModele},
    {"TOrdreCreerRelationGroupeComposante", &GenreRelationGroupeComposante, rgcChamps, F::Creer, -1, nullptr, nullptr,
     rgcCreation, &rgcCreer},
    {rgcSuppression, &GenreRelationGroupeComposante, rgcChamps, F::Supprimer, -1, nullptr, nullptr, {}, &rgcSupprimer},
    {"TOrdreSupprimerTableauDeRelationsGroupeComposante", &GenreRelationGroupeComposante, rgcChamps,
     F::SupprimerTableau, -1, nullptr, rgcSuppression},
    {"TOrdreModifierNumeroComposanteRelationGroupeComposante", &GenreRelationGroupeComposante, rgcChamps,
     F::ModifierChamp, rgcChampComposante, "NumeroComposante", nullptr, rgcGenreSeul, &rgcModifierComposante},
};

// A relation that fails one of these has no repair but its deletion, through the same order as a
// normal one.
constexpr std::array rgcVerificateurs{
    TVerificateurGenre{rgcChampGroupe, "NumeroGroupe", rgcSuppression, true, &rgcGroupeCorrect},
    TVerificateurGenre{rgcChampGenre, nullptr, rgcSuppression, true, &rgcGenreCorrect,
                       "GenreComposante incorrecte pour le RelationGroupeComposante "},
    TVerificateurGenre{rgcChampComposante, nullptr, rgcSuppression, true, &rgcComposanteCorrecte,
                       "NumeroComposante incorrecte pour le RelationGroupeComposante "},
};

// Runs a row's order on the table of the base; the procedures' common end.
bool rgcExecuter(TNetBase* base, const char* classe, std::uint8_t mode, TResultatParCode** resultat,
                 const std::function<void(TOrdreDBReseauModal*)>& parametrer) {
  // With no table or no such order the pointer stays null and the parameters are not filled; the
  // null still goes to ExecuterOrdreGenre, which settles the answer and the result.
  TNetGenre* t = TRelationGroupeComposante::Table(base);
  TOrdreDBReseauModal* ordre = t != nullptr ? CreerOrdreGenre(GenreRelationGroupeComposante, classe, t, mode) : nullptr;
  if (ordre != nullptr) parametrer(ordre);
  return ExecuterOrdreGenre(ordre, resultat);
}

// Makes a record of another kind's table current (nothing when the base has no such table).
void rgcRendreCourant(TNetBase* base, const char* nom, std::uint32_t numero) {
  auto* t = base != nullptr && nom != nullptr ? dynamic_cast<TNetQo*>(base->TableParNom(nom)) : nullptr;
  if (t != nullptr && t->Curseur() != nullptr) (void)TypeQo::AllerA(t->Curseur(), numero);
}
// Null for any other genre, which rgcRendreCourant and rgcTableNommee accept as no table.
const char* rgcNomTable(std::uint8_t genre) {
  return genre == GenreGroupe ? "GROUPE" : genre == GenreClasse ? "CLASSE" : genre == GenrePartieDeClasse ? "PARTIEDECLASSE" : nullptr;
}

TNetQo* rgcTableNommee(TNetBase* base, const char* nom) {
  return base != nullptr && nom != nullptr ? dynamic_cast<TNetQo*>(base->TableParNom(nom)) : nullptr;
}

}  // namespace

// Other genres are dropped silently, and Contient answers false for them. A class and a part may
// have the same number, hence the two sets.
void TEnsemblesComposantes::Ajouter(std::uint8_t genre, std::uint32_t numero) {
  if (genre == GenreClasse) Classes.insert(numero);
  if (genre == GenrePartieDeClasse) Parties.insert(numero);
}

bool TEnsemblesComposantes::Contient(std::uint8_t genre, std::uint32_t numero) const {
  if (genre == GenreClasse) return Classes.count(numero) != 0;
  if (genre == GenrePartieDeClasse) return Parties.count(numero) != 0;
  return false;
}

// A table without a cursor counts as no table, so the other methods need a single null test before
// they use the cursor.
TNetGenre* TRelationGroupeComposante::Table(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreRelationGroupeComposante.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TRelationGroupeComposante::Lire(TNetBase* base, std::uint32_t numero, TRGC& relation) {
  // Cleared first: after a failed read the caller holds an empty record and not its former
  // contents.
  relation = TRGC{};
  TNetGenre* t = Table(base);
  return t != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &relation);
}

std::uint32_t TRelationGroupeComposante::NombreRelations(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr ? t->NombreArticles() : 0;
}

// The number of the relation with exactly these three values, or 0 when there is none. The
// arguments go group, genre, component, while ChercherRelationGroupeComposante takes the genre
// last; all are plain integers, so a swap can compile unnoticed.
std::uint32_t TRelationGroupeComposante::Numero(TNetBase* base, std::uint32_t groupe, std::uint8_t genre,
                                                std::uint32_t composante) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return 0;
  const TRGC cle = rgcCle(groupe, genre, composante);
  return t->ChercherCle(3, &cle);
}

bool TRelationGroupeComposante::ChercherRelationGroupeComposante(TNetBase* base, std::uint32_t groupe,
                                                                 std::uint32_t composante, std::uint8_t genre) {
  const std::uint32_t n = Numero(base, groupe, genre, composante);
  // A number other than 0 proves that the table exists, so it is used here without another test.
  return n != 0 && Table(base)->AllerA(n);
}

bool TRelationGroupeComposante::EstComposanteDeGroupe(TNetBase* base, std::uint32_t groupe, std::uint8_t genre,
                                                      std::uint32_t composante) {
  return Numero(base, groupe, genre, composante) != 0;
}

bool TRelationGroupeComposante::EstComposanteDUnGroupe(TNetBase* base, std::uint8_t genre, std::uint32_t composante) {
  return !rgcDeComposante(base, genre, composante).empty();
}

std::uint32_t TRelationGroupeComposante::ParcourirGroupesDeComposante(TNetBase* base, std::uint8_t genre,
                                                                      std::uint32_t composante,
                                                                      const TVisiteGroupe& visite) {
  if (!rgcGenreValide(genre)) return 0;
  TNetGenre* t = Table(base);
  if (t == nullptr) return 0;
  // The walk moves two tables, the relations and GROUPE, and each has its guard. A further table
  // moved in the loop would need one too.
  const TPositionGardee gardee(t), gardeeGroupes(rgcTableNommee(base, "GROUPE"));
  for (const auto& [numero, a] : rgcDeComposante(base, genre, composante)) {
    // The list was taken beforehand, so a visit may have deleted a relation still to come; that
    // one is skipped.
    if (!t->AllerA(numero)) continue;
    rgcRendreCourant(base, "GROUPE", a.Groupe);
    // The first answer other than 0 ends the walk and becomes its result. A result of 0 therefore
    // means that no visit asked to stop, or that there was nothing to visit.
    if (const std::uint32_t r = visite(numero, a.Groupe); r != 0) return r;
  }
  return 0;
}

std::uint32_t TRelationGroupeComposante::ParcourirComposantesGroupe(TNetBase* base, std::uint32_t groupe,
                                                                    const TVisiteComposante& visite) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return 0;
  // A component may be in either of two tables, so both are guarded along with the relations.
  const TPositionGardee gardee(t), gardeeClasses(rgcTableNommee(base, "CLASSE")),
      gardeeParties(rgcTableNommee(base, "PARTIEDECLASSE"));
  for (const auto& [numero, a] : rgcDuGroupe(base, groupe)) {
    if (!t->AllerA(numero)) continue;
    rgcRendreCourant(base, rgcNomTable(a.GenreComposante), a.Composante);
    if (const std::uint32_t r = visite(a.GenreComposante, a.Composante); r != 0) return r;
  }
  return 0;
}

std::uint32_t TRelationGroupeComposante::NombreComposantesGroupe(TNetBase* base, std::uint32_t groupe) {
  return static_cast<std::uint32_t>(rgcDuGroupe(base, groupe).size());
}

// Index 3 could start at the genre, but the whole list of the group is read and then counted.
std::uint32_t TRelationGroupeComposante::NombreComposantesGroupeDeGenre(TNetBase* base, std::uint32_t groupe,
                                                                        std::uint8_t genre) {
  const auto liste = rgcDuGroupe(base, groupe);
  return static_cast<std::uint32_t>(
      std::count_if(liste.begin(), liste.end(), [&](const auto& e) { return e.second.GenreComposante == genre; }));
}

std::uint32_t TRelationGroupeComposante::NombreComposantesGroupeCourant(TNetBase* base) {
  const std::uint32_t groupe = rgcCourant(base, "GROUPE");
  return groupe != 0 ? NombreComposantesGroupe(base, groupe) : 0;
}

std::uint32_t TRelationGroupeComposante::ParcourirComposantesGroupeCourant(TNetBase* base,
                                                                           const TVisiteComposante& visite) {
  const std::uint32_t groupe = rgcCourant(base, "GROUPE");
  return groupe != 0 ? ParcourirComposantesGroupe(base, groupe, visite) : 0;
}

std::uint32_t TRelationGroupeComposante::ParcourirGroupesDeComposanteCourante(TNetBase* base, std::uint8_t genre,
                                                                              const TVisiteGroupe& visite) {
  const char* nom = rgcNomTable(genre);
  // rgcNomTable also knows GROUPE, but a group is no component, so the genre is tested as well. A
  // refused genre gives component 0 and no walk.
  const std::uint32_t composante = nom != nullptr && rgcGenreValide(genre) ? rgcCourant(base, nom) : 0;
  return composante != 0 ? ParcourirGroupesDeComposante(base, genre, composante, visite) : 0;
}

std::uint32_t TRelationGroupeComposante::NombreClassesDuGroupeCourant(TNetBase* base) {
  const std::uint32_t groupe = rgcCourant(base, "GROUPE");
  return groupe != 0 ? NombreClassesDuGroupe(base, groupe) : 0;
}

// Gives the same record as ChercherRelationGroupeComposante, but searches among the groups of the
// component, through index 4. On success the relation is the current record; otherwise the
// position is not moved by this method.
bool TRelationGroupeComposante::ChercherRelationGroupeComposanteParComposante(TNetBase* base, std::uint32_t composante,
                                                                             std::uint8_t genre, std::uint32_t groupe) {
  for (const auto& [numero, a] : rgcDeComposante(base, genre, composante))
    if (a.Groupe == groupe) return Table(base)->AllerA(numero);
  return false;
}

std::uint32_t TRelationGroupeComposante::ParcourirClassesDuGroupe(
    TNetBase* base, std::uint32_t groupe, const std::function<std::uint32_t(std::uint32_t classe)>& visite) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  // A set, so a class is visited once, in ascending number order. A group made of class 10, part 4
  // of class 10 and part 9 of class 12 gives the visits 10 and 12.
  std::set<std::uint32_t> liste;
  for (const auto& [numero, a] : rgcDuGroupe(base, groupe)) {
    if (a.GenreComposante == GenreClasse) liste.insert(a.Composante);
    // The class of a part comes from the class services; without them the parts add nothing and
    // only the classes named directly are visited.
    if (a.GenreComposante == GenrePartieDeClasse && classes != nullptr)
      if (const std::uint32_t c = classes->ClasseDePartie(a.Composante); c != 0) liste.insert(c);
  }
  for (std::uint32_t c : liste)
    if (const std::uint32_t r = visite(c); r != 0) return r;
  return 0;
}

std::uint32_t TRelationGroupeComposante::NombreClassesDuGroupe(TNetBase* base, std::uint32_t groupe) {
  // The visit counts and answers 0, so the walk goes through to the end. The count is of distinct
  // classes, not of components.
  std::uint32_t n = 0;
  (void)ParcourirClassesDuGroupe(base, groupe, [&](std::uint32_t) { return ++n, 0u; });
  return n;
}

std::vector<std::uint32_t> TRelationGroupeComposante::RelationsDuGroupe(TNetBase* base, std::uint32_t groupe) {
  std::vector<std::uint32_t> liste;
  for (const auto& e : rgcDuGroupe(base, groupe)) liste.push_back(e.first);
  return liste;
}

std::vector<std::uint32_t> TRelationGroupeComposante::RelationsDeComposante(TNetBase* base, std::uint8_t genre,
                                                                            std::uint32_t composante) {
  std::vector<std::uint32_t> liste;
  for (const auto& e : rgcDeComposante(base, genre, composante)) liste.push_back(e.first);
  return liste;
}

// The pairs come in index order, genre by genre, and TexteComposantesGroupe relies on that for its
// text.
std::vector<TComposanteGroupe> TRelationGroupeComposante::ListeComposantesGroupe(TNetBase* base, std::uint32_t groupe) {
  std::vector<TComposanteGroupe> liste;
  for (const auto& e : rgcDuGroupe(base, groupe)) liste.emplace_back(e.second.GenreComposante, e.second.Composante);
  return liste;
}

std::vector<TComposanteGroupe> TRelationGroupeComposante::ListeGroupesDeComposante(TNetBase* base, std::uint8_t genre,
                                                                                   std::uint32_t composante) {
  std::vector<TComposanteGroupe> liste;
  // Each pair holds the genre of a group and its number, so this list can be read like the one of
  // components.
  for (const auto& e : rgcDeComposante(base, genre, composante)) liste.emplace_back(GenreGroupe, e.second.Groupe);
  return liste;
}

bool TRelationGroupeComposante::ComposantesGroupeIncluses(TNetBase* base, const TEnsemblesComposantes& ensembles,
                                                          std::uint32_t groupe) {
  const auto liste = rgcDuGroupe(base, groupe);
  // True for an empty list as well: a group without components counts as included. A caller for
  // whom that is wrong must rule such groups out first, as GroupesCouvertsPar does.
  return std::all_of(liste.begin(), liste.end(),
                     [&](const auto& e) { return ensembles.Contient(e.second.GenreComposante, e.second.Composante); });
}

std::vector<std::uint32_t> TRelationGroupeComposante::GroupesCouvertsPar(TNetBase* base,
                                                                         const TEnsemblesComposantes& ensembles) {
  std::set<std::uint32_t> groupes;
  TNetGenre* t = Table(base);
  if (t == nullptr) return {};
  // A group with no component is covered by nothing: only groups of the table are tried.
  TypeCurseurQo curseur;
  // The whole of index 3 is read once, and the set keeps one entry for a group that has several
  // relations. The answer is thus in ascending group number.
  TypeQo::OuvrirCurseurAuDebut(curseur, t->Curseur(), 3);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) groupes.insert(static_cast<const TRGC*>(article)->Groupe);
  std::vector<std::uint32_t> couverts;
  for (std::uint32_t g : groupes)
    if (ComposantesGroupeIncluses(base, ensembles, g)) couverts.push_back(g);
  return couverts;
}

// With class 10 and part 4 on the course in the weeks given, the groups {10, 4} and {10} are
// covered, but a group that also holds part 5 is not.
bool TRelationGroupeComposante::GroupesCouvertsParCours(TNetBase* base, std::uint32_t cours,
                                                        const TypeDomaineHebdomadaire& semaines,
                                                        std::vector<std::uint32_t>& groupes) {
  TEnsemblesComposantes ensembles;
  for (std::uint8_t genre : {GenreClasse, GenrePartieDeClasse})
    for (std::uint32_t r : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, semaines))
      ensembles.Ajouter(genre, r);
  // Emptied before the early return, so a false answer always comes with an empty list.
  groupes.clear();
  if (ensembles.Classes.empty() && ensembles.Parties.empty()) return false;
  groupes = GroupesCouvertsPar(base, ensembles);
  return !groupes.empty();
}

// Three ways in, tried in turn: the part is itself a component, a part linked to it is one, or its
// whole class is one. So part 4 of class 10 belongs to a group made of class 10 alone, without any
// relation of its own.
bool TRelationGroupeComposante::PartieDansGroupe(TNetBase* base, std::uint32_t partie, std::uint32_t groupe) {
  if (EstComposanteDeGroupe(base, groupe, GenrePartieDeClasse, partie)) return true;
  // The visit answers 1 at the first linked part found in the group, which ends the walk.
  if (TRelationPartiesDeClasse::ParcourirPartiesLiees(base, partie, [&](std::uint32_t, std::uint32_t liee) {
        return EstComposanteDeGroupe(base, groupe, GenrePartieDeClasse, liee) ? 1u : 0u;
      }) != 0)
    return true;
  IRessourcesClasses* classes = RessourcesClasses(base);
  return classes != nullptr && EstComposanteDeGroupe(base, groupe, GenreClasse, classes->ClasseDePartie(partie));
}

bool TRelationGroupeComposante::RessourceLieeAuGroupe(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                      std::uint32_t groupe) {
  const auto dansGroupe = [&](std::uint8_t g, std::uint32_t r) {
    // A class has to be a component itself, while a part may also enter through its links or its
    // class. Other genres are never in a group.
    if (g == GenreClasse) return EstComposanteDeGroupe(base, groupe, g, r);
    return g == GenrePartieDeClasse && PartieDansGroupe(base, r, groupe);
  };
  IRessourcesRelations* liees = base != nullptr && base->Contexte() != nullptr
                                    ? ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources
                                    : nullptr;
  // When the service is there its answer is final, and the shorter search below is not tried.
  if (liees != nullptr)
    return liees->ParcourirRessourcesLiees(genre, ressource, TOptionsRessourcesLiees{false, false, true}, dansGroupe);
  // Without the relatives' walk: the resource, and a class's parts from the class services.
  if (dansGroupe(genre, ressource)) return true;
  IRessourcesClasses* classes = genre == GenreClasse ? RessourcesClasses(base) : nullptr;
  if (classes != nullptr)
    for (const std::uint32_t partie : classes->PartiesDeClasse(ressource))
      if (dansGroupe(GenrePartieDeClasse, partie)) return true;
  return false;
}

// For a class named 3A with 28 pupils and a part named G1 with none, separator "," and name format
// 0, the text is "3A(28), <G1>(-)".
std::string TRelationGroupeComposante::TexteComposantesGroupe(TNetBase* base, std::uint32_t groupe, bool avecEffectif,
                                                              std::int32_t formatNom, const std::string& separateur) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  std::string texte;
  if (classes == nullptr) return texte;
  const auto liste = ListeComposantesGroupe(base, groupe);  // classes first, then parts
  bool premier = true;
  for (const auto& [genre, numero] : liste) {
    // The name format applies to parts only; a class is asked for with format 0 whatever the
    // caller chose.
    std::string nom = classes->Nom(genre, numero, genre == GenrePartieDeClasse ? formatNom : 0);
    if (genre == GenrePartieDeClasse && formatNom == 0) nom = "<" + nom + ">";
    if (avecEffectif) {
      // A headcount of 0 is written as a dash.
      const std::uint32_t effectif = classes->Effectif(genre, numero);
      nom += "(" + (effectif == 0 ? std::string("-") : std::to_string(effectif)) + ")";
    }
    // A space is added after the separator here, so the separator should come without one.
    texte += premier ? nom : separateur + " " + nom;
    premier = false;
  }
  return texte;
}

// The descriptor points to the order rows and the rows point back to it. Both are constinit, so
// the addresses are set before any code runs and the order of initialisation between files does
// not matter.
constinit const TGenreTable GenreRelationGroupeComposante{
    .Nom = "RELATIONGROUPECOMPOSANTE",
    .ClasseTable = "TNetRelationGroupeComposante",
    .Module = ModuleRelationGroupeComposante,
    .TailleMemoire = sizeof(TRGC),
    .TailleReseau = TailleReseauRelationGroupeComposante,
    .Champs = rgcChamps,
    .Index = rgcIndex,
    .Verificateurs = rgcVerificateurs,
    .Dump = rgcDump,
    .Ordres = rgcOrdres,
    .Fusionner = &rgcFusionner,
};

// The model is handed over as its raw bytes, and rgcCreerSurModele accepts it only at the full
// size of the record. The cast holds because this order's row has a creation form.
bool CreerRelationGroupeComposante(TNetBase* base, const TypeRelationGroupeComposante& modele,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  return rgcExecuter(base, "TOrdreCreerRelationGroupeComposanteSurModele", mode, resultat, [&](TOrdreDBReseauModal* o) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    static_cast<TOrdreGenreCreation*>(o)->Modele.assign(p, p + sizeof modele);
  });
}

bool CreerComposanteDeGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t composante, std::uint8_t genre,
                             TResultatParCode** resultat, std::uint8_t mode) {
  return rgcExecuter(base, "TOrdreCreerRelationGroupeComposante", mode, resultat, [&](TOrdreDBReseauModal* o) {
    o->SetCardinal(0, groupe);
    o->SetCardinal(1, composante);
    o->SetCardinal(2, genre);
  });
}

// No relation number is passed: the relation to delete has to be made current first, for instance
// with ChercherRelationGroupeComposante. The boolean is set on the order, but rgcSupprimer does
// not read it.
bool SupprimerRelationGroupeComposanteCourante(TNetBase* base, bool forcer, TResultatParCode** resultat,
                                               std::uint8_t mode) {
  return rgcExecuter(base, rgcSuppression, mode, resultat, [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

// Here too the relation is not an argument and must be current beforehand. The genre given has to
// be the one the relation already has; to go from a class to a part, delete the relation and
// create another.
bool ModifierNumeroComposanteRelationGroupeComposante(TNetBase* base, std::uint32_t composante, std::uint8_t genre,
                                                      TResultatParCode** resultat, std::uint8_t mode) {
  return rgcExecuter(base, "TOrdreModifierNumeroComposanteRelationGroupeComposante", mode, resultat,
                     [&](TOrdreDBReseauModal* o) {
                       o->SetCardinal(0, composante);
                       o->SetCardinal(1, genre);
                     });
}

void InitialiserRelationGroupeComposante() {
  // The test by name makes a second call harmless: the kind is registered once.
  if (GenreParNom(GenreRelationGroupeComposante.Nom) == nullptr) (void)EnregistrerGenre(GenreRelationGroupeComposante);
}

}  // namespace brevanor
