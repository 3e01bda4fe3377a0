#include "engine/constraints/ValeursPlaces.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>
#include <typeinfo>
#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__GNUC__)
#include <immintrin.h>
#include <smmintrin.h>
#define BREVANOR_VALEURS_SSE41 1
#define BREVANOR_VALEURS_AVX2 1
#endif
#endif

#include "engine/constraints/Contraintes.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/LignesSemainesAvx2.h"
#include "engine/constraints/ValeursIntermediaires.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor {

namespace {
// The causes that already concern every place of the course: a range diagnostic does not
// ask whether every start covering the place was refused.
constexpr TypeDiagnostics valeursCausesToutePlace =
    TypeDiagnostics::Intervalle(29, 32) | TypeDiagnostics::Intervalle(42, 44) | TypeDiagnostics::De({51, 52});
}  // namespace

// ---- Saturating sums over the weeks of a line.

namespace {

#if defined(__SSE2__)
// The lanes of four weeks, by their four bits.
struct TValeursVoies {
  alignas(16) std::int32_t Masques[16][4];
};
constexpr TValeursVoies valeursVoies = [] {
  TValeursVoies t{};
  for (int n = 0; n < 16; ++n)
    for (int b = 0; b < 4; ++b) t.Masques[n][b] = -((n >> b) & 1);
  return t;
}();

__m128i valeursChoisir(__m128i masque, __m128i oui, __m128i non) {
  return _mm_or_si128(_mm_and_si128(masque, oui), _mm_andnot_si128(masque, non));
}

// AjouterSature(x, m) lane by lane.
__m128i valeursSommeSaturee(__m128i x, __m128i m) {
  const __m128i maximum = _mm_set1_epi32(ValeurMaximale), figee = _mm_set1_epi32(ValeurFigee),
                plancher = _mm_set1_epi32(ValeurMinimale), zero = _mm_setzero_si128();
  const __m128i somme = _mm_add_epi32(x, m);
  // The exact sum left the 32 bits where both terms have one sign and the sum the other.
  const __m128i deborde = _mm_srai_epi32(_mm_and_si128(_mm_xor_si128(x, somme), _mm_xor_si128(m, somme)), 31);
  const __m128i haut = _mm_and_si128(_mm_cmpgt_epi32(m, zero), _mm_or_si128(deborde, _mm_cmpeq_epi32(somme, maximum)));
  const __m128i bas = _mm_and_si128(_mm_cmplt_epi32(m, zero), _mm_or_si128(deborde, _mm_cmplt_epi32(somme, plancher)));
  const __m128i garde = _mm_or_si128(_mm_cmpeq_epi32(m, zero), _mm_cmpeq_epi32(x, figee));
  __m128i r = valeursChoisir(bas, plancher, somme);
  r = valeursChoisir(haut, maximum, r);
  return valeursChoisir(garde, x, r);
}
#endif

// The saturating sums of a line on the weeks of the set, the weeks left below 1: with the
// vector instructions every x86-64 processor has, quatre(x, i) gives the new values of the
// four weeks from index i (the same arithmetic as AjouterSature, lane by lane: the lines are
// 52 weeks long and most sets hold most of them); elsewhere week by week, AjouterSature(value,
// montant(index)).
template <class FScalaire, class FQuatre>
TMotSemaines valeursSommesSaturees(std::int32_t* ligne, TMotSemaines semaines, [[maybe_unused]] FScalaire&& montant,
                                   [[maybe_unused]] FQuatre&& quatre) {
  semaines &= MotAnnee;
  TMotSemaines basses = 0;
#if defined(__SSE2__)
  const __m128i un = _mm_set1_epi32(1);
  for (std::size_t k = 0; k < 13; ++k) {
    const auto bits = static_cast<std::size_t>((semaines >> (4 * k + 1)) & 15);
    if (bits == 0) continue;
    auto* quatreValeurs = reinterpret_cast<__m128i*>(ligne + 4 * k);
    const __m128i x = _mm_loadu_si128(quatreValeurs);
    const __m128i r = quatre(x, 4 * k);
    __m128i sous = _mm_cmplt_epi32(r, un);
    if (bits == 15) {
      _mm_storeu_si128(quatreValeurs, r);
    } else {
      const __m128i dans = _mm_load_si128(reinterpret_cast<const __m128i*>(valeursVoies.Masques[bits]));
      _mm_storeu_si128(quatreValeurs, valeursChoisir(dans, r, x));
      sous = _mm_and_si128(dans, sous);
    }
    basses |= TMotSemaines{static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(sous)))} << (4 * k + 1);
  }
#else
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    std::int32_t& x = ligne[w - 1];
    x = AjouterSature(x, montant(static_cast<std::size_t>(w - 1)));
    if (x < 1) basses |= MotSemaine(w);
  });
#endif
  return basses;
}

#if defined(__SSE2__)
void valeursAjouterExactes(std::int32_t* ligne, TMotSemaines semaines, std::int32_t montant);

// Where every sum is exact (each value of the line above the frozen one and below the maximum
// by more than the amount), the common case: checked, then the amount added to the weeks of
// the set (0 to the others, nothing to mask for the whole year), four weeks at a time in two
// straight passes; false, with the line untouched, elsewhere.
bool valeursSommesExactes(std::int32_t* ligne, TMotSemaines semaines, std::int32_t montant) {
  const __m128i bas = _mm_set1_epi32(montant > 0 ? ValeurFigee : ValeurFigee - montant);
  const __m128i haut = _mm_set1_epi32(montant > 0 ? ValeurMaximale - montant : ValeurMaximale);
  __m128i exactes = _mm_cmpeq_epi32(bas, bas);
  for (std::size_t k = 0; k < 52; k += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + k));
    exactes = _mm_and_si128(exactes, _mm_and_si128(_mm_cmpgt_epi32(v, bas), _mm_cmplt_epi32(v, haut)));
  }
  if (_mm_movemask_ps(_mm_castsi128_ps(exactes)) != 15) return false;
  valeursAjouterExactes(ligne, semaines, montant);
  return true;
}

void valeursAjouterExactes(std::int32_t* ligne, TMotSemaines semaines, std::int32_t montant) {
  const __m128i m = _mm_set1_epi32(montant);
  const bool annee = semaines == MotAnnee;
  for (std::size_t k = 0; k < 52; k += 4) {
    const auto bits = static_cast<std::size_t>((semaines >> (k + 1)) & 15);
    const __m128i a =
        annee ? m : _mm_and_si128(_mm_load_si128(reinterpret_cast<const __m128i*>(valeursVoies.Masques[bits])), m);
    auto* quatreValeurs = reinterpret_cast<__m128i*>(ligne + k);
    const __m128i r = _mm_add_epi32(_mm_loadu_si128(quatreValeurs), a);
    _mm_storeu_si128(quatreValeurs, r);
  }
}

// The minimum of the line over the weeks of the set, a week out of the set counting as the
// maximum.
std::int32_t valeursMinimumSse2(const std::int32_t* ligne, TMotSemaines semaines) {
  const __m128i maximum = _mm_set1_epi32(ValeurMaximale);
  __m128i minimum = maximum;
  if (semaines == MotAnnee) {
    for (std::size_t k = 0; k < 52; k += 4) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + k));
      minimum = valeursChoisir(_mm_cmplt_epi32(v, minimum), v, minimum);
    }
  } else {
    for (std::size_t k = 0; k < 52; k += 4) {
      const auto bits = static_cast<std::size_t>((semaines >> (k + 1)) & 15);
      const __m128i dans = _mm_load_si128(reinterpret_cast<const __m128i*>(valeursVoies.Masques[bits]));
      const __m128i v = valeursChoisir(dans, _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + k)), maximum);
      minimum = valeursChoisir(_mm_cmplt_epi32(v, minimum), v, minimum);
    }
  }
  alignas(16) std::array<std::int32_t, 4> quatre;
  _mm_store_si128(reinterpret_cast<__m128i*>(quatre.data()), minimum);
  return std::min(std::min(quatre[0], quatre[1]), std::min(quatre[2], quatre[3]));
}
#endif

// The amount added to the weeks of the set, every sum known to be exact.
void valeursAjouterSansDebord(std::int32_t* ligne, TMotSemaines semaines, std::int32_t montant) {
#if defined(__SSE2__)
  valeursAjouterExactes(ligne, semaines & MotAnnee, montant);
#else
  PourChaqueSemaine(semaines, [&](std::int32_t s) { ligne[s - 1] += montant; });
#endif
}

// A line of 0s given the amount on the weeks of the set: the amount there, 0 elsewhere, written
// without reading the line (the whole year in 13 stores of four weeks with the vector
// instructions every x86-64 processor has).
void valeursPoserSurZeros(std::int32_t* ligne, TMotSemaines semaines, std::int32_t montant) {
  semaines &= MotAnnee;
#if defined(__SSE2__)
  if (semaines == MotAnnee) {
    const __m128i m = _mm_set1_epi32(montant);
    auto* quatre = reinterpret_cast<__m128i*>(ligne);
    for (std::size_t k = 0; k < 13; ++k) _mm_storeu_si128(quatre + k, m);
    return;
  }
#endif
  PoserLigneSurSemaines(ligne, semaines, montant);
}

#if defined(BREVANOR_VALEURS_SSE41)
// Whether the processor has the minimum and maximum of 32-bit lanes (SSE4.1), read once: the
// same answers as the forms above, in fewer instructions.
const bool valeursAvecSse41 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("sse4.1") != 0;
}();

// valeursMinimumSse2 with the lanes' minimum; the groups of four weeks none of which is in the
// set are passed over (they would count as the maximum).
__attribute__((target("sse4.1"))) std::int32_t valeursMinimumSse41(const std::int32_t* ligne, TMotSemaines semaines) {
  const __m128i maximum = _mm_set1_epi32(ValeurMaximale);
  __m128i minimum = maximum;
  if (semaines == MotAnnee) {
    for (std::size_t k = 0; k < 52; k += 4)
      minimum = _mm_min_epi32(minimum, _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + k)));
  } else {
    for (std::size_t k = 0; k < 52; k += 4) {
      const auto bits = static_cast<std::size_t>((semaines >> (k + 1)) & 15);
      if (bits == 0) continue;
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + k));
      if (bits != 15)
        v = _mm_blendv_epi8(maximum, v, _mm_load_si128(reinterpret_cast<const __m128i*>(valeursVoies.Masques[bits])));
      minimum = _mm_min_epi32(minimum, v);
    }
  }
  minimum = _mm_min_epi32(minimum, _mm_shuffle_epi32(minimum, 0x4E));
  minimum = _mm_min_epi32(minimum, _mm_shuffle_epi32(minimum, 0xB1));
  return _mm_cvtsi128_si32(minimum);
}

// Whether every sum of the line and the amount is exact, checked on the line's least and
// greatest values (read into petit and grand).
__attribute__((target("sse4.1"))) inline bool valeursExactesSse41(const std::int32_t* ligne, std::int32_t montant,
                                                                 __m128i& petit, __m128i& grand) {
  const __m128i bas = _mm_set1_epi32(montant > 0 ? ValeurFigee : ValeurFigee - montant);
  const __m128i haut = _mm_set1_epi32(montant > 0 ? ValeurMaximale - montant : ValeurMaximale);
  petit = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne));
  grand = petit;
  for (std::size_t k = 4; k < 52; k += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + k));
    petit = _mm_min_epi32(petit, v);
    grand = _mm_max_epi32(grand, v);
  }
  const __m128i exactes = _mm_and_si128(_mm_cmpgt_epi32(petit, bas), _mm_cmplt_epi32(grand, haut));
  return _mm_movemask_ps(_mm_castsi128_ps(exactes)) == 15;
}

// valeursSommesExactes with that check.
__attribute__((target("sse4.1"))) bool valeursSommesExactesSse41(std::int32_t* ligne, TMotSemaines semaines,
                                                               std::int32_t montant) {
  __m128i petit, grand;
  if (!valeursExactesSse41(ligne, montant, petit, grand)) return false;
  valeursAjouterExactes(ligne, semaines, montant);
  return true;
}

