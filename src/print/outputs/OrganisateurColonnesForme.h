#pragma once
// The column organiser's control: a group box holding the ruler of the printed zone with the
// label of the zone not printed, the one-row list of the printed columns (moved and resized
// by the mouse, widths typed in millimetres), the marker at the ruler's end and two lines of
// help. Its rules are the model's (print/framework/OrganisateurColonnes.h).
#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>

#include "print/framework/OrganisateurColonnes.h"
#include "ui/kit/LienSkin.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TBVSkinGroupBox;
class TBVSkinListe;
class TBVbsSkinData;

class TBVSkinListeParametrable : public TAvecLienSkin<QWidget> {
 public:
  explicit TBVSkinListeParametrable(QWidget* parent = nullptr);
  ~TBVSkinListeParametrable() override;

  static constexpr int HauteurBandeReglette = 19, HauteurReglette = 16, HauteurBandeAide = 32, BordGroupe = 7;

  TOrganisateurColonnes& Modele() { return Organisateur; }
  // The loading: captions translated, then SurDefinirColonne.
  void Charger();
  void AppliquerSkin(TBVbsSkinData* donnees);

  // The title shown in a column's title cell (the identifier without one).
  std::function<std::string(const std::string& identifiant)> TitreColonne;
  // The width typed in a column's width cell (display position from 1): a refusal shows its
  // message in the kit's information box.
  bool SaisirLargeur(int position, const std::string& saisie);

  // The inner list's sort levels, fixed title rows and row height, applied at once.
  void SetNombreTris(int n);
  void SetNombreLignesTitre(int n);
  void SetHauteurLigneListe(int h);
  // The text the inner list shows while a column is dragged.
  std::function<QString(QWidget* Sender, int ACol, int ARow)> SurAccederInfoFantome;

  TBVSkinListe* Liste() const { return ListeColonnes; }
  QWidget* Reglette() const { return ZoneReglette; }
  QWidget* Marqueur() const { return LigneMarqueur; }
  QWidget* HorsZone() const { return LibelleHorsZone; }
  const TJeuxCouleurs& Couleurs() const { return Jeu; }
  // The list's x of the marker (the ruler's right end).
  int XMarqueurListe() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Disposer();
  void Synchroniser();
  void PeindreReglette();
  void PeindreCellule(int colonne, int ligne, const TRect& r);
  void LargeursChangees();

  TOrganisateurColonnes Organisateur;
  TBVSkinGroupBox* Groupe = nullptr;
  QWidget* BandeReglette = nullptr;
  QWidget* ZoneReglette = nullptr;
  QWidget* LibelleHorsZone = nullptr;
  TBVSkinListe* ListeColonnes = nullptr;
  QWidget* LigneMarqueur = nullptr;
  QLabel* AideHaut = nullptr;
  QLabel* AideBas = nullptr;
  TJeuxCouleurs Jeu;
  bool Redimensionne = false;
  bool EnSynchronisation = false;
};

}  // namespace brevanor
