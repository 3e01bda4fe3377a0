#pragma once
// The course list: one row per course of normal teaching that is in the active domain and
// extracted, in the list order (child courses only while they are shown). It reads and writes
// the selection of rows as course numbers, answers which course an element is, gives the three
// counts of the footer and positions the course table on a row's course before a cell is
// painted or edited. The concrete list forms make the list control and register the columns
// (ColonnesCours.h).
#include <cstdint>
#include <vector>

#include "kernel/TableauIndices.h"
#include "ui/kit/displays/FichesListes.h"

namespace brevanor {

class TNetBase;
class TContexteFichesCours;

// The three counts of the list footer.
struct TComptesListeCours {
  std::uint32_t HorsFils = 0;      // normal courses that are not child courses
  std::uint32_t Affiches = 0;      // of those, the ones the list shows
  std::uint32_t Selectionnes = 0;  // selected rows
};

class TCustomFicheListeCours : public TCustomFicheListe {
 public:
  // The base and the course operations' context are not owned (nil context: the running one).
  explicit TCustomFicheListeCours(TNetBase* base, TContexteFichesCours* contexte = nullptr, QWidget* parent = nullptr);
  ~TCustomFicheListeCours() override;

  TNetBase* Base() const { return BaseCours; }
  TContexteFichesCours* Contexte() const;

  // ---- Rows (data row r, 1-based, below the one header row)
  // Reads the list order again from the course table and sets the list control's row count.
  void ReconstruireLignes();
  int NombreLignesCours() const { return static_cast<int>(Lignes.size()); }
  // The course of a data row (0 when none); the row of a course (0 when it is not a row).
  std::uint32_t CoursDeLigne(int ligne) const;
  int LigneDeCours(std::uint32_t cours) const;
  // The course table positioned on the row's course (the current course of the accessors);
  // false when the row has none.
  bool AllerALigne(int ligne);

  // ---- The list-form operations
  // The courses of the selected rows that are still in the active domain; the rows of the
  // others are deselected.
  void LireSelection(TypeTableauIndices& selection) override;
  // Selects the rows of the given courses that are extracted and in the active domain.
  void AppliquerSelection(const TypeTableauIndices& selection) override;
  // An existing course gives its number in the first and third outputs (genres 0); false and
  // zeros otherwise.
  bool RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre, std::uint32_t& secondNumero,
                         std::uint8_t& secondGenre) override;
  // The rows read again and the list repainted.
  void Actualiser(std::uint8_t option) override;
  TComptesListeCours Compter();
  // Selects the rows of the existing courses of the set that are in the active domain.
  void SelectionnerCoursDansListe(const TTableauIndices& cours);
  // The deployment button: child courses shown or hidden (the context's AfficherCoursFils),
  // every child of a normal father extracted as its father when shown, the rows read again.
  void BasculerCoursFils();

  // ---- What the cell painters read of the list
  std::uint8_t ModeListe = 0;              // the list's display mode
  bool ListeCoursNonPlaces = false;        // the list belongs to the courses-not-placed window
  bool DeplacementCoursVerrouilles = false;  // the preference that lets locked courses move

 private:
  TNetBase* BaseCours;
  TContexteFichesCours* ContexteCours;
  std::vector<std::uint32_t> Lignes;  // row r: Lignes[r - 1]
};

}  // namespace brevanor
