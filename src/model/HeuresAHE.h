#pragma once
// AHE hours: the AHE kinds ("AHE", module 4; a code of 4, a label of 10, a long label, the genre
// 0 establishment or 1 academy, the GEP flag; (code, label) unique) and the hours of each kind
// credited to a teacher ("RELATIONPROFAHE", module 108; (teacher, kind) unique, a stored
// duration in days). The kinds' older layout (a code of 3) is read by bases before 12.0.9.0 and
// from 13.0.0.0 up to 13.0.2.0; the hours were a count of hundredths of an hour before 11, of
// minutes before 13. A change of a teacher's hours marks the teacher for the refresh of its
// cached totals.
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleAHE = 4;
inline constexpr std::uint32_t ModuleRelationProfAHE = 108;
inline constexpr std::uint32_t TailleReseauAHE = 64;
inline constexpr std::uint32_t TailleReseauRelationProfAHE = 24;

struct TypeAHE {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<4> Code;
  TTexteCourt<10> Libelle;
  TTexteCourt<40> LibelleLong;
  std::uint8_t Genre = 0;  // 0 establishment, 1 academy
  std::uint8_t DepuisGEP = 0;
};

struct TypeRelationProfAHE {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t AHE = 0;
  std::uint32_t Professeur = 0;
  double DureeAHE = 0;  // days
  // Working field: the count an older layout held (hundredths of an hour, or minutes).
  std::uint32_t CompteAncien = 0;
};

extern const TGenreTable GenreAHE;
extern const TGenreTable GenreRelationProfAHE;
void InitialiserHeuresAHE();

// The protections of an AHE kind asked: bit 0 a default kind (never), bit 1 from GEP, bit 2
// some teacher has hours of it.
inline constexpr std::uint32_t ProtectionAHEParDefaut = 1, ProtectionAHEDepuisGEP = 2, ProtectionAHEUtilisee = 4;

class TAHE {
 public:
  static TNetGenre* Table(TNetBase* base);
  static std::uint32_t NumeroDeCodeEtLibelle(TNetBase* base, std::string_view code, std::string_view libelle);
  static std::uint32_t Protections(TNetBase* base, std::uint32_t ahe, std::uint32_t demandees);
  static bool CreerSurModele(TNetBase* base, const TypeAHE& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, std::uint32_t ahe, TResultatParCode** resultat = nullptr,
                        std::uint8_t mode = 0);
};

class TRelationProfAHE {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool LireArticle(TNetBase* base, std::uint32_t relation, TypeRelationProfAHE& article);
  static std::vector<std::uint32_t> DeProfesseur(TNetBase* base, std::uint32_t professeur);
  // The sums, from zero, of the teacher's hours over the kinds of genre 0 (establishment) or
  // 1 (academy).
  static double DureeEtablissement(TNetBase* base, std::uint32_t professeur);
  static double DureeAcademie(TNetBase* base, std::uint32_t professeur);
  static bool Creer(TNetBase* base, std::uint32_t professeur, std::uint32_t ahe, double duree,
                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierDuree(TNetBase* base, std::uint32_t relation, double duree, TResultatParCode** resultat = nullptr,
                            std::uint8_t mode = 0);
};

}  // namespace brevanor
