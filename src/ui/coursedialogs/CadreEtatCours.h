#pragma once
// The course state frame: four radio buttons (un-place, lock always placed, lock at the same
// place, unlock), each with its picture, over the frame's model; and the small dialog that
// shows it for one course and hands back the action code of the checked button.
#include <array>
#include <cstdint>
#include <optional>

#include "ui/coursedialogs/models/CadreEtatCours.h"
#include "ui/kit/windows/MessagesSkin.h"

class QLabel;

namespace brevanor {

class TBVSkinRadioButton;
class TNetBase;

class TCadreEtatCours : public TBVSkinFrame {
 public:
  explicit TCadreEtatCours(QWidget* parent = nullptr);
  std::string NomClasse() const override { return "TCadreEtatCours"; }
  bool ChargerRessource() override;
  using TBVSkinFrame::Initialiser;

  // Reads course N of the base and sets the buttons; in consultation nothing can be chosen.
  // The hosting dialog's validation follows the frame.
  void Initialiser(TNetBase* base, std::uint32_t cours, bool consultation);
  std::int32_t Action() const { return Modele.Action; }
  std::uint8_t EtatCours() const { return Modele.EtatCours; }

  TModeleCadreEtatCours Modele;
  // By tag.
  std::array<TBVSkinRadioButton*, TModeleCadreEtatCours::NombreRadios> Radios{};
  // In the order of the model's pictures: ImageNonPlace, ImageVTP, ImageVMP, ImageDV, ImageDR.
  std::array<QLabel*, TModeleCadreEtatCours::Images.size()> Images{};

 private:
  void RadioClick(int tag);
  // The model's state shown by the buttons and the dialog's validation.
  void Afficher();
};

// The dialog "WinAffCoursTitreEditionEtatCours" on course N: the action code chosen when the
// user validated, none when cancelled or when nothing could be chosen.
std::optional<std::int32_t> EditerEtatCours(TNetBase* base, std::uint32_t cours, bool consultation);

}  // namespace brevanor
