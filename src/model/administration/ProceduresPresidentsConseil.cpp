/*
 * Runs the changes to council presidents as orders looked up by class name in the base's own
 * table, whose kind is not declared here. Changes of a value and deletions go through pcExecuter,
 * which picks the current president or an array of them; creation and modification from a model go
 * through pcSurModele, which copies the whole record into the order. Both check the table and the
 * order's row before building anything, and end in pcRien when one is absent.
 */
#include "model/administration/ProceduresPresidentsConseil.h"

#include <cstring>
#include <functional>
#include <string>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr const char* pcTableNom = "PRESIDENTCONSEIL";

// A table without a cursor counts as no table, so the callers need to test only for null.
TNetGenre* pcTable(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, pcTableNom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// False with a null result is how a caller tells that nothing ran from an order that ran and was
// refused with an error.
bool pcRien(TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  return false;
}

// The order of that class name on the current president (a unit order) or on the array.
bool pcExecuter(TNetBase* base, const char* classe, TResultatParCode** resultat, std::uint8_t mode,
                const std::function<void(TOrdreDBReseauModal*)>& valeurs,
                const std::vector<std::uint32_t>* presidents = nullptr) {
  TNetGenre* t = pcTable(base);
  if (t == nullptr || t->Genre().Ordre(classe) == nullptr) return pcRien(resultat);
  // The pointer, not the content, makes the choice: an empty array still takes the array path and
  // never falls back on the current president.
  if (presidents != nullptr) return ExecuterSurTableauGenre(t->Genre(), base, classe, *presidents, resultat, mode, valeurs);
  return ExecuterSurArticleGenre(t->Genre(), base, classe, NumeroCourantTable(t), resultat, mode, valeurs);
}

bool pcSurModele(TNetBase* base, const char* classe, const void* modele, TResultatParCode** resultat,
                 std::uint8_t mode) {
  // The model comes as a bare pointer without a size, so it must cover at least TailleMemoire
  // bytes of the kind found in this base; a shorter one would be read past its end.
  TNetGenre* t = pcTable(base);
  if (t == nullptr || modele == nullptr || t->Genre().Ordre(classe) == nullptr) return pcRien(resultat);
  const TGenreTable& g = t->Genre();
  TOrdreDBReseauModal* o = CreerOrdreGenre(g, classe, t, mode);
  const auto* p = static_cast<const std::uint8_t*>(modele);
  // A creation has no target and goes through its own helper. A unit order, such as the
  // modification, also needs the number of the current president, taken at this moment. The bytes
  // are copied into the order in both cases, so the caller keeps its model.
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o)) {
    c->Modele.assign(p, p + g.TailleMemoire);
    return ExecuterCreationGenre(o, resultat);
  }
  if (auto* u = dynamic_cast<TOrdreGenreUnitaire*>(o)) {
    u->Modele.assign(p, p + g.TailleMemoire);
    u->SetNumeroCible(NumeroCourantTable(t));
  }
  return ExecuterOrdreGenre(o, resultat);
}

}  // namespace

bool CreerPresidentConseilSurModele(TNetBase* base, const void* modele, TResultatParCode** resultat,
                                    std::uint8_t mode) {
  return pcSurModele(base, "TOrdreCreerPresidentConseilSurModele", modele, resultat, mode);
}

bool ModifierPresidentConseilSurModele(TNetBase* base, const void* modele, TResultatParCode** resultat,
                                       std::uint8_t mode) {
  return pcSurModele(base, "TOrdreModifierPresidentConseilSurModele", modele, resultat, mode);
}

bool SupprimerPresidentConseilCourant(TNetBase* base, bool forcer, TResultatParCode** resultat, std::uint8_t mode) {
  return pcExecuter(base, "TOrdreSupprimerPresidentConseil", resultat, mode,
                    [forcer](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool SupprimerTableauDePresidentsConseil(TNetBase* base, const std::vector<std::uint32_t>& presidents,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  // The empty braces give an empty function: this order has no value to set, only its list of
  // numbers.
  return pcExecuter(base, "TOrdreSupprimerTableauDePresidentsConseil", resultat, mode, {}, &presidents);
}

bool ModifierCivilitePresidentConseil(TNetBase* base, std::uint32_t civilite, TResultatParCode** resultat,
                                      std::uint8_t mode) {
  return pcExecuter(base, "TOrdreModifierCivilitePresidentConseil", resultat, mode,
                    [civilite](TOrdreDBReseauModal* o) { o->SetCardinal(0, civilite); });
}

bool ModifierNomPresidentConseil(TNetBase* base, std::string_view nom, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  // Cut before the order is built, so a name of 34 characters is sent as its first 30. The text is
  // a local captured by reference, which holds because the order is filled and run before this
  // procedure returns.
  const std::string coupe = platform::PremiersCaracteres(nom, LongueurNomPresidentConseil);
  return pcExecuter(base, "TOrdreModifierNomPresidentConseil", resultat, mode,
                    [&coupe](TOrdreDBReseauModal* o) { o->SetChaine(0, coupe); });
}

bool ModifierPrenomPresidentConseil(TNetBase* base, std::string_view prenom, TResultatParCode** resultat,
                                    std::uint8_t mode) {
  const std::string coupe = platform::PremiersCaracteres(prenom, LongueurPrenomPresidentConseil);
  return pcExecuter(base, "TOrdreModifierPrenomPresidentConseil", resultat, mode,
                    [&coupe](TOrdreDBReseauModal* o) { o->SetChaine(0, coupe); });
}

bool ModifierAvecSMSTableauPresidentConseil(TNetBase* base, const std::vector<std::uint32_t>& presidents, bool avecSMS,
                                            TResultatParCode** resultat, std::uint8_t mode) {
  // The flag travels as the number 1 or 0 in slot 0, and the same value applies to the whole
  // array.
  return pcExecuter(base, "TOrdreModifierAvecSMSTableauPresidentConseil", resultat, mode,
                    [avecSMS](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, avecSMS ? 1 : 0); }, &presidents);
}

}  // namespace brevanor
