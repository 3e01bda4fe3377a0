/*
 * Declares two record kinds, the violation and its relation to a course, with the searches and
 * deletions over them. Each kind is a constant table gathering its fields, indexes, old layouts,
 * order classes and hooks; InitialiserViolations registers both. Deleting a violation takes its
 * relations along through their cascading reference. The walks collect matching numbers first and
 * call the routine afterwards, so a routine may delete records. For each base, the context holds a
 * rebuild request, raised when an old violation is dropped, and the service that deletes the
 * violations of a subject constraint.
 */
#include "engine/Violations.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "core/services/Qo.h"
#include "engine/ContraintesMatiereClasse.h"
#include "model/Cours.h"
#include "model/OrdresGenres.h"
#include "model/ResultatParCode.h"
#include "model/TableGenre.h"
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
constexpr const char* violationEchecRessource = "Ressource invalide dans identité violation";
constexpr const char* violationEchecContrainte = "Contrainte matière invalide dans identité violation";

// Positions in violationChamps, used by the index keys and the dump. The enum, the field array and
// violationDecalagesAvant1200 must keep the same fourteen entries in the same order: a field
// inserted in one alone shifts the positions after it.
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

constexpr std::size_t violationIdentite = offsetof(TVio, Identite);

// The offset in memory comes first, then the offset on the wire. Cumuls starts at 11 and takes 52
// * 21 = 1092 bytes, up to 1103; Comptes follows at 1104 with 52 * 4 = 208 bytes and stops where
// PlaceSituee begins, at 1312. Marque has no place on the wire.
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
constexpr std::array<std::uint8_t, 3> violationCle4{violationGenre, violationRessource, violationDiagnostic};
constexpr std::array<std::uint8_t, 1> violationCle5{violationDiagnostic};
// Index 3 alone is unique: two violations may share resource and diagnostic as long as another
// identity field, such as a day, differs. NumeroViolationParDefaut searches index 3 and
// ParcourirViolationsDeRessource walks index 4 by number, so renumbering must reach those calls.
constexpr std::array violationIndex{TIndexGenre{3, violationCle3, true}, TIndexGenre{4, violationCle4},
                                    TIndexGenre{5, violationCle5}};

// The subject constraint is a record of the subject constraints of classes for the subject
// diagnostics of a class or a class part; any other identity names none.
const char* violationGenreReference(TNetBase*, const TChampGenre& champ, const void* article, bool memoire) {
  if (std::string_view(champ.Nom) != "ContrainteMatiere") return nullptr;
  const auto* p = static_cast<const std::uint8_t*>(article);
  // The record comes in one of two layouts: in memory the genre is read as the first byte of the
  // identity, on the wire it sits at 1320 and the diagnostic at 1332. These literals must follow
  // the wire offsets in violationChamps.
  const std::uint8_t genre = memoire ? p[violationIdentite] : p[1320];
  const std::uint8_t diagnostic = memoire ? p[violationIdentite + offsetof(TypeIdentiteViolation, Diagnostic)] : p[1332];
  return EstDiagnosticMatiere(diagnostic) && (genre == 2 || genre == 3) ? "CONTRAINTEMATIERECLASSE" : nullptr;
}

// A layout before 12.00 is read as nothing: each record read is marked (with an identity of
// its own, so that the unique index takes it) and dropped at once.
void violationCompleterAvant1200(void* memoire) {
  auto* v = static_cast<TVio*>(memoire);
  v->Zero = 1;
  // The accepted genres stop at 4, so 0xFF collides with none of them, and the ident tells marked
  // records apart: old records 7 and 8 get the identities (255, 7) and (255, 8).
  // violationApresLecture must test the mark before the genre, or it would report them as invalid.
  v->Identite.Genre = 0xFF;
  v->Identite.Ressource = v->Ident;
}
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
  std::int32_t Numero;
};

// A base's request of a rebuild and the service installed for it.
struct TViolationsDemandesBase {
  bool Reconstruire = false;
  // Owned here, while the installation receives a bare pointer: resetting it without installing
  // another would leave that pointer dangling.
  std::unique_ptr<TViolationsContraintesMatiereBase> Contraintes;
};
using TViolationsDemandes = TEtatsParBase<TViolationsDemandesBase>;
const char violationsCleDemandes = 0;

