#pragma once
// The contents of a resource list: which resources a list window shows, in which order, and how
// its rows map to resource numbers. A contents record owns a temporary record table of rows, one
// per resource, filled from a source chosen by bits, sorted on keys computed once from the sort
// column, and read by the list control by position in the sort order. Written once for every
// resource kind: a kind declares what it lists through IGenreContenuListe.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "containers/TypesIndex.h"
#include "model/orders/Genres.h"
#include "ui/resources/models/DescriptionsColonnes.h"

namespace brevanor {

// Source and option bits of a contents record. Only the first source present counts, in this
// order; the fill sets SourceExtraits when none is given.
inline constexpr std::uint8_t SourceSelection = 0x01;  // the resources selected in the kind's display
inline constexpr std::uint8_t SourceMarques = 0x02;    // the resources marked in the kind's display
inline constexpr std::uint8_t SourceRencontres = 0x04; // the resources of the current meeting session
inline constexpr std::uint8_t SourceTous = 0x08;       // every resource but the kind's special ones
inline constexpr std::uint8_t SourceExtraits = 0x10;   // the extracted resources
inline constexpr std::uint8_t ListeLectureSeule = 0x20; // no cell is drawn as editable
// The source bits kept by the first source present; the option bits 0x20 to 0x80 unchanged.
std::uint8_t NormaliserSources(std::uint8_t sources);

inline constexpr std::size_t LongueurTexteTri = 255;
inline constexpr std::size_t LongueurCleLigne = 513;

// A row of the temporary table.
struct TypeLigneListe {
  std::uint32_t Numero = 0;    // resource number
  std::uint8_t Nouveau = 0;    // 1: made from the creation row, not yet sorted again
  std::int32_t ValeurTri = 0;  // number key
  TTexteCourt<LongueurTexteTri> TexteTri;  // text key
  std::uint32_t RangNom = 0;   // position in the kind's name index
  // The rows of a kind whose resources hold others (a tree): the row's kind bits, the resource
  // that holds a member row (else the row's own), its depth from 0, and the composite key of
  // kinds sorted on one (binary, up to the first zero byte).
  std::uint8_t GenreLigne = 0;
  std::uint32_t Parent = 0;
  std::int32_t Profondeur = 0;
  std::array<char, LongueurCleLigne> Cle{};
  // The second sort criterion's keys, between the first one's and the name rank; left zero
  // for the kinds that sort on one column.
  std::int32_t ValeurTri2 = 0;
  TTexteCourt<LongueurTexteTri> TexteTri2;
};

// The indexes of the temporary table: the resource (unique); the sort order (new rows first,
// number key, text key in the locale order ignoring case, the second criterion's number and
// text keys, name rank); the text key alone.
inline constexpr std::int32_t IndexLigneNumero = 1, IndexLigneTri = 2, IndexLigneTexte = 3;

// What one resource kind gives its lists; installed by the kind's list declaration.
class TContenuListe;

class IGenreContenuListe {
 public:
  virtual ~IGenreContenuListe() = default;
  using TVisite = std::function<void(std::uint32_t)>;
  // The resources of each source, in their source's order (a resource may come twice).
  virtual void PourChaqueSelectionne(const TVisite& visite) = 0;
  virtual void PourChaqueMarque(const TVisite& visite) = 0;
  virtual void PourChaqueDesRencontres(const TVisite& visite) { (void)visite; }  // none: no session
  virtual void PourChaqueParNom(const TVisite& visite) = 0;
  virtual bool Existe(std::uint32_t ressource) = 0;
  virtual bool EstExtrait(std::uint32_t ressource) = 0;
  // A special resource of the kind, never listed by SourceTous.
  virtual bool EstSpeciale(std::uint32_t ressource) = 0;
  virtual std::uint32_t RangNom(std::uint32_t ressource) = 0;
  // Makes the resource (and what the lists read with it) current; false when it is gone.
  virtual bool Positionner(std::uint32_t ressource) = 0;
  // The kind's tables' positions pushed and popped around every read through the list.
  virtual void Verrouiller() = 0;
  virtual void Deverrouiller() = 0;
  // The sort keys of the current resource on a column.
  virtual std::int32_t ValeurTri(std::uint8_t colonne) = 0;
  virtual std::string TexteTri(std::uint8_t colonne) = 0;
  // A kind whose rows form a tree fills the table itself (true: filled, the sources' walk is
  // skipped) and orders it on the rows' composite keys (new rows first, then Cle), each row's
  // keys set by CalculerCleLigne in insertion order (a holder's row before its members').
  virtual bool RemplirLignes(TContenuListe& contenu) {
    (void)contenu;
    return false;
  }
  virtual bool TriParCle() { return false; }
  virtual void CalculerCleLigne(const TContenuListe& contenu, TypeLigneListe& ligne) {
    (void)contenu;
    (void)ligne;
  }
  // Whether the kind's lists sort on a second column after the first one.
  virtual bool AvecCritereTri2() const { return false; }
};

class TContenuListe {
 public:
  explicit TContenuListe(IGenreContenuListe& genre) : Genre(&genre) {}
  ~TContenuListe() { Vider(); }
  // A copy has its own copy of the table.
  TContenuListe(const TContenuListe& autre);
  TContenuListe& operator=(const TContenuListe& autre);

