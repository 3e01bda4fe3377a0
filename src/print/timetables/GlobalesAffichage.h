#pragma once
// What the print dialogs read of the current display: its weeks and period (the displayed
// weeks of the base), its sub-resource setting and the subjects selected in the subjects
// display (given by the window layer that holds the displays), and a class part's name.
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

// The state of the current display the window layer gives the prints, installed per base.
class IAffichageCourantImp {
 public:
  virtual ~IAffichageCourantImp() = default;
  virtual bool AvecSousRessources() const = 0;
  // The subjects selected when the current display is the subjects display; empty otherwise.
  virtual std::vector<std::uint32_t> MatieresSelectionnees() const = 0;
};

// Not owned; nullptr takes it out.
void InstallerAffichageCourantImp(TContexteApplication& contexte, std::int32_t numeroBase, IAffichageCourantImp* a);

class TGlobalesAffichage {
 public:
  // The weeks chosen in the current display (the whole year for a base outside a context).
  static TypeDomaineHebdomadaire GetSemaines(TNetBase* base);
  // The period chosen in the current display; 0 or 1 mean none or the whole year.
  static std::uint32_t GetPeriode(TNetBase* base);
  // False while no display state is installed.
  static bool GetAvecSousRessources(TNetBase* base);
  // The selected subjects that exist, once each, in the subject table's order.
  static std::vector<std::uint32_t> GetMatieresSelectionnees(TNetBase* base);
  // The school's part-naming format (0: none, a part goes by its own short name; 1 with its
  // partition; 2 with its class).
  static std::int32_t FormatPartie(TNetBase* base);
  // The class part's name in the school's part format; empty when it does not exist.
  static std::string NomPartie(TNetBase* base, std::uint32_t partie);
};

}  // namespace brevanor
