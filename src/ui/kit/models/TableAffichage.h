#pragma once
// The display tables: small in-memory tables of records that a display fills, sorts and reads
// by rank, written once as a template over the record type. A table numbers its records from 1
// (a deleted number is free and taken again, the largest first), tells its hooks of every
// change in the order they were attached, and its indexes are such hooks: each keeps the table's
// numbers sorted by its comparison, unique or not, ascending or descending, found again by
// position. An iterator walks the numbers in use; a cursor walks an index in its order and keeps
// its way when the table changes under it. A table is declared by a class deriving from
// TTableAffichage<R> that attaches its indexes (TableAffichageGroupes.h holds the groups' two).
//
// Comparisons answer negative, zero or positive; the record texts they read may be computed on
// first read (mutable fields of the record), so a comparison takes its records as const.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "core/objects/Comparateurs.h"

namespace brevanor {

template <class R>
class TTableAffichage;

// What a table tells of its changes. The Peut... questions may refuse (false); the others are
// told once the change is made. Only active hooks are asked and told.
template <class R>
class THookTableAffichage {
 public:
  virtual ~THookTableAffichage() = default;
  virtual bool PeutAjouter(const R&) { return true; }
  virtual void Ajoute(std::uint32_t) {}
  virtual bool PeutModifier(std::uint32_t, const R&) { return true; }
  virtual void Modifie(std::uint32_t) {}
  virtual bool PeutSupprimer(std::uint32_t) { return true; }
  virtual void Supprime(std::uint32_t) {}
  // The table lets go of the hook (the table frees its hooks itself).
  virtual void Liberer() {}
  // The table was emptied.
  virtual void Vide() {}
  virtual void SetActif(bool actif) { Actif = actif; }
  bool EstActif() const { return Actif; }

 protected:
  bool Actif = true;
};

// An index: the table's numbers sorted by a comparison of their records (linear searches).
// Positions count from 1.
template <class R>
class TIndexTableAffichage : public THookTableAffichage<R> {
 public:
  using TComparaison = std::function<int(const R&, const R&)>;
  TIndexTableAffichage(TTableAffichage<R>& table, bool unique, TComparaison comparaison, bool descendant)
      : Table(table), Unique(unique), Descendant(descendant), Comparaison(std::move(comparaison)) {}

  // True with the number of the record whose key equals the record's; false and 0 otherwise.
  bool Chercher(const R& article, std::uint32_t& numero) {
    Placer(article, SansSaut);
    numero = DernierResultat == 0 ? Numeros[Insertion] : 0;
    return numero != 0;
  }
  // The number at the position; 0 when none is there.
  std::uint32_t NumeroALaPosition(std::uint32_t position) const {
    if (Numeros.empty() || position == 0 || position > Table.Nombre() || position > Numeros.size()) return 0;
    return Numeros[position - 1];
  }
  // The position of the number; 0 when absent.
  std::uint32_t PositionDeNumero(std::uint32_t numero) const {
    const auto it = std::find(Numeros.begin(), Numeros.end(), numero);
    return it == Numeros.end() ? 0 : static_cast<std::uint32_t>(it - Numeros.begin()) + 1;
  }
  std::uint32_t Nombre() const { return static_cast<std::uint32_t>(Numeros.size()); }
  // Sorts every number in use again; a unique index meeting two equal keys ends inactive and
  // empty (false).
  bool Reconstruire();

  bool PeutAjouter(const R& article) override {
    Placer(article, SansSaut);
    return DernierResultat != 0 || !Unique;
  }
  void Ajoute(std::uint32_t numero) override {
    Numeros.insert(Numeros.begin() + static_cast<std::ptrdiff_t>(std::min(Insertion, Numeros.size())), numero);
  }
  bool PeutModifier(std::uint32_t numero, const R& article) override;
  void Modifie(std::uint32_t numero) override;
  void Supprime(std::uint32_t numero) override {
    const auto it = std::find(Numeros.begin(), Numeros.end(), numero);
    if (it != Numeros.end()) Numeros.erase(it);
  }
  void Vide() override { Numeros.clear(); }
  void SetActif(bool actif) override {
    if (actif == this->Actif) return;
    this->Actif = actif;
    if (actif)
      (void)Reconstruire();
    else
      Numeros.clear();
  }

 private:
  static constexpr std::size_t SansSaut = static_cast<std::size_t>(-1);
  int Comparer(const R& a, const R& b) const {
    const int r = Comparaison(a, b);
    return Descendant ? -r : r;
  }
  // The place of the record: the first number whose record compares greater than or equal to
  // it (the one at position saut + 1 skipped), kept as the insertion index (from 0, in the
  // numbers without the skipped one) with the last comparison's result (0: an equal key there).
  void Placer(const R& article, std::size_t saut);

