/*
 * Shows forecast services as a grid of subjects by classes and lets the user align them, edit them
 * and assign teachers. TFicheAlignementClasse owns the list model and builds a
 * TGrilleAlignementWidget over it in Entrer; both read the same TListeAlignement, so grid and
 * buttons follow one selection. A click changes the model, then SurChangement brings control back
 * to MettreAJour, which recomputes captions, enabled states and layout. Actions go to the model
 * with an IDialoguesListeAlignement, through which it asks questions and opens dialogs such as
 * TFicheAlignement. The grid refers to the model without owning it, so it must be deleted first,
 * as Sortir does.
 */
#include "forecast/servicedisplays/FicheAlignementClasse.h"

#include <initializer_list>

#include "forecast/servicedisplays/FicheAffectationProfesseur.h"
#include "forecast/servicedisplays/FicheAffichageServices.h"
#include "forecast/servicedisplays/FicheImpPreparationRecapitulatifServiceClasse.h"
#include "forecast/servicedisplays/FicheImpPreparationAlignement.h"
#include "forecast/servicedisplays/FicheCoutStructurePRV.h"
#include "forecast/servicedisplays/FicheImpPreparationServiceClasse.h"
#include "forecast/servicedisplays/FicheRecapitulatifServiceClasse.h"
#include "forecast/servicedisplays/FicheRepartitionClassesPrev.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QScreen>
#include <QPainter>
#include <stdexcept>

#include "app/windows/ApplicationZOK.h"
#include "core/objects/Duree.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/CouleursAlignements.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/SelectionDialogue.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/displays/ChoixRessources.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/DialogueCouleur.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/ChoixEleveClasses.h"

namespace brevanor {

namespace {

// Key under which the form class is registered and later removed; both calls must use the same
// string.
constexpr const char* facClasse = "TFicheAlignementClasse";

QString facTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The "no colour" value is tested before the conversion because it is a marker, not a colour to
// draw; such boxes get a white background.
QColor facFond(std::uint32_t couleur) {
  return couleur == CouleurAucuneAlignementPrevisionnel ? QColor(Qt::white) : VersQColor(static_cast<TColor>(couleur));
}
// Must treat the marker as facFond does: black goes with its white background, and any other
// colour gets a text colour computed to contrast with it.
QColor facTexteSur(std::uint32_t couleur) {
  return couleur == CouleurAucuneAlignementPrevisionnel ? QColor(Qt::black)
                                                        : VersQColor(CouleurTexteContrastee(static_cast<TColor>(couleur)));
}

// The kit's messages, pickers and the alignment dialog.
class TDialoguesAlignementKit : public IDialoguesListeAlignement {
 public:
  TDialoguesAlignementKit(TNetBase* base, QWidget* fenetre) : Base(base), Fenetre(fenetre) {}
  // Only Yes counts as agreement; any other result, including No, returns false.
  bool Question(const std::string& texte) override {
    return AfficherMessage(true, texte, {}, 0, MDBYes | MDBNo, Fenetre) == mrYes;
  }
  void Message(const std::string& texte) override { (void)AfficherMessage(false, texte, {}, 0, MDBOk, Fenetre); }
  // The pickers are handed to the dialog as callbacks that capture this object. That holds because
  // fiche is local and exec blocks until it closes, so no callback outlives the call.
  bool Dialogue(TDialogueAlignement& dialogue) override {
    TFicheAlignement fiche(dialogue, Fenetre);
    fiche.ChoisirProfesseurs = [this](std::vector<std::uint32_t>& p) {
      return ChoisirProfesseursAffectation(Base, p, "FicAlignementProfesseurs", "FicAlignementAnnuler");
    };
    fiche.ChoisirMatieres = [this] { return ChoisirMatieresKit(); };
    // The caller's colour is written only after the colour dialog is accepted. On a cancel it
    // keeps its value and false is returned.
    fiche.ChoisirCouleur = [](std::uint32_t& couleur) {
      TBVbsSkinColorDialog d;
      d.Color = static_cast<TColor>(couleur);
      if (!d.Executer(nullptr)) return false;
      couleur = static_cast<std::uint32_t>(d.Color);
      return true;
    };
    return fiche.exec() == QDialog::Accepted;
  }
  bool AffectationProfesseurs(TDialogueAlignement& affectation) override {
    TFicheAffectationProfesseur fiche(affectation, Fenetre);
    fiche.ChoisirProfesseurs = [this](std::vector<std::uint32_t>& p) { return ChoisirProfesseurs(p); };
    return fiche.exec() == QDialog::Accepted;
  }
  bool ChoisirProfesseurs(std::vector<std::uint32_t>& professeurs) override {
    return ChoisirProfesseursAffectation(Base, professeurs, "FicAffectationProfesseurProfesseurs",
                                         "FicAffectationProfesseurAnnuler");
  }
  // An empty result means either a cancelled dialog or one accepted with nothing chosen; the
  // caller cannot tell them apart.
  std::vector<std::uint32_t> ChoisirClasses() override {
    std::vector<std::uint32_t> classes;
    const TLegendeChoixClasses legende{QString::fromStdString(TraduireOuCle("FicBesoinClasseSelectionner")),
                                       QString::fromStdString(TraduireOuCle("FicBesoinClasseFermer"))};
    if (!brevanor::ChoisirClasses(Base, false, true, &classes, nullptr, legende)) return {};
    return classes;
  }
  void SousPatience(const std::string& texte, const std::function<void()>& travail) override {
    ExecuterAvecPatience(QString::fromStdString(texte), travail);
  }
  void AfficherListeCours() override {
    // ApplicationKit() is called only once the context and the application are known to exist. The
    // cast gives null for another kind of application, and the request is then dropped silently.
    auto* zok = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                    ? dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&ApplicationKit())
                    : nullptr;
    if (zok != nullptr) (void)zok->ActiverAffichage(zok->CleGroupeDeTravail("ZOK", "COURS", "LISTE"), "COURS", false, "LISTE");
  }
  // The subjects' selection dialog, beside a rectangle 110 by 300 at a third of the screen's
  // width and two thirds of its height.
  std::vector<std::uint32_t> ChoisirMatieresKit() {
    std::vector<std::uint32_t> choisies;
    TSessionSelection session;
    TSourceSelectionBase source(Base);
    // Declared after session and source, so it is destroyed before them: the dialog is created on
    // both and must not outlive them.
    std::unique_ptr<TFicheSelection> f(TFicheSelection::Creer(session, source));
    f->hide();
    f->Preparer(SelectionMatieres, 0, false, false, false);
    // Without a primary screen, a size of 1024 by 768 keeps the placement computable.
    const QRect ecran = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->geometry()
                                                                      : QRect(0, 0, 1024, 768);
    // On a 1920 by 1080 screen this gives x = 640 and y = 720, so the anchor rectangle runs to 750
    // and 1020.
    const int x = ecran.width() / 3, y = ecran.height() * 2 / 3;
    const TRect ancre{x, y, x + 110, y + 300};
    // Any result other than 1 returns the still empty vector, as does a dialog that has no
    // selection list.
    if (f->Executer(ancre, f->NombreLignesListe(), {}, {}, false, 0) != 1 || f->ListeSelection == nullptr) return choisies;
    // Selected lines are counted from 1, hence the inclusive bound. Each one moves the session's
    // list to its row before the number is read there; a row that cannot be reached is skipped.
    for (int i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i)
      if (session.Liste.AllerALigne(f->ListeSelection->LigneSelectionnee(i)) && session.Liste.Courante() != nullptr)
        choisies.push_back(session.Liste.Courante()->Numero);
    return choisies;
  }

