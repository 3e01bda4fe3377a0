#pragma once
// The forecast alignments ("ALIGNEMENTPREVISIONNEL", module 6): a subject taught at the same
// time to several classes of next year, with a display colour; and their subjects
// ("ALIGNEMENTMATIEREPREVISIONNEL", module 5): one subject taught inside one alignment, a link
// of the subject and the alignment. Services join an alignment through their subject
// alignment; the teachers of a subject alignment are its "RELATIONALIGNEMENTMATIERE" links.
// Both 12 bytes stored. Deleting an alignment deletes its subject alignments and its course;
// deleting a subject alignment takes its services out of it and deletes its teacher links.
#include <cstdint>
#include <vector>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleAlignementPrevisionnel = 6;
inline constexpr std::uint32_t ModuleAlignementMatierePrevisionnel = 5;

struct TypeAlignementPrevisionnel {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Couleur = 0;
};

extern const TGenreTable GenreAlignementPrevisionnel;
// A subject alignment is a link: first end the subject, second end the alignment.
extern const TGenreTable GenreAlignementMatierePrevisionnel;
void InitialiserAlignementsPrevisionnels();

TNetGenre* TableAlignementsPrevisionnels(TNetBase* base);
bool LireAlignementPrevisionnel(TNetBase* base, std::uint32_t alignement, TypeAlignementPrevisionnel& a);
// The alignment of a subject alignment (0: none).
std::uint32_t AlignementDeAlignementMatiere(TNetBase* base, std::uint32_t alignementMatiere);
// The subject alignments of an alignment (index 4 order).
std::vector<std::uint32_t> AlignementsMatiereDeAlignement(TNetBase* base, std::uint32_t alignement);
// The services of a subject alignment, of every subject alignment of an alignment (the service
// index 8 order, subject alignment after subject alignment).
std::vector<std::uint32_t> ServicesDeAlignementMatiere(TNetBase* base, std::uint32_t alignementMatiere);
std::vector<std::uint32_t> ServicesDeAlignement(TNetBase* base, std::uint32_t alignement);

// The creations (the new record current); true when the record exists.
bool CreerAlignementPrevisionnel(TNetBase* base, std::uint32_t matiere, std::uint32_t couleur,
                                 TResultatParCode** resultat, std::uint8_t mode);
bool CreerAlignementMatierePrevisionnel(TNetBase* base, std::uint32_t matiere, std::uint32_t alignement,
                                        TResultatParCode** resultat, std::uint8_t mode);

}  // namespace brevanor
