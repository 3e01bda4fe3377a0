#pragma once
// Durations: a real number of days (1.0 = 24 hours). Plus and minus infinity are valid
// durations; not-a-number is an undefined duration. Comparisons use the tolerance of
// MemeValeur. A day has 1440 minutes, 2400 hundredths of an hour, 5760 quarter minutes.
// Minutes are shown to users as hundredths of an hour with rounded values: a block of 3
// minutes is 5 hundredths, and whole minutes 0, 1, 2, 3 are 0, 2, 3, 5 hundredths
// (MinutesEnCentiemes and its inverse CentiemesEnMinutes).
#include <compare>
#include <cstdint>
#include <string>

#include "core/objects/Mathematique.h"
#include "core/objects/ObjetInterfacable.h"

namespace brevanor {

class TDuree {
 public:
  constexpr TDuree() = default;
  constexpr explicit TDuree(double jours) : Jours(jours) {}

  // Set from a real; the real.
  void Affecter(double x) { Jours = x; }
  constexpr double Valeur() const { return Jours; }

  // The duration as a whole number of units when a day has n units (halves up).
  std::int32_t EnUnites(std::int32_t n) const { return TMethodesMathematique::Arrondir(1, Jours * n); }
  // Becomes c units of a day of n units.
  void DepuisUnites(std::int32_t n, std::int32_t c) { Jours = static_cast<double>(c) / n; }
  // Becomes x / n.
  void DiviserEntier(std::int32_t n, double x) { Jours = x / n; }
  // Hundredths of an hour as shown to users.
  std::int32_t EnCentiemes() const { return MinutesEnCentiemes().EnUnites(2400); }
  // Becomes the duration shown as c (or x) hundredths of an hour.
  void DepuisCentiemes(std::int32_t c) { Jours = TDuree(c / 2400.0).CentiemesEnMinutes().Jours; }
  void DepuisCentiemes(double x) { Jours = TDuree(x / 2400.0).CentiemesEnMinutes().Jours; }
  // The display mapping and its inverse; beyond 2147483647 quarter minutes (quarter
  // hundredths) in magnitude, and for not-a-number, the duration is returned unchanged.
  TDuree MinutesEnCentiemes() const;
  TDuree CentiemesEnMinutes() const;

  bool EstInfinie() const { return std::isinf(Jours); }
  bool EstIndefinie() const { return std::isnan(Jours); }

  // -1, 0 or 1; 0 when equal within the tolerance.
  static std::int32_t Comparer(TDuree d1, TDuree d2) { return ComparerReels(d1.Jours, d2.Jours); }
  static std::int32_t Comparer(TDuree d, double x) { return ComparerReels(d.Jours, x); }

  void Ajouter(TDuree d) { Jours += d.Jours; }
  void Retrancher(TDuree d) { Jours -= d.Jours; }
  static TDuree Additionner(TDuree d1, TDuree d2) { return TDuree(d1.Jours + d2.Jours); }
  static TDuree Soustraire(TDuree d1, TDuree d2) { return TDuree(d1.Jours - d2.Jours); }
  static TDuree Opposer(TDuree d) { return TDuree(-d.Jours); }
  static TDuree Multiplier(TDuree d, std::int32_t n) { return TDuree(d.Jours * n); }
  static TDuree Multiplier(TDuree d, double x) { return TDuree(d.Jours * x); }
  static TDuree Diviser(TDuree d, double x) { return TDuree(d.Jours / x); }
  static double Rapport(TDuree d1, TDuree d2) { return d1.Jours / d2.Jours; }
  // How many whole times d2 goes into d1; plus infinity when d2 is exactly 0.
  static std::int32_t NombreDeFois(TDuree d1, TDuree d2) {
    return d2.Jours == 0.0 ? EntierPlusInfini : TMethodesMathematique::Plancher(d1.Jours / d2.Jours);
  }

