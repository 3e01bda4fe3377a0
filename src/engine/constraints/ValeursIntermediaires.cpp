#include "engine/constraints/ValeursIntermediaires.h"

#include <algorithm>
#include <array>
#include <bit>
#include <typeinfo>
#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__GNUC__)
#include <immintrin.h>
#define BREVANOR_INTERMEDIAIRES_AVX2 1
#endif
#endif

#include "engine/constraints/LignesSemainesAvx2.h"

namespace brevanor {

namespace {
// The weeks of the set whose value in the line is below 1, as SemainesSousUn answers them: with
// the vector instructions every x86-64 processor has, the comparisons of sixteen weeks are
// packed into one mask of sixteen bits at a time.
TMotSemaines intermediairesSousUn(const std::int32_t* ligne, TMotSemaines semaines) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const auto positives = [&](std::size_t k) {
    return _mm_cmpgt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + k)), zero);
  };
  TMotSemaines auDessus = 0;
  for (std::size_t k = 0; k < 48; k += 16) {
    const __m128i seize = _mm_packs_epi16(_mm_packs_epi32(positives(k), positives(k + 4)),
                                          _mm_packs_epi32(positives(k + 8), positives(k + 12)));
    auDessus |= TMotSemaines{static_cast<unsigned>(_mm_movemask_epi8(seize))} << (k + 1);
  }
  auDessus |= TMotSemaines{static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(positives(48))))} << 49;
  return ~auDessus & semaines & MotAnnee;
#else
  return SemainesSousUn(ligne, semaines);
#endif
}

// Whether two lines hold the same values on all 52 weeks; a line's 52 values copied into
// another. With the vector instructions every x86-64 processor has, four weeks at a time, in
// line.
bool intermediairesEgales(const std::int32_t* a, const std::int32_t* b) {
#if defined(__SSE2__)
  const auto lire = [](const std::int32_t* l, std::size_t k) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(l + k));
  };
  __m128i egales = _mm_cmpeq_epi32(lire(a, 0), lire(b, 0));
  for (std::size_t k = 4; k < 52; k += 4) egales = _mm_and_si128(egales, _mm_cmpeq_epi32(lire(a, k), lire(b, k)));
  return _mm_movemask_epi8(egales) == 0xFFFF;
#else
  return std::equal(a, a + 52, b);
#endif
}

// Whether two lines hold the same values on their first four weeks.
bool intermediairesPremieresEgales(const std::int32_t* a, const std::int32_t* b) {
#if defined(__SSE2__)
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a)),
                                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(b)))) == 0xFFFF;
#else
  return std::equal(a, a + 4, b);
#endif
}

void intermediairesCopier(const std::int32_t* source, std::int32_t* ligne) {
#if defined(__SSE2__)
  for (std::size_t k = 0; k < 52; k += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ligne + k),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + k)));
#else
  std::copy_n(source, 52, ligne);
#endif
}

// A start that repeats the start consumed before it in a day reached apart: whether its cumul's
// line and its values are those of that start (`cumulVu`, `avant`); then its values are given
// those that start was left (`apres`).
bool intermediairesRepeteVue(const std::int32_t* cumulLigne, const std::int32_t* cumulVu, std::int32_t* ligne,
                             const std::int32_t* avant, const std::int32_t* apres) {
  if (!intermediairesEgales(cumulLigne, cumulVu) || !intermediairesEgales(ligne, avant)) return false;
  intermediairesCopier(apres, ligne);
  return true;
}

// The same where the start's values are known to be those of that start: its cumul's line
// alone is compared.
bool intermediairesRepeteVueConnue(const std::int32_t* cumulLigne, const std::int32_t* cumulVu, std::int32_t* ligne,
                                   const std::int32_t* apres) {
  if (!intermediairesEgales(cumulLigne, cumulVu)) return false;
  intermediairesCopier(apres, ligne);
  return true;
}

// A run of starts that repeat a start: from `ligne` on, the lines (n at most, the first known to
// repeat) that hold the values `avant` and whose start `admis(i)` admits (i from 1, the line's
// rank in the run), each given the values `apres`; answers how many were given them.
template <class Admis>
std::uint32_t intermediairesRepeter(const std::int32_t* avant, const std::int32_t* apres, std::int32_t* ligne,
                                    std::uint32_t n, Admis admis) {
  std::uint32_t i = 0;
  do {
    intermediairesCopier(apres, ligne);
    ++i;
    ligne += 52;
  } while (i < n && admis(i) && intermediairesEgales(ligne, avant));
  return i;
}

// A run of starts whose lines are known to hold the values `avant` (n at most, the first known
// to repeat): each whose start `admis(i)` admits given the values `apres`, up to the first that it
// does not; answers how many were given them.
template <class Admis>
std::uint32_t intermediairesRecopier(const std::int32_t* apres, std::int32_t* ligne, std::uint32_t n, Admis admis) {
  std::uint32_t i = 0;
  do {
    intermediairesCopier(apres, ligne);
    ++i;
    ligne += 52;
  } while (i < n && admis(i));
  return i;
}

// A run whose starts are all admitted, none asked: a day's line written over its places, or a
// run of a day whose starts all have the same weeks and are all written.
struct TTousAdmis {
  bool operator()(std::uint32_t) const { return true; }
};

#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
// Whether the processor has the 256-bit integer vector instructions (AVX2), read once.
const bool intermediairesAvecAvx2 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();

// The same run eight weeks at a time: the values written and compared kept in registers (six
// of eight weeks and one of four), each line compared in seven comparisons.
template <class Admis>
__attribute__((target("avx2"))) std::uint32_t intermediairesRepeterAvx2(const std::int32_t* avant,
                                                                       const std::int32_t* apres, std::int32_t* ligne,
                                                                       std::uint32_t n, Admis admis) {
  using V = __m256i;
  const auto* av = reinterpret_cast<const V*>(avant);
  const auto* ap = reinterpret_cast<const V*>(apres);
  const V a0 = _mm256_loadu_si256(av), a1 = _mm256_loadu_si256(av + 1), a2 = _mm256_loadu_si256(av + 2),
          a3 = _mm256_loadu_si256(av + 3), a4 = _mm256_loadu_si256(av + 4), a5 = _mm256_loadu_si256(av + 5);
  const V r0 = _mm256_loadu_si256(ap), r1 = _mm256_loadu_si256(ap + 1), r2 = _mm256_loadu_si256(ap + 2),
          r3 = _mm256_loadu_si256(ap + 3), r4 = _mm256_loadu_si256(ap + 4), r5 = _mm256_loadu_si256(ap + 5);
  const __m128i a6 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(avant + 48));
  const __m128i r6 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(apres + 48));
  std::uint32_t i = 0;
  for (;;) {
    V* l = reinterpret_cast<V*>(ligne);
    _mm256_storeu_si256(l, r0);
    _mm256_storeu_si256(l + 1, r1);
    _mm256_storeu_si256(l + 2, r2);
    _mm256_storeu_si256(l + 3, r3);
    _mm256_storeu_si256(l + 4, r4);
    _mm256_storeu_si256(l + 5, r5);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ligne + 48), r6);
    ++i;
    ligne += 52;
    if (i >= n || !admis(i)) return i;
    l = reinterpret_cast<V*>(ligne);
    const V e01 = _mm256_and_si256(_mm256_cmpeq_epi32(_mm256_loadu_si256(l), a0),
                                   _mm256_cmpeq_epi32(_mm256_loadu_si256(l + 1), a1));
    const V e23 = _mm256_and_si256(_mm256_cmpeq_epi32(_mm256_loadu_si256(l + 2), a2),
                                   _mm256_cmpeq_epi32(_mm256_loadu_si256(l + 3), a3));
    const V e45 = _mm256_and_si256(_mm256_cmpeq_epi32(_mm256_loadu_si256(l + 4), a4),
                                   _mm256_cmpeq_epi32(_mm256_loadu_si256(l + 5), a5));
    const __m128i e6 = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + 48)), a6);
    if (_mm256_movemask_epi8(_mm256_and_si256(e01, _mm256_and_si256(e23, e45))) != -1 ||
        _mm_movemask_epi8(e6) != 0xFFFF)
      return i;
  }
}

// intermediairesRecopier eight weeks at a time, the values written kept in registers.
template <class Admis>
__attribute__((target("avx2"))) std::uint32_t intermediairesRecopierAvx2(const std::int32_t* apres, std::int32_t* ligne,
                                                                        std::uint32_t n, Admis admis) {
  using V = __m256i;
  const auto* ap = reinterpret_cast<const V*>(apres);
  const V r0 = _mm256_loadu_si256(ap), r1 = _mm256_loadu_si256(ap + 1), r2 = _mm256_loadu_si256(ap + 2),
          r3 = _mm256_loadu_si256(ap + 3), r4 = _mm256_loadu_si256(ap + 4), r5 = _mm256_loadu_si256(ap + 5);
  const __m128i r6 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(apres + 48));
  std::uint32_t i = 0;
  do {
    V* l = reinterpret_cast<V*>(ligne);
    _mm256_storeu_si256(l, r0);
    _mm256_storeu_si256(l + 1, r1);
    _mm256_storeu_si256(l + 2, r2);
    _mm256_storeu_si256(l + 3, r3);
    _mm256_storeu_si256(l + 4, r4);
    _mm256_storeu_si256(l + 5, r5);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ligne + 48), r6);
    ++i;
    ligne += 52;
  } while (i < n && admis(i));
  return i;
}

