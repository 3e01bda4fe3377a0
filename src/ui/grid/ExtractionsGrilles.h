#pragma once
// The "Extraire" menu's family and resource commands: naming, choosing, adding and removing a
// course family, and extracting the resources of the course sheet, of the selected classes or
// by the criteria of the resource extraction dialog. They run on the grid-module context and
// end with the displays' refresh.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/grid/models/ExtractionRessources.h"
#include "ui/grid/models/FamillesCours.h"

namespace brevanor {

class TContexteGrilles;

// The commands' state in the grid-module context (made on first use).
class TEtatExtractionsGrilles {
 public:
  TEtatFamilles Familles;
  // The one-line query of a family's name (title, label, text in and out; true when
  // confirmed); nil: the skinned query dialog.
  std::function<bool(const std::string& titre, const std::string& libelle, std::string& texte)> SaisieTexte;
  // The resource extraction dialog's state, and the simple week timetables its criteria read
  // (nil: none known).
  TCriteresExtractionRessources Criteres;
  IEmploiDuTempsSimpleCriteres* EmploiDuTempsSimple = nullptr;
  // The display genres whose selection empties after the resources of the sheet were extracted.
  std::vector<std::uint8_t> GenresSelectionAVider;
};
TEtatExtractionsGrilles& EtatExtractionsGrilles(TContexteGrilles& contexte);

// Families (F from 0 to 6 for the user's families, 7 the moved courses for the choice).
void NommerFamille(std::uint8_t famille);
void ChoisirFamille(std::uint8_t famille);
void AjouterFamille(std::uint8_t famille);
void EnleverFamille(std::uint8_t famille);
// The present name of a family (empty without a product base or for F above 6).
std::string NomFamille(std::uint8_t famille);

// Resources.
void ExtraireRessourcesDeSelection();
void ExtraireEquipePedagogiqueSelection(const std::vector<std::uint32_t>& classes);
void ExtraireProfsPrincipaux();
// The selected elements of the current display (a class part stands for its class).
void ExtraireProfsPrincipauxSelection(const TElementsClasses& elements);
// The groups of the elements selected in the classes display (their related resources followed
// only when the class list does not show the classes' components); the groups list shown.
void ExtraireGroupesDeSelection(const TElementsClasses& elements, bool composantesAffichees);
// The dialog's two place grids copied into the state.
void CopierGrillesExtraction(const std::array<std::vector<std::uint32_t>, 2>& grilles);
void ExtraireRessourcesSelonCriteres();

}  // namespace brevanor
