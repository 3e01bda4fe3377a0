/*
 * Turns lunch-service attendance into refusals, rewards and lunch records for the course being
 * placed. TContrainteInitialisationInfosDP runs first: it takes the course's own classes out of
 * the attendance and writes, per day and week, the open and the least loaded services into the
 * context's work zone. TContrainteDeDemiPension then reads that zone to prepare two sets of
 * service bits per start, strikes the services taken by each hindering course, and ends by writing
 * the windows and split records and rewarding good starts. Throughout, bit s stands for service s,
 * places are steps counted over the whole grid, and a service covers its start but not its end.
 */
#include "engine/constraints/ContraintesDemiPension.h"

#include <algorithm>

#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/ValeursIntermediaires.h"
#include "engine/constraints/ZoKAnnuel.h"

namespace brevanor {

namespace {
// Without a mask every step counts as occupied, so callers need no separate path for a course that
// fills its whole duration.
bool dpOccupe(const TMasqueCours* masque, std::uint32_t k, std::int32_t semaine) {
  return masque == nullptr || MotContient(masque->SemainesDuDecalage(k), semaine);
}

std::uint32_t dpMin(std::uint32_t a, std::uint32_t b) { return a < b ? a : b; }

// Splits one unbroken block, both ends included, against the window [w0, w1). With em 4, sa 8 and
// window [5, 7), the block of steps 3 to 5 gives r[0] = 2 (steps 3 and 4), r[2] = 2 (steps 4 and
// 5) and r[7] = 3, the other side staying at 0.
TRepartition dpBloc(std::uint32_t debut, std::uint32_t premier, std::uint32_t dernier, std::uint32_t w0,
                    std::uint32_t w1, std::uint32_t em, std::uint32_t sa) {
  TRepartition r{};
  // Signed 64-bit values let the differences below go negative, and borne then brings them back
  // between 0 and the block's length.
  const std::int64_t s = std::int64_t{debut} + premier, e = std::int64_t{debut} + dernier;
  const std::int64_t longueur = dernier - premier + 1;
  const bool fenetre = w0 < w1;
  auto borne = [&](std::int64_t v) { return static_cast<std::uint32_t>(std::clamp<std::int64_t>(v, 0, longueur)); };
  // With no window the caller passes w0 = sa and w1 = em, so the two sides may count the same
  // steps: with em 4 and sa 6, steps 3 to 6 give r[0] = 3 and r[5] = 3 for a length of 4.
  r[0] = s < w0 ? borne(w0 - s) : 0;
  r[5] = e >= w1 ? borne(e - w1 + 1) : 0;
  r[7] = static_cast<std::uint32_t>(longueur);
  // These copies start equal to r[0], r[5] and r[7], and differ only once RepartirOccurrence adds
  // up several pieces.
  r[1] = r[0];
  r[6] = r[5];
  r[8] = r[7];
  r[3] = s >= w0 && e < w1 ? r[7] : 0;
  // The lunch steps go to the side the block overflows on. A block that overflows on both sides
  // fills both r[2] and r[4], so the two must not be added together as distinct steps.
  if (fenetre && s < w0 && e + 1 > em) r[2] = borne(std::min<std::int64_t>(sa, e + 1) - em);
  if (fenetre && e >= w1 && s < sa) r[4] = borne(std::int64_t{sa} - std::max<std::int64_t>(em, s));
  return r;
}
}  // namespace

// Cuts at the first gap, handles the rest by recursion and adds the pieces. The first and last
// steps are taken as occupied and never tested, so callers must pass the occupied ends of the
// week.
TRepartition RepartirOccurrence(std::uint32_t debut, std::uint32_t premier, std::uint32_t dernier, std::uint32_t w0,
                                std::uint32_t w1, std::uint32_t em, std::uint32_t sa, bool couper,
                                const TMasqueCours* masque, std::int32_t semaine) {
  if (couper && masque != nullptr) {
    for (std::uint32_t g = premier + 1; g < dernier; ++g) {
      if (dpOccupe(masque, g, semaine)) continue;
      TRepartition r = dpBloc(debut, premier, g - 1, w0, w1, em, sa);
      std::uint32_t suite = g;
      while (suite < dernier && !dpOccupe(masque, suite, semaine)) ++suite;
      AjouterRepartitions(r, RepartirOccurrence(debut, suite, dernier, w0, w1, em, sa, true, masque, semaine));
      const TRepartition tout = dpBloc(debut, premier, dernier, w0, w1, em, sa);
      // Indexes 0, 5 and 7 go back to the uncut span, gaps included, while 1, 6 and 8 keep the
      // sums of the pieces. Steps 0 to 4 with a gap at 2 give r[7] = 5 but r[8] = 4.
      r[0] = tout[0];
      r[5] = tout[5];
      r[7] = tout[7];
      return r;
    }
  }
  return dpBloc(debut, premier, dernier, w0, w1, em, sa);
}

std::array<std::uint32_t, 2> FenetreServices(const TParametresGrilleMoteur& p, std::uint8_t services,
                                             std::uint32_t debut, std::uint32_t longueur) {
  // Starting from the reversed pair makes the window empty (start not below end) until a service
  // widens it. The result spans from the earliest start to the latest end, including whatever lies
  // between two services.
  std::array<std::uint32_t, 2> f{p.DebutApresMidi, p.FinMatin};
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    if ((services >> s & 1) == 0) continue;
    const TServiceDemiPensionMoteur& service = p.ServicesDemiPension[s];
    // With services [4, 6) and [6, 8), an occurrence on steps 3 and 4 meets the first one, which
    // leaves the window [6, 8).
    if (longueur != 0 && service.Debut < debut + longueur && debut < service.Fin) continue;
    f[0] = std::min(f[0], service.Debut);
    f[1] = std::max(f[1], service.Fin);
  }
  return f;
}

