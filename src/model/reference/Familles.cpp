/*
 * Describes three linked tables (families, their sub-families, and the relations that put an
 * element in a sub-family) as constant data: fields, indexes, checks and orders. Changes go
 * through an order built by class name: the public procedures fill its parameters and hand it to
 * famExecuter, while deletions, plain relation creation and association have hand-written bodies.
 * Lookups read a record by number through famLire or walk a sorted index through famParcourir.
 * Relations repeat the family of their sub-family, so creations and checks go back to
 * FamilleDeSousFamille to keep the two in step. Deletion runs from the leaves up: relations,
 * sub-families, then the family.
 */
#include "model/reference/Familles.h"

#include <array>
#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/FamillesAffichees.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TFa = TypeFamille;
using TSf = TypeSousFamille;
using TRf = TypeRelationFamille;

// ---------------------------------------------------------------------------
// Declarations

constexpr std::array familleChamps{
    ChampEntier("Ident", offsetof(TFa, Ident), 0),
    ChampTexte("Nom", offsetof(TFa, Nom), 4, LongueurNomFamille),
    ChampEntier("GenreFamille", offsetof(TFa, GenreFamille), 35, 1),
};
// Positions in familleChamps, where Ident is 0. The index, the dump, the checks and the creation
// parameters all name fields by these values, so moving a field means changing them too.
enum : std::uint8_t { faNom = 1, faGenre = 2 };
// Genre comes before name, so the families of one genre lie side by side in index 3;
// FamillesDeGenre depends on this order.
constexpr std::array<std::uint8_t, 2> familleCle{faGenre, faNom};
constexpr std::array familleIndex{TIndexGenre{3, familleCle, true}};
// Where the same three fields start in the old 16-byte record: the name has 10 bytes there (4 to
// 13), against 31 in the current network form (4 to 34).
constexpr std::array<std::int32_t, 3> familleDecalages1300{0, 4, 14};
constexpr std::array familleAnciennes{TFormeAncienne{1300, 16, familleDecalages1300}};
// A dump passes the field as 32 bits. Anything above 255 becomes 255 rather than being cut to its
// low byte, which would turn 257 into 1 and show it as another genre.
std::string famTexteGenre(std::uint32_t genre) { return TexteGenreFamille(genre < 256 ? static_cast<std::uint8_t>(genre) : 255); }
constexpr std::array familleDump{TElementDump{"Nom = '%s';", faNom},
                                 TElementDump{"GenreFamille = %s;", faGenre, &famTexteGenre}};
// The order of the creation parameters: CreerFamille sets the name as parameter 0 and the genre as
// parameter 1, and must follow any change made here.
constexpr std::array<std::uint8_t, 2> familleCreation{faNom, faGenre};

constexpr std::array sousFamilleChamps{
    ChampEntier("Ident", offsetof(TSf, Ident), 0),
    ChampTexte("Nom", offsetof(TSf, Nom), 4, LongueurNomFamille),
    ChampReference("Famille", offsetof(TSf, Famille), 36, "FAMILLE", "Famille référencé inexistante", 48, true),
};
// Positions in sousFamilleChamps, with Ident at 0 as for families.
enum : std::uint8_t { sfNom = 1, sfFamille = 2 };
// Family first, so that SousFamillesDeFamille can read the sub-families of one family as a single
// run. The same name under two families makes two different keys.
constexpr std::array<std::uint8_t, 2> sousFamilleCle{sfFamille, sfNom};
constexpr std::array sousFamilleIndex{TIndexGenre{3, sousFamilleCle, true}};
constexpr std::array<std::int32_t, 3> sousFamilleDecalages1300{0, 4, 16};
constexpr std::array sousFamilleAnciennes{TFormeAncienne{1300, 20, sousFamilleDecalages1300}};
constexpr std::array sousFamilleDump{TElementDump{"Nom = '%s';", sfNom}, TElementDump{"Famille = %d;", sfFamille}};
constexpr std::array<std::uint8_t, 2> sousFamilleCreation{sfNom, sfFamille};
constexpr std::array sousFamilleVerif{
    TVerificateurGenre{sfFamille, "NumeroFamille", "TOrdreSupprimerSousFamille", true}};

