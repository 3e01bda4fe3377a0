/*
 * Fills, reads, changes and restores the settings record of a base. A typical setter checks its
 * index, puts the value in its stored form and hands AppliquerReglage the equality test, a maker
 * for the order and a direct write; the order serves the current base's record. Defaults start
 * from the country's values and, when one is given, a grid model, and PasParJour is computed
 * before the tables and blocks sized by it. The functions that size the grid and trim the working
 * days also serve as steps of a record's reading. InitialiserReglagesBase has to run before a base
 * is created or read for this to take effect.
 */
#include "model/settings/ReglagesBase.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>

#include "core/objects/Duree.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/ParametreColor.h"
#include "model/orders/PaysLogiciel.h"
#include "model/settings/DemiPension.h"
#include "model/settings/DemiPensionAcces.h"
#include "model/settings/HeuresPlaces.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/InfosBase.h"
#include "platform/Dates.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Times are fractions of a day, so one hour is 1/24; CalculerDimensionsGrille and
// ErreurModeleGrille multiply such a value by 1440 to get minutes.
constexpr double reglagesUneHeure = 1.0 / 24;

bool reglagesDemiPensionActive(const TypeInfosBase& infos) { return DemiPensionActive(infos.DemiPension); }

// Half-board off until the grid's place times give its record (reglagesHeuresGrille).
void reglagesInitialiserDemiPension(TypeInfosBase& infos) { infos.DemiPension.fill(0); }

// The tables of the grid: the place times (PasParJour + 1 a edge) and the sequence names.
void reglagesTablesGrille(TypeInfosBase& infos) {
  // A day has one more edge than it has places (8 places, 9 edges), hence the + 1. A table that is
  // already long enough is left alone, so a record going to a smaller grid must have its tables
  // cleared first, as AppliquerModeleGrilleInitial does.
  if (infos.LibellesHoraires[0].size() < std::size_t{infos.PasParJour} + 1) AllouerHeuresPlaces(infos);
  if (infos.Sequences.size() < infos.PasParJour) infos.Sequences.resize(infos.PasParJour);
}

// The working days of a school week that starts on that weekday: every day but Sunday.
std::uint8_t reglagesJoursOuvresDefaut(std::uint32_t premierJourSemaine) {
  // Bit j stands for the j-th day from the start of the school week, not for a fixed weekday.
  // Weekday 1 being Sunday, a week that starts on 2 gives 0x3F (bit 6 clear) and one that starts
  // on 1 gives 0x7E (bit 0 clear).
  std::uint8_t jours = 0;
  for (std::uint32_t j = 0; j < 7; ++j)
    if ((premierJourSemaine + 6 + j) % 7 + 1 != 1) jours = static_cast<std::uint8_t>(jours | (1u << j));
  return jours;
}

// The dates the school-year walks accept: years 1900 to 2200.
bool reglagesDateAcceptee(double date) {
  // What happens to a refused date is the caller's choice: AnneeDebutScolaire answers 0,
  // AjusterAnneeScolaire leaves the record alone and InitialiserAnneeScolaireDefaut takes another
  // day.
  return std::isfinite(date) && date >= platform::EncoderDate(1900, 1, 1) && date <= platform::EncoderDate(2200, 12, 31);
}

// Moves the day by `pas` (+1 or -1) until its weekday is `jour`: at most six steps.
double reglagesVersJour(double date, std::uint32_t jour, double pas) {
  // The count also ends the walk when no weekday can match, such as a first weekday of 0 in a
  // record: the date then stops seven days away instead of moving for ever.
  for (int k = 0; k < 7 && static_cast<std::uint32_t>(platform::JourDeLaSemaine(date)) != jour; ++k) date += pas;
  return date;
}

// The value kinds of the settings by genre: the record's table, the order, the value's
// parameter and its comparison.
template <class T>
struct TGenreReglage;
// A specialisation gives reglagesParGenre what differs between kinds: the order class, the table,
// the stored form, the comparison and the way parameter 1 is filled. The primary template has no
// body, so a kind without a specialisation does not compile.
template <>
struct TGenreReglage<bool> {
  static constexpr const char* Ordre = "TOrdreModifierParametreBoolean";
  static auto& Tableau(TypeInfosBase& i) { return i.Booleens; }
  static std::uint8_t Stocker(bool v) { return v ? 1 : 0; }
  // Bytes are compared as truth values: a stored 255 equals a new 1, so setting true over it makes
  // no order.
  static bool Egal(std::uint8_t a, std::uint8_t b) { return (a != 0) == (b != 0); }
  static void Poser(TOrdreParametre& o, std::uint8_t v) { o.SetBooleen(1, v != 0); }
};
template <>
struct TGenreReglage<std::int32_t> {
  static constexpr const char* Ordre = "TOrdreModifierParametreInteger";
  static auto& Tableau(TypeInfosBase& i) { return i.Entiers; }
  static std::int32_t Stocker(std::int32_t v) { return v; }
  static bool Egal(std::int32_t a, std::int32_t b) { return a == b; }
  static void Poser(TOrdreParametre& o, std::int32_t v) { o.SetEntier(1, v); }
};
template <>
struct TGenreReglage<std::uint32_t> {
  static constexpr const char* Ordre = "TOrdreModifierParametreCardinal";
  static auto& Tableau(TypeInfosBase& i) { return i.Cardinaux; }
  static std::uint32_t Stocker(std::uint32_t v) { return v; }
  static bool Egal(std::uint32_t a, std::uint32_t b) { return a == b; }
  static void Poser(TOrdreParametre& o, std::uint32_t v) { o.SetCardinal(1, v); }
};
// Date-times and durations are both stored as double, so a specialisation on the value type could
// not tell them apart; they are separate structs instead.
struct TGenreDateHeure {
  static constexpr const char* Ordre = "TOrdreModifierParametreTDateTime";
  static auto& Tableau(TypeInfosBase& i) { return i.DatesHeures; }
  static double Stocker(double v) { return v; }
  static bool Egal(double a, double b) { return a == b; }
  static void Poser(TOrdreParametre& o, double v) { o.SetDateHeure(1, v); }
};
struct TGenreDuree {
  static constexpr const char* Ordre = "TOrdreModifierParametreTypeDuree";
  static auto& Tableau(TypeInfosBase& i) { return i.Durees; }
  static double Stocker(double v) { return v; }
  // Durations are compared as TDuree and not as raw doubles. The order carries them in their
  // stored TDuree form, while the in-place write keeps the double as given.
  static bool Egal(double a, double b) { return TDuree::Egal(TDuree(a), TDuree(b)); }
  static void Poser(TOrdreParametre& o, double v) { o.SetDuree(1, TypeDureeStockee::VersStockee(TDuree(v))); }
};
struct TGenreTexte {
  static constexpr const char* Ordre = "TOrdreModifierParametreString";
  static auto& Tableau(TypeInfosBase& i) { return i.Textes; }
  static bool Egal(const std::string& a, const std::string& b) { return a == b; }
  static void Poser(TOrdreParametre& o, const std::string& v) { o.SetChaine(1, v); }
};

// The setter rule for a setting by genre, the value already in its stored form.
template <class G, class V>
TResultatReglage reglagesParGenre(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t indice,
                                  const V& valeur) {
  // An index outside the table answers null, the same answer as an unchanged value. The order
  // carries the value as parameter 1 and the index as integer parameter 2, and its class has to
  // read them at those positions.
  auto& tableau = G::Tableau(infos);
  if (!IndiceReglageValide(indice, tableau.size())) return nullptr;
  return AppliquerReglage(
      contexte, infos, G::Egal(tableau[indice], valeur),
      [&] {
        TOrdreParametre* o = CreerOrdreParametre(&contexte, G::Ordre);
        if (o != nullptr) {
          G::Poser(*o, valeur);
          o->SetEntier(2, static_cast<std::int32_t>(indice));
        }
        return o;
      },
      [&] { tableau[indice] = valeur; });
}

// An order of that class with its block (a model order).
TOrdreParametre* reglagesOrdreModele(TContexteApplication& contexte, std::string_view classe,
                                     std::span<const std::uint8_t> bloc) {
  // A null order is passed on as null, which ExecuterOrdreReglage takes as nothing to run.
  TOrdreParametre* o = CreerOrdreParametre(&contexte, classe);
  if (o != nullptr) DefinirModele(*o, bloc);
  return o;
}

