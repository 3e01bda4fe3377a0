/*
 * Instantiates the association from cardinals to short texts and defines its class's metaclass.
 */
#include "containers/AssociationCardinalString.h"

namespace brevanor {

template class TTemplateAssociation<TTraitsAssociation<TCleCardinal, TValeurChaineCourte>>;

BV_DEFINIR_CLASSE(TAssociationCardinalString, TObjetInterfacable)

}  // namespace brevanor