 private:
  TNetBase* Base;
  QWidget* Fenetre;
};

}  // namespace

// ---- The grid ----

TGrilleAlignementWidget::TGrilleAlignementWidget(TNetBase* base, TListeAlignement& liste, QWidget* parent)
    : QWidget(parent),
      BarreHorizontale(new QScrollBar(Qt::Horizontal, this)),
      BarreVerticale(new QScrollBar(Qt::Vertical, this)),
      Base(base),
      Liste(liste) {
  setAutoFillBackground(false);
  // The two scroll positions live in different places: the left column in the list model, the top
  // row in this widget's Haut. The lower bound of 0 protects the conversion to an unsigned type,
  // where -1 would become a huge index.
  QObject::connect(BarreHorizontale, &QScrollBar::valueChanged, this, [this](int v) {
    Liste.DefinirColonneGauche(static_cast<std::size_t>(std::max(v, 0)));
    update();
  });
  QObject::connect(BarreVerticale, &QScrollBar::valueChanged, this, [this](int v) {
    Haut = static_cast<std::size_t>(std::max(v, 0));
    update();
  });
  Ajuster();
}

// Counts whole columns only. The vertical bar's width is always deducted because Ajuster keeps
// that bar shown, and the minimum of 1 keeps a very narrow widget scrollable.
int TGrilleAlignementWidget::ColonnesVisibles() const {
  const int barre = BarreVerticale->sizeHint().width();
  return std::max(1, (width() - barre - LargeurMatieres) / LargeurClasse);
}

// isVisibleTo answers for the bar's own state even while the form is not on screen yet; isVisible
// would say false then and the area would be too tall.
QRect TGrilleAlignementWidget::ZoneDonnees() const {
  const int bas = BarreHorizontale->isVisibleTo(this) ? BarreHorizontale->sizeHint().height() : 0;
  return {0, 0, std::max(0, width() - BarreVerticale->sizeHint().width()), std::max(0, height() - bas)};
}

// Brings both scroll bars and both scroll positions back in line with the grid's size and the
// widget's size. It must run after either changes. For example, with 10 classes and 6 visible
// columns the range is 0 to 4, so a left column of 7 falls back to 4.
void TGrilleAlignementWidget::Ajuster() {
  const TGrilleAlignement& g = Liste.Grille();
  const int barreV = BarreVerticale->sizeHint().width(), barreH = BarreHorizontale->sizeHint().height();
  const int colonnes = static_cast<int>(g.Classes.size()), visibles = ColonnesVisibles();
  const bool horizontale = colonnes > visibles;
  const int hauteur = height() - (horizontale ? barreH : 0);
  // One row's height is taken off for the class headers, which do not scroll.
  const int lignes = static_cast<int>(g.Lignes.size()), lignesVisibles = std::max(1, hauteur / HauteurLigne - 1);
  // setRange and setValue would otherwise emit valueChanged halfway through, and the connected
  // handlers would overwrite the left column or Haut with an intermediate value.
  const QSignalBlocker bh(BarreHorizontale), bv(BarreVerticale);
  BarreHorizontale->setVisible(horizontale);
  BarreHorizontale->setGeometry(0, height() - barreH, std::max(0, width() - barreV), barreH);
  BarreHorizontale->setRange(0, std::max(0, colonnes - visibles));
  BarreHorizontale->setPageStep(visibles);
  // The list's left column, within what can be scrolled.
  Liste.DefinirColonneGauche(std::min<std::size_t>(Liste.ColonneGauche(), static_cast<std::size_t>(BarreHorizontale->maximum())));
  BarreHorizontale->setValue(static_cast<int>(Liste.ColonneGauche()));
  BarreVerticale->setGeometry(width() - barreV, 0, barreV, std::max(0, hauteur));
  BarreVerticale->setRange(0, std::max(0, lignes - lignesVisibles));
  BarreVerticale->setPageStep(lignesVisibles);
  // Haut may point past the end after the list has shrunk or the widget has grown, so it is
  // limited to the new maximum before it is given to the bar.
  Haut = std::min<std::size_t>(Haut, static_cast<std::size_t>(BarreVerticale->maximum()));
  BarreVerticale->setValue(static_cast<int>(Haut));
  // The bar is greyed instead of hidden when all rows fit, so the width left for columns does not
  // change with the number of rows.
  BarreVerticale->setEnabled(BarreVerticale->maximum() > 0);
  BarreVerticale->show();
}