std::array<std::uint8_t, 44> reglagesOctetsOptions(const std::array<std::int32_t, 11>& valeurs) {
  // Eleven options of four bytes fill the 44 bytes. SetOptionsCalcul uses this form for both its
  // comparison and its order.
  std::array<std::uint8_t, 44> octets{};
  for (std::size_t i = 0; i < valeurs.size(); ++i) reglages_detail::EcrireLE(octets.data() + 4 * i, valeurs[i]);
  return octets;
}

// A member of a record chosen by number, among N of them: its rule, or nothing for a number
// outside.
template <template <std::size_t> class Champ, std::size_t N, class V, std::size_t... K>
TResultatReglage reglagesChampNumero(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t numero,
                                     const V& valeur, std::index_sequence<K...>) {
  TResultatReglage r;
  // The number is known at run time but the field is a template argument, so the fold below
  // compares the number with every K from 0 to N - 1. One K matches, and one SetChamp runs: number
  // 2 among 3 runs the setter of Champ<2>.
  if (!IndiceReglageValide(numero, N)) return r;
  ((numero == K ? (void)(r = SetChamp<Champ<K>>(contexte, infos, valeur)) : (void)0), ...);
  return r;
}
template <template <std::size_t> class Champ, std::size_t N, class V>
TResultatReglage reglagesChampNumero(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t numero,
                                     const V& valeur) {
  return reglagesChampNumero<Champ, N>(contexte, infos, numero, valeur, std::make_index_sequence<N>{});
}
template <template <std::size_t> class Champ, std::size_t N, class R, std::size_t... K>
R reglagesLireNumero(const TypeInfosBase& infos, std::uint32_t numero, std::index_sequence<K...>) {
  // The reading counterpart of reglagesChampNumero. R{} is the answer for a number outside: false,
  // 0 or an empty text, depending on R.
  R r{};
  if (!IndiceReglageValide(numero, N)) return r;
  ((numero == K ? (void)(r = LireChamp<Champ<K>>(infos)) : (void)0), ...);
  return r;
}
template <template <std::size_t> class Champ, std::size_t N, class R>
R reglagesLireNumero(const TypeInfosBase& infos, std::uint32_t numero) {
  return reglagesLireNumero<Champ, N, R>(infos, numero, std::make_index_sequence<N>{});
}

// The bounds setter: member M of an option's bounds.
TResultatReglage reglagesBorne(TContexteApplication& contexte, TBornesOption& element, std::size_t membre,
                               std::int32_t valeur) {
  if (element[membre] == valeur) return nullptr;
  // The element is looked up by address in the current base's table, which gives the one-based
  // number that the order needs (the second entry is option 2). An element not found there,
  // whether another base's or a loose copy, keeps option 0 and is written in place.
  TypeInfosBase* courante = InfosBases(contexte, -1);
  std::int32_t option = 0;
  if (courante != nullptr)
    for (std::size_t k = 0; k < courante->BornesOptionsMultiCalcul.size(); ++k)
      if (&courante->BornesOptionsMultiCalcul[k] == &element) option = static_cast<std::int32_t>(k) + 1;
  if (option == 0) {
    element[membre] = valeur;
    return nullptr;
  }
  // The order carries the three bounds together, so the change is made in a copy and the element
  // itself is not touched here.
  TBornesOption copie = element;
  copie[membre] = valeur;
  return EnvoyerBornesOptionsMultiCalcul(contexte, option, copie);
}

// The copy of a record kept around an operation that may be undone: one per context.
struct TCopieInfosBase {
  std::optional<TypeInfosBase> Copie;
};
// The address is what counts: it is the key of this state in TEtatsParBase, and the value is not
// read. Saving and restoring have to use the same key and the same number below to find the same
// copy.
const char reglagesCleCopie = 0;
constexpr std::int32_t reglagesNumeroCopie = 3;

// The steps of the reading of a record.
double reglagesAujourdhui(TNetBaseZoK* base) {
  // A null base, or one without a context, takes today from the platform's clock.
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  return contexte != nullptr ? contexte->Maintenant() : platform::MaintenantDateHeure();
}
void reglagesLectureInitialiser(TNetBaseZoK* base, TypeInfosBase& infos) {
  InitialiserInfosBase(infos, reglagesAujourdhui(base));
}
// This step must come before the one that makes the tables, which are sized by the PasParJour
// computed here from the grid just read.
void reglagesLectureGrille(TNetBaseZoK*, TypeInfosBase& infos) { CalculerDimensionsGrille(infos); }
void reglagesLectureAnnee(TNetBaseZoK*, TypeInfosBase& infos) { AjusterAnneeScolaire(infos); }
void reglagesLectureJoursOuvres(TNetBaseZoK*, TypeInfosBase& infos) { AjusterJoursOuvres(infos); }
void reglagesLectureTablesGrille(TNetBaseZoK*, TypeInfosBase& infos) { reglagesTablesGrille(infos); }
// A new base has no context at hand when its record is made: today from the platform's clock.
// A new base's record: the country's defaults, then the grid of the initial settings record
// the creation was given (kept in the record), when it holds a valid one.
void reglagesCreation(TypeInfosBase& infos) {
  // The span is a view into the record, and InitialiserInfosBase without a model replaces the
  // whole record, so the bytes are copied out first and put back after.
  // AppliquerModeleGrilleInitial then reads them from the record again; if it refuses them, the
  // country's defaults stay.
  const std::span<const std::uint8_t> lu = BlocReglages(infos, ProprietaireBlocReglages::ParametresInitiaux);
  const std::vector<std::uint8_t> initiaux(lu.begin(), lu.end());
  const double aujourdhui = platform::MaintenantDateHeure();
  InitialiserInfosBase(infos, aujourdhui);
  if (initiaux.empty()) return;
  DefinirBlocReglages(infos, ProprietaireBlocReglages::ParametresInitiaux, initiaux);
  (void)AppliquerModeleGrilleInitial(infos, aujourdhui);
}

// Reads without a bounds check: the caller must have tested the block's size, as
// DecoderModeleGrille does.
template <class T>
T reglagesLireStocke(std::span<const std::uint8_t> bloc, std::size_t position) {
  return reglages_detail::LireLE<T>(bloc.data() + position);
}

}  // namespace

// ---------------------------------------------------------------------------
// Index checks

bool IndiceReglageValide(std::size_t indice, std::size_t taille) {
  // With assertions on, a bad index stops the program; without them it answers false and the
  // callers go on with a default value or a null result. A negative number converted to unsigned
  // becomes huge and fails the same test.
  assert(indice < taille && "settings index out of range");
  return indice < taille;
}

namespace reglages_detail {
// A short text is a length byte followed by its bytes. The length is capped by the field's width:
// a length byte of 200 in a field of 30 reads 30 bytes and stays inside the field.
std::string LireTexteCourt(const std::uint8_t* p, std::size_t largeur) {
  const std::size_t n = std::min<std::size_t>(p[0], largeur);
  return std::string(reinterpret_cast<const char*>(p + 1), n);
}
// The cut copy is made before the field is cleared, so the text may point into that field.
// Clearing it whole makes equal texts give equal bytes whatever was there before, which the memcmp
// of AppliquerReglageModele relies on. The width has to be 1 to 255: the length takes one byte,
// and CouperTexte reads 0 as no limit.
void EcrireTexteCourt(std::uint8_t* p, std::size_t largeur, std::string_view texte) {
  const std::string coupe = CouperTexte(texte, largeur);
  std::fill(p, p + 1 + largeur, std::uint8_t{0});
  p[0] = static_cast<std::uint8_t>(coupe.size());
  std::copy(coupe.begin(), coupe.end(), p + 1);
}
// Cut to the width in characters, and to no more bytes than the width (a stored text keeps
// its bytes behind one length byte).
std::string CouperTexte(std::string_view texte, std::size_t largeur) {
  if (largeur == 0) return std::string(texte);
  // The first cut counts characters; the loop then counts bytes and drops one character at a time,
  // so that no character is split. Three two-byte characters at width 4 pass the first cut with 6
  // bytes and leave the loop as two characters in 4 bytes.
  std::string coupe = platform::PremiersCaracteres(texte, largeur);
  while (coupe.size() > largeur) coupe = platform::PremiersCaracteres(coupe, platform::NombreCaracteres(coupe) - 1);
  return coupe;
}
}  // namespace reglages_detail

