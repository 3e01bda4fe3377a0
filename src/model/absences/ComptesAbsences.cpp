// The counts of the absences and their move with the school year's dates.
#include "model/absences/ComptesAbsences.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "model/absences/Absences.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Cours.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/OutilDuree.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/HeuresService.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The course counts: placed, no father, normal teaching.
bool caCoursCompte(const TypeCours& c) {
  // The range test relies on the placed states standing contiguously from EC_Impose to EC_Pose in
  // the enum. The non-zero duration matters to caPasPerdus, whose last place is the start plus
  // Duree minus 1.
  return c.Etat >= EC_Impose && c.Etat <= EC_Pose && c.Parente != PC_CoursPere &&
         c.StatutCours == SC_EnseignementNormal && c.Duree != 0;
}

// The selected weeks of a base, and whether they were set yet.
struct TSemainesSelectionnees {
  bool Initialisees = false;
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Intervalle(1, 1);
};
// Its address, not its value, identifies the state in TEtatsParBase, so it must stay a distinct
// object from cleExtensionNonAssure.
const char caCleSemaines = 0;

TSemainesSelectionnees& caSemaines(TNetBase* base) {
  return TEtatsParBase<TSemainesSelectionnees>::Obtenir(*base->Contexte(), &caCleSemaines, base->GetNumero());
}

// Today's week counted in 7-day steps from the grid's first day of the year, within 1 to 52.
std::int32_t caSemaineAujourdhui(TNetBase* base) {
  // Both dates lose their time of day before the subtraction, so the week doesn't change in the
  // middle of a day.
  const double jours = std::trunc(base->Contexte()->Maintenant()) - std::trunc(GrilleDeBase(base).DebutAnnee);
  if (!std::isfinite(jours)) return 1;
  // Thirteen days after the first day gives floor(13/7) + 1 = 2; one day before it gives 0, raised
  // to 1. The clamp comes before the cast so that the value fits the integer.
  return static_cast<std::int32_t>(std::clamp(std::floor(jours / 7.0) + 1.0, 1.0, 52.0));
}

}  // namespace

// Days are collected in two sets, one for mornings and one for afternoons, so overlapping absences
// count a half-day once. With 10 steps a day, FinMatin 4 and DebutApresMidi 5, an absence on
// places 12 to 16 falls on day 1, steps 2 to 6, and gives 2.
std::uint32_t DemiJourneesAbsenceProfesseur(TNetBase* base, std::uint32_t professeur) {
  const TPlacesAnnuelles places(base);
  const TGrilleSemaine grille = GrilleDeBase(base);
  const std::int64_t s = places.PasParJour();
  if (s == 0) return 0;
  std::set<std::int64_t> matins, apresMidis;
  for (std::uint32_t n : AbsencesDeRessource(base, GA_AbsProfesseur, professeur, true)) {
    TypeAbsence a;
    if (!LireAbsence(base, n, a)) continue;
    for (std::int64_t y = a.PlaceDebut; y <= a.PlaceFin; ++y) {
      const std::int64_t jour = y / s, pas = y % s;
      if (!places.EstPlaceOuvree(jour * s)) {
        // Placed on the last step of the day, y reaches the first step of the next day through the
        // loop's own increment.
        y = jour * s + s - 1;  // the whole day is off
        continue;
      }
      // A step between FinMatin and DebutApresMidi counts as afternoon when no morning of that day
      // is recorded yet; an absence running from morning into midday gains no afternoon from it.
      if (pas < grille.FinMatin)
        matins.insert(jour);
      else if (pas >= grille.DebutApresMidi || !matins.contains(jour))
        apresMidis.insert(jour);
    }
  }
  return static_cast<std::uint32_t>(matins.size() + apresMidis.size());
}

