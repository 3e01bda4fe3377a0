#pragma once
// The display model: work groups hold tabs, tabs hold displays; one current child per
// collection, activation with its veto and notices, availability recomputed by updaters, the
// colours each object lends to the controls that draw it, the context menus built from a
// catalogue of menu entries, and the application-level classes.
#include <QImage>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/Kit.h"

class QAction;

namespace brevanor {

class TBVPopupMenu;
struct TListeImages;
class TCollectionAffichage;
class TObjetAffichage;
class TGroupeDeTravail;
class TOnglet;
class TAffichage;
class TCompositionAffichage;
class TFormAffichageZOK;
class TBVControleOngletsEtAffichages;
class TBVControleCollectionAffichage;

// The context handed to every updater.
class TContexteMAJArborescence {
 public:
  bool BaseChargee = false;
};

// One integer remembered for a display (the index of its window's inner page).
class TMemorisableTabs {
 public:
  int Valeur() const { return ValeurMemorisee; }
  void SetValeur(int v) { ValeurMemorisee = v; }

 private:
  int ValeurMemorisee = 0;
};

using TSurMiseAJour = std::function<void(TContexteMAJArborescence& contexte, TObjetAffichage* objet, bool& change)>;
using TSurActivation = std::function<void(TObjetAffichage* objet, std::uint8_t valeur, bool cible)>;
using TSurAutorisationActivation = std::function<void(TObjetAffichage* objet, std::uint8_t valeur, bool& accepter)>;
using TSurDesactivation = std::function<void(TObjetAffichage* objet, std::uint8_t valeur)>;

// The children of one level; owns them.
class TCollectionAffichage {
 public:
  explicit TCollectionAffichage(TObjetAffichage* proprietaire = nullptr);
  virtual ~TCollectionAffichage();
  TCollectionAffichage(const TCollectionAffichage&) = delete;
  TCollectionAffichage& operator=(const TCollectionAffichage&) = delete;

  // The object's position once the collection holds it (and owns it); -1 when a child has the
  // same key (case ignored): the object then stays its creator's.
  [[nodiscard]] int Ajouter(TObjetAffichage* objet);
  TObjetAffichage* Element(int position) const;
  TObjetAffichage* Chercher(const std::string& nom) const;
  TObjetAffichage* Courant() const { return ObjetCourant; }
  void SetCourant(TObjetAffichage* objet) { ObjetCourant = objet; }
  int IndexDe(const TObjetAffichage* objet) const;
  int Nombre() const { return static_cast<int>(Elements.size()); }
  int NombreVisibles() const;
  TObjetAffichage* Proprietaire() const { return ObjetProprietaire; }
  void MettreAJourArborescence(TContexteMAJArborescence& contexte, bool& change);

 private:
  TObjetAffichage* ObjetCourant = nullptr;
  std::vector<std::unique_ptr<TObjetAffichage>> Elements;
  TObjetAffichage* ObjetProprietaire;
};

class TObjetAffichage {
 public:
  explicit TObjetAffichage(std::string nom);
  virtual ~TObjetAffichage();
  TObjetAffichage(const TObjetAffichage&) = delete;
  TObjetAffichage& operator=(const TObjetAffichage&) = delete;

  TCollectionAffichage* Collection = nullptr;
  std::string Nom;
  QString Libelle, LibelleCourt, Aide;
  bool Visible = true, Actif = true;
  std::unique_ptr<TCollectionAffichage> Enfants;
  TSurMiseAJour SurMiseAJour;
  TSurActivation SurActivation;
  TSurAutorisationActivation SurAutorisationActivation;
  TSurDesactivation SurDesactivation;

  virtual TColor CouleurCourant() const = 0;
  virtual TColor CouleurFond() const { return clBtnFace; }
  virtual TColor CouleurSelection() const { return clHighlight; }
  virtual TColor CouleurClaire() const { return 0; }
  virtual const QImage* ImageMenu() { return nullptr; }

