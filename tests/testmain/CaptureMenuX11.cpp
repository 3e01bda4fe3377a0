// A program of the kit's tests, run on an X server by MenusX11Test (tests/ui/kit/windows): it
// shows a white window, pops the kit's rounded menu up over it, and once the menu has painted,
// writes the screen as the root window holds it (argument 1, PNG) and, on standard output, the
// menu's frame and each item's frame in screen coordinates, one "x y width height" per line,
// the menu's first.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "app/windows/ModulesDuProgrammeGraphique.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace {

// Paints the whole window white.
class TFondBlanc : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

// Calls back after the watched widget's first paint.
class TApresPeinture : public QObject {
 public:
  explicit TApresPeinture(std::function<void()> f) : Rappel(std::move(f)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && Rappel) {
      // The paint's flush reaches the server before the capture, asked for once it is done.
      QTimer::singleShot(0, o, std::move(Rappel));
      Rappel = nullptr;
    }
    return false;
  }

 private:
  std::function<void()> Rappel;
};

void Ecrire(const QRect& r) { std::printf("%d %d %d %d\n", r.x(), r.y(), r.width(), r.height()); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  QApplication application(argc, argv);
  brevanor::DemarrerModulesDuProgrammeGraphique();
  int code = 1;
  {
    brevanor::TContexteKit kit;
    TFondBlanc fond;
    fond.setGeometry(0, 0, 400, 300);
    fond.show();
    brevanor::TBVPopupMenu menu(&fond);
    menu.Degrade = false;
    menu.AjouterItem("Ouvrir une base", [] {});
    menu.AjouterItem("Enregistrer la base", [] {});
    TApresPeinture apres([&] {
      const QImage ecran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
      if (!ecran.save(QString::fromLocal8Bit(argv[1]))) return application.exit(1);
      Ecrire(menu.geometry());
      for (QAction* a : menu.actions()) Ecrire(menu.actionGeometry(a).translated(menu.geometry().topLeft()));
      std::fflush(stdout);
      application.exit(0);
    });
    menu.installEventFilter(&apres);
    QTimer::singleShot(0, &menu, [&] { menu.popup(QPoint(60, 60)); });
    code = application.exec();
    menu.removeEventFilter(&apres);
  }
  brevanor::ArreterModulesDuProgramme();
  return code;
}
