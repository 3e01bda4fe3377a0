#pragma once
// The unavailabilities of the selected council participants for the current session: the
// display "INDISPO" of the councils work group's participant tabs. One column per open day of
// the session, one row per place of its day; a place unavailable for every selected participant
// is filled red, for some of them hatched red. Dragging paints or clears a rectangle for all of
// them at once. Its rules are models/IndisponibilitesParticipantsSession.h.
#include <QWidget>
#include <QPainter>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "meetings/ui/councils/models/IndisponibilitesParticipantsSession.h"
#include "ui/kit/displays/Composition.h"

class QLabel;

namespace brevanor {

class TBVSkinPanel;
class TBVbsSkinButton;
class TBVbsSkinScrollBar;
class TBVSkinPanelTitre;
class TGrilleZoomAvecLabel;

// A session grid: one column per open day under its title, one row per place of the day, each
// cell painted by the kind of grid and driven by the mouse (press, drag, release).
class TGrilleSessionIndispo : public QWidget {
 public:
  explicit TGrilleSessionIndispo(QWidget* parent);
  // A cell's rectangle in the widget, and the cell under a point.
  QRect RectangleCellule(std::uint32_t colonne, std::uint32_t ligne) const;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> CelluleAuPoint(QPoint point) const;
  std::vector<QString> TitresColonnes;
  // The session's time labels on the row boundaries (one more than the rows; empty: none).
  std::vector<QString> TitresLignes;
  static constexpr int TitreColonne = 26, TitreLigne = 45, MargeDroite = 2, MargeBas = 8;
  // The row boundary whose time is shown at a point of the row-title band, and the rectangle of
  // its text; none elsewhere or on a blank title.
  std::optional<std::uint32_t> BorneAuPoint(QPoint point) const;
  QRect RectangleTitreLigne(std::uint32_t borne) const;
  // A double click on a time of the row titles.
  std::function<void(std::uint32_t borne)> SurDoubleClicTitreLigne;
  // The time entry over a title's rectangle, in minutes (the kit's duration editor unless set);
  // false when cancelled.
  std::function<bool(const QRect& rectangle, int& minutes)> SaisirHoraire;
  // The session's time shown on a row boundary edited in place, outside consultation: the new
  // time stored for the session (refused with its message), the titles rewritten. True when
  // changed.
  bool EditerHoraire(TNetBase* base, IServicesSessionsConseil& services, std::uint32_t session, std::uint32_t borne);

  // A session wider than the grid scrolls: the columns shown at once (at least 40 pixels each,
  // as the session planning shows them) from the first one, under a horizontal scroll bar.
  static constexpr int LargeurMinColonne = 40;
  std::uint32_t ColonnesVisibles() const;
  std::uint32_t PremiereColonne() const { return Premiere; }
  // The first column shown, bounded so that the last one stays at the right; a move repaints
  // and tells SurPremiereColonneChangee.
  void DefinirPremiereColonne(std::uint32_t colonne);
  std::function<void(std::uint32_t premiere)> SurPremiereColonneChangee;
  // The scroll bar set again after a change of the columns or of the size.
  void ActualiserDefilement();
  TBVbsSkinScrollBar* Ascenseur() const { return BarreDefilement; }
  static constexpr int HauteurAscenseur = 16;
  // Rows keep at least this height (0: the rows share the height): the rows that do not fit
  // scroll under a vertical scroll bar at the right, from the first row shown.
  void DefinirHauteurMinLigne(int hauteur);
  int HauteurMinLigne() const { return HauteurMin; }
  std::uint32_t LignesVisibles() const;
  std::uint32_t PremiereLigne() const { return PremiereL; }
  void DefinirPremiereLigne(std::uint32_t ligne);
  TBVbsSkinScrollBar* AscenseurVertical() const { return BarreVerticale; }