// ---------------------------------------------------------------------------
// Accessors

bool JourOuvre(const TypeInfosBase& infos, std::uint32_t jour) {
  // Day 0 is the first day of the school week: with 0x1F, days 0 to 4 are open and days 5 and 6
  // are not.
  return IndiceReglageValide(jour, 7) && ((infos.JoursOuvres >> jour) & 1u) != 0;
}

std::array<bool, 7> JoursOuvres(const TypeInfosBase& infos) {
  std::array<bool, 7> jours{};
  for (std::uint32_t j = 0; j < 7; ++j) jours[j] = JourOuvre(infos, j);
  return jours;
}

bool DemiJourneeLibre(const TypeInfosBase& infos, std::uint32_t demi, std::uint32_t jour) {
  return IndiceReglageValide(demi, 2) && IndiceReglageValide(jour, TypeInfosBase::JoursSelecteurs) &&
         infos.DemiJoursLibres[demi][jour] != 0;
}

bool JourConcerneParDemiPension(const TypeInfosBase& infos, std::uint32_t jour) {
  return IndiceReglageValide(jour, infos.JoursDemiPension.size()) && infos.JoursDemiPension[jour] != 0;
}

// The index is tested before the table is touched, and a bad one gives a default value. The next
// three accessors fall back the same way, to 0 or to an empty text.
TypeDomaineHebdomadaire DomaineFrequence(const TypeInfosBase& infos, std::uint32_t frequence) {
  return IndiceReglageValide(frequence, infos.DomainesFrequences.size()) ? infos.DomainesFrequences[frequence]
                                                                          : TypeDomaineHebdomadaire{};
}

std::int32_t CouleurFrequence(const TypeInfosBase& infos, std::uint32_t frequence, std::uint32_t indice) {
  if (!IndiceReglageValide(frequence, infos.CouleursFrequences.size()) ||
      !IndiceReglageValide(indice, infos.CouleursFrequences[0].size()))
    return 0;
  return infos.CouleursFrequences[frequence][indice];
}

std::int32_t OptionCalcul(const TypeInfosBase& infos, std::uint32_t indice) {
  return IndiceReglageValide(indice, infos.OptionsCalculs.size()) ? infos.OptionsCalculs[indice] : 0;
}

std::string LibelleExtraction(const TypeInfosBase& infos, std::uint32_t numero) {
  return IndiceReglageValide(numero, infos.LibellesExtraction.size()) ? infos.LibellesExtraction[numero]
                                                                       : std::string();
}

// A year of 0 means that the start date is unusable; the test keeps such a date from being
// decoded.
std::int32_t AnneeDebutScolaire(const TypeInfosBase& infos) {
  return reglagesDateAcceptee(infos.DebutAnnee()) ? platform::DecoderDate(infos.DebutAnnee()).Annee : 0;
}

std::int32_t SemaineDepuisDebutAnnee(const TypeInfosBase& infos, double jour) {
  // Weeks count from 1 in blocks of seven days: six days after the start is still week 1, seven
  // days after is week 2. A day past the end counts as the end, so a year of start + 363 stops at
  // week 52 (51 whole sevens, plus 1). A day before the start, or one that is not finite, answers
  // 1.
  const double debut = std::floor(infos.DebutAnnee());
  const double fin = std::max(debut, std::floor(infos.FinAnnee()));
  const double j = std::floor(jour);
  if (!std::isfinite(j) || !std::isfinite(debut) || j < debut) return 1;
  return static_cast<std::int32_t>(std::floor((std::min(j, fin) - debut) / 7.0)) + 1;
}

std::int32_t SemaineDepuisDebutAnnee(TContexteApplication& contexte, const TypeInfosBase& infos) {
  return SemaineDepuisDebutAnnee(infos, contexte.Maintenant());
}

TValeursPays ValeursParDefautPays(std::uint8_t codePays) {
  // The common values are set first and the country code then overrides some of them; a code other
  // than 1 and 5 keeps them. Code 1, for instance, undoes the free half-day [1][2] set just before
  // the test and keeps [1][5].
  TValeursPays v;
  v.OptionsCalcul = OptionsCalculPays(codePays);
  v.DemiJourneesLibres[1][2] = v.DemiJourneesLibres[1][5] = true;
  if (codePays == 1) {
    v.PasParSequence = 1;
    v.CompterTrousDPProfs = v.CompterTrousDPClasses = false;
    v.EtalerCours = true;
    v.LongueurNumeroNational = 16;
    v.DureeQuotite = 0;
    v.NombreSemaines = 33;
    v.DemiJourneesLibres[1][2] = false;
    v.AffichageParDefaut = true;
    v.LongueursPeriodes = {14, 14, 20};
  } else if (codePays == 5) {
    v.PasParSequence = 4;
    v.SequencesParJour = 8;
  }
  return v;
}

TValeursPays InitialiserValeursParDefautPays() { return ValeursParDefautPays(CodePaysLogiciel()); }

// ---------------------------------------------------------------------------
// Operations on a base number

bool GrilleHorairesDefinie(const TypeInfosBase& infos) { return !infos.LibellesHoraires[0].empty(); }

bool GrilleHorairesDefinie(TContexteApplication& contexte, std::int32_t numero) {
  const TypeInfosBase* infos = InfosBases(contexte, numero);
  return infos != nullptr && GrilleHorairesDefinie(*infos);
}

std::array<bool, 7> JoursDansGrille(const TypeInfosBase& infos) {
  // The days of the grid are the first NombreJours of the week, so 5 gives days 0 to 4. The bits
  // of JoursOuvres are not looked at.
  std::array<bool, 7> jours{};
  for (std::uint32_t j = 0; j < 7; ++j) jours[j] = j < infos.NombreJours();
  return jours;
}

std::array<bool, 7> JoursDansGrille(TContexteApplication& contexte, std::int32_t numero) {
  const TypeInfosBase* infos = InfosBases(contexte, numero);
  return infos != nullptr ? JoursDansGrille(*infos) : std::array<bool, 7>{};
}

std::int32_t NombrePasDansDuree(TContexteApplication& contexte, double duree, std::int32_t numero) {
  // The unit is DureeSequence, the length of a whole sequence, and not the smaller step that
  // PasParSequence divides it into. Without a base the count is 0.
  const TypeInfosBase* infos = InfosBases(contexte, numero);
  return infos != nullptr ? TDuree::NombreDeFois(TDuree(duree), TDuree(infos->DureeSequence())) : 0;
}

std::int32_t NombreSequencesJournee(TContexteApplication& contexte, std::int32_t numero) {
  // 1.0 is one whole day. The cap is the largest number of sequences that ErreurModeleGrille
  // accepts, so a count of 48 is answered as 24.
  return std::min(NombrePasDansDuree(contexte, 1.0, numero), 24);
}

std::uint8_t JoursDemiPensionCourants(TContexteApplication& contexte) {
  // The days are packed into one byte, bit j for day j: days 0, 1 and 3 give 1 + 2 + 8 = 11. No
  // current base gives 0, the same answer as no day concerned.
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  std::uint8_t jours = 0;
  if (infos != nullptr)
    for (std::uint32_t j = 0; j < 7; ++j)
      if (JourConcerneParDemiPension(*infos, j)) jours = static_cast<std::uint8_t>(jours | (1u << j));
  return jours;
}

std::uint32_t CouleurMiJournee(TContexteApplication& contexte) {
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  return infos != nullptr && reglagesDemiPensionActive(*infos) ? CouleurMiJourneeDemiPension
                                                               : CouleurMiJourneeSansDemiPension;
}

bool AvantDebutAnneeScolaire(TContexteApplication& contexte, double date) {
  // A date of 0 counts as no date, so it is not reported as before the start although it is the
  // smaller number.
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  return infos != nullptr && date != 0 && date < infos->DebutAnnee();
}

