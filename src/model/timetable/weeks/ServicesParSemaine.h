#pragma once
// What the week-by-week timetable of a base asks of other subsystems, as small interfaces
// installed on the base's object (TEmploiDuTempsParSemaine::Services(); none installed: the
// layer does without): the grid's parameters, the absences and their collision analyser, the
// cancellations and substitution links of courses, and the substitution courses.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

struct TypeOccupation;

// Collision kinds of a course on a place.
using TypeGenes = std::uint32_t;
enum : TypeGenes {
  GS_Impose = 1,             // a colliding course is imposed
  GS_ToujoursPose = 2,       // or always placed
  GS_Calendrier = 4,         // in the weeks of the colliding course's calendar
  GS_Bloquant = 8,           // a colliding course may not be moved aside
  GS_Collision = 16,         // some course collides
  GS_Fils = 32,              // a child of the course placed
  GS_Substitut = 64,         // a substitution or council course
  GS_PlaceNormalement = 128, // placed normally
  GS_HorsPotentiel = 256,    // outside the colliding course's possible weeks
  GS_FinDeJour = 512,        // the course would cross the end of the day
  GS_Absence = 1024,         // a resource of the course is absent there
  GS_JourFerie = 2048,       // a public holiday falls there
};

// The half-board parameters of the grid (steps within the day; a service or the break is
// met by a course starting at T for L steps when T < Fin and T + L > Debut).
struct TServiceDemiPension {
  bool Utilise = false;
  std::uint32_t Debut = 0;
  std::uint32_t Fin = 0;
};
struct TParametresDemiPension {
  bool Utilises = false;
  std::uint32_t DebutPause = 0;
  std::uint32_t FinPause = 0;
  std::array<TServiceDemiPension, 4> Services;
};

// The grid's parameters of the base.
struct IGrilleParSemaine {
  virtual ~IGrilleParSemaine() = default;
  virtual std::uint32_t PasParJour() = 0;
  // The place of a course that is not placed.
  virtual std::uint32_t PlaceNonPlacee() { return 0xFFFFFFFFu; }
  virtual TParametresDemiPension DemiPension() = 0;
};

// The collision analyser of the absences and replacements.
struct IAnalyseurSuperposition {
  virtual ~IAnalyseurSuperposition() = default;
  // The course whose weeks are borrowed by the course placed (0: none).
  virtual void DefinirCoursEmprunteur(std::uint32_t cours) = 0;
  // The collision kinds of the course at the occupation, stopping at a kind of the mask.
  virtual TypeGenes Analyser(std::uint32_t cours, const TypeOccupation& occupation, TypeGenes masqueArret) = 0;
  // The courses found in the way by the last analysis.
  virtual std::vector<std::uint32_t> CoursEnCollision() = 0;
  // The normal courses met through one of their substitution courses, with those weeks.
  virtual std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> CoursNormauxCouverts() = 0;
};

// A cancellation of a course: its cause is an absence number (above 0), -1 for a temporary
// cancellation made to make room, or another value naming no absence.
struct TAnnulationCours {
  std::uint32_t Numero = 0;
  std::uint32_t Cours = 0;
  std::int32_t Cause = 0;
  TypeDomaineHebdomadaire Domaine;
};
inline constexpr std::int32_t CauseAnnulationTemporaire = -1;
inline bool EstAbsence(std::int32_t cause) { return cause > 0; }

// An absence: the absent resource and its first and last open places (within their weeks:
// day x steps per day + step).
struct TAbsenceParSemaine {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  std::int32_t SemaineDebut = 0;
  std::uint32_t PlaceDebut = 0;
  std::int32_t SemaineFin = 0;
  std::uint32_t PlaceFin = 0;
};