// valeursSommesExactesSse41 that also answers, when the sums were exact, the greatest magnitude
// of the line's values before the addition.
__attribute__((target("sse4.1"))) bool valeursSommesExactesBornees(std::int32_t* ligne, TMotSemaines semaines,
                                                                 std::int32_t montant, std::uint32_t& ampleur) {
  __m128i petit, grand;
  if (!valeursExactesSse41(ligne, montant, petit, grand)) return false;
  // Every value lies above the frozen one: its negation is exact.
  __m128i m = _mm_max_epi32(_mm_abs_epi32(petit), _mm_abs_epi32(grand));
  m = _mm_max_epi32(m, _mm_shuffle_epi32(m, 0x4E));
  m = _mm_max_epi32(m, _mm_shuffle_epi32(m, 0xB1));
  ampleur = static_cast<std::uint32_t>(_mm_cvtsi128_si32(m));
  valeursAjouterExactes(ligne, semaines, montant);
  return true;
}
#endif

#if defined(BREVANOR_VALEURS_AVX2)
// Whether the processor has the 256-bit integer vector instructions (AVX2), read once.
const bool valeursAvecAvx2 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();

// Lane k of entry b: the bit of week 8b + k + 1 in its half of the weeks shifted by one (weeks 1
// to 32 in the low half, 33 to 52 in the high half); entry 6 has weeks 49 to 52 in its first four
// lanes.
struct TValeursBitsHuit {
  alignas(32) std::uint32_t Bits[7][8];
};
constexpr TValeursBitsHuit valeursBitsHuit = [] {
  TValeursBitsHuit t{};
  for (std::uint32_t b = 0; b < 7; ++b)
    for (std::uint32_t k = 0; k < 8; ++k) t.Bits[b][k] = std::uint32_t{1} << ((8 * b + k) % 32);
  return t;
}();

// The lanes of entry b whose week is in the half of the set given.
__attribute__((target("avx2"))) inline __m256i valeursDansAvx2(__m256i moitie, std::size_t b) {
  const __m256i bits = _mm256_load_si256(reinterpret_cast<const __m256i*>(valeursBitsHuit.Bits[b]));
  return _mm256_cmpeq_epi32(_mm256_and_si256(moitie, bits), bits);
}

// The amount (in every lane of m) added to the weeks of the set alone, every sum exact; out of
// line, so that the whole year's addition keeps its values in registers.
[[gnu::noinline]] __attribute__((target("avx2"))) void valeursAjouterSurSemainesAvx2(std::int32_t* ligne,
                                                                                   TMotSemaines semaines, __m256i m) {
  using V = __m256i;
  auto* l = reinterpret_cast<V*>(ligne);
  const TMotSemaines s = semaines >> 1;
  const V basS = _mm256_set1_epi32(static_cast<std::int32_t>(static_cast<std::uint32_t>(s)));
  const V hautS = _mm256_set1_epi32(static_cast<std::int32_t>(static_cast<std::uint32_t>(s >> 32)));
  const V a0 = _mm256_and_si256(valeursDansAvx2(basS, 0), m), a1 = _mm256_and_si256(valeursDansAvx2(basS, 1), m),
          a2 = _mm256_and_si256(valeursDansAvx2(basS, 2), m), a3 = _mm256_and_si256(valeursDansAvx2(basS, 3), m),
          a4 = _mm256_and_si256(valeursDansAvx2(hautS, 4), m), a5 = _mm256_and_si256(valeursDansAvx2(hautS, 5), m);
  const __m128i a6 = _mm256_castsi256_si128(_mm256_and_si256(valeursDansAvx2(hautS, 6), m));
  _mm256_storeu_si256(l, _mm256_add_epi32(_mm256_loadu_si256(l), a0));
  _mm256_storeu_si256(l + 1, _mm256_add_epi32(_mm256_loadu_si256(l + 1), a1));
  _mm256_storeu_si256(l + 2, _mm256_add_epi32(_mm256_loadu_si256(l + 2), a2));
  _mm256_storeu_si256(l + 3, _mm256_add_epi32(_mm256_loadu_si256(l + 3), a3));
  _mm256_storeu_si256(l + 4, _mm256_add_epi32(_mm256_loadu_si256(l + 4), a4));
  _mm256_storeu_si256(l + 5, _mm256_add_epi32(_mm256_loadu_si256(l + 5), a5));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(ligne + 48),
                   _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + 48)), a6));
}

// valeursSommesExactesSse41 eight weeks at a time: the line read once into registers, its least
// and greatest values checked as there, and, only when every sum is exact, the amount added to
// every week from the registers for the whole year (nearly every call), or to the weeks of the
// set alone out of line.
__attribute__((target("avx2"))) bool valeursSommesExactesAvx2(std::int32_t* ligne, TMotSemaines semaines,
                                                              std::int32_t montant) {
  using V = __m256i;
  auto* l = reinterpret_cast<V*>(ligne);
  const V v0 = _mm256_loadu_si256(l), v1 = _mm256_loadu_si256(l + 1), v2 = _mm256_loadu_si256(l + 2),
          v3 = _mm256_loadu_si256(l + 3), v4 = _mm256_loadu_si256(l + 4), v5 = _mm256_loadu_si256(l + 5);
  const __m128i v6 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + 48));
  const V petit8 = _mm256_min_epi32(_mm256_min_epi32(_mm256_min_epi32(v0, v1), _mm256_min_epi32(v2, v3)),
                                    _mm256_min_epi32(v4, v5));
  const V grand8 = _mm256_max_epi32(_mm256_max_epi32(_mm256_max_epi32(v0, v1), _mm256_max_epi32(v2, v3)),
                                    _mm256_max_epi32(v4, v5));
  const __m128i petit =
      _mm_min_epi32(_mm_min_epi32(_mm256_castsi256_si128(petit8), _mm256_extracti128_si256(petit8, 1)), v6);
  const __m128i grand =
      _mm_max_epi32(_mm_max_epi32(_mm256_castsi256_si128(grand8), _mm256_extracti128_si256(grand8, 1)), v6);
  const __m128i bas = _mm_set1_epi32(montant > 0 ? ValeurFigee : ValeurFigee - montant);
  const __m128i haut = _mm_set1_epi32(montant > 0 ? ValeurMaximale - montant : ValeurMaximale);
  const __m128i exactes = _mm_and_si128(_mm_cmpgt_epi32(petit, bas), _mm_cmplt_epi32(grand, haut));
  if (_mm_movemask_ps(_mm_castsi128_ps(exactes)) != 15) return false;
  const V m = _mm256_set1_epi32(montant);
  // The whole year, the common case: the amount added to every week.
  if (semaines == MotAnnee) {
    _mm256_storeu_si256(l, _mm256_add_epi32(v0, m));
    _mm256_storeu_si256(l + 1, _mm256_add_epi32(v1, m));
    _mm256_storeu_si256(l + 2, _mm256_add_epi32(v2, m));
    _mm256_storeu_si256(l + 3, _mm256_add_epi32(v3, m));
    _mm256_storeu_si256(l + 4, _mm256_add_epi32(v4, m));
    _mm256_storeu_si256(l + 5, _mm256_add_epi32(v5, m));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ligne + 48), _mm_add_epi32(v6, _mm256_castsi256_si128(m)));
    return true;
  }
  valeursAjouterSurSemainesAvx2(ligne, semaines, m);
  return true;
}
#endif

// The exact sums of AjouterValeurSurSemaines (the set within the year) on the widest vectors
// the processor has, or on the narrower ones when `portable`.
inline bool valeursSommesExactesChoisies(std::int32_t* ligne, TMotSemaines semaines, std::int32_t montant,
                                         bool portable) {
#if defined(BREVANOR_VALEURS_AVX2)
  if (valeursAvecAvx2 && !portable) return valeursSommesExactesAvx2(ligne, semaines, montant);
#endif
#if defined(BREVANOR_VALEURS_SSE41)
  if (valeursAvecSse41) return valeursSommesExactesSse41(ligne, semaines, montant);
#endif
#if defined(__SSE2__)
  return valeursSommesExactes(ligne, semaines, montant);
#else
  (void)ligne, (void)semaines, (void)montant, (void)portable;
  return false;
#endif
}

}  // namespace

bool AjouterSommesExactes(std::int32_t* ligne, TMotSemaines semaines, std::int32_t montant, bool portable) {
  return valeursSommesExactesChoisies(ligne, semaines & MotAnnee, montant, portable);
}

TMotSemaines ConsommerLigneSurSemaines(std::int32_t* ligne, const std::int32_t* montants, TMotSemaines semaines) {
  constexpr std::int32_t plusPetit = -2147483647 - 1;
#if defined(__SSE2__)
  // The common case first, in two straight passes: every week's difference exact (below), each
  // week out of the set taking an amount of 0 and so keeping its value.
  {
    const __m128i zero = _mm_setzero_si128(), figee = _mm_set1_epi32(ValeurFigee), un = _mm_set1_epi32(1);
    alignas(16) std::array<std::int32_t, 52> retires;
    __m128i exactes = _mm_cmpeq_epi32(zero, zero);
    for (std::size_t k = 0; k < 52; k += 4) {
      const auto bits = static_cast<std::size_t>((semaines >> (k + 1)) & 15);
      const __m128i a = _mm_and_si128(_mm_load_si128(reinterpret_cast<const __m128i*>(valeursVoies.Masques[bits])),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(montants + k)));
      _mm_store_si128(reinterpret_cast<__m128i*>(retires.data() + k), a);
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + k));
      exactes = _mm_and_si128(exactes, _mm_andnot_si128(_mm_cmplt_epi32(a, zero),
                                                         _mm_cmpgt_epi32(v, _mm_add_epi32(a, figee))));
    }
    if (_mm_movemask_ps(_mm_castsi128_ps(exactes)) == 15) {
      TMotSemaines basses = 0;
      for (std::size_t k = 0; k < 52; k += 4) {
        auto* quatreValeurs = reinterpret_cast<__m128i*>(ligne + k);
        const __m128i r = _mm_sub_epi32(_mm_loadu_si128(quatreValeurs),
                                        _mm_load_si128(reinterpret_cast<const __m128i*>(retires.data() + k)));
        _mm_storeu_si128(quatreValeurs, r);
        basses |= TMotSemaines{static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(r, un))))}
                   << (k + 1);
      }
      return basses & semaines & MotAnnee;
    }
  }
#endif
  return valeursSommesSaturees(
      ligne, semaines,
      [&](std::size_t x) { return montants[x] == plusPetit ? ValeurMaximale : -montants[x]; },
      [&](auto v, std::size_t i) {
#if defined(__SSE2__)
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(montants + i));
        const __m128i zero = _mm_setzero_si128();
        // The common lanes: an amount from 0 to the maximum (the cumuls' own) and a value above
        // the frozen one by more than it (exactly: v > frozen + a), whose difference is exact.
        const __m128i exacte =
            _mm_andnot_si128(_mm_cmplt_epi32(a, zero), _mm_cmpgt_epi32(v, _mm_add_epi32(a, _mm_set1_epi32(ValeurFigee))));
        if (_mm_movemask_ps(_mm_castsi128_ps(exacte)) == 15) return _mm_sub_epi32(v, a);
        const __m128i le = _mm_cmpeq_epi32(a, _mm_set1_epi32(plusPetit));
        return valeursSommeSaturee(v, valeursChoisir(le, _mm_set1_epi32(ValeurMaximale), _mm_sub_epi32(zero, a)));
#else
        (void)i;
        return v;
#endif
      });
}

TMotSemaines SemainesSousUn(const std::int32_t* ligne, TMotSemaines semaines) {
  semaines &= MotAnnee;
#if defined(__SSE2__)
  const __m128i un = _mm_set1_epi32(1);
  TMotSemaines basses = 0;
  for (std::size_t k = 0; k < 52; k += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + k));
    basses |= TMotSemaines{static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(v, un))))} << (k + 1);
  }
  return basses & semaines;
