/*
 * Shows the current session as a grid with one column per teacher and one row per minute, lays the
 * meetings over it as child widgets, and turns mouse gestures on them into new places or
 * durations. Actualiser rebuilds the table, the grid, the blocks and the titles in that order,
 * each step reading what the previous one left. A first click selects a meeting; a click on the
 * only selected one brings up the moving block, whose place and length change on screen alone
 * until the mouse is released. The confirming methods then pass them to Placement and rebuild. As
 * a rebuild discards the blocks, the mouse handlers queue these calls instead of making them
 * directly.
 */
#include "meetings/ui/meetings/PlanningRencontreFiche.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPolygon>
#include <algorithm>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/FicheChoixSessionRencontre.h"
#include "meetings/ui/meetings/FicheGrilleRencontre.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "meetings/ui/meetings/OngletsResponsable.h"
#include "meetings/ui/meetings/PeintureBlocRencontre.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SelectionRencontres.h"
#include "model/people/Salles.h"
#include "netbase/NetBase.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/grid/Grille.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {

namespace {

constexpr const char* fplrClasse = "TFichePlanningRencontre";
constexpr TColor fplrRougeHeure = 0x0000FF;
QString fplrTexte(const std::string& t) { return QString::fromStdString(t); }

// Silver, the pause and the unavailability hatched on a 12-pixel step, in surface coordinates.
void fplrHachurer(QPainter& p, const QRect& r) {
  static constexpr TColor couleurs[3] = {clSilver, CouleurPauseRencontre, CouleurIndisponibleRencontre};
  p.save();
  // The slanted bands overrun the rectangle at both ends, so they are clipped to it.
  p.setClipRect(r);
  p.setPen(Qt::NoPen);
  // Band k covers the points whose x + y lies around 12k - 12 to 12k, so bands continue from one
  // cell to the next. For a cell at 24,12 the loop starts at 36 / 12 - 1 = 2, one band early, to
  // leave no gap in the corner.
  const int debut = (r.left() + r.top()) / 12 - 1, fin = (r.right() + r.bottom()) / 12 + 1;
  for (int k = debut; k <= fin; ++k) {
    // The double modulo keeps the index in 0 to 2 when k is negative: -1 % 3 is -1 in C++, plus 3
    // gives 2.
    p.setBrush(VersQColor(couleurs[((k % 3) + 3) % 3]));
    p.drawPolygon(QPolygon({QPoint(k * 12 - r.top() - 12, r.top() - 1), QPoint(k * 12 - r.top(), r.top() - 1),
                            QPoint(k * 12 - r.bottom() - 1, r.bottom() + 1),
                            QPoint(k * 12 - r.bottom() - 13, r.bottom() + 1)}));
  }
  p.restore();
}

}  // namespace

