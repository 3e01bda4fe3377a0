// The partition orders (module 64): the rows of the concrete orders, the deletion with its
// cascade through the class parts and the precisions of complex courses, the colours of the
// parts and the renaming that recolours; the check of a partition's class.
#include <algorithm>
#include <set>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartitionsInterne.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "netbase/Comportements.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

TNetGenre* ptoTable(TOrdreDBReseauModal* o) { return dynamic_cast<TNetGenre*>(o->Table()); }

// Runs a nested order of this base in place and answers its result (the order freed).
TResultat* ptoExecuter(TOrdreDBReseauModal* ordre) {
  TPossede<TOrdreDBReseauModal> garde(ordre);
  if (!garde) return Creer<TResultatParCode>(ModulePartition, 4u, NumeroAucun);
  return garde->Executer(&TComportementLocal::ClasseStatique());
}

// The precisions of complex courses that use the partition lose it, in the mode.
void ptoLibererPrecisions(TOrdreDBReseauModal* o, std::uint32_t partition) {
  std::vector<std::uint32_t> saisies;
  if (SaisiesPrecisionDePartition(o->Base(), saisies, partition) == 0) return;
  TNetGenre* table = TableSaisiePrecision(o->Base());
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t s : saisies) (void)tableau->Ajouter(s);  // the rank is not needed
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(GenreSaisiePrecision, "TOrdreModifierPartitionTableauSaisiePrecisions",
                                               table, o->GetMode(), tableau.get());
  if (ordre == nullptr) LeverErreurParCode(9, partition);
  ordre->SetCardinal(0, 0);
  ordre->ExecuterEnLocal();
}

// The deletion: the parts of the partition deleted (through the partition services), the
// precisions that used it freed, then the partition itself when it is still there (deleting
// its last part may have deleted it already). A failed step ends the order under (64, 9,
// partition); the order path then undoes the whole deletion, and a check-only order writes
// nothing.
TResultat* ptoSupprimer(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  const bool gestionParEleve = o->GetBooleen(0);
  TNetGenre* t = ptoTable(o);
  return o->TraiterForme(ModulePartition, 9, n, [&] {
    o->ControlerConversion();
    o->AllerAExistant(n);
    const std::vector<std::uint32_t> parties = TPartition::PartiesDePartition(o->Base(), n);
    if (!parties.empty()) {
      IServicesPartitions* s =
          o->Base()->Contexte() != nullptr ? ServicesDesPartitions(*o->Base()->Contexte(), o->Base()->GetNumero()) : nullptr;
      if (s == nullptr) LeverErreurParCode(9, n);
      TResultatParCode* echec = nullptr;
      if (!TResultatParCode::EstSucces(s->SupprimerParties(parties, gestionParEleve, o->GetMode()), &echec))
        echec->Lever();
    }
    ptoLibererPrecisions(o, n);
    if (o->AvecEcriture() && t->Existe(n)) {
      o->AllerAExistant(n);
      o->EcrireSuppression(n);
    }
  });
}

// The name, then, when the partition has parts, the colours of its class in the same mode
// (their failure under code 4).
TResultat* ptoModifierNom(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  if (TResultat* r = u->TraiterSelonForme()) return r;
  if (TPartition::PartiesDePartition(o->Base(), n).empty()) return nullptr;
  const std::uint32_t classe = TPartition::GetClasse(o->Base(), n);
  return o->TraiterForme(ModulePartition, 4, n, [&] {
    TOrdreDBReseauModal* ordre = CreerOrdreMettreAJourCouleurDesPartitionsDeClasse(ptoTable(o), classe, o->GetMode());
    if (ordre == nullptr) LeverErreurParCode(4, n);
    ordre->ExecuterEnLocal();
  });
}

// The colours of an array of partitions: in mode 2 a check-only pass first sets aside those
// it rejects; each partition with parts then takes the current colour, and the next one the
// other colour (after 0xFFFF80 comes 0x800080, after any other 0xFFFF80); a partition
// without parts keeps its colour. A failed partition is set aside, its error under (64, 8,
// partition). The array then holds the partitions set aside.
TResultat* ptoColorerTableau(TOrdreDBReseauModal* o) {
  auto* ordre = static_cast<TOrdreGenreTableau*>(o);
  TArrayOfNumero* tableau = ordre->GetTableau();
  if (o->GetErreurConversion() || tableau == nullptr) return Creer<TResultatParCode>(ModulePartition, 11u, NumeroAucun);
  std::vector<std::uint32_t> numeros;
  for (std::int32_t i = 0; i < tableau->NombreElements(); ++i) numeros.push_back(tableau->ElementDeRang(i));
  std::set<std::uint32_t> ecartees;
  TResultatParCode* cumul = nullptr;
  std::uint8_t mode = o->GetMode();
  if (mode == 2) {
    TPossede<TOrdreDBReseauTableau> controle(ordre->CreerCopieControle());
    auto copie = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t n : numeros) (void)copie->Ajouter(n);  // the rank is not needed
    controle->DefinirTableau(copie.get(), false);
    TResultat* r = controle->Executer(&TComportementLocal::ClasseStatique());
    controle.reset();
    if (!TResultatParCode::EstSucces(r)) {
      (void)CumulerResultat(r, cumul);
      for (std::int32_t i = 0; i < copie->NombreElements(); ++i) ecartees.insert(copie->ElementDeRang(i));
    }
    mode = 0;
  }
  std::uint32_t couleur = o->GetCardinal(0);
  for (std::uint32_t n : numeros) {
    if (ecartees.count(n) != 0 || TPartition::PartiesDePartition(o->Base(), n).empty()) continue;
    TOrdreDBReseauModal* unitaire = CreerOrdreGenre(GenreTablePartition, "TOrdreModifierCouleurPartiesPartition",
                                                    ptoTable(o), mode);
    auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(unitaire);
    if (u == nullptr) {
      Liberer(unitaire);
      (void)AjouterResultatParCode(Creer<TResultatParCode>(ModulePartition, 8u, n), cumul, ModulePartition, 8, n);
      ecartees.insert(n);
      continue;
    }
    u->SetCardinal(0, couleur);
    if (u->ExecuterEnLocalSurEtCumuler(n, cumul, ModulePartition, 8, n)) {
      couleur = couleur == CouleurPartiesSeconde ? CouleurPartiesPremiere : CouleurPartiesSeconde;
    } else {
      ecartees.insert(n);
    }
  }
  tableau->Vider();
  for (std::uint32_t n : numeros)
    if (ecartees.count(n) != 0) (void)tableau->Ajouter(n);  // the rank is not needed
  return cumul;
}

