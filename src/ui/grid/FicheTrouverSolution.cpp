/*
 * Shows a step-by-step placing and lets the user drive it: TPasAPasSolution owns the steps and
 * their solutions, and the form displays the current one. PreparerCours loads a step's course,
 * ChoisirPlace turns a click into an index among that step's solutions, and CliquerValider places
 * it and loads what follows. Choisie holds that index and has a meaning for the current step
 * alone, so loading a step clears it. While it shows, the form hides the course sheet window, and
 * hideEvent brings it back and passes on the result. The kit class at the end opens the window and
 * shows messages for the stepping code.
 */
#include "ui/grid/FicheTrouverSolution.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <string>
#include <utility>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/ReglesCours.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/EchangeCoursPermutation.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/MarquesFicheCours.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/kit/Images.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/MultiListes.h"
#include "model/reference/TypesDispo.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

namespace {

// The designed layout: the client, the buttons' column, the information lines.
constexpr int trouverLargeur = 686, trouverHauteur = 434, trouverLargeurBoutons = 127, trouverBord = 5,
              trouverHauteurLigne = 16, trouverHauteurBouton = 25, trouverHauteurRessource = 16;
// The small grid's cells and the colours of its places (0x00BBGGRR).
constexpr int trouverLargeurCase = 26, trouverHauteurCase = 9, trouverLargeurVerrou = 14;
// With blue in the high byte, 0x00FFFF is yellow, 0x0000FF is red and 0x800000 is a dark blue.
constexpr TColor trouverBlanc = 0xFFFFFF, trouverJaune = 0x00FFFF, trouverRouge = 0x0000FF, trouverGris = 0xC0C0C0,
                 trouverBleu = 0x800000, trouverNoir = 0;

QString trouverTexte(const std::string& cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The genres of the course sheet's resource lists after the subjects, in their order.
constexpr std::uint8_t trouverGenres[] = {GenreProfesseur, GenreGroupe, GenreClasse, GenrePartieDeClasse, GenreSalle};

// The application's large-font mode: the sheet's texts and the grids' fonts one point up.
bool trouverGrandesPolices() {
  // The display state is consulted once a kit context is known to exist; without a context or an
  // application the normal size applies.
  if (ContexteKit() == nullptr) return false;
  IApplicationKit* a = EtatAffichages().Application;
  return a != nullptr && a->GrandesPolices();
}
// For example, 7 points become 8 in the large-font mode.
int trouverPoints(int points) { return trouverGrandesPolices() ? points + 1 : points; }
// The sheet's lines: bold, 7 points; the header rows regular, 7 points.
QFont trouverPoliceLigne() { return PoliceKit("Arial", trouverPoints(7), true); }
QFont trouverPoliceTitre() { return PoliceKit("Arial", trouverPoints(7), false); }
// The width of column 1 of the sheet at its design, of column 3 (a vertical scroll bar), and
// the ghost's colours over the timetable grid and elsewhere.
constexpr int trouverLargeurColonne1 = 85, trouverLargeurColonne3 = TBVSkinListe::LargeurAscenseurListe();
// In the same byte order, 32768 is 0x008000, a green, and 255 is 0x0000FF, a red.
constexpr TColor trouverFantomeSurGrille = 32768, trouverFantomeAilleurs = 255;

// A zone of a cell: the left half (week A), the right half (week B) or the whole cell.
TRect trouverZone(const TRect& r, std::uint8_t periode) {
  // For a cell from 10 to 36 the middle is 23, giving 10 to 23 and 23 to 36: the halves touch
  // without overlapping. The click handler of the small grid computes the same middle, so both
  // must change together.
  const int milieu = (r.Left + r.Right) / 2;
  if (periode == 0) return {r.Left, r.Top, milieu, r.Bottom};
  if (periode == 1) return {milieu, r.Top, r.Right, r.Bottom};
  return r;
}

}  // namespace

TFicheTrouverSolution* TFicheTrouverSolution::Creer(TPasAPasSolution& pasAPas, TContexteApplication& contexte,
                                                    std::int32_t numeroBase) {
  // The design step is registered under the class name for the form factory rather than called by
  // the constructor, so Concevoir works on a complete object and can use its virtual methods.
  EnregistrerConstructeurFenetreArrondie("TFicheTrouverSolution", [](TBVCustomFormArrondie* f) {
    if (auto* fiche = dynamic_cast<TFicheTrouverSolution*>(f)) fiche->Concevoir();
  });
  return CreerFenetreArrondie<TFicheTrouverSolution>(pasAPas, contexte, numeroBase);
}

TFicheTrouverSolution::TFicheTrouverSolution(TPasAPasSolution& pasAPas, TContexteApplication& contexte,
                                             std::int32_t numeroBase)
    : PasAPas(pasAPas), Contexte(contexte), Numero(numeroBase) {}

TFicheTrouverSolution::~TFicheTrouverSolution() {
  // Freed while it showed (an exception passing): the course sheet window comes back.
  RendreFicheCours();
  // The registration is withdrawn if it still names this window's grid; one made since by another
  // window is left alone. The destructor's body runs before the members are destroyed, so
  // GrilleRessource can still be compared here.
  if (TContexteGrilles* g = ContexteGrilles(); g != nullptr && g->GrilleTrouverSolution == GrilleRessource.get())
    g->GrilleTrouverSolution = nullptr;
  if (PetiteGrille != nullptr) ReleverCurseurs(PetiteGrille);
}

// Builds the controls and lays them out at the end. Disposer ignores calls while Corps is null,
// but once Corps exists it uses the other controls too, so nothing between the creation of Corps
// and the final call may resize the form.
void TFicheTrouverSolution::Concevoir() {
  setObjectName("FicheTrouverSolution");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Resizeable = true;
  setMinimumSize(642, 460);
  SetCaption(QString::fromStdString(CaptionTrouverSolution(PasAPas.NombreCoups)));
  SetClientWidth(trouverLargeur);
  SetClientHeight(trouverHauteur);
  Corps = new QWidget(this);
  Corps->setObjectName("Corps");

  PanelGauche = new QWidget(Corps);
  PanelGauche->setObjectName("PanelGauche");
  GroupeFiche = new TBVSkinGroupBox(PanelGauche);
  GroupeFiche->setObjectName("PanelFicheCours");
  GroupeFiche->SetCaption(trouverTexte("FicTrouvCoursAPlacer"));
  MultiListes = new TBVMultiListes(GroupeFiche);
  MultiListes->setObjectName("MultiListesSolution");
  MultiListes->SetDefaultRowHeight(HauteurLigne);
  MultiListes->SetListCount(static_cast<int>(NombreListesFicheSolution));
  MultiListes->SupprimerColonnes();
  // The columns are named after their numbers, and the click test further down relies on the name
  // "1". The same painter is passed twice, and PeindreCellule tells the header, row 0, from the
  // lines by itself.
  for (int colonne = 1; colonne <= 3; ++colonne) {
    const TPeintreCellule peintre = [this, colonne](TZoKCustomList* l, int, int rang, TListZoKDrawState, TRect& r) {
      PeindreCellule(l, colonne, rang, r);
    };
    MultiListes->AjouterColonne(std::to_string(colonne),
                                colonne == 1 ? trouverLargeurColonne1
                                : colonne == 2 ? LargeurColonneMarques
                                               : trouverLargeurColonne3,
                                {}, peintre, {}, peintre);
  }
  // Multi-selection; a row dragged out of the lists (their deletion by dragging) and dropped
  // on the timetable grid shows its resource there.
  MultiListes->SetZoKOptions(AvecMultiSelec | AvecSuppression);
  // Decides whether a row may be dragged: it must stand for a resource, which the subject line
  // does not. The control numbers its lists from 1 and Fiche from 0, hence the subtraction.
  MultiListes->SurRequeteSuppression = [this](QWidget* liste, TListCoord c) {
    return RessourceDeRang(Fiche, static_cast<std::size_t>(MultiListes->IndiceListe(liste) - 1), c.Y).has_value();
  };
  MultiListes->SurAccederInfoFantome = [this](QWidget* liste, int, int rang) {
    // A drag, not a click.
    ClicEnAttente.reset();
    TNetBase* base = PasAPas.Base();
    const auto r = RessourceDeRang(Fiche, static_cast<std::size_t>(MultiListes->IndiceListe(liste) - 1), rang);
    if (base == nullptr || !r) return QString();
    return QString::fromStdString(TLibellesRessources(base).LibelleRessource(r->first, r->second, 3, 3));
  };
  // Uses the same containment test as DeposerRessource, so the ghost's colour tells whether a drop
  // at the cursor would be accepted.
  MultiListes->SetSurAccederCouleursFantome([this](QWidget*, TColor& fond, TColor& forme) {
    const QPoint p = GrilleRessource->mapFromGlobal(QCursor::pos());
    fond = GrilleRessource->rect().contains(p) ? trouverFantomeSurGrille : trouverFantomeAilleurs;
    forme = 0xFFFFFF;
  });
  // Nothing is deleted: the list's deletion event marks the end of a drag, and the row is handed
  // to DeposerRessource. With several rows selected, the first one alone is used.
  MultiListes->SurSuppression = [this](QWidget* liste) {
    const auto* l = dynamic_cast<TBVSkinListe*>(liste);
    if (l == nullptr || l->ListeInterne()->NombreLignesSelectionnees() == 0) return;
    (void)DeposerRessource(MultiListes->IndiceListe(liste), static_cast<int>(l->ListeInterne()->LigneSelectionnee(1)),
                           QCursor::pos());
  };
  // A click on a row's column 1: pressed and released on the same row without a drag.
  for (int i = 1; i <= MultiListes->ListCount(); ++i) {
    // PositionCellule counts columns from 0 and the name lookup from 1. Comparing the name instead
    // of the position keeps the test right whatever the order in which the columns are displayed.
    TZoKStringList* interne = MultiListes->Liste(i)->ListeInterne();
    const auto cellule = [interne](int x, int y) -> std::optional<int> {
      const TListCoord c = interne->PositionCellule(x, y);
      if (interne->GetNomColonneAffichee(c.X + 1) != "1") return std::nullopt;
      return c.Y;
    };
    interne->OnMouseDown = [this, i, cellule](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
      ClicEnAttente.reset();
      if (bouton != Qt::LeftButton) return;
      if (const std::optional<int> rang = cellule(x, y)) ClicEnAttente = std::pair{i, *rang};
    };
    // The pending click is taken and cleared whatever the outcome, so a stale press cannot pair
    // with a later release. A press on list 2, row 3 released on row 4 compares {2, 3} with {2, 4}
    // and does nothing; a release outside column 1 counts as row -1.
    interne->OnMouseUp = [this, i, cellule](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
      const auto clic = std::exchange(ClicEnAttente, std::nullopt);
      if (bouton == Qt::LeftButton && clic && *clic == std::pair{i, cellule(x, y).value_or(-1)})
        (void)CliquerRessource(clic->first, clic->second);
    };
  }
  GroupeSolution = new TBVSkinGroupBox(PanelGauche);
  GroupeSolution->setObjectName("PanelGrilleSolution");
  PetiteGrille = TBVCustomGrille::Creer<TBVCustomGrille>(GroupeSolution);
  PetiteGrille->setObjectName("GrilleSolution");
  PreparerGrilleSemaine(PetiteGrille, 0);
  PetiteGrille->SetGrilleColor(trouverGris);
  PetiteGrille->OnDrawCell = [this](QWidget*, QPainter& c, int col, int row, const TRect& r) {
    DessinerCase(c, col, row, r);
  };
  // Tells which half of the case was hit, the middle pixel belonging to the right half. For a case
  // from 52 to 78 the middle is 65, so x = 64 is left and x = 65 is right.
  const auto droite = [this](int x, const TCoordonneeGrille& c) {
    const TRect r = PetiteGrille->RectangleCase(c);
    return x >= (r.Left + r.Right) / 2;
  };
  PetiteGrille->SurGrilleMouseDown = [this, droite](QWidget*, Qt::MouseButton bouton, TEtatSouris, int x, int,
                                                    const TCoordonneeGrille& c) {
    if (bouton != Qt::LeftButton) return;
    SourisEnfoncee = true;
    ChoisirPlace(c.X, c.Y, droite(x, c));
  };
  // Moving with the button held goes on choosing. ChoisirPlace stops early on a case without a
  // solution and on the place already chosen, so most moves cause no redisplay.
  PetiteGrille->SurGrilleMouseMove = [this, droite](QWidget*, TEtatSouris, int x, int, const TCoordonneeGrille& c) {
    if (SourisEnfoncee) ChoisirPlace(c.X, c.Y, droite(x, c));
  };
  PetiteGrille->SurGrilleMouseUp = [this](QWidget*, Qt::MouseButton, TEtatSouris, int, int, const TCoordonneeGrille&) {
    SourisEnfoncee = false;
  };

  PanelDroite = new QWidget(Corps);
  PanelDroite->setObjectName("PanelDroite");
  GroupeGrille = new TBVSkinGroupBox(PanelDroite);
  GroupeGrille->setObjectName("PanelGrilleZoom");
  GroupeGrille->SetCaption(trouverTexte("FicTrouvRessource"));
  // The box's narrowest border: the grid's rows whole at their minimum height.
  GroupeGrille->SetBorderWidth(0);
  GrilleRessource.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>(GroupeGrille));
  GrilleRessource->setObjectName("Grille");
  GrilleRessource->setEnabled(false);
  // Read-only: column titles 18 pixels thick, 6 points (7 in the large-font mode), rows of 15
  // pixels at least, the hours whole beside the rows.
  GrilleRessource->setFont(PoliceKit("Arial", trouverPoints(6)));
  GrilleRessource->SetEpaisseurTitreColonnes(18);
  GrilleRessource->SetMinRowHeight(15);
  // The width is measured with the grid's own font, so the font has to be set first; otherwise the
  // hours could be cut in the large-font mode.
  GrilleRessource->SetEpaisseurTitreLignes(QFontMetrics(GrilleRessource->font()).horizontalAdvance("00h00") + 14);
  // The grid is tied to the shared course sheet and announced in the grid context. That plain
  // pointer is why the destructor has to withdraw it.
  if (TContexteGrilles* g = ContexteGrilles()) {
    GrilleRessource->FicheCours = &g->FicheCours;
    g->GrilleTrouverSolution = GrilleRessource.get();
  }
  PanelInfos = new QWidget(PanelDroite);
  PanelInfos->setObjectName("PanelInfos");
  CaseInit = new TBVSkinCheckBox(PanelInfos);
  CaseInit->setObjectName("CheckInit");
  CaseInit->SetCaption(trouverTexte("FicTrouvCheckInit"));
  // The labels do without the parent's colour because Actualiser gives each line its own
  // background.
  for (std::size_t i = 0; i < Lignes.size(); ++i) {
    Lignes[i] = new TBVLabel(PanelInfos);
    Lignes[i]->setObjectName(QString("InfoLigne%1").arg(i + 1));
    QFont f = Lignes[i]->font();
    f.setBold(true);
    Lignes[i]->setFont(f);
    Lignes[i]->SetParentColor(false);
  }
  PanelBoutons = new QWidget(Corps);
  PanelBoutons->setObjectName("PanelBoutons");
  BoutonValider = new TBVbsSkinButton(PanelBoutons);
  BoutonValider->setObjectName("BtnValider");
  BoutonValider->OnClick = [this](QWidget*) { CliquerValider(); };
  BoutonAnnuler = new TBVbsSkinButton(PanelBoutons);
  BoutonAnnuler->setObjectName("BtnAnnuler");
  BoutonAnnuler->OnClick = [this](QWidget*) { CliquerAnnuler(); };
  // The key is passed by reference and zeroed, which marks Escape as handled whether or not a
  // button answers it. When neither flag below is set, the window stays as it is.
  OnKeyDown = [this](int& touche, Qt::KeyboardModifiers) {
    if (touche != Qt::Key_Escape) return;
    touche = 0;
    // Escape is the button that holds it: "Annuler" at step 0, "Valider" once complete.
    const TEtatBoutonsTrouverSolution e = EtatBoutonsTrouverSolution(PasAPas, Choisie.has_value());
    if (e.ValiderEchap) CliquerValider();
    else if (e.AnnulerFerme) CliquerAnnuler();
  };
  Disposer();
}

