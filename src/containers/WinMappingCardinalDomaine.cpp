#include "containers/WinMappingCardinalDomaine.h"

#include <algorithm>

#include "containers/ListeCardinal.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TGenantsParPlace, TObject)
BV_DEFINIR_CLASSE(TGenantsCollectifsParPlace, TGenantsParPlace)

TGenantsParPlace::TGenantsParPlace(std::int32_t nombrePlaces)
    : Places(static_cast<std::size_t>(std::max(nombrePlaces, 0)), TMappingCardinalDomaine(false)) {}

std::size_t TGenantsParPlace::Case(std::int32_t place) const {
  if (place < 0 || place >= NombrePlaces()) throw EErreurEtendue();
  return static_cast<std::size_t>(place);
}

void TGenantsParPlace::Vider() {
  for (TMappingCardinalDomaine& m : Places) m.Vider();
}

void TGenantsParPlace::Copier(const TGenantsParPlace& autre) {
  if (&autre != this) Places = autre.Places;
}

void TGenantsParPlace::CopierPlace(const TGenantsParPlace& source, std::int32_t place) {
  const TMappingCardinalDomaine& m = source.Places[source.Case(place)];
  Places[Case(place)] = m;
}

void TGenantsParPlace::AjouterDomaine(std::uint32_t cours, std::int32_t place, const TypeDomaineHebdomadaire& domaine) {
  TMappingCardinalDomaine& m = Places[Case(place)];
  m.Affecter(cours, m.Valeur(cours) | domaine);
}

void TGenantsParPlace::AjouterSemaine(std::uint32_t cours, std::int32_t place, std::int32_t semaine) {
  TypeDomaineHebdomadaire d;
  d.Inclure(semaine);
  AjouterDomaine(cours, place, d);
}

void TGenantsParPlace::GenantsEnSemaine(std::int32_t place, std::int32_t semaine,
                                        std::vector<std::uint32_t>& genants) const {
  const TMappingCardinalDomaine& m = Places[Case(place)];
  TListeCardinal liste;
  auto it = m.CreerIterateurCles();
  while (it->Suivant())
    if (m.Valeur(it->Cle()).Contient(semaine)) liste.Ajouter(it->Cle());
  genants = liste.VersTableauDynamique();
}

void TGenantsParPlace::GenantsSurDomaine(std::int32_t place, const TypeDomaineHebdomadaire& domaine,
                                         TEnsembleCardinal& genants) const {
  const TMappingCardinalDomaine& m = Places[Case(place)];
  genants.Vider();
  auto it = m.CreerIterateurCles();
  while (it->Suivant())
    if (!(m.Valeur(it->Cle()) & domaine).EstVide()) genants.Ajouter(it->Cle());
}

}  // namespace brevanor
