/*
 * Finds who can take over a set of course zones and writes the chosen replacement into the
 * timetable. One of the two Preparer methods sets the zones, Remplir evaluates them week by week
 * and records each candidate's runs, Selectionner stores the choice, and Valider or Appliquer
 * carries it out. Cours tells the two modes apart: nonzero for a single course, 0 for an absence
 * over a period. The choice and the recorded runs must come from the same fill, since an
 * insufficient choice is applied from those runs.
 */
#include "daily/windows/models/SelectionRemplacantZones.h"

#include <algorithm>
#include <stdexcept>

#include "core/services/Resultat.h"
#include "daily/replacement/EvaluationRemplacement.h"
#include "model/absences/AbsencesCours.h"
#include "model/absences/AnnulationsCours.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/NetBase.h"

namespace brevanor {

TRemplacementParZones::TRemplacementParZones(TNetBase* base, std::uint8_t genre, std::uint32_t remplacee)
    : Base(base), Genre(genre), Remplacee(remplacee) {}

void TRemplacementParZones::PreparerPourCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  Cours = cours;
  SemainesZones = semaines;
  Zones.Vider();
  Zones.AjouterCours(Base, cours, semaines);
}

// Setting Cours to 0 selects the period mode, which Remplir tests to offer the special rows. The
// weeks become the union of those of the zones found.
bool TRemplacementParZones::PreparerPourPeriode(std::uint8_t options, std::uint32_t premiere, std::uint32_t derniere) {
  Cours = 0;
  Zones.Vider();
  Zones.AjouterAbsence(Base, Genre, Remplacee, options, premiere, derniere);
  SemainesZones = {};
  for (const auto& [cours, zones] : Zones.Toutes())
    for (const TypePlaceEtDuree& z : zones) SemainesZones = SemainesZones | z.Domaine;
  return !Zones.Toutes().empty();
}

void TRemplacementParZones::Remplir(TypeDiagnostics tolerance, TRemplissageRemplacants& sortie,
                                    TFiltreCandidatRemplacant filtre) {
  sortie = {};
  sortie.Semaines = SemainesZones;
  sortie.EnDurees = true;
  ZonesParRemplacant.clear();
  TEvaluationRemplacement evaluation(Base);
  // The evaluation's filter has no candidate argument, so the wrapper reads CandidatFiltre at the
  // moment of the call. It refers to locals of this method and must not be kept beyond it.
  const TFiltreRemplacant filtreEvaluation =
      filtre ? TFiltreRemplacant([&](std::uint8_t g, std::uint32_t c, std::uint32_t m) {
        return filtre(g, evaluation.CandidatFiltre, c, m);
      })
             : TFiltreRemplacant{};
  for (const auto& entree : Zones.Toutes()) {
    const std::uint32_t cours = entree.first;
    const std::vector<TypePlaceEtDuree>& zones = entree.second;
    const bool coEnseignement = TCours::EstCoEnseignement(Base, cours);
    for (const TypePlaceEtDuree& zone : zones)
      for (const std::int32_t semaine : zone.Domaine.Membres(PremiereSemaineAnnee, DerniereSemaineAnnee)) {
        const auto duree = static_cast<std::uint32_t>(std::max(zone.Duree, 0));
        if (coEnseignement) sortie.CompteAnnule += duree;
        // The threshold is the total to cover, in places times weeks: a zone of duration 2 over 3
        // weeks adds 6. It grows before the evaluation, so a week whose evaluation fails still
        // counts and leaves every candidate short.
        sortie.Seuil += duree;
        TypeDomaineHebdomadaire w;
        w.Inclure(semaine);
        const TypePlaceEtDuree occupation{zone.Place, zone.Duree, PS_SemaineAB, w};
        // DiagnosticsOccupation is withheld from the tolerance here, whereas the query for each
        // place below receives the full tolerance plus DiagnosticsSouples.
        if (!evaluation.EvaluerSurOccupation(cours, Genre, true, Cours == 0, true, tolerance - DiagnosticsOccupation,
                                             filtreEvaluation, occupation, w, Remplacee))
          continue;
        // Each candidate's runs of consecutive places.
        std::map<std::uint32_t, std::uint32_t> debutRun;
        // Records the run from its first place up to fin, excluded, then erases it from debutRun.
        // Erasing would invalidate a loop standing on that entry, so callers first collect the
        // candidates in a separate list.
        const auto fermer = [&](std::uint32_t candidat, std::uint32_t fin) {
          const std::uint32_t debut = debutRun[candidat];
          ZonesParRemplacant[candidat].AjouterZone(cours, debut, w, PS_SemaineAB, static_cast<std::int32_t>(fin - debut));
          debutRun.erase(candidat);
        };
        // For a zone at place 10 of duration 4, a candidate available at 10, 11 and 13 counts 3.
        // Its first run closes at 12 with length 2, and a second opens at 13.
        for (std::uint32_t place = zone.Place; place < zone.Place + duree; ++place) {
          const std::vector<std::uint32_t> candidats =
              evaluation.CandidatsALaPlace(place, DiagnosticsSouples | tolerance, false);
          for (const std::uint32_t c : candidats) {
            ++sortie.Comptes[c];
            if (!debutRun.contains(c)) debutRun[c] = place;
          }
          std::vector<std::uint32_t> finis;
          for (const auto& [c, debut] : debutRun)
            if (std::find(candidats.begin(), candidats.end(), c) == candidats.end()) finis.push_back(c);
          for (const std::uint32_t c : finis) fermer(c, place);
        }
        std::vector<std::uint32_t> ouverts;
        for (const auto& [c, debut] : debutRun) ouverts.push_back(c);
        // Runs that reach the end of the zone were not closed by the loop; in the example above,
        // the second closes at 14 with length 1.
        for (const std::uint32_t c : ouverts) fermer(c, zone.Place + duree);
      }
  }
  // The special rows belong to the period mode with a known absent resource. Cancelling is offered
  // only if a co-teaching course contributed to its count.
  if (Cours == 0 && Remplacee != 0) {
    sortie.AvecAucun = sortie.AvecPermanence = true;
    sortie.AvecAnnule = sortie.CompteAnnule != 0;
  }
  // For an orphan substitute, partial candidates are removed and only those covering the whole
  // threshold remain.
  if (Cours != 0 && EstSubstitutOrphelin(Base, Cours))
    for (auto it = sortie.Comptes.begin(); it != sortie.Comptes.end();)
      it = it->second < sortie.Seuil ? sortie.Comptes.erase(it) : std::next(it);
}