void TFicheTrouverSolution::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  Disposer();
}

// Computes the positions from the client size alone, so it can be repeated freely. At the designed
// 686 by 434, the left panel takes 686 / 4 = 171 pixels, the buttons 127 and the right panel the
// remaining 388.
void TFicheTrouverSolution::Disposer() {
  if (Corps == nullptr) return;
  const QRect client = contentsRect();
  Corps->setGeometry(client);
  const int w = client.width(), h = client.height();
  const int gauche = w / 4;
  PanelGauche->setGeometry(0, 0, gauche, h);
  GroupeFiche->setGeometry(0, 0, gauche, h / 2 - trouverBord);
  // The lower box takes h - h / 2 rather than h / 2, so an odd height loses no pixel: 435 splits
  // at 217 and leaves 218.
  GroupeSolution->setGeometry(0, h / 2, gauche, h - h / 2);
  const QRect interieur = GroupeSolution->contentsRect();
  PetiteGrille->setGeometry(interieur);
  // 7 points, one more on a grid taller than 250 pixels, one less out of the large-font mode.
  const int points = 7 + (interieur.height() > 250 ? 1 : 0) - (trouverGrandesPolices() ? 0 : 1);
  // The font is replaced only when its size changes. A box 260 pixels high gives 8 points in the
  // large-font mode and 7 otherwise; at 200 pixels it is 7 and 6.
  if (PetiteGrille->font().pointSize() != points) PetiteGrille->setFont(PoliceKit("Arial", points));
  PetiteGrille->RecalculerDisposition();
  // The sheet fills its box; column 1 takes what columns 2 and 3 leave.
  const QRect fiche = GroupeFiche->contentsRect();
  MultiListes->setGeometry(fiche);
  // The floor of 2 * 14 = 28 pixels keeps column 1 from reaching a null or negative width when the
  // box is very narrow.
  MultiListes->SetLargeurColonne(
      1, std::max(2 * trouverLargeurVerrou, fiche.width() - LargeurColonneMarques - trouverLargeurColonne3 - 2));
  MultiListes->SetLargeurColonne(2, LargeurColonneMarques);
  MultiListes->SetLargeurColonne(3, trouverLargeurColonne3);
  // The multi-list hides itself when it is laid out before the window shows.
  if (isVisible()) {
    MultiListes->show();
    MultiListes->Disposer();
  }

  PanelBoutons->setGeometry(w - trouverLargeurBoutons, 0, trouverLargeurBoutons, h);
  // The buttons are stacked from the bottom, 25 pixels high with 5 below each: at a height of 434
  // they start at 374 and 404.
  BoutonValider->setGeometry(trouverBord, h - 2 * (trouverHauteurBouton + trouverBord), trouverLargeurBoutons - 2 * trouverBord,
                             trouverHauteurBouton);
  BoutonAnnuler->setGeometry(trouverBord, h - trouverHauteurBouton - trouverBord, trouverLargeurBoutons - 2 * trouverBord,
                             trouverHauteurBouton);
  const int largeurDroite = w - gauche - trouverLargeurBoutons;
  PanelDroite->setGeometry(gauche, 0, largeurDroite, h);
  // Four rows of 16 pixels and two borders make 74. The check box takes the first row and line i
  // starts at 16 * (i + 1) + 5, so the first line is at 21; more than three lines would need a
  // larger height here.
  const int hauteurInfos = 4 * trouverHauteurLigne + 2 * trouverBord;
  GroupeGrille->setGeometry(trouverBord, trouverBord, largeurDroite - 2 * trouverBord, h - hauteurInfos - 2 * trouverBord);
  GrilleRessource->setGeometry(GroupeGrille->contentsRect());
  PanelInfos->setGeometry(trouverBord, h - hauteurInfos, largeurDroite - 2 * trouverBord, hauteurInfos);
  CaseInit->setGeometry(0, 0, PanelInfos->width(), trouverHauteurLigne);
  for (std::size_t i = 0; i < Lignes.size(); ++i)
    Lignes[i]->setGeometry(0, trouverHauteurLigne * static_cast<int>(i + 1) + trouverBord, PanelInfos->width(),
                           trouverHauteurLigne);
}