// Genre 0 is a meeting, 1 the moving block and 3 the proposal. The proposal lets mouse events
// through to what lies beneath it. Blocks start hidden because they have no geometry until
// PlacerBloc runs.
TBlocPlanningRencontre::TBlocPlanningRencontre(TFichePlanningRencontre* fiche, QWidget* parent, std::uint8_t genre)
    : QWidget(parent), Genre(genre), Fiche(fiche) {
  if (genre == 3) setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void TBlocPlanningRencontre::paintEvent(QPaintEvent*) {
  const TCustomGrille* g = Fiche->Grille;
  // A floating block without a meeting has nothing to show.
  if (g == nullptr || Rencontres.empty()) return;
  QPainter p(this);
  const std::int32_t w = BordBlocRencontre(g->ColWidth(), g->RowHeight());
  if (Genre == 1) {
    PeindreBlocDeplacementRencontre(p, rect(), w);
    return;
  }
  if (Genre == 3) {
    PeindreBlocPropositionRencontre(p, rect(), w);
    return;
  }
  // The teachers' lines of the block's first meeting.
  TPeintureBlocRencontre d;
  d.Base = Fiche->BaseFiche();
  d.Rencontre = Rencontres.front();
  d.Options = &Fiche->Options();
  d.Genre = 2;
  d.HauteurLigne = g->RowHeight();
  d.Bord = w;
  d.CouleurGrille = g->GrilleColor();
  // The selection is read at each painting and not stored in the block, so a repaint is enough to
  // show a new one.
  const std::vector<std::uint32_t> selection = SelectionRencontres(d.Base);
  d.Selectionnee = std::ranges::find(selection, d.Rencontre) != selection.end();
  PeindreBlocRencontre(p, rect(), d);
}

void TBlocPlanningRencontre::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || Rencontres.empty() || Genre == 3) return;
  if (Genre == 0) {
    // The planning rebuilds its blocks later, never under this handler.
    const std::uint32_t m = Rencontres.front();
    // The meeting number is copied because this block may no longer exist when the queued call
    // runs. The QPointer turns null if the planning itself is destroyed first, and the call is
    // then dropped.
    QPointer<TFichePlanningRencontre> fiche(Fiche);
    QMetaObject::invokeMethod(Fiche, [fiche, m] { if (fiche) fiche->CliquerBloc(m); }, Qt::QueuedConnection);
    return;
  }
  // In consultation the moving block cannot be grabbed.
  if (Fiche->Consultation()) return;
  Glisse = true;
  // Measured inside the block to choose the gesture: on a block 40 pixels high, 0 to 3 takes the
  // top edge (2), 36 to 39 the bottom edge (3), and the rest drags (0). Edges count only while the
  // block is at its initial place. An unplaced meeting has -1 there, so it can only be dragged.
  const int y = static_cast<int>(e->position().y());
  // An edge of the unmoved block of a placed meeting stretches it.
  Bord = Place != PlaceInitiale ? 0 : y < 4 ? 2 : y >= height() - 4 ? 3 : 0;
  // Kept in the surface's coordinates, since the block moves under the mouse and its own
  // coordinates move with it.
  DepartY = y + this->y();
  LongueurDepart = Longueur;
  // The row inside the block that was grabbed, so that a drag keeps it under the mouse: 25 pixels
  // down with 8-pixel rows gives row 3.
  Prise = y / std::max(Fiche->Grille != nullptr ? Fiche->Grille->RowHeight() : 1, 1);
}

void TBlocPlanningRencontre::mouseMoveEvent(QMouseEvent* e) {
  if (!Glisse || Fiche->Grille == nullptr) return;
  const QPoint surface = mapToParent(e->position().toPoint());
  const int h = std::max(Fiche->Grille->RowHeight(), 1);
  if (Bord != 0) {
    // The offset passed on is the total since the press, so the length must go back to its
    // starting value first; otherwise each mouse move would add to the previous ones. The division
    // drops partial rows: 7 pixels on 8-pixel rows is still 0.
    Longueur = LongueurDepart;
    Fiche->EtirerBloc(Bord == 2, (surface.y() - DepartY) / h);
    return;
  }
  Fiche->GlisserBloc(surface.y() / h, Prise);
}

// A stretch that comes back to its starting length, or a drag back to the initial place, asks for
// nothing. For an unplaced meeting the initial place is -1, so releasing the block confirms the
// place shown even if it was not moved.
void TBlocPlanningRencontre::mouseReleaseEvent(QMouseEvent*) {
  if (!Glisse) return;
  Glisse = false;
  if (Bord != 0) {
    Bord = 0;
    if (Longueur != LongueurDepart) {
      QPointer<TFichePlanningRencontre> fiche(Fiche);
      QMetaObject::invokeMethod(Fiche, [fiche] { if (fiche) fiche->ConfirmerNouvelleDuree(); }, Qt::QueuedConnection);
    }
    return;
  }
  if (Place != PlaceInitiale) {
    QPointer<TFichePlanningRencontre> fiche(Fiche);
    QMetaObject::invokeMethod(Fiche, [fiche] { if (fiche) fiche->ConfirmerPlacement(); }, Qt::QueuedConnection);
  }
}

void TBlocPlanningRencontre::mouseDoubleClickEvent(QMouseEvent* e) {
  if (Genre != 1 || e->button() != Qt::LeftButton || Fiche->Consultation()) return;
  // A double-click on an unmoved block of a placed meeting does nothing.
  if (Place != PlaceInitiale) {
    QPointer<TFichePlanningRencontre> fiche(Fiche);
    QMetaObject::invokeMethod(Fiche, [fiche] { if (fiche) fiche->ConfirmerPlacement(); }, Qt::QueuedConnection);
  }
}

// A function static: the choice is common to all plannings of the program and outlives the closing
// of the display.
bool& RegrouperPlanningParSalle() {
  static bool regrouper = true;
  return regrouper;
}

