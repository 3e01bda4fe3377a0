#pragma once
// The regional settings of an exchange run: the number, time and date forms that the
// converters read and write. One object is handed to each run; nothing process-wide is
// read or changed. "Processus" stands for the program's own settings (fr-FR unless the
// caller gives others); ChoisirReglagesRegionaux picks, within the object, either those or
// the settings of a locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace brevanor {

// The platform's trimming: every character up to the space goes at both ends.
std::string Epure(std::string_view texte);

struct TReglagesNombres {
  char Decimal = ',';
  char Milliers = ' ';
  char Temps = ':';
  char SeparateurDate = '/';
  // Layout of the platform's date formatter ("dd/mm/yyyy").
  std::string FormatDateCourt = "dd/mm/yyyy";

  // The settings of a locale identifier: 1024 (the user's default) and 1036 are fr-FR;
  // 1033 en-US, 2057 en-GB, 1031 de-DE; any other is fr-FR.
  static TReglagesNombres DeLaLangue(std::int32_t langue);
};

class TReglagesRegionaux {
 public:
  // The program's settings and the chosen ones are fr-FR; the decimal separator at start
  // is the program's.
  TReglagesRegionaux();
  explicit TReglagesRegionaux(const TReglagesNombres& processus);

  // False: the number and date settings of the locale are loaded into the private record
  // and used; true: the program's own settings are used.
  void ChoisirReglagesRegionaux(bool utiliserReglagesGlobaux, std::int32_t langue);
  // The settings the number converters use, as chosen.
  const TReglagesNombres& Choisis() const { return globaux_ ? Processus : prives_; }
  bool UtiliseReglagesGlobaux() const { return globaux_; }
  // The decimal separator of the program's settings when the object was made.
  char SeparateurDecimalInitial() const { return decimalInitial_; }

  // The program's own settings (time separator, short date format, thousands separator).
  TReglagesNombres Processus;
  // The date of today, for the example of a date message (days since 1899-12-30); nil:
  // the system's clock.
  double (*Aujourdhui)() = nullptr;
  double DateDuJour() const;

 private:
  bool globaux_ = false;
  TReglagesNombres prives_;
  char decimalInitial_ = ',';
};

// The default settings (fr-FR), for fields used outside a run.
const TReglagesRegionaux& ReglagesRegionauxParDefaut();

// Number and date forms under given settings.
namespace texteregional {
// A real written with at most 15 significant digits and the decimal separator.
std::string ReelEnTexte(double valeur, const TReglagesNombres& r);
// Reads a real: blanks around, a sign, digits with one decimal separator, an exponent;
// false for anything else.
bool TexteEnReel(std::string_view texte, const TReglagesNombres& r, double& valeur);
// The date in the short date format.
std::string DateEnTexte(double date, const TReglagesNombres& r);
// Reads a date in the order of the short date format (day, month, year or the order the
// layout gives), its parts parted by the date separator; a year of one or two digits is
// of this century below 50 and of the last one from 50. False for anything else.
bool TexteEnDate(std::string_view texte, const TReglagesNombres& r, double& date);
}  // namespace texteregional

}  // namespace brevanor
