#pragma once
// The constraint framework: a rule is a constraint, constraints are gathered in a set of
// five ordered groups, and the set owns the context that describes what is evaluated (the
// element, its duration, the resource looked at, the causes not to evaluate). Applying a
// set fills place values. Sets, contexts and constraints are made once and reused for every
// evaluation.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/constraints/ValeursPlaces.h"

namespace brevanor {

class TJeuDeContraintes;
class TValeursIntermediaires;

class TContexteContraintes {
 public:
  explicit TContexteContraintes(const TDimensionsGrille& dimensions) : Grille(dimensions), Place(dimensions.NombrePlaces) {}
  virtual ~TContexteContraintes();
  TContexteContraintes(const TContexteContraintes&) = delete;
  TContexteContraintes& operator=(const TContexteContraintes&) = delete;

  // Copies the ignored causes, the grid, the option bits and the words from Element to
  // NumeroRessource.
  virtual void Copier(const TContexteContraintes& source);
  // Whether the element is evaluated by spans; the base answers true.
  virtual bool CoursARepartir(std::uint32_t cours);
  // Stores the causes minus the occupation and outside-the-grid causes, always evaluated.
  void DefinirDiagnosticsIgnores(TypeDiagnostics diagnostics) { DiagnosticsIgnores = diagnostics - DiagnosticsJamaisIgnores; }

  TypeDiagnostics DiagnosticsIgnores;
  TDimensionsGrille Grille;
  std::uint8_t Indicateurs = 0;
  std::uint32_t Element = 0;
  std::uint32_t Duree = 0;
  std::uint32_t MotRencontres = 0;
  std::uint32_t Place = 0;  // the single place of the evaluation, else NombrePlaces
  std::uint8_t GenreRessourceRemplacee = 0;
  std::uint32_t NumeroRessourceRemplacee = 0;
  std::uint8_t GenreRessource = 0;
  std::uint32_t NumeroRessource = 0;
  // The number of the pass over a group's rules under way (AppliquerGroupeDirect or
  // AppliquerGroupeIndirect), moved on by each pass; 0: none yet. The base does not change
  // while one pass runs: what a rule reads of it can serve the pass's later rules. Not copied.
  std::uint64_t PassageGroupe = 0;
};

class TContrainte {
 public:
  // Jeu is taken from the master (none without master).
  TContrainte(TypeDiagnostics diagnostics, TContrainte* maitre);
  // Leaves every group of its set before going.
  virtual ~TContrainte();
  TContrainte(const TContrainte&) = delete;
  TContrainte& operator=(const TContrainte&) = delete;

  // Whether the constraint takes part in the evaluation: in a set, and with a cause outside
  // the ignored causes (an empty cause set is always active).
  virtual bool EstActive(TMotSemaines semaines);
  virtual void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines);

  TypeDiagnostics Diagnostics() const { return Causes; }
  TJeuDeContraintes* Jeu() const { return JeuProprietaire; }
  TContrainte* Maitre() const { return MaitreCreateur; }
  // The context of the owning set; none outside a set.
  inline TContexteContraintes* Contexte() const;
  bool EstIndirecte() const { return Indirecte; }
  // The resource kinds the rule can be active for (bit k: kind k), for a rule whose activity
  // test refuses every other kind, and any kind past the eight, before reading anything else:
  // its set does not ask it for the others. Undeclared: asked for every kind.
  void DeclarerGenres(std::uint8_t genres);
  bool PeutEtreActivePour(std::uint8_t genre) const { return (GenresEvalues >> (genre < 8 ? genre : 8) & 1) != 0; }

 protected:
  bool Indirecte = false;

 private:
  friend class TJeuDeContraintes;
  std::uint16_t GenresEvalues = 0x1FF;  // bit 8: the kinds past the eight
  TypeDiagnostics Causes;
  TJeuDeContraintes* JeuProprietaire = nullptr;
  TContrainte* MaitreCreateur = nullptr;
};

class TContrainteIndirecte : public TContrainte {
 public:
  TContrainteIndirecte(TypeDiagnostics diagnostics, TContrainte* maitre);
  ~TContrainteIndirecte() override;