// Days count from 0 and weeks from 1, so day 1 of week 3 is record 54. The callers here use the
// result without a null test, which is why their loops stop before day 7.
std::uint32_t* ZoneServices(TContexteContraintesCours& ctx, std::uint32_t jour, std::int32_t semaine) {
  if (jour > 6 || semaine < 1 || semaine > 52) return nullptr;
  return ctx.ZoneTravail[jour * 52 + static_cast<std::uint32_t>(semaine - 1)].data();
}

// ---- The count of the lunch services.

TContrainteInitialisationInfosDP::TContrainteInitialisationInfosDP(bool parSemaine)
    : TContrainteCours(Declaration.Causes, Declaration.Diagnostic, nullptr), ParSemaine(parSemaine) {}
// Defined here rather than in the header because deleting the owned Occupation needs the full
// type, which the header only declares.
TContrainteInitialisationInfosDP::~TContrainteInitialisationInfosDP() = default;

bool TContrainteInitialisationInfosDP::EstActive(TMotSemaines semaines) {
  return ActiveSelonDeclaration(*this, Declaration, semaines) && ContexteCours()->Parametres().AvecDemiPension;
}

// Finds the service where a class eats from its occupation, then lowers that service's count by
// one, so that the course's classes are not counted twice when SupplementCours adds them back.
void TContrainteInitialisationInfosDP::RetirerClasse(std::uint32_t classe, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TParametresGrilleMoteur& p = ctx.Parametres();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, n = ctx.Grille.NombrePlaces;
  // The table is rebuilt only when the grid's number of places changes; otherwise it is reused,
  // and must be emptied before the next class is loaded.
  if (Occupation == nullptr || Occupation->NombreCases() != n)
    Occupation = std::make_unique<TZoKAnnuelRessource>(ctx.Source(), ParSemaine, n);
  Occupation->Vider(-1);
  Occupation->RemplirCours(GenreMoteurClasse, classe, true, semaines, 0, false);
  const std::uint32_t em = dpMin(p.FinMatin, pj), sa = dpMin(p.DebutApresMidi, pj);
  for (std::uint32_t jour = 0; jour < ctx.Grille.NombreJours && jour < 7; ++jour) {
    if (!ctx.JourAdmis(jour)) continue;
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      std::uint32_t libres = 0, libre = 0;
      for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
        const TServiceDemiPensionMoteur& service = p.ServicesDemiPension[s];
        // Only the part of the service inside the lunch break [em, sa) is tested, and a service
        // with nothing left there is passed over.
        const std::uint32_t a = std::max(service.Debut, em), b = std::min(service.Fin, sa);
        if (!service.Utilise || a >= b) continue;
        bool toutLibre = true;
        for (std::uint32_t x = a; x < b && toutLibre; ++x) toutLibre = Occupation->ValeurCase(w, jour * pj + x) == 0;
        if (toutLibre) {
          ++libres;
          libre = s;
        }
      }
      // The class is placed only when exactly one service is wholly free. With services [4, 6) and
      // [6, 8) and a lesson on step 5, it eats at the second; with none or several free, nothing
      // can be deduced and the counts stay.
      if (libres != 1) return;
      std::uint32_t& compte = Frequentation[libre][static_cast<std::size_t>(w - 1)][jour];
      // The counts are unsigned, so taking one from zero would wrap to a huge attendance.
      if (compte > 0) --compte;
    });
  }
}

