#pragma once
// What the tests of the client's work groups share: a kit context with the fake application,
// the conditions' context in the test's hands, a set of the test's own, and a small table
//   ESSAI { MAT (genre 2, default) { LISTE (default, periods), GRILLE (absences) },
//           PROF (genre 0, outside consultation) { FICHE (sub-tabs, letters, default) } }
#include <memory>
#include <string>
#include <vector>

#include "app/OutilsAffichages.h"
#include "app/windows/GroupesDeTravailZOK.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/displays/Onglets.h"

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

namespace brevanor::test {

// The work-group bar, the tab-and-display strip and the host of the current display, wired as
// the main window wires them: a work group chosen gives its tabs to the strip, a display
// announced by the strip is hosted.
class TFenetreGroupesEssai : public QWidget {
 public:
  static constexpr int HauteurBarre = 23, HauteurOnglets = 39;
  TFenetreGroupesEssai(TGroupesDeTravailApp& groupes, int largeur, int hauteur) : Groupes(groupes) {
    resize(largeur, hauteur);
    Barre = new TBVControleCollectionAffichage(this);
    Barre->setGeometry(0, 0, largeur, HauteurBarre);
    Onglets = new TBVControleOngletsEtAffichages(this);
    Onglets->setGeometry(0, HauteurBarre, largeur, HauteurOnglets);
    Hote = new QWidget(this);
    Hote->setGeometry(0, HauteurBarre + HauteurOnglets, largeur, hauteur - HauteurBarre - HauteurOnglets);
    Barre->OnPageActivate = [this](QWidget*, TObjetAffichage* o) {
      if (auto* g = dynamic_cast<TGroupeDeTravail*>(o)) Onglets->AffecterOnglets(g->Onglets());
    };
    Onglets->OnAffichageActivate = [this](QWidget*, TObjetAffichage* o) {
      Groupes.ChangerAffichage(dynamic_cast<TAffichage*>(o), Hote);
    };
    Groupes.SetControles(Onglets, Barre);
  }
  ~TFenetreGroupesEssai() override { Groupes.SetControles(nullptr, nullptr); }
  // The bar shows the set; its current work group is chosen.
  void Montrer() {
    Barre->AffecterCollection(&Groupes);
    show();
  }

  TGroupesDeTravailApp& Groupes;
  TBVControleCollectionAffichage* Barre = nullptr;
  TBVControleOngletsEtAffichages* Onglets = nullptr;
  QWidget* Hote = nullptr;
};

}  // namespace brevanor::test
