/*
 * Refuses starts that would break a resource's weekly rules on free days and half-days, worked
 * half-days and shortened days. Each rule runs in the same order: EstActive reads the resource's
 * parameters, Preparer clears the weekly masks, Appliquer is called for a course in the way and
 * marks the weeks it uses on its day, and Terminer does the counting and refusing. The masks hold
 * one word of weeks per day, so Terminer can take the weeks one by one and ask whether a half-day
 * is used. A start is refused with the excess it would cause, put in Violable just before the
 * refusal.
 */
#include "engine/constraints/ContraintesDemiJournees.h"

#include <algorithm>

namespace brevanor {

namespace {
// Narrows to a signed byte: -128 to 127 pass unchanged and anything beyond wraps, so 130 becomes
// -126. The counters of free and shortened days go through it at each step and their sign is what
// the rules test.
std::int32_t djOctet(std::int32_t v) { return static_cast<std::int8_t>(v); }
}  // namespace

// Gives the parameters of the resource being evaluated, reading the tables at most once per pass
// when the slot can be kept. Returns false, with p untouched, when the context has no services or
// no constraint source; the rules then count as inactive.
bool ParametresRessourceEvaluee(TContexteContraintesCours& ctx, TypeParametresContraintesRessource& p) {
  const TServicesContraintes* s = ServicesDe(ctx);
  if (s == nullptr || s->Contraintes == nullptr) return false;
  const std::uint8_t genre = ctx.GenreRessource;
  const std::uint32_t numero = ctx.NumeroRessource;
  TParametresRessourcesGardes& lus = ctx.ParametresRessourceLus;
  // A later rule of the pass that read the resource: the slot holds what the tables, unchanged
  // since, give (only this function writes the slots).
  if (ctx.PassageGroupe != 0 && ctx.PassageParametresLus == ctx.PassageGroupe && ctx.GenreParametresLus == genre &&
      ctx.NumeroParametresLus == numero) {
    // The slot is found by kind and number, which were just matched with the last read of this
    // pass; the source is still compared, so a slot filled from other tables is not used.
    const TParametresRessourceGardes& gardee = lus.Cases[TParametresRessourcesGardes::Case(genre, numero)];
    if (gardee.Source == s->Contraintes) {
      p = gardee.Parametres;
      return true;
    }
  }
  ParametresContraintesRessourceGardes(*s->Contraintes, genre, numero, lus, p);
  // Kept for the pass when read in a state of the tables (without one, every read asks the
  // source).
  const TParametresRessourceGardes& gardee = lus.Cases[TParametresRessourcesGardes::Case(genre, numero)];
  // The slot counts as kept only if it really describes this resource from this source in a
  // non-zero state. Otherwise the pass is noted as 0, which the test above never accepts, and the
  // next rule reads again.
  const bool garde = gardee.Etat != 0 && gardee.Source == s->Contraintes && gardee.Genre == genre &&
                     gardee.Numero == numero;
  ctx.PassageParametresLus = garde ? ctx.PassageGroupe : 0;
  ctx.GenreParametresLus = genre;
  ctx.NumeroParametresLus = numero;
  return true;
}

// ---- The gathering.

void TContrainteRepartitionDemiJournees::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  // The masks accumulate with |= over the courses in the way, so they must be emptied before the
  // first of them, or the weeks of the preceding evaluation would count as worked.
  TContrainteIndirecteCours::Preparer(valeurs, semaines);
  Matins.fill(0);
  ApresMidis.fill(0);
  Journees.fill(0);
  Midis.fill(0);
  Rencontrees = 0;
}

