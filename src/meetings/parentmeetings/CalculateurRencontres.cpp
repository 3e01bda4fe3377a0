/*
 * Places the meetings of a session one at a time, the lowest NonUrgence first, each at its free
 * start of highest value. An evaluation fills the shared grid ValeursPlaces and writes the best
 * start and the urgency into the meeting's record, so callers read the record again afterwards.
 * Starts are given and taken away through Changer, which makes room, writes in one transaction
 * and, during a run, marks the linked meetings for re-evaluation. When no meeting is left waiting,
 * an improvement pass tries better starts. The end of the code keeps one calculator per base and
 * installs it as that base's scheduler.
 */
#include "meetings/parentmeetings/CalculateurRencontres.h"

#include <algorithm>
#include <limits>

#include "engine/constraints/InfosBaseMoteur.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/timetable/MarquesExtraction.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// Both the mark for no start and an upper bound: the code recognises a real start by place <
// Aucune, so starts must stay below it.
constexpr std::uint32_t Aucune = PlaceRencontreAucune;
// The largest 32-bit signed value. Sums are made in 64 bits and clamped to plus or minus this, so
// they fit the 32-bit NonUrgence.
constexpr std::int64_t Infini = 2147483647;

std::int32_t Sature(std::int64_t v) { return static_cast<std::int32_t>(std::clamp(v, -Infini, Infini)); }

// The progress kinds.
constexpr std::uint8_t SuiviPas = 1, SuiviReevaluee = 2, SuiviAmelioration = 3, SuiviFin = 5;

// The follower is optional: without one nothing is notified, and Interrompu answers false.
void Signaler(IProgressionCalculRencontres* suivi, std::uint8_t code) {
  if (suivi != nullptr) suivi->SignalerProgression(code);
}
bool Interrompu(IProgressionCalculRencontres* suivi) { return suivi != nullptr && suivi->EstInterrompu(); }

// Half-open intervals: a meeting at 600 lasting 10 does not overlap one at 610, but it does
// overlap one at 609.
bool Chevauche(std::int64_t a, std::int64_t da, std::int64_t b, std::int64_t db) { return a < b + db && b < a + da; }

}  // namespace

TCalculateurRencontres::TCalculateurRencontres(TNetBase* base, std::unique_ptr<TJeuDeContraintesRencontres> jeu)
    : BaseCalcul(base), JeuDeContraintes(std::move(jeu)), ValeursPlaces(Etat, DimensionsGrilleRencontres()) {}

TCalculateurRencontres::~TCalculateurRencontres() = default;

// The lower the result, the sooner ProchaineRencontre takes the meeting. With a second start, the
// base is ecart, the second value minus the best, so zero or negative; without one, ecart means
// nothing and the responsibles and the duration stand in for it. Three places and an ecart of -20
// give -20 * PoidsEcart + 9 * PoidsNombrePlaces, plus the offset of the class.
std::int32_t TCalculateurRencontres::CalculerNonUrgence(std::int64_t places, bool avecSeconde, std::int64_t ecart,
                                                        std::int64_t responsables, std::int64_t duree,
                                                        std::uint8_t classe) {
  // Each step is clamped before the next uses it, so the intermediate results stay bounded as well
  // as the final one.
  auto borner = [](std::int64_t v) { return std::clamp(v, -Infini, Infini); };
  std::int64_t u = avecSeconde ? ecart : responsables + std::int64_t{PoidsDuree} * duree;
  u = borner(borner(u) * PoidsEcart);
  u = borner(u + borner(std::int64_t{PoidsNombrePlaces} * places * places));
  // Classes from 8 up share the offset at index 7.
  return Sature(u + DecalageClasse[classe < 8 ? classe : 7]);
}

// EcrireChamp, when set, replaces the ordinary modification order. Otherwise the order's result is
// released here, so a refusal reaches the caller only as false, without its reason.
bool TCalculateurRencontres::Ecrire(std::uint32_t rencontre, const std::string& champ, std::int64_t valeur) {
  if (EcrireChamp) return EcrireChamp(rencontre, champ, valeur);
  TResultatParCode* r = nullptr;
  const bool fait = ModifierRencontreNumero(BaseCalcul, rencontre, champ, valeur, &r, 0);
  Liberer(r);
  return fait;
}