// Whether two lines hold the same values on all 52 weeks, and a line's values copied into
// another, eight weeks at a time.
__attribute__((target("avx2"))) inline bool intermediairesEgalesAvx2(const std::int32_t* a, const std::int32_t* b) {
  using V = __m256i;
  const auto* va = reinterpret_cast<const V*>(a);
  const auto* vb = reinterpret_cast<const V*>(b);
  V egales = _mm256_cmpeq_epi32(_mm256_loadu_si256(va), _mm256_loadu_si256(vb));
  for (std::size_t k = 1; k < 6; ++k)
    egales = _mm256_and_si256(egales, _mm256_cmpeq_epi32(_mm256_loadu_si256(va + k), _mm256_loadu_si256(vb + k)));
  const __m128i egales6 = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 48)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 48)));
  return _mm256_movemask_epi8(egales) == -1 && _mm_movemask_epi8(egales6) == 0xFFFF;
}

__attribute__((target("avx2"))) inline void intermediairesCopierAvx2(const std::int32_t* source, std::int32_t* ligne) {
  for (std::size_t k = 0; k < 6; ++k)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(ligne) + k,
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source) + k));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(ligne + 48), _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 48)));
}

// intermediairesRepeteVue eight weeks at a time.
__attribute__((target("avx2"))) bool intermediairesRepeteVueAvx2(const std::int32_t* cumulLigne,
                                                                const std::int32_t* cumulVu, std::int32_t* ligne,
                                                                const std::int32_t* avant, const std::int32_t* apres) {
  if (!intermediairesEgalesAvx2(cumulLigne, cumulVu) || !intermediairesEgalesAvx2(ligne, avant)) return false;
  intermediairesCopierAvx2(apres, ligne);
  return true;
}

// intermediairesRepeteVueConnue eight weeks at a time.
__attribute__((target("avx2"))) bool intermediairesRepeteVueConnueAvx2(const std::int32_t* cumulLigne,
                                                                      const std::int32_t* cumulVu, std::int32_t* ligne,
                                                                      const std::int32_t* apres) {
  if (!intermediairesEgalesAvx2(cumulLigne, cumulVu)) return false;
  intermediairesCopierAvx2(apres, ligne);
  return true;
}

// Lane j of entry b: the bit of week 4b + j + 1 in its half of the weeks shifted by one (weeks 1
// to 32 in the low half, 33 to 52 in the high half); two entries make the lanes of eight weeks.
struct TBitsSemainesCumul {
  alignas(32) std::uint32_t Bits[13][4];
};
constexpr TBitsSemainesCumul bitsSemainesCumul = [] {
  TBitsSemainesCumul t{};
  for (std::uint32_t b = 0; b < 13; ++b)
    for (std::uint32_t j = 0; j < 4; ++j) t.Bits[b][j] = std::uint32_t{1} << ((4 * b + j) % 32);
  return t;
}();

// ConsommerLigneSurSemaines's common case eight weeks at a time, the values read from `source`
// (the start's line, or a known line not written yet) and written once into `ligne`: every
// week's amount (the cumul's at the weeks of the set, 0 at the others) from 0 up and every
// value above the frozen one by more than it, each difference exact. Then the differences are
// written and the weeks of the set below 1 answered into `basses`; otherwise nothing is
// written and false is answered (the saturating walk decides).
__attribute__((target("avx2"))) bool intermediairesConsommerExactesAvx2(const std::int32_t* source,
                                                                       std::int32_t* ligne,
                                                                       const std::int32_t* montants,
                                                                       TMotSemaines semaines, TMotSemaines& basses) {
  using V = __m256i;
  const TMotSemaines s = (semaines & MotAnnee) >> 1;
  const V bas = _mm256_set1_epi32(static_cast<std::int32_t>(static_cast<std::uint32_t>(s)));
  const V haut = _mm256_set1_epi32(static_cast<std::int32_t>(static_cast<std::uint32_t>(s >> 32)));
  const V zero = _mm256_setzero_si256(), figee = _mm256_set1_epi32(ValeurFigee);
  const auto* src = reinterpret_cast<const V*>(source);
  const auto* mt = reinterpret_cast<const V*>(montants);
  std::array<V, 6> a, v;
  V exactes = _mm256_cmpeq_epi32(zero, zero);
#pragma GCC unroll 6
  for (std::size_t b = 0; b < 6; ++b) {
    const V bits = _mm256_load_si256(reinterpret_cast<const V*>(bitsSemainesCumul.Bits[2 * b]));
    const V dans = _mm256_cmpeq_epi32(_mm256_and_si256(b < 4 ? bas : haut, bits), bits);
    a[b] = _mm256_and_si256(dans, _mm256_loadu_si256(mt + b));
    v[b] = _mm256_loadu_si256(src + b);
    exactes = _mm256_and_si256(exactes, _mm256_andnot_si256(_mm256_cmpgt_epi32(zero, a[b]),
                                                            _mm256_cmpgt_epi32(v[b], _mm256_add_epi32(a[b], figee))));
  }
  const __m128i bits6 = _mm_load_si128(reinterpret_cast<const __m128i*>(bitsSemainesCumul.Bits[12]));
  const __m128i dans6 = _mm_cmpeq_epi32(_mm_and_si128(_mm256_castsi256_si128(haut), bits6), bits6);
  const __m128i a6 = _mm_and_si128(dans6, _mm_loadu_si128(reinterpret_cast<const __m128i*>(montants + 48)));
  const __m128i v6 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 48));
  const __m128i exactes6 =
      _mm_andnot_si128(_mm_cmpgt_epi32(_mm256_castsi256_si128(zero), a6),
                       _mm_cmpgt_epi32(v6, _mm_add_epi32(a6, _mm256_castsi256_si128(figee))));
  if (_mm256_movemask_epi8(exactes) != -1 || _mm_movemask_epi8(exactes6) != 0xFFFF) return false;
  const V un = _mm256_set1_epi32(1);
  auto* l = reinterpret_cast<V*>(ligne);
  TMotSemaines sous = 0;
#pragma GCC unroll 6
  for (std::size_t b = 0; b < 6; ++b) {
    const V r = _mm256_sub_epi32(v[b], a[b]);
    _mm256_storeu_si256(l + b, r);
    sous |= TMotSemaines{static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(un, r))))}
            << (8 * b + 1);
  }
  const __m128i r6 = _mm_sub_epi32(v6, a6);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(ligne + 48), r6);
  sous |= TMotSemaines{static_cast<unsigned>(
              _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(_mm256_castsi256_si128(un), r6))))}
          << 49;
  basses = sous & semaines & MotAnnee;
  return true;
}

// A place of a cumulation walked place by place: where its values are those the place before
// held before the same addition (`avant`), they are given that place's sum (`somme`), and true
// is answered; otherwise its values are kept into `avant` and false answered.
__attribute__((target("avx2"))) inline bool intermediairesSommeRepeteeAvx2(std::int32_t* ligne, std::int32_t* avant,
                                                                          const std::int32_t* somme) {
  if (somme != nullptr && intermediairesEgalesAvx2(ligne, avant)) {
    intermediairesCopierAvx2(somme, ligne);
    return true;
  }
  intermediairesCopierAvx2(ligne, avant);
  return false;
}
#endif

// What a start's consumption of its cumul's line left, kept for the starts after it: the
// start, its weeks, its values before and after (the latter in its line), the weeks refused and
// the courses noted at it.
struct TConsommationVue {
  bool Valide = false;
  std::uint32_t Debut = 0;
  TMotSemaines Semaines = 0, Refusees = 0;
  std::span<const TGenantsPlaces::TGenant> Genants;
  const std::int32_t* Cumul = nullptr;
  // The values before: a copy kept in Copie, or the known line the start was written from.
  const std::int32_t* Avant = nullptr;
  alignas(16) std::array<std::int32_t, 52> Copie;
};

// Whether two places note the same courses with the same weeks in the same order: their refused
// weeks then share their courses in the way alike, and each week names the same courses.
bool intermediairesMemesGenants(std::span<const TGenantsPlaces::TGenant> a,
                                std::span<const TGenantsPlaces::TGenant> b) {
  if (a.size() != b.size()) return false;
  if (a.data() == b.data()) return true;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Cours != b[i].Cours || a[i].Semaines != b[i].Semaines) return false;
  return true;
}

// A start's consumption of its cumul's line (ConsommerLigneSurSemaines), its values read from
// `source` (its own line, or the known line it would have been given) and written into
// `ligne`: once, eight weeks at a time, on the processors that have it and where every
// difference is exact; otherwise the line is given the source's values and walked as before.
TMotSemaines intermediairesConsommerDepuis(const std::int32_t* source, std::int32_t* ligne,
                                           const std::int32_t* montants, TMotSemaines semaines) {
#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
  TMotSemaines basses = 0;
  if (intermediairesAvecAvx2 && intermediairesConsommerExactesAvx2(source, ligne, montants, semaines, basses))
    return basses;
#endif
  if (source != ligne) intermediairesCopier(source, ligne);
  return ConsommerLigneSurSemaines(ligne, montants, semaines);
}
}  // namespace

