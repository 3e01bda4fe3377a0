/*
 * Turns a resource's absences and a replacement teacher's slots and presence into refused course
 * starts, week by week. The first two rules read their periods from the rule source and refuse
 * directly in Appliquer. The other two are indirect and give their verdict in Terminer, once the
 * hindering courses have been gone through: one from tables of the nearest course before and after
 * each start, the other from words of weeks per day and half-day. Weeks travel as bit words, so
 * one call can refuse a place on many weeks.
 */
#include "engine/constraints/ContraintesAbsences.h"

#include <algorithm>

#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/ZoKAnnuel.h"

namespace brevanor {

// ---- Absences.

bool TContrainteAbsenceRessource::EstActive(TMotSemaines semaines) {
  // Appliquer uses the rule source without testing it, so it may run only after this has answered
  // true.
  return ActiveSelonDeclaration(*this, Declaration, semaines) && SourceReglesDe(*ContexteCours()) != nullptr;
}

void TContrainteAbsenceRessource::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t n = ctx.Grille.NombrePlaces, derniere = n - 1;
  const TMasqueCours* masque = ctx.Masque.get();
  // Whatever the weeks asked: an absence refuses its own weeks, with the course mask on the
  // weeks it describes and the whole course on the others.
  const TMotSemaines decrites = masque != nullptr ? masque->Domaine() : 0;
  auto refuser = [&](TMotSemaines w, std::uint32_t p, std::uint32_t q) {
    InterdireParJours(valeurs, ctx, w & decrites, p, q, ctx.Duree, masque, DiagAbsenceRessource, 1, false);
    // Without a mask decrites is 0, and every week goes through this call.
    InterdireParJours(valeurs, ctx, w & ~decrites, p, q, ctx.Duree, nullptr, DiagAbsenceRessource, 1, false);
  };
  for (const TPlageSemainesMoteur& a : SourceReglesDe(ctx)->Absences(ctx.GenreRessource, ctx.NumeroRessource)) {
    const std::int32_t w1 = a.PremiereSemaine, w2 = a.DerniereSemaine;
    // Such an absence is dropped whole, not clipped. What remains has weeks within 1 to 52 and
    // places inside the grid.
    if (w1 < 1 || w2 > 52 || w1 > w2 || a.PremierePlace >= n || a.DernierePlace >= n) continue;
    if (w1 == w2) {
      refuser(MotSemaine(w1), a.PremierePlace, a.DernierePlace);
      continue;
    }
    // An absence is one continuous stretch across weeks. With 100 places, from week 10 place 30 to
    // week 13 place 5, it refuses 30 to 99 in week 10, 0 to 5 in week 13, and all places in weeks
    // 11 and 12. For adjacent weeks entre stays 0.
    refuser(MotSemaine(w1), a.PremierePlace, derniere);
    refuser(MotSemaine(w2), 0, a.DernierePlace);
    TMotSemaines entre = 0;
    for (std::int32_t w = w1 + 1; w < w2; ++w) entre |= MotSemaine(w);
    refuser(entre, 0, derniere);
  }
}

// ---- Replacement slots.

bool TContraintePrioriteRemplacementProf::EstActive(TMotSemaines semaines) {
  return ActiveSelonDeclaration(*this, Declaration, semaines) && SourceReglesDe(*ContexteCours()) != nullptr;
}

