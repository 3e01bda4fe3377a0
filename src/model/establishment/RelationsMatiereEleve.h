#pragma once
// The students' subject options ("RELATIONMATIEREELEVE", module 101): each record puts a
// subject at a rank (Ordre) of a student's ranked list of options for a year kind (0 or 1),
// with the modality of election of the subject (0 when none). A subject occurs once in a
// student's list of a year kind (index 3: year kind, student, subject). Index 4 is (year
// kind, student, rank), index 5 (year kind, subject, student). The kind has no default
// record. A base before 14 (its major version) reads 16-byte records: year kind and modality
// 0.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"
#include "model/orders/OrdresDB.h"
#include "model/reference/classparts/OrdresAbstraits.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleRelationMatiereEleve = 101;
inline constexpr std::uint32_t TailleReseauRelationMatiereEleve = 20;
// A student's list of a year kind holds at most this many ranks.
inline constexpr std::uint32_t RangMaximumMatiereEleve = 12;
// The set of every year kind (bit k: year kind k).
inline constexpr std::uint8_t TousGenresAnnee = 0x3;

struct TypeRelationMatiereEleve {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Eleve = 0;
  std::int32_t Ordre = 0;
  std::uint8_t GenreAnnee = 0;
  std::uint8_t ModaliteDElection = 0;
};

extern const TGenreTable GenreRelationMatiereEleve;

// The creation of one option per student of an array (the same subject, rank, year kind and
// modality), run in its own mode and all or nothing: the first creation refused ends it with
// that refusal and nothing stays. Its request carries the subject's ident, the students'
// idents and the rank after the published _GenreAnnee and _ModaliteDElection; its response
// the created relations' idents (read back as numbers).
class TOrdreCreerRelationsMatiereTableauEleves : public TOrdreDBReseauModal {
  BV_CLASSE(TOrdreCreerRelationsMatiereTableauEleves)

 public:
  TOrdreCreerRelationsMatiereTableauEleves() = default;
  TOrdreCreerRelationsMatiereTableauEleves(TNetQo* table, std::uint8_t mode, std::uint32_t matiere,
                                           std::vector<std::uint32_t> eleves, std::int32_t ordre,
                                           std::uint8_t genreAnnee, std::uint8_t modalite);
  void Construire() override;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  TResultat* Traiter() override;

  std::uint32_t Matiere = 0;
  std::vector<std::uint32_t> Eleves;
  std::int32_t Ordre = 0;
  // The relation created for each student, at its position (0 before it is created).
  std::vector<std::uint32_t> Creees;

 private:
  std::uint8_t GenreAnneeInitial = 0, ModaliteInitiale = 0;
};

class TRelationMatiereEleve {
 public:
  static TNetGenre* Table(TNetBase* base);
  // Relation N into the record; false when it does not exist.
  static bool Lire(TNetBase* base, std::uint32_t n, TypeRelationMatiereEleve& article);
  // The relation (year kind, student, subject), made current; 0 (position kept) when none.
  static std::uint32_t Chercher(TNetBase* base, std::uint8_t genreAnnee, std::uint32_t eleve, std::uint32_t matiere);
  // The relation at that rank of the student's list, made current; 0 (position kept) when none.
  static std::uint32_t ChercherParOrdre(TNetBase* base, std::uint8_t genreAnnee, std::uint32_t eleve,
                                        std::int32_t ordre);
  // Whether the relation exists; the table's position kept.
  static bool Existe(TNetBase* base, std::uint32_t eleve, std::uint32_t matiere, std::uint8_t genreAnnee);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static std::uint32_t IdentDe(TNetBase* base, std::uint32_t n);
  // The student's (or the subject's) relations of the year kinds of the set (bit k: kind k),
  // each year kind in increasing order, then by increasing rank (the students in increasing
  // number for a subject).
  static std::vector<std::uint32_t> RelationsDEleve(TNetBase* base, std::uint32_t eleve,
                                                    std::uint8_t genres = TousGenresAnnee);
  static std::vector<std::uint32_t> RelationsDeMatiere(TNetBase* base, std::uint32_t matiere,
                                                       std::uint8_t genres = TousGenresAnnee);
  static std::uint32_t NombreDEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t genres = TousGenresAnnee);
  // The walks in the same order, the relation made current and its subject (its student) too,
  // until the visitor answers true (then true); the positions of both tables kept.
  static bool PourChaqueDEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t genres,
                               const std::function<bool(std::uint32_t)>& visiteur);
  static bool PourChaqueDeMatiere(TNetBase* base, std::uint32_t matiere, std::uint8_t genres,
                                  const std::function<bool(std::uint32_t)>& visiteur);
  // Rank → subject of the student's list of the year kind.
  static std::map<std::int32_t, std::uint32_t> MatieresParOrdre(TNetBase* base, std::uint32_t eleve,
                                                                std::uint8_t genreAnnee);
  // The code of the current relation's subject.
  static std::string CodeMatiereCourante(TNetBase* base);
  static std::string DecrireArticle(TNetBase* base, std::uint32_t n, std::uint64_t champs = ~0ull,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0,
                                    std::int32_t profondeur = 0, bool parIdent = false);
};

// The window procedures (current base given; the result place nil: none; the mode handed to
// the order). A created relation becomes current.
bool CreerRelationMatiereEleveSurModele(TNetBase* base, const TypeRelationMatiereEleve& modele,
                                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool CreerRelationMatiereEleve(TNetBase* base, std::uint32_t matiere, std::uint32_t eleve, std::int32_t ordre,
                               std::uint8_t genreAnnee, std::uint8_t modalite, TResultatParCode** resultat = nullptr,
                               std::uint8_t mode = 0);
// The relations created are left in creees when given.
bool CreerRelationsMatiereTableauEleves(TNetBase* base, std::uint32_t matiere, const std::vector<std::uint32_t>& eleves,
                                        std::int32_t ordre, std::uint8_t genreAnnee, std::uint8_t modalite,
                                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0,
                                        std::vector<std::uint32_t>* creees = nullptr);
bool SupprimerRelationMatiereEleveCourante(TNetBase* base, bool forcer, TResultatParCode** resultat = nullptr,
                                           std::uint8_t mode = 0);
bool SupprimerTableauDeRelationsMatiereEleve(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierMatiereRelationMatiereEleveCourante(TNetBase* base, std::uint32_t matiere, std::uint8_t modalite,
                                                 TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierMatiereTableauRelationsMatiereEleve(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                                 std::uint32_t matiere, std::uint8_t modalite,
                                                 TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierOrdreTableauRelationsMatiereEleve(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                               std::int32_t ordre, TResultatParCode** resultat = nullptr,
                                               std::uint8_t mode = 0);
// Puts the subject at that rank of the student's list of the year kind, the subjects from
// that rank on pushed one rank down. Checked first, nothing changed on a refusal: the subject
// already in that list (37, that relation), a push beyond rank 12 (5, none); then the changes
// run as one step (all or nothing).
bool InsererMatiereEleveAuRang(TNetBase* base, std::uint32_t matiere, std::uint32_t eleve, std::int32_t ordre,
                               std::uint8_t genreAnnee, std::uint8_t modalite, TResultatParCode** resultat = nullptr,
                               std::uint8_t mode = 0);

void InitialiserRelationsMatiereEleve();

// The abstract orders of the options: class name, order base and published parameters.
std::span<const TOrdreAbstrait> OrdresAbstraitsRelationsMatiereEleve();

}  // namespace brevanor
