/*
 * Shows and edits the unavailabilities of the selected participants over the days of a council
 * session, and holds the scrolling grid base that the councils' display also builds on. The base
 * grid turns mouse points into cells and leaves the marking and the cell painting to its
 * subclasses, which pass them to a model. The display feeds its model the session and the
 * participants, then decides between a message and the grid. For a suitable selection it adds a
 * timetable below, kept on the same columns as the grid by two callbacks. Visibility has to be
 * settled before the layout, which depends on it.
 */
#include "meetings/ui/councils/FicheAffichageIndispoProf.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/ServicesPersonnelsConseil.h"
#include "meetings/ui/councils/models/FicheAffichageIndispoConseil.h"
#include "meetings/ui/councils/models/PlanningConseils.h"
#include "model/councils/DeleguesAnciens.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/reference/TypesDispo.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/controls/Titres.h"
#include "ui/sheets/students/AffichagesResponsable.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/GrilleZoomAvecLabel.h"
#include "ui/grid/PreparationGrille.h"

namespace brevanor {

namespace {

constexpr const char* faiClasse = "TFicheAffichageIndispoProf";

// Takes a blue-green-red number, with red in the low byte: 0x0000FF becomes QColor(255, 0, 0).
QColor faiCouleur(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace

// Keeps the order of the selection and any duplicates. An unhandled genre gives an empty list,
// which the display answers with its message asking for participants. Students alone carry a third
// value, the class found by ClasseDEleveDelegue.
std::vector<TParticipantIndispo> ParticipantsDeSelection(TNetBase* base, std::uint8_t genre,
                                                         const std::vector<std::uint32_t>& elements) {
  std::vector<TParticipantIndispo> p;
  for (const std::uint32_t e : elements) {
    switch (genre) {
      case 2: p.push_back({GPC_Professeur, e, 0}); break;
      case 4: p.push_back({GPC_Eleve, e, ClasseDEleveDelegue(base, e)}); break;
      case 17: p.push_back({GPC_ParentDEleve, e, 0}); break;
      // A staff element encodes both its genre and its number, so both are extracted from it.
      // Elements of a genre other than the two tested are dropped without notice.
      case GenreSelectionPersonnels: {
        const std::uint16_t g = GenreDElementPersonnel(e);
        if (g == GenrePersonnelPresident || g == GenrePersonnelAutre)
          p.push_back({static_cast<std::uint8_t>(g), NumeroDElementPersonnel(e), 0});
        break;
      }
      default: break;
    }
  }
  return p;
}

// One title per open date, in the order of DatesOuvertes, so that the index is the grid's column.
std::vector<QString> TitresJoursSession(TNetBase* base, std::uint32_t session) {
  static constexpr const char* lettres[] = {"D", "L", "M", "M", "J", "V", "S"};
  std::vector<QString> titres;
  for (const double d : TSessionConseil::DatesOuvertes(base, session)) {
    const int jour = platform::JourDeLaSemaine(d);
    // Day numbers run from 1 for Sunday to 7 for Saturday. A Monday the 12th has day 2, takes
    // lettres[1] and gives "L 12". A number outside 1 to 7 leaves the letter blank but keeps the
    // date.
    titres.push_back(QString::fromUtf8(jour >= 1 && jour <= 7 ? lettres[jour - 1] : "") + " " +
                     QString::fromStdString(platform::FormaterDate("dd", d)));
  }
  return titres;
}

// The index is a row boundary, not a row: the entry after the last row, if there is one, labels
// the bottom line. Empty entries are neither drawn nor clickable.
std::vector<QString> TitresHorairesSession(TNetBase* base, std::uint32_t session) {
  std::vector<QString> titres;
  for (const std::string& t : GeometriePlanningConseil(base, session).TitresLignes) titres.push_back(QString::fromStdString(t));
  return titres;
}

// ---- The grids

TGrilleSessionIndispo::TGrilleSessionIndispo(QWidget* parent)
    : QWidget(parent),
      BarreDefilement(new TBVbsSkinScrollBar(this, Qt::Horizontal)),
      BarreVerticale(new TBVbsSkinScrollBar(this, Qt::Vertical)) {
  // Without tracking, Qt sends move events only while a button is held, which is all that dragging
  // needs.
  setMouseTracking(false);
  BarreVerticale->hide();
  BarreVerticale->setFocusPolicy(Qt::NoFocus);
  BarreVerticale->OnChange = [this](QWidget*) {
    DefinirPremiereLigne(static_cast<std::uint32_t>(std::max(0, BarreVerticale->Position())));
  };
  BarreDefilement->hide();
  BarreDefilement->setFocusPolicy(Qt::NoFocus);
  BarreDefilement->OnChange = [this](QWidget*) {
    DefinirPremiereColonne(static_cast<std::uint32_t>(std::max(0, BarreDefilement->Position())));
  };
  // A replaceable function, so the entry of a time can be supplied from outside. QRect's right and
  // bottom are inclusive while TRect's are exclusive, hence the + 1. The limits 0 and 1439 keep
  // the minutes within one day, up to 23:59.
  SaisirHoraire = [this](const QRect& r, int& minutes) {
    return SaisirDuree(this, TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, true, false, false, 1, 0, 1439,
                       minutes);
  };
}

// Returns true only when a new time was stored. Read-only services, no session, a boundary without
// a place, a time that cannot be read, a cancelled entry and a refused change all return false and
// leave the titles as they were.
bool TGrilleSessionIndispo::EditerHoraire(TNetBase* base, IServicesSessionsConseil& services, std::uint32_t session,
                                          std::uint32_t borne) {
  if (services.Consultation() || session == 0 || !SaisirHoraire) return false;
  const TGeometriePlanningConseil g = GeometriePlanningConseil(base, session);
  if (borne >= g.HorairesLignes.size() || g.HorairesLignes[borne].Place < 0) return false;
  const TGeometriePlanningConseil::THoraireLigne h = g.HorairesLignes[borne];
  const std::optional<int> stockee = MinutesHoraireSession(base, session, static_cast<std::uint32_t>(h.Place), h.Bord);
  if (!stockee) return false;
  // Starting from the stored time gives the editor its initial value and makes the comparison
  // below meaningful.
  int minutes = *stockee;
  // An unchanged time runs no order.
  if (!SaisirHoraire(RectangleTitreLigne(borne), minutes) || minutes == *stockee) return false;
  // An empty string means the change was accepted. Other text is the reason for the refusal and is
  // shown to the user.
  const std::string refus = ModifierMinutesHoraireSession(base, session, static_cast<std::uint32_t>(h.Place), h.Bord, minutes);
  if (!refus.empty()) {
    services.Information(refus);
    return false;
  }
  services.SignalerModification();
  // The labels are read again from the base rather than patched, since they are derived from the
  // stored times.
  TitresLignes = TitresHorairesSession(base, session);
  update();
  return true;
}

// The result is at least 1 even with no columns or a tiny widget, because RectangleCellule divides
// by it. With 430 pixels left and a least column width of 50, 8 columns fit; a session of 5 days
// then gives 5.
std::uint32_t TGrilleSessionIndispo::ColonnesVisibles() const {
  const int place = std::max(1, (width() - TitreLigne - MargeDroite - LargeurDefilement()) / LargeurMinColonne);
  return std::max<std::uint32_t>(1, std::min<std::uint32_t>(Colonnes(), static_cast<std::uint32_t>(place)));
}

// isHidden reads the bar's own flag. isVisible would also be false while the window is not yet
// shown, and the first layout would then reserve no room for the bars.
int TGrilleSessionIndispo::HauteurDefilement() const { return BarreDefilement->isHidden() ? 0 : HauteurAscenseur; }
int TGrilleSessionIndispo::LargeurDefilement() const { return BarreVerticale->isHidden() ? 0 : HauteurAscenseur; }
int TGrilleSessionIndispo::HauteurCellules() const {
  return height() - TitreColonne - MargeBas - HauteurDefilement();
}

// Without a least height all the rows are shown, however thin. With one, 300 pixels at 20 per row
// show 15 of 24 rows. The result stays between 1 and the number of rows, so it can serve as a
// divisor.
std::uint32_t TGrilleSessionIndispo::LignesVisibles() const {
  const std::uint32_t n = std::max<std::uint32_t>(Lignes(), 1);
  if (HauteurMin <= 0) return n;
  return std::clamp<std::uint32_t>(static_cast<std::uint32_t>(std::max(1, HauteurCellules() / HauteurMin)), 1, n);
}

void TGrilleSessionIndispo::DefinirHauteurMinLigne(int hauteur) {
  if (hauteur == HauteurMin) return;
  HauteurMin = std::max(0, hauteur);
  ActualiserDefilement();
  update();
}

// The first row is held back so that the last page stays full: with 24 rows and 15 visible, a
// request for 40 gives 9. When every row fits, it is 0.
void TGrilleSessionIndispo::DefinirPremiereLigne(std::uint32_t ligne) {
  const std::uint32_t visibles = LignesVisibles(), n = Lignes();
  const std::uint32_t bornee = std::min(ligne, n > visibles ? n - visibles : 0);
  const bool change = bornee != PremiereL;
  PremiereL = bornee;
  // Done even when the row is unchanged: the bar's range goes further than the bounded row, so its
  // thumb has to be brought back.
  BarreVerticale->SetPosition(static_cast<int>(bornee));
  if (change) update();
}

// Must run after any change of size, of least row height or of the numbers of rows and columns. It
// decides the bars, places them, and bounds both scroll positions again.
void TGrilleSessionIndispo::ActualiserDefilement() {
  // The vertical bar first: its width narrows the columns. Both bars may show, each taking
  // room from the other's cells.
  BarreVerticale->setVisible(false);
  // The bars depend on each other, so the decision is made in two passes. Columns that just fit
  // may need a bar once the vertical one takes some width, and that bar takes height in turn,
  // which may hide a row and call for the vertical one.
  BarreDefilement->setVisible(ColonnesVisibles() < Colonnes());
  BarreVerticale->setVisible(LignesVisibles() < Lignes());
  BarreDefilement->setVisible(ColonnesVisibles() < Colonnes());
  BarreVerticale->setVisible(LignesVisibles() < Lignes());
  const std::uint32_t lignes = LignesVisibles(), m = Lignes();
  BarreVerticale->SetRange(0, static_cast<int>(std::max<std::uint32_t>(m, 1) - 1), static_cast<int>(lignes));
  BarreVerticale->setGeometry(std::max(0, width() - MargeDroite - HauteurAscenseur), TitreColonne, HauteurAscenseur,
                              std::max(0, HauteurCellules()));
  // The old first row may now be too far down. With 24 rows and 9 as the first, growing from 15 to
  // 20 visible rows brings it back to 4.
  DefinirPremiereLigne(PremiereL);
  // Counted only now, because the vertical bar's final state changes the width left for the
  // columns.
  const std::uint32_t visibles = ColonnesVisibles(), n = Colonnes();
  BarreDefilement->setVisible(visibles < n);
  // One position per column; the last one shows the last columns.
  BarreDefilement->SetRange(0, static_cast<int>(std::max<std::uint32_t>(n, 1) - 1), static_cast<int>(visibles));
  BarreDefilement->setGeometry(TitreLigne, std::max(0, height() - HauteurAscenseur),
                               std::max(0, width() - TitreLigne - MargeDroite - LargeurDefilement()), HauteurAscenseur);
  DefinirPremiereColonne(Premiere);
}

// Same bounding as for the rows. Moreover, the callback is called only on a real change, which
// ends the exchange between this grid and the timetable when each scrolls the other.
void TGrilleSessionIndispo::DefinirPremiereColonne(std::uint32_t colonne) {
  const std::uint32_t visibles = ColonnesVisibles(), n = Colonnes();
  const std::uint32_t bornee = std::min(colonne, n > visibles ? n - visibles : 0);
  const bool change = bornee != Premiere;
  Premiere = bornee;
  BarreDefilement->SetPosition(static_cast<int>(bornee));
  if (!change) return;
  update();
  if (SurPremiereColonneChangee) SurPremiereColonneChangee(Premiere);
}

void TGrilleSessionIndispo::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  ActualiserDefilement();
}

// Whole-number division gives equal cells and leaves the spare pixels at the right and bottom. The
// indexes are converted to int before subtracting, as an unsigned difference would wrap: with
// first column 3 and a width of 50, column 1 lies 100 pixels left of the title band's edge.
QRect TGrilleSessionIndispo::RectangleCellule(std::uint32_t colonne, std::uint32_t ligne) const {
  const int n = static_cast<int>(ColonnesVisibles());
  const int m = static_cast<int>(LignesVisibles());
  const int w = std::max(1, (width() - TitreLigne - MargeDroite - LargeurDefilement()) / n);
  const int h = std::max(HauteurMin > 0 ? HauteurMin : 1, HauteurCellules() / m);
  // The columns before the first one shown lie at the left, the rows before it above, outside
  // the cells.
  return {TitreLigne + (static_cast<int>(colonne) - static_cast<int>(Premiere)) * w,
          TitreColonne + (static_cast<int>(ligne) - static_cast<int>(PremiereL)) * h, w, h};
}

// Gives nothing for the titles, the spare pixels and positions past the last column or row, so
// callers never receive an index out of range.
std::optional<std::pair<std::uint32_t, std::uint32_t>> TGrilleSessionIndispo::CelluleAuPoint(QPoint point) const {
  if (Colonnes() == 0 || Lignes() == 0) return std::nullopt;
  const QRect premiere = RectangleCellule(Premiere, PremiereL);
  const int c = (point.x() - premiere.left()) / premiere.width(), l = (point.y() - premiere.top()) / premiere.height();
  // The left and top edges need their own test because integer division rounds toward zero: 10
  // pixels left of a 50-pixel column gives -10 / 50 = 0, which would pass for the first column.
  if (point.x() < premiere.left() || point.y() < premiere.top() || c >= static_cast<int>(ColonnesVisibles()) ||
      Premiere + static_cast<std::uint32_t>(c) >= Colonnes() || l >= static_cast<int>(LignesVisibles()) ||
      PremiereL + static_cast<std::uint32_t>(l) >= Lignes())
    return std::nullopt;
  return std::pair{Premiere + static_cast<std::uint32_t>(c), PremiereL + static_cast<std::uint32_t>(l)};
}

// Drawing and hit-testing share this rectangle, so a label is clickable exactly where it is shown.
// The boundary after the last row has no cell of its own and uses the pixel below that row.
QRect TGrilleSessionIndispo::RectangleTitreLigne(std::uint32_t borne) const {
  const int ht = fontMetrics().height();
  if (Lignes() == 0 || Colonnes() == 0) return {};
  const int y = borne < Lignes() ? RectangleCellule(0, borne).top() : RectangleCellule(0, Lignes() - 1).bottom() + 1;
  // With a text height of 12 and a line at 100, an inner label starts at 94. The first shown
  // starts at 100 and the final one at 88, which keeps both from being cut off.
  const int haut = borne == PremiereL ? y : borne >= Lignes() ? y - ht : y - ht / 2;
  return {0, haut, TitreLigne - 4, ht};
}

// The end is included because n rows have n + 1 boundaries. The label list may be shorter, so its
// size is tested as well.
std::optional<std::uint32_t> TGrilleSessionIndispo::BorneAuPoint(QPoint point) const {
  if (point.x() < 0 || point.x() >= TitreLigne) return std::nullopt;
  const std::uint32_t fin = std::min(Lignes(), PremiereL + LignesVisibles());
  for (std::uint32_t b = PremiereL; b <= fin && b < TitresLignes.size(); ++b)
    if (!TitresLignes[b].isEmpty() && RectangleTitreLigne(b).contains(point)) return b;
  return std::nullopt;
}

// Qt sends this event in place of the second press. As the base handler is not called, a double
// click on a cell does not start a second marking.
void TGrilleSessionIndispo::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (const auto b = BorneAuPoint(e->position().toPoint()); b && SurDoubleClicTitreLigne) SurDoubleClicTitreLigne(*b);
}

void TGrilleSessionIndispo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  // The time labels right-aligned in the row-title band, each centred on its boundary (the
  // first one below the top line, the last one above the bottom line).
  p.setPen(palette().color(QPalette::WindowText));
  const int ht = p.fontMetrics().height();
  (void)ht;
  const std::uint32_t finLignes = std::min(Lignes(), PremiereL + LignesVisibles());
  for (std::uint32_t b = PremiereL; b <= finLignes && b < TitresLignes.size() && Colonnes() > 0; ++b)
    if (!TitresLignes[b].isEmpty()) p.drawText(RectangleTitreLigne(b), Qt::AlignRight | Qt::AlignVCenter, TitresLignes[b]);
  // Only the columns and rows in view are walked. The ends are bounded by the real counts, as the
  // visible counts are at least 1 even for an empty grid.
  const std::uint32_t fin = std::min(Colonnes(), Premiere + ColonnesVisibles());
  for (std::uint32_t c = Premiere; c < fin; ++c) {
    const QRect t = RectangleCellule(c, PremiereL);
    p.setPen(palette().color(QPalette::WindowText));
    if (c < TitresColonnes.size())
      p.drawText(QRect(t.left(), 0, t.width(), TitreColonne), Qt::AlignCenter, TitresColonnes[c]);
    for (std::uint32_t l = PremiereL; l < finLignes; ++l) {
      const QRect r = RectangleCellule(c, l);
      // A subclass may change the pen, the brush or the clip while painting. Saving and restoring
      // keeps such a clip from cutting the border and the following cells.
      p.save();
      PeindreCellule(p, r, c, l);
      p.restore();
      p.setPen(QColor(Qt::gray));
      p.setBrush(Qt::NoBrush);
      // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so it is
      // shrunk to stay inside its own cell.
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
  }
}

// The subclass decides whether a gesture begins; a press it declines changes nothing and needs no
// repaint.
void TGrilleSessionIndispo::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (const auto cellule = CelluleAuPoint(e->position().toPoint()); cellule && Appuyer(cellule->first, cellule->second))
    update();
}

