#pragma once
// The control object of a single-user base: it reads and writes the base's settings record
// inside the base file, and never writes it for a base opened in consultation.
#include <cstdint>
#include <functional>

#include "netbase/InfosBase.h"

namespace brevanor {

class TContexteApplication;

// The application's access mode as the data layers ask it (1 normal, 2 consultation): the
// application object installs its query in the context; none installed: normal.
using TRequeteModeAcces = std::function<std::int32_t()>;
void InstallerRequeteModeAcces(TContexteApplication& contexte, TRequeteModeAcces requete);
std::int32_t ModeAccesDe(const TContexteApplication* contexte);

class TWinNetControleBaseAvecParametres : public TNetControleBaseZoK {
  BV_CLASSE(TWinNetControleBaseAvecParametres)

 public:
  TWinNetControleBaseAvecParametres() = default;
  using TNetControleBaseZoK::TNetControleBaseZoK;
  // A record that the base's settings cannot take raises EExceptionLectureFichier "Erreur de
  // lecture des paramètres".
  [[nodiscard]] TResultat* LireParametres(TNetFormatter* f, std::uint32_t taille) override;
  // Only in the normal access mode; in consultation EExceptionEcritureFichier without text.
  [[nodiscard]] TResultat* EcrireParametres(TNetFormatter* f) override;
};

// The control factory of the application's bases.
TNetControleBase* CreerControleBaseAvecParametres(TNetBase* base, const std::string& extension);

}  // namespace brevanor