  // Every slot takes an intermediate-value object of the place values' reserve.
  virtual void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines);
  // The hindering records of the current resource (sorted numbers). Calling it on a class
  // that does not give it is a programming error.
  virtual void AppliquerCoursGenants(std::span<const std::uint32_t> genants, TValeursPlaces& valeurs,
                                     TMotSemaines semaines);
  // Every slot's object goes back to the reserve; the slot becomes none.
  virtual void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines);

  void DefinirNombreIntermediaires(std::size_t n) { Intermediaires.assign(n, nullptr); }
  TValeursIntermediaires* Intermediaire() const { return Intermediaires.empty() ? nullptr : Intermediaires[0]; }
  TValeursIntermediaires* IntermediaireNo(std::size_t i) const {
    return i < Intermediaires.size() ? Intermediaires[i] : nullptr;
  }

 protected:
  std::vector<TValeursIntermediaires*> Intermediaires;  // borrowed from the reserve
};

// A rule's end that must run its base's end on every path out (an early return or a
// throw included): `TFinDeBase<TBase> fin{*this, valeurs, semaines};` at the top of the
// rule's own end.
template <class TBase>
struct TFinDeBase {
  TBase& C;
  TValeursPlaces& V;
  TMotSemaines S;
  ~TFinDeBase() { C.TBase::Terminer(V, S); }
};

inline constexpr std::uint32_t NombreGroupesContraintes = 5;

class TJeuDeContraintes {
 public:
  TJeuDeContraintes(std::unique_ptr<TContexteContraintes> contexte, TypeDiagnostics exclus);
  virtual ~TJeuDeContraintes();
  TJeuDeContraintes(const TJeuDeContraintes&) = delete;
  TJeuDeContraintes& operator=(const TJeuDeContraintes&) = delete;

  // Appends the constraints to the group (0 to 4) in order: a none is skipped, one whose
  // causes are not empty and lie wholly in the exclusion filter is freed at once.
  void AjouterGroupe(std::uint32_t groupe, std::vector<std::unique_ptr<TContrainte>> contraintes);
  void AppliquerGroupeDirect(std::uint32_t groupe, TValeursPlaces& valeurs, TMotSemaines semaines);
  void AppliquerGroupeIndirect(std::uint32_t groupe, TValeursPlaces& valeurs, TMotSemaines semaines,
                               std::span<const std::uint32_t> genants);
  // Group 2 directly, then group 3 with the hindering records.
  void AppliquerRessource(TValeursPlaces& valeurs, TMotSemaines semaines, std::span<const std::uint32_t> genants);

  TContexteContraintes& Contexte() const { return *ContexteJeu; }
  TypeDiagnostics DiagnosticsExclus() const { return Exclus; }

 protected:
  // Whether the rules left in a pass over an indirect group can change nothing that the
  // evaluation under way still reads: the pass then stops before the next rule. Never, unless
  // a set says otherwise.
  virtual bool ReglesSuivantesSansEffet() { return false; }
  // Whether ReglesSuivantesSansEffet may answer true for the evaluation under way: a set that
  // overrides it keeps this true while it may, and a pass asks it before each rule only then.
  bool ArretsEntreRegles = false;

 public:
  std::span<const std::unique_ptr<TContrainte>> Groupe(std::uint32_t groupe) const { return Groupes[groupe]; }

 private:
  friend class TContrainte;
  void Detacher(TContrainte* contrainte);
  // The rules of the group that can be active for the kind, in the group's order, made again
  // at the first pass after the group or a rule's kinds changed.
  struct TReglesParGenre {
    bool AJour = false;
    bool AvecDirecte = false;  // the group holds a direct rule
    std::array<std::vector<TContrainte*>, 9> Regles;  // 8: the kinds past the eight
  };
  const TReglesParGenre& ReglesParGenre(std::uint32_t groupe) {
    const TReglesParGenre& g = ParGenre[groupe];
    return g.AJour ? g : RefaireReglesParGenre(groupe);
  }
  const TReglesParGenre& RefaireReglesParGenre(std::uint32_t groupe);

  std::array<std::vector<std::unique_ptr<TContrainte>>, NombreGroupesContraintes> Groupes;
  std::array<TReglesParGenre, NombreGroupesContraintes> ParGenre;
  std::unique_ptr<TContexteContraintes> ContexteJeu;
  TypeDiagnostics Exclus;
};

inline TContexteContraintes* TContrainte::Contexte() const {
  return JeuProprietaire != nullptr ? &JeuProprietaire->Contexte() : nullptr;
}

// Whether a rule's own causes leave it active: it belongs to a set, and it has no cause or one
// that the set's context does not ignore (the test every rule inherits).
inline bool ActiveParSesCauses(const TContrainte& contrainte) {
  const TJeuDeContraintes* jeu = contrainte.Jeu();
  if (jeu == nullptr) return false;
  const TypeDiagnostics causes = contrainte.Diagnostics();
  return causes.EstVide() || !causes.DansEnsemble(jeu->Contexte().DiagnosticsIgnores);
}

}  // namespace brevanor
