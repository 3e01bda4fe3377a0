#pragma once
// The two teacher lists without a widget: the timetable list's columns (the gap wordings by
// the base's step) and the career list's (the columns it keeps only for the catalogue, then
// the shown ones), the statistics button's presence by the work group at creation, the career
// list's hold on the teachers' sort criterion (saved when it installs, the name column while
// it shows, put back when it leaves), the sheet button's visibility and the half-board column's
// catalogue row.
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/sheets/members/models/ListesClassesGroupes.h"

namespace brevanor {

class ICatalogueColonnes;

// The timetable list's columns in the order added; with one step per hour the gap columns take
// the hour wordings, else the sequence ones.
std::vector<TColonneListeMembre> ColonnesListeProfesseurs(bool pasDUneHeure);
// The career list: the columns kept for the catalogue only (never shown), then the shown ones.
struct TColonnesListeVSProfesseurs {
  std::vector<TColonneListeMembre> Masquees, Affichees;
};
TColonnesListeVSProfesseurs ColonnesListeVSProfesseurs();

// A teacher list created while work group 1 or 2 is current has no statistics button.
bool AvecBoutonStatistiquesProfesseurs(std::uint8_t groupeCreation);

// The career list's hold on the shared teacher sort criterion.
class TTriListeVSProfesseurs {
 public:
  // Installing: the criterion in force is saved; the criterion the list sorts on (the name).
  std::uint8_t Installer(std::uint8_t critereCourant);
  // Leaving: the criterion saved at installation (none when not installed); forgotten.
  std::optional<std::uint8_t> Quitter();

 private:
  std::optional<std::uint8_t> Sauve;
};

// The career list's sheet button shows exactly when the current display window is the teacher
// information display and its information panel is hidden.
bool BoutonFicheVisible(bool affichageInfosProfesseur, bool panneauInfosMasque);

// The half-board column's catalogue row of the work group in list 4 takes that allowed bit
// and the shown bit (no row: nothing).
void AutoriserColonneDemiPensionProfesseurs(ICatalogueColonnes& catalogue, std::uint8_t groupe, bool autorisee);

}  // namespace brevanor
