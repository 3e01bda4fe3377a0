/*
 * Describes each reference list of a guardian by three entries (table getter, none text, number
 * for no selection), so that one function can fill any of them. It also creates a civility from a
 * model and reports its number once the new article has been reached.
 */
#include "ui/sheets/students/models/ReferencesResponsable.h"

#include "model/administration/Civilites.h"
#include "model/administration/ListesLibellees.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_rrAucuneSituation{"WinAffSituation_RS_Aucune", "Aucune"};
constexpr TChaineDeRessource RS_rrAucuneProfession{"WinAffProfession_RS_Aucune", "Aucune"};
constexpr TChaineDeRessource RS_rrAucunLien{"WinAffLienParente_RS_Aucun", "Aucun"};

// Takes a base it does not use, so that it has the same signature as CiviliteVide in the
// descriptions.
std::uint32_t rrZero(TNetBase*) { return 0; }
TNetGenre* rrSituations(TNetBase* base) { return TListeLibellee::Table(GenreSituation, base); }
TNetGenre* rrProfessions(TNetBase* base) { return TListeLibellee::Table(GenreProfession, base); }
TNetGenre* rrLiens(TNetBase* base) { return TListeLibellee::Table(GenreLienParente, base); }

}  // namespace

const TDescriptionReferenceResponsable ReferenceSituation{&rrSituations, &RS_rrAucuneSituation, &rrZero};
const TDescriptionReferenceResponsable ReferenceProfession{&rrProfessions, &RS_rrAucuneProfession, &rrZero};
// The null none text makes the filled list start directly with the civilities.
const TDescriptionReferenceResponsable ReferenceCivilite{&TableCivilite, nullptr, &CiviliteVide};
const TDescriptionReferenceResponsable ReferenceLienParente{&rrLiens, &RS_rrAucunLien, &rrZero};

TListeGenre ItemsReferenceResponsable(const TDescriptionReferenceResponsable& genre, TNetBase* base) {
  // Held in a local because its address is passed to the filling call below; it must live until
  // that call returns.
  const std::string aucun = genre.Aucun != nullptr ? TexteRessource(*genre.Aucun) : std::string();
  return RemplirListeGenre(genre.Table(base), 3, 1, genre.Aucun != nullptr ? &aucun : nullptr, 0);
}

bool CreerCiviliteResponsable(TNetBase* base, const TypeCivilite& modele, std::uint32_t& numero, std::uint8_t mode) {
  TResultatParCode* r = nullptr;
  const bool fait = CreerCiviliteSurModele(base, modele, &r, mode);
  Liberer(r);
  TNetGenre* t = TableCivilite(base);
  if (!fait || t == nullptr) return false;
  // The new number is read from the table's current position, so nothing may move that position
  // between the order and this line.
  const std::uint32_t cree = NumeroCourantTable(t);
  // Until this move succeeds numero is untouched, so a caller keeps its former value on failure.
  if (!t->AllerA(cree)) return false;
  numero = cree;
  return true;
}

}  // namespace brevanor
