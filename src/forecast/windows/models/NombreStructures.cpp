// The number-of-structures rule.
#include "forecast/windows/models/NombreStructures.h"

#include <exception>

#include "kernel/Traduire.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/RelationsDisciplineStructurePRV.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The whole number of divisors that hold the headcount, the last one partly filled.
std::uint32_t nsPlafond(std::uint32_t effectif, std::uint32_t diviseur) {
  // The sum is made in 64 bits because a divisor may be the largest 32-bit value, which would
  // wrap. 61 over 30 gives 90 / 30 = 3. The divisor must not be 0; the caller tests it first.
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(effectif) + diviseur - 1) / diviseur);
}

}  // namespace

std::uint32_t DiviseurStructure(std::uint8_t genreDuree, const TDiviseursStructure& d) {
  switch (genreDuree) {
    case 0: return d.EffectifParClasse;
    // Half a class, rounded up (the largest class size stays the largest half).
    case 1: return static_cast<std::uint32_t>((static_cast<std::uint64_t>(d.EffectifParClasse) + 1) / 2);
    case 2: return d.EffectifParGroupe;
    default: return 0;
  }
}

// A split duration counts whole classes and doubles them: 61 pupils at 30 per class make 3 parts,
// so 6 groups. Dividing by the half class of 15 would give 5.
TNombreStructures CalculerNombreStructures(std::uint32_t effectif, std::uint8_t genreDuree,
                                           const TDiviseursStructure& d) {
  TNombreStructures n;
  if (effectif == 0 || genreDuree > 2) return n;
  n.Calcule = true;
  const std::uint32_t diviseur = genreDuree == 2 ? d.EffectifParGroupe : d.EffectifParClasse;
  n.Calculable = diviseur != 0;
  // Calcule stays true with every number at 0, which lets AppliquerNombreStructures write the 0
  // and count the row.
  if (!n.Calculable) return n;
  const std::uint32_t parts = nsPlafond(effectif, diviseur);
  if (genreDuree == 0)
    n.Classes = parts;
  else
    n.Groupes = genreDuree == 1 ? 2 * parts : parts;
  n.Affiche = genreDuree == 0 ? n.Classes : n.Groupes;
  return n;
}

// Without the forecast interface both divisors keep their largest value, so any headcount above 0
// needs a single part.
TDiviseursStructure DiviseursStructure(TNetBase* base, std::uint32_t structure) {
  TDiviseursStructure d;
  if (IPrevisionStructuresPRV* p = PrevisionStructuresPRV(base); p != nullptr) {
    d.EffectifParClasse = p->EffectifParClasseMinimum(base, structure);
    d.EffectifParGroupe = p->EffectifParGroupeMinimum(base, structure);
  }
  return d;
}

bool TousCalculables(TNetBase* base, const std::vector<TLigneCalculStructure>& lignes) {
  for (const TLigneCalculStructure& l : lignes)
    if (l.Structure != 0 && TStructurePRV::Existe(base, l.Structure) &&
        DiviseurStructure(l.GenreDuree, DiviseursStructure(base, l.Structure)) == 0)
      return false;
  return true;
}

// An empty list, or rows all of one sort, answers false.
bool LignesMelangees(const std::vector<TLigneCalculStructure>& lignes) {
  bool vides = false, remplies = false;
  for (const TLigneCalculStructure& l : lignes) (l.Nombre == 0 ? vides : remplies) = true;
  return vides && remplies;
}

// The work is done on a copy of the rows, so a refusal leaves both the caller's rows and
// incalculables untouched. A missing structure table also returns false, with no result to show.
bool AppliquerNombreStructures(TNetBase* base, std::vector<TLigneCalculStructure>& lignes, bool uniquementVides,
                               std::uint32_t& incalculables, TResultatParCode** resultat) {
  std::vector<TLigneCalculStructure> nouvelles = lignes;
  std::uint32_t nonCalculables = 0;
  TResultatParCode* premier = nullptr;
  TNetGenre* table = TStructurePRV::Table(base);
  const bool fait = table != nullptr && EssayerDansTransaction(base, [&] {
    for (TLigneCalculStructure& l : nouvelles) {
      if (l.Structure == 0 || !TStructurePRV::Existe(base, l.Structure) || l.Effectif == 0) continue;
      // Without uniquementVides, a number already present is calculated again and replaced.
      if (l.Nombre != 0 && uniquementVides) continue;
      const TNombreStructures n = CalculerNombreStructures(l.Effectif, l.GenreDuree, DiviseursStructure(base, l.Structure));
      if (!n.Calcule) continue;
      if (!n.Calculable) ++nonCalculables;
      l.Nombre = n.Affiche;
      // Neither order is given the structure's number: they act on the table's current record. It
      // is set again before the second one, since the first may have moved it. Both numbers are
      // written each time, so a structure that now needs groups has its classes set to 0, and the
      // reverse.
      if (!table->AllerA(l.Structure) || !ModifierNombreGroupesEtRelationsDiscipline(base, n.Groupes, &premier) ||
          !table->AllerA(l.Structure) ||
          !ModifierNombreClassesEtRelationsDiscipline(base, n.Classes, nullptr, &premier))
        return false;
    }
    return true;
  });
  if (fait) {
    lignes = std::move(nouvelles);
    incalculables = nonCalculables;
  }
  // The caller that passes resultat takes over the result and must release it; otherwise it is
  // released here.
  if (resultat != nullptr)
    *resultat = premier;
  else
    Liberer(premier);
  return fait;
}

std::string MessageLignesIncalculables(std::uint32_t nombre) {
  std::string texte;
  try {
    TraduireFormat("WinStructurePRVNLigneIncalculable", {TArgFormat(static_cast<std::int64_t>(nombre))}, texte);
  } catch (const std::exception&) {
    // A translation whose placeholders do not fit: the count alone rather than a wrong format.
    texte = std::to_string(nombre);
  }
  return texte;
}

}  // namespace brevanor
