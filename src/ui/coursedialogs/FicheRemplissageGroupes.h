#pragma once
// The windows of the automatic filling of groups with students: the frame that settles the
// undetermined students of one group (one row per student, one column per generated part,
// the chosen part ticked green, the parts he cannot join greyed), shown in a skinned dialog
// with OK and Cancel; the confirmation and closing boxes; and the group list's command. The
// decisions and every write are the model's (models/RemplissageGroupesEleves.h).
#include <QImage>
#include <cstdint>
#include <set>
#include <vector>

#include "ui/coursedialogs/models/RemplissageGroupesEleves.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TZoKCustomList;
class TZoKPanel;
class TNetBase;
struct TRect;

class TFrameChoixPartieEleve : public TBVSkinFrame {
 public:
  explicit TFrameChoixPartieEleve(QWidget* parent = nullptr);
  std::string NomClasse() const override { return "TFrameChoixPartieEleve"; }
  bool ChargerRessource() override;
  using TBVSkinFrame::Initialiser;

  // Fills the frame from the group's filler (held, not owned) and sizes the enclosing dialog.
  void Initialiser(TNetBase* base, TRemplissageAutomatiqueGroupe& remplisseur);
  // A click at a point of the list (its inner list's coordinates).
  void ListeMouseUp(int x, int y);

  // The rows and columns shown, ascending.
  const std::vector<std::uint32_t>& Eleves() const { return LignesEleves; }
  const std::vector<std::uint32_t>& Parties() const { return ColonnesParties; }
  static constexpr int LignesFixes = 2;

  TZoKPanel* PanelExplication = nullptr;
  TBVLabel* LabelExplication = nullptr;
  TBVSkinListe* FListeChoix = nullptr;
  QImage CocheVerte;

 private:
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  void PeindreTitre(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);

  TNetBase* Base = nullptr;
  TRemplissageAutomatiqueGroupe* Remplisseur = nullptr;
  std::vector<std::uint32_t> LignesEleves, ColonnesParties;
};

// The choice dialog of the group's undetermined students; true when closed with OK.
bool ChoisirPartiesIndetermines(TNetBase* base, TRemplissageAutomatiqueGroupe& remplisseur, const std::string& titre);

// The run's boxes on the window kit: the confirmation (answered Yes without showing it when
// the confirmation messages are off), the choice dialog, the information box and the closing
// box with its check box (none for an empty caption).
TDialoguesRemplissage DialoguesRemplissageKit(TNetBase* base, bool afficherConfirmations);

// The group list's command on its selected groups (see RemplirGroupesAutomatiquement).
bool RemplirGroupesSelectionnes(TNetBase* base, const std::set<std::uint32_t>& groupes, bool consultation,
                                bool afficherConfirmations, std::vector<std::uint32_t>& remplis,
                                std::vector<std::uint32_t>& aExtraire);

}  // namespace brevanor
