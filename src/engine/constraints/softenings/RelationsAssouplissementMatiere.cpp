/*
 * Defines the table kind that stores which subjects are softened for which resource: its wire
 * fields, unique key, checks, dump and orders, together with the searches, walks and changes
 * offered to the rest of the program. Lookups go through index 3, whose key is diagnostic,
 * resource genre, resource and subject. Changes go through the kind's orders, so the existence
 * checks and the protection of the default record apply to them too. The kind has to be registered
 * by the last function for its table and orders to be found.
 */
#include "engine/constraints/softenings/RelationsAssouplissementMatiere.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/Ressources.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRAM = TypeRelationAssouplissementMatiereRessource;
using F = FormeOrdre;

// Positions in ramChamps, used by the key, the checks, the dump and the creation parameters. Both
// lists must keep the same order.
enum : std::uint8_t { ramIdent, ramDiagnostic, ramGenre, ramRessource, ramMatiere };

// Indexed by the GenreRessource byte stored in the records, so genre 2 is CLASSE. Reordering the
// names would change the meaning of existing records; ramFormatsRessource follows the same order.
constexpr std::array<const char*, 5> ramGenresRessources{"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE"};
constexpr const char* ramEchecRessource = "Ressource inexistante ";
constexpr const char* ramEchecMatiere = "Matière inexistante";

// Both references are required: a merged record whose resource or subject has no counterpart
// in the base is left out.
constexpr TChampGenre ramRequise(TChampGenre c) {
  // Works on its own copy, so the flag can be set while the constant table is being built.
  c.Requise = true;
  return c;
}
// Wire layout: ident at 0, diagnostic at 4, genre at 5, resource at 8, subject at 12, which makes
// 16 bytes with 6 and 7 left as a gap. The resource's table is chosen by the genre field. Codes 42
// and 27 are the ones ramControler raises for the same references.
constexpr std::array ramChamps{
    ChampEntier("Ident", offsetof(TRAM, Ident), 0),
    ChampEntier("_Diagnostic", offsetof(TRAM, Diagnostic), 4, 1),
    ChampEntier("_GenreRessource", offsetof(TRAM, GenreRessource), 5, 1),
    ramRequise(ChampReferenceSelon("NumeroRessource", offsetof(TRAM, NumeroRessource), 8, ramGenre,
                                   ramGenresRessources, ramEchecRessource, 42)),
    ChampReference("NumeroMatiere", offsetof(TRAM, NumeroMatiere), 12, "MATIERE", ramEchecMatiere, 27, true),
};
// The diagnostic comes first in the key, which lets ExisteRelationDuDiagnostic reach its records
// with a single seek. A search by resource or by subject gets no such help and reads the whole
// index.
constexpr std::array<std::uint8_t, 4> ramCle3{ramDiagnostic, ramGenre, ramRessource, ramMatiere};
constexpr std::array ramIndex{TIndexGenre{3, ramCle3, true}};

const TRAM& ramArticle(const void* a) { return *static_cast<const TRAM*>(a); }

// The default record: diagnostic 0, the empty class, the empty subject.
TRAM ramParDefaut(TNetBase* base) {
  // The diagnostic stays at the 0 of the type's initialiser. The empty class and subject are asked
  // of the base, so the default record's numbers belong to that base.
  TRAM r;
  r.GenreRessource = 2;
  r.NumeroRessource = TAccesClasses::NumeroVide(base);
  r.NumeroMatiere = TMatiere::NumeroVide(base);
  return r;
}
bool ramEstParDefaut(TNetBase* base, const TRAM& r) {
  // Compares the four key fields and leaves out Ident and Position, so a record is recognised as
  // the default one whatever its number.
  const TRAM d = ramParDefaut(base);
  return r.Diagnostic == 0 && r.GenreRessource == d.GenreRessource && r.NumeroRessource == d.NumeroRessource &&
         r.NumeroMatiere == d.NumeroMatiere;
}

bool ramRessourceExiste(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  // The genre is tested before it serves as an index: genre 5 answers false instead of reading
  // past the five names. Number 0 means no resource.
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
  // Only genre 2 has an empty record to exclude. A relation with diagnostic 3 on the empty class
  // is incorrect, and so is one with diagnostic 0 on the empty class and a real subject, since all
  // four fields must match the default record.
  const bool vide = r.GenreRessource == 2 && r.NumeroRessource == TAccesClasses::NumeroVide(base);
  return !vide || ramEstParDefaut(base, r);
}
bool ramMatiereCorrecte(TNetGenre* t, const void* a) {
  const TRAM& r = ramArticle(a);
  TNetBase* base = t->GetBase();
  if (!ramMatiereExiste(base, r.NumeroMatiere)) return false;
  return r.NumeroMatiere != TMatiere::NumeroVide(base) || ramEstParDefaut(base, r);
}

