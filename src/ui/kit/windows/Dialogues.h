#pragma once
// The dialog base: a frameless window built by code from a button set, a caption, a content
// frame class, a title picture and skin data; title bar at the top of its client area, the
// frame in a rounded content panel, standard buttons flush right at the bottom. It records
// the code of the button that closed it.
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/kit/Formes.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"

class QEventLoop;

namespace brevanor {

class TBVbsSkinButton;
class TApercuClavier;

enum TBVBDBouton : std::uint8_t {
  BVBAucun, BVBYes, BVBYesToAll, BVBNo, BVBNoToAll, BVBCancel, BVBOK, BVBRetry, BVBFermer, BVBCreer, BVBInterrompre
};
using TBVBDBoutons = std::uint16_t;  // bit n for code n
constexpr TBVBDBoutons BoutonBD(TBVBDBouton b) { return static_cast<TBVBDBoutons>(1u << b); }
inline constexpr int NombreBoutonsBD = 11;

// The class of a content frame: the maker of one with the given parent.
using TClasseCadre = TBVCustomFrame* (*)(QWidget* parent);
template <class T>
TBVCustomFrame* ClasseCadre(QWidget* parent) {
  return CreerCadre<T>(parent);
}

class TBVCustomBoiteDeDialogue;
// The modal result of a button code (the dialog is not used).
int ResultatDuBouton(const TBVCustomBoiteDeDialogue* dialogue, int code);
// The nearest dialog among the control's parents (not the control itself), or nil.
TBVCustomBoiteDeDialogue* BoiteDeDialogueParente(const QWidget* controle);
// The caption of a button code (through the dictionary).
QString LegendeBoutonBD(int code);

class TBVCustomBoiteDeDialogue : public QWidget, public TArrondiDe, public TSkinnableParLien {
 public:
  explicit TBVCustomBoiteDeDialogue(QWidget* owner = nullptr);
  ~TBVCustomBoiteDeDialogue() override;

  // The second phase of construction (after the object): Construire with the arguments.
  void Initialiser(TBVBDBoutons boutons, const QString& caption, TClasseCadre cadre, const QImage* image,
                   TBVbsSkinData* skin);
  virtual void Construire(TBVBDBoutons boutons, const QString& caption, TClasseCadre cadre, const QImage* image,
                          TBVbsSkinData* skin);
  virtual TBVCustomPanelTitre* CreerPanneauTitre();
  virtual TBVFlatBoutonImage* AjouterBoutonTitre(int position, const std::string& nom);
  virtual void SupprimerBoutonTitre(const std::string& nom);
  // Shows the dialog modally; answers BoutonPresse.
  virtual int Executer();
  // Whether the dialog is being shown modally (its Executer runs).
  bool EnExecutionModale() const { return Boucle != nullptr; }

  int BoutonPresse = BVBAucun;
  bool Integree = false;
  TBVBDBoutons Boutons() const { return Ensemble; }
  void SetBoutons(TBVBDBoutons boutons);
  void ActiverBouton(int code, bool actif);
  void FocaliserBouton(int code);
  TBVbsSkinButton* Bouton(int code) const;
  int CodeFermeture() const;
  void AjusterTaille();
  void PlacerBoutons();
  void SetCadre(TClasseCadre cadre);
  TBVCustomFrame* Cadre() const { return CadreContenu; }
  bool AvecTitre() const { return TitreAffiche; }
  void SetAvecTitre(bool v);
  void SetCouleurFond(TColor c);
  TColor CouleurFond() const { return Fond; }
  void SetCouleurTitre(TColor c);

  // The content size: the area the content frame gets.
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int v);
  void SetClientHeight(int v);

  // Properties the dialog manages itself: they read "Inutilisé" and ignore writes.
  static QString ProprieteInutilisee();
  QString Color() const { return ProprieteInutilisee(); }
  void SetColor(const QString&) {}
  QString BorderWidth() const { return ProprieteInutilisee(); }
  void SetBorderWidth(const QString&) {}
  QString BorderStyle() const { return ProprieteInutilisee(); }
  void SetBorderStyle(const QString&) {}
  QString BorderIcons() const { return ProprieteInutilisee(); }
  void SetBorderIcons(const QString&) {}

  // The title bar's settings.
  void SetCaption(const QString& texte);
  QString Caption() const;
  void SetAide(bool v);
  bool Aide() const;
  void SetConfiguration(bool v);
  bool Configuration() const;
  void SetBoutonFermerTitre(bool v);
  bool BoutonFermerTitre() const;
  void SetImage(const QImage& image);

  TBVCustomPanelTitre* PanneauTitre() const { return Barre; }
  TBVCustomPanelArrondi* PanneauContenu() const { return Contenu; }
  TZoKPanel* PanneauBoutons() const { return PanelBoutons; }
  void CommandeSysteme(int commande);

  std::function<void()> OnBoutonAideTitreClick, OnBoutonFermerTitreClick, OnBoutonConfigutationTitreClick;
  // A show handler of the descendants (the message boxes choose their default button there).
  std::function<void()> OnShow;
  std::function<void(int& touche, Qt::KeyboardModifiers)> OnKeyDown;


 protected:
  // What every dialog's title strip has: its font, its buttons wired to the dialog's events,
  // the dialog's corners, vertical centring, no course toggle, no gradient.
  void PreparerPanneauTitre(TBVCustomPanelTitre* t);
  virtual void DemarrerDeplacement();
  void TraiterRetaillement();
  void CalculerPanneauBoutons();
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  // Title height + 4 when shown; button panel height + 4 with buttons; the content panel's
  // rounded border on both sides.
  int HauteurTitreT() const;
  int HauteurBoutonsB() const;
  int BordContenuE() const;

 private:
  void CreerBoutons();
  void CreerBouton(int code);
  void AppliquerActivations();
  void Fermer(int code);
  TBVCustomPanelTitre* Barre = nullptr;
  bool TitreAffiche = true;
  TBVCustomPanelArrondi* Contenu = nullptr;
  TBVCustomFrame* CadreContenu = nullptr;
  TZoKPanel* PanelBoutons = nullptr;
  TBVBDBoutons Ensemble = 0;
  std::array<TBVbsSkinButton*, NombreBoutonsBD> Controles{};
  std::array<int, NombreBoutonsBD> Largeurs{};
  std::array<bool, NombreBoutonsBD> Actifs{};
  TColor Fond = 0;
  QRegion Region;
  bool GardeHauteur = false, GardeLargeur = false, EnRetaillement = false;
  QEventLoop* Boucle = nullptr;
};

class TBVBoiteDeDialogueGenerale : public TBVCustomBoiteDeDialogue {
 public:
  using TBVCustomBoiteDeDialogue::TBVCustomBoiteDeDialogue;
};

// Builds a dialog of class T: the object, then Initialiser with the five ingredients.
template <class T>
T* CreerBoiteDeDialogue(QWidget* owner, TBVBDBoutons boutons = 0, const QString& caption = {},
                        TClasseCadre cadre = nullptr, const QImage* image = nullptr, TBVbsSkinData* skin = nullptr) {
  auto d = std::make_unique<T>(owner);
  d->Initialiser(boutons, caption, cadre, image, skin);
  return d.release();
}

}  // namespace brevanor
