#include "engine/constraints/complex/ReferencesPrecisionsBase.h"

#include <memory>
#include <string>

#include "core/services/Resultat.h"
#include "engine/constraints/complex/GenerateurSeances.h"
#include "engine/constraints/complex/NommageRessources.h"
#include "model/courses/Cours.h"
#include "model/establishment/LibellesCours.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/reference/year/Alternances.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/precisions/ServicesPrecisions.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The texts of the part-naming record, in their order.
enum : std::size_t {
  NommagePartieStandard = 0,
  NommagePartieDedoublement = 1,
  NommagePartieFille = 2,
  NommagePartieGarcon = 3,
  NommagePartitionDedoublement = 6,
  NommagePartitionGarconsFilles = 8,
  NommagePartitionArbitraire = 9,
};

template <std::size_t K>
std::string refTexteNommage(const TypeInfosBase& infos) {
  return LireChamp<ChampTexteNommage<K>>(infos);
}

// A group's choices that designate an entry of its generated parts (the complement of the
// entry's index) take the part made for that entry.
void refChoixVersParties(TGroupeDePrecision& g, TAssociationRelations& choix) {
  for (auto& [relation, valeur] : choix) {
    const auto v = static_cast<std::int32_t>(valeur);
    if (v >= 0) continue;
    const auto indice = static_cast<std::size_t>(-(v + 1));
    if (indice < g.PartiesGenerees.size() && g.PartiesGenerees[indice].Reserve != 0)
      valeur = g.PartiesGenerees[indice].Reserve;
  }
}

// The base of one number, looked up at each read, so that a base closed and opened again
// under the number is the one read.
class TReferencesPrecisionsBase final : public IReferencesPrecisions {
 public:
  TReferencesPrecisionsBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}

  bool LireMatiere(std::uint32_t matiere, std::string& code, std::string& libelle) override {
    TNetBase* base = Base();
    if (base == nullptr || TMatiere::Table(base) == nullptr || !TMatiere::Existe(base, matiere)) return false;
    code = TMatiere::GetCode(base, matiere);
    libelle = TMatiere::LibelleDe(base, matiere);
    return true;
  }
  // An alternation is named by its code.
  std::string NomAlternance(std::uint32_t alternance) override {
    TNetBase* base = Base();
    TypeAlternance a;
    if (base == nullptr || TAlternance::Table(base) == nullptr || !TAlternance::Lire(base, alternance, a)) return {};
    return TAlternance::CodeDe(a);
  }
  std::uint32_t SiteDeSalle(std::uint32_t salle) override {
    TNetBase* base = Base();
    if (base == nullptr || TAccesSalles::Table(base) == nullptr || !TAccesSalles::Existe(base, salle)) return 0;
    return TAccesSalles::GetSite(base, salle);
  }
  // The part-naming record: the two switches; the suffix is its standard part's text; the
  // special halves -1 (numbered), -2 (second) and -3 (first) are named as the parts of the
  // automatic kinds 2 and 4 whose generation values they get (kind 4: 1 girls, 2 boys); the
  // partitions of the halves are named as those kinds' partitions, and a shared class's
  // partition with no subject to name it as the arbitrary partition.
  TReglagesPartiesGenerees ReglagesParties() override {
    TReglagesPartiesGenerees r;
    const TypeInfosBase* infos = Infos();
    if (infos == nullptr) return r;
    r.AvecNomClasse = LireChamp<ChampAvecNomClasse>(*infos);
    r.AvecMatiere = LireChamp<ChampAvecCodeMatiere>(*infos);
    r.Suffixe = refTexteNommage<NommagePartieStandard>(*infos);
    r.LibellesPredefinis[0] = refTexteNommage<NommagePartieDedoublement>(*infos);
    r.LibellesPredefinis[1] = refTexteNommage<NommagePartieGarcon>(*infos);
    r.LibellesPredefinis[2] = refTexteNommage<NommagePartieFille>(*infos);
    r.LibellePartition1 = refTexteNommage<NommagePartitionDedoublement>(*infos);
    r.LibellePartition2 = refTexteNommage<NommagePartitionGarconsFilles>(*infos);
    r.LibellePartieParDefaut = refTexteNommage<NommagePartitionArbitraire>(*infos);
    return r;
  }
  // The sites gathered for a teacher are its own when the base manages sites.
  bool SitesSpecifiques() override {
    const TypeInfosBase* infos = Infos();
    return infos != nullptr && LireChamp<ChampModeChangementSite>(*infos) != 0;
  }
  // The course's title, as the course lists show it; empty when it has none.
  std::string LibelleDuCours(std::uint32_t cours, const TypeDomaineHebdomadaire& /*semaines*/) override {
    TNetBase* base = Base();
    TypeCours c;
    if (base == nullptr || TCours::Table(base) == nullptr || !TCours::Lire(base, cours, c) || c.LibelleCours == 0)
      return {};
    return ExisteLibelleCours(base, c.LibelleCours) ? LibelleDeLibelleCours(base, c.LibelleCours) : std::string{};
  }
  // The shared classes that no group has a part of yet (and no imposed partition) get parts
  // named after the groups' subjects, the split classes their halves; the partitions and parts
  // are made in one transaction of the base, and the groups' choices then name the parts
  // made. A name that cannot be made unique makes nothing: the classes stay without parts.
  void GenererPartiesDeClasses(TPrecisionsCoursComplexe& p) override {
    TEnsembleRelations partagees, reparties;
    p.PartageesSansPartie(partagees);
    for (const std::uint32_t r : partagees)
      if (p.PartitionDeRelation(r) == 0) p.GenererPartiesPartagees(r, 0);
    p.RepartiesSansPartie(reparties);
    for (const std::uint32_t r : reparties) p.GenererPartiesReparties(r);
    bool aFaire = false;
    for (const auto& g : p.Groupes) aFaire = aFaire || !g->PartiesGenerees.empty();
    if (!aFaire) return;
    bool faites = false;
    try {
      faites = EssayerDansTransaction(p.Base(), [&] {
        CreerPartiesGenerees(p);
        return true;
      });
    } catch (const ENommageRessource&) {
      faites = false;
    }
    if (!faites) {
      p.ViderPartiesGenerees();
      return;
    }
    for (const auto& g : p.Groupes) {
      refChoixVersParties(*g, g->PartiesPartagees);
      refChoixVersParties(*g, g->PartiesReparties);
    }
  }

 private:
  TNetBase* Base() const { return Contexte.BaseExistante(Numero); }
  const TypeInfosBase* Infos() const { return Base() != nullptr ? InfosBases(Contexte, Numero) : nullptr; }

  TContexteApplication& Contexte;
  std::int32_t Numero;
};

using TReferencesPrecisionsEtats = TEtatsParBase<std::unique_ptr<TReferencesPrecisionsBase>>;
const char refCle = 0;

}  // namespace

void InstallerReferencesPrecisionsBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto& nous = TReferencesPrecisionsEtats::Obtenir(contexte, &refCle, numeroBase);
  if (!nous) nous = std::make_unique<TReferencesPrecisionsBase>(contexte, numeroBase);
  TServicesPrecisions& services = ServicesPrecisions(contexte, numeroBase);
  if (services.References == nullptr) services.References = nous.get();
}

}  // namespace brevanor
