#pragma once
// The rules of the two guardian displays without their windows. The information display shows,
// for one selected guardian, the guardian's card above the guardian's students (each row up to
// five lines); for several, the frame that edits the selection; for none, an invitation to
// select one. The students display lists the students of every selected guardian, once each,
// in the students' display order (name, first name, birth date). A click on a student's row
// selects that student alone and opens the student sheet.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// The width both displays ask, whatever the display size.
inline constexpr int LargeurAffichageInfosResponsable = 470, LargeurAffichageElevesDeResponsable = 200;
// The row geometry: the information display's rows and lines, the students display's.
inline constexpr int HauteurLigneEleveDeResponsable = 90, LargeurColonneEleveDeResponsable = 150,
                     InterligneEleveDeResponsable = 18, InterligneElevesDeResponsables = 19,
                     LargeurColonneElevesDeResponsables = 188, MargeLigneEleveDeResponsable = 2,
                     // the students display's rows hold their five lines
                     HauteurLigneElevesDeResponsables = 5 * InterligneElevesDeResponsables + 2 * MargeLigneEleveDeResponsable;

// What the information display shows for a selection.
enum class TEtatAffichageResponsable : std::uint8_t { Aucun, Un, Plusieurs };

struct TAffichageInfosResponsable {
  TEtatAffichageResponsable Etat = TEtatAffichageResponsable::Aucun;
  std::uint32_t Responsable = 0;      // the guardian shown (one selected)
  std::vector<std::uint32_t> Eleves;  // the guardian's students, the list's rows
  std::string Message;                // the invitation (none selected), else empty
  // The title: the guardian's name (Nombre 1), the count and Mot (Nombre > 1), nothing (0).
  std::string Titre, Mot;
  int Nombre = 0;
  bool PanneauMessage = true;  // PanelMessage shown (PanelMultiSel exactly when it is not)
  bool PanneauEleves = false;  // the students' panel shown
};

// The base manages students (its student-management setting).
bool BaseGereEleves(TNetBase* base);

// The information display for the selected guardians.
TAffichageInfosResponsable AffichageInfosResponsable(TNetBase* base, const std::vector<std::uint32_t>& selection);

// The lines of a student's row in the information display: first first-name and name, "Née le"
// or "Né le" and the birth date (short date format), "Classe :" and the class when it has one,
// "Redoublante" or "Redoublant" when it repeats the year, "N° " and the national number when it
// has one. Empty for a missing student.
std::vector<std::string> LignesEleveDeResponsable(TNetBase* base, std::uint32_t eleve);

// The students of the selected guardians, first or second guardian of each, once each, in the
// students' display order.
std::vector<std::uint32_t> ElevesDesResponsables(TNetBase* base, const std::vector<std::uint32_t>& responsables);

// The five lines of a student's row in the students display: name and first name, the birth
// date, the class, the national number, the repeating mark (empty when it does not repeat).
std::vector<std::string> LignesElevesDesResponsables(TNetBase* base, std::uint32_t eleve);

// The student of a row (0 below the last one: a click there does nothing).
inline std::uint32_t EleveDeLigne(const std::vector<std::uint32_t>& eleves, int ligne) {
  return ligne >= 0 && static_cast<std::size_t>(ligne) < eleves.size() ? eleves[static_cast<std::size_t>(ligne)] : 0;
}

}  // namespace brevanor
