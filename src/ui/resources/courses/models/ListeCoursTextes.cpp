#include "ui/resources/courses/models/ListeCoursTextes.h"

#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"

namespace brevanor {

std::string TexteSallesCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                    std::string_view separateur) {
  const std::uint32_t cours = TCours::Courant(base);
  if (cours == 0) return {};
  TLibellesRessources libelles(base);
  std::string texte;
  (void)TRelationCoursRessource::PourChaqueRessourceDuCoursDeGenre(
      base, cours, GenreSalle, semaines, OptionsVisiteAucune, [&](const TVisiteRessource& v) {
        if (!texte.empty()) texte += separateur.empty() ? std::string_view(", ") : separateur;
        texte += libelles.LibelleRessource(GenreSalle, v.Ressource, 0, 2);
        return false;
      });
  return texte;
}

std::string TexteDescriptionCoursCourant(TNetBase* base) {
  const std::uint32_t cours = TCours::Courant(base);
  if (cours == 0) return {};
  TSourceColonnesCoursBase source(base);
  return source.TexteMatiere(cours) + " -- " + source.TexteProfesseurs(cours) + " -- " + source.TexteClasses(cours);
}

std::string TexteDescriptionCours(TNetBase* base, std::uint32_t cours) {
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr || !TCours::Existe(base, cours)) return {};
  const TPositionGardee position(t);
  if (!t->AllerA(cours)) return {};
  return TexteDescriptionCoursCourant(base);
}

bool RessourceVersElementCours(std::int32_t ressource, std::uint8_t genre, std::uint32_t secondeRessource,
                               std::uint32_t& element, std::uint8_t secondGenre) {
  (void)genre;
  (void)secondGenre;
  const bool egales = ressource >= 0 && static_cast<std::uint32_t>(ressource) == secondeRessource;
  element = egales ? secondeRessource : 0;
  return egales;
}

bool ElementVersRessourceCours(std::uint32_t element, std::uint32_t& ressource, std::uint8_t& genre,
                               std::uint32_t& secondeRessource, std::uint8_t& secondGenre) {
  ressource = secondeRessource = element;
  genre = secondGenre = 0;
  return true;
}

}  // namespace brevanor
