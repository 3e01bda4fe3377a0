// The council planning grid's rules (see the header).
#include "meetings/ui/councils/models/PlanningConseils.h"

#include <algorithm>

#include "model/councils/ParticipantsConseil.h"
#include "model/courses/Professeurs.h"
#include <cmath>
#include <functional>
#include <map>

#include "engine/constraints/councils/JourneesConseils.h"
#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/courses/Cours.h"
#include "model/establishment/HorairesSession.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/settings/HeuresPlaces.h"
#include "netbase/Transactions.h"
#include "platform/Casse.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

// Both card builders skip a course in another state, and DeposerConseil uses the same test to tell
// a move from a first placement.
bool pcPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

// The participant genre of the occupation for the grid's participant genre.
bool pcGenreCorrespond(std::uint8_t genreOccupation, std::uint8_t genre) {
  // Genre 0 accepts two occupation genres, so a class's principal teacher is found by the teacher
  // filter too. An unknown genre matches nobody.
  switch (genre) {
    case 0: return genreOccupation == GPO_Professeur || genreOccupation == GPO_ProfPrincipal;
    case 1: return genreOccupation == GPO_President;
    case 2: return genreOccupation == GPO_Eleve;
    case 3: return genreOccupation == GPO_Parent;
    case 4: return genreOccupation == GPO_Autre;
    default: return false;
  }
}

// Lays the cards of each day side by side: the rows of the day hold their courses, runs of
// rows linked by a common course make one block, and the block's stable columns place them.
void pcDisposer(std::vector<TCartePlanningConseil>& cartes, std::uint32_t jours, std::uint32_t lignes) {
  // Days are laid out independently: a card's column depends on the cards of its own day alone.
  for (std::uint32_t j = 0; j < jours; ++j) {
    // One list of courses per row; a card lasting 3 rows from row 4 is entered in rows 4, 5 and 6,
    // and rows past the grid are dropped.
    std::vector<std::vector<std::uint32_t>> rangees(lignes);
    for (const TCartePlanningConseil& c : cartes)
      if (c.Jour == j)
        for (std::uint32_t l = c.Ligne; l < c.Ligne + c.Duree && l < lignes; ++l) rangees[l].push_back(c.Cours);
    std::uint32_t l = 0;
    while (l < lignes) {
      if (rangees[l].empty()) {
        ++l;
        continue;
      }
      TBlocJournee bloc;
      bloc.PremiereLigne = l;
      // Suppose course 5 fills rows 0 to 2, course 7 rows 2 and 3, and course 9 rows 4 and 5. Rows
      // 0 to 3 form one block of 2 columns, since each row shares a course with the one before.
      // Row 4 shares none with row 3, so course 9 starts its own block of 1 column and gets the
      // full width.
      while (l < lignes && !rangees[l].empty()) {
        if (!bloc.Lignes.empty()) {
          const auto& avant = bloc.Lignes.back();
          const bool lie = std::any_of(rangees[l].begin(), rangees[l].end(), [&](std::uint32_t k) {
            return std::find(avant.begin(), avant.end(), k) != avant.end();
          });
          // l stays on this row, so the outer loop opens the next block here. A new block takes
          // its first row without this test, which keeps the loop advancing.
          if (!lie) break;
        }
        bloc.Lignes.push_back(rangees[l]);
        for (const std::uint32_t k : rangees[l])
          if (std::find(bloc.Cours.begin(), bloc.Cours.end(), k) == bloc.Cours.end()) bloc.Cours.push_back(k);
        // The fullest row sets the width of the whole block, so that its cards share the same
        // column grid.
        bloc.NombreColonnes = std::max<std::uint32_t>(bloc.NombreColonnes, static_cast<std::uint32_t>(rangees[l].size()));
        ++l;
      }
      bloc.NombreLignes = static_cast<std::uint32_t>(bloc.Lignes.size());
      // Sorting makes the block's course order independent of the order in which the cards were
      // collected.
      std::sort(bloc.Cours.begin(), bloc.Cours.end());
      StabiliserColonnes(bloc);
      // A card's rows are linked by its own course, so they all fall in one block and testing its
      // first row is enough.
      for (TCartePlanningConseil& c : cartes)
        if (c.Jour == j && c.Ligne >= bloc.PremiereLigne && c.Ligne < bloc.PremiereLigne + bloc.NombreLignes) {
          c.Colonne = ColonneCours(bloc, c.Cours);
          c.Colonnes = std::max<std::uint32_t>(1, bloc.NombreColonnes);
        }
    }
  }
}

}  // namespace

