#include "kernel/ArrayOfBaseEtTable.h"

#include "core/objects/Format.h"
#include "kernel/CustomTable.h"

namespace brevanor {

BV_DEFINIR_TABLEAU(BaseEtTable, TMethodesBaseEtTable)

std::string TMethodesBaseEtTable::Tracer(const TypeBaseEtTable& e, bool, TCustomTraceur* traceur) {
  return TracerBlocElement(traceur, "TypeBaseEtTable", [&](TCustomTraceur* t) {
    ITracable* base = e.Base != nullptr ? e.Base->Comme<ITracable>() : nullptr;
    std::string r = t->EcrireValeur("Base", e.Base == nullptr ? std::string("NIL") : (base != nullptr ? base->EnTexte() : std::string()));
    r += t->EcrireValeur("Table", e.Table == nullptr ? std::string("NIL")
                                                     : Formater("%s de %s", {e.Table->NomClasse(), e.Table->NomClasseArticle()}));
    return r;
  });
}

}  // namespace brevanor