// Gives the number of classes the course would add to a service, or 0 when neither counting
// setting is on. It clears and refills Classes, so Appliquer may call it only once it has finished
// with its own list.
std::uint32_t TContrainteInitialisationInfosDP::SupplementCours(TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TParametresRegles& regles = ParametresReglesDe(ctx);
  if (!regles.ComptageMaximaServices && !regles.ComptageServices) return 0;
  // With room capacities in use, the supplement is the value stored under this key, or 0 without
  // such an entry, and the course's classes are not looked at.
  if (ctx.AvecCapacitesSalles) {
    for (const auto& [cle, valeur] : ctx.CapacitesSalles)
      if (cle == 4294967295u) return valeur;
    return 0;
  }
  // The distinct classes of the course over the weeks, a part counting for its class.
  Classes.clear();
  for (std::uint32_t r : ctx.Source().RelationsDuCours(ctx.Element)) {
    TRelationMoteur rel;
    if (!ctx.Source().LireRelation(r, rel) || (rel.Domaine & semaines) == 0) continue;
    std::uint32_t classe = 0;
    if (rel.Genre == GenreMoteurClasse) classe = rel.Ressource;
    if (rel.Genre == GenreMoteurPartie) classe = ctx.Source().ClasseDePartie(rel.Ressource);
    if (classe != 0 && std::ranges::find(Classes, classe) == Classes.end()) Classes.push_back(classe);
  }
  std::uint32_t extra = static_cast<std::uint32_t>(Classes.size());
  // A replaced class numbered 0 has no relation to be found by the loop above, so it is added
  // apart.
  if ((ctx.Indicateurs & Remplacement) != 0 && ctx.GenreRessourceRemplacee == GenreMoteurClasse &&
      ctx.NumeroRessourceRemplacee == 0)
    ++extra;
  return extra;
}

