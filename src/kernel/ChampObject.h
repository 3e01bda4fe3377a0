#pragma once
// Columns of object references (shared, never duplicated by a copy), compared through
// IComparable when both objects offer it, else by address; every value reads "objet".
#include <cstdint>
#include <string>

#include "containers/ArrayOfObject.h"
#include "kernel/ChampsValeurs.h"

namespace brevanor {

using TTraitsChampObject = TTraitsChampDe<valeurs::Objet, TMethodesTObject, TParametreObject>;

class TListeArticles;

extern template class TChamp<TTraitsChampObject>;

class TChampObject : public TChamp<TTraitsChampObject> {
 public:
  using TMeta = TMetaChamp<TChampObject>;
  BV_CLASSE_META(TChampObject, TMeta)

 public:
  using TChamp::TChamp;
  // A computed column owns the objects it holds (the collections its path gives).
  void Construire() override;
  // A value that the collector holds (a list of articles...) is taken back from it first
  // when this column frees its values.
  void SetValeur(std::int32_t position, TObject* const& valeur) override;
  // An object that the parameter read (and owns) is never borrowed: a column that owns its
  // values takes it from the parameter; one that does not refuses it
  // (EConversionInvalide) and the parameter keeps it. A value set on the parameter by a
  // caller is held as it is.
  void ParametreVersValeur(std::int32_t position, TCustomParametre* parametre) override;
  // The value a computed object column takes from the articles its path reaches: nil for
  // an empty list; the list itself (taken back from the collector) when the column of that
  // number is a reference column; otherwise a new typed array of that column's values.
  TObject* ValeurDepuisListe(TListeArticles* liste, std::int32_t numeroChamp) override;
  // Frees the object held at every held position (the positions keep their references).
  void LibererObjets();
};

}  // namespace brevanor
