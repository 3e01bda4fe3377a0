#include "meetings/ui/councils/FicheConseils.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/ui/councils/models/EditionFicheConseils.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/models/InformationsFicheCours.h"
#include "ui/kit/Ressources.h"
#include "ui/resources/ModificationsListes.h"

namespace brevanor {

namespace {

constexpr int fcHauteurLigne = 15, fcGauche = 22, fcHautTitre = 4, fcHauteurEntete = 36;
std::unique_ptr<TFicheConseils> fcFiche;

QColor fcCouleur(std::uint32_t c) { return QColor(c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF); }

// The window's side of the card's changes.
struct TServicesFicheKit : IServicesEditionFicheConseils {
  TNetBase* Base;
  explicit TServicesFicheKit(TNetBase* base) : Base(base) {}
  void AvantChangement() override { CacherFicheConseils(); }
  void ApresChangement(const std::vector<std::uint32_t>& conseils) override {
    if (Base == nullptr || Base->Contexte() == nullptr) return;
    TypeOccupationConseils& o = OccupationConseilsDeBase(*Base->Contexte(), Base->GetNumero());
    const std::uint32_t session = o.Session();
    o.Initialiser(Base, session);
    for (const std::uint32_t c : conseils) o.AjouterConseil(c, false);
    o.Recalculer();
    ActualiserFicheConseils(Base);
  }
};

}  // namespace

TFicheConseils::TFicheConseils() {
  setObjectName("FicheConseils");
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  QFont police("Arial");
  police.setPixelSize(13);
  police.setBold(true);
  setFont(police);
  resize(200, 250);
}

TRect TFicheConseils::RectangleLigne(std::uint8_t rubrique, std::uint32_t ligne) const {
  if (rubrique >= HautRubriques.size()) return {};
  const int haut = HautRubriques[rubrique] + static_cast<int>(ligne) * fcHauteurLigne;
  return {fcGauche, haut, fcGauche + Largeurs.Liste, haut + fcHauteurLigne};
}

void TFicheConseils::Disposer() {
  QFont f("Arial");
  f.setPixelSize(11);
  f.setBold(true);
  const QFontMetrics m(f);
  int nom = 0;
  for (const auto& rubrique : ContenuCourant.Rubriques)
    for (const TLigneFicheConseils& l : rubrique)
      nom = std::max(nom, m.horizontalAdvance(QString::fromStdString(TexteLigneFicheConseils(Base, l, false))) + 10);
  Largeurs = CalculerLargeursFicheConseils(nom, m.horizontalAdvance(QString::fromStdString(EnteteCourant.DureeEtDate)),
                                           6, 0);
  HautListes = fcHautTitre + m.height() + 3 + fcHauteurEntete + 3;
  HautRubriques.clear();
  int y = HautListes;
  std::array<std::uint32_t, NombreRubriquesFicheConseils> lignes{};
  for (std::uint8_t r = 0; r < NombreRubriquesFicheConseils; ++r) {
    HautRubriques.push_back(y);
    lignes[r] = static_cast<std::uint32_t>(ContenuCourant.Rubriques[r].size());
    y += static_cast<int>(lignes[r]) * fcHauteurLigne + 1;
  }
  const int minimum = HauteurMinimaleFicheConseils(lignes, fcHauteurLigne, fcHauteurEntete, 0, fcHautTitre + m.height(), 9);
  setFixedWidth(Largeurs.Client + 2 * fcGauche - 34);
  setMinimumHeight(minimum);
  resize(width(), std::max(minimum, y + 12));
}

void TFicheConseils::Actualiser(TNetBase* base) {
  hide();
  Base = base;
  ContenuCourant = {};
  if (base != nullptr && base->Contexte() != nullptr)
    ContenuCourant = ContenuDeOccupation(OccupationConseilsDeBase(*base->Contexte(), base->GetNumero()));
  EnteteCourant = EnteteFicheConseils(base, ContenuCourant, false);
  Disposer();
  if (!ContenuCourant.Conseils.empty()) show();
  update();
}

void TFicheConseils::paintEvent(QPaintEvent* e) {
  TBVSkinFormRubrique::paintEvent(e);
  QPainter p(this);
  QFont titre("Arial");
  titre.setPixelSize(11);
  titre.setBold(true);
  p.setFont(titre);
  p.setPen(Qt::black);
  p.drawText(QPoint(fcGauche, fcHautTitre + QFontMetrics(titre).ascent()), QString::fromStdString(EnteteCourant.Titre));
  // The head: the duration (and the date and time of a placed council) in white.
  const QRect tete(fcGauche, HautListes - fcHauteurEntete - 3, Largeurs.Liste, fcHauteurEntete);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x40, 0x60, 0x90));
  p.drawRoundedRect(tete, 8, 8);
  QFont normal = titre;
  normal.setBold(false);
  p.setFont(normal);
  p.setPen(Qt::white);
  p.drawText(tete.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(EnteteCourant.DureeEtDate));
  const QImage plus = ImageParNom("+AjoutItem");
  for (std::uint8_t r = 0; r < NombreRubriquesFicheConseils; ++r) {
    const auto& lignes = ContenuCourant.Rubriques[r];
    for (std::uint32_t i = 0; i < lignes.size(); ++i) {
      const TLigneFicheConseils& l = lignes[i];
      const TRect c = RectangleLigne(r, i);
      const QRect q(c.Left, c.Top, c.Largeur(), c.Hauteur());
      p.setPen(QColor(0xC0, 0xC0, 0xC0));
      p.setBrush(l.EnTete() ? QColor(0xE8, 0xEE, 0xF6) : QColor(Qt::white));
      p.drawRect(q.adjusted(0, 0, -1, -1));
      const QRect marqueur(q.left(), q.top(), 18, q.height());
      if (l.EnTete()) {
        if (PlusVisible(r, ContenuCourant.NombreElements(r))) {
          if (!plus.isNull()) p.drawImage(marqueur.left() + 1, marqueur.top() + (q.height() - plus.height()) / 2, plus);
          else {
            p.setPen(Qt::darkGreen);
            p.drawText(marqueur, Qt::AlignCenter, QStringLiteral("+"));
          }
        }
      } else {
        const TMarqueurLigne m = MarqueurLigne(l);
        if (m.FondGris) p.fillRect(marqueur.adjusted(1, 1, -1, -1), fcCouleur(CouleurFondMarqueur));
        if (m.Image != TImageMarqueur::Aucune) {
          p.setPen(Qt::NoPen);
          p.setBrush(m.Image == TImageMarqueur::PointBleu ? QColor(0x20, 0x50, 0xD0) : QColor(0x90, 0x90, 0x90));
          p.drawEllipse(QPoint(marqueur.right() - 6, marqueur.center().y()), 4, 4);
        }
      }
      QFont f = normal;
      f.setBold(!l.EnTete());
      p.setFont(f);
      p.setPen(Qt::black);
      p.drawText(QRect(q.left() + 18 + 5, q.top(), Largeurs.Nom - 5, q.height()), Qt::AlignVCenter | Qt::AlignLeft,
                 QString::fromStdString(TexteLigneFicheConseils(Base, l, false)));
      const QRect compte(q.left() + 18 + Largeurs.Nom, q.top(), 41, q.height());
      if (l.EnTete())
        p.drawText(compte, Qt::AlignCenter, QString::number(ContenuCourant.NombreElements(r)));
      else if (PresenceAffichee(ContenuCourant.Conseils.size(), false))
        p.drawText(compte, Qt::AlignCenter, QString::number(l.Presence));
    }
  }
}

