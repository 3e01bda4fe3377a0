#pragma once
// Week vectors of unsigned numbers (typically a room number per week) and the map from a
// room to its number of courses per week at one place of the week.
#include <cstdint>
#include <utility>

#include "containers/TemplateAssociation.h"
#include "containers/VecteurSemaineInteger.h"

namespace brevanor {

// 52 unsigned values, one per week 1 to 52, all 0 at creation. Every operation over a week
// set touches only the weeks of the set; the arithmetic wraps.
class TVecteurSemaineCardinal : public TEMPLATE_VECTEUR<std::uint32_t> {
  BV_CLASSE(TVecteurSemaineCardinal)

 public:
  using TEMPLATE_VECTEUR::Ajouter;
  using TEMPLATE_VECTEUR::Maximum;
  using TEMPLATE_VECTEUR::Retrancher;

  void Affecter(const TypeDomaineHebdomadaire& semaines, std::uint32_t valeur) {
    AppliquerValeur(OVS_Multiplication, 0, 1, semaines);
    AppliquerValeur(OVS_Addition, valeur, 1, semaines);
  }
  // Adds (subtracts) the other vector's value, week by week, on the weeks of the set.
  void Ajouter(const TVecteurSemaineCardinal& autre, const TypeDomaineHebdomadaire& semaines) {
    AppliquerValeurs(OVS_Addition, autre.Copie(), 1, semaines);
  }
  void Retrancher(const TVecteurSemaineCardinal& autre, const TypeDomaineHebdomadaire& semaines) {
    AppliquerValeurs(OVS_Soustraction, autre.Copie(), 1, semaines);
  }
  // Each value of the set becomes the smaller (larger) of itself and the value.
  void Minimum(const TypeDomaineHebdomadaire& semaines, std::uint32_t valeur) {
    AppliquerValeur(OVS_Minimum, valeur, 1, semaines);
  }
  void Maximum(const TypeDomaineHebdomadaire& semaines, std::uint32_t valeur) {
    AppliquerValeur(OVS_Maximum, valeur, 1, semaines);
  }
  // An empty set: (true, 0). Otherwise (true, the value) when every week of the set in 1 to
  // 52 holds the same value, and false when two differ or when no week of the set is in 1
  // to 52.
  std::pair<bool, std::uint32_t> ValeurUnique(const TypeDomaineHebdomadaire& semaines) const {
    if (semaines.EstVide()) return {true, 0};
    bool trouve = false;
    std::uint32_t commune = 0;
    for (std::int32_t semaine = 1; semaine <= NombreSemaines; ++semaine) {
      if (!semaines.Contient(semaine)) continue;
      const std::uint32_t v = Valeur(semaine);
      if (trouve && v != commune) return {false, 0};
      trouve = true;
      commune = v;
    }
    return {trouve, trouve ? commune : 0};
  }
  TypeDomaineHebdomadaire SemainesSuperieuresA(std::uint32_t valeur) const {
    TypeDomaineHebdomadaire d;
    SemainesSuperieures(valeur, d);
    return d;
  }
  TypeDomaineHebdomadaire SemainesEgalesA(std::uint32_t valeur) const {
    TypeDomaineHebdomadaire d;
    for (std::int32_t semaine = 1; semaine <= NombreSemaines; ++semaine)
      if (Valeur(semaine) == valeur) d.Inclure(semaine);
    return d;
  }

 private:
  std::array<std::uint32_t, NombreSemaines> Copie() const {
    std::array<std::uint32_t, NombreSemaines> valeurs{};
    for (std::int32_t semaine = 1; semaine <= NombreSemaines; ++semaine)
      valeurs[static_cast<std::size_t>(semaine - 1)] = Valeur(semaine);
    return valeurs;
  }
};

// A fixed list of such vectors, all created with the list and owned by it.
class TVecteursSemaineCardinal : public TEMPLATE_LISTE_VECTEURS<TVecteurSemaineCardinal> {
  BV_CLASSE(TVecteursSemaineCardinal)

 public:
  using TEMPLATE_LISTE_VECTEURS::TEMPLATE_LISTE_VECTEURS;
};

// Owned week vectors of signed counts, in address order; a vector that leaves the map is freed.
struct TValeurVecteurOccupation {
  using TypeValeur = TVecteurSemaineInteger*;
  static int CompareValeur(TVecteurSemaineInteger* a, TVecteurSemaineInteger* b) {
    return detail::Comparer3(reinterpret_cast<std::uintptr_t>(a), reinterpret_cast<std::uintptr_t>(b));
  }
  static void LibererValeur(TVecteurSemaineInteger*& v) { LibererEtNil(v); }
};

// Compiled once, in VecteurSemaineCardinal.cpp.
extern template class TTemplateAssociation<TTraitsAssociation<TCleCardinal, TValeurVecteurOccupation>>;

// Room -> number of courses in the room per week, at one place of the week: unique keys in
// increasing order, null value null, no index by value; owns its vectors (removing a room or
// emptying the map frees them).
class TAssociationCardinalOccupation
    : public TTemplateAssociation<TTraitsAssociation<TCleCardinal, TValeurVecteurOccupation>> {
  BV_CLASSE(TAssociationCardinalOccupation)

 public:
  TAssociationCardinalOccupation() : TTemplateAssociation(nullptr, true, true, false) {}

  // The room's vector, created empty and stored when the room is absent.
  TVecteurSemaineInteger& ValeurOuCreer(std::uint32_t salle) {
    if (TVecteurSemaineInteger* v = Valeur(salle)) return *v;
    TPossede<TVecteurSemaineInteger> nouveau = CreerPossede<TVecteurSemaineInteger>();
    TVecteurSemaineInteger* v = nouveau.get();
    Affecter(salle, v);
    (void)nouveau.release();
    return *v;
  }
};

}  // namespace brevanor