TValeursIntermediaires::TValeursIntermediaires(TValeursPlaces& proprietaire)
    : TValeursHebdoParPlacePlus(proprietaire.Grille()), Owner(&proprietaire) {}
TValeursIntermediaires::~TValeursIntermediaires() { Owner = nullptr; }

std::int32_t TValeursIntermediaires::Seuil(std::int32_t, std::uint32_t) const { return 1; }

void TValeursIntermediaires::Marquer(std::int32_t semaine, std::uint32_t p, std::uint32_t q, std::uint32_t bits) {
  if (bits == 0 || semaine < 1 || semaine > 52) return;
  for (std::uint32_t x = p; x <= q && x < Places; ++x) {
    std::int32_t& v = Valeurs[Index(semaine, x)];
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v) | bits);
  }
}

bool TValeursIntermediaires::Decompter(std::int32_t semaine, std::uint32_t place, std::int32_t montant) {
  if (semaine < 1 || semaine > 52 || place >= Places) return false;
  return DecompterSous(semaine, place, montant, [&] { return Seuil(semaine, place); });
}

TMotSemaines TValeursIntermediaires::DecompterSurSemaines(TMotSemaines semaines, std::uint32_t place,
                                                          std::int32_t montant) {
  TMotSemaines sortie = 0;
  PourChaqueSemaine(semaines, [&](std::int32_t s) {
    if (Decompter(s, place, montant)) sortie |= MotSemaine(s);
  });
  return sortie;
}

std::int32_t TValeursIntermediaires::Depassement(std::int32_t semaine, std::uint32_t place) const {
  const std::int32_t v = Valeur(semaine, place);
  std::int32_t d = v <= ValeurFigee ? ValeurMaximale : 1 - v;
  if (EnQuarts) d = (d - 1) / 4 + 1;
  return d;
}

bool TValeursIntermediaires::Consommer(std::int32_t semaine, std::uint32_t place, std::uint32_t cause,
                                       std::uint8_t parRessource, const TypeArgsEtendus& args) {
  const bool r = Decompter(semaine, place, args.Valeur);
  if (r) RefuserConsomme(semaine, place, cause, parRessource, args);
  return r;
}

void TValeursIntermediaires::RefuserConsomme(std::int32_t semaine, std::uint32_t place, std::uint32_t cause,
                                             std::uint8_t parRessource, const TypeArgsEtendus& args) {
  if (Owner != nullptr)
    Owner->InterdireUnePlace(semaine, place, cause, parRessource, false,
                             args.Cumul != nullptr ? args.Cumul->GenantsDe(place, semaine) : args.CoursGenants,
                             args.ArgDiagnostic1, args.ArgDiagnostic2);
}

TMotSemaines TValeursIntermediaires::ConsommerSurSemaines(TMotSemaines semaines, std::uint32_t place,
                                                          std::uint32_t cause, std::uint8_t parRessource,
                                                          const TypeArgsEtendus& args) {
  const TMotSemaines sortie = DecompterSurSemaines(semaines, place, args.Valeur);
  if (sortie != 0 && Owner != nullptr)
    Owner->InterdireUnePlaceSurSemaines(sortie, place, cause, parRessource, false, args.CoursGenants,
                                        args.ArgDiagnostic1, args.ArgDiagnostic2);
  return sortie;
}

bool TValeursIntermediaires::RetirerBits(std::int32_t semaine, std::uint32_t place, std::uint32_t cause,
                                         std::uint8_t parRessource, std::uint32_t bits) {
  if (semaine < 1 || semaine > 52 || place >= Places) return false;
  std::int32_t& v = Valeurs[Index(semaine, place)];
  const std::uint32_t avant = static_cast<std::uint32_t>(v);
  const std::uint32_t apres = avant & ~bits;
  v = static_cast<std::int32_t>(apres);
  if (avant == 0 || apres != 0) return false;
  if (Owner != nullptr) Owner->InterdireUnePlace(semaine, place, cause, parRessource, false);
  return true;
}

TMotSemaines TValeursIntermediaires::RetirerBitsSurSemaines(TMotSemaines semaines, std::uint32_t place,
                                                            std::uint32_t cause, std::uint8_t parRessource,
                                                            std::uint32_t bits) {
  if (place >= Places) return 0;
  TMotSemaines sortie = 0;
  PourChaqueSemaine(semaines, [&](std::int32_t s) {
    std::int32_t& v = Valeurs[Index(s, place)];
    const std::uint32_t avant = static_cast<std::uint32_t>(v);
    v = static_cast<std::int32_t>(avant & ~bits);
    if (avant != 0 && v == 0) sortie |= MotSemaine(s);
  });
  if (sortie != 0 && Owner != nullptr) Owner->InterdireUnePlaceSurSemaines(sortie, place, cause, parRessource, false);
  return sortie;
}

bool TValeursIntermediaires::ConsommerUnePlace(std::int32_t semaine, std::uint32_t place, std::int32_t montant,
                                               std::uint32_t cause, std::uint8_t parRessource, bool reinitialiser,
                                               std::span<const std::uint32_t> cours, std::uint32_t arg1,
                                               std::uint32_t arg2) {
  return ConsommerUnePlaceAvec(semaine, place, cause, parRessource, reinitialiser,
                               {montant, nullptr, arg1, arg2, cours});
}

bool TValeursIntermediaires::ConsommerUnePlace(std::int32_t semaine, std::uint32_t place, std::int32_t montant,
                                               std::uint32_t cause, std::uint8_t parRessource, bool reinitialiser,
                                               const TCumulParPlace& genants, std::uint32_t arg1, std::uint32_t arg2) {
  return ConsommerUnePlaceAvec(semaine, place, cause, parRessource, reinitialiser, {montant, &genants, arg1, arg2, {}});
}

bool TValeursIntermediaires::ConsommerUnePlaceAvec(std::int32_t semaine, std::uint32_t place, std::uint32_t cause,
                                                   std::uint8_t parRessource, bool reinitialiser,
                                                   const TypeArgsEtendus& args) {
  if (Owner == nullptr) return false;
  if (reinitialiser) Owner->ReinitialiserEtape();
  const bool r = Consommer(semaine, place, cause, parRessource, args);
  if (r && reinitialiser && Owner->DiagnosticsLies() != nullptr)
    Owner->DiagnostiquerPlages(MotSemaine(semaine), place, place, 0, cause, parRessource);
  return r;
}

TMotSemaines TValeursIntermediaires::ConsommerDebutsSurSemaines(
    TMotSemaines semaines, std::uint32_t p, std::uint32_t q, std::uint32_t duree, const TMasqueCours* masque,
    std::int32_t montant, std::span<const TMotSemaines> filtre, std::uint32_t cause, std::uint8_t parRessource,
    bool reinitialiser, std::span<const std::uint32_t> cours, std::uint32_t arg1, std::uint32_t arg2) {
  if (Owner == nullptr || semaines == 0) return 0;
  SansFiltre = Owner->SansFiltreDomaines();
  if (SansFiltre) filtre = {};
  if (reinitialiser) Owner->ReinitialiserEtape();
  const TypeArgsEtendus args{montant, nullptr, arg1, arg2, cours};
  const std::uint32_t b = Dimensions.DebutJour(p);
  TMotSemaines sortie = 0, x = 0;
  const std::int64_t fin = DernierDebut(q, duree);
  for (std::uint32_t s = PremierDebut(p, duree); std::int64_t{s} <= fin && s < Places; ++s) {
    TMotSemaines e = semaines;
    if (masque != nullptr) {
      TMotSemaines u = 0;
      const std::uint32_t k0 = std::max(s, p), k1 = std::min(s + (duree == 0 ? 0 : duree - 1), q);
      for (std::uint32_t k = k0; k <= k1; ++k) u |= masque->SemainesDuDecalage(k - s);
      e &= u;
    }
    if (!filtre.empty() && s - b < filtre.size()) x = filtre[s - b];
    sortie |= ConsommerSurSemaines(e & ~x, s, cause, parRessource, args);
  }
  if (sortie != 0 && reinitialiser && Owner->DiagnosticsLies() != nullptr)
    Owner->DiagnostiquerPlages(semaines, p, q, duree, cause, parRessource);
  return sortie;
}

bool TValeursIntermediaires::ConsommerCumulPourDebuts(std::int32_t semaine, std::uint32_t p, std::uint32_t q,
                                                      std::uint32_t duree, const TMasqueCours* masque,
                                                      const TCumulParPlace& cumul, std::span<const TMotSemaines> filtre,
                                                      std::uint32_t cause, std::uint8_t parRessource,
                                                      bool reinitialiser, std::uint32_t arg1, std::uint32_t arg2) {
  if (Owner == nullptr) return false;
  SansFiltre = Owner->SansFiltreDomaines();
  if (reinitialiser) Owner->ReinitialiserEtape();
  // A plain object (threshold 1, no wrapped use) consumes without its virtual calls.
  const bool simple = typeid(*this) == typeid(TValeursIntermediaires);
  const bool r = ParcourirDebuts(semaine, p, q, duree, masque, filtre, [&](std::int32_t w, std::uint32_t s) {
    const TypeArgsEtendus args{cumul.Valeur(w, s), &cumul, arg1, arg2, {}};
    if (!simple) return Consommer(w, s, cause, parRessource, args);
    if (w < 1 || w > 52 || s >= Places ||
        !DecompterSous(w, s, args.Valeur, [&] { return TValeursIntermediaires::Seuil(w, s); }))
      return false;
    RefuserConsomme(w, s, cause, parRessource, args);
    return true;
  });
  if (r && reinitialiser && Owner->DiagnosticsLies() != nullptr)
    Owner->DiagnostiquerPlages(MotSemaine(semaine), p, q, duree, cause, parRessource);
  return r;
}

