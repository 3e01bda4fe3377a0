/*
 * Assigns two model functions to the teachers' entry of the per-genre selection table; a repeated
 * call just stores the same pair.
 */
#include "ui/resources/ListeProfesseurs.h"

#include "ui/kit/displays/Composition.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor {

void InscrireConversionsListeProfesseurs() {
  TypeInfosListe& professeurs = SelectionsParGenre()[GenreAffichageProfesseurs];
  professeurs.ElementDeRessource = RessourceVersElementProfesseur;
  professeurs.RessourceDElement = ElementVersRessourceProfesseur;
}

}  // namespace brevanor