std::uint32_t PourcentageCoursDureeImpaire(TContexteApplication& contexte) {
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  if (infos == nullptr) return 0;
  // A course is odd when its duration is not a whole number of sequences: at 4 steps a sequence, 6
  // steps are odd (remainder 2) and 8 are not. At 1 step a sequence nothing can be odd.
  const std::uint32_t pasParSequence = infos->PasParSequence();
  std::uint64_t comptes = 0, impairs = 0;
  (void)TCours::PourChaqueSelon(
      contexte.BaseCourante(),
      [&](const TypeCours& c) {
        // Courses with a non-zero status, or with a Parente of PC_CoursFils or above, enter
        // neither count. The callback answers false in both cases because counting is its whole
        // work; the second callback does nothing.
        if (c.StatutCours != 0 || c.Parente >= PC_CoursFils) return false;
        ++comptes;
        if (pasParSequence != 0 && c.Duree % pasParSequence != 0) ++impairs;
        return false;
      },
      [](std::uint32_t) { return false; });
  // The division drops the fraction: 19 odd courses out of 200 give 9. With no course counted the
  // answer is 0, which also avoids a division by zero.
  return comptes == 0 ? 0u : static_cast<std::uint32_t>(impairs * 100 / comptes);
}

std::int32_t OptionCalculDefautSelonDurees(TContexteApplication& contexte) {
  // As the percentage is cut down, the limit of 9 takes in every share under 10 percent: 1 odd
  // course in 11 keeps the country's option 9, while 1 in 10 gives 0. No base or no course reads
  // as 0 percent and keeps the country's option too.
  return PourcentageCoursDureeImpaire(contexte) <= 9 ? InitialiserValeursParDefautPays().OptionsCalcul[9] : 0;
}

// ---------------------------------------------------------------------------
// Setters by value kind

TResultatReglage SetReglageBooleen(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t indice,
                                   bool valeur) {
  return reglagesParGenre<TGenreReglage<bool>>(contexte, infos, indice, TGenreReglage<bool>::Stocker(valeur));
}
TResultatReglage SetReglageEntier(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t indice,
                                  std::int32_t valeur) {
  return reglagesParGenre<TGenreReglage<std::int32_t>>(contexte, infos, indice, valeur);
}
TResultatReglage SetReglageCardinal(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t indice,
                                    std::uint32_t valeur) {
  return reglagesParGenre<TGenreReglage<std::uint32_t>>(contexte, infos, indice, valeur);
}
TResultatReglage SetReglageDateHeure(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t indice,
                                     double valeur) {
  return reglagesParGenre<TGenreDateHeure>(contexte, infos, indice, valeur);
}
TResultatReglage SetReglageDuree(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t indice,
                                 double valeur) {
  return reglagesParGenre<TGenreDuree>(contexte, infos, indice, valeur);
}
TResultatReglage SetReglageTexte(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t indice,
                                 std::string_view valeur) {
  // The consultation passwords (5 and 6) are kept as hashes by their own setters: a text
  // setter never carries one in the clear.
  if (indice == 5 || indice == 6) return nullptr;
  // Cut to the width in characters: the base file holds each character as one byte.
  const std::size_t largeur = indice < infos.Textes.size() ? TypeInfosBase::LargeurTexte(indice) : 0;
  // The cut comes before the comparison, so a longer text that agrees with the stored one up to
  // the width changes nothing. An index outside the table gets width 0 here and is then refused by
  // reglagesParGenre.
  return reglagesParGenre<TGenreTexte>(contexte, infos, indice,
                                       largeur == 0 ? std::string(valeur) : platform::PremiersCaracteres(valeur, largeur));
}

TResultatReglage ModifierEnsembleReglage(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t genre,
                                         std::span<const std::uint8_t> drapeaux, std::uint8_t mode) {
  if (!IndiceReglageValide(genre, infos.Ensembles.size()) || mode > 2) return nullptr;
  const std::size_t taille = TypeInfosBase::TailleEnsemble(genre);
  auto& stocke = infos.Ensembles[genre];
  auto resultat = stocke;
  // Mode 0 adds the flags, mode 1 removes them and mode 2 replaces the set: with 0b0110 stored and
  // 0b0011 given, the results are 0b0111, 0b0100 and 0b0011. Missing flag bytes count as 0, which
  // in mode 2 clears the rest of the set; bytes beyond the set's size are ignored.
  for (std::size_t k = 0; k < taille; ++k) {
    const std::uint8_t d = k < drapeaux.size() ? drapeaux[k] : 0;
    resultat[k] = static_cast<std::uint8_t>(mode == 0 ? (resultat[k] | d) : (mode == 1 ? (resultat[k] & ~d) : d));
  }
  return AppliquerReglage(
      contexte, infos, std::equal(resultat.begin(), resultat.begin() + static_cast<std::ptrdiff_t>(taille), stocke.begin()),
      [&] {
        // The order carries the complete resulting set, not the flags to add or remove, so it
        // needs no mode.
        return CreerOrdreParametreSetOfDeGenre(&contexte, std::span<const std::uint8_t>(resultat.data(), taille),
                                               static_cast<std::int32_t>(genre));
      },
      [&] { stocke = resultat; });
}

// ---------------------------------------------------------------------------
// Setters with an order of their own

TResultatReglage SetDemiJourneeLibre(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t demi,
                                     std::uint32_t jour, bool libre) {
  if (!IndiceReglageValide(demi, 2) || !IndiceReglageValide(jour, TypeInfosBase::JoursSelecteurs)) return nullptr;
  // The comparison goes through the accessor, so a stored byte other than 0 counts as free. The
  // order takes the value first, then the half-day and the day.
  return AppliquerReglage(
      contexte, infos, DemiJourneeLibre(infos, demi, jour) == libre,
      [&] {
        TOrdreParametre* o = CreerOrdreParametre(&contexte, "TOrdreModifierDemiJoursLibres");
        o->SetBooleen(1, libre);
        o->SetEntier(2, static_cast<std::int32_t>(demi));
        o->SetCardinal(3, jour);
        return o;
      },
      [&] { infos.DemiJoursLibres[demi][jour] = libre ? 1 : 0; });
}

TResultatReglage SetJourConcerneParDemiPension(TContexteApplication& contexte, TypeInfosBase& infos,
                                               std::uint32_t jour, bool concerne) {
  if (!IndiceReglageValide(jour, infos.JoursDemiPension.size())) return nullptr;
  return AppliquerReglage(
      contexte, infos, JourConcerneParDemiPension(infos, jour) == concerne,
      [&] {
        TOrdreParametre* o = CreerOrdreParametre(&contexte, "TOrdreModifierJoursDemiPension");
        o->SetBooleen(1, concerne);
        o->SetCardinal(2, jour);
        return o;
      },
      [&] { infos.JoursDemiPension[jour] = concerne ? 1 : 0; });
}

TResultatReglage SetOptionCalcul(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t indice,
                                 std::int32_t valeur) {
  if (!IndiceReglageValide(indice, infos.OptionsCalculs.size())) return nullptr;
  return AppliquerReglage(
      contexte, infos, infos.OptionsCalculs[indice] == valeur,
      [&] {
        TOrdreParametre* o = CreerOrdreParametre(&contexte, "TOrdreModifierOptionCalcul");
        o->SetEntier(1, valeur);
        o->SetEntier(2, static_cast<std::int32_t>(indice));
        return o;
      },
      [&] { infos.OptionsCalculs[indice] = valeur; });
}

TResultatReglage SetOptionsCalcul(TContexteApplication& contexte, TypeInfosBase& infos,
                                  const std::array<std::int32_t, 11>& valeurs) {
  const auto octets = reglagesOctetsOptions(valeurs);
  return AppliquerReglage(
      contexte, infos, octets == reglagesOctetsOptions(infos.OptionsCalculs),
      [&] { return reglagesOrdreModele(contexte, "TOrdreModifierOptionsCalcul", octets); },
      [&] { infos.OptionsCalculs = valeurs; });
}

TResultatReglage SetDomainesFrequences(TContexteApplication& contexte, TypeInfosBase& infos,
                                       const std::array<TypeDomaineHebdomadaire, 3>& domaines) {
  // The three domains are laid end to end, at 0, 7 and 14. The 7 has to stay equal to the size of
  // TypeDomaineHebdomadaire, from which the block's length is taken.
  std::array<std::uint8_t, 3 * sizeof(TypeDomaineHebdomadaire)> octets{};
  for (std::size_t f = 0; f < domaines.size(); ++f)
    std::copy(domaines[f].Octets.begin(), domaines[f].Octets.end(), octets.begin() + static_cast<std::ptrdiff_t>(7 * f));
  return AppliquerReglage(
      contexte, infos, infos.DomainesFrequences == domaines,
      [&] { return reglagesOrdreModele(contexte, "TOrdreModifierDomainesFrequencesGlobal", octets); },
      [&] { infos.DomainesFrequences = domaines; });
}

