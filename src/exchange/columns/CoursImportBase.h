#pragma once
// What the imports of courses and of teachers' plannings do to the courses of an open product
// base: every course is created and changed through the timetable facade (its orders), the
// group components through the group layer, the sessions of a complex course through its
// precisions; and the half-days of the base's grid that the planning columns follow.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TEmploiDuTemps;

// The half-days of the school week the planning columns follow.
struct TDemiJourneesImport {
  // The first step that is not a morning step and the first afternoon step.
  std::int32_t FinMatin = 10;
  std::int32_t DebutApresMidi = 10;
  // The hours (sequences) of a day.
  std::int32_t Sequences = 10;
  // By school-week day (0 to 6): [morning, afternoon] open.
  std::array<std::array<bool, 2>, 7> Ouvertes{};
  // The two-letter code of each school-week day ("LU", "MA"...).
  std::array<std::string, 7> CodesJours{"LU", "MA", "ME", "JE", "VE", "SA", "DI"};
  // The start time of each step of the day ("" when not set).
  std::vector<std::string> HeuresPas;

  // Every half-day of the working days open, the times "8h00" on.
  static TDemiJourneesImport Simple(const std::array<bool, 7>& joursOuvres, std::int32_t pasParJour,
                                    std::int32_t pasParHeure);
};

// The current values of a course's references (0: none).
struct TReferencesCours {
  std::uint32_t Discipline = 0;
  std::uint32_t Alternance = 0;
  std::uint32_t Modalite = 0;
  std::uint32_t Ponderation = 0;
};

class TCoursImportBase {
 public:
  // The base is not owned; it must stay open while the targets are used.
  explicit TCoursImportBase(TNetBase* base);

  TDemiJourneesImport DemiJournees() const;
  // The first calendar of the base, 0 when it has none.
  std::uint32_t PremierCalendrier() const;

  // --- Groups ---
  std::uint32_t CalendrierDeRessource(std::uint8_t genre, std::uint32_t ressource) const;
  bool GroupeAvecComposantes(std::uint32_t groupe) const;
  // The class (2) or part (3) becomes a component of the group.
  bool AjouterComposanteGroupe(std::uint8_t genre, std::uint32_t composante, std::uint32_t groupe);

  // --- Courses ---
  // A simple course (frequency 0 Q1 to 3 Q, duration in steps) over the resources of one
  // genre; 0 when refused.
  std::uint32_t CreerCours(std::int32_t frequence, const TypeDomaineHebdomadaire& semaines, std::uint32_t duree,
                           std::uint32_t matiere, std::uint32_t calendrier, std::uint8_t genre,
                           const std::vector<std::uint32_t>& ressources);
  // A course made by an import: its export mark set to 1 through its field order, and put
  // into the course extraction.
  void MarquerNouveauCours(std::uint32_t cours);
  TReferencesCours References(std::uint32_t cours) const;
  // Each reference set over the weeks; refusals are left.
  void ModifierReferences(std::uint32_t cours, const TReferencesCours& references, const TypeDomaineHebdomadaire& semaines);
  void ModifierCoEnseignement(std::uint32_t cours, bool valeur, const TypeDomaineHebdomadaire& semaines);
  // Co-teaching switched off on the course's weeks when the course cannot be co-taught.
  void ControlerCoEnseignement(std::uint32_t cours);
  // The resources of the genre added over the weeks; false when refused.
  bool AjouterRessources(std::uint32_t cours, std::uint8_t genre, const std::vector<std::uint32_t>& ressources,
                         const TypeDomaineHebdomadaire& semaines);
  // False when the placement was refused.
  bool Placer(std::uint32_t cours, std::uint32_t place, const TypeDomaineHebdomadaire& semaines);

  // --- Precisions of a course of several teachers ---
  // The teacher's relation with the course, 0 when none.
  std::uint32_t RelationProfesseur(std::uint32_t cours, std::uint32_t professeur) const;
  std::uint32_t RelationClasse(std::uint32_t cours, std::uint32_t classe) const;
  // The subject the teacher teaches in the course set, when it is not already his.
  void DonnerMatiereProfesseur(std::uint32_t cours, std::uint32_t professeur, std::uint32_t matiere);
  // The precisions of the course over the weeks, from the course, each (teacher relation,
  // class relation) pair taking the class out of the teacher's group; written and the
  // sessions made. False when they were refused.
  bool AppliquerPrecisions(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                           const std::vector<std::pair<std::uint32_t, std::uint32_t>>& retraits);

  // The course list sorted again and its sheets refreshed after an import (the course list's
  // runner, given by the window that opens the import; none: nothing to sort).
  void DefinirTrieur(std::function<void()> trieur) { trieur_ = std::move(trieur); }
  void TrierListeCours() const {
    if (trieur_) trieur_();
  }

 private:
  TEmploiDuTemps* Facade() const;

  TNetBase* base_;
  std::function<void()> trieur_;
};

}  // namespace brevanor
