/*
 * Lays out and paints the window that reports a merge or a conversion. Creer copies the report
 * into the window and then runs FormCreate, which places labels, table and button from top to
 * bottom, while a running y and a growing width give the final client size. The table paints from
 * a reference to the window's own copy of the report, so its size, columns and rows come from the
 * same data.
 */
#include "admin/mergewindows/FicheRapportFusion.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "kernel/Traduire.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {

constexpr int rapportMarge = 5, rapportEcart = 10, rapportHauteurTexte = 18;

QString rapportQ(const std::string& s) { return QString::fromStdString(s); }

TBVLabel* rapportLibelle(QWidget* parent, const char* nom, const std::string& texte) {
  auto* l = new TBVLabel(parent);
  l->setObjectName(nom);
  l->SetCaption(rapportQ(texte));
  return l;
}

}  // namespace

// The report is kept by reference and must outlive the widget; FormCreate passes the window's own
// member. The size is fixed once, from the rows visible at this moment.
TListeRapportFusion::TListeRapportFusion(const TRapportFusion& rapport, QWidget* parent)
    : QWidget(parent), Rapport(rapport) {
  setObjectName("ListeDonnees");
  const std::vector<int> l = Largeurs();
  // Starts at 1 to leave room for the right-hand grid line: a merge gives 1 + 140 + 3 * 100 = 441,
  // a conversion 1 + 140 + 150 + 130 = 421.
  int largeur = 1;
  for (int w : l) largeur += w;
  setFixedSize(largeur, HauteurLigne * static_cast<int>(1 + Rapport.LignesVisibles().size()) + 1);
}

std::vector<int> TListeRapportFusion::Largeurs() const {
  if (Rapport.Conversion()) return {140, 150, 130};
  return {140, 100, 100, 100};
}

// The left edge is the sum of the widths before the column: in a merge, row 1 and column 2 give x
// = 140 + 100 = 240 and y = 20. The column is not checked and must be below the size of
// Largeurs().
QRect TListeRapportFusion::Cellule(int ligne, int colonne) const {
  const std::vector<int> l = Largeurs();
  int x = 0;
  for (int c = 0; c < colonne; ++c) x += l[static_cast<std::size_t>(c)];
  return QRect(x, ligne * HauteurLigne, l[static_cast<std::size_t>(colonne)], HauteurLigne);
}

QColor TListeRapportFusion::CouleurApres(std::size_t ligne) const {
  return Rapport.Different(ligne) ? QColor(Qt::red) : QColor(Qt::black);
}

void TListeRapportFusion::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const std::vector<std::string> titres = Rapport.Titres();
  // The titles set how many columns are painted, so Titres() must not return more entries than
  // Largeurs(), nor more than a row of Cellules() holds.
  const int colonnes = static_cast<int>(titres.size());
  // The title row: grey, centred.
  for (int c = 0; c < colonnes; ++c) {
    const QRect r = Cellule(0, c);
    p.fillRect(r, QColor(0xE0, 0xE0, 0xE0));
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, rapportQ(titres[static_cast<std::size_t>(c)]));
  }
  const std::vector<std::size_t> lignes = Rapport.LignesVisibles();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const std::vector<std::string> cellules = Rapport.Cellules(lignes[i]);
    for (int c = 0; c < colonnes; ++c) {
      const QRect r = Cellule(static_cast<int>(i) + 1, c).adjusted(4, 0, -4, 0);
      const bool apres = c == colonnes - 1;
      p.setPen(apres ? CouleurApres(lignes[i]) : QColor(Qt::black));
      // Left alignment is for the first column alone, and only where the report does not want that
      // label on the right.
      const bool gauche = c == 0 && !TRapportFusion::LibelleADroite(lignes[i]);
      p.drawText(r, (gauche ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                 rapportQ(cellules[static_cast<std::size_t>(c)]));
    }
  }
  // The grid lines.
  p.setPen(QColor(0xA0, 0xA0, 0xA0));
  // Three visible rows give lines at 0, 20, 40, 60 and 80, the last one on the bottom pixel row of
  // a widget 81 high.
  for (std::size_t i = 0; i <= lignes.size() + 1; ++i)
    p.drawLine(0, static_cast<int>(i) * HauteurLigne, width() - 1, static_cast<int>(i) * HauteurLigne);
  int x = 0;
  for (int w : Largeurs()) {
    p.drawLine(x, 0, x, height() - 1);
    x += w;
  }
  // The loop above draws the left edge of each column, so the right edge of the last one needs its
  // own line.
  p.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

