/*
 * Paints the cells of a timetable grid in layers: availability background, colour of the picked
 * course, counts from its sheet, room-group numbers, then break and day lines. DessinerCellule is
 * the entry for a cell and hands the weekly planning to DessinerCellulePlanning, where a cell
 * stands for one week instead of two fortnight halves. Both read the base's grid values and the
 * yearly occupation of a resource through two caches, filled on first use and kept until
 * FinDePassage, which must run before the underlying data is painted anew. TEvaluationCoursMoteur
 * turns the engine's tables into answers per place, and absent tables simply leave a place without
 * causes. The striping and number helpers at the end serve both painters.
 */
#include "ui/grid/DessinCellules.h"

#include <QPainter>
#include <algorithm>

#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "engine/verifier/PausesGrille.h"
#include "model/courses/Cours.h"
#include "model/reference/TypesDispo.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/models/CouleursCellules.h"
#include "ui/kit/Skin.h"
#include "ui/kit/lists/Cellules.h"
#include "containers/TableauDomaine.h"

namespace brevanor {

// ---- The engine's evaluation -----------------------------------------------------------------

bool TEvaluationCoursMoteur::PlaceAutorisee(std::uint32_t place, TMotSemaines semaines) const {
  // Without values, or for a place past their end, the answer is yes, so the painter does not
  // apply the extra shrink that marks a refused place.
  return Valeurs == nullptr || place >= Valeurs->NombrePlaces() || Valeurs->EstLibreSurSemaines(semaines, place);
}

// A missing diagnostics object or a place past its last case gives an empty set of causes, the
// same result as a place with nothing against it.
TypeDiagnostics TEvaluationCoursMoteur::Causes(std::uint32_t place, TMotSemaines semaines) const {
  if (Principaux == nullptr || place >= Principaux->NombreCases()) return {};
  return Principaux->CausesDeLaPlace(semaines, place, TableCours);
}

// Differs from Causes only in the table it reads, TableCoursSeul instead of TableCours.
TypeDiagnostics TEvaluationCoursMoteur::CausesCoursSeul(std::uint32_t place, TMotSemaines semaines) const {
  if (Principaux == nullptr || place >= Principaux->NombreCases()) return {};
  return Principaux->CausesDeLaPlace(semaines, place, TableCoursSeul);
}

TypeDiagnostics TEvaluationCoursMoteur::CausesRessource(std::uint8_t genre, std::uint32_t ressource, std::uint32_t place,
                                                        TMotSemaines semaines) const {
  // The bound is tested before the lookup, as in the other queries. Since the lookup moves a
  // cursor inside the diagnostics, this const method does change the object behind the pointer,
  // which therefore must not be one declared const.
  if (Principaux == nullptr || place >= Principaux->NombreCases()) return {};
  // The lookup only moves the diagnostics' cursor on their resource tables.
  return const_cast<TDiagnostics*>(Principaux)->CausesDeLaPlacePourRessource(genre, ressource, semaines, place);
}

TypeDiagnostics TEvaluationCoursMoteur::CausesComplementaires(std::uint32_t place, TMotSemaines semaines) const {
  if (Complementaires == nullptr || place >= Complementaires->NombreCases()) return {};
  return Complementaires->CausesDeLaPlace(semaines, place, TableCours);
}

// ---- What a paint pass reads once ------------------------------------------------------------

struct TPeintreCellules::TOccupationAnnuelle {
  // Stays false when the base, its context or the course source is missing. Annuel is then null
  // and Simple unfilled, so readers test this flag before touching either.
  bool Valide = false;
  std::unique_ptr<TZoKAnnuelRessource> Annuel;
  TypeZOKRessource Simple;  // week A and B
};

// The grid values a pass reads for each of its cells.
struct TPeintreCellules::TValeursPassage {
  TGrilleSemaine Grille;
  TPausesGrille Pauses;
  // Week masks of the first and second fortnight half, one bit per week. A zero mask means that
  // the half has no week in this grid.
  TMotSemaines Q1 = 0, Q2 = 0;
};

namespace {


void cellulesRemplir(QPainter& p, const TRectCellule& r, TColor couleur) {
  if (r.Vide()) return;
  p.fillRect(VersQRect(r), VersQColor(couleur));
}

// clNone means no line at all. The flat cap ends the stroke exactly at its end points, where Qt's
// default square cap would run half a pen width further, into the next cell. The pen stays
// changed, so the painters restore it at their end.
void cellulesTracer(QPainter& p, const TTrait& t) {
  if (t.Couleur == clNone) return;
  QPen stylo(VersQColor(t.Couleur));
  stylo.setWidth(t.Epaisseur);
  stylo.setCapStyle(Qt::FlatCap);
  p.setPen(stylo);
  p.drawLine(t.X1, t.Y1, t.X2, t.Y2);
}

// Each line returned by LignesHachures carries the index of its colour in `couleurs`. Colours
// equal to clNone are reported to it as absent. `n` may not exceed 5, the size of `presentes`. The
// save and restore keep the pen changes inside this function.
void cellulesHachurer(QPainter& canvas, const TRect& r, int periode, int decalageLigne, int decalageColonne, int debut,
                    int ligne, int colonne, const TColor* couleurs, int n) {
  bool presentes[5] = {};
  for (int k = 0; k < n; ++k) presentes[k] = couleurs[k] != clNone;
  const auto lignes =
      LignesHachures(r, periode, decalageLigne, decalageColonne, debut, ligne, colonne, n, presentes);
  canvas.save();
  for (const TLigneHachure& l : lignes) {
    QPen stylo(VersQColor(couleurs[l.Couleur]));
    stylo.setWidth(1);
    canvas.setPen(stylo);
    canvas.drawLine(l.X1, l.Y1, l.X2, l.Y2);
  }
  canvas.restore();
}

TMotSemaines cellulesQuinzaine(const TPeintreCellules::TValeursPassage& v, int demi) { return demi == 0 ? v.Q1 : v.Q2; }

}  // namespace

TPeintreCellules::TPeintreCellules(TCustomGrilleZoom& grille) : Grille(grille) {}
// Defined here, where the two nested structs are complete, because destroying the owning pointers
// to them needs their full definition.
TPeintreCellules::~TPeintreCellules() = default;

// Cache entries are keyed by the address of a day object. Kept after the days are rebuilt, they
// could be matched to another day at the same address, and kept after an edit they would show old
// occupation.
void TPeintreCellules::FinDePassage() {
  Cache.clear();
  Passage.reset();
}

// The base counts only on the first call of a pass; later calls return the stored values whatever
// base is given. The base and its context are dereferenced untested, so callers check both first.
// The reference holds until FinDePassage.
const TPeintreCellules::TValeursPassage& TPeintreCellules::ValeursPassage(TNetBase* base) {
  if (Passage) return *Passage;
  Passage = std::make_unique<TValeursPassage>();
  Passage->Grille = GrilleDeBase(base);
  Passage->Pauses = PausesGrille(*base->Contexte(), base->GetNumero());
  Passage->Q1 = MotDe(DomaineFrequence(Passage->Grille, 1));
  Passage->Q2 = MotDe(DomaineFrequence(Passage->Grille, 2));
  return *Passage;
}

const TPeintreCellules::TOccupationAnnuelle& TPeintreCellules::OccupationAnnuelle(const TZoKJourneeRessource& journee) {
  // The entry is stored before the checks below, so a failure is remembered too: the other cells
  // of the same day get the invalid entry at once, without a new attempt until FinDePassage.
  auto& entree = Cache[&journee];
  if (entree) return *entree;
  entree = std::make_unique<TOccupationAnnuelle>();
  TNetBase* base = Grille.Base();
  if (base == nullptr || base->Contexte() == nullptr) return *entree;
  TSourceCoursBase* source = SourceCoursGrilles(base);
  if (source == nullptr) return *entree;
  const TGrilleSemaine& g = ValeursPassage(base).Grille;
  // One case for each step of each day: 5 days of 10 steps give 50 cases, numbered 0 to 49.
  // Readers index them by place, not by the position in the shown day.
  const std::uint32_t cases = g.NombreJours * g.PasParJour;
  const std::uint8_t genre = GenreGrilleVersGenreRessource(journee.GenreJournee());
  entree->Annuel = std::make_unique<TZoKAnnuelRessource>(*source, false, cases, source);
  entree->Annuel->Remplir(genre, journee.Ressource(), genre == 3, MotAnnee, 0, false);
  InitialiserSemaineSimple(entree->Simple, cases);
  const std::array<TMotSemaines, 3> frequences{MotDe(DomaineFrequence(g, 0)), MotDe(DomaineFrequence(g, 1)),
                                               MotDe(DomaineFrequence(g, 2))};
  // Folds the yearly table into the two-entry simple week, using the week masks of frequencies 0,
  // 1 and 2. Annuel must be filled before this, and Valide is set only once both forms are ready.
  entree->Annuel->FusionnerSemaineSimple(entree->Simple, MotAnnee, frequences);
  entree->Valide = true;
  ++Calculs;
  return *entree;
}

// Draws in numbered steps whose order matters, as each layer covers the previous one. `demis` is
// shrunk and `couleurs` replaced on the way, so the later steps work with the geometry and colours
// left by step 4.
void TPeintreCellules::DessinerCellule(QPainter& canvas, int col, int row, const TRect& rect) {
  if (Grille.GenreContexte() == ContextePlanningHebdomadaire) {
    DessinerCellulePlanning(canvas, col, row, rect);
    return;
  }
  const bool enColonnes = Grille.JourneesEnColonnes();
  // `ligne` picks the day and `indice` the step within its visible range. Which of them is the
  // column depends on the orientation, and the rest of the method uses only these two.
  const int ligne = enColonnes ? col : row;
  const int indice = enColonnes ? row : col;
  const TColor couleurGrille = Grille.GrilleColor();
  if (ligne < 0 || ligne >= Grille.NombreJournees()) {
    cellulesRemplir(canvas, rect, couleurGrille);
    return;
  }
  TZoKJourneeRessource& journee = *Grille.Journee(ligne);
  TNetBase* base = Grille.Base();
  TContexteGrilles* contexteGrilles = ContexteGrilles();
  if (base == nullptr || base->Contexte() == nullptr || contexteGrilles == nullptr) {
    cellulesRemplir(canvas, rect, couleurGrille);
    return;
  }
  TContexteApplication& application = *base->Contexte();
  const TValeursPassage& v = ValeursPassage(base);
  // The floor of 1 keeps the modulo below from dividing by zero on an empty grid. With 10 steps
  // per day, a visible range starting at place 20 and indice 3, the place is 23 and the step in
  // the day is 3.
  const std::uint32_t pasParJour = std::max<std::uint32_t>(v.Grille.PasParJour, 1);
  const std::uint32_t place =
      static_cast<std::uint32_t>(journee.PremierePlace(journee.IndicePlage) + indice);
  const std::uint32_t pas = place % pasParJour;
  // 0 is the first half, 1 the second and 2 both; larger values are brought down to 2.
  const std::uint8_t quinzaine = journee.Quinzaine() > 2 ? 2 : journee.Quinzaine();
  const bool contexteSemaine = Grille.GenreContexte() == ContexteGrilleSemaine;

  // 1. Halves.
  TDemisCellule demis = DemisCellule(rect, quinzaine, enColonnes);
  const QPen styloSauve = canvas.pen();

  // 2. Flags and values of each half.
  std::uint32_t indicateurs[2] = {0, 0}, valeurs[2] = {0, 0};
  // In occupation mode nothing is read, so the flags and values stay 0 and the background colours
  // are derived from empty flags.
  if (!Grille.ModeOccupation()) {
    if (Grille.ModeGroupeDeSalles()) {
      const TOccupationAnnuelle& o = OccupationAnnuelle(journee);
      if (o.Valide && place < o.Simple[0].size()) {
        // When only one half has weeks, the other borrows its entry: with Q2 at 0, both indices
        // are 0 and both halves show the same value.
        const int premiere = v.Q1 != 0 ? 0 : 1, seconde = v.Q2 != 0 ? 1 : 0;
        DecomposerCaseSemaineSimple(o.Simple[premiere][place], valeurs[0], indicateurs[0]);
        DecomposerCaseSemaineSimple(o.Simple[seconde][place], valeurs[1], indicateurs[1]);
      }
    } else if (Grille.SelectionActive()) {
      const TOccupationAnnuelle& o = OccupationAnnuelle(journee);
      // Gathers the flags of every selected week into its half; `valeurs` stays 0. Each turn takes
      // the lowest remaining week of each half. With Q1 holding weeks 0 and 2, Q2 weeks 1 and 3,
      // and weeks 0 to 2 remaining, the first turn reads 0 then 1, the second reads 2 and the loop
      // ends.
      TMotSemaines restantes = contexteSemaine ? MotDe(Grille.SemainesAffichees()) : MotDe(journee.Semaines());
      while (o.Valide && restantes != 0) {
        for (int d = 0; d < 2; ++d) {
          const TMotSemaines q = restantes & cellulesQuinzaine(v, d);
          if (q == 0) continue;
          const int semaine = std::countr_zero(q);
          restantes &= ~MotSemaine(semaine);
          indicateurs[d] |= o.Annuel->IndicateursCase(semaine, place);
        }
        // Weeks belonging to neither half are never cleared from `restantes`; without this exit
        // they would keep the loop running for ever.
        if ((restantes & (v.Q1 | v.Q2)) == 0) break;
      }
    } else {
      // This table is indexed by the position in the shown day, unlike the yearly one, which takes
      // the place. Steps past its end keep zero flags.
      const auto& occupation = journee.Occupation();
      for (int d = 0; d < 2; ++d)
        if (static_cast<std::size_t>(indice) < occupation[d].size())
          DecomposerCaseSemaineSimple(occupation[d][indice], valeurs[d], indicateurs[d]);
    }
  }
  TColor couleurs[2] = {CouleurDispoDemi(application, indicateurs[0], couleurGrille),
                        CouleurDispoDemi(application, indicateurs[1], couleurGrille)};

  // 3. Background.
  const bool demiJourneeLibre = EstDansDemiJourneeLibre(v.Grille, place);
  // A holiday falls in one given week, so the week grid marks it only when exactly one week is
  // displayed.
  const bool ferie = contexteSemaine && Grille.SemainesAffichees().Compter() == 1 &&
                     JoursFeriesSousOccupation(base, place, Grille.SemainesAffichees());
  // The holiday wins over the free half-day, and both replace the availability colours, which are
  // painted only in the last branch.
  if (ferie) {
    cellulesRemplir(canvas, rect, couleurGrille);
    HachurerRectangle(canvas, rect, 4, CouleurNoire, CouleurBlanche);
  } else if (demiJourneeLibre) {
    cellulesRemplir(canvas, demis.Union(), couleurGrille);
    HachurerBandes3(canvas, demis.Union(), 12, contexteGrilles->DecalageLigneHachures,
                    contexteGrilles->DecalageColonneHachures, 0, row, col, CouleurNoire, clNone, clNone);
  } else {
    if (demis.Premiere) cellulesRemplir(canvas, *demis.Premiere, couleurs[0]);
    if (demis.Seconde) cellulesRemplir(canvas, *demis.Seconde, couleurs[1]);
  }

  // 4. The picked course.
  TypeFicheCours* fiche = Grille.FicheCours ? Grille.FicheCours : &contexteGrilles->FicheCours;
  TBloc* flottant = Grille.BlocFlottant();
  const TMotSemaines affichees = MotDe(Grille.SemainesAffichees());
  // Outside the week grid only the displayed weeks of the day's own half count. If none is left,
  // the picked course is not evaluated for this cell.
  const TMotSemaines semainesConcernees =
      contexteSemaine ? affichees
                      : affichees & (quinzaine == 2 ? (v.Q1 | v.Q2) : cellulesQuinzaine(v, quinzaine));
  // The course colours appear only while the floating block is visible, the sheet holds exactly
  // one course, and this day's resource takes part in it. Elements of the list are numbered from
  // 1.
  if (Evaluation != nullptr && flottant != nullptr && flottant->EstVisible() && fiche->Cours.GetNombreElements() == 1 &&
      semainesConcernees != 0 && journee.RessourceParticipeAuCours(fiche->Cours.Element(1))) {
    const std::uint32_t cours = fiche->Cours.Element(1);
    IAffichagesGrilles& affichages = contexteGrilles->GetAffichages();
    const bool planningOuvert = affichages.GrillePlanning() != nullptr;
    const auto moniteurs = ContexteKit() ? ContexteKit()->MoniteursEcran() : std::vector<TMoniteur>{};
    const bool ecran640 = !moniteurs.empty() && moniteurs.front().Zone.Largeur() == 640;
    const bool avecMarge = (planningOuvert && !ecran640) ||
                           (!planningOuvert && (affichages.GrilleZoomOuverte() || contexteSemaine));
    const TMargeCellule marge = MargeCellule(demis, avecMarge);
    // These setters act on the whole grid, not only on this cell, and nothing in this method sets
    // the former colours back.
    if (marge.LignesNoires) {
      Grille.SetLinesColor(0);
      Grille.SetLinesColorCadre(0);
    }
    // Shrinking the halves after the background is painted leaves the availability colour visible
    // as a frame around the course colour.
    if (demis.Premiere) *demis.Premiere = Reduire(*demis.Premiere, marge.Marge, marge.Marge);
    if (demis.Seconde) *demis.Seconde = Reduire(*demis.Seconde, marge.Marge, marge.Marge);

    TypeCours article;
    const bool lu = TCours::Lire(base, cours, article);
    // The week grid tests the displayed weeks whatever the course's own domain. Elsewhere only the
    // weeks common to both count, and a course that cannot be read has none.
    const TMotSemaines semainesCours = contexteSemaine ? affichees : (lu ? MotDe(article.DomaineCours) : 0) & affichees;
    int dx = 0, dy = 0;
    RetraitInterdit(demis, marge.Marge, dx, dy);
    const TMotSemaines semainesDemi[2] = {semainesCours & v.Q1, semainesCours & v.Q2};
    if (marge.Marge != 0) {
      // A refused place is drawn smaller still, by dx and dy. The week grid makes one test for all
      // its weeks and shrinks both halves together; the other grids test each half with its own
      // weeks, so one half can shrink alone.
      if (contexteSemaine) {
        if (!Evaluation->PlaceAutorisee(place, semainesCours)) {
          if (demis.Premiere) *demis.Premiere = Reduire(*demis.Premiere, dx, dy);
          if (demis.Seconde) *demis.Seconde = Reduire(*demis.Seconde, dx, dy);
        }
      } else {
        if (demis.Premiere && !Evaluation->PlaceAutorisee(place, semainesDemi[0]))
          *demis.Premiere = Reduire(*demis.Premiere, dx, dy);
        if (demis.Seconde && !Evaluation->PlaceAutorisee(place, semainesDemi[1]))
          *demis.Seconde = Reduire(*demis.Seconde, dx, dy);
      }
    }
    TColor couleursCours[2] = {couleurGrille, couleurGrille};
    bool marques[2] = {false, false};
    for (int d = 0; d < 2; ++d)
      couleursCours[d] = CouleurPlaceCours(Evaluation->Causes(place, semainesDemi[d]),
                                           Evaluation->CausesComplementaires(place, semainesDemi[d]), couleurGrille,
                                           marques[d]);
    // A half that is not drawn takes the colour of the other. The comparison below then sees equal
    // colours, and the texts of the later steps get a meaningful background colour to contrast
    // with.
    if (!demis.Premiere) couleursCours[0] = couleursCours[1];
    if (!demis.Seconde) couleursCours[1] = couleursCours[0];
    // A half carrying this flag keeps its availability colour and gets no course colour. One
    // flagged half is enough to force the separate fills, since a fill of the union would cover
    // it.
    const bool bit30 = ((indicateurs[0] | indicateurs[1]) & BitDispo30) != 0;
    const bool avecBord = marge.Marge != 0;
    if (couleursCours[0] != couleursCours[1] || bit30) {
      if (demis.Premiere && couleursCours[0] != couleurGrille && (indicateurs[0] & BitDispo30) == 0)
        cellulesRemplir(canvas, RectRemplissage(*demis.Premiere, avecBord), couleursCours[0]);
      if (demis.Seconde && couleursCours[1] != couleurGrille && (indicateurs[1] & BitDispo30) == 0)
        cellulesRemplir(canvas, RectRemplissage(*demis.Seconde, avecBord), couleursCours[1]);
    } else if (couleursCours[0] != couleurGrille) {
      // Equal colours are laid down in one fill of the union, instead of two fills separated by
      // the margins of the shrunken halves.
      cellulesRemplir(canvas, RectRemplissage(demis.Union(), avecBord), couleursCours[0]);
    }
    const std::uint8_t periode = lu ? article.Periode : 0;
    for (const TRectCellule& m : MarquesCellule(demis, marques[0], marques[1], periode))
      cellulesRemplir(canvas, m, CouleurBlanche);
    // Steps 5 and 6 choose their text colours from these, so they must now hold what was painted
    // last.
    couleurs[0] = couleursCours[0];
    couleurs[1] = couleursCours[1];
  }

  // 5. The course sheet's counts.
  if (Grille.ModeOccupationFiche() && Grille.ModeOccupation() && !demiJourneeLibre && !fiche->EstVide() &&
      fiche->AvecComptes) {
    // The count tables may be shorter than the grid; a place past the end counts as 0, and zero
    // counts are not written.
    auto lire = [&](const std::vector<std::uint32_t>& t) { return place < t.size() ? t[place] : 0u; };
    const TComptesPlace c = ComptesPlace(lire(fiche->Occupation1), lire(fiche->Occupation2), lire(fiche->Echecs1),
                                         lire(fiche->Echecs2), fiche->MasqueComptes, fiche->Type);
    canvas.save();
    canvas.setFont(PoliceKit("ARIAL", 14, true));
    const TColor orange = CouleurTypeDispoOrange(application);
    auto zoneTexte = [](const TRectCellule& r) { return TRectCellule{r.Left + 20, r.Top, r.Right - 4, r.Bottom}; };
    auto ecrireCompte = [&](const TRectCellule& zone, std::uint32_t n, bool boite, TColor fond) {
      if (boite) cellulesRemplir(canvas, zone, CouleurBoiteOccupation(n));
      // Black is used only for unboxed text on the orange background; every other count is white.
      canvas.setPen(VersQColor(!boite && fond == orange ? CouleurNoire : CouleurBlanche));
      DessinerTexteCelluleSansFond(canvas, zone, 4, 0, QString::number(n), DT_VCENTER | DT_SINGLELINE);
    };
    const TRectCellule premiere = demis.Premiere ? *demis.Premiere : demis.Union();
    const TRectCellule seconde = demis.Seconde ? *demis.Seconde : demis.Union();
    // Equal counts, or a sheet of type 2, put the first number in a box over the whole cell. The
    // second gets its own box only when the counts differ, as a box there would cover part of the
    // shared one.
    if (c.N1 != 0) ecrireCompte(c.N1 == c.N2 || fiche->Type == 2 ? demis.Union() : premiere, c.N1, true, couleurs[0]);
    if (c.N2 != 0) ecrireCompte(seconde, c.N2, c.N1 != c.N2, couleurs[1]);
    auto ecrireEchecs = [&](const TRectCellule& zone, std::uint32_t n) {
      const int image = ImageEchecs(n);
      const QImage& im = image == 1 ? Grille.DiagCoursEchec1Fiche
                         : image == 2 ? Grille.DiagCoursEchec2Fiches
                                      : Grille.DiagCoursEchec3Fiches;
      const TRectCellule t = zoneTexte(zone);
      // The image sits at the right edge of the text zone, centred in height, and the number is
      // centred over it. With a zone ending at 100, the text ends at 96 and an image 16 wide
      // starts at 80.
      const int x = t.Right - im.width(), y = t.Top + (t.Hauteur() - im.height()) / 2;
      if (!im.isNull()) canvas.drawImage(x, y, im);
      canvas.setPen(VersQColor(CouleurNoire));
      DessinerTexteCelluleSansFond(canvas, TRectCellule{x, t.Top, t.Right, t.Bottom}, 0, 0,
                                   QString::number(n), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    };
    if (c.P1 != 0) ecrireEchecs(premiere, c.P1);
    if (c.P2 != 0) ecrireEchecs(seconde, c.P2);
    canvas.restore();
  }

  // 6. Room-group numbers.
  if (Grille.ModeGroupeDeSalles()) {
    auto contraste = [](TColor fond) {
      const TColor t = CouleurTexteContrastee(fond);
      return t == CouleurJaune ? CouleurBlanche : t;
    };
    // The second half's colour and value come before the first's in this call, while the
    // rectangles go first then second. Swapping either pair would put numbers in the wrong half.
    TGroupeSalleInfo::Dessiner(canvas, demis.Premiere ? *demis.Premiere : demis.Union(),
                               contraste(couleurs[1]), contraste(couleurs[0]), valeurs[1], valeurs[0], quinzaine,
                               demis.Seconde ? *demis.Seconde : demis.Union());
  }

  // 7 to 9. The lines of the breaks and of the start of a day.
  const TRectCellule cellule = rect;
  // Drawn last so that no fill hides the lines, and on the full cell rather than on the shrunken
  // halves.
  TracerLignes(canvas, v, cellule, pas, journee, pasParJour, enColonnes, false);

  // 10.
  canvas.setPen(styloSauve);
}

// The lines of a cell: the inter-class breaks, the start of a day and the midday break (the
// weekly planning draws the bottom midday line without the test on the afternoon's start).
void TPeintreCellules::TracerLignes(QPainter& canvas, const TValeursPassage& v, const TRectCellule& cellule,
                                    std::uint32_t pas, const TZoKJourneeRessource& journee, std::uint32_t pasParJour,
                                    bool enColonnes, bool planning) {
  // -1 stands for a half without an inter-class break, whether the break is switched off or has no
  // place.
  int inter[2] = {-1, -1};
  for (int d = 0; d < 2; ++d)
    if (v.Pauses.AvecInterClasse[d] && v.Pauses.PlaceInterClasse[d] != PlaceSansInterClasse)
      inter[d] = static_cast<int>(v.Pauses.PlaceInterClasse[d]);
  for (const TTrait& t : TraitsInterClasses(cellule, pas, inter, enColonnes)) cellulesTracer(canvas, t);
  const TBVbsSkinData* skin = Grille.GetBVSkinData();
  const TColor debutJour = skin ? skin->SkinJeuxCouleurs().Foncee : CouleurAqua;
  if (auto t = TraitDebutJournee(cellule, pas, journee.NombrePlaces(journee.IndicePlage), pasParJour, debutJour,
                                 enColonnes))
    cellulesTracer(canvas, *t);
  // ContexteGrilles() is dereferenced untested here; both painters return early when it is null,
  // before they reach this method.
  const TColor miJournee = ContexteGrilles()->GetPreferences().CouleurMiJournee();
  for (const TTrait& t :
       TraitsMiJournee(cellule, pas, v.Grille.FinMatin, v.Grille.DebutApresMidi, miJournee, enColonnes, planning))
    cellulesTracer(canvas, t);
}

// Follows the steps of DessinerCellule for a day line that stands for a single week, so there is
// one colour, one set of flags and one value, and no course-sheet counts.
void TPeintreCellules::DessinerCellulePlanning(QPainter& canvas, int col, int row, const TRect& rect) {
  const bool enColonnes = Grille.JourneesEnColonnes();
  const int ligne = enColonnes ? col : row;
  const int indice = enColonnes ? row : col;
  const TColor couleurGrille = Grille.GrilleColor();
  TNetBase* base = Grille.Base();
  TContexteGrilles* contexteGrilles = ContexteGrilles();
  if (ligne < 0 || ligne >= Grille.NombreJournees() || base == nullptr || base->Contexte() == nullptr ||
      contexteGrilles == nullptr) {
    cellulesRemplir(canvas, rect, couleurGrille);
    return;
  }
  TZoKJourneeRessource& journee = *Grille.Journee(ligne);
  TContexteApplication& application = *base->Contexte();
  const TValeursPassage& v = ValeursPassage(base);
  const std::uint32_t pasParJour = std::max<std::uint32_t>(v.Grille.PasParJour, 1);
  const std::uint32_t place = static_cast<std::uint32_t>(journee.PremierePlace(journee.IndicePlage) + indice);
  const std::uint32_t pas = place % pasParJour;
  const TMotSemaines semaines = MotDe(journee.Semaines());
  // Takes the lowest week of the day. The test for zero matters because countr_zero of an empty
  // word gives its bit width, which is no valid week. An empty set falls back to week 0.
  const int semaine = semaines == 0 ? 0 : std::countr_zero(semaines);
  // Any week outside Q1 is treated as second half, even one that Q2 does not hold either.
  const int demi = (MotSemaine(semaine) & v.Q1) != 0 ? 0 : 1;
  const QPen styloSauve = canvas.pen();

  std::uint32_t indicateurs = 0, valeur = 0;
  if (!Grille.ModeOccupation()) {
    if (Grille.ModeGroupeDeSalles() || Grille.SelectionActive()) {
      const TOccupationAnnuelle& o = OccupationAnnuelle(journee);
      // Reads the one week directly from the yearly table, where DessinerCellule merges weeks or
      // uses the folded simple week.
      if (o.Valide) DecomposerCaseSemaineSimple(o.Annuel->LireCase(semaine, place), valeur, indicateurs);
      if (!Grille.ModeGroupeDeSalles()) valeur = 0;
    } else {
      const auto& occupation = journee.Occupation();
      if (static_cast<std::size_t>(indice) < occupation[demi].size())
        DecomposerCaseSemaineSimple(occupation[demi][indice], valeur, indicateurs);
    }
  }
  TColor couleur = CouleurDispoDemi(application, indicateurs, couleurGrille);
  TRectCellule cellule = rect;
  const bool demiJourneeLibre = EstDansDemiJourneeLibre(v.Grille, place);
  // The test uses the week of this day line, so holidays show however many weeks are displayed.
  if (JoursFeriesSousOccupation(base, place, journee.Semaines())) {
    cellulesRemplir(canvas, cellule, couleurGrille);
    HachurerRectangle(canvas, rect, 4, CouleurNoire, CouleurBlanche);
  } else if (demiJourneeLibre) {
    cellulesRemplir(canvas, cellule, couleurGrille);
    HachurerBandes3(canvas, rect, 12, contexteGrilles->DecalageLigneHachures, contexteGrilles->DecalageColonneHachures,
                    0, row, col, CouleurNoire, clNone, clNone);
  } else {
    cellulesRemplir(canvas, cellule, couleur);
  }

  // A sheet attached to the grid takes precedence over the one shared through the grid context.
  TypeFicheCours* fiche = Grille.FicheCours ? Grille.FicheCours : &contexteGrilles->FicheCours;
  TBloc* flottant = Grille.BlocFlottant();
  if (flottant != nullptr && flottant->EstVisible() && fiche->Cours.GetNombreElements() == 1 &&
      journee.RessourceParticipeAuCours(fiche->Cours.Element(1))) {
    const TMotSemaines affichees = MotDe(Grille.SemainesAffichees());
    int rang = -1;
    // Diagnostics are stored by rank among the displayed weeks, not by week number. With weeks 2,
    // 5 and 7 displayed, week 5 has one displayed week below it and so rank 1. A week that is not
    // displayed keeps rank -1 and gets no diagnostics, hence no causes.
    if (MotContient(affichees, semaine)) rang = std::popcount(affichees & (MotSemaine(semaine) - 1));
    const TDiagnostics* principaux = rang >= 0 ? Grille.DiagnosticsParSemaine(rang) : nullptr;
    const TDiagnostics* complementaires = rang >= 0 ? Grille.DiagnosticsComplementairesParSemaine(rang) : nullptr;
    // No place values are passed, so PlaceAutorisee would accept everything; only the two cause
    // queries are used here, and refused places are not shrunk further.
    const TEvaluationCoursMoteur evaluation(nullptr, principaux, complementaires);
    const TRectCellule zone = Reduire(cellule, 2, 2);
    bool marque = false;
    const TMotSemaines s = MotSemaine(semaine);
    couleur = CouleurPlaceCours(evaluation.Causes(place, s), evaluation.CausesComplementaires(place, s),
                                couleurGrille, marque);
    if ((indicateurs & BitDispo30) == 0 && couleur != couleurGrille) cellulesRemplir(canvas, zone, couleur);
    if (marque) cellulesRemplir(canvas, MarqueInterieure(zone), CouleurBlanche);
  }

  if (Grille.ModeGroupeDeSalles()) {
    const TColor texte = CouleurTexteContrastee(couleur) == CouleurJaune ? CouleurBlanche : CouleurTexteContrastee(couleur);
    // Only the value of the week's own half is passed, the other being 0, and `demi` serves as the
    // fortnight argument, so a single number is written.
    TGroupeSalleInfo::Dessiner(canvas, rect, demi == 1 ? texte : CouleurNoire, demi == 0 ? texte : CouleurNoire,
                               demi == 1 ? valeur : 0, demi == 0 ? valeur : 0, static_cast<std::uint8_t>(demi), rect);
  }

  TracerLignes(canvas, v, cellule, pas, journee, pasParJour, enColonnes, true);
  canvas.setPen(styloSauve);
}

// ---- Stripes and room-group numbers ----------------------------------------------------------

void HachurerBandes3(QPainter& canvas, const TRect& r, int periode, int decalageLigne, int decalageColonne, int debut,
                     int ligne, int colonne, TColor c1, TColor c2, TColor c3) {
  const TColor couleurs[3] = {c1, c2, c3};
  cellulesHachurer(canvas, r, periode, decalageLigne, decalageColonne, debut, ligne, colonne, couleurs, 3);
}

void HachurerBandes4(QPainter& canvas, const TRect& r, int periode, int decalageLigne, int decalageColonne, int debut,
                     int ligne, int colonne, TColor c1, TColor c2, TColor c3, TColor c4) {
  const TColor couleurs[4] = {c1, c2, c3, c4};
  cellulesHachurer(canvas, r, periode, decalageLigne, decalageColonne, debut, ligne, colonne, couleurs, 4);
}

// Five colours fill the `presentes` array of cellulesHachurer; a variant with more needs that
// array enlarged first.
void HachurerBandes5(QPainter& canvas, const TRect& r, int periode, int decalageLigne, int decalageColonne, int debut,
                     int ligne, int colonne, TColor c1, TColor c2, TColor c3, TColor c4, TColor c5) {
  const TColor couleurs[5] = {c1, c2, c3, c4, c5};
  cellulesHachurer(canvas, r, periode, decalageLigne, decalageColonne, debut, ligne, colonne, couleurs, 5);
}

// Writes the first value in rectangle1 unless `quinzaine` is 1, and the second in rectangle2
// unless it is 0, so 2 writes both. A zero value is left blank. The caller's font and pen are put
// back at the end.
void TGroupeSalleInfo::Dessiner(QPainter& canvas, const TRect& rectangle1, TColor couleurDeuxieme,
                                TColor couleurPremiere, std::uint32_t valeurDeuxieme, std::uint32_t valeurPremiere,
                                std::uint8_t quinzaine, const TRect& rectangle2) {
  const QFont policeSauvee = canvas.font();
  const QPen styloSauve = canvas.pen();
  TContexteGrilles* contexte = ContexteGrilles();
  const std::uint32_t pasParHeure = contexte && contexte->Base ? GrilleDeBase(contexte->Base).PasParHeure : 0;
  // Without a context or base the size is worked out from 0 steps per hour. A resulting size of 0
  // keeps the font already set on the canvas.
  if (const int taille = TaillePoliceGroupeSalles(pasParHeure); taille != 0) canvas.setFont(PoliceKit("Arial", taille));
  if (quinzaine != 1 && valeurPremiere != 0) {
    canvas.setPen(VersQColor(couleurPremiere));
    canvas.drawText(VersQRect(rectangle1), Qt::AlignCenter, QString::number(valeurPremiere));
  }
  if (quinzaine != 0 && valeurDeuxieme != 0) {
    canvas.setPen(VersQColor(couleurDeuxieme));
    canvas.drawText(VersQRect(rectangle2), Qt::AlignCenter, QString::number(valeurDeuxieme));
  }
  canvas.setFont(policeSauvee);
  canvas.setPen(styloSauve);
}

// Both painters read these offsets when striping free half-days, so this must run again before
// painting whenever the cell size changes. A zero or negative size leaves the previous offsets in
// place.
void CalculerDecalagesHachures(TContexteGrilles& contexte, int largeurColonne, int hauteurLigne) {
  if (largeurColonne <= 0 || hauteurLigne <= 0) return;
  contexte.DecalageColonneHachures = DecalageHachures(largeurColonne);
  contexte.DecalageLigneHachures = DecalageHachures(hauteurLigne);
}

}  // namespace brevanor
