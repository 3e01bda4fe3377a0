#pragma once
// What the product's start-up and end ask of subsystems that are built later: each slot
// does nothing until its subsystem fills it (the login succeeds, no update is ever found,
// the form creators are an ordered list, empty until filled). The application owns them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application/ApplicationClientServeur.h"

namespace brevanor {

// A part of the product made at start-up and freed at the end (the work groups, the print
// definitions, the parameter groups).
struct TElementShell {
  std::function<void()> Creer;
  std::function<void()> Liberer;
};

// A resident form: made in order at start-up, freed in the reverse order.
struct TCreateurFiche {
  std::string Nom;
  std::function<void()> Creer;
  std::function<void()> Liberer;
};

// The users' subsystem (its login and the checks of a base's open) is IConnexionApplication
// of the application object, which answers the slot Connexion below.

// The update check: true when the program must end because an update is being installed.
// This program never downloads one: updates are the package manager's.
class IMiseAJourApplication {
 public:
  virtual ~IMiseAJourApplication() = default;
  [[nodiscard]] virtual bool VerifierMiseAJour(bool peutMettreAJour, const std::string& codeCourt,
                                               const std::string& codePays, int majeure, int mineure, int release,
                                               int build) {
    (void)peutMettreAJour, (void)codeCourt, (void)codePays, (void)majeure, (void)mineure, (void)release, (void)build;
    return false;
  }
};

// The news feed of the graphical client.
class IInfosDynamiques {
 public:
  virtual ~IInfosDynamiques() = default;
  virtual void Demarrer(const std::string& produit, const std::string& categorie) { (void)produit, (void)categorie; }
  virtual void Arreter() {}
};

struct TServicesShell {
  TServicesShell()
      : Connexion(std::make_unique<IConnexionApplication>()), MiseAJour(std::make_unique<IMiseAJourApplication>()),
        InfosDynamiques(std::make_unique<IInfosDynamiques>()) {}
  TElementShell GroupesDeTravail, DefinitionsImpression, GroupesParametres;
  std::function<void()> ReinitialiserPreferencesAffichage;
  std::vector<TCreateurFiche> CreateursFiches;
  // The main window's idle operation (the chained idle handler), and its hiding.
  std::function<void()> InactiviteFenetrePrincipale;
  std::function<void()> MasquerFenetrePrincipale;
  std::function<void()> DonnerGroupesParametresAuMenu;
  std::function<void()> OuvrirBaseLigneDeCommande;
  std::unique_ptr<IConnexionApplication> Connexion;
  std::unique_ptr<IMiseAJourApplication> MiseAJour;
  std::unique_ptr<IInfosDynamiques> InfosDynamiques;
};

}  // namespace brevanor
