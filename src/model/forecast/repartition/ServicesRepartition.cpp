// The distribution service kind: its record, stored forms (the current one and two older),
// indexes, default record, checks, dump, its orders with the upkeep of the groups' hours, and
// the lookups, walks and collectors other kinds call.
#include "model/forecast/repartition/ServicesRepartition.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "core/objects/Duree.h"
#include "core/services/Qo.h"
#include "model/forecast/repartition/RelationsServicesRepartition.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/OutilDuree.h"
#include "netbase/Fusion.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TSvr = TypeServiceRepartition;
using F = FormeOrdre;

// Positions in svrChamps, in the same order: the older layouts, index keys, dump elements,
// verifiers and single-field orders all name a field by this number. A field inserted in one list
// and not the other shifts each of these tables without any compile error.
enum : std::uint8_t {
  svrIdent, svrEstPere, svrProfDeLaDiscipline, svrNombreDeFils, svrPere, svrDiscipline, svrProfesseur, svrProfInitial,
  svrIndiceProfInitial, svrMatiere, svrDuree, svrEtat, svrCause, svrEstRattache, svrCentiemesLus
};

// Each entry ties a field of the record in memory to its place in the stored form. The subject
// ends at byte 36 and the duration starts at 40, so that the eight-byte value stays aligned.
// CentiemesLus has no place in the current form and is filled only from the oldest one. The
// numbers after the texts (25, 27, 33, 41) are the error codes for a missing reference; the orders
// below raise 25 and 41 themselves for the same cases.
constexpr std::array svrChamps{
    ChampEntier("Ident", offsetof(TSvr, Ident), 0),
    ChampBooleen("EstPere", offsetof(TSvr, EstPere), 4),
    ChampBooleen("ProfDeLaDiscipline", offsetof(TSvr, ProfDeLaDiscipline), 5),
    ChampEntier("NombreDeFils", offsetof(TSvr, NombreDeFils), 8),
    ChampReference("NumeroServicePere", offsetof(TSvr, NumeroServicePere), 12, "SERVICEREPARTITION",
                   "Service de répartition inexistant", 25),
    ChampReference("Discipline", offsetof(TSvr, Discipline), 16, "DISCIPLINE", "Discipline inexistante", 33, true),
    ChampReference("Professeur", offsetof(TSvr, Professeur), 20, "PROFESSEUR", "Professeur référencé inexistant", 41),
    ChampReference("ProfInitial", offsetof(TSvr, ProfInitial), 24, "PROFESSEUR", "Professeur référencé inexistant", 41),
    ChampEntier("IndiceProfInitial", offsetof(TSvr, IndiceProfInitial), 28),
    ChampReference("Matiere", offsetof(TSvr, Matiere), 32, "MATIERE", "Matière inexistante", 27),
    ChampDureeStockee("DureeService", offsetof(TSvr, DureeService), 40),
    ChampEntier("EtatService", offsetof(TSvr, EtatService), 48, 1),
    ChampEntier("CauseEchec", offsetof(TSvr, CauseEchec), 49, 1),
    ChampBooleen("EstRattache", offsetof(TSvr, EstRattache), 50),
    ChampEntier("CentiemesLus", offsetof(TSvr, CentiemesLus), SansReseau),
};

// Neither older layout holds a father; before 13 the hours are a count of hundredths of an
// hour, read into the working field (an unsigned count) and made a duration.
constexpr std::array<std::int32_t, 15> svrDecalages1300{0, 4, 5, 8, -1, 12, 16, 20, 24, 28, -1, 36, 37, 38, 32};
// One offset per field of svrChamps, -1 where the layout lacks the field. Without the four bytes
// of the father, the discipline sits at 12 instead of 16 and the subject at 28 instead of 32; the
// duration then fits at 32, and the three bytes after it at 40 to 42.
constexpr std::array<std::int32_t, 15> svrDecalages1400{0, 4, 5, 8, -1, 12, 16, 20, 24, 28, 32, 40, 41, 42, -1};
// Runs on the record in memory once its old fields are in place. A stored count of 150 hundredths
// is one hour and a half, kept as 0.0625 since durations are held in days. The working field is
// put back to zero so that it does not linger in a record that is later compared or copied whole.
void svrCompleterAvant1300(void* memoire) {
  auto* s = static_cast<TSvr*>(memoire);
  TDuree d;
  d.DepuisCentiemes(static_cast<double>(s->CentiemesLus));
  s->DureeService = d.Valeur();
  s->CentiemesLus = 0;
}
// The bounds go upwards, 1300 then 1400, each with its own record size and offsets. Only the first
// needs a completion, because the second already stores the duration as such.
constexpr std::array svrAnciennes{
    TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 40, .Decalages = svrDecalages1300,
                   .Completer = &svrCompleterAvant1300, .NombresCompares = 1},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 48, .Decalages = svrDecalages1400, .NombresCompares = 1}};

// Short names for the two directions. Descending on EstPere, a 0 or 1 flag, is what brings the
// top-level services ahead of the children.
constexpr std::uint8_t svrSensD = SensDecroissant, svrSensC = SensCroissant;
// Serves the walks of top-level services and of those with a given initial teacher: fathers first,
// then by initial teacher, then by the rank kept in IndiceProfInitial.
constexpr std::array<std::uint8_t, 3> svrCle3{svrEstPere, svrProfInitial, svrIndiceProfInitial};
constexpr std::array<std::uint8_t, 3> svrSens3{svrSensD, svrSensC, svrSensC};
// Serves the walk by teacher: within one teacher the longest service comes first, and the subject
// separates services of equal length.
constexpr std::array<std::uint8_t, 4> svrCle4{svrEstPere, svrProfesseur, svrDuree, svrMatiere};
constexpr std::array<std::uint8_t, 4> svrSens4{svrSensD, svrSensC, svrSensD, svrSensC};
constexpr std::array<std::uint8_t, 2> svrCle5{svrEstPere, svrMatiere};
constexpr std::array<std::uint8_t, 2> svrSens5{svrSensD, svrSensC};
// Has three fields like key 3 and wants the same directions, which is why it borrows svrSens3 in
// the table below. Changing svrSens3 therefore changes both indexes.
constexpr std::array<std::uint8_t, 3> svrCle6{svrEstPere, svrEtat, svrEstRattache};
// Groups a father with its children: a top-level service names itself as father, so it shares the
// first key value with them, and the descending second field puts it at the head of its group.
constexpr std::array<std::uint8_t, 3> svrCle7{svrPere, svrEstPere, svrMatiere};
constexpr std::array<std::uint8_t, 3> svrSens7{svrSensC, svrSensD, svrSensC};
// Serves the walk by discipline: within a discipline the services go by teacher, then subject,
// then longest first.
constexpr std::array<std::uint8_t, 5> svrCle8{svrEstPere, svrDiscipline, svrProfesseur, svrMatiere, svrDuree};
constexpr std::array<std::uint8_t, 5> svrSens8{svrSensD, svrSensC, svrSensC, svrSensC, svrSensD};
// The numbers 3 to 8 are the ones the lookups pass to svrSelon; renumbering an index means
// changing those calls too. Each key must have as many directions as fields.
constexpr std::array svrIndex{TIndexGenre{3, svrCle3, false, svrSens3}, TIndexGenre{4, svrCle4, false, svrSens4},
                              TIndexGenre{5, svrCle5, false, svrSens5}, TIndexGenre{6, svrCle6, false, svrSens3},
                              TIndexGenre{7, svrCle7, false, svrSens7}, TIndexGenre{8, svrCle8, false, svrSens8}};

