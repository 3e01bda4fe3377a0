/*
 * Measures how far a week's tally goes beyond a timetable limit, and how much of that excess a
 * softening tolerates. An evaluation yields up to four signed excesses, kept when none is above
 * zero; an active softening then lowers them by its thresholds, through functions picked by family
 * in a constant table. The set owns its softenings, and each one points back to it for the
 * settings the evaluations need. Once the set is bound to a base, the setters run orders instead
 * of writing the fields. The set is also stored in the base as one block of bytes, which is
 * decoded according to the version that wrote it and written back in the current layout.
 */
#include "engine/constraints/softenings/Assouplissements.h"

#include <algorithm>
#include <cstring>

#include "core/objects/Version.h"
#include "engine/constraints/Contraintes.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/ParametresContraintes.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/ValeursIntermediaires.h"
#include "engine/constraints/softenings/OrdresAssouplissement.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {

using TEval = TypeEvaluationAssouplissement;
using TPCR = TypeParametresContraintesRessource;

// Signed-byte arithmetic.
constexpr std::int8_t assouplOctet(std::int32_t v) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(v)); }

// Each excess is narrowed to a signed byte, so the arithmetic of the evaluations and thresholds
// wraps outside -128 to 127. Excesses not given stay 0, which counts as kept.
TEval assouplResultat(std::int32_t e1, std::int32_t e2 = 0, std::int32_t e3 = 0, std::int32_t e4 = 0) {
  TEval e;
  e.Exces = {assouplOctet(e1), assouplOctet(e2), assouplOctet(e3), assouplOctet(e4)};
  return e;
}

// Zero passes as well as negative values: an excess of 0 means the limit is just reached. Only the
// first n excesses are tested, n being how many the family fills.
bool assouplTousNegatifs(const TEval& e, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k)
    if (e.Exces[k] > 0) return false;
  return true;
}

// The settings of the identity's resource: a class part as its class's; genres other than
// 0, 2 and 3 (and a resource without record) read as zero.
TPCR assouplRessource(const TSourceAssouplissements& s, const TypeIdentiteViolation& i) {
  TPCR p;
  // Returning before the lookup leaves the default settings, so a missing constraint set is
  // handled like an unsupported genre.
  if (s.Contraintes == nullptr || (i.Genre != 0 && i.Genre != 2 && i.Genre != 3)) return p;
  ParametresContraintesRessource(*s.Contraintes, i.Genre, i.Ressource, p);
  return p;
}

// ---- Evaluations (T: byte 0 of the tally).

TEval assouplEvaluerBase(const TAssouplissement&, const TypeIdentiteViolation&, const TypeCumulSemaine& cumul) {
  // Without settings to compare with, the tally itself is the excess, so anything counted breaks
  // the rule.
  TEval e = assouplResultat(cumul[0]);
  e.Respecte = e.Exces[0] <= 0;
  return e;
}

// Subtracts the resource's maximum for the kind of time range from the tally. The joker range is
// measured against the morning and afternoon maxima together: a tally of 9 with maxima of 4 and 4
// gives an excess of 1. A range kind not listed keeps the whole tally as its excess.
TEval assouplEvaluerMaxHoraire(const TAssouplissement& a, const TypeIdentiteViolation& i, const TypeCumulSemaine& cumul) {
  const TPCR r = assouplRessource(a.Jeu()->Source(), i);
  const std::int32_t t = cumul[0];
  std::int32_t e1 = t;
  switch (i.GenrePlage) {
    case PlageMatin: e1 = t - r.MaxHeuresMatin; break;
    case PlageSoir: e1 = t - r.MaxHeuresApresMidi; break;
    case PlageJoker: e1 = t - r.MaxHeuresMatin - r.MaxHeuresApresMidi; break;
    case PlageJournee: e1 = t - r.MaxHeuresParJour; break;
    default: break;
  }
  TEval e = assouplResultat(e1);
  e.Respecte = e.Exces[0] < 1;
  return e;
}

// The limits are multiplied by the grid's step factor to bring them to the unit of the tally: with
// a factor of 2 and a morning limit of 6, a tally of 14 exceeds by 2. Without grid parameters the
// factor and limits are 0, so the whole tally is the excess.
TEval assouplEvaluerPoids(const TAssouplissement& a, const TypeIdentiteViolation& i, const TypeCumulSemaine& cumul) {
  const TParametresGrilleMoteur* p = a.Jeu()->Source().Parametres;
  const std::int32_t f = p != nullptr ? static_cast<std::int32_t>(p->Dimensions.FacteursPas[1]) : 0;
  const std::int32_t matin = p != nullptr ? p->Regles.LimiteMatin : 0;
  const std::int32_t soir = p != nullptr ? p->Regles.LimiteApMidi : 0;
  const std::int32_t jour = p != nullptr ? p->Regles.LimiteJournee : 0;
  const std::int32_t t = cumul[0];
  std::int32_t e1 = t;
  switch (i.GenrePlage) {
    case PlageMatin: e1 = t - f * matin; break;
    case PlageSoir: e1 = t - f * soir; break;
    case PlageJoker:
      // Each limit is reduced to an unsigned byte before the sum, unlike in the single-range
      // cases, so a negative limit would count here as its value plus 256.
      e1 = t - f * (static_cast<std::uint8_t>(matin) + static_cast<std::uint8_t>(soir));
      break;
    case PlageJournee: e1 = t - f * jour; break;
    default: break;
  }
  TEval e = assouplResultat(e1);
  e.Respecte = e.Exces[0] <= 0;
  return e;
}