// Marks the half-days a course in the way uses, on the weeks common to the evaluation and to that
// course. One course can mark several masks: with FinMatin 4 and DebutApresMidi 6, a start at step
// 3 for 3 steps ends on step 5, so it marks the morning and the lunch window but not the
// afternoon.
void TContrainteRepartitionDemiJournees::Appliquer(TValeursPlaces&, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TCoursMoteur& h = ctx.CoursGenant();
  const TMotSemaines w = semaines & ctx.SemainesCours(h);
  const std::uint32_t pj = ctx.Grille.PlacesParJour, p0 = ctx.PlaceCours(h);
  const std::uint32_t jour = p0 / pj, o = p0 % pj;
  // The masks are indexed by day, so a place outside the grid or past the seventh day must be
  // dropped before any is written.
  if (jour > 6 || p0 >= ctx.Grille.NombrePlaces) return;
  // Last step occupied; a duration of 0 is taken as one step, which also keeps the unsigned
  // subtraction from wrapping.
  const std::uint32_t l = o + (h.Duree == 0 ? 0 : h.Duree - 1);
  const std::uint32_t em = ctx.Parametres().FinMatin, sa = ctx.Parametres().DebutApresMidi;
  Journees[jour] |= w;
  if (o < em) Matins[jour] |= w;
  if (l >= sa) ApresMidis[jour] |= w;
  if (em < l && o < sa) Midis[jour] |= w;
  ChargerDomainesJourCourant();
  Rencontrees |= w;
}

// Tells Terminer to pass over a start whose domain word for the day holds the week. In diagnostics
// nothing is passed over, unless ValeursSansFiltre is also set, so that each start can be given
// its cause.
bool TContrainteRepartitionDemiJournees::Saute(std::uint32_t jour, std::uint32_t s, std::int32_t semaine) const {
  const TContexteContraintesCours& ctx = *ContexteCours();
  if ((ctx.Indicateurs & AvecDiagnostics) != 0 && (ctx.Indicateurs & ValeursSansFiltre) == 0) return false;
  return jour < DomainesJours.size() && s < DomainesJours[jour].size() && MotContient(DomainesJours[jour][s], semaine);
}

// Half-day 0 is the morning and 1 the afternoon. A day past the seventh is reported as open.
bool TContrainteRepartitionDemiJournees::Ferme(std::uint32_t jour, std::uint32_t demi) const {
  return jour < 7 && ContexteCours()->Parametres().DemiJourneeLibre[jour][demi];
}

// ---- Guaranteed free days and half-days.

bool TContraintePlagesHorairesGaranties::EstActive(TMotSemaines semaines) {
  if (!ActiveSelonDeclaration(*this, Declaration, semaines)) return false;
  if (!ParametresRessourceEvaluee(*ContexteCours(), Ressource)) return false;
  // Ressource stays filled for Terminer, so EstActive has to run first. Without any guaranteed day
  // or half-day there is nothing to protect.
  return Ressource.JoursLibresGarantis + Ressource.DemiJoursLibresGarantis != 0;
}

void TContraintePlagesHorairesGaranties::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteRepartitionDemiJournees::Preparer(valeurs, semaines);
  Violable.InitialiserSemaineEntiere();
  Violable.Actif = 0;
}