// The tests run from strongest to weakest: unavailability wins over the counts, then a nonzero
// premier leaves the grid's colour, whatever second and conflit say.
TCouleurCellulePlanning CouleurCellulePlanningConseil(std::uint32_t motPlace, std::uint8_t conflit,
                                                      std::uint32_t premier, std::uint32_t second,
                                                      std::uint32_t couleurGrille, std::uint32_t couleurIndisponible) {
  if ((motPlace & MotPlaceConseilIndisponible) != 0) return {couleurIndisponible, true, false};
  if (premier == 0) {
    // With premier 0, second 3 and no OccAutreConseil bit, this test fails and the next one gives
    // CouleurPlanningObligatoiresLibres. Once OccAutreConseil is set neither passes, and the step
    // keeps the grid's colour.
    if (second == 0 && (conflit & (OccAutreConseil | OccIndisponible | OccProfesseurAilleurs |
                                   OccAutreParticipantAilleurs)) == 0)
      return {CouleurPlanningToutLibre, true, true};
    if ((conflit & OccAutreConseil) == 0) return {CouleurPlanningObligatoiresLibres, true, true};
  }
  return {couleurGrille, false, false};
}

std::optional<int> MinutesHoraireSession(TNetBase* base, std::uint32_t session, std::uint32_t place, std::uint8_t bord) {
  if (session == 0 || !ChercherHoraireSession(base, session, place, bord)) return std::nullopt;
  // The entry is read through the table's current record, which the lookup just above has set;
  // another access to that table in between could change which entry is read.
  const TypeHoraireSession h = LireHoraireSession(base, NumeroCourantTable(TableHoraireSession(base)));
  // Times are fractions of a day, so 0.5 gives 720. Rounding matters because a fraction such as
  // 500/1440 has no exact binary form and truncation could lose a minute.
  return static_cast<int>(std::lround(h.Horaire * 1440.0));
}

std::string ModifierMinutesHoraireSession(TNetBase* base, std::uint32_t session, std::uint32_t place, std::uint8_t bord,
                                          int minutes) {
  const std::string refus = TraduireOuCle("WinPlCnsHoraireRefuse");
  TSessionLue lue;
  // Everything is checked before the transaction opens. The upper limit is 1439 because 1440 would
  // be a full day, 1.0, and no longer a time within it.
  if (minutes < 0 || minutes > 1439 || bord > 1 || session == 0 || !LireSessionBornee(base, session, lue) ||
      place >= lue.Article.DureeParJour)
    return refus;
  std::string message;
  const double horaire = minutes / 1440.0;
  const bool fait = EssayerDansTransaction(base, [&] {
    TResultatParCode* r = nullptr;
    // The lookup both chooses between changing and creating and positions the table for the
    // change.
    const bool ok = ChercherHoraireSession(base, session, place, bord)
                        ? ModifierHoraireHoraireSession(base, NumeroCourantTable(TableHoraireSession(base)), horaire, &r)
                        : CreerHoraireSession(base, session, place, bord, horaire, &r);
    // The text is copied while r still exists; only the string outlives the lambda.
    if (!ok && r != nullptr) message = r->Message();
    delete r;
    return ok;
  });
  if (fait) return {};
  // An empty result means success to the caller, so a refusal without a message falls back on the
  // general text.
  return message.empty() ? refus : message;
}

std::vector<int> GroupesMenuCartePlanning(std::uint8_t genre) {
  // The bits set are the group numbers: 0x32800 gives 11, 13, 16 and 17, and 0x1000000 gives 24.
  // The loop returns them in ascending order, and a mask of 0 gives an empty list.
  const std::uint32_t masque = genre == CarteConseil ? 0x32800u : genre == CarteCoursGenant ? 0x1000000u : 0u;
  std::vector<int> groupes;
  for (int g = 0; g < 32; ++g)
    if (masque & (1u << g)) groupes.push_back(g);
  return groupes;
}

