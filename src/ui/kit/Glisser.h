#pragma once
// The kit's drag and drop over Qt's: a control's drag mode and its three drag events, the drag
// data naming the dragged control, and Qt's drag events turned into the control's events.
#include <QMimeData>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

class QDrag;
class QDragEnterEvent;
class QDragMoveEvent;
class QDragLeaveEvent;
class QDropEvent;

namespace brevanor {

enum TDragMode : std::uint8_t { dmManual, dmAutomatic };
enum TDragState : std::uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

using TDragOverEvent = std::function<void(QWidget* Sender, QWidget* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(QWidget* Sender, QWidget* Source, int X, int Y)>;
using TEndDragEvent = std::function<void(QWidget* Sender, QWidget* Target, int X, int Y)>;

// The data of a kit drag: the dragged control as the receivers see it.
class TDonneesGlisser : public QMimeData {
 public:
  explicit TDonneesGlisser(QWidget* source);
  QPointer<QWidget> Source;
  static constexpr const char* Format = "application/x-brevanor-glisser";
  // The dragged control of a kit drag; nil for any other data.
  static QWidget* SourceDe(const QMimeData* donnees);
};

// Runs a drag to its end and answers the control it was dropped on (nil when dropped nowhere
// or cancelled). The default runs Qt's drag loop; tests put their own.
using TCrochetExecuterGlisser = std::function<QWidget*(QDrag& drag)>;
extern TCrochetExecuterGlisser CrochetExecuterGlisser;

// A control's drag mode and drag events; the control's Qt drag handlers call Traiter*.
class TGlisserControle {
 public:
  explicit TGlisserControle(QWidget* controle) : Controle(controle) {}
  virtual ~TGlisserControle() = default;

  virtual TDragMode DragMode() const { return Mode; }
  virtual void SetDragMode(TDragMode m) { Mode = m; }
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;
  // The control that the receivers see as the source of this control's drags (nil: itself).
  QWidget* SourcePublique = nullptr;

  // The control's own handling, which fires its events; accepted only when OnDragOver is set
  // (and lets it).
  virtual void DragOver(QWidget* source, int x, int y, TDragState etat, bool& accepte);
  virtual void DragDrop(QWidget* source, int x, int y);
  virtual void DoEndDrag(QWidget* cible, int x, int y);
  // Drags this control: runs the drag, then fires OnEndDrag with the target (nil when none) and
  // the point in the target's coordinates.
  void BeginDrag();

  // The widget point of the client origin: the events' points are client points.
  virtual QPoint OrigineClient() const { return {}; }
  void TraiterDragEnter(QDragEnterEvent* e);
  void TraiterDragMove(QDragMoveEvent* e);
  void TraiterDragLeave(QDragLeaveEvent* e);
  void TraiterDrop(QDropEvent* e);

 protected:
  QWidget* Controle;

 private:
  void Survol(QDragMoveEvent* e, TDragState etat);
  TDragMode Mode = dmManual;
  QPointer<QWidget> SourceSurvol;
  QPoint DernierPoint;
  bool Accepte = false;
};

}  // namespace brevanor