void TGrilleAlignementWidget::resizeEvent(QResizeEvent*) { Ajuster(); }

// Each event moves by one row, or one column with Shift, whatever the size of the delta; a purely
// horizontal movement gives a step of 0. The bar keeps the value within its range, and its
// valueChanged handler does the scrolling.
void TGrilleAlignementWidget::wheelEvent(QWheelEvent* e) {
  const int pas = e->angleDelta().y() > 0 ? -1 : e->angleDelta().y() < 0 ? 1 : 0;
  if ((e->modifiers() & Qt::ShiftModifier) != 0)
    BarreHorizontale->setValue(BarreHorizontale->value() + pas);
  else
    BarreVerticale->setValue(BarreVerticale->value() + pas);
}

// Falls back to the small size when there is no context or application to ask. paintEvent takes
// one point less for teachers' names, so they are drawn at 6 or 7.
int TGrilleAlignementWidget::TaillePolice() const {
  const bool grandes = ContexteKit() != nullptr && EtatAffichages().Application != nullptr &&
                       EtatAffichages().Application->GrandesPolices();
  return grandes ? 8 : 7;
}

// Shared by painting and hit testing, so a click always falls on the box as drawn. A cell's boxes
// split its width evenly, and an empty cell counts as one box, which lets the headers use box 0 to
// find their column.
QRect TGrilleAlignementWidget::RectangleBoite(std::size_t ligne, std::size_t colonne, std::size_t boite) const {
  const std::size_t n = std::max<std::size_t>(Liste.Cellule(ligne, colonne).size(), 1);
  // The operands are made signed before subtracting: a column scrolled off to the left must give a
  // negative offset, not an unsigned wraparound. The row below is handled the same way.
  const int gauche = LargeurMatieres + (static_cast<int>(colonne) - static_cast<int>(Liste.ColonneGauche())) * LargeurClasse;
  const int haut = HauteurLigne * (static_cast<int>(ligne) - static_cast<int>(Haut) + 1);
  const int largeur = LargeurClasse / static_cast<int>(n);
  const int x = gauche + largeur * static_cast<int>(boite);
  // The last box takes what the integer division leaves over. In a column 100 pixels wide, three
  // boxes get 33, 33 and 34, so no gap stays at the right edge.
  const int w = boite + 1 == n ? gauche + LargeurClasse - x : largeur;
  return {x, haut, w, HauteurLigne};
}

// Turns a point into absolute grid indexes by adding the scroll positions. The outputs may already
// be written when it returns false, so callers must test the result before using them.
bool TGrilleAlignementWidget::CelluleSous(QPoint pt, std::size_t& ligne, std::size_t& colonne) const {
  const TGrilleAlignement& g = Liste.Grille();
  // Rejecting the header row here also matters for the row computation: y / HauteurLigne would be
  // 0 there, and the -1 would wrap when made unsigned.
  if (!ZoneDonnees().contains(pt) || pt.x() < LargeurMatieres || pt.y() < HauteurLigne) return false;
  colonne = Liste.ColonneGauche() + static_cast<std::size_t>((pt.x() - LargeurMatieres) / LargeurClasse);
  ligne = Haut + static_cast<std::size_t>(pt.y() / HauteurLigne - 1);
  return ligne < g.Lignes.size() && colonne < g.Classes.size();
}

