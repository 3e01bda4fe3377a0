/*
 * Shows the weekly hours of the forecast structures as a scrolling table, with a level picker and
 * a family box above it. The window owns the model Donnees; the table holds a const reference to
 * it and works out its texts and cell rectangles on demand, so a change of data needs no copying,
 * just a new layout and a repaint. Each change, whether from the level picker, the family box, the
 * calculation mode or Actualiser, goes to the model first and then to Remplir, which refills the
 * controls and ends in Disposer. Disposer sizes the table, then has it reset its scroll bars.
 * Entrer must come before Actualiser or the configuration button has an effect, and Sortir closes
 * the model again.
 */
#include "forecast/servicedisplays/FicheCoutStructurePRV.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <QPainter>
#include <stdexcept>

#include "forecast/windows/models/CoutStructures.h"
#include "forecast/windows/FicheStructurePRV.h"
#include "kernel/Traduire.h"
#include "model/reference/Matieres.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/PlacementEcran.h"

namespace brevanor {

namespace {

// The key under which the window's factory is registered; registering and removing must use the
// same one, hence the shared constant.
constexpr const char* fcClasse = "TFicheCoutStructurePRV";

QString fcTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
QString fcQ(const std::string& t) { return QString::fromStdString(t); }

QColor fcEntete() { return VersQColor(JeuCouleursPredefini(0).Foncee); }

// The calculation mode's dialog of the kit; consultation from the program when it hosts the
// display.
class TServicesModeCoutKit : public IServicesStructurePrev {
 public:
  explicit TServicesModeCoutKit(bool consultationHorsAffichage) : HorsAffichage(consultationHorsAffichage) {}
  // The condition groups as (context and application present) ? program's mode : HorsAffichage, so
  // ApplicationKit() is not called unless the kit has both a context and an application.
  bool ConsultationSeule() override {
    return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? ApplicationKit().ModeConsultation()
                                                                               : HorsAffichage;
  }
  void Information(const std::string& texte) override { AfficherMessage(false, texte, {}, 0, MDBOk); }
  int ChoisirParmi(const char* titre, const char* texte, const std::vector<const char*>& items, int courant) override {
    return ChoisirParmiKit(titre, texte, items, courant);
  }

