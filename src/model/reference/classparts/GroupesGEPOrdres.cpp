// The GEP-group kind ("GROUPEGEP"): its fields, index, older layouts, checks, dump items, the
// rows of its orders and the deletion with its cascade.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/courses/CablageClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "netbase/NetBase.h"

namespace brevanor {

// Defined with the accessors.
TResultat* ApresLectureGroupeGEP(TNetGenre* table, std::uint32_t numero);
TResultat* FusionnerGroupeGEP(TNetGenre* table, void* source, TNetParametresFusion* parametres);
// The two checks take the record as raw memory, while the two repairs take its number;
// ggVerificateurs pairs them field by field.
bool ContratCorrectGroupeGEP(TNetGenre* table, const void* article);
bool EtablissementCorrectGroupeGEP(TNetGenre* table, const void* article);
void CorrigerContratGroupeGEP(TNetGenre* table, std::uint32_t numero);
void CorrigerEtablissementGroupeGEP(TNetGenre* table, std::uint32_t numero);

namespace {

using TGg = TypeGroupeGEP;

// These values serve as subscripts into ggChamps and the Decalages arrays, and name fields in the
// key, dump, verifiers and orders, so their order must stay that of ggChamps. ggNombreChamps stays
// last because it sizes those arrays.
enum : std::uint8_t { ggIdent, ggNom, ggEffectif, ggTraite, ggANFF, ggEtablissement, ggContrat, ggFormeLue, ggNombreChamps };

// The third value is the offset in the 44-byte network record: the name has bytes 4 to 23,
// Effectif starts at 24, Traite is the single byte 28, ANFF starts at 29, and the contract at 40
// ends the record at 44. FormeLue has no network offset, so it never travels.
constexpr std::array<TChampGenre, ggNombreChamps> ggChamps{
    ChampEntier("Ident", offsetof(TGg, Ident), 0),
    ChampTexte("Nom", offsetof(TGg, Nom), 4, LongueurNomGroupeGEP),
    ChampEntier("Effectif", offsetof(TGg, Effectif), 24),
    ChampEntier("Traite", offsetof(TGg, Traite), 28, 1),
    ChampTexte("ANFF", offsetof(TGg, ANFF), 29, LongueurANFFGroupeGEP),
    ChampReference("NumeroEtablissement", offsetof(TGg, Etablissement), 36, "ETABLISSEMENT",
                   "Etablissement Inexistant", 11),
    ChampReference("NumeroContrat", offsetof(TGg, Contrat), 40, "CONTRAT", "Contrat inexistant", 11),
    ChampEntier("FormeLue", offsetof(TGg, FormeLue), SansReseau),
};

// A name is unique within an establishment.
constexpr std::array<std::uint8_t, 2> ggCle3{ggEtablissement, ggNom};
// With the establishment first in the key, the GEP groups of one establishment sit together in
// name order, and the same name can exist in two establishments.
constexpr std::array ggIndex{TIndexGenre{3, ggCle3, true}};

// Older layouts: a 4-byte field at 4 that is not read, the name at 8; before 11.0 no
// establishment nor contract, before 11.0.1 no contract. What they lack is completed from
// the base once the record is read.
constexpr std::array<std::int32_t, ggNombreChamps> ggDecalages1100{0, 8, 28, 32, 33, -1, -1, -1};
// Here the establishment is present at 40 and ends the record at 44, the same size as the current
// layout; size alone cannot tell the two apart, the version bound does.
constexpr std::array<std::int32_t, ggNombreChamps> ggDecalages1101{0, 8, 28, 32, 33, 40, -1, -1};
// Every field is present, each one after the ident 4 bytes further than today (contract at 44
// instead of 40), which gives 48 bytes.
constexpr std::array<std::int32_t, ggNombreChamps> ggDecalages1300{0, 8, 28, 32, 33, 40, 44, -1};
// A completer receives only the record's memory and has no base to search, so it just notes the
// bound; ApresLectureGroupeGEP, which gets the table, does the completing.
void ggCompleter1100(void* m) { static_cast<TGg*>(m)->FormeLue = 1100; }
void ggCompleter1101(void* m) { static_cast<TGg*>(m)->FormeLue = 1101; }
// Bounds go from oldest to newest. Version 1100 with release 1 is the bound that ggCompleter1101
// notes as 1101. The last row has no completer because its layout lacks nothing.
constexpr std::array ggAnciennes{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 40, .Decalages = ggDecalages1100, .Completer = &ggCompleter1100},
    TFormeAncienne{.VersionBorne = 1100,
                   .TailleReseau = 44,
                   .Decalages = ggDecalages1101,
                   .ReleaseBorne = 1,
                   .Completer = &ggCompleter1101},
    TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 48, .Decalages = ggDecalages1300},
};

// A contract ident that names nothing in the base file reads as no contract, without report.
bool ggReferenceAdmise(std::size_t champ, const void*) { return champ == ggContrat; }

