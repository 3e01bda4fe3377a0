/*
 * Turns a timetable base's settings record into a week grid: days, steps per day, mid-day break,
 * open half-days, step lengths, weeks and frequency domains. Callers get the grid by base number
 * or base pointer; a grid service registered for the base answers first, and otherwise the record
 * is read directly. The remaining grid functions work on that finished value, converting and
 * counting places without going back to the settings. Separately, a pair of date lists, one per
 * half-day, can be edited, copied and streamed.
 */
#include "model/timetable/relations/GrilleOuvree.h"

#include <algorithm>
#include <cmath>

#include "containers/ArraysValeurs.h"
#include "core/objects/Serialisation.h"
#include "model/orders/OrdresParametres.h"
#include "model/settings/DemiPensionAcces.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"
#include "core/objects/ConversionDynamique.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TArrayDemiJourOfTDateTime, TObjetInterfacable)

// A view of the settings record through its accessors. A record whose sequence settings are
// unset (0) keeps its steps per day and step length; an unset or impossible number of days
// keeps the seven days of the week, an unset first weekday Monday, an unset number of weeks
// 36 (more than 52 is 52).
namespace {

std::uint32_t grilleNombreJours(const TypeInfosBase& infos) {
  const std::uint32_t jours = infos.NombreJours();
  return jours >= 1 && jours <= 7 ? jours : 7;
}

// Steps per sequence times sequences per day when both are set, so 2 and 10 give 20. The division
// tests that the product stays within 65535 before multiplying, which keeps the multiplication
// itself from wrapping; beyond that limit the stored PasParJour is used.
std::uint32_t grillePasParJour(const TypeInfosBase& infos) {
  const std::uint32_t pasParSequence = infos.PasParSequence();
  const std::uint32_t sequencesParJour = infos.SequencesParJour();
  return pasParSequence > 0 && sequencesParJour > 0 && pasParSequence <= 0xFFFFu / sequencesParJour
             ? pasParSequence * sequencesParJour
             : infos.PasParJour;
}

}  // namespace

// Every derived field has a fallback, so a partly filled record still gives a grid. Order matters:
// NombreJours and PasParJour come first because the break and PlaceNonPlacee are computed from
// them.
TGrilleSemaine GrilleDesInfos(const TypeInfosBase& infos) {
  TGrilleSemaine g;
  const std::uint32_t pasParSequence = infos.PasParSequence();
  const double dureeSequence = infos.DureeSequence();
  g.NombreJours = grilleNombreJours(infos);
  g.PasParJour = grillePasParJour(infos);
  // The mid-day break of the half-board record once it is set within the day; before (a record
  // without its place times), the middle of the day.
  const std::int32_t finMatinee = FinMatinee(infos.DemiPension), debutApresMidi = DebutApresMidi(infos.DemiPension);
  // An end of morning equal to the start of afternoon is accepted and means no break. With 20
  // steps a day, 8 and 10 are kept, while 8 and 22 fall back to 10 and 10.
  if (finMatinee > 0 && finMatinee <= debutApresMidi && debutApresMidi <= static_cast<std::int32_t>(g.PasParJour)) {
    g.FinMatin = static_cast<std::uint32_t>(finMatinee);
    g.DebutApresMidi = static_cast<std::uint32_t>(debutApresMidi);
  } else {
    g.FinMatin = g.DebutApresMidi = g.PasParJour / 2;
  }
  // One past the last place of the week: 5 days of 20 steps use places 0 to 99, and 100 means not
  // placed.
  g.PlaceNonPlacee = g.NombreJours * g.PasParJour;
  const std::array<bool, 7> ouvres = JoursOuvres(infos);
  for (std::uint32_t j = 0; j < TGrilleSemaine::MaxJours; ++j) {
    // Selector 7 of the days is kept by the orders but lies beyond the school week.
    const bool ouvre = j < ouvres.size() ? ouvres[j] : ((infos.JoursOuvres >> j) & 1u) != 0;
    // A half-day is open only if its day is open and the half-day is not marked free, so a closed
    // day closes both halves.
    for (std::uint32_t d = 0; d < 2; ++d) g.DemiJourneeOuvree[j][d] = ouvre && !DemiJourneeLibre(infos, d, j);
    g.JourConcerneParDemiPension[j] = JourConcerneParDemiPension(infos, j);
    if (j < g.JoursOuvres.size()) g.JoursOuvres[j] = ouvre;
  }
  // Lengths are fractions of a day. When the sequence settings are usable, a sequence plays the
  // part of the hour. The finite test rejects an infinite duration, which would pass the
  // comparison with 0.
  if (pasParSequence > 0 && dureeSequence > 0 && std::isfinite(dureeSequence)) {
    g.PasParHeure = pasParSequence;
    g.LongueurHeure = dureeSequence;
    g.LongueurPas = dureeSequence / pasParSequence;
  } else {
    g.LongueurPas = infos.MinutesParPas / 1440.0;
    // Whole steps in 60 minutes, rounded down: 30-minute steps give 2, 45-minute steps give 1 and
    // so an "hour" of 45 minutes. A step of 0 or more than 60 minutes gives 1, which also avoids
    // dividing by zero.
    g.PasParHeure = pasParSequence > 0 ? pasParSequence
                    : infos.MinutesParPas > 0 && infos.MinutesParPas <= 60 ? 60u / infos.MinutesParPas
                                                                           : 1u;
    g.LongueurHeure = g.LongueurPas * g.PasParHeure;
  }
  const std::uint32_t premier = infos.PremierJourSemaine();
  g.PremierJourSemaine = premier >= 1 && premier <= 7 ? premier : 2;
  const std::uint32_t semaines = infos.NombreSemaines();
  g.NombreSemaines = semaines == 0 ? 36 : std::min<std::uint32_t>(semaines, DerniereSemaineAnnee);
  g.DebutAnnee = infos.DebutAnnee();
  g.FinAnnee = infos.FinAnnee();
  g.SemainesFeriees = infos.SemainesVacances;
  for (std::uint32_t f = 0; f < g.DomainesFrequences.size(); ++f) g.DomainesFrequences[f] = DomaineFrequence(infos, f);
  return g;
}