// The element's kind is the genre of the family it is put in (GenreReference).
constexpr TChampGenre relationElement = [] {
  // No fixed table name is given (nullptr): the table is found for each record by famGenreElement,
  // which GenreRelationFamille sets as its GenreReference.
  TChampGenre c = ChampReference("Element", offsetof(TRf, Element), 4, nullptr, "Element famille référencé inexistant",
                                 3, true);
  c.GenresSelon = TablesGenresFamilles;
  return c;
}();
// The array order is not the network order: Element is last here but sits at offset 4, before
// Famille (8) and SousFamille (12). The offsets decide the layout, the positions only serve the
// enum below.
constexpr std::array relationChamps{
    ChampEntier("Ident", offsetof(TRf, Ident), 0),
    ChampReference("Famille", offsetof(TRf, Famille), 8, "FAMILLE", "Famille référencé inexistante", 48, true),
    ChampReference("SousFamille", offsetof(TRf, SousFamille), 12, "SOUSFAMILLE", "SousFamille référencé inexistante",
                   47, true),
    relationElement,
};
enum : std::uint8_t { rfFamille = 1, rfSousFamille = 2, rfElement = 3 };
// Index 3 answers "is this element in this family" and lists a family's relations. The sub-family
// is not part of the key, so moving an element within its family keeps the same key.
constexpr std::array<std::uint8_t, 2> relationCle3{rfFamille, rfElement};
// Index 4 has the same two fields reversed, to find all the relations of one element without
// knowing its families.
constexpr std::array<std::uint8_t, 2> relationCle4{rfElement, rfFamille};
constexpr std::array relationIndex{TIndexGenre{3, relationCle3, true}, TIndexGenre{4, relationCle4, false}};
// Famille is not a parameter of a creation: famCreerOuAssocier reads the sub-family as parameter 0
// and the element as parameter 1, and derives the family.
constexpr std::array<std::uint8_t, 2> relationCreation{rfSousFamille, rfElement};

// Copies the four bytes because the records come as raw bytes, where a direct 32-bit read could
// break the alignment and aliasing rules.
std::uint32_t famLire32(const void* p) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, 4);
  return v;
}

// The table of an element: by the genre of the family the record names (its number in
// memory, its ident on the wire).
const char* famGenreElement(TNetBase* base, const TChampGenre&, const void* article, bool memoire) {
  // Ends in nullptr when the family table cannot be used, when the ident is not found, or when the
  // genre has no row in GenresFamilles.
  TNetGenre* familles = TableFamille(base);
  if (familles == nullptr) return nullptr;
  const auto* a = static_cast<const std::uint8_t*>(article);
  // The 8 is the network offset of Famille in relationChamps and has to change with it; in memory
  // the offset comes from the structure.
  std::uint32_t famille = famLire32(a + (memoire ? offsetof(TRf, Famille) : 8));
  // On the wire the value read is an ident; the call replaces it, in the same variable, by the
  // number that GenreDeFamille needs.
  if (!memoire && !familles->NumeroDIdent(famille, famille)) return nullptr;
  // A record made of a sub-family and an element only (the parameters of a creation): the
  // sub-family's family.
  if (memoire && famille == 0) famille = FamilleDeSousFamille(base, famLire32(a + offsetof(TRf, SousFamille)));
  const std::uint8_t genre = GenreDeFamille(base, famille);
  const TLigneGenreRessource* l = GenresFamilles.Ligne(genre);
  return l != nullptr ? l->Table : nullptr;
}

// Lets the table description use GenreFamilleValide; the record is read as a TypeFamille, so it
// must be in the memory form.
bool famGenreValide(TNetGenre*, const void* article) {
  return GenreFamilleValide(static_cast<const TFa*>(article)->GenreFamille);
}
constexpr std::array familleVerif{
    TVerificateurGenre{faGenre, nullptr, "TOrdreSupprimerFamille", true, &famGenreValide}};