TEval assouplEvaluerMatieres(const TAssouplissement& a, const TypeIdentiteViolation& i, const TypeCumulSemaine& cumul) {
  const std::int32_t t = cumul[0];
  std::int32_t e1 = t;
  const std::uint8_t d = i.Diagnostic;
  // Two groups of diagnostics are told apart by number: 15 to 19 allow one occurrence, so a tally
  // of 2 exceeds by 1, while 21 to 28 compare with the hours of the subject constraint. Other
  // numbers keep the raw tally.
  if (d >= 15 && d <= 19) {
    e1 = t - 1;
  } else if (d >= 21 && d <= 28) {
    TContrainteMatiereMoteur c;
    // A constraint that can't be found counts as a maximum of 0, which leaves the whole tally as
    // the excess.
    const std::int32_t maximum =
        ContrainteMatiereDeIdentite(a.Jeu()->Source(), i, c) ? static_cast<std::int32_t>(c.MaxHeures) : 0;
    e1 = t - maximum;
  }
  TEval e = assouplResultat(e1);
  e.Respecte = e.Exces[0] <= 0;
  return e;
}

// Starts from the guaranteed free days (d) and half-days (h) and takes off those found in the
// week; what remains is missing. The tally holds three cells per day: morning, midday, afternoon.
// A free day used for d is marked so that it can't count again for h.
TEval assouplEvaluerPLG(const TAssouplissement& a, const TypeIdentiteViolation& i, const TypeCumulSemaine& cumul) {
  const TSourceAssouplissements& s = a.Jeu()->Source();
  const TPCR r = assouplRessource(s, i);
  std::int32_t d = r.JoursLibresGarantis, h = r.DemiJoursLibresGarantis;
  const TParametresGrilleMoteur* p = s.Parametres;
  // Capped at 7 because the marks, the tally cells and the bit mask of never-free days are read
  // for one week.
  const std::uint32_t n = p != nullptr ? std::min(p->Dimensions.NombreJours, 7u) : 7u;
  const auto ferme = [&](std::uint32_t jour, std::uint32_t demi) { return p != nullptr && p->DemiJourneeLibre[jour][demi]; };
  const std::uint8_t jamaisLibres = p != nullptr ? p->Regles.JoursJamaisLibres : 0;
  std::array<bool, 7> marque{};
  // Whole free days are taken first among days with the fewest open half-days, to keep fully open
  // days for the half-day count. With d = 1 and h = 2, an empty day open only in the morning and
  // an empty fully open day: the first satisfies d, the second gives two half-days, and both
  // excesses end at 0. Taking the fully open day first would leave h at 1.
  for (std::uint32_t k = 0; k <= 2 && d > 0; ++k)
    for (std::uint32_t jour = 0; jour < n && d > 0; ++jour) {
      const std::uint32_t ouverts = (ferme(jour, 0) ? 0u : 1u) + (ferme(jour, 1) ? 0u : 1u);
      // A never-free day is barred only from the whole-day guarantee; the next loop can still
      // count its free half-days.
      if (ouverts != k || marque[jour] || (jamaisLibres >> jour & 1) != 0) continue;
      if (cumul[3 * jour] != 0 || cumul[3 * jour + 1] != 0 || cumul[3 * jour + 2] != 0) continue;
      --d;
      marque[jour] = true;
    }
  for (std::uint32_t jour = 0; jour < n; ++jour) {
    if (marque[jour]) continue;
    // A closed half-day never counts as a free one, even though its cell is empty.
    const bool m = !ferme(jour, 0) && cumul[3 * jour] == 0;
    const bool am = !ferme(jour, 1) && cumul[3 * jour + 2] == 0;
    if (m) --h;
    if (am) --h;
    // With midday occupied, an empty morning and afternoon count as one free half-day, so one of
    // the two just taken off is given back. h may end below zero, and that surplus can later
    // offset a missing day in the threshold step.
    if (m && am && cumul[3 * jour + 1] > 0) ++h;
  }
  TEval e = assouplResultat(d, h);
  e.Respecte = assouplTousNegatifs(e, 2);
  return e;
}

// The tally has two cells per day here, morning then afternoon, and a zero cell counts as one
// shortened day obtained. With 2 guaranteed and 3 zero cells on the morning side, the first excess
// is -1.
TEval assouplEvaluerJEG(const TAssouplissement& a, const TypeIdentiteViolation& i, const TypeCumulSemaine& cumul) {
  const TSourceAssouplissements& s = a.Jeu()->Source();
  const TPCR r = assouplRessource(s, i);
  // A guarantee that is not complete starts from 0, so its side can only go down and never
  // exceeds.
  std::int32_t e1 = JoursEcourtesComplets(r.JoursEcourtesMatin) ? r.JoursEcourtesMatin[0] : 0;
  std::int32_t e2 = JoursEcourtesComplets(r.JoursEcourtesApresMidi) ? r.JoursEcourtesApresMidi[0] : 0;
  const std::uint32_t n = s.Parametres != nullptr ? std::min(s.Parametres->Dimensions.NombreJours, 7u) : 7u;
  for (std::uint32_t jour = 0; jour < n; ++jour) {
    if (cumul[2 * jour] == 0) --e1;
    if (cumul[2 * jour + 1] == 0) --e2;
  }
  TEval e = assouplResultat(e1, e2);
  e.Respecte = assouplTousNegatifs(e, 2);
  return e;
}

