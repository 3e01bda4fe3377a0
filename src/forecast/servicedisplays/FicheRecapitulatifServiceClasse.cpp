/*
 * Shows a level's services as a grid of subjects by class and lets a click switch one of them. The
 * window creates the model and the grid in Entrer and destroys them in Sortir; between the two,
 * the grid keeps a reference to the model, so it must be deleted first. A level choice, a refresh
 * and an entry all go through Remplir, which reloads the box, records the level in the session and
 * lays out the window. Painting and clicking share the same cell geometry.
 */
#include "forecast/servicedisplays/FicheRecapitulatifServiceClasse.h"

#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>

#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr const char* frClasse = "TFicheAffPreparationRecapitulatifServiceClasse";
// Height of the band holding the title and the level box; Disposer starts the grid 2 pixels below
// it.
constexpr int frHauteurTitre = 28;

QString frTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// ---- The grid ----

TGrilleRecapitulatifWidget::TGrilleRecapitulatifWidget(TAffichageRecapitulatif& affichage, QWidget* parent)
    : QWidget(parent),
      Affichage(affichage),
      Active(ChargerImageRessource(TClasseGraphique::Png, "LigneActive")),
      Desactive(ChargerImageRessource(TClasseGraphique::Png, "LigneDesactive")) {}

// Class columns differ in width, so the left edge is the sum of the widths before it. Two header
// rows come above the subjects: with rows of 20, subject 3 starts at 40 + 60 = 100. Both painting
// and hit testing rely on this, so a change here moves the drawing and the clickable area
// together.
QRect TGrilleRecapitulatifWidget::RectangleCellule(std::size_t matiere, std::size_t classe) const {
  int x = TAffichageRecapitulatif::LargeurEntetes;
  for (std::size_t c = 0; c < classe; ++c) x += Affichage.LargeurClasse(c);
  return {x, HauteurLigne * 2 + HauteurLigne * static_cast<int>(matiere), Affichage.LargeurClasse(classe), HauteurLigne};
}

// Disposer uses this width to decide how much of the window the grid takes and how much is left to
// the grey panel.
int TGrilleRecapitulatifWidget::LargeurNecessaire() const {
  int x = TAffichageRecapitulatif::LargeurEntetes;
  for (std::size_t c = 0; c < Affichage.NombreClasses(); ++c) x += Affichage.LargeurClasse(c);
  return x + 1;
}

void TGrilleRecapitulatifWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const TRecapitulatifServicesClasses& r = Affichage.Recapitulatif();
  QFont gras = font();
  gras.setBold(true);
  const QColor entete(0xE0, 0xE0, 0xE0);
  const int h = HauteurLigne;
  const QRect coin(0, 0, TAffichageRecapitulatif::LargeurEntetes, 2 * h);
  p.fillRect(coin, entete);
  p.setPen(Qt::gray);
  // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, hence the -1 on
  // the right and bottom here and for the other frames.
  p.drawRect(coin.adjusted(0, 0, -1, -1));
  p.setPen(Qt::black);
  p.setFont(gras);
  p.drawText(coin.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
             frTexte("FicAffPreparationRecapitulatifServiceClasseTitreListe"));
  for (std::size_t c = 0; c < Affichage.NombreClasses(); ++c) {
    // The header is found by moving the cell of subject 0 up two rows, to y = 0. This works even
    // when there are no subjects, since the rectangle is computed without consulting them.
    const QRect col = RectangleCellule(0, c).translated(0, -2 * h);
    const QRect haut(col.x(), 0, col.width(), h);
    p.fillRect(QRect(col.x(), 0, col.width(), 2 * h), entete);
    p.setPen(Qt::gray);
    p.drawRect(QRect(col.x(), 0, col.width(), 2 * h).adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.setFont(gras);
    p.drawText(haut, Qt::AlignCenter, QString::fromStdString(r.NomClasseLigne(c)));
    p.setFont(font());
    const std::vector<std::uint8_t> genres = Affichage.GenresClasse(c);
    // The kinds sit on the second header row, after the fixed part reserved for the picture. The
    // cell texts below repeat the same offset, and the two must stay equal for the hours to fall
    // under their heading.
    for (std::size_t g = 0; g < genres.size(); ++g)
      p.drawText(QRect(col.x() + TAffichageRecapitulatif::LargeurFixe + TAffichageRecapitulatif::LargeurGenre * static_cast<int>(g),
                       h, TAffichageRecapitulatif::LargeurGenre, h),
                 Qt::AlignCenter, frTexte(TAffichageRecapitulatif::CleGenre(genres[g])));
  }
  for (std::size_t m = 0; m < Affichage.NombreMatieres(); ++m) {
    const int y = 2 * h + h * static_cast<int>(m);
    const QRect tete(0, y, TAffichageRecapitulatif::LargeurEntetes, h);
    p.setPen(Qt::gray);
    p.drawRect(tete.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.setFont(font());
    // The text stops short of the right end by LargeurMarque, where the subject's mark is drawn
    // next.
    p.drawText(tete.adjusted(4, 0, -TAffichageRecapitulatif::LargeurMarque, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromStdString(Affichage.TexteMatiere(m)));
    p.drawText(QRect(tete.right() - TAffichageRecapitulatif::LargeurMarque, y, TAffichageRecapitulatif::LargeurMarque, h),
               Qt::AlignCenter, QString::fromStdString(Affichage.MarqueMatiere(m)));
    for (std::size_t c = 0; c < Affichage.NombreClasses(); ++c) {
      const QRect cellule = RectangleCellule(m, c);
      p.setPen(Qt::gray);
      p.drawRect(cellule.adjusted(0, 0, -1, -1));
      const TCelluleRecapitulatif* s = Affichage.Cellule(m, c);
      // A subject without a service in this class keeps its empty frame.
      if (s == nullptr) continue;
      const QImage& image = s->Active ? Active : Desactive;
      // The picture is 13 pixels high and centred in the row: (20 - 13) / 2 gives 3 pixels above
      // it. If the image could not be loaded, the grey or black text still tells the state.
      if (!image.isNull())
        p.drawImage(QRect(cellule.x() + 2, cellule.y() + (h - 13) / 2, 13, 13), image);
      p.setPen(s->Active ? Qt::black : Qt::gray);
      const std::vector<std::string> textes = Affichage.TextesCellule(m, c);
      for (std::size_t g = 0; g < textes.size(); ++g)
        p.drawText(QRect(cellule.x() + TAffichageRecapitulatif::LargeurFixe + TAffichageRecapitulatif::LargeurGenre * static_cast<int>(g),
                         cellule.y(), TAffichageRecapitulatif::LargeurGenre, h),
                   Qt::AlignCenter, QString::fromStdString(textes[g]));
    }
  }
}

// Looks for the cell under the pointer with the geometry used for painting; a press on the headers
// or beyond the last cell matches none. Empty cells are reported too, leaving the decision to the
// receiver. The return right after the call matters, as the receiver may change the model these
// loops run over.
void TGrilleRecapitulatifWidget::mousePressEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  for (std::size_t m = 0; m < Affichage.NombreMatieres(); ++m)
    for (std::size_t c = 0; c < Affichage.NombreClasses(); ++c)
      if (RectangleCellule(m, c).contains(pt)) {
        if (SurClic) SurClic(m, c);
        return;
      }
}

// ---- The display ----

TFicheAffPreparationRecapitulatifServiceClasse::TFicheAffPreparationRecapitulatifServiceClasse(
    TNetBase* base, QWidget* parent, std::function<bool()> confirmerAligne)
    : TFormAffichageZOK(parent),
      PanelFond(new TBVSkinPanel(this)),
      LabelTitre(new QLabel(PanelFond)),
      ComboNiveau(new TBVbsSkinComboBox(PanelFond)),
      PanelDroitGris(new QLabel(PanelFond)),
      Base(base),
      ConfirmerAligne(std::move(confirmerAligne)) {
  // Without a question supplied by the caller, the kit's message is used, and any answer other
  // than Yes counts as a refusal.
  if (!ConfirmerAligne)
    ConfirmerAligne = [this] {
      return AfficherMessage(true, TraduireOuCle("FicServiceClassePRVAttentionServiceDansAlignement"), {}, 0, MDBYes | MDBNo,
                             this) == mrYes;
    };
  resize(700, 450);
  PanelFond->BevelOuter = bvNone;
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);
  PanelDroitGris->setAlignment(Qt::AlignCenter);
  PanelDroitGris->setAutoFillBackground(true);
  QPalette gris = PanelDroitGris->palette();
  gris.setColor(QPalette::Window, QColor(0xD4, 0xD4, 0xD4));
  PanelDroitGris->setPalette(gris);
  // Qt emits activated for a choice made by the user, not for setCurrentIndex, so Remplir can set
  // the item without coming back here. The test on Donnees covers a choice made outside Entrer and
  // Sortir, when there is no model.
  QObject::connect(ComboNiveau, QOverload<int>::of(&QComboBox::activated), this, [this](int item) {
    if (!Donnees) return;
    Donnees->ChoisirItem(item);
    NiveauRetenu = Donnees->Recapitulatif().Niveau();
    Remplir();
  });
  PanelFond->hide();
}

