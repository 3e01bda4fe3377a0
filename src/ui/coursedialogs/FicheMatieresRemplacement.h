#pragma once
// The choice of replacement subjects on Qt: the common selection dialog over the subjects the
// caller shows (code column when the codes are shown, name column, several at once), titled
// "WinAffRemplacementSelectionMatiereRemplacant", opened beside the screen's work area; its
// validation links every teacher to every chosen subject (models/MatieresRemplacement.h).
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/MatieresRemplacement.h"

namespace brevanor {

// The subjects' source of the dialog: only those given, in the order given.
class TSourceMatieresAffichees : public TSourceSelectionBase {
 public:
  TSourceMatieresAffichees(TNetBase* base, std::vector<std::uint32_t> matieres)
      : TSourceSelectionBase(base), BaseLue(base), Matieres(std::move(matieres)) {}
  std::vector<std::uint32_t> Elements(std::uint8_t genre) override;
  TNetBase* const BaseLue;

 private:
  std::vector<std::uint32_t> Matieres;
};

// The dialog made hidden and prepared on a fresh session: its title, cancel caption, columns
// and options.
std::unique_ptr<TFicheSelection> PreparerSelectionMatieresRemplacement(TSessionSelection& session,
                                                                       TSourceMatieresAffichees& source, bool codes);
// The dialog run over the subjects shown: false when cancelled, else the chosen ones.
bool ChoisirMatieresRemplacementDialogue(TNetBase* base, const std::vector<std::uint32_t>& affichees, bool codes,
                                         std::vector<std::uint32_t>& choisies);
// The button's whole work: the dialog, then the relations and flags (models/MatieresRemplacement.h).
bool ExecuterChoixMatieresRemplacement(TNetBase* base, IRelationsRemplacantMatiere& relations,
                                       const std::vector<std::uint32_t>& professeurs,
                                       const std::vector<std::uint32_t>& affichees, bool codes, bool& modifies);

}  // namespace brevanor
