#pragma once
// The cards of a timetable grid: a card covers a range of places and holds courses. The grid
// keeps them in a TZoKList (indexes from 1, cards not owned); cards no longer needed are freed,
// or kept in the recycling list of the grid context when reusable. The grid gives its cards
// through IBloc.
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace brevanor {

class TNetBase;
struct TypeCours;
struct TChaineDeRessource;

struct IBloc {
  virtual ~IBloc() = default;
  virtual std::int32_t Place() const = 0;     // the first place covered
  virtual std::int32_t Longueur() const = 0;  // in places
  virtual std::uint8_t Periode() const = 0;   // 0 and 1 the alternating weeks, 2 every week
  virtual bool Reutilisable() const = 0;
  virtual bool ContientCours(std::uint32_t cours) const = 0;
  // Takes the course out; true when the card has become empty and hidden.
  virtual bool RetirerCours(std::uint32_t cours) = 0;
  // Frees the card.
  virtual void Liberer() = 0;
  // Whether the card's control is handling the mouse: a removal then defers the freeing.
  virtual bool EnTraitementSouris() const { return false; }
};

// The base of the cards: EnTraitement is 1 while the card's control handles a mouse press,
// move or release; a card removed from a list then is deferred, never freed under its own
// handler. A card keeps its own fields named Place, Duree and Quinzaine: IBloc's answers go
// through PlaceBloc, LongueurBloc and PeriodeBloc.
class TBlocCommun : public IBloc {
 public:
  std::uint8_t EnTraitement = 0;
  bool EnTraitementSouris() const final { return EnTraitement != 0; }
  std::int32_t Place() const final { return PlaceBloc(); }
  std::int32_t Longueur() const final { return LongueurBloc(); }
  std::uint8_t Periode() const final { return PeriodeBloc(); }

 protected:
  virtual std::int32_t PlaceBloc() const = 0;
  virtual std::int32_t LongueurBloc() const = 0;
  virtual std::uint8_t PeriodeBloc() const = 0;
};

class EListeZoK : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A list of cards with indexes from 1 to the count (slots may be empty).
class TZoKList {
 public:
  static constexpr std::int32_t MaxElements = 134217727;
  TZoKList() = default;
  TZoKList(const TZoKList&) = delete;
  TZoKList& operator=(const TZoKList&) = delete;
  virtual ~TZoKList();

  // The new count (the index of the card); grows first when full.
  std::int32_t Ajouter(IBloc* bloc);
  IBloc* Element(std::int32_t indice) const;
  IBloc** Liste() { return Elements.data(); }
  // Removes the card at the index; the following ones move down.
  void Supprimer(std::int32_t indice);
  void SetCapacite(std::int32_t capacite);
  void SetNombre(std::int32_t nombre);  // new slots are empty
  std::int32_t Nombre() const { return Compte; }
  std::int32_t Capacite() const { return static_cast<std::int32_t>(Elements.size()); }
  void Vider();
  // Removes the empty slots.
  void Compacter();

 protected:
  // Grows by a quarter above 64, by 16 above 8, else by 4.
  virtual void Agrandir();
  // Raises EListeZoK with the message formatted with the value.
  [[noreturn]] virtual void Erreur(const TChaineDeRessource& format, std::int32_t valeur);

 private:
  std::vector<IBloc*> Elements;  // the capacity
  std::int32_t Compte = 0;
};

// Raises the list's index error ("Indice de liste hors limites (%d)").
[[noreturn]] void ErreurIndiceListeBlocs(std::int32_t indice);

// What a grid context holds for its cards: the recycling list and the deferred list, whose
// cards are freed when the context ends.
class TContexteBlocs {
 public:
  TContexteBlocs() = default;
  TContexteBlocs(const TContexteBlocs&) = delete;
  TContexteBlocs& operator=(const TContexteBlocs&) = delete;
  ~TContexteBlocs();
  TZoKList& Recyclage() { return ListeRecyclage; }
  // The cards removed while their control handled the mouse, waiting to be freed.
  const TZoKList& Differes() const { return ListeDifferes; }
  // Frees the card, or defers it while its control handles the mouse.
  void Liberer(IBloc* bloc);
  // Frees the deferred cards whose control no longer handles the mouse (run first by every
  // emptying of a list of cards); a card still in its handler waits for the next one.
  void ViderDifferes();

 private:
  TZoKList ListeRecyclage;
  TZoKList ListeDifferes;
};

// A range of places: start, length, period (3: either week).
struct TPlageBlocs {
  std::int32_t Debut = 0;
  std::int32_t Longueur = 0;
  std::uint8_t Periode = 2;
  bool operator==(const TPlageBlocs&) const = default;
};

// The card's range meets [debut, debut + longueur) and the card is weekly, or the period is
// 2 or 3, or both periods are equal.
bool BlocChevauche(const IBloc& bloc, std::int32_t debut, std::int32_t longueur, std::uint8_t periode);
// Frees the card at the index when forced or not reusable, else moves it to the recycling
// list (from the recycling list itself: nothing at all); removes it from the list.
void LibererBloc(TContexteBlocs& contexte, std::int32_t indice, TZoKList& liste, bool forcer);
// Frees or recycles every card of the list and empties it; the recycling list unforced
// keeps its reusable cards.
void LibererBlocs(TContexteBlocs& contexte, TZoKList& liste, bool forcer);
// The indexes of the cards meeting the range in every week.
void BlocsChevauchant(const TZoKList& liste, std::int32_t debut, std::int32_t longueur, std::set<std::int32_t>& indices);
// The course's place, plus its father's when it is a child of a placed father.
std::int32_t PlaceAbsolueDuCours(TNetBase* base, const TypeCours& cours);
// The indexes of the cards meeting the course's range (the list form empties the list first
// and is left empty when the course cannot be read).
void BlocsDuCours(TNetBase* base, std::uint32_t cours, const TZoKList& liste, std::set<std::int32_t>& indices);
void BlocsDuCoursEnListe(TNetBase* base, std::uint32_t cours, const TZoKList& liste, std::vector<std::int32_t>& indices);
// Frees the cards meeting the range in every week, the range grown to cover them; compacts.
void FusionnerBlocs(TContexteBlocs& contexte, std::int32_t debut, std::int32_t longueur, TZoKList& liste,
                    TPlageBlocs& resultat);
// Takes the course (and a father's children) out of the cards meeting its range, the range
// grown to cover them; cards left empty are released unforced; compacts.
void RetirerCoursDesBlocs(TContexteBlocs& contexte, TNetBase* base, std::uint32_t cours, TZoKList& liste,
                          TPlageBlocs& resultat);
// The indexes of the cards holding the course; for a father, those holding its children.
void BlocsContenantCours(std::uint32_t cours, const TZoKList& liste, std::set<std::int32_t>& indices);
void BlocsContenantCoursOuFils(TNetBase* base, std::uint32_t cours, const TZoKList& liste,
                               std::set<std::int32_t>& indices);
// The same as lists of integers, each index once (the father's form empties the list first).
void BlocsContenantCoursEnListe(std::uint32_t cours, const TZoKList& liste, std::vector<std::int32_t>& indices);
void BlocsContenantCoursOuFilsEnListe(TNetBase* base, std::uint32_t cours, const TZoKList& liste,
                                      std::vector<std::int32_t>& indices);

}  // namespace brevanor
