#pragma once
// The kit's skinned entry controls over Qt's editing widgets: combo box and its drop-down
// list, spin edit, edit, date edit, masked, password and number edits, scroll box and up-down
// buttons. Each has the kit's skin link, is 17 pixels high at creation, is coloured from the
// skin's colour set and takes the kit's window region when the skin has its element.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScrollArea>
#include <QSpinBox>
#include <functional>
#include <string>

class QPainter;

#include "ui/kit/LienSkin.h"
#include "ui/kit/Skin.h"
#include "ui/kit/models/SaisieDate.h"

namespace brevanor {

class TBVSkinPopupMenu;
class TBVbsSkinScrollBar;
class TBVbsSkinPopupMonthCalendar;

// What every entry control of this file does with its skin link, written once: the skin looked
// for among the parents (on a new parent, before painting without skin), the colours taken
// from the set, the region recomputed on resizing (kind 0 rounded, 1 combo shape, -1 none).
struct TEtatSaisieSkin {
  const char* Element;
  int GenreRegion;
  const TBVbsSkinData* Applique = nullptr;
  QRegion Region;
};
void SaisieSkinEvenement(QWidget* w, TBVCustomSkinnable& lien, TEtatSaisieSkin& etat, QEvent* e);
void SaisieSkinAppliquer(QWidget* w, TBVCustomSkinnable& lien, TEtatSaisieSkin& etat);
void SaisieSkinInitialiser(QWidget* w, int hauteur);

template <class Base>
class TSaisieSkinnable : public TAvecLienSkin<Base> {
 public:
  TSaisieSkinnable(QWidget* parent, const char* element, int genreRegion, int hauteur = 17)
      : TAvecLienSkin<Base>(parent), Etat{element, genreRegion, nullptr, {}} {
    SaisieSkinInitialiser(this, hauteur);
  }
  void SetBVSkinData(TBVbsSkinData* d) override {
    this->Lien.SetBVSkinData(d);
    SaisieSkinAppliquer(this, this->Lien, Etat);
  }
  // The window region last computed (tests read it: offscreen ignores masks).
  const QRegion& RegionFenetre() const { return Etat.Region; }

 protected:
  // The entry controls' own skin events replace the link's: the colours and the region
  // follow each skin found.
  bool event(QEvent* e) override {
    SaisieSkinEvenement(this, this->Lien, Etat, e);
    return Base::event(e);
  }
  TEtatSaisieSkin Etat;
};

// The drop-down list of the kit's combo boxes: Qt's list with the kit's scroll bar.
class TBVbsPopupListBox : public QListView {
 public:
  explicit TBVbsPopupListBox(QWidget* parent = nullptr);
  TBVbsSkinScrollBar* BarreDefilement() const { return Barre; }
  // Whether the kit's bar shows (the list holds more than it shows).
  bool AvecBarre() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void updateGeometries() override;

 private:
  void Synchroniser();
  TBVbsSkinScrollBar* Barre;
};

class TBVbsSkinComboBox : public TSaisieSkinnable<QComboBox> {
 public:
  explicit TBVbsSkinComboBox(QWidget* parent = nullptr);
  bool AutoListSize = false;
  // Item index -1, then every item removed.
  void Vider();
  // The position of the text among the items (compared without regard to case), -1 if absent.
  int IndiceDe(const QString& texte) const;
  // IndiceDe; when found, the item index becomes it.
  int Selectionner(const QString& texte);
  // The drop-down width that AutoListSize gives.
  int LargeurListe() const;
  TBVbsPopupListBox* Liste() const { return ListeDeroulante; }
  void showPopup() override;
  // An owner-drawn combo: the drawing of item `indice` into its rectangle, for the drop-down's
  // rows and (with `edition` true) for the edit part; the item texts still name the items
  // (search, width). Without one the combo draws its texts.
  using TDessinElementCombo =
      std::function<void(QPainter& p, const QRect& r, int indice, bool selectionne, bool edition)>;
  void SetDessinElement(TDessinElementCombo dessin);
  bool DessinePropre() const { return static_cast<bool>(DessinElement); }
  // Calls the drawing of item `indice` (nothing without one).
  void DessinerElement(QPainter& p, const QRect& r, int indice, bool selectionne, bool edition) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TBVbsPopupListBox* ListeDeroulante;
  TDessinElementCombo DessinElement;
};

class TBVbsSkinSpinEdit : public TSaisieSkinnable<QSpinBox> {
 public:
  explicit TBVbsSkinSpinEdit(QWidget* parent = nullptr);
  ~TBVbsSkinSpinEdit() override;
  // Set once the control is being destroyed: handlers then leave it alone.
  bool EnDestruction() const { return Destruction; }

