// The class-part kind ("PARTIEDECLASSE"): its indexes, older layout, checks and dump items;
// its orders are in PartiesDeClasseOrdres.cpp.
#include "model/reference/classparts/PartiesDeClasse.h"

#include <array>
#include <cstring>
#include <string>

#include "core/services/Qo.h"
#include "model/courses/CablageClasses.h"
#include "model/courses/Classes.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasseInterne.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TPC = TypePartieDeClasse;

// Explicit index numbers start at 3 because 1 and 2 are the ident and position orders that
// PourChaque also accepts. With the partition as leading key, the parts of one partition are
// contiguous and sorted by name within it.
constexpr std::array<std::uint8_t, 2> pcCle3{pcPartition, pcNom};
constexpr std::array<std::uint8_t, 1> pcCle4{pcClasse};
constexpr std::array<std::uint8_t, 1> pcCle5{pcDivision};
constexpr std::array pcIndex{TIndexGenre{3, pcCle3, true}, TIndexGenre{4, pcCle4, false},
                             TIndexGenre{5, pcCle5, false}};

// Before 13.00 the record ends after NomDivisionGEP (64 bytes): no generation.
constexpr std::array<std::int32_t, pcNombreChamps> pcDecalages1300{0, 4, 24, 28, 32, 36, 40, 44, -1, -1, -1, -1};
// The offsets fill the 64 bytes exactly: Nom takes 20 bytes from 4 to 24, and NomDivisionGEP takes
// 20 from 44 to 64. The last four fields have no place in that layout, hence their -1.
constexpr std::array pcAnciennes{
    TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 64, .Decalages = pcDecalages1300},
};

// 0 means that no head count was entered, so the dump shows "-" rather than a count of zero.
std::string pcTexteEffectif(std::uint32_t v) { return v == 0 ? "-" : std::to_string(v); }
constexpr std::array pcDump{
    TElementDump{"Nom = '%s';", pcNom},
    TElementDump{.Format = "Effectif = %s;", .Champ = pcEffectif, .Texte = &pcTexteEffectif},
    TElementDump{.Format = "HorsEnseignement = %s;", .Champ = pcHorsEnseignement, .Texte = &TexteBooleenDump},
    TElementDump{"Classe = %d;", pcClasse},
    TElementDump{"Partition = %d;", pcPartition},
    TElementDump{"DivisionGEP = %d;", pcDivision},
    TElementDump{"NomDivisionGEP = '%s;'", pcNomDivision},
};

// The class must exist; the no-class article only for the empty name.
bool pcClasseCorrecte(TNetGenre* table, const void* article) {
  const auto* p = static_cast<const TPC*>(article);
  TNetBase* base = table->GetBase();
  if (!TAccesClasses::Existe(base, p->Classe)) return false;
  // A part named "A" on the no-class article fails here, while a part with an empty name passes
  // with any class that exists.
  return p->Nom.Longueur == 0 || p->Classe != TAccesClasses::NumeroVide(base);
}
// A part of a partition belongs to the partition's class (read through the services).
bool pcClasseDePartitionCorrecte(TNetGenre* table, const void* article) {
  const auto* p = static_cast<const TPC*>(article);
  IServicesPartiesDeClasse* s = ServicesPartiesDeBase(table->GetBase());
  // Partition 0 is that of the empty part, and without services there is no class to compare with,
  // so both cases pass.
  if (p->Partition == 0 || s == nullptr) return true;
  const std::uint32_t classe = s->ClasseDePartition(p->Partition);
  // A class of 0 means that the partition does not exist. It passes here because
  // pcCorrigerClasseDePartition would have no class to assign.
  return classe == 0 || classe == p->Classe;
}
// The part takes its partition's class, written straight into its record.
void pcCorrigerClasseDePartition(TNetGenre* table, std::uint32_t numero) {
  IServicesPartiesDeClasse* s = ServicesPartiesDeBase(table->GetBase());
  // AllerA makes the part current, which Article and EcrireCourant below depend on. The table
  // stays on this part afterwards.
  if (s == nullptr || !table->AllerA(numero)) return;
  auto* p = reinterpret_cast<TPC*>(table->Article());
  const std::uint32_t classe = s->ClasseDePartition(p->Partition);
  // Without this exit, a missing partition would overwrite the part's class with 0.
  if (classe == 0) return;
  // The change is made in the current record itself, then stored by EcrireCourant. A part of class
  // 4 in a partition of class 7 ends with class 7.
  p->Classe = classe;
  (void)TypeQo::EcrireCourant(table->Curseur());
}
bool pcGenerationCorrecte(TNetGenre* table, const void* article) {
  const auto* p = static_cast<const TPC*>(article);
  // Kind and value are judged as a pair: kind 2 with value 1 fits, kind 2 with value 3 does not,
  // nor does kind 5 with value 1.
  return TAccesPartiesDeClasse::GenerationCorrecte(table->GetBase(), p->GenerationAutomatique, p->ValeurGeneration);
}
void pcCorrigerGeneration(TNetGenre* table, std::uint32_t numero) {
  // Kind 0 with value 0 is the "by hand" state, a pair that fits whatever the record held before.
  // The caller owns the order, hence TPossede, and it is nil when the base lacks the table.
  TPossede<TOrdreDBReseauModal> o(OrdreModifierGenerationPartieDeClasse(table->GetBase(), numero, 0, 0));
  if (o) Liberer(o->Executer());
}