// Traite goes through MotBooleenDump because its format expects a word; the establishment and
// contract print as plain numbers, without reading another kind.
constexpr std::array ggDump{
    TElementDump{"Nom = '%s';", ggNom},
    TElementDump{"Effectif = %d;", ggEffectif},
    TElementDump{.Format = "Traite = %s;", .Champ = ggTraite, .Texte = &MotBooleenDump},
    TElementDump{"ANFF = '%s';", ggANFF},
    TElementDump{"Etablissement = %d;", ggEtablissement},
    TElementDump{"Contrat = %d;", ggContrat},
};

// ClasseSuppression repeats as text the class name of the deletion row in ggOrdres, so renaming
// that order means changing both.
constexpr std::array ggVerificateurs{
    TVerificateurGenre{.Champ = ggContrat,
                       .Correct = &ContratCorrectGroupeGEP,
                       .Entete = "NumeroContrat incorrect pour le GroupeGEP ",
                       .Corriger = &CorrigerContratGroupeGEP,
                       .TexteCorrection = "Correction NumeroContrat pour le GroupeGEP ",
                       .ClasseSuppression = "TOrdreSupprimerGroupeGEP"},
    TVerificateurGenre{.Champ = ggEtablissement,
                       .Correct = &EtablissementCorrectGroupeGEP,
                       .Entete = "NumeroEtablissement incorrect pour le GroupeGEP ",
                       .Corriger = &CorrigerEtablissementGroupeGEP,
                       .TexteCorrection = "Correction NumeroEtablissement pour le GroupeGEP ",
                       .ClasseSuppression = "TOrdreSupprimerGroupeGEP"},
};

// The model is untyped memory that must hold a whole TGg, as TailleMemoire declares; every field
// is overwritten, working fields included.
void ggInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  TGg g;
  InitialiserGroupeGEP(ordre != nullptr ? ordre->Base() : nullptr, g);
  *static_cast<TGg*>(modele) = g;
}

