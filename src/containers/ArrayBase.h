#pragma once
// The typed arrays: the options and every operation common to the storage variants.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "containers/ArrayInterface.h"
#include "containers/ArrayIterateur.h"
#include "containers/ArrayLecture.h"
#include "platform/Conversion.h"

namespace brevanor {

template <class M>
class TCustomArrayOf : public TCustomArray, public IArrayOf<M>, public ITracable {
 public:
  using TMethodes = M;
  using E = typename M::TElement;
  static const TClasse& ClasseStatique() {
    static constinit const TClasse classe{"_CUSTOM_ARRAY_CLASS_", detail::AccesParent<TCustomArray>(), nullptr,
                                          detail::InterfacesDe<TCustomArrayOf, ISerializable, ITracable>::entrees};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  // A page size below 1 is taken as 1: it divides every capacity.
  TCustomArrayOf(std::int32_t elementsParPage, bool dynamique, bool libererElements, bool temporaire)
      : TCustomArray(temporaire),
        FElementsParPage(elementsParPage < 1 ? 1 : elementsParPage),
        FDynamique(dynamique),
        FLibererElements(libererElements) {}

  // A new plain array of the instance (the data kernel's fields make their columns with it).
  // A member template, so that the explicit instantiation of an instance without it leaves
  // it out (clang 14 instantiates constrained plain members there).
  template <class N = M>
  static TCustomArrayOf* CreerTableau(std::int32_t elementsParPage, bool dynamique, bool libererElements,
                                      bool temporaire) requires N::AvecCreerTableau {
    return Creer<typename N::TTableau>(elementsParPage, dynamique, libererElements, temporaire);
  }

  // An owning array releases what it still holds before it goes.
  void AvantDestruction() override {
    if (FLibererElements) Vider();
    TCustomArray::AvantDestruction();
  }

  TArrayIteratorOf<M>* CreerIterateur() requires M::AvecIterateur {
    return Creer<TArrayIteratorOf<M>>(static_cast<IArrayOf<M>*>(this));
  }

  // --- Options -------------------------------------------------------------------------
  std::int32_t GetElementsParPage() const { return FElementsParPage; }
  bool GetDynamique() const { return FDynamique; }
  bool GetLibererElements() const { return FLibererElements; }

  bool GetAvecDoublons() const override { return FAvecDoublons; }
  // Turning the option off fails silently while two elements compare equal.
  void SetAvecDoublons(bool b) override {
    if (b == FAvecDoublons) return;
    if (b || !ContientDoublons()) FAvecDoublons = b;
  }
  bool GetToujoursTrie() const override { return FToujoursTrie; }
  void SetToujoursTrie(bool b) override {
    if (b == FToujoursTrie) return;
    FToujoursTrie = b;
    if (b && NombreElements() > 0) {
      Compacter();
      Trier();
    }
  }
  bool GetTriInverse() const override { return FTriInverse; }
  void SetTriInverse(bool b) override {
    if (b == FTriInverse) return;
    FTriInverse = b;
    if (FToujoursTrie) Trier();
  }
  std::int32_t GetCritereComparaison() const override { return FCritereComparaison; }
  void SetCritereComparaison(std::int32_t v) override {
    if (v == FCritereComparaison) return;
    FCritereComparaison = v;
    if (FToujoursTrie) Trier();
  }
  TObject* GetParametreComparaison() const override { return FParametreComparaison; }
  void SetParametreComparaison(TObject* o) override {
    if (o == FParametreComparaison) return;
    FParametreComparaison = o;
    if (FToujoursTrie) Trier();
  }
  // A stored bound, written and read with the array; nothing enforces it.
  std::int32_t GetNombreMaximumElements() const override { return FNombreMaximumElements; }
  void SetNombreMaximumElements(std::int32_t n) override { FNombreMaximumElements = n; }

  // --- Slot primitives of the storage variants -----------------------------------------
  std::int32_t NombreElements() const override = 0;
  // Slot of an index (-1 for a negative index or an empty array).
  virtual std::int32_t Emplacement(std::int32_t i) const = 0;
  // Index of a slot (for a free slot, the index of the last element before it).
  virtual std::int32_t Rang(std::int32_t s) const = 0;
  // Cuts the capacity to the contents.
  virtual void Ajuster() = 0;
  // Frees an occupied slot; its element is not released.
  virtual void LibererEmplacement(std::int32_t s) = 0;
  // True for a slot holding no element (also outside the capacity).
  virtual bool EmplacementLibre(std::int32_t s) const = 0;
  virtual std::int32_t PremierEmplacementLibre() const = 0;
  virtual std::int32_t EmplacementLibreSuivant(std::int32_t s) const = 0;
  // The content of a slot; the zero value outside the storage.
  virtual E GetElement(std::int32_t s) const = 0;

  // Stores into a slot, growing the capacity when needed. An element it replaces in an
  // owning array is released when it differs and no other slot holds it. A store that
  // leaves a free slot below the last element switches ToujoursTrie off.
  void SetElement(const E& valeur, std::int32_t s) {
    if (s < 0) return;
    if (FLibererElements && !EmplacementLibre(s)) {
      E ancien = GetElement(s);
      if (ComparerValeurs(ancien, valeur) != 0 && !AutreOccurrence(ancien, s)) LibererElement(ancien);
    }
    Placer(valeur, s);
    VerifierTri();
  }

  E ElementDeRang(std::int32_t i) const override { return GetElement(Emplacement(i)); }
  void SetElementDeRang(std::int32_t i, const E& valeur) override { SetElement(valeur, Emplacement(i)); }

  // Closes slot p - 1: the following elements move down by one. True when the slot held
  // an element. Nothing is released.
  virtual bool FermerEmplacement(std::int32_t p) {
    const std::int32_t s = p - 1;
    const std::int32_t dernier = DernierOccupe();
    if (s < 0 || s >= NombreTotalElements() || s > dernier) return false;
    const bool occupe = !EmplacementLibre(s);
    for (std::int32_t t = s; t < dernier; ++t) {
      if (EmplacementLibre(t + 1)) {
        LibererSansRelacher(t);
      } else {
        Placer(GetElement(t + 1), t);
      }
    }
    LibererSansRelacher(dernier);
    return occupe;
  }

  // Opens slot s: the elements from s up to the next free slot move up by one. False when
  // s is outside the capacity.
  virtual bool OuvrirEmplacement(std::int32_t s) {
    if (s < 0 || s >= NombreTotalElements()) return false;
    const std::int32_t libre = EmplacementLibreSuivant(s - 1);
    for (std::int32_t t = libre - 1; t >= s; --t) Placer(GetElement(t), t + 1);
    return true;
  }

  // Releases an element that leaves an owning array.
  virtual void LibererElement(E& valeur) { M::LibererElement(valeur); }

  // --- Operations ----------------------------------------------------------------------
  // Compares a value with the element at a position: -2 for a free slot, otherwise -1, 0
  // or 1 (negated when TriInverse is on).
  std::int8_t ComparerElement(const E& valeur, std::int32_t position, bool parEmplacement) const override {
    const std::int32_t s = parEmplacement ? position : Emplacement(position);
    if (EmplacementLibre(s)) return -2;
    const std::int8_t c = ComparerValeurs(valeur, GetElement(s));
    return FTriInverse ? static_cast<std::int8_t>(-c) : c;
  }

  // Kept sorted: binary search (depart ignored); position is the index found, or where
  // the value would go. Otherwise: linear search from index depart + 1; position -1 when
  // not found.
  bool Rechercher(const E& valeur, std::int32_t& position, std::int32_t depart) const override {
    position = -1;
    const std::int32_t n = NombreElements();
    if (FToujoursTrie) {
      std::int32_t bas = 0;
      std::int32_t haut = n + 1;
      std::int32_t c = -1;
      while (bas + 1 < haut) {
        const std::int32_t milieu = bas + (haut - bas) / 2;
        c = ComparerElement(valeur, milieu - 1, false);
        if (c <= 0) haut = milieu;
        if (c >= 0) bas = milieu;
      }
      position = haut - 1;
      return c == 0;
    }
    std::int32_t i = std::max(depart + 1, 0);
    if (i >= n) return false;
    const std::int32_t capacite = NombreTotalElements();
    for (std::int32_t s = Emplacement(i); i < n && s < capacite; ++s) {
      if (EmplacementLibre(s)) continue;
      if (ComparerElement(valeur, s, true) == 0) {
        position = i;
        return true;
      }
      ++i;
    }
    return false;
  }

  // The same searching backwards from index fin - 1 (fin -1: from the last element).
  bool RechercherDepuisFin(const E& valeur, std::int32_t& position, std::int32_t fin) const override {
    position = -1;
    if (FToujoursTrie) return Rechercher(valeur, position, -1);
    const std::int32_t n = NombreElements();
    if (fin == -1 || fin > n) fin = n;
    std::int32_t i = fin - 1;
    if (i < 0) return false;
    for (std::int32_t s = Emplacement(i); i >= 0 && s >= 0; --s) {
      if (EmplacementLibre(s)) continue;
      if (ComparerElement(valeur, s, true) == 0) {
        position = i;
        return true;
      }
      --i;
    }
    return false;
  }

  bool Contient(const E& valeur) const override {
    std::int32_t p = -1;
    return Rechercher(valeur, p, -1);
  }

  // Where Ajouter puts a value: the first free slot, or the sorted place.
  std::int32_t PositionInsertion(const E& valeur) const {
    if (!FToujoursTrie) return PremierEmplacementLibre();
    if (NombreElements() == 0) return 0;
    std::int32_t p = -1;
    Rechercher(valeur, p, -1);
    return p;
  }

  // The slot where the value went, or -1 when refused (a duplicate while AvecDoublons is off).
  std::int32_t Ajouter(const E& valeur) override {
    std::int32_t p = -1;
    if (!FAvecDoublons && Rechercher(valeur, p, -1)) return -1;
    p = PositionInsertion(valeur);
    if (EmplacementLibre(p)) {
      SetElement(valeur, p);
    } else {
      Inserer(valeur, p, true);
    }
    return p;
  }

  // Puts a value at a position, moving the following elements up; checks neither the
  // duplicates nor the order.
  void Inserer(const E& valeur, std::int32_t position, bool parEmplacement) override {
    std::int32_t s = position;
    if (!parEmplacement) {
      s = Emplacement(position);
      if (s < 0) {
        Ajouter(valeur);
        return;
      }
    }
    if (s < 0) return;
    if (DernierOccupe() == NombreTotalElements() - 1) SetNombreTotalElements(NombreTotalElements() + 1);
    OuvrirEmplacement(s);
    SetElement(valeur, s);
  }

  // Removes one element equal to the value (the first in index order, or the one the
  // binary search meets).
  bool Supprimer(const E& valeur) override {
    std::int32_t p = -1;
    if (!Rechercher(valeur, p, -1)) return false;
    SupprimerEnPosition(p, false);
    return true;
  }

  // Removes the element at a position. A kept-sorted array closes the slot, so that it
  // stays compact and its searches stay right; any other array leaves a free slot, which
  // the next Ajouter reuses. An owning array releases the element when no other slot
  // holds it.
  void SupprimerEnPosition(std::int32_t position, bool parEmplacement) override {
    std::int32_t s = position;
    if (!parEmplacement) {
      s = Emplacement(position);
      if (s < 0) return;
    }
    if (FToujoursTrie) {
      SupprimerEtDecaler(s, true);
      return;
    }
    if (!EmplacementLibre(s)) {
      E e = GetElement(s);
      LibererEmplacement(s);
      Relacher(e);
    }
    if (FDynamique) Ajuster();
  }

  // Removes the element at a position by closing its slot; true when one was removed.
  bool SupprimerEtDecaler(std::int32_t position, bool parEmplacement) override {
    const std::int32_t s = parEmplacement ? position : Emplacement(position);
    if (s < 0) return false;
    const bool occupe = !EmplacementLibre(s);
    E e = occupe ? GetElement(s) : E{};
    const bool r = FermerEmplacement(s + 1);
    if (r) Relacher(e);
    return r;
  }

  // Exchanges the contents of two positions, a free slot counting as a content. Nothing
  // is released.
  void Echanger(std::int32_t position1, std::int32_t position2, bool parEmplacement) override {
    std::int32_t s1 = position1;
    std::int32_t s2 = position2;
    if (!parEmplacement) {
      s1 = Emplacement(position1);
      s2 = Emplacement(position2);
    }
    if (s1 < 0 || s2 < 0 || s1 == s2) return;
    const bool o1 = !EmplacementLibre(s1);
    const bool o2 = !EmplacementLibre(s2);
    const E e1 = o1 ? GetElement(s1) : E{};
    const E e2 = o2 ? GetElement(s2) : E{};
    if (o2) Placer(e2, s1);
    if (o1) Placer(e1, s2);
    if (o1 && !o2) LibererSansRelacher(s1);
    if (o2 && !o1) LibererSansRelacher(s2);
    VerifierTri();
  }

  // Moves the content of one position to another (meant for compact arrays); positions
  // are turned into slots first. Nothing is released.
  void Deplacer(std::int32_t de, std::int32_t vers, bool parEmplacement) override {
    if (de == vers) return;
    if (!parEmplacement) {
      de = Emplacement(de);
      vers = Emplacement(vers);
    }
    if (de < 0 || vers < 0) return;
    const bool occupe = !EmplacementLibre(de);
    const E e = occupe ? GetElement(de) : E{};
    FermerEmplacement(de + 1);
    if (vers > de) --vers;
    Inserer(e, vers, true);
    if (!occupe) LibererSansRelacher(vers);
  }

  // Closes every free slot below the last element; the elements keep their order.
  void Compacter() override {
    for (std::int32_t s = DernierOccupe(); s >= 0; --s) {
      if (!EmplacementLibre(s)) continue;
      FermerEmplacement(s + 1);
      s = std::min(s, DernierOccupe());
    }
  }

  // True when two elements compare equal (neighbours only when kept sorted).
  bool ContientDoublons() const {
    const std::vector<E> e = ListeElements();
    const std::size_t n = e.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
      if (FToujoursTrie) {
        if (ComparerValeurs(e[i], e[i + 1]) == 0) return true;
        continue;
      }
      for (std::size_t j = i + 1; j < n; ++j)
        if (ComparerValeurs(e[i], e[j]) == 0) return true;
    }
    return false;
  }

