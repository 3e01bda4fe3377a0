/*
 * Shows a model's search for free rooms as a hosted panel: a week grid, a room list and a block of
 * search settings. The controls are built once, without positions, and hold no search state of
 * their own. Most user events go through one protected path that hands them to the model and then
 * redraws the whole display from it, which ends by laying the controls out and setting up the
 * grid. A single flag, set while the display is being written, keeps the controls' own change
 * signals from reaching the model and holds the layout back until the values are in place. The
 * cells of the grid and of the list are painted on demand by asking the model for their content.
 */
#include "ui/engine/FicheAffRechercheSalleLibre.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/engine/FenetresMoteur.h"

namespace brevanor {

namespace {

// The one registered window. A QPointer becomes null by itself when its object is destroyed, so
// Fenetre never reads a dangling address.
QPointer<TFormAffichageZOK> salleLibreFenetre;

// The designed layout: margins, bar and row heights, the bottom block's rows.
constexpr int salleLibreMarge = 4, salleLibreHauteurTitre = 20, salleLibreHauteurRangee = 26,
              salleLibreHauteurGroupe = 42, salleLibreLargeurBouton = 90,
              salleLibreLargeurMinColonne = 50;

QString salleLibreTexte(const std::string& t) { return QString::fromStdString(t); }

// A caption's width in the control's font, with the room a label leaves around it.
int salleLibreLargeurTexte(const QWidget* w, const QString& texte) {
  return QFontMetrics(w->font()).horizontalAdvance(texte) + 6;
}

// Afficher runs after nearly every event, so a title is given its caption only when the text
// differs, which spares a repaint each time.
void salleLibreLegender(TBVCustomPanelTitre* titre, const std::string& texte) {
  const QString t = salleLibreTexte(texte);
  if (titre->Caption() != t) titre->SetCaption(t);
}

// A panel of the form, flat, in its parent's colour.
TBVSkinPanel* salleLibrePanneau(QWidget* parent, const char* nom) {
  auto* p = CreerControleNomme<TBVSkinPanel>(parent, nom, {});
  p->SetBevelOuter(bvNone);
  return p;
}

// Titles start in the secondary style; Concevoir then switches the panel's main title to the
// principal one.
TBVSkinPanelTitre* salleLibreTitre(QWidget* parent, const char* nom) {
  auto* t = CreerControleNomme<TBVSkinPanelTitre>(parent, nom, {});
  t->SetTypeTitre(TT_Secondaire);
  return t;
}

// Controls placed in a row panel: each centred vertically, from x on, its width given.
void salleLibrePoser(QWidget* c, int x, int largeur, int hauteurRangee) {
  // Controls are created with an empty rectangle, so one that still has no height gets 17 pixels.
  // In a row of 26 that gives a top of (26 - 17) / 2 = 4. A control that already has a height
  // keeps it.
  const int h = c->height() > 0 ? c->height() : 17;
  c->setGeometry(x, (hauteurRangee - h) / 2, largeur, h);
}

}  // namespace

// The order matters: the model exists before Concevoir wires handlers that call it, the controls
// exist before Afficher writes to them, and Creer runs on the model before its values are first
// shown.
TFicheAffRechercheSalleLibre::TFicheAffRechercheSalleLibre(TContexteApplication& contexte,
                                                           IApplicationRechercheSalleLibre& application,
                                                           IRechercheSallesLibres& recherche, QWidget* parent)
    : TFormAffichageZOK(parent),
      Contexte(contexte),
      Application(application),
      ModeleFenetre(std::make_unique<TModeleRechercheSalleLibre>(contexte, application, recherche)) {
  setObjectName("FicAffRechercheSalleLibre");
  Concevoir();
  TFormAffichageZOK::Enregistrer(salleLibreFenetre, this);
  Modele().Creer();
  Afficher();
}

// Deleting the panel here also covers the case where it is still a child of this window: Qt
// detaches a deleted child from its parent, so the parent's own cleanup does not meet it again.
TFicheAffRechercheSalleLibre::~TFicheAffRechercheSalleLibre() {
  // The panel may be hosted elsewhere: it goes with the window.
  delete PanneauPrincipal.data();
}

// Null when no window is registered, and also when the registered one is of another type; callers
// must test the result.
TFicheAffRechercheSalleLibre* TFicheAffRechercheSalleLibre::Fenetre() {
  return dynamic_cast<TFicheAffRechercheSalleLibre*>(salleLibreFenetre.data());
}

// Builds every control once and connects its events. Positions are left empty, since Disposer sets
// them from the panel's size, and captions and visibility come from Afficher.
void TFicheAffRechercheSalleLibre::Concevoir() {
  // The main panel first: the display's main control.
  PanelSalleLibre = salleLibrePanneau(this, "PanelSalleLibre");
  // Hidden until Afficher applies the model's PanelVisible, so the half-built panel is not shown.
  PanelSalleLibre->hide();
  PanneauPrincipal = PanelSalleLibre;
  // The layout follows the panel's own size, not the window's, because the panel can be placed
  // under another parent.
  PanelSalleLibre->OnPostResize = [this] { Disposer(); };
  QWidget* p = PanelSalleLibre;
  PanelTitreSalleLibre = salleLibreTitre(p, "PanelTitreSalleLibre");
  PanelTitreSalleLibre->SetTypeTitre(TT_Principal);
  TitreGrille = salleLibreTitre(p, "TitreGrille");
  GrilleSalles = TBVCustomGrille::Creer<TBVCustomGrille>(p);
  GrilleSalles->setObjectName("GrilleSalles");
  // These counts only serve until PreparerGrille replaces them with the model's days and steps.
  GrilleSalles->SetVisibleCol(6);
  GrilleSalles->SetVisibleRow(13);
  GrilleSalles->OnDrawCell = [this](QWidget*, QPainter& c, int col, int row, const TRect& r) {
    DessinerCellule(c, col, row, r);
  };
  // Turns an x of the grid into an offset inside its cell: with a cell starting at 120, an x of
  // 150 gives 30. The handlers pass it with the column width, so the model can relate the point to
  // a part of the cell.
  const auto dansColonne = [this](int x, const TCoordonneeGrille& c) {
    return x - GrilleSalles->RectangleCase(c).Left;
  };
  GrilleSalles->SurGrilleMouseDown = [this, dansColonne](QWidget*, Qt::MouseButton, TEtatSouris, int x, int,
                                                         const TCoordonneeGrille& c) {
    Transmettre([&] {
      Modele().PresserGrille(static_cast<std::uint32_t>(c.X), static_cast<std::uint32_t>(c.Y), dansColonne(x, c),
                             GrilleSalles->ColWidth());
    });
  };
  GrilleSalles->SurGrilleMouseMove = [this, dansColonne](QWidget*, TEtatSouris etat, int x, int,
                                                         const TCoordonneeGrille& c) {
    // Without a drag under way the move is dropped before Transmettre; otherwise merely passing
    // over the grid would redraw the whole display at each mouse move.
    if (!Modele().Glisser) return;
    Transmettre([&] {
      // The last argument is true only when the left button alone is held; a second button pressed
      // with it makes it false.
      Modele().DeplacerGrille(c.X, c.Y, dansColonne(x, c), GrilleSalles->ColWidth(), etat.Boutons == Qt::LeftButton);
    });
  };
  GrilleSalles->SurGrilleMouseUp = [this](QWidget*, Qt::MouseButton, TEtatSouris, int, int, const TCoordonneeGrille&) {
    // The release goes straight to the model without a redisplay; whatever it changes there is
    // shown by the next event that goes through Transmettre.
    Modele().RelacherGrille();
  };

  PanelDroite = salleLibrePanneau(p, "PanelDroite");
  TitreListeSalles = salleLibreTitre(PanelDroite, "TitreListeSalles");
  RechercheListeSalles = CreerControleNomme<TBVSkinListe>(PanelDroite, "RechercheListeSalles", {});
  RechercheListeSalles->SetZoKOptions(AvecMultiSelec);
  RechercheListeSalles->SetFixedRows(0);
  RechercheListeSalles->SetFixedCols(0);
  RechercheListeSalles->ListeInterne()->Editable = false;
  // The column number serves three times: as the column's name, which Disposer uses to widen "1",
  // as the column asked of the model, and as the choice of drawing in PeindreSalle. It is captured
  // by value so each painter keeps its own.
  for (std::uint8_t colonne : {std::uint8_t{1}, std::uint8_t{2}})
    RechercheListeSalles->AjouterColonne(std::to_string(colonne), colonne == 1 ? 100 : 40, {}, {},
                                         [this, colonne](TZoKCustomList* l, int, int ligne, TListZoKDrawState etat,
                                                         TRect& r) { PeindreSalle(l, colonne, ligne, etat, r); });
  // Tells the model which row is being asked for, counted from 0, and accepts every row. It avoids
  // Transmettre because the redisplay would clear and rebuild the list's selection while the
  // request is still being handled.
  RechercheListeSalles->SurRequeteSelection = [this](QWidget*, TListCoord cellule) {
    Modele().DemanderSelection(cellule.Y - RechercheListeSalles->FixedRows());
    return true;
  };
  RechercheListeSalles->SurSelection = [this](QWidget*) {
    // The rows are gathered before the model is called, since the redisplay that follows empties
    // the list's selection and sets it again from the model.
    std::vector<std::int32_t> lignes;
    // The list counts both its selected entries and its rows from 1, the model from 0: selected
    // rows 1 and 3 are sent as 0 and 2. AfficherListe makes the opposite shift.
    for (int i = 1; i <= RechercheListeSalles->NombreLignesSelectionnees(); ++i)
      lignes.push_back(static_cast<std::int32_t>(RechercheListeSalles->LigneSelectionnee(i)) - 1);
    Transmettre([&] { Modele().Selectionner(lignes); });
  };
  RechercheListeSalles->OnClick = [this](QWidget*) { Transmettre([this] { Modele().CliquerListe(); }); };
  PlacerCreerLeCours = CreerControleNomme<TBVbsSkinButton>(PanelDroite, "PlacerCreerLeCours", {});
  PlacerCreerLeCours->OnClick = [this](QWidget*) { Transmettre([this] { Modele().CliquerPlacerCreer(); }); };

  PanelGroupBox = salleLibrePanneau(p, "PanelGroupBox");
  GroupeRechercheSalle = CreerControleNomme<TBVSkinGroupBox>(PanelGroupBox, "GroupeRechercheSalle", {});
  // The order of this table is a rule: a button's position is the number sent to ChoisirSalles and
  // the one Afficher compares with ChoixRadio. Moving an entry means changing both.
  const std::pair<TBVSkinRadioButton**, const char*> salles[] = {{&SallesSelectionnees, "SallesSelectionnees"},
                                                                 {&SallesExtraites, "SallesExtraites"},
                                                                 {&ToutesLesSalles, "ToutesLesSalles"}};
  std::uint8_t choix = 0;
  for (const auto& [bouton, nom] : salles) {
    *bouton = CreerControleNomme<TBVSkinRadioButton>(GroupeRechercheSalle, nom, {});
    (*bouton)->OnClick = [this, b = *bouton, choix](QWidget*) {
      // Only the button that ends up checked reports, and not when Afficher itself is setting the
      // marks, which would send the model's own choice back to it.
      if (b->Checked() && !EnAffichage) Transmettre([&] { Modele().ChoisirSalles(choix); });
    };
    ++choix;
  }
  // Radio buttons: 0 selected rooms, 1 extracted rooms, 2 all rooms.
  BtnSallesExtraites = CreerControleNomme<TBVbsSkinButton>(GroupeRechercheSalle, "BtnSallesExtraites", {});

  PanelPeriode = salleLibrePanneau(p, "PanelPeriode");
  PanelHebdomadaire = CreerControleNomme<TBVSkinRadioButton>(PanelPeriode, "PanelHebdomadaire", {});
  PanelQuinzaine = CreerControleNomme<TBVSkinRadioButton>(PanelPeriode, "PanelQuinzaine", {});
  for (TBVSkinRadioButton* b : {PanelHebdomadaire, PanelQuinzaine})
    b->OnClick = [this, b](QWidget*) {
      // Two buttons stand for one yes or no value: the checked one sends true if it is the weekly
      // button, false for the fortnightly one.
      if (b->Checked() && !EnAffichage) Transmettre([&] { Modele().ChoisirHebdomadaire(b == PanelHebdomadaire); });
    };

  PanelDuree = salleLibrePanneau(p, "PanelDuree");
  LabelDuree = CreerLibelleFiche(PanelDuree, "LabelDuree", {});
  SaisieDuree = CreerControleNomme<TBVbsSkinComboBox>(PanelDuree, "SaisieDuree", {});
  // Refilling the box in Afficher also emits this signal, with -1 once the box is cleared; the
  // flag keeps those passing indexes out of the model. The box is the connection's context object,
  // so the connection ends with it.
  QObject::connect(SaisieDuree, &QComboBox::currentIndexChanged, SaisieDuree, [this](int item) {
    if (!EnAffichage) Transmettre([&] { Modele().ChoisirDuree(item); });
  });

  PanelCapacite = salleLibrePanneau(p, "PanelCapacite");
  LabelEffectif = CreerLibelleFiche(PanelCapacite, "LabelEffectif", {});
  Effectif = CreerControleNomme<TBVbsSkinSpinEdit>(PanelCapacite, "Effectif", {});
  Effectif->setRange(0, 999);
  QObject::connect(Effectif, &QSpinBox::valueChanged, Effectif, [this](int valeur) {
    // A value change emitted while the control is being destroyed is dropped too, since
    // Transmettre would redisplay a form that is being taken apart.
    if (!EnAffichage && !Effectif->EnDestruction()) Transmettre([&] { Modele().ChoisirCapacite(valeur); });
  });
  Rechercher = CreerControleNomme<TBVbsSkinButton>(PanelCapacite, "Rechercher", {});
  Rechercher->OnClick = [this](QWidget*) { Transmettre([this] { Modele().CliquerRechercher(); }); };

  PanelMatiereCours = salleLibrePanneau(p, "PanelMatiereCours");
  Label1 = CreerLibelleFiche(PanelMatiereCours, "Label1", {});
  MatiereDuCours = CreerControleNomme<TBVbsSkinComboBox>(PanelMatiereCours, "MatiereDuCours", {});
  QObject::connect(MatiereDuCours, &QComboBox::currentIndexChanged, MatiereDuCours, [this](int item) {
    // The chosen subject is only stored, with no redisplay. Afficher reads the same field to
    // select the item, so the choice survives the next refresh.
    if (!EnAffichage) Modele().ItemMatiere = item;
  });

  PanelInfos = salleLibrePanneau(p, "PanelInfos");
  PanelInfos->hide();
  CaptionInfos = CreerLibelleFiche(PanelInfos, "CaptionInfos", {});
}

// The common path of events: the event acts on the model, then everything is shown again. Both run
// inside ProtegerGestionnaire, and an event that raises skips the redisplay. The call is
// synchronous, which is why the handlers may capture their locals by reference.
template <class F>
void TFicheAffRechercheSalleLibre::Transmettre(F&& evenement) {
  ProtegerGestionnaire([&] {
    evenement();
    Afficher();
  });
}

// Afficher reaches PreparerGrille through Disposer, but Disposer gives up while the panel has no
// size. The direct call sets the grid up in that case as well, and comes second because it reads
// the model's days and steps.
void TFicheAffRechercheSalleLibre::Entrer() {
  Transmettre([this] { Modele().Entrer(); });
  PreparerGrille();
}

void TFicheAffRechercheSalleLibre::Sortir() {
  Transmettre([this] { Modele().Sortir(); });
}

// The argument is ignored: any refresh request updates the model and redisplays it in full, then
// sets up the grid as on entry.
void TFicheAffRechercheSalleLibre::Actualiser(std::uint8_t) {
  Transmettre([this] { Modele().Actualiser(); });
  PreparerGrille();
}

// Only the width is decided here, from the layout's width level; the height keeps the value the
// caller put in.
void TFicheAffRechercheSalleLibre::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  taille.setWidth(TailleNecessaireRechercheSalleLibre(disposition.NiveauLargeur));
}

