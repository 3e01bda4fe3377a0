#pragma once
// The date chooser frame that the daily management windows host in their title bar: a combo
// of ready-made periods, then "du" with the start date and "au" with the end date, over
// TChoixDatesModele. The dates the frame puts into its edits never fire their events; the owner
// is told of each user change once.
#include <functional>
#include <string>
#include <vector>

#include "daily/windows/models/ChoixDateModele.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVLabel;
class TBVbsSkinComboBox;
class TBVbsSkinDateEdit;

class TFrameChoixDates : public TBVSkinFrame {
 public:
  explicit TFrameChoixDates(QWidget* parent = nullptr);
  ~TFrameChoixDates() override;

  void Initialiser(double debutAnnee, double finAnnee, double dateMin, double dateMax, double dateDebut,
                   double dateFin, const std::vector<TPeriodeCalendrierChoix>& calendriers = {});
  void SetPeriodeVisible(bool visible);
  void SetAvecTiret(bool avec);
  void SetTransparent(bool transparent);
  std::string NomPeriodeSelectionnee() const { return Modele.NomPeriodeSelectionnee(); }
  double DateDebut() const { return Modele.DateDebut(); }
  double DateFin() const { return Modele.DateFin(); }

  // Fired once per user change, with the frame and the chosen dates.
  std::function<void(QObject* sender, double debut, double fin)> SurChangement;
  // Today (a whole day); the base's clock by default of the owner, fixed in the tests.
  void SetAujourdhui(std::function<double()> aujourdhui) { Modele.Aujourdhui = std::move(aujourdhui); }
  bool AvecCouleurParent = false;

  TBVbsSkinComboBox* ComboPeriode = nullptr;
  TBVbsSkinDateEdit* DateDebutPicker = nullptr;
  TBVbsSkinDateEdit* DateFinPicker = nullptr;
  TBVLabel* LabelComboPeriode = nullptr;
  TBVLabel* LabelDu = nullptr;
  TBVLabel* LabelAu = nullptr;
  const TChoixDatesModele& ModeleChoix() const { return Modele; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  void MontrerDates();
  void RemplirCombo();
  TChoixDatesModele Modele;
  bool PeriodeVisible = true, AvecTiret = false, EstTransparent = false, Remplissage = false;
};

}  // namespace brevanor
