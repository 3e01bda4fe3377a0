#pragma once
// What the product's start-up and end ask of subsystems that are built later: each slot
// does nothing until its subsystem fills it (the login succeeds, no update is ever found,
// the form creators are an ordered list, empty until filled). The application owns them.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/application/ApplicationClientServeur.h"

namespace brevanor {

class TGroupesParametres;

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

// The window that shows the news (the skinned browser window): what the news feed uses of it.
class IFenetreMessages {
 public:
  virtual ~IFenetreMessages() = default;
  // Shows the window modally; answers its modal result.
  virtual int Executer() = 0;
  // The HTML text shown, taken at once.
  virtual void ChargerHTML(const std::string& html) = 0;
  // The CSS rule that colours the document's scroll bars like the window's skin (empty
  // without skin colours).
  virtual std::string StyleBarresDefilement() = 0;
  // The "mark the messages as read" check box shown or hidden, and whether it is ticked.
  virtual void AfficherCaseLus(bool afficher) = 0;
  virtual bool CaseLusCochee() = 0;
};

// A set of message categories of the news feed (1 and 3: general, 2: the user's).
using TCategoriesInfos = std::set<std::uint8_t>;

// The news feed of the graphical client. Its default has no message: nothing is new, nothing
// is shown.
class IInfosDynamiques {
 public:
  virtual ~IInfosDynamiques() = default;
  virtual void Demarrer(const std::string& produit, const std::string& categorie) { (void)produit, (void)categorie; }
  virtual void Arreter() {}
  // Whether the feed holds something new for those categories (1 and 3 until the general
  // marker is stored, 2 until the user's key is).
  virtual bool NouveautesPour(const TCategoriesInfos& categories, const std::string& cleUtilisateur) {
    (void)categories, (void)cleUtilisateur;
    return false;
  }
  // Shows the messages of those categories (every message with none) in the window, for
  // that kind of user; forced: the messages already read too.
  virtual void AfficherMessages(IFenetreMessages& fenetre, const TCategoriesInfos& categories,
                                std::uint8_t typeUtilisateur, bool forcer, const std::string& cleUtilisateur) {
    (void)fenetre, (void)categories, (void)typeUtilisateur, (void)forcer, (void)cleUtilisateur;
  }
  // The markers of those categories stored: they are no longer new.
  virtual void MemoriserMarqueurs(const TCategoriesInfos& categories, const std::string& cleUtilisateur) {
    (void)categories, (void)cleUtilisateur;
  }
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
  // The parameter-group class of the parameters window (the display model's plain one when unset).
  std::function<std::unique_ptr<TGroupesParametres>()> ClasseGroupesParametres;
  // The AHE hours editor of genre 0 or 1 in teacher mode on the current base (the menu
  // commands "CmdAffecterAHE" and "CmdAffecterHD"); unset: not available.
  std::function<bool(std::uint8_t genre)> EditerHeuresAHE;
  std::function<void()> OuvrirBaseLigneDeCommande;
  std::unique_ptr<IConnexionApplication> Connexion;
  std::unique_ptr<IMiseAJourApplication> MiseAJour;
  std::unique_ptr<IInfosDynamiques> InfosDynamiques;
};

}  // namespace brevanor