void TContraintePrioriteRemplacementProf::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t n = ctx.Grille.NombrePlaces;
  const std::span<const TDisponibiliteMoteur> dispos =
      SourceReglesDe(ctx)->Disponibilites(ProprietaireProfesseur, ctx.NumeroRessource);
  for (const auto& [cause, genre] : {std::pair{DiagRemplacementHorsPriorite1, std::uint8_t{3}},
                                    std::pair{DiagRemplacementHorsPriorite2, std::uint8_t{4}}}) {
    if (ctx.DiagnosticsIgnores.Contient(cause)) continue;
    // Each place starts with all the weeks asked, and slots of the right kind take theirs away;
    // what is left is refused. Asked for weeks 1 to 4, a place whose slot holds weeks 1 and 2 is
    // refused on 3 and 4. With no slot of the kind, every admitted place is refused. The table
    // restarts for each cause, so a slot of one kind does not count for the other.
    Places.assign(n, semaines);
    for (const TDisponibiliteMoteur& d : dispos) {
      if (d.Genre != genre || (d.Semaines & semaines) == 0) continue;
      // Both ends are included, and a slot running past the grid is cut at its last place.
      for (std::uint32_t x = d.PremierePlace; x <= d.DernierePlace && x < n; ++x) Places[x] &= ~d.Semaines;
    }
    for (std::uint32_t p = 0; p < n; ++p)
      if (Places[p] != 0 && ctx.PlaceAdmise(p))
        valeurs.InterdireDebutsPlaceSurSemaines(Places[p], p, ctx.Duree, ctx.Masque.get(), cause, 1);
  }
}

// ---- Inside a gap of the teacher's day.

bool TContrainteRemplacementDansTrou::EstActive(TMotSemaines) {
  // With its cause ignored the rule still runs and costs -1 where it would refuse.
  return Jeu() != nullptr && Contexte()->GenreRessource == GenreMoteurProfesseur;
}

void TContrainteRemplacementDansTrou::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteIndirecteCours::Preparer(valeurs, semaines);
  const std::size_t taille = std::size_t{ContexteCours()->Grille.NombrePlaces} * 52;
  // Indexed by step x 52 + week - 1, as offsets within the day; 0 means no course on that side.
  // Both tables must be cleared for each evaluation, since Appliquer only tightens what it finds.
  Suivant.assign(taille, 0);
  Precedent.assign(taille, 0);
}

void TContrainteRemplacementDansTrou::Appliquer(TValeursPlaces&, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TCoursMoteur& h = ctx.CoursGenant();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, a = ctx.PlaceCours(h);
  if (a >= ctx.Grille.NombrePlaces || !ctx.JourAdmis(a / pj)) return;
  // With 10 steps a day, a course of 2 steps at place 23 gives s0 = 20, o = 3 and e = 5. For an
  // evaluated duration of 2, starts 20 and 21 see it as next and starts 25 to 29 as previous; 22
  // to 24 overlap it and record nothing from it.
  const std::uint32_t s0 = a - a % pj, o = a - s0, e = o + h.Duree;
  if (a >= ctx.Duree)
    for (std::uint32_t s = s0; s + ctx.Duree <= a; ++s)
      PourChaqueSemaine(semaines, [&](std::int32_t w) {
        std::uint32_t& v = Suivant[std::size_t{s} * 52 + static_cast<std::size_t>(w - 1)];
        // The smallest start wins, so courses may come in any order; for Precedent below it is the
        // largest end.
        v = v == 0 ? o : std::min(v, o);
      });
  for (std::uint32_t s = a + h.Duree; s < s0 + pj; ++s)
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      std::uint32_t& v = Precedent[std::size_t{s} * 52 + static_cast<std::size_t>(w - 1)];
      v = v == 0 ? e : std::max(v, e);
    });
}

