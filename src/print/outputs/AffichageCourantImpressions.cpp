/*
 * Turns what is selected in the program's displays into the resources, counts and subjects that
 * the prints work on. The local helpers find the running application and read a selection element
 * by element, giving each resource its print kind; the classes answer from these helpers or from
 * the state of the display. No selection is kept between calls, so a change shows at the next
 * call. Without a running application the selection lists come back empty.
 */
#include "print/outputs/AffichageCourantImpressions.h"

#include <exception>

#include "app/application/ApplicationClientServeur.h"
#include "print/lists/SourcesRessourcesBaseImp.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "ui/displays/AffichagesProgramme.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/ListeClasses.h"

namespace brevanor {

namespace {

// The running application; none outside one.
TApplicationClientServeur* acpApplication() {
  try {
    // The cast is made on a pointer, so an application of another type gives null just as a
    // missing one does.
    return dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The print kind of a resource of a display list of that kind, from its data kind.
std::uint8_t acpGenreImp(std::int32_t genreListe, std::uint8_t genre) {
  if (genreListe == ChoixListeImpEleves) return GenreImpEleve;
  if (genreListe == ChoixListeImpResponsables) return GenreImpResponsable;
  return TConvertisseurGenre::GenreImpDeGenre(genre);
}

// The resources selected in the display list of that kind, in the selection's order.
std::vector<TEntreeRessourceImp> acpSelection(std::int32_t genreListe) {
  std::vector<TEntreeRessourceImp> r;
  TApplicationClientServeur* application = acpApplication();
  // The range is checked before the narrowing below: 259 cast to eight bits would become 3 and
  // read another display's selection.
  if (application == nullptr || genreListe < 0 || genreListe >= NombreGenresAffichage) return r;
  const auto genreAffichage = static_cast<std::uint8_t>(genreListe);
  const std::uint32_t n = NombreElementsSelectionnesProgramme(genreAffichage);
  for (std::uint32_t i = 0; i < n; ++i) {
    std::uint8_t genre = 0;
    std::uint32_t numero = 0;
    // An element that gives no resource is skipped, so the result can be shorter than n.
    if (RessourceElementSelectionneProgramme(*application, genreAffichage, i, genre, numero))
      r.push_back({numero, acpGenreImp(genreListe, genre), 0});
  }
  return r;
}

}  // namespace

TSelectionLiensImp TAffichageCourantProgramme::SelectionLiens() {
  TSelectionLiensImp s;
  TApplicationClientServeur* application = acpApplication();
  const std::uint8_t genreAffichage = GenreAffichage();
  s.Nombre = NombreElementsSelectionnesProgramme(genreAffichage);
  // When the first element gives no resource the whole structure is reset, count included: 3
  // selected elements then come back as 0.
  if (application != nullptr && s.Nombre > 0 &&
      !RessourceElementSelectionneProgramme(*application, genreAffichage, 0, s.Genre, s.Numero))
    s = {};
  return s;
}

std::vector<TEntreeRessourceImp> TSourcesRessourcesAffichages::Liste(std::int32_t genreListe, std::uint8_t choix) {
  if (choix == 0) return acpSelection(genreListe);
  // The provider is called at each request, so the list follows the base of the moment; an empty
  // provider gives a null base.
  TSourcesRessourcesBaseImp base(Base ? Base() : nullptr);
  return base.Liste(genreListe, choix);
}

bool TSourcesRessourcesAffichages::RessourceCourante(TEntreeRessourceImp& ressource) {
  // Only the displays of the kinds a print lists have a resource of their own.
  const std::uint8_t genre = GenreAffichageCourant();
  if ((genre < ChoixListeImpProfesseurs || genre > ChoixListeImpSalles) && genre != ChoixListeImpResponsables)
    return false;
  const std::vector<TEntreeRessourceImp> s = acpSelection(genre);
  // With nothing selected the caller's resource is left as it was.
  if (s.empty()) return false;
  ressource = s.front();
  return true;
}

bool TAffichageCourantImpProgramme::AvecSousRessources() const {
  switch (GenreAffichageCourant()) {
    case 3: {
      IServicesListeClasses* s = ServicesListeClassesInscrits();
      return s != nullptr && s->AfficherPartiesDeClasse();
    }
    case 5: {
      TApplicationClientServeur* application = acpApplication();
      TContexteListes* listes = application != nullptr ? ContexteListesDe(*application) : nullptr;
      return listes != nullptr && listes->Groupes != nullptr && listes->Groupes->ListeGroupesDeployee;
    }
    default: return false;
  }
}

std::vector<std::uint32_t> TAffichageCourantImpProgramme::MatieresSelectionnees() const {
  if (GenreAffichageCourant() != GenreAffichageMatieres) return {};
  std::vector<std::uint32_t> m;
  for (const TEntreeRessourceImp& e : acpSelection(GenreAffichageMatieres)) m.push_back(e.Numero);
  return m;
}

}  // namespace brevanor