// Draws only the rows and columns in view. The clip is changed several times so that the sort
// corner, the headers, the subjects' column and the cells cannot spill into one another.
void TGrilleAlignementWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect zone = ZoneDonnees();
  p.fillRect(rect(), Qt::white);
  p.setClipRect(zone);
  const TGrilleAlignement& g = Liste.Grille();
  QFont gras = font();
  gras.setBold(true);
  const bool professeurs = Liste.ModeListe() == TModeListeAlignement::Professeurs;
  const QFont police = PoliceKit(QStringLiteral("Arial"), TaillePolice());
  const QFont policeNoms = PoliceKit(QStringLiteral("Arial"), TaillePolice() - 1);
  const std::size_t gauche = Liste.ColonneGauche();
  // One column more than the whole ones, so that a partly visible last column is painted too; the
  // clip cuts it off.
  const std::size_t fin = std::min(g.Classes.size(), gauche + static_cast<std::size_t>(ColonnesVisibles()) + 1);
  // The header's height is not deducted here, unlike in Ajuster, which leaves one extra row to
  // fill the partial space at the bottom.
  const std::size_t lignesVisibles = static_cast<std::size_t>(std::max(1, zone.height() / HauteurLigne));
  const std::size_t bas = std::min(g.Lignes.size(), Haut + lignesVisibles);
  p.setPen(Qt::black);
  p.setFont(gras);
  // The sort mark, then the family of the sort or the subjects' title.
  const QImage tri = ChargerImageRessource(TClasseGraphique::Png, "+AjoutItem");
  // Without the image no room is reserved and the title starts at the left edge.
  const int marque = tri.isNull() ? 0 : 16;
  if (!tri.isNull()) p.drawImage(QRect(2, (HauteurLigne - 14) / 2, 14, 14), tri);
  p.drawText(QRect(2 + marque, 0, LargeurMatieres - 4 - marque, HauteurLigne), Qt::AlignVCenter | Qt::AlignLeft,
             QString::fromStdString(Liste.TexteEnteteMatieres()));
  // The class headers and the cells scroll beside the subjects' column and under the headers.
  p.setClipRect(zone.intersected(QRect(LargeurMatieres, 0, zone.width(), HauteurLigne)));
  for (std::size_t c = gauche; c < fin; ++c)
    p.drawText(QRect(RectangleBoite(0, c, 0).left(), 0, LargeurClasse, HauteurLigne), Qt::AlignCenter,
               QString::fromStdString(TAccesClasses::GetNom(Base, g.Classes[c])));
  for (std::size_t l = Haut; l < bas; ++l) {
    const TLigneGrilleAlignement& ligne = g.Lignes[l];
    const int haut = HauteurLigne * static_cast<int>(l - Haut + 1);
    // Set again for each row because the cells of the previous row left the clip on the data area.
    p.setClipRect(zone.intersected(QRect(0, HauteurLigne, LargeurMatieres, zone.height())));
    p.setFont(font());
    p.setPen(Qt::black);
    p.drawText(QRect(2, haut, LargeurMatieres - 4, HauteurLigne), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromStdString(TMatiere::LibelleDe(Base, ligne.Matiere)));
    p.setClipRect(zone.intersected(QRect(LargeurMatieres, HauteurLigne, zone.width(), zone.height())));
    // A row may hold fewer cells than there are classes, so its own size limits the loop as well.
    for (std::size_t c = gauche; c < std::min(fin, ligne.Cellules.size()); ++c)
      for (std::size_t b = 0; b < ligne.Cellules[c].size(); ++b) {
        const std::uint32_t service = ligne.Cellules[c][b];
        const std::uint32_t couleur = ligne.Couleurs[c][b];
        const QRect r = RectangleBoite(l, c, b);
        p.fillRect(r, facFond(couleur));
        p.setPen(Qt::gray);
        // A one pixel outline covers one pixel more than the rectangle's width and height, so the
        // rectangle is reduced to keep the line inside the box.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // The selection is looked up by service number, not by position, so a service present in
        // several boxes is framed in each of them. The frame uses the contrasting text colour to
        // stay visible on any background.
        if (Liste.Selection().count(service) != 0) {
          p.setPen(QPen(facTexteSur(couleur), 2));
          p.drawRect(r.adjusted(2, 2, -3, -3));
        }
        // Hours centred; teachers' names from the top left, one point smaller ("-" centred).
        const QString texte = QString::fromStdString(Liste.TexteBoite(service));
        const bool noms = professeurs && texte != QStringLiteral("-");
        p.setPen(facTexteSur(couleur));
        p.setFont(noms ? policeNoms : police);
        // QRect's right edge is the last pixel inside, whereas this rectangle's right edge lies
        // one past it, hence the +1. Names wrap from the top left, while hours and the dash are
        // centred.
        DessinerTexteCelluleSansFond(p, {r.left(), r.top() + 2, r.right() + 1, r.bottom() - 1}, 2, 0, texte,
                                     static_cast<int>(noms ? DT_WORDBREAK | DT_NOPREFIX
                                                           : DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX));
        TypeServicePrevisionnel s;
        // A service that cannot be read keeps its box and text but gets no corner marks.
        if (!LireServicePrevisionnel(Base, service, s)) continue;
        // The marks show which kinds of hours the service has: a triangle at the top right for
        // DureeDedoublee, a square at the bottom right for DureeReduite. Black means that kind is
        // the only one, grey that it is mixed with others. With DureeClasse 0, DureeDedoublee 1
        // and DureeReduite 0 the triangle is black; with DureeClasse 2 it turns grey.
        const bool autres = TDuree::Superieur(TDuree(s.DureeClasse), 0.0);
        if (TDuree::Superieur(TDuree(s.DureeDedoublee), 0.0)) {
          const QPoint t[3] = {{r.right() - 10, r.top()}, {r.right() - 1, r.top()}, {r.right() - 1, r.top() + 9}};
          p.setPen(Qt::white);
          p.setBrush(autres || TDuree::Superieur(TDuree(s.DureeReduite), 0.0) ? Qt::gray : Qt::black);
          p.drawPolygon(t, 3);
          p.setBrush(Qt::NoBrush);
        }
        if (TDuree::Superieur(TDuree(s.DureeReduite), 0.0))
          p.fillRect(QRect(r.right() - 9, r.bottom() - 9, 9, 9),
                     autres || TDuree::Superieur(TDuree(s.DureeDedoublee), 0.0) ? Qt::gray : Qt::black);
      }
  }
}

void TGrilleAlignementWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint pt = e->position().toPoint();
  // The corner above the subjects and left of the classes acts as the sort button and never
  // selects a service.
  if (pt.x() < LargeurMatieres && pt.y() < HauteurLigne) {
    const std::vector<std::string> items = Liste.ItemsTri();
    const int coche = Liste.ItemTri();
    int choix = -1;
    // When this callback is set it replaces the popup menu; it must return the item's index, or a
    // negative number for no choice.
    if (ChoisirTri) {
      choix = ChoisirTri(items, coche, pt);
    } else {
      QMenu menu(this);
      for (std::size_t i = 0; i < items.size(); ++i) {
        QAction* a = menu.addAction(QString::fromStdString(items[i]));
        a->setCheckable(true);
        a->setChecked(static_cast<int>(i) == coche);
        a->setData(static_cast<int>(i));
      }
      // A menu closed without a choice returns null, so choix stays at -1 and the sort is left
      // alone.
      if (QAction* a = menu.exec(mapToGlobal(pt))) choix = a->data().toInt();
    }
    if (choix >= 0) {
      // A new sort may change the rows, so the bars are adjusted before the repaint and before the
      // form is told.
      Liste.ChoisirTri(choix);
      Ajuster();
      update();
      if (SurChangement) SurChangement();
    }
    return;
  }
  std::size_t ligne = 0, colonne = 0;
  if (!CelluleSous(pt, ligne, colonne)) return;
  const std::size_t n = Liste.Cellule(ligne, colonne).size();
  // The click goes to the one box under the pointer. An empty cell has no boxes, so nothing is
  // passed to the model, but the repaint and the notification still take place.
  for (std::size_t b = 0; b < n; ++b)
    if (RectangleBoite(ligne, colonne, b).contains(pt)) {
      Liste.Cliquer(ligne, colonne, b, (e->modifiers() & Qt::ControlModifier) != 0);
      break;
    }
  update();
  if (SurChangement) SurChangement();
}

// Needs no cell to pass on: the first press of the double click has already gone through
// mousePressEvent and updated the selection, which the edit then works on.
void TGrilleAlignementWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  std::size_t ligne = 0, colonne = 0;
  if (e->button() == Qt::LeftButton && CelluleSous(e->position().toPoint(), ligne, colonne) && SurEdition) SurEdition();
}

// ---- The dialog ----

namespace {
// Widths and titles share their indexes: subject, class, duration, teachers. Painting and hit
// testing both add up these widths, so the two arrays must keep the same order.
constexpr int fadLargeurs[4] = {120, 80, 80, 160};
constexpr const char* fadTitres[4] = {"FicAlignementMatiere", "FicAlignementClasse", "FicAlignementDuree",
                                      "FicAlignementProfesseurs"};
// fadBas is the band below the rows. It holds the subject line at 4 pixels from its top, the
// colour line at 26 and the buttons at 58.
constexpr int fadHauteur = 19, fadBas = 90;
// The colour panel, on the second line below the rows.
constexpr int fadXCouleur = 170, fadLargeurCouleur = 40;
}  // namespace

// Keeps a reference to the caller's dialogue object, which must outlive the form. Changes to the
// colour, subject, rows and teachers go to that object at once; accepting or rejecting only
// decides the result of exec.
TFicheAlignement::TFicheAlignement(TDialogueAlignement& dialogue, QWidget* parent)
    : QDialog(parent),
      BtnValider(new TBVbsSkinButton(this)),
      BtnAnnuler(new TBVbsSkinButton(this)),
      BtnEnlever(new TBVbsSkinButton(this)),
      Dialogue(dialogue) {
  setWindowTitle(QStringLiteral("Alignement des classes"));
  setModal(true);
  const int largeur = fadLargeurs[0] + fadLargeurs[1] + fadLargeurs[2] + fadLargeurs[3];
  const int lignes = static_cast<int>(Dialogue.LignesGardees().size());
  // One row is added for the titles: with 3 kept rows the height is 19 * 4 + 90 = 166, for a width
  // of 440.
  resize(largeur, fadHauteur * (lignes + 1) + fadBas);
  BtnValider->SetCaption(QStringLiteral("Valider"));
  BtnAnnuler->SetCaption(QStringLiteral("Annuler"));
  BtnEnlever->SetCaption(QStringLiteral("Enlever de l'alignement"));
  BtnEnlever->setEnabled(false);
  const int y = height() - 32;
  // The buttons are laid out from the right edge inwards. At a width of 440 they start at 276, 192
  // and 108, and they are placed only here, not on a resize.
  BtnEnlever->setGeometry(width() - 4 - 160, y, 160, 25);
  BtnAnnuler->setGeometry(width() - 4 - 160 - 4 - 80, y, 80, 25);
  BtnValider->setGeometry(width() - 4 - 160 - 4 - 80 - 4 - 80, y, 80, 25);
  BtnValider->OnClick = [this](QWidget*) { accept(); };
  BtnAnnuler->OnClick = [this](QWidget*) { reject(); };
  BtnEnlever->OnClick = [this](QWidget*) {
    // Removal works on exactly one row. The selection holds positions in the kept rows, which may
    // designate other rows after a removal, so it is emptied straight afterwards.
    if (LignesChoisies.size() != 1) return;
    Dialogue.Enlever(static_cast<std::size_t>(*LignesChoisies.begin()));
    LignesChoisies.clear();
    BtnEnlever->setEnabled(false);
    update();
  };
}

