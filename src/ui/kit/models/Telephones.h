#pragma once
// The telephone numbers of a person (home, mobile, office) and the choice to accept SMS, the
// kit's edit masks ("!99 99 99 99 99 99;0;-": the entry's mask, the number as stored, the
// number shown through the mask), the SMS rules of the telephone panels, and the layouts of
// the telephone and e-mail panels as functions of their controls' sizes.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Classe.h"

namespace brevanor {

enum TypeGenreTelephone : std::uint8_t { TGTFixe = 0, TGTPortable = 1, TGTBureau = 2 };
inline constexpr TypeGenreTelephone GenresTelephoneDansLOrdre[] = {TGTFixe, TGTPortable, TGTBureau};
// A set of genres: bit g for genre g.
using TypeGenresTelephones = std::uint8_t;
inline constexpr TypeGenresTelephones TousLesGenresTelephones = 0b111;
constexpr bool ContientGenre(TypeGenresTelephones e, TypeGenreTelephone g) { return (e >> g) & 1u; }

using TProcedureTelephoneDuGenreChanged = std::function<void(TypeGenreTelephone AGenre, const std::string& AValeur)>;
using TProcedureSMSChanged = std::function<void(bool ASMS)>;

// Published: Fixe, Portable, Bureau (String) and AccepteSMS (Boolean, false); all empty at
// creation. The setters store a different value only, then raise SurModification.
class TTelephones : public TObject {
  BV_CLASSE(TTelephones)

 public:
  const std::string& Fixe() const { return Numeros[TGTFixe]; }
  const std::string& Portable() const { return Numeros[TGTPortable]; }
  const std::string& Bureau() const { return Numeros[TGTBureau]; }
  bool AccepteSMS() const { return SMS; }
  void SetFixe(const std::string& v) { Changer(TGTFixe, v); }
  void SetPortable(const std::string& v) { Changer(TGTPortable, v); }
  void SetBureau(const std::string& v) { Changer(TGTBureau, v); }
  void SetAccepteSMS(bool v);

  // The number of that genre; SetTelephoneDuGenre stores it without any notification.
  const std::string& TelephoneDuGenre(TypeGenreTelephone g) const;
  void SetTelephoneDuGenre(TypeGenreTelephone g, const std::string& v);
  // The three numbers are empty (the SMS choice is not looked at).
  bool EstVide() const;
  // Takes the numbers and the SMS choice of another record; SurModification once when
  // anything changed.
  void Assign(const TTelephones& source);

  std::function<void(TTelephones* Sender)> SurModification;

