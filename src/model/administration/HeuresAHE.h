#pragma once
// AHE hours: the AHE kinds ("AHE", module 4; a code of 4, a label of 10, a long label, the genre
// 0 establishment or 1 academy, the GEP flag; (code, label) unique) and the hours of each kind
// credited to a teacher ("RELATIONPROFAHE", module 108; (teacher, kind) unique, a stored
// duration in days). The kinds' older layout (a code of 3) is read by bases before 12.0.9.0 and
// from 13.0.0.0 up to 13.0.2.0; the hours were a count of hundredths of an hour before 11, of
// minutes before 13. A change of a teacher's hours marks the teacher for the refresh of its
// cached totals.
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

  // Accessors: those taking a number keep the table's position, the Chercher
  // ones leave the kind found current; the Courante ones read the current kind.
  static bool Existe(TNetBase* base, std::uint32_t ahe);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t ahe);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static bool LireArticle(TNetBase* base, std::uint32_t ahe, TypeAHE& article);
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  // Index 3, the texts cut to 4 and 10.
  static bool ChercherParCodeEtLibelle(TNetBase* base, std::string_view code, std::string_view libelle);
  static std::uint32_t ProtectionsCourante(TNetBase* base, std::uint32_t demandees);
  static bool CouranteProtegee(TNetBase* base);
  // Label "INDET" and code "ARA" or "ARE", exactly.
  static bool EstIndetermineeCourante(TNetBase* base);
  static std::string CodeCourante(TNetBase* base);
  static std::string LibelleCourante(TNetBase* base);
  // "WinAHE/Etablissement" (0) or "WinAHE/Academie" (1) translated; empty
  // otherwise.
  static std::string GenreCouranteEnTexte(TNetBase* base);
  static std::string DepuisGEPCouranteEnTexte(TNetBase* base);
  static std::string Decrire(TNetBase* base, std::uint32_t ahe, std::uint64_t champs, std::string_view suffixe = {},
                             std::int32_t retrait = 0);

  // Procedures on the current kind (none: 3 with 0) and on arrays of kinds.
  static bool SupprimerCourante(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierCodeCourante(TNetBase* base, std::string_view code, TResultatParCode** resultat = nullptr,
                                   std::uint8_t mode = 0);
  static bool ModifierLibelleCourante(TNetBase* base, std::string_view libelle, TResultatParCode** resultat = nullptr,
                                      std::uint8_t mode = 0);
  static bool ModifierLibelleLongCourante(TNetBase* base, std::string_view libelleLong,
                                          TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierGenreCourante(TNetBase* base, std::uint8_t genre, TResultatParCode** resultat = nullptr,
                                    std::uint8_t mode = 0);
  static bool ModifierDepuisGEPCourante(TNetBase* base, bool depuisGEP, TResultatParCode** resultat = nullptr,
                                        std::uint8_t mode = 0);
  static bool ModifierGenreTableau(TNetBase* base, const std::vector<std::uint32_t>& ahes, std::uint8_t genre,
                                   TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierDepuisGEPTableau(TNetBase* base, const std::vector<std::uint32_t>& ahes, bool depuisGEP,
                                       TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // The academy kinds from GEP become establishment kinds.
  static bool PasserAcademieGEPEnEtablissement(TNetBase* base, TResultatParCode** resultat = nullptr,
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
  // A creation from the model; the new record current.
  static bool CreerSurModele(TNetBase* base, const TypeRelationProfAHE& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Creer(TNetBase* base, std::uint32_t professeur, std::uint32_t ahe, double duree,
                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierDuree(TNetBase* base, std::uint32_t relation, double duree, TResultatParCode** resultat = nullptr,
                            std::uint8_t mode = 0);

  // The hours of a kind, in record order.
  static std::vector<std::uint32_t> DAHE(TNetBase* base, std::uint32_t ahe);
  // Index 3 (teacher, kind): the record found current.
  static bool Chercher(TNetBase* base, std::uint32_t ahe, std::uint32_t professeur);
  // The same for the teacher table's current teacher, and that teacher's count
  // and sums: of the establishment kinds (all, from GEP, local) and of the
  // academy kinds.
  static bool ChercherDuProfesseurCourant(TNetBase* base, std::uint32_t ahe);
  static std::uint32_t NombreDuProfesseurCourant(TNetBase* base);
  static double DureeEtablissementDuProfesseurCourant(TNetBase* base);
  static double DureeEtablissementGEPDuProfesseurCourant(TNetBase* base);
  static double DureeEtablissementLocaleDuProfesseurCourant(TNetBase* base);
  static double DureeAcademieDuProfesseurCourant(TNetBase* base);
  // The teacher's hours (index 3), each made current with its kind before the
  // visitor is called; the kinds of hours of a kind, each with its teacher made
  // current (the Courante form for the current kind). A true answer stops the
  // walk and is returned; the positions are kept.
  static bool ParcourirAHEDeProfesseur(TNetBase* base, std::uint32_t professeur,
                                       const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirProfesseursDAHE(TNetBase* base, std::uint32_t ahe,
                                       const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirProfesseursDAHECourante(TNetBase* base, const std::function<bool(std::uint32_t)>& visiteur);
  // The current record's hours as hours and minutes.
  static std::string DureeCouranteEnTexte(TNetBase* base);
  static std::string DecrireCourante(TNetBase* base, std::uint64_t champs, std::string_view suffixe = {},
                                     std::int32_t retrait = 0);
  static bool SupprimerCourante(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& relations,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierDureeCourante(TNetBase* base, double duree, TResultatParCode** resultat = nullptr,
                                    std::uint8_t mode = 0);
};

}  // namespace brevanor
