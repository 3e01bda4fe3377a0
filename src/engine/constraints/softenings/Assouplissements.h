#pragma once
// Softenings: how far one kind of course constraint may be bent for one family of resources
// when the resolver may soften constraints. A softening works on the week tallies the
// violation manager keeps: it measures a tally against the constraint's own limit (the excess
// counters), takes off the allowed extra (its threshold) and says whether what is left is
// acceptable; it also tells how many violations of its kind a resource may carry. The seven
// kinds share one class and differ only by their declaration (parameters, evaluation and
// threshold); the softening set of a base holds the eleven standard softenings, read from and
// written into the softening block of the base's settings. Every change of a softening's
// state runs one of the softening orders when the set belongs to a base.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/softenings/TypesViolations.h"

namespace brevanor {

class ISourceCours;
class ISourceContraintes;
class ISourceMatieresMoteur;
struct IPoidsMatieres;
struct TContrainteMatiereMoteur;
class TContexteApplication;
class TJeuDAssouplissements;
class TValeursIntermediaires;
class TViolable;
struct TParametresGrilleMoteur;

// The subject-resource softening relations of a base: whether (diagnostic, genre, resource,
// subject) is allowed to be softened.
struct IRelationsAssouplissement {
  virtual ~IRelationsAssouplissement() = default;
  virtual bool ExisteRelationAssouplissement(std::uint8_t diagnostic, std::uint8_t genre, std::uint32_t ressource,
                                             std::uint32_t matiere) = 0;
};

// What the softenings and the potential violations read: the courses and resources, the grid
// and school parameters, the resources' constraint settings, the subject constraints of classes,
// the subject-resource relations and the subject weights (each may be missing: its figures
// read as zero).
struct TSourceAssouplissements {
  ISourceCours* Source = nullptr;
  const TParametresGrilleMoteur* Parametres = nullptr;
  ISourceContraintes* Contraintes = nullptr;
  ISourceMatieresMoteur* Matieres = nullptr;
  IRelationsAssouplissement* Relations = nullptr;
  IPoidsMatieres* Poids = nullptr;
};

// The subject constraint an identity names, found among its class's (the identity's, or a
// part's class); false when there is none.
bool ContrainteMatiereDeIdentite(const TSourceAssouplissements& source, const TypeIdentiteViolation& identite,
                                 TContrainteMatiereMoteur& contrainte);

class TAssouplissement;

// The families of softenings.
enum class FamilleAssouplissement : std::uint8_t { MaxHoraireRessource, PoidsPedagogiques, Matieres, PLG, JEG, DJT };

// The declaration of a kind of softening: its class name, its family, whether it derives from
// the single-threshold softening, its number of thresholds (two: morning and afternoon), its
// standard threshold, whether a class part is evaluated as its class, its evaluation and its
// threshold.
struct TDeclarationAssouplissement {
  const char* Classe = nullptr;
  FamilleAssouplissement Famille = FamilleAssouplissement::MaxHoraireRessource;
  bool SeuilSimple = false;
  std::uint8_t NombreSeuils = 1;
  std::int8_t SeuilStandard = 1;
  bool PartieCommeClasse = false;
  TypeEvaluationAssouplissement (*Evaluer)(const TAssouplissement& a, const TypeIdentiteViolation& identite,
                                           const TypeCumulSemaine& cumul) = nullptr;
  void (*AppliquerSeuil)(const TAssouplissement& a, TypeEvaluationAssouplissement& evaluation) = nullptr;
};

// The declarations of the six concrete kinds of the standard set.
const TDeclarationAssouplissement& DeclarationAssouplissement(FamilleAssouplissement famille);

class TAssouplissement {
 public:
  TAssouplissement(const TDeclarationAssouplissement& declaration, std::uint8_t diagnostic, TMotSemaines semaines,
                   std::uint8_t genres);

