// The class-MEF links, declared as a link kind whose first end refuses the class without a
// name and whose deletion runs the forecast services' cascade.
#include "model/forecast/RelationsClasseMEF.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/forecast/RelationsServiceMatiereMEF.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

bool rcmClasseNommee(TNetBase* base, std::uint32_t classe) { return classe != TAccesClasses::NumeroVide(base); }

// The MEF a subject-MEF relation names (its reference to the MEF kind); 0 when none.
std::uint32_t rcmMefDeRelation(TNetBase* base, std::uint32_t relation) {
  TNetGenre* t = TableDuGenre(base, "RELATIONMATIEREMEF");
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  for (const TChampGenre& c : t->Genre().Champs) {
    if (c.Forme != FormeChamp::Reference || c.Genre == nullptr || std::string_view(c.Genre) != "MEF") continue;
    std::uint32_t v = 0;
    return LireNombreChampGenre(t, relation, c.Nom, v) ? v : 0;
  }
  return 0;
}

// The link must exist (3); nothing more when checking only. Each parent service of the class,
// in the order of its subject and election mode, that realises a relation of the MEF loses
// the first such link, or goes itself when that link is its only one; then the link goes (9).
// A refusal of these steps leaves the link (9, the link).
TResultat* rcmSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleRelationClasseMEF, 9, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    const TypeLienPrevision lien = *reinterpret_cast<const TypeLienPrevision*>(o->Tampon());
    TNetBase* base = o->Base();
    TNetGenre* services = TableServicesPrevisionnels(base);
    if (services != nullptr)
      for (std::uint32_t s : NumerosSelonIndex(services, 3)) {
        TypeServicePrevisionnel sp;
        if (!LireServicePrevisionnel(base, s, sp) || sp.EstPere == 0 || sp.Classe != lien.Premier) continue;
        const std::vector<std::uint32_t> liens = RelationsServiceMatiereMEFDuService(base, s);
        TNetGenre* t = TableLien(GenreRelationServiceMatiereMEF, base);
        const auto duMef = std::find_if(liens.begin(), liens.end(), [&](std::uint32_t l) {
          TypeLienPrevision rl;
          return TypeQo::LireArticle(t->Curseur(), l, &rl) && rcmMefDeRelation(base, rl.Second) == lien.Second;
        });
        if (duMef == liens.end()) continue;
        if (liens.size() == 1)
          ExecuterSurReferencants(o, GenreServicePrevisionnel.Nom, "TOrdreSupprimerServicePrevisionnel", {s},
                                  [](TOrdreDBReseauModal* d) { d->SetBooleen(0, false); }, 9, n);
        else
          ExecuterSurReferencants(o, GenreRelationServiceMatiereMEF.Nom, "TOrdreSupprimerRelationServiceMatiereMEF",
                                  {*duMef}, [](TOrdreDBReseauModal* d) { d->SetBooleen(0, false); }, 9, n);
      }
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

constexpr TDescriptionLien rcmDescription{
    .Genre = &GenreRelationClasseMEF,
    .Nom = "RELATIONCLASSEMEF",
    .ClasseTable = "TNetRelationClasseMEF",
    .Module = ModuleRelationClasseMEF,
    .Feminin = true,
    .Premier = {"NumeroClasse", "CLASSE", "Classe référencée inexistante", 13, "Classe = %d;",
                "NumeroClasse incorrect pour le RelationClasseMEF ", false, &rcmClasseNommee},
    .Second = {"NumeroMEF", "MEF", "MEF inexistant", 26, "MEF = %d;", "NumeroMEF incorrect pour le RelationClasseMEF ",
               false, nullptr, true},
    .TexteSuppression = "Suppression de la RelationClasseMEF",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationClasseMEF",
    .OrdreParDefaut = "TOrdreCreerRelationsClasseMEFParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationClasseMEFSurModele",
    .OrdreCreer = "TOrdreCreerRelationClasseMEF",
    .OrdreSupprimer = "TOrdreSupprimerRelationClasseMEF",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsClasseMEF",
    .TraiterSupprimer = &rcmSupprimer,
};

}  // namespace

constinit const TGenreTable GenreRelationClasseMEF = TDeclarationLien<rcmDescription>::Genre();

void InitialiserRelationsClasseMEF() { (void)EnregistrerGenre(GenreRelationClasseMEF); }

bool ExisteRelationClasseMEF(TNetBase* base, std::uint32_t classe, std::uint32_t mef) {
  return NumeroLien(GenreRelationClasseMEF, base, classe, mef) != 0;
}

std::vector<std::uint32_t> MEFsDeClasse(TNetBase* base, std::uint32_t classe) {
  return AutresBoutsDe(GenreRelationClasseMEF, base, CoteLien::Premier, classe);
}

std::vector<std::uint32_t> ClassesDeMEF(TNetBase* base, std::uint32_t mef) {
  return AutresBoutsDe(GenreRelationClasseMEF, base, CoteLien::Second, mef);
}

}  // namespace brevanor