// A text 13 pixels high moves down by 7 on the first boundary; the others are not moved.
int DecalageTitreLignePlanning(int indice, int hauteurTexte) { return indice == 0 ? hauteurTexte / 2 + 1 : 0; }

bool CarreReduitPlanningConseil(int cellulesParLigne, int largeur, int hauteur) {
  // The limit is strict because an inset of 5 pixels on both sides leaves nothing of a 10 pixel
  // cell, and 1 pixel of an 11 pixel one.
  return cellulesParLigne <= 2 && largeur > 10 && hauteur > 10;
}

TGeometriePlanningConseil GeometriePlanningConseil(TNetBase* base, std::uint32_t session) {
  TGeometriePlanningConseil g;
  // Sized before any early return, so that even a grid without session has its 21 boundary entries
  // and can be indexed by row.
  g.TitresLignes.assign(g.Lignes + 1, std::string());
  g.HorairesLignes.assign(g.Lignes + 1, {});
  TSessionLue lue;
  if (session == 0 || !LireSessionBornee(base, session, lue) || !lue.Utilisable) return g;
  const TypeSessionConseil& s = lue.Article;
  g.Session = session;
  g.Resolution = s.PlacesParSequence;
  g.PlacesParJour = s.DureeParJour;
  const std::int32_t n = NombreJoursOuvresEntre(base, s.DateDebut, s.DateFin);
  // Dates count in days, hence the step of 1. The loop ends at the expected number of working days
  // or at the end date, whichever comes first.
  for (double d = s.DateDebut; static_cast<std::int32_t>(g.Jours.size()) < n && d <= s.DateFin; d += 1) {
    if (!EstJourOuvreSession(base, d)) continue;
    g.Jours.push_back({d,
                       platform::PremierCaractereMajuscule(platform::FormaterDate("ddd", d)) + " " +
                           platform::FormaterDate("dd", d),
                       EstJourFerieSession(base, d)});
  }
  g.Lignes = g.PlacesParJour;
  g.Colonnes = static_cast<std::uint32_t>(g.Jours.size());
  // The session's time labels on the row boundaries.
  std::map<std::pair<std::uint32_t, std::uint8_t>, double> horaires;
  for (const std::uint32_t h : HorairesDeSession(base, session)) {
    const TypeHoraireSession t = LireHoraireSession(base, h);
    // An entry whose time is 0 is left out, so its boundary shows no label.
    if (t.Horaire > 0) horaires[{t.PlaceDansJour, t.PositionPlage}] = t.Horaire;
  }
  const auto libelle = [&](std::uint32_t pas, std::uint8_t bord) {
    const auto it = horaires.find({pas, bord});
    return it != horaires.end() ? FormaterHeure(it->second) : std::string();
  };
  // The row count has just changed from the default to the session's, so both lists are resized
  // together to keep one entry per boundary.
  g.TitresLignes.assign(g.Lignes + 1, std::string());
  g.HorairesLignes.assign(g.Lignes + 1, {});
  // bord is the boundary that receives the label and pas the step whose time is read; they differ
  // at the bottom edge. The step is stored only with a nonempty label, so a blank boundary keeps
  // -1.
  const auto titrer = [&](std::uint32_t bord, std::uint32_t pas, std::uint8_t position) {
    g.TitresLignes[bord] = libelle(pas, position);
    if (!g.TitresLignes[bord].empty()) g.HorairesLignes[bord] = {static_cast<std::int32_t>(pas), position};
  };
  // A resolution of 0 would stop the loop below from advancing.
  const std::uint32_t r = std::max<std::uint32_t>(1, g.Resolution);
  for (std::uint32_t i = 0; i < g.Lignes; i += r) {
    titrer(i, i, HoraireDebutPlage);
    const std::uint32_t milieu = i + r / 2;
    // The middle of a sequence is tried only when its start has no label. With a resolution of 4
    // and no time at step 4, step 6 is tried.
    if (g.TitresLignes[i].empty() && r > 1 && milieu < g.Lignes) titrer(milieu, milieu, HoraireDebutPlage);
  }
  // The bottom edge has no step of its own and takes the end of the last one: with 20 rows,
  // boundary 20 shows the end of step 19. The test keeps Lignes - 1 from wrapping at 0.
  if (g.Lignes > 0) titrer(g.Lignes, g.Lignes - 1, HoraireFinPlage);
  return g;
}