// Members are destroyed before the QWidget base deletes its children. Without this call the model
// would go first, leaving the grid, a child of PanelFond, with a reference to a destroyed object.
TFicheAffPreparationRecapitulatifServiceClasse::~TFicheAffPreparationRecapitulatifServiceClasse() {
  if (Entre) Sortir();
}

QWidget* TFicheAffPreparationRecapitulatifServiceClasse::ControlePrincipal() { return PanelFond; }

void TFicheAffPreparationRecapitulatifServiceClasse::Entrer() {
  Entre = true;
  // The program's consultation mode applies when the window is hosted; otherwise the public field
  // decides. The model receives the value at construction, so a later change takes effect at the
  // next Entrer.
  const bool consultation = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                                ? ApplicationKit().ModeConsultation()
                                : ConsultationHorsAffichage;
  // The level kept from the previous visit is passed on, so leaving and re-entering the display
  // returns to it.
  Donnees = std::make_unique<TAffichageRecapitulatif>(Base, consultation, NiveauRetenu);
  QString titre;
  NomAffichage(titre);
  LabelTitre->setText(titre + " - " + frTexte("FicAffPreparationRecapitulatifServiceClasseTableauRecapitulatif"));
  // A grid left by an earlier Entrer without Sortir refers to the model just replaced, so it has
  // to go before the new one is built. Deleting a null pointer does nothing.
  delete Grille;
  Grille = new TGrilleRecapitulatifWidget(*Donnees, PanelFond);
  Grille->SurClic = [this](std::size_t m, std::size_t c) {
    // Cliquer receives the question as a callback and returns whether something changed; nothing
    // is refreshed on false. The other displays are refreshed when the program hosts the window,
    // and the grid repaints in both cases.
    if (Donnees && Donnees->Cliquer(m, c, ConfirmerAligne)) {
      if (ContexteKit() != nullptr && EtatAffichages().Application != nullptr) ActualiserAffichages(false, false);
      Grille->update();
    }
  };
  Grille->show();
  PanelFond->show();
  // Comes last because it needs the model and the grid, and its layout depends on whether the grid
  // is hidden.
  Remplir();
}

// The grid goes before the model it refers to. NiveauRetenu is left as it is for the next Entrer.
void TFicheAffPreparationRecapitulatifServiceClasse::Sortir() {
  delete Grille;
  Grille = nullptr;
  Donnees.reset();
  Entre = false;
}

