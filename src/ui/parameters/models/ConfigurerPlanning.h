#pragma once
// The planning configuration dialog ("Configurer le planning") without its window: the first and
// last day the planning shows, both indexes in the list of the current base's worked days (from
// 0), and the maximum number of days on the screen (its combo's index, the number less one),
// kept in order; and what the dialog runs of the planning while it hosts the panel of the
// planning's display choices (the planning grid refreshed, the base marked changed). The
// family genre the family list takes from the current display is set here too.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TContexteParametres;

// What the dialog asks of the planning and of the application; each default does nothing (no
// planning grid attached, nothing to signal).
class IApplicationConfigurerPlanning {
 public:
  virtual ~IApplicationConfigurerPlanning() = default;
  // The planning grid attached to the dialog redrawn.
  virtual void RafraichirGrillePlanning() {}
  // The base marked changed (the main window's SignalerModification).
  virtual void SignalerModification() {}
};

class TModeleConfigurerPlanning {
 public:
  explicit TModeleConfigurerPlanning(IApplicationConfigurerPlanning& application) : Application(application) {}

  // The creation on the current base of the context: the names of its worked days in the order
  // of its week and the numbers 1 to their count; the first day selected, and the last day and
  // the number the index of the base's grid days less one.
  void Creer(TContexteApplication& contexte);
  // The planning's stored values shown (each brought into its combo), and kept to tell a change.
  void Preparer(int premier, int dernier, int indiceNombre);
  // The combos changed by the user: a first day after the last moves the last to it, a last
  // day before the first moves the first to it; the number changes nothing else.
  void ChoisirPremierJour(int indice);
  void ChoisirDernierJour(int indice);
  void ChoisirNombreJours(int indice);
  // The hosted panel's genre changed, or the dialog closed: the planning grid redrawn, the
  // change signalled.
  void PlanningModifie();
  // A value differs from those prepared.
  [[nodiscard]] bool Modifie() const;

  // What the combos show.
  std::vector<std::string> Jours;
  std::vector<std::string> Nombres;
  int PremierJour = -1, DernierJour = -1, IndiceNombre = -1;

 private:
  static int Borner(int indice, std::size_t taille);
  IApplicationConfigurerPlanning& Application;
  int PremierPrepare = -1, DernierPrepare = -1, NombrePrepare = -1;
};

// The family genre of the family list (the parameters context's) set from the current display's
// genre: teachers 2, classes 4, pupils 7, subjects for any other.
void ActualiserGenreFamilleCourant(TContexteParametres& parametres, std::uint8_t genreAffichage);

}  // namespace brevanor
