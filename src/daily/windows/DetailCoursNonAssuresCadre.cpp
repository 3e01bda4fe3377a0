// The frame and dialog of the detail lines of a row's replacement courses.
#include "daily/windows/DetailCoursNonAssuresCadre.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/application/OptionsDebugApplication.h"
#include "app/windows/ApplicationZOK.h"
#include "core/objects/Traduction.h"
#include "ui/kit/ApplicationKit.h"

namespace brevanor {

namespace {

// Titles in column order. The same index picks the width in LargeurColonne, the text in paintEvent
// and the hint in Bulle, so a column that moves must move in all four places.
constexpr TChaineDeRessource RS_DcnTitres[TCadreListedetailCoursNonAssures::NombreColonnes] = {
    {"FicheZOK_DetailCoursNonAssures_RS_Professeur", "Professeur"},
    {"FicheZOK_DetailCoursNonAssures_RS_Date", "Date"},
    {"FicheZOK_DetailCoursNonAssures_RS_Duree", "Durée"},
    {"FicheZOK_DetailCoursNonAssures_RS_Matiere", "Matière"},
    {"FicheZOK_DetailCoursNonAssures_RS_Classe", "Classe"},
    {"FicheZOK_DetailCoursNonAssures_RS_Salle", "Salle"},
    {"FicheZOK_DetailCoursNonAssures_RS_Info", "Info"},
};
constexpr TChaineDeRessource RS_DcnDetail{"FicheZOK_ListeAbsences_RS_Detail", "Détail du remplacement"};

}  // namespace

TCadreListedetailCoursNonAssures::TCadreListedetailCoursNonAssures(TNetBase* base, QWidget* parent)
    : QWidget(parent), DetailLignes(base) {}

// An index outside 0 to 6 has width 0, so an unknown column takes no room instead of reading past
// the table.
int TCadreListedetailCoursNonAssures::LargeurColonne(int colonne) {
  // The widths of display size 4.
  static constexpr int largeurs[NombreColonnes] = {120, 175, 50, 90, 120, 60, 165};
  return colonne >= 0 && colonne < NombreColonnes ? largeurs[colonne] : 0;
}

void TCadreListedetailCoursNonAssures::AfficherCours(std::uint32_t cle, std::int32_t semaine,
                                                     const std::vector<std::uint32_t>& cours) {
  // The key is set and the lines are added before the resize, because sizeHint counts the lines
  // stored under CleAffichee.
  CleAffichee = cle;
  DetailLignes.AjouterCours(1, cle, cours, semaine);
  resize(sizeHint());
  update();
}

// The left edge is the sum of the widths before the column. Row 2, column 2 gives x = 120 + 175 =
// 295 and y = 2 * 19 = 38, in a cell of 50 by 19.
QRect TCadreListedetailCoursNonAssures::RectangleCellule(int ligne, int colonne) const {
  int x = 0;
  for (int k = 0; k < colonne; ++k) x += LargeurColonne(k);
  return {x, ligne * HauteurLigne, LargeurColonne(colonne), HauteurLigne};
}

// The widths add up to 780, and one row is added for the headers: three lines give 780 by (3 + 1)
// * 19 = 76.
QSize TCadreListedetailCoursNonAssures::sizeHint() const {
  int largeur = 0;
  for (int k = 0; k < NombreColonnes; ++k) largeur += LargeurColonne(k);
  return {largeur, (static_cast<int>(DetailLignes.NombreLignes(CleAffichee)) + 1) * HauteurLigne};
}

QString TCadreListedetailCoursNonAssures::Bulle(int ligne, int colonne) const {
  TypeLigneDetailCoursNonAssures l;
  // Lines are numbered from 1 because row 0 holds the headers. The test on ligne comes before the
  // cast, which would turn a negative row into a huge unsigned rank.
  if (ligne < 1 || !DetailLignes.LireLigne(CleAffichee, static_cast<std::uint32_t>(ligne), l)) return {};
  switch (colonne) {
    case 0: return QString::fromStdString(DetailLignes.TexteProfesseursComplet(l));
    case 1: return QString::fromStdString(DetailLignes.TexteDateDetail(l));
    case 3: return QString::fromStdString(DetailLignes.TexteMatiereComplet(l));
    case 4: return QString::fromStdString(DetailLignes.TexteClassesComplet(l));
    case 5: return QString::fromStdString(DetailLignes.TexteSallesComplet(l));
    default: return {};
  }
}

void TCadreListedetailCoursNonAssures::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  QFont normale = font(), grasse = font();
  grasse.setBold(true);
  p.setFont(grasse);
  for (int k = 0; k < NombreColonnes; ++k) {
    const QRect r = RectangleCellule(0, k);
    p.fillRect(r, QColor(230, 230, 230));
    p.setPen(Qt::gray);
    // Qt draws a one-pixel outline one pixel beyond the rectangle on the right and bottom, so it
    // is shrunk by one to stay in its cell.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, QString::fromStdString(TexteRessource(RS_DcnTitres[k])));
  }
  p.setFont(normale);
  const std::uint32_t n = DetailLignes.NombreLignes(CleAffichee);
  // The rank doubles as the row number, so rank 1 is drawn just under the headers. A line that
  // can't be read leaves its row blank without shifting the next ones.
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    TypeLigneDetailCoursNonAssures l;
    if (!DetailLignes.LireLigne(CleAffichee, rang, l)) continue;
    // The texts follow the column order; the last one is empty, so "Info" has a header but no
    // content.
    const std::string textes[NombreColonnes] = {l.Professeurs, DetailLignes.TexteDateDetail(l),
                                                DetailLignes.TexteDureeDetail(l), l.Matiere, l.Classes, l.Salles, {}};
    for (int k = 0; k < NombreColonnes; ++k)
      p.drawText(RectangleCellule(static_cast<int>(rang), k).adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                 QString::fromStdString(textes[k]));
  }
}

