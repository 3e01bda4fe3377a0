#pragma once
// Small value types: fractions, integers from and to bytes, arrays of cardinals, and the
// list of objects, sorted set of texts and list of texts that the shared database uses.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "containers/Ensemble.h"
#include "containers/Liste.h"

namespace brevanor {

// Object references (not owned) in insertion order, 20 places at a time.
using TListeObject = TEMPLATE_LISTE<TObject*>;
// Texts in insertion order, 20 places at a time; a negative index counts from the end.
using TListeString = TEMPLATE_LISTE<std::string>;

// Texts sorted in byte order, each once, 6 places at a time; a negative index counts from
// the end.
class TEnsembleString : public TEMPLATE_ENSEMBLE<std::string> {
 public:
  using TEMPLATE_ENSEMBLE::TEMPLATE_ENSEMBLE;
  // Removes nombre texts from the index debut on (cut to the set); nothing for a count of 0
  // or less.
  void SupprimerPlage(std::int32_t debut, std::int32_t nombre);
};

extern template class TEMPLATE_LISTE<TObject*>;
extern template class TEMPLATE_LISTE<std::string>;
extern template class TEMPLATE_ENSEMBLE<std::string>;

struct TFraction {
  std::int32_t Numerateur = 0;
  std::uint32_t Denominateur = 0;
};

// The greatest common divisor by the binary algorithm; PGCD(a, 0) = a, PGCD(0, b) = b.
std::uint32_t PGCD(std::uint32_t a, std::uint32_t b);
// x + y over the product of the denominators divided by their PGCD; not reduced further.
// A fraction of denominator 0 counts as 0: the sum is then the other fraction.
TFraction AjouterFractions(const TFraction& x, const TFraction& y);
// x as a real; 0 when the denominator is 0.
double ValeurFraction(const TFraction& x);
std::vector<std::uint32_t> TableauDeCardinaux(std::initializer_list<std::uint32_t> valeurs);
// The integer whose first n bytes (at most 4) are those given, the others 0.
std::uint32_t EntierDOctets(const std::uint8_t* octets, std::int32_t n);
// The first n bytes (at most 4) of the value.
void OctetsDEntier(std::uint32_t valeur, std::uint8_t* octets, std::int32_t n);

}  // namespace brevanor
