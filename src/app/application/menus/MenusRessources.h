#pragma once
// The resource strings of captions that several menus' tables share.
#include "core/objects/Traduction.h"

namespace brevanor {

extern const TChaineDeRessource RS_CaptionAssistanceAccederFAQ;
extern const TChaineDeRessource RS_ParamsInfosDynamiques;

}  // namespace brevanor
