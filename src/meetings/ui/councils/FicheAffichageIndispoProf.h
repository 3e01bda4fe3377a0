#pragma once
// The unavailabilities of the selected council participants for the current session: the
// display "INDISPO" of the councils work group's participant tabs. One column per open day of
// the session, one row per place of its day; a place unavailable for every selected participant
// is filled red, for some of them hatched red. Dragging paints or clears a rectangle for all of
// them at once. Its rules are models/IndisponibilitesParticipantsSession.h.
#include <QWidget>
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
class TBVSkinPanelTitre;

// The session grid painted from the model and driven by the mouse.
class TGrilleIndispoParticipants : public QWidget {
 public:
  TGrilleIndispoParticipants(TModeleIndisponibilitesParticipants& modele, QWidget* parent);
  // A cell's rectangle in the widget, and the cell under a point.
  QRect RectangleCellule(std::uint32_t colonne, std::uint32_t ligne) const;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> CelluleAuPoint(QPoint point) const;
  std::vector<QString> TitresColonnes;
  QColor Rouge{Qt::red};
  static constexpr int TitreColonne = 26, TitreLigne = 45, MargeDroite = 2, MargeBas = 8;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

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

  TBVSkinPanel* PanelAffichageIndispoProf;
  TBVSkinPanelTitre* TitreAffichageIndispoProf;
  QLabel* PanelMessageAffichageIndispoProf;
  TGrilleIndispoParticipants* Grille;
  TBVbsSkinButton* BtnRecup;

 private:
  void Disposer();
  TNetBase* Base;
  std::unique_ptr<IServicesSessionsConseil> ServicesKit;
  std::unique_ptr<TModeleIndisponibilitesParticipants> ModeleIndispo;
};

// The participants of a selection of the participant lists' genres (2 teachers, 4 students, 17
// guardians, 18 staff, packed); none for another genre or a staff element of another kind.
std::vector<TParticipantIndispo> ParticipantsDeSelection(TNetBase* base, std::uint8_t genre,
                                                         const std::vector<std::uint32_t>& elements);

// The display's class ("TFicheAffichageIndispoProf") over the base the source gives; its removal.
void EnregistrerFicheAffichageIndispoProf(std::function<TNetBase*()> base);
void RetirerFicheAffichageIndispoProf();

}  // namespace brevanor
