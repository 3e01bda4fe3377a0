/*
 * Runs the start-up function of each forecast kind in turn, with a single entry point for the
 * caller: services, courses and alignments first, then link kinds with the class structures among
 * them. It keeps no state of its own.
 */
#include "model/forecast/GenresPrevision.h"

#include "model/forecast/AlignementsPrevisionnels.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/RelationsAlignementMatiere.h"
#include "model/forecast/RelationsClasseMEF.h"
#include "model/forecast/RelationsCoursServicePrevisionnel.h"
#include "model/forecast/RelationsServiceMatiereMEF.h"
#include "model/forecast/RelationsServicesPrevisionnels.h"
#include "model/forecast/RelationsStructureServiceClassePrev.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/forecast/StructuresClassePrev.h"

namespace brevanor {

// No result is examined between calls, so only an exception would keep the later kinds from being
// initialised.
void InitialiserGenresPrevision() {
  InitialiserServicesPrevisionnels();
  InitialiserCoursPrevisionnels();
  InitialiserAlignementsPrevisionnels();
  InitialiserRelationsAlignementMatiere();
  InitialiserRelationsStructureServiceClassePrev();
  InitialiserStructuresClassePrev();
  InitialiserRelationsServicesPrevisionnels();
  InitialiserRelationsServiceMatiereMEF();
  InitialiserRelationsCoursServicePrevisionnel();
  InitialiserRelationsClasseMEF();
}

}  // namespace brevanor
