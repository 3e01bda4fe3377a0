/*
 * Converts hard unavailabilities of the week timetable into runs of places in a council session
 * and adds them to a participant. The import walks the weeks of the session, reads the article's
 * unavailabilities week by week and passes each to the conversion with the rank of that week. The
 * conversion is pure arithmetic on the grid values, which must have been filled from the session
 * beforehand. All runs are gathered first and handed over in one call.
 */
#include "model/councils/ImportIndisponibilites.h"

#include <algorithm>
#include <cmath>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/services/Qo.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/reference/JoursOuvres.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"

namespace brevanor {

std::vector<TPlagePlaces> PlagesConseilDeIndisponibilite(const TGrillesImportIndisponibilites& g, std::uint32_t debut,
                                                         std::uint32_t fin, std::uint32_t rangSemaine) {
  std::vector<TPlagePlaces> plages;
  const std::int64_t P = g.PasParJour, V = g.PasParSequence, R = g.DebutConseil, Q = g.PlacesParSequence;
  const std::int64_t DJ = g.PlacesParJour, N = g.PlacesSession, C = g.PremierJour;
  // The tests on P and V also protect the divisions below; an inverted run or an empty session
  // gives no runs.
  if (P <= 0 || V <= 0 || Q <= 0 || DJ <= 0 || N <= 0 || debut > fin) return plages;
  // O is the place where day 0 of this week falls in the session. With 5 open days, 12 places a
  // day and a session starting on open day 2, week 1 gives 60 - 24 = 36, the places of days 2, 3
  // and 4 of the first week. Zero marks the first week.
  std::int64_t O = g.JoursOuverts * rangSemaine * DJ;
  if (O != 0) O -= DJ * C;
  std::int64_t d = debut / P;
  const std::int64_t u = fin / P, F = fin;
  std::int64_t D = debut;
  // In the first week the days before the session's first day are cut.
  if (O == 0 && C * P > D) {
    if (C * P > F) return plages;
    D = C * P;
    d = C;
  }
  // The council places from the start of the council day to the end of the timetable day.
  const std::int64_t W = ((P - R) * Q) / V;
  // One turn per timetable day. After the first turn D is the first step of the day, so only the
  // first day can start midway.
  for (;; ++d, D = d * P) {
    const std::int64_t K = O == 0 ? d - C : d;
    const std::int64_t T = R + d * P, jour = K * DJ, finJour = jour + DJ - 1;
    // With P = 24, V = 2, R = 16, Q = 4, DJ = 12 and C = 0, steps 41 to 42 lie on day 1: T = 40,
    // jour = 12, S = 4 / 2 + 12 = 14, X = 11 and E = 5 + 12 = 17. The added Q - 1 makes the end
    // cover the whole last step.
    std::int64_t S = ((D - T) * Q) / V + jour;
    const std::int64_t X = (F - T) * Q + Q - 1;
    std::int64_t E = 0;
    if (X < 0) {
      // The run ends before the council day starts; S just below jour fails the test below, so
      // nothing is added.
      E = S = jour - 1;
    } else {
      E = X / V + jour;
      // A run that starts before the council day but reaches into it is cut to its first place.
      if (S < jour && jour <= E) S = jour;
    }
    // True when the run goes beyond the last step of this timetable day, so the next day has to be
    // handled too.
    const bool suite = E - jour >= W;
    const std::int64_t dernierPas = (d + 1) * P - 1;
    if (jour <= S && S <= finJour && O + S <= N - 1) {
      if (suite || (D <= dernierPas && dernierPas <= F)) E = finJour;
      // Never past the council day, nor past the session.
      E = std::min({E, finJour, N - 1 - O});
      // The signs are checked before the conversion to unsigned, where a negative place would
      // become a huge one.
      if (S <= E && O + S >= 0 && O + E >= 0)
        plages.push_back({static_cast<std::uint32_t>(O + S), static_cast<std::uint32_t>(O + E)});
    }
    if (!suite || d + 1 > u) break;
  }
  return plages;
}

// When this returns false g may be partly filled, so it must not be used.
bool GrillesImportDeSession(TNetBase* base, std::uint32_t session, TGrillesImportIndisponibilites& g) {
  TypeSessionConseil s;
  if (!TSessionConseil::LireArticle(base, session, s)) return false;
  const TGrilleSemaine grille = GrilleDeBase(base);
  if (grille.PasParJour == 0 || grille.PasParHeure == 0) return false;
  g.PasParJour = grille.PasParJour;
  g.PasParSequence = grille.PasParHeure;
  g.JoursOuverts = NombreJoursOuvres(grille, 7);
  g.DebutConseil = s.PlaceRelativeAZoZ;
  g.PlacesParSequence = s.PlacesParSequence;
  g.PlacesParJour = s.DureeParJour;
  // A negative count becomes 0, for which the conversion gives no runs.
  g.PlacesSession = std::max(s.PlacesDansSession, 0);
  // The first open day from the session's first day, as its rank among the week's open days
  // (the day of its places in the week grid).
  const double premier = DateJourSession(grille, s.DateDebut, 0);
  if (premier == 0) return false;
  const std::uint32_t indice =
      TJoursOuvres::DecalageJour(grille, static_cast<std::uint32_t>(platform::JourDeLaSemaine(premier)));
  g.PremierJour = NombreJoursOuvres(grille, indice);
  return true;
}

bool ImporterIndisponibilitesEmploiDuTemps(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                           std::uint32_t participant, std::uint32_t classe, bool remplacer,
                                           TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  std::uint8_t genreArticle = 0;
  std::uint32_t article = 0;
  if (genre == GPC_Professeur) {
    genreArticle = GA_Professeur;
    article = participant;
  } else if (genre == GPC_Eleve) {
    genreArticle = GA_Classe;
    article = classe;
  }
  TGrillesImportIndisponibilites g;
  TypeSessionConseil s;
  // Nothing to import counts as success, and it returns before anything is deleted, even with
  // remplacer.
  if (article == 0) return true;
  if (!GrillesImportDeSession(base, session, g) || !TSessionConseil::LireArticle(base, session, s)) return false;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const TypeDomaineHebdomadaire semaines =
      TMethodesDomaine::DomaineEntreDates(std::floor(s.DateDebut), std::floor(s.DateFin), grille.DebutAnnee);
  std::vector<TPlagePlaces> plages;
  std::uint32_t rang = 0;
  for (std::int32_t w = 1; w <= 52; ++w) {
    if (!semaines.Contient(w)) continue;
    TypeDomaineHebdomadaire semaine{};
    semaine.Inclure(w);
    // Asked for a single week at a time, because the same timetable run lands on different places
    // according to the rank of its week.
    for (const std::uint32_t n : DisponibilitesDeArticle(base, genreArticle, article, semaine, GD_IndisponibiliteDure)) {
      TypeDisponibilite dispo;
      if (!TypeQo::LireArticle(TableDisponibilite(base)->Curseur(), n, &dispo)) continue;
      const std::vector<TPlagePlaces> p = PlagesConseilDeIndisponibilite(g, dispo.PlaceDebut, dispo.PlaceFin, rang);
      plages.insert(plages.end(), p.begin(), p.end());
    }
    // Counts each week of the session, including those without any unavailability; skipping one
    // would shift all later runs a week too early.
    ++rang;
  }
  // Called even when plages is empty, so that remplacer is still passed on and can take effect.
  return AjouterPlagesAuParticipantConseil(base, session, genre, participant, plages, remplacer, resultat);
}

}  // namespace brevanor
