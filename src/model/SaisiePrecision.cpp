#include "model/SaisiePrecision.h"

#include <array>

#include "core/services/Qo.h"
#include "model/OrdresGenres.h"
#include "model/ResultatParCode.h"
#include "model/ServicesEmploiDuTemps.h"
#include "model/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TSP = TypeSaisiePrecision;

constexpr std::array saisieChamps{
    ChampEntier("Position", offsetof(TSP, Position), 0),
    ChampEntier("Ident", offsetof(TSP, Ident), 4),
    ChampReference("NumeroRelationCoursRessource", offsetof(TSP, NumeroRelationCoursRessource), 8,
                   "RELATIONCOURSRESSOURCE", "RelationCoursRessource inexistante", 11, true),
    ChampEntier("IndiceGroupePrecision", offsetof(TSP, IndiceGroupePrecision), 12),
    ChampSemaines("DomainePrecise", offsetof(TSP, DomainePrecise), 16),
    ChampEntier("FormePrecision", offsetof(TSP, FormePrecision), 23, 1),
    ChampReference("Partition", offsetof(TSP, Partition), 24, "PARTITION", "Partition inexistante", 11),
    ChampEntier("PartitionPredefinie", offsetof(TSP, PartitionPredefinie), 28),
    ChampReference("Matiere", offsetof(TSP, Matiere), 32, "MATIERE", "Matière inexistante", 11),
    ChampReference("Alternance", offsetof(TSP, Alternance), 36, "ALTERNANCE", "Alternance inexistante", 11),
    ChampReference("Ponderation", offsetof(TSP, Ponderation), 40, "PONDERATION", "Pondération inexistante", 11),
    ChampTexte("NomGroupePrecise", offsetof(TSP, NomGroupePrecise), 44, 255),
};
enum : std::uint8_t {
  spRelation = 2, spIndice, spDomaine, spForme, spPartition, spPartitionPredefinie, spMatiere, spAlternance,
  spPonderation, spNom
};
constexpr std::array<std::uint8_t, 2> saisieCle{spRelation, spIndice};
constexpr std::array saisieIndex{TIndexGenre{3, saisieCle, true}};

// The empty subject and alternation and the neutral weighting of the order's base, where the
// base's reference kinds give them.
IReferencesEmploiDuTemps* saisieReferences(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References;
}

void saisieCompleterReferences(TNetBase* base, TSP& s) {
  IReferencesEmploiDuTemps* r = saisieReferences(base);
  if (r == nullptr) return;
  if (s.Matiere == 0) s.Matiere = r->MatiereVide();
  if (s.Alternance == 0) s.Alternance = r->AlternanceVide();
  if (s.Ponderation == 0) s.Ponderation = r->PonderationNeutre();
}

// A new entry: empty subject and alternation, neutral weighting.
void saisieInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  saisieCompleterReferences(ordre->Base(), *static_cast<TSP*>(modele));
}