// For each week and each day i, counts what the guarantee still lacks if day i is given up, then
// refuses the starts of day i that use up something the guarantee needs. With one guaranteed free
// day and only day 2 empty, fd[2] stays 1 and day 2 is refused, while fd of the other days falls
// to 0 and they stay usable.
void TContraintePlagesHorairesGaranties::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TFinDeBase<TContrainteIndirecteCours> fin{*this, valeurs, semaines};
  Violable.InitialiserSemaineEntiere();
  Violable.Actif = 0;
  TContexteContraintesCours& ctx = *ContexteCours();
  const TParametresRegles& regles = ParametresReglesDe(ctx);
  // The tables per day hold seven entries, so a longer grid is cut to its first seven days.
  const std::uint32_t nj = std::min<std::uint32_t>(ctx.Grille.NombreJours, 7), pj = ctx.Grille.PlacesParJour;
  const std::uint32_t em = ctx.Parametres().FinMatin, sa = ctx.Parametres().DebutApresMidi, d = ctx.Duree;
  const bool diagnostics = (ctx.Indicateurs & AvecDiagnostics) != 0;
  auto jamaisLibre = [&](std::uint32_t j) { return (regles.JoursJamaisLibres >> j & 1) != 0; };
  // Number of half-days of the day that are not closed, 0 to 2; it ranks the days in the search
  // for free days below.
  auto ouvertes = [&](std::uint32_t j) { return (Ferme(j, 0) ? 0u : 1u) + (Ferme(j, 1) ? 0u : 1u); };
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    std::array<std::int32_t, 7> fd{}, fh{}, fdp{}, fhp{};
    std::array<bool, 7> matinLibre{}, apresMidiLibre{}, jourLibre{};
    for (std::uint32_t i = 0; i < nj; ++i) {
      fd[i] = djOctet(Ressource.JoursLibresGarantis);
      fh[i] = djOctet(Ressource.DemiJoursLibresGarantis);
      std::uint32_t utilises = 0;
      // The closed days first, then those with one open half-day, then the full days.
      for (std::uint32_t k = 0; k <= 2 && fd[i] != 0; ++k)
        for (std::uint32_t j = 0; j < nj && fd[i] != 0; ++j) {
          // Taking the days with the fewest open half-days first leaves the most free half-days
          // for the second guarantee, as a day counted here is not counted again for its
          // half-days. Day i is left out because the course is supposed to go there.
          if (j == i || jamaisLibre(j) || ouvertes(j) != k || MotContient(Journees[j], w)) continue;
          fd[i] = djOctet(fd[i] - 1);
          utilises |= 1u << j;
        }
      for (std::uint32_t j = 0; j < nj; ++j) {
        if (j == i || (utilises >> j & 1) != 0) continue;
        // A closed half-day never counts as a guaranteed free one, although a fully closed day can
        // count as a free day above. The counter may go below 0, which means half-days to spare.
        if (!Ferme(j, 0) && !MotContient(Matins[j], w)) fh[i] = djOctet(fh[i] - 1);
        if (!Ferme(j, 1) && !MotContient(ApresMidis[j], w)) fh[i] = djOctet(fh[i] - 1);
      }
    }
    for (std::uint32_t i = 0; i < nj; ++i) {
      matinLibre[i] = !Ferme(i, 0) && !MotContient(Matins[i], w);
      apresMidiLibre[i] = !Ferme(i, 1) && !MotContient(ApresMidis[i], w);
      jourLibre[i] = !MotContient(Journees[i], w) && !jamaisLibre(i);
      // With day i's own free half-days and free day counted back in, fhp and fdp give the
      // shortage that exists before the course is placed; they serve the potential violations at
      // the end.
      fhp[i] = djOctet(fh[i] - (matinLibre[i] ? 1 : 0) - (apresMidiLibre[i] ? 1 : 0));
      fdp[i] = djOctet(fd[i] - (jourLibre[i] ? 1 : 0));
    }
    for (std::uint32_t i = 0; i < nj; ++i) {
      // A day already used in both open halves has nothing left to lose, and a day without any
      // shortage can lose what it has: neither can refuse a start.
      if (!ctx.JourAdmis(i) || (fd[i] <= 0 && fh[i] <= 0) || !(matinLibre[i] || apresMidiLibre[i] || jourLibre[i]))
        continue;
      valeurs.ReinitialiserEtape();
      for (std::uint32_t s = 0; s < pj; ++s) {
        if (Saute(i, s, w)) continue;
        const std::int32_t e1 = fd[i];
        std::int32_t e2 = fh[i];
        // A half-day the course leaves alone remains free and covers one of those missing. With fh
        // 1 and both halves free, a start that stays in the morning gives e2 = 0 and is accepted,
        // while one that runs from morning into afternoon keeps e2 = 1 and is refused.
        if (matinLibre[i] && s >= em) --e2;
        if (apresMidiLibre[i] && s + d <= sa) --e2;
        if ((e1 > 0 && jourLibre[i]) || (e2 > 0 && ((matinLibre[i] && s < em) || (apresMidiLibre[i] && sa < s + d)))) {
          Violable.DefinirExces(e1, e2);
          valeurs.InterdireUnePlace(w, i * pj + s, DiagPlageHoraireGarantie, 1, false);
        }
      }
      if (diagnostics) valeurs.DiagnostiquerPlages(MotSemaine(w), i * pj, i * pj + pj - 1, d, DiagPlageHoraireGarantie, 1);
    }
    // Leaves this week only; the walk goes on with the next one.
    if (!valeurs.EstAssouplie()) return;
    for (std::uint32_t i = 0; i < nj; ++i) {
      if (!ctx.JourAdmis(i) || (fdp[i] <= 0 && fhp[i] <= 0)) continue;
      Violable.DefinirExces(fdp[i], fhp[i]);
      valeurs.NoterViolationsPotentiellesDebuts(w, i * pj, i * pj + pj - 1, d, nullptr, DomainesJour(i),
                                                DiagPlageHoraireGarantie, 1);
    }
  });
}

