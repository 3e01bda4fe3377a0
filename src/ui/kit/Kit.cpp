#include "ui/kit/Kit.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QWidget>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/Debogueur.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/models/Temps.h"

namespace brevanor {

namespace {
TContexteKit* Contexte = nullptr;
}

QRect VersQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }
TRect DepuisQRect(const QRect& r) { return TRect{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

QColor VersQColor(TColor c) {
  c = CouleurRVB(c);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
TColor DepuisQColor(const QColor& c) { return TUtilitairesCouleur::Couleur(c.red(), c.green(), c.blue()); }

int PointsEnPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont PoliceKit(const QString& face, int points, bool gras) {
  QFont f(face == "Arial" || face == "System" || face.isEmpty() ? QStringLiteral("Liberation Sans") : face);
  f.setPixelSize(points < 0 ? -points : PointsEnPixels(points));
  f.setBold(gras);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

// --- Timers -------------------------------------------------------------------------------

TMinuterie::TMinuterie() {
  if (Contexte) Contexte->Minuteries.push_back(this);
  Relancer();
}

TMinuterie::~TMinuterie() {
  if (Contexte) std::erase(Contexte->Minuteries, this);
}

void TMinuterie::SetInterval(int ms) {
  Intervalle = ms;
  Relancer();
}

void TMinuterie::SetEnabled(bool actif) {
  Actif = actif;
  Relancer();
}

void TMinuterie::Relancer() {
  Horloge.reset();
  if (!Actif || Intervalle <= 0) return;
  if (Contexte && Contexte->HorlogeManuelle) {
    Echeance = Contexte->Horloge + Intervalle;
    return;
  }
  auto* t = new QTimer();
  t->setInterval(Intervalle);
  QObject::connect(t, &QTimer::timeout, [this] { Declencher(); });
  t->start();
  Horloge.reset(t);
}

void TMinuterie::Declencher() {
  if (OnTimer) ProtegerGestionnaire(OnTimer);
}

// --- Context ------------------------------------------------------------------------------

TContexteKit::TContexteKit() {
  Contexte = this;
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("System", "Liberation Sans");
  InitialiserTemps();
  const QString programme = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
  TitreApplicationMessage = programme.section('/', -1).toStdString();
  Tracer = [](const std::string& t) { platform::SortieDebogueur(t); };
  GestionnaireExceptions = [this](const std::exception& e) {
    if (Tracer) Tracer(std::string("Exception : ") + e.what());
  };
}

TContexteKit::~TContexteKit() {
  // The current waiting window goes while the kit is whole.
  EtatPatience.reset();
  for (auto* m : Minuteries) m->Horloge.reset();
  delete FantomeCourant;
  TitreApplicationMessage.clear();
  if (Contexte == this) Contexte = nullptr;
}

std::vector<TMoniteur> TContexteKit::MoniteursEcran() const {
  if (!Moniteurs.empty()) return Moniteurs;
  std::vector<TMoniteur> r;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    for (QScreen* s : QGuiApplication::screens()) r.push_back({DepuisQRect(s->geometry()), DepuisQRect(s->availableGeometry())});
  if (r.empty()) r.push_back({{0, 0, 1024, 768}, {0, 0, 1024, 768}});
  return r;
}

void TContexteKit::AvancerHorloge(std::int64_t ms) {
  const std::int64_t fin = Horloge + ms;
  for (;;) {
    TMinuterie* prochaine = nullptr;
    for (auto* m : Minuteries)
      if (m->Actif && m->Intervalle > 0 && m->Echeance <= fin && (!prochaine || m->Echeance < prochaine->Echeance))
        prochaine = m;
    if (!prochaine) break;
    Horloge = std::max(Horloge, prochaine->Echeance);
    prochaine->Echeance = Horloge + prochaine->Intervalle;
    prochaine->Declencher();
  }
  Horloge = fin;
}

TContexteKit* ContexteKit() { return Contexte; }

void ProtegerGestionnaire(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    if (Contexte && Contexte->GestionnaireExceptions) Contexte->GestionnaireExceptions(e);
  } catch (...) {
    if (Contexte && Contexte->GestionnaireExceptions) Contexte->GestionnaireExceptions(std::runtime_error("exception"));
  }
}

namespace {

class TGuetteurModal : public QObject {
 public:
  explicit TGuetteurModal(std::function<void(QWidget*)> a) : Action(std::move(a)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (w->isWindow() && w->isModal()) {
        QPointer<QWidget> cible(w);
        auto action = std::move(Action);
        qApp->removeEventFilter(this);
        deleteLater();
        QTimer::singleShot(0, [cible, action] {
          if (cible) action(cible);
        });
      }
    }
    return false;
  }
  std::function<void(QWidget*)> Action;
};

}  // namespace

void AgirSurProchaineFenetreModale(std::function<void(QWidget*)> action) {
  qApp->installEventFilter(new TGuetteurModal(std::move(action)));
}

}  // namespace brevanor
