/*
 * Reads a base's tables and settings for the course rules and keeps what it derives until the
 * stamps of the tables it came from show a change. One source answers on courses, availabilities,
 * holidays, absences and calendars; travel times, occupancy rates and weekly loads stand beside it
 * with caches of their own. The loads also ask the course source which courses were written, so
 * that a moved course costs its own share rather than a new sum. Installation builds one set of
 * these objects per base and lends them to the empty service slots; removal takes back the slots
 * that still point at the set, then frees it.
 */
#include "engine/constraints/SourceReglesBase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "core/objects/Duree.h"
#include "core/services/Qo.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/EvaluationRessource.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/placement/AnalyseurSuperposition.h"
#include "engine/search/PermutationCours.h"
#include "model/absences/Absences.h"
#include "model/absences/AbsencesParSemaine.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/TrajetsSites.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"
#include "model/settings/DemiPension.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/JoursFeries.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

// Stored settings are signed while the engine's steps are not: a negative value reads as 0, where
// a plain cast would give a huge step.
std::uint32_t reglesBasePositif(std::int32_t v) { return v > 0 ? static_cast<std::uint32_t>(v) : 0u; }

// A day of the grid's year (from its start) that is an open day with a column in the grid.
bool reglesBaseJourOuvert(const TGrilleSemaine& g, std::int64_t jour) {
  // The count of open days before day j is also its grid column, so a week with more open days
  // than the grid has columns loses its last ones here. The day must not be negative, which the
  // caller's clamping ensures.
  const auto j = static_cast<std::uint32_t>(jour % 7);
  return g.JourOuvre(j) && NombreJoursOuvres(g, j) < g.NombreJours;
}

}  // namespace

// ---- Public holidays and half-board settings.

bool PlageSemainesDeDates(const TGrilleSemaine& g, double debut, double fin, TPlageSemainesMoteur& plage) {
  constexpr std::int64_t joursAnnee = 52 * 7;
  // Infinite or undefined dates are refused before any conversion, since casting such a double to
  // an integer is undefined.
  if (g.PasParJour == 0 || !std::isfinite(debut) || !std::isfinite(fin)) return false;
  // Flooring drops the time of day, so a date at noon counts as its whole day. The bounds stay
  // doubles until they are known to meet the year, which keeps the later casts in range.
  const double j1 = std::floor(debut - g.DebutAnnee), j2 = std::floor(fin - g.DebutAnnee);
  if (j2 < 0 || j1 >= joursAnnee || j1 > j2) return false;
  // The range is cut to the year, then shrunk from both ends to open days. With days 0 to 4 open
  // and 10 steps a day, days 5 to 8 become days 7 to 8: week 2, place 0 to week 2, place 19.
  std::int64_t a = std::max<std::int64_t>(0, static_cast<std::int64_t>(j1));
  std::int64_t b = std::min<std::int64_t>(joursAnnee - 1, static_cast<std::int64_t>(j2));
  while (a <= b && !reglesBaseJourOuvert(g, a)) ++a;
  while (b >= a && !reglesBaseJourOuvert(g, b)) --b;
  // A range lying wholly on closed days has crossed bounds by now; plage is left untouched and the
  // caller skips the record.
  if (a > b) return false;
  const auto colonne = [&](std::int64_t jour) { return NombreJoursOuvres(g, static_cast<std::uint32_t>(jour % 7)); };
  plage.PremiereSemaine = static_cast<std::int32_t>(a / 7) + 1;
  plage.PremierePlace = colonne(a) * g.PasParJour;
  plage.DerniereSemaine = static_cast<std::int32_t>(b / 7) + 1;
  // The last place is included in the range, hence the last step of the day rather than the first
  // step of the next one.
  plage.DernierePlace = colonne(b) * g.PasParJour + g.PasParJour - 1;
  return true;
}

// With a week-by-week grid, only the maxima option and the services' class limits are taken from
// the block; the half-board flag, the break and the service times already in p stay as the caller
// set them.
void LireDemiPensionBase(const TBlocDemiPension& bloc, bool avecGrilleParSemaine, TParametresGrilleMoteur& p) {
  p.Regles.ComptageMaximaServices = MaximaActifs(bloc);
  const std::uint32_t pj = p.Dimensions.PlacesParJour;
  if (!avecGrilleParSemaine) {
    p.AvecDemiPension = DemiPensionActive(bloc);
    // The mid-day break of a managed half-board, when it lies within the day.
    const std::int32_t fin = FinMatinee(bloc), debut = DebutApresMidi(bloc);
    // The break is taken whole or not at all: a missing, reversed or overlong one leaves both
    // bounds of p as they were. Testing fin > 0 and fin <= debut first also makes the cast of
    // debut sound.
    if (p.AvecDemiPension && fin > 0 && fin <= debut && static_cast<std::uint32_t>(debut) <= pj) {
      p.FinMatin = static_cast<std::uint32_t>(fin);
      p.DebutApresMidi = static_cast<std::uint32_t>(debut);
    }
  }
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    TServiceDemiPensionMoteur& service = p.ServicesDemiPension[s];
    service.MaxClasses = reglesBasePositif(EffectifMaxServiceDemiPension(bloc, s));
    if (avecGrilleParSemaine) continue;
    service.Utilise = ServiceDemiPensionActif(bloc, s);
    // The start is capped first because clamp needs its lower bound no greater than its upper one.
    // In a day of 20 steps, a service from 18 to 25 becomes 18 to 20, and one from 12 to 9 becomes
    // the empty 12 to 12.
    service.Debut = std::min(reglesBasePositif(DebutServiceDemiPension(bloc, s)), pj);
    service.Fin = std::clamp(reglesBasePositif(FinServiceDemiPension(bloc, s)), service.Debut, pj);
  }
}

// ---- The rules' source.

TSourceReglesBase::TSourceReglesBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                     TSourceCoursBase& source, const TParametresGrilleMoteur& parametres)
    : Contexte(contexte),
      NumeroBase(numeroBase),
      Source(source),
      Parametres(parametres),
      Grille(GrilleDeNumero(contexte, numeroBase)) {
  TNetBase* base = source.Base();
  // Each cache follows its own tables, so that writing an absence, say, leaves the availability
  // lists in place. Periods depend on four tables, since a class reaches them through its
  // calendar; a table newly read by a derivation has to be added to its list.
  EstampillesCours.Suivre(base, {GenreCours.Nom});
  EstampillesDispos.Suivre(base, {GenreDisponibilite.Nom});
  EstampillesFeries.Suivre(base, {GenreJourFerie.Nom});
  EstampillesAbsences.Suivre(base, {GenreAbsence.Nom});
  EstampillesPeriodes.Suivre(base, {"CLASSE", "CALENDRIER", "PERIODE", "RELATIONALTERNANCEPERIODECALENDRIER"});
}

