/*
 * Stands in for everything a council calculation reads, orders and reports to, so that a test can
 * run one without a base or a window. Courses and their relations stay in the TEcole, while
 * sessions, presidents, mandatory links and unavailabilities are kept beside it in maps keyed by
 * session, council or relation numbers. A test first adds a session, then its councils and their
 * links, and fills the public maps directly for the rest. The calculation then reads through the
 * ISourceConseils overrides and writes its placements back into the same school. The level and
 * window fakes keep a trace of the calls they receive, for the test to check afterwards.
 */
#pragma once
// An in-memory council session over the hand-built school of the engine tests, with fakes of
// the resolution levels and of the windows that follow a council calculation.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "OutilsEcole.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/councils/SourceConseils.h"
#include "engine/constraints/councils/SuiviCalculConseils.h"

namespace brevanor::essai {

// Dates: 45999 is a Monday (days since 1899-12-30); Monday to Friday are open.
inline constexpr double LundiConseils = 45999;

// Holds the school by reference: the TEcole must outlive the session, and a change made on either
// side is seen by the other.
class TSessionConseilsEssai : public ISourceConseils {
 public:
  explicit TSessionConseilsEssai(TEcole& ecole) : Ecole(ecole) {}

  // A session of `jours` open days from Monday LundiConseils, `pas` places a day.
  std::uint32_t AjouterSession(std::uint32_t jours, std::uint32_t pas, std::uint32_t nbMax = 0) {
    TSessionConseilMoteur s;
    s.DateDebut = LundiConseils;
    double fin = LundiConseils;
    // Counts open days, the first Monday included, and steps over weekends. For 6 days, Friday
    // 46003 is the fifth, 46004 and 46005 are skipped, and the session ends on Monday 46006.
    for (std::uint32_t n = 1; n < jours;) {
      fin += 1;
      if (EstJourOuvre(fin)) ++n;
    }
    s.DateFin = fin;
    s.DureeParJour = pas;
    s.JoursDansSession = jours;
    s.PlacesDansSession = jours * pas;
    s.NbMaxConseils = nbMax;
    Sessions.push_back(s);
    // Session numbers start at 1, which leaves 0 to mean "no session" in SessionDuConseil.
    return static_cast<std::uint32_t>(Sessions.size());
  }
  // A council course of the session (unplaced, extracted, of the domain).
  std::uint32_t AjouterConseil(std::uint32_t session, std::uint32_t duree, std::uint32_t president = 0) {
    TCoursMoteur c;
    c.StatutCours = StatutConseil;
    c.Etat = EtatNonPlace;
    c.Place = PlaceAucuneConseil;
    c.Duree = duree;
    c.EstExtrait = c.DansDomaine = true;
    c.DomaineCours = MotAnnee;
    const std::uint32_t k = Ecole.AjouterCours(c);
    // The extracted flag is held twice, in the course and here. ConseilDansSession answers from
    // this one, so a test that changes the flag must change both.
    DansSession[k] = {session, true};
    Presidents[k] = president;
    return k;
  }
  // Sets up a placement behind the calculation's back: it neither counts in Ordres nor looks at
  // Refuses. The course must exist, since Un indexes without a check.
  void Poser(std::uint32_t k, std::uint32_t place, std::uint8_t etat = EtatPose) {
    Ecole.Un(k).Place = place;
    Ecole.Un(k).Etat = etat;
  }
  // A relation of a council with a resource, mandatory or not.
  std::uint32_t LierConseil(std::uint32_t k, std::uint8_t genre, std::uint32_t r, bool obligatoire) {
    const std::uint32_t rel = Ecole.Lier(k, genre, r, MotAnnee);
    // Keyed by relation, not by council or resource: one resource can be mandatory for a council
    // and optional for another.
    if (obligatoire) Obligatoires.insert(rel);
    return rel;
  }