// ---- Worked half-days.

bool TContrainteMaxDemiJourneesTravaillees::EstActive(TMotSemaines semaines) {
  if (!ActiveSelonDeclaration(*this, Declaration, semaines)) return false;
  if (!ParametresRessourceEvaluee(*ContexteCours(), Ressource)) return false;
  // A maximum equal to SansMaxDemiJournees means none is set; the rule still runs without maxima
  // when work is limited to one half of each day.
  return Ressource.TravailEnDemiJournee || Ressource.MaxMatinsTravailles != SansMaxDemiJournees ||
         Ressource.MaxApresMidisTravailles != SansMaxDemiJournees;
}

void TContrainteMaxDemiJourneesTravaillees::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteRepartitionDemiJournees::Preparer(valeurs, semaines);
  Violable.InitialiserSemaineEntiere();
  Violable.Actif = 0;
}

// Counts the mornings, afternoons and lunch-only days already worked in a week, then refuses the
// starts that would open one too many, or that would make a day worked in both halves when
// TravailEnDemiJournee is set.
void TContrainteMaxDemiJourneesTravaillees::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TFinDeBase<TContrainteIndirecteCours> fin{*this, valeurs, semaines};
  Violable.InitialiserSemaineEntiere();
  Violable.Actif = 0;
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t nj = std::min<std::uint32_t>(ctx.Grille.NombreJours, 7), pj = ctx.Grille.PlacesParJour;
  const std::uint32_t em = ctx.Parametres().FinMatin, sa = ctx.Parametres().DebutApresMidi, d = ctx.Duree;
  const std::int32_t mm = Ressource.MaxMatinsTravailles, ma = Ressource.MaxApresMidisTravailles;
  const bool u = Ressource.TravailEnDemiJournee;
  const bool diagnostics = (ctx.Indicateurs & AvecDiagnostics) != 0;
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    std::int32_t wm = 0, wa = 0, wd = 0;
    bool deux = false;
    for (std::uint32_t j = 0; j < nj; ++j) {
      const bool m = MotContient(Matins[j], w), a = MotContient(ApresMidis[j], w);
      wm += m;
      wa += a;
      deux = deux || (m && a);
      // A course lying wholly in the lunch window counts as a half-day of its own, towards the
      // total only, and only on a day where neither the morning nor the afternoon is worked.
      if (!m && !a && MotContient(Midis[j], w)) ++wd;
    }
    const bool plusM = wm >= mm, plusA = wa >= ma, plusT = wm + wa + wd >= mm + ma;
    // Below each maximum and below their sum, one more half-day still fits, so the week can refuse
    // nothing.
    if (!u && wm < mm && wa < ma && wm + wa + wd < mm + ma) return;
    for (std::uint32_t j = 0; j < nj; ++j) {
      const bool tm = MotContient(Matins[j], w), ta = MotContient(ApresMidis[j], w);
      // When both halves are already worked, no start on that day opens a new one.
      if (!ctx.JourAdmis(j) || (tm && ta)) continue;
      valeurs.ReinitialiserEtape();
      for (std::uint32_t s = 0; s < pj; ++s) {
        if (Saute(j, s, w)) continue;
        // What the start would newly open. With FinMatin 4, DebutApresMidi 6 and a 2-step course,
        // step 3 opens the morning, step 4 ends exactly at 6 and is lunch only, and step 5 opens
        // the afternoon.
        const bool nouveauM = !tm && s < em, nouveauA = !ta && sa < d + s;
        const bool midi = !tm && !ta && !MotContient(Midis[j], w) && !nouveauM && !nouveauA;
        if (!nouveauM && !nouveauA && !midi) continue;
        std::int32_t e1 = 0, e2 = 0, e3 = 0, e4 = 0;
        // The excess counts the half-day being added: with a maximum of 3 and 3 mornings worked, a
        // new one gives 1.
        if (plusM && nouveauM) e1 = wm - mm + 1;
        if (plusA && nouveauA) e2 = wa - ma + 1;
        if (u) {
          // Working the second half of a half-worked day adds one to the excess of the half being
          // opened. A course that covers both halves of an empty day is caught by e4 alone.
          if (ta && nouveauM) e1 = e1 <= 0 ? 1 : e1 + 1;
          if (tm && nouveauA) e2 = e2 <= 0 ? 1 : e2 + 1;
          if ((ta && nouveauM) || (tm && nouveauA) || (nouveauA && nouveauM)) ++e4;
        }
        // The sum of the two maxima is applied to lunch-only starts; the others are measured
        // against the maximum of their own half.
        if (plusT && midi) e3 = wm + wa + wd - mm - ma + 1;
        if (e1 > 0 || e2 > 0 || e3 > 0 || e4 > 0) {
          Violable.DefinirExces(e1, e2, e3, e4);
          valeurs.InterdireUnePlace(w, j * pj + s, DiagDemiJourneeTravaillee, 1, false);
        }
      }
      if (diagnostics) valeurs.DiagnostiquerPlages(MotSemaine(w), j * pj, j * pj + pj - 1, d, DiagDemiJourneeTravaillee, 1);
    }
    // Potential violations are noted only if the courses in place already exceed a maximum, or
    // already fill both halves of some day when that is forbidden.
    if (!valeurs.EstAssouplie() || (mm >= wm && ma >= wa && (!deux || !u))) return;
    for (std::uint32_t j = 0; j < nj; ++j)
      if (ctx.JourAdmis(j))
        valeurs.NoterViolationsPotentiellesDebuts(w, j * pj, j * pj + pj - 1, d, nullptr, DomainesJour(j),
                                                  DiagDemiJourneeTravaillee, 1);
  });
}