TCoursRegles TSourceReglesBase::LireCoursRegles(std::uint32_t cours) {
  TCoursRegles lu;
  TypeCours c;
  // A course that can't be read gets the defaults: both fortnight weeks accepted and no
  // inter-class break kept.
  if (cours == 0 || !TCours::Lire(Base(), cours, c)) return lu;
  // Bit 1 week A, bit 2 week B; a course with no choice recorded, or a grid without
  // fortnights, takes either.
  const bool quinzaines = Parametres.Frequences[1] != Parametres.Frequences[2];
  // The two frequency masks being equal is what marks a grid without fortnights. With distinct
  // masks, a choice of 1 accepts the first week only, 2 the second only and 3 both.
  if (c.ChoixSemaine != 0 && quinzaines) {
    lu.AccepteQ1 = (c.ChoixSemaine & 1) != 0;
    lu.AccepteQ2 = (c.ChoixSemaine & 2) != 0;
  }
  lu.InterClasse = c.AvecInterClasse != 0;
  return lu;
}

// Answers from groups built for the whole table at once, or from a one-course list. The spans
// point into kept vectors, so they must not be held across a change of the course table.
std::span<const std::uint32_t> TSourceReglesBase::CoursDeMemeIdentifiant(std::uint32_t cours) {
  if (!EstampillesCours.AJour()) {
    Identifiants.clear();
    Seuls.clear();
  }
  TypeCours c;
  if (cours == 0 || !TCours::Lire(Base(), cours, c)) return {};
  // A course without identifier shares it with none.
  const auto seul = [&]() -> std::span<const std::uint32_t> {
    auto [it, nouveau] = Seuls.try_emplace(cours);
    if (nouveau) it->second.push_back(cours);
    return it->second;
  };
  // Identifier 0 means none: grouping on it would tie together all the courses that lack one.
  if (c.IdentifiantCours == 0) return seul();
  // Emptiness serves as the mark that the groups are not built, which the clearing above restores
  // after a change. The walk files each identified course under its identifier, so later calls
  // need one lookup.
  if (Identifiants.empty()) {
    // One walk of the courses per change of the table.
    for (std::uint32_t n : Source.TousLesCours()) {
      TypeCours autre;
      if (TCours::Lire(Base(), n, autre) && autre.IdentifiantCours != 0)
        Identifiants[autre.IdentifiantCours].push_back(n);
    }
  }
  const auto it = Identifiants.find(c.IdentifiantCours);
  // A course that the source's walk did not list still gets an answer holding itself.
  return it != Identifiants.end() ? std::span<const std::uint32_t>(it->second) : seul();
}

TMotSemaines TSourceReglesBase::SemainesClotureesDuCours(std::uint32_t cours) {
  TypeCours c;
  if (cours == 0 || !TCours::Lire(Base(), cours, c)) return 0;
  // Masked to the weeks of the year, so that stray bits of the stored domain don't reach the week
  // arithmetic of the rules.
  return MotDe(TCours::SemainesCloturees(Base(), c)) & MotAnnee;
}

// Gathers the fortnight masks its children use, then keeps the asked weeks that are both in those
// masks and in the father's own domain. If the children are all in week A, the answer is the asked
// weeks that are week A weeks and open to the father.
TMotSemaines TSourceReglesBase::SemainesChoixCoursPere(std::uint32_t cours, TMotSemaines semaines) {
  TypeCours pere;
  if (cours == 0 || !TCours::Lire(Base(), cours, pere) || pere.Parente != PC_CoursPere ||
      pere.Periode == PS_SemaineAB)
    return 0;
  TMotSemaines utilisees = 0;
  const auto fils = Source.CoursFils(cours);
  for (std::uint32_t f : fils) {
    TCoursMoteur enfant;
    // An unreadable child adds nothing, and neither does one on both weeks, since only the two
    // single-week periods carry a mask here.
    if (!Source.LireCours(f, enfant)) continue;
    if (enfant.Periode == PeriodeSemaineA) utilisees |= Parametres.Frequences[1];
    if (enfant.Periode == PeriodeSemaineB) utilisees |= Parametres.Frequences[2];
  }
  // Without an alternating child the answer is empty whatever the father's weeks, so the costlier
  // domain computation below is spared.
  if (utilisees == 0) return 0;
  const TMotSemaines siennes =
      MotDe(TCours::SemainesDansDomaineDe(Base(), pere, DomaineDe(semaines & MotAnnee), false, false));
  return semaines & siennes & utilisees;
}

std::span<const TDisponibiliteMoteur> TSourceReglesBase::Disponibilites(std::uint8_t proprietaire,
                                                                       std::uint32_t numero) {
  // The stale lists of all owners go before any lookup, otherwise Obtenir could hand back a list
  // derived from the old records.
  if (!EstampillesDispos.AJour())
    for (TListesParNumeroDe<TDisponibiliteMoteur>& l : Dispos) l.clear();
  // No owner code beyond the course's and no number 0 has records.
  if (numero == 0 || proprietaire > ProprietaireCours) return {};
  // An empty list is kept like any other: an owner without records is derived once, not at each
  // question of the evaluation.
  const auto [liste, nouveau] = Dispos[proprietaire].Obtenir(numero);
  if (nouveau) DeriverDisponibilites(proprietaire, numero, *liste);
  return *liste;
}

void TSourceReglesBase::DeriverDisponibilites(std::uint8_t proprietaire, std::uint32_t numero,
                                              std::vector<TDisponibiliteMoteur>& liste) {
  void** cellule = Base() != nullptr ? Base()->CelluleTable(GenreDisponibilite.Nom) : nullptr;
  void* table = cellule != nullptr ? *cellule : nullptr;
  if (table == nullptr) return;
  // Asked over the complete domain so that the kept list serves whatever weeks come later. Each
  // entry carries its own weeks, which the reader has to test.
  for (std::uint32_t n : DisponibilitesDeArticle(Base(), proprietaire, numero, DomaineDe(MotDomaineComplet))) {
    TypeDisponibilite d;
    if (TypeQo::LireArticle(table, n, &d))
      liste.push_back({d.PlaceDebut, d.PlaceFin, d.GenreDisponibilite, MotDe(d.DomaineDisponibilite) & MotAnnee});
  }
}

std::span<const TPlageSemainesMoteur> TSourceReglesBase::JoursFeries() {
  // The list is rebuilt in place, which ends any span handed out before the change. A base without
  // holidays keeps its empty list and is not walked again until the table changes.
  if (EstampillesFeries.AJour()) return Feries;
  Feries.clear();
  for (const auto& [numero, ferie] : brevanor::JoursFeries(Base())) {
    TPlageSemainesMoteur plage;
    if (PlageSemainesDeDates(Grille, ferie.DateDebut, ferie.DateFin, plage)) Feries.push_back(plage);
  }
  return Feries;
}

std::span<const TPlageSemainesMoteur> TSourceReglesBase::Absences(std::uint8_t genre, std::uint32_t numero) {
  if (!EstampillesAbsences.AJour()) AbsencesParRessource.clear();
  // The pair of kind and number is the key, as a teacher and a room may bear the same number. A
  // resource with no absence keeps an empty list; an absence without open bounds is left out.
  const auto [it, nouvelle] = AbsencesParRessource.try_emplace({genre, numero});
  if (nouvelle)
    for (std::uint32_t a : AbsencesDeRessource(Base(), genre, numero, true))
      if (const auto bornes = BornesOuvreesAbsence(Base(), a))
        it->second.push_back(
            {bornes->first.Semaine, bornes->first.Place, bornes->second.Semaine, bornes->second.Place});
  return it->second;
}