  bool LireSession(std::uint32_t s, TSessionConseilMoteur& lue) override {
    // An unknown number also resets the output, so no values of an earlier reading remain in it.
    if (s < 1 || s > Sessions.size()) {
      lue = {};
      return false;
    }
    lue = Sessions[s - 1];
    return true;
  }
  std::uint32_t SessionDuConseil(std::uint32_t k) override {
    const auto it = DansSession.find(k);
    return it != DansSession.end() ? it->second.first : 0;
  }
  // When the council is not in that session, extrait is left as the caller had it.
  bool ConseilDansSession(std::uint32_t s, std::uint32_t k, bool& extrait) override {
    const auto it = DansSession.find(k);
    if (it == DansSession.end() || it->second.first != s) return false;
    extrait = it->second.second;
    return true;
  }
  // Councils come in ascending number, the order of the map, whatever order they were linked in.
  std::span<const std::uint32_t> ConseilsDeSession(std::uint32_t s) override {
    Liste.clear();
    for (const auto& [k, v] : DansSession)
      if (v.first == s) Liste.push_back(k);
    return Liste;
  }
  std::span<const std::uint32_t> ConseilsDeRessource(std::uint32_t s, std::uint8_t genre, std::uint32_t r) override {
    // This reference hides the member Liste on purpose of lifetime: the result goes to a buffer of
    // its own, and a span from ConseilsDeSession stays valid while the councils of a resource are
    // read.
    std::vector<std::uint32_t>& Liste = ListeRessource;
    Liste.clear();
    for (std::uint32_t rel : Ecole.RelationsDeRessource(genre, r)) {
      TRelationMoteur lue;
      Ecole.LireRelation(rel, lue);
      // Ordinary courses have no session and read as 0, so they drop out here. A council linked
      // twice to the resource appears twice.
      if (SessionDuConseil(lue.Cours) == s) Liste.push_back(lue.Cours);
    }
    return Liste;
  }
  // Reading a council without an entry creates one at 0, which means no president; RaisonEchec
  // does the same with its reasons.
  std::uint32_t PresidentConseil(std::uint32_t k) override { return Presidents[k]; }
  std::uint8_t RaisonEchec(std::uint32_t k) override { return Raisons[k]; }
  // Writes the state alone, without counting an order or being refused, unlike
  // ModifierEtatPlaceEtDureeConseil.
  void EcrireEtatDirect(std::uint32_t k, std::uint8_t etat) override { Ecole.Un(k).Etat = etat; }
  void EcrireRaisonEchec(std::uint32_t k, std::uint8_t raison) override { Raisons[k] = raison; }
  bool RessourceObligatoire(std::uint32_t rel) override { return Obligatoires.contains(rel); }
  std::span<const std::uint32_t> ConseilsDuPresident(std::uint32_t s, std::uint32_t president) override {
    std::vector<std::uint32_t>& Liste = ListePresident;
    Liste.clear();
    for (const auto& [k, v] : DansSession)
      if (v.first == s && Presidents[k] == president) Liste.push_back(k);
    return Liste;
  }
  std::span<const TIndisponibiliteConseilMoteur> IndisponibilitesConseil(std::uint32_t s, std::uint32_t k) override {
    return Chercher(IndisposConseil, std::pair(s, k));
  }
  std::span<const TParticipantConseilMoteur> ParticipantsConseil(std::uint32_t k) override {
    return Chercher(Participants, k);
  }
  std::span<const TIndisponibiliteConseilMoteur> IndisponibilitesParticipant(std::uint32_t s, std::uint8_t genre,
                                                                       std::uint32_t n) override {
    return Chercher(IndisposParticipant, std::tuple(s, genre, n));
  }
  // A placed council gives its own place and duration, in its own session only. For another placed
  // course the test must supply the spans in Occupations, as no conversion from the weekly grid to
  // the session is done here. An unplaced course gives nothing.
  std::span<const TOccupationSession> OccupationsDansSession(std::uint32_t s, std::uint32_t k) override {
    Spans.clear();
    TCoursMoteur c;
    if (!Ecole.LireCours(k, c) || !c.EstPlace()) return {};
    if (c.StatutCours == StatutConseil) {
      if (SessionDuConseil(k) == s) Spans.push_back({c.Place, c.Duree, true});
      return Spans;
    }
    return Chercher(Occupations, std::pair(s, k));
  }
  // Gathers the councils that share a president with this one, then those that share a mandatory
  // resource. The list can hold the council itself and repeat others: two councils with the same
  // president and the same mandatory teacher meet by both paths.
  std::span<const std::uint32_t> ConseilsLies(std::uint32_t s, std::uint32_t k) override {
    Lies.clear();
    if (const std::uint32_t p = Presidents[k]; p != 0)
      for (const auto& [autre, v] : DansSession)
        if (v.first == s && Presidents[autre] == p) Lies.push_back(autre);
    for (std::uint32_t rel : Ecole.RelationsDuCours(k)) {
      TRelationMoteur r;
      if (!Ecole.LireRelation(rel, r) || !Obligatoires.contains(rel)) continue;
      // A room is compared as itself, while other resources are widened to their members and
      // class.
      const std::uint8_t liens = r.Genre == GenreMoteurSalle ? 0 : LiensMembres | LiensClasse;
      ParcourirRessourcesLiees(Ecole, r.Genre, r.Ressource, liens, [&](const TRessourceLiee& lie) {
        for (std::uint32_t relL : Ecole.RelationsDeRessource(lie.Genre, lie.Numero)) {
          TRelationMoteur l;
          Ecole.LireRelation(relL, l);
          // The link must be mandatory on both sides: a teacher who is optional for the other
          // council does not tie the two.
          if (Obligatoires.contains(relL) && SessionDuConseil(l.Cours) == s) Lies.push_back(l.Cours);
        }
        return false;
      });
    }
    return Lies;
  }
  bool ModifierEtatPlaceEtDureeConseil(std::uint32_t k, std::uint8_t etat, std::uint32_t place,
                                       std::uint32_t duree) override {
    // Counted before the refusal, so Ordres gives the orders attempted, not those carried out. A
    // refused order leaves the course unchanged.
    ++Ordres;
    if (Refuses.contains(k) || !Ecole.ExisteCours(k)) return false;
    TCoursMoteur& c = Ecole.Un(k);
    c.Etat = etat;
    c.Place = place;
    c.Duree = duree;
    return true;
  }
  bool EstJourOuvre(double date) override {
    // 45999 is 7 x 6571 + 2, hence 2 for Monday; Friday gives 6. Feries is not looked at, so a
    // holiday on a weekday still counts as open here and is told apart by EstJourFerie.
    const int jour = static_cast<int>(std::floor(date)) % 7;  // 0 Saturday, 1 Sunday, 2 Monday...
    return jour >= 2;
  }
  std::uint32_t NombreJoursOuvresEntre(double debut, double fin) override {
    std::uint32_t n = 0;
    // Both ends are included: from Monday 45999 to Monday 46006 there are 6 open days.
    for (double d = std::floor(debut); d <= fin; d += 1)
      if (EstJourOuvre(d)) ++n;
    return n;
  }
  bool EstJourFerie(double date) override { return Feries.contains(static_cast<int>(std::floor(date))); }
  std::uint32_t SemaineDeDate(double date) override {
    // Weeks count from 1 at LundiConseils: 46006 falls in week 2, and after 52 weeks the number
    // returns to 1. The date must not come before that Monday, as the quotient becomes unsigned.
    return 1 + static_cast<std::uint32_t>((std::floor(date) - LundiConseils) / 7) % 52;
  }
  // The same list answers for every council, resource, day or date; a test sets Genants before the
  // call it wants to check.
  std::span<const std::uint32_t> CoursGenantsConseil(std::uint32_t, std::uint8_t, double) override { return Genants; }
  std::span<const std::uint32_t> CoursGenantsRessource(std::uint8_t, std::uint32_t, std::uint8_t, double) override {
    return Genants;
  }
  // Looks for that exact resource, mandatory or not, without following groups, parts or classes.
  bool CoursAvecRessource(std::uint32_t k, std::uint8_t genre, std::uint32_t r) override {
    for (std::uint32_t rel : Ecole.RelationsDuCours(k)) {
      TRelationMoteur l;
      if (Ecole.LireRelation(rel, l) && l.Genre == genre && l.Ressource == r) return true;
    }
    return false;
  }
  // The session is ignored: a course has the same lines in all of them.
  bool LignesCoursDansSession(std::uint32_t, std::uint32_t k, std::uint32_t& ligne, std::uint32_t& nombre) override {
    const auto it = LignesDuCours.find(k);
    if (it == LignesDuCours.end()) return false;
    std::tie(ligne, nombre) = it->second;
    return true;
  }