// Prepares the window before it is executed. FicheCoursMasquee is set only if the course sheet
// window was visible, so a window the user had closed is not opened afterwards. Clearing Cache
// lets hideEvent do its closing work again for this showing.
void TFicheTrouverSolution::Montrer() {
  if (TContexteGrilles* g = ContexteGrilles()) {
    IFicheCoursGrilles& fiche = g->GetFenetreFicheCours();
    if (fiche.EstVisible()) {
      fiche.Masquer();
      FicheCoursMasquee = true;
    }
  }
  Cache = false;
  PreparerCours();
  Actualiser();
}

void TFicheTrouverSolution::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  // The earlier layout ran before the window was visible, when Disposer skips the lists' own
  // layout. It is redone here, before Actualiser cuts the information lines to their real width.
  Disposer();
  MultiListes->show();
  MultiListes->Disposer();
  if (Choisie) AfficherSolution();
  Actualiser();
}

// The step's course: its sheet's lists, its first resource on the timetable grid with the
// floating card given the course and no place.
void TFicheTrouverSolution::PreparerCours() {
  // Must go before anything is displayed: the index belongs to the previous step's solutions, and
  // AfficherRessource would use it to put the card at a place of the wrong list.
  Choisie.reset();
  TNetBase* base = PasAPas.Base();
  const std::uint32_t cours = PasAPas.CoursEtape();
  // The lists are emptied even without a base or a course, in which case the header rows alone
  // remain.
  for (auto& liste : Fiche) liste.clear();
  const TypeDomaineHebdomadaire actives = DomaineAffiche(Contexte, Numero).Domaine;
  if (base != nullptr && cours != 0) {
    TLibellesRessources libelles(base);
    // The sheet holds the step's course alone: a resource's count is how often the course
    // names it.
    const std::vector<std::uint32_t> coursFiche{cours};
    TSourceCoursBase* source = SourceCoursGrilles(base);
    // The subject line: its code and name (codes shown) or name, and the election modality.
    const bool codes = ContexteGrilles() != nullptr && ContexteGrilles()->GetPreferences().AfficherCodesMatieres();
    // This line is given no Ressource, and that absence is how the evaluation, the painting and
    // the dragging later recognise the subject line.
    TLigneFicheSolution matiere;
    matiere.Texte = TexteMatiereCours(base, cours, codes, [](std::string_view cle) { return TraduireOuCle(cle); });
    Fiche[0].push_back(std::move(matiere));
    for (std::size_t liste = 1; liste < NombreListesFicheSolution; ++liste) {
      // List 0 is the subject, so list 1 takes the first genre of the array. The array must
      // therefore hold a genre for every list after the first.
      const std::uint8_t genre = trouverGenres[liste - 1];
      for (std::uint32_t r : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, actives)) {
        TLigneFicheSolution l;
        l.Ressource = std::pair{genre, r};
        l.Texte = libelles.LibelleRessource(genre, r, 0, 0);
        for (std::uint32_t c : coursFiche) {
          const auto rs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, c, genre, actives);
          l.NombreFiche += static_cast<std::uint32_t>(std::count(rs.begin(), rs.end(), r));
        }
        // The mark is for a room that NombreSimultane counts more than once; without a course
        // source it stays false.
        l.SalleSimultanee = genre == GenreSalle && source != nullptr && source->NombreSimultane(GenreSalle, r) > 1;
        Fiche[liste].push_back(std::move(l));
      }
    }
  }
  // The lists get their row counts from the sheet: the header row, then a row per line.
  MultiListes->ViderSelections();
  for (std::size_t liste = 0; liste < NombreListesFicheSolution; ++liste)
    MultiListes->SetNombreLignes(static_cast<int>(liste + 1), 1 + static_cast<int>(Fiche[liste].size()));
  Disposer();
  // Leaves after the sheet has been emptied and redrawn; the timetable grid and the shared course
  // sheet then keep their previous content.
  if (base == nullptr || cours == 0) {
    ActualiserColonnes(nullptr);
    return;
  }
  TGrilleZoom& g = *GrilleRessource;
  // The weeks come before the resource because AfficherRessource copies them from the grid into
  // its days.
  g.SetSemainesAffichees(actives);
  if (const auto premiere = PremiereRessourceFiche(Fiche)) AfficherRessource(premiere->first, premiere->second);
  // The course evaluated: the diagnostics of the card's places.
  g.EvaluerPlaces(cours, TCours::GetSemainesDeLAnnee(base, cours));
  // The shared course sheet is reduced to the step's course over the active weeks, in line with
  // what this window displays.
  if (TContexteGrilles* contexte = ContexteGrilles()) {
    contexte->FicheCours.Vider();
    contexte->FicheCours.Cours.Inserer(cours);
    contexte->FicheCours.Domaine = actives;
  }
  // No place is chosen yet, so the card stays hidden until AfficherSolution shows it again.
  if (TBloc* f = g.BlocFlottant()) f->SetVisible(false);
  ActualiserColonnes(nullptr);
}

