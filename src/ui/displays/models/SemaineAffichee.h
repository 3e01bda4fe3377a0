#pragma once
// The constraints window's displayed week: the module state the window keeps between its
// displays (owned by the application, one per test), the weeks it shows and the alternation the
// strokes change, and the occupancy of the shown resources folded onto week A and week B and
// merged over the selection.
#include <cstdint>
#include <span>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/ServicesFicheCours.h"

namespace brevanor {

struct TGrilleSemaine;
class ISourceCours;
struct ISourceDisponibilites;

// What a stroke changes: the first alternation only, the second only, both.
enum : std::uint8_t { PeriodeSaisieQuinzaine1 = 0, PeriodeSaisieQuinzaine2 = 1, PeriodeSaisieHebdomadaire = 2 };

// The constraints window's module state: one for every window of the class.
struct TEtatContraintesRessources {
  // The displayed week (entry 0 the first alternation, 1 the second), one cell per place.
  TypeZOKRessource SemaineAffichee;
  // The copies a stroke takes when it starts: of the displayed week (resource tabs) and of the
  // course sheet's place arrays (courses tab).
  TypeZOKRessource SemaineAvantTrace;
  TSemaineFicheCours SemaineCoursAvantTrace;
  std::uint8_t PeriodeSaisie = PeriodeSaisieQuinzaine1;
  bool Actif = false;
  // The masks of the current brush, in the resource and in the course encoding.
  std::uint32_t MasquePinceauRessource = BitGrille28;
  std::uint32_t MasquePinceauCours = BitGrille29;
};

// The weeks shown: W the current period's weeks of the base, W1 its part in the first
// alternation, W2 in the second.
struct TSemainesAffichees {
  TMotSemaines W = 0, W1 = 0, W2 = 0;
  // The weeks shown lie in one alternation only.
  bool UneSeuleQuinzaine() const { return W1 == W || W2 == W; }
};
TSemainesAffichees SemainesAffichees(const TGrilleSemaine& grille, TMotSemaines semainesPeriodeCourante);
// The period panel is shown only when the weeks lie in both alternations, outside the courses
// tab; with one alternation only, the strokes change both (the answered PeriodeSaisie).
bool PanneauPeriodeVisible(const TSemainesAffichees& s, bool ongletCours);
std::uint8_t PeriodeSaisieAffichee(const TSemainesAffichees& s, std::uint8_t periodeSaisie);

// The array a half of a cell reads (0 left: the first alternation, 1 right: the second), or -1
// when the half shows nothing: each half its own alternation when it has weeks, else the other.
int QuinzaineDeMoitie(const TSemainesAffichees& s, int moitie);

// A shown resource (engine genre: 0 teacher, 1 group, 2 class, 3 class part, 4 room).
struct TRessourceAffichee {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
};

// The displayed week of the shown resources over the weeks, and what the window derives from
// them.
struct TSemaineAfficheeCalculee {
  TypeZOKRessource Semaine;
  // One resource taking several courses at once: the cells hold counts.
  bool PlusieursAUneFois = false;
  // Some resource can be painted (a teacher, a class unless classesFigees, a room that is not
  // in a room group).
  bool EditionPermise = false;
  std::uint32_t Groupes = 0, Parties = 0, Classes = 0, Total = 0;
  std::uint8_t DernierGenre = 0;
};
// Whether the resource's availabilities may be painted here.
bool RessourceModifiable(ISourceCours& source, const TRessourceAffichee& r, bool classesFigees);
// Each resource's courses and availabilities (a group: its courses, then its components'
// availabilities; another: its own and those of the resources sharing its courses, the groups
// holding a class included) folded onto the two alternations; one resource copied, several
// merged: flags united, a solid flag kept only where every resource had the same, course values
// dropped after the first.
TSemaineAfficheeCalculee CalculerSemaineAffichee(ISourceCours& source, ISourceDisponibilites* disponibilites,
                                                 const TGrilleSemaine& grille, TMotSemaines semaines,
                                                 std::span<const TRessourceAffichee> ressources, bool classesFigees);

}  // namespace brevanor