// The choice is stored before SurChoix runs, so the callback already reads the new one.
void TRemplacementParZones::Selectionner(std::int32_t choix, bool suffisant) {
  Choix = choix;
  ChoixSuffisant = suffisant;
  if (SurChoix) SurChoix();
}

// The text passed on is empty unless the outcome is Echec.
void TRemplacementParZones::Valider() {
  std::string erreur;
  const TIssueRemplacement fin = Appliquer(&erreur);
  if (SurValidation) SurValidation(fin, erreur);
}

// Special rows and no choice answer false. Only places are compared, not weeks, and the end is
// excluded: a run at 10 of duration 2 covers 10 and 11.
bool TRemplacementParZones::RemplacantChoisiALaPlace(std::uint32_t place, std::uint32_t& ressource) const {
  ressource = 0;
  if (Choix <= 0) return false;
  const auto it = ZonesParRemplacant.find(static_cast<std::uint32_t>(Choix));
  if (it == ZonesParRemplacant.end()) return false;
  for (const auto& [cours, zones] : it->second.Toutes())
    for (const TypePlaceEtDuree& z : zones)
      if (place >= z.Place && place < z.Place + static_cast<std::uint32_t>(std::max(z.Duree, 0))) {
        ressource = static_cast<std::uint32_t>(Choix);
        return true;
      }
  return false;
}

// A sufficient choice returns the prepared zones with their full weeks, while a candidate's runs
// cover one week each. An insufficient special row has no runs and yields an empty list.
std::vector<std::pair<std::uint32_t, TypePlaceEtDuree>> TRemplacementParZones::ZonesAAppliquer() const {
  std::vector<std::pair<std::uint32_t, TypePlaceEtDuree>> zones;
  if (ChoixSuffisant) {
    for (const auto& [cours, valeurs] : Zones.Toutes())
      for (const TypePlaceEtDuree& z : valeurs) zones.emplace_back(cours, z);
  } else if (Choix > 0) {
    const auto it = ZonesParRemplacant.find(static_cast<std::uint32_t>(Choix));
    if (it != ZonesParRemplacant.end())
      for (const auto& [cours, valeurs] : Zones.Toutes())
        for (const TypePlaceEtDuree& z : it->second.Valeurs(cours)) zones.emplace_back(cours, z);
  }
  return zones;
}