TGrilleSemaine GrilleDeNumero(TContexteApplication& contexte, std::int32_t numeroBase) {
  if (IParametresGrille* p = ServicesParametres(contexte, numeroBase).Grille) return p->Grille();
  return GrilleDeBase(contexte.BaseParNumero(numeroBase));
}

TGrilleSemaine GrilleCourante(TContexteApplication& contexte) {
  return GrilleDeNumero(contexte, contexte.NumeroBaseCourante());
}

// Index of the open day of rank n, counted from 0, or 7 when there are not that many. The rank
// advances on open days only, since && skips the increment on closed ones: with days 0, 1 and 3
// open, rank 2 gives 3.
std::uint32_t JourOuvreNumero(const TGrilleSemaine& g, std::uint32_t n) {
  std::uint32_t rang = 0;
  for (std::uint32_t j = 0; j < g.JoursOuvres.size(); ++j)
    if (g.JoursOuvres[j] && rang++ == n) return j;
  return 7;
}

// Open days before day d, which is the reverse of JourOuvreNumero: with days 0, 1 and 3 open, d =
// 3 gives 2.
std::uint32_t NombreJoursOuvres(const TGrilleSemaine& g, std::uint32_t d) {
  std::uint32_t n = 0;
  for (std::uint32_t j = 0; j < std::min<std::uint32_t>(d, 7); ++j) n += g.JoursOuvres[j] ? 1 : 0;
  return n;
}

TypeDomaineHebdomadaire DomaineFrequence(const TGrilleSemaine& g, std::uint32_t frequence) {
  return frequence < g.DomainesFrequences.size() ? g.DomainesFrequences[frequence] : TypeDomaineHebdomadaire{};
}

