#pragma once
// The memos with line limits: TMemoArrondi, a rounded memo with no frame of its own that keeps
// a maximum of lines and of characters a line, controls the paste and drives two external
// skinned bars; TBVSkinMemoScrollBars, a rounded skinned panel holding one such memo and its
// two bars, republishing the memo's properties and relaying its events with itself as sender;
// TBVMemo, a plain memo with the same limits that says why it refuses a key.
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "ui/kit/Formes.h"
#include "ui/kit/LienSkin.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/models/LimitesMemo.h"

class QMimeData;

namespace brevanor {

// The limits applied to a memo: its keys, its pastes and the line limit after each change.
// Written once for both memos; Arrondi selects the rounded memo's rules (lines shown counted,
// refusals of typing silent, a wrapped last line shortened).
class TLimitesSaisieMemo {
 public:
  TLimitesSaisieMemo(QPlainTextEdit* memo, bool arrondi) : Memo(memo), Arrondi(arrondi) {}
  memo::TLimites Limites;
  bool InterdireEvenementColler = false;
  // The rules on a key press; true when the key was refused (the memo must not take it).
  bool ToucheRefusee(const QKeyEvent* e);
  // Pastes the text over the selection, unless forbidden or refused (then nothing changes).
  void Coller(const QString& texte);
  // The line limit after a change of the text.
  void ApresChangement();
  memo::TEtat Etat() const;
  int LignesAffichees() const;

 private:
  void Informer(memo::TMessageMemo m) const;
  QPlainTextEdit* Memo;
  bool Arrondi;
  bool EnCorrection = false;
};

// The memo's events, relayed by a holder with itself as sender.
struct TEvenementsMemo {
  TNotifyEvent OnChange, OnClick, OnDblClick, OnEnter, OnExit, OnMouseEnter, OnMouseLeave;
  TKeyDownEvent OnKeyDown, OnKeyUp;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;
};

class TMemoArrondi : public TBVSkinMemo, public TEvenementsMemo {
 public:
  explicit TMemoArrondi(QWidget* parent = nullptr);
  ~TMemoArrondi() override;

  int NombreMaxLignes() const { return Limites.Limites.NombreMaxLignes; }
  void SetNombreMaxLignes(int v) { Limites.Limites.NombreMaxLignes = v; }
  int NombreMaxCaracteresParLigne() const { return Limites.Limites.NombreMaxCaracteresParLigne; }
  void SetNombreMaxCaracteresParLigne(int v) { Limites.Limites.NombreMaxCaracteresParLigne = v; }
  int MaxLength() const { return Limites.Limites.MaxLength; }
  void SetMaxLength(int v) { Limites.Limites.MaxLength = v; }
  bool InterdireEvenementColler() const { return Limites.InterdireEvenementColler; }
  void SetInterdireEvenementColler(bool v) { Limites.InterdireEvenementColler = v; }
  // Which external bars the memo drives; with ScrollBarsTjsVisible they always show, disabled
  // while the text fits.
  TScrollStyle ScrollBars() const { return Barres; }
  void SetScrollBars(TScrollStyle s);
  bool ScrollBarsTjsVisible() const { return TjsVisible; }
  void SetScrollBarsTjsVisible(bool v);
  bool WantReturns = true;
  bool WantTabs() const { return !tabChangesFocus(); }
  void SetWantTabs(bool v) { setTabChangesFocus(!v); }
  bool WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }
  void SetWordWrap(bool v);

  TBVbsSkinScrollBar* HScrollBar() const { return BarreHorizontale.data(); }
  void SetHScrollBar(TBVbsSkinScrollBar* barre);
  // The lines the control shows, wrapped ones included.
  int LignesAffichees() const { return Limites.LignesAffichees(); }
  // Both bars over the memo's scrolling, then the holding panel's layout.
  void MettreAJourBarre() override;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TLimitesSaisieMemo Limites{this, true};
  QPointer<TBVbsSkinScrollBar> BarreHorizontale;
  TScrollStyle Barres = ssNone;
  bool TjsVisible = false;
  bool EnMiseAJour = false;  // no bar work while set
  bool Appuye = false;
};

