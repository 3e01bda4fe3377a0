/*
 * Creates the controls of the complex courses dialog, copies the model's state into them and
 * passes the user's gestures back to the model. The usual path is a handler that calls the model
 * and then Afficher, which rewrites the controls, has AfficherVue show the embedded view or the
 * memo, and ends in Disposer for the geometry. EnAffichage is raised while the code itself changes
 * states or selections, so that the handlers don't take these for user input. The controls must be
 * built and Modele attached before Afficher has any effect. A change or selection reported by the
 * view comes in through the Notifier methods, which avoid echoing it to its sender.
 */
#include "ui/coursedialogs/FicheCoursComplexes.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "kernel/Traduire.h"
#include "ui/coursedialogs/DessinVueCoursComplexe.h"
#include "ui/coursedialogs/FichePrecisionRessources.h"
#include "ui/coursedialogs/models/PrecisionRessources.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

QString fccTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

constexpr int fccLargeurClient = 942, fccHauteurClient = 674;
// Disposer stacks these bands from the top: list title, list, distribution title, check boxes,
// view; the button band stays at the bottom. With one course and a content area 674 high, the view
// gets 674 - 22 - 149 - 22 - 40 - 30 = 411 pixels.
constexpr int fccHauteurTitre = 22, fccHauteurListes = 149, fccHauteurCases = 40, fccHauteurBoutons = 30;
constexpr int fccLargeurBouton = 150, fccHauteurBouton = 22, fccHauteurVisuReduit = 30;
// The check boxes' keys in mode order.
constexpr const char* fccClesModes[4] = {
    "FicCoursComplexeModeStandard", "FicCoursComplexeModeStandardQuinzaine", "FicCoursComplexeModeAternanceGroupe",
    "FicCoursComplexeModeAlternanceGroupeQuinzaine"};
// Same order as fccClesModes and CasesModes: index m stands for mode m + 1, since 0 is the reset.
constexpr const char* fccNomsModes[4] = {"CheckBoxStd", "CheckBoxQuinzaine", "CheckBoxAlt", "CheckBoxAltQuinzaine"};
// The weights by which the visible columns share the list's free width ("Prof" to "Salle").
constexpr int fccPoidsColonnes[CPAlt] = {2, 2, 3, 3, 3, 2};
// The background of the cells that cannot be edited.
constexpr TColor fccFondNeutre = 0xEEEEEE;

// Any state other than Cochee and Grisee shows as unchecked.
TCheckBoxState fccEtat(EEtatCaseMode e) {
  return e == EEtatCaseMode::Cochee ? cbChecked : e == EEtatCaseMode::Grisee ? cbGrayed : cbUnchecked;
}

}  // namespace

TFicheCoursComplexes::TFicheCoursComplexes(QWidget* owner) : TBVSkinFormArrondie(owner) {}
TFicheCoursComplexes::~TFicheCoursComplexes() = default;

// The model must outlive the window, which keeps only its address. The caller takes over the
// returned window and has to free it.
TFicheCoursComplexes* TFicheCoursComplexes::Creer(TModeleCoursComplexes& modele) {
  // Registered before the window is created, under the same name as NomClasse returns. The cast
  // leaves any other kind of window untouched.
  EnregistrerConstructeurFenetreArrondie("TFicheCoursComplexes", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheCoursComplexes*>(fenetre)) f->Dessiner();
  });
  TFicheCoursComplexes* f = CreerFenetreArrondie<TFicheCoursComplexes>();
  // Attached before the first Afficher, which returns at once on a null model. The handlers read
  // Modele when they run, so Dessiner does not need it.
  f->Modele = &modele;
  // Several courses: no view, the lists twice as high and the client area down to the buttons.
  if (modele.NombreCours() > 1)
    f->SetClientHeight(2 * fccHauteurTitre + 2 * fccHauteurListes + fccHauteurCases + fccHauteurVisuReduit +
                       fccHauteurBoutons);
  // Lays out the controls too, through Disposer, so the height for several courses (44 + 298 + 40
  // + 30 + 30 = 442) is set first.
  f->Afficher();
  // Centred last, because the position is computed from the final width and height. Without a
  // primary screen the window stays where it is.
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    f->move(ecran->availableGeometry().center() - QPoint(f->width() / 2, f->height() / 2));
  return f;
}

