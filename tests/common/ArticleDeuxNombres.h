#pragma once
// A record kind of two numbers for the tests and fuzz targets that need one shared record
// table: memory form position, ident, value (12 bytes); wire form ident, value (8), indexed
// by ident (unique) and by position.
#include <cstdint>
#include <cstring>

#include "core/services/Qo.h"
#include "netbase/NetQo.h"

namespace brevanor::test {

struct TArticleDeuxNombres {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Valeur = 0;
};

inline TRoutinesNetQo RoutinesDeuxNombres() {
  TRoutinesNetQo r;
  r.ConvertionNetQoToQo = [](TNetQo*, const void* reseau, void* memoire, std::int32_t) {
    std::memcpy(static_cast<std::uint8_t*>(memoire) + 4, reseau, 8);
    return true;
  };
  r.ConvertionQoToNetQo = [](TNetQo*, const void* memoire, void* reseau, std::int32_t) {
    std::memcpy(reseau, static_cast<const std::uint8_t*>(memoire) + 4, 8);
    return true;
  };
  r.Declaration = [](TNetQo* t) -> TResultat* {
    void*& q = *t->CelluleCurseur();
    TypeQo::CreerTable(q, 0, sizeof(TArticleDeuxNombres), 2);
    auto& a = *static_cast<TArticleDeuxNombres*>(q);
    TypeQo::DeclarerIndex(q, 1, 1, 1);
    TypeQo::DeclarerColonneIndex(q, 1, 1, &a.Ident, 4, &ComparerCardinal);
    TypeQo::DeclarerIndex(q, 2, 1, 0);
    TypeQo::DeclarerColonneIndex(q, 2, 1, &a.Position, 4, &ComparerEntierSigne);
    return nullptr;
  };
  r.AllerAIdent = [](TNetQo* t, std::uint32_t ident) {
    static_cast<TArticleDeuxNombres*>(t->Curseur())->Ident = ident;
    TypeQo::Chercher(t->Curseur(), 1);
    return QoStatut == 1;
  };
  r.AllerAPosition = [](TNetQo* t, std::uint32_t position) {
    static_cast<TArticleDeuxNombres*>(t->Curseur())->Position = static_cast<std::int32_t>(position);
    TypeQo::Chercher(t->Curseur(), 2);
    return QoStatut == 1;
  };
  return r;
}

}  // namespace brevanor::test
