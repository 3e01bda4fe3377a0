#pragma once
// The forecast structures ("STRUCTUREPRV", module 150): one line of the coming year's
// forecast for a level (0: none), a subject and its sub-subject (the subject itself when it is
// not split), a discipline, a weighting, a duration kind (0 class, 1 split class, 2 reduced
// group) and a modality (0 none, 1 to 5), with the weekly duration the level's MEF give the
// subject (days), the headcount and the numbers of classes and groups it needs. Index 3 is
// the whole key (level, subject, modality, sub-subject, discipline, duration kind, duration
// within the durations' tolerance, weighting), unique; index 4 the subject. Bases before 13
// (major version) store 44-byte records with the duration in minutes; before 12 the duration
// kind is a flag (non-zero: 1).
//
// The links that hang from a structure (discipline-structure links, structure/subject-MEF
// links) and the subject-MEF relations belong to the forecast: what the structures need of
// them is the per-base interface below; the deletion takes away the links named by their
// "Structure" field, through their array orders, when their tables are in the base.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TOptionsVerification;
class TNetBase;
class TNetGenre;
class TResultat;
class TResultatParCode;

inline constexpr std::uint32_t ModuleStructurePRV = 150;
inline constexpr std::uint32_t TailleReseauStructurePRV = 48;
// The sub-subject value that the sub-subject order reads as the structure's own subject.
inline constexpr std::uint32_t SousMatiereParDefautStructurePRV = static_cast<std::uint32_t>(-16);

struct TypeStructurePRV {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Niveau = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t SousMatiere = 0;
  std::uint32_t Discipline = 0;
  std::uint32_t Ponderation = 0;
  // Held in memory only: the duration in minutes of a record of a base before 13.
  std::uint32_t DureeMinutesAncienne = 0;
  double DureeMEF = 0;
  std::int32_t EffectifReel = 0;
  std::int32_t NombreClasses = 0;
  std::int32_t NombreGroupes = 0;
  std::uint8_t GenreDuree = 0;
  std::uint8_t Modalite = 0;
};
static_assert(sizeof(TypeStructurePRV) == 56);

extern const TGenreTable GenreStructurePRV;

// What the forecast gives the structures, installed per base (none: the checks that need it
// report nothing and change nothing, the headcounts read no relation).
struct IPrevisionStructuresPRV {
  virtual ~IPrevisionStructuresPRV() = default;
  // Some subject-MEF relation of the structure's subject has a MEF of the structure's level.
  virtual bool NiveauCoherent(TNetBase* base, std::uint32_t structure) = 0;
  // The structure's discipline-structure links match its numbers of classes and of groups;
  // the repair deletes the links beyond them or creates the missing ones.
  virtual bool RelationsDisciplineCoherentes(TNetBase* base, std::uint32_t structure) = 0;
  virtual void ReparerRelationsDiscipline(TNetBase* base, std::uint32_t structure) = 0;
  // The structure has a structure/subject-MEF link; the repair links it to the active
  // relations of its subject and modality of each MEF of its level.
  virtual bool ALienMatiereMEF(TNetBase* base, std::uint32_t structure) = 0;
  virtual void CreerLiensMatiereMEF(TNetBase* base, std::uint32_t structure) = 0;
  // Over the subject-MEF relations linked to the structure: the summed headcount of those with
  // hours of the structure's duration kind, the smallest headcount per class of their MEF, the
  // smallest headcount per group (0xFFFFFFFF when none).
  virtual std::uint32_t EffectifCalcule(TNetBase* base, std::uint32_t structure) = 0;
  virtual std::uint32_t EffectifParClasseMinimum(TNetBase* base, std::uint32_t structure) = 0;
  virtual std::uint32_t EffectifParGroupeMinimum(TNetBase* base, std::uint32_t structure) = 0;
  // The structure follows its subject's new discipline (the former one given), in the order's
  // mode (1: nothing written); an error result refuses the change.
  virtual TResultat* ReaffecterDiscipline(TNetBase* base, std::uint32_t structure, std::uint32_t ancienne,
                                          std::uint8_t mode) = 0;
  // The index 3 key that the current subject-MEF relation gives for a duration kind: the level
  // of its MEF, its subject and sub-subject, its modality, discipline and weighting and its
  // school duration of that kind; false when there is no current relation.
  virtual bool CleDeRelationMatiereMEFCourante(TNetBase* /*base*/, std::uint8_t /*genreDuree*/,
                                               TypeStructurePRV& /*cle*/) {
    return false;
  }
};
// The forecast installed for the base; nil when none.
IPrevisionStructuresPRV* PrevisionStructuresPRV(TNetBase* base);
void InstallerPrevisionStructuresPRV(TContexteApplication& contexte, std::int32_t numeroBase,
                                     IPrevisionStructuresPRV* prevision);  // not owned; nil: none

