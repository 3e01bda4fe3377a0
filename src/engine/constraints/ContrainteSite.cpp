/*
 * Keeps a resource's courses on different sites apart by refusing places for the evaluated course.
 * EstActive gathers the sites of that course, and Preparer works out, week by week, which sites it
 * starts and ends on. Appliquer then takes one already placed course, refuses the places around it
 * that break the transition or travel rules, and records it in Genants. Terminer reads those
 * records day by day to refuse the gaps where the course would cause too many site changes, then
 * clears the working state.
 */
#include "engine/constraints/ContrainteSite.h"

#include <algorithm>

#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/MasqueCours.h"

namespace brevanor {

namespace {
// Keeps the list sorted and free of duplicates, so that its size is the number of distinct sites;
// site 0 means none and is dropped. Adding 3 to {2, 5} gives {2, 3, 5}, and adding it again
// changes nothing.
void siteAjouter(std::vector<std::uint32_t>& v, std::uint32_t s) {
  if (s == 0) return;
  const auto it = std::ranges::lower_bound(v, s);
  if (it == v.end() || *it != s) v.insert(it, s);
}
}  // namespace

// Sums a list up in one number: {} gives 0, {7} gives 7 and {3, 7} gives -1.
std::int32_t CodeSites(std::span<const std::uint32_t> sites) {
  if (sites.empty()) return 0;
  return sites.size() == 1 ? static_cast<std::int32_t>(sites[0]) : -1;
}

// A list without sites conflicts with nothing. Several sites conflict with any non-empty list,
// even an equal one: {3, 7} against {3, 7} is true, {3} against {3} is false.
bool SitesDifferents(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
  if (a.empty() || b.empty()) return false;
  return !(a.size() == 1 && b.size() == 1 && a[0] == b[0]);
}

// The rule of SitesDifferents applied to the codes of CodeSites, so -1 against -1 is true.
bool CodesSitesDifferents(std::int32_t x, std::int32_t y) { return x != 0 && y != 0 && (x == -1 || y == -1 || x != y); }

TContrainteSite::TContrainteSite() : TContrainteIndirecteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {
  SitesCours.reserve(15);
}
TContrainteSite::~TContrainteSite() = default;

// Called before the refusals in Appliquer, with the course that comes first in time as the first
// argument.
void TContrainteSite::DefinirCoursSuccessifs(std::uint32_t premier, std::uint32_t second) {
  Violable.Violation.Mots[0] = premier;
  Violable.Violation.Mots[1] = second;
}

// Gives the sites of a course as the evaluated resource meets them in the given weeks. The list
// comes back empty when the resource and its linked ones share no week with them.
void TContrainteSite::SitesDuCours(const TCoursMoteur& c, TMotSemaines semaines, std::vector<std::uint32_t>& sites) {
  sites.clear();
  TContexteContraintesCours& ctx = *ContexteCours();
  ISourceCours& source = ctx.Source();
  // The weeks of the evaluated resource and its linked ones, walked once per resource.
  if (LieesPour.Genre != ctx.GenreRessource || LieesPour.Numero != ctx.NumeroRessource || !LieesConnues) {
    // The weeks add up over the linked resources until the whole year is covered, when more links
    // could add nothing. The result is kept until the resource changes or LieesConnues is reset.
    SemainesLiees = 0;
    ParcourirRessourcesLiees(source, ctx.GenreRessource, ctx.NumeroRessource, LiensMembres | LiensClasse,
                             [&](const TRessourceLiee& r) {
                               SemainesLiees |= r.Semaines;
                               return (SemainesLiees & MotAnnee) == MotAnnee;
                             });
    LieesPour = {ctx.GenreRessource, ctx.NumeroRessource};
    LieesConnues = true;
  }
  const TMotSemaines w = SemainesLiees & semaines;
  if (w == 0) return;
  // The evaluated course takes its site from the context, not from the course record.
  siteAjouter(sites, c.Numero == ctx.Element ? ctx.Site : c.Site);
  // A room brings its own site and that of its group, if it has one.
  auto salle = [&](std::uint32_t s) {
    siteAjouter(sites, source.SiteDeSalle(s));
    if (const std::uint32_t g = source.GroupeDeSalle(s)) siteAjouter(sites, source.SiteDeSalle(g));
  };
  // When the evaluated resource is a room, only that room counts; the course's other rooms are
  // left out.
  if (ctx.GenreRessource == GenreMoteurSalle) {
    if (source.ExisteRessource(GenreMoteurSalle, ctx.NumeroRessource)) salle(ctx.NumeroRessource);
    return;
  }
  for (std::uint32_t r : source.RelationsDuCours(c.Numero)) {
    TRelationMoteur rel;
    if (source.LireRelation(r, rel) && rel.Genre == GenreMoteurSalle && (rel.Domaine & w) != 0) salle(rel.Ressource);
  }
}

// Must run before Preparer and Appliquer, which compare against SitesCours. The sites are gathered
// over the whole year, whatever weeks are asked, and a course without any site makes the
// constraint inactive.
bool TContrainteSite::EstActive(TMotSemaines semaines) {
  if (!ActiveSelonDeclaration(*this, Declaration, semaines)) return false;
  TContexteContraintesCours& ctx = *ContexteCours();
  if (ParametresReglesDe(ctx).ModeTransitionsSites == 0) return false;
  LieesConnues = false;
  SitesCours.clear();
  const TJeuDeContraintesCours* jeu = JeuCoursDe(*this);
  // A course made of parts gets the union of its children's sites.
  if (jeu != nullptr && jeu->PereParParties(ctx.CoursEvalue)) {
    for (std::uint32_t fils : ctx.Source().CoursFils(ctx.Element)) {
      TCoursMoteur f;
      if (!ctx.Source().LireCours(fils, f)) continue;
      SitesDuCours(f, MotAnnee, Sites);
      for (std::uint32_t s : Sites) siteAjouter(SitesCours, s);
    }
  } else {
    SitesDuCours(ctx.CoursEvalue, MotAnnee, SitesCours);
  }
  return !SitesCours.empty();
}

void TContrainteSite::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteIndirecteCours::Preparer(valeurs, semaines);
  TContexteContraintesCours& ctx = *ContexteCours();
  const std::uint32_t d = ctx.Duree, n = ctx.Grille.NombrePlaces;
  const TMasqueCours* masque = ctx.Masque.get();
  // One code per step and week, stored at step * 52 + week - 1. It is sized only for a parent
  // course with a mask, the only case that reads it below.
  if (ctx.GenreLien == ParentePere && masque != nullptr) CodesSitesEtapes.assign(std::size_t{masque->NombrePas()} * 52, 0);
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    TSitesSemaine& e = SitesSemaine[static_cast<std::size_t>(w - 1)];
    e.SitesDebut.clear();
    e.SitesFin.clear();
    e.TransitionsInternes = 0;
    e.PremierPasAvecSite = e.DebutDernierBloc = 0;
    e.FinPremierBloc = e.DernierPasAvecSite = d == 0 ? 0 : d - 1;
    // Without parts to walk, the course starts and ends on the same sites and has no change
    // inside.
    if (ctx.GenreLien != ParentePere || masque == nullptr) {
      SitesDuCours(ctx.CoursEvalue, MotSemaine(w), e.SitesDebut);
      e.SitesFin.assign(e.SitesDebut.begin(), e.SitesDebut.end());
      return;
    }
    std::int32_t precedentCours = -1, codePrecedent = 0, codePremier = 0, codeDernierBloc = 0;
    bool premier = true, premierBloc = true;
    for (std::int32_t j = masque->PremierPas(w); j <= masque->DernierPas(w); ++j) {
      const std::uint32_t k = static_cast<std::uint32_t>(j);
      const std::int32_t partie = masque->CoursDuPas(w, k);
      std::int32_t code = 0;
      // The same part as on the step before: its code is reused, and SitesPartie still holds its
      // sites.
      if (partie == precedentCours && j > 0) {
        code = CodesSitesEtapes[(k - 1) * 52 + static_cast<std::size_t>(w - 1)];
      } else {
        TCoursMoteur c;
        // When no single part can be named, the step counts with all the sites of the course.
        if (partie == TMasqueCours::CoursMultiples || partie == static_cast<std::int32_t>(ctx.Element)) {
          SitesPartie.assign(SitesCours.begin(), SitesCours.end());
        } else if (partie != 0 && ctx.Source().LireCours(static_cast<std::uint32_t>(partie), c)) {
          SitesDuCours(c, MotSemaine(w), SitesPartie);
        } else {
          SitesPartie.clear();
        }
        code = CodeSites(SitesPartie);
      }
      precedentCours = partie;
      CodesSitesEtapes[k * 52 + static_cast<std::size_t>(w - 1)] = code;
      // Steps without a site are passed over and do not break a block. Codes 3, 3, 0, 5, 5 on
      // steps 0 to 4 give one internal change, a first block ending at 1 and a last block starting
      // at 3.
      if (code == 0) continue;
      if (premier) {
        e.SitesDebut.assign(SitesPartie.begin(), SitesPartie.end());
        e.PremierPasAvecSite = e.FinPremierBloc = e.DebutDernierBloc = e.DernierPasAvecSite = k;
        codePremier = codeDernierBloc = code;
        premier = false;
      } else {
        if (CodesSitesDifferents(code, codePrecedent)) ++e.TransitionsInternes;
        // Once another code is met the first block is closed for good: with 3, 5, 3 it ends at
        // step 0 and the last block starts at step 2.
        if (premierBloc) {
          if (code == codePremier)
            e.FinPremierBloc = k;
          else
            premierBloc = false;
        }
        if (code != codeDernierBloc) {
          e.DebutDernierBloc = k;
          codeDernierBloc = code;
        }
      }
      e.SitesFin.assign(SitesPartie.begin(), SitesPartie.end());
      e.DernierPasAvecSite = k;
      codePrecedent = code;
    }
  });
  // One entry per place and week, emptied here and filled by Appliquer at the start place of each
  // course it handles.
  Genants.assign(std::size_t{n} * 52, TGenantSite{});
}