// Outside the cells the gesture stays at the last cell reached and goes on when the pointer comes
// back.
void TGrilleSessionIndispo::mouseMoveEvent(QMouseEvent* e) {
  if (!EnCours() || !(e->buttons() & Qt::LeftButton)) return;
  if (const auto cellule = CelluleAuPoint(e->position().toPoint())) {
    Deplacer(cellule->first, cellule->second);
    update();
  }
}

// The pointer's position is not tested. Qt sends the release to the widget that received the
// press, so a drag let go outside the grid still ends.
void TGrilleSessionIndispo::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !EnCours()) return;
  Relacher();
  update();
}

TGrilleIndispoParticipants::TGrilleIndispoParticipants(TModeleIndisponibilitesParticipants& modele, QWidget* parent)
    : TGrilleSessionIndispo(parent), Modele(modele) {}

// Red means that the state applies to all the participants, hatching that it applies to some of
// them. The remaining state leaves the cell white.
void TGrilleIndispoParticipants::PeindreCellule(QPainter& p, const QRect& r, std::uint32_t c, std::uint32_t l) {
  const TEtatCelluleIndispo e = Modele.Etat(c, l);
  p.fillRect(r, e == TEtatCelluleIndispo::Tous ? Rouge : QColor(Qt::white));
  if (e == TEtatCelluleIndispo::Certains) {
    // Diagonal lines 5 pixels apart, inside the cell.
    p.setClipRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Rouge);
    // The lines start one cell height to the left so that the slanted strokes also fill the left
    // corner. For a cell at 100 with a height of 20, the first runs from x 80 at the bottom to 100
    // at the top; the clip above removes what lies outside.
    for (int x = r.left() - r.height(); x < r.right(); x += 5) p.drawLine(x, r.bottom(), x + r.height(), r.top());
  }
}

