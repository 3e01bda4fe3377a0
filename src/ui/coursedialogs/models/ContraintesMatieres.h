#pragma once
// The subject constraints of the classes, without windows: the subjects B linked to the
// selected subject A (each listed once, in subject order), their addition and deletion, the
// classes' rows with one cell per constraint column, their sort keys, the clicks in the mark
// and hour cells, the hour entry for many classes and the quick-entry dialog's defaults and
// validation. Every change goes through the subject-constraint orders.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// The seven constraint columns (2 to 8 of the classes' list, here 0-based).
inline constexpr std::size_t NombreColonnesContrainte = 7;
inline constexpr std::size_t ColonneSuccessionBA = 4;     // forbidden succession B then A
inline constexpr std::size_t PremiereColonneHeures = 5;   // 5 per half-day, 6 per day
// The constraint kind of a 0-based column: 0, 1, 2, 3, 3, 4, 5; 6 (none) beyond.
std::uint8_t GenreDeColonneContrainte(std::size_t colonne);
inline bool EstColonneHeures(std::size_t colonne) {
  return colonne >= PremiereColonneHeures && colonne < NombreColonnesContrainte;
}

// One class's row: the record number of each column's constraint (0: none) and its sort key.
struct TLigneContrainteClasse {
  std::uint32_t Classe = 0;
  std::array<std::uint32_t, NombreColonnesContrainte> Contraintes{};
  std::uint32_t Cle = 0;
};

// The sort column of the classes' list: -1 the class column, else a 0-based constraint column.
inline constexpr int TriSurClasse = -1;

// The module state kept by the session context.
struct TEtatContraintesMatieres {
  std::uint32_t MatiereA = 0;
  std::uint32_t MatiereB = 0;  // 0: none
  bool FenetreActive = false;
  // The subjects B of MatiereA, each once, in subject order.
  std::vector<std::uint32_t> MatieresB;
  // The classes' rows, in sort-key order.
  std::vector<TLigneContrainteClasse> Lignes;
  int ColonneTri = TriSurClasse;
  // The classes selected in the classes' list.
  std::vector<std::uint32_t> ClassesSelectionnees;
  // The classes changed since the last recomputation of their violations.
  std::set<std::uint32_t> ClassesModifiees;
};

// The window becomes the current display (active), or stops being it: inactive, its subjects B,
// classes' rows and selected classes forgotten (subject B kept for the next time).
void EntrerContraintesMatieres(TEtatContraintesMatieres& etat);
void SortirContraintesMatieres(TEtatContraintesMatieres& etat);

// The subjects B: every constraint of the base whose first subject is A gives its second
// subject, each once, in the subjects' label order.
std::vector<std::uint32_t> ConstruireListeMatieresB(TNetBase* base, std::uint32_t matiereA);
// Rebuilds the list of the state's A and answers the row to select (-1: none), MatiereB kept
// while still listed, else the first row, cleared with an empty list. unSujet: exactly one
// subject A is selected (else the list is emptied and -1 answered).
int ActualiserListeMatieresB(TNetBase* base, TEtatContraintesMatieres& etat, bool unSujet);
// Adds subjects B: the default incompatibility (same day) of (A, B) for the catalogue and
// every class; MatiereB becomes the last one added (subject A itself is skipped). False when an
// order was refused.
bool AjouterMatieresB(TNetBase* base, TEtatContraintesMatieres& etat, const std::vector<std::uint32_t>& matieres);
// Deletes every constraint between A and each subject given, both ways, every class and kind,
// in one array order; none when there is nothing to delete. False when the order was refused.
bool SupprimerMatieresB(TNetBase* base, std::uint32_t matiereA, const std::vector<std::uint32_t>& matieres);

// The classes but the empty one, in the classes' name order (their positions from 1).
std::vector<std::uint32_t> ClassesEnOrdre(TNetBase* base);
// The rows of (A, B): one per class but the empty one, column 4 read for (B, A), sorted on the
// state's sort column; none unless A and B are both set.
void ConstruireLignesClasses(TNetBase* base, TEtatContraintesMatieres& etat);
// The sort key of a row from its class's position: the position for the class column, plus
// 10,000 for an empty mark cell, plus 1,000,000 for an empty hour cell or else its hours x
// 10,000.
std::uint32_t CleTriClasse(TNetBase* base, const TLigneContrainteClasse& ligne, std::uint32_t position, int colonne);
// A new sort column: every key recomputed and the rows sorted again (stable on the key).
void TrierLignesClasses(TNetBase* base, TEtatContraintesMatieres& etat, int colonne);
// The text of an hour cell: "-" without constraint or for a value of 0, else the duration.
std::string TexteCelluleHeures(TNetBase* base, std::uint32_t contrainte);
// The pair of a column: (B, A) for column 4, else (A, B).
std::pair<std::uint32_t, std::uint32_t> CoupleDeColonne(const TEtatContraintesMatieres& etat, std::size_t colonne);

// A click in a mark cell of the row's class: deletes the constraint it holds or creates it
// (maximum 0, the column's kind and pair). The class joins the changed classes; the rows are
// rebuilt. False when refused.
bool CliquerMarque(TNetBase* base, TEtatContraintesMatieres& etat, std::uint32_t classe, std::size_t colonne);
// An hour value entered for the class: without constraint one is created with it (nothing for
// 0); with one, a value above 0 changes its maximum and 0 deletes it. Rows rebuilt.
bool AffecterHeures(TNetBase* base, TEtatContraintesMatieres& etat, std::uint32_t classe, std::size_t colonne,
                    std::uint32_t valeur);
// The hour entry for several classes: the selected ones when surSelection, else all.
bool AffecterHeuresClasses(TNetBase* base, TEtatContraintesMatieres& etat, std::size_t colonne, std::uint32_t valeur,
                           bool surSelection);

// The quick-entry dialog of a mark column.
struct TSaisieRapideContrainte {
  std::uint32_t Matiere1 = 0, Matiere2 = 0;
  std::uint8_t Genre = 0;
  bool Permute = false;
  std::vector<std::uint32_t> Toutes, Selection;
  // RB1 assign to all, RB2 assign to the selection, RB3 remove from all, RB4 remove from the
  // selection.
  std::array<bool, 4> Choix{};
  bool SelectionPossible() const { return !Selection.empty(); }
};
// Its preparation for a column: the pair (B, A) for column 4, the classes, and the default
// choice: with selected classes RB2 when fewer of them have the constraint than are selected,
// else RB4; without, RB1 when fewer than all have it, else RB3.
TSaisieRapideContrainte PreparerSaisieRapide(TNetBase* base, const TEtatContraintesMatieres& etat,
                                             std::size_t colonne);
// Its validation: creations for each class, or one array deletion of the existing
// constraints (none run when none exists). The classes join the changed ones; rows rebuilt.
bool ValiderSaisieRapide(TNetBase* base, TEtatContraintesMatieres& etat, const TSaisieRapideContrainte& saisie);

// After a change: the placed courses of the changed classes have their violations evaluated
// again over the whole year with the softened place values of the base's evaluation context
// (nothing when the base has none); the changed classes are then forgotten.
void RecalculerViolationsClasses(TNetBase* base, TEtatContraintesMatieres& etat);

}  // namespace brevanor
