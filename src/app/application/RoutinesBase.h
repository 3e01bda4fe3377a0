#pragma once
// The routines that every command (menus, home screen, file drop, command line, automatic
// tasks) calls to open, create, save, copy and close the current base. Questions and notices
// go through the context's message hook; every file they write is whole or absent.
#include <string>

namespace brevanor {

class TErreur;

// Closes the current base (asking first), then opens the file in it: true when the base is
// loaded. A recovery copy chosen instead is opened in its place; a base of a version before
// 14 (not for base 1) or a recovery copy must then be saved under a new name when asked
// (refused: the base is closed, false). A failure frees the base object.
[[nodiscard]] bool OuvrirFichierBase(const std::string& nom, bool enregistrerApres);
// A new base file of that name in the current base: true when created.
[[nodiscard]] bool CreerNouvelleBase(const std::string& nom);
// Saves the current base (its file replaced whole, the former one kept as ".bak"): true when
// the save ran without error. On a failure "WinFichier/EcritureImpossible" is shown and Save
// as is offered.
[[nodiscard]] bool EnregistrerBase();
// Saves the current base under the name (empty: asked); once more on a failure when asked.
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
