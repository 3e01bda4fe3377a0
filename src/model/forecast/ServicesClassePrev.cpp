// The services of forecast classes: their declaration (record, the layout before 13 with its
// signed minute counts, the father index, the checks, the dump), their orders with the links
// and structures that follow them, the computed headcount and the search of a father for a
// subject-MEF relation.
#include "model/forecast/ServicesClassePrev.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <set>

#include "core/objects/Duree.h"
#include "core/services/Qo.h"
#include "model/courses/Mef.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/GenresDureePrevision.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RelationsServiceClassePrevMatiereMef.h"
#include "model/forecast/RelationsServicesClassePrev.h"
#include "model/forecast/RelationsStructureServiceClassePrev.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "netbase/Comportements.h"

namespace brevanor {

namespace {

using TScp = TypeServiceClassePrev;
using F = FormeOrdre;

enum : std::uint8_t {
  scpIdent, scpEstPere, scpClassePrev, scpMatiere, scpDiscipline, scpModalite, scpPonderation, scpDesactive,
  scpEffectif, scpDureeClasse, scpDureeReduite, scpDureeDedoublee, scpReserve, scpModaliteDElection,
  scpMinutes0, scpMinutes1, scpMinutes2
};

constexpr std::array scpChamps{
    ChampEntier("Ident", offsetof(TScp, Ident), 0),
    ChampBooleen("EstPere", offsetof(TScp, EstPere), 4),
    ChampReference("ClassePrev", offsetof(TScp, ClassePrev), 8, "CLASSEPREV", "Classe prévisionnelle inexistante", 20,
                   true),
    ChampReference("Matiere", offsetof(TScp, Matiere), 12, "MATIERE", "Matière inexistante", 27, true),
    ChampReference("Discipline", offsetof(TScp, Discipline), 16, "DISCIPLINE", "Discipline inexistante", 33),
    ChampReference("Modalite", offsetof(TScp, Modalite), 20, "MODALITE", "Modalité de cours inexistante", 36),
    ChampReference("Ponderation", offsetof(TScp, Ponderation), 24, "PONDERATION", "Pondération inexistante", 34),
    ChampBooleen("Desactive", offsetof(TScp, Desactive), 28),
    ChampEntierSigne("Effectif", offsetof(TScp, Effectif), 32),
    ChampDureeStockee("DureeClasse", offsetof(TScp, DureeClasse), 40),
    ChampDureeStockee("DureeReduite", offsetof(TScp, DureeReduite), 48),
    ChampDureeStockee("DureeDedoublee", offsetof(TScp, DureeDedoublee), 56),
    ChampOctets("Reserve", offsetof(TScp, Reserve), 64, 4),
    ChampEntierSigne("ModaliteDElection", offsetof(TScp, ModaliteDElection), 68, 1),
    ChampEntier("MinutesAnciennes0", offsetof(TScp, MinutesAnciennes[0]), SansReseau),
    ChampEntier("MinutesAnciennes1", offsetof(TScp, MinutesAnciennes[1]), SansReseau),
    ChampEntier("MinutesAnciennes2", offsetof(TScp, MinutesAnciennes[2]), SansReseau),
};

constexpr std::array<std::uint8_t, 1> scpCle3{scpClassePrev};
constexpr std::array<std::uint8_t, 1> scpCle4{scpMatiere};
constexpr std::array<std::uint8_t, 1> scpCle5{scpDiscipline};
constexpr std::array<std::uint8_t, 4> scpCle6{scpEstPere, scpClassePrev, scpMatiere, scpModaliteDElection};
constexpr std::array<std::uint8_t, 4> scpSens6{SensDecroissant, SensCroissant, SensCroissant, SensCroissant};
constexpr std::array scpIndex{TIndexGenre{3, scpCle3}, TIndexGenre{4, scpCle4}, TIndexGenre{5, scpCle5},
                              TIndexGenre{6, scpCle6, false, scpSens6}};

// Before 13: the three durations are signed minute counts at 36, 40 and 44.
constexpr std::int32_t scpAbsent = -1;
constexpr std::array<std::int32_t, scpChamps.size()> scpDecalages1300{0,  4,  8,  12, 16, 20, 24, 28, 32,
                                                                      scpAbsent,  scpAbsent,  scpAbsent,  48, 52, 36, 40, 44};
void scpMinutesEnJours(void* memoire) {
  auto* s = static_cast<TScp*>(memoire);
  double* durees[] = {&s->DureeClasse, &s->DureeReduite, &s->DureeDedoublee};
  for (std::size_t i = 0; i < 3; ++i) {
    *durees[i] = s->MinutesAnciennes[i] / 1440.0;
    s->MinutesAnciennes[i] = 0;
  }
}
constexpr std::array scpAnciennes{TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 56,
                                                 .Decalages = scpDecalages1300, .Completer = &scpMinutesEnJours,
                                                 .NombresCompares = 1}};

std::string scpLettreModalite(std::uint32_t v) { return TexteModaliteRelationMatiereMEF(v & 0x7F, true); }
std::string scpTexteDuree(double d) {
  std::string texte;
  TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(d), texte);
  return texte;
}

constexpr std::array scpDump{
    TElementDump{"EstPere = '%s';", scpEstPere, &BooleenEnChaine},
    TElementDump{.Format = "ClassePrev = %d;", .Champ = scpClassePrev, .ChampsImbriques = 1ull << 3},
    TElementDump{.Format = "Matiere = %d;", .Champ = scpMatiere, .ChampsImbriques = 1ull << 4},
    TElementDump{.Format = "Discipline = %d;", .Champ = scpDiscipline, .ChampsImbriques = 1ull << 8},
    TElementDump{.Format = "Modalite = %d;", .Champ = scpModalite, .ChampsImbriques = 1ull << 5},
    TElementDump{.Format = "Ponderation = %d;", .Champ = scpPonderation, .ChampsImbriques = 1ull << 3},
    TElementDump{"Desactive = '%s';", scpDesactive, &BooleenEnChaine},
    TElementDump{"Effectif = %d;", scpEffectif},
    TElementDump{.Format = "DureeClasse = %s;", .Champ = scpDureeClasse, .TexteReel = &scpTexteDuree},
    TElementDump{.Format = "DureeReduite = %s;", .Champ = scpDureeReduite, .TexteReel = &scpTexteDuree},
    TElementDump{.Format = "DureeDedoublee = %s;", .Champ = scpDureeDedoublee, .TexteReel = &scpTexteDuree},
    TElementDump{"ModaliteDElection = '%s';", scpModaliteDElection, &scpLettreModalite},
};

