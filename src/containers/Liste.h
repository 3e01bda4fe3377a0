#pragma once
// List records: values in insertion order with copy-on-write sharing of their element array.
// A list copied by assignment shares the array until one side writes; the writer then takes
// a private copy, so a copy never sees the other's later changes, and an iterator (which
// holds its own reference to the array) sees the elements as they were at its creation.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/objects/Classe.h"

namespace brevanor {

// Raised by the checked element accessors of lists and sets.
class EErreurEtendue : public std::out_of_range {
 public:
  EErreurEtendue() : std::out_of_range("Erreur de vérification d'étendue") {}
};

// Default order of the elements of lists and sets: their own < (cardinals unsigned,
// integers signed, pairs by their operator).
template <class T>
struct TOrdreElements {
  static int Comparer(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }
};

namespace detail {

// Quicksort of a range [bas, haut] with the pivot taken in the middle and followed by
// position when it is swapped; the order among equal elements is not kept.
template <class T, class C>
void TriRapide(T* a, std::int32_t bas, std::int32_t haut, C&& comparer) {
  while (bas < haut) {
    std::int32_t i = bas;
    std::int32_t j = haut;
    std::int32_t p = (bas + haut) / 2;
    do {
      while (comparer(a[i], a[p]) < 0) ++i;
      while (comparer(a[j], a[p]) > 0) --j;
      if (i <= j) {
        if (i != j) std::swap(a[i], a[j]);
        if (p == i)
          p = j;
        else if (p == j)
          p = i;
        ++i;
        --j;
      }
    } while (i <= j);
    if (bas < j) TriRapide(a, bas, j, comparer);
    bas = i;
  }
}

// The shared element array of lists, sets and mappings: its size is the capacity.
template <class T>
class TTableauPartage {
 public:
  using TTableau = std::vector<T>;

  std::int32_t Capacite() const { return tableau_ ? static_cast<std::int32_t>(tableau_->size()) : 0; }
  // Makes the array private to this holder (a copy when it is shared).
  void RendreUnique() {
    if (tableau_ && tableau_.use_count() > 1) tableau_ = std::make_shared<TTableau>(*tableau_);
  }
  // A private array of the new capacity holding the first n elements.
  void Redimensionner(std::int32_t capacite, std::int32_t n) {
    auto nouveau = std::make_shared<TTableau>(static_cast<std::size_t>(capacite));
    for (std::int32_t i = 0; i < n && i < capacite; ++i) (*nouveau)[static_cast<std::size_t>(i)] = (*tableau_)[static_cast<std::size_t>(i)];
    tableau_ = std::move(nouveau);
  }
  void Liberer() { tableau_.reset(); }
  void Prendre(std::shared_ptr<TTableau> t) { tableau_ = std::move(t); }
  // A private copy of the other's array (none when it has none).
  void CopierDepuis(const TTableauPartage& autre) {
    if (autre.tableau_)
      tableau_ = std::make_shared<TTableau>(*autre.tableau_);
    else
      tableau_.reset();
  }
  // The first n elements as a plain array.
  TTableau Premiers(std::int32_t n) const {
    return tableau_ ? TTableau(tableau_->begin(), tableau_->begin() + n) : TTableau();
  }
  const std::shared_ptr<TTableau>& Partage() const { return tableau_; }
  T* Donnees() { return tableau_ ? tableau_->data() : nullptr; }
  const T* Donnees() const { return tableau_ ? tableau_->data() : nullptr; }
  T& operator[](std::int32_t i) { return (*tableau_)[static_cast<std::size_t>(i)]; }
  const T& operator[](std::int32_t i) const { return (*tableau_)[static_cast<std::size_t>(i)]; }

