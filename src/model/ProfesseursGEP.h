#pragma once
// GEP teachers ("PROFESSEURGEP", module 74): the individuals of the administration's staff data,
// one record per individual and establishment (required), unique by (establishment,
// NumeroIndividu). Bases before 11 hold no establishment (the main one then), before 11.0.2.0 no
// resource type, before 11.0.5.0 no function. Deleting a GEP teacher leaves its divisions without
// principal teacher, deletes its GEP services and, when asked, its links to the base's teachers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleProfesseurGEP = 74;
inline constexpr std::uint32_t TailleReseauProfesseurGEP = 140;

struct TypeProfesseurGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<10> NumeroIndividu;
  std::uint32_t DisciplineGEP = 0;  // 0: none
  TTexteCourt<30> Nom;
  TTexteCourt<16> Prenom;
  TTexteCourt<5> Abreviation;
  std::uint32_t Sexe = 0;
  std::uint8_t Traite = 0;
  std::uint32_t Etablissement = 0;
  std::uint8_t TypeRessourceProf = 0;  // 0 "epp", 1 "local"
  TTexteCourt<50> Fonction;
  // Working field: the bound of the older layout read, until the after-read step.
  std::uint32_t FormeLue = 0;
};

extern const TGenreTable GenreProfesseurGEP;
void InitialiserProfesseursGEP();

class TProfesseurGEP {
 public:
  static TNetGenre* Table(TNetBase* base);
  // Zero, but the main establishment.
  static TypeProfesseurGEP InitialiserArticle(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t professeur);
  static bool LireArticle(TNetBase* base, std::uint32_t professeur, TypeProfesseurGEP& article);
  static std::string GetNumeroIndividu(TNetBase* base, std::uint32_t professeur);
  static std::uint32_t GetEtablissement(TNetBase* base, std::uint32_t professeur);
  // Index 4 with the number cut to 10; the record found current.
  static bool ChercherParIndividu(TNetBase* base, std::uint32_t etablissement, std::string_view individu);
  static std::uint32_t Nombre(TNetBase* base);
  // The distinct persons (name padded to 30, then first name) among the GEP teachers.
  static std::uint32_t NombrePersonnes(TNetBase* base);
  // The civility of the current GEP teacher's sex: the empty civility for 0, else the civility
  // whose label is the translation of "ZokDeGepMonsieur", "ZokDeGepMadame" or
  // "ZokDeGepMademoiselle" cut to 5; the empty civility when none has it; 0 without civilities.
  static std::uint32_t CiviliteCourant(TNetBase* base);

  static bool CreerSurModele(TNetBase* base, const TypeProfesseurGEP& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, std::uint32_t professeur, bool deleteRelationsGEP,
                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierDisciplineGEP(TNetBase* base, std::uint32_t professeur, std::uint32_t discipline,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierEtablissement(TNetBase* base, std::uint32_t professeur, std::uint32_t etablissement,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
};

}  // namespace brevanor