// ---- The display

TFicheAffichageIndispoProf::TFicheAffichageIndispoProf(TNetBase* base, IServicesSessionsConseil* services,
                                                       QWidget* parent)
    : TFormAffichageZOK(parent),
      PanelAffichageIndispoProf(new TBVSkinPanel(this)),
      TitreAffichageIndispoProf(new TBVSkinPanelTitre(PanelAffichageIndispoProf)),
      PanelMessageAffichageIndispoProf(new QLabel(PanelAffichageIndispoProf)),
      Grille(nullptr),
      Base(base) {
  // As the caller keeps ownership of services it passes in, only those created here are stored in
  // ServicesKit.
  if (services == nullptr) {
    ServicesKit = CreerServicesSessionsConseilKit(base);
    services = ServicesKit.get();
  }
  ModeleIndispo = std::make_unique<TModeleIndisponibilitesParticipants>(base, services);
  Grille = new TGrilleIndispoParticipants(*ModeleIndispo, PanelAffichageIndispoProf);
  BtnRecup = new TBVbsSkinButton(PanelAffichageIndispoProf);
  EmploiDuTemps = new TGrilleZoomAvecLabel(this, PanelAffichageIndispoProf);
  {
    TGrilleZoom& g = *EmploiDuTemps->Grille;
    g.SetLinesColor(0);
    g.SetLinesColorCadre(0);
    g.SetGrilleBevelWidth(0);
    g.SetCell3D(false);
    g.UneSeuleInfo = true;
    // Using the upper grid's title sizes and margins puts the timetable's columns under the
    // matching days.
    g.SetEpaisseurTitreColonnes(TGrilleSessionIndispo::TitreColonne);
    g.SetEpaisseurTitreLignes(TGrilleSessionIndispo::TitreLigne);
    g.SetMargeDroite(TGrilleSessionIndispo::MargeDroite);
    g.SetMargeBasse(TGrilleSessionIndispo::MargeBas);
    g.SetMinRowHeight(HauteurMinLigneEmploiDuTempsSession(GrilleDeBase(base).PasParHeure, false));
    // Scrolling either grid sideways brings the other to the same first column.
    g.OnTopLeftChanged = [this](QWidget*) {
      // The position is raised to 0 before the conversion, as a negative one would become a huge
      // unsigned column.
      Grille->DefinirPremiereColonne(static_cast<std::uint32_t>(std::max(0, EmploiDuTemps->Grille->PremiereColonneVisible())));
    };
  }
  // A hidden timetable is not scrolled; Disposer aligns it when it is laid out visible.
  Grille->SurPremiereColonneChangee = [this](std::uint32_t premiere) {
    if (!EmploiDuTemps->isHidden()) EmploiDuTemps->Grille->DefilerVersColonne(static_cast<int>(premiere));
  };
  EmploiDuTemps->hide();
  BtnRecup->SetCaption(QString::fromStdString(TraduireOuCle("FicAffIndispoProfBtnRecup")));
  BtnRecup->OnClick = [this](QWidget*) { Recuperer(); };
  // Replaceable like the time entry. The two results are written only after a yes, so a refusal
  // leaves the caller's values alone.
  ChoisirRecuperation = [](bool& remplacer, bool& completer) {
    TBVbsSkinData* skin = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                              ? EtatAffichages().Application->SkinPrincipale()
                              : nullptr;
    std::unique_ptr<TBVConfirmationNCheckBox> boite(TBVConfirmationNCheckBox::Creer(nullptr, skin));
    INCheckBox& n = *boite->NCheckBox;
    n.SetMessage(QString::fromStdString(TraduireOuCle("FicAffIndispoProfMessageTexte1") + "\n" +
                                        TraduireOuCle("FicAffIndispoProfMessageTexte2")));
    // The keys given here are the ones EstCoche looks up below, so both places must change
    // together.
    n.AjouterCheckBox(QString::fromStdString(TraduireOuCle("FicAffIndispoProfMessageBtnRemplacer")), 0, "REMPLACER", 1, false);
    n.AjouterCheckBox(QString::fromStdString(TraduireOuCle("FicAffIndispoProfMessageBtnCompleter")), 0, "COMPLETER", 2, true);
    if (ResultatDuBouton(boite.get(), boite->Executer()) != mrYes) return false;
    remplacer = n.EstCoche("REMPLACER");
    completer = n.EstCoche("COMPLETER");
    return true;
  };
  Grille->SurDoubleClicTitreLigne = [this](std::uint32_t borne) { (void)EditerHoraire(borne); };
  PanelAffichageIndispoProf->BevelOuter = bvNone;
  PanelAffichageIndispoProf->OnPreResize = [this] { Disposer(); };
  if (base != nullptr && base->Contexte() != nullptr) Grille->Rouge = faiCouleur(CouleurTypeDispoRouge(*base->Contexte()));
  TitreAffichageIndispoProf->SetTypeTitre(TT_Principal);
  TitreAffichageIndispoProf->SetCaption(QString::fromStdString(TraduireOuCle("FicAffIndispoProfTitre")));
  PanelMessageAffichageIndispoProf->setAlignment(Qt::AlignCenter);
  // Evaluated at each refresh, not once, so the display follows the selection. The genre is read a
  // single time so that the selected elements and their conversion agree on it.
  Participants = [this] {
    const std::uint8_t genre = GenreAffichageCourant();
    return ParticipantsDeSelection(Base, genre, SelectionDuGenreKit(genre));
  };
  resize(500, 400);
  PanelAffichageIndispoProf->setGeometry(0, 0, 500, 400);
}

