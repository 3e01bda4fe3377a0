// A program of the kit's tests, run on an X server by MenusX11Test (tests/ui/kit/windows): it
// shows a white window, pops the kit's rounded menu up over it, and once the menu has painted,
// writes the screen as the root window holds it (argument 1, PNG) and, on standard output, a
// first line "compose C translucide T masque M" (whether the kit finds the screen composing,
// whether the menu is translucent, whether it has a window mask; each 0 or 1), then the menu's
// frame and each item's frame in screen coordinates, one "x y width height" per line, the
// menu's first.
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "app/windows/ModulesDuProgrammeGraphique.h"
#include "ui/kit/FormeFenetre.h"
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

// Whether the screen shows the menu over the white window: a compositing manager shows a window
// some time after it painted, once it has been told of the change.
bool MenuALEcran(const QImage& ecran, const QRect& menu) {
  if (!ecran.rect().contains(menu) || (ecran.pixel(menu.right() + 10, menu.top()) & 0xFFFFFFu) != 0xFFFFFFu) return false;
  int blancs = 0;
  for (int y = menu.top(); y <= menu.bottom(); ++y)
    for (int x = menu.left(); x <= menu.right(); ++x) blancs += (ecran.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
  return blancs * 2 < menu.width() * menu.height();
}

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
    // The screen is captured again until it shows the menu, for at most twenty seconds.
    const QDeadlineTimer limite(20000);
    std::function<void()> capturer = [&] {
      const QImage ecran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
      if (!MenuALEcran(ecran, menu.geometry()) && !limite.hasExpired()) {
        QTimer::singleShot(0, &menu, capturer);
        return;
      }
      if (!MenuALEcran(ecran, menu.geometry())) std::fprintf(stderr, "menu absent from the screen after 20 s\n");
      if (!ecran.save(QString::fromLocal8Bit(argv[1]))) return application.exit(1);
      std::printf("compose %d translucide %d masque %d\n", brevanor::EcranCompose() ? 1 : 0,
                  menu.testAttribute(Qt::WA_TranslucentBackground) ? 1 : 0, menu.mask().isEmpty() ? 0 : 1);
      Ecrire(menu.geometry());
      for (QAction* a : menu.actions()) Ecrire(menu.actionGeometry(a).translated(menu.geometry().topLeft()));
      std::fflush(stdout);
      application.exit(0);
    };
    TApresPeinture apres(capturer);
    menu.installEventFilter(&apres);
    QTimer::singleShot(0, &menu, [&] { menu.popup(QPoint(60, 60)); });
    code = application.exec();
    menu.removeEventFilter(&apres);
  }
  brevanor::ArreterModulesDuProgramme();
  return code;
}
