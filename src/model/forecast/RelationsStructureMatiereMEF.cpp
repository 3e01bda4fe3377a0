// The structure to subject-MEF relation links, declared as a link kind with its detach order,
// and the procedures that carry a relation's changes to its structures.
#include "model/forecast/RelationsStructureMatiereMEF.h"

#include <functional>

#include "core/objects/Duree.h"
#include "core/services/Qo.h"
#include "model/courses/Mef.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/TransactionsPrevision.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRstm = TypeLienPrevision;
constexpr const char* rstmSuppression = "TOrdreSupprimerRelationStructureMatiereMEF";
constexpr const char* rstmDetacher = "TOrdreDetacherStructureDeRelationStructureMatiereMEF";
constexpr const char* rstmOrdreModifierStructure = "TOrdreModifierStructureRelationStructureMatiereMEF";
constexpr const char* rstmSuppressionStructure = "TOrdreSupprimerStructurePRV";

bool rstmRelationActive(TNetGenre* table, const void* article) {
  TypeRelationMatiereMEF r;
  return TRelationMatiereMEF::Lire(table->GetBase(), static_cast<const TRstm*>(article)->Second, r) && r.Desactivee == 0;
}

// Link L must exist (3); nothing more when checking only. The structure goes with L when L is
// its only link (its deletion takes L), else L alone goes; in the order's mode.
TResultat* rstmTraiterDetacher(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleRelationStructureMatiereMEF, 9, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    const TRstm lien = *reinterpret_cast<const TRstm*>(o->Tampon());
    const auto forcer = [](TOrdreDBReseauModal* d) { d->SetBooleen(0, false); };
    if (LiensDe(GenreRelationStructureMatiereMEF, o->Base(), CoteLien::Premier, lien.Premier).size() == 1)
      ExecuterSurReferencants(o, GenreStructurePRV.Nom, rstmSuppressionStructure, {lien.Premier}, forcer, 9, n);
    else
      ExecuterSurReferencants(o, GenreRelationStructureMatiereMEF.Nom, rstmSuppression, {n}, forcer, 9, n);
  });
}

constexpr TDescriptionLien rstmDescription{
    .Genre = &GenreRelationStructureMatiereMEF,
    .Nom = "RELATIONSTRUCTUREMATIEREMEF",
    .ClasseTable = "TNetRelationStructureMatiereMEF",
    .Module = ModuleRelationStructureMatiereMEF,
    .Feminin = true,
    .Premier = {"StructurePRV", "STRUCTUREPRV", "Structure prévisionnel inexistante", 24, "StructurePRV = %d;",
                "NumeroStructure incorrect pour le RelationStructureMatiereMEF "},
    .Second = {"RelationMatiereMEF", "RELATIONMATIEREMEF", "RelationMatiereMef inexistante", 31,
               "RelationMatiereMEF = %d;", "NumeroRelationMatiereMEF incorrect pour le RelationStructureMatiereMEF "},
    .TexteSuppression = "Suppression de la RelationStructureMatiereMEF",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationStructureMatiereMEF",
    .OrdreParDefaut = "TOrdreCreerRelationsStructureMatiereMEFParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationStructureMatiereMEFSurModele",
    .OrdreCreer = "TOrdreCreerRelationStructureMatiereMEF",
    .OrdreSupprimer = rstmSuppression,
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsStructureMatiereMEF",
    .CorrectSupplementaire = &rstmRelationActive,
    .EnteteSupplementaire = "La RelationMatiereMEF n'est pas active pour la RelationStructureMatiereMEF ",
    .ChangerPremier = {rstmOrdreModifierStructure, "NumeroStructure", 24},
    .ChangerSecond = {"TOrdreModifierRelationMatiereMEFRelationStructureMatiereMEF", "NumeroRelationMatiereMEF", 31},
    .OrdrePropre = rstmDetacher,
    .TraiterPropre = &rstmTraiterDetacher,
    .OrdrePropreTableau = "TOrdreDetacherStructuresDeTableauRelationStructureMatiereMEF",
};

// ---------------------------------------------------------------------------
// Procedures

bool rstmLire(TNetBase* base, std::uint32_t lien, TRstm& l) {
  TNetGenre* t = TableLien(GenreRelationStructureMatiereMEF, base);
  return t != nullptr && t->Existe(lien) && TypeQo::LireArticle(t->Curseur(), lien, &l);
}

bool rstmADesHeures(const TypeRelationMatiereMEF& r, std::uint8_t genre) {
  const double d = genre == 0   ? r.DureeClasseEtablissement
                   : genre == 1 ? r.DureeDedoubleeEtablissement
                   : genre == 2 ? r.DureeReduiteEtablissement
                                : 0.0;
  return TDuree::Superieur(TDuree(d), 0.0);
}

