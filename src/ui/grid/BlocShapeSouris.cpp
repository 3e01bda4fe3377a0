// The mouse on a course card: where the card takes it and the menu of a right click, the
// cursor over the floating card, the press that selects a course or starts a drag, the drag's
// steps with the ghost on the grid's overlay, the release that hands the result to the grid
// (or to the council planning for its cards).
#include <algorithm>

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include "ui/grid/Bloc.h"
#include "ui/grid/BlocBoutons.h"
#include "ui/grid/BlocShape.h"

#include <utility>
#include "engine/placement/ContexteMoteur.h"
#include "model/courses/Cours.h"
#include "netbase/NetBaseZoK.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/FantomeGrille.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/kit/Ressources.h"

namespace brevanor {

namespace {

TCoordonneeGrille CaseDepuisDrag(const deplacement::TCaseDrag& c) { return {c.X, c.Y}; }

TEtatSouris EtatSourisCarte(const QMouseEvent* e, bool double_clic) {
  return TEtatSouris{e->buttons(), e->modifiers(), double_clic};
}

// The card's EnTraitement flag held while a handler runs: a card released meanwhile (the
// strips rebuilt by a selection) is deferred, not deleted under the handler.
class TEnTraitementCarte {
 public:
  explicit TEnTraitementCarte(TBloc* bloc) : Bloc(bloc), Avant(bloc != nullptr ? bloc->EnTraitement : 0) {
    if (Bloc != nullptr) Bloc->EnTraitement = 1;
  }
  ~TEnTraitementCarte() {
    if (Bloc != nullptr) Bloc->EnTraitement = Avant;
  }
  TEnTraitementCarte(const TEnTraitementCarte&) = delete;
  TEnTraitementCarte& operator=(const TEnTraitementCarte&) = delete;

 private:
  TBloc* Bloc;
  std::uint8_t Avant;
};

// The drag's view of the card's grid.
class TGrilleDragCarte : public deplacement::IGrilleDrag {
 public:
  TGrilleDragCarte(TBlocShape& forme, TCustomGrilleZoom& grille) : Forme(forme), Grille(grille) {}
  int DureeRedimension(int direction, bool plusGrande) override { return Forme.DureeRedimension(direction, plusGrande); }
  // The drag's calls come mid-step: the card first takes the drag's tentative state.
  void ActualiserApercu() override {
    Forme.PrendreEtatDrag();
    Forme.ActualiserApercu();
  }
  void AppliquerRemplacement() override { Forme.AppliquerRemplacement(); }
  void DefilerVersCase(const deplacement::TCaseDrag& c) override { Grille.DefilerVersCase(c.X, c.Y); }
  // On the council planning the council module takes the move, the drop and the length.
  void DebutDeplacement(bool doubleClic) override {
    if (PlanningConseils()) {
      if (!doubleClic)
        if (TContexteGrilles* ctx = ContexteGrilles()) ctx->GetConseils().DebutDeplacementConseil(Forme.Bloc);
    } else if (auto* zoom = dynamic_cast<TGrilleZoom*>(&Grille)) {
      zoom->RefleterBlocFlottant();
    }
  }
  void DeposerCours() override {
    TContexteGrilles* ctx = ContexteGrilles();
    if (PlanningConseils()) {
      if (ctx != nullptr) ctx->GetConseils().DeposerConseil(Forme.Bloc);
      return;
    }
    Grille.DeposerCours();
  }
  void ChangerDureeCours() override {
    TContexteGrilles* ctx = ContexteGrilles();
    if (PlanningConseils()) {
      if (ctx != nullptr && Forme.Drag() != nullptr)
        ctx->GetConseils().ChangerDureeConseil(Forme.Bloc, static_cast<std::uint32_t>(Forme.Drag()->Duree));
      return;
    }
    Grille.ChangerDureeCours();
  }
  void ChangerFrequenceCours() override { Grille.ChangerFrequenceCours(); }
  void FinDrag() override { Forme.TerminerDrag(); }
  // The hindering courses at the tentative place and half (the card keeps its own until
  // the release).
  void PlaceProvisoireChangee() override {
    auto* zoom = dynamic_cast<TGrilleZoom*>(&Grille);
    TBloc* bloc = Forme.Bloc;
    if (zoom == nullptr || bloc == nullptr || zoom->BlocFlottant() != bloc) return;
    Forme.PrendreEtatDrag();
    const std::uint32_t place = bloc->Place;
    const std::uint8_t quinzaine = bloc->Quinzaine;
    bloc->Place = static_cast<std::uint32_t>(Forme.Place);
    bloc->Quinzaine = Forme.Quinzaine;
    zoom->AfficherCoursGenants();
    bloc->Place = place;
    bloc->Quinzaine = quinzaine;
  }