// Fills four excesses: worked mornings, worked afternoons, all worked half-days against the sum of
// both maxima, and days worked on both halves when the resource must work by half-days. With
// maxima 3 and 3, 4 mornings, 2 afternoons and 1 day worked only at midday give 1, -1 and 7 - 6 =
// 1.
TEval assouplEvaluerDJT(const TAssouplissement& a, const TypeIdentiteViolation& i, const TypeCumulSemaine& cumul) {
  const TPCR r = assouplRessource(a.Jeu()->Source(), i);
  std::int32_t wm = 0, wa = 0, wd = 0, wb = 0;
  for (std::uint32_t jour = 0; jour < 7; ++jour) {
    const bool m = cumul[3 * jour] > 0, midi = cumul[3 * jour + 1] > 0, am = cumul[3 * jour + 2] > 0;
    wm += m;
    wa += am;
    // A day occupied only at midday is neither a worked morning nor a worked afternoon, yet it
    // uses up one half-day of the total.
    wd += !m && !am && midi;
    wb += m && am;
  }
  const std::int32_t mm = r.MaxMatinsTravailles, ma = r.MaxApresMidisTravailles;
  std::int32_t e1 = wm - mm, e2 = wa - ma;
  // 8 means no maximum.
  if (e1 > 0 && mm == SansMaxDemiJournees) e1 = 0;
  if (e2 > 0 && ma == SansMaxDemiJournees) e2 = 0;
  // The fourth excess stays 0 when the resource has no half-day rule, so that byte can't break the
  // evaluation.
  TEval e = assouplResultat(e1, e2, wm + wa + wd - mm - ma, r.TravailEnDemiJournee ? wb : 0);
  e.Respecte = assouplTousNegatifs(e, 4);
  return e;
}

// ---- Thresholds.

void assouplSeuilSimple(const TAssouplissement& a, TEval& e) {
  // An excess of 2 with a threshold of 2 becomes 0 and is kept; with a threshold of 1 it stays at
  // 1 and is not.
  e.Exces[0] = assouplOctet(e.Exces[0] - a.Seuil(0));
  e.Respecte = e.Exces[0] <= 0;
}

// Each unit of threshold is worth one half-day. While a whole day is missing, one unit turns it
// into one missing half-day; after that, units reduce the half-days. From (1, 0) a threshold of 1
// gives (0, 1), still exceeded, and 2 gives (0, 0). From (1, -1), where a half-day is to spare, 1
// is enough.
void assouplSeuilPLG(const TAssouplissement& a, TEval& e) {
  for (std::int32_t k = 0; k < a.Seuil(0); ++k) {
    if (e.Exces[0] > 0) {
      e.Exces[0] = assouplOctet(e.Exces[0] - 1);
      e.Exces[1] = assouplOctet(e.Exces[1] + 1);
    } else {
      e.Exces[1] = assouplOctet(e.Exces[1] - 1);
    }
  }
  e.Respecte = assouplTousNegatifs(e, 2);
}

// The threshold is shared by both sides, one unit at a time on the larger excess and on the second
// when they are equal. From (2, 1) a threshold of 2 gives (1, 1) then (1, 0), still exceeded, and
// 3 gives (0, 0). An evaluation already kept is left alone.
void assouplSeuilJEG(const TAssouplissement& a, TEval& e) {
  if (e.Exces[0] > 0 || e.Exces[1] > 0)
    for (std::int32_t k = 0; k < a.Seuil(0); ++k) {
      if (e.Exces[1] < e.Exces[0])
        e.Exces[0] = assouplOctet(e.Exces[0] - 1);
      else if (e.Exces[1] > 0)
        e.Exces[1] = assouplOctet(e.Exces[1] - 1);
    }
  e.Respecte = assouplTousNegatifs(e, 2);
}

// Mornings and afternoons have their own thresholds. The total is relieved by both, the days
// worked on both halves by the larger one. With thresholds 1 and 0, the excesses (1, -1, 1, 0)
// become (0, -1, 0, -1) and are kept.
void assouplSeuilDJT(const TAssouplissement& a, TEval& e) {
  const std::int32_t sm = a.Seuil(0), sa = a.Seuil(1);
  e.Exces[0] = assouplOctet(e.Exces[0] - sm);
  e.Exces[1] = assouplOctet(e.Exces[1] - sa);
  e.Exces[2] = assouplOctet(e.Exces[2] - sm - sa);
  e.Exces[3] = assouplOctet(e.Exces[3] - std::max(sm, sa));
  e.Respecte = assouplTousNegatifs(e, 4);
}

using FA = FamilleAssouplissement;
// The rows must stay in the order of the family enumeration, because DeclarationAssouplissement
// uses the family's value as the index here.
constexpr std::array<TDeclarationAssouplissement, 6> assouplDeclarations{{
    {"TAssouplissementMaxHoraireRessource", FA::MaxHoraireRessource, true, 1, 1, true, &assouplEvaluerMaxHoraire,
     &assouplSeuilSimple},
    {"TAssouplissementPoidsPedagogiques", FA::PoidsPedagogiques, true, 1, 1, false, &assouplEvaluerPoids,
     &assouplSeuilSimple},
    {"TAssouplissementMatieres", FA::Matieres, true, 1, 1, false, &assouplEvaluerMatieres, &assouplSeuilSimple},
    {"TAssouplissementPLG", FA::PLG, false, 1, 1, false, &assouplEvaluerPLG, &assouplSeuilPLG},
    {"TAssouplissementJEG", FA::JEG, false, 1, 1, true, &assouplEvaluerJEG, &assouplSeuilJEG},
    {"TAssouplissementDJT", FA::DJT, false, 2, 1, true, &assouplEvaluerDJT, &assouplSeuilDJT},
}};

