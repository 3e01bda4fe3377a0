// The forecast structures: the kind's declaration (fields, the unique key with the duration
// compared within the durations' tolerance, the two older layouts, the nine checks with their
// first repair and their deletion, dump, merge by key, the orders the checks and the merge
// run), the forecast's interface per base, the accessors and the procedures.
#include "model/establishment/StructuresPRV.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/objects/Duree.h"
#include "core/services/Qo.h"
#include "model/courses/Mef.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "netbase/Comportements.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetQo.h"

namespace brevanor {

namespace {

using TSp = TypeStructurePRV;
using F = FormeOrdre;

// Ranks of the fields, used as subscripts of spChamps and of spDecalagesAnciens, and as field
// numbers in the keys, dump, checks and orders. A new field must take the same place in the enum
// and in both arrays. The closing value sizes them, so a forgotten entry would still compile as an
// empty element at the end.
enum : std::uint8_t {
  spIdent,
  spNiveau,
  spMatiere,
  spSousMatiere,
  spDiscipline,
  spPonderation,
  spDuree,
  spEffectif,
  spClasses,
  spGroupes,
  spGenreDuree,
  spModalite,
  spMinutes,
  spNombreChamps
};

// The deletion order's name, shared by the check table, the two deletion rows of the orders and
// SupprimerStructurePRVCourante, so that all of them reach the same order.
constexpr const char* spSuppression = "TOrdreSupprimerStructurePRV";

// The third argument is the place in the network record. The duration takes eight bytes, 24 to 31,
// which is why the real head count starts at 32; the duration kind and the modality take one byte
// each, at 44 and 45. The old count of minutes has no place there: it exists in memory only, to be
// filled from an older layout.
constexpr std::array<TChampGenre, spNombreChamps> spChamps{
    ChampEntier("Ident", offsetof(TSp, Ident), 0),
    ChampReference("Niveau", offsetof(TSp, Niveau), 4, "NIVEAU", "Niveau inexistant", 35),
    ChampReference("Matiere", offsetof(TSp, Matiere), 8, "MATIERE", "Matière inexistante", 27, true),
    ChampReference("SousMatiere", offsetof(TSp, SousMatiere), 12, "MATIERE", "Matière inexistante", 27, true),
    ChampReference("Discipline", offsetof(TSp, Discipline), 16, "DISCIPLINE", "Discipline inexistante", 33, true),
    ChampReference("Ponderation", offsetof(TSp, Ponderation), 20, "PONDERATION", "Pondération inexistante", 34, true),
    ChampDureeStockee("DureeMEF", offsetof(TSp, DureeMEF), 24),
    ChampEntier("EffectifReel", offsetof(TSp, EffectifReel), 32),
    ChampEntier("NombreClasses", offsetof(TSp, NombreClasses), 36),
    ChampEntier("NombreGroupes", offsetof(TSp, NombreGroupes), 40),
    ChampEntier("GenreDuree", offsetof(TSp, GenreDuree), 44, 1),
    ChampEntier("Modalite", offsetof(TSp, Modalite), 45, 1),
    ChampEntier("DureeMinutesAncienne", offsetof(TSp, DureeMinutesAncienne), SansReseau),
};
// The three counts are not in this key, so two structures that differ only in head count, classes
// or groups are duplicates. The level comes first, which keeps the structures of one level
// together in this index.
constexpr std::array<std::uint8_t, 8> spCle3{spNiveau, spMatiere, spModalite, spSousMatiere,
                                             spDiscipline, spGenreDuree, spDuree, spPonderation};
// A subject can be shared by many structures, hence an index that is not unique.
constexpr std::array<std::uint8_t, 1> spCle4{spMatiere};
// 3 and 4 are the index numbers the lookups below pass: Chercher searches key 3, while DeNiveau
// walks index 3 and DeMatiere index 4.
constexpr std::array spIndex{TIndexGenre{3, spCle3, true}, TIndexGenre{4, spCle4, false}};

// Before 13: the duration as a count of minutes at 24, the fields after it 4 bytes earlier;
// before 12, the duration kind was a flag.
constexpr std::array<std::int32_t, spNombreChamps> spDecalagesAnciens{0, 4, 8, 12, 16, 20, -1, 28, 32, 36, 40, 41, 24};
// Turns the old count of minutes into the duration now stored, a fraction of a day: with 1440
// units to the day, 90 minutes become 90 / 1440 = 0.0625. The minutes are cleared only after they
// have been used, so that a completed record carries a single duration.
void spCompleter1300(void* memoire) {
  auto* s = static_cast<TSp*>(memoire);
  TDuree d;
  d.DepuisUnites(1440, static_cast<std::int32_t>(s->DureeMinutesAncienne));
  s->DureeMEF = d.Valeur();
  s->DureeMinutesAncienne = 0;
}
// The minutes are converted first, as for the later layout; then any flag other than 0 becomes
// kind 1. A flag stored as 255 would otherwise stay 255, a kind without a name that matches no key
// built with kinds 0 to 2.
void spCompleter1200(void* memoire) {
  spCompleter1300(memoire);
  auto* s = static_cast<TSp*>(memoire);
  s->GenreDuree = s->GenreDuree != 0 ? 1 : 0;
}
// Both layouts have the same size and offsets and differ only in the function that completes the
// record. In the shared offsets, -1 at the duration's rank says that the old record has no such
// field, and the 24 in last place feeds the minutes instead.
constexpr std::array spAnciennes{
    TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 44, .Decalages = spDecalagesAnciens,
                   .Completer = &spCompleter1200, .NombresCompares = 1},
    TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 44, .Decalages = spDecalagesAnciens,
                   .Completer = &spCompleter1300, .NombresCompares = 1}};