bool TCadreListedetailCoursNonAssures::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* aide = static_cast<QHelpEvent*>(e);
    const int ligne = aide->pos().y() / HauteurLigne;
    // Columns are passed while their right edge is at or left of the pointer. At x = 300 the edges
    // 120 and 295 are passed and 345 is not, which gives column 2. Beyond 780 the result is 7, for
    // which Bulle returns no text and the hint is hidden.
    int colonne = 0, x = 0;
    while (colonne < NombreColonnes && x + LargeurColonne(colonne) <= aide->pos().x()) x += LargeurColonne(colonne++);
    const QString texte = Bulle(ligne, colonne);
    if (texte.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(aide->globalPos(), texte, this);
    return true;
  }
  return QWidget::event(e);
}

std::unique_ptr<QDialog> CreerDialogueDetailRemplacement(TNetBase* base, std::uint32_t cle, std::int32_t semaine,
                                                         const std::vector<std::uint32_t>& cours,
                                                         TCadreListedetailCoursNonAssures** cadre) {
  auto dialogue = std::make_unique<QDialog>();
  dialogue->setWindowTitle(QString::fromStdString(TexteRessource(RS_DcnDetail)));
  // The dialog is the parent and so owns the frame: the pointer handed out through cadre is valid
  // only while the returned dialog lives.
  auto* c = new TCadreListedetailCoursNonAssures(base, dialogue.get());
  auto* disposition = new QVBoxLayout(dialogue.get());
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(c);
  // The lines must be loaded before the sizes are taken, since both calls below use a sizeHint
  // that depends on the number of lines.
  c->AfficherCours(cle, semaine, cours);
  c->setMinimumSize(c->sizeHint());
  dialogue->resize(c->sizeHint());
  if (cadre != nullptr) *cadre = c;
  return dialogue;
}

bool FicheCoursSurListeAbsenceProgramme() {
  // The cast gives null both for no application and for one of another type; the option then
  // counts as on.
  const auto* application = dynamic_cast<const TApplicationClientServeurGraphiqueZOK*>(EtatAffichages().Application);
  return application == nullptr || application->OptionsDebug.Active(OptionDebugFicheCoursSurListeAbsence);
}

}  // namespace brevanor
