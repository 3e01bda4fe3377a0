/*
 * Describes two database tables, the violations and the relations that tie them to courses, as
 * constant data (fields, indexes, orders, hooks) from which the generic table code works. The
 * hooks drop records read from an old layout, fill in the fathers' numbers of a relation and
 * install the service that deletes a subject constraint's violations. Walks gather record numbers
 * first and call the routine afterwards; deletions, checks and lookups by resource or course are
 * built on them. A check that has to delete a record ends by emptying both tables, so that no
 * partial set of violations is left.
 */
#include "engine/constraints/softenings/Violations.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TVio = TypeArticleViolation;
using TRvc = TypeRelationViolationCours;

// ---------------------------------------------------------------------------
// "VIOLATION"

// The resource by its genre: a teacher, a class, a class part or a room; genre 1 (only the
// default violation uses it, with 0) carries its value as it is.
constexpr std::array<const char*, 5> violationGenresRessources{"PROFESSEUR", nullptr, "CLASSE", "PARTIEDECLASSE",
                                                               "SALLE"};
// Shared by the field description and the hook after reading, so that a bad resource gives the
// same text from either.
constexpr const char* violationEchecRessource = "Ressource invalide dans identité violation";
constexpr const char* violationEchecContrainte = "Contrainte matière invalide dans identité violation";

// Each value is the position of the field in violationChamps. The indexes, the dump and the
// resource field (through its genre) name fields by these positions, so a field inserted in one
// list must go in at the same place in the other.
enum : std::uint8_t {
  violationIdent,
  violationSemaines,
  violationCumuls,
  violationComptes,
  violationPlace,
  violationLongueur,
  violationGenre,
  violationRessource,
  violationPremierJour,
  violationDernierJour,
  violationPlage,
  violationDiagnostic,
  violationContrainte,
  violationMarque,
};

// The identity is nested in the record, so the memory offset of one of its fields is this plus the
// offset inside the identity. Genre comes first in it, so this is the offset of the genre too.
constexpr std::size_t violationIdentite = offsetof(TVio, Identite);

// Each entry pairs an offset in memory with one in the network image. There the weeks take 7 bytes
// from 4, the tallies 52 * 21 = 1092 bytes from 11, and the counts 52 * 4 = 208 bytes from 1104,
// which ends at 1312 where the place begins. The identity starts at 1320 with the same inner
// spacing as in memory: the diagnostic, 12 bytes in, is at 1332. The mark has no place in the
// network image.
constexpr std::array violationChamps{
    ChampEntier("Ident", offsetof(TVio, Ident), 0),
    ChampSemaines("SemainesViolees", offsetof(TVio, SemainesViolees), 4),
    ChampOctets("Cumuls", offsetof(TVio, Cumuls), 11, 52 * 21),
    ChampOctets("Comptes", offsetof(TVio, Comptes), 1104, 52 * 4),
    ChampEntier("PlaceSituee", offsetof(TVio, PlaceSituee), 1312),
    ChampEntier("LongueurSituee", offsetof(TVio, LongueurSituee), 1316),
    ChampEntier("Genre", violationIdentite + offsetof(TypeIdentiteViolation, Genre), 1320, 1),
    ChampReferenceSelonOuBrut("Ressource", violationIdentite + offsetof(TypeIdentiteViolation, Ressource), 1324,
                              violationGenre, violationGenresRessources, violationEchecRessource, 11),
    ChampEntier("PremierJour", violationIdentite + offsetof(TypeIdentiteViolation, PremierJour), 1328, 1),
    ChampEntier("DernierJour", violationIdentite + offsetof(TypeIdentiteViolation, DernierJour), 1329, 1),
    ChampEntier("GenrePlage", violationIdentite + offsetof(TypeIdentiteViolation, GenrePlage), 1330, 1),
    ChampEntier("Diagnostic", violationIdentite + offsetof(TypeIdentiteViolation, Diagnostic), 1332, 1),
    ChampReference("ContrainteMatiere", violationIdentite + offsetof(TypeIdentiteViolation, ContrainteMatiere), 1336,
                   nullptr, violationEchecContrainte, 11),
    ChampEntier("Marque", offsetof(TVio, Zero), SansReseau, 1),
};
// The identity (unique), (genre, resource, diagnostic), the diagnostic.
constexpr std::array<std::uint8_t, 7> violationCle3{violationGenre,       violationRessource,   violationPremierJour,
                                                    violationDernierJour, violationPlage,       violationDiagnostic,
                                                    violationContrainte};
// Shorter keys than the identity, hence not unique: one resource may have several violations of
// the same diagnostic, on other days or other periods.
constexpr std::array<std::uint8_t, 3> violationCle4{violationGenre, violationRessource, violationDiagnostic};
constexpr std::array<std::uint8_t, 1> violationCle5{violationDiagnostic};
// The first number is the one callers pass to choose an index: 3 for the search of the default
// violation, 4 for the walk by resource.
constexpr std::array violationIndex{TIndexGenre{3, violationCle3, true}, TIndexGenre{4, violationCle4},
                                    TIndexGenre{5, violationCle5}};

// The subject constraint is a record of the subject constraints of classes for the subject
// diagnostics of a class or a class part; any other identity names none.
const char* violationGenreReference(TNetBase*, const TChampGenre& champ, const void* article, bool memoire) {
  // Compared by content, since two equal literals need not share an address.
  if (std::string_view(champ.Nom) != "ContrainteMatiere") return nullptr;
  const auto* p = static_cast<const std::uint8_t*>(article);
  // The record arrives either as laid out in memory or as its network image. The fixed offsets
  // 1320 and 1332 repeat those given for the genre and the diagnostic in violationChamps and must
  // change with them.
  const std::uint8_t genre = memoire ? p[violationIdentite] : p[1320];
  const std::uint8_t diagnostic = memoire ? p[violationIdentite + offsetof(TypeIdentiteViolation, Diagnostic)] : p[1332];
  // Diagnostic 14 on a class (genre 2) names the constraint table; diagnostic 20, or diagnostic 14
  // on a room (genre 4), names none.
  return EstDiagnosticMatiere(diagnostic) && (genre == 2 || genre == 3) ? "CONTRAINTEMATIERECLASSE" : nullptr;
}

