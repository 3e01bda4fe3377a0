/*
 * Rates every place of a session for a council, turns the place values into start values, and uses
 * them to place the councils one after another. The public run first resets the failed councils,
 * then repeatedly evaluates all remaining candidates, picks the one with the smallest key and
 * records its best start or its failure. An evaluation works on shared state: it sets the council
 * under evaluation and the session, refills the value tables with zeros, applies bans and
 * penalties, then reduces the tables to starts, so these steps must keep their order. The strict
 * table is optional and leaves out conflicts that the normal table counts.
 */
#include "engine/constraints/councils/CalculConseils.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/objects/Mathematique.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/SourceCours.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor {

namespace {
// The places first to first + nombre - 1 kept within the session's places [0, places).
struct TPlageConseil {
  std::uint32_t Debut = 0;
  std::uint32_t Fin = 0;  // excluded
};
// The end is computed in 64 bits before it is cut to places, so a long range cannot wrap. With 40
// places, first 35 and count 10 give 35 to 40, end excluded; a start at or past 40 gives the empty
// range.
TPlageConseil conseilsBorner(std::uint64_t premiere, std::uint64_t nombre, std::uint32_t places) {
  if (premiere >= places || nombre == 0) return {};
  return {static_cast<std::uint32_t>(premiere), static_cast<std::uint32_t>(std::min<std::uint64_t>(premiere + nombre, places))};
}
// Both bounds are inclusive, hence the + 1: places 3 to 5 count 3. The subtraction is widened
// first so that a range over all 32-bit numbers does not give a count of 0. Reversed bounds mean
// no place at all.
TPlageConseil conseilsBornerIndispo(const TIndisponibiliteConseilMoteur& i, std::uint32_t places) {
  if (i.Derniere < i.Premiere) return {};
  return conseilsBorner(i.Premiere, std::uint64_t{i.Derniere} - i.Premiere + 1, places);
}
bool conseilsPlace(const TCoursMoteur& c) { return c.Etat != EtatEnEchec && c.Etat != EtatNonPlace; }
std::int32_t conseilsAjouter(std::int32_t valeur, std::int32_t montant) {
  (void)TMethodesMathematique::AjouterSature(valeur, montant);  // the flag repeats the value
  return valeur;
}
}  // namespace

// The smallest key is placed first. The rounded natural logarithm of the number of starts
// dominates, each step weighing 100 million; values and the exact count separate councils within a
// step. With all values 0, one start gives -999999999 and twenty starts (logarithm rounded to 3)
// give -699999980, so the council with one start goes first.
std::int32_t CleConseil(std::uint32_t nombreDebuts, std::int32_t meilleure, std::int32_t seconde) {
  if (nombreDebuts == 0) return ValeurConseilInterdite;
  const std::int64_t r = std::lround(std::log(static_cast<double>(nombreDebuts)));
  std::int64_t cle = (r - 10) * 100000000LL - std::int64_t{meilleure} * 100000 + nombreDebuts;
  // With a single start, seconde still holds the forbidden marker and must stay out of the key.
  if (nombreDebuts > 1) cle += std::int64_t{seconde} - std::int64_t{meilleure} * 100;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(cle)));
}

// Replaces v[i], the value of one place, by the sum over the duree places starting there. It works
// in place, so calls must go through i in ascending order with the same precedente, which carries
// the value of place i - 1 from before it was overwritten. Places from i onwards are still
// untouched.
void ValeurDebutConseil(std::span<std::int32_t> v, std::uint32_t i, std::int32_t& precedente, std::uint32_t duree,
                        std::uint32_t p) {
  const std::uint64_t d = std::max<std::uint32_t>(duree, 1), n = v.size();
  if (p == 0 || i >= n) return;
  // A council may not run over the end of its day or of the session. With 10 places a day and a
  // duration of 3, offsets 8 and 9 are forbidden as starts. A duration of 0 counts as 1.
  if (d > p || i % p > p - d || i + d > n) {
    v[i] = ValeurConseilInterdite;
    return;
  }
  std::int32_t somme = 0;
  // Sliding sum: the previous start's sum, less the place that leaves, plus the place that enters.
  // For duration 2 and values 0, -1, -2, start 0 gives -1, then start 1 gives -2 + (-1 - 0) = -3.
  // The first place of a day, or one following a forbidden place, has no usable previous sum and
  // is added up afresh.
  if (i % p != 0 && precedente != ValeurConseilInterdite) {
    const std::int32_t dernier = v[i + d - 1], avant = v[i - 1];
    // The place that left was allowed, so a forbidden previous sum comes from a place still inside
    // this window, and this start is forbidden too.
    if (dernier == ValeurConseilInterdite || avant == ValeurConseilInterdite) {
      somme = ValeurConseilInterdite;
    } else {
      const std::int64_t ecart = std::int64_t{avant} - precedente;
      somme = conseilsAjouter(dernier, static_cast<std::int32_t>(std::clamp<std::int64_t>(ecart, -2147483646, 2147483646)));
    }
  } else {
    for (std::uint64_t k = i; k < i + d && somme != ValeurConseilInterdite; ++k) somme = conseilsAjouter(somme, v[k]);
  }
  precedente = v[i];
  v[i] = somme;
}

