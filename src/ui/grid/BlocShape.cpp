/*
 * Paints one card of a timetable grid and answers which course lies under a point. A paint gathers
 * its context once into a TPeinture, trims the rectangle around the breaks, then branches on the
 * card's kind: courses, absences, target frame or ghost frame. The course path first settles which
 * resource the card speaks for, lets the buttons take their area, and draws the chosen courses in
 * what is left. Marks and selection are held by the buttons object as positions in the block,
 * counted from 1; the selection decides which of several courses are drawn. Painting and hit
 * testing build their course rectangles from the same EntreeRectangle, so a change there moves
 * both.
 */
#include "ui/grid/BlocShape.h"

#include <QPaintEvent>
#include <QPainter>
#include <bit>
#include <map>
#include <optional>

#include "containers/TableauDomaine.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/PermutationCours.h"
#include "engine/verifier/PausesGrille.h"
#include "model/courses/Cours.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Salles.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/Sites.h"
#include "model/reference/TypesDispo.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "kernel/Traduire.h"
#include "netbase/NetBase.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocBoutons.h"
#include "ui/grid/ContenuCartes.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/models/DessinCartes.h"
#include "ui/kit/Images.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

namespace {

// Red goes in the low byte and blue in the third, so RvbCarte(253, 209, 3) gives 0x03D1FD.
// Swapping the shifts would exchange red and blue in the card colours below.
constexpr TColor RvbCarte(int r, int g, int b) {
  return static_cast<TColor>(r) | static_cast<TColor>(g) << 8 | static_cast<TColor>(b) << 16;
}
constexpr TColor BlancCarte = RvbCarte(255, 255, 255);
constexpr TColor NoirCarte = RvbCarte(0, 0, 0);
// Ground of a filtered course, and the fallback when no subject, site or council colour can be
// looked up.
constexpr TColor GrisFiltreCarte = RvbCarte(225, 225, 225);
constexpr TColor JauneConseilCarte = RvbCarte(254, 254, 110);
constexpr TColor CyanCausesCarte = RvbCarte(128, 255, 255);
constexpr TColor VertSourceCarte = RvbCarte(0, 255, 0);
constexpr TColor RougeCibleCarte = RvbCarte(255, 0, 0);
constexpr TColor OrFantomeCarte = RvbCarte(253, 209, 3);
constexpr TColor AquaCarte = RvbCarte(0, 255, 255);
constexpr TColor BleuCarte = RvbCarte(0, 0, 255);
constexpr TColor ArgentCarte = RvbCarte(192, 192, 192);
constexpr TColor BleuNumeroCarte = RvbCarte(0, 0, 153);
// The day kind that sends PreparerRessourceAffichee into its student branch, where the resource
// shown is worked out from the course drawn.
constexpr int GenreJourneeEleve = 6;

// Without a kit context the ordinary colours apply.
bool ModeDaltonienCarte() {
  const TContexteKit* kit = ContexteKit();
  return kit != nullptr && kit->ModeDaltonien;
}

// The cards' pictures by name, read once for each colour mode (with its colour-blind
// variants) and kept for every later paint; the cards never free them.
const QImage& ImageCarte(const std::string& nom) {
  // The mode is part of the key, so switching it loads the other variant instead of reusing the
  // first. Map nodes do not move, so a reference returned earlier stays valid when later pictures
  // are added.
  static std::map<std::pair<bool, std::string>, QImage> cache;
  const auto cle = std::make_pair(ModeDaltonienCarte(), nom);
  auto i = cache.find(cle);
  // Whatever the load returns is kept, a null picture included, so a name is not looked up again
  // in the same mode.
  if (i == cache.end()) i = cache.emplace(cle, ChargerImageRessource(TClasseGraphique::Png, nom)).first;
  return i->second;
}

// The picture of the replaced teacher's cover, loaded on the first card made.
std::optional<QImage>& ImageRemplacement() {
  // Empty until a card's constructor fills it. DessinerCoursAbsences dereferences it without a
  // test and relies on that.
  static std::optional<QImage> image;
  return image;
}


// An empty rectangle is skipped, so callers may pass one that margins or frames have shrunk to
// nothing.
void Remplir(QPainter& p, const TRect& r, TColor c) {
  if (!r.Vide()) p.fillRect(VersQRect(r), VersQColor(c));
}

// A frame of a width in one colour inside the rectangle, which shrinks by it.
void Encadrer(QPainter& p, TRect& r, TColor c, int largeur) {
  if (largeur > 0) DessinerCadre3D(p, r, c, c, largeur);
}

// Black under button-face hatching.
void HachurerNoir(QPainter& p, const TRect& r) {
  // The black has to come first: a pattern brush paints just its lines, and the black shows
  // between them.
  Remplir(p, r, NoirCarte);
  if (r.Vide()) return;
  p.fillRect(VersQRect(r), QBrush(VersQColor(clBtnFace), Qt::BDiagPattern));
}

// Null when no grid context exists; the painting and selection methods test for it before reading
// the base.
TNetBase* BaseCarte() {
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx != nullptr ? ctx->Base : nullptr;
}

TContexteGrilles* ContexteCarte() { return ContexteGrilles(); }

// A timetable grid: a week grid that is neither the council planning nor the council
// unavailability tabs.
bool EstGrilleEmploiDuTemps(const TCustomGrilleZoom* zoom, int contexteGrille) {
  // A true result also means that zoom is not null. DessinerCadre and DessinerCadreFantome count
  // on this when they read Zoom->EnCours after testing EmploiDuTemps alone.
  return zoom != nullptr && contexteGrille != ContextePlanningConseils &&
         contexteGrille != ContexteIndisponibilitesConseils;
}

// Compares addresses, so it asks whether this very grid is one of the listed ones, not whether it
// shows the same thing.
bool EstGrilleDeFenetreZoom(TContexteGrilles* ctx, TCustomGrilleZoom* zoom) {
  if (ctx == nullptr || zoom == nullptr) return false;
  for (TCustomGrilleZoom* g : ctx->GetAffichages().GrillesZoom())
    if (g == zoom) return true;
  return false;
}

}  // namespace

namespace {
// The kinds that paint their whole rectangle; the frame kinds (floating card, half, length,
// target) let the cells and cards under them show through.
bool blocShapeOpaque(std::uint8_t genre) {
  // Qt does not clear the background of an opaque widget before its paint event. These are the
  // same four kinds that Peindre sends to PeindreCours, and the two lists must stay in step.
  return genre == GenreBlocCours || genre == GenreBlocOccupationConseil || genre == GenreBlocGrilleSemaine ||
         genre == GenreBlocAbsences;
}
}  // namespace

// The mode is read at each call, so a switch to the colour-blind colours shows at the next paint.
TColor CouleurCadreFantome() { return ModeDaltonienCarte() ? RvbCarte(0, 204, 0) : RvbCarte(0, 191, 0); }
TColor CouleurCadreSelection() { return ModeDaltonienCarte() ? RvbCarte(153, 0, 0) : clHighlight; }