std::optional<TPlacesSession> PlaceBorneeConseil(std::uint32_t place, std::uint32_t duree, std::uint32_t placesParJour,
                                                 std::uint32_t jours) {
  // The zero test protects the divisions here and in callers that divide only after getting a
  // place. The product is taken on 64 bits so that large counts cannot wrap and let a place
  // through.
  if (place == PlaceConseilNonPlace || placesParJour == 0 ||
      static_cast<std::uint64_t>(place) >= static_cast<std::uint64_t>(placesParJour) * jours)
    return std::nullopt;
  // With 20 steps a day, place 37 has its day end at 40, so a duration of 6 becomes 3 and one of 0
  // becomes 1. The place lies before finJour, so the upper bound is at least 1.
  const std::uint32_t finJour = (place / placesParJour + 1) * placesParJour;
  return TPlacesSession{place, std::clamp<std::uint32_t>(duree, 1, finJour - place)};
}

bool ParticipeAuConseil(TNetBase* base, std::uint32_t conseil, const TFiltreParticipantPlanning& participant) {
  if (!participant.Actif()) return true;
  TypeOccupationConseils o(base);
  // The contents are filled with this council alone, so a participant found below belongs to it.
  o.Initialiser(base, TConseilDeClasse::SessionDe(base, conseil));
  o.AjouterConseil(conseil, false);
  return std::any_of(o.Participants().begin(), o.Participants().end(), [&](const TypeParticipantOccupation& p) {
    // Number and genre must both match, since a number alone does not tell which kind of
    // participant it belongs to. Heading entries are passed over.
    return !p.EstEnTete() && p.Ressource == participant.Ressource && pcGenreCorrespond(p.Genre, participant.Genre);
  });
}

std::string ElementTitrePlanningConseil(TNetBase* base, const TFiltreParticipantPlanning& participant,
                                        bool ongletParticipant, const std::string& session) {
  if (!ongletParticipant || !participant.Actif()) return session;
  const std::uint32_t n = participant.Ressource;
  const bool professeur = participant.Genre == GPC_Professeur;
  // Teachers are read through their own accessor, the other genres through the council
  // participants. The space is added only with a first name, so none is doubled.
  const std::string prenom = professeur ? TAccesProfesseurs::GetPrenom(base, n)
                                        : TParticipantConseil::GetPrenom(base, participant.Genre, n);
  return (professeur ? TAccesProfesseurs::GetNom(base, n) : TParticipantConseil::GetNom(base, participant.Genre, n)) +
         (prenom.empty() ? "" : " " + prenom) + " (" + session + ")";
}

std::vector<TCartePlanningConseil> CartesConseilsPlanning(TNetBase* base, const TGeometriePlanningConseil& g,
                                                          const TFiltreParticipantPlanning& participant) {
  std::vector<TCartePlanningConseil> cartes;
  if (g.Session == 0) return cartes;
  for (const std::uint32_t conseil : TConseilDeClasse::DeSession(base, g.Session)) {
    TypeCours c;
    if (!TCours::Lire(base, TConseilDeClasse::CoursDe(base, conseil), c) || !pcPlace(c.Etat)) continue;
    // Bounding comes before the split into day and row: with 20 steps a day, place 45 gives day 2,
    // row 5. A result also guarantees a nonzero divisor.
    const std::optional<TPlacesSession> p =
        PlaceBorneeConseil(c.Place, c.Duree, g.PlacesParJour, static_cast<std::uint32_t>(g.Jours.size()));
    if (!p || !ParticipeAuConseil(base, conseil, participant)) continue;
    cartes.push_back({CarteConseil, conseil, TConseilDeClasse::CoursDe(base, conseil), p->Place / g.PlacesParJour,
                      p->Place % g.PlacesParJour, p->Duree, 0, 1});
  }
  // The cards were built with column 0 of 1; their real columns can be found only once all of them
  // are known.
  pcDisposer(cartes, static_cast<std::uint32_t>(g.Jours.size()), g.Lignes);
  return cartes;
}