  // Empties and fills again from the sources, then sorts on the column.
  void Remplir(std::uint8_t critereTri, std::uint8_t sources);
  // Frees the table; the record then has none.
  void Vider();
  // Stores the sort column and, when a table exists, computes the keys of every row again.
  void SetCritereTri(std::uint8_t colonne);
  // The same with the second criterion, for the kinds that sort on two columns.
  void Remplir(std::uint8_t critereTri, std::uint8_t critereTri2, std::uint8_t sources);
  void SetCriteresTri(std::uint8_t colonne, std::uint8_t colonne2);
  // Deletes the rows whose resource cannot be made current any more, then makes the first
  // row current.
  void RetirerDisparus();
  // A row made from the creation row: first until the pending re-sort. False when the
  // resource is already listed or there is no table.
  bool AjouterLigneCreee(std::uint32_t ressource);
  void MarquerLignesAjoutees() { LignesAjoutees = 1; }
  // When rows were added: clears the mark and every row's Nouveau; true (a re-sort is due).
  bool ReclasserLignesAjoutees();

  // Reads of the table, by position in the sort order from 1; the positions kept.
  bool Existe() const { return Table != nullptr; }
  std::uint32_t NombreLignes() const;
  std::uint32_t RessourceALaPosition(std::uint32_t position) const;  // 0: none
  std::uint32_t PositionDeRessource(std::uint32_t ressource) const;  // 0: not listed
  bool Contient(std::uint32_t ressource) const;
  const TypeLigneListe* LigneALaPosition(std::uint32_t position) const;
  // The row of a listed resource; nil when it is not listed.
  const TypeLigneListe* LigneDeRessource(std::uint32_t ressource) const;
  // Adds a row built by the kind (a tree kind's fill); false when its resource is listed.
  bool AjouterLigneConstruite(const TypeLigneListe& ligne);
  // The rows' resources in storage order (the displayed lines).
  std::vector<std::uint32_t> RessourcesEnStockage() const;
  // The rows' resources in the sort order.
  std::vector<std::uint32_t> RessourcesTriees() const;

  // Makes the row at the position current, then its resource; true when both succeed.
  bool PositionnerALaPosition(std::uint32_t position);
  // Makes the resource of the table's current row current.
  bool PositionnerRessourceDeLigne();
  // The position of the first row whose text key is at or after the text (cut to 255
  // characters); the number of rows when it is after every row.
  std::uint32_t RechercherTexte(std::string_view texte) const;
  // The sorted resource numbers of rows at the positions given (the first one only without
  // multi-selection).
  void LireSelection(std::span<const std::uint32_t> positions, bool multiSelection, TypeTableauIndices& numeros) const;
  // The positions of the rows of the resources listed, in the numbers' order.
  std::vector<std::uint32_t> PositionsDeRessources(std::span<const std::uint32_t> numeros) const;

  std::uint8_t LignesAjoutees = 0;
  std::uint8_t Sources = 0;
  std::uint8_t CritereTri = 0;
  std::uint8_t CritereTri2 = 0;
  std::string ValeurMemorisee;  // the name typed on the creation row, until the next field
  std::string ValeurSaisie;     // the value last typed or chosen in a cell

  IGenreContenuListe& GenreListe() const { return *Genre; }
  void* TableLignes() const { return Table; }

 private:
  void CreerTable();
  void AjouterLigne(std::uint32_t ressource);
  void CalculerCles();
  IGenreContenuListe* Genre;
  void* Table = nullptr;
};

// The state a kind's lists share: the sort column (by default the kind's name column) and
// whether a change asks for the list to be sorted again.
struct TEtatTriListe {
  std::uint8_t CritereTri = 0;
  bool TriEnAttente = false;
};
// The rows made on the creation row take their place, then, when a re-sort is pending, the
// contents are sorted again on the state's column and the display refreshed; true when sorted.
bool AppliquerTriEnAttente(TContenuListe& contenu, TEtatTriListe& etat, const std::function<void()>& rafraichir);

}  // namespace brevanor
