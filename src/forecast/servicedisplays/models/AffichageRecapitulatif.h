#pragma once
// The class service summary display of a level, without Qt: the level box (the levels that
// have classes, after an item for the classes without level when at least two have none), the
// summary turned so that each subject is a row and each class a column cut into one part per
// duration kind the class has, and a click on a service switching it on or off. In
// consultation mode a click changes nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forecast/preparation/RecapitulatifServicesClasses.h"

namespace brevanor {

class TNetBase;

struct TNiveauxRecapitulatif {
  bool SansNiveau = false;             // the first item: the classes without level
  std::vector<std::uint32_t> Niveaux;  // the levels that have classes, in rank order
  std::vector<std::string> Items(TNetBase* base) const;
  // The level of an item (0: the classes without level); the item of a level (-1: none).
  std::uint32_t NiveauDeItem(int item) const;
  int ItemDeNiveau(std::uint32_t niveau) const;
  bool Vide() const { return !SansNiveau && Niveaux.empty(); }
};
TNiveauxRecapitulatif NiveauxRecapitulatif(TNetBase* base);

class TAffichageRecapitulatif {
 public:
  static constexpr int LargeurEntetes = 200, LargeurMarque = 20, LargeurGenre = 50, LargeurFixe = 17;

  TAffichageRecapitulatif(TNetBase* base, bool consultation, std::uint32_t niveau);
  // The level box filled again (a level without classes no longer offered: the first one
  // current), the summary recomputed.
  void Actualiser();
  const TNiveauxRecapitulatif& Niveaux() const { return Choix; }
  int ItemCourant() const { return Choix.ItemDeNiveau(Donnees.Niveau()); }
  void ChoisirItem(int item);
  const TRecapitulatifServicesClasses& Recapitulatif() const { return Donnees; }

  // Rows are subjects (the summary's columns), columns the classes (its rows).
  std::size_t NombreMatieres() const { return Donnees.Colonnes().size(); }
  std::size_t NombreClasses() const { return Donnees.Lignes().size(); }
  // The duration kinds the class shows (0 whole class, 1 split, 2 reduced), at least one.
  std::vector<std::uint8_t> GenresClasse(std::size_t classe) const;
  int LargeurClasse(std::size_t classe) const;
  // The sub-header keys of a class's kinds.
  static const char* CleGenre(std::uint8_t genre);
  const TCelluleRecapitulatif* Cellule(std::size_t matiere, std::size_t classe) const {
    return Donnees.Cellule(matiere, classe);
  }
  // The texts of a service's kinds, as its class shows them.
  std::vector<std::string> TextesCellule(std::size_t matiere, std::size_t classe) const;
  // The subject's code and its election mode's mark.
  std::string TexteMatiere(std::size_t matiere) const { return Donnees.CodeMatiereColonne(matiere); }
  std::string MarqueMatiere(std::size_t matiere) const;

  // A click on a service: switched on or off (after the question when it is aligned); false
  // when nothing changed.
  bool Cliquer(std::size_t matiere, std::size_t classe, const std::function<bool()>& confirmerAligne);

 private:
  TNetBase* Base;
  bool Consultation;
  TNiveauxRecapitulatif Choix;
  TRecapitulatifServicesClasses Donnees;
};

}  // namespace brevanor
