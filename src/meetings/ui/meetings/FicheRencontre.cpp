#include "meetings/ui/meetings/FicheRencontre.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QPainter>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"

namespace brevanor {

namespace {
constexpr int frLigne = 15, frMarge = 6, frLargeurNombre = 40;
std::unique_ptr<TFicheRencontre>& frProgramme() {
  static std::unique_ptr<TFicheRencontre> fiche;
  return fiche;
}
const char* const frTitres[NombreSectionsFicheRencontre] = {
    "FicRubriqueRencontreMatieres", "FicRubriqueRencontreProfesseurs", "FicRubriqueRencontreEleves",
    "FicRubriqueRencontreResponsables", "FicRubriqueRencontreSalles"};
}  // namespace

TFicheRencontre::TFicheRencontre(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      BoutonFermer(new TBVFlatBoutonImage(this)) {
  setObjectName("Fiche rencontre");
  setAttribute(Qt::WA_ShowWithoutActivating);
  BoutonFermer->setObjectName("BoutonFermer");
  BoutonFermer->ChargerImageBouton("CroixPourFermetureFenetre");
  BoutonFermer->resize(BoutonFermer->Face().isNull() ? QSize(16, 16) : BoutonFermer->Face().size());
  BoutonFermer->OnClick = [this] { hide(); };
  resize(260, 120);
}

void TFicheRencontre::resizeEvent(QResizeEvent*) {
  BoutonFermer->move(width() - BoutonFermer->width() - 3, 3);
}

void TFicheRencontre::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  if (QWindow* w = windowHandle()) w->startSystemMove();
}

void TFicheRencontre::Reconstruire(TNetBase* base, bool afficher) {
  const TContenuFicheRencontre& c = ContexteRencontres(base).ContenuFicheRencontre;
  const TEnTeteFicheRencontre e = EnTeteFicheRencontre(base, c);
  Titre = e.Titre;
  Duree = e.DureeVisible ? e.Duree : std::string();
  Image = e.Image;
  Contenu.clear();
  const bool plusieurs = c.Rencontres().size() > 1;
  if (!c.Rencontres().empty())
    for (std::uint8_t s = 0; s < NombreSectionsFicheRencontre; ++s) {
      const std::vector<std::uint32_t> elements = c.Elements(s);
      Contenu.push_back({TraduireOuCle(frTitres[s]), std::to_string(elements.size()), true});
      for (const std::uint32_t n : elements) {
        const std::uint32_t nombre = c.Nombre(s, n);
        Contenu.push_back({TexteElementFicheRencontre(base, s, n),
                           plusieurs || nombre > 1 ? std::to_string(nombre) : std::string(), false});
      }
    }
  resize(width(), 2 * frLigne + 2 * frMarge + static_cast<int>(Contenu.size()) * frLigne + frMarge);
  if (afficher || isVisible()) show();
  update();
}

void TFicheRencontre::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(255, 255, 238));
  p.setPen(QColor(128, 128, 128));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont f = p.font();
  f.setPointSize(8);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  int y = frMarge;
  p.drawText(QRect(frMarge, y, width() - 2 * frMarge, frLigne), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(Titre));
  y += frLigne;
  int x = frMarge;
  if (Image != nullptr) {
    DessinerImageCentree(ImageParNom(Image), p, TRect{x, y, x + 16, y + frLigne});
    x += 20;
  }
  f.setBold(false);
  p.setFont(f);
  p.drawText(QRect(x, y, width() - x - frMarge, frLigne), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(Duree));
  y += frLigne + frMarge;
  for (const TLigne& l : Contenu) {
    f.setBold(!l.EnTete);
    p.setFont(f);
    if (l.EnTete) p.fillRect(QRect(frMarge, y, width() - 2 * frMarge, frLigne), QColor(230, 230, 210));
    const QRect texte(frMarge + (l.EnTete ? 2 : 8), y, width() - 2 * frMarge - frLargeurNombre - 10, frLigne);
    p.drawText(texte, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(l.Texte));
    p.drawText(QRect(width() - frMarge - frLargeurNombre, y, frLargeurNombre - 4, frLigne), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString(l.Nombre));
    y += frLigne;
  }
}

void TFicheRencontre::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape)
    hide();
  else
    QWidget::keyPressEvent(e);
}

TFicheRencontre& FicheRencontreProgramme() {
  auto& f = frProgramme();
  if (f == nullptr) f = std::make_unique<TFicheRencontre>();
  return *f;
}

bool FicheRencontreExisteProgramme() { return frProgramme() != nullptr; }

void MasquerFicheRencontreProgramme() {
  if (frProgramme() != nullptr) frProgramme()->hide();
}

void DetruireFicheRencontreProgramme() { frProgramme().reset(); }

}  // namespace brevanor