void TContrainteInitialisationInfosDP::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  const TParametresGrilleMoteur& p = ctx.Parametres();
  const TParametresRegles& regles = p.Regles;
  // The zone must be emptied before the writes below: days skipped by the last loop keep zeros,
  // meaning no service open.
  ctx.ViderZoneTravail();
  ISourceRegles* source = SourceReglesDe(ctx);
  const bool comptage = regles.ComptageMaximaServices || regles.ComptageServices;
  if (comptage && source != nullptr)
    source->FrequentationDemiPension(ParSemaine, semaines, Frequentation);
  else
    for (auto& service : Frequentation)
      for (auto& semaine : service) semaine.fill(0);
  // The classes of the course are taken out of the service each of them eats at.
  Classes.clear();
  // Successive parts of one partition are skipped before their class is even looked up. Only the
  // last partition is remembered; a part met again later is still stopped by the search in
  // Classes.
  std::uint32_t partitionNotee = 0;
  for (std::uint32_t r : ctx.Source().RelationsDuCours(ctx.Element)) {
    TRelationMoteur rel;
    if (!ctx.Source().LireRelation(r, rel) || (rel.Domaine & semaines) == 0) continue;
    if (rel.Genre != GenreMoteurClasse && rel.Genre != GenreMoteurPartie) continue;
    std::uint32_t classe = rel.Ressource;
    if (rel.Genre == GenreMoteurPartie) {
      const std::uint32_t partition = source != nullptr ? source->PartitionDePartie(rel.Ressource) : 0;
      if (partition != 0 && partition == partitionNotee) continue;
      classe = ctx.Source().ClasseDePartie(rel.Ressource);
      if (std::ranges::find(Classes, classe) != Classes.end()) continue;
      partitionNotee = partition;
    } else if (std::ranges::find(Classes, classe) != Classes.end()) {
      continue;
    }
    Classes.push_back(classe);
    // The class is withdrawn only in the weeks its relation shares with the evaluated ones.
    RetirerClasse(classe, semaines & rel.Domaine);
  }
  const std::uint32_t extra = SupplementCours(semaines);
  for (std::uint32_t jour = 0; jour < ctx.Grille.NombreJours && jour < 7; ++jour) {
    if (!ctx.JourAdmis(jour) || !p.JourDemiPension[jour]) continue;
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      std::uint32_t* zone = ZoneServices(ctx, jour, w);
      std::uint32_t ouverts = 0, moins = 0;
      std::int64_t minimum = 100;
      std::uint32_t plusHaut = 0;
      for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) plusHaut = std::max(plusHaut, Compte(s, w, jour));
      for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
        const TServiceDemiPensionMoteur& service = p.ServicesDemiPension[s];
        if (!service.Utilise) continue;
        // Against the maxima, a limit of 10 with 8 classes counted and 2 added gives 100, still
        // open, while 3 added gives 110, closed. Without the maxima the divisor always exceeds the
        // count plus the supplement, so every service in use stays open and the charge only ranks
        // them: counts 3 and 1 with 1 added give 80 and 40. The floor of 1 avoids a division by
        // zero.
        const std::int64_t denominateur = regles.ComptageMaximaServices ? std::max<std::uint32_t>(service.MaxClasses, 1)
                                                                       : std::int64_t{extra} + plusHaut + 1;
        const std::int64_t charge = ArrondiPair((std::int64_t{Compte(s, w, jour)} + extra) * 100, denominateur);
        // A course that adds no class cannot overfill a service, so it leaves even a full one
        // open.
        if (charge <= 100 || extra == 0) ouverts |= 1u << s;
        // As the minimum starts at 100, an overfull service is never among the least loaded;
        // services tied at the lowest charge are all kept.
        if (charge < minimum) {
          minimum = charge;
          moins = 1u << s;
        } else if (charge == minimum) {
          moins |= 1u << s;
        }
      }
      zone[ServicesOuverts] = ouverts;
      zone[ServicesMoinsCharges] = moins;
    });
  }
}

// ---- The half-board of a resource.

TContrainteDeDemiPension::TContrainteDeDemiPension()
    : TContrainteIndirecteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {
  // Set 0 holds the services a start leaves free whatever their load, set 1 those that are also
  // open to the resource.
  DefinirNombreIntermediaires(2);
}

// Tells whether the course must hit lunch wherever it is put; EstActive then switches the rule off
// instead of refusing every start.
bool TContrainteDeDemiPension::TropLong(const TContexteContraintesCours& ctx, TMotSemaines semaines) const {
  const TParametresGrilleMoteur& p = ctx.Parametres();
  const std::uint32_t pj = ctx.Grille.PlacesParJour;
  std::uint32_t dernierDebut = 0, premiereFin = pj;
  for (const TServiceDemiPensionMoteur& s : p.ServicesDemiPension) {
    if (!s.Utilise) continue;
    dernierDebut = std::max(dernierDebut, s.Debut);
    premiereFin = std::min(premiereFin, s.Fin);
  }
  const TJeuDeContraintesCours* jeu = JeuCoursDe(*this);
  // A course fits if it can end before the last service begins or start once the first one is
  // over. With 10 steps and services [4, 5) and [5, 6), a duration of 5 fits and 6 does not.
  // Without any service in use, every non-zero duration is too long.
  if (jeu == nullptr || !jeu->PereParParties(ctx.CoursEvalue))
    return ctx.Duree > dernierDebut && ctx.Duree > pj - std::min(premiereFin, pj);
  ISourceRegles* source = SourceReglesDe(ctx);
  if (source != nullptr && source->LireCoursRegles(ctx.Element).ExempteDemiPension) return false;
  const TMasqueCours* masque = ctx.Masque.get();
  if (masque == nullptr) return false;
  bool trop = false;
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    const std::int64_t a = masque->PremierPas(w), z = masque->DernierPas(w);
    if (trop || z < a) return;
    // For a course held by parts only the longest unbroken run counts, since a service may fit in
    // a gap. With the same services, a course of 6 steps free on its steps 2 and 3 has runs of 2
    // and is not too long.
    std::int64_t plusLongue = 0, courante = 0;
    for (std::int64_t k = a; k <= z; ++k) {
      courante = dpOccupe(masque, static_cast<std::uint32_t>(k), w) ? courante + 1 : 0;
      plusLongue = std::max(plusLongue, courante);
    }
    // The run is tried as early as possible from the first occupied step, then as late as possible
    // up to the last one. One week where both fail is enough.
    trop = dernierDebut < a + plusLongue &&
           std::int64_t{pj} - ctx.Duree + 1 + z < plusLongue + std::int64_t{premiereFin};
  });
  return trop;
}

