#pragma once
// The merge of another base and the conversion of an older base in the running program
// ("Fusionner avec ...", "Convertir une base ..."). The merge: refused to a login that does not
// administer the current base, the other base's file chosen in the open dialog (the current
// base's folder and name proposed), then run under the waiting window with the automatic tasks
// suspended (and resumed in every case), its option and report windows shown on the way. The
// conversion: the current base closed (stop when refused), the older base's file chosen and
// read (its password asked), the grid window in conversion mode on its grid, the new base's name
// asked there; the blank base is made on a working file of a private folder, the older base
// poured into it, the new base written to its file by its one final save, then opened. The other
// base's supervisor password is typed in the password check dialog, once a run.
#include <string>

#include "admin/mergewindows/ServicesFusionFenetres.h"

namespace brevanor {

class TApplicationClientServeur;

// The merge's answers in the program: the windows', the rights of the current base's login, its
// students setting, and the password dialog titled with the other base's file.
class TServicesFusionProgramme : public TServicesFusionFenetres {
 public:
  explicit TServicesFusionProgramme(TApplicationClientServeur& application) : Application(application) {}
  // The password typed in the dialog; one accepted earlier in the run is given again once.
  bool DemanderMotDePasse(const std::string& fichier, std::string& motDePasse) override;
  bool EstAdministrateur() override;
  bool PeutEcrire() override;
  // The current base's setting: it manages students (the report's students row).
  bool GereEleves() override;

 private:
  TApplicationClientServeur& Application;
  std::string Retenu;  // the last password typed, given again once
  bool AvecRetenu = false;
};

// The command: true when a merge ran to its end (its report shown); false when refused,
// cancelled, or when the merge changed nothing.
[[nodiscard]] bool FusionnerAvecBaseProgramme(TApplicationClientServeur& application);
// The conversion command: true when the new base was written and opened.
[[nodiscard]] bool ConvertirBaseProgramme(TApplicationClientServeur& application);

}  // namespace brevanor
