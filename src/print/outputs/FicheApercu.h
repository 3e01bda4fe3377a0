#pragma once
// The print preview: one page of a laid-out report at a time on a white sheet, zoomed, with
// its thumbnails, the page navigation and the button that sends the report to its target;
// and the small dialog that chooses the pages and copies a printer receives.
#include <QImage>
#include <functional>
#include <vector>

#include "print/framework/ImpressionRapport.h"
#include "print/framework/ModeleApercu.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace brevanor {

// Both are the kit's skinned rounded windows: `Executer` shows them modally and answers their
// modal result (`mrOk` when the report was sent).
class TFicheApercuImpConfiguration : public TBVSkinFormArrondie {
 public:
  TFicheApercuImpConfiguration(TDocumentImprime document, QWidget* parent = nullptr);
  TDocumentImprime Document;
  QRadioButton *RadioBoutonToutesLesPages, *RadioBoutonPageEnCours, *RadioBoutonPagesChoisies;
  QLineEdit *EditPremierePageImp, *EditDernierePageImp, *EditNombreCopies;
  QPushButton* BoutonFermer;
};

class TFicheApercuImp : public TBVSkinFormArrondie {
 public:
  explicit TFicheApercuImp(QWidget* parent = nullptr);

  TModeleApercu Modele;
  // A dialog shown before sending: unless it answers true nothing is sent.
  std::function<bool()> DialogueJoint;
  // The system print dialog on the target's printer: whether the user confirmed. None: Qt's
  // print dialog on the printer target's printer.
  std::function<bool(TCibleRapport&)> DialogueImpression;
  // The page picture of that size, null when the system cannot make it. None: a plain picture.
  std::function<QImage(QSize)> FabriquerImage;

  // A report with pages is shown and its last page becomes the last to print.
  void SetRapport(TRapport* rapport);
  TRapport* Rapport() const { return rapport_; }
  // The captions, texts and the fit zoom, then the current page.
  void Preparer();
  void Dessiner(bool miniatures);
  void Envoyer();
  void OuvrirConfiguration();

  QScrollArea* ZonePage;
  QLabel* Image1;
  QToolButton *BoutonZoomAjuste, *BoutonZoom100, *BoutonZoomMoins, *BoutonZoomPlus, *BoutonPremierePage,
      *BoutonPagePrec, *BoutonPageSuiv, *BoutonDernierePage, *BoutonZoomLargeur, *BoutonOutilImpression;
  QLineEdit *EditZoom, *EditPage;
  QPushButton *BoutonFermer, *BoutonImprimer;
  QListWidget* ListeMiniatures;
  QLabel *PanelZoom, *PanelPage;
  // The lines between the zoom buttons, the page buttons and the send buttons.
  std::vector<QFrame*> Separateurs;
  // The skin's colour set (the kit's first one without a skin).
  TJeuxCouleurs JeuCouleurs() const;
  // The separators and the thumbnails in the skin's colours.
  void AppliquerSkin(TBVbsSkinData* donnees) override;
  // Where the page was drawn in the picture.
  QRect RectanglePage;
  // The class name the window's placement is kept under.
  static constexpr const char* NomFenetre = "TFicheApercuImp";

  // Closes the window with that modal result.
  void Terminer(int resultat);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // Dragging the page with the mouse scrolls it.
  bool eventFilter(QObject* objet, QEvent* e) override;
  // Keeps the placement of a window shown by `Preparer`, under the orientation's name.
  void hideEvent(QHideEvent* e) override;

 private:
  void Ajuster(bool largeurSeule);
  void ValiderZoom();
  void ValiderPage();
  void Invalide(const std::string& texte);
  TRapport* rapport_ = nullptr;
  bool reconstruction_ = false;
  bool place_ = false, paysage_ = false;  // whether Preparer placed the window, and for which orientation
  void Placer();
  bool glisse_ = false;
  QPoint dernierPoint_;
};

}  // namespace brevanor
