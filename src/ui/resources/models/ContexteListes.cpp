/*
 * Builds the availability settings of the list columns from an open base, and starts, resets,
 * loads and saves the list context by passing its settings and catalogue to their own routines.
 * DemarrerContexteListes has to run first, because the reset works on a catalogue that is already
 * filled.
 */
#include "ui/resources/models/ContexteListes.h"

#include "engine/verifier/PausesGrille.h"
#include "model/courses/Calendriers.h"
#include "model/reference/Etablissements.h"
#include "model/reference/Sites.h"
#include "model/reference/year/Periodes.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

TReglagesColonnes ReglagesColonnesDeBase(TNetBase* base, bool consultation) {
  TReglagesColonnes r;
  r.ModeConsultation = consultation;
  // A null base also gives null here, so no base and a base of another kind both return the
  // defaults, with just the access mode set.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr) return r;
  const TypeInfosBase& infos = zok->Infos();
  r.PasDUneHeure = infos.MinutesParPas == 60;
  // The test above zero comes first because it protects the remainder and the division. A step of
  // 30 minutes gives 2 steps per hour; 45 does not divide 60, so the default stays.
  if (infos.MinutesParPas > 0 && 60 % infos.MinutesParPas == 0) r.PasParHeure = 60 / infos.MinutesParPas;
  const TPausesGrille pauses = PausesDuBlocInterClasse(infos.InterClasse);
  for (std::size_t h = 0; h < pauses.AvecInterClasse.size(); ++h)
    if (pauses.AvecInterClasse[h] && pauses.PlaceInterClasse[h] != PlaceSansInterClasse) r.AvecInterClasse = true;
  if (TSite::Table(base) != nullptr) r.NombreSites = static_cast<std::int32_t>(TSite::Nombre(base));
  // A base without calendar or period records keeps one of each.
  if (const std::uint32_t n = TCalendrier::Nombre(base); n > 0) r.NombreCalendriers = static_cast<std::int32_t>(n);
  if (const std::uint32_t n = TPeriode::Nombre(base); n > 0) r.NombrePeriodes = static_cast<std::int32_t>(n);
  if (TEtablissement::Table(base) != nullptr) {
    r.PlusieursEtablissements = TEtablissement::PlusieursEtablissements(base);
    r.OrigineConstruction = TEtablissement::GetOrigineConstruction(base);
    r.StatutEtablissementPrincipal = TEtablissement::GetStatutPrincipal(base);
  }
  return r;
}

void DemarrerContexteListes(TContexteListes& contexte) {
  CreerCatalogueColonnes(contexte.Catalogue, true);
  // Set after the catalogue is filled, so that no value left by the filling remains.
  contexte.Catalogue.TypeGroupeForce = 0;
  InitialiserReglagesListes(contexte.Reglages);
}

void PreferencesListesParDefaut(TContexteListes& contexte, IServicesColonnes& services) {
  InitialiserReglagesListes(contexte.Reglages);
  TraduireColonnes(contexte.Catalogue, services);
  RetablirColonnesParDefaut(contexte.Catalogue, 0, 0);
}

bool LirePreferencesListes(TContexteListes& contexte, platform::TFlux* flux) {
  if (!LireReglagesListes(contexte.Reglages, flux)) return false;
  return LireCatalogueColonnes(contexte.Catalogue, flux);
}

bool EcrirePreferencesListes(TContexteListes& contexte, platform::TFlux* flux) {
  // When the settings fail to write, the catalogue section is not attempted.
  return EcrireReglagesListes(contexte.Reglages, flux) && EcrireCatalogueColonnes(contexte.Catalogue, flux);
}

}  // namespace brevanor
