#pragma once
// The calendars of a test base: a calendar made straight in the table.
#include <cstdint>
#include <string_view>

#include "model/GenresEssai.h"
#include "model/courses/Calendriers.h"
#include "model/orders/TableGenre.h"

namespace brevanor::test {

// A calendar of that rank created straight in the table; its number (0 on failure).
inline std::uint32_t CalendrierEssai(TNetBase* base, std::uint32_t rang, std::string_view libelle = "Calendrier",
                                     std::uint8_t modele = MC_Personnalise) {
  TypeCalendrier c;
  EcrireTexteCourt(&c.Libelle, sizeof c.Libelle.Caracteres, libelle);
  c.ModeleCalendrier = modele;
  c.Rang = rang;
  std::uint32_t numero = 0;
  TErreur* e = TCalendrier::Table(base)->Creer(&c, numero);
  EXPECT_EQ(e, nullptr);
  Liberer(e);
  return numero;
}

}  // namespace brevanor::test
