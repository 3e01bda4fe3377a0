#pragma once
// What the tests of the application's window layers share: the settings, the runtime folder
// and the kit context of the test's own, the edition with the platform's answers in the
// test's hands, and a Qt framework that writes what it is asked into a journal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/windows/ApplicationZOK.h"
#include "app/application/RoutinesBase.h"
#include "app/windows/CadreQt.h"
#include "app/windows/FenetrePrincipale.h"
#include "common/ReglagesTemporaires.h"
#include "netbase/ControleBase.h"
#include "ui/kit/Kit.h"

namespace brevanor::test {

class TCadreQtEnregistreur : public TCadreQt {
 public:
  explicit TCadreQtEnregistreur(std::vector<std::string>& journal) : Journal(journal) {}
  void Initialiser() override { Journal.push_back("racine"); }
  void Liberer() override {
    Journal.push_back("racine.liberer");
    TCadreQt::Liberer();
  }
  void MontrerFichePrincipale() override {
    if (FichePrincipale() != nullptr && MontrerPrincipale) Journal.push_back("montrer");
    TCadreQt::MontrerFichePrincipale();
  }
  std::vector<std::string>& Journal;
};

class TInfosEnregistreur : public IInfosDynamiques {
 public:
  explicit TInfosEnregistreur(std::vector<std::string>& journal) : Journal(journal) {}
  void Demarrer(const std::string& produit, const std::string& categorie) override {
    Journal.push_back("infos " + produit + " " + categorie);
  }
  void Arreter() override { Journal.push_back("infos.arreter"); }
  std::vector<std::string>& Journal;
};

class TConnexionEssai : public IConnexionApplication {
 public:
  TConnexionEssai(std::vector<std::string>& journal, bool accepte) : Journal(journal), Accepte(accepte) {}
  void CreerBaseUtilisateur() override { Journal.push_back("base utilisateur"); }
  bool Connecter() override {
    Journal.push_back("connexion");
    return Accepte;
  }
  std::vector<std::string>& Journal;
  bool Accepte;
};

// The single-user edition whose layers write their start in the journal: the work groups,
// the framework (root), the resource check (common), the system check (client-server), the
// pictures (graphical), the print definitions (product), then the edition's own steps.
class TVedaderirEssai : public TApplicationVedaderirZOK {
 public:
  TVedaderirEssai(std::string donnees, std::vector<std::string>& journal) : Donnees(std::move(donnees)), Journal(journal) {
    DefinirCadre(std::make_unique<TCadreQtEnregistreur>(journal));
    TServicesShell& s = Shell();
    s.GroupesDeTravail = {[&] { Journal.push_back("groupes"); }, [&] { Journal.push_back("groupes.liberer"); }};
    s.DefinitionsImpression = {[&, produit = s.DefinitionsImpression] {
                                 Journal.push_back("produit");
                                 if (produit.Creer) produit.Creer();
                               },
                               [&, produit = s.DefinitionsImpression] {
                                 Journal.push_back("produit.liberer");
                                 if (produit.Liberer) produit.Liberer();
                               }};
    s.ReinitialiserPreferencesAffichage = [&] { Journal.push_back("preferences"); };
    s.InfosDynamiques = std::make_unique<TInfosEnregistreur>(journal);
    s.Connexion = std::make_unique<TConnexionEssai>(journal, true);
    // The first form is the main window; its idle operation ends the loop.
    s.CreateursFiches.push_back({"principale",
                                 [this] {
                                   Journal.push_back("fiche principale");
                                   Principale = new QWidget;
                                   CadreQt()->Adopter(Principale);
                                 },
                                 [this] { Journal.push_back("fiche principale.liberer"); }});
    s.CreateursFiches.push_back({"menus", [this] { Journal.push_back("fiche menus"); },
                                 [this] { Journal.push_back("fiche menus.liberer"); }});
    s.InactiviteFenetrePrincipale = [this] { Cadre()->DemanderTerminaison(); };
    GestionnaireErreur = [this](const std::string& titre, const std::string& texte) {
      Journal.push_back("erreur " + titre + " : " + texte);
    };
  }
  QWidget* Principale = nullptr;

 protected:
  std::string DossierDonneesPlateforme() const override { return Donnees; }
  std::vector<std::string> ArgumentsProgramme() const override { return {}; }
  bool ModuleDeRessourcesDisponible() const override {
    Journal.push_back("commune");
    return true;
  }
  void ControlerSysteme() override { Journal.push_back("client-serveur"); }
  void ChargerImages() override { Journal.push_back("graphique"); }

 private:
  std::string Donnees;
  std::vector<std::string>& Journal;
};

// The settings, the runtime folder (the single-instance lock) and a kit context with a
// 1280 x 1024 screen, of the test's own.
class ApplicationFenetresBase : public ::testing::Test {
 protected:
  void SetUp() override {
    (void)QFontMetrics(QFont("Liberation Sans")).horizontalAdvance("x");  // fontconfig reads its folder once
    Reglages = std::make_unique<TReglagesTemporaires>();
    Donnees = (Reglages->Dossier() / "donnees").string();
    const std::filesystem::path execution = Reglages->Dossier() / "execution";
    std::filesystem::create_directories(execution);
    ::chmod(execution.c_str(), 0700);
    if (const char* v = std::getenv("XDG_RUNTIME_DIR")) Execution = v;
    ::setenv("XDG_RUNTIME_DIR", execution.c_str(), 1);
    Kit = std::make_unique<TContexteKit>();
    Ecran(1280, 1024);
  }
  void TearDown() override {
    Kit.reset();
    LibererRegistre();
    if (Execution)
      ::setenv("XDG_RUNTIME_DIR", Execution->c_str(), 1);
    else
      ::unsetenv("XDG_RUNTIME_DIR");
    Reglages.reset();
  }
  void Ecran(int largeur, int hauteur) { Kit->Moniteurs = {TMoniteur{{0, 0, largeur, hauteur}, {0, 0, largeur, hauteur - 40}}}; }

  std::unique_ptr<TReglagesTemporaires> Reglages;
  std::unique_ptr<TContexteKit> Kit;
  std::string Donnees;
  std::optional<std::string> Execution;
};

// A main window that records what is asked of it. With `ParLesRoutines` it opens and saves
// through the base routines; otherwise an open only records the name and succeeds.
class TFenetrePrincipaleEssai : public TFenetrePrincipale {
 public:
  using TFenetrePrincipale::TFenetrePrincipale;
  void MettreAJourTitre() override { ++Titres; }
  void TraiterInactivite() override {}
  int EtatMenus() override { return 0; }
  void ActiverMenus() override {}
  bool EnregistrerBaseCourante(bool) override { return !ParLesRoutines || EnregistrerBase(); }
  bool OuvrirBase(const std::string& nom, bool enregistrerApres) override {
    Ouvertes.push_back(nom);
    return !ParLesRoutines || OuvrirFichierBase(nom, enregistrerApres);
  }
  void CacherAccueil() override { ++Caches; }
  void AfficherAccueil() override { ++Affiches; }
  void OublierAccueil() override { ++Oublis; }
  void SurEtatChargementBase() override { ++Chargements; }
  void SurBaseLiberee(TNetBase*) override { ++Liberees; }

  bool ParLesRoutines = false;
  int Titres = 0, Caches = 0, Affiches = 0, Oublis = 0, Chargements = 0, Liberees = 0;
  std::vector<std::string> Ouvertes;
};

}  // namespace brevanor::test
