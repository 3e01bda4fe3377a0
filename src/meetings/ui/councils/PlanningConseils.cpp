// The council planning grid (see the header).
#include "meetings/ui/councils/PlanningConseils.h"

#include "model/timetable/OperationsCours.h"
#include "model/timetable/ServicesFicheCours.h"
#include "ui/resources/AffichageCoursFiches.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <charconv>
#include <iterator>

#include "engine/constraints/councils/CalculConseils.h"
#include "kernel/Traduire.h"
#include "meetings/ui/councils/FicheConseils.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "meetings/ui/councils/models/ListeSessionsConseil.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/courses/Cours.h"
#include "model/reference/Matieres.h"
#include "model/reference/TypesDispo.h"
#include "netbase/NetBase.h"
#include "ui/engine/FicheCalculConseils.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/grid/SaisieLibelles.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {

namespace {
// TColor values keep red in the low byte and blue in the high one, so 0x0000FF is red and 0x0080FF
// is red 255 with green 128. VersQColor converts them before any Qt painting.
constexpr TColor pcGris = 0x808080, pcGrisClair = 0xF2F2F2, pcRouge = 0x0000FF, pcOrange = 0x0080FF, pcNoir = 0;
// pcCarteConseil is also the fallback of CouleurConseilCours at the end of the file; both uses
// must keep the same constant, or a council without its own colour would differ from one display
// to another.
constexpr TColor pcCarteCours = 0xD8D8D8, pcCarteConseil = 0xE1E1E1;
}  // namespace

// --- The cards -----------------------------------------------------------------------------------

TCartePlanning::TCartePlanning(TPlanningConseils* grille, const TCartePlanningConseil& carte, QWidget* parent)
    : QWidget(parent), Carte(carte), Grille(grille) {}

void TCartePlanning::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // One pixel is taken off the right and bottom because drawRect strokes its far edges one pixel
  // beyond the rectangle's width and height; without it those two borders would fall outside the
  // widget.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  // A proposal is only a dashed outline: it has no fill and no text, so the diagnosis colours of
  // the cells beneath stay readable.
  if (Carte.Genre == CarteProposition) {
    p.setPen(QPen(Qt::darkGreen, 2, Qt::DashLine));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    return;
  }
  p.fillRect(r, VersQColor(Couleur));
  p.setPen(QPen(Selectionnee ? Qt::red : Qt::black, Selectionnee ? 2 : 1));
  p.drawRect(r);
  p.setPen(Qt::black);
  p.drawText(r.adjusted(3, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Texte);
}

// A press has three outcomes: on the proposal it places the council there, on the bottom edge of
// the council being placed it starts a stretch, and anywhere else it goes to the selection. The
// calls to the grid can rebuild the cards and destroy this one, so no member may be read after
// them.
void TCartePlanning::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (Carte.Genre == CarteProposition) {
    Grille->ConfirmerPlacement(Carte.Jour, Carte.Ligne);
    return;
  }
  // A stretch needs the council to be in placement already and the press to fall in the card's
  // last 5 pixels. The flag is recomputed at each left press that gets this far, and it tells the
  // release which gesture is ending.
  Etirement = Carte.Genre == CarteConseil && Grille->Selection().ConseilEnPlacement() == Carte.Conseil &&
              e->position().y() >= height() - 5;
  if (Etirement) return;
  Grille->SelectionnerBloc(Carte.Genre, Carte.Genre == CarteConseil ? Carte.Conseil : Carte.Cours,
                           (e->modifiers() & Qt::ControlModifier) != 0, (e->modifiers() & Qt::AltModifier) != 0);
}

void TCartePlanning::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || Carte.Genre != CarteConseil || !Grille->ModePlacement() ||
      Grille->Selection().ConseilEnPlacement() != Carte.Conseil || Grille->Surface() == nullptr)
    return;
  std::uint32_t jour = 0, ligne = 0;
  // The event gives the position in the card's own coordinates, possibly outside it since Qt keeps
  // sending the mouse to the pressed widget; CaseSousPoint expects coordinates of the surface.
  const QPoint surface = Grille->Surface()->mapFrom(this, e->position().toPoint());
  if (!Grille->CaseSousPoint(surface, jour, ligne)) return;
  if (Etirement) {
    Etirement = false;
    // The new duration counts both end steps: a card starting on step 4 with 2 steps, released on
    // step 6, gives 6 - 4 + 1 = 3. Another day, a step above the start or an unchanged length does
    // nothing. The test on the start also keeps the unsigned subtraction from wrapping.
    if (jour == Carte.Jour && ligne >= Carte.Ligne && ligne - Carte.Ligne + 1 != Carte.Duree)
      Grille->ConfirmerNouvelleDuree(ligne - Carte.Ligne + 1);
    return;
  }
  if (jour != Carte.Jour || ligne != Carte.Ligne) Grille->ConfirmerPlacement(jour, ligne);
}

void TCartePlanning::contextMenuEvent(QContextMenuEvent* e) {
  e->accept();
  // The selection may rebuild the cards, this one included: nothing of it is used after.
  Grille->MenuDeCarte(Carte, e->globalPos());
}

// --- The grid ------------------------------------------------------------------------------------

TPlanningConseils::TPlanningConseils(QWidget* parent) : TCustomGrilleZoom(parent) {}
// The cards are held by unique_ptr and are also Qt children of the surface. They must be deleted
// while the surface still exists: each then leaves its parent's list of children, and Qt does not
// delete it a second time.
TPlanningConseils::~TPlanningConseils() { CartesAffichees.clear(); }