TIssueRemplacement TRemplacementParZones::Appliquer(std::string* erreur) {
  if (Choix == 0 || Base == nullptr || Base->Contexte() == nullptr) return TIssueRemplacement::RienApplique;
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*Base->Contexte(), Base->GetNumero());
  const std::vector<std::pair<std::uint32_t, TypePlaceEtDuree>> aAppliquer = ZonesAAppliquer();
  std::uint32_t appliquees = 0;
  try {
    // A declined zone does not stop the others, and the operation still returns true when all are
    // declined; the result is then RienApplique. An exception from a zone or from SurZoneAppliquee
    // ends the whole operation.
    const bool fait = edt.ExecuterOperation([&] {
      for (const auto& [cours, zone] : aAppliquer)
        if (AppliquerZone(cours, Choix, zone)) {
          ++appliquees;
          if (SurZoneAppliquee) SurZoneAppliquee(cours, zone);
        }
      return true;
    });
    // A refusal without an exception is turned into one, so both kinds of failure share the same
    // exit.
    if (!fait) throw std::runtime_error("refused");
  } catch (const std::exception& e) {
    if (erreur != nullptr) *erreur = e.what();
    return TIssueRemplacement::Echec;
  }
  return appliquees != 0 ? TIssueRemplacement::Applique : TIssueRemplacement::RienApplique;
}

// Returns false when the user declines the zone and true when it is applied. Other failures are
// thrown so that Appliquer abandons the zones as a whole.
bool TRemplacementParZones::AppliquerZone(std::uint32_t cours, std::int32_t choix, const TypePlaceEtDuree& zone) {
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*Base->Contexte(), Base->GetNumero());
  const auto duree = static_cast<std::uint32_t>(std::max(zone.Duree, 0));
  const TypeOccupation occupation{zone.Place, duree, zone.Periode, zone.Domaine};
  // A co-teaching course keeps the absence of the replaced teacher as its cause.
  std::int32_t absence = 0;
  if (TCours::EstCoEnseignement(Base, cours) && Genre == GenreProfesseur && Remplacee != 0) {
    TAbsencesSemaines trouvees;
    if (AbsencesDeRessourceSurCours(Base, Genre, Remplacee, occupation, &trouvees) && !trouvees.empty())
      absence = static_cast<std::int32_t>(trouvees.begin()->first);
  }
  const auto annuler = [&](std::int32_t cause) {
    TypeDomaineHebdomadaire annulees;
    edt.AnnulerCoursSurDomaine(cours, zone.Domaine, annulees, false, cause);
    return true;
  };
  // Both codes cancel the course; this one keeps the absence found above as the cause, while
  // ChoixAnnule ignores it.
  if (choix == ChoixAucun) return annuler(absence != 0 ? absence : CauseAnnulationSansCause);
  if (choix == ChoixAnnule) return annuler(CauseAnnulationSansCause);
  // The forcer flag matters only for a named replacement; the study hall substitute is created the
  // same way either way.
  const auto poser = [&](bool forcer) -> std::uint32_t {
    if (choix == ChoixPermanence) return TSubstituts::CreerSubstitutSurPlace(edt, cours, zone.Domaine, duree, zone.Place);
    return TSubstituts::CreerSubstitutAvecRemplacant(edt, cours, Genre, forcer, duree, zone.Place, zone.Domaine,
                                                     zone.Domaine, 0, static_cast<std::uint32_t>(choix), Remplacee);
  };
  std::uint32_t substitut = 0;
  try {
    // The first attempt never forces, so that a conflict reaches Confirmer before anything is
    // displaced.
    substitut = poser(false);
  } catch (const EErreurPoseSubstitutFairePlace& refus) {
    // Extending requires a teacher and exactly one course in the way, since that course is the one
    // whose weeks are widened.
    const bool deuxChoix = choix > 0 && Genre == GenreProfesseur && refus.CoursGenants.size() == 1;
    // Without a Confirmer the zone is left unchanged.
    const int reponse = Confirmer ? Confirmer(refus, deuxChoix) : 0;
    if (reponse == 0) return false;
    if (reponse == 2 && deuxChoix) {
      const std::uint32_t genant = refus.CoursGenants.front();
      // The weeks are joined, not replaced: a substitute on week 3 extended to week 4 holds both.
      // A non-null result means refusal and must be released before throwing.
      TResultat* r = TSubstituts::ModifierDomaineSubstitut(edt, genant, TCours::GetDomaine(Base, genant) | zone.Domaine);
      if (r != nullptr) {
        Liberer(r);
        throw std::runtime_error("extension refused");
      }
      return true;
    }
    // Reply 1 arrives here, and so does 2 when extending was not offered. A new refusal is not
    // caught in this method.
    substitut = poser(true);
  }
  if (substitut == 0) throw std::runtime_error("substitution refused");
  return true;
}

}  // namespace brevanor