// Adds teachers times duration to the cell of the course's day for every week it takes place: 4
// steps with 2 teachers add 8. The whole duration goes to the day the course starts on.
TPasParJour PasPrevusParJour(TNetBase* base) {
  TPasParJour cellules{};
  const TPlacesAnnuelles places(base);
  const std::uint32_t s = places.PasParJour();
  if (s == 0) return cellules;
  for (std::uint32_t n : NumerosSelonIndex(TCours::Table(base), 0)) {
    TypeCours c;
    if (!TCours::Lire(base, n, c) || !caCoursCompte(c)) continue;
    // Counted once over the course's whole domain, so the same number of teachers applies to each
    // of its weeks.
    const std::uint32_t professeurs =
        TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(base, n, GA_AbsProfesseur, c.DomaineCours);
    const std::uint32_t jour = places.PlaceSurSeptJours(c.Place) / s;
    // Keeps the index within the seven days of a row.
    if (jour >= 7) continue;
    for (std::int32_t w = 1; w <= 52; ++w)
      if (c.DomaineCours.Contient(w) && !places.EstPlaceFeriee(c.Place, w))
        cellules[static_cast<std::size_t>(w - 1)][jour] += professeurs * c.Duree;
  }
  return cellules;
}

namespace {

// The places lost by the course to the absences of its teachers (only that one when given).
std::uint32_t caPasPerdus(TNetBase* base, std::uint32_t cours, std::uint32_t seul) {
  // Lost places are gathered as places of the year in a set: two teachers absent on the same step,
  // or two overlapping absences, lose it once.
  TypeCours c;
  if (!TCours::Lire(base, cours, c) || !caCoursCompte(c)) return 0;
  const TPlacesAnnuelles places(base);
  const std::int64_t semaine = places.PasParSemaine();
  if (semaine == 0) return 0;
  // Both bounds are inclusive and relative to the start of a week, like debut and fin below.
  const std::int64_t debutCours = places.PlaceSurSeptJours(c.Place), finCours = debutCours + c.Duree - 1;
  std::vector<TGenreRessourceEtNumero> ressources;
  TRelationCoursRessource::ListerRessourcesDuCours(base, cours, ressources, c.DomaineCours, false, false);
  std::set<std::int64_t> perdus;
  for (const TGenreRessourceEtNumero& r : ressources) {
    if (r.Genre != GA_AbsProfesseur || (seul != 0 && r.Numero != seul)) continue;
    for (std::uint32_t n : AbsencesDeRessource(base, GA_AbsProfesseur, r.Numero, true)) {
      TypeAbsence a;
      if (!LireAbsence(base, n, a)) continue;
      // Cuts the absence into weeks. With 70 places a week, an absence on 65 to 75 gives 65 to 69
      // in week 1 and 0 to 5 in week 2.
      for (std::int64_t w = a.PlaceDebut / semaine + 1; w <= a.PlaceFin / semaine + 1 && w <= 52; ++w) {
        const std::int64_t origine = (w - 1) * semaine;
        const std::int64_t debut = std::max<std::int64_t>(a.PlaceDebut, origine) - origine;
        const std::int64_t fin = std::min<std::int64_t>(a.PlaceFin, origine + semaine - 1) - origine;
        if (!c.DomaineCours.Contient(static_cast<std::int32_t>(w)) ||
            places.EstPlaceFeriee(c.Place, static_cast<std::int32_t>(w)))
          continue;
        // Adding origine back keeps the same step of two different weeks apart in the set. The
        // loop doesn't run when the absence misses the course.
        for (std::int64_t p = std::max(debut, debutCours); p <= std::min(fin, finCours); ++p) perdus.insert(origine + p);
      }
    }
  }
  return static_cast<std::uint32_t>(perdus.size());
}

// Adapts the two step counts below to the interface the service hours call, turning steps into
// durations.
class TNonAssureBase final : public INonAssureService {
 public:
  explicit TNonAssureBase(TNetBase* base) : Base(base) {}
  TDuree DureeNonAssureeProfesseur(std::uint32_t cours, std::uint32_t professeur) override {
    return Duree(PasCoursPerdusParAbsencesDuProfesseur(Base, cours, professeur));
  }
  // Genre and number are ignored: whatever the resource, the loss is that of all the course's
  // teachers.
  TDuree DureeNonAssureeRessource(std::uint32_t cours, std::uint8_t, std::uint32_t) override {
    return Duree(PasCoursPerdusParAbsencesDesProfesseurs(Base, cours));
  }

