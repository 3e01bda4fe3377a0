#pragma once
// What the merge and the conversion ask of the windows: the option window over the run's
// options (this base's period lists), the report window, the messages in the kit's message box.
// The rights of the login and the supervisor password of the other base stay with the program's
// command, which derives from this class.
#include "admin/bases/FusionBases.h"

namespace brevanor {

class TServicesFusionFenetres : public IServicesFusion {
 public:
  void AfficherMessage(const std::string& texte, const std::string& titre) override;
  // The option window shown modally; false when cancelled. Merge sessions come from the
  // councils and meetings, none yet.
  bool ChoisirOptions(TOptionsFusionZoK& options, TNetBase* source, TNetBase* destination) override;
  void AfficherRapport(const TRapportFusion& rapport) override;
};

}  // namespace brevanor