TFicheRapportFusion::TFicheRapportFusion(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheRapportFusion* TFicheRapportFusion::Creer(const TRapportFusion& rapport) {
  EnregistrerConstructeurFenetreArrondie("TFicheRapportFusion", [](TBVCustomFormArrondie*) {});
  TFicheRapportFusion* f = CreerFenetreArrondie<TFicheRapportFusion>();
  // The copy comes before FormCreate, which reads its texts from it and hands the table a
  // reference to it.
  f->Rapport = rapport;
  f->FormCreate();
  return f;
}

void TFicheRapportFusion::FormCreate() {
  setObjectName("FicheRapportFusion");
  SetCaption(rapportQ(Rapport.Titre()));
  const QRect c = contentsRect();
  const int x = c.left() + rapportMarge;
  int y = c.top() + rapportMarge;
  const QFont gras = PoliceKit("Arial", -12, true), normale = PoliceKit("Arial", -12);
  // The lines naming the bases: the text, then the base's name in bold.
  const auto ligne = [&](TBVLabel*& info, TBVLabel*& nomBase, const char* nomInfo, const char* nomNom,
                         const std::string& texte, const std::string& base) {
    info = rapportLibelle(this, nomInfo, texte);
    info->setFont(normale);
    nomBase = rapportLibelle(this, nomNom, base);
    nomBase->setFont(gras);
    // Measured in the font the label was just given, so that the bold name starts after the end of
    // the text.
    const int l = QFontMetrics(normale).horizontalAdvance(info->Caption()) + 6;
    info->setGeometry(x, y, l, rapportHauteurTexte);
    nomBase->setGeometry(x + l, y, QFontMetrics(gras).horizontalAdvance(nomBase->Caption()) + 6, rapportHauteurTexte);
    y += rapportHauteurTexte;
  };
  ligne(LabelInfo1, LabelNomBase1, "LabelInfo1", "LabelNomBase1", Rapport.Info1(), Rapport.NomSource);
  const std::string info2 = Rapport.Info2();
  // Without a second text both of its labels stay null, which the width computation further down
  // tests.
  if (!info2.empty())
    ligne(LabelInfo2, LabelNomBase2, "LabelInfo2", "LabelNomBase2", info2, Rapport.NomDestination);
  y += rapportEcart;
  ListeDonnees = new TListeRapportFusion(Rapport, this);
  ListeDonnees->setFont(normale);
  ListeDonnees->move(x, y);
  y += ListeDonnees->height() + rapportEcart;
  int largeur = ListeDonnees->width();
  // A conversion's changes: a title, then one line each.
  if (Rapport.Conversion()) {
    auto* titre = rapportLibelle(this, "LabelModifsEffectuees", TraduireOuCle("FicRapportFusionModifsEffectuees"));
    titre->setFont(gras);
    titre->setGeometry(x, y, ListeDonnees->width(), rapportHauteurTexte);
    y += rapportHauteurTexte;
    for (const auto& [libelle, valeur] : Rapport.Modifications) {
      auto* l = rapportLibelle(this, "LabelModification", valeur.empty() ? libelle : libelle + " : " + valeur);
      l->setFont(normale);
      const int w = QFontMetrics(normale).horizontalAdvance(l->Caption()) + 16;
      l->setGeometry(x + 10, y, w, rapportHauteurTexte);
      // The line is indented by 10, so the indent counts in the width the window needs.
      largeur = std::max(largeur, w + 10);
      Modifications.push_back(l);
      y += rapportHauteurTexte;
    }
    y += rapportEcart;
  }
  // The texts of what was not taken, each at most 1.1 times the list's width.
  const int limite = static_cast<int>(std::lround(ListeDonnees->width() * 1.1));
  for (auto [cible, nom, texte] : {std::tuple{&LabelCoursNonImportes, "LabelCoursNonImportes", Rapport.TexteCoursNonImportes},
                                   std::tuple{&LabelRelationsSalles, "LabelRelationsSalles", Rapport.TexteRelationsSalles}}) {
    if (texte.empty()) continue;
    *cible = rapportLibelle(this, nom, texte);
    (*cible)->setFont(normale);
    const int w = std::min(limite, QFontMetrics(normale).horizontalAdvance(rapportQ(texte)) + 6);
    (*cible)->setGeometry(x, y, w, rapportHauteurTexte);
    largeur = std::max(largeur, w);
    y += rapportHauteurTexte + rapportEcart;
  }
  largeur = std::max({largeur, LabelNomBase1->geometry().right() - x,
                      LabelNomBase2 != nullptr ? LabelNomBase2->geometry().right() - x : 0});
  BtnFermer = new TBVbsSkinButton(this);
  BtnFermer->setObjectName("BtnFermer");
  BtnFermer->SetCaption(rapportQ(TraduireOuCle("FicRapportFusionFermer")));
  BtnFermer->ModalResult = 1;
  BtnFermer->OnClick = [this](QWidget*) {
    ModalResult = 1;
    hide();
  };
  // Centring needs the final width, so this follows the last update of largeur: with 441 the
  // offset is (441 - 90) / 2 = 175.
  BtnFermer->setGeometry(x + (largeur - 90) / 2, y, 90, 25);
  y += 25 + rapportMarge;
  SetClientWidth(largeur + 2 * rapportMarge);
  // y began one margin below c.top() and has just gained the bottom margin, so the difference
  // holds both.
  SetClientHeight(y - c.top());
}

}  // namespace brevanor
