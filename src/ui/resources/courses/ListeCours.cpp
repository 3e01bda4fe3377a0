/*
 * Keeps the correspondence between the rows of a list control and course numbers, and carries
 * selections across it in both directions. ReconstruireLignes fills Lignes from the course table;
 * CoursDeLigne and LigneDeCours read it, and the selection methods go through those two. Rows must
 * therefore be rebuilt after a change in the shown courses or their order, before a selection is
 * read or applied. The selection methods hold a TPositionGardee on the course table while they
 * read courses, whereas AllerALigne moves that table on purpose.
 */
#include "ui/resources/courses/ListeCours.h"

#include <algorithm>

#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/OperationsCours.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/models/ColonnesCours.h"

namespace brevanor {

TCustomFicheListeCours::TCustomFicheListeCours(TNetBase* base, TContexteFichesCours* contexte, QWidget* parent)
    : TCustomFicheListe(parent), BaseCours(base), ContexteCours(contexte) {}

TCustomFicheListeCours::~TCustomFicheListeCours() = default;

TContexteFichesCours* TCustomFicheListeCours::Contexte() const {
  return ContexteCours != nullptr ? ContexteCours : ContexteFichesCours();
}

void TCustomFicheListeCours::ReconstruireLignes() {
  Lignes.clear();
  std::vector<std::pair<std::uint32_t, TypeCours>> cours;
  (void)TCours::PourChaqueSelon(BaseCours, EstLigneListeCours, [&](std::uint32_t n) {
    TypeCours c;
    if (TCours::Lire(BaseCours, n, c)) cours.emplace_back(n, c);
    return false;
  });
  // Equal keys stay in number order.
  std::stable_sort(cours.begin(), cours.end(),
                   [](const auto& a, const auto& b) { return AvantDansListeCours(a.second, b.second); });
  Lignes.reserve(cours.size());
  for (const auto& c : cours) Lignes.push_back(c.first);
  if (TBVSkinListe* l = Liste()) {
    // The fixed header row counts in the control's total: three courses give a row count of 4,
    // with data rows 1 to 3.
    l->SetFixedRows(1);
    l->SetRowCount(1 + static_cast<int>(Lignes.size()));
  }
}

std::uint32_t TCustomFicheListeCours::CoursDeLigne(int ligne) const {
  // Row 0 is the header and gives 0, like a row past the end; with three courses, rows 1 to 3 read
  // Lignes[0] to Lignes[2]. The test is made on the signed value, before the conversion to an
  // index.
  if (ligne < 1 || ligne > static_cast<int>(Lignes.size())) return 0;
  return Lignes[static_cast<std::size_t>(ligne - 1)];
}

int TCustomFicheListeCours::LigneDeCours(std::uint32_t cours) const {
  if (cours == 0) return 0;
  const auto it = std::find(Lignes.begin(), Lignes.end(), cours);
  return it == Lignes.end() ? 0 : static_cast<int>(it - Lignes.begin()) + 1;
}

bool TCustomFicheListeCours::AllerALigne(int ligne) {
  const std::uint32_t cours = CoursDeLigne(ligne);
  TNetGenre* t = TCours::Table(BaseCours);
  return cours != 0 && t != nullptr && t->AllerA(cours);
}

void TCustomFicheListeCours::LireSelection(TypeTableauIndices& selection) {
  // Reset before the control is looked for, so that without a control the caller does not keep its
  // former content.
  selection.Reinitialiser();
  TBVSkinListe* l = Liste();
  if (l == nullptr) return;
  const TPositionGardee position(TCours::Table(BaseCours));
  // Rows to deselect are put aside because the loop reads the selected rows by rank; deselecting
  // inside it would change the ranks and the count it runs on.
  std::vector<int> horsDomaine;
  for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) {
    const int ligne = static_cast<int>(l->LigneSelectionnee(i));
    const std::uint32_t cours = CoursDeLigne(ligne);
    TypeCours c;
    if (!TCours::Lire(BaseCours, cours, c)) continue;
    if (c.DansDomaine != 0)
      (void)selection.Ajouter(cours);
    else
      horsDomaine.push_back(ligne);
  }
  for (const int ligne : horsDomaine) l->DeselectionnerLigne(ligne);
}

void TCustomFicheListeCours::AppliquerSelection(const TypeTableauIndices& selection) {
  TBVSkinListe* l = Liste();
  if (l == nullptr) return;
  const TPositionGardee position(TCours::Table(BaseCours));
  l->ViderSelection();
  for (std::uint32_t i = 0; i < selection.Nombre(); ++i) {
    TypeCours c;
    if (!TCours::Lire(BaseCours, selection.Elements()[i], c) || c.EstExtrait == 0 || c.DansDomaine == 0) continue;
    if (const int ligne = LigneDeCours(selection.Elements()[i])) l->SelectionnerLigne(ligne);
  }
  if (l->ListeInterne() != nullptr) l->ListeInterne()->SignalerSelection();
  l->Invalidate();
}

bool TCustomFicheListeCours::RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                               std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
  // Reading a course by number keeps the table where it was.
  const bool cours = TCours::Existe(BaseCours, element);
  numero = secondNumero = cours ? element : 0;
  genre = secondGenre = 0;
  return cours;
}

void TCustomFicheListeCours::Actualiser(std::uint8_t option) {
  (void)option;
  ReconstruireLignes();
  if (TBVSkinListe* l = Liste()) l->Invalidate();
}

TComptesListeCours TCustomFicheListeCours::Compter() {
  TComptesListeCours c;
  // The first two counts come from the table and not from Lignes. A shown father with two shown
  // children takes three rows but adds 1 to Affiches.
  c.HorsFils = TCours::NombreCoursHorsFils(BaseCours);
  (void)TCours::PourChaqueSelon(
      BaseCours, [](const TypeCours& x) { return EstLigneListeCours(x) && x.Parente != PC_CoursFils; },
      [&](std::uint32_t) {
        ++c.Affiches;
        return false;
      });
  if (TBVSkinListe* l = Liste()) c.Selectionnes = static_cast<std::uint32_t>(l->NombreLignesSelectionnees());
  return c;
}

void TCustomFicheListeCours::SelectionnerCoursDansListe(const TTableauIndices& cours) {
  TBVSkinListe* l = Liste();
  if (l == nullptr) return;
  const TPositionGardee position(TCours::Table(BaseCours));
  l->ViderSelection();
  std::vector<std::uint32_t> numeros;
  cours.VersTableauCardinal(numeros);
  for (const std::uint32_t n : numeros) {
    TypeCours c;
    // Unlike AppliquerSelection, this does not test EstExtrait; a course without a row is dropped
    // by the 0 of LigneDeCours.
    if (!TCours::Lire(BaseCours, n, c) || c.DansDomaine == 0) continue;
    if (const int ligne = LigneDeCours(n)) l->SelectionnerLigne(ligne);
  }
  if (l->ListeInterne() != nullptr) l->ListeInterne()->SignalerSelection();
}

void TCustomFicheListeCours::BasculerCoursFils() {
  TContexteFichesCours* contexte = Contexte();
  bool afficher = true;
  // The flag is inverted and the extraction propagated before Actualiser, since the rows are
  // chosen from the state these two leave. Without a context, afficher stays true.
  if (contexte != nullptr) afficher = contexte->AfficherCoursFils = !contexte->AfficherCoursFils;
  PropagerExtraction(BaseCours, afficher ? 1 : 0);
  Actualiser(0);
  if (contexte != nullptr) contexte->GetAffichages().ActualiserAffichages();
}

}  // namespace brevanor
