/*
 * Instantiates the association from short texts to cardinals and defines its class's metaclass.
 */
#include "containers/AssociationStringCardinal.h"

namespace brevanor {

template class TTemplateAssociation<TTraitsAssociation<TCleChaineCourte, TValeurCardinal>>;

BV_DEFINIR_CLASSE(TAssociationStringCardinal, TObjetInterfacable)

}  // namespace brevanor