bool TContrainteDeDemiPension::EstActive(TMotSemaines semaines) {
  if (!ActiveSelonDeclaration(*this, Declaration, semaines)) return false;
  TContexteContraintesCours& ctx = *ContexteCours();
  ISourceRegles* source = SourceReglesDe(ctx);
  if (!ctx.Parametres().AvecDemiPension || source == nullptr) return false;
  if (ctx.GenreRessource == GenreMoteurProfesseur &&
      ctx.Source().NombreSimultane(GenreMoteurProfesseur, ctx.NumeroRessource) != 1)
    return false;
  if (TropLong(ctx, semaines)) return false;
  switch (ctx.GenreRessource) {
    case GenreMoteurProfesseur:
    // Bit j is set when the resource eats on day j. A part follows its class, and other kinds get
    // no day, which makes CauseFiltree return no cause for them.
    case GenreMoteurClasse: JoursRessource = source->JoursDemiPension(ctx.GenreRessource, ctx.NumeroRessource); break;
    case GenreMoteurPartie:
      JoursRessource = source->JoursDemiPension(GenreMoteurClasse, ctx.Source().ClasseDePartie(ctx.NumeroRessource));
      break;
    default: JoursRessource = 0; break;
  }
  return true;
}

// Drops the cause when it is ignored or when the resource does not eat that day. It relies on
// JoursRessource, so EstActive must have run for the same resource.
std::uint32_t TContrainteDeDemiPension::CauseFiltree(std::uint32_t cause, std::uint32_t jour) const {
  const TContexteContraintes* ctx = Contexte();
  if (ctx->DiagnosticsIgnores.Contient(cause) || jour > 6 || (JoursRessource >> jour & 1) == 0) return DiagAucun;
  return cause;
}