std::string spTexteGenreDuree(std::uint32_t v) { return TexteGenreDureeStructurePRV(v); }
std::string spTexteModalite(std::uint32_t v) { return TexteModaliteStructurePRV(v); }
// std::to_string writes six decimals, so 0.0625 is dumped as 0.062500 and two durations less than
// a millionth apart can look the same.
std::string spDureeTexte(double jours) { return std::to_string(jours); }
// The identifier and the old count of minutes are not dumped. The duration kind and the modality
// go through a text function, so their format takes a string and not a number.
constexpr std::array spDump{
    TElementDump{.Format = "Niveau = %d;", .Champ = spNiveau, .ChampsImbriques = 0},
    TElementDump{.Format = "Matiere = %d;", .Champ = spMatiere, .ChampsImbriques = 0},
    TElementDump{.Format = "SousMatiere = %d;", .Champ = spSousMatiere, .ChampsImbriques = 0},
    TElementDump{.Format = "Discipline = %d;", .Champ = spDiscipline, .ChampsImbriques = 0},
    TElementDump{.Format = "Ponderation = %d;", .Champ = spPonderation, .ChampsImbriques = 0},
    TElementDump{.Format = "DureeMEF = %s;", .Champ = spDuree, .TexteReel = &spDureeTexte},
    TElementDump{"EffectifReel = %d;", spEffectif},
    TElementDump{"NombreClasses = %d;", spClasses},
    TElementDump{"NombreGroupes = %d;", spGroupes},
    TElementDump{.Format = "GenreDuree = %s;", .Champ = spGenreDuree, .Texte = &spTexteGenreDuree},
    TElementDump{.Format = "Modalite = %s;", .Champ = spModalite, .Texte = &spTexteModalite},
};

// ---------------------------------------------------------------------------
// The forecast's interface per base

struct TStructuresPRVBase {
  // Kept as a bare pointer that nothing here deletes: whoever installs it keeps it alive while the
  // base can use it, or installs null in its place.
  IPrevisionStructuresPRV* Prevision = nullptr;
};
using TExtensionStructuresPRV = TEtatsParBase<TStructuresPRVBase>;
// Only the address of this constant matters, as the key of the extension in the application's
// context; its value is not read.
const char cleExtensionStructuresPRV = 0;

// Null for a null base, for a base without a context and for a base that had no forecast
// installed. Each caller tests for null and falls back on its own neutral answer.
IPrevisionStructuresPRV* spPrevision(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return TExtensionStructuresPRV::Obtenir(*base->Contexte(), &cleExtensionStructuresPRV, base->GetNumero()).Prevision;
}

// ---------------------------------------------------------------------------
// Checks

const TSp* spDe(const void* a) { return static_cast<const TSp*>(a); }
// The checks run on the table's current record.
std::uint32_t spNumero(TNetGenre* table, const void*) { return TypeQo::ArticleCourant(table->Curseur()); }

// Level 0 is accepted because a change of level may clear it and because the repair below writes
// 0. Refusing it would make the repaired structure fail the same check again.
bool spNiveauCorrect(TNetGenre* t, const void* a) {
  return spDe(a)->Niveau == 0 || ExisteDansGenre(t->GetBase(), "NIVEAU", spDe(a)->Niveau);
}
// Existing is not enough: the no-subject article is a real article of the table, so it has to be
// excluded by its number.
bool spMatiereValide(TNetBase* base, std::uint32_t m) { return TMatiere::Existe(base, m) && m != TMatiere::NumeroVide(base); }
bool spMatiereCorrecte(TNetGenre* t, const void* a) { return spMatiereValide(t->GetBase(), spDe(a)->Matiere); }
bool spSousMatiereCorrecte(TNetGenre* t, const void* a) { return spMatiereValide(t->GetBase(), spDe(a)->SousMatiere); }
// Only existence is tested here. The empty discipline is not excluded as the empty subject is,
// since it is the value the repair assigns.
bool spDisciplineCorrecte(TNetGenre* t, const void* a) {
  return ExisteDansGenre(t->GetBase(), "DISCIPLINE", spDe(a)->Discipline);
}
bool spPonderationCorrecte(TNetGenre* t, const void* a) {
  return ExisteDansGenre(t->GetBase(), "PONDERATION", spDe(a)->Ponderation);
}
// Both bounds are included: 0 and 3.0 pass, 3.01 is reported. A value that is not a number fails
// both comparisons and is reported too. Zero has to stay valid, as the repair gives a null
// duration.
bool spDureeCorrecte(TNetGenre*, const void* a) { return spDe(a)->DureeMEF >= 0 && spDe(a)->DureeMEF <= 3.0; }
// Without a forecast the structure counts as coherent. This matters because the row for this check
// has no repair and names the deletion order: answering false would condemn structures that nobody
// is able to judge. The number handed over is that of the table's current record, so the table
// must be positioned on the record being checked.
bool spNiveauCoherent(TNetGenre* t, const void* a) {
  IPrevisionStructuresPRV* p = spPrevision(t->GetBase());
  return p == nullptr || p->NiveauCoherent(t->GetBase(), spNumero(t, a));
}
// The same fallback as for the level, and the same need for a positioned table: the forecast
// receives a number and not the record's contents.
bool spDisciplinesCoherentes(TNetGenre* t, const void* a) {
  IPrevisionStructuresPRV* p = spPrevision(t->GetBase());
  return p == nullptr || p->RelationsDisciplineCoherentes(t->GetBase(), spNumero(t, a));
}
// Judged by the forecast from the current record's number; without one, a structure is taken to
// have its link.
bool spALienMatiereMEF(TNetGenre* t, const void* a) {
  IPrevisionStructuresPRV* p = spPrevision(t->GetBase());
  return p == nullptr || p->ALienMatiereMEF(t->GetBase(), spNumero(t, a));
}