// A relation's sub-family belongs to the relation's family: else 47 with the sub-family.
std::uint32_t famControleRelation(TOrdreDBReseauModal* ordre, TNetGenre*, const void* article, std::uint32_t& element) {
  const auto* r = static_cast<const TRf*>(article);
  // Example: sub-family 5 belongs to family 2; a relation naming family 3 and sub-family 5 gives
  // 47 with element 5. RelationsDeSousFamille relies on this agreement, since it only looks among
  // the relations of the sub-family's own family.
  if (FamilleDeSousFamille(ordre->Base(), r->SousFamille) != r->Famille) {
    element = r->SousFamille;
    return 47;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Hand-written orders

// Runs the kind's array deletion order on the numbers (none: nothing), with the mode given;
// a failure is raised to the caller's shape.
void famSupprimerTableau(const TGenreTable& genre, const char* classe, TNetBase* base,
                         const std::vector<std::uint32_t>& numeros, std::uint8_t mode) {
  if (numeros.empty()) return;
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t n : numeros) tableau->Ajouter(n);
  TNetGenre* table = TableDuGenre(base, genre.Nom);
  TOrdreDBReseauModal* ordre = table != nullptr ? CreerOrdreGenre(genre, classe, table, mode, tableau.get()) : nullptr;
  // Without a table or an order the deletion cannot go on: the error raised here stops the calling
  // order before it removes the parent record.
  if (ordre == nullptr) LeverErreurParCode(9, NumeroAucun);
  ordre->ExecuterEnLocal();
}

// Deleting a family: its sub-families (each with its relations), then its remaining
// relations, then the family; one order, so a failure inside leaves everything as it was.
TResultat* famSupprimerFamille(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t numero = u->GetNumeroCible();
  // The whole deletion runs inside TraiterForme, so the errors raised below, nested ones included,
  // end up in this order's result.
  return o->TraiterForme(ModuleFamille, 9, numero, [&] {
    if (o->Table() == nullptr || o->Table()->Curseur() == nullptr) LeverErreurParCode(3, numero);
    o->AllerAExistant(numero);
    TNetBase* base = o->Base();
    // Read while the record still exists: once the family is deleted GenreDeFamille would answer
    // 0, and FamilleAfficheeSupprimee needs the genre to choose the next family.
    const std::uint8_t genre = GenreDeFamille(base, numero);
    // Goes through the sub-family deletion order, which removes the relations of each one first.
    // The nested orders take this order's mode.
    famSupprimerTableau(GenreSousFamille, "TOrdreSupprimerTableauDeSousFamilles", base,
                        SousFamillesDeFamille(base, numero), o->GetMode());
    // The list is built only now, after the sub-families are gone, so that it does not hold
    // numbers the step above has already deleted.
    famSupprimerTableau(GenreRelationFamille, "TOrdreSupprimerTableauDeRelationsFamille", base,
                        RelationsDeFamille(base, numero), o->GetMode());
    // The nested orders and lookups may have moved the table, so it is placed on the family again
    // before the deletion is written.
    o->AllerAExistant(numero);
    if (o->AvecEcriture()) {
      o->EcrireSuppression(numero);
      // The families shown per display that pointed to it move to the next of its genre.
      FamilleAfficheeSupprimee(base, numero, genre);
    }
  });
}

TResultat* famSupprimerSousFamille(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t numero = u->GetNumeroCible();
  return o->TraiterForme(ModuleSousFamille, 9, numero, [&] {
    if (o->Table() == nullptr || o->Table()->Curseur() == nullptr) LeverErreurParCode(3, numero);
    o->AllerAExistant(numero);
    // Relations go first: RelationsDeSousFamille finds the family through the sub-family's record
    // and would return an empty list once that record was gone.
    famSupprimerTableau(GenreRelationFamille, "TOrdreSupprimerTableauDeRelationsFamille", o->Base(),
                        RelationsDeSousFamille(o->Base(), numero), o->GetMode());
    o->AllerAExistant(numero);
    if (o->AvecEcriture()) o->EcrireSuppression(numero);
  });
}

// The model of a relation from a sub-family and an element: the family is the sub-family's.
std::vector<std::uint8_t> famModeleRelation(TNetBase* base, std::uint32_t sousFamille, std::uint32_t element) {
  // The record is returned as raw bytes, the form an order's Modele takes. A sub-family that does
  // not exist leaves Famille at 0.
  TRf r;
  r.SousFamille = sousFamille;
  r.Element = element;
  r.Famille = FamilleDeSousFamille(base, sousFamille);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
  return {p, p + sizeof r};
}

// Runs an order of the relation kind in place: its own result, and the record it created.
TResultat* famExecuterInterne(TOrdreDBReseauModal* interne, std::uint32_t& cree) {
  // Takes over the order and frees it on return, so the caller must not use its pointer
  // afterwards.
  TPossede<TOrdreDBReseauModal> ordre(interne);
  TResultat* r = ordre->Executer();
  // Only a creation order has a created number. After a modification cree keeps its former value,
  // and the caller fills it in.
  if (auto* c = dynamic_cast<TOrdreDBReseauCreation*>(ordre.get())) cree = c->GetNumeroCree();
  return r;
}

// Shared body of the two creation orders. Both build the model from the sub-family and the
// element; with associer an existing relation of that element in the same family is modified
// instead of a second one being created.
TResultat* famCreerOuAssocier(TOrdreDBReseauModal* o, bool associer) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Cleared first, so that leaving early on a conversion error does not leave an old number in the
  // order.
  c->SetNumeroCree(0);
  if (o->GetErreurConversion()) return o->TraiterForme(ModuleRelationFamille, 11, NumeroAucun, [&] { o->ControlerConversion(); });
  TNetBase* base = o->Base();
  const std::vector<std::uint8_t> modele = famModeleRelation(base, o->GetCardinal(0), o->GetCardinal(1));
  const auto* r = reinterpret_cast<const TRf*>(modele.data());
  // Example: element 12 is in sub-family 7 of family 3. Associating it with sub-family 8 of family
  // 3 finds that relation and rewrites it with 8; with a sub-family of family 4 nothing is found
  // and a new relation is created.
  const std::uint32_t existante = associer ? ChercherRelationFamille(base, r->Famille, r->Element) : 0;
  std::uint32_t cree = 0;
  TResultat* resultat = nullptr;
  if (existante != 0) {
    auto* u = static_cast<TOrdreGenreUnitaire*>(
        CreerOrdreGenre(GenreRelationFamille, "TOrdreModifierRelationFamilleSurModele", o->Table(), o->GetMode()));
    u->SetNumeroCible(existante);
    u->Modele = modele;
    resultat = famExecuterInterne(u, cree);
    // The caller gets the relation's number in both cases, whether it was created or only changed.
    cree = existante;
  } else {
    auto* creation = static_cast<TOrdreGenreCreation*>(
        CreerOrdreGenre(GenreRelationFamille, "TOrdreCreerRelationFamilleSurModele", o->Table(), o->GetMode()));
    creation->Modele = modele;
    resultat = famExecuterInterne(creation, cree);
  }
  // A failed order reports no record, even when the relation to modify already existed.
  if (resultat != nullptr && resultat->EstErreur()) cree = 0;
  c->SetNumeroCree(cree);
  return resultat;
}

