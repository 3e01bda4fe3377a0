#pragma once
// The model of the window "Définition des modes de consultation": the rows of rights (one per
// right, one column per mode), the activation, password and confirmation of each mode, and the
// validation that stores both modes' passwords and rights in the base as one transaction.
//
// Passwords are never shown back: a base keeps only their hashes, so a mode stored with a
// password shows a mark (the edits echo bullets) and typing replaces it; comparing a typed
// password with a stored one goes through the hash verify; validation stores hashes only.
// The base's rights are read bounded (weeks 0 to 52, flags 0 or 1) and change only at
// validation: the reset asked by the first mode's button applies then, to a mode that is not
// complete.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

// The rights of a mode as the base keeps them: 28 bytes, a flag a byte (0 refused, 1 granted) at
// offsets 0 to 8 and 20 to 24, the weeks before and after as 32-bit integers at 12 and 16.
using TDroitsModeConsultation = std::array<std::uint8_t, 28>;
inline constexpr std::size_t OffsetSemainesAvant = 12, OffsetSemainesApres = 16, OffsetAbsences = 5,
                             OffsetMotifAbsence = 6, OffsetAbsencesParProf = 7, OffsetConseils = 1,
                             OffsetVolumesHoraires = 24, OffsetRencontres = 8, OffsetServices = 3,
                             OffsetCourrierSMS = 23;
std::int32_t SemainesDe(const TDroitsModeConsultation& d, std::size_t offset);
void DefinirSemaines(TDroitsModeConsultation& d, std::size_t offset, std::int32_t semaines);

// What the window reads and writes of the current base (the window's layer gives it over the
// base's settings; tests fake it). Modes are 1 and 2.
class IBaseModesConsultation {
 public:
  virtual ~IBaseModesConsultation() = default;
  virtual TDroitsModeConsultation Droits(int mode) = 0;
  // The defaults of a mode, under the base's features (those a new base takes).
  virtual TDroitsModeConsultation DroitsParDefaut(int mode) = 0;
  // The mode's record through its setting order (nothing sent when equal); false when refused.
  virtual bool EcrireDroits(int mode, const TDroitsModeConsultation& droits) = 0;
  virtual bool MotDePasseStocke(int mode) = 0;
  // The text against the stored hash of the mode.
  virtual bool VerifierMotDePasse(int mode, std::string_view texte) = 0;
  // A password typed (hashed by the setter; empty: none), or the stored one of another mode.
  virtual bool EcrireMotDePasse(int mode, std::string_view texte) = 0;
  virtual bool CopierMotDePasse(int source, int vers) = 0;
  // Runs the work as one transaction of the base, rolled back whole when it answers false.
  virtual bool DansTransaction(const std::function<bool()>& travail) = 0;
};

// The feature settings and base settings that show or hide rows.
struct TFonctionnalitesModesConsultation {
  bool GestionAbsences = false, PrevisionServices = false, GestionConseils = false, GestionRencontre = false,
       GestionVSDesProfesseur = false, GestionEleves = false;
};

// The rows, in their order.
enum class TRangeeModeConsultation : std::uint8_t {
  Generales, DonneesPersoProf, DonneesPersoEleve, Impression, PreRentree, DonneesZOK, Services, VSProf, Absences,
  SemainesAvant, SemainesApres, MotifAbsence, AbsencesParProf, VolumesHoraires, Rencontres, Conseils, CourrierSMS
};

struct TCelluleModeConsultation {
  bool Coche = false;
  std::int32_t Nombre = 0;
  bool Active = false;  // enabled
};

struct TLigneModeConsultation {
  TRangeeModeConsultation Rangee{};
  std::string Cle;     // the label's key
  int Parent = -1;     // the row index of its parent, -1 without
  bool Nombre = false;  // a number cell (else a check mark)
  std::array<TCelluleModeConsultation, 2> Modes{};
};

// The controls of one mode as the window shows them.
struct TControlesModeConsultation {
  bool BoutonActif = true;
  std::string CleBouton;   // "FicModeConsultActiverMode1", or "FicModeConsultDeactiver" ...
  std::string SuffixeBouton;  // ... followed by " n°1"
  bool MotDePasseActif = false;    // label and edit
  std::string MotDePasse;          // the edit's text (MarqueMotDePasse for a stored password)
  bool LibelleConfirmationActif = false;
  bool ConfirmationActive = false;  // the confirmation edit
  std::string Confirmation;
};