// Sets the genre, the resource, the week kind and the weeks of the days before ActualiserJournees
// refreshes them, so that the refresh finds the whole new state. The grid expects the genre plus
// one, while the label functions take it unchanged.
void TFicheTrouverSolution::AfficherRessource(std::uint8_t genre, std::uint32_t ressource) {
  TGrilleZoom& g = *GrilleRessource;
  g.SetGenreJournees(static_cast<std::uint8_t>(genre + 1));
  g.SetRessourceJournees(ressource);
  g.SetQuinzaineJournees(2);
  for (int i = 0; i < g.NombreJournees(); ++i) g.SetSemainesJournee(i, g.SemainesAffichees());
  g.ActualiserJournees();
  TNetBase* base = PasAPas.Base();
  std::string titre = TraduireOuCle("FicTrouvEmploiDuTemps") + " ";
  // Classes and parts of classes share the default wording.
  switch (genre) {
    case GenreProfesseur: titre += TraduireOuCle("FicTrouvDuProfesseur"); break;
    case GenreGroupe: titre += TraduireOuCle("FicTrouvDuGroupe"); break;
    case GenreSalle: titre += TraduireOuCle("FicTrouvDeLaSalle"); break;
    default: titre += TraduireOuCle("FicTrouvDeLaClasse"); break;
  }
  if (base != nullptr) titre += " " + TLibellesRessources(base).LibelleRessource(genre, ressource, 3, 3);
  GroupeGrille->SetCaption(QString::fromStdString(titre));
  // The grid's days have just been refreshed, so the card is attached again to its day and place
  // for the new resource.
  if (Choisie) AfficherSolution();
}