constexpr const char* scpSupprimerOrdre = "TOrdreSupprimerServiceClassePrev";
constexpr const char* scpStructures = "STRUCTURECLASSEPREV";
constexpr const char* scpCreerStructures = "TOrdreCreerStructureClassePrevDeServiceClassePrevPourGenresDuree";
constexpr const char* scpSupprimerStructures = "TOrdreSupprimerStructuresClassePrevDeServiceClassePrevPourGenresDuree";
constexpr const char* scpDegrouper = "TOrdreDegrouperStructuresClassePrevDeServiceClassePrev";
constexpr std::uint32_t scpTousGenres = 0b111;

std::uint32_t scpNumero(TNetGenre* t, const void*) { return TypeQo::ArticleCourant(t->Curseur()); }
const TScp* scpDe(const void* a) { return static_cast<const TScp*>(a); }

// A child has a father; a service has a relation; no two of its relations share a MEF.
bool scpParenteCorrecte(TNetGenre* t, const void* a) {
  return scpDe(a)->EstPere != 0 || PereDuServiceClassePrev(t->GetBase(), scpNumero(t, a)) != 0;
}
bool scpAUneRelation(TNetGenre* t, const void* a) {
  return !RelationsMatiereMefDuServiceClassePrev(t->GetBase(), scpNumero(t, a)).empty();
}
bool scpUneRelationParMef(TNetGenre* t, const void* a) {
  std::set<std::uint32_t> vus;
  for (std::uint32_t r : RelationsMatiereMefDuServiceClassePrev(t->GetBase(), scpNumero(t, a))) {
    TypeRelationMatiereMEF relation;
    if (TRelationMatiereMEF::Lire(t->GetBase(), r, relation) && !vus.insert(relation.MEF).second) return false;
  }
  return true;
}

void scpCorrigerReference(TNetGenre* t, std::uint32_t n, const char* ordre, std::uint32_t valeur) {
  TResultatParCode* r = nullptr;
  (void)ExecuterSurArticleGenre(GenreServiceClassePrev, t->GetBase(), ordre, n, &r, 0,
                                [valeur](TOrdreDBReseauModal* o) { o->SetCardinal(0, valeur); });
  Liberer(r);
}
void scpCorrigerDiscipline(TNetGenre* t, std::uint32_t n) {
  scpCorrigerReference(t, n, "TOrdreModifierDisciplineServiceClassePrev", TDiscipline::NumeroVide(t->GetBase()));
}
void scpCorrigerPonderation(TNetGenre* t, std::uint32_t n) {
  scpCorrigerReference(t, n, "TOrdreModifierPonderationServiceClassePrev", TPonderation::NumeroNeutre(t->GetBase()));
}

constexpr std::array scpVerificateurs{
    TVerificateurGenre{.Champ = scpClassePrev, .Entete = "ClassePrev incorrecte pour le ServiceClassePrev ",
                       .ClasseSuppression = scpSupprimerOrdre},
    TVerificateurGenre{.Champ = scpMatiere, .Entete = "Matière incorrecte pour le ServiceClassePrev ",
                       .ClasseSuppression = scpSupprimerOrdre},
    TVerificateurGenre{.Champ = scpDiscipline, .Entete = "Discipline incorrecte pour le ServiceClassePrev ",
                       .Corriger = &scpCorrigerDiscipline,
                       .TexteCorrection = "Correction discipline pour le ServiceClassePrev ",
                       .ClasseSuppression = scpSupprimerOrdre},
    TVerificateurGenre{.Champ = scpModalite, .ClasseCorrection = "TOrdreModifierModaliteServiceClassePrev",
                       .Entete = "Modalité incorrect poure le ServiceClassePrev ",
                       .TexteCorrection = "Correction modalité pour le ServiceClassePrev ",
                       .ClasseSuppression = scpSupprimerOrdre},
    TVerificateurGenre{.Champ = scpPonderation, .Entete = "YYY incorrect pour le ServiceClassePrev ",
                       .Corriger = &scpCorrigerPonderation,
                       .TexteCorrection = "Correction pondération pour le ServiceClassePrev ",
                       .ClasseSuppression = scpSupprimerOrdre},
    TVerificateurGenre{.Champ = scpEstPere, .Correct = &scpParenteCorrecte,
                       .Entete = "Service fils sans père pour le ServiceClassePrev ",
                       .ClasseSuppression = scpSupprimerOrdre},
    TVerificateurGenre{.Champ = scpMatiere, .Correct = &scpAUneRelation,
                       .Entete = "Aucun mef ne correspond au ServiceClassePrev ", .ClasseSuppression = scpSupprimerOrdre},
    TVerificateurGenre{.Champ = scpEstPere, .Correct = &scpUneRelationParMef, .Entete = "Le ServiceClassePrev "},
};

TNetGenre* scpTable(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreServiceClassePrev) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

void scpInitialiserModele(TOrdreDBReseauModal* o, void* modele) {
  TServicesClassePrev::Initialiser(o->Base(), *static_cast<TScp*>(modele));
}

TResultat* scpParDefaut(TOrdreDBReseauModal*) { return nullptr; }

bool scpExiste(TNetBase* base, const char* genre, std::uint32_t n) { return ExisteDansGenre(base, genre, n); }