// A layout before 12.00 is read as nothing: each record read is marked (with an identity of
// its own, so that the unique index takes it) and dropped at once.
void violationCompleterAvant1200(void* memoire) {
  auto* v = static_cast<TVio*>(memoire);
  // The mark is what the hook after reading tests to delete the record.
  v->Zero = 1;
  // No valid genre reaches 0xFF, so a marked record cannot collide with the identity of a real
  // one, and the record number in the resource keeps marked records distinct from each other. The
  // hook tests the mark before the genre, so the record is dropped instead of being refused as an
  // error.
  v->Identite.Genre = 0xFF;
  v->Identite.Ressource = v->Ident;
}
// One entry for each field of violationChamps, in the same order. Only Ident is taken from the old
// record, at offset 0: the completion needs it to build the distinct identity.
constexpr std::array<std::int32_t, 14> violationDecalagesAvant1200{0,  -1, -1, -1, -1, -1, -1,
                                                                   -1, -1, -1, -1, -1, -1, -1};
constexpr std::array violationAnciennes{
    TFormeAncienne{1200, TailleReseauViolation, violationDecalagesAvant1200, 0, &violationCompleterAvant1200}};

// The violations of the classes of a subject constraint, deleted by order with it.
class TViolationsContraintesMatiereBase : public IViolationsContraintesMatiere {
 public:
  TViolationsContraintesMatiereBase(TContexteApplication& contexte, std::int32_t numero)
      : Contexte(contexte), Numero(numero) {}
  TResultat* SupprimerViolationsDeClasses(std::uint32_t contrainte, std::uint8_t mode) override;

 private:
  TContexteApplication& Contexte;
  // The base is held by number and looked up again at each call, so the service keeps no pointer
  // to a base that may have been closed since.
  std::int32_t Numero;
};

// A base's request of a rebuild and the service installed for it.
struct TViolationsDemandesBase {
  // Stays set until DemanderReconstructionViolations is called with false; reading it does not
  // clear it.
  bool Reconstruire = false;
  // Owned here, while the installer receives a bare pointer: the object has to live as long as it
  // is installed.
  std::unique_ptr<TViolationsContraintesMatiereBase> Contraintes;
};
using TViolationsDemandes = TEtatsParBase<TViolationsDemandesBase>;
// Its address, not its value, is the key under which the state is stored, so the same variable
// must be used for each access.
const char violationsCleDemandes = 0;

// The violation table declared on a base: the subject constraints of its classes delete their
// violations through it.
void violationDeclaree(TNetGenre* table) {
  TNetBase* base = table->GetBase();
  // Without a context there is nowhere to keep the state, so no service is installed.
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  auto& service = TViolationsDemandes::Obtenir(contexte, &violationsCleDemandes, base->GetNumero()).Contraintes;
  // Made once per base: when the table is declared again the same object is installed again, and a
  // pointer handed out before stays valid.
  if (service == nullptr) service = std::make_unique<TViolationsContraintesMatiereBase>(contexte, base->GetNumero());
  InstallerViolationsContraintesMatiere(contexte, base->GetNumero(), service.get());
}

TResultat* violationApresLecture(TNetGenre* table, std::uint32_t numero) {
  auto* v = reinterpret_cast<TVio*>(table->Article());
  // The deletion below acts on the cursor's current record, so nothing is done unless that is the
  // record the hook was called for.
  if (v == nullptr || TypeQo::ArticleCourant(table->Curseur()) != numero) return nullptr;
  // The contents of an old record were not read, so it is removed and a rebuild of the violations
  // is requested for the base. The null result means that this is not treated as a reading error.
  if (v->Zero != 0) {
    (void)TypeQo::SupprimerCourant(table->Curseur());
    TNetBase* base = table->GetBase();
    if (base != nullptr && base->Contexte() != nullptr)
      DemanderReconstructionViolations(*base->Contexte(), base->GetNumero());
    return nullptr;
  }
  // Genre 1 carries resource 0 only; a genre above 4 names no resource.
  const std::uint8_t genre = v->Identite.Genre;
  // Genre 1 with resource 5 is refused, as is genre 5 with any resource. Genre 0 is a teacher and
  // passes.
  if ((genre == 1 && v->Identite.Ressource != 0) || genre > 4) return Creer<TErreur>(violationEchecRessource);
  return nullptr;
}

constexpr std::array violationDump{
    TElementDump{"Genre = %d;", violationGenre},
    TElementDump{"Ressource = %d;", violationRessource},
    TElementDump{"Diagnostic = %d;", violationDiagnostic},
    TElementDump{"jours %d", violationPremierJour},
    TElementDump{"-%d;", violationDernierJour},
    TElementDump{"plage %d;", violationPlage},
    TElementDump{"contmat %d;", violationContrainte},
    TElementDump{"domaine violé %s;", violationSemaines},
};

// ---------------------------------------------------------------------------
// "RELATIONVIOLATIONCOURS"

enum : std::uint8_t {
  // Positions in relationChamps, under the same rule as for the violations: the keys and the dump
  // below depend on both lists having the same order.
  relationIdent,
  relationCours,
  relationViolation,
  relationSiAbsent,
  relationComplice,
  relationContribution,
  relationOctets,
  relationPere,
  relationPereComplice,
  relationMarque,
};

