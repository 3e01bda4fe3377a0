#pragma once
// The validation of the course records of a base: every course is checked against the rules
// its fields must obey, in a fixed order, stopping at the first rule a course breaks. Each
// broken rule is shown through the data layers' message box (afficher) and, when asked
// (corriger), repaired through the timetable access or the modify-from-model order, or the
// course is deleted through the base's timetable facade when no repair is possible.
#include <cstdint>

namespace brevanor {

class TContexteApplication;
class TNetQoZoK;

// What the validation asks of subsystems that keep their own records about courses (the class
// councils, the linked resources), installed per base number. With none installed the checks
// that need them pass, or take the repair that adds nothing: nothing is deleted on a guess.
// (The GEP group names come from the course's external links, ILiensExternesCours.)
struct IServicesValidationCours {
  virtual ~IServicesValidationCours() = default;
  // Whether the council of a class council course exists; false when unknown.
  virtual bool ConseilConnu(std::uint32_t /*cours*/, bool& /*existe*/) { return false; }
  // The resource (genre, number) clashes with the resources of the father course (the
  // linked-resource test over the resources sharing its timetable); true when unknown, so
  // that the resource is taken off the child rather than added to the father.
  virtual bool RessourceEnConflitAvecPere(std::uint32_t /*pere*/, std::uint8_t /*genre*/,
                                          std::uint32_t /*ressource*/) {
    return true;
  }
};
// Installs the services for base N (nil: none; not owned).
void InstallerServicesValidationCours(TContexteApplication& contexte, std::int32_t numeroBase,
                                      IServicesValidationCours* services);

// Every course of the base, in record-number order (the numbers collected first, so that a
// deleted course is simply skipped); true when every course passed.
bool VerifierTableCours(TContexteApplication* contexte, std::int32_t numeroBase, bool corriger, bool afficher);
// The same as the verification routine of a base's course table (its base's context and number).
bool VerifierTableCours(TNetQoZoK* table, bool corriger, bool afficher);
// The checks on one course, in order, stopping at the first that fails; true when all passed.
bool VerifierCours(TContexteApplication* contexte, std::int32_t numeroBase, std::uint32_t cours, bool corriger,
                   bool afficher);

// One rule alone on one course, as the conversion of older bases runs them: the parentage
// (Parente and CoursPere against the parent-child relations; a course the repair cannot cure
// is deleted through the facade when correcting) or the council of a class council course
// (other courses pass); a normal course neither a child nor placed sits at NONPLACE (NonPlace);
// a substitution course is placed (EtatSubstitut: one that is not cannot be cured and is
// deleted when correcting; other courses pass); a normal course with one teacher, not a child,
// carries no group name but its GEP service's (GroupeGEP: the name is cleared when correcting;
// without the links of other subsystems every course passes). True when the course passed.
enum class TRegleValidationCours : std::uint8_t { Parente, Conseil, NonPlace, EtatSubstitut, GroupeGEP };
bool VerifierRegleCours(TContexteApplication* contexte, std::int32_t numeroBase, std::uint32_t cours,
                        TRegleValidationCours regle, bool corriger, bool afficher);

}  // namespace brevanor
