#pragma once
// The teacher-assignment dialog of the alignment list's teacher mode: the services selected, one
// row each, grouped by subject (the subject and its teachers drawn once over the rows of the
// group); a double click on a group's teachers opens the teacher list on them; Valider gives
// every service the teachers of its subject, Annuler changes nothing.
#include <QDialog>
#include <functional>
#include <set>
#include <vector>

#include "forecast/servicedisplays/models/ListeAlignement.h"

namespace brevanor {

class TBVbsSkinButton;
class TFicheSelection;
class TNetBase;

// The width of the check area of the teacher list's name column.
inline constexpr int LargeurCocheAffectation = 20;

// The teacher list of the assignment, in the selection dialog prepared for teachers with
// several rows selectable: the "no teacher" row first (in bold), each teacher's name and first
// name, his occupation and his quota, a green tick before the teachers of the set (before the
// "no teacher" row for an empty set); the set's teachers selected on opening (the "no teacher" row for
// an empty set). On Valider the set becomes the teachers selected (none: the "no teacher" row
// alone) and the answer is true; otherwise it is unchanged. The dialog's caption and its
// cancel button are the translations of the keys given (each caller's own). `pendant` acts on
// the dialog while it is shown (tests); none by default.
bool ChoisirProfesseursAffectation(TNetBase* base, std::vector<std::uint32_t>& professeurs, const char* titre,
                                   const char* annuler, const std::function<void(TFicheSelection&)>& pendant = {});

class TFicheAffectationProfesseur : public QDialog {
 public:
  static constexpr int LargeurMatiere = 160, LargeurClasse = 80, LargeurProfesseurs = 200, HauteurEntete = 19;
  TFicheAffectationProfesseur(TDialogueAlignement& affectation, QWidget* parent = nullptr);
  // The teacher list on a subject's set (true: the set replaced).
  std::function<bool(std::vector<std::uint32_t>& professeurs)> ChoisirProfesseurs;
  // Every row is as high as the tallest group's teachers need, shared among its rows; 19 at least.
  int HauteurLigne() const { return Hauteur; }
  // The rectangle of a group's teachers (the group of the kept row given).
  QRect RectangleProfesseurs(std::size_t ligne) const;
  // The rows selected (kept-row ranks): a click selects its row, a double click on a group's
  // teachers every row of the group; their class cells are white on navy.
  const std::set<std::size_t>& LignesChoisies() const { return Choisies; }
  TBVbsSkinButton* BtnValider;
  TBVbsSkinButton* BtnAnnuler;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QString TexteProfesseurs(std::uint32_t matiere) const;
  void Disposer();
  TDialogueAlignement& Affectation;
  int Hauteur = 19;
  std::set<std::size_t> Choisies;
};

}  // namespace brevanor
