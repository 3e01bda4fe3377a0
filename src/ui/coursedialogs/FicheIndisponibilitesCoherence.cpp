#include "ui/coursedialogs/FicheIndisponibilitesCoherence.h"

#include "kernel/Traduire.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QPainter>

namespace brevanor {

namespace {

QColor Couleur(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace

TGrilleIndisponibilitesCoherence::TGrilleIndisponibilitesCoherence(std::uint32_t jours, std::uint32_t pasParJour,
                                                                   QWidget* parent)
    : QWidget(parent),
      Q1(jours * pasParJour, 0),
      Q2(jours * pasParJour, 0),
      Jours(jours),
      PasParJour(pasParJour),
      Pinceau(pasParJour, Q1, Q2) {
  Palette.Grille = 0xFFFFFF;
  resize(TitreLignes + static_cast<int>(jours) * LargeurColonne + 1,
         TitreColonnes + static_cast<int>(pasParJour) * HauteurLigne + 1);
}

QRect TGrilleIndisponibilitesCoherence::DemiCellule(std::uint32_t jour, std::uint32_t pas, int moitie) const {
  const int x = TitreLignes + static_cast<int>(jour) * LargeurColonne + 1;
  const int y = TitreColonnes + static_cast<int>(pas) * HauteurLigne + 1;
  const int demi = (LargeurColonne - 1) / 2;
  return moitie == 0 ? QRect(x, y, demi, HauteurLigne - 1) : QRect(x + demi, y, LargeurColonne - 1 - demi, HauteurLigne - 1);
}

void TGrilleIndisponibilitesCoherence::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.setPen(QColor(160, 160, 160));
  for (std::uint32_t j = 0; j <= Jours; ++j) {
    const int x = TitreLignes + static_cast<int>(j) * LargeurColonne;
    p.drawLine(x, TitreColonnes, x, TitreColonnes + static_cast<int>(PasParJour) * HauteurLigne);
  }
  for (std::uint32_t s = 0; s <= PasParJour; ++s) {
    const int y = TitreColonnes + static_cast<int>(s) * HauteurLigne;
    p.drawLine(TitreLignes, y, TitreLignes + static_cast<int>(Jours) * LargeurColonne, y);
  }
  for (std::uint32_t j = 0; j < Jours; ++j)
    for (std::uint32_t s = 0; s < PasParJour; ++s)
      for (int moitie = 0; moitie < 2; ++moitie) {
        const std::uint32_t place = j * PasParJour + s;
        const TPeintureDemiCellule c = PeintureDemiCellule((moitie == 0 ? Q1 : Q2)[place], ModeCours, Palette);
        const QRect r = DemiCellule(j, s, moitie);
        p.fillRect(r, Couleur(c.Fond));
        // Hatching: one diagonal line in two per colour, the colours alternating.
        if (!c.Hachures.empty()) {
          p.save();
          p.setClipRect(r);
          for (int k = -r.height(), n = 0; k < r.width(); k += 3, ++n) {
            p.setPen(Couleur(c.Hachures[static_cast<std::size_t>(n) % c.Hachures.size()]));
            p.drawLine(r.left() + k, r.bottom(), r.left() + k + r.height(), r.top());
          }
          p.restore();
        }
      }
}

bool TGrilleIndisponibilitesCoherence::Cellule(const QPoint& pt, std::uint32_t& jour, std::uint32_t& pas) const {
  const int x = pt.x() - TitreLignes, y = pt.y() - TitreColonnes;
  if (x < 0 || y < 0) return false;
  jour = static_cast<std::uint32_t>(x / LargeurColonne);
  pas = static_cast<std::uint32_t>(y / HauteurLigne);
  if (jour >= Jours) jour = Jours - 1;
  if (pas >= PasParJour) pas = PasParJour - 1;
  return Jours > 0 && PasParJour > 0;
}

void TGrilleIndisponibilitesCoherence::mousePressEvent(QMouseEvent* e) {
  std::uint32_t jour = 0, pas = 0;
  if (!Peinture || e->button() != Qt::LeftButton || Pinceau.EnCours() || !Cellule(e->pos(), jour, pas)) return;
  Pinceau.Appuyer(jour, pas, BitPeint(ModeCours, Type), Quinzaine);
  update();
}

void TGrilleIndisponibilitesCoherence::mouseMoveEvent(QMouseEvent* e) {
  std::uint32_t jour = 0, pas = 0;
  if (!Pinceau.EnCours() || !Cellule(e->pos(), jour, pas)) return;
  Pinceau.Deplacer(jour, pas);
  update();
}

void TGrilleIndisponibilitesCoherence::mouseReleaseEvent(QMouseEvent* e) {
  if (!Pinceau.EnCours() || e->button() != Qt::LeftButton) return;
  if (const auto rectangle = Pinceau.Relacher(); rectangle && Ecrire) Ecrire(*rectangle);
  update();
}

TFicheIndisponibilitesCoherence::TFicheIndisponibilitesCoherence(IContexteIndisponibilites& contexte,
                                                                 std::uint32_t jours, std::uint32_t pasParJour,
                                                                 bool avecQuinzaines, bool lectureSeule,
                                                                 QWidget* parent)
    : QWidget(parent), Contexte(contexte) {
  auto* colonne = new QVBoxLayout(this);
  auto* options = new QHBoxLayout;
  const auto bouton = [&](const char* cle) {
    auto* b = new QToolButton(this);
    b->setText(QString::fromStdString(TraduireOuCle(cle)));
    b->setCheckable(true);
    b->setEnabled(!lectureSeule);
    options->addWidget(b);
    return b;
  };
  BtnIndisponibilites = bouton("Indisponibilités");
  BtnOptionnelles = bouton("Optionnelles");
  auto* groupe = new QButtonGroup(this);
  for (auto [radio, texte] : {std::pair{&SkinRadioButtonH, "H"}, std::pair{&SkinRadioButtonQ1, "Q1"},
                              std::pair{&SkinRadioButtonQ2, "Q2"}}) {
    *radio = new QRadioButton(QString::fromStdString(TraduireOuCle(texte)), this);
    (*radio)->setVisible(avecQuinzaines);
    (*radio)->setEnabled(!lectureSeule);
    groupe->addButton(*radio);
    options->addWidget(*radio);
  }
  colonne->addLayout(options);
  GrilleRessource = new TGrilleIndisponibilitesCoherence(jours, pasParJour, this);
  GrilleRessource->setMinimumSize(GrilleRessource->size());
  GrilleRessource->Peinture = !lectureSeule;
  colonne->addWidget(GrilleRessource);
  connect(BtnIndisponibilites, &QToolButton::clicked, this, [this] { BtnIndisponibilitesClick(); });
  connect(BtnOptionnelles, &QToolButton::clicked, this, [this] { BtnOptionnellesClick(); });
  connect(groupe, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* b) { SkinRadioGroupQuinzaineClick(b); });
  Montrer();
  adjustSize();
}

void TFicheIndisponibilitesCoherence::Montrer() {
  const std::uint8_t type = Contexte.GetTypeIndisponibilite(), quinzaine = Contexte.GetQuinzaine();
  BtnIndisponibilites->setChecked(type == IndispoDure);
  BtnOptionnelles->setChecked(type == IndispoOptionnelle);
  (quinzaine == QuinzaineQ1 ? SkinRadioButtonQ1 : quinzaine == QuinzaineQ2 ? SkinRadioButtonQ2 : SkinRadioButtonH)
      ->setChecked(true);
  GrilleRessource->Type = type;
  GrilleRessource->Quinzaine = quinzaine;
}

void TFicheIndisponibilitesCoherence::BtnIndisponibilitesClick() {
  Contexte.SetTypeIndisponibilite(IndispoDure);
  Montrer();
}

void TFicheIndisponibilitesCoherence::BtnOptionnellesClick() {
  Contexte.SetTypeIndisponibilite(IndispoOptionnelle);
  Montrer();
}

void TFicheIndisponibilitesCoherence::SkinRadioGroupQuinzaineClick(QAbstractButton* bouton) {
  Contexte.SetQuinzaine(bouton == SkinRadioButtonQ1 ? QuinzaineQ1 : bouton == SkinRadioButtonQ2 ? QuinzaineQ2 : QuinzaineH);
  Montrer();
}

}  // namespace brevanor
