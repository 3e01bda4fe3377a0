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

// What the simple-rooms extraction needs of the rooms after a change of the year's dates: the
// base's rooms to extract and the rooms a room filter chooses; none known: none.
struct ISallesAExtraire {
  virtual ~ISallesAExtraire() = default;
  virtual std::vector<std::uint32_t> SallesAExtraire() { return {}; }
  virtual std::vector<std::uint32_t> SallesFiltre() { return {}; }
};

// What the council extractions need of the class councils and their display: the councils of a
// session, the council of a (session, course), the council courses of a teacher, a council's
// mark (which also clears its council course's mark and puts it in the domain), the council
// display's state kept and put back, and the teacher chooser (caption, cancel caption, column
// "1" of width 140 drawing names with first names): the teachers chosen, none when cancelled.
struct IConseilsExtraction {
  virtual ~IConseilsExtraction() = default;
  virtual std::vector<std::uint32_t> ConseilsDeSession(const std::string& session) {
    (void)session;
    return {};
  }
  virtual std::uint32_t ConseilDeSessionEtCours(const std::string& session, std::uint32_t cours) {
    (void)session;
    (void)cours;
    return 0;
  }
  virtual std::vector<std::uint32_t> CoursConseilsDuProfesseur(std::uint32_t professeur) {
    (void)professeur;
    return {};
  }
  virtual void MarquerConseil(std::uint32_t conseil, bool valeur) {
    (void)conseil;
    (void)valeur;
  }
  virtual void GarderEtatAffichageConseils() {}
  virtual void RestaurerEtatAffichageConseils() {}
  virtual std::vector<std::uint32_t> ChoisirProfesseurs(const std::string& legende, const std::string& annuler) {
    (void)legende;
    (void)annuler;
    return {};
  }
};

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
  // The rooms of a change of dates and the class councils; nil: none known.
  ISallesAExtraire* Salles = nullptr;
  IConseilsExtraction* Conseils = nullptr;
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

// After a change of the year's dates: when the base has rooms to extract, the user is told so
// (when asked), the filter's rooms are unmarked and those rooms marked; true when it did.
bool ExtraireSallesSimples(bool signaler);

// The councils of a session: every one marked or unmarked; every one marked (the council
// display's state kept around it, the displays refreshed); those of one teacher chosen in the
// selection dialog (exactly one teacher, else nothing changes).
void MarquerConseilsDeSession(const std::string& session, bool valeur);
void ExtraireTousLesConseils(const std::string& session);
void ExtraireConseilsDuProfesseur(const std::string& session);

}  // namespace brevanor
