#pragma once
// What the timetable grids ask of the subsystems built around them: one small interface per
// neighbour (the application shell, the resource displays and their open grids, the planning
// display choices, the school parameters and preferences, the course sheet, the councils,
// the absences and the daily management). Every operation has a default that answers as a
// program where that neighbour shows nothing (no window open, no choice made); the
// application installs its own in the grid-module context (ContexteGrilles.h), the tests
// fake them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "kernel/TableauIndices.h"

namespace brevanor {

class TCustomGrilleZoom;
class TBloc;

// The course sheet record: the course selection of the grids, with what the cards and cells
// read of it. The global one lives in the grid-module context.
struct TypeFicheCours {
  std::uint8_t Type = 0;       // its kind value
  TTableauIndices Cours;       // the course numbers, sorted
  std::uint32_t Duree = 0;     // in steps
  TypeDomaineHebdomadaire Domaine;  // its weeks
  // Per place of the week, when the record carries them: the occupation counts of the first
  // and the second fortnight, and the failure counts.
  bool AvecComptes = false;
  std::vector<std::uint32_t> Occupation1, Occupation2, Echecs1, Echecs2;
  std::uint32_t MasqueComptes = 0xFFFFFFFFu;  // the base's count mask on the failure counts
  void Vider() {
    Type = 0;
    Cours.Vider();
    Duree = 0;
    Domaine = {};
    AvecComptes = false;
    Occupation1.clear();
    Occupation2.clear();
    Echecs1.clear();
    Echecs2.clear();
  }
  bool EstVide() const { return Cours.GetNombreElements() == 0; }
};

// Kinds of the current display window the grids test (the shell's current display).
enum class TFenetreAffichage : std::uint8_t {
  Autre,
  GrilleSemaine,             // the week-by-week timetable window of daily management
  GrilleAbsences,            // the absence grid
  PlanningHebdomadaire,      // the weekly planning window
};

// The application shell: the current display, its work group, tab and display keys, the
// modified-base signal.
struct IShellGrilles {
  virtual ~IShellGrilles() = default;
  virtual TFenetreAffichage FenetreAffichageCourante() { return TFenetreAffichage::Autre; }
  // Whether the week grid of daily management is being entered (its cards are of kind 9).
  virtual bool EntreeGrilleSemaine() { return false; }
  virtual std::string GroupeDeTravailCourant() { return {}; }
  virtual std::string OngletCourant() { return {}; }
  virtual std::string AffichageCourant() { return {}; }
  // TFicheGlobale.SignalerModification: the main window shows the base as changed.
  virtual void SignalerModification() {}
  // --- a ---
  // --- b ---
  // --- c ---
  // --- d ---
  // --- e ---
  // --- f ---
};

// The resource displays: the open windows that hold grids, and what the grids ask of them.
struct IAffichagesGrilles {
  virtual ~IAffichagesGrilles() = default;
  // The grids of the zoomed grid window; empty when it is not open.
  virtual bool GrilleZoomOuverte() { return false; }
  virtual std::vector<TCustomGrilleZoom*> GrillesZoom() { return {}; }
  // The planning window's grid; nil when it is not open.
  virtual TCustomGrilleZoom* GrillePlanning() { return nullptr; }
  // The grid of the find-a-solution window, of the week-by-week timetable window and of the
  // weekly planning window (each nil when not open, the last two when not the current
  // display).
  virtual TCustomGrilleZoom* GrilleTrouverSolution() { return nullptr; }
  virtual TCustomGrilleZoom* GrilleSemaineQuotidien() { return nullptr; }
  virtual TCustomGrilleZoom* GrillePlanningHebdomadaire() { return nullptr; }
  // The resource selected in the current display, in grid kinds; false when none.
  virtual bool RessourceSelectionnee(std::uint8_t& genreGrille, std::uint32_t& ressource) {
    (void)genreGrille;
    (void)ressource;
    return false;
  }
  // --- a ---
  // --- b ---
  // --- c ---
  // --- d ---
  // --- e ---
  // --- f ---
};

// One planning display choice: a content kind of the cards and whether it is shown.
struct TChoixAffichagePlanning {
  std::uint8_t Genre = 0;  // content kind 0 .. 8
  bool Affiche = true;
};

// The planning display choices of the resource displays, per grid genre (0 teacher, 1 group,
// 2 class, 4 room).
struct IChoixAffichagePlanning {
  virtual ~IChoixAffichagePlanning() = default;
  virtual std::vector<TChoixAffichagePlanning> Choix(std::uint8_t genreGrille);
};
// The defaults of the choices, per grid genre.
std::vector<TChoixAffichagePlanning> ChoixAffichagePlanningParDefaut(std::uint8_t genreGrille);

// The school parameters and preferences the grids read beside the base's grid parameters.
struct IPreferencesGrilles {
  virtual ~IPreferencesGrilles() = default;
  // The display option that always shows weightings.
  virtual bool AfficherToujoursPonderations() { return false; }
  // Colour cards by site, per strip genre (0 teachers, 1 groups, 2 classes and class parts).
  virtual bool CouleurParSite(std::uint8_t genre) {
    (void)genre;
    return false;
  }
  // The resource preference that formats class-part names.
  virtual bool FormatNomPartie() { return false; }
  // --- a ---
  // --- b ---
  // --- c ---
  // --- d ---
  // --- e ---
  // --- f ---
};

// The course sheet window and its record (the course dialogs).
struct IFicheCoursGrilles {
  virtual ~IFicheCoursGrilles() = default;
  // Whether the course sheet window is shown; its floating card.
  virtual void DefinirBlocFlottant(TBloc* bloc) { (void)bloc; }
  virtual void Rafraichir() {}
  virtual void Masquer() {}
  // Whether a subject is being chosen for the precision of a complex course.
  virtual bool ChoixMatierePrecision() { return false; }
  // --- a ---
  // --- b ---
  // --- c ---
  // --- d ---
  // --- e ---
  // --- f ---
};

// The meetings and councils, and their windows.
struct IConseilsGrilles {
  virtual ~IConseilsGrilles() = default;
  // The president of the class council a council course stands for; 0 when none.
  virtual std::uint32_t PresidentConseil(std::uint32_t cours) {
    (void)cours;
    return 0;
  }
  // --- a ---
  // --- b ---
  // --- c ---
  // --- d ---
  // The name of a council president as the council cards show it; empty when none.
  virtual std::string NomPresidentConseil(std::uint32_t president) {
    (void)president;
    return {};
  }
  // --- e ---
  // --- f ---
};

// The absences and replacements.
struct IAbsencesGrilles {
  virtual ~IAbsencesGrilles() = default;
  // --- a ---
  // --- b ---
  // --- c ---
  // --- d ---
  // --- e ---
  // --- f ---
};

// The daily management windows.
struct IQuotidienGrilles {
  virtual ~IQuotidienGrilles() = default;
  // --- a ---
  // --- b ---
  // --- c ---
  // --- d ---
  // --- e ---
  // --- f ---
};

}  // namespace brevanor