// Maps a place in the week to a place in a year of full 7-day weeks. The day part of the place is
// taken as a rank among the open days. With 10 steps a day and days 0, 1 and 3 open, place 23 of
// week 2 is rank 2, so day 3, and gives 3 * 10 + 3 + 70 = 103.
std::uint32_t PlaceAnnuelle(const TGrilleSemaine& g, std::uint32_t place, std::int32_t semaine) {
  if (g.PasParJour == 0 || place >= g.PlacesParSemaine() || semaine < PremiereSemaineAnnee ||
      semaine > DerniereSemaineAnnee)
    return PlaceAnnuelleAucune;
  const std::uint32_t jour = JourOuvreNumero(g, place / g.PasParJour);
  if (jour >= 7) return PlaceAnnuelleAucune;
  // Computed in 64 bits so that a large step count cannot wrap before the comparison with
  // PlaceAnnuelleAucune.
  const std::uint64_t parSemaine = 7ull * g.PasParJour;
  const std::uint64_t r = jour * std::uint64_t{g.PasParJour} + place % g.PasParJour +
                          parSemaine * static_cast<std::uint64_t>(semaine - 1);
  return r < PlaceAnnuelleAucune ? static_cast<std::uint32_t>(r) : PlaceAnnuelleAucune;
}

TGrilleSemaine TParametresGrilleBase::Grille() {
  if (auto* zok = ConversionDynamique<TNetBaseZoK>(Base)) return GrilleDesInfos(zok->InfosLues());
  return {};
}

TGrilleSemaine GrilleDeBase(TNetBase* base) {
  if (base != nullptr && base->Contexte() != nullptr)
    if (IParametresGrille* p = ServicesParametres(*base->Contexte(), base->GetNumero()).Grille) return p->Grille();
  return TParametresGrilleBase(base).Grille();
}

// Without a grid service, only the product is computed instead of the whole grid. It uses the same
// two helpers as GrilleDesInfos, so both give the same PlaceNonPlacee; a change to one must keep
// that equality.
std::uint32_t PlaceNonPlaceeDeBase(TNetBase* base) {
  if (base != nullptr && base->Contexte() != nullptr)
    if (IParametresGrille* p = ServicesParametres(*base->Contexte(), base->GetNumero()).Grille)
      return p->Grille().PlaceNonPlacee;
  if (auto* zok = ConversionDynamique<TNetBaseZoK>(base))
    return grilleNombreJours(zok->InfosLues()) * grillePasParJour(zok->InfosLues());
  return TGrilleSemaine{}.PlaceNonPlacee;
}

bool PlaceDansDemiJourneeOuvree(std::uint32_t place, const TGrilleSemaine& g) {
  if (g.PasParJour == 0) return false;
  const std::uint32_t pas = place % g.PasParJour;
  const std::uint32_t jour = place / g.PasParJour;
  const bool matin = g.Ouvree(jour, 0);
  const bool apresMidi = g.Ouvree(jour, 1);
  if (pas < g.FinMatin && matin) return true;
  // True for a step of an open afternoon, or for any step when both halves are open. The break
  // therefore counts as open only between two open halves: with a morning ending at 4 and an
  // afternoon starting at 6, step 5 is refused if either half is closed.
  return !((pas < g.DebutApresMidi || !apresMidi) && (!matin || !apresMidi));
}

bool PlaceDansDemiJourneeOuvree(std::uint32_t place, TNetBase* base) {
  return PlaceDansDemiJourneeOuvree(place, GrilleDeBase(base));
}

// Follows the same break rule as PlaceDansDemiJourneeOuvree. For 10 steps with a break from 4 to
// 6, a full day counts 4 + 4 + 2 = 10, and a morning alone counts 4.
std::uint32_t NombrePlacesOuvrees(const TGrilleSemaine& g) {
  std::uint32_t n = 0;
  const std::uint32_t jours = std::max<std::uint32_t>(g.NombreJours, 1);
  for (std::uint32_t j = 0; j < jours; ++j) {
    const bool matin = g.Ouvree(j, 0);
    const bool apresMidi = g.Ouvree(j, 1);
    if (matin) n += g.FinMatin;
    if (apresMidi && g.PasParJour > g.DebutApresMidi) n += g.PasParJour - g.DebutApresMidi;
    if (matin && apresMidi && g.DebutApresMidi > g.FinMatin) n += g.DebutApresMidi - g.FinMatin;
  }
  return n;
}

std::uint32_t NombrePlacesOuvrees(TNetBase* base) { return NombrePlacesOuvrees(GrilleDeBase(base)); }

// Counts closed halves only on days that half-board concerns; a concerned day closed entirely adds
// 2.
std::uint32_t NombreDemiJourneesNonOuvreesDemiPension(const TGrilleSemaine& g) {
  std::uint32_t n = 0;
  for (std::uint32_t j = 0; j < std::min<std::uint32_t>(g.NombreJours, TGrilleSemaine::MaxJours); ++j)
    if (g.JourConcerneParDemiPension[j])
      for (std::uint32_t d = 0; d < 2; ++d) n += g.Ouvree(j, d) ? 0 : 1;
  return n;
}