// Each entry repairs either through an order named in ClasseCorrection or through a Corriger
// function. A wrong class or partition names the deletion order, whereas a mere disagreement with
// the partition's class keeps the part and realigns it.
constexpr std::array pcVerificateurs{
    TVerificateurGenre{.Champ = pcClasse, .ClasseCorrection = "TOrdreSupprimerPartieDeClasse",
                       .Correct = &pcClasseCorrecte, .Entete = "NumeroClasse incorrect pour la PartieDeClasse "},
    TVerificateurGenre{.Champ = pcPartition, .ClasseCorrection = "TOrdreSupprimerPartieDeClasse",
                       .Entete = "NumeroPartition incorrect pour la PartieDeClasse "},
    TVerificateurGenre{.Champ = pcPartition, .Correct = &pcClasseDePartitionCorrecte,
                       .Entete = "NumeroPartition incorrect pour la PartieDeClasse ",
                       .Corriger = &pcCorrigerClasseDePartition,
                       .TexteCorrection = "Affectation classe de la partition pour la PartieDeClasse "},
    TVerificateurGenre{.Champ = pcDivision, .ClasseCorrection = "TOrdreModifierDivisionGEPPartieDeClasse",
                       .Entete = "NumeroDivisionGEP incorrect pour le PartieDeClasse ",
                       .TexteCorrection = "Affectation DivisionGEP pour la PartieDeClasse "},
    TVerificateurGenre{.Champ = pcGeneration, .Correct = &pcGenerationCorrecte,
                       .Entete = "GenerationAutomatique incorrect pour la PartieDeClasse ",
                       .Corriger = &pcCorrigerGeneration,
                       .TexteCorrection = "Affectation generationAutomatique par defaut pour la PartieDeClasse "},
};

void pcInitialiserModele(TOrdreDBReseauModal*, void* modele) {
  TPC p;
  TAccesPartiesDeClasse::InitialiserArticle(p);
  // The destination is untyped, so it must offer at least sizeof(TPC) bytes, the size declared as
  // TailleMemoire in the kind's table.
  std::memcpy(modele, &p, sizeof p);
}

// The constraint mark is a working field: 0 after every read.
TResultat* pcApresLecture(TNetGenre* table, std::uint32_t numero) {
  auto* p = reinterpret_cast<TPC*>(table->Article());
  // The cursor must still be on the part just read, otherwise the mark of another record would be
  // cleared. A mark already at 0 returns early and spares a write on ordinary reads.
  if (p == nullptr || TypeQo::ArticleCourant(table->Curseur()) != numero || p->MarqueContraintes == 0) return nullptr;
  p->MarqueContraintes = 0;
  (void)TypeQo::EcrireCourant(table->Curseur());
  // Nil stands for success, so clearing the mark never makes a read fail.
  return nullptr;
}

}  // namespace

// constinit guarantees initialisation at compile time, so the table is complete before any dynamic
// initialisation can refer to it. The static functions above are reached through its pointers.
constinit const TGenreTable GenreTablePartieDeClasse{
    .Nom = "PARTIEDECLASSE",
    .ClasseTable = "TNetPartieDeClasse",
    .Module = ModulePartieDeClasse,
    .TailleMemoire = sizeof(TPC),
    .TailleReseau = TailleReseauPartieDeClasse,
    .Champs = ChampsDesPartiesDeClasse,
    .Index = pcIndex,
    .Verificateurs = pcVerificateurs,
    .Feminin = true,
    .Dump = pcDump,
    .Anciennes = pcAnciennes,
    .Ordres = OrdresDesPartiesDeClasse,
    .InitialiserModele = &pcInitialiserModele,
    .ApresDeclaration = &CablerRessourcesClasses,
    .ApresLecture = &pcApresLecture,
    .Fusionner = &FusionnerPartieDeClasse,
    .TexteSuppression = "Suppression de la PartieDeClasse",
    .TexteSuppressionImpossible = "Suppression impossible pour la PartieDeClasse",
    .DefautsALaCreation = true,
};

void InitialiserPartiesDeClasse() { (void)EnregistrerGenre(GenreTablePartieDeClasse); }

}  // namespace brevanor