// Builds the controls with their handlers and reads nothing from the model outside those handlers.
// What depends on the model is left to Afficher.
void TFicheCoursComplexes::Dessiner() {
  setObjectName("FicheCoursComplexes");
  SetCaption(fccTexte("FicCoursComplexeTitre"));
  SetIdentifiantAide("MFichePrecisionDesCours");
  SetFermer(true);
  SetBorderWidth(6);

  const auto titre = [this](const char* nom) {
    auto* t = new TBVSkinPanelTitre(this);
    t->setObjectName(nom);
    t->SetTypeTitre(TT_Principal);
    t->SetVertAutoSize(false);
    return t;
  };
  const auto bouton = [](QWidget* parent, const char* nom, const char* cle, std::function<void()> clic) {
    auto* b = new TBVbsSkinButton(parent);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(fccTexte(cle));
    b->resize(fccLargeurBouton, fccHauteurBouton);
    // The action is moved into the button's own handler, so it outlives this local helper; each
    // click runs it inside ProtegerGestionnaire.
    b->OnClick = [clic = std::move(clic)](QWidget*) { ProtegerGestionnaire(clic); };
    return b;
  };
  BVSkinPanelTitreListe = titre("BVSkinPanelTitreListe");
  ButtonInitPrecDefaut = bouton(BVSkinPanelTitreListe, "ButtonInitPrecDefaut", "FicCoursComplexeReInitPrec", [this] {
    Modele->Listes.InitialiserPrecisionsParDefaut(*Modele);
    Afficher();
  });

  // Builds either list from the same column table. The handlers capture the table index c, which
  // also indexes the cells of a line, and receive the grid's own column number separately.
  const auto liste = [this](const char* nom, bool precisions) {
    auto* l = new TBVSkinListe(this);
    l->setObjectName(nom);
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    l->SetZoKOptions(precisions ? AvecModification : 0);
    l->ListeInterne()->Editable = precisions;
    // The session list takes the leading columns of the table, so an index means the same column
    // in both lists.
    const int colonnes = precisions ? NombreColonnesPrecisions : NombreColonnesSeances;
    for (int c = 0; c < colonnes; ++c) {
      const TColonnePrecisions& d = ColonnesPrecisions[c];
      TRappelEdition rappel;
      // The callback stays empty for CPProf and for the whole session list.
      if (precisions && c != CPProf)
        rappel = [this, c](TZoKCustomList* source, int colonneGrille, int ligne, bool& continuer,
                           TypeToucheDeValidation& finale) {
          // Set before the heading test, so that both the heading row and the data rows leave it
          // false.
          continuer = false;
          if (ligne < 1) return;
          ProtegerGestionnaire([&] {
            // The group name is typed in its own cell, at most 16 characters.
            if (c == CPNomGroupe)
              Modele->EditeurNomGroupe = [source, colonneGrille, ligne, &finale](const std::string& depart,
                                                                                std::string& saisi) {
                // Works on a copy: when the cell editor returns false, saisi keeps its former
                // value.
                QString texte = QString::fromStdString(depart);
                if (!EditerCelluleTexte(source, 0, colonneGrille, ligne, LongueurNomGroupeRelation, true, false,
                                        ToucheRetour, finale, texte))
                  return false;
                saisi = texte.toStdString();
                return true;
              };
            // Put back whatever ends the edit: the editor holds this call's cell.
            struct TFinEdition {
              TModeleCoursComplexes& M;
              // The stored editor refers to finale, which lives only as long as this callback.
              // Clearing it in a destructor also covers an exception thrown by EditerCellule.
              ~TFinEdition() { M.EditeurNomGroupe = nullptr; }
            } fin{*Modele};
            if (Modele->Listes.EditerCellule(*Modele, static_cast<std::size_t>(ligne - 1), static_cast<std::uint8_t>(c)))
              Afficher();
          });
        };
      // Ignores the grid's column number and paints by the captured table index.
      const TPeintreCellule peintre = [this, precisions, c](TZoKCustomList* s, int, int ligne, TListZoKDrawState e,
                                                            TRect& r) { PeindreCellule(s, precisions, c, ligne, e, r); };
      l->AjouterColonne(d.Nom, d.Largeur, TraduireOuCle(d.Cle), rappel, peintre, {}, peintre);
    }
    l->SurAccederHint = [this, precisions](QWidget*, int, int ligne, std::string& nom, int&) -> QString {
      // The column is looked up by name, and -1 remains when the name is not in the table, which
      // gives an empty hint.
      int colonne = -1;
      for (int c = 0; c < NombreColonnesPrecisions; ++c)
        if (nom == ColonnesPrecisions[c].Nom) colonne = c;
      if (colonne < 0) return {};
      // In the heading only the subject column of the precision list has a hint, the one for the
      // pencil drawn there.
      if (ligne < 1)
        return precisions && colonne == CPMatiere ? fccTexte("FicPreciHintAffecterMatPref") : QString();
      const TLignesComplexes& lignes = precisions ? Modele->Listes.Precisions : Modele->Listes.Seances;
      const std::size_t rang = static_cast<std::size_t>(ligne - 1);
      // A row beyond the model's lines gets no hint; without this test the access below would run
      // past the end.
      if (rang >= lignes.Nombre()) return {};
      return QString::fromStdString(
          TexteBulleCellule(static_cast<std::uint8_t>(colonne), lignes[rang].Cellules[static_cast<std::size_t>(colonne)]));
    };
    return l;
  };
  Crayon = ImageParNom("crayon1Etat");
  ListePrecisions = liste("ListePrecisions", true);
  ListePrecisions->OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    // The rectangle is empty until PeindreCellule has drawn the pencil, so earlier clicks are
    // ignored.
    if (bouton != Qt::LeftButton || RectangleCrayon.Right <= RectangleCrayon.Left) return;
    // The right and bottom edges are excluded: a pencil 16 pixels wide drawn at x = 100 answers
    // from 100 to 115.
    if (x < RectangleCrayon.Left || x >= RectangleCrayon.Right || y < RectangleCrayon.Top || y >= RectangleCrayon.Bottom)
      return;
    ProtegerGestionnaire([&] {
      if (Modele->Listes.AffecterMatieresPreferees(*Modele)) Afficher();
    });
  };
  ListeSeances = liste("ListeSeances", false);
  ListeSeances->SurSelection = [this](QWidget*) {
    // A selection made by SelectionnerLigneSeance or disturbed by Afficher must not be sent back
    // to the model and the view as a user's choice.
    if (EnAffichage) return;
    // Stays 0 when no row is selected or the row has no line in the model; that 0 is still sent
    // on, so the model and the view also learn that the selection is gone.
    std::uint32_t fils = 0;
    if (ListeSeances->NombreLignesSelectionnees() > 0) {
      const std::uint32_t ligne = ListeSeances->LigneSelectionnee(1);  // 1-based, as the rows
      if (ligne >= 1 && ligne - 1 < Modele->Listes.Seances.Nombre())
        fils = TListesPrecisionsSeances::CoursDeCleSeance(Modele->Listes.Seances[ligne - 1].Cle);
    }
    // The flag is true here, for a selection made in the list, and false in this class's
    // NotifierSelectionSeance.
    Modele->NotifierSelectionSeance(fils, true);
    if (Vue != nullptr) Vue->NotifierSelectionSeance(static_cast<QWidget*>(this), fils);
  };

  LabelExplicationPaslistes = new QLabel(this);
  LabelExplicationPaslistes->setObjectName("LabelExplicationPaslistes");
  LabelExplicationPaslistes->setWordWrap(true);
  LabelExplicationPaslistes->setText(fccTexte("FicCoursComplexePasDeSeancePasDePrecision"));

  BVSkinPanelTitreRepartition = titre("BVSkinPanelTitreRepartition");
  BVSkinPanelTitreRepartition->SetCaption(fccTexte("FicCoursComplexeChoixModeRepartition"));
  // Mode 0 matches no check box, so ClicMode passes it with an unchecked state.
  ButtonReset = bouton(BVSkinPanelTitreRepartition, "ButtonReset", "FicCoursComplexeBtnResetAnnulerRepartition",
                       [this] { ClicMode(0); });
  PanelCheck = new QWidget(this);
  PanelCheck->setObjectName("PanelCheck");
  for (std::uint8_t m = 0; m < 4; ++m) {
    auto* c = new TBVSkinCheckBox(PanelCheck);
    c->setObjectName(fccNomsModes[m]);
    // Needed because the model can ask for the grayed state, which fccEtat turns into cbGrayed.
    c->AllowGrayed = true;
    c->SetAutoSize(true);
    c->SetCaption(fccTexte(fccClesModes[m]));
    // m is captured by value, since the loop variable is gone when the click comes. Box 0 sends
    // mode 1, box 3 sends mode 4.
    c->OnClick = [this, m](QWidget*) {
      if (!EnAffichage) ClicMode(static_cast<std::uint8_t>(m + 1));
    };
    CasesModes[m] = c;
  }
  LabelPersonnalisees = new QLabel(this);
  LabelPersonnalisees->setObjectName("LabelPersonnalisees");
  LabelPersonnalisees->setText(fccTexte("FicCoursComplexeLabelPersonnalisees"));

  PanelVisu = new QWidget(this);
  PanelVisu->setObjectName("PanelVisu");
  MemoGrille = new TBVSkinMemo(PanelVisu);
  MemoGrille->setObjectName("MemoGrille");
  MemoGrille->setReadOnly(true);

  // Must remain the last control created: Disposer takes its presence as the sign that the others
  // exist.
  ButtonFermer = bouton(this, "ButtonFermer", "WinConstFermer", [this] { ButtonFermerClick(); });
  ButtonFermer->Cancel = true;
  // Sized once all the controls exist, so that a resize triggered here can already place them.
  SetClientWidth(fccLargeurClient);
  SetClientHeight(fccHauteurClient);
}

