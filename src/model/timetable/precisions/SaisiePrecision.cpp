/*
 * Declares the precision-entry kind as constant tables (fields, index, checks, dump, orders)
 * gathered in GenreSaisiePrecision, and gives the procedures that act on its entries. Each writing
 * procedure takes the same path: an order is made by class name, its argument or model is filled
 * in, and ExecuterOrdreGenre runs it and hands back any error. Checks, corrections and model
 * completion share one source for the "none" records of subject, alternation and weighting,
 * reached through the table's base. Changes and deletions work on the table's current entry, so
 * the entry must be found first. A merge translates the source entry's references, then creates
 * the copy through the same creation procedure.
 */
#include "model/timetable/precisions/SaisiePrecision.h"

#include <array>
#include <cstring>
#include <string>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TSP = TypeSaisiePrecision;

// The stored form (300 bytes; Position does not travel): Ident 0, relation 4, group index 8,
// form 12 (3 bytes reserved after it), partition 16, predefined partition 20, subject 24,
// alternation 28, weighting 32, weeks 36, group name 43 (length byte and 255 characters),
// 1 byte reserved.
constexpr std::array saisieChamps{
    ChampEntier("Position", offsetof(TSP, Position), SansReseau),
    ChampEntier("Ident", offsetof(TSP, Ident), 0),
    ChampReference("NumeroRelationCoursRessource", offsetof(TSP, NumeroRelationCoursRessource), 4,
                   "RELATIONCOURSRESSOURCE", "RelationCoursRessource inexistante", 11, true),
    ChampEntier("IndiceGroupePrecision", offsetof(TSP, IndiceGroupePrecision), 8),
    ChampSemaines("DomainePrecise", offsetof(TSP, DomainePrecise), 36),
    ChampEntier("FormePrecision", offsetof(TSP, FormePrecision), 12, 1),
    ChampReference("Partition", offsetof(TSP, Partition), 16, "PARTITION", "Partition inexistante", 11),
    ChampEntier("PartitionPredefinie", offsetof(TSP, PartitionPredefinie), 20),
    ChampReference("Matiere", offsetof(TSP, Matiere), 24, "MATIERE", "Matière inexistante", 11),
    ChampReference("Alternance", offsetof(TSP, Alternance), 28, "ALTERNANCE", "Alternance inexistante", 11),
    ChampReference("Ponderation", offsetof(TSP, Ponderation), 32, "PONDERATION", "Pondération inexistante", 11),
    ChampTexte("NomGroupePrecise", offsetof(TSP, NomGroupePrecise), 43, 255),
};
// The values are zero-based places in saisieChamps: Position is 0 and Ident 1, so the relation
// starts at 2 and the group name ends at 11. The index, checks, dump and orders name fields by
// these values, so inserting or moving a field in saisieChamps means changing this list in step.
enum : std::uint8_t {
  spRelation = 2, spIndice, spDomaine, spForme, spPartition, spPartitionPredefinie, spMatiere, spAlternance,
  spPonderation, spNom
};
// The order matters: with the relation first, the entries of one relation lie side by side in the
// index and IndicesGroupesDeRelation can read them as one run.
constexpr std::array<std::uint8_t, 2> saisieCle{spRelation, spIndice};
// The 3 is the number the searches below pass to TypeQo. The index is unique, so a relation has at
// most one entry per group index.
constexpr std::array saisieIndex{TIndexGenre{3, saisieCle, true}};

// The empty subject and alternation and the neutral weighting of the order's base, where the
// base's reference kinds give them.
IReferencesEmploiDuTemps* saisieReferences(TNetBase* base) {
  // Null when the base or its context is missing; the services may also give no references. The
  // callers treat both cases alike, as a base without "none" records.
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References;
}

// Replaces only the fields that are 0 and leaves a chosen value alone. Without references the
// zeros stay, which saisieReferenceValide then accepts, since its "none" value is 0 as well.
// Partition is not filled in, because 0 is itself the empty partition.
void saisieCompleterReferences(TNetBase* base, TSP& s) {
  IReferencesEmploiDuTemps* r = saisieReferences(base);
  if (r == nullptr) return;
  if (s.Matiere == 0) s.Matiere = r->MatiereVide();
  if (s.Alternance == 0) s.Alternance = r->AlternanceVide();
  if (s.Ponderation == 0) s.Ponderation = r->PonderationNeutre();
}

// A new entry: empty subject and alternation, neutral weighting.
void saisieInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  // The engine hands the model over untyped; it is taken to be a whole TypeSaisiePrecision of this
  // kind.
  saisieCompleterReferences(ordre->Base(), *static_cast<TSP*>(modele));
}

