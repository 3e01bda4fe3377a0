#include <stdexcept>
#include <string>
#include <string_view>

#include "app/application/Application.h"
#include "app/application/ApplicationClientServeur.h"
#include "app/application/GroupeDonnee.h"
#include "app/application/GroupeGEP.h"
#include "app/application/InstanceApplication.h"
#include "app/windows/GestionnairesGroupes.h"
#include "ui/kit/displays/Affichages.h"

namespace brevanor {

namespace {

TApplicationClientServeur* donneesApplication() {
  return dynamic_cast<TApplicationClientServeur*>(ApplicationExistante());
}

// A common handler, registered before the work groups' own.
template <class TGestionnaire, class TTable>
TGestionnaire donneesGestionnaireCommun(const TTable& table, std::string_view nom) {
  const auto it = table.find(nom);
  if (it == table.end())
    throw std::logic_error("the common handler \"" + std::string(nom) + "\" is registered after the data work groups'");
  return it->second;
}

// The service distribution is recomputed with the automatic tasks suspended, and they are
// resumed whatever the recomputation does.
void donneesRecalculerRepartition() {
  IServicesGroupesDonnees* services = ServicesGroupesDonnees();
  if (!services) return;
  TApplicationClientServeur* application = donneesApplication();
  if (application) application->SuspendreTachesAutomatiques(true);
  try {
    services->RecalculerRepartition();
  } catch (...) {
    if (application) application->SuspendreTachesAutomatiques(false);
    throw;
  }
  if (application) application->SuspendreTachesAutomatiques(false);
}

// The caption and the state of the work group "GEP" or of one of its source lists.
void donneesEtatGEP(TContexteMAJArborescence& contexte, TObjetAffichage* objet, bool& change) {
  const IContexteAffichages& c = ContexteAffichages(objet);
  const QString libelle = QString::fromStdString(dynamic_cast<TAffichage*>(objet) ? LibelleListeGEP(c)
                                                                                    : LibelleSourceGEP(c));
  const bool libelleChange = objet->Libelle != libelle;
  objet->Libelle = libelle;
  objet->LibelleCourt = libelle;
  FormeEtatGroupe(contexte, objet, EtatGEP.Vraie(c), change);
  change = change || libelleChange;
  // The work group also names its four source lists after the source.
  auto* groupe = dynamic_cast<TGroupeDeTravail*>(objet);
  if (!groupe || !groupe->Onglets()) return;
  const QString libelleListe = QString::fromStdString(LibelleListeGEP(c));
  for (const char* onglet : {"MAT", "PROF", "CLA", "GROUPE"})
    if (TOnglet* o = groupe->Onglets()->Chercher(onglet); o && o->Affichages())
      if (TAffichage* liste = o->Affichages()->Chercher("LISTE")) {
        change = change || liste->Libelle != libelleListe;
        liste->Libelle = libelleListe;
        liste->LibelleCourt = libelleListe;
      }
}

}  // namespace

void EnregistrerGestionnairesDonnees(TRegistreGestionnaires& registre) {
  const TSurActivation activerOnglet = donneesGestionnaireCommun<TSurActivation>(registre.Activations, "ActiverOnglet");

  // The named checks come after the common one, which the declaring routine asks first.
  registre.Demandes["ExclusiviteRepartition"] = [](TObjetAffichage*, std::uint8_t, bool& accepter) {
    if (TApplicationClientServeur* application = donneesApplication())
      accepter = application->DemanderExclusivite(true, TexteTraduit(CleMessageExclusiviteRepartition), 0);
  };
  const TSurActivation activerRepartition = [activerOnglet](TObjetAffichage* objet, std::uint8_t valeur, bool cible) {
    activerOnglet(objet, valeur, cible);
    donneesRecalculerRepartition();
  };
  registre.Activations["ActiverRepartition"] = activerRepartition;
  registre.Activations["ActiverOngletRepartition"] = activerRepartition;

  registre.Etats["EtatGEP"] = donneesEtatGEP;
  // A program activation (without notification) never asks.
  registre.Demandes["DemandeActivationGEP"] = [](TObjetAffichage* objet, std::uint8_t valeur, bool& accepter) {
    if (!accepter || valeur == 0) return;
    const IContexteAffichages& c = ContexteAffichages(objet);
    if (DonneesAdministrativesPresentes(c)) return;
    accepter = false;
    if (TApplicationBrevanor* application = ApplicationExistante())
      application->AfficherInformation(application->NomProduit(), MessageSansDonneesGEP(c));
  };
}

}  // namespace brevanor