// The cascade names the order that deletes a violation's relations, and the name must match the
// one in relationOrdres. The fathers' numbers and the mark are not in the network image: the
// fathers are worked out again from the courses after each reading. The contribution's weeks take
// 7 bytes from 24, which puts its 21 tally bytes at 31.
constexpr std::array relationChamps{
    ChampEntier("Ident", offsetof(TRvc, Ident), 0),
    ChampReference("NumeroCours", offsetof(TRvc, NumeroCours), 4, "COURS", "Cours invalide dans relation", 11, true),
    EnCascade(ChampReference("NumeroViolation", offsetof(TRvc, NumeroViolation), 8, "VIOLATION",
                             "Violation invalide dans relation", 11, true),
              "TOrdreSupprimerTableauDeRelationsViolationCours"),
    ChampSemaines("DomaineSiAbsent", offsetof(TRvc, DomaineSiAbsent), 12),
    ChampReference("NumeroCompliceEsclave", offsetof(TRvc, NumeroCompliceEsclave), 20, "COURS",
                   "Cours esclave invalide dans relation", 11),
    ChampSemaines("domcontrib", offsetof(TRvc, DomaineContribution), 24),
    ChampOctets("Contribution", offsetof(TRvc, Contribution), 31, 21),
    ChampEntier("NumeroCoursPere", offsetof(TRvc, NumeroCoursPere), SansReseau),
    ChampEntier("NumeroPereCompliceEsclave", offsetof(TRvc, NumeroPereCompliceEsclave), SansReseau),
    ChampEntier("Marque", offsetof(TRvc, Zero), SansReseau, 1),
};
constexpr std::array<std::uint8_t, 1> relationCle3{relationViolation};
// The unique key: a violation has at most one relation for a given course and accomplice. With no
// accomplice the last part is 0, which still counts as a value.
constexpr std::array<std::uint8_t, 3> relationCle4{relationViolation, relationCours, relationComplice};
// This key and the next serve ParcourirRelationsDuCours, which looks for a course first as the
// course of a relation, then as its accomplice.
constexpr std::array<std::uint8_t, 2> relationCle5{relationCours, relationViolation};
constexpr std::array<std::uint8_t, 2> relationCle6{relationComplice, relationViolation};
constexpr std::array<std::uint8_t, 2> relationCle7{relationPere, relationViolation};
constexpr std::array<std::uint8_t, 2> relationCle8{relationPereComplice, relationViolation};
constexpr std::array relationIndex{TIndexGenre{3, relationCle3},       TIndexGenre{4, relationCle4, true},
                                   TIndexGenre{5, relationCle5},       TIndexGenre{6, relationCle6},
                                   TIndexGenre{7, relationCle7},       TIndexGenre{8, relationCle8}};

void relationCompleterAvant1200(void* memoire) {
  auto* r = static_cast<TRvc*>(memoire);
  r->Zero = 1;
  // The violation and the accomplice are not taken from an old record, so the course is the one
  // part of the unique key left to tell marked relations apart. The record number is put there for
  // the short time before they are deleted.
  r->NumeroCours = r->Ident;
}
// Again only Ident is taken from the old record, with one entry for each field of relationChamps.
constexpr std::array<std::int32_t, 10> relationDecalagesAvant1200{0, -1, -1, -1, -1, -1, -1, -1, -1, -1};
constexpr std::array relationAnciennes{TFormeAncienne{1200, TailleReseauRelationViolationCours,
                                                      relationDecalagesAvant1200, 0, &relationCompleterAvant1200}};

// The fathers of the course and of the accomplice (none: 0).
bool relationPeres(TNetBase* base, TRvc& r) {
  // A number of 0 is not looked up and gives father 0, so a relation without an accomplice always
  // ends with 0 as the accomplice's father.
  const std::uint32_t pere = r.NumeroCours != 0 ? TCours::NumeroPere(base, r.NumeroCours) : 0;
  const std::uint32_t pereComplice = r.NumeroCompliceEsclave != 0 ? TCours::NumeroPere(base, r.NumeroCompliceEsclave) : 0;
  // Must be worked out before the two assignments below overwrite the old values. The hooks write
  // the record back only when this is true.
  const bool change = pere != r.NumeroCoursPere || pereComplice != r.NumeroPereCompliceEsclave;
  r.NumeroCoursPere = pere;
  r.NumeroPereCompliceEsclave = pereComplice;
  return change;
}

TResultat* relationApresLecture(TNetGenre* table, std::uint32_t numero) {
  auto* r = reinterpret_cast<TRvc*>(table->Article());
  // As for the violations, the current record is changed in place below, so it has to be the one
  // that was read.
  if (r == nullptr || TypeQo::ArticleCourant(table->Curseur()) != numero) return nullptr;
  // A marked relation goes without a request for a rebuild; the hook of the violations makes that
  // request. The test comes before the fathers because the course number of a marked relation is
  // not a real one.
  if (r->Zero != 0) {
    (void)TypeQo::SupprimerCourant(table->Curseur());
    return nullptr;
  }
  // The record in the table is updated directly, then written only if a father has changed, which
  // spares a write for each relation already right.
  if (relationPeres(table->GetBase(), *r)) (void)TypeQo::EcrireCourant(table->Curseur());
  return nullptr;
}

// A relation created or changed carries the fathers of its courses.
void relationApresChangement(TNetGenre* table, std::int32_t genre, std::uint32_t numero) {
  if (genre == 2 || table->Curseur() == nullptr) return;
  // Works on a copy read by number and changes the record by number, so it does not depend on
  // which record the cursor stands on.
  TRvc r;
  // A record that can no longer be read has nothing to complete.
  if (!TypeQo::LireArticle(table->Curseur(), numero, &r)) return;
  if (relationPeres(table->GetBase(), r)) (void)TypeQo::Modifier(table->Curseur(), numero, &r);
}

constexpr std::array relationDump{
    TElementDump{"Cours %d;", relationCours},
    TElementDump{"Violation %d;", relationViolation},
    TElementDump{"Esclave %d;", relationComplice},
    TElementDump{"domcontrib %s;", relationContribution},
    TElementDump{"DomaineSiAbsent %s;", relationSiAbsent},
};

// The deletion of a violation (its relations first, through their cascading reference); the
// default violation only when forced (38).
TResultat* violationSupprimer(TOrdreDBReseauModal* ordre) {
  auto* o = static_cast<TOrdreDBReseauUnitaire*>(ordre);
  const std::uint32_t numero = o->GetNumeroCible();
  // The checks and the deletion run inside the generic form, which is given the module, the
  // operation and the record concerned.
  return o->TraiterForme(ModuleViolation, 9, numero, [&] {
    o->AllerAExistant(numero);
    TVio v;
    std::memcpy(&v, o->Tampon(), sizeof v);
    // Boolean 0 of the order is the force flag, set by the callers that empty the tables. The test
    // stands before any write, so a refused deletion leaves the default violation untouched.
    if (!o->GetBooleen(0) && EstViolationParDefaut(v)) LeverErreurParCode(38, numero);
    // An order that is not to write still goes through the existence and default checks above, but
    // deletes nothing.
    if (o->AvecEcriture()) o->EcrireSuppression(numero);
  });
}

