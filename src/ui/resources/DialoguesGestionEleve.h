#pragma once
// The student management's questions on the kit's boxes: Yes/No questions, the confirmation
// and the information with a check box. What belongs to other windows (the dialog of the
// class parts sharing students, the name of the outside student base, the display of a work
// group's tab, the displays following a course taken off) is given by the caller; unset, the
// reorganisation is the one the course dialogs' module registered (none: nothing runs), the
// name is empty and no display changes.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/resources/models/GestionEleve.h"

namespace brevanor {

class TDialoguesGestionEleveKit : public IDialoguesGestionEleve {
 public:
  bool Confirmer(const std::string& texte) override;
  bool ConfirmerAvecCase(const std::string& texte, const std::string& libelleCase, bool& coche) override;
  bool InformerAvecCase(const std::string& texte, const std::string& libelleCase) override;
  void ReorganiserPartiesEnCommun(TNetBase* base, TGestionEleve& gestion) override;
  std::string NomBaseAdministrative() override { return NomBase ? NomBase() : std::string(); }
  void AfficherOnglet(const std::string& groupe, const std::string& onglet) override {
    if (Onglet) Onglet(groupe, onglet);
  }
  void CoursDepositionne(std::uint32_t cours) override {
    if (Depositionne) Depositionne(cours);
  }
  // The application kit's consultation mode.
  bool ConsultationSeule() override;

  std::function<void(TNetBase*, TGestionEleve&)> Reorganiser;
  std::function<std::string()> NomBase;
  std::function<void(const std::string&, const std::string&)> Onglet;
  std::function<void(std::uint32_t)> Depositionne;
};

// The reorganisation of the parts sharing students, the course dialogs' own, which the program's
// composition registers while it runs (nil: none).
using TReorganisationPartiesGestionEleve = void (*)(TNetBase* base, TGestionEleve& gestion);
void InscrireReorganisationPartiesGestionEleve(TReorganisationPartiesGestionEleve reorganisation);

}  // namespace brevanor
