#include "netbase/InfosBase.h"

#include "netbase/FormatBase.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TNetControleBaseZoK, TNetControleBase)
BV_DEFINIR_CLASSE(TInfosRollbackPreferencesZOK, TInfosRollback)

namespace {

template <typename T>
void infosBasePoser(std::uint8_t*& p, T v) {
  for (std::size_t i = 0; i < sizeof(T); ++i) *p++ = static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i));
}

template <typename T>
T infosBasePrendre(const std::uint8_t*& p) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::uint64_t>(*p++) << (8 * i);
  return static_cast<T>(v);
}

TNetBaseZoK* infosBaseDe(TNetFichier* fichier) { return dynamic_cast<TNetBaseZoK*>(fichier->GetBase()); }

}  // namespace

void EcrireInfosBase(platform::TFlux* flux, const TypeInfosBase& infos) {
  std::uint8_t o[TypeInfosBase::TailleFlux];
  std::uint8_t* p = o;
  infosBasePoser(p, TypeInfosBase::Forme);
  infosBasePoser(p, infos.JoursOuvres);
  infosBasePoser(p, infos.PasParJour);
  infosBasePoser(p, infos.MinutesParPas);
  infosBasePoser(p, infos.OptionsCalcul);
  TNetBaseZoK::EcrireExactement(flux, o, sizeof o);
}

bool LireInfosBase(platform::TFlux* flux, std::uint32_t taille, TypeInfosBase& infos) {
  std::uint8_t o[TypeInfosBase::TailleFlux];
  if (taille != sizeof o || flux->Lire(o, sizeof o) != static_cast<std::int64_t>(sizeof o)) return false;
  const std::uint8_t* p = o;
  if (infosBasePrendre<std::uint16_t>(p) != TypeInfosBase::Forme) return false;
  TypeInfosBase lu;
  lu.JoursOuvres = infosBasePrendre<std::uint8_t>(p);
  lu.PasParJour = infosBasePrendre<std::uint16_t>(p);
  lu.MinutesParPas = infosBasePrendre<std::uint16_t>(p);
  lu.OptionsCalcul = infosBasePrendre<std::uint32_t>(p);
  infos = lu;
  return true;
}

TResultat* TNetControleBaseZoK::LireParametres(TNetFormatter* f, std::uint32_t taille) {
  TNetBaseZoK* base = infosBaseDe(this);
  TypeInfosBase lu;
  if (!LireInfosBase(f->GetFlux(), taille, lu))
    throw EExceptionLectureFichier(brevanor::Creer<TErreur>("Erreur de lecture des paramètres"));
  if (base != nullptr) base->Infos() = lu;
  return nullptr;
}

TResultat* TNetControleBaseZoK::EcrireParametres(TNetFormatter* f) {
  TNetBaseZoK* base = infosBaseDe(this);
  try {
    EcrireInfosBase(f->GetFlux(), base != nullptr ? base->Infos() : TypeInfosBase{});
  } catch (const EExceptionNet& e) {
    throw EExceptionEcritureFichier(e.GetResultat());
  }
  return nullptr;
}

void TInfosRollbackPreferencesZOK::Annuler(TNetBaseZoK* base) {
  if (base != nullptr) base->Infos() = Copie;
}

}  // namespace brevanor