void TContrainteDeDemiPension::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteIndirecteCours::Preparer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  const TParametresGrilleMoteur& p = ctx.Parametres();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, d = ctx.Duree;
  const std::uint32_t em = dpMin(p.FinMatin, pj), sa = dpMin(p.DebutApresMidi, pj);
  ServicesActifs = 0;
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s)
    if (p.ServicesDemiPension[s].Utilise) ServicesActifs |= static_cast<std::uint8_t>(1u << s);
  if ((ctx.Indicateurs & AvecDiagnostics) != 0) valeurs.ReinitialiserEtape();
  TValeursIntermediaires& sansService = *IntermediaireNo(0);
  TValeursIntermediaires& pleins = *IntermediaireNo(1);
  sansService.ValeurSurSemaines(0, semaines);
  pleins.ValeurSurSemaines(0, semaines);
  const bool ignore41 = ctx.DiagnosticsIgnores.Contient(DiagDemiPensionMaximaDepasses);
  for (std::uint32_t jour = 0; jour < ctx.Grille.NombreJours && jour < 7; ++jour) {
    if (!ctx.JourAdmis(jour) || !p.JourDemiPension[jour]) continue;
    const std::uint32_t debut = jour * pj;
    Violable.DecrireViolation(debut, debut + pj - 1, -1, -1, 4);
    // First start whose course reaches the lunch break: with em 4 and a duration of 3 it is step
    // 2, which covers 2 to 4. Starts outside the marked range keep 0 in both sets.
    const std::uint32_t premier = d > em ? debut : debut + em - d + 1;
    const std::uint32_t cause40 = CauseFiltree(DiagDemiPensionPasDeService, jour);
    const std::uint32_t cause41 = CauseFiltree(DiagDemiPensionMaximaDepasses, jour);
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      std::uint32_t* zone = ZoneServices(ctx, jour, w);
      // A teacher may use every active service, as the load limits apply only to the other kinds
      // of resource.
      const std::uint8_t utilisables = ctx.GenreRessource == GenreMoteurProfesseur
                                           ? ServicesActifs
                                           : static_cast<std::uint8_t>(zone[ServicesOuverts] & ServicesActifs);
      zone[ServicesUtilisables] = utilisables;
      // With all services full, set 1 stays at 0 and has no bit to lose, so the starts touching
      // lunch are forbidden directly. The raw cause is passed, hence the tests on the ignored
      // diagnostic and the resource's day made here.
      if (utilisables == 0 && !ignore41 && (JoursRessource >> jour & 1) != 0 && em < sa)
        valeurs.InterdireDebuts(w, debut + em, debut + sa - 1, d, nullptr, {}, DiagDemiPensionMaximaDepasses, 1, false);
      // On the first day, an afternoon beginning at step 0 would make the end of the range below
      // wrap under zero.
      if (debut + sa == 0) return;
      // All bits are set first, then each service is struck from the starts whose occupied steps
      // meet it; what remains is what the resource can still use.
      sansService.Marquer(w, premier, debut + sa - 1, ServicesActifs);
      for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
        const TServiceDemiPensionMoteur& service = p.ServicesDemiPension[s];
        if (!service.Utilise || service.Fin <= service.Debut) continue;
        sansService.RetirerBitsPourDebuts(w, debut + service.Debut, debut + service.Fin - 1, d, ctx.Masque.get(),
                                          1u << s, {}, cause40, 1, false);
      }
      if (utilisables == 0) return;
      pleins.Marquer(w, premier, debut + sa - 1, utilisables);
      for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
        const TServiceDemiPensionMoteur& service = p.ServicesDemiPension[s];
        if (!service.Utilise || service.Fin <= service.Debut) continue;
        pleins.RetirerBitsPourDebuts(w, debut + service.Debut, debut + service.Fin - 1, d, ctx.Masque.get(), 1u << s,
                                     {}, cause41, 1, false);
      }
    });
  }
}

// Handles one hindering course: the services it overlaps are lost to the resource for the day in
// the given weeks.
void TContrainteDeDemiPension::Appliquer(TValeursPlaces&, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TParametresGrilleMoteur& p = ctx.Parametres();
  const std::uint32_t pj = ctx.Grille.PlacesParJour;
  const std::uint32_t place = ctx.PlaceCours(ctx.CoursGenant());
  const std::uint32_t jour = place / pj, decalage = place % pj;
  if (jour > 6 || jour >= ctx.Grille.NombreJours || !p.JourDemiPension[jour] || !ctx.JourAdmis(jour)) return;
  // A zero duration is taken as one step, which avoids wrapping below the start.
  const std::uint32_t dernier = decalage + (ctx.CoursGenant().Duree == 0 ? 0 : ctx.CoursGenant().Duree - 1);
  const std::uint32_t debut = jour * pj;
  Violable.DecrireViolation(debut, debut + pj - 1, -1, -1, 4);
  std::uint32_t pris = 0;
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    const TServiceDemiPensionMoteur& service = p.ServicesDemiPension[s];
    // For a service [4, 6), a course on steps 5 to 7 takes it, since 5 is below 6 and 7 is not
    // below 4. Touching one step is enough to lose the whole service.
    if (service.Utilise && decalage < service.Fin && dernier >= service.Debut) pris |= 1u << s;
  }
  if (pris == 0) return;
  const std::uint32_t em = dpMin(p.FinMatin, pj), sa = dpMin(p.DebutApresMidi, pj);
  const std::uint32_t cause40 = CauseFiltree(DiagDemiPensionPasDeService, jour);
  const std::uint32_t cause41 = CauseFiltree(DiagDemiPensionMaximaDepasses, jour);
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    // The zone is updated as well as the two sets, because Terminer builds the windows and
    // compares weeks from it.
    ZoneServices(ctx, jour, w)[ServicesUtilisables] &= ~pris;
    if (em >= sa) return;
    // The bits are struck over the whole lunch break, not just the service's own places: a service
    // already taken is no use to any start, wherever it falls in the break.
    IntermediaireNo(0)->RetirerBitsPourDebuts(w, debut + em, debut + sa - 1, ctx.Duree, nullptr, pris,
                                              ctx.DomaineGenantCourant(), cause40, 1, false);
    IntermediaireNo(1)->RetirerBitsPourDebuts(w, debut + em, debut + sa - 1, ctx.Duree, nullptr, pris,
                                              ctx.DomaineGenantCourant(), cause41, 1, false);
  });
}

