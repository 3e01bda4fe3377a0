#pragma once
// Set records: values kept sorted and unique, with copy-on-write sharing of their element
// array (as the lists), binary search, union, difference and intersection.
#include "containers/Liste.h"

namespace brevanor {

// Forward iterator of a set: the list's forward iterator under its own class name; it sees
// the elements as they were at its creation.
template <class T>
class TIterateurEnsembleFwd : public TIterateurListeFwd<T> {
  BV_CLASSE_ITERATEUR(TIterateurEnsembleFwd, "TIterateurEnsembleFwd")

 public:
  using TIterateurListeFwd<T>::TIterateurListeFwd;
};

template <class T, class Ordre = TOrdreElements<T>>
class TEMPLATE_ENSEMBLE {
 public:
  using TElement = T;
  using TTableauDynamique = std::vector<T>;
  static constexpr std::int32_t Pas = 6;

  TEMPLATE_ENSEMBLE() = default;
  TEMPLATE_ENSEMBLE(std::initializer_list<T> valeurs) { AjouterValeurs(valeurs); }

  std::int32_t Nombre() const { return Elements_.Nombre(); }
  std::int32_t Capacite() const { return Elements_.Capacite(); }

  // Inserts the value at its place when absent; true when added.
  bool Ajouter(const T& valeur) {
    std::int32_t position;
    if (Rechercher(valeur, position)) return false;
    Elements_.Inserer(position, valeur);
    return true;
  }
  void AjouterValeurs(std::span<const T> valeurs) {
    for (const T& v : valeurs) Ajouter(v);
  }
  void AjouterValeurs(std::initializer_list<T> valeurs) { AjouterValeurs(std::span<const T>(valeurs.begin(), valeurs.size())); }

  // Union in place; answers the number of elements added.
  std::int32_t AjouterEnsemble(const TEMPLATE_ENSEMBLE& autre) {
    const std::int32_t n = Nombre();
    if (autre.Nombre() == 0) return 0;
    auto fusion = std::make_shared<std::vector<T>>(static_cast<std::size_t>(n + autre.Nombre()));
    std::int32_t i = 0, j = 0, k = 0;
    while (i < n && j < autre.Nombre()) {
      const int c = Ordre::Comparer(Elements_[i], autre.Elements_[j]);
      if (c < 0) {
        (*fusion)[static_cast<std::size_t>(k++)] = Elements_[i++];
      } else if (c > 0) {
        (*fusion)[static_cast<std::size_t>(k++)] = autre.Elements_[j++];
      } else {
        (*fusion)[static_cast<std::size_t>(k++)] = Elements_[i++];
        ++j;
      }
    }
    while (i < n) (*fusion)[static_cast<std::size_t>(k++)] = Elements_[i++];
    while (j < autre.Nombre()) (*fusion)[static_cast<std::size_t>(k++)] = autre.Elements_[j++];
    const std::int32_t ajoutes = k - n;
    Elements_.Prendre(std::move(fusion), k);
    return ajoutes;
  }
  // Difference in place; answers the number of elements removed.
  std::int32_t RetirerEnsemble(const TEMPLATE_ENSEMBLE& autre) {
    const std::int32_t n = Nombre();
    if (n == 0 || autre.Nombre() == 0) return 0;
    if (&autre == this) {
      Vider();
      return n;
    }
    T* e = Elements_.PourEcrire();
    std::int32_t garde = 0;
    std::int32_t depuis = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      std::int32_t position;
      const bool trouve = autre.Rechercher(e[i], position, depuis);
      depuis = position;
      if (!trouve) e[garde++] = e[i];
    }
    Elements_.Tronquer(garde);
    return n - garde;
  }
  // Intersection in place.
  void Intersecter(const TEMPLATE_ENSEMBLE& autre) {
    const std::int32_t n = Nombre();
    if (&autre == this || n == 0) return;
    T* e = Elements_.PourEcrire();
    std::int32_t i = 0, j = 0, garde = 0;
    while (i < n && j < autre.Nombre()) {
      const int c = Ordre::Comparer(e[i], autre.Elements_[j]);
      if (c < 0) {
        ++i;
      } else if (c > 0) {
        ++j;
      } else {
        e[garde++] = e[i++];
        ++j;
      }
    }
    Elements_.Tronquer(garde);
  }

  // Removes the value; its former position, or -(Nombre + 1) when absent.
  std::int32_t Supprimer(const T& valeur) {
    std::int32_t position;
    if (!Rechercher(valeur, position)) return -(Nombre() + 1);
    Extraire(position);
    return position;
  }
  // Removes the element at the index (negative from the end) and answers it.
  T Extraire(std::int32_t index) { return Elements_.Extraire(index < 0 ? index + Nombre() : index); }
  bool Contient(const T& valeur) const {
    std::int32_t position;
    return Nombre() != 0 && Rechercher(valeur, position);
  }
  // Position of the value, or -(Nombre + 1) when absent.
  std::int32_t Position(const T& valeur) const {
    std::int32_t position;
    return Rechercher(valeur, position) ? position : -(Nombre() + 1);
  }
  // Binary search from a position; true when found; the position is the match or the
  // insertion place.
  bool Rechercher(const T& valeur, std::int32_t& position, std::int32_t depuis = 0) const {
    std::int32_t bas = depuis;
    std::int32_t haut = Nombre() - 1;
    while (bas <= haut) {
      const std::int32_t milieu = (bas + haut) / 2;
      const int c = Ordre::Comparer(valeur, Elements_[milieu]);
      if (c > 0) {
        bas = milieu + 1;
      } else if (c == 0) {
        position = milieu;
        return true;
      } else {
        haut = milieu - 1;
      }
    }
    position = bas;
    return false;
  }

  const T& Element(std::int32_t index) const {
    if (index < 0) index += Nombre();
    if (index < 0 || index >= Nombre()) throw EErreurEtendue();
    return Elements_[index];
  }
  const T& operator[](std::int32_t index) const { return Element(index); }
  // Same count and same elements.
  bool Egal(const TEMPLATE_ENSEMBLE& autre) const {
    if (Nombre() != autre.Nombre()) return false;
    for (std::int32_t i = 0; i < Nombre(); ++i)
      if (Ordre::Comparer(Elements_[i], autre.Elements_[i]) != 0) return false;
    return true;
  }

  void Vider() { Elements_.Vider(); }
  void Copier(const TEMPLATE_ENSEMBLE& autre) { Elements_.Copier(autre.Elements_); }
  TTableauDynamique VersTableauDynamique() const { return Elements_.VersTableauDynamique(); }
  TPossede<TIterateurEnsembleFwd<T>> CreerIterateur() const {
    return CreerPossede<TIterateurEnsembleFwd<T>>(Elements_.Partage(), Nombre());
  }

 private:
  detail::TElementsComptes<T, Pas> Elements_;
};

}  // namespace brevanor
