#include "ui/resources/models/ReglagesListes.h"

#include "platform/Flux.h"

namespace brevanor {

namespace {
using R = TReglagesListes;
}

const std::array<TDescriptionReglageListe, NombreReglagesListesStockes> ReglagesListesStockes{{
    {&R::CritereTriMatieres, 3, 6},
    {&R::CritereTriMatieresImpression, 3, 6},
    {&R::CritereTriProfesseurs, 2, 59},
    {&R::CritereTriProfesseursImpression, 2, 59},
    {&R::CritereTriGroupes, 1, 10},
    {&R::CritereTriGroupesImpression, 1, 10},
    {&R::CritereTriClasses, 1, 31},
    {&R::CritereTriClassesImpression, 1, 31},
    {&R::CritereTriSalles, 1, 7},
    {&R::CritereTriSallesImpression, 1, 7},
    {&R::CritereTriCours1, 7, 29},
    {&R::CritereTriCours2, 11, 29},
    {&R::CritereTriCoursImpression1, 1, 29},
    {&R::CritereTriCoursImpression2, 11, 29},
    {&R::ReserveMEF, 1, 6},
    {&R::CritereTriMEF, 1, 6},
    {&R::CritereTriMEFImpression, 1, 6},
    {&R::CritereTriEleves1, 1, 20},
    {&R::CritereTriEleves2, 2, 20},
    {&R::CritereTriElevesImpression1, 1, 20},
    {&R::CritereTriElevesImpression2, 2, 20},
    {&R::CritereTriElevesRencontre, 1, 20},
    {&R::CritereTriResponsables1, 2, 16},
    {&R::CritereTriResponsables2, 3, 16},
    {&R::CritereTriResponsablesImpression1, 2, 16},
    {&R::CritereTriResponsablesImpression2, 3, 16},
}};

void InitialiserReglagesListes(TReglagesListes& r) {
  const std::uint8_t polesImpression = r.CritereTriPolesImpression;
  r = TReglagesListes{};
  r.CritereTriPolesImpression = polesImpression;
  for (const TDescriptionReglageListe& d : ReglagesListesStockes) r.*d.Champ = d.Defaut;
  r.CritereTriMatieresCourant = 3;
  r.CritereTriPoles = 1;
  r.CoursSousPointeurColores = 1;
}

bool LireReglagesListes(TReglagesListes& r, platform::TFlux* flux) {
  if (flux == nullptr) return true;
  for (const TDescriptionReglageListe& d : ReglagesListesStockes) {
    std::uint8_t octet = 0;
    if (flux->Lire(&octet, 1) != 1) return false;
    r.*d.Champ = octet > d.Maximum ? d.Defaut : octet;
  }
  return true;
}

bool EcrireReglagesListes(const TReglagesListes& r, platform::TFlux* flux) {
  if (flux == nullptr) return true;
  for (const TDescriptionReglageListe& d : ReglagesListesStockes) {
    const std::uint8_t octet = r.*d.Champ;
    if (flux->Ecrire(&octet, 1) != 1) return false;
  }
  return true;
}

}  // namespace brevanor
