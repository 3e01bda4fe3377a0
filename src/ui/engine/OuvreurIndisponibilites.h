#pragma once
// The unavailability grid the variable window of the coherence checker shows beside a failure
// whose mode asks for one. The grid is a window of a layer above this one: that layer registers
// its opener while its module runs, and the variable window calls it each time it prepares
// such a failure (freeing the grid it had before). Without an opener no grid is docked.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
class TModeleCoherenceVariable;

// A grid made for one failure; freed with the failure shown.
class IGrilleIndisponibilitesVariable {
 public:
  virtual ~IGrilleIndisponibilitesVariable() = default;
  // The widget docked in the resolution panel (the variable window moves it there).
  virtual QWidget* Boite() = 0;
  // Rebuilds the grid from the base and repaints it, after a change of the variable window.
  virtual void Actualiser() = 0;
};

// What the grid is made for: the base, the variable's model (its kind, fortnight, mode and
// courses, which the grid reads and sets), the failure's genre and resource or course, the
// single secondary resource (0 when none) or the list of them, and the failure's weeks.
struct TDemandeIndisponibilites {
  TContexteApplication& Contexte;
  std::int32_t NumeroBase = 0;
  TModeleCoherenceVariable& Modele;
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  std::uint8_t GenreSecondaire = 0;
  std::uint32_t NumeroSecondaire = 0;
  const std::vector<std::uint32_t>& Secondaires;
  const TypeDomaineHebdomadaire& Semaines;
  // The widget the grid is made in (the variable window).
  QWidget* Parent = nullptr;
};

using TOuvreurIndisponibilites = std::unique_ptr<IGrilleIndisponibilitesVariable> (*)(const TDemandeIndisponibilites&);

// Registers the opener (null: none); the one registered, or null.
void InscrireOuvreurIndisponibilites(TOuvreurIndisponibilites ouvreur);
TOuvreurIndisponibilites OuvreurIndisponibilites();

}  // namespace brevanor