// The partitions of the class in name order coloured from 0x800080, in the same mode.
TResultat* ptoMettreAJourCouleurs(TOrdreDBReseauModal* o) {
  const std::uint32_t classe = o->GetCardinal(0);
  const std::vector<std::uint32_t> partitions = TPartition::PartitionsDeClasse(o->Base(), classe);
  if (partitions.empty()) return nullptr;
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : partitions) (void)tableau->Ajouter(n);  // the rank is not needed
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(GenreTablePartition, "TOrdreModifierCouleurPartiesTableauPartitions",
                                               ptoTable(o), o->GetMode(), tableau.get());
  if (ordre != nullptr) ordre->SetCardinal(0, CouleurPartiesPremiere);
  return ptoExecuter(ordre);
}

// The check of a partition's class and its correction: the partition deleted (pupils
// managed one by one, not forced).
bool ptoClasseCorrecte(TNetGenre* table, const void* article) {
  return ClasseDePartitionCorrecte(table->GetBase(), static_cast<const TypePartition*>(article)->Classe);
}
void ptoCorrigerClasse(TNetGenre* table, std::uint32_t numero) {
  TResultatParCode* r = nullptr;
  (void)TPartition::Supprimer(table->GetBase(), numero, true, false, &r, 0);  // the report says whether it went
  Liberer(r);
}

constexpr TProprieteDeclaree ptoProprietesSuppression[] = {
    {"GestionParEleve", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"ForcerSiParDefaut", "BOOLEAN", tkEnumeration, nullptr, true, -1},
};
constexpr std::span<const TProprieteDeclaree> ptoGestion{ptoProprietesSuppression, 1};
constexpr std::array<std::uint8_t, 3> ptoCreation{ptChNom, ptChClasse, ptChGeneration};
constexpr std::array<std::uint8_t, 1> ptoClasse{ptChClasse};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> ptoC{ChampsDesPartitions};
constexpr const TGenreTable* ptoG = &GenreTablePartition;

}  // namespace

constinit const TClasseOrdreGenre OrdresDesPartitions[NombreOrdresPartition] = {
    {"TOrdreCreerPartitionsParDefaut", ptoG, ptoC, F::ParDefaut},
    {"TOrdreCreerPartitionSurModele", ptoG, ptoC, F::CreerSurModele},
    {"TOrdreCreerPartition", ptoG, ptoC, F::Creer, -1, nullptr, nullptr, ptoCreation},
    {"TOrdreSupprimerPartition", ptoG, ptoC, F::Unitaire, -1, nullptr, nullptr, {}, &ptoSupprimer,
     ptoProprietesSuppression},
    {"TOrdreSupprimerTableauDePartitions", ptoG, ptoC, F::SupprimerTableau, -1, nullptr, "TOrdreSupprimerPartition", {},
     nullptr, ptoGestion},
    {"TOrdreModifierNomPartition", ptoG, ptoC, F::ModifierChamp, ptChNom, "Nom", nullptr, {}, &ptoModifierNom},
    {"TOrdreModifierCouleurPartiesPartition", ptoG, ptoC, F::ModifierChamp, ptChCouleur, "CouleurParties"},
    {"TOrdreModifierCouleurPartiesTableauPartitions", ptoG, ptoC, F::ModifierChampTableau, ptChCouleur,
     "CouleurParties", "TOrdreModifierCouleurPartiesPartition", {}, &ptoColorerTableau},
    {"TOrdreModifierGenerationAutomatiquePartition", ptoG, ptoC, F::ModifierChamp, ptChGeneration,
     "_GenerationAutomatique"},
    {"TOrdreMettreAJourCouleurDesPartitionsDeClasse", ptoG, ptoC, F::Table, -1, nullptr, nullptr, ptoClasse,
     &ptoMettreAJourCouleurs},
};

constinit const TVerificateurGenre VerificateursDesPartitions[1] = {
    {.Champ = ptChClasse, .Correct = &ptoClasseCorrecte, .Corriger = &ptoCorrigerClasse,
     .CorrectionParSuppression = true},
};

}  // namespace brevanor
