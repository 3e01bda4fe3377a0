#pragma once
// Mapping records: unique keys mapped to values, kept sorted by key through an index of
// slot numbers, with an optional second index sorted by value, and a default value for an
// absent key (the sorted map engine of containers/CorrespondanceTriee.h). Value semantics with copy-on-write arrays, as the lists: a copy never sees
// the other's later changes, and an iterator sees the mapping as it was at its creation.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "containers/CorrespondanceTriee.h"
#include "containers/Liste.h"

namespace brevanor {

template <class K, class V>
struct TCoupleMapping {
  K Cle{};
  V Valeur{};
};

// Walk of a mapping by key or by value, forward or backward; Suivant comes before the
// first read.
template <class K, class V>
class TIterateurMapping : public TObject {
  BV_CLASSE_ITERATEUR(TIterateurMapping, "TIterateurMapping")

 public:
  TIterateurMapping(std::shared_ptr<const std::vector<std::int32_t>> index, std::int32_t nombre, bool inverse,
                    std::shared_ptr<const std::vector<TCoupleMapping<K, V>>> couples)
      : Index(std::move(index)), Fin(inverse ? 0 : nombre - 1), Position(inverse ? nombre : -1), Inverse(inverse),
        Couples(std::move(couples)) {
    if (nombre == 0) Position = Fin;  // nothing to walk in either direction
  }
  bool Suivant() {
    if (Position == Fin) return false;
    Position += Inverse ? -1 : 1;
    return true;
  }

 protected:
  const TCoupleMapping<K, V>& Couple() const {
    return (*Couples)[static_cast<std::size_t>((*Index)[static_cast<std::size_t>(Position)])];
  }

 private:
  std::shared_ptr<const std::vector<std::int32_t>> Index;
  std::int32_t Fin;
  std::int32_t Position;
  bool Inverse;
  std::shared_ptr<const std::vector<TCoupleMapping<K, V>>> Couples;
};

template <class K, class V>
class TIterateurMappingClef : public TIterateurMapping<K, V> {
  BV_CLASSE_ITERATEUR(TIterateurMappingClef, "TIterateurMappingClef")

 public:
  using TIterateurMapping<K, V>::TIterateurMapping;
  const K& Cle() const { return this->Couple().Cle; }
};

template <class K, class V>
class TITerateurMappingValeur : public TIterateurMapping<K, V> {
  BV_CLASSE_ITERATEUR(TITerateurMappingValeur, "TITerateurMappingValeur")

 public:
  using TIterateurMapping<K, V>::TIterateurMapping;
  const V& Valeur() const { return this->Couple().Valeur; }
};

// Traits of an instance: CompareCle and CompareValeur answering -1, 0 or 1, and
// ValeurParDefaut().
template <class K, class V, class Traits>
class TEMPLATE_MAPPING {
 public:
  using TCle = K;
  using TValeur = V;
  using TCouple = TCoupleMapping<K, V>;
  static constexpr std::int32_t Pas = 10;

  TEMPLATE_MAPPING() = default;
  explicit TEMPLATE_MAPPING(bool avecIndexValeurs) { Initialiser(avecIndexValeurs); }

  void Initialiser(bool avecIndexValeurs) {
    Corps_.SetAvecIndexValeurs(avecIndexValeurs);
    Vider();
  }
  void Vider() { Corps_.Vider(); }
  std::int32_t Nombre() const { return Corps_.Nombre(); }
  std::int32_t NombrePlaces() const { return Corps_.NombrePlaces(); }
  bool AvecIndexValeurs() const { return Corps_.AvecIndexValeurs(); }

  // Inserts the pair, or gives the present key the new value.
  void Affecter(const K& cle, const V& valeur) {
    std::int32_t position;
    if (RechercherCle(cle, position))
      ModifierALaPosition(position, valeur);
    else
      AjouterALaPosition(cle, valeur, position);
  }
  // The key's value, or the default value when absent.
  V Valeur(const K& cle) const {
    std::int32_t position;
    return RechercherCle(cle, position) ? CoupleA(position).Valeur : Traits::ValeurParDefaut();
  }
  // The key's value in a variable; false (and the default value) when absent.
  bool Lire(const K& cle, V& valeur) const {
    std::int32_t position;
    if (!RechercherCle(cle, position)) {
      valeur = Traits::ValeurParDefaut();
      return false;
    }
    valeur = CoupleA(position).Valeur;
    return true;
  }
  void Supprimer(const K& cle) {
    std::int32_t position;
    if (RechercherCle(cle, position)) SupprimerALaPosition(position);
  }
  bool Contient(const K& cle) const {
    std::int32_t position;
    return RechercherCle(cle, position);
  }