// Two weeks are alike when they have the same usable services and the same occupied steps; the
// first and last steps are compared first to spare the full scan.
bool TContrainteDeDemiPension::MemeSemaine(TContexteContraintesCours& ctx, std::uint32_t jour, std::int32_t a,
                                           std::int32_t b) {
  if (ZoneServices(ctx, jour, a)[ServicesUtilisables] != ZoneServices(ctx, jour, b)[ServicesUtilisables]) return false;
  const TMasqueCours* masque = ctx.Masque.get();
  if (masque == nullptr) return true;
  if (masque->PremierPas(a) != masque->PremierPas(b) || masque->DernierPas(a) != masque->DernierPas(b)) return false;
  for (std::uint32_t k = 0; k < masque->NombrePas(); ++k)
    if (dpOccupe(masque, k, a) != dpOccupe(masque, k, b)) return false;
  return true;
}

void TContrainteDeDemiPension::EcrireInfosJour(TContexteContraintesCours& ctx, std::uint32_t jour, std::int32_t w) {
  const TParametresGrilleMoteur& p = ctx.Parametres();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, d = ctx.Duree;
  const std::uint32_t em = dpMin(p.FinMatin, pj), sa = dpMin(p.DebutApresMidi, pj);
  ctx.MarquerInfosDJ();
  TypeInfoDJ& info = *ctx.InfoDJ(jour, w);
  TFenetreDJ& fenetreDJ = *ctx.FenetreDJ(jour, w);
  // This reversed pair means no window. It stays on a day without half-board, and the split
  // records are then not written either.
  fenetreDJ.DebutFenetre = sa;
  fenetreDJ.FinFenetre = em;
  if (!p.JourDemiPension[jour]) return;
  const std::uint8_t utilisables = static_cast<std::uint8_t>(ZoneServices(ctx, jour, w)[ServicesUtilisables]);
  const std::array<std::uint32_t, 2> fenetre = FenetreServices(p, utilisables);
  fenetreDJ.DebutFenetre = fenetre[0];
  fenetreDJ.FinFenetre = fenetre[1];
  // Keeps the subtraction below from wrapping when the course is longer than the day. A day of 10
  // steps and a duration of 3 give 8 starts, 0 to 7.
  if (d == 0 || d > pj) return;
  const std::uint32_t debuts = pj - d + 1;
  const TMasqueCours* masque = ctx.Masque.get();
  std::int64_t a = 0, z = std::int64_t{d} - 1;
  if (masque != nullptr) {
    a = masque->PremierPas(w);
    z = masque->DernierPas(w);
  }
  const TJeuDeContraintesCours* jeu = JeuCoursDe(*this);
  const bool couper = jeu != nullptr && jeu->PereParParties(ctx.CoursEvalue);
  // A last step before the first means the week has no occupied step: no window per start is
  // written, and the split records are zero.
  const bool avecPaires = z >= a && fenetre[0] < fenetre[1];
  if (avecPaires) info.Fenetres.resize(debuts);
  info.Repartitions.resize(debuts);
  for (std::uint32_t i = 0; i < debuts; ++i) {
    std::array<std::uint32_t, 2> paire = fenetre;
    if (avecPaires) {
      const std::int64_t s = i + a, e = i + z;
      // Only an occurrence that meets the day's window needs its own, rebuilt without the services
      // it covers; the others share the day's window. The rebuilt pair may come out reversed when
      // no service is left.
      if (s < fenetre[1] && e >= fenetre[0])
        paire = FenetreServices(p, utilisables, static_cast<std::uint32_t>(s), static_cast<std::uint32_t>(e - s + 1));
      info.Fenetres[i] = paire;
    }
    if (z >= a)
      info.Repartitions[i] = RepartirOccurrence(i, static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(z),
                                                paire[0], paire[1], em, sa, couper, masque, w);
    else
      info.Repartitions[i] = {};
  }
}