// The limit shrinks as the depth grows: 4, 2, then 1 without the solver option, 3 then 1 with it.
std::uint32_t LimiteDeplacementsConseils(std::uint32_t profondeur, std::uint8_t options) {
  if ((options & OptionConseilsSolveur) != 0) return profondeur <= 1 ? 3 : 1;
  return profondeur <= 1 ? 4 : profondeur == 2 ? 2 : 1;
}

TCalculConseils::TCalculConseils(ISourceCours& cours, ISourceConseils& conseils, INiveauxResolutionConseils& niveaux,
                                 TContexteApplication* contexte)
    : Cours(cours), Conseils(conseils), Niveaux(niveaux), Contexte(contexte) {}

// Zero disables the evaluation: the tables are then empty and no start is found. It also shields
// the divisions of days into places from a day length of 0.
std::uint32_t TCalculConseils::PlacesSession() const {
  if (Sess.DureeParJour == 0 || Sess.PlacesDansSession > PlaceAucuneConseil) return 0;
  return Sess.PlacesDansSession;
}

std::vector<std::int32_t> TCalculConseils::CreerValeursConseil(std::uint8_t octet) const {
  TValeursConseil v{std::vector<std::int32_t>(PlacesSession())};
  InitialiserValeursConseil(v, octet);
  return std::move(*v);
}

// The byte is copied into all four bytes of each value, so octet 1 gives 16843009 and not 1; 0
// gives 0 and 255 gives -1.
void TCalculConseils::InitialiserValeursConseil(TValeursConseil& valeurs, std::uint8_t octet) {
  if (valeurs && !valeurs->empty()) std::memset(valeurs->data(), octet, valeurs->size() * sizeof(std::int32_t));
}

bool TCalculConseils::DansObstacles(std::uint32_t cours) const {
  return ObstaclesConseil && std::ranges::binary_search(*ObstaclesConseil, cours);
}

// Keeps the list sorted and without duplicates, which the binary search of DansObstacles relies
// on. Does nothing while no list is open.
void TCalculConseils::AjouterObstacle(std::uint32_t cours) {
  if (!ObstaclesConseil) return;
  const auto it = std::ranges::lower_bound(*ObstaclesConseil, cours);
  if (it == ObstaclesConseil->end() || *it != cours) ObstaclesConseil->insert(it, cours);
}

// The first readable relation that links this teacher to the council decides; a teacher without
// one is not mandatory.
bool TCalculConseils::ProfesseurObligatoire(std::uint32_t conseil, std::uint32_t professeur) {
  for (std::uint32_t r : Cours.RelationsDuCours(conseil)) {
    TRelationMoteur rel;
    if (Cours.LireRelation(r, rel) && rel.Genre == GenreMoteurProfesseur && rel.Ressource == professeur)
      return Conseils.RessourceObligatoire(r);
  }
  return false;
}

