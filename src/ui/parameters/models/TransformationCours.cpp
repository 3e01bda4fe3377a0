/*
 * Holds the logic behind a transformation dialog and applies its result. The model edits table
 * rows and computes totals that say whether the transformation is allowed; a separate function
 * prepares the question asked beforehand. The ticked rows then serve one of two ends: copies of
 * real courses, with one transaction per course, or a single distribution written to a set of
 * forecast services in one transaction.
 */
#include "ui/parameters/models/TransformationCours.h"

#include <algorithm>
#include <array>

#include "core/objects/Traduction.h"
#include "model/courses/Cours.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/Transactions.h"

namespace brevanor {

// ---- The dialog's model.

bool ServiceCorrespond(std::int64_t t, std::int64_t b, std::int64_t u, std::int64_t v) {
  // Looks for t = b + d * u + e * v, with d and e at least 1 for each value that is not 0. With t
  // 20, b 4, u 4 and v 6 the rest is 16: e = 1 leaves 10, not a multiple of 4, and e = 2 leaves 4,
  // which is, so the answer is true.
  const std::int64_t reste = t - b;
  if (reste < 0 || u < 0 || v < 0) return false;
  // The cases at 0 must be settled first, as the remainders below would otherwise divide by zero.
  if (u == 0 && v == 0) return reste == 0;
  // One of them at 0: its multiple is 0, the other must divide the rest at least once.
  if (u == 0) return reste >= v && reste % v == 0;
  if (v == 0) return reste >= u && reste % u == 0;
  // Both: e from 1 while a d of 1 still fits.
  for (std::int64_t e = 1; e * v + u <= reste; ++e)
    if ((reste - e * v) % u == 0) return true;
  // Also the answer when the rest is below u + v: with u 4 and v 6, a rest of 8 fails although it
  // is twice 4, because v must be used at least once.
  return false;
}

// Pas is kept at 1 or more, so that the range 1 to Pas used by DefinirDuree is never inverted.
TModeleTransformation::TModeleTransformation(TTableTransformation& table, std::uint32_t pasParJour,
                                             std::optional<TDureesServicePrevision> service,
                                             std::set<std::size_t> dedoublees)
    : Table(table), Pas(std::max<std::uint32_t>(pasParJour, 1)), Service(service), Dedoublees(std::move(dedoublees)) {}

void TModeleTransformation::BasculerSelection(std::size_t i) {
  TLigneTransformation& l = Table.Ligne(i);
  l.Selectionnee = l.Selectionnee != 0 ? 0 : 1;
}

void TModeleTransformation::DefinirNombre(std::size_t i, std::int32_t nombre) {
  TLigneTransformation& l = Table.Ligne(i);
  l.Nombre = std::clamp(nombre, NombreTransformationMin, NombreTransformationMax);
  l.Selectionnee = 1;
}

void TModeleTransformation::DefinirDuree(std::size_t i, std::int64_t duree) {
  TLigneTransformation& l = Table.Ligne(i);
  // Clamped in 64 bits before the narrowing: -1 becomes 1 and a huge value becomes Pas, where a
  // direct cast would wrap.
  l.Duree = static_cast<std::uint32_t>(std::clamp<std::int64_t>(duree, 1, Pas));
  l.Selectionnee = 1;
}

void TModeleTransformation::BasculerRythme(std::size_t i) {
  TLigneTransformation& l = Table.Ligne(i);
  l.Rythme = l.Rythme == RythmeHebdomadaire ? RythmeQuinzaine : RythmeHebdomadaire;
  l.Selectionnee = 1;
}

void TModeleTransformation::BasculerDedoublement(std::size_t i) {
  if (!ColonneDedoublement()) return;
  (void)Table.Ligne(i);  // the row exists
  // erase returns 0 when the row was not split, and only then is it inserted. The row lookup above
  // throws on a bad index before the set is touched. The row ends up ticked even when its split is
  // removed.
  if (!Dedoublees.erase(i)) Dedoublees.insert(i);
  Table.Ligne(i).Selectionnee = 1;
}

TTotauxTransformation TModeleTransformation::Totaux() const {
  TTotauxTransformation t;
  for (std::size_t i = 0; i < Table.Nombre(); ++i) {
    const TLigneTransformation& l = Table.Ligne(i);
    if (l.Selectionnee == 0 || l.Nombre <= 0) continue;
    const std::int64_t f = ModeService() && EstDedoublee(i) ? 2 : 1;
    t.Cours += static_cast<std::int32_t>(f * l.Nombre);
    // Counted in half steps so that a fortnightly course stays a whole number. Two weekly courses
    // of 3 steps give 12; one split fortnightly course of 3 steps counts as 2 courses and gives 6.
    // The service's values are doubled below to match. The 64-bit f comes first, so the whole
    // product is computed in 64 bits.
    t.DemiPas += f * l.Duree * l.Nombre * (l.Rythme == RythmeQuinzaine ? 1 : 2);
  }
  const bool compte = t.Cours > 0;
  if (Service)
    t.Correspond = ServiceCorrespond(t.DemiPas, 2 * static_cast<std::int64_t>(Service->B),
                                     2 * static_cast<std::int64_t>(Service->U), 2 * static_cast<std::int64_t>(Service->V));
  t.TransformationPermise = compte && t.Correspond;
  return t;
}

// ---- Before the dialog.

std::optional<TQuestionTransformation> QuestionTransformation(const TSituationTransformation& s) {
  // No value means that there is nothing to ask. An active period takes precedence: the closed
  // periods are looked at only without one.
  if (s.Transformables == 0) return std::nullopt;
  const bool un = s.Transformables == 1;
  TQuestionTransformation q;
  if (s.PeriodeActive) {
    if (!s.HorsPeriodeActive) return std::nullopt;
    q.Titre = TexteTraduit("WinAffCoursPeriodeActive") + " " + s.NomPeriodeActive;
    q.Texte = TexteTraduit(un ? "WinTransCoursTransformeUniquementSurPeriodeActive"
                              : "WinTransCoursTransformesUniquementSurPeriodeActive");
  } else {
    if (s.Cloturees.empty()) return std::nullopt;
    std::string noms;
    for (const std::string& nom : s.Cloturees) noms += (noms.empty() ? "" : ", ") + nom;
    q.Titre = TexteTraduit(s.Cloturees.size() == 1 ? "WinAffCoursPeriodeCloturee" : "WinAffCoursPeriodesCloturees") +
              " " + noms;
    q.Texte = TexteTraduit(un ? "WinTransCoursTransformeUniquementSurPeriodesNonCloturees"
                              : "WinTransCoursTransformesUniquementSurPeriodesNonCloturees");
  }
  q.Texte += "\r\n" + TexteTraduit("WinTransConfirmezTransformation");
  // Fixed courses only add a warning to a question that is asked anyway; they never cause one by
  // themselves.
  if (s.NonFractionnables > 0)
    q.Titre += "\r\n" + TexteTraduit(s.NonFractionnables == 1 ? "WinAffCoursAttentionCoursFixe"
                                                              : "WinAffCoursAttentionCoursFixes");
  return q;
}

// ---- The transformation of courses.

namespace {

// The copies of one row on the weeks: false at the first refusal.
bool tcCopierLigne(TEmploiDuTemps& edt, std::uint32_t cours, const TypeCours& source, const TLigneTransformation& l,
                   const TypeDomaineHebdomadaire& semaines, std::vector<std::uint32_t>& nouveaux) {
  TNetBase* base = edt.NetBase();
  const bool hebdomadaire = l.Rythme == RythmeHebdomadaire;
  for (std::int32_t k = 0; k < l.Nombre; ++k) {
    const std::uint32_t copie = DupliquerCours(edt, cours, semaines, l.Duree);
    if (copie == 0) return false;
    // Recorded before the placement, so that a copy whose placement is refused still reaches the
    // caller's list of touched courses.
    nouveaux.push_back(copie);
    const TypeRefusPlacement refus = PlacerCours(edt, copie, TCours::GetPlace(base, copie),
                                                 hebdomadaire ? PS_SemaineAB : PS_SemaineQ, semaines, l.Duree, 0);
    if (TEmploiDuTemps::EstRefuse(refus)) return false;
    const std::uint8_t choix = hebdomadaire ? 3 : source.ChoixSemaine;
    const std::array<std::uint32_t, 1> un{copie};
    if (TEmploiDuTemps::EnsembleRaisons(ModifierEnumCours4(edt, un, choix)) != 0) return false;
  }
  return true;
}

}  // namespace

bool TransformerCours(TEmploiDuTemps& edt, std::uint32_t cours, const TTableTransformation& table,
                      const TypeDomaineHebdomadaire& semaines, std::vector<std::uint32_t>& nouveaux) {
  TNetBase* base = edt.NetBase();
  if (!CoursTransformable(base, cours)) return false;
  // New courses are gathered locally and handed over only after success, so nouveaux never
  // receives the number of a copy that was undone.
  std::vector<std::uint32_t> crees;
  const bool fait = EssayerDansTransaction(base, [&] {
    TypeCours source;
    if (!TCours::Lire(base, cours, source)) return false;
    const TypeDomaineHebdomadaire w = source.DomainePotentiel & SemainesAnnee(base) & semaines;
    if (w.EstVide()) return false;
    // The two domains have different uses: p goes to the cut of the original course, while the
    // copies are made on w. The source was read before the cut and keeps the week choice that
    // fortnightly copies take over.
    const TypeDomaineHebdomadaire p = DomaineDansPeriodes(base, w, source.Calendrier);
    if (FractionnerCours(edt, cours, p) != 0) return false;
    std::vector<std::uint32_t> touches{cours};
    bool copie = false;
    {
      const TCompactageBloque bloque(edt, touches);
      for (const TLigneTransformation& l : table.Lignes()) {
        if (l.Selectionnee == 0 || l.Nombre <= 0) continue;
        const std::size_t avant = crees.size();
        const bool ok = tcCopierLigne(edt, cours, source, l, w, crees);
        // Done before ok is tested, so the copies of a refused row are listed too. If crees held 3
        // courses and the row made 2, those at positions 3 and 4 are appended.
        touches.insert(touches.end(), crees.begin() + static_cast<std::ptrdiff_t>(avant), crees.end());
        if (!ok) return false;
        copie = true;
      }
    }
    // Without a usable ticked row this is false, which also undoes the cut made above.
    return copie;
  });
  if (!fait) return false;
  nouveaux.insert(nouveaux.end(), crees.begin(), crees.end());
  return true;
}

TBilanTransformation TransformerCoursSelectionnes(TEmploiDuTemps& edt, const std::vector<std::uint32_t>& cours,
                                                  const TTableTransformation& table,
                                                  const TypeDomaineHebdomadaire& semaines) {
  TBilanTransformation b;
  // Each course succeeds or fails alone: a refused one is left out of the count and the next is
  // still tried.
  for (const std::uint32_t c : cours)
    if (TransformerCours(edt, c, table, semaines, b.Nouveaux)) ++b.Transformes;
  return b;
}

// ---- The distribution of forecast class services.

TResultatDistribution DistribuerService(TNetBase* base, IPrevisionDistribution& prevision,
                                        const std::vector<std::uint32_t>& services, bool toutLeMEF,
                                        const TTableTransformation& table, const std::set<std::size_t>& dedoublees) {
  // Built before the transaction, so a table needing too many slots is reported with nothing
  // written.
  const std::optional<TDistributionService> distribution = ConstruireDistribution(table, dedoublees);
  if (!distribution) return TResultatDistribution::TropDeCases;
  std::vector<std::uint32_t> concernes;
  const auto ajouter = [&](std::uint32_t s) {
    // A service can be both selected and similar to another selected one; it must be handled once,
    // in the order first met.
    if (std::find(concernes.begin(), concernes.end(), s) == concernes.end()) concernes.push_back(s);
  };
  for (const std::uint32_t s : services) {
    ajouter(s);
    if (toutLeMEF)
      for (const std::uint32_t autre : prevision.ServicesSemblablesDuMEF(s)) ajouter(autre);
  }
  const bool fait = EssayerDansTransaction(base, [&] {
    for (const std::uint32_t s : concernes) {
      TDistributionService existante{};
      // The distribution read is not used, only whether there is one, which decides between
      // changing and creating. One failure undoes the writes for all the services.
      const bool ok = prevision.LireDistribution(s, existante) ? prevision.ModifierDistribution(s, *distribution)
                                                               : prevision.CreerDistribution(s, *distribution);
      if (!ok) return false;
    }
    return true;
  });
  return fait ? TResultatDistribution::Faite : TResultatDistribution::Refusee;
}

std::string CleResultatDistribution(TResultatDistribution r) {
  return r == TResultatDistribution::TropDeCases ? "WinTransTropDeRepartitions" : std::string();
}

}  // namespace brevanor