 private:
  TDuree Duree(std::uint32_t pas) const {
    // The step length is read from the grid at each call, so a change of grid needs no new
    // installation.
    return TOutilDuree::PasVersDureeGrille(TDuree(GrilleDeBase(Base).LongueurPas), pas);
  }
  // Not owned; the base must outlive this object's use.
  TNetBase* Base;
};
using TExtensionNonAssure = TEtatsParBase<std::unique_ptr<TNonAssureBase>>;
const char cleExtensionNonAssure = 0;

}  // namespace

std::uint32_t PasCoursPerdusParAbsencesDesProfesseurs(TNetBase* base, std::uint32_t cours) {
  return caPasPerdus(base, cours, 0);
}
std::uint32_t PasCoursPerdusParAbsencesDuProfesseur(TNetBase* base, std::uint32_t cours, std::uint32_t professeur) {
  // Zero means all teachers to caPasPerdus, so it is stopped here and counts nothing.
  return professeur != 0 ? caPasPerdus(base, cours, professeur) : 0;
}

void InstallerNonAssureService(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  auto& service = TExtensionNonAssure::Obtenir(contexte, &cleExtensionNonAssure, base->GetNumero());
  // The slot owns the service, and this assignment destroys any earlier one. The raw pointer in
  // ServicesHeures must therefore be renewed straight after.
  service = std::make_unique<TNonAssureBase>(base);
  ServicesHeures(contexte, base->GetNumero()).NonAssure = service.get();
}

std::uint32_t NombreAbsencesHorsSemaines(TNetBase* base, std::int32_t premiere, std::int32_t derniere) {
  const std::uint32_t s = TPlacesAnnuelles(base).PasParSemaine();
  if (s == 0) return 0;
  std::uint32_t nombre = 0;
  (void)PourChaqueAbsence(base, 0, [&](std::uint32_t n) {
    TypeAbsence a;
    // An absence that can't be read is left out of the count.
    if (LireAbsence(base, n, a) && AbsenceHorsSemaines(a, premiere, derniere, s)) ++nombre;
    return false;
  });
  return nombre;
}

// Keeps weeks premiere to derniere and renumbers places from the start of premiere. The places and
// open days consulted are those of the old numbering, so it must run before the grid's first day
// changes.
bool DecalerAbsences(TNetBase* base, std::int32_t premiere, std::int32_t derniere, TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* table = TableAbsence(base);
  // No table means nothing to move, which is a success; a table without a context is a failure.
  if (table == nullptr || base->Contexte() == nullptr) return table == nullptr;
  const TPlacesAnnuelles places(base);
  const std::int64_t s = places.PasParSemaine(), pasParJour = places.PasParJour();
  if (s == 0) return true;
  // With 70 places a week and premiere 3 the shift is 140; a premiere below 1 makes it negative
  // and moves absences later.
  const std::int64_t decalage = s * (premiere - 1);
  std::int64_t derniereValide = derniere * s - 1;
  // Steps back a day at a time, at most seven, so that the end falls on an open day while staying
  // on the last step of a day.
  for (int jours = 0; jours < 7 && derniereValide > pasParJour && !places.EstPlaceOuvree(derniereValide); ++jours)
    derniereValide -= pasParJour;
  // The numbers are copied before any change, so deletions don't disturb the walk.
  std::vector<std::uint32_t> absences = NumerosSelonIndex(table, 6);
  if (decalage < 0) std::reverse(absences.begin(), absences.end());
  return ExecuterOperationAbsences(base, resultat, [&](TResultatParCode*& erreur) {
    for (std::uint32_t n : absences) {
      TypeAbsence a;
      if (!LireAbsence(base, n, a)) continue;
      // An absence wholly outside the kept places is deleted rather than cut.
      if (a.PlaceFin < decalage || a.PlaceDebut > derniereValide) {
        if (!TraiterSuppressionTableauAbsence(base, {n}, false, false, 0, 0, &erreur)) return false;
        continue;
      }
      // With a shift of 140 and a last valid place of 2799, an absence on 130 to 150 becomes 0 to
      // 10, and one on 2790 to 2810 becomes 2650 to 2659.
      const std::int64_t debut = a.PlaceDebut < decalage ? 0 : a.PlaceDebut - decalage;
      const std::int64_t fin = (a.PlaceFin > derniereValide ? derniereValide : a.PlaceFin) - decalage;
      if (!ModifierLesPlacesAbsence(base, n, static_cast<std::uint32_t>(debut), static_cast<std::uint32_t>(fin),
                                    &erreur))
        return false;
    }
    return true;
  });
}