// Adds bans and penalties to tables that EvaluerConseil has just zeroed. The strict table takes
// part only when it has the session's size; it is spared the holidays and the bans coming from
// other councils, except for the simultaneous limit reached without the obstacles.
void TCalculConseils::CalculerValeursConseil() {
  const std::uint32_t n = PlacesSession(), p = Sess.DureeParJour;
  if (!ValeursPlacesConseil || ValeursPlacesConseil->size() != n) return;
  std::vector<std::int32_t>& normales = *ValeursPlacesConseil;
  std::vector<std::int32_t>* strictes =
      ValeursStrictesConseil && ValeursStrictesConseil->size() == n ? &*ValeursStrictesConseil : nullptr;
  auto interdire = [&](TPlageConseil plage, bool lesDeux) {
    for (std::uint32_t i = plage.Debut; i < plage.Fin; ++i) {
      normales[i] = ValeurConseilInterdite;
      if (lesDeux && strictes) (*strictes)[i] = ValeurConseilInterdite;
    }
  };
  auto penaliser = [&](TPlageConseil plage, std::int32_t montant) {
    for (std::uint32_t i = plage.Debut; i < plage.Fin; ++i) {
      normales[i] = conseilsAjouter(normales[i], montant);
      if (strictes) (*strictes)[i] = conseilsAjouter((*strictes)[i], montant);
    }
  };
  const std::uint32_t c = Evalue, s = Session;

  // Public holidays forbid their session day in the normal values only.
  double date = Sess.DateDebut;
  const std::uint32_t jours = Conseils.NombreJoursOuvresEntre(Sess.DateDebut, Sess.DateFin);
  // Index d counts working days only, while date runs over the calendar. If the session starts on
  // a Friday and the weekend is not worked, d = 1 is Monday and covers places p to 2p - 1. The
  // skip stops after 7 days, so a calendar without working days cannot hang it.
  for (std::uint64_t d = 0; d < jours && d * p < n; ++d) {
    for (int k = 0; k < 7 && !Conseils.EstJourOuvre(date); ++k) date += 1;
    if (Conseils.EstJourFerie(date)) interdire(conseilsBorner(d * p, p, n), false);
    date += 1;
  }
  for (const TIndisponibiliteConseilMoteur& i : Conseils.IndisponibilitesConseil(s, c))
    interdire(conseilsBornerIndispo(i, n), true);

  // Obstacles are the courses already met as conflicts of the president or of a mandatory
  // resource. They serve only the strict count of simultaneous councils, so the list is opened
  // only when there is both a limit and a strict table.
  if (Sess.NbMaxConseils != 0 && strictes)
    ObstaclesConseil.emplace();
  else
    ObstaclesConseil.reset();

  // The president: his other placed councils (normal values only), his unavailabilities.
  if (const std::uint32_t president = Conseils.PresidentConseil(c); president != 0) {
    for (std::uint32_t k : Conseils.ConseilsDuPresident(s, president)) {
      TCoursMoteur autre;
      if (k == c || !Cours.LireCours(k, autre) || !conseilsPlace(autre)) continue;
      AjouterObstacle(k);
      interdire(conseilsBorner(autre.Place, autre.Duree, n), false);
    }
    for (const TIndisponibiliteConseilMoteur& i : Conseils.IndisponibilitesParticipant(s, ParticipantPresident, president))
      interdire(conseilsBornerIndispo(i, n), true);
  }

  // Participants: a teacher who is not a mandatory resource only costs.
  for (const TParticipantConseilMoteur& part : Conseils.ParticipantsConseil(c)) {
    const bool interdit = part.Genre != ParticipantProfesseur || ProfesseurObligatoire(c, part.Numero);
    for (const TIndisponibiliteConseilMoteur& i : Conseils.IndisponibilitesParticipant(s, part.Genre, part.Numero)) {
      if (interdit)
        interdire(conseilsBornerIndispo(i, n), true);
      else
        penaliser(conseilsBornerIndispo(i, n), PenaliteConseilGenante);
    }
  }

  // Resources of the council over the year.
  for (std::uint32_t r : Cours.RelationsDuCours(c)) {
    TRelationMoteur rel;
    if (!Cours.LireRelation(r, rel) || (rel.Domaine & MotAnnee) == 0) continue;
    const bool m = Conseils.RessourceObligatoire(r);
    if (rel.Genre == GenreMoteurProfesseur)
      for (const TIndisponibiliteConseilMoteur& i :
           Conseils.IndisponibilitesParticipant(s, ParticipantProfesseur, rel.Ressource)) {
        if (m)
          interdire(conseilsBornerIndispo(i, n), true);
        else
          penaliser(conseilsBornerIndispo(i, n), PenaliteConseilGenante);
      }
    const std::uint8_t liens = rel.Genre == GenreMoteurSalle ? 0 : LiensMembres | LiensClasse;
    ParcourirRessourcesLiees(Cours, rel.Genre, rel.Ressource, liens, [&](const TRessourceLiee& lie) {
      // Ordinary courses are handled first, councils second. Father courses, courses not placed
      // and the evaluated council itself are left out.
      for (const bool conseils : {false, true})
        for (std::uint32_t rk : Cours.RelationsDeRessource(lie.Genre, lie.Numero)) {
          TRelationMoteur relK;
          TCoursMoteur k;
          if (!Cours.LireRelation(rk, relK) || (relK.Domaine & MotAnnee) == 0 || relK.Cours == c ||
              !Cours.LireCours(relK.Cours, k))
            continue;
          if ((k.StatutCours == StatutConseil) != conseils || k.StatutCours > StatutPermanence) continue;
          if (!conseilsPlace(k) || k.Parente == ParentePere) continue;
          if (m) AjouterObstacle(k.Numero);
          for (const TOccupationSession& o : Conseils.OccupationsDansSession(s, k.Numero)) {
            const bool h = conseils || o.Genant;
            const TPlageConseil plage = conseilsBorner(o.Premiere, o.Nombre, n);
            // A hindering occupation of a mandatory resource forbids the places, in both tables
            // for an ordinary course but only in the normal one for another council. Otherwise it
            // costs: the hindering penalty if the resource is optional, the mandatory penalty if
            // the course does not hinder, the lowest case being neither.
            if (h && m)
              interdire(plage, !conseils);
            else
              penaliser(plage, h ? PenaliteConseilGenante : m ? PenaliteConseilObligatoire : PenaliteConseilAutre);
          }
        }
      return false;
    });
  }

  // Simultaneous councils.
  if (Sess.NbMaxConseils != 0) {
    // This count must follow the president and resource steps, which fill the obstacles. With a
    // limit of 2 and three councils on a place, two of them obstacles, tous is 3 and horsObstacles
    // is 1: the place is forbidden in the normal table only.
    std::vector<std::uint32_t> tous(n), horsObstacles(n);
    for (std::uint32_t k : Conseils.ConseilsDeSession(s)) {
      TCoursMoteur autre;
      if (k == c || !Cours.LireCours(k, autre) || !autre.EstPlace()) continue;
      const bool compte = strictes && !DansObstacles(k);
      const TPlageConseil plage = conseilsBorner(autre.Place, autre.Duree, n);
      for (std::uint32_t i = plage.Debut; i < plage.Fin; ++i) {
        ++tous[i];
        if (compte) ++horsObstacles[i];
      }
    }
    for (std::uint32_t i = 0; i < n; ++i) {
      if (strictes && horsObstacles[i] >= Sess.NbMaxConseils)
        interdire({i, i + 1}, true);
      else if (tous[i] >= Sess.NbMaxConseils)
        interdire({i, i + 1}, false);
    }
  }
  ObstaclesConseil.reset();
}

