#pragma once
// What the headless tests of the parameters window's pages share: a school built through the
// product's orders on a base of its own folder, the kit's exceptions gathered; and over it the
// parameters' tree with its work groups, the test application installed and the window opened
// on a tab. A fixture gives its school's description, its set-up once the school is built and
// the tabs whose pages it registers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/models/OutilsParametres.h"

namespace brevanor::essai {

// The school, over the kit's fixture.
class EcoleParOrdresEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Kit->GestionnaireExceptions = [this](const std::exception& e) { Erreurs.push_back(e.what()); };
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) / ("brevanor-parametres-" + std::to_string(::getpid()) +
                                                             "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, Description(), ecole)) << ecole.Erreur;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  // The school built.
  virtual TDescriptionEcole Description() const { return DescriptionEcoleSimple(2, 1, 1, 1, 1); }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  std::vector<std::string> Erreurs;
};

// The parameters window over a school's fixture (`Ecole`, which holds `contexte`); the tree is
// made over the settings' context and the window's services the fixture gives.
template <class Ecole, class Conds = TConditionsParametresEssai>
class FenetreParametresSur : public Ecole {
 protected:
  void SetUp() override {
    Ecole::SetUp();
    if (this->HasFatalFailure()) return;
    InstallerApplicationKit(&Application);
    // The fixture's tabs start without a page, whatever an earlier test left registered.
    for (const char* code : Onglets()) EnregistrerPageParametres(code, {});
    ApresEcole();
    if (this->HasFatalFailure()) return;
    for (auto& [code, fabrique] : Pages()) EnregistrerPageParametres(code, std::move(fabrique));
    Groupes = std::make_unique<TGroupesParametresClientZOK>(ParametresArbre(), Conditions, ServicesArbre());
    Groupes->Application = &this->contexte;
    Groupes->CreerGroupesDeTravail();
  }
  void TearDown() override {
    Fiche.reset();
    Groupes.reset();
    for (const char* code : Onglets()) EnregistrerPageParametres(code, {});
    FinFenetre();
    InstallerApplicationKit(nullptr);
    Ecole::TearDown();
  }
  virtual TContexteParametres& ParametresArbre() = 0;
  virtual IServicesFenetreParametres& ServicesArbre() = 0;
  // The set-up once the school is built, before the tree is made.
  virtual void ApresEcole() {}
  // What is undone once the window and the tree are freed.
  virtual void FinFenetre() {}
  // The pages registered before the tree is made.
  virtual std::vector<std::pair<const char*, TFabriquePageParametres>> Pages() const { return {}; }
  // The tabs whose pages are unregistered at the start and at the end (those of Pages() unless told).
  virtual std::vector<const char*> Onglets() const {
    std::vector<const char*> codes;
    for (const auto& page : Pages()) codes.push_back(page.first);
    return codes;
  }
  // The window made and given the tree, as the tree's opening does, then shown.
  void OuvrirFenetre(bool restreint = false) {
    Fiche.reset(TFicheParametresPrincipale::Creer());
    Fiche->SetGroupesDeTravail(Groupes.get());
    Fiche->SetRestreint(restreint);
    Fiche->show();
  }
  // The window opened on a tab of a group (activated first); its page.
  template <class P>
  P* OuvrirPage(const char* groupe, const char* onglet) {
    auto* o = Groupes->Chercher(groupe)->Onglets()->Chercher(onglet);
    EXPECT_TRUE(o != nullptr && o->Activer(true, 0)) << groupe << " " << onglet;
    OuvrirFenetre();
    auto* page = dynamic_cast<P*>(Fiche->Cadre());
    EXPECT_NE(page, nullptr) << onglet;
    return page;
  }

  TApplicationEssai Application;
  Conds Conditions;
  std::unique_ptr<TGroupesParametresClientZOK> Groupes;
  std::unique_ptr<TFicheParametresPrincipale> Fiche;
};

// The window with a settings' context and services of its own, over the school built by orders
// unless told.
template <class Conds = TConditionsParametresEssai, class Ecole = EcoleParOrdresEssai>
class FenetreParametresDe : public FenetreParametresSur<Ecole, Conds> {
 protected:
  TContexteParametres& ParametresArbre() override { return Contexte; }
  IServicesFenetreParametres& ServicesArbre() override { return Services; }

  TContexteParametres Contexte;
  TServicesParametresEssai Services;
};
using FenetreParametres = FenetreParametresDe<>;

}  // namespace brevanor::essai
