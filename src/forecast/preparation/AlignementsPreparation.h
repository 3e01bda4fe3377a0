#pragma once
// The alignment grid of the preparation services of chosen classes, and the procedures that
// change alignments and teachers from it: teachers given to a service (a service without
// subject alignment gets alignments of its own, one per duration kind, split hours first),
// an alignment built from the rows of the alignment dialog, and the alignments of classes
// dissolved. Each procedure is one transaction of the base: the first refused order rolls it
// back whole and is handed to `resultat` (nil: freed); true on success.
#include <cstdint>
#include <map>
#include <vector>

namespace brevanor {

class TNetBase;
class TResultatParCode;
struct TypeServicePrevisionnel;
struct TypeCoursPrevisionnel;

// A service the grid shows: switched on, with a subject and hours, and not a father that has
// children (its children are shown instead).
bool ServiceDansGrilleAlignement(const TypeServicePrevisionnel& service);
// The teachers of a service: those of its subject alignment when it has one, else its own
// teacher (none when 0).
std::vector<std::uint32_t> ProfesseursDuServicePreparation(TNetBase* base, std::uint32_t service);

// One subject of the grid: the services of each class in this subject (in class order, one
// cell per class even when empty) and, beside each service, its alignment's colour
// (CouleurAucuneAlignementPrevisionnel when it is not aligned).
struct TLigneGrilleAlignement {
  std::uint32_t Matiere = 0;
  std::int32_t RangSousFamille = -1;
  std::uint32_t RangMatiere = 0;
  std::vector<std::vector<std::uint32_t>> Cellules;
  std::vector<std::vector<std::uint32_t>> Couleurs;
};
struct TGrilleAlignement {
  std::vector<std::uint32_t> Classes;
  // In the order of (sub-family rank, subject display rank).
  std::vector<TLigneGrilleAlignement> Lignes;
  // The teachers of every service shown.
  std::map<std::uint32_t, std::vector<std::uint32_t>> Professeurs;
};
// The grid of the classes (class numbers, in the order shown); a missing class is skipped.
// With a subject family (0: none, the subjects by label), the subjects go by the rank of their
// sub-family in it first (those in none of its sub-families first).
TGrilleAlignement ConstruireTableAlignement(TNetBase* base, const std::vector<std::uint32_t>& classes,
                                            std::uint32_t familleTri = 0);
// Every service of every cell, sorted, without repeats.
std::vector<std::uint32_t> ServicesDeLaGrille(const TGrilleAlignement& grille);

// The subject every service has, else the "none" subject.
std::uint32_t MatiereCommuneDesServices(TNetBase* base, const std::vector<std::uint32_t>& services);

// The service gets exactly these teachers. An aligned service shares them with its subject
// alignment; a service without one gets an alignment of its own per duration kind it has
// (split, whole class, reduced), its course moved onto the alignment (or one course per
// alignment when it had several kinds). A service whose last teacher goes keeps its subject
// alignment and its course.
bool AffecterProfesseursAuService(TNetBase* base, std::uint32_t service, const std::vector<std::uint32_t>& professeurs,
                                  TResultatParCode** resultat = nullptr);
// Every service of the list loses its teachers, as one transaction.
bool EnleverProfesseursDesServices(TNetBase* base, const std::vector<std::uint32_t>& services,
                                   TResultatParCode** resultat = nullptr);
// Several services given their sets of teachers, as one transaction (the teacher dialog's
// validation).
bool AffecterProfesseursAuxServices(TNetBase* base,
                                    const std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>>& affectations,
                                    TResultatParCode** resultat = nullptr);

// One row of the alignment dialog: a selected service, kept in the alignment unless the user
// removed it.
struct TLigneDialogueAlignement {
  std::uint32_t Service = 0;
  bool Gardee = true;
};
// The alignment the dialog validates: the former alignments of the selected services and the
// courses of the kept services go; with fewer than two kept rows every row's service gets its
// own course copied from the model; otherwise one alignment per duration kind of the first
// kept service (split, reduced, whole class) of the chosen subject and colour, each kept
// service (or its child of that kind) in a subject alignment of its subject with the teachers
// shown for that subject, and the alignment's course from the model. A split alignment of
// services that have other hours too is dissolved at the end (the halves stay each class's
// own).
bool ConstruireAlignementDepuisDialogue(TNetBase* base, const std::vector<TLigneDialogueAlignement>& lignes,
                                        std::uint32_t matiere, std::uint32_t couleur,
                                        const TypeCoursPrevisionnel& modele,
                                        const std::vector<std::uint32_t>& anciensAlignements,
                                        const std::map<std::uint32_t, std::vector<std::uint32_t>>& professeursParMatiere,
                                        TResultatParCode** resultat = nullptr);

// The alignments of every aligned service of the classes dissolved, as one transaction.
bool SupprimerAlignementsDesClasses(TNetBase* base, const std::vector<std::uint32_t>& classes,
                                    TResultatParCode** resultat = nullptr);

}  // namespace brevanor
