#pragma once
// Sorted indexes of the tables over one or more key fields, with uniqueness rules. An
// index keeps the positions of its table in key order (equal keys by ascending position)
// and the positions waiting to be sorted in; it is lazy: unless a rule needs the check at
// once, a written position only waits and is sorted in at the next search.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "containers/ArrayTemplate.h"
#include "core/objects/Parametre.h"
#include "core/services/Verification.h"
#include "kernel/CustomTable.h"
#include "kernel/EnsembleColonnes.h"
#include "kernel/TableauIndices.h"

namespace brevanor {

class TArticle;

// The declaration of one key field: the column number, descending or not, and the
// comparison mode handed to the column's comparison (0: the plain order).
struct TypeChampIndex {
  std::int32_t NumeroChamp = 0;
  bool Descendant = false;
  std::int32_t Mode = 0;
};

// The copy context of the indexes of a table: the table the copies are made for.
class TParametreAssignationIndex : public TCustomParametre {
  BV_CLASSE_META(TParametreAssignationIndex, TClasseParametreMeta)

 public:
  explicit TParametreAssignationIndex(TCustomTable* table, bool temporaire = true)
      : TCustomParametre({}, temporaire), Table(table) {}
  TCustomTable* GetTable() const { return Table; }

 private:
  TCustomTable* Table;
};

class TIndex : public TCustomTracable {
  BV_CLASSE(TIndex)

 public:
  // The blank index that a copy fills with Assigner.
  TIndex() = default;
  // Key fields by column number; a number that names no column of the table raises
  // std::out_of_range.
  TIndex(std::string nom, TCustomTable* table, std::span<const TypeChampIndex> champs, TypeRegleUnicite regle);
  void Construire() override;

  // Becomes a copy of the source for another table: each key field is re-bound to the
  // column of the same number in the table.
  virtual void Assigner(TIndex* source, TCustomTable* table);

  // --- Upkeep -----------------------------------------------------------------------------
  // After a write of position (changees: the changed columns, nil for all; forced: sort
  // it in now; nouveau: a new article). False when a uniqueness rule refuses it.
  bool Inserer(std::int32_t position, const TEnsembleColonnes* changees, bool force, bool nouveau);
  // Before a write (the position waits to be sorted again) or a deletion (it leaves).
  void Retirer(std::int32_t position, const TEnsembleColonnes* changees, bool suppression);
  // The position waits to be sorted in.
  void MettreEnAttente(std::int32_t position) { EnAttente->Inserer(static_cast<std::uint32_t>(position)); }
  // Sorts in the waiting positions, in position order, up to the first that a rule refuses.
  void MettreAJour();
  // Takes the state; leaving the loading state with a rule fails while a duplicate waits.
  // Answers the state kept.
  TypeEtatIndex SetEtat(TypeEtatIndex etat);

  // --- Searches ---------------------------------------------------------------------------
  // The ordinal of the article's key: etat 0 when an equal key was found (its ordinal), 1
  // when none (the ordinal of the first greater key), 2 when every key is smaller
  // (MaxInt). egalVu: a key equal to the article's was met at another position.
  std::int32_t Rechercher(TArticle* article, std::uint8_t& etat, bool* egalVu = nullptr);
  // The position (0-based) of an ordinal; MaxInt when there is none.
  std::int32_t PositionDeRang(std::int32_t rang);
  // The ordinal of a position; MaxInt when it is not sorted in.
  std::int32_t RangDePosition(std::int32_t position);
  // The sorted positions, in key order.
  std::vector<std::int32_t> Positions();

  // The changed columns meet the key fields (nil: every column changed).
  bool ConcernePar(const TEnsembleColonnes* changees) const;
  // Every key field of the values at (table, position) holds the null value of its type.
  bool CleNulle(TCustomTable* table, std::int32_t position) const;

  // "Nom", "Etat", "Table de classe", "RegleUnicite", "NombreChamps", "ChampsConcernes",
  // "Nombre articles triés", "Nombre articles à trier".
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // The sorted positions, then the waiting ones.
  std::string TracerContenu(bool detaille, TCustomTraceur* traceur) override;

  const std::string& GetNom() const { return Nom; }
  TCustomTable* GetTable() const { return Table; }
  TypeEtatIndex GetEtat() const { return Etat; }
  TypeRegleUnicite GetRegle() const { return Regle; }
  std::int32_t NombreCles() const { return static_cast<std::int32_t>(Cles.size()); }
  const TypeChampIndex& Cle(std::int32_t i) const { return Cles[static_cast<std::size_t>(i)].Declaration; }
  TCustomChamp* ChampCle(std::int32_t i) const { return Cles[static_cast<std::size_t>(i)].Champ; }
  const TEnsembleColonnes& GetEnsembleCles() const { return EnsembleCles; }
  const TTableauIndices* GetTries() const { return Tries.get(); }
  const TTableauIndices* GetEnAttente() const { return EnAttente.get(); }

 protected:
  struct TItem {
    TypeChampIndex Declaration;
    TCustomChamp* Champ = nullptr;
  };

  void CreerTableaux();
  // The values at (table, position) against the key stored at q: -1, 0 or 1.
  std::int8_t ComparerCle(TCustomTable* table, std::int32_t position, std::int32_t q) const;
  // The ordinal of a sorted position p, or where it goes; egalVu: an equal key was met.
  std::int32_t Localiser(std::int32_t p, bool& egalVu, bool& present) const;
  // Sorts every waiting position in at once, in the order that sorting them in one by one
  // gives; false (nothing changed) when one is already sorted in or a rule could refuse one.
  bool TrierEnAttente();

  std::string Nom;
  TCustomTable* Table = nullptr;  // not owned
  TypeEtatIndex Etat = EI_Valide;
  TypeRegleUnicite Regle = ruiSansRegle;
  TEnsembleColonnes EnsembleCles;
  std::vector<TItem> Cles;
  TPossede<TTableauIndices> Tries;
  TPossede<TTableauIndices> EnAttente;
};

// The index that a reference field keeps of its own values: no name, no rule, one key
// field (the field itself), ascending. It is not in the table's index list.
class TIndexReferences : public TIndex {
  BV_CLASSE(TIndexReferences)

 public:
  TIndexReferences() = default;
  explicit TIndexReferences(TCustomChamp* colonne);
};

class TArrayOfIndex;

// Indexes compare by name (ASCII letters folded). A copy is a new TIndex for the table of
// the copy context, which must be a TParametreAssignationIndex. The array frees nothing.
struct TMethodesIndex : TMethodesDonnees<TIndex*, TArrayOfIndex> {
  static constexpr bool AvecCreerTableau = false;
  static void Copier(TIndex* valeur, TIndex*& copie);
  static void Copier(TIndex* valeur, TIndex*& copie, TCustomParametre* contexte);
  static std::int8_t Comparer(TIndex* a, TIndex* b, std::int32_t, TObject*);
  static void Ecrire(TIndex*, IFormatter*, const TClasseFormatSerialisationMeta*) {}
  static TIndex* Lire(IFormatter*, const TClasseFormatSerialisationMeta*) { return nullptr; }
  static std::string Tracer(TIndex*, bool, TCustomTraceur*) { return {}; }
};

BV_DECLARER_TABLEAU(Index, TMethodesIndex)

}  // namespace brevanor