class TStructurePRV {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool Lire(TNetBase* base, std::uint32_t n, TypeStructurePRV& article);
  static bool Existe(TNetBase* base, std::uint32_t n);
  // A zeroed record but the no-discipline article.
  static TypeStructurePRV Vierge(TNetBase* base);
  // The structure of the whole key (index 3), made current; 0 (position kept) when none.
  static std::uint32_t Chercher(TNetBase* base, const TypeStructurePRV& cle);
  // The structures of a level (index 3 order), of a subject (index 4), of a sub-subject, a
  // discipline, a weighting (record order).
  static std::vector<std::uint32_t> DeNiveau(TNetBase* base, std::uint32_t niveau);
  static std::vector<std::uint32_t> DeMatiere(TNetBase* base, std::uint32_t matiere);
  static std::vector<std::uint32_t> DeSousMatiere(TNetBase* base, std::uint32_t sousMatiere);
  static std::vector<std::uint32_t> DeDiscipline(TNetBase* base, std::uint32_t discipline);
  static std::vector<std::uint32_t> DePonderation(TNetBase* base, std::uint32_t ponderation);
  // Walks of those lists, each structure made current, until the visitor answers true (then
  // true); the table's position kept.
  static bool PourChaque(TNetBase* base, const std::vector<std::uint32_t>& structures,
                         const std::function<bool(std::uint32_t)>& visiteur);
  // On the current structure, through the forecast (0xFFFFFFFF for the minimums without one).
  static std::uint32_t EffectifCalcule(TNetBase* base);
  static std::uint32_t EffectifParClasseMinimum(TNetBase* base);
  static std::uint32_t EffectifParGroupeMinimum(TNetBase* base);
  // Texts of the current structure: its duration (empty when 0), its duration kind's name, its
  // modality ("(S)" ... "(X)", empty for 0).
  static std::string DureeMEFCourante(TNetBase* base);
  static std::string GenreDureeCourant(TNetBase* base);
  static std::string ModaliteCourante(TNetBase* base);
  static std::string DecrireArticle(TNetBase* base, std::uint32_t n, std::uint64_t champs = ~0ull,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0,
                                    std::int32_t profondeur = 0, bool parIdent = false);
};

// The structure of the key the current subject-MEF relation gives for that duration kind, made
// current; 0 (position kept) when there is none or no forecast is installed.
std::uint32_t ChercherStructurePRVDeRelationMatiereMEF(TNetBase* base, std::uint8_t genreDuree);
// The structures of a level (index 3 order), each made current and given to the routine with
// the caller's display information and value, until it answers true (then true); position kept.
bool PourChaqueStructurePRVDeNiveauAvecInfos(
    TNetBase* base, std::uint32_t niveau, std::uint32_t valeur,
    const std::function<bool(std::uint32_t structure, const void* infos, std::uint32_t valeur)>& routine,
    const void* infos);
// The discipline-link check, or the subject-MEF-link check, alone over the whole table (its
// repairs as the options ask); true when it reported nothing.
bool VerifierCoherenceRelationsDisciplineStructuresPRV(TNetBase* base, TOptionsVerification* options);
bool VerifierRelationsStructureMatiereMEFStructuresPRV(TNetBase* base, TOptionsVerification* options);

// The names of the duration kinds and the texts of the modalities in dumps.
std::string TexteGenreDureeStructurePRV(std::uint32_t genre);
std::string TexteModaliteStructurePRV(std::uint32_t modalite);

// The structure that subject-MEF relation R gives for duration kind K, over the record given:
// the level of R's MEF; the mother's subject and R's own as sub-subject for a daughter, R's
// subject twice otherwise; R's discipline, weighting and modality; the hours of kind K when
// R has some (split, whole class, reduced), else kind 0 with no duration. False (record left
// as it was) when R or its MEF is missing or the MEF has no level.
bool CleStructurePRVDeRelationMatiereMEF(TNetBase* base, std::uint32_t relation, std::uint8_t genreDuree,
                                         TypeStructurePRV& cle);

// The procedures of the windows: the order built on the base's table, run, its error in the
// result place (nil: none); true on success. A creation makes the new structure current.
bool CreerStructurePRVSurModele(TNetBase* base, const TypeStructurePRV& modele, TResultatParCode** resultat = nullptr,
                                std::uint8_t mode = 0);
bool SupprimerStructurePRVCourante(TNetBase* base, bool forcer, TResultatParCode** resultat = nullptr,
                                   std::uint8_t mode = 0);
// A field order of the kind (its class name: level, subject, sub-subject, discipline,
// weighting, numbers of classes and of groups, modality) on the current structure with a
// whole-number value; the duration order with a duration (days).
bool ModifierStructurePRVCourante(TNetBase* base, std::string_view classe, std::uint32_t valeur,
                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierDureeMEFStructurePRVCourante(TNetBase* base, double duree, TResultatParCode** resultat = nullptr,
                                          std::uint8_t mode = 0);
// The creation from the current subject-MEF relation for that duration kind, mode 0; true when
// a structure was created, then current.
bool CreerStructurePRVDeRelationMatiereMEFCourante(TNetBase* base, std::uint8_t genreDuree,
                                                   TResultatParCode** resultat = nullptr);

void InitialiserStructuresPRV();

}  // namespace brevanor