TResultat* famCreerRelation(TOrdreDBReseauModal* o) { return famCreerOuAssocier(o, false); }
TResultat* famAssocier(TOrdreDBReseauModal* o) { return famCreerOuAssocier(o, true); }

using F = FormeOrdre;
constexpr std::span<const TChampGenre> familleC{familleChamps};
constexpr std::span<const TChampGenre> sousFamilleC{sousFamilleChamps};
constexpr std::span<const TChampGenre> relationC{relationChamps};

// The class names are plain strings that the procedures below repeat when they call
// CreerOrdreGenre, so a name must be changed in both places; the compiler does not link them. An
// array deletion names the single deletion it relies on, which brings in famSupprimerFamille and
// its cascade.
constinit const TClasseOrdreGenre familleOrdres[] = {
    {"TOrdreCreerFamillesParDefaut", &GenreFamille, familleC, F::ParDefaut},
    {"TOrdreCreerFamilleSurModele", &GenreFamille, familleC, F::CreerSurModele},
    {"TOrdreCreerFamille", &GenreFamille, familleC, F::Creer, -1, nullptr, nullptr, familleCreation},
    {"TOrdreSupprimerFamille", &GenreFamille, familleC, F::Supprimer, -1, nullptr, nullptr, {}, &famSupprimerFamille},
    {"TOrdreSupprimerTableauDeFamilles", &GenreFamille, familleC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerFamille"},
    {"TOrdreModifierNomFamille", &GenreFamille, familleC, F::ModifierChamp, faNom, "Nom"},
};

constinit const TClasseOrdreGenre sousFamilleOrdres[] = {
    {"TOrdreCreerSousFamillesParDefaut", &GenreSousFamille, sousFamilleC, F::ParDefaut},
    {"TOrdreCreerSousFamilleSurModele", &GenreSousFamille, sousFamilleC, F::CreerSurModele},
    {"TOrdreCreerSousFamille", &GenreSousFamille, sousFamilleC, F::Creer, -1, nullptr, nullptr, sousFamilleCreation},
    {"TOrdreSupprimerSousFamille", &GenreSousFamille, sousFamilleC, F::Supprimer, -1, nullptr, nullptr, {},
     &famSupprimerSousFamille},
    {"TOrdreSupprimerTableauDeSousFamilles", &GenreSousFamille, sousFamilleC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerSousFamille"},
    {"TOrdreModifierNomSousFamille", &GenreSousFamille, sousFamilleC, F::ModifierChamp, sfNom, "Nom"},
};

// Creation and association share the same form and parameters and differ only in their body.
// Deleting a relation needs no hand-written one, as no cascade starts from it.
constinit const TClasseOrdreGenre relationOrdres[] = {
    {"TOrdreCreerRelationsFamilleParDefaut", &GenreRelationFamille, relationC, F::ParDefaut},
    {"TOrdreCreerRelationFamilleSurModele", &GenreRelationFamille, relationC, F::CreerSurModele},
    {"TOrdreCreerRelationFamille", &GenreRelationFamille, relationC, F::Creer, -1, nullptr, nullptr, relationCreation,
     &famCreerRelation},
    {"TOrdreAssocierSousFamilleAElement", &GenreRelationFamille, relationC, F::Creer, -1, nullptr, nullptr,
     relationCreation, &famAssocier},
    {"TOrdreSupprimerRelationFamille", &GenreRelationFamille, relationC, F::Supprimer},
    {"TOrdreSupprimerTableauDeRelationsFamille", &GenreRelationFamille, relationC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerRelationFamille"},
    {"TOrdreModifierRelationFamilleSurModele", &GenreRelationFamille, relationC, F::ModifierSurModele},
};

// ---------------------------------------------------------------------------
// Walks

// Visits the records of an index from the key on, while the visit answers true.
template <class T, class V>
void famParcourir(TNetGenre* t, std::int32_t index, const T& cle, V&& visite) {
  // A table that is missing or not open counts as empty. The walk does not stop by itself at the
  // end of a group: the visit has to compare the leading key field and answer false, or it would
  // run on into the next family or genre.
  if (t == nullptr || t->Curseur() == nullptr) return;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), index, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article))
    if (!visite(*static_cast<const T*>(article), curseur.Numero)) break;
}