void TFicheCoursComplexes::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  Disposer();
}

void TFicheCoursComplexes::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  // The window can be shown before a model is attached. The read-only rule is applied before
  // Afficher, so that its effect is visible at once.
  if (Modele != nullptr) {
    Modele->AppliquerLectureSeule();
    Afficher();
  }
}

// Computes every position afresh from the content area, so it can be repeated freely; it runs at
// each resize and at the end of Afficher.
void TFicheCoursComplexes::Disposer() {
  if (ButtonFermer == nullptr) return;
  const QRect zone = contentsRect();
  const int x = zone.left(), largeur = zone.width();
  const bool plusieurs = Modele != nullptr && Modele->NombreCours() > 1;
  const int hauteurListes = plusieurs ? 2 * fccHauteurListes : fccHauteurListes;
  int y = zone.top();
  BVSkinPanelTitreListe->setGeometry(x, y, largeur, fccHauteurTitre);
  // The button is a child of the title, so its coordinates start at the title's left edge: for a
  // width of 942 it goes to 942 - 150 - 15 = 777.
  ButtonInitPrecDefaut->move(largeur - ButtonInitPrecDefaut->width() - 15, 0);
  y += fccHauteurTitre;
  // The three share one rectangle, as Afficher shows one of them at most.
  for (QWidget* w : {static_cast<QWidget*>(ListePrecisions), static_cast<QWidget*>(ListeSeances),
                     static_cast<QWidget*>(LabelExplicationPaslistes)})
    w->setGeometry(x, y, largeur, hauteurListes);
  y += hauteurListes;
  BVSkinPanelTitreRepartition->setGeometry(x, y, largeur, fccHauteurTitre);
  ButtonReset->move(largeur - ButtonReset->width() - 15, 0);
  y += fccHauteurTitre;
  PanelCheck->setGeometry(x, y, largeur, fccHauteurCases);
  // Lies over the check boxes' band; the model's two visibility flags decide which of them is
  // seen.
  LabelPersonnalisees->setGeometry(x + 5, y, largeur - 10, fccHauteurCases);
  // Standard and alternating at the left, one above the other; the fortnights to their right.
  int gauche = 0;
  // The right column starts after the wider box of the left one: widths of 120 and 150 put it at 5
  // + 150 + 5 = 160.
  for (const std::uint8_t m : {0, 2}) gauche = std::max(gauche, CasesModes[m]->width());
  CasesModes[0]->move(5, 0);
  CasesModes[2]->move(5, CasesModes[0]->height() + 3);
  CasesModes[1]->move(5 + gauche + 5, 0);
  CasesModes[3]->move(5 + gauche + 5, CasesModes[0]->height() + 3);
  y += fccHauteurCases;
  // QRect::bottom() is the last row inside the rectangle, hence the + 1: an area from 0 with
  // height 674 has its bottom at 673, and the button band starts at 644.
  const int basVisu = zone.bottom() + 1 - fccHauteurBoutons;
  // With one course the view takes what is left above the buttons, never a negative height; with
  // several it keeps its reduced height.
  PanelVisu->setGeometry(x, y, largeur, plusieurs ? fccHauteurVisuReduit : std::max(0, basVisu - y));
  MemoGrille->setGeometry(0, 0, PanelVisu->width(), PanelVisu->height());
  if (Vue != nullptr) Vue->setGeometry(0, 0, PanelVisu->width(), PanelVisu->height());
  ButtonFermer->move(zone.right() + 1 - ButtonFermer->width() - 4, basVisu + (fccHauteurBoutons - fccHauteurBouton) / 2);
  // Comes after the lists have their new width, from which the column widths are computed.
  ElargirColonnes();
}

