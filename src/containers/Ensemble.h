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

  std::int32_t Nombre() const { return Nombre_; }
  std::int32_t Capacite() const { return Elements_.Capacite(); }

  // Inserts the value at its place when absent; true when added.
  bool Ajouter(const T& valeur) {
    std::int32_t position;
    if (Rechercher(valeur, position)) return false;
    InsererALaPosition(position, valeur);
    return true;
  }
  void AjouterValeurs(std::span<const T> valeurs) {
    for (const T& v : valeurs) Ajouter(v);
  }
  void AjouterValeurs(std::initializer_list<T> valeurs) { AjouterValeurs(std::span<const T>(valeurs.begin(), valeurs.size())); }

  // Union in place; answers the number of elements added.
  std::int32_t AjouterEnsemble(const TEMPLATE_ENSEMBLE& autre) {
    if (autre.Nombre_ == 0) return 0;
    auto fusion = std::make_shared<std::vector<T>>(static_cast<std::size_t>(Nombre_ + autre.Nombre_));
    std::int32_t i = 0, j = 0, k = 0;
    while (i < Nombre_ && j < autre.Nombre_) {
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
    while (i < Nombre_) (*fusion)[static_cast<std::size_t>(k++)] = Elements_[i++];
    while (j < autre.Nombre_) (*fusion)[static_cast<std::size_t>(k++)] = autre.Elements_[j++];
    const std::int32_t ajoutes = k - Nombre_;
    Elements_.Prendre(std::move(fusion));
    Nombre_ = k;
    return ajoutes;
  }
  // Difference in place; answers the number of elements removed.
  std::int32_t RetirerEnsemble(const TEMPLATE_ENSEMBLE& autre) {
    if (Nombre_ == 0 || autre.Nombre_ == 0) return 0;
    if (&autre == this) {
      const std::int32_t n = Nombre_;
      Vider();
      return n;
    }
    Elements_.RendreUnique();
    std::int32_t garde = 0;
    std::int32_t depuis = 0;
    for (std::int32_t i = 0; i < Nombre_; ++i) {
      std::int32_t position;
      const bool trouve = autre.Rechercher(Elements_[i], position, depuis);
      depuis = position;
      if (!trouve) Elements_[garde++] = Elements_[i];
    }
    const std::int32_t retires = Nombre_ - garde;
    for (std::int32_t i = garde; i < Nombre_; ++i) Elements_[i] = T{};
    Nombre_ = garde;
    return retires;
  }
  // Intersection in place.
  void Intersecter(const TEMPLATE_ENSEMBLE& autre) {
    if (&autre == this || Nombre_ == 0) return;
    Elements_.RendreUnique();
    std::int32_t i = 0, j = 0, garde = 0;
    while (i < Nombre_ && j < autre.Nombre_) {
      const int c = Ordre::Comparer(Elements_[i], autre.Elements_[j]);
      if (c < 0) {
        ++i;
      } else if (c > 0) {
        ++j;
      } else {
        Elements_[garde++] = Elements_[i++];
        ++j;
      }
    }
    for (std::int32_t k = garde; k < Nombre_; ++k) Elements_[k] = T{};
    Nombre_ = garde;
  }

  // Removes the value; its former position, or -(Nombre + 1) when absent.
  std::int32_t Supprimer(const T& valeur) {
    std::int32_t position;
    if (!Rechercher(valeur, position)) return -(Nombre_ + 1);
    Extraire(position);
    return position;
  }
  // Removes the element at the index (negative from the end) and answers it.
  T Extraire(std::int32_t index) {
    if (index < 0) index += Nombre_;
    Elements_.RendreUnique();
    T* e = Elements_.Donnees();
    T resultat = std::move(e[index]);
    for (std::int32_t i = index; i + 1 < Nombre_; ++i) e[i] = std::move(e[i + 1]);
    --Nombre_;
    e[Nombre_] = T{};
    return resultat;
  }
  bool Contient(const T& valeur) const {
    std::int32_t position;
    return Nombre_ != 0 && Rechercher(valeur, position);
  }
  // Position of the value, or -(Nombre + 1) when absent.
  std::int32_t Position(const T& valeur) const {
    std::int32_t position;
    return Rechercher(valeur, position) ? position : -(Nombre_ + 1);
  }
  // Binary search from a position; true when found; the position is the match or the
  // insertion place.
  bool Rechercher(const T& valeur, std::int32_t& position, std::int32_t depuis = 0) const {
    std::int32_t bas = depuis;
    std::int32_t haut = Nombre_ - 1;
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
    if (index < 0) index += Nombre_;
    if (index < 0 || index >= Nombre_) throw EErreurEtendue();
    return Elements_[index];
  }
  const T& operator[](std::int32_t index) const { return Element(index); }
  // Same count and same elements.
  bool Egal(const TEMPLATE_ENSEMBLE& autre) const {
    if (Nombre_ != autre.Nombre_) return false;
    for (std::int32_t i = 0; i < Nombre_; ++i)
      if (Ordre::Comparer(Elements_[i], autre.Elements_[i]) != 0) return false;
    return true;
  }

  void Vider() {
    Elements_.Liberer();
    Nombre_ = 0;
  }
  void Copier(const TEMPLATE_ENSEMBLE& autre) {
    if (&autre == this) {
      Elements_.RendreUnique();
      return;
    }
    Nombre_ = autre.Nombre_;
    Elements_.CopierDepuis(autre.Elements_);
  }
  TTableauDynamique VersTableauDynamique() const { return Elements_.Premiers(Nombre_); }
  TPossede<TIterateurEnsembleFwd<T>> CreerIterateur() const {
    return CreerPossede<TIterateurEnsembleFwd<T>>(Elements_.Partage(), Nombre_);
  }

 private:
  void InsererALaPosition(std::int32_t position, const T& valeur) {
    if (Nombre_ == Elements_.Capacite())
      Elements_.Redimensionner(Nombre_ + Pas, Nombre_);
    else
      Elements_.RendreUnique();
    T* e = Elements_.Donnees();
    for (std::int32_t i = Nombre_; i > position; --i) e[i] = std::move(e[i - 1]);
    e[position] = valeur;
    ++Nombre_;
  }

  detail::TTableauPartage<T> Elements_;
  std::int32_t Nombre_ = 0;
};

}  // namespace brevanor
