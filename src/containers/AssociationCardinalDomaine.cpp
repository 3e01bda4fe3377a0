#include "containers/AssociationCardinalDomaine.h"

namespace brevanor {

template class TTemplateAssociation<TTraitsAssociation<TCleCardinal, TValeurDomaine>>;

BV_DEFINIR_CLASSE(TAssociationCardinalDomaine, TObjetInterfacable)

}  // namespace brevanor