void TFicheCoursComplexes::ElargirColonnes() {
  // The visible columns widened into the list's free width by their weights.
  for (TBVSkinListe* l : {ListePrecisions, ListeSeances}) {
    int poids = 0, fixe = 0, visibles = 0;
    for (std::uint8_t c = 0; c < l->NombreColonnesNommees(); ++c)
      if (l->ColonneVisible(ColonnesPrecisions[c].Nom)) {
        ++visibles;
        // Columns before CPAlt share the free width; those from CPAlt on keep the width of the
        // table and are deducted from it.
        if (c < CPAlt) poids += fccPoidsColonnes[c];
        else fixe += ColonnesPrecisions[c].Largeur;
      }
    // Removes both borders, the room of the scroll bar, the fixed columns and 2 pixels for each
    // visible column.
    const int libre = l->width() - 2 * TBVSkinListe::EpaisseurBordureListe() - TBVSkinListe::LargeurAscenseurListe() - fixe -
                      2 * visibles;
    // Leaves the widths as they are when nothing can be shared, which also avoids a division by
    // zero below.
    if (poids == 0 || libre <= 0) continue;
    // With 600 free pixels and weights 2, 2, 3, 3, 3, 2 (sum 15), a weight of 3 gives 120 and a
    // weight of 2 gives 80. Hiding a column of weight 3 lowers the sum to 12 and gives 150 and
    // 100. No column goes below its width in the table, even if the total then exceeds the free
    // width.
    for (std::uint8_t c = 0; c < CPAlt; ++c)
      if (l->ColonneVisible(ColonnesPrecisions[c].Nom))
        l->SetLargeurColonneNommee(ColonnesPrecisions[c].Nom,
                                   std::max(ColonnesPrecisions[c].Largeur, libre * fccPoidsColonnes[c] / poids));
  }
}

