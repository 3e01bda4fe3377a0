#pragma once
// The two small entry dialogs that apply one value to every element selected in the current
// list display: the information entry (a free piece of information for teachers, classes and
// rooms, a teacher's short name, or one password for the selected teachers) and the room entry
// (the capacity or the number of rooms of the selected rooms). The dialogs only collect the
// value; here it is checked, confirmed and dispatched to the orders of the record kinds.
//
// The elements and their resources come through the shared list modifications' context (its
// display services); the orders of one entry run in one base transaction; a refusal is shown
// (with its order's message); nothing is written on a base open for consultation only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

struct TContexteModificationsListes;

// The modes of the information entry.
namespace modesaisie {
inline constexpr std::uint8_t InfoLibre = 0, Abreviation = 1, MotDePasse = 2;
}  // namespace modesaisie

// What a mode shows and accepts: the form's client width, its caption and label keys, the
// longest text the edit takes (in characters), the edit's width, whether the edit turns letters
// into capitals and hides them, and the key of the question asked for two elements or more.
struct TDescriptionSaisieRenseignement {
  std::int32_t LargeurFiche = 0;
  const char* CleTitre = nullptr;
  const char* CleLibelle = nullptr;
  std::size_t LongueurMax = 0;
  std::int32_t LargeurEdition = 0;
  bool MotDePasse = false;
  const char* CleConfirmation = nullptr;
};
// The description of a mode (a mode past the table: the free information's).
const TDescriptionSaisieRenseignement& DescriptionSaisieRenseignement(std::uint8_t mode);

// The shortest teachers' password, counted once trimmed.
inline constexpr std::size_t LongueurMinMotDePasseSelection = 6;

// Whether the validation button is offered for the text typed: always, except for a password
// shorter than LongueurMinMotDePasseSelection characters once trimmed.
bool ValidationSaisieRenseignementPossible(std::uint8_t mode, std::string_view texte);
// The value the orders receive: the text cut to the mode's length; a password trimmed and put
// in capitals (then cut).
std::string ValeurSaisieRenseignement(std::uint8_t mode, std::string_view texte);

// The validation of the information entry: with two selected elements or more, the mode's
// question (Yes without a box when the confirmations are off; No stops); then mode 0 sets the
// information of the selected teachers, classes and rooms, mode 1 the short name of the
// selected teachers, mode 2 the password of the selected teachers that have an administrative
// record (only its hash travels), in one transaction; the list sorted on the changed column is
// asked to sort again and the current display's list refreshed (option 1). A refused order is
// shown. True when orders were sent and none refused.
bool AppliquerSaisieRenseignement(TContexteModificationsListes& k, std::uint8_t mode, std::string_view texte);

// The rooms of the rooms display's selection (the own room of each selected element, in the
// selection's order).
std::vector<std::uint32_t> SallesSelectionSaisie(TContexteModificationsListes& k);
// The room entry's starting value: the capacity (or the number of rooms) of the current room of
// the rooms selection, 0 when nothing is selected.
std::uint32_t ValeurInitialeSaisieSalle(TContexteModificationsListes& k, bool capacite);
// The room entry's bounds.
inline constexpr std::int32_t CapaciteMaxSaisieSalle = 9999;
// Whether the room entry's value can be applied: 0 to the capacity's maximum, or 0 to the
// largest number of rooms (the rooms' own checks then refuse what a room cannot take).
bool ValeurSaisieSalleAdmise(bool capacite, std::int64_t valeur);

}  // namespace brevanor