// The list number counts from 1 and the row includes the header. Returns false, leaving the grid
// as it was, when the row stands for no resource.
bool TFicheTrouverSolution::CliquerRessource(int liste, int rang) {
  const auto r = RessourceDeRang(Fiche, static_cast<std::size_t>(liste - 1), rang);
  if (!r) return false;
  AfficherRessource(r->first, r->second);
  return true;
}

bool TFicheTrouverSolution::DeposerRessource(int liste, int rang, const QPoint& ecran) {
  // The drop is judged by geometry, with the screen position converted to the grid's coordinates,
  // because the grid is disabled and receives no mouse events.
  if (!GrilleRessource->rect().contains(GrilleRessource->mapFromGlobal(ecran))) return false;
  return CliquerRessource(liste, rang);
}

// Selects the solution under a clicked case. Returns true when the place is chosen, including when
// it already was, and false when the click matches no solution, in which case the former choice
// stays. Once there is no next step, clicks are refused.
bool TFicheTrouverSolution::ChoisirPlace(int colonne, int ligne, bool moitieDroite) {
  TNetBase* base = PasAPas.Base();
  const std::uint32_t cours = PasAPas.CoursEtape();
  if (base == nullptr || cours == 0 || !PasAPas.EtapeSuivante || colonne < 0 || ligne < 0) return false;
  const std::uint32_t ppj = GrilleDeBase(base).PasParJour;
  // A row past the end of the day must be refused, since its number would fall into the next
  // column: with 20 steps a day, column 0, row 20 gives 20, which is also column 1, row 0.
  if (static_cast<std::uint32_t>(ligne) >= ppj) return false;
  // Places run down a day and then on to the next: with 20 steps a day, column 2, row 5 is place
  // 45.
  const std::int32_t place = ligne + colonne * static_cast<std::int32_t>(ppj);
  // The half that was clicked is combined with the course's own week kind to get the period to
  // search for.
  const std::uint8_t periode = PeriodeDuClic(TCours::GetPeriode(base, cours), moitieDroite);
  const std::optional<std::size_t> s = SolutionA(PasAPas.SolutionsEtape(), place, periode);
  if (!s) return false;
  // While the mouse is dragged within a case, this avoids redrawing the card and the lines at each
  // move.
  if (Choisie == s) return true;
  Choisie = s;
  AfficherSolution();
  Actualiser();
  return true;
}

