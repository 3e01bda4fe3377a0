#pragma once
// The course sheet's configuration: which values the sheet shows, how its subjects and
// teachers are labelled and whether the sheet window is translucent; its reset, its 16-byte
// form kept with the user's display preferences (followed by the sheet-on byte), and the
// dialog's model that edits it while previewing the transparency on the sheet.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace brevanor {

struct TBlocPreferences;

// The 16 bytes, in their order.
struct TConfigFicheCours {
  std::uint8_t AfficherDuree = 1;
  std::uint8_t AfficherDate = 1;
  std::uint8_t AfficherFrequence = 1;
  std::uint8_t AfficherPlaceLibre = 1;
  std::uint8_t AfficherEffectif = 1;
  std::uint8_t AfficherCouleurMatiere = 1;
  std::uint8_t AfficherCodeMatiere = 1;
  std::uint8_t AfficherModaliteMatiere = 1;
  std::uint8_t AfficherPrenomProfesseur = 1;
  std::uint8_t TransparenceActive = 0;
  std::array<std::uint8_t, 2> Reserve{1, 1};
  std::int32_t ValeurTransparence = 100;  // opacity in percent, 30 to 100 in steps of 5
  bool operator==(const TConfigFicheCours&) const = default;
};

inline constexpr std::int32_t TransparenceMinimum = 30;
inline constexpr std::int32_t TransparenceMaximum = 100;
inline constexpr std::int32_t TransparencePas = 5;
inline constexpr std::size_t TailleConfigFicheCours = 16;

// The reset: the 16 bytes at 1, then transparency off and the value 100.
void InitialiserConfigFicheCours(TConfigFicheCours& config);

// The form kept with the display preferences: the 16 bytes (the value little-endian), then
// the course sheet's on byte.
std::array<std::uint8_t, TailleConfigFicheCours + 1> OctetsConfigFicheCours(const TConfigFicheCours& config,
                                                                            bool ficheActive);
// Read back from those 17 bytes (none when fewer are given): every flag is 0 or 1 (any other
// byte reads as 1), the value is kept within 30 to 100.
struct TConfigFicheCoursLue {
  TConfigFicheCours Config;
  bool FicheActive = true;
};
std::optional<TConfigFicheCoursLue> LireConfigFicheCours(std::span<const std::uint8_t> octets);

// The dialog's title and the captions that replace its controls' stored ones at creation
// (control name, translated text).
std::string TitreConfigFicheCours();
std::vector<std::pair<const char*, std::string>> LegendesConfigFicheCours();

// The value within the slider's bounds.
std::int32_t BornerTransparence(std::int32_t valeur);
// The window's alpha for an opacity in percent: round(value / 100 x 255).
std::uint8_t AlphaDeTransparence(std::int32_t valeur);

// What the dialog previews on its owner window (the course sheet).
struct IFenetreTransparente {
  virtual ~IFenetreTransparente() = default;
  virtual void DefinirTransparence(bool active) = 0;
  virtual bool TransparenceActive() const = 0;
  virtual void DefinirAlpha(std::uint8_t alpha) = 0;
  virtual void Repeindre() {}
};

// The dialog's state: the boxes as shown (the four "do not show" boxes hold the negation),
// the combo's items and the slider, the rows hidden in reduced mode and the panels' heights.
class TModeleConfigFicheCours {
 public:
  // The control heights the panels add up (those of the form).
  struct TMesures {
    int BasDate = 0;        // CBDate's bottom in the summary panel
    int HauteurPlaceLibre = 0;
    int BasCouleur = 0;     // CBCouleur's bottom in the subject panel
    int HauteurCode = 0;
    int HauteurModalite = 0;
  };

  // Filling from the record (step 2 and 3 of the dialog).
  TModeleConfigFicheCours(const TConfigFicheCours& config, IFenetreTransparente* fenetre, bool reduit);

  bool Duree = true, Date = true, Frequence = true, PlaceLibre = true, Effectif = true;
  bool SansCouleur = false, SansCode = false, SansModalite = false, SansPrenom = false;
  bool ActiverTransparence = false;
  bool Reduit = false;
  // The combo's items (their number; the text is the number followed by "%") and the index
  // selected (-1: none).
  std::vector<std::int32_t> Valeurs;
  int IndexCombo = -1;
  std::int32_t Slider = 100;
  bool SliderVisible() const { return ActiverTransparence; }
  bool PlaceLibreVisible() const { return !Reduit; }
  bool EffectifVisible() const { return !Reduit; }
  bool ModaliteVisible() const { return !Reduit; }
  static std::string TexteValeur(std::int32_t valeur) { return std::to_string(valeur) + "%"; }

  int HauteurResume(const TMesures& m) const;
  int HauteurMatiere(const TMesures& m) const;

  // The events.
  void ActiverTransparenceClick(bool coche);
  void SliderChange(std::int32_t valeur);
  void ComboChange(int index);
  // Validated: the record takes the boxes and the slider. Cancelled: the owner window's
  // transparency and alpha go back to the record's.
  void Valider(TConfigFicheCours& config) const;
  void Annuler(const TConfigFicheCours& config);

 private:
  IFenetreTransparente* Fenetre;  // not owned; nil: nothing previewed
};

// The configuration's slot in the display preferences: the block "AffichageFicheCours" of the
// settings record (48 bytes) holds the 16 bytes and the sheet-on byte at its start, the rest
// kept as read. While a slot lives the block is read into, written from and reset with the
// configuration and flag it was given (of the slots alive, the last made is the one in use;
// the entry taken is given back when the last slot ends, whatever order they end in). A block whose value bytes are all 0 carries no configuration (records
// written before the slot): the reset's values stay.
class TCreneauPreferencesFicheCours {
 public:
  static constexpr const char* NomBloc = "AffichageFicheCours";
  TCreneauPreferencesFicheCours(TConfigFicheCours& config, bool& ficheActive);
  ~TCreneauPreferencesFicheCours();
  TCreneauPreferencesFicheCours(const TCreneauPreferencesFicheCours&) = delete;
  TCreneauPreferencesFicheCours& operator=(const TCreneauPreferencesFicheCours&) = delete;

  // The configuration and flag the block reads and writes while this slot is in use.
  TConfigFicheCours& Config;
  bool& FicheActive;

 private:
  bool Inscrit = false;
};

}  // namespace brevanor
