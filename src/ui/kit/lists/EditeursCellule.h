#pragma once
// The in-place editors of list cells and rectangles (text, password, number with spin
// buttons), modal for their caller, and the kit-wide test and end of the open editor.
#include <QLineEdit>
#include <QString>
#include <functional>

#include "ui/kit/lists/ListeChaines.h"

class QEventLoop;
class QToolButton;

namespace brevanor {

// The key routine of an editor: true when the key ends the edit.
using TFonctionToucheSaisie = std::function<bool(int touche, Qt::KeyboardModifiers shift, bool debut, bool fin,
                                                 TypeToucheDeValidation& finale)>;
bool ToucheRetour(int touche, Qt::KeyboardModifiers shift, bool debut, bool fin, TypeToucheDeValidation& finale);
bool ToucheRetourOuTabulation(int touche, Qt::KeyboardModifiers shift, bool debut, bool fin,
                              TypeToucheDeValidation& finale);

class TChampsSaisieSimple : public QLineEdit {
 public:
  TChampsSaisieSimple(QWidget* parent, bool avecBordure);
  ~TChampsSaisieSimple() override;
  bool Requis = false;
  TFonctionToucheSaisie FonctionTouche;
  TypeToucheDeValidation ToucheFinale = tvAucune;
  bool MotDePasse = false;
  QEventLoop* Boucle = nullptr;
  virtual void Placer(const TRect& r, bool redessiner);
  void Clore(bool accepter);
  void Marquer(TMarqueFinSaisie m);
  QString TexteLu() const { return text().trimmed(); }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  virtual bool FiltrerCaractere(QKeyEvent* e);
};

// A number editor: picture mask ("###", "##.##": one digit per "#", the locale's decimal
// separator for "."), optional negatives and spin buttons stepping the mask's last digit.
class TChampsSaisieNumerique : public TChampsSaisieSimple {
 public:
  TChampsSaisieNumerique(QWidget* parent, bool avecBoutons);
  ~TChampsSaisieNumerique() override;
  QString Masque;
  bool NegatifPermis = false;
  QToolButton* BoutonPlus = nullptr;
  QToolButton* BoutonMoins = nullptr;
  void Placer(const TRect& r, bool redessiner) override;
  void Pas(int sens);

 protected:
  bool FiltrerCaractere(QKeyEvent* e) override;
};

// The locale's decimal separator (the tests set it).
extern QChar SeparateurDecimalEditeurs;

bool EditerCelluleTexte(TZoKCustomList* liste, int genre, int c, int r, int longueur, bool selection, bool requis,
                        TFonctionToucheSaisie touche, TypeToucheDeValidation& finale, QString& texte);
bool EditerTexteDansRectangle(QWidget* parent, int genre, const TRect& rect, int longueur, bool selection, bool requis,
                              bool bordure, TFonctionToucheSaisie touche, TypeToucheDeValidation& finale, QString& texte);
bool EditerMotDePasseCellule(TZoKCustomList* liste, int genre, int c, int r, int longueur, bool requis,
                             TFonctionToucheSaisie touche, TypeToucheDeValidation& finale, QString& texte);
bool EditerMotDePasseDansRectangle(QWidget* parent, int genre, const TRect& rect, int longueur, bool requis, bool bordure,
                                   TFonctionToucheSaisie touche, TypeToucheDeValidation& finale, QString& texte);
bool EditerNombreDansRectangle(QWidget* parent, int genre, const TRect& rect, const QString& masque, bool boutons,
                               bool selection, bool requis, TFonctionToucheSaisie touche, TypeToucheDeValidation& finale,
                               QString& texte, bool negatif);

// Ends the open in-place editor; true when one was open.
bool TerminerSaisieEnCours(bool annuler);
bool SaisieOuverte();
// The context's hook when set, else SaisieOuverte.
bool TesterSaisieEnCours();
// A press in a list: ends the open text (else number) editor as when the user leaves it.
bool CloreEditeurOuvert();

}  // namespace brevanor
