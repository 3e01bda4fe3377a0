#pragma once
// The teachers' career values changed over a selection, without a window: grade, modality of
// assignment, modality of service, function and nature of support chosen in the common
// selection dialog; the dates of grade, of entry into echelon, of assignment and of inspection
// taken from the date picker; the echelon from the number entry; the support from its chooser;
// the login and a random password generated. Each edit confirms (by count and preference, or
// always for the login and the password), then sends one array order for every selected
// teacher in one base transaction: the teachers' information records missing are created inside
// it, and a refused order rolls the whole back. A cancelled chooser, picker or confirmation
// sends nothing and creates nothing. On a base open for consultation only, or in the
// application's consultation, every edit stops before its first dialog.
//
// Also the career columns' cells: their texts and sort values, read without creating a record,
// the cell editors' rules and the in-place echelon entry.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

class TNetBase;

// The eleven career columns of the teacher lists.
inline constexpr std::int32_t ColonneCarriereGrade = 36, ColonneCarriereDateGrade = 37, ColonneCarriereEchelon = 38,
                              ColonneCarriereDateEchelon = 39, ColonneCarriereModaliteAffectation = 40,
                              ColonneCarriereDateAffectation = 41, ColonneCarriereModaliteService = 42,
                              ColonneCarriereDateInspection = 43, ColonneCarriereFonction = 44,
                              ColonneCarriereNatureSupport = 45, ColonneCarriereSupport = 46;
constexpr bool EstColonneCarriere(std::int32_t colonne) {
  return colonne >= ColonneCarriereGrade && colonne <= ColonneCarriereSupport;
}
// The header group of a career column (1 the grade's four, 2 the assignment's two, else 0).
std::uint32_t GroupeColonneCarriere(std::int32_t colonne);
// The echelons typed or entered: 1 to 11 (0: none).
inline constexpr std::int32_t EchelonMaximum = 11;

// What the edits ask of the displays and the dialogs; the defaults: nothing selected, every
// dialog cancelled, every question Yes.
struct IServicesEditionsCarriere {
  virtual ~IServicesEditionsCarriere() = default;
  // The teachers of the current list display's selected elements, in order.
  virtual std::vector<std::uint32_t> ProfesseursSelectionnes() { return {}; }
  // A Yes/No question, put when shown (else Yes); true on Yes.
  virtual bool Question(const std::string& texte, bool afficher) {
    (void)texte, (void)afficher;
    return true;
  }
  // A message with its OK button.
  virtual void Information(const std::string& texte) { (void)texte; }
  // The common selection dialog beside the list display's list: the row chosen from 1, 0 when
  // cancelled.
  virtual std::int32_t ChoisirDansListe(const TChoixListe& choix) {
    (void)choix;
    return 0;
  }
  // The date picker titled, at a percentage of the main window's width: its modal result (1:
  // the date, 0 for none, written back).
  virtual int SaisirDate(double& date, const std::string& titre, std::uint8_t position) {
    (void)date, (void)titre, (void)position;
    return 2;
  }
  // The number entry of the echelon at the list's place: its modal result (1 validated) and
  // the value.
  virtual int SaisirEchelon(std::int32_t& valeur) {
    (void)valeur;
    return 2;
  }
  // The random passwords drawn, shown once (teacher, password) for the user to note or print.
  virtual void MontrerMotsDePasse(const std::vector<std::pair<std::uint32_t, std::string>>& mots) { (void)mots; }
  // The list display refreshed with the flag.
  virtual void Actualiser(std::uint8_t option) { (void)option; }
  // The application runs in consultation: nothing is changed.
  virtual bool ConsultationSeule() { return false; }
  // The teacher list's sort column (-1: none) and its re-sort asked for.
  virtual std::int32_t CritereTri() { return -1; }
  virtual void MarquerTriEnAttente() {}
};

// What lasts as long as the program: the date last validated by a date edit (0: none) and the
// continued entry down a column of the career list.
struct TEtatSaisieCarriere {
  double DerniereDateSaisie = 0;
  bool SaisieContinue = false;
};
TEtatSaisieCarriere& EtatSaisieCarriere();