 private:
  bool HorsAffichage;
};

}  // namespace

// ---- The table ----

TTableauCoutWidget::TTableauCoutWidget(TNetBase* base, const TAffichageCoutStructure& affichage, QWidget* parent)
    : QWidget(parent),
      Vertical(new QScrollBar(Qt::Vertical, this)),
      Horizontal(new QScrollBar(Qt::Horizontal, this)),
      Base(base),
      Affichage(affichage) {
  // The bars hold the scroll position themselves: PremiereMatiere and PremierNiveau read their
  // values, so a move needs no more than a repaint. They stay hidden until MettreAJourDefilement
  // finds rows or columns that do not fit.
  Vertical->setObjectName("VertScrollBar");
  Horizontal->setObjectName("HorzScrollBar");
  for (QScrollBar* b : {Vertical, Horizontal}) {
    b->hide();
    QObject::connect(b, &QScrollBar::valueChanged, this, [this](int) { update(); });
  }
}

// Counts the level columns left between the heads and the right totals. With 5 levels of 60, a
// width of 400 and a vertical bar of 16, the room is 400 - 100 - 60 - 16 = 224, so 3 columns;
// without the bar it would be 240, so 4. It decides on the vertical bar by itself instead of
// asking MatieresVisibles, which calls this method and would recurse.
int TTableauCoutWidget::NiveauxVisibles() const {
  const int niveaux = static_cast<int>(Affichage.Cout().NiveauxCout().size());
  const int matieres = static_cast<int>(Affichage.Cout().MatieresCout().size());
  const int barreV = Vertical->sizeHint().width(), barreH = Horizontal->sizeHint().height();
  // The vertical bar is needed when the rows do not fit, the horizontal one's room taken first
  // when the columns do not fit either.
  const bool colonnesSansBarre = LargeurTetes + LargeurColonne * niveaux + LargeurNiveau <= width();
  const int hauteur = height() - (colonnesSansBarre ? 0 : barreH);
  const bool barreVerticale = HauteurLigne * (LignesEnTete + 2 + matieres) > hauteur;
  const int place = width() - LargeurTetes - LargeurNiveau - (barreVerticale ? barreV : 0);
  // The clamp covers both ends: a widget narrower than its heads and totals gives 0, and spare
  // width never gives more columns than there are levels.
  return std::clamp(place / std::max(1, LargeurColonne), 0, niveaux);
}

// The horizontal bar takes height as soon as one level is out of sight, so the columns are settled
// first. The four header rows and two total rows always keep their place: a height of 300 without
// that bar leaves 300 - 114 = 186, which is 9 whole rows of 19.
int TTableauCoutWidget::MatieresVisibles() const {
  const int niveaux = static_cast<int>(Affichage.Cout().NiveauxCout().size());
  const int matieres = static_cast<int>(Affichage.Cout().MatieresCout().size());
  const int barreH = NiveauxVisibles() < niveaux ? Horizontal->sizeHint().height() : 0;
  const int place = height() - barreH - HauteurLigne * (LignesEnTete + 2);
  return std::clamp(place / HauteurLigne, 0, matieres);
}

// To be run after any change of size, of LargeurColonne or of the number of rows or levels. With
// 12 subjects and 9 visible the range is 0 to 3, and at 3 the rows 3 to 11 show. setRange also
// pulls a value that has become too large back into range, so the first row shown stays valid when
// the data shrinks; when everything fits the range is 0 to 0 and the table returns to its start.
void TTableauCoutWidget::MettreAJourDefilement() {
  const int niveaux = static_cast<int>(Affichage.Cout().NiveauxCout().size());
  const int matieres = static_cast<int>(Affichage.Cout().MatieresCout().size());
  const int nv = NiveauxVisibles(), mv = MatieresVisibles();
  Vertical->setRange(0, std::max(0, matieres - mv));
  Vertical->setPageStep(std::max(1, mv));
  Horizontal->setRange(0, std::max(0, niveaux - nv));
  Horizontal->setPageStep(std::max(1, nv));
  const int droite = LargeurTetes + LargeurColonne * nv + LargeurNiveau;
  // The vertical bar stands right of the totals column and spans the subject rows alone; the
  // horizontal one lies under the two total rows and spans the level columns alone, since the
  // other cells do not scroll.
  Vertical->setGeometry(droite, HauteurLigne * LignesEnTete, Vertical->sizeHint().width(), HauteurLigne * mv);
  Horizontal->setGeometry(LargeurTetes, HauteurLigne * (LignesEnTete + mv + 2), LargeurColonne * nv,
                          Horizontal->sizeHint().height());
  Vertical->setVisible(mv < matieres);
  Horizontal->setVisible(nv < niveaux);
  update();
}

void TTableauCoutWidget::resizeEvent(QResizeEvent*) { MettreAJourDefilement(); }

void TTableauCoutWidget::wheelEvent(QWheelEvent* e) {
  // A usual wheel notch is 120, hence 3 rows; setValue keeps the result inside the bar's range.
  Vertical->setValue(Vertical->value() - e->angleDelta().y() / 40);
  e->accept();
}

// The single source of geometry for painting, clicks and hints. A cell scrolled out of sight gives
// an empty rectangle, which contains no point, so callers can loop over every cell without knowing
// the scroll position.
QRect TTableauCoutWidget::RectangleCellule(std::size_t ligne, std::size_t colonne) const {
  const TCoutStructures& c = Affichage.Cout();
  const int niveaux = static_cast<int>(c.NiveauxCout().size()), matieres = static_cast<int>(c.MatieresCout().size());
  const int nv = NiveauxVisibles(), mv = MatieresVisibles();
  const int k = static_cast<int>(colonne), l = static_cast<int>(ligne);
  int x = 0;
  if (k > niveaux) {
    x = LargeurTetes + LargeurColonne * nv;  // the totals follow the last level shown
  } else if (k > 0) {
    // With 5 levels, 3 visible and a first level of 1, column 2 has rank 0 and stands at x = 100,
    // while column 5 has rank 3 and is out of sight. The totals, column 6, come right after the
    // third shown, at 100 + 3 * 60 = 280.
    const int rang = k - 1 - PremierNiveau();
    if (rang < 0 || rang >= nv) return {};
    x = LargeurTetes + LargeurColonne * rang;
  }
  int y = HauteurLigne * l;
  // The two total rows are placed after the last visible subject, not after the last subject, so
  // they stay on screen while the subjects scroll.
  if (l >= LignesEnTete + matieres) {
    y = HauteurLigne * (LignesEnTete + mv + (l - LignesEnTete - matieres));
  } else if (l >= LignesEnTete) {
    const int rang = l - LignesEnTete - PremiereMatiere();
    if (rang < 0 || rang >= mv) return {};
    y = HauteurLigne * (LignesEnTete + rang);
  }
  return {x, y, colonne == 0 ? LargeurTetes : k > niveaux ? LargeurNiveau : LargeurColonne, HauteurLigne};
}

// Looks for the subject head under the point. Heads scrolled away cannot match, and a sub-family's
// heading, like any point outside the heads, gives an empty text, which event takes as no hint.
QString TTableauCoutWidget::Bulle(QPoint point) const {
  const TCoutStructures& c = Affichage.Cout();
  for (std::size_t m = 0; m < c.MatieresCout().size(); ++m) {
    if (!RectangleCellule(LignesEnTete + m, 0).contains(point)) continue;
    const TMatiereCout& mc = c.MatieresCout()[m];
    if (mc.EstEntete()) return {};
    return fcQ(TMatiere::LibelleDe(Base, mc.Matiere) + " " + c.TexteModaliteMatiere(m));
  }
  return {};
}

bool TTableauCoutWidget::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* aide = static_cast<QHelpEvent*>(e);
    const QString texte = Bulle(aide->pos());
    if (texte.isEmpty()) {
      QToolTip::hideText();
      // An ignored hint event goes on to the parent widget, which may have a hint of its own; a
      // hint still on screen is hidden first.
      e->ignore();
    } else {
      QToolTip::showText(aide->globalPos(), texte, this);
    }
    return true;
  }
  return QWidget::event(e);
}

