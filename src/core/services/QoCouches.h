#pragma once
// Transaction layers opened on many record tables at once: a nested transaction of a product base
// opens one on every record table of its base.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/services/Qo.h"

namespace brevanor {

// TypeQo::DebuterTransaction on the table of each cell that holds one (a cell holding none is
// passed over), in the cells' order, each layer written from `couches` on (room for one per
// cell, none of the cells); the number of layers written.
std::size_t DebuterTransactionsQo(std::span<void** const> cellules, TTransactionQo* couches);
// The layers so written (no nil among them) ended: TypeQo::ValiderTransaction of each in order,
// or TypeQo::AnnulerTransaction of each from the last to the first; the handles are left as
// they are, for the caller to drop. `finies`: how many ended (all of them, or, when the end of
// one raises, those ended before it: the first ones of a commit, the last ones of a rollback;
// the exception then goes on).
void ValiderTransactionsQo(std::span<const TTransactionQo> couches, std::size_t& finies);
void AnnulerTransactionsQo(std::span<const TTransactionQo> couches, std::size_t& finies);

}  // namespace brevanor

namespace brevanor {

// A level of nested transactions over the record tables of many cells, its layers begun late:
// opening it reads the tables the cells hold then (those it covers, a table held by two cells
// covered twice), and a covered table's begins for it (one per cell that held it) are given at
// the table's first change while the level is open, before the change (TypeQo::Inserer,
// Modifier, Supprimer, Vider), so that the layer starts from the table as it was at the
// opening. The layers begun are ended alone: a begin that no change followed is no change. The
// levels of a thread are ordered by their opening; a change gives the table the begins of every
// open level that covers it and has not begun it yet. A table is used on the thread of its base.
class TNiveauCouchesQo {
 public:
  TNiveauCouchesQo() = default;
  // A level still open is closed, its begun layers left as they are.
  ~TNiveauCouchesQo() { Fermer(); }
  TNiveauCouchesQo(const TNiveauCouchesQo&) = delete;
  TNiveauCouchesQo& operator=(const TNiveauCouchesQo&) = delete;

  // Opens the level (closed first when open) over the tables the cells hold now.
  void Ouvrir(std::span<void** const> cellules);
  // The table was held by one of the cells at the opening.
  bool Couvre(const void* table) const;
  // The begun layers ended, TypeQo::ValiderTransaction in the cells' order or
  // TypeQo::AnnulerTransaction from the last cell to the first, then the level closed. When
  // the end of one raises, those ended before it are dropped, the others and the level stay
  // open, and the exception goes on.
  void Valider();
  void Annuler();
  // Closed without ending its begun layers, which it forgets.
  void Fermer();
  bool Ouvert() const { return Numero != 0; }
  // The layers begun, as (place among the tables covered, table), in the cells' order.
  std::span<const std::pair<std::uint32_t, void*>> Debutees() const { return Debutees_; }

  // Gives the table the begins of the thread's open levels opened since its last change (or
  // since it was made) that cover it (TypeQo's changes, before their change).
  static void DebuterParesseusement(void* table, std::uint64_t& niveauVu);

 private:
  void Debuter(void* table);
  template <bool DepuisLaFin>
  void Finir();

  std::vector<void*> Couvertes;  // the first NombreCouvertes, the room beyond them left as it was
  std::vector<void*> TenuesParCellule;  // the table each cell held at the last opening, nil: none
  std::uint32_t NombreCouvertes = 0;
  bool Doublons = false;     // a table among them twice
  std::uint32_t Indice = 0;  // where the last table begun stood among them
  std::vector<std::pair<std::uint32_t, void*>> Debutees_;
  std::uint64_t Numero = 0;  // 0: closed
  TNiveauCouchesQo* Precedent = nullptr;
  TNiveauCouchesQo* Suivant = nullptr;
};

}  // namespace brevanor