enum class TFocusModeConsultation : std::uint8_t { Aucun, MotDePasse1, Confirmation1, MotDePasse2, Confirmation2 };

// A record read from a base, bounded: every flag 0 or 1, weeks 0 to 52, paddings zero.
TDroitsModeConsultation BornerDroitsConsultation(const TDroitsModeConsultation& d);
// A typed week count (trailing blanks dropped) bounded to 0-52; false when it is no integer.
bool LireSemainesConsultation(std::string_view texte, std::int32_t& semaines);

class TModesConsultation {
 public:
  // What an edit shows for a stored password (never a typable text).
  static constexpr std::string_view MarqueMotDePasse = "\x01\x01\x01\x01\x01\x01\x01\x01";
  static constexpr std::size_t LongueurMotDePasse = 12;
  static constexpr int LongueurSemaines = 3;

  TModesConsultation(IBaseModesConsultation& base, TFonctionnalitesModesConsultation f);

  // Preparation: the password part shows only for a single-user application; completion
  // cleared; rights copied from the base (bounded); stored passwords shown as the mark.
  void Preparer(bool decorateurVisible);
  // Filling: the rows rebuilt; the modes activated from their passwords (visible), else both
  // active and complete. The number of rows.
  int Remplir();

  // Rows and cells.
  bool PeutChanger(int ligne, int mode) const;
  // A click in the cell of a mode (1 or 2): a check toggles (true); a number cell asks for its
  // entry (false, nothing changed).
  bool CliquerCellule(int ligne, int mode);
  // The accepted text of a number cell's entry.
  bool SaisirNombre(int ligne, int mode, std::string_view texte);
  // Whether the check mark shows: its value and, under a parent that is not the general
  // heading, the parent's.
  bool MarqueVisible(int ligne, int mode) const;

  // The controls' events (mode 1 or 2).
  void CliquerBouton(int mode);
  void SaisirMotDePasse(int mode, std::string_view texte);
  void SaisirConfirmation(int mode, std::string_view texte);
  void ValiderMotDePasse(int mode);      // Enter in the password edit
  void ValiderConfirmation(int mode);    // Enter in the confirmation edit
  void EntrerMotDePasse(int mode);       // focus enters the password edit
  void EntrerConfirmation(int mode);     // focus enters the confirmation edit
  void QuitterConfirmation(int mode);    // focus leaves the confirmation edit

  // Validation (the selection's OK), in one base transaction: true when stored.
  bool Valider();

  // Read by the window.
  std::vector<TLigneModeConsultation> Lignes;
  std::array<TControlesModeConsultation, 2> Controles{};
  bool DecorateurVisible = true;
  TFocusModeConsultation Focus = TFocusModeConsultation::Aucun;  // asked by the last event
  // The message keys shown with an OK button.
  std::function<void(const std::string& cle)> SurMessage;

  // The state of each mode.
  struct TEtatMode {
    bool Active = false, ConfirmationOn = false, Complet = false;
    std::string MotDePasse;  // the mode's password text (the mark: the stored one)
    TDroitsModeConsultation Droits{};
    bool FocusConfirmation = false;
  };
  std::array<TEtatMode, 2> Etats{};
  bool Construction = false;
  bool ReinitialisationDemandee = false;  // the first mode's button was clicked

 private:
  void SetActivation(int m, bool v);
  void SetConfirmation(int m, bool v);
  void SetComplet(int m, bool v);
  void ChangerMotDePasse(int m, std::string texte);
  void ChangerConfirmation(int m, std::string texte);
  void ActualiserColonneMode(int m, bool actif);
  void AppliquerCellule(int ligne, int m);
  bool MemeQueMotDePasse1(const std::string& texte2) const;
  bool EcrireMotDePasse(int mode, const std::string& texte, int source);
  int Ligne(TRangeeModeConsultation r) const;
  void Message(const char* cle) const;

  IBaseModesConsultation& Base;
  TFonctionnalitesModesConsultation F;
};

}  // namespace brevanor
