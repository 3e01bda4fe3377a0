// The school calendar's options in their bag, each key read on its own and bounded; compiled on
// its own into the print options' fuzz target as well.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "print/daily/CalendrierImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

// An absent key gives defaut, but a key that is present and unusable gives 0: a value outside mini
// to maxi, or a read that throws EExceptionPropriete. A stored IDeltaMoisDebutFin of -3 therefore
// reads as 0, not as its default 11.
std::int32_t calEntierBorne(const TProprietes& sac, std::string_view cle, std::int32_t defaut, std::int32_t mini,
                            std::int32_t maxi) {
  if (!sac.Existe(cle)) return defaut;
  try {
    std::int32_t v = defaut;
    const_cast<TProprietes&>(sac).EchangerEntier(cle, v, seLire);
    return v >= mini && v <= maxi ? v : 0;
  } catch (const EExceptionPropriete&) {
    return 0;
  }
}

}  // namespace

// ---- Options

void TOptionsCalendrier::Lire(const TProprietes& sac) {
  AvecNumeroSemaine = LireBooleenOuDefaut(sac, "BAvecNumeroSemaine", false);
  AvecQuinzaine = LireBooleenOuDefaut(sac, "BAvecQuinzaine", false);
  UneColParMois = LireBooleenOuDefaut(sac, "BUneColParMois", true);
  AvecJFGrises = LireBooleenOuDefaut(sac, "BAvecJFGrises", false);
  MoisDebut = calEntierBorne(sac, "IComboBoxMoisDebut", 0, 0, 11);
  // Brought back within the year by Borner.
  DeltaMoisDebutFin = calEntierBorne(sac, "IDeltaMoisDebutFin", 11, 0, 0x7FFFFFFF);
  CalParPage = calEntierBorne(sac, "IComboBoxCalParPge", 0, 0, 3);
  Borner();
}

void TOptionsCalendrier::Ecrire(TProprietes& sac) const {
  // Ecrire is const while the exchange calls take a variable they could also read into, so copies
  // are passed.
  bool b[] = {AvecNumeroSemaine, AvecQuinzaine, UneColParMois, AvecJFGrises};
  sac.EchangerBooleen("BAvecNumeroSemaine", b[0], seEcrire);
  sac.EchangerBooleen("BAvecQuinzaine", b[1], seEcrire);
  sac.EchangerBooleen("BUneColParMois", b[2], seEcrire);
  sac.EchangerBooleen("BAvecJFGrises", b[3], seEcrire);
  std::int32_t e[] = {MoisDebut, DeltaMoisDebutFin, CalParPage};
  sac.EchangerEntier("IComboBoxMoisDebut", e[0], seEcrire);
  sac.EchangerEntier("IDeltaMoisDebutFin", e[1], seEcrire);
  sac.EchangerEntier("IComboBoxCalParPge", e[2], seEcrire);
}

void TOptionsCalendrier::Borner() {
  MoisDebut = std::clamp(MoisDebut, 0, 11);
  // The start month must be clamped first: only then is this upper bound at least 0, as std::clamp
  // requires. A start of 8 cuts a span of 11 to 3.
  DeltaMoisDebutFin = std::clamp(DeltaMoisDebutFin, 0, 11 - MoisDebut);
  CalParPage = std::clamp(CalParPage, 0, 3);
}

void TOptionsCalendrier::ChoisirMoisDebut(std::int32_t t) {
  t = std::clamp(t, 0, 11);
  const std::int32_t s = MoisDebut, d = std::abs(t - s);
  // Keeps the end month in place where it can. From start 2 and span 5, choosing 4 gives span 3
  // and choosing 0 gives span 7, ending on month 7 both times; choosing 9 passes the end and
  // leaves span 0.
  DeltaMoisDebutFin = t > s ? std::max(DeltaMoisDebutFin - d, 0) : DeltaMoisDebutFin + d;
  MoisDebut = t;
  Borner();
}

}  // namespace brevanor
