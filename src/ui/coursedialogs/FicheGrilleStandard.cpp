/*
 * Builds the standard grid dialog in code and connects its widgets to the TGrilleStandard model.
 * Creer registers FormCreate as the step that makes the widgets; until it has run, the widget
 * pointers are null and the model alone exists. Mouse gestures on the grid become Appuyer,
 * Deplacer and Relacher calls on the model, and DessinerCellule reads the cells back from it at
 * each repaint. The window's end is decided by ModalResult: a result other than 1 leads to the
 * model's Annuler, whether it comes from the button, the closing of the window or
 * OuvrirGrilleStandard.
 */
#include "ui/coursedialogs/FicheGrilleStandard.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <functional>
#include <utility>

#include "kernel/Traduire.h"
#include "model/reference/TypesDispo.h"
#include "netbase/NetBase.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/grid/GrilleSkin.h"

namespace brevanor {

namespace {

// The panel height serves twice, for the tool strip at the top and for the button strip at the
// bottom, so a change moves both and the initial height computed in FormCreate.
constexpr int standardHauteurPanneau = 41, standardLargeurColonne = 83, standardHauteurLigne = 17;
constexpr int standardTitreColonnes = 25, standardTitreLignes = 40, standardMargeBasse = 10;
constexpr int standardLargeurBouton = 90, standardHauteurBouton = 25;
constexpr int standardLargeur = 547, standardHauteur = 476;
// The cursors of the tools.
constexpr int standardCurseurIndisponibilite = 22, standardCurseurOptionnelle = 21, standardCurseurVoeu = 23;

// Ties a tool value of the model to what shows it: the object names of the button and label, the
// picture, the translation key of the caption and the grid cursor.
struct TOutilStandard {
  std::uint32_t Outil;
  const char* Bouton;
  const char* Label;
  const char* Image;
  const char* Cle;
  int Curseur;
};
// The order is shared with Boutons and Labels, which use the same index, and gives the order from
// left to right. The unavailability tool must stay first, because FormCreate presses Boutons[0]
// for it.
constexpr std::array<TOutilStandard, 3> standardOutils{{
    {OutilIndisponibilite, "BtnIndisponibilites", "LabelDisponibilites", "PinceauRouge", "FicStandIndisponibilites",
     standardCurseurIndisponibilite},
    {OutilIndisponibiliteOptionnelle, "BtnOptionnelles", "LabelOptionnelles", "PinceauOrange",
     "FicStandIndisponibilitesOptionnelles", standardCurseurOptionnelle},
    {OutilVoeu, "BtnVoeux", "LabelVoeux", "PinceauVert", "FicStandVoeux", standardCurseurVoeu},
}};

QString standardTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

TFicheStandard::TFicheStandard(TNetBase* base, std::uint8_t genreRessource, std::uint32_t& outilPartage,
                               bool consultation, QWidget* owner)
    : TBVSkinFormArrondie(owner),
      ModeleGrille(std::make_unique<TGrilleStandard>(base, genreRessource, outilPartage, consultation)) {}

// The grid is still null when the dialog is destroyed without FormCreate having run, hence the
// test.
TFicheStandard::~TFicheStandard() {
  if (GrilleStandard != nullptr) ReleverCurseurs(GrilleStandard);
}

TFicheStandard* TFicheStandard::Creer(TNetBase* base, std::uint8_t genreRessource, std::uint32_t& outilPartage,
                                      bool consultation) {
  // The name must equal the one NomClasse returns. The callback receives the base window type, so
  // the cast is needed to reach FormCreate, which is private and accessible here because the
  // lambda is written inside a member.
  EnregistrerConstructeurFenetreArrondie("TFicheStandard", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheStandard*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheStandard>(base, genreRessource, outilPartage, consultation);
}

// The order matters: the grid must exist before the first tool is chosen, or its cursor would not
// be set, and the client size comes last because a resize runs Disposer, which uses the widgets
// made here.
void TFicheStandard::FormCreate() {
  setObjectName("FicheStandard");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  TGrilleStandard& m = *ModeleGrille;
  SetCaption(standardTexte(m.Classes() ? "FicStandardGrilleStandardClasses" : "FicStandardGrilleStandardProfesseurs"));

  PanelOptionStandard = new TZoKPanel(this);
  PanelOptionStandard->setObjectName("PanelOptionStandard");
  PanelOptionStandard->SetBevelOuter(bvNone);
  for (std::size_t i = 0; i < standardOutils.size(); ++i) {
    const TOutilStandard& o = standardOutils[i];
    auto* b = new TBVFlatBoutonImage(PanelOptionStandard);
    b->setObjectName(o.Bouton);
    b->ChargerImageBouton(o.Image);  // sized to one look of its picture's strip
    b->SetGroupIndex(1);
    b->OnClick = [this, o] { ProtegerGestionnaire([&] { ChoisirOutil(o.Outil); }); };
    b->setEnabled(!m.LectureSeule());
    Boutons[i] = b;
    auto* l = new TBVLabel(PanelOptionStandard);
    l->setObjectName(o.Label);
    l->SetCaption(standardTexte(o.Cle));
    l->SetAutoSize(true);
    // A click on the text goes through the button's own Click, and the enabled test keeps the
    // label inert when the dialog is read-only.
    RelierClicLibelle(l, [b] {
      if (b->isEnabled()) b->Click();
    });
    Labels[i] = l;
  }

  GrilleStandard = TBVCustomGrille::Creer<TBVCustomGrille>(this);
  GrilleStandard->setObjectName("GrilleStandard");
  PreparerGrilleSemaine(GrilleStandard, 0);
  // The minimum row height by the steps of an hour: 1 gives 22, 2 gives 11, 4 gives 6, 6 gives 5.
  const std::uint32_t parHeure = m.PasParHeure();
  // Counts between those listed take the next finer case: 3 steps an hour give 6, and 5 give 5.
  GrilleStandard->SetMinRowHeight(parHeure <= 1 ? 22 : parHeure <= 2 ? 11 : parHeure <= 4 ? 6 : 5);
  GrilleStandard->SetEpaisseurTitreColonnes(standardTitreColonnes);
  GrilleStandard->SetEpaisseurTitreLignes(standardTitreLignes);
  GrilleStandard->SetMargeBasse(standardMargeBasse);
  GrilleStandard->OnDrawCell = [this](QWidget*, QPainter& p, int col, int row, const TRect& r) {
    DessinerCellule(p, col, row, r);
  };
  GrilleStandard->SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle, const TCoordonneeGrille& c) {
    return TypeTraitPas(GrilleStandard, c);
  };
  GrilleStandard->SurGrilleMouseDown = [this](QWidget*, Qt::MouseButton bouton, TEtatSouris, int, int,
                                              const TCoordonneeGrille& c) {
    // Negative coordinates must be turned away before the casts, since -1 would become 4294967295
    // as an unsigned column or row.
    if (bouton != Qt::LeftButton || c.X < 0 || c.Y < 0) return;
    ProtegerGestionnaire([&] {
      ModeleGrille->Appuyer(static_cast<std::uint32_t>(c.X), static_cast<std::uint32_t>(c.Y));
      GrilleStandard->Surface()->update();
    });
  };
  GrilleStandard->SurGrilleMouseMove = [this](QWidget*, TEtatSouris, int, int, const TCoordonneeGrille& c) {
    // A move off the cells is ignored without ending the drag, which goes on when the mouse comes
    // back. Deplacer's answer decides whether a repaint is worth doing.
    if (!ModeleGrille->Glissement() || c.X < 0 || c.Y < 0) return;
    ProtegerGestionnaire([&] {
      if (ModeleGrille->Deplacer(static_cast<std::uint32_t>(c.X), static_cast<std::uint32_t>(c.Y)))
        GrilleStandard->Surface()->update();
    });
  };
  GrilleStandard->SurGrilleMouseUp = [this](QWidget*, Qt::MouseButton, TEtatSouris, int, int, const TCoordonneeGrille&) {
    // The position is not tested, so a release off the cells still ends the drag.
    if (!ModeleGrille->Glissement()) return;
    ProtegerGestionnaire([&] {
      ModeleGrille->Relacher();
      GrilleStandard->Surface()->update();
    });
  };

  PanelBouton = new TZoKPanel(this);
  PanelBouton->setObjectName("PanelBouton");
  PanelBouton->SetBevelOuter(bvNone);
  LabelCommentaire = new TBVLabel(PanelBouton);
  LabelCommentaire->setObjectName("LabelCommentaire");
  LabelCommentaire->SetCaption(
      standardTexte(m.Classes() ? "FicStandGrilleAppliqueeDefaut" : "FicStandGrilleAppliqueeDefautProf"));
  LabelCommentaire->SetAutoSize(true);
  // Makes a button of the bottom panel; the member pointer is captured by value because the click
  // comes long after this call has returned.
  const auto bouton = [this](const char* nom, const char* cle, void (TFicheStandard::*clic)()) {
    auto* b = new TBVbsSkinButton(PanelBouton);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(standardTexte(cle));
    b->resize(standardLargeurBouton, standardHauteurBouton);
    b->OnClick = [this, clic](QWidget*) { ProtegerGestionnaire([&] { (this->*clic)(); }); };
    return b;
  };
  BtnFermer = bouton("BtnFermer", "FicStandAnnuler", &TFicheStandard::BtnAnnulerClick);
  BtnFermer->Cancel = true;
  BtnValider = bouton("BtnValider", "FicStandValider", &TFicheStandard::BtnValiderClick);
  BtnValider->setEnabled(!m.LectureSeule());

  // The unavailability tool is pressed at the show.
  Boutons[0]->SetEnfonce(true);
  ChoisirOutil(OutilIndisponibilite);
  // Five days give 40 + 83 * 5 + 16 = 471, which the last line raises to 547, while six days give
  // 554. For the height, 18 steps need 125 + 17 * 18 = 431 and the floor of 476 - 41 = 435 wins;
  // 19 steps need 448 and pass it.
  SetClientWidth(standardTitreLignes + standardLargeurColonne * static_cast<int>(m.Jours()) + 16);
  SetClientHeight(std::max(standardHauteur - standardHauteurPanneau,
                           2 * standardHauteurPanneau + standardTitreColonnes +
                               standardHauteurLigne * static_cast<int>(m.Pas()) + standardMargeBasse + 8));
  // The comment keeps its whole text beside the two buttons.
  LabelCommentaire->adjustSize();
  // The label's width is known only after adjustSize. A text 400 wide asks for 400 + 180 + 40 =
  // 620, the 40 leaving room for the margins and gaps.
  SetClientWidth(std::max({ClientWidth(), standardLargeur, LabelCommentaire->width() + 2 * standardLargeurBouton + 40}));
}

// The display follows the tool read back from the model, not the argument, so the pressed button
// and the cursor agree with what a gesture will paint. A button already down is left alone.
void TFicheStandard::ChoisirOutil(std::uint32_t outil) {
  ModeleGrille->ChoisirOutil(outil);
  for (std::size_t i = 0; i < standardOutils.size(); ++i)
    if (standardOutils[i].Outil == ModeleGrille->Outil()) {
      if (Boutons[i] != nullptr && !Boutons[i]->Enfonce()) Boutons[i]->SetEnfonce(true);
      if (GrilleStandard != nullptr) GrilleStandard->SetGrilleCursor(standardOutils[i].Curseur);
    }
}

void TFicheStandard::Disposer() {
  // Resize events can arrive before FormCreate. This pointer stands for the whole set of widgets,
  // so the dialog must not be resized between the creation of this panel and that of the last
  // widget.
  if (PanelOptionStandard == nullptr) return;
  const QRect zone = contentsRect();
  const int haut = zone.top(), gauche = zone.left(), largeur = zone.width();
  PanelOptionStandard->setGeometry(gauche, haut, largeur, standardHauteurPanneau);
  int x = 8;
  for (std::size_t i = 0; i < Boutons.size(); ++i) {
    // Positions inside a panel are relative to that panel, so the margins of the window count only
    // in the setGeometry calls.
    Boutons[i]->move(x, (standardHauteurPanneau - Boutons[i]->height()) / 2);
    x += Boutons[i]->width() + 4;
    Labels[i]->adjustSize();
    Labels[i]->move(x, (standardHauteurPanneau - Labels[i]->height()) / 2);
    x += Labels[i]->width() + 16;
  }
  // QRect's bottom is the last row inside, hence the + 1: a zone from 0 with height 400 has bottom
  // 399, and the panel starts at 359.
  PanelBouton->setGeometry(gauche, zone.bottom() + 1 - standardHauteurPanneau, largeur, standardHauteurPanneau);
  const int yb = (standardHauteurPanneau - standardHauteurBouton) / 2;
  // With a width of 547, Valider starts at 449 and Annuler at 351, which ends at 441 and leaves a
  // gap of 8.
  BtnValider->move(largeur - 8 - standardLargeurBouton, yb);
  BtnFermer->move(largeur - 16 - 2 * standardLargeurBouton, yb);
  LabelCommentaire->adjustSize();
  LabelCommentaire->move(8, (standardHauteurPanneau - LabelCommentaire->height()) / 2);
  GrilleStandard->setGeometry(gauche, haut + standardHauteurPanneau, largeur,
                              std::max(zone.height() - 2 * standardHauteurPanneau, 0));
}

void TFicheStandard::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  Disposer();
}

void TFicheStandard::closeEvent(QCloseEvent* e) {
  // Reached when the window itself is closed; the buttons only hide it. A validated result must
  // survive, otherwise the kept changes would be rolled back.
  if (ModalResult != 1) {
    ModalResult = 2;
    ModeleGrille->Annuler();
  }
  TBVSkinFormArrondie::closeEvent(e);
}

QRect TFicheStandard::RectangleCellule(int colonne, int ligne) const {
  // The grid answers in the coordinates of its surface, so the surface's origin within the dialog
  // is added.
  const TRect r = GrilleStandard->RectangleCase({colonne, ligne});
  return VersQRect(r).translated(GrilleStandard->Surface()->mapTo(this, QPoint(0, 0)));
}

// A cell is either filled with one colour, or given the neutral background with hatching on top
// for the kinds present in it. Without an application context there are no type colours and only
// the background is drawn.
void TFicheStandard::DessinerCellule(QPainter& p, int colonne, int ligne, const TRect& r) {
  const TDessinCelluleStandard d =
      DessinCelluleStandard(ModeleGrille->Cellule(static_cast<std::uint32_t>(colonne), static_cast<std::uint32_t>(ligne)));
  TContexteApplication* app = ModeleGrille->Base() != nullptr ? ModeleGrille->Base()->Contexte() : nullptr;
  const QRect q = VersQRect(r);
  if (d.Plein && app != nullptr) {
    const std::uint32_t c = d.Genre == OutilVoeu                        ? CouleurTypeDispoVert(*app)
                            : d.Genre == OutilIndisponibiliteOptionnelle ? CouleurTypeDispoOrange(*app)
                                                                         : CouleurTypeDispoRouge(*app);
    p.fillRect(q, VersQColor(static_cast<TColor>(c)));
    return;
  }
  const TContexteGrilles* grilles = ContexteGrilles();
  // The grid's own colour stands in when no grid context is available.
  p.fillRect(q, VersQColor(grilles != nullptr ? static_cast<TColor>(grilles->CouleurNeutreGrille) : GrilleStandard->GrilleColor()));
  if (d.Genres == 0 || app == nullptr) return;
  const bool alternatif = AccessibiliteCouleur(*app);
  p.save();
  p.setClipRect(q);
  // Genres is a bit mask, so one cell can carry several hatchings. Unavailability comes last and
  // therefore lies over the others where lines cross.
  for (const std::uint32_t genre : {OutilIndisponibiliteOptionnelle, OutilVoeu, OutilIndisponibilite}) {
    if ((d.Genres & genre) == 0) continue;
    const std::uint32_t c = genre == OutilVoeu ? (alternatif ? CouleurTypeDispoVertFonce(*app) : CouleurTypeDispoVert(*app))
                            : genre == OutilIndisponibiliteOptionnelle
                                ? (alternatif ? CouleurTypeDispoOrange(*app) : CouleurTypeDispoJaune(*app))
                                : (alternatif ? CouleurTypeDispoBrun(*app) : CouleurTypeDispoRouge(*app));
    QPen pen(VersQColor(static_cast<TColor>(c)));
    pen.setWidth(2);
    p.setPen(pen);
    // In a cell of 83 by 17 with phase 4, k runs from -8 to 100 by steps of 12. Starts beyond the
    // right edge are needed because a line moves 17 to the left on its way down; the clip cuts
    // what overruns.
    const int phase = PhaseHachure(colonne, ligne, DecalageHachure(genre), q.width(), q.height());
    // Lines x + y = phase + 12k (cell coordinates), running down to the left.
    for (int k = phase - PeriodeHachure; k < q.width() + q.height() + PeriodeHachure; k += PeriodeHachure)
      p.drawLine(q.left() + k, q.top(), q.left() + k - q.height(), q.top() + q.height());
  }
  p.restore();
}

void TFicheStandard::BtnValiderClick() {
  // In read-only the window stays open and its result is untouched.
  if (ModeleGrille->LectureSeule()) return;
  (void)ModeleGrille->Valider();
  // The result is set before hiding, so that it is final once the window disappears.
  ModalResult = 1;
  hide();
}

void TFicheStandard::BtnAnnulerClick() {
  ModeleGrille->Annuler();
  ModalResult = 2;
  hide();
}

int OuvrirGrilleStandard(TNetBase* base, std::uint8_t genreRessource, std::uint32_t& outilPartage, bool consultation) {
  // The pointer owns the dialog, which is destroyed after the result has been read.
  std::unique_ptr<TFicheStandard> fiche(TFicheStandard::Creer(base, genreRessource, outilPartage, consultation));
  const int resultat = fiche->Executer();
  // After the Annuler button this is a second rollback on the same model, so the model's Annuler
  // has to tolerate being repeated.
  if (resultat != 1) fiche->Modele().Annuler();
  return resultat;
}

}  // namespace brevanor