  const TDeclarationAssouplissement& Declaration() const { return *Genre; }
  FamilleAssouplissement Famille() const { return Genre->Famille; }
  std::uint8_t Diagnostic() const { return DiagnosticSouple; }
  std::uint8_t GenresRessources() const { return Genres; }
  TMotSemaines Semaines() const { return SemainesSouples; }
  bool Actif() const { return EstActif; }
  std::uint8_t NbViolationsAutoriseesParRessource() const { return Autorisees; }
  // SeuilPlus (i = 0) or, for the worked half-days, SeuilPlusMatin (0) and SeuilPlusApresMidi (1).
  std::int8_t Seuil(std::size_t i = 0) const { return Seuils[i & 1]; }
  // The lowest genre 0 to 4 of the families (0 when none), as the stored entry carries it.
  std::uint8_t GenreStocke() const;
  // The lowest genre 0 to 7 (1 when none), as the orders carry it.
  std::uint8_t GenreOrdre() const;
  TJeuDAssouplissements* Jeu() const { return JeuProprietaire; }

  // The kind's parameters in 5 bytes (cleared, then its thresholds); read from 5 bytes.
  void EcrireParametres(std::span<std::uint8_t, 5> bloc) const;
  void LireParametres(std::span<const std::uint8_t, 5> bloc);
  // The standard threshold when forced or when the threshold is 0 (both, for the half-days),
  // through the threshold order.
  void AppliquerValeursStandards(bool forcer);
  // The tally measured against the constraint's own limit, no threshold.
  TypeEvaluationAssouplissement Evaluer(const TypeIdentiteViolation& identite, const TypeCumulSemaine& cumul) const;
  // Takes the threshold off the excess counters and recomputes Respecte.
  void AppliquerSeuil(TypeEvaluationAssouplissement& evaluation) const;
  bool EstApplicable(const TypeIdentiteViolation& identite) const;
  // The margin of a place against the snapshot record (none: no reference), for the running
  // intermediate values of the violable.
  bool MargeSurValeurs(std::int32_t semaine, std::uint32_t place, bool actif, const TViolable* violable,
                       const TypeInstantaneViolation* reference, std::int32_t& marge) const;
  bool MargeSurReference(std::int32_t valeur, const TypeEvaluationAssouplissement& entree, std::int32_t& marge) const;

  TypeEvaluationAssouplissement EvaluerAvecSeuil(const TypeIdentiteViolation& identite,
                                                 const TypeCumulSemaine& cumul) const;
  bool RespecteSeuil(const TypeEvaluationAssouplissement& evaluation) const;
  // False at the first week of the weeks (within the reference's and the softening's) whose
  // reference entry covers the evaluation; true when none does (or without reference).
  bool RespecteReference(const TypeEvaluationAssouplissement& evaluation, TMotSemaines semaines,
                         const TypeInstantaneViolation* reference) const;

  // Through the softening orders when the set belongs to a base, keeping the active flag and the
  // allowed count consistent.
  void SetActif(bool valeur);
  void SetNbViolationsAutoriseesParRessource(std::uint8_t valeur);
  void SetSeuilPlus(std::int8_t seuil1, std::int8_t seuil2 = 0);
  // A violation this softening covered disappeared (nothing to do).
  void ViolationRetiree() {}

  // The writes of the orders and of the block readers (no order).
  void EcrireActif(bool valeur) { EstActif = valeur; }
  void EcrireNbViolationsAutorisees(std::uint8_t valeur) { Autorisees = valeur; }
  void EcrireSeuils(std::int8_t seuil1, std::int8_t seuil2);

 private:
  friend class TJeuDAssouplissements;
  const TDeclarationAssouplissement* Genre;
  std::uint8_t Autorisees = 0;
  bool EstActif = false;
  std::uint8_t DiagnosticSouple;
  std::uint8_t Genres;
  TMotSemaines SemainesSouples;
  std::array<std::int8_t, 2> Seuils{};
  TJeuDAssouplissements* JeuProprietaire = nullptr;
};

// The genre sets of the standard softenings.
inline constexpr std::uint8_t GenresAssouplissementProfesseurs = 1;     // {0}
inline constexpr std::uint8_t GenresAssouplissementClasses = 4 | 8;     // {2, 3}
// The stored block: 12 entries of 16 bytes, then the maximum per resource (196 bytes); the
// layout of bases 10.x: a byte, 8 entries, the maximum (133 bytes).
inline constexpr std::size_t TailleBlocAssouplissements = 196;
inline constexpr std::size_t TailleBlocAssouplissementsAvant1100 = 133;
// The old diagnostic numbers of bases before 12.00 in the current numbering (0: none).
std::uint8_t DiagnosticAvant1200(std::uint8_t ancien);

class TJeuDAssouplissements {
 public:
  explicit TJeuDAssouplissements(TSourceAssouplissements source = {});
  ~TJeuDAssouplissements();
  TJeuDAssouplissements(const TJeuDAssouplissements&) = delete;
  TJeuDAssouplissements& operator=(const TJeuDAssouplissements&) = delete;

