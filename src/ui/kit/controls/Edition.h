#pragma once
// The kit's number edit (fixed decimals) and the modal duration entry over a rectangle.
#include <QLineEdit>
#include <functional>
#include <memory>

#include "ui/kit/Kit.h"
#include "ui/kit/models/Temps.h"

class QEventLoop;
class QMenu;

namespace brevanor {

class TZoKEdit : public QLineEdit {
 public:
  explicit TZoKEdit(QWidget* parent = nullptr);
  ~TZoKEdit() override;

  void SetDecimals(int d);
  int Decimals() const { return Regles->Decimales; }
  double MinValue = 0, MaxValue = 0;
  double Value() const;
  void SetValue(double v);
  bool AutoSelect = true;
  int MaxLength = 0;  // kept for the caller; the typing rules bound the text
  std::function<void()> OnInvalidEntry, OnExit, OnEnter;

  TEtatSaisie Etat() const;
  void Appliquer(const TEtatSaisie& e);
  // A typed character through the rules (0: nothing happens).
  void Taper(char c);
  virtual bool SupprimerCaractere(int touche);
  void EffacerSelection();
  // Cut: the selection to the clipboard, then removed unless read-only. Paste: nothing when
  // read-only; else the selection removed and each character of the clipboard typed.
  void Couper();
  void Coller();
  // The field's context menu: its cut and paste go through the two above (owned by the caller).
  QMenu* MenuContextuel();

 protected:
  explicit TZoKEdit(QWidget* parent, std::unique_ptr<TReglesChiffres> regles);
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  virtual void ToucheBas(QKeyEvent* e);
  virtual void Sortie();
  std::unique_ptr<TReglesChiffres> Regles;
};

class TChampsSaisieDuree : public TZoKEdit {
 public:
  TChampsSaisieDuree(QWidget* parent, int bord, int minimum, int maximum, bool enCentiemes);
  bool EnCentiemes;
  bool Decimal = true;
  int ChiffresMin = 0, ChiffresMax = 0;
  void SetDecimal(bool decimal);
  void Placer(const TRect& r, bool redessiner);
  void SignalerHorsLimites();
  void Marquer(TMarqueFinSaisie m);
  QEventLoop* Boucle = nullptr;

 protected:
  void ToucheBas(QKeyEvent* e) override;
  void Sortie() override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TReglesDuree& ReglesDuree() { return static_cast<TReglesDuree&>(*Regles); }
  void VerifierSortie();
};

bool SaisirDuree(QWidget* parent, const TRect& r, bool autoSelection, bool enCentiemes, bool decimal, int bord,
                 int minimum, int maximum, int& valeur);
bool SaisieDureeOuverte();
class TDuree;
// The same over durations, entered in hours and minutes.
bool SaisirDureeTDuree(QWidget* parent, const TRect& r, bool autoSelection, bool decimal, int bord, const TDuree& minimum,
                       const TDuree& maximum, TDuree& valeur);

}  // namespace brevanor
