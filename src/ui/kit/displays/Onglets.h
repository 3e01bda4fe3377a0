#pragma once
// The two tab strips of the main window: the work groups' strip and the strip of the current
// group's tabs with the display buttons of the current tab; the rounded tabs, their children
// menus opened by hovering or by a right click, and the shared hover timer.
#include <QEvent>
#include <QFont>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/kit/Kit.h"
#include "ui/kit/controls/BoutonsPlats.h"

namespace brevanor {

class TObjetAffichage;
class TCollectionAffichage;
class TOnglets;
class TGroupeDeTravail;
class TBVPopupMenu;
class TBVControleCollectionAffichage;

// The kit's posted message 1025: frees the object it carries when the receiver handles it.
inline constexpr QEvent::Type EvenementMessage1025 = static_cast<QEvent::Type>(QEvent::User + 1025);
class TEvenementLiberation : public QEvent {
 public:
  explicit TEvenementLiberation(QObject* objet) : QEvent(EvenementMessage1025), Objet(objet) {}
  QPointer<QObject> Objet;
};

using TNotifyQueryActionObjetAffichage =
    std::function<void(QWidget* ASender, TObjetAffichage* AObjetAffichage, bool& AActiver)>;
using TNotifyActionObjetAffichage = std::function<void(QWidget* ASender, TObjetAffichage* AObjetAffichage)>;
enum class TLeftRight { Gauche, Droite };

// One tab of a strip, drawn as a region with a rounded corner.
class TGraphicTab : public QWidget {
 public:
  TGraphicTab(TBVControleCollectionAffichage* controle, TObjetAffichage* objet);
  ~TGraphicTab() override;

  TObjetAffichage* Objet;                      // not owned
  TBVControleCollectionAffichage* Controle;  // the strip, its parent
  QString Texte;
  bool Presse = false, Survole = false;
  QRegion Region;
  // The tab's own enabled state (the object's Actif while the strip is enabled).
  bool ActifOnglet = true;
  bool EstActif() const;

  virtual TBVPopupMenu* CreerMenu();
  virtual bool DansZoneMenu(QPoint pointEcran) const;
  virtual void Cliquer();
  virtual QRegion CreerRegion() const;
  virtual TColor CouleurSurvol() const;
  virtual QPoint PositionTexte() const;
  virtual QPoint PositionMenu() const;
  virtual bool Indicateur() const { return true; }
  virtual int Largeur(int modeLibelle) const;
  // The point in client coordinates (or on the screen when !client).
  virtual bool Contient(QPoint point, bool client) const;

  // nullptr: the caption of the strip's mode.
  void SetLibelle(const QString* texte = nullptr);
  int LargeurTexte(const QString& texte) const;
  // The font and its colour to draw with now.
  QFont ChoisirPolice(TColor& couleur) const;
  QString LibelleSelonMode(int mode) const;
  // Builds and shows the children menu when the point (client) is inside the tab.
  void OuvrirMenu(QPoint point);
  void SourisEntree();
  void SourisSortie();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void contextMenuEvent(QContextMenuEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void PeindreBase(class QPainter& p);
};

// A tab of the lower strip: its display buttons sit on it when it is current.
class TGraphicOnglet : public TGraphicTab {
 public:
  using TGraphicTab::TGraphicTab;
  bool DansZoneMenu(QPoint pointEcran) const override;
  QRegion CreerRegion() const override;
  TColor CouleurSurvol() const override;
  QPoint PositionTexte() const override;
  QPoint PositionMenu() const override;
  int Largeur(int modeLibelle) const override;
  bool Contient(QPoint point, bool client) const override;
  int NombreAffichagesVisibles() const;

 protected:
  void paintEvent(QPaintEvent*) override;
};

using TClasseOnglet = std::function<TGraphicTab*(TBVControleCollectionAffichage*, TObjetAffichage*)>;

// The shared hover timer of the strips.
class TUTabTimer : public TMinuterie {
 public:
  TUTabTimer();
  ~TUTabTimer() override;
  QPointer<TGraphicTab> Onglet;
  std::int64_t DerniereFermeture = 0;
  int Delai = 1500;
  int Ecoule = 0;
  // Where the cursor is on the screen (tests set it).
  std::function<QPoint()> PositionCurseur;
  void Arreter();
  void Tic();
};
// The shared timer (made at first use).
TUTabTimer& MinuterieOnglets();

class TBVControleCollectionAffichage : public QWidget {
 public:
  explicit TBVControleCollectionAffichage(QWidget* parent = nullptr);
  ~TBVControleCollectionAffichage() override;