constexpr const char* ramSuppression = "TOrdreSupprimerRelationAssouplissementMatiereRessource";
// Both checks name the deletion order as their correction: a relation with a bad reference is
// removed, not repaired.
constexpr std::array ramVerificateurs{
    TVerificateurGenre{.Champ = ramRessource, .Message = "NumeroRessource", .ClasseCorrection = ramSuppression,
                       .Correct = &ramRessourceCorrecte},
    TVerificateurGenre{.Champ = ramMatiere, .Message = "NumeroMatiere", .ClasseCorrection = ramSuppression,
                       .Correct = &ramMatiereCorrecte},
};

// The diagnostic, the resource under its genre's name, the subject; each record below it with
// a depth.
constexpr std::array<const char*, 5> ramFormatsRessource{"Professeur = %d;", "Groupe = %d;", "Classe = %d;",
                                                         "PartieDivision = %d;", "Salle = %d;"};
constexpr std::array ramDump{
    TElementDump{"%d", ramDiagnostic},
    TElementDump{.Format = "Ressource = %d;", .Champ = ramRessource, .FormatsSelon = ramFormatsRessource},
    TElementDump{.Format = "Matiere = %d;", .Champ = ramMatiere},
};

void ramInitialiserModele(TOrdreDBReseauModal* o, void* modele) {
  *static_cast<TRAM*>(modele) = ramParDefaut(o != nullptr ? o->Base() : nullptr);
}

// The resource of the genre (42), then the subject (27), must exist.
void ramControler(TNetBase* base, const TRAM& r) {
  // The resource is tested first, so when both references are missing the error raised is 42.
  if (!ramRessourceExiste(base, r.GenreRessource, r.NumeroRessource)) LeverErreurParCode(42, r.NumeroRessource);
  if (!ramMatiereExiste(base, r.NumeroMatiere)) LeverErreurParCode(27, r.NumeroMatiere);
}

TResultat* ramCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TRAM m;
  // A model of another size is not copied. The record then keeps resource 0, which ramControler
  // refuses with code 42.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  if (TResultat* r = o->TraiterForme(ModuleRelationAssouplissementMatiereRessource, 5, NumeroAucun,
                                     [&] { ramControler(o->Base(), m); }))
    return r;
  return c->TraiterSelonForme();
}

TResultat* ramCreer(TOrdreDBReseauModal* o) {
  // Parameters that failed conversion are refused before any of them is read.
  if (o->GetErreurConversion())
    return Creer<TResultatParCode>(ModuleRelationAssouplissementMatiereRessource, 11, NumeroAucun);
  TRAM m;
  // Parameters 0 to 3 follow the order of ramCreation. This record serves the check alone; the
  // creation itself is left to TraiterSelonForme.
  m.Diagnostic = static_cast<std::uint8_t>(o->GetCardinal(0));
  m.GenreRessource = static_cast<std::uint8_t>(o->GetCardinal(1));
  m.NumeroRessource = o->GetCardinal(2);
  m.NumeroMatiere = o->GetCardinal(3);
  if (TResultat* r = o->TraiterForme(ModuleRelationAssouplissementMatiereRessource, 5, NumeroAucun,
                                     [&] { ramControler(o->Base(), m); }))
    return r;
  return static_cast<TOrdreGenreCreation*>(o)->TraiterSelonForme();
}

// The default record when it is missing.
TResultat* ramParDefautOrdre(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  const TRAM d = ramParDefaut(base);
  if (NumeroRelationAssouplissement(base, d.Diagnostic, d.GenreRessource, d.NumeroRessource, d.NumeroMatiere) != 0)
    return nullptr;
  // Goes through the ordinary creation order, on the same table and in the same mode, so the
  // default record meets the same reference checks as any other. The owning pointer releases the
  // order on each way out.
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
    // The order must be on the target record before its buffer is copied, as the test for the
    // default record reads that copy.
    o->AllerAExistant(numero);
    TRAM a;
    std::memcpy(&a, o->Tampon(), sizeof a);
    // Boolean parameter 0 is the force flag; when it is set, the default record can be deleted as
    // well.
    if (!o->GetBooleen(0) && ramEstParDefaut(o->Base(), a)) LeverErreurParCode(38, numero);
    // Without writing, the checks above still run and can refuse, but the record stays.
    if (o->AvecEcriture()) o->EcrireSuppression(numero);
  });
}

