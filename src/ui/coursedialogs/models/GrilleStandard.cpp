/*
 * Edits the availabilities of the empty resource of a genre on a grid of days and steps, by
 * dragging a tool over a rectangle of cells. A press takes a snapshot, each move repaints the
 * rectangle from it in memory, and the release writes the rectangle to the base and reloads the
 * cells from what was stored. Where editing is allowed, the writes sit in one transaction opened
 * with the grid, which Valider commits and Annuler or the destructor rolls back. Cells are stored
 * column by column, so a cell's index is also its place in the week.
 */
#include "ui/coursedialogs/models/GrilleStandard.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "model/courses/Ressources.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

std::uint8_t GenreDisponibiliteOutil(std::uint32_t outil) {
  if (outil == OutilVoeu) return GD_Voeu;
  return outil == OutilIndisponibilite ? GD_IndisponibiliteDure : GD_IndisponibiliteSouple;
}

// The strongest kind wins: a wish is refused on a cell with either unavailability, and an optional
// unavailability on a hard one. In the other direction the kind bits are cleared first, so a hard
// unavailability laid over a wish replaces it. A refusal returns the cell unchanged.
std::uint32_t AjouterOutilCellule(std::uint32_t cellule, std::uint32_t outil) {
  const std::uint32_t sansGenre = cellule & ~BitsGenreCellule;
  if (outil == OutilVoeu) {
    if ((cellule & (OutilIndisponibilite | OutilIndisponibiliteOptionnelle)) != 0) return cellule;
    return cellule | OutilVoeu;
  }
  if (outil == OutilIndisponibiliteOptionnelle && (cellule & OutilIndisponibilite) != 0) return cellule;
  return sansGenre | outil;
}

std::uint32_t RetirerOutilCellule(std::uint32_t cellule, std::uint32_t outil) { return cellule & ~outil; }

// Gives either one kind filling the cell (Plein and Genre) or a set of kinds (Genres), never both.
// The full form needs a kind as well as the all-weeks bit, because an erased cell may keep that
// bit alone.
TDessinCelluleStandard DessinCelluleStandard(std::uint32_t cellule) {
  TDessinCelluleStandard d;
  d.Genres = cellule & (OutilVoeu | OutilIndisponibiliteOptionnelle | OutilIndisponibilite);
  d.Plein = (cellule & CelluleToutesSemaines) != 0 && d.Genres != 0;
  if (d.Plein) {
    // A full cell may still hold several kinds from several records; one is chosen, the wish
    // first, then the optional unavailability.
    d.Genre = (d.Genres & OutilVoeu) != 0                        ? OutilVoeu
              : (d.Genres & OutilIndisponibiliteOptionnelle) != 0 ? OutilIndisponibiliteOptionnelle
                                                                  : OutilIndisponibilite;
    d.Genres = 0;
  }
  return d;
}

int DecalageHachure(std::uint32_t genre) {
  if (genre == OutilIndisponibiliteOptionnelle) return 3;
  return genre == OutilVoeu ? 7 : 11;
}

// A size of 0 or less returns 0, which also avoids a modulo by zero. From 13 up, the result is
// what the size lacks to reach a multiple of PeriodeHachure; the outer modulo turns a full period
// into 0 when the size is already a multiple.
int ResteHachure(int taille) {
  if (taille <= 0) return 0;
  if (taille < 13) return PeriodeHachure % taille;
  return (PeriodeHachure - taille % PeriodeHachure) % PeriodeHachure;
}

// Offsets the hatching by the cell's position. The column counts twice because its width is taken
// in halves.
int PhaseHachure(int colonne, int ligne, int decalage, int largeurColonne, int hauteurLigne) {
  const int phase =
      2 * colonne * ResteHachure(largeurColonne / 2) + ligne * ResteHachure(hauteurLigne) + decalage;
  // In C++ the remainder of a negative number is negative, so the period is added before the
  // second modulo to keep the result from 0 to PeriodeHachure - 1.
  return ((phase % PeriodeHachure) + PeriodeHachure) % PeriodeHachure;
}