// The state is a byte that the orders store without a range check, so a value past the names is
// printed as its number: 1 gives Attribue, 7 gives "7".
std::string svrTexteEtat(std::uint32_t v) {
  static constexpr std::array<const char*, 4> noms{"NonAttribue", "Attribue", "VerrouilleRepart", "EnEchecRepart"};
  return v < noms.size() ? noms[v] : std::to_string(v);
}
// Same fallback as for the state: 0 to 9 give a name, a larger value its digits. The names are
// found by position, so a new cause can only be added at the end.
std::string svrTexteCause(std::uint32_t v) {
  static constexpr std::array<const char*, 10> noms{
      "Inconnu",           "PasDeProfPourMatiere",      "PasDeProfPourNiveau",        "PasDeProfPourDiscipline",
      "ProfAutoIncompatible", "ProfsIncompatibles",     "MemeProfPourCoursComplexe",  "IncompatibiliteIndispProfs",
      "HSMaxProfAtteint",  "MaxClasseAtteintPourNiveau"};
  return v < noms.size() ? noms[v] : std::to_string(v);
}
// The argument is a number of days: 0.0625 is written as one hour and thirty minutes.
std::string svrTexteDuree(double jours) {
  std::string texte;
  TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(jours), texte);
  return texte;
}

// Each element pairs a printf-style text with a field position. Fields that need words rather than
// digits (flags, state, cause, duration) use %s together with a converting function; the others
// use %d.
constexpr std::array svrDump{
    TElementDump{"EstPere = %s;", svrEstPere, &MotBooleenDump},
    TElementDump{"ProfDeLaDiscipline = %s;", svrProfDeLaDiscipline, &MotBooleenDump},
    TElementDump{"NombreDeFils = %d;", svrNombreDeFils},
    TElementDump{"NumeroServicePere = %d;", svrPere, nullptr, {}, nullptr, nullptr, nullptr, 0},
    TElementDump{"Discipline = %d;", svrDiscipline},
    TElementDump{"Professeur = %d;", svrProfesseur},
    TElementDump{"ProfInitial = %d;", svrProfInitial},
    TElementDump{"IndiceProfInitial = %d;", svrIndiceProfInitial},
    TElementDump{"Matiere = %d;", svrMatiere},
    TElementDump{"DureeService = %s;", svrDuree, nullptr, {}, &svrTexteDuree},
    TElementDump{"EtatService = %s;", svrEtat, &svrTexteEtat},
    TElementDump{"CauseEchec = %s;", svrCause, &svrTexteCause},
    TElementDump{"EstRattache = %s;", svrEstRattache, &MotBooleenDump},
};

// The one spelling of the deletion class, shared by the verifiers, the order table, the table-wide
// deletion and the execution helper, which all find the order by this text.
constexpr const char* svrOrdreSupprimer = "TOrdreSupprimerServiceRepartition";

// Goes through the public lookup, so a table that has no cursor yet also comes back as null and
// callers need a single test.
TNetGenre* svrTable(TNetBase* base) { return TableServicesRepartition(base); }

// The group structure as the relations give it: the father of a child (the service itself
// when no relation names it as child), the number of relations naming it as father.
bool svrParenteCorrecte(TNetGenre* table, const void* article) {
  const auto* s = static_cast<const TSvr*>(article);
  TNetBase* base = table->GetBase();
  // The number is taken from the cursor, not from the record passed in, so the record being
  // checked must be the current one.
  const std::uint32_t n = TypeQo::ArticleCourant(table->Curseur());
  const std::uint32_t fils = static_cast<std::uint32_t>(RelationsServicesRepartitionDuPere(base, n).size());
  // For a top-level service both sides are its own number. A service whose record names 12 while
  // no relation has it as child fails here, because the relations then give the service itself.
  if (GetServiceRepartitionPereParRelations(base, n) != s->NumeroServicePere) return false;
  if (fils != s->NombreDeFils) return false;
  // A service that relations name as father must carry the father mark. Without children the mark
  // is free: a lone top-level service and a child both pass.
  return fils == 0 || s->EstPere != 0;
}
// A service that is not a father with children may not have negative hours.
bool svrDureeCorrecte(TNetGenre*, const void* article) {
  const auto* s = static_cast<const TSvr*>(article);
  // Zero hours pass. A father without children is held to the same rule as a child, since its
  // duration is then its own and not that of a group.
  return (s->EstPere != 0 && s->NombreDeFils > 0) || !TDuree::Inferieur(TDuree(s->DureeService), 0.0);
}
// The discipline corrected to the base's empty discipline.
void svrCorrigerDiscipline(TNetGenre* table, std::uint32_t numero) {
  TNetBase* base = table->GetBase();
  // The order hands its refusal back through this pointer, and the caller then owns it.
  TResultatParCode* r = nullptr;
  (void)ExecuterSurArticleGenre(GenreServiceRepartition, base, "TOrdreModifierDisciplineServiceRepartition", numero,
                                &r, 0, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, TDiscipline::NumeroVide(base)); });
  // The correction returns nothing, so a refusal is only released here.
  Liberer(r);
}

// Entries with a Correct function use that test; the others only name the field to check. The
// discipline is corrected by a function because its replacement value depends on the base, while
// the two teachers name an order class. Subject, parentage and duration have no correction and
// offer the deletion alone.
constexpr std::array svrVerificateurs{
    TVerificateurGenre{.Champ = svrDiscipline, .Entete = "NumeroDiscipline incorrect pour le serviceRepartition ",
                       .Corriger = &svrCorrigerDiscipline,
                       .TexteCorrection = "Correction affectation discipline par défaut pour le ServiceRepartition ",
                       .ClasseSuppression = svrOrdreSupprimer},
    TVerificateurGenre{.Champ = svrProfesseur, .ClasseCorrection = "TOrdreModifierProfesseurServiceRepartition",
                       .Entete = "NumeroProfesseur incorrect pour le serviceRepartition ",
                       .TexteCorrection = "Correction affectation professeur par défaut pour le ServiceRepartition ",
                       .ClasseSuppression = svrOrdreSupprimer},
    TVerificateurGenre{.Champ = svrProfInitial, .ClasseCorrection = "TOrdreModifierProfInitialServiceRepartition",
                       .Entete = "NumeroProfInitial incorrect pour le serviceRepartition",
                       .TexteCorrection = "Correction affectation prof par défaut pour profinitial du ServiceRepartition ",
                       .ClasseSuppression = svrOrdreSupprimer},
    TVerificateurGenre{.Champ = svrMatiere, .Entete = "Matière incorrecte pour le ServiceRepartition ",
                       .ClasseSuppression = svrOrdreSupprimer},
    TVerificateurGenre{.Champ = svrPere, .Correct = &svrParenteCorrecte,
                       .Entete = "Désynchronisation entre relations services répartitions et champs de "
                                 "PointeurServiceRepartition pour le ServiceRepartition ",
                       .ClasseSuppression = svrOrdreSupprimer},
    TVerificateurGenre{.Champ = svrDuree, .Correct = &svrDureeCorrecte, .Entete = "Durée incorrecte du ServiceRepartition ",
                       .ClasseSuppression = svrOrdreSupprimer},
};

// Uses the same default record as the creation from parameters, so a model filled by the generic
// code and one filled by svrCreer start out equal.
void svrInitialiserModele(TOrdreDBReseauModal* o, void* modele) {
  InitialiserServiceRepartition(o->Base(), *static_cast<TSvr*>(modele));
}

// Read from the base file, the father fields are rebuilt: every service is first read as
// top-level pointing to itself (the father it names is not looked at), then each relation
// read after it re-links its child.
bool svrReferenceAdmise(std::size_t champ, const void*) { return champ == svrPere; }
TResultat* svrApresLecture(TNetGenre* table, std::uint32_t numero) {
  auto* s = reinterpret_cast<TSvr*>(table->Article());
  // The change below is written through the cursor, so it is made only when the cursor really
  // stands on the record just read; otherwise another record would be overwritten.
  if (s == nullptr || TypeQo::ArticleCourant(table->Curseur()) != numero) return nullptr;
  // s points into the cursor's own record, so setting the fields changes what the next line writes
  // back.
  s->EstPere = 1;
  s->NumeroServicePere = numero;
  (void)TypeQo::EcrireCourant(table->Curseur());
  return nullptr;
}