// The floating card of the timetable grid at the chosen place and week kind, the courses to
// move in the information lines.
void TFicheTrouverSolution::AfficherSolution() {
  TNetBase* base = PasAPas.Base();
  const TypeSolutionsPasAPas& solutions = PasAPas.SolutionsEtape();
  // The index is checked against the current list because the solutions belong to PasAPas, not to
  // the form.
  if (base == nullptr || !Choisie || *Choisie >= solutions.size()) return;
  const TypeSolutionPasAPas& s = solutions[*Choisie];
  TGrilleZoom& g = *GrilleRessource;
  TBloc* f = g.BlocFlottant();
  const std::uint32_t ppj = g.PasParJour();
  if (f == nullptr || ppj == 0) return;
  // The reverse of the place calculation: with 20 steps a day, place 45 falls on day 2. A day that
  // the grid does not show leaves the card as it was.
  const int jour = static_cast<int>(static_cast<std::uint32_t>(s.Place) / ppj);
  if (jour >= g.NombreJournees()) return;
  const std::uint32_t cours = PasAPas.CoursEtape();
  // The card is rebuilt from empty, and Positionner comes after its day, duration, place and week
  // kind so that it works from the new values.
  f->Vider();
  f->AjouterCours(cours);
  f->Journee = g.Journee(jour);
  f->SetDuree(TCours::GetDuree(base, cours));
  f->SetPlace(static_cast<std::uint32_t>(s.Place));
  f->SetQuinzaine(s.Periode);
  f->SetVisible(true);
  f->Positionner();
  ActualiserColonnes(&s);
  // Brings the card in front of the other blocks, which could otherwise cover it.
  if (TBlocShape* forme = f->Forme()) {
    forme->raise();
    forme->update();
  }
}

// The lines at the card's place: the subject line red on a subject conflict, a resource line
// red with its lock picture when the place is taken for it, column 2's marks for each
// fortnight and the card's weeks, a room's count at the end of its line; without the card,
// column 2 holds the counts.
void TFicheTrouverSolution::ActualiserColonnes(const TypeSolutionPasAPas* solution) {
  TNetBase* base = PasAPas.Base();
  const std::uint32_t cours = PasAPas.CoursEtape();
  const IEvaluationCoursGrille* e = GrilleRessource->EvaluationCours();
  // Also reached when a step is loaded, before any choice: the lines then go back to their state
  // without the card. The list is repainted in both branches because its cells are drawn from
  // Fiche.
  if (solution == nullptr || e == nullptr || base == nullptr || cours == 0) {
    ActualiserFicheSansCarte(Fiche, 1);
    MultiListes->Invalider();
    return;
  }
  // A card place beyond the grid counts as the first place.
  std::uint32_t place = static_cast<std::uint32_t>(std::max<std::int32_t>(0, solution->Place));
  const TGrilleSemaine grille = GrilleDeBase(base);
  // On a grid of 5 days of 20 steps the places run from 0 to 99, so 100 becomes 0; a negative
  // place was already raised to 0 above.
  if (place >= grille.PasParJour * grille.NombreJours) place = 0;
  const TMotSemaines semaines = MotDe(TCours::GetSemainesDeLAnnee(base, cours));
  // The three sets start from all the course's weeks, and the masks below can only remove some.
  // Without an evaluation context they stay equal, and both fortnights then show the same causes.
  TMotSemaines semainesA = semaines, semainesB = semaines, semainesCarte = semaines;
  if (const TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, Numero)) {
    semainesA &= SemainesDeFrequence(evaluation->Parametres(), PS_SemaineA);
    semainesB &= SemainesDeFrequence(evaluation->Parametres(), PS_SemaineB);
    semainesCarte &= SemainesDeFrequence(evaluation->Parametres(), solution->Periode);
  }
  bool demiPension = false, sites = false;
  if (TContexteGrilles* g = ContexteGrilles()) {
    demiPension = g->GetPreferences().DemiPensionGeree();
    sites = g->GetPreferences().SitesGeres();
  }
  for (auto& liste : Fiche)
    for (TLigneFicheSolution& l : liste) {
      // The subject line asks for the causes of the course alone, a resource line for those of its
      // own resource. Both calls pass their three results in the same order, card, week A, week B,
      // followed by the causes over all the course's weeks.
      if (!l.Ressource) {
        ActualiserLigneCarte(l, true,
                             {e->CausesCoursSeul(place, semainesCarte), e->CausesCoursSeul(place, semainesA),
                              e->CausesCoursSeul(place, semainesB)},
                             e->Causes(place, semaines), solution->Periode, demiPension, sites);
        continue;
      }
      const auto [genre, ressource] = *l.Ressource;
      ActualiserLigneCarte(l, false,
                           {e->CausesRessource(genre, ressource, place, semainesCarte),
                            e->CausesRessource(genre, ressource, place, semainesA),
                            e->CausesRessource(genre, ressource, place, semainesB)},
                           e->CausesRessource(genre, ressource, place, semaines), solution->Periode, demiPension,
                           sites);
    }
  MultiListes->Invalider();
}