// Counts the level columns at LargeurNiveau, not at the current LargeurColonne, so that Disposer
// gets the same answer whatever widening the previous layout left. With 5 levels and 10 subjects:
// 100 + 60 * 6 + 1 = 461 by 19 * 16 + 1 = 305.
QSize TTableauCoutWidget::TailleNecessaire() const {
  const TCoutStructures& c = Affichage.Cout();
  return {LargeurTetes + LargeurNiveau * static_cast<int>(c.NiveauxCout().size() + 1) + 1,
          HauteurLigne * static_cast<int>(LignesEnTete + c.MatieresCout().size() + 2) + 1};
}

// Takes the rows in order: headers, subjects, total hours, then hours per pupil for whatever row
// is left. In each of them column 0 gives the head, and the total column has its own call to the
// model.
QString TTableauCoutWidget::Texte(std::size_t ligne, std::size_t colonne) const {
  const TCoutStructures& c = Affichage.Cout();
  const std::size_t niveaux = c.NiveauxCout().size(), matieres = c.MatieresCout().size();
  const bool total = colonne == niveaux + 1;
  // Not an index in every column: for column 0 it wraps round to a huge value and for the total
  // column it equals the number of levels. It may be used only where column 0 has already returned
  // and total is false.
  const std::size_t n = colonne - 1;
  if (ligne < LignesEnTete) {
    static constexpr const char* tetes[] = {"FicCoutStructurePRVNiveau", "FicCoutStructurePRVNbEleves",
                                            "FicCoutStructurePRVNbClasses", "FicCoutStructurePRVEffMoy"};
    if (colonne == 0) return fcTexte(tetes[ligne]);
    switch (ligne) {
      case 0: return total ? fcTexte("FicCoutStructurePRVTotal") : fcQ(c.TexteLibelleNiveau(Base, n));
      case 1: return fcQ(total ? c.TexteEffectifTotal() : c.TexteEffectifNiveau(n));
      case 2: return fcQ(total ? c.TexteNombreClassesTotal() : c.TexteNombreClassesNiveau(n));
      default: return fcQ(total ? c.TexteEffectifMoyenTotal() : c.TexteEffectifMoyenNiveau(n));
    }
  }
  const std::size_t m = ligne - LignesEnTete;
  if (m < matieres) {
    const TMatiereCout& mc = c.MatieresCout()[m];
    if (colonne == 0)
      return mc.EstEntete() ? fcQ(c.TexteSousFamille(Base, m))
                            : fcQ(c.TexteMatiere(Base, m) + " " + c.TexteModaliteMatiere(m));
    return fcQ(total ? c.TexteHeuresMatiere(Base, m) : c.TexteHeuresCellule(Base, m, n));
  }
  if (m == matieres) {
    if (colonne == 0) return fcTexte("FicCoutStructurePRVTotalHeures");
    return fcQ(total ? c.TexteHeuresTotales(Base) : c.TexteHeuresNiveau(Base, n));
  }
  if (colonne == 0) return fcTexte("FicCoutStructurePRVHPE");
  return fcQ(total ? c.TexteHeuresParEleveTotal() : c.TexteHeuresParEleveNiveau(n));
}

