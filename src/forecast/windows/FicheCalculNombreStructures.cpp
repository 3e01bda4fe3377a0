/*
 * Builds and runs the modal dialog that fills in structure counts over the caller's rows, its
 * figures and decisions coming from the model Calcul. Creer registers FormCreate as the
 * construction callback, then creates the window; FormCreate makes the controls, lays them out
 * once and keeps the resulting content height in Hauteur. PlacerContenu uses that height again
 * when the window is shown. The calculation button closes the dialog only when Calcul accepts, and
 * the modal result tells the opener whether it did. The install function hands the opener to the
 * structure window's model, and the removal function replaces it with an empty one.
 */
#include "forecast/windows/FicheCalculNombreStructures.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "forecast/windows/models/FenetreStructurePrev.h"
#include "kernel/Traduire.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// Pixel sizes. The panel is 400 - 2 * 10 = 380 wide and its texts 380 - 2 * 8 = 364.
constexpr int fcnLargeur = 400, fcnRetrait = 10, fcnHaut = 4, fcnMargeTexte = 8, fcnCase = 18, fcnEcartErreur = 10,
              fcnBas = 10, fcnEcartBoutons = 4, fcnBouton = 85, fcnHauteurBouton = 25;

QString fcnTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// A label's text on several lines: the lines joined by CR LF shown as line breaks.
QString fcnLignes(const std::string& texte) {
  QString t = QString::fromStdString(texte);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

// A word-wrapped label of that width at y: its height fits its text; answers its bottom.
int fcnPlacerLibelle(QLabel* l, int x, int y, int largeur) {
  // The 10000 height leaves room for wrapping, so only the width limits the text. The label's font
  // and text must be set before this measure. A text 48 pixels high placed at y = 22 answers 70.
  const QRect r = QFontMetrics(l->font()).boundingRect(QRect(0, 0, largeur, 10000), Qt::TextWordWrap, l->text());
  l->setGeometry(x, y, largeur, r.height());
  return y + r.height();
}

}  // namespace

TFicheCalculNombreStructures::TFicheCalculNombreStructures(TNetBase* base, TInfosAffichageStructureMefPrev& lignes,
                                                           IServicesListeMEF& services, QWidget* owner)
    : TBVSkinFormArrondie(owner), Calcul(base, lignes, services) {}

