// The service to subject-MEF relation links of the forecast, declared as a link kind whose
// two ends may each be pointed elsewhere, with a check of the whole table (a link to a MEF its
// service's class does not have), and the check and repair of the links of mother services.
#include "model/forecast/RelationsServiceMatiereMEF.h"

#include <algorithm>
#include <string>

#include "core/objects/Duree.h"
#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "core/services/Verification.h"
#include "model/courses/Classes.h"
#include "model/forecast/RelationsClasseMEF.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RoutinesServicesPrevisionnels.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

TErreur* rsmVerifierTable(TNetGenre* table, TOptionsVerification* options);

constexpr TDescriptionLien rsmDescription{
    .Genre = &GenreRelationServiceMatiereMEF,
    .Nom = "RELATIONSERVICEMATIEREMEF",
    .ClasseTable = "TNetRelationServiceMatiereMEF",
    .Module = ModuleRelationServiceMatiereMEF,
    .Premier = {"NumeroServicePrev", "SERVICEPREVISIONNEL", "Service prévisionnel inexistant", 22,
                "ServicePrevisionnel = %d;", "ServicePrev incorrect pour la RelationServiceMatiereMef ", false,
                nullptr, true},
    .Second = {"NumeroRelationMatiereMef", "RELATIONMATIEREMEF", "RelationMatiereMef inexistante", 31,
               "RelationMatiereMEF = %d;", "RelationMatiereMEF incorrects pour la RelationServiceMatiereMef ",
               true, nullptr, true},
    .TexteSuppression = "Suppression de la RelationServiceMatiereMef",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationServiceMatiereMef",
    .OrdreParDefaut = "TOrdreCreerRelationsServiceMatiereMEFParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationServiceMatiereMEFSurModele",
    .OrdreCreer = "TOrdreCreerRelationServiceMatiereMEF",
    .OrdreSupprimer = "TOrdreSupprimerRelationServiceMatiereMEF",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsServiceMatiereMEF",
    .ChangerPremier = {"TOrdreModifierServicePrevRelationServiceMatiereMEF", "NumeroService", 22},
    .ChangerSecond = {"TOrdreModifierRelationMatiereMEFRelationServiceMatiereMEF", "NumeroRelationMatiereMef", 11},
    .VerifierTable = &rsmVerifierTable,
};

std::string rsmDecrireService(TNetBase* base, std::uint32_t service) {
  return DecrireArticle(TableServicesPrevisionnels(base), service, 1u);
}

// Every link of a service of a class (mothers with their daughters) to a relation of a MEF the
// class does not have goes, each reported; without corrections, each is reported and stays.
TErreur* rsmVerifierTable(TNetGenre* table, TOptionsVerification* options) {
  TNetBase* base = table->GetBase();
  TNetGenre* classes = TableDuGenre(base, GenreTableClasse.Nom);
  if (classes == nullptr || classes->Curseur() == nullptr) return nullptr;
  const bool corriger = options->Avec(OV_AvecCorrection);
  const std::uint32_t vide = TAccesClasses::NumeroVide(base);
  std::string texte;
  for (std::uint32_t classe : NumerosSelonIndex(classes, 0)) {
    if (classe == vide) continue;
    const std::vector<std::uint32_t> mefs = MEFsDeClasse(base, classe);
    for (std::uint32_t service : ListeServicesDeLaClasse(base, classe, true))
      for (std::uint32_t lien : LiensDe(GenreRelationServiceMatiereMEF, base, CoteLien::Premier, service)) {
        TypeLienPrevision l;
        TypeRelationMatiereMEF r;
        if (!TypeQo::LireArticle(table->Curseur(), lien, &l)) continue;
        if (TRelationMatiereMEF::Lire(base, l.Second, r) && std::find(mefs.begin(), mefs.end(), r.MEF) != mefs.end())
          continue;
        std::string ligne;
        if (corriger) {
          TErreur* e = SupprimerRelationServiceMatiereMEFEtDecrire(base, lien);
          ligne = e->Message();
          Liberer(e);
        } else {
          ligne = "MEF absent de la classe pour la RelationServiceMatiereMef " + DecrireArticle(table, lien, 1u);
        }
        texte += "\r\n" + ligne;
      }
  }
  return texte.empty() ? nullptr : Creer<TErreur>("TNetRelationServiceMatiereMEF VerifierSpecial" + texte);
}

void rsmSupprimerService(TNetBase* base, std::uint32_t service) {
  TResultatParCode* r = nullptr;
  (void)ExecuterSurArticleGenre(GenreServicePrevisionnel, base, "TOrdreSupprimerServicePrevisionnel", service, &r, 0,
                                [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); });
  Liberer(r);
}

// The first relation of the MEF, in number order, compatible with the service and that no
// service of its class stands for; 0 when none.
std::uint32_t rsmRelationLibre(TNetBase* base, std::uint32_t service, std::uint32_t classe, std::uint32_t mef) {
  std::vector<std::uint32_t> relations = TRelationMatiereMEF::ListeDuMEF(base, mef);
  std::sort(relations.begin(), relations.end());
  for (std::uint32_t r : relations) {
    if (!ServiceEtRelationMatiereMEFCompatibles(base, service, r)) continue;
    const std::vector<std::uint32_t> services = ServicesPrevisionnelsDeRelationMatiereMEF(base, r);
    if (std::none_of(services.begin(), services.end(), [&](std::uint32_t s) {
          TypeServicePrevisionnel autre;
          return LireServicePrevisionnel(base, s, autre) && autre.Classe == classe;
        }))
      return r;
  }
  return 0;
}

}  // namespace

