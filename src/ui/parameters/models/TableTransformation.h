#pragma once
// The course transformation table: the course types (duration in grid steps, weekly or
// fortnightly, number of copies, ticked or not) that cutting a course or a forecast class
// service produces; its default rows, its stored form in the user's display preferences (a
// 32-bit row count, then 12 bytes per row), and the distribution record of a forecast service
// (12 slots) built from it or loaded into it. Plain data: no base, no window.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace brevanor {

inline constexpr std::uint8_t RythmeHebdomadaire = 0;
inline constexpr std::uint8_t RythmeQuinzaine = 1;
inline constexpr std::int32_t NombreTransformationMin = 1;
inline constexpr std::int32_t NombreTransformationMax = 99;
inline constexpr std::size_t TailleLigneTransformation = 12;
// The most rows a stored table may bring.
inline constexpr std::size_t LignesTransformationMax = 1000;

struct TLigneTransformation {
  std::uint32_t Duree = 1;  // grid steps
  std::int32_t Nombre = 1;  // 1 to 99
  std::uint8_t Rythme = RythmeHebdomadaire;
  std::uint8_t Selectionnee = 0;
  bool operator==(const TLigneTransformation&) const = default;
};

// The rows in the order they were added. A row is added only when no row has the same
// duration, count, rhythm and tick; the rows may then be changed in place.
class TTableTransformation {
 public:
  const std::vector<TLigneTransformation>& Lignes() const { return LignesTable; }
  TLigneTransformation& Ligne(std::size_t i) { return LignesTable.at(i); }
  const TLigneTransformation& Ligne(std::size_t i) const { return LignesTable.at(i); }
  std::size_t Nombre() const { return LignesTable.size(); }
  bool Vide() const { return LignesTable.empty(); }
  void Vider() { LignesTable.clear(); }
  // False when an identical row is already there.
  bool Ajouter(const TLigneTransformation& ligne);
  // The rows' positions by duration then rhythm (ties in table order).
  std::vector<std::size_t> OrdreDureeRythme() const;
  bool operator==(const TTableTransformation&) const = default;

 private:
  std::vector<TLigneTransformation> LignesTable;
};

// For each duration 1 to 8 steps a weekly row then a fortnightly row, count 1, not ticked.
TTableTransformation TableTransformationParDefaut();

// The stored form: the row count (32 bits, little-endian), then each row: duration (32
// bits), count (32 bits), rhythm, tick, two zero bytes.
std::vector<std::uint8_t> EcrireTableTransformation(const TTableTransformation& table);
// Read back from outside bytes: no more rows than the bytes left hold nor than 1,000; a row
// with a duration outside 1 to the steps of a day, a count outside 1 to 99, a rhythm or a
// tick other than 0 or 1 is dropped, as is a row the table already holds. No bytes: an empty
// table.
TTableTransformation LireTableTransformation(std::span<const std::uint8_t> octets, std::uint32_t pasParJour);

// The distribution of a forecast class service: 12 slots, a slot in use has a count above 0.
inline constexpr std::size_t CasesDistribution = 12;
inline constexpr std::uint8_t PeriodeDistributionHebdomadaire = 2;  // weeks A and B
inline constexpr std::uint8_t PeriodeDistributionQuinzaine = 3;
struct TCaseDistribution {
  std::uint32_t Duree = 0;  // grid steps
  std::int32_t Nombre = 0;
  std::uint8_t Periode = 0;  // 2 weekly, 3 fortnightly
  std::uint8_t Dedoublee = 0;
  bool operator==(const TCaseDistribution&) const = default;
};
using TDistributionService = std::array<TCaseDistribution, CasesDistribution>;

// The slots of the ticked rows with a count, by duration then rhythm: a row joins the slot of
// the same duration, rhythm and split state, else takes the next free one. None when more
// than 12 slots would be needed.
std::optional<TDistributionService> ConstruireDistribution(const TTableTransformation& table,
                                                           const std::set<std::size_t>& dedoublees);
// The default table, then each slot in use put on a row: the first unticked row of the
// slot's rhythm whose duration is at least the slot's, else the first unticked row; that row
// takes the slot's duration, rhythm and count, is ticked and, for a split slot, marked split.
// Slots beyond the rows are left out.
void ChargerTableTransformation(TTableTransformation& table, std::set<std::size_t>& dedoublees,
                                const TDistributionService& distribution);

// After the service mode's dialog: the default table, then every row of the copy taken before
// it that the table does not hold yet.
void RestaurerTableTransformation(TTableTransformation& table, const TTableTransformation& copie);

}  // namespace brevanor
