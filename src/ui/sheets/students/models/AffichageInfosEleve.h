#pragma once
// The rules of the two student displays without their windows: the widths they ask by list
// size, the message shown while no student is shown, whether the current display concerns
// students, the title built from the selection, and the faces of the information sheet.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/sheets/models/FichesIdentite.h"

namespace brevanor {

class TNetBase;

// The pages of the information sheet.
inline constexpr int PageIdentiteEleve = 0, PageResponsablesEleve = 1, NombrePagesInfosEleve = 2;

// The width asked by list size 1 to 7 (in the meetings work group the information sheet asks
// less); 0 for any other size.
int LargeurAffichageInfosEleve(int tailleListe, bool groupeRencontres);
int LargeurAffichageIdentiteEleve(int tailleListe);

// The key of the message shown in place of the sheet: in the meetings work group the meeting
// sessions' message when there is one (messageSession: none or none selected), otherwise the
// prompt to select a student.
std::string CleMessageInfosEleve(bool groupeRencontres, const std::string& messageSession);

// The sheet concerns students when the current display shows students, or else when something
// is selected in it.
bool AffichageConcerneEleves(std::uint8_t genreAffichage, bool selectionAffichage);

// The first selected student's name in capitals and first names with a capital at each word
// (one student), or their number with " élèves sélectionnés" (several); nothing for none.
TTitreAffichageFiche TitreAffichageEleves(TNetBase* base, const std::vector<std::uint32_t>& eleves);
// The number and " élèves sélectionnés", as the identity-only display shows several students.
std::string TexteElevesSelectionnes(std::size_t nombre);

// What the information sheet shows: the pages (only while students are managed, else the
// identity part alone), the identity part and the message, from whether a student is shown.
struct TFacesInfosEleve {
  bool Onglets = false, IdentiteSeule = false, Message = true;
};
TFacesInfosEleve FacesInfosEleve(bool gestionEleves, bool visible);
// The page hosted for a remembered index: the identity page while students are not managed.
int PageAffichageInfosEleve(int memorisee, bool gestionEleves);

}  // namespace brevanor
