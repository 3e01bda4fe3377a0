#include "model/reference/ServicesMatieresBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/administration/MatieresGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

class TServicesMatieresBaseCommun {
 public:
  TServicesMatieresBaseCommun(TContexteApplication& contexte, std::int32_t numero)
      : Contexte(contexte), Numero(numero) {}

 protected:
  TNetBase* Base() const { return Contexte.BaseExistante(Numero); }

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

// The code and the label of the discipline, joined by a space; empty for a missing one.
class TDisciplinesMatieresBase final : public IDisciplinesMatieres, TServicesMatieresBaseCommun {
 public:
  using TServicesMatieresBaseCommun::TServicesMatieresBaseCommun;
  std::string CodeEtLibelle(std::uint32_t discipline) override {
    TNetBase* base = Base();
    if (base == nullptr || TDiscipline::Table(base) == nullptr) return {};
    return TDiscipline::GetNomEtLibelle(base, discipline, " ");
  }
};

// The subject–GEP-subject relation made through its creation order, when the GEP subject
// exists and the two are not linked yet. The subjects are read before the GEP subjects and
// their relations: each link asked while the base is read waits until every table is read.
class TMatieresGEPBase final : public IMatieresGEP, TServicesMatieresBaseCommun {
 public:
  using TServicesMatieresBaseCommun::TServicesMatieresBaseCommun;
  TResultat* LierMatiereGEPAncienne(std::uint32_t matiere, std::uint32_t matiereGEP, std::string_view code,
                                    std::string_view matricule) override {
    if (matiereGEP != 0) EnAttente.push_back({matiere, matiereGEP, std::string(code), std::string(matricule)});
    return nullptr;
  }
  // The links asked, made; the failures are left out (the subject keeps no link).
  void Lier() {
    std::vector<TLien> liens;
    liens.swap(EnAttente);
    TNetBase* base = Base();
    if (base == nullptr || TMatiereGEP::Table(base) == nullptr || TRelationMatiereMatiereGEP::Table(base) == nullptr)
      return;
    for (const TLien& l : liens) {
      if (!TMatiere::Existe(base, l.Matiere) || !TMatiereGEP::Existe(base, l.MatiereGEP) ||
          TRelationMatiereMatiereGEP::Chercher(base, l.Matiere, l.MatiereGEP))
        continue;
      TResultatParCode* resultat = nullptr;
      (void)TRelationMatiereMatiereGEP::Creer(base, l.Matiere, l.MatiereGEP, l.Code, l.Matricule, &resultat);
      Liberer(resultat);
    }
  }

 private:
  struct TLien {
    std::uint32_t Matiere, MatiereGEP;
    std::string Code, Matricule;
  };
  std::vector<TLien> EnAttente;
};

struct TServicesMatieresInstalles {
  std::unique_ptr<TDisciplinesMatieresBase> Disciplines;
  std::unique_ptr<TMatieresGEPBase> MatieresGEP;
};
using TServicesMatieresEtats = TEtatsParBase<TServicesMatieresInstalles>;
const char smbCle = 0;

}  // namespace

void LierMatieresGEPAnciennes(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  auto* nous = TServicesMatieresEtats::Trouver(*base->Contexte(), &smbCle, base->GetNumero());
  if (nous != nullptr && nous->MatieresGEP) nous->MatieresGEP->Lier();
}

void InstallerServicesMatieresBase(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  const std::int32_t numero = base->GetNumero();
  TServicesMatieresInstalles& nous = TServicesMatieresEtats::Obtenir(contexte, &smbCle, numero);
  TServicesMatieres& services = ServicesMatieres(contexte, numero);
  InstallerServiceParBase(nous.Disciplines, services.Disciplines, contexte, numero);
  InstallerServiceParBase(nous.MatieresGEP, services.MatieresGEP, contexte, numero);
}

}  // namespace brevanor