#else
  TMotSemaines basses = 0;
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    if (ligne[w - 1] < 1) basses |= MotSemaine(w);
  });
  return basses;
#endif
}

void PoserLigneSurSemaines(std::int32_t* ligne, TMotSemaines semaines, std::int32_t valeur) {
#if defined(__SSE2__)
  const __m128i m = _mm_set1_epi32(valeur);
  for (std::size_t k = 0; k < 52; k += 4) {
    const auto bits = static_cast<std::size_t>((semaines >> (k + 1)) & 15);
    const __m128i dans = _mm_load_si128(reinterpret_cast<const __m128i*>(valeursVoies.Masques[bits]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ligne + k), _mm_and_si128(dans, m));
  }
#else
  for (std::int32_t w = 1; w <= 52; ++w) ligne[w - 1] = MotContient(semaines, w) ? valeur : 0;
#endif
}

// ---- Grid dimensions.

bool DimensionsGrille(std::uint32_t jours, std::uint32_t pasParJour, std::uint32_t pasParHeure,
                      TDimensionsGrille& d, std::string* erreur) {
  if (jours < 1 || jours > MaxJoursGrille || pasParJour < 1 || pasParJour > MaxPasParJour) {
    if (erreur != nullptr)
      *erreur = "Grille de la base hors des bornes : " + std::to_string(jours) + " jours de " +
                std::to_string(pasParJour) + " pas (1 à 7 jours, 1 à 256 pas par jour)";
    return false;
  }
  d = {};
  d.NombreJours = jours;
  d.DernierJour = jours - 1;
  d.FacteursPas = {pasParHeure == 0 ? pasParJour : pasParJour / pasParHeure, pasParHeure == 0 ? 1 : pasParHeure};
  d.PlacesParJour = pasParJour;
  d.DernierPas = pasParJour - 1;
  d.NombrePlaces = pasParJour * jours;
  d.DernierePlace = d.NombrePlaces - 1;
  d.MotsPlaces = d.NombrePlaces / 32;
  d.MotsPlacesPlusUn = d.MotsPlaces + 1;
  return true;
}

bool LireDimensionsGrille(const TGrilleSemaine& grille, TDimensionsGrille& dimensions, std::string* erreur) {
  return DimensionsGrille(grille.NombreJours, grille.PasParJour, grille.PasParHeure, dimensions, erreur);
}

// ---- Weekly values.

TValeursHebdoParPlace::TValeursHebdoParPlace(std::uint32_t nombrePlaces)
    : Places(nombrePlaces), Valeurs(std::size_t{nombrePlaces} * 52, 0) {}
TValeursHebdoParPlace::~TValeursHebdoParPlace() = default;

void TValeursHebdoParPlace::Redimensionner(std::uint32_t nombrePlaces) {
  Places = nombrePlaces;
  Valeurs.assign(std::size_t{nombrePlaces} * 52, 0);
}

void TValeursHebdoParPlace::Initialiser(TMotSemaines semaines, std::uint32_t place, std::int32_t valeur) {
  std::int32_t* ligne = Ligne(place);
  PourChaqueSemaine(semaines, [&](std::int32_t s) { ligne[s - 1] = valeur; });
}

void TValeursHebdoParPlace::SetValeur(std::int32_t semaine, std::uint32_t place, std::int32_t valeur) {
  if (semaine >= 1 && semaine <= 52) Valeurs[Index(semaine, place)] = valeur;
}

void TValeursHebdoParPlace::SetValeursLigne(TMotSemaines semaines, std::uint32_t place, const std::int32_t* ligne) {
  std::int32_t* cible = Ligne(place);
  if ((semaines & MotAnnee) == MotAnnee)
    std::memcpy(cible, ligne, 52 * sizeof(std::int32_t));
  else
    PourChaqueSemaine(semaines, [&](std::int32_t s) { cible[s - 1] = ligne[s - 1]; });
}

void TValeursHebdoParPlace::ValeurSurSemaines(std::int32_t valeur, TMotSemaines semaines) {
  std::array<std::int32_t, 52> ligne{};
  PourChaqueSemaine(semaines, [&](std::int32_t s) { ligne[static_cast<std::size_t>(s - 1)] = valeur; });
  for (std::uint32_t p = 0; p < Places; ++p) std::memcpy(Ligne(p), ligne.data(), sizeof(ligne));
}

std::int32_t TValeursHebdoParPlace::MinimumSurSemaines(TMotSemaines semaines, std::uint32_t place) const {
  std::int32_t m = ValeurMaximale;
  const std::int32_t* ligne = Ligne(place);
  semaines &= MotAnnee;
#if defined(__SSE2__)
  // Four weeks at a time, a week out of the set counting as the maximum (none to leave out for
  // the whole year). A week of the set at the frozen value or below, which the walk answers as
  // soon as it meets it, leaves the minimum there: such a minimum sends it week by week.
  {
#if defined(BREVANOR_VALEURS_SSE41)
    const std::int32_t plusPetite =
        valeursAvecSse41 ? valeursMinimumSse41(ligne, semaines) : valeursMinimumSse2(ligne, semaines);
#else
    const std::int32_t plusPetite = valeursMinimumSse2(ligne, semaines);
#endif
    if (plusPetite > ValeurFigee) return plusPetite;
  }
#endif
  if (semaines == MotAnnee) {
    for (std::size_t i = 0; i < 52; ++i) {
      if (ligne[i] <= ValeurFigee) return ligne[i];
      m = std::min(m, ligne[i]);
    }
    return m;
  }
  while (semaines != 0) {
    const std::int32_t s = std::countr_zero(semaines);
    semaines &= semaines - 1;
    const std::int32_t v = ligne[s - 1];
    if (v <= ValeurFigee) return v;
    m = std::min(m, v);
  }
  return m;
}

std::int32_t TValeursHebdoParPlace::MaximumSurSemaines(TMotSemaines semaines, std::uint32_t place) const {
  std::int32_t m = -2147483647 - 1;
  const std::int32_t* ligne = Ligne(place);
  semaines &= MotAnnee;
  while (semaines != 0) {
    const std::int32_t s = std::countr_zero(semaines);
    semaines &= semaines - 1;
    const std::int32_t v = ligne[s - 1];
    if (v >= ValeurMaximale) return v;
    m = std::max(m, v);
  }
  return m;
}

void TValeursHebdoParPlace::AjouterValeurSurSemaines(TMotSemaines semaines, std::uint32_t place, std::int32_t montant) {
  if (montant == 0) return;
  std::int32_t* ligne = Ligne(place);
#if defined(__SSE2__)
  // The exact sums in one pass of eight weeks (or two straight passes of four); week by week
  // where one is not.
  semaines &= MotAnnee;
  if (valeursSommesExactesChoisies(ligne, semaines, montant, false)) return;
  PourChaqueSemaine(semaines, [&](std::int32_t s) { ligne[s - 1] = AjouterSature(ligne[s - 1], montant); });
#else
  // The whole year, the common case, in one straight pass.
  if ((semaines & MotAnnee) == MotAnnee) {
    for (std::size_t i = 0; i < 52; ++i) ligne[i] = AjouterSature(ligne[i], montant);
    return;
  }
  PourChaqueSemaine(semaines, [&](std::int32_t s) { ligne[s - 1] = AjouterSature(ligne[s - 1], montant); });
#endif
}

void TValeursHebdoParPlace::Vider() { std::ranges::fill(Valeurs, 0); }

// ---- With the grid.

TValeursHebdoParPlacePlus::TValeursHebdoParPlacePlus(const TDimensionsGrille& grille)
    : TValeursHebdoParPlace(grille.NombrePlaces), Dimensions(grille), ParDebut(grille.PlacesParJour) {
  if (grille.PlacesParJour != 0) {
    InverseJour = (std::uint64_t{1} << 32) / grille.PlacesParJour + 1;
    PlaceInverseExacte = 0xFFFFFFFFu / grille.PlacesParJour;
  }
}
TValeursHebdoParPlacePlus::~TValeursHebdoParPlacePlus() = default;

std::uint32_t TValeursHebdoParPlacePlus::PremierDebut(std::uint32_t p, std::uint32_t d) const {
  if (d == 0) return p;
  const std::uint32_t debut = DebutJour(p);
  return p + 1 >= d && p - d + 1 > debut ? p - d + 1 : debut;
}

std::int64_t TValeursHebdoParPlacePlus::DernierDebut(std::uint32_t q, std::uint32_t d) const {
  return std::min<std::int64_t>(q, std::int64_t{DebutJour(q) + Dimensions.PlacesParJour} - d);
}

std::span<const TMotSemaines> TValeursHebdoParPlacePlus::DomainesParDebut(TMotSemaines semaines, std::uint32_t p,
                                                                         std::uint32_t q, std::uint32_t duree,
                                                                         const TMasqueCours& masque) {
  const std::uint32_t pj = Dimensions.PlacesParJour;
  std::fill_n(ParDebut.begin(), pj, TMotSemaines{0});
  const std::int64_t b = DebutJour(p);
  std::int64_t limite = std::int64_t{q} + 1;
  const std::int64_t n = std::min<std::int64_t>(std::int64_t{duree} - 1, std::int64_t{q} - b);
  for (std::int64_t k = 0; k <= n; ++k) {
    const TMotSemaines s = semaines & masque.SemainesDuDecalage(static_cast<std::uint32_t>(k));
    if (b < limite && s != 0) {
      std::int64_t debut = b + k >= q ? b : (limite + k <= q ? limite - 1 : std::int64_t{q} - k);
      while (debut + k >= p) {
        ParDebut[static_cast<std::size_t>(debut - b)] |= s;
        limite = debut;
        if (debut == b) break;
        --debut;
      }
    }
    if (limite == b) break;
  }
  return {ParDebut.data(), pj};
}

// ---- Blocking courses.

void TGenantsPlaces::Vider() {
  // Only the listed places hold courses, and a place's count alone says what it holds: the
  // listed places' counts go back to 0 (a place's own list is emptied when it is given one
  // again). Listed for a quarter of the places or more, every count is written at once.
  const auto touchees = static_cast<std::size_t>(Touchees.end() - Touchees.begin());
  if (touchees * 4 >= Nombres.size()) {
    std::ranges::fill(Nombres, 0U);
  } else {
#pragma GCC unroll 4
    for (const std::uint32_t p : Touchees) Nombres[p] = 0;
  }
  Touchees.Vider();
}

void TGenantsPlaces::AjouterAuDela(std::uint32_t place, std::uint32_t n, std::uint32_t cours, TMotSemaines semaines) {
  TGenant* const premiers = Premiers.data() + std::size_t{place} * EnLigne;
  std::vector<TGenant>& v = Debordes[place];
  if (n == EnLigne) {
    for (std::uint32_t i = 0; i < EnLigne; ++i)
      if (premiers[i].Cours == cours) {
        premiers[i].Semaines |= semaines;
        return;
      }
    v.assign(premiers, premiers + EnLigne);
  } else {
    for (TGenant& g : v)
      if (g.Cours == cours) {
        g.Semaines |= semaines;
        return;
      }
  }
  v.push_back({cours, semaines});
  Nombres[place] = n + 1;
}

// An empty place takes the course in its room and is listed as touched, in the run's order (each
// of its places is met once, so the room is made once); elsewhere the course is looked for and
// takes the weeks, or goes at the end.
[[gnu::always_inline]] inline void TGenantsPlaces::AjouterSuite(std::uint32_t premier, std::size_t nombre,
                                                                std::uint32_t cours, TMotSemaines semaines) {
  if (semaines == 0 || premier >= Nombres.size()) return;
  const std::size_t fin = premier + std::min(nombre, Nombres.size() - premier);
  std::uint32_t* const touchees = Touchees.Suite(fin - premier);
  std::size_t k = 0;
  std::uint32_t* const nombres = Nombres.data();
  TGenant* const premiers = Premiers.data();
  for (std::size_t p = premier; p < fin; ++p) {
    const std::uint32_t n = nombres[p];
    if (n == 0) {
      touchees[k++] = static_cast<std::uint32_t>(p);
      premiers[p * EnLigne] = {cours, semaines};
      nombres[p] = 1;
      continue;
    }
    AjouterALaListe(static_cast<std::uint32_t>(p), n, cours, semaines);
  }
  Touchees.Ajoutes(k);
}

