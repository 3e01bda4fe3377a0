#include "model/forecast/GenresPrevision.h"

#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/ServicesPrevisionnels.h"

namespace brevanor {

void InitialiserGenresPrevision() {
  InitialiserServicesPrevisionnels();
  InitialiserCoursPrevisionnels();
}

}  // namespace brevanor
