#pragma once
// The preferences window's model: its categories are work groups (TGroupesParametres), their
// pages tabs naming the frame that edits them (TOngletParametre); TGestionFenetreParametres
// drives one open window through IFenetreParametres.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/kit/displays/Affichages.h"

namespace brevanor {

class TBVSkinFrame;
class TInterfaceurDeFiche;

class IFenetreParametres {
 public:
  virtual ~IFenetreParametres() = default;
  virtual void AfficherPage(TObjetAffichage* objet, QWidget* hote) = 0;
  virtual void RafraichirPage() = 0;
  virtual bool Restreint() = 0;
  virtual void SetRestreint(bool restreint) = 0;
  virtual TGroupesDeTravail* GroupesDeTravail() = 0;
  virtual void SetGroupesDeTravail(TGroupesDeTravail* groupes) = 0;
  virtual TBVSkinFrame* Cadre() = 0;
  virtual TObjetAffichage* OngletCourant() = 0;
  virtual TInterfaceurDeFiche* Interfaceur() = 0;
  virtual QWidget* Fenetre() = 0;
  virtual std::uint8_t Modifications() = 0;
  virtual void SetModifications(std::uint8_t modifications) = 0;
  virtual void JeuxCouleurs(TJeuxCouleurs& jeu) = 0;
  virtual void SetJeuxCouleurs(const TJeuxCouleurs& jeu) = 0;
};

class TGroupesParametres : public TGroupesDeTravail {
 public:
  TGroupesParametres();
  ~TGroupesParametres() override;

  TJeuxCouleurs JeuxCouleurs;  // the grey set at creation
  // The registered class name of the preferences window (it must offer IFenetreParametres);
  // empty: none.
  std::string ClasseFenetre;

  // The activation callback of every category and page: accepts here.
  virtual void AutoriserActivation(TObjetAffichage* objet, std::uint8_t valeur, bool& accepter);
  virtual void CreerGroupesDeTravail() {}

  // Opens the preferences window modally on a category, or on one of its pages; a missing
  // category or page opens nothing; an error of the run goes to the kit's exception hook and
  // the window made is freed.
  void AfficherParametres(bool restreint, const std::string& groupe, const std::optional<std::string>& page);
};

// Stores the set in the collection and gives it to every category.
void AppliquerJeuxCouleurs(TGroupesDeTravail* groupes, const TJeuxCouleurs& jeu);
// The key of the tab's work group, or the text unchanged when the tab has none.
void NomGroupeDeTravailOnglet(const TOnglet* onglet, std::string& texte);

using TClasseCadreParametre = std::function<TBVSkinFrame*(QWidget* proprietaire)>;

class TOngletParametre : public TOnglet {
 public:
  // Added to the tabs (nil when the key is taken); takes the collection's activation callback
  // when the tabs belong to a TGroupesParametres.
  static TOngletParametre* Creer(TOnglets* onglets, const std::string& nom);
  explicit TOngletParametre(std::string nom) : TOnglet(std::move(nom)) {}
  ~TOngletParametre() override;
  TClasseCadreParametre ClasseCadre;  // empty: the page has no frame
  int Numero = -1;
};

class TGestionFenetreParametres {
 public:
  explicit TGestionFenetreParametres(QWidget* fenetre);
  virtual ~TGestionFenetreParametres();
  TGestionFenetreParametres(const TGestionFenetreParametres&) = delete;
  TGestionFenetreParametres& operator=(const TGestionFenetreParametres&) = delete;

  virtual void SetRestreint(bool restreint) { Restreint = restreint; }
  virtual void SetGroupesDeTravail(TGroupesDeTravail* groupes);
  virtual void Rafraichir() {}
  // Shows the frame of the page (a TOngletParametre with a frame class) in the host, inside
  // its rounded corners; the former frame is freed.
  void AfficherPage(TObjetAffichage* objet, QWidget* hote);
  void RafraichirPage();

  TGroupesDeTravail* GroupesDeTravail = nullptr;  // not owned
  bool Restreint = false;
  QPointer<TBVSkinFrame> Cadre;  // owned
  TOngletParametre* OngletCourant = nullptr;
  std::unique_ptr<TInterfaceurDeFiche> Interfaceur;
  QPointer<QWidget> Fenetre;
  std::uint8_t Modifications = 0;
  TJeuxCouleurs JeuxCouleurs;
};

// The open preferences window (nil when none): set by the manager while it lives.
IFenetreParametres*& FenetreParametresOuverte();

}  // namespace brevanor
