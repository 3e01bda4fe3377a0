#pragma once
// What the work groups of daily school life share beyond their tables.
#include "app/application/TablesAffichages.h"

namespace brevanor {

// The current base manages students (its student-management setting); false without a base.
bool ElevesGeres(const IContexteAffichages& contexte);

// The caption of "QUOTI" (its short one with court): that of daily life with the feature
// "GestionAbsences", else "Gestion par semaine".
TTexteAffichage LibelleGroupeVieQuotidienne(const IContexteAffichages& contexte, bool court);

}  // namespace brevanor