void TFicheAffPreparationRecapitulatifServiceClasse::Actualiser(std::uint8_t) {
  if (!Donnees) return;
  Donnees->Actualiser();
  Remplir();
}

void TFicheAffPreparationRecapitulatifServiceClasse::Remplir() {
  if (!Donnees) return;
  // Clearing and filling the box makes it emit index changes; blocking its signals keeps the
  // rebuild from passing for a choice.
  ComboNiveau->blockSignals(true);
  ComboNiveau->clear();
  for (const std::string& item : Donnees->Niveaux().Items(Base)) ComboNiveau->addItem(QString::fromStdString(item));
  ComboNiveau->setCurrentIndex(Donnees->ItemCourant());
  ComboNiveau->blockSignals(false);
  // The level is read back from the model rather than assumed, then written to the session shared
  // through the base.
  NiveauRetenu = Donnees->Recapitulatif().Niveau();
  SessionPrevision(Base).NiveauPreparation = NiveauRetenu;
  const bool vide = Donnees->Niveaux().Vide();
  PanelDroitGris->setText(vide ? frTexte("FicAffPreparationRecapitulatifServiceAucuneClasse") : QString());
  QPalette rouge = PanelDroitGris->palette();
  rouge.setColor(QPalette::WindowText, Qt::red);
  PanelDroitGris->setPalette(rouge);
  QFont gras = PanelDroitGris->font();
  gras.setBold(true);
  PanelDroitGris->setFont(gras);
  // With no class the grid is hidden and the message panel takes the full width. This must precede
  // Disposer, which tests the grid's hidden state.
  if (Grille != nullptr) Grille->setVisible(!vide);
  Disposer();
  if (Grille != nullptr) Grille->update();
}

void TFicheAffPreparationRecapitulatifServiceClasse::Placer(const TInfosDisposition& disposition, QSize taille,
                                                            const TRect& rectangle) {
  // The base call comes first so that Disposer works from the new width and height.
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  Disposer();
}

void TFicheAffPreparationRecapitulatifServiceClasse::Disposer() {
  PanelFond->setGeometry(0, 0, width(), height());
  const int largeurTitre = LabelTitre->fontMetrics().horizontalAdvance(LabelTitre->text()) + 8;
  LabelTitre->setGeometry(4, 2, largeurTitre, frHauteurTitre - 4);
  ComboNiveau->setGeometry(4 + largeurTitre + 4, 2, 160, frHauteurTitre - 4);
  const int haut = frHauteurTitre + 2;
  const int hauteur = std::max(0, height() - haut);
  int largeur = 0;
  // isHidden looks at the grid's own state, whereas isVisible would also be false while a parent
  // is not shown yet, and the grid would then get no place.
  if (Grille != nullptr && !Grille->isHidden()) {
    // In a window 700 wide, a grid needing 500 leaves 200 to the grey panel; one needing 900 is
    // cut to 700 and the panel's width becomes 0.
    largeur = std::min(width(), Grille->LargeurNecessaire());
    Grille->setGeometry(0, haut, largeur, hauteur);
  }
  PanelDroitGris->setGeometry(largeur, haut, std::max(0, width() - largeur), hauteur);
}

void EnregistrerFicheRecapitulatifServiceClasse(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(frClasse, [base] {
    TNetBase* b = base ? base() : nullptr;
    // The base is looked up at each creation, and a missing one raises an exception, because the
    // window uses its base without testing it.
    if (b == nullptr) throw std::runtime_error("récapitulatif des services sans base ouverte");
    return static_cast<QWidget*>(new TFicheAffPreparationRecapitulatifServiceClasse(b));
  });
}

void RetirerFicheRecapitulatifServiceClasse() { RetirerClasseFiche(frClasse); }

}  // namespace brevanor