  void Trier() {
    const std::int32_t n = NombreElements();
    if (n > 1) TriRapide(0, n - 1);
  }

  // Quicksort over the indexes debut to fin, the middle element's value as pivot. Not
  // stable, but always the same order for the same input.
  void TriRapide(std::int32_t debut, std::int32_t fin) {
    while (debut < fin) {
      std::int32_t i = debut;
      std::int32_t j = fin;
      const E pivot = ElementDeRang(debut + (fin - debut) / 2);
      do {
        while (i < fin && ComparerElement(pivot, i, false) > 0) ++i;
        while (j > debut && ComparerElement(pivot, j, false) < 0) --j;
        if (i <= j) {
          Echanger(i, j, false);
          ++i;
          --j;
        }
      } while (i <= j);
      // The two parts are sorted independently: the smaller by recursion, the larger in
      // this loop, so that the depth stays logarithmic.
      if (j - debut < fin - i) {
        if (debut < j) TriRapide(debut, j);
        debut = i;
      } else {
        if (i < fin) TriRapide(i, fin);
        fin = j;
      }
    }
  }

  // Element by element (the other array's comparison values, raw order), then by count
  // (negated when this array's TriInverse is on).
  std::int8_t Comparer(TCustomArray* autre) override {
    const TCustomArrayOf* o = VersInstance(autre);
    const std::vector<E> a = ListeElements();
    const std::vector<E> b = o->ListeElements();
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      const std::int8_t c = Signe(M::Comparer(a[i], b[i], o->FCritereComparaison, o->FParametreComparaison));
      if (c != 0) return c;
    }
    const std::int8_t r = a.size() > b.size() ? 1 : (a.size() < b.size() ? -1 : 0);
    return FTriInverse ? static_cast<std::int8_t>(-r) : r;
  }