// Goes through every cell and skips those with an empty rectangle. Within a cell the order counts:
// background, selection, border, band, then text, each drawn over the one before.
void TTableauCoutWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const TCoutStructures& c = Affichage.Cout();
  const std::size_t niveaux = c.NiveauxCout().size(), matieres = c.MatieresCout().size();
  const std::size_t lignes = LignesEnTete + matieres + 2;
  QFont gras = font();
  gras.setBold(true);
  for (std::size_t l = 0; l < lignes; ++l)
    for (std::size_t k = 0; k <= niveaux + 1; ++k) {
      const QRect r = RectangleCellule(l, k);
      if (r.isEmpty()) continue;
      const bool entete = l < LignesEnTete || l >= LignesEnTete + matieres || k == niveaux + 1 || k == 0;
      // The bounds on l come first because the subject list may be indexed only on subject rows;
      // the later tests rely on rang or on the same bounds.
      const bool sousFamille = l >= LignesEnTete && l < LignesEnTete + matieres && c.MatieresCout()[l - LignesEnTete].EstEntete();
      const bool rang = l >= LignesEnTete && l < LignesEnTete + matieres && k > 0 && k <= niveaux;
      const bool choisie = l >= LignesEnTete && l < LignesEnTete + matieres && k > 0 &&
                           MatieresChoisies.contains(l - LignesEnTete);
      p.fillRect(r, rang || (k == 0 && !entete) ? QColor(Qt::white) : fcEntete());
      // Column 0 counts as a header above, so the subject heads are turned white here; this must
      // stay ahead of the selection's fill.
      if (k == 0 && l >= LignesEnTete && l < LignesEnTete + matieres) p.fillRect(r, Qt::white);
      if (choisie) p.fillRect(r, palette().highlight().color());
      p.setPen(Qt::gray);
      // drawRect draws a one-pixel outline one pixel beyond the given width and height, so the
      // rectangle is reduced to keep the border inside its cell.
      p.drawRect(r.adjusted(0, 0, -1, -1));
      const bool enBlanc = !rang && !(k == 0 && l >= LignesEnTete && l < LignesEnTete + matieres);
      p.setPen(choisie ? palette().highlightedText().color() : enBlanc ? QColor(Qt::white) : QColor(Qt::black));
      // Bold goes to the headers and totals, and to the level cells of a sub-family's heading or
      // of a subject outside any sub-family; the hours of a subject inside a sub-family stay
      // plain, which sets them apart from their heading's.
      const bool enGras = enBlanc || (rang && (sousFamille || c.MatieresCout()[l - LignesEnTete].SousFamille < 0));
      p.setFont(enGras ? gras : font());
      int marge = 3;
      if (k == 0 && l >= LignesEnTete && l < LignesEnTete + matieres && c.MatieresCout()[l - LignesEnTete].SousFamille >= 0) {
        const std::size_t m = l - LignesEnTete;
        // For a sub-family of three rows, the first leaves one pixel above its band, the last one
        // pixel below, and between them the band runs over the cell borders without a gap. The
        // test m > 0 keeps m - 1 from wrapping on the first row.
        const bool apres = m > 0 && BandeJointe(c, m - 1), avant = BandeJointe(c, m);
        // A rectangle built from two points includes both, so left + 1 to left + LargeurBande is
        // exactly 15 pixels wide. The text margin then grows from 3 to 20 to clear it.
        p.fillRect(QRect(QPoint(r.left() + 1, r.top() + (apres ? 0 : 1)),
                         QPoint(r.left() + LargeurBande, r.bottom() - (avant ? 0 : 1))),
                   CouleurBande());
        p.setPen(Qt::black);
        marge += LargeurBande + 2;
      }
      p.drawText(r.adjusted(marge, 0, -3, 0), Qt::AlignVCenter | (k == 0 ? Qt::AlignLeft : Qt::AlignRight), Texte(l, k));
    }
}

