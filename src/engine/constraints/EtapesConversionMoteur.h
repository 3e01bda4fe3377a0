#pragma once
// The steps of the conversion of older bases that need the engine, installed per base for the
// conversion runs (IEtapesConversion): the subject constraints of classes made whole again, and
// the distribution of a course whose old precisions were converted into its child courses. A
// distribution that fails leaves the course as it was (its own transaction rolled back) and
// the conversion goes on.
#include <cstdint>
#include <functional>

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TPrecisionsCoursComplexe;

// What distributes a course from its loaded precisions with a distribution kind and makes its
// child courses (by default the complex-course distributor, which generates them).
using TRepartiteurConversion = std::function<void(TPrecisionsCoursComplexe& precisions, std::uint8_t genre)>;

// Installs the engine's steps for the base unless a caller installed steps of its own; with a
// distributor given, it stands for the complex-course distributor. The steps are owned per base.
void InstallerEtapesConversionMoteur(TContexteApplication& contexte, std::int32_t numeroBase,
                                     TRepartiteurConversion repartiteur = {});
// Takes them off the base (only when they are still the ones installed) and frees them.
void RetirerEtapesConversionMoteur(TContexteApplication& contexte, std::int32_t numeroBase);

// Every subject constraint of a class (not the catalogue) of a kind that sets a rule (not
// "none") is made again through the creation order, which brings back its missing twin and the
// catalogue's record of its pair; what exists is kept. The number of constraints that lacked
// something. A creation refused leaves that constraint as it is.
std::uint32_t RecreerContraintesMatiereClasse(TNetBase* base);

// Every placed substitution course (replacement, cancelled, study hall) is analysed at its
// place against the courses it overlaps; a normal course it meets on weeks where that course is
// replaced or cancelled gets those weeks back in its DomaineCours through the week-by-week
// layer. The number of courses given weeks back. Nothing without the base's evaluation
// context.
std::uint32_t CorrigerSuperpositionsSubstituts(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