std::vector<TCartePlanningConseil> CartesCoursGenantsPlanning(TNetBase* base, const TGeometriePlanningConseil& g,
                                                              std::uint32_t conseil,
                                                              const TFiltreParticipantPlanning& participant,
                                                              std::uint8_t filtre) {
  std::vector<TCartePlanningConseil> cartes;
  // With neither a council nor a participant there is nobody whose courses to look for. When both
  // are given, the council is used and the participant ignored.
  if (g.Session == 0 || filtre >= FiltreAucunCours || (conseil == 0 && !participant.Actif())) return cartes;
  const bool prioritaires = filtre == FiltreCoursPrioritaires;
  // The search runs once per displayed date, so a course found on several dates gives one card on
  // each.
  for (std::uint32_t j = 0; j < g.Jours.size(); ++j) {
    const double date = g.Jours[j].Date;
    // The visitor only collects cards: it returns false on every path, and the result of the
    // search is dropped.
    const auto visite = [&](std::uint32_t cours) {
      TypeCours c;
      if (!TCours::Lire(base, cours, c) || !pcPlace(c.Etat)) return false;
      const std::optional<TPlacesSession> p = TConseilDeClasse::PlaceDansSession(base, g.Session, date, c);
      if (!p) return false;
      // Only the step within the day is kept from the place found, then attached to column j. With
      // 20 steps a day, place 25 seen for column 2 becomes 45, row 5 of that column. The minimum
      // of 1 avoids a modulo by zero, and PlaceBorneeConseil then refuses such a grid.
      const std::optional<TPlacesSession> b =
          PlaceBorneeConseil(j * g.PlacesParJour + p->Place % std::max<std::uint32_t>(1, g.PlacesParJour), p->Duree,
                             g.PlacesParJour, static_cast<std::uint32_t>(g.Jours.size()));
      if (b) cartes.push_back({CarteCoursGenant, 0, cours, j, b->Place % g.PlacesParJour, b->Duree, 0, 1});
      return false;
    };
    if (conseil != 0)
      (void)TCoursGenantSession::CoursGenantsDuConseil(base, conseil, prioritaires, date, visite);
    else
      (void)TCoursGenantSession::CoursGenantsDeRessource(base, g.Session, participant.Genre, participant.Ressource,
                                                         prioritaires, date, visite);
  }
  pcDisposer(cartes, static_cast<std::uint32_t>(g.Jours.size()), g.Lignes);
  return cartes;
}

TSelectionPlanningConseils::TEffet TSelectionPlanningConseils::CliquerConseil(std::uint32_t conseil, bool ctrl,
                                                                              bool alt) {
  if (ctrl && alt) return Rien;
  // A handled click leaves the current placement, even when the lines below start it again for the
  // same council.
  Placement = 0;
  if (ctrl) {
    const auto it = std::find(Conseils.begin(), Conseils.end(), conseil);
    if (it != Conseils.end())
      Conseils.erase(it);
    else
      Conseils.push_back(conseil);
    return Selection;
  }
  // Click 12, then 12 again: the first selects, the second starts placement. With 12 and 15
  // selected, a plain click on 12 first reduces the selection to 12, and one more is needed to
  // place it.
  if (Conseils.size() == 1 && Conseils.front() == conseil) {
    Placement = conseil;
    return DebutPlacement;
  }
  Conseils = {conseil};
  return Selection;
}

TSelectionPlanningConseils::TEffet TSelectionPlanningConseils::CliquerCours(std::uint32_t cours, bool ctrl, bool alt) {
  if (ctrl && alt) return Rien;
  // Neither the council selection nor the placement is touched here, so courses can be picked
  // while a council is being placed.
  if (!ctrl) {
    Cours = {cours};
    return Selection;
  }
  const auto it = std::find(Cours.begin(), Cours.end(), cours);
  if (it != Cours.end())
    Cours.erase(it);
  else
    Cours.push_back(cours);
  return Selection;
}

void TSelectionPlanningConseils::Echapper() {
  Conseils.clear();
  Cours.clear();
  Placement = 0;
}