void TTitresPlanningRencontre::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(clBtnFace));
  QFont f = font();
  f.setBold(true);
  const int w = LargeurColonne, h = HauteurLigne;
  const auto case_ = [&](const QRect& r, const std::string& texte, int taille) {
    f.setPointSize(taille);
    p.setFont(f);
    p.setPen(Qt::black);
    // Qt draws an outline one pixel beyond the rectangle's size on the right and bottom, hence the
    // reduction by one.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter, fplrTexte(texte));
  };
  int y = 0;
  if (!TitresSalles.empty()) {
    // A group spans its columns: first column 2, three columns of 50 pixels gives x 100 and width
    // 150. Its name is that of its first column's room.
    for (const TTitreSallePlanning& t : TitresSalles)
      case_(QRect(static_cast<int>(t.Premiere) * w, 0, static_cast<int>(t.Nombre) * w, h),
            t.Premiere < Salles.size() ? Salles[t.Premiere] : std::string(), 7);
    y = h;
  }
  // Teachers are written on the first row, or on the second when the room groups took the first.
  for (std::size_t c = 0; c < Professeurs.size(); ++c) case_(QRect(static_cast<int>(c) * w, y, w, h), Professeurs[c], 8);
}

TFichePlanningRencontre::TFichePlanningRencontre(TNetBase* base, IServicesRencontres* services, QWidget* parent)
    : TFormAffichageZOK(parent), Panneau(new TPanneauGrilleRencontre(this)), LabelTitre(new TBVLabel(Panneau)),
      BoutonConfiguration(new TBVFlatBoutonImage(Panneau)), LabelMessage(new TBVLabel(Panneau)), PanelChoixSession(new QWidget(Panneau)),
      CheckBoxRegroupement(new TBVCheckBox(Panneau)), ListeTitrePlanning(new TTitresPlanningRencontre(Panneau)),
      Base(base), Services(services) {
  // Services received from the caller are not owned. Without any, the display creates its own set
  // and ServicesKit keeps it alive. This must come before Placement, which is handed the pointer.
  if (Services == nullptr) {
    ServicesKit = CreerServicesRencontresKit(base);
    Services = ServicesKit.get();
  }
  Panneau->SurRedimensionnement = [this] { Disposer(); };
  MettreEnFormeTitreEtMessage(LabelTitre, LabelMessage);
  Reglages = ReglagesPlacementRencontre(Base);
  Placement = std::make_unique<TPlacementGrilleRencontre>(Base, Services, Reglages);
  LabelTitre->SetCaption(fplrTexte(TraduireOuCle("FicAffPlanningRencontrePlanDesProfs")));
  // The legend of the teachers' blocks, as on the grid display.
  PreparerBoutonLegendeRencontre(*BoutonConfiguration, [this] { OuvrirLegende(); });
  OptionsAffichage = OptionsAffichageRencontreBase(Base, OptionsAffichage);
  CheckBoxRegroupement->SetCaption(fplrTexte(TraduireOuCle("FicAffPlanningRencontreRegrouper")));
  CheckBoxRegroupement->OnClick = [this](QWidget*) {
    // Acts only when the box differs from the shared setting, so when Actualiser sets the box to
    // that setting no second toggle can follow.
    if (CheckBoxRegroupement->Checked() != RegrouperPlanningParSalle()) BasculerRegroupement();
  };
  resize(689, 574);
}

// Covers a display destroyed without Sortir, which otherwise does this removal and clears the
// pointer.
TFichePlanningRencontre::~TFichePlanningRencontre() {
  if (Interfaceur != nullptr)
    if (TInterfaceurPrincipal* principal = InterfaceurPrincipal()) principal->RetirerInterfaceur(NomFicheAffPlanningRencontre);
}

QWidget* TFichePlanningRencontre::ControlePrincipal() { return Panneau; }

void TFichePlanningRencontre::Entrer() {
  // Registered once, even if Entrer runs again before Sortir.
  if (Interfaceur == nullptr)
    Interfaceur = InscrireFicheZOK<TInterfaceurAffGrilleRencontre>(this, NomFicheAffPlanningRencontre, nullptr);
  ContexteRencontres(Base).TypeGrilleRencontreCourant = 2;
  // Deleting a null pointer does nothing, so this serves a first entry as well as a repeated one,
  // which must not leave two session choosers in the panel.
  delete ChoixSession;
  ChoixSession = new TFicheChoixSessionRencontre(Base, false, Services, PanelChoixSession);
  ChoixSession->show();
  Actualiser(0);
}