bool rstmModifierStructure(TNetBase* base, const char* classe, std::uint32_t structure, std::uint32_t valeur,
                          TResultatParCode** r) {
  return ExecuterSurArticleGenre(GenreStructurePRV, base, classe, structure, r, 0,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, valeur); });
}

bool rstmSupprimerStructure(TNetBase* base, std::uint32_t structure, TResultatParCode** r) {
  return ExecuterSurArticleGenre(GenreStructurePRV, base, rstmSuppressionStructure, structure, r, 0,
                                 [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); });
}

// Link L of relation R moved to the structure R gives for kind K, found or created from R.
bool rstmDeplacer(TNetBase* base, std::uint32_t lien, std::uint32_t relation, std::uint8_t genre, TResultatParCode** r) {
  TypeStructurePRV cle = TStructurePRV::Vierge(base);
  if (!CleStructurePRVDeRelationMatiereMEF(base, relation, genre, cle)) return true;
  std::uint32_t cible = TStructurePRV::Chercher(base, cle);
  if (cible == 0) {
    TNetGenre* relations = TRelationMatiereMEF::Table(base);
    if (relations == nullptr || !relations->AllerA(relation) ||
        !CreerStructurePRVDeRelationMatiereMEFCourante(base, genre, r))
      return false;
    cible = NumeroCourantGenre(GenreStructurePRV, base);
  }
  return ModifierStructureRelationStructureMatiereMEF(base, lien, cible, r, 0);
}

// Each link of the current relation whose structure is of kind K: the structure fed by R
// alone takes the change, a shared one gives the link to R's own structure.
bool rstmReporter(TNetBase* base, std::uint8_t genre, TResultatParCode** resultat,
                 const std::function<bool(std::uint32_t structure, std::uint32_t relation, const TypeRelationMatiereMEF&,
                                          TResultatParCode**)>& seule) {
  const std::uint32_t relation = NumeroCourantGenre(GenreRelationMatiereMEF, base);
  return EtapesPrevisionEnUnTout(base, resultat, [&](TResultatParCode** r) {
    TypeRelationMatiereMEF rel;
    if (!TRelationMatiereMEF::Lire(base, relation, rel)) {
      *r = Creer<TResultatParCode>(ModuleRelationStructureMatiereMEF, 31, relation);
      return false;
    }
    for (const std::uint32_t lien : LiensStructureMatiereMEFDeRelationMatiereMEF(base, relation)) {
      TRstm l;
      TypeStructurePRV s;
      if (!rstmLire(base, lien, l) || !TStructurePRV::Lire(base, l.Premier, s) || s.GenreDuree != genre) continue;
      if (LiensStructureMatiereMEFDeStructurePRV(base, l.Premier).size() == 1) {
        if (!seule(l.Premier, relation, rel, r)) return false;
      } else if (rstmADesHeures(rel, genre) && !rstmDeplacer(base, lien, relation, genre, r)) {
        return false;
      }
    }
    return true;
  });
}

}  // namespace

constinit const TGenreTable GenreRelationStructureMatiereMEF = TDeclarationLien<rstmDescription>::Genre();

void InitialiserRelationsStructureMatiereMEF() { (void)EnregistrerGenre(GenreRelationStructureMatiereMEF); }

std::vector<std::uint32_t> LiensStructureMatiereMEFDeStructurePRV(TNetBase* base, std::uint32_t structure) {
  return LiensDe(GenreRelationStructureMatiereMEF, base, CoteLien::Premier, structure);
}
std::vector<std::uint32_t> LiensStructureMatiereMEFDeRelationMatiereMEF(TNetBase* base, std::uint32_t relation) {
  return LiensDe(GenreRelationStructureMatiereMEF, base, CoteLien::Second, relation);
}
std::vector<std::uint32_t> RelationsMatiereMEFDeStructurePRV(TNetBase* base, std::uint32_t structure) {
  return AutresBoutsDe(GenreRelationStructureMatiereMEF, base, CoteLien::Premier, structure);
}
std::vector<std::uint32_t> StructuresPRVDeRelationMatiereMEF(TNetBase* base, std::uint32_t relation) {
  return AutresBoutsDe(GenreRelationStructureMatiereMEF, base, CoteLien::Second, relation);
}

bool DetacherRelationStructureMatiereMEF(TNetBase* base, std::uint32_t lien, TResultatParCode** resultat,
                                         std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationStructureMatiereMEF, base, rstmDetacher, lien, resultat, mode);
}

bool ModifierStructureRelationStructureMatiereMEF(TNetBase* base, std::uint32_t lien, std::uint32_t structure,
                                                  TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationStructureMatiereMEF, base, rstmOrdreModifierStructure, lien, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, structure); });
}

