#include "model/timetable/relations/HeuresServiceBase.h"

#include <memory>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/HeuresService.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The base of one number, looked up at each read, so that a base closed and opened again
// under the number is the one read.
class THeuresServiceBase {
 public:
  THeuresServiceBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}

 protected:
  TNetBase* Base() const { return Contexte.BaseExistante(Numero); }

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

class THeuresServiceReferences final : public IReferencesService, THeuresServiceBase {
 public:
  using THeuresServiceBase::THeuresServiceBase;

  bool LireDiscipline(std::uint32_t discipline, std::string& nom, std::string& libelle) override {
    TNetBase* base = Base();
    if (base == nullptr || TDiscipline::Table(base) == nullptr || !TDiscipline::Existe(base, discipline)) return false;
    nom = TDiscipline::GetNom(base, discipline);
    libelle = TDiscipline::GetLibelle(base, discipline);
    return true;
  }
  // The discipline-structure relations belong to the forecast structures, whose kinds no base
  // declares yet: no discipline is named by them.
  std::vector<std::uint32_t> DisciplinesDeStructure() override { return {}; }
  bool LireMatiere(std::uint32_t matiere, std::string& code, std::string& libelle) override {
    TNetBase* base = Base();
    if (base == nullptr || TMatiere::Table(base) == nullptr || !TMatiere::Existe(base, matiere)) return false;
    code = TMatiere::GetCode(base, matiere);
    libelle = TMatiere::LibelleDe(base, matiere);
    return true;
  }
  double Coefficient(std::uint32_t ponderation) override {
    TNetBase* base = Base();
    if (base == nullptr || TPonderation::Table(base) == nullptr || !TPonderation::Existe(base, ponderation)) return 1.0;
    return TPonderation::GetValeur(base, ponderation);
  }
};

class THeuresServiceDurees final : public IDureesService, THeuresServiceBase {
 public:
  using THeuresServiceBase::THeuresServiceBase;

  TDuree DureeStockee(std::uint32_t cours) override {
    TNetBase* base = Base();
    return base != nullptr && TCours::Table(base) != nullptr ? TCours::GetDureeStockee(base, cours) : TDuree{};
  }
  // Over the whole year, the relation's own alternation for a teacher, the class's for a class
  // or a class part.
  TDuree DureeHebdomadaireRelation(std::uint32_t cours, std::uint32_t relation, TDuree duree) override {
    (void)cours;
    TNetBase* base = Base();
    if (base == nullptr || TRelationCoursRessource::Table(base) == nullptr) return TDuree{};
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    return TDuree(brevanor::DureeHebdomadaireRelation(base, relation,
                                                      TRelationCoursRessource::GetGenreRessource(base, relation),
                                                      duree.Valeur(), annee, annee));
  }
  std::int32_t SemainesDeLAnnee() override {
    TNetBase* base = Base();
    return base != nullptr ? static_cast<std::int32_t>(TAlternance::NombreSemainesAnnee(base)) : 0;
  }
  std::int32_t JoursFeriesDuCours(std::uint32_t cours) override {
    TNetBase* base = Base();
    TypeCours c;
    if (base == nullptr || TCours::Table(base) == nullptr || !TCours::Lire(base, cours, c)) return 0;
    return JoursFeriesDeLaPlace(base, c.Place);
  }
  // Every course that is not a child is extracted: the computation over the extracted courses
  // covers them all.
  bool TousCoursHorsFils() override {
    TNetBase* base = Base();
    return base != nullptr && TCours::Table(base) != nullptr && TCours::TousExtraits(base);
  }
};

// The items of a resource in a course: the gathering of complex courses over the base's
// relations, the one the computation also falls back on.
class THeuresServiceElements final : public IElementsDesCoursService, THeuresServiceBase {
 public:
  using THeuresServiceBase::THeuresServiceBase;

  void Collecter(std::uint8_t type, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                 const TypeDomaineHebdomadaire& semaines, TypeElementsDesCours& elements) override {
    if (TNetBase* base = Base()) CollecterElementsDesCours(base, type, cours, ressource, false, elements, semaines, genre);
  }
};

struct THeuresServiceInstalles {
  std::unique_ptr<THeuresServiceReferences> References;
  std::unique_ptr<THeuresServiceDurees> Durees;
  std::unique_ptr<THeuresServiceElements> Elements;
};
using THeuresServiceEtats = TEtatsParBase<THeuresServiceInstalles>;
const char hsbCle = 0;

}  // namespace

void InstallerServicesHeuresBase(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  const std::int32_t numero = base->GetNumero();
  THeuresServiceInstalles& nous = THeuresServiceEtats::Obtenir(contexte, &hsbCle, numero);
  TServicesHeures& services = ServicesHeures(contexte, numero);
  InstallerServiceParBase(nous.References, services.References, contexte, numero);
  InstallerServiceParBase(nous.Durees, services.Durees, contexte, numero);
  InstallerServiceParBase(nous.Elements, services.Elements, contexte, numero);
}

}  // namespace brevanor
