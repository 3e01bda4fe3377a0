/*
 * Puts the scheduler's results and the base's meeting records into the shapes the calculation
 * window and the solver read. Meeting records are read from the base by number at the time of the
 * call, while the place values stay in the scheduler, which holds those of one evaluated meeting
 * at a time. The best place and the acceptability of a place therefore depend on an evaluation
 * having run for that very meeting. The walk over linked meetings passes its current number
 * through a member, not as an argument.
 */
#include "meetings/parentmeetings/RencontresSession.h"

#include <algorithm>
#include <vector>

#include "containers/TypesIndex.h"
#include "core/services/Qo.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

void TCalculRencontresSession::PourChaqueRencontreDeSession(
    const std::function<void(const TRencontreComptee&)>& visiteur) {
  TNetBase* base = Calculateur.Base();
  TypeRencontre a;
  for (const std::uint32_t n : TRencontre::RencontresDeSession(base, Session)) {
    // A number whose record cannot be read is left out of the counts.
    if (!TRencontre::LireArticle(base, n, a)) continue;
    visiteur({a.Etat, a.VoeuProfesseur, a.VoeuEleve, a.Extraite != 0});
  }
}

bool TRencontresResoluteurSession::LireRencontre(std::uint32_t rencontre, TRencontreLue& lue) {
  TypeRencontre a;
  if (!TRencontre::LireArticle(Calculateur.Base(), rencontre, a)) return false;
  lue = {a.Place, a.Etat, static_cast<std::int32_t>(a.Duree)};
  return true;
}

// The evaluation's own result is ignored: the best place is read back from the record afterwards,
// so the order of the two calls matters. An unreadable record gives RencontreSansPlace.
std::uint32_t TRencontresResoluteurSession::CalculerMeilleurePlace(std::uint32_t rencontre) {
  (void)Calculateur.EvaluerRencontre(rencontre);
  TypeRencontre a;
  return TRencontre::LireArticle(Calculateur.Base(), rencontre, a) ? a.MeilleurePlace : RencontreSansPlace;
}

// Without recalculer, the values of the last evaluation are reused when they belong to this
// meeting, so after moving another meeting the caller has to ask for a new evaluation. The second
// test of RencontreEvaluee refuses the place when the evaluation did not take, since the values
// would then be another meeting's.
bool TRencontresResoluteurSession::PlaceAcceptable(std::uint32_t rencontre, std::uint32_t place, bool recalculer) {
  if (place >= RencontreSansPlace) return false;
  if (recalculer || Calculateur.RencontreEvaluee() != rencontre) (void)Calculateur.EvaluerRencontre(rencontre);
  return Calculateur.RencontreEvaluee() == rencontre && Calculateur.Valeurs().EstLibre(1, place);
}

bool TRencontresResoluteurSession::ListerRencontresGenantes(std::uint32_t rencontre, std::uint32_t place,
                                                            TypeTableauIndices& genantes) {
  // The conflicts are added to genantes, which is not emptied first.
  std::vector<std::uint32_t> conflits;
  const bool libres = Calculateur.RencontresEnConflit(rencontre, false, place, conflits);
  for (const std::uint32_t n : conflits) (void)genantes.Ajouter(n);
  return libres;
}

void TRencontresResoluteurSession::PourChaqueRencontreLiee(std::uint32_t rencontre,
                                                           const std::function<void()>& rappel) {
  // Kept and put back at the end, so that a walk started from within rappel gives the outer one
  // its current meeting again. During the walk, rappel reads the number through RencontreCourante.
  const std::uint32_t avant = Courante;
  (void)Calculateur.PourChaqueRencontreLiee(rencontre, [&](std::uint32_t n) {
    Courante = n;
    rappel();
    return false;
  });
  Courante = avant;
}

// The reason is a memory field of the record: written straight into it, as a mark is.
void TRencontresResoluteurSession::EcrireRaisonEchec(std::uint32_t rencontre, std::uint32_t code) {
  TNetBase* base = Calculateur.Base();
  TypeRencontre a;
  // A reason already recorded is not written again.
  if (!TRencontre::LireArticle(base, rencontre, a) || a.RaisonEchec == code) return;
  a.RaisonEchec = code;
  (void)TypeQo::Modifier(TRencontre::Table(base)->Curseur(), rencontre, &a);
}

void TRencontresResoluteurSession::RemplirRencontresEnEchec(TypeTableauIndices& rencontres) {
  TNetBase* base = Calculateur.Base();
  TypeRencontre a;
  for (const std::uint32_t n : TRencontre::RencontresDeSession(base, Session))
    if (TRencontre::LireArticle(base, n, a) && a.Extraite != 0 && a.Etat == EtatRencontreEchec)
      (void)rencontres.Ajouter(n);
}

void TRencontresResoluteurSession::PlageSession(std::uint32_t& debut, std::uint32_t& longueur) {
  TypeSessionRencontre s;
  debut = longueur = 0;
  if (!TSessionRencontre::LireArticle(Calculateur.Base(), Session, s)) return;
  // Held to the day whatever the record says.
  const std::int64_t d = std::clamp<std::int64_t>(s.DebutSession, 0, MinutesParJour);
  // The end is cut at the day's end and a negative duration counts as 0. A session starting at
  // 1380 for 120 minutes would end at 1500: f becomes 1440 and the length 60. The lower bound d
  // keeps the length from going below 0.
  const std::int64_t f = std::clamp<std::int64_t>(std::int64_t{s.DebutSession} + std::max(0, s.Duree), d, MinutesParJour);
  debut = static_cast<std::uint32_t>(d);
  longueur = static_cast<std::uint32_t>(f - d);
}

}  // namespace brevanor