TResultatReglage SetCouleurFrequence(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t frequence,
                                     std::uint32_t indice, std::int32_t couleur) {
  if (!IndiceReglageValide(frequence, infos.CouleursFrequences.size()) ||
      !IndiceReglageValide(indice, infos.CouleursFrequences[0].size()))
    return nullptr;
  return AppliquerReglage(
      contexte, infos, infos.CouleursFrequences[frequence][indice] == couleur,
      [&] {
        TOrdreParametre* o = CreerOrdreParametre(&contexte, "TOrdreModifierCouleursFrequences");
        // The colour parameter has a type of its own, so it is reached through Param; the two
        // indexes are plain integers.
        o->Param<TParametreColor>(1)->SetValeur(couleur);
        o->SetEntier(2, static_cast<std::int32_t>(frequence));
        o->SetEntier(3, static_cast<std::int32_t>(indice));
        return o;
      },
      [&] { infos.CouleursFrequences[frequence][indice] = couleur; });
}

TResultatReglage SetLibelleExtraction(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t numero,
                                      std::string_view texte) {
  if (!IndiceReglageValide(numero, infos.LibellesExtraction.size())) return nullptr;
  // The cut to 30 characters is made once, so that the equality test, the order and the in-place
  // write see the same text.
  const std::string coupe = platform::PremiersCaracteres(texte, 30);
  return AppliquerReglage(
      contexte, infos, infos.LibellesExtraction[numero] == coupe,
      [&] {
        TOrdreParametre* o = CreerOrdreParametre(&contexte, "TOrdreModifierLibellesExtraction");
        o->SetChaine(1, coupe);
        o->SetEntier(2, static_cast<std::int32_t>(numero));
        return o;
      },
      [&] { infos.LibellesExtraction[numero] = coupe; });
}

TResultatReglage SetJourFermeture(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t demi,
                                  bool ferme, double date) {
  if (!IndiceReglageValide(demi, infos.JoursFermeture.size())) return nullptr;
  auto& dates = infos.JoursFermeture[demi];
  // binary_search needs sorted dates, so whatever fills this list has to keep it in order. Dates
  // match as exact doubles: a date with a time of day is not the same entry as its midnight.
  // Closing a date already listed, or opening one that is not, changes nothing.
  return AppliquerReglage(
      contexte, infos, std::binary_search(dates.begin(), dates.end(), date) == ferme,
      [&] {
        TOrdreParametre* o = CreerOrdreParametre(&contexte, "TOrdreModifierJourFermeture");
        o->SetEntier(1, static_cast<std::int32_t>(demi));
        o->SetDateHeure(2, date);
        o->SetBooleen(3, ferme);
        return o;
      },
      [&] { AjouterOuRetirerDate(dates, ferme, date); });
}

// ---------------------------------------------------------------------------
// Records carried whole

TResultatReglage SetPauseSiteActive(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t pause,
                                    bool active) {
  return reglagesChampNumero<ChampPauseSiteActive, 3>(contexte, infos, pause, active);
}
TResultatReglage SetPlacePauseSite(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t pause,
                                   std::int32_t place) {
  return reglagesChampNumero<ChampPlacePauseSite, 3>(contexte, infos, pause, place);
}
TResultatReglage SetPauseSite(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t pause,
                              const TPauseSite& valeur) {
  if (!IndiceReglageValide(pause, 3)) return nullptr;
  // Both members go into the same copy of the block, so the pause changes with a single order. A
  // pause takes 8 bytes, starting from offset 4: for pause 2, Active is at 20 and Place at 24.
  return AppliquerReglageModele<&TypeInfosBase::ParametresSite>(
      contexte, infos, OrdreModele<&TypeInfosBase::ParametresSite>, [&](auto& copie) {
        reglages_detail::EcrireLE(copie.data() + 4 + 8 * pause, valeur.Active);
        reglages_detail::EcrireLE(copie.data() + 8 + 8 * pause, valeur.Place);
      });
}
TPauseSite PauseSite(const TypeInfosBase& infos, std::uint32_t pause) {
  return {reglagesLireNumero<ChampPauseSiteActive, 3, bool>(infos, pause),
          reglagesLireNumero<ChampPlacePauseSite, 3, std::int32_t>(infos, pause)};
}
TResultatReglage SetLigneEntete(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t ligne,
                                std::string_view texte) {
  return reglagesChampNumero<ChampLigneEntete, NombreLignesEntete>(contexte, infos, ligne, std::string(texte));
}
TResultatReglage SetPoliceEntete(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t police,
                                 std::string_view texte) {
  return reglagesChampNumero<ChampPoliceEntete, NombrePolicesEntete>(contexte, infos, police, std::string(texte));
}
TResultatReglage SetTailleLigneEntete(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t ligne,
                                      std::uint16_t taille) {
  return reglagesChampNumero<ChampTailleLigneEntete, NombreLignesEntete>(contexte, infos, ligne, taille);
}
TResultatReglage SetStyleLigneEntete(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t ligne,
                                     std::uint16_t style) {
  return reglagesChampNumero<ChampStyleLigneEntete, NombreLignesEntete>(contexte, infos, ligne, style);
}
std::string LigneEntete(const TypeInfosBase& infos, std::uint32_t ligne) {
  return reglagesLireNumero<ChampLigneEntete, NombreLignesEntete, std::string>(infos, ligne);
}
std::string PoliceEntete(const TypeInfosBase& infos, std::uint32_t police) {
  return reglagesLireNumero<ChampPoliceEntete, NombrePolicesEntete, std::string>(infos, police);
}
std::uint16_t TailleLigneEntete(const TypeInfosBase& infos, std::uint32_t ligne) {
  return reglagesLireNumero<ChampTailleLigneEntete, NombreLignesEntete, std::uint16_t>(infos, ligne);
}
std::uint16_t StyleLigneEntete(const TypeInfosBase& infos, std::uint32_t ligne) {
  return reglagesLireNumero<ChampStyleLigneEntete, NombreLignesEntete, std::uint16_t>(infos, ligne);
}

// The members of an option's bounds are the start (0), the end (1) and the step (2). To change the
// current base, these three setters need a reference to the entry in its record, not to a copy,
// since reglagesBorne recognises it by address.
TResultatReglage SetBorneDebutOption(TContexteApplication& contexte, TBornesOption& element, std::int32_t valeur) {
  return reglagesBorne(contexte, element, 0, valeur);
}
TResultatReglage SetBorneFinOption(TContexteApplication& contexte, TBornesOption& element, std::int32_t valeur) {
  return reglagesBorne(contexte, element, 1, valeur);
}
TResultatReglage SetPasOption(TContexteApplication& contexte, TBornesOption& element, std::int32_t valeur) {
  return reglagesBorne(contexte, element, 2, valeur);
}

TResultatReglage EnvoyerModele(TContexteApplication& contexte, std::string_view classe,
                               std::span<const std::uint8_t> bloc) {
  // Unlike the setters, this compares nothing and has no in-place path: the order is run on the
  // context even when the block equals what is stored.
  return ExecuterOrdreReglage(reglagesOrdreModele(contexte, classe, bloc));
}

TResultatReglage EnvoyerBornesOptionsMultiCalcul(TContexteApplication& contexte, std::int32_t option,
                                                 const TBornesOption& bornes) {
  // Three bounds of four bytes make the 12-byte block. The option number travels beside it as
  // integer 1 and counts from 1, as reglagesBorne computes it.
  std::array<std::uint8_t, 12> octets{};
  for (std::size_t k = 0; k < bornes.size(); ++k) reglages_detail::EcrireLE(octets.data() + 4 * k, bornes[k]);
  TOrdreParametre* o = reglagesOrdreModele(contexte, "TOrdreModifierBornesOptionsMultiCalcul", octets);
  if (o != nullptr) o->SetEntier(1, option);
  return ExecuterOrdreReglage(o);
}

// ---------------------------------------------------------------------------
// The records' defaults

void InitialiserPreferencesPrev(decltype(TypeInfosBase::PreferencesPrev)& bloc) { bloc.fill(0); }

