#pragma once
// GEP teachers ("PROFESSEURGEP", module 74): the individuals of the administration's staff data,
// one record per individual and establishment (required), unique by (establishment,
// NumeroIndividu). Bases before 11 hold no establishment (the main one then), before 11.0.2.0 no
// resource type, before 11.0.5.0 no function. Deleting a GEP teacher leaves its divisions without
// principal teacher, deletes its GEP services and, when asked, its links to the base's teachers.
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

  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t professeur);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  // Index 3 with the texts cut to 30 and 16; the record found current.
  static bool ChercherParNom(TNetBase* base, std::uint32_t etablissement, std::string_view nom,
                             std::string_view prenom);
  // The GEP teachers of the establishment with exactly that name and first
  // name, consecutive in index 3 from the one the search finds; 0 when it finds
  // none. The position is kept.
  static std::uint32_t NombreHomonymes(TNetBase* base, std::uint32_t etablissement, std::string_view nom,
                                       std::string_view prenom);
  static std::vector<std::uint32_t> DeDisciplineGEP(TNetBase* base, std::uint32_t discipline);
  static std::vector<std::uint32_t> DEtablissement(TNetBase* base, std::uint32_t etablissement);
  // The establishment's GEP teachers in (name, first name) order, or the
  // discipline's in record order, each made current (the visitor may delete
  // it); a true answer stops the walk and is returned; the position is kept.
  static bool ParcourirDEtablissement(TNetBase* base, std::uint32_t etablissement,
                                      const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirDeDisciplineGEP(TNetBase* base, std::uint32_t discipline,
                                       const std::function<bool(std::uint32_t)>& visiteur);
  static std::string GetNom(TNetBase* base, std::uint32_t professeur);
  static std::string GetPrenom(TNetBase* base, std::uint32_t professeur);
  static std::string GetFonction(TNetBase* base, std::uint32_t professeur);
  // "epp" for 0, "local" for 1, empty otherwise or when missing.
  static std::string TypeRessourceEnTexte(TNetBase* base, std::uint32_t professeur);
  // The current GEP teacher's fields as text: sex as a decimal number, the
  // processed flag as the translated true or false, the establishment's name.
  static std::string GetNumeroIndividuCourant(TNetBase* base);
  static std::string GetNomCourant(TNetBase* base);
  static std::string GetPrenomCourant(TNetBase* base);
  static std::string GetFonctionCourant(TNetBase* base);
  static std::string AbreviationCourant(TNetBase* base);
  static std::string SexeCourantEnTexte(TNetBase* base);
  static std::string TraiteCourantEnTexte(TNetBase* base);
  static std::string EtablissementCourantEnTexte(TNetBase* base);
  static std::string TypeRessourceCourantEnTexte(TNetBase* base);
  static std::string Decrire(TNetBase* base, std::uint32_t professeur, std::uint64_t champs,
                             std::string_view suffixe = {}, std::int32_t retrait = 0, std::int32_t profondeur = 0,
                             bool parIdent = false);

  static bool CreerSurModele(TNetBase* base, const TypeProfesseurGEP& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, std::uint32_t professeur, bool deleteRelationsGEP,
                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierDisciplineGEP(TNetBase* base, std::uint32_t professeur, std::uint32_t discipline,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierEtablissement(TNetBase* base, std::uint32_t professeur, std::uint32_t etablissement,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierTraite(TNetBase* base, std::uint32_t professeur, bool traite,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& professeurs, bool deleteRelationsGEP,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierTraiteTableau(TNetBase* base, const std::vector<std::uint32_t>& professeurs, bool traite,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // The same procedures on the current GEP teacher (none: 3 with 0).
  static bool SupprimerCourant(TNetBase* base, bool deleteRelationsGEP, TResultatParCode** resultat = nullptr,
                               std::uint8_t mode = 0);
  static bool ModifierDisciplineGEPCourant(TNetBase* base, std::uint32_t discipline,
                                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierTraiteCourant(TNetBase* base, bool traite, TResultatParCode** resultat = nullptr,
                                    std::uint8_t mode = 0);
  static bool ModifierEtablissementCourant(TNetBase* base, std::uint32_t etablissement,
                                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
};

}  // namespace brevanor
