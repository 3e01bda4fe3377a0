/*
 * Computes what the period bar of a course shows: its periods, their colours and the rectangle of
 * each cell. PeriodesBarreCours reads the periods from the base, the colour functions match them
 * against week sets, and the cell functions divide a rectangle without touching the base. Colours
 * and closed flags keep the order of the period list, so one index serves them all and the cells.
 */
#include "ui/resources/courses/models/BarrePeriodes.h"

#include <algorithm>

#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/reference/year/Periodes.h"

namespace brevanor {

std::int32_t LargeurBandePeriodes(std::int32_t disponible, std::int32_t maximum, std::int32_t minimum,
                                  std::int32_t pas) {
  // Also keeps the division below from a zero divisor.
  if (pas == 0) return minimum;
  // The 5-step floor can exceed the space available. With minimum 50, step 10 and maximum 180, 70
  // available gives 50 + 10 × 5 = 100, and 200 available gives 200, cut to 180.
  return std::min(maximum, minimum + pas * std::max(5, (disponible - minimum) / pas));
}

std::vector<TColor> CouleursPeriodes(const std::vector<TPeriodeBarre>& periodes, const TypeDomaineHebdomadaire& semaines,
                                     std::int32_t& nombre) {
  std::vector<TColor> couleurs;
  couleurs.reserve(periodes.size());
  for (const TPeriodeBarre& p : periodes) {
    const bool rencontre = !(p.Semaines & semaines).EstVide();
    // Added to, never reset: the caller must start the count at 0.
    if (rencontre) ++nombre;
    couleurs.push_back(rencontre ? p.Couleur : BlancPeriode);
  }
  return couleurs;
}

std::vector<TColor> CouleursPeriodesEtActive(const std::vector<TPeriodeBarre>& periodes,
                                             const TypeDomaineHebdomadaire& semaines,
                                             const TypeDomaineHebdomadaire& actives, std::vector<TColor>& couleursActives,
                                             std::int32_t& nombre) {
  std::vector<TColor> couleurs = CouleursPeriodes(periodes, semaines, nombre);
  // Replaced whole, unlike the count, so earlier contents do not matter.
  couleursActives.assign(periodes.size(), BlancPeriode);
  for (std::size_t i = 0; i < periodes.size(); ++i)
    if (couleurs[i] != BlancPeriode && !(periodes[i].Semaines & actives).EstVide()) couleursActives[i] = couleurs[i];
  return couleurs;
}

std::vector<bool> PeriodesCloturees(const std::vector<TPeriodeBarre>& periodes) {
  std::vector<bool> cloturees;
  cloturees.reserve(periodes.size());
  for (const TPeriodeBarre& p : periodes) cloturees.push_back(p.Cloturee);
  return cloturees;
}

TRect CellulePeriode(const TRect& r, std::int32_t n, std::int32_t marge, std::int32_t i) {
  // Integer division leaves any remainder at the right. For width 100, margin 2 and 7 cells, c is
  // 14: cell 0 spans 2 to 14 and cell 1 spans 16 to 28, a margin apart. No cells gives c = 0.
  const std::int32_t c = n == 0 ? 0 : (r.Largeur() - marge) / n;
  return {r.Left + marge + c * i, r.Top + marge, r.Left + c * (i + 1), r.Bottom - marge};
}

TRect CellulePeriodeRelevee(const TRect& r, std::int32_t n, std::int32_t marge, std::int32_t i) {
  const std::int32_t c = n == 0 ? 0 : (r.Largeur() - marge) / n;
  const std::int32_t gauche = r.Left + marge + c * i;
  const std::int32_t hauteur = r.Hauteur() - 2 * marge;
  // Same width and height as the flat cell, shifted down by the margin: in a height of 20 with
  // margin 2 it spans 4 to 20 instead of 2 to 18.
  return {gauche, r.Bottom - hauteur, gauche + c - marge, r.Bottom};
}

TRect CellulePeriodeHachuree(const TRect& r, std::int32_t n, std::int32_t i) {
  const std::int32_t c = n == 0 ? 0 : (r.Largeur() - 3) / n;
  return {r.Left + 3 + c * i, r.Top + 3, r.Left + c * (i + 1), r.Bottom - 3};
}

std::optional<std::vector<TPeriodeBarre>> PeriodesBarreCours(TNetBase* base, const TypeCours& cours) {
  if (base == nullptr || TCalendrier::Nombre(base) == 0 || cours.Calendrier == 0 ||
      !TCalendrier::Existe(base, cours.Calendrier))
    return std::nullopt;
  const std::uint32_t rang = TCalendrier::GetRang(base, cours.Calendrier);
  if (rang != 1 && rang != 2) return std::nullopt;
  std::vector<std::uint32_t> duCalendrier = TPeriode::PeriodesDuCalendrier(base, cours.Calendrier, true);
  std::vector<TPeriodeBarre> periodes;
  for (const auto& [numero, article] : TPeriode::Periodes(base, 3)) {
    if (TPeriode::EstAnneeComplete(article)) continue;
    // The binary search needs the calendar's period numbers in ascending order. The result keeps
    // the order of the outer loop, not of this list.
    if (!std::binary_search(duCalendrier.begin(), duCalendrier.end(), numero)) continue;
    periodes.push_back({article.DomainePeriode, article.Couleur, article.EstCloturee != 0});
  }
  if (periodes.empty()) {
    // Starts from the default article, which stands if the base has no whole-year period; the
    // weeks are the full year in either case.
    TypePeriode annee = ArticleAnneeComplete();
    const std::uint32_t numero = TPeriode::NumeroAnneeComplete(base);
    if (numero != 0) TPeriode::LireArticle(base, numero, annee);
    periodes.push_back({TypeDomaineHebdomadaire::AnneeEntiere(), annee.Couleur, annee.EstCloturee != 0});
  }
  return periodes;
}

}  // namespace brevanor
