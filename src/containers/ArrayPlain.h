#pragma once
// The typed arrays: the plain variant, one block of slots.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "containers/ArrayBase.h"
#include "containers/ArrayEmplacements.h"
#include "containers/ArrayOfBit.h"

namespace brevanor {

// The plain array: one block of slots, its capacity a multiple of ElementsParPage.
template <class M>
class TPlainArrayOf : public TCustomArrayOf<M> {
  using Base = TCustomArrayOf<M>;

 public:
  using E = typename M::TElement;
  static const TClasse& ClasseStatique() {
    static constinit const TClasse classe{"_ARRAY_CLASS_", detail::AccesParent<Base>(), nullptr};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  // The blank instance, as a stream reader creates it; its Lire makes it complete.
  TPlainArrayOf() : TPlainArrayOf(32, false, false) {}
  TPlainArrayOf(std::int32_t elementsParPage, bool dynamique, bool libererElements, bool temporaire = false)
      : Base(elementsParPage, dynamique, libererElements, temporaire) {}

  std::int32_t NombreTotalElements() const override { return this->FNombreTotalElements; }
  std::int32_t NombreElements() const override { return FNombreElements; }

  // The capacity becomes n rounded up to a whole number of pages; elements beyond it are
  // dropped without being released.
  void SetNombreTotalElements(std::int32_t n) override {
    if (n < 0) n = 0;
    if (n == this->FNombreTotalElements) return;
    const std::int32_t arrondi = detail::CapaciteEnPages(n, this->FElementsParPage);
    if (arrondi == this->FNombreTotalElements) return;
    Redimensionner(arrondi);
    FNombreElements = FOccupation->CompterBitsUn();
  }

  void Ajuster() override { SetNombreTotalElements(DernierOccupe() + 1); }

  bool EmplacementLibre(std::int32_t s) const override {
    return detail::EmplacementLibreCarte(FOccupation.get(), this->FNombreTotalElements, s);
  }
  std::int32_t PremierEmplacementLibre() const override {
    return detail::PremierEmplacementLibreCarte(FOccupation.get(), FNombreElements);
  }
  std::int32_t EmplacementLibreSuivant(std::int32_t s) const override {
    return detail::EmplacementLibreSuivantCarte(FOccupation.get(), this->FNombreTotalElements, s);
  }
  E GetElement(std::int32_t s) const override {
    if (s < 0 || static_cast<std::size_t>(s) >= FElements.size()) return E{};
    return FElements[static_cast<std::size_t>(s)];
  }
  void LibererEmplacement(std::int32_t s) override {
    if (this->EmplacementLibre(s)) return;
    FOccupation->Effacer(s);
    --FNombreElements;
    FElements[static_cast<std::size_t>(s)] = M::Vide();
  }

  std::int32_t Emplacement(std::int32_t i) const override {
    return detail::EmplacementDeRang(FOccupation.get(), FNombreElements, this->FNombreTotalElements, i);
  }
  std::int32_t Rang(std::int32_t s) const override {
    return detail::RangDEmplacement(FOccupation.get(), FNombreElements, s);
  }

  bool FermerEmplacement(std::int32_t p) override {
    const std::int32_t s = p - 1;
    const std::int32_t dernier = DernierOccupe();
    if (s < 0 || s >= this->FNombreTotalElements || s > dernier) return false;
    const bool occupe = FOccupation->Bit(s);
    if (s < dernier) {
      auto debut = FElements.begin();
      std::move(debut + s + 1, debut + dernier + 1, debut + s);
      FElements[static_cast<std::size_t>(dernier)] = E{};
      FOccupation->DecalerVersBas(s);
      if (occupe) --FNombreElements;
      Ajuster();
    } else {
      LibererEmplacement(dernier);
      if (this->FDynamique) Ajuster();
    }
    return occupe;
  }

  bool OuvrirEmplacement(std::int32_t s) override {
    if (s < 0 || s >= this->FNombreTotalElements) return false;
    const std::int32_t dernier = DernierOccupe();
    if (dernier < s) return true;
    auto debut = FElements.begin();
    if (dernier + 1 < this->FNombreTotalElements) {
      std::move_backward(debut + s, debut + dernier + 1, debut + dernier + 2);
    } else {
      // No room above the last element: only a fixed array comes here, just grown by one
      // slot holding the zero value, which the shift overwrites.
      std::move_backward(debut + s, debut + dernier, debut + dernier + 1);
      --FNombreElements;
    }
    FElements[static_cast<std::size_t>(s)] = E{};
    FOccupation->DecalerVersHaut(s);
    return true;
  }

  // Plain form after the header: NombreElements, one Boolean per slot, then each
  // occupied slot's number and element in slot order.
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* serialiseur) override {
    Base::Ecrire(f, serialiseur);
    f->EcrireEntier(FNombreElements);
    const std::int32_t capacite = this->FNombreTotalElements;
    for (std::int32_t s = 0; s < capacite; ++s) f->EcrireBooleen(!EmplacementLibre(s));
    for (std::int32_t s = 0; s < capacite; ++s) {
      if (EmplacementLibre(s)) continue;
      f->EcrireEntier(s);
      M::Ecrire(FElements[static_cast<std::size_t>(s)], f, serialiseur);
    }
  }

