#pragma once
// The grade-book export assistant's analysis of the current base: the courses that cannot be
// exported and why, the counts of the first page, the export statuses changed through the
// timetable facade, the school-year check, and the grade-book names of the groups.
//
// Export statuses: 0 grading and timetable, 1 timetable only, 2 not exported, 3 grading only
// (a course of status 3 is graded through the services but not shown in the timetable lists).
// Indicator sets are those of TCours::Indicateurs, one value per bit.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;

inline constexpr std::uint16_t MasqueNonExportable = 1 | 4 | 8 | 16 | 32 | 64 | 256;
inline constexpr std::uint16_t MasqueNonExportableNotation = 1 | 4 | 8 | 64 | 256;
inline constexpr std::uint16_t MasqueSansProfesseur = 256;
inline constexpr std::uint16_t MasqueSansEleve = 64;
inline constexpr std::uint16_t MasqueNonPrecise = 1 | 4 | 8;
inline constexpr std::uint16_t MasqueNonPlace = 16 | 32;
inline constexpr std::uint16_t MasqueServicesNotation = 2 | 16 | 128 | 512 | 1024 | 2048 | 4096 | 16384;

// The status may be kept for a course of these indicators.
[[nodiscard]] bool StatutAdmis(std::uint8_t statut, std::uint16_t indicateurs);
// The status once a service is checked (avecNotation) or unchecked: 0/1 become 0 or 1, 2/3
// become 3 or 2; another status stays.
[[nodiscard]] std::uint8_t StatutAvecNotation(std::uint8_t statut, bool avecNotation);
// The first reason the status cannot be kept ("Il n'a pas de professeur." ...), empty when it can.
[[nodiscard]] std::string RaisonStatutRefuse(std::uint8_t statut, std::uint16_t indicateurs);
// The school year from debut to fin suits today: from 31 days before its first day to its
// last day, inclusive. texte: the first day's year, "/" and the last day's year when they differ.
[[nodiscard]] bool AnneeScolaireCoherente(double debut, double fin, double aujourdhui, std::string& texte);

struct TComptesCoursNotes {
  std::uint32_t Total = 0, Notation = 0, EmploiDuTemps = 0, ANePasExporter = 0, NonExportables = 0;
};

// The analysis of the assistant, on the context's current base.
class TInfosAffichageAssistantExportMORVANE {
 public:
  explicit TInfosAffichageAssistantExportMORVANE(TContexteApplication& contexte);

  // The establishment whose courses are exported; the greatest 32-bit value for all of them.
  void DefinirEtablissement(std::uint32_t etablissement);
  [[nodiscard]] bool FiltreEtablissement() const { return Filtre; }
  [[nodiscard]] std::uint32_t Etablissement() const { return Etab; }

  // The courses of normal teaching, not fathers, of status 0 or 1 whose indicators hold a value
  // of masque: those whose indicators are exactly "not placed" in CoursNonPlacesSeulement, the
  // others in CoursNonExportables, each with its status when found.
  void RecenserCoursNonExportables(std::uint16_t masque);
  // After the user changed statuses: the courses that became exportable or "not exported" leave.
  void ActualiserCoursNonExportables();
  [[nodiscard]] std::uint32_t NombreCoursNonExportables() const {
    return static_cast<std::uint32_t>(CoursNonExportables.size() + CoursNonPlacesSeulement.size());
  }
  // The counts of the analysis page (the census run with MasqueNonExportable).
  TComptesCoursNotes CompterCours();

  // The course's status changed through the timetable facade (a son course's father, which
  // passes it to its sons); answers the status the base holds afterwards, which is the old one
  // when the facade refused.
  std::uint8_t ModifierStatutCours(std::uint32_t cours, std::uint8_t statut);
  // The status the base holds for the course (255 when it does not exist).
  [[nodiscard]] std::uint8_t StatutCours(std::uint32_t cours) const;

  // Another group than groupe has nom as its grade-book name (exact, case-sensitive).
  [[nodiscard]] bool NomMORVANEUtilise(const std::string& nom, std::uint32_t groupe) const;
  enum class TRenommage : std::uint8_t { Fait, NomUtilise, Refuse };
  // The group's grade-book name set to the trimmed text (cut to 16 characters) by its order;
  // NomUtilise (nothing changed) when another group has that name.
  TRenommage RenommerPourMORVANE(std::uint32_t groupe, const std::string& texte);

  // The current base's school year against the context's today.
  [[nodiscard]] bool AnneeScolaireCoherente(std::string& texte) const;

  // The course belongs to the chosen establishment (always true without the filter; a course
  // without class and part belongs to every establishment).
  [[nodiscard]] bool DansEtablissement(std::uint32_t cours) const;

  // One of the resource's courses will be exported: not among the non-exportable ones, in the
  // chosen establishment, and of a status other than "not exported".
  [[nodiscard]] bool ACoursExportables(std::uint8_t genre, std::uint32_t ressource) const;
  // The named classes of the chosen establishment (of every one without the filter), in
  // record-number order.
  [[nodiscard]] std::vector<std::uint32_t> ClassesDeLEtablissement() const;
  // The classes with exportable courses that have no student, or whose first part with
  // exportable courses has none; sansEleve: the last class (genre 2) or part (genre 3) found.
  std::vector<std::uint32_t> ControlerClassesSansEleve(std::pair<std::uint8_t, std::uint32_t>* sansEleve = nullptr) const;

  std::map<std::uint32_t, std::uint8_t> CoursNonExportables;
  std::map<std::uint32_t, std::uint8_t> CoursNonPlacesSeulement;

 private:
  TNetBase* Base() const;
  TContexteApplication& Contexte;
  bool Filtre = false;
  std::uint32_t Etab = 0;
};

}  // namespace brevanor