// ---- Guaranteed shortened days.

bool TContrainteJoursEcourtesGarantis::EstActive(TMotSemaines semaines) {
  if (!ActiveSelonDeclaration(*this, Declaration, semaines)) return false;
  if (!ParametresRessourceEvaluee(*ContexteCours(), Ressource)) return false;
  return JoursEcourtesComplets(Ressource.JoursEcourtesMatin) || JoursEcourtesComplets(Ressource.JoursEcourtesApresMidi);
}

bool TContrainteJoursEcourtesGarantis::Saute(std::uint32_t jour, std::uint32_t s, std::int32_t semaine) const {
  const TContexteContraintesCours& ctx = *ContexteCours();
  if ((ctx.Indicateurs & AvecDiagnostics) != 0 && (ctx.Indicateurs & ValeursSansFiltre) == 0) return false;
  return jour < DomainesJours.size() && s < DomainesJours[jour].size() && MotContient(DomainesJours[jour][s], semaine);
}

// Turns each guarantee into a margin, minus the number of days that may still be cut. With 5 days
// and 2 guaranteed late starts the margin is -3: three mornings may be cut, and the fourth is
// refused. EstActive must have filled Ressource before.
void TContrainteJoursEcourtesGarantis::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteIndirecteCours::Preparer(valeurs, semaines);
  const TContexteContraintesCours& ctx = *ContexteCours();
  const std::int32_t n = static_cast<std::int32_t>(ctx.Grille.NombreJours);
  const std::uint32_t pj = ctx.Grille.PlacesParJour;
  // Values of a guarantee that is not set: no step is below 0 and no course inside the day ends
  // after pj, so no day is cut and the margin stays negative, which refuses nothing.
  MargeMatin = djOctet(-n);
  LimiteMatin = 0;
  MargeApresMidi = djOctet(-n);
  LimiteApresMidi = pj;
  if (JoursEcourtesComplets(Ressource.JoursEcourtesMatin)) {
    MargeMatin = djOctet(MargeMatin + Ressource.JoursEcourtesMatin[0]);
    // The clamp keeps the limit inside the day, so the places built from it do not spill into the
    // next one.
    LimiteMatin = static_cast<std::uint32_t>(std::clamp<std::int32_t>(Ressource.JoursEcourtesMatin[1], 0, static_cast<std::int32_t>(pj)));
  }
  if (JoursEcourtesComplets(Ressource.JoursEcourtesApresMidi)) {
    MargeApresMidi = djOctet(MargeApresMidi + Ressource.JoursEcourtesApresMidi[0]);
    // First step of the protected end of the day: with 10 steps and 3 guaranteed, the limit is 7
    // and a course ending after step 7 cuts the day. The clamp keeps this unsigned subtraction
    // from going below 0.
    LimiteApresMidi = pj - static_cast<std::uint32_t>(
                               std::clamp<std::int32_t>(Ressource.JoursEcourtesApresMidi[1], 0, static_cast<std::int32_t>(pj)));
  }
  Violable.InitialiserSemaineEntiere();
  Violable.Actif = 0;
  MatinsCoupes.fill(0);
  ApresMidisCoupes.fill(0);
  Rencontrees = 0;
}