// The standard set, in its order (all on weeks 1 to 52).
struct TStandardAssouplissement {
  FA Famille;
  std::uint8_t Diagnostic;
  // One bit per resource genre: bit g is set when the softening applies to genre g. This is what
  // separates rows that share a diagnostic.
  std::uint8_t Genres;
};
constexpr std::uint8_t assouplProfs = GenresAssouplissementProfesseurs, assouplClasses = GenresAssouplissementClasses;
// The order here is the order of the entries EcrireBloc stores, and the search by diagnostic
// returns the first match. The 11 rows fit in the 12 entries of the block.
constexpr std::array<TStandardAssouplissement, 11> assouplStandard{{
    {FA::MaxHoraireRessource, DiagMaximumHoraireRessourceJourneeAB, assouplProfs},
    {FA::MaxHoraireRessource, DiagMaximumHoraireRessourceJourneeAB, assouplClasses},
    {FA::PLG, DiagPlageHoraireGarantie, assouplProfs},
    {FA::DJT, DiagDemiJourneeTravaillee, assouplProfs},
    {FA::DJT, DiagDemiJourneeTravaillee, assouplClasses},
    {FA::Matieres, DiagSuccessionMatiere, assouplClasses},
    {FA::Matieres, DiagMatieresIncompatiblesJournee, assouplClasses},
    {FA::Matieres, DiagMaximumHoraireMatiereJourneeAB, assouplClasses},
    {FA::PoidsPedagogiques, DiagPoidsPedagogiquesJournee, assouplClasses},
    {FA::JEG, DiagJoursEcourtesGarantis, assouplProfs},
    {FA::JEG, DiagJoursEcourtesGarantis, assouplClasses},
}};

// Old diagnostic numbers of bases before 12.00 (index: the old value).
constexpr std::array<std::uint8_t, 30> assouplConversion{0,  1,  2,  3,  4,  12, 13, 14, 15, 20, 21, 29, 30, 31, 32,
                                                         33, 37, 40, 42, 43, 44, 46, 46, 47, 48, 49, 50, 51, 52, 53};

// An entry holds 7 bytes of weeks, then the genre, the diagnostic, the active flag, the allowed
// violations and 5 parameter bytes. Twelve entries take 192 bytes, which is why the maximum per
// resource sits at offset 192.
constexpr std::size_t assouplTailleEntree = 16;

// Only a block that is too short is refused; extra bytes at the end are ignored. The readers below
// do not check bounds themselves and rely on this call.
void assouplExigerTaille(std::span<const std::uint8_t> bloc, std::size_t taille) {
  if (bloc.size() < taille) throw platform::EErreurFlux(MsgErreurLectureFlux);
}

// Copying the bytes avoids an unaligned read, as the offset may be odd (129 in the oldest layout).
// The value is taken in the machine's byte order.
std::uint32_t assouplLire32(std::span<const std::uint8_t> bloc, std::size_t debut) {
  std::uint32_t v = 0;
  std::memcpy(&v, bloc.data() + debut, 4);
  return v;
}

// The order of the set's base runs when there is one (the order object freed whatever its
// result); false when the set belongs to no base (the caller writes the field).
template <class F>
bool assouplParOrdre(const TAssouplissement& a, F&& creer) {
  // True means that an order was run, not that it succeeded. A caller that depends on the outcome
  // has to read the field again.
  TJeuDAssouplissements* jeu = a.Jeu();
  if (jeu == nullptr || jeu->Contexte() == nullptr) return false;
  TPossede<TOrdreAssouplissement> ordre(creer(*jeu->Contexte()));
  Liberer(ordre->Executer());  // a softening gone meanwhile is ignored
  return true;
}

}  // namespace

// A class part is looked up through its class, which holds the subject constraints. The output c
// is written only on success and keeps its content otherwise.
bool ContrainteMatiereDeIdentite(const TSourceAssouplissements& s, const TypeIdentiteViolation& i,
                                 TContrainteMatiereMoteur& c) {
  std::uint32_t classe = i.Ressource;
  if (i.Genre == 3) classe = s.Source != nullptr ? s.Source->ClasseDePartie(i.Ressource) : 0;
  if (s.Matieres == nullptr || classe == 0 || i.ContrainteMatiere == 0 || (i.Genre != 2 && i.Genre != 3)) return false;
  for (const TContrainteMatiereMoteur& m : s.Matieres->ContraintesDeClasse(classe))
    if (m.Numero == i.ContrainteMatiere) {
      c = m;
      return true;
    }
  return false;
}

const TDeclarationAssouplissement& DeclarationAssouplissement(FamilleAssouplissement famille) {
  // There is no bounds check: the family must be one of those in the table.
  return assouplDeclarations[static_cast<std::size_t>(famille)];
}

// The top bit is dropped before the lookup, so 5 and 133 both give 12. Values from 30 up, beyond
// the table, give 0.
std::uint8_t DiagnosticAvant1200(std::uint8_t ancien) {
  const std::uint8_t v = ancien & 0x7F;
  return v < assouplConversion.size() ? assouplConversion[v] : 0;
}

// ---------------------------------------------------------------------------
// A softening

TAssouplissement::TAssouplissement(const TDeclarationAssouplissement& declaration, std::uint8_t diagnostic,
                                   TMotSemaines semaines, std::uint8_t genres)
    : Genre(&declaration), DiagnosticSouple(diagnostic), Genres(genres), SemainesSouples(semaines) {}

// The block has room for one genre, so the lowest one among 0 to 4 stands for the whole mask.
// Reading finds the softening again because it tests whether that genre belongs to the mask.
std::uint8_t TAssouplissement::GenreStocke() const {
  for (std::uint8_t g = 0; g <= 4; ++g)
    if ((Genres >> g & 1) != 0) return g;
  return 0;
}

