#pragma once
// The student management: what a reorganisation of students changed in the timetable (the
// courses taken off the grid, the courses and groups modified) and its report; the recording
// steps run for each replacement of an old class part by a new one; switching management by
// students off; the replacement or deletion of the entered headcounts.
//
// Entry points for the lists and dialogs:
//  - the reorganisation of parts sharing students calls the three recording steps for every
//    replacement, passing the context's current record (`TContexteListes::GestionEleve`, nil
//    outside an operation: the data are changed without recording);
//  - switching management off calls `AbandonnerGestionEleves` (false: put the box back);
//  - the student imports call `RemplacerEffectifsSaisis`, which makes the current record for
//    its time (a scope guard clears it on every path).
// What they ask of the user and of the windows is `IDialoguesGestionEleve`. Qt-free.
#include <cstdint>
#include <set>
#include <string>

namespace brevanor {

class TNetBase;
struct TContexteListes;

class TGestionEleve {
 public:
  std::set<std::uint32_t> CoursModifies;       // courses whose resources were changed
  std::set<std::uint32_t> CoursDepositionnes;  // courses taken off the grid
  std::set<std::uint32_t> GroupesModifies;     // groups whose components were changed

  bool AvecCoursModifies() const { return !CoursModifies.empty() || !CoursDepositionnes.empty(); }
  bool AvecGroupesModifies() const { return !GroupesModifies.empty(); }
  bool AvecModifications() const { return AvecCoursModifies() || AvecGroupesModifies(); }
  // "WinAffEleveCoherenceGestionEleve", then the three counts, each after "\r\n".
  std::string Rapport() const;
};

// What the student management asks of the user and of the windows.
struct IDialoguesGestionEleve {
  virtual ~IDialoguesGestionEleve() = default;
  // A question with Yes and No; true for Yes.
  virtual bool Confirmer(const std::string& texte) = 0;
  // A confirmation (Yes/No) with a check box shown unchecked; true for Yes, coche its state.
  virtual bool ConfirmerAvecCase(const std::string& texte, const std::string& libelleCase, bool& coche) = 0;
  // An information with a check box shown unchecked; whether the user ticked it.
  virtual bool InformerAvecCase(const std::string& texte, const std::string& libelleCase) = 0;
  // The reorganisation of the class parts sharing students: its dialog when at least two such
  // parts exist, else the per-class pass; both record into the current record given.
  virtual void ReorganiserPartiesEnCommun(TNetBase* base, TGestionEleve& gestion) = 0;
  // The name of the outside student base.
  virtual std::string NomBaseAdministrative() = 0;
  // Shows the display of the work group's tab ("COURS", "GROUPE").
  virtual void AfficherOnglet(const std::string& groupe, const std::string& onglet) = 0;
  // A course taken off the grid (or back to not placed): the displays that show it follow.
  virtual void CoursDepositionne(std::uint32_t cours) {}
  // The application is in consultation: nothing may be written.
  virtual bool ConsultationSeule() { return false; }
};

// ---- Recording steps of a replacement of part `ancienne` by part `nouvelle`. `gestion`: the
// current record, nil when none (nothing is recorded then). A refused order leaves its record
// as it was; the displays show what the base holds.
// Each group holding both parts as components loses its relation to the new part.
void RetirerDoublonPartieDesGroupes(TNetBase* base, TGestionEleve* gestion, std::uint32_t ancienne,
                                    std::uint32_t nouvelle);
// Each normal teaching course of the old part over the year that the new part also attends:
// recorded (a child course is not), and the new part's relation gets an empty week set.
void RetirerDoublonPartieDesCours(TNetBase* base, TGestionEleve* gestion, std::uint32_t ancienne,
                                  std::uint32_t nouvelle);
// When the parts differ, each normal teaching course of the old part over the year is checked
// for the new part (ControlerCoursPourNouvellePartie).
void ControlerCoursDePartieRemplacee(TNetBase* base, TGestionEleve* gestion, std::uint32_t ancienne,
                                     std::uint32_t nouvelle, IDialoguesGestionEleve* dialogues = nullptr);
// Whether the course is to be taken off for the new part; when it is, it is handed to
// DepositionnerCoursCourant. The course table's and the relation table's positions are kept.
bool ControlerCoursPourNouvellePartie(TNetBase* base, TGestionEleve* gestion, std::uint32_t cours,
                                      std::uint32_t nouvelle, IDialoguesGestionEleve* dialogues = nullptr);
// Takes the course off when it is a normal teaching course, not a child, failed (back to not
// placed) or placed (off the grid on its weeks of the year); imposed, always-placed and
// unplaced courses are left. `fait` is set when it acted.
void DepositionnerCours(TNetBase* base, std::uint32_t cours, bool& fait, IDialoguesGestionEleve* dialogues = nullptr);

// ---- Actions
// Both refuse before any question on a base that may not be written (open read-only, or the
// application in consultation): false, and 1 with nothing done.
// Switching management by students off: without a student table, true at once; else the
// confirmation (anything but Yes: false); ticked and confirmed, every student is deleted, else
// the class-part relations become optional; then true.
bool AbandonnerGestionEleves(TNetBase* base, IDialoguesGestionEleve& dialogues);
// Every class-part relation no longer mandatory (one order; nothing without a relation).
void RendreFacultativesRelationsParties(TNetBase* base);
// The replacement (true) or deletion (false) of the entered headcounts, with the report of
// what the reorganisation of the parts changed; 1.
std::int32_t RemplacerEffectifsSaisis(TContexteListes& contexte, TNetBase* base, bool remplacer,
                                      IDialoguesGestionEleve& dialogues);

}  // namespace brevanor