// The columns tried start at 1, so a click on a head selects nothing, and a click outside the
// subject cells leaves the selection as it was. Ctrl has to be the sole modifier: with Ctrl and
// Shift together the click counts as a plain one.
void TTableauCoutWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const bool ajouter = e->modifiers() == Qt::ControlModifier;
  const std::size_t niveaux = Affichage.Cout().NiveauxCout().size(), matieres = Affichage.Cout().MatieresCout().size();
  for (std::size_t m = 0; m < matieres; ++m)
    for (std::size_t k = 1; k <= niveaux + 1; ++k)
      if (RectangleCellule(LignesEnTete + m, k).contains(e->position().toPoint())) {
        if (!ajouter) {
          MatieresChoisies = {m};
        } else if (!MatieresChoisies.erase(m)) {
          MatieresChoisies.insert(m);
        }
        update();
        return;
      }
}

QColor TTableauCoutWidget::CouleurBande() { return {0x9F, 0xB8, 0xD8}; }

// Tells whether row m's band continues into row m + 1. The last row never joins, and neither does
// a row followed by a heading, as a heading starts a band of its own.
bool TTableauCoutWidget::BandeJointe(const TCoutStructures& cout, std::size_t m) {
  const std::vector<TMatiereCout>& v = cout.MatieresCout();
  return m + 1 < v.size() && v[m].SousFamille >= 0 && v[m + 1].SousFamille >= 0 && !v[m + 1].EstEntete() &&
         v[m + 1].NumeroSousFamille == v[m].NumeroSousFamille;
}

// ---- The level picker ----

TFicheNiveauxStructurePRV::TFicheNiveauxStructurePRV(TChoixNiveauxCout& choix, QWidget* parent)
    : QDialog(parent), BtnValider(new TBVbsSkinButton(this)), BtnAnnuler(new TBVbsSkinButton(this)), Choix(choix) {
  // The dialog works on the caller's Choix by reference, so that object must outlive it. With 5
  // levels there are 6 rows counting the header, giving a size of 190 by 6 * 19 + 50 = 164 with
  // the buttons at y = 128.
  setWindowTitle(fcTexte("FicNiveauxStructurePRVChoixNiveaux"));
  const bool grandes = ContexteKit() != nullptr && EtatAffichages().Application != nullptr &&
                       EtatAffichages().Application->GrandesPolices();
  setFont(PoliceKit(font().family(), grandes ? 8 : 7));
  const int lignes = static_cast<int>(Choix.Lignes().size()) + 1;
  resize(LargeurLibelle + LargeurChoix + 20, HauteurLigne * lignes + 50);
  BtnValider->SetCaption(fcTexte("FicNiveauxStructurePRVValider"));
  BtnAnnuler->SetCaption(fcTexte("FicNiveauxStructurePRVAnnuler"));
  BtnValider->setGeometry(10, HauteurLigne * lignes + 14, 80, 24);
  BtnAnnuler->setGeometry(100, HauteurLigne * lignes + 14, 80, 24);
  BtnValider->OnClick = [this](QWidget*) {
    if (Choix.ValiderActif()) accept();
  };
  BtnAnnuler->OnClick = [this](QWidget*) { reject(); };
  BtnValider->setEnabled(Choix.ValiderActif());
}

QRect TFicheNiveauxStructurePRV::RectangleChoix(std::size_t ligne) const {
  // The + 1 skips the header row: the first level's box is at y = 29.
  return {10 + LargeurLibelle, 10 + HauteurLigne * static_cast<int>(ligne + 1), LargeurChoix, HauteurLigne};
}