// A nested order of a kind of the base on its table, in the order's mode; the refusal (5,
// none) when the base has no such table.
TOrdreDBReseauModal* scpOrdre(TOrdreDBReseauModal* o, const TGenreTable& genre, std::string_view classe) {
  TNetGenre* t = TableDuGenre(o->Base(), genre);
  TOrdreDBReseauModal* ordre = t != nullptr ? CreerOrdreGenre(genre, classe, t, o->GetMode()) : nullptr;
  if (ordre == nullptr) LeverErreurParCode(5, NumeroAucun);
  return ordre;
}

// A creation: a father named must exist (21), the class (20), the subject (27), the request's
// references (11, none). A service without father is a father of the class, subject and
// election mode given; a child copies its father whatever the other parameters. A child is
// then linked to its father and to every relation of its father, wrapped under (6, the new
// service).
TResultat* scpCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  TNetBase* base = o->Base();
  const std::uint32_t pere = o->GetCardinal(0), classe = o->GetCardinal(1), matiere = o->GetCardinal(2);
  const auto modalite = static_cast<std::uint8_t>(o->GetEntier(3));
  std::uint32_t cree = 0;
  if (TResultat* r = o->TraiterForme(ModuleServiceClassePrev, 5, NumeroAucun, [&] {
        if (pere != 0 && !scpExiste(base, GenreServiceClassePrev.Nom, pere)) LeverErreurParCode(21, pere);
        if (!TClassePrev::Existe(base, classe)) LeverErreurParCode(20, classe);
        if (!scpExiste(base, "MATIERE", matiere)) LeverErreurParCode(27, matiere);
        o->ControlerConversion();
        if (!o->AvecEcriture()) return;
        TScp m;
        if (pere == 0) {
          TServicesClassePrev::Initialiser(base, m);
          m.EstPere = 1;
          m.ClassePrev = classe;
          m.Matiere = matiere;
          m.ModaliteDElection = modalite;
        } else {
          (void)TServicesClassePrev::Lire(base, pere, m);
          m.Position = 0;
          m.Ident = 0;
          m.EstPere = 0;
        }
        std::memcpy(o->Tampon(), &m, sizeof m);
        o->EcrireCreation(cree);
      }))
    return r;
  if (cree == 0) return nullptr;
  c->SetNumeroCree(cree);
  if (pere == 0) return nullptr;
  return o->TraiterForme(ModuleServiceClassePrev, 6, cree, [&] {
    TOrdreDBReseauModal* lien = scpOrdre(o, GenreRelationServicesClassePrev, "TOrdreCreerRelationServicesClassePrev");
    DefinirNombreOrdre(lien, 0, pere);
    DefinirNombreOrdre(lien, 1, cree);
    (void)static_cast<TOrdreDBReseauCreation*>(lien)->ExecuterEnLocal(0);
    for (std::uint32_t relation : RelationsMatiereMefDuServiceClassePrev(base, pere)) {
      TOrdreDBReseauModal* r =
          scpOrdre(o, GenreRelationServiceClassePrevMatiereMef, "TOrdreCreerRelationServiceClassePrevMatiereMef");
      DefinirNombreOrdre(r, 0, cree);
      DefinirNombreOrdre(r, 1, relation);
      (void)static_cast<TOrdreDBReseauCreation*>(r)->ExecuterEnLocal(0);
    }
  });
}
constexpr TProprieteDeclaree scpProprietesCreer[] = {
    {"NumeroServicePere", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroClassePrev", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroMatiere", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_ModaliteDElection", "INTEGER", tkInteger, nullptr, true, -1}};
constexpr const char* scpGenresCreer[] = {"SERVICECLASSEPREV", "CLASSEPREV", "MATIERE"};

// The deletion (3): a child's father link, a father's children, the service's relation links
// and its structures go first, each in this order's mode, so that checking only checks them
// too; then the record. Every refusal answers (138, 9, the service) and the order path undoes
// the whole deletion.
TResultat* scpSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  TNetBase* base = o->Base();
  return o->TraiterForme(ModuleServiceClassePrev, 9, n, [&] {
    o->AllerAExistant(n);
    if (reinterpret_cast<const TScp*>(o->Tampon())->EstPere == 0)
      ExecuterSurReferencants(o, GenreRelationServicesClassePrev.Nom,
                              "TOrdreSupprimerTableauDeRelationsServicesClassePrev",
                              LiensDe(GenreRelationServicesClassePrev, base, CoteLien::Second, n), {}, 9, n);
    else
      ExecuterSurReferencants(o, GenreServiceClassePrev.Nom, "TOrdreSupprimerTableauDeServicesClassePrev",
                              ServicesClassePrevFils(base, n), {}, 9, n);
    ExecuterSurReferencants(o, GenreRelationServiceClassePrevMatiereMef.Nom,
                            "TOrdreSupprimerTableauDeRelationsServiceClassePrevMatiereMef",
                            LiensDe(GenreRelationServiceClassePrevMatiereMef, base, CoteLien::Premier, n), {}, 9, n);
    StructuresServiceClassePrev(o, scpSupprimerStructures, n, scpTousGenres, 9, n);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// A field change followed, when the value changed, by the ungrouping of the service's
// structures: missing 3, a reference that names nothing 11 with it; unless checking only the
// value written (4), then the follow-up (wrapped under 4). A changed discipline also goes to
// the service's structures that carried the former one.
TResultat* scpModifierEtDegrouper(TOrdreDBReseauModal* o) {
  const TClasseOrdreGenre& ligne = *LigneDeOrdre(o);
  const TChampGenre& champ = scpChamps[static_cast<std::size_t>(ligne.Champ)];
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const bool reference = champ.Forme == FormeChamp::Reference;
  const std::uint32_t valeur = reference ? o->GetCardinal(0) : static_cast<std::uint32_t>(o->GetEntier(0)) & 0xFF;
  TNetBase* base = o->Base();
  return o->TraiterForme(ModuleServiceClassePrev, 4, n, [&] {
    o->AllerAExistant(n);
    if (reference && (o->GetErreurConversion() || (valeur != 0 && !scpExiste(base, champ.Genre, valeur))))
      LeverErreurParCode(11, valeur);
    if (!o->AvecEcriture()) return;
    std::uint8_t* p = o->Tampon() + champ.Memoire;
    std::uint32_t ancienne = 0;
    std::memcpy(&ancienne, p, champ.Octets());
    std::memcpy(p, &valeur, champ.Octets());
    o->EcrireModification(n);
    if (ancienne == valeur) return;
    StructuresServiceClassePrev(o, scpDegrouper, n, scpTousGenres, 4, n);
    if (ligne.Champ != scpDiscipline) return;
    TNetGenre* structures = TableDuGenre(base, scpStructures);
    std::vector<std::uint32_t> anciennes;
    for (std::uint32_t s : StructuresDuServiceClassePrev(base, n)) {
      std::uint32_t discipline = 0;
      if (LireNombreChampGenre(structures, s, "Discipline", discipline) && discipline == ancienne)
        anciennes.push_back(s);
    }
    ExecuterSurReferencants(o, scpStructures, "TOrdreModifierDisciplineTableauStructuresClassePrev", anciennes,
                            [valeur](TOrdreDBReseauModal* m) { DefinirNombreOrdre(m, 0, valeur); }, 4, n);
  });
}

TResultat* scpModifierModalite(TOrdreDBReseauModal* o) {
  return ModifierReferenceGenre(o, ModuleServiceClassePrev, scpChamps);
}

// Switching on or off (3): unless checking only the flag written (4), a father's children
// take it, then the structures of the three kinds are deleted (off) or made (on), wrapped
// under 4.
TResultat* scpModifierDesactive(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const bool desactive = o->GetBooleen(0);
  return o->TraiterForme(ModuleServiceClassePrev, 4, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    auto* s = reinterpret_cast<TScp*>(o->Tampon());
    const bool pere = s->EstPere != 0;
    s->Desactive = desactive ? 1 : 0;
    o->EcrireModification(n);
    if (pere)
      ExecuterSurReferencants(o, GenreServiceClassePrev.Nom, "TOrdreModifierDesactiveTableauServicesClassePrev",
                              ServicesClassePrevFils(o->Base(), n),
                              [desactive](TOrdreDBReseauModal* t) { t->SetBooleen(0, desactive); }, 4, n);
    StructuresServiceClassePrev(o, desactive ? scpSupprimerStructures : scpCreerStructures, n, scpTousGenres, 4, n);
  });
}

// The headcount (3): -101 stores the computed one; unless checking only it is written (4)
// and, when the value asked differs from the former one, the service's structures recount
// their number (wrapped under 4).
TResultat* scpModifierEffectif(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const std::int32_t demande = o->GetEntier(0);
  TNetBase* base = o->Base();
  return o->TraiterForme(ModuleServiceClassePrev, 4, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    const std::int32_t effectif =
        demande == EffectifServiceClassePrevCalcule ? TServicesClassePrev::EffectifCalcule(base, n) : demande;
    o->AllerAExistant(n);
    auto* s = reinterpret_cast<TScp*>(o->Tampon());
    const std::int32_t ancien = s->Effectif;
    s->Effectif = effectif;
    o->EcrireModification(n);
    if (demande == ancien) return;
    ExecuterSurReferencants(o, scpStructures, "TOrdreModifierNombreStructuresTableauStructuresClassePrev",
                            StructuresDuServiceClassePrev(base, n),
                            [](TOrdreDBReseauModal* m) {
                              DefinirNombreOrdre(m, 0, static_cast<std::uint32_t>(EffectifServiceClassePrevCalcule));
                            },
                            4, n);
  });
}

// A duration of one kind (3): unless checking only it is written (4), then the structures of
// that kind follow: made when it was 0, deleted when it becomes 0, ungrouped otherwise; a
// refusal there answers (138, 4, the service) with it.
TResultat* scpModifierDuree(TOrdreDBReseauModal* o, std::uint32_t genre) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const double duree = TypeDureeStockee::DepuisStockee(o->GetDuree(0)).Valeur();
  return o->TraiterForme(ModuleServiceClassePrev, 4, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    auto* s = reinterpret_cast<TScp*>(o->Tampon());
    double* champ = genre == GenreDureeClasse ? &s->DureeClasse
                    : genre == GenreDureeDedoublee ? &s->DureeDedoublee
                                                       : &s->DureeReduite;
    const double ancienne = *champ;
    *champ = duree;
    o->EcrireModification(n);
    if (TDuree::Egal(TDuree(ancienne), duree)) return;
    const char* suite = TDuree::Egal(TDuree(ancienne), 0.0) ? scpCreerStructures
                        : TDuree::Egal(TDuree(duree), 0.0)  ? scpSupprimerStructures
                                                            : scpDegrouper;
    StructuresServiceClassePrev(o, suite, n, 1u << genre, 4, n);
  });
}
TResultat* scpModifierDureeClasse(TOrdreDBReseauModal* o) { return scpModifierDuree(o, GenreDureeClasse); }
TResultat* scpModifierDureeDedoublee(TOrdreDBReseauModal* o) { return scpModifierDuree(o, GenreDureeDedoublee); }
TResultat* scpModifierDureeReduite(TOrdreDBReseauModal* o) { return scpModifierDuree(o, GenreDureeReduite); }