// Copies a record by number and puts the table's position back, so lookups can be called in the
// middle of other work. On false, sortie is untouched. T must be the memory record of that table,
// since its size sets how much is copied.
template <class T>
bool famLire(TNetGenre* t, std::uint32_t numero, T& sortie) {
  if (t == nullptr || t->Curseur() == nullptr || !t->Existe(numero)) return false;
  t->EmpilerPosition();
  const bool ok = t->AllerA(numero);
  if (ok) std::memcpy(&sortie, t->Article(), sizeof sortie);
  t->DepilerPosition();
  return ok;
}

// Gives a table only when it is open (it has a cursor), so callers need just one test against
// nullptr.
TNetGenre* famTable(TNetBase* base, const TGenreTable& g) {
  TNetGenre* t = TableDuGenre(base, g.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool famExecuter(TOrdreDBReseauModal* ordre, TResultatParCode** resultat) {
  if (ordre == nullptr) {
    // With no order there is no error to report either: the caller gets false and a null result,
    // and must test the result before reading it.
    if (resultat != nullptr) *resultat = nullptr;
    return false;
  }
  return ExecuterOrdreGenre(ordre, resultat);
}

// A unit order of the kind on record N (the table's position kept).
bool famSurArticle(const TGenreTable& g, const char* classe, TNetBase* base, std::uint32_t numero,
                   const std::function<void(TOrdreDBReseauModal*)>& parametrer, TResultatParCode** resultat,
                   std::uint8_t mode) {
  TNetGenre* t = famTable(base, g);
  // The cast keeps only orders that aim at one record; another class name gives nullptr, and so
  // false.
  auto* ordre = t != nullptr ? dynamic_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(g, classe, t, mode)) : nullptr;
  if (ordre != nullptr) {
    ordre->SetNumeroCible(numero);
    // Deletions pass an empty function, as the target number is all they need.
    if (parametrer) parametrer(ordre);
  }
  return famExecuter(ordre, resultat);
}

template <class T>
bool famCreerSurModele(const TGenreTable& g, const char* classe, TNetBase* base, const T& modele,
                       TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = famTable(base, g);
  auto* ordre = t != nullptr ? dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(g, classe, t, mode)) : nullptr;
  if (ordre != nullptr) {
    // The model is copied byte for byte, so T must be the plain memory record of the kind.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    ordre->Modele.assign(p, p + sizeof modele);
  }
  return famExecuter(ordre, resultat);
}

}  // namespace

// The 36 network bytes end with the one-byte genre at offset 35. Being constinit, the table is
// ready before any dynamic initialisation runs.
constinit const TGenreTable GenreFamille{
    .Nom = "FAMILLE",
    .ClasseTable = "TNetFamille",
    .Module = ModuleFamille,
    .TailleMemoire = sizeof(TFa),
    .TailleReseau = 36,
    .Champs = familleChamps,
    .Index = familleIndex,
    .Verificateurs = familleVerif,
    .Dump = familleDump,
    .Anciennes = familleAnciennes,
    .Ordres = familleOrdres,
};

// The family's 4 bytes start at 36, after one byte of padding behind the name, hence 40.
constinit const TGenreTable GenreSousFamille{
    .Nom = "SOUSFAMILLE",
    .ClasseTable = "TNetSousFamille",
    .Module = ModuleSousFamille,
    .TailleMemoire = sizeof(TSf),
    .TailleReseau = 40,
    .Champs = sousFamilleChamps,
    .Index = sousFamilleIndex,
    .Verificateurs = sousFamilleVerif,
    .Dump = sousFamilleDump,
    .Anciennes = sousFamilleAnciennes,
    .Ordres = sousFamilleOrdres,
};

