/*
 * Describes the "ALTERNANCE" kind to the generic table layer and reads its records.
 * GenreAlternance gathers the fields, indexes, checks, orders and hooks, and
 * InitialiserModuleAlternances must register it for the layer to know it. The TAlternance methods
 * get the base's table, mostly through Table, and answer 0, an empty value or false when the table
 * or the record is missing. The lookups that return a number leave the current record to the
 * caller, while the Chercher methods move it.
 */
#include "model/reference/year/Alternances.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/TablesComposition.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "model/reference/year/AlternancesInterne.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/reference/year/RelationsAlternances.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

using TAlt = TypeAlternance;
constexpr std::uint32_t altModule = ModuleAlternance;

constexpr std::array<std::uint8_t, 1> altCle3{altChCode};
constexpr std::array<std::uint8_t, 2> altCle4{altChNumerateur, altChCode};
constexpr std::array<std::uint8_t, 2> altCle5{altChDomaine, altChCode};
// The index numbers are used as literals by callers: NumeroDeCode searches index 3 with only Code
// filled in, so that key must remain the code alone. In indexes 4 and 5 the code comes second and
// orders the records that share a numerator or a domain.
constexpr std::array altIndex{TIndexGenre{3, altCle3, true}, TIndexGenre{4, altCle4, true},
                              TIndexGenre{5, altCle5, false}};

// The names of the frequency choices in dumps: "[a, b]" of the translated members.
std::string altTexteChoix(std::uint32_t valeur) { return LibelleEnsembleChoixFrequence(valeur); }

constexpr std::array altDump{
    TElementDump{"Code = '%s';", altChCode},
    TElementDump{"Numerateur = %d;", altChNumerateur},
    TElementDump{"ChoixFrequence = %s;", altChChoix, &altTexteChoix},
    TElementDump{"DomaineAlternance = %s;", altChDomaine},
};

// The model arrives as raw memory and is overwritten whole, so it must have room for sizeof(TAlt)
// bytes, the size declared as TailleMemoire.
void altInitialiserModele(TOrdreDBReseauModal*, void* modele) {
  const TAlt a = TAlternance::Initialiser();
  std::memcpy(modele, &a, sizeof a);
}

using BOA = BaseOrdreAbstrait;
// Each parameter is given with a width: the code has its maximum length, the other parameters have
// 0.
constexpr TOrdreAbstrait altAbstraits[] = {
    {"TOrdreCreerAlternancesParDefaut", BOA::Modal},
    {"TOrdreCreerAlternanceSurModele", BOA::Creation},
    {"TOrdreCreerAlternance", BOA::Creation,
     {{{"Code", LargeurCodeAlternance}, {"Numerateur", 0}, {"_ChoixFrequence", 0}}}},
    {"TOrdreSupprimerAlternance", BOA::Unitaire, {{{"ForcerSiParDefaut", 0}}}},
    {"TOrdreSupprimerTableauDAlternances", BOA::Tableau},
    {"TOrdreModifierCodeAlternance", BOA::Unitaire, {{{"Code", LargeurCodeAlternance}}}},
    {"TOrdreModifierNumerateurAlternance", BOA::Unitaire, {{{"Numerateur", 0}}}},
    {"TOrdreModifierChoixFrequenceAlternance", BOA::Unitaire, {{{"_ChoixFrequence", 0}}}},
    {"TOrdreModifierDomaineAlternanceAlternance", BOA::Unitaire, {{{"_DomaineAlternance", 0}}}},
    {"TOrdreReinitialiserAlternanceAnnuelleSiNecessaire", BOA::Unitaire},
    {"TOrdreReinitialiserTableauAlternancesAnnuellesSiNecessaire", BOA::Tableau},
};

}  // namespace

// Being constinit, the descriptor is ready before any dynamic initialisation runs, so everything
// it refers to must be a constant expression. The memory and wire sizes are separate values: a
// change to the record's fields must be checked against both.
constinit const TGenreTable GenreAlternance{
    .Nom = "ALTERNANCE",
    .ClasseTable = "TNetAlternance",
    .Module = altModule,
    .TailleMemoire = sizeof(TAlt),
    .TailleReseau = 20,
    .Champs = ChampsDesAlternances,
    .Index = altIndex,
    .Verificateurs = VerificateursDesAlternances,
    .Dump = altDump,
    .Ordres = OrdresDesAlternances,
    .InitialiserModele = &altInitialiserModele,
    .ApresDeclaration = &ApresDeclarationAlternances,
    .Fusionner = &FusionnerAlternance,
    .DefautsALaCreation = true,
};

std::span<const TOrdreAbstrait> OrdresAbstraitsAlternances() { return altAbstraits; }

TNetGenre* TAlternance::Table(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreAlternance);
  // A table without a cursor counts as no table, which is why the methods below use t->Curseur()
  // without testing it.
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

TypeAlternance TAlternance::Initialiser() { return TAlt{}; }

std::string TAlternance::CodeDe(const TypeAlternance& alternance) {
  TTexteCourt<3> borne = alternance.Code;
  // The length is cut down in a copy, so that a stored length above LargeurCodeAlternance cannot
  // make the reading run past the code, and the caller's record stays as it was.
  if (borne.Longueur > LargeurCodeAlternance) borne.Longueur = LargeurCodeAlternance;
  return LireTexteCourt(&borne);
}

