/*
 * Keeps a small meeting session in one list that the window, the scheduler and the solver all work
 * on, so a change made by one is seen at once by the others. A test fills the list, then a run
 * takes each eligible meeting in order, looks for its first free start, sets its state and reports
 * progress. The solver's calls go through the same overlap and participant checks, but may also
 * push placed meetings out. For the command, a separate maker returns a forwarding view over a
 * session pointer that the test must set first.
 */
#pragma once
// An evening of parent-teacher meetings in memory, as the meetings subsystem would give it to
// the meeting windows: a session of 30 minutes (starts 100 to 120 for meetings of 10 minutes),
// meetings of a teacher and a guardian, the scheduler that places the wanted extracted meetings
// still to place at their first free start (or puts them in failure), and the meetings as the
// displacement solver sees them (a placed meeting sharing a participant is displaced, a locked
// one never).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/ModeleRencontres.h"
#include "ui/engine/FicheCalculRencontres.h"

namespace brevanor::essai {

// Etat reads 0 for failure, 1 and 2 for locked, 3 for placed and 4 for still to place. The
// defaults describe an extracted meeting that waits for a start.
struct TRencontreSession {
  std::uint32_t Numero = 0, Professeur = 0, Responsable = 0;
  std::uint8_t Etat = 4;
  std::uint32_t Place = RencontreSansPlace;
  std::uint8_t VoeuProfesseur = 1, VoeuFamille = 1;
  bool Extraite = true;
  std::uint32_t Raison = 0;
};

class TSessionRencontresEssai : public ISourcesRencontres,
                                public IRencontresResoluteur,
                                public ICalculateurRencontres {
 public:
  static constexpr std::uint32_t Debut = 100, Longueur = 30, Duree = 10;

  // Numbers are the position in the list plus one, so 0 is never a meeting. State and place are
  // stored as given, with no check for conflicts. Adding may move the list in memory, so a
  // reference obtained from R must not be used after a later Ajouter.
  std::uint32_t Ajouter(std::uint32_t professeur, std::uint32_t responsable, std::uint8_t etat = 4,
                        std::uint32_t place = RencontreSansPlace) {
    TRencontreSession r;
    r.Numero = static_cast<std::uint32_t>(Liste.size()) + 1;
    r.Professeur = professeur;
    r.Responsable = responsable;
    r.Etat = etat;
    r.Place = place;
    Liste.push_back(r);
    return r.Numero;
  }
  // An unknown number throws through at(). So does 0, which wraps to the largest 32-bit index.
  TRencontreSession& R(std::uint32_t numero) { return Liste.at(numero - 1); }

  // ISourcesRencontres
  ICalculateurRencontres& Calculateur() override { return *this; }
  IRencontresResoluteur& Rencontres() override { return *this; }
  IAnalyseursEchecRencontres* Analyseurs() override { return nullptr; }
  void MasquerFicheRencontre() override { ++FichesMasquees; }
  std::uint8_t PreferencePlacementRencontres() override { return Preference; }
  void ModifierPreferencePlacementRencontres(std::uint8_t p) override { Preference = p; }
  std::string LibelleSession() override { return "Trimestre 1"; }
  std::string DateSession() override { return "05/12/2026"; }

  // ICalculateurRencontres
  bool ArretAuPremierEchec() override { return Arret; }
  void DefinirArretAuPremierEchec(bool arret) override { Arret = arret; }
  std::int32_t NombreAReclasser() override { return AReclasser; }
  // Visits the whole list, including meetings that are unwanted or outside the extraction; sorting
  // them out is left to the visitor.
  void PourChaqueRencontreDeSession(const std::function<void(const TRencontreComptee&)>& visiteur) override {
    for (const TRencontreSession& r : Liste) visiteur({r.Etat, r.VoeuProfesseur, r.VoeuFamille, r.Extraite});
  }
  void CalculerRencontres(IProgressionCalculRencontres& progression) override {
    for (TRencontreSession& r : Liste) {
      if (!r.Extraite || r.Etat != 4 || !RencontreSouhaitee({r.Etat, r.VoeuProfesseur, r.VoeuFamille, r.Extraite}))
        continue;
      // Checked before each eligible meeting, so an interruption keeps those already handled and
      // leaves the rest in state 4.
      if (progression.EstInterrompu()) break;
      // The search also writes the place into the meeting, so only the state is left to set. With
      // four meetings of one teacher, the first three get 100, 110 and 120 and the fourth fails.
      const std::uint32_t place = CalculerMeilleurePlace(r.Numero);
      r.Etat = place == RencontreSansPlace ? 0 : 3;
      // The hook runs before progress is signalled, so a test acts while the window has not yet
      // been told of this meeting. It must not add meetings, as the loop holds a reference into
      // the list.
      if (PendantCalcul) PendantCalcul(r);
      progression.SignalerProgression(TModeleCalculRencontres::PCR_RencontreTraitee);
      if (r.Etat == 0 && Arret) break;
    }
    // Reached on every way out of the loop: list finished, interruption or stop at the first
    // failure.
    progression.SignalerProgression(TModeleCalculRencontres::PCR_Fin);
  }

  // IRencontresResoluteur
  bool LireRencontre(std::uint32_t rencontre, TRencontreLue& lue) override {
    if (rencontre == 0 || rencontre > Liste.size()) return false;
    const TRencontreSession& r = R(rencontre);
    lue = {r.Place, r.Etat, static_cast<std::int32_t>(Duree)};
    return true;
  }
  // Returns false without changing anything when the place is outside the session, when a locked
  // meeting would lose its placed state, or when a locked meeting is in the way. Asking for the
  // current state and place succeeds without calling the hook.
  bool ModifierEtatEtPlace(std::uint32_t rencontre, std::uint8_t etat, std::uint32_t place) override {
    TRencontreSession& r = R(rencontre);
    if (place != RencontreSansPlace && !DansSession(place)) return false;
    if (r.Etat == etat && r.Place == place) return true;
    const bool pose = etat >= 1 && etat <= 3;
    if (!pose && (r.Etat == 1 || r.Etat == 2)) return false;
    if (pose && place != RencontreSansPlace) {
      // All locked conflicts are looked for before any meeting is displaced; in a single pass, a
      // refusal could come after some had already lost their place.
      for (const TRencontreSession& a : Liste)
        if (Partagent(r, a) && Chevauche(place, a) && (a.Etat == 1 || a.Etat == 2)) return false;
      for (TRencontreSession& a : Liste)
        if (Partagent(r, a) && Chevauche(place, a)) {
          a.Etat = 4;
          a.Place = RencontreSansPlace;
        }
    }
    r.Etat = etat;
    r.Place = place;
    if (PendantResolution) PendantResolution(r);
    return true;
  }
  // Takes the earliest acceptable start and stores it in the meeting, but leaves the state alone.
  // When nothing is free the stored place is not touched.
  std::uint32_t CalculerMeilleurePlace(std::uint32_t rencontre) override {
    for (std::uint32_t p = Debut; p + Duree <= Debut + Longueur; p += Duree)
      if (PlaceAcceptable(rencontre, p, true)) {
        R(rencontre).Place = p;
        return p;
      }
    return RencontreSansPlace;
  }
  bool PlaceAcceptable(std::uint32_t rencontre, std::uint32_t place, bool) override {
    if (!DansSession(place)) return false;
    const TRencontreSession& r = R(rencontre);
    return std::none_of(Liste.begin(), Liste.end(),
                        [&](const TRencontreSession& a) { return Partagent(r, a) && Chevauche(place, a); });
  }
  // Adds to the array without emptying it. On false, meetings found before the locked one remain
  // in it.
  bool ListerRencontresGenantes(std::uint32_t rencontre, std::uint32_t place, TypeTableauIndices& genantes) override {
    const TRencontreSession& r = R(rencontre);
    for (const TRencontreSession& a : Liste)
      if (Partagent(r, a) && Chevauche(place, a)) {
        if (a.Etat == 1 || a.Etat == 2) return false;
        (void)genantes.Ajouter(a.Numero);
      }
    return true;
  }
  void PourChaqueRencontreLiee(std::uint32_t rencontre, const std::function<void()>& rappel) override {
    // A copy, so the participants compared stay the same even if the callback changes this
    // meeting.
    const TRencontreSession r = R(rencontre);
    for (const TRencontreSession& a : Liste)
      if (Partagent(r, a)) {
        // Set before each callback, which takes no argument and learns the meeting through
        // RencontreCourante.
        Courante = a.Numero;
        rappel();
      }
  }
  std::uint32_t RencontreCourante() override { return Courante; }
  void EcrireRaisonEchec(std::uint32_t rencontre, std::uint32_t code) override { R(rencontre).Raison = code; }
  void RemplirRencontresEnEchec(TypeTableauIndices& rencontres) override {
    for (const TRencontreSession& r : Liste)
      if (r.Etat == 0 && r.Extraite) (void)rencontres.Ajouter(r.Numero);
  }
  void PlageSession(std::uint32_t& debut, std::uint32_t& longueur) override {
    debut = Debut;
    longueur = Longueur;
  }

  std::vector<TRencontreSession> Liste;
  std::uint8_t Preference = 2;
  bool Arret = false;
  std::int32_t AReclasser = 0;
  int FichesMasquees = 0;
  std::uint32_t Courante = 0;
  // Called once a meeting's state is set, by the scheduler and by the solver.
  std::function<void(TRencontreSession&)> PendantCalcul, PendantResolution;

 private:
  // A meeting never conflicts with itself, so it can be moved to a start that overlaps its current
  // one.
  static bool Partagent(const TRencontreSession& a, const TRencontreSession& b) {
    return a.Numero != b.Numero && (a.Professeur == b.Professeur || a.Responsable == b.Responsable);
  }
  // Meetings that merely touch do not overlap: start 110 against a meeting at 100 fails 110 < 110.
  // Start 105 overlaps meetings at both 100 and 110.
  static bool Chevauche(std::uint32_t place, const TRencontreSession& b) {
    return b.Etat >= 1 && b.Etat <= 3 && b.Place != RencontreSansPlace && place < b.Place + Duree &&
           b.Place < place + Duree;
  }
  // The whole duration must fit: 120 passes since 120 + 10 = 130, while 121 does not.
  static bool DansSession(std::uint32_t place) { return place >= Debut && place + Duree <= Debut + Longueur; }
};

// The sources the command's maker hands out: a view of the test's session (installed with
// InstallerSessionCommande).
inline TSessionRencontresEssai*& SessionCommande() {
  static TSessionRencontresEssai* session = nullptr;
  return session;
}
// The caller owns only the view. Its calls use the session pointer without a null check, so that
// must stay set while the view is in use.
inline std::unique_ptr<ISourcesRencontres> FabriqueSessionCommande(TContexteApplication&, std::int32_t) {
  struct TVue : ISourcesRencontres {
    ICalculateurRencontres& Calculateur() override { return SessionCommande()->Calculateur(); }
    IRencontresResoluteur& Rencontres() override { return SessionCommande()->Rencontres(); }
    IAnalyseursEchecRencontres* Analyseurs() override { return nullptr; }
    void MasquerFicheRencontre() override { SessionCommande()->MasquerFicheRencontre(); }
    std::uint8_t PreferencePlacementRencontres() override { return SessionCommande()->PreferencePlacementRencontres(); }
    void ModifierPreferencePlacementRencontres(std::uint8_t p) override {
      SessionCommande()->ModifierPreferencePlacementRencontres(p);
    }
    std::string LibelleSession() override { return SessionCommande()->LibelleSession(); }
    std::string DateSession() override { return SessionCommande()->DateSession(); }
  };
  return std::make_unique<TVue>();
}

}  // namespace brevanor::essai
