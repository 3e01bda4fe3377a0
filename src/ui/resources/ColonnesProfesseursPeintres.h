#pragma once
// The cell painters of the teacher lists' columns: the standard painter (the skin's background
// for a cell that cannot be edited, the column's text with a 3-pixel margin, a top offset of 2
// and the column's alignment) and the columns that draw more (bold names, check marks, the
// council counts, the hours of the first period, the meeting occupation rate).
#include <cstdint>
#include <functional>
#include <string>

#include "ui/kit/lists/ListeChaines.h"
#include "ui/resources/models/ColonnesProfesseurs.h"

namespace brevanor {

class TNetBase;

// What the painters read besides the columns' services; every answer has a "none" default.
class IPeintresColonnesProfesseurs {
 public:
  virtual ~IPeintresColonnesProfesseurs() = default;
  // Whether the current display's window shows the teacher's names in bold.
  virtual bool NomEnGras(std::uint32_t /*professeur*/) { return false; }
  // Whether the teacher's hours counted in some week shown differ from the hours declared for
  // the first period.
  virtual bool HeuresP1Differentes(std::uint32_t /*professeur*/) { return false; }
};

// The painters' answers read in the base: a teacher's hours of the first period differ when,
// in some week shown (the displayed weeks among the weeks of every week of the grid), the
// length of his placed normal courses of that week differs from those hours in grid steps.
// No window of the program gives its rows a style, so no name is bold. The teacher lists paint
// with these answers unless they are given others.
class TPeintresColonnesProfesseursBase : public IPeintresColonnesProfesseurs {
 public:
  explicit TPeintresColonnesProfesseursBase(TNetBase* base) : Base(base) {}
  bool HeuresP1Differentes(std::uint32_t professeur) override;

 private:
  TNetBase* Base;
};

struct TPeintresColonnesProfesseurs {
  TLigneColonnesProfesseurs* Ligne = nullptr;  // not owned
  // The row's teacher (0: none); the list makes it the contents' teacher before painting.
  std::function<std::uint32_t(int ligne)> ProfesseurDeLigne;
  IPeintresColonnesProfesseurs* Services = nullptr;  // none: the answers of the row's base
  // The painter of a column: the standard one with its number, or the column's own.
  TPeintreCellule PeintreCellule(std::int32_t colonne) const;
};

class IContextePeintresListes;

// The header painter of the teacher lists: bold; the long caption when it is narrower than the
// cell less 10 pixels, else the short one, centred. The family and council columns show the
// pencil picture, then the family's name, or the short caption and the chosen council period.
struct TTitresColonnesProfesseurs {
  IContextePeintresListes* Contexte = nullptr;  // not owned
  std::uint8_t NumeroListe = 4;
  bool AvecImages = true;        // false: the meeting teacher list
  std::string NomFamille;        // the current colour set's family for the genre shown; empty: none
  const std::string* PeriodeConseil = nullptr;  // the chosen council period's name; none: all
  bool PoliceReduite = false;    // the application's display option: 1 point smaller, else 2
  TPeintreCellule PeintreTitre() const;
};

// The standard cell painter of a column, for the row's teacher already in the contents.
void DessinerCelluleProfesseur(TZoKCustomList* liste, TLigneColonnesProfesseurs& ligne, std::int32_t colonne,
                               TListZoKDrawState etat, TRect& rect);

}  // namespace brevanor