// A father of another base: its references and relations carried over and none of those
// relations taken by a service of its class here; a child: its father carried over.
TResultat* scpFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  auto* depuis = parametres != nullptr ? dynamic_cast<TNetGenre*>(parametres->TableSource) : nullptr;
  if (depuis == nullptr) return nullptr;
  TNetBase* autre = depuis->GetBase();
  TNetBase* base = table->GetBase();
  TScp s = *static_cast<const TScp*>(source);
  const std::uint32_t numero = TypeQo::ArticleCourant(source);
  for (auto [champ, genre] : {std::pair{&s.ClassePrev, "CLASSEPREV"}, std::pair{&s.Matiere, "MATIERE"},
                              std::pair{&s.Discipline, "DISCIPLINE"}, std::pair{&s.Ponderation, "PONDERATION"}})
    if (!TraduireReferenceFusion(parametres, genre, *champ)) return nullptr;
  if (s.Modalite != 0 && !TraduireReferenceFusion(parametres, "MODALITE", s.Modalite)) return nullptr;
  if (s.EstPere != 0) {
    const std::vector<std::uint32_t> relations = RelationsMatiereMefDuServiceClassePrev(autre, numero);
    if (relations.empty()) return nullptr;
    for (std::uint32_t r : relations) {
      std::uint32_t ici = r;
      if (!TraduireReferenceFusion(parametres, GenreRelationMatiereMEF.Nom, ici)) return nullptr;
      for (std::uint32_t service : ServicesClassePrevDeRelationMatiereMef(base, ici)) {
        TScp deja;
        if (TServicesClassePrev::Lire(base, service, deja) && deja.ClassePrev == s.ClassePrev) return nullptr;
      }
    }
  } else {
    std::uint32_t pere = PereDuServiceClassePrev(autre, numero);
    if (pere == 0 || !TraduireReferenceFusion(parametres, GenreServiceClassePrev.Nom, pere)) return nullptr;
  }
  s.Position = 0;
  s.Ident = 0;
  TResultatParCode* r = nullptr;
  if (CreerServiceClassePrevSurModele(base, s, &r))
    parametres->Correspondances.NoterCorrespondanceFusion(depuis, numero, NumeroCourantGenre(GenreServiceClassePrev, base));
  Liberer(r);
  return nullptr;
}