  int Index() const;
  int IndexVisible() const;
  bool EstCourant() const;
  bool EstDisponible() const;
  TObjetAffichage* Parent() const;
  std::string NomComplet() const;
  [[nodiscard]] bool Activer(bool cheminComplet, std::uint8_t valeur);
  void Desactiver(std::uint8_t valeur);
  // The current descendants, each put at the front (the deepest first).
  void ChaineCourante(std::vector<TObjetAffichage*>& liste) const;
  TObjetAffichage* Remplacant(bool freresSeulement) const;
};

// A typed collection only casts what it answers.
template <class T>
class TCollectionTypee : public TCollectionAffichage {
 public:
  using TCollectionAffichage::TCollectionAffichage;
  T* Element(int position) const { return Typer(TCollectionAffichage::Element(position)); }
  T* Chercher(const std::string& nom) const { return Typer(TCollectionAffichage::Chercher(nom)); }
  T* Courant() const { return Typer(TCollectionAffichage::Courant()); }
  // Nil for nil; raises std::bad_cast for an object of another class.
  static T* Typer(TObjetAffichage* o) { return o ? &dynamic_cast<T&>(*o) : nullptr; }
};

class TGroupesDeTravail : public TCollectionTypee<TGroupeDeTravail> {
 public:
  TGroupesDeTravail() = default;
  ~TGroupesDeTravail() override;
  // "Groupe.Onglet..." gives that tab of that group; nil otherwise.
  TOnglet* OngletParNom(const std::string& nomComplet) const;
};
class TOnglets : public TCollectionTypee<TOnglet> {
 public:
  using TCollectionTypee::TCollectionTypee;
  ~TOnglets() override;
};
class TAffichages : public TCollectionTypee<TAffichage> {
 public:
  using TCollectionTypee::TCollectionTypee;
  ~TAffichages() override;
};

class TGroupeDeTravail : public TObjetAffichage {
 public:
  explicit TGroupeDeTravail(std::string nom);
  ~TGroupeDeTravail() override;
  TJeuxCouleurs Couleurs;
  TColor CouleurCourant() const override { return JeuxCouleurs().Moyen1; }
  TColor CouleurFond() const override { return JeuxCouleurs().Moyen1; }
  TColor CouleurSelection() const override { return JeuxCouleurs().Foncee; }
  TColor CouleurClaire() const override { return JeuxCouleurs().Light; }
  virtual TJeuxCouleurs JeuxCouleurs() const { return Couleurs; }
  void SetJeuxCouleurs(const TJeuxCouleurs& jeu) { Couleurs = jeu; }
  TOnglets* Onglets() const;
};

class TOnglet : public TObjetAffichage {
 public:
  explicit TOnglet(std::string nom);
  ~TOnglet() override;
  TColor CouleurCourant() const override;
  TColor CouleurFond() const override;
  TColor CouleurSelection() const override;
  TColor CouleurClaire() const override;
  TAffichages* Affichages() const;
  TGroupeDeTravail* GroupeDeTravail() const;
};

class TAffichage : public TObjetAffichage {
 public:
  // imagePropre: the display makes an empty picture of its own and frees it.
  explicit TAffichage(std::string nom, bool imagePropre = true);
  ~TAffichage() override;
  TColor CouleurCourant() const override;
  const QImage* ImageMenu() override;

  // The picture: a horizontal strip of five square frames; nil when none.
  const QImage* Image() const { return ImageAffichage; }
  bool ImagePropre() const { return Propre; }
  void SetImage(const QImage* image);
  void RemplacerImage(QImage* image);
  bool ImageTransparente = true;
  TColor CouleurTransparente = 0xFF00FF;

  TGroupeDeTravail* GroupeDeTravail() const;
  TOnglet* Onglet() const;
  std::string NomGroupeDeTravail() const;
  std::string NomOnglet() const;
  std::string NomCompletOnglet() const;
  // Case-sensitive comparison of the built key with the full name.
  bool EstAffichage(const std::string& groupe, const std::string& onglet, const std::string& affichage) const;

