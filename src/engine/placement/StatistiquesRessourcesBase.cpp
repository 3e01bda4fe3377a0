/*
 * Serves the statistics computation by forwarding source, grid, state and services to the
 * evaluation context, while the reference weeks and the empty-article test are worked out from the
 * base.
 */
#include "engine/placement/StatistiquesRessourcesBase.h"

#include "engine/constraints/ContexteEvaluation.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/reference/year/DomainesAnnee.h"

namespace brevanor {

ISourceCours& TSourceStatistiquesBase::Source() { return Evaluation.Source(); }
const TParametresGrilleMoteur& TSourceStatistiquesBase::Parametres() { return Evaluation.Parametres(); }
TEtatEvaluation& TSourceStatistiquesBase::Etat() { return Evaluation.Etat(); }
const TServicesContraintes* TSourceStatistiquesBase::Services() { return &Evaluation.Services(); }

TMotSemaines TSourceStatistiquesBase::SemainesReference() {
  const TParametresEvaluation* p = ParametresEvaluation(Base);
  // Without evaluation parameters the full MotAnnee mask serves; with them, a week has to be in
  // both words.
  return p != nullptr ? MotDe(p->SemainesAnnee) & MotAnnee : MotAnnee;
}

bool TSourceStatistiquesBase::EstArticleVide(std::uint8_t genre, std::uint32_t ressource) {
  // This guard comes first, so an unknown genre or a null base answers false before either is used
  // below.
  if (genre >= NombreGenresStatistiques || Base == nullptr) return false;
  // The not-designated teacher stands for no teacher: a base without teachers counts none.
  if (genre == GenreMoteurProfesseur && ressource != 0 && ressource == TAccesProfesseurs::NumeroNonDesigne(Base))
    return true;
  return ClasseDeGenreRessource(genre).EstVide(Base, ressource);
}

}  // namespace brevanor
