#pragma once
// The captions of the column catalogue, taken from the translation dictionary, and the rules
// that say in which work groups and under which settings of the base a column may be offered
// (the Affichable bit). TraduireColonnes runs both; the other entry points recompute one rule
// when the setting it reads changes.
#include <cstdint>
#include <string_view>

#include "ui/resources/models/CatalogueListes.h"

namespace brevanor {

// What the rules read of the base, its feature settings and the display preferences.
struct TReglagesColonnes {
  bool PasDUneHeure = false;  // the step length equals one hour
  std::int32_t PasParHeure = 2;
  // Feature settings (on when true).
  bool PrevisionServices = false, GestionProfPrincipal = false, GestionNiveauClasse = false,
       GestionCivilite = false, ExportSTSWEB = false, GestionGEP = false, GestionMorvane = false,
       GestionPermanence = false, GestionAHE_A = false, GestionSMS = false, GestionCoEnseignement = false,
       QuotiteProfAnnuelle = false, DJTPourClasse = false, ServiceCoursNonAssure = false,
       DonneesAdministrativesEleves = false;
  bool ModeConsultation = false;
  bool ConsultationDetailsProfesseurs = false;  // consultation opens the teachers' personal details
  bool VieScolaire = false;
  bool EchangeSTSWEB = false;
  bool StatistiquesProfesseurs = false, StatistiquesClasses = false;  // statistics views of the lists
  std::int32_t NombreCalendriers = 1, NombrePeriodes = 1;
  bool ParametreSites = false;  // the base's "sites" setting
  std::int32_t NombreSites = 1;
  bool AvecInterClasse = false;  // the morning or the afternoon has an inter-class break
  bool PlusieursEtablissements = false;
  std::int32_t OrigineConstruction = 0;  // 2: built from STSWEB
  std::int32_t StatutEtablissementPrincipal = 0;  // 1: private
};

// The application's side: the settings of the open base, the refreshes, the developer assertion.
class IServicesColonnes {
 public:
  virtual ~IServicesColonnes() = default;
  virtual TReglagesColonnes Reglages() = 0;
  // The current list display asks for a refresh.
  virtual void ActualiserListeCourante() = 0;
  // The display genre of the current display (7 courses, 3 classes, 5 groups...), and its refresh.
  virtual std::uint8_t GenreAffichageCourant() = 0;
  virtual void ActualiserAffichageCourant() = 0;
  // Shown only under the debug option.
  virtual void AssertionDeveloppeur(std::string_view texte) = 0;
};

// True when the "sites" setting is on or the base has more than one site.
bool SitesUtilises(const TReglagesColonnes& reglages);

// Creates and fills the catalogue when there is none, sets every row's captions, then runs the
// availability rules.
void TraduireColonnes(TContexteCatalogue& contexte, IServicesColonnes& services);
void ActualiserColonnesSites(TContexteCatalogue& contexte, IServicesColonnes& services);
void ActualiserColonnesCalendriers(TContexteCatalogue& contexte, IServicesColonnes& services);
void ActualiserColonnesPeriodes(TContexteCatalogue& contexte, IServicesColonnes& services);
void ActualiserColonneGroupeAGenerer(TContexteCatalogue& contexte, bool offerte);
void ActualiserColonneInterclasse(TContexteCatalogue& contexte, IServicesColonnes& services);

}  // namespace brevanor