// Unlike the stored genre, this looks at all eight bits and answers 1 for an empty mask.
std::uint8_t TAssouplissement::GenreOrdre() const {
  for (std::uint8_t g = 0; g <= 7; ++g)
    if ((Genres >> g & 1) != 0) return g;
  return 1;
}

// The unused bytes are cleared so that equal sets give equal blocks, which AccorderAuBlocDeLaBase
// relies on for its byte comparison. A negative threshold goes through an unsigned byte and
// LireParametres restores it: -1 is stored as 255.
void TAssouplissement::EcrireParametres(std::span<std::uint8_t, 5> bloc) const {
  std::fill(bloc.begin(), bloc.end(), std::uint8_t{0});
  for (std::size_t k = 0; k < Genre->NombreSeuils; ++k) bloc[k] = static_cast<std::uint8_t>(Seuils[k]);
}

void TAssouplissement::LireParametres(std::span<const std::uint8_t, 5> bloc) {
  for (std::size_t k = 0; k < Genre->NombreSeuils; ++k) Seuils[k] = static_cast<std::int8_t>(bloc[k]);
}

// A family with one threshold ignores the second value, so Seuils[1] keeps what it had.
void TAssouplissement::EcrireSeuils(std::int8_t seuil1, std::int8_t seuil2) {
  Seuils[0] = seuil1;
  if (Genre->NombreSeuils > 1) Seuils[1] = seuil2;
}

// Unless forced, the standard values only replace thresholds that are all zero. For a family with
// two thresholds, one non-zero value is enough to keep both as they are.
void TAssouplissement::AppliquerValeursStandards(bool forcer) {
  const bool nul = Seuils[0] == 0 && (Genre->NombreSeuils < 2 || Seuils[1] == 0);
  if (!forcer && !nul) return;
  const std::int8_t s = Genre->SeuilStandard;
  SetSeuilPlus(s, Genre->NombreSeuils > 1 ? s : std::int8_t{0});
}

TypeEvaluationAssouplissement TAssouplissement::Evaluer(const TypeIdentiteViolation& identite,
                                                        const TypeCumulSemaine& cumul) const {
  // The family evaluations read the settings through the set without testing it, so a softening
  // that belongs to no set has to fall back on the plain tally.
  if (Genre->Evaluer == nullptr || JeuProprietaire == nullptr) return assouplEvaluerBase(*this, identite, cumul);
  TypeIdentiteViolation i = identite;
  // Some families evaluate a class part with its class's identity. Without a course source the
  // resource becomes 0, meaning no class.
  if (Genre->PartieCommeClasse && i.Genre == 3) {
    ISourceCours* source = JeuProprietaire->Source().Source;
    i.Genre = 2;
    i.Ressource = source != nullptr ? source->ClasseDePartie(identite.Ressource) : 0;
  }
  return Genre->Evaluer(*this, i, cumul);
}

void TAssouplissement::AppliquerSeuil(TypeEvaluationAssouplissement& evaluation) const {
  if (Genre->AppliquerSeuil != nullptr)
    Genre->AppliquerSeuil(*this, evaluation);
  else
    evaluation.Respecte = 1;
}

// Only the subject family restricts itself, and only for subject diagnostics: both subjects of the
// constraint must be linked to this softening for the class. Any source needed for that check and
// missing makes it not applicable.
bool TAssouplissement::EstApplicable(const TypeIdentiteViolation& identite) const {
  if (Genre->Famille != FA::Matieres || !EstDiagnosticMatiere(identite.Diagnostic)) return true;
  if (JeuProprietaire == nullptr) return false;
  const TSourceAssouplissements& s = JeuProprietaire->Source();
  if (identite.Genre == 3 && (s.Source == nullptr || !s.Source->ExisteRessource(3, identite.Ressource))) return false;
  TContrainteMatiereMoteur c;
  if (s.Relations == nullptr || !ContrainteMatiereDeIdentite(s, identite, c)) return false;
  // The source can be used without a test for a class part, because the existence check above has
  // already refused a null one.
  const std::uint32_t classe = identite.Genre == 3 ? s.Source->ClasseDePartie(identite.Ressource) : identite.Ressource;
  return s.Relations->ExisteRelationAssouplissement(DiagnosticSouple, 2, classe, c.Matiere1) &&
         s.Relations->ExisteRelationAssouplissement(DiagnosticSouple, 2, classe, c.Matiere2);
}

// The margin counts from 1: a reference excess of 3 against a value of 1 gives 3, and equal values
// give 1. When the value is above the reference, marge is left untouched.
bool TAssouplissement::MargeSurReference(std::int32_t valeur, const TypeEvaluationAssouplissement& entree,
                                         std::int32_t& marge) const {
  const std::int32_t c = entree.Exces[0];
  if (c < valeur) return false;
  marge = c - valeur + 1;
  return true;
}