// Declared ahead because the table descriptions take their addresses, while their bodies need the
// walks and texts defined further down.
TErreur* violationVerifierTable(TNetGenre* table, TOptionsVerification* options);
TErreur* relationVerifierTable(TNetGenre* table, TOptionsVerification* options);

using FO = FormeOrdre;
constexpr std::span<const TChampGenre> violationC{violationChamps};
// The same name identifies the single deletion, is referred to by the deletion of several
// violations, and is used by the checks to create the order.
constexpr const char* violationSuppression = "TOrdreSupprimerPointeurViolation";
// The single deletion has its own routine, which protects the default violation. The deletion of
// several names that order instead of a routine of its own.
constinit const TClasseOrdreGenre violationOrdres[] = {
    {violationSuppression, &GenreViolation, violationC, FO::Supprimer, -1, nullptr, nullptr, {}, &violationSupprimer},
    {"TOrdreSupprimerTableauDeViolations", &GenreViolation, violationC, FO::SupprimerTableau, -1, nullptr,
     violationSuppression},
};

constexpr std::span<const TChampGenre> relationC{relationChamps};
constexpr const char* relationSuppression = "TOrdreSupprimerPointeurRelationViolationCours";
// No special routine here: no relation is protected, so the generic deletion is enough.
constinit const TClasseOrdreGenre relationOrdres[] = {
    {relationSuppression, &GenreRelationViolationCours, relationC, FO::Supprimer},
    {"TOrdreSupprimerTableauDeRelationsViolationCours", &GenreRelationViolationCours, relationC, FO::SupprimerTableau,
     -1, nullptr, relationSuppression},
};

}  // namespace

// Initialised at compile time, so the description is complete before any dynamic initialisation
// and can be used by other static objects in whatever order they are built.
constinit const TGenreTable GenreViolation{
    .Nom = "VIOLATION",
    .ClasseTable = "TNetViolation",
    .Module = ModuleViolation,
    .TailleMemoire = sizeof(TVio),
    .TailleReseau = TailleReseauViolation,
    .Champs = violationChamps,
    .Index = violationIndex,
    .Feminin = true,
    .Dump = violationDump,
    .Anciennes = violationAnciennes,
    .Fusion = FusionGenre::Aucune,
    .Ordres = violationOrdres,
    .ApresDeclaration = &violationDeclaree,
    .ApresLecture = &violationApresLecture,
    .GenreReference = &violationGenreReference,
    .VerifierTable = &violationVerifierTable,
};

// Unlike the violations, the relations need a hook after a change as well as after a reading,
// because they carry fathers' numbers derived from other records.
constinit const TGenreTable GenreRelationViolationCours{
    .Nom = "RELATIONVIOLATIONCOURS",
    .ClasseTable = "TNetRelationViolationCours",
    .Module = ModuleRelationViolationCours,
    .TailleMemoire = sizeof(TRvc),
    .TailleReseau = TailleReseauRelationViolationCours,
    .Champs = relationChamps,
    .Index = relationIndex,
    .Feminin = true,
    .Dump = relationDump,
    .Anciennes = relationAnciennes,
    .Fusion = FusionGenre::Aucune,
    .Ordres = relationOrdres,
    .ApresLecture = &relationApresLecture,
    .ApresChangement = &relationApresChangement,
    .VerifierTable = &relationVerifierTable,
};

// Only the identity is filled in. That is enough for a search, since index 3 is made of the
// identity's fields alone.
TypeArticleViolation ViolationParDefaut() {
  TypeArticleViolation v;
  v.Identite = IdentiteViolationParDefaut();
  return v;
}

bool EstViolationParDefaut(const TypeArticleViolation& violation) {
  // The weeks and tallies are ignored: the identity alone makes a record the default violation.
  return violation.Identite == IdentiteViolationParDefaut();
}

// A table without a cursor counts as absent, so a caller that gets a table may use its cursor
// without a further test.
TNetGenre* TableViolations(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreViolation.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

TNetGenre* TableRelationsViolationCours(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreRelationViolationCours.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// Callers read 0 as no default violation, whether the table is unavailable or the record is not in
// it.
std::uint32_t NumeroViolationParDefaut(TNetBase* base) {
  TNetGenre* t = TableViolations(base);
  if (t == nullptr) return 0;
  const TypeArticleViolation cle = ViolationParDefaut();
  return t->ChercherCle(3, &cle);
}

namespace {

TResultat* TViolationsContraintesMatiereBase::SupprimerViolationsDeClasses(std::uint32_t contrainte,
                                                                            std::uint8_t mode) {
  TNetBase* base = Contexte.BaseExistante(Numero);
  TNetGenre* t = TableViolations(base);
  // Constraint 0 means none, so it is never used as a key for deletion.
  if (t == nullptr || contrainte == 0) return nullptr;
  // The violations of the class and of its parts name the class's constraint.
  std::vector<std::uint32_t> numeros;
  // The numbers for both genres are gathered before the first deletion, so no walk is in progress
  // while records disappear. Returning false from the routine lets the walk go on to its end.
  for (std::uint8_t genre : {std::uint8_t{2}, std::uint8_t{3}})
    ParcourirViolationsDeContrainteMatiere(base, genre, contrainte, [&](std::uint32_t n, const TVio&) {
      numeros.push_back(n);
      return false;
    });
  for (std::uint32_t n : numeros) {
    auto* o = static_cast<TOrdreDBReseauUnitaire*>(
        CreerOrdreGenre(GenreViolation, "TOrdreSupprimerPointeurViolation", t, mode));
    // Stops at the first order that cannot be created and reports that violation's number; the
    // deletions made before it stand.
    if (o == nullptr) return Creer<TResultatParCode>(ModuleViolation, 9, n);
    o->SetNumeroCible(n);
    // The force flag. These violations carry a subject diagnostic, so none of them is the default
    // one, whose diagnostic is 0.
    o->SetBooleen(0, true);
    o->ExecuterEnLocal();
  }
  return nullptr;
}

}  // namespace

namespace {

// The numbers of the records of the table over the index that pass the filter, then the
// routine on each record still there.
template <class T, class Filtre, class Routine>
bool violationsParcourir(TNetGenre* table, std::int32_t index, Filtre&& filtre, const Routine& routine) {
  if (table == nullptr) return false;
  // Two passes, so that the routine may delete or change records without disturbing the cursor.
  // The index sets the order of the calls but does not narrow the search: the cursor runs over the
  // whole index and the filter picks the records.
  std::vector<std::uint32_t> numeros;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseurAuDebut(curseur, table->Curseur(), index);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article))
    if (filtre(*static_cast<const T*>(article))) numeros.push_back(curseur.Numero);
  // One buffer serves for all the calls, so a routine that needs a record after it returns must
  // copy it.
  T lu{};
  // Each record is read afresh. With numbers 4, 7 and 9, if the routine deletes 7 while handling
  // 4, the next call is for 9. The filter is not applied again, so a record changed in between is
  // still passed. The first routine to return true ends the walk, and true is passed on to the
  // caller.
  for (std::uint32_t n : numeros)
    if (TypeQo::LireArticle(table->Curseur(), n, &lu) && routine(n, lu)) return true;
  return false;
}

}  // namespace

