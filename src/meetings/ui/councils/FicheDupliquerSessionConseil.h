#pragma once
// The duplication dialog of a council session ("Dupliquer une session de conseils de classe"):
// the new name, the new first date and the options. Its rules are models/DuplicationSession.h;
// a refused validation shows the dialog again as the user left it.
#include <cstdint>

#include "meetings/ui/councils/models/DuplicationSession.h"
#include "ui/kit/windows/MessagesSkin.h"

class QLabel;

namespace brevanor {

class TBVbsSkinEdit;
class TBVbsSkinDateEdit;
class TBVSkinCheckBox;
class TNetBase;

class TFicheDupliquerSessionConseil : public TBVSkinFrame {
 public:
  explicit TFicheDupliquerSessionConseil(QWidget* parent = nullptr);
  void Configurer(TModeleDuplicationSession* modele);
  void Montrer();

  TBVbsSkinEdit* ZoKPanelNomSession;
  TBVbsSkinDateEdit* SaisieDateDebutSession;
  QLabel* Label1;
  TBVSkinCheckBox* CBSupprimerIndispos;
  TBVSkinCheckBox* CBDepositionnerConseils;
  TBVSkinCheckBox* CBPermuterConseils;
  QLabel* LabelExpPermuterConseils;
  // The height the frame needs for its controls.
  int HauteurCadre = 0;

 private:
  TModeleDuplicationSession* Modele = nullptr;
  bool EnMontre = false;
};

// The dialog on the session: false at once in consultation; true when a copy was made (its
// number in DerniereSessionDupliquee).
bool DupliquerSessionAvecFiche(TNetBase* base, IServicesSessionsConseil& services, std::uint32_t session);

}  // namespace brevanor