// Any genre other than 2 is treated as 0. The shared tool is saved before ChoisirOutil overwrites
// it, and the destructor gives it back. Charger comes last, since it needs the dimensions, the
// weeks and ArticleVide.
TGrilleStandard::TGrilleStandard(TNetBase* base, std::uint8_t genreRessource, std::uint32_t& outilPartage,
                                 bool consultation)
    : BaseGrille(base),
      GenreRessource(genreRessource == 2 ? 2 : 0),
      OutilPartage(outilPartage),
      OutilGarde(outilPartage),
      Consultation(consultation) {
  GenreArticleGrille = GenreArticleDeGenre(GenreRessource);
  ArticleVide = NumeroRessourceVide(base, GenreRessource);
  const TGrilleSemaine grille = GrilleDeBase(base);
  // One column per open day of the week (PreparerGrilleSemaine shows the same).
  NombreJours = std::min(grille.NombreJours, NombreJoursOuvres(grille, 7));
  PasParJour = grille.PasParJour;
  PasHeure = std::max<std::uint32_t>(grille.PasParHeure, 1);
  SemainesGrille = TypeDomaineHebdomadaire::AnneeEntiere() & DomaineFrequence(grille, 0);
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  // Without a writable base or an empty resource the grid becomes read-only whatever the caller
  // asked, and no transaction is opened.
  if (zok == nullptr || zok->EstEnLectureSeule() || ArticleVide == 0) Consultation = true;
  if (!Consultation) Transaction = std::make_unique<TTransactionGardee>(zok->DebuterTransaction(false));
  ChoisirOutil(OutilIndisponibilite);
  Charger();
}

TGrilleStandard::~TGrilleStandard() {
  Transaction.reset();  // still open: rolled back
  OutilPartage = OutilGarde;
}

void TGrilleStandard::ChoisirOutil(std::uint32_t outil) {
  if (outil != OutilVoeu && outil != OutilIndisponibiliteOptionnelle) outil = OutilIndisponibilite;
  OutilCourant = OutilPartage = outil;
}

// A position outside the grid reads as 0, the same as an empty cell.
std::uint32_t TGrilleStandard::Cellule(std::uint32_t colonne, std::uint32_t ligne) const {
  if (colonne >= NombreJours || ligne >= PasParJour) return 0;
  return Cellules[colonne * PasParJour + ligne];
}

// Rebuilds the cells from the stored records alone, which discards any drawing in memory. Without
// a table, a cursor or an empty resource the grid stays blank.
void TGrilleStandard::Charger() {
  Cellules.assign(static_cast<std::size_t>(NombreJours) * PasParJour, 0);
  Copie.assign(Cellules.size(), 0);
  TNetGenre* table = TableDisponibilite(BaseGrille);
  if (table == nullptr || table->Curseur() == nullptr || ArticleVide == 0) return;
  TPositionGardee position(table);
  for (std::uint32_t n : DisponibilitesDeArticle(BaseGrille, GenreArticleGrille, ArticleVide, SemainesGrille)) {
    TypeDisponibilite d;
    if (!TypeQo::LireArticle(table->Curseur(), n, &d)) continue;
    std::uint32_t bit = 0;
    switch (d.GenreDisponibilite) {
      case GD_Voeu: bit = OutilVoeu; break;
      case GD_IndisponibiliteSouple: bit = OutilIndisponibiliteOptionnelle; break;
      case GD_IndisponibiliteDure: bit = OutilIndisponibilite; break;
      default: continue;
    }
    if ((d.DomaineDisponibilite & SemainesGrille).EstVide()) continue;
    // The bit is set only when this one record covers all the weeks of the grid; otherwise the
    // cell shows its kind as partial.
    if ((SemainesGrille - d.DomaineDisponibilite).EstVide()) bit |= CelluleToutesSemaines;
    // The end is brought back to the last cell. On a grid without cells the subtraction wraps, and
    // the second condition of the loop is what stops it.
    const std::uint32_t fin = std::min<std::uint32_t>(d.PlaceFin, static_cast<std::uint32_t>(Cellules.size()) - 1);
    for (std::uint32_t p = d.PlaceDebut; p <= fin && p < Cellules.size(); ++p) Cellules[p] |= bit;
  }
}

