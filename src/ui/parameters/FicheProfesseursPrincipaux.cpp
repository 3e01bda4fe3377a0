/*
 * Lets the user tick, on a grid of classes, where one teacher is first or second main teacher. The
 * frame carries two filter boxes and paints the column titles, while the model keeps the ticks,
 * the locks and the pending changes. A click arrives in two steps: EstSelectionnable notes the
 * column, then SelectionModifiee empties the list's selection and passes row and column to
 * CliquerCellule. A change of filter goes through CheckBoxClick to the model, whose rows
 * Actualiser fills again. ChoisirClassesProfPrincipal ties frame, window and drawing callbacks
 * together and runs them modally.
 */
#include "ui/parameters/FicheProfesseursPrincipaux.h"

#include <QPainter>
#include <QHelpEvent>
#include <QPainterPath>
#include <QToolTip>
#include <memory>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/resources/CadreProfesseursPrincipaux.h"

namespace brevanor {

namespace {

QString fppTexte(const std::string& t) { return QString::fromStdString(t); }

// Null without a kit context or an application, so callers must accept a missing skin. The context
// is tested first, before the display state is read.
TBVbsSkinData* fppSkin() {
  return ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
}

std::string fppTraduire(std::string_view cle) { return TraduireOuCle(cle); }

constexpr int fppRaisonCases = 1;

// A green tick centred in the cell.
void fppDessinerCoche(QPainter& p, const QRect& r) {
  // The tick follows the row height up to 12 pixels: a cell 19 high gives min(15, 12) = 12, one 10
  // high gives 6, and one 6 high gives 2, too small to draw.
  const int h = std::min(r.height() - 4, 12);
  if (h <= 2) return;
  const QPointF c = QRectF(r).center();
  QPainterPath chemin;
  // With h = 12 the stroke starts 6 left of the centre, goes down to 2 left and 4.8 below, then up
  // to 6 right and 4.8 above.
  chemin.moveTo(c.x() - h / 2.0, c.y());
  chemin.lineTo(c.x() - h / 6.0, c.y() + h / 2.5);
  chemin.lineTo(c.x() + h / 2.0, c.y() - h / 2.5);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(0, 160, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(chemin);
}

// The light colour of the skin's colour set, or a pale grey when there is no skin or its set is
// empty.
QColor fppCouleurVerrou() {
  TBVbsSkinData* skin = fppSkin();
  if (skin != nullptr && !skin->SkinJeuxCouleurs().EstVide()) return VersQColor(skin->SkinJeuxCouleurs().Legere);
  return QColor(225, 225, 225);
}

}  // namespace

// The context is kept by reference and used again by Valider, so it must outlive the frame.
TTFrameDecoClassePP::TTFrameDecoClassePP(TContexteProfPrincipal& contexte, std::uint32_t professeur)
    : TBVDecoSelec(nullptr), Contexte(contexte), Modele(contexte.Base, professeur) {
  resize(Largeur, HauteurCadre);
  BVSkinCheckBoxClassesSansPP = new TBVSkinCheckBox(this);
  BVSkinCheckBoxClassesSansPP->setObjectName("BVSkinCheckBoxClassesSansPP");
  BVSkinCheckBoxClassesSansPP->move(7, 3);
  BVSkinCheckBoxClassesSansPP->resize(Largeur - 14, 20);
  BVSkinCheckBoxClassesSansPP->OnClick = [this](QWidget*) { CheckBoxClick(); };
  BVSkinCheckBoxClassesEnseignees = new TBVSkinCheckBox(this);
  BVSkinCheckBoxClassesEnseignees->setObjectName("BVSkinCheckBoxClassesEnseignees");
  BVSkinCheckBoxClassesEnseignees->move(7, 25);
  BVSkinCheckBoxClassesEnseignees->resize(Largeur - 14, 20);
  BVSkinCheckBoxClassesEnseignees->OnClick = [this](QWidget*) { CheckBoxClick(); };
}

void TTFrameDecoClassePP::Initialiser(TBVSelec*) {
  BVSkinCheckBoxClassesSansPP->SetCaption(fppTexte(fppTraduire("FicheZOK_DecoProfPrincipalClasseCheckBox")));
  BVSkinCheckBoxClassesEnseignees->SetCaption(
      fppTexte(fppTraduire("FicheZOK_DecoProfPrincipalClasseCheckBoxClassesEnseignees")));
  // The boxes and the model's two filters are set to the same values here; changing one default
  // without the other would list rows that the boxes do not describe.
  BVSkinCheckBoxClassesSansPP->SetCoche(false);
  BVSkinCheckBoxClassesEnseignees->SetCoche(true);
  Modele.SansPP = false;
  Modele.ClassesEnseignees = true;
}

bool TTFrameDecoClassePP::Actualiser(TBVSelec*, std::vector<int>& selection, int, int& nombre) {
  // The model's row count goes back through nombre and tells the list how many items to ask for.
  nombre = Modele.Remplir();
  selection.clear();  // the ticks are the model's
  return false;
}

// The selection is ignored because it is emptied after each click; the changes to write are held
// by the model.
bool TTFrameDecoClassePP::Valider(TBVSelec*, const std::vector<int>&) { return Modele.Valider(Contexte); }

// The selection reports rows only, so the column has to be kept here for SelectionModifiee. No
// cell is refused at this point: the model decides in Cliquer.
bool TTFrameDecoClassePP::EstSelectionnable(TBVSelec*, int, int colonne) {
  ColonneCliquee = colonne;
  return true;
}

// The column is copied and reset before the selection is emptied, so it cannot serve for a later
// click. Should emptying the selection call this method again, the first test ends that inner
// call.
void TTFrameDecoClassePP::SelectionModifiee(TBVSelec* s, const std::vector<int>& selection) {
  if (selection.empty() || s == nullptr) return;
  const int item = selection.front();
  const int colonne = ColonneCliquee;
  ColonneCliquee = -1;
  s->SetSelection({});
  CliquerCellule(item, colonne);
}

void TTFrameDecoClassePP::CliquerCellule(int item, int colonne) {
  // The model is asked first, so a tick can change even with no window attached; the button and
  // the repaint need one. A refused click leaves both as they were.
  if (!Modele.Cliquer(item, colonne) || Selec == nullptr) return;
  // A change to validate: the button follows the modified rows, not the list's selection.
  if (Selec->BoutonValider != nullptr) Selec->BoutonValider->SetEnabled(!Modele.Modifiees().empty());
  Selec->ListeChoix->Invalidate();
}

// Both filters are copied before the refresh, because Actualiser refills the rows from them.
void TTFrameDecoClassePP::CheckBoxClick() {
  Modele.SansPP = BVSkinCheckBoxClassesSansPP->Checked();
  Modele.ClassesEnseignees = BVSkinCheckBoxClassesEnseignees->Checked();
  ActualiserSelec(fppRaisonCases);
}

QRect TTFrameDecoClassePP::RectangleTitre(int colonne) const {
  if (Selec == nullptr || Selec->ListeChoix == nullptr || colonne < 0 || colonne > 2) return {};
  // The list's columns, wherever the window laid them out, give the titles' left and right.
  TBVSkinListe& l = *Selec->ListeChoix;
  // Only the left edge and the width of row 0 are used. The position goes from the list's inner
  // grid to the window, then into the frame, so the titles stay aligned with the columns.
  // Vertically, a frame 70 high gives a strip starting at 50 and 70 - 50 - 2 = 18 high.
  const QRect cellule = VersQRect(l.RectangleDeCellule(colonne, 0));
  const QPoint gauche = l.ListeInterne()->mapTo(Selec, cellule.topLeft());
  const QPoint ici = mapFrom(Selec, gauche);
  return QRect(ici.x(), HautTitres, cellule.width(), height() - HautTitres - 2);
}

void TTFrameDecoClassePP::paintEvent(QPaintEvent* e) {
  TBVDecoSelec::paintEvent(e);
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  for (int colonne = 0; colonne < 3; ++colonne) {
    const QRect r = RectangleTitre(colonne);
    if (r.width() > 0) p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, TexteItem(colonne, -1));
  }
}

bool TTFrameDecoClassePP::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    const auto* h = static_cast<QHelpEvent*>(e);
    for (const int colonne : {TClassesProfPrincipal::ColonnePremier, TClassesProfPrincipal::ColonneSecond})
      if (RectangleTitre(colonne).contains(h->pos())) {
        QToolTip::showText(h->globalPos(), HintItem(colonne, -1), this);
        return true;
      }
    // Elsewhere on the frame an earlier hint is removed. Returning true keeps the event from the
    // base class, although it is marked as ignored.
    QToolTip::hideText();
    e->ignore();
    return true;
  }
  return TBVDecoSelec::event(e);
}

