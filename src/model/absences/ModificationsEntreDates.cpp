// The substitution courses and hand-made cancellations of a base between two dates.
#include "model/absences/ModificationsEntreDates.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "model/absences/AnnulationsCours.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Finds, between two dates, the weeks on which substitution courses fall and the weeks on which
// cancellations without cause apply, then reports or removes them. medModifications collects both
// lists for the test and for the removal, so the two agree on what counts. The removal touches
// only the weeks collected and runs as one timetable operation. TAmenagementsBase offers both
// functions to the public holidays' service, to which InstallerAmenagementsJoursFeries attaches
// it.
struct TModifications {
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> Substituts;  // course, weeks
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> Annulations;  // cancellation, weeks
};

TModifications medModifications(TNetBase* base, double debut, double fin) {
  TModifications m;
  for (std::uint32_t n : NumerosSelonIndex(TCours::Table(base), 0)) {
    const std::uint8_t statut = TCours::GetStatut(base, n);
    // Normal teaching is passed over: only replacement, cancelled and study-hall courses are
    // collected.
    if (statut != SC_Remplacement && statut != SC_Annule && statut != SC_Permanence) continue;
    const TypeDomaineHebdomadaire d = DomaineCoursEntreDates(base, n, debut, fin);
    if (!d.EstVide()) m.Substituts.emplace_back(n, d);
  }
  for (std::uint32_t n : NumerosSelonIndex(TableAnnulationCours(base), 0)) {
    TypeAnnulationCours a;
    if (!LireAnnulationCours(base, n, a) || a.CauseAnnulation != CauseAnnulationSansCause) continue;
    // A cancellation counts only on weeks it holds and on which its course falls between the
    // dates: weeks 5 to 7 against course weeks 6 to 8 leave 6 and 7.
    const TypeDomaineHebdomadaire d = a.DomaineAnnulation & DomaineCoursEntreDates(base, a.Cours, debut, fin);
    if (!d.EstVide()) m.Annulations.emplace_back(n, d);
  }
  return m;
}

// Adapter bound to one base. It keeps a plain pointer it doesn't own, so the base must outlive it.
class TAmenagementsBase final : public IAmenagementsJoursFeries {
 public:
  explicit TAmenagementsBase(TNetBase* base) : Base(base) {}
  bool ExistentEntre(double debut, double fin) override { return ExisteModificationsEntreDates(Base, debut, fin); }
  bool SupprimerEntre(double debut, double fin) override { return SupprimerModificationsEntreDates(Base, debut, fin); }

 private:
  TNetBase* Base;
};

using TExtensionAmenagements = TEtatsParBase<std::unique_ptr<TAmenagementsBase>>;
// Only its address is used, as the key of this extension in the context; the value plays no part.
const char cleExtensionAmenagements = 0;

}  // namespace

TypeDomaineHebdomadaire DomaineCoursEntreDates(TNetBase* base, std::uint32_t cours, double debut, double fin) {
  TypeDomaineHebdomadaire d;
  TypeCours c;
  // A course that can't be read gives no weeks, so the callers treat it as having nothing between
  // the dates.
  if (!TCours::Lire(base, cours, c)) return d;
  const TPlacesAnnuelles places(base);
  for (std::int32_t w = 1; w <= 52; ++w) {
    if (!c.DomaineCours.Contient(w)) continue;
    const double date = places.DateDePlace(c.Place, w);
    // The last day is included in full, even for a date with a time part: with fin = 102, a date
    // of 102.4 is kept and 103 is not.
    if (date >= debut && date < fin + 1) d.Inclure(w);
  }
  return d;
}

bool ExisteModificationsEntreDates(TNetBase* base, double debut, double fin) {
  const TModifications m = medModifications(base, debut, fin);
  return !m.Substituts.empty() || !m.Annulations.empty();
}

bool SupprimerModificationsEntreDates(TNetBase* base, double debut, double fin) {
  if (base == nullptr || base->Contexte() == nullptr) return false;
  const TModifications m = medModifications(base, debut, fin);
  // Nothing to remove is a success, settled before the timetable or its services are needed.
  if (m.Substituts.empty() && m.Annulations.empty()) return true;
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
  ISubstitutsParSemaine* substituts = edt.Services().Substituts;
  // The substitutes' service is required only if there are substitutes to remove. Testing it here
  // refuses the removal before the operation starts.
  if (!m.Substituts.empty() && substituts == nullptr) return false;
  try {
    return edt.ExecuterOperation([&] {
      for (const auto& [cours, semaines] : m.Substituts) substituts->DeposerSubstitut(cours, semaines);
      for (const auto& [annulation, semaines] : m.Annulations)
        if (TResultat* r = ModifierDomainesAnnulationCours(base, {annulation}, semaines, {})) {
          // A non-null result means the change was refused. It is released here because the caller
          // only gets a boolean, and false ends the operation at the first refusal.
          Liberer(r);
          return false;
        }
      return true;
    });
  } catch (const std::exception&) {
    // Exceptions stop here, so a caller has only the boolean to check.
    return false;
  }
}

void InstallerAmenagementsJoursFeries(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  auto& amenagements = TExtensionAmenagements::Obtenir(contexte, &cleExtensionAmenagements, base->GetNumero());
  // Installing again destroys the base's former adapter, so the service's plain pointer must be
  // set again right after, or it would point to a destroyed object. The per-base state keeps
  // ownership.
  amenagements = std::make_unique<TAmenagementsBase>(base);
  ServicesJoursFeries(contexte, base->GetNumero()).Amenagements = amenagements.get();
}

}  // namespace brevanor