// ---------------------------------------------------------------------------
// The derivation of services from subject-MEF relations.

// A unit order of the kind on service S in the order's mode, its parameters set, run locally;
// its refusal raised.
void scpSurService(TOrdreDBReseauModal* o, const char* classe, std::uint32_t service,
                   const std::function<void(TOrdreDBReseauModal*)>& parametres) {
  TOrdreDBReseauModal* u = scpOrdre(o, GenreServiceClassePrev, classe);
  if (parametres) parametres(u);
  static_cast<TOrdreDBReseauUnitaire*>(u)->ExecuterEnLocalSur(service);
}
void scpDuree(TOrdreDBReseauModal* o, const char* classe, std::uint32_t service, double duree) {
  scpSurService(o, classe, service,
                [duree](TOrdreDBReseauModal* u) { u->SetDuree(0, TypeDureeStockee::VersStockee(TDuree(duree))); });
}

// A relation offered to a class: a class (20) and a relation (31) that exist; a relation
// switched off or with daughters gives nothing. The relation joins the father that can take
// it, or a new father of the class, subject and election mode that then takes its hours,
// weighting and discipline; the headcount is computed again. A relation the class's father
// already holds stays with it, so that offering it again derives nothing twice. A refusal of a step answers
// (138, 5, none) with it.
TResultat* scpCreerDeRelation(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  const std::uint32_t classe = o->GetCardinal(0), relation = o->GetCardinal(1);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleServiceClassePrev, 11u, NumeroAucun);
  if (!TClassePrev::Existe(base, classe)) return Creer<TResultatParCode>(ModuleServiceClassePrev, 20u, classe);
  TypeRelationMatiereMEF r;
  if (!TRelationMatiereMEF::Lire(base, relation, r))
    return Creer<TResultatParCode>(ModuleServiceClassePrev, 31u, relation);
  if (r.Desactivee != 0 || TRelationMatiereMEF::EstMereAvecFilles(base, relation)) return nullptr;
  return o->TraiterForme(ModuleServiceClassePrev, 5, NumeroAucun, [&] {
    // A relation offered again stays with the father that already holds it.
    std::uint32_t service = 0;
    for (std::uint32_t s : ServicesClassePrevDeRelationMatiereMef(base, relation)) {
      TScp lu;
      if (service == 0 && TServicesClassePrev::Lire(base, s, lu) && lu.EstPere != 0 && lu.ClassePrev == classe)
        service = s;
    }
    if (service == 0) service = TServicesClassePrev::PerePourRelation(base, classe, relation);
    const bool nouveau = service == 0;
    if (nouveau) {
      TOrdreDBReseauModal* c = scpOrdre(o, GenreServiceClassePrev, "TOrdreCreerServiceClassePrev");
      DefinirNombreOrdre(c, 0, 0);
      DefinirNombreOrdre(c, 1, classe);
      DefinirNombreOrdre(c, 2, r.Matiere);
      c->SetEntier(3, r.ModaliteDElection);
      service = static_cast<TOrdreDBReseauCreation*>(c)->ExecuterEnLocal(1);
      if (service == 0) return;  // checking only: the new service is not there to follow
    }
    if (NumeroLien(GenreRelationServiceClassePrevMatiereMef, base, service, relation) == 0) {
      TOrdreDBReseauModal* l =
          scpOrdre(o, GenreRelationServiceClassePrevMatiereMef, "TOrdreCreerRelationServiceClassePrevMatiereMef");
      DefinirNombreOrdre(l, 0, service);
      DefinirNombreOrdre(l, 1, relation);
      (void)static_cast<TOrdreDBReseauCreation*>(l)->ExecuterEnLocal(0);
    }
    scpSurService(o, "TOrdreModifierEffectifServiceClassePrev", service, [](TOrdreDBReseauModal* u) {
      u->SetEntier(0, EffectifServiceClassePrevCalcule);
    });
    if (!nouveau) return;
    scpDuree(o, "TOrdreModifierDureeClasseServiceClassePrev", service, r.DureeClasseEtablissement);
    scpDuree(o, "TOrdreModifierDureeReduiteServiceClassePrev", service, r.DureeReduiteEtablissement);
    scpDuree(o, "TOrdreModifierDureeDedoubleeServiceClassePrev", service, r.DureeDedoubleeEtablissement);
    scpSurService(o, "TOrdreModifierPonderationServiceClassePrev", service,
                  [&r](TOrdreDBReseauModal* u) { u->SetCardinal(0, r.Ponderation); });
    scpSurService(o, "TOrdreModifierDisciplineServiceClassePrev", service,
                  [&r](TOrdreDBReseauModal* u) { u->SetCardinal(0, r.Discipline); });
  });
}

