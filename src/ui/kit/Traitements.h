#pragma once
// Treatments and form interfacers: windows find each other, their controls, buttons and named
// treatments by name; the main interfacer also knows the main menu's items, the interfacers of
// the open windows and a queue of deferred treatments, run one per refresh pass.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>

#include "core/objects/Classe.h"

class QAction;
class QMenuBar;
class QObject;
class QWidget;

namespace brevanor {

class TBVFlatBoutonImage;
class TProprietes;

using TProcedureNotification = std::function<void(QObject* sender)>;

// Name order of the name tables: case ignored.
struct TOrdreNomsInterfaceur {
  bool operator()(const std::string& a, const std::string& b) const;
};

class TTraitement {
 public:
  explicit TTraitement(TProcedureNotification procedure) : Procedure(std::move(procedure)) {}
  virtual ~TTraitement() = default;
  void Executer(QObject* sender) const { Procedure(sender); }
  TProcedureNotification Procedure;
};

// A treatment with the object to pass as sender; frees the sender when it owns it.
class TTraitementDiffere : public TTraitement {
 public:
  TTraitementDiffere(QObject* sender, bool possedeSender, TProcedureNotification procedure);
  ~TTraitementDiffere() override;
  TTraitementDiffere(const TTraitementDiffere&) = delete;
  TTraitementDiffere& operator=(const TTraitementDiffere&) = delete;
  void Executer() const { Procedure(Sender); }
  QObject* Sender;
  bool PossedeSender;
  bool EnCours = false;
};

// The queue of deferred treatments, in the order they were added (owning them).
class TListeTraitementDiffere {
 public:
  TTraitementDiffere* Traitement(int position) const;
  // From position + 1 on, the first present item; position -1 and nil when none.
  bool Suivant(int& position, TTraitementDiffere*& traitement) const;
  void Purger(int position, bool forcer);
  void Ajouter(std::unique_ptr<TTraitementDiffere> t) { Elements.push_back(std::move(t)); }
  int Nombre() const { return static_cast<int>(Elements.size()); }

 private:
  std::vector<std::unique_ptr<TTraitementDiffere>> Elements;
};

class TMiseAJourMenu {
 public:
  explicit TMiseAJourMenu(std::function<void()> procedure) : Procedure(std::move(procedure)) {}
  void Executer() const {
    if (Procedure) Procedure();
  }
  std::function<void()> Procedure;
};

// One open window's names: its controls, flat picture buttons, treatments and settings.
class TInterfaceurDeFiche {
 public:
  TInterfaceurDeFiche();
  virtual ~TInterfaceurDeFiche();
  TInterfaceurDeFiche(const TInterfaceurDeFiche&) = delete;
  TInterfaceurDeFiche& operator=(const TInterfaceurDeFiche&) = delete;

  void EnregistrerBouton(TBVFlatBoutonImage* bouton);
  void EnregistrerControle(QObject* controle, const std::string& nom);
  void RetirerControle(QObject* controle, const std::string& nom);
  void EnregistrerTraitement(const std::string& nom, TProcedureNotification procedure);
  // Runs the treatment of that name with the control as sender; then, when asked, frees the
  // control (deleteLater) whether or not a treatment ran.
  void ExecuterTraitement(const std::string& nom, QObject* controle, bool libererControle);
  TBVFlatBoutonImage* Bouton(const std::string& nom) const;
  QObject* Controle(const std::string& nom) const;
  TProprietes* Proprietes();
  QWidget* ComposantFiche() const;

 private:
  std::map<std::string, QPointer<TBVFlatBoutonImage>, TOrdreNomsInterfaceur> Boutons;
  std::map<std::string, QPointer<QObject>, TOrdreNomsInterfaceur> Controles;
  std::map<std::string, std::unique_ptr<TTraitement>, TOrdreNomsInterfaceur> Traitements;
  TPossede<TProprietes> Sac;
};

// A menu item's click procedure (a kit menu item is a QAction); nil when it has none.
void DefinirClicMenu(QAction* item, TProcedureNotification procedure);
TProcedureNotification ClicMenu(QAction* item);

class TInterfaceurPrincipal : public TInterfaceurDeFiche {
 public:
  using TFabriqueInterfaceur = std::function<std::unique_ptr<TInterfaceurDeFiche>()>;
  TInterfaceurPrincipal();
  ~TInterfaceurPrincipal() override;

  // Registers every named item of the menu bar (depth first) under its object name.
  void EnregistrerMenu(QMenuBar* menu);
  QAction* MenuItem(const std::string& nom) const;
  TInterfaceurDeFiche* AjouterInterfaceur(QWidget* fiche, const std::string& nom);
  TInterfaceurDeFiche* AjouterInterfaceurClasse(QWidget* fiche, const std::string& nom,
                                                const TFabriqueInterfaceur& classe);
  TInterfaceurDeFiche* Interfaceur(const std::string& nom) const;
  void RetirerInterfaceur(const std::string& nom);
  bool ExecuterCommande(const std::string& nom, QObject* sender);
  bool DiffererCommande(const std::string& nom, QObject* sender);
  bool DiffererTraitement(QObject* sender, bool possedeSender, TProcedureNotification procedure);
  TTraitementDiffere* PremierTraitement() const;
  void PurgerTraitements(bool forcer) { File.Purger(0, forcer); }
  const TListeTraitementDiffere& Traitements() const { return File; }

 private:
  std::map<std::string, QPointer<QAction>, TOrdreNomsInterfaceur> Menus;
  std::map<std::string, std::unique_ptr<TInterfaceurDeFiche>, TOrdreNomsInterfaceur> Interfaceurs;
  TListeTraitementDiffere File;
};

// The kit context's main interfacer, made at first use; nil outside the kit.
TInterfaceurPrincipal* InterfaceurPrincipal();

// The step of the menu's refresh pass: when no in-place editor is open and no deferred
// treatment runs, runs the first one and removes it, also when it raises. True when one ran.
bool ExecuterTraitementDiffere();

}  // namespace brevanor