void InitialiserNommageParties(decltype(TypeInfosBase::NommageParties)& bloc) {
  static constexpr const char* cles[NombreTextesNommageParties] = {
      "WinPreferenceNommagePartieStandard",           "WinPreferenceNommagePartieDedoublement",
      "WinPreferenceNommagePartieFille",              "WinPreferenceNommagePartieGarcon",
      "WinPreferenceNommagePartie1Tiers",             "WinPreferenceNommagePartie2Tiers",
      "WinPreferenceNommagePartitionDedoublement",    "WinPreferenceNommagePartition1TiersDeuxTiers",
      "WinPreferenceNommagePartitionGarconsFilles",   "WinPreferenceNommagePartitionArbitraire"};
  // Clearing comes first, or it would wipe the two flags. The texts start at byte 2 and take 256
  // bytes each, a length byte and 255 for the text, so the one at k = 3 starts at 770.
  bloc.fill(0);
  EcrireChamp<ChampAvecNomClasse>(bloc, true);
  EcrireChamp<ChampAvecCodeMatiere>(bloc, true);
  for (std::size_t k = 0; k < NombreTextesNommageParties; ++k) {
    std::string texte;
    // The record keeps the translated text and not its key, so a later change of language leaves
    // the stored names as they are.
    TraduireCle(cles[k], texte);
    reglages_detail::EcrireTexteCourt(bloc.data() + 2 + 256 * k, 255, texte);
  }
}

void InitialiserInfosGestionEleves(decltype(TypeInfosBase::InfosGestionEleves)& bloc) {
  bloc.fill(0);
  EcrireChamp<ChampGenreFiltreEleves>(bloc, 1);
}

void InitialiserInfoPoids(decltype(TypeInfosBase::InfoPoids)& bloc, std::uint32_t sequencesParJour) {
  bloc.fill(0);
  // Ten for each sequence of the day: 8 sequences give a maximum of 80.
  EcrireChamp<ChampPoidsMaximum>(bloc, static_cast<std::int32_t>(10 * sequencesParJour));
}

void InitialiserParametresSite(decltype(TypeInfosBase::ParametresSite)& bloc, std::uint32_t pasParJour) {
  const auto p = static_cast<std::int32_t>(pasParJour);
  // With 2 to 4 places the limit on site changes is the number of places less one; with any other
  // number it is 3. The three pauses go to place 1, the middle and the last but one edge: 1, 4 and
  // 7 for 8 places. Under 2 places all three are put at 1.
  const std::int32_t x = p >= 2 && p <= 4 ? p - 1 : 3;
  bloc.fill(0);
  EcrireChamp<ChampPlacePauseSite<0>>(bloc, 1);
  EcrireChamp<ChampPlacePauseSite<1>>(bloc, p < 2 ? 1 : p / 2);
  EcrireChamp<ChampPlacePauseSite<2>>(bloc, p < 2 ? 1 : p - 1);
  EcrireChamp<ChampMaxChangementsSiteProfesseurs>(bloc, x);
  EcrireChamp<ChampMaxChangementsSiteClasses>(bloc, x);
}

void CouleursFrequencesParDefaut(TypeInfosBase& infos) {
  infos.CouleursFrequences[2] = {0, CouleurQ1ParDefaut, CouleurQ2ParDefaut, 0};
}

void FrequencesParDefaut(TypeInfosBase& infos) { infos.FrequencesActives[0] = 1; }

void InitialiserInfosLogo(decltype(TypeInfosBase::InfosLogo)& bloc) {
  static constexpr std::uint16_t tailles[NombreLignesEntete] = {9, 9, 8, 8, 8};
  static constexpr std::uint16_t styles[NombreLignesEntete] = {2, 2, 0, 1, 0};
  bloc.fill(0);
  EcrireChamp<ChampAfficherLogo>(bloc, true);
  EcrireChamp<ChampHauteurLogo>(bloc, 84);
  EcrireChamp<ChampLargeurLogo>(bloc, 84);
  EcrireChamp<ChampAfficherTexte>(bloc, true);
  EcrireChamp<ChampGarderProportions>(bloc, true);
  EcrireChamp<ChampTexteADroite>(bloc, true);
  EcrireChamp<ChampAfficherCadre>(bloc, true);
  // The sizes take two bytes a line from 378 and end where the styles begin, at 388 (5 lines of 2
  // bytes). One more line would make the two ranges overlap.
  for (std::size_t l = 0; l < NombreLignesEntete; ++l) {
    bloc[271 + l] = 1;
    reglages_detail::EcrireLE(bloc.data() + 378 + 2 * l, tailles[l]);
    reglages_detail::EcrireLE(bloc.data() + 388 + 2 * l, styles[l]);
  }
}

// ---------------------------------------------------------------------------
// Lifecycle

void ReinitialiserInfosBase(TypeInfosBase& infos) { infos = TypeInfosBase{}; }

void CalculerDimensionsGrille(TypeInfosBase& infos) {
  // The product is made in 64 bits and capped at 65535, the most the 16-bit field holds, instead
  // of wrapping. With 4 steps a sequence and 8 sequences, the day has 32 steps.
  const std::uint64_t pasParJour = std::uint64_t{infos.PasParSequence()} * infos.SequencesParJour();
  infos.PasParJour = static_cast<std::uint16_t>(std::min<std::uint64_t>(pasParJour, 0xFFFFu));
  const double duree = infos.DureeSequence();
  // The division needs at least one step, and an unusable duration gives no minutes: in both cases
  // MinutesParPas keeps its former value. A one-hour sequence of 4 steps gives 60 / 4 = 15
  // minutes.
  if (infos.PasParSequence() > 0 && std::isfinite(duree) && duree > 0) {
    const double minutes = std::round(duree * 1440.0 / infos.PasParSequence());
    infos.MinutesParPas = static_cast<std::uint16_t>(std::clamp(minutes, 0.0, 65535.0));
  }
}

void AjusterJoursOuvres(TypeInfosBase& infos) {
  // The first pass keeps the earliest open days up to NombreJours and closes the later ones; the
  // second opens the earliest closed days if some are lacking. With 5 wanted, 0x3F becomes 0x1F;
  // with 3 wanted and day 1 alone open, days 0 and 2 are added. A number above 7 opens the whole
  // week.
  const std::uint32_t voulus = infos.NombreJours();
  std::uint32_t compte = 0;
  for (std::uint32_t j = 0; j < 7; ++j) {
    if (((infos.JoursOuvres >> j) & 1u) == 0) continue;
    if (compte == voulus)
      infos.JoursOuvres = static_cast<std::uint8_t>(infos.JoursOuvres & ~(1u << j));
    else
      ++compte;
  }
  for (std::uint32_t j = 0; j < 7 && compte < voulus; ++j) {
    if (((infos.JoursOuvres >> j) & 1u) != 0) continue;
    infos.JoursOuvres = static_cast<std::uint8_t>(infos.JoursOuvres | (1u << j));
    ++compte;
  }
}

void InitialiserAnneeScolaireDefaut(TypeInfosBase& infos, double aujourdhui) {
  // An unusable today is replaced by 1 September 2000, a Friday; if the week starts on Monday, the
  // year then starts on 28 August. The end, 363 days after the start, is the last day of the 52nd
  // week, so no week is left broken.
  const double jour = reglagesDateAcceptee(aujourdhui) ? std::floor(aujourdhui) : platform::EncoderDate(2000, 9, 1);
  infos.DebutAnnee() = reglagesVersJour(jour, infos.PremierJourSemaine(), -1);
  infos.FinAnnee() = infos.DebutAnnee() + 363;
}

void InitialiserAnneeScolaireDefaut(TContexteApplication& contexte, std::int32_t numero) {
  if (TypeInfosBase* infos = InfosBases(contexte, numero)) InitialiserAnneeScolaireDefaut(*infos, contexte.Maintenant());
}

void AjusterAnneeScolaire(TypeInfosBase& infos) {
  // One unusable date leaves both as they are. Otherwise the start goes back to the first weekday,
  // and the end goes forward to the weekday before it: 1 for a week that starts on 2, and 7 for
  // one that starts on 1.
  if (!reglagesDateAcceptee(infos.DebutAnnee()) || !reglagesDateAcceptee(infos.FinAnnee())) return;
  const std::uint32_t premier = infos.PremierJourSemaine();
  infos.DebutAnnee() = reglagesVersJour(std::floor(infos.DebutAnnee()), premier, -1);
  infos.FinAnnee() = reglagesVersJour(std::floor(infos.FinAnnee()), premier == 1 ? 7 : premier - 1, +1);
  // Both dates now lie on week edges, so the span is a number of whole weeks plus 6 days. A span
  // of 370 is cut to 363, which keeps the year at 52 weeks.
  if (infos.FinAnnee() - infos.DebutAnnee() >= 364) infos.FinAnnee() = infos.DebutAnnee() + 363;
}

