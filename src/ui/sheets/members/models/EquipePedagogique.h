#pragma once
// The click on a main-teacher tick of the teaching-team display, over the team builder of
// model/courses/EquipePedagogique.h.
#include <cstdint>
#include <functional>

#include "model/courses/EquipePedagogique.h"
#include "ui/resources/models/ProfesseursPrincipaux.h"

namespace brevanor {

// What the main-teacher tick of the display asks of the class list's logic.
class IProfPrincipalEquipe {
 public:
  virtual ~IProfPrincipalEquipe() = default;
  // Before the teacher becomes a main teacher of the class: the councils checked (and the
  // user asked), then the order run; the councils unplaced added to depositionnes. False when
  // the user refused or the order was refused (nothing is then changed).
  virtual bool NommerAvecConseils(std::uint32_t professeur, std::uint32_t classe, std::uint32_t& depositionnes,
                                  const std::function<bool()>& ordre) = 0;
  // Offers to take the teacher out of the class's councils still to come.
  virtual void ProposerRetraitConseils(std::uint32_t professeur, std::uint32_t classe) = 0;
};

// The class list's logic over the nomination context (councils and questions).
class TProfPrincipalEquipe : public IProfPrincipalEquipe {
 public:
  explicit TProfPrincipalEquipe(TContexteProfPrincipal& contexte) : Contexte(contexte) {}
  bool NommerAvecConseils(std::uint32_t professeur, std::uint32_t classe, std::uint32_t& depositionnes,
                          const std::function<bool()>& ordre) override;
  void ProposerRetraitConseils(std::uint32_t professeur, std::uint32_t classe) override;

 private:
  TContexteProfPrincipal& Contexte;
};

// The click on the tick of line N (from 1) for a class: a marked line's teacher removed (then,
// when he teaches the class nothing, the council removal offered); another named through the
// councils' check. Nothing for another genre or a line that does not exist. The number of
// councils unplaced by a nomination is given back (the caller reports it when above 0).
struct TResultatClicPP {
  bool Change = false;
  std::uint32_t Depositionnes = 0;
};
TResultatClicPP CliquerProfPrincipal(TInfosAffichageListeEquipePedagogique& equipe, int ligne,
                                     IProfPrincipalEquipe& logique);

}  // namespace brevanor