QWidget* TFicheAffichageIndispoProf::ControlePrincipal() { return PanelAffichageIndispoProf; }

TFicheAffichageIndispoProf::~TFicheAffichageIndispoProf() = default;

// An empty model keeps no selection from the session just left; Actualiser fills it again.
void TFicheAffichageIndispoProf::Sortir() {
  ModeleIndispo->DefinirParticipants({});
  ModeleIndispo->DefinirSession(0);
}

// The option is ignored and everything is rebuilt. The session goes to the model before the
// participants, and the titles and row height are then taken for the model's session.
void TFicheAffichageIndispoProf::Actualiser(std::uint8_t) {
  const std::uint32_t session = ContexteSessionsConseil(Base).SessionConseilCourante;
  ModeleIndispo->DefinirSession(session);
  const std::vector<TParticipantIndispo> participants = Participants ? Participants() : std::vector<TParticipantIndispo>{};
  ModeleIndispo->DefinirParticipants(participants);
  Grille->TitresColonnes = TitresJoursSession(Base, ModeleIndispo->Session());
  Grille->TitresLignes = TitresHorairesSession(Base, ModeleIndispo->Session());
  // The participants' rows keep the councils' least heights of a wide screen, whatever the screen.
  Grille->DefinirHauteurMinLigne(
      ModeleIndispo->Session() == 0
          ? 0
          : HauteurMinLigneIndispoConseil(GeometriePlanningConseil(Base, ModeleIndispo->Session()).Resolution, 800));
  // The lack of a session is reported before the lack of participants. A null message is the
  // condition for showing the grid, the button and the timetable.
  const char* message = ModeleIndispo->Session() == 0 ? "FicAffIndispoProfMessageSansSession"
                        : participants.empty()      ? "FicAffIndispoProfMessageSansParticipant"
                                                    : nullptr;
  PanelMessageAffichageIndispoProf->setText(message != nullptr ? QString::fromStdString(TraduireOuCle(message)) : QString());
  PanelMessageAffichageIndispoProf->setVisible(message != nullptr);
  Grille->setVisible(message == nullptr);
  // The timetable is read for one teacher, or one student through his class.
  BtnRecup->setVisible(message == nullptr && participants.size() == 1 &&
                       (participants[0].Genre == GPC_Professeur || participants[0].Genre == GPC_Eleve) &&
                       !ModeleIndispo->Servir().Consultation());
  Grille->setCursor(ModeleIndispo->Servir().Consultation() ? Qt::ForbiddenCursor : Qt::CrossCursor);
  // An empty list is passed on purpose when there is a message, as it makes the timetable hide.
  // This must come before Disposer, which chooses its layout from the timetable's visibility.
  ConstruireEmploiDuTemps(message == nullptr ? participants : std::vector<TParticipantIndispo>{});
  Disposer();
  Grille->update();
}