void TFichePlanningRencontre::Sortir() {
  LibererGrille();
  delete ChoixSession;
  // Actualiser and Disposer test this pointer, so it must not keep the address of the deleted
  // chooser.
  ChoixSession = nullptr;
  if (Interfaceur != nullptr)
    if (TInterfaceurPrincipal* principal = InterfaceurPrincipal()) principal->RetirerInterfaceur(NomFicheAffPlanningRencontre);
  Interfaceur = nullptr;
}

// Adds the placed meetings of the current session and class to the selection, then rebuilds the
// meeting form before the displays refresh. Does nothing without a current session.
void TFichePlanningRencontre::ToutSelectionner() {
  const std::uint32_t session = SessionRencontreCourante(Base);
  if (session == 0) return;
  (void)AjouterRencontresPlaceesASelection(
      Base, RencontresSessionClasse(Base, session, ContexteRencontres(Base).ClasseRencontreCourante));
  FicheRencontreProgramme().Reconstruire(Base, true);
  Services->ActualiserAffichages();
}

void TFichePlanningRencontre::BasculerRegroupement() {
  // The shared setting changes first, because Actualiser reads it for the box, the table and the
  // titles.
  RegrouperPlanningParSalle() = !RegrouperPlanningParSalle();
  Actualiser(0);
}

void TFichePlanningRencontre::Actualiser(std::uint8_t) {
  OptionsAffichage = OptionsAffichageRencontreBase(Base, OptionsAffichage);
  CheckBoxRegroupement->SetCoche(RegrouperPlanningParSalle());
  if (ChoixSession != nullptr) ChoixSession->Montrer();
  // With no usable session the grid goes and the table is emptied as well, so no title or block
  // can be aligned on old columns. The message takes their place.
  if (AucuneSessionRencontreUtilisable(Base)) {
    LibererGrille();
    Table = {};
    CheckBoxRegroupement->hide();
    ListeTitrePlanning->hide();
    LabelMessage->SetCaption(fplrTexte(MessageAucuneSessionRencontre(Base)));
    LabelMessage->show();
    Disposer();
    return;
  }
  LabelMessage->hide();
  const std::uint32_t session = SessionRencontreCourante(Base);
  // The order matters: CreerGrille needs the table's columns and the session's start and length,
  // RemplirTitres needs to know whether a grid exists, and Disposer needs the number of title
  // rows.
  Table.Remplir(Base, session, ContexteRencontres(Base).ClasseRencontreCourante, RegrouperPlanningParSalle());
  SessionAffichee = SessionGrille(Base, session);
  CreerGrille();
  RemplirTitres();
  CheckBoxRegroupement->show();
  Disposer();
}

// Widgets are hidden at once but deleted by the event loop, since one of them may still be
// handling an event. The pointers are cleared immediately, so the rest of the class sees no grid.
// Journees and Drapeaux are indexed by column and must go with it.
void TFichePlanningRencontre::LibererGrille() {
  for (TBlocPlanningRencontre* b : FormesBlocs) {
    b->hide();
    b->deleteLater();
  }
  FormesBlocs.clear();
  for (TBlocPlanningRencontre** flottant : {&Deplacement, &Proposition})
    if (*flottant != nullptr) {
      (*flottant)->hide();
      (*flottant)->deleteLater();
      *flottant = nullptr;
    }
  Journees.clear();
  Drapeaux.clear();
  if (Grille == nullptr) return;
  Grille->hide();
  Grille->deleteLater();
  Grille = nullptr;
}