void TFicheNiveauxStructurePRV::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  QFont gras = font();
  gras.setBold(true);
  p.setFont(gras);
  p.setPen(Qt::black);
  p.drawText(QRect(10, 10, LargeurLibelle, HauteurLigne), Qt::AlignVCenter | Qt::AlignLeft,
             fcTexte("FicNiveauxStructurePRVLibelle"));
  p.drawText(QRect(10 + LargeurLibelle, 10, LargeurChoix, HauteurLigne), Qt::AlignCenter, fcTexte("FicNiveauxStructurePRVChoix"));
  p.setFont(font());
  // The tick's image can fail to load; a plain green block then marks the chosen levels, so a
  // choice is still visible.
  const QImage coche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
  for (std::size_t i = 0; i < Choix.Lignes().size(); ++i) {
    const QRect choix = RectangleChoix(i);
    const QRect libelle(10, choix.y(), LargeurLibelle, HauteurLigne);
    p.setPen(Qt::gray);
    p.drawRect(libelle.adjusted(0, 0, -1, -1));
    p.drawRect(choix.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(libelle.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, fcQ(Choix.Lignes()[i].Nom));
    if (!Choix.Lignes()[i].Coche) continue;
    if (!coche.isNull())
      p.drawImage(QRect(choix.center().x() - 7, choix.center().y() - 7, 14, 14), coche);
    else
      p.fillRect(choix.adjusted(20, 4, -20, -4), Qt::darkGreen);
  }
}

// A click toggles a level in the tick column alone, not on its name. The change goes into Choix at
// once, and the button Valider is brought into line after each click.
void TFicheNiveauxStructurePRV::mousePressEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  for (std::size_t i = 0; i < Choix.Lignes().size(); ++i)
    if (RectangleChoix(i).contains(pt)) Choix.Basculer(i);
  BtnValider->setEnabled(Choix.ValiderActif());
  update();
}

// ---- The display ----

TFicheCoutStructurePRV::TFicheCoutStructurePRV(TNetBase* base, QWidget* parent,
                                               std::function<bool(std::set<std::uint32_t>&)> choisirNiveaux)
    : TFormAffichageZOK(parent),
      PanelFond(new TBVSkinPanel(this)),
      LabelTitre(new QLabel(PanelFond)),
      GroupBoxNiveaux(new TBVSkinGroupBox(PanelFond)),
      GroupBoxFamilles(new TBVSkinGroupBox(PanelFond)),
      LabelNiveaux(new QLabel(GroupBoxNiveaux)),
      BtnNiveaux(new TBVbsSkinButton(GroupBoxNiveaux)),
      ComboFamilles(new TBVbsSkinComboBox(GroupBoxFamilles)),
      LabelMessage(new QLabel(PanelFond)),
      Tableau(nullptr),
      BtnConfiguration(new TBVbsSkinButton(PanelFond)),
      Base(base),
      Donnees(base),
      ChoisirNiveaux(std::move(choisirNiveaux)) {
  if (!ChoisirNiveaux)
    ChoisirNiveaux = [this](std::set<std::uint32_t>& niveaux) {
      TChoixNiveauxCout choix(Base, niveaux);
      TFicheNiveauxStructurePRV fiche(choix, this);
      const QRect r = RectangleChoixNiveaux(fiche.size());
      fiche.move(r.topLeft());
      // Valider is reached only after the dialog was accepted, so cancelling returns false without
      // calling it, and the caller then refreshes nothing.
      return fiche.exec() == QDialog::Accepted && choix.Valider(niveaux);
    };
  // The table keeps a reference to Donnees, a member declared after Tableau and thus built after
  // it; in the constructor's body it exists already.
  Tableau = new TTableauCoutWidget(base, Donnees, PanelFond);
  resize(700, 450);
  PanelFond->BevelOuter = bvNone;
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);
  GroupBoxNiveaux->SetCaption(" " + fcTexte("FicCoutStructurePRVChoixNiveaux"));
  GroupBoxFamilles->SetCaption(" " + fcTexte("FicCoutStructurePRVChoixFamille"));
  BtnNiveaux->SetGlyph(ImageParNom("Btn3Points"));
  BtnNiveaux->setToolTip(fcTexte("FicheCoutStructurePRVHintBtnNiveau"));
  LabelMessage->setText(fcTexte("FicCoutStructurePRVMessageFond"));
  LabelMessage->setWordWrap(true);
  LabelMessage->setAlignment(Qt::AlignCenter);
  BtnConfiguration->setObjectName("BtnConfiguration");
  BtnConfiguration->SetCaption(QStringLiteral("..."));
  BtnConfiguration->setToolTip(fcTexte("FicCoutStructurePRVHintBtnConfiguration"));
  if (!ChoisirMode)
    ChoisirMode = [this] {
      // Made anew at each click, so a change of ConsultationHorsAffichage after construction is
      // taken into account.
      TServicesModeCoutKit services(ConsultationHorsAffichage);
      return ChoisirModeCalculStructures(Base, services);
    };
  BtnConfiguration->OnClick = [this](QWidget*) {
    // Without Entrer there is no display to rebuild, and a false result means no mode was written,
    // so what is shown stays.
    if (!Entre || !ChoisirMode || !ChoisirMode()) return;
    // The mode read again, the title rebuilt, the cost computed in the new mode.
    Donnees.Entrer();
    QString titre;
    NomAffichage(titre);
    LabelTitre->setText(fcQ(Donnees.Titre(titre.toStdString())));
    Remplir();
  };
  BtnNiveaux->OnClick = [this](QWidget*) {
    // The picker receives the model's own set and changes it in place, which is why Actualiser
    // must follow before Remplir shows the result.
    if (ChoisirNiveaux && ChoisirNiveaux(Donnees.NiveauxChoisis())) {
      Donnees.Actualiser();
      Remplir();
    }
  };
  // activated comes from a choice by the user, not from setCurrentIndex, so the refill made by
  // Remplir does not lead back here.
  QObject::connect(ComboFamilles, QOverload<int>::of(&QComboBox::activated), this, [this](int item) {
    Donnees.ChoisirFamille(item);
    Remplir();
  });
  PanelFond->hide();
}

