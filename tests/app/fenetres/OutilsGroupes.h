#pragma once
// What the tests of the client's work groups share: a kit context with the fake application,
// the conditions' context in the test's hands, a set of the test's own, and a small table
//   ESSAI { MAT (genre 2, default) { LISTE (default, periods), GRILLE (absences) },
//           PROF (genre 0, outside consultation) { FICHE (sub-tabs, letters, default) } }
#include <memory>
#include <string>
#include <vector>

#include "app/OutilsAffichages.h"
#include "app/fenetres/GroupesDeTravailZOK.h"
#include "ui/kit/OutilsAffichages.h"

namespace brevanor::test {

inline const TConditionAffichage CondAvecAbsences{
    "AvecAbsences", [](const IContexteAffichages& c) { return c.Fonctionnalite("GestionAbsences"); }};
inline const TConditionAffichage CondHorsConsultation{"HorsConsultation",
                                                      [](const IContexteAffichages& c) { return !c.EnConsultation(); }};
inline const TConditionAffichage CondGroupeEssai{
    "GroupeEssai", [](const IContexteAffichages& c) { return !c.Fonctionnalite("SansEssai"); }};

inline const TOngletDeclare OngletEssaiMat{"genre 2; default", nullptr, "MatCourt"};
inline const TOngletDeclare OngletEssaiProf{"genre 0", &CondHorsConsultation};
inline const TLigneAffichage LignesEssai[] = {
    {"MAT", "Matières", "LISTE", "Liste", "AffichageListe", "Aide liste", "TFicheEssaiSansConstructeur", nullptr,
     "G 1; L TFicheListeEssai; M1; F 2; P1; default", &OngletEssaiMat},
    {"MAT", {}, "GRILLE", "Grille", nullptr, {}, "TFicheEssaiGrille", &CondAvecAbsences, "G 1; P2; W"},
    {"PROF", "Professeurs", "FICHE", "Fiche", nullptr, {}, "TFicheEssaiFiche", nullptr, "G 2; Tabs; C 2; S 1; default",
     &OngletEssaiProf},
};
inline const TDeclarationGroupe GroupeEssai{
    "TGroupeDeTravailEssai", "Essai", "Ess", 5, {1, 2, 3, 4, 5, 6, 7}, &CondGroupeEssai, LignesEssai};

class GroupesDeTravailBase : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&Application);
    Groupes = std::make_unique<TGroupesDeTravailZOK>(Contexte);
  }
  void TearDown() override {
    Groupes.reset();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  // The keys of the objects of a collection, "-" before an absent one, "~" before an inactive one.
  static std::string Cles(const TCollectionAffichage& c) {
    std::string t;
    for (int i = 0; i < c.Nombre(); ++i) {
      const TObjetAffichage* o = c.Element(i);
      t += std::string(t.empty() ? "" : " ") + (o->Visible ? "" : "-") + (o->Actif ? "" : "~") + o->Nom;
    }
    return t;
  }
  TAffichageZOK* Affichage(const char* groupe, const char* onglet, const char* affichage) const {
    TGroupeDeTravail* g = Groupes->Chercher(groupe);
    TOnglet* o = g ? g->Onglets()->Chercher(onglet) : nullptr;
    return o ? dynamic_cast<TAffichageZOK*>(o->Affichages()->Chercher(affichage)) : nullptr;
  }

  TApplicationEssai Application;
  TContexteAffichagesEssai Contexte;
  std::unique_ptr<TGroupesDeTravailZOK> Groupes;
};

}  // namespace brevanor::test