  // Every count and slot number is checked against the stream and the capacity read. The
  // content is read into storage of its own that replaces the array's once whole: a read
  // that fails frees the elements it made and leaves the array as it was; one that
  // succeeds releases the former elements when the array owned them.
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* serialiseur) override {
    const TLectureStricte strict(f);
    const auto entete = this->SauverEntete();
    const std::int32_t totalAvant = std::exchange(this->FNombreTotalElements, 0);
    const std::int32_t nombreAvant = std::exchange(FNombreElements, 0);
    TPossede<TArrayOfBit> occupationAvant = std::move(FOccupation);
    std::vector<E> elementsAvant = std::exchange(FElements, {});
    try {
      LireContenu(f, serialiseur);
    } catch (...) {
      for (E e : FElements) this->LibererLu(e);
      this->RestaurerEntete(entete);
      this->FNombreTotalElements = totalAvant;
      FNombreElements = nombreAvant;
      FOccupation = std::move(occupationAvant);
      FElements = std::move(elementsAvant);
      throw;
    }
    if (!entete.LibererElements) return;
    std::vector<E> remplaces;
    for (std::int32_t s = 0; s < totalAvant && s < static_cast<std::int32_t>(elementsAvant.size()); ++s)
      if (occupationAvant != nullptr && occupationAvant->Bit(s)) remplaces.push_back(elementsAvant[static_cast<std::size_t>(s)]);
    this->RelacherRemplaces(std::move(remplaces));
  }

 protected:
  template <class>
  friend class TPagedArrayOf;

  void LireContenu(IFormatter* f, const TClasseFormatSerialisationMeta* serialiseur) {
    const std::int32_t capacite = this->LireEntete(f);
    if (!CapaciteLisible(capacite) || capacite > detail::OctetsRestants(f)) detail::ErreurLectureTableau();
    SetNombreTotalElements(capacite);
    if (this->FNombreTotalElements != capacite) detail::ErreurLectureTableau();
    const std::int32_t nombre = detail::LireEntierEntier(f);
    if (nombre < 0 || nombre > capacite ||
        static_cast<std::int64_t>(capacite) + 4 * static_cast<std::int64_t>(nombre) > detail::OctetsRestants(f))
      detail::ErreurLectureTableau();
    std::int32_t occupes = 0;
    for (std::int32_t s = 0; s < capacite; ++s) {
      if (detail::LireBooleenEntier(f)) {
        FOccupation->Positionner(s);
        ++occupes;
      } else if (FOccupation->Bit(s)) {
        FOccupation->Effacer(s);
        FElements[static_cast<std::size_t>(s)] = E{};
      }
    }
    if (occupes != nombre) detail::ErreurLectureTableau();
    FNombreElements = nombre;
    std::int32_t precedent = -1;
    for (std::int32_t k = 0; k < nombre; ++k) {
      const std::int32_t s = detail::LireEntierEntier(f);
      if (s <= precedent || s >= capacite || !FOccupation->Bit(s)) detail::ErreurLectureTableau();
      precedent = s;
      this->SetElement(M::Lire(f, serialiseur), s);
    }
  }

  void Placer(const E& valeur, std::int32_t s) override {
    if (s < 0) return;
    if (s >= this->FNombreTotalElements) SetNombreTotalElements(s + 1);
    if (!FOccupation->Bit(s)) {
      FOccupation->Positionner(s);
      ++FNombreElements;
    }
    FElements[static_cast<std::size_t>(s)] = valeur;
  }

  std::int32_t DernierOccupe() const override { return FOccupation ? FOccupation->DernierBitUn() : -1; }

  // A capacity that a stream may give this variant: a whole number of pages.
  virtual bool CapaciteLisible(std::int32_t capacite) const { return capacite % this->FElementsParPage == 0; }

  // Storage and occupancy map take exactly n slots.
  void Redimensionner(std::int32_t n) {
    FElements.resize(static_cast<std::size_t>(n));
    if (FOccupation) {
      FOccupation->SetTaille(n);
    } else {
      FOccupation.reset(Creer<TArrayOfBit>(n));
    }
    this->FNombreTotalElements = n;
  }

  std::int32_t FNombreElements = 0;
  TPossede<TArrayOfBit> FOccupation;
  std::vector<E> FElements;
};

}  // namespace brevanor
