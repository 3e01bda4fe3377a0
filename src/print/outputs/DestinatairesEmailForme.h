#pragma once
// The recipients dialog of an e-mail run on the kit: one box per recipient kind offered (the
// teachers read as the teaching team's for groups, classes and parts), the paper mode, and OK
// enabled only while a kind is ticked. Its rules are TModeleDestinatairesEmail
// (print/timetables/CadresEmailEmploi.h).
#include <array>

#include "print/timetables/models/CadresEmailEmploi.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVCustomBoiteDeDialogue;
class TBVSkinCheckBox;
class TBVSkinRadioButton;

class TFrameDestinatairesEmail : public TBVSkinFrame {
 public:
  explicit TFrameDestinatairesEmail(QWidget* parent = nullptr);
  // Binds the frame to its model (not owned) and shows it without firing a handler.
  void Lier(TModeleDestinatairesEmail& modele);
  TModeleDestinatairesEmail* Modele() const { return modele_; }
  // Called after every change (the dialog enables its OK there).
  std::function<void()> SurChangement;

  std::array<TBVSkinCheckBox*, NombreGenresDestinataireImp> CasesGenres{};  // by TGenreDestinataireImp
  std::array<TBVSkinRadioButton*, 3> BoutonsMode{};

 private:
  void Montrer();
  TModeleDestinatairesEmail* modele_ = nullptr;
};

// Shows the dialog modally over the model (owner: the calling window): true when OK wrote the
// choice into the options, false when cancelled. Before the loop runs, pendant (when set) gets
// the dialog, for the tests that drive it.
bool ExecuterDestinatairesEmail(TModeleDestinatairesEmail& modele, QWidget* owner = nullptr,
                                const std::function<void(TBVCustomBoiteDeDialogue&)>& pendant = {});

}  // namespace brevanor