// Sets the look and the handlers once, then ends on session 0, which stands for no session. The
// handlers capture this and read Geo when they run, so they follow later session changes without
// being set again.
void TPlanningConseils::Construire() {
  // Each option is one bit of the mask; the keyboard and a click elsewhere both lead to Echapper.
  EscapeOptions = (1u << es_Clavier) | (1u << es_ClickAilleurs);
  SurEscape = [this](QWidget*, TEscapeOption) { Echapper(); };
  setGeometry(0, 0, 200, 200);
  SetMargeDroite(10);
  SetMargeBasse(10);
  SetEpaisseurTitreColonnes(30);
  SetEpaisseurTitreLignes(40);
  SetHorzCadreAdjust(caCenter);
  SetVertCadreAdjust(caBarre);
  SetCadrePrioritaire(ssHorizontal);
  SetGrilleBevelWidth(0);
  SetGrilleColor(pcGris);
  // Placing, the step under the pointer is the one the council card diagnoses.
  SurGrilleMouseMove = [this](QWidget*, TEtatSouris, int, int, const TCoordonneeGrille& c) {
    // The negative tests come first because the casts to unsigned would turn -1 into a huge
    // number. Past them, the column is a day and the row a step of that day.
    if (!ModePlacement() || c.X < 0 || c.Y < 0 || static_cast<std::size_t>(c.X) >= Geo.Jours.size() ||
        static_cast<std::uint32_t>(c.Y) >= Geo.Lignes)
      return;
    // Places are numbered day after day through the session: with 10 places a day, column 2 and
    // row 3 give 2 * 10 + 3 = 23.
    Diagnostiquer(static_cast<std::uint32_t>(c.X) * Geo.PlacesParJour + static_cast<std::uint32_t>(c.Y));
  };
  SurGrilleMouseUp = [this](QWidget*, Qt::MouseButton bouton, TEtatSouris, int, int, const TCoordonneeGrille& c) {
    // In placement mode a click on a step places the council there.
    if (bouton != Qt::LeftButton || !ModePlacement() || c.X < 0 || c.Y < 0 ||
        static_cast<std::size_t>(c.X) >= Geo.Jours.size() || static_cast<std::uint32_t>(c.Y) >= Geo.Lignes)
      return;
    ConfirmerPlacement(static_cast<std::uint32_t>(c.X), static_cast<std::uint32_t>(c.Y));
  };
  // The row titles drawn by the grid: the first one below the cells' top edge.
  OnDrawLabelTitreLigne = [this](QWidget*, QPainter& p, TRect& r, int indice, bool, bool& dessine) {
    // The flag stays false for an index outside the titles or an empty title, which reports that
    // nothing was drawn. The index counts from 1 while the list counts from 0.
    dessine = false;
    const QStringList& titres = TitreLignes();
    if (indice < 1 || indice > titres.size() || titres[indice - 1].isEmpty()) return;
    const QString texte = titres[indice - 1];
    const QFontMetrics m(p.font());
    const int d = DecalageTitreLignePlanning(indice - 1, m.height());
    const int centre = (r.Top + r.Bottom) / 2 + d;
    const int largeur = m.horizontalAdvance(texte);
    // r is a reference and leaves holding the text's own box with a one-pixel margin instead of
    // the whole row title. The rounding keeps odd heights whole: 15 pixels split into 7 above the
    // centre and 8 below.
    r = {(r.Left + r.Right - largeur) / 2 - 1, centre - m.height() / 2 - 1, (r.Left + r.Right + largeur) / 2 + 1,
         centre + (m.height() + 1) / 2 + 1};
    p.drawText(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), Qt::AlignCenter, texte);
    dessine = true;
  };
  DefinirSession(0);
}

// Forbidding the entry assigns an empty handler. The session times stay attached to the titles
// either way, so the permission can change without rebuilding the grid.
void TPlanningConseils::DefinirSaisieHoraires(bool permise) {
  SurTitreLigneDblClickOnLibelle =
      permise ? TShapeLibellesDblClickOnLibelleEvent(&TSaisieDirecteLibelleHoraireSessionConseilSurGrille::DoubleClicLibelle)
              : TShapeLibellesDblClickOnLibelleEvent();
}

// Only stores the two pointers, which the grid does not own and which must stay valid while it
// uses them. Nothing is redrawn here: the new base shows at the next DefinirSession or
// Reconstruire.
void TPlanningConseils::DefinirBase(TNetBase* base, IServicesSessionsConseil* services) {
  BaseGrille = base;
  Services = services;
}

void TPlanningConseils::DefinirSession(std::uint32_t session) {
  if (session != Geo.Session && Genant != 0) DefinirConseilGenant(0);
  // A placement in progress counts its places in the previous geometry, so it ends before Geo is
  // replaced.
  SelectionGrille.QuitterPlacement();
  // Everything below reads the new Geo: counts, titles and then cards. The cards come last because
  // their position depends on the cells already being set.
  Geo = GeometriePlanningConseil(BaseGrille, session);
  SetColCount(static_cast<int>(Geo.Colonnes));
  SetRowCount(static_cast<int>(Geo.Lignes));
  SetVisibleRow(static_cast<int>(Geo.Lignes));
  // One column is shown per 40 pixels of width, never more than exist and never fewer than one:
  // 200 pixels allow 5 columns, but a session of 3 days shows 3. The inner minimum covers a widget
  // narrower than 40 pixels.
  SetVisibleCol(static_cast<int>(std::max<std::uint32_t>(1, std::min<std::uint32_t>(Geo.Colonnes, std::max(1, width() / 40)))));
  SetCellulesParLigne(static_cast<int>(Geo.Resolution));
  QStringList colonnes, lignes;
  for (const TJourPlanningConseil& j : Geo.Jours) colonnes << QString::fromStdString(j.Titre);
  for (const std::string& t : Geo.TitresLignes) lignes << QString::fromStdString(t);
  SetTitreColonnes(colonnes);
  // Each shown time carries its session time, which a double click edits.
  std::vector<std::unique_ptr<grille::TInfosLibelle>> horaires(Geo.TitresLignes.size());
  // Rows whose place is negative carry no session time and keep a null entry, so they have nothing
  // to edit. The session number travels as decimal text, which HoraireSession and
  // ModifierHoraireSession parse back.
  for (std::size_t i = 0; i < Geo.HorairesLignes.size() && i < horaires.size(); ++i)
    if (Geo.HorairesLignes[i].Place >= 0)
      horaires[i] = std::make_unique<TInfosLibelleHoraireSessionConseil>(
          std::to_string(Geo.Session), Geo.HorairesLignes[i].Place, Geo.HorairesLignes[i].Bord);
  SetTitreLignes(lignes, std::move(horaires));
  Reconstruire();
}

