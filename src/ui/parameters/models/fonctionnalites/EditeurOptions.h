#pragma once
// The typed option editor: the options declared in their order, each a Boolean or a set of
// named members, loaded from their places (mode 0), changed by the user, and written back to
// their places (mode 1). Its check boxes: one per Boolean, one per member of a set. Showing it
// is the window's (FicheEditeurOptions.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/models/ModeleFonctionnalites.h"

namespace brevanor {

struct TOptionEditee {
  std::string Nom;
  std::vector<std::string> Membres;  // none: a Boolean
  std::uint8_t Valeur = 0;           // a Boolean 0 or 1; a set, bit k for its k-th member
};

// One check box: its option and, for a set, its member (-1 for a Boolean).
struct TCaseOption {
  std::size_t Option = 0;
  int Membre = -1;
  std::string Libelle;  // the option's name; for a member, "name : member"
};

class TModeleEditeurOptions : public IEditeurOptions {
 public:
  // Mode 0: the option takes the value at its place (declared again: its value replaced); the
  // built-in default is not shown by this editor;
  // mode 1: an option the editor holds writes its value to its place (a set keeps the bits of
  // no member as they were); another mode, or an option never loaded, changes nothing.
  void DeclarerBooleen(std::string_view nom, std::uint8_t& valeur, bool defaut, std::int32_t mode) override;
  void DeclarerEnsemble(std::string_view nom, std::uint8_t& valeur, std::uint8_t defaut,
                        std::span<const std::string_view> membres, std::int32_t mode) override;

  const std::vector<TOptionEditee>& Options() const { return Liste; }
  std::vector<TCaseOption> Cases() const;
  bool Cochee(const TCaseOption& c) const;
  void Cocher(const TCaseOption& c, bool cochee);

 private:
  TOptionEditee* Chercher(std::string_view nom);
  TOptionEditee& Charger(std::string_view nom);
  std::vector<TOptionEditee> Liste;
};

}  // namespace brevanor