// Gives the steps of the day around the placed course that no defined break separates from it.
// With 12 steps, breaks at 4 and 8 and a course on steps 5 and 6, the bounds are 4 and 7. The last
// match wins in both loops, so the nearest breaks are found when Pauses is in ascending order.
bool TContrainteSite::BornesTransition(std::uint32_t& premier, std::uint32_t& dernier) const {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TParametresRegles& r = ParametresReglesDe(ctx);
  if (r.ModeTransitionsSites != 2) return false;
  const std::uint32_t pj = ctx.Grille.PlacesParJour;
  const std::uint32_t s = ctx.PlaceCours(ctx.CoursGenant()) % pj;
  const std::uint32_t e = s + (ctx.CoursGenant().Duree == 0 ? 0 : ctx.CoursGenant().Duree - 1);
  premier = 0;
  for (const TPauseSiteMoteur& p : r.Pauses)
    if (p.Definie && s >= p.Pas) premier = p.Pas;
  dernier = pj - 1;
  for (auto it = r.Pauses.rbegin(); it != r.Pauses.rend(); ++it)
    if (it->Definie && e < it->Pas && it->Pas > 0) dernier = it->Pas - 1;
  return true;
}

// Gives the longest travel over the pairs of distinct sites, in steps and at most one day. False
// means that some duration is unknown, and pas must then not be used. Identical sites give true
// with 0.
bool TContrainteSite::Trajet(std::span<const std::uint32_t> depart, std::span<const std::uint32_t> arrivee,
                             std::uint32_t& pas) const {
  const TContexteContraintesCours& ctx = *ContexteCours();
  ITrajetsSites* trajets = ServicesDe(ctx) != nullptr ? ServicesDe(ctx)->Trajets : nullptr;
  pas = 0;
  for (std::uint32_t a : depart)
    for (std::uint32_t b : arrivee) {
      if (a == b) continue;
      std::uint32_t t = 0;
      if (trajets == nullptr || !trajets->DureeTrajet(a, b, t)) return false;
      pas = std::max(pas, std::min(t, ctx.Grille.PlacesParJour));
    }
  return true;
}