 private:
  const QImage* ImageAffichage = nullptr;
  std::unique_ptr<QImage> ImagePossedee;
  bool Propre;
  std::unique_ptr<QImage> ImageMenuCache;
};

std::string ConstruireCleAffichage(const std::string& groupe, const std::string& onglet, const std::string& affichage);
void DecouperChaine(const std::string& texte, char separateur, std::vector<std::string>& liste);
std::string JoindreNoms(const std::string& premier, const std::string& second);
// Nil when the text is empty or gives no piece.
std::unique_ptr<std::vector<std::string>> DecouperNomComplet(const std::string& texte);

// --- Context menus

class TMenuContextuelItem {
 public:
  QPointer<QAction> Source;
  int Groupe = 0;
  QString Libelle;
  int IndexImage = -1, IndexImageInactif = -1, Ordre = 0;
};


class TListeMenuContextuelItem {
 public:
  TMenuContextuelItem* Ajouter(QAction* source, int groupe, int imageInactif, int image, const QString& libelle,
                               int ordre);
  TMenuContextuelItem* Entree(int position) const;
  int Nombre() const { return static_cast<int>(Entrees.size()); }
  std::shared_ptr<const TListeImages> Images;
  std::vector<std::unique_ptr<TMenuContextuelItem>> Entrees;
};

// The image index of a menu item (its property "IndexImage"; -1 when none).
int IndexImageAction(const QAction* a);
void SetIndexImageAction(QAction* a, int index);

class TMenuContextuel {
 public:
  // Keeps the menu (not owned), builds it before each popup; item height 20, separators 10.
  explicit TMenuContextuel(TBVPopupMenu* menu);
  ~TMenuContextuel();
  TBVPopupMenu* Menu() const;
  TListeMenuContextuelItem Entrees;
  std::function<void(TMenuContextuel*)> SurPreparation;
  // The menu's picture list (given from the entries' when it has none).
  std::shared_ptr<const TListeImages> ImagesMenu;
  // A new empty item owned by the menu, registered as an entry; the caller fills it.
  QAction* AjouterEntree(int groupe, int ordre);
  // Copies the catalogue's entries of the given groups (each once, in its order: an entry
  // already copied is not copied again).
  void CopierGroupes(const std::vector<int>& groupes, const TListeMenuContextuelItem& catalogue);
  // Rebuilds the menu's items from the entries. Each item shows the state of its entry's
  // source (caption unless the entry has its own, enabled, checked, visible with its menus)
  // and triggers it.
  void Construire();
  // The item the menu shows for the entry of that group and that order (the first one); nil
  // when the menu shows none.
  QAction* Item(int groupe, int ordre) const;

 private:
  QPointer<TBVPopupMenu> MenuSurgissant;
  std::vector<std::unique_ptr<QAction>> ActionsPossedees;
};

// --- Application layer

class TGroupeDeTravailApp;

class TGroupesDeTravailApp : public TGroupesDeTravail {
 public:
  using TFabriqueComposition = std::function<std::unique_ptr<TCompositionAffichage>(TGroupesDeTravailApp*)>;
  // The composition comes from the factory (the kit's own when none); the tree registers
  // itself as the application's in the kit state.
  explicit TGroupesDeTravailApp(const TFabriqueComposition& classeComposition = {});
  ~TGroupesDeTravailApp() override;
  virtual void CreerGroupesDeTravail() {}

  // The cached picture of that resource name.
  const QImage* Image(const std::string& nomRessource);
  TCompositionAffichage* Composition() const { return CompositionAffichage.get(); }
  bool AffichageEnGris = false;
  TJeuxCouleurs JeuxCouleursFenetre;
  TBVControleOngletsEtAffichages* ControleOngletsEtAffichages() const;
  TBVControleCollectionAffichage* ControleGroupesDeTravail() const;
  void SetControles(TBVControleOngletsEtAffichages* onglets, TBVControleCollectionAffichage* groupes);

  void MettreAJourArborescence(bool& change);
  TAffichage* AffichageCourant() const;
  TFormAffichageZOK* FicheAffichageCourante() const;
  // The activation veto every application object receives.
  void AutoriserActivation(TObjetAffichage* objet, std::uint8_t valeur, bool& accepter);