 private:
  std::shared_ptr<TTableau> tableau_;
};

// The storage of lists and sets, written once: a count over a shared element array that
// grows by Pas slots. A writer takes a private copy first (copy on write); the slots past
// the count hold blank elements.
template <class T, std::int32_t Pas>
class TElementsComptes {
 public:
  std::int32_t Nombre() const { return Nombre_; }
  std::int32_t Capacite() const { return Elements_.Capacite(); }
  const T& operator[](std::int32_t i) const { return Elements_[i]; }
  // A private array to write to (nil without storage).
  T* PourEcrire() {
    Elements_.RendreUnique();
    return Elements_.Donnees();
  }
  // Inserts before the element at the index (0 to Nombre).
  void Inserer(std::int32_t index, const T& valeur) {
    if (Nombre_ == Elements_.Capacite())
      Elements_.Redimensionner(Nombre_ + Pas, Nombre_);
    else
      Elements_.RendreUnique();
    T* e = Elements_.Donnees();
    for (std::int32_t i = Nombre_; i > index; --i) e[i] = std::move(e[i - 1]);
    e[index] = valeur;
    ++Nombre_;
  }
  // Removes the element at the index (0 to Nombre - 1) and answers it.
  T Extraire(std::int32_t index) {
    T* e = PourEcrire();
    T resultat = std::move(e[index]);
    for (std::int32_t i = index; i + 1 < Nombre_; ++i) e[i] = std::move(e[i + 1]);
    --Nombre_;
    e[Nombre_] = T{};
    return resultat;
  }
  // Keeps the first n elements (written in place before), blanking the slots after them.
  void Tronquer(std::int32_t n) {
    T* e = PourEcrire();
    for (std::int32_t i = n; i < Nombre_; ++i) e[i] = T{};
    Nombre_ = n;
  }
  void Vider() {
    Elements_.Liberer();
    Nombre_ = 0;
  }
  // A private copy of the other's elements (this one's own array made private when it is
  // the other).
  void Copier(const TElementsComptes& autre) {
    if (&autre == this) {
      Elements_.RendreUnique();
      return;
    }
    Nombre_ = autre.Nombre_;
    Elements_.CopierDepuis(autre.Elements_);
  }
  // Takes a whole array: its size is the count and the capacity.
  void Prendre(std::shared_ptr<std::vector<T>> tableau, std::int32_t nombre) {
    Nombre_ = nombre;
    if (tableau->empty())
      Elements_.Liberer();
    else
      Elements_.Prendre(std::move(tableau));
  }
  std::vector<T> VersTableauDynamique() const { return Elements_.Premiers(Nombre_); }
  // The array as it is now, for the iterators.
  const std::shared_ptr<std::vector<T>>& Partage() const { return Elements_.Partage(); }

 private:
  TTableauPartage<T> Elements_;
  std::int32_t Nombre_ = 0;
};

}  // namespace detail

// Metaclass of an iterator class template: one name for every instance.
#define BV_CLASSE_ITERATEUR(T, Nom)                                                            \
 public:                                                                                       \
  static const ::brevanor::TClasse& ClasseStatique() {                                         \
    static constinit const ::brevanor::TClasse classe{Nom, ::brevanor::detail::AccesParent<::brevanor::TObject>(), nullptr}; \
    return classe;                                                                             \
  }                                                                                            \
  const ::brevanor::TClasse& Classe() const override { return ClasseStatique(); }

// Forward iterator of a list or a set: sees the elements as they were at its creation.
template <class T>
class TIterateurListeFwd : public TObject {
  BV_CLASSE_ITERATEUR(TIterateurListeFwd, "TIterateurListeFwd")

 public:
  TIterateurListeFwd(std::shared_ptr<const std::vector<T>> elements, std::int32_t nombre)
      : Elements(std::move(elements)), Nombre(nombre) {}
  bool ResteElements() const { return Position != Nombre; }
  // The element at the position, then one step forward.
  const T& Suivant() { return (*Elements)[static_cast<std::size_t>(Position++)]; }

 private:
  std::shared_ptr<const std::vector<T>> Elements;
  std::int32_t Nombre = 0;
  std::int32_t Position = 0;
};

// Backward iterator of a list: Precedent moves one step back and answers whether an
// element remains; Courant is the element there.
template <class T>
class TIterateurListeRev : public TObject {
  BV_CLASSE_ITERATEUR(TIterateurListeRev, "TIterateurListeRev")

 public:
  TIterateurListeRev(std::shared_ptr<const std::vector<T>> elements, std::int32_t nombre)
      : Elements(std::move(elements)), Position(nombre) {}
  bool Precedent() {
    if (Position == 0) return false;
    --Position;
    return true;
  }
  const T& Courant() const { return (*Elements)[static_cast<std::size_t>(Position)]; }

 private:
  std::shared_ptr<const std::vector<T>> Elements;
  std::int32_t Position = 0;
};

template <class T, class Ordre = TOrdreElements<T>>
class TEMPLATE_LISTE {
 public:
  using TElement = T;
  using TTableauDynamique = std::vector<T>;
  // Negative, zero or positive for two elements; empty: the elements' own order.
  using TComparaison = std::function<int(const T&, const T&)>;
  using TFiltre = std::function<bool(const T&)>;
  static constexpr std::int32_t Pas = 20;

  TEMPLATE_LISTE() = default;
  TEMPLATE_LISTE(std::initializer_list<T> valeurs) { AjouterValeurs(valeurs); }

  std::int32_t Nombre() const { return Elements_.Nombre(); }
  std::int32_t Capacite() const { return Elements_.Capacite(); }

  void Ajouter(const T& valeur) { Inserer(Nombre(), valeur); }
  void AjouterValeurs(std::span<const T> valeurs) {
    for (const T& v : valeurs) Ajouter(v);
  }
  void AjouterValeurs(std::initializer_list<T> valeurs) { AjouterValeurs(std::span<const T>(valeurs.begin(), valeurs.size())); }
  void AjouterListe(const TEMPLATE_LISTE& autre) {
    const TEMPLATE_LISTE source = autre;  // the other may be this list
    for (std::int32_t i = 0; i < source.Nombre(); ++i) Ajouter(source.Elements_[i]);
  }
  void AffecterValeurs(std::span<const T> valeurs) {
    Vider();
    AjouterValeurs(valeurs);
  }
  void AffecterValeurs(std::initializer_list<T> valeurs) { AffecterValeurs(std::span<const T>(valeurs.begin(), valeurs.size())); }