// AjouterSuite with a place within its room walked in the loop itself.
[[gnu::always_inline]] inline void TGenantsPlaces::AjouterSuiteEnSalle(std::uint32_t premier, std::size_t nombre,
                                                                       std::uint32_t cours, TMotSemaines semaines) {
  if (semaines == 0 || premier >= Nombres.size()) return;
  const std::size_t fin = premier + std::min(nombre, Nombres.size() - premier);
  std::uint32_t* const touchees = Touchees.Suite(fin - premier);
  std::size_t k = 0;
  std::uint32_t* const nombres = Nombres.data();
  TGenant* const premiers = Premiers.data();
  for (std::size_t p = premier; p < fin; ++p) {
    const std::uint32_t n = nombres[p];
    TGenant* const g = premiers + p * EnLigne;
    if (n == 0) {
      touchees[k++] = static_cast<std::uint32_t>(p);
      g[0] = {cours, semaines};
      nombres[p] = 1;
      continue;
    }
    // A place within its room is walked here, through the tables' addresses read once (the
    // course's stores could, to the compiler, have moved them); a full room or a longer list
    // goes through AjouterAuDela, which reads them itself.
    if (n >= EnLigne) [[unlikely]] {
      AjouterAuDela(static_cast<std::uint32_t>(p), n, cours, semaines);
      continue;
    }
    std::uint32_t i = 0;
    while (i < n && g[i].Cours != cours) ++i;
    if (i < n) {
      g[i].Semaines |= semaines;
      continue;
    }
    g[n] = {cours, semaines};
    nombres[p] = n + 1;
  }
  Touchees.Ajoutes(k);
}

void TGenantsPlaces::AjouterTousSuite(std::uint32_t premier, std::size_t nombre, std::span<const std::uint32_t> cours,
                                      TMotSemaines semaines) {
  if (cours.size() == 1) {
    AjouterSuite(premier, nombre, cours.front(), semaines);
    return;
  }
  if (semaines == 0 || cours.empty() || premier >= Nombres.size()) return;
  const std::size_t fin = premier + std::min(nombre, Nombres.size() - premier);
  // The run's empty places are listed as touched in their order, in room made once for the
  // run (each of its places is met once), written in line.
  std::uint32_t* const touchees = Touchees.Suite(fin - premier);
  std::size_t k = 0;
  std::uint32_t* const nombres = Nombres.data();
  TGenant* const premiers = Premiers.data();
  // N different courses, most runs of several (at 1,000 fixed courses three runs in five are of
  // two, a third of three): the room-fitting walk below with the courses held at hand. An empty
  // place takes them in their order (its N first slots: a place's count says how many it
  // holds), a place whose room begins with them in their order gives each the weeks where it
  // stands, any other looks for each.
  const auto enSalle = [&]<std::uint32_t N>() __attribute__((always_inline)) {
    std::uint32_t c[N];
    for (std::uint32_t i = 0; i < N; ++i) c[i] = cours[i];
    for (std::size_t p = premier; p < fin; ++p) {
      const std::uint32_t n = nombres[p];
      TGenant* const g = premiers + p * EnLigne;
      if (n == 0) {
        touchees[k++] = static_cast<std::uint32_t>(p);
        for (std::uint32_t i = 0; i < N; ++i) g[i] = {c[i], semaines};
        nombres[p] = N;
        continue;
      }
      if (n >= N && n <= EnLigne) {
        bool memes = true;
        for (std::uint32_t i = 0; i < N; ++i) memes = memes && g[i].Cours == c[i];
        if (memes) {
          for (std::uint32_t i = 0; i < N; ++i) g[i].Semaines |= semaines;
          continue;
        }
      }
      for (std::uint32_t i = 0; i < N; ++i) AjouterALaListe(static_cast<std::uint32_t>(p), nombres[p], c[i], semaines);
    }
    Touchees.Ajoutes(k);
  };
  if (cours.size() == 2 && cours[0] != cours[1]) {
    enSalle.template operator()<2>();
    return;
  }
  // Courses all different: an empty place takes them in their order, as one after the other
  // would each go at the end (in its room, or past it in its own list); the other places look
  // for each.
  bool distincts = true;
  for (std::size_t i = 1; i < cours.size() && distincts; ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (cours[j] == cours[i]) {
        distincts = false;
        break;
      }
  const auto nombreCours = static_cast<std::uint32_t>(cours.size());
  if (distincts && nombreCours == 3) {
    enSalle.template operator()<3>();
    return;
  }
  if (distincts && nombreCours <= EnLigne) {
    // Courses that fit in a room (most such runs cover a whole day): the room an empty place
    // takes is made once, the courses in their order with the weeks, and copied whole (the
    // slots past the courses are never read: a place's count says how many it holds). A place
    // whose room begins with the run's courses in their order holds each of them there, and
    // only there (a course stands once in a place's list): each takes the weeks where it
    // stands, as looking for it would find it. Any other place looks for each course.
    TGenant salle[EnLigne] = {};
    for (std::uint32_t i = 0; i < nombreCours; ++i) salle[i] = {cours[i], semaines};
    for (std::size_t p = premier; p < fin; ++p) {
      const std::uint32_t n = nombres[p];
      TGenant* const g = premiers + p * EnLigne;
      if (n == 0) {
        touchees[k++] = static_cast<std::uint32_t>(p);
        std::memcpy(g, salle, sizeof salle);
        nombres[p] = nombreCours;
        continue;
      }
      if (n >= nombreCours && n <= EnLigne) {
        std::uint32_t i = 0;
        while (i < nombreCours && g[i].Cours == salle[i].Cours) ++i;
        if (i == nombreCours) {
          for (std::uint32_t j = 0; j < nombreCours; ++j) g[j].Semaines |= semaines;
          continue;
        }
      }
      for (const std::uint32_t c : cours) AjouterALaListe(static_cast<std::uint32_t>(p), nombres[p], c, semaines);
    }
    Touchees.Ajoutes(k);
    return;
  }
  for (std::size_t p = premier; p < fin; ++p) {
    const std::uint32_t n = nombres[p];
    if (n == 0) {
      touchees[k++] = static_cast<std::uint32_t>(p);
      if (distincts) {
        // More courses than a room holds: the place's own list.
        nombres[p] = nombreCours;
        std::vector<TGenant>& v = Debordes[p];
        v.clear();
        for (const std::uint32_t c : cours) v.push_back({c, semaines});
        continue;
      }
    }
    for (const std::uint32_t c : cours) AjouterALaListe(static_cast<std::uint32_t>(p), nombres[p], c, semaines);
  }
  Touchees.Ajoutes(k);
}

namespace {

// A run of refused starts' courses in the way: a single one, the most common, written in line in
// the list of single courses, more in the list of their own.
[[gnu::always_inline]] inline void ajouterGenantsSuite(TGenantsPlaces& seuls, TGenantsPlaces& ensemble,
                                                       std::uint32_t premier, std::size_t n,
                                                       std::span<const std::uint32_t> cours, TMotSemaines w) {
  if (cours.size() == 1)
    seuls.AjouterSuite(premier, n, cours.front(), w);
  else if (!cours.empty())
    ensemble.AjouterTousSuite(premier, n, cours, w);
}

}  // namespace

void TGenantsPlaces::DeLaSemaine(std::uint32_t place, std::int32_t semaine, std::vector<std::uint32_t>& cours) const {
  cours.clear();
  // A week outside the word holds no course.
  const TMotSemaines bit = MotSemaine(semaine);
  if (place >= Nombres.size() || bit == 0) return;
  // Listed as met, sorted only when one came after a greater one (the last one listed is kept
  // at hand, 0 before the first: no course is below it).
  bool croissants = true;
  std::uint32_t dernier = 0;
  for (const TGenant& g : DeLaPlace(place))
    if ((g.Semaines & bit) != 0) {
      if (g.Cours < dernier) croissants = false;
      dernier = g.Cours;
      cours.push_back(g.Cours);
    }
  if (!croissants) std::ranges::sort(cours);
}

void TGenantsPlaces::Copier(const TGenantsPlaces& autre) {
  if (&autre == this) return;
  Vider();
  if (Nombres.size() != autre.Nombres.size()) {
    Nombres.assign(autre.Nombres.size(), 0);
    Premiers.resize(autre.Premiers.size());
    Debordes.resize(autre.Debordes.size());
  }
  for (std::uint32_t p : autre.Touchees) CopierPlace(autre, p);
}

void TGenantsPlaces::CopierPlace(const TGenantsPlaces& source, std::uint32_t place) {
  if (place >= Nombres.size() || place >= source.Nombres.size()) return;
  const bool etaitVide = Nombres[place] == 0;
  const std::span<const TGenant> lus = source.DeLaPlace(place);
  if (lus.size() <= EnLigne)
    std::ranges::copy(lus, Premiers.begin() + std::ptrdiff_t{place} * EnLigne);
  else
    Debordes[place].assign(lus.begin(), lus.end());
  Nombres[place] = static_cast<std::uint32_t>(lus.size());
  if (etaitVide && !lus.empty()) Touchees.Ajouter(place);
  if (!etaitVide && lus.empty()) Touchees.Garder([place](std::uint32_t p) { return p != place; });
}

void TListeDebuts::AjouterAuDela(std::uint32_t debut) {
  Debuts.push_back(debut);
  ++Nombre;
}

void TListeDebuts::Agrandir(std::size_t n) { Debuts.resize(n); }

// ---- Place values.

TValeursPlaces::TValeursPlaces(TEtatEvaluation& etat, const TDimensionsGrille& grille)
    : TValeursHebdoParPlacePlus(grille),
      EtatEvaluation(&etat),
      Bornes(grille.NombrePlaces, 0),
      Interdits(grille.NombrePlaces),
      Refuses(grille.NombrePlaces),
      InterditsEtape(grille.NombrePlaces),
      RefusesEtape(grille.NombrePlaces),
      ToucheesEtape(grille.NombrePlaces + 1),
      SemainesParCause(std::size_t{grille.NombrePlaces} * 64),
      LigneCauses(grille.NombrePlaces),
      CausesNotees(grille.NombrePlaces),
      CausesEcrites(grille.NombrePlaces),
      DebutsAvecCauses(grille.NombrePlaces + 1),
      ValeursEcrites(grille.NombrePlaces),
      PlacesValeursEcrites(grille.NombrePlaces),
      GenantsSeuls(grille.NombrePlaces),
      GenantsEnsemble(grille.NombrePlaces) {}

TValeursPlaces::TValeursPlaces(const TValeursPlaces& modele, int) : TValeursPlaces(*modele.EtatEvaluation, modele.Grille()) {}

TValeursPlaces::~TValeursPlaces() {
  // Intermediate values still bound to this object go back to the reserve unbound.
  EtatEvaluation->Reserve.Delier(this);
}

void TValeursPlaces::Initialiser(TMotSemaines semaines, std::uint32_t place, std::int32_t valeur) {
  if ((semaines & MotAnnee) == 0) return;
  MarquerValeursEcrites(place);
  if (place < Places) Bornes[place] = std::max(Bornes[place], Ampleur(valeur));
  TValeursHebdoParPlacePlus::Initialiser(semaines, place, valeur);
}

void TValeursPlaces::SetValeur(std::int32_t semaine, std::uint32_t place, std::int32_t valeur) {
  if (semaine < 1 || semaine > 52) return;
  MarquerValeursEcrites(place);
  if (place < Places) Bornes[place] = std::max(Bornes[place], Ampleur(valeur));
  TValeursHebdoParPlacePlus::SetValeur(semaine, place, valeur);
}

void TValeursPlaces::SetValeursLigne(TMotSemaines semaines, std::uint32_t place, const std::int32_t* ligne) {
  if ((semaines & MotAnnee) == 0) return;
  MarquerValeursEcrites(place);
  if (place < Places) Bornes[place] = BorneInconnue;
  TValeursHebdoParPlacePlus::SetValeursLigne(semaines, place, ligne);
}

void TValeursPlaces::ValeurSurSemaines(std::int32_t valeur, TMotSemaines semaines) {
  ToutesValeursEcrites = true;
  std::ranges::fill(Bornes, Ampleur(valeur));
  TValeursHebdoParPlacePlus::ValeurSurSemaines(valeur, semaines);
}

void TValeursPlaces::AjouterPresDesSaturations(std::int32_t* ligne, TMotSemaines semaines, std::uint32_t place,
                                               std::int32_t montant, std::uint32_t ampleur) {
  // The sums checked exact on the line's least and greatest values, week by week saturated
  // elsewhere.
  std::uint32_t& borne = Bornes[place];
#if defined(BREVANOR_VALEURS_SSE41)
  std::uint32_t avant = 0;
  if (valeursAvecSse41 && valeursSommesExactesBornees(ligne, semaines & MotAnnee, montant, avant)) {
    borne = BorneApres(avant, ampleur);
    return;
  }
#else
  (void)ligne;
#endif
  TValeursHebdoParPlacePlus::AjouterValeurSurSemaines(semaines, place, montant);
  borne = BorneInconnue;
}

void TValeursPlaces::AjouterSurLigne(TMotSemaines semaines, std::uint32_t place, std::int32_t montant) {
  // An amount the bound leaves no room for goes out of line, so that the common case below
  // saves and restores no register for it.
  std::uint32_t& borne = Bornes[place];
  const std::uint32_t ampleur = Ampleur(montant);
  std::int32_t* const ligne = TValeursHebdoParPlacePlus::Ligne(place);
  if (std::uint64_t{borne} + ampleur < std::uint64_t{ValeurMaximale}) {
    // Every value of the line lies within the bound: each sum is exact. A bound of 0 is a line
    // of 0s, most often a place's first addition since the reset cleared it: the sums are the
    // amount on the weeks of the set and 0 on the others, written without reading the line,
    // which the evaluation's other tables have most often pushed out of the first-level cache
    // since the clearing.
    if (borne == 0)
      valeursPoserSurZeros(ligne, semaines, montant);
    else
      valeursAjouterSansDebord(ligne, semaines, montant);
    borne += ampleur;
    return;
  }
  AjouterPresDesSaturations(ligne, semaines, place, montant, ampleur);
}

#if defined(BREVANOR_VALEURS_AVX2)
namespace {
// AjouterSurSuite's lines of the starts from `debut` (below `fin`) while each one's bound leaves
// room for the amount: the amount laid out over the year (`etale`) written over a line of 0s or
// added to it, in six operations of eight weeks and one of four, the seven held in registers
// along the run; the bound widened. The start it stopped at (`fin` when it took them all).
__attribute__((target("avx2"))) std::size_t valeursSuiteExacteAvx2(std::int32_t* valeurs, std::uint32_t* bornes,
                                                                 std::size_t debut, std::size_t fin,
                                                                 const std::int32_t* etale, std::uint32_t ampleur) {
  using V = __m256i;
  const V e0 = _mm256_loadu_si256(reinterpret_cast<const V*>(etale + 0)),
          e1 = _mm256_loadu_si256(reinterpret_cast<const V*>(etale + 8)),
          e2 = _mm256_loadu_si256(reinterpret_cast<const V*>(etale + 16)),
          e3 = _mm256_loadu_si256(reinterpret_cast<const V*>(etale + 24)),
          e4 = _mm256_loadu_si256(reinterpret_cast<const V*>(etale + 32)),
          e5 = _mm256_loadu_si256(reinterpret_cast<const V*>(etale + 40));
  const __m128i e6 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(etale + 48));
  std::size_t s = debut;
  for (; s < fin; ++s) {
    const std::uint32_t borne = bornes[s];
    if (std::uint64_t{borne} + ampleur >= std::uint64_t{ValeurMaximale}) break;
    std::int32_t* const ligne = valeurs + s * 52;
    auto* l = reinterpret_cast<V*>(ligne);
    auto* l6 = reinterpret_cast<__m128i*>(ligne + 48);
    if (borne == 0) {
      _mm256_storeu_si256(l + 0, e0);
      _mm256_storeu_si256(l + 1, e1);
      _mm256_storeu_si256(l + 2, e2);
      _mm256_storeu_si256(l + 3, e3);
      _mm256_storeu_si256(l + 4, e4);
      _mm256_storeu_si256(l + 5, e5);
      _mm_storeu_si128(l6, e6);
    } else {
      _mm256_storeu_si256(l + 0, _mm256_add_epi32(_mm256_loadu_si256(l + 0), e0));
      _mm256_storeu_si256(l + 1, _mm256_add_epi32(_mm256_loadu_si256(l + 1), e1));
      _mm256_storeu_si256(l + 2, _mm256_add_epi32(_mm256_loadu_si256(l + 2), e2));
      _mm256_storeu_si256(l + 3, _mm256_add_epi32(_mm256_loadu_si256(l + 3), e3));
      _mm256_storeu_si256(l + 4, _mm256_add_epi32(_mm256_loadu_si256(l + 4), e4));
      _mm256_storeu_si256(l + 5, _mm256_add_epi32(_mm256_loadu_si256(l + 5), e5));
      _mm_storeu_si128(l6, _mm_add_epi32(_mm_loadu_si128(l6), e6));
    }
    bornes[s] = borne + ampleur;
  }
  return s;
}
}  // namespace
#endif