// Keeps the list sorted and without duplicates; the binary searches here and in EvaluerRencontre
// depend on that order.
void TCalculateurRencontres::Marquer(std::uint32_t rencontre) {
  const auto i = std::ranges::lower_bound(RencontresAReevaluer, rencontre);
  if (i == RencontresAReevaluer.end() || *i != rencontre) RencontresAReevaluer.insert(i, rencontre);
}

// For a waiting or failed meeting, true means that a start was found. For a placed or soft-locked
// one, it means that the best start differs from the present one, which includes finding none. A
// hard-locked meeting gets its fields refreshed but answers false. siMarquee counts only during a
// run, where it skips a meeting that is not marked.
bool TCalculateurRencontres::EvaluerRencontre(std::uint32_t rencontre, std::uint8_t mode, TypeDiagnostics desactivees,
                                              bool siMarquee) {
  // The mark goes before the evaluation, so a meeting that cannot be evaluated does not stay in
  // the list.
  if (EnCalcul) {
    const auto i = std::ranges::lower_bound(RencontresAReevaluer, rencontre);
    const bool marquee = i != RencontresAReevaluer.end() && *i == rencontre;
    if (marquee) RencontresAReevaluer.erase(i);
    if (!marquee && siMarquee) return false;
  }
  ++Compteurs.Evaluations;
  // Evaluee names the meeting whose values the grid holds. It stays 0 while the grid is being
  // refilled and after a failure.
  Evaluee = 0;
  if (!JeuDeContraintes->CalculerValeursPlaces(BaseCalcul, rencontre, mode, nullptr, ValeursPlaces, desactivees))
    return false;
  Evaluee = rencontre;
  const TypeRencontre& m = JeuDeContraintes->Rencontre;
  // Mode 1 keeps only starts worth more than twice the NonUrgence in the record as read, before
  // this evaluation rewrites it: with 150, a start must exceed 300.
  const std::int64_t seuil = std::clamp<std::int64_t>(2 * std::int64_t{m.NonUrgence}, -Infini, Infini);
  const std::int64_t debut = JeuDeContraintes->DebutSession();
  // The last start that still ends within the session and the day: a session ending at 1500 and a
  // duration of 15 give 1440 - 15 = 1425. A meeting longer than the session makes the loop empty
  // and finds no start.
  const std::int64_t dernier =
      std::min(JeuDeContraintes->FinSession(), std::int64_t{1440}) - std::int64_t{m.Duree};
  std::int64_t meilleure = -Infini, seconde = -Infini;
  std::uint32_t pMeilleure = Aucune, pSeconde = Aucune;
  std::int64_t n = 0;
  for (std::int64_t p = debut; p <= dernier; ++p) {
    const auto place = static_cast<std::uint32_t>(p);
    if (!ValeursPlaces.EstLibre(1, place)) continue;
    const std::int64_t v = ValeursPlaces.Valeur(1, place);
    if (mode == 1 && !(v > seuil)) continue;
    ++n;
    // Increasing starts: a tie keeps the smaller start already held.
    if (v > meilleure) {
      // The old best becomes the second. Values 5, 8, 8 at 600, 601, 602 give 601 as best, then
      // 602 replaces 600 as second, for a gap of 0.
      seconde = meilleure, pSeconde = pMeilleure;
      meilleure = v, pMeilleure = place;
    } else if (v > seconde) {
      seconde = v, pSeconde = place;
    }
  }
  bool resultat = false;
  if (m.Etat == EtatRencontreEchec || m.Etat == EtatRencontreNonPlacee) resultat = pMeilleure < Aucune;
  else if (m.Etat == EtatRencontreVerrouilleSouple || m.Etat == EtatRencontrePlacee) resultat = pMeilleure != m.Place;
  const std::int32_t nonUrgence = CalculerNonUrgence(
      n, pSeconde < Aucune, seconde - meilleure, ResponsablesDeRencontre(BaseCalcul, rencontre).size(), m.Duree,
      TRencontre::ClassePrioriteRencontre(m.VoeuProfesseur, m.VoeuEleve));
  // The record carries the result to the callers; unchanged fields are not written again.
  if (pMeilleure != m.MeilleurePlace) (void)Ecrire(rencontre, "MeilleurePlace", pMeilleure);
  if (nonUrgence != m.NonUrgence) (void)Ecrire(rencontre, "NonUrgence", nonUrgence);
  return resultat;
}