class TBVSkinMemoScrollBars : public TAvecLienSkin<TBVCustomPanelArrondi>, public TEvenementsMemo {
 public:
  explicit TBVSkinMemoScrollBars(QWidget* parent = nullptr);
  ~TBVSkinMemoScrollBars() override;

  TMemoArrondi* Memo() const { return LeMemo; }
  TBVbsSkinScrollBar* FVScroll() const { return BarreV; }
  TBVbsSkinScrollBar* FHScroll() const { return BarreH; }

  int NombreMaxLignes() const { return LeMemo->NombreMaxLignes(); }
  void SetNombreMaxLignes(int v) { LeMemo->SetNombreMaxLignes(v); }
  int NombreMaxCaracteresParLigne() const { return LeMemo->NombreMaxCaracteresParLigne(); }
  void SetNombreMaxCaracteresParLigne(int v) { LeMemo->SetNombreMaxCaracteresParLigne(v); }
  bool InterdireEvenementColler() const { return LeMemo->InterdireEvenementColler(); }
  void SetInterdireEvenementColler(bool v) { LeMemo->SetInterdireEvenementColler(v); }
  int MaxLength() const { return LeMemo->MaxLength(); }
  void SetMaxLength(int v) { LeMemo->SetMaxLength(v); }
  QStringList Lines() const;
  void SetLines(const QStringList& l);
  bool WantReturns() const { return LeMemo->WantReturns; }
  void SetWantReturns(bool v) { LeMemo->WantReturns = v; }
  bool WantTabs() const { return LeMemo->WantTabs(); }
  void SetWantTabs(bool v) { LeMemo->SetWantTabs(v); }
  bool WordWrap() const { return LeMemo->WordWrap(); }
  void SetWordWrap(bool v) { LeMemo->SetWordWrap(v); }
  TColor CouleurMemo() const;
  void SetCouleurMemo(TColor c);
  Qt::Alignment Alignment() const;
  void SetAlignment(Qt::Alignment a);
  TScrollStyle ScrollBars() const { return LeMemo->ScrollBars(); }
  void SetScrollBars(TScrollStyle s);
  bool ScrollBarsTjsVisible() const { return LeMemo->ScrollBarsTjsVisible(); }
  void SetScrollBarsTjsVisible(bool v);
  QString Name() const { return objectName(); }
  void SetName(const QString& nom);
  bool ReadOnly() const { return LeMemo->isReadOnly(); }
  void SetReadOnly(bool v) { LeMemo->setReadOnly(v); }
  bool Enabled() const { return LeMemo->isEnabled(); }
  void SetEnabled(bool v) { LeMemo->setEnabled(v); }
  // The bars' presence after ScrollBars or ScrollBarsTjsVisible is written, before the
  // memo's synchronisation.
  void PresenceBarres();
  // Raised with the memo's context menu as sender once it is built.
  TNotifyEvent OnPopup;

  void SetSelText(const QString& t);
  QString Text() const { return LeMemo->toPlainText(); }
  void SetText(const QString& t) { LeMemo->setPlainText(t); }
  void Clear() { LeMemo->clear(); }
  bool Focused() const { return LeMemo->hasFocus(); }
  void SetFocus() { LeMemo->setFocus(); }

  // Places the bars inside the rounded border and the memo in what they leave.
  void Disposer();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Relayer();
  TMemoArrondi* LeMemo;
  TBVbsSkinScrollBar* BarreV;
  TBVbsSkinScrollBar* BarreH;
};

class TBVMemo : public QPlainTextEdit {
 public:
  explicit TBVMemo(QWidget* parent = nullptr);
  ~TBVMemo() override;
  int NombreMaxLignes() const { return Limites.Limites.NombreMaxLignes; }
  void SetNombreMaxLignes(int v) { Limites.Limites.NombreMaxLignes = v; }
  int NombreMaxCaracteresParLigne() const { return Limites.Limites.NombreMaxCaracteresParLigne; }
  void SetNombreMaxCaracteresParLigne(int v) { Limites.Limites.NombreMaxCaracteresParLigne = v; }
  bool InterdireEvenementColler() const { return Limites.InterdireEvenementColler; }
  void SetInterdireEvenementColler(bool v) { Limites.InterdireEvenementColler = v; }
  TNotifyEvent OnChange;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  TLimitesSaisieMemo Limites{this, false};
};

}  // namespace brevanor