// A service of another base: its discipline, teacher, initial teacher and subject through the
// merge's correspondences (one without counterpart: not copied); its father too, a child whose
// father has no counterpart coming in top-level (the merged relations re-link it). Created
// through the creation on a model; a refusal copies nothing.
TResultat* svrFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // The correspondence is noted against a table of this kind; when the source is not one, nothing
  // is copied and the merge gets no error.
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (depuis == nullptr) return nullptr;
  TSvr s;
  // The translation works on a copy, leaving the record of the other base as it was.
  std::memcpy(&s, source, sizeof s);
  // The discipline is translated whatever its value, unlike the three references below, where 0
  // means none and is carried over as it is.
  if (!TraduireReferenceFusion(parametres, "DISCIPLINE", s.Discipline)) return nullptr;
  for (const auto& [champ, genre] : std::initializer_list<std::pair<std::uint32_t*, const char*>>{
           {&s.Professeur, "PROFESSEUR"}, {&s.ProfInitial, "PROFESSEUR"}, {&s.Matiere, "MATIERE"}})
    if (*champ != 0 && !TraduireReferenceFusion(parametres, genre, *champ)) return nullptr;
  // Translated in a separate variable, so a failed attempt never leaves a half-changed number in
  // the record.
  std::uint32_t pere = s.NumeroServicePere;
  if (s.EstPere == 0 && pere != 0 && TraduireReferenceFusion(parametres, GenreServiceRepartition.Nom, pere)) {
    s.NumeroServicePere = pere;
  } else {
    // A father of 0 is not the final value: the creation on a model sees it and makes the new
    // service point to its own number.
    s.EstPere = 1;
    s.NumeroServicePere = 0;
  }
  // Position and identifier belong to the other base and must not be carried into this one.
  s.Position = 0;
  s.Ident = 0;
  TResultatParCode* r = nullptr;
  // A refusal is released and the merge goes on without this service. With no correspondence
  // noted, later records that name it find no counterpart.
  if (!ExecuterCreerServiceRepartitionSurModele(table->GetBase(), s, &r)) {
    Liberer(r);
    return nullptr;
  }
  // Pairs the old number with the new one. The father translation above depends on such pairs, so
  // a child merged before its father does not find it and comes in top-level.
  parametres->Correspondances.NoterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source),
                                                        TypeQo::ArticleCourant(table->Curseur()));
  return nullptr;
}

// The cast is unchecked: to be called only for orders whose class works on one target, as the unit
// and deletion forms do.
std::uint32_t svrCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }
// A reference into the order's buffer, not a copy. It holds a given service only after
// AllerAExistant on that number, and the next such call replaces its content, so a value needed
// afterwards must be copied out first.
TSvr& svrTampon(TOrdreDBReseauModal* o) { return *reinterpret_cast<TSvr*>(o->Tampon()); }

// A teacher reference of an order's parameter: when set, it exists (41).
void svrControlerProfesseur(TOrdreDBReseauModal* o, std::uint32_t professeur) {
  // Zero is accepted and means no teacher, which is how a teacher is taken off a service.
  if (professeur != 0 && !ExisteDansGenre(o->Base(), "PROFESSEUR", professeur)) LeverErreurParCode(41, professeur);
}

// An order of this kind, or of another kind of the base, run locally in the order's mode
// (nil when the base has no such table).
TOrdreDBReseauModal* svrOrdre(TOrdreDBReseauModal* o, const TGenreTable& genre, std::string_view classe,
                             TArrayOfNumero* tableau = nullptr) {
  // The order receives the mode of the one that starts it, so when the outer order only checks,
  // the inner one does not write either.
  TNetGenre* t = TableDuGenre(o->Base(), genre);
  return t != nullptr ? CreerOrdreGenre(genre, classe, t, o->GetMode(), tableau) : nullptr;
}

// The father mark of service N set, run locally in the order's mode; a refusal raised.
void svrMarquerPere(TOrdreDBReseauModal* o, std::uint32_t service, bool estPere, std::uint32_t pere,
                   std::uint32_t code, std::uint32_t element) {
  ExecuterSurReferencants(
      o, GenreServiceRepartition.Nom, "TOrdreModifierPereServiceRepartition", {service},
      [&](TOrdreDBReseauModal* m) {
        m->SetBooleen(0, estPere);
        m->SetCardinal(1, pere);
      },
      code, element);
}

// A null result means no error: the order succeeds without touching the table.
TResultat* svrParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// The creation on a model: the generic checks and write; then a top-level service (or one
// naming no father) points to itself, a child gets its relation to the father, which marks
// both. Any failure after the write fails the order, whose transaction takes the record back.
TResultat* svrCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TSvr modele;
  // The father fields are needed after the generic creation has run, hence the copy beforehand.
  // The length is the smaller of the two sizes, so a short model leaves the remaining fields at
  // their initial values instead of reading past its end.
  std::memcpy(&modele, c->Modele.data(), std::min(c->Modele.size(), sizeof modele));
  TResultat* r = c->TraiterSelonForme();
  const std::uint32_t cree = c->GetNumeroCree();
  // Nothing to link when the creation was refused, when the order only checks, or when no record
  // was made.
  if (r != nullptr || !o->AvecEcriture() || cree == 0) return r;
  return o->TraiterForme(ModuleServiceRepartition, 5, NumeroAucun, [&] {
    // The service's own number is known only once the record exists, so pointing it to itself
    // takes this second write.
    if (modele.EstPere != 0 || modele.NumeroServicePere == 0) {
      o->AllerAExistant(cree);
      svrTampon(o).NumeroServicePere = cree;
      o->EcrireModification(cree);
      return;
    }
    // The child's link is left to the relation order, so that the father's side is kept up in one
    // place. Parameter 0 is the father and parameter 1 the new child; swapped, they would make the
    // new service the father.
    TOrdreDBReseauModal* l = svrOrdre(o, GenreRelationServicesRepartition, "TOrdreCreerRelationServicesRepartition");
    // Without a relation table the child could not be linked, so the creation fails with code 5
    // rather than leave an unlinked child.
    if (l == nullptr) LeverErreurParCode(5, NumeroAucun);
    l->SetCardinal(0, modele.NumeroServicePere);
    l->SetCardinal(1, cree);
    (void)static_cast<TOrdreDBReseauCreation*>(l)->ExecuterEnLocal(0);
  });
}

// The creation from (EstPere, father, subject): the default record with them, created on a
// model locally; its result and new number are this order's.
TResultat* svrCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Cleared first, so that a refused order does not show the number of an earlier run.
  c->SetNumeroCree(0);
  // A parameter that could not be converted is refused with code 11 before its value is read.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleServiceRepartition, 11u, NumeroAucun);
  TSvr modele;
  // The defaults bring the base's empty discipline, no teacher and the unassigned state; only the
  // three parameters then differ from them.
  InitialiserServiceRepartition(o->Base(), modele);
  modele.EstPere = o->GetBooleen(0) ? 1 : 0;
  modele.NumeroServicePere = o->GetCardinal(1);
  modele.Matiere = o->GetCardinal(2);
  auto* m = static_cast<TOrdreGenreCreation*>(svrOrdre(o, GenreServiceRepartition, "TOrdreCreerServiceRepartitionSurModele"));
  // The model travels as raw bytes of the record, the form svrCreerSurModele copies back.
  m->Modele.assign(reinterpret_cast<const std::uint8_t*>(&modele),
                   reinterpret_cast<const std::uint8_t*>(&modele) + sizeof modele);
  // The inner order is released when the function leaves; its result is returned and stays with
  // the caller.
  TPossede<TOrdreDBReseauModal> garde(m);
  TResultat* r = m->Executer(&TComportementLocal::ClasseStatique());
  // The number is passed on only after success, so a caller may take a number other than zero as
  // proof that the service exists.
  c->SetNumeroCree(r == nullptr ? m->GetNumeroCree() : 0);
  return r;
}

