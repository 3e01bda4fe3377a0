#pragma once
// The routines that every command (menus, home screen, file drop, command line, automatic
// tasks) calls to open, create, save, copy and close the current base. Questions and notices
// go through the context's message hook; every file they write is whole or absent.
#include <array>
#include <cstdint>
#include <string>

namespace brevanor {

class TErreur;

// Closes the current base (asking first), then opens the file in it: true when the base is
// loaded. A recovery copy chosen instead is opened in its place; a base of a version before
// 14 (not for base 1) or a recovery copy must then be saved under a new name when asked
// (refused: the base is closed, false). A failure frees the base object.
[[nodiscard]] bool OuvrirFichierBase(const std::string& nom, bool enregistrerApres);
// The initial settings record a new base is created with; its owner, the school
// parameters, reads it from the base's settings record, where the creation keeps it.
using TParametresInitiauxBase = std::array<std::uint8_t, 40>;

// A new base file of that name in the current base, given the initial settings record when
// there is one: true when created.
[[nodiscard]] bool CreerNouvelleBase(const std::string& nom, const TParametresInitiauxBase* parametres = nullptr);
// Saves the current base (its file replaced whole, the former one kept as ".bak"): true when
// the save ran without error. On a failure "WinFichier/EcritureImpossible" is shown and Save
// as is offered.
[[nodiscard]] bool EnregistrerBase();
// EnregistrerBase, then the main window is told of the save.
[[nodiscard]] bool EnregistrerBaseEtActualiser();
// Saves the current base under the name (empty: asked); once more on a failure when asked;
// the main window is told of a save that succeeded.
[[nodiscard]] bool EnregistrerBaseSous(const std::string& nom, bool reessayer);
// Writes a copy of the current base to that name, crash-safely (an existing file is replaced
// only by the rename of the whole copy). With demander, an existing file is first asked
// about ("WinFichier/FichierExisteDeja"): No copies nothing and answers nil.
[[nodiscard]] TErreur* EnregistrerCopieBase(const std::string& nom, bool demander);

// False when the user cancels; true when nothing is to be saved (not loaded, no change, consultation).
[[nodiscard]] bool ConfirmerFermeture();
[[nodiscard]] bool FermerBaseAvecConfirmation();
// Closes the current base (its ".CFG" written only in the normal access mode) and frees it.
void FermerBase();
bool EstBaseSecondaire();

}  // namespace brevanor