constexpr std::span<const TChampGenre> ramC{ramChamps};
// Ties creation parameters 0 to 3 to their fields. ramCreer, ramParDefautOrdre and
// DefinirRelationAssouplissement rely on this order when they read or set parameters by position.
constexpr std::array<std::uint8_t, 4> ramCreation{ramDiagnostic, ramGenre, ramRessource, ramMatiere};
// Each entry ties an order's class name to its form and, where there is one, its own routine. The
// two array deletions have no routine here and name the single deletion order instead.
constinit const TClasseOrdreGenre ramOrdres[] = {
    {"TOrdreCreerRelationsAssouplissementsMatieresRessourcesParDefaut", &GenreRelationAssouplissementMatiereRessource,
     ramC, F::ParDefaut, -1, nullptr, nullptr, {}, &ramParDefautOrdre},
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

// The record takes 20 bytes in memory and 16 on the wire; the difference is the 4-byte Position,
// which has no wire field. Merging matches records by key rather than by number.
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
    .Fusion = FusionGenre::ParCle,
    .Ordres = ramOrdres,
    .InitialiserModele = &ramInitialiserModele,
    .TexteSuppression = "Suppression de la RelationAssouplissementMatiereRessource",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationAssouplissementMatiereRessource",
    .DefautsALaCreation = true,
};

TNetGenre* TableRelationsAssouplissement(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreRelationAssouplissementMatiereRessource.Nom);
  // A table without a cursor counts as missing, so callers that passed the null test can use
  // Curseur() directly.
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

std::uint32_t NumeroRelationAssouplissement(TNetBase* base, std::uint8_t diagnostic, std::uint8_t genre,
                                            std::uint32_t ressource, std::uint32_t matiere) {
  TNetGenre* t = TableRelationsAssouplissement(base);
  if (t == nullptr) return 0;
  // Only the four fields of index 3 are filled; Ident and Position play no part in the search. The
  // 0 returned covers a missing table as well as a missing record.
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
  // The genre has to be set to 0 because the type starts it at 2, which would place the cursor
  // after relations of genres 0 and 1. With resource and subject already 0, this is the lowest key
  // of the diagnostic.
  cle.GenreRessource = 0;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), 3, &cle);
  const void* article = nullptr;
  // The cursor may land on a later diagnostic. Asked for 4 in a table holding 3 and 6, it stops on
  // 6, and the comparison gives false.
  return TypeQo::CurseurArticle(curseur, article) && ramArticle(article).Diagnostic == diagnostic;
}

bool TRelationsAssouplissementBase::ExisteRelationAssouplissement(std::uint8_t diagnostic, std::uint8_t genre,
                                                                  std::uint32_t ressource, std::uint32_t matiere) {
  return NumeroRelationAssouplissement(Base, diagnostic, genre, ressource, matiere) != 0;
}

namespace {

// The records of the table that pass the filter, then the routine on each one still there.
template <class Filtre>
bool ramParcourir(TNetBase* base, Filtre&& filtre, const TRoutineRelationAssouplissement& routine) {
  TNetGenre* t = TableRelationsAssouplissement(base);
  if (t == nullptr) return false;
  // The numbers are gathered before any routine runs, so a routine can create or delete relations
  // without disturbing the cursor.
  std::vector<std::uint32_t> numeros;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseurAuDebut(curseur, t->Curseur(), 3);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article))
    if (filtre(ramArticle(article))) numeros.push_back(curseur.Numero);
  TRAM lu;
  // The filter is not applied again to the record read here: one changed by an earlier call still
  // reaches the routine, with its new content. False means that no routine answered true, which
  // includes an empty selection.
  for (std::uint32_t n : numeros)
    if (TypeQo::LireArticle(t->Curseur(), n, &lu) && routine(n, lu)) return true;
  return false;
}

