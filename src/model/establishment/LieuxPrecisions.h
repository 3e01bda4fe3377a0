#pragma once
// The places ("LIEU") and the course precisions ("PRECISION") of bases written before version 14:
// both tables are declared only on such a base, so that the conversion of older bases reads
// them; there is no writing of either. The places become cities of birth of the students; the
// precisions say which teacher and which resource went together in a course of several groups.
// The place mappings (the students born in each place, the city that replaces each place) belong
// to the base's context.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;

inline constexpr std::uint32_t ModuleLieu = 170;
inline constexpr std::uint32_t ModulePrecisionAncienne = 171;
inline constexpr std::uint32_t LongueurNomLieu = 30;

struct TypeLieu {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurNomLieu> Nom;
  std::uint32_t Pays = 0;  // a country, 0 for none
};

struct TypePrecisionAncienne {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Relation = 0;    // the course-resource relation
  std::uint32_t Cours = 0;
  std::uint32_t Professeur = 0;
  std::uint32_t Ressource = 0;   // of the genre below
  std::uint32_t Nombre = 0;      // the relations it covers, for a room
  std::uint8_t Genre = 0;        // 1 group, 2 class, 3 part of class, 4 room
};

extern const TGenreTable GenreLieu;              // "LIEU", wire 40 bytes, read below major 14
extern const TGenreTable GenrePrecisionAncienne;  // "PRECISION", wire 28 bytes, read below major 14

// The tables of a base (nil on a base of version 14 or later).
TNetGenre* TableLieux(TNetBase* base);
TNetGenre* TablePrecisionsAnciennes(TNetBase* base);

// Places.
// The place of that ident becomes current; false when there is none.
bool ChercherLieuParIdent(TNetBase* base, std::uint32_t ident);
// The number of the place of that ident, 0 when none.
std::uint32_t NumeroDeLieu(TNetBase* base, std::uint32_t ident);
// Notes that the student (by ident) was born in the place (by ident).
void AjouterNaissanceLieu(TNetBase* base, std::uint32_t identLieu, std::uint32_t identEleve);
// The city that replaces the place: the one already given to it, else the city of the place's
// name, made when missing; 0 when the place cannot be read or no city holds.
std::uint32_t VilleDeLieu(TNetBase* base, std::uint32_t identLieu);
// Every student noted in a place gets that place's city as city of birth (students gone are
// left out; a place without record gives no city).
void ConvertirLieuxEnVilles(TNetBase* base);
// Both place mappings of the base emptied (done when its "LIEU" table is declared).
void ViderCorrespondancesLieux(TNetBase* base);

// Precisions.
// Calls the routine for each precision of the course in the order of index 4 (course, genre,
// resource, teacher); stops at the first that answers true (and answers true). The table's
// position is kept.
bool PourChaquePrecisionDuCours(TNetBase* base, std::uint32_t cours,
                                const std::function<bool(std::uint32_t precision)>& routine);
bool LirePrecisionAncienne(TNetBase* base, std::uint32_t precision, TypePrecisionAncienne& article);
// The relations a room precision covers: the relations of its room in its course, in the
// relation index's order, from the one it names, at most its count and never past the course's
// last one; empty when the named relation is not one of them. The relations passer answers
// true for are passed over and not counted.
std::vector<std::uint32_t> RelationsCouvertesParPrecision(TNetBase* base, std::uint32_t precision,
                                                          const std::function<bool(std::uint32_t)>& passer = {});

void InitialiserLieuxPrecisions();

}  // namespace brevanor
