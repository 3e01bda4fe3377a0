#pragma once
// The needs against means window: one row per discipline with its weighted needs, AHE, total
// needs, definitive and provisional means, overtime hours and gaps, a totals row under it, and
// the allotment panel where the school enters its total DGH and the overtime hours of the DGH
// and reads the gaps. The HSA column edits the discipline's overtime hours; the needs and the
// means columns open the discipline's needs and contributions dialog. Its figures are
// models/BesoinsMoyens.h.
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

#include "forecast/windows/models/BesoinsMoyens.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Composition.h"

class QLabel;

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinListe;
class TNetBase;
struct TRect;

// A value panel of the allotment: a white field, its text right-aligned in its colour (red
// when its figure is short); a double-click calls the handler (the two entry panels only).
class TPanneauDotationTRMD : public TBVbsSkinPanelEdit {
 public:
  explicit TPanneauDotationTRMD(QWidget* parent) : TBVbsSkinPanelEdit(parent) {}
  QString Texte;
  bool Rouge = false;
  std::function<void()> SurDoubleClic;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// What the needs and contributions dialog shows for a discipline: its needs, its definitive
// teachers' contributions, its provisional teachers' contributions.
enum class TDetailTRMD : std::uint8_t { Besoins, Definitifs, Provisoires };

class TFicheBesoinsMoyens : public TFormAffichageZOK {
 public:
  // The base outlives the window (not owned).
  explicit TFicheBesoinsMoyens(TNetBase* base, QWidget* parent = nullptr);
  ~TFicheBesoinsMoyens() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  void GetTailleNecessaire(const TInfosDisposition&, QSize&) override {}
  QWidget* ControlePrincipal() override;

  void Disposer();
  const TTableTRMD* Table() const;
  bool Consultation() const;
  // The row of the table of a grid row (-1: a fixed row or none).
  int RangDe(int ligne) const;
  // A cell's action (the double-click or the edit): the HSA entry, or the dialog.
  void ActionCellule(std::uint8_t colonne, int ligne);
  // The allotment entries (1 the total DGH, 2 the HS DGH).
  void SaisirDotation(std::uint32_t reglage);

  // The entry of a duration over a rectangle of the window (the kit's duration editor unless
  // replaced): false when cancelled.
  std::function<bool(const TRect&, TDuree& valeur)> SaisirDuree;
  // The needs and contributions dialog of a discipline; none: the cell does nothing.
  std::function<void(TNetBase*, std::uint32_t discipline, TDetailTRMD)> OuvrirDetail;
  // A refusal's message (the kit's message box unless replaced).
  std::function<void(const std::string&)> Informer;

  TBVSkinPanel* PanelAffichagePrevisionTRMD;
  TBVSkinPanelTitre* TitreTRMD;
  TBVSkinListe* ListeTRMD;
  TBVSkinListe* ListeTotauxTRMD;
  QLabel* LabelTotaux;
  TBVSkinPanel* PanelTotauxTRMD;
  QLabel* LabelDotation;
  QLabel* LabelTotalDGH;
  QLabel* LabelHSDGH;
  QLabel* LabelEcarts;
  QLabel* LabelHS;
  QLabel* LabelEcartHS;
  QLabel* LabelHPoste;
  QLabel* LabelEcartHPoste;
  TPanneauDotationTRMD* PanelTotalDGH;
  TPanneauDotationTRMD* PanelHSASaisir;
  TPanneauDotationTRMD* PanelEcartTotal;
  TPanneauDotationTRMD* PanelEcartHSDGH;
  TPanneauDotationTRMD* PanelHPoste;
  TPanneauDotationTRMD* PanelEcartTotaux;

 private:
  void DefinirColonnes();
  void ActualiserDotation();
  void Peindre(std::uint8_t colonne, int ligne, TRect& rect);
  void PeindreTitre(std::uint8_t colonne, int ligne, TRect& rect);
  void PeindreTotal(std::uint8_t colonne, TRect& rect);
  void SignalerModification();
  std::uint32_t ClasseLargeur() const;

  TNetBase* Base;
  bool ParClasse = false;
  QImage ImageDetail;
};

// The skin's detail picture that the window and its print show; a small grey triangle when the
// program lacks it.
QImage ImageDetailBesoinsMoyens();

// The window's class with the displays ("TFicheAffichagePrevisionTRMD"), over the base the
// source gives at each build; and its removal.
void EnregistrerFicheBesoinsMoyens(std::function<TNetBase*()> base);
void RetirerFicheBesoinsMoyens();

}  // namespace brevanor