void TFicheCoursComplexes::Afficher() {
  if (Modele == nullptr) return;
  TModeleCoursComplexes& m = *Modele;
  // Keeps the check boxes' and session list's handlers quiet while their controls are rewritten.
  EnAffichage = true;
  BVSkinPanelTitreListe->SetCaption(fccTexte(m.CleTitreListe));
  BVSkinPanelTitreListe->setVisible(m.Panneau != EPanneauCoursComplexes::Mixte);
  ListePrecisions->setVisible(m.Panneau == EPanneauCoursComplexes::Precisions);
  ListeSeances->setVisible(m.Panneau == EPanneauCoursComplexes::Seances);
  LabelExplicationPaslistes->setVisible(m.Panneau == EPanneauCoursComplexes::Mixte);
  ButtonInitPrecDefaut->setVisible(m.InitPrecisionsVisible);
  ButtonInitPrecDefaut->setEnabled(m.InitPrecisionsActif);
  PanelCheck->setVisible(m.PanneauCasesVisible);
  LabelPersonnalisees->setVisible(m.PersonnaliseesVisible);
  for (std::size_t i = 0; i < 4; ++i) {
    CasesModes[i]->SetEtat(fccEtat(m.Cases[i]));
    CasesModes[i]->setEnabled(m.CasesActives[i]);
  }
  ButtonReset->setEnabled(m.ResetActif);
  PanelVisu->setEnabled(m.PanneauVisuActif);
  QString memo;
  // The line break goes before each text but the first, so the memo has no trailing empty line.
  for (const std::string& cle : m.Memo) memo += (memo.isEmpty() ? "" : "\n") + fccTexte(cle);
  MemoGrille->setPlainText(memo);
  AfficherVue();
  // Replaces the value given when the list was built, since the right to edit depends on the
  // model's current state.
  ListePrecisions->ListeInterne()->Editable = m.EditionPrecisions;
  // The columns of the genres no course uses are hidden.
  for (std::uint8_t c = CPGroupe; c <= CPSalle; ++c) {
    // One non-empty cell in any line keeps the column; with no lines at all, all these columns are
    // hidden.
    bool utilise = false;
    for (std::size_t l = 0; l < m.Listes.Precisions.Nombre() && !utilise; ++l)
      utilise = !m.Listes.Precisions[l].Cellules[c].empty();
    ListePrecisions->AfficherColonne(ColonnesPrecisions[c].Nom, utilise);
  }
  // One row more than the lines, for the heading.
  ListePrecisions->SetRowCount(static_cast<int>(m.Listes.Precisions.Nombre()) + 1);
  ListeSeances->SetRowCount(static_cast<int>(m.Listes.Seances.Nombre()) + 1);
  ListePrecisions->Invalidate();
  ListeSeances->Invalidate();
  EnAffichage = false;
  // The number of courses and the visible columns may have changed, and both enter into the
  // layout.
  Disposer();
}

