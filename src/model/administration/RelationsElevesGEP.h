#pragma once
// The GEP group memberships ("RELATIONGROUPEELEVEGEP", module 99) and GEP subject choices
// ("RELATIONMATIEREELEVEGEP", module 102) of GEP students: pure links, no default record. A
// student is in a group once (index 3: student, group; 4: group, student); a choice is unique
// by (student, rank, subject) (index 3), so one subject may be chosen at two ranks. Bases
// before 14.0.2 hold no election mode. A link goes with either end, and its checks delete it.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleRelationGroupeEleveGEP = 99;
inline constexpr std::uint32_t ModuleRelationMatiereEleveGEP = 102;

struct TypeRelationGroupeEleveGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t EleveGEP = 0;
  std::uint32_t GroupeGEP = 0;
};

struct TypeRelationMatiereEleveGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Rang = 0;
  std::uint32_t EleveGEP = 0;
  std::uint32_t MatiereGEP = 0;
  std::int32_t ModaliteDElection = 0;  // as the administration codes it
};

extern const TGenreTable GenreRelationGroupeEleveGEP;
extern const TGenreTable GenreRelationMatiereEleveGEP;
void InitialiserRelationsElevesGEP();

// A walk over links (each link's number), the record the link names at its other end made
// current in its own table before the visitor is called; the visitor may delete the link; its
// first true answer stops the walk and is returned; both tables' positions are kept.
using TVisiteurLienEleveGEP = std::function<bool(std::uint32_t lien)>;

// Accessors and procedures of the memberships. ChercherParCle leaves the link found current;
// a creation makes the new link current; the procedures hand an error out in resultat.
class TRelationGroupeEleveGEP {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool ChercherParCle(TNetBase* base, std::uint32_t eleve, std::uint32_t groupe);
  static std::uint32_t Nombre(TNetBase* base);
  // The student's memberships (index 3 order), the group's (index 4 order).
  static std::vector<std::uint32_t> ListerDeEleveGEP(TNetBase* base, std::uint32_t eleve);
  static std::vector<std::uint32_t> ListerDeGroupeGEP(TNetBase* base, std::uint32_t groupe);
  // The group's memberships, each GEP student current; the student's, each GEP group current.
  static bool PourChaqueEleveGEPDeGroupeGEP(TNetBase* base, std::uint32_t groupe, const TVisiteurLienEleveGEP& visiteur);
  static bool PourChaqueGroupeGEPDeEleveGEP(TNetBase* base, std::uint32_t eleve, const TVisiteurLienEleveGEP& visiteur);
  static bool CreerSurModele(TNetBase* base, const TypeRelationGroupeEleveGEP& modele,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool Creer(TNetBase* base, std::uint32_t eleve, std::uint32_t groupe, TResultatParCode** resultat = nullptr,
                    std::uint8_t mode = 0);
  static bool SupprimerCourante(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& liens,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
};

// Accessors and procedures of the subject choices.
class TRelationMatiereEleveGEP {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool ChercherParCle(TNetBase* base, std::uint32_t eleve, std::uint32_t rang, std::uint32_t matiere);
  // The student's choices as shown, from rank 1 up (index 3 order): a choice of rank 0 is not
  // among them. A deletion of the student takes every choice away, rank 0 included.
  static std::vector<std::uint32_t> ListerDeEleveGEP(TNetBase* base, std::uint32_t eleve);
  // The choices of the subject whose student exists, in record order.
  static std::vector<std::uint32_t> ListerDeMatiereGEP(TNetBase* base, std::uint32_t matiere);
  // The subject's choices, each GEP student current; the student's choices as shown, each GEP
  // subject current.
  static bool PourChaqueEleveGEPDeMatiereGEP(TNetBase* base, std::uint32_t matiere,
                                             const TVisiteurLienEleveGEP& visiteur);
  static bool PourChaqueDeEleveGEP(TNetBase* base, std::uint32_t eleve, const TVisiteurLienEleveGEP& visiteur);
  static bool CreerSurModele(TNetBase* base, const TypeRelationMatiereEleveGEP& modele,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool Creer(TNetBase* base, std::uint32_t rang, std::uint32_t eleve, std::uint32_t matiere,
                    std::int32_t modaliteDElection, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerCourante(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& liens,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierMatiereGEPTableau(TNetBase* base, const std::vector<std::uint32_t>& liens, std::uint32_t matiere,
                                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
};

}  // namespace brevanor