// The surface becomes the Qt parent, so it deletes the card along with its other children. The
// buttons object must exist before SetNombreCours is called on it, and the card's kind and family
// are set before the first paint can happen.
TBlocShape::TBlocShape(QWidget* surface, std::int32_t valeur1, std::int32_t valeur2, std::uint8_t famille,
                       std::uint8_t genre, TBloc* bloc)
    : QWidget(surface), Bloc(bloc) {
  setAttribute(Qt::WA_OpaquePaintEvent, blocShapeOpaque(genre));
  setMouseTracking(true);  // the floating card's cursor follows the pointer over its edges
  if (Bloc != nullptr && Bloc->Grille != nullptr)
    LargeurCadre = cartes::LargeurCadre(Bloc->Grille->ColWidth(), Bloc->Grille->RowHeight());
  // An explicit hide keeps Qt from showing the card when its parent is shown; it appears once it
  // is shown itself.
  hide();
  BoutonsBloc = std::make_unique<TBlocBoutons>(this);
  BoutonsBloc->SetNombreCours(0);
  GenreValeur = genre;
  Famille = famille;
  // The two values together are the eight bytes of one real: the first value its low word.
  const std::uint64_t mot = static_cast<std::uint64_t>(static_cast<std::uint32_t>(valeur2)) << 32 |
                            static_cast<std::uint32_t>(valeur1);
  // Both halves pass through uint32 first, so a negative low word is not sign-extended over the
  // high one. For example 0 and 0x3FF00000 make 0x3FF0000000000000, which is 1.0.
  Valeur = std::bit_cast<double>(mot);
  QFont police = PoliceKit("Arial", 8, true);
  setFont(police);
  // Loaded once for the whole program: later cards find the optional already filled.
  if (!ImageRemplacement()) ImageRemplacement() = ImageParNom("AbsProfRemplacementRNoir");
}

// Defaulted here, where TBlocBoutons is a complete type, since destroying the owned buttons needs
// its destructor.
TBlocShape::~TBlocShape() = default;

void TBlocShape::SetGenre(std::uint8_t genre) {
  if (genre == GenreValeur) return;
  GenreValeur = genre;
  // The attribute has to follow the kind. A card turned from a course into a frame would otherwise
  // keep its opaque flag, and what lies under it would not be drawn through.
  setAttribute(Qt::WA_OpaquePaintEvent, blocShapeOpaque(genre));
  update();
}

void TBlocShape::SetUneSeuleInfo(std::uint8_t valeur) {
  if (valeur == UneSeuleInfoValeur) return;
  UneSeuleInfoValeur = valeur;
  update();
}

void TBlocShape::SetEnDeplacement(std::uint8_t valeur) {
  if (valeur == EnDeplacementValeur) return;
  EnDeplacementValeur = valeur;
  // Repaints at once instead of queuing an update, so a ghost frame, which draws nothing while
  // this value is non-zero, is gone before the call returns.
  if (isVisible()) repaint();
}

TCustomGrilleZoom* TBlocShape::GrilleZoom() const {
  // Null without a block, without a grid, or when the grid is not a zoom grid, so callers must
  // test the result.
  return Bloc != nullptr ? dynamic_cast<TCustomGrilleZoom*>(Bloc->Grille) : nullptr;
}

// --- Selection and marks -----------------------------------------------------------------

bool TBlocShape::EstCoursSelectionne(std::uint32_t cours) const {
  // On the council planning the answer comes from the councils, by the card's family. Elsewhere
  // the grid's course sheet decides, and two conditions must hold: the sheet contains the course
  // or its father, and the card's weeks meet the sheet's weeks.
  if (Bloc == nullptr) return false;
  TNetBase* base = BaseCarte();
  TContexteGrilles* ctx = ContexteCarte();
  const std::uint32_t pere = base != nullptr ? TCours::GetCoursPere(base, cours) : 0;
  if (Bloc->GenreGrille() == ContextePlanningConseils) {
    if (ctx == nullptr) return false;
    return ctx->GetConseils().CoursSelectionnePlanning(Famille, cours);
  }
  TCustomGrilleZoom* g = GrilleZoom();
  if (g == nullptr || g->FicheCours == nullptr) return false;
  const TypeFicheCours& fiche = *g->FicheCours;
  // A child counts as selected through its father: with course 12 in the sheet, its child 15
  // passes too. A father of 0, or equal to the course itself, adds nothing and is not looked up.
  const bool dedans = fiche.Cours.Contient(cours) || (pere != 0 && pere != cours && fiche.Cours.Contient(pere));
  // Sharing one week is enough. A card for weeks 11 to 20 is not selected by a sheet limited to
  // weeks 1 to 10, even if it holds the same course.
  return dedans && !(Bloc->Domaine() & fiche.Domaine).EstVide();
}

bool TBlocShape::EstCoursMarque(std::uint32_t cours) const {
  // Marked is wider than selected: on the week grid a course also counts when its replacement is
  // selected. A non-null zoom grid implies a non-null block, so Bloc can be read on the last line.
  if (EstCoursSelectionne(cours)) return true;
  TCustomGrilleZoom* g = GrilleZoom();
  return g != nullptr && Bloc->GenreGrille() == ContexteGrilleSemaine && RemplacantSelectionne(cours);
}

bool TBlocShape::ContientCoursSelectionne() const {
  if (Bloc == nullptr) return false;
  // Block positions start at 1, and the first selected course ends the search.
  for (int i = 1; i <= Bloc->NombreCours(); ++i)
    if (EstCoursSelectionne(Bloc->CoursA(i))) return true;
  return false;
}

bool TBlocShape::EstModifieSurSemaines(std::uint32_t cours) const {
  TNetBase* base = BaseCarte();
  if (base == nullptr || Bloc == nullptr) return false;
  const TypeDomaineHebdomadaire semaines = Bloc->Domaine();
  const std::uint8_t statut = TCours::GetStatut(base, cours);
  // With a status from 2 to 4 the course's own weeks decide, without reading the week-by-week
  // timetable. For other statuses, the weeks recorded as modified for this course are compared
  // with the card's.
  if (statut >= 2 && statut <= 4) return !(TCours::GetDomaine(base, cours) & semaines).EstVide();
  if (base->Contexte() == nullptr) return false;
  return !(TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero()).DomaineModifieCours(cours) &
           semaines)
              .EstVide();
}

bool TBlocShape::RemplacantSelectionne(std::uint32_t cours) const {
  TContexteGrilles* ctx = ContexteCarte();
  TCustomGrilleZoom* g = GrilleZoom();
  // The sheet is dereferenced in the call below, so a grid without one answers false here.
  if (ctx == nullptr || g == nullptr || g->FicheCours == nullptr) return false;
  return ctx->GetAbsences().RemplacantSelectionne(g, cours, g->FicheCours->Cours);
}

// Stores the course's position in the block, not its number. A course the block does not hold
// gives no positive position and is ignored. No repaint is asked for here; the public rebuilds do
// that once the marks are complete.
void TBlocShape::MarquerCours(std::uint32_t cours) {
  if (Bloc == nullptr) return;
  const std::int32_t i = Bloc->IndiceCours(cours);
  if (i > 0) BoutonsBloc->Marques.Inserer(static_cast<std::uint32_t>(i));
}

void TBlocShape::MarquerCoursSiSelectionne(std::uint32_t cours) {
  if (EstCoursSelectionne(cours)) MarquerCours(cours);
}

// Replaces the marks by the given courses without testing them against the grid's sheet, unlike
// ActualiserMarques. Courses foreign to this block drop out in MarquerCours, so the same list can
// be given to several cards.
void TBlocShape::MarquerSelectionFiche(const TTableauIndices& cours) {
  TNetBase* base = BaseCarte();
  BoutonsBloc->Marques.Vider();
  for (int i = 1; i <= cours.GetNombreElements(); ++i) {
    const std::uint32_t c = cours.Element(i);
    // A father is replaced by its children, and the father's own number is not marked.
    if (base != nullptr && TCours::GetParente(base, c) == PC_CoursPere) {
      for (std::uint32_t fils : TCours::GetCoursFils(base, c)) MarquerCours(fils);
    } else {
      MarquerCours(c);
    }
  }
  // Must follow the loop, since it works from the finished marks.
  BoutonsBloc->SelectionDesMarques();
  update();
}