void TFicheAlignement::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  QFont gras = font();
  gras.setBold(true);
  int x = 0;
  p.setFont(gras);
  for (int c = 0; c < 4; ++c) {
    p.drawText(QRect(x, 0, fadLargeurs[c], fadHauteur), Qt::AlignCenter, facTexte(fadTitres[c]));
    x += fadLargeurs[c];
  }
  p.setFont(font());
  const std::vector<const TDialogueAlignement::TLigne*> lignes = Dialogue.LignesGardees();
  // The base is read through the dialog's services; names come from its rows.
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const int haut = fadHauteur * static_cast<int>(i + 1);
    const QRect r(0, haut, width(), fadHauteur);
    const bool choisie = LignesChoisies.count(static_cast<int>(i)) != 0;
    p.fillRect(r, choisie ? QColor(Qt::darkBlue) : QColor(Qt::white));
    p.setPen(choisie ? Qt::white : Qt::black);
    const std::vector<std::string> textes = Dialogue.TextesLigne(*lignes[i]);
    x = 0;
    for (int c = 0; c < 4; ++c) {
      // Subject and teachers belong to the whole group and are written on its first row only. In a
      // group of 3, the rows with RangGroupe 2 and 3 leave these two columns blank.
      const bool fusion = (c == 0 || c == 3) && lignes[i]->RangGroupe > 1;
      if (!fusion) {
        // The red pen needs no reset: teachers are the last column, and the pen is set again for
        // the separator and for the next row.
        if (c == 3 && textes[3].empty()) p.setPen(Qt::red);
        p.drawText(QRect(x + 2, haut, fadLargeurs[c] - 4, fadHauteur),
                   (c == 2 ? Qt::AlignCenter : Qt::AlignVCenter | Qt::AlignLeft) | Qt::TextWordWrap,
                   QString::fromStdString(c == 3 && textes[3].empty() ? TraduireOuCle("WinProfesseur/NomProfNonDesigné")
                                                                     : textes[c]));
      }
      x += fadLargeurs[c];
    }
    p.setPen(Qt::lightGray);
    p.drawLine(0, haut + fadHauteur - 1, width(), haut + fadHauteur - 1);
  }
  const int y = height() - fadBas + 4;
  p.setPen(Qt::black);
  p.drawText(QRect(4, y, fadXCouleur - 8, fadHauteur), Qt::AlignVCenter, QStringLiteral("Matière générique :"));
  p.drawText(RectangleMatiere(), Qt::AlignVCenter, QString::fromStdString(Dialogue.TexteMatiere()));
  p.drawText(QRect(4, y + 22, fadXCouleur - 8, fadHauteur), Qt::AlignVCenter, QStringLiteral("Couleur de l'alignement : "));
  p.fillRect(RectangleCouleur(), facFond(Dialogue.Couleur));
  p.setPen(Qt::gray);
  p.drawRect(RectangleCouleur().adjusted(0, 0, -1, -1));
}

// Used both to paint the panel and to detect the double click on it, so the two cannot drift
// apart.
QRect TFicheAlignement::RectangleCouleur() const {
  return {fadXCouleur, height() - fadBas + 4 + 22, fadLargeurCouleur, fadHauteur};
}

// At a width of 440 it starts at 130 and is 306 wide, which ends 4 pixels before the right edge.
QRect TFicheAlignement::RectangleMatiere() const {
  return {fadXCouleur - 40, height() - fadBas + 4, std::max(0, width() - fadXCouleur + 36), fadHauteur};
}

void TFicheAlignement::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  if (RectangleCouleur().contains(pt)) {
    // The picker works on a copy, so the dialogue's colour changes only when the choice is
    // confirmed.
    std::uint32_t couleur = Dialogue.Couleur;
    if (ChoisirCouleur && ChoisirCouleur(couleur)) Dialogue.Couleur = couleur;
    update();
    return;
  }
  if (RectangleMatiere().contains(pt)) {
    const std::vector<std::uint32_t> matieres = ChoisirMatieres ? ChoisirMatieres() : std::vector<std::uint32_t>{};
    // Several subjects may come back, but only the first is kept; an empty choice leaves the
    // current subject in place.
    if (!matieres.empty()) Dialogue.Matiere = matieres.front();
    update();
    return;
  }
  const std::vector<const TDialogueAlignement::TLigne*> lignes = Dialogue.LignesGardees();
  const int ligne = pt.y() / fadHauteur - 1;
  const int xProfesseurs = fadLargeurs[0] + fadLargeurs[1] + fadLargeurs[2];
  // Only the teachers' column of an existing row reacts. The title row has to be excluded by its
  // y, since it yields row -1, which the upper bound alone would let through.
  if (pt.y() < fadHauteur || ligne >= static_cast<int>(lignes.size()) || pt.x() < xProfesseurs) return;
  // The rows of the group selected, then its teachers chosen.
  const TDialogueAlignement::TLigne& choisie = *lignes[static_cast<std::size_t>(ligne)];
  LignesChoisies.clear();
  // Goes back to the group's first row from the rank, which starts at 1. Double-clicking row 4
  // with RangGroupe 2 and TailleGroupe 3 selects rows 3, 4 and 5.
  for (int k = 0; k < choisie.TailleGroupe; ++k) LignesChoisies.insert(ligne - (choisie.RangGroupe - 1) + k);
  BtnEnlever->setEnabled(LignesChoisies.size() == 1);
  // Paints at once, unlike update, so the selected group is already highlighted while the
  // teachers' picker is open.
  repaint();
  (void)Dialogue.ChoisirProfesseursDe(choisie.Matiere, ChoisirProfesseurs);
  update();
}

// Selects the single row clicked, even inside a group. A press on the titles or below the last row
// clears the selection, which also disables the removal button.
void TFicheAlignement::mousePressEvent(QMouseEvent* e) {
  const int y = e->position().toPoint().y();
  const int n = static_cast<int>(Dialogue.LignesGardees().size());
  const int ligne = y / fadHauteur - 1;
  LignesChoisies.clear();
  if (y >= fadHauteur && ligne < n) LignesChoisies.insert(ligne);
  BtnEnlever->setEnabled(LignesChoisies.size() == 1);
  update();
}

// ---- The list ----