void TValeursPlaces::AjouterSurSuite(TMotSemaines semaines, std::uint32_t debut, std::int64_t fin, std::int32_t montant,
                                     std::uint32_t cause, std::uint8_t parRessource) {
  // Each start's line takes what AjouterSurLigne gives it: the amount on the weeks of the set
  // within the year and 0 on the others (laid out here once), written over a line of 0s or added
  // where the bound leaves room, the saturating sums elsewhere; each start is marked written, its
  // bound kept, and its diagnostic noted, start after start.
  const TMotSemaines annee = semaines & MotAnnee;
  const std::uint32_t ampleur = Ampleur(montant);
#if defined(__SSE2__)
  alignas(16) std::array<std::int32_t, 52> etale;
  PoserLigneSurSemaines(etale.data(), annee, montant);
  const auto* quatreMontants = reinterpret_cast<const __m128i*>(etale.data());
#endif
#if defined(BREVANOR_VALEURS_AVX2)
  // Without diagnostics the starts are marked written first, then their lines taken in one run
  // of the wider instructions, a start whose bound leaves no room taking the saturating sums
  // between two such runs: each table ends as the walk start after start leaves it.
  if (valeursAvecAvx2 && Diagnostics == nullptr) {
    const std::int64_t dernier = std::min<std::int64_t>(fin, std::int64_t{Places} - 1);
    if (std::int64_t{debut} > dernier) return;
    const auto bout = static_cast<std::size_t>(dernier) + 1;
    for (std::size_t s = debut; s < bout; ++s) MarquerValeursEcrites(static_cast<std::uint32_t>(s));
    std::int32_t* const valeurs = TValeursHebdoParPlacePlus::Ligne(0);
    for (std::size_t s = debut; s < bout; ++s) {
      s = valeursSuiteExacteAvx2(valeurs, Bornes.data(), s, bout, etale.data(), ampleur);
      if (s == bout) break;
      AjouterPresDesSaturations(valeurs + s * 52, semaines, static_cast<std::uint32_t>(s), montant, ampleur);
    }
    return;
  }
#endif
  for (std::uint32_t s = debut; std::int64_t{s} <= fin && s < Places; ++s) {
    MarquerValeursEcrites(s);
    std::uint32_t& borne = Bornes[s];
    std::int32_t* const ligne = TValeursHebdoParPlacePlus::Ligne(s);
    if (std::uint64_t{borne} + ampleur < std::uint64_t{ValeurMaximale}) {
#if defined(__SSE2__)
      auto* quatre = reinterpret_cast<__m128i*>(ligne);
      if (borne == 0)
        for (std::size_t k = 0; k < 13; ++k) _mm_storeu_si128(quatre + k, _mm_load_si128(quatreMontants + k));
      else
        for (std::size_t k = 0; k < 13; ++k)
          _mm_storeu_si128(quatre + k, _mm_add_epi32(_mm_loadu_si128(quatre + k), _mm_load_si128(quatreMontants + k)));
#else
      if (borne == 0)
        valeursPoserSurZeros(ligne, semaines, montant);
      else
        valeursAjouterSansDebord(ligne, semaines, montant);
#endif
      borne += ampleur;
    } else {
      AjouterPresDesSaturations(ligne, semaines, s, montant, ampleur);
    }
    if (Diagnostics != nullptr) Diagnostics->RefuserSemaines(annee, s, cause, parRessource, 0, 0);
  }
}

void TValeursPlaces::Vider() {
  TValeursHebdoParPlacePlus::Vider();
  std::ranges::fill(Bornes, 0u);
  for (const std::uint32_t p : PlacesValeursEcrites) ValeursEcrites[p] = 0;
  PlacesValeursEcrites.Vider();
  ToutesValeursEcrites = false;
}

namespace {

// One walk of the places listed: each one's line of 52 weeks, bound and mark cleared together,
// the three tables' addresses held at hand (read again after each place's stores otherwise,
// the marks' bytes being allowed to alias them).
void valeursEffacerLignes(std::int32_t* valeurs, std::uint32_t* bornes, std::uint8_t* marques,
                          const std::uint32_t* debut, const std::uint32_t* fin) {
  for (const std::uint32_t* i = debut; i != fin; ++i) {
    const std::uint32_t p = *i;
    EffacerLigneSemaines(valeurs + std::size_t{p} * 52);
    bornes[p] = 0;
    marques[p] = 0;
  }
}

#if defined(BREVANOR_VALEURS_AVX2)
// The same with each line cleared in six stores of eight weeks and one of four, in place of
// thirteen of four.
__attribute__((target("avx2"))) void valeursEffacerLignesAvx2(std::int32_t* valeurs, std::uint32_t* bornes,
                                                              std::uint8_t* marques, const std::uint32_t* debut,
                                                              const std::uint32_t* fin) {
  for (const std::uint32_t* i = debut; i != fin; ++i) {
    const std::uint32_t p = *i;
    EffacerLigneSemainesAvx2(valeurs + std::size_t{p} * 52);
    bornes[p] = 0;
    marques[p] = 0;
  }
}
#endif

}  // namespace

void EffacerLignesPlaces(std::int32_t* valeurs, std::uint32_t* bornes, std::uint8_t* marques,
                         std::span<const std::uint32_t> places, bool portable) {
  const std::uint32_t* const debut = places.data();
  const std::uint32_t* const fin = debut + places.size();
#if defined(BREVANOR_VALEURS_AVX2)
  if (valeursAvecAvx2 && !portable) {
    valeursEffacerLignesAvx2(valeurs, bornes, marques, debut, fin);
    return;
  }
#endif
  (void)portable;
  valeursEffacerLignes(valeurs, bornes, marques, debut, fin);
}

void TValeursPlaces::EffacerValeursEcrites() {
  if (ToutesValeursEcrites) {
    std::ranges::fill(Valeurs, 0);
    std::ranges::fill(Bornes, 0u);
    for (const std::uint32_t p : PlacesValeursEcrites) ValeursEcrites[p] = 0;
  } else {
    EffacerLignesPlaces(Valeurs.data(), Bornes.data(), ValeursEcrites.data(),
                        {PlacesValeursEcrites.begin(), PlacesValeursEcrites.end()});
  }
  PlacesValeursEcrites.Vider();
  ToutesValeursEcrites = false;
}

void TValeursPlaces::EffacerCauses(std::uint32_t debut) { CausesNotees[debut] = 0; }