// A first repair: the field order on the structure in mode 0, its result dropped (a repair
// that changes nothing leads to the deletion).
void spModifier(TNetGenre* t, std::uint32_t n, const char* classe, const std::function<void(TOrdreDBReseauModal*)>& v) {
  // Starts null because the order may leave no result; whatever it does leave belongs to this
  // function.
  TResultatParCode* r = nullptr;
  (void)ExecuterSurArticleGenre(GenreStructurePRV, t->GetBase(), classe, n, &r, 0, v);
  // Released whether the order succeeded or not, since the success value is ignored above.
  Liberer(r);
}
// The level is cleared and not replaced by another one. This goes through the change order, which
// lets 0 pass, whereas a creation would refuse it.
void spCorrigerNiveau(TNetGenre* t, std::uint32_t n) {
  spModifier(t, n, "TOrdreModifierNiveauStructurePRV", [](TOrdreDBReseauModal* o) { o->SetCardinal(0, 0); });
}
void spCorrigerSousMatiere(TNetGenre* t, std::uint32_t n) {
  spModifier(t, n, "TOrdreModifierSousMatiereStructurePRV",
             [](TOrdreDBReseauModal* o) { o->SetCardinal(0, SousMatiereParDefautStructurePRV); });
}
// The empty discipline's number depends on the base, so it is read from the base first and
// captured by value.
void spCorrigerDiscipline(TNetGenre* t, std::uint32_t n) {
  const std::uint32_t vide = TDiscipline::NumeroVide(t->GetBase());
  spModifier(t, n, "TOrdreModifierDisciplineStructurePRV", [vide](TOrdreDBReseauModal* o) { o->SetCardinal(0, vide); });
}
// As for the discipline, the neutral weighting has a number of its own in each base.
void spCorrigerPonderation(TNetGenre* t, std::uint32_t n) {
  const std::uint32_t neutre = TPonderation::NumeroNeutre(t->GetBase());
  spModifier(t, n, "TOrdreModifierPonderationStructurePRV",
             [neutre](TOrdreDBReseauModal* o) { o->SetCardinal(0, neutre); });
}
void spCorrigerDuree(TNetGenre* t, std::uint32_t n) {
  spModifier(t, n, "TOrdreModifierDureeMEFStructurePRV", [](TOrdreDBReseauModal* o) { o->SetDuree(0, TypeDureeStockee{}); });
}
// Without a forecast this does nothing, but then the matching check has already answered true.
void spReparerDisciplines(TNetGenre* t, std::uint32_t n) {
  if (IPrevisionStructuresPRV* p = spPrevision(t->GetBase())) p->ReparerRelationsDiscipline(t->GetBase(), n);
}
void spCreerLiensMatiereMEF(TNetGenre* t, std::uint32_t n) {
  if (IPrevisionStructuresPRV* p = spPrevision(t->GetBase())) p->CreerLiensMatiereMEF(t->GetBase(), n);
}

// A row with a repair function tries it first and names the deletion as its second step; a row
// without one has the deletion as its correction. So a wrong subject or an incoherent level costs
// the structure, while a wrong discipline is replaced. The rows for the links stand at ranks 6 and
// 7, counted from 0, and are called by rank at the end of the file: inserting a row before them
// means changing those two constants.
constexpr std::array spVerificateurs{
    TVerificateurGenre{.Champ = spNiveau, .Correct = &spNiveauCorrect,
                       .Entete = "NumeroNiveau incorrect pour le StructurePRV ", .Corriger = &spCorrigerNiveau,
                       .TexteCorrection = "Affectation niveau par défaut pour la StructurePRV ",
                       .ClasseSuppression = spSuppression},
    TVerificateurGenre{.Champ = spMatiere, .ClasseCorrection = spSuppression, .Correct = &spMatiereCorrecte,
                       .Entete = "NumeroMatiere incorrect pour la StructurePRV "},
    TVerificateurGenre{.Champ = spSousMatiere, .Correct = &spSousMatiereCorrecte,
                       .Entete = "NumeroSousMatiere incorrect pour la StructurePRV ",
                       .Corriger = &spCorrigerSousMatiere,
                       .TexteCorrection = "Affectation sous-matière par défaut pour la StructurePRV ",
                       .ClasseSuppression = spSuppression},
    TVerificateurGenre{.Champ = spDiscipline, .Correct = &spDisciplineCorrecte,
                       .Entete = "NumeroDiscipline incorrect pour la StructurePRV ",
                       .Corriger = &spCorrigerDiscipline,
                       .TexteCorrection = "Affectation discipline par défaut pour la StructurePRV ",
                       .ClasseSuppression = spSuppression},
    TVerificateurGenre{.Champ = spPonderation, .Correct = &spPonderationCorrecte,
                       .Entete = "NumeroPonderation incorrect pour la StructurePRV ",
                       .Corriger = &spCorrigerPonderation,
                       .TexteCorrection = "Affectation Ponderation par défaut pour la StructurePRV ",
                       .ClasseSuppression = spSuppression},
    TVerificateurGenre{.Champ = spNiveau, .ClasseCorrection = spSuppression, .Correct = &spNiveauCoherent,
                       .Entete = "Cohérence niveau incorrecte  pour la StructurePRV "},
    TVerificateurGenre{.Champ = spClasses, .Correct = &spDisciplinesCoherentes,
                       .Entete = "Le nombre de Relations DisciplineStructurePRV n'est pas cohérent  pour la StructurePRV ",
                       .Corriger = &spReparerDisciplines, .ClasseSuppression = spSuppression},
    TVerificateurGenre{.Champ = spMatiere, .Correct = &spALienMatiereMEF,
                       .Entete = "Aucune RelationMatiereMEF n'est attachée à la structure prévisionnelle ",
                       .Corriger = &spCreerLiensMatiereMEF,
                       .TexteCorrection = "Création relation pour la StructurePRV ",
                       .ClasseSuppression = spSuppression},
    TVerificateurGenre{.Champ = spDuree, .Correct = &spDureeCorrecte,
                       .Entete = "DureeMEF suspecte pour la structurePRV ", .Corriger = &spCorrigerDuree,
                       .TexteCorrection = "Affectation dureeNulle pour la StructurePRV ",
                       .ClasseSuppression = spSuppression},
};

// ---------------------------------------------------------------------------
// Orders