TFicheCoutStructurePRV::~TFicheCoutStructurePRV() {
  // Closes the model if the host has not done so; it must happen here, while Donnees still exists.
  if (Entre) Sortir();
}

QWidget* TFicheCoutStructurePRV::ControlePrincipal() { return PanelFond; }

// The corner is taken in screen coordinates from the levels box as last laid out, then Placement
// sets the picker's size against the screen's area.
QRect TFicheCoutStructurePRV::RectangleChoixNiveaux(QSize taille) const {
  const QPoint coin = GroupBoxNiveaux->mapToGlobal(QPoint(GroupBoxNiveaux->width(), 0));
  const TRectangleFenetre e = ZoneEcranKit(false);
  const TRect r = TChoixNiveauxCout::Placement(coin.x(), coin.y(), taille.width(), taille.height(),
                                               {e.Gauche, e.Haut, e.Droite, e.Bas});
  return {r.Left, r.Top, r.Largeur(), r.Hauteur()};
}

// The model is entered before the title is asked of it, and Remplir comes last because it reads
// the model's lists.
void TFicheCoutStructurePRV::Entrer() {
  Entre = true;
  Donnees.Entrer();
  QString titre;
  NomAffichage(titre);
  LabelTitre->setText(fcQ(Donnees.Titre(titre.toStdString())));
  PanelFond->show();
  Remplir();
}

void TFicheCoutStructurePRV::Sortir() {
  Donnees.Sortir();
  // Cleared so that the destructor does not leave the model a second time and later calls to
  // Actualiser do nothing.
  Entre = false;
}

void TFicheCoutStructurePRV::Actualiser(std::uint8_t) {
  if (!Entre) return;
  Donnees.Actualiser();
  Remplir();
}

// Brings every control into line with the model. It must run after each change of the model, as
// the table's size and scroll ranges depend on the number of levels and subjects, which Disposer
// reads again.
void TFicheCoutStructurePRV::Remplir() {
  LabelNiveaux->setText(fcQ(Donnees.TexteNiveaux()));
  // Signals stay blocked while the list is emptied and refilled, or listeners would see the
  // passing selections. With fewer than two items there is nothing to choose and the box is
  // disabled.
  ComboFamilles->blockSignals(true);
  ComboFamilles->clear();
  for (const std::string& item : Donnees.ItemsFamilles()) ComboFamilles->addItem(fcQ(item));
  ComboFamilles->setCurrentIndex(Donnees.ItemFamille());
  ComboFamilles->setEnabled(ComboFamilles->count() >= 2);
  ComboFamilles->blockSignals(false);
  const bool listes = Donnees.AvecListes();
  Tableau->setVisible(listes);
  LabelMessage->setVisible(!listes);
  Disposer();
  Tableau->update();
}

