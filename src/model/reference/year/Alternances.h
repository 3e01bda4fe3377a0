#pragma once
// Alternations: how often a course takes place over the school year (every week, either
// fortnight, only the first or the second, or the weeks of some periods). The kind
// "ALTERNANCE" (module 7): a code of at most 3 characters (the empty code is the
// no-alternation article), a numerator (the weeks a course of it takes place in), a
// frequency choice (bit 0 every week, bit 1 the first fortnight, bit 2 the second) and its
// weeks, the union of the weeks of its periods (RelationsAlternances.h). Indexes: 3 the code
// (unique, locale comparison, case ignored), 4 (numerator, code) unique, 5 (weeks, code).
// TAlternance's reads keep the table's position unless they say they move it.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TOrdreDBReseauModal;
class TResultatParCode;
class TArrayOfNumero;
struct TOrdreAbstrait;

struct TypeAlternance {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<3> Code;
  std::uint32_t Numerateur = 0;
  std::uint8_t ChoixFrequence = 1;
  TypeDomaineHebdomadaire DomaineAlternance;
};
static_assert(sizeof(TypeAlternance) == 24);

inline constexpr std::uint32_t ModuleAlternance = 7;
// The frequency choices: every week, the first fortnight, the second, either fortnight.
inline constexpr std::uint8_t FrequenceChaqueSemaine = 1, FrequenceQ1 = 2, FrequenceQ2 = 4, FrequenceQuinzaine = 6;
extern const TGenreTable GenreAlternance;

// The abstract alternation orders (class name, base, parameters and the cut of the code).
std::span<const TOrdreAbstrait> OrdresAbstraitsAlternances();

class TAlternance {
 public:
  static TNetGenre* Table(TNetBase* base);
  // A new record: zeros, every week, no weeks.
  static TypeAlternance Initialiser();
  static std::string CodeDe(const TypeAlternance& alternance);
  static bool Lire(TNetBase* base, std::uint32_t alternance, TypeAlternance& sortie);
  static bool Existe(TNetBase* base, std::uint32_t alternance);
  static std::uint32_t Nombre(TNetBase* base);
  // The alternation of that code (cut to 3 characters, case ignored); 0 when none.
  static std::uint32_t NumeroDeCode(TNetBase* base, std::string_view code);
  // The no-alternation article (the empty code); 0 when missing.
  static std::uint32_t NumeroVide(TNetBase* base);
  // Make that alternation the table's current record; false (position kept) when none.
  static bool ChercherParCode(TNetBase* base, std::string_view code);
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherVide(TNetBase* base);
  static std::uint32_t Ident(TNetBase* base, std::uint32_t alternance);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // The fields of alternation N; empty or 0 when it is missing.
  static std::string Code(TNetBase* base, std::uint32_t alternance);
  static std::uint32_t Numerateur(TNetBase* base, std::uint32_t alternance);
  static std::uint8_t ChoixFrequence(TNetBase* base, std::uint32_t alternance);
  static TypeDomaineHebdomadaire Semaines(TNetBase* base, std::uint32_t alternance);
  // The union of the weeks of the periods of its relations; empty without relations.
  static TypeDomaineHebdomadaire DomaineDepuisPeriodes(TNetBase* base, std::uint32_t alternance);
  // H, Q, Q1 and Q2 (their translated codes) always; T1, T2, T3, T12, T13, T23 while the
  // trimester calendar exists; S1, S2 while the semester calendar exists.
  static bool EstProtegee(TNetBase* base, std::uint32_t alternance);
  // Visits the alternations in the order of the index until the visitor answers true (a
  // snapshot of the numbers: the visitor may change records); true when it did.
  static bool PourChaque(TNetBase* base, std::int32_t index,
                         const std::function<bool(std::uint32_t, const TypeAlternance&)>& visiteur);
  // The numerator of the every-week alternation of those weeks that has a relation with
  // the calendar (index 5 order, the first that fits); 0 when none.
  static std::uint32_t NumerateurHebdomadaire(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                              std::uint32_t calendrier);
  // The alternation of those weeks with a relation with the calendar whose frequency is
  // the one wanted (bit K of genres: choice bit K), else the first whose frequency holds
  // them; 0 when none.
  static std::uint32_t Choisir(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::uint8_t genres,
                               std::uint32_t calendrier);
  // The weeks of the school year of the base (the alternations' denominator).
  static std::uint32_t NombreSemainesAnnee(TNetBase* base);
  // The text dump of alternation N (see DecrireArticle).
  static std::string Texte(TNetBase* base, std::uint32_t alternance, std::uint32_t champs = ~0u,
                           std::string_view suffixe = {}, std::int32_t retrait = 0, std::int32_t profondeur = 0,
                           bool parIdent = false);
};