std::uint8_t TSourceReglesBase::JoursDemiPension(std::uint8_t genre, std::uint32_t numero) {
  std::uint8_t jours = 0;
  if (genre == GenreMoteurProfesseur) {
    TypeProfesseur p;
    if (!TAccesProfesseurs::LireArticle(Base(), numero, p)) return 0;
    jours = p.JoursConcernesDemiPension;
  } else if (genre == GenreMoteurClasse) {
    TypeClasse k;
    if (!TAccesClasses::LireArticle(Base(), numero, k)) return 0;
    jours = k.JoursConcernesDemiPension;
  } else {
    return 0;
  }
  // The records hold school-week days; the rules, grid days.
  std::uint8_t parJourGrille = 0;
  // Moves each bit from its school-week day to its column. With days 0, 1, 3 and 4 open, a record
  // bit on day 3 becomes grid bit 2; a bit on a closed day has no column and is dropped. The test
  // on j keeps the shift within the byte.
  for (std::uint32_t d = 0; d < Grille.NombreJours && d < 7; ++d) {
    const std::uint32_t j = JourOuvreNumero(Grille, d);
    if (j < 7 && ((jours >> j) & 1u) != 0) parJourGrille = static_cast<std::uint8_t>(parJourGrille | (1u << d));
  }
  return parJourGrille;
}

void TSourceReglesBase::FrequentationDemiPension(bool parSemaine, TMotSemaines semaines,
                                                 TFrequentationServices& table) {
  // Zeroed before anything is read, so that a missing base leaves no attendance rather than the
  // caller's old numbers.
  for (auto& service : table)
    for (auto& semaine : service) semaine.fill(0);
  if (parSemaine) {
    TEmploiDuTempsParSemaine::TypeComptesDemiPension comptes{};
    TEmploiDuTempsParSemaine::Instance(Contexte, NumeroBase)
        .CompterClassesParServiceDemiPension(DomaineDe(semaines & MotAnnee), comptes);
    for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s)
      for (std::int32_t w = 1; w <= 52; ++w)
        for (std::uint32_t d = 0; d < 7; ++d)
          table[s][static_cast<std::size_t>(w - 1)][d] = comptes[TEmploiDuTempsParSemaine::IndiceDemiPension(s, w, d)];
    return;
  }
  // The stored counts are copied for all 52 weeks whatever weeks were asked; the filter applies to
  // the week-by-week layer alone.
  TNetBaseZoK* zok = NetBaseDeNumero(Contexte, NumeroBase);
  if (zok == nullptr) return;
  TOccupationService classes{};
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    ClassesServiceDemiPension(zok->Infos().DemiPension, s, classes);
    // The stored counts lie flat, seven days to a week: week 3 (w = 2), day 4 is entry 2 * 7 + 4 =
    // 18. Negative counts read as 0.
    for (std::size_t w = 0; w < 52; ++w)
      for (std::size_t d = 0; d < 7; ++d) table[s][w][d] = reglesBasePositif(classes[w * 7 + d]);
  }
}

std::span<const TMotSemaines> TSourceReglesBase::PeriodesCalendrierClasse(std::uint32_t classe) {
  if (!EstampillesPeriodes.AJour()) Periodes.clear();
  if (classe == 0) return {};
  // A class without a calendar keeps an empty list too. The periods keep the calendar's order, on
  // which the choice of the first period holding a week depends, and one with no week in the year
  // is dropped.
  const auto [liste, nouveau] = Periodes.Obtenir(classe);
  if (nouveau)
    if (const std::uint32_t calendrier = TCalendrier::DeRessource(Base(), GenreMoteurClasse, classe); calendrier != 0)
      for (std::uint32_t periode : TCalendrier::GetPeriodes(Base(), calendrier, false))
        if (const TMotSemaines w = MotDe(TPeriode::GetDomaine(Base(), periode)) & MotAnnee; w != 0)
          liste->push_back(w);
  return *liste;
}

std::uint32_t TSourceReglesBase::PartitionDePartie(std::uint32_t partie) {
  // Read from the table at each call, without a cache. A missing base, table or record and part 0
  // all give partition 0, that is none.
  void** cellule = Base() != nullptr ? Base()->CelluleTable("PARTIEDECLASSE") : nullptr;
  TypePartieDeClasse p;
  if (cellule == nullptr || *cellule == nullptr || partie == 0 || !TypeQo::LireArticle(*cellule, partie, &p)) return 0;
  return p.Partition;
}

// ---- Travel times.

TTrajetsSitesBase::TTrajetsSitesBase(TNetBase* base, const TGrilleSemaine& grille)
    : Base(base), LongueurPas(grille.LongueurPas) {
  Estampilles.Suivre(base, {GenreTrajetSite.Nom});
}

bool TTrajetsSitesBase::DureeTrajet(std::uint32_t siteA, std::uint32_t siteB, std::uint32_t& pas) {
  if (!Estampilles.AJour()) Lues.clear();
  // -1 stands for a pair already looked up and found without record, so a missing pair is searched
  // once per change of the table. The pair is ordered: the way from A to B and the way back are
  // separate entries.
  auto [it, nouveau] = Lues.try_emplace(std::pair(siteA, siteB), -1);
  if (nouveau)
    if (TNetGenre* table = TableTrajetsSites(Base)) {
      TypeTrajetSite cle;
      cle.SiteA = siteA;
      cle.SiteB = siteB;
      if (const std::uint32_t n = table->ChercherCle(3, &cle); n != 0) {
        const TypeTrajetSite trajet = LireTrajetSite(Base, n);
        // The record counts only if both its sites match the asked pair. A negative number of
        // steps is raised to 0, since below 0 the entry would read as having no record.
        if (trajet.SiteA == siteA && trajet.SiteB == siteB)
          it->second = std::max(0, TOutilDuree::NombreDePasGrille(TDuree(trajet.DureeTrajet), TDuree(LongueurPas)));
      }
    }
  // pas is left untouched when there is no travel time, so a caller must test the answer before
  // reading it.
  if (it->second < 0) return false;
  pas = static_cast<std::uint32_t>(it->second);
  return true;
}

// ---- Occupancy rates.