// Visits the meetings of the same session that share the teacher, then those of each responsible,
// until routine answers true. A meeting sharing both can be visited more than once, so routine
// must bear repeats. False means that nothing stopped the visit, or that the meeting could not be
// read.
bool TCalculateurRencontres::PourChaqueRencontreLiee(std::uint32_t rencontre,
                                                     const std::function<bool(std::uint32_t)>& routine,
                                                     bool inclureElle) {
  TypeRencontre m;
  if (!TRencontre::LireArticle(BaseCalcul, rencontre, m)) return false;
  auto visiter = [&](const std::vector<std::uint32_t>& rencontres) {
    TypeRencontre o;
    for (const std::uint32_t n : rencontres) {
      if ((n == rencontre && !inclureElle) || !TRencontre::LireArticle(BaseCalcul, n, o)) continue;
      if (o.PointeurSessionRencontre != m.PointeurSessionRencontre) continue;
      if (routine(n)) return true;
    }
    return false;
  };
  if (visiter(ArticlesReferencantSelonIndex(TRencontre::Table(BaseCalcul), 5, "PointeurProfesseur",
                                            m.PointeurProfesseur)))
    return true;
  for (const std::uint32_t g : ResponsablesDeRencontre(BaseCalcul, rencontre))
    if (visiter(RencontresDeResponsable(BaseCalcul, g))) return true;
  return false;
}

// Collects the meetings linked to this one that overlap it at the given start. Without libreManuel
// a locked one refuses the start and ends the search, leaving conflits possibly incomplete; with
// it, locked meetings are listed like the others.
bool TCalculateurRencontres::RencontresEnConflit(std::uint32_t rencontre, bool libreManuel, std::uint32_t place,
                                                 std::vector<std::uint32_t>& conflits) {
  TypeRencontre m;
  if (!TRencontre::LireArticle(BaseCalcul, rencontre, m)) return false;
  bool refus = false;
  (void)PourChaqueRencontreLiee(rencontre, [&](std::uint32_t n) {
    TypeRencontre o;
    if (!TRencontre::LireArticle(BaseCalcul, n, o) || o.Place >= Aucune) return false;
    if (!Chevauche(o.Place, o.Duree, place, m.Duree)) return false;
    if (!libreManuel && (o.Etat == EtatRencontreVerrouilleDure || o.Etat == EtatRencontreVerrouilleSouple)) {
      refus = true;
      return true;
    }
    // The same meeting can come through the teacher and through a responsible; it must be taken
    // out only once.
    if (std::ranges::find(conflits, n) == conflits.end()) conflits.push_back(n);
    return false;
  });
  return !refus;
}

// Takes the conflicting meetings out of their starts through ChangerEtatEtPlace. That recursion
// stops at one level, because a meeting losing its start needs no room. A refusal does not stop
// the others and undoes nothing here: in Changer the surrounding transaction does that.
bool TCalculateurRencontres::LibererPlace(std::uint32_t rencontre, bool libreManuel, std::uint32_t place,
                                          bool extraire, IChangementRencontre* affichage) {
  std::vector<std::uint32_t> conflits;
  if (!RencontresEnConflit(rencontre, libreManuel, place, conflits)) return false;
  bool tout = true;
  for (const std::uint32_t o : conflits) {
    if (!ChangerEtatEtPlace(o, EtatRencontreNonPlacee, Aucune, affichage, libreManuel)) {
      tout = false;
      continue;
    }
    if (!libreManuel) {
      // Remembers which meeting last pushed o out, for automatic moves only; PreparerSession
      // empties this record.
      JeuDeContraintes->Deplacements[o] = rencontre;
      ++Compteurs.Deplacees;
    }
    // ProchaineRencontre passes over meetings that are not extracted, so one pushed out by the run
    // is extracted to get its turn again.
    if (extraire) (void)ExtraireRencontre(BaseCalcul, o, true);
  }
  return tout;
}