void TFichePlanningRencontre::CreerGrille() {
  LibererGrille();
  const std::int32_t n = static_cast<std::int32_t>(Table.Colonnes().size());
  const std::uint32_t d = SessionAffichee.Debut, l = SessionAffichee.Duree;
  // Without columns or minutes no grid is made: Grille and both floating blocks stay null, which
  // the other methods test.
  if (n == 0 || l == 0) return;
  TCustomGrille* g = TCustomGrille::Creer<TCustomGrille>(Panneau);
  QFont police("Arial");
  police.setPointSize(7);
  g->setFont(police);
  g->SetEpaisseurTitreColonnes(0);
  g->SetEpaisseurTitreLignes(45);
  g->SetMargeDroite(2);
  g->SetMargeBasse(8);
  g->SetCellulesParLigne(15);
  g->SetMinColWidth(1);
  g->SetGrilleColor(clGray);
  g->SetGrilleOption(go_ColSelection);
  g->SetRowCount(static_cast<int>(l));
  // At most an hour of rows is visible at a time; longer sessions scroll.
  g->SetVisibleRow(static_cast<int>(std::min<std::uint32_t>(l, 60)));
  g->SetColCount(n);
  // Three teachers still get room for 6 columns, and forty show 16 at a time.
  g->SetVisibleCol(std::clamp(n, 6, 16));
  QStringList lignes;
  for (std::int32_t k = 0; k < static_cast<std::int32_t>(l); ++k) {
    const std::string t = TitreLignePlanning(k, d);
    lignes << (t.empty() ? QStringLiteral(" ") : fplrTexte(t));
  }
  g->SetTitreLignes(lignes);
  g->OnDrawCell = [this](QWidget*, QPainter& p, int col, int row, const TRect& r) { DessinerCase(p, col, row, r); };
  // Receives the session start's offset within a quarter hour, so the separators can follow the
  // clock and not the first row: a start at minute 485 gives 485 % 15 = 5.
  g->SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle dir, const TCoordonneeGrille& c) {
    switch (SeparateurGrilleRencontre(dir == ssHorizontal ? 1 : 0, c.Y,
                                      static_cast<std::int32_t>(SessionAffichee.Debut % 15), 15)) {
      case TSeparateurRencontre::Plein: return ssPlein;
      case TSeparateurRencontre::Demi: return ssDemi;
      default: return ssTiers;
    }
  };
  // The titles and blocks are separate widgets that the grid does not move, so scrolling and
  // resizing must both realign them.
  g->OnTopLeftChanged = [this](QWidget*) { AlignerTitres(); };
  g->OnPostResize = [this](QWidget*) { AlignerTitres(); };
  Grille = g;
  // One strip per teacher over the whole session, its meetings as blocks, under the waiting
  // window.
  Journees.assign(static_cast<std::size_t>(n), {});
  ExecuterAvecPatience(fplrTexte(TraduireOuCle("FicAffPlanningRencontreTrtEnCrs")), [&] {
    for (std::int32_t i = 0; i < n; ++i) {
      // The same index i links the table's column, its strip in Journees, its flags in Drapeaux
      // and its blocks. Drapeaux is filled by appending and relies on LibererGrille having emptied
      // it.
      const std::uint32_t professeur = Table.Colonnes()[static_cast<std::size_t>(i)].Professeur;
      TJourneeRencontreModele& j = Journees[static_cast<std::size_t>(i)];
      j.Disposer(PlacesJournee(i + 1, static_cast<std::int32_t>(l), n, d, l, true), static_cast<std::int32_t>(l),
                 true);
      j.Reconstruire(RencontresDeJournee(Base, SessionAffichee, GenreJourneeProfesseur, professeur, 0, true));
      Drapeaux.push_back(DrapeauxMinutesRencontre(Base, SessionAffichee, GenreJourneeProfesseur, professeur, 0));
      for (const TBlocJourneeRencontre& b : j.Blocs()) {
        // The grid's surface owns the block; FormesBlocs only refers to it. Its geometry comes
        // later, when Disposer leads to AlignerTitres.
        auto* forme = new TBlocPlanningRencontre(this, g->Surface(), 0);
        forme->Colonne = i;
        forme->Place = b.Place;
        forme->Longueur = b.Longueur;
        forme->Rencontres = b.Rencontres;
        forme->show();
        FormesBlocs.push_back(forme);
      }
    }
  });
  // Created after the meeting blocks, so both stack above them. They stay hidden until CliquerBloc
  // gives them a meeting.
  Proposition = new TBlocPlanningRencontre(this, g->Surface(), 3);
  Deplacement = new TBlocPlanningRencontre(this, g->Surface(), 1);
  g->show();
}

bool TFichePlanningRencontre::Consultation() const { return Services->Consultation(); }

// Covers whole rows, from the first to the last included: place 10 and length 15 run from row 10
// to row 24. The one-pixel margin leaves the grid lines visible. A null block is ignored, so
// callers need not test the floating ones.
void TFichePlanningRencontre::PlacerBloc(TBlocPlanningRencontre* b) {
  if (Grille == nullptr || b == nullptr) return;
  const int place = std::max(b->Place, 0), longueur = std::max(b->Longueur, 1);
  const TRect a = Grille->RectangleCase({b->Colonne, place}), z = Grille->RectangleCase({b->Colonne, place + longueur - 1});
  b->setGeometry(a.Left + 1, a.Top + 1, a.Right - a.Left - 2, z.Bottom - a.Top - 2);
}