// Consumes the place values: afterwards both tables hold start values. The first of equal starts
// wins, and a tie also fills seconde: sums -3, 0, 0 give three starts, best start 1, best 0 and
// second 0.
void TCalculConseils::EvaluerDebutsConseil(std::uint32_t& nombreDebuts, std::uint32_t& meilleurDebut,
                                           std::int32_t& meilleure, std::int32_t& seconde) {
  meilleure = seconde = ValeurConseilInterdite;
  meilleurDebut = PlaceAucuneConseil;
  nombreDebuts = 0;
  TCoursMoteur conseil;
  Cours.LireCours(Evalue, conseil);
  const std::uint32_t p = Sess.DureeParJour;
  if (ValeursPlacesConseil) {
    std::int32_t prec = 0;
    for (std::uint32_t i = 0; i < ValeursPlacesConseil->size(); ++i) {
      ValeurDebutConseil(*ValeursPlacesConseil, i, prec, conseil.Duree, p);
      const std::int32_t v = (*ValeursPlacesConseil)[i];
      if (v == ValeurConseilInterdite) continue;
      ++nombreDebuts;
      if (v > meilleure) {
        seconde = meilleure;
        meilleure = v;
        meilleurDebut = i;
      } else if (v > seconde) {
        seconde = v;
      }
    }
  }
  if (ValeursStrictesConseil) {
    std::int32_t prec = 0;
    for (std::uint32_t i = 0; i < ValeursStrictesConseil->size(); ++i)
      ValeurDebutConseil(*ValeursStrictesConseil, i, prec, conseil.Duree, p);
  }
}

// A normal table already present on entry stays filled with the start values for the caller;
// otherwise it lives only for this call. The strict table is refilled only if the caller has
// created it.
TEvaluationConseil TCalculConseils::EvaluerConseil(std::uint32_t conseil) {
  Evalue = conseil;
  if (!Conseils.LireSession(Session, Sess)) Sess = {};
  const std::uint32_t n = PlacesSession();
  const bool cree = !ValeursPlacesConseil;
  ValeursPlacesConseil.emplace(n, 0);
  if (ValeursStrictesConseil) ValeursStrictesConseil->assign(n, 0);
  CalculerValeursConseil();
  TEvaluationConseil e;
  std::int32_t meilleure = 0, seconde = 0;
  EvaluerDebutsConseil(e.NombreDebuts, e.MeilleurePlace, meilleure, seconde);
  e.Cle = CleConseil(e.NombreDebuts, meilleure, seconde);
  if (cree) ValeursPlacesConseil.reset();
  return e;
}

