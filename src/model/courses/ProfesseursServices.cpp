/*
 * Gives the service-hours computation its reads of the teachers, and hooks the teacher kind into
 * its base once the table is declared and once it is loaded. The service object holds a context
 * and a base number, never a base pointer; its reads find the base through Base(), and those of a
 * single record field go through Lire(). A missing base, table or record thus ends in an empty
 * string, 0 or a default TDuree instead of an error.
 */
#include "model/courses/ProfesseursServices.h"

#include <map>
#include <memory>
#include <string>

#include "core/objects/Duree.h"
#include "model/courses/CablageClasses.h"
#include "model/courses/Professeurs.h"
#include "model/courses/ProfesseursCascades.h"
#include "model/courses/ServicesProfesseursBase.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/HeuresService.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The teachers of one base number as the service hours read them; the base is looked up at
// each read, so that a base closed and opened again under the number is the one read.
class TServiceHeuresProfesseurs : public IProfesseursService {
 public:
  TServiceHeuresProfesseurs(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}

  std::string NomFormate(std::uint32_t professeur) override {
    TNetBase* base = Base();
    return base != nullptr ? TAccesProfesseurs::GetNomFormate(base, professeur, 2) : std::string();
  }
  std::uint8_t Civilite(std::uint32_t professeur) override {
    TypeProfesseur p;
    return Lire(professeur, p) ? static_cast<std::uint8_t>(p.Civilite) : 0;
  }
  std::uint32_t Discipline(std::uint32_t professeur) override {
    TypeProfesseur p;
    return Lire(professeur, p) ? p.Discipline : 0;
  }
  // The AHE hours and the discharges, brought up to date first.
  TDuree AutreDuree(std::uint32_t professeur) override {
    TNetBase* base = Base();
    if (base == nullptr) return TDuree();
    // The two amounts are added first and a single TDuree is built from the sum.
    return TDuree(TAccesProfesseurs::GetAHE(base, professeur) + TAccesProfesseurs::GetDecharge(base, professeur));
  }
  TDuree QuotiteAnnuelle(std::uint32_t professeur) override {
    TypeProfesseur p;
    return Lire(professeur, p) ? TDuree(p.QuotiteAnnuelle) : TDuree();
  }
  TDuree QuotiteService(std::uint32_t professeur) override {
    TypeProfesseur p;
    return Lire(professeur, p) ? TDuree(p.QuotiteService) : TDuree();
  }

 private:
  TNetBase* Base() const {
    TNetBase* base = Contexte.BaseExistante(Numero);
    // A base without a teacher table counts as absent, so the readers have one pointer to test for
    // both cases.
    return base != nullptr && TAccesProfesseurs::Table(base) != nullptr ? base : nullptr;
  }
  bool Lire(std::uint32_t professeur, TypeProfesseur& p) const {
    TNetBase* base = Base();
    // The fields of p may be used only when this answers true; the callers test the answer before
    // they touch one.
    return base != nullptr && TAccesProfesseurs::LireArticle(base, professeur, p);
  }

  TContexteApplication& Contexte;
  std::int32_t Numero;
};

using TServicesProfesseursEtat = TEtatsParBase<std::unique_ptr<TServiceHeuresProfesseurs>>;
const char servicesProfesseursCle = 0;

// Creates the service at the first request and gives the same object afterwards. The unique_ptr in
// the context's state owns it, so the address handed to ServicesHeures stays good as long as that
// state does.
TServiceHeuresProfesseurs& spServiceDe(TContexteApplication& contexte, std::int32_t numero) {
  auto& s = TServicesProfesseursEtat::Obtenir(contexte, &servicesProfesseursCle, numero);
  if (!s) s = std::make_unique<TServiceHeuresProfesseurs>(contexte, numero);
  return *s;
}

}  // namespace

void InstallerServicesHeuresProfesseurs(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  const std::int32_t numero = base->GetNumero();
  TServiceHeuresProfesseurs& nous = spServiceDe(contexte, numero);
  TServicesHeures& services = ServicesHeures(contexte, numero);
  // The first service set is kept: a second call, or a call after another service was installed,
  // changes nothing.
  if (services.Professeurs == nullptr) services.Professeurs = &nous;
}

void ApresDeclarationProfesseurs(TNetGenre* table) {
  // Stands before the null test, so the wiring receives a null table too; the steps below need the
  // table to reach its base.
  CablerRessourcesClasses(table);
  if (table == nullptr) return;
  InstallerServicesHeuresProfesseurs(table->GetBase());
  InstallerServicesProfesseursBase(table->GetBase());
  CablerCascadesProfesseurs(table->GetBase());
}

void ApresChargementProfesseurs(TNetGenre* table) {
  if (table != nullptr) LierProfesseursGEPAnciens(table->GetBase());
}

}  // namespace brevanor