// A class loses a MEF: each father of the class loses its links to relations of that MEF and
// goes (with its children) when no relation of another MEF feeds it. A refusal answers
// (138, 9, none) with it.
TResultat* scpSupprimerDeClasseEtMef(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  const std::uint32_t classe = o->GetCardinal(0), mef = o->GetCardinal(1);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleServiceClassePrev, 11u, NumeroAucun);
  return o->TraiterForme(ModuleServiceClassePrev, 9, NumeroAucun, [&] {
    for (std::uint32_t service : TClassePrev::Services(base, classe, false)) {
      std::vector<std::uint32_t> liens;
      bool autreMef = false;
      for (std::uint32_t lien : LiensDe(GenreRelationServiceClassePrevMatiereMef, base, CoteLien::Premier, service)) {
        std::uint32_t relation = 0;
        (void)LireNombreChampGenre(TableDuGenre(base, GenreRelationServiceClassePrevMatiereMef), lien,
                                   "NumeroRelationMatiereMef", relation);
        TypeRelationMatiereMEF r;
        if (TRelationMatiereMEF::Lire(base, relation, r) && r.MEF == mef)
          liens.push_back(lien);
        else
          autreMef = true;
      }
      ExecuterSurReferencants(o, GenreRelationServiceClassePrevMatiereMef.Nom,
                              "TOrdreSupprimerTableauDeRelationsServiceClassePrevMatiereMef", liens, {}, 9, NumeroAucun);
      if (!autreMef && TServicesClassePrev::Existe(base, service))
        scpSurService(o, scpSupprimerOrdre, service, [](TOrdreDBReseauModal* u) { u->SetBooleen(0, false); });
    }
  });
}

// A relation (31) leaves a service (3): its link goes; a service still linked gets its
// headcount computed again, one left without relation goes with its children. A refusal
// answers (138, 9, the service) with it.
TResultat* scpDetacher(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const std::uint32_t relation = o->GetCardinal(0);
  return o->TraiterForme(ModuleServiceClassePrev, 9, n, [&] {
    o->ControlerConversion();
    if (!TRelationMatiereMEF::Existe(base, relation)) LeverErreurParCode(31, relation);
    o->AllerAExistant(n);
    if (const std::uint32_t lien = NumeroLien(GenreRelationServiceClassePrevMatiereMef, base, n, relation); lien != 0)
      ExecuterSurReferencants(o, GenreRelationServiceClassePrevMatiereMef.Nom,
                              "TOrdreSupprimerRelationServiceClassePrevMatiereMef", {lien}, {}, 9, n);
    std::vector<std::uint32_t> restantes = RelationsMatiereMefDuServiceClassePrev(base, n);
    std::erase(restantes, relation);
    if (!restantes.empty())
      scpSurService(o, "TOrdreModifierEffectifServiceClassePrev", n,
                    [](TOrdreDBReseauModal* u) { u->SetEntier(0, EffectifServiceClassePrevCalcule); });
    else
      scpSurService(o, scpSupprimerOrdre, n, [](TOrdreDBReseauModal* u) { u->SetBooleen(0, false); });
  });
}

// The relation leaves each service of the array, each in its own step; a service that an
// earlier step deleted (the child of a father that went) is skipped. Failures cumulated under
// (138, 4), each with its service.
TResultat* scpDetacherTableau(TOrdreDBReseauModal* o) {
  auto* t = static_cast<TOrdreDBReseauTableau*>(o);
  TNetBase* base = o->Base();
  std::vector<std::uint32_t> services;
  if (t->GetTableau() != nullptr)
    for (std::int32_t i = 0; i < t->GetTableau()->NombreElements(); ++i)
      services.push_back(t->GetTableau()->ElementDeRang(i));
  std::set<std::uint32_t> sautes;
  TResultatParCode* cumul = nullptr;
  for (std::uint32_t service : services) {
    if (sautes.contains(service)) continue;
    std::vector<std::uint32_t> avant = NumerosSelonIndex(scpTable(base), 0);
    TOrdreDBReseauModal* u = CreerOrdreGenre(GenreServiceClassePrev, "TOrdreDetacherServiceClassePrevDeRelationMatiereMEF",
                                             o->Table(), o->GetMode());
    u->SetCardinal(0, o->GetCardinal(0));
    if (!static_cast<TOrdreDBReseauUnitaire*>(u)->ExecuterEnLocalSurEtCumuler(service, cumul, ModuleServiceClassePrev,
                                                                               4, service))
      continue;
    for (std::uint32_t s : avant)
      if (!TServicesClassePrev::Existe(base, s)) sautes.insert(s);
  }
  return cumul;
}

