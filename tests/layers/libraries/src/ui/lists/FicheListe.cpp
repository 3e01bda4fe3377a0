#include "FicheListe.h"
#include "ui/coursedialogs/Consultation.h"