void TContrainteJoursEcourtesGarantis::Appliquer(TValeursPlaces&, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TCoursMoteur& h = ctx.CoursGenant();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, p0 = ctx.PlaceCours(h);
  const std::uint32_t jour = p0 / pj, o = p0 % pj;
  if (jour > 6 || p0 >= ctx.Grille.NombrePlaces) return;
  const TMotSemaines w = semaines & ctx.SemainesCours(h);
  // A course that touches neither protected end cuts nothing and leaves its weeks out of
  // Rencontrees, the only weeks Terminer examines.
  if (o >= LimiteMatin && LimiteApresMidi >= o + h.Duree) return;
  ChargerDomainesJourCourant();
  Rencontrees |= w;
  if (o < LimiteMatin) MatinsCoupes[jour] |= w;
  if (LimiteApresMidi < o + h.Duree) ApresMidisCoupes[jour] |= w;
}

// Adds the days already cut to each margin: below 0 one more cut is allowed, at 0 the allowance is
// exactly used, above 0 it is exceeded. Only starts that cut a day not yet cut on that side are
// refused.
void TContrainteJoursEcourtesGarantis::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TFinDeBase<TContrainteIndirecteCours> fin{*this, valeurs, semaines};
  Violable.InitialiserSemaineEntiere();
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t nj = std::min<std::uint32_t>(ctx.Grille.NombreJours, 7), pj = ctx.Grille.PlacesParJour;
  const std::uint32_t d = ctx.Duree;
  const bool diagnostics = (ctx.Indicateurs & AvecDiagnostics) != 0;
  PourChaqueSemaine(semaines & Rencontrees, [&](std::int32_t w) {
    std::int32_t sm = MargeMatin, sa = MargeApresMidi;
    for (std::uint32_t j = 0; j < nj; ++j) {
      sm += MotContient(MatinsCoupes[j], w);
      sa += MotContient(ApresMidisCoupes[j], w);
    }
    sm = djOctet(sm);
    sa = djOctet(sa);
    if (sm < 0 && sa < 0) return;
    for (std::uint32_t j = 0; j < nj; ++j) {
      if (!ctx.JourAdmis(j)) continue;
      const bool matinPris = MotContient(MatinsCoupes[j], w), apresMidiPris = MotContient(ApresMidisCoupes[j], w);
      // A side can refuse nothing on this day while cuts remain, or when the allowance is just
      // used and the day is already among the cut ones, since a further course there adds no cut.
      const bool matinFige = sm < 0 || (sm == 0 && matinPris), apresMidiFige = sa < 0 || (sa == 0 && apresMidiPris);
      if ((matinFige && apresMidiFige) || (matinPris && apresMidiPris)) continue;
      valeurs.ReinitialiserEtape();
      const std::uint32_t debut = j * pj;
      for (std::uint32_t s = 0; s < pj; ++s) {
        if (Saute(j, s, w)) continue;
        // The excess starts from what is already exceeded and gains one for the new cut: with sm =
        // 0, a first cut of the day gives 1.
        std::int32_t e1 = std::max(sm, 0), e2 = std::max(sa, 0);
        bool plus = false;
        if (sm >= 0 && !matinPris && s < LimiteMatin) {
          ++e1;
          plus = true;
        }
        if (sa >= 0 && !apresMidiPris && LimiteApresMidi < s + d) {
          ++e2;
          plus = true;
        }
        if (plus) {
          Violable.DefinirExces(e1, e2);
          valeurs.InterdireUnePlace(w, debut + s, DiagJoursEcourtesGarantis, 1, false);
        }
      }
      if (diagnostics) {
        // The limit must be above 0 here, as the last place, debut + LimiteMatin - 1, would
        // otherwise fall before the day.
        if ((sm > 0 || (sm == 0 && !matinPris)) && LimiteMatin > 0)
          valeurs.DiagnostiquerPlages(MotSemaine(w), debut, debut + LimiteMatin - 1, d, DiagJoursEcourtesGarantis, 1);
        if (sa > 0 || (sa == 0 && !apresMidiPris)) {
          // First start whose end passes the limit: with a limit of 7 and 2 steps, f is 6, as 6 +
          // 2 = 8. A course longer than the limit passes it from step 0, and the test avoids an
          // unsigned wrap.
          const std::uint32_t f = LimiteApresMidi >= d ? LimiteApresMidi - d + 1 : 0;
          valeurs.DiagnostiquerPlages(MotSemaine(w), debut + f, debut + pj - 1, d, DiagJoursEcourtesGarantis, 1);
        }
      }
    }
    if (!valeurs.EstAssouplie()) return;
    const std::int32_t e1 = std::max(sm, 0), e2 = std::max(sa, 0);
    // Only an allowance already exceeded by the courses in place gives potential violations; one
    // that is just used up does not.
    if (e1 <= 0 && e2 <= 0) return;
    Violable.DefinirExces(e1, e2);
    for (std::uint32_t j = 0; j < nj; ++j) {
      if (!ctx.JourAdmis(j)) continue;
      const std::uint32_t debut = j * pj;
      if (LimiteMatin > 0)
        valeurs.NoterViolationsPotentiellesDebuts(w, debut, debut + LimiteMatin - 1, d, nullptr, DomainesJour(j),
                                                  DiagJoursEcourtesGarantis, 1);
      // With the limit at the end of the day no place is protected, and the range would begin
      // after its own end.
      if (LimiteApresMidi < pj)
        valeurs.NoterViolationsPotentiellesDebuts(w, debut + LimiteApresMidi, debut + pj - 1, d, nullptr,
                                                  DomainesJour(j), DiagJoursEcourtesGarantis, 1);
    }
  });
}

}  // namespace brevanor