// A negative item asks for a title, and the titles must stay in column order; a column outside 0
// to 2 gives an empty text.
QString TTFrameDecoClassePP::TexteItem(int colonne, int item) const {
  if (item < 0) {
    static constexpr const char* titres[] = {"FicheZOK_DecoProfPrincipalClasseLabelClasse",
                                             "FicheZOK_DecoProfPrincipalLabelNom1",
                                             "FicheZOK_DecoProfPrincipalLabelNom2"};
    return colonne >= 0 && colonne < 3 ? fppTexte(fppTraduire(titres[colonne])) : QString();
  }
  return fppTexte(Modele.Texte(item, colonne));
}

// The class column has no hint. For the rows the model composes the text, with the translator
// handed to it.
QString TTFrameDecoClassePP::HintItem(int colonne, int item) const {
  if (colonne != TClassesProfPrincipal::ColonnePremier && colonne != TClassesProfPrincipal::ColonneSecond) return {};
  if (item < 0) return fppTexte(fppTraduire("FicheZOK_DecoProfPrincipalClasseTitreColHint"));
  return fppTexte(Modele.Hint(item, colonne, &fppTraduire));
}

bool ChoisirClassesProfPrincipal(TContexteProfPrincipal& contexte, std::uint32_t professeur) {
  // Nothing of a read-only base is offered for change: no window.
  if (contexte.Consultation || contexte.Base == nullptr) return false;
  // The default translator is a free function and may stay in the context after the return. The
  // default questions object is local, so it must not.
  if (!contexte.Traduire) contexte.Traduire = &fppTraduire;
  TQuestionsProfPrincipalKit questions;
  if (contexte.Questions == nullptr) contexte.Questions = &questions;
  struct Retablir {
    TContexteProfPrincipal& c;
    IQuestionsProfPrincipal* q;
    // Runs on each way out, exceptions included, and clears the pointer only if it still
    // designates the local object; questions supplied by the caller stay in place.
    ~Retablir() {
      if (c.Questions == q) c.Questions = nullptr;
    }
  } retablir{contexte, &questions};
  TTFrameDecoClassePP cadre(contexte, professeur);
  EnregistrerConstructeurFenetreArrondie(TBVSelecAvecHandlers::Classe, [](TBVCustomFormArrondie*) {});
  const QString titre =
      fppTexte(Formater(fppTraduire("WinFrameDecoClasseTitre"), {cadre.Modele.NomProfesseur()}));
  std::unique_ptr<TBVSelecAvecHandlers> s(CreerSelec<TBVSelecAvecHandlers>(nullptr, titre, fppSkin(), TRect{}));
  // The three widths, 80 + 140 + 140, add up to the frame's 360; change them together.
  s->SetColonnes({TTFrameDecoClassePP::LargeurClasse, TTFrameDecoClassePP::LargeurPremier,
                  TTFrameDecoClassePP::LargeurSecond});
  // The callbacks hold the frame by reference, so it must exist for as long as the window can call
  // them.
  s->SurTexte = [&cadre](TBVSelec*, int colonne, int item, int&, QFont&) { return cadre.TexteItem(colonne, item); };
  s->SurAide = [&cadre](TBVSelec*, int colonne, int item) { return cadre.HintItem(colonne, item); };
  s->SurDessin = [&cadre](TBVSelec*, int colonne, int item, const TRect& r, QPainter& p, bool) {
    // False leaves titles and the class column to the list's own drawing; true says that the cell
    // has been drawn here.
    if (item < 0 || (colonne != TClassesProfPrincipal::ColonnePremier && colonne != TClassesProfPrincipal::ColonneSecond))
      return false;
    const QRect q = VersQRect(r);
    // The lock colour is filled before the tick, which would otherwise be covered in a cell both
    // locked and ticked. The one pixel inset spares the cell's edges.
    if (cadre.Modele.EstVerrouillee(item, colonne)) p.fillRect(q.adjusted(1, 1, -1, -1), fppCouleurVerrou());
    if (cadre.Modele.EstCoche(item, colonne)) fppDessinerCoche(p, q);
    return true;
  };
  const int resultat = cadre.Executer(s.get(), OSModal | OSResterOuvert | OSAvecAide, false);
  return resultat == 1;
}

}  // namespace brevanor
