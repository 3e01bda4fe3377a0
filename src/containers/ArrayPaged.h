#pragma once
// The typed arrays: the paged variant, pages of ElementsParPage slots.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "containers/ArrayPlain.h"

namespace brevanor {

// The paged array: page k is a plain array of the instance holding the slots
// k x ElementsParPage to (k + 1) x ElementsParPage - 1. Pages are dynamic and never release
// elements: the paged array does, when it owns them.
template <class M>
class TPagedArrayOf : public TCustomArrayOf<M> {
  using Base = TCustomArrayOf<M>;
  using TPage = TPlainArrayOf<M>;

 public:
  using E = typename M::TElement;
  static const TClasse& ClasseStatique() {
    static constinit const TClasse classe{"_PAGED_ARRAY_CLASS_", detail::AccesParent<Base>(), nullptr};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  TPagedArrayOf() : TPagedArrayOf(32, false, false) {}
  TPagedArrayOf(std::int32_t elementsParPage, bool dynamique, bool libererElements, bool temporaire = false)
      : Base(elementsParPage, dynamique, libererElements, temporaire) {}
  ~TPagedArrayOf() override { LibererPages(0); }

  std::int32_t NombrePages() const { return static_cast<std::int32_t>(FPages.size()); }
  const TPage* Page(std::int32_t k) const { return FPages[static_cast<std::size_t>(k)]; }

  std::int32_t NombreTotalElements() const override { return NombrePages() * this->FElementsParPage; }
  std::int32_t NombreElements() const override {
    std::int32_t n = 0;
    for (const TPage* p : FPages) n += p->NombreElements();
    return n;
  }

  // Whole pages are added at the end or freed from the last one down (their elements
  // dropped without being released).
  void SetNombreTotalElements(std::int32_t n) override {
    if (n < 0) n = 0;
    const std::int32_t parPage = this->FElementsParPage;
    const std::int32_t pages = detail::NombrePagesPour(n, parPage);
    LibererPages(pages);
    while (NombrePages() < pages) FPages.push_back(Creer<typename M::TTableau>(parPage, true, false, false));
  }

  void Ajuster() override {
    std::int32_t gardees = NombrePages();
    while (gardees > 0 && FPages[static_cast<std::size_t>(gardees - 1)]->NombreElements() == 0) --gardees;
    SetNombreTotalElements(gardees * this->FElementsParPage);
  }

  bool EmplacementLibre(std::int32_t s) const override {
    if (s < 0 || s >= NombreTotalElements()) return true;
    return PageDe(s)->EmplacementLibre(Decalage(s));
  }
  std::int32_t PremierEmplacementLibre() const override {
    const std::int32_t parPage = this->FElementsParPage;
    for (std::int32_t k = 0; k < NombrePages(); ++k) {
      const std::int32_t r = FPages[static_cast<std::size_t>(k)]->PremierEmplacementLibre();
      if (r < parPage) return k * parPage + r;
    }
    return NombreTotalElements();
  }
  std::int32_t EmplacementLibreSuivant(std::int32_t s) const override {
    const std::int32_t parPage = this->FElementsParPage;
    const std::int32_t k = s / parPage;
    if (k >= NombrePages()) return k * parPage;
    // A page without storage is free throughout: its first free slot after s is s + 1.
    const TPage* page = FPages[static_cast<std::size_t>(k)];
    const std::int32_t decalage = s - k * parPage;
    std::int32_t r = page->NombreTotalElements() == 0 ? decalage + 1 : page->EmplacementLibreSuivant(decalage);
    if (r < parPage) return k * parPage + r;
    for (std::int32_t j = k + 1; j < NombrePages(); ++j) {
      r = FPages[static_cast<std::size_t>(j)]->EmplacementLibreSuivant(-1);
      if (r < parPage) return j * parPage + r;
    }
    return NombreTotalElements();
  }
  E GetElement(std::int32_t s) const override {
    if (s < 0 || s >= NombreTotalElements()) return E{};
    return PageDe(s)->GetElement(Decalage(s));
  }
  void LibererEmplacement(std::int32_t s) override {
    if (s < 0 || s >= NombreTotalElements()) return;
    PageDe(s)->SupprimerEnPosition(Decalage(s), true);
  }

  std::int32_t Emplacement(std::int32_t i) const override {
    if (i < 0) return -1;
    const std::int32_t parPage = this->FElementsParPage;
    for (std::int32_t k = 0; k < NombrePages(); ++k) {
      const TPage* page = FPages[static_cast<std::size_t>(k)];
      const std::int32_t n = page->NombreElements();
      if (i < n) return page->Emplacement(i) + k * parPage;
      i -= n;
    }
    return -1;
  }
  std::int32_t Rang(std::int32_t s) const override {
    if (s < 0) return -1;
    const std::int32_t parPage = this->FElementsParPage;
    const std::int32_t k = std::min(s / parPage, NombrePages());
    std::int32_t avant = 0;
    for (std::int32_t j = 0; j < k; ++j) avant += FPages[static_cast<std::size_t>(j)]->NombreElements();
    if (k == NombrePages()) return avant - 1;
    return avant + FPages[static_cast<std::size_t>(k)]->Rang(s - k * parPage);
  }

  // After the header (whose plain capacity is 0): the number of pages, then each page as
  // an object.
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* serialiseur) override {
    Base::Ecrire(f, serialiseur);
    f->EcrireEntier(NombrePages());
    for (TPage* p : FPages) f->EcrireObjet(p, serialiseur);
  }