// Rebuilds the marks from the current sheet, block course by block course. The old marks and
// selection are copied first, so that a card where nothing changed is not repainted.
void TBlocShape::ActualiserMarques() {
  if (Bloc == nullptr) return;
  TNetBase* base = BaseCarte();
  TTableauIndices marques, selection;
  marques.Assigner(BoutonsBloc->Marques);
  selection.Assigner(BoutonsBloc->Selection);
  BoutonsBloc->Marques.Vider();
  for (int i = 1; i <= Bloc->NombreCours(); ++i) {
    const std::uint32_t c = Bloc->CoursA(i);
    if (base != nullptr && TCours::GetParente(base, c) == PC_CoursPere) {
      for (std::uint32_t fils : TCours::GetCoursFils(base, c)) MarquerCoursSiSelectionne(fils);
    } else {
      MarquerCoursSiSelectionne(c);
    }
  }
  // With no mark left and exactly one course selected, that choice is kept, so the card goes on
  // drawing the same course. For example, no marks with selection {3} stays at 3, while no marks
  // with {1, 3} is reset from the marks.
  if (BoutonsBloc->Marques.GetNombreElements() > 0 || BoutonsBloc->Selection.GetNombreElements() != 1)
    BoutonsBloc->SelectionDesMarques();
  // For sets, equal counts plus inclusion one way mean equality: {1} and {1, 2} differ by count,
  // {1, 2} and {1, 3} by inclusion.
  const auto egaux = [](const TTableauIndices& a, const TTableauIndices& b) {
    return a.GetNombreElements() == b.GetNombreElements() && a.EstInclusDans(b);
  };
  if (!egaux(marques, BoutonsBloc->Marques) || !egaux(selection, BoutonsBloc->Selection)) update();
}

// Makes one course the only one selected and leaves the marks alone. If the block does not hold
// the course, the selection stays as it was, though an update is still asked for.
void TBlocShape::SelectionnerCoursBloc(std::uint32_t cours) {
  if (Bloc == nullptr) return;
  const std::int32_t i = Bloc->IndiceCours(cours);
  if (i > 0) {
    BoutonsBloc->Selection.Vider();
    BoutonsBloc->Selection.Inserer(static_cast<std::uint32_t>(i));
  }
  update();
}

// Moves the selection from a course modified in the grid's weeks to the first one in the block
// that is not. If positions 1 and 2 of three are modified and 1 is selected, 3 takes over; if all
// three are modified, 1 stays.
void TBlocShape::EviterCoursModifie() {
  TNetBase* base = BaseCarte();
  if (Bloc == nullptr || base == nullptr || base->Contexte() == nullptr) return;
  // There is nothing to switch to with fewer than two courses, and a selection of none or several
  // is left as it is.
  if (Bloc->NombreCours() < 2 || BoutonsBloc->NombreSelectionnes() != 1) return;
  TEmploiDuTempsParSemaine& ps = TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
  const TypeDomaineHebdomadaire semaines = Bloc->DomaineGrille();
  const int p = BoutonsBloc->PositionSelectionnee(1);
  // The position is checked against the block's present count before CoursA reads it.
  if (p < 1 || p > Bloc->NombreCours() || !ps.CoursModifieSurDomaine(Bloc->CoursA(p), semaines)) return;
  for (int i = 1; i <= Bloc->NombreCours(); ++i)
    if (i != p && !ps.CoursModifieSurDomaine(Bloc->CoursA(i), semaines)) {
      BoutonsBloc->Selection.Vider();
      BoutonsBloc->Selection.Inserer(static_cast<std::uint32_t>(i));
      update();
      return;
    }
}

// --- Painting ----------------------------------------------------------------------------

// What one paint of a card reads once.
struct TBlocShape::TPeinture {
  TNetBase* Base = nullptr;
  TContexteGrilles* Contexte = nullptr;
  TCustomGrilleZoom* Zoom = nullptr;
  bool EmploiDuTemps = false;
  bool Planning = false;
  // -1 stands for a card without a block.
  int ContexteGrille = -1;
  cartes::TGeometrieCarte Geometrie;
  // Stays 0 until PeindreCours has found room for text, and is then set on a copy.
  int HauteurPolice = 0;
  // True when the engine context of this base holds a table of permutable courses; it changes the
  // frames of courses and ghosts.
  bool TablePermutation = false;
  bool ChoixMatiere = false;
  bool FenetreZoom = false;  // a grid of the zoomed grid window
};

void TBlocShape::paintEvent(QPaintEvent* e) {
  (void)e;
  // The event's region is not used: the whole card is redrawn, and Qt clips the result.
  QPainter p(this);
  Peindre(p);
}

void TBlocShape::Peindre(QPainter& p) {
  TPeinture etat;
  etat.Base = BaseCarte();
  etat.Contexte = ContexteCarte();
  etat.Zoom = GrilleZoom();
  etat.ContexteGrille = Bloc != nullptr ? Bloc->GenreGrille() : -1;
  etat.Planning = etat.ContexteGrille == ContextePlanningConseils;
  etat.EmploiDuTemps = EstGrilleEmploiDuTemps(etat.Zoom, etat.ContexteGrille);
  etat.FenetreZoom = EstGrilleDeFenetreZoom(etat.Contexte, etat.Zoom);
  // With vertical priority, time runs down the card and one step is a row height; otherwise it
  // runs across and one step is a column width. Without a grid the geometry keeps its defaults.
  if (Bloc != nullptr && Bloc->Grille != nullptr)
    etat.Geometrie = {Bloc->Grille->CadrePrioritaire() == ssVertical, Bloc->Grille->ColWidth(),
                      Bloc->Grille->RowHeight()};
  if (etat.Base != nullptr && etat.Base->Contexte() != nullptr)
    if (TContexteMoteur* m = ContexteMoteurExistant(*etat.Base->Contexte(), etat.Base->GetNumero()))
      etat.TablePermutation = m->Permutables != nullptr;
  etat.ChoixMatiere = etat.Contexte != nullptr && etat.Contexte->GetFenetreFicheCours().ChoixMatierePrecision();

  TRect r{0, 0, width(), height()};
  const std::uint8_t genre = GenreValeur;
  // The absence card is left out on purpose of this list: its bands are laid from the full
  // rectangle, one step after another.
  if ((genre == GenreBlocCours || genre == GenreBlocOccupationConseil || genre == GenreBlocGrilleSemaine) &&
      Bloc != nullptr && etat.Base != nullptr) {
    const TGrilleSemaine grille = GrilleDeBase(etat.Base);
    // The test on PasParJour also protects the modulo below from a division by zero.
    if (grille.PasParJour > 0 && etat.Base->Contexte() != nullptr) {
      const TPausesGrille pauses = PausesGrille(*etat.Base->Contexte(), etat.Base->GetNumero());
      // -1 tells AjusterPauses that this break does not exist.
      const auto place = [&](int h) { return pauses.AvecInterClasse[h] ? static_cast<int>(pauses.PlaceInterClasse[h]) : -1; };
      // The modulo turns the place in the week into a step of the day, counted from 0: with 10
      // steps a day, place 23 becomes step 3.
      r = cartes::AjusterPauses(r, Bloc->Place % grille.PasParJour, Bloc->Duree, place(0),
                                            place(1));
    }
  }
  // Both values are refreshed at each paint, since the cell size may have changed since the card
  // was made. They must be set before the branches below, whose frames read LargeurCadre.
  RectangleCours = r;
  if (Bloc != nullptr && Bloc->Grille != nullptr)
    LargeurCadre = cartes::LargeurCadre(Bloc->Grille->ColWidth(), Bloc->Grille->RowHeight());

  // A kind that is neither one of these four nor the target falls through to the ghost frame.
  if (genre == GenreBlocCours || genre == GenreBlocOccupationConseil || genre == GenreBlocGrilleSemaine ||
      genre == GenreBlocAbsences) {
    PeindreCours(p, r, etat);
  } else if (genre == GenreBlocCadreCible) {
    DessinerCadreCible(p, r);
  } else {
    DessinerCadreFantome(p, r, etat);
  }
}

