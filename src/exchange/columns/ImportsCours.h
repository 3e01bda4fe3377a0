#pragma once
// The column imports that make courses: one course per line of a file (its duration,
// frequency, subject, resources, references and place), and the teachers' week plannings
// (one line per teacher and subject, one column per hour of the week, the classes of that
// hour in the cell) whose hours are merged into courses of several teachers and several
// hours. The resources and references missing are created on the way; every course is made
// and changed through the timetable facade. In a preview a line is only converted and
// checked.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "exchange/columns/CoursImportBase.h"
#include "exchange/columns/ImportationEnColonnes.h"

namespace brevanor {

// The import of courses, one per line.
class TImportEnColonnesCours : public TImportationEnColonnes {
 public:
  // Neither is owned; without course targets a line is only checked (a preview).
  explicit TImportEnColonnesCours(ICiblesImport* cibles = nullptr, TCoursImportBase* cours = nullptr);

  void DefinirChamps() override;
  void Debut() override;
  void TraiterLigne(int numeroLigne, const TCorrespondanceImport& correspondance) override;
  void Fin() override;
  void Titre(std::string& texte) const override;

  // The weeks on which the courses are made and changed.
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::AnneeEntiere();

 private:
  std::uint32_t AjouterClasse(std::vector<std::uint32_t>* liste, const std::string& nom);
  std::uint32_t AjouterPartie(std::vector<std::uint32_t>* liste, const std::string& classe,
                              const std::string& partition, const std::string& partie);

  TCoursImportBase* cours_;
};

// One teacher's hour of a planning: his subject and his classes (sorted).
class TPlanningProfesseur {
 public:
  std::uint32_t Professeur = 0;
  std::uint32_t Matiere = 0;
  std::vector<std::uint32_t> Classes;

  // The teacher and subject of the other, its classes added to these.
  void Copier(const TPlanningProfesseur& autre);
  bool Egal(const TPlanningProfesseur& autre) const;
  void AjouterClasse(std::uint32_t classe);
};

// A course of a planning: its teachers (by number), its length in steps and its place.
class TPlanningCours {
 public:
  std::map<std::uint32_t, std::unique_ptr<TPlanningProfesseur>> Professeurs;
  std::int32_t Duree = 0;
  std::int32_t Place = 0;

  // The union of the classes of its teachers, sorted.
  std::vector<std::uint32_t> Classes() const;
};

// An hour taken by the course of the hour before.
struct TLienPlanningCours {
  TPlanningCours* Cours = nullptr;  // not owned
};

// The import of teachers' plannings.
class TImportEnColonnesPlanning : public TImportationEnColonnes {
 public:
  // An item of an hour: a course, or the link to the course that took it.
  using TElementPlanning = std::variant<std::unique_ptr<TPlanningCours>, TLienPlanningCours>;

  explicit TImportEnColonnesPlanning(ICiblesImport* cibles = nullptr, TCoursImportBase* cours = nullptr);

  void DefinirChamps() override;
  void Debut() override;
  void TraiterLigne(int numeroLigne, const TCorrespondanceImport& correspondance) override;
  void Terminer(const TCorrespondanceImport& correspondance) override;
  void Titre(std::string& texte) const override;
  void CorrespondanceInitiale(TCorrespondanceImport& correspondance, TSourceImport& source) override;
  std::string ClasseVisualisation() const override { return "TFrameVisuImportationPlanning"; }

  // --- What the planning preview reads ---
  int NombreChampsGrille() const;
  static bool EstHorsGrille(const TChampImportExport* champ);
  TChampGrilleZOK* ChampGrille(int indice) const;
  int IndiceChamp(const TChampImportExport* champ) const;
  // The indexes (from the first hour field) of the first and last hour of the field's day;
  // false for a field that is not an hour.
  bool BornesJour(const TChampImportExport* champ, int& premier, int& dernier) const;

  // The hours of one place merged: the items whose classes meet take the teachers of the
  // later ones.
  void FusionnerMemePlace(std::int32_t place);
  // The same teachers, subjects and classes in two hours that follow each other in a day
  // make one longer course.
  void FusionnerHeuresConsecutives();

  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  static constexpr int IndicePremiereColonneGrille = 2;
  std::map<std::int32_t, std::vector<TElementPlanning>> CoursParPlace;

 private:
  bool CreerCoursPlanning(const TPlanningCours& cours);
  std::uint32_t MatiereDuCours(const TPlanningCours& cours);
  TDemiJourneesImport DemiJournees() const;

  TCoursImportBase* cours_;
};

}  // namespace brevanor