std::vector<std::uint32_t> ramNumeros(TNetBase* base, const std::function<bool(const TRAM&)>& filtre) {
  std::vector<std::uint32_t> numeros;
  // The routine always answers false so that the walk goes to its end. Without a table the list is
  // empty.
  ramParcourir(base, filtre, [&](std::uint32_t n, const TRAM&) {
    numeros.push_back(n);
    return false;
  });
  return numeros;
}

}  // namespace

bool ParcourirRelationsDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                   const TRoutineRelationAssouplissement& routine) {
  return ramParcourir(
      base, [&](const TRAM& r) { return r.GenreRessource == genre && r.NumeroRessource == ressource; }, routine);
}

bool ParcourirRelationsDeRessourceCourante(TNetBase* base, std::uint8_t genre,
                                           const TRoutineRelationAssouplissement& routine) {
  const std::uint32_t ressource = NumeroRessourceCourante(base, genre);
  // Returns false when the genre has no current resource, just as when no routine stopped the
  // walk.
  return ressource != 0 && ParcourirRelationsDeRessource(base, genre, ressource, routine);
}

bool ParcourirRelationsDeMatiere(TNetBase* base, std::uint32_t matiere, const TRoutineRelationAssouplissement& routine) {
  return ramParcourir(base, [&](const TRAM& r) { return r.NumeroMatiere == matiere; }, routine);
}

bool ParcourirRelationsDeMatiereCourante(TNetBase* base, const TRoutineRelationAssouplissement& routine) {
  TNetGenre* matieres = TMatiere::Table(base);
  if (matieres == nullptr || matieres->Curseur() == nullptr) return false;
  const std::uint32_t matiere = TypeQo::ArticleCourant(matieres->Curseur());
  // The cursor's current number is checked against the table before use, since having a number
  // does not prove that the record exists.
  return matiere != 0 && matieres->Existe(matiere) && ParcourirRelationsDeMatiere(base, matiere, routine);
}

std::vector<std::uint32_t> RelationsAssouplissementDeRessource(TNetBase* base, std::uint8_t genre,
                                                               std::uint32_t ressource) {
  // The list is a snapshot: the caller can delete relations while going through it, but a number
  // may no longer exist when its turn comes.
  return ramNumeros(base, [&](const TRAM& r) { return r.GenreRessource == genre && r.NumeroRessource == ressource; });
}

std::vector<std::uint32_t> RelationsAssouplissementDeMatiere(TNetBase* base, std::uint32_t matiere) {
  return ramNumeros(base, [&](const TRAM& r) { return r.NumeroMatiere == matiere; });
}

bool DefinirRelationAssouplissement(TNetBase* base, std::uint8_t diagnostic, std::uint8_t genre,
                                    std::uint32_t ressource, std::uint32_t matiere, std::uint8_t mode,
                                    TResultatParCode** resultat, bool present) {
  TNetGenre* t = TableRelationsAssouplissement(base);
  // Without a table the answer is false even when absence was asked for.
  if (t == nullptr) return false;
  const std::uint32_t existante = NumeroRelationAssouplissement(base, diagnostic, genre, ressource, matiere);
  // Nothing to do when the wish matches the state: present with record 17 found, or absent with 0
  // found, returns true without running an order. This also keeps a second creation from meeting
  // the unique key.
  if (present == (existante != 0)) return true;
  if (present) {
    TOrdreDBReseauModal* o = CreerOrdreGenre(GenreRelationAssouplissementMatiereRessource,
                                             "TOrdreCreerRelationAssouplissementMatiereRessource", t, mode);
    if (o == nullptr) return false;
    o->SetCardinal(0, diagnostic);
    o->SetCardinal(1, genre);
    o->SetCardinal(2, ressource);
    o->SetCardinal(3, matiere);
    return ExecuterOrdreGenre(o, resultat);
  }
  // Deletion targets a record number rather than key fields, hence the cast to the order type that
  // carries a target. The force flag is not set here, and without it ramSupprimer refuses the
  // default record with code 38.
  auto* o = static_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(GenreRelationAssouplissementMatiereRessource, ramSuppression, t, mode));
  if (o == nullptr) return false;
  o->SetNumeroCible(existante);
  return ExecuterOrdreGenre(o, resultat);
}

// Registering the kind brings in its table description and its orders together; the returned value
// is deliberately dropped.
void InitialiserRelationsAssouplissementMatiere() { (void)EnregistrerGenre(GenreRelationAssouplissementMatiereRessource); }

}  // namespace brevanor