// Tries up to three grounds for accepting the current excess, in order: the reference for that
// week, the softening's own threshold, then the total over the whole constraint. The first that
// holds sets marge; if none does, marge keeps its value.
bool TAssouplissement::MargeSurValeurs(std::int32_t semaine, std::uint32_t place, bool actif, const TViolable* violable,
                                       const TypeInstantaneViolation* reference, std::int32_t& marge) const {
  const TValeursIntermediaires* vi = violable != nullptr ? violable->IntermediairesCourants : nullptr;
  if (vi == nullptr) return false;
  const std::int32_t e = vi->Depassement(semaine, place);
  // Weeks are numbered from 1 and the evaluations from 0, hence the shift. The test on the
  // reference's weeks comes first so that an entry is read only for a week it covers.
  if (actif && reference != nullptr && MotContient(reference->Semaines, semaine) &&
      MargeSurReference(e, reference->Evaluations[static_cast<std::size_t>(semaine - 1)], marge))
    return true;
  if (!Genre->SeuilSimple) return false;
  // With a threshold of 2 and an excess of 1 the margin is 2; when they are equal it is 1.
  if (Seuils[0] >= e) {
    marge = Seuils[0] - e + 1;
    return true;
  }
  if (Genre->Famille != FA::PoidsPedagogiques) return false;
  // The excess of every intermediate-value object of the violable's constraint, summed
  // without overflow.
  const auto* indirecte = dynamic_cast<const TContrainteIndirecte*>(violable->Contrainte);
  // Only reached when this excess alone is above the threshold. Negative excesses elsewhere can
  // compensate for it: 2 and -1 add up to 1, which a threshold of 1 accepts, with the smallest
  // margin.
  std::int32_t somme = 0;
  if (indirecte != nullptr)
    for (std::size_t k = 0; const TValeursIntermediaires* autre = indirecte->IntermediaireNo(k); ++k)
      somme = AjouterSature(somme, autre->Depassement(semaine, place));
  if (Seuils[0] < somme) return false;
  marge = 1;
  return true;
}

// Gives the raw evaluation while the softening is inactive, so its thresholds have no effect until
// it is activated.
TypeEvaluationAssouplissement TAssouplissement::EvaluerAvecSeuil(const TypeIdentiteViolation& identite,
                                                                 const TypeCumulSemaine& cumul) const {
  TypeEvaluationAssouplissement e = Evaluer(identite, cumul);
  if (EstActif) AppliquerSeuil(e);
  return e;
}

bool TAssouplissement::RespecteSeuil(const TypeEvaluationAssouplissement& evaluation) const {
  // A copy, because applying the threshold changes the excesses in place and the caller's
  // evaluation must stay raw.
  TypeEvaluationAssouplissement e = evaluation;
  if (EstActif) AppliquerSeuil(e);
  return e.Respecte != 0;
}

// Compares only the weeks shared by the request, the reference and the softening. No reference or
// no shared week counts as respected; a single week for which CouvreEvaluation answers true is
// enough to fail.
bool TAssouplissement::RespecteReference(const TypeEvaluationAssouplissement& evaluation, TMotSemaines semaines,
                                         const TypeInstantaneViolation* reference) const {
  if (reference == nullptr) return true;
  const TMotSemaines w = semaines & reference->Semaines & SemainesSouples & MotAnnee;
  bool respecte = true;
  PourChaqueSemaine(w, [&](std::int32_t s) {
    // The walk over the weeks can't be cut short, so the flag skips the remaining comparisons
    // after the first failure.
    if (respecte && CouvreEvaluation(DiagnosticSouple, evaluation, reference->Evaluations[static_cast<std::size_t>(s - 1)]))
      respecte = false;
  });
  return respecte;
}

void TAssouplissement::SetActif(bool valeur) {
  if (valeur == EstActif) return;
  if (!assouplParOrdre(*this, [&](TContexteApplication& c) { return CreerOrdreAssouplissementSetActif(c, *this, valeur); }))
    EstActif = valeur;
  // The field is tested rather than the argument, since the order may not have changed it. The
  // steps below keep an active softening usable: at least one allowed violation, and standard
  // thresholds if all are zero.
  if (!EstActif) return;
  if (Autorisees == 0 &&
      !assouplParOrdre(*this, [&](TContexteApplication& c) { return CreerOrdreAssouplissementSetNb(c, *this, 1); }))
    Autorisees = 1;
  AppliquerValeursStandards(false);
}

void TAssouplissement::SetNbViolationsAutoriseesParRessource(std::uint8_t valeur) {
  if (valeur == Autorisees) return;
  // Allowing no violation deactivates the softening first, so that an active one is not left with
  // a count of 0. The reverse does not happen: raising the count does not activate it.
  if (valeur == 0 && EstActif &&
      !assouplParOrdre(*this, [&](TContexteApplication& c) { return CreerOrdreAssouplissementSetActif(c, *this, false); }))
    EstActif = false;
  if (!assouplParOrdre(*this, [&](TContexteApplication& c) { return CreerOrdreAssouplissementSetNb(c, *this, valeur); }))
    Autorisees = valeur;
}

void TAssouplissement::SetSeuilPlus(std::int8_t seuil1, std::int8_t seuil2) {
  // Both thresholds travel in one order, so they change together.
  if (!assouplParOrdre(*this, [&](TContexteApplication& c) {
        return CreerOrdreAssouplissementSetSeuilPlus(c, *this, seuil1, seuil2);
      }))
    EcrireSeuils(seuil1, seuil2);
}

// ---------------------------------------------------------------------------
// The set

TJeuDAssouplissements::TJeuDAssouplissements(TSourceAssouplissements source) : SourceJeu(source) {}
TJeuDAssouplissements::~TJeuDAssouplissements() = default;

std::unique_ptr<TJeuDAssouplissements> TJeuDAssouplissements::CreerStandard(TSourceAssouplissements source) {
  auto jeu = std::make_unique<TJeuDAssouplissements>(source);
  for (const TStandardAssouplissement& s : assouplStandard)
    jeu->Ajouter(std::make_unique<TAssouplissement>(DeclarationAssouplissement(s.Famille), s.Diagnostic, MotAnnee,
                                                    s.Genres));
  return jeu;
}

// Only records the link; LireDeLaBase loads the stored values. The base is looked up again by
// number at each use, so no pointer to it is held, and from here on the setters go through orders.
void TJeuDAssouplissements::LierALaBase(TContexteApplication* contexte, std::int32_t numeroBase) {
  ContexteBase = contexte;
  Numero = numeroBase;
}

