#pragma once
// What the files of the partition kind share (not for other kinds).
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/reference/classparts/OrdresAbstraits.h"
#include "model/reference/classparts/Partitions.h"

namespace brevanor {

// The positions of the fields in the kind's field table.
enum : std::uint8_t { ptChIdent, ptChNom, ptChClasse, ptChCouleur, ptChGeneration, ptNombreChamps };
inline constexpr std::array<TChampGenre, ptNombreChamps> ChampsDesPartitions{
    ChampEntier("Ident", offsetof(TypePartition, Ident), 0),
    ChampTexte("Nom", offsetof(TypePartition, Nom), 4, LongueurNomPartition),
    ChampReference("NumeroClasse", offsetof(TypePartition, Classe), 20, "CLASSE", "Classe référencée inexistante", 13,
                   true),
    ChampEntier("CouleurParties", offsetof(TypePartition, CouleurParties), 24),
    ChampEntier("_GenerationAutomatique", offsetof(TypePartition, GenerationAutomatique), 28, 1),
};

inline constexpr std::size_t NombreOrdresPartition = 10;
extern const TClasseOrdreGenre OrdresDesPartitions[NombreOrdresPartition];
extern const TVerificateurGenre VerificateursDesPartitions[1];

// The partition's class is an existing class other than the no-class article.
bool ClasseDePartitionCorrecte(TNetBase* base, std::uint32_t classe);

}  // namespace brevanor