void TFicheCoutStructurePRV::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  // Runs after the base class's placement because Disposer lays everything out from the window's
  // current width and height.
  Disposer();
}

// Lays out from top to bottom: title and configuration button, the two boxes, then the table or
// the message in the remaining room. The std::max calls keep sizes from going negative in a very
// small window.
void TFicheCoutStructurePRV::Disposer() {
  PanelFond->setGeometry(0, 0, width(), height());
  LabelTitre->setGeometry(4, 2, std::max(0, width() - 8 - 28), 22);
  BtnConfiguration->setGeometry(std::max(0, width() - 4 - 24), 2, 24, 22);
  // Each box holds its controls on one row under its caption band.
  const int bord = GroupBoxNiveaux->BorderWidth(), bande = GroupBoxNiveaux->HauteurBandeTitre();
  const int hauteurBoite = bande + 24 + 2 * bord;
  GroupBoxNiveaux->setGeometry(4, 26, 150 + 4 + 28 + 2 * bord, hauteurBoite);
  LabelNiveaux->setGeometry(bord, bord + bande, 150, 24);
  BtnNiveaux->setGeometry(bord + 154, bord + bande, 28, 24);
  // right() is the box's last pixel, not the one after it, so + 9 leaves a gap of 8.
  GroupBoxFamilles->setGeometry(GroupBoxNiveaux->geometry().right() + 9, 26, 180 + 2 * bord, hauteurBoite);
  ComboFamilles->setGeometry(bord, bord + bande, 180, 24);
  const int haut = 26 + hauteurBoite + 4;
  const QSize t = Tableau->TailleNecessaire();
  // A table that does not fit takes the room and its scroll bars.
  const int barreV = Tableau->Vertical->sizeHint().width(), barreH = Tableau->Horizontal->sizeHint().height();
  const int largeur0 = std::max(0, width() - 8), hauteur0 = std::max(0, height() - haut);
  const bool horizontale = t.width() > largeur0, verticale = t.height() > hauteur0;
  // When every level fits, the level columns share the free width, up to twice their width.
  const int niveaux = static_cast<int>(Donnees.Cout().NiveauxCout().size());
  const int libre = largeur0 - (verticale ? barreV : 0) - t.width();
  // Reset first, otherwise a widening from an earlier, larger window would remain. In a window 700
  // wide with 5 levels and no vertical bar, 692 - 461 = 231 pixels are free, 46 for each level, so
  // the columns become 106 wide and the table 461 + 5 * 46 = 691.
  Tableau->LargeurColonne = TTableauCoutWidget::LargeurNiveau;
  if (!horizontale && niveaux > 0 && libre > 0)
    Tableau->LargeurColonne = std::min(2 * TTableauCoutWidget::LargeurNiveau, TTableauCoutWidget::LargeurNiveau + libre / niveaux);
  const int largeurTable = t.width() + niveaux * (Tableau->LargeurColonne - TTableauCoutWidget::LargeurNiveau);
  Tableau->setGeometry(4, haut, std::min(largeurTable + (verticale ? barreV : 0), largeur0),
                       std::min(t.height() + (horizontale ? barreH : 0), hauteur0));
  // Called explicitly because a new LargeurColonne or new data can leave the table's size
  // unchanged, and then no resize event would update the bars. It has to follow setGeometry, whose
  // width and height it reads.
  Tableau->MettreAJourDefilement();
  const int largeur = std::max(0, width() - 20);
  // Covers the same area as the table; Remplir shows one or the other.
  LabelMessage->setGeometry((width() - largeur) / 2, haut, largeur, std::max(0, height() - haut));
}

// The base is asked for each time a window is created, not at registration, so registering may
// come before a base is open. Creating a window without one throws instead of building a display
// on a null base.
void EnregistrerFicheCoutStructurePRV(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(fcClasse, [base] {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("coût des structures sans base ouverte");
    return static_cast<QWidget*>(new TFicheCoutStructurePRV(b));
  });
}

void RetirerFicheCoutStructurePRV() { RetirerClasseFiche(fcClasse); }

}  // namespace brevanor
