#pragma once
// Helpers of the array tests: contents as text, arrays built from lists, streams.
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Serialisation.h"
#include "core/objects/Trace.h"

namespace tests {

// The slots up to the last element, "." for a free slot: "1 . 3".
template <class A>
std::string Slots(const A& a) {
  std::int32_t dernier = -1;
  for (std::int32_t s = 0; s < a.NombreTotalElements(); ++s)
    if (!a.EmplacementLibre(s)) dernier = s;
  std::ostringstream r;
  for (std::int32_t s = 0; s <= dernier; ++s) {
    if (s > 0) r << ' ';
    if (a.EmplacementLibre(s)) {
      r << '.';
    } else {
      r << +a.GetElement(s);
    }
  }
  return r.str();
}

// The elements in index order: "1 3".
template <class A>
std::string Elements(const A& a) {
  std::ostringstream r;
  for (std::int32_t i = 0; i < a.NombreElements(); ++i) {
    if (i > 0) r << ' ';
    r << +a.ElementDeRang(i);
  }
  return r.str();
}

// A cardinal array holding the values in slots 0, 1, ...
inline brevanor::TPossede<brevanor::TArrayOfCardinal> Cardinaux(std::initializer_list<std::uint32_t> valeurs,
                                                                std::int32_t parPage = 32, bool dynamique = false) {
  auto a = brevanor::CreerPossede<brevanor::TArrayOfCardinal>(parPage, dynamique, false);
  std::int32_t s = 0;
  for (std::uint32_t v : valeurs) a->SetElement(v, s++);
  return a;
}

inline std::vector<std::uint8_t> Octets(brevanor::TCustomFormatter& f) {
  return static_cast<platform::TFluxMemoire*>(f.GetFlux())->Octets();
}

// A formatter over the given bytes, positioned at their start.
template <class F>
brevanor::TPossede<F> FormatterSur(const std::vector<std::uint8_t>& octets) {
  return brevanor::CreerPossede<F>(new platform::TFluxMemoire(octets), true);
}

// Bytes from hex text; spaces are for reading only.
inline std::vector<std::uint8_t> Hex(const std::string& texte) {
  std::vector<std::uint8_t> r;
  std::string chiffres;
  for (char c : texte)
    if (c != ' ') chiffres += c;
  for (std::size_t i = 0; i + 1 < chiffres.size(); i += 2)
    r.push_back(static_cast<std::uint8_t>(std::stoi(chiffres.substr(i, 2), nullptr, 16)));
  return r;
}

// The set of the given weeks.
inline brevanor::TypeDomaineHebdomadaire Semaines(std::initializer_list<std::int32_t> semaines) {
  brevanor::TypeDomaineHebdomadaire d;
  for (std::int32_t s : semaines) d.Inclure(s);
  return d;
}

// Both binary formatters, over an empty memory stream.
inline std::vector<brevanor::TPossede<brevanor::TBinaryFormatter>> Formatters() {
  std::vector<brevanor::TPossede<brevanor::TBinaryFormatter>> r;
  r.push_back(brevanor::CreerPossede<brevanor::TBinaryFormatter>());
  r.push_back(brevanor::TPossede<brevanor::TBinaryFormatter>(brevanor::Creer<brevanor::TBinaryFormatterWithSize>()));
  return r;
}

inline brevanor::TPossede<brevanor::TCustomTraceur> Traceur() {
  return brevanor::CreerPossede<brevanor::TCustomTraceur>();
}

}  // namespace tests