 private:
  void Changer(TypeGenreTelephone g, const std::string& v);
  void Notifier();
  std::string Numeros[3];
  std::string Vide;
  bool SMS = false;
};

namespace identite {

// --- Edit masks -----------------------------------------------------------------------------

// An edit mask "<places>;<literals kept>;<blank>": places 0 (digit required), 9 (digit), #
// (digit or sign), L/l (letter), A/a (letter or digit), C/c (any character), "\" quoting the
// next character, the directives !, > and < (no place), any other character a literal. The
// second field "0" stores the text without its literals; the third is the character shown
// for an empty place (a space by default).
struct TMasqueSaisie {
  struct TPlace {
    char Genre = 0;  // the place's letter; 0 for a literal
    char Litteral = 0;
  };
  std::vector<TPlace> Places;
  bool GarderLitteraux = true;
  char Blanc = ' ';
  bool Vide() const { return Places.empty(); }
};
TMasqueSaisie LireMasque(std::string_view masque);
// Whether c may fill a place of that letter.
bool CaractereAdmis(char genre, char c);
// The same mask in the entry's notation (that of Qt's input masks: 9 required digit, 0
// optional digit, A/a letter, N/n letter or digit, X/x any, # digit or sign, "\" quoting).
std::string MasqueEnSaisie(const TMasqueSaisie& m);
// The stored value shown through the mask: without kept literals, the value's characters fill
// the places in order (a character that fits no place is skipped); with kept literals, a
// value's character equal to the literal in its position goes with it. Unfilled places show
// the blank. An empty mask answers the value as it is.
std::string FormaterAvecMasque(const TMasqueSaisie& m, std::string_view valeur);
std::string FormaterAvecMasque(std::string_view masque, std::string_view valeur);
// The value to store from the text of the entry (one character a position of the mask, blanks
// shown as the blank): the filled places, with the literals when they are kept (then trailing
// blanks dropped).
std::string ValeurDuTexteMasque(const TMasqueSaisie& m, std::string_view texte);

// --- SMS rules ------------------------------------------------------------------------------

// The choice kept once the mobile number is committed: an emptied number drops it.
constexpr bool AccepteSMSApresSaisie(bool accepte, bool portableVide) { return accepte && !portableVide; }
// The SMS box of the entry form can be used only with a mobile number.
constexpr bool CaseSMSActivable(bool portableVide) { return !portableVide; }
// The display form offers its SMS button on the mobile line: the choice accepted, the mobile
// number offered and not empty, the SMS managed at all.
constexpr bool AvecSMSVisualisation(bool accepte, bool portableOffert, bool portableVide, bool gestionSMS) {
  return accepte && portableOffert && !portableVide && gestionSMS;
}
// The SMS (or mail) button shows when offered and the number (address) is not empty.
constexpr bool BoutonVisible(bool avec, bool valeurVide) { return avec && !valeurVide; }

// --- Layouts --------------------------------------------------------------------------------

struct TPlaceControle {
  int X = 0, Y = 0, Largeur = 0, Hauteur = 0;
  int Droite() const { return X + Largeur; }
  int Bas() const { return Y + Hauteur; }
  friend bool operator==(const TPlaceControle&, const TPlaceControle&) = default;
};
struct TTaille {
  int Largeur = 0, Hauteur = 0;
};

// The entry panel of one number: the caption at (0, 0), the edit below it at left 0, the SMS
// box (when shown) at the edit's top 3 pixels right of it; the panel as high as the lower of
// the edit's and the box's bottoms and as wide as the widest control.
struct TDispositionTelephoneEdition {
  TPlaceControle Libelle, Saisie, Case;
  TTaille Panneau;
};
TDispositionTelephoneEdition DispositionTelephoneEdition(TTaille libelle, TTaille saisie, TTaille caseSMS, bool avecCase);

// The display panel of one number, and the e-mail panel: the button of 18 x 18 at (0, 0) or,
// without it, a spacer of 24 x 1; the caption at (24, 0); the value 6 pixels right of the
// caption. The panel is as high as the lowest control and as wide as the value's right edge.
inline constexpr int TailleBoutonIdentite = 18, RetraitIdentite = 24, EcartValeurIdentite = 6, EcartTelephones = 3;
struct TDispositionTelephoneVisualisation {
  TPlaceControle Bouton, Espaceur, Libelle, Numero;
  TTaille Panneau;
};
TDispositionTelephoneVisualisation DispositionTelephoneVisualisation(TTaille libelle, TTaille numero, bool avecBouton);

// The three-number panel: the spacer (when shown) 24 x 1 at (0, 0) moves the numbers to left
// 24; the label (when shown) at top 0 and the numbers 3 pixels below it; the shown numbers
// stacked with a gap of 3. `panneaux` holds the sizes of the shown number panels in genre
// order; Taille is what the panel needs: the label's bottom and right edge when it shows, else
// the bottom of the last number and the largest right edge.
struct TDispositionTelephones {
  TPlaceControle Espaceur, Libelle;
  std::vector<TPlaceControle> Panneaux;
  TTaille Taille;
};
TDispositionTelephones DispositionTelephones(bool avecEspaceur, bool avecLibelle, TTaille libelle,
                                             const std::vector<TTaille>& panneaux);

// The e-mail panel: the button (when shown) at (0, 0), the address at left 24; the panel as
// high as the higher of the two, the address moved down so that its bottom lines up with it.
struct TDispositionEMail {
  TPlaceControle Bouton, Adresse;
  TTaille Panneau;
};
TDispositionEMail DispositionEMail(TTaille adresse, bool avecBouton);

}  // namespace identite
}  // namespace brevanor