// The vector must already be sorted, because the binary search relies on it; inserting at the
// found position keeps it so. Dates match on exact equality, and adding a present date or removing
// an absent one does nothing.
void AjouterOuRetirerDate(std::vector<double>& dates, bool ajout, double date) {
  auto p = std::lower_bound(dates.begin(), dates.end(), date);
  const bool present = p != dates.end() && *p == date;
  if (ajout && !present)
    dates.insert(p, date);
  else if (!ajout && present)
    dates.erase(p);
}

// ---------------------------------------------------------------------------
// TArrayDemiJourOfTDateTime

TArrayDemiJourOfTDateTime::TArrayDemiJourOfTDateTime(bool avecDoublons) {
  for (auto& t : Tableaux) {
    t = CreerPossede<TArrayOfTDateTime>(32, true, false);
    t->SetAvecDoublons(avecDoublons);
  }
}

TArrayDemiJourOfTDateTime::~TArrayDemiJourOfTDateTime() = default;

TArrayOfTDateTime* TArrayDemiJourOfTDateTime::Tableau(std::uint8_t demiJour) const {
  // The top bit is ignored, so 0 and 0x80 select the first list and every other value the second.
  // The returned pointer remains owned by this object.
  return Tableaux[(demiJour & 0x7Fu) == 0 ? 0 : 1].get();
}

std::vector<double> TArrayDemiJourOfTDateTime::Dates(std::uint8_t demiJour) const {
  const TArrayOfTDateTime* t = Tableau(demiJour);
  std::vector<double> r;
  for (std::int32_t i = 0; i < t->NombreElements(); ++i) r.push_back(t->ElementDeRang(i));
  return r;
}

// Writes, for each half-day in turn, a count followed by that many doubles; Lire depends on this
// exact layout.
bool TArrayDemiJourOfTDateTime::Ecrire(IFormatter* f) const {
  for (const auto& t : Tableaux) {
    f->EcrireEntier(t->NombreElements());
    for (std::int32_t i = 0; i < t->NombreElements(); ++i) f->EcrireDouble(t->ElementDeRang(i));
  }
  return true;
}

bool TArrayDemiJourOfTDateTime::Lire(IFormatter* f) {
  // Both lists are read completely before either array is touched, so a stream error leaves the
  // current dates unchanged.
  std::array<std::vector<double>, 2> lus;
  for (auto& dates : lus) {
    std::int32_t n = 0;
    // The count is checked against the bytes left, at 8 per date, before memory is reserved: with
    // 24 bytes left, 4 dates are refused.
    if (f->LireEntier(n) != 4 || n < 0 || n > (f->GetTaille() - f->GetPosition()) / 8)
      throw platform::EErreurFlux(MsgErreurLectureFlux);
    dates.resize(static_cast<std::size_t>(n));
    for (double& d : dates)
      if (f->LireDouble(d) != 8) throw platform::EErreurFlux(MsgErreurLectureFlux);
  }
  for (std::size_t k = 0; k < 2; ++k) {
    Tableaux[k]->Vider();
    for (double d : lus[k]) Tableaux[k]->Ajouter(d);
  }
  return true;
}

void TArrayDemiJourOfTDateTime::Copier(const TArrayDemiJourOfTDateTime& source) {
  // Copying onto itself must stop here, as emptying the target would also empty the source. Only
  // dates are copied; the duplicates setting stays that of the target.
  if (&source == this) return;
  for (std::size_t k = 0; k < 2; ++k) {
    Tableaux[k]->Vider();
    for (double d : source.Dates(static_cast<std::uint8_t>(k))) Tableaux[k]->Ajouter(d);
  }
}

void AjouterOuRetirerDateDemiJour(TArrayDemiJourOfTDateTime& tableau, std::uint8_t demiJour, bool ajout, double date) {
  TArrayOfTDateTime* t = tableau.Tableau(demiJour);
  if (ajout)
    (void)t->Ajouter(date);
  else
    (void)t->Supprimer(date);
}

}  // namespace brevanor
