#pragma once
// The kit's month calendar, painted by the kit: a rounded header band with the month combo box
// and the year spin edit, the weekday names and six week rows; the selected day on a filled
// blob, today ringed, forbidden days pale and italic. The drop-down calendar is the same in a
// rounded popup window that hangs under its date edit.
#include <QImage>
#include <QPointer>
#include <array>
#include <functional>

#include "ui/kit/Formes.h"
#include "ui/kit/controls/Saisies.h"

class QWindow;

namespace brevanor {

class TBVbsSkinMonthCalendar : public TControleSkinnable {
 public:
  explicit TBVbsSkinMonthCalendar(QWidget* parent = nullptr, Qt::WindowFlags drapeaux = {});

  std::string SkinDataName = "BVCalendar";
  bool TodayDefault = true;
  // 0 Sunday to 6 Saturday.
  int FirstDayOfWeek = 1;
  std::function<void(QWidget* Sender)> OnClick, OnDayClick;

  double Date() const { return DateCourante; }
  // Brought up to DateMin and down to DateMax (each when set).
  void SetDate(double d);
  double DateMin() const { return Interdites.Min; }
  double DateMax() const { return Interdites.Max; }
  void SetDateMin(double d);
  void SetDateMax(double d);
  TJoursSemaine JoursInterdits() const { return Interdites.Jours; }
  void SetJoursInterdits(TJoursSemaine jours);
  void SetJoursListe(std::vector<int> jours);
  bool Interdite(double date) const { return Interdites.Interdite(date); }
  // With TodayDefault, the date becomes today (the day the kit reads as today).
  void Loaded();
  void SetBVSkinData(TBVbsSkinData* d) override;

  // The months the combo box offers (the rest 0); true when the list changed.
  bool ConstruireListeMois();
  const std::array<int, 12>& MoisPermis() const { return Mois; }
  TBVPanelArrondi* Entete() const { return Bandeau; }
  TBVbsSkinComboBox* ComboMois() const { return Combo; }
  TBVbsSkinSpinEdit* SpinAnnee() const { return Spin; }
  TColor CouleurFoncee() const { return Foncee; }
  TColor Couleur() const { return CouleurFond; }

  // Geometry of the grid (valid after a paint or a layout): the client area, the line under
  // the weekday names, the cell width and height, the first cell's day.
  TRect ZoneClient() const;
  int YLigne() const;
  int LargeurCase() const;
  int HauteurCase() const;
  int Decalage() const;
  // The cell of a day of the current month (empty when not shown) and the day under a point
  // (0 when none).
  TRect CaseDuJour(int jour) const;
  int JourEn(int x, int y) const;
  // The calendar drawn into a picture of its size.
  QImage Dessin() const;
  // Today as the calendar reads it (tests set it).
  static double (*Aujourdhui)();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  void Disposer();
  void RafraichirEntete();
  void ChangerMois(int index);
  void ChangerAnnee(int annee);
  void Deplacer(double d);
  void DessinerJours(QPainter& p, QImage& image) const;
  TBVPanelArrondi* Bandeau;
  TBVbsSkinComboBox* Combo;
  TBVbsSkinSpinEdit* Spin;
  TDatesInterdites Interdites;
  std::array<int, 12> Mois{};
  double DateCourante = 0;
  TColor Foncee = 0x737373, CouleurFond = clWindow;
  bool Rafraichissement = false;
  const TBVbsSkinData* Applique = nullptr;
};

// The selected day's blob and today's ring: rectangles relative to a cell's left and top.
std::vector<TRect> RectanglesTache(int x, int y, bool anneau);

class TBVbsSkinPopupMonthCalendar : public TBVbsSkinMonthCalendar, public TArrondiDe {
 public:
  explicit TBVbsSkinPopupMonthCalendar(QWidget* parent = nullptr);
  void SetBVSkinData(TBVbsSkinData* d) override;
  QRegion Region;  // the region last built
  // Another window became active: hides when the mouse is outside.
  void FenetreActivee(QWindow* fenetre, QPoint souris);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
};

}  // namespace brevanor