void TContrainteSite::Refuser(TValeursPlaces& valeurs, std::int32_t semaine, std::uint32_t p, std::uint32_t q,
                              std::uint32_t cause) {
  // Callers may pass computed bounds that cross; such a range is empty.
  if (p > q) return;
  TContexteContraintesCours& ctx = *ContexteCours();
  valeurs.InterdireDebuts(semaine, p, q, ctx.Duree, ctx.Masque.get(), {}, cause, 1, true);
}

void TContrainteSite::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const TCoursMoteur& h = ctx.CoursGenant();
  const std::uint32_t pj = ctx.Grille.PlacesParJour, a = ctx.PlaceCours(h);
  // A course that is not placed, or lies on a day that is not admitted, has no effect.
  if (a >= ctx.Grille.NombrePlaces || !ctx.JourAdmis(a / pj)) return;
  // d0 and d1 bound the day and o is the step within it: with 12 places a day, place 29 gives 24,
  // 35 and 5.
  const std::uint32_t dh = h.Duree, dc = ctx.Duree, d0 = a - a % pj, d1 = d0 + pj - 1, o = a % pj;
  Violable.DecrireViolation(d0, d1, -1, -1, 4);
  std::uint32_t premier = 0, dernier = 0;
  const bool transition = BornesTransition(premier, dernier);
  bool calcule = false;
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    // Only a simple course has its sites read again for each week; otherwise the yearly list is
    // read once and reused.
    if (h.Parente == ParenteSimple || !calcule) {
      SitesDuCours(h, h.Parente == ParenteSimple ? MotSemaine(w) : MotAnnee, Sites);
      calcule = true;
    }
    TGenantSite& g = Genant(a, w);
    // Recorded before any early return, since Terminer must also count the courses on compatible
    // sites.
    g = {CodeSites(Sites), false, false, dh};
    if (!SitesDifferents(Sites, SitesCours)) return;
    const TSitesSemaine& e = SitesSemaine[static_cast<std::size_t>(w - 1)];
    // The start flag concerns the placed course coming before the evaluated one, the end flag its
    // coming after.
    g.IncompatibleDebut = SitesDifferents(Sites, e.SitesDebut);
    g.IncompatibleFin = SitesDifferents(Sites, e.SitesFin);
    if (!g.IncompatibleDebut && !g.IncompatibleFin) return;
    if (transition) {
      // Between the break and the placed course no change of site is possible, so that whole
      // stretch is refused, here before it and next after it.
      if (d0 + premier < a) {
        DefinirCoursSuccessifs(ctx.Element, ReferenceCours(h));
        Refuser(valeurs, w, d0 + premier, a - 1, DiagSitesIncompatiblesHeureTransition);
      }
      if (d0 + dernier >= a + dh) {
        DefinirCoursSuccessifs(ReferenceCours(h), ctx.Element);
        Refuser(valeurs, w, a + dh, d0 + dernier, DiagSitesIncompatiblesHeureTransition);
      }
    }
    std::uint32_t avant = 0, apres = 0;
    // The directions are computed apart, because the evaluated course may end on other sites than
    // it starts on.
    const bool avantConnu = Trajet(e.SitesFin, Sites, avant);
    const bool apresConnu = Trajet(Sites, e.SitesDebut, apres);
    // Nothing is refused after the placed course unless the evaluated one would still fit in the
    // day. With 12 places, a course of 2 at step 5 and a travel of 2, places 7 and 8 are refused;
    // an unknown travel refuses up to the end of the day.
    if ((!apresConnu || apres != 0) && pj >= o + dh + dc) {
      const std::uint32_t fin = apresConnu ? std::min(d1, a + dh + apres - 1) : d1;
      DefinirCoursSuccessifs(ReferenceCours(h), ctx.Element);
      Refuser(valeurs, w, a + dh, fin, DiagSitesIncompatiblesDureeTrajet);
    }
    if ((!avantConnu || avant != 0) && o >= dc && a > 0) {
      // Testing a against avant first keeps the unsigned subtraction from wrapping; the range
      // never reaches back into the day before.
      const std::uint32_t debut = avantConnu && a >= avant ? std::max(d0, a - avant) : d0;
      DefinirCoursSuccessifs(ctx.Element, ReferenceCours(h));
      Refuser(valeurs, w, debut, a - 1, DiagSitesIncompatiblesDureeTrajet);
    }
  });
}

