#pragma once
// The links between the base's teachers and GEP teachers ("RELATIONPROFESSEURPROFESSEURGEP",
// module 109; key (teacher, GEP teacher) unique), each keeping the GEP individual number it was
// made with. A teacher has one GEP teacher per establishment; a GEP teacher linked to several
// teachers keeps, when checked, only the links whose number still matches.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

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
  // The teacher table's current teacher's GEP teacher of the establishment.
  static std::uint32_t ProfesseurGEPDuProfesseurCourant(TNetBase* base, std::uint32_t etablissement);
  // Index 3 (GEP teacher) and index 4 (teacher, GEP teacher) searches, the link
  // found current.
  static bool ChercherDeProfesseurGEP(TNetBase* base, std::uint32_t professeurGEP);
  static bool Chercher(TNetBase* base, std::uint32_t professeur, std::uint32_t professeurGEP);
  // The link of the teacher with its GEP teacher of the establishment.
  static bool ChercherDeProfesseurDansEtablissement(TNetBase* base, std::uint32_t professeur,
                                                    std::uint32_t etablissement);
  static std::vector<std::uint32_t> RelationsDeProfesseur(TNetBase* base, std::uint32_t professeur);
  static std::uint32_t NombreRelationsDeProfesseurGEP(TNetBase* base, std::uint32_t professeurGEP);
  static std::uint32_t NombreRelationsDeProfesseurGEPCourant(TNetBase* base);
  // The links of a teacher (index 4) or of a GEP teacher (index 3), each made
  // current (the visitor may delete it); the ProfesseursGEP walk also makes the
  // link's GEP teacher current; the Courant forms take the current teacher,
  // respectively GEP teacher. A true answer stops the walk and is returned; the
  // positions are kept.
  static bool ParcourirDeProfesseur(TNetBase* base, std::uint32_t professeur,
                                    const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirDeProfesseurCourant(TNetBase* base, const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirDeProfesseurGEP(TNetBase* base, std::uint32_t professeurGEP,
                                       const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirDeProfesseurGEPCourant(TNetBase* base, const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirProfesseursGEPDeProfesseur(TNetBase* base, std::uint32_t professeur,
                                                  const std::function<bool(std::uint32_t)>& visiteur);
  // The current link's GEP teacher is missing.
  static bool CouranteSansProfesseurGEP(TNetBase* base);
  static std::string IndividuGEPCourante(TNetBase* base);
  static std::string DecrireCourante(TNetBase* base, std::uint64_t champs, std::string_view suffixe = {},
                                     std::int32_t retrait = 0);

  static bool SupprimerCourante(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // A creation from the model; the new record current.
  static bool CreerSurModele(TNetBase* base, const TypeRelationProfesseurProfesseurGEP& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Creer(TNetBase* base, std::uint32_t professeur, std::uint32_t professeurGEP, std::string_view individu,
                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& relations,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
};

}  // namespace brevanor
