#pragma once
// The model parameters of a base and the texts that displays, dumps and exports share: the
// reset of the model parameters (its steps are hooks their owners register per base), the
// program's language code, the day and month names, the texts of GEP modalities, class kinds
// and course kinds, and the date formatter of dumps over those names.
#include <cstdint>
#include <functional>
#include <string>

namespace brevanor {

class TContexteApplication;

// Academy hours and establishment hours.
enum class TypeFonctionnaliteAHE : std::uint8_t { AHE_A, AHE_E };
using TypeFonctionnalitesAHE = std::uint8_t;  // bit k: value k

// The working states the reset of the model parameters brings back, in the order it runs
// them (after the grid parameters were set back to their defaults).
enum class EtapeReinitialisationModele : std::uint8_t {
  AffichageDurees,           // the duration display switch
  ParametresGrille,          // the grid parameters
  MenuContextuel,            // the context-menu settings
  SemainesRemplacements,     // the replacement week sets and the grades' week set
  ListeCours,                // the course list state
  SemainesAbsences,          // the absences' week set
  FicheGlobale,              // the global sheet's per-base state
  TransformationsCours,      // the per-base state of the course transformations
  PlagesJours,               // the day ranges of the teacher lists and of the plannings
  ChoixAffichagePlanning,    // the planning display choices
};
inline constexpr std::size_t NombreEtapesReinitialisationModele = 10;

// A reset step of one base (the base's number given), registered by the step's owner for a
// base number; an empty function takes the step's registration away.
using TReinitialisationModele = std::function<void(std::int32_t numeroBase)>;
void EnregistrerReinitialisationModele(TContexteApplication& contexte, std::int32_t numeroBase,
                                       EtapeReinitialisationModele etape, TReinitialisationModele reinitialiser);
// The grid parameters of a base set back to their defaults (5 days, first day 2, Sunday
// closed): a hook the school parameters register, run first.
void EnregistrerReinitialisationGrille(TContexteApplication& contexte, std::int32_t numeroBase,
                                       TReinitialisationModele reinitialiser);

// The model parameters of the current base back to their defaults: the grid's defaults, then
// each registered step in order, then the base's changed mark of the model parameters cleared.
void ReinitialiserParametresModele(TContexteApplication& contexte);
// That mark: set by whoever changes the model parameters of a base.
bool ParametresModeleChanges(TContexteApplication& contexte, std::int32_t numeroBase);
void MarquerParametresModeleChanges(TContexteApplication& contexte, std::int32_t numeroBase, bool change);

// The two-letter language code of the program ("fr").
std::string LangueISO639();

// Day names by weekday number 1 (Sunday) to 7 (Saturday) and month names by month 1 to 12,
// translated; an empty text for a number outside those.
std::string NomJourSemaine(std::uint32_t numero, bool longue);
std::string NomMois(std::uint32_t mois, bool longue);
// A date in a layout of the platform's date language ("dd mmmm yyyy", "ddddd" for the short
// date "dd/mm/yyyy"), with these names.
std::string FormaterDateModele(const std::string& format, double date);
// The short date of dumps ("dd/mm/yyyy"): empty for a date that is not positive.
std::string DateCourteDump(double date);

// Texts of a GEP option's modality (low 7 bits of the value), of a class kind and of a course
// kind (low 7 bits). A class kind outside 0 to 2 leaves the text given untouched.
std::string TexteModaliteGEP(std::uint32_t modalite, bool court);
void NomGenreClasse(std::uint32_t genre, std::string& texte);
std::string LibelleGenreCours(std::uint32_t genre);
// Does nothing: the handler of displays and grids where there is nothing to do.
void NeRienFaire();

}  // namespace brevanor