// Fills the lower timetable with one column per session day for the teacher or class that the
// participants lead to.
void TFicheAffichageIndispoProf::ConstruireEmploiDuTemps(const std::vector<TParticipantIndispo>& participants) {
  Ressource = RessourceEmploiDuTempsSession(participants);
  const std::vector<TColonneEmploiDuTempsSession> colonnes = ColonnesEmploiDuTempsSession(Base, ModeleIndispo->Session());
  const TGrilleSemaine grille = GrilleDeBase(Base);
  // Without a resource, a day or a step per day there is nothing to draw. Ressource is cleared
  // too, so that it does not keep a value for a hidden timetable.
  if (Ressource.GenreGrille == 0 || colonnes.empty() || grille.PasParJour == 0) {
    Ressource = {};
    EmploiDuTemps->hide();
    return;
  }
  TGrilleZoom& g = *EmploiDuTemps->Grille;
  const int pas = static_cast<int>(grille.PasParJour), n = static_cast<int>(colonnes.size());
  g.SetCellulesParColonne(1);
  g.SetCellulesParLigne(static_cast<int>(std::max<std::uint32_t>(1, grille.PasParHeure)));
  g.SetCadrePrioritaire(ssVertical);
  // The whole day is shown at once, one row per step: a base with 20 steps a day gives 20 rows,
  // all visible, so the timetable scrolls only sideways.
  g.SetRowCount(pas);
  g.SetVisibleRow(pas);
  g.SetColCount(n);
  g.PreparerJournees(n);
  // Both grids show the same number of columns; otherwise their days would no longer line up.
  g.SetVisibleCol(static_cast<int>(std::min<std::uint32_t>(Grille->ColonnesVisibles(), static_cast<std::uint32_t>(n))));
  g.SetMinRowHeight(HauteurMinLigneEmploiDuTempsSession(grille.PasParHeure, true));
  g.SetHorzCadreAdjust(caCenter);
  g.SetVertCadreAdjust(CadresCentresEmploiDuTempsSession(Base) ? caCenter : caBarre);
  QStringList titres;
  const std::vector<QString> jours = TitresJoursSession(Base, ModeleIndispo->Session());
  for (int i = 0; i < n; ++i) {
    const TColonneEmploiDuTempsSession& c = colonnes[static_cast<std::size_t>(i)];
    // Every column has its own domain of a single week. A session that runs over two weeks thus
    // shows each day with the courses of its own week.
    TypeDomaineHebdomadaire semaine;
    semaine.Inclure(c.Semaine);
    g.SetGenreJournee(i, Ressource.GenreGrille);
    g.SetRessourceJournee(i, Ressource.Numero);
    g.SetPremierePlaceJournee(i, static_cast<std::int32_t>(c.PremierePlace));
    g.SetSemainesJournee(i, semaine);
    g.SetDateJournee(i, c.Date);
    // The dates with their session's open day titles.
    titres << (i < static_cast<int>(jours.size()) ? jours[static_cast<std::size_t>(i)]
                                                  : QString::fromStdString(platform::FormaterDate("dd", c.Date)));
  }
  g.SetTitreColonnes(titres);
  TitresLignesGrille(&g, pas, 0);
  // Called after the loop because it works on the genre, resource, week and first place that the
  // loop has given to every column.
  g.ActualiserJournees();
  // Genre 1 is a teacher's timetable and takes a formatted name; the other case reads the number
  // as a class.
  const std::string nom = Ressource.GenreGrille == 1 ? TAccesProfesseurs::GetNomFormate(Base, Ressource.Numero, 2)
                                                     : TAccesClasses::GetNom(Base, Ressource.Numero);
  EmploiDuTemps->Titre->SetCaption(
      QString::fromStdString(nom + " - " + TraduireOuCle("FicAffIndispoProfEmploiDuTempsDe")));
  EmploiDuTemps->show();
  g.update();
}

