#pragma once
// The diagnostic legend window: the form of TModeleLegendeDiagnostic. It binds the model's
// captions and rows to its controls, paints the lists' entries the model gives, places itself
// where the model says beside the source card on the kit context's monitors and tells the
// model when it closes; it decides nothing.
#include <QRect>
#include <cstdint>
#include <string>

#include "engine/models/ModeleLegendeDiagnostic.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QLabel;

namespace brevanor {

class TBVLabel;
class TBVSkinPanel;
class TBVbsSkinData;
class TContexteApplication;
class TZoKCustomList;
class TZoKStringList;
struct TRect;

class TFicheLegendeDiagnostic : public TBVSkinFormArrondie {
 public:
  // The context gives the availability-type palette; it outlives the window.
  explicit TFicheLegendeDiagnostic(TContexteApplication& contexte, QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheLegendeDiagnostic"; }
  static TFicheLegendeDiagnostic* Creer(TContexteApplication& contexte, TBVbsSkinData* skin);

  TModeleLegendeDiagnostic& Modele() { return ModeleFenetre; }
  // Shows the legend for that source card (screen bounds): the source kept, the legend fitted
  // to it and placed beside it (first: its first showing).
  void Montrer(IDiagnosticLegendable* source, const QRect& carte, bool premiere);
  // Hides the legend; the source is told and released.
  void Cacher();
  // The lists and panels laid out for the model's rows and the panel's width.
  void Disposer();

  QWidget* PanelLegendeDiagnostic = nullptr;
  TBVLabel* LabelMatiere = nullptr;
  TBVSkinPanel* PanelCommentaireMatiere = nullptr;
  TBVLabel *LabelMatiereRouge = nullptr, *LabelContrainteMatiere = nullptr;
  TBVLabel* LabelRessource = nullptr;
  TBVSkinPanel* PanelCommentaire1Ressource = nullptr;
  TBVLabel *Label1RessourceRouge = nullptr, *LabelRessourceOccupeeCours = nullptr;
  TBVSkinPanel* PanelCommentaire2Ressource = nullptr;
  TBVLabel *Label2RessourceRouge = nullptr, *LabelRessourcePlus = nullptr, *LabelRessourceOccupeeVerrou = nullptr;
  QLabel *ImageVerrouVert = nullptr, *ImageVerrouRouge = nullptr;
  TZoKStringList *ListeLegendeMatiere = nullptr, *ListeLegendeRessource = nullptr;
  TBVSkinPanel* PanelCommentaire3Ressource = nullptr;
  TBVLabel *LabelProfBarre = nullptr, *LabelProfesseurAbsent = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  void PeindreCellule(TZoKCustomList* liste, std::uint8_t numeroListe, std::uint8_t colonne, int ligne, TRect& rect);

  TContexteApplication& Contexte;
  TModeleLegendeDiagnostic ModeleFenetre;
};

}  // namespace brevanor
