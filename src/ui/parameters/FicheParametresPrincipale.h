#pragma once
// The main parameters window: a frameless rounded window with the bar of the five categories
// of the page tree, under it the tabs of the chosen category, and below them the page of the
// chosen tab, a frame made when its tab opens and freed when another opens; one close button.
// The page tree (TGroupesParametresClientZOK) is built once for the program from the table of
// models/PagesParametres.h; the pages are made by the page makers registered by tab code
// (EnregistrerPageParametres), a tab whose page is not in the program showing an empty page.
// What the window decides and runs is its model without a window (models/FenetreParametres.h).
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/kit/displays/Parametres.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/parameters/models/FenetreParametres.h"
#include "ui/parameters/models/PagesParametres.h"

namespace brevanor {

class TBVControleCollectionAffichage;
class TBVControleOngletsEtAffichages;
class TBVSkinPanel;
class TBVSkinPanelArrondi;
class TBVbsSkinButton;
class TMinuterie;
class TApplicationClientServeurGraphiqueZOK;
class TFicheParametresPrincipale;

class TGroupesParametresClientZOK;
class TContexteApplication;

// What a page's maker is given: the window's frame that owns the page, the tab's page
// parameter, and the page tree (its parameters context, display conditions, services and the
// application context of the bases).
struct TDemandePageParametres {
  QWidget* Proprietaire = nullptr;
  std::int32_t Parametre = -1;
  TGroupesParametresClientZOK& Groupes;
};
// The maker of a tab's page: a frame owned by the window.
using TFabriquePageParametres = std::function<TBVSkinFrame*(const TDemandePageParametres& demande)>;
// A page is one registration under its tab code (case ignored); an empty maker takes it back.
void EnregistrerPageParametres(const std::string& codeOnglet, TFabriquePageParametres fabrique);
// Registers every page of the program (PagesProgramme.cpp); the program's tree calls it.
void EnregistrerPagesParametresProgramme();

// The page tree of the parameters window.
class TGroupesParametresClientZOK : public TGroupesParametres {
 public:
  // The context, the display tests' conditions and the services are not owned.
  TGroupesParametresClientZOK(TContexteParametres& contexte, IConditionsPagesParametres& conditions,
                              IServicesFenetreParametres& services);
  ~TGroupesParametresClientZOK() override;
  // Refuses, asked with a value, while the selection window shows.
  void AutoriserActivation(TObjetAffichage* objet, std::uint8_t valeur, bool& accepter) override;
  // The groups and tabs of the table, in its order; "ETAB" current, each group on its first tab.
  void CreerGroupesDeTravail() override;
  // The display tests run; true when a tab was shown or hidden.
  bool MettreAJourOnglets();

  TContexteParametres& Contexte;
  IConditionsPagesParametres& Conditions;
  IServicesFenetreParametres& Services;
  // The application context of the bases the pages edit (its current base); not owned.
  TContexteApplication* Application = nullptr;

 private:
  TBVSkinFrame* CreerPage(const TDescriptionOngletParametres& onglet, QWidget* proprietaire) const;
};

// The window-management object of the parameters window.
class TGestionFenetreParametreClientZOK : public TGestionFenetreParametres {
 public:
  explicit TGestionFenetreParametreClientZOK(TFicheParametresPrincipale& fiche);
  void SetRestreint(bool restreint) override;
  void SetGroupesDeTravail(TGroupesDeTravail* groupes) override;
  void Rafraichir() override;

 private:
  TFicheParametresPrincipale& Fiche;
};

class TFicheParametresPrincipale : public TBVSkinFormArrondie, public IFenetreParametres {
 public:
  explicit TFicheParametresPrincipale(QWidget* owner = nullptr);
  ~TFicheParametresPrincipale() override;
  std::string NomClasse() const override { return "TFicheParametresPrincipale"; }
  // A new window (its class registered by name for the page tree's opening).
  static TFicheParametresPrincipale* Creer();
  static void EnregistrerClasse();

  static constexpr int LargeurClient = 776, HauteurClient = 566, HauteurBoutons = 31;
  static constexpr TColor CouleurCategories = 15527148;

  // IFenetreParametres.
  void AfficherPage(TObjetAffichage* objet, QWidget* hote) override;
  void RafraichirPage() override;
  bool Restreint() override;
  void SetRestreint(bool restreint) override;
  TGroupesDeTravail* GroupesDeTravail() override;
  void SetGroupesDeTravail(TGroupesDeTravail* groupes) override;
  TBVSkinFrame* Cadre() override;
  TObjetAffichage* OngletCourant() override;
  TInterfaceurDeFiche* Interfaceur() override;
  QWidget* Fenetre() override { return this; }
  std::uint8_t Modifications() override;
  void SetModifications(std::uint8_t modifications) override;
  void JeuxCouleurs(TJeuxCouleurs& jeu) override;
  void SetJeuxCouleurs(const TJeuxCouleurs& jeu) override;

  // What the window-management object does on it.
  void RecevoirGroupes(TGroupesDeTravail* groupes);
  void PasserEnModeRestreint();
  void RafraichirCategories();
  // The handlers.
  void ControleCategoriePreferenceQueryPageActivate(bool& activer);
  void ControleCategoriePreferencePageActivate(TObjetAffichage* objet);
  void ControleOngletsPageActivate(TObjetAffichage* objet);
  void PanelContainerResize();
  void BtnFermerClick();

  // The model, once the page tree is received (nil before).
  TModeleFenetreParametres* Modele() const { return ModeleFenetre.get(); }
  TMinuterie* Minuterie() const { return MinuterieFiche.get(); }

  TBVControleCollectionAffichage* ControleCategoriePreference = nullptr;
  TBVControleOngletsEtAffichages* ControleOnglets = nullptr;
  TBVSkinPanel* PanelContainer = nullptr;
  TBVSkinPanelArrondi* SkinPanelArrondi = nullptr;
  TBVSkinPanel* PanelBouton = nullptr;
  TBVbsSkinButton* BtnFermer = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormCreate();
  void Disposer();
  // Runs a handler: once shown under the kit's protection; before, its error goes to the caller.
  void Gerer(const std::function<void()>& f);

  std::unique_ptr<TGestionFenetreParametreClientZOK> Gestion;
  std::unique_ptr<TModeleFenetreParametres> ModeleFenetre;
  std::unique_ptr<TMinuterie> MinuterieFiche;
};

// The page tree of the program, over the application: its display tests read the
// application's features, consultation and current base, its services the program's windows.
std::unique_ptr<TGroupesParametres> CreerGroupesParametresProgramme(TApplicationClientServeurGraphiqueZOK& application);

}  // namespace brevanor
