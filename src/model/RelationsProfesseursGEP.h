#pragma once
// The links between the base's teachers and GEP teachers ("RELATIONPROFESSEURPROFESSEURGEP",
// module 109; key (teacher, GEP teacher) unique), each keeping the GEP individual number it was
// made with. A teacher has one GEP teacher per establishment; a GEP teacher linked to several
// teachers keeps, when checked, only the links whose number still matches.
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleRelationProfesseurProfesseurGEP = 109;
inline constexpr std::uint32_t TailleReseauRelationProfesseurProfesseurGEP = 24;

struct TypeRelationProfesseurProfesseurGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Professeur = 0;
  std::uint32_t ProfesseurGEP = 0;
  TTexteCourt<10> NumeroIndividuGEP;
};

extern const TGenreTable GenreRelationProfesseurProfesseurGEP;
void InitialiserRelationsProfesseursGEP();

class TRelationProfesseurProfesseurGEP {
 public:
  static TNetGenre* Table(TNetBase* base);
  // The first GEP teacher (index 4 order) linked to the teacher and of the establishment; 0.
  static std::uint32_t ProfesseurGEPDeProfesseur(TNetBase* base, std::uint32_t professeur, std::uint32_t etablissement);
  // The teacher of the GEP teacher's first link; 0.
  static std::uint32_t ProfesseurDeProfesseurGEP(TNetBase* base, std::uint32_t professeurGEP);
  // A link of that individual number (case ignored) names another teacher: with one
  // establishment the first such link decides; with several, only the links whose GEP teacher
  // is missing or of the establishment count.
  static bool IndividuGEPLieAUnAutreProfesseur(TNetBase* base, std::string_view individu, std::uint32_t etablissement,
                                               std::uint32_t professeur);
  static std::vector<std::uint32_t> RelationsDeProfesseurGEP(TNetBase* base, std::uint32_t professeurGEP);
  static std::uint32_t Nombre(TNetBase* base);

  static bool Creer(TNetBase* base, std::uint32_t professeur, std::uint32_t professeurGEP, std::string_view individu,
                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& relations,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
};

}  // namespace brevanor