  // Removes every element (an owning array releases each once); the capacity becomes 0.
  void Vider() override {
    if (FLibererElements)
      for (std::int32_t s = NombreTotalElements() - 1; s >= 0; --s)
        if (!EmplacementLibre(s)) SupprimerEnPosition(s, true);
    SetNombreTotalElements(0);
  }

  void AjouterTableau(TCustomArray* autre) override {
    for (const E& e : VersInstance(autre)->ListeElements()) Ajouter(e);
  }
  void RetirerTableau(TCustomArray* autre) override {
    for (const E& e : VersInstance(autre)->ListeElements()) Supprimer(e);
  }

  // Empties this array, takes the source's options (not NombreMaximumElements) and copies
  // its elements into the same slots, each through the hook Copier with the context (its
  // Position set to the slot) when one is given.
  void Assigner(TCustomArray* source, TCustomParametre* contexte = nullptr) override {
    const TCustomArrayOf* src = VersInstance(source);
    if (src == this) return;
    Vider();
    FLibererElements = src->FLibererElements;
    FElementsParPage = src->FElementsParPage;
    FCritereComparaison = src->FCritereComparaison;
    FParametreComparaison = src->FParametreComparaison;
    FAvecDoublons = src->FAvecDoublons;
    FToujoursTrie = src->FToujoursTrie;
    FTriInverse = src->FTriInverse;
    FDynamique = src->FDynamique;
    const std::int32_t capacite = src->NombreTotalElements();
    SetNombreTotalElements(capacite);
    for (std::int32_t s = 0; s < capacite; ++s) {
      if (src->EmplacementLibre(s)) continue;
      if (contexte != nullptr) contexte->SetPosition(s);
      E copie = GetElement(s);
      M::Copier(src->GetElement(s), copie, contexte);
      SetElement(copie, s);
    }
  }