TResultat* spParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// The sub-subject: -16 stands for the structure's own subject, accepted before any test; any
// other value is an existing subject other than the no-subject article (else 11 with it).
TResultat* spModifierSousMatiere(TOrdreDBReseauModal* o) {
  // The cast is valid because this function is attached only to an order row that changes one
  // field of one structure.
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const std::uint32_t valeur = o->GetCardinal(0);
  return o->TraiterForme(ModuleStructurePRV, 4, n, [&] {
    // The value is judged before the structure is looked for: with an unknown subject and a
    // missing structure together, the answer is 11.
    if (valeur != SousMatiereParDefautStructurePRV &&
        (o->GetErreurConversion() || !spMatiereValide(o->Base(), valeur)))
      LeverErreurParCode(11, valeur);
    // Must come before the buffer is read: it puts the table on structure n, whose record is the
    // one changed below.
    o->AllerAExistant(n);
    // A run that does not write stops here, after the tests, so it still reports a wrong value or
    // a missing structure.
    if (!o->AvecEcriture()) return;
    auto* s = reinterpret_cast<TSp*>(o->Tampon());
    s->SousMatiere = valeur == SousMatiereParDefautStructurePRV ? s->Matiere : valeur;
    o->EcrireModification(n);
  });
}

// The reference orders: a value that names nothing 11 (a level 0 passes), missing 3, written 4.
TResultat* spModifierReference(TOrdreDBReseauModal* o) { return ModifierReferenceGenre(o, ModuleStructurePRV, spChamps); }

// The subject: an existing subject other than the no-subject article (else 11 with it).
TResultat* spModifierMatiere(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const std::uint32_t valeur = o->GetCardinal(0);
  return o->TraiterForme(ModuleStructurePRV, 4, n, [&] {
    if (o->GetErreurConversion() || !spMatiereValide(o->Base(), valeur)) LeverErreurParCode(11, valeur);
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    // Only the subject is replaced: a sub-subject that was equal to the old subject keeps its
    // number.
    reinterpret_cast<TSp*>(o->Tampon())->Matiere = valeur;
    o->EcrireModification(n);
  });
}

// A structure is always created for a level: 0 is refused (35) by the creations, while a
// change of level may clear it.
std::uint32_t spControle(TOrdreDBReseauModal* o, TNetGenre*, const void* a, std::uint32_t& element) {
  // Returns 0 when it has no objection, which includes an order without a declared row. Both
  // creation forms are covered because a structure can be created from parameters or from a model.
  // A change order has another form and passes, which is what lets the level repair write 0.
  const TClasseOrdreGenre* l = LigneDeOrdre(o);
  if (l == nullptr || (l->Forme != F::CreerSurModele && l->Forme != F::Creer) || spDe(a)->Niveau != 0) return 0;
  element = 0;
  return 35;
}

// The creation on a model run in place in that mode, the new structure made current.
std::uint32_t spCreerEnLocal(TOrdreDBReseauModal* o, const TSp& modele, std::uint8_t mode) {
  // The order is created by name, so its type is only known at run time: the cast gives null both
  // for a failed creation and for an order of another type, and either one ends with error 5.
  auto* surModele =
      dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(GenreStructurePRV, "TOrdreCreerStructurePRVSurModele", o->Table(), mode));
  if (surModele == nullptr) LeverErreurParCode(5, NumeroAucun);
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&modele);
  // The model travels as the raw bytes of the record, so its size must be exactly that of the
  // structure in memory.
  surModele->Modele.assign(octets, octets + sizeof modele);
  return surModele->ExecuterEnLocal(1);
}

// The eight parameters over the blank record, then the creation on that model in this mode,
// whose result and new structure are this order's.
TResultat* spCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Cleared first, so that each early exit below leaves 0 as the number of the new structure and
  // not an older one.
  c->SetNumeroCree(0);
  // One flag covers the eight parameters, so the error carries no element number.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleStructurePRV, 11, NumeroAucun);
  // Starting from the blank record gives a value to the fields that are not parameters, such as
  // the head count and the numbers of classes and groups. The ranks read below follow the order of
  // spProprietesCreer.
  TSp s = TStructurePRV::Vierge(o->Base());
  s.Niveau = o->GetCardinal(0);
  s.Matiere = o->GetCardinal(1);
  s.SousMatiere = o->GetCardinal(2);
  s.Discipline = o->GetCardinal(3);
  s.Ponderation = o->GetCardinal(4);
  s.DureeMEF = TypeDureeStockee::DepuisStockee(o->GetDuree(5)).Valeur();
  // The kind and the modality are one-byte fields, so these two parameters are expected to be
  // below 256.
  s.GenreDuree = static_cast<std::uint8_t>(o->GetCardinal(6));
  s.Modalite = static_cast<std::uint8_t>(o->GetCardinal(7));
  auto* surModele =
      dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(GenreStructurePRV, "TOrdreCreerStructurePRVSurModele", o->Table(), o->GetMode()));
  if (surModele == nullptr) return Creer<TResultatParCode>(ModuleStructurePRV, 5, NumeroAucun);
  // From here the inner order is released on every way out. The number it created therefore has to
  // be copied to the outer order before the return, while the result outlives it and goes to the
  // caller.
  TPossede<TOrdreGenreCreation> possede(surModele);
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&s);
  possede->Modele.assign(octets, octets + sizeof s);
  TResultat* r = possede->Executer(&TComportementLocal::ClasseStatique());
  c->SetNumeroCree(possede->GetNumeroCree());
  return r;
}