// Disposer comes after the base placement because it works from the panel's current size and the
// window's Disposition.
void TFicheAffRechercheSalleLibre::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  Disposer();
}

// The grid set up as a week grid of the base: a column per open day, a row per step.
void TFicheAffRechercheSalleLibre::PreparerGrille() {
  const TModeleRechercheSalleLibre& m = Modele();
  const int jours = static_cast<int>(m.NombreJours()), pas = static_cast<int>(m.PasParJour());
  // With no open day or no step there is no grid to set up, and the previous settings stay.
  if (jours == 0 || pas == 0) return;
  GrilleSalles->SetColCount(jours);
  GrilleSalles->SetRowCount(pas);
  // As many columns and rows are visible as exist, so the whole week fits in the grid without
  // scrolling.
  GrilleSalles->SetVisibleCol(jours);
  GrilleSalles->SetVisibleRow(pas);
  // Kept at 1 or more: a count of 0 steps per hour from the model becomes 1.
  GrilleSalles->SetCellulesParLigne(std::max(1, static_cast<int>(m.PasParHeure())));
  GrilleSalles->SetCellulesParColonne(1);
  QStringList colonnes, lignes;
  for (const std::string& t : m.TitresJours()) colonnes << salleLibreTexte(t);
  for (const std::string& t : m.TitresPas()) lignes << salleLibreTexte(t);
  GrilleSalles->SetVertCadreAdjust(caBarre);
  GrilleSalles->SetTitreColonnes(colonnes);
  GrilleSalles->SetTitreLignes(lignes);
  GrilleSalles->SetTitreLignesTransparent(true);
  GrilleSalles->SetTitreColonnesTransparent(false);
  // The hours whole beside the rows, the day's end whole below the last one.
  const QFontMetrics mesure(GrilleSalles->font());
  // Room for the widest hour text plus 10 pixels; the font is measured so the titles still fit
  // when it changes.
  GrilleSalles->SetEpaisseurTitreLignes(mesure.horizontalAdvance("00:00") + 10);
  // Half a text height plus 2 pixels under the last row: a font 16 pixels high leaves 10.
  GrilleSalles->SetMargeBasse(mesure.height() / 2 + 2);
  // Called last so that the grid works out its layout once, with all the settings above in place.
  GrilleSalles->RecalculerDisposition();
}

