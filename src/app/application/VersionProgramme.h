#pragma once
// The version of this program and its text forms: the record every base file, settings file
// and the session values carry, the reading of a version from text, and the texts that the
// windows, messages and files show.
#include <string>
#include <string_view>

#include "core/objects/Version.h"

namespace brevanor {

class TApplicationBrevanor;

// The country code of this build: 2, "be".
inline constexpr int CodePaysProgramme = 2;

// The defaults of this build: every byte zero, then the product "ZOK" and 14.0.3.1.
void InitialiserVersion(TVersionLogiciel& version);

// The product form with N numbers. From major 11 on: the product name (or "ZOK" when the
// name is empty), a blank and the product year (11 "2005", 12 "2006", 13 "2007", 14 and above
// "2008"), then with N above 1 " - " and the minor number, with N of 3 its release, with N of
// 4 or more its build: "ZOK 2008 - 0.3.1". Below major 11 the major number stands in place
// of name and year: "10.2.0.5".
std::string VersionEnTexte(const TVersionLogiciel& version, int nombres, std::string_view nomProduit);

// The four numbers joined by ".": "14.0.3.1".
std::string TexteVersionNumerique(const TVersionLogiciel& version);
// TexteVersionNumerique of this build's defaults.
std::string TexteVersionCourante();

// Fills the record from a text of up to four numbers joined by ".": the product becomes
// "ZOK"; the numbers that the text gives replace the record's, a part that is empty or not a
// whole 32-bit number takes this build's default for its place (14, 0, 3, 1), and the
// numbers the text does not reach keep their values; parts past the fourth are ignored.
void LireVersion(std::string_view texte, TVersionLogiciel& version);

// The version text that the windows show: the long product name ("ZOK Vedaderir") or the
// short code ("ZOK") of the application, the country mention (" - be" in this build), with
// a type of 1 or more a blank and "2008", with a type above 1 " - " and the minor number,
// type 3 adds the release, type 4 the build; the major number is never shown. Leading and
// trailing blanks are removed. A nil application stands for this program's own product.
std::string TexteVersionDe(const TVersionLogiciel& version, bool nomLong, bool avecMention, int type,
                           const TApplicationBrevanor* application = nullptr);
// TexteVersionDe of this build's defaults: (short name, no mention, type 0) gives "ZOK - be".
std::string TexteVersion(bool nomLong, bool avecMention, int type, const TApplicationBrevanor* application = nullptr);

}  // namespace brevanor