namespace {

// The grid's settings a capacity without the courses reads.
struct TGrilleCapacite {
  std::uint32_t NombreJours = 0, PlacesParJour = 0, NombrePlaces = 0, DebutApresMidi = 0, FinMatin = 0;
  TMotSemaines SemainesExclues = 0;
  bool AvecDemiPension = false;
  std::array<bool, 7> JourDemiPension{};
  std::array<std::array<bool, 2>, 7> DemiJourneeLibre{};
  std::array<std::array<std::uint32_t, 3>, 4> Services{};  // used, start, end
  bool operator==(const TGrilleCapacite&) const = default;
};

// The copy is compared field by field with the next one to detect a change of settings. A setting
// that the capacity starts to read must be added to the structure and copied here, or capacities
// kept under its old value would go on being served.
TGrilleCapacite grilleCapaciteLire(const TParametresGrilleMoteur& parametres) {
  TGrilleCapacite g;
  g.NombreJours = parametres.Dimensions.NombreJours;
  g.PlacesParJour = parametres.Dimensions.PlacesParJour;
  g.NombrePlaces = parametres.Dimensions.NombrePlaces;
  g.DebutApresMidi = parametres.DebutApresMidi;
  g.FinMatin = parametres.FinMatin;
  g.SemainesExclues = parametres.SemainesExclues;
  g.AvecDemiPension = parametres.AvecDemiPension;
  g.JourDemiPension = parametres.JourDemiPension;
  g.DemiJourneeLibre = parametres.DemiJourneeLibre;
  for (std::size_t i = 0; i < g.Services.size(); ++i) {
    const TServiceDemiPensionMoteur& service = parametres.ServicesDemiPension[i];
    g.Services[i] = {service.Utilise ? 1u : 0u, service.Debut, service.Fin};
  }
  return g;
}

}  // namespace

// Each capacity is kept with the generation of the availabilities, the resource records and
// the grid's settings it was made in.
struct TTauxOccupationBase::TCapacitesRetenues {
  struct TRetenue {
    // The running generation starts at 1, so a fresh entry matches no question. Raising the
    // generation thus empties the whole table without touching it.
    std::uint64_t Generation = 0;  // 0: empty
    TMotSemaines Semaines = 0;
    std::uint32_t Ressource = 0;
    std::uint8_t Genre = 0, Option = 0;
    TCapaciteHorsCours Capacite;
  };
  TEstampillesTables Estampilles;
  TGrilleCapacite Grille;
  std::uint64_t Generation = 1;
  // A fixed table with one entry per slot: two questions falling on the same slot replace each
  // other, which costs a new computation but not a wrong answer, as the full key is compared.
  std::array<TRetenue, 1024> Retenues{};
};

TTauxOccupationBase::TTauxOccupationBase(TNetBase* base, ISourceCours& source, ISourceDisponibilites* disponibilites,
                                         const TParametresGrilleMoteur& parametres)
    : Source(source),
      Disponibilites(disponibilites),
      Parametres(parametres),
      Capacites(std::make_unique<TCapacitesRetenues>()) {
  // The rates follow the courses and their relations as well; the capacities below don't. Moving a
  // course therefore drops the rates and keeps the capacities.
  Estampilles.Suivre(base, {GenreCours.Nom, GenreRelationCoursRessource.Nom, GenreDisponibilite.Nom, "PROFESSEUR",
                            "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE", "RELATIONSALLES"});
  Capacites->Estampilles.Suivre(base, {GenreDisponibilite.Nom, "PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE",
                                       "SALLE", "RELATIONSALLES"});
  // A first copy of the settings, so that the first question finds no difference unless they
  // changed since construction.
  Capacites->Grille = grilleCapaciteLire(parametres);
}

TTauxOccupationBase::~TTauxOccupationBase() = default;

// The reference points into a slot that a later question may overwrite, so it has to be used
// before the next call.
const TCapaciteHorsCours& TTauxOccupationBase::CapaciteHorsCours(std::uint8_t genre, std::uint32_t ressource,
                                                                 TMotSemaines semaines, std::uint8_t option) {
  TCapacitesRetenues& k = *Capacites;
  if (!k.Estampilles.AJour()) ++k.Generation;
  std::uint64_t h = (std::uint64_t{ressource} * 0x9E3779B97F4A7C15ull) ^ (semaines * 0xC2B2AE3D27D4EB4Full) ^
                    (std::uint64_t{genre} << 8) ^ option;
  // With 1024 slots the remainder keeps just the low ten bits; folding the high bits down lets the
  // upper weeks and the upper part of the products weigh in the choice of slot.
  h ^= h >> 29;
  TCapacitesRetenues::TRetenue& r = k.Retenues[h % k.Retenues.size()];
  if (r.Generation != k.Generation || r.Genre != genre || r.Ressource != ressource || r.Semaines != semaines ||
      r.Option != option) {
    r.Generation = k.Generation;
    r.Semaines = semaines;
    r.Ressource = ressource;
    r.Genre = genre;
    r.Option = option;
    brevanor::CapaciteHorsCours(Source, Disponibilites, Parametres, semaines, genre, ressource, option, r.Capacite);
  }
  return r.Capacite;
}

std::uint32_t TTauxOccupationBase::TauxOccupation(std::uint8_t genre, std::uint32_t ressource, TMotSemaines semaines,
                                                  std::uint8_t option) {
  if (!Estampilles.AJour()) ++Generation;
  // A change of the grid's settings changes the rates as well as the capacities they count from.
  if (const TGrilleCapacite g = grilleCapaciteLire(Parametres); !(g == Capacites->Grille)) {
    Capacites->Grille = g;
    ++Capacites->Generation;
    ++Generation;
  }
  std::uint64_t h = (std::uint64_t{ressource} * 0x9E3779B97F4A7C15ull) ^ (semaines * 0xC2B2AE3D27D4EB4Full) ^
                    (std::uint64_t{genre} << 8) ^ option;
  h ^= h >> 29;
  TTauxRetenu& r = Retenus[h % Retenus.size()];
  // The hash only picks the slot; equality of all the key's parts and of the generation decides
  // whether the rate is still good.
  if (r.Generation == Generation && r.Genre == genre && r.Ressource == ressource && r.Semaines == semaines &&
      r.Option == option)
    return r.Taux;
  // The rate is kept under the asked weeks, the capacity under the weeks actually counted, so that
  // two questions reduced to the same counted weeks share one capacity.
  const TMotSemaines comptees = SemainesDuTaux(Parametres, semaines);
  const std::int32_t t = TauxOccupationSelonCapacite(Source, genre, ressource, option, comptees,
                                                     CapaciteHorsCours(genre, ressource, comptees, option));
  // A negative rate is kept as 0, since the answer is unsigned.
  r = {Generation, semaines, ressource, static_cast<std::uint32_t>(std::max(t, 0)), genre, option};
  return r.Taux;
}

// ---- Weekly loads.

TChargesRessourcesBase::TChargesRessourcesBase(TNetBase* base, ISourceCours& source, TSourceCoursBase& suivie)
    : Base(base), Source(source), Suivie(suivie) {
  // The days per relation and the weekly minutes each have their own watcher over the same tables,
  // so that one cache noticing a change doesn't hide it from the other.
  EstampillesAlternances.Suivre(base, {"ALTERNANCE", "RELATIONALTERNANCEPERIODECALENDRIER", "PERIODE", "CALENDRIER"});
  EstampillesAlternancesMinutes.Suivre(base,
                                       {"ALTERNANCE", "RELATIONALTERNANCEPERIODECALENDRIER", "PERIODE", "CALENDRIER"});
}