// The reference checks: a subject, alternation or weighting is the kind's "none" record (the
// empty subject or alternation, the neutral weighting) or an existing one; 0 is neither once
// the base has those records.
bool saisieReferenceValide(TNetGenre* table, std::uint32_t valeur, const char* genre, std::uint32_t vide) {
  // This test comes first so that 0 passes while the base has no "none" record. With vide 0, a
  // value of 0 is valid; with vide 7, 7 is valid without a search, 0 is refused by the next line,
  // and 12 must be found in the referenced table.
  if (valeur == vide) return true;
  if (valeur == 0) return false;
  // The referenced table is taken from the same base as the checked one; if that base has no such
  // table, a value other than the "none" record counts as missing.
  TNetGenre* cible = TableDuGenre(table->GetBase(), genre);
  return cible != nullptr && cible->Existe(valeur);
}
// The member pointer chooses which "none" record to ask for, so the three checks and their three
// corrections agree on the value. Without references the answer is 0.
std::uint32_t saisieVide(TNetGenre* table, std::uint32_t (IReferencesEmploiDuTemps::*vide)()) {
  IReferencesEmploiDuTemps* r = saisieReferences(table->GetBase());
  return r != nullptr ? (r->*vide)() : 0;
}
// Receives the record as raw memory from the check engine, like the two checks after it, and looks
// only at its own field.
bool saisieMatiereCorrecte(TNetGenre* table, const void* a) {
  return saisieReferenceValide(table, static_cast<const TSP*>(a)->Matiere, "MATIERE",
                               saisieVide(table, &IReferencesEmploiDuTemps::MatiereVide));
}
bool saisiePonderationCorrecte(TNetGenre* table, const void* a) {
  return saisieReferenceValide(table, static_cast<const TSP*>(a)->Ponderation, "PONDERATION",
                               saisieVide(table, &IReferencesEmploiDuTemps::PonderationNeutre));
}
bool saisieAlternanceCorrecte(TNetGenre* table, const void* a) {
  return saisieReferenceValide(table, static_cast<const TSP*>(a)->Alternance, "ALTERNANCE",
                               saisieVide(table, &IReferencesEmploiDuTemps::AlternanceVide));
}
// Runs a field-changing order in mode 0, which applies it, with the new value as its cardinal
// argument 0.
void saisieCorrigerChamp(TNetGenre* table, const char* classe, std::uint32_t valeur) {
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(GenreSaisiePrecision, classe, table, 0);
  if (ordre != nullptr) ordre->SetCardinal(0, valeur);
  TResultatParCode* resultat = nullptr;
  (void)ExecuterOrdreGenre(ordre, &resultat);  // a record still wrong is reported by the check
  // The error is not passed on, so it has to be freed here.
  Liberer(resultat);
}
// The value passed by the engine is ignored, here and in the two corrections below: the
// replacement is the base's "none" record, whatever the wrong value was.
void saisieCorrigerMatiere(TNetGenre* table, std::uint32_t) {
  saisieCorrigerChamp(table, "TOrdreModifierMatiereSaisiePrecision",
                      saisieVide(table, &IReferencesEmploiDuTemps::MatiereVide));
}
void saisieCorrigerPonderation(TNetGenre* table, std::uint32_t) {
  saisieCorrigerChamp(table, "TOrdreModifierPonderationSaisiePrecision",
                      saisieVide(table, &IReferencesEmploiDuTemps::PonderationNeutre));
}
void saisieCorrigerAlternance(TNetGenre* table, std::uint32_t) {
  saisieCorrigerChamp(table, "TOrdreModifierAlternanceSaisiePrecision",
                      saisieVide(table, &IReferencesEmploiDuTemps::AlternanceVide));
}

