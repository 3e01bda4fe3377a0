#pragma once
// The number entry window without its window: eight modes (contribution, headcount, step,
// discharge, meeting duration, duration, headcount per group, headcount per class), each one
// row of a table giving the captions, how the value is shown, the editor (a duration entry or a
// number field) and the bounds and checks of the value. Durations are minutes.
#include <cstdint>
#include <string>
#include <string_view>

namespace brevanor {

enum class TModeSaisieNombre : std::uint8_t {
  Apport = 0,
  Effectif = 1,
  Echelon = 2,
  Decharge = 3,
  DureeRencontre = 4,
  Duree = 5,
  EffectifParGroupe = 6,
  EffectifParClasse = 7,
};

// How the value is shown in the value panel.
enum class TAffichageSaisieNombre : std::uint8_t { HeuresMinutes, HeuresMinutesSecondes, Nombre, NombrePositif };

struct TDescriptionSaisieNombre {
  const char* CleTitre;
  const char* CleLibelle;
  TAffichageSaisieNombre Affichage;
  bool EditeurDuree;     // false: a number field of Longueur characters
  int Longueur;          // characters of the number field
  bool Borne;            // the value must lie within Minimum to Maximum
  std::int32_t Minimum, Maximum;
  bool OptionInverse;    // the duration entry shows hundredths when the kit's entry option is on
};

// The row of a mode; an unknown mode is a headcount (a plain whole number).
const TDescriptionSaisieNombre& DescriptionSaisieNombre(std::uint8_t mode);

class TSaisieNombre {
 public:
  // The step's message, shown as it is.
  static constexpr const char* MessageEchelons = "Les echelons sont compris entre 1 et 11";
  static constexpr const char* CleFormatNonValide = "FicSaisieNumeriqueFormatNonValide";
  static constexpr const char* CleRencontreHorsValeurs = "FicSaisieNumeriqueDureeRencontreHorsValeurs";

  void Ouvrir(std::uint8_t mode, std::int32_t valeur);
  const TDescriptionSaisieNombre& Description() const { return DescriptionSaisieNombre(Mode); }

  // The value as the value panel shows it.
  std::string TexteValeur() const;
  // The text the number field starts with (the step: "1" for 0, empty for no step).
  std::string TexteInitialNombre() const;
  // Whether the duration entry shows hundredths, given the kit's entry option.
  bool DureeEnCentiemes(bool optionSaisieGlobale) const {
    return Description().OptionInverse && !optionSaisieGlobale;
  }

  // The in-place editor closed (validation is allowed from then on, whatever its end).
  void EditeurFerme() { ValidationPermise = true; }
  // A number typed and accepted by the field: the message to show (translated; empty: none).
  // The value is set as the mode's rules say; a refused entry keeps it.
  std::string NombreSaisi(std::string_view texte);
  // A duration accepted by the duration entry; false (value kept) when outside the bounds.
  bool DureeSaisie(std::int32_t minutes);

  std::uint8_t Mode = 0;
  std::int32_t Valeur = 0;
  bool PremiereActivation = true;
  bool ValidationPermise = false;

  // The whole number of a text (blanks around allowed); false when it is not one.
  static bool LireEntier(std::string_view texte, std::int32_t& valeur);
};

}  // namespace brevanor