// The deletion: a child's relation to its father goes (the father's count and hours follow),
// a father's relations to its children go; its course links (without hours upkeep) and class
// links go; then the record (9).
TResultat* svrSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = svrCible(o);
  return o->TraiterForme(ModuleServiceRepartition, 9, n, [&] {
    o->AllerAExistant(n);
    TNetBase* base = o->Base();
    // Copied, because the orders run below work in the same base and the buffer is not counted on
    // to keep this record.
    const TSvr s = svrTampon(o);
    if (s.EstPere == 0) {
      // A child that no relation names has nothing to unlink, and the deletion simply goes on.
      if (const std::uint32_t relation = GetRelationServicesRepartitionDuFils(base, n); relation != 0)
        ExecuterSurReferencants(o, GenreRelationServicesRepartition.Nom, "TOrdreSupprimerRelationServicesRepartition",
                                {relation}, nullptr, 9, n);
    } else {
      // Only the relations go: the children themselves stay.
      // SupprimerServiceRepartitionEtRegroupement deletes the descendants beforehand when they
      // must go too.
      ExecuterSurReferencants(o, GenreRelationServicesRepartition.Nom,
                              "TOrdreSupprimerTableauDeRelationsServicesRepartition",
                              RelationsServicesRepartitionDuPere(base, n), nullptr, 9, n);
    }
    for (const auto& [table, ordre] : {std::pair{"RELATIONSERVICEREPARTCOURS", "TOrdreSupprimerTableauDeRelationsServiceRepartCours"},
                                       std::pair{"RELATIONSERVICEREPARTCLASSE", "TOrdreSupprimerTableauDeRelationsServiceRepartClasse"}}) {
      TNetGenre* t = TableDuGenre(base, table);
      // A base without one of these tables has no links of that kind to remove, so it is passed
      // over without error.
      if (t == nullptr) continue;
      ExecuterSurReferencants(o, table, ordre, ArticlesReferencant(t, "ServiceRepart", n), nullptr, 9, n);
    }
    // When only checking, the order has by now tried the dependent deletions in the same mode and
    // found any refusal they give; the record stays.
    if (!o->AvecEcriture()) return;
    // Goes back to the target, since the deletions above may have left another record current.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// A unit order whose parameters set fields of the target: the checks, the target (3), then,
// unless checking only, the write (4); seulementSiChange: nothing is written when no field
// changes.
template <typename Controles, typename Affecter>
TResultat* svrModifier(TOrdreDBReseauModal* o, bool seulementSiChange, Controles controles, Affecter affecter) {
  const std::uint32_t n = svrCible(o);
  // Failures inside are reported under code 4 with the target's number, except those that raise a
  // code of their own, such as 25 or 41.
  return o->TraiterForme(ModuleServiceRepartition, 4, n, [&] {
    controles();
    o->ControlerConversion();
    o->AllerAExistant(n);
    // The fields are set on a copy, so an order that only checks leaves the buffer as it was read.
    TSvr s = svrTampon(o);
    affecter(s);
    if (!o->AvecEcriture()) return;
    // The whole record is compared: setting EstRattache to true on a service that already has it
    // writes nothing and so causes no needless modification.
    if (seulementSiChange && std::memcmp(&s, o->Tampon(), sizeof s) == 0) return;
    std::memcpy(o->Tampon(), &s, sizeof s);
    o->EcrireModification(n);
  });
}

// Sets the state and both teachers together, in one write. The initial teacher is checked first,
// so when both are missing the error carries its number.
TResultat* svrModifierEtatEtProfs(TOrdreDBReseauModal* o) {
  const auto etat = static_cast<std::uint8_t>(o->GetEntier(0));
  const std::uint32_t prof = o->GetCardinal(1), initial = o->GetCardinal(2);
  return svrModifier(
      o, false, [&] { svrControlerProfesseur(o, initial); svrControlerProfesseur(o, prof); },
      [&](TSvr& s) { s.EtatService = etat; s.Professeur = prof; s.ProfInitial = initial; });
}
// Replaces the teacher, the initial teacher and the rank of the latter in one write; the state is
// left alone.
TResultat* svrModifierProfEtProfEtIndice(TOrdreDBReseauModal* o) {
  const std::uint32_t prof = o->GetCardinal(0), initial = o->GetCardinal(1), indice = o->GetCardinal(2);
  return svrModifier(
      o, false, [&] { svrControlerProfesseur(o, initial); svrControlerProfesseur(o, prof); },
      [&](TSvr& s) { s.Professeur = prof; s.ProfInitial = initial; s.IndiceProfInitial = indice; });
}
// Sets the attachment, state, cause and teacher that go with one change of state. The initial
// teacher is not touched, so it can still be compared with the new one.
TResultat* svrModifierChangementEtat(TOrdreDBReseauModal* o) {
  const bool rattache = o->GetBooleen(0);
  const auto etat = static_cast<std::uint8_t>(o->GetEntier(1));
  const auto cause = static_cast<std::uint8_t>(o->GetEntier(2));
  const std::uint32_t prof = o->GetCardinal(3);
  return svrModifier(
      o, false, [&] { svrControlerProfesseur(o, prof); },
      [&](TSvr& s) { s.EstRattache = rattache ? 1 : 0; s.EtatService = etat; s.CauseEchec = cause; s.Professeur = prof; });
}
// Leaves the current teacher as it is. Its table form, called with two zeros, is what clears the
// initial teachers of all top-level services.
TResultat* svrModifierProfEtIndice(TOrdreDBReseauModal* o) {
  const std::uint32_t initial = o->GetCardinal(0), indice = o->GetCardinal(1);
  return svrModifier(
      o, false, [&] { svrControlerProfesseur(o, initial); },
      [&](TSvr& s) { s.ProfInitial = initial; s.IndiceProfInitial = indice; });
}
// Father 0 is accepted without a lookup, any other number must exist (25). Only the mark and the
// number change; the father's count of children and hours are not adjusted here.
TResultat* svrModifierPere(TOrdreDBReseauModal* o) {
  const bool estPere = o->GetBooleen(0);
  const std::uint32_t pere = o->GetCardinal(1);
  return svrModifier(
      o, true,
      [&] { if (pere != 0 && !ExisteServiceRepartition(o->Base(), pere)) LeverErreurParCode(25, pere); },
      [&](TSvr& s) { s.EstPere = estPere ? 1 : 0; s.NumeroServicePere = pere; });
}
// A plain flag has nothing to look up, so the checks are empty; the write happens only when the
// flag really changes.
TResultat* svrModifierProfDeLaDiscipline(TOrdreDBReseauModal* o) {
  const bool v = o->GetBooleen(0);
  return svrModifier(o, true, [] {}, [&](TSvr& s) { s.ProfDeLaDiscipline = v ? 1 : 0; });
}
TResultat* svrModifierEstRattache(TOrdreDBReseauModal* o) {
  const bool v = o->GetBooleen(0);
  return svrModifier(o, true, [] {}, [&](TSvr& s) { s.EstRattache = v ? 1 : 0; });
}

// A child removed from the father (the target): one child less (never below 0), its hours
// less (never below 0).
TResultat* svrEnleverUnFils(TOrdreDBReseauModal* o) {
  const std::uint32_t fils = o->GetCardinal(0);
  TSvr f;
  // The child's hours are read from its record, so it must still exist when this order runs. If it
  // cannot be read, the count still goes down but the hours stay.
  const double duree = LireServiceRepartition(o->Base(), fils, f) ? f.DureeService : 0.0;
  return svrModifier(o, false, [] {}, [&](TSvr& s) {
    // The count is unsigned in use: taking one from 0 would wrap to a huge number of children.
    if (s.NombreDeFils > 0) --s.NombreDeFils;
    // From a father of 0.125 (three hours), a child of 0.0625 leaves 0.0625; a child of 0.25
    // leaves 0, not a negative duration. Only the target changes, not its own ancestors.
    s.DureeService = TDuree::SuperieurOuEgal(TDuree(s.DureeService), duree) ? s.DureeService - duree : 0.0;
  });
}

// The duration upkeep: a difference of zero does nothing, without any check. The target (3);
// then the target and each of its ancestors, climbing the fathers, receive the difference
// (a result below zero stored as zero). The father links come from a file: a climb longer
// than the table's count of services is a cycle, refused (4) before anything is written.
TResultat* svrModifierDuree(TOrdreDBReseauModal* o) {
  // The parameter is a change to apply, not the new duration, and may be negative. It arrives in
  // stored form and is turned into days here.
  const double difference = TypeDureeStockee::DepuisStockee(o->GetDuree(0)).Valeur();
  if (TDuree::Egal(TDuree(difference), 0.0)) return nullptr;
  const std::uint32_t n = svrCible(o);
  return o->TraiterForme(ModuleServiceRepartition, 4, n, [&] {
    o->ControlerConversion();
    o->AllerAExistant(n);
    TNetGenre* t = svrTable(o->Base());
    // The target comes first and each father is added behind it. The whole chain is gathered
    // before any write, so a missing father or a cycle is found while nothing has changed.
    std::vector<std::uint32_t> chaine{n};
    TSvr s = svrTampon(o);
    while (s.EstPere == 0) {
      // With three services in the table a sound chain has at most three entries. Lengths 1, 2 and
      // 3 pass the test; a fourth entry means some service came up twice. Without this limit a
      // cycle would never end.
      if (chaine.size() > t->NombreArticles()) LeverErreurParCode(4, n);
      const std::uint32_t pere = s.NumeroServicePere;
      // Reads the father over the child in s, which is what moves the climb up one level. A father
      // that does not exist is refused with code 3 and its number.
      if (!LireServiceRepartition(o->Base(), pere, s)) LeverErreurParCode(3, pere);
      chaine.push_back(pere);
    }
    if (!o->AvecEcriture()) return;
    // Writes from the topmost ancestor down to the target. Adding one hour to a two-hour child in
    // a five-hour group gives six hours for the group and three for the child.
    for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
      o->AllerAExistant(*it);
      TSvr& a = svrTampon(o);
      const double nouvelle = a.DureeService + difference;
      // The floor is applied to each service on its own. With a difference of -0.0625, a father at
      // 0.125 goes to 0.0625 while a child at 0.03125 goes to 0, so the two may fall by different
      // amounts.
      a.DureeService = TDuree::Inferieur(TDuree(nouvelle), 0.0) ? 0.0 : nouvelle;
      o->EcrireModification(*it);
    }
  });
}

// Place in the list is the parameter number: svrCreer reads 0 as EstPere, 1 as the father and 2 as
// the subject. Reordering the list without the reading code would mix them up. The same holds for
// the lists below.
constexpr TProprieteDeclaree svrProprietesCreer[] = {{"EstPere", "BOOLEAN", tkEnumeration, nullptr, true, -1},
                                                    {"NumeroServicePere", "CARDINAL", tkInteger, nullptr, true, -1},
                                                    {"NumeroMatiere", "CARDINAL", tkInteger, nullptr, true, -1}};
// Runs parallel to the properties: the kind whose record the parameter numbers, or null for a
// plain value such as a flag, a state or a rank.
constexpr const char* svrGenresCreer[] = {nullptr, "SERVICEREPARTITION", "MATIERE"};
constexpr TProprieteDeclaree svrProprietesEtatEtProfs[] = {
    {"EtatService", "INTEGER", tkInteger, nullptr, true, -1},
    {"NumeroProfesseur", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroProfInitial", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* svrGenresEtatEtProfs[] = {nullptr, "PROFESSEUR", "PROFESSEUR"};
constexpr TProprieteDeclaree svrProprietesProfEtProfEtIndice[] = {
    {"NumeroProfesseur", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroProfInitial", "CARDINAL", tkInteger, nullptr, true, -1},
    {"IndiceProfInitial", "CARDINAL", tkInteger, nullptr, true, -1}};
// The two teachers come first here and the rank last, unlike the state order above, where the
// state comes first.
constexpr const char* svrGenresProfEtProfEtIndice[] = {"PROFESSEUR", "PROFESSEUR", nullptr};
constexpr TProprieteDeclaree svrProprietesChangementEtat[] = {
    {"EstRattache", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"EtatService", "INTEGER", tkInteger, nullptr, true, -1},
    {"CauseEchec", "INTEGER", tkInteger, nullptr, true, -1},
    {"NumeroProfesseur", "CARDINAL", tkInteger, nullptr, true, -1}};
// Four entries for four parameters; only the last one names a record.
constexpr const char* svrGenresChangementEtat[] = {nullptr, nullptr, nullptr, "PROFESSEUR"};
constexpr TProprieteDeclaree svrProprietesProfEtIndice[] = {
    {"NumeroProfInitial", "CARDINAL", tkInteger, nullptr, true, -1},
    {"IndiceProfInitial", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* svrGenresProfEtIndice[] = {"PROFESSEUR", nullptr};
constexpr TProprieteDeclaree svrProprietesPere[] = {{"EstPere", "BOOLEAN", tkEnumeration, nullptr, true, -1},
                                                   {"NumeroServicePere", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* svrGenresPere[] = {nullptr, "SERVICEREPARTITION"};
constexpr TProprieteDeclaree svrProprietesFils[] = {{"NumeroServiceFils", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* svrGenresFils[] = {"SERVICEREPARTITION"};
// One list for both flag orders, ProfDeLaDiscipline and EstRattache, which each read parameter 0.
constexpr TProprieteDeclaree svrProprietesBooleen[] = {{"Valeur", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
// Declared as a record, since a duration crosses in its stored form; svrModifierDuree reads it
// with GetDuree, not as a number.
constexpr TProprieteDeclaree svrProprietesDuree[] = {{"Difference", "TypeDureeStockee", tkRecord, nullptr, true, -1}};

constexpr std::span<const TChampGenre> svrC{svrChamps};
// Makes two entries from one name: the order on a single service, with its processing function,
// and the order on a list, which has none and names the single one instead. "ProfDeLaDiscipline"
// gives TOrdreModifierProfDeLaDisciplineServiceRepartition and
// TOrdreModifierProfDeLaDisciplineTableauServicesRepartition.
#define BV_SR_UNITAIRE(NOM, TRAITER, PROPRIETES, GENRES)                                                         \
  {"TOrdreModifier" NOM "ServiceRepartition", &GenreServiceRepartition, svrC, F::Unitaire, -1, nullptr, nullptr, \
   {}, TRAITER, PROPRIETES, GENRES},                                                                             \
  {                                                                                                              \
    "TOrdreModifier" NOM "TableauServicesRepartition", &GenreServiceRepartition, svrC, F::Tableau, -1, nullptr,   \
        "TOrdreModifier" NOM "ServiceRepartition", {}, nullptr, PROPRIETES, GENRES                               \
  }
// Also makes a single and a list entry, but without a function or property list: the field
// position and the parameter name are all that the form for one field is given.
#define BV_SR_CHAMP(NOM, CHAMP, PARAMETRE)                                                                          \
  {"TOrdreModifier" NOM "ServiceRepartition", &GenreServiceRepartition, svrC, F::ModifierChamp, CHAMP, PARAMETRE}, \
  {                                                                                                                 \
    "TOrdreModifier" NOM "TableauServicesRepartition", &GenreServiceRepartition, svrC, F::ModifierChampTableau,      \
        CHAMP, PARAMETRE, "TOrdreModifier" NOM "ServiceRepartition"                                                 \
  }
// The orders are asked for by these texts, here and in the verifiers, so a renamed entry must be
// renamed at each call as well; the compiler does not notice a mismatch. An entry with a function
// runs the code above, one without is handled by its form alone.
constinit const TClasseOrdreGenre svrOrdres[] = {
    {"TOrdreCreerServicesRepartitionParDefaut", &GenreServiceRepartition, svrC, F::ParDefaut, -1, nullptr, nullptr, {},
     &svrParDefaut},
    {"TOrdreCreerServiceRepartitionSurModele", &GenreServiceRepartition, svrC, F::CreerSurModele, -1, nullptr, nullptr,
     {}, &svrCreerSurModele},
    {"TOrdreCreerServiceRepartition", &GenreServiceRepartition, svrC, F::Creer, -1, nullptr, nullptr, {}, &svrCreer,
     svrProprietesCreer, svrGenresCreer},
    {svrOrdreSupprimer, &GenreServiceRepartition, svrC, F::Supprimer, -1, nullptr, nullptr, {}, &svrSupprimer},
    {"TOrdreSupprimerTableauDeServicesRepartition", &GenreServiceRepartition, svrC, F::SupprimerTableau, -1, nullptr,
     svrOrdreSupprimer},
    {"TOrdreModifierServiceRepartitionSurModele", &GenreServiceRepartition, svrC, F::ModifierSurModele},
    {"TOrdreModifierChangementEtatServiceRepartition", &GenreServiceRepartition, svrC, F::Unitaire, -1, nullptr,
     nullptr, {}, &svrModifierChangementEtat, svrProprietesChangementEtat, svrGenresChangementEtat},
    {"TOrdreModifierProfEtProfEtIndiceInitialServiceRepartition", &GenreServiceRepartition, svrC, F::Unitaire, -1,
     nullptr, nullptr, {}, &svrModifierProfEtProfEtIndice, svrProprietesProfEtProfEtIndice, svrGenresProfEtProfEtIndice},
    BV_SR_UNITAIRE("EtatServiceEtProfs", &svrModifierEtatEtProfs, svrProprietesEtatEtProfs, svrGenresEtatEtProfs),
    {"TOrdreModifierPereServiceRepartition", &GenreServiceRepartition, svrC, F::Unitaire, -1, nullptr, nullptr, {},
     &svrModifierPere, svrProprietesPere, svrGenresPere},
    {"TOrdreMiseAJourServiceRepartitionSurEnleverUnFils", &GenreServiceRepartition, svrC, F::Unitaire, -1, nullptr,
     nullptr, {}, &svrEnleverUnFils, svrProprietesFils, svrGenresFils},
    BV_SR_UNITAIRE("ProfDeLaDiscipline", &svrModifierProfDeLaDiscipline, svrProprietesBooleen, {}),
    BV_SR_CHAMP("Discipline", svrDiscipline, "NumeroDiscipline"),
    BV_SR_CHAMP("Professeur", svrProfesseur, "NumeroProfesseur"),
    BV_SR_CHAMP("ProfInitial", svrProfInitial, "NumeroProfInitial"),
    BV_SR_UNITAIRE("ProfEtIndiceInitial", &svrModifierProfEtIndice, svrProprietesProfEtIndice, svrGenresProfEtIndice),
    BV_SR_CHAMP("Matiere", svrMatiere, "NumeroMatiere"),
    {"TOrdreModifierDureeServiceServiceRepartition", &GenreServiceRepartition, svrC, F::Unitaire, -1, nullptr, nullptr,
     {}, &svrModifierDuree, svrProprietesDuree},
    {"TOrdreModifierEstRattacheServiceRepartition", &GenreServiceRepartition, svrC, F::Unitaire, -1, nullptr, nullptr,
     {}, &svrModifierEstRattache, svrProprietesBooleen},
};
#undef BV_SR_UNITAIRE
#undef BV_SR_CHAMP

}  // namespace

// Brings the tables and functions above together as the description of the kind. The stored size
// is 56: the last field ends at byte 51 and the record is rounded up to a multiple of eight.
// Records with an invalid reference are kept at reading only where svrReferenceAdmise allows it,
// that is for the father, which svrApresLecture then resets.
constinit const TGenreTable GenreServiceRepartition{
    .Nom = "SERVICEREPARTITION",
    .ClasseTable = "TNetServiceRepartition",
    .Module = ModuleServiceRepartition,
    .TailleMemoire = sizeof(TSvr),
    .TailleReseau = 56,
    .Champs = svrChamps,
    .Index = svrIndex,
    .Verificateurs = svrVerificateurs,
    .Dump = svrDump,
    .Anciennes = svrAnciennes,
    .Ordres = svrOrdres,
    .InitialiserModele = &svrInitialiserModele,
    .ApresLecture = &svrApresLecture,
    .Fusionner = &svrFusionner,
    .GarderSurReferenceInvalide = true,
    .ReferenceInvalideAdmise = &svrReferenceAdmise,
    .TexteSuppression = "Suppression du ServiceRepartition ",
    .TexteSuppressionImpossible = "Suppression impossible pour le ServiceRepartition ",
};

// The description is plain constant data; the kind becomes known through this call.
void InitialiserServicesRepartition() { (void)EnregistrerGenre(GenreServiceRepartition); }

// Null for no base, no table of this kind or a table without a cursor. The functions below build
// on this, so most of them can be called on a base that lacks the kind.
TNetGenre* TableServicesRepartition(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreServiceRepartition) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// Whatever the record held is wiped first. The father number stays 0 although the service is
// marked top-level, because its own number is not known yet; the creation fills it in. Without a
// base the discipline is 0 too.
void InitialiserServiceRepartition(TNetBase* base, TSvr& article) {
  article = TSvr{};
  article.EstPere = 1;
  article.EtatService = EtatNonAttribue;
  article.Discipline = base != nullptr ? TDiscipline::NumeroVide(base) : 0;
}

// Gives a copy, so later moves of the cursor do not disturb it. Zero is never a service number.
// When the answer is false, the content of the article is not to be used.
bool LireServiceRepartition(TNetBase* base, std::uint32_t service, TSvr& article) {
  TNetGenre* t = svrTable(base);
  return t != nullptr && service != 0 && TypeQo::LireArticle(t->Curseur(), service, &article);
}

// Looks the number up without copying the record; zero, the mark for no service, is answered
// without a lookup.
bool ExisteServiceRepartition(TNetBase* base, std::uint32_t service) {
  TNetGenre* t = svrTable(base);
  return t != nullptr && service != 0 && t->Existe(service);
}
// On success it also makes the service found the current record of the table; the identifier
// lookup alone does not give that promise.
bool ChercherServiceRepartitionParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroServiceRepartitionDIdent(base, ident);
  return n != 0 && svrTable(base)->AllerA(n);
}
// Zero stands for a service that cannot be read, so it must not be taken for a real identifier.
std::uint32_t GetIdentServiceRepartition(TNetBase* base, std::uint32_t service) {
  TSvr s;
  return LireServiceRepartition(base, service, s) ? s.Ident : 0;
}
std::uint32_t NumeroServiceRepartitionDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(svrTable(base), ident);
}

namespace {

// The services of an index whose record passes the filter, in that index's order.
std::vector<std::uint32_t> svrSelon(TNetBase* base, std::int32_t index, const std::function<bool(const TSvr&)>& filtre) {
  std::vector<std::uint32_t> numeros;
  TNetGenre* t = svrTable(base);
  if (t == nullptr) return numeros;
  // The index gives the order only, not a range: each service is read and tested, so any filter
  // costs a pass over the whole table.
  for (const std::uint32_t n : NumerosSelonIndex(t, index)) {
    TSvr s;
    // The numbers are gathered before anyone is visited, so a visitor may change services without
    // upsetting the order of the walk.
    if (TypeQo::LireArticle(t->Curseur(), n, &s) && filtre(s)) numeros.push_back(n);
  }
  return numeros;
}

// False when there is no table, the same answer as a walk in which nothing was accepted.
bool svrVisiter(TNetBase* base, const std::vector<std::uint32_t>& numeros, const TVisiteurServiceRepartition& visiteur) {
  TNetGenre* t = svrTable(base);
  return t != nullptr && ParcourirArticlesGenre(t, numeros, visiteur);
}

// How a walk of fathers meets the children: not at all, after each father (the walk's answer
// that of the children), or only when the father was not accepted.
enum class FilsVisites : std::uint8_t { Non, Apres, SiPereRefuse };
bool svrVisiterAvecFils(TNetBase* base, const std::vector<std::uint32_t>& peres, FilsVisites fils,
                       const TVisiteurServiceRepartition& visiteur) {
  if (fils == FilsVisites::Non) return svrVisiter(base, peres, visiteur);
  return svrVisiter(base, peres, [&](std::uint32_t pere) {
    // The visitor's answer says whether it accepts the service; false lets the walk go on, which
    // is what the collectors count on.
    bool accepte = visiteur(pere);
    // An accepted father settles the matter, and its children are not offered to the visitor.
    if (fils == FilsVisites::SiPereRefuse && accepte) return true;
    TSvr s;
    // Without children, or when the father can no longer be read, the father's own answer stands.
    if (!LireServiceRepartition(base, pere, s) || s.NombreDeFils == 0) return accepte;
    // The children's answer replaces the father's: in the mode that visits after each father, a
    // father accepted and children all refused count as refused.
    accepte = PourChaqueServiceRepartitionFils(base, pere, visiteur);
    return accepte;
  });
}

// The list is emptied first, then the walk is run with a visitor that notes the number and answers
// false, so that nothing cuts it short. The order is the one of the walk.
std::size_t svrCollecter(std::vector<std::uint32_t>& services, const std::function<bool(const TVisiteurServiceRepartition&)>& marche) {
  services.clear();
  (void)marche([&](std::uint32_t n) {
    services.push_back(n);
    return false;
  });
  return services.size();
}

}  // namespace

// Follows index 3, so the top-level services come grouped by initial teacher, not by number.
bool PourChaqueServiceRepartitionPere(TNetBase* base, const TVisiteurServiceRepartition& visiteur) {
  return svrVisiter(base, svrSelon(base, 3, [](const TSvr& s) { return s.EstPere != 0; }), visiteur);
}
// The discipline is tested on the fathers only: with avecFils the children follow their father
// whatever discipline they carry themselves.
bool PourChaqueServiceRepartitionDeDiscipline(TNetBase* base, std::uint32_t discipline, bool avecFils,
                                              const TVisiteurServiceRepartition& visiteur) {
  return svrVisiterAvecFils(base, svrSelon(base, 8, [&](const TSvr& s) { return s.EstPere != 0 && s.Discipline == discipline; }),
                           avecFils ? FilsVisites::Apres : FilsVisites::Non, visiteur);
}
// Longest services first. With avecFils the children are offered only for a father the visitor
// refuses, so a search stops at the group when the group already fits.
bool PourChaqueServiceRepartitionDeProfesseur(TNetBase* base, std::uint32_t professeur, bool avecFils,
                                              const TVisiteurServiceRepartition& visiteur) {
  return svrVisiterAvecFils(base, svrSelon(base, 4, [&](const TSvr& s) { return s.EstPere != 0 && s.Professeur == professeur; }),
                           avecFils ? FilsVisites::SiPereRefuse : FilsVisites::Non, visiteur);
}
// Fathers in the order of their rank for this initial teacher; with avecFils the children come
// after each one even if the visitor accepted the father.
bool PourChaqueServiceRepartitionDeProfInitial(TNetBase* base, std::uint32_t professeur, bool avecFils,
                                               const TVisiteurServiceRepartition& visiteur) {
  return svrVisiterAvecFils(base, svrSelon(base, 3, [&](const TSvr& s) { return s.EstPere != 0 && s.ProfInitial == professeur; }),
                           avecFils ? FilsVisites::Apres : FilsVisites::Non, visiteur);
}
// Finds the services through the references to the teacher, so children naming this initial
// teacher are met as well, not just the fathers.
bool PourChaqueServiceRepartitionAvecProfInitial(TNetBase* base, std::uint32_t professeur,
                                                 const TVisiteurServiceRepartition& visiteur) {
  TNetGenre* t = svrTable(base);
  return t != nullptr && svrVisiter(base, ArticlesReferencant(t, "ProfInitial", professeur), visiteur);
}
bool PourChaqueServiceRepartitionDeMatiere(TNetBase* base, std::uint32_t matiere,
                                           const TVisiteurServiceRepartition& visiteur) {
  // Index 5 puts the top-level services first: the children are taken first here.
  std::vector<std::uint32_t> numeros = svrSelon(base, 5, [&](const TSvr& s) { return s.EstPere == 0 && s.Matiere == matiere; });
  // A second pass over the same index collects the fathers, which are then put behind the
  // children. A search that accepts the first match thus prefers a child to its group.
  const std::vector<std::uint32_t> peres = svrSelon(base, 5, [&](const TSvr& s) { return s.EstPere != 0 && s.Matiere == matiere; });
  numeros.insert(numeros.end(), peres.begin(), peres.end());
  return svrVisiter(base, numeros, visiteur);
}

std::size_t GetServicesRepartitionDeMatiere(TNetBase* base, std::uint32_t matiere, std::vector<std::uint32_t>& services) {
  return svrCollecter(services, [&](const auto& v) { return PourChaqueServiceRepartitionDeMatiere(base, matiere, v); });
}
std::size_t GetServicesRepartitionDeDiscipline(TNetBase* base, std::uint32_t discipline, bool avecFils,
                                               std::vector<std::uint32_t>& services) {
  return svrCollecter(services,
                     [&](const auto& v) { return PourChaqueServiceRepartitionDeDiscipline(base, discipline, avecFils, v); });
}
// The collecting visitor refuses every father, so with avecFils the children of all the teacher's
// groups come in too, including children given to another teacher.
std::size_t GetServicesRepartitionDeProfesseur(TNetBase* base, std::uint32_t professeur, bool avecFils,
                                               std::vector<std::uint32_t>& services) {
  return svrCollecter(services,
                     [&](const auto& v) { return PourChaqueServiceRepartitionDeProfesseur(base, professeur, avecFils, v); });
}
std::size_t GetServicesRepartitionAvecProfInitial(TNetBase* base, std::uint32_t professeur,
                                                  std::vector<std::uint32_t>& services) {
  return svrCollecter(services, [&](const auto& v) { return PourChaqueServiceRepartitionAvecProfInitial(base, professeur, v); });
}
std::size_t GetServicesRepartitionPeres(TNetBase* base, std::vector<std::uint32_t>& services) {
  return svrCollecter(services, [&](const auto& v) { return PourChaqueServiceRepartitionPere(base, v); });
}

// Collects the services of an initial teacher that have no current teacher, leaving out those
// linked to a course of a real discipline. A service whose courses all have the empty discipline,
// or that has no course, is kept; one course with another discipline is enough to drop it.
std::size_t GetServicesRepartitionSansProfDuProfInitial(TNetBase* base, std::uint32_t professeur, bool avecFils,
                                                        std::vector<std::uint32_t>& services) {
  services.clear();
  const std::uint32_t vide = TDiscipline::NumeroVide(base);
  TNetGenre* liens = TableDuGenre(base, "RELATIONSERVICEREPARTCOURS");
  (void)PourChaqueServiceRepartitionDeProfInitial(base, professeur, avecFils, [&](std::uint32_t n) {
    TSvr s;
    // Answering false only passes over this service; the walk continues with the next.
    if (!LireServiceRepartition(base, n, s) || s.Professeur != 0) return false;
    bool autreDiscipline = false;
    if (liens != nullptr)
      for (const std::uint32_t lien : ArticlesReferencant(liens, "ServiceRepart", n)) {
        // The discipline starts as the empty one and is compared with it, so a link or a course
        // that cannot be read never counts as a real discipline.
        std::uint32_t cours = 0, discipline = vide;
        if (LireNombreChampGenre(liens, lien, "Cours", cours) &&
            LireNombreChampGenre(TableDuGenre(base, "COURS"), cours, "Discipline", discipline) && discipline != vide)
          autreDiscipline = true;
      }
    if (!autreDiscipline) services.push_back(n);
    return false;
  });
  return services.size();
}
std::size_t GetServicesRepartitionProfDeLaDisciplineDuProfesseur(TNetBase* base, std::uint32_t professeur,
                                                                 bool avecFils, std::vector<std::uint32_t>& services) {
  services.clear();
  (void)PourChaqueServiceRepartitionDeProfesseur(base, professeur, avecFils, [&](std::uint32_t n) {
    TSvr s;
    // The test on the teachers matters when the professor asked for is 0, or for children without
    // one: such a service is kept only if it has an initial teacher.
    if (LireServiceRepartition(base, n, s) && s.ProfDeLaDiscipline != 0 && (s.Professeur != 0 || s.ProfInitial != 0))
      services.push_back(n);
    return false;
  });
  return services.size();
}

// The first set receives the disciplines of services with ProfDeLaDiscipline, the second those of
// the others; one discipline can end up in both. Neither set is emptied, so several lists can be
// added up, and services that no longer exist are passed over.
void RepartirDisciplinesDesServicesRepartition(TNetBase* base, const std::vector<std::uint32_t>& services,
                                               std::set<std::uint32_t>& a, std::set<std::uint32_t>& b) {
  for (const std::uint32_t n : services) {
    TSvr s;
    if (LireServiceRepartition(base, n, s)) (s.ProfDeLaDiscipline != 0 ? a : b).insert(s.Discipline);
  }
}
// Adds to what the set already holds. A service without a subject contributes 0.
void AjouterMatieresDesServicesRepartition(TNetBase* base, const std::vector<std::uint32_t>& services,
                                           std::set<std::uint32_t>& matieres) {
  for (const std::uint32_t n : services) {
    TSvr s;
    if (LireServiceRepartition(base, n, s)) matieres.insert(s.Matiere);
  }
}
// Works on the table's current record, so it belongs inside a walk or after a move to the service.
// It always answers false, which lets a walk go on to the next service.
bool AjouterDureeServiceEnMinutes(TNetBase* base, std::int64_t& minutes) {
  TNetGenre* t = svrTable(base);
  if (t == nullptr) return false;
  // A duration is a fraction of a day, 1440 minutes: 0.0625 gives 90. Rounding is needed because
  // fifty minutes, for instance, has no exact binary fraction and could be cut down to 49. Each
  // service is rounded on its own before the sum.
  minutes += std::llround(reinterpret_cast<const TSvr*>(t->Article())->DureeService * 1440.0);
  return false;
}
bool CumulerDureeServiceARepartir(TNetBase* base, double& duree) {
  TNetGenre* t = svrTable(base);
  if (t == nullptr) return false;
  const auto* s = reinterpret_cast<const TSvr*>(t->Article());
  // Only services still to be placed count, those unassigned or failed; assigned and locked ones
  // are left out. The sum stays in days.
  if (s->EtatService == EtatNonAttribue || s->EtatService == EtatEnEchecRepart) duree += s->DureeService;
  return false;
}

std::string DecrireServiceRepartition(TNetBase* base, std::uint32_t service, std::uint64_t champs, std::int32_t retrait,
                                      std::string_view suffixe, bool details, bool parIdent) {
  TNetGenre* t = svrTable(base);
  // A missing service still gives a text, so a dump that meets a dangling number goes on.
  if (t == nullptr || !t->Existe(service)) return DumpInconnu("ServiceRepartition", service, retrait, suffixe);
  return DecrireArticle(t, service, champs, suffixe, retrait, details ? 1 : 0, parIdent);
}
std::string DecrireServiceRepartitionCourant(TNetBase* base, std::uint64_t champs, std::int32_t retrait,
                                             std::string_view suffixe, bool details, bool parIdent) {
  TNetGenre* t = svrTable(base);
  // Without a table the number 0 is passed on, which ends in the text for an unknown service.
  return DecrireServiceRepartition(base, t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0, champs, retrait,
                                   suffixe, details, parIdent);
}

bool ExecuterCreerServiceRepartitionSurModele(TNetBase* base, const TSvr& modele, TResultatParCode** resultat,
                                              std::uint8_t mode) {
  return CreerSurModeleGenre(GenreServiceRepartition, base, "TOrdreCreerServiceRepartitionSurModele", &modele,
                             resultat, mode);
}
bool ExecuterSupprimerServiceRepartition(TNetBase* base, std::uint32_t service, TResultatParCode** resultat,
                                         std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreServiceRepartition, base, svrOrdreSupprimer, service, resultat, mode);
}
bool ExecuterSupprimerServicesRepartition(TNetBase* base, const std::vector<std::uint32_t>& services,
                                          TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreServiceRepartition, base, "TOrdreSupprimerTableauDeServicesRepartition", services,
                                 resultat, mode);
}
// Hands over the whole record, not a selection of fields. To change a few, the caller reads the
// service first and alters that copy, as the regrouping below does.
bool ExecuterModifierServiceRepartitionSurModele(TNetBase* base, std::uint32_t service, const TSvr& modele,
                                                 TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreServiceRepartition, base, "TOrdreModifierServiceRepartitionSurModele", service,
                                 resultat, mode, [&](TOrdreDBReseauModal* o) {
                                   auto& m = static_cast<TOrdreGenreUnitaire*>(o)->Modele;
                                   m.assign(reinterpret_cast<const std::uint8_t*>(&modele),
                                            reinterpret_cast<const std::uint8_t*>(&modele) + sizeof modele);
                                 });
}
// The value is a change in days: -0.0625 takes an hour and a half off the service and its
// ancestors, and 0 changes nothing. It is put in stored form here and turned back in
// svrModifierDuree.
bool ExecuterModifierDureeServiceDe(TNetBase* base, std::uint32_t service, double difference,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreServiceRepartition, base, "TOrdreModifierDureeServiceServiceRepartition", service,
                                 resultat, mode, [&](TOrdreDBReseauModal* o) {
                                   o->SetDuree(0, TypeDureeStockee::VersStockee(TDuree(difference)));
                                 });
}
bool EffacerProfsInitiauxServicesPeres(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  std::vector<std::uint32_t> peres;
  // No top-level service means nothing to clear, which counts as success; no order is built for an
  // empty list.
  if (GetServicesRepartitionPeres(base, peres) == 0) return true;
  return ExecuterSurTableauGenre(GenreServiceRepartition, base, "TOrdreModifierProfEtIndiceInitialTableauServicesRepartition",
                                 peres, resultat, mode, [](TOrdreDBReseauModal* o) {
                                   o->SetCardinal(0, 0);
                                   o->SetCardinal(1, 0);
                                 });
}

// Deletes a service and tidies its group. A father goes with all its descendants. A child goes
// alone, unless that leaves a single sibling: the sibling then becomes a top-level service and the
// father is deleted. With father 10 and children 11 and 12, deleting 11 leaves only 12, standing
// by itself.
bool SupprimerServiceRepartitionEtRegroupement(TNetBase* base, std::uint32_t service, TResultatParCode** resultat,
                                               std::uint8_t mode) {
  TSvr s;
  if (!LireServiceRepartition(base, service, s)) {
    // The caller owns the error stored here, and may pass null to do without it.
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleServiceRepartition, 3u, service);
    return false;
  }
  // Remembers where the table stood, since the reads and deletions below move the current record.
  TPositionGardee garde(svrTable(base));
  // All the steps belong to one transaction: a false from any of them fails the whole, so a group
  // is not left with its child gone and its sibling half converted.
  return EssayerDansTransaction(base, [&] {
    if (s.EstPere != 0) {
      std::vector<std::uint32_t> descendants;
      // The descendants go before the father: deleting the father first would remove the relations
      // by which they are found.
      if (s.NombreDeFils > 0 && GetDescendantsServiceRepartition(base, service, descendants) > 0 &&
          !ExecuterSupprimerServicesRepartition(base, descendants, resultat, mode))
        return false;
      return ExecuterSupprimerServiceRepartition(base, service, resultat, mode);
    }
    // Taken from the copy read at the start, as the child's record is gone by the time the father
    // is looked at.
    const std::uint32_t pere = s.NumeroServicePere;
    if (!ExecuterSupprimerServiceRepartition(base, service, resultat, mode)) return false;
    TSvr p;
    // In mode 1, or when the father cannot be read, the deletion of the child is the whole job and
    // no regrouping is tried.
    if (mode == 1 || !LireServiceRepartition(base, pere, p)) return true;
    // Read after the deletion, so the deleted child is no longer counted. The test on EstPere
    // keeps out the father, which names itself in the same field.
    const std::vector<std::uint32_t> restants = svrSelon(
        base, 7, [&](const TSvr& f) { return f.NumeroServicePere == pere && f.EstPere == 0; });
    // With two or more children left it is still a group, and with none left the father stays as
    // it is.
    if (restants.size() != 1) return true;
    TSvr seul;
    if (!LireServiceRepartition(base, restants.front(), seul)) return true;
    // Same shape as any top-level service: marked as father and pointing to itself. It takes the
    // teacher of the group, which replaces its own, and keeps its other fields.
    seul.EstPere = 1;
    seul.NumeroServicePere = restants.front();
    seul.Professeur = p.Professeur;
    // The sibling is made independent before the father is deleted; the father's deletion then
    // removes the relation that joined them. If this change is refused, the father is not touched.
    if (!ExecuterModifierServiceRepartitionSurModele(base, restants.front(), seul, resultat, mode)) return false;
    return ExecuterSupprimerServiceRepartition(base, pere, resultat, mode);
  });
}

}  // namespace brevanor
