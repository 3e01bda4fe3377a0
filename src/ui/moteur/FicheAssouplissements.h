#pragma once
// The softening windows: the form of TModeleAssouplissements (the softenable constraints of
// the base with their locks and margins, the switch of the whole set, the standard values and
// the maximum of constraints softened per resource) and the subject choice window of
// TModeleAssouplissementParMatiere. The forms bind their models and decide nothing; the
// program answers the models over the application object and the base. The softening window
// opens modally over the base's softening set: confirmed, the set keeps what the user did;
// cancelled, every change made in the window is put back through the same orders.
#include <cstdint>

namespace brevanor {

class TApplicationClientServeur;
class TBVbsSkinData;
class TContexteApplication;

// The softening window over the softening set of that base of that context, shown modally and
// freed; true when the user confirmed, false when cancelled or when the base has no set.
bool ExecuterFicheAssouplissements(TApplicationClientServeur& application, TContexteApplication& contexte,
                                   std::int32_t numeroBase, TBVbsSkinData* skin);

}  // namespace brevanor