void TContrainteRemplacementDansTrou::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TFinDeBase<TContrainteIndirecteCours> fin{*this, valeurs, semaines};
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t pj = ctx.Grille.PlacesParJour;
  TCoursMoteur c;
  ctx.Source().LireCours(ctx.Element, c);
  // The limit is included: with a duration of 4 and a factor of 2, a gap from 3 to 9 passes and
  // one from 3 to 10 is too long.
  const std::uint32_t limite = c.Duree + ctx.Grille.FacteursPas[1];
  const bool ignoree = ctx.DiagnosticsIgnores.Contient(DiagRemplacementHorsTrou);
  for (std::uint32_t jour = 0; jour < ctx.Grille.NombreJours; ++jour) {
    // Appliquer recorded nothing on these days, so without this skip all their places would look
    // like an edge of the day and be refused.
    if (!ctx.JourAdmis(jour)) continue;
    for (std::uint32_t i = jour * pj; i < (jour + 1) * pj; ++i) {
      TMotSemaines bord = 0, tropLong = 0;
      PourChaqueSemaine(semaines, [&](std::int32_t w) {
        const std::size_t k = std::size_t{i} * 52 + static_cast<std::size_t>(w - 1);
        if (Precedent[k] == 0 || Suivant[k] == 0) {
          bord |= MotSemaine(w);
          return;
        }
        // The comparison keeps the unsigned subtraction from wrapping into a huge gap.
        const std::uint32_t trou = Suivant[k] > Precedent[k] ? Suivant[k] - Precedent[k] : 0;
        if (trou > limite) tropLong |= MotSemaine(w);
      });
      // Place i is itself the candidate start: the duration was already counted when the tables
      // were filled, so the calls below pass 0 and no mask.
      const TMotSemaines mauvaises = (bord | tropLong) & semaines;
      if (mauvaises == 0) continue;
      if (ignoree)
        valeurs.AjouterValeurDebutsPlace(mauvaises, i, 0, nullptr, -1, DiagRemplacementHorsTrou, 1);
      else
        valeurs.InterdireDebutsPlaceSurSemaines(mauvaises, i, 0, nullptr, DiagRemplacementHorsTrou, 1);
    }
  }
}

// ---- On a day and half-day the teacher already teaches.

bool TContrainteRemplacementOuDejaPresent::EstActive(TMotSemaines semaines) {
  return ActiveSelonDeclaration(*this, Declaration, semaines);
}

void TContrainteRemplacementOuDejaPresent::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TFinDeBase<TContrainteIndirecteCours> fin{*this, valeurs, semaines};
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, d = ctx.Duree;
  // Held to the day's length so that no range runs into the next day.
  const std::uint32_t em = std::min(ctx.Parametres().FinMatin, pj), sa = std::min(ctx.Parametres().DebutApresMidi, pj);
  // Each cause is tested on its own, so ignoring one leaves the other's refusals in place.
  const bool jour57 = !ctx.DiagnosticsIgnores.Contient(DiagRemplacementHorsJourneePresence);
  const bool demi58 = !ctx.DiagnosticsIgnores.Contient(DiagRemplacementHorsDemiJourneePresence);
  for (std::uint32_t jour = 0; jour < ctx.Grille.NombreJours && jour < 7; ++jour) {
    if (!ctx.JourAdmis(jour)) continue;
    const std::uint32_t debut = jour * pj;
    // A week counts as present only if it is in both words. Asked for weeks 1 to 4, with 1 to 3 in
    // Rencontrees and 2 to 4 in the day's word, weeks 1 and 4 are absent.
    const TMotSemaines absent = semaines & ~(Rencontrees & Journees[jour]);
    if (absent != 0 && jour57)
      valeurs.InterdireDebutsSurSemaines(absent, debut, debut + pj - 1, 0, nullptr, {},
                                         DiagRemplacementHorsJourneePresence, 1, true);
    const TMotSemaines sansMatin = semaines & ~(Rencontrees & Matins[jour]);
    // The morning runs up to sa and the afternoon starts at em, so steps between them belong to
    // both: with em = 4 and sa = 6, steps 4 and 5. At sa = 0 the range's end would fall before the
    // day.
    if (sansMatin != 0 && demi58 && sa > 0)
      valeurs.InterdireDebutsSurSemaines(sansMatin, debut, debut + sa - 1, d, ctx.Masque.get(), {},
                                         DiagRemplacementHorsDemiJourneePresence, 1, true);
    const TMotSemaines sansApresMidi = semaines & ~(Rencontrees & ApresMidis[jour]);
    // With em equal to pj there is no afternoon, and the range would begin on the next day.
    if (sansApresMidi != 0 && demi58 && em < pj)
      valeurs.InterdireDebutsSurSemaines(sansApresMidi, debut + em, debut + pj - 1, d, ctx.Masque.get(), {},
                                         DiagRemplacementHorsDemiJourneePresence, 1, true);
  }
}

}  // namespace brevanor
