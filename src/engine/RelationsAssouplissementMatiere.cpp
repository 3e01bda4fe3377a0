/*
 * Describes the table that ties a diagnostic, a resource and a subject together, with its fields,
 * key, checks and orders, and offers lookups on it. The orders create a record, directly or from a
 * model, make sure the default one is there, and delete records. Creation checks that the resource
 * and the subject exist; the verifiers also refuse the empty class and the empty subject outside
 * the default record. Lookups go through index 3, whose key starts with the diagnostic.
 */
#include "engine/RelationsAssouplissementMatiere.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/services/Qo.h"
#include "model/Classes.h"
#include "model/Matieres.h"
#include "model/OrdresGenres.h"
#include "model/ResultatParCode.h"
#include "model/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRAM = TypeRelationAssouplissementMatiereRessource;
using F = FormeOrdre;

// Positions of the fields in ramChamps. The key, the verifiers, the dump and the creation list
// refer to fields by these numbers, so both lists must keep the same order.
enum : std::uint8_t { ramIdent, ramDiagnostic, ramGenre, ramRessource, ramMatiere };

// Indexed by GenreRessource: 2 is a class, 4 a room. Changing the order would change the meaning
// of stored records.
constexpr std::array<const char*, 5> ramGenresRessources{"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE"};
constexpr const char* ramEchecRessource = "Ressource inexistante ";
constexpr const char* ramEchecMatiere = "Matière inexistante";

// Each field gives its place in memory, then its offset in the network record. The two one-byte
// fields sit at 4 and 5, and the subject starts at 12, within the 16 bytes declared as
// TailleReseau. Codes 42 and 27 are the ones ramControler raises for the same two references.
constexpr std::array ramChamps{
    ChampEntier("Ident", offsetof(TRAM, Ident), 0),
    ChampEntier("_Diagnostic", offsetof(TRAM, Diagnostic), 4, 1),
    ChampEntier("_GenreRessource", offsetof(TRAM, GenreRessource), 5, 1),
    ChampReferenceSelon("NumeroRessource", offsetof(TRAM, NumeroRessource), 8, ramGenre, ramGenresRessources,
                        ramEchecRessource, 42),
    ChampReference("NumeroMatiere", offsetof(TRAM, NumeroMatiere), 12, "MATIERE", ramEchecMatiere, 27),
};
// The diagnostic comes first, which lets ExisteRelationDuDiagnostic search on it alone.
constexpr std::array<std::uint8_t, 4> ramCle3{ramDiagnostic, ramGenre, ramRessource, ramMatiere};
constexpr std::array ramIndex{TIndexGenre{3, ramCle3, true}};

const TRAM& ramArticle(const void* a) { return *static_cast<const TRAM*>(a); }

// The default record: diagnostic 0, the empty class, the empty subject.
TRAM ramParDefaut(TNetBase* base) {
  TRAM r;
  // 2 is the position of CLASSE in ramGenresRessources.
  r.GenreRessource = 2;
  r.NumeroRessource = TAccesClasses::NumeroVide(base);
  r.NumeroMatiere = TMatiere::NumeroVide(base);
  return r;
}
// Ident is not compared: a record is the default one by its content, whatever its number.
bool ramEstParDefaut(TNetBase* base, const TRAM& r) {
  const TRAM d = ramParDefaut(base);
  return r.Diagnostic == 0 && r.GenreRessource == d.GenreRessource && r.NumeroRessource == d.NumeroRessource &&
         r.NumeroMatiere == d.NumeroMatiere;
}

bool ramRessourceExiste(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  // The bound is tested before the array is indexed, and 0 stands for no resource.
  if (genre >= ramGenresRessources.size() || ressource == 0) return false;
  TNetGenre* t = TableDuGenre(base, ramGenresRessources[genre]);
  return t != nullptr && t->Existe(ressource);
}
bool ramMatiereExiste(TNetBase* base, std::uint32_t matiere) { return matiere != 0 && TMatiere::Existe(base, matiere); }

// A resource that exists and, but for the default record, is not the empty class; a subject
// likewise.
bool ramRessourceCorrecte(TNetGenre* t, const void* a) {
  const TRAM& r = ramArticle(a);
  TNetBase* base = t->GetBase();
  if (!ramRessourceExiste(base, r.GenreRessource, r.NumeroRessource)) return false;
  // Only a class can be the empty one here; for the other kinds, existing is enough.
  const bool vide = r.GenreRessource == 2 && r.NumeroRessource == TAccesClasses::NumeroVide(base);
  // With diagnostic 0, the empty class and the empty subject, the record is the default one and
  // passes. With diagnostic 1 and the same two numbers, it is refused.
  return !vide || ramEstParDefaut(base, r);
}
bool ramMatiereCorrecte(TNetGenre* t, const void* a) {
  const TRAM& r = ramArticle(a);
  TNetBase* base = t->GetBase();
  if (!ramMatiereExiste(base, r.NumeroMatiere)) return false;
  return r.NumeroMatiere != TMatiere::NumeroVide(base) || ramEstParDefaut(base, r);
}