void TCalculConseils::MemoriserMeilleurePlace(TMappingCardinalCardinal& meilleures, std::uint32_t conseil) {
  meilleures.Affecter(conseil, EvaluerConseil(conseil).MeilleurePlace);
}

bool TCalculConseils::PlacerConseil(std::uint32_t conseil, std::uint8_t etat, std::uint32_t place) {
  TraiterMessagesEnAttenteDonnees(Contexte);
  TCoursMoteur c;
  if (!Cours.LireCours(conseil, c)) return false;
  return Conseils.ModifierEtatPlaceEtDureeConseil(conseil, etat, place, c.Duree);
}

// Failed councils go back to unplaced because ConseilLePlusContraint accepts no other state.
// Placed ones keep their place, and councils not extracted are left alone.
void TCalculConseils::ReinitialiserConseils() {
  for (std::uint32_t k : Conseils.ConseilsDeSession(Session)) {
    TCoursMoteur c;
    if (!Cours.LireCours(k, c) || !c.EstExtrait) continue;
    if (c.Etat == EtatEnEchec) Conseils.EcrireEtatDirect(k, EtatNonPlace);
    Conseils.EcrireRaisonEchec(k, 0);
  }
}

// Each candidate is evaluated again on every call, since a council placed in between changes the
// values of the others. Its best start is stored in meilleures for PlacerConseils. Returns 0 when
// no candidate remains; equal keys go to the first in parentage, then number order.
std::uint32_t TCalculConseils::ConseilLePlusContraint(TMappingCardinalCardinal& meilleures,
                                                      std::span<const std::uint32_t> exclus) {
  // The unplaced extracted councils of the domain, in the order of the course index on
  // (status, domain, extracted, state, parentage).
  std::vector<std::pair<std::uint8_t, std::uint32_t>> candidats;
  for (std::uint32_t k : Cours.TousLesCours()) {
    TCoursMoteur c;
    if (Cours.LireCours(k, c) && c.StatutCours == StatutConseil && c.DansDomaine && c.EstExtrait &&
        c.Etat == EtatNonPlace && std::ranges::find(exclus, k) == exclus.end())
      candidats.emplace_back(c.Parente, k);
  }
  std::ranges::sort(candidats);
  std::uint32_t choix = 0;
  std::int32_t plusPetite = 0;
  for (const auto& [parente, k] : candidats) {
    bool extrait = false;
    if (!Conseils.ConseilDansSession(Session, k, extrait) || !extrait) continue;
    const TEvaluationConseil e = EvaluerConseil(k);
    meilleures.Affecter(k, e.MeilleurePlace);
    if (choix == 0 || e.Cle < plusPetite) {
      choix = k;
      plusPetite = e.Cle;
    }
  }
  return choix;
}

void TCalculConseils::PlacerConseils(IAvancementConseils* avancement) {
  TMappingCardinalCardinal meilleures;
  // A council whose order was refused stays unplaced: it is not chosen again in this run.
  std::vector<std::uint32_t> refuses;
  while (avancement == nullptr || !avancement->EstInterrompu()) {
    const std::uint32_t k = ConseilLePlusContraint(meilleures, refuses);
    if (k == 0) break;
    const std::uint32_t a = meilleures.Valeur(k);
    // A council without any allowed start is recorded as failed, which takes it out of the
    // candidates just as a placement does.
    const bool place = a == PlaceAucuneConseil ? PlacerConseil(k, EtatEnEchec, PlaceAucuneConseil)
                                               : PlacerConseil(k, EtatPose, a);
    if (!place) refuses.push_back(k);
    if (avancement != nullptr) avancement->SignalerAvancement();
  }
}

// Dropping the normal table makes each evaluation of the run create and release its own. The
// solver step comes after the placement because it takes up the councils left in failure; an
// interruption skips it, but phase 5 is still reported.
void TCalculConseils::CalculerConseils(IAvancementConseils* avancement, std::uint8_t options) {
  ValeursPlacesConseil.reset();
  ReinitialiserConseils();
  if (avancement != nullptr) avancement->SignalerPhase(1, true);
  PlacerConseils(avancement);
  IInterruptibleConseils* interruption = avancement != nullptr ? avancement->Interruptible() : nullptr;
  if ((options & OptionConseilsSolveur) != 0 && (interruption == nullptr || !interruption->Interrompu())) {
    if (avancement != nullptr) avancement->SignalerPhase(4, true);
    ResoudreConseilsEnEchec(avancement != nullptr ? avancement->Suivi() : nullptr, options);
  }
  if (avancement != nullptr) avancement->SignalerPhase(5, true);
}

}  // namespace brevanor