using F = FormeOrdre;
constexpr std::span<const TChampGenre> saisieC{saisieChamps};
constinit const TClasseOrdreGenre saisieOrdres[] = {
    {"TOrdreCreerSaisiePrecisionsParDefaut", &GenreSaisiePrecision, saisieC, F::ParDefaut},
    {"TOrdreCreerSaisiePrecisionSurModele", &GenreSaisiePrecision, saisieC, F::CreerSurModele},
    {"TOrdreCreerSaisiePrecision", &GenreSaisiePrecision, saisieC, F::Creer, -1, nullptr, nullptr, saisieCle},
    {"TOrdreSupprimerSaisiePrecision", &GenreSaisiePrecision, saisieC, F::Supprimer},
    {"TOrdreSupprimerTableauDeSaisiePrecisions", &GenreSaisiePrecision, saisieC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerSaisiePrecision"},
    {"TOrdreSupprimerToutesLesSaisiePrecisions", &GenreSaisiePrecision, saisieC, F::SupprimerTout},
    {"TOrdreModifierFormePrecisionSaisiePrecision", &GenreSaisiePrecision, saisieC, F::ModifierChamp, spForme,
     "_FormePrecision"},
    {"TOrdreModifierPartitionSaisiePrecision", &GenreSaisiePrecision, saisieC, F::ModifierChamp, spPartition,
     "NumeroPartitionImposee"},
    {"TOrdreModifierPartitionTableauSaisiePrecisions", &GenreSaisiePrecision, saisieC, F::ModifierChampTableau,
     spPartition, "NumeroPartitionImposee", "TOrdreModifierPartitionSaisiePrecision"},
    {"TOrdreModifierMatiereSaisiePrecision", &GenreSaisiePrecision, saisieC, F::ModifierChamp, spMatiere,
     "NumeroMatiere"},
    {"TOrdreModifierMatiereTableauSaisiePrecisions", &GenreSaisiePrecision, saisieC, F::ModifierChampTableau,
     spMatiere, "NumeroMatiere", "TOrdreModifierMatiereSaisiePrecision"},
    {"TOrdreModifierAlternanceSaisiePrecision", &GenreSaisiePrecision, saisieC, F::ModifierChamp, spAlternance,
     "NumeroAlternance"},
    {"TOrdreModifierAlternanceTableauSaisiePrecisions", &GenreSaisiePrecision, saisieC, F::ModifierChampTableau,
     spAlternance, "NumeroAlternance", "TOrdreModifierAlternanceSaisiePrecision"},
    {"TOrdreModifierPonderationSaisiePrecision", &GenreSaisiePrecision, saisieC, F::ModifierChamp, spPonderation,
     "NumeroPonderation"},
    {"TOrdreModifierPonderationTableauSaisiePrecisions", &GenreSaisiePrecision, saisieC, F::ModifierChampTableau,
     spPonderation, "NumeroPonderation", "TOrdreModifierPonderationSaisiePrecision"},
    {"TOrdreModifierPartitionPredefinieSaisiePrecision", &GenreSaisiePrecision, saisieC, F::ModifierChamp,
     spPartitionPredefinie, "PartitionPredefinie"},
    {"TOrdreModifierDomainePreciseSaisiePrecision", &GenreSaisiePrecision, saisieC, F::ModifierChamp, spDomaine,
     "_DomainePrecise"},
    {"TOrdreModifierNomGroupePreciseSaisiePrecision", &GenreSaisiePrecision, saisieC, F::ModifierChamp, spNom,
     "NomGroupePrecise"},
    {"TOrdreModifierSaisiePrecisionSurModele", &GenreSaisiePrecision, saisieC, F::ModifierSurModele},
};

TOrdreDBReseauModal* saisieOrdre(TNetGenre* table, std::string_view classe, std::uint8_t mode) {
  return table != nullptr ? CreerOrdreGenre(GenreSaisiePrecision, classe, table, mode) : nullptr;
}

bool saisieModifierChamp(TNetGenre* table, std::string_view classe, std::uint32_t valeur, TResultatParCode** resultat,
                         std::uint8_t mode) {
  TOrdreDBReseauModal* ordre = saisieOrdre(table, classe, mode);
  if (ordre != nullptr) ordre->SetCardinal(0, valeur);
  return ExecuterOrdreGenre(ordre, resultat);
}

bool saisieSurModele(TNetGenre* table, std::string_view classe, const TSP& modele, TResultatParCode** resultat,
                     std::uint8_t mode) {
  TOrdreDBReseauModal* ordre = saisieOrdre(table, classe, mode);
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(ordre)) c->Modele.assign(reinterpret_cast<const std::uint8_t*>(&modele),
                                                                           reinterpret_cast<const std::uint8_t*>(&modele) + sizeof modele);
  if (auto* u = dynamic_cast<TOrdreGenreUnitaire*>(ordre)) u->Modele.assign(reinterpret_cast<const std::uint8_t*>(&modele),
                                                                           reinterpret_cast<const std::uint8_t*>(&modele) + sizeof modele);
  return ExecuterOrdreGenre(ordre, resultat);
}

}  // namespace

constinit const TGenreTable GenreSaisiePrecision{
    .Nom = "WinSaisiePrecision",
    .ClasseTable = "TNetSaisiePrecision",
    .Module = ModuleSaisiePrecision,
    .TailleMemoire = sizeof(TSP),
    .TailleReseau = 300,
    .Champs = saisieChamps,
    .Index = saisieIndex,
    .Ordres = saisieOrdres,
    .InitialiserModele = &saisieInitialiserModele,
    .TexteSuppression = "Suppression de la saisie précision ",
    .TexteSuppressionImpossible = "Suppression impossible pour la saisie précision ",
};

TNetGenre* TableSaisiePrecision(TNetBase* base) { return TableDuGenre(base, GenreSaisiePrecision.Nom); }