// A click on the only selected meeting offers to move it; a click on another meeting, or with
// several selected, makes that one the whole selection.
void TFichePlanningRencontre::CliquerBloc(std::uint32_t rencontre) {
  if (Grille == nullptr || Deplacement == nullptr) return;
  const std::vector<std::uint32_t> selection = SelectionRencontres(Base);
  TypeRencontre r;
  if (selection.size() == 1 && selection.front() == rencontre && TRencontre::LireArticle(Base, rencontre, r)) {
    // In consultation, or for a locked meeting that may not move, no moving block.
    if (Consultation() || !BlocDeplacementPermis(r.Etat, Reglages.PermettreDeplacementVerrouillees)) return;
    // The moving block in its teacher's column, at its place or at the scheduler's best one.
    (void)Placement->Evaluer(rencontre);
    (void)TRencontre::LireArticle(Base, rencontre, r);
    // The meeting was read again after its evaluation, so the places used below are the ones the
    // base holds now. If its teacher has no column in the table there is nowhere to show the
    // moving block.
    const auto colonne = std::ranges::find_if(
        Table.Colonnes(), [&](const TColonneTableRencontres& c) { return c.Professeur == r.PointeurProfesseur; });
    if (colonne == Table.Colonnes().end()) return;
    const std::uint32_t d = SessionAffichee.Debut, l = SessionAffichee.Duree;
    // Both places are turned into rows of the session. A value of 1440 or more, the minutes in a
    // day, means there is none.
    const std::uint32_t relative = TRencontre::EstPlacee(r) ? RelativeDePlace(r.Place, d, l, true) : PlaceRelativeAucune;
    const std::uint32_t meilleure = r.MeilleurePlace < 1440 ? RelativeDePlace(r.MeilleurePlace, d, l, true) : PlaceRelativeAucune;
    Deplacement->Rencontres = {rencontre};
    Deplacement->Colonne = static_cast<int>(colonne - Table.Colonnes().begin());
    // The moving block is shown over 3 to 30 rows: a duration of 2 gives 3, one of 45 gives 30.
    // The proposal below takes the full duration.
    Deplacement->Longueur = static_cast<std::int32_t>(std::clamp<std::uint32_t>(r.Duree, 3, 30));
    // The meeting's own place comes first, then the best one, then the first row.
    Deplacement->Place = static_cast<std::int32_t>(relative < 1440 ? relative : meilleure < 1440 ? meilleure : 0);
    // For an unplaced meeting, -1 matches no row, so whatever place is shown counts as a change
    // and the edges cannot stretch it.
    Deplacement->PlaceInitiale = relative < 1440 ? Deplacement->Place : -1;
    // The limits before and after the meeting are read once here and then serve each step of a
    // stretch.
    Deplacement->MaximumAvant = LongueurMaximaleRencontre(Base, rencontre, -1);
    Deplacement->MaximumApres = LongueurMaximaleRencontre(Base, rencontre, +1);
    // The scheduler's best place, when it is not the meeting's own, under the moving block.
    Proposition->hide();
    if (meilleure < 1440 && meilleure != relative) {
      Proposition->Rencontres = {rencontre};
      Proposition->Colonne = Deplacement->Colonne;
      Proposition->Place = static_cast<std::int32_t>(meilleure);
      Proposition->Longueur = static_cast<std::int32_t>(std::max<std::uint32_t>(r.Duree, 1));
      PlacerBloc(Proposition);
      Proposition->show();
      Proposition->raise();
    }
    PlacerBloc(Deplacement);
    Deplacement->show();
    Deplacement->raise();
    Grille->Surface()->update();
    return;
  }
  // The form's content is reset before the meeting is added, so it holds this one alone, like the
  // selection set next.
  MasquerBlocsFlottants();
  TContenuFicheRencontre& contenu = ContexteRencontres(Base).ContenuFicheRencontre;
  contenu.Reinitialiser(Base, SessionAffichee.Numero);
  (void)contenu.Ajouter(Base, rencontre);
  DefinirSelectionRencontres(Base, {rencontre});
  Grille->Surface()->update();
}

// Moves the block on screen only, within its own column: the mouse's horizontal position is not
// used. The cast also rejects a negative column, which becomes a huge index.
void TFichePlanningRencontre::GlisserBloc(int ligne, int prise) {
  if (Grille == nullptr || Deplacement == nullptr || static_cast<std::size_t>(Deplacement->Colonne) >= Journees.size())
    return;
  const TPlacesJourneeRencontre& places = Journees[static_cast<std::size_t>(Deplacement->Colonne)].Places();
  Deplacement->Place = LigneGlisseePlanning(ligne, prise, places, Deplacement->Longueur, SessionAffichee.Debut);
  PlacerBloc(Deplacement);
}