void TPlanningConseils::DefinirConseilGenant(std::uint32_t conseil) {
  // Under a participant filter the request is ignored: the filter then decides which courses are
  // shown, and Reconstruire passes 0 instead of Genant.
  if (conseil == Genant || FiltreParticipant.Actif()) return;
  Genant = conseil;
  if (conseil != 0) {
    const std::uint32_t session = TConseilDeClasse::SessionDe(BaseGrille, conseil);
    if (session != Geo.Session) {
      DefinirSession(session);
      return;
    }
  }
  Reconstruire();
}

void TPlanningConseils::DefinirRessource(std::uint32_t session, const TFiltreParticipantPlanning& filtre) {
  FiltreParticipant = filtre;
  // Genant is cleared directly because DefinirConseilGenant returns at once while a participant
  // filter is active, and the filter has just been set.
  if (filtre.Actif()) Genant = 0;
  DefinirSession(session);
}

void TPlanningConseils::DefinirFiltreCours(std::uint8_t filtre) {
  if (filtre == Filtre) return;
  Filtre = filtre;
  Reconstruire();
}

void TPlanningConseils::Proposer(std::uint32_t conseil) {
  // The previous proposal is withdrawn before any early return, so a council for which nothing can
  // be computed leaves no card or place from the one before.
  Proposee = PlaceConseilNonPlace;
  std::erase_if(CartesAffichees, [](const auto& c) { return c->Carte.Genre == CarteProposition; });
  if (BaseGrille == nullptr || BaseGrille->Contexte() == nullptr || Surface() == nullptr) return;
  const std::unique_ptr<ISourcesCalculConseils> sources = SourcesCalculConseils(*BaseGrille->Contexte(), BaseGrille->GetNumero());
  if (!sources) return;
  TCalculConseils calcul(sources->Cours(), sources->Conseils(), sources->Niveaux());
  calcul.DefinirSession(Geo.Session);
  // The evaluation works on the course that carries the council, not on the council's own number;
  // the same course then gives the duration and the current place.
  const std::uint32_t cours = TConseilDeClasse::CoursDe(BaseGrille, conseil);
  const TEvaluationConseil e = calcul.EvaluerConseil(cours);
  TypeCours lu;
  if (!TCours::Lire(BaseGrille, cours, lu)) return;
  const std::optional<TPlacesSession> p =
      PlaceBorneeConseil(e.MeilleurePlace, lu.Duree, Geo.PlacesParJour, static_cast<std::uint32_t>(Geo.Jours.size()));
  // No proposal where the council already is.
  if (!p || (p->Place == lu.Place && lu.Etat != EC_NonPlace && lu.Etat != EC_EnEchec)) return;
  // The card made here has no position yet and stays hidden. SelectionnerBloc calls PlacerCartes
  // afterwards, which lays it out, shows it and raises it above the others.
  Proposee = p->Place;
  CartesAffichees.push_back(std::make_unique<TCartePlanning>(
      this, TCartePlanningConseil{CarteProposition, conseil, cours, p->Place / Geo.PlacesParJour, p->Place % Geo.PlacesParJour, p->Duree, 0, 1},
      Surface()));
}

void TPlanningConseils::MasquerBlocsFlottants() {
  RedessinerFicheConseils(BaseGrille, std::nullopt);
  Proposee = PlaceConseilNonPlace;
  std::erase_if(CartesAffichees, [](const auto& c) { return c->Carte.Genre == CarteProposition; });
  // Placement must end before PlacerCartes runs, since the visibility of each card depends on
  // ModePlacement: this is what brings back the cards hidden during the placement.
  SelectionGrille.QuitterPlacement();
  ContenuPlacement.Initialiser(BaseGrille, 0);
  PlacerCartes();
  update();
  if (Surface() != nullptr) Surface()->update();
}

