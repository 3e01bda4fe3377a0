/*
 * Instantiates the association from texts to objects and defines its class's metaclass.
 */
#include "containers/AssociationStringObject.h"

namespace brevanor {

template class TTemplateAssociation<TTraitsAssociation<TCleChaine, TValeurObjetLibere>>;

BV_DEFINIR_CLASSE(TAssociationStringObject, TObjetInterfacable)

}  // namespace brevanor
