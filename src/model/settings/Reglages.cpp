/*
 * Resolves a base number to its settings record, a negative one meaning the current base, and runs
 * the setters' orders. Without a current base the lookup gives null, which equals no record's
 * address.
 */
#include "model/settings/Reglages.h"

#include "netbase/ContexteApplication.h"

namespace brevanor {

TypeInfosBase* InfosBases(TContexteApplication& contexte, std::int32_t numero) {
  TNetBaseZoK* base = NetBaseDeNumero(contexte, numero < 0 ? contexte.NumeroBaseCourante() : numero);
  return base == nullptr ? nullptr : &base->Infos();
}

bool EstInfosBaseCourante(TContexteApplication& contexte, const TypeInfosBase& infos) {
  const TypeInfosBase* courante = InfosBases(contexte, -1);
  return courante == &infos;
}

TResultatReglage ExecuterOrdreReglage(TOrdreParametre* ordre) {
  TPossede<TOrdreParametre> possede(ordre);
  if (possede == nullptr) return nullptr;
  return TResultatReglage(possede->Executer());
}

}  // namespace brevanor
