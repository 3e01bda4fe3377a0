#pragma once
// What the daily management prints read of the daily management displays: the courses not held
// display's model (its settings, selection and rows, and a fresh model the print recomputes for
// its own selection), the summary by reason of the courses not held (its rows as shown), and
// the timetable modifications display's model (its settings, lines and course records, and a
// fresh model the print recomputes for its own resources). The daily management windows
// implement them; a print never recomputes a display's own model, so that the display's rows,
// selection and expansion stay as they were.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "print/daily/AffichagesAbsencesImp.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// ---- Courses not held

// One reason among the absences of an occurrence: its status for the absent resource's kind (0
// none: a manual cancellation, 1 administrative, 2 personal, 3 accompanying, 4 class absence),
// its name and colour, and the names of its absent resources.
struct TMotifCoursNonAssure {
  std::uint8_t Statut = 0;
  std::string Nom;
  TColor Couleur = clWhite;
  std::vector<std::string> Ressources;
};

// A row of the courses not held: kind 0 a class with its parts (classes only), 1 a resource, 2
// a subject group of that resource, 3 one occurrence not held.
struct TLigneCoursNonAssure {
  bool Visible = false, Deploye = false;
  std::uint8_t Genre = 0;
  std::string Cle;  // the same row in two models of the same settings has the same key
  std::string Libelle;  // the heading for kind 0, the resource's name otherwise
  std::string Matiere, AutresRessources, Salles;
  std::string Place;  // "dd/mm/yy de <start> à <end>" of an occurrence
  std::int32_t Minutes = 0, MinutesPonderees = 0;  // of a group row: the sums of its occurrences
  std::uint32_t Cours = 0;  // of an occurrence
  std::pair<std::uint8_t, std::uint32_t> Ressource{};  // the row's resource (data genre, number)
  // Distinct reasons and distinct statuses of the occurrence's absences, each ascending.
  std::vector<TMotifCoursNonAssure> Motifs;
  std::vector<std::uint8_t> Statuts;
  std::int32_t NombreDonneLieu = 0;  // the courses the occurrence gave rise to
  std::string TexteDonneLieu;
};

// The settings a courses-not-held model is computed under.
struct TReglagesCoursNonAssures {
  std::uint8_t Genre = 0;  // 0 teachers, another value classes
  std::int32_t FiltreCause = 14;  // 31 all, 14 teacher absences, 24 class absences
  std::uint16_t GenresIssues = 2047;
  std::uint8_t FormatProfesseur = 3, FormatParties = 0;
  double PremiereDate = 0, DerniereDate = 0;
};

class IInfosAffichageCoursNonAssures {
 public:
  virtual ~IInfosAffichageCoursNonAssures() = default;
  // A new empty model over the same base.
  virtual std::unique_ptr<IInfosAffichageCoursNonAssures> NouveauModele() const = 0;
  virtual TReglagesCoursNonAssures Reglages() const = 0;
  virtual void DefinirReglages(const TReglagesCoursNonAssures& reglages) = 0;
  // The tree's depth: rows of a kind up to it are visible, below it expanded.
  virtual void DefinirProfondeur(std::int32_t profondeur) = 0;
  // The selected resources' numbers, in selection order.
  virtual std::vector<std::uint32_t> Selection() const = 0;
  virtual void DefinirSelection(const std::vector<std::uint32_t>& ressources) = 0;
  virtual void ViderLignes() = 0;
  // The rows of every selected resource.
  virtual void CalculerLignes() = 0;
  // Every row in display order (the visible ones first).
  virtual std::vector<TLigneCoursNonAssure>& Lignes() = 0;
  virtual const std::vector<TLigneCoursNonAssure>& Lignes() const = 0;
  // The courses held in the place of the occurrences, their lines kept by row.
  virtual std::unique_ptr<IDetailCoursNonAssures> CreerDetailCours() const = 0;
};

// Where the print finds the courses-not-held display's model: installed by the program with its
// daily windows (empty, or nil: none shown).
using TSourceCoursNonAssures = std::function<IInfosAffichageCoursNonAssures*()>;
TSourceCoursNonAssures& SourceCoursNonAssures();

// ---- Summary of the courses not held

