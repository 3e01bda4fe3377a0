/*
 * Keeps the table of criteria that a series of calculations varies, and counts the failed courses
 * by which a timetable can be judged. The table lives in the application context and receives its
 * standard ranges when first requested. For a run, the Courant values are set in the table, then
 * AppliquerCombinaison writes them into the options, negating those of penalties. Criteria are
 * numbered from 1 while the arrays start at 0, hence the shifts by one; a standard criterion
 * writes the option bearing its own number.
 */
#include "engine/search/CriteresMultiCalcul.h"

#include <cstdlib>
#include <memory>
#include <set>

#include "engine/constraints/SourceCours.h"
#include "kernel/Traduire.h"
#include "model/orders/PaysLogiciel.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr const char* criteresCles[NombreCriteresMultiCalcul] = {
    "WinBouclFavoriserDemijourneeslibres", "WinBouclPenaliserLesTrousProfesseur", "WinBouclPenaliserLlesTrousClasse",
    "WinBouclLaisserLesTrousDemiheure",    "WinBouclFavoriserLesJourneesLibres",  "WinBouclFavoriserVoeuxRessource",
    "WinBouclFavoriserVoeuxCours",         "WinBouclRepartirLesMatieres",         "WinBouclCoursImpairSeq"};

// The standard range of each criterion. A start is a default of the option (negated for a
// penalty); an end of 0 is "the start"; criterion 4 starts at its current option instead.
struct TCritereStandard {
  TAffectationCritere Affecter;
  std::int32_t Fin;
  std::int32_t Pas;  // 0: minus the default of option 4
  std::int32_t Minimum;
  std::int32_t Maximum;
};
// Row i describes criterion i + 1. For criterion 2, a default option of -100 gives a start of 100,
// an end of 600 and a step of 50, so 11 values; the value 150 is then written into the options as
// -150.
constexpr TCritereStandard criteresStandards[NombreCriteresMultiCalcul] = {
    {TAffectationCritere::Valeur, 300, 50, 0, 1000}, {TAffectationCritere::Oppose, 600, 50, 0, 1000},
    {TAffectationCritere::Oppose, 0, 1, 0, 500},     {TAffectationCritere::Oppose, 0, 0, 0, 0},
    {TAffectationCritere::Valeur, 0, 1, 0, 100},     {TAffectationCritere::Valeur, 0, 1, 0, 500},
    {TAffectationCritere::Valeur, 0, 1, 0, 100},     {TAffectationCritere::Oppose, 0, 1, 0, 0},
    {TAffectationCritere::Oppose, 0, 1, 0, 500}};

constexpr std::int64_t criteresPlafondProduit = 100000;

std::int32_t criteresDebutStandard(std::size_t numero, const TOptionsCalcul& optionsBase,
                                   const TOptionsCalcul& defauts) {
  // Options are indexed by the criterion's number, whereas the standard rows need the number less
  // one.
  const std::int32_t option = numero == 4 ? optionsBase[4] : defauts[numero];
  return criteresStandards[numero - 1].Affecter == TAffectationCritere::Oppose ? -option : option;
}

// With an end equal to the start, the criterion has a single value and doesn't multiply the
// combinations until its range is widened.
std::int32_t criteresFinStandard(std::size_t numero, std::int32_t debut) {
  const std::int32_t fin = criteresStandards[numero - 1].Fin;
  return fin != 0 ? fin : debut;
}

struct TExtensionCriteres : TContexteApplication::IExtension {
  TCriteresMultiCalcul Criteres;
};
// Only the address of this constant serves as the key of the extension; its value is irrelevant.
const char criteresExtensionCle = 0;

}  // namespace

TOptionsCalcul OptionsCalculParDefautPays(std::uint8_t codePays) { return OptionsCalculPays(codePays); }

TOptionsCalcul OptionsCalculParDefautPays() { return OptionsCalculParDefautPays(CodePaysLogiciel()); }

void AffecterValeur(std::int32_t valeur, std::int32_t& cellule) { cellule = valeur; }
// The negation of the smallest value is itself, as the platform's arithmetic wraps.
void AffecterOppose(std::int32_t valeur, std::int32_t& cellule) {
  // The subtraction is done unsigned because negating the smallest signed value would be undefined
  // behaviour.
  cellule = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(valeur));
}

std::int64_t TCritereMultiCalcul::NombreValeurs() const {
  if (Pas <= 0) return 1;
  // The difference is taken in 64 bits so that distant bounds can't overflow. The division drops a
  // last incomplete step: 0 to 120 by 50 gives 120 / 50 + 1 = 3 values, namely 0, 50 and 100.
  return std::llabs(static_cast<std::int64_t>(Fin) - Debut) / Pas + 1;
}

void TCritereMultiCalcul::Ecrire(std::int32_t valeur, TOptionsCalcul& options) const {
  // A cell beyond the options is ignored rather than written out of bounds.
  if (Cellule >= options.size()) return;
  if (Affecter == TAffectationCritere::Oppose)
    AffecterOppose(valeur, options[Cellule]);
  else
    AffecterValeur(valeur, options[Cellule]);
}

// Only the names are set here. Until InitialiserCriteresStandard runs, every cell is 0, so all the
// criteria would write into option 0.
TCriteresMultiCalcul::TCriteresMultiCalcul() {
  for (std::size_t i = 0; i < Table.size(); ++i) {
    std::string texte;
    TraduireCle(criteresCles[i], texte);
    Table[i].Libelle = platform::PremiersCaracteres(texte, 255);
  }
}