// Runs once all hindering courses are applied, since the zone and both sets must have lost every
// taken service before the records and rewards are drawn from them.
void TContrainteDeDemiPension::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TFinDeBase<TContrainteIndirecteCours> fin{*this, valeurs, semaines};
  TContexteContraintesCours& ctx = *ContexteCours();
  const TParametresGrilleMoteur& p = ctx.Parametres();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, d = ctx.Duree;
  const std::uint32_t em = dpMin(p.FinMatin, pj), sa = dpMin(p.DebutApresMidi, pj);
  ctx.ViderInfosDJ();
  const bool diagnostics = (ctx.Indicateurs & AvecDiagnostics) != 0;
  for (std::uint32_t jour = 0; jour < ctx.Grille.NombreJours && jour < 7; ++jour) {
    if (!ctx.JourAdmis(jour)) continue;
    const std::uint32_t debut = jour * pj;
    const std::uint32_t cause40 = CauseFiltree(DiagDemiPensionPasDeService, jour);
    // Weeks count from 1, so 0 means that no week of the day has been written yet.
    std::int32_t precedente = 0;
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      if (diagnostics && cause40 != DiagAucun && em < sa)
        valeurs.DiagnostiquerPlages(MotSemaine(w), debut + em, debut + sa - 1, d, cause40, 1);
      // A week whose services and occupation are those of the previous one takes its data.
      if (precedente != 0 && MemeSemaine(ctx, jour, precedente, w)) {
        const TypeInfoDJ& avant = *ctx.InfoDJ(jour, precedente);
        TypeInfoDJ& info = *ctx.InfoDJ(jour, w);
        ctx.MarquerInfosDJ();
        *ctx.FenetreDJ(jour, w) = *ctx.FenetreDJ(jour, precedente);
        info.Fenetres.assign(avant.Fenetres.begin(), avant.Fenetres.end());
        info.Repartitions.assign(avant.Repartitions.begin(), avant.Repartitions.end());
      } else {
        EcrireInfosJour(ctx, jour, w);
      }
      precedente = w;
    });
  }
  // The starts that keep the least loaded services free are rewarded, for a class.
  if (ctx.GenreRessource != GenreMoteurClasse && ctx.GenreRessource != GenreMoteurPartie) return;
  std::uint32_t bas = sa, haut = em;
  for (const TServiceDemiPensionMoteur& s : p.ServicesDemiPension) {
    if (!s.Utilise) continue;
    bas = std::min(bas, s.Debut);
    haut = std::max(haut, s.Fin);
  }
  // Moves back to the first start whose course reaches the earliest service: from step 4 with a
  // duration of 2, start 3. A longer course is held at the start of the day.
  bas = bas < d ? 0 : bas - d + 1;
  // Tested before the subtraction below, which turns the excluded end into the last start.
  if (haut == 0) return;
  haut = std::min(haut - 1, pj - 1);
  const TValeursIntermediaires& pleins = *IntermediaireNo(1);
  for (std::uint32_t jour = 0; jour < ctx.Grille.NombreJours && jour < 7; ++jour) {
    if (!ctx.JourAdmis(jour)) continue;
    for (std::uint32_t place = jour * pj + bas; place <= jour * pj + haut; ++place) {
      TMotSemaines recompense = 0;
      PourChaqueSemaine(semaines, [&](std::int32_t w) {
        const std::uint32_t moins = ZoneServices(ctx, jour, w)[ServicesMoinsCharges];
        // All the least loaded services must remain, not just one. If only service 1 is least
        // loaded, a start keeping services 0 and 1 passes and a start keeping only service 0 does
        // not. The weeks that pass are gathered so that each place is rewarded in one call.
        if ((static_cast<std::uint32_t>(pleins.ValeurIntermediaire(w, place)) & moins) == moins) recompense |= MotSemaine(w);
      });
      if (recompense != 0) valeurs.AjouterValeurSemaines(recompense, place, 10, DiagAucun, 1);
    }
  }
}

}  // namespace brevanor