bool TAlternance::Lire(TNetBase* base, std::uint32_t alternance, TypeAlternance& sortie) {
  TNetGenre* t = Table(base);
  // Number 0 stands for no record and is refused before the cursor is asked. The output is
  // meaningful only when the answer is true.
  return t != nullptr && alternance != 0 && TypeQo::LireArticle(t->Curseur(), alternance, &sortie);
}

bool TAlternance::Existe(TNetBase* base, std::uint32_t alternance) {
  TNetGenre* t = Table(base);
  return t != nullptr && alternance != 0 && t->Existe(alternance);
}

std::uint32_t TAlternance::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr ? t->NombreArticles() : 0;
}

std::uint32_t TAlternance::NumeroDeCode(TNetBase* base, std::string_view code) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return 0;
  TAlt cle;
  EcrireTexteCourt(&cle.Code, LargeurCodeAlternance, code);
  // The position is saved and restored around the search, so looking up a code does not disturb
  // the caller's current record. The two calls must stay paired, with no return between them.
  t->EmpilerPosition();
  const std::uint32_t n = t->ChercherCle(3, &cle);
  t->DepilerPosition();
  return n;
}

std::uint32_t TAlternance::NumeroVide(TNetBase* base) { return NumeroDeCode(base, {}); }

namespace {
// Number 0, the answer of a failed lookup, is refused here, so a search that finds nothing leaves
// the current record where it was.
bool altAller(TNetBase* base, std::uint32_t numero) {
  TNetGenre* t = TAlternance::Table(base);
  return t != nullptr && numero != 0 && t->AllerA(numero);
}
}  // namespace

bool TAlternance::ChercherParCode(TNetBase* base, std::string_view code) {
  return altAller(base, NumeroDeCode(base, code));
}
bool TAlternance::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  return altAller(base, NumeroDIdent(base, ident));
}
bool TAlternance::ChercherVide(TNetBase* base) { return altAller(base, NumeroVide(base)); }

std::uint32_t TAlternance::Ident(TNetBase* base, std::uint32_t alternance) {
  return TNetQo::IdentDeNumeroDe(Table(base), alternance);
}

std::uint32_t TAlternance::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

std::string TAlternance::Code(TNetBase* base, std::uint32_t alternance) {
  TAlt a;
  return Lire(base, alternance, a) ? CodeDe(a) : std::string();
}
std::uint32_t TAlternance::Numerateur(TNetBase* base, std::uint32_t alternance) {
  TAlt a;
  // A 0 may be the stored value or mean that the record could not be read; Existe tells the two
  // apart.
  return Lire(base, alternance, a) ? a.Numerateur : 0;
}
std::uint8_t TAlternance::ChoixFrequence(TNetBase* base, std::uint32_t alternance) {
  TAlt a;
  return Lire(base, alternance, a) ? a.ChoixFrequence : 0;
}
TypeDomaineHebdomadaire TAlternance::Semaines(TNetBase* base, std::uint32_t alternance) {
  TAlt a;
  return Lire(base, alternance, a) ? a.DomaineAlternance : TypeDomaineHebdomadaire{};
}

// Answers true only when the visitor stopped the walk by returning true; a walk that reaches the
// end and a missing table both give false.
bool TAlternance::PourChaque(TNetBase* base, std::int32_t index,
                             const std::function<bool(std::uint32_t, const TypeAlternance&)>& visiteur) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  // The numbers in index order first (the visitor may change the table): on the stack for
  // the usual counts.
  const std::uint32_t nombre = t->NombreArticles();
  // The array is left uninitialised because the span covers just the entries filled below. 256
  // records still fit here; from 257 the vector is used instead.
  std::array<std::uint32_t, 256> pile;
  std::vector<std::uint32_t> tas;
  if (nombre > pile.size()) tas.resize(nombre);
  const std::span<std::uint32_t> numeros(nombre > pile.size() ? tas.data() : pile.data(), nombre);
  // Positions in an index start at 1, so position p goes to element p - 1.
  for (std::uint32_t p = 1; p <= nombre; ++p) numeros[p - 1] = TypeQo::ArticleALaPosition(t->Curseur(), p, index);
  for (std::uint32_t n : numeros) {
    TAlt a;
    // Each record is read again just before its visit, so the visitor sees earlier changes, and
    // records deleted in the meantime are skipped. Records added during the walk are not visited,
    // as their numbers are not in the list.
    if (n == 0 || !TypeQo::LireArticle(t->Curseur(), n, &a)) continue;
    if (visiteur(n, a)) return true;
  }
  return false;
}

std::uint32_t TAlternance::NombreSemainesAnnee(TNetBase* base) { return NombreSemainesAnneeAlternances(base); }

std::string TAlternance::Texte(TNetBase* base, std::uint32_t alternance, std::uint32_t champs,
                               std::string_view suffixe, std::int32_t retrait, std::int32_t profondeur,
                               bool parIdent) {
  // This goes to TableDuGenre directly, so unlike the other readers it does not require a cursor.
  TNetGenre* t = TableDuGenre(base, GenreAlternance);
  return t != nullptr ? DecrireArticle(t, alternance, champs, suffixe, retrait, profondeur, parIdent) : std::string();
}

void InitialiserModuleAlternances() { (void)EnregistrerGenre(GenreAlternance); }

}  // namespace brevanor