bool TValeursPlaces::InterdirePlace(std::int32_t semaine, std::uint32_t debut, std::uint32_t cause,
                                    std::uint8_t parRessource, const TypeArgsEtendus* args) {
  if (semaine < 1 || semaine > 52 || debut >= Places) return true;
  NoterRefus(MotSemaine(semaine), debut, cause);
  const std::uint32_t a1 = args != nullptr ? args->ArgDiagnostic1 : 0;
  const std::uint32_t a2 = args != nullptr ? args->ArgDiagnostic2 : 0;
  if (args != nullptr && !args->CoursGenants.empty()) AjouterGenants(semaine, debut, args->CoursGenants);
  if (Diagnostics != nullptr) Diagnostics->RefuserSemaine(semaine, debut, cause, parRessource, a1, a2);
  return true;
}

inline void TValeursPlaces::RefuserDebut(TMotSemaines semaines, std::uint32_t debut, std::uint32_t cause,
                                         std::uint8_t parRessource, std::uint32_t arg1, std::uint32_t arg2,
                                         std::span<const std::uint32_t> cours) {
  NoterRefus(semaines, debut, cause);
  if (!cours.empty()) AjouterGenantsSurSemaines(semaines, debut, cours);
  if (Diagnostics != nullptr) Diagnostics->RefuserSemaines(semaines, debut, cause, parRessource, arg1, arg2);
}

[[gnu::always_inline]] inline void TValeursPlaces::RefuserDebutNote(TMotSemaines semaines, std::uint32_t debut,
                                                                   std::uint32_t cause,
                                                                   std::span<const std::uint32_t> cours) {
  Interdits[debut] |= semaines;
  Refuses[debut] |= semaines;
  EcrireSuiteEtape();
  TMotSemaines& interditsEtape = InterditsEtape[debut];
  TMotSemaines& refusesEtape = RefusesEtape[debut];
  if ((interditsEtape | refusesEtape) == 0) {
    // The step's list holds each start once at most (listed as its sets leave 0, taken off as
    // they go back to 0), on the grid: it was made one start larger than the grid, so its next
    // slot is within its room.
    *ToucheesEtape.SuiteDansLaPlace() = debut;
    ToucheesEtape.Ajoutes(1);
  }
  interditsEtape |= semaines;
  refusesEtape |= semaines;
  if (CausesEcrites[debut] == 0) {
    CausesEcrites[debut] = 1;
    *DebutsAvecCauses.Suite(1) = debut;
    DebutsAvecCauses.Ajoutes(1);
  }
  const std::uint64_t bit = std::uint64_t{1} << cause;
  std::uint64_t& notees = CausesNotees[debut];
  TMotSemaines& semainesCause = *SemainesCause(debut, cause);
  semainesCause = (notees & bit) != 0 ? semainesCause | semaines : semaines;
  notees |= bit;
  if (!cours.empty()) (cours.size() == 1 ? GenantsSeuls : GenantsEnsemble).AjouterTousEnLigne(debut, cours, semaines);
}

template <bool EtapeVide, bool SansEtape>
[[gnu::always_inline]] inline TMotSemaines TValeursPlaces::EcrireSuiteDebuts(
    TMotSemaines w, std::uint32_t premier, std::size_t n, std::uint32_t cause,
    const std::span<const std::uint32_t>& cours) {
  // Every table is written in one loop over the run, start after start, as RefuserDebut writes
  // it: the lists of starts (touched in the step, with causes) take the starts at their first
  // write, in the run's order.
  // The start itself indexes every table, and the lists' next slots move along as pointers, so
  // that the loop's values stay in registers.
  // Both lists hold each start once at most (a start is listed as its step sets or its causes'
  // flag leave 0, and taken off as they go back to 0), on the grid: the starts kept, with those
  // listed before, are the grid's at most, and the loop writes one slot past the last kept at
  // most, within the room of the grid's places and one more that both lists were made with.
  const std::size_t debut0 = premier, finRun = debut0 + n;
  TMotSemaines* const interdits = Interdits.data();
  TMotSemaines* const refuses = Refuses.data();
  TMotSemaines* const interditsEtape = InterditsEtape.data();
  TMotSemaines* const refusesEtape = RefusesEtape.data();
  std::uint32_t* const touchees = ToucheesEtape.SuiteDansLaPlace();
  std::uint32_t* t = touchees;
  std::uint8_t* const ecrites = CausesEcrites.data();
  std::uint32_t* const avecCauses = DebutsAvecCauses.SuiteDansLaPlace();
  std::uint32_t* a = avecCauses;
  const std::uint64_t bit = std::uint64_t{1} << cause;
  TMotSemaines* const semainesCause = SemainesCause(0, cause);
  std::uint64_t* const notees = CausesNotees.data();
  static_assert(EtapeVide || !SansEtape);
  for (std::size_t d = debut0; d < finRun; ++d) {
    interdits[d] |= w;
    refuses[d] |= w;
    if constexpr (SansEtape) {
      // The step's sets and list are left as they are: the caller keeps the run as the step's.
    } else if constexpr (EtapeVide) {
      *t = static_cast<std::uint32_t>(d);
      // A step that touched no start has both its sets empty at every start (a start's sets
      // are written only with the start listed, and a clearing empties the list with them):
      // each start of the run is then touched for the first time, its sets are the run's
      // weeks and it is listed, without reading them.
      ++t;
      interditsEtape[d] = w;
      refusesEtape[d] = w;
    } else {
      *t = static_cast<std::uint32_t>(d);
      t += (interditsEtape[d] | refusesEtape[d]) == 0 ? 1 : 0;
      interditsEtape[d] |= w;
      refusesEtape[d] |= w;
    }
    *a = static_cast<std::uint32_t>(d);
    a += ecrites[d] == 0 ? 1 : 0;
    ecrites[d] = 1;
    // A cause's first note at a start sets its weeks, a later one adds to them: the cause's bit
    // among the start's noted causes tells which.
    const std::uint64_t deja = notees[d];
    semainesCause[d] = (deja & bit) != 0 ? semainesCause[d] | w : w;
    notees[d] = deja | bit;
  }
  DebutsAvecCauses.Ajoutes(static_cast<std::size_t>(a - avecCauses));
  ToucheesEtape.Ajoutes(static_cast<std::size_t>(t - touchees));
  ajouterGenantsSuite(GenantsSeuls, GenantsEnsemble, premier, n, cours, w);
  return w;
}

TMotSemaines TValeursPlaces::RefuserSuiteSansCause(TMotSemaines w, std::uint32_t premier, std::size_t n,
                                                   std::uint32_t cause, const std::span<const std::uint32_t>& cours) {
  for (std::size_t d = premier; d < premier + n; ++d) NoterRefus(w, static_cast<std::uint32_t>(d), cause);
  ajouterGenantsSuite(GenantsSeuls, GenantsEnsemble, premier, n, cours, w);
  return w;
}

TMotSemaines TValeursPlaces::RefuserSuiteDebuts(TMotSemaines semaines, std::uint32_t premier, std::int64_t dernier,
                                                std::uint32_t cause, const std::span<const std::uint32_t>& cours) {
  const TMotSemaines w = semaines & MotAnnee;
  const std::int64_t fin = std::min<std::int64_t>(dernier, std::int64_t{Places} - 1);
  if (w == 0 || std::int64_t{premier} > fin) return 0;
  const auto n = static_cast<std::size_t>(fin - std::int64_t{premier} + 1);
  // A cause that is not noted (none of the bench's) takes the start-by-start writing, so that the
  // run's loop is compiled for the noted causes alone.
  if (cause > 63) [[unlikely]]
    return RefuserSuiteSansCause(w, premier, n, cause, cours);
  EcrireSuiteEtape();
  if (ToucheesEtape.begin() == ToucheesEtape.end()) return EcrireSuiteDebuts<true>(w, premier, n, cause, cours);
  return EcrireSuiteDebuts<false>(w, premier, n, cause, cours);
}

// The class records' addresses: the same address is the same class, read in two steps (the
// object's table, then its record) where the names took four (the name's address and its first
// character after those); another address (this class seen from another module) only takes the
// virtual call.
bool TValeursPlaces::RefusDirect() const { return &typeid(*this) == &typeid(TValeursPlaces); }

TMotSemaines TValeursPlaces::InterdirePlaceSurSemaines(TMotSemaines semaines, std::uint32_t debut, std::uint32_t cause,
                                                       std::uint8_t parRessource, const TypeArgsEtendus* args) {
  semaines &= MotAnnee;
  if (semaines == 0 || debut >= Places) return semaines;
  if (args != nullptr)
    RefuserDebut(semaines, debut, cause, parRessource, args->ArgDiagnostic1, args->ArgDiagnostic2, args->CoursGenants);
  else
    RefuserDebut(semaines, debut, cause, parRessource, 0, 0, {});
  return semaines;
}

void TValeursPlaces::Assigner(const TValeursPlaces& source) {
  if (&source == this) return;
  CompterEffacement();
  Interdits = source.Interdits;
  Refuses = source.Refuses;
  SemainesParCause = source.SemainesParCause;
  LigneCauses = source.LigneCauses;
  CausesNotees = source.CausesNotees;
  CausesEcrites = source.CausesEcrites;
  DebutsAvecCauses = source.DebutsAvecCauses;
  GenantsSeuls.Copier(source.GenantsSeuls);
  GenantsEnsemble.Copier(source.GenantsEnsemble);
  Valeurs = source.Valeurs;
  Bornes = source.Bornes;
  Bornes.resize(Places, BorneInconnue);
  // The values now differ from 0 only where the source's did.
  for (const std::uint32_t p : PlacesValeursEcrites) ValeursEcrites[p] = 0;
  PlacesValeursEcrites.Vider();
  ToutesValeursEcrites = source.ToutesValeursEcrites || source.Places != Places;
  if (!ToutesValeursEcrites)
    for (const std::uint32_t p : source.PlacesValeursEcrites) MarquerValeursEcrites(p);
  CoursCalc = source.CoursCalc;
  PlaceCalc = source.PlaceCalc;
  SemainesCalc = source.SemainesCalc;
  IgnoresCalc = source.IgnoresCalc;
  ReinitialiserEtape();
}

TValeursIntermediaires* TValeursPlaces::ValeursIntermediaires() {
  TValeursIntermediaires* vi = EtatEvaluation->Reserve.Prendre(*this);
  if (vi == nullptr) vi = EtatEvaluation->Reserve.Ajouter(std::make_unique<TValeursIntermediaires>(*this));
  return vi;
}

void TValeursPlaces::DefinirViolableCourant(TViolable*) {}

void TValeursPlaces::ViderValeursIntermediaires() { EtatEvaluation->Reserve.Vider(); }

void TValeursPlaces::RendreValeursIntermediaires(TValeursIntermediaires*& intermediaires) {
  if (intermediaires != nullptr) intermediaires->Delier();
  intermediaires = nullptr;
}

