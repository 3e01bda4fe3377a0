/*
 * Runs an extraction as a template: Executer drives the walk, Satisfait judges the current
 * element, and a derived kind supplies the reading, the tests and the mark writing. Criteria,
 * action and options must be set before the run.
 */
#include "ui/coursedialogs/extractions/models/Extraction.h"

#include <algorithm>

namespace brevanor {

// The pointer goes into the vector, so a later AjouterCritere may leave it dangling; use it at
// once.
TCritereCardinal* TExtraction::CritereModifiable(std::string_view nom) {
  const auto c = std::find_if(Criteres.begin(), Criteres.end(), [nom](const TCritereCardinal& k) { return k.Nom == nom; });
  return c == Criteres.end() ? nullptr : &*c;
}

const TCritereCardinal* TExtraction::Critere(std::string_view nom) const {
  return const_cast<TExtraction*>(this)->CritereModifiable(nom);
}

bool TExtraction::AjouterCritere(std::string_view nom, TTestCritere test, TExtraction* proprietaire) {
  if (test == nullptr || CritereModifiable(nom) != nullptr) return false;
  Criteres.push_back(TCritereCardinal{std::string(nom), 0, 0, test, proprietaire});
  return true;
}

void TExtraction::ActiverCritere(std::string_view nom, bool actif) {
  if (TCritereCardinal* c = CritereModifiable(nom)) c->Actif = actif ? 1 : 0;
}

void TExtraction::ValeurCritere(std::string_view nom, std::int32_t valeur) {
  if (TCritereCardinal* c = CritereModifiable(nom)) c->Valeur = valeur;
}

bool TExtraction::Satisfait() {
  // One matching sub-element is enough; when none matches, the element is still judged on its own
  // criteria below.
  if (AvecSousElements() && PourChaqueSousElement([](TExtraction& e) { return e.Satisfait(); })) return true;
  // Active criteria are cumulative, and a criterion without an owner is tested against this
  // extraction.
  for (const TCritereCardinal& c : Criteres)
    if (c.Actif != 0 && !c.Test(c.Proprietaire != nullptr ? *c.Proprietaire : *this, c.Valeur)) return false;
  if (AvecEtats && !SatisfaitEtats(Etats)) return false;
  if (!SatisfaitRessources(ToutesLesRessources)) return false;
  return !PlacesPeintes || SatisfaitPlaces();
}

void TExtraction::Executer() {
  PlacesPeintes = AvecPlacesPeintes();
  for (bool element = AllerAuPremier(); element; element = AllerAuSuivant()) {
    if (!EstCandidat()) continue;
    const bool marque = EstExtrait();
    // With the limit on, Extract only looks at the elements already extracted.
    if (LimiteAuxExtraits && Action == ActionExtraire && !marque) continue;
    const bool concerne = Action == ActionExtraire || (Action == ActionAjouter && !marque) ||
                          (Action == ActionEnlever && marque);
    if (!concerne) continue;
    // When removing, the sense is inverted: a match writes false and a miss writes true again.
    // When replacing, a miss clears an earlier mark.
    Marquer(Satisfait() ? Action != ActionEnlever : Action == ActionEnlever);
  }
}

}  // namespace brevanor
