#pragma once
// The duration toolbox: the one place where a duration becomes text and back, and where
// stored durations (days), grid steps of a base and minutes are converted. The display
// mode of durations (0 hours and minutes, 1 hours and hundredths) belongs to the
// application context; operations that follow it, or that read the current base's step,
// take the context. Texts are out parameters: a mode other than 0 and 1 leaves them (and a
// parsed duration) as they were.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/objects/Comparaison.h"
#include "core/objects/Duree.h"

namespace brevanor {

class TContexteApplication;
class TErreurChaineEnDuree;

// The display mode of durations of the context (0 at start); set only when it differs.
std::uint8_t ModeAffichageDurees(const TContexteApplication& contexte);
void ChoisirModeAffichageDurees(TContexteApplication& contexte, std::uint8_t mode);

class TOutilDuree : public TClasseFinalisable {
  BV_CLASSE_FINALISABLE(TOutilDuree)

 public:
  // Rounding options of a number of steps (bits).
  static constexpr std::uint8_t ArrondiInferieur = 1;
  static constexpr std::uint8_t ArrondiSuperieur = 2;
  static constexpr std::uint8_t AuMoinsUnPas = 8;

  // Frees the shared formatters (made on first use, with the translated abbreviations).
  static void Finaliser();

  // --- Texts ---------------------------------------------------------------------------
  // An undefined or infinite duration is an empty text; a negative one "- " and its text.
  static void FormaterDuree(const TContexteApplication& contexte, TDuree duree, std::string& texte);
  // "1h30", "1 083h20" (hours grouped by thousands, minutes on two digits).
  static void FormaterEnHeuresEtMinutes(TDuree duree, std::string& texte);
  static void FormaterEnHeuresMinutesEtSecondes(TDuree duree, std::string& texte);
  // Hundredths as shown to users, two decimals: 20 minutes "0,33".
  static void FormaterEnHeuresEtCentiemes(TDuree duree, std::string& texte);
  // The same without trailing zeros: 90 minutes "1,5", 120 minutes "2".
  static void FormaterEnHeuresEtCentiemesMinimise(TDuree duree, std::string& texte);
  static void FormaterNombreDePas(TContexteApplication& contexte, double pas, std::string& texte);
  static void FormaterPasDeGrille(const TContexteApplication& contexte, TDuree longueurPas, double pas,
                                  std::string& texte);
  static void FormaterMinutes(const TContexteApplication& contexte, std::int32_t minutes, std::string& texte);
  static void FormaterMinutesEnHeuresEtMinutes(std::int32_t minutes, std::string& texte);

  // Nil on success; otherwise the formatter's error (a temporary object) and not-a-number.
  [[nodiscard]] static TErreurChaineEnDuree* ChaineEnDuree(const TContexteApplication& contexte,
                                                           std::string_view texte, TDuree& duree);
  [[nodiscard]] static TErreurChaineEnDuree* ChaineEnHeuresEtMinutes(std::string_view texte, TDuree& duree);
  [[nodiscard]] static TErreurChaineEnDuree* ChaineEnHeuresEtCentiemes(std::string_view texte, TDuree& duree);
  // Whole minutes of the text read by mode (nearest minute); 0 when it does not read.
  static std::int32_t ChaineEnMinutes(const TContexteApplication& contexte, std::string_view texte);

  // --- Steps, minutes, units -----------------------------------------------------------
  // Steps x the current base's step length.
  static TDuree PasVersDuree(TContexteApplication& contexte, double pas);
  static TDuree PasVersDureeGrille(TDuree longueurPas, double pas);
  // Whole steps of the current base's grid in the duration (rounded down).
  static std::int32_t DureeVersPas(TContexteApplication& contexte, TDuree duree);
  // Whole steps in the duration, rounded down; 0 for a zero step.
  static std::int32_t NombreDePasGrille(TDuree duree, TDuree longueurPas);
  // count / (units per hour x 24) days (60: minutes; 1: hours).
  static TDuree UnitesParHeureVersDuree(std::int32_t unitesParHeure, double nombre);
  // The duration in units of 1 / U hour, nearest.
  static std::int32_t DureeVersUnitesParHeure(TDuree duree, std::int32_t unitesParHeure);
  // A whole number of steps: exact when the duration is a whole number of steps, else one
  // step for a duration under a step with AuMoinsUnPas, else rounded down (ArrondiInferieur,
  // or neither) or up (ArrondiSuperieur). 0 for a zero step.
  static std::int32_t NombreDePasArrondi(TDuree duree, TDuree longueurPas, std::uint8_t options);
  static TDuree ArrondirAuPas(TDuree duree, TDuree longueurPas, std::uint8_t options);
  // N steps of length A as steps of length B.
  static std::int32_t ConvertirPasEntreGrilles(std::int32_t nombre, TDuree longueurA, std::uint8_t options,
                                               TDuree longueurB);
  // N steps of base S as whole steps of base T (rounded down).
  static std::int32_t ConvertirPasEntreBases(TContexteApplication& contexte, std::int32_t nombre,
                                             std::int32_t baseSource, std::int32_t baseCible);
  // Hours rounded to the current base's grid (at least one step, else down), as twice the
  // number of whole steps.
  static std::int32_t HeuresVersDoublePas(TContexteApplication& contexte, double heures);
};

// The module's start: the hour character from the translation of "WinConstAbreviationHeure".
void InitialiserOutilDuree();

}  // namespace brevanor