// The caller owns the dialog returned; base, rows and services are kept by the model and must stay
// alive as long as it.
TFicheCalculNombreStructures* TFicheCalculNombreStructures::Creer(TNetBase* base,
                                                                  TInfosAffichageStructureMefPrev& lignes,
                                                                  IServicesListeMEF& services) {
  // The control pointers are null until FormCreate has run, and this callback is its only caller,
  // so the registration comes before the creation.
  EnregistrerConstructeurFenetreArrondie("TFicheCalculNombreStructures", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheCalculNombreStructures*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheCalculNombreStructures>(base, lignes, services);
}

void TFicheCalculNombreStructures::FormCreate() {
  setObjectName("FicheCalculNombreStructures");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(fcnTexte("FicCalculNombreStructuresTitre"));
  Panel1 = new TBVSkinPanel(this);
  Panel1->BevelOuter = bvNone;
  PanelAffichage = new TBVSkinPanel(Panel1);
  CBUniquementLignesVides = new TBVSkinCheckBox(PanelAffichage);
  LabelExplication = new QLabel(PanelAffichage);
  LabelErreur = new QLabel(PanelAffichage);
  BtnCalculer = new TBVbsSkinButton(Panel1);
  BtnAnnuler = new TBVbsSkinButton(Panel1);
  CBUniquementLignesVides->SetCaption(fcnTexte("FicCalculNombreStructuresUniquementLignesVides"));
  // The model holds the choice: the box starts from it and writes it back at each click.
  CBUniquementLignesVides->SetCoche(Calcul.UniquementVides());
  CBUniquementLignesVides->OnClick = [this](QWidget*) { Calcul.CocherUniquementVides(CBUniquementLignesVides->Checked()); };
  for (QLabel* l : {LabelExplication, LabelErreur}) {
    l->setWordWrap(true);
    // The font is set before the layout below, which measures the texts with it.
    l->setFont(CBUniquementLignesVides->font());
  }
  LabelExplication->setText(fcnLignes(TCalculNombreStructuresPrev::TexteExplication()));
  LabelErreur->setText(fcnLignes(TCalculNombreStructuresPrev::TexteErreur()));
  BtnCalculer->setObjectName("BtnCalculer");
  BtnCalculer->SetCaption(fcnTexte("FicCalculNombreStructuresCalculer"));
  BtnCalculer->ModalResult = mrOk;
  BtnCalculer->SetDefault(true);
  BtnCalculer->OnClick = [this](QWidget*) { BtnCalculerClick(); };
  BtnAnnuler->setObjectName("BtnAnnuler");
  BtnAnnuler->SetCaption(fcnTexte("FicCalculNombreStructuresAnnuler"));
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  BtnAnnuler->OnClick = [this](QWidget*) { BtnAnnulerClick(); };

  // The panel 10 pixels in from each side, 4 from the top: the box at its top when shown, the
  // explanation under it, the warning 10 pixels lower when shown; 10 pixels under the content.
  const bool avecCase = Calcul.CaseVisible(), avecErreur = Calcul.ErreurVisible();
  // The layout follows these two flags and not isVisible(), which Qt answers false for a child of
  // a window not yet shown.
  CBUniquementLignesVides->setVisible(avecCase);
  LabelErreur->setVisible(avecErreur);
  const int largeurPanneau = fcnLargeur - 2 * fcnRetrait, largeurTexte = largeurPanneau - 2 * fcnMargeTexte;
  int y = fcnHaut;
  if (avecCase) {
    CBUniquementLignesVides->setGeometry(fcnMargeTexte, y, largeurTexte, fcnCase - 2);
    // With the box, the explanation starts at 4 + 18 = 22; without it, at 4.
    y += fcnCase;
  }
  y = fcnPlacerLibelle(LabelExplication, fcnMargeTexte, y, largeurTexte);
  if (avecErreur) y = fcnPlacerLibelle(LabelErreur, fcnMargeTexte, y + fcnEcartErreur, largeurTexte);
  PanelAffichage->setGeometry(fcnRetrait, fcnHaut, largeurPanneau, y + fcnBas);
  // The buttons 4 pixels under the panel, "Calculer" at the right edge less 4, "Annuler" 4
  // pixels to its left; the dialog ends 4 pixels under them.
  const int yBoutons = PanelAffichage->geometry().bottom() + 1 + fcnEcartBoutons;
  // "Calculer" starts at 400 - 4 - 85 = 311 and "Annuler" at 311 - 4 - 85 = 222.
  BtnCalculer->setGeometry(fcnLargeur - fcnEcartBoutons - fcnBouton, yBoutons, fcnBouton, fcnHauteurBouton);
  BtnAnnuler->setGeometry(BtnCalculer->x() - fcnEcartBoutons - fcnBouton, yBoutons, fcnBouton, fcnHauteurBouton);
  Hauteur = yBoutons + fcnHauteurBouton + fcnEcartBoutons;
  SetClientWidth(fcnLargeur);
  PlacerContenu();
}

void TFicheCalculNombreStructures::PlacerContenu() {
  const QMargins m = contentsMargins();
  // The contents margins shift the panel, so its position is read again at each call while its
  // size stays the one FormCreate computed.
  Panel1->setGeometry(m.left(), m.top(), fcnLargeur, Hauteur);
  if (ClientHeight() != Hauteur) SetClientHeight(Hauteur);
}

void TFicheCalculNombreStructures::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  PlacerContenu();
}

void TFicheCalculNombreStructures::BtnCalculerClick() {
  // A refusal leaves the window and its result as they were, so the user can change the box or
  // cancel.
  if (!Calcul.Calculer()) return;
  ModalResult = mrOk;
  hide();
}

void TFicheCalculNombreStructures::BtnAnnulerClick() {
  ModalResult = mrCancel;
  hide();
}

bool OuvrirCalculNombreStructures(TNetBase* base, TInfosAffichageStructureMefPrev& lignes,
                                  IServicesListeMEF& services) {
  // No owner widget is given, so the unique_ptr alone destroys the dialog, once the modal run has
  // ended.
  std::unique_ptr<TFicheCalculNombreStructures> fiche(TFicheCalculNombreStructures::Creer(base, lignes, services));
  return fiche->Executer() == mrOk;
}

void InstallerFicheCalculNombreStructures() { InstallerCalculNombreStructures(&OuvrirCalculNombreStructures); }

void RetirerFicheCalculNombreStructures() { InstallerCalculNombreStructures({}); }

}  // namespace brevanor
