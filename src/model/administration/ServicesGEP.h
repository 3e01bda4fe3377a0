#pragma once
// GEP services ("SERVICEGEP", module 139): for one GEP establishment, a GEP subject taught
// under a GEP modality and an election mode to a GEP division or, when TypeGroupe is set, a GEP
// group (one reference field whose kind TypeGroupe chooses), optionally by a GEP teacher and in
// a GEP discipline (0: none), with four hour counts in half grid steps. Index 4 (establishment,
// teacher, TypeGroupe, group or division, subject, modality, election mode) and index 5
// (establishment, matricule) are unique. Bases before 11.0 hold no establishment: their
// services go to the main establishment once read. Deleting a service deletes its course links.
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

inline constexpr std::uint32_t ModuleServiceGEP = 139;
inline constexpr std::uint32_t TailleReseauServiceGEP = 68;
inline constexpr std::uint32_t LargeurMatriculeServiceGEP = 5;
inline constexpr std::uint32_t LargeurNumeroAgentServiceGEP = 10;

struct TypeServiceGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t TypeGroupe = 0;  // 1: a GEP group, 0: a GEP division
  TTexteCourt<LargeurMatriculeServiceGEP> Matricule;
  TTexteCourt<LargeurNumeroAgentServiceGEP> NumeroAgent;
  std::uint32_t ModaliteGEP = 0;
  std::uint32_t MatiereGEP = 0;
  std::uint32_t ProfesseurGEP = 0;  // 0: none
  std::uint32_t GroupeOuDivision = 0;
  std::uint32_t DisciplineGEP = 0;  // 0: none
  std::uint32_t DureeEnseignee = 0;
  std::uint32_t DureeEnseignementGroupe = 0;
  std::uint32_t DureeCoursPlaces = 0;
  std::uint32_t DureePonderee = 0;
  std::uint8_t ModaliteDElection = 0;
  std::uint8_t Traite = 0;
  std::uint32_t Etablissement = 0;
  // Working field: the bound of the older layout read, until the after-read step.
  std::uint32_t FormeLue = 0;
};

extern const TGenreTable GenreServiceGEP;
void InitialiserServicesGEP();

class TServiceGEP {
 public:
  static TNetGenre* Table(TNetBase* base);
  // Zero, but the main establishment.
  static TypeServiceGEP InitialiserArticle(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t service);
  static bool LireArticle(TNetBase* base, std::uint32_t service, TypeServiceGEP& article);
  static std::uint32_t Nombre(TNetBase* base);
  static std::vector<std::uint32_t> DeMatiereGEP(TNetBase* base, std::uint32_t matiere);
  static std::vector<std::uint32_t> DeProfesseurGEP(TNetBase* base, std::uint32_t professeur);
  static std::vector<std::uint32_t> DeDivisionGEP(TNetBase* base, std::uint32_t division);
  static std::vector<std::uint32_t> DeGroupeGEP(TNetBase* base, std::uint32_t groupe);
  // The services of the GEP subject under that election mode given to the division (index 3
  // order), then to each GEP group of each part of the division; a true answer of the visitor
  // stops the walk (the answer). The tables' positions are kept.
  static bool ParcourirDeMatiereEtDivision(TNetBase* base, std::uint32_t matiere, std::uint8_t modalite,
                                           std::uint32_t division, const std::function<bool(std::uint32_t)>& visiteur);

  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t service);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // Searches leaving the service found current: by ident, by the key of index
  // 4, by (establishment, matricule cut to 5) on index 5.
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  static bool Chercher(TNetBase* base, std::uint32_t etablissement, std::uint32_t professeur, std::uint8_t typeGroupe,
                       std::uint8_t modalite, std::uint32_t modaliteGEP, std::uint32_t matiere,
                       std::uint32_t groupeOuDivision);
  static bool ChercherParMatricule(TNetBase* base, std::uint32_t etablissement, std::string_view matricule);
  static std::string GetNumeroAgentCourant(TNetBase* base);
  static std::vector<std::uint32_t> DeModaliteGEP(TNetBase* base, std::uint32_t modalite);
  static std::vector<std::uint32_t> DeDisciplineGEP(TNetBase* base, std::uint32_t discipline);
  static std::vector<std::uint32_t> DEtablissement(TNetBase* base, std::uint32_t etablissement);
  // Walks of the services of a GEP subject (index 3), of an establishment
  // (index 4), of a GEP teacher, GEP modality, GEP group, GEP division or GEP
  // discipline (record order), each made current (the visitor may delete it);
  // a true answer stops the walk and is returned; the position is kept.
  static bool ParcourirDeMatiereGEP(TNetBase* base, std::uint32_t matiere,
                                    const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirDEtablissement(TNetBase* base, std::uint32_t etablissement,
                                      const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirDeProfesseurGEP(TNetBase* base, std::uint32_t professeur,
                                       const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirDeModaliteGEP(TNetBase* base, std::uint32_t modalite,
                                     const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirDeGroupeGEP(TNetBase* base, std::uint32_t groupe,
                                   const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirDeDivisionGEP(TNetBase* base, std::uint32_t division,
                                     const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirDeDisciplineGEP(TNetBase* base, std::uint32_t discipline,
                                       const std::function<bool(std::uint32_t)>& visiteur);
  static std::string Decrire(TNetBase* base, std::uint32_t service, std::uint64_t champs,
                             std::string_view suffixe = {}, std::int32_t retrait = 0);
  static std::string DecrireCourant(TNetBase* base, std::uint64_t champs, std::string_view suffixe = {},
                                    std::int32_t retrait = 0);

  static bool CreerSurModele(TNetBase* base, const TypeServiceGEP& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, std::uint32_t service, TResultatParCode** resultat = nullptr,
                        std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& services,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // The reference orders: a value that names nothing (0 allowed but for the establishment) 11.
  static bool ModifierMatiereGEP(TNetBase* base, std::uint32_t service, std::uint32_t matiere,
                                 TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierProfesseurGEP(TNetBase* base, std::uint32_t service, std::uint32_t professeur,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierDisciplineGEP(TNetBase* base, std::uint32_t service, std::uint32_t discipline,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierEtablissement(TNetBase* base, std::uint32_t service, std::uint32_t etablissement,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // The same procedures on the current service (none: 3 with 0), and the
  // array changes.
  static bool SupprimerCourant(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierProfesseurGEPCourant(TNetBase* base, std::uint32_t professeur,
                                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierDisciplineGEPCourant(TNetBase* base, std::uint32_t discipline,
                                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierTraiteCourant(TNetBase* base, bool traite, TResultatParCode** resultat = nullptr,
                                    std::uint8_t mode = 0);
  static bool ModifierEtablissementCourant(TNetBase* base, std::uint32_t etablissement,
                                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierMatiereGEPTableau(TNetBase* base, const std::vector<std::uint32_t>& services,
                                        std::uint32_t matiere, TResultatParCode** resultat = nullptr,
                                        std::uint8_t mode = 0);
  static bool ModifierProfesseurGEPTableau(TNetBase* base, const std::vector<std::uint32_t>& services,
                                           std::uint32_t professeur, TResultatParCode** resultat = nullptr,
                                           std::uint8_t mode = 0);
};

}  // namespace brevanor
