#pragma once
// Mapping records: unique keys mapped to values, kept sorted by key through an index of
// slot numbers, with an optional second index sorted by value, and a default value for an
// absent key. Value semantics with copy-on-write arrays, as the lists: a copy never sees
// the other's later changes, and an iterator sees the mapping as it was at its creation.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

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
    AvecIndexValeurs_ = avecIndexValeurs;
    Vider();
  }
  void Vider() {
    Couples_.Liberer();
    PlacesLibres_.Liberer();
    IndexCles_.Liberer();
    IndexValeurs_.Liberer();
    NombrePlaces_ = 0;
    Nombre_ = 0;
  }
  std::int32_t Nombre() const { return Nombre_; }
  std::int32_t NombrePlaces() const { return NombrePlaces_; }
  bool AvecIndexValeurs() const { return AvecIndexValeurs_; }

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
    return CreerPossede<TIterateurMappingClef<K, V>>(IndexParcouru(parValeur), Nombre_, inverse, Couples_.Partage());
  }
  TPossede<TITerateurMappingValeur<K, V>> CreerIterateurValeurs(bool parValeur = false, bool inverse = false) const {
    return CreerPossede<TITerateurMappingValeur<K, V>>(IndexParcouru(parValeur), Nombre_, inverse, Couples_.Partage());
  }

 protected:
  const TCouple& CoupleA(std::int32_t position) const { return Couples_[IndexCles_[position]]; }

  // Binary search over the key index: the key's position, or its insertion place.
  bool RechercherCle(const K& cle, std::int32_t& position) const {
    std::int32_t bas = 0;
    std::int32_t haut = Nombre_ - 1;
    bool trouve = false;
    while (bas <= haut) {
      const std::int32_t milieu = (bas + haut) / 2;
      const int c = Traits::CompareCle(cle, Couples_[IndexCles_[milieu]].Cle);
      if (c <= 0) {
        haut = milieu - 1;
        if (c == 0) {
          trouve = true;
          bas = milieu;
        }
      } else {
        bas = milieu + 1;
      }
    }
    position = bas;
    return trouve;
  }
  // Key then value over the key index.
  bool RechercherCouple(const K& cle, const V& valeur, std::int32_t& position) const {
    return Rechercher(IndexCles_, cle, valeur, false, position);
  }
  // Value then key over the value index.
  bool RechercherCoupleParValeur(const K& cle, const V& valeur, std::int32_t& position) const {
    return Rechercher(IndexValeurs_, cle, valeur, true, position);
  }

  void AjouterALaPosition(const K& cle, const V& valeur, std::int32_t position) {
    std::int32_t place;
    if (NombrePlaces_ > Nombre_) {
      place = PlacesLibres_[NombrePlaces_ - Nombre_ - 1];
      Couples_.RendreUnique();
    } else {
      if (NombrePlaces_ == Couples_.Capacite())
        Couples_.Redimensionner(NombrePlaces_ + Pas, NombrePlaces_);
      else
        Couples_.RendreUnique();
      place = NombrePlaces_++;
    }
    Couples_[place].Cle = cle;
    Couples_[place].Valeur = valeur;
    std::int32_t positionValeur = 0;
    if (AvecIndexValeurs_) RechercherCoupleParValeur(cle, valeur, positionValeur);
    Inserer(IndexCles_, Nombre_, position, place);
    if (AvecIndexValeurs_) Inserer(IndexValeurs_, Nombre_, positionValeur, place);
    ++Nombre_;
  }
  void SupprimerALaPosition(std::int32_t position) {
    const std::int32_t place = IndexCles_[position];
    if (AvecIndexValeurs_) {
      std::int32_t positionValeur;
      RechercherCoupleParValeur(Couples_[place].Cle, Couples_[place].Valeur, positionValeur);
      Retirer(IndexValeurs_, Nombre_, positionValeur);
    }
    Retirer(IndexCles_, Nombre_, position);
    --Nombre_;
    Couples_.RendreUnique();
    Couples_[place].Valeur = V{};
    const std::int32_t entree = NombrePlaces_ - Nombre_ - 1;
    if (entree >= PlacesLibres_.Capacite())
      PlacesLibres_.Redimensionner(entree + Pas, PlacesLibres_.Capacite());
    else
      PlacesLibres_.RendreUnique();
    PlacesLibres_[entree] = place;
  }
  void ModifierALaPosition(std::int32_t position, const V& valeur) {
    const std::int32_t place = IndexCles_[position];
    if (AvecIndexValeurs_) {
      std::int32_t ancienne;
      RechercherCoupleParValeur(Couples_[place].Cle, Couples_[place].Valeur, ancienne);
      Retirer(IndexValeurs_, Nombre_, ancienne);
      // Searched among the other pairs (this one has left the value index).
      std::int32_t nouvelle;
      Rechercher(IndexValeurs_, Couples_[place].Cle, valeur, true, nouvelle, Nombre_ - 1);
      Inserer(IndexValeurs_, Nombre_ - 1, nouvelle, place);
    }
    Couples_.RendreUnique();
    Couples_[place].Valeur = valeur;
  }

 private:
  using TIndex = detail::TTableauPartage<std::int32_t>;

  const std::shared_ptr<std::vector<std::int32_t>>& IndexParcouru(bool parValeur) const {
    return parValeur && AvecIndexValeurs_ ? IndexValeurs_.Partage() : IndexCles_.Partage();
  }
  bool Rechercher(const TIndex& index, const K& cle, const V& valeur, bool valeurDAbord, std::int32_t& position,
                  std::int32_t nombre = -1) const {
    std::int32_t bas = 0;
    std::int32_t haut = (nombre < 0 ? Nombre_ : nombre) - 1;
    while (bas <= haut) {
      const std::int32_t milieu = (bas + haut) / 2;
      const TCouple& c = Couples_[index[milieu]];
      int r = valeurDAbord ? Traits::CompareValeur(valeur, c.Valeur) : Traits::CompareCle(cle, c.Cle);
      if (r == 0) r = valeurDAbord ? Traits::CompareCle(cle, c.Cle) : Traits::CompareValeur(valeur, c.Valeur);
      if (r == 0) {
        position = milieu;
        return true;
      }
      if (r < 0)
        haut = milieu - 1;
      else
        bas = milieu + 1;
    }
    position = bas;
    return false;
  }
  static void Inserer(TIndex& index, std::int32_t nombre, std::int32_t position, std::int32_t place) {
    if (nombre == index.Capacite())
      index.Redimensionner(nombre + Pas, nombre);
    else
      index.RendreUnique();
    std::int32_t* e = index.Donnees();
    for (std::int32_t i = nombre; i > position; --i) e[i] = e[i - 1];
    e[position] = place;
  }
  static void Retirer(TIndex& index, std::int32_t nombre, std::int32_t position) {
    index.RendreUnique();
    std::int32_t* e = index.Donnees();
    for (std::int32_t i = position; i + 1 < nombre; ++i) e[i] = e[i + 1];
    e[nombre - 1] = 0;
  }

  detail::TTableauPartage<TCouple> Couples_;
  TIndex PlacesLibres_;
  TIndex IndexCles_;
  TIndex IndexValeurs_;
  std::int32_t NombrePlaces_ = 0;
  std::int32_t Nombre_ = 0;
  bool AvecIndexValeurs_ = false;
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