bool ExisteSaisiePrecision(TNetGenre* table, std::uint32_t relation, std::uint32_t indiceGroupe) {
  if (table == nullptr || table->Curseur() == nullptr) return false;
  auto* a = reinterpret_cast<TSP*>(table->Article());
  a->NumeroRelationCoursRessource = relation;
  a->IndiceGroupePrecision = indiceGroupe;
  TypeQo::Chercher(table->Curseur(), 3);
  return QoStatut == SQ_Positionne;
}

std::vector<std::uint32_t> IndicesGroupesDeRelation(TNetGenre* table, std::uint32_t relation) {
  std::vector<std::uint32_t> indices;
  if (table == nullptr || table->Curseur() == nullptr) return indices;
  TSP cle;
  cle.NumeroRelationCoursRessource = relation;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, table->Curseur(), 3, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto* a = static_cast<const TSP*>(article);
    if (a->NumeroRelationCoursRessource != relation) break;
    indices.push_back(a->IndiceGroupePrecision);
  }
  return indices;
}

bool CreerSaisiePrecisionSurModele(TNetGenre* table, const TypeSaisiePrecision& modele, TResultatParCode** resultat,
                                   std::uint8_t mode) {
  return saisieSurModele(table, "TOrdreCreerSaisiePrecisionSurModele", modele, resultat, mode);
}

bool SupprimerSaisiePrecision(TNetGenre* table, bool forcer, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* ordre = saisieOrdre(table, "TOrdreSupprimerSaisiePrecision", mode);
  if (ordre != nullptr) ordre->SetBooleen(0, forcer);
  return ExecuterOrdreGenre(ordre, resultat);
}

bool SupprimerSaisiePrecisionNumero(TNetGenre* table, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                                    std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  if (table == nullptr || table->Curseur() == nullptr) return false;
  table->EmpilerPosition();
  bool succes = false;
  if (table->AllerA(numero)) {
    succes = SupprimerSaisiePrecision(table, forcer, resultat, mode);
  } else if (resultat != nullptr) {
    *resultat = Creer<TResultatParCode>(ModuleSaisiePrecision, 3, numero);
  }
  table->DepilerPosition();
  return succes;
}

bool EnregistrerSaisiePrecisionSurModele(TNetGenre* table, const TypeSaisiePrecision& modele,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  if (table == nullptr) return false;
  TSP complet = modele;
  saisieCompleterReferences(table->GetBase(), complet);
  if (ExisteSaisiePrecision(table, complet.NumeroRelationCoursRessource, complet.IndiceGroupePrecision))
    return saisieSurModele(table, "TOrdreModifierSaisiePrecisionSurModele", complet, resultat, mode);
  return saisieSurModele(table, "TOrdreCreerSaisiePrecisionSurModele", complet, resultat, mode);
}

bool ModifierPartitionSaisiePrecision(TNetGenre* table, std::uint32_t valeur, TResultatParCode** resultat,
                                      std::uint8_t mode) {
  return saisieModifierChamp(table, "TOrdreModifierPartitionSaisiePrecision", valeur, resultat, mode);
}

bool ModifierMatiereSaisiePrecision(TNetGenre* table, std::uint32_t valeur, TResultatParCode** resultat,
                                    std::uint8_t mode) {
  return saisieModifierChamp(table, "TOrdreModifierMatiereSaisiePrecision", valeur, resultat, mode);
}

bool ModifierAlternanceSaisiePrecision(TNetGenre* table, std::uint32_t valeur, TResultatParCode** resultat,
                                       std::uint8_t mode) {
  return saisieModifierChamp(table, "TOrdreModifierAlternanceSaisiePrecision", valeur, resultat, mode);
}

bool ModifierPonderationSaisiePrecision(TNetGenre* table, std::uint32_t valeur, TResultatParCode** resultat,
                                        std::uint8_t mode) {
  return saisieModifierChamp(table, "TOrdreModifierPonderationSaisiePrecision", valeur, resultat, mode);
}

bool ModifierFormePrecisionSaisiePrecision(TNetGenre* table, std::uint8_t forme, TResultatParCode** resultat,
                                           std::uint8_t mode) {
  return saisieModifierChamp(table, "TOrdreModifierFormePrecisionSaisiePrecision", forme, resultat, mode);
}

void InitialiserSaisiePrecision() { (void)EnregistrerGenre(GenreSaisiePrecision); }

}  // namespace brevanor
