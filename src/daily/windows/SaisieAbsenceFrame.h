#pragma once
// The absence entry frame: the entry type (absences or replacements), the reason, the strip of
// the weeks and the week grid of the selected resources on which the range to mark is dragged.
// Its rules are TSaisieAbsenceModele's; the cells are painted from the model's cell looks.
#include <functional>
#include <memory>

#include "daily/windows/models/SaisieAbsenceModele.h"
#include "ui/kit/windows/MessagesSkin.h"

class QMouseEvent;
class QPaintEvent;

namespace brevanor {

class TBVLabel;
class TBVSkinGroupBox;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TObjetDomaine;
class TMinuterie;

// The week grid: one column per worked day, one row per step, a title row of days and a
// title column of steps.
class TGrilleSaisieAbsence : public QWidget {
 public:
  TGrilleSaisieAbsence(TSaisieAbsenceModele& modele, QWidget* parent);
  static constexpr int HauteurTitres = 26, LargeurTitres = 45;
  // The cell of a grid place, and the place under a point (-1 outside the cells).
  QRect Case(std::uint32_t place) const;
  int PlaceEn(const QPoint& p) const;
  // What the release asked the owner (the replacement choice).
  std::function<void(const TSaisieAbsenceModele::TRelache&)> SurRelache;
  std::function<void(std::uint8_t jour, QString& titre)> TitreJour;
  // The rectangle of a course card (its cells inset), and the colour of its left band: held,
  // cancelled by the resource's own absence, cancelled otherwise.
  QRect RectangleCarte(const TCarteCoursAbsence& carte) const;
  static QColor CouleurBandeCarte(const TCarteCoursAbsence& carte);
  // The card's replacement mark: "P" study hall, "M" kept, "?" varying over the weeks, the
  // replacing teacher's name; empty otherwise or while the blink hides it.
  QString MarqueCarte(const TCarteCoursAbsence& carte) const;
  std::function<QString(std::uint32_t professeur)> NomProfesseur;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int LargeurCase() const;
  int HauteurCase() const;
  TSaisieAbsenceModele& Modele;
};

class TFrameSaisieAbsence : public TBVSkinFrame {
 public:
  TFrameSaisieAbsence(TNetBase* base, QWidget* parent = nullptr);
  ~TFrameSaisieAbsence() override;

  void SetTypesSaisieAutorises(std::uint8_t types);
  void SetTypeSaisie(std::uint8_t type);
  void SetDomaine(const TypeDomaineHebdomadaire& semaines);
  // The weeks the week chooser lets one pick (the others are inert).
  void LimiterSemaines(const TypeDomaineHebdomadaire& semaines);
  void SetMotif(std::uint32_t motif);
  void SetRessources(const TRessourcesAbsence& ressources);
  // Refills the absences and repaints.
  void ActualiserSaisie();
  TSaisieAbsenceModele& Modele() { return *Saisie; }

  // After the user changed 1 the weeks, 2 the reason, 4 the entry type.
  std::function<void(std::uint8_t quoi)> SurModification;
  // The replacement choice over a teacher's range (true when one was chosen); none: nothing.
  std::function<bool(const TSaisieAbsenceModele::TRelache&)> ChoisirRemplacant;

  TBVSkinGroupBox* BoxSaisieMotifs = nullptr;
  TBVSkinRadioButton* RdBtnAbsences = nullptr;
  TBVSkinRadioButton* RdBtnRemplacants = nullptr;
  TBVLabel* LabelMotifs = nullptr;
  // The title bar: the window's title and the resources shown.
  TBVLabel* LabelTitre = nullptr;
  std::function<std::string()> TitreFenetre;
  // Flips the blink phase every 500 ms while a replacement is being chosen.
  std::unique_ptr<TMinuterie> TimerAbsences;
  TBVbsSkinComboBox* ComboMotifs = nullptr;
  // Beside the reasons: opens the editor of the reasons list, then fills the reasons again.
  TBVbsSkinButton* BtnMotif = nullptr;
  // The editor of the reasons list; by default the program's parameters on the absence reasons.
  std::function<void()> EditerMotifs;
  TObjetDomaine* ObjetDomaineAbsence = nullptr;
  TGrilleSaisieAbsence* Grille = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void RemplirMotifs();
  void Disposer();
  void ChoisirType(std::uint8_t type);
  TNetBase* Base;
  std::unique_ptr<TSaisieAbsenceModele> Saisie;
  bool Remplissage = false;
};

}  // namespace brevanor