void TValeursPlaces::Reinitialiser(TContexteContraintes* contexte, TDiagnostics* diagnostics,
                                   bool suspensionFiltrePermise, TMotSemaines semaines) {
  CompterEffacement();
  EffacerValeursEcrites();
  std::ranges::fill(Interdits, TMotSemaines{0});
  std::ranges::fill(Refuses, TMotSemaines{0});
  // The causes are noted only at the starts listed: the listed ones cleared one by one, or,
  // once they are a quarter of the grid or more, both tables cleared whole in one pass each.
  const auto avecCauses = static_cast<std::size_t>(DebutsAvecCauses.end() - DebutsAvecCauses.begin());
  if (avecCauses * 4 >= CausesEcrites.size()) {
    std::ranges::fill(CausesNotees, std::uint64_t{0});
    std::ranges::fill(CausesEcrites, std::uint8_t{0});
  } else {
    for (const std::uint32_t p : DebutsAvecCauses) {
      EffacerCauses(p);
      CausesEcrites[p] = 0;
    }
  }
  DebutsAvecCauses.Vider();
  ReinitialiserEtape();
  GenantsSeuls.Vider();
  GenantsEnsemble.Vider();
  ContexteLie = contexte;
  Diagnostics = diagnostics;
  SansFiltre = false;
  SuspensionFiltrePermise = suspensionFiltrePermise;
  if (diagnostics != nullptr && contexte != nullptr) diagnostics->PreparerPourContexte(contexte);
  CoursCalc = 0;
  SemainesCalc = semaines;
  IgnoresCalc = {};
  const std::uint32_t d = contexte != nullptr ? contexte->Duree : 0;
  if (d <= 1) return;
  const std::uint32_t pj = Dimensions.PlacesParJour;
  // The starts running off the day's end. This very class without diagnostics refuses a start
  // as its one-start refusal would with no course in the way (NoterRefus on the weeks of the
  // year, nothing where there are none). Right after the clearing above every start's sets and
  // causes read 0 and both lists of starts are empty (a start is written only listed, and the
  // listed ones were cleared), and each start below is met once: the refusal gives it the weeks
  // as its four sets and the cause as its only one, and lists it at the end of both lists. Both
  // lists being empty and the starts on the grid, each met once, their room holds them all: the
  // starts are written one after the other in both, and counted once at the end.
  if (RefusDirect() && Diagnostics == nullptr) {
    static_assert(DiagHorsGrille <= 63);
    const TMotSemaines w = semaines & MotAnnee;
    if (w == 0) return;
    TMotSemaines* const interdits = Interdits.data();
    TMotSemaines* const refuses = Refuses.data();
    TMotSemaines* const interditsEtape = InterditsEtape.data();
    TMotSemaines* const refusesEtape = RefusesEtape.data();
    TMotSemaines* const semainesCause = SemainesCause(0, DiagHorsGrille);
    std::uint64_t* const notees = CausesNotees.data();
    std::uint8_t* const ecrites = CausesEcrites.data();
    std::uint32_t* const touchees = ToucheesEtape.SuiteDansLaPlace();
    std::uint32_t* const avecCauses = DebutsAvecCauses.SuiteDansLaPlace();
    std::size_t k = 0;
    for (std::uint32_t e = pj; e <= Dimensions.NombrePlaces; e += pj)
      for (std::uint32_t s = d - 1 >= pj ? e - pj : e - (d - 1); s < e && s < Places; ++s) {
        interdits[s] = w;
        refuses[s] = w;
        interditsEtape[s] = w;
        refusesEtape[s] = w;
        semainesCause[s] = w;
        notees[s] = std::uint64_t{1} << DiagHorsGrille;
        ecrites[s] = 1;
        touchees[k] = s;
        avecCauses[k] = s;
        ++k;
      }
    ToucheesEtape.Ajoutes(k);
    DebutsAvecCauses.Ajoutes(k);
    return;
  }
  for (std::uint32_t e = pj; e <= Dimensions.NombrePlaces; e += pj)
    for (std::uint32_t s = d - 1 >= pj ? e - pj : e - (d - 1); s < e; ++s)
      InterdireUnePlaceSurSemaines(semaines, s, DiagHorsGrille, 0, false);
}

void TValeursPlaces::TerminerCalcul() {
  if (ContexteLie != nullptr) {
    CoursCalc = ContexteLie->Element;
    PlaceCalc = ContexteLie->Place;
    IgnoresCalc = ContexteLie->DiagnosticsIgnores;
  }
  ContexteLie = nullptr;
}

void TValeursPlaces::ConserverSiCours(std::uint32_t cours) {
  if (CoursCalc != cours) CoursCalc = 0;
}

bool TValeursPlaces::CalculValide(std::uint32_t cours, TMotSemaines semaines, std::uint32_t place,
                                  TypeDiagnostics ignores, TMotSemaines semainesAppariees) const {
  if (cours == 0 || cours != CoursCalc) return false;
  if (((semaines & semainesAppariees) & ~SemainesCalc) != 0) return false;
  if (ignores != IgnoresCalc) return false;
  if (PlaceCalc != Dimensions.NombrePlaces && PlaceCalc != place) return false;
  return ContexteLie == nullptr || ContexteLie->Element == cours;
}

void TValeursPlaces::CopierPlace(const TValeursPlaces& source, TMotSemaines semaines, std::uint32_t place) {
  if (place >= Places || place >= source.Places) return;
  CompterEffacement();
  Initialiser(semaines, place, source.MinimumSurSemaines(semaines, place));
  Interdits[place] = (Interdits[place] & ~semaines) | (semaines & source.Interdits[place]);
  Refuses[place] = (Refuses[place] & ~semaines) | (semaines & source.Refuses[place]);
  EffacerCauses(place);
  MarquerCausesEcrites(place);
  for (std::uint64_t m = source.CausesNotees[place]; m != 0; m &= m - 1) {
    const auto cause = static_cast<std::uint32_t>(std::countr_zero(m));
    *SemainesCause(place, cause) = *source.SemainesCause(place, cause);
  }
  CausesNotees[place] = source.CausesNotees[place];
  GenantsSeuls.CopierPlace(source.GenantsSeuls, place);
  GenantsEnsemble.CopierPlace(source.GenantsEnsemble, place);
}

bool TValeursPlaces::InterdireUnePlace(std::int32_t semaine, std::uint32_t place, std::uint32_t cause,
                                       std::uint8_t parRessource, bool reinitialiser, std::span<const std::uint32_t> cours,
                                       std::uint32_t arg1, std::uint32_t arg2) {
  if (cause == DiagAucun) return false;
  if (reinitialiser) ReinitialiserEtape();
  // This very class without diagnostics, on a noted cause: InterdirePlace's refusal of the
  // week's start, which is RefuserDebut on that one week, written in line as the one-start
  // refusal over weeks writes it (the week within the year, the start on the grid; any other
  // refuses nothing). Its answer is InterdirePlace's, true.
  if (cause <= 63 && Diagnostics == nullptr && RefusDirect()) [[likely]] {
    if (semaine >= 1 && semaine <= 52 && place < Places) RefuserDebutNote(MotSemaine(semaine), place, cause, cours);
    return true;
  }
  return InterdireUnePlaceVirtuelle(semaine, place, cause, parRessource, reinitialiser, cours, arg1, arg2);
}

bool TValeursPlaces::InterdireUnePlaceVirtuelle(std::int32_t semaine, std::uint32_t place, std::uint32_t cause,
                                                std::uint8_t parRessource, bool reinitialiser,
                                                std::span<const std::uint32_t> cours, std::uint32_t arg1,
                                                std::uint32_t arg2) {
  const TypeArgsEtendus args{0, nullptr, arg1, arg2, cours};
  const bool r = InterdirePlace(semaine, place, cause, parRessource, &args);
  if (reinitialiser && Diagnostics != nullptr)
    DiagnostiquerPlages(MotSemaine(semaine), place, place, 0, cause, parRessource);
  return r;
}

TMotSemaines TValeursPlaces::InterdireUnePlaceSurSemaines(TMotSemaines semaines, std::uint32_t place,
                                                          std::uint32_t cause, std::uint8_t parRessource,
                                                          bool reinitialiser, std::span<const std::uint32_t> cours,
                                                          std::uint32_t arg1, std::uint32_t arg2) {
  if (cause == DiagAucun) return 0;
  if (reinitialiser) ReinitialiserEtape();
  TMotSemaines r;
  if (RefusDirect()) {
    r = semaines & MotAnnee;
    if (r != 0 && place < Places) {
      if (cause <= 63 && Diagnostics == nullptr) [[likely]]
        RefuserDebutNote(r, place, cause, cours);
      else
        RefuserDebut(r, place, cause, parRessource, arg1, arg2, cours);
    }
  } else {
    const TypeArgsEtendus args{0, nullptr, arg1, arg2, cours};
    r = InterdirePlaceSurSemaines(semaines, place, cause, parRessource, &args);
  }
  if (reinitialiser && Diagnostics != nullptr) DiagnostiquerPlages(semaines, place, place, 0, cause, parRessource);
  return r;
}

TMotSemaines TValeursPlaces::InterdireSuitePlacesSurSemaines(TMotSemaines semaines, std::uint32_t premier,
                                                             std::int64_t dernier, std::uint32_t cause,
                                                             std::uint8_t parRessource,
                                                             std::span<const std::uint32_t> cours, std::uint32_t arg1,
                                                             std::uint32_t arg2) {
  if (cause == DiagAucun) return 0;
  // Without diagnostics this very class writes each start in the run's single loop.
  if (RefusDirect() && Diagnostics == nullptr) return RefuserSuiteDebuts(semaines, premier, dernier, cause, cours);
  TMotSemaines r = 0;
  const std::int64_t fin = std::min<std::int64_t>(dernier, std::int64_t{Places} - 1);
  for (std::int64_t s = premier; s <= fin; ++s)
    r |= InterdireUnePlaceSurSemaines(semaines, static_cast<std::uint32_t>(s), cause, parRessource, false, cours, arg1,
                                      arg2);
  return r;
}

bool TValeursPlaces::InterdireDebuts(std::int32_t semaine, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                                     const TMasqueCours* masque, std::span<const TMotSemaines> filtre,
                                     std::uint32_t cause, std::uint8_t parRessource, bool reinitialiser,
                                     std::span<const std::uint32_t> cours, std::uint32_t arg1, std::uint32_t arg2) {
  if (cause == DiagAucun) return false;
  if (reinitialiser) ReinitialiserEtape();
  const TypeArgsEtendus args{0, nullptr, arg1, arg2, cours};
  const bool r = ParcourirDebuts(semaine, p, q, duree, masque, filtre, [&](std::int32_t w, std::uint32_t s) {
    return InterdirePlace(w, s, cause, parRessource, &args);
  });
  if (reinitialiser && Diagnostics != nullptr) DiagnostiquerPlages(MotSemaine(semaine), p, q, duree, cause, parRessource);
  return r;
}

bool TValeursPlaces::MasqueSansRefus(const TMasqueCours& masque, TMotSemaines semaines, std::uint32_t duree) {
  const TMotSemaines w = semaines & MotAnnee;
  if (w == 0 || duree == 0) return false;
  for (std::uint32_t k = 0; k < duree; ++k)
    if ((w & ~masque.SemainesDuDecalage(k)) != 0) return false;
  return true;
}

[[gnu::always_inline]] inline std::pair<std::uint32_t, std::int64_t> TValeursPlaces::BornesSuiteDebuts(
    std::uint32_t p, std::uint32_t q, std::uint32_t duree) const {
  // p, most often on q's day, takes its start without a second division.
  const std::uint32_t pj = Dimensions.PlacesParJour;
  const std::uint32_t bq = DebutJour(q);
  std::uint32_t premier = p;
  if (duree != 0) {
    const std::uint32_t bp = p >= bq && p - bq < pj ? bq : DebutJour(p);
    premier = p + 1 >= duree && p - duree + 1 > bp ? p - duree + 1 : bp;
  }
  return {premier, std::min<std::int64_t>(q, std::int64_t{bq + pj} - duree)};
}

TMotSemaines TValeursPlaces::InterdireDebutsSurSemaines(TMotSemaines semaines, std::uint32_t p, std::uint32_t q,
                                                        std::uint32_t duree, const TMasqueCours* masque,
                                                        std::span<const TMotSemaines> filtre, std::uint32_t cause,
                                                        std::uint8_t parRessource, bool reinitialiser,
                                                        std::span<const std::uint32_t> cours, std::uint32_t arg1,
                                                        std::uint32_t arg2) {
  if (cause == DiagAucun) return 0;
  if (reinitialiser) ReinitialiserEtape();
  if (RefusDirect() && (masque == nullptr || MasqueSansRefus(*masque, semaines, duree)) &&
      (filtre.empty() || SansFiltre) && Diagnostics == nullptr) [[likely]] {
    // Every start of the walk takes the same weeks: refused in one run. The other walks take
    // their own function, so that this one sets up only what the run needs.
    const auto [premier, dernier] = BornesSuiteDebuts(p, q, duree);
    if (!reinitialiser) return RefuserSuiteDebuts(semaines, premier, dernier, cause, cours);
    // The step was just cleared: the run of an empty step is written here, in line (the
    // non-simultaneity's walks, nearly all of the calls).
    const TMotSemaines w = semaines & MotAnnee;
    const std::int64_t fin = std::min<std::int64_t>(dernier, std::int64_t{Places} - 1);
    if (w == 0 || std::int64_t{premier} > fin) return 0;
    const auto n = static_cast<std::size_t>(fin - std::int64_t{premier} + 1);
    if (cause > 63) [[unlikely]]
      return RefuserSuiteSansCause(w, premier, n, cause, cours);
    return EcrireSuiteDebuts<true>(w, premier, n, cause, cours);
  }
  return ParcourirDebutsRefuses(semaines, p, q, duree, masque, filtre, cause, parRessource, reinitialiser, cours, arg1,
                                arg2);
}

