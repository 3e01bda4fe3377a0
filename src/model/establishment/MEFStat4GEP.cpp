// The MEF-STAT4 codes and the GEP division-MEF links on the generic kind pattern: the codes'
// layout before 11.0.1.0 (IndemnitePP read as true), their deletion that takes the code off the
// GEP MEFs in its own mode, the links' checks and walks.
#include "model/establishment/MEFStat4GEP.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"

namespace brevanor {

namespace {

// ---------------------------------------------------------------------------
// MEF-STAT4 codes

using TMs = TypeMEFStat4GEP;

enum : std::uint8_t { msIdent, msCode, msIndemnite };
// The entries must stay in the order of the enum, since the keys, the dump and the old layout name
// fields by position. The code begins at 4 and the flag at 9, which leaves the code five bytes.
constexpr std::array msChamps{
    ChampEntier("Ident", offsetof(TMs, Ident), 0),
    ChampTexte("Code", offsetof(TMs, Code), 4, LongueurCodeMEFStat4),
    ChampBooleen("IndemnitePP", offsetof(TMs, IndemnitePP), 9),
};
// The code alone forms index 3, so ChercherMEFStat4GEPParCode needs to fill in nothing else to
// search it.
constexpr std::array<std::uint8_t, 1> msCle3{msCode};
constexpr std::array msIndex{TIndexGenre{3, msCle3, true}};
constexpr std::array msDump{TElementDump{"Code = '%s';", msCode},
                            TElementDump{.Format = "IndemnitePP = '%s';", .Champ = msIndemnite, .Texte = &MotBooleenDump}};

// Before 11.0.1.0 (the four numbers compared) the flag's byte is not read: every code has it.
constexpr std::array<std::int32_t, 3> msAvant1101{0, 4, -1};
// Supplies the flag that the old layout leaves out; both it and msInitialiserModele give 1, so old
// codes and new models start alike.
void msCompleter1101(void* memoire) { static_cast<TMs*>(memoire)->IndemnitePP = 1; }
constexpr std::array msAnciennes{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = TailleReseauMEFStat4GEP, .Decalages = msAvant1101,
                   .ReleaseBorne = 1, .Completer = &msCompleter1101, .NombresCompares = 4, .BuildBorne = 0},
};

void msInitialiserModele(TOrdreDBReseauModal*, void* modele) { static_cast<TMs*>(modele)->IndemnitePP = 1; }

// Missing 3; the GEP MEFs naming the code get none through their array order, run locally in
// the deletion's mode (a refusal: 9 with the code); then, unless checking only, the code.
TResultat* msSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleMEFStat4GEP, 9, n, [&] {
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    // A table that is absent or has no cursor is reported with the same code as a missing article,
    // carrying the number asked for.
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    TMs article;
    // The article is copied out of the table, so the code stays valid whatever the order run on
    // the MEFs does to the table's current article.
    std::memcpy(&article, t->Article(), sizeof article);
    const std::string code = LireTexteCourt(&article.Code);
    // The MEFs are listed by the code's text, not by the article's number. The list has to be
    // complete before the order below changes the codes it was built from.
    std::vector<std::uint32_t> mefs;
    (void)ListeMEFGEPDeCodeMEFStat4(o->Base(), code, mefs);
    ExecuterSurReferencants(o, "MEFGEP", "TOrdreModifierCodeMEFStat4TableauMEFsGEP", mefs,
                            [](TOrdreDBReseauModal* m) { m->SetChaine(0, ""); }, 9, n);
    // This exit comes after the order on the MEFs, so a check without writing still meets every
    // refusal that order can raise.
    if (!o->AvecEcriture()) return;
    // The article is selected again, so that the deletion does not depend on where the nested
    // order left the table.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// Gives the order's parameters their fields: string 0, which CreerMEFStat4GEP sets, is the code.
constexpr std::array<std::uint8_t, 1> msCreation{msCode};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> msC{msChamps};
// The functions further down ask for these orders by name as plain strings, so a renamed class
// must be changed in both places. Deletion is the one form here with its own routine, because the
// MEFs refer to a code by its text and must be handled first. The field and label at the end of
// the last row tell the general ModifierChamp form what to change.
constinit const TClasseOrdreGenre msOrdres[] = {
    {"TOrdreCreerMEFsStat4GEPParDefaut", &GenreMEFStat4GEP, msC, F::ParDefaut},
    {"TOrdreCreerMEFStat4GEPSurModele", &GenreMEFStat4GEP, msC, F::CreerSurModele},
    {"TOrdreCreerMEFStat4GEP", &GenreMEFStat4GEP, msC, F::Creer, -1, nullptr, nullptr, msCreation},
    {"TOrdreSupprimerMEFStat4GEP", &GenreMEFStat4GEP, msC, F::Supprimer, -1, nullptr, nullptr, {}, &msSupprimer},
    {"TOrdreModifierIndemnitePPMEFStat4GEP", &GenreMEFStat4GEP, msC, F::ModifierChamp, msIndemnite, "IndemnitePP"},
};

// Hides a table that has no cursor, so the functions below need a single null test before they use
// it.
TNetGenre* msTable(TNetBase* base) {
  TNetGenre* t = TableMEFStat4GEP(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// ---------------------------------------------------------------------------
// Division-MEF links

using TRd = TypeRelationDivisionMEFGEP;

enum : std::uint8_t { rdIdent, rdDivision, rdMEF };
// The cascade on NumeroMEF names the array deletion order by its string, which must match an entry
// of rdOrdres. The field order must follow the enum, as for the codes.
constexpr std::array rdChamps{
    ChampEntier("Ident", offsetof(TRd, Ident), 0),
    ChampReference("NumeroDivision", offsetof(TRd, NumeroDivision), 4, "DIVISIONGEP", "Division GEP Inexistante", 87,
                   true),
    EnCascade(ChampReference("NumeroMEF", offsetof(TRd, NumeroMEF), 8, "MEFGEP", "MEF GEP Inexistante", 88, true),
              "TOrdreSupprimerTableauDeRelationsDivisionMEFGEP"),
};
// The two indexes hold the same pairs in opposite orders. For the links (2,7), (2,9) and (5,7),
// written as division and MEF, index 3 keeps the two links of division 2 together, while index 4
// keeps together the two links of MEF 7. RelationsDeDivision and RelationsDuMEF each depend on the
// index that starts with their own field.
constexpr std::array<std::uint8_t, 2> rdCle3{rdDivision, rdMEF};
constexpr std::array<std::uint8_t, 2> rdCle4{rdMEF, rdDivision};
constexpr std::array rdIndex{TIndexGenre{3, rdCle3, true}, TIndexGenre{4, rdCle4, false}};
constexpr std::array rdDump{TElementDump{"DivisionGEP = %d;", rdDivision}, TElementDump{"MEFGEP = %d;", rdMEF}};
// Both checks name the deletion of the single link as their correction: a link has no content
// besides its two ends, so nothing else is lost with it.
constexpr std::array rdVerificateurs{
    TVerificateurGenre{.Champ = rdDivision, .Message = "NumeroDivision",
                       .ClasseCorrection = "TOrdreSupprimerRelationDivisionMEFGEP"},
    TVerificateurGenre{.Champ = rdMEF, .Message = "NumeroMEF", .ClasseCorrection = "TOrdreSupprimerRelationDivisionMEFGEP"},
};

// The order matters: cardinal 0 of the creation order is the division and cardinal 1 the MEF, as
// CreerRelationDivisionMEFGEP sets them.
constexpr std::array<std::uint8_t, 2> rdCreation{rdDivision, rdMEF};
constexpr std::span<const TChampGenre> rdC{rdChamps};
constinit const TClasseOrdreGenre rdOrdres[] = {
    {"TOrdreCreerRelationsDivisionMEFGEPParDefaut", &GenreRelationDivisionMEFGEP, rdC, F::ParDefaut},
    {"TOrdreCreerRelationDivisionMEFGEPSurModele", &GenreRelationDivisionMEFGEP, rdC, F::CreerSurModele},
    {"TOrdreCreerRelationDivisionMEFGEP", &GenreRelationDivisionMEFGEP, rdC, F::Creer, -1, nullptr, nullptr,
     rdCreation},
    {"TOrdreSupprimerRelationDivisionMEFGEP", &GenreRelationDivisionMEFGEP, rdC, F::Supprimer},
    {"TOrdreSupprimerTableauDeRelationsDivisionMEFGEP", &GenreRelationDivisionMEFGEP, rdC, F::SupprimerTableau, -1,
     nullptr, "TOrdreSupprimerRelationDivisionMEFGEP"},
};

TNetGenre* rdTable(TNetBase* base) {
  TNetGenre* t = TableRelationDivisionMEFGEP(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// Shared by the creations of codes and of links. Mode 1 runs the order with ExecuterOrdreGenre,
// the other modes with ExecuterCreationGenre. The order is handed on even when it is null; callers
// only skip filling in its parameters.
bool rdCreer(TOrdreDBReseauModal* o, std::uint8_t mode, TResultatParCode** resultat) {
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}

}  // namespace

constinit const TGenreTable GenreMEFStat4GEP{
    .Nom = "MEFSTAT4GEP",
    .ClasseTable = "TNetMEFStat4GEP",
    .Module = ModuleMEFStat4GEP,
    .TailleMemoire = sizeof(TMs),
    .TailleReseau = TailleReseauMEFStat4GEP,
    .Champs = msChamps,
    .Index = msIndex,
    .Dump = msDump,
    .Anciennes = msAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = msOrdres,
    .InitialiserModele = &msInitialiserModele,
};

constinit const TGenreTable GenreRelationDivisionMEFGEP{
    .Nom = "RELATIONDIVISIONMEFGEP",
    .ClasseTable = "TNetRelationDivisionMEFGEP",
    .Module = ModuleRelationDivisionMEFGEP,
    .TailleMemoire = sizeof(TRd),
    .TailleReseau = TailleReseauRelationDivisionMEFGEP,
    .Champs = rdChamps,
    .Index = rdIndex,
    .Verificateurs = rdVerificateurs,
    .Dump = rdDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rdOrdres,
};

void InitialiserMEFStat4GEP() {
  (void)EnregistrerGenre(GenreMEFStat4GEP);
  (void)EnregistrerGenre(GenreRelationDivisionMEFGEP);
}

TNetGenre* TableMEFStat4GEP(TNetBase* base) { return TableDuGenre(base, GenreMEFStat4GEP.Nom); }

// On success the code found is the table's current article, which CodeMEFStat4GEPCourant and
// IndemnitePPMEFStat4GEPCourant then read. Use ExisteMEFStat4GEP when the position must not move.
bool ChercherMEFStat4GEPParCode(TNetBase* base, std::string_view code) {
  TNetGenre* t = msTable(base);
  if (t == nullptr) return false;
  TMs cle;
  EcrireTexteCourt(&cle.Code, LongueurCodeMEFStat4, code);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

bool ExisteMEFStat4GEP(TNetBase* base, std::string_view code) {
  // The search below moves the table to the code it finds; the guard brings the former position
  // back once the answer is known.
  const TPositionGardee garde(msTable(base));
  return ChercherMEFStat4GEPParCode(base, code);
}

TypeMEFStat4GEP InitialiserArticleMEFStat4GEP() { return {}; }

// Number 0 and numbers without an article are turned away before the cursor is read, so callers
// may pass a number they have not checked.
bool LireMEFStat4GEP(TNetBase* base, std::uint32_t numero, TypeMEFStat4GEP& article) {
  TNetGenre* t = msTable(base);
  return t != nullptr && numero != 0 && t->Existe(numero) && TypeQo::LireArticle(t->Curseur(), numero, &article);
}

namespace {
// The current number is passed on unchecked, because LireMEFStat4GEP already refuses 0 and missing
// articles.
bool msCourant(TNetBase* base, TypeMEFStat4GEP& article) {
  TNetGenre* t = msTable(base);
  return t != nullptr && LireMEFStat4GEP(base, TypeQo::ArticleCourant(t->Curseur()), article);
}
}  // namespace

std::string CodeMEFStat4GEPCourant(TNetBase* base) {
  TypeMEFStat4GEP a;
  return msCourant(base, a) ? LireTexteCourt(&a.Code) : std::string();
}

// An empty text means that there is no current code, which keeps that case apart from the
// translated word for false.
std::string IndemnitePPMEFStat4GEPCourant(TNetBase* base) {
  TypeMEFStat4GEP a;
  if (!msCourant(base, a)) return {};
  std::string texte;
  TraduireCle(a.IndemnitePP != 0 ? "WinConst/Vrai" : "WinConst/Faux", texte);
  return texte;
}

// Mode 1 needs the order object itself, so the model is placed in it by hand; the other modes
// leave that to CreerSurModeleGenre.
bool CreerMEFStat4GEPSurModele(TNetBase* base, const TypeMEFStat4GEP& modele, TResultatParCode** resultat,
                               std::uint8_t mode) {
  if (mode != 1)
    return CreerSurModeleGenre(GenreMEFStat4GEP, base, "TOrdreCreerMEFStat4GEPSurModele", &modele, resultat, mode);
  auto* o = dynamic_cast<TOrdreGenreCreation*>(
      OrdreGenreDeBase(GenreMEFStat4GEP, base, "TOrdreCreerMEFStat4GEPSurModele", mode));
  if (o != nullptr) {
    // The model travels as the raw bytes of the structure, so TypeMEFStat4GEP must stay a plain
    // record without pointers or owned memory.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return ExecuterOrdreGenre(o, resultat);
}

bool CreerMEFStat4GEP(TNetBase* base, std::string_view code, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreMEFStat4GEP, base, "TOrdreCreerMEFStat4GEP", mode);
  // The code is fitted to the same length that ChercherMEFStat4GEPParCode uses for its key, so
  // that creation and search work with the same limit.
  if (o != nullptr) o->SetChaine(0, TexteCoupe(code, LongueurCodeMEFStat4));
  return rdCreer(o, mode, resultat);
}

bool SupprimerMEFStat4GEP(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                          std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreMEFStat4GEP, base, "TOrdreSupprimerMEFStat4GEP", numero, resultat, mode,
                                 [forcer](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

// Boolean 0 is the new value of the flag here, whereas in the deletion order the same slot carries
// forcer.
bool ModifierIndemnitePPMEFStat4GEP(TNetBase* base, std::uint32_t numero, bool indemnite, TResultatParCode** resultat,
                                    std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreMEFStat4GEP, base, "TOrdreModifierIndemnitePPMEFStat4GEP", numero, resultat,
                                 mode, [indemnite](TOrdreDBReseauModal* o) { o->SetBooleen(0, indemnite); });
}

TNetGenre* TableRelationDivisionMEFGEP(TNetBase* base) { return TableDuGenre(base, GenreRelationDivisionMEFGEP.Nom); }

// Both ends must be given, since the search is for the exact pair in index 3; when it is found,
// the link becomes the current article.
bool ChercherRelationDivisionMEFGEP(TNetBase* base, std::uint32_t division, std::uint32_t mef) {
  TNetGenre* t = rdTable(base);
  if (t == nullptr) return false;
  TRd cle;
  cle.NumeroDivision = division;
  cle.NumeroMEF = mef;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

// The numbers answered are those of the links, not of the MEFs; PourChaqueMEFDeDivision uses them
// to reach the MEFs.
std::vector<std::uint32_t> RelationsDeDivision(TNetBase* base, std::uint32_t division) {
  return ArticlesReferencantSelonIndex(rdTable(base), 3, "NumeroDivision", division);
}

std::vector<std::uint32_t> RelationsDuMEF(TNetBase* base, std::uint32_t mef) {
  return ArticlesReferencantSelonIndex(rdTable(base), 4, "NumeroMEF", mef);
}

// The list of links is built before the walk starts, so links that the visitor creates or deletes
// do not alter the list being walked. The MEF table and the field "NumeroMEF" tell the walk where
// each link leads.
bool PourChaqueMEFDeDivision(TNetBase* base, std::uint32_t division,
                             const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(rdTable(base), RelationsDeDivision(base, division), visiteur,
                                TableDuGenre(base, "MEFGEP"), "NumeroMEF");
}

// The mirror of the walk above: it starts from index 4 and follows "NumeroDivision" to the
// divisions.
bool PourChaqueDivisionDuMEF(TNetBase* base, std::uint32_t mef, const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(rdTable(base), RelationsDuMEF(base, mef), visiteur, TableDuGenre(base, "DIVISIONGEP"),
                                "NumeroDivision");
}

bool CreerRelationDivisionMEFGEP(TNetBase* base, std::uint32_t division, std::uint32_t mef,
                                 TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o =
      OrdreGenreDeBase(GenreRelationDivisionMEFGEP, base, "TOrdreCreerRelationDivisionMEFGEP", mode);
  // Parameters are set only on an order that was obtained; rdCreer receives the pointer either way
  // and gives the result.
  if (o != nullptr) {
    o->SetCardinal(0, division);
    o->SetCardinal(1, mef);
  }
  return rdCreer(o, mode, resultat);
}

// Boolean 0, the slot that SupprimerMEFStat4GEP fills from forcer, is fixed to false, so callers
// are offered no such choice for a link.
bool SupprimerRelationDivisionMEFGEP(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationDivisionMEFGEP, base, "TOrdreSupprimerRelationDivisionMEFGEP", numero,
                                 resultat, mode, [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); });
}

// All the numbers go into a single order, the same class that the cascade from the MEFs names,
// rather than into one deletion order per link made here.
bool SupprimerRelationsDivisionMEFGEP(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                      TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationDivisionMEFGEP, base, "TOrdreSupprimerTableauDeRelationsDivisionMEFGEP",
                                 numeros, resultat, mode);
}

}  // namespace brevanor