// The violation table declared on a base: the subject constraints of its classes delete their
// violations through it.
void violationDeclaree(TNetGenre* table) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  auto& service = TViolationsDemandes::Obtenir(contexte, &violationsCleDemandes, base->GetNumero()).Contraintes;
  // Declaring the table again reuses the same service, so the pointer installed before stays
  // valid.
  if (service == nullptr) service = std::make_unique<TViolationsContraintesMatiereBase>(contexte, base->GetNumero());
  InstallerViolationsContraintesMatiere(contexte, base->GetNumero(), service.get());
}

TResultat* violationApresLecture(TNetGenre* table, std::uint32_t numero) {
  auto* v = reinterpret_cast<TVio*>(table->Article());
  // The buffer is that of the cursor's current record, so nothing is done unless this is the
  // record just read.
  if (v == nullptr || TypeQo::ArticleCourant(table->Curseur()) != numero) return nullptr;
  // Only the ident was taken from the old layout, so the record is deleted and a rebuild is asked
  // to produce the violations anew.
  if (v->Zero != 0) {
    (void)TypeQo::SupprimerCourant(table->Curseur());
    TNetBase* base = table->GetBase();
    if (base != nullptr && base->Contexte() != nullptr)
      DemanderReconstructionViolations(*base->Contexte(), base->GetNumero());
    return nullptr;
  }
  // Genre 1 carries resource 0 only; a genre above 4 names no resource.
  const std::uint8_t genre = v->Identite.Genre;
  // Genre 1 with resource 12 is refused, and so is genre 7 with any resource; genre 1 with
  // resource 0 passes.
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
  // Positions in relationChamps, under the same rule of order as for the violations.
  // relationContribution is the week domain "domcontrib", while relationOctets is the 21-byte
  // field named "Contribution".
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

// The two fathers and the mark have no place on the wire; relationPeres computes the fathers again
// after a read or a change. The cascade names the array deletion order by its text, which must
// stay equal to the name in relationOrdres.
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
// The unique key: a violation and a course may have several relations, one for each accomplice.
constexpr std::array<std::uint8_t, 3> relationCle4{relationViolation, relationCours, relationComplice};
constexpr std::array<std::uint8_t, 2> relationCle5{relationCours, relationViolation};
// Finds a course standing as accomplice, which index 5 does not cover; ParcourirRelationsDuCours
// needs both.
constexpr std::array<std::uint8_t, 2> relationCle6{relationComplice, relationViolation};
// This key and the next lead from a father to the relations of its sons. They hold only as long as
// the stored fathers are up to date, hence the hooks after reading and after a change.
constexpr std::array<std::uint8_t, 2> relationCle7{relationPere, relationViolation};
constexpr std::array<std::uint8_t, 2> relationCle8{relationPereComplice, relationViolation};
constexpr std::array relationIndex{TIndexGenre{3, relationCle3},       TIndexGenre{4, relationCle4, true},
                                   TIndexGenre{5, relationCle5},       TIndexGenre{6, relationCle6},
                                   TIndexGenre{7, relationCle7},       TIndexGenre{8, relationCle8}};

void relationCompleterAvant1200(void* memoire) {
  auto* r = static_cast<TRvc*>(memoire);
  r->Zero = 1;
  // The ident takes the course's place so that old records differ in the unique index 4. It is not
  // a course number, so relationApresLecture drops the record before any search for a father.
  r->NumeroCours = r->Ident;
}
constexpr std::array<std::int32_t, 10> relationDecalagesAvant1200{0, -1, -1, -1, -1, -1, -1, -1, -1, -1};
constexpr std::array relationAnciennes{TFormeAncienne{1200, TailleReseauRelationViolationCours,
                                                      relationDecalagesAvant1200, 0, &relationCompleterAvant1200}};

// The fathers of the course and of the accomplice (none: 0).
bool relationPeres(TNetBase* base, TRvc& r) {
  const std::uint32_t pere = r.NumeroCours != 0 ? TCours::NumeroPere(base, r.NumeroCours) : 0;
  const std::uint32_t pereComplice = r.NumeroCompliceEsclave != 0 ? TCours::NumeroPere(base, r.NumeroCompliceEsclave) : 0;
  // Compared before the fields are overwritten, so that the callers write only when a father
  // really differs.
  const bool change = pere != r.NumeroCoursPere || pereComplice != r.NumeroPereCompliceEsclave;
  r.NumeroCoursPere = pere;
  r.NumeroPereCompliceEsclave = pereComplice;
  return change;
}

TResultat* relationApresLecture(TNetGenre* table, std::uint32_t numero) {
  auto* r = reinterpret_cast<TRvc*>(table->Article());
  if (r == nullptr || TypeQo::ArticleCourant(table->Curseur()) != numero) return nullptr;
  if (r->Zero != 0) {
    (void)TypeQo::SupprimerCourant(table->Curseur());
    return nullptr;
  }
  // The wire brings no fathers, so they are computed here and the record is written back, which
  // lets indexes 7 and 8 find it.
  if (relationPeres(table->GetBase(), *r)) (void)TypeQo::EcrireCourant(table->Curseur());
  return nullptr;
}

// A relation created or changed carries the fathers of its courses.
void relationApresChangement(TNetGenre* table, std::int32_t genre, std::uint32_t numero) {
  if (genre == 2 || table->Curseur() == nullptr) return;
  TRvc r;
  if (!TypeQo::LireArticle(table->Curseur(), numero, &r)) return;
  // Should this write call the hook again, the second pass finds equal fathers and writes nothing.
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
  // The target must be the current record before its buffer is copied. The test on the default
  // violation works on that copy and comes before the write, so a refusal with 38 leaves the
  // record in place.
  return o->TraiterForme(ModuleViolation, 9, numero, [&] {
    o->AllerAExistant(numero);
    TVio v;
    std::memcpy(&v, o->Tampon(), sizeof v);
    if (!o->GetBooleen(0) && EstViolationParDefaut(v)) LeverErreurParCode(38, numero);
    if (o->AvecEcriture()) o->EcrireSuppression(numero);
  });
}

using FO = FormeOrdre;
constexpr std::span<const TChampGenre> violationC{violationChamps};
constexpr const char* violationSuppression = "TOrdreSupprimerPointeurViolation";
// The array order refers to the unit order by name. SupprimerViolationsDeClasses creates the unit
// order from the same text, so a renaming must cover both.
constinit const TClasseOrdreGenre violationOrdres[] = {
    {violationSuppression, &GenreViolation, violationC, FO::Supprimer, -1, nullptr, nullptr, {}, &violationSupprimer},
    {"TOrdreSupprimerTableauDeViolations", &GenreViolation, violationC, FO::SupprimerTableau, -1, nullptr,
     violationSuppression},
};

constexpr std::span<const TChampGenre> relationC{relationChamps};
constexpr const char* relationSuppression = "TOrdreSupprimerPointeurRelationViolationCours";
constinit const TClasseOrdreGenre relationOrdres[] = {
    {relationSuppression, &GenreRelationViolationCours, relationC, FO::Supprimer},
    {"TOrdreSupprimerTableauDeRelationsViolationCours", &GenreRelationViolationCours, relationC, FO::SupprimerTableau,
     -1, nullptr, relationSuppression},
};

}  // namespace

