#pragma once
// The priority places of one teacher, without a widget: the places of the week on which the
// teacher should preferably replace, with two levels of priority and per fortnight. Each place
// has two halves, one per fortnight, holding the teacher's course there and the availability
// marks; a drag over the grid sets or removes the chosen priority on the chosen fortnights, and
// its release writes it to the teacher's availabilities in one base transaction: a place
// outside the worked half-days, or holding a course of the teacher in a chosen fortnight, keeps
// no priority on that fortnight; a priority kept makes the teacher a potential replacement.
#include <array>
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

// The availability kinds of the two priorities.
inline constexpr std::uint8_t GenreDisponibilitePriorite1 = 3, GenreDisponibilitePriorite2 = 4;

// How a half of a cell is painted.
struct TDessinDemiPlace {
  enum TGenre : std::uint8_t { Grille, Priorite1, Priorite2, Disponibilite, Hachure };
  TGenre Genre = Grille;
  std::uint32_t Bit = 0;  // the availability mark of Disponibilite (bit 28, 29 or 30)
  std::uint32_t Cours = 0;
};

class TPlacesPrioritairesModele {
 public:
  explicit TPlacesPrioritairesModele(TNetBase* base) : Base(base) {}

  bool Consultation = false;

  // Reads the teacher's marks, courses and potential-replacement flag.
  void Charger(std::uint32_t professeur);
  std::uint32_t Professeur() const { return Prof; }
  bool RemplacantPotentiel() const { return Potentiel; }
  const TGrilleSemaine& Grille() const { return GrilleBase; }
  std::uint32_t NombrePlaces() const { return GrilleBase.NombreJours * GrilleBase.PasParJour; }

  // The year has weeks of both fortnights: the choice is offered; otherwise every week.
  bool ChoixQuinzaineVisible() const;
  // Bit 0 the first fortnight, bit 1 the second (3 every week).
  void ChoisirQuinzaines(std::uint8_t quinzaines);
  std::uint8_t Quinzaines() const { return Choix; }
  const TypeDomaineHebdomadaire& DomaineChoisi() const { return Domaine; }
  void ChoisirPriorite2(bool priorite2) { Priorite2 = priorite2; }
  bool EstPriorite2() const { return Priorite2; }

  // The cell's value of a half (0 first fortnight, 1 second): course in the low 24 bits,
  // marks above.
  std::uint32_t Case(std::uint8_t moitie, std::uint32_t place) const;
  // The fortnight a half of the grid shows (the left half the first, unless the year has none).
  std::uint8_t QuinzaineDeMoitie(std::uint8_t moitie) const;
  TDessinDemiPlace Dessin(std::uint8_t moitie, std::uint32_t place) const;

  // ---- The drag
  bool Presser(std::uint32_t place);
  void Deplacer(std::uint32_t place);
  // Writes the rectangle; false when the base refused (nothing changed then).
  bool Relacher(std::uint32_t place, TResultatParCode** resultat = nullptr);
  bool EnDrag() const { return Debut >= 0; }
  bool Effacement() const { return Effacer; }

 private:
  void Marquer(std::uint32_t place);
  bool Rectangle(std::uint32_t place, std::uint32_t& j0, std::uint32_t& j1, std::uint32_t& p0,
                 std::uint32_t& p1) const;
  TNetBase* Base;
  TGrilleSemaine GrilleBase;
  std::uint32_t Prof = 0;
  bool Potentiel = false;
  std::array<std::vector<std::uint32_t>, 2> Semaine, Copie;
  std::array<TypeDomaineHebdomadaire, 2> Quinzaine{};
  std::uint8_t Choix = 3;
  TypeDomaineHebdomadaire Domaine{};
  bool Priorite2 = false, Effacer = false;
  std::int32_t Debut = -1, Courant = -1;
};

}  // namespace brevanor