void TValeursIntermediaires::ConsommerCumulPourDebutsSurSemaines(TMotSemaines semaines, std::uint32_t p,
                                                                 std::uint32_t q, std::uint32_t duree,
                                                                 const TCumulParPlace& cumul,
                                                                 std::span<const TMotSemaines> filtre,
                                                                 std::uint32_t cause, std::uint8_t parRessource,
                                                                 std::uint32_t arg1, std::uint32_t arg2) {
  ConsommerCumulSurSemaines(semaines, p, q, duree, cumul, filtre, cause, parRessource, arg1, arg2, nullptr);
}

void TValeursIntermediaires::ConsommerCumulJourSurSemaines(TMotSemaines semaines, std::uint32_t p, std::uint32_t q,
                                                           std::uint32_t finDebuts,
                                                           const std::array<std::int32_t, 52>& debuts,
                                                           const std::array<std::int32_t, 52>& autres,
                                                           const TCumulParPlace& cumul,
                                                           std::span<const TMotSemaines> filtre, std::uint32_t cause,
                                                           std::uint8_t parRessource, std::uint32_t arg1,
                                                           std::uint32_t arg2) {
  const TLignesJour jour{debuts.data(), autres.data(), finDebuts};
  ConsommerCumulSurSemaines(semaines, p, q, 0, cumul, filtre, cause, parRessource, arg1, arg2, &jour);
}

void TValeursIntermediaires::ConsommerCumulSurSemaines(TMotSemaines semaines, std::uint32_t p, std::uint32_t q,
                                                       std::uint32_t duree, const TCumulParPlace& cumul,
                                                       std::span<const TMotSemaines> filtre, std::uint32_t cause,
                                                       std::uint8_t parRessource, std::uint32_t arg1,
                                                       std::uint32_t arg2, const TLignesJour* jour) {
  semaines &= MotAnnee;
  const std::uint32_t b = Dimensions.DebutJour(p);
  // The refused weeks of a start that share their courses in the way, each set with its courses
  // (the walk of the start's courses that finds those weeks also lists the courses whose weeks
  // hold the first one, as the cumul lists a week's courses: in the start's order, sorted only
  // when one came after a greater one), put at the end of GenantsRepetes from the index given.
  const auto grouperRefus = [this](std::span<const TGenantsPlaces::TGenant> genants, TMotSemaines refusees,
                                   auto&& refuser) __attribute__((always_inline)) {
    while (refusees != 0) {
      const std::int32_t w = std::countr_zero(refusees);
      TMotSemaines memes = refusees;
      const std::size_t debutCours = GenantsRepetes.size();
      bool croissants = true;
      std::uint32_t dernier = 0;
      for (const TGenantsPlaces::TGenant& g : genants) {
        if (!MotContient(g.Semaines, w)) {
          memes &= ~g.Semaines;
          continue;
        }
        memes &= g.Semaines;
        if (g.Cours < dernier) croissants = false;
        dernier = g.Cours;
        GenantsRepetes.push_back(g.Cours);
      }
      if (!croissants)
        std::sort(GenantsRepetes.begin() + static_cast<std::ptrdiff_t>(debutCours), GenantsRepetes.end());
      refusees &= ~memes;
      refuser(memes, debutCours);
    }
  };
  // A whole uniform day kept at its first place, read from its known lines, both the same, on
  // plain values whose filter takes none of the set's weeks at any step: every start consumes
  // the same line with the same cumul's line on the same weeks, so the walk below consumes the
  // first, gives its values to all the others as one run and refuses the run with the first
  // start's refusals. Here, asked first, the first start is consumed, its values given to the
  // others, and each of its refusals made over the whole day at once. Each start then receives
  // its refusals in the same order, and every start is first touched, in the step and among the
  // starts with causes, in the same order, as in that walk.
  if (jour != nullptr && Owner != nullptr && semaines != 0) {
    const std::uint32_t pj = Dimensions.PlacesParJour;
    const std::uint32_t j = pj != 0 ? b / pj : 0;
    if (pj != 0 && p == b && std::uint64_t{q} + 1 == b + pj && q < Places && q < cumul.NombrePlaces() &&
        cumul.JourUniforme(j) && cumul.LignesTenuesAuJour(j) && PremierDebut(p, duree) == p &&
        DernierDebut(q, duree) >= std::int64_t{q} && intermediairesPremieresEgales(jour->Debuts, jour->Autres) &&
        intermediairesEgales(jour->Debuts, jour->Autres) && ConsommationGroupeePermise()) {
      SansFiltre = Owner->SansFiltreDomaines();
      if (SansFiltre) filtre = {};
      TMotSemaines filtrees = 0;
#pragma GCC unroll 4
      for (const TMotSemaines f : filtre) filtrees |= f;
      if ((filtrees & semaines) == 0) {
        Owner->ReinitialiserEtape();
        std::int32_t* const premiere = Ligne(p);
        const TCumulParPlace::TJourLu jourLu = cumul.LireJour(j);
        const TMotSemaines refusees = intermediairesConsommerDepuis(jour->Debuts, premiere, jourLu.Ligne(p), semaines);
        if (pj > 1) {
#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
          if (intermediairesAvecAvx2)
            intermediairesRecopierAvx2(premiere, premiere + 52, pj - 1, TTousAdmis{});
          else
#endif
            intermediairesRecopier(premiere, premiere + 52, pj - 1, TTousAdmis{});
        }
        GenantsRepetes.clear();
        grouperRefus(jourLu.GenantsPlace(p), refusees, [&](TMotSemaines memes, std::size_t debutCours) {
          Owner->InterdireSuitePlacesSurSemaines(memes, p, q, cause, parRessource,
                                                 std::span<const std::uint32_t>(GenantsRepetes).subspan(debutCours),
                                                 arg1, arg2);
        });
        return;
      }
    }
  }
  // Where the cumul holds the same amounts and courses at every place of the day, a start
  // whose weeks and values are those the start before had before its consumption ends as
  // that one did: its values are copied from it, and it refuses the same weeks.
  const bool uniforme = Dimensions.PlacesParJour != 0 && cumul.JourUniforme(b / Dimensions.PlacesParJour);
  // The day's lines not written yet are taken as known where the walk writes every place it
  // would have written, in a uniform day: the day's places from p to q, all of them on both
  // grids. Anywhere else they are written first and the walk reads them.
  // Whether the day's lines were written so, and the end of the first line's places: the walk
  // visits only starts among those places (from p, up to q and the grid's last place at most),
  // and a start's values stay as written until its turn.
  bool lignesEcrites = false;
  std::uint32_t finDebutsEcrits = 0;
  const std::int32_t* debutsEcrits = nullptr;
  const std::int32_t* autresEcrits = nullptr;
  if (jour != nullptr) {
    const std::uint32_t pj = Dimensions.PlacesParJour;
    const bool connues = Owner != nullptr && semaines != 0 && uniforme && p == b && std::uint64_t{q} + 1 == b + pj &&
                         q < Places && q < cumul.NombrePlaces();
    if (!connues) {
      const std::uint32_t fin = static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{q} + 1, Places));
      const std::uint32_t finDebuts = std::clamp(jour->FinDebuts, p, std::max(p, fin));
      // Each line written over its run of places (they follow one another), eight weeks at a
      // time and read once on the processors that have it.
      const auto ecrire = [this](const std::int32_t* source, std::uint32_t debut, std::uint32_t finLignes) {
        if (debut >= finLignes) return;
#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
        if (intermediairesAvecAvx2) {
          intermediairesRecopierAvx2(source, Ligne(debut), finLignes - debut, TTousAdmis{});
          return;
        }
#endif
        for (std::uint32_t x = debut; x < finLignes; ++x) intermediairesCopier(source, Ligne(x));
      };
      ecrire(jour->Debuts, p, finDebuts);
      ecrire(jour->Autres, finDebuts, fin);
      lignesEcrites = true;
      finDebutsEcrits = finDebuts;
      debutsEcrits = jour->Debuts;
      autresEcrits = jour->Autres;
      jour = nullptr;
    }
  }
  if (Owner == nullptr || semaines == 0) return;
  SansFiltre = Owner->SansFiltreDomaines();
  if (SansFiltre) filtre = {};
  Owner->ReinitialiserEtape();
  // Each week's walk starts on a new step and visits a start once, so the step never holds
  // the week at the start being decided: a value below the threshold refuses.
  const std::int64_t fin = DernierDebut(q, duree);
  // The known lines: a start's line before its turn, and whether both lines are the same (a
  // start then holds the values of any start before it). The starts' capacities most often
  // differ from the other places' values from the first weeks on: those four are compared
  // first, the whole lines only where they are the same.
  const auto connue = [jour](std::uint32_t s) { return s < jour->FinDebuts ? jour->Debuts : jour->Autres; };
  const bool memesLignes = jour != nullptr && intermediairesPremieresEgales(jour->Debuts, jour->Autres) &&
                           intermediairesEgales(jour->Debuts, jour->Autres);
  // A day kept at its first place is written at every place.
  const bool tenu = Dimensions.PlacesParJour != 0 && cumul.LignesTenuesAuJour(b / Dimensions.PlacesParJour);
  alignas(16) std::array<std::int32_t, 52> avant;
  bool avantValide = false;
  std::uint32_t sAvant = 0;
  TMotSemaines eAvant = 0;
  // The refusals of that start, each set of weeks with its courses in the way (the day's, the
  // same at every start of a uniform day): a start that repeats it makes the same refusals.
  RefusRepetes.clear();
  GenantsRepetes.clear();
  // A place of the day is written when the day is kept at its first place, when a value was
  // written otherwise than by cumulating, or when it was cumulated (what PlaceEcrite answers
  // there, read once for the day).
  const bool jourEcrit = tenu || cumul.EcriteAutrement();
  // The last start consumed otherwise than in a uniform day.
  TConsommationVue vue;
  // The walk's bounds and the filter, read once: the starts up to the last one that lies on
  // both grids, the filter's entries by step of the day.
  const std::int64_t limite =
      std::min<std::int64_t>({fin + 1, std::int64_t{Places}, std::int64_t{cumul.NombrePlaces()}});
  const TMotSemaines* const filtreJour = filtre.data();
  const std::size_t nombreFiltre = filtre.size();
  // A uniform day read from its known lines and written at every place, whose filter takes none
  // of the set's weeks at any step: every start has the set's weeks and is written, so a run that
  // repeats a start admits every start after it up to its end, none asked.
  bool tousAdmis = false;
  if (jour != nullptr && jourEcrit) {
    TMotSemaines filtrees = 0;
#pragma GCC unroll 4
    for (std::size_t k = 0; k < nombreFiltre; ++k) filtrees |= filtreJour[k];
    tousAdmis = (filtrees & semaines) == 0;
  }
  // The lines of these values and the day's length, read once too: the lines copied in the walk
  // could otherwise, to the compiler, have changed them.
  std::int32_t* const lignes = Valeurs.data();
  const auto ligne = [lignes](std::uint32_t place) { return lignes + std::size_t{place} * 52; };
  const std::uint32_t pj = Dimensions.PlacesParJour;
  // The end of the day's starts in the walk (those after it are not of a uniform day).
  const std::int64_t finUniforme = std::min<std::int64_t>(limite, std::int64_t{b} + pj);
  // The cumul's line and courses of a start, its day found once for the day's starts (the cumul
  // is not written during the walk); a start past the day finds its own.
  const TCumulParPlace::TJourLu jourLu = cumul.LireJour(pj != 0 ? b / pj : 0);
  const auto cumulLigne = [&](std::uint32_t s) { return s - b < pj ? jourLu.Ligne(s) : cumul.Ligne(s); };
  const auto genantsDe = [&](std::uint32_t s) { return s - b < pj ? jourLu.GenantsPlace(s) : cumul.GenantsPlace(s); };
  // The starts that repeat the start consumed before them, in a row from suiteDebut (suiteNombre
  // of them): each of the repeated refusals is made over the whole run at once, before any
  // later start refuses, which leaves each start the refusals, causes and courses in the way it
  // would receive one by one (and the lists of touched starts in the same order). Refused one
  // place at a time where the owner refuses otherwise.
  const bool parSuites = ConsommationGroupeePermise();
  // Outside a uniform day, a start that repeats the start consumed before it and notes the same
  // courses as that one makes its refusals too (the same weeks, split alike, with the same
  // courses in the way): the starts of such a run in a row are refused at once the same way. The
  // day's starts then all take that walk, which alone keeps the repeated refusals.
  const bool suitesVues = parSuites && !uniforme;
  std::uint32_t suiteDebut = 0, suiteNombre = 0;
  const auto refuserSuite = [&]() __attribute__((always_inline)) {
    if (suiteNombre == 0) return;
    // A run of one start is that start's refusals.
    if (suiteNombre == 1) {
      for (const TRefusRepete& r : RefusRepetes)
        Owner->InterdireUnePlaceSurSemaines(r.Semaines, suiteDebut, cause, parRessource, false,
                                            std::span(GenantsRepetes).subspan(r.Debut, r.Nombre), arg1, arg2);
      suiteNombre = 0;
      return;
    }
    for (const TRefusRepete& r : RefusRepetes)
      Owner->InterdireSuitePlacesSurSemaines(r.Semaines, suiteDebut, std::int64_t{suiteDebut} + suiteNombre - 1, cause,
                                             parRessource, std::span(GenantsRepetes).subspan(r.Debut, r.Nombre), arg1,
                                             arg2);
    suiteNombre = 0;
  };
  // The comparisons of a start with the start consumed before it outside a uniform day, chosen
  // once for the walk.
