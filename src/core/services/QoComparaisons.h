#pragma once
// Compare routines of the key columns of record-table indexes. Each takes the address of
// the column in the first record, in the second record and a length parameter, and
// answers exactly -1 (first before second), 0 or 1. Texts in records are Windows-1252.
#include <cstdint>

namespace brevanor {

using TRoutineComparaison = int (*)(const void* a, const void* b, std::uint32_t longueur);

// One unsigned byte; the length is not used.
int ComparerOctet(const void* a, const void* b, std::uint32_t longueur);
int ComparerOctetDecroissant(const void* a, const void* b, std::uint32_t longueur);
// 32-bit unsigned and signed integers; the length is not used.
int ComparerCardinal(const void* a, const void* b, std::uint32_t longueur);
int ComparerCardinalDecroissant(const void* a, const void* b, std::uint32_t longueur);
int ComparerEntierSigne(const void* a, const void* b, std::uint32_t longueur);
int ComparerEntierSigneDecroissant(const void* a, const void* b, std::uint32_t longueur);
// The given number of bytes, unsigned, the first difference deciding.
int ComparerOctets(const void* a, const void* b, std::uint32_t longueur);
int ComparerOctetsDecroissant(const void* a, const void* b, std::uint32_t longueur);
// Zero-terminated texts of at most the given length, byte by byte, case counting.
int ComparerChaineZ(const void* a, const void* b, std::uint32_t longueur);
// The same on the upper-case forms (the records are not changed).
int ComparerChaineZSansCasse(const void* a, const void* b, std::uint32_t longueur);
// Length-prefixed texts by the locale comparison (case ignored); the length is not used.
int ComparerTexteCourt(const void* a, const void* b, std::uint32_t longueur);
// Length-prefixed texts on at most the given number of characters, ASCII letters folded.
int ComparerTexteCourtLimite(const void* a, const void* b, std::uint32_t longueur);
// The given number of bytes read as consecutive 64-bit reals, equal within the larger of
// 1e-12 and 1e-12 times the smaller magnitude.
int ComparerReels(const void* a, const void* b, std::uint32_t longueur);
int ComparerReelsDecroissant(const void* a, const void* b, std::uint32_t longueur);
// Date-time values (days since 1899-12-30) by year x 12 + month only.
int ComparerMois(const void* a, const void* b, std::uint32_t longueur);
// Week sets of 7 bytes: the first week from 1 to 52 held by one set only decides, the set
// holding it coming first.
int ComparerDomaine(const void* a, const void* b, std::uint32_t longueur);

}  // namespace brevanor