// In this order: relation, partition, subject, weighting, alternation. A precision whose
// relation is gone is deleted; the others take the kind's default (the empty partition 0,
// the empty subject and alternation, the neutral weighting) and report it; one the default
// cannot cure is deleted.
constexpr TVerificateurGenre saisieVerificateurs[] = {
    {.Champ = spRelation, .ClasseCorrection = "TOrdreSupprimerSaisiePrecision", .SupprimerSiIncurable = true,
     .Entete = "RelationCoursRessource inexistante "},
    {.Champ = spPartition, .ClasseCorrection = "TOrdreModifierPartitionSaisiePrecision", .SupprimerSiIncurable = true,
     .Entete = "Partition inexistante ",
     .TexteCorrection = "Affectation partition par défaut pour la saisie précision "},
    {.Champ = spMatiere, .SupprimerSiIncurable = true, .Correct = &saisieMatiereCorrecte,
     .Entete = "Matière inexistante ", .Corriger = &saisieCorrigerMatiere,
     .TexteCorrection = "Affectation matiere par défaut pour la saisie précision "},
    {.Champ = spPonderation, .SupprimerSiIncurable = true, .Correct = &saisiePonderationCorrecte,
     .Entete = "Pondération inexistante ", .Corriger = &saisieCorrigerPonderation,
     .TexteCorrection = "Affectation pondération par défaut pour la saisie précision "},
    {.Champ = spAlternance, .SupprimerSiIncurable = true, .Correct = &saisieAlternanceCorrecte,
     .Entete = "Alternance inexistante ", .Corriger = &saisieCorrigerAlternance,
     .TexteCorrection = "Affectation alternance par défaut pour la saisie précision "},
};

// FormePrecision: empty for 0, "fpRessourceExclusive" for 1 to 3.
std::string saisieTexteForme(std::uint32_t forme) { return forme == 0 ? std::string() : "fpRessourceExclusive"; }
// DomainePrecise: its runs of weeks 1 to 52.
std::string saisieTexteSemaines(const void* semaines) {
  // The weeks come as an untyped pointer into a record; copying the bytes into a real week set
  // assumes nothing about the pointer's alignment.
  TypeDomaineHebdomadaire d;
  std::memcpy(&d, semaines, sizeof d);
  return TMethodesDomaine::EnTexte(d, 52);
}
// The elements appear in the dump in this order. Ident, group index and group name are left out,
// so two entries of one relation can give the same text.
constexpr std::array saisieDump{
    TElementDump{"RelationCoursRessource = %d;", spRelation},
    TElementDump{"FormePrecision = '%s';", spForme, &saisieTexteForme},
    TElementDump{"Partition = %d;", spPartition},
    TElementDump{"PartitionPredefinie = '%d';", spPartitionPredefinie},
    TElementDump{.Format = "DomainePrecise = '%s';", .Champ = spDomaine, .TexteSemaines = &saisieTexteSemaines},
    TElementDump{"Matiere = %d;", spMatiere},
    TElementDump{"Alternance = %d;", spAlternance},
    TElementDump{"Ponderation = %d;", spPonderation},
};

// A source entry is copied only when its relation, and its partition, subject, alternation
// and weighting when not 0, have a counterpart in the merge's correspondences; it is then
// created from its record and its correspondence recorded.
TResultat* saisieFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // Answers nil both when the entry is copied and when it is skipped; a result comes back only
  // when the creation fails. A missing base, cursor or correspondence set therefore makes the call
  // do nothing, without an error.
  TNetBase* origine = parametres->BaseSource;
  if (table->GetBase() == nullptr || origine == nullptr || table->Curseur() == nullptr ||
      !parametres->Correspondances.EstCreee())
    return nullptr;
  // Works on a copy, so the source record keeps its own numbers while the references are
  // translated.
  TSP s;
  std::memcpy(&s, source, sizeof s);
  // Changes the number in place. A 0 means no reference and passes unless the field is required;
  // any other number must have its table in the source base and a counterpart there. A partition
  // of 0 is thus kept, while a relation of 0 makes the entry be skipped.
  const auto traduire = [&](std::uint32_t& numero, const char* genre, bool requis) {
    if (numero == 0) return !requis;
    TNetGenre* t = TableDuGenre(origine, genre);
    return t != nullptr && parametres->Correspondances.TraduireNumeroFusion(numero, t);
  };
  // The first reference without a counterpart ends the tests and the entry is skipped without an
  // error. Group index, form, predefined partition, weeks and group name refer to no other record
  // and are copied as they are.
  if (!traduire(s.NumeroRelationCoursRessource, "RELATIONCOURSRESSOURCE", true) ||
      !traduire(s.Partition, "PARTITION", false) || !traduire(s.Matiere, "MATIERE", false) ||
      !traduire(s.Alternance, "ALTERNANCE", false) || !traduire(s.Ponderation, "PONDERATION", false))
    return nullptr;
  // Position and number belong to the source table and mean nothing in this one, so both are
  // cleared before the creation.
  s.Position = 0;
  s.Ident = 0;
  TResultatParCode* resultat = nullptr;
  const bool cree = CreerSaisiePrecisionSurModele(table, s, &resultat);
  // A failed creation hands its error to the caller, and no correspondence is recorded for an
  // entry that does not exist.
  if (!cree) return resultat;
  // Relies on the creation having made the new entry current: the second record number is read
  // from this table's cursor. Moving the table between the creation and this step would record the
  // wrong pair. Without a source table the entry is still created, but no pair is kept.
  if (parametres->TableSource != nullptr)
    (void)parametres->Correspondances.AjouterCorrespondanceFusion(parametres->TableSource,
                                                                  TypeQo::ArticleCourant(source),
                                                                  TypeQo::ArticleCourant(table->Curseur()));
  return nullptr;
}