bool ParcourirViolationsDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                    const TRoutineViolation& routine) {
  // Index 4 begins with the genre and the resource, so the violations of one resource come one
  // after the other, grouped by diagnostic.
  return violationsParcourir<TVio>(
      TableViolations(base), 4,
      [&](const TVio& v) { return v.Identite.Genre == genre && v.Identite.Ressource == ressource; }, routine);
}

bool ParcourirViolationsDeContrainteMatiere(TNetBase* base, std::uint8_t genre, std::uint32_t contrainte,
                                            const TRoutineViolation& routine) {
  // No index begins with the constraint, so the table is walked over index 0.
  return violationsParcourir<TVio>(
      TableViolations(base), 0,
      [&](const TVio& v) {
        // The constraint is considered for subject diagnostics only, the ones that use that field.
        return v.Identite.Genre == genre && EstDiagnosticMatiere(v.Identite.Diagnostic) &&
               v.Identite.ContrainteMatiere == contrainte;
      },
      routine);
}

bool ParcourirRelationsDeViolation(TNetBase* base, std::uint32_t violation, const TRoutineRelationViolation& routine) {
  // Any index would find the same relations; this one also groups them by course and accomplice.
  return violationsParcourir<TypeRelationViolationCours>(
      TableRelationsViolationCours(base), 4,
      [&](const TypeRelationViolationCours& r) { return r.NumeroViolation == violation; }, routine);
}

bool ParcourirRelationsDuCours(TNetBase* base, std::uint32_t cours, const TRoutineRelationViolation& routine) {
  using TRel = TypeRelationViolationCours;
  TNetGenre* t = TableRelationsViolationCours(base);
  // The second walk starts only if no routine call of the first one returned true, so a request to
  // stop holds for both.
  return violationsParcourir<TRel>(t, 5, [&](const TRel& r) { return r.NumeroCours == cours; }, routine) ||
         violationsParcourir<TRel>(t, 6, [&](const TRel& r) { return r.NumeroCompliceEsclave == cours; }, routine);
}

bool ParcourirViolationsDeRessourceCourante(TNetBase* base, std::uint8_t genre, const TRoutineViolation& routine) {
  // The size test must come first, as it guards the array access. Genre 1 has no table and so no
  // current resource: the answer is false without a walk.
  if (genre >= violationGenresRessources.size() || violationGenresRessources[genre] == nullptr) return false;
  const std::uint32_t ressource = NumeroRessourceCourante(base, genre);
  // False covers three cases: no current resource, no matching violation, and a routine that never
  // asked to stop.
  return ressource != 0 && ParcourirViolationsDeRessource(base, genre, ressource, routine);
}

bool ParcourirViolationsDeContrainteMatiereCourante(TNetBase* base, std::uint8_t genre,
                                                    const TRoutineViolation& routine) {
  // Only classes and class parts have violations that refer to a subject constraint.
  if (genre != 2 && genre != 3) return false;
  TNetGenre* contraintes = TableDuGenre(base, "CONTRAINTEMATIERECLASSE");
  if (contraintes == nullptr || contraintes->Curseur() == nullptr) return false;
  const std::uint32_t contrainte = TypeQo::ArticleCourant(contraintes->Curseur());
  // The cursor may still hold the number of a record deleted since, so its existence is checked
  // before the walk.
  return contrainte != 0 && contraintes->Existe(contrainte) &&
         ParcourirViolationsDeContrainteMatiere(base, genre, contrainte, routine);
}

bool ParcourirRelationsDuCoursCourant(TNetBase* base, const TRoutineRelationViolation& routine) {
  TNetGenre* cours = TableDuGenre(base, GenreCours.Nom);
  if (cours == nullptr || cours->Curseur() == nullptr) return false;
  const std::uint32_t courant = TypeQo::ArticleCourant(cours->Curseur());
  // Same precaution as for the constraint: a current course number alone does not prove that the
  // course is still there.
  return courant != 0 && cours->Existe(courant) && ParcourirRelationsDuCours(base, courant, routine);
}

namespace {

std::string violationHex(std::uint32_t v) {
  char tampon[16];
  // Padded with blanks to 8 places, so 255 gives six blanks and FF. Eight digits and the final
  // zero fit easily in the buffer.
  std::snprintf(tampon, sizeof tampon, "%8X", v);
  return tampon;
}

std::string violationDroite(std::string_view texte, std::int32_t retrait) {
  // Signed on purpose of the comparison below: a negative indent then counts as smaller than any
  // length and the text is returned as it is.
  const auto n = static_cast<std::int32_t>(texte.size());
  // The indent is the total width, not the number of blanks added: \"Violation\" has 9 characters,
  // so an indent of 12 puts 3 blanks before it and an indent of 4 puts none.
  return n >= retrait ? std::string(texte) : std::string(static_cast<std::size_t>(retrait - n), ' ') + std::string(texte);
}

std::uint32_t violationIdentDe(TNetGenre* table, std::uint32_t numero) {
  std::uint32_t ident = 0;
  // A missing table, number 0 and an unknown number all give 0, so a text can still be made for a
  // record with a broken reference.
  if (table != nullptr && numero != 0 && !table->IdentDeNumero(numero, ident)) ident = 0;
  return ident;
}

std::string violationSemainesTexte(const TypeDomaineHebdomadaire& semaines) {
  return TMethodesDomaine::EnTexte(semaines, 52);
}

}  // namespace