// With ecrire false, the same checks run and nothing is written: the answer says whether the
// change would be accepted. Asking for the state and start already held succeeds without a
// transaction or a notification.
bool TCalculateurRencontres::Changer(std::uint32_t rencontre, std::uint8_t etat, std::uint32_t place,
                                     IChangementRencontre* affichage, bool manuel, bool ecrire) {
  TypeRencontre m;
  TypeSessionRencontre s;
  if (!TRencontre::LireArticle(BaseCalcul, rencontre, m) ||
      !TSessionRencontre::LireArticle(BaseCalcul, m.PointeurSessionRencontre, s))
    return false;
  // A start lies in the session, and in the day whatever the session says.
  if (place != Aucune) {
    // Added in 64 bits so that a huge place cannot wrap round. In a session from 1020 lasting 180,
    // a meeting of 15 fits at 1185 and is refused at 1186.
    const std::int64_t fin = std::int64_t{place} + m.Duree;
    if (place < static_cast<std::uint32_t>(std::max(0, s.DebutSession)) ||
        fin > std::int64_t{s.DebutSession} + s.Duree || fin > 1440)
      return false;
  }
  if (etat == m.Etat && place == m.Place) return true;
  const bool etaitPlacee = TRencontre::EstPlacee(m);
  // Relies on the placed states being consecutive, from hard-locked to placed.
  const bool seraPlacee = etat >= EtatRencontreVerrouilleDure && etat <= EtatRencontrePlacee;
  // A manual change may override locks only while Verrouille() is false; otherwise it obeys the
  // same rules as the run.
  const bool libre = manuel && !Verrouille();
  // The grid was computed for the former situation, so it no longer counts as this meeting's
  // evaluation.
  if (ecrire && (etaitPlacee != seraPlacee || place != m.Place) && Evaluee == rencontre) Evaluee = 0;
  // Changing only the state of a placed meeting, to lock it for instance, needs no room and skips
  // the search for conflicts.
  const bool deplacer = seraPlacee && !(etaitPlacee && place == m.Place);
  // A hard lock keeps the start itself. A soft lock lets the meeting move to another start, but
  // the next test forbids taking it out altogether.
  if (deplacer && etaitPlacee && !libre && m.Etat == EtatRencontreVerrouilleDure) return false;
  if (!seraPlacee && etaitPlacee && !libre &&
      (m.Etat == EtatRencontreVerrouilleDure || m.Etat == EtatRencontreVerrouilleSouple))
    return false;
  if (!ecrire) {
    std::vector<std::uint32_t> conflits;
    return !deplacer || RencontresEnConflit(rencontre, libre, place, conflits);
  }
  // Bit 1 is a passage between placed and not placed, 2 a new state, 4 a new start. Placing a
  // waiting meeting gives 7, locking a placed one where it stands gives 2.
  const std::uint8_t drapeaux = static_cast<std::uint8_t>((etaitPlacee != seraPlacee ? 1 : 0) |
                                                          (etat != m.Etat ? 2 : 0) | (place != m.Place ? 4 : 0));
  // The transaction undoes the base but not these members, which LibererPlace changes as it goes;
  // the copies restore them on a refusal.
  const auto deplacements = JeuDeContraintes->Deplacements;
  const TCompteursCalculRencontres compteurs = Compteurs;
  if (affichage != nullptr) affichage->AvantChangement(rencontre, drapeaux);
  // The meetings in the way and both fields in one transaction: a refusal undoes them all.
  const bool fait = EssayerDansTransaction(BaseCalcul, [&] {
    if (deplacer && !LibererPlace(rencontre, libre, place, !manuel, affichage)) return false;
    return Ecrire(rencontre, "Etat", etat) && Ecrire(rencontre, "Place", place);
  });
  if (!fait) {
    JeuDeContraintes->Deplacements = deplacements;
    Compteurs = compteurs;
    return false;
  }
  // Linked meetings may have gained or lost starts, so their stored best start and urgency need
  // computing again.
  MarquerRencontresLiees(rencontre);
  if (affichage != nullptr) affichage->ApresChangement(rencontre, drapeaux);
  return true;
}

bool TCalculateurRencontres::ChangerEtatEtPlace(std::uint32_t rencontre, std::uint8_t etat, std::uint32_t place,
                                                IChangementRencontre* affichage, bool manuel) {
  return Changer(rencontre, etat, place, affichage, manuel, true);
}

// Does nothing outside a run. Meetings neither extracted nor placed are left out.
void TCalculateurRencontres::MarquerRencontresLiees(std::uint32_t rencontre) {
  if (!EnCalcul) return;
  (void)PourChaqueRencontreLiee(rencontre, [&](std::uint32_t n) {
    TypeRencontre o;
    if (TRencontre::LireArticle(BaseCalcul, n, o) && (o.Extraite != 0 || TRencontre::EstPlacee(o))) Marquer(n);
    return false;
  });
}