void TFicheConseils::Cliquer(int x, int y) {
  for (std::uint8_t r = 0; r < NombreRubriquesFicheConseils; ++r)
    for (std::uint32_t i = 0; i < ContenuCourant.Rubriques[r].size(); ++i) {
      const TRect c = RectangleLigne(r, i);
      if (!c.Contient(x, y)) continue;
      const TLigneFicheConseils l = ContenuCourant.Rubriques[r][i];
      const int colonne = x - c.Left < 18 ? 0 : 1;
      const bool consultation = Base == nullptr || TServicesModificationsListesKit().ConsultationSeule();
      if (RequeteEdition(r, colonne, l.EnTete(), ContenuCourant.Conseils.size(), consultation) ==
          TRequeteFicheConseils::BasculerObligatoire) {
        // A main teacher already mandatory stays so.
        if (r == RFC_ProfPrincipal && l.Obligatoire != 0) return;
        TServicesFicheKit services(Base);
        (void)BasculerProfesseurObligatoire(Base, ContenuCourant.Conseils, l.Element, l.Obligatoire != 0, services);
      }
      return;
    }
}

void TFicheConseils::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  for (std::uint8_t r = 0; r < NombreRubriquesFicheConseils; ++r)
    if (!ContenuCourant.Rubriques[r].empty()) {
      const TRect debut = RectangleLigne(r, 0);
      const TRect fin = RectangleLigne(r, static_cast<std::uint32_t>(ContenuCourant.Rubriques[r].size() - 1));
      if (p.y() >= debut.Top && p.y() < fin.Bottom && p.x() >= debut.Left && p.x() < debut.Right) {
        Cliquer(p.x(), p.y());
        return;
      }
    }
  const int code = CodeHitFicheCours(p.x(), p.y(), height(), TRect{});
  if (QWindow* w = windowHandle()) {
    if (code == HitFicheBas) w->startSystemResize(Qt::BottomEdge);
    else if (code == HitFicheHaut) w->startSystemResize(Qt::TopEdge);
    else w->startSystemMove();
  }
}

TFicheConseils& FicheConseilsApplication() {
  if (!fcFiche) fcFiche = std::make_unique<TFicheConseils>();
  return *fcFiche;
}

void ActualiserFicheConseils(TNetBase* base) { FicheConseilsApplication().Actualiser(base); }

void CacherFicheConseils() {
  if (fcFiche) fcFiche->hide();
}

void DetruireFicheConseils() { fcFiche.reset(); }

}  // namespace brevanor
