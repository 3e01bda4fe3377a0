#include "ui/coursedialogs/FicheChangementClasse.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"

namespace brevanor {

namespace {

QString Texte(const std::string& t) { return QString::fromStdString(t); }
QString Cle(const char* cle) { return Texte(TraduireOuCle(cle)); }
const QColor GrisPartition(0xE2, 0xE4, 0xE2);  // colour value 14869218 (0x00E2E4E2)

}  // namespace

TListeChangementClasse::TListeChangementClasse(TNetBase* base, TChangementClasse& modele, QWidget* parent)
    : QWidget(parent), Base(base), Modele(modele) {
  setFixedSize(Largeur, 158);
}

QFont TListeChangementClasse::PoliceLigne(std::size_t i) const {
  QFont f = font();
  if (Modele.Lignes()[i].Exclue) f.setItalic(true);
  else f.setBold(true);
  return f;
}

void TListeChangementClasse::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  QFont gras = font();
  gras.setBold(true);
  p.setFont(gras);
  p.setPen(Qt::black);
  p.drawText(QRect(0, 0, Largeur, HauteurEnTete), Qt::AlignCenter | Qt::TextWordWrap,
             Cle("FicAffChangementClassePartieDeLaClasse"));
  for (std::size_t i = 0; i < Modele.Lignes().size(); ++i) {
    const TLigneChangementClasse& l = Modele.Lignes()[i];
    const QRect r = Ligne(i);
    if (l.EstPartition()) {
      p.fillRect(r, GrisPartition);
      p.setFont(font());
      p.drawText(r.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, Texte(TPartition::GetNomFormate(Base, l.Partition, 0)));
      continue;
    }
    const QRect carre(r.left(), r.top(), r.height(), r.height());
    p.setPen(Qt::gray);
    p.drawRect(carre.adjusted(2, 2, -3, -3));
    if (l.Coche) {
      p.setPen(QPen(QColor(0, 160, 0), 2));
      p.drawLine(carre.left() + 5, carre.center().y(), carre.center().x(), carre.bottom() - 5);
      p.drawLine(carre.center().x(), carre.bottom() - 5, carre.right() - 4, carre.top() + 4);
    }
    p.setPen(Qt::black);
    p.setFont(PoliceLigne(i));
    p.drawText(r.adjusted(r.height() + 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
               Texte(TAccesPartiesDeClasse::GetNomFormate(Base, l.Partie, 0)));
  }
}

void TListeChangementClasse::mouseReleaseEvent(QMouseEvent* e) {
  const int y = e->position().toPoint().y() - HauteurEnTete;
  if (y < 0) return;
  if (Modele.Basculer(static_cast<std::size_t>(y / HauteurLigne))) update();
}

TFicheChangementClasse::TFicheChangementClasse(TNetBase* base, TChangementClasse& modele, QWidget* parent)
    : QWidget(parent) {
  setWindowTitle(Cle(modele.CleTitre().c_str()));
  auto* g = new QGridLayout(this);
  TypeEleve e;
  const bool lu = TEleve::LireArticle(base, modele.Eleve(), e);
  g->addWidget(new QLabel(Cle("FicAffChangementClasseEleve"), this), 0, 0);
  PanelNomEleve = new QLabel(lu ? Texte(NomAfficheEleve(LireTexteCourt(&e.Nom), LireTexteCourt(&e.Prenom))) : QString(), this);
  g->addWidget(PanelNomEleve, 0, 1, 1, 3);
  g->addWidget(new QLabel(Cle("FicAffChangementClasseAncienneClasse"), this), 1, 0);
  PanelAncienneClasse = new QLabel(Texte(TAccesClasses::GetNom(base, modele.AncienneClasse())), this);
  g->addWidget(PanelAncienneClasse, 1, 1);
  g->addWidget(new QLabel(Cle("FicAffChangementClasseNvleClasse"), this), 1, 2);
  PanelNouvelleClasse = new QLabel(Texte(TAccesClasses::GetNom(base, modele.NouvelleClasse())), this);
  g->addWidget(PanelNouvelleClasse, 1, 3);
  g->addWidget(new QLabel(Cle("FicAffChangementClasseGroupesAffectes"), this), 2, 0, 1, 4);
  ListePartiesAffectees = new TListeChangementClasse(base, modele, this);
  g->addWidget(ListePartiesAffectees, 3, 0, 1, 4);
  BtnCreerValider = new QPushButton(Cle("WinConstOK"), this);
  BtnCreerValider->setEnabled(!modele.LectureSeule);
  BtnAnnulerFermer = new QPushButton(Cle("WinConstAnnuler"), this);
  g->addWidget(BtnCreerValider, 4, 2);
  g->addWidget(BtnAnnulerFermer, 4, 3);
  adjustSize();
}

}  // namespace brevanor