// The common entry for left clicks and for the context menu. The selection object decides what the
// click means; this method then applies the effect in order: placement data, rebuild if the
// hindering council changed, layout, publication, diagnosis and marks.
void TPlanningConseils::SelectionnerBloc(std::uint8_t genre, std::uint32_t numero, bool ctrl, bool alt) {
  if (genre != CarteConseil) {
    if (SelectionGrille.CliquerCours(numero, ctrl, alt) != TSelectionPlanningConseils::Rien) PublierCours();
  } else {
    const TSelectionPlanningConseils::TEffet effet = SelectionGrille.CliquerConseil(numero, ctrl, alt);
    if (effet == TSelectionPlanningConseils::DebutPlacement) {
      ContenuPlacement.Initialiser(BaseGrille, Geo.Session);
      ContenuPlacement.AjouterConseil(numero, true);
      Proposer(numero);
    } else {
      // Any effect other than the start of a placement empties the placement data, so the cells
      // cannot be painted from an earlier council.
      ContenuPlacement.Initialiser(BaseGrille, 0);
    }
    if (effet != TSelectionPlanningConseils::Rien && !FiltreParticipant.Actif()) {
      const std::uint32_t genant = SelectionGrille.ConseilGenant();
      // The rebuild destroys and recreates the cards, so it runs only when the council whose
      // hindering courses are shown really changes.
      if (genant != Genant) {
        Genant = genant;
        Reconstruire();
      }
    }
  }
  PlacerCartes();
  if (genre == CarteConseil && !(ctrl && alt)) {
    // A click with Ctrl does not scroll the grid, so a multiple selection can be built without the
    // cells moving under the pointer.
    if (!ctrl) MontrerConseil(numero);
    // This must come before Diagnostiquer: it reinitialises the occupation and refills it with the
    // selected councils, and the diagnosis computes its flags on that same occupation.
    PublierSelection();
    // Placing: the card tells why each participant is busy at the council's place, or at the
    // proposal for a council not placed.
    if (ModePlacement()) {
      TypeCours cours;
      const bool place = TCours::Lire(BaseGrille, TConseilDeClasse::CoursDe(BaseGrille, numero), cours) &&
                         PlaceBorneeConseil(cours.Place, cours.Duree, Geo.PlacesParJour,
                                            static_cast<std::uint32_t>(Geo.Jours.size()))
                             .has_value();
      if (place) Diagnostiquer(cours.Place);
      else if (Proposee != PlaceConseilNonPlace) Diagnostiquer(Proposee);
    }
  }
  // Runs last so that cards recreated by Reconstruire also get their selected frame. Reconstruire
  // restores the mark on council cards only, not on the hindering courses.
  MarquerCartes();
}

void TPlanningConseils::MarquerCartes() {
  for (const auto& c : CartesAffichees) {
    // Councils and courses have separate selection lists, and a number is looked up only in the
    // list of its card's kind, since a council and a course may share the same number.
    const auto& liste = c->Carte.Genre == CarteConseil ? SelectionGrille.Conseils : SelectionGrille.Cours;
    c->Selectionnee = c->Carte.Genre != CarteProposition &&
                      std::find(liste.begin(), liste.end(), c->Carte.Genre == CarteConseil ? c->Carte.Conseil
                                                                                          : c->Carte.Cours) != liste.end();
    c->update();
  }
  update();
  if (Surface() != nullptr) Surface()->update();
}

// Replaces the highlighted councils without publishing them, so neither the occupation nor the
// council card is refreshed. A placement under way is abandoned when its council is not in the new
// list.
void TPlanningConseils::SurlignerConseils(const std::vector<std::uint32_t>& conseils) {
  SelectionGrille.Conseils = conseils;
  const std::uint32_t place = SelectionGrille.ConseilEnPlacement();
  if (place != 0 && std::find(conseils.begin(), conseils.end(), place) == conseils.end()) MasquerBlocsFlottants();
  MarquerCartes();
}

// Zero removes every highlight, since the rest stays empty. Otherwise only that council goes: 7
// taken from 4, 7, 9 leaves 4, 9.
void TPlanningConseils::RetirerSurbrillance(std::uint32_t conseil) {
  std::vector<std::uint32_t> reste;
  if (conseil != 0) std::copy_if(SelectionGrille.Conseils.begin(), SelectionGrille.Conseils.end(),
                                 std::back_inserter(reste), [conseil](std::uint32_t k) { return k != conseil; });
  SurlignerConseils(reste);
}

void TPlanningConseils::RemettreSurbrillance(std::uint32_t conseil) {
  // A council already highlighted is not added again, which keeps the list free of duplicates.
  if (conseil == 0 ||
      std::find(SelectionGrille.Conseils.begin(), SelectionGrille.Conseils.end(), conseil) != SelectionGrille.Conseils.end())
    return;
  SelectionGrille.Conseils.push_back(conseil);
  MarquerCartes();
}

void TPlanningConseils::ConfirmerPlacement(std::uint32_t jour, std::uint32_t ligne) {
  // The number is copied first because the callback below can end the placement: if the council
  // released is the one being placed, RetirerSurbrillance leads to MasquerBlocsFlottants.
  const std::uint32_t conseil = SelectionGrille.ConseilEnPlacement();
  if (conseil == 0 || Services == nullptr || Geo.PlacesParJour == 0) return;
  (void)DeposerConseil(BaseGrille, *Services, conseil, jour * Geo.PlacesParJour + ligne,
                       [this](std::uint32_t libere) { RetirerSurbrillance(libere); });
  // The result of the deposit is not consulted: placement mode ends and the cards are read again
  // from the base, so the grid shows what the base holds whether or not the council moved.
  MasquerBlocsFlottants();
  Reconstruire();
}

void TPlanningConseils::ConfirmerNouvelleDuree(std::uint32_t duree) {
  const std::uint32_t conseil = SelectionGrille.ConseilEnPlacement();
  TypeCours cours;
  if (conseil == 0 || Services == nullptr || !TCours::Lire(BaseGrille, TConseilDeClasse::CoursDe(BaseGrille, conseil), cours))
    return;
  // The duration asked for is capped by what the council may last, and the cap is at least one
  // step: 6 steps asked with a maximum of 4 give 4, and a maximum of 0 still allows 1.
  const std::uint32_t maximum = DureeMaximaleConseil(BaseGrille, conseil, 1, true, 1);
  (void)ChangerDureeConseilPlanning(BaseGrille, *Services, conseil, cours.Place, std::min(duree, std::max(maximum, 1u)));
  MasquerBlocsFlottants();
  Reconstruire();
}

