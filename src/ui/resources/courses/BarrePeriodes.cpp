#include "ui/resources/courses/BarrePeriodes.h"

#include <QPainter>

#include "model/courses/Cours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/NetBase.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/lists/Cellules.h"

namespace brevanor {

namespace {

constexpr TColor barreNoir = 0x00000000;

void barreRemplir(QPainter& p, const TRect& r, TColor couleur) {
  if (!r.Vide()) p.fillRect(VersQRect(r), VersQColor(couleur));
}

}  // namespace

void PeindreCellulesPeriodes(QPainter& p, const TRect& r, const std::vector<TColor>& couleurs, std::int32_t marge) {
  barreRemplir(p, r, BlancPeriode);
  const auto n = static_cast<std::int32_t>(couleurs.size());
  for (std::int32_t i = 0; i < n; ++i) barreRemplir(p, CellulePeriode(r, n, marge, i), couleurs[std::size_t(i)]);
}

void PeindreCellulesPeriodesActives(QPainter& p, const TRect& r, const std::vector<TColor>& couleurs,
                                    std::int32_t marge, const std::vector<TColor>& actives) {
  barreRemplir(p, r, BlancPeriode);
  const auto n = static_cast<std::int32_t>(couleurs.size());
  for (std::int32_t i = 0; i < n; ++i) {
    TRect cellule = CellulePeriodeRelevee(r, n, marge, i);
    const TColor couleur = couleurs[std::size_t(i)];
    const bool relevee = std::size_t(i) < actives.size() && actives[std::size_t(i)] == couleur && couleur != BlancPeriode;
    if (!relevee) {
      barreRemplir(p, cellule, couleur);
      continue;
    }
    if (cellule.Right >= r.Right) --cellule.Right;
    DessinerCadre3D(p, cellule, clBtnHighlight, barreNoir, 1);
    barreRemplir(p, TRect{cellule.Left - 1, cellule.Top - 1, cellule.Right - 1, cellule.Bottom - 1}, couleur);
  }
}

void HachurerPeriodesCloturees(QPainter& p, const TRect& r, const std::vector<bool>& cloturees,
                               const std::vector<TColor>& couleurs) {
  const auto n = static_cast<std::int32_t>(couleurs.size());
  for (std::int32_t i = 0; i < n && std::size_t(i) < cloturees.size(); ++i)
    if (cloturees[std::size_t(i)] && couleurs[std::size_t(i)] != BlancPeriode) {
      const TRect cellule = CellulePeriodeHachuree(r, n, i);
      if (!cellule.Vide()) HachurerRectangle(p, cellule, 4, barreNoir, barreNoir);
    }
}

void DessinerPeriodesCours(TNetBase* base, const TypeCours& cours, QPainter& p, const TRect& r, bool hachurer,
                           bool relever) {
  const std::optional<std::vector<TPeriodeBarre>> periodes = PeriodesBarreCours(base, cours);
  if (!periodes) return;
  p.save();
  std::int32_t nombre = 0;
  if (!relever) {
    PeindreCellulesPeriodes(p, r, CouleursPeriodes(*periodes, cours.DomainePotentiel, nombre), 0);
  } else {
    const TypeDomaineHebdomadaire actives = base->Contexte() != nullptr
                                                ? DomaineAffiche(*base->Contexte(), base->GetNumero()).Domaine
                                                : TypeDomaineHebdomadaire::AnneeEntiere();
    std::vector<TColor> couleursActives;
    const std::vector<TColor> couleurs =
        CouleursPeriodesEtActive(*periodes, cours.DomainePotentiel, actives, couleursActives, nombre);
    PeindreCellulesPeriodesActives(p, r, couleurs, 1, couleursActives);
  }
  if (hachurer) {
    std::int32_t n = 0;
    HachurerPeriodesCloturees(p, r, PeriodesCloturees(*periodes), CouleursPeriodes(*periodes, cours.DomainePotentiel, n));
  }
  p.restore();
}

void DessinerPeriodesCoursNumero(TNetBase* base, std::uint32_t cours, QPainter& p, const TRect& r, bool hachurer,
                                 bool relever) {
  TypeCours article;
  if (base != nullptr && TCours::Lire(base, cours, article)) DessinerPeriodesCours(base, article, p, r, hachurer, relever);
}

void DessinerPeriodesCoursSimple(TNetBase* base, std::uint32_t cours, QPainter& p, const TRect& r) {
  DessinerPeriodesCoursNumero(base, cours, p, r, true, false);
}

void DessinerPeriodesCoursCopie(TNetBase* base, TypeCours cours, QPainter& p, const TRect& r) {
  DessinerPeriodesCours(base, cours, p, r, true, false);
}

}  // namespace brevanor
