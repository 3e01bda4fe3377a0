// The hindering courses of a council session made hindering or not.
#include "meetings/ui/councils/models/PrioriteCoursGenants.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/courses/Cours.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

namespace {

using TRessource = std::pair<std::uint8_t, std::uint32_t>;

// Collects the resources attached to a course as (kind, number) pairs. The kind is part of the key
// because the same number can occur under two kinds, and a link that cannot be read is left out.
std::set<TRessource> pcgRessources(TNetBase* base, std::uint32_t cours) {
  std::set<TRessource> r;
  for (const std::uint32_t rel : TRelationCoursRessource::RelationsDuCours(base, cours)) {
    TypeRelationCoursRessource a;
    if (TRelationCoursRessource::Lire(base, rel, a)) r.insert({a.GenreRessource, a.Ressource});
  }
  return r;
}

// A placed council of the session holding one of the course's resources overlaps one of the
// course's places in the session.
bool pcgConseilChevauche(TNetBase* base, std::uint32_t session, std::uint32_t cours) {
  const std::set<TRessource> ressources = pcgRessources(base, cours);
  std::vector<TPlacesSession> conseils;
  for (const std::uint32_t c : TConseilDeClasse::DeSession(base, session)) {
    TypeCours cc;
    // From here to the end of the loop body this name hides the parameter: it is the council's own
    // course, while the set above was read from the course being tested.
    const std::uint32_t cours = TConseilDeClasse::CoursDe(base, c);
    if (!TConseilDeClasse::EstPlace(base, c) || !TCours::Lire(base, cours, cc)) continue;
    const std::set<TRessource> siennes = pcgRessources(base, cours);
    if (std::any_of(siennes.begin(), siennes.end(), [&](const TRessource& r) { return ressources.contains(r); }))
      conseils.push_back({cc.Place, std::max<std::uint32_t>(cc.Duree, 1)});
  }
  if (conseils.empty()) return false;
  return TCoursGenantSession::PlacesCoursDansSession(base, session, cours, true, [&](const TPlacesSession& p) {
    return std::any_of(conseils.begin(), conseils.end(), [&](const TPlacesSession& c) {
      // Both spans exclude their end: a council at 10 lasting 2 takes 10 and 11, so a course
      // starting at 11 overlaps it and one starting at 12 does not.
      return c.Place < p.Place + p.Duree && p.Place < c.Place + c.Duree;
    });
  });
}

}  // namespace

std::uint32_t ChangerPrioriteCoursGenants(TNetBase* base, std::uint32_t session, bool selectionSeule,
                                          bool prioritaire, IServicesSessionsConseil& services) {
  if (services.Consultation() || !TSessionConseil::Existe(base, session)) return 0;
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr) return 0;
  // This list is held by value, so taking courses off the course sheet and adding them back inside
  // the loop does not disturb the walk.
  const std::vector<std::uint32_t> visites = selectionSeule ? services.CoursFicheCours() : NumerosSelonIndex(t, 0);
  const bool listeConseils = services.EstAffichageCourant("CONS", "CONS", "LISTE");
  std::uint32_t changes = 0;
  for (const std::uint32_t cours : visites) {
    services.TraiterMessagesEnAttente();
    TypeCours c;
    // The course is read after the pending messages have run, so one that can no longer be read by
    // then is passed over.
    if (!TCours::Lire(base, cours, c) || c.StatutCours == SC_ConseilDeClasse || c.StatutCours > SC_Permanence ||
        c.Parente == PC_CoursPere)
      continue;
    const std::uint32_t fiche = TCoursGenantSession::Chercher(base, session, cours);
    TypeCoursGenantSession a;
    // A course without a record in this session counts as not hindering, so asking to clear it
    // ends at the next test.
    const bool actuel = fiche != 0 && TCoursGenantSession::Lire(base, fiche, a) && a.EstGenant != 0;
    // Already at the wanted value: left as it is, on the course sheet too.
    if (actuel == prioritaire) continue;
    services.RetirerCoursFicheCours(cours);
    // The overlap search runs only when making a course hindering; clearing the mark never needs
    // it. Without a record there is nothing to modify, but the course sheet is still updated.
    if (!(prioritaire && pcgConseilChevauche(base, session, cours)) && fiche != 0) {
      TResultatParCode* r = nullptr;
      changes += ModifierEstGenantCoursGenantSession(base, fiche, prioritaire, &r);
      delete r;
    }
    // With the council list displayed, the course removed above is put back, whether or not its
    // value changed.
    if (listeConseils) services.AjouterCoursFicheCours(cours);
  }
  if (changes > 0) services.SignalerModification();
  // The displays are refreshed even when no order succeeded, because the course sheet may have
  // changed.
  services.ActualiserAffichages();
  return changes;
}

}  // namespace brevanor