bool TFicheAffichageIndispoProf::EditerHoraire(std::uint32_t borne) {
  return Grille->EditerHoraire(Base, ModeleIndispo->Servir(), ModeleIndispo->Session(), borne);
}

// The model is left alone if the choice is cancelled. Otherwise its result is ignored and the grid
// repainted in either case.
void TFicheAffichageIndispoProf::Recuperer() {
  bool remplacer = false, completer = true;
  if (!ChoisirRecuperation || !ChoisirRecuperation(remplacer, completer)) return;
  (void)ModeleIndispo->Recuperer(remplacer, completer);
  Grille->update();
}

// Only the width is set, from the level bounded to 0 to 7: a level of 9 gives 900, and level 0
// asks for no width.
void TFicheAffichageIndispoProf::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  static constexpr int largeurs[] = {0, 290, 500, 500, 580, 620, 660, 900};
  const int k = std::clamp<int>(disposition.IndexNiveau, 0, 7);
  taille.setWidth(largeurs[k]);
}

// With the timetable hidden the grid takes all the height under the title except the button's 30
// pixels: a panel 400 high gives a grid of 345 and a button at 373. With it shown, the space is
// shared.
void TFicheAffichageIndispoProf::Disposer() {
  const int w = PanelAffichageIndispoProf->width(), h = PanelAffichageIndispoProf->height();
  TitreAffichageIndispoProf->setGeometry(0, 0, w, 20);
  PanelMessageAffichageIndispoProf->setGeometry(0, 25, w, std::max(0, h - 25));
  const int bouton = BtnRecup->isHidden() ? 0 : 30;
  if (EmploiDuTemps->isHidden()) {
    Grille->setGeometry(0, 25, w, std::max(0, h - 25 - bouton));
    Grille->ActualiserDefilement();
    BtnRecup->setGeometry(5, std::max(0, h - 27), std::min(w - 10, 260), 25);
    return;
  }
  // Three eighths of the height for the unavailabilities and the button, five for the timetable.
  const int reste = std::max(0, h - 25);
  // Eighths are whole numbers. For a height of 425 with the button, reste is 400 and an eighth 50,
  // so the grid gets 150 - 30 = 120. The timetable then starts at 179 and would take 250, but is
  // cut to the 246 pixels left.
  const int haut = std::max(0, 3 * (reste / 8) - bouton);
  // Kept because resizing either grid may scroll it, and the callbacks would carry that move over
  // to the other. It is put back once both have their final size.
  const std::uint32_t premiere = Grille->PremiereColonne();
  Grille->setGeometry(0, 25, w, haut);
  Grille->ActualiserDefilement();
  BtnRecup->setGeometry(5, 25 + haut + 2, std::min(w - 10, 260), 25);
  const int y = 25 + haut + bouton + 4;
  EmploiDuTemps->setGeometry(0, y, w, std::max(0, std::min(5 * (reste / 8), h - y)));
  EmploiDuTemps->Disposer();
  // As many columns shown at once as above, from the same first one.
  TGrilleZoom& g = *EmploiDuTemps->Grille;
  g.SetVisibleCol(static_cast<int>(std::min<std::uint32_t>(Grille->ColonnesVisibles(), static_cast<std::uint32_t>(std::max(1, g.ColCount())))));
  Grille->DefinirPremiereColonne(premiere);
  // Uses the column the grid settled on, not the saved one, which may have been bounded because
  // more columns now fit.
  g.DefilerVersColonne(static_cast<int>(Grille->PremiereColonne()));
}

// The base is asked for at each creation of a window, so registration may happen before one is
// open. Creating the display without a base throws.
void EnregistrerFicheAffichageIndispoProf(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(faiClasse, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("indisponibilités des participants sans base ouverte");
    return new TFicheAffichageIndispoProf(b);
  });
}

void RetirerFicheAffichageIndispoProf() { RetirerClasseFiche(faiClasse); }

}  // namespace brevanor