// An empty selection is published like any other. Echapper relies on this to empty the course
// sheet.
void TPlanningConseils::PublierCours() {
  if (BaseGrille == nullptr || BaseGrille->Contexte() == nullptr) return;
  // The sheet emptied and given the selected courses.
  if (IServicesFicheCours* fiche = ServicesFicheCours(*BaseGrille->Contexte(), BaseGrille->GetNumero()))
    (void)ConstruireFicheCours(BaseGrille, *fiche, SelectionGrille.Cours, TypeDomaineHebdomadaire::AnneeEntiere());
  // The course displays select them, and the sheet's window is refreshed.
  if (TContexteFichesCours* f = ContexteFichesCours()) {
    TTableauIndices t;
    for (const std::uint32_t c : SelectionGrille.Cours) t.AjouterEnFin(c);
    AfficherCoursDansFiches(t, nullptr);
    f->GetAffichages().ActualiserFicheCours(false);
  }
}

void TPlanningConseils::Echapper() {
  MasquerBlocsFlottants();
  // Read before the selection is emptied, otherwise the course sheet would never be told that its
  // courses are gone.
  const bool avecCours = !SelectionGrille.Cours.empty();
  SelectionGrille.Echapper();
  if (avecCours) PublierCours();
  ContenuPlacement.Initialiser(BaseGrille, 0);
  // The council card empties and hides with the selection.
  if (BaseGrille != nullptr && BaseGrille->Contexte() != nullptr)
    OccupationConseilsDeBase(*BaseGrille->Contexte(), BaseGrille->GetNumero()).Initialiser(BaseGrille, Geo.Session);
  CacherFicheConseils();
  // When a council's hindering courses were shown, the rebuild makes new cards from the emptied
  // selection, so there is nothing left to unmark. Otherwise the existing cards are kept and
  // unmarked one by one.
  if (!FiltreParticipant.Actif() && Genant != 0) {
    Genant = 0;
    Reconstruire();
    return;
  }
  for (const auto& c : CartesAffichees) c->Selectionnee = false;
  PlacerCartes();
}

bool TPlanningConseils::MettreAJourCours(std::uint32_t cours, bool ajoute) {
  const auto tient = [&] {
    return std::any_of(CartesAffichees.begin(), CartesAffichees.end(),
                       [&](const auto& c) { return c->Carte.Cours == cours; });
  };
  // The course is looked for before and after the rebuild, since a course leaving the grid is
  // found only before and one arriving only after. The answer is true in both cases, and always
  // when it was announced as added.
  const bool avant = tient();
  Reconstruire();
  return ajoute || avant || tient();
}

// The card's data is taken by value because SelectionnerBloc may rebuild the cards and destroy the
// one it came from, while the menu is still to be opened.
void TPlanningConseils::MenuDeCarte(TCartePlanningConseil carte, QPoint ecran) {
  if (carte.Genre == CarteProposition) return;
  const bool conseil = carte.Genre == CarteConseil;
  TBVPopupMenu* menu = conseil ? MenuConseils : MenuCours;
  if (menu == nullptr) return;
  const auto& choisis = conseil ? SelectionGrille.Conseils : SelectionGrille.Cours;
  const std::uint32_t numero = conseil ? carte.Conseil : carte.Cours;
  // The menu acts on the selection: an unselected card becomes it (a selected one stays, so
  // that the right click starts no placement).
  if (std::find(choisis.begin(), choisis.end(), numero) == choisis.end() && !ModePlacement())
    SelectionnerBloc(carte.Genre, numero, false, false);
  menu->Popup(ecran.x(), ecran.y());
}

void TPlanningConseils::Diagnostiquer(std::uint32_t place) {
  const std::uint32_t conseil = SelectionGrille.ConseilEnPlacement();
  TypeCours cours;
  if (conseil == 0 || BaseGrille == nullptr || BaseGrille->Contexte() == nullptr || Geo.PlacesParJour == 0 ||
      place >= Geo.PlacesSession() || !TCours::Lire(BaseGrille, TConseilDeClasse::CoursDe(BaseGrille, conseil), cours))
    return;
  // The council's steps from that place, cut at its day's end.
  const std::uint32_t fin = std::min(place + std::max<std::uint32_t>(1, cours.Duree), (place / Geo.PlacesParJour + 1) * Geo.PlacesParJour);
  // The range includes both ends, while fin is one past the last step. With 10 places a day, a
  // council of 4 steps at place 18 would reach 22 but stops at 20, so the range is 18 to 19.
  OccupationConseilsDeBase(*BaseGrille->Contexte(), BaseGrille->GetNumero()).CalculerFlagsPlage({place, fin - 1});
  RedessinerFicheConseils(BaseGrille, place);
}

void TPlanningConseils::PublierSelection() {
  if (BaseGrille == nullptr || BaseGrille->Contexte() == nullptr) return;
  TypeOccupationConseils& o = OccupationConseilsDeBase(*BaseGrille->Contexte(), BaseGrille->GetNumero());
  // The occupation is refilled from nothing on each publication, so councils no longer selected
  // leave no trace. Recalculer runs once after all are added, and the card is refreshed from the
  // result.
  o.Initialiser(BaseGrille, Geo.Session);
  for (const std::uint32_t k : SelectionGrille.Conseils) o.AjouterConseil(k, false);
  o.Recalculer();
  // The council card follows the planning's selection.
  ActualiserFicheConseils(BaseGrille);
}