void TCalculateurRencontres::MarquerRencontresSession(std::uint32_t session) {
  if (!EnCalcul) return;
  TypeRencontre o;
  for (const std::uint32_t n : TRencontre::RencontresDeSession(BaseCalcul, session))
    if (TRencontre::LireArticle(BaseCalcul, n, o) && (o.Extraite != 0 || TRencontre::EstPlacee(o))) Marquer(n);
}

// The front is read afresh on each turn because the evaluation itself erases from the list; no
// iterator could be kept across it. An interruption leaves the remaining marks in place.
void TCalculateurRencontres::ReevaluerRencontresMarquees(IProgressionCalculRencontres* suivi) {
  while (!RencontresAReevaluer.empty() && !Interrompu(suivi)) {
    const std::uint32_t n = RencontresAReevaluer.front();
    (void)EvaluerRencontre(n);
    // A meeting gone since it was marked leaves the list all the same.
    if (!RencontresAReevaluer.empty() && RencontresAReevaluer.front() == n)
      RencontresAReevaluer.erase(RencontresAReevaluer.begin());
    Signaler(suivi, SuiviReevaluee);
    Traiter();
  }
}

std::int32_t TCalculateurRencontres::NombreRencontresAReevaluer() const {
  return static_cast<std::int32_t>(RencontresAReevaluer.size());
}

// Counts the extracted meetings still to place, failed ones included. With reinitialiser, failed
// meetings return to waiting so that the run tries them again; without it, their state is kept.
std::uint32_t TCalculateurRencontres::PreparerSession(std::uint32_t session, bool reinitialiser) {
  JeuDeContraintes->Deplacements.clear();
  std::uint32_t c = 0;
  TypeRencontre o;
  for (const std::uint32_t n : TRencontre::RencontresDeSession(BaseCalcul, session)) {
    if (!TRencontre::LireArticle(BaseCalcul, n, o) || o.Extraite == 0) continue;
    if (reinitialiser && o.Etat == EtatRencontreEchec && Ecrire(n, "Etat", EtatRencontreNonPlacee))
      o.Etat = EtatRencontreNonPlacee;
    if (o.Etat == EtatRencontreEchec || o.Etat == EtatRencontreNonPlacee) ++c;
  }
  return c;
}

// The number of counted turns before the next re-evaluation: the minimum plus one for each
// extracted waiting meeting with a NonUrgence of 0 or less, up to the maximum.
std::uint32_t TCalculateurRencontres::NombreEntrePartielles(std::uint32_t session) {
  std::int32_t k = MinimumEntrePartielles;
  TypeRencontre o;
  for (const std::uint32_t n : TRencontre::RencontresDeSession(BaseCalcul, session)) {
    if (k >= MaximumEntrePartielles) break;
    if (TRencontre::LireArticle(BaseCalcul, n, o) && o.Extraite != 0 && o.Etat == EtatRencontreNonPlacee &&
        o.NonUrgence <= 0)
      ++k;
  }
  return static_cast<std::uint32_t>(k);
}

// Answers 0 when no wanted meeting is waiting, which ends the placing loop normally. Equal
// urgencies go to the lower number.
std::uint32_t TCalculateurRencontres::ProchaineRencontre(std::uint32_t session) {
  std::uint32_t choisie = 0;
  std::int32_t urgence = 0;
  TypeRencontre o;
  // Record order within equal urgency: the first met keeps its rank.
  for (const std::uint32_t n : TRencontre::RencontresDeSession(BaseCalcul, session)) {
    if (!TRencontre::LireArticle(BaseCalcul, n, o) || o.Extraite == 0 || o.Etat != EtatRencontreNonPlacee ||
        TRencontre::RencontreNonVoulue(o))
      continue;
    if (choisie == 0 || o.NonUrgence < urgence || (o.NonUrgence == urgence && n < choisie)) {
      choisie = n;
      urgence = o.NonUrgence;
    }
  }
  return choisie;
}