// Gives a relation's weekly time in days, kept per relation number with the inputs it was computed
// from. It may be called for any relation, but classes and class parts are computed anew at each
// call.
double TChargesRessourcesBase::JoursRelation(std::uint8_t genre, std::uint32_t relation, const TRelationMoteur& rel,
                                             double longueurPas) {
  // The course's stored duration as TCours::GetDureeStockee gives it, from the record read here.
  TypeCours c;
  const bool lu = TCours::Lire(Base, rel.Cours, c);
  const double duree = lu ? TOutilDuree::PasVersDureeGrille(TDuree(longueurPas), c.Duree).Valeur() : 0.0;
  const auto direct = [&] {
    return DureeHebdomadaireRelation(Base, relation, genre, duree, TypeDomaineHebdomadaire::AnneeEntiere(),
                                     DomaineDe(rel.Domaine));
  };
  // Without a readable course there is no field to compare a kept value with, so nothing is kept
  // and the duration passed on is 0.
  if (!lu || genre == GenreMoteurClasse || genre == GenreMoteurPartie) return direct();
  std::uint64_t relations = 0;
  Suivie.EstampilleRelations(relations);
  // A relation number may be given to another relation after a write, so all entries go when the
  // relations' stamp or an alternation table moves.
  if (!EstampillesAlternances.AJour() || relations != RelationsJours) {
    JoursParRelation.clear();
    RelationsJours = relations;
  }
  if (relation >= JoursParRelation.size()) JoursParRelation.resize(std::size_t{relation} + 1);
  TJoursRelation& k = JoursParRelation[relation];
  // Writing the course table does not empty these entries; instead the course's own fields are
  // compared. A course whose room changed, for instance, keeps its computed days, while a new
  // duration, period or calendar replaces them.
  if (!k.Calcules || k.Cours != rel.Cours || k.Alternance != c.Alternance || k.Calendrier != c.Calendrier ||
      !(k.Potentiel == c.DomainePotentiel) || k.Domaine != rel.Domaine || k.Periode != c.Periode || k.Duree != duree)
    k = {true, rel.Cours, c.Alternance, c.Calendrier, c.DomainePotentiel, rel.Domaine, c.Periode, duree, direct()};
  return k.Jours;
}

// Grows the vector of the kind on demand, which moves its entries: a reference from here doesn't
// outlive a call for a higher number of the same kind. The kind is used as an index, so callers
// test it first.
TChargesRessourcesBase::TCharges& TChargesRessourcesBase::Entree(std::uint8_t genre, std::uint32_t ressource) {
  std::vector<TCharges>& v = Calculees[genre];
  if (ressource >= v.size()) v.resize(std::size_t{ressource} + 1);
  return v[ressource];
}

// Tells whether a kept sum still holds. It does if both stamps are unchanged, or if courses were
// written but none of this resource's. Otherwise the new stamps are recorded at once, so the
// caller must recompute, and must have copied the old stamps beforehand if it needs them.
bool TChargesRessourcesBase::AJour(TGardee& gardee, std::uint8_t genre, std::uint32_t ressource) {
  const std::uint64_t cours = TypeQo::EstampilleDe(Suivie.TableCours());
  std::uint64_t relations = 0;
  Suivie.EstampilleRelations(relations);
  if (gardee.Calculee && gardee.Relations == relations) {
    if (gardee.Cours == cours) return true;
    Suivie.SuivreEcritsRessources();
    if (Suivie.CoursDeRessourceNonEcrits(genre, ressource, gardee.Cours)) {
      // The stamp moves forward although nothing is recomputed, so the next call answers on the
      // equality above without asking about written courses again.
      gardee.Cours = cours;
      return true;
    }
  }
  gardee = {true, cours, relations};
  return false;
}

TChargesRessourcesBase::TApport TChargesRessourcesBase::Apport(std::uint32_t cours, TMotSemaines domaine) {
  // A course that doesn't count still yields a share, of length 0, with its number and domain: it
  // may be placed later, and the update then needs an entry to refresh.
  TApport a{cours, 0, domaine, 0};
  // The base's own source hands out its reading kept in place, where LireCours would copy it.
  if (LecturesEnPlace < 0) LecturesEnPlace = typeid(Source) == typeid(TSourceCoursBase) && &Source == &Suivie ? 1 : 0;
  // The kept reading is used only if the source is exactly the base's own and the same object; a
  // derived source may answer LireCours differently and is asked through it. The test is made once
  // and its result held in LecturesEnPlace.
  const TCoursMoteur* garde = LecturesEnPlace != 0 && Suivie.LecturesSuivies() ? Suivie.LectureGardee(cours) : nullptr;
  TCoursMoteur lu;
  if (garde == nullptr) {
    if (!Source.LireCours(cours, lu)) return a;
    garde = &lu;
  } else if (garde->Numero == 0) {
    return a;  // a missing course, as LireCours answers
  }
  const TCoursMoteur& c = *garde;
  // Only placed teaching courses weigh on the grid, and a father is left out.
  if (c.StatutCours != StatutEnseignement || c.Parente == ParentePere || !c.EstPlace()) return a;
  // The weeks are those common to the course and its relation: a course on weeks 1 to 10 whose
  // relation covers 5 to 20 counts on 5 to 10. Without a common week the length is 0 too, so that
  // idle shares compare equal.
  a.Semaines = c.DomaineCours & domaine & MotAnnee;
  a.Duree = a.Semaines != 0 ? c.Duree : 0;
  return a;
}

namespace {
// A share taken out of (sens ~0, minus one) or added to (sens 1) the loads: the courses on
// every week of the year, most of them, apart, the others week by week.
void chargesAppliquer(std::uint32_t& chaque, std::array<std::uint32_t, 52>& partielles, std::uint32_t duree,
                      TMotSemaines semaines, std::uint32_t sens) {
  if (duree == 0) return;
  // Removal relies on unsigned wrapping: 3 times all ones is the 32-bit form of -3, and adding it
  // to 5 gives 2. One routine thus serves both ways without a signed type.
  const std::uint32_t d = duree * sens;
  // The choice between the common counter and the weekly ones depends on the share's weeks alone,
  // so a share is taken out of the very place it was added to.
  if (semaines == MotAnnee) {
    chaque += d;
    return;
  }
  PourChaqueSemaine(semaines, [&](std::int32_t w) { partielles[static_cast<std::size_t>(w - 1)] += d; });
}
}  // namespace

