#pragma once
// The broadcast of a course change to every open timetable grid of the application.
#include <cstdint>

#include "kernel/TableauIndices.h"

namespace brevanor {

void DiffuserAffichageCours(std::uint32_t cours, bool visible);
void DiffuserMarqueCours(std::uint32_t cours, std::uint8_t valeur);
void MasquerBlocsFlottants();
void DiffuserActualisationCours(const TTableauIndices& cours);
void AfficherListeCours(const TTableauIndices& liste, bool visible);
void MasquerListeCours(const TTableauIndices& liste);
void MontrerListeCours(const TTableauIndices& liste);
void MarquerListeCours(const TTableauIndices& liste, std::uint8_t valeur);

}  // namespace brevanor