// Each turn takes the most urgent meeting, evaluates it, then places it or marks it failed.
// Between turns, marked meetings are re-evaluated in batches rather than after each placement, so
// the order rests on urgencies that may be slightly old; the chosen meeting is always evaluated
// afresh.
void TCalculateurRencontres::PlacerRencontres(std::uint32_t session, IProgressionCalculRencontres* suivi,
                                              bool suivreChaque) {
  // On every way out, an exception included: the list freed and the end notified.
  struct TFin {
    TCalculateurRencontres& C;
    IProgressionCalculRencontres* Suivi;
    ~TFin() {
      C.EnCalcul = false;
      C.RencontresAReevaluer.clear();
      C.RencontresAReevaluer.shrink_to_fit();
      Signaler(Suivi, SuiviFin);
    }
  } fin{*this, suivi};
  const std::uint32_t c = PreparerSession(session, true);
  // Must come before the marking: MarquerRencontresSession and Marquer's other callers do nothing
  // while EnCalcul is false.
  EnCalcul = true;
  RencontresAReevaluer.clear();
  MarquerRencontresSession(session);
  Signaler(suivi, SuiviPas);
  ++Compteurs.ReevaluationsCompletes;
  ReevaluerRencontresMarquees(suivi);
  std::uint32_t i = 0, k = NombreEntrePartielles(session);
  // A quarter of the meetings to place, but not below the minimum: 100 meetings give 25. If k
  // stays at 10, the stops come at j = 10, 20 and 30; the first two are partial and the third is
  // complete, since 30 is no longer below 25.
  const std::uint32_t entreCompletes = std::max<std::uint32_t>(c / 4, MinimumEntreCompletes);
  std::uint32_t j = 0;
  bool arret = false, normale = false;
  for (;;) {
    Traiter();
    if (Interrompu(suivi) || arret) break;
    if (i < k) {
      ++i, ++j;
    } else {
      if (j < entreCompletes) {
        ++Compteurs.ReevaluationsPartielles;
        ReevaluerRencontresMarquees(suivi);
      } else {
        MarquerRencontresSession(session);
        ++Compteurs.ReevaluationsCompletes;
        ReevaluerRencontresMarquees(suivi);
        j = 0;
      }
      k = NombreEntrePartielles(session);
      i = 0;
      if (Interrompu(suivi)) break;
    }
    const std::uint32_t m = ProchaineRencontre(session);
    if (m == 0) {
      // Only running out of waiting meetings leads to the improvement pass; an interruption or a
      // stop at the first failure skips it.
      normale = true;
      break;
    }
    TypeRencontre a;
    (void)TRencontre::LireArticle(BaseCalcul, m, a);
    // Kept before the evaluation rewrites NonUrgence, so that the follower receives the urgency
    // for which the meeting was chosen.
    const std::int32_t urgence = a.NonUrgence;
    bool placee = false;
    (void)EvaluerRencontre(m, 0);
    (void)TRencontre::LireArticle(BaseCalcul, m, a);
    if (a.MeilleurePlace < Aucune) {
      placee = ChangerEtatEtPlace(m, EtatRencontrePlacee, a.MeilleurePlace, nullptr, false);
    } else {
      (void)EvaluerRencontre(m, 1);
      (void)TRencontre::LireArticle(BaseCalcul, m, a);
      // With no start in mode 0, the one found in mode 1 is cleared of the meetings in its way.
      // The evaluation in mode 0 that follows sees the result and may settle on a different start.
      if (a.MeilleurePlace < Aucune) {
        (void)LibererPlace(m, false, a.MeilleurePlace, true, nullptr);
        (void)EvaluerRencontre(m, 0);
        (void)TRencontre::LireArticle(BaseCalcul, m, a);
        if (a.MeilleurePlace < Aucune) placee = ChangerEtatEtPlace(m, EtatRencontrePlacee, a.MeilleurePlace, nullptr, false);
      }
    }
    if (placee) {
      ++Compteurs.Placees;
    } else {
      // A meeting whose start could not be written fails as one that found none.
      (void)ChangerEtatEtPlace(m, EtatRencontreEchec, Aucune, nullptr, false);
      ++Compteurs.Echecs;
      if (ArretAuPremierEchec) arret = true;
    }
    Signaler(suivi, SuiviPas);
    if (suivreChaque && placee && suivi != nullptr) (void)suivi->SignalerRencontrePlacee(m, urgence);
  }
  if (normale) AmeliorerPlacement(session, suivi);
  (void)PreparerSession(session, false);
}