  TTableAffichage<R>& Table;
  std::vector<std::uint32_t> Numeros;
  bool Unique;
  bool Descendant;
  TComparaison Comparaison;
  // The change in progress: the number's index before the change (none: SansSaut) and its
  // insertion index.
  std::size_t Ancienne = SansSaut;
  std::size_t Insertion = 0;
  int DernierResultat = 1;
};

template <class R>
class TTableAffichage {
 public:
  TTableAffichage() { Vider(); }
  virtual ~TTableAffichage() {
    for (auto& h : Hooks) h->Liberer();
    Hooks.clear();
    Vider();
  }
  TTableAffichage(const TTableAffichage&) = delete;
  TTableAffichage& operator=(const TTableAffichage&) = delete;

  // Every active hook is told, then the records and free numbers go.
  void Vider() {
    for (auto& h : Hooks)
      if (h->EstActif()) h->Vide();
    Libres.clear();
    Articles.clear();
    Compte = 0;
  }
  // The count grows by one: the largest free number, else the new count (the records made
  // room for five more when full).
  std::uint32_t NouveauNumero() {
    ++Compte;
    if (!Libres.empty()) {
      const std::uint32_t n = *Libres.rbegin();
      Libres.erase(std::prev(Libres.end()));
      return n;
    }
    if (Articles.size() < Compte) Articles.resize(Compte + 5);
    return Compte;
  }
  std::uint32_t Nombre() const { return Compte; }
  // The highest number ever given and not given back by Vider.
  std::uint32_t NumeroMax() const { return Compte + static_cast<std::uint32_t>(Libres.size()); }
  bool Existe(std::uint32_t numero) const { return numero != 0 && numero <= NumeroMax() && !Libres.contains(numero); }
  // The record; false and an empty record when the number holds none.
  bool Lire(std::uint32_t numero, R& article) const {
    if (!Existe(numero)) {
      article = R{};
      return false;
    }
    article = Articles[numero - 1];
    return true;
  }
  // The record of a number in use, read in place (nil when none).
  const R* Article(std::uint32_t numero) const { return Existe(numero) ? &Articles[numero - 1] : nullptr; }
  // Asks every active hook, then stores the record under a new number and tells them.
  bool Ajouter(const R& article, std::uint32_t& numero) {
    numero = 0;
    for (auto& h : Hooks)
      if (h->EstActif() && !h->PeutAjouter(article)) return false;
    numero = NouveauNumero();
    Articles[numero - 1] = article;
    for (auto& h : Hooks)
      if (h->EstActif()) h->Ajoute(numero);
    return true;
  }
  // Refused for a number without record or when a hook refuses; else the record replaced.
  bool Modifier(std::uint32_t numero, const R& article) {
    if (!Existe(numero)) return false;
    for (auto& h : Hooks)
      if (h->EstActif() && !h->PeutModifier(numero, article)) return false;
    Articles[numero - 1] = article;
    for (auto& h : Hooks)
      if (h->EstActif()) h->Modifie(numero);
    return true;
  }
  // The number becomes free (taken again by the next NouveauNumero); refused for a number
  // without record or when a hook refuses.
  bool Supprimer(std::uint32_t numero) {
    if (!Existe(numero)) return false;
    for (auto& h : Hooks)
      if (h->EstActif() && !h->PeutSupprimer(numero)) return false;
    Articles[numero - 1] = R{};
    Libres.insert(numero);
    --Compte;
    for (auto& h : Hooks)
      if (h->EstActif()) h->Supprime(numero);
    return true;
  }

  // The numbers in use, increasing (0 before the first).
  class Iterateur {
   public:
    explicit Iterateur(const TTableAffichage& table) : Table(table) {}
    bool Suivant() {
      do ++Courant;
      while (Table.Libres.contains(Courant));
      return Courant <= Table.NumeroMax();
    }
    std::uint32_t Numero() const { return Courant; }

   private:
    const TTableAffichage& Table;
    std::uint32_t Courant = 0;
  };
  std::unique_ptr<Iterateur> CreerIterateur() const { return std::make_unique<Iterateur>(*this); }