bool ReporterMatiereSurStructuresPRV(TNetBase* base, std::uint8_t genreDuree, TResultatParCode** resultat) {
  return rstmReporter(base, genreDuree, resultat,
                     [&](std::uint32_t s, std::uint32_t relation, const TypeRelationMatiereMEF&, TResultatParCode** r) {
                       std::uint32_t matiere = 0, sousMatiere = 0;
                       TRelationMatiereMEF::MatiereEtSousMatiere(base, relation, matiere, sousMatiere);
                       return rstmModifierStructure(base, "TOrdreModifierMatiereStructurePRV", s, matiere, r) &&
                              rstmModifierStructure(base, "TOrdreModifierSousMatiereStructurePRV", s, sousMatiere, r);
                     });
}

bool ReporterPonderationSurStructuresPRV(TNetBase* base, std::uint8_t genreDuree, TResultatParCode** resultat) {
  return rstmReporter(base, genreDuree, resultat,
                     [&](std::uint32_t s, std::uint32_t, const TypeRelationMatiereMEF& rel, TResultatParCode** r) {
                       return rstmModifierStructure(base, "TOrdreModifierPonderationStructurePRV", s, rel.Ponderation, r);
                     });
}

bool ReporterModaliteSurStructuresPRV(TNetBase* base, std::uint8_t genreDuree, TResultatParCode** resultat) {
  return rstmReporter(base, genreDuree, resultat,
                     [&](std::uint32_t s, std::uint32_t, const TypeRelationMatiereMEF& rel, TResultatParCode** r) {
                       return rstmModifierStructure(base, "TOrdreModifierModaliteStructurePRV", s, rel.ModaliteDElection,
                                                   r);
                     });
}

bool RattacherRelationMatiereMEFAStructurePRV(TNetBase* base, std::uint8_t genreDuree, TResultatParCode** resultat) {
  const std::uint32_t cible = NumeroCourantGenre(GenreStructurePRV, base);
  const std::uint32_t relation = NumeroCourantGenre(GenreRelationMatiereMEF, base);
  return EtapesPrevisionEnUnTout(base, resultat, [&](TResultatParCode** r) {
    TypeRelationMatiereMEF rel;
    if (!TStructurePRV::Existe(base, cible) || !TRelationMatiereMEF::Lire(base, relation, rel)) {
      *r = Creer<TResultatParCode>(ModuleRelationStructureMatiereMEF, TStructurePRV::Existe(base, cible) ? 31 : 24,
                                   TStructurePRV::Existe(base, cible) ? relation : cible);
      return false;
    }
    if (!rstmADesHeures(rel, genreDuree)) return true;
    for (const std::uint32_t lien : LiensStructureMatiereMEFDeRelationMatiereMEF(base, relation)) {
      TRstm l;
      TypeStructurePRV s;
      if (!rstmLire(base, lien, l) || !TStructurePRV::Lire(base, l.Premier, s) || s.GenreDuree != genreDuree) continue;
      if (l.Premier == cible) return true;
      if (LiensStructureMatiereMEFDeStructurePRV(base, l.Premier).size() > 1)
        return ModifierStructureRelationStructureMatiereMEF(base, lien, cible, r, 0);
      return rstmSupprimerStructure(base, l.Premier, r) &&
             CreerLien(GenreRelationStructureMatiereMEF, base, cible, relation, 0, r, 0);
    }
    return true;
  });
}

bool RattacherStructurePRVAuxRelationsMatiereMEF(TNetBase* base, TResultatParCode** resultat) {
  const std::uint32_t structure = NumeroCourantGenre(GenreStructurePRV, base);
  return EtapesPrevisionEnUnTout(base, resultat, [&](TResultatParCode** r) {
    TypeStructurePRV s;
    if (!TStructurePRV::Lire(base, structure, s)) {
      *r = Creer<TResultatParCode>(ModuleRelationStructureMatiereMEF, 24, structure);
      return false;
    }
    TNetGenre* relations = TRelationMatiereMEF::Table(base);
    for (const std::uint32_t mef : TMEF::ListeDeNiveau(base, s.Niveau)) {
      if (relations == nullptr || !TRelationMatiereMEF::Chercher(base, mef, s.Matiere, s.Modalite)) continue;
      const std::uint32_t relation = NumeroCourantTable(relations);
      TypeRelationMatiereMEF rel;
      if (!TRelationMatiereMEF::Lire(base, relation, rel) || rel.Desactivee != 0 ||
          NumeroLien(GenreRelationStructureMatiereMEF, base, structure, relation) != 0)
        continue;
      if (!CreerLien(GenreRelationStructureMatiereMEF, base, structure, relation, 0, r, 0)) return false;
    }
    return true;
  });
}

bool VerifierActivationRelationsStructureMatiereMEF(TNetBase* base, TOptionsVerification* options) {
  TNetGenre* t = TableLien(GenreRelationStructureMatiereMEF, base);
  if (t == nullptr) return true;
  TErreur* e = t->VerifierSelonLigne(2, options);
  const bool rien = e == nullptr;
  Liberer(e);
  return rien;
}

}  // namespace brevanor