#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
  const auto repete = intermediairesAvecAvx2 ? intermediairesRepeteVueAvx2 : intermediairesRepeteVue;
  const auto repeteConnue = intermediairesAvecAvx2 ? intermediairesRepeteVueConnueAvx2 : intermediairesRepeteVueConnue;
#else
  const auto repete = intermediairesRepeteVue;
  const auto repeteConnue = intermediairesRepeteVueConnue;
#endif
  for (std::uint32_t s = PremierDebut(p, duree); std::int64_t{s} < limite; ++s) {
    TMotSemaines e = semaines;
    if (s - b < nombreFiltre) e &= ~filtreJour[s - b];
    // A start no course in the way reached consumes amounts of 0: its values stay, and the
    // weeks below 1 are refused, with no course in the way.
    TMotSemaines refusees = 0;
    bool noter = false;
    if (s - b < pj ? !jourEcrit && !cumul.PlaceCumulee(s) : !cumul.PlaceEcrite(s)) {
      if (jour != nullptr) intermediairesCopier(connue(s), ligne(s));
      refusees = intermediairesSousUn(ligne(s), e);
    } else if (!uniforme || s - b >= pj) {
      // A start whose weeks, values and cumul's line are those the start consumed before it
      // had ends as that one did: its values are copied from it, and it refuses the same weeks
      // (with its own courses in the way).
      // Where the day's lines were written, a start written from the same line as that start
      // holds the values it held (those kept in vue.Avant): its cumul's line alone is compared.
      const std::int32_t* const cumulS = cumulLigne(s);
      if (vue.Valide && e == vue.Semaines &&
          (lignesEcrites && (s < finDebutsEcrits) == (vue.Debut < finDebutsEcrits)
               ? repeteConnue(cumulS, vue.Cumul, ligne(s), ligne(vue.Debut))
               : repete(cumulS, vue.Cumul, ligne(s), vue.Avant, ligne(vue.Debut)))) {
        refusees = vue.Refusees;
        if (suitesVues && intermediairesMemesGenants(genantsDe(s), vue.Genants)) {
          if (suiteNombre != 0 && std::uint64_t{suiteDebut} + suiteNombre != s) refuserSuite();
          if (suiteNombre == 0) suiteDebut = s;
          ++suiteNombre;
          continue;
        }
      } else {
        // Where the day's lines were written, a start holds until its turn the line it was
        // written from: that line stands for its values before, no copy kept.
        if (lignesEcrites) {
          vue.Avant = s < finDebutsEcrits ? debutsEcrits : autresEcrits;
        } else {
          intermediairesCopier(ligne(s), vue.Copie.data());
          vue.Avant = vue.Copie.data();
        }
        refusees = intermediairesConsommerDepuis(ligne(s), ligne(s), cumulS, e);
        vue.Valide = true;
        vue.Debut = s;
        vue.Cumul = cumulS;
        vue.Semaines = e;
        vue.Refusees = refusees;
        if (suitesVues) {
          // The run of the start before is refused before its refusals are forgotten.
          refuserSuite();
          vue.Genants = genantsDe(s);
          noter = true;
          RefusRepetes.clear();
          GenantsRepetes.clear();
        }
      }
    } else if (avantValide && e == eAvant &&
               (jour != nullptr ? memesLignes || connue(s) == connue(sAvant)
                                : intermediairesEgales(ligne(s), avant.data()))) {
      // The starts after it in the day that repeat it too are walked here at once, each asked
      // what the walk would ask it (its weeks, whether the cumul wrote it, its values), each
      // given the values of the start consumed; then their refusals, start after start (they
      // read nothing these values hold).
      const TCumulParPlace* const c = &cumul;
      const auto admis = [=](std::uint32_t i) {
        const std::uint32_t t = s + i;
        TMotSemaines et = semaines;
        if (t - b < nombreFiltre) et &= ~filtreJour[t - b];
        return et == eAvant && (jourEcrit || c->PlaceCumulee(t));
      };
      auto n = static_cast<std::uint32_t>(finUniforme - s);
      std::uint32_t nombre = 0;
      if (jour != nullptr) {
        // The known lines: the starts that hold the values of that start are those of its line,
        // up to the end of the day or, where the lines differ, of its line's places.
        if (!memesLignes && sAvant < jour->FinDebuts) n = std::min(n, jour->FinDebuts - s);
#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
        if (tousAdmis)
          nombre = intermediairesAvecAvx2 ? intermediairesRecopierAvx2(ligne(sAvant), ligne(s), n, TTousAdmis{})
                                          : intermediairesRecopier(ligne(sAvant), ligne(s), n, TTousAdmis{});
        else
          nombre = intermediairesAvecAvx2 ? intermediairesRecopierAvx2(ligne(sAvant), ligne(s), n, admis)
                                          : intermediairesRecopier(ligne(sAvant), ligne(s), n, admis);
#else
        nombre = tousAdmis ? intermediairesRecopier(ligne(sAvant), ligne(s), n, TTousAdmis{})
                           : intermediairesRecopier(ligne(sAvant), ligne(s), n, admis);
#endif
      } else {
#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
        nombre = intermediairesAvecAvx2 ? intermediairesRepeterAvx2(avant.data(), ligne(sAvant), ligne(s), n, admis)
                                        : intermediairesRepeter(avant.data(), ligne(sAvant), ligne(s), n, admis);
#else
        nombre = intermediairesRepeter(avant.data(), ligne(sAvant), ligne(s), n, admis);
#endif
      }
      if (parSuites) {
        if (suiteNombre == 0) suiteDebut = s;
        suiteNombre += nombre;
      } else {
        for (std::uint32_t t = s; t < s + nombre; ++t)
          for (const TRefusRepete& r : RefusRepetes)
            Owner->InterdireUnePlaceSurSemaines(r.Semaines, t, cause, parRessource, false,
                                                std::span(GenantsRepetes).subspan(r.Debut, r.Nombre), arg1, arg2);
      }
      s += nombre - 1;
      continue;
    } else {
      refuserSuite();
      // A known line is read where it is, its start's values written once by the consumption;
      // the values before it are kept only where the starts after it compare theirs with them.
      if (jour == nullptr) intermediairesCopier(ligne(s), avant.data());
      refusees = intermediairesConsommerDepuis(jour != nullptr ? connue(s) : ligne(s), ligne(s), cumulLigne(s), e);
      avantValide = true;
      eAvant = e;
      sAvant = s;
      noter = true;
      RefusRepetes.clear();
      GenantsRepetes.clear();
    }
    refuserSuite();
    if (refusees == 0) continue;
    // The start's refusals, their courses at the end of the repeated refusals' courses: kept
    // there where the start's refusals are noted, taken off again otherwise.
    grouperRefus(genantsDe(s), refusees, [&](TMotSemaines memes, std::size_t debutCours) {
      const std::span<const std::uint32_t> cours =
          std::span<const std::uint32_t>(GenantsRepetes).subspan(debutCours);
      if (noter) RefusRepetes.push_back({memes, debutCours, cours.size()});
      Owner->InterdireUnePlaceSurSemaines(memes, s, cause, parRessource, false, cours, arg1, arg2);
      if (!noter) GenantsRepetes.resize(debutCours);
    });
  }
  refuserSuite();
}