// A cell of the sheet: the header row's caption (column 1) and count of lines (column 2);
// column 1 the line's text (a resource's cut to the column less 5 pixels) after its lock
// picture, red when its causes say so, a room's count in its last 14 pixels while the card
// shows; column 2 the marks at the card's place, or the count without the card; column 3
// plain.
void TFicheTrouverSolution::PeindreCellule(TZoKCustomList* liste, int colonne, int rang, TRect& rect) {
  QPainter* p = liste->Canevas();
  const int indice = MultiListes->IndiceListe(liste);
  // Leaves before save(); after it, each way out must call restore(), or the clipping and the pen
  // would carry over to the next cells.
  if (p == nullptr || indice < 1 || indice > static_cast<int>(NombreListesFicheSolution)) return;
  const std::size_t numero = static_cast<std::size_t>(indice - 1);
  p->save();
  const QRect cellule(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  p->setClipRect(cellule);
  p->fillRect(cellule, Qt::white);
  p->setPen(Qt::black);
  const TLigneFicheSolution* l = LigneDeRang(Fiche, numero, rang);
  // Rows beyond the last line stop here and the header is dealt with just below, so from there on
  // l points to a line.
  if (colonne == 3 || (rang > 0 && l == nullptr)) {
    p->restore();
    return;
  }
  if (rang == 0) {
    p->setFont(trouverPoliceTitre());
    const QString texte = colonne == 1 ? trouverTexte(std::string(CleTitreListeSolution(numero)))
                                       : QString::number(static_cast<int>(Fiche[numero].size()));
    DessinerTexteCelluleSansFond(*p, rect, 2, 1, texte, 0);
    p->restore();
    return;
  }
  p->setFont(trouverPoliceLigne());
  if (colonne == 2) {
    DessinerMarquesFicheCours(*p, rect, l->Marques, Contexte);
    if (l->Nombre != 0) DessinerTexteCelluleSansFond(*p, rect, 2, 1, QString::number(l->Nombre), 0);
    p->restore();
    return;
  }
  // The zone left for the text shrinks from both sides. In a column from 0 to 85, a lock 12 pixels
  // wide moves its left edge to 14 and a room's count brings its right edge to 71; the label is
  // then cut to 57 - 5 = 52 pixels.
  TRect zone = rect;
  if (!l->Verrou.empty()) {
    const QImage image = ImageParNom(l->Verrou);
    p->drawImage(QPoint(rect.Left + 1, rect.Top + (rect.Hauteur() - image.height()) / 2), image);
    zone.Left += image.width() + 2;
  }
  // Set before the count and the label, so both take the colour. A resource uses the red
  // configured for the availability types, the subject line the fixed red.
  if (l->Rouge)
    p->setPen(VersQColor(l->Ressource ? static_cast<TColor>(CouleurTypeDispoRouge(Contexte)) : trouverRouge));
  if (l->NombreSalle != 0) {
    TRect droite = zone;
    // The maximum keeps the count from running over the lock when the column is narrower than
    // both.
    droite.Left = std::max(zone.Left, zone.Right - LargeurNombreSalle);
    DessinerTexteCelluleSansFond(*p, droite, 1, 1, QString::number(l->NombreSalle), DT_RIGHT);
    zone.Right = droite.Left;
  }
  // A resource's label cut to the column less 5 pixels.
  QString texte = QString::fromStdString(l->Texte);
  // The subject text is not shortened; the clip rectangle set above stops it at the cell's edge.
  if (l->Ressource) TBVEcrireTexte::TronquerTexte(texte, p, QStringLiteral("..."), zone.Largeur() - 5);
  DessinerTexteCelluleSansFond(*p, zone, 2, 1, texte, 0);
  p->restore();
}

// Brings the buttons, the title, the information lines and the small grid in line with the step
// and the choice. It has to follow any change of either, as the form keeps no other record of what
// is displayed.
void TFicheTrouverSolution::Actualiser() {
  const TEtatBoutonsTrouverSolution e = EtatBoutonsTrouverSolution(PasAPas, Choisie.has_value());
  BoutonAnnuler->SetCaption(trouverTexte(e.CleAnnuler));
  // The Cancel flags move with the step, so Escape belongs to the button whose action fits the
  // current state.
  BoutonAnnuler->Cancel = e.AnnulerFerme;
  BoutonValider->SetCaption(trouverTexte(e.CleValider));
  BoutonValider->SetEnabled(e.ValiderActif);
  BoutonValider->Cancel = e.ValiderEchap;
  GroupeSolution->SetCaption(QString::fromStdString(TitreGrilleSolution(PasAPas)));
  const auto lignes = LignesInformation(Contexte, Numero, PasAPas, Choisie);
  for (std::size_t i = 0; i < Lignes.size(); ++i) {
    TBVLabel* l = Lignes[i];
    const TLigneInformation& li = lignes[i];
    // Cut at the end, ".." added, until it fits.
    QString texte = QString::fromStdString(li.Texte);
    const QFontMetrics m(l->font());
    // A width of 0 means that no layout has been done yet, and the text is then left whole.
    // Otherwise characters are dropped one at a time, measuring with the dots included; if nothing
    // fits, the dots alone remain.
    if (l->width() > 0 && m.horizontalAdvance(texte) > l->width()) {
      while (!texte.isEmpty() && m.horizontalAdvance(texte + "..") > l->width()) texte.chop(1);
      texte += "..";
    }
    l->SetCaption(texte);
    // History lines are white on blue and take precedence: a locked line turns red only if it is
    // not one of them.
    l->SetColor(li.Historique ? trouverBleu : trouverBlanc);
    l->SetCouleurPolice(li.Historique ? trouverBlanc : li.Verrouille ? trouverRouge : trouverNoir);
  }
  PetiteGrille->Surface()->update();
}

// Paints the solutions of a case by halves or whole, white when free and yellow otherwise. The
// chosen one is painted last, in red, so that it covers its own colour.
void TFicheTrouverSolution::DessinerCase(QPainter& c, int colonne, int ligne, const TRect& r) {
  TNetBase* base = PasAPas.Base();
  if (base == nullptr) return;
  const std::uint32_t ppj = GrilleDeBase(base).PasParJour;
  if (static_cast<std::uint32_t>(ligne) >= ppj) return;
  const std::int32_t place = ligne + colonne * static_cast<std::int32_t>(ppj);
  const TypeSolutionsPasAPas& solutions = PasAPas.SolutionsEtape();
  for (const TZoneCaseSolution& z : ZonesCaseSolution(solutions, PasAPas.CoursEtape(), place))
    c.fillRect(VersQRect(trouverZone(r, z.Periode)), VersQColor(z.Libre ? trouverBlanc : trouverJaune));
  if (Choisie && *Choisie < solutions.size() && solutions[*Choisie].Place == place)
    c.fillRect(VersQRect(trouverZone(r, solutions[*Choisie].Periode)), VersQColor(trouverRouge));
}

// Finds the case of a place: with 20 steps a day, place 45 is column 2, row 5. The rectangle is
// empty without a base or for a negative place.
TRect TFicheTrouverSolution::RectangleCasePlace(std::int32_t place) const {
  TNetBase* base = PasAPas.Base();
  const std::uint32_t ppj = base != nullptr ? GrilleDeBase(base).PasParJour : 0;
  if (ppj == 0 || place < 0) return {};
  return PetiteGrille->RectangleCase(
      {static_cast<int>(static_cast<std::uint32_t>(place) / ppj), static_cast<int>(static_cast<std::uint32_t>(place) % ppj)});
}

// The button has two roles. While there is a next step it places the chosen solution; after the
// last one it validates the whole and closes, keeping an error text in DernierRefus for the caller
// to find.
void TFicheTrouverSolution::CliquerValider() {
  if (!PasAPas.EtapeSuivante) {
    const std::string erreur = PasAPas.Valider();
    if (!erreur.empty()) PasAPas.DernierRefus = erreur;
    Fermer();
    return;
  }
  if (!Choisie) return;
  // The box is read and then unchecked, so the request to reinitialise applies to this placement
  // and must be ticked again for another.
  const bool reinitialiser = CaseInit->Checked();
  CaseInit->SetCoche(false);
  // The index is copied and the choice cleared before Placer, which can replace the list it refers
  // to. Whatever Placer returns, the step that is then current is loaded again.
  const std::size_t solution = *Choisie;
  Choisie.reset();
  (void)PasAPas.Placer(solution, reinitialiser);
  PreparerCours();
  Actualiser();
}

void TFicheTrouverSolution::CliquerAnnuler() {
  // After step 0 this button goes back one step and does not close the window; a refused return
  // leaves the display untouched. At step 0 it cancels, with 2 as the modal result.
  if (PasAPas.Etape > 0) {
    if (PasAPas.Retour()) {
      PreparerCours();
      Actualiser();
    }
    return;
  }
  ModalResult = 2;
  Fermer();
}

// Hides instead of destroying: hideEvent does the closing work, and the owner frees the form
// afterwards. When the steps cannot be left, the request is ignored.
void TFicheTrouverSolution::Fermer() {
  if (!PasAPas.PeutFermer()) return;
  hide();
}

void TFicheTrouverSolution::closeEvent(QCloseEvent* e) {
  // Back to step 0 or validated first.
  if (!PasAPas.PeutFermer()) {
    e->ignore();
    return;
  }
  TBVSkinFormArrondie::closeEvent(e);
}

// FormHide: the course sheet window shown again when the window hid it, the trail's courses
// marked as extracted, the course asked for selected, the grid showing nothing, the base
// marked as changed.
void TFicheTrouverSolution::hideEvent(QHideEvent* e) {
  TBVSkinFormArrondie::hideEvent(e);
  // Several hide events may come for one showing. Cache, cleared by Montrer, lets the work below
  // run for the first one.
  if (Cache) return;
  Cache = true;
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr) return;
  RendreFicheCours();
  TNetBase* base = PasAPas.Base();
  TContexteFichesCours* fiches = ContexteFichesCours();
  // Every course of the trail carries the extraction mark.
  if (base != nullptr)
    for (std::uint32_t c : PasAPas.Trace.Cours())
      MarquerExtractionCours(base, c, true, fiches == nullptr || fiches->AfficherCoursFils);
  // The first record of the trail names the course that the placing started from. If the trail is
  // empty or that record is free, the selection is left alone.
  if (const TypeEnregistrementTrace* e0 = PasAPas.Trace.Enregistrement(0); e0 != nullptr && !e0->Libre()) {
    TTableauIndices demande;
    demande.Inserer(static_cast<std::uint32_t>(e0->Cours));
    // With course lists open, the selection goes through them and they update the sheet; otherwise
    // the sheet is filled directly.
    if (fiches != nullptr) {
      AfficherCoursDansFiches(demande, &g->FicheCours);
    } else {
      g->FicheCours.Vider();
      g->FicheCours.Cours.Inserer(static_cast<std::uint32_t>(e0->Cours));
    }
  }
  if (TBloc* f = GrilleRessource->BlocFlottant()) f->SetVisible(false);
  GrilleRessource->SetRessourceJournees(0);
  g->GetShell().SignalerModification();
}

