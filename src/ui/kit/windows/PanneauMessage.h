#pragma once
// A form used as a factory of a white panel carrying a title, a message and a column of check
// boxes or radio buttons, or a row of buttons; the panel is then shown by the message box.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "ui/kit/windows/MessagesOptions.h"

class QLabel;
class QCheckBox;
class QScrollBar;

namespace brevanor {

// The entries of the boxes are those of the message boxes with options.
struct TypeTexteEventPourBouton {
  QString Texte;
  TSurClicOption Evenement;
};
using TEntreesCases = TypeTableauCheckBox;
using TEntreesBoutons = std::array<TypeTexteEventPourBouton, 4>;

class TFichePanelZOKMessage : public QWidget {
 public:
  explicit TFichePanelZOKMessage(QWidget* parent = nullptr);
  ~TFichePanelZOKMessage() override;

  // Lays the panel out and answers ConteneurPanel; titles and messages are plain text, an
  // empty one takes no room. Above the maximum height only the texts scroll.
  QWidget* CreerPanelZOKMessageAvecCheckBox(const QString& titre, const QString& message, int largeur, int hauteurMin,
                                            int hauteurMax, bool listeEnBas, bool radio, int nombre,
                                            const TEntreesCases& entrees);
  // The same with a row of buttons below the texts.
  QWidget* CreerPanelZOKMessageAvecBouton(const QString& titre, const QString& message, int largeur, int hauteurMin,
                                          int hauteurMax, int nombre, const TEntreesBoutons& entrees);
  void InitialiserListeDeBoiteACoche(int largeur, int nombre, QWidget* panel, const TEntreesCases& entrees);
  void InitialiserListeDeRadioBouton(int largeur, int nombre, QWidget* panel, const TEntreesCases& entrees);
  void InitialiserListeDeBouton(int largeur, int nombre, QWidget* panel, const TEntreesBoutons& entrees);
  // The first sibling of the control (children of its parent, in order) bearing the tag.
  static QObject* RetournerCheckBox(QObject* controle, int tag);
  static int Tag(const QObject* objet);

  QWidget *ConteneurPanel, *PanelTexteEtScrollBar, *PanelCheckBoxEtRadioBouton, *PanelTexte;
  QScrollBar* ScrollBarPanel;
  QLabel *Titre, *TexteMessage;
  std::array<QCheckBox*, 10> CasesACocher{};  // entry i - 1: box i

 private:
  void PlacerTextes(const QString& titre, const QString& message, int largeur);
  void LimiterHauteur(int contenu, int hauteurMin, int hauteurMax);
  template <class TCase>
  void RemplirListe(int largeur, int nombre, QWidget* panel, const TEntreesCases& entrees, bool garder);
};

}  // namespace brevanor
