/*
 * Decides whether one course, taken alone, can be placed on each set of weeks it covers, and on
 * failure records which rules are at fault. The course must be prepared first: its weeks are cut
 * into types, and each type gathers unavailability marks into two grids of place words, one for
 * week A and one for week B. The check then scans a grid for a long enough run of steps; a failed
 * scan records a failure and retries with fewer rules, each retry recording its own. Separately, a
 * small table enumerates the sets of working days without two consecutive days.
 */
#include "engine/verifier/CoursVerificateur.h"

#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "engine/verifier/Verificateur.h"

namespace brevanor {

namespace {

// Marks of a place word that refuse a course: the resources' unavailabilities, the course's.
constexpr std::uint32_t coursMasqueRessources = CaseUniforme | CaseDispoGenre0;  // bits 27, 28
constexpr std::uint32_t coursMasqueCours = CaseDispoGenre4 | CaseDispoGenre2;    // bits 25, 30

std::uint32_t coursMasque(std::int32_t genre) {
  switch (genre) {
    case 1: return coursMasqueRessources;
    case 2: return coursMasqueCours;
    case 3: return coursMasqueRessources | coursMasqueCours;
    // With no mark to test, a search of kind 0 is limited only by free half-days, day bounds and
    // the half-board or break rules asked for.
    default: return 0;
  }
}

}  // namespace

// ---- Day pairs.

TCombi2Jours::TCombi2Jours(std::uint8_t joursTravailles) {
  Masques[7] = joursTravailles;
  Parcourir(0, 0, joursTravailles);
  Dernier = -1;
  while (Dernier + 1 < 7 && Masques[Dernier + 1] != 0) ++Dernier;
}

// Takes or leaves each day in turn, taking it first, so a set is reached before its subsets, which
// are then dropped. Monday to Friday keeps 10101, 01001, 01010 and 10010, Monday being the lowest
// bit; seven working days give exactly seven sets, which fill the slots before the eighth.
void TCombi2Jours::Parcourir(std::uint32_t jour, std::uint8_t ensemble, std::uint8_t travailles) {
  if (jour > 6) {
    // Into bits of working-day rank.
    std::uint8_t masque = 0;
    // With Wednesday off, Thursday is the third working day and gets bit 2 rather than bit 3.
    std::uint32_t rang = 0;
    for (std::uint32_t d = 0; d < 7; ++d) {
      if ((travailles >> d & 1) == 0) continue;
      if ((ensemble >> d & 1) != 0) masque = static_cast<std::uint8_t>(masque | 1u << rang);
      ++rang;
    }
    // A zero entry marks the end of the table, so the empty set must not be stored.
    if (masque == 0) return;
    std::int32_t n = 0;
    while (n < 7 && Masques[n] != 0) ++n;
    for (std::int32_t i = 0; i < n; ++i) {
      if ((masque & ~Masques[i]) == 0) return;  // contained in a kept set
      if ((Masques[i] & ~masque) == 0) {        // holds a kept set: takes its place
        Masques[i] = masque;
        return;
      }
    }
    if (n < 7) Masques[n] = masque;
    return;
  }
  const bool travaille = (travailles >> jour & 1) != 0;
  if (travaille) {
    // Neighbours are judged on calendar days, not on ranks: with Wednesday off, Tuesday and
    // Thursday may both be taken.
    const bool veille = jour > 0 && (travailles >> (jour - 1) & 1) != 0 && (ensemble >> (jour - 1) & 1) != 0;
    const bool lundi = jour == 6 && (travailles & 1) != 0 && (ensemble & 1) != 0;
    if (!veille && !lundi) Parcourir(jour + 1, static_cast<std::uint8_t>(ensemble | 1u << jour), travailles);
  }
  Parcourir(jour + 1, ensemble, travailles);
}

bool TCombi2Jours::CombinaisonJoursSuivante(std::int32_t& curseur) const {
  // Resetting the cursor lets the caller start another pass. Without working days Dernier is -1,
  // so the first call already returns false.
  if (curseur < -1 || curseur >= Dernier) {
    curseur = -1;
    return false;
  }
  ++curseur;
  return true;
}

std::uint8_t TCombi2Jours::CombinaisonJours(std::int32_t indice) const {
  return indice >= 0 && indice <= Dernier ? Masques[indice] : 0;
}

// ---- The course check.

ISourceCoursVerificateur::~ISourceCoursVerificateur() = default;

TVTypeDomaineCours::TVTypeDomaineCours(TVCoursDeSessionCours* cours, const TypeDomaineHebdomadaire& semaines)
    : TVElementDeCoursDeSession(cours, genrev::TypesDomaineCours), SemainesT(semaines) {
  const TVerificateur* v = cours != nullptr ? cours->Verificateur() : nullptr;
  const std::uint32_t n = v != nullptr ? v->Parametres().GrilleMoteur.Dimensions.NombrePlaces : 0;
  for (auto& g : Grilles) g.assign(n, 0);
}

void TVTypeDomaineCours::Remplir(ISourceCoursVerificateur& source) {
  TVCoursDeSessionCours* c = CoursSession();
  source.IndisponibilitesCours(SemainesT, Grilles);
  std::vector<TRessourceCoursVerifie> ressources;
  source.RessourcesDuCours(SemainesT, ressources);
  const TypeDomaineHebdomadaire semainesA = SemainesT & source.DomaineFrequence(1);
  const TypeDomaineHebdomadaire semainesB = SemainesT & source.DomaineFrequence(2);
  std::vector<TIndisponibiliteVerifiee> enregistrements;
  for (const TRessourceCoursVerifie& r : ressources) {
    // A group is not noted on the course either, so a course with only groups and rooms is checked
    // without the half-board rule.
    if (r.Groupe) continue;
    if (c->EstQuinzaine()) {
      enregistrements.clear();
      source.DisponibilitesRessource(r, enregistrements);
      for (const TIndisponibiliteVerifiee& e : enregistrements) {
        for (std::int32_t g = 0; g < 2; ++g) {
          // A record marks a week's grid only if it shares at least one week with that half of the
          // type; one covering both kinds of week marks both grids.
          if ((e.Semaines & (g == 0 ? semainesA : semainesB)).EstVide()) continue;
          auto& grille = Grilles[g];
          for (std::uint32_t p = e.PremierePlace; p <= e.DernierePlace && p < grille.size(); ++p) grille[p] |= e.Drapeaux;
        }
      }
    } else {
      source.IndisponibilitesRessource(r, SemainesT, Grilles);
    }
    c->NoterRessource(r.Salle, r.Classe);
  }
}

bool TVTypeDomaineCours::Chercher(std::int32_t g, bool h, std::int32_t t, bool b) const {
  const TVCoursDeSessionCours* c = CoursSession();
  const TVerificateur* v = c->Verificateur();
  const TParametresVerificateur& p = v->Parametres();
  const std::uint32_t pasJour = p.GrilleMoteur.Dimensions.PlacesParJour, duree = c->Duree();
  if (pasJour == 0 || duree == 0) return false;
  const std::uint32_t masque = coursMasque(t);
  const auto& grille = Grilles[g == 1 ? 1 : 0];
  const std::uint32_t dernier = static_cast<std::uint32_t>(p.DernierePlace);
  std::uint32_t suite = 0;
  for (std::uint32_t i = 0; i <= dernier && i < grille.size(); ++i) {
    if (PlaceDansDemiJourneeLibre(p.GrilleMoteur, i) || (grille[i] & masque) != 0) {
      suite = 0;
      continue;
    }
    // The run restarts at 1 on the first step of a day, so it cannot span two days. It is not
    // reset when a rule below refuses it: the next step then tries the start one place later.
    suite = i % pasJour == 0 ? 1 : suite + 1;
    if (suite < duree) continue;
    const std::uint32_t debut = i + 1 - duree, jour = debut / pasJour, pas = debut % pasJour;
    // Refuses a run that overlaps the half-board window. With a window from step 8 to step 10 and
    // a duration of 2, starts 7, 8 and 9 are refused, while 6 and 10 pass.
    if (h && jour < p.GrilleMoteur.JourDemiPension.size() && p.GrilleMoteur.JourDemiPension[jour] &&
        pas < p.FinDemiPensionAuPlusTot && pas + duree > p.DebutDemiPensionAuPlusTard)
      continue;
    if (b) {
      const std::uint32_t matin = v->PlaceInterClasseDemiJournee(0), soir = v->PlaceInterClasseDemiJournee(1);
      // A break counts only strictly inside the run: for a break at step 4 and a duration of 2,
      // start 3 is refused, but starts 2 and 4 pass.
      if ((matin > pas && matin < pas + duree) || (soir > pas && soir < pas + duree)) continue;
    }
    return true;
  }
  return false;
}

bool TVTypeDomaineCours::ChercherPlace(std::int32_t g, bool h, std::int32_t t, bool b) {
  if (Chercher(g, h, t, b)) return true;
  TypeDiagnostics d;
  if (b) d.Inclure(DiagRecreation);
  if (h) d.Inclure(DiagDemiPensionPasDeService);
  if (!h && !b) d.Inclure(DiagOccupe);
  if (t == 1 || t == 3)
    d = d | TypeDiagnostics::De({DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
                                 DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteDureRessource});
  if (t == 2 || t == 3) d = d | TypeDiagnostics::De({DiagIndisponibiliteSoupleCours, DiagIndisponibiliteCours});
  TVCoursDeSessionCours* c = CoursSession();
  TVEchec* echec = CreerElement<TVEchec>(c->Verificateur(), d);
  // Recorded before narrowing, so the broad failure precedes the more precise ones.
  echec->Domaine = SemainesT;
  c->RemplirEchecCours(*echec);
  Affiner(g, h, t, b);
  return false;
}

void TVTypeDomaineCours::Affiner(std::int32_t g, bool h, std::int32_t t, bool b) {
  // Each call below records its own failure when it fails, and narrows it in turn. The
  // search with the resources' unavailabilities alone is the last narrowing of a search that
  // had both kinds: without any kind the failure is already the narrowest.
  if (t == 0 || ((h || b) && ChercherPlace(g, false, t, false))) {
    if (t != 3) return;
    // The unavailabilities alone leave a place here, so the half-board or break rule takes part in
    // the failure. The combinations are tried one after another, and the chain stops at the first
    // that fails, since that call has already narrowed itself.
    if (h && b) {
      if (ChercherPlace(g, true, t, false) && ChercherPlace(g, false, t, true) && ChercherPlace(g, true, 0, true) &&
          ChercherPlace(g, true, 2, true))
        (void)ChercherPlace(g, true, 1, true);
    } else if (h || b) {
      if (ChercherPlace(g, h, 0, b) && ChercherPlace(g, h, 2, b)) (void)ChercherPlace(g, h, 1, b);
    }
    return;
  }
  // Reached when neither extra rule was asked for, or when the unavailabilities fail without them.
  // If both calls succeed, neither kind is enough alone and the failure naming both stands.
  if (t == 3 && ChercherPlace(g, h, 2, b)) (void)ChercherPlace(g, h, 1, b);
}

TVCoursDeSessionCours::TVCoursDeSessionCours(TVerificateur* verificateur, ISourceCoursVerificateur* source)
    : Verif(verificateur), Source(source) {}

TVPool* TVCoursDeSessionCours::ListeDuGenre(std::int32_t genre) {
  return genre == genrev::TypesDomaineCours ? &Types : nullptr;
}

void TVCoursDeSessionCours::Vider() {
  SemainesC = TypeDomaineHebdomadaire{};
  DrapeauRessource = DrapeauClasse = false;
  Types.Vider();
}

bool TVCoursDeSessionCours::Preparer() {
  Vider();
  TCoursSessionVerifie c;
  if (Source == nullptr || !Source->CoursCourant(c)) return false;
  Periode = c.Periode;
  ChoixSemaine = c.ChoixSemaine;
  std::vector<TypeDomaineHebdomadaire> periodes;
  if (c.Fractionnable && !c.PeriodesCalendrier.empty())
    periodes = c.PeriodesCalendrier;
  else
    periodes.push_back(c.AnneeComplete);
  std::vector<TypeDomaineHebdomadaire> types;
  for (const TypeDomaineHebdomadaire& periode : periodes) {
    // Each period with weeks left becomes its own type, checked separately; an empty one is
    // dropped, as it would have nothing to place.
    const TypeDomaineHebdomadaire semaines = c.SemainesActives & periode & c.DomainePotentiel;
    if (semaines.EstVide()) continue;
    SemainesC = SemainesC | semaines;
    types.push_back(semaines);
  }
  if (SemainesC.EstVide()) return false;
  DureeC = c.Duree;
  NumeroC = c.Numero;
  InterClasse = c.AvecInterClasse;
  // The types are filled last because filling reads the course's periodicity, and searching them
  // later reads its duration.
  for (const TypeDomaineHebdomadaire& semaines : types) CreerElement<TVTypeDomaineCours>(this, semaines)->Remplir(*Source);
  return true;
}

bool TVCoursDeSessionCours::CoursDepasseCapacite() const { return Verif != nullptr && Verif->DepasseCapaciteMinimale(DureeC); }

bool TVCoursDeSessionCours::Verifier(bool h, bool b) {
  // The half-board rule needs at least one resource other than a room, and the break rule a class;
  // both flags are set while the types are filled.
  if (!DrapeauRessource || (h && CoursDepasseCapacite())) h = false;
  if (!InterClasse || !DrapeauClasse) b = false;
  const std::int32_t grille = EstSemaineB() ? 1 : 0;
  TVElementDe* e = nullptr;
  std::int32_t curseur = -1;
  while (ElementSuivant(genrev::TypesDomaineCours, curseur, e)) {
    auto* t = static_cast<TVTypeDomaineCours*>(e);
    if (t->ChercherPlace(grille, h, 3, b)) continue;
    if (EstSemaineAouB()) {
      // Either week is enough, so the week-A failures are cleared before trying week B. If B fails
      // too, the failures left are those of week B.
      Verif->ViderEchecs();
      if (t->ChercherPlace(1, h, 3, b)) continue;
    }
    return false;
  }
  return true;
}

void TVCoursDeSessionCours::RemplirEchecCours(TVEchec& echec) const {
  echec.PositionTypeDomaine = -1;
  echec.Numero = NumeroC;
  echec.GenreRessource = GenreEchecCours;
  (void)echec.Cours->Inserer(NumeroC);
  echec.PositionFrequence = -1;
  echec.Frequence = !EstQuinzaine() ? 2 : (ChoixSemaine == 2 ? 1 : (ChoixSemaine == 1 ? 0 : 3));
  // A weekly course counts in both weeks: a duration of 4 gives 8 in play, against 4 for a
  // fortnightly one.
  echec.HeuresEnJeu = echec.HeuresNonPlacees = DureeC * (echec.Frequence == 2 ? 2 : 1);
  if (Verif != nullptr) Verif->NoterPosition(echec);
}

}  // namespace brevanor
