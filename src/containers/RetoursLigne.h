#pragma once
// Ends of lines in texts: turn every kind of line end into one chosen kind, give the
// separator text of a kind, cut a long text into lines, count line ends.
// Kinds of line end, by number:
//   0  carriage return + line feed   separator "\r\n"
//   1  line feed                     separator "\n"
//   2  carriage return               separator "\r"
//   3  the HTML break "<BR/>"        separator "BR" (the two letters, not the break)
//   4  backslash and n               separator "\n" as two characters
#include <cstdint>
#include <string>
#include <string_view>

namespace brevanor {

using TypeRetourLigne = std::uint8_t;
constexpr TypeRetourLigne NombreTypesRetourLigne = 5;

// The separator text of the kind; empty for a kind above 4.
std::string TexteRetourLigne(TypeRetourLigne type);
// Every line end (CR LF, lone CR, lone LF) turned into the kind's line end; empty for a
// kind above 4.
std::string ConvertirRetoursLigne(std::string_view texte, TypeRetourLigne type);
// The text cut into lines of at most `largeur` characters where possible, the separator
// between them: an existing separator ends a line; otherwise the cut is made after the
// last space within the width, or at the width when there is none. A width of 0 or less
// leaves the text as it is.
std::string CouperLignes(std::string_view texte, std::string_view separateur, std::int32_t largeur);
std::string CouperLignesSelonType(std::string_view texte, std::int32_t largeur, TypeRetourLigne type);
// The number of occurrences of the kind's separator, overlapping ones included.
std::int32_t CompterRetoursLigne(std::string_view texte, TypeRetourLigne type);

}  // namespace brevanor
