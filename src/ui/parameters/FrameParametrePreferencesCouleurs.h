#pragma once
// The page "COULEURS" of the parameters window: a radio button and a combo of the colour sets
// per work group shown and for the windows, the default colours' button, the grey interface's
// box and a live demonstration of the chosen set on a mock work group (TFrameDemoCouleurs).
// The page shows its model (models/PageCouleurs.h) and hands it every event; the program's
// work groups and the parameters window are reached through the model's two interfaces.
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/models/PageCouleurs.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinData;
class TBVControleOngletsEtAffichages;
class TGroupesDeTravail;
class TGroupesDeTravailApp;
class TZoKCustomList;
class IFenetreParametres;
struct TDemandePageParametres;

// The demonstration of one colour set: a title bar with its button, a mock work group "GR"
// on a tab control and a list of 12 rows whose highlighted cells take the set's colours, all
// on a private copy of the kit's skin that carries the set.
class TFrameDemoCouleurs : public TBVSkinFrame {
 public:
  TFrameDemoCouleurs(QWidget* parent, const TJeuxCouleurs& jeu);
  ~TFrameDemoCouleurs() override;

  const TJeuxCouleurs Jeu;
  TBVSkinPanelTitre* PanelTitre = nullptr;
  TBVbsSkinButton* SkinButton = nullptr;
  TBVSkinPanel* PanelContainer = nullptr;
  TBVControleOngletsEtAffichages* Onglets = nullptr;
  TBVSkinListe* SkinListe = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  void Disposer();
  std::unique_ptr<TGroupesDeTravail> Groupe;
  TBVbsSkinData* Skin = nullptr;  // owned by the frame (Qt parent)
};

// The program's work groups (the application's tree) as the page uses them.
class TGroupesCouleursApplication : public IGroupesCouleurs {
 public:
  explicit TGroupesCouleursApplication(TGroupesDeTravailApp& groupes);
  int NombreGroupes() const override;
  std::string Cle(int groupe) const override;
  std::string Titre(int groupe) const override;
  bool Affiche(int groupe) const override;
  bool EstCourant(int groupe) const override;
  TJeuxCouleurs JeuCouleurs(int groupe) const override;
  void SetJeuCouleurs(int groupe, const TJeuxCouleurs& jeu) override;
  void ReinitialiserJeuCouleurs(int groupe) override;
  bool Gris() const override;
  void SetGris(bool gris) override;
  TJeuxCouleurs JeuSkin() const override;

 private:
  TGroupesDeTravailApp& Groupes;
};

// The parameters window's colour part through IFenetreParametres.
class TFenetreCouleursParametres : public IFenetreCouleurs {
 public:
  explicit TFenetreCouleursParametres(IFenetreParametres& fenetre) : Fenetre(fenetre) {}
  TJeuxCouleurs JeuFenetres() const override;
  void SetJeuFenetres(const TJeuxCouleurs& jeu) override;
  std::uint8_t Modifications() const override;
  void SetModifications(std::uint8_t modifications) override;

 private:
  IFenetreParametres& Fenetre;
};

class TFrameParametrePreferencesCouleurs : public TBVSkinFrame {
 public:
  // `fenetre`: nil when the owner is not the parameters window; nothing is owned.
  TFrameParametrePreferencesCouleurs(QWidget* parent, IGroupesCouleurs& groupes, IFenetreCouleurs* fenetre);
  ~TFrameParametrePreferencesCouleurs() override;
  // The page of the program's window, on the application's work groups; nil without them.
  static TBVSkinFrame* Creer(const TDemandePageParametres& demande);

  TPageCouleurs& Page() { return *Modele; }

  TBVSkinPanelTitre* PanelTitre = nullptr;
  TBVLabel* LabelChoixCouleurs = nullptr;
  TBVSkinPanel* PanelContainer = nullptr;
  TBVbsSkinButton* ButtonCouleursParDefaut = nullptr;
  TBVSkinCheckBox* CheckBoxGris = nullptr;
  TBVLabel* LabelNomCouleur = nullptr;
  TBVSkinPanel* PanelDemo = nullptr;
  // One per row of the model, in its order.
  std::vector<TBVSkinRadioButton*> Radios;
  std::vector<TBVbsSkinComboBox*> Combos;
  TFrameDemoCouleurs* Demo = nullptr;

  static constexpr int LargeurCombo = 120, LignesCombo = 20;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void FormCreate();
  void CreerLignes();
  void Disposer();
  // The controls shown again from the model: the combos' choices, the checked row, the grey
  // box, the container's state and the demonstration.
  void Actualiser();

  std::unique_ptr<IGroupesCouleurs> GroupesPropres;
  std::unique_ptr<IFenetreCouleurs> FenetrePropre;
  std::unique_ptr<TPageCouleurs> Modele;
  bool EnActualisation = false;
  bool Affichee = false;
  std::optional<TJeuxCouleurs> DemoMontree;
};

}  // namespace brevanor