// Paints one cell of either list; row 0 is the heading and row n shows line n - 1. The painter's
// state is saved and restored around the drawing, so that one cell's font and colours don't reach
// the next.
void TFicheCoursComplexes::PeindreCellule(TZoKCustomList* liste, bool precisions, int colonne, int ligne, int etat,
                                          TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr || Modele == nullptr) return;
  if (ligne < 1) {
    p->save();
    p->setBrush(VersQColor(liste->CouleurFond()));
    p->setPen(QColor(Qt::black));
    p->setFont(PoliceKit("Arial", 8));
    DessinerTexteCellule(*p, rect, 2, 0, fccTexte(ColonnesPrecisions[colonne].Cle),
                         DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The pencil of the preferred subjects, right-aligned 2 pixels from the edge.
    if (precisions && colonne == CPMatiere && !Crayon.isNull()) {
      const int x = rect.Right - 2 - Crayon.width();
      const int y = rect.Top + (rect.Bottom - rect.Top - Crayon.height()) / 2;
      p->drawImage(x, y, Crayon);
      // Recorded at each drawing, so that the click test of ListePrecisions follows the pencil
      // when the column moves or changes width.
      RectangleCrayon = {x, y, x + Crayon.width(), y + Crayon.height()};
    }
    p->restore();
    return;
  }
  const TLignesComplexes& lignes = precisions ? Modele->Listes.Precisions : Modele->Listes.Seances;
  const std::size_t rang = static_cast<std::size_t>(ligne - 1);
  if (rang >= lignes.Nombre()) return;
  const std::string& cellule = lignes[rang].Cellules[static_cast<std::size_t>(colonne)];
  const bool selectionnee = (etat & gdSelected) != 0;
  // All cells of the session list are neutral; in the precision list the model decides by column.
  // The selection colour takes precedence over both.
  const bool neutre = !precisions || Modele->Listes.ColonneNonModifiable(*Modele, static_cast<std::uint8_t>(colonne));
  const TColor fond = selectionnee ? liste->CouleurSelection() : neutre ? fccFondNeutre : liste->CouleurFond();
  p->save();
  p->setBrush(VersQColor(fond));
  p->setPen(selectionnee ? QColor(Qt::white) : QColor(Qt::black));
  QFont police = PoliceKit("Arial", 8);
  if (precisions && colonne == CPClasse) {
    // An empty text fills the background first. The pieces that follow are drawn without
    // background, so that they don't erase one another.
    DessinerTexteCellule(*p, rect, 2, 0, QString(), DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    TRect r = rect;
    r.Left += 2;
    bool premier = true;
    for (const TItemClasse& item : DecoderCelluleClasse(cellule)) {
      // Each item starts from the plain font, so the separator before it is never bold or italic.
      // After a text 8 pixels wide and a separator of 5, the next item starts 2 + 8 + 5 = 15
      // pixels from the cell's left edge.
      QFont f = police;
      if (!premier) {
        p->setFont(f);
        DessinerTexteCelluleSansFond(*p, r, 0, 0, ", ", DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        r.Left += QFontMetrics(f).horizontalAdvance(", ");
      }
      f.setBold(item.Style == EStyleItemClasse::Gras);
      f.setItalic(item.Style == EStyleItemClasse::Italique);
      p->setFont(f);
      const QString t = QString::fromStdString(item.Texte);
      DessinerTexteCelluleSansFond(*p, r, 0, 0, t, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      r.Left += QFontMetrics(f).horizontalAdvance(t);
      premier = false;
    }
  } else {
    std::string texte = cellule;
    // Only the part before the first equals sign is shown: "A=B" gives "A". Without the sign, find
    // returns npos and substr keeps the whole text.
    if (colonne == CPProf) texte = texte.substr(0, texte.find('='));
    police.setBold(precisions);
    p->setFont(police);
    DessinerTexteCellule(*p, rect, 2, 0, QString::fromStdString(texte), DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The rooms of the session too small for its students.
    if (!precisions && colonne == CPSalle &&
        SallesInsuffisantesSeance(Modele->Base(), TListesPrecisionsSeances::CoursDeCleSeance(lignes[rang].Cle),
                                  Modele->Fiche.Domaine))
      DessinerChevronSalle(*p, VersQRect(rect));
  }
  p->restore();
}

// The view of the only distributed course, made once and filled again at each rebuild (the
// precisions are the model's, rebuilt with it); freed when it no longer applies.
void TFicheCoursComplexes::AfficherVue() {
  TModeleCoursComplexes& m = *Modele;
  if (!m.VueAffichee || m.Precisions.empty()) {
    // Later: the view may be running the handler that brought the change.
    if (Vue != nullptr) {
      // Hidden at once, because deleteLater frees the widget only when control is back in the
      // event loop.
      Vue->hide();
      Vue->deleteLater();
    }
    // Cleared without waiting for the deletion, so that Disposer and the notifications no longer
    // reach the old view.
    Vue = nullptr;
    MemoGrille->show();
    return;
  }
  if (Vue == nullptr) {
    Vue = new TFrameVisuCoursComplexe(m.Contexte, m.NumeroBase, PanelVisu);
    Vue->setGeometry(0, 0, PanelVisu->width(), PanelVisu->height());
    // These callbacks go through Modele at the time of the call and are set only when the view is
    // made; the two display options below are read again at each refresh.
    Vue->ChoisirMatiere = [this](std::uint32_t& matiere) { return Modele->Application.ChoisirMatiere(matiere); };
    Vue->ChoisirPonderationFenetre = [this](std::uint32_t& ponderation) {
      return Modele->Application.ChoisirPonderation(ponderation);
    };
    Vue->ModeAdministration = Modele->Application.ModeAdministration();
  }
  Vue->AfficherConfirmations = m.Application.ConfirmationsActives();
  Vue->AffichageNomParties = m.Application.AffichageNomParties();
  MemoGrille->hide();
  Vue->hide();
  // The view receives the address of a precision owned by the model, which is why each refresh has
  // to fill it again. The last argument makes this dialog the receiver of its notifications.
  Vue->Afficher(m.Precisions.front().get(), &m.Fiche, m.ModificationAutorisee, this);
  Vue->show();
}

void TFicheCoursComplexes::NotifierModification(QWidget* emetteur, bool rafraichir) {
  if (Modele == nullptr) return;
  // The sender is skipped, otherwise the view would be told of its own change.
  if (Vue != nullptr && emetteur != Vue) Vue->NotifierModification(this, rafraichir);
  const bool depuisDialogue = emetteur == this;
  Modele->NotifierModification(depuisDialogue);
  // For a change sent by the dialog itself, renewing the session rows is enough; one from
  // elsewhere, such as the view, calls for the full refresh. The row count is read after the model
  // has been notified, as its lines may have changed.
  if (depuisDialogue) {
    ListeSeances->SetRowCount(static_cast<int>(Modele->Listes.Seances.Nombre()) + 1);
    ListeSeances->Invalidate();
  } else {
    Afficher();
  }
}

void TFicheCoursComplexes::NotifierSelectionSeance(QWidget* emetteur, std::uint32_t seance) {
  if (Modele == nullptr) return;
  if (Vue != nullptr && emetteur != Vue) Vue->NotifierSelectionSeance(this, seance);
  // The model comes first, because SelectionnerLigneSeance reads the line it has retained.
  Modele->NotifierSelectionSeance(seance, false);
  SelectionnerLigneSeance();
}

void TFicheCoursComplexes::Redessiner() { ListeSeances->Invalidate(); }

void TFicheCoursComplexes::SelectionnerLigneSeance() {
  EnAffichage = true;
  ListeSeances->ListeInterne()->ViderSelection();
  if (Modele->LigneSeanceSelectionnee)
    ListeSeances->SelectionnerLigne(static_cast<int>(*Modele->LigneSeanceSelectionnee) + 1);
  ListeSeances->Invalidate();
  EnAffichage = false;
}

void TFicheCoursComplexes::ClicMode(std::uint8_t mode) {
  ProtegerGestionnaire([&] {
    // Mode 0 stops at the first test and never indexes the array; mode 1 reads box 0. The box is
    // read before Afficher, which overwrites the state left by the click with the model's.
    const bool cochee = mode >= 1 && mode <= 4 && CasesModes[mode - 1u]->Checked();
    Modele->ClicRepartition(mode, cochee);
    Afficher();
  });
}

void TFicheCoursComplexes::ButtonFermerClick() {
  // The model can refuse the closing by returning false, and the window then stays open.
  if (Modele == nullptr || Modele->Fermer()) {
    ModalResult = 2;
    hide();
  }
}

void OuvrirFicheCoursComplexes(TContexteApplication& contexte, std::int32_t numeroBase, const TypeFicheCours& fiche,
                               IApplicationCoursComplexes& application, bool modificationAutorisee) {
  // Declared before the window so as to be destroyed after it: the window holds a bare pointer to
  // the model.
  TModeleCoursComplexes modele(contexte, numeroBase, fiche, application, modificationAutorisee);
  // The model is brought up to date before Creer, whose choice of height and first display read
  // it.
  modele.Actualiser();
  modele.NotifierModification(true);
  std::unique_ptr<TFicheCoursComplexes> fiche_(TFicheCoursComplexes::Creer(modele));
  (void)fiche_->Executer();
}

// The row's groups are turned into precision indices for the resource dialog, whose answer is
// returned unchanged.
bool TApplicationCoursComplexesFenetres::PreciserRessources(std::vector<TPrecisionsCoursComplexe*>& precisions,
                                                            const std::vector<std::vector<std::int32_t>>& groupes,
                                                            std::uint8_t genre) {
  return OuvrirPrecisionRessource(genre, precisions, IndicesPrecisionDesGroupes(groupes));
}

}  // namespace brevanor