bool TValeursIntermediaires::RetirerBitsPourDebuts(std::int32_t semaine, std::uint32_t p, std::uint32_t q,
                                                   std::uint32_t duree, const TMasqueCours* masque, std::uint32_t bits,
                                                   std::span<const TMotSemaines> filtre, std::uint32_t cause,
                                                   std::uint8_t parRessource, bool reinitialiser) {
  if (Owner == nullptr) return false;
  SansFiltre = Owner->SansFiltreDomaines();
  if (reinitialiser) Owner->ReinitialiserEtape();
  const bool r = ParcourirDebuts(semaine, p, q, duree, masque, filtre, [&](std::int32_t w, std::uint32_t s) {
    return RetirerBits(w, s, cause, parRessource, bits);
  });
  if (r && reinitialiser && Owner->DiagnosticsLies() != nullptr)
    Owner->DiagnostiquerPlages(MotSemaine(semaine), p, q, duree, cause, parRessource);
  return r;
}

bool TValeursIntermediaires::ConsommerEtInterdire(std::int32_t semaine, std::uint32_t place, std::uint32_t duree,
                                                  const TMasqueCours* masque, std::int32_t montant,
                                                  std::uint32_t cause, std::uint8_t parRessource, bool appliquer) {
  if (appliquer && Owner != nullptr) Owner->ReinitialiserEtape();
  const bool r = Decompter(semaine, place, montant);
  if (appliquer && r && Owner != nullptr) {
    Owner->InterdireDebutsPlace(semaine, place, duree, masque, cause, parRessource);
    if (cause == DiagOccupe || cause == DiagOccupeVerrouilleSouple || cause == DiagOccupeVerrouilleDure)
      Owner->InterdireDebutsPlace(semaine, place, duree, masque, DiagPicOccupation, parRessource);
  }
  return r;
}

void TValeursIntermediaires::ConsommerEtInterdireSurSemaines(TMotSemaines semaines, std::uint32_t place,
                                                             std::uint32_t duree, const TMasqueCours* masque,
                                                             std::int32_t montant,
                                                             std::span<const TCauseSemaines> causes,
                                                             std::uint8_t parRessource, bool appliquer) {
  semaines &= MotAnnee;
  if (semaines == 0) return;
  // Each week's consumption starts on a new step, so the step never holds the week being
  // decided: a value below the threshold refuses.
  if (appliquer) Owner->ReinitialiserEtape();
  if (place >= Places) return;
  // The amount taken off the weeks of the set (straight where no value saturates, which the
  // addition checks first), then the weeks of the set left below 1.
  AjouterValeurSurSemaines(semaines, place, montant == -2147483647 - 1 ? ValeurMaximale : -montant);
  const TMotSemaines basses = SemainesSousUn(Ligne(place), semaines);
  if (!appliquer || basses == 0) return;
  const auto occupation = [](std::uint32_t c) {
    return c == DiagOccupe || c == DiagOccupeVerrouilleSouple || c == DiagOccupeVerrouilleDure;
  };
  const auto interdire = [&](TMotSemaines w, std::uint32_t c) {
    Owner->InterdireDebutsSurSemaines(w, place, place, duree, masque, {}, c, parRessource, false);
  };
  const std::int32_t derniere = std::bit_width(semaines) - 1;
  std::uint32_t causeDerniere = DiagAucun;
  TMotSemaines reste = basses;
  for (const TCauseSemaines& c : causes) {
    const TMotSemaines ici = reste & c.Semaines;
    reste &= ~c.Semaines;
    if (ici == 0 || c.Cause == DiagAucun) continue;
    if (MotContient(ici, derniere)) causeDerniere = c.Cause;
    interdire(ici, c.Cause);
    if (occupation(c.Cause)) interdire(ici, DiagPicOccupation);
  }
  // The step as the last week's refusal leaves it: its last refusal alone.
  Owner->ReinitialiserEtape();
  if (causeDerniere != DiagAucun)
    interdire(MotSemaine(derniere), occupation(causeDerniere) ? std::uint32_t{DiagPicOccupation} : causeDerniere);
}

// ---- Reserve.

TValeursIntermediaires* TReserveVI::Prendre(TValeursPlaces& valeurs) {
  for (const std::unique_ptr<TValeursIntermediaires>& o : Objets) {
    if (o->NombrePlaces() > valeurs.NombrePlaces()) return nullptr;
    if (o->NombrePlaces() == valeurs.NombrePlaces() && o->Proprietaire() == nullptr) {
      o->Lier(valeurs);
      return o.get();
    }
  }
  return nullptr;
}

TValeursIntermediaires* TReserveVI::Ajouter(std::unique_ptr<TValeursIntermediaires> objet) {
  TValeursIntermediaires* r = objet.get();
  const auto it = std::ranges::find_if(Objets, [&](const std::unique_ptr<TValeursIntermediaires>& o) {
    return o->NombrePlaces() > r->NombrePlaces();
  });
  Objets.insert(it, std::move(objet));
  return r;
}

void TReserveVI::Delier(const TValeursPlaces* proprietaire) {
  for (const std::unique_ptr<TValeursIntermediaires>& o : Objets)
    if (o->Proprietaire() == proprietaire) o->Delier();
}

// ---- Cumuls.

namespace {
#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
// PoserLigneSurSemaines (the amount at the weeks of the set, 0 at the others) eight weeks at a
// time: each lane compares its half of the weeks with its own bit, no table of the weeks' values
// read.
__attribute__((target("avx2"))) inline void cumulPoserLigneAvx2(std::int32_t* ligne, TMotSemaines semaines,
                                                                std::int32_t valeur) {
  const TMotSemaines s = (semaines & MotAnnee) >> 1;
  const __m256i bas = _mm256_set1_epi32(static_cast<std::int32_t>(static_cast<std::uint32_t>(s)));
  const __m256i haut = _mm256_set1_epi32(static_cast<std::int32_t>(static_cast<std::uint32_t>(s >> 32)));
  const __m256i v = _mm256_set1_epi32(valeur);
  auto* l = reinterpret_cast<__m256i*>(ligne);
#pragma GCC unroll 6
  for (std::size_t b = 0; b < 6; ++b) {
    const __m256i bits = _mm256_load_si256(reinterpret_cast<const __m256i*>(bitsSemainesCumul.Bits[2 * b]));
    const __m256i dans = _mm256_cmpeq_epi32(_mm256_and_si256(b < 4 ? bas : haut, bits), bits);
    _mm256_storeu_si256(l + b, _mm256_and_si256(dans, v));
  }
  const __m128i bits = _mm_load_si128(reinterpret_cast<const __m128i*>(bitsSemainesCumul.Bits[12]));
  const __m128i dans = _mm_cmpeq_epi32(_mm_and_si128(_mm256_castsi256_si128(haut), bits), bits);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(ligne + 48), _mm_and_si128(dans, _mm256_castsi256_si128(v)));
}
// EffacerLigneSemaines for each place of the list eight weeks at a time, the place's mark cleared.
__attribute__((target("avx2"))) void cumulViderLignesAvx2(std::int32_t* valeurs,
                                                          std::span<const std::uint32_t> places,
                                                          std::uint8_t* marques) {
  for (const std::uint32_t p : places) {
    EffacerLigneSemainesAvx2(valeurs + std::size_t{p} * 52);
    marques[p] = 0;
  }
}
#endif