// Absences, cancellations and substitution links of the base.
struct IAbsencesParSemaine {
  virtual ~IAbsencesParSemaine() = default;
  virtual std::unique_ptr<IAnalyseurSuperposition> CreerAnalyseur(std::uint32_t options) = 0;
  // A resource of the course is absent at the occupation.
  virtual bool RessourceAbsente(std::uint32_t cours, const TypeOccupation& occupation) = 0;
  virtual bool JourFerie(const TypeOccupation& occupation) = 0;
  virtual bool LireAbsence(std::int32_t absence, TAbsenceParSemaine& lue) = 0;
  // Creates or extends the cancellation (course, cause): the weeks really added.
  virtual TypeDomaineHebdomadaire AnnulerCours(std::uint32_t cours, std::int32_t cause,
                                               const TypeDomaineHebdomadaire& semaines) = 0;
  // Reduces it: the weeks really taken off.
  virtual TypeDomaineHebdomadaire RetablirCours(std::uint32_t cours, std::int32_t cause,
                                                const TypeDomaineHebdomadaire& semaines) = 0;
  // The cancellations of a course (every one with course 0).
  virtual std::vector<TAnnulationCours> Annulations(std::uint32_t cours) = 0;
  virtual void ModifierDomaineAnnulation(std::uint32_t annulation, const TypeDomaineHebdomadaire& semaines) = 0;
  virtual void SupprimerAnnulations(const std::vector<std::uint32_t>& annulations) = 0;
  // The union of the weeks of the course's substitution links as normal course.
  virtual TypeDomaineHebdomadaire DomaineSubstitutions(std::uint32_t cours) = 0;
  // The normal course of the substitution course's link (0: none) and the link's weeks.
  virtual std::uint32_t CoursNormalDuSubstitut(std::uint32_t) { return 0; }
  virtual TypeDomaineHebdomadaire DomaineLienSubstitut(std::uint32_t) { return {}; }
  // The resource (genre, number) is absent at the occupation (the per-resource absence test).
  virtual bool RessourceAbsenteSur(std::uint8_t, std::uint32_t, const TypeOccupation&) { return false; }
  // Cancels the course, with each absence as cause, where its resources are absent.
  virtual void AnnulerCoursPourAbsences(std::uint32_t) {}
};

// The substitution courses (each raises on failure).
struct ISubstitutsParSemaine {
  virtual ~ISubstitutsParSemaine() = default;
  // Takes the substitution course off the weeks.
  virtual void DeposerSubstitut(std::uint32_t substitut, const TypeDomaineHebdomadaire& semaines) = 0;
  // A substitution course of the normal course at the place for the duration on the weeks.
  virtual std::uint32_t CreerSubstitutPlace(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                            std::uint32_t place, std::uint32_t duree) = 0;
  // The working course becomes a substitution course of the source at the place, borrowing
  // the weeks from the source (not forced); its number.
  virtual std::uint32_t CreerSubstitut(std::uint32_t coursTravail, std::uint32_t source, std::uint32_t place,
                                       const TypeDomaineHebdomadaire& semaines) = 0;
  // Its substitution courses identical to that part.
  virtual std::vector<std::uint32_t> SubstitutsIdentiques(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                          std::uint32_t place, std::uint32_t duree) = 0;
  // Its one-for-one replacements that lie within its time span.
  virtual std::vector<std::uint32_t> SubstitutsDansPlageCours(std::uint32_t cours,
                                                              const TypeDomaineHebdomadaire& semaines) = 0;
};

// The placement engine's place values: fills the place values and diagnostics of the base's
// place-value table (second constraint set) for the course on the weeks, the excluded course
// left out of the evaluation (0: none).
struct IValeursPlacesParSemaine {
  virtual ~IValeursPlacesParSemaine() = default;
  virtual void RemplirValeursPlaces(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                    const TypeDomaineHebdomadaire& semaines, std::uint32_t coursExclu,
                                    std::uint64_t options) = 0;
};

struct TServicesParSemaine {
  IGrilleParSemaine* Grille = nullptr;
  IAbsencesParSemaine* Absences = nullptr;
  ISubstitutsParSemaine* Substituts = nullptr;
  // Marks the main base's timetable as changed for the application.
  std::function<void()> MarquerEmploiDuTempsModifie;
  IValeursPlacesParSemaine* ValeursPlaces = nullptr;
};

}  // namespace brevanor
