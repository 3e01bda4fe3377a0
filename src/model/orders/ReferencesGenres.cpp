// The records that stand for "none" in the timetable orders, answered by the kinds that hold
// them once they are declared on a base, and by what was installed before them otherwise (the
// no-alternation article: by the alternations' table when nothing before answers one).
#include <map>
#include <memory>

#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

class TReferencesGenres : public IReferencesEmploiDuTemps {
 public:
  TReferencesGenres(TContexteApplication* contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  std::uint32_t MatiereVide() override {
    if (Declare[GenreReferenceMatiere]) return TMatiere::NumeroVide(Contexte->BaseExistante(Numero));
    return Precedentes != nullptr ? Precedentes->MatiereVide() : 0;
  }
  // What was installed before, else the base's no-alternation article.
  std::uint32_t AlternanceVide() override {
    if (Precedentes != nullptr)
      if (const std::uint32_t n = Precedentes->AlternanceVide(); n != 0) return n;
    return TAlternance::NumeroVide(Contexte->BaseExistante(Numero));
  }
  std::uint32_t PonderationNeutre() override {
    if (Declare[GenreReferencePonderation]) return TPonderation::NumeroNeutre(Contexte->BaseExistante(Numero));
    return Precedentes != nullptr ? Precedentes->PonderationNeutre() : 0;
  }

  IReferencesEmploiDuTemps* Precedentes = nullptr;  // not owned; never this object
  bool Declare[2] = {false, false};

 private:
  TContexteApplication* Contexte;
  std::int32_t Numero;
};

using TExtensionReferences = TEtatsParBase<std::unique_ptr<TReferencesGenres>>;
const char cleReferences = 0;

}  // namespace

void DeclarerReferenceGenre(TNetBase* base, GenreReferenceVide genre) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  std::unique_ptr<TReferencesGenres>& references =
      TExtensionReferences::Obtenir(contexte, &cleReferences, base->GetNumero());
  if (!references) references = std::make_unique<TReferencesGenres>(&contexte, base->GetNumero());
  IReferencesEmploiDuTemps*& installees = ServicesEmploiDuTemps(contexte, base->GetNumero()).References;
  if (installees != references.get()) {
    references->Precedentes = installees;
    installees = references.get();
  }
  references->Declare[genre] = true;
}

}  // namespace brevanor