// The cell pressed settles the whole drag: if its kind is exactly the current tool the drag
// erases, otherwise it adds. A cell with the tool and another kind therefore starts an addition.
void TGrilleStandard::Appuyer(std::uint32_t colonne, std::uint32_t ligne) {
  if (Consultation || colonne >= NombreJours || ligne >= PasParJour) return;
  ColonneDebut = ColonneCourante = colonne;
  LigneDebut = LigneCourante = ligne;
  Copie = Cellules;
  ModeEffacement = (Cellule(colonne, ligne) & BitsGenreCellule & ~CelluleToutesSemaines) == OutilCourant;
  Glisse = true;
  ColonneCourante = colonne + 1;  // the first move always draws
  Deplacer(colonne, ligne);
}

// Returns true only when the rectangle changed, so the caller can redraw on that. Positions past
// the edge are brought back to it; subtracting 1 is sound because a drag starts only from a cell
// inside the grid.
bool TGrilleStandard::Deplacer(std::uint32_t colonne, std::uint32_t ligne) {
  if (!Glisse) return false;
  colonne = std::min(colonne, NombreJours - 1);
  ligne = std::min(ligne, PasParJour - 1);
  if (colonne == ColonneCourante && ligne == LigneCourante) return false;
  ColonneCourante = colonne;
  LigneCourante = ligne;
  // Starting again from the snapshot gives back their former content to the cells the rectangle
  // has left when it shrinks.
  Cellules = Copie;
  const auto [c0, c1] = std::minmax(ColonneDebut, ColonneCourante);
  const auto [l0, l1] = std::minmax(LigneDebut, LigneCourante);
  for (std::uint32_t c = c0; c <= c1; ++c)
    for (std::uint32_t l = l0; l <= l1; ++l) {
      std::uint32_t& cellule = Cellules[c * PasParJour + l];
      cellule = (ModeEffacement ? RetirerOutilCellule(cellule, OutilCourant) : AjouterOutilCellule(cellule, OutilCourant)) |
                CelluleToutesSemaines;
    }
  return true;
}

void TGrilleStandard::Relacher() {
  if (!Glisse) return;
  Glisse = false;
  Copie.assign(Copie.size(), 0);
  // Storing comes before the reload, which would otherwise bring back the cells from before the
  // drag.
  EnregistrerRectangle();
  Charger();
}

void TGrilleStandard::EnregistrerRectangle() {
  const auto [c0, c1] = std::minmax(ColonneDebut, ColonneCourante);
  const auto [l0, l1] = std::minmax(LigneDebut, LigneCourante);
  const std::uint8_t genre = GenreDisponibiliteOutil(OutilCourant);
  // A refused order leaves its records as they were: the reload shows the grid as stored.
  for (std::uint32_t c = c0; c <= c1; ++c) {
    // One order per day, since a rectangle is not a continuous run of places. With 20 steps a day,
    // columns 1 to 2 and rows 3 to 5 give places 23 to 25, then 43 to 45.
    const std::uint32_t debut = c * PasParJour + l0, fin = c * PasParJour + l1;
    if (ModeEffacement)
      (void)RetirerDisponibilite(BaseGrille, GenreArticleGrille, ArticleVide, genre, SemainesGrille, debut, fin);
    else
      (void)AjouterDisponibilite(BaseGrille, GenreArticleGrille, ArticleVide, genre, SemainesGrille, debut, fin);
  }
}

// Without a transaction, as in consultation, there is nothing to commit and the result is true.
// The outcome is noted before the error is freed.
bool TGrilleStandard::Valider() {
  if (!Transaction) return true;
  TErreur* erreur = Transaction->Valider();
  Transaction.reset();
  const bool ok = erreur == nullptr;
  Liberer(erreur);
  return ok;
}

// The reload follows the rollback so that the cells show the records as they were before the
// edits.
void TGrilleStandard::Annuler() {
  if (Transaction) Transaction->Annuler();
  Transaction.reset();
  Charger();
}

}  // namespace brevanor
