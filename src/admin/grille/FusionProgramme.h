#pragma once
// The merge of another base in the running program ("Fusionner avec ..."): the command refused
// to a login that does not administer the current base, the other base's file chosen in the
// open dialog (the current base's folder and name proposed), then the merge run under the
// waiting window with the automatic tasks suspended (and resumed in every case), its option
// and report windows shown on the way. The other base's supervisor password is typed in the
// password check dialog.
#include <string>

#include "admin/fenetresfusion/ServicesFusionFenetres.h"

namespace brevanor {

class TApplicationClientServeur;

// The merge's answers in the program: the windows', the rights of the current base's login, its
// students setting, and the password dialog titled with the other base's file.
class TServicesFusionProgramme : public TServicesFusionFenetres {
 public:
  explicit TServicesFusionProgramme(TApplicationClientServeur& application) : Application(application) {}
  bool DemanderMotDePasse(const std::string& fichier, std::string& motDePasse) override;
  bool EstAdministrateur() override;
  bool PeutEcrire() override;
  // The current base's setting: it manages students (the report's students row).
  bool GereEleves() override;

 private:
  TApplicationClientServeur& Application;
};

// The command: true when a merge ran to its end (its report shown); false when refused,
// cancelled, or when the merge changed nothing.
[[nodiscard]] bool FusionnerAvecBaseProgramme(TApplicationClientServeur& application);

}  // namespace brevanor
