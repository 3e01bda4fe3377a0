/*
 * Changes a base's settings record through orders described as data. A row of ordresParametres
 * gives an order's name, parent, form, selectors, write function and block size, and
 * TOrdreParametre runs whichever row it is bound to. A request brings the published parameters
 * first, then a raw block whose size comes from those parameters or from the row. Traiter then
 * calls the row's write on the TypeInfosBase of the current base, or looks the setting up in
 * reglagesParGenre when the row has no write. A write that returns false becomes refusal 131. The
 * writes share the functions that edit hour labels, keyed blocks and per-base services.
 */
#include "model/orders/OrdresParametres.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "core/objects/Duree.h"
#include "core/objects/Serialisation.h"
#include "model/orders/ParametreColor.h"
#include "model/orders/ResultatParCode.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "model/settings/MotsDePasseConsultation.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/ControleBase.h"
#include "netbase/InfosBase.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreReseauParametres, TOrdreDBReseauDiffusable)

namespace {

using FP = FormeOrdreParametre;
// Fills the element place of results 130 and 131, which concern no particular record.
constexpr std::uint32_t parametresAucun = 0xFFFFFFFFu;

// ---------------------------------------------------------------------------
// The abstract orders, as data: their published value or selectors.

constexpr TProprieteDeclaree proprietesBooleen[] = {{"ParametreBoolean", "BOOLEAN", tkEnumeration, nullptr, true, 1}};
// The last number of an entry is the position the writes read it by: the value of a single-value
// order is parameter 1, so GetChaine(1) returns ParametreString. Changing a number here means
// changing the matching Get calls too.
constexpr TProprieteDeclaree proprietesTexte[] = {{"ParametreString", "STRING", tkLString, nullptr, true, 1}};
constexpr TProprieteDeclaree proprietesEntier[] = {{"ParametreInteger", "INTEGER", tkInteger, nullptr, true, 1}};
constexpr TProprieteDeclaree proprietesCardinal[] = {{"ParametreCardinal", "CARDINAL", tkInteger, nullptr, true, 1}};
constexpr TProprieteDeclaree proprietesDateHeure[] = {{"ParametreTDateTime", "TDateTime", tkFloat, nullptr, true, 1}};
constexpr TProprieteDeclaree proprietesDuree[] = {
    {"ParametreTypeDuree", "TypeDureeStockee", tkRecord, nullptr, true, 1}};
constexpr TProprieteDeclaree proprietesCouleur[] = {{"_ParametreTColor", "TColor", tkInteger, nullptr, true, 1}};
// The parent publishes all three parameters of the closing-day order, so its row adds no selector:
// half-day 1, day 2, add or remove 3.
constexpr TProprieteDeclaree proprietesJourFermeture[] = {{"_DemiJournee", "INTEGER", tkInteger, nullptr, true, 1},
                                                          {"Jour", "TDateTime", tkFloat, nullptr, true, 2},
                                                          {"Ajout", "BOOLEAN", tkEnumeration, nullptr, true, 3}};
// Both places of the parent are selectors here, so the orders below it publish their value from
// position 3 on.
constexpr TProprieteDeclaree proprietesLibelleHoraire[] = {{"_PositionPlage", "INTEGER", tkInteger, nullptr, true, 1},
                                                           {"Place", "CARDINAL", tkInteger, nullptr, true, 2}};
constexpr TProprieteDeclaree proprietesBornes[] = {
    {"CritereOptionsMultiCalcul", "INTEGER", tkInteger, nullptr, true, 1}};
// Parameter 1 is the byte count of the set, not its value. The bytes travel after the parameters,
// and TailleBloc reads this number to know how many there are.
constexpr TProprieteDeclaree proprietesSetOf[] = {{"SizeSetOf", "INTEGER", tkInteger, nullptr, true, 1}};
// The task settings orders: which copy of the base's record they write (this edition has
// only the base copy).
constexpr TProprieteDeclaree proprietesClientServeur[] = {
    {"EcrireInfoBaseClientServeurSerialisable", "BOOLEAN", tkEnumeration, nullptr, true, 1}};

const TClasse& parametresRacine() { return TOrdreReseauParametres::ClasseStatique(); }

// Each use defines a function holding one constant-initialized class, so its address can stand in
// the constinit table of orders without any start-up order between source files. Every one has
// TOrdreReseauParametres as its parent.
#define BV_ABSTRAIT_PARAMETRE(Fonction, Nom, Proprietes)                        \
  const TClasse& Fonction() {                                                  \
    static constinit const TClasse classe{Nom, &parametresRacine, nullptr, {}, Proprietes}; \
    return classe;                                                             \
  }
BV_ABSTRAIT_PARAMETRE(abstraitBooleen, "TCustomOrdreModifierParametreBoolean", proprietesBooleen)
BV_ABSTRAIT_PARAMETRE(abstraitTexte, "TCustomOrdreModifierParametreString", proprietesTexte)
BV_ABSTRAIT_PARAMETRE(abstraitEntier, "TCustomOrdreModifierParametreInteger", proprietesEntier)
BV_ABSTRAIT_PARAMETRE(abstraitCardinal, "TCustomOrdreModifierParametreCardinal", proprietesCardinal)
BV_ABSTRAIT_PARAMETRE(abstraitDateHeure, "TCustomOrdreModifierParametreTDateTime", proprietesDateHeure)
BV_ABSTRAIT_PARAMETRE(abstraitDuree, "TCustomOrdreModifierParametreTypeDuree", proprietesDuree)
BV_ABSTRAIT_PARAMETRE(abstraitCouleur, "TCustomOrdreModifierParametreTColor", proprietesCouleur)
BV_ABSTRAIT_PARAMETRE(abstraitJourFermeture, "TCustomOrdreModifierJourFermeture", proprietesJourFermeture)
BV_ABSTRAIT_PARAMETRE(abstraitLibelleHoraire, "TCustomOrdreModifierParametreLibelleHoraire", proprietesLibelleHoraire)
BV_ABSTRAIT_PARAMETRE(abstraitDemiPension, "TCustomOrdreModifierDemiPensionSurModele", {})
BV_ABSTRAIT_PARAMETRE(abstraitInfosLogo, "TCustomOrdreModifierInfosLogoSurModele", {})
BV_ABSTRAIT_PARAMETRE(abstraitParametresSite, "TCustomOrdreModifierParametresSiteSurModele", {})
BV_ABSTRAIT_PARAMETRE(abstraitInfoPoids, "TCustomOrdreModifierInfoPoidsSurModele", {})
BV_ABSTRAIT_PARAMETRE(abstraitGestionEleves, "TCustomOrdreModifierInfosGestionElevesSurModele", {})
BV_ABSTRAIT_PARAMETRE(abstraitNommageParties, "TCustomOrdreModifierNommagePartiesSurModele", {})
BV_ABSTRAIT_PARAMETRE(abstraitPreferencesPrev, "TCustomOrdreModifierPreferencesPrevSurModele", {})
BV_ABSTRAIT_PARAMETRE(abstraitBornes, "TCustomOrdreModifierBornesOptionsMultiCalcul", proprietesBornes)
BV_ABSTRAIT_PARAMETRE(abstraitInterClasse, "TCustomOrdreModifierInterClasseSurModele", {})
BV_ABSTRAIT_PARAMETRE(abstraitTypeDomaine, "TCustomOrdreModifierParametreTypeDomaine", {})
BV_ABSTRAIT_PARAMETRE(abstraitSetOf, "TCustomOrdreModifierParametreSetOf", proprietesSetOf)
BV_ABSTRAIT_PARAMETRE(abstraitSauvegarde, "TCustomOrdreModifierParametresSauvegardeSurModele", proprietesClientServeur)
BV_ABSTRAIT_PARAMETRE(abstraitArchivage, "TCustomOrdreModifierParametresArchivageSurModele", proprietesClientServeur)
BV_ABSTRAIT_PARAMETRE(abstraitExport, "TCustomOrdreModifierParametresExportSurModele", proprietesClientServeur)
#undef BV_ABSTRAIT_PARAMETRE

// ---------------------------------------------------------------------------
// The settings chosen by genre: one table (order, genre -> setting, width) read by the
// generic write of each value type.

enum class ReglageParGenre : std::uint8_t { Booleen, Entier, Cardinal, DateHeure, Duree, Texte, Ensemble };

// One setting reached by an order name and a genre. The width is enforced for two value types
// only: a text is cut to it and a set must have exactly that many bytes. For the other types the
// write goes by the type of the array element.
struct TReglageGenre {
  const char* Ordre;
  std::uint8_t Genre;
  ReglageParGenre Reglage;
  std::uint8_t Indice;     // in the record's array of that value type
  std::uint16_t Largeur;   // bytes; characters for a text (0: any length)
};

// These names are used both by the settings table and by the rows of ordresParametres. The lookup
// compares the order's class name with them, so sharing one constant keeps the two tables in step.
constexpr const char* ordreBooleen = "TOrdreModifierParametreBoolean";
constexpr const char* ordreEntier = "TOrdreModifierParametreInteger";
constexpr const char* ordreCardinal = "TOrdreModifierParametreCardinal";
constexpr const char* ordreDateHeure = "TOrdreModifierParametreTDateTime";
constexpr const char* ordreDuree = "TOrdreModifierParametreTypeDuree";
constexpr const char* ordreTexte = "TOrdreModifierParametreString";
constexpr const char* ordreSetOf = "TOrdreModifierParametreSetOf";

// Genres 0 to N - 1 of one order, each on the same index of the record's array.
template <std::size_t N>
constexpr std::array<TReglageGenre, N> reglagesSuite(const char* ordre, ReglageParGenre reglage, std::uint16_t largeur) {
  // Genre and index are the same number here, both stored in one byte, so a run cannot go beyond
  // 256 entries. reglagesSuite<2> for the integers gives genre 0 on Entiers[0] and genre 1 on
  // Entiers[1].
  std::array<TReglageGenre, N> r{};
  for (std::size_t g = 0; g < N; ++g)
    r[g] = {ordre, static_cast<std::uint8_t>(g), reglage, static_cast<std::uint8_t>(g), largeur};
  return r;
}

template <std::size_t... N>
constexpr auto reglagesJoindre(const std::array<TReglageGenre, N>&... parties) {
  // The result is as long as all the parts together, and the comma fold copies them from left to
  // right while i advances by each part's length. The order of the arguments is therefore the
  // order of the table, which the compile-time check below relies on.
  std::array<TReglageGenre, (N + ...)> r{};
  std::size_t i = 0;
  ((std::copy(parties.begin(), parties.end(), r.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
  return r;
}

// Holds 43 settings: 13 booleans, 2 integers, 9 cardinals, 3 dates, 5 durations, 7 texts and 4
// sets. For example TOrdreModifierParametreCardinal with genre 1 leads to Cardinaux[1]. A new
// genre needs an entry here and room in the record's array, since the write uses at() and throws
// beyond its end.
constexpr auto reglagesParGenre = reglagesJoindre(
    reglagesSuite<13>(ordreBooleen, ReglageParGenre::Booleen, 1),
    reglagesSuite<2>(ordreEntier, ReglageParGenre::Entier, 4),
    reglagesSuite<9>(ordreCardinal, ReglageParGenre::Cardinal, 4),
    reglagesSuite<3>(ordreDateHeure, ReglageParGenre::DateHeure, 8),
    reglagesSuite<5>(ordreDuree, ReglageParGenre::Duree, 8),
    std::array<TReglageGenre, 7>{{{ordreTexte, 0, ReglageParGenre::Texte, 0, 3},
                                  {ordreTexte, 1, ReglageParGenre::Texte, 1, 10},
                                  {ordreTexte, 2, ReglageParGenre::Texte, 2, 10},
                                  {ordreTexte, 3, ReglageParGenre::Texte, 3, 0},
                                  {ordreTexte, 4, ReglageParGenre::Texte, 4, 255},
                                  {ordreTexte, 5, ReglageParGenre::Texte, 5, 0},
                                  {ordreTexte, 6, ReglageParGenre::Texte, 6, 0}}},
    std::array<TReglageGenre, 4>{{{ordreSetOf, 0, ReglageParGenre::Ensemble, 0, 1},
                                  {ordreSetOf, 1, ReglageParGenre::Ensemble, 1, 1},
                                  {ordreSetOf, 2, ReglageParGenre::Ensemble, 2, 8},
                                  {ordreSetOf, 3, ReglageParGenre::Ensemble, 3, 1}}});

// Compares the text widths and set sizes with those TypeInfosBase declares, so that a difference
// stops the build. The offsets are sums of the parts before: texts start at 13 + 2 + 9 + 3 + 5 =
// 32 and sets at 32 + 7 = 39. Adding an entry to an earlier part moves both offsets. Set genre 5
// must keep size 0, as it has no entry in the table.
static_assert([] {
  for (std::size_t g = 0; g < 7; ++g)
    if (TypeInfosBase::LargeurTexte(g) != reglagesParGenre[32 + g].Largeur) return false;
  for (std::uint32_t g = 0; g < 4; ++g)
    if (TypeInfosBase::TailleEnsemble(g) != reglagesParGenre[39 + g].Largeur) return false;
  return TypeInfosBase::TailleEnsemble(5) == 0;
}());

// The settings also kept in the school parameters' list of properties, under their key.
struct TReglageProprietes {
  const char* Ordre;
  std::uint8_t Genre;
  const char* Cle;
};
constexpr TReglageProprietes reglagesProprietes[] = {
    {ordreBooleen, 12, "Impression.DeclencherAlerteImpression"},
    {ordreEntier, 1, "Impression.LimiteAlerteImpression"},
};

// Hands the value just written to the list of properties of the order's base when the
// setting is kept there too: the one installed for the current base, else the record's own.
void parametresEcrireProprietes(TOrdreParametre& o, const TReglageGenre& r, TypeInfosBase& infos) {
  for (const TReglageProprietes& p : reglagesProprietes) {
    // The names are compared by content, since a genre number alone is not unique: boolean genre 1
    // and integer genre 1 are different settings.
    if (p.Genre != r.Genre || std::string_view(p.Ordre) != r.Ordre) continue;
    if (o.Contexte() == nullptr) return;
    // The fallback lives on the stack and refers to the record being written. It is used only
    // inside this call and must not be kept by anyone.
    TProprietesParametresBase propres(infos);
    IProprietesParametres* installees =
        ServicesParametres(*o.Contexte(), o.Contexte()->NumeroBaseCourante()).Proprietes;
    IProprietesParametres* proprietes = installees != nullptr ? installees : &propres;
    // The value is read again from parameter 1 of the order, not from the record, so both places
    // receive what the request carried.
    if (r.Reglage == ReglageParGenre::Booleen) proprietes->EcrireBooleen(p.Cle, o.GetBooleen(1));
    if (r.Reglage == ReglageParGenre::Entier) proprietes->EcrireEntier(p.Cle, o.GetEntier(1));
    return;
  }
}

}  // namespace

// The list backed by the record knows a single boolean key; a different key is ignored without an
// error. The value is stored as 1 or 0.
void TProprietesParametresBase::EcrireBooleen(std::string_view cle, bool valeur) {
  if (cle == CleAlerteImpression) Infos.AlerteImpression() = valeur ? 1 : 0;
}

void TProprietesParametresBase::EcrireEntier(std::string_view cle, std::int32_t valeur) {
  if (cle == CleLimiteAlerteImpression) Infos.LimiteAlerteImpression() = valeur;
}

namespace {

// A linear search on the pair of order name and genre. Nil for a genre outside the table, which
// the caller turns into a refusal.
const TReglageGenre* reglageDe(std::string_view ordre, std::uint32_t genre) {
  for (const TReglageGenre& r : reglagesParGenre)
    if (r.Genre == genre && ordre == r.Ordre) return &r;
  return nullptr;
}

// Selectors that name a genre, a half-day, a frequency or an output use their low 7 bits.
std::uint32_t parametresSept(std::int32_t v) { return static_cast<std::uint32_t>(v) & 0x7Fu; }

std::string parametresCouper(std::string_view texte, std::size_t largeur) {
  return largeur == 0 ? std::string(texte) : platform::PremiersCaracteres(texte, largeur);
}

// The generic write by genre of the order's value type (selector: published parameter 2).
bool parametresEcrireParGenre(TOrdreParametre& o, TypeInfosBase& infos) {
  // NomClasse gives the name of the row the order is bound to, because Classe returns that row.
  // This is how one function serves the boolean, integer, cardinal, date, duration, text and set
  // orders.
  const TReglageGenre* r = reglageDe(o.NomClasse(), parametresSept(o.GetEntier(2)));
  if (r == nullptr) return false;  // a genre outside the table writes nothing
  const std::size_t i = r->Indice;
  switch (r->Reglage) {
    case ReglageParGenre::Booleen: infos.Booleens.at(i) = o.GetBooleen(1) ? 1 : 0; break;
    case ReglageParGenre::Entier: infos.Entiers.at(i) = o.GetEntier(1); break;
    case ReglageParGenre::Cardinal:
      // Genres 0 and 1 change the shape of the day, so they cannot be stored alone: the tables
      // sized by the day have to follow in the same write.
      infos.Cardinaux.at(i) = o.GetCardinal(1);
      // The steps of a sequence and the sequences of a day carry the grid's dimensions and
      // its tables with them (also when the order is replayed from the journal).
      if (i <= 1) {
        // The dimensions come first, since the allocation of the places and the resize below
        // depend on them. The resize drops the sequences beyond a shorter day and adds default
        // ones for a longer day.
        CalculerDimensionsGrille(infos);
        AllouerHeuresPlaces(infos);
        infos.Sequences.resize(infos.PasParJour);
      }
      break;
    case ReglageParGenre::DateHeure: infos.DatesHeures.at(i) = o.GetDateHeure(1); break;
    case ReglageParGenre::Duree:
      infos.Durees.at(i) = TypeDureeStockee::DepuisStockee(o.GetDuree(1)).Valeur();
      break;
    case ReglageParGenre::Texte:
      // A consultation password travels and is kept as its hash (an older request's scrambled
      // text hashed on replay).
      infos.Textes.at(i) = EstReglageMotDePasseConsultation(r->Genre) ? HachageReglageMotDePasse(o.GetChaine(1))
                                                                      : parametresCouper(o.GetChaine(1), r->Largeur);
      break;
    case ReglageParGenre::Ensemble:
      // A set of the wrong size is refused before anything is copied, and the early return also
      // skips the list of properties.
      if (o.Modele.size() != r->Largeur) return false;
      std::copy(o.Modele.begin(), o.Modele.end(), infos.Ensembles.at(i).begin());
      break;
  }
  // Reached only when the record has been written, so the list of properties does not get a value
  // that was refused.
  parametresEcrireProprietes(o, *r, infos);
  return true;
}

// ---------------------------------------------------------------------------
// The writes of the orders placed by selectors.

bool parametresJoursOuvres(TOrdreParametre& o, TypeInfosBase& infos) {
  const std::uint32_t jour = o.GetCardinal(2);
  if (jour >= TypeInfosBase::JoursSelecteurs) return false;
  // One bit per day, day 0 in the lowest. Day 2 gives the mask 4: setting it turns 0b0001 into
  // 0b0101, and clearing it leaves the other days as they were. The range check comes before the
  // shift.
  const auto bit = static_cast<std::uint8_t>(1u << jour);
  infos.JoursOuvres = static_cast<std::uint8_t>(o.GetBooleen(1) ? (infos.JoursOuvres | bit) : (infos.JoursOuvres & ~bit));
  return true;
}

bool parametresDemiJoursLibres(TOrdreParametre& o, TypeInfosBase& infos) {
  const std::uint32_t demi = parametresSept(o.GetEntier(2));
  const std::uint32_t jour = o.GetCardinal(3);
  // Both selectors are checked before the write, as they index a fixed two-dimensional array
  // directly: the half-day is 0 or 1, and the day stays below JoursSelecteurs.
  if (demi >= 2 || jour >= TypeInfosBase::JoursSelecteurs) return false;
  infos.DemiJoursLibres[demi][jour] = o.GetBooleen(1) ? 1 : 0;
  return true;
}

bool parametresJoursDemiPension(TOrdreParametre& o, TypeInfosBase& infos) {
  const std::uint32_t jour = o.GetCardinal(2);
  if (jour >= TypeInfosBase::JoursSelecteurs) return false;
  infos.JoursDemiPension[jour] = o.GetBooleen(1) ? 1 : 0;
  return true;
}

bool parametresFrequencesActives(TOrdreParametre& o, TypeInfosBase& infos) {
  const std::uint32_t f = parametresSept(o.GetEntier(2));
  if (f >= TypeInfosBase::NombreFrequences) return false;
  infos.FrequencesActives[f] = o.GetBooleen(1) ? 1 : 0;
  return true;
}

// The sequence entry of a place of the day (the array grows to the steps of a day); nil
// outside.
TypeInfosBase::TSequence* parametresSequence(TypeInfosBase& infos, std::uint32_t place) {
  // Places run from 0 to PasParJour - 1, so in a day of 20 steps place 19 is accepted and place 20
  // is refused. The hour labels differ, as they also have an entry for the end of the day.
  if (place >= infos.PasParJour) return nullptr;
  // The array only grows here, so that entries already set are kept. The pointer returned is into
  // that array and is lost at its next resize.
  if (infos.Sequences.size() < infos.PasParJour) infos.Sequences.resize(infos.PasParJour);
  return &infos.Sequences[place];
}

bool parametresAffichageSequence(TOrdreParametre& o, TypeInfosBase& infos) {
  const std::uint32_t sortie = parametresSept(o.GetEntier(3));
  // The output is checked before the sequence is looked up, because the lookup can grow the array
  // and a refused order should leave the record unchanged.
  if (sortie >= 2) return false;
  TypeInfosBase::TSequence* s = parametresSequence(infos, o.GetCardinal(2));
  if (s == nullptr) return false;
  s->Affichage[sortie] = o.GetBooleen(1) ? 1 : 0;
  return true;
}

bool parametresStrSequence(TOrdreParametre& o, TypeInfosBase& infos) {
  TypeInfosBase::TSequence* s = parametresSequence(infos, o.GetCardinal(2));
  if (s == nullptr) return false;
  // The label is cut to 3 characters; a longer text is accepted and shortened, not refused.
  s->Libelle = platform::PremiersCaracteres(o.GetChaine(1), 3);
  return true;
}

bool parametresLibellesExtraction(TOrdreParametre& o, TypeInfosBase& infos) {
  // The cast lets one comparison refuse both ends of the range: -1 becomes 4294967295, which is
  // above any size of this array. The label is then cut to 30 characters.
  const auto n = static_cast<std::uint32_t>(o.GetEntier(2));
  if (n >= infos.LibellesExtraction.size()) return false;
  infos.LibellesExtraction[n] = platform::PremiersCaracteres(o.GetChaine(1), 30);
  return true;
}

bool parametresOptionCalcul(TOrdreParametre& o, TypeInfosBase& infos) {
  const std::uint32_t n = parametresSept(o.GetEntier(2));
  // The limit follows the array itself, so this order and TOrdreModifierOptionsCalcul, which
  // replaces all the options at once, cover the same elements.
  if (n >= infos.OptionsCalculs.size()) return false;
  infos.OptionsCalculs[n] = o.GetEntier(1);
  return true;
}

bool parametresCouleursFrequences(TOrdreParametre& o, TypeInfosBase& infos) {
  const std::uint32_t f = parametresSept(o.GetEntier(2));
  const auto n = static_cast<std::uint32_t>(o.GetEntier(3));
  // The frequency is masked to 7 bits, but the colour number is not. A negative colour number
  // becomes a large unsigned value and fails the test against 4.
  if (f >= TypeInfosBase::NombreFrequences || n >= 4) return false;
  infos.CouleursFrequences[f][n] = o.Param<TParametreColor>(1)->GetValeur();
  return true;
}

bool parametresJourFermeture(TOrdreParametre& o, TypeInfosBase& infos) {
  // The half-day is parameter 1 here, not 2, because this order has no value parameter in front of
  // its selectors. It picks one of the two lists of closing days, to which the date is added or
  // from which it is removed.
  const std::uint32_t demi = parametresSept(o.GetEntier(1));
  if (demi >= 2) return false;
  AjouterOuRetirerDate(infos.JoursFermeture[demi], o.GetBooleen(3), o.GetDateHeure(2));
  return true;
}

TypeInfosBase::TLibelleHoraire* parametresLibelleHoraire(TypeInfosBase& infos, std::uint32_t position,
                                                         std::uint32_t place);
// The hour-label orders: a position or a place outside the arrays is refused.
bool parametresLibelleHoraireValide(TOrdreParametre& o, TypeInfosBase& infos) {
  // The lookup also extends the labels of that position to the length of the day, so a true answer
  // means the entry exists as well as being in range.
  return parametresLibelleHoraire(infos, static_cast<std::uint32_t>(o.GetEntier(1)), o.GetCardinal(2)) != nullptr;
}

bool parametresStrHeure(TOrdreParametre& o, TypeInfosBase& infos) {
  // DefinirLibelleHoraire ignores a bad position or place silently. Testing first is what lets the
  // order answer with a refusal instead of an apparent success. The two orders below do the same.
  if (!parametresLibelleHoraireValide(o, infos)) return false;
  DefinirLibelleHoraire(infos, static_cast<std::uint32_t>(o.GetEntier(1)), o.GetCardinal(2), o.GetChaine(3));
  return true;
}

bool parametresHeure(TOrdreParametre& o, TypeInfosBase& infos) {
  if (!parametresLibelleHoraireValide(o, infos)) return false;
  DefinirHeureLibelleHoraire(infos, static_cast<std::uint32_t>(o.GetEntier(1)), o.GetCardinal(2), o.GetDateHeure(3));
  return true;
}

bool parametresAffichageHeure(TOrdreParametre& o, TypeInfosBase& infos) {
  // The output number is tested here for the same reason: DefinirAffichageLibelleHoraire returns
  // without a word when it is 2 or more.
  if (!parametresLibelleHoraireValide(o, infos) || parametresSept(o.GetEntier(3)) >= 2) return false;
  DefinirAffichageLibelleHoraire(infos, static_cast<std::uint32_t>(o.GetEntier(1)), o.GetCardinal(2),
                                 parametresSept(o.GetEntier(3)), o.GetBooleen(4));
  return true;
}

// The checks of a whole record before it is written (a record without one: any bytes).
using TVerifierBloc = bool (*)(const std::vector<std::uint8_t>& bloc, const TypeInfosBase& infos);
bool parametresBlocLibre(const std::vector<std::uint8_t>&, const TypeInfosBase&) { return true; }
std::int32_t parametresEntierBloc(const std::vector<std::uint8_t>& bloc, std::size_t position) {
  std::uint32_t v = 0;
  // The bytes are assembled lowest first whatever the machine: 2C 01 00 00 gives 300, and FF FF FF
  // FF gives -1. There is no length test, so the caller must have checked the block's size.
  for (std::size_t k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(bloc[position + k]) << (8 * k);
  return static_cast<std::int32_t>(v);
}
// The half-board record: the end of the morning, the start of the afternoon and every
// service's limits within the day.
bool parametresVerifierDemiPension(const std::vector<std::uint8_t>& bloc, const TypeInfosBase& infos) {
  const auto dansJournee = [&](std::size_t position) {
    const std::int32_t v = parametresEntierBloc(bloc, position);
    // Both ends are allowed, as a limit may fall on the end of the day: with 20 steps, 0 and 20
    // pass while -1 and 21 are refused.
    return v >= 0 && v <= static_cast<std::int32_t>(infos.PasParJour);
  };
  if (!dansJournee(4) || !dansJournee(8)) return false;
  for (std::size_t s = 0; s < 4; ++s)
    if (!dansJournee(12 + 1472 * s) || !dansJournee(16 + 1472 * s)) return false;
  return true;
}

// Model orders: the block copied whole into its place, once checked.
template <auto Membre, TVerifierBloc Verifier = &parametresBlocLibre>
bool parametresCopierBloc(TOrdreParametre& o, TypeInfosBase& infos) {
  auto& bloc = infos.*Membre;
  // The size is tested first, and the short circuit keeps the verifier from reading beyond a block
  // that is too short. The size in the order's row must equal that of the member, otherwise each
  // order of that row would be refused.
  if (o.Modele.size() != sizeof bloc || !Verifier(o.Modele, infos)) return false;
  // The bytes are copied as they are, so the member has to be a type that can be copied that way,
  // with the same layout as the block that travels.
  std::memcpy(&bloc, o.Modele.data(), sizeof bloc);
  return true;
}

// A task's settings record: kept in the base's settings record, then handed to the installed
// tasks with the copy it replaces.
template <GenreParametresTache Genre>
bool parametresTache(TOrdreParametre& o, TypeInfosBase& infos) {
  // Parameter 1 chooses which of the task's two blocks is replaced. An empty model would remove
  // that block, as DefinirBlocReglages does with any empty one.
  DefinirBlocReglages(infos, ProprietaireBlocTache(Genre, o.GetBooleen(1)), o.Modele);
  TNetBaseZoK* base = o.BaseCourante();
  // The record is already written at this point. With no base, no context or no installed tasks
  // there is simply nobody to tell, and the order still succeeds.
  if (base == nullptr || o.Contexte() == nullptr) return true;
  TServicesParametres& services = ServicesParametres(*o.Contexte(), base->GetNumero());
  if (services.Taches != nullptr) services.Taches->RecevoirParametres(Genre, o.Modele, o.GetBooleen(1));
  return true;
}

bool parametresBornes(TOrdreParametre& o, TypeInfosBase& infos) {
  // Option N (1 to 9) writes element N - 1; another number is refused.
  const std::int32_t option = o.GetEntier(1);
  // Options are numbered from 1, so option 1 writes element 0 and option 9 writes element 8. The
  // range must be tested before the subtraction, which would turn 0 into a huge index.
  if (option < 1 || option > 9 || o.Modele.size() != sizeof infos.BornesOptionsMultiCalcul[0]) return false;
  std::memcpy(infos.BornesOptionsMultiCalcul[static_cast<std::size_t>(option - 1)].data(), o.Modele.data(),
              o.Modele.size());
  return true;
}

// The base's feature settings: an all-off record keeps no block.
bool parametresFonctionnalites(TOrdreParametre& o, TypeInfosBase& infos) {
  if (o.Modele.size() != TailleBlocFonctionnalites) return false;
  // When all bytes are 0 an empty span is passed on, and DefinirBlocReglages then erases the
  // entry. A reader of the block must take its absence as meaning all off.
  const bool aucune = std::all_of(o.Modele.begin(), o.Modele.end(), [](std::uint8_t b) { return b == 0; });
  DefinirBlocReglages(infos, ProprietaireBlocReglages::Fonctionnalites,
                      aucune ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(o.Modele));
  return true;
}

bool parametresOptionsCalcul(TOrdreParametre& o, TypeInfosBase& infos) {
  // The 44 bytes of the row's model are eleven four-byte values, read lowest byte first. Element
  // 2, for example, comes from bytes 8 to 11.
  if (o.Modele.size() != sizeof infos.OptionsCalculs) return false;
  for (std::size_t i = 0; i < infos.OptionsCalculs.size(); ++i) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(o.Modele[4 * i + k]) << (8 * k);
    infos.OptionsCalculs[i] = static_cast<std::int32_t>(v);
  }
  return true;
}

bool parametresDomainesGlobal(TOrdreParametre& o, TypeInfosBase& infos) {
  // Three weekly domains of 7 bytes follow each other, 21 in all: frequency 0 takes bytes 0 to 6,
  // frequency 1 bytes 7 to 13 and frequency 2 bytes 14 to 20.
  if (o.Modele.size() != 3 * sizeof(TypeDomaineHebdomadaire)) return false;
  for (std::size_t f = 0; f < 3; ++f)
    std::memcpy(infos.DomainesFrequences[f].Octets.data(), o.Modele.data() + 7 * f, 7);
  return true;
}

bool parametresDomaineFrequence(TOrdreParametre& o, TypeInfosBase& infos) {
  const std::uint32_t f = parametresSept(o.GetEntier(1));
  // Frequency and size are both checked before the courses are touched, so that a refused order
  // moves no course.
  if (f >= TypeInfosBase::NombreFrequences || o.Modele.size() != sizeof(TypeDomaineHebdomadaire)) return false;
  TypeDomaineHebdomadaire semaines;
  std::memcpy(semaines.Octets.data(), o.Modele.data(), sizeof semaines);
  // Parameter 2 asks for the courses to follow the new weeks. The service is called before the
  // record changes and receives the new weeks as an argument, so during the call
  // DomainesFrequences still holds the former ones. Without a context or an installed service only
  // the record is written.
  if (o.GetBooleen(2) && o.Contexte() != nullptr) {
    if (ICoursFrequences* c = ServicesParametres(*o.Contexte(), o.Contexte()->NumeroBaseCourante()).CoursFrequences)
      c->AmenerCoursAuxSemaines(QuinzaineDeFrequence(static_cast<std::uint8_t>(f)), semaines);
  }
  infos.DomainesFrequences[f] = semaines;
  return true;
}

// ---------------------------------------------------------------------------
// The concrete orders.

constexpr TProprieteDeclaree selJoursOuvres[] = {{"IJoursOuvres", "CARDINAL", tkInteger, nullptr, true, 2}};
constexpr TProprieteDeclaree selDemiJoursLibres[] = {{"_DemiJournee", "INTEGER", tkInteger, nullptr, true, 2},
                                                     {"JourDansSemaine", "CARDINAL", tkInteger, nullptr, true, 3}};
constexpr TProprieteDeclaree selJoursDemiPension[] = {
    {"IJoursDemiPension", "CARDINAL", tkInteger, nullptr, true, 2}};
constexpr TProprieteDeclaree selNumerateur[] = {{"_NumerateurFreq", "INTEGER", tkInteger, nullptr, true, 2}};
constexpr TProprieteDeclaree selAffichageSequence[] = {{"Place", "CARDINAL", tkInteger, nullptr, true, 2},
                                                       {"_SortieSequence", "INTEGER", tkInteger, nullptr, true, 3}};
constexpr TProprieteDeclaree selGenreBooleen[] = {
    {"_GenreParametreBoolean", "INTEGER", tkInteger, nullptr, true, 2}};
constexpr TProprieteDeclaree selLibelleExtraction[] = {
    {"NumeroLibelleExtraction", "INTEGER", tkInteger, nullptr, true, 2}};
constexpr TProprieteDeclaree selPlace[] = {{"Place", "CARDINAL", tkInteger, nullptr, true, 2}};
constexpr TProprieteDeclaree selGenreTexte[] = {{"_GenreParametreString", "INTEGER", tkInteger, nullptr, true, 2}};
constexpr TProprieteDeclaree selOptionCalcul[] = {{"GenreOptionsCalcul", "INTEGER", tkInteger, nullptr, true, 2}};
constexpr TProprieteDeclaree selGenreEntier[] = {
    {"_GenreParametreInteger", "INTEGER", tkInteger, nullptr, true, 2}};
constexpr TProprieteDeclaree selGenreCardinal[] = {
    {"_GenreParametreCardinal", "INTEGER", tkInteger, nullptr, true, 2}};
constexpr TProprieteDeclaree selGenreDateHeure[] = {
    {"_GenreParametreTDateTime", "INTEGER", tkInteger, nullptr, true, 2}};
constexpr TProprieteDeclaree selGenreDuree[] = {
    {"_GenreParametreTypeDuree", "INTEGER", tkInteger, nullptr, true, 2}};
constexpr TProprieteDeclaree selCouleurs[] = {{"_NumerateurFreq", "INTEGER", tkInteger, nullptr, true, 2},
                                              {"NumeroFreq", "INTEGER", tkInteger, nullptr, true, 3}};
// The abstract label order already uses 1 and 2 for position and place, so the value comes third.
constexpr TProprieteDeclaree selStrHeure[] = {{"StrHeure", "STRING", tkLString, nullptr, true, 3}};
constexpr TProprieteDeclaree selHeure[] = {{"Heure", "TDateTime", tkFloat, nullptr, true, 3}};
constexpr TProprieteDeclaree selAffichageHeure[] = {{"_SortieLibelle", "INTEGER", tkInteger, nullptr, true, 3},
                                                    {"AffichageHeure", "BOOLEAN", tkEnumeration, nullptr, true, 4}};
// The numbering starts at 1 because the parent of this order publishes nothing; its value is the
// 7-byte block.
constexpr TProprieteDeclaree selDomaineFrequence[] = {
    {"_FrequencePlace", "INTEGER", tkInteger, nullptr, true, 1},
    {"AvecActualisationDomainesCours", "BOOLEAN", tkEnumeration, nullptr, true, 2}};
constexpr TProprieteDeclaree selGenreSetOf[] = {{"_GenreParametreSetOf", "INTEGER", tkInteger, nullptr, true, 2}};

// A row is itself the class of its order, in this sequence: name, parent, form, added selectors,
// write function and, for a model, the block's size in bytes. A nil write sends the order to
// parametresEcrireParGenre and needs entries in reglagesParGenre under the same name. The orders
// keep a pointer to their row, which remains valid because the table has static storage.
constinit const TClasseOrdreParametre ordresParametres[] = {
    {"TOrdreModifierJoursOuvres", &abstraitBooleen, FP::Booleen, selJoursOuvres, &parametresJoursOuvres},
    {"TOrdreModifierDemiJoursLibres", &abstraitBooleen, FP::Booleen, selDemiJoursLibres, &parametresDemiJoursLibres},
    {"TOrdreModifierJoursDemiPension", &abstraitBooleen, FP::Booleen, selJoursDemiPension, &parametresJoursDemiPension},
    {"TOrdreModifierFrequencesActives", &abstraitBooleen, FP::Booleen, selNumerateur, &parametresFrequencesActives},
    {"TOrdreModifierAffichageSequence", &abstraitBooleen, FP::Booleen, selAffichageSequence,
     &parametresAffichageSequence},
    {ordreBooleen, &abstraitBooleen, FP::Booleen, selGenreBooleen, nullptr},
    {"TOrdreModifierLibellesExtraction", &abstraitTexte, FP::Texte, selLibelleExtraction,
     &parametresLibellesExtraction},
    {"TOrdreModifierStrSequence", &abstraitTexte, FP::Texte, selPlace, &parametresStrSequence},
    {ordreTexte, &abstraitTexte, FP::Texte, selGenreTexte, nullptr},
    {"TOrdreModifierOptionCalcul", &abstraitEntier, FP::Entier, selOptionCalcul, &parametresOptionCalcul},
    {ordreEntier, &abstraitEntier, FP::Entier, selGenreEntier, nullptr},
    {ordreCardinal, &abstraitCardinal, FP::Cardinal, selGenreCardinal, nullptr},
    {ordreDateHeure, &abstraitDateHeure, FP::DateHeure, selGenreDateHeure, nullptr},
    {ordreDuree, &abstraitDuree, FP::Duree, selGenreDuree, nullptr},
    {"TOrdreModifierCouleursFrequences", &abstraitCouleur, FP::Couleur, selCouleurs, &parametresCouleursFrequences},
    {"TOrdreModifierJourFermeture", &abstraitJourFermeture, FP::JourFermeture, {}, &parametresJourFermeture},
    {"TOrdreModifierStrHeureLibelleHoraire", &abstraitLibelleHoraire, FP::LibelleHoraire, selStrHeure,
     &parametresStrHeure},
    {"TOrdreModifierHeureLibelleHoraire", &abstraitLibelleHoraire, FP::LibelleHoraire, selHeure, &parametresHeure},
    {"TOrdreModifierAffichageHeureLibelleHoraire", &abstraitLibelleHoraire, FP::LibelleHoraire, selAffichageHeure,
     &parametresAffichageHeure},
    {"TOrdreModifierOptionsCalcul", &parametresRacine, FP::Modele, {}, &parametresOptionsCalcul, 44},
    {"TOrdreModifierFonctionnalitesSurModele", &parametresRacine, FP::Modele, {}, &parametresFonctionnalites,
     TailleBlocFonctionnalites},
    {"TOrdreModifierParametreDomainesFrequences", &abstraitTypeDomaine, FP::Modele, selDomaineFrequence,
     &parametresDomaineFrequence, 7},
    {"TOrdreModifierDomainesFrequencesGlobal", &parametresRacine, FP::Modele, {}, &parametresDomainesGlobal, 21},
    {ordreSetOf, &abstraitSetOf, FP::Ensemble, selGenreSetOf, nullptr},
    {"TOrdreModifierDemiPensionSurModele", &abstraitDemiPension, FP::Modele, {},
     &parametresCopierBloc<&TypeInfosBase::DemiPension, &parametresVerifierDemiPension>, 5900},
    {"TOrdreModifierInfosLogoSurModele", &abstraitInfosLogo, FP::Modele, {},
     &parametresCopierBloc<&TypeInfosBase::InfosLogo>, 424},
    {"TOrdreModifierParametresSiteSurModele", &abstraitParametresSite, FP::Modele, {},
     &parametresCopierBloc<&TypeInfosBase::ParametresSite>, 40},
    {"TOrdreModifierInfoPoidsSurModele", &abstraitInfoPoids, FP::Modele, {},
     &parametresCopierBloc<&TypeInfosBase::InfoPoids>, 16},
    {"TOrdreModifierInfosGestionElevesSurModele", &abstraitGestionEleves, FP::Modele, {},
     &parametresCopierBloc<&TypeInfosBase::InfosGestionEleves>, 8},
    {"TOrdreModifierNommagePartiesSurModele", &abstraitNommageParties, FP::Modele, {},
     &parametresCopierBloc<&TypeInfosBase::NommageParties>, 2562},
    {"TOrdreModifierPreferencesPrevSurModele", &abstraitPreferencesPrev, FP::Modele, {},
     &parametresCopierBloc<&TypeInfosBase::PreferencesPrev>, 16},
    {"TOrdreModifierBornesOptionsMultiCalcul", &abstraitBornes, FP::Modele, {}, &parametresBornes, 12},
    {"TOrdreModifierInterClasseSurModele", &abstraitInterClasse, FP::Modele, {},
     &parametresCopierBloc<&TypeInfosBase::InterClasse>, 4},  // a place beyond the day is kept as it is
    {"TOrdreModifierParametresSauvegardeSurModele", &abstraitSauvegarde, FP::Modele, {},
     &parametresTache<GenreParametresTache::Sauvegarde>, TailleParametresTache(GenreParametresTache::Sauvegarde)},
    {"TOrdreModifierParametresArchivageSurModele", &abstraitArchivage, FP::Modele, {},
     &parametresTache<GenreParametresTache::Archivage>, TailleParametresTache(GenreParametresTache::Archivage)},
    {"TOrdreModifierParametresExportSurModele", &abstraitExport, FP::Modele, {},
     &parametresTache<GenreParametresTache::Export>, TailleParametresTache(GenreParametresTache::Export)},
};

// The settings services of each base of a context.
using TParametresEtat = TEtatsParBase<TServicesParametres>;
// Only the address serves, as the key under which a context keeps these services.
const char parametresCleExtension = 0;

[[noreturn]] void parametresErreurLecture() { throw platform::EErreurFlux(MsgErreurLectureFlux); }

TypeInfosBase::TLibelleHoraire* parametresLibelleHoraire(TypeInfosBase& infos, std::uint32_t position,
                                                         std::uint32_t place) {
  // A place equal to PasParJour is valid and labels the end of the day, hence one entry more than
  // there are steps: a day of 20 steps has places 0 to 20.
  if (position >= infos.LibellesHoraires.size() || place > infos.PasParJour) return nullptr;
  auto& libelles = infos.LibellesHoraires[position];
  // Labels are extended on first use after the day has grown, and are not shortened here. The
  // pointer returned lasts until the next resize of that position.
  if (libelles.size() < std::size_t{infos.PasParJour} + 1) libelles.resize(std::size_t{infos.PasParJour} + 1);
  return &libelles[place];
}

}  // namespace

// ---------------------------------------------------------------------------
// TOrdreReseauParametres

TNetBaseZoK* TOrdreReseauParametres::BaseCourante() const {
  // Nil without a context, and also when the current base is not a TNetBaseZoK, so callers have to
  // test the result.
  return ContexteOrdre != nullptr ? dynamic_cast<TNetBaseZoK*>(ContexteOrdre->BaseCourante()) : nullptr;
}

TNetBase* TOrdreReseauParametres::InterfaceBase() const { return BaseCourante(); }

void TOrdreReseauParametres::DeserialiserModeRequete(IFormatter* f) {
  // The parameters are read by the parent first. The context then comes from the formatter when it
  // offers one, since an order re-created by CreerVierge is given nothing but its row; a formatter
  // that offers none leaves the context as it was.
  TOrdreDBReseauDiffusable::DeserialiserModeRequete(f);
  if (auto* lecteur = dynamic_cast<IContexteOrdres*>(f)) ContexteOrdre = lecteur->ContexteOrdres();
}

// Nil means nothing to report. A base that can be written, and whose control does not write
// immediately, has its session opened. In the other cases the file's state is examined, and a
// problem found there comes back as result 130 with its text.
TResultat* TOrdreReseauParametres::VerifierSession() {
  try {
    TNetBaseZoK* base = BaseCourante();
    if (base == nullptr) return nullptr;
    TNetControleBase* controle = base->Controle();
    if (!base->EstEnLectureSeule() && (controle == nullptr || !controle->GetEcritureImmediate())) {
      base->OuvrirSession();
      return nullptr;
    }
    auto* etat = dynamic_cast<IEtatFichier*>(controle);
    // The cast gives nil both for a base without a control and for a control that does not expose
    // a file state; neither counts as a problem.
    if (etat != nullptr && etat->GetProbleme()) {
      auto* r = Creer<TResultatParCode>(500u, 130u, parametresAucun);
      r->AjouterSousResultat(Creer<TErreur>(etat->GetTexteProbleme()));
      return r;
    }
  } catch (const std::exception& e) {
    // A failure to open the session must not leave this method as an exception, because Diffuser
    // still has to broadcast the order. It becomes the same result 130, with the exception's text
    // below it.
    auto* r = Creer<TResultatParCode>(500u, 130u, parametresAucun);
    r->AjouterSousResultat(Creer<TErreur>(e.what()));
    return r;
  }
  return nullptr;
}

// The session is prepared before the broadcast, which runs even when the check has failed. If the
// broadcast fails, its error leads and the check's is attached to it. Otherwise a failed check is
// what the caller receives, even though the order was sent.
TResultat* TOrdreReseauParametres::Diffuser() {
  TResultat* verification = VerifierSession();
  TResultat* diffusion = TOrdreDBReseauDiffusable::Diffuser();
  if (diffusion != nullptr && diffusion->EstErreur()) {
    if (verification != nullptr) diffusion->AjouterResultat(verification);
    return diffusion;
  }
  return verification != nullptr ? verification : diffusion;
}

// ---------------------------------------------------------------------------
// TOrdreParametre

const TClasse& TOrdreParametre::ClasseStatique() {
  // The rows do not name this class as their parent: they descend from an abstract order or
  // directly from TOrdreReseauParametres.
  static constinit const TClasse classe{"TOrdreParametre", &TOrdreReseauParametres::ClasseStatique, nullptr};
  return classe;
}
// Answering with the row gives each order its own class name although all share one C++ type. The
// lookup by genre depends on that name.
const TClasse& TOrdreParametre::Classe() const { return *Ligne; }

// The new order has its row but neither parameters nor block; reading a request fills them in.
TObject* TClasseOrdreParametre::CreerVierge() const { return new TOrdreParametre(*this); }

std::uint32_t TOrdreParametre::TailleBloc() const {
  if (Ligne->Forme == FP::Ensemble) {
    // The size of a set comes from parameter 1, so it is meaningful only once the parameters are
    // set or read. A negative size counts as 0, and a form without a block gives 0.
    const std::int32_t taille = GetEntier(1);
    return taille < 0 ? 0u : static_cast<std::uint32_t>(taille);
  }
  return Ligne->Forme == FP::Modele ? Ligne->TailleModele : 0u;
}

TResultat* TOrdreParametre::Traiter() {
  TNetBaseZoK* base = BaseCourante();
  // Without a base there is nothing to write to, and nil is returned as for a success.
  if (base == nullptr) return nullptr;
  TypeInfosBase& infos = base->Infos();
  // The row's own write has priority, and the table of genres serves the rows that have none. Both
  // follow the same contract: false means refused.
  const bool ecrit = Ligne->Ecrire != nullptr ? Ligne->Ecrire(*this, infos) : parametresEcrireParGenre(*this, infos);
  // A selector, a genre or an option outside its table, or a record that does not hold,
  // writes nothing and is refused.
  if (!ecrit) return Creer<TResultatParCode>(500u, 131u, parametresAucun);
  return nullptr;
}

void TOrdreParametre::SerialiserModeRequete(IFormatter* f) {
  // The parameters go out first because the reader needs them to know how long the block is.
  TOrdreReseauParametres::SerialiserModeRequete(f);
  const std::uint32_t taille = TailleBloc();
  if (taille == 0) return;
  // A set is at most eight bytes: a larger size never travels.
  if (Ligne->Forme == FP::Ensemble && taille > 8) throw platform::EErreurFlux(MsgErreurEcritureFlux);
  // The copy is cut or filled with zeros to the announced size, leaving the order's own block
  // alone. The reader thus finds exactly the number of bytes it expects.
  std::vector<std::uint8_t> bloc(Modele);
  bloc.resize(taille);
  if (f->EcrireTampon(bloc.data(), static_cast<std::int32_t>(taille)) != static_cast<std::int32_t>(taille))
    throw platform::EErreurFlux(MsgErreurEcritureFlux);
}

void TOrdreParametre::DeserialiserModeRequete(IFormatter* f) {
  TOrdreReseauParametres::DeserialiserModeRequete(f);
  std::uint32_t taille = TailleBloc();
  // The announced size must be the one of the set's genre: genre 2 demands 8, so a request
  // announcing 7 is a read error. Genre 5 has size 0, so an announced 0 passes here and the order
  // is refused later by Traiter, as that genre is not in the table.
  if (Ligne->Forme == FP::Ensemble && taille != TypeInfosBase::TailleEnsemble(parametresSept(GetEntier(2))))
    parametresErreurLecture();
  if (taille == 0) {
    Modele.clear();
    return;
  }
  // The remaining length is tested before the allocation, so a truncated request fails without
  // reserving the block.
  if (f->GetTaille() - f->GetPosition() < static_cast<std::int64_t>(taille)) parametresErreurLecture();
  // Reading into a separate buffer keeps the former block intact when the read fails halfway; it
  // is replaced only once complete.
  std::vector<std::uint8_t> lu(taille);
  if (f->LireTampon(lu.data(), static_cast<std::int32_t>(taille)) != static_cast<std::int32_t>(taille))
    parametresErreurLecture();
  Modele = std::move(lu);
}

// Nil for a name outside the table. The match is exact.
const TClasseOrdreParametre* LigneOrdreParametre(std::string_view classe) {
  for (const TClasseOrdreParametre& l : ordresParametres)
    if (l.Nom() == classe) return &l;
  return nullptr;
}

TOrdreParametre* CreerOrdreParametre(TContexteApplication* contexte, std::string_view classe) {
  const TClasseOrdreParametre* ligne = LigneOrdreParametre(classe);
  if (ligne == nullptr) return nullptr;
  auto* o = Creer<TOrdreParametre>(*ligne, contexte);
  // A model order starts with a zeroed block of the right size. A set order starts empty, because
  // its size depends on a parameter that is not set yet.
  if (ligne->Forme == FP::Modele) o->Modele.assign(ligne->TailleModele, 0);
  return o;
}

void DefinirModele(TOrdreParametre& ordre, std::span<const std::uint8_t> bloc) {
  ordre.Modele.assign(bloc.begin(), bloc.end());
  // The block is cut or completed with zeros to the order's size. For a set that size is parameter
  // 1, which must be set before this call or the block would end up with the wrong length.
  ordre.Modele.resize(ordre.TailleBloc());
}

TOrdreParametre* CreerOrdreParametreSetOf(TContexteApplication* contexte, std::span<const std::uint8_t> ensemble,
                                          std::int32_t taille, std::int32_t genre) {
  TOrdreParametre* o = CreerOrdreParametre(contexte, ordreSetOf);
  // The size goes in before the block, as DefinirModele reads it. With a size of 8 and only 3
  // bytes given, those 3 are copied and 5 zeros follow; with a size of 1 only the first byte is
  // kept. The order is not tested for nil because its name is a row of the table.
  o->SetEntier(1, std::max(taille, 0));
  o->SetEntier(2, genre);
  DefinirModele(*o, ensemble.first(std::min(ensemble.size(), static_cast<std::size_t>(std::max(taille, 0)))));
  return o;
}

TOrdreParametre* CreerOrdreParametreSetOfDeGenre(TContexteApplication* contexte, std::span<const std::uint8_t> ensemble,
                                                 std::int32_t genre) {
  // Taking the size from the genre guarantees the match that the reading of the request demands.
  return CreerOrdreParametreSetOf(
      contexte, ensemble, static_cast<std::int32_t>(TypeInfosBase::TailleEnsemble(static_cast<std::uint32_t>(genre))),
      genre);
}

void InitialiserLibellesExtraction(TypeInfosBase& infos) { infos.LibellesExtraction.fill("..."); }

void DefinirLibelleHoraire(TypeInfosBase& infos, std::uint32_t position, std::uint32_t place, std::string_view texte) {
  // The lookup is called for its effect too: it extends the labels up to the place that is about
  // to be written. A position or place out of range does nothing.
  if (parametresLibelleHoraire(infos, position, place) != nullptr)
    SetTexteHeureTable(infos.LibellesHoraires, position, place, texte);
}

void DefinirHeureLibelleHoraire(TypeInfosBase& infos, std::uint32_t position, std::uint32_t place, double heure) {
  if (parametresLibelleHoraire(infos, position, place) != nullptr)
    SetHeureTable(infos.LibellesHoraires, position, place, heure);
}

void DefinirAffichageLibelleHoraire(TypeInfosBase& infos, std::uint32_t position, std::uint32_t place,
                                    std::uint32_t sortie, bool affichage) {
  // Tested before the lookup, so that a bad output does not extend the labels.
  if (sortie >= 2) return;
  if (parametresLibelleHoraire(infos, position, place) != nullptr)
    SetIndicateurHeureTable(infos.LibellesHoraires, position, place, affichage, sortie);
}

std::span<const std::uint8_t> BlocReglages(const TypeInfosBase& infos, ProprietaireBlocReglages proprietaire) {
  const auto bloc = infos.BlocsReglages.find(static_cast<std::uint16_t>(proprietaire));
  // The span is a view on the bytes held by the record and must not be used after that block is
  // replaced or erased. An absent block gives an empty span.
  return bloc == infos.BlocsReglages.end() ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(bloc->second);
}

void DefinirBlocReglages(TypeInfosBase& infos, ProprietaireBlocReglages proprietaire,
                         std::span<const std::uint8_t> bloc) {
  const auto cle = static_cast<std::uint16_t>(proprietaire);
  // An empty block is never stored, so absent and empty mean the same thing to BlocReglages.
  if (bloc.empty())
    infos.BlocsReglages.erase(cle);
  else
    infos.BlocsReglages[cle].assign(bloc.begin(), bloc.end());
}

TOptionsAccesBase OptionsAccesBase(const TypeInfosBase& infos) {
  TOptionsAccesBase options;
  const std::span<const std::uint8_t> bloc = BlocReglages(infos, ProprietaireBlocReglages::OptionsAcces);
  // A block that is absent or of another size leaves the default options in place.
  if (bloc.size() != TOptionsAccesBase::Taille) return options;
  options.EcritureExigee = bloc[0] != 0;
  options.TravailExclusif = bloc[1] != 0;
  options.ConsultationAutorisee = bloc[2] != 0;
  return options;
}

void DefinirOptionsAccesBase(TypeInfosBase& infos, const TOptionsAccesBase& options) {
  // One byte per option, in the order OptionsAccesBase reads them; the two functions must change
  // together. Options equal to the defaults are passed as an empty span, which erases the block,
  // and reading then gives those defaults back.
  const std::array<std::uint8_t, TOptionsAccesBase::Taille> bloc{
      std::uint8_t{options.EcritureExigee}, std::uint8_t{options.TravailExclusif},
      std::uint8_t{options.ConsultationAutorisee}};
  DefinirBlocReglages(infos, ProprietaireBlocReglages::OptionsAcces,
                      options == TOptionsAccesBase{} ? std::span<const std::uint8_t>() : std::span(bloc));
}

bool VersionFichierBase(const TypeInfosBase& infos, TVersionLogiciel& version) {
  const std::span<const std::uint8_t> bloc = BlocReglages(infos, ProprietaireBlocReglages::VersionFichier);
  // When the base has no version block, or one of another size, the answer is false and the
  // caller's version is left untouched.
  if (bloc.size() != TVersionLogiciel::Taille) return false;
  std::memcpy(&version, bloc.data(), TVersionLogiciel::Taille);
  return true;
}

void DefinirVersionFichierBase(TypeInfosBase& infos, const TVersionLogiciel& version) {
  // The structure's bytes are stored as they lie in memory, so a change to its layout or size
  // makes blocks already stored unreadable or different in meaning.
  DefinirBlocReglages(infos, ProprietaireBlocReglages::VersionFichier,
                      std::span(reinterpret_cast<const std::uint8_t*>(&version), TVersionLogiciel::Taille));
}

TServicesParametres& ServicesParametres(TContexteApplication& contexte, std::int32_t numeroBase) {
  // The services are kept apart for each context and base number, and a reference is returned so
  // that a caller can install its own in them.
  return TParametresEtat::Obtenir(contexte, &parametresCleExtension, numeroBase);
}

void InitialiserOrdresParametres() {
  // The common parent is registered first, then each row as a class of its own; a row added to the
  // table needs no further step here.
  EnregistrerClasse(TOrdreReseauParametres::ClasseStatique());
  for (const TClasseOrdreParametre& l : ordresParametres) EnregistrerClasse(l);
}


}  // namespace brevanor