void TValeursPlaces::InterdireDebutsDUnGenantEcrit(TMotSemaines semaines, std::uint32_t p, std::uint32_t q,
                                                   std::uint32_t duree, std::uint32_t cause, std::uint32_t genant) {
  if (cause == DiagAucun || cause > 63 || Diagnostics != nullptr || !RefusDirect()) [[unlikely]] {
    const std::uint32_t cours[] = {genant};
    InterdireDebutsSurSemaines(semaines, p, q, duree, nullptr, {}, cause, 1, true, cours);
    return;
  }
  // The general walk's run of an empty step: its reset, its bounds and its run, the single
  // course in the way written in line, read where the call left it (a list of it would be
  // written to the stack and read back).
  ReinitialiserEtape();
  const auto [premier, dernier] = BornesSuiteDebuts(p, q, duree);
  const TMotSemaines w = semaines & MotAnnee;
  const std::int64_t fin = std::min<std::int64_t>(dernier, std::int64_t{Places} - 1);
  if (w == 0 || std::int64_t{premier} > fin) return;
  const auto n = static_cast<std::size_t>(fin - std::int64_t{premier} + 1);
  // The step just cleared keeps the run unwritten: the next walk most often clears it unread.
  SuiteEtape = {premier, static_cast<std::uint32_t>(n), w};
  // The same course met again through another resource of the course evaluated: its run is in
  // the tables already (see RunsGenants).
  TRunGenant& run = RunsGenants[genant % TailleRunsGenants];
  const bool memeRun = run.Cours == genant && run.Effacements == Effacements && run.Premier == premier &&
                       run.Nombre == n && run.Cause == cause;
  if (memeRun && (w & ~run.Semaines) == 0) {
    // Another walk giving the same starts: the next one like it is known in line.
    run.P = p;
    run.Q = q;
    run.Duree = duree;
    return;
  }
  EcrireSuiteDebuts<true, true>(w, premier, n, cause, std::span<const std::uint32_t>{});
  GenantsSeuls.AjouterSuiteEnSalle(premier, n, genant, w);
  run = {genant, Effacements, p, q, memeRun ? run.Semaines | w : w, duree, cause, premier, static_cast<std::uint32_t>(n)};
}

TMotSemaines TValeursPlaces::ParcourirDebutsRefuses(TMotSemaines semaines, std::uint32_t p, std::uint32_t q,
                                                    std::uint32_t duree, const TMasqueCours* masque,
                                                    std::span<const TMotSemaines> filtre, std::uint32_t cause,
                                                    std::uint8_t parRessource, bool reinitialiser,
                                                    std::span<const std::uint32_t> cours, std::uint32_t arg1,
                                                    std::uint32_t arg2) {
  TMotSemaines r;
  if (RefusDirect()) {
    // The walk's starts all lie on the grid.
    r = ParcourirDebutsSurSemaines(semaines, p, q, duree, masque, filtre, [&](TMotSemaines w, std::uint32_t s) {
      w &= MotAnnee;
      if (w != 0) RefuserDebut(w, s, cause, parRessource, arg1, arg2, cours);
      return w;
    });
  } else {
    const TypeArgsEtendus args{0, nullptr, arg1, arg2, cours};
    r = ParcourirDebutsSurSemaines(semaines, p, q, duree, masque, filtre, [&](TMotSemaines w, std::uint32_t s) {
      return InterdirePlaceSurSemaines(w, s, cause, parRessource, &args);
    });
  }
  if (reinitialiser && Diagnostics != nullptr) DiagnostiquerPlages(semaines, p, q, duree, cause, parRessource);
  return r;
}

void TValeursPlaces::InterdireAutresDebuts(TMotSemaines semaines, std::uint32_t p, std::uint32_t q,
                                           std::uint32_t duree, const TMasqueCours& masque, std::uint32_t cause,
                                           std::uint8_t parRessource) {
  if (semaines == 0 || cause == DiagAucun) return;
  const std::span<const TMotSemaines> t = DomainesParDebut(semaines, p, q, duree, masque);
  const std::uint32_t b = Dimensions.DebutJour(p);
  const std::int64_t fin = DernierDebut(q, duree);
  for (std::uint32_t s = PremierDebut(p, duree); std::int64_t{s} <= fin && s < Places; ++s)
    if (s != p) InterdireUnePlaceSurSemaines(t[s - b], s, cause, parRessource, false);
  if (Diagnostics != nullptr) Diagnostics->RefuserPlage(semaines, p, q, cause, parRessource);
}

void TValeursPlaces::AjouterValeurSemaine(std::int32_t semaine, std::uint32_t place, std::int32_t valeur,
                                          std::uint32_t cause, std::uint8_t parRessource) {
  if (semaine < 1 || semaine > 52 || place >= Places) return;
  AjouterValeur(semaine, place, valeur);
  if (Diagnostics != nullptr) Diagnostics->RefuserSemaine(semaine, place, cause, parRessource, 0, 0);
}

void TValeursPlaces::AjouterValeurSemaines(TMotSemaines semaines, std::uint32_t place, std::int32_t valeur,
                                           std::uint32_t cause, std::uint8_t parRessource) {
  if (place >= Places) return;
  AjouterValeurSurSemaines(semaines, place, valeur);
  if (Diagnostics != nullptr) Diagnostics->RefuserSemaines(semaines & MotAnnee, place, cause, parRessource, 0, 0);
}

bool TValeursPlaces::AjouterValeurDebuts(std::int32_t semaine, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                                         const TMasqueCours* masque, std::int32_t valeur,
                                         std::span<const TMotSemaines> filtre, std::uint32_t cause,
                                         std::uint8_t parRessource) {
  ParcourirDebuts(semaine, p, q, duree, masque, filtre, [&](std::int32_t w, std::uint32_t s) {
    AjouterValeurSemaine(w, s, valeur, cause, parRessource);
    return false;
  });
  return false;
}

void TValeursPlaces::AjouterValeurDebutsSurSemaines(TMotSemaines semaines, std::uint32_t p, std::uint32_t q,
                                                    std::uint32_t duree, const TMasqueCours* masque,
                                                    std::int32_t valeur, std::span<const TMotSemaines> filtre,
                                                    std::uint32_t cause, std::uint8_t parRessource) {
  // Without a mask or a filter every start of the run takes the whole set: the run is added at
  // once (an amount of 0 writes nothing; its diagnostics are noted all the same).
  if (masque == nullptr && (filtre.empty() || SansFiltre) && valeur != 0) {
    if (semaines != 0) AjouterSurSuite(semaines, PremierDebut(p, duree), DernierDebut(q, duree), valeur, cause, parRessource);
    return;
  }
  ParcourirDebutsSurSemaines(semaines, p, q, duree, masque, filtre, [&](TMotSemaines w, std::uint32_t s) {
    AjouterValeurSemaines(w, s, valeur, cause, parRessource);
    return TMotSemaines{0};
  });
}

void TValeursPlaces::AjouterGenants(std::int32_t semaine, std::uint32_t place, std::span<const std::uint32_t> cours) {
  AjouterGenantsSurSemaines(MotSemaine(semaine), place, cours);
}

TypeDiagnostics TValeursPlaces::CausesSurSemaines(std::uint32_t place, TMotSemaines semaines) const {
  if (place >= Places) return {};
  return SansMaximaDemiPensionSiPasDeService(CausesNoteesSurSemaines(place, semaines));
}

TMotSemaines TValeursPlaces::MeilleurDomaineLibre(std::uint32_t place, TMotSemaines semaines, bool quinzaines,
                                                  const std::array<TMotSemaines, 3>& frequences, bool) const {
  const TMotSemaines x = semaines & Interdits[place];
  const TMotSemaines libres = semaines & ~x;
  if (x == 0 || libres == 0) return libres;
  if (quinzaines) {
    if ((x & frequences[1]) == 0) return semaines & frequences[1];
    if ((x & frequences[2]) == 0) return semaines & frequences[2];
  }
  // Some weeks are free and no fortnight alone is: the free weeks of the place.
  return libres;
}

TMotSemaines TValeursPlaces::MeilleurDomaine(TMotSemaines semaines, bool quinzaines,
                                             const std::array<TMotSemaines, 3>& frequences, bool parPeriodes) const {
  TMotSemaines sortie = 0;
  std::int32_t meilleur = 0;
  bool quinzaineTrouvee = false;
  const TMotSemaines w0 = semaines & frequences[0], w1 = semaines & frequences[1], w2 = semaines & frequences[2];
  for (std::uint32_t p = 0; p < Places; ++p) {
    const TMotSemaines t = MeilleurDomaineLibre(p, w0, quinzaines, frequences, parPeriodes);
    if (t == 0 || t == sortie) continue;
    if (t == w0) return w0;
    const std::int32_t n = NombreSemainesMot(t);
    if (quinzaines && (t == w1 || t == w2)) {
      if (!(quinzaineTrouvee && meilleur >= n)) {
        sortie = t;
        meilleur = n;
        quinzaineTrouvee = true;
      }
    } else if (parPeriodes && n > meilleur) {
      sortie = t;
      meilleur = n;
    }
  }
  return sortie;
}

void TValeursPlaces::ReinitialiserEtape() {
  SuiteEtape.Nombre = 0;
  for (const std::uint32_t p : ToucheesEtape) {
    InterditsEtape[p] = 0;
    RefusesEtape[p] = 0;
  }
  ToucheesEtape.Vider();
}

void TValeursPlaces::EcrireSuiteEtapeDifferee() {
  // The step holds the run alone: its starts get the run's weeks and are listed in its order.
  const TSuiteEtape suite = SuiteEtape;
  SuiteEtape.Nombre = 0;
  for (std::uint32_t d = suite.Premier; d < suite.Premier + suite.Nombre; ++d) {
    InterditsEtape[d] = suite.Semaines;
    RefusesEtape[d] = suite.Semaines;
    ToucheesEtape.Ajouter(d);
  }
}

void TValeursPlaces::RestreindreEtape(TMotSemaines semaines) {
  EcrireSuiteEtape();
  ToucheesEtape.Garder([&](std::uint32_t p) {
    InterditsEtape[p] &= semaines;
    RefusesEtape[p] &= semaines;
    return InterditsEtape[p] != 0 || RefusesEtape[p] != 0;
  });
}

void TValeursPlaces::DiagnostiquerPlages(TMotSemaines semaines, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                                         std::uint32_t cause, std::uint8_t parRessource) {
  if (semaines == 0 || Diagnostics == nullptr) return;
  EcrireSuiteEtape();
  if (duree == 0 && ContexteLie != nullptr) duree = ContexteLie->Duree;
  TDiagnostics* secondaires = EtatEvaluation->DiagnosticsSecondaires;
  const bool toutePlace = valeursCausesToutePlace.Contient(cause);
  for (std::uint32_t x = p; x <= q && x < Places; ++x) {
    TMotSemaines h = semaines, a = semaines;
    if (!toutePlace) {
      const std::int64_t fin = DernierDebut(x, duree);
      for (std::uint32_t s = PremierDebut(x, duree); std::int64_t{s} <= fin && s < Places; ++s) {
        h &= InterditsEtape[s];
        a &= RefusesEtape[s];
      }
    }
    Diagnostics->RefuserPlage(h, x, x, cause, parRessource);
    if (secondaires != nullptr) secondaires->RefuserPlage(a & ~h, x, x, cause, parRessource);
  }
}

}  // namespace brevanor