 protected:
  virtual std::uint32_t Colonnes() const = 0;
  virtual std::uint32_t Lignes() const = 0;
  virtual void PeindreCellule(QPainter& p, const QRect& r, std::uint32_t colonne, std::uint32_t ligne) = 0;
  virtual bool Appuyer(std::uint32_t colonne, std::uint32_t ligne) = 0;
  virtual void Deplacer(std::uint32_t colonne, std::uint32_t ligne) = 0;
  virtual void Relacher() = 0;
  virtual bool EnCours() const = 0;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  int HauteurDefilement() const;
  int LargeurDefilement() const;
  int HauteurCellules() const;
  TBVbsSkinScrollBar* BarreDefilement;
  TBVbsSkinScrollBar* BarreVerticale;
  std::uint32_t Premiere = 0, PremiereL = 0;
  int HauteurMin = 0;
};

// The participants' grid painted from their model.
class TGrilleIndispoParticipants : public TGrilleSessionIndispo {
 public:
  TGrilleIndispoParticipants(TModeleIndisponibilitesParticipants& modele, QWidget* parent);
  QColor Rouge{Qt::red};

 protected:
  std::uint32_t Colonnes() const override { return Modele.Colonnes(); }
  std::uint32_t Lignes() const override { return Modele.Lignes(); }
  void PeindreCellule(QPainter& p, const QRect& r, std::uint32_t colonne, std::uint32_t ligne) override;
  bool Appuyer(std::uint32_t colonne, std::uint32_t ligne) override { return Modele.Appuyer(colonne, ligne); }
  void Deplacer(std::uint32_t colonne, std::uint32_t ligne) override { Modele.Deplacer(colonne, ligne); }
  void Relacher() override { (void)Modele.Relacher(); }
  bool EnCours() const override { return Modele.EnCours(); }

 private:
  TModeleIndisponibilitesParticipants& Modele;
};

class TFicheAffichageIndispoProf : public TFormAffichageZOK {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given.
  TFicheAffichageIndispoProf(TNetBase* base, IServicesSessionsConseil* services = nullptr, QWidget* parent = nullptr);
  ~TFicheAffichageIndispoProf() override;

  void Entrer() override { Actualiser(1); }
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  TModeleIndisponibilitesParticipants& Modele() { return *ModeleIndispo; }
  // The selected participants (the kit's selection of the current display's genre unless set).
  std::function<std::vector<TParticipantIndispo>()> Participants;
  // The retrieval's box: "REMPLACER" and "COMPLETER" chosen; false when cancelled (the kit's
  // confirmation box with its two check boxes unless set).
  std::function<bool(bool& remplacer, bool& completer)> ChoisirRecuperation;
  // The retrieval of the timetable's unavailabilities of the one teacher or student selected.
  void Recuperer();
  // The session's time shown on a row boundary edited in place (the grid's EditerHoraire).
  bool EditerHoraire(std::uint32_t borne);

  TBVSkinPanel* PanelAffichageIndispoProf;
  TBVSkinPanelTitre* TitreAffichageIndispoProf;
  QLabel* PanelMessageAffichageIndispoProf;
  TGrilleIndispoParticipants* Grille;
  TBVbsSkinButton* BtnRecup;
  // Under the grid: the week timetable of the one teacher, or of the one student's class,
  // selected, over the session's open dates.
  TGrilleZoomAvecLabel* EmploiDuTemps;
  const TRessourceEmploiDuTempsSession& RessourceEmploiDuTemps() const { return Ressource; }

 private:
  void Disposer();
  void ConstruireEmploiDuTemps(const std::vector<TParticipantIndispo>& participants);
  TRessourceEmploiDuTempsSession Ressource;
  TNetBase* Base;
  std::unique_ptr<IServicesSessionsConseil> ServicesKit;
  std::unique_ptr<TModeleIndisponibilitesParticipants> ModeleIndispo;
};

// The column titles of a session's open days ("L 11").
std::vector<QString> TitresJoursSession(TNetBase* base, std::uint32_t session);
// The row titles of a session: its time labels on the row boundaries, as the council planning
// shows them.
std::vector<QString> TitresHorairesSession(TNetBase* base, std::uint32_t session);

// The participants of a selection of the participant lists' genres (2 teachers, 4 students, 17
// guardians, 18 staff, packed); none for another genre or a staff element of another kind.
std::vector<TParticipantIndispo> ParticipantsDeSelection(TNetBase* base, std::uint8_t genre,
                                                         const std::vector<std::uint32_t>& elements);

// The display's class ("TFicheAffichageIndispoProf") over the base the source gives; its removal.
void EnregistrerFicheAffichageIndispoProf(std::function<TNetBase*()> base);
void RetirerFicheAffichageIndispoProf();

}  // namespace brevanor