  TEcole& Ecole;
  std::vector<TSessionConseilMoteur> Sessions;
  std::map<std::uint32_t, std::pair<std::uint32_t, bool>> DansSession;  // council -> (session, extracted)
  std::map<std::uint32_t, std::uint32_t> Presidents;
  std::map<std::uint32_t, std::uint8_t> Raisons;
  std::set<std::uint32_t> Obligatoires;
  // Keyed by session then council; a missing key reads as no unavailability.
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<TIndisponibiliteConseilMoteur>> IndisposConseil;
  std::map<std::uint32_t, std::vector<TParticipantConseilMoteur>> Participants;
  std::map<std::tuple<std::uint32_t, std::uint8_t, std::uint32_t>, std::vector<TIndisponibiliteConseilMoteur>>
      IndisposParticipant;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<TOccupationSession>> Occupations;
  std::set<int> Feries;
  // Councils whose placement orders must fail, for testing how a calculation handles a refusal.
  std::set<std::uint32_t> Refuses;
  std::uint32_t Ordres = 0;
  std::vector<std::uint32_t> Genants;
  // Course -> (line, number of lines), as LignesCoursDansSession returns them.
  std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> LignesDuCours;

 private:
  // Finds without inserting and gives an empty span for a missing key. The span points into the
  // map's own vector, so adding to that vector while it is being read can invalidate it.
  template <class M, class K>
  static auto Chercher(const M& m, const K& k) -> std::span<const typename M::mapped_type::value_type> {
    const auto it = m.find(k);
    if (it == m.end()) return {};
    return it->second;
  }
  // One buffer for each method that builds a list. A new call to the same method overwrites the
  // earlier result, so a caller that needs both must copy the first.
  std::vector<std::uint32_t> Liste, ListeRessource, ListePresident, Lies;
  std::vector<TOccupationSession> Spans;
};

// The resolution levels: strategy 11 at base level 3, 12 at 4; selecting one resets it to its
// base (lowered by one with the flag), each next level one more.
class TNiveauxConseilsEssai : public INiveauxResolutionConseils {
 public:
  void SelectionnerStrategie(std::uint32_t strategie, bool unEnDessous) override {
    Strategie = strategie;
    NiveauCourant = strategie == 12 ? 4 : strategie == 11 ? 3 : 0;
    // The guard keeps an unknown strategy, whose base is 0, from wrapping below zero; strategy 11
    // goes down to 2.
    if (unEnDessous && NiveauCourant > 0) --NiveauCourant;
  }
  std::uint32_t Niveau() override { return NiveauCourant; }
  void NiveauSuivant() override {
    ++NiveauCourant;
    // Noted after the increment, so the base level is not in the trace: strategy 11 without the
    // flag starts it at 4. Selecting another strategy does not clear it.
    Passes.push_back(NiveauCourant);
  }
  void TerminerStrategie() override { Strategie = 0; }
  std::int32_t NombreEchecs() override { return Echecs; }
  void DefinirNombreEchecs(std::int32_t n) override { Echecs = n; }

