#pragma once
// What the course list tests share: a calendar of trimesters or semesters with its yearly
// relations and its periods, made by the product's procedures once the school year's dates are
// set, so that a base holds several periods.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "model/courses/Calendriers.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "core/objects/Classe.h"
#include "platform/Dates.h"

namespace brevanor::essai {

// The new calendar's number (0 when it could not be made).
inline std::uint32_t CreerCalendrierAvecPeriodes(TContexteApplication& contexte, TNetBase* base, const std::string& nom,
                                                 std::uint8_t modele) {
  for (const auto& [genre, date] : {std::pair{0, platform::EncoderDate(2024, 9, 2)},
                                    std::pair{1, platform::EncoderDate(2025, 6, 27)}}) {
    TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, "TOrdreModifierParametreTDateTime"));
    EXPECT_NE(o.get(), nullptr);
    if (o == nullptr) return 0;
    o->SetDateHeure(1, date);
    o->SetEntier(2, genre);
    TResultat* r = o->Executer();
    EXPECT_EQ(r, nullptr);
  }
  const std::uint32_t rang = TCalendrier::Nombre(base) + 1;
  TResultatParCode* r = nullptr;
  const bool cree = CreerCalendrier(base, nom, modele, rang, 0, &r);
  Liberer(r);
  EXPECT_TRUE(cree);
  const std::uint32_t c = TCalendrier::NumeroDeRang(base, rang);
  r = nullptr;
  EXPECT_TRUE(CreerRelationsAlternancesAnnuellesCalendrier(base, c, &r));
  Liberer(r);
  r = nullptr;
  EXPECT_TRUE(CreerPeriodesPourCalendrier(base, modele, c, &r));
  Liberer(r);
  return c;
}

}  // namespace brevanor::essai
