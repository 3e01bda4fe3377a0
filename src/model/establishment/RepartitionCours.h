#pragma once
// How the courses with several teachers are shared: the text of a distribution mode, whether a
// father course shares its classes, groups, parts and rooms among its children completely, the
// removal of the generated groups, parts and partitions no course uses any more, the
// distribution by teacher, the removal of personalised distributions and the groups of child
// courses for the grade-book export. Every change of a course goes through the timetable
// facade; what these operations ask of the windows (grids, course sheet, displays, sort values,
// the export preparation) comes through one interface per base number; messages and waiting
// windows go through the context's dialogue hooks.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "model/timetable/relations/DomaineAffiche.h"

namespace brevanor {

struct TypeCours;

class TContexteApplication;
class TNetBase;

struct IServicesRepartition {
  virtual ~IServicesRepartition() = default;
  // The timetable grids end any edit in progress and the floating course sheet is hidden.
  virtual void TerminerEditionsGrilles() = 0;
  // The course's two sort values computed again from the current sort criteria and copied to
  // its children.
  virtual void RecalculerValeursTriCours(std::uint32_t cours) = 0;
  // Every display of every kind refreshed.
  virtual void ActualiserAffichages() = 0;
  // The courses shown in the course displays.
  virtual void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) = 0;
  // The course displays refreshed for the selection criterion, and the change signalled to the
  // work session.
  virtual void ActualiserAffichagesCours(std::uint8_t critere) = 0;
  virtual void SignalerModificationSession() = 0;
  // The courses prepared for the grade-book export as the text export does it (options 1 and
  // 0), then the period applied to the courses.
  virtual void PreparerCoursPourExport() = 0;
  virtual void AppliquerPeriodeAuxCours(std::uint32_t periode) = 0;
  // The facade's list of courses refreshed.
  virtual void ActualiserListeCours() = 0;
  // After the week sets of the courses followed a new school year: the place values computed
  // again and every resource refreshed.
  virtual void RecalculerValeursPlaces() = 0;
  virtual void ActualiserToutesRessources() = 0;
};
// None installed: nothing is refreshed, prepared or shown.
IServicesRepartition* ServicesRepartition(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerServicesRepartition(TContexteApplication& contexte, std::int32_t numeroBase,
                                  IServicesRepartition* services);

// The distribution modes (ModeRepartition, ModeRepartitionReel).
enum : std::uint8_t {
  MR_Aucun = 0,
  MR_Simple = 1,
  MR_Alterne = 2,
  MR_SimpleQ = 3,
  MR_AlterneQ = 4,
  MR_Personnalise = 5,
  MR_QUnProf = 6,
  MR_AUnProf = 7,
};
// "Aucun", "Simple", "Alterné", "SimpleQ", "AlternéQ", "Personnalisé", "QUnProf", "AUnProf";
// "?" for any other value.
std::string TexteModeRepartition(std::uint8_t mode);
// The modes of the complex courses' dialog: 0 none, 1 standard, 2 standard by fortnight, 3
// alternating groups, 4 alternating by fortnight, 5 customised sessions.
inline constexpr std::uint8_t ModeDialoguePersonnalise = 5;
// The dialog mode of a stored ModeRepartitionReel (its high bit ignored).
std::uint8_t ModeDialogueDeModeReel(std::uint8_t stocke);

// For a father course: the group, class or class part is held by none of its children (nor a
// relative of it), or the room has fewer relations in its children than in the father (weeks 1
// to 52). False for a course that is not a father.
bool RessourceIncompletementRepartie(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours);
// A father course with two teachers or more one of whose groups, classes, parts or (when
// garderSalles) rooms is incompletely shared. The second form reads the current course.
bool RepartitionIncomplete(TNetBase* base, std::uint32_t cours, bool garderSalles);
bool RepartitionIncompleteCourante(TNetBase* base, bool garderSalles);

// Deletes the generated groups (named, made by a distribution) no course holds, the generated
// class parts (kinds 1 and 5) nothing holds and the generated partitions (kinds 1 to 5) no use
// test holds, each kind by one array order whose result is not reported.
void SupprimerElementsGeneresInutilises(TNetBase* base);

// The distribution by teacher. The candidates are the courses given (from a selection) or,
// when none are given, the normal extracted courses in the displayed weeks; their fathers have
// their children made simple courses, each given the distribution mode "Simple": those are the
// first answer. The simple normal courses with several teachers are the second.
struct TResultatRepartition {
  std::vector<std::uint32_t> CoursObtenus;
  std::vector<std::uint32_t> CoursMultiProfesseurs;
};
TResultatRepartition RepartirParProfesseur(TNetBase* base, const std::vector<std::uint32_t>* selection,
                                           bool patience);

// A course personalised by the distribution by teacher: a father whose real distribution mode
// is "Simple" (what Depersonnaliser turns back into a simple course).
bool EstCoursPersonnalise(const TypeCours& cours);

// Turns the fathers of the set whose real distribution mode is "Simple" into simple courses
// (their sort values computed again); a father the facade refuses counts as overlapping and is
// reported by message. With afficher, the treated courses are shown (the courses given, and
// "WinReparAucunCoursTraite", when none was); without, every display is refreshed. The unused
// generated elements are removed. The treated courses go to traites, those of them not
// extracted to aRafraichir (each when given). True when at least one course was treated.
bool Depersonnaliser(TNetBase* base, bool afficher, const std::set<std::uint32_t>& cours,
                     std::set<std::uint32_t>* traites, std::set<std::uint32_t>* aRafraichir);

// The displayed period and weeks of the base set to the whole year while it lives (the week
// sets of the first two displayed calendars within their periods over the year), and put back
// by Restaurer or at its end, also when an exception passes.
class TSelectionAnneeEntiere {
 public:
  explicit TSelectionAnneeEntiere(TNetBase* base);
  ~TSelectionAnneeEntiere() { Restaurer(); }
  TSelectionAnneeEntiere(const TSelectionAnneeEntiere&) = delete;
  TSelectionAnneeEntiere& operator=(const TSelectionAnneeEntiere&) = delete;
  void Restaurer();

 private:
  TContexteApplication* Contexte = nullptr;
  std::int32_t Numero = 0;
  TDomaineAffiche Garde;
  bool Gardee = false;
};

// The groups of the child courses for the grade-book export, made over the whole year: the
// displayed period and weeks of the base are set to the whole year for the run and put back
// afterwards, also when an exception passes.
void GenererGroupesMORVANE(TNetBase* base);

// The course displays refreshed for the criterion and the change signalled to the session.
void ActualiserCoursPourEchange(TNetBase* base, std::uint8_t critere);

}  // namespace brevanor