// A summary row: kind 0 a status, 1 a reason, 2 a class with its parts, 3 a resource.
struct TLigneRecapCoursNonAssures {
  std::uint8_t Genre = 0;
  std::uint8_t Statut = 0;  // 0 none, 1 administrative, 2 personal, 3 accompanying, 4 class absence
  std::string NomMotif;
  TColor CouleurMotif = clWhite;
  std::string TexteStatut;    // "Absence prof. Personnel", ...
  std::string TexteRessource;  // the count of resources, or the row's label; empty for none
  std::int32_t Minutes = 0, MinutesPonderees = 0;
};

class IInfosAffichageRecapCoursNonAssures {
 public:
  virtual ~IInfosAffichageRecapCoursNonAssures() = default;
  // 0 through teacher absences, 1 through class absences, 2 through absences and cancellations.
  virtual std::uint8_t Genre() const = 0;
  virtual double PremiereDate() const = 0;
  virtual double DerniereDate() const = 0;
  virtual std::int32_t NombreLignesVisibles() const = 0;
  // The row at position n (from 1) of the display order; false when there is none.
  virtual bool Ligne(std::int32_t n, TLigneRecapCoursNonAssures& ligne) const = 0;
};

// ---- Timetable modifications

// One side of a modification: the course as planned (side 0) or as held (side 1).
struct TCoursModification {
  std::string Place;   // "dd/mm de <start> à <end>"
  std::string Duree;   // in hours and minutes
  std::string Matiere;
  std::vector<std::string> Classes, Professeurs, Salles;  // classes then class parts
};

// A line: kind 0 a class group heading, 1 a heading, 2 a modification.
struct TLigneModification {
  std::uint8_t Genre = 2;
  std::string TexteGroupe;  // kind 0: "<class> et ses parties"
  std::string EnTete[2];    // kind 1: the heading of each side
  std::int32_t CoursInitial = -1, CoursAssure = -1;  // -1: an exceptional, a cancelled course
};

// The settings a modifications model is computed under.
struct TReglagesModifications {
  std::uint8_t Genre = 0;  // 0 all courses, 1 teachers, 2 classes, 3 rooms
  std::uint8_t Tri = 1;    // 1 initial, 2 held chronology, 3 teacher, 4 class, 5 room, 6 subject
  double PremiereDate = 0, DerniereDate = 0;
};

class IInfosAffichageModifications {
 public:
  virtual ~IInfosAffichageModifications() = default;
  // A new empty model over the same base.
  virtual std::unique_ptr<IInfosAffichageModifications> NouveauModele() const = 0;
  virtual TReglagesModifications Reglages() const = 0;
  virtual void DefinirReglages(const TReglagesModifications& reglages) = 0;
  // The resources (data genre, number) of the lines, with the parts of each class and the class
  // of each part when asked; then the lines computed.
  virtual void DefinirRessources(const std::set<std::pair<std::uint8_t, std::uint32_t>>& ressources,
                                 bool elargirParties, bool elargirClasses) = 0;
  virtual void Calculer() = 0;
  virtual std::int32_t NombreLignes() const = 0;
  // The line at position n (from 1); false when there is none.
  virtual bool Ligne(std::int32_t n, TLigneModification& ligne) const = 0;
  virtual bool Cours(std::int32_t numero, TCoursModification& cours) const = 0;
  // The position of the first line of the run sharing line n's initial course (side 0); n for
  // side 1.
  virtual std::int32_t DebutGroupe(std::int32_t n, std::uint8_t cote) const = 0;
  // The printed position (1 to 13) of a column identifier (0 to 12) under the sort.
  virtual std::int32_t PositionColonne(std::int32_t identifiant) const = 0;
  // The total duration of the courses of a side within the period, in hours and minutes.
  virtual std::string TexteTotalDuree(std::uint8_t cote) const = 0;
};

// The daily management displays open in the program, given while they show (none: not open).
struct TAffichagesQuotidiensImp {
  IInfosAffichageCoursNonAssures* CoursNonAssures = nullptr;
  IInfosAffichageRecapCoursNonAssures* Recapitulatif = nullptr;
  IInfosAffichageModifications* Modifications = nullptr;
};

}  // namespace brevanor