// The structure a subject-MEF relation gives for a duration kind (0 when it names nothing or
// its MEF has no level).
TResultat* spCreerDeRelation(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  const std::uint32_t relation = o->GetCardinal(0);
  const auto genre = static_cast<std::uint8_t>(o->GetCardinal(1));
  TNetBase* base = o->Base();
  // These two guards stand for the whole order: finding the relation and its MEF goes through
  // those two tables, and the caller may be working from the current relation, as
  // CreerStructurePRVDeRelationMatiereMEFCourante does.
  TPositionGardee mefs(TableDuGenre(base, GenreMEF));
  TPositionGardee relations(TableDuGenre(base, GenreRelationMatiereMEF));
  return o->TraiterForme(ModuleStructurePRV, 5, NumeroAucun, [&] {
    // An unreadable parameter and an unknown relation give the same error, 31, with the number
    // received.
    if (o->GetErreurConversion() || !TRelationMatiereMEF::Existe(base, relation)) LeverErreurParCode(31, relation);
    if (!o->AvecEcriture()) return;
    TSp s = TStructurePRV::Vierge(base);
    // A MEF without a level is not an error: the body ends normally and the created number stays
    // at the 0 set above. A caller must read that number to know whether there is a structure.
    if (!CleStructurePRVDeRelationMatiereMEF(base, relation, genre, s)) return;
    // Mode 0 is used whatever the mode of the outer order, unlike spCreer, which passes its own
    // mode on.
    c->SetNumeroCree(spCreerEnLocal(o, s, 0));
  });
}

// The discipline-structure and structure/subject-MEF links named by their "StructurePRV" field
// go with the structure, when their kinds are in the base.
constexpr std::array spCascades{
    TCascadeGenre{"RELATIONDISCIPLINESTRUCTUREPRV", "StructurePRV",
                  "TOrdreSupprimerTableauDeRelationsDisciplineStructurePRV", ValeurCascade::Suppression},
    TCascadeGenre{"RELATIONSTRUCTUREMATIEREMEF", "StructurePRV", "TOrdreSupprimerTableauDeRelationsStructureMatiereMEF",
                  ValeurCascade::Suppression},
};

// The position of a line is the rank spCreer reads: the level is 0, the duration 5 and the
// modality 7. Moving a line without changing spCreer would put values in the wrong fields.
constexpr TProprieteDeclaree spProprietesCreer[] = {
    {"NumeroNiveau", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroMatiere", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroSousMatiere", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroDiscipline", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroPonderation", "CARDINAL", tkInteger, nullptr, true, -1},
    {"DureeMEF", "TypeDureeStockee", tkRecord, nullptr, true, -1},
    {"_GenreDuree", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_Modalite", "CARDINAL", tkInteger, nullptr, true, -1},
};
// One kind for each of the first five parameters, in the same order; the subjects' kind appears
// twice, for the subject and then the sub-subject.
constexpr const char* spGenresCreer[] = {"NIVEAU", "MATIERE", "MATIERE", "DISCIPLINE", "PONDERATION"};
// Rank 0 is the relation and rank 1 the duration kind, as spCreerDeRelation reads them and as the
// procedure on the current relation fills them.
constexpr TProprieteDeclaree spProprietesDeRelation[] = {
    {"NumeroRelationMatiereMEF", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_GenreDuree", "CARDINAL", tkInteger, nullptr, true, -1},
};
constexpr const char* spGenresDeRelation[] = {"RELATIONMATIEREMEF"};

constexpr std::span<const TChampGenre> spC{spChamps};
constexpr const TGenreTable* spG = &GenreStructurePRV;
// Each of these names appears twice below, on the row of the order for one structure and on the
// row for a list, which refers to the first. A single constant keeps the two equal.
constexpr const char* spModifierNiveau = "TOrdreModifierNiveauStructurePRV";
constexpr const char* spModifierSousMatiereUnitaire = "TOrdreModifierSousMatiereStructurePRV";
constexpr const char* spModifierDiscipline = "TOrdreModifierDisciplineStructurePRV";
constexpr const char* spModifierPonderation = "TOrdreModifierPonderationStructurePRV";
constinit const TClasseOrdreGenre spOrdres[] = {
    {"TOrdreCreerStructuresPRVParDefaut", spG, spC, F::ParDefaut, -1, nullptr, nullptr, {}, &spParDefaut},
    {"TOrdreCreerStructurePRVSurModele", spG, spC, F::CreerSurModele},
    {"TOrdreCreerStructurePRV", spG, spC, F::Creer, -1, nullptr, nullptr, {}, &spCreer, spProprietesCreer,
     spGenresCreer},
    {spSuppression, spG, spC, F::Supprimer},
    {"TOrdreSupprimerTableauDeStructuresPRV", spG, spC, F::SupprimerTableau, -1, nullptr, spSuppression},
    {spModifierNiveau, spG, spC, F::ModifierChamp, spNiveau, "NumeroNiveau", nullptr, {}, &spModifierReference},
    {"TOrdreModifierNiveauTableauStructuresPRV", spG, spC, F::ModifierChampTableau, spNiveau, "NumeroNiveau",
     spModifierNiveau},
    {"TOrdreModifierMatiereStructurePRV", spG, spC, F::ModifierChamp, spMatiere, "NumeroMatiere", nullptr, {},
     &spModifierMatiere},
    {spModifierSousMatiereUnitaire, spG, spC, F::ModifierChamp, spSousMatiere, "NumeroSousMatiere", nullptr, {},
     &spModifierSousMatiere},
    {"TOrdreModifierSousMatiereTableauStructuresPRV", spG, spC, F::ModifierChampTableau, spSousMatiere,
     "NumeroSousMatiere", spModifierSousMatiereUnitaire},
    {spModifierDiscipline, spG, spC, F::ModifierChamp, spDiscipline, "NumeroDiscipline", nullptr, {},
     &spModifierReference},
    {"TOrdreModifierDisciplineTableauStructuresPRV", spG, spC, F::ModifierChampTableau, spDiscipline,
     "NumeroDiscipline", spModifierDiscipline},
    {spModifierPonderation, spG, spC, F::ModifierChamp, spPonderation, "NumeroPonderation", nullptr, {},
     &spModifierReference},
    {"TOrdreModifierPonderationTableauStructuresPRV", spG, spC, F::ModifierChampTableau, spPonderation,
     "NumeroPonderation", spModifierPonderation},
    {"TOrdreModifierDureeMEFStructurePRV", spG, spC, F::ModifierChamp, spDuree, "DureeMEF"},
    {"TOrdreModifierNombreClassesStructurePRV", spG, spC, F::ModifierChamp, spClasses, "NombreClasses"},
    {"TOrdreModifierNombreGroupesStructurePRV", spG, spC, F::ModifierChamp, spGroupes, "NombreGroupes"},
    {"TOrdreModifierModaliteStructurePRV", spG, spC, F::ModifierChamp, spModalite, "_Modalite"},
    {"TOrdreCreerStructurePRVDeRelationMatiereMEF", spG, spC, F::Creer, -1, nullptr, nullptr, {}, &spCreerDeRelation,
     spProprietesDeRelation, spGenresDeRelation},
};

// The memory received must hold a whole structure in memory form. Without an order there is no
// base to ask, and the blank record then has discipline 0.
void spInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  const TSp s = TStructurePRV::Vierge(ordre != nullptr ? ordre->Base() : nullptr);
  std::memcpy(modele, &s, sizeof s);
}

// Walks the whole index and compares the field of each record, so the index decides the order of
// the answer and not how much is read. The numbers are gathered before anything is done with them,
// which lets a caller change the structures while going through the list. A record that cannot be
// read is left out.
std::vector<std::uint32_t> spFiltrer(TNetBase* base, std::int32_t index, std::uint32_t TSp::*champ,
                                     std::uint32_t valeur) {
  std::vector<std::uint32_t> liste;
  TNetGenre* t = TStructurePRV::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return liste;
  for (std::uint32_t n : NumerosSelonIndex(t, index)) {
    TSp s;
    if (TypeQo::LireArticle(t->Curseur(), n, &s) && s.*champ == valeur) liste.push_back(n);
  }
  return liste;
}

// Gives 0 both when there is no current structure and when it cannot be read; the record is then
// blank, as Lire resets it first. Callers thus have one value to test.
std::uint32_t spCourante(TNetBase* base, TSp& s) {
  const std::uint32_t n = NumeroCourantGenre(GenreStructurePRV, base);
  return TStructurePRV::Lire(base, n, s) ? n : 0;
}

// A structure merged from another base: one whose level (when not 0) has no counterpart is left
// out, as one whose subject, sub-subject, discipline or weighting has none; then the merge by key.
TResultat* spFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // The level is translated on a local copy, so the source record reaches the merge by key as it
  // came. Level 0 skips the translation because it names no level and could have no counterpart.
  std::uint32_t niveau = static_cast<const TSp*>(source)->Niveau;
  if (niveau != 0 && !TraduireReferenceFusion(parametres, "NIVEAU", niveau)) return nullptr;
  return FusionnerParCle(table, source, parametres);
}

}  // namespace