using F = FormeOrdre;
// One view of the fields for each row below, so the orders cannot disagree on the field list.
constexpr std::span<const TChampGenre> saisieC{saisieChamps};
// The order classes are found by these names, so the strings used by the checks and procedures
// must match them exactly. A field order gives its field and the name of its argument; an array
// order also names the single-entry order it applies to its elements. The creation by key carries
// saisieCle, the relation and the group index.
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

// A null table gives a null order. Callers test the order before setting arguments, then pass it
// to ExecuterOrdreGenre in either case, which leaves one exit path for success and failure.
TOrdreDBReseauModal* saisieOrdre(TNetGenre* table, std::string_view classe, std::uint8_t mode) {
  return table != nullptr ? CreerOrdreGenre(GenreSaisiePrecision, classe, table, mode) : nullptr;
}

// Shared by the five single-field procedures. It changes the table's current entry, so the caller
// must have placed the table on it; the value travels as cardinal argument 0.
bool saisieModifierChamp(TNetGenre* table, std::string_view classe, std::uint32_t valeur, TResultatParCode** resultat,
                         std::uint8_t mode) {
  TOrdreDBReseauModal* ordre = saisieOrdre(table, classe, mode);
  if (ordre != nullptr) ordre->SetCardinal(0, valeur);
  return ExecuterOrdreGenre(ordre, resultat);
}

// Serves creation and change alike. The model's bytes are copied into the order, so the caller's
// structure need not outlive the call.
bool saisieSurModele(TNetGenre* table, std::string_view classe, const TSP& modele, TResultatParCode** resultat,
                     std::uint8_t mode) {
  TOrdreDBReseauModal* ordre = saisieOrdre(table, classe, mode);
  // The order's type depends on the class name: a creation order and a single-entry order each
  // have their own Modele, so both are tried. On a null order both casts give null and nothing is
  // copied.
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(ordre)) c->Modele.assign(reinterpret_cast<const std::uint8_t*>(&modele),
                                                                           reinterpret_cast<const std::uint8_t*>(&modele) + sizeof modele);
  // The whole structure is copied, name buffer included, in memory layout and not in the stored
  // form.
  if (auto* u = dynamic_cast<TOrdreGenreUnitaire*>(ordre)) u->Modele.assign(reinterpret_cast<const std::uint8_t*>(&modele),
                                                                           reinterpret_cast<const std::uint8_t*>(&modele) + sizeof modele);
  return ExecuterOrdreGenre(ordre, resultat);
}

}  // namespace

// Memory and stored sizes are both 300, yet the offsets differ: the form is at 23 in memory and at
// 12 in the stored form, the weeks at 16 and 36. Equal sizes must not lead to copying one onto the
// other; the field table gives both offsets.
constinit const TGenreTable GenreSaisiePrecision{
    .Nom = "WinSaisiePrecision",
    .ClasseTable = "TNetSaisiePrecision",
    .Module = ModuleSaisiePrecision,
    .TailleMemoire = sizeof(TSP),
    .TailleReseau = 300,
    .Champs = saisieChamps,
    .Index = saisieIndex,
    .Verificateurs = saisieVerificateurs,
    .Feminin = true,
    .Dump = saisieDump,
    .Ordres = saisieOrdres,
    .InitialiserModele = &saisieInitialiserModele,
    .Fusionner = &saisieFusionner,
    // Read from the base file, a reference naming nothing is kept at none with its failure;
    // the checks then correct or delete the entry.
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression de la saisie précision ",
    .TexteSuppressionImpossible = "Suppression impossible pour la saisie précision ",
};

// Looks the table up by the kind's own name, so the name is written in one place only.
TNetGenre* TableSaisiePrecision(TNetBase* base) { return TableDuGenre(base, GenreSaisiePrecision.Nom); }