  TColor Couleur = clBtnFace;
  TColor CouleurNonSelectionne = clSilver;
  TNotifyQueryActionObjetAffichage OnQueryPageActivate;
  TNotifyActionObjetAffichage OnPageActivate, OnPageEnter, OnPageLeave;
  TLeftRight Alignement = TLeftRight::Gauche;
  int Chevauchement = 5;
  int HauteurOnglet() const { return Hauteur; }
  int RayonCourbure = 13;
  int MargeTexte = 10;
  bool CocheSurMenuObjetCourant = false;

  TCollectionAffichage* Collection = nullptr;  // not owned
  TClasseOnglet ClasseOnglet;
  std::vector<TGraphicTab*> Onglets;  // children, the last visible child first
  int ModeLibelle = 0;
  QFont PoliceCourant, PoliceInactif, PoliceSurvol;
  TColor CouleurPolice = 0, CouleurPoliceCourant = 0, CouleurPoliceInactif = clGray, CouleurPoliceSurvol = 0;

  virtual void ViderOnglets();
  virtual void SetHauteurOnglet(int valeur);
  virtual void OrdonnerOnglets();
  virtual bool AutoriserPage(TGraphicTab* onglet);
  virtual void PageActivee(TGraphicTab* onglet, bool immediatement);
  virtual void ModeLibelleChange() {}
  virtual void InitialiserCouleursPolices();
  virtual void MettreAJour(bool courantSeulement);

  void AffecterCollection(TCollectionAffichage* collection);
  TGraphicTab* OngletDe(const TObjetAffichage* objet) const;
  void Disposer();
  // The choice of a children menu.
  void ActiverDepuisMenu(TObjetAffichage* objet);
  void RemplirMenu(QMenu* menu, TCollectionAffichage* enfants);

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  virtual void EtatActifChange();
  int Hauteur = 20;

 private:
  TObjetAffichage* CourantSuspendu = nullptr;  // while the window alone is disabled; not owned
};

class TBVFlatBoutonImageOptim : public TBVFlatBoutonImage {
 public:
  using TBVFlatBoutonImage::TBVFlatBoutonImage;
};

class TBVControleOngletsEtAffichages : public TBVControleCollectionAffichage {
 public:
  explicit TBVControleOngletsEtAffichages(QWidget* parent = nullptr);
  ~TBVControleOngletsEtAffichages() override;

  TNotifyActionObjetAffichage OnAffichageActivate;
  TGroupeDeTravail* GroupeDeTravail = nullptr;  // not owned
  std::vector<TBVFlatBoutonImageOptim*> Boutons;
  bool BoutonsCaches = false;
  TBVFlatBoutonImageOptim* BoutonSurvole = nullptr;

  void SetHauteurOnglet(int valeur) override;
  void InitialiserCouleursPolices() override;
  void PageActivee(TGraphicTab* onglet, bool immediatement) override;
  void ModeLibelleChange() override;
  void OrdonnerOnglets() override;
  void ViderOnglets() override;
  void MettreAJour(bool courantSeulement) override;

  void AffecterOnglets(TOnglets* onglets);
  void CreerBoutons(TGraphicTab* onglet, bool immediatement);
  void PlacerBoutons(TGraphicTab* onglet, bool immediatement);
  void ActiverAffichage(TBVFlatBoutonImageOptim* bouton);
  TBVFlatBoutonImageOptim* BoutonEnfonce() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void EtatActifChange() override;

 private:
  void LibererBoutons();
  void PlacerUnBouton(TGraphicTab* onglet, std::size_t i, int& x);
  void FinirPlacement();
  // The buttons placed one after the other, 10 ms apart, on the kit's clock.
  std::unique_ptr<TMinuterie> MinuteriePlacement;
  QPointer<TGraphicTab> OngletEnPlacement;
  std::size_t ProchainBouton = 0;
  int XPlacement = 0;
};

}  // namespace brevanor
