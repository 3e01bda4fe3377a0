#pragma once
// What the tests of the display model, the composition and the tab strips share: a fake
// application for the kit and a small tree of work groups, tabs and displays.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TApplicationEssai : public IApplicationKit {
 public:
  QWidget* CreerFiche(const std::string& classe) override { return ConstruireFiche(classe); }
  int NumeroBaseCourante() const override { return Base; }
  bool BaseChargee() const override { return Chargee; }
  bool ModeConsultation() const override { return Consultation; }
  bool GrandesPolices() const override { return Grandes; }
  TBVbsSkinData* SkinPrincipale() const override { return nullptr; }
  int Base = 0;
  bool Chargee = true, Consultation = false, Grandes = false;
};

// A kit context with the fake application and the tree
//   G1 { T1 { D1, D2 }, T2 { D3 } }, G2 { T3 { D4 } }
// declared as the application does (each object activated as it is declared).
class AffichagesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&Application);
    Groupes = std::make_unique<TGroupesDeTravailApp>();
    G1 = Groupe("G1");
    T1 = Onglet(G1, "T1");
    D1 = Affichage(T1, "D1");
    D2 = Affichage(T1, "D2");
    T2 = Onglet(G1, "T2");
    D3 = Affichage(T2, "D3");
    G2 = Groupe("G2");
    T3 = Onglet(G2, "T3");
    D4 = Affichage(T3, "D4");
  }
  void TearDown() override {
    Groupes.reset();
    KitTest::TearDown();
  }
  TGroupeDeTravailApp* Groupe(const char* nom) {
    auto* g = TGroupeDeTravailApp::Creer(Groupes.get(), nom);
    g->Libelle = QString(nom) + " libellé";
    (void)g->Activer(false, 0);
    Suivre(g);
    return g;
  }
  TOngletApp* Onglet(TGroupeDeTravail* g, const char* nom) {
    auto* o = TOngletApp::Creer(g->Onglets(), nom);
    o->Libelle = nom;
    (void)o->Activer(false, 0);
    Suivre(o);
    return o;
  }
  TAffichageApp* Affichage(TOnglet* o, const char* nom) {
    auto* a = TAffichageApp::Creer(o->Affichages(), nom);
    a->Libelle = nom;
    (void)a->Activer(false, 0);
    Suivre(a);
    return a;
  }
  // Notices are logged as "+Nom" (with "*" for the target) and "-Nom".
  void Suivre(TObjetAffichage* o) {
    o->SurActivation = [this](TObjetAffichage* x, std::uint8_t, bool cible) {
      Journal.push_back("+" + x->Nom + (cible ? "*" : ""));
    };
    o->SurDesactivation = [this](TObjetAffichage* x, std::uint8_t) { Journal.push_back("-" + x->Nom); };
  }

  TApplicationEssai Application;
  std::unique_ptr<TGroupesDeTravailApp> Groupes;
  TGroupeDeTravailApp *G1 = nullptr, *G2 = nullptr;
  TOngletApp *T1 = nullptr, *T2 = nullptr, *T3 = nullptr;
  TAffichageApp *D1 = nullptr, *D2 = nullptr, *D3 = nullptr, *D4 = nullptr;
  std::vector<std::string> Journal;
};

}  // namespace brevanor