TFicheAlignementClasse::TFicheAlignementClasse(TNetBase* base, QWidget* parent, IDialoguesListeAlignement* dialogues)
    : TFormAffichageZOK(parent),
      PanelFond(new TBVSkinPanel(this)),
      ComboNiveau(new TBVbsSkinComboBox(PanelFond)),
      BtnAligner(new TBVbsSkinButton(PanelFond)),
      BtnCreerCours(new TBVbsSkinButton(PanelFond)),
      BtnSupprimerAlignement(new TBVbsSkinButton(PanelFond)),
      BtnEnleverProf(new TBVbsSkinButton(PanelFond)),
      BtnEnleverProfNiveau(new TBVbsSkinButton(PanelFond)),
      LabelChoixNiveau(new QLabel(facTexte("FicAffPreparationAlignementChoixNiveau"), PanelFond)),
      LabelAgirNiveau(new QLabel(PanelFond)),
      LabelAgirServices(new QLabel(facTexte("FicAffPreparationAlignementLabelAgirServices"), PanelFond)),
      Base(base),
      Dialogues(dialogues) {
  // A caller may supply its own dialogs, which stay the caller's to keep alive. Otherwise the form
  // creates the kit's and owns them through DialoguesKit, while Dialogues only points to whichever
  // is in use.
  if (Dialogues == nullptr) {
    DialoguesKit = std::make_unique<TDialoguesAlignementKit>(base, this);
    Dialogues = DialoguesKit.get();
  }
  resize(700, 450);
  PanelFond->BevelOuter = bvNone;
  BtnSupprimerAlignement->SetCaption(facTexte("FicAffPreparationAlignementSupprimer"));
  BtnCreerCours->SetCaption(facTexte("FicAffPreparationAlignementCreerCours"));
  // All the action buttons follow this pattern: the model acts if there is one, then the form
  // refreshes whatever the outcome, since the selection and the allowed actions may have changed.
  BtnCreerCours->OnClick = [this](QWidget*) {
    if (Modele) (void)Modele->CreerCours(*Dialogues);
    MettreAJour();
  };
  BtnEnleverProf->SetCaption(facTexte("FicAffPreparationAlignementEnleverProf"));
  BtnEnleverProfNiveau->SetCaption(facTexte("FicAffPreparationAlignementEnleverProfNiveau"));
  BtnAligner->OnClick = [this](QWidget*) {
    if (Modele) (void)Modele->Agir(*Dialogues);
    MettreAJour();
  };
  BtnSupprimerAlignement->OnClick = [this](QWidget*) {
    if (Modele) (void)Modele->SupprimerAlignements(*Dialogues);
    MettreAJour();
  };
  BtnEnleverProf->OnClick = [this](QWidget*) {
    if (Modele) (void)Modele->EnleverProfesseurs(*Dialogues);
    MettreAJour();
  };
  BtnEnleverProfNiveau->OnClick = [this](QWidget*) {
    if (Modele) (void)Modele->EnleverProfesseursNiveau(*Dialogues);
    MettreAJour();
  };
  // activated is emitted for a user's choice only, so filling the box or setting its index from
  // code does not start a level change.
  QObject::connect(ComboNiveau, QOverload<int>::of(&QComboBox::activated), this, [this](int item) {
    if (!Modele) return;
    Modele->ChoisirNiveau(item, *Dialogues);
    MettreAJour();
  });
  // Stays hidden until Entrer has created the model and the grid.
  PanelFond->hide();
}

// Leaving here clears the shared pointer to the list and deletes the grid while the model it
// refers to still exists.
TFicheAlignementClasse::~TFicheAlignementClasse() {
  if (Entre) Sortir();
}

QWidget* TFicheAlignementClasse::ControlePrincipal() { return PanelFond; }

// Builds a new model and grid on each entry, so the selection and scroll position start afresh.
// The model must have been entered before the grid and the level box read its content.
void TFicheAlignementClasse::Entrer() {
  Entre = true;
  // Any display name other than "PROF" gives the services mode; without a display,
  // ModeHorsAffichage decides.
  const TModeListeAlignement mode =
      Affichage != nullptr ? (Affichage->Nom == "PROF" ? TModeListeAlignement::Professeurs : TModeListeAlignement::Services)
                           : ModeHorsAffichage;
  const bool consultation = ContexteKit() != nullptr && EtatAffichages().Application != nullptr &&
                            ApplicationKit().ModeConsultation();
  Modele = std::make_unique<TListeAlignement>(Base, mode, consultation);
  Modele->Entrer();
  // Makes this list reachable from outside the form through a shared pointer that owns nothing;
  // Sortir has to withdraw it before the model is destroyed.
  ListeAlignementAffichee() = Modele.get();
  // A grid is bound by reference to one model for its whole life, so a new model needs a new grid.
  // On a first entry with a null pointer the delete does nothing.
  delete Grille;
  Grille = new TGrilleAlignementWidget(Base, *Modele, PanelFond);
  Grille->SurChangement = [this] { MettreAJour(); };
  Grille->SurEdition = [this] {
    if (Modele) (void)Modele->Editer(*Dialogues);
    MettreAJour();
  };
  Grille->show();
  ComboNiveau->blockSignals(true);
  ComboNiveau->clear();
  for (const std::string& item : Modele->ItemsNiveau()) ComboNiveau->addItem(QString::fromStdString(item));
  ComboNiveau->setCurrentIndex(Modele->ChoixNiveau());
  ComboNiveau->blockSignals(false);
  const bool professeurs = mode == TModeListeAlignement::Professeurs;
  // Visibility is settled before MettreAJour runs, because the layout skips hidden buttons and
  // closes the gap.
  BtnEnleverProf->setVisible(professeurs);
  BtnEnleverProfNiveau->setVisible(professeurs);
  // MettreAJour sets BtnEnleverProf again from the model and the selection; the other two keep
  // this state until the next entry.
  for (TBVbsSkinButton* b : {BtnSupprimerAlignement, BtnEnleverProf, BtnEnleverProfNiveau})
    b->setEnabled(!consultation);
  PanelFond->show();
  MettreAJour();
}

