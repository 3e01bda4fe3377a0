#pragma once
// The frame of the detail lines of a row's replacement courses: one line per course with its
// teachers, date and times, duration, subject, classes and rooms under bold centred headers, the
// whole text of a cut cell as its hint; and the dialog "Détail du remplacement" that holds it,
// sized to the lines.
#include <QDialog>
#include <QWidget>
#include <memory>
#include <vector>

#include "daily/windows/models/DetailCoursNonAssures.h"

namespace brevanor {

class TCadreListedetailCoursNonAssures : public QWidget {
 public:
  TCadreListedetailCoursNonAssures(TNetBase* base, QWidget* parent = nullptr);
  static constexpr int HauteurLigne = 19, NombreColonnes = 7;
  static int LargeurColonne(int colonne);
  // The lines of the courses under the key, for the week.
  void AfficherCours(std::uint32_t cle, std::int32_t semaine, const std::vector<std::uint32_t>& cours);
  // Row 0 the headers, rows 1 to n the lines.
  QRect RectangleCellule(int ligne, int colonne) const;
  QSize sizeHint() const override;
  // The hint of a cell: the whole text of the teachers, subject, classes, rooms, date; none for
  // the duration and "Info".
  QString Bulle(int ligne, int colonne) const;
  TInfosAffichageDetailCoursNonAssures& Infos() { return DetailLignes; }
  std::uint32_t CleAffichee = 0;

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool event(QEvent* e) override;

 private:
  TInfosAffichageDetailCoursNonAssures DetailLignes;
};

// The dialog "Détail du remplacement" holding the frame of the courses, sized to its lines.
std::unique_ptr<QDialog> CreerDialogueDetailRemplacement(TNetBase* base, std::uint32_t cle, std::int32_t semaine,
                                                         const std::vector<std::uint32_t>& cours,
                                                         TCadreListedetailCoursNonAssures** cadre = nullptr);

// The program's debug option "dev.FicheCoursSurListeAbsence" (on when there is no program).
bool FicheCoursSurListeAbsenceProgramme();

}  // namespace brevanor
