#pragma once
// Durations and times of day as texts, and the typing model of the kit's number fields
// (fixed decimals, the duration entry's signed hours). No window here: the kit's edits
// apply these rules to their text.
#include <cstdint>
#include <string>

namespace brevanor {

// Constants of the time toolbox, set when the kit's logic starts.
extern char SeparateurHeure;    // 'h'
extern char SeparateurDecimal;  // the settings' decimal separator
extern const char* const UniteMinutes;  // "mn"
extern char UniteSecondes;      // 's'
void InitialiserTemps();

// Texts that are not whole numbers raise platform::EConvertError.
class TCustomTime {
 public:
  static char SeparateurAlternatif();
  static std::string CentiemesEnTexte(std::int32_t valeur, bool decimal, bool avecSeparateur, const std::string& separateur);
  static std::int32_t TexteEnMinutes(const std::string& texte);
  static std::string MinutesEnTexte(std::int32_t minutes);
  static std::int32_t CentiemesEnMinutes(std::int32_t centiemes);
  static std::int32_t MinutesEnCentiemes(std::int32_t minutes);
  // One digit after the separator counts as tenths ("12,5" is 1250); more than two raise.
  static std::int32_t TexteDecimalEnCentiemes(const std::string& texte);
  static std::string CentiemesEnTexteDecimal(std::int32_t centiemes);
  static std::int64_t EcartEnMinutes(double a, double b);
  static std::int64_t EcartEnCentiemesDeSeconde(double a, double b);
  static double HeureEnTemps(int heure, int minute);
  static std::int32_t TempsEnMinutes(double temps);
  static double MinutesEnTemps(std::int32_t minutes);
};

// The text, caret and selection of a number field (positions in characters; the texts are
// ASCII). With a selection the caret is its start.
struct TEtatSaisie {
  std::string Texte;
  int Curseur = 0;
  int LongueurSelection = 0;
};

// The rules of a fixed-decimals field. A key the model handles is applied to the state;
// the answer is the key left for the field's own handling (copy, cut, paste), or 0.
struct TReglesChiffres {
  int Decimales = 2;
  bool LectureSeule = false;
  char Separateur = ',';

  virtual ~TReglesChiffres() = default;
  // Backspace (8) or Delete (46); false when there was nothing to remove.
  virtual bool SupprimerCaractere(TEtatSaisie& e, int touche) const;
  void EffacerSelection(TEtatSaisie& e) const;
  virtual char Frappe(TEtatSaisie& e, char touche) const;

 protected:
  bool SupprimerSansSigne(TEtatSaisie& e, int touche) const;
  static void Inserer(TEtatSaisie& e, char c);
};

// The duration entry: hours and two hundredths (decimal) or minutes (hours and minutes),
// an optional "-" and a bounded count of hours digits. Escape, Tab and Enter are the
// field's business, not the model's.
struct TReglesDuree : TReglesChiffres {
  bool Decimal = true;
  bool NegatifPermis = false;  // the minimum is below 0
  int ChiffresMin = 0, ChiffresMax = 0;

  bool SupprimerCaractere(TEtatSaisie& e, int touche) const override;
  char Frappe(TEtatSaisie& e, char touche) const override;
  bool EstSeparateur(char c) const;
};

}  // namespace brevanor
