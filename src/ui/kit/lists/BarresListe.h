#pragma once
// The bar panels of the skinned list: a vertical one along its right edge (the key,
// deployment and statistics buttons, the level buttons, extra buttons and the vertical scroll
// bar) and a horizontal one along its bottom edge (the two information labels, extra buttons
// and the horizontal scroll bar). Each keeps its skinned scroll bar in step with the inner
// list and sends the bar's requests to it.
#include <QLabel>
#include <vector>

#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

class TBVSkinListe;
class TZoKCustomList;

// The scrollable extent of a list along one direction: the total of the scrollable rows
// (columns) with their lines (none after the last), and what the list shows of them.
struct TEtendueDefilement {
  int Total = 0, Visible = 0;
};
TEtendueDefilement EtendueLignes(const TZoKCustomList* liste);
TEtendueDefilement EtendueColonnes(const TZoKCustomList* liste);
// The bar's range for an extent: maximum (at least 1) and page (at most the maximum, at least 1).
void PlageBarre(const TEtendueDefilement& e, int& max, int& page);
// The position sent with a scroll request: position x 32767 / (max - page), rounded, at most 32767.
int PositionMiseAEchelle(int position, int max, int page);

class TBVAscenseurListe : public TZoKPanel {
 public:
  TBVAscenseurListe(TBVSkinListe* liste, Qt::Orientation sens);
  ~TBVAscenseurListe() override;

  TBVbsSkinScrollBar* Barre() const { return Ascenseur; }
  const std::vector<TBVFlatBoutonImage*>& BoutonsSupplementaires() const { return Supplementaires; }
  TBVFlatBoutonImage* AjouterBouton(int position);
  void RetirerBouton(TBVFlatBoutonImage* bouton);
  bool GlissementCurseur() const { return Glissement; }
  // Whether the bar is shown (ScrollBars of the list).
  void SetBarreVisible(bool v);
  bool BarreVisible() const { return !Ascenseur->isHidden(); }

  virtual void Disposer() = 0;
  virtual void EnvoyerDefilement(TBVbsSkinScrollBar* barre, int code);
  virtual void MettreAJourPlage();
  virtual void SynchroniserPosition() {}
  virtual void MettreAJourVisibilite() = 0;

 protected:
  virtual void PositionChangee() {}
  bool Vertical() const { return Ascenseur->Kind() == Qt::Vertical; }
  // The panel shown or hidden; then its layout, the list's corner and the list's layout.
  void AppliquerVisibilite(bool visible);
  TBVSkinListe* Liste;  // not owned
  TBVbsSkinScrollBar* Ascenseur;
  std::vector<TBVFlatBoutonImage*> Supplementaires;  // owned as children
  bool Glissement = false;
};

class TBVAscenseurHListe : public TBVAscenseurListe {
 public:
  explicit TBVAscenseurHListe(TBVSkinListe* liste);
  QLabel* Extraction;
  QLabel* Selection;
  void Disposer() override;
  void MettreAJourPlage() override;
  void SynchroniserPosition() override;
  void MettreAJourVisibilite() override;

 protected:
  void PositionChangee() override;
};

class TBVAscenseurVListe : public TBVAscenseurListe {
 public:
  explicit TBVAscenseurVListe(TBVSkinListe* liste);
  TBVFlatBoutonImage* BoutonCle = nullptr;
  TBVFlatBoutonImage* BoutonDeploiement = nullptr;
  TBVFlatBoutonImage* BoutonStat = nullptr;
  // Slots 0 to 4: the level buttons; slot 5: the no-total button.
  TBVFlatBoutonImage* Niveaux[6] = {};
  void Disposer() override;
  void MettreAJourPlage() override;
  void SynchroniserPosition() override;
  void MettreAJourVisibilite() override;
  // A button of the panel with its picture (recoloured to the list's skin).
  TBVFlatBoutonImage* CreerBouton(const std::string& image);

 protected:
  void PositionChangee() override;
};

}  // namespace brevanor
