#pragma once
// The object model of the placement feasibility verifier: containers that own their
// elements by kind (pools), lists that only point at elements and carry the sort, and the
// elements themselves, each knowing its owner, its kind and its position in the owner's
// list of that kind.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace brevanor {

class TVElementDe;
class TVListe;
class TVParamTri;

// Kinds of the verifier's elements: the number of the owner's list in which they stand.
namespace genrev {
inline constexpr std::int32_t Verificateur = 0;
inline constexpr std::int32_t Zones = 1;
inline constexpr std::int32_t Zone = 2;
inline constexpr std::int32_t Classes = 3;
inline constexpr std::int32_t Professeurs = 4;
inline constexpr std::int32_t Salles = 5;
inline constexpr std::int32_t Inutilise = 6;
inline constexpr std::int32_t Cours = 7;
inline constexpr std::int32_t ContraintesMatiere = 8;
inline constexpr std::int32_t TypesDomaine = 9;
inline constexpr std::int32_t FrequencesDomaine = 10;
inline constexpr std::int32_t Echecs = 11;
inline constexpr std::int32_t ParamTri = 12;
inline constexpr std::int32_t TypesDomaineCours = 13;
}  // namespace genrev

// A list that owns its elements. An entry may be empty (null): walks skip it.
class TVPool {
 public:
  TVPool() = default;
  TVPool(const TVPool&) = delete;
  TVPool& operator=(const TVPool&) = delete;
  ~TVPool();

  std::int32_t Nombre() const { return static_cast<std::int32_t>(Entrees.size()); }
  TVElementDe* Element(std::int32_t i) const { return Entrees[static_cast<std::size_t>(i)].get(); }
  // Appends and answers the position.
  std::int32_t Ajouter(std::unique_ptr<TVElementDe> e);
  // Takes an entry out of the list (the following ones move down) and hands it over.
  std::unique_ptr<TVElementDe> Extraire(std::int32_t i);
  // Frees the element of an entry and leaves the entry empty.
  void Liberer(std::int32_t i);
  void Supprimer(std::int32_t i) { (void)Extraire(i); }
  void Vider();

 private:
  std::vector<std::unique_ptr<TVElementDe>> Entrees;
};

// Anything that owns lists of elements by kind.
class TVConteneur {
 public:
  TVConteneur() = default;
  TVConteneur(const TVConteneur&) = delete;
  TVConteneur& operator=(const TVConteneur&) = delete;
  virtual ~TVConteneur();

  // The pool of a kind, or null when this container keeps none.
  virtual TVPool* ListeDuGenre(std::int32_t genre);
  // Empties the list of a kind (its elements are freed).
  void ViderGenre(std::int32_t genre);
  // Appends to the list of the kind and answers the position; -1 when there is no list
  // (the element then stays with the caller).
  std::int32_t AjouterAuGenre(std::int32_t genre, std::unique_ptr<TVElementDe>& element);
  // From after the cursor (-1: before the first entry), the first non-empty entry of the
  // kind: the cursor takes its position. At the end, with a cursor below -1 or without a
  // list: cursor -1, element null, false.
  bool ElementSuivant(std::int32_t genre, std::int32_t& curseur, TVElementDe*& element);
  // The entry at a position (negative: the last); null without a list or on an empty one.
  TVElementDe* ElementDuGenre(std::int32_t genre, std::int32_t position);
};

// An element of a container, in the container's list of its kind.
class TVElementDe : public TVConteneur {
 public:
  // Position -1 until the owner's pool takes the element (CreerElement).
  TVElementDe(TVConteneur* proprietaire, std::int32_t genre) : Genre(genre), Proprietaire(proprietaire) {}

  std::int32_t GenreElement() const { return Genre; }
  std::int32_t PositionElement() const { return Position; }
  TVConteneur* ProprietaireElement() const { return Proprietaire; }
  template <class T>
  T* ProprietaireDe() const {
    return static_cast<T*>(Proprietaire);
  }

  // The limit this element's constraints set for a diagnostic. By default: true, not
  // active, value untouched.
  virtual bool LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active);
  // Order of two elements in a sorted list, negative when this one goes first. By default
  // the larger position goes first.
  virtual std::int32_t Comparer(const TVListe& liste, const TVElementDe* autre, const TVParamTri* parametres,
                                std::uint32_t drapeaux) const;

 private:
  friend class TVConteneur;
  std::int32_t Genre;
  std::int32_t Position = -1;
  TVConteneur* Proprietaire;  // not owned
};

// Elements typed by their owner; they add nothing.
class TVElementDeZones : public TVElementDe {
 public:
  using TVElementDe::TVElementDe;
};
class TVElementDeVerificateur : public TVElementDe {
 public:
  using TVElementDe::TVElementDe;
};
class TVElementDeRessource : public TVElementDe {
 public:
  using TVElementDe::TVElementDe;
};
class TVElementDeDomaine : public TVElementDe {
 public:
  using TVElementDe::TVElementDe;
};

// Makes an element and hands it to its owner's pool of its kind; the answer is borrowed.
// An owner without a list of that kind is a programming fault: the element is freed and
// std::logic_error raised.
template <class T, class... A>
T* CreerElement(A&&... args) {
  auto e = std::make_unique<T>(std::forward<A>(args)...);
  T* p = e.get();
  TVConteneur* proprietaire = p->ProprietaireElement();
  std::unique_ptr<TVElementDe> base(std::move(e));
  if (proprietaire == nullptr || proprietaire->AjouterAuGenre(p->GenreElement(), base) < 0)
    throw std::logic_error("CreerElement : le propriétaire ne tient pas de liste de ce genre");
  return p;
}

// A list that points at elements without owning them; it carries the sort.
class TVListe {
 public:
  TVListe() = default;
  explicit TVListe(const TVPool* source);
  explicit TVListe(const TVListe* source);
  virtual ~TVListe();

  std::int32_t Nombre() const { return static_cast<std::int32_t>(Entrees.size()); }
  TVElementDe* Element(std::int32_t i) const { return Entrees[static_cast<std::size_t>(i)]; }
  std::int32_t Ajouter(TVElementDe* e);
  // Inserts at a position (appends past the end).
  void Inserer(std::int32_t position, TVElementDe* e);
  void Supprimer(std::int32_t i);
  void Vider() { Entrees.clear(); }
  // Sorts in place with the elements' Comparer: an entry equals itself, an empty entry
  // goes after any element.
  void Trier(std::uint32_t drapeaux, const TVParamTri* parametres);

 protected:
  std::vector<TVElementDe*> Entrees;
};

}  // namespace brevanor