  // Inserts before the element at the index (Nombre appends; negative counts from the end).
  void Inserer(std::int32_t index, const T& valeur) {
    Elements_.Inserer(Normaliser(index), valeur);
  }
  // Removes the element at the index and answers it.
  T Extraire(std::int32_t index) { return Elements_.Extraire(Normaliser(index)); }
  // Removes the first occurrence; its former index, or -(Nombre + 1) when absent.
  std::int32_t Supprimer(const T& valeur) {
    const std::int32_t i = Rechercher(valeur);
    if (i >= 0) Extraire(i);
    return i;
  }
  // Linear search from an index; the index found, or -(Nombre + 1).
  std::int32_t Rechercher(const T& valeur, std::int32_t depuis = 0) const {
    for (std::int32_t i = depuis < 0 ? 0 : depuis; i < Nombre(); ++i)
      if (Elements_[i] == valeur) return i;
    return -(Nombre() + 1);
  }
  bool Contient(const T& valeur) const { return Rechercher(valeur) >= 0; }

  // Checked access; raises EErreurEtendue outside the list.
  const T& Element(std::int32_t index) const { return Elements_[Verifier(index)]; }
  const T& operator[](std::int32_t index) const { return Element(index); }
  void AffecterElement(std::int32_t index, const T& valeur) {
    index = Verifier(index);
    Elements_.PourEcrire()[index] = valeur;
  }

  void Vider() { Elements_.Vider(); }
  void Copier(const TEMPLATE_LISTE& autre) { Elements_.Copier(autre.Elements_); }
  void DepuisTableau(const TTableauDynamique& tableau) {
    Elements_.Prendre(std::make_shared<std::vector<T>>(tableau), static_cast<std::int32_t>(tableau.size()));
  }
  TTableauDynamique VersTableauDynamique() const { return Elements_.VersTableauDynamique(); }
  // A new list: this list's elements followed by the other's.
  TEMPLATE_LISTE Concatener(const TEMPLATE_LISTE& autre) const {
    TEMPLATE_LISTE resultat;
    resultat.Copier(*this);
    resultat.AjouterListe(autre);
    return resultat;
  }

  void Trier(const TComparaison& comparaison = {}) {
    if (Nombre() <= 1) return;
    if (comparaison)
      detail::TriRapide(Elements_.PourEcrire(), 0, Nombre() - 1, comparaison);
    else
      detail::TriRapide(Elements_.PourEcrire(), 0, Nombre() - 1, &Ordre::Comparer);
  }
  // The list becomes the elements found at the given indexes, in the given order.
  void Reordonner(std::span<const std::int32_t> index) {
    TEMPLATE_LISTE resultat;
    for (std::int32_t i : index) resultat.Ajouter(Elements_[Normaliser(i)]);
    *this = std::move(resultat);
  }
  void Reordonner(std::initializer_list<std::int32_t> index) { Reordonner(std::span<const std::int32_t>(index.begin(), index.size())); }
  // The indexes of the elements that the filter accepts (all without a filter), sorted
  // by comparing the elements they point to.
  void IndexTries(std::vector<std::int32_t>& resultat, const TComparaison& comparaison = {}, const TFiltre& filtre = {}) const {
    resultat.clear();
    std::size_t capacite = 0;
    for (std::int32_t i = 0; i < Nombre(); ++i) {
      if (filtre && !filtre(Elements_[i])) continue;
      if (resultat.size() == capacite) {
        capacite += capacite < 60 ? 20 : 200;
        resultat.reserve(capacite);
      }
      resultat.push_back(i);
    }
    const std::int32_t n = static_cast<std::int32_t>(resultat.size());
    if (n <= 1) return;
    auto parElement = [&](std::int32_t a, std::int32_t b) {
      return comparaison ? comparaison(Elements_[a], Elements_[b]) : Ordre::Comparer(Elements_[a], Elements_[b]);
    };
    detail::TriRapide(resultat.data(), 0, n - 1, parElement);
    resultat.shrink_to_fit();
  }

  TPossede<TIterateurListeFwd<T>> CreerIterateur() const {
    return CreerPossede<TIterateurListeFwd<T>>(Elements_.Partage(), Nombre());
  }
  TPossede<TIterateurListeRev<T>> CreerIterateurInverse() const {
    return CreerPossede<TIterateurListeRev<T>>(Elements_.Partage(), Nombre());
  }

 private:
  std::int32_t Normaliser(std::int32_t index) const { return index < 0 ? index + Nombre() : index; }
  std::int32_t Verifier(std::int32_t index) const {
    index = Normaliser(index);
    if (index < 0 || index >= Nombre()) throw EErreurEtendue();
    return index;
  }

  detail::TElementsComptes<T, Pas> Elements_;
};

}  // namespace brevanor