// Makes the entry current for the change and deletion procedures that may follow. A null table or
// cursor answers false, the same as no match.
bool ExisteSaisiePrecision(TNetGenre* table, std::uint32_t relation, std::uint32_t indiceGroupe) {
  if (table == nullptr || table->Curseur() == nullptr) return false;
  // The key is written into the table's own record, not into a separate one, so the fields of the
  // former current entry must not be relied on after this call.
  auto* a = reinterpret_cast<TSP*>(table->Article());
  a->NumeroRelationCoursRessource = relation;
  a->IndiceGroupePrecision = indiceGroupe;
  TypeQo::Chercher(table->Curseur(), 3);
  // The search reports through this shared status, which must be read before another Qo operation
  // replaces it.
  return QoStatut == SQ_Positionne;
}

// Reads one run of index 3. With the keys (5, 0), (5, 2), (6, 0), relation 5 gives 0 and 2 and the
// walk stops at (6, 0). A relation without entries gives an empty list, as does a null table.
std::vector<std::uint32_t> IndicesGroupesDeRelation(TNetGenre* table, std::uint32_t relation) {
  std::vector<std::uint32_t> indices;
  if (table == nullptr || table->Curseur() == nullptr) return indices;
  // The group index of the key stays at its default 0, the lowest possible, so the walk begins at
  // the relation's first entry.
  TSP cle;
  cle.NumeroRelationCoursRessource = relation;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, table->Curseur(), 3, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto* a = static_cast<const TSP*>(article);
    // The cursor is not limited to the relation and would run on into the next one; since the
    // index is sorted by relation, the first different one ends the run.
    if (a->NumeroRelationCoursRessource != relation) break;
    indices.push_back(a->IndiceGroupePrecision);
  }
  return indices;
}

// Passes the model on as given; zero references are not completed here, as
// EnregistrerSaisiePrecisionSurModele does beforehand.
bool CreerSaisiePrecisionSurModele(TNetGenre* table, const TypeSaisiePrecision& modele, TResultatParCode** resultat,
                                   std::uint8_t mode) {
  return saisieSurModele(table, "TOrdreCreerSaisiePrecisionSurModele", modele, resultat, mode);
}

// The forcer flag travels as the order's boolean argument 0.
bool SupprimerSaisiePrecision(TNetGenre* table, bool forcer, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* ordre = saisieOrdre(table, "TOrdreSupprimerSaisiePrecision", mode);
  if (ordre != nullptr) ordre->SetBooleen(0, forcer);
  return ExecuterOrdreGenre(ordre, resultat);
}

// The deletion order works on the current entry, so the table is moved to the wanted one, then
// moved back.
bool SupprimerSaisiePrecisionNumero(TNetGenre* table, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                                    std::uint8_t mode) {
  // Cleared first, so that the early return below leaves no stale pointer for the caller to free.
  if (resultat != nullptr) *resultat = nullptr;
  if (table == nullptr || table->Curseur() == nullptr) return false;
  // Paired with DepilerPosition at the end. Both branches run through to it; a return added in
  // between would leave the position stacked.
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

// Chooses between change and creation by the unique key, so saving the same model twice changes
// one entry and does not collide with it.
bool EnregistrerSaisiePrecisionSurModele(TNetGenre* table, const TypeSaisiePrecision& modele,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  if (table == nullptr) return false;
  // The model is constant for the caller, so the missing references are filled in on a copy.
  TSP complet = modele;
  saisieCompleterReferences(table->GetBase(), complet);
  // Does more than test: a match makes the entry current, and the change order then acts on that
  // entry. Nothing may move the table between the two.
  if (ExisteSaisiePrecision(table, complet.NumeroRelationCoursRessource, complet.IndiceGroupePrecision))
    return saisieSurModele(table, "TOrdreModifierSaisiePrecisionSurModele", complet, resultat, mode);
  // Reached when the key was not found; the completed copy is used here too, so a new entry gets
  // the same defaults as a changed one.
  return saisieSurModele(table, "TOrdreCreerSaisiePrecisionSurModele", complet, resultat, mode);
}

// Like the three procedures after it, sends the value unchanged: a 0 is not turned into the "none"
// record here.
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

// The form is widened to a cardinal to use the common path; its meaningful values are 0 to 3.
bool ModifierFormePrecisionSaisiePrecision(TNetGenre* table, std::uint8_t forme, TResultatParCode** resultat,
                                           std::uint8_t mode) {
  return saisieModifierChamp(table, "TOrdreModifierFormePrecisionSaisiePrecision", forme, resultat, mode);
}

// Registering the one table is enough, since it refers to the fields, index, checks, dump and
// orders.
void InitialiserSaisiePrecision() { (void)EnregistrerGenre(GenreSaisiePrecision); }

}  // namespace brevanor
