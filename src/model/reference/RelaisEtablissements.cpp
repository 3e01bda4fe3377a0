// What the establishments, contracts and GEP divisions of a base answer to the services the
// class and student kinds read through (one per base number): installed when the
// establishments' table is declared on a base, unless a caller installed services of its own.
// The members that belong to other kinds answer as when no services are installed.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/ElevesGEP.h"
#include "model/reference/Etablissements.h"
#include "model/settings/HeuresPlaces.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The base of that number in the context, looked up at each call (nil once it is gone).
struct TBaseRelayee {
  TContexteApplication* Contexte = nullptr;
  std::int32_t Numero = 0;
  TNetBase* Base() const { return Contexte != nullptr ? Contexte->BaseExistante(Numero) : nullptr; }
};

class TClassesRelayees : public IServicesClasses {
 public:
  explicit TClassesRelayees(TBaseRelayee b) : B(b) {}
  std::uint32_t EtablissementPrincipal() override { return TEtablissement::NumeroPrincipal(B.Base()); }
  std::uint32_t HeuresEcourteesParDefaut() override { return 0; }
  std::uint32_t ProfesseurVide() override { return 0; }
  std::string NomEtablissement(std::uint32_t etablissement) override {
    return TEtablissement::GetNom(B.Base(), etablissement);
  }
  // The text of the place time in the base's settings; empty outside its tables.
  std::string TexteHeurePlace(std::uint32_t bord, std::uint32_t pas) override {
    const TypeInfosBase* infos = B.Contexte != nullptr ? InfosBases(*B.Contexte, B.Numero) : nullptr;
    if (infos == nullptr || bord > 1 || pas > infos->PasParJour || pas >= infos->LibellesHoraires[bord].size())
      return {};
    return LibelleHeurePlace(*infos, bord, pas);
  }

 private:
  TBaseRelayee B;
};

class TElevesRelayes : public IServicesEleves {
 public:
  explicit TElevesRelayes(TBaseRelayee b) : B(b) {}
  // A division that is not a part, then a part, of exactly that name.
  std::uint32_t DivisionGEPDeNom(std::string_view nom) override {
    if (nom.empty()) return 0;
    const std::uint32_t n = TDivisionGEP::NumeroParPartieNom(B.Base(), nom, false);
    return n != 0 ? n : TDivisionGEP::NumeroParPartieNom(B.Base(), nom, true);
  }
  // The empty regime and exit regime of the base; when asked, made first when missing (the
  // creation of the kind's empty article, the table's position kept).
  std::uint32_t RegimeSansLibelle(bool creer) override {
    TNetBase* base = B.Base();
    if (const std::uint32_t n = TRegime::NumeroVide(base); n != 0 || !creer) return n;
    const TPositionGardee garde(TListeLibellee::Table(GenreRegime, base));
    TResultatParCode* r = nullptr;
    (void)TListeLibellee::Creer(GenreRegime, base, "", &r);
    Liberer(r);  // none made: the answer is 0
    return TRegime::NumeroVide(base);
  }
  std::uint32_t RegimeSortieSansCode(bool creer) override {
    TNetBase* base = B.Base();
    if (const std::uint32_t n = TRegimeSortie::NumeroVide(base); n != 0 || !creer) return n;
    const TPositionGardee garde(TRegimeSortie::Table(base));
    TResultatParCode* r = nullptr;
    (void)TRegimeSortie::Creer(base, "", "", &r);
    Liberer(r);  // none made: the answer is 0
    return TRegimeSortie::NumeroVide(base);
  }
  std::string DecrireDivisionGEP(std::uint32_t division, std::uint32_t champs, std::int32_t retrait,
                                 std::int32_t profondeur, bool parIdent) override {
    if (!TDivisionGEP::Existe(B.Base(), division)) return {};
    return TDivisionGEP::Decrire(B.Base(), division, champs, {}, retrait, parIdent, profondeur > 1);
  }
  std::string NumeroDansEtablissementEleveGEP(std::uint32_t eleveGEP) override {
    return TEleveGEP::GetNumeroDansEtablissement(B.Base(), eleveGEP);
  }
  bool PlusieursEtablissements() override { return TEtablissement::PlusieursEtablissements(B.Base()); }
  std::uint32_t EtablissementPrincipal() override { return TEtablissement::NumeroPrincipal(B.Base()); }

 private:
  TBaseRelayee B;
};

struct TRelaisBase {
  std::unique_ptr<TClassesRelayees> Classes;
  std::unique_ptr<TElevesRelayes> Eleves;
};
using TRelaisEtat = TEtatsParBase<TRelaisBase>;
const char relaisCle = 0;

TRelaisBase& relaisBase(TContexteApplication& contexte, std::int32_t numero) {
  TRelaisBase& r = TRelaisEtat::Obtenir(contexte, &relaisCle, numero);
  const TBaseRelayee b{&contexte, numero};
  if (!r.Classes) r.Classes = std::make_unique<TClassesRelayees>(b);
  if (!r.Eleves) r.Eleves = std::make_unique<TElevesRelayes>(b);
  return r;
}

}  // namespace

void InstallerServicesDesEtablissements(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr || base->GetNumero() < 0) return;
  TContexteApplication& contexte = *base->Contexte();
  const std::int32_t numero = base->GetNumero();
  TRelaisBase& r = relaisBase(contexte, numero);
  IServicesClasses* classes = ServicesDesClasses(contexte, numero);
  if (classes == nullptr || classes == r.Classes.get()) InstallerServicesClasses(contexte, numero, r.Classes.get());
  IServicesEleves* eleves = ServicesEleves(contexte, numero);
  if (eleves == nullptr || eleves == r.Eleves.get()) InstallerServicesEleves(contexte, numero, r.Eleves.get());
}

}  // namespace brevanor