// The back pointer is what gives the softening its settings and its base, so it has to be set
// before use. The reference returned stays valid when the list grows, since each softening is
// allocated on its own.
TAssouplissement& TJeuDAssouplissements::Ajouter(std::unique_ptr<TAssouplissement> assouplissement) {
  assouplissement->JeuProprietaire = this;
  Assouplissements.push_back(std::move(assouplissement));
  return *Assouplissements.back();
}

TAssouplissement* TJeuDAssouplissements::AssouplissementNo(std::size_t i) const {
  return i < Assouplissements.size() ? Assouplissements[i].get() : nullptr;
}

TAssouplissement* TJeuDAssouplissements::ChercherAssouplissement(std::uint8_t diagnostic, std::uint8_t genre,
                                                                 TMotSemaines semaines) const {
  // The genre may come straight from a stored block, and the mask has only eight bits to test.
  if (genre > 7) return nullptr;
  // One week in common is enough to match, and the first match wins, so the order of the set
  // matters if two softenings overlap.
  for (const auto& a : Assouplissements)
    if (a->Diagnostic() == diagnostic && (a->GenresRessources() >> genre & 1) != 0 && (a->Semaines() & semaines) != 0)
      return a.get();
  return nullptr;
}

// Replaces the thresholds even when they are set and puts the count back to 1, but leaves each
// softening active or inactive as it was.
void TJeuDAssouplissements::ValeursStandards() {
  for (const auto& a : Assouplissements) {
    a->AppliquerValeursStandards(true);
    a->Autorisees = 1;
  }
  EcrireDansLaBase();
}

void TJeuDAssouplissements::LireEntrees(std::span<const std::uint8_t> bloc, std::size_t debut, std::size_t nombre,
                                        bool conversion) {
  // The smaller count bounds the loop: the standard set of 11 reads 11 of the 12 entries.
  const std::size_t n = std::min(nombre, Assouplissements.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* e = bloc.data() + debut + i * assouplTailleEntree;
    TypeDomaineHebdomadaire semaines;
    std::memcpy(semaines.Octets.data(), e, 7);
    const std::uint8_t diagnostic = conversion ? DiagnosticAvant1200(e[8]) : e[8];
    // Entries are matched by diagnostic, genre and weeks, not by position, and an unknown one is
    // skipped. The fields are then written directly, without orders, since this restores a stored
    // state.
    TAssouplissement* a = ChercherAssouplissement(diagnostic, e[7], MotDe(semaines));
    if (a == nullptr) continue;
    a->EstActif = e[9] != 0;
    a->Autorisees = e[10];
    a->LireParametres(std::span<const std::uint8_t, 5>(e + 11, 5));
  }
}

void TJeuDAssouplissements::LireBloc(std::span<const std::uint8_t> bloc) {
  assouplExigerTaille(bloc, TailleBlocAssouplissements);
  // The maximum is set before the entries are read. In a bound set this call may write the base's
  // block again from the set as it then stands, so bloc must not refer to the base's own block. A
  // stored 0 is raised to 1.
  DefinirNbMaxContraintesAssoupliesParRessource(std::max(assouplLire32(bloc, 192), 1u));
  LireEntrees(bloc, 0, 12, false);
}

void TJeuDAssouplissements::LireBlocAvant1200(std::span<const std::uint8_t> bloc) {
  assouplExigerTaille(bloc, TailleBlocAssouplissements);
  DefinirNbMaxContraintesAssoupliesParRessource(std::max(assouplLire32(bloc, 192), 1u));
  LireEntrees(bloc, 0, 12, true);
}

// This layout starts with one extra byte and has 8 entries, so entry 2 begins at 1 + 2 x 16 = 33
// and the maximum follows the last entry at 1 + 8 x 16 = 129.
void TJeuDAssouplissements::LireBlocAvant1100(std::span<const std::uint8_t> bloc) {
  assouplExigerTaille(bloc, TailleBlocAssouplissementsAvant1100);
  DefinirNbMaxContraintesAssoupliesParRessource(std::max(assouplLire32(bloc, 129), 1u));
  LireEntrees(bloc, 1, 8, true);
}

void TJeuDAssouplissements::LireBlocDeVersion(std::span<const std::uint8_t> bloc, std::uint32_t majeure,
                                              std::uint32_t mineure) {
  (void)mineure;
  // Only the major version chooses the layout. Below 10 the block is not passed on at all.
  if (majeure >= 12)
    LireBloc(bloc);
  else if (majeure == 11)
    LireBlocAvant1200(bloc);
  else if (majeure == 10)
    LireBlocAvant1100(bloc);
  else
    LireBlocAvant1000();
}

void TJeuDAssouplissements::EcrireBloc(std::span<std::uint8_t, TailleBlocAssouplissements> bloc) const {
  std::fill(bloc.begin(), bloc.end(), std::uint8_t{0});
  const std::uint32_t maximum = NbMaxContraintesAssoupliesParRessource();
  std::memcpy(bloc.data() + 192, &maximum, 4);
  // The limit of 12 keeps the entries clear of the maximum at offset 192. An unused entry stays at
  // zero.
  for (std::size_t i = 0; i < Assouplissements.size() && i < 12; ++i) {
    const TAssouplissement& a = *Assouplissements[i];
    std::uint8_t* e = bloc.data() + i * assouplTailleEntree;
    const TypeDomaineHebdomadaire semaines = DomaineDe(a.Semaines());
    std::memcpy(e, semaines.Octets.data(), 7);
    e[7] = a.GenreStocke();
    e[8] = a.Diagnostic();
    e[9] = a.Actif() ? 1 : 0;
    e[10] = a.NbViolationsAutoriseesParRessource();
    a.EcrireParametres(std::span<std::uint8_t, 5>(e + 11, 5));
  }
}