struct TContexteEditionsCarriere {
  TNetBase* Base = nullptr;
  IServicesEditionsCarriere* Services = nullptr;  // nil: the defaults
  TEtatSaisieCarriere* Etat = nullptr;           // nil: the program's
  bool AfficherConfirmations = true;             // the confirmation preference
  std::function<std::string(std::string_view)> Traduction;  // nil: the program's translations
  std::function<double()> Maintenant;            // nil: the clock's date and time
  // The character width of the font size (8 for sizes 1 to 3, 9 for 4 to 6, 10 for 7).
  std::int32_t LargeurCaractere = 8;

  IServicesEditionsCarriere& Servir();
  TEtatSaisieCarriere& EtatSaisie();
  std::string Traduire(std::string_view cle) const;
};

// ---- The selection-wide edits (the menu commands, the cell editors, the identity window)
// The choice edits: true once a row is validated (the modality of assignment: the order's
// success when confirmed).
bool ModifierCodeGradeSelection(TContexteEditionsCarriere& k, std::uint32_t courant = 0);
bool ModifierModaliteAffectationSelection(TContexteEditionsCarriere& k, std::uint8_t actualiser, std::uint32_t courant = 0);
bool ModifierModaliteServiceSelection(TContexteEditionsCarriere& k, std::uint32_t courant = 0);
bool ModifierFonctionSelection(TContexteEditionsCarriere& k, std::uint32_t courant = 0);
bool ModifierNatureSupportSelection(TContexteEditionsCarriere& k, std::uint32_t courant = 0);
// The date edits: the order's success (the inspection date: whether it was confirmed).
bool ModifierDateGradeSelection(TContexteEditionsCarriere& k, std::uint8_t actualiser, std::uint32_t courant = 0);
bool ModifierDateEchelonSelection(TContexteEditionsCarriere& k, std::uint8_t actualiser, std::uint32_t courant = 0);
bool ModifierDateAffectationSelection(TContexteEditionsCarriere& k, std::uint8_t actualiser, std::uint32_t courant = 0);
bool ModifierDateInspectionSelection(TContexteEditionsCarriere& k, std::uint8_t actualiser, std::uint32_t courant = 0);
// The echelon from the number entry (an entry of 0 or 12 and above refused with its message).
void ModifierEchelonSelection(TContexteEditionsCarriere& k, std::uint32_t courant = 0);
// The support: true only when confirmed.
bool ModifierSupportSelection(TContexteEditionsCarriere& k);
// The login by mode (0 the name, 1 three letters of the name and two of the first name, 2
// random) and random passwords, always confirmed: true on No (nothing sent), else the order's
// success.
bool AffecterLoginSelection(TContexteEditionsCarriere& k, std::uint8_t mode);
bool AffecterMotDePasseAleatoireSelection(TContexteEditionsCarriere& k);

// One array order of the teachers' information records with its value for the teachers (their
// records made when missing), in one base transaction rolled back whole on a refusal.
bool EnvoyerValeurTableauInfosProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                          const char* ordre, std::uint32_t valeur);

// ---- The career columns' cells
// The text of a career column for the teacher (empty without its record, the support's
// "Principal" included), and its sort value (the number, a date's day, 0 without).
std::string TexteColonneCarriere(TNetBase* base, std::uint32_t professeur, std::int32_t colonne);
std::int32_t NombreColonneCarriere(TNetBase* base, std::uint32_t professeur, std::int32_t colonne);

// A cell editor's outcome: whether the entry goes on to the next row as after Enter, and
// whether the list must be sorted again.
struct TIssueCelluleCarriere {
  bool Continuer = false;
  bool Retrier = false;
};
// The cell editor of a career column but the echelon's: nothing on the creation row; the
// column's edit for the row's teacher; going on when the cell was empty and the edit answered
// true; a re-sort when the list is sorted on the column (the support: only when one was chosen).
TIssueCelluleCarriere EditerCelluleCarriere(TContexteEditionsCarriere& k, std::int32_t colonne,
                                            std::uint32_t professeur, bool ligneCreation);
// The in-place echelon entry: the text the editor opens with ("1" without an echelon), and the
// text validated: empty or 1 to 11 sent by the unit order on the teacher's record (empty clears
// it) with the list refreshed, anything else refused with its message. Whether the entry goes
// on: the teacher had no echelon and the editor was not closed from outside.
std::string TexteInitialEchelon(TNetBase* base, std::uint32_t professeur);
TIssueCelluleCarriere ValiderEchelonCellule(TContexteEditionsCarriere& k, std::uint32_t professeur,
                                           const std::string& texte, bool fermeDeDehors);

}  // namespace brevanor