constexpr TProprieteDeclaree scpProprietesClasseRelation[] = {
    {"NumeroClassePrev", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroRelationMatiereMEF", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* scpGenresClasseRelation[] = {"CLASSEPREV", "RELATIONMATIEREMEF"};
constexpr TProprieteDeclaree scpProprietesClasseMef[] = {{"NumeroClassePrev", "CARDINAL", tkInteger, nullptr, true, -1},
                                                         {"NumeroMEF", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* scpGenresClasseMef[] = {"CLASSEPREV", "MEF"};
constexpr TProprieteDeclaree scpProprietesRelation[] = {
    {"NumeroRelationMatiereMEF", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* scpGenresRelation[] = {"RELATIONMATIEREMEF"};

constexpr std::span<const TChampGenre> scpC{scpChamps};
#define BV_SCP_CHAMP(NOM, CHAMP, PARAMETRE, TRAITER)                                                          \
  {"TOrdreModifier" NOM "ServiceClassePrev", &GenreServiceClassePrev, scpC, F::ModifierChamp, CHAMP, PARAMETRE, \
   nullptr, {}, TRAITER},                                                                                      \
  {                                                                                                            \
    "TOrdreModifier" NOM "TableauServicesClassePrev", &GenreServiceClassePrev, scpC, F::ModifierChampTableau,  \
        CHAMP, PARAMETRE, "TOrdreModifier" NOM "ServiceClassePrev"                                             \
  }
constinit const TClasseOrdreGenre scpOrdres[] = {
    {"TOrdreCreerServicesClassePrevParDefaut", &GenreServiceClassePrev, scpC, F::ParDefaut, -1, nullptr, nullptr, {},
     &scpParDefaut},
    {"TOrdreCreerServiceClassePrevSurModele", &GenreServiceClassePrev, scpC, F::CreerSurModele},
    {"TOrdreCreerServiceClassePrev", &GenreServiceClassePrev, scpC, F::Creer, -1, nullptr, nullptr, {}, &scpCreer,
     scpProprietesCreer, scpGenresCreer},
    {scpSupprimerOrdre, &GenreServiceClassePrev, scpC, F::Supprimer, -1, nullptr, nullptr, {}, &scpSupprimer},
    {"TOrdreSupprimerTableauDeServicesClassePrev", &GenreServiceClassePrev, scpC, F::SupprimerTableau, -1, nullptr,
     scpSupprimerOrdre},
    BV_SCP_CHAMP("Matiere", scpMatiere, "NumeroMatiere", &scpModifierEtDegrouper),
    BV_SCP_CHAMP("Discipline", scpDiscipline, "NumeroDiscipline", &scpModifierEtDegrouper),
    BV_SCP_CHAMP("Modalite", scpModalite, "NumeroModalite", &scpModifierModalite),
    BV_SCP_CHAMP("Ponderation", scpPonderation, "NumeroPonderation", &scpModifierEtDegrouper),
    BV_SCP_CHAMP("Desactive", scpDesactive, "Desactive", &scpModifierDesactive),
    BV_SCP_CHAMP("Effectif", scpEffectif, "Effectif", &scpModifierEffectif),
    BV_SCP_CHAMP("DureeClasse", scpDureeClasse, "DureeClasse", &scpModifierDureeClasse),
    BV_SCP_CHAMP("DureeReduite", scpDureeReduite, "DureeReduite", &scpModifierDureeReduite),
    BV_SCP_CHAMP("DureeDedoublee", scpDureeDedoublee, "DureeDedoublee", &scpModifierDureeDedoublee),
    BV_SCP_CHAMP("ModaliteDElection", scpModaliteDElection, "_ModaliteDElection", &scpModifierEtDegrouper),
    {"TOrdreCreerServicesClassePrevDeClassePrevEtRelationMatiereMEF", &GenreServiceClassePrev, scpC, F::Table, -1,
     nullptr, nullptr, {}, &scpCreerDeRelation, scpProprietesClasseRelation, scpGenresClasseRelation},
    {"TOrdreSupprimerServicesClassePrevDeClassePrevEtMef", &GenreServiceClassePrev, scpC, F::Table, -1, nullptr,
     nullptr, {}, &scpSupprimerDeClasseEtMef, scpProprietesClasseMef, scpGenresClasseMef},
    {"TOrdreDetacherServiceClassePrevDeRelationMatiereMEF", &GenreServiceClassePrev, scpC, F::Unitaire, -1, nullptr,
     nullptr, {}, &scpDetacher, scpProprietesRelation, scpGenresRelation},
    {"TOrdreDetacherTableauServicesClassePrevDeRelationMatiereMEF", &GenreServiceClassePrev, scpC, F::Tableau, -1,
     nullptr, "TOrdreDetacherServiceClassePrevDeRelationMatiereMEF", {}, &scpDetacherTableau, scpProprietesRelation,
     scpGenresRelation},
};
#undef BV_SCP_CHAMP

}  // namespace

constinit const TGenreTable GenreServiceClassePrev{
    .Nom = "SERVICECLASSEPREV",
    .ClasseTable = "TNetServiceClassePrev",
    .Module = ModuleServiceClassePrev,
    .TailleMemoire = sizeof(TScp),
    .TailleReseau = 72,
    .Champs = scpChamps,
    .Index = scpIndex,
    .Verificateurs = scpVerificateurs,
    .Dump = scpDump,
    .Anciennes = scpAnciennes,
    .Ordres = scpOrdres,
    .InitialiserModele = &scpInitialiserModele,
    .Fusionner = &scpFusionner,
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression du ServiceClassePrev",
    .TexteSuppressionImpossible = "Suppression impossible pour le ServiceClassePrev",
};

void InitialiserServicesClassePrev() { (void)EnregistrerGenre(GenreServiceClassePrev); }

void StructuresServiceClassePrev(TOrdreDBReseauModal* o, const char* ordre, std::uint32_t service,
                                 std::uint32_t genres, std::uint32_t code, std::uint32_t element) {
  TNetBase* base = o->Base();
  if (std::string_view(ordre) == scpCreerStructures) {
    bool avecDuree = false;
    for (std::uint32_t g = 0; g < 3; ++g)
      if ((genres & (1u << g)) != 0 && !TDuree::Egal(TDuree(TServicesClassePrev::Duree(base, service, g)), 0.0))
        avecDuree = true;
    if (!avecDuree) return;
  } else if (StructuresDuServiceClassePrev(base, service).empty()) {
    return;
  }
  const TGenreTable* genre = GenreParNom(scpStructures);
  TNetGenre* table = TableDuGenre(base, scpStructures);
  TOrdreDBReseauModal* suite = genre != nullptr && table != nullptr && genre->Ordre(ordre) != nullptr
                                   ? CreerOrdreGenre(*genre, ordre, table, o->GetMode())
                                   : nullptr;
  if (suite == nullptr) LeverErreurParCode(code, element);
  DefinirNombreOrdre(suite, 0, service);
  DefinirNombreOrdre(suite, 1, genres);
  suite->ExecuterEnLocal();
}

void DegrouperStructuresServiceClassePrev(TOrdreDBReseauModal* o, std::uint32_t service, std::uint32_t code,
                                          std::uint32_t element) {
  StructuresServiceClassePrev(o, scpDegrouper, service, scpTousGenres, code, element);
}

TNetGenre* TServicesClassePrev::Table(TNetBase* base) { return scpTable(base); }

void TServicesClassePrev::Initialiser(TNetBase* base, TypeServiceClassePrev& service) {
  service = TScp{};
  service.Discipline = base != nullptr ? TDiscipline::NumeroVide(base) : 0;
  service.Ponderation = base != nullptr ? TPonderation::NumeroNeutre(base) : 0;
}

bool TServicesClassePrev::Lire(TNetBase* base, std::uint32_t service, TypeServiceClassePrev& sortie) {
  TNetGenre* t = scpTable(base);
  return t != nullptr && service != 0 && TypeQo::LireArticle(t->Curseur(), service, &sortie);
}

bool TServicesClassePrev::Existe(TNetBase* base, std::uint32_t service) {
  TScp s;
  return Lire(base, service, s);
}

double TServicesClassePrev::Duree(TNetBase* base, std::uint32_t service, std::uint32_t genre) {
  TScp s;
  if (!Lire(base, service, s)) return 0;
  switch (genre) {
    case GenreDureeClasse: return s.DureeClasse;
    case GenreDureeDedoublee: return s.DureeDedoublee;
    case GenreDureeReduite: return s.DureeReduite;
    default: return 0;
  }
}

std::int32_t TServicesClassePrev::EffectifCalcule(TNetBase* base, std::uint32_t service) {
  TScp s;
  if (!Lire(base, service, s)) return 0;
  std::int32_t total = 0;
  for (std::uint32_t r : RelationsMatiereMefDuServiceClassePrev(base, service)) {
    TypeRelationMatiereMEF relation;
    if (!TRelationMatiereMEF::Lire(base, r, relation) || !TRelationMatiereMEF::EffectifEstCeluiDuMEF(base, r)) return 0;
    total += EffectifDeClassePrevEtMef(base, s.ClassePrev, relation.MEF);
  }
  return total;
}

std::uint32_t TServicesClassePrev::EffectifParGroupe(TNetBase* base, std::uint32_t service) {
  std::uint32_t minimum = 0;
  bool premier = true;
  for (std::uint32_t r : RelationsMatiereMefDuServiceClassePrev(base, service)) {
    TypeRelationMatiereMEF relation;
    if (!TRelationMatiereMEF::Lire(base, r, relation)) continue;
    if (premier || relation.EffectifParGroupe < minimum) minimum = relation.EffectifParGroupe;
    premier = false;
  }
  return minimum;
}

bool TServicesClassePrev::RelieAuMEF(TNetBase* base, std::uint32_t service, std::uint32_t mef) {
  for (std::uint32_t r : RelationsMatiereMefDuServiceClassePrev(base, service)) {
    TypeRelationMatiereMEF relation;
    if (TRelationMatiereMEF::Lire(base, r, relation) && relation.MEF == mef) return true;
  }
  return false;
}

std::uint32_t TServicesClassePrev::PerePourRelation(TNetBase* base, std::uint32_t classe, std::uint32_t relation) {
  TNetGenre* t = scpTable(base);
  TypeRelationMatiereMEF r;
  if (t == nullptr || !TRelationMatiereMEF::Lire(base, relation, r)) return 0;
  const auto egales = [](double a, double b) { return TDuree::Egal(TDuree(a), b); };
  for (std::uint32_t n : NumerosSelonIndex(t, 6)) {
    TScp s;
    if (!Lire(base, n, s) || s.EstPere == 0 || s.ClassePrev != classe || s.Matiere != r.Matiere ||
        s.ModaliteDElection != r.ModaliteDElection)
      continue;
    if (s.Ponderation == r.Ponderation && s.Discipline == r.Discipline &&
        egales(s.DureeClasse, r.DureeClasseEtablissement) && egales(s.DureeReduite, r.DureeReduiteEtablissement) &&
        egales(s.DureeDedoublee, r.DureeDedoubleeEtablissement) && !RelieAuMEF(base, n, r.MEF) &&
        ServicesClassePrevFils(base, n).empty())
      return n;
  }
  return 0;
}

std::string TServicesClassePrev::DecrireArticle(TNetBase* base, std::uint32_t service, std::uint64_t champs,
                                               std::string_view suffixe, std::int32_t retrait) {
  return ::brevanor::DecrireArticle(scpTable(base), service, champs, suffixe, retrait);
}

bool CreerServiceClassePrevSurModele(TNetBase* base, const TypeServiceClassePrev& modele, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  return CreerSurModeleGenre(GenreServiceClassePrev, base, "TOrdreCreerServiceClassePrevSurModele", &modele, resultat,
                             mode);
}

bool CreerServiceClassePrev(TNetBase* base, std::uint32_t pere, std::uint32_t classe, std::uint32_t matiere,
                            std::uint8_t modaliteDElection, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreServiceClassePrev, base, "TOrdreCreerServiceClassePrev", mode);
  if (o != nullptr) {
    o->SetCardinal(0, pere);
    o->SetCardinal(1, classe);
    o->SetCardinal(2, matiere);
    o->SetEntier(3, modaliteDElection);
  }
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}

bool SupprimerServiceClassePrev(TNetBase* base, std::uint32_t service, bool forcer, TResultatParCode** resultat,
                                std::uint8_t mode) {
  const TPositionGardee garde(scpTable(base));
  return ExecuterSurArticleGenre(GenreServiceClassePrev, base, scpSupprimerOrdre, service, resultat, mode,
                                 [forcer](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool ModifierEffectifServiceClassePrev(TNetBase* base, std::uint32_t service, std::int32_t effectif,
                                       TResultatParCode** resultat, std::uint8_t mode) {
  const TPositionGardee garde(scpTable(base));
  return ExecuterSurArticleGenre(GenreServiceClassePrev, base, "TOrdreModifierEffectifServiceClassePrev", service,
                                 resultat, mode, [effectif](TOrdreDBReseauModal* o) { o->SetEntier(0, effectif); });
}

}  // namespace brevanor