std::string TexteViolation(TNetBase* base, std::uint32_t numero, std::uint8_t champs, std::string_view suffixe,
                           std::int32_t retrait, bool avecIdents) {
  TNetGenre* t = TableViolations(base);
  TVio v;
  // An unknown violation gives a text and not an error, because the checks describe relations
  // whose violation may be gone.
  if (t == nullptr || numero == 0 || !TypeQo::LireArticle(t->Curseur(), numero, &v)) {
    std::string texte = violationDroite("", retrait) + "Violation N°" + std::to_string(numero) + " inconnue";
    if (!suffixe.empty()) texte += " " + std::string(suffixe);
    return texte;
  }
  std::string texte = violationDroite("Violation", retrait);
  // Bit 7 chooses no part of the text, so it is masked out: with no other bit set, the heading
  // stands without its colon.
  if ((champs & 0x7F) != 0) texte += " :";
  // Bit k of champs asks for part k: 1 << 3 gives the identity alone, 0x3F all six parts.
  const auto avec = [&](int k) { return (champs >> k & 1) != 0; };
  if (avec(0)) texte += " N°" + std::to_string(numero) + "; ";
  if (avec(1)) texte += " Position = " + violationHex(static_cast<std::uint32_t>(v.Position)) + "; ";
  if (avec(2)) texte += " Ident = " + std::to_string(v.Ident) + "; ";
  if (avec(3)) {
    // A copy, so that replacing the resource number by its Ident affects the text only. Genre 1
    // and genres without a table keep the raw number, and the subject constraint is always shown
    // by number.
    TypeIdentiteViolation identite = v.Identite;
    if (avecIdents && identite.Genre < violationGenresRessources.size() &&
        violationGenresRessources[identite.Genre] != nullptr)
      identite.Ressource =
          violationIdentDe(TableDuGenre(base, violationGenresRessources[identite.Genre]), identite.Ressource);
    texte += " " + TexteIdentiteViolation(identite);
  }
  if (avec(4)) texte += " domaine violé " + violationSemainesTexte(v.SemainesViolees);
  // The place is shown only if it is set and below the base's value for an unplaced course. Both
  // ends are included: place 10 and length 4 give \"entre 10 et 13\".
  if (avec(5) && v.PlaceSituee != 0xFFFFFFFFu && v.PlaceSituee < TCours::NonPlace(base))
    texte += " [si DP entre " + std::to_string(v.PlaceSituee) + " et " +
             std::to_string(v.PlaceSituee + v.LongueurSituee - 1) + "]";
  if (!suffixe.empty()) texte += " " + std::string(suffixe);
  return texte;
}

std::string TexteRelationViolationCours(TNetBase* base, std::uint32_t numero, std::uint8_t champs,
                                        std::string_view suffixe, std::int32_t retrait, bool avecIdents,
                                        bool avecDetail) {
  TNetGenre* t = TableRelationsViolationCours(base);
  TRvc r;
  // With no part asked for, the test ends before any reading and the heading alone is returned,
  // without calling the relation unknown.
  if ((champs & 0x7F) == 0 || t == nullptr || !TypeQo::LireArticle(t->Curseur(), numero, &r)) {
    std::string texte = "RelationViolationCours ";
    if ((champs & 0x7F) != 0) texte += "N°" + std::to_string(numero) + " inconnue";
    if (!suffixe.empty()) texte += suffixe;
    return texte;
  }
  TNetGenre* cours = TableDuGenre(base, GenreCours.Nom);
  // Used for each course number in this text, so courses and fathers are all shown in the same
  // form, number or Ident.
  const auto nom = [&](std::uint32_t c) { return avecIdents ? violationIdentDe(cours, c) : c; };
  const auto avec = [&](int k) { return (champs >> k & 1) != 0; };
  std::string texte;
  if (avec(0)) texte += " N° " + std::to_string(numero) + ";";
  if (avec(1)) texte += " Position = " + violationHex(static_cast<std::uint32_t>(r.Position)) + ";";
  if (avec(2)) texte += " Ident = " + std::to_string(r.Ident) + ";";
  if (avec(3)) {
    // The father is shown only when it differs from the course: course 12 with father 12 gives
    // \"Cours 12;\", with father 30 \"Cours 12 père 30;\".
    const auto pere = [&](std::uint32_t c, std::uint32_t p) {
      return p != c ? " père " + std::to_string(nom(p)) : std::string();
    };
    texte += " Cours " + std::to_string(nom(r.NumeroCours)) + pere(r.NumeroCours, r.NumeroCoursPere) + ";";
    if (r.NumeroCompliceEsclave != 0)
      texte += " Esclave " + std::to_string(nom(r.NumeroCompliceEsclave)) +
               pere(r.NumeroCompliceEsclave, r.NumeroPereCompliceEsclave) + ";";
    if (avecDetail && cours != nullptr)
      texte += "\r\n" + DecrireArticle(cours, r.NumeroCours, ~0ull, {}, retrait + 2, 0, avecIdents);
  }
  if (avec(4)) {
    texte += " Violation " +
             std::to_string(avecIdents ? violationIdentDe(TableViolations(base), r.NumeroViolation) : r.NumeroViolation) +
             ";";
    // The whole violation on a line of its own, 2 further in than this text.
    if (avecDetail) texte += "\r\n" + TexteViolation(base, r.NumeroViolation, 0x3F, {}, retrait + 2, avecIdents);
  }
  if (avec(5)) texte += " domcontrib " + violationSemainesTexte(r.DomaineContribution) + ";";
  if (avec(6)) texte += " DomaineSiAbsent " + violationSemainesTexte(r.DomaineSiAbsent) + ";";
  if (!suffixe.empty()) texte += " " + std::string(suffixe);
  return texte;
}

