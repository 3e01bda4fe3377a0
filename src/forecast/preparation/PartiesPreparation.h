#pragma once
// The automatic partitions of a class that the service preparation makes: halves (kind 2), one
// third and two thirds (kind 3), girls and boys (kind 4), each named after the base's
// part-naming settings with names made unique in the class. A class keeps one partition of a
// kind: asking again answers the one it has. The creation of a partition with its two parts is
// one transaction: a refusal or a naming failure (ENommageRessource, passed on) leaves none of
// it.
#include <cstdint>
#include <string>

namespace brevanor {

class TNetBase;
class TResultatParCode;

// The base's part names of the kind: the first and the second part (empty for another kind).
std::string NomPartieAutomatique(TNetBase* base, std::uint8_t genre, bool premiere);
// The partition of that kind of the class, made with its two parts when missing; 0 for a kind
// other than 2, 3 or 4, or when the creation was refused.
std::uint32_t PartitionAutomatique(TNetBase* base, std::uint32_t classe, std::uint8_t genre);
// Creates a class part of the preparation in the partition: "X#" gives X1, X2..., "X&" XA,
// XB..., an empty name _1, _2..., any other name is tried as it is, then numbered after "_"
// within the 16 characters, the "_" cut first: a name of 15 or 16 characters is tried next as
// its first 15 characters and "1". The part is current; its number in `partie`. Raises
// ENommageRessource after the thousandth refusal.
std::uint32_t CreerPartieNommee(TNetBase* base, const std::string& nom, std::uint32_t partition, std::uint32_t& partie);
// A partition bearing the name of an automatic partition kind (its case aside) is renamed to
// the first numbered name its class does not use (name_1, name_2..., 12 characters, the "_"
// cut first): the kind found, 0 when the name is free or the rename was refused (the refusal
// in `refus` when given). Raises ENommageRessource after the thousandth name taken.
std::uint8_t RenommerPartitionReservee(TNetBase* base, std::uint32_t partition, TResultatParCode** refus = nullptr);
// The first or the second half of the class (its half partition made when missing); 0 when none.
std::uint32_t PartieDeDedoublement(TNetBase* base, std::uint32_t classe, bool premiere);

}  // namespace brevanor
