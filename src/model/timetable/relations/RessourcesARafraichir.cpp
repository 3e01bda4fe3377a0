/*
 * Holds, for each base of a context, the resources waiting for an update, one set per genre, and
 * runs a routine when the update of one of them is asked for. Resources enter singly, by whole
 * sets, from a course or with their relatives, and MettreAJourRessource takes them out again. The
 * context's per-base state owns the object, while ServicesRelations carries a plain pointer to it,
 * so creation and release have to keep the two in step.
 */
#include "model/timetable/relations/RessourcesARafraichir.h"

#include <map>
#include <memory>

#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// The sets of the bases of a context.
using TRafraichirEtat = TEtatsParBase<std::unique_ptr<TRessourcesARafraichir>>;
// Its address, not its value, is the key of the state; Obtenir, Trouver and Retirer must all be
// given this same one.
const char rafraichirCleExtension = 0;

// Clears the top bit, so that a genre with or without it reaches the same set: 0x83 and 0x03 both
// give 3.
std::uint8_t rafraichirGenre(std::uint8_t genre) { return static_cast<std::uint8_t>(genre & 0x7Fu); }

}  // namespace

// An empty routine is accepted, as MettreAJourRessource tests it before the call.
TRessourcesARafraichir::TRessourcesARafraichir(TNetBase* base, TRoutineMiseAJour routine)
    : Base(base), Routine(std::move(routine)) {
  std::string texte;
  TraduireCle("WinRessourceMettreAJour", texte);
  LibelleMiseAJour = platform::PremiersCaracteres(texte, 20);
}

// A masked genre can still be as high as 127, so the test against NombreGenres guards the array; a
// genre beyond it is ignored.
void TRessourcesARafraichir::AjouterRessource(std::uint8_t genre, std::uint32_t ressource) {
  const std::uint8_t g = rafraichirGenre(genre);
  if (g < NombreGenres) (void)Ensembles[g].Ajouter(ressource);
}

void TRessourcesARafraichir::RetirerRessource(std::uint8_t genre, std::uint32_t ressource) {
  const std::uint8_t g = rafraichirGenre(genre);
  if (g < NombreGenres) (void)Ensembles[g].Supprimer(ressource);
}

bool TRessourcesARafraichir::Contient(std::uint8_t genre, std::uint32_t ressource) const {
  const std::uint8_t g = rafraichirGenre(genre);
  return g < NombreGenres && Ensembles[g].Contient(ressource);
}

// Answers a copy, so a caller may go through it while MettreAJourRessource removes entries from
// the set.
std::vector<std::uint32_t> TRessourcesARafraichir::Ressources(std::uint8_t genre) const {
  const std::uint8_t g = rafraichirGenre(genre);
  if (g >= NombreGenres) return {};
  const TypeTableauIndices& e = Ensembles[g];
  return std::vector<std::uint32_t>(e.Elements(), e.Elements() + e.Nombre());
}

// The index in the array is the genre itself, already in range, so no mask is applied.
void TRessourcesARafraichir::AjouterEnsembles(const std::array<std::vector<std::uint32_t>, NombreGenres>& ensembles) {
  for (std::uint8_t g = 0; g < NombreGenres; ++g)
    for (std::uint32_t r : ensembles[g]) (void)Ensembles[g].Ajouter(r);
}

void TRessourcesARafraichir::AjouterRessourcesDuCours(std::uint32_t cours) {
  (void)TRelationCoursRessource::PourChaqueRessourceDuCours(
      Base, cours, TCours::GetDomaine(Base, cours), OptionsVisiteAucune, [this](const TVisiteRessource& v) {
        AjouterRessource(v.Genre, v.Ressource);
        return false;
      });
}

void TRessourcesARafraichir::AjouterRessourcesApparentees(std::uint8_t genre, std::uint32_t ressource, bool extension) {
  const std::uint8_t g = rafraichirGenre(genre);
  IRessourcesRelations* relations =
      Base != nullptr && Base->Contexte() != nullptr ? ServicesRelations(*Base->Contexte(), Base->GetNumero()).Ressources
                                                     : nullptr;
  // Without a base, a context or the relations service, the relatives cannot be found and the
  // resource is noted alone.
  if (relations == nullptr) {
    AjouterRessource(g, ressource);
    return;
  }
  TOptionsRessourcesLiees options;
  // A part asks for its class and a class for its parts and linked components; extension asks for
  // both whatever the genre. A class without extension thus sets only the second option.
  options.ClasseDePartie = g == GenrePartieDeClasse || extension;
  options.PartiesComposantesLiens = g == GenreClasse || extension;
  (void)relations->ParcourirRessourcesLiees(g, ressource, options, [this](std::uint8_t gv, std::uint32_t rv) {
    AjouterRessource(gv, rv);
    return false;
  });
}

// The entry is removed before the routine runs, so a nested request for the same resource answers
// false, and a resource the routine adds again stays waiting. True means it was waiting, even when
// there is no routine.
bool TRessourcesARafraichir::MettreAJourRessource(std::uint8_t genre, std::uint32_t ressource) {
  const std::uint8_t g = rafraichirGenre(genre);
  if (ressource == 0 || g >= NombreGenres || !Ensembles[g].Supprimer(ressource)) return false;
  if (Routine) Routine(g, ressource);
  return true;
}

TRessourcesARafraichir* InitialiserRessourcesAMettreAJour(TContexteApplication& contexte, std::int32_t numeroBase,
                                                          TRessourcesARafraichir::TRoutineMiseAJour routine) {
  auto& place = TRafraichirEtat::Obtenir(contexte, &rafraichirCleExtension, numeroBase);
  place = std::make_unique<TRessourcesARafraichir>(contexte.BaseExistante(numeroBase), std::move(routine));
  // Has to follow the assignment above, which destroys any earlier set of this base: the service
  // would otherwise keep a pointer to it.
  ServicesRelations(contexte, numeroBase).RessourcesARafraichir = place.get();
  return place.get();
}

// Looks up without creating: nil until InitialiserRessourcesAMettreAJour has run for the base, and
// again after the release.
TRessourcesARafraichir* RessourcesAMettreAJour(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* ensemble = TRafraichirEtat::Trouver(contexte, &rafraichirCleExtension, numeroBase);
  return ensemble != nullptr ? ensemble->get() : nullptr;
}

void LibererRessourcesAMettreAJour(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* ensemble = TRafraichirEtat::Trouver(contexte, &rafraichirCleExtension, numeroBase);
  if (ensemble == nullptr) return;
  TServicesRelations& s = ServicesRelations(contexte, numeroBase);
  // Cleared before Retirer destroys the set, and only if the service still points to this one; a
  // pointer set to another object is left alone.
  if (s.RessourcesARafraichir == ensemble->get()) s.RessourcesARafraichir = nullptr;
  TRafraichirEtat::Retirer(contexte, &rafraichirCleExtension, numeroBase);
}

}  // namespace brevanor