namespace {

// The council's course and the contents of it alone; false when it cannot be read.
bool pcLireConseil(TNetBase* base, std::uint32_t conseil, TypeCours& cours, TypeOccupationConseils& contenu) {
  if (!TCours::Lire(base, TConseilDeClasse::CoursDe(base, conseil), cours)) return false;
  contenu.Initialiser(base, TConseilDeClasse::SessionDe(base, conseil));
  contenu.AjouterConseil(conseil, true);
  // Adding may leave the contents empty; requiring exactly one council ensures that later answers
  // about a range concern this one.
  return contenu.Conseils().size() == 1;
}

// Runs the work in one transaction; a refusal (the work's result) is shown.
TIssuePlanningConseil pcExecuter(TNetBase* base, IServicesSessionsConseil& services,
                                 const std::function<bool(TResultatParCode**)>& travail) {
  // Declared outside the transaction so that the refusal can still be read once the work has been
  // undone.
  TResultatParCode* refus = nullptr;
  const bool fait = EssayerDansTransaction(base, [&] { return travail(&refus); });
  if (!fait) {
    // The message is read before the refusal is freed; work that fails without giving one gets the
    // general text.
    services.Information(refus != nullptr ? refus->Message() : TraduireOuCle("WinPlCnsConseilRefuse"));
    Liberer(refus);
    return TIssuePlanningConseil::Refus;
  }
  Liberer(refus);
  // Reached only after the transaction succeeds, so a refused change neither marks the data as
  // modified nor refreshes the displays.
  services.SignalerModification();
  services.ActualiserAffichages();
  return TIssuePlanningConseil::Fait;
}

}  // namespace

TIssuePlanningConseil DeposerConseil(TNetBase* base, IServicesSessionsConseil& services, std::uint32_t conseil,
                                     std::uint32_t place, const std::function<void(std::uint32_t)>& retirerMarque) {
  TypeCours cours;
  TypeOccupationConseils contenu(base);
  if (services.Consultation() || !pcLireConseil(base, conseil, cours, contenu)) return TIssuePlanningConseil::Decline;
  TSessionLue session;
  if (!LireSessionBornee(base, contenu.Session(), session) || !session.Utilisable) return TIssuePlanningConseil::Decline;
  const std::uint32_t jours = contenu.Places() / std::max<std::uint32_t>(1, session.Article.DureeParJour);
  // The drop is cut at the day's end: with 20 steps a day, a council of 4 steps dropped at 18
  // keeps 2, and that duration is what is checked and recorded.
  const std::optional<TPlacesSession> cible = PlaceBorneeConseil(place, cours.Duree, session.Article.DureeParJour, jours);
  if (!cible) return TIssuePlanningConseil::Decline;
  // The last place is included: place 18 for 2 steps gives 18 to 19. A duration of at least 1
  // keeps the subtraction from falling before the start.
  const TPlagePlaces plage{cible->Place, cible->Place + cible->Duree - 1};
  // Tested before any question, because the user cannot override this case; teachers held in
  // another council only add a warning to the question.
  if (contenu.ParticipantOccupe(plage) != nullptr) {
    services.Information(TraduireOuCle("WinPlCnsPresenceDeCoursGenants"));
    return TIssuePlanningConseil::CoursGenants;
  }
  // A placed state is not enough: the place must also be a real one, otherwise the question speaks
  // of a placement and the state becomes EC_Pose.
  const bool place_ = pcPlace(cours.Etat) && cours.Place != PlaceConseilNonPlace;
  std::string question;
  if (contenu.ParticipantObligatoireAilleurs(plage) != nullptr)
    question = TraduireOuCle("WinPlCnsProfesseursOccupesConseil") + "\r\n";
  question += TraduireOuCle(place_ ? "WinPlCnsConfirmezVousLeDeplacem" : "WinPlCnsConfirmezVousLePlacement");
  if (!services.Question(question)) return TIssuePlanningConseil::Decline;
  const std::uint8_t etat = place_ ? cours.Etat : EC_Pose;
  const std::uint32_t numeroCours = TConseilDeClasse::CoursDe(base, conseil);
  return pcExecuter(base, services, [&](TResultatParCode** refus) {
    (void)contenu.LibererPlage(plage, refus, retirerMarque);
    // The outcome of freeing the range is judged by the refusal it leaves. Returning false here
    // also restores the councils already taken off.
    if (*refus != nullptr) return false;
    return ModifierEtatConseilPlaceEtDureeConseilCours(base, numeroCours, etat, cible->Place, cible->Duree, refus);
  });
}

