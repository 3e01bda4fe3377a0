#pragma once
// The lessons of a complex course: once its precisions are complete, the generator plans one
// lesson per teacher and group of precision for the distribution mode (who teaches which
// group, on which weeks of the fortnight, from which step of the father and for how long),
// creates the partitions and class parts the precisions ask for, makes the child courses
// through the base's timetable facade with their teachers, whole resources, rooms, class parts
// and student group, then puts the father back at its place with its lock and records the
// real distribution mode. The whole generation is one base transaction: an exception or a
// father that cannot be put back rolls everything back, so the father keeps its place, its
// lock and its former children.
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TEmploiDuTemps;
class TNetBase;
class TPrecisionsCoursComplexe;

// A lesson that cannot be generated; its message is the translated text shown to the user.
class ERepartitionCoursComplexe : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The generation modes of the sessions (the dialog's modes 1 to 4; the stored distribution
// modes are the MR_ values of the model's RepartitionCours.h).
enum : std::uint8_t {
  MG_Aucun = 0,
  MG_Standard = 1,
  MG_StandardQuinzaine = 2,
  MG_Alterne = 3,
  MG_AlterneQuinzaine = 4,
};

// The translation keys of the refusals of the generation.
inline constexpr const char* CleModeQPourCoursQ = "WinRepartitionCoursComplexeModeQPourCoursQ";
inline constexpr const char* CleModeQRequiert2Groupes = "WinRepartitionCoursComplexeModeQRequiert2Groupes";
inline constexpr const char* CleDureeInsuffisante = "WinRepartitionCoursComplexeDureeInsuffisantePourAlternance";
inline constexpr const char* CleDepersonnaliserSuperposerait =
    "WinRepartitionCoursComplexeDepersonnaliserSuperposerait";

// One lesson plan.
struct TSeanceComplexe {
  std::int32_t Groupe = 0;               // the group of precision whose pupils attend
  std::vector<std::uint32_t> Relations;  // a teacher relation, then the relations attached to it
  std::uint8_t Periode = 2;              // week kind: 0 A, 1 B, 2 every week, 3 Q
  std::int32_t Debut = 0;                // first step, from the father's first step
  std::int32_t Duree = 0;                // in grid steps
  std::uint32_t Matiere = 0;
  bool operator==(const TSeanceComplexe&) const = default;
};

// What the planning reads of a course and its precisions.
struct TFormeCoursComplexe {
  std::uint8_t Periode = 2;
  std::int32_t Duree = 0;
  std::int32_t NombreProfesseurs = 0;
  // Per group of precision: its relation list (teacher relation first).
  std::vector<std::vector<std::uint32_t>> RelationsDesGroupes;
  std::int32_t NombreGroupes() const { return static_cast<std::int32_t>(RelationsDesGroupes.size()); }
};

// The real distribution mode recorded for a requested mode (0 gives 5 "Personnalisé").
std::uint8_t ModeRepartitionReelDe(std::uint8_t mode);

class TGenerateurSeancesCoursComplexe {
 public:
  TGenerateurSeancesCoursComplexe() = default;
  ~TGenerateurSeancesCoursComplexe();
  TGenerateurSeancesCoursComplexe(const TGenerateurSeancesCoursComplexe&) = delete;
  TGenerateurSeancesCoursComplexe& operator=(const TGenerateurSeancesCoursComplexe&) = delete;

  // The modes a course of that form allows.
  static std::set<std::uint8_t> ModesPossibles(std::uint8_t periode, std::int32_t duree, std::int32_t groupes,
                                               std::int32_t professeurs);
  static std::set<std::uint8_t> ModesPossibles(const TPrecisionsCoursComplexe& precisions);
  // The form of the father course of the precisions and of their groups.
  static TFormeCoursComplexe FormeDe(const TPrecisionsCoursComplexe& precisions);
  // The lesson plans of the mode (no subject yet); empty for mode 0 and modes above 4.
  // Raises ERepartitionCoursComplexe when the mode cannot apply to the form.
  static std::vector<TSeanceComplexe> Planifier(const TFormeCoursComplexe& forme, std::uint8_t mode);

  // False for a mode that generates nothing; raises ERepartitionCoursComplexe when the mode
  // cannot be applied; true when the plans are ready (Seances).
  bool Preparer(TPrecisionsCoursComplexe& precisions, std::uint8_t mode);
  // Makes the lessons. True when the father is back at its place (or was not placed) with its
  // lock; false (everything rolled back) when it cannot be; an exception (reason 12 as
  // ERepartitionCoursComplexe, a naming failure as ENommageRessource) rolls back and passes.
  bool Generer();

  const std::vector<TSeanceComplexe>& GetSeances() const { return Seances; }

 private:
  bool GenererDansTransaction(TEmploiDuTemps& facade, std::vector<std::uint32_t>& crees);
  void CreerPartitionsEtParties();
  void AffecterRessourcesSeance(TEmploiDuTemps& facade, std::uint32_t fils, const TSeanceComplexe& seance);

  TPrecisionsCoursComplexe* Precisions = nullptr;  // not owned
  std::uint8_t Mode = MG_Aucun;
  std::vector<TSeanceComplexe> Seances;
};

// Creates the partitions named by the precisions' part labels and the class parts their groups'
// lists ask for, each with its generation kind; each entry's Reserve takes the part made, and a
// partition left with one part gets its second one. Raises ENommageRessource when a name
// cannot be made unique.
void CreerPartiesGenerees(TPrecisionsCoursComplexe& precisions);

// The student group of a child course: an existing group whose components are exactly the
// child's classes and parts, else (for parts or several classes) a group made under the name
// given (or a name built from the classes and the subject), marked as made by the
// distribution; 0 when none is needed or found.
std::uint32_t ChercherOuCreerGroupe(TEmploiDuTemps& facade, std::uint32_t fils, const std::string& nom,
                                    std::uint32_t matiere);
// The name a group of the child is given when no name is asked for.
std::string NommerGroupe(TNetBase* base, std::uint32_t fils, const std::string& nomDeBase);
// The course needs a student group of its own on the weeks.
bool CoursFilsABesoinDeGroupe(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// The student group of a course that needs one: for a child, under the group name its
// teacher's entry of the father's precisions gives and with its subject unless a sibling has
// the same; 0 when none is needed.
std::uint32_t GroupeDuCoursFils(TEmploiDuTemps& facade, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);

}  // namespace brevanor