// Ties together the tables and functions above; the procedures below hand it over to say which
// kind they work on. The memory size differs from the network size because the old count of
// minutes is held in memory only.
constinit const TGenreTable GenreStructurePRV{
    .Nom = "STRUCTUREPRV",
    .ClasseTable = "TNetStructurePRV",
    .Module = ModuleStructurePRV,
    .TailleMemoire = sizeof(TSp),
    .TailleReseau = TailleReseauStructurePRV,
    .Champs = spChamps,
    .Index = spIndex,
    .Verificateurs = spVerificateurs,
    .Feminin = true,
    .Dump = spDump,
    .Anciennes = spAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = spOrdres,
    .Controle = &spControle,
    .InitialiserModele = &spInitialiserModele,
    .Fusionner = &spFusionner,
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression de la StructurePRV",
    .TexteSuppressionImpossible = "Suppression impossible pour la StructurePRV",
    .Cascades = spCascades,
};

// Replaces the pointer already there without releasing it. Installing null takes the base back to
// the state without a forecast: the link checks accept everything and the computed head count is
// 0.
void InstallerPrevisionStructuresPRV(TContexteApplication& contexte, std::int32_t numeroBase,
                                     IPrevisionStructuresPRV* prevision) {
  TExtensionStructuresPRV::Obtenir(contexte, &cleExtensionStructuresPRV, numeroBase).Prevision = prevision;
}

IPrevisionStructuresPRV* PrevisionStructuresPRV(TNetBase* base) { return spPrevision(base); }

// Kinds 0 to 2 have a name; another value is written as its number, so 7 gives "7" and remains
// visible in a dump.
std::string TexteGenreDureeStructurePRV(std::uint32_t genre) {
  static constexpr std::array<const char*, 3> noms{"Classe", "Dedoublee", "Reduite"};
  return genre < noms.size() ? noms[genre] : std::to_string(genre);
}

// Modality 0 has an empty text, 3 gives "(F)", and a value past the table, such as 6, gives its
// number.
std::string TexteModaliteStructurePRV(std::uint32_t modalite) {
  static constexpr std::array<const char*, 6> textes{"", "(S)", "(O)", "(F)", "(N)", "(X)"};
  return modalite < textes.size() ? textes[modalite] : std::to_string(modalite);
}

TNetGenre* TStructurePRV::Table(TNetBase* base) { return TableDuGenre(base, GenreStructurePRV.Nom); }

// The record is reset before any test, so a failed read leaves default values and not those of the
// structure read before. The tests run from the table to the record because each one relies on the
// one before it.
bool TStructurePRV::Lire(TNetBase* base, std::uint32_t n, TypeStructurePRV& article) {
  article = TSp{};
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr && n != 0 && t->Existe(n) &&
         TypeQo::LireArticle(t->Curseur(), n, &article);
}

bool TStructurePRV::Existe(TNetBase* base, std::uint32_t n) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr && n != 0 && t->Existe(n);
}

// The discipline gets the base's empty one because its check requires an existing article. With a
// null base it stays 0, so such a record is not ready to be created as it stands.
TypeStructurePRV TStructurePRV::Vierge(TNetBase* base) {
  TSp s;
  s.Discipline = base != nullptr ? TDiscipline::NumeroVide(base) : 0;
  return s;
}