// Writes the whole state of the model into the controls. The flag makes a nested call return at
// once and tells the change handlers that the values come from the model, not from the user.
void TFicheAffRechercheSalleLibre::Afficher() {
  if (EnAffichage) return;
  EnAffichage = true;
  const TModeleRechercheSalleLibre& m = Modele();
  // A control without an entry in the model's captions gets an empty text; the lookup neither
  // raises nor adds an entry.
  const auto texte = [&m](const char* controle) {
    const auto it = m.Libelles.find(controle);
    return it != m.Libelles.end() ? it->second : std::string();
  };
  const auto libelle = [&texte](const char* controle) { return salleLibreTexte(texte(controle)); };
  Rechercher->SetCaption(libelle("Rechercher"));
  LabelEffectif->SetCaption(libelle("LabelEffectif"));
  LabelDuree->SetCaption(libelle("LabelDuree"));
  PanelHebdomadaire->SetCaption(libelle("PanelHebdomadaire"));
  PanelQuinzaine->SetCaption(libelle("PanelQuinzaine"));
  GroupeRechercheSalle->SetCaption(libelle("GroupeRechercheSalle"));
  Label1->SetCaption(libelle("Label1"));
  salleLibreLegender(TitreListeSalles, texte("TitreListeSalles"));
  salleLibreLegender(TitreGrille, texte("TitreGrille"));
  BtnSallesExtraites->SetCaption(libelle("BtnSallesExtraites"));
  // A caption set by the model takes precedence; when it is empty the control's standard text is
  // used. The panel's title below follows the same rule with the "Fenetre" entry.
  PlacerCreerLeCours->SetCaption(m.CaptionPlacer.empty() ? libelle("PlacerCreerLeCours") : salleLibreTexte(m.CaptionPlacer));
  salleLibreLegender(PanelTitreSalleLibre, m.TitrePanel.empty() ? texte("Fenetre") : m.TitrePanel);

  SallesSelectionnees->SetCaption(salleLibreTexte(m.CaptionSelectionnees));
  SallesExtraites->SetCaption(salleLibreTexte(m.CaptionExtraites));
  ToutesLesSalles->SetCaption(salleLibreTexte(m.CaptionToutes));
  // The three marks are all written from one number, so at most one button is checked whatever the
  // previous state.
  SallesSelectionnees->SetCoche(m.ChoixRadio == 0);
  SallesExtraites->SetCoche(m.ChoixRadio == 1);
  ToutesLesSalles->SetCoche(m.ChoixRadio == 2);
  SallesSelectionnees->setVisible(m.SelectionneesVisible);
  SallesSelectionnees->setEnabled(m.SelectionneesVisible);
  BtnSallesExtraites->setVisible(m.BtnSallesExtraitesVisible);
  PanelHebdomadaire->SetCoche(m.CheckHebdomadaire);
  PanelQuinzaine->SetCoche(!m.CheckHebdomadaire);
  // The three panels used for creation appear and vanish together. Disposer reads the same model
  // flag to count its rows, so the two must change together.
  for (QWidget* w : {static_cast<QWidget*>(PanelDuree), static_cast<QWidget*>(PanelPeriode),
                     static_cast<QWidget*>(PanelMatiereCours)})
    w->setVisible(m.PanelsCreationVisibles);

  // The durations and the subjects, refilled when they changed.
  const auto remplir = [](TBVbsSkinComboBox* boite, const std::vector<std::string>& items, int item) {
    QStringList textes;
    for (const std::string& t : items) textes << salleLibreTexte(t);
    QStringList actuels;
    for (int i = 0; i < boite->count(); ++i) actuels << boite->itemText(i);
    // The box is rebuilt only when its texts differ, since clearing it at each redisplay would
    // lose its current item and disturb a list the user has open.
    if (actuels != textes) {
      boite->clear();
      boite->addItems(textes);
    }
    // An index past the end selects nothing: with 3 items, 2 is kept while 5 becomes -1. An index
    // of -1 passes through unchanged.
    boite->setCurrentIndex(item < boite->count() ? item : -1);
  };
  remplir(SaisieDuree, m.Durees, m.ItemDuree);
  remplir(MatiereDuCours, m.Matieres, m.ItemMatiere);

  Rechercher->setEnabled(m.RechercherActif);
  PlacerCreerLeCours->setEnabled(m.PlacerActif);
  PanelInfos->setVisible(m.PanelInfosVisible);
  CaptionInfos->SetCaption(salleLibreTexte(m.CaptionInfos));
  GrilleSalles->setEnabled(m.GrilleActive);
  AfficherListe();
  PanelSalleLibre->setVisible(m.PanelVisible);
  // The cells are painted from the model, so the surface is invalidated even when no property of
  // the grid changed.
  GrilleSalles->Surface()->update();
  // The flag must drop before Disposer, which does nothing while it is set; resizes that occurred
  // during the display are caught up by this call.
  EnAffichage = false;
  Disposer();
}