  // Header of the stream form, common to every variant: LibererElements, the plain
  // capacity, AvecDoublons, ToujoursTrie, ElementsParPage, Dynamique, CritereComparaison,
  // NombreMaximumElements (20 bytes in the binary formatters).
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* serialiseur) override {
    f->EcrireBooleen(FLibererElements);
    f->EcrireEntier(FNombreTotalElements);
    f->EcrireBooleen(FAvecDoublons);
    f->EcrireBooleen(FToujoursTrie);
    f->EcrireEntier(FElementsParPage);
    f->EcrireBooleen(FDynamique);
    f->EcrireEntier(FCritereComparaison);
    f->EcrireEntier(FNombreMaximumElements);
  }
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* serialiseur) override { LireEntete(f); }

  // --- Tracing -------------------------------------------------------------------------
  // The trace switch lives in a tracable object made on first use, whose interface
  // queries and counts go to the array.
  bool GetTraceActive() override { return Tracable()->GetTraceActive(); }
  void SetTraceActive(bool v) override { Tracable()->SetTraceActive(v); }
  std::string TracerProprietes(TCustomTraceur* traceur) override { return TracerOptions(traceur); }
  std::string TracerContenu(bool detaille, TCustomTraceur* traceur) override {
    return TracerElements(detaille, traceur);
  }
  std::string EnTexte() override { return EnTexte(false); }

  // Eight lines "name = value": the options, the capacity and the number of elements.
  virtual std::string TracerOptions(TCustomTraceur* traceur) {
    if (!GetTraceActive()) return {};
    if (traceur == nullptr) traceur = TraceurParDefaut();
    auto booleen = [](bool b) { return b ? "True" : "False"; };
    std::string r = traceur->EcrireValeur("LibererElements", booleen(FLibererElements));
    r += traceur->EcrireValeur("Dynamique", booleen(FDynamique));
    r += traceur->EcrireValeur("AvecDoublons", booleen(FAvecDoublons));
    r += traceur->EcrireValeur("ToujoursTrie", booleen(FToujoursTrie));
    r += traceur->EcrireValeur("TriInverse", booleen(FTriInverse));
    r += traceur->EcrireValeur("ElementsParPage", std::to_string(FElementsParPage));
    r += traceur->EcrireValeur("NombreTotalElements", std::to_string(NombreTotalElements()));
    r += traceur->EcrireValeur("NombreElements", std::to_string(NombreElements()));
    return r;
  }
  // Each element in index order, as a block of its own.
  virtual std::string TracerElements(bool detaille, TCustomTraceur* traceur) {
    if (!GetTraceActive()) return {};
    if (traceur == nullptr) traceur = TraceurParDefaut();
    std::string r;
    for (const E& e : ListeElements()) r += M::Tracer(e, detaille, traceur);
    return r;
  }
  // The class name, then the options and the elements one level deeper.
  std::string Tracer(bool detaille = false, TCustomTraceur* traceur = nullptr) override {
    return TracerBloc(*this, *this, detaille, traceur);
  }
  // The trace with the default tracer when avecTrace is set; empty text otherwise.
  virtual std::string EnTexte(bool avecTrace) { return avecTrace ? Tracer(false, TraceurParDefaut()) : std::string(); }
  // "NULL" for no array.
  static std::string EnTexte(TCustomArrayOf* tableau, bool avecTrace) {
    return tableau == nullptr ? std::string("NULL") : tableau->EnTexte(avecTrace);
  }

 protected:
  template <class>
  friend class TPagedArrayOf;

  // Stores into a slot with no release and no check of the order: the moves of the
  // slot primitives go through it.
  virtual void Placer(const E& valeur, std::int32_t s) = 0;
  // The last occupied slot, -1 when none.
  virtual std::int32_t DernierOccupe() const {
    const std::int32_t n = NombreElements();
    return n > 0 ? Emplacement(n - 1) : -1;
  }

  // Reads the header into the fields; answers the capacity read.
  std::int32_t LireEntete(IFormatter* f) {
    FLibererElements = detail::LireBooleenEntier(f);
    const std::int32_t capacite = detail::LireEntierEntier(f);
    FAvecDoublons = detail::LireBooleenEntier(f);
    FToujoursTrie = detail::LireBooleenEntier(f);
    const std::int32_t parPage = detail::LireEntierEntier(f);
    FDynamique = detail::LireBooleenEntier(f);
    FCritereComparaison = detail::LireEntierEntier(f);
    FNombreMaximumElements = detail::LireEntierEntier(f);
    if (parPage < 1 || capacite < 0) detail::ErreurLectureTableau();
    FElementsParPage = parPage;
    return capacite;
  }

  std::int8_t ComparerValeurs(const E& a, const E& b) const {
    return Signe(M::Comparer(a, b, FCritereComparaison, FParametreComparaison));
  }
  static std::int8_t Signe(std::int32_t c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

  // Frees a slot without releasing its element, then follows the contents when dynamic.
  void LibererSansRelacher(std::int32_t s) {
    LibererEmplacement(s);
    if (FDynamique) Ajuster();
  }

  // The releasing rule: an element leaving an owning array is released only when no slot
  // still holds an element equal to it.
  void Relacher(E& e) {
    if (!FLibererElements) return;
    std::int32_t p = -1;
    if (!Rechercher(e, p, -1)) LibererElement(e);
  }

  bool AutreOccurrence(const E& e, std::int32_t sauf) const {
    const std::int32_t capacite = NombreTotalElements();
    for (std::int32_t s = 0; s < capacite; ++s)
      if (s != sauf && !EmplacementLibre(s) && ComparerValeurs(e, GetElement(s)) == 0) return true;
    return false;
  }

  void VerifierTri() {
    if (FToujoursTrie && PremierEmplacementLibre() < NombreElements()) SetToujoursTrie(false);
  }

  // The elements in index order.
  std::vector<E> ListeElements() const {
    std::vector<E> r;
    const std::int32_t n = NombreElements();
    r.reserve(static_cast<std::size_t>(n));
    const std::int32_t capacite = NombreTotalElements();
    for (std::int32_t s = 0; s < capacite && static_cast<std::int32_t>(r.size()) < n; ++s)
      if (!EmplacementLibre(s)) r.push_back(GetElement(s));
    return r;
  }

  static TCustomArrayOf* VersInstance(TCustomArray* autre) {
    auto* o = dynamic_cast<TCustomArrayOf*>(autre);
    if (o == nullptr) throw platform::EConversionInvalide();
    return o;
  }

  TCustomTracable* Tracable() {
    if (!FTracable) FTracable.reset(Creer<TCustomTracable>(static_cast<ITracable*>(this), false));
    return FTracable.get();
  }

  TPossede<TCustomTracable> FTracable;
  std::int32_t FNombreTotalElements = 0;
  std::int32_t FElementsParPage;
  std::int32_t FCritereComparaison = 0;
  TObject* FParametreComparaison = nullptr;  // not owned
  std::int32_t FNombreMaximumElements = INT32_MAX;
  bool FAvecDoublons = true;
  bool FToujoursTrie = false;
  bool FTriInverse = false;
  bool FDynamique;
  bool FLibererElements;
};

}  // namespace brevanor