  // The eleven standard softenings, in the table's order, all inactive with 0 allowed and
  // threshold 0.
  static std::unique_ptr<TJeuDAssouplissements> CreerStandard(TSourceAssouplissements source = {});

  // The base whose softenings these are: their changes run the softening orders on it, and
  // the maximum of softened constraints per resource is its setting.
  void LierALaBase(TContexteApplication* contexte, std::int32_t numeroBase);
  TContexteApplication* Contexte() const { return ContexteBase; }
  std::int32_t NumeroBase() const { return Numero; }

  TAssouplissement& Ajouter(std::unique_ptr<TAssouplissement> assouplissement);
  std::size_t Nombre() const { return Assouplissements.size(); }
  // Nil outside 0 to count - 1.
  TAssouplissement* AssouplissementNo(std::size_t i) const;

  // The first softening whose diagnostic is that one, whose families hold the genre (a genre
  // above 7 matches none) and whose weeks meet the weeks.
  TAssouplissement* ChercherAssouplissement(std::uint8_t diagnostic, std::uint8_t genre, TMotSemaines semaines) const;
  TAssouplissement* ChercherPourIdentite(const TypeIdentiteViolation& identite, TMotSemaines semaines) const {
    return ChercherAssouplissement(identite.Diagnostic, identite.Genre, semaines);
  }
  // Every softening forced to its standard threshold, with 1 violation allowed.
  void ValeursStandards();

  // The stored forms: a block shorter than its layout raises the stream read error.
  void LireBloc(std::span<const std::uint8_t> bloc);
  void LireBlocAvant1200(std::span<const std::uint8_t> bloc);
  void LireBlocAvant1100(std::span<const std::uint8_t> bloc);
  void LireBlocAvant1000() {}
  // The reader of a base whose version is major.minor.
  void LireBlocDeVersion(std::span<const std::uint8_t> bloc, std::uint32_t majeure, std::uint32_t mineure);
  void EcrireBloc(std::span<std::uint8_t, TailleBlocAssouplissements> bloc) const;
  // The block of the settings record of the set's base: read in the layout of the version of
  // the file the base came from (the current one once this program wrote it; no block: the
  // set keeps its values), then kept in the current layout; written back at every change of
  // a softening, so that saving the base saves the set. Nothing without a base.
  void LireDeLaBase();
  void EcrireDansLaBase() const;
  // The set brought back in line with the block of its base's settings record when the two
  // differ (a transaction rolled back or a save point restored put the record back): every
  // softening as the standard set makes it, then the block read. Nothing without a base.
  void AccorderAuBlocDeLaBase();

  // The base setting "Nombre maximum de contraintes à assouplir par ressource" (the set's own
  // value when the set belongs to no base); its write goes through the settings order when
  // the base is the current one.
  std::uint32_t NbMaxContraintesAssoupliesParRessource() const;
  void DefinirNbMaxContraintesAssoupliesParRessource(std::uint32_t valeur);

  bool AvecAssouplissement = false;
  const TSourceAssouplissements& Source() const { return SourceJeu; }
  TSourceAssouplissements& Source() { return SourceJeu; }

 private:
  void LireEntrees(std::span<const std::uint8_t> bloc, std::size_t debut, std::size_t nombre, bool conversion);

  std::vector<std::unique_ptr<TAssouplissement>> Assouplissements;
  TSourceAssouplissements SourceJeu;
  TContexteApplication* ContexteBase = nullptr;  // not owned
  std::int32_t Numero = -1;
  std::uint32_t MaximumPropre = 0;
};

}  // namespace brevanor