// constinit rules out initialisation at run time, so the table is complete before the dynamic
// initialisers of any unit can use it. GenreReference is needed because the field
// ContrainteMatiere carries no fixed kind.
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
};

// The references of this kind name COURS or VIOLATION outright, so no GenreReference is set.
// ApresChangement keeps the fathers in step.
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
};

TypeArticleViolation ViolationParDefaut() {
  TypeArticleViolation v;
  v.Identite = IdentiteViolationParDefaut();
  return v;
}

// Compares the identity alone: the default violation stays recognised whatever its weeks, counts
// or ident.
bool EstViolationParDefaut(const TypeArticleViolation& violation) {
  return violation.Identite == IdentiteViolationParDefaut();
}

// A table without a cursor counts as no table, so callers need a single test on null.
TNetGenre* TableViolations(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreViolation.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

TNetGenre* TableRelationsViolationCours(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreRelationViolationCours.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// 0 stands for no table; otherwise index 3 is searched with a whole record, of which only the
// seven identity fields form the key.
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
  // Constraint 0 is turned away here because the filter could otherwise match subject violations
  // that carry no constraint.
  if (t == nullptr || contrainte == 0) return nullptr;
  // The violations of the class and of its parts name the class's constraint.
  std::vector<std::uint32_t> numeros;
  for (std::uint8_t genre : {std::uint8_t{2}, std::uint8_t{3}})
    ParcourirViolationsDeContrainteMatiere(base, genre, contrainte, [&](std::uint32_t n, const TVio&) {
      // Returning false keeps the walk going, so the matches of both genres are all gathered
      // before the first deletion.
      numeros.push_back(n);
      return false;
    });
  for (std::uint32_t n : numeros) {
    auto* o = static_cast<TOrdreDBReseauUnitaire*>(
        CreerOrdreGenre(GenreViolation, "TOrdreSupprimerPointeurViolation", t, mode));
    // An order that cannot be created ends the loop with a result for that violation: with numbers
    // 4, 6 and 9, a failure on 6 comes after the order for 4 has run, and 9 is not tried.
    if (o == nullptr) return Creer<TResultatParCode>(ModuleViolation, 9, n);
    o->SetNumeroCible(n);
    // Boolean 0 is the force flag read by violationSupprimer.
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
  std::vector<std::uint32_t> numeros;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseurAuDebut(curseur, table->Curseur(), index);
  const void* article = nullptr;
  // The filter sees each record of the table: the index fixes the order, and no key bounds the
  // walk.
  while (TypeQo::CurseurArticle(curseur, article))
    if (filtre(*static_cast<const T*>(article))) numeros.push_back(curseur.Numero);
  T lu{};
  // If numbers 3 and 9 passed and the routine deletes 9 while on 3, the read of 9 fails and it is
  // skipped. The filter is not applied again, so a record changed meanwhile reaches the routine
  // with its new content. The first true ends the walk.
  for (std::uint32_t n : numeros)
    if (TypeQo::LireArticle(table->Curseur(), n, &lu) && routine(n, lu)) return true;
  return false;
}

}  // namespace

bool ParcourirViolationsDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                    const TRoutineViolation& routine) {
  return violationsParcourir<TVio>(
      TableViolations(base), 4,
      [&](const TVio& v) { return v.Identite.Genre == genre && v.Identite.Ressource == ressource; }, routine);
}