  TPossede<TIterateurMappingClef<K, V>> CreerIterateurCles(bool parValeur = false, bool inverse = false) const {
    return CreerPossede<TIterateurMappingClef<K, V>>(IndexParcouru(parValeur), Nombre(), inverse, Corps_.PartageCouples());
  }
  TPossede<TITerateurMappingValeur<K, V>> CreerIterateurValeurs(bool parValeur = false, bool inverse = false) const {
    return CreerPossede<TITerateurMappingValeur<K, V>>(IndexParcouru(parValeur), Nombre(), inverse,
                                                       Corps_.PartageCouples());
  }

 protected:
  const TCouple& CoupleA(std::int32_t position) const { return Corps_.CoupleCle(position); }

  // Binary search over the key index: the key's position, or its insertion place.
  bool RechercherCle(const K& cle, std::int32_t& position) const {
    return Corps_.Cles.Rechercher([&](std::int32_t place) { return -Traits::CompareCle(cle, Corps_.Couple(place).Cle); },
                                  position, true);
  }
  // Value then key over the value index.
  bool RechercherCoupleParValeur(const K& cle, const V& valeur, std::int32_t& position) const {
    return Corps_.Valeurs.Rechercher(ParValeur(cle, valeur), position, true);
  }

  void AjouterALaPosition(const K& cle, const V& valeur, std::int32_t position) {
    std::int32_t positionValeur = 0;
    if (AvecIndexValeurs()) RechercherCoupleParValeur(cle, valeur, positionValeur);
    Corps_.Ajouter(TCouple{cle, valeur}, position, positionValeur);
  }
  void SupprimerALaPosition(std::int32_t position) {
    std::int32_t positionValeur = 0;
    if (AvecIndexValeurs()) {
      const TCouple& c = Corps_.CoupleCle(position);
      RechercherCoupleParValeur(c.Cle, c.Valeur, positionValeur);
    }
    const std::int32_t place = Corps_.Retirer(position, positionValeur);
    Corps_.CoupleAEcrire(place).Valeur = V{};
  }
  void ModifierALaPosition(std::int32_t position, const V& valeur) {
    const std::int32_t place = Corps_.Cles[position];
    if (AvecIndexValeurs()) {
      const TCouple& c = Corps_.Couple(place);
      std::int32_t ancienne;
      RechercherCoupleParValeur(c.Cle, c.Valeur, ancienne);
      Corps_.Valeurs.Retirer(ancienne);
      // Searched among the other pairs (this one has left the value index).
      std::int32_t nouvelle;
      RechercherCoupleParValeur(c.Cle, valeur, nouvelle);
      Corps_.Valeurs.Inserer(nouvelle, place);
    }
    Corps_.CoupleAEcrire(place).Valeur = valeur;
  }

 private:
  // The test of a slot against a pair sought by value then key.
  auto ParValeur(const K& cle, const V& valeur) const {
    return [this, &cle, &valeur](std::int32_t place) {
      const TCouple& c = Corps_.Couple(place);
      const int r = Traits::CompareValeur(valeur, c.Valeur);
      return -(r != 0 ? r : Traits::CompareCle(cle, c.Cle));
    };
  }
  const std::shared_ptr<std::vector<std::int32_t>>& IndexParcouru(bool parValeur) const {
    return parValeur && AvecIndexValeurs() ? Corps_.Valeurs.Partage() : Corps_.Cles.Partage();
  }

  detail::TCorrespondanceTriee<TCouple, Pas> Corps_;
};

// Comparison of numbers in their own order (-1, 0 or 1).
template <class T>
constexpr int ComparerNombres(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// A mapping whose values are sets of cardinals, with its element operations.
template <class K, class Traits>
class TMappingEnsemble : public TEMPLATE_MAPPING<K, typename Traits::TEnsemble, Traits> {
  using Base = TEMPLATE_MAPPING<K, typename Traits::TEnsemble, Traits>;

 public:
  using TEnsemble = typename Traits::TEnsemble;
  using TElementEnsemble = typename TEnsemble::TElement;
  using Base::Base;

  // Adds the element to the key's set; an absent key gets the one-element set.
  void AjouterElement(const K& cle, const TElementEnsemble& element) {
    std::int32_t position;
    if (this->RechercherCle(cle, position)) {
      TEnsemble ensemble = this->CoupleA(position).Valeur;
      if (!ensemble.Ajouter(element)) return;
      this->ModifierALaPosition(position, ensemble);
    } else {
      TEnsemble ensemble;
      ensemble.Ajouter(element);
      this->AjouterALaPosition(cle, ensemble, position);
    }
  }
  // The key's elements, empty when the key is absent.
  void ElementsDe(const K& cle, std::vector<TElementEnsemble>& elements) const {
    std::int32_t position;
    elements = this->RechercherCle(cle, position) ? this->CoupleA(position).Valeur.VersTableauDynamique()
                                                  : std::vector<TElementEnsemble>();
  }
  bool ContientElement(const K& cle, const TElementEnsemble& element) const {
    std::int32_t position;
    return this->RechercherCle(cle, position) && this->CoupleA(position).Valeur.Contient(element);
  }
};

}  // namespace brevanor