// Shared by the verifiers, as the correcting order, and by the order table, so the name is written
// only once.
constexpr const char* ramSuppression = "TOrdreSupprimerRelationAssouplissementMatiereRessource";
constexpr std::array ramVerificateurs{
    TVerificateurGenre{.Champ = ramRessource, .Message = "NumeroRessource", .ClasseCorrection = ramSuppression,
                       .Correct = &ramRessourceCorrecte},
    TVerificateurGenre{.Champ = ramMatiere, .Message = "NumeroMatiere", .ClasseCorrection = ramSuppression,
                       .Correct = &ramMatiereCorrecte},
};

constexpr std::array ramDump{
    TElementDump{"%d", ramDiagnostic},
    TElementDump{.Format = "Ressource = %d;", .Champ = ramRessource, .ChampsImbriques = 0},
    TElementDump{.Format = "Matiere = %d;", .Champ = ramMatiere, .ChampsImbriques = 0},
};

void ramInitialiserModele(TOrdreDBReseauModal* o, void* modele) {
  *static_cast<TRAM*>(modele) = ramParDefaut(o != nullptr ? o->Base() : nullptr);
}

// The resource of the genre (42), then the subject (27), must exist.
void ramControler(TNetBase* base, const TRAM& r) {
  if (!ramRessourceExiste(base, r.GenreRessource, r.NumeroRessource)) LeverErreurParCode(42, r.NumeroRessource);
  if (!ramMatiereExiste(base, r.NumeroMatiere)) LeverErreurParCode(27, r.NumeroMatiere);
}

TResultat* ramCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TRAM m;
  // The model arrives as raw bytes and is copied only when its size is exactly that of the record.
  // Otherwise m keeps its initial values, and those are what gets checked.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  if (TResultat* r = o->TraiterForme(ModuleRelationAssouplissementMatiereRessource, 5, NumeroAucun,
                                     [&] { ramControler(o->Base(), m); }))
    return r;
  return c->TraiterSelonForme();
}

TResultat* ramCreer(TOrdreDBReseauModal* o) {
  // Tested before any parameter is read, as the values would mean nothing after a failed
  // conversion.
  if (o->GetErreurConversion())
    return Creer<TResultatParCode>(ModuleRelationAssouplissementMatiereRessource, 11, NumeroAucun);
  TRAM m;
  // Parameters 0 to 3 follow the order of ramCreation.
  m.Diagnostic = static_cast<std::uint8_t>(o->GetCardinal(0));
  m.GenreRessource = static_cast<std::uint8_t>(o->GetCardinal(1));
  m.NumeroRessource = o->GetCardinal(2);
  m.NumeroMatiere = o->GetCardinal(3);
  // A result here is a refusal and ends the order; null lets the creation itself go on.
  if (TResultat* r = o->TraiterForme(ModuleRelationAssouplissementMatiereRessource, 5, NumeroAucun,
                                     [&] { ramControler(o->Base(), m); }))
    return r;
  return static_cast<TOrdreGenreCreation*>(o)->TraiterSelonForme();
}

// The default record when it is missing.
TResultat* ramParDefautOrdre(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  const TRAM d = ramParDefaut(base);
  // Already there: nothing is created, so the order can be run again without making a duplicate.
  if (NumeroRelationAssouplissement(base, d.Diagnostic, d.GenreRessource, d.NumeroRessource, d.NumeroMatiere) != 0)
    return nullptr;
  // Goes through the ordinary creation order, and so through ramCreer and its checks: the empty
  // class and the empty subject must exist before this runs. The holder frees the order on every
  // way out.
  TPossede<TOrdreDBReseauModal> creation(CreerOrdreGenre(GenreRelationAssouplissementMatiereRessource,
                                                         "TOrdreCreerRelationAssouplissementMatiereRessource",
                                                         o->Table(), o->GetMode()));
  if (!creation) return Creer<TResultatParCode>(ModuleRelationAssouplissementMatiereRessource, 7, NumeroAucun);
  creation->SetCardinal(0, d.Diagnostic);
  creation->SetCardinal(1, d.GenreRessource);
  creation->SetCardinal(2, d.NumeroRessource);
  creation->SetCardinal(3, d.NumeroMatiere);
  return creation->Executer();
}

// The default record is deleted only when forced (38).
TResultat* ramSupprimer(TOrdreDBReseauModal* ordre) {
  auto* o = static_cast<TOrdreDBReseauUnitaire*>(ordre);
  const std::uint32_t numero = o->GetNumeroCible();
  return o->TraiterForme(ModuleRelationAssouplissementMatiereRessource, 9, numero, [&] {
    // The order must be placed on the record first, because Tampon is read just after as that
    // record.
    o->AllerAExistant(numero);
    TRAM a;
    std::memcpy(&a, o->Tampon(), sizeof a);
    // Boolean 0 is the force flag. The error is raised before the write, so a refused default
    // record stays in the table.
    if (!o->GetBooleen(0) && ramEstParDefaut(o->Base(), a)) LeverErreurParCode(38, numero);
    if (o->AvecEcriture()) o->EcrireSuppression(numero);
  });
}

