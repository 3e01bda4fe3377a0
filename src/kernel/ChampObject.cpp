/*
 * Adds ownership to the object column: whether the value array frees its elements decides how a
 * value is stored and whether an object may be taken from a parameter. ValeurDepuisListe produces
 * the object that a computed column then caches through the template's ValeurCalculee.
 */
#include "kernel/ChampObject.h"

#include "kernel/CustomTable.h"
#include "kernel/ListeArticles.h"

namespace brevanor {

template class TChamp<TTraitsChampObject>;
BV_DEFINIR_CLASSE_META(TChampObject, TChampObject::TChamp, TChampObject::TMeta)

void TChampObject::Construire() {
  TChamp::Construire();
  // The template has just made an array that does not own its values; a computed column replaces
  // it, still empty, with an owning one.
  if (EstCalcule() && !PossedeValeurs) {
    PossedeValeurs = true;
    Valeurs.reset(NouveauTableau(1024, true));
  }
}

void TChampObject::SetValeur(std::int32_t position, TObject* const& valeur) {
  // Without this, the collector and the owning array would both free the object.
  if (valeur != nullptr && Valeurs->GetLibererElements())
    if (auto* t = dynamic_cast<TObjetTemporaire*>(valeur)) t->RendrePermanent();
  TChamp::SetValeur(position, valeur);
}

void TChampObject::ParametreVersValeur(std::int32_t position, TCustomParametre* parametre) {
  TParametreObject* p = Parametre(parametre);
  if (!p->PossedeValeur()) {
    TChamp::ParametreVersValeur(position, parametre);
    return;
  }
  // Tested before Prendre, so that a refused object has not yet left the parameter.
  if (!Valeurs->GetLibererElements()) throw platform::EConversionInvalide();
  TPossede<TObject> pris = p->Prendre();
  SetValeur(position, pris.get());
  (void)pris.release();  // the column holds it now
}

TObject* TChampObject::ValeurDepuisListe(TListeArticles* liste, std::int32_t numeroChamp) {
  if (liste == nullptr || liste->NombreElements() == 0) return nullptr;
  // The first article's table alone decides the kind of the result and the element type of the
  // array.
  TCustomTable* table = liste->ElementDeRang(0).Table;
  if (table == nullptr || numeroChamp < 0 || numeroChamp >= table->NombreChamps()) return nullptr;
  TCustomChamp* colonne = table->Champ(numeroChamp);
  if (colonne->EstReference()) {
    liste->RendrePermanent();
    return liste;
  }
  TCustomArray* valeurs = colonne->CreerTableauValeurs(liste->NombreElements());
  // The array starts with one default value per article, so an article without a table, or whose
  // table has too few columns, leaves the default at its rank and the later ranks do not shift.
  for (std::int32_t i = 0; i < liste->NombreElements(); ++i) {
    const TypeReferenceArticle r = liste->ElementDeRang(i);
    if (r.Table != nullptr && numeroChamp < r.Table->NombreChamps())
      r.Table->Champ(numeroChamp)->CopierVersTableau(r.Position, valeurs, i);
  }
  return valeurs;
}

void TChampObject::LibererObjets() {
  // An object held at 1, 4 and 6 is passed over at 1 and 4, since a later slot still has it, and
  // freed at 6. Afterwards the slots hold addresses of freed objects, which must not be read
  // through.
  for (std::int32_t p = 0; p < Valeurs->NombreTotalElements(); ++p)
    if (!Valeurs->EmplacementLibre(p)) {
      TObject* o = Valeurs->GetElement(p);
      // The same object held at several positions is freed once.
      for (std::int32_t q = p + 1; q < Valeurs->NombreTotalElements(); ++q)
        if (!Valeurs->EmplacementLibre(q) && Valeurs->GetElement(q) == o) o = nullptr;
      brevanor::Liberer(o);
    }
}

}  // namespace brevanor