void TPlanningConseils::MontrerConseil(std::uint32_t conseil) {
  TypeCours cours;
  if (conseil == 0 || Geo.PlacesParJour == 0 || !TCours::Lire(BaseGrille, TConseilDeClasse::CoursDe(BaseGrille, conseil), cours))
    return;
  const std::optional<TPlacesSession> p =
      PlaceBorneeConseil(cours.Place, cours.Duree, Geo.PlacesParJour, static_cast<std::uint32_t>(Geo.Jours.size()));
  // A council not placed shows its day's first step, or its proposal's.
  const std::uint32_t place = p ? p->Place : Proposee != PlaceConseilNonPlace ? Proposee : 0;
  const std::uint32_t duree = p ? p->Duree : 1;
  const int jour = static_cast<int>(place / Geo.PlacesParJour), ligne = static_cast<int>(place % Geo.PlacesParJour);
  // The last row is included, hence the minus one: place 23 with 10 places a day and 3 steps is
  // day 2, rows 3 to 5. The cards are then laid out again for the cells as they now stand.
  RendreCasesVisibles({jour, ligne, jour, ligne + static_cast<int>(duree) - 1});
  PlacerCartes();
}

QRect TPlanningConseils::RectangleConseilEcran(std::uint32_t conseil) const {
  if (Surface() == nullptr || conseil == 0) return {};
  for (const auto& c : CartesAffichees)
    if (c->Carte.Conseil == conseil && c->Carte.Genre == CarteConseil && !c->isHidden()) {
      // The council's whole day column over its steps.
      const TRect r = RectangleCases({static_cast<std::int32_t>(c->Carte.Jour), static_cast<std::int32_t>(c->Carte.Ligne),
                                      static_cast<std::int32_t>(c->Carte.Jour),
                                      static_cast<std::int32_t>(c->Carte.Ligne + c->Carte.Duree - 1)});
      // QRect built from two corners includes its bottom-right one, while TRect's right and bottom
      // lie just outside; the one-pixel offset reconciles them.
      return QRect(Surface()->mapToGlobal(QPoint(r.Left, r.Top)), Surface()->mapToGlobal(QPoint(r.Right, r.Bottom)) - QPoint(1, 1));
    }
  // A council not placed: the card shown for its placement.
  for (const auto& c : CartesAffichees)
    if (c->Carte.Conseil == conseil && c->Carte.Genre == CarteProposition && !c->isHidden())
      return QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
  // An empty rectangle means that the council has no visible card here, for example when its day
  // is a holiday and PlacerCartes has hidden it.
  return {};
}

bool TPlanningConseils::CaseSousPoint(const QPoint& surface, std::uint32_t& jour, std::uint32_t& ligne) const {
  for (std::uint32_t c = 0; c < Geo.Jours.size(); ++c)
    for (std::uint32_t r = 0; r < Geo.Lignes; ++r) {
      // The right and bottom edges are excluded, so a point on the border of two cells belongs to
      // one only. When no cell contains the point, the two outputs are left untouched.
      const TRect rect = RectangleCase({static_cast<int>(c), static_cast<int>(r)});
      if (surface.x() >= rect.Left && surface.x() < rect.Right && surface.y() >= rect.Top && surface.y() < rect.Bottom) {
        jour = c, ligne = r;
        return true;
      }
    }
  return false;
}

void TPlanningConseils::Reconstruire() {
  // The old cards go before the tests, so a grid that has lost its base shows none of them.
  CartesAffichees.clear();
  if (BaseGrille == nullptr || Surface() == nullptr) return;
  std::vector<TCartePlanningConseil> cartes = CartesConseilsPlanning(BaseGrille, Geo, FiltreParticipant);
  const std::vector<TCartePlanningConseil> genants =
      CartesCoursGenantsPlanning(BaseGrille, Geo, FiltreParticipant.Actif() ? 0 : Genant, FiltreParticipant, Filtre);
  TModeleListeSessionsConseil textes(BaseGrille, Services);
  for (const TCartePlanningConseil& c : cartes) {
    auto w = std::make_unique<TCartePlanning>(this, c, Surface());
    w->Texte = QString::fromStdString(textes.TexteConseil(c.Conseil, "2"));
    TypeConseilDeClasse k;
    // A council without its own colour takes the common card colour; otherwise the mask keeps only
    // the three colour bytes.
    if (TConseilDeClasse::Lire(BaseGrille, c.Conseil, k) && k.CouleurConseil != CouleurConseilParDefaut)
      w->Couleur = k.CouleurConseil & 0xFFFFFF;
    else
      w->Couleur = pcCarteConseil;
    w->Selectionnee = std::find(SelectionGrille.Conseils.begin(), SelectionGrille.Conseils.end(), c.Conseil) !=
                      SelectionGrille.Conseils.end();
    CartesAffichees.push_back(std::move(w));
  }
  for (const TCartePlanningConseil& c : genants) {
    auto w = std::make_unique<TCartePlanning>(this, c, Surface());
    TypeCours cours;
    // The hindering course shows its subject's code.
    w->Texte = TCours::Lire(BaseGrille, c.Cours, cours) ? QString::fromStdString(TMatiere::GetCode(BaseGrille, cours.Matiere))
                                                        : QString();
    w->Couleur = pcCarteCours;
    CartesAffichees.push_back(std::move(w));
  }
  PlacerCartes();
}