// The last line a cumulation's walk posed, with its weeks (none yet: no line).
struct TLignePosee {
  const std::int32_t* Ligne = nullptr;
  TMotSemaines Semaines = 0;
};

#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
// cumulPoserDansLaMarche eight weeks at a time (in line in the cumulation built for AVX2).
__attribute__((target("avx2"))) inline void cumulPoserOuRecopierAvx2(std::int32_t* ligne, TMotSemaines semaines,
                                                                     std::int32_t valeur, TLignePosee& posee) {
  if (posee.Ligne != nullptr && posee.Semaines == semaines) {
    intermediairesCopierAvx2(posee.Ligne, ligne);
    return;
  }
  cumulPoserLigneAvx2(ligne, semaines, valeur);
  posee = {ligne, semaines};
}
#endif

// A first cumulated place's line given the amount at the weeks of the set and 0 at the others
// (eight weeks at a time on the processors that have it), in a walk of one amount: a line posed
// is a function of its weeks and the amount alone, and a walk writes each place once, so the last
// line posed keeps its values to the walk's end; a line on its weeks is given a copy of it, any
// other is posed and kept as the last one (cumulPoserOuRecopierAvx2 on the processors with AVX2).
inline void cumulPoserDansLaMarche(std::int32_t* ligne, TMotSemaines semaines, std::int32_t valeur,
                                   TLignePosee& posee) {
  if (posee.Ligne != nullptr && posee.Semaines == semaines) {
    intermediairesCopier(posee.Ligne, ligne);
    return;
  }
  PoserLigneSurSemaines(ligne, semaines, valeur);
  posee = {ligne, semaines};
}

// A line's values of the weeks of the set added to week by week, each sum saturated: the
// additions AjouterSommesExactes leaves (a sum not exact); out of line.
[[gnu::noinline]] void cumulAjouterSemaineParSemaine(std::int32_t* ligne, TMotSemaines semaines, std::int32_t montant) {
  PourChaqueSemaine(semaines, [&](std::int32_t s) { ligne[s - 1] = AjouterSature(ligne[s - 1], montant); });
}

// TValeursHebdoParPlace::AjouterValeurSurSemaines at a cumul's line, the set within the year (a
// cumulation's weeks are): the exact sums asked straight, the others added week by week.
inline void cumulAjouterSurSemaines(std::int32_t* ligne, TMotSemaines semaines, std::int32_t montant) {
  if (montant != 0 && !AjouterSommesExactes(ligne, semaines, montant))
    cumulAjouterSemaineParSemaine(ligne, semaines, montant);
}

}  // namespace

TCumulParPlace::TCumulParPlace(const TDimensionsGrille& grille)
    : TValeursHebdoParPlace(grille.NombrePlaces),
      Dimensions(grille),
      Genants(grille.NombrePlaces),
      GenantsJours(grille.NombreJours),
      JoursPartages(grille.NombreJours, 0),
      Ecrites(grille.NombrePlaces, 0),
      JoursMeles(grille.NombreJours, 0),
      LignesJour(grille.NombreJours, 0) {}

void TCumulParPlace::RedimensionnerAutrement(const TDimensionsGrille& grille) {
  // Only a cumulation marks a day (shared, mixed or kept at its first place), and it notes the
  // day: with no day noted since the last clearing, no mark is set and the days' tables have the
  // grid's days, which is why the same grid then leaves all as it is (Redimensionner's check).
  SeparerToutesLignes();
  if (grille.NombrePlaces != Places) {
    TValeursHebdoParPlace::Redimensionner(grille.NombrePlaces);
    Genants = TGenantsPlaces(grille.NombrePlaces);
    PlacesEcrites.clear();
    Ecrites.assign(grille.NombrePlaces, 0);
    EcritAutrement = false;
  }
  Dimensions = grille;
  JoursMeles.assign(grille.NombreJours, 0);
  LignesJour.assign(grille.NombreJours, 0);
  if (grille.NombreJours != JoursPartages.size()) {
    GenantsJours = TGenantsPlaces(grille.NombreJours);
    JoursPartages.assign(grille.NombreJours, 0);
  }
}

void TCumulParPlace::Initialiser(TMotSemaines semaines, std::uint32_t place, std::int32_t valeur) {
  SeparerToutesLignes();
  EcritAutrement = true;
  TValeursHebdoParPlace::Initialiser(semaines, place, valeur);
}

void TCumulParPlace::SetValeur(std::int32_t semaine, std::uint32_t place, std::int32_t valeur) {
  SeparerToutesLignes();
  EcritAutrement = true;
  TValeursHebdoParPlace::SetValeur(semaine, place, valeur);
}

void TCumulParPlace::SetValeursLigne(TMotSemaines semaines, std::uint32_t place, const std::int32_t* ligne) {
  SeparerToutesLignes();
  EcritAutrement = true;
  TValeursHebdoParPlace::SetValeursLigne(semaines, place, ligne);
}

void TCumulParPlace::ValeurSurSemaines(std::int32_t valeur, TMotSemaines semaines) {
  SeparerToutesLignes();
  EcritAutrement = true;
  TValeursHebdoParPlace::ValeurSurSemaines(valeur, semaines);
}

std::int32_t* TCumulParPlace::Ligne(std::uint32_t place) {
  if (Dimensions.PlacesParJour != 0) SeparerLignes(place / Dimensions.PlacesParJour);
  return TValeursHebdoParPlace::Ligne(place);
}

void TCumulParPlace::AjouterValeur(std::int32_t semaine, std::uint32_t place, std::int32_t montant) {
  if (Dimensions.PlacesParJour != 0) SeparerLignes(place / Dimensions.PlacesParJour);
  TValeursHebdoParPlace::AjouterValeur(semaine, place, montant);
}

void TCumulParPlace::AjouterValeurSurSemaines(TMotSemaines semaines, std::uint32_t place, std::int32_t montant) {
  if (Dimensions.PlacesParJour != 0) SeparerLignes(place / Dimensions.PlacesParJour);
  TValeursHebdoParPlace::AjouterValeurSurSemaines(semaines, place, montant);
}

void TCumulParPlace::SeparerLignes(std::uint32_t jour) {
  if (jour >= LignesJour.size() || LignesJour[jour] == 0) return;
  LignesJour[jour] = 0;
  const std::uint32_t debut = jour * Dimensions.PlacesParJour;
  for (std::uint32_t place = debut + 1; place < debut + Dimensions.PlacesParJour && place < Places; ++place) {
    if (Ecrites[place] == 0) {
      Ecrites[place] = 1;
      PlacesEcrites.push_back(place);
    }
    std::copy_n(TValeursHebdoParPlace::Ligne(debut), 52, TValeursHebdoParPlace::Ligne(place));
  }
}

void TCumulParPlace::SeparerToutesLignes() {
  for (std::uint32_t jour = 0; jour < LignesJour.size(); ++jour) SeparerLignes(jour);
}

std::span<const std::uint32_t> TCumulParPlace::GenantsDe(std::uint32_t place, std::int32_t semaine) const {
  if (JourPartage(place))
    GenantsJours.DeLaSemaine(place / Dimensions.PlacesParJour, semaine, Tampon);
  else
    Genants.DeLaSemaine(place, semaine, Tampon);
  return Tampon;
}

void TCumulParPlace::SeparerJour(std::uint32_t jour) {
  if (jour >= JoursPartages.size() || JoursPartages[jour] == 0) return;
  JoursPartages[jour] = 0;
  const std::span<const TGenantsPlaces::TGenant> communs = GenantsJours.DeLaPlace(jour);
  for (std::uint32_t i = 0; i < Dimensions.PlacesParJour; ++i)
    for (const TGenantsPlaces::TGenant& g : communs) Genants.Ajouter(jour * Dimensions.PlacesParJour + i, g.Cours, g.Semaines);
}

