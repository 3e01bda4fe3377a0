#pragma once
// Duration formatters: turn a duration into text and read it back, in hours and minutes
// (2:30, 2h30), hours, minutes and seconds, decimal hours (2,50), hours and hundredths
// (with the rounded minute mapping of TDuree) and a verbose form for debugging.
// A reading that fails answers a TErreurChaineEnDuree (never raises) and leaves
// not-a-number in the duration.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/objects/Duree.h"
#include "core/objects/Format.h"
#include "core/services/Resultat.h"

namespace brevanor {

// The failure of a reading: "Impossible de convertir en durée la chaîne "texte"." followed,
// when there is one, by a blank and the detail of what was wrong.
class TErreurChaineEnDuree : public TErreur {
  BV_CLASSE(TErreurChaineEnDuree)

 public:
  TErreurChaineEnDuree() = default;
  explicit TErreurChaineEnDuree(std::string_view texte, std::string_view detail = {});
  // The detail is the format applied to its arguments.
  TErreurChaineEnDuree(std::string_view texte, std::string_view format, std::initializer_list<TArgFormat> args);
};

class TCustomFormateurDuree : public TObject {
  BV_CLASSE(TCustomFormateurDuree)

 public:
  virtual std::string DureeEnChaine(TDuree duree) = 0;
  // Nil on success with the duration set; otherwise a new error (a temporary object) and
  // not-a-number in the duration.
  virtual TErreurChaineEnDuree* ChaineEnDuree(std::string_view texte, TDuree& duree) = 0;

  // The decimal digits of the number grouped by threes from the right with the separator;
  // a text of fewer than 4 characters is left as it is.
  static std::string GrouperMilliers(std::int64_t nombre, std::string_view separateur);
  // A number below 10 with a leading "0", any other as it is.
  static std::string DeuxChiffres(std::int64_t nombre);
};

// Hours and minutes: hours grouped by thousands, UniteHeures, minutes on two digits,
// UniteMinutes ("1.000:05" with ":", no minute unit and "." for the thousands).
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
  BV_CLASSE(TFormateurDureeEnHeuresEtMinutes)

 public:
  TFormateurDureeEnHeuresEtMinutes(std::string uniteHeures, std::string uniteMinutes, std::string separateurMilliers);
  std::string DureeEnChaine(TDuree duree) override;
  TErreurChaineEnDuree* ChaineEnDuree(std::string_view texte, TDuree& duree) override;

  const std::string& GetUniteHeures() const { return UniteHeures; }
  const std::string& GetUniteMinutes() const { return UniteMinutes; }
  const std::string& GetSeparateurMilliers() const { return SeparateurMilliers; }
  // The units, each in upper then in lower case; the thousands separator likewise.
  const std::string& GetCaracteresUnites() const { return CaracteresUnites; }
  const std::string& GetCaracteresMilliers() const { return CaracteresMilliers; }

 private:
  std::string UniteHeures;
  std::string UniteMinutes;  // may be empty
  std::string SeparateurMilliers;
  std::string CaracteresUnites;
  std::string CaracteresMilliers;
};

// Hours, minutes and seconds: "h UniteHeures mm UniteMinutes ss UniteSecondes" with a
// blank after the hours and after the minutes.
class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TCustomFormateurDuree {
  BV_CLASSE(TFormateurDureeEnHeuresEtMinutesEtSecondes)

 public:
  TFormateurDureeEnHeuresEtMinutesEtSecondes(std::string uniteHeures, std::string uniteMinutes,
                                            std::string uniteSecondes, std::string separateurMilliers);
  std::string DureeEnChaine(TDuree duree) override;
  TErreurChaineEnDuree* ChaineEnDuree(std::string_view texte, TDuree& duree) override;

  const std::string& GetUniteHeures() const { return UniteHeures; }
  const std::string& GetUniteMinutes() const { return UniteMinutes; }
  const std::string& GetUniteSecondes() const { return UniteSecondes; }
  const std::string& GetSeparateurMilliers() const { return SeparateurMilliers; }
  const std::string& GetCaracteresUnites() const { return CaracteresUnites; }
  const std::string& GetCaracteresMilliers() const { return CaracteresMilliers; }

 private:
  std::string UniteHeures;
  std::string UniteMinutes;
  std::string UniteSecondes;
  std::string SeparateurMilliers;
  std::string CaracteresUnites;
  std::string CaracteresMilliers;
};

// Decimal hours with two decimals and the decimal separator of the regional settings.
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
  BV_CLASSE(TFormateurDureeEnNombreDecimalDHeures)

 public:
  std::string DureeEnChaine(TDuree duree) override;
  TErreurChaineEnDuree* ChaineEnDuree(std::string_view texte, TDuree& duree) override;
};

// Hours and hundredths: decimal hours of the duration as shown to users (2 h 01 is 2,02).
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
  BV_CLASSE(TFormateurDureeEnHeuresEtCentiemes)

 public:
  std::string DureeEnChaine(TDuree duree) override;
  TErreurChaineEnDuree* ChaineEnDuree(std::string_view texte, TDuree& duree) override;
};

// Hours and hundredths, minimised: the whole hundredths shown to users over 100 in the
// general number form (no trailing zeros: 90 minutes "1,5", 120 minutes "2"); read as
// hours and hundredths.
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes {
  BV_CLASSE(TFormateurDureeEnHeuresEtCentiemesMinimise)

 public:
  std::string DureeEnChaine(TDuree duree) override;
};

// The verbose form: "1.5 soit 1 jour 12 heures"; "NAN", "+ infini", "- infini", "0".
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
  BV_CLASSE(TFormateurDureePourDebogage)

 public:
  std::string DureeEnChaine(TDuree duree) override { return Texte(duree); }
  TErreurChaineEnDuree* ChaineEnDuree(std::string_view texte, TDuree& duree) override;
  // The same text without an instance.
  static std::string Texte(TDuree duree);
};

// Registers the module's serialisable classes by name.
void InitialiserFormateurDuree();

}  // namespace brevanor