void TPlanningConseils::PlacerCartes() {
  // Councils on the left half of the column, hindering courses on the right half when both show.
  const bool deux = !ModePlacement() && std::any_of(CartesAffichees.begin(), CartesAffichees.end(), [](const auto& c) {
    return c->Carte.Genre == CarteCoursGenant;
  });
  for (const auto& w : CartesAffichees) {
    const TCartePlanningConseil& c = w->Carte;
    // Cards of a holiday, or of a day outside the geometry, are hidden instead of laid out. The
    // range test must come first because it guards the access to Geo.Jours.
    if (c.Jour >= Geo.Jours.size() || Geo.Jours[c.Jour].Ferie) {
      w->hide();
      continue;
    }
    const TRect r = RectangleCases({static_cast<std::int32_t>(c.Jour), static_cast<std::int32_t>(c.Ligne),
                                    static_cast<std::int32_t>(c.Jour), static_cast<std::int32_t>(c.Ligne + c.Duree - 1)});
    int gauche = r.Left + 1, largeur = r.Right - r.Left - 2;
    if (deux && c.Genre != CarteProposition) {
      largeur /= 2;
      if (c.Genre == CarteCoursGenant) gauche += largeur;
    }
    // Overlapping cards share the width equally. In a column from 0 to 122, the usable width is
    // 120; with both kinds shown each gets 60, and two overlapping councils get 30 each, starting
    // at 1 and 31. Hindering courses start at 61.
    const int part = largeur / static_cast<int>(std::max<std::uint32_t>(1, c.Colonnes));
    // The minimum of 4 pixels keeps a card visible when many share a narrow column.
    w->setGeometry(gauche + part * static_cast<int>(c.Colonne), r.Top + 1, std::max(4, part - 1),
                   std::max(4, r.Bottom - r.Top - 2));
    // While a council is placed only its own card stays over the free and busy steps.
    w->setVisible(ModePlacement() ? c.Genre == CarteProposition ||
                                        (c.Genre == CarteConseil && c.Conseil == SelectionGrille.ConseilEnPlacement())
                                  : c.Genre != CarteProposition);
    if (c.Genre == CarteProposition) w->raise();
    w->update();
  }
}

void TPlanningConseils::DessinerCase(QWidget* sender, QPainter& p, int col, int row, const TRect& r) {
  DessinerCellule(sender, p, col, row, r);
}

void TPlanningConseils::DessinerFerie(QPainter& canvas, int col) {
  const TRect haut = RectangleCase({col, 0});
  const TRect bas = RectangleCase({col, static_cast<int>(Geo.Lignes) - 1});
  const QRect colonne(haut.Left + 5, haut.Top + 5, haut.Right - haut.Left - 10, bas.Bottom - haut.Top - 5);
  canvas.save();
  // The clip keeps the text inside its own column, whatever size it ends up with.
  canvas.setClipRect(QRect(haut.Left, haut.Top, haut.Right - haut.Left, bas.Bottom - haut.Top));
  const QString texte = QString::fromStdString(TraduireOuCle("WinPlCnsFerie"));
  QFont police(QStringLiteral("Tahoma"));
  // The size starts from the column's width and shrinks until the text plus 24 pixels fits the
  // column's height, stopping at 6: a usable width of 50 starts at 41.
  int taille = std::max(6, colonne.width() - 9);
  for (; taille > 6; --taille) {
    police.setPixelSize(taille);
    if (QFontMetrics(police).boundingRect(texte).width() + 24 <= colonne.height()) break;
  }
  // Set again because the loop can end at 6 without having applied it, its last pass having set 7,
  // or without having run at all.
  police.setPixelSize(taille);
  canvas.setFont(police);
  canvas.setPen(VersQColor(ModePlacement() ? pcRouge : pcGrisClair));
  canvas.translate(colonne.center());
  canvas.rotate(-90);
  // After the quarter turn the horizontal axis runs along the column's height, so width and height
  // are swapped and the band is centred on the new origin.
  const QRect bande(-colonne.height() / 2, -colonne.width() / 2, colonne.height(), colonne.width());
  canvas.drawText(bande, Qt::AlignCenter, texte);
  canvas.restore();
}

