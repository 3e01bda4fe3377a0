#pragma once
// The choice of the accompanying teachers of an absence, without a widget: the teachers shown
// (every teacher in the teachers' name order but the empty and the not-designated ones; with
// the box "only the teaching team" ticked, those of the absent resource's teaching team and
// those already chosen), row 0 "Aucun", the rows marked from the chosen teachers and the choice
// rebuilt from the marked rows (marking "Aucun" empties it). The absences belong to the daily
// management: the choice reaches them through IAbsencesAccompagnement.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/sheets/members/models/EquipePedagogique.h"

namespace brevanor {

class TNetBase;

// What the choice reads of the absences.
class IAbsencesAccompagnement {
 public:
  virtual ~IAbsencesAccompagnement() = default;
  virtual bool Existe(std::uint32_t absence) = 0;
  // The genre and number of the absent resource; false when the absence does not exist.
  virtual bool Lire(std::uint32_t absence, std::uint8_t& genre, std::uint32_t& ressource) = 0;
  // The teachers that accompany the absence.
  virtual std::vector<std::uint32_t> AccompagnateursAbsence(std::uint32_t absence) = 0;
};
// The program's absences (none until the daily management installs its own: no absence
// exists), and the installation of another (nil: the program's back).
IAbsencesAccompagnement& ServicesAbsencesAccompagnement();
void InstallerServicesAbsencesAccompagnement(IAbsencesAccompagnement* absences);

// The last state of the box "only the teaching team", for the program's life (off at first).
bool& AccompagnateursEquipeSeule();

class TChoixAccompagnateurs {
 public:
  explicit TChoixAccompagnateurs(TNetBase* base) : Base(base) {}

  // For the absence: the teaching team of its resource over weeks 1 to 52 (a class with its
  // parts' courses), and the teachers already accompanying it chosen. An absence that does not
  // exist has no team and nobody chosen.
  void Initialiser(IAbsencesAccompagnement& absences, std::uint32_t absence);
  // The rows filled: the shown teachers and the rows to mark (a chosen teacher's place among
  // them, from 1); the row count, "Aucun" included.
  int Remplir(std::vector<int>& marques);
  // The choice rebuilt from the marked rows (in ascending order): row 0 stops it empty.
  void MarquesModifiees(const std::vector<int>& marques);
  // "Professeur" for the header (row below 0), "Aucun" for row 0, the shown teacher's name
  // (format 2) otherwise.
  std::string LibelleLigne(int ligne) const;

  bool EquipeSeule = false;
  const std::vector<std::uint32_t>& Affiches() const { return Montres; }
  const std::vector<std::uint32_t>& Choisis() const { return Choix; }  // sorted
  const TInfosAffichageListeEquipePedagogique* Equipe() const { return EquipeAccompagnement.get(); }

 private:
  bool EstChoisi(std::uint32_t professeur) const;
  TNetBase* Base;
  std::unique_ptr<TInfosAffichageListeEquipePedagogique> EquipeAccompagnement;
  std::vector<std::uint32_t> Montres, Choix;
};

}  // namespace brevanor