void TCriteresMultiCalcul::InitialiserCriteresStandard(const TOptionsCalcul& optionsBase,
                                                       const TOptionsCalcul& defauts) {
  for (std::size_t numero = 1; numero <= Table.size(); ++numero) {
    TCritereMultiCalcul& c = Critere(numero);
    const TCritereStandard& s = criteresStandards[numero - 1];
    c.Cellule = static_cast<std::uint8_t>(numero);
    c.Debut = criteresDebutStandard(numero, optionsBase, defauts);
    c.Fin = criteresFinStandard(numero, c.Debut);
    // Only criterion 4 has a step of 0 in the standard table; its step is the default of option 4
    // with its sign changed.
    c.Pas = s.Pas != 0 ? s.Pas : -defauts[4];
    c.Affecter = s.Affecter;
  }
}

// Besides comparing, this call fills Minimum and Maximum, which InitialiserCriteresStandard leaves
// alone. The loop therefore goes on after a first difference, so that all nine criteria receive
// their reminder range.
bool TCriteresMultiCalcul::CriteresSontStandard(const TOptionsCalcul& defauts) {
  bool standard = true;
  for (std::size_t numero = 1; numero <= Table.size(); ++numero) {
    TCritereMultiCalcul& c = Critere(numero);
    const TCritereStandard& s = criteresStandards[numero - 1];
    c.Minimum = s.Minimum;
    c.Maximum = s.Maximum;
    // Criterion 4 starts from the base's own option, not from a country default, so there is no
    // fixed start to compare it with.
    if (numero == 4) continue;
    const std::int32_t debut = criteresDebutStandard(numero, defauts, defauts);
    if (c.Debut != debut || c.Fin != criteresFinStandard(numero, debut)) standard = false;
    if (numero <= 2 && c.Pas != s.Pas) standard = false;
  }
  return standard;
}

// The result is exact up to the ceiling and beyond it only tells that there are too many: after
// 400 x 300 = 120,000, the remaining factors are ignored. Stopping there also keeps the product
// far from overflowing 64 bits.
std::int64_t TCriteresMultiCalcul::NombreCombinaisonsCriteres() const {
  std::int64_t produit = 1;
  for (const TCritereMultiCalcul& c : Table)
    if (produit <= criteresPlafondProduit) produit *= c.NombreValeurs();
  return produit;
}

// Every criterion is written, even one with a single value, so Courant must be set for all nine
// beforehand; a Courant left at 0 puts 0 into its option.
void TCriteresMultiCalcul::AppliquerCombinaison(TOptionsCalcul& options) const {
  for (const TCritereMultiCalcul& c : Table) c.Ecrire(c.Courant, options);
}

void TCriteresMultiCalcul::RemettreCourantsAZero() {
  for (TCritereMultiCalcul& c : Table) c.Courant = 0;
}

TPlagesCriteres TCriteresMultiCalcul::Plages() const {
  TPlagesCriteres plages{};
  for (std::size_t i = 0; i < Table.size(); ++i) plages[i] = {Table[i].Debut, Table[i].Fin, Table[i].Pas};
  return plages;
}

std::array<std::int32_t, NombreCriteresMultiCalcul> TCriteresMultiCalcul::Courants() const {
  std::array<std::int32_t, NombreCriteresMultiCalcul> courants{};
  for (std::size_t i = 0; i < Table.size(); ++i) courants[i] = Table[i].Courant;
  return courants;
}

TCriteresMultiCalcul& CriteresMultiCalcul(TContexteApplication& contexte) {
  auto* extension = static_cast<TExtensionCriteres*>(contexte.Extension(&criteresExtensionCle));
  if (extension == nullptr) {
    auto nouvelle = std::make_unique<TExtensionCriteres>();
    TOptionsCalcul options{};
    // Without a current base of this type, the options stay at zero; that affects only criterion
    // 4, the others starting from the country defaults.
    if (auto* base = dynamic_cast<TNetBaseZoK*>(contexte.BaseCourante())) options = base->Infos().OptionsCalculs;
    nouvelle->Criteres.InitialiserCriteresStandard(options, OptionsCalculParDefautPays());
    extension = nouvelle.get();
    // The context takes ownership; the raw pointer taken just before stays valid because the
    // object itself doesn't move.
    contexte.DefinirExtension(&criteresExtensionCle, std::move(nouvelle));
  }
  return extension->Criteres;
}

TEchecsCalcul CompterEchecsSimplesEtComplexes(ISourceCours& source, std::uint8_t statut, TMotSemaines semaines) {
  TEchecsCalcul echecs;
  for (const std::uint32_t cours : source.TousLesCours()) {
    TCoursMoteur c;
    if (!source.LireCours(cours, c) || c.StatutCours != statut || c.Etat != EtatEnEchec || c.Parente == ParenteFils)
      continue;
    // Sets count distinct resources: a teacher present in two relations of the course counts once.
    std::set<std::uint32_t> professeurs, classes, parties;
    for (const std::uint32_t relation : source.RelationsDuCours(cours)) {
      TRelationMoteur r;
      if (!source.LireRelation(relation, r) || (r.Domaine & semaines) == 0) continue;
      if (r.Genre == GenreMoteurProfesseur) professeurs.insert(r.Ressource);
      if (r.Genre == GenreMoteurClasse) classes.insert(r.Ressource);
      if (r.Genre == GenreMoteurPartie) parties.insert(r.Ressource);
    }
    // Each kind is judged separately: one teacher, one class and one class part together still
    // make a simple failure, while two teachers are enough for a complex one.
    if (professeurs.size() > 1 || classes.size() > 1 || parties.size() > 1)
      ++echecs.Complexes;
    else
      ++echecs.Simples;
  }
  return echecs;
}

}  // namespace brevanor