void TPlanningConseils::DessinerCellule(QWidget*, QPainter& canvas, int col, int row, const TRect& rect) {
  const QRect r(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
  if (Geo.Session != 0 && col >= 0 && static_cast<std::size_t>(col) < Geo.Jours.size() && Geo.Jours[col].Ferie) {
    canvas.fillRect(r, Qt::white);
    // The text spans the whole column but is painted with the last row only: drawn earlier, it
    // would be covered by the white background of the rows painted after it.
    if (row == static_cast<int>(Geo.Lignes) - 1) DessinerFerie(canvas, col);
    return;
  }
  canvas.fillRect(r, VersQColor(0xFFFFFF));
  // Outside a placement the cells stay white; the colours and the counts describe only the council
  // being placed.
  if (!ModePlacement() || Geo.PlacesParJour == 0) return;
  const std::uint32_t p = static_cast<std::uint32_t>(row) + static_cast<std::uint32_t>(col) * Geo.Lignes;
  const TResumePlacePlanning resume = ResumePlacePlanning(ContenuPlacement, p);
  const std::uint32_t brun =
      BaseGrille != nullptr && BaseGrille->Contexte() != nullptr ? CouleurTypeDispoBrun(*BaseGrille->Contexte()) : 0x2E31A7;
  const TCouleurCellulePlanning couleur =
      CouleurCellulePlanningConseil(resume.Mot, resume.Conflit, resume.Premier, resume.Second, 0xFFFFFF, brun);
  if (couleur.Peinte) {
    QRect carre = r;
    // A light colour is painted as a smaller square, 5 pixels in from each side, when the cell is
    // judged large enough; otherwise it fills the cell.
    if (couleur.Claire && CarreReduitPlanningConseil(CellulesParLigne(), r.width(), r.height()))
      carre = r.adjusted(5, 5, -5, -5);
    canvas.fillRect(carre, VersQColor(couleur.Couleur));
  }
  if (resume.Premier == 0 && resume.Second == 0) return;
  QFont police(QStringLiteral("Arial"));
  police.setBold(true);
  police.setPointSize(12);
  canvas.setFont(police);
  const QFontMetrics m(police);
  const int w = m.horizontalAdvance(QStringLiteral("W"));
  // The dash gets a central slot as wide as a W, and the counts lean against it from both sides,
  // so the dashes line up from cell to cell. In a cell of 60 with a W of 12, the slot starts at
  // 24.
  const int coupe = r.left() + (r.width() - w) / 2;
  canvas.setPen(VersQColor(pcRouge));
  canvas.drawText(QRect(r.left(), r.top(), coupe - r.left(), r.height()), Qt::AlignRight | Qt::AlignVCenter,
                  QString::number(resume.Premier));
  canvas.setPen(VersQColor(pcNoir));
  canvas.drawText(QRect(coupe, r.top(), w, r.height()), Qt::AlignCenter, QStringLiteral("-"));
  canvas.setPen(VersQColor(pcOrange));
  canvas.drawText(QRect(coupe + w, r.top(), r.right() - coupe - w, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                  QString::number(resume.Second));
}

// Nothing to do for either count: DefinirSession sets them and then rebuilds the cards itself.
void TPlanningConseils::NombreColonnesChange() {}
void TPlanningConseils::NombreLignesChange() {}
void TPlanningConseils::PremiereCaseChangee() {
  // The cards are widgets laid over the surface and do not follow the cells on their own. The base
  // class goes first so that PlacerCartes reads the cells' new rectangles; the same holds after a
  // resize.
  TBVCustomGrille::PremiereCaseChangee();
  PlacerCartes();
}
void TPlanningConseils::ApresRedimensionnement() {
  TBVCustomGrille::ApresRedimensionnement();
  PlacerCartes();
}

void MontrerConseilSurPlanning(TNetBase* base, std::uint32_t conseil, bool visible) {
  TInterfaceurAffPlanningConseil* interfaceur = nullptr;
  if (base == nullptr || conseil == 0 || !TrouverInterfaceurAffPlanningConseil(interfaceur) || interfaceur == nullptr) return;
  auto* planning = dynamic_cast<TPlanningConseils*>(interfaceur->Grille());
  // A planning open on another base is left alone, because the same council number there would
  // designate something else.
  if (planning == nullptr || planning->BasePlanning() != base) return;
  (void)planning->MettreAJourCours(TConseilDeClasse::CoursDe(base, conseil), visible);
  // The grid scrolls to the council only when it is to be shown; a council being removed just has
  // the cards refreshed.
  if (visible) planning->MontrerConseil(conseil);
}

// --- What the grids ask of the councils ------------------------------------------------------------

std::uint32_t TConseilsGrillesPlanning::PresidentConseil(std::uint32_t cours) {
  // Zero is returned both for a course that cannot be read and for one that is not a class
  // council, so the caller need not check the status first.
  TypeCours c;
  return TCours::Lire(Base, cours, c) && c.StatutCours == SC_ConseilDeClasse ? c.PresidentConseil : 0;
}

bool TConseilsGrillesPlanning::EstPlanningConseils(const TBVCustomGrille* grille) {
  return dynamic_cast<const TPlanningConseils*>(grille) != nullptr;
}

bool TConseilsGrillesPlanning::HoraireSession(const std::string& session, int place, std::uint8_t bord, int& minutes) {
  std::uint32_t s = 0;
  const auto [fin, erreur] = std::from_chars(session.data(), session.data() + session.size(), s);
  // The whole text must be a number: an empty one or "12a" is refused. The negative place is
  // rejected before the cast to unsigned, and minutes keeps its value whenever false is returned.
  if (erreur != std::errc{} || fin != session.data() + session.size() || place < 0) return false;
  const std::optional<int> m = MinutesHoraireSession(Base, s, static_cast<std::uint32_t>(place), bord);
  if (m) minutes = *m;
  return m.has_value();
}

void TConseilsGrillesPlanning::ModifierHoraireSession(const std::string& session, int place, std::uint8_t bord,
                                                      int minutes) {
  std::uint32_t s = 0;
  const auto [fin, erreur] = std::from_chars(session.data(), session.data() + session.size(), s);
  const std::string refus =
      erreur != std::errc{} || fin != session.data() + session.size() || place < 0
          ? TraduireOuCle("WinPlCnsHoraireRefuse")
          : ModifierMinutesHoraireSession(Base, s, static_cast<std::uint32_t>(place), bord, minutes);
  // An empty text means that the change was accepted. A malformed session or a negative place
  // takes the same path as a refused time, so the user gets a message in both cases.
  if (!refus.empty() && Services != nullptr) Services->Information(refus);
}

std::uint32_t TConseilsGrillesPlanning::CouleurConseilCours(std::uint32_t cours) {
  TypeConseilDeClasse k;
  // The rule is the one Reconstruire applies to its cards; a course with no council gets the
  // common colour too.
  const std::uint32_t conseil = TConseilDeClasse::DuCours(Base, cours);
  return conseil != 0 && TConseilDeClasse::Lire(Base, conseil, k) && k.CouleurConseil != CouleurConseilParDefaut
             ? k.CouleurConseil & 0xFFFFFF
             : pcCarteConseil;
}

}  // namespace brevanor