// Must run before the contents and the ground colour are worked out, as both use GenreRessource.
// Outside a timetable grid, or without a day, kind and resource stay 0.
void TBlocShape::PreparerRessourceAffichee(const TPeinture& etat) {
  GenreRessource = 0;
  RessourceAffichee = 0;
  TZoKJourneeRessource* journee = Bloc != nullptr ? Bloc->Journee : nullptr;
  if (etat.EmploiDuTemps && journee != nullptr) {
    if (journee->GenreJournee() == GenreJourneeEleve) {
      // The student's class, class part or group that takes the course drawn alone; with
      // several courses drawn, the student.
      const std::uint32_t eleve = journee->Ressource();
      const int nombre = Bloc->NombreCours();
      GenreRessource = 2;
      RessourceAffichee = eleve;
      // A course can be tied to one of the student's links just when a single one is drawn: the
      // block's sole course, or the sole one selected. Otherwise the values set above stand.
      if (etat.Base != nullptr && (nombre == 1 || (nombre > 1 && BoutonsBloc->NombreSelectionnes() == 1))) {
        const int position = nombre == 1 ? 1 : BoutonsBloc->PositionSelectionnee(1);
        const std::uint32_t cours = position >= 1 && position <= nombre ? Bloc->CoursA(position) : 0;
        // The student's class is the starting value, kept if none of the links below matches the
        // course.
        RessourceAffichee = TRelationRessourceEleve::ClasseDEleve(etat.Base, eleve);
        // The loop does not stop at a match, so if several links take the course in the card's
        // weeks, the last one read wins.
        for (std::uint32_t n : TRelationRessourceEleve::RelationsDEleve(etat.Base, eleve)) {
          TypeRelationRessourceEleve lien;
          std::uint32_t relation = 0;
          if (cours != 0 && TRelationRessourceEleve::Lire(etat.Base, n, lien) &&
              TRelationCoursRessource::ChercherRelation(etat.Base, lien.GenreRessource, lien.Ressource, cours,
                                                        Bloc->Domaine(), false, {}, relation)) {
            GenreRessource = lien.GenreRessource;
            RessourceAffichee = lien.Ressource;
          }
        }
      }
    } else {
      GenreRessource = GenreGrilleVersGenreRessource(journee->GenreJournee());
      RessourceAffichee = journee->Ressource();
    }
  }
  // Kind 3 is folded onto 2 for the grid, while GenreRessource keeps the exact kind for the
  // contents and colours.
  GenreGrille = GenreRessource == 3 ? 2 : GenreRessource;
}

void TBlocShape::PeindreCours(QPainter& p, TRect r, const TPeinture& etat) {
  PreparerRessourceAffichee(etat);
  // A block of zero steps is sized as one step.
  const int duree = Bloc != nullptr ? static_cast<int>(std::max<std::uint32_t>(Bloc->Duree, 1)) : 1;
  const int b = cartes::TailleBouton(etat.Geometrie, duree);
  // Set before the buttons are drawn, which happens just below.
  BoutonsBloc->TaillePolice = cartes::TaillePoliceBoutons(b);
  const int nombre = Bloc != nullptr ? Bloc->NombreCours() : 0;
  // Outside a timetable the buttons are drawn even for a single course; in a timetable they need
  // at least two. DessinerZoneBoutons shrinks r by the buttons' area, so the courses get what
  // remains.
  if (!etat.EmploiDuTemps) {
    DessinerZoneBoutons(p, r);
  } else {
    if (GenreValeur == GenreBlocAbsences) DessinerFondAbsences(p, r, etat);
    else if (nombre > 1) DessinerZoneBoutons(p, r);
  }
  const int pasParHeure = etat.Base != nullptr ? static_cast<int>(GrilleDeBase(etat.Base).PasParHeure) : 2;
  const int hauteur = cartes::HauteurPoliceTexte(pasParHeure, etat.Geometrie.HauteurLigne);
  // A row too low for text ends the paint here: the ground and buttons stay, without courses or
  // outer edge.
  if (hauteur == 0) return;
  // A copy, because the shared state is read-only to the painting methods.
  TPeinture etatTexte = etat;
  etatTexte.HauteurPolice = hauteur;
  QFont police = font();
  police.setPointSize(cartes::TaillePoliceTexte(hauteur));
  p.setFont(police);
  // DessinerUnCours resets this for ordinary courses but leaves before doing so for absences, so
  // it is cleared here for the test below. With several courses drawn, the last one decides.
  Grisee = 0;
  DessinerCours(p, r, etatTexte);
  if (GenreValeur != GenreBlocOccupationConseil && GenreValeur != GenreBlocGrilleSemaine &&
      (nombre == 1 || etat.EmploiDuTemps) && Grisee == 0) {
    // The edge runs around the whole widget, buttons and break margins included, not around the
    // reduced r.
    TRect bord{0, 0, width(), height()};
    // While a subject precision is being chosen both sides are black, which turns the raised edge
    // into a plain outline.
    const TColor clair = etat.ChoixMatiere ? NoirCarte : BlancCarte;
    DessinerCadre3D(p, bord, clair, NoirCarte, 1);
  }
}

void TBlocShape::DessinerZoneBoutons(QPainter& canvas, TRect& rectangle) {
  // The hatching covers the whole rectangle before the buttons take their part, so it stays
  // visible wherever no course is drawn over it.
  if (Famille == 0) {
    HachurerNoir(canvas, rectangle);
  }
  BoutonsBloc->Dessiner(canvas, rectangle);
}

// Collects what cartes::RectangleDuCours needs, for the paint and for CoursSousPoint alike.
// Without a base, or if the course cannot be read, its place, duration and period keep the
// defaults of the structure.
cartes::TEntreeRectangleCours TBlocShape::EntreeRectangle(std::uint32_t cours, int marge, const TPeinture& etat) const {
  cartes::TEntreeRectangleCours e;
  e.Geometrie = etat.Geometrie;
  e.GrilleEmploiDuTemps = etat.EmploiDuTemps;
  e.PlanningConseils = etat.Planning;
  e.ContexteGrille = etat.ContexteGrille;
  e.GenreCarte = GenreValeur;
  e.Famille = Famille;
  e.NombreCours = Bloc != nullptr ? Bloc->NombreCours() : 1;
  e.PlaceCarte = Bloc != nullptr ? Bloc->Place : 0;
  e.QuinzaineInitiale = QuinzaineInitiale;
  e.DeuxQuinzaines = etat.Zoom != nullptr && etat.Zoom->QuinzaineGrille() == 2;
  e.CoursSimultanes = Bloc != nullptr ? Bloc->CoursSimultanes : 0;
  e.Marge = marge;
  if (etat.Base != nullptr) {
    TypeCours article;
    if (TCours::Lire(etat.Base, cours, article)) {
      e.PlaceCours = TCours::GetPlaceDe(etat.Base, article);
      e.DureeCours = static_cast<int>(article.Duree);
      e.PeriodeCours = article.Periode;
    }
  }
  // Has to follow the reading of the course: when Valeur leads to a session, the session's place
  // and duration replace the course's.
  if (GenreValeur == GenreBlocOccupationConseil && etat.Contexte != nullptr) {
    std::uint32_t place = 0, duree = 0;
    if (etat.Contexte->GetConseils().SessionDeValeur(Valeur, place, duree)) {
      e.PlaceCours = place;
      e.DureeCours = static_cast<int>(duree);
    }
  }
  if (etat.Planning && etat.Contexte != nullptr) e.Rang = etat.Contexte->GetConseils().RangCoursPlanning(Bloc, cours);
  return e;
}