// Only the fields of key 3 count in the record received; its counts are ignored. On success the
// table is left on the structure found, which becomes the current one, so a caller that needs the
// former position must keep it. A structure that is found but cannot be reached gives 0.
std::uint32_t TStructurePRV::Chercher(TNetBase* base, const TypeStructurePRV& cle) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n) ? n : 0;
}

// Index 3 starts with the level, so the answer follows the rest of the key: subject, then
// modality, then sub-subject.
std::vector<std::uint32_t> TStructurePRV::DeNiveau(TNetBase* base, std::uint32_t niveau) {
  return spFiltrer(base, 3, &TSp::Niveau, niveau);
}
std::vector<std::uint32_t> TStructurePRV::DeMatiere(TNetBase* base, std::uint32_t matiere) {
  return spFiltrer(base, 4, &TSp::Matiere, matiere);
}
// No index starts with the sub-subject, nor with the discipline or the weighting, so these three
// lookups go through index 0.
std::vector<std::uint32_t> TStructurePRV::DeSousMatiere(TNetBase* base, std::uint32_t sousMatiere) {
  return spFiltrer(base, 0, &TSp::SousMatiere, sousMatiere);
}
std::vector<std::uint32_t> TStructurePRV::DeDiscipline(TNetBase* base, std::uint32_t discipline) {
  return spFiltrer(base, 0, &TSp::Discipline, discipline);
}
std::vector<std::uint32_t> TStructurePRV::DePonderation(TNetBase* base, std::uint32_t ponderation) {
  return spFiltrer(base, 0, &TSp::Ponderation, ponderation);
}

bool TStructurePRV::PourChaque(TNetBase* base, const std::vector<std::uint32_t>& structures,
                               const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(Table(base), structures, visiteur);
}

// The answer is 0 when there is no current structure or no forecast, so 0 alone does not prove
// that there are no pupils.
std::uint32_t TStructurePRV::EffectifCalcule(TNetBase* base) {
  TSp s;
  const std::uint32_t n = spCourante(base, s);
  IPrevisionStructuresPRV* p = spPrevision(base);
  return n != 0 && p != nullptr ? p->EffectifCalcule(base, n) : 0;
}

// The fallback is the largest 32-bit value, not 0: when minimums are compared, a structure that
// has none then does not pull the result down.
std::uint32_t TStructurePRV::EffectifParClasseMinimum(TNetBase* base) {
  TSp s;
  const std::uint32_t n = spCourante(base, s);
  IPrevisionStructuresPRV* p = spPrevision(base);
  return n != 0 && p != nullptr ? p->EffectifParClasseMinimum(base, n) : 0xFFFFFFFFu;
}

std::uint32_t TStructurePRV::EffectifParGroupeMinimum(TNetBase* base) {
  TSp s;
  const std::uint32_t n = spCourante(base, s);
  IPrevisionStructuresPRV* p = spPrevision(base);
  return n != 0 && p != nullptr ? p->EffectifParGroupeMinimum(base, n) : 0xFFFFFFFFu;
}

// A null duration gives an empty text and not a formatted zero. The context is read last, once a
// current structure has been found through the base.
std::string TStructurePRV::DureeMEFCourante(TNetBase* base) {
  TSp s;
  if (spCourante(base, s) == 0 || s.DureeMEF == 0 || base->Contexte() == nullptr) return {};
  std::string texte;
  TOutilDuree::FormaterDuree(*base->Contexte(), TDuree(s.DureeMEF), texte);
  return texte;
}

std::string TStructurePRV::GenreDureeCourant(TNetBase* base) {
  TSp s;
  return spCourante(base, s) != 0 ? TexteGenreDureeStructurePRV(s.GenreDuree) : std::string();
}

// The text is empty both without a current structure and for modality 0; a caller that must tell
// them apart has to look at the current number.
std::string TStructurePRV::ModaliteCourante(TNetBase* base) {
  TSp s;
  return spCourante(base, s) != 0 ? TexteModaliteStructurePRV(s.Modalite) : std::string();
}

std::string TStructurePRV::DecrireArticle(TNetBase* base, std::uint32_t n, std::uint64_t champs,
                                          std::string_view suffixe, std::int32_t retrait, std::int32_t profondeur,
                                          bool parIdent) {
  // The namespace is needed: inside this method the plain name would find the method itself and
  // hide the free function.
  return ::brevanor::DecrireArticle(Table(base), n, champs, suffixe, retrait, profondeur, parIdent);
}

bool CreerStructurePRVSurModele(TNetBase* base, const TypeStructurePRV& modele, TResultatParCode** resultat,
                                std::uint8_t mode) {
  return CreerSurModeleGenre(GenreStructurePRV, base, "TOrdreCreerStructurePRVSurModele", &modele, resultat, mode);
}

bool SupprimerStructurePRVCourante(TNetBase* base, bool forcer, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreStructurePRV, base, spSuppression, NumeroCourantGenre(GenreStructurePRV, base),
                                 resultat, mode, [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

// The order named must take a number as its first parameter, as those for the references, the
// counts and the modality do. The duration order takes a duration instead, hence the separate
// procedure that follows.
bool ModifierStructurePRVCourante(TNetBase* base, std::string_view classe, std::uint32_t valeur,
                                  TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreStructurePRV, base, classe, NumeroCourantGenre(GenreStructurePRV, base), resultat,
                                 mode, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, valeur); });
}

bool ModifierDureeMEFStructurePRVCourante(TNetBase* base, double duree, TResultatParCode** resultat,
                                          std::uint8_t mode) {
  // The duration goes from a plain number to TDuree and then to its stored form, the one the
  // order's parameter holds.
  return ExecuterSurArticleGenre(
      GenreStructurePRV, base, "TOrdreModifierDureeMEFStructurePRV", NumeroCourantGenre(GenreStructurePRV, base),
      resultat, mode, [&](TOrdreDBReseauModal* o) { o->SetDuree(0, TypeDureeStockee::VersStockee(TDuree(duree))); });
}

