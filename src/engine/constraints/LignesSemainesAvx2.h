// A line of a place's 52 weeks cleared with the AVX2 stores, for the functions built for AVX2
// that clear lines of places (the place values' and the cumuls').
#pragma once

#include <cstdint>

#if defined(__SSE2__) && defined(__GNUC__)
#include <immintrin.h>

namespace brevanor {

// The line's 52 weeks set to 0 in six stores of eight weeks and one of four, in place of
// thirteen of four. Taken in line by a caller built for AVX2 (`target("avx2")`).
__attribute__((target("avx2"), always_inline)) inline void EffacerLigneSemainesAvx2(std::int32_t* ligne) {
  const __m256i zero = _mm256_setzero_si256();
  auto* huit = reinterpret_cast<__m256i*>(ligne);
  _mm256_storeu_si256(huit + 0, zero);
  _mm256_storeu_si256(huit + 1, zero);
  _mm256_storeu_si256(huit + 2, zero);
  _mm256_storeu_si256(huit + 3, zero);
  _mm256_storeu_si256(huit + 4, zero);
  _mm256_storeu_si256(huit + 5, zero);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(ligne + 48), _mm256_castsi256_si128(zero));
}

}  // namespace brevanor
#endif