  // Each page read must be a plain array of the instance (else the invalid-cast error)
  // shaped as this array makes its pages (else the read error). The pages read replace
  // the array's once all are whole: a read that fails frees the pages and elements it made
  // and leaves the array as it was; one that succeeds releases the former elements when
  // the array owned them.
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* serialiseur) override {
    const auto entete = this->SauverEntete();
    std::vector<TPage*> pagesAvant = std::exchange(FPages, {});
    try {
      LirePages(f, serialiseur);
    } catch (...) {
      for (TPage* p : FPages) LibererPageLue(p);
      FPages = std::move(pagesAvant);
      this->RestaurerEntete(entete);
      throw;
    }
    std::vector<E> remplaces;
    for (TPage* p : pagesAvant) {
      if (entete.LibererElements)
        for (const E& e : p->ListeElements()) remplaces.push_back(e);
      p->Free();
    }
    this->RelacherRemplaces(std::move(remplaces));
  }

 protected:
  void LirePages(IFormatter* f, const TClasseFormatSerialisationMeta* serialiseur) {
    const std::int32_t capacite = this->LireEntete(f);
    if (capacite != 0) detail::ErreurLectureTableau();
    const std::int32_t parPage = this->FElementsParPage;
    const std::int32_t pages = detail::LireEntierEntier(f);
    if (pages < 0 || pages > INT32_MAX / parPage || 4 * static_cast<std::int64_t>(pages) > detail::OctetsRestants(f))
      detail::ErreurLectureTableau();
    for (std::int32_t k = 0; k < pages; ++k) {
      TPossede<TObject> o(f->LireObjet());
      if (o == nullptr) detail::ErreurLectureTableau();
      if (&o->Classe() != &M::TTableau::ClasseStatique()) throw platform::EConversionInvalide();
      auto* page = static_cast<TPage*>(static_cast<typename M::TTableau*>(o.get()));
      FPages.push_back(page);
      (void)o.release();  // from here a failed read frees the page with its elements
      const std::int32_t c = page->NombreTotalElements();
      if (page->GetElementsParPage() != parPage || (c != 0 && c != parPage) || !page->GetDynamique() ||
          page->GetLibererElements() || page->GetToujoursTrie())
        detail::ErreurLectureTableau();
    }
  }

  // A page read by a failed read: its elements are freed with it (an owning page frees
  // them itself).
  static void LibererPageLue(TPage* page) {
    if (!page->GetLibererElements())
      for (E e : page->ListeElements()) Base::LibererLu(e);
    page->Free();
  }
  void Placer(const E& valeur, std::int32_t s) override {
    if (s < 0) return;
    if (s >= NombreTotalElements()) SetNombreTotalElements(s + 1);
    PageDe(s)->Placer(valeur, Decalage(s));
  }

  std::int32_t DernierOccupe() const override {
    for (std::int32_t k = NombrePages() - 1; k >= 0; --k) {
      const TPage* page = FPages[static_cast<std::size_t>(k)];
      if (page->NombreElements() > 0) return k * this->FElementsParPage + page->DernierOccupe();
    }
    return -1;
  }

 private:
  TPage* PageDe(std::int32_t s) const { return FPages[static_cast<std::size_t>(s / this->FElementsParPage)]; }
  std::int32_t Decalage(std::int32_t s) const { return s % this->FElementsParPage; }

  // Frees the pages from the last one down to page n.
  void LibererPages(std::int32_t n) {
    while (NombrePages() > n) {
      TPage* p = FPages.back();
      FPages.pop_back();
      p->Free();
    }
  }

  std::vector<TPage*> FPages;
};

}  // namespace brevanor