  static bool Egal(TDuree d1, TDuree d2) { return Comparer(d1, d2) == 0; }
  static bool Egal(TDuree d, double x) { return Comparer(d, x) == 0; }
  static bool Different(TDuree d1, TDuree d2) { return Comparer(d1, d2) != 0; }
  static bool Different(TDuree d, double x) { return Comparer(d, x) != 0; }
  static bool Superieur(TDuree d1, TDuree d2) { return Comparer(d1, d2) == 1; }
  static bool Superieur(TDuree d, double x) { return Comparer(d, x) == 1; }
  static bool SuperieurOuEgal(TDuree d1, TDuree d2) { return Comparer(d1, d2) != -1; }
  static bool SuperieurOuEgal(TDuree d, double x) { return Comparer(d, x) != -1; }
  static bool Inferieur(TDuree d1, TDuree d2) { return Comparer(d1, d2) == -1; }
  static bool Inferieur(TDuree d, double x) { return Comparer(d, x) == -1; }
  static bool InferieurOuEgal(TDuree d1, TDuree d2) { return Comparer(d1, d2) != 1; }
  static bool InferieurOuEgal(TDuree d, double x) { return Comparer(d, x) != 1; }

  // The same operations as operators.
  friend TDuree operator+(TDuree a, TDuree b) { return Additionner(a, b); }
  friend TDuree operator-(TDuree a, TDuree b) { return Soustraire(a, b); }
  friend TDuree operator-(TDuree a) { return Opposer(a); }
  friend TDuree operator*(TDuree d, std::int32_t n) { return Multiplier(d, n); }
  friend TDuree operator*(TDuree d, double x) { return Multiplier(d, x); }
  friend TDuree operator*(double x, TDuree d) { return Multiplier(d, x); }
  friend TDuree operator/(TDuree d, double x) { return Diviser(d, x); }
  friend bool operator==(TDuree a, TDuree b) { return Egal(a, b); }
  friend bool operator==(TDuree d, double x) { return Egal(d, x); }
  friend std::partial_ordering operator<=>(TDuree a, TDuree b) { return Comparer(a, b) <=> 0; }
  friend std::partial_ordering operator<=>(TDuree d, double x) { return Comparer(d, x) <=> 0; }

 private:
  double Jours = 0.0;
};

// The form in which fields, parameters and array elements hold a duration.
struct TypeDureeStockee {
  double Valeur = 0.0;
  TRef<IInterface> Reference;  // nil after every conversion from a duration

  static TypeDureeStockee VersStockee(TDuree d) { return {d.Valeur(), nullptr}; }
  static TDuree DepuisStockee(const TypeDureeStockee& s) { return TDuree(s.Valeur); }
  static std::int32_t Comparer(TDuree d, const TypeDureeStockee& s) { return TDuree::Comparer(d, s.Valeur); }
  static TDuree Additionner(const TypeDureeStockee& s1, const TypeDureeStockee& s2) {
    return TDuree(s1.Valeur + s2.Valeur);
  }
  static TypeDureeStockee Soustraire(const TypeDureeStockee& s1, const TypeDureeStockee& s2) {
    return {s1.Valeur - s2.Valeur, nullptr};
  }
  static TDuree Opposer(const TypeDureeStockee& s) { return TDuree(-s.Valeur); }
  static TDuree Multiplier(const TypeDureeStockee& s, double x) { return TDuree(s.Valeur * x); }
  static TDuree Multiplier(const TypeDureeStockee& s, std::int32_t n) { return TDuree(s.Valeur * n); }
  static bool Egal(const TypeDureeStockee& s1, const TypeDureeStockee& s2) {
    return TDuree::Egal(TDuree(s1.Valeur), TDuree(s2.Valeur));
  }
  static bool Different(const TypeDureeStockee& s1, const TypeDureeStockee& s2) {
    return TDuree::Different(TDuree(s1.Valeur), TDuree(s2.Valeur));
  }
  static bool Superieur(const TypeDureeStockee& s1, const TypeDureeStockee& s2) {
    return TDuree::Superieur(TDuree(s1.Valeur), TDuree(s2.Valeur));
  }
};

// The debugging text of a duration: the number of days, then "soit" and its days, hours,
// minutes, seconds and milliseconds ("NAN", "+ infini", "- infini", "0" for those values).
std::string TexteDureeDebogage(TDuree duree);

}  // namespace brevanor