  std::uint32_t Strategie = 0, NiveauCourant = 0;
  std::int32_t Echecs = 0;
  std::vector<std::uint32_t> Passes;  // the level of each pass
};

// A window following a calculation: answers "interrupted" after a number of polls (never by
// default) and records what it is told.
class TFenetreConseilsEssai : public IAvancementConseils, public ISuiviConseils, public IInterruptibleConseils {
 public:
  // Each call counts as a poll, whereas Interrompu reads the state without advancing it. With
  // Limite at 3, the first three polls answer false and the fourth true. The default limit is the
  // largest 32-bit value, which the counter cannot exceed.
  bool EstInterrompu() override { return ++Sondages > Limite; }
  bool Interrompu() override { return Sondages > Limite; }
  void SignalerPhase(std::uint32_t phase, bool) override { Phases.push_back(phase); }
  void SignalerAvancement() override { ++Avancements; }
  void DebutPasse(std::uint32_t passe, std::uint32_t) override { PassesAnnoncees.push_back(passe); }
  void Comptes(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e) override {
    ComptesRecus.push_back({a, b, c, d, e});
  }
  void ConseilPlace() override { ++Places; }
  // One object plays all three roles, so the whole trace ends up in the same place; it must live
  // as long as the calculation that uses these pointers.
  ISuiviConseils* Suivi() override { return this; }
  IInterruptibleConseils* Interruptible() override { return this; }

  std::uint32_t Sondages = 0, Limite = 0xFFFFFFFF, Avancements = 0, Places = 0;
  std::vector<std::uint32_t> Phases, PassesAnnoncees;
  std::vector<std::array<std::int32_t, 5>> ComptesRecus;
};

}  // namespace brevanor::essai