namespace {

// What a check of one of the two tables gathers: its messages (when asked), whether a record
// failed.
struct TViolationsControle {
  bool Corriger = false;
  bool Signaler = false;
  // Set on each failure even when messages are off, so the outcome of a check does not depend on
  // the wish for messages.
  bool Echec = false;
  bool Supprime = false;  // a record the correction could not keep
  std::string Texte;
  void Message(const std::string& m) {
    if (!Signaler) return;
    if (!Texte.empty()) Texte += "\r\n";
    Texte += m;
  }
  TErreur* Resultat(const TGenreTable& genre) const {
    // A failure that was corrected still counts: the result is null only if nothing wrong was
    // found. With messages off, the error carries a general text with the table's name.
    if (!Echec) return nullptr;
    return Creer<TErreur>(Texte.empty() ? "Erreur Verification Articles : " + std::string(genre.Nom) : Texte);
  }
};

TViolationsControle violationsControle(TOptionsVerification* options) {
  TViolationsControle c;
  c.Corriger = options->Avec(OV_AvecCorrection);
  c.Signaler = options->Avec(OV_AvecMessage);
  return c;
}

// A record deleted through its kind's deletion order (forced for the default violation).
bool violationsSupprimerParOrdre(TNetGenre* table, const TGenreTable& genre, const char* ordre, std::uint32_t numero,
                                 bool forcer) {
  auto* o = static_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(genre, ordre, table, 0));
  if (o == nullptr) return false;
  o->SetNumeroCible(numero);
  // Only set on request: relation deletions and the deletions of single wrong violations go
  // without it, so the default violation stays protected there.
  if (forcer) o->SetBooleen(0, true);
  TResultatParCode* resultat = nullptr;
  const bool reussi = ExecuterOrdreGenre(o, &resultat);
  Liberer(resultat);
  // Success needs both a good outcome from the order and the record's absence from the table.
  return reussi && !table->Existe(numero);
}

// Tracking switched off: every violation (its relations with it) and every relation left.
void violationsSuiviArrete(TNetBase* base) {
  // Violations go first, since their cascade takes their relations with them. The second part then
  // has to deal only with relations whose violation no longer existed or could not be deleted.
  TNetGenre* violations = TableViolations(base);
  TNetGenre* relations = TableRelationsViolationCours(base);
  std::vector<std::uint32_t> numeros;
  if (violations != nullptr) {
    violationsParcourir<TVio>(violations, 0, [](const TVio&) { return true; }, [&](std::uint32_t n, const TVio&) {
      numeros.push_back(n);
      return false;
    });
    // Existence is tested again just before each deletion, as an earlier one may have removed the
    // record. The force flag lets the default violation go too.
    for (std::uint32_t n : numeros)
      if (violations->Existe(n))
        (void)violationsSupprimerParOrdre(violations, GenreViolation, violationSuppression, n, true);
  }
  // The list is used a second time for the relations and must not keep violation numbers.
  numeros.clear();
  if (relations != nullptr) {
    violationsParcourir<TRvc>(relations, 0, [](const TRvc&) { return true; }, [&](std::uint32_t n, const TRvc&) {
      numeros.push_back(n);
      return false;
    });
    for (std::uint32_t n : numeros)
      if (relations->Existe(n))
        (void)violationsSupprimerParOrdre(relations, GenreRelationViolationCours, relationSuppression, n, false);
  }
}

bool violationRessourceCorrecte(TNetBase* base, const TVio& v) {
  const std::uint8_t genre = v.Identite.Genre;
  // Genre 1 is refused here, so the default violation must be filtered out before this test, as
  // the check of the table does.
  if (genre >= violationGenresRessources.size() || violationGenresRessources[genre] == nullptr) return false;
  TNetGenre* t = TableDuGenre(base, violationGenresRessources[genre]);
  if (t == nullptr || v.Identite.Ressource == 0 || !t->Existe(v.Identite.Ressource)) return false;
  // The empty resource of its genre (the class of no name).
  return v.Identite.Ressource != NumeroVideGenre(t);
}

bool violationContrainteCorrecte(TNetBase* base, const TVio& v) {
  // Diagnostic 12 with constraint 7 is wrong, since only subject diagnostics may name one;
  // diagnostic 14 with constraint 0, or on a teacher, is wrong as well.
  if (!EstDiagnosticMatiere(v.Identite.Diagnostic)) return v.Identite.ContrainteMatiere == 0;
  if (v.Identite.Genre != 2 && v.Identite.Genre != 3) return false;
  TNetGenre* t = TableDuGenre(base, "CONTRAINTEMATIERECLASSE");
  const std::uint32_t c = v.Identite.ContrainteMatiere;
  return t != nullptr && c != 0 && t->Existe(c) && c != NumeroVideGenre(t);
}

bool violationSemainesCorrectes(const TVio& v) {
  // At least one week must be violated, and no bit may lie outside those of the year.
  const std::uint64_t mot = MotDe(v.SemainesViolees);
  return mot != 0 && (mot & ~MotAnnee) == 0;
}

TErreur* violationVerifierTable(TNetGenre* table, TOptionsVerification* options) {
  TNetBase* base = table->GetBase();
  TViolationsControle c = violationsControle(options);
  if (table->Curseur() == nullptr) return nullptr;
  // Violations make sense only beside the default one. An empty table without it is correct; a
  // table with records but no default is a failure as a whole, and its correction empties both
  // tables without looking at single records.
  if (NumeroViolationParDefaut(base) == 0) {
    if (table->NombreArticles() == 0) return nullptr;
    c.Echec = true;
    c.Message("Violation par défaut absente d'un qo violation non vide");
    if (c.Corriger) violationsSuiviArrete(base);
    return c.Resultat(GenreViolation);
  }
  // The default violation is left out because it would fail the resource test: its genre is 1 and
  // its resource 0.
  violationsParcourir<TVio>(table, 0, [](const TVio& v) { return !EstViolationParDefaut(v); },
                            [&](std::uint32_t n, const TVio& v) {
    // The first test that fails gives the message, so a violation is reported once. The last test
    // stops at the first relation found: true from the walk means that there is at least one.
    const char* entete = nullptr;
    if (!violationRessourceCorrecte(base, v))
      entete = "Ressource référencée incorrecte pour violation ";
    else if (!violationContrainteCorrecte(base, v))
      entete = "Contrainte matière référencée incorrecte pour violation ";
    else if (!violationSemainesCorrectes(v))
      entete = "Domaine violé incorrect pour violation ";
    else if (!ParcourirRelationsDeViolation(base, n, [](std::uint32_t, const TRvc&) { return true; }))
      entete = "Violation sans relations : ";
    if (entete == nullptr) return false;
    c.Echec = true;
    // The text must be made before the deletion; afterwards the violation could only be described
    // as unknown.
    c.Message(entete + TexteViolation(base, n, 1 << 3));
    if (c.Corriger) {
      c.Supprime = true;
      (void)violationsSupprimerParOrdre(table, GenreViolation, violationSuppression, n, false);
    }
    return false;
  });
  // Done after the walk: once one violation had to be deleted, the others go as well, the default
  // one included, instead of staying as an incomplete set.
  if (c.Supprime) violationsSuiviArrete(base);
  return c.Resultat(GenreViolation);
}