void TFichePlanningRencontre::EtirerBloc(bool haut, int lignes) {
  if (Deplacement == nullptr || Deplacement->Rencontres.empty() || Deplacement->PlaceInitiale < 0) return;
  TypeRencontre r;
  if (!TRencontre::LireArticle(Base, Deplacement->Rencontres.front(), r)) return;
  // Starts from the initial place and not the current one, because lignes is the whole
  // displacement since the press. The caller has restored the length for the same reason.
  const TEtirement t = Etirer(haut, Deplacement->PlaceInitiale, Deplacement->Longueur, lignes, Deplacement->MaximumAvant,
                              Deplacement->MaximumApres);
  Deplacement->Place = t.Place;
  Deplacement->Longueur = t.Duree;
  PlacerBloc(Deplacement);
}

// The meeting, minute and length are taken from the moving block before Actualiser, which discards
// it. The planning is rebuilt even after a refusal, so the block returns to what the base holds;
// the other displays are refreshed only after a success.
void TFichePlanningRencontre::ConfirmerNouvelleDuree() {
  if (Deplacement == nullptr || Deplacement->Rencontres.empty()) return;
  const std::uint32_t m = Deplacement->Rencontres.front();
  const std::uint32_t p = PlaceDeRelative(static_cast<std::uint32_t>(std::max(Deplacement->Place, 0)),
                                          SessionAffichee.Debut, true);
  const bool fait =
      Placement->ChangerDuree(m, p, static_cast<std::uint32_t>(std::max(Deplacement->Longueur, 1)), nullptr);
  MasquerBlocsFlottants();
  Actualiser(0);
  if (fait) Services->ActualiserAffichages();
}

// Only the meeting and the minute are passed on; the length shown by the block plays no part in a
// drop.
void TFichePlanningRencontre::ConfirmerPlacement() {
  if (Deplacement == nullptr || Deplacement->Rencontres.empty()) return;
  const std::uint32_t m = Deplacement->Rencontres.front();
  const std::uint32_t p = PlaceDeRelative(static_cast<std::uint32_t>(std::max(Deplacement->Place, 0)),
                                          SessionAffichee.Debut, true);
  const bool fait = Placement->Deposer(m, p, nullptr);
  MasquerBlocsFlottants();
  // The planning follows the base whatever the scheduler did.
  Actualiser(0);
  if (fait) Services->ActualiserAffichages();
}

// Salles and Professeurs get one entry per column, in column order, because the title painter
// finds both by column number.
void TFichePlanningRencontre::RemplirTitres() {
  TTitresPlanningRencontre& t = *ListeTitrePlanning;
  t.Salles.clear();
  t.Professeurs.clear();
  t.TitresSalles.clear();
  if (Table.Colonnes().empty() || Grille == nullptr) {
    t.hide();
    return;
  }
  std::vector<std::uint32_t> salles;
  for (const TColonneTableRencontres& c : Table.Colonnes()) {
    const std::string salle = TAccesSalles::GetNom(Base, c.Salle);
    // A column with no room, or whose room has no name, shows the translated text for a missing
    // room.
    t.Salles.push_back(c.Salle == 0 || salle.empty() ? TraduireOuCle("FicAffPlanningRencontreSansSalle") : salle);
    t.Professeurs.push_back(TAccesProfesseurs::GetNom(Base, c.Professeur));
    salles.push_back(c.Salle);
  }
  // Left empty when teachers are not grouped, and the painter then draws no room row.
  if (RegrouperPlanningParSalle()) t.TitresSalles = TitresSallesPlanning(salles);
  t.show();
}

void TFichePlanningRencontre::AlignerTitres() {
  if (Grille == nullptr || Table.Colonnes().empty()) return;
  TTitresPlanningRencontre& t = *ListeTitrePlanning;
  t.LargeurColonne = Grille->ColWidth();
  // The titles start where the grid's cells start, to the right of its row titles, so the origin
  // is converted into the panel's coordinates. Their vertical position is left to Disposer.
  const QPoint origine = Grille->Surface()->mapTo(Panneau, QPoint(0, 0));
  t.setGeometry(origine.x(), t.y(), Grille->ColCount() * Grille->ColWidth(), t.Lignes() * t.HauteurLigne);
  t.update();
  for (TBlocPlanningRencontre* b : FormesBlocs) PlacerBloc(b);
  PlacerBloc(Proposition);
  PlacerBloc(Deplacement);
}