// Four 32-bit fields make 16 bytes. Two hooks are set here alone: Controle compares the family
// with the sub-family's, and GenreReference finds the element's table.
constinit const TGenreTable GenreRelationFamille{
    .Nom = "RELATIONFAMILLE",
    .ClasseTable = "TNetRelationFamille",
    .Module = ModuleRelationFamille,
    .TailleMemoire = sizeof(TRf),
    .TailleReseau = 16,
    .Champs = relationChamps,
    .Index = relationIndex,
    .Ordres = relationOrdres,
    .Controle = &famControleRelation,
    .GenreReference = &famGenreElement,
};

TNetGenre* TableFamille(TNetBase* base) { return famTable(base, GenreFamille); }
TNetGenre* TableSousFamille(TNetBase* base) { return famTable(base, GenreSousFamille); }
TNetGenre* TableRelationFamille(TNetBase* base) { return famTable(base, GenreRelationFamille); }

// The closed list of genres a family may have. A new genre has to be added here, or famGenreValide
// will refuse its families.
bool GenreFamilleValide(std::uint8_t genre) {
  return genre == GenreFamMatiere || genre == GenreFamProfesseur || genre == GenreFamClasse || genre == GenreFamEleve;
}

// On success the table is left standing on the family found, unlike the lookups that use famLire
// and restore the position.
bool ChercherFamille(TNetBase* base, std::uint8_t genre, const std::string& nom) {
  TNetGenre* t = TableFamille(base);
  if (t == nullptr) return false;
  TFa cle;
  cle.GenreFamille = genre;
  EcrireTexteCourt(&cle.Nom, LongueurNomFamille, nom);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

bool ExisteFamille(TNetBase* base, std::uint32_t famille) {
  TNetGenre* t = TableFamille(base);
  return t != nullptr && famille != 0 && t->Existe(famille);
}

// Answers 0 for a missing family, without an error; callers have to treat 0 as no genre.
std::uint8_t GenreDeFamille(TNetBase* base, std::uint32_t famille) {
  TFa f;
  return famLire(TableFamille(base), famille, f) ? f.GenreFamille : 0;
}

std::string NomFamille(TNetBase* base, std::uint32_t famille) {
  TFa f;
  return famLire(TableFamille(base), famille, f) ? LireTexteCourt(&f.Nom) : std::string();
}

std::vector<std::uint32_t> FamillesDeGenre(TNetBase* base, std::uint8_t genre) {
  std::vector<std::uint32_t> numeros;
  TFa cle;
  // Only the genre is set; the name keeps its initial value, so the walk starts at the head of
  // that genre and the numbers come out in index order, by name.
  cle.GenreFamille = genre;
  famParcourir(TableFamille(base), 3, cle, [&](const TFa& f, std::uint32_t n) {
    if (f.GenreFamille != genre) return false;
    numeros.push_back(n);
    return true;
  });
  return numeros;
}

bool PositionnerFamille(TNetBase* base, std::uint32_t n, std::uint8_t genre) {
  if (genre == GenreFamAucun) return false;
  const std::vector<std::uint32_t> familles = FamillesDeGenre(base, genre);
  // Counts from 1, and 0 also means the first: n = 0 or 1 gives rank 0, n = 3 gives rank 2, which
  // fails if the genre has only two families.
  const std::size_t rang = n <= 1 ? 0 : n - 1;
  if (rang >= familles.size()) return false;
  // The table needs no test here: without one the list would be empty and the line above would
  // have returned.
  return TableFamille(base)->AllerA(familles[rang]);
}

// Counts from 0, where PositionnerFamille counts from 1: the third family of its genre gives 2.
// The answer 0 means either the first family or a missing one; ExisteFamille tells them apart.
std::uint32_t RangFamille(TNetBase* base, std::uint32_t famille) {
  if (!ExisteFamille(base, famille)) return 0;
  const std::vector<std::uint32_t> familles = FamillesDeGenre(base, GenreDeFamille(base, famille));
  for (std::size_t i = 0; i < familles.size(); ++i)
    if (familles[i] == famille) return static_cast<std::uint32_t>(i);
  return 0;
}

// Looks in one family only, and leaves the table on the sub-family found.
bool ChercherSousFamille(TNetBase* base, std::uint32_t famille, const std::string& nom) {
  TNetGenre* t = TableSousFamille(base);
  if (t == nullptr) return false;
  TSf cle;
  cle.Famille = famille;
  EcrireTexteCourt(&cle.Nom, LongueurNomFamille, nom);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

// The answer 0 means that the sub-family does not exist; famModeleRelation and
// RelationsDeSousFamille depend on it.
std::uint32_t FamilleDeSousFamille(TNetBase* base, std::uint32_t sousFamille) {
  TSf s;
  return famLire(TableSousFamille(base), sousFamille, s) ? s.Famille : 0;
}

std::vector<std::uint32_t> SousFamillesDeFamille(TNetBase* base, std::uint32_t famille) {
  std::vector<std::uint32_t> numeros;
  TSf cle;
  cle.Famille = famille;
  famParcourir(TableSousFamille(base), 3, cle, [&](const TSf& s, std::uint32_t n) {
    if (s.Famille != famille) return false;
    numeros.push_back(n);
    return true;
  });
  return numeros;
}

// Counts from 1, unlike RangFamille, so 0 can only mean not found: the second sub-family gives 2.
std::uint32_t RangSousFamille(TNetBase* base, std::uint32_t sousFamille) {
  const std::vector<std::uint32_t> soeurs = SousFamillesDeFamille(base, FamilleDeSousFamille(base, sousFamille));
  for (std::size_t i = 0; i < soeurs.size(); ++i)
    if (soeurs[i] == sousFamille) return static_cast<std::uint32_t>(i + 1);
  return 0;
}

// Returns the relation's number, or 0, whichever sub-family the element is in.
std::uint32_t ChercherRelationFamille(TNetBase* base, std::uint32_t famille, std::uint32_t element) {
  TNetGenre* t = TableRelationFamille(base);
  if (t == nullptr) return 0;
  TRf cle;
  cle.Famille = famille;
  cle.Element = element;
  return t->ChercherCle(3, &cle);
}

std::vector<std::uint32_t> RelationsDeFamille(TNetBase* base, std::uint32_t famille) {
  std::vector<std::uint32_t> numeros;
  TRf cle;
  cle.Famille = famille;
  famParcourir(TableRelationFamille(base), 3, cle, [&](const TRf& r, std::uint32_t n) {
    if (r.Famille != famille) return false;
    numeros.push_back(n);
    return true;
  });
  return numeros;
}

std::vector<std::uint32_t> RelationsDeSousFamille(TNetBase* base, std::uint32_t sousFamille) {
  std::vector<std::uint32_t> numeros;
  const std::uint32_t famille = FamilleDeSousFamille(base, sousFamille);
  // A missing sub-family has no family to search in, so the list stays empty.
  if (famille == 0) return numeros;
  TNetGenre* t = TableRelationFamille(base);
  // No index starts with the sub-family, so all the relations of its family are read and filtered;
  // the cost follows the size of the family, not of the sub-family.
  for (std::uint32_t n : RelationsDeFamille(base, famille)) {
    TRf r;
    if (famLire(t, n, r) && r.SousFamille == sousFamille) numeros.push_back(n);
  }
  return numeros;
}

// Calls the visit for each family of that genre holding the element. Here true stops the walk, the
// reverse of famParcourir, where false stops it.
void ParcourirFamillesDElement(TNetBase* base, std::uint8_t genre, std::uint32_t element,
                               const std::function<bool(std::uint32_t famille, std::uint32_t sousFamille)>& visite) {
  // The relations are copied before the first visit, so the visitor can search or change the
  // tables without disturbing an open cursor.
  std::vector<TRf> relations;
  TRf cle;
  cle.Element = element;
  famParcourir(TableRelationFamille(base), 4, cle, [&](const TRf& r, std::uint32_t) {
    if (r.Element != element) return false;
    relations.push_back(r);
    return true;
  });
  for (const TRf& r : relations)
    if (GenreDeFamille(base, r.Famille) == genre && visite(r.Famille, r.SousFamille)) return;
}

std::vector<std::uint32_t> RelationsFamilleDElement(TNetBase* base, std::uint8_t genre, std::uint32_t element) {
  std::vector<std::uint32_t> numeros;
  ParcourirFamillesDElement(base, genre, element, [&](std::uint32_t famille, std::uint32_t) {
    // The visit receives no relation number, so it is found again through index 3; false is
    // returned to go on to the next family.
    numeros.push_back(ChercherRelationFamille(base, famille, element));
    return false;
  });
  return numeros;
}

bool LireRelationFamille(TNetBase* base, std::uint32_t relation, TypeRelationFamille& r) {
  return famLire(TableRelationFamille(base), relation, r);
}

bool CreerFamille(TNetBase* base, const std::string& nom, std::uint8_t genre, TResultatParCode** resultat,
                  std::uint8_t mode) {
  TNetGenre* t = TableFamille(base);
  TOrdreDBReseauModal* ordre = t != nullptr ? CreerOrdreGenre(GenreFamille, "TOrdreCreerFamille", t, mode) : nullptr;
  if (ordre != nullptr) {
    ordre->SetChaine(0, nom);
    ordre->SetCardinal(1, genre);
  }
  return famExecuter(ordre, resultat);
}

bool CreerFamilleSurModele(TNetBase* base, const TypeFamille& modele, TResultatParCode** resultat, std::uint8_t mode) {
  return famCreerSurModele(GenreFamille, "TOrdreCreerFamilleSurModele", base, modele, resultat, mode);
}

// The order's parameter 0 is the new text. The lambda keeps only a reference to nom, which is
// enough because the order is run before this call returns.
bool ModifierNomFamille(TNetBase* base, std::uint32_t famille, const std::string& nom, TResultatParCode** resultat,
                        std::uint8_t mode) {
  return famSurArticle(GenreFamille, "TOrdreModifierNomFamille", base, famille,
                       [&](TOrdreDBReseauModal* o) { o->SetChaine(0, nom); }, resultat, mode);
}

// Also removes the family's sub-families and relations, through famSupprimerFamille.
bool SupprimerFamille(TNetBase* base, std::uint32_t famille, TResultatParCode** resultat, std::uint8_t mode) {
  return famSurArticle(GenreFamille, "TOrdreSupprimerFamille", base, famille, {}, resultat, mode);
}

bool CreerSousFamille(TNetBase* base, const std::string& nom, std::uint32_t famille, TResultatParCode** resultat,
                      std::uint8_t mode) {
  TNetGenre* t = TableSousFamille(base);
  TOrdreDBReseauModal* ordre =
      t != nullptr ? CreerOrdreGenre(GenreSousFamille, "TOrdreCreerSousFamille", t, mode) : nullptr;
  if (ordre != nullptr) {
    // Same order as sousFamilleCreation: name, then family.
    ordre->SetChaine(0, nom);
    ordre->SetCardinal(1, famille);
  }
  return famExecuter(ordre, resultat);
}

bool ModifierNomSousFamille(TNetBase* base, std::uint32_t sousFamille, const std::string& nom,
                            TResultatParCode** resultat, std::uint8_t mode) {
  return famSurArticle(GenreSousFamille, "TOrdreModifierNomSousFamille", base, sousFamille,
                       [&](TOrdreDBReseauModal* o) { o->SetChaine(0, nom); }, resultat, mode);
}

bool SupprimerSousFamille(TNetBase* base, std::uint32_t sousFamille, TResultatParCode** resultat, std::uint8_t mode) {
  return famSurArticle(GenreSousFamille, "TOrdreSupprimerSousFamille", base, sousFamille, {}, resultat, mode);
}

// The model has to carry the family of its own sub-family, or famControleRelation answers 47;
// AssocierSousFamilleAElement works the family out by itself.
bool CreerRelationFamilleSurModele(TNetBase* base, const TypeRelationFamille& modele, TResultatParCode** resultat,
                                   std::uint8_t mode) {
  return famCreerSurModele(GenreRelationFamille, "TOrdreCreerRelationFamilleSurModele", base, modele, resultat, mode);
}

bool AssocierSousFamilleAElement(TNetBase* base, std::uint32_t sousFamille, std::uint32_t element,
                                 TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = TableRelationFamille(base);
  TOrdreDBReseauModal* ordre =
      t != nullptr ? CreerOrdreGenre(GenreRelationFamille, "TOrdreAssocierSousFamilleAElement", t, mode) : nullptr;
  if (ordre != nullptr) {
    // Read back by position in famCreerOuAssocier: swapping the two would take the element for a
    // sub-family.
    ordre->SetCardinal(0, sousFamille);
    ordre->SetCardinal(1, element);
  }
  return famExecuter(ordre, resultat);
}

bool SupprimerRelationFamille(TNetBase* base, std::uint32_t relation, TResultatParCode** resultat, std::uint8_t mode) {
  return famSurArticle(GenreRelationFamille, "TOrdreSupprimerRelationFamille", base, relation, {}, resultat, mode);
}

// The three kinds are registered together because they depend on one another: deleting a family
// builds orders of the other two, and their fields refer to FAMILLE and SOUSFAMILLE by name.
void InitialiserFamilles() {
  (void)EnregistrerGenre(GenreFamille);
  (void)EnregistrerGenre(GenreSousFamille);
  (void)EnregistrerGenre(GenreRelationFamille);
}

}  // namespace brevanor