namespace {

// A new grid: every place time from 08:00, one step a place, the half-board record from
// them, the place times once more (the afternoon's flags follow the half-board record).
// Through the orders on the context's current base, in place on any other record.
void reglagesHeuresGrille(TContexteApplication& contexte, TypeInfosBase& infos, bool grille) {
  constexpr double huitHeures = 8.0 / 24;
  // Without a grid model the place times are skipped and the half-board record alone is made.
  if (grille) (void)ModifierHeuresPlaces(contexte, infos, 0, 0, false, huitHeures, false);
  (void)InitialiserDemiPension(contexte, infos);
  if (grille) (void)ModifierHeuresPlaces(contexte, infos, 0, 0, false, huitHeures, false);
}

// The record's values but what the place times give.
void reglagesValeursInfosBase(TypeInfosBase& infos, double aujourdhui, const TModeleGrille* modele) {
  const TValeursPays pays = InitialiserValeursParDefautPays();
  // With a model the record is not reset: its country code and its stored ParametresInitiaux block
  // survive. Without one the whole record is replaced, that block included, which is why
  // reglagesCreation saves it beforehand.
  if (modele != nullptr) {
    infos.PremierJourSemaine() = modele->PremierJourSemaine;
    infos.PasParSequence() = modele->PasParSequence;
    infos.SequencesParJour() = modele->SequencesParJour;
    infos.DureeSequence() = modele->DureeSequence;
    infos.NombreJours() = modele->NombreJours;
    infos.JoursOuvres = 0;
    for (std::uint32_t j = 0; j < 7; ++j)
      if (modele->JoursOuvres[j]) infos.JoursOuvres = static_cast<std::uint8_t>(infos.JoursOuvres | (1u << j));
  } else {
    ReinitialiserInfosBase(infos);
    infos.CodePays = CodePaysLogiciel();
    infos.NombreJours() = 5;
    infos.SequencesParJour() = pays.SequencesParJour;
    infos.PasParSequence() = pays.PasParSequence;
    infos.DureeSequence() = reglagesUneHeure;
    infos.PremierJourSemaine() = 2;
    // The working days, as many as the grid's days (as a reading leaves them).
    infos.JoursOuvres = reglagesJoursOuvresDefaut(infos.PremierJourSemaine());
    // Every day but Sunday is six days (0x3F) and the grid has five, so this closes the last one
    // and leaves 0x1F, Monday to Friday.
    AjusterJoursOuvres(infos);
  }
  InitialiserAnneeScolaireDefaut(infos, aujourdhui);
  // The steps must be multiplied out here: the tables and the site pauses below are sized by
  // PasParJour. The school year above needs the first weekday, which both branches have set.
  CalculerDimensionsGrille(infos);
  infos.ParametreBooleen1() = 1;
  infos.NombreSemaines() = pays.NombreSemaines;
  for (std::size_t d = 0; d < 2; ++d)
    for (std::size_t j = 0; j < TypeInfosBase::JoursSelecteurs; ++j)
      infos.DemiJoursLibres[d][j] = pays.DemiJourneesLibres[d][j] ? 1 : 0;
  if (modele != nullptr) reglagesTablesGrille(infos);
  reglagesInitialiserDemiPension(infos);
  // The half-board days start out as the days of the grid, so NombreJours has to be set before
  // this.
  const std::array<bool, 7> dansGrille = JoursDansGrille(infos);
  infos.JoursDemiPension.fill(0);
  for (std::size_t j = 0; j < dansGrille.size(); ++j) infos.JoursDemiPension[j] = dansGrille[j] ? 1 : 0;
  InitialiserInterClasse(infos.InterClasse);
  InitialiserParametresSite(infos.ParametresSite, infos.PasParJour);
  CouleursFrequencesParDefaut(infos);
  FrequencesParDefaut(infos);
  infos.OptionsCalculs = pays.OptionsCalcul;
  // This has to follow the copy of the country's options, which would otherwise put the country's
  // value back.
  infos.OptionsCalculs[4] = 0;  // "Laisser les trous d'1/2 heure": set by the placement preferences only
  infos.RegrouperMiJournee() = pays.RegrouperMiJournee ? 1 : 0;
  infos.CompterTrousDPProfs() = pays.CompterTrousDPProfs ? 1 : 0;
  infos.CompterTrousDPClasses() = pays.CompterTrousDPClasses ? 1 : 0;
  infos.EtalerCours() = pays.EtalerCours ? 1 : 0;
  InitialiserInfoPoids(infos.InfoPoids, infos.SequencesParJour());
  infos.JoursIgnores() = 0;
  infos.EquilibrerServices() = 1;
  infos.ConformiteMEF() = 0;
  infos.NumeroCodeMaximum() = 0;
  infos.LienAdministration = 0;
  // Version 6 of the administration files where they are read as PROSEC (the build of code 2).
  infos.VersionFichiersAdministration = CodePaysLogiciel() == 2 ? 6 : 7;
  infos.ParametreBooleen8() = 0;
  infos.RepartiteurIndisponibilites() = 1;
  infos.EffectifClasseParDefaut() = 30;
  infos.EffectifGroupeParDefaut() = 15;
  infos.DureeTotalDGH() = 0;
  infos.DureeTotalHSA() = 0;
  infos.DureeQuotite() = pays.DureeQuotite;
  infos.NomSemaineQ1() = "Q1";
  infos.NomSemaineQ2() = "Q2";
  InitialiserLibellesExtraction(infos);
  TraduireCle("WinFichiCommentaireFichier", infos.CommentaireFichier());
  infos.OptionsRencontres() = 2;
  InitialiserPreferencesPrev(infos.PreferencesPrev);
  infos.DateMiseAJourSMS() = 0;
  infos.RacinePublicationHTML().clear();
  InitialiserInfosLogo(infos.InfosLogo);
  InitialiserNommageParties(infos.NommageParties);
  infos.JoursFermeture = {};
  InitialiserInfosGestionEleves(infos.InfosGestionEleves);
  infos.SeuilDEP() = 2 * reglagesUneHeure;
  // Empty means that the mode takes no password. The clearing matters when a model is applied,
  // since the record is then not reset.
  infos.MotDePasseConsultation1().clear();
  infos.MotDePasseConsultation2().clear();
  infos.AlerteImpression() = 1;
  infos.LimiteAlerteImpression() = 100;
}

}  // namespace

void InitialiserInfosBase(TypeInfosBase& infos, double aujourdhui, const TModeleGrille* modele) {
  // The values come first because the place times and the half-board are worked out on the grid
  // set here.
  reglagesValeursInfosBase(infos, aujourdhui, modele);
  // A record of no base of a context: its place times and half-board written in place.
  TContexteApplication sansBase;
  reglagesHeuresGrille(sansBase, infos, modele != nullptr);
}

std::array<std::uint8_t, TailleModeleGrilleStocke> EncoderModeleGrille(const TModeleGrille& modele) {
  // Seven day bytes come first, then 32-bit integers at 8, 12 and 16, the duration as a double at
  // 24 and the number of days at 32. The array starts zeroed, so byte 7 and bytes 20 to 23 hold 0
  // and equal models give equal blocks. DecoderModeleGrille has to read the same offsets.
  std::array<std::uint8_t, TailleModeleGrilleStocke> bloc{};
  for (std::size_t j = 0; j < 7; ++j) bloc[j] = modele.JoursOuvres[j] ? 1 : 0;
  reglages_detail::EcrireLE(bloc.data() + 8, static_cast<std::int32_t>(modele.PremierJourSemaine));
  reglages_detail::EcrireLE(bloc.data() + 12, static_cast<std::int32_t>(modele.PasParSequence));
  reglages_detail::EcrireLE(bloc.data() + 16, static_cast<std::int32_t>(modele.SequencesParJour));
  reglages_detail::EcrireLE(bloc.data() + 24, modele.DureeSequence);
  reglages_detail::EcrireLE(bloc.data() + 32, static_cast<std::int32_t>(modele.NombreJours));
  return bloc;
}

