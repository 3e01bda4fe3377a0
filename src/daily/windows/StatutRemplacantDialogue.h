#pragma once
// The replacement status dialog: makes the teachers selected in the current display potential
// replacement teachers or not, giving them the subjects they teach as replacement subjects or
// none. Its rules are TStatutRemplacantModele's; validating runs the teacher list's change of
// the replacement status.
#include <functional>
#include <memory>

#include "daily/windows/models/StatutRemplacantModele.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinRadioButton;
class TBVCustomBoiteDeDialogue;

class TCadreStatutRemplacant : public TBVSkinFrame {
 public:
  explicit TCadreStatutRemplacant(QWidget* parent = nullptr);
  std::string NomClasse() const override { return "TCadreStatutRemplacant"; }
  bool ChargerRessource() override;
  using TBVSkinFrame::Initialiser;
  // Shows the model (held, not owned) and follows its clicks.
  void Initialiser(TStatutRemplacantModele& modele);
  void Actualiser();

  TBVSkinCheckBox* CheckBoxRemplacant = nullptr;
  TBVSkinGroupBox* GroupBoxMatiere = nullptr;
  TBVSkinRadioButton* RdBtnAffecter = nullptr;
  TBVSkinRadioButton* RdBtnEnlever = nullptr;

 private:
  TStatutRemplacantModele* Modele = nullptr;
};

// The dialog over the selected teachers of the course sheets' context; called with the built
// dialog before it shows (tests act on it there). Validating changes the statuses unless the
// base is open in consultation. True when validated and every change succeeded.
bool OuvrirStatutRemplacant(const std::function<void(TBVCustomBoiteDeDialogue&, TCadreStatutRemplacant&)>& avant = {});

}  // namespace brevanor
