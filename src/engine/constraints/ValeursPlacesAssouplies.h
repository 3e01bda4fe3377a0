#pragma once
// Softened place values: the place values of an evaluation while the resolver may bend rules.
// When the rule that refuses a place is the current violable and its cause may be softened,
// the softening set and the violation manager say in which weeks the refusal is accepted;
// those weeks are refused only softly (a refused week and its cause, the place staying free),
// the others outright. For each place the potential violations that placing the course there
// would cause are kept (plain values in lists that keep their storage between evaluations),
// for the violation manager to record. The intermediate values carry, per place and week, a
// threshold that a softening may lower, so that a capacity exceeded within the softening's
// margin does not refuse the place.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/constraints/ValeursIntermediaires.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/constraints/softenings/GestionViolations.h"

namespace brevanor {

// The causes a softening may bend.
inline constexpr TypeDiagnostics CausesAssouplissables =
    TypeDiagnostics::Intervalle(4, 19) | TypeDiagnostics::Intervalle(21, 28) | TypeDiagnostics::Intervalle(33, 38) |
    TypeDiagnostics::De({40, 45, 54});

// The weeks of a refusal refused outright and those in which it is accepted (they split the
// weeks asked).
struct TEvaluationAssouplissement {
  std::int32_t Cout = 0;
  TMotSemaines SemainesDures = 0;
  TMotSemaines SemainesAssouplies = 0;
};

class TValeursPlacesAssouplies : public TValeursPlaces, public IViolationsPotentiellesDesPlaces {
 public:
  // The softening set and the violation manager are not owned (either may be missing: then
  // nothing is softened).
  TValeursPlacesAssouplies(TEtatEvaluation& etat, const TDimensionsGrille& grille, TJeuDAssouplissements* jeu,
                           TGestionViolations* gestion);
  ~TValeursPlacesAssouplies() override;

  bool InterdirePlace(std::int32_t semaine, std::uint32_t debut, std::uint32_t cause, std::uint8_t parRessource,
                      const TypeArgsEtendus* args) override;
  TMotSemaines InterdirePlaceSurSemaines(TMotSemaines semaines, std::uint32_t debut, std::uint32_t cause,
                                         std::uint8_t parRessource, const TypeArgsEtendus* args) override;
  // The potential violations are not copied: the own ones are let go.
  void Assigner(const TValeursPlaces& source) override;
  TValeursIntermediaires* ValeursIntermediaires() override;
  void ViderValeursIntermediaires() override;
  void Reinitialiser(TContexteContraintes* contexte, TDiagnostics* diagnostics, bool suspensionFiltrePermise,
                     TMotSemaines semaines) override;
  // Current only when its diagnostic may be softened and the manager tracks violations.
  void DefinirViolableCourant(TViolable* violable) override;
  bool EstAssouplie() const override { return true; }
  void NoterViolationsPotentiellesDebuts(std::int32_t semaine, std::uint32_t p, std::uint32_t q, std::uint32_t duree,
                                         const TMasqueCours* masque, std::span<const TMotSemaines> filtre,
                                         std::uint32_t cause, std::uint8_t parRessource) override;

  TViolable* ViolableCourant() const { return Violable; }
  TJeuDAssouplissements* Jeu() const { return Assouplissements; }
  TGestionViolations* Gestion() const { return GestionViolations; }

  TEvaluationAssouplissement EvaluerAssouplissement(TMotSemaines semaines, std::uint32_t place);
  // Notes the violable's potential violation on the weeks not yet refused at the place; the
  // weeks noted are never refused here (the out set stays empty).
  TMotSemaines NoterViolationPotentielle(TMotSemaines semaines, std::uint32_t place);
  bool NoterViolationPotentielleSemaine(std::int32_t semaine, std::uint32_t place);
  // Restricts the potential violation to the weeks and notes it at the place, merged into an
  // equal one already there; the index of the one kept in the place's list (-1: its weeks are
  // empty, nothing noted).
  std::int32_t AjouterViolationPotentielle(TMotSemaines semaines, std::uint32_t place, TViolationPotentielle potentielle);
  // The source's potential violations of the place replace the own ones; the source's list is
  // left empty.
  void TransfererViolationsPotentielles(TValeursPlacesAssouplies& source, std::uint32_t place);
  std::span<const TViolationPotentielle> PotentiellesALaPlace(std::uint32_t place) const override;
  TJeuDAssouplissements* JeuAssouplissements() const override { return Assouplissements; }

 private:
  TMotSemaines SemainesAcceptees(TMotSemaines semaines, const TViolationPotentielle& potentielle,
                                 const TypeEvaluationAssouplissement& evaluation, std::uint32_t place);
  void RefuserSouplement(TMotSemaines semaines, std::uint32_t debut, std::uint32_t cause, std::uint8_t parRessource,
                         const TypeArgsEtendus* args);

  TViolable* Violable = nullptr;                    // not owned
  TJeuDAssouplissements* Assouplissements;          // not owned
  TGestionViolations* GestionViolations;            // not owned
  std::vector<std::vector<TViolationPotentielle>> Potentielles;  // one list per place
  TReserveVI Reserve;  // the softened intermediate values of these values
};

class TValeursIntermediairesAssouplies : public TValeursIntermediaires {
 public:
  explicit TValeursIntermediairesAssouplies(TValeursPlacesAssouplies& proprietaire);
  ~TValeursIntermediairesAssouplies() override;

  void Initialiser(TMotSemaines semaines, std::uint32_t place, std::int32_t valeur) override;
  void SetValeur(std::int32_t semaine, std::uint32_t place, std::int32_t valeur) override;
  void SetValeursLigne(TMotSemaines semaines, std::uint32_t place, const std::int32_t* ligne) override;
  void ValeurSurSemaines(std::int32_t valeur, TMotSemaines semaines) override;
  std::int32_t Seuil(std::int32_t semaine, std::uint32_t place) const override;
  bool Consommer(std::int32_t semaine, std::uint32_t place, std::uint32_t cause, std::uint8_t parRessource,
                 const TypeArgsEtendus& args) override;
  TMotSemaines ConsommerSurSemaines(TMotSemaines semaines, std::uint32_t place, std::uint32_t cause,
                                    std::uint8_t parRessource, const TypeArgsEtendus& args) override;
  bool RetirerBits(std::int32_t semaine, std::uint32_t place, std::uint32_t cause, std::uint8_t parRessource,
                   std::uint32_t bits) override;
  TMotSemaines RetirerBitsSurSemaines(TMotSemaines semaines, std::uint32_t place, std::uint32_t cause,
                                      std::uint8_t parRessource, std::uint32_t bits) override;

  const TAssouplissement* AssouplissementCourant() const { return Courant; }
  TMotSemaines SemainesEchouees(std::uint32_t place) const { return place < Echecs.size() ? Echecs[place] : 0; }

  bool TenterAssouplissement(std::int32_t semaine, std::uint32_t place, bool acceptable);
  TMotSemaines TenterAssouplissementSurSemaines(TMotSemaines semaines, std::uint32_t place, TMotSemaines acceptees);

 private:
  TValeursPlacesAssouplies* Assouplies() const;
  template <class F>
  auto AvecViolable(F&& f);

  const TAssouplissement* Courant = nullptr;  // not owned
  std::vector<TMotSemaines> Echecs;
  TValeursHebdoParPlace Seuils;
};

}  // namespace brevanor