// Failed meetings are tried in every round, the others only in rounds below NombreDeTours and
// never when hard-locked. With NombreDeTours at 2, rounds 0 and 1 may move placed meetings, and
// round 2, if reached, takes only failed ones and is the last.
void TCalculateurRencontres::AmeliorerPlacement(std::uint32_t session, IProgressionCalculRencontres* suivi) {
  for (std::int32_t r = 0;; ++r) {
    bool deplacee = false;
    bool interrompu = false;
    TypeRencontre m;
    for (const std::uint32_t n : TRencontre::RencontresDeSession(BaseCalcul, session)) {
      if (TRencontre::LireArticle(BaseCalcul, n, m)) {
        const bool consideree =
            m.Etat == EtatRencontreEchec || (m.Etat != EtatRencontreVerrouilleDure && r < NombreDeTours);
        // The evaluation stands last because it is costly and writes to the record; m keeps the
        // state from before it, and a is read after it.
        if (consideree && (m.Extraite != 0 || TRencontre::EstPlacee(m)) && !TRencontre::RencontreNonVoulue(m) &&
            EvaluerRencontre(n, 0)) {
          TypeRencontre a;
          (void)TRencontre::LireArticle(BaseCalcul, n, a);
          // For a placed meeting, a true evaluation can also mean that no start was found; it then
          // stays where it is.
          if (a.MeilleurePlace != Aucune) {
            // A meeting not placed takes state 3 with its start: a waiting state never holds a start.
            const bool placee = TRencontre::EstPlacee(m);
            deplacee = placee;
            (void)ChangerEtatEtPlace(n, placee ? m.Etat : EtatRencontrePlacee, a.MeilleurePlace, nullptr, false);
          }
        }
      }
      Signaler(suivi, SuiviAmelioration);
      if (Interrompu(suivi)) {
        interrompu = true;
        break;
      }
    }
    if (!deplacee || interrompu || r + 1 > NombreDeTours) break;
  }
  Signaler(suivi, SuiviPas);
}

// The manual entry: nullptr means success, and a refusal answers code 4 with the meeting. Mode 1
// only checks, writing nothing.
TResultat* TCalculateurRencontres::ChangerEtatEtPlaceRencontre(std::uint32_t rencontre, std::uint8_t etat,
                                                               std::uint32_t place, std::uint8_t mode) {
  if (Changer(rencontre, etat, place, nullptr, true, mode != 1)) return nullptr;
  return Creer<TResultatParCode>(ModuleRencontre, 4, rencontre);
}

// Computes the grid with causes outside causesActives disabled, then lists in increasing order
// those noted at the present start. The list is empty when the start is free, but also when the
// meeting has no start or cannot be evaluated.
std::vector<std::uint32_t> TCalculateurRencontres::CausesDeLaPlace(std::uint32_t rencontre,
                                                                   std::span<const std::uint32_t> causesActives) {
  TypeRencontre m;
  if (!TRencontre::LireArticle(BaseCalcul, rencontre, m) || m.Place >= Aucune) return {};
  TypeDiagnostics desactivees = TypeDiagnostics::Intervalle(0, 63);
  for (const std::uint32_t c : causesActives) desactivees.Exclure(c);
  // The grid is about to hold values under a reduced set of causes, which must not pass for an
  // ordinary evaluation.
  Evaluee = 0;
  if (!JeuDeContraintes->CalculerValeursPlaces(BaseCalcul, rencontre, 0, nullptr, ValeursPlaces, desactivees)) return {};
  std::vector<std::uint32_t> causes;
  if (ValeursPlaces.EstLibre(1, m.Place)) return causes;
  const TypeDiagnostics notees = ValeursPlaces.Causes(1, m.Place);
  for (std::uint32_t c = 0; c < 64; ++c)
    if (notees.Contient(c) && (causesActives.empty() || std::ranges::find(causesActives, c) != causesActives.end()))
      causes.push_back(c);
  return causes;
}

