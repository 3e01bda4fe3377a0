/*
 * Builds a help panel with one row per entry of LignesAidePlacement: a picture, a title and, 16
 * pixels below the title, an explanation. The constructor creates the rows from translated texts,
 * then AjusterLargeur fits the panel and the form around the explanations.
 * AfficherAidePlacementCours builds the form on the heap, hands its panel to AfficherMessage and
 * destroys the form once that call returns.
 */
#include "ui/coursedialogs/PanneauAidePlacement.h"

#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <memory>
#include <string>

#include "kernel/Traduire.h"
#include "ui/coursedialogs/models/AidePlacement.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

TFicheAidePlacementCours::TFicheAidePlacementCours(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheAidePlacementCours");
  resize(AideLargeurFiche, AideHauteurFiche);
  PanelAidePlacementCours = new TZoKPanel(this);
  PanelAidePlacementCours->setObjectName("PanelAidePlacementCours");
  PanelAidePlacementCours->SetBevelOuter(bvNone);
  PanelAidePlacementCours->SetColor(0xFFFFFF);
  PanelAidePlacementCours->setGeometry(AideMarge, AideMarge, AideLargeurPanneau, AideHauteurPanneau);
  // Row 0 takes the F and PlaceFixe names, the other row the V and PlaceVariable ones. The three
  // member arrays hold two entries, so the table must not grow past two rows without them.
  for (std::size_t i = 0; i < LignesAidePlacement.size(); ++i) {
    const TLigneAidePlacement& l = LignesAidePlacement[i];
    auto* image = new QLabel(PanelAidePlacementCours);
    image->setObjectName(i == 0 ? "ImageF" : "ImageV");
    image->setGeometry(AideGaucheImage, l.Haut, AideTailleImage, AideTailleImage);
    image->setPixmap(QPixmap::fromImage(ImageParNom(std::string(l.Image))));
    Images[i] = image;
    auto* titre = new TBVLabel(PanelAidePlacementCours);
    titre->setObjectName(i == 0 ? "LabelPlaceFixe" : "LabelPlaceVariable");
    titre->SetAutoSize(true);
    titre->SetCaption(QString::fromStdString(TraduireOuCle(l.CleTitre)));
    titre->adjustSize();
    titre->move(AideGaucheTexte, l.Haut);
    Titres[i] = titre;
    auto* explication = new TBVLabel(PanelAidePlacementCours);
    explication->setObjectName(i == 0 ? "LabelExplicationsPlaceFixe" : "LabelExplicationsPlaceVariable");
    explication->SetAutoSize(true);
    explication->SetCaption(QString::fromStdString(TraduireOuCle(l.CleExplication)));
    explication->adjustSize();
    explication->move(AideGaucheTexte, l.Haut + 16);
    Explications[i] = explication;
  }
  AjusterLargeur();
}

// Remeasures the explanations first, since a changed caption leaves their old width in place, then
// lets the model derive the panel width from them.
void TFicheAidePlacementCours::AjusterLargeur() {
  std::array<int, 2> largeurs{};
  for (std::size_t i = 0; i < Explications.size(); ++i) {
    Explications[i]->adjustSize();
    largeurs[i] = Explications[i]->width();
  }
  const int largeur = LargeurPanneauAidePlacement(PanelAidePlacementCours->width(), largeurs);
  PanelAidePlacementCours->resize(largeur, AideHauteurPanneau);
  // The form can widen here but not shrink, and its height is kept.
  resize(std::max(width(), largeur + 2 * AideMarge), height());
}

void AfficherAidePlacementCours() {
  auto fiche = std::make_unique<TFicheAidePlacementCours>();
  (void)AfficherMessage(false, std::string(), TraduireOuCle(CleTitreAidePlacement), 0, MDBOk,
                        fiche->PanelAidePlacementCours);
}

}  // namespace brevanor
