#pragma once
// The links of the GEP subjects: a subject of the base to a GEP subject
// ("RELATIONMATIEREMATIEREGEP", module 103; key (subject, GEP subject), with a
// copy of the GEP subject's code and matricule), and a GEP subject to a GEP MEF
// under an election mode with its hours ("RELATIONMATIEREMEFGEP", module 105;
// key (GEP subject, MEF, election mode)). Deleting a subject or a GEP MEF
// deletes its links; deleting a GEP subject deletes its MEF links, and its
// subject links when asked.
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

inline constexpr std::uint32_t ModuleRelationMatiereMatiereGEP = 103;
inline constexpr std::uint32_t ModuleRelationMatiereMEFGEP = 105;
inline constexpr std::uint32_t TailleReseauRelationMatiereMatiereGEP = 28;
inline constexpr std::uint32_t TailleReseauRelationMatiereMEFGEP = 32;

struct TypeRelationMatiereMatiereGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t MatiereGEP = 0;
  TTexteCourt<6> CodeMatiereGEP;
  TTexteCourt<6> MatriculeMatiereGEP;
};

// Election modes: 0 none, 1 "Sans", 2 "Obligatoire", 3 "Facultative", 4
// "Normale", 5 "Extra".
struct TypeRelationMatiereMEFGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t MatiereGEP = 0;
  std::uint32_t MEFGEP = 0;
  std::uint32_t DureeService = 0;  // half grid steps, 0: not given
  std::uint32_t DureeMinimum = 0;
  std::uint32_t DureeMaximum = 0;
  std::uint32_t DureeDedoublee = 0;
  std::uint8_t ModaliteDElection = 0;
};

// The name of an election mode: long ("SansModalite", "Sans", "Obligatoire",
// "Facultative", "Normale", "Extra"; "??" beyond) or short ("", "S", "O", "F",
// "N", "X"; "?" beyond).
std::string TexteModaliteDElection(std::uint32_t modalite, bool court = false);

extern const TGenreTable GenreRelationMatiereMatiereGEP;
extern const TGenreTable GenreRelationMatiereMEFGEP;
void InitialiserRelationsMatieresGEP();