// The room list: as many rows as the chosen place's list, the model's selection.
void TFicheAffRechercheSalleLibre::AfficherListe() {
  const TModeleRechercheSalleLibre& m = Modele();
  if (RechercheListeSalles->RowCount() != m.LignesListe) RechercheListeSalles->SetRowCount(m.LignesListe);
  // The old selection is cleared first because the loop only adds rows; a room no longer selected
  // in the model would otherwise stay marked.
  RechercheListeSalles->ViderSelection();
  for (std::size_t i = 0; i < m.SelectionListe.size(); ++i)
    if (m.SelectionListe[i]) RechercheListeSalles->SelectionnerLigne(static_cast<int>(i) + 1);
  RechercheListeSalles->Invalidate();
}

// Places every control from the panel's size and the model's visibility flags. It does nothing
// before the panel exists, during a display or while the panel has no area, so it can be called at
// any time.
void TFicheAffRechercheSalleLibre::Disposer() {
  if (PanelSalleLibre == nullptr || EnAffichage) return;
  const TModeleRechercheSalleLibre& m = Modele();
  const int w = PanelSalleLibre->width(), h = PanelSalleLibre->height();
  if (w <= 0 || h <= 0) return;
  const int marge = salleLibreMarge;
  // The width for level 1 is the floor: a level that would give a narrower right panel still gets
  // that one.
  const int droite = std::max(LargeurPanelDroiteRechercheSalleLibre(Disposition.NiveauLargeur),
                              LargeurPanelDroiteRechercheSalleLibre(1));
  PanelTitreSalleLibre->setGeometry(0, 0, w, salleLibreHauteurTitre + 2);
  const int haut = salleLibreHauteurTitre + 2 + marge;

  // The right panel: the title, the room list, the action button.
  PanelDroite->setGeometry(w - droite - marge, haut, droite, std::max(h - haut - marge, 0));
  const int hd = PanelDroite->height();
  TitreListeSalles->setGeometry(0, 0, droite, salleLibreHauteurTitre);
  // With a right panel 400 high the list runs from 22 over 348 pixels, to 370, and the button
  // starts at 376, which leaves a gap between them.
  RechercheListeSalles->setGeometry(0, salleLibreHauteurTitre + 2, droite,
                                    std::max(hd - salleLibreHauteurTitre - 2 - salleLibreHauteurRangee - marge, 0));
  PlacerCreerLeCours->setGeometry(0, hd - salleLibreHauteurRangee + 2, droite, salleLibreHauteurRangee - 4);
  // The name column takes the width the list has left, but at least 50 pixels; the head count
  // column keeps its own.
  const int libre = RechercheListeSalles->LargeurLibrePourColonneNommee("1");
  RechercheListeSalles->SetLargeurColonneNommee("1", std::max(libre, salleLibreLargeurMinColonne));

  // The left part: the grid over the search's settings.
  const int gauche = w - droite - 3 * marge;
  const bool creation = m.PanelsCreationVisibles;
  // The rows are period with duration, capacity, subject and information; without creation only
  // capacity and information remain. The block is thus 42 + 4 * 26 + 4 = 150 pixels high, or 98. A
  // row added below must be counted here.
  const int rangees = creation ? 4 : 2;
  const int bas = salleLibreHauteurGroupe + rangees * salleLibreHauteurRangee + marge;
  TitreGrille->setGeometry(marge, haut, gauche, salleLibreHauteurTitre);
  GrilleSalles->setGeometry(marge, haut + salleLibreHauteurTitre + 2, gauche,
                            std::max(h - haut - salleLibreHauteurTitre - 2 - bas - marge, 0));
  int y = h - bas;
  PanelGroupBox->setGeometry(marge, y, gauche, salleLibreHauteurGroupe);
  GroupeRechercheSalle->setGeometry(3, 0, gauche - 6, salleLibreHauteurGroupe);
  const int gw = GroupeRechercheSalle->width(), yRadio = 18, x0 = 8;
  SallesSelectionnees->move(x0, yRadio);
  // With the button shown, SallesExtraites takes the first place, where SallesSelectionnees also
  // stands, so this arrangement counts on the model not showing both.
  if (m.BtnSallesExtraitesVisible) {
    SallesExtraites->move(x0, yRadio);
    const QString voir = BtnSallesExtraites->Caption();
    const int lb = salleLibreLargeurTexte(BtnSallesExtraites, voir) + 10;
    // In Qt, right() is the last pixel inside the rectangle, so adding 1 gives the first free
    // pixel, and 5 more make the gap.
    BtnSallesExtraites->setGeometry(SallesExtraites->geometry().right() + 1 + 5,
                                    yRadio + (SallesExtraites->height() - 20) / 2, lb, 20);
    ToutesLesSalles->move(x0 + gw / 3, yRadio);
    // The third button stands at a third of the width unless the caption before it is too long.
    // With a group 402 wide it would be at 142; if the button ends at 182 it moves to 188.
    if (ToutesLesSalles->x() < BtnSallesExtraites->geometry().right() + 6)
      ToutesLesSalles->move(BtnSallesExtraites->geometry().right() + 6, yRadio);
  } else {
    SallesExtraites->move(x0 + gw / 3, yRadio);
    ToutesLesSalles->move(x0 + 2 * gw / 3, yRadio);
  }
  y += salleLibreHauteurGroupe;
  const int moitie = gauche / 2;
  if (creation) {
    PanelPeriode->setGeometry(marge, y, moitie, salleLibreHauteurRangee);
    salleLibrePoser(PanelHebdomadaire, 8, salleLibreLargeurTexte(PanelHebdomadaire, PanelHebdomadaire->Caption()) + 16,
                   salleLibreHauteurRangee);
    salleLibrePoser(PanelQuinzaine, moitie / 2, salleLibreLargeurTexte(PanelQuinzaine, PanelQuinzaine->Caption()) + 16,
                   salleLibreHauteurRangee);
    // The second half takes what the first leaves, so an odd width loses no pixel: 409 splits into
    // 204 and 205.
    PanelDuree->setGeometry(marge + moitie, y, gauche - moitie, salleLibreHauteurRangee);
    const int ld = salleLibreLargeurTexte(LabelDuree, LabelDuree->Caption());
    salleLibrePoser(LabelDuree, 8, ld, salleLibreHauteurRangee);
    // The width is what remains after the label and its gaps, kept between 40 and 110: a half of
    // 204 with a label of 50 leaves 133, so the box gets 110. The subject's box below follows the
    // same rule between 60 and 200.
    salleLibrePoser(SaisieDuree, 8 + ld + 5, std::min(110, std::max(gauche - moitie - ld - 21, 40)),
                   salleLibreHauteurRangee);
    y += salleLibreHauteurRangee;
  }
  PanelCapacite->setGeometry(marge, y, gauche, salleLibreHauteurRangee);
  const int le = salleLibreLargeurTexte(LabelEffectif, LabelEffectif->Caption());
  salleLibrePoser(LabelEffectif, 8, le, salleLibreHauteurRangee);
  salleLibrePoser(Effectif, 8 + le + 5, 56, salleLibreHauteurRangee);
  Rechercher->setGeometry(gauche - salleLibreLargeurBouton - 4, 2, salleLibreLargeurBouton, salleLibreHauteurRangee - 4);
  y += salleLibreHauteurRangee;
  if (creation) {
    PanelMatiereCours->setGeometry(marge, y, gauche, salleLibreHauteurRangee);
    const int l1 = salleLibreLargeurTexte(Label1, Label1->Caption());
    salleLibrePoser(Label1, 40, l1, salleLibreHauteurRangee);
    salleLibrePoser(MatiereDuCours, 40 + l1 + 5, std::min(200, std::max(gauche - 40 - l1 - 13, 60)),
                   salleLibreHauteurRangee);
    y += salleLibreHauteurRangee;
  }
  PanelInfos->setGeometry(marge, y, gauche, salleLibreHauteurRangee);
  salleLibrePoser(CaptionInfos, 8, gauche - 16, salleLibreHauteurRangee);
  // The grid has just been resized, so its columns, rows and title margins are worked out again
  // for the new size.
  PreparerGrille();
}