 private:
  bool Destruction = false;
};

class TBVbsSkinEdit : public TSaisieSkinnable<QLineEdit> {
 public:
  explicit TBVbsSkinEdit(QWidget* parent = nullptr, const char* element = "edit");
  // The context menu, built anew each time (the previous one freed).
  TBVSkinPopupMenu* MenuContextuel();

 protected:
  void focusOutEvent(QFocusEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  // Runs a change the user makes; a text set by the program while the edit has no focus shows its start.
  template <class F>
  void EnSaisie(F&& f);
  QPointer<TBVSkinPopupMenu> Menu;
  bool SaisieEnCours = false;
};

class TBVbsSkinMaskEdit : public TSaisieSkinnable<QLineEdit> {
 public:
  explicit TBVbsSkinMaskEdit(QWidget* parent = nullptr);
};

class TBVbsSkinPasswordEdit : public TSaisieSkinnable<QLineEdit> {
 public:
  explicit TBVbsSkinPasswordEdit(QWidget* parent = nullptr);
};

enum TTypeValeurNumerique { vtInteger, vtFloat };

class TBVbsSkinNumericEdit : public TSaisieSkinnable<QLineEdit> {
 public:
  explicit TBVbsSkinNumericEdit(QWidget* parent = nullptr);
  TTypeValeurNumerique ValueType = vtFloat;
  double MinValue = 0, MaxValue = 0;  // equal: no bounds
  // Fired on leaving when the typed number is outside the bounds, before it is corrected.
  std::function<void(QWidget* Sender)> OnAutoCorrectionMinMax;
  // The text read as a number (the current value when it does not read).
  double Value() const;
  void SetValue(double v);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  bool Lire(double& v) const;
  double Courante = 0;
};

class TBVbsSkinDateEdit : public TSaisieSkinnable<QLineEdit> {
 public:
  explicit TBVbsSkinDateEdit(QWidget* parent = nullptr);
  ~TBVbsSkinDateEdit() override;

  TJoursSemaine JoursInterdits() const { return Interdites.Jours; }
  void SetJoursInterdits(TJoursSemaine jours);
  double MinDate() const { return Interdites.Min; }
  double MaxDate() const { return Interdites.Max; }
  void SetMinDate(double d);
  void SetMaxDate(double d);
  // The forbidden day numbers (the edit keeps its own copy).
  void SetJoursListe(std::vector<int> jours);
  bool Interdite(double date) const { return Interdites.Interdite(date); }
  const TDatesInterdites& DatesInterdites() const { return Interdites; }

  // The date typed (0 when the text is no complete date).
  double Date() const;
  void SetDate(double d);
  // Sets the date without firing OnChange (put back afterwards, also on failure).
  void SetDateSansEvenement(double d);
  std::function<void(QWidget* Sender)> OnChange;

  // Drops the calendar down under the edit; a day chosen there becomes the edit's date.
  void Deroulant();
  TBVbsSkinPopupMonthCalendar* Calendrier() const { return Popup; }

 private:
  TDatesInterdites Interdites;
  TBVbsSkinPopupMonthCalendar* Popup = nullptr;
};

class TBVbsSkinScrollBox : public TSaisieSkinnable<QScrollArea> {
 public:
  explicit TBVbsSkinScrollBox(QWidget* parent = nullptr);
};

enum TUDBtnType { btNext, btPrev };

// Two arrow buttons, the upper one raising the position by the increment.
class TBVbsSkinUpDown : public TControleSkinnable {
 public:
  explicit TBVbsSkinUpDown(QWidget* parent = nullptr);
  int Min = 0, Max = 100, Increment = 1;
  bool Wrap = false;
  int Position() const { return Pos; }
  void SetPosition(int p);
  std::function<void(QWidget* Sender, TUDBtnType bouton)> OnClick;
  void Cliquer(TUDBtnType bouton);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  int Pos = 0;
};

}  // namespace brevanor