  void ChangerAffichage(TAffichage* affichage, QWidget* hote);
  bool EstDisponible(const std::string& groupe, const std::string& onglet, const std::string& affichage) const;
  [[nodiscard]] int DrapeauxChangement(const std::string& groupe, const std::string& onglet,
                                       const std::string& affichage, bool forcer);
  void Disposer();
  void ActualiserFiche(std::uint8_t option);

  bool EstGroupeDeTravailCourant(const std::string& groupe) const;
  bool EstOngletCourant(const std::string& groupe, const std::string& onglet) const;
  bool EstAffichageCourant(const std::string& groupe, const std::string& onglet, const std::string& affichage) const;

  // The application's tree of an object (nil outside one).
  static TGroupesDeTravailApp* DeCollection(const TCollectionAffichage* c);

 private:
  std::map<std::string, std::unique_ptr<QImage>> Images;
  std::unique_ptr<TCompositionAffichage> CompositionAffichage;
  QPointer<TBVControleOngletsEtAffichages> ControleOnglets;
  QPointer<TBVControleCollectionAffichage> ControleGroupes;
};

class TGroupeDeTravailApp : public TGroupeDeTravail {
 public:
  // Adds the group to the tree (nil when its key is taken: the group is then freed).
  static TGroupeDeTravailApp* Creer(TGroupesDeTravailApp* groupes, const std::string& nom);
  template <class T>
  static T* CreerDe(TGroupesDeTravailApp* groupes, const std::string& nom);
  explicit TGroupeDeTravailApp(std::string nom);
  ~TGroupeDeTravailApp() override;
  std::uint8_t TypeGroupe = 0;
  TJeuxCouleurs JeuxCouleursParDefaut;
  TJeuxCouleurs JeuxCouleurs() const override;
  TGroupesDeTravailApp* Groupes() const;
  TJeuxCouleurs JeuxCouleursPropres() const { return Couleurs; }
  void AppliquerJeuxCouleurs(const TJeuxCouleurs& jeu);
  void ForcerJeuxCouleurs(const TJeuxCouleurs& jeu) { Couleurs = jeu; }
  void InitialiserJeuxCouleurs(const TJeuxCouleurs& jeu);
};

class TOngletApp : public TOnglet {
 public:
  static TOngletApp* Creer(TOnglets* onglets, const std::string& nom);
  explicit TOngletApp(std::string nom) : TOnglet(std::move(nom)) {}
  ~TOngletApp() override;
  virtual void Activation(std::uint8_t) {}
};

class TAffichageApp : public TAffichage {
 public:
  static TAffichageApp* Creer(TAffichages* affichages, const std::string& nom);
  explicit TAffichageApp(std::string nom) : TAffichage(std::move(nom), false) {}
  ~TAffichageApp() override;
  // Names of window classes registered with EnregistrerClasseFiche; empty: none.
  std::string ClasseFiche, ClasseListe;
  void SetClasseFiche(const std::string& classe) { ClasseFiche = classe; }
  std::uint8_t Genre = 0;
  bool LargeurAjustee = false;
  std::uint8_t OctetApplication = 1;
  std::uint16_t OptionsListe = 0;
};

// Adds a new object of class T to a collection under the tree's veto; nil (and the object
// freed) when the key is taken.
template <class T>
T* DeclarerDans(TCollectionAffichage* collection, const std::string& nom) {
  auto objet = std::make_unique<T>(nom);
  if (TGroupesDeTravailApp* app = TGroupesDeTravailApp::DeCollection(collection))
    objet->SurAutorisationActivation = [app](TObjetAffichage* o, std::uint8_t v, bool& a) {
      app->AutoriserActivation(o, v, a);
    };
  if (!collection || collection->Ajouter(objet.get()) < 0) return nullptr;
  return objet.release();
}

template <class T>
T* TGroupeDeTravailApp::CreerDe(TGroupesDeTravailApp* groupes, const std::string& nom) {
  return DeclarerDans<T>(groupes, nom);
}

}  // namespace brevanor