const TChargesRessourcesBase::TCharges* TChargesRessourcesBase::Semaines(std::uint8_t genre, std::uint32_t ressource) {
  if (genre >= NombreGenresMoteur) return nullptr;
  TCharges& charges = Entree(genre, ressource);
  // Copied before AJour overwrites the stamps: the update needs the old course stamp to ask what
  // was written since.
  const TGardee avant = charges.Semaines;
  if (AJour(charges.Semaines, genre, ressource)) return &charges;
  // The same relations, and the source knows which of their courses were written since: only
  // those courses' shares are read again (a course written twice, twice alike).
  const auto actualiser = [&](std::uint32_t cours) {
    // A resource may hold several relations to one course, each with its own domain and share, so
    // all the places of the course are visited.
    PourPlacesDuCours(charges.ApportsParCours, cours, [&](const std::uint32_t i) {
      TApport& a = charges.Apports[i];
      const TApport n = Apport(a.Cours, a.Domaine);
      // Reading a course twice is harmless: the second time the share is equal and nothing is
      // taken out or added.
      if (n.Duree == a.Duree && n.Semaines == a.Semaines) return;
      // The old share goes out with its old length and weeks before the new one comes in and
      // replaces it. Storing the new one first would lose what has to be subtracted.
      chargesAppliquer(charges.ChaqueSemaine, charges.Partielles, a.Duree, a.Semaines, ~std::uint32_t{0});
      chargesAppliquer(charges.ChaqueSemaine, charges.Partielles, n.Duree, n.Semaines, 1);
      a = n;
    });
  };
  // The shares can be refreshed one by one only with the same relations, a complete earlier sum
  // and a source that still knows the written courses. If it fails midway, the full rebuild below
  // starts from zero, so shares already refreshed don't count twice.
  if (!(avant.Calculee && avant.Relations == charges.Semaines.Relations && charges.ApportsValides &&
        Suivie.PourCoursEcritsDeRessource(genre, ressource, avant.Cours, actualiser))) {
    charges.Apports.clear();
    charges.ApportsParCours.clear();
    charges.ChaqueSemaine = 0;
    charges.Partielles.fill(0);
    // The relations with their readings as the source keeps them (in the same order; reading
    // a course writes none of them).
    for (const ISourceCours::TRelationLue& lue : Source.RelationsLuesDeRessource(genre, ressource, RelationsLues)) {
      if (!lue.Lue) continue;
      const TApport a = Apport(lue.Relation.Cours, lue.Relation.Domaine);
      chargesAppliquer(charges.ChaqueSemaine, charges.Partielles, a.Duree, a.Semaines, 1);
      // The place is the size before the share is appended, so this line has to come before the
      // push.
      charges.ApportsParCours.emplace_back(a.Cours, static_cast<std::uint32_t>(charges.Apports.size()));
      charges.Apports.push_back(a);
    }
    // Sorting brings the places of one course together for the lookups by course. The shares
    // themselves stay put, as the recorded places index them.
    std::ranges::sort(charges.ApportsParCours);
    charges.ApportsValides = true;
  }
  // Summed and compared week by week without a stop (a loop the compiler makes wide): the weeks
  // differ where one of them differs from the first.
  std::uint32_t* const parSemaine = charges.ParSemaine.data();
  const std::uint32_t* const partielles = charges.Partielles.data();
  const std::uint32_t chaque = charges.ChaqueSemaine, premiere = partielles[0];
  std::uint32_t differences = 0;
  // The part common to all weeks can't make them differ, so the partial loads alone are compared.
  // With 12 common steps and no partial load, each week holds 12 and the weeks are equal; 2 more
  // steps on week 5 alone give 14 there and unequal weeks.
  for (std::size_t i = 0; i < 52; ++i) {
    parSemaine[i] = partielles[i] + chaque;
    differences |= partielles[i] ^ premiere;
  }
  charges.Egales = differences == 0;
  return &charges;
}

std::uint32_t TChargesRessourcesBase::ChargeHebdomadaire(std::uint8_t genre, std::uint32_t ressource,
                                                         std::int32_t semaine) {
  // Weeks outside 1 to 52, such as that of an unplaced course, carry no load and would index
  // outside the array.
  if (semaine < 1 || semaine > 52) return 0;
  const TCharges* s = Semaines(genre, ressource);
  return s != nullptr ? s->ParSemaine[static_cast<std::size_t>(semaine - 1)] : 0;
}

void TChargesRessourcesBase::ChargesHebdomadaires(std::uint8_t genre, std::uint32_t ressource,
                                                  std::array<std::uint32_t, 52>& charges) {
  const TCharges* s = Semaines(genre, ressource);
  if (s != nullptr)
    charges = s->ParSemaine;
  else
    charges.fill(0);
}

const std::array<std::uint32_t, 52>* TChargesRessourcesBase::ChargesGardees(std::uint8_t genre, std::uint32_t ressource,
                                                                            bool& egales) {
  const TCharges* s = Semaines(genre, ressource);
  // The flag is false when there are no loads, so it can't be taken for a statement about a
  // missing array.
  egales = s != nullptr && s->Egales;
  return s != nullptr ? &s->ParSemaine : nullptr;
}

// Collects what the weekly time takes from a relation's course, so that two equal readings mean an
// equal time. A course field that JoursRelation starts to use must be added here and to the
// comparison. rel is filled for the caller, who sums with it.
TChargesRessourcesBase::TLectureMinutes TChargesRessourcesBase::LectureMinutes(std::uint32_t r, TRelationMoteur& rel,
                                                                              const void* curseur,
                                                                              const TypeQo* enPlace) {
  TLectureMinutes l;
  TCoursMoteur c;
  // The relation is read first because it supplies the course number. If either read fails, the
  // reading keeps its defaults with Lue false, which still compares equal to an earlier failed
  // one.
  l.Lue = Source.LireRelation(r, rel) && Source.LireCours(rel.Cours, c);
  if (!l.Lue) return l;
  l.StatutCours = c.StatutCours;
  l.Parente = c.Parente;
  // A course the sum leaves out: its record is not read.
  if (c.StatutCours != StatutEnseignement || c.Parente == ParentePere) return l;
  if (curseur == nullptr || rel.Cours == 0) return l;
  const auto noter = [&](const TypeCours& e) {
    l.Enregistrement = true;
    l.Duree = e.Duree;
    l.Alternance = e.Alternance;
    l.Calendrier = e.Calendrier;
    l.Potentiel = e.DomainePotentiel;
    l.Periode = e.Periode;
  };
  if (enPlace != nullptr) {
    // The record is viewed in place, which is sound only under the caller's test of its size and
    // of the absence of copy and clearing routines. Its fields are copied at once, so no pointer
    // into the table is kept.
    if (enPlace->ExisteArticle(rel.Cours)) noter(*reinterpret_cast<const TypeCours*>(enPlace->AdresseArticle(rel.Cours)));
    return l;
  }
  TypeCours e;
  if (TCours::Lire(Base, rel.Cours, e)) noter(e);
  return l;
}