void TBlocShape::DessinerCours(QPainter& p, const TRect& r, const TPeinture& etat) {
  if (Bloc == nullptr || Bloc->NombreCours() == 0) return;
  // On the council planning, family 1 draws the block's courses together, whatever is selected. A
  // lone course of a timetable grid also ignores the selection; the other cards draw just the
  // selected positions.
  const bool tous = etat.Planning && Famille == 1;
  if (etat.EmploiDuTemps && Bloc->NombreCours() == 1) {
    DessinerUnCours(p, Bloc->CoursA(1), r, etat);
    return;
  }
  if (tous) {
    for (int i = 1; i <= Bloc->NombreCours(); ++i) DessinerUnCours(p, Bloc->CoursA(i), r, etat);
    return;
  }
  for (int i = 1; i <= BoutonsBloc->NombreSelectionnes(); ++i) {
    const int pos = BoutonsBloc->PositionSelectionnee(i);
    // Stored positions are checked against the block, so one beyond its present count is passed
    // over.
    if (pos >= 1 && pos <= Bloc->NombreCours()) DessinerUnCours(p, Bloc->CoursA(pos), r, etat);
  }
}

TColor TBlocShape::CouleurFond(std::uint32_t cours) const {
  // Just these two kinds take a site or subject colour.
  if (GenreValeur != GenreBlocCours && GenreValeur != GenreBlocGrilleSemaine) return GrisFiltreCarte;
  TNetBase* base = BaseCarte();
  if (base == nullptr) return GrisFiltreCarte;
  TContexteGrilles* ctx = ContexteCarte();
  // Folds the resource kind into the three the preference knows: 0 and 1 stay, 2 and 3 both become
  // 2. Higher kinds are ruled out by the test below.
  const std::uint8_t genreSite = GenreRessource == 0 ? 0 : GenreRessource == 1 ? 1 : 2;
  if (ctx != nullptr && TSite::Nombre(base) > 0 && GenreRessource <= 3 &&
      ctx->GetPreferences().CouleurParSite(genreSite)) {
    TypeCours article;
    // The course's own site comes before those of its rooms.
    if (TCours::Lire(base, cours, article) && article.Site != 0) return TSite::CouleurSite(base, article.Site);
    std::uint32_t site = 0;
    for (std::uint32_t salle : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
             base, cours, GenreSalle, Bloc != nullptr ? Bloc->Domaine() : TypeDomaineHebdomadaire{})) {
      const std::uint32_t s = TAccesSalles::GetSite(base, salle);
      // Keeps the smallest non-zero site, so the colour does not depend on the order of the rooms:
      // sites 4, 0 and 2 give 2.
      if (s != 0 && (site == 0 || s < site)) site = s;
    }
    // Silver marks a course without a known site; it does not fall back to the subject's colour.
    return site != 0 ? TSite::CouleurSite(base, site) : ArgentCarte;
  }
  return TMatiere::GetCouleur(base, TCours::GetMatiere(base, cours));
}

