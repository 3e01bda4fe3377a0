// The absences copied from another base during a merge.
#include "model/absences/FusionAbsences.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/absences/Absences.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/CopieCoursFusion.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

// Carries one absence of a source base into a target base. FusionnerAbsence first translates the
// reason and resource, because the later search for free places uses the target's numbers.
// ConvertirPlacesEntreBases then maps the span through calendar days, the chosen weeks may cut it
// into pieces, and faPlagesLibres takes out of each piece what the resource's absences already
// cover. Each stretch left becomes an absence of its own. A refused creation is reported through
// the merge parameters and the remaining stretches are still tried.
std::int64_t faJour(double date) { return static_cast<std::int64_t>(std::floor(date + 1e-9)); }

// The runs of places of [debut, fin] no absence of the resource in the base covers.
std::vector<std::pair<std::uint32_t, std::uint32_t>> faPlagesLibres(TNetBase* base, std::uint8_t genre,
                                                                     std::uint32_t ressource, std::uint32_t debut,
                                                                     std::uint32_t fin) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> couvertes;
  for (std::uint32_t n : AbsencesFinissantApres(base, genre, ressource, debut)) {
    TypeAbsence a;
    if (LireAbsence(base, n, a) && a.PlaceDebut <= fin) couvertes.emplace_back(a.PlaceDebut, a.PlaceFin);
  }
  // The sweep below moves forward only, so it needs the absences by ascending start.
  std::sort(couvertes.begin(), couvertes.end());
  std::vector<std::pair<std::uint32_t, std::uint32_t>> libres;
  // First place not yet known to be covered. For 10 to 30 with absences 12 to 15 and 14 to 20, it
  // goes 10, 16, 21 and leaves 10 to 11 and 21 to 30 free.
  std::int64_t suivante = debut;
  for (const auto& [d, f] : couvertes) {
    if (d > suivante) libres.emplace_back(static_cast<std::uint32_t>(suivante), d - 1);
    // The max stops a short absence lying inside a longer one from moving the sweep back. The
    // 64-bit sum can't wrap when f is the largest 32-bit place.
    suivante = std::max<std::int64_t>(suivante, static_cast<std::int64_t>(f) + 1);
  }
  if (suivante <= fin) libres.emplace_back(static_cast<std::uint32_t>(suivante), fin);
  return libres;
}

}  // namespace

std::optional<std::pair<std::uint32_t, std::uint32_t>> ConvertirPlacesEntreBases(TNetBase* source, TNetBase* cible,
                                                                                   std::uint32_t debut,
                                                                                   std::uint32_t fin,
                                                                                   std::int32_t decalageHeures) {
  if (source == nullptr || cible == nullptr || source->Contexte() == nullptr || debut > fin) return std::nullopt;
  const TGrilleSemaine gs = GrilleDeBase(source), gt = GrilleDeBase(cible);
  const std::int64_t ss = gs.PasParJour, st = gt.PasParJour;
  if (ss == 0 || st == 0) return std::nullopt;
  const TPlacesAnnuelles pt(cible);
  TContexteApplication& contexte = *source->Contexte();
  // The hour shift is added after the conversion, in target steps: -1 hour at 4 steps per hour
  // takes away 4. The result may fall outside the day, so both uses below bring it back in range.
  const auto convertir = [&](std::int64_t pas) {
    return static_cast<std::int64_t>(TOutilDuree::ConvertirPasEntreBases(contexte, static_cast<std::int32_t>(pas),
                                                                         source->GetNumero(), cible->GetNumero())) +
           static_cast<std::int64_t>(decalageHeures) * gt.PasParHeure;
  };
  // Days counted from the target year's first date.
  const std::int64_t origine = faJour(gt.DebutAnnee), dernier = faJour(gt.FinAnnee) - origine;
  // With a source year starting on day 45000, 100 steps per day and a target year starting on day
  // 45001, place 250 is day 45002, hence index 1.
  std::int64_t jourDebut = faJour(gs.DebutAnnee) + debut / ss - origine;
  std::int64_t jourFin = faJour(gs.DebutAnnee) + fin / ss - origine;
  if (jourDebut > dernier || jourFin < 0) return std::nullopt;
  std::int64_t pasDebut = 0, pasFin = st - 1;
  // A start before the target year is pinned to its first step, with no conversion or shift. A
  // start on the first step of a day also stays there, so whole-day absences stay whole under an
  // hour shift.
  if (jourDebut < 0) {
    jourDebut = 0;
  } else if (debut % ss != 0) {
    pasDebut = std::max<std::int64_t>(0, convertir(debut % ss));
    // Shifted past the day's last step, the start becomes the opening of the next day.
    if (pasDebut >= st) {
      ++jourDebut;
      pasDebut = 0;
    }
  }
  // Once a closed day is skipped, its time of day means nothing, so the start goes to the first
  // step of the day reached.
  for (; jourDebut <= dernier && !pt.EstPlaceOuvree(jourDebut * st); ++jourDebut) pasDebut = 0;
  if (jourFin > dernier) {
    jourFin = dernier;
  } else if (fin % ss != ss - 1) {
    // Converts the step after the end, then takes one away, to keep the whole last step. If target
    // steps are half as long, last step 3 becomes 4, then 8, then 7; converting 3 directly would
    // stop at 6.
    pasFin = std::min<std::int64_t>(convertir(fin % ss + 1) - 1, st - 1);
    // Shifted before the start of the day, the end falls back to the last step of the day before.
    if (pasFin < 0) {
      --jourFin;
      pasFin = st - 1;
    }
  }
  for (; jourFin >= 0 && !pt.EstPlaceOuvree(jourFin * st); --jourFin) pasFin = st - 1;
  if (jourFin < 0 || jourDebut > dernier) return std::nullopt;
  const std::int64_t premiere = jourDebut * st + pasDebut, derniere = jourFin * st + pasFin;
  // An absence lying wholly on closed days ends up reversed: over closed days 5 and 6, the start
  // moves to 7 and the end to 4. Nothing is left to copy.
  if (derniere < premiere) return std::nullopt;
  return std::pair{static_cast<std::uint32_t>(premiere), static_cast<std::uint32_t>(derniere)};
}