std::uint32_t TChargesRessourcesBase::MinutesHebdomadaires(std::uint8_t genre, std::uint32_t ressource) {
  if (genre >= NombreGenresMoteur) return 0;
  TCharges& charges = Entree(genre, ressource);
  // As for the loads, the old stamps are saved before AJour replaces them.
  const TGardee avant = charges.Minutes;
  if (AJour(charges.Minutes, genre, ressource)) return charges.MinutesSemaine;
  // One watcher serves all the resources, while each entry is examined at its own time. Turning a
  // change into a rising number lets an entry see later that it was summed under an earlier state.
  if (!EstampillesAlternancesMinutes.AJour()) ++GenerationAlternancesMinutes;
  // The grid's step length, read once for the resource's relations (the walk writes no setting).
  const double longueurPas = GrilleDeBase(Base).LongueurPas;
  const std::span<const std::uint32_t> relations = Source.RelationsDeRessource(genre, ressource);
  // The course table as TCours::Lire reads it (JoursRelation's read), looked up once: its records
  // read in place where they have the course's own layout, copied otherwise.
  TNetGenre* table = TCours::Table(Base);
  const void* curseur = table != nullptr ? table->Curseur() : nullptr;
  const TypeQo* q = curseur != nullptr ? TypeQo::Etat(curseur) : nullptr;
  // A record of another size or with its own copy routine can't be viewed as a TypeCours; enPlace
  // is then nil and the readings go through TCours::Lire.
  const TypeQo* enPlace =
      q != nullptr && q->Taille == sizeof(TypeCours) && q->RoutineCopie == nullptr && q->RoutineEffacement == nullptr
          ? q
          : nullptr;
  // A course of the resource was written since (or nothing was kept): with the same relations,
  // step length and alternations, the time stays while every course reads as it was summed.
  const bool gardables = genre != GenreMoteurClasse && genre != GenreMoteurPartie;
  // Equal sizes are required since the readings are matched to the relations by position. If any
  // condition fails, the time is summed again from the start.
  if (gardables && avant.Calculee && avant.Relations == charges.Minutes.Relations && charges.LecturesValides &&
      charges.LongueurPas == longueurPas && charges.GenerationAlternances == GenerationAlternancesMinutes &&
      charges.Lectures.size() == relations.size()) {
    bool memes = true;
    const auto comparer = [&](std::uint32_t cours) {
      // The walk over the written courses can't be stopped from here, so once a difference is
      // found the remaining visits do nothing.
      PourPlacesDuCours(charges.LecturesParCours, cours, [&](const std::uint32_t i) {
        if (!memes) return;
        TRelationMoteur rel;
        memes = LectureMinutes(relations[i], rel, curseur, enPlace) == charges.Lectures[i];
      });
    };
    // If the source can't name the written courses, every relation is compared instead. A
    // difference already found ends this loop before its first step.
    if (!Suivie.PourCoursEcritsDeRessource(genre, ressource, avant.Cours, comparer))
      for (std::size_t i = 0; i < relations.size() && memes; ++i) {
        TRelationMoteur rel;
        memes = LectureMinutes(relations[i], rel, curseur, enPlace) == charges.Lectures[i];
      }
    if (memes) return charges.MinutesSemaine;
  }
  charges.Lectures.clear();
  charges.LecturesParCours.clear();
  charges.LecturesValides = gardables;
  charges.LongueurPas = longueurPas;
  charges.GenerationAlternances = GenerationAlternancesMinutes;
  double jours = 0;  // stored durations are in days
  for (const std::uint32_t r : relations) {
    TRelationMoteur rel;
    const TLectureMinutes l = LectureMinutes(r, rel, curseur, enPlace);
    // The reading is stored before the test that leaves a course out, so that a course that starts
    // or stops counting later shows up as a difference. Unread relations are stored too, which
    // keeps positions aligned with the relations.
    if (gardables) {
      charges.LecturesParCours.emplace_back(rel.Cours, static_cast<std::uint32_t>(charges.Lectures.size()));
      charges.Lectures.push_back(l);
    }
    if (!l.Lue || l.StatutCours != StatutEnseignement || l.Parente == ParentePere) continue;
    jours += JoursRelation(genre, r, rel, longueurPas);
  }
  std::ranges::sort(charges.LecturesParCours);
  // A day has 1440 minutes: 0.125 day gives 180. Rounding is done once on the sum, so that the
  // relations' fractions of a minute don't add up their rounding errors; a negative sum counts as
  // 0.
  charges.MinutesSemaine = static_cast<std::uint32_t>(std::lround(std::max(jours, 0.0) * 1440.0));
  return charges.MinutesSemaine;
}

// ---- Half-board settings and the grid of the week-by-week layer.

TParametresDemiPension DemiPensionDeBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  TParametresDemiPension dp;
  TNetBaseZoK* zok = NetBaseDeNumero(contexte, numeroBase);
  // Without the base the answer is the default settings.
  if (zok == nullptr) return dp;
  const TBlocDemiPension& bloc = zok->InfosLues().DemiPension;
  const std::uint32_t pj = GrilleDeNumero(contexte, numeroBase).PasParJour;
  dp.Utilises = DemiPensionActive(bloc);
  // The break bounds are only raised to 0, while the service times below are also held within the
  // day, in the order start then end that clamp needs.
  dp.DebutPause = reglesBasePositif(FinMatinee(bloc));
  dp.FinPause = reglesBasePositif(DebutApresMidi(bloc));
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    TServiceDemiPension& service = dp.Services[s];
    service.Utilise = ServiceDemiPensionActif(bloc, s);
    service.Debut = std::min(reglesBasePositif(DebutServiceDemiPension(bloc, s)), pj);
    service.Fin = std::clamp(reglesBasePositif(FinServiceDemiPension(bloc, s)), service.Debut, pj);
  }
  return dp;
}

// Like the other answers of these two classes, this is read from the base's settings at each call,
// so a change of settings shows at once and no stamp is needed.
std::uint32_t TGrilleParSemaineBase::PasParJour() { return GrilleDeNumero(Contexte, NumeroBase).PasParJour; }

std::uint32_t TGrilleParSemaineBase::PlaceNonPlacee() { return GrilleDeNumero(Contexte, NumeroBase).PlaceNonPlacee; }

TParametresDemiPension TGrilleParSemaineBase::DemiPension() { return DemiPensionDeBase(Contexte, NumeroBase); }

bool TParametresDemiPensionBase::Geree() {
  TNetBaseZoK* zok = NetBaseDeNumero(Contexte, NumeroBase);
  return zok != nullptr && DemiPensionActive(zok->InfosLues().DemiPension);
}

bool TParametresDemiPensionBase::AvecMaxima() {
  TNetBaseZoK* zok = NetBaseDeNumero(Contexte, NumeroBase);
  return zok != nullptr && MaximaActifs(zok->InfosLues().DemiPension);
}

bool TParametresDemiPensionBase::EquilibrerServices() {
  TNetBaseZoK* zok = NetBaseDeNumero(Contexte, NumeroBase);
  return zok != nullptr && zok->InfosLues().EquilibrerServices() != 0;
}

std::uint32_t TParametresDemiPensionBase::DebutPauseMeridienne() {
  return DemiPensionDeBase(Contexte, NumeroBase).DebutPause;
}

std::uint32_t TParametresDemiPensionBase::FinPauseMeridienne() {
  return DemiPensionDeBase(Contexte, NumeroBase).FinPause;
}

TServiceRepas TParametresDemiPensionBase::Service(std::uint32_t service) {
  // An unknown service number reads as an empty service instead of indexing past the array.
  if (service >= NombreServicesDemiPension) return {};
  const TServiceDemiPension s = DemiPensionDeBase(Contexte, NumeroBase).Services[service];
  return {s.Utilise, s.Debut, s.Fin};
}