TIssuePlanningConseil ChangerDureeConseilPlanning(TNetBase* base, IServicesSessionsConseil& services,
                                                  std::uint32_t conseil, std::uint32_t place, std::uint32_t duree) {
  TypeCours cours;
  if (services.Consultation() || !TCours::Lire(base, TConseilDeClasse::CoursDe(base, conseil), cours))
    return TIssuePlanningConseil::Decline;
  TSessionLue session;
  if (!LireSessionBornee(base, TConseilDeClasse::SessionDe(base, conseil), session) || !session.Utilisable)
    return TIssuePlanningConseil::Decline;
  const std::uint32_t v = session.Article.DureeParJour;
  // A negative place count is read as 0, which gives no day and so no target. The place is passed
  // along with the duration, since a stretch may also move the start.
  const std::optional<TPlacesSession> cible =
      PlaceBorneeConseil(place, duree, v, static_cast<std::uint32_t>(std::max(0, session.Article.PlacesDansSession)) / v);
  if (!cible || !services.Question(TraduireOuCle("WinPlCnsConfirmezLaNouvelleDure"))) return TIssuePlanningConseil::Decline;
  const std::uint32_t numeroCours = TConseilDeClasse::CoursDe(base, conseil);
  return pcExecuter(base, services, [&](TResultatParCode** refus) {
    // The state is the one read at the start, so a stretch does not alter how the council was
    // placed.
    return ModifierEtatConseilPlaceEtDureeConseilCours(base, numeroCours, cours.Etat, cible->Place, cible->Duree, refus);
  });
}

TValeursSessionPlanning ValeursSessionPlanning(TNetBase* base, std::uint32_t session) {
  TSessionLue lue;
  // All missing or unusable sessions give the same values, so going from one to another is not
  // seen as a change by DefinirSession.
  if (session == 0 || !LireSessionBornee(base, session, lue) || !lue.Utilisable) return {};
  const TypeSessionConseil& s = lue.Article;
  return {session, s.PlacesDansSession, s.DureeParJour, s.DateDebut, s.DateFin, s.PlacesParSequence, s.PlaceRelativeAZoZ};
}

bool TEtatAffPlanningConseil::DefinirSession(TNetBase* base, std::uint32_t session) {
  const TValeursSessionPlanning v = ValeursSessionPlanning(base, session);
  // The values are compared, not just the number, so new dates on the same session ask for a
  // rebuild. A first call without session matches the initial values and returns false unless
  // forced.
  if (!Forcer && v == Courantes) return false;
  Courantes = v;
  // A forced rebuild is used up by this call; the next one compares values again.
  Forcer = false;
  return true;
}

std::string TEtatAffPlanningConseil::CleMessage(std::uint32_t session, bool ongletParticipant, std::uint32_t participant) {
  // The session is tested first, so its message wins when the participant is missing too.
  if (session == 0) return "FicZmCnsMessage";
  if (ongletParticipant && participant == 0) return "FicAffPlanningConseilSelParticipant";
  return {};
}

TResumePlacePlanning ResumePlacePlanning(const TypeOccupationConseils& contenu, std::uint32_t place) {
  TResumePlacePlanning r;
  // Each list is checked against its own length, so a short one leaves just its own field at 0.
  // CouleurCellulePlanningConseil reads four zeros as a wholly free step.
  if (place < contenu.ValeursPlaces().size()) r.Mot = contenu.ValeursPlaces()[place];
  if (place < contenu.Resume().size()) r.Conflit = contenu.Resume()[place];
  if (place < contenu.ConflitsDurs().size()) r.Premier = contenu.ConflitsDurs()[place];
  if (place < contenu.ConflitsSouples().size()) r.Second = contenu.ConflitsSouples()[place];
  return r;
}

}  // namespace brevanor