TResultat* FusionnerAbsence(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // Options of another type give null here, and the absence is then skipped without an error, as
  // when the merge leaves out substitutes.
  const auto* options = parametres != nullptr ? dynamic_cast<const TOptionsFusionCours*>(parametres->Donnees) : nullptr;
  TNetBase* cible = table != nullptr ? table->GetBase() : nullptr;
  if (options == nullptr || !options->AvecSubstituts || cible == nullptr) return nullptr;
  TypeAbsence a;
  // A local copy, so translating the references below leaves the source record as it was.
  std::memcpy(&a, source, sizeof a);
  const char* genre = TableDeGenreAbsence(a.GenreRessource);
  if (genre == nullptr || !TraduireReferenceFusion(parametres, "MOTIFABSENCE", a.Motif) ||
      !TraduireReferenceFusion(parametres, genre, a.Ressource))
    return nullptr;
  const auto places = ConvertirPlacesEntreBases(parametres->BaseSource, cible, a.PlaceDebut, a.PlaceFin,
                                                options->DecalageHeures);
  if (!places) return nullptr;
  // The pieces: the whole span, or each run of chosen weeks within it.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> morceaux{*places};
  TypeDomaineHebdomadaire choisies;
  const TPlacesAnnuelles pt(cible);
  const std::uint32_t s = pt.PasParSemaine();
  // The zero test guards the divisions below. When the merge isn't limited to weeks, the whole
  // span stays as the single piece.
  if (FusionSurSemaines(parametres, &choisies) && s != 0) {
    morceaux.clear();
    const auto premiere = static_cast<std::int32_t>(places->first / s + 1);
    const auto derniere = static_cast<std::int32_t>(places->second / s + 1);
    for (std::int32_t w = premiere; w <= derniere; ++w) {
      if (!choisies.Contient(w)) continue;
      // Joins neighbouring chosen weeks so that they give one absence, not one per week. With 200
      // steps per week, a span 450 to 1300 and weeks 3, 4 and 6 chosen, the pieces are 450 to 799
      // and 1000 to 1199.
      std::int32_t fin = w;
      while (fin < derniere && choisies.Contient(fin + 1)) ++fin;
      morceaux.emplace_back(w == premiere ? places->first : static_cast<std::uint32_t>(w - 1) * s,
                            fin == derniere ? places->second : static_cast<std::uint32_t>(fin) * s - 1);
      // Resumes after the run just stored; otherwise its later weeks would be added a second time.
      w = fin;
    }
  }
  for (const auto& [debut, fin] : morceaux)
    for (const auto& [d, f] : faPlagesLibres(cible, a.GenreRessource, a.Ressource, debut, fin)) {
      TResultatParCode* r = nullptr;
      if (!CreerAbsence(cible, a.GenreRessource, a.Ressource, a.Motif, d, f, true, &r)) AjouterErreurFusion(parametres, r);
    }
  return nullptr;
}

}  // namespace brevanor
