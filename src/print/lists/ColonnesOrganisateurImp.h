#pragma once
// The columns of a new-style list from the column organiser: in the organiser's printed order
// and widths (hundredths of a centimetre), the member's columns only; the column that would
// reach the available width gets what is left and the later ones are dropped.
#include <cstdint>
#include <functional>
#include <string_view>

#include "print/framework/SourcesListes.h"
#include "ui/resources/models/ColonnesImprimees.h"

namespace brevanor {

class TConvertisseurUnitesImp;

// numero: the member's column number of an identifier, 0 when it is none of the member's.
void AjouterColonnesOrganisateur(IListeParametrable& liste, TColonnesImprimableListe& colonnes,
                                 const TConvertisseurUnitesImp& conv,
                                 const std::function<std::int32_t(std::string_view)>& numero);

}  // namespace brevanor