constinit const TGenreTable GenreRelationServiceMatiereMEF = TDeclarationLien<rsmDescription>::Genre();

void InitialiserRelationsServiceMatiereMEF() { (void)EnregistrerGenre(GenreRelationServiceMatiereMEF); }

std::vector<std::uint32_t> RelationsServiceMatiereMEFDuService(TNetBase* base, std::uint32_t service) {
  return LiensDe(GenreRelationServiceMatiereMEF, base, CoteLien::Premier, service);
}

std::vector<std::uint32_t> ServicesPrevisionnelsDeRelationMatiereMEF(TNetBase* base, std::uint32_t relation) {
  return AutresBoutsDe(GenreRelationServiceMatiereMEF, base, CoteLien::Second, relation);
}

}  // namespace brevanor

namespace brevanor {

TErreur* SupprimerRelationServiceMatiereMEFEtDecrire(TNetBase* base, std::uint32_t lien) {
  const std::string description = DecrireArticle(TableLien(GenreRelationServiceMatiereMEF, base), lien, 1u);
  TResultatParCode* r = nullptr;
  const bool supprime = SupprimerLien(GenreRelationServiceMatiereMEF, base, lien, &r, 0) &&
                        !ExisteDansGenre(base, GenreRelationServiceMatiereMEF.Nom, lien);
  Liberer(r);
  return Creer<TErreur>(GenreRelationServiceMatiereMEF.TexteDeSuppression(supprime) + description);
}

bool ServiceEtRelationMatiereMEFCompatibles(TNetBase* base, std::uint32_t service, std::uint32_t relation) {
  TypeServicePrevisionnel s;
  TypeRelationMatiereMEF r;
  if (!LireServicePrevisionnel(base, service, s) || !TRelationMatiereMEF::Lire(base, relation, r)) return false;
  const auto egal = [](double a, double b) { return TDuree::Egal(TDuree(a), b); };
  return s.Matiere == r.Matiere && s.ModaliteDElection == r.ModaliteDElection &&
         egal(s.DureeClasse, r.DureeClasseEtablissement) && egal(s.DureeDedoublee, r.DureeDedoubleeEtablissement) &&
         egal(s.DureeReduite, r.DureeReduiteEtablissement) && r.Desactivee == 0;
}

void VerifierRelationsMatiereMEFDuService(TNetBase* base, std::uint32_t service, bool corriger, bool avertir) {
  TypeServicePrevisionnel s;
  if (!LireServicePrevisionnel(base, service, s) || s.EstPere == 0) return;
  const auto avertirPar = [&](const char* texte) {
    if (avertir) (void)AfficherMessageDonnees(base->Contexte(), texte + rsmDecrireService(base, service));
  };
  for (int passe = 0; passe < 2; ++passe) {
    // A service the first pass deleted has nothing left to repair.
    if (!LireServicePrevisionnel(base, service, s)) return;
    std::vector<std::uint32_t> liees = AutresBoutsDe(GenreRelationServiceMatiereMEF, base, CoteLien::Premier, service);
    std::sort(liees.begin(), liees.end());
    std::vector<std::uint32_t> mefs = MEFsDeClasse(base, s.Classe);
    std::sort(mefs.begin(), mefs.end());
    std::vector<std::uint32_t> mauvaises;
    for (std::uint32_t r : liees) {
      TypeRelationMatiereMEF relation;
      if (!ServiceEtRelationMatiereMEFCompatibles(base, service, r) || !TRelationMatiereMEF::Lire(base, r, relation) ||
          !std::binary_search(mefs.begin(), mefs.end(), relation.MEF))
        mauvaises.push_back(r);
    }
    if (!liees.empty() && mauvaises.empty()) return;
    if (passe == 1) {
      avertirPar("Correction impossible pour le servicePrevisionnel ");
      if (corriger) rsmSupprimerService(base, service);
      return;
    }
    avertirPar("Aucune Relation Matiere MEF compatible et activé pour le Service Previsionnel ");
    if (!corriger) return;
    for (std::uint32_t r : mauvaises)
      if (const std::uint32_t lien = NumeroLien(GenreRelationServiceMatiereMEF, base, service, r); lien != 0) {
        TResultatParCode* resultat = nullptr;
        (void)SupprimerLien(GenreRelationServiceMatiereMEF, base, lien, &resultat, 0);
        Liberer(resultat);
      }
    if (!AutresBoutsDe(GenreRelationServiceMatiereMEF, base, CoteLien::Premier, service).empty()) continue;
    bool lie = false;
    for (std::uint32_t mef : mefs)
      if (const std::uint32_t r = rsmRelationLibre(base, service, s.Classe, mef); r != 0) {
        TResultatParCode* resultat = nullptr;
        lie = CreerLien(GenreRelationServiceMatiereMEF, base, service, r, 0, &resultat, 0) || lie;
        Liberer(resultat);
      }
    if (!lie) rsmSupprimerService(base, service);
  }
}

void VerifierRelationsMatiereMEFDuServiceCourant(TNetBase* base, bool corriger, bool avertir) {
  if (TNetGenre* t = TableServicesPrevisionnels(base))
    VerifierRelationsMatiereMEFDuService(base, NumeroCourantTable(t), corriger, avertir);
}

void VerifierRelationsMatiereMEFDesServices(TNetBase* base, bool corriger, bool avertir) {
  TNetGenre* t = TableServicesPrevisionnels(base);
  if (t == nullptr) return;
  for (std::uint32_t service : NumerosSelonIndex(t, 0)) VerifierRelationsMatiereMEFDuService(base, service, corriger, avertir);
}

}  // namespace brevanor
