#pragma once
// The conversion steps of older bases over the councils and their meetings, the archive folder
// setting, the absences of the daily management and the displays: what they need of those subsystems, per
// base, through the conversion's services (see ServicesConversion.h). With the service a step
// needs missing, the step leaves the base as it is and the run names it as not done.
#include <cstdint>
#include <string>
#include <vector>

#include "model/conversion/ConversionBasesAnciennes.h"

namespace brevanor {

class TContexteApplication;

// A meeting of a council as the conversion reads it: times in minutes from midnight.
struct TRencontreConversion {
  std::uint32_t Numero = 0;
  std::uint8_t Etat = 0;  // placement state: 0 not placed, 1 to 3 placed
  std::uint32_t Debut = 0;
  std::uint32_t Duree = 0;
  // The hours of the meeting's session.
  std::uint32_t DebutSeance = 0;
  std::uint32_t FinSeance = 0;
};
// The start of a meeting that has none.
inline constexpr std::uint32_t DebutRencontreAucun = 1440;

// The councils of the base and their meetings.
struct IConseilsConversion {
  virtual ~IConseilsConversion() = default;
  // The councils' own checks, with the run's check options.
  virtual void VerifierConseils(const TOptionsEtapeConversion& options) = 0;
  virtual void ReconstruireConseils() = 0;
  virtual void VerifierIndisponibilitesConseils(const TOptionsEtapeConversion& options) = 0;
  // Each delegate student that a former student-delegate record gave a class, and that has no
  // class yet, joins that class.
  virtual void RelierElevesAuxClassesDeConseil() = 0;
  // The meetings' own check (correct, verbose as the options say).
  virtual void CorrigerRencontres(const TOptionsEtapeConversion& options) = 0;
  virtual std::vector<TRencontreConversion> Rencontres() = 0;
  // The meeting-moving order: the meeting gets that placement state and that start.
  virtual void DeplacerRencontre(std::uint32_t rencontre, std::uint8_t etat, std::uint32_t debut) = 0;
};

// The archive folder setting and the default folders of the archive task.
struct IArchivageConversion {
  virtual ~IArchivageConversion() = default;
  virtual std::string DossierArchivage() = 0;
  virtual void ModifierDossierArchivage(const std::string& dossier) = 0;
  // The default archive folder of version 12, and the current one.
  virtual std::string DossierArchivageParDefautVersion12() = 0;
  virtual std::string DossierArchivageParDefaut() = 0;
};

// The absences and cancellations of the daily management.
struct IAbsencesConversion {
  virtual ~IAbsencesConversion() = default;
  virtual bool GestionQuotidienneActive() = 0;
  // The cancellations of the courses brought up to date with the absences.
  virtual void ActualiserAnnulationsCours() = 0;
  // The absences of an older base turned into those of this version.
  virtual void ConvertirAbsences() = 0;
  // Older absences read and still waiting for their conversion (kept apart until then).
  virtual bool AbsencesAConvertir() { return false; }
};

// The resource substitutions of the placed courses.
struct IRessourcesSubstitueesConversion {
  virtual ~IRessourcesSubstitueesConversion() = default;
  // The resource substitutions of every placed course re-applied over the weeks of the periods.
  virtual void ReappliquerSubstitutionsRessources() = 0;
};


// Does the step when it is one of these, answering true; false for a step of another's or when
// the service the step needs is missing (the base is then left as it is).
bool ExecuterEtapeConversionC(TContexteApplication& contexte, std::int32_t numeroBase, TEtapeConversion etape,
                              const TOptionsEtapeConversion& options);

}  // namespace brevanor