void TCumulParPlace::ViderCumul() {
  // Every course noted, day marked and place listed as written since the last clearing came
  // from a cumulation, which notes its day first: with no day noted and no value written
  // otherwise, the cumul already holds what a clearing leaves.
  if (JoursCumules == 0 && !JoursCumulesAuDela && !EcritAutrement) return;
  Genants.Vider();
  GenantsJours.Vider();
  // Only cumulations mark a day (shared, mixed or kept at its first place): the days cumulated
  // since the last clearing are the only ones whose marks may be set.
  const auto viderJour = [&](std::size_t jour) {
    if (jour < JoursPartages.size()) JoursPartages[jour] = 0;
    if (jour < JoursMeles.size()) JoursMeles[jour] = 0;
    if (jour < LignesJour.size()) LignesJour[jour] = 0;
  };
  if (JoursCumulesAuDela) {
    for (std::size_t jour = 0; jour < std::max({JoursPartages.size(), JoursMeles.size(), LignesJour.size()}); ++jour)
      viderJour(jour);
  } else {
    // The three tables read once: a day within all three is cleared straight (the stores into
    // them cannot move them), any other through viderJour's checks.
    const std::size_t n = std::min({JoursPartages.size(), JoursMeles.size(), LignesJour.size()});
    std::uint8_t* const partages = JoursPartages.data();
    std::uint8_t* const meles = JoursMeles.data();
    std::uint8_t* const tenus = LignesJour.data();
    for (std::uint64_t m = JoursCumules; m != 0; m &= m - 1) {
      const auto jour = static_cast<std::size_t>(std::countr_zero(m));
      if (jour < n) {
        partages[jour] = 0;
        meles[jour] = 0;
        tenus[jour] = 0;
      } else {
        viderJour(jour);
      }
    }
  }
  JoursCumules = 0;
  JoursCumulesAuDela = false;
  // The days kept at their first place wrote only that place: the others still hold 0. Each
  // line written is emptied by whole vector stores (a string store restarts for each line),
  // eight weeks at a time on the processors that have it.
  if (EcritAutrement) {
    Vider();
    for (const std::uint32_t p : PlacesEcrites) Ecrites[p] = 0;
  } else {
    std::int32_t* const valeurs = TValeursHebdoParPlace::Ligne(0);
#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
    if (intermediairesAvecAvx2)
      cumulViderLignesAvx2(valeurs, PlacesEcrites, Ecrites.data());
    else
#endif
      for (const std::uint32_t p : PlacesEcrites) {
        EffacerLigneSemaines(valeurs + std::size_t{p} * 52);
        Ecrites[p] = 0;
      }
  }
  PlacesEcrites.clear();
  EcritAutrement = false;
}

void TCumulParPlace::Cumuler(std::int32_t semaine, std::uint32_t jour, std::span<const TMotSemaines> filtre,
                             std::int32_t montant, std::uint32_t cours) {
  if (semaine < 1 || semaine > 52) return;
  CumulerSurSemaines(MotSemaine(semaine), jour, filtre, montant, cours);
}

// The cumulation's body, its vector helpers those of the processor (Avx2: the 256-bit ones, in a
// function built for them, where they are put in line; otherwise the portable ones).
template <bool Avx2>
[[gnu::always_inline]] inline void TCumulParPlace::CumulerSurSemainesAvec(TMotSemaines semaines, std::uint32_t jour,
                                                                          std::span<const TMotSemaines> filtre,
                                                                          std::int32_t montant, std::uint32_t cours) {
  semaines &= MotAnnee;
  if (semaines == 0 || jour >= Dimensions.NombreJours) return;
  if (jour < 64)
    JoursCumules |= std::uint64_t{1} << jour;
  else
    JoursCumulesAuDela = true;
  // A uniform day cumulated on the same weeks at every place stays uniform: its first place is
  // cumulated, and holds the values of every place of the day (they held the same before).
  const std::uint32_t debut = jour * Dimensions.PlacesParJour;
  bool partout = JourUniforme(jour) && debut + Dimensions.PlacesParJour <= Places;
  for (std::size_t i = 0; partout && i < filtre.size() && i < Dimensions.PlacesParJour; ++i)
    partout = (filtre[i] & semaines) == 0;
  // Such a day notes the course once for all its places (only such cumulations reached it
  // since the last clearing); any other cumulation gives each place its own list first.
  if (partout) {
    JoursPartages[jour] = 1;
    GenantsJours.AjouterSouventVide(jour, cours, semaines);
    // With places in the day, its first place is cumulated on the whole set (the filter admits
    // every week of it), and no value was written otherwise: posed when first cumulated, its
    // line the amount on the set and 0 elsewhere, added to otherwise; no walk.
    if (Dimensions.PlacesParJour != 0) {
      LignesJour[jour] = 1;
      std::int32_t* const ligne = TValeursHebdoParPlace::Ligne(debut);
      if (Ecrites[debut] == 0) {
        Ecrites[debut] = 1;
        PlacesEcrites.push_back(debut);
        if (montant > ValeurFigee) {
#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
          if constexpr (Avx2)
            cumulPoserLigneAvx2(ligne, semaines, montant);
          else
#endif
            PoserLigneSurSemaines(ligne, semaines, montant);
          return;
        }
      }
      cumulAjouterSurSemaines(ligne, semaines, montant);
      return;
    }
  } else {
    SeparerJour(jour);
    SeparerLignes(jour);
  }
  // Walked place by place, a place whose weeks admitted and values before are those of the place
  // before it (the line that place held before its addition, and its sum) ends as that one did:
  // it is given that sum, on the processors where comparing and copying a line is cheaper than the
  // addition.
  const bool sommesRepetees = !partout && Avx2;
  alignas(32) std::array<std::int32_t, 52> avantPrecedente;
  const std::int32_t* sommePrecedente = nullptr;
  TMotSemaines admisesPrecedentes = 0;
  // The last line this walk posed (a first cumulated place on its weeks is given a copy of it).
  TLignePosee posee;
  for (std::uint32_t i = 0; i < (partout ? 1 : Dimensions.PlacesParJour); ++i) {
    const TMotSemaines admises = !filtre.empty() && i < filtre.size() ? semaines & ~filtre[i] : semaines;
    const std::int32_t* const somme = admises == admisesPrecedentes ? sommePrecedente : nullptr;
    sommePrecedente = nullptr;
    admisesPrecedentes = admises;
    const std::uint32_t place = debut + i;
    if (admises != semaines || place >= Places) JoursMeles[jour] = 1;
    if (admises == 0) continue;
    if (place >= Places) break;
    if (Ecrites[place] == 0) {
      Ecrites[place] = 1;
      PlacesEcrites.push_back(place);
      // A place first cumulated holds 0 everywhere (unless written otherwise): the amount is
      // its value on the weeks admitted.
      if (!EcritAutrement && montant > ValeurFigee) {
#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
        if constexpr (Avx2)
          cumulPoserOuRecopierAvx2(TValeursHebdoParPlace::Ligne(place), admises, montant, posee);
        else
#endif
          cumulPoserDansLaMarche(TValeursHebdoParPlace::Ligne(place), admises, montant, posee);
        if (!partout) Genants.AjouterSouventVide(place, cours, admises);
        continue;
      }
    }
#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
    if (Avx2 && sommesRepetees) {
      std::int32_t* const ligne = TValeursHebdoParPlace::Ligne(place);
      if (!intermediairesSommeRepeteeAvx2(ligne, avantPrecedente.data(), somme))
        cumulAjouterSurSemaines(ligne, admises, montant);
      sommePrecedente = ligne;
    } else
#endif
      cumulAjouterSurSemaines(TValeursHebdoParPlace::Ligne(place), admises, montant);
    if (!partout) Genants.Ajouter(place, cours, admises);
  }
  if (partout) LignesJour[jour] = 1;
}

#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
__attribute__((target("avx2"))) void TCumulParPlace::CumulerSurSemainesAvx2(TMotSemaines semaines, std::uint32_t jour,
                                                                           std::span<const TMotSemaines> filtre,
                                                                           std::int32_t montant, std::uint32_t cours) {
  CumulerSurSemainesAvec<true>(semaines, jour, filtre, montant, cours);
}
#endif

void TCumulParPlace::CumulerSurSemainesPortable(TMotSemaines semaines, std::uint32_t jour,
                                                std::span<const TMotSemaines> filtre, std::int32_t montant,
                                                std::uint32_t cours) {
  CumulerSurSemainesAvec<false>(semaines, jour, filtre, montant, cours);
}

// The processor's body chosen before any register is saved: each is a call of its own.
void TCumulParPlace::CumulerSurSemaines(TMotSemaines semaines, std::uint32_t jour, std::span<const TMotSemaines> filtre,
                                        std::int32_t montant, std::uint32_t cours) {
#if defined(BREVANOR_INTERMEDIAIRES_AVX2)
  if (intermediairesAvecAvx2) return CumulerSurSemainesAvx2(semaines, jour, filtre, montant, cours);
#endif
  CumulerSurSemainesPortable(semaines, jour, filtre, montant, cours);
}

TCumulParPlace* TPoolCumuls::Obtenir(const TDimensionsGrille& grille) {
  std::unique_ptr<TCumulParPlace> c;
  if (!AuRepos.empty()) {
    c = std::move(AuRepos.back());
    AuRepos.pop_back();
    c->Redimensionner(grille);
  } else {
    c = std::make_unique<TCumulParPlace>(grille);
  }
  Sortis.push_back(std::move(c));
  return Sortis.back().get();
}

void TPoolCumuls::Rendre(TCumulParPlace*& cumul) {
  if (cumul == nullptr) return;
  const auto it = std::ranges::find_if(Sortis, [&](const std::unique_ptr<TCumulParPlace>& c) { return c.get() == cumul; });
  if (it != Sortis.end()) {
    (*it)->ViderCumul();
    AuRepos.push_back(std::move(*it));
    Sortis.erase(it);
  }
  cumul = nullptr;
}

}  // namespace brevanor
