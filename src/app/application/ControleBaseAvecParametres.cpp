#include "app/application/ControleBaseAvecParametres.h"

#include <memory>

#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TWinNetControleBaseAvecParametres, TNetControleBaseZoK)

namespace {

struct TModeAccesExtension : TContexteApplication::IExtension {
  TRequeteModeAcces Requete;
};
const char controleCleModeAcces = 0;

}  // namespace

void InstallerRequeteModeAcces(TContexteApplication& contexte, TRequeteModeAcces requete) {
  auto extension = std::make_unique<TModeAccesExtension>();
  extension->Requete = std::move(requete);
  contexte.DefinirExtension(&controleCleModeAcces, std::move(extension));
}

std::int32_t ModeAccesDe(const TContexteApplication* contexte) {
  if (contexte == nullptr) return 1;
  const auto* extension = static_cast<const TModeAccesExtension*>(contexte->Extension(&controleCleModeAcces));
  return extension != nullptr && extension->Requete ? extension->Requete() : 1;
}

TResultat* TWinNetControleBaseAvecParametres::LireParametres(TNetFormatter* f, std::uint32_t taille) {
  return TNetControleBaseZoK::LireParametres(f, taille);
}

TResultat* TWinNetControleBaseAvecParametres::EcrireParametres(TNetFormatter* f) {
  const TNetBase* base = GetBase();
  if (ModeAccesDe(base != nullptr ? base->Contexte() : nullptr) != 1)
    throw EExceptionEcritureFichier(brevanor::Creer<TErreur>(std::string()));
  return TNetControleBaseZoK::EcrireParametres(f);
}

TNetControleBase* CreerControleBaseAvecParametres(TNetBase* base, const std::string& extension) {
  return brevanor::Creer<TWinNetControleBaseAvecParametres>(base, extension);
}

}  // namespace brevanor
