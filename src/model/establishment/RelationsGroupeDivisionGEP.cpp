// The GEP group/division links on the generic kind pattern: the kind of the first reference
// chosen by EstGroupe (a GEP group, or the parent division), the two checks that delete a link
// naming what is gone, the walks and procedures.
#include "model/establishment/RelationsGroupeDivisionGEP.h"

#include <array>
#include <cstddef>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/DivisionsGEP.h"

namespace brevanor {

namespace {

using TRg = TypeRelationGroupeDivisionGEP;

// Positions in rgChamps, which must keep this order: the keys, the dump, the checks and the
// creation parameters all name their fields by these numbers.
enum : std::uint8_t { rgIdent, rgEstGroupe, rgGroupe, rgDivision };
// Indexed by EstGroupe: 0 picks the division kind, 1 the group kind. The failure texts below
// follow the same order, so the two arrays must change together.
constexpr std::array<const char*, 2> rgGenresSelon{"DIVISIONGEP", "GROUPEGEP"};
constexpr std::array<const char*, 2> rgEchecsSelon{"Division référencée inexistante", "Groupe référencé inexistant"};
// Built in a function because the texts per kind and the required flag are set after the base
// field is made; being constexpr, it can still feed the constant table below.
constexpr TChampGenre rgChampGroupe() {
  TChampGenre c = ChampReferenceSelon("NumeroGroupe", offsetof(TRg, GroupeGEP), 8, rgEstGroupe, rgGenresSelon,
                                      "Groupe référencé inexistant", 16);
  c.EchecsSelon = rgEchecsSelon;
  c.Requise = true;
  return c;
}
constexpr std::array rgChamps{
    ChampEntier("Ident", offsetof(TRg, Ident), 0),
    ChampBooleen("EstGroupe", offsetof(TRg, EstGroupe), 4),
    rgChampGroupe(),
    ChampReference("NumeroDivision", offsetof(TRg, DivisionGEP), 12, "DIVISIONGEP", "Division référencée inexistante",
                   17, true),
};
// Both keys start with EstGroupe because a group and a parent division may bear the same number:
// group 5 and division 5 must not mix their links. Index 3 then gathers the links of one first
// reference in division order, index 4 those of one division in the order of the first reference.
constexpr std::array<std::uint8_t, 3> rgCle3{rgEstGroupe, rgGroupe, rgDivision};
constexpr std::array<std::uint8_t, 3> rgCle4{rgEstGroupe, rgDivision, rgGroupe};
constexpr std::array rgIndex{TIndexGenre{3, rgCle3, true}, TIndexGenre{4, rgCle4, false}};
constexpr std::array rgDump{
    TElementDump{.Format = "EstGroupe = %s;", .Champ = rgEstGroupe, .Texte = &MotBooleenDump},
    TElementDump{"GroupeGEP = %d;", rgGroupe},
    TElementDump{"DivisionGEP = %d;", rgDivision},
};

// A number of 0, a missing table and a table without a cursor give the same false as a record that
// is gone, so the checks below cannot tell these cases apart.
bool rgExiste(TNetGenre* t, const char* genre, std::uint32_t n) {
  TNetGenre* cible = TableDuGenre(t->GetBase(), genre);
  return n != 0 && cible != nullptr && cible->Curseur() != nullptr && cible->Existe(n);
}
// EstGroupe decides which table must hold the number, in step with rgGenresSelon. Reading a
// division link against the group table would condemn it, or keep it, on the strength of an
// unrelated record.
bool rgGroupeCorrect(TNetGenre* t, const void* a) {
  const auto& l = *static_cast<const TRg*>(a);
  return rgExiste(t, l.EstGroupe != 0 ? "GROUPEGEP" : "DIVISIONGEP", l.GroupeGEP);
}
bool rgDivisionCorrecte(TNetGenre* t, const void* a) {
  return rgExiste(t, "DIVISIONGEP", static_cast<const TRg*>(a)->DivisionGEP);
}
// Each check names the order that deletes a failing link by its text, which must stay equal to the
// name of the single deletion in rgOrdres.
constexpr std::array rgVerificateurs{
    TVerificateurGenre{.Champ = rgGroupe, .Correct = &rgGroupeCorrect,
                       .Entete = "GroupeGEP incorrect pour la RelationGroupeDivisionGEP ",
                       .ClasseSuppression = "TOrdreSupprimerRelationGroupeDivisionGEP"},
    TVerificateurGenre{.Champ = rgDivision, .Correct = &rgDivisionCorrecte,
                       .Entete = "DivisionGEP incorrecte pour la RelationGroupeDivisionGEP ",
                       .ClasseSuppression = "TOrdreSupprimerRelationGroupeDivisionGEP"},
};

// The order of the creation parameters: CreerRelationGroupeDivisionGEP fills slots 0, 1 and 2 in
// this same sequence, so a change here must be made there as well.
constexpr std::array<std::uint8_t, 3> rgCreation{rgEstGroupe, rgGroupe, rgDivision};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> rgC{rgChamps};
// The orders are found by name: the functions at the end of the file pass these same strings, and
// the array deletion names the single one. Each entry takes the address of the kind, which itself
// refers to this array; the loop is possible because addresses alone are needed here.
constinit const TClasseOrdreGenre rgOrdres[] = {
    {"TOrdreCreerRelationsGroupeDivisionGEPParDefaut", &GenreRelationGroupeDivisionGEP, rgC, F::ParDefaut},
    {"TOrdreCreerRelationGroupeDivisionGEPSurModele", &GenreRelationGroupeDivisionGEP, rgC, F::CreerSurModele},
    {"TOrdreCreerRelationGroupeDivisionGEP", &GenreRelationGroupeDivisionGEP, rgC, F::Creer, -1, nullptr, nullptr,
     rgCreation},
    {"TOrdreSupprimerRelationGroupeDivisionGEP", &GenreRelationGroupeDivisionGEP, rgC, F::Supprimer},
    {"TOrdreSupprimerTableauDeRelationsGroupeDivisionGEP", &GenreRelationGroupeDivisionGEP, rgC, F::SupprimerTableau,
     -1, nullptr, "TOrdreSupprimerRelationGroupeDivisionGEP"},
};

// Gives null both for a missing table and for one without a cursor, so callers have a single case
// to test.
TNetGenre* rgTable(TNetBase* base) {
  TNetGenre* t = TableRelationGroupeDivisionGEP(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The links of index 3 or 4 whose first two key fields are those given, in the index's order.
std::vector<std::uint32_t> rgLiens(TNetBase* base, std::int32_t index, bool estGroupe, std::uint32_t numero) {
  // Reads the whole table in index order and keeps the matching links, rather than seeking the
  // key, so the cost grows with all the links. The index also picks the field compared: with 3,
  // `numero` is the group or parent division; with 4, it is the division. The result is a list of
  // its own, which later deletions do not alter.
  std::vector<std::uint32_t> liens;
  TNetGenre* t = rgTable(base);
  TRg l;
  for (std::uint32_t n : NumerosSelonIndex(t, index))
    if (TypeQo::LireArticle(t->Curseur(), n, &l) && (l.EstGroupe != 0) == estGroupe &&
        (index == 3 ? l.GroupeGEP : l.DivisionGEP) == numero)
      liens.push_back(n);
  return liens;
}

// Each link given, with the table of that kind on the record its field names.
bool rgParcourir(TNetBase* base, const std::vector<std::uint32_t>& liens, const char* genre, const char* champ,
                 const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = rgTable(base);
  if (t == nullptr) return false;
  TNetGenre* autre = TableDuGenre(base, genre);
  // The loop moves this table with AllerA; the guard keeps the caller's position and has to live
  // until the walk is over, including when the visitor stops it early.
  const TPositionGardee garde(autre);
  for (std::uint32_t n : liens) {
    std::uint32_t cible = 0;
    // A link whose field cannot be read, or whose target is not found, is passed over and the walk
    // goes on. The visitor receives the number of the target, not that of the link.
    if (!LireNombreChampGenre(t, n, champ, cible) || autre == nullptr || !autre->AllerA(cible)) continue;
    if (visiteur(cible)) return true;
  }
  return false;
}

}  // namespace

// Gathers the arrays above into the description of the kind. constinit has it built at compile
// time, so it does not depend on the order in which other static objects are initialised.
constinit const TGenreTable GenreRelationGroupeDivisionGEP{
    .Nom = "RELATIONGROUPEDIVISIONGEP",
    .ClasseTable = "TNetRelationGroupeDivisionGEP",
    .Module = ModuleRelationGroupeDivisionGEP,
    .TailleMemoire = sizeof(TRg),
    .TailleReseau = TailleReseauRelationGroupeDivisionGEP,
    .Champs = rgChamps,
    .Index = rgIndex,
    .Verificateurs = rgVerificateurs,
    .Dump = rgDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rgOrdres,
};

void InitialiserRelationsGroupeDivisionGEP() { (void)EnregistrerGenre(GenreRelationGroupeDivisionGEP); }

TNetGenre* TableRelationGroupeDivisionGEP(TNetBase* base) {
  return TableDuGenre(base, GenreRelationGroupeDivisionGEP.Nom);
}

// Looks the three key fields up in index 3; Ident is not part of that key and keeps its default. A
// missing table answers false, like a missing link.
bool ExisteRelationGroupeDivisionGEP(TNetBase* base, bool estGroupe, std::uint32_t groupe, std::uint32_t division) {
  TNetGenre* t = rgTable(base);
  if (t == nullptr) return false;
  TRg cle;
  cle.EstGroupe = estGroupe ? 1 : 0;
  cle.GroupeGEP = groupe;
  cle.DivisionGEP = division;
  return t->ChercherCle(3, &cle) != 0;
}

std::vector<std::uint32_t> RelationsDuGroupeGEP(TNetBase* base, std::uint32_t groupe) {
  return rgLiens(base, 3, true, groupe);
}

// Index 4 with EstGroupe true: links where this division is the second reference of a parent
// division are left out.
std::vector<std::uint32_t> RelationsDesGroupesDeLaDivision(TNetBase* base, std::uint32_t division) {
  return rgLiens(base, 4, true, division);
}

bool PourChaqueDivisionDeGroupe(TNetBase* base, std::uint32_t groupe, const std::function<bool(std::uint32_t)>& visiteur) {
  return rgParcourir(base, rgLiens(base, 3, true, groupe), "DIVISIONGEP", "NumeroDivision", visiteur);
}

bool PourChaqueGroupeDeDivision(TNetBase* base, std::uint32_t division,
                                const std::function<bool(std::uint32_t)>& visiteur) {
  return rgParcourir(base, rgLiens(base, 4, true, division), "GROUPEGEP", "NumeroGroupe", visiteur);
}

// Same index as for a group, but with EstGroupe false: the first reference is then the parent
// division, and the visitor gets its parts.
bool PourChaquePartieDeDivision(TNetBase* base, std::uint32_t parente,
                                const std::function<bool(std::uint32_t)>& visiteur) {
  return rgParcourir(base, rgLiens(base, 3, false, parente), "DIVISIONGEP", "NumeroDivision", visiteur);
}

namespace {
// The current record of a kind's table; 0 when none.
std::uint32_t rgCourant(TNetBase* base, std::string_view genre) {
  TNetGenre* t = TableDuGenre(base, genre);
  return t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
}
}  // namespace

// False without a current group, which a caller cannot tell from a walk that no visitor stopped.
bool PourChaqueDivisionDuGroupeCourant(TNetBase* base, const std::function<bool(std::uint32_t)>& visiteur) {
  const std::uint32_t groupe = rgCourant(base, "GROUPEGEP");
  return groupe != 0 && PourChaqueDivisionDeGroupe(base, groupe, visiteur);
}

// Counts links, not divisions reached: a link whose division is missing counts here although the
// walk above passes over it.
std::uint32_t NombreDivisionsDuGroupeCourant(TNetBase* base) {
  const std::uint32_t groupe = rgCourant(base, "GROUPEGEP");
  return groupe != 0 ? static_cast<std::uint32_t>(RelationsDuGroupeGEP(base, groupe).size()) : 0;
}

// Resolves the current service to the divisions it concerns. Nothing is visited without a current
// service, a division table or a number to follow. The test on `service` comes first because a
// non-zero value also proves that the service table exists before its fields are read.
void PourChaqueDivisionDuServiceGEPCourant(TNetBase* base, const std::function<void(std::uint32_t)>& visiteur) {
  TNetGenre* services = TableDuGenre(base, "SERVICEGEP");
  TNetGenre* divisions = TableDuGenre(base, "DIVISIONGEP");
  const std::uint32_t service = rgCourant(base, "SERVICEGEP");
  std::uint32_t groupe = 0, cible = 0;
  if (service == 0 || divisions == nullptr || divisions->Curseur() == nullptr ||
      !LireNombreChampGenre(services, service, "TypeGroupe", groupe) ||
      !LireNombreChampGenre(services, service, "NumeroGroupe", cible) || cible == 0)
    return;
  const TPositionGardee garde(divisions);
  // TypeGroupe 0 means that NumeroGroupe already names a division, visited as it is, without going
  // up to its parent.
  if (groupe == 0) {
    if (divisions->AllerA(cible)) visiteur(cible);
    return;
  }
  (void)PourChaqueDivisionDeGroupe(base, cible, [&](std::uint32_t division) {
    // A part is replaced by its parent when the parent can be reached. For a group linked to parts
    // 11 and 12 of division 4 the visitor gets 4 twice, so a caller that adds things up must
    // expect repeats.
    const std::uint32_t parente = TDivisionGEP::DivisionParente(base, division);
    const std::uint32_t vue = parente != 0 && divisions->AllerA(parente) ? parente : division;
    visiteur(vue);
    return false;
  });
}

bool CreerRelationGroupeDivisionGEP(TNetBase* base, bool estGroupe, std::uint32_t groupe, std::uint32_t division,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o =
      OrdreGenreDeBase(GenreRelationGroupeDivisionGEP, base, "TOrdreCreerRelationGroupeDivisionGEP", mode);
  if (o != nullptr) {
    // Slots follow rgCreation. When no order could be made they are skipped, and the null goes on
    // to the execution call.
    o->SetBooleen(0, estGroupe);
    o->SetCardinal(1, groupe);
    o->SetCardinal(2, division);
  }
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}

bool CreerRelationGroupeDivisionGEPSurModele(TNetBase* base, const TypeRelationGroupeDivisionGEP& modele,
                                             TResultatParCode** resultat, std::uint8_t mode) {
  if (mode != 1)
    return CreerSurModeleGenre(GenreRelationGroupeDivisionGEP, base, "TOrdreCreerRelationGroupeDivisionGEPSurModele",
                               &modele, resultat, mode);
  // Mode 1 fills the order here instead of going through CreerSurModeleGenre. The model is copied
  // byte by byte into the order, which therefore does not depend on the caller's record
  // afterwards; this requires the record to stay a plain structure without pointers to owned data.
  auto* o = dynamic_cast<TOrdreGenreCreation*>(
      OrdreGenreDeBase(GenreRelationGroupeDivisionGEP, base, "TOrdreCreerRelationGroupeDivisionGEPSurModele", mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return ExecuterOrdreGenre(o, resultat);
}

// `forcer` travels as parameter 0 of the order, set through the callback beside the record number.
bool SupprimerRelationGroupeDivisionGEP(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                                        std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationGroupeDivisionGEP, base, "TOrdreSupprimerRelationGroupeDivisionGEP",
                                 numero, resultat, mode, [forcer](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool SupprimerTableauDeRelationsGroupeDivisionGEP(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                                  TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationGroupeDivisionGEP, base,
                                 "TOrdreSupprimerTableauDeRelationsGroupeDivisionGEP", numeros, resultat, mode);
}

}  // namespace brevanor