// The area to fill for one half of a cell, the halves being counted from 1. When the model has a
// single half per cell, the whole inner area is returned whatever the number asked.
TRect TFicheAffRechercheSalleLibre::RectangleDemi(int colonne, int ligne, std::uint8_t demi) const {
  TRect r = GrilleSalles->RectangleCase({colonne, ligne});
  // The cell less its separator lines: from the pixel after the left line to the one before
  // the next, from the pixel after the top line to the one before the next.
  r.Left += 1;
  r.Top += 1;
  // Computed from the left edge already moved by 1: a cell at 100 with columns of 41 runs from 101
  // to 141. The first half then ends at 121.
  r.Right = r.Left + GrilleSalles->ColWidth() - 1;
  r.Bottom = r.Top + GrilleSalles->RowHeight() - 1;
  if (Modele().NombreDemis() == 1) return r;
  const int milieu = r.Left + (r.Right - r.Left) / 2;
  if (demi == 1) {
    r.Right = milieu;
  } else {
    // The second half starts at the middle, or one pixel further when the model wants a gap
    // between the two: 122 instead of 121 in a cell from 101 to 141.
    r.Left = milieu + (Modele().EcartEntreDemis() ? 1 : 0);
  }
  return r;
}

// The rectangle supplied by the grid is not used; RectangleDemi works each half out from the
// grid's measures so that the separator lines stay visible.
void TFicheAffRechercheSalleLibre::DessinerCellule(QPainter& p, int colonne, int ligne, const TRect&) {
  const TModeleRechercheSalleLibre& m = Modele();
  const std::uint32_t place = m.PlaceDeCellule(static_cast<std::uint32_t>(colonne), static_cast<std::uint32_t>(ligne));
  for (std::uint8_t demi = 1; demi <= m.NombreDemis(); ++demi) {
    const TDemiCelluleRecherche d = m.DemiCellule(place, demi);
    const TRect r = RectangleDemi(colonne, ligne, demi);
    // A half without a colour is not filled and keeps what the grid painted under it. It can still
    // carry a number, as the two are tested separately.
    if (d.Couleur.has_value()) p.fillRect(VersQRect(r), VersQColor(static_cast<TColor>(*d.Couleur)));
    if (!d.Nombre.has_value()) continue;
    // The font and pen are changed for this number only; without the save and restore they would
    // carry over to the next half and the next cell.
    p.save();
    QFont police = p.font();
    police.setBold(d.Gras);
    p.setFont(police);
    p.setPen(d.Gras ? Qt::white : Qt::black);
    p.setBrush(Qt::NoBrush);
    // A copy is raised by one pixel for the text alone, leaving the rectangle used for the fill as
    // it was.
    TRect texte = r;
    texte.Top -= 1;
    DessinerTexte(p, texte, QString::number(*d.Nombre), DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    p.restore();
  }
}

void TFicheAffRechercheSalleLibre::PeindreSalle(TZoKCustomList* liste, std::uint8_t colonne, int ligne,
                                                std::uint8_t etat, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  // The model counts rooms from 0, so the fixed rows are taken off. There are none at present, but
  // the shift keeps the rows matched if a heading row is added.
  const TCelluleSalleLibre c = Modele().CelluleSalle(ligne - liste->FixedRows(), colonne);
  const bool selectionnee = (etat & gdSelected) != 0;
  p->save();
  // Selection comes first, then the plain list colour in consultation, and the skin's colour in
  // all other cases.
  const TColor fond = selectionnee            ? liste->CouleurSelection()
                      : Application.Consultation() ? liste->CouleurFond()
                                              : TBVSkinListe::CouleurFondSkinListe(liste);
  p->setBrush(VersQColor(fond));
  // Red wins over the selection's white, so a room the model marks in red stays recognisable when
  // its row is selected.
  p->setPen(c.Rouge ? QColor(Qt::red) : selectionnee ? QColor(Qt::white) : QColor(Qt::black));
  TRect zone = rect;
  // The head count in the left two thirds of its cell.
  if (colonne == 2) {
    // The whole cell is filled before the text zone is narrowed, otherwise the right third would
    // keep its old background. A cell 40 wide gives a text zone of 40 * 2 / 3 = 26 pixels.
    p->fillRect(VersQRect(rect), VersQColor(fond));
    zone.Right = zone.Left + (zone.Right - zone.Left) * 2 / 3;
  }
  DessinerTexteCellule(*p, zone, 2, 0, salleLibreTexte(c.Texte), DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  p->restore();
}

}  // namespace brevanor
