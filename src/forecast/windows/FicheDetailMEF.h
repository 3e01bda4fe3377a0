#pragma once
// The MEF detail window: beside the MEF list, the subject-MEF relations of the MEF selected
// there, alike ones of several MEF merged under the common subjects, a title row over each
// MEF's rows, with the two buttons below. Its rows are models/LignesDetailMEF.h.
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "forecast/windows/models/EditionDetailMEF.h"
#include "forecast/windows/models/LignesDetailMEF.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinListe;
class TBVbsSkinButton;
class TNetBase;

class TFicheDetailMEF : public TFormAffichageZOK {
 public:
  // The base outlives the window (not owned); without services, the kit's dialogs.
  explicit TFicheDetailMEF(TNetBase* base, QWidget* parent = nullptr, IServicesDetailMEF* services = nullptr);
  ~TFicheDetailMEF() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  QWidget* ControlePrincipal() override;

  // The one refresh: the rows rebuilt from the MEF of the list when asked, the list's rows
  // and the buttons set again.
  void Rafraichir(bool garderSelection, bool reconstruire);
  void Disposer();
  const TLignesDetailMEF& Lignes() const { return LignesMEF; }
  // The detail row of a grid row (nil: a fixed row).
  const TLigneDetailMEF* LigneDe(int ligne) const;
  // The detail row of the i-th selected row (from 1; nil: none).
  const TLigneDetailMEF* LigneChoisie(int i) const;

  TBVSkinPanel* PanelFondDetailMef;
  TBVSkinPanelTitre* PanelFondTitreMef;
  TBVSkinListe* ListeDetailMef;
  TBVbsSkinButton* BtnCreerSousService;
  TBVbsSkinButton* BtnSupprimer;
  // Deactivated services shown.
  bool AfficherServicesInutilises = true;
  QImage ImageLigneActive, ImageLigneDesactive, ImageMultiSelection;

 private:
  bool Consultation() const;
  void Peindre(std::uint8_t colonne, int ligne, TRect& rect);
  // The two title rows: the GEP and establishment groups' titles over their columns in the
  // upper row; every column's own title in the lower one.
  void PeindreTitre(std::uint8_t colonne, int ligne, const TRect& rect);
  void MettreAJourBoutons();
  // The editor of a column on a grid row; the sub-service button on the selected row.
  void Editer(std::uint8_t colonne, int ligne);
  void CreerSousServices();

  TNetBase* Base;
  std::unique_ptr<IServicesDetailMEF> ServicesKit;
  std::unique_ptr<TEditionDetailMEF> Edition;
  bool Entre = false;
  TLignesDetailMEF LignesMEF;
  std::vector<const TLigneDetailMEF*> Affichees;
};

// The kit's services of the forecast editors: messages, questions, and the duration, subject,
// discipline, weighting and election-mode choosers beside the anchor control.
std::unique_ptr<IServicesDetailMEF> CreerServicesDetailMEFKit(TNetBase* base, QWidget* ancre);

// The window's class with the displays ("TFicheDetailMEF"), over the base the source gives at
// each build (none: the build raises); and its removal.
void EnregistrerFicheDetailMEF(std::function<TNetBase*()> base);
void RetirerFicheDetailMEF();

}  // namespace brevanor
