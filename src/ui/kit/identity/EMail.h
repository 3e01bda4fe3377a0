#pragma once
// The e-mail block of the identity sheets: the address as a label next to a button that opens
// the user's mail program on a new message to it; a double-click on the address asks the
// owner to edit it.
#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>

#include "ui/kit/controls/Panneaux.h"

namespace brevanor {

class TBVLabel;
class TBVFlatBoutonImage;

class TBVSkinPanelEMail : public TBVCustomSkinPanel {
 public:
  explicit TBVSkinPanelEMail(QWidget* parent = nullptr);

  QString Mail() const { return Adresse; }
  void SetMail(const QString& m);
  bool AvecBtnEMail() const { return AvecBouton; }
  void SetAvecBtnEMail(bool v);
  // The button's picture (a strip of five 18 x 18 looks); none: the kit's envelope.
  const QImage& GraphiqueEMail() const { return Graphique; }
  void SetGraphiqueEMail(const QImage& g);
  QString HintBtnEMail() const { return TexteHintBouton; }
  void SetHintBtnEMail(const QString& h);
  int CurseurEdition() const { return Curseur; }
  void SetCurseurEdition(int c);
  QString HintEdition() const { return TexteHintEdition; }
  void SetHintEdition(const QString& h);
  int FontSize() const { return font().pointSize(); }
  void SetFontSize(int points);
  // On: the panel takes the size its controls need at each layout (on at creation).
  bool AutoSize() const { return TailleAuto; }
  void SetAutoSize(bool v);

  // Opens the mail program on a new message to Mail when the button is offered; an address
  // holding a control character opens nothing.
  void OuvrirMessagerie();

  TBVLabel* Etiquette() const { return Label; }
  TBVFlatBoutonImage* Bouton() const { return BoutonMail; }

  std::function<void(QWidget* Sender)> SurEditition;
  // What opens the address (QDesktopServices at creation; tests put their own).
  std::function<void(const QUrl&)> OuvrirAdresse;

 protected:
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void MettreAJourBouton();
  void Positionner();
  void AppliquerActivation();
  TBVLabel* Label = nullptr;
  TBVFlatBoutonImage* BoutonMail = nullptr;
  QString Adresse, TexteHintBouton, TexteHintEdition;
  QImage Graphique;
  bool AvecBouton = true, TailleAuto = true;
  int Curseur = 1;
};

}  // namespace brevanor
