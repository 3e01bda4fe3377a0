#pragma once
// The guardians of a student window without its window. With one student selected: its first
// and second guardians (their copies, loaded from the student's guardians record), each
// column's title, buttons and hints, the other students of each guardian, and the meetings
// line read from the record. With several: the analysis of the selection in six groups (the
// SMS of the first and of the second guardians, the meeting letters of each, the separate
// meetings of the students having both, and the students themselves), each group a no and a
// yes array, a group's state 0 none, 1 all, 2 mixed; the counts of the titles. Every change
// (a group's value over the selection, the removal of a guardian from the students, the
// separate meetings with their recipients and the student's meeting sessions) is one base
// transaction, rolled back whole when one of its orders is refused, whose own message is then
// shown. The guardian records stay; the window shows what is stored afterwards.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/resources/models/CarteResponsable.h"

namespace brevanor {

class TNetBase;

// The groups of the multiple selection, by the tag of their check box.
enum GroupeResponsablesEleve : std::uint8_t {
  GroupeSMS1 = 0,
  GroupeSMS2 = 1,
  GroupeDestinataire1 = 2,
  GroupeDestinataire2 = 3,
  GroupeRencontresSeparees = 4,
  GroupeEleves = 5,
};

class THandleMultiSelection {
 public:
  static constexpr std::size_t NombreGroupes = 6, NombreCases = 5;
  explicit THandleMultiSelection(TNetBase* base) : Base(base) {}

  // Per group, [0] the members whose value is no, [1] those whose value is yes: guardians for
  // groups 0 and 1, guardians records for 2 to 4, the students analysed for 5 (in [1]). A
  // guardian of several selected students counts once per student.
  std::array<std::array<std::vector<std::uint32_t>, 2>, NombreGroupes> Groupes;

  // The arrays emptied and filled from the students; the states of groups 0 to 4.
  std::array<std::int32_t, NombreCases> Analyser(const std::vector<std::uint32_t>& eleves);
  // 0 when the yes array is empty, else 2 when the no array is not, else 1.
  std::int32_t Etat(std::size_t groupe) const;
  // A box's new state over its group: 1 sets the value for all, 0 clears it for all, 2 leaves
  // each member as it was (nothing sent). True when stored (or nothing to send).
  bool Appliquer(std::size_t groupe, std::int32_t etat);
  // Every analysed student detached from its guardian of rank 1 or 2 (one array order). True
  // when stored.
  bool Detacher(std::uint32_t rang);

  std::size_t NombreAvecPremier() const { return Taille(GroupeSMS1); }
  std::size_t NombreAvecSecond() const { return Taille(GroupeSMS2); }
  std::size_t NombreAvecLesDeux() const { return Taille(GroupeRencontresSeparees); }

 private:
  std::size_t Taille(std::size_t g) const { return Groupes[g][0].size() + Groupes[g][1].size(); }
  TNetBase* Base;
};

// A three-state box of the multiple selection: its state (0 unchecked, 1 checked, 2 grey) and
// whether grey may be chosen (only for a mixed group).
struct TCaseResponsablesEleve {
  std::int32_t Etat = 0;
  bool GrisAutorise = false;
};

// What one column shows (n = 0 for the first guardian, 1 for the second).
struct TColonneResponsablesEleve {
  bool Existe = false;            // one student: the guardian is there
  std::string Titre;
  bool PasDeResponsable = false;  // "Pas de responsable défini."
  bool Visualisation = false;     // the view frame
  bool Repercussion = false;      // "Également responsable de :" and its labels
  std::vector<std::string> AutresEleves;  // at most three labels, the third " ..."
  bool Multi = false;             // the two boxes of the multiple selection
  TCaseResponsablesEleve SMS, Destinataire;
  bool Effacer = false, Dupliquer = false, Saisir = false;
  std::string HintSaisir;
};

// Where the buttons of a column's title line go (left edges, -1 hidden) and where the title
// ends, in a column of that width.
struct TTitreColonneResponsables {
  int Effacer = -1, Dupliquer = -1, Saisir = -1;
  int LargeurTitre = 0;
};

class TModeleResponsablesEleve {
 public:
  explicit TModeleResponsablesEleve(TNetBase* base);
  ~TModeleResponsablesEleve();
  TModeleResponsablesEleve(const TModeleResponsablesEleve&) = delete;
  TModeleResponsablesEleve& operator=(const TModeleResponsablesEleve&) = delete;

  // The copies of the first and second guardians of the student shown.
  std::array<std::unique_ptr<TInfosAffResp>, 2> Infos;
  THandleMultiSelection Multi;
  std::vector<std::uint32_t> Eleves;
  bool Consultation = false;
  std::array<TColonneResponsablesEleve, 2> Colonnes;
  // The meetings panel: shown, its title, its line (one student) or its box (several).
  bool PanneauRencontres = false;
  std::string TitreRencontres, TexteRencontres;
  bool CaseRencontresVisible = false;
  TCaseResponsablesEleve CaseRencontres;

  // The selection shown: one student, or the summary of several.
  void Actualiser(const std::vector<std::uint32_t>& eleves, bool consultation);
  bool UnEleve() const { return Eleves.size() == 1; }
  std::uint32_t Eleve() const { return UnEleve() ? Eleves.front() : 0; }

  // The title line of column n (0 or 1) in that width.
  TTitreColonneResponsables DisposerTitre(std::size_t colonne, int largeur) const;

  // The removal of the guardians of the column (0 first, 1 second): the question to ask, empty
  // when there is nothing to remove; then, once confirmed, the removal. True when stored.
  std::string QuestionSuppression(std::size_t colonne) const;
  bool Supprimer(std::size_t colonne);

  // A box of the multiple selection (its tag) released in that state; the selection read again.
  bool AppliquerCase(std::size_t tag, std::int32_t etat);

  // The meetings dialog of one student with both guardians: its text, its box's caption and
  // value; the new value stored with, when on, both guardians made recipients of the meeting
  // letters and every meeting session of the student switched, all or nothing. sessions: how
  // many sessions were switched. True when stored (or unchanged).
  std::string TexteDialogueRencontres() const;
  std::string LibelleCaseRencontres() const;
  bool RencontresSeparees() const;
  bool ChangerRencontresSeparees(bool separees, std::size_t& sessions);

 private:
  void AfficherUnEleve(std::uint32_t eleve);
  void AfficherPlusieursEleves();
  TNetBase* Base;
};

// The text a refused change shows when its order gave no message of its own.
std::string TexteRefusResponsablesEleve();

}  // namespace brevanor
