#include "app/composition/ServicesConversionProgramme.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/application/OptionsDebugApplication.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/windows/ApplicationZOK.h"
#include "core/services/Qo.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "model/absences/AbsencesAnciennes.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/ExtractionsGrilles.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ColonnesImprimees.h"

namespace brevanor {

namespace {

struct TServicesConversionProgrammeBase {
  std::unique_ptr<TSallesConversionProgramme> Salles;
  std::unique_ptr<TAffichagesConversionProgramme> Affichages;
  std::unique_ptr<TMisesEnPageCoursCatalogue> MisesEnPage;
};
using TServicesConversionProgrammeEtats = TEtatsParBase<TServicesConversionProgrammeBase>;
const char scpCle = 0;

}  // namespace

bool TSallesConversionProgramme::ExtraireSallesSimples(bool signaler) {
  // The grids' extraction works on the current base; it asks these rooms unless a caller gave
  // it others.
  TContexteGrilles* grilles = ContexteGrilles();
  if (Contexte.NumeroBaseCourante() != Numero || grilles == nullptr ||
      grilles->Base != Contexte.BaseExistante(Numero))
    return false;
  ISallesAExtraire*& salles = EtatExtractionsGrilles(*grilles).Salles;
  ISallesAExtraire* avant = salles;
  if (salles == nullptr) salles = this;
  bool fait = false;
  try {
    fait = brevanor::ExtraireSallesSimples(signaler);
  } catch (...) {
    salles = avant;
    throw;
  }
  salles = avant;
  if (fait) Corrigees.clear();
  return fait;
}

void TSallesConversionProgramme::CorrigerSalle(std::uint32_t salle) {
  TNetBase* base = Contexte.BaseExistante(Numero);
  TNetGenre* table = base != nullptr ? TAccesSalles::Table(base) : nullptr;
  TypeSalle s;
  if (table == nullptr || !TAccesSalles::LireArticle(base, salle, s) || s.NombreDOccurences != 0) return;
  s.NombreDOccurences = 1;
  if (TypeQo::Modifier(table->Curseur(), salle, &s)) Corrigees.push_back(salle);
}

std::vector<std::uint32_t> TSallesConversionProgramme::SallesAExtraire() {
  TNetBase* base = Contexte.BaseExistante(Numero);
  std::vector<std::uint32_t> salles;
  if (base == nullptr || TAccesSalles::Table(base) == nullptr) return salles;
  for (const std::uint32_t s : Corrigees)
    if (TAccesSalles::Existe(base, s) && TAccesSalles::EstSimple(base, s) &&
        std::find(salles.begin(), salles.end(), s) == salles.end())
      salles.push_back(s);
  return salles;
}

std::vector<std::uint32_t> TSallesConversionProgramme::SallesFiltre() {
  TNetBase* base = Contexte.BaseExistante(Numero);
  std::vector<std::uint32_t> salles;
  if (base == nullptr || TAccesSalles::Table(base) == nullptr) return salles;
  (void)TAccesSalles::PourChaque(base, 0, [&](std::uint32_t s) {
    if (TAccesSalles::EstExtraite(base, s, true)) salles.push_back(s);
    return false;
  });
  return salles;
}

void TAffichagesConversionProgramme::ChoisirAffichageCourant(const std::string& module, const std::string& onglet,
                                                             const std::string& affichage) {
  auto* p = dynamic_cast<TParametresUtilisateurPreferences*>(Application.ParametresUtilisateur());
  if (p == nullptr) return;
  const std::string cle = ConstruireCleAffichage(Application.CleGroupeDeTravail(module, onglet, affichage), onglet, affichage);
  p->Preferences(Numero).CleAffichage = cle.substr(0, TPreferencesUtilisateur::LongueurMaxCleAffichage);
}

bool TAffichagesConversionProgramme::FusionEnCours() {
  TContexteApplication& contexte = Application.Contexte();
  return Numero != 0 && contexte.BaseExistante(0) != nullptr && contexte.BaseExistante(Numero) != nullptr;
}

void TAffichagesConversionProgramme::TraduireColonnes() {
  if (IModuleListesApplication* listes = Application.ModuleListes()) listes->ReglagesBaseModifies();
}

void TAffichagesConversionProgramme::RafraichirLibellesColonnes() { RedisposerAffichage(); }

void TAffichagesConversionProgramme::ActualiserAffichages() { brevanor::ActualiserAffichages(); }

void InstallerServicesConversionProgramme(TApplicationClientServeurGraphiqueZOK& application) {
  TObjetParBase objet;
  objet.Moment = MomentObjetParBase::AvantPreparation;
  objet.Creer = [&application](TContexteApplication& c, std::int32_t numero) {
    TServicesConversionProgrammeBase& nous = TServicesConversionProgrammeEtats::Obtenir(c, &scpCle, numero);
    TServicesConversion& services = ServicesConversion(c, numero);
    InstallerServiceParBase(nous.Salles, services.Salles, c, numero);
    if (!nous.Affichages) nous.Affichages = std::make_unique<TAffichagesConversionProgramme>(application, numero);
    if (services.Affichages == nullptr) services.Affichages = nous.Affichages.get();
    // The catalogue is the program's, read over by the main base's display preferences: a base
    // read beside it (for a merge) has no layout of its own to correct.
    const auto catalogue = [&application, numero]() -> TContexteCatalogue* {
      TContexteListes* listes = numero == 0 ? ContexteListesDe(application) : nullptr;
      return listes != nullptr ? &listes->Catalogue : nullptr;
    };
    if (!nous.MisesEnPage) nous.MisesEnPage = std::make_unique<TMisesEnPageCoursCatalogue>(catalogue);
    if (services.MisesEnPage == nullptr) services.MisesEnPage = nous.MisesEnPage.get();
  };
  objet.Liberer = [](TContexteApplication& c, std::int32_t numero) {
    auto* nous = TServicesConversionProgrammeEtats::Trouver(c, &scpCle, numero);
    if (nous == nullptr) return;
    TServicesConversion& services = ServicesConversion(c, numero);
    if (services.Salles == nous->Salles.get()) services.Salles = nullptr;
    if (services.Affichages == nous->Affichages.get()) services.Affichages = nullptr;
    if (services.MisesEnPage == nous->MisesEnPage.get()) services.MisesEnPage = nullptr;
    TServicesConversionProgrammeEtats::Retirer(c, &scpCle, numero);
  };
  EnregistrerObjetParBase(application.Contexte(), std::move(objet));
  // The daily management is the program's layout option.
  DefinirGestionQuotidienne(application.Contexte(), [&application] {
    return application.OptionsDebug.Active(OptionDebugGestionQuotidienne);
  });
}

}  // namespace brevanor