std::vector<std::uint32_t> TCalculateurRencontres::CausesDeLaPlacePourResponsable(std::uint32_t rencontre,
                                                                                  std::uint32_t responsable) {
  TypeRencontre m;
  if (!TRencontre::LireArticle(BaseCalcul, rencontre, m) || m.Place >= Aucune) return {};
  // The grid will hold the values for one responsible only, so it no longer stands for the whole
  // meeting.
  Evaluee = 0;
  if (!JeuDeContraintes->CalculerValeursPlacesResponsable(BaseCalcul, rencontre, responsable, ValeursPlaces))
    return {};
  std::vector<std::uint32_t> causes;
  if (ValeursPlaces.EstLibre(1, m.Place)) return causes;
  const TypeDiagnostics notees = ValeursPlaces.Causes(1, m.Place);
  for (std::uint32_t c = 0; c < 64; ++c)
    if (notees.Contient(c)) causes.push_back(c);
  return causes;
}

// ---- One scheduler per base.
namespace {

// Its address is the key, not its value; verrouCle works the same way.
const char calcCle = 0;
struct TCalculateurBase {
  std::unique_ptr<TCalculateurRencontres> Calculateur;
};
// The locking option of each base, as the program gives it.
struct TVerrouillageRencontres : TContexteApplication::IExtension {
  std::function<bool(std::int32_t numeroBase)> Lire;
};
const char verrouCle = 0;

void LibererCalculateur(TContexteApplication& contexte, std::int32_t numero) {
  if (TCalculateurBase* e = TEtatsParBase<TCalculateurBase>::Trouver(contexte, &calcCle, numero)) {
    // The scheduler slot holds a plain pointer, so it is emptied before the calculator is
    // destroyed.
    if (e->Calculateur != nullptr) InstallerOrdonnanceurRencontres(contexte, numero, nullptr);
    TEtatsParBase<TCalculateurBase>::Retirer(contexte, &calcCle, numero);
  }
}

// Replaces the base's calculator and destroys the former one, so a pointer obtained earlier from
// CalculateurRencontres must not be kept across this call.
TCalculateurRencontres& Refaire(TContexteApplication& contexte, TNetBase* base) {
  const std::int32_t numero = base->GetNumero();
  TCalculateurBase& e = TEtatsParBase<TCalculateurBase>::Obtenir(contexte, &calcCle, numero);
  if (e.Calculateur != nullptr) InstallerOrdonnanceurRencontres(contexte, numero, nullptr);
  e.Calculateur = std::make_unique<TCalculateurRencontres>(base, CreerJeuDeContraintesRencontres());
  e.Calculateur->TraiterMessagesEnAttente = [c = &contexte] { TraiterMessagesEnAttenteDonnees(c); };
  // The function is copied into the calculator: an option installed later reaches only calculators
  // built after it.
  if (auto* v = static_cast<TVerrouillageRencontres*>(contexte.Extension(&verrouCle)); v != nullptr && v->Lire)
    e.Calculateur->Verrouillage = [lire = v->Lire, numero] { return lire(numero); };
  InstallerOrdonnanceurRencontres(contexte, numero, e.Calculateur.get());
  return *e.Calculateur;
}

}  // namespace

// Null without a base or a context. The stored calculator serves only if it was built on this very
// base object; another object under the same number gets a new one.
TCalculateurRencontres* CalculateurRencontres(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  TContexteApplication& contexte = *base->Contexte();
  if (TCalculateurBase* e = TEtatsParBase<TCalculateurBase>::Trouver(contexte, &calcCle, base->GetNumero());
      e != nullptr && e->Calculateur != nullptr && e->Calculateur->Base() == base)
    return e->Calculateur.get();
  return &Refaire(contexte, base);
}

void InstallerCalculateurRencontres(TContexteApplication& contexte,
                                    std::function<bool(std::int32_t numeroBase)> verrouillage) {
  auto v = std::make_unique<TVerrouillageRencontres>();
  v->Lire = std::move(verrouillage);
  // Stored before the registration, so that the calculators it creates find the locking option.
  contexte.DefinirExtension(&verrouCle, std::move(v));
  TObjetParBase objet;
  objet.Moment = MomentObjetParBase::BasePrincipale;
  objet.Creer = [](TContexteApplication& c, std::int32_t numero) {
    // When the base does not exist yet nothing is built; CalculateurRencontres builds the
    // calculator at the first request.
    if (TNetBase* base = c.BaseExistante(numero)) (void)Refaire(c, base);
  };
  objet.Liberer = &LibererCalculateur;
  EnregistrerObjetParBase(contexte, std::move(objet));
}

}  // namespace brevanor