std::optional<TModeleGrille> DecoderModeleGrille(std::span<const std::uint8_t> bloc) {
  // The exact size is required before anything is read, since the reads below check no bounds. An
  // empty block, for a base created without initial settings, is refused here.
  if (bloc.size() != TailleModeleGrilleStocke) return std::nullopt;
  TModeleGrille modele;
  for (std::size_t j = 0; j < 7; ++j) {
    if (bloc[j] > 1) return std::nullopt;
    modele.JoursOuvres[j] = bloc[j] == 1;
  }
  const auto premier = reglagesLireStocke<std::int32_t>(bloc, 8);
  const auto pas = reglagesLireStocke<std::int32_t>(bloc, 12);
  const auto sequences = reglagesLireStocke<std::int32_t>(bloc, 16);
  const auto jours = reglagesLireStocke<std::int32_t>(bloc, 32);
  // Negative numbers are refused before the conversion to unsigned, which would turn -1 into
  // 4294967295.
  if (premier < 0 || pas < 0 || sequences < 0 || jours < 0) return std::nullopt;
  modele.PremierJourSemaine = static_cast<std::uint32_t>(premier);
  modele.PasParSequence = static_cast<std::uint32_t>(pas);
  modele.SequencesParJour = static_cast<std::uint32_t>(sequences);
  modele.DureeSequence = reglagesLireStocke<double>(bloc, 24);
  modele.NombreJours = static_cast<std::uint32_t>(jours);
  if (!ErreurModeleGrille(modele).empty()) return std::nullopt;
  return modele;
}

std::string ErreurModeleGrille(const TModeleGrille& modele) {
  // Answers the key of the message for the first rule broken, or an empty text for a valid model.
  // The number of days has to equal the count of open days, so a model with three open days needs
  // NombreJours at 3.
  const auto ouvres = static_cast<std::uint32_t>(std::count(modele.JoursOuvres.begin(), modele.JoursOuvres.end(), true));
  if (ouvres == 0 || modele.NombreJours != ouvres) return "FicParametresGrilleAuMoinsJourOuvre";
  if (modele.PremierJourSemaine < 1 || modele.PremierJourSemaine > 7) return "FicParametresGrillePremierJourInvalide";
  const std::uint32_t pas = modele.PasParSequence;
  if (pas != 1 && pas != 2 && pas != 4 && pas != 6) return "FicParametresGrillePasInvalide";
  const double minutes = modele.DureeSequence * 1440.0;
  // A duration kept as a fraction of a day seldom gives an exact number of minutes, hence the
  // tolerance. The whole minutes have to be 30 to 720; the half-minute margins keep a rounding
  // error from refusing either end.
  if (!std::isfinite(minutes) || minutes < 29.5 || minutes > 720.5 || std::abs(minutes - std::round(minutes)) > 1e-6)
    return "FicParametresGrilleDureeInvalide";
  // A step has to be a whole number of minutes: 55 minutes in 2 steps is refused (remainder 1), 60
  // minutes in 4 steps gives 15.
  const auto entieres = static_cast<std::uint32_t>(std::lround(minutes));
  if (entieres % pas != 0) return "FicParametresGrilleDureeInvalide";
  // The sequences must fit in one day: 24 of 60 minutes make 1440 and pass, 24 of 61 make 1464 and
  // do not. The limit of 24 is tested before the product, which therefore cannot overflow.
  if (modele.SequencesParJour < 2 || modele.SequencesParJour > 24 || modele.SequencesParJour * entieres > 1440)
    return "FicParametresGrilleSequencesInvalides";
  return {};
}

bool AppliquerModeleGrilleInitial(TypeInfosBase& infos, double aujourdhui) {
  const std::optional<TModeleGrille> modele =
      DecoderModeleGrille(BlocReglages(infos, ProprietaireBlocReglages::ParametresInitiaux));
  // A block that is empty or refused leaves the record untouched. The decoded model is a separate
  // value, so it stays usable while the record is rewritten.
  if (!modele) return false;
  // The grid tables made again at the new grid's size.
  infos.Sequences.clear();
  // reglagesTablesGrille does not shorten a table: without this, going from 48 places to 32 would
  // keep the longer ones.
  for (auto& libelles : infos.LibellesHoraires) libelles.clear();
  InitialiserInfosBase(infos, aujourdhui, &*modele);
  return true;
}

void InitialiserInfosBase(TContexteApplication& contexte, std::int32_t numero, const TModeleGrille* modele) {
  TypeInfosBase* infos = InfosBases(contexte, numero);
  if (infos == nullptr) return;
  reglagesValeursInfosBase(*infos, contexte.Maintenant(), modele);
  // The base is made current for this part so that EstInfosBaseCourante recognises its record, and
  // the place times and half-board go through orders. The values before this were written straight
  // into the record.
  const TBaseCouranteTemporaire courante(&contexte, numero < 0 ? contexte.NumeroBaseCourante() : numero);
  reglagesHeuresGrille(contexte, *infos, modele != nullptr);
}

bool SauverInfosBase(TContexteApplication& contexte, std::int32_t numero) {
  const TypeInfosBase* infos = InfosBases(contexte, numero);
  TCopieInfosBase& copie = TEtatsParBase<TCopieInfosBase>::Obtenir(contexte, &reglagesCleCopie, reglagesNumeroCopie);
  // A copy already held is not overwritten: a second save answers false and the earlier state is
  // kept, whichever base it came from, until a full restoration frees the place.
  if (infos == nullptr || copie.Copie.has_value()) return false;
  copie.Copie = *infos;
  return true;
}

bool RestaurerInfosBase(TContexteApplication& contexte, std::int32_t numero, bool partiel) {
  TypeInfosBase* infos = InfosBases(contexte, numero);
  TCopieInfosBase* copie = TEtatsParBase<TCopieInfosBase>::Trouver(contexte, &reglagesCleCopie, reglagesNumeroCopie);
  // Nothing is changed when there is no base or no kept copy. The copy does not note its base, so
  // the caller has to give the number it saved.
  if (infos == nullptr || copie == nullptr || !copie->Copie.has_value()) return false;
  // A full restoration moves the copy back and then resets the optional, which would otherwise
  // still count as holding a copy and block the next save. A partial one keeps the copy, so a full
  // one can still follow it.
  if (!partiel) {
    *infos = std::move(*copie->Copie);
    copie->Copie.reset();
    return true;
  }
  // The grid tables sized by the current grid, filled from the kept ones.
  const TypeInfosBase& gardee = *copie->Copie;
  // The names come back by position and are then fitted to the current grid: from 16 places to 32,
  // the first 16 return and the others hold default values; on a smaller grid the surplus is
  // dropped.
  infos->Sequences = gardee.Sequences;
  infos->Sequences.resize(infos->PasParJour);
  for (std::size_t k = 0; k < infos->LibellesHoraires.size(); ++k) {
    infos->LibellesHoraires[k] = gardee.LibellesHoraires[k];
    infos->LibellesHoraires[k].resize(infos->PasParJour);
  }
  infos->JoursFermeture = gardee.JoursFermeture;
  return true;
}

// ---------------------------------------------------------------------------
// The module

void InitialiserReglagesBase() {
  InstallerReglagesCreationBase(&reglagesCreation);
  // The installed steps are read, changed and put back, so those set by other code remain; five of
  // them are replaced here.
  TEtapesLectureInfosBase etapes = EtapesLectureInfosBase();
  etapes.Initialiser = &reglagesLectureInitialiser;
  etapes.ApresGrille = &reglagesLectureGrille;
  etapes.ApresAnnee = &reglagesLectureAnnee;
  etapes.ApresTexteCourt = &reglagesLectureJoursOuvres;
  etapes.ApresLibellesExtraction = &reglagesLectureTablesGrille;
  InstallerEtapesLectureInfosBase(etapes);
}

void FinaliserReglagesBase() {
  // The creation function and the same five steps are withdrawn, and the other steps are kept. A
  // record created or read after this no longer goes through the functions above by way of these
  // hooks.
  InstallerReglagesCreationBase(nullptr);
  TEtapesLectureInfosBase etapes = EtapesLectureInfosBase();
  etapes.Initialiser = etapes.ApresGrille = etapes.ApresAnnee = etapes.ApresTexteCourt =
      etapes.ApresLibellesExtraction = nullptr;
  InstallerEtapesLectureInfosBase(etapes);
}

}  // namespace brevanor
