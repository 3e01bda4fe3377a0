/*
 * Drives the reset, the load and the save of the list sort settings from one table of field
 * pointers, so the three loops agree on which fields are stored, in what order and within what
 * limit. The stream holds bare bytes without count or tag: a byte's meaning is its rank in the
 * table.
 */
#include "ui/resources/models/ReglagesListes.h"

#include "platform/Flux.h"

namespace brevanor {

// Inserting, removing or swapping a row shifts the meaning of the bytes after it in sections
// already saved. A default must not exceed its maximum, since it is assigned without a check of
// its own.
const std::array<TDescriptionReglageListe, NombreReglagesListesStockes> ReglagesListesStockes{{
    {&TReglagesListes::CritereTriMatieres, 3, 6},
    {&TReglagesListes::CritereTriMatieresImpression, 3, 6},
    {&TReglagesListes::CritereTriProfesseurs, 2, 59},
    {&TReglagesListes::CritereTriProfesseursImpression, 2, 59},
    {&TReglagesListes::CritereTriGroupes, 1, 10},
    {&TReglagesListes::CritereTriGroupesImpression, 1, 10},
    {&TReglagesListes::CritereTriClasses, 1, 31},
    {&TReglagesListes::CritereTriClassesImpression, 1, 31},
    {&TReglagesListes::CritereTriSalles, 1, 7},
    {&TReglagesListes::CritereTriSallesImpression, 1, 7},
    {&TReglagesListes::CritereTriCours1, 7, 29},
    {&TReglagesListes::CritereTriCours2, 11, 29},
    {&TReglagesListes::CritereTriCoursImpression1, 1, 29},
    {&TReglagesListes::CritereTriCoursImpression2, 11, 29},
    {&TReglagesListes::ReserveMEF, 1, 6},
    {&TReglagesListes::CritereTriMEF, 1, 6},
    {&TReglagesListes::CritereTriMEFImpression, 1, 6},
    {&TReglagesListes::CritereTriEleves1, 1, 20},
    {&TReglagesListes::CritereTriEleves2, 2, 20},
    {&TReglagesListes::CritereTriElevesImpression1, 1, 20},
    {&TReglagesListes::CritereTriElevesImpression2, 2, 20},
    {&TReglagesListes::CritereTriElevesRencontre, 1, 20},
    {&TReglagesListes::CritereTriResponsables1, 2, 16},
    {&TReglagesListes::CritereTriResponsables2, 3, 16},
    {&TReglagesListes::CritereTriResponsablesImpression1, 2, 16},
    {&TReglagesListes::CritereTriResponsablesImpression2, 3, 16},
}};

void InitialiserReglagesListes(TReglagesListes& r) {
  // Kept aside because the assignment of a fresh structure would set it to 0.
  const std::uint8_t polesImpression = r.CritereTriPolesImpression;
  r = TReglagesListes{};
  r.CritereTriPolesImpression = polesImpression;
  for (const TDescriptionReglageListe& d : ReglagesListesStockes) r.*d.Champ = d.Defaut;
  // These fields are outside the table, so the loop does not reach them.
  r.CritereTriMatieresCourant = 3;
  r.CritereTriPoles = 1;
  r.CoursSousPointeurColores = 1;
}

bool LireReglagesListes(TReglagesListes& r, platform::TFlux* flux) {
  if (flux == nullptr) return true;
  for (const TDescriptionReglageListe& d : ReglagesListesStockes) {
    std::uint8_t octet = 0;
    if (flux->Lire(&octet, 1) != 1) return false;
    // Only the upper bound is tested: for CritereTriSalles (default 1, maximum 7) a byte of 9
    // gives 1, while 0 is taken as it is.
    r.*d.Champ = octet > d.Maximum ? d.Defaut : octet;
  }
  return true;
}

bool EcrireReglagesListes(const TReglagesListes& r, platform::TFlux* flux) {
  if (flux == nullptr) return true;
  for (const TDescriptionReglageListe& d : ReglagesListesStockes) {
    const std::uint8_t octet = r.*d.Champ;
    // The bytes already written stay in the stream after a failure.
    if (flux->Ecrire(&octet, 1) != 1) return false;
  }
  return true;
}

}  // namespace brevanor