constexpr std::span<const TChampGenre> ramC{ramChamps};
// Fields the creation order takes as parameters, in the order ramCreer reads them and
// ramParDefautOrdre sets them.
constexpr std::array<std::uint8_t, 4> ramCreation{ramDiagnostic, ramGenre, ramRessource, ramMatiere};
// Order names with their form and, where one is given, the function that handles them. The two
// array deletions have no function of their own and name the single deletion instead.
constinit const TClasseOrdreGenre ramOrdres[] = {
    {"TOrdreCreerRelationsAssouplissementsMatieresRessourcesParDefaut", &GenreRelationAssouplissementMatiereRessource,
     ramC, F::Table, -1, nullptr, nullptr, {}, &ramParDefautOrdre},
    {"TOrdreCreerRelationAssouplissementMatiereRessourceSurModele", &GenreRelationAssouplissementMatiereRessource,
     ramC, F::CreerSurModele, -1, nullptr, nullptr, {}, &ramCreerSurModele},
    {"TOrdreCreerRelationAssouplissementMatiereRessource", &GenreRelationAssouplissementMatiereRessource, ramC,
     F::Creer, -1, nullptr, nullptr, ramCreation, &ramCreer},
    {ramSuppression, &GenreRelationAssouplissementMatiereRessource, ramC, F::Supprimer, -1, nullptr, nullptr, {},
     &ramSupprimer},
    {"TOrdreSupprimerTableauDeRelationsAssouplissementsMatieresRessources",
     &GenreRelationAssouplissementMatiereRessource, ramC, F::SupprimerTableau, -1, nullptr, ramSuppression},
    // The name the deletion of a class runs.
    {"TOrdreSupprimerTableauDeRelationsAssouplissementMatiereRessource", &GenreRelationAssouplissementMatiereRessource,
     ramC, F::SupprimerTableau, -1, nullptr, ramSuppression},
};

}  // namespace

// This description and ramOrdres point at each other; both are constant-initialised, so neither
// depends on the other being set up first at run time.
constinit const TGenreTable GenreRelationAssouplissementMatiereRessource{
    .Nom = "RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
    .ClasseTable = "TNetRelationAssouplissementMatiereRessource",
    .Module = ModuleRelationAssouplissementMatiereRessource,
    .TailleMemoire = sizeof(TRAM),
    .TailleReseau = 16,
    .Champs = ramChamps,
    .Index = ramIndex,
    .Verificateurs = ramVerificateurs,
    .Feminin = true,
    .Dump = ramDump,
    .Ordres = ramOrdres,
    .InitialiserModele = &ramInitialiserModele,
    .TexteSuppression = "Suppression de la RelationAssouplissementMatiereRessource",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationAssouplissementMatiereRessource",
};

// Gives null both for a missing table and for a table without a cursor, so callers need a single
// test before searching.
TNetGenre* TableRelationsAssouplissement(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreRelationAssouplissementMatiereRessource.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// Returns 0 when no record matches and also when the table is unavailable; callers read 0 as "does
// not exist".
std::uint32_t NumeroRelationAssouplissement(TNetBase* base, std::uint8_t diagnostic, std::uint8_t genre,
                                            std::uint32_t ressource, std::uint32_t matiere) {
  TNetGenre* t = TableRelationsAssouplissement(base);
  if (t == nullptr) return 0;
  TRAM cle;
  cle.Diagnostic = diagnostic;
  cle.GenreRessource = genre;
  cle.NumeroRessource = ressource;
  cle.NumeroMatiere = matiere;
  return t->ChercherCle(3, &cle);
}

bool ExisteRelationDuDiagnostic(TNetBase* base, std::uint8_t diagnostic) {
  TNetGenre* t = TableRelationsAssouplissement(base);
  if (t == nullptr) return false;
  TRAM cle;
  cle.Diagnostic = diagnostic;
  // Genre 0 is the lowest, so the search starts at the head of the diagnostic's records.
  cle.GenreRessource = 0;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), 3, &cle);
  const void* article = nullptr;
  // The cursor may land on a record of another diagnostic: asked for 2 and landing on one of 3,
  // the answer is false. One record is therefore enough to decide.
  return TypeQo::CurseurArticle(curseur, article) && ramArticle(article).Diagnostic == diagnostic;
}

// Gives the same lookup to code that holds this object instead of the base.
bool TRelationsAssouplissementBase::ExisteRelationAssouplissement(std::uint8_t diagnostic, std::uint8_t genre,
                                                                  std::uint32_t ressource, std::uint32_t matiere) {
  return NumeroRelationAssouplissement(Base, diagnostic, genre, ressource, matiere) != 0;
}

// Run at start-up from the engine's module table; the result of the registration is deliberately
// dropped.
void InitialiserRelationsAssouplissementMatiere() { (void)EnregistrerGenre(GenreRelationAssouplissementMatiereRessource); }

}  // namespace brevanor