bool CreerStructurePRVDeRelationMatiereMEFCourante(TNetBase* base, std::uint8_t genreDuree,
                                                   TResultatParCode** resultat) {
  // Cleared before anything can fail, so a return of false for lack of a table or an order does
  // not leave an old result in the caller's hands.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TStructurePRV::Table(base);
  TOrdreDBReseauModal* o =
      t != nullptr ? CreerOrdreGenre(GenreStructurePRV, "TOrdreCreerStructurePRVDeRelationMatiereMEF", t, 0) : nullptr;
  if (o == nullptr) return false;
  // The current relation is not tested here: the order itself checks that it exists and answers 31
  // if it does not.
  o->SetCardinal(0, NumeroCourantGenre(GenreRelationMatiereMEF, base));
  o->SetCardinal(1, genreDuree);
  return ExecuterCreationGenre(o, resultat);
}

// Fills the eight key fields and nothing else, so the caller must start from a blank record if the
// counts matter. When the relation cannot be read or its MEF has no level, it returns false before
// touching the key.
bool CleStructurePRVDeRelationMatiereMEF(TNetBase* base, std::uint32_t relation, std::uint8_t genreDuree,
                                         TypeStructurePRV& cle) {
  TypeRelationMatiereMEF r;
  if (!TRelationMatiereMEF::Lire(base, relation, r)) return false;
  const std::uint32_t niveau = TMEF::GetNiveau(base, r.MEF);
  if (niveau == 0) return false;
  // Uses the durations' own comparison and not a plain test on the numbers, so that it agrees with
  // the way durations are compared elsewhere.
  const auto aDesHeures = [](double d) { return TDuree::Superieur(TDuree(d), TDuree(0.0)); };
  double duree = 0;
  std::uint8_t genre = 0;
  // Kind 1 with 0.0625 of doubled hours gives duration 0.0625 and kind 1. If the relation has no
  // doubled hours, no branch is taken and the key keeps duration 0 and kind 0; an unknown kind
  // such as 9 ends the same way. The function still returns true in these cases.
  if (genreDuree == 1 && aDesHeures(r.DureeDedoubleeEtablissement)) {
    duree = r.DureeDedoubleeEtablissement;
    genre = 1;
  } else if (genreDuree == 0 && aDesHeures(r.DureeClasseEtablissement)) {
    duree = r.DureeClasseEtablissement;
  } else if (genreDuree == 2 && aDesHeures(r.DureeReduiteEtablissement)) {
    duree = r.DureeReduiteEtablissement;
    genre = 2;
  }
  TRelationMatiereMEF::MatiereEtSousMatiere(base, relation, cle.Matiere, cle.SousMatiere);
  cle.Niveau = niveau;
  cle.Discipline = r.Discipline;
  cle.Ponderation = r.Ponderation;
  cle.DureeMEF = duree;
  cle.GenreDuree = genre;
  cle.Modalite = r.ModaliteDElection;
  return true;
}

void InitialiserStructuresPRV() { (void)EnregistrerGenre(GenreStructurePRV); }

// The forecast builds the key over a blank record, so the fields it leaves alone have their
// default values. The kind asked for is then set whatever the forecast wrote there. As the search
// goes through Chercher, a structure that is found becomes the current one.
std::uint32_t ChercherStructurePRVDeRelationMatiereMEF(TNetBase* base, std::uint8_t genreDuree) {
  IPrevisionStructuresPRV* p = spPrevision(base);
  TSp cle = TStructurePRV::Vierge(base);
  if (p == nullptr || !p->CleDeRelationMatiereMEFCourante(base, genreDuree, cle)) return 0;
  cle.GenreDuree = genreDuree;
  return TStructurePRV::Chercher(base, cle);
}

// The list of the level's structures is complete before the first call, so the routine may change
// a structure's level without upsetting the walk. The value and the pointer are handed on as
// received, without being read.
bool PourChaqueStructurePRVDeNiveauAvecInfos(
    TNetBase* base, std::uint32_t niveau, std::uint32_t valeur,
    const std::function<bool(std::uint32_t structure, const void* infos, std::uint32_t valeur)>& routine,
    const void* infos) {
  return TStructurePRV::PourChaque(base, TStructurePRV::DeNiveau(base, niveau),
                                   [&](std::uint32_t n) { return routine(n, infos, valeur); });
}

namespace {
// Ranks of the two link checks among the kind's verifier rows.
constexpr std::size_t spLigneRelationsDiscipline = 6, spLigneLiensMatiereMEF = 7;
// Checked when compiling: if a row is added or moved so that rank 6 or 7 holds another check, the
// build stops here instead of the functions below running the wrong one.
static_assert(spVerificateurs[spLigneRelationsDiscipline].Correct == &spDisciplinesCoherentes);
static_assert(spVerificateurs[spLigneLiensMatiereMEF].Correct == &spALienMatiereMEF);
// Runs a single row of the checks and reduces its outcome to a boolean: true when no error comes
// back, and also when the base has no such table. The error is released here, so its details do
// not reach the caller.
bool spVerifierLigne(TNetBase* base, std::size_t ligne, TOptionsVerification* options) {
  TNetGenre* t = TStructurePRV::Table(base);
  if (t == nullptr) return true;
  TErreur* e = t->VerifierSelonLigne(ligne, options);
  const bool rien = e == nullptr;
  Liberer(e);
  return rien;
}
}  // namespace

// Without a forecast, this row's test accepts each structure: a true answer then says nothing
// about the relations themselves.
bool VerifierCoherenceRelationsDisciplineStructuresPRV(TNetBase* base, TOptionsVerification* options) {
  return spVerifierLigne(base, spLigneRelationsDiscipline, options);
}
bool VerifierRelationsStructureMatiereMEFStructuresPRV(TNetBase* base, TOptionsVerification* options) {
  return spVerifierLigne(base, spLigneLiensMatiereMEF, options);
}

}  // namespace brevanor