class TRelationMatiereMatiereGEP {
 public:
  static TNetGenre *Table(TNetBase *base);
  // The link of (subject, GEP subject) made current; false when none.
  static bool Chercher(TNetBase *base, std::uint32_t matiere, std::uint32_t matiereGEP);
  // The first GEP subject linked to the subject (index 3 order) of the GEP
  // establishment; 0.
  static std::uint32_t MatiereGEPDeMatiere(TNetBase *base, std::uint32_t matiere, std::uint32_t etablissement);
  // The linked subject whose label, blanks around it ignored, is exactly the
  // GEP subject's code (blanks ignored too), else the first linked subject
  // (index 4 order); 0 when none.
  static std::uint32_t MatiereDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP);
  static std::vector<std::uint32_t> RelationsDeMatiere(TNetBase *base, std::uint32_t matiere);
  static std::vector<std::uint32_t> RelationsDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP);
  static std::uint32_t NombreMatieresGEPDeMatiere(TNetBase *base, std::uint32_t matiere);
  static std::uint32_t NombreRelationsDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP);
  // The subject's links whose GEP subject no longer exists.
  static std::vector<std::uint32_t> RelationsOrphelinesDeMatiere(TNetBase *base, std::uint32_t matiere);
  // The link of the subject with its GEP subject of the establishment
  // (MatiereGEPDeMatiere) made current; false when there is none.
  static bool ChercherMatiereEtablissement(TNetBase *base, std::uint32_t matiere, std::uint32_t etablissement);
  // The subject table positioned on MatiereDeMatiereGEP; false when none.
  static bool ChercherMatiereDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP);
  // Walks of the links of a subject (index 3) or of a GEP subject (index 4),
  // each link made current (the visitor may delete it); the Matieres forms also
  // position the other end's table. A true answer stops the walk and is
  // returned; the positions are kept. The Courant forms take the subject
  // table's, respectively the GEP subject table's, current record.
  static bool ParcourirRelationsDeMatiere(TNetBase *base, std::uint32_t matiere,
                                          const std::function<bool(std::uint32_t)> &visiteur);
  static bool ParcourirRelationsDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP,
                                             const std::function<bool(std::uint32_t)> &visiteur);
  static bool ParcourirRelationsDeMatiereCourante(TNetBase *base, const std::function<bool(std::uint32_t)> &visiteur);
  static bool ParcourirMatieresGEPDeMatiere(TNetBase *base, std::uint32_t matiere,
                                            const std::function<bool(std::uint32_t)> &visiteur);
  static bool ParcourirMatieresDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP,
                                            const std::function<bool(std::uint32_t)> &visiteur);
  static bool ParcourirMatieresDeMatiereGEPCourante(TNetBase *base,
                                                    const std::function<bool(std::uint32_t)> &visiteur);
  static std::string DecrireCourant(TNetBase *base, std::uint64_t champs, std::string_view suffixe = {},
                                    std::int32_t retrait = 0);
  static bool SupprimerCourante(TNetBase *base, TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);

  static bool CreerSurModele(TNetBase *base, const TypeRelationMatiereMatiereGEP &modele,
                             TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
  static bool Creer(TNetBase *base, std::uint32_t matiere, std::uint32_t matiereGEP, std::string_view code,
                    std::string_view matricule, TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase *base, const std::vector<std::uint32_t> &relations,
                               TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
};

class TRelationMatiereMEFGEP {
 public:
  static TNetGenre *Table(TNetBase *base);
  static bool Chercher(TNetBase *base, std::uint32_t matiereGEP, std::uint32_t mef, std::uint8_t modalite);
  // The election mode of the first link of (GEP subject, MEF) from mode 2
  // (apresSans) or 0; 0.
  static std::uint8_t PremiereModalite(TNetBase *base, std::uint32_t matiereGEP, std::uint32_t mef, bool apresSans);
  static std::uint32_t Nombre(TNetBase *base);
  static std::vector<std::uint32_t> ListeDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP);
  static std::vector<std::uint32_t> ListeDeMEF(TNetBase *base, std::uint32_t mef);
  static bool LireArticle(TNetBase *base, std::uint32_t relation, TypeRelationMatiereMEFGEP &article);
  // The links whose GEP subject exists and is of the establishment.
  static std::uint32_t NombreDEtablissement(TNetBase *base, std::uint32_t etablissement);
  // Walks of the links of a GEP subject (index 3; the GEP MEF table positioned
  // on each link's MEF) or of a GEP MEF (index 4; the GEP subject table
  // positioned on each link's GEP subject), as the subject links' walks.
  static bool ParcourirDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP,
                                    const std::function<bool(std::uint32_t)> &visiteur);
  static bool ParcourirDeMEF(TNetBase *base, std::uint32_t mef, const std::function<bool(std::uint32_t)> &visiteur);
  // The MEF links of each distinct GEP subject linked to the subject table's
  // current subject, GEP subjects in increasing number.
  static bool ParcourirDeMatiereCourante(TNetBase *base, const std::function<bool(std::uint32_t)> &visiteur);
  static std::string DecrireCourant(TNetBase *base, std::uint64_t champs, std::string_view suffixe = {},
                                    std::int32_t retrait = 0);

  static bool CreerSurModele(TNetBase *base, const TypeRelationMatiereMEFGEP &modele,
                             TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
  static bool Creer(TNetBase *base, std::uint32_t matiereGEP, std::uint32_t mef, std::uint8_t modalite,
                    TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase *base, const std::vector<std::uint32_t> &relations,
                               TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierMatiereTableau(TNetBase *base, const std::vector<std::uint32_t> &relations,
                                     std::uint32_t matiereGEP, TResultatParCode **resultat = nullptr,
                                     std::uint8_t mode = 0);
  static bool ModifierDureeService(TNetBase *base, std::uint32_t relation, std::uint32_t duree,
                                   TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
  // The same procedures on the table's current link (none: 3 with 0).
  static bool SupprimerCourante(TNetBase *base, TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierDureeServiceCourante(TNetBase *base, std::uint32_t duree, TResultatParCode **resultat = nullptr,
                                           std::uint8_t mode = 0);
  static bool ModifierDureeMinimumCourante(TNetBase *base, std::uint32_t duree, TResultatParCode **resultat = nullptr,
                                           std::uint8_t mode = 0);
  static bool ModifierDureeMaximumCourante(TNetBase *base, std::uint32_t duree, TResultatParCode **resultat = nullptr,
                                           std::uint8_t mode = 0);
  static bool ModifierDureeDedoubleeCourante(TNetBase *base, std::uint32_t duree,
                                             TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
};

}  // namespace brevanor
