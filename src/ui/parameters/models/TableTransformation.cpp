/*
 * Builds a table of rows, turns it into bytes and back, and converts it to and from the fixed
 * array of distribution slots. Rows enter through Ajouter, which refuses exact duplicates, while
 * the loader edits default rows in place. The split state is not held in a row: it travels beside
 * the table as a set of row positions, so that set has a meaning only with the table it was made
 * for and while positions do not shift.
 */
#include "ui/parameters/models/TableTransformation.h"

#include <algorithm>
#include <numeric>

namespace brevanor {

namespace {

void ttEcrire32(std::vector<std::uint8_t>& o, std::uint32_t v) {
  for (int b = 0; b < 4; ++b) o.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
}

// The caller must make sure that bytes i to i + 3 exist; nothing is checked here. The cast before
// the shift keeps a top byte of 0x80 or more out of signed arithmetic.
std::uint32_t ttLire32(std::span<const std::uint8_t> o, std::size_t i) {
  std::uint32_t v = 0;
  for (int b = 0; b < 4; ++b) v |= static_cast<std::uint32_t>(o[i + b]) << (8 * b);
  return v;
}

std::uint8_t ttPeriode(std::uint8_t rythme) {
  return rythme == RythmeHebdomadaire ? PeriodeDistributionHebdomadaire : PeriodeDistributionQuinzaine;
}

}  // namespace

bool TTableTransformation::Ajouter(const TLigneTransformation& ligne) {
  if (std::find(LignesTable.begin(), LignesTable.end(), ligne) != LignesTable.end()) return false;
  LignesTable.push_back(ligne);
  return true;
}

std::vector<std::size_t> TTableTransformation::OrdreDureeRythme() const {
  std::vector<std::size_t> ordre(LignesTable.size());
  std::iota(ordre.begin(), ordre.end(), std::size_t{0});
  std::stable_sort(ordre.begin(), ordre.end(), [this](std::size_t a, std::size_t b) {
    const TLigneTransformation &la = LignesTable[a], &lb = LignesTable[b];
    return la.Duree != lb.Duree ? la.Duree < lb.Duree : la.Rythme < lb.Rythme;
  });
  return ordre;
}

TTableTransformation TableTransformationParDefaut() {
  TTableTransformation t;
  for (std::uint32_t duree = 1; duree <= 8; ++duree)
    for (const std::uint8_t rythme : {RythmeHebdomadaire, RythmeQuinzaine}) t.Ajouter({duree, 1, rythme, 0});
  return t;
}

std::vector<std::uint8_t> EcrireTableTransformation(const TTableTransformation& table) {
  std::vector<std::uint8_t> o;
  o.reserve(4 + table.Nombre() * TailleLigneTransformation);
  ttEcrire32(o, static_cast<std::uint32_t>(table.Nombre()));
  for (const TLigneTransformation& l : table.Lignes()) {
    ttEcrire32(o, l.Duree);
    ttEcrire32(o, static_cast<std::uint32_t>(l.Nombre));
    o.insert(o.end(), {l.Rythme, l.Selectionnee, 0, 0});
  }
  return o;
}

TTableTransformation LireTableTransformation(std::span<const std::uint8_t> octets, std::uint32_t pasParJour) {
  TTableTransformation t;
  if (octets.size() < 4) return t;
  // Read as signed, so a count with its top bit set turns negative and gives no rows. The count is
  // also cut to what fits: 30 bytes leave 26 after the header, hence 2 rows at most.
  const std::int32_t annonce = static_cast<std::int32_t>(ttLire32(octets, 0));
  const std::size_t possibles = (octets.size() - 4) / TailleLigneTransformation;
  const std::size_t nombre =
      annonce <= 0 ? 0 : std::min({static_cast<std::size_t>(annonce), possibles, LignesTransformationMax});
  for (std::size_t r = 0; r < nombre; ++r) {
    const std::size_t i = 4 + r * TailleLigneTransformation;
    TLigneTransformation l;
    l.Duree = ttLire32(octets, i);
    l.Nombre = static_cast<std::int32_t>(ttLire32(octets, i + 4));
    l.Rythme = octets[i + 8];
    l.Selectionnee = octets[i + 9];
    // A bad row is skipped without ending the read, since the offsets follow r and not the number
    // of rows kept.
    if (l.Duree < 1 || l.Duree > pasParJour || l.Nombre < NombreTransformationMin || l.Nombre > NombreTransformationMax ||
        l.Rythme > 1 || l.Selectionnee > 1)
      continue;
    t.Ajouter(l);
  }
  return t;
}

std::optional<TDistributionService> ConstruireDistribution(const TTableTransformation& table,
                                                           const std::set<std::size_t>& dedoublees) {
  TDistributionService d{};
  std::size_t libres = 0;
  for (const std::size_t i : table.OrdreDureeRythme()) {
    const TLigneTransformation& l = table.Ligne(i);
    if (l.Selectionnee == 0 || l.Nombre <= 0) continue;
    const auto dedoublee = static_cast<std::uint8_t>(dedoublees.count(i) ? 1 : 0);
    const TCaseDistribution cle{l.Duree, 0, ttPeriode(l.Rythme), dedoublee};
    const auto fin = d.begin() + static_cast<std::ptrdiff_t>(libres);
    const auto meme = std::find_if(d.begin(), fin, [&](const TCaseDistribution& c) {
      return c.Duree == cle.Duree && c.Periode == cle.Periode && c.Dedoublee == cle.Dedoublee;
    });
    if (meme != fin) {
      meme->Nombre += l.Nombre;
      continue;
    }
    // A full array refuses only a new key, as a row joining an existing slot has already left the
    // loop body. Two unsplit weekly rows of 3 steps with counts 2 and 4 share one slot of count 6.
    if (libres == CasesDistribution) return std::nullopt;
    d[libres] = cle;
    d[libres++].Nombre = l.Nombre;
  }
  return d;
}

void ChargerTableTransformation(TTableTransformation& table, std::set<std::size_t>& dedoublees,
                                const TDistributionService& distribution) {
  table = TableTransformationParDefaut();
  dedoublees.clear();
  for (const TCaseDistribution& c : distribution) {
    if (c.Nombre <= 0 || c.Duree == 0) continue;
    const std::uint8_t rythme = c.Periode == PeriodeDistributionHebdomadaire ? RythmeHebdomadaire : RythmeQuinzaine;
    const auto& lignes = table.Lignes();
    // On the default rows a first weekly slot of 3 steps lands on row 4. A second one finds row 4
    // ticked and takes row 6, whose duration drops from 4 to 3. A weekly slot of 10 steps fits no
    // row and falls back to the first unticked one.
    auto it = std::find_if(lignes.begin(), lignes.end(), [&](const TLigneTransformation& l) {
      return l.Selectionnee == 0 && l.Rythme == rythme && l.Duree >= c.Duree;
    });
    if (it == lignes.end())
      it = std::find_if(lignes.begin(), lignes.end(), [](const TLigneTransformation& l) { return l.Selectionnee == 0; });
    if (it == lignes.end()) continue;
    const std::size_t i = static_cast<std::size_t>(it - lignes.begin());
    TLigneTransformation& l = table.Ligne(i);
    l.Duree = c.Duree;
    l.Rythme = rythme;
    l.Nombre = std::clamp(c.Nombre, NombreTransformationMin, NombreTransformationMax);
    l.Selectionnee = 1;
    if (c.Dedoublee == 1) dedoublees.insert(i);
  }
}

void RestaurerTableTransformation(TTableTransformation& table, const TTableTransformation& copie) {
  // The reset comes first, so copie must be a different object from table. Equality includes the
  // tick, so a ticked copy of a default row is added too, after the default rows.
  table = TableTransformationParDefaut();
  for (const TLigneTransformation& l : copie.Lignes()) table.Ajouter(l);
}

}  // namespace brevanor