void TFicheAlignementClasse::Sortir() {
  // The pointer is cleared only if it still designates this form's list, so another form that has
  // published its own since is not affected.
  if (ListeAlignementAffichee() == Modele.get()) ListeAlignementAffichee() = nullptr;
  // The grid goes first, because it holds a reference to the model destroyed just after.
  delete Grille;
  Grille = nullptr;
  Modele.reset();
  Entre = false;
}

// Single refresh point after every action, selection change or level change. It does nothing
// outside Entrer and Sortir, which lets the button handlers call it without a test.
void TFicheAlignementClasse::MettreAJour() {
  if (!Modele) return;
  // The level's actions concern every level on the first item, else the classes shown.
  LabelAgirNiveau->setText(facTexte(Modele->ChoixNiveau() == 0 ? "FicAffPreparationAlignementLabelAgirToutNiveau"
                                                               : "FicAffPreparationAlignementLabelAgirNiveau"));
  BtnAligner->SetCaption(QString::fromStdString(Modele->TexteBoutonPrincipal()));
  BtnAligner->setEnabled(Modele->BoutonPrincipalActif());
  BtnEnleverProf->setEnabled(Modele->BoutonsActifs() && !Modele->Selection().empty());
  BtnCreerCours->setEnabled(Modele->CreationCoursActive());
  // Comes after the captions because the layout measures them, and before the grid's Ajuster,
  // which needs the final size.
  Disposer();
  if (Grille != nullptr) {
    Grille->Ajuster();
    Grille->update();
  }
}

// The base class sets the form's size first; Disposer then reads the new width and height.
void TFicheAlignementClasse::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  Disposer();
}

void TFicheAlignementClasse::Disposer() {
  PanelFond->setGeometry(0, 0, width(), height());
  const auto largeur = [](const QLabel* l) { return l->fontMetrics().horizontalAdvance(l->text()); };
  LabelChoixNiveau->setGeometry(4, 4, largeur(LabelChoixNiveau) + 2, 24);
  ComboNiveau->setGeometry(LabelChoixNiveau->geometry().right() + 5, 4, 180, 24);
  // Two rows of buttons, the level's then the selected services', after the wider label.
  const int depart = 4 + std::max(largeur(LabelAgirNiveau), largeur(LabelAgirServices)) + 4;
  // Both rows start at the same x, after the wider label: with labels of 100 and 140 pixels,
  // depart is 148 and each label gets 140. Every button is as wide as its caption plus 20,
  // followed by a gap of 4.
  const auto rangee = [&](QLabel* libelle, std::initializer_list<TBVbsSkinButton*> boutons, int y) {
    libelle->setGeometry(4, y, depart - 8, 25);
    int x = depart;
    for (TBVbsSkinButton* b : boutons) {
      // isHidden is true only for a button hidden explicitly, so the layout is also right while
      // the form itself is not shown yet; testing isVisible would skip them all.
      if (b->isHidden()) continue;
      const int w = b->fontMetrics().horizontalAdvance(b->Caption()) + 20;
      b->setGeometry(x, y, w, 25);
      x += w + 4;
    }
  };
  rangee(LabelAgirNiveau, {BtnCreerCours, BtnSupprimerAlignement, BtnEnleverProfNiveau}, 32);
  rangee(LabelAgirServices, {BtnAligner, BtnEnleverProf}, 60);
  // The grid fills the panel under the 94 pixels of the level box and the buttons.
  if (Grille != nullptr) Grille->setGeometry(0, HauteurCommandes, std::max(0, width()), std::max(0, height() - HauteurCommandes));
}

// Takes a function instead of a base, so the base is looked up each time a form is created, not at
// registration.
void EnregistrerFicheAlignementClasse(std::function<TNetBase*()> base) {
  // The function is captured by copy because the factory is kept and called after this method has
  // returned.
  EnregistrerClasseFiche(facClasse, [base] {
    TNetBase* b = base ? base() : nullptr;
    // The form cannot work without a base, so its creation fails with an exception instead of
    // returning a null widget.
    if (b == nullptr) throw std::runtime_error("liste des alignements sans base ouverte");
    return static_cast<QWidget*>(new TFicheAlignementClasse(b));
  });
  // The related forms are registered along with this one and receive the same base function. Each
  // call here has its counterpart in RetirerFicheAlignementClasse, so a form added to one must be
  // added to the other.
  EnregistrerFicheImpPreparationAlignement(base);
  EnregistrerFicheImpPreparationServiceClasse(base);
  EnregistrerFicheRecapitulatifServiceClasse(base);
  EnregistrerFicheCoutStructurePRV(base);
  EnregistrerFicheRepartitionClassesPrev(base);
  EnregistrerFichesAffichageServices(base);
  EnregistrerFicheImpPreparationRecapitulatifServiceClasse(base);
}

// Undoes the whole of EnregistrerFicheAlignementClasse, related forms included, though in a
// different order.
void RetirerFicheAlignementClasse() {
  RetirerClasseFiche(facClasse);
  RetirerFicheImpPreparationAlignement();
  RetirerFicheImpPreparationServiceClasse();
  RetirerFichesAffichageServices();
  RetirerFicheImpPreparationRecapitulatifServiceClasse();
  RetirerFicheRecapitulatifServiceClasse();
  RetirerFicheCoutStructurePRV();
  RetirerFicheRepartitionClassesPrev();
}

}  // namespace brevanor