// Orders on the base's alternation table (nil without it; owned by the caller). A unit
// order acts on the alternation given.
[[nodiscard]] TOrdreDBReseauModal* OrdreAlternance(TNetBase* base, const char* classe, std::uint8_t mode,
                                                   std::uint32_t alternance = 0, TArrayOfNumero* tableau = nullptr);
// The creation from values: the code cut to 3 characters.
[[nodiscard]] TOrdreDBReseauModal* OrdreCreerAlternance(TNetBase* base, std::string_view code, std::uint8_t mode,
                                                        const TypeDomaineHebdomadaire& semaines,
                                                        std::uint8_t choixFrequence, std::uint32_t numerateur);

// Procedures: the order run, its error handed to TResultatParCode::Succes; true on success.
bool CreerAlternancesParDefaut(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The created alternation's number (current); 0 on failure.
std::uint32_t CreerAlternance(TNetBase* base, std::string_view code, std::uint32_t numerateur,
                              std::uint8_t choixFrequence, const TypeDomaineHebdomadaire& semaines,
                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool SupprimerAlternance(TNetBase* base, std::uint32_t alternance, bool forcer, TResultatParCode** resultat = nullptr,
                         std::uint8_t mode = 0);
bool ModifierCodeAlternance(TNetBase* base, std::uint32_t alternance, std::string_view code,
                            TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ReinitialiserAlternanceAnnuelleSiNecessaire(TNetBase* base, std::uint32_t alternance,
                                                 TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// The weekly equivalent of a duration D of the course on an alternation (-1: the course's
// own): D × N / a × c / d, where N is the alternation's numerator and a, c, d the
// every-week numerators of the course's potential weeks, of W2 ∩ W1 ∩ those weeks and of W1
// in the course's calendar (a and c become 1 when d > 0 and c = a); without a numerator or
// one of them, the plain week counts. 0 when a or d is 0.
double DureeHebdomadaireCours(TNetBase* base, std::uint32_t cours, double duree, const TypeDomaineHebdomadaire& w1,
                              const TypeDomaineHebdomadaire& w2, std::int64_t alternance = -1);

// The same for course-resource relation R of genre G (the current relation's genre in the
// caller): genre 0 takes the relation's own alternation when it has one, other genres the
// course's; the relation's weeks stand for the course's potential weeks in c.
double DureeHebdomadaireRelation(TNetBase* base, std::uint32_t relation, std::uint8_t genre, double duree,
                                 const TypeDomaineHebdomadaire& w1, const TypeDomaineHebdomadaire& w2);
// Whether a relation of the alternation names a closed period.
bool AlternanceSurPeriodeCloturee(TNetBase* base, std::uint32_t alternance);
// The names of the alternation's periods (the whole-year period left out), joined with " + "
// within one calendar and " , " between calendars.
std::string TexteRelationsAlternance(TNetBase* base, std::uint32_t alternance);

// The alternation that applies to a resource of the course on the weeks (genres 2 and 3 above
// all): that of the first relation of the course on those weeks whose items of the genre hold
// the resource (its own when it has one, else the course's); the course's when none does.
// The alternation table is positioned on it; 0 when the course does not exist.
std::uint32_t PositionnerAlternanceDeRessource(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                               std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
// Whether a normal course, among the courses or the courses of the course-resource relations,
// is on a calendar that has closed weeks.
bool ExisteCoursSurCalendrierAvecSemainesCloturees(TNetBase* base);

// Module start: registers the kind.
void InitialiserModuleAlternances();

}  // namespace brevanor