TypeDomaineHebdomadaire DecalerSemainesSelectionnees(const TypeDomaineHebdomadaire& semaines, std::int32_t premiere,
                                                     std::int32_t derniere, std::int32_t nombreSemaines,
                                                     std::int32_t semaineAujourdhui) {
  if (semaines == TypeDomaineHebdomadaire::AnneeEntiere()) return semaines;
  // Here fin is the number of weeks kept, hence the last week in the new numbering: 3 to 40 gives
  // 38.
  const std::int32_t decalage = premiere - 1, fin = derniere - decalage;
  if (fin < 1) return TypeDomaineHebdomadaire::Intervalle(1, 1);
  // A selection covering the whole old year goes on covering the whole new one.
  if (nombreSemaines >= 1 && semaines == TypeDomaineHebdomadaire::Intervalle(1, nombreSemaines))
    return TypeDomaineHebdomadaire::Intervalle(1, fin);
  const std::int32_t a = TMethodesDomaine::PremiereSemaine(semaines), b = TMethodesDomaine::DerniereSemaine(semaines);
  // Weeks 2 to 5 selected with premiere 3 become weeks 1 to 3: week 2 is dropped and the others
  // move down by 2.
  if (a >= 1 && a <= derniere && b >= premiere) {
    TypeDomaineHebdomadaire r;
    for (std::int32_t w = std::max(a, premiere); w <= b; ++w)
      if (semaines.Contient(w) && w - decalage <= fin) r.Inclure(w - decalage);
    return r;
  }
  // Nothing selected is kept, so today's week decides: with 3 to 40 kept and today in week 10,
  // week 8 is selected.
  const std::int32_t w = semaineAujourdhui >= premiere && semaineAujourdhui <= derniere ? semaineAujourdhui - decalage
                         : semaineAujourdhui <= premiere - 3                            ? 1
                                                                                        : fin;
  return TypeDomaineHebdomadaire::Intervalle(w, w);
}

TypeDomaineHebdomadaire& SemainesSelectionnees(TNetBase* base) {
  TSemainesSelectionnees& s = caSemaines(base);
  if (!s.Initialisees) InitialiserSemainesSelectionnees(base);
  // The reference is to the stored state, so a caller writing through it changes the selection of
  // the base.
  return s.Semaines;
}

// Overwrites any current selection with today's week, even one already set.
void InitialiserSemainesSelectionnees(TNetBase* base) {
  TSemainesSelectionnees& s = caSemaines(base);
  const std::int32_t w = caSemaineAujourdhui(base);
  s.Semaines = TypeDomaineHebdomadaire::Intervalle(w, w);
  s.Initialisees = true;
}

void DecalerSemainesSelectionneesGlobales(TNetBase* base, std::int32_t premiere, std::int32_t derniere,
                                          std::int32_t nombreSemaines) {
  TypeDomaineHebdomadaire& s = SemainesSelectionnees(base);
  // Today's week is compared with premiere and derniere, so it must be counted from the old first
  // day of the year, before the grid takes the new one.
  s = DecalerSemainesSelectionnees(s, premiere, derniere, nombreSemaines, caSemaineAujourdhui(base));
}

}  // namespace brevanor