// Called on hiding and again by the destructor. The flag is cleared before the window is shown, so
// the second call does nothing.
void TFicheTrouverSolution::RendreFicheCours() {
  if (!FicheCoursMasquee) return;
  FicheCoursMasquee = false;
  if (TContexteGrilles* g = ContexteGrilles()) g->GetFenetreFicheCours().Afficher();
}

// The unique pointer frees the form even if an exception passes, and its destructor then restores
// the course sheet window. Montrer comes first so that the step is loaded before the window
// appears.
void ExecuterFicheTrouverSolution(TPasAPasSolution& pasAPas, TContexteApplication& contexte, std::int32_t numeroBase) {
  const std::unique_ptr<TFicheTrouverSolution> fiche(TFicheTrouverSolution::Creer(pasAPas, contexte, numeroBase));
  fiche->Montrer();
  (void)fiche->Executer();
}

}  // namespace brevanor

namespace brevanor {

// Takes a translation key and translates it here, whereas SignalerRefus and Question receive texts
// that are ready to display.
void TApplicationTrouverSolutionKit::Patienter(const std::string& cle, const std::function<void()>& travail) {
  ExecuterAvecPatience(QString::fromStdString(TraduireOuCle(cle)), travail);
}

void TApplicationTrouverSolutionKit::SignalerRefus(const std::string& texte) {
  (void)AfficherMessage(true, texte, {}, 5, MDBOk);
}

// Passes on the message box's answer unchanged, so the caller compares it with the button values.
int TApplicationTrouverSolutionKit::Question(const std::string& texte, const std::string& titre) {
  return AfficherMessage(true, texte, titre, 1, MDBYes | MDBNo);
}

// The outcome is not returned: it stays in pasAPas, which the caller can read once the window has
// closed.
void TApplicationTrouverSolutionKit::ExecuterFenetre(TPasAPasSolution& pasAPas) {
  ExecuterFicheTrouverSolution(pasAPas, Contexte, Numero);
}

}  // namespace brevanor