void TFichePlanningRencontre::MasquerBlocsFlottants() {
  if (Proposition != nullptr) Proposition->hide();
  if (Deplacement != nullptr) Deplacement->hide();
}

// The blocks read the display options when they paint, so after the legend closes a repaint is
// enough and nothing is rebuilt.
void TFichePlanningRencontre::OuvrirLegende() {
  OuvrirLegendeRencontre(Base, OptionsAffichage, true);
  for (TBlocPlanningRencontre* b : FormesBlocs) b->update();
}

void TFichePlanningRencontre::Disposer() {
  const int w = Panneau->width(), h = Panneau->height();
  LabelTitre->setGeometry(2, 0, std::max(0, w - 30), 20);
  BoutonConfiguration->setGeometry(std::max(0, w - 26), 1, 22, 20);
  const int t = 20, s = 27;
  PanelChoixSession->setGeometry(2, t + 5, std::max(0, w - 4), s);
  if (ChoixSession != nullptr) ChoixSession->setGeometry(5, 0, std::max(0, w - 14), s - 5);
  // The message starts at 20 + 5 + 27 = 52, the same height as the grouping box, since Actualiser
  // shows one or the other.
  LabelMessage->setGeometry(0, t + 5 + s, w, std::max(0, h - t - 5 - s));
  const int i = 20;
  CheckBoxRegroupement->setGeometry(45, t + 5 + s, 250, i);
  const int ht = ListeTitrePlanning->Lignes() * TTitresPlanningRencontre::HauteurLigne;
  // Sets only the height position, 72 here. The horizontal position and width depend on the grid's
  // columns and come from AlignerTitres.
  ListeTitrePlanning->move(ListeTitrePlanning->x(), t + 5 + s + i);
  if (Grille != nullptr) {
    // The grid begins below the title rows, at 72 plus their height. The maxima keep a very small
    // panel from giving negative sizes.
    Grille->setGeometry(2, ht + t + 5 + s + i, std::max(0, w - 4), std::max(0, h - ht - t - 5 - s - i - 2));
    AlignerTitres();
  }
}

void TFichePlanningRencontre::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  // Applies only while the panel is still inside this form; elsewhere its parent sizes it.
  if (Panneau->parentWidget() == this) Panneau->setGeometry(rect());
}

void TFichePlanningRencontre::DessinerCase(QPainter& p, int col, int row, const TRect& r) {
  const std::uint32_t d = SessionAffichee.Debut, l = SessionAffichee.Duree;
  // The flags are indexed by minute of the day, so the row is first converted. A column or minute
  // outside the tables counts as having no flag.
  const std::uint32_t m = PlaceDeRelative(static_cast<std::uint32_t>(row), d, true);
  const std::vector<std::uint32_t>* drapeaux =
      col >= 0 && static_cast<std::size_t>(col) < Drapeaux.size() ? &Drapeaux[static_cast<std::size_t>(col)] : nullptr;
  const std::uint32_t f = drapeaux != nullptr && m < drapeaux->size() ? (*drapeaux)[m] : 0;
  // While the moving block shows, the minutes its teacher's meeting could take are cream.
  const bool libre = BlocDeplacementVisible() && Deplacement->Colonne == col && Placement != nullptr &&
                     Placement->Evaluee() != 0 && Placement->Causes(m).empty();
  // The pause, the unavailability and the free minute are combined here into one colour or the
  // hatching. A minute is free only in the moving block's column, while that block shows, when an
  // evaluation exists and gives no cause against it.
  const TCasePlanning c = CasePlanning((f & MasqueSession) != 0, (f & MasqueElement) != 0, libre);
  const QRect q = VersQRect(r);
  if (c.Hachure)
    fplrHachurer(p, q);
  else
    p.fillRect(q, VersQColor(c.Couleur));
  // The end of each clock hour but the session's last minute.
  if (LigneHeurePlanning(m, d, l)) p.fillRect(QRect(q.left(), q.bottom() - 5, q.width(), 5), VersQColor(fplrRougeHeure));
}

void EnregistrerFichePlanningRencontre(std::function<TNetBase*()> base) {
  EnregistrerFicheRencontre<TFichePlanningRencontre>(fplrClasse, base);
}

// Uses the same constant as the registration, so the two names cannot drift apart.
void RetirerFichePlanningRencontre() { RetirerClasseFiche(fplrClasse); }

}  // namespace brevanor