bool ParcourirViolationsDeContrainteMatiere(TNetBase* base, std::uint8_t genre, std::uint32_t contrainte,
                                            const TRoutineViolation& routine) {
  return violationsParcourir<TVio>(
      TableViolations(base), 0,
      [&](const TVio& v) {
        // The diagnostic is tested because the constraint field names a class's constraint only
        // for subject diagnostics. One genre is taken at a time, so a caller wanting classes and
        // class parts walks twice.
        return v.Identite.Genre == genre && EstDiagnosticMatiere(v.Identite.Diagnostic) &&
               v.Identite.ContrainteMatiere == contrainte;
      },
      routine);
}

bool ParcourirRelationsDeViolation(TNetBase* base, std::uint32_t violation, const TRoutineRelationViolation& routine) {
  return violationsParcourir<TypeRelationViolationCours>(
      TableRelationsViolationCours(base), 4,
      [&](const TypeRelationViolationCours& r) { return r.NumeroViolation == violation; }, routine);
}

bool ParcourirRelationsDuCours(TNetBase* base, std::uint32_t cours, const TRoutineRelationViolation& routine) {
  using TRel = TypeRelationViolationCours;
  TNetGenre* t = TableRelationsViolationCours(base);
  // The second walk collects its numbers once the first has ended, and only if the routine never
  // returned true. A relation naming the course on both sides would be passed twice.
  return violationsParcourir<TRel>(t, 5, [&](const TRel& r) { return r.NumeroCours == cours; }, routine) ||
         violationsParcourir<TRel>(t, 6, [&](const TRel& r) { return r.NumeroCompliceEsclave == cours; }, routine);
}

bool ReconstructionViolationsDemandee(TContexteApplication& contexte, std::int32_t numeroBase) {
  // Asking creates no state: a base for which nothing was noted answers false.
  const TViolationsDemandesBase* d = TViolationsDemandes::Trouver(contexte, &violationsCleDemandes, numeroBase);
  return d != nullptr && d->Reconstruire;
}

void DemanderReconstructionViolations(TContexteApplication& contexte, std::int32_t numeroBase, bool demande) {
  // Passing false withdraws an earlier request.
  TViolationsDemandes::Obtenir(contexte, &violationsCleDemandes, numeroBase).Reconstruire = demande;
}

void InitialiserViolations() {
  (void)EnregistrerGenre(GenreViolation);
  (void)EnregistrerGenre(GenreRelationViolationCours);
}

}  // namespace brevanor
