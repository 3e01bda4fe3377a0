/*
 * Turns a click on a main-teacher tick into a removal or a nomination, using the team display for
 * the change itself and IProfPrincipalEquipe for the class councils. TProfPrincipalEquipe only
 * forwards to the functions working on its context.
 */
#include "ui/sheets/members/models/EquipePedagogique.h"

#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

bool TProfPrincipalEquipe::NommerAvecConseils(std::uint32_t professeur, std::uint32_t classe,
                                              std::uint32_t& depositionnes, const std::function<bool()>& ordre) {
  return NommerProfPrincipal(Contexte, professeur, classe, depositionnes, ordre);
}

void TProfPrincipalEquipe::ProposerRetraitConseils(std::uint32_t professeur, std::uint32_t classe) {
  (void)RetirerProfesseurDesConseilsDeClasse(Contexte, professeur, classe);
}

TResultatClicPP CliquerProfPrincipal(TInfosAffichageListeEquipePedagogique& equipe, int ligne,
                                     IProfPrincipalEquipe& logique) {
  TResultatClicPP r;
  if (equipe.Genre() != GenreClasse || !equipe.AllerALigne(ligne)) return r;
  // Read before the change, as the council offer below still needs both numbers afterwards.
  const std::uint32_t professeur = equipe.ProfesseurLigne(), classe = equipe.Ressource();
  if (equipe.EstProfPrincipalLigne()) {
    r.Change = equipe.ChangerProfPrincipal(false);
    if (equipe.EstProfPrincipalSansHeures()) logique.ProposerRetraitConseils(professeur, classe);
    return r;
  }
  // The change is passed as a callback, so that it runs only if the council check lets it.
  r.Change = logique.NommerAvecConseils(professeur, classe, r.Depositionnes,
                                        [&equipe] { return equipe.ChangerProfPrincipal(true); });
  return r;
}

}  // namespace brevanor
