#pragma once
// The guardian identification window: while a new guardian is typed, the existing guardians of
// the same name, each in a box with its address and students, and "Nouveau responsable"; the
// guardian checked is taken instead of creating a duplicate. Its rules are
// models/ChoixResponsables.h.
#include <cstdint>
#include <string>
#include <vector>

#include "meetings/ui/councils/models/ChoixResponsables.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVSkinRadioButton;

class TFicheIdentificationResponsable : public TBVSkinFrame {
 public:
  explicit TFicheIdentificationResponsable(QWidget* parent = nullptr);
  void Remplir(TNetBase* base, const std::vector<std::uint32_t>& homonymes);
  // The guardian checked, 0 for "Nouveau responsable".
  std::uint32_t Coche() const { return Choisi; }
  void Cocher(std::uint32_t responsable);

  std::vector<TBVSkinRadioButton*> Boutons;
  TBVSkinRadioButton* RdNouveauResponsable;
  std::vector<TBoiteResponsable> Boites;
  int HauteurCadre = 0;

 private:
  std::uint32_t Choisi = 0;
};

// The window on the homonyms of the guardian typed (none found: 0 at once, nothing shown): the
// guardian checked when validated, 0 otherwise.
std::uint32_t IdentifierResponsableConseil(TNetBase* base, const std::string& nom, const std::string& prenoms,
                                           std::uint32_t civilite, const std::vector<std::uint32_t>& homonymes);

}  // namespace brevanor
