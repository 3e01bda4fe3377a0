#pragma once
// The council session dialog ("Paramétrage de la session"): the name, the dates, the start
// hour and length of the session day, the resolution, the default council duration, the
// maximum of councils and the start and end time of each slot. Its rules are
// models/DialogueSessionConseil.h; a refused validation keeps the dialog open with the entries.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "meetings/ui/councils/models/DialogueSessionConseil.h"
#include "ui/kit/windows/MessagesSkin.h"

class QLabel;
class QScrollArea;

namespace brevanor {

class TBVbsSkinEdit;
class TBVbsSkinDateEdit;
class TBVbsSkinComboBox;
class TBVSkinRadioButton;
class TBVSkinCheckBox;
class TNetBase;

// The grid of the session's day: one column per open day, one 10-pixel row per slot, the hour
// strip at its left titled at each course hour, the session's rows in grey with a handle at
// its top and at its bottom, and the list of its hours at its right. Dragging a handle moves
// that edge, dragging the session moves it whole, in course hours: the rows that would be added
// or removed are yellow and a hatched marker shows the new edge until the release.
class TGrilleSessionConseil : public QWidget {
 public:
  static constexpr int LargeurBandeau = 40, LargeurGrille = 230, LargeurHeures = 46, HauteurTitre = 16,
                       HauteurLigne = 10, HauteurMinimale = 320;
  explicit TGrilleSessionConseil(QWidget* parent = nullptr);
  void Configurer(TModeleDialogueSession* modele);
  // The size its rows need, taken again from the model.
  void Dimensionner();
  // The top of a row, the session's handles and the session's cell in a column.
  int YLigne(std::uint32_t ligne) const { return HauteurTitre + static_cast<int>(ligne) * HauteurLigne; }
  QRect PanelDebut() const;
  QRect PanelFin() const;
  int XColonne(std::size_t colonne) const;
  // Called when a drag changed the session.
  std::function<void()> SurChangement;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  std::optional<TModeleDialogueSession::TBordSession> Bord;
  int YDepart = 0;
  std::int32_t Lignes = 0;
  TModeleDialogueSession* Modele = nullptr;
};

class TFicheSession : public TBVSkinFrame {
 public:
  explicit TFicheSession(QWidget* parent = nullptr);
  // The model shown (kept, not owned): captions, lists, labels and their editors.
  void Configurer(TModeleDialogueSession* modele);
  // Everything shown again from the model.
  void Rafraichir();
  TModeleDialogueSession* ModeleSession() const { return Modele; }

  TBVbsSkinEdit* EditLibelleSessionConseil;
  TBVbsSkinDateEdit* DateEditDebut;
  TBVbsSkinDateEdit* DateEditFin;
  TBVbsSkinComboBox* ComboDebutSession;
  TBVbsSkinComboBox* ComboDureeSession;
  TBVbsSkinComboBox* ComboDureeConseil;
  TBVSkinRadioButton* Btn1Place;
  TBVSkinRadioButton* Btn2Places;
  TBVSkinRadioButton* Btn4Places;
  TBVSkinRadioButton* Btn6Places;
  TBVbsSkinEdit* PanelNbMaxConseils;
  TBVSkinCheckBox* CheckRepercuter;
  QLabel* LabelSuiteNbSequences;
  QWidget* ScrollBoxHoraires;
  QScrollArea* ScrollBoxSession;
  TGrilleSessionConseil* GrilleSession;
  // Per slot: the start and end time editors.
  std::vector<std::pair<TBVbsSkinEdit*, TBVbsSkinEdit*>> Editeurs;
  // The height its contents need.
  int HauteurVoulue = 0;

 private:
  void RafraichirHoraires();
  TModeleDialogueSession* Modele = nullptr;
  bool EnRafraichissement = false;
};

// The dialog in creation (session 0) or on the session with the field to focus; true when it
// was validated (the session created or changed), with the new session's number in cree.
bool EditerSessionConseilParDialogue(TNetBase* base, IServicesSessionsConseil& services, std::uint32_t session,
                                     std::uint8_t focus, std::uint32_t* cree = nullptr);

}  // namespace brevanor
