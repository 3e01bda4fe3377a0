#pragma once
// The standard grid of one resource kind: the week grid of wishes, optional unavailabilities
// and unavailabilities that a new teacher (or a new class) receives, stored as the
// availabilities of the kind's empty record. The user paints rectangles of steps with one
// of three tools; each release of the mouse turns the rectangle into availability orders
// (merged by the availability editing) inside one base transaction opened with the grid:
// Valider commits it, Annuler (or closing without Valider) rolls the base back to the
// opening. A base open for consultation only is shown read-only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TTransactionGardee;

// The tools of the availability grids (the cell's kind bit).
inline constexpr std::uint32_t OutilIndisponibilite = 0x40000000u;
inline constexpr std::uint32_t OutilIndisponibiliteOptionnelle = 0x20000000u;
inline constexpr std::uint32_t OutilVoeu = 0x10000000u;
// Bit 27 of a cell: its availability holds every week of the grid's weeks (drawn solid).
inline constexpr std::uint32_t CelluleToutesSemaines = 0x08000000u;
inline constexpr std::uint32_t BitsGenreCellule = 0x7F000000u;

// The availability kind of a tool: 0 wish, 2 unavailability, else 1.
std::uint8_t GenreDisponibiliteOutil(std::uint32_t outil);
// The cell routine of the availability grids. Adding: a wish only where there is neither an
// unavailability nor an optional one; an optional unavailability replaces the kind bits
// unless the cell holds an unavailability; an unavailability replaces them always. Erasing
// takes the tool's bit away.
std::uint32_t AjouterOutilCellule(std::uint32_t cellule, std::uint32_t outil);
std::uint32_t RetirerOutilCellule(std::uint32_t cellule, std::uint32_t outil);

// How a cell is drawn. Solid (bit 27): one colour, of its wish, else of its optional
// unavailability, else of its unavailability (Genre). Hatched: the lines of each kind it
// holds (Genres), each kind at its own offset. An empty cell has neither.
struct TDessinCelluleStandard {
  bool Plein = false;
  std::uint32_t Genre = 0;
  std::uint32_t Genres = 0;
};
TDessinCelluleStandard DessinCelluleStandard(std::uint32_t cellule);
// The hatching of a cell: lines 2 pixels thick every 12 pixels, offset 3 for the optional
// unavailabilities, 7 for the wishes, 11 for the unavailabilities; the phase of a cell keeps
// the lines running across the cells without a break.
inline constexpr int PeriodeHachure = 12;
int DecalageHachure(std::uint32_t genre);
int ResteHachure(int demiTaille);
int PhaseHachure(int colonne, int ligne, int decalage, int largeurColonne, int hauteurLigne);

class TGrilleStandard {
 public:
  // The grid of the teachers (resource kind 0) or of the classes (2; any other kind gives
  // the teachers'). outilPartage is the tool shared with the other availability grids: kept
  // here and given back when the grid goes; the grid starts with the unavailability tool.
  // Opens the grid's transaction (none on a read-only base) and loads the grid.
  TGrilleStandard(TNetBase* base, std::uint8_t genreRessource, std::uint32_t& outilPartage,
                  bool consultation = false);
  ~TGrilleStandard();
  TGrilleStandard(const TGrilleStandard&) = delete;
  TGrilleStandard& operator=(const TGrilleStandard&) = delete;

  TNetBase* Base() const { return BaseGrille; }
  bool Classes() const { return GenreRessource == 2; }
  bool LectureSeule() const { return Consultation; }
  std::uint32_t Jours() const { return NombreJours; }
  std::uint32_t Pas() const { return PasParJour; }
  std::uint32_t PasParHeure() const { return PasHeure; }
  const TypeDomaineHebdomadaire& Semaines() const { return SemainesGrille; }
  std::uint8_t GenreArticle() const { return GenreArticleGrille; }
  std::uint32_t Article() const { return ArticleVide; }
  // The cell of (day column, step row); 0 outside the grid.
  std::uint32_t Cellule(std::uint32_t colonne, std::uint32_t ligne) const;

  std::uint32_t Outil() const { return OutilCourant; }
  void ChoisirOutil(std::uint32_t outil);

  // Clears the cells and marks them from the empty record's availabilities meeting the
  // grid's weeks (bit 27 when they hold every one of them).
  void Charger();

  // The drag. Appuyer starts it on a cell: erasing when the cell's kind bits (bit 27 aside)
  // are exactly the tool, else adding. Deplacer shows the rectangle from the start cell to
  // the cell and answers whether the shown cells changed. Relacher writes the rectangle
  // (one range per day column) and reloads the grid. Nothing on a read-only grid.
  void Appuyer(std::uint32_t colonne, std::uint32_t ligne);
  bool Deplacer(std::uint32_t colonne, std::uint32_t ligne);
  void Relacher();
  bool Glissement() const { return Glisse; }
  bool Effacement() const { return ModeEffacement; }

  // Commits (the orders stay, the base is modified) or rolls back the whole base to the
  // opening; either ends the grid's transaction. Valider answers false when the commit could
  // not write the journal (the changes stay and the base is marked modified).
  bool Valider();
  void Annuler();

 private:
  void EnregistrerRectangle();
  TNetBase* BaseGrille;
  std::uint8_t GenreRessource;
  std::uint8_t GenreArticleGrille = 0;
  std::uint32_t ArticleVide = 0;
  std::uint32_t NombreJours = 0, PasParJour = 0, PasHeure = 1;
  TypeDomaineHebdomadaire SemainesGrille;
  std::uint32_t& OutilPartage;
  std::uint32_t OutilGarde;
  std::uint32_t OutilCourant = OutilIndisponibilite;
  bool Consultation;
  std::vector<std::uint32_t> Cellules, Copie;
  bool Glisse = false, ModeEffacement = false;
  std::uint32_t ColonneDebut = 0, LigneDebut = 0, ColonneCourante = 0, LigneCourante = 0;
  std::unique_ptr<TTransactionGardee> Transaction;
};

}  // namespace brevanor