void TJeuDAssouplissements::LireDeLaBase() {
  TNetBaseZoK* base = ContexteBase != nullptr ? NetBaseDeNumero(*ContexteBase, Numero) : nullptr;
  if (base == nullptr || base->InfosLues().BlocAssouplissements.empty()) return;
  // A copy: reading the maximum may run the settings order, which may replace the record.
  std::vector<std::uint8_t> bloc = base->InfosLues().BlocAssouplissements;
  const TVersionLogiciel& version = base->EnteteOrigine();
  // The block is read without conversion if this program wrote it, if the base's original version
  // equals a default one, or from major version 12. The flag is needed because the original
  // version of an old base stays old after its block has been rewritten.
  const bool actuel = base->InfosLues().BlocAssouplissementsActuel ||
                      TVersionLogiciel::Egales(version, TVersionLogiciel{}, 3) || version.Majeure >= 12;
  if (actuel) {
    // The maximum is also a setting of the record, which its own order may have changed
    // since the block was written: the setting holds.
    if (bloc.size() >= TailleBlocAssouplissements) {
      const std::uint32_t maximum = base->InfosLues().MaxContraintesAssouplies();
      std::memcpy(bloc.data() + 192, &maximum, 4);
    }
    LireBloc(bloc);
  } else
    LireBlocDeVersion(bloc, version.Majeure, version.Mineure);
  // Stores the result in the current layout and sets its flag, so an old block is converted once
  // and not again at the next read. A block that is too short throws before this point and stays
  // as it was.
  EcrireDansLaBase();
}

void TJeuDAssouplissements::EcrireDansLaBase() const {
  TNetBaseZoK* base = ContexteBase != nullptr ? NetBaseDeNumero(*ContexteBase, Numero) : nullptr;
  if (base == nullptr) return;
  std::array<std::uint8_t, TailleBlocAssouplissements> bloc{};
  EcrireBloc(bloc);
  // The bytes and the flag must change together, as the flag decides whether the next read
  // converts the diagnostics.
  base->Infos().BlocAssouplissements.assign(bloc.begin(), bloc.end());
  base->Infos().BlocAssouplissementsActuel = true;
}

// Brings the set back in line with the base's block after the record may have changed without it.
// Nothing is touched when the set would write exactly the stored bytes, maximum included.
void TJeuDAssouplissements::AccorderAuBlocDeLaBase() {
  TNetBaseZoK* base = ContexteBase != nullptr ? NetBaseDeNumero(*ContexteBase, Numero) : nullptr;
  if (base == nullptr) return;
  const std::vector<std::uint8_t>& stocke = base->InfosLues().BlocAssouplissements;
  // A stored block of another length is never the set's own: no need to write the set's.
  if (stocke.size() == TailleBlocAssouplissements) {
    std::array<std::uint8_t, TailleBlocAssouplissements> bloc{};
    EcrireBloc(bloc);
    if (std::equal(stocke.begin(), stocke.end(), bloc.begin(), bloc.end())) return;
  }
  // Everything is cleared first because reading only changes the softenings that have an entry;
  // the others would otherwise keep values from the earlier state.
  for (const auto& a : Assouplissements) {
    a->EstActif = false;
    a->Autorisees = 0;
    a->Seuils = {};
  }
  // A block this program wrote: its entries only, the maximum per resource being the setting
  // the record itself put back.
  if (base->InfosLues().BlocAssouplissementsActuel && stocke.size() >= TailleBlocAssouplissements) {
    // The stored block can be read in place here, since reading the entries does not write to the
    // base.
    LireEntrees(stocke, 0, 12, false);
    return;
  }
  // No stored block: reading the base would leave the set as it is now.
  if (stocke.empty()) return;
  try {
    // May replace the record's block, and the stocke reference must not be used after it.
    LireDeLaBase();
  } catch (const platform::EErreurFlux&) {
    // A block shorter than its layout: the standard values, as at the engine's install.
  }
}

// A bound set has no maximum of its own: the base's setting is the only one, and MaximumPropre
// serves when no base is found.
std::uint32_t TJeuDAssouplissements::NbMaxContraintesAssoupliesParRessource() const {
  TNetBaseZoK* base = ContexteBase != nullptr ? NetBaseDeNumero(*ContexteBase, Numero) : nullptr;
  return base != nullptr ? base->InfosLues().MaxContraintesAssouplies() : MaximumPropre;
}

void TJeuDAssouplissements::DefinirNbMaxContraintesAssoupliesParRessource(std::uint32_t valeur) {
  TNetBaseZoK* base = ContexteBase != nullptr ? NetBaseDeNumero(*ContexteBase, Numero) : nullptr;
  if (base == nullptr) {
    MaximumPropre = valeur;
    return;
  }
  // Stopping on an equal value avoids running an order and rewriting the block for nothing when a
  // block is read back.
  if (base->InfosLues().MaxContraintesAssouplies() == valeur) return;
  // The order on the current base, in place on another (a refusal keeps the stored maximum).
  (void)SetMaxContraintesAssouplies(*ContexteBase, base->Infos(), valeur);
  // The maximum is also held inside the block, which is rewritten to follow the setting. An empty
  // block stays empty, so changing the maximum does not create one.
  if (!base->Infos().BlocAssouplissements.empty()) EcrireDansLaBase();
}

}  // namespace brevanor
