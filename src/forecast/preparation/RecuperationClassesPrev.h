#pragma once
// The transfer of the coming year's forecast into the timetable base: the base emptied of its
// courses, class councils and classes, then one class per forecast class (its name cut to 16
// characters, extracted, on the first calendar, its level, its MEF links and their headcount),
// one preparation service with its forecast course per forecast service that has no child and
// is switched on, one forecast alignment per forecast structure of several services, and the
// children of the durations left over. The whole transfer is one transaction of the base: a
// refused order other than the creation of a class or of a service, or an exception, rolls it
// back whole and the base is as it was. A class or service whose creation is refused is
// skipped and named in the report.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

struct TRapportRecuperationClasses {
  bool Confirmee = false;  // the user answered Yes
  bool Faite = false;      // the transfer was committed
  std::string Erreur;      // the refusal that rolled the transfer back (empty otherwise)
  // The forecast classes whose class was refused, and the forecast services left out with
  // them or refused on their own ("class: subject").
  std::vector<std::string> ClassesIgnorees, ServicesIgnores;
};

// The question asked before anything changes (true: go on).
using TConfirmationRecuperation = std::function<bool(const std::string& question)>;
// Called between the steps of the transfer with the step's name; a test raises from it to
// check that nothing is kept.
using TEtapeRecuperation = std::function<void(const char* etape)>;

// "WinAffServiceRecupererClasseInfos", a line break and "WinAffServiceRecupererClasseConfirmer".
std::string QuestionRecuperationClasses();

// The transfer on the base; nothing changes unless the question is answered true. An
// exception raised inside is passed on once the transfer is rolled back.
TRapportRecuperationClasses RecupererClassesEtServicesPrevisionnels(TNetBase* base,
                                                                    const TConfirmationRecuperation& confirmer,
                                                                    const TEtapeRecuperation& etape = {});

// The text shown after a run: the refusal, or the list of what was skipped; empty when
// everything was transferred or the user said No.
std::string TexteRapportRecuperationClasses(const TRapportRecuperationClasses& rapport);

}  // namespace brevanor
