#pragma once
// The work groups as constant tables. Each work group lists its tabs and displays as rows, one
// row per display in the order of its buttons; a tab's own attributes stand in its first row.
// One routine of the window layer declares any table; the tables, their conditions and the
// notes are plain data, read and tested without windows.
//
// A row, in the order of the columns of a work group's table:
//
//   {"MAT", "FicDonneeMatieres", "LISTE", "WinArborescenceListe", "AffichageListe",
//    "FicAffDonneeMatiereHintListe", "TFicheAffichageEnListe", nullptr,
//    "G 1; L TFicheListeMatieres; M1; F 2; default", &OngletMatieres},
//
// Notes of a display, separated by ";": "G n" list genre, "L class" list window class,
// "M1"/"M2"/"M3" context-menu sets, "M{a, b, ...}" the context-menu set of those bit numbers
// (0 to 31; the menu notes add up), "source PS" the council participants' mail-merge source
// (the list's source otherwise), "F n" list options, "P1"/"P2" period bar, "W" keeps its
// width, "C n" letters mail merge with argument n, "S n" SMS mail merge with argument n,
// "default" the tab's default display, "Tabs" a display that remembers its sub-tab.
// Notes of a tab (in its first row's `Onglet`): "genre n", "default" (the work group's default
// tab). An unknown or malformed note is refused when the table is declared.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/DroitsConsultation.h"
#include "core/objects/Traduction.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TBaseApplication;

// What a condition reads of the program and of the current base.
class IContexteAffichages {
 public:
  virtual ~IContexteAffichages() = default;
  // The debug option "dev.GestionQuotidienne" is not 0 (the daily-management layout).
  virtual bool GestionQuotidienne() const = 0;
  // A current base is loaded.
  virtual bool BaseChargee() const = 0;
  // A feature of the current base, by its key ("GestionAbsences"); false without a base.
  virtual bool Fonctionnalite(std::string_view cle) const = 0;
  // The current base is open in consultation mode.
  virtual bool EnConsultation() const = 0;
  // The consultation rights of the current base in its mode (read in consultation only).
  virtual DroitsConsultation Droits() const = 0;
  // The current base, for its settings (nil when none is loaded).
  virtual const TBaseApplication* Base() const = 0;
};

// A named condition of a row: when its tab, display or work group is present and active.
struct TConditionAffichage {
  const char* Nom;
  bool (*Vraie)(const IContexteAffichages& contexte);
};

// "In consultation mode, the right": true outside consultation mode.
inline bool AutoriseEnConsultation(const IContexteAffichages& c, std::uint8_t DroitsConsultation::*droit) {
  return !c.EnConsultation() || c.Droits().*droit != 0;
}

// A caption or hint: a translation key, or a resource string; empty when neither.
struct TTexteAffichage {
  const char* Cle = nullptr;
  const TChaineDeRessource* Ressource = nullptr;
  constexpr TTexteAffichage() = default;
  constexpr TTexteAffichage(const char* cle) : Cle(cle) {}                         // NOLINT
  constexpr TTexteAffichage(const TChaineDeRessource& r) : Ressource(&r) {}       // NOLINT
  constexpr bool Vide() const { return (!Cle || !*Cle) && !Ressource; }
  // The translated text (the translation of the key, the key itself when the dictionary
  // lacks it, or the resource string's text).
  std::string Texte() const;
};

// A tab's own attributes, given by the first row of its displays.
struct TOngletDeclare {
  const char* Notes = "";                        // "genre n", "default"
  const TConditionAffichage* Condition = nullptr;  // nil: always present and active
  TTexteAffichage LibelleCourt;
  // Named handlers of the window layer (nil: the common ones): asked before the tab becomes
  // current, called when it has.
  const char* SurDemandeActivation = nullptr;
  const char* SurActivation = nullptr;
};

struct TLigneAffichage {
  const char* Onglet;
  TTexteAffichage LibelleOnglet;  // in the tab's first row only
  const char* Affichage;
  TTexteAffichage Libelle;
  const char* Image;
  TTexteAffichage Description;
  const char* ClasseFiche;
  const TConditionAffichage* Condition = nullptr;  // nil: "-"
  const char* Notes = "";
  const TOngletDeclare* OngletDeclare = nullptr;  // in the tab's first row only (nil: none)
  const char* SurDemandeActivation = nullptr;      // named handler of the display (nil: common)
  const char* SurEtat = nullptr;  // named state handler; replaces the condition's shape when set
};

// A work group's declaration.
struct TDeclarationGroupe {
  const char* Classe;  // "TGroupeDeTravailZOKAnnuel"
  const char* Libelle;
  const char* LibelleCourt;
  std::uint8_t TypeAffichage;
  // Light, Legere, Claire, Moyen1, Moyen2, Foncee, Sombre, each $00BBGGRR.
  TColor Couleurs[7];
  const TConditionAffichage* Condition = nullptr;  // work-group shape; nil: always
  std::span<const TLigneAffichage> Lignes;
  // Named handlers of the window layer (nil: the common ones).
  const char* SurActivation = nullptr;
  const char* SurDemandeActivation = nullptr;
  const char* SurEtat = nullptr;  // replaces the condition's shape when set
  // Called when the work group stops being current: left for another, replaced by a tree
  // update that made it absent, and once more when it is freed (so it must bear a second call).
  const char* SurDesactivation = nullptr;
};

// The mail-merge source classes: the list's (the default), the council participants' ("source PS").
inline constexpr const char* ClasseSourcePublipostageListe = "TInfosPublipostageFromAffichageListe";
inline constexpr const char* ClasseSourcePublipostageParticipantSession =
    "TInfosPublipostageFromAffichageListeParticipantSession";

// The notes of a display, read.
struct TNotesAffichage {
  std::uint8_t Genre = 0;
  std::string ClasseListe;
  std::uint32_t MenuContextuel = 0;
  std::uint16_t OptionsListe = 0;
  std::uint8_t AvecPeriodes = 0;
  bool LargeurNecessaire = false;
  bool AvecCourrier = false, AvecSMS = false;
  std::uint8_t ParametreCourrier = 0, ParametreSMS = 0;
  // The mail-merge source class handed to the letters and SMS actions.
  std::string ClasseSourcePublipostage = ClasseSourcePublipostageListe;
  bool ParDefaut = false;
  bool AvecOnglets = false;  // "Tabs"
};

// The notes of a tab, read.
struct TNotesOnglet {
  std::uint8_t GenreOnglet = 255;
  bool ParDefaut = false;
};

// Read the notes; std::invalid_argument names the note that is unknown or malformed.
TNotesAffichage LireNotesAffichage(std::string_view notes);
TNotesOnglet LireNotesOnglet(std::string_view notes);

// The context-menu sets of the notes M1, M2 and M3.
inline constexpr std::uint32_t MenuContextuelM1 = 262466;
inline constexpr std::uint32_t MenuContextuelM2 = 524866;
inline constexpr std::uint32_t MenuContextuelM3 = 4232456;

}  // namespace brevanor