void TBlocShape::DessinerUnCours(QPainter& p, std::uint32_t cours, const TRect& rectangle, const TPeinture& etat) {
  // Leaves before the save and the contents table, so nothing has to be undone on this path.
  if (GenreValeur == GenreBlocAbsences) {
    DessinerCoursAbsences(p, cours, rectangle, etat);
    return;
  }
  // Cleared so that the filter test below cannot see the subject of the course drawn before.
  MatiereAffichee = 0;
  // This save and the contents table are undone at the end of the method. A return added between
  // the two would leave both open.
  p.save();
  CreerTableContenu();
  if (etat.Contexte != nullptr) etat.Contexte->NomRegroupement.clear();
  const bool marque = EstCoursMarque(cours);
  // The measure depends on the mark: it yields the margin, the frame and the line height, which
  // the rectangle and the number of lines are then built on.
  const cartes::TMesureCours m = cartes::MesurerCours(LargeurCadre, marque, etat.HauteurPolice);
  const cartes::TRectangleCours rc =
      cartes::RectangleDuCours(EntreeRectangle(cours, m.Marge, etat), rectangle);
  const TRect r = rc.Rectangle;
  int lignesDisponibles = cartes::NombreLignes(m, rc.HauteurUtile);
  TLignesCoursCarte lignes;
  TColor fond;
  Grisee = 0;
  if (Famille == 1) {
    RemplirContenuConseil(*this, cours, lignesDisponibles, lignes);
    fond = etat.Contexte != nullptr ? etat.Contexte->GetConseils().CouleurConseilCours(cours) : GrisFiltreCarte;
  } else {
    // An occupation card shows one line at most, and none if there is no room for it.
    if (GenreValeur == GenreBlocOccupationConseil) lignesDisponibles = std::min(lignesDisponibles, 1);
    // Must come before the filter test, which reads the subject this prepares.
    PreparerContenu(*this, cours, GenreRessource, RessourceAffichee, lignesDisponibles, lignes);
    if (Bloc != nullptr && Bloc->EstFiltre(MatiereAffichee)) {
      fond = GrisFiltreCarte;
      // A filtered course turns into a bare grey area without text, pictures or frame. If it is
      // marked, it keeps them on the grey ground, so a selection stays visible through a filter.
      Grisee = marque ? 0 : 1;
    } else {
      fond = CouleurFond(cours);
    }
  }
  Remplir(p, r, fond);
  bool suite = true;
  if (Grisee == 0) {
    p.save();  // the lines leave the canvas as they found it
    PlacerLignes(*this, p, r, m.Marge, m.HauteurLigneTexte, lignes);
    DessinerEtatSemaine(*this, p, lignes);
    DessinerLignes(*this, p, fond, lignes);
    p.restore();
    // False for a father course, which then gets neither its number nor a frame.
    suite = DessinerImages(p, cours, r, m.Marge, etat);
    if (suite) {
      if (etat.Contexte != nullptr && etat.Contexte->GetShell().AfficherNumerosCours()) {
        p.save();
        p.setFont(PoliceKit("Arial", 7));
        p.setPen(VersQColor(BleuNumeroCarte));
        // A band 12 pixels high just above the bottom margin: with a bottom of 100 and a margin of
        // 3 it runs from 85 to 97.
        const TRect bande{r.Left + m.Marge, r.Bottom - m.Marge - 12, r.Right - m.Marge, r.Bottom - m.Marge};
        DessinerTexte(p, bande, QString("#%1").arg(cours), DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
        p.restore();
      }
      DessinerCadre(p, cours, marque, m.Cadre, r, etat);
    }
  }
  // A father course stops before putting the parts, the table and the colours back: they are
  // put back all the same, so that nothing of one course leaks into the next.
  PartiesAffichees.Vider();
  LibererTableContenu();
  p.restore();
}

// Returns false for a father course alone, which tells DessinerUnCours to stop there. The
// occupation card leaves early with true, so its frame is still drawn.
bool TBlocShape::DessinerImages(QPainter& p, std::uint32_t cours, const TRect& r, int marge, const TPeinture& etat) {
  TNetBase* base = etat.Base;
  if (base == nullptr) return true;
  const int ecart = marge + 2;
  // Places a picture by its own width: with a right edge of 100, an offset of 5 and 16 pixels of
  // width, it starts at 79. Null pictures are passed over.
  const auto enHautADroite = [&](const QImage& image) {
    if (!image.isNull()) p.drawImage(r.Right - ecart - image.width(), r.Top + ecart, image);
  };
  const auto enHautAGauche = [&](const QImage& image) {
    if (!image.isNull()) p.drawImage(r.Left + ecart, r.Top + ecart, image);
  };
  if (GenreValeur == GenreBlocOccupationConseil) {
    if (etat.Contexte != nullptr && etat.Contexte->GetConseils().CoursConcerneParConseilCourant(cours)) {
      const std::string nom = etat.Contexte->GetConseils().ImageConseilCourant();
      if (!nom.empty()) enHautADroite(ImageCarte(nom));
    }
    return true;
  }
  const std::uint8_t parente = TCours::GetParente(base, cours);
  const bool complexe = etat.ContexteGrille == ContexteGrilleComplexe;
  const std::uint32_t pere = parente == PC_CoursFils ? TCours::GetCoursPere(base, cours) : 0;
  if (parente == PC_CoursFils && complexe) {
    // In this grid a child shows the anchor, under this condition, in the corner where other
    // courses show their lock; its own lock is not drawn.
    if (TCours::GetCoursFilsVolatiles(base, pere) == 0 && etat.Zoom != nullptr) enHautADroite(etat.Zoom->AncrePourGrille);
  } else {
    // States other than 1 and 2 show no lock.
    const std::uint8_t verrou = TCours::GetEtat(base, cours);
    if (verrou == 1) enHautADroite(ImageCarte("VerrouRougePetit"));
    if (verrou == 2) enHautADroite(ImageCarte("VerrouVertPetit"));
  }
  // Placed after the lock, so a father still shows its own.
  if (parente == PC_CoursPere) return false;
  if (etat.EmploiDuTemps && !complexe) {
    if (parente == PC_CoursFils) {
      TypeCours a;
      // The lowest bit of the father's InfosCours picks the picture; a father that cannot be read
      // gives the plain one.
      const bool malPrecise = TCours::Lire(base, pere, a) && (a.InfosCours & 1u) != 0;
      enHautAGauche(ImageCarte(malPrecise ? "CoursPersoFilsMalPrecise" : "CoursPersoFils"));
    } else if (TCours::EstCoEnseignement(base, cours)) {
      enHautAGauche(ImageCarte("CoursCoEnseignement"));
    }
  }
  return true;
}

void TBlocShape::DessinerCadre(QPainter& p, std::uint32_t cours, bool marque, int f, TRect r,
                               const TPeinture& etat) {
  if (GenreValeur == GenreBlocOccupationConseil || etat.ChoixMatiere) {
    // No edge is painted here, but the rectangle still shrinks by f, so the coloured frame starts
    // inside it.
    r = {r.Left + f, r.Top + f, r.Right - f, r.Bottom - f};
  } else {
    DessinerCadre3D(p, r, BlancCarte, NoirCarte, marque || etat.TablePermutation ? f : 1);
  }
  // EmploiDuTemps guarantees a zoom grid, so EnCours can be read.
  const bool recherche = etat.EmploiDuTemps && !etat.Zoom->EnCours;
  // An unmarked course goes on just while the grid is idle and a permutation table exists, since
  // it may then be permutable.
  if (!marque && !(etat.TablePermutation && recherche)) return;
  if (GenreValeur == GenreBlocOccupationConseil) {
    Encadrer(p, r, JauneConseilCarte, LargeurCadre);
    return;
  }
  TypeDiagnostics premier, second;
  bool permutable = false;
  TNetBase* base = etat.Base;
  if (etat.TablePermutation && base != nullptr && base->Contexte() != nullptr)
    permutable = InfosPermutable(*base->Contexte(), base->GetNumero(), cours, &premier, &second);
  const bool avecCauses = permutable && (!premier.EstVide() || !second.EstVide());
  // The first match wins. A permutable source stays green even with causes against it. A
  // permutable course that is neither source nor target is white without causes; with them it is
  // yellow in the zoom window outside permutation mode, and cyan elsewhere.
  TColor couleur;
  const bool fils = base != nullptr && TCours::GetParente(base, cours) == PC_CoursFils;
  if (fils && !permutable)
    couleur = clHighlight;
  else if (etat.Zoom != nullptr && cours == etat.Zoom->CoursSourcePermutation())
    couleur = VertSourceCarte;
  else if (etat.Zoom != nullptr && cours == etat.Zoom->CoursCiblePermutation())
    couleur = RougeCibleCarte;
  else if (permutable)
    couleur = !avecCauses ? BlancCarte
              : (etat.FenetreZoom && !etat.Zoom->ModePermutation()) ? JauneConseilCarte
                                                                        : CyanCausesCarte;
  else
    couleur = CouleurCadreSelection();
  // An unmarked course that turns out not to be permutable gets no coloured frame, whatever colour
  // was chosen above.
  if (!marque && !permutable) return;
  // Shrinks r, so the marks below are placed inside the coloured frame.
  Encadrer(p, r, couleur, LargeurCadre);
  if (avecCauses) {
    // Lets the layout measure a picture by name without painting it, through the same cache that
    // serves the drawing.
    const auto taille = [](const std::string& nom) {
      const QImage i = ImageCarte(nom);
      return std::pair<int, int>{i.width(), i.height()};
    };
    const cartes::TBandeMarques bande =
        cartes::PlacerMarques(r, LargeurCadre, premier.Bits, second.Bits, taille);
    // Filled with the frame's colour, so the band reads as a thicker part of the frame.
    Remplir(p, bande.Bande, couleur);
    TContexteApplication* ctxApp = base != nullptr ? base->Contexte() : nullptr;
    for (const cartes::TMarquePlacee& mq : bande.Marques) {
      const TRect zone = mq.Rectangle;
      switch (mq.Marque.Genre) {
        case cartes::TGenreMarque::Image:
          p.drawImage(zone.Left, zone.Top, ImageCarte(mq.Marque.Image));
          break;
        case cartes::TGenreMarque::CarreVert:
          // The three square colours come from the application context; without it the square
          // keeps the band's colour.
          if (ctxApp) Remplir(p, zone, CouleurTypeDispoVert(*ctxApp));
          break;
        case cartes::TGenreMarque::CarreOrange:
          if (ctxApp) Remplir(p, zone, CouleurTypeDispoOrange(*ctxApp));
          break;
        case cartes::TGenreMarque::CarreRouge:
          if (ctxApp) Remplir(p, zone, CouleurTypeDispoRouge(*ctxApp));
          break;
        case cartes::TGenreMarque::Aucune:
          break;
      }
    }
    // The inner edge then surrounds what the band leaves free.
    r = bande.Reste;
  }
  // Black and white are swapped compared with the outer edge, so the inside looks sunken.
  DessinerCadre3D(p, r, NoirCarte, BlancCarte, f);
}

void TBlocShape::DessinerCadreCible(QPainter& p, TRect r) {
  p.save();
  // At least 1, or the corner squares, sized by it, would vanish on very small cells.
  const int lc = std::max(LargeurCadre, 1);
  // Integer halves: a frame width of 4 insets by 5, 3 by 3, and 0 by 1.
  const int d = 2 * (LargeurCadre / 2) + 1;
  r = {r.Left + d, r.Top + d, r.Right - d, r.Bottom - d};
  QPen stylo(VersQColor(AquaCarte));
  stylo.setWidth(lc);
  stylo.setCapStyle(Qt::FlatCap);
  p.setPen(stylo);
  // The sides stop two pen widths short of the corners, leaving room for the squares. The flat cap
  // matters here, since a square cap would run into that gap.
  const int c = 2 * lc;
  // Right and bottom are excluded: their lines run on the last column and row.
  const int droite = r.Right - 1, bas = r.Bottom - 1;
  p.drawLine(r.Left + c, r.Top, droite - c, r.Top);
  p.drawLine(r.Left + c, bas, droite - c, bas);
  p.drawLine(r.Left, r.Top + c, r.Left, bas - c);
  p.drawLine(droite, r.Top + c, droite, bas - c);
  const int d2 = LargeurCadre / 2;
  r = {r.Left + d2, r.Top + d2, r.Right - d2, r.Bottom - d2};
  // The squares are centred on the corners of the inset rectangle, with 1 taken off right and
  // bottom because those edges are excluded.
  for (const auto& [x, y] : {std::pair{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Left, r.Bottom - 1},
                             {r.Right - 1, r.Bottom - 1}})
    p.fillRect(x - lc / 2, y - lc / 2, lc, lc, VersQColor(BleuCarte));
  p.setPen(QPen(VersQColor(BleuCarte), 1));
  HachurerRectangle(p, r, 4, BleuCarte, BleuCarte);
  p.restore();
}

void TBlocShape::DessinerCadreFantome(QPainter& p, TRect r, const TPeinture& etat) {
  if (EnDeplacementValeur != 0) return;  // the drag redraws the ghost
  // On the planning the buttons come first and the ghost frames what they leave.
  if (etat.Planning) DessinerZoneBoutons(p, r);
  const int d = LargeurCadre / 2 + 1;
  r = {r.Left + d, r.Top + d, r.Right - d, r.Bottom - d};
  const bool recherche = etat.EmploiDuTemps && !etat.Zoom->EnCours;
  Encadrer(p, r, etat.TablePermutation && recherche ? OrFantomeCarte : CouleurCadreFantome(), LargeurCadre);
  // The first frame has shrunk r, so this white line lies just inside the coloured one.
  Encadrer(p, r, BlancCarte, 1);
}

// --- The absence grid ----------------------------------------------------------------------

void TBlocShape::DessinerFondAbsences(QPainter& p, TRect& r, const TPeinture& etat) {
  if (Bloc == nullptr || etat.Zoom == nullptr || etat.Contexte == nullptr) return;
  IAbsencesGrilles& abs = etat.Contexte->GetAbsences();
  // The length of one time step along the card: a row height when time runs down, a column width
  // when it runs across.
  const int h = etat.Geometrie.EnColonnes ? etat.Geometrie.HauteurLigne : etat.Geometrie.LargeurColonne;
  for (std::uint32_t i = 0; i < Bloc->Duree; ++i) {
    std::uint32_t couleur = 0;
    // A step without an absence takes the grid's blank colour.
    if (!abs.CouleurAbsence(etat.Zoom, Bloc->Place + i, couleur)) couleur = abs.CouleurVide(etat.Zoom);
    // With steps of 20 pixels, step 2 covers 40 to 60 from the start of the card.
    const int a = static_cast<int>(i) * h;
    const TRect bande = etat.Geometrie.EnColonnes ? TRect{r.Left, r.Top + a, r.Right, r.Top + a + h}
                                                  : TRect{r.Left + a, r.Top, r.Left + a + h, r.Bottom};
    Remplir(p, bande, couleur);
  }
  // Drawn after the bands, which would otherwise cover the buttons, and r shrinks for the courses
  // that follow.
  if (Bloc->NombreCours() > 1) DessinerZoneBoutons(p, r);
}

void TBlocShape::DessinerCoursAbsences(QPainter& p, std::uint32_t cours, const TRect& r, const TPeinture& etat) {
  if (etat.ContexteGrille != ContexteGrilleAbsences || etat.Base == nullptr || etat.Contexte == nullptr ||
      Bloc == nullptr)
    return;
  TNetBase* base = etat.Base;
  IAbsencesGrilles& abs = etat.Contexte->GetAbsences();
  TypeCours article;
  if (!TCours::Lire(base, cours, article)) return;
  const std::int64_t debutCours = TCours::GetPlaceDe(base, article);
  // Keeps the part of the course that lies on this card. A card of 6 steps from place 10 and a
  // course of 5 steps from place 8 give 10 to 13, the end excluded; steps 13, 14 and 15 are
  // hatched below.
  const std::int64_t debut = std::max<std::int64_t>(Bloc->Place, debutCours);
  const std::int64_t fin = std::min<std::int64_t>(Bloc->Place + Bloc->Duree, debutCours + article.Duree);
  const bool colonnes = etat.Geometrie.EnColonnes;
  const int h = colonnes ? etat.Geometrie.HauteurLigne : etat.Geometrie.LargeurColonne;
  // Turns a place of the week into its band on the card, counted from the card's first place.
  const auto rangee = [&](std::int64_t place) {
    const int a = static_cast<int>(place - Bloc->Place) * h;
    return colonnes ? TRect{r.Left, r.Top + a, r.Right, r.Top + a + h} : TRect{r.Left + a, r.Top, r.Left + a + h, r.Bottom};
  };
  for (std::int64_t pl = Bloc->Place; pl < Bloc->Place + Bloc->Duree; ++pl)
    if (pl < debut || pl >= fin) HachurerNoir(p, rangee(pl));
  const TColor vide = abs.CouleurVide(etat.Zoom);
  const TColor contraste = CouleurTexteContrastee(vide);
  const std::uint8_t drapeaux = abs.DrapeauxCours(etat.Zoom, cours);
  // Cancelled needs bit 2 or 3 set and bit 0 clear: 0x04 counts as cancelled, 0x05 does not.
  const bool annule = (drapeaux & 0x0C) != 0 && (drapeaux & 1) == 0;
  // Writes a tag centred in its zone, 6 pixels wider than the text and cut to the zone. In a zone
  // 100 wide, a text of 40 gives a tag of 46 starting at 27.
  const auto ecrire = [&](const TRect& zone, const QString& texte, TColor fondTexte, TColor couleurTexte) {
    p.save();
    QFontMetrics fm(p.font());
    const int l = std::min(zone.Largeur(), fm.horizontalAdvance(texte) + 6);
    const int ht = std::min(zone.Hauteur(), fm.height());
    const TRect t{zone.Left + (zone.Largeur() - l) / 2, zone.Top + (zone.Hauteur() - ht) / 2,
                  zone.Left + (zone.Largeur() - l) / 2 + l, zone.Top + (zone.Hauteur() - ht) / 2 + ht};
    p.setBrush(VersQColor(fondTexte));
    p.setPen(VersQColor(couleurTexte));
    DessinerTexteCellule(p, t, 0, 0, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    p.restore();
  };
  const QString matiere = QString::fromStdString(TMatiere::LibelleDe(base, article.Matiere));
  // The resources line: the course's resources of the genres the absence display names.
  std::string ligne;
  // Built once before the loop, as the line is the same for the whole course.
  if (abs.GenreAvecLigneRessources(GenreRessource)) {
    TLibellesRessources libelles(base);
    for (std::uint8_t genre : abs.GenresLigneRessources())
      for (std::uint32_t r : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre,
                                                                                           Bloc->Domaine())) {
        if (!ligne.empty()) ligne += ", ";
        ligne += libelles.LibelleRessource(genre, r, 3, 3);
      }
  }
  const QString ressources = QString::fromStdString(ligne);
  const int taillePolice = std::max(1, p.font().pointSize());
  int i = 0;
  // i counts from the first visible step of the course, not from its real start, so a course begun
  // before the card still gets its tags.
  for (std::int64_t pl = debut; pl < fin; ++pl, ++i) {
    const TRect z = rangee(pl);
    const std::int32_t valeur = abs.ValeurAbsence(etat.Zoom, static_cast<std::uint32_t>(pl));
    // Starts at the blank colour because the result of the call below is not tested.
    std::uint32_t couleurAbsence = vide;
    abs.CouleurAbsence(etat.Zoom, static_cast<std::uint32_t>(pl), couleurAbsence);
    // With this status the steps are not filled: the ground painted earlier stays, and just the
    // first two steps carry a tag.
    if (article.StatutCours == 2) {
      if (i == 0)
        ecrire(z, QString::fromStdString(abs.TexteEtiquetteSemaineCours(cours, Bloc->Domaine())), BlancCarte,
               BleuCarte);
      if (i == 1 && article.Matiere != 0) ecrire(z, matiere, couleurAbsence, BleuCarte);
    } else if (valeur == -1) {
      p.save();
      HachurerRectangle(p, z, 4, RougeCibleCarte, CouleurTexteContrastee(RougeCibleCarte));
      p.restore();
    } else if (!annule) {
      Remplir(p, z, couleurAbsence);
      // 0 leaves the step to the subject and resources tags. The codes -1 to -5 choose a fixed
      // text or the picture, and another value is read as a resource number whose label is
      // written.
      const std::int32_t couverture = abs.ValeurCouverture(etat.Zoom, static_cast<std::uint32_t>(pl), cours);
      if (couverture == -4) {
        const QImage& image = *ImageRemplacement();
        p.drawImage(z.Left + (z.Largeur() - image.width()) / 2, z.Top + (z.Hauteur() - image.height()) / 2, image);
        std::string t;
        TraduireCle("FicBlocsR", t);
        p.setPen(VersQColor(NoirCarte));
        DessinerTexte(p, z, QString::fromStdString(t), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      } else if (couverture != 0) {
        std::string t;
        if (couverture == -1) t = "XXXXX";
        else if (couverture == -2) TraduireCle("FicBlocsPermanence", t);
        else if (couverture == -3) TraduireCle("FicBlocsMaintenu", t);
        else if (couverture == -5) TraduireCle("FicBlocsAucun", t);
        else t = TLibellesRessources(base).LibelleRessource(0, static_cast<std::uint32_t>(couverture), 3, 3);
        ecrire(z, QString::fromStdString(t), couleurAbsence, CouleurTexteContrastee(couleurAbsence));
      } else if (i == 0) {
        const TColor cm = TMatiere::GetCouleur(base, article.Matiere);
        // Two stacked tags need a height of at least 3.5 times the font size: 28 pixels for a font
        // of 8.
        const bool haute = z.Hauteur() * 2 >= 7 * taillePolice;
        // A one-step course has no second step for its resources, so they share the first if it is
        // high enough. A longer course writes them on its second step.
        if (article.Duree <= 1 && haute && !ressources.isEmpty()) {
          const int milieu = z.Top + z.Hauteur() / 2;
          ecrire({z.Left, z.Top, z.Right, milieu}, matiere, cm, CouleurTexteContrastee(cm));
          ecrire({z.Left, milieu, z.Right, z.Bottom}, ressources, couleurAbsence, contraste);
        } else {
          ecrire(z, matiere, cm, CouleurTexteContrastee(cm));
        }
      } else if (i == 1 && !ressources.isEmpty()) {
        ecrire(z, ressources, couleurAbsence, contraste);
      }
    } else {
      // A cancelled course spreads its tags over three steps: the notice, the subject, the
      // resources. A course showing two steps therefore leaves out its resources.
      Remplir(p, z, couleurAbsence);
      std::string t;
      if (i == 0) {
        TraduireCle("FicBlocsAnnule", t);
        ecrire(z, QString::fromStdString(t), BlancCarte, RougeCibleCarte);
      } else if (i == 1) {
        ecrire(z, matiere, couleurAbsence, contraste);
      } else if (i == 2 && !ressources.isEmpty()) {
        ecrire(z, ressources, couleurAbsence, contraste);
      }
    }
  }
  // Skipped when the course does not overlap the card. Taking left and top from the first band and
  // right and bottom from the last covers both directions of time.
  if (debut < fin) {
    TRect tout = rangee(debut);
    const TRect dernier = rangee(fin - 1);
    tout.Right = dernier.Right;
    tout.Bottom = dernier.Bottom;
    if (TCours::EstCoEnseignement(base, cours)) p.drawImage(tout.Left + 2, tout.Top + 2, ImageCarte("CoursCoEnseignement"));
    DessinerCadre3D(p, tout, BlancCarte, NoirCarte, 2);
  }
}

// --- The course under a point ------------------------------------------------------------------

std::uint32_t TBlocShape::CoursSousPoint(const QPoint& point) const {
  // Works the rectangles out afresh instead of keeping those of the last paint, filling just the
  // fields of TPeinture that EntreeRectangle reads. Returns 0 when no course is hit.
  if (Bloc == nullptr) return 0;
  TPeinture etat;
  etat.Base = BaseCarte();
  etat.Contexte = ContexteCarte();
  etat.Zoom = GrilleZoom();
  etat.ContexteGrille = Bloc->GenreGrille();
  etat.Planning = etat.ContexteGrille == ContextePlanningConseils;
  etat.EmploiDuTemps = EstGrilleEmploiDuTemps(etat.Zoom, etat.ContexteGrille);
  if (Bloc->Grille != nullptr)
    etat.Geometrie = {Bloc->Grille->CadrePrioritaire() == ssVertical, Bloc->Grille->ColWidth(),
                      Bloc->Grille->RowHeight()};
  cartes::TRectCarte client{0, 0, width(), height()};
  if (Bloc->NombreCours() > 1) {
    // The buttons lie on the left when time runs down and at the top otherwise. A press there must
    // not reach a course, so their area is taken off.
    if (etat.Geometrie.EnColonnes) client.Left = std::max(client.Left, BoutonsBloc->Zone.Right);
    else client.Top = std::max(client.Top, BoutonsBloc->Zone.Bottom);
  }
  // Tests the courses of the block whether or not they are drawn; where rectangles overlap, the
  // lowest position wins.
  for (int i = 1; i <= Bloc->NombreCours(); ++i) {
    const std::uint32_t cours = Bloc->CoursA(i);
    cartes::TEntreeRectangleCours e = EntreeRectangle(cours, 0, etat);
    e.SousPoint = true;
    if (!etat.Geometrie.EnColonnes) e.GrilleEmploiDuTemps = false;  // halves split whenever fortnight 2
    if (cartes::RectangleDuCours(e, client).Rectangle.Contient(point.x(), point.y())) return cours;
  }
  return 0;
}

}  // namespace brevanor
