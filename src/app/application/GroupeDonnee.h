#pragma once
// What the data work groups share: "ZOK", "ZOKANNUEL", "PREV", "PREP", "PRER" and "GEP". The
// conditions and tab attributes that several of their tables name, and what they ask of
// subsystems that are not in the program yet, behind one interface whose slot the program
// (or a test) fills; with the slot empty they answer as this edition does.
#include <cstdint>
#include <string>

#include "app/application/TablesAffichages.h"

namespace brevanor {

// What the data work groups read or ask outside the display model.
class IServicesGroupesDonnees {
 public:
  virtual ~IServicesGroupesDonnees() = default;
  // The user's display preference that shows the tab of the distribution of services.
  virtual bool AfficherRepartition() const = 0;
  // Recomputes the service distribution of the current base; may raise.
  virtual void RecalculerRepartition() = 0;
  // The number of establishments of the current base that hold administration data.
  virtual std::uint32_t NombreEtablissementsAvecDonneesAdministratives() const = 0;
  // The name of the administration base of that kind (0: the students' one).
  virtual std::string NomBaseAdministrative(std::uint8_t genre) const = 0;
  // The version code of the GEP files the current base read (-1: none known).
  virtual std::int32_t CodeVersionFichiersGEP() const = 0;
};

// The services installed (nil: none; not owned, to be removed before it goes). Without them
// the preference is off, the recomputation does nothing, the establishments that hold
// administration data are those with a date of GEP files, and the administration base has no
// name.
void DefinirServicesGroupesDonnees(IServicesGroupesDonnees* services);
IServicesGroupesDonnees* ServicesGroupesDonnees();

// Conditions named by several tables.
extern const TConditionAffichage EtatFicheProf;    // not in consultation, or its right of teachers' data
extern const TConditionAffichage EtatFicheEleve;   // not in consultation, or its right of students' data
extern const TConditionAffichage EtatPoles;        // feature "GestionPoleDisciplinaire"
extern const TConditionAffichage EtatPermanence;   // feature "GestionPermanence"
extern const TConditionAffichage EtatEleves;       // the base manages students
extern const TConditionAffichage EtatRepartition;  // "RepartitionService", not in consultation, the preference

// Tab attributes named by several tables.
extern const TOngletDeclare OngletDonneesDefaut;  // the work group's default tab
extern const TOngletDeclare OngletDonneesGenre0;  // teachers
extern const TOngletDeclare OngletDonneesGenre1;  // groups
extern const TOngletDeclare OngletDonneesGenre2;  // classes
extern const TOngletDeclare OngletDonneesGenre4;  // rooms
extern const TOngletDeclare OngletDonneesEleves;  // present while the base manages students

// The message asked with the exclusive use of the base before the distribution of services.
inline constexpr const char* CleMessageExclusiviteRepartition = "WinServiceRepartNecessiteModeExclusif";

}  // namespace brevanor
