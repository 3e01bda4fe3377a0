/*
 * Decides a card click by ordered tests on a snapshot of the grid, and keeps one slot for each
 * kind of posted request. The Demander methods fill a slot and tell whether to post an event; the
 * Prendre methods empty it when that event runs.
 */
#include "ui/grid/models/SelectionCours.h"

namespace brevanor::selection {

TActionClic ActionDuClic(const TEtatClic& e) {
  if ((e.Ctrl && e.Alt) || e.EnCours) return TActionClic::Rien;
  if (e.Ctrl) return TActionClic::Basculer;
  // Tested before Alt, so Alt on a course outside the current selection selects it like a plain
  // click and starts no permutation search.
  const bool nouvelle = e.NombreCoursFiche != 1 || e.SansJournee || e.MarqueGrille == 1 || e.SemainesToutesCloturees ||
                        e.FicheHorsSemaines || e.FicheAutresSemaines ||
                        (e.CoursFiche != e.CoursReference && e.CoursFiche != e.CoursClique);
  if (nouvelle) return TActionClic::NouvelleSelection;
  if (e.Alt) return e.PermutationPossible ? TActionClic::Permutation : TActionClic::Rien;
  return TActionClic::Evaluer;
}

std::uint32_t CoursReference(int contexte, std::uint8_t parente, std::uint32_t cours, std::uint32_t pere) {
  constexpr std::uint8_t fils = 2;
  return parente == fils && pere != 0 && contexte != 3 && contexte != 6 ? pere : cours;
}

bool ViderAvantAjout(int contexte) { return contexte == 3 || contexte == 4 || contexte == 6; }

bool TRequetesEnAttente::DemanderActualisation() {
  if (Actualisation) return false;
  Actualisation = true;
  return true;
}

bool TRequetesEnAttente::PrendreActualisation() {
  const bool r = Actualisation;
  Actualisation = false;
  return r;
}

// Asking for 5 and then 7 posts once, and PrendreSelection gives 7. Asking for 0 drops the queued
// course without posting.
bool TRequetesEnAttente::DemanderSelection(std::uint32_t cours) {
  const bool poster = Selection == 0;
  Selection = cours;
  return poster && cours != 0;
}

std::uint32_t TRequetesEnAttente::PrendreSelection() {
  const std::uint32_t c = Selection;
  Selection = 0;
  return c;
}

bool TRequetesEnAttente::DemanderRepeint() {
  if (Repeint) return false;
  Repeint = true;
  return true;
}

bool TRequetesEnAttente::PrendreRepeint() {
  const bool r = Repeint;
  Repeint = false;
  return r;
}

}  // namespace brevanor::selection
