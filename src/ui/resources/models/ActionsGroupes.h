#pragma once
// The group list's actions, without a window: the in-place edits of a group's name (which also
// creates groups from the list's creation row), entered headcount, level and contract, the end
// of an edit with its pending re-sort; the deletion of the marked groups with its checks,
// confirmation and report; the removal of groups from their courses; the extraction commands;
// the automatic filling of the selected groups. They work on the group display's contents and
// send every change to the base as an order; each refuses on a base open for consultation only
// before it asks anything (extraction marks aside, which are view state).
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ui/resources/models/ListeGroupes.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

struct TTrisListes;

// What the group actions ask of the windows and of subsystems built elsewhere; every answer has
// a "none" default (nothing shown, nothing filled).
struct IServicesActionsGroupes {
  virtual ~IServicesActionsGroupes() = default;
  // The marked elements of the group display (the list forms' copy of its selection).
  virtual std::vector<std::uint32_t> Marques() { return {}; }
  // A notice with its OK button under a title.
  virtual void Avis(const std::string& titre, const std::string& texte) { (void)titre, (void)texte; }
  virtual void Bip() {}
  // Every display refreshed (ActualiserAffichages).
  virtual void ActualiserAffichages() {}
  // The group list's contents filled again in full and shown.
  virtual void RemplirListe() {}
  // The zoomed timetable window's labelled grids that show the group emptied, the planning
  // window told to drop it (when they are open).
  virtual void RetirerGroupeDesFenetres(std::uint32_t groupe) { (void)groupe; }
  // The course sheets' course set copied aside, shown again; the displays showing courses
  // refreshed.
  virtual std::vector<std::uint32_t> CopierSelectionFicheCours() { return {}; }
  virtual void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) { (void)cours; }
  virtual void ActualiserAffichagesDesCours(const std::vector<std::uint32_t>& cours) { (void)cours; }
  // The automatic filling run of the course dialogs over the groups, with its questions and
  // report: the groups filled, the groups the user asked to extract; false when none was filled.
  virtual bool RemplirGroupes(const std::set<std::uint32_t>& groupes, std::vector<std::uint32_t>& remplis,
                              std::vector<std::uint32_t>& aExtraire) {
    (void)groupes, (void)remplis, (void)aExtraire;
    return false;
  }
  // The display of the students of a group made current (work group "ZOK", tab "GROUPE",
  // display "ELEVE").
  virtual void AfficherElevesDuGroupe() {}
};

// The running state of the group actions: the shared modifications' context (the base, the
// list settings, the display services, the questions, the translations), the group lists'
// share and the sorts (nil: the group contents sorted directly); none owned.
struct TContexteActionsGroupes {
  TContexteModificationsListes* Modifications = nullptr;
  TContexteListeGroupes* Groupes = nullptr;
  TTrisListes* Tris = nullptr;
  IServicesActionsGroupes* Services = nullptr;  // nil: the defaults
  IServicesActionsGroupes& Servir();

 private:
  IServicesActionsGroupes ServicesDefaut;
};

// ---- The in-place edits (element 0: the list's creation row)
inline constexpr std::size_t LongueurSaisieEffectifGroupe = 3;
// Whether the row's cell of the column can be edited in place: the creation row for the name
// only; a group row in the period for the name, headcount, level and contract (the contract
// only when it can be chosen); never on a base open for consultation only.
bool CelluleGroupeEditable(TContexteActionsGroupes& k, std::uint32_t element, std::uint8_t colonne);
// The name typed (trimmed): on the creation row a new group, extracted, first in the list until
// editing ends; on a row the group renamed. A name refused (already used) beeps, says
// "FicRessoNomDejaDansListe" and answers false.
bool SaisirNomGroupe(TContexteActionsGroupes& k, std::uint32_t element, const std::string& texte);
// The headcount typed (empty: 0; digits only, at most 3) sent for the row's group; continuer
// tells whether editing goes on: only when the previous headcount was 0 and the editor was not
// left by its navigation key.
bool SaisirEffectifGroupe(TContexteActionsGroupes& k, std::uint32_t element, const std::string& texte,
                          bool sortieNavigation, bool& continuer);
// The level and contract choice lists and the orders of the row chosen (from 1; 0: cancelled).
TChoixListe ChoixListeContratsGroupe(TContexteActionsGroupes& k);
bool ChoisirNiveauGroupe(TContexteActionsGroupes& k, std::uint32_t element);
bool ChoisirContratGroupe(TContexteActionsGroupes& k, std::uint32_t element);
// The end of an in-place edit: the created rows take their place, then a pending re-sort is
// done on the current column; true when sorted.
bool ActualiserListeGroupesApresModification(TContexteActionsGroupes& k);

// ---- Deletion
struct TypeMultiEditionListeGroupes {
  std::vector<std::uint32_t> Groupes;    // ascending
  std::vector<std::uint32_t> Relations;  // ascending
  bool Confirme = false;
  std::string Impossibilite;
  std::string Titre, ConfirmationUnGroupe, ConfirmationPlusieursGroupes, ConfirmationAutresGroupes, ErreurUnGroupe,
      ErreurPlusieursGroupes;
};
// The record of the elements: an element above 0xFFFF is a relation, the others groups.
void InitialiserMultiEditionGroupes(TypeMultiEditionListeGroupes& m, const std::vector<std::uint32_t>& elements,
                                    const TTraductionAction& tr);
// From the last group to the first: a group gone leaves silently; the empty group and a group
// in courses leave and are explained in the impossibility text.
void VerifierSuppressionGroupes(TypeMultiEditionListeGroupes& m, TNetBase* base, const TTraductionAction& tr);
// What is put after the checks: nothing left, the impossibility text as a notice (nothing
// without one); otherwise the Yes/No question.
TQuestionAction ConfirmationSuppressionGroupes(const TypeMultiEditionListeGroupes& m, TNetBase* base);
// The deletion of the groups among the marked elements of the group display (component rows
// are never deleted): checks, question, the array order, the report of the groups it kept
// (which become the display's selection); true when groups were deleted.
bool SupprimerGroupesSelectionnes(TContexteActionsGroupes& k);

// ---- Commands
// The selected groups of the group display taken off their courses and deleted, in one base
// transaction rolled back whole when an exception passes; after the question
// "WinRessoVVEnleverNomGroupe". True when the orders were sent.
bool EnleverNomGroupe(TContexteActionsGroupes& k);
// The extraction marks by the group display's selection: 0 every group, 1 the selected ones, 2
// the extracted ones not selected, 3 both; never the empty group's. The list filled again and
// the displays refreshed.
void ExtraireGroupes(TContexteActionsGroupes& k, std::uint8_t mode);
// The automatic filling of the selected groups; true when groups were filled.
bool RemplirGroupesSelectionnes(TContexteActionsGroupes& k);

}  // namespace brevanor