 private:
  TBlocShape& Forme;
  TCustomGrilleZoom& Grille;
  bool PlanningConseils() const { return Forme.Bloc != nullptr && Forme.Bloc->GenreGrille() == ContextePlanningConseils; }
};

deplacement::TGeometrieDrag GeometrieDe(const TCustomGrilleZoom& g, int contexte) {
  deplacement::TGeometrieDrag geo;
  geo.EnColonnes = g.JourneesEnColonnes();
  geo.LargeurColonne = g.ColWidth();
  geo.HauteurLigne = g.RowHeight();
  geo.NombreColonnes = g.ColCount();
  geo.NombreLignes = g.RowCount();
  if (g.Surface() != nullptr) {
    geo.LargeurSurface = g.Surface()->width();
    geo.HauteurSurface = g.Surface()->height();
  }
  geo.PasParJour = static_cast<int>(g.PasParJour());
  if (contexte == ContextePlanningConseils)
    if (TContexteGrilles* ctx = ContexteGrilles())
      if (const std::uint32_t pas = ctx->GetConseils().PasParJourPlanning()) geo.PasParJour = static_cast<int>(pas);
  geo.DeuxQuinzaines = g.QuinzaineGrille() == 2;
  geo.GrilleComplexe = contexte == ContexteGrilleComplexe;
  geo.PlanningHebdomadaire = contexte == ContextePlanningHebdomadaire;
  if (TContexteGrilles* ctx = ContexteGrilles()) geo.GrillePlanning = ctx->GetAffichages().GrillePlanning() == &g;
  geo.GrilleEmploiDuTemps = contexte == ContexteGrilleEmploiDuTemps || contexte == ContexteGrilleSemaine;
  for (int i = 0; i < g.NombreJournees(); ++i) {
    geo.PremierePlace.push_back(g.PremierePlaceJournee(i));
    geo.NombrePlaces.push_back(static_cast<std::int32_t>(geo.EnColonnes ? g.RowCount() : g.ColCount()));
    geo.Ressource.push_back(g.RessourceJournee(i));
  }
  return geo;
}

// The grids of the zoomed window (none when it is closed).
std::vector<TCustomGrilleZoom*> GrillesLiees() {
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx != nullptr ? ctx->GetAffichages().GrillesZoom() : std::vector<TCustomGrilleZoom*>{};
}

// The floating card of another grid of the window that has a strip; nil otherwise.
TBlocShape* FlottantLie(TCustomGrilleZoom* g, const TBlocShape* moi) {
  if (g == nullptr || g->BlocFlottant() == nullptr || g->BlocFlottant()->Journee == nullptr) return nullptr;
  TBlocShape* f = g->BlocFlottant()->Forme();
  return f != moi ? f : nullptr;
}

// The half a move keeps: on the complex-course grid the father's half for a child whose
// father is not weekly; on a timetable grid the half the grid shows (2: both); else 2.
std::uint8_t QuinzaineForceeDrag(const TCustomGrilleZoom& g, const TBloc& bloc) {
  const int contexte = bloc.GenreGrille();
  if (contexte == ContexteGrilleEmploiDuTemps || contexte == ContexteGrilleSemaine) return g.QuinzaineGrille();
  if (contexte != ContexteGrilleComplexe || bloc.NombreCours() == 0) return 2;
  TypeCours article, pere;
  if (!TCours::Lire(g.Base(), bloc.CoursA(1), article) || article.Parente != PC_CoursFils ||
      !TCours::Lire(g.Base(), article.CoursPere, pere) || pere.Periode == PS_SemaineAB)
    return 2;
  return pere.Periode;
}

// The ghost is drawn in the permutation colour while the permutation table exists and the
// grid is not running a permutation search.
bool CouleurPermutationFantome(const TCustomGrilleZoom& g) {
  TNetBase* base = g.Base();
  if (base == nullptr || base->Contexte() == nullptr || g.EnCours) return false;
  const TContexteMoteur* moteur = ContexteMoteurExistant(*base->Contexte(), base->GetNumero());
  return moteur != nullptr && moteur->Permutables != nullptr;
}

deplacement::TCelluleTaille TailleCellules(const TCustomGrilleZoom& g) {
  return {g.ColWidth(), g.RowHeight(), g.ColCount(), g.RowCount()};
}

}  // namespace

void TBlocShape::EffacerFantomesLies() {
  for (TCustomGrilleZoom* g : GrillesLiees())
    if (TBlocShape* f = FlottantLie(g, this)) {
      f->SetEnDeplacement(0);
      f->FantomeAbsent = 1;
      if (f->parentWidget() != nullptr) TFantomeGrille::DeSurface(f->parentWidget())->Cacher();
    }
}

void TBlocShape::PrendreEtatDrag() {
  if (DragCarte == nullptr) return;
  Place = DragCarte->Place;
  Duree = DragCarte->Duree;
  Quinzaine = DragCarte->Quinzaine;
  Cellule = CaseDepuisDrag(DragCarte->Cellule);
  CelluleDepart = CaseDepuisDrag(DragCarte->CelluleDepart);
  Fantome = DragCarte->Fantome;
  LimiteMin = DragCarte->LimiteMin;
  LimiteMax = DragCarte->LimiteMax;
  DecalagePrise = DragCarte->DecalagePrise;
  BordDeplace = DragCarte->BordDeplace;
  if (Remplacement != nullptr) Remplacement->SalleCible = DragCarte->Carte.SalleCible;
}

void TBlocShape::AppliquerFantome() {
  TCustomGrilleZoom* g = GrilleZoom();
  if (DragCarte == nullptr || g == nullptr || parentWidget() == nullptr) return;
  TFantomeGrille* fantome = TFantomeGrille::DeSurface(parentWidget());
  PrendreEtatDrag();
  if (DragCarte->FantomeVisible) {
    fantome->Montrer(Fantome, LargeurCadre, CouleurPermutationFantome(*g));
    FantomeAbsent = 0;
  } else {
    fantome->Cacher();
    FantomeAbsent = 1;
  }
  if (IndiceGrilleLiee == 0) return;
  // The same ghost on the other grids of the zoomed window, by the same fractions of a cell.
  const TRectBloc source{Fantome.Left, Fantome.Top, Fantome.Right, Fantome.Bottom};
  for (TCustomGrilleZoom* autre : GrillesLiees()) {
    TBlocShape* f = FlottantLie(autre, this);
    if (f == nullptr || f->parentWidget() == nullptr) continue;
    TFantomeGrille* lie = TFantomeGrille::DeSurface(f->parentWidget());
    if (FantomeAbsent != 0) {
      lie->Cacher();
      f->FantomeAbsent = 1;
      continue;
    }
    f->Place = Place;
    f->Duree = Duree;
    f->Quinzaine = Quinzaine;
    f->Cellule = Cellule;
    const TRectBloc r = deplacement::FantomeLie(source, TailleCellules(*g), TailleCellules(*autre));
    f->Fantome = {r.Left, r.Top, r.Right, r.Bottom};
    autre->DefilerVersCase(Cellule.X, Cellule.Y);
    lie->Montrer(f->Fantome, f->LargeurCadre, CouleurPermutationFantome(*autre));
    f->FantomeAbsent = 0;
  }
}

bool TBlocShape::PrendLaSouris(const QPoint& point) const {
  const bool boutons = Boutons() != nullptr && !RectangleCours.Contient(point.x(), point.y());
  return souris::PrendLaSouris(Genre(), Famille, boutons);
}

souris::TMenuCarte TBlocShape::MenuContextuel() const {
  souris::TEntreeMenuCarte e;
  e.Genre = Genre();
  const int contexte = Bloc != nullptr ? Bloc->GenreGrille() : ContexteSansGrille;
  const TCustomGrilleZoom* g = GrilleZoom();
  e.GrilleEmploiDuTemps = g != nullptr && contexte != ContextePlanningConseils;
  e.GrilleAvecMenu = g != nullptr && g->MenuCartes != nullptr;
  e.PlanningConseils = contexte == ContextePlanningConseils;
  e.CoursSelectionne = ContientCoursSelectionne();
  return souris::MenuCarte(e);
}

void TBlocShape::contextMenuEvent(QContextMenuEvent* e) {
  const souris::TMenuCarte menu = MenuContextuel();
  const QPoint ecran = e->globalPos();
  switch (menu) {
    case souris::TMenuCarte::Grille:
      e->accept();
      GrilleZoom()->MenuCartes->popup(ecran);
      return;
    case souris::TMenuCarte::CoursPlanning:
    case souris::TMenuCarte::OccupationPlanning:
      e->accept();
      if (TContexteGrilles* ctx = ContexteGrilles())
        ctx->GetConseils().OuvrirMenuPlanning(Bloc, menu == souris::TMenuCarte::OccupationPlanning, ecran.x(), ecran.y());
      return;
    case souris::TMenuCarte::Propre: break;
  }
  QWidget::contextMenuEvent(e);
}

void TBlocShape::mousePressEvent(QMouseEvent* e) {
  PresserSouris(e);
  PressionPrise = e->isAccepted();
}

void TBlocShape::PresserSouris(QMouseEvent* e) {
  // A press the card does not take goes on to the grid's surface.
  e->ignore();
  if (e->button() != Qt::LeftButton) return;
  if (!PrendLaSouris(e->position().toPoint())) return;
  TCustomGrilleZoom* g = GrilleZoom();
  TContexteGrilles* ctx = ContexteGrilles();
  if (g == nullptr || ctx == nullptr || g->FicheCours == nullptr || Bloc == nullptr) return;
  const int contexte = Bloc->GenreGrille();
  if (contexte == ContexteIndisponibilitesConseils) return;
  const TEnTraitementCarte traitement(Bloc);
  ctx->SelectionDepuisGrille = true;
  const QPoint p = e->position().toPoint();
  const std::uint8_t genre = Genre();
  const bool doubleClic = e->type() == QEvent::MouseButtonDblClick;
  const bool planningConseils = contexte == ContextePlanningConseils;
  // The windows that show this floating card record it; the zoomed window's grid number.
  IndiceGrilleLiee = 0;
  if (g->BlocFlottant() == Bloc) {
    IAffichagesGrilles& affichages = ctx->GetAffichages();
    const std::vector<TCustomGrilleZoom*> liees = GrillesLiees();
    const auto liee = std::find(liees.begin(), liees.end(), g);
    if (planningConseils) {
      ctx->GetConseils().DefinirBlocFlottantPlanning(Bloc);
    } else if (affichages.GrillePlanning() == g) {
      ctx->GetFenetreFicheCours().DefinirBlocFlottant(Bloc);
    } else if (liee != liees.end()) {
      ctx->GetFenetreFicheCours().DefinirBlocFlottant(Bloc);
      IndiceGrilleLiee = static_cast<int>(liee - liees.begin()) + 1;
    }
  }
  // The grid's selected line and column (in its selection modes) are those of the cell.
  const QPoint surfaceClic = mapToParent(p);
  const TCoordonneeGrille cellule = g->CaseAuPixel(surfaceClic.x(), surfaceClic.y());
  g->SetLigneSelectionnee(cellule.Y + 1);
  g->SetColonneSelectionnee(cellule.X + 1);
  if (genre == GenreBlocCours || genre == GenreBlocOccupationConseil || genre == GenreBlocGrilleSemaine ||
      genre == GenreBlocAbsences) {
    if (planningConseils && genre != GenreBlocOccupationConseil) {
      // Any other card of the council planning: the course under the pointer.
      const std::uint32_t cours = CoursSousPoint(p);
      if (cours == 0) return;
      e->accept();
      ctx->GetConseils().SelectionnerCoursPlanning(Bloc, cours, (e->modifiers() & Qt::ControlModifier) != 0);
      ctx->GetConseils().RafraichirFicheConseilPlanning();
      return;
    }
    if (!RectangleCours.Contient(p.x(), p.y())) {
      if (Boutons() != nullptr) {
        Boutons()->Clic(EtatSourisCarte(e, doubleClic), p.x(), p.y());
        e->accept();
      }
      return;
    }
    if (Boutons() != nullptr && Boutons()->NombreSelectionnes() > 1 && !Boutons()->MemeCoursSelectionne()) return;
    if (Bloc->NombreCours() == 0) return;
    // The course of the first selected button (positions from 1), else the card's first.
    std::uint32_t cours = Bloc->CoursA(1);
    if (Boutons() != nullptr && Boutons()->NombreSelectionnes() > 0) {
      const int position = Boutons()->PositionSelectionnee(1);
      if (position >= 1 && position <= Bloc->NombreCours()) cours = Bloc->CoursA(position);
    }
    e->accept();
    if (planningConseils) {
      // A blocking-occupation card of the council planning.
      ctx->GetConseils().SelectionnerCoursPlanning(Bloc, cours, (e->modifiers() & Qt::ControlModifier) != 0);
      ctx->GetConseils().RafraichirFicheCoursPlanning();
      return;
    }
    g->SelectionnerCours(Bloc, cours, EtatSourisCarte(e, doubleClic));
    const bool touches = (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != 0;
    if (contexte != ContexteGrilleAbsences && !touches && g->BlocFlottant() != nullptr &&
        g->BlocFlottant()->EstVisible())
      g->ActiverSelection(true);
    if (auto* zoom = dynamic_cast<TGrilleZoom*>(g)) zoom->RefleterBlocFlottant();
    if (contexte == ContexteGrilleSemaine)
      ctx->GetQuotidien().AfficherFicheCoursParSemaine(g->FicheCours->Cours, g->SemainesAffichees());
    else if (contexte == ContextePlanningHebdomadaire)
      ctx->GetQuotidien().AfficherFicheCoursParSemaine(g->FicheCours->Cours, Bloc->Domaine());
    else
      ctx->GetFenetreFicheCours().Rafraichir();
    if (g->Surface() != nullptr) g->Surface()->update();
    if ((e->modifiers() & Qt::ControlModifier) != 0) ctx->GetFenetreFicheCours().EffacerMaintienFicheSelection();
    return;
  }
  if (genre == GenreBlocCadreCible) return;
  if (g->ModeOccupation()) return;
  // The floating card: the drag starts (the frame width as the card paints it now).
  e->accept();
  LargeurCadre = cartes::LargeurCadre(g->ColWidth(), g->RowHeight());
  GrilleDrag = std::make_unique<TGrilleDragCarte>(*this, *g);
  DragCarte = std::make_unique<deplacement::TDeplacementCarte>(GeometrieDe(*g, Bloc->GenreGrille()), *GrilleDrag);
  deplacement::TCarteDrag carte;
  const QRect zone = geometry();
  carte.Rectangle = {zone.left(), zone.top(), zone.left() + zone.width(), zone.top() + zone.height()};
  carte.LargeurCadre = LargeurCadre;
  carte.Place = Place;
  carte.Duree = Duree;
  carte.Quinzaine = Quinzaine;
  carte.PlaceInitiale = PlaceInitiale;
  carte.DureeInitiale = DureeInitiale;
  carte.QuinzaineInitiale = QuinzaineInitiale;
  carte.CoursPlace = PlaceInitiale >= 0 && static_cast<std::uint32_t>(PlaceInitiale) < g->PlacesSemaine();
  carte.QuinzaineForcee = QuinzaineForceeDrag(*g, *Bloc);
  if (auto* zok = dynamic_cast<TNetBaseZoK*>(g->Base())) carte.LectureSeule = zok->EstEnLectureSeule();
  carte.DomaineInitialInchange = Bloc->Domaine() == DomaineInitial;
  if (Remplacement != nullptr) {
    carte.Remplacement = true;
    carte.SallePresente = Remplacement->SallePresente;
    carte.SalleCible = Remplacement->SalleCible;
  }
  SetEnDeplacement(1);
  if (IndiceGrilleLiee != 0)
    for (TCustomGrilleZoom* autre : GrillesLiees())
      if (TBlocShape* f = FlottantLie(autre, this)) f->SetEnDeplacement(1);
  if (!DragCarte->Appuyer(carte, surfaceClic.x(), surfaceClic.y(), Curseur, doubleClic)) {
    SetEnDeplacement(0);
    AppliquerFantome();
    EffacerFantomesLies();
    IndiceGrilleLiee = 0;
    DragCarte.reset();
    return;
  }
  if (DragCarte->Genre != deplacement::DragDeplacement) {
    GenreAvantRedimension = Genre();
    SetGenre(DragCarte->Genre);
  }
  AppliquerFantome();
}

void TBlocShape::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void TBlocShape::mouseMoveEvent(QMouseEvent* e) {
  e->ignore();
  if (DragCarte != nullptr && DragCarte->EnDeplacement) {
    e->accept();
    const TEnTraitementCarte traitement(Bloc);
    const QPoint surface = mapToParent(e->position().toPoint());
    DragCarte->Deplacer(surface.x(), surface.y());
    AppliquerFantome();
    return;
  }
  if (Genre() != GenreBlocFlottant) return;
  deplacement::TEntreeCurseur c;
  TCustomGrilleZoom* g = GrilleZoom();
  c.EnColonnes = g == nullptr || g->JourneesEnColonnes();
  c.Largeur = width();
  c.Hauteur = height();
  if (g != nullptr) LargeurCadre = cartes::LargeurCadre(g->ColWidth(), g->RowHeight());
  c.LargeurCadre = LargeurCadre;
  c.X = static_cast<int>(e->position().x());
  c.Y = static_cast<int>(e->position().y());
  c.Quinzaine = Quinzaine;
  c.Poignees = {PoigneeGauche != 0, PoigneeDroite != 0, DebutAvant != 0, DebutApres != 0, FinApres != 0, FinAvant != 0};
  const auto* zok = g != nullptr ? dynamic_cast<const TNetBaseZoK*>(g->Base()) : nullptr;
  c.PlaceInitiale = Place == PlaceInitiale && Quinzaine == QuinzaineInitiale &&
                    (Remplacement == nullptr || Remplacement->SalleCible == Remplacement->SallePresente) &&
                    (zok == nullptr || !zok->EstEnLectureSeule());
  const int curseur = deplacement::CurseurCarte(c);
  if (curseur < 0) return;
  Curseur = curseur;
  if (curseur == 0)
    unsetCursor();
  else
    setCursor(CurseurNomme(curseur));
}

void TBlocShape::TerminerDrag() {
  if (DragCarte == nullptr) return;
  const std::uint8_t genre = DragCarte->Genre;
  SetEnDeplacement(0);
  AppliquerFantome();
  if (genre == deplacement::DragDuree || genre == deplacement::DragQuinzaine) SetGenre(GenreAvantRedimension);
  TCustomGrilleZoom* g = GrilleZoom();
  // A room change previewed at the initial place moves the card to the target's strip; on the
  // weekly planning the card takes the strip of the line it was dragged to.
  const bool bandeValide = g != nullptr && DragCarte->Bande >= 0 && DragCarte->Bande < g->NombreJournees();
  const bool hebdomadaire = Bloc != nullptr && Bloc->GenreGrille() == ContextePlanningHebdomadaire;
  if (Bloc != nullptr && bandeValide && genre == deplacement::DragDeplacement &&
      ((Remplacement != nullptr && Place == PlaceInitiale) || hebdomadaire))
    Bloc->Journee = g->Journee(DragCarte->Bande);
  if (Bloc != nullptr) {
    if (genre == deplacement::DragDeplacement || genre == deplacement::DragDuree)
      Bloc->SetPlace(static_cast<std::uint32_t>(Place));
    if (genre == deplacement::DragDuree) Bloc->SetDuree(static_cast<std::uint32_t>(Duree));
    Bloc->SetQuinzaine(Quinzaine);
  }
  TContexteGrilles* ctx = ContexteGrilles();
  if (Bloc != nullptr && Bloc->GenreGrille() == ContextePlanningConseils) {
    if (ctx != nullptr && genre == deplacement::DragDeplacement) ctx->GetConseils().FinDeplacementConseil(Bloc);
  } else {
    if (auto* zoom = dynamic_cast<TGrilleZoom*>(g)) zoom->RefleterBlocFlottant();
    EffacerFantomesLies();
  }
  IndiceGrilleLiee = 0;
  update();
}

void TBlocShape::mouseReleaseEvent(QMouseEvent* e) {
  e->ignore();
  Curseur = 0;
  unsetCursor();
  const bool prise = std::exchange(PressionPrise, false);
  if (DragCarte == nullptr) {
    // The click of a control on the surface: the grid's click, without the escape of a click
    // elsewhere (which would drop the course just picked).
    if (!prise) return;
    e->accept();
    if (TCustomGrilleZoom* g = GrilleZoom()) g->ClicSurPartie(this);
    return;
  }
  e->accept();
  DragCarte->Relacher();
  DragCarte.reset();
  GrilleDrag.reset();
}

}  // namespace brevanor
