/*
 * Draws the grid of an import preview from its model and lays out the grid and the two labels
 * under it. Visualiser loads the model, then sizes columns and rows; after that OnDrawCell reads
 * the text and look of a cell from the model again whenever it is painted. Choisir therefore only
 * has to change the model and ask for a repaint. The source is reached through a pointer the frame
 * does not own, so it must stay alive as long as the grid can be painted.
 */
#include "exchange/fenetres/FrameVisuImportation.h"

#include <QFontMetrics>
#include <algorithm>
#include <QLabel>
#include <QPainter>

#include "core/objects/Traduction.h"
#include "exchange/columns/SourcesTexte.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {
constexpr int fviHauteurMessage = 24;
constexpr int fviMarge = 4;
}  // namespace

TFrameVisuImportationEnColonnes::TFrameVisuImportationEnColonnes(QWidget* parent) : TBVSkinFrame(parent) {
  AffListe = new TBVSkinListe(this);
  AffListe->setObjectName("AffListe");
  AffListe->SetFixedCols(0);
  AffListe->SetFixedRows(1);
  AffListe->SetColCount(1);
  LabelChampsObligatoires = new QLabel(QString::fromStdString(TexteTraduit("FicImportChampsObligatoires")), this);
  LabelChampsObligatoires->setObjectName("LabelChampsObligatoires");
  LabelMessageErreur = new QLabel(this);
  LabelMessageErreur->setObjectName("LabelMessageErreur");
  LabelMessageErreur->setStyleSheet("color: red");
  // The source and the column number are checked before Colonnes is indexed, because the grid has
  // one column even when there is no source. Row 0 is the head; rows from 1 go to the model with
  // the same number.
  AffListe->OnDrawCell = [this](QWidget*, int c, int r, TRect& rect, TListZoKDrawState) {
    QPainter* p = AffListe->Canevas();
    TSourceImportTxt* source = modele_.Source();
    if (p == nullptr || source == nullptr || c < 0 || c >= source->NombreColonnes()) return;
    const std::string& colonne = source->Colonnes[static_cast<std::size_t>(c)];
    const QRect zone = VersQRect(rect);
    p->save();
    QFont police = AffListe->font();
    QString texte;
    if (r == 0) {
      police.setBold(true);
      texte = QString::fromStdString(modele_.TexteEntete(colonne));
    } else {
      const TAspectCelluleImport a = modele_.Cellule(colonne, r);
      if (a.FondListe) p->fillRect(zone, QColor(0xF0, 0xF0, 0xF0));
      police.setBold(a.Gras);
      police.setItalic(a.Italique);
      p->setPen(a.Rouge ? QColor(Qt::red) : QColor(Qt::black));
      texte = QString::fromStdString(a.Texte);
    }
    p->setFont(police);
    p->drawText(zone.adjusted(fviMarge, 0, -fviMarge, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, texte);
    p->restore();
  };
}

TFrameVisuImportationEnColonnes::~TFrameVisuImportationEnColonnes() = default;

void TFrameVisuImportationEnColonnes::Disposer() {
  const int h = height(), l = width();
  // At 400 by 300 the grid gets 392 by 268 and the labels start at y 276. Below a height of 32 the
  // subtraction would go negative, hence the floor at 0.
  AffListe->setGeometry(fviMarge, fviMarge, std::max(0, l - 2 * fviMarge), std::max(0, h - 2 * fviMarge - fviHauteurMessage));
  const int y = h - fviHauteurMessage;
  LabelChampsObligatoires->setGeometry(fviMarge, y, l / 2, fviHauteurMessage);
  LabelMessageErreur->setGeometry(l / 2, y, l / 2 - fviMarge, fviHauteurMessage);
}

void TFrameVisuImportationEnColonnes::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

void TFrameVisuImportationEnColonnes::Visualiser(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                                                 TImportationEnColonnes* import) {
  AffListe->hide();
  modele_.Visualiser(source, correspondance, import);
  LabelMessageErreur->setText(QString::fromStdString(modele_.MessageErreur()));
  const int colonnes = source != nullptr ? source->NombreColonnes() : 0;
  // Without source the grid keeps one column, while the width loop, bounded by colonnes, does not
  // run and so never reads the null source.
  AffListe->SetColCount(std::max(1, colonnes));
  // The widths, set once here: a later choice of field leaves them as they are.
  QFont gras = AffListe->font();
  gras.setBold(true);
  const QFontMetrics normale(AffListe->font()), grasse(gras);
  for (int c = 0; c < colonnes; ++c) {
    const std::string& colonne = source->Colonnes[static_cast<std::size_t>(c)];
    // The head is painted in bold, so it is measured in bold. A head of 60 pixels and a longest
    // cell of 120 give max(110, 135) = 135.
    int l = grasse.horizontalAdvance(QString::fromStdString(modele_.TexteEntete(colonne))) + 50;
    for (int r = 1; r <= modele_.NombreLignes(); ++r) {
      l = std::max(l, normale.horizontalAdvance(QString::fromStdString(modele_.Cellule(colonne, r).Texte)) + 15);
    }
    AffListe->SetLargeurColonneGrille(c, l);
  }
  AffListe->SetRowCount(1 + modele_.NombreLignes());
  AffListe->show();
  AffListe->update();
}

void TFrameVisuImportationEnColonnes::Choisir(TChampImportExport* champ) {
  // When the model answers false, neither the message nor the grid is refreshed.
  if (!modele_.Choisir(champ)) return;
  LabelMessageErreur->setText(QString::fromStdString(modele_.MessageErreur()));
  AffListe->update();
}

}  // namespace brevanor
