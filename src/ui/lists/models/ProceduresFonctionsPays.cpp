/*
 * Serves two reference lists, the teachers' functions and the countries, by turning each request
 * into a call on TListeLibellee or on the country functions. Creations and the label change pass
 * straight through. Requests that carry a record number go through pfSurNumero, which moves the
 * table to that record first, because the wrapped calls take no number.
 */
#include "ui/lists/models/ProceduresFonctionsPays.h"

#include <functional>

#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Pays.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// The work on record N of the table, its position kept; a missing record answers (module, 3, N).
bool pfSurNumero(TNetGenre* table, std::uint32_t module, std::uint32_t numero, TResultatParCode** resultat,
                 const std::function<bool()>& travail) {
  // Cleared before any test, so a caller that gets false for want of a table finds null here and
  // not an older pointer.
  if (resultat != nullptr) *resultat = nullptr;
  if (table == nullptr) return false;
  // Has to stand before AllerA, so that the position kept is the caller's, and to live until
  // travail has run on the record.
  const TPositionGardee garde(table);
  if (numero == 0 || !table->AllerA(numero)) {
    (void)TResultatParCode::Succes(Creer<TResultatParCode>(module, 3, numero), resultat);
    return false;
  }
  return travail();
}

}  // namespace

bool CreerFonctionProfSurModele(TNetBase* base, const TypeArticleUnLibelle& modele, TResultatParCode** resultat,
                                std::uint8_t mode) {
  return TListeLibellee::CreerSurModele(GenreFonctionProf, base, &modele, resultat, mode);
}

bool CreerFonctionProf(TNetBase* base, std::string_view libelle, TResultatParCode** resultat, std::uint8_t mode) {
  return TListeLibellee::Creer(GenreFonctionProf, base, platform::PremiersCaracteres(libelle, LongueurLibelleListe),
                               resultat, mode);
}

bool SupprimerFonctionProf(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat, std::uint8_t mode) {
  // Capturing by reference holds because pfSurNumero runs the lambda before it returns and stores
  // it nowhere.
  return pfSurNumero(TListeLibellee::Table(GenreFonctionProf, base), GenreFonctionProf.Module, numero, resultat,
                     [&] { return TListeLibellee::Supprimer(GenreFonctionProf, base, false, resultat, mode); });
}

bool ModifierLibelleFonctionProf(TNetBase* base, std::string_view libelle, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  return TListeLibellee::ModifierLibelle(GenreFonctionProf, base, platform::PremiersCaracteres(libelle, LongueurLibelleListe),
                                         resultat, mode);
}

bool SupprimerPaysNumero(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat, std::uint8_t mode) {
  return pfSurNumero(TPays::Table(base), ModulePays, numero, resultat,
                     [&] { return SupprimerPays(base, resultat, mode); });
}

bool ModifierNomPaysNumero(TNetBase* base, std::uint32_t numero, std::string_view nom, TResultatParCode** resultat,
                           std::uint8_t mode) {
  // nom goes on at full length: unlike the labels above, it is not cut at this level.
  return pfSurNumero(TPays::Table(base), ModulePays, numero, resultat,
                     [&] { return ModifierNomPays(base, nom, resultat, mode); });
}

bool ModifierCodePaysNumero(TNetBase* base, std::uint32_t numero, std::string_view code, TResultatParCode** resultat,
                            std::uint8_t mode) {
  return pfSurNumero(TPays::Table(base), ModulePays, numero, resultat,
                     [&] { return ModifierCodePays(base, code, resultat, mode); });
}

}  // namespace brevanor
