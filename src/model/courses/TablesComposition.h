#pragma once
// Small shared routines of requests and dumps: the twelve-entry composition tables of the
// forecast-course orders, the day grid of a meeting unavailability (45 words of 32 minutes),
// and the texts of the week choices and week frequencies of courses and alternations.
//
// Each table travels as a 4-byte count, always written as its size and ignored when read,
// then exactly its entries: nothing is sized from the stored count, and a request that ends
// before the last entry raises the read error.
#include <array>
#include <cstdint>
#include <string>

#include "core/objects/Comparaison.h"

namespace brevanor {

struct IFormatter;
class TNetBase;

using TypeTableComposition = std::array<std::int32_t, 12>;
using TypeTableDureeComposition = std::array<double, 12>;  // stored durations, in days

class TMethodesTableComposition : public TClasseNonInstanciable {
  BV_CLASSE(TMethodesTableComposition)

 public:
  static void Serialiser(const TypeTableComposition& table, IFormatter* formatter);
  static void Deserialiser(TypeTableComposition& table, IFormatter* formatter);
};

class TMethodesTableDureeComposition : public TClasseNonInstanciable {
  BV_CLASSE(TMethodesTableDureeComposition)

 public:
  static void Serialiser(const TypeTableDureeComposition& table, IFormatter* formatter);
  static void Deserialiser(TypeTableDureeComposition& table, IFormatter* formatter);
};

// A day of meeting unavailabilities: minute m (0 to 1439) is bit m mod 32 of word m div 32, a
// set bit a minute when the element cannot be given a meeting. The 180 bytes of its words, in
// order and little-endian, are its form in the availability record.
inline constexpr std::uint32_t NombreMotsIndisponibiliteRencontre = 45;
using TIndisponibiliteRencontre = std::array<std::uint32_t, NombreMotsIndisponibiliteRencontre>;

class TMethodesIndisponibiliteRencontre : public TClasseNonInstanciable {
  BV_CLASSE(TMethodesIndisponibiliteRencontre)

 public:
  // The count 45 (4-byte signed), then each word unchanged (4-byte unsigned): 184 bytes.
  static void Serialiser(const TIndisponibiliteRencontre& grille, IFormatter* formatter);
  // The count read and dropped, then exactly 45 words; the grid is changed only once whole.
  static void Deserialiser(TIndisponibiliteRencontre& grille, IFormatter* formatter);
  static bool Indisponible(const TIndisponibiliteRencontre& grille, std::uint16_t minute);
  static void DefinirIndisponible(TIndisponibiliteRencontre& grille, std::uint16_t minute, bool indisponible);
  // The minutes of [debut, fin] only, the window held to the day (none when fin < debut).
  static TIndisponibiliteRencontre Limiter(const TIndisponibiliteRencontre& grille, std::int32_t debut,
                                           std::int32_t fin);
  // The minutes of [debut, fin] moved by decalage; those that leave the day are dropped.
  static TIndisponibiliteRencontre Decaler(const TIndisponibiliteRencontre& grille, std::int32_t debut,
                                           std::int32_t fin, std::int32_t decalage);
  // Both sets' minutes.
  static TIndisponibiliteRencontre Reunir(const TIndisponibiliteRencontre& a, const TIndisponibiliteRencontre& b);
  static bool EstVide(const TIndisponibiliteRencontre& grille);
};

// A course's week choice: empty for 0, "S1" for 1, "S2" for 2, "H" for any other value.
std::string LibelleChoixSemaine(std::uint8_t choix);
// An alternation's frequency choice: 0 every week, 1 first fortnight, 2 second fortnight
// (translated); empty for another value.
std::string LibelleChoixFrequence(std::uint32_t choix);
// A set of frequency choices (bit K for choice K, bits 0 to 2): "[" the members' texts in
// increasing order, separated by ", ", "]".
std::string LibelleEnsembleChoixFrequence(std::uint32_t ensemble);
// A placement frequency index: 0 first fortnight, 1 second fortnight, 2 every week
// (translated); empty for another value.
std::string LibelleFrequencePlace(std::uint32_t frequence);
// The week frequency (Periode) shown for the current course of the base's course table; 2,
// every week, without one.
std::uint8_t FrequenceCoursCourant(TNetBase* base);

}  // namespace brevanor