// The wrong fields of the relation's courses: 1 the course, 2 its father, 4 the accomplice,
// 8 the accomplice's father.
std::uint8_t relationChampsIncorrects(TNetBase* base, const TRvc& r) {
  std::uint8_t f = 0;
  // Kept for the next test: the father can be compared with the course's own only if the course
  // exists.
  const bool cours = r.NumeroCours != 0 && TCours::Existe(base, r.NumeroCours);
  if (!cours) f |= 1;
  // Bit 2 is set in three cases: no father, a father that does not exist, or one that is not the
  // course's present father. A missing course with father 0 gives 1 + 2 = 3.
  if (r.NumeroCoursPere == 0 || !TCours::Existe(base, r.NumeroCoursPere) ||
      (cours && TCours::NumeroPere(base, r.NumeroCours) != r.NumeroCoursPere))
    f |= 2;
  // Bits 4 and 8 exclude each other: the father of an accomplice is not examined when the
  // accomplice itself is missing.
  if (r.NumeroCompliceEsclave != 0) {
    if (!TCours::Existe(base, r.NumeroCompliceEsclave))
      f |= 4;
    else if (TCours::NumeroPere(base, r.NumeroCompliceEsclave) != r.NumeroPereCompliceEsclave)
      f |= 8;
  } else if (r.NumeroPereCompliceEsclave != 0) {
    // Without an accomplice, its father has to be 0.
    f |= 8;
  }
  return f;
}

TErreur* relationVerifierTable(TNetGenre* table, TOptionsVerification* options) {
  TNetBase* base = table->GetBase();
  TViolationsControle c = violationsControle(options);
  if (table->Curseur() == nullptr) return nullptr;
  // Looked up once before the walk, as the default violation is the same for each relation.
  const std::uint32_t parDefaut = NumeroViolationParDefaut(base);
  TNetGenre* violations = TableViolations(base);
  violationsParcourir<TRvc>(table, 0, [](const TRvc&) { return true; }, [&](std::uint32_t n, const TRvc& lu) {
    // A copy that the correction may change; the record handed over by the walk is constant.
    TRvc r = lu;
    // Taken before any correction, so the messages show the relation as it was found, even once it
    // is deleted.
    const std::string dump = TexteRelationViolationCours(base, n, 1 << 3);
    const std::uint8_t f = relationChampsIncorrects(base, r);
    if (f != 0) {
      c.Echec = true;
      std::string m = "Numero(s) incorrect(s) pour la relationViolationCours, ";
      if ((f & 1) != 0) m += "NumeroCours";
      if ((f & 2) != 0) m += " NumeroCoursPere";
      if ((f & 4) != 0) m += " NumeroCompliceEsclave";
      if ((f & 8) != 0) m += " NumeroPereCompliceEsclave";
      c.Message(m + " " + dump);
      if (!c.Corriger) return false;
      bool guerie = false;
      // Only fathers can be worked out again. Fields 2 + 8 = 10 can be repaired, while 1 + 2 = 3
      // cannot, because the course to start from is missing.
      if ((f & (1 | 4)) == 0) {
        relationPeres(base, r);
        // The recomputed fathers are tested again before writing, since the father found may
        // itself not exist. A failed write counts as no repair, and the relation is deleted.
        guerie = relationChampsIncorrects(base, r) == 0 && TypeQo::Modifier(table->Curseur(), n, &r);
      }
      if (!guerie) {
        c.Message("Correction impossible pour la relationViolationCours " + dump);
        c.Supprime = true;
        (void)violationsSupprimerParOrdre(table, GenreRelationViolationCours, relationSuppression, n, false);
        // The relation is gone, so the test of its violation below must not run and delete it a
        // second time.
        return false;
      }
    }
    // The violation must exist and must not be the default one, which takes no relations. Nothing
    // here allows the right violation to be worked out, so the correction can only delete the
    // relation.
    if (r.NumeroViolation == 0 || r.NumeroViolation == parDefaut || violations == nullptr ||
        !violations->Existe(r.NumeroViolation)) {
      c.Echec = true;
      c.Message("NumeroViolation incorrect pour la relationViolationCours " + dump);
      if (c.Corriger) {
        c.Message("Correction impossible pour la relationViolationCours " + dump);
        c.Supprime = true;
        (void)violationsSupprimerParOrdre(table, GenreRelationViolationCours, relationSuppression, n, false);
      }
    }
    return false;
  });
  // One relation lost makes the tallies of its violation doubtful, so both tables are emptied once
  // the walk is over.
  if (c.Supprime) violationsSuiviArrete(base);
  return c.Resultat(GenreRelationViolationCours);
}

}  // namespace

bool ReconstructionViolationsDemandee(TContexteApplication& contexte, std::int32_t numeroBase) {
  // Only looks for the state and does not create it: a base for which nothing was ever requested
  // gives false.
  const TViolationsDemandesBase* d = TViolationsDemandes::Trouver(contexte, &violationsCleDemandes, numeroBase);
  return d != nullptr && d->Reconstruire;
}

void DemanderReconstructionViolations(TContexteApplication& contexte, std::int32_t numeroBase, bool demande) {
  // Creates the state if need be. The same call with false withdraws the request, and the service
  // stored beside it is not affected.
  TViolationsDemandes::Obtenir(contexte, &violationsCleDemandes, numeroBase).Reconstruire = demande;
}

void InitialiserViolations() {
  (void)EnregistrerGenre(GenreViolation);
  (void)EnregistrerGenre(GenreRelationViolationCours);
}

}  // namespace brevanor
