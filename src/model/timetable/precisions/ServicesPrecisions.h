#pragma once
// What the reference data and the settings of a base give the precisions of complex courses
// and the items of a resource's courses, as one small interface installed for a base number
// in the application context (none installed: the reads answer empty texts, zeros and false).
// Classes, groups and class parts are read through IRessourcesClasses (ServicesClasses.h).
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
class TPrecisionsCoursComplexe;

// The settings of a base that name the generated class parts of complex courses.
struct TReglagesPartiesGenerees {
  bool AvecNomClasse = false;     // the name starts with the class name
  bool AvecMatiere = false;       // the subject is added to the name
  std::string Suffixe;
  std::string LibellesPredefinis[3];  // the parts -1, -2 and -3, in that order
  std::string LibellePartition1;      // predefined partition 1
  std::string LibellePartition2;      // predefined partition 2
  std::string LibellePartieParDefaut; // a shared part with no label of its own
};

struct IReferencesPrecisions {
  virtual ~IReferencesPrecisions() = default;
  // A subject's code and label; false when it does not exist.
  virtual bool LireMatiere(std::uint32_t matiere, std::string& code, std::string& libelle) = 0;
  // An alternation's name (empty when it does not exist).
  virtual std::string NomAlternance(std::uint32_t alternance) = 0;
  // A room's own site (0 when none).
  virtual std::uint32_t SiteDeSalle(std::uint32_t salle) = 0;
  virtual TReglagesPartiesGenerees ReglagesParties() = 0;
  // The settings flag that marks the sites gathered for a teacher as its own.
  virtual bool SitesSpecifiques() = 0;
  // A course's label on the weeks, as the lists show it.
  virtual std::string LibelleDuCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
  // Makes the class parts the groups of the precisions ask for (the complex-course distributor).
  virtual void GenererPartiesDeClasses(TPrecisionsCoursComplexe& precisions) = 0;
};

// What one base offers; the set is the items module's own working set of the base.
struct TServicesPrecisions {
  IReferencesPrecisions* References = nullptr;  // not owned
  std::set<std::uint32_t> EnsembleDuModule;
};

// The services of a base number in the context (made empty on first use).
TServicesPrecisions& ServicesPrecisions(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