  // An index attached as the last hook, owned by the table.
  TIndexTableAffichage<R>* AjouterIndex(bool unique, typename TIndexTableAffichage<R>::TComparaison comparaison,
                                        bool descendant = false) {
    auto index = std::make_unique<TIndexTableAffichage<R>>(*this, unique, std::move(comparaison), descendant);
    TIndexTableAffichage<R>* i = index.get();
    Hooks.push_back(std::move(index));
    return i;
  }
  // A hook of another kind attached last, owned by the table.
  template <class H>
  H* AjouterHook(std::unique_ptr<H> hook) {
    H* h = hook.get();
    Hooks.push_back(std::move(hook));
    return h;
  }

 private:
  std::vector<R> Articles;  // number N is element N - 1
  std::vector<std::unique_ptr<THookTableAffichage<R>>> Hooks;
  std::set<std::uint32_t> Libres;
  std::uint32_t Compte = 0;
};

// A walk in an index's order that keeps its way when records move: after a record of the walk
// moved behind it, the walk goes on from where that record now stands, and ends when it moved
// before.
template <class R>
class TCurseurIndex {
 public:
  void Ouvrir(TIndexTableAffichage<R>& index, const TTableAffichage<R>& table) {
    Index = &index;
    Table = &table;
    Position = 1;
    Courant = index.NumeroALaPosition(1);
    Etat = 0;
  }
  // The next record in index order (copied when true).
  bool Suivant(R& article) {
    if (Index == nullptr || Etat == 2) return false;
    if (Etat == 0) {
      Etat = 1;
      if (Courant == 0 || !Table->Lire(Courant, article)) return Finir();
      return true;
    }
    if (Table->Nombre() == 0 || Courant == 0) return Finir();
    std::uint32_t p = Index->NumeroALaPosition(Position) == Courant ? Position : Index->PositionDeNumero(Courant);
    if (p < Position) return Finir();
    Position = p;
    if (Position >= Table->Nombre()) return Finir();
    ++Position;
    Courant = Index->NumeroALaPosition(Position);
    if (Courant == 0 || !Table->Lire(Courant, article)) return Finir();
    return true;
  }
  std::uint32_t Numero() const { return Etat == 1 ? Courant : 0; }

 private:
  bool Finir() {
    Courant = 0;
    Etat = 2;
    return false;
  }
  TIndexTableAffichage<R>* Index = nullptr;
  const TTableAffichage<R>* Table = nullptr;
  std::uint32_t Position = 0;
  std::uint32_t Courant = 0;
  std::uint8_t Etat = 0;  // 0 not started, 1 walking, 2 ended
};

// ---- The index's members

template <class R>
void TIndexTableAffichage<R>::Placer(const R& article, std::size_t saut) {
  Insertion = 0;
  DernierResultat = 1;
  std::size_t rang = 0;  // index in the numbers without the skipped one
  for (std::size_t i = 0; i < Numeros.size(); ++i) {
    if (i == saut) continue;
    const R* present = Table.Article(Numeros[i]);
    const int r = present != nullptr ? Comparer(*present, article) : 1;
    if (r >= 0) {
      Insertion = rang;
      DernierResultat = r;
      return;
    }
    ++rang;
  }
  Insertion = rang;
}

template <class R>
bool TIndexTableAffichage<R>::PeutModifier(std::uint32_t numero, const R& article) {
  const R* present = Table.Article(numero);
  const std::uint32_t position = PositionDeNumero(numero);
  if (present != nullptr && position != 0 && Comparer(*present, article) == 0) {
    Ancienne = SansSaut;
    Insertion = SansSaut;
    DernierResultat = 1;
    return true;
  }
  Ancienne = position == 0 ? SansSaut : position - 1;
  Placer(article, Ancienne);
  // The key equal to the record's own former one is not a duplicate.
  return DernierResultat != 0 || !Unique;
}

template <class R>
void TIndexTableAffichage<R>::Modifie(std::uint32_t numero) {
  if (Ancienne == Insertion) return;  // no move (both unset when the key stayed)
  if (Ancienne != SansSaut && Ancienne < Numeros.size())
    Numeros.erase(Numeros.begin() + static_cast<std::ptrdiff_t>(Ancienne));
  if (Insertion == SansSaut) return;
  Numeros.insert(Numeros.begin() + static_cast<std::ptrdiff_t>(std::min(Insertion, Numeros.size())), numero);
}

template <class R>
bool TIndexTableAffichage<R>::Reconstruire() {
  Numeros.clear();
  auto it = Table.CreerIterateur();
  while (it->Suivant()) {
    const R* article = Table.Article(it->Numero());
    if (article == nullptr) continue;
    Placer(*article, SansSaut);
    if (DernierResultat == 0 && Unique) {
      Numeros.clear();
      this->Actif = false;
      return false;
    }
    Ajoute(it->Numero());
  }
  return true;
}

}  // namespace brevanor