void TParametresDemiPensionBase::LireService(std::uint32_t service, TCompteursService& compteurs) {
  // Zeroed first, so that a missing base or unknown service gives empty counters rather than the
  // caller's old ones.
  compteurs.fill(0);
  TNetBaseZoK* zok = NetBaseDeNumero(Contexte, NumeroBase);
  if (zok == nullptr || service >= NombreServicesDemiPension) return;
  TOccupationService classes{};
  ClassesServiceDemiPension(zok->InfosLues().DemiPension, service, classes);
  for (std::size_t k = 0; k < compteurs.size(); ++k) compteurs[k] = reglesBasePositif(classes[k]);
}

void TParametresDemiPensionBase::EcrireService(std::uint32_t service, const TCompteursService& compteurs) {
  TNetBaseZoK* zok = NetBaseDeNumero(Contexte, NumeroBase);
  if (zok == nullptr || service >= NombreServicesDemiPension) return;
  TOccupationService classes{}, stockees{};
  // The stored counts are signed: a counter above INT32_MAX would turn negative and be read back
  // as 0, so it is capped.
  for (std::size_t k = 0; k < classes.size(); ++k)
    classes[k] = static_cast<std::int32_t>(std::min<std::uint32_t>(compteurs[k], INT32_MAX));
  // The record is taken through its writer only for a change.
  ClassesServiceDemiPension(zok->InfosLues().DemiPension, service, stockees);
  if (stockees == classes) return;
  const TResultatReglage r = SetClassesServiceDemiPension(Contexte, zok->Infos(), service, classes);
  (void)r;
}

// ---- Installation.

namespace {

struct TSourcesReglesBase {
  // The set holds the evaluation's address, and its members read through the evaluation's source
  // and the course source, so it has to be removed before either of them is destroyed.
  TSourcesReglesBase(TContexteApplication& contexte, std::int32_t numeroBase, TContexteEvaluation& evaluation,
                     TSourceCoursBase& source)
      : Evaluation(&evaluation),
        Regles(contexte, numeroBase, source, evaluation.Parametres()),
        Trajets(source.Base(), GrilleDeNumero(contexte, numeroBase)),
        Taux(source.Base(), evaluation.Source(), &source, evaluation.Parametres()),
        Charges(source.Base(), evaluation.Source(), source),
        Deplacements(contexte, numeroBase),
        DemiPension(contexte, numeroBase),
        Grille(contexte, numeroBase) {}
  TContexteEvaluation* Evaluation;  // not owned
  TSourceReglesBase Regles;
  TTrajetsSitesBase Trajets;
  TTauxOccupationBase Taux;
  TChargesRessourcesBase Charges;
  TCoursEnDeplacementPermutation Deplacements;
  TParametresDemiPensionBase DemiPension;
  TGrilleParSemaineBase Grille;
};
using TSourcesReglesBaseEtat = TEtatsParBase<std::unique_ptr<TSourcesReglesBase>>;
// The address of this constant is the key of the per-base states; its value is not used.
const char sourcesReglesBaseCle = 0;

template <class I, class T>
void reglesBaseInstaller(I*& slot, T& propre) {
  // A service already in place is kept, so one installed earlier by other code takes precedence
  // over the base's own.
  if (slot == nullptr) slot = &propre;
}
template <class I, class T>
void reglesBaseRetirer(I*& slot, T& propre) {
  // Only a slot still holding this set's object is emptied; a service put there by someone else
  // stays.
  if (slot == &propre) slot = nullptr;
}

}  // namespace

void InstallerSourceReglesBase(TContexteApplication& contexte, std::int32_t numeroBase,
                               TContexteEvaluation& evaluation, TSourceCoursBase& source) {
  // Any earlier set goes first. Were it simply replaced, the slots would still point at its freed
  // objects and, not being empty, would refuse the new ones.
  RetirerSourceReglesBase(contexte, numeroBase);
  auto& propres = TSourcesReglesBaseEtat::Obtenir(contexte, &sourcesReglesBaseCle, numeroBase);
  propres = std::make_unique<TSourcesReglesBase>(contexte, numeroBase, evaluation, source);
  TServicesContraintes& services = evaluation.Services();
  reglesBaseInstaller(services.Regles, propres->Regles);
  reglesBaseInstaller(services.Trajets, propres->Trajets);
  reglesBaseInstaller(services.Taux, propres->Taux);
  reglesBaseInstaller(services.Charges, propres->Charges);
  reglesBaseInstaller(services.Deplacements, propres->Deplacements);
  // These two slots belong to the engine context and to the week-by-week layer, not to the
  // evaluation, so removal has to visit them separately.
  reglesBaseInstaller(ContexteMoteur(contexte, numeroBase).DemiPension, propres->DemiPension);
  reglesBaseInstaller(TEmploiDuTempsParSemaine::Instance(contexte, numeroBase).Services().Grille, propres->Grille);
  // The week-by-week layer's collision analyser is the engine's over this evaluation.
  TNetBase* base = source.Base();
  // The function holds the evaluation by reference and builds a new analyser at each call, so it
  // must be withdrawn before the evaluation ends, as the removal does.
  DefinirAnalyseurAbsences(contexte, numeroBase, [&evaluation, base](std::uint32_t options) {
    return std::make_unique<TAnalyseurSuperposition>(evaluation.Source(), base, evaluation.Parametres(),
                                                     static_cast<std::uint8_t>(options));
  });
}

void RetirerSourceReglesBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* propres = TSourcesReglesBaseEtat::Trouver(contexte, &sourcesReglesBaseCle, numeroBase);
  if (propres == nullptr) return;
  // The stored address is followed only if it is still the base's current evaluation. If that one
  // has been replaced or destroyed, its slots are gone with it and the pointer must not be read.
  if (*propres && ContexteEvaluation(contexte, numeroBase) == (*propres)->Evaluation) {
    TServicesContraintes& services = (*propres)->Evaluation->Services();
    reglesBaseRetirer(services.Regles, (*propres)->Regles);
    reglesBaseRetirer(services.Trajets, (*propres)->Trajets);
    reglesBaseRetirer(services.Taux, (*propres)->Taux);
    reglesBaseRetirer(services.Charges, (*propres)->Charges);
    reglesBaseRetirer(services.Deplacements, (*propres)->Deplacements);
  }
  if (*propres) {
    // Looks for an existing engine context rather than asking for one, so that a removal doesn't
    // create it just to empty a slot.
    if (TContexteMoteur* moteur = ContexteMoteurExistant(contexte, numeroBase))
      reglesBaseRetirer(moteur->DemiPension, (*propres)->DemiPension);
    // The week-by-week layer is reached only while the base exists, as this may run while the base
    // is being closed.
    if (contexte.BaseExistante(numeroBase) != nullptr)
      reglesBaseRetirer(TEmploiDuTempsParSemaine::Instance(contexte, numeroBase).Services().Grille, (*propres)->Grille);
  }
  DefinirAnalyseurAbsences(contexte, numeroBase, nullptr);
  // Comes last because it frees the set: the slots and the analyser function are cleared above
  // while its objects are still alive to be compared.
  TSourcesReglesBaseEtat::Retirer(contexte, &sourcesReglesBaseCle, numeroBase);
}

}  // namespace brevanor
