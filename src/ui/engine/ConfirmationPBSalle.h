#pragma once
// The room-problem confirmation ("extract the courses with a room problem"): the form of
// TConfirmationProblemeSalle. A confirmation box with two check boxes, the headcount and the
// number of teachers; a click goes to the model and both boxes then show the model's choices
// (at least one stays checked). The entry runs the model's ConfirmerProblemeSalle with the
// dialog shown modally.
#include <QString>
#include <cstdint>
#include <string>

#include "engine/models/ModeleLegendeDiagnostic.h"
#include "ui/kit/windows/MessagesOptions.h"

namespace brevanor {

class TBVbsSkinData;

class TBVConfirmationPBSalle : public TBVConfirmationNCheckBox {
 public:
  explicit TBVConfirmationPBSalle(QWidget* owner = nullptr) : TBVConfirmationNCheckBox(owner) {}
  // The dialog (buttons "&Oui" and "&Non") showing the model, which outlives it.
  static TBVConfirmationPBSalle* Creer(TBVbsSkinData* skin, TConfirmationProblemeSalle& modele);

  // The names of the two check boxes.
  static constexpr const char* NomEffectif = "Effectif";
  static constexpr const char* NomNombreProf = "NombreProf";
  TConfirmationProblemeSalle* Modele() const { return ModeleDialogue; }

 private:
  void Lier(TConfirmationProblemeSalle& modele);
  void Cliquer(std::uint8_t bit, const char* nom);
  // Both boxes show the model's choices, without reacting.
  void Afficher();
  TConfirmationProblemeSalle* ModeleDialogue = nullptr;  // not owned
};

// ConfirmerProblemeSalle with the dialog shown modally over the skin: its answer (6 when not
// asked or confirmed); the choices go to the caller and to the memory only on 6.
std::int32_t ConfirmerProblemeSalleFenetre(TMemoireProblemeSalle& memoire, const std::string& message,
                                           const std::string& texteEffectif, const std::string& texteNombreProf,
                                           std::uint8_t& choix, bool demander, TBVbsSkinData* skin);

}  // namespace brevanor
