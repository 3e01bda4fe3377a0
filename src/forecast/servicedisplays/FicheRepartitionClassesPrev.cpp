/*
 * Shows the pupils per MEF and class as a painted grid that can be edited in place, and hosts it
 * in a display form. The grid stores no figures: it asks the model for each text while painting
 * and hands typed text back through Appliquer. Entrer builds the model and then the grid that
 * refers to it, and Sortir destroys them in the reverse order. Actualiser recomputes the model,
 * then shows either the grid or the "no MEF" label. The registration function at the end lets the
 * kit create the form by class name.
 */
#include "forecast/servicedisplays/FicheRepartitionClassesPrev.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// Registration and removal both use this key, so the two stay matched.
constexpr const char* frcClasse = "TFicheAffRepartitionClassePrev";

QString frcQ(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

// Only a reference is kept: the model must outlive the widget.
TGrilleRepartitionWidget::TGrilleRepartitionWidget(TAffichageRepartitionClassesPrev& affichage, QWidget* parent)
    : QWidget(parent), Affichage(affichage) {}

QRect TGrilleRepartitionWidget::RectangleCellule(std::size_t ligne, std::size_t colonne) const {
  return {LargeurColonne * static_cast<int>(colonne), HauteurLigne * static_cast<int>(ligne), LargeurColonne, HauteurLigne};
}

// One column is added for the names and three rows for codes, headcounts and totals, plus a pixel
// each way. With 4 MEF and 6 classes: 110 * 5 + 1 = 551 by 19 * 9 + 1 = 172.
QSize TGrilleRepartitionWidget::TailleNecessaire() const {
  return {LargeurColonne * static_cast<int>(Affichage.NombreMEF() + 1) + 1,
          HauteurLigne * static_cast<int>(Affichage.NombreClasses() + 3) + 1};
}

void TGrilleRepartitionWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  QFont gras = font();
  gras.setBold(true);
  const QColor fixe(0xE0, 0xE0, 0xE0), entete = VersQColor(JeuCouleursPredefini(0).Foncee);
  // total is the index of the last row, hence the inclusive loop: with 6 classes, rows 2 to 7 are
  // classes and row 8 the totals.
  const std::size_t classes = Affichage.NombreClasses(), total = classes + 2;
  for (std::size_t l = 0; l <= total; ++l)
    for (std::size_t k = 0; k <= Affichage.NombreMEF(); ++k) {
      const QRect r = RectangleCellule(l, k);
      QString texte;
      QColor fond = Qt::white, encre = Qt::black;
      bool enGras = false;
      // Tested before the class rows, because l - 2 would here be one past the last class.
      if (l == total) {
        fond = entete, encre = Qt::white, enGras = true;
        texte = k == 0 ? frcQ(TraduireOuCle("FicAffRepartitionClassePrevTotal")) : frcQ(Affichage.TexteTotal(k - 1));
      } else if (l == 0) {
        fond = fixe, enGras = true;
        texte = k == 0 ? QString() : frcQ(Affichage.TexteCodeMEF(k - 1));
      } else if (l == 1) {
        fond = k == 0 ? fixe : QColor(Qt::white);
        texte = k == 0 ? frcQ(TraduireOuCle("FicAffRepartitionClassePrevEffMef")) : frcQ(Affichage.TexteEffectifMEF(k - 1));
      } else if (k == 0) {
        fond = fixe, enGras = true;
        texte = frcQ(Affichage.NomClasse(l - 2));
      } else {
        texte = frcQ(Affichage.TexteCellule(l - 2, k - 1));
      }
      p.fillRect(r, fond);
      p.setPen(Qt::gray);
      // A one-pixel pen draws the right and bottom edges just outside the rectangle given, so it
      // is shrunk by one to stay in the cell.
      p.drawRect(r.adjusted(0, 0, -1, -1));
      p.setPen(encre);
      p.setFont(enGras ? gras : font());
      const bool celluleClasse = l >= 2 && l < total && k > 0;
      // A class cell's text is confined to the left half: 52 pixels of the 110, after a margin of
      // 3.
      const QRect zone = celluleClasse ? QRect(r.x() + 3, r.y(), r.width() / 2 - 3, r.height()) : r.adjusted(3, 0, -3, 0);
      p.drawText(zone, Qt::AlignVCenter | (celluleClasse || k == 0 ? Qt::AlignLeft : Qt::AlignCenter), texte);
    }
}

// Expects an editable cell: the subtractions are unsigned, so column 0 or row 0 would wrap round.
// The error and the change are reported independently, and the repaint happens in both cases.
void TGrilleRepartitionWidget::Appliquer(std::size_t ligne, std::size_t colonne, const std::string& texte) {
  std::string erreur;
  const bool fait = ligne == 1 ? Affichage.SaisirEffectifMEF(colonne - 1, texte, erreur)
                               : Affichage.SaisirEffectifClasse(ligne - 2, colonne - 1, texte, erreur);
  if (!erreur.empty() && Refus) Refus(erreur);
  if (fait && SurModification) SurModification();
  update();
}

void TGrilleRepartitionWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (Affichage.Consultation()) return;
  const QPoint pt = e->position().toPoint();
  const std::size_t ligne = static_cast<std::size_t>(std::max(0, pt.y() / HauteurLigne));
  const std::size_t colonne = static_cast<std::size_t>(std::max(0, pt.x() / LargeurColonne));
  // Leaves the headcount row and the class rows: with 6 classes, rows 1 to 7. Clicks on names,
  // codes, totals or beyond the grid end here.
  if (colonne == 0 || colonne > Affichage.NombreMEF() || ligne == 0 || ligne >= Affichage.NombreClasses() + 2) return;
  if (ligne >= 2 && !Affichage.ALien(ligne - 2, colonne - 1)) return;
  const QRect cellule = RectangleCellule(ligne, colonne);
  std::string texte = ligne == 1 ? Affichage.TexteEffectifMEF(colonne - 1) : Affichage.TexteCellule(ligne - 2, colonne - 1);
  // When set, this callback replaces the line edit, and a false return leaves the model untouched.
  if (Saisir) {
    if (Saisir(cellule, texte)) Appliquer(ligne, colonne, texte);
    return;
  }
  auto* editeur = new QLineEdit(QString::fromStdString(texte), this);
  editeur->setGeometry(cellule);
  editeur->selectAll();
  editeur->show();
  editeur->setFocus();
  // The cell is captured by row and column. Deletion is deferred because this code runs inside a
  // signal sent by the editor itself.
  QObject::connect(editeur, &QLineEdit::editingFinished, this, [this, editeur, ligne, colonne] {
    const std::string saisi = editeur->text().toStdString();
    editeur->deleteLater();
    Appliquer(ligne, colonne, saisi);
  });
}

TFicheAffRepartitionClassePrev::TFicheAffRepartitionClassePrev(TNetBase* base, QWidget* parent)
    : TFormAffichageZOK(parent),
      PanelFond(new TBVSkinPanel(this)),
      LabelTitre(new QLabel(PanelFond)),
      LabelAucunMEF(new QLabel(PanelFond)),
      Base(base) {
  resize(700, 450);
  PanelFond->BevelOuter = bvNone;
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);
  LabelAucunMEF->setText(frcQ(TraduireOuCle("FicAffRepartitionClassePrevAucunMEF")));
  LabelAucunMEF->setAlignment(Qt::AlignCenter);
  PanelFond->hide();
}

TFicheAffRepartitionClassePrev::~TFicheAffRepartitionClassePrev() {
  // Members are destroyed before QWidget deletes its children, so without this the grid would
  // briefly outlive the model it refers to.
  if (Entre) Sortir();
}

QWidget* TFicheAffRepartitionClassePrev::ControlePrincipal() { return PanelFond; }

void TFicheAffRepartitionClassePrev::Entrer() {
  Entre = true;
  // Without a kit application the public flag decides, so it has to be set before this call.
  const bool consultation = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                                ? ApplicationKit().ModeConsultation()
                                : ConsultationHorsAffichage;
  Donnees = std::make_unique<TAffichageRepartitionClassesPrev>(Base, consultation);
  QString titre;
  NomAffichage(titre);
  LabelTitre->setText(titre);
  delete Grille;
  Grille = new TGrilleRepartitionWidget(*Donnees, PanelFond);
  Grille->Refus = [this](const std::string& erreur) { (void)AfficherMessage(false, erreur, {}, 0, MDBOk, this); };
  Grille->SurModification = [] {
    if (ContexteKit() != nullptr && EtatAffichages().Application != nullptr) ActualiserAffichages(false, false);
  };
  PanelFond->show();
  Actualiser(0);
}

void TFicheAffRepartitionClassePrev::Sortir() {
  delete Grille;
  Grille = nullptr;
  Donnees.reset();
  Entre = false;
}

void TFicheAffRepartitionClassePrev::Actualiser(std::uint8_t) {
  // Model and grid exist together, between Entrer and Sortir; outside that time there is nothing
  // to refresh.
  if (!Donnees) return;
  Donnees->Actualiser();
  const bool aucun = Donnees->NombreMEF() == 0;
  Grille->setVisible(!aucun);
  LabelAucunMEF->setVisible(aucun);
  Disposer();
  Grille->update();
}

void TFicheAffRepartitionClassePrev::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  // Runs after the base has placed the form, since the layout reads the form's current size.
  Disposer();
}

void TFicheAffRepartitionClassePrev::Disposer() {
  PanelFond->setGeometry(0, 0, width(), height());
  LabelTitre->setGeometry(4, 2, std::max(0, width() - 8), 22);
  // The title ends at 2 + 22 = 24; a gap of 5 puts the content at 29.
  const int haut = 24 + 5;
  if (Grille != nullptr) {
    const QSize t = Grille->TailleNecessaire();
    // The grid takes the size it needs, cut to the room left in the form.
    Grille->setGeometry(0, haut, std::min(width(), t.width()), std::min(std::max(0, height() - haut), t.height()));
  }
  LabelAucunMEF->setGeometry(0, haut, width(), std::max(0, height() - haut));
}

void EnregistrerFicheRepartitionClassesPrev(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(frcClasse, [base] {
    // The provider is called at each creation, not at registration, so the form gets the base
    // current at that moment. No provider or a null base throws.
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("répartition des classes prévisionnelles sans base ouverte");
    return static_cast<QWidget*>(new TFicheAffRepartitionClassePrev(b));
  });
}

void RetirerFicheRepartitionClassesPrev() { RetirerClasseFiche(frcClasse); }

}  // namespace brevanor