// Nothing to create, since the empty GEP group is the number 0 and not a record: nil reports
// success with nothing written.
TResultat* ggParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// Nil covers three cases alike: no base, no context, or no services installed for this base
// number. ggSupprimer answers 9 to each.
IServicesGroupesGEP* ggServices(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  return base != nullptr && base->Contexte() != nullptr ? ServicesDesGroupesGEP(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// Deleting a GEP group: 3 when missing; the groups of the timetable that point to it lose it,
// then its relations with GEP divisions and pupils and its GEP services go, each step in this
// order's mode through the GEP-group services (none installed: refused, 9); unless checking
// only, the record goes. A refused step fails the order (9 with the refusal attached) and the
// order path undoes the whole deletion; checking only writes nothing.
TResultat* ggSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleGroupeGEP, 9, n, [&] {
    // A base without the table gets the same code 3 as a missing record.
    if (TableGroupeGEP(o->Base()) == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    IServicesGroupesGEP* s = ggServices(o);
    // Tested after the record's existence, so a missing GEP group still answers 3, and before the
    // first write, so this refusal has nothing to undo.
    if (s == nullptr) LeverErreurParCode(9, n);
    // The numbers are copied out first because the next step changes the very links this list is
    // read from.
    const std::vector<std::uint32_t> groupes = s->GroupesDeGroupeGEP(n);
    // A non-nil result is raised here, which skips the remaining steps.
    if (!groupes.empty()) TResultatParCode::LeverSiErreur(s->RetirerGroupeGEP(groupes, o->GetMode()));
    TResultatParCode::LeverSiErreur(s->SupprimerLiensGroupeGEP(n, o->GetMode()));
    // When only checking, the cascade above has already run in that mode and reported its
    // refusals; only the record's own deletion is skipped.
    if (!o->AvecEcriture()) return;
    // The cascade works on other records through the services, so the position taken at the start
    // is not relied on and the record is made current again.
    o->AllerAExistant(n);
    // The record goes last, so that no group or relation is left naming a number that no longer
    // exists.
    o->EcrireSuppression(n);
  });
}

using F = FormeOrdre;
constexpr std::span<const TChampGenre> ggC{ggChamps};
// The establishment and contract of these orders travel as the base's record numbers.
constexpr bool ggNumerosBruts = true;
// Parameter 0 is the establishment and parameter 1 the name, the same order as the
// TOrdreCreerGroupeGEP row of ggAbstraits; change both together.
constexpr std::array<std::uint8_t, 2> ggCreation{ggEtablissement, ggNom};
// Rows are filled by position, so a value added in the middle shifts those after it. Array orders
// name the unit order applied to each number: deleting an array goes through
// TOrdreSupprimerGroupeGEP, whose row carries ggSupprimer. Only the address of GenreGroupeGEP is
// taken, which lets the two tables refer to each other and still be constant-initialised.
constinit const TClasseOrdreGenre ggOrdres[] = {
    {"TOrdreCreerGroupesGEPParDefaut", &GenreGroupeGEP, ggC, F::ParDefaut, -1, nullptr, nullptr, {}, &ggParDefaut},
    {"TOrdreCreerGroupeGEPSurModele", &GenreGroupeGEP, ggC, F::CreerSurModele},
    {"TOrdreCreerGroupeGEP", &GenreGroupeGEP, ggC, F::Creer, -1, nullptr, nullptr, ggCreation, nullptr, {}, {}, false,
     ggNumerosBruts},
    {"TOrdreSupprimerGroupeGEP", &GenreGroupeGEP, ggC, F::Supprimer, -1, nullptr, nullptr, {}, &ggSupprimer},
    {"TOrdreSupprimerTableauDeGroupesGEP", &GenreGroupeGEP, ggC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerGroupeGEP"},
    {"TOrdreModifierNomGroupeGEP", &GenreGroupeGEP, ggC, F::ModifierChamp, ggNom, "Nom"},
    {"TOrdreModifierEffectifGroupeGEP", &GenreGroupeGEP, ggC, F::ModifierChamp, ggEffectif, "Effectif"},
    {"TOrdreModifierTraiteGroupeGEP", &GenreGroupeGEP, ggC, F::ModifierChamp, ggTraite, "Traite"},
    {"TOrdreModifierANFFGroupeGEP", &GenreGroupeGEP, ggC, F::ModifierChamp, ggANFF, "ANFF"},
    {"TOrdreModifierEtablissementGroupeGEP", &GenreGroupeGEP, ggC, F::ModifierChamp, ggEtablissement,
     "NumeroEtablissement", nullptr, {}, nullptr, {}, {}, false, ggNumerosBruts},
    {"TOrdreModifierContratGroupeGEP", &GenreGroupeGEP, ggC, F::ModifierChamp, ggContrat, "NumeroContrat", nullptr, {},
     nullptr, {}, {}, false, ggNumerosBruts},
    {"TOrdreModifierContratTableauGroupesGEP", &GenreGroupeGEP, ggC, F::ModifierChampTableau, ggContrat,
     "NumeroContrat", "TOrdreModifierContratGroupeGEP", {}, nullptr, {}, {}, false, ggNumerosBruts},
};

using BOA = BaseOrdreAbstrait;
// The same twelve classes as ggOrdres, in the same order. The number beside a parameter is its
// text width, 16 for a name and 4 for an ANFF code, and 0 for a parameter that is not text.
constexpr TOrdreAbstrait ggAbstraits[] = {
    {"TOrdreCreerGroupesGEPParDefaut", BOA::Modal},
    {"TOrdreCreerGroupeGEPSurModele", BOA::Creation},
    {"TOrdreCreerGroupeGEP", BOA::Creation, {{{"NumeroEtablissement", 0}, {"Nom", LongueurNomGroupeGEP}}}},
    {"TOrdreSupprimerGroupeGEP", BOA::Unitaire, {{{"ForcerSiParDefaut", 0}}}},
    {"TOrdreSupprimerTableauDeGroupesGEP", BOA::Tableau},
    {"TOrdreModifierNomGroupeGEP", BOA::Unitaire, {{{"Nom", LongueurNomGroupeGEP}}}},
    {"TOrdreModifierEffectifGroupeGEP", BOA::Unitaire, {{{"Effectif", 0}}}},
    {"TOrdreModifierTraiteGroupeGEP", BOA::Unitaire, {{{"Traite", 0}}}},
    {"TOrdreModifierANFFGroupeGEP", BOA::Unitaire, {{{"ANFF", LongueurANFFGroupeGEP}}}},
    {"TOrdreModifierEtablissementGroupeGEP", BOA::Unitaire, {{{"NumeroEtablissement", 0}}}},
    {"TOrdreModifierContratGroupeGEP", BOA::Unitaire, {{{"NumeroContrat", 0}}}},
    {"TOrdreModifierContratTableauGroupesGEP", BOA::Tableau, {{{"NumeroContrat", 0}}}},
};

}  // namespace

std::span<const TOrdreAbstrait> OrdresAbstraitsGroupesGEP() { return ggAbstraits; }

// ApresLecture finishes what the completers of Anciennes marked, so the two belong together.
// ReferenceInvalideAdmise lets through an unknown contract but not an unknown establishment.
constinit const TGenreTable GenreGroupeGEP{
    .Nom = "GROUPEGEP",
    .ClasseTable = "TNetGroupeGEP",
    .Module = ModuleGroupeGEP,
    .TailleMemoire = sizeof(TGg),
    .TailleReseau = TailleReseauGroupeGEP,
    .Champs = ggChamps,
    .Index = ggIndex,
    .Verificateurs = ggVerificateurs,
    .Dump = ggDump,
    .Anciennes = ggAnciennes,
    .Ordres = ggOrdres,
    .InitialiserModele = &ggInitialiserModele,
    .ApresDeclaration = &CablerRessourcesClasses,
    .ApresLecture = &ApresLectureGroupeGEP,
    .Fusionner = &FusionnerGroupeGEP,
    .GarderSurReferenceInvalide = true,
    .ReferenceInvalideAdmise = &ggReferenceAdmise,
};

// The table is constant-initialised, so it is complete at module start whatever the order in which
// other files initialise theirs.
void InitialiserGroupesGEP() { (void)EnregistrerGenre(GenreGroupeGEP); }

}  // namespace brevanor