void TContrainteSite::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  // The cleanup sits in a destructor so that it runs on every way out, after the refusals below,
  // and the base class's Terminer comes last.
  struct TFin {
    TContrainteSite& C;
    TValeursPlaces& V;
    TMotSemaines S;
    ~TFin() {
      C.SitesCours.clear();
      for (TSitesSemaine& e : C.SitesSemaine) {
        e.SitesDebut.clear();
        e.SitesFin.clear();
      }
      C.LibererDomainesJours();
      C.LieesConnues = false;
      C.TContrainteIndirecteCours::Terminer(V, S);
    }
  } fin{*this, valeurs, semaines};
  TContexteContraintesCours& ctx = *ContexteCours();
  const TParametresRegles& r = ParametresReglesDe(ctx);
  const std::uint32_t maximum =
      ctx.GenreRessource == GenreMoteurProfesseur ? r.MaxTransitionsProfesseurs : r.MaxTransitionsEleves;
  const std::uint32_t pj = ctx.Grille.PlacesParJour;
  // Indexed by step of the day and reused without clearing: the second walk reads only the entries
  // the first has just written.
  Couts.assign(pj, 0);
  for (std::uint32_t jour = 0; jour < ctx.Grille.NombreJours; ++jour) {
    if (!ctx.JourAdmis(jour)) continue;
    const std::uint32_t d0 = jour * pj, d1 = d0 + pj - 1;
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      // The changes inside the evaluated course count from the start, before those between the
      // placed courses.
      std::uint32_t n = SitesSemaine[static_cast<std::size_t>(w - 1)].TransitionsInternes;
      std::int64_t precedent = -1;
      for (std::uint32_t g = d0; g <= d1;) {
        const TGenantSite& ici = Genant(g, w);
        if (ici.Code == 0) {
          ++g;
          continue;
        }
        const TGenantSite* p = precedent >= 0 ? &Genant(static_cast<std::uint32_t>(precedent), w) : nullptr;
        const bool changement = p != nullptr && CodesSitesDifferents(ici.Code, p->Code);
        if (changement) ++n;
        std::uint32_t cout = 0;
        // Cost of putting the course in the gap before g. Between two courses on site 3, a course
        // on 5 adds two changes; between 3 and 7 one change is already counted, so it adds one.
        // With no course before, it adds one.
        if (ici.IncompatibleFin && d0 < g && (p == nullptr || p->IncompatibleDebut)) cout = p == nullptr || changement ? 1 : 2;
        Couts[g - d0] = cout;
        precedent = g;
        // A duration of 0 still moves on by one place, or the walk would not end.
        g += std::max<std::uint32_t>(ici.Duree, 1);
      }
      // A second walk is needed because n is complete only after the first; s is the first place
      // after the previous course.
      std::uint32_t s = d0;
      precedent = -1;
      for (std::uint32_t g = d0; g <= d1;) {
        const TGenantSite& ici = Genant(g, w);
        if (ici.Code == 0) {
          ++g;
          continue;
        }
        // With a maximum of 1 and no change so far, a cost of 1 is accepted and a cost of 2
        // refused.
        if (s < g && Couts[g - d0] != 0 && maximum < n + Couts[g - d0])
          Refuser(valeurs, w, s, g - 1, DiagSitesIncompatiblesNbTransitions);
        precedent = g;
        s = g + std::max<std::uint32_t>(ici.Duree, 1);
        g = s;
      }
      // After the day's last course there is only one side to compare, so the cost is 1 and the
      // end of the day is refused once n has reached the maximum.
      if (precedent >= 0 && d0 < s && s <= d1 && Genant(static_cast<std::uint32_t>(precedent), w).IncompatibleDebut &&
          n >= maximum)
        Refuser(valeurs, w, s, d1, DiagSitesIncompatiblesNbTransitions);
    });
  }
}

}  // namespace brevanor
