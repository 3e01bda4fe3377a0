/*
 * Keeps rules in ordered groups and runs them over place values, in direct passes or in indirect
 * ones that hand on the hindering records. Each group owns its rules, while a second table of
 * plain pointers sorts them by resource kind so that a pass asks only those that may apply. Any
 * change to a group or to a rule's kinds marks that table stale, and the next pass rebuilds it. A
 * rule also points back to its set, so both destruction paths, rule first or set first, must cut
 * that link.
 */
#include "engine/constraints/Contraintes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/constraints/ValeursIntermediaires.h"

namespace brevanor {

TContexteContraintes::~TContexteContraintes() = default;

void TContexteContraintes::Copier(const TContexteContraintes& source) {
  DiagnosticsIgnores = source.DiagnosticsIgnores;
  Grille = source.Grille;
  Indicateurs = source.Indicateurs;
  Element = source.Element;
  Duree = source.Duree;
  MotRencontres = source.MotRencontres;
  Place = source.Place;
  GenreRessourceRemplacee = source.GenreRessourceRemplacee;
  NumeroRessourceRemplacee = source.NumeroRessourceRemplacee;
  GenreRessource = source.GenreRessource;
  NumeroRessource = source.NumeroRessource;
}

bool TContexteContraintes::CoursARepartir(std::uint32_t) { return true; }

// A rule made with a master points to the master's set at once but sits in no group; without one
// it has no set, hence no context, until AjouterGroupe.
TContrainte::TContrainte(TypeDiagnostics diagnostics, TContrainte* maitre)
    : Causes(diagnostics), JeuProprietaire(maitre != nullptr ? maitre->JeuProprietaire : nullptr), MaitreCreateur(maitre) {}

TContrainte::~TContrainte() {
  if (JeuProprietaire != nullptr) JeuProprietaire->Detacher(this);
}

bool TContrainte::EstActive(TMotSemaines) { return ActiveParSesCauses(*this); }

// The parameter is 8 bits wide, so a declared rule loses bit 8: 0x06 leaves kinds 1 and 2 only.
// The rule does not know its group, so every group's table is marked stale.
void TContrainte::DeclarerGenres(std::uint8_t genres) {
  GenresEvalues = genres;
  if (JeuProprietaire != nullptr)
    for (auto& g : JeuProprietaire->ParGenre) g.AJour = false;
}

void TContrainte::Appliquer(TValeursPlaces&, TMotSemaines) {}

TContrainteIndirecte::TContrainteIndirecte(TypeDiagnostics diagnostics, TContrainte* maitre)
    : TContrainte(diagnostics, maitre) {
  Indirecte = true;
}
TContrainteIndirecte::~TContrainteIndirecte() = default;

// Borrows from the reserve; Terminer must follow with the same place values to give the objects
// back.
void TContrainteIndirecte::Preparer(TValeursPlaces& valeurs, TMotSemaines) {
  for (TValeursIntermediaires*& vi : Intermediaires) vi = valeurs.ValeursIntermediaires();
}

void TContrainteIndirecte::AppliquerCoursGenants(std::span<const std::uint32_t>, TValeursPlaces&, TMotSemaines) {
  throw std::logic_error("Erreur abstraite : AppliquerCoursGenants");
}

void TContrainteIndirecte::Terminer(TValeursPlaces& valeurs, TMotSemaines) {
  for (TValeursIntermediaires*& vi : Intermediaires) valeurs.RendreValeursIntermediaires(vi);
}

TJeuDeContraintes::TJeuDeContraintes(std::unique_ptr<TContexteContraintes> contexte, TypeDiagnostics exclus)
    : ContexteJeu(std::move(contexte)), Exclus(exclus) {}

TJeuDeContraintes::~TJeuDeContraintes() {
  for (auto& groupe : Groupes) {
    // The group is emptied before its rules are freed, so a destructor that still reaches Detacher
    // walks an empty vector, not one being cleared. Setting the set pointer to none spares the
    // group's own rules that call.
    std::vector<std::unique_ptr<TContrainte>> v = std::move(groupe);
    groupe.clear();
    for (auto& c : v) c->JeuProprietaire = nullptr;
    v.clear();
  }
}

void TJeuDeContraintes::AjouterGroupe(std::uint32_t groupe, std::vector<std::unique_ptr<TContrainte>> contraintes) {
  for (std::unique_ptr<TContrainte>& c : contraintes) {
    if (c == nullptr) continue;
    // An empty cause set would lie in any filter, so it is tested first; otherwise rules without
    // causes would be dropped.
    if (!c->Causes.EstVide() && c->Causes.DansEnsemble(Exclus)) {
      c.reset();
      continue;
    }
    c->JeuProprietaire = this;
    Groupes[groupe].push_back(std::move(c));
  }
  ParGenre[groupe].AJour = false;
}

void TJeuDeContraintes::Detacher(TContrainte* contrainte) {
  for (auto& groupe : Groupes) {
    const auto it = std::ranges::find_if(groupe, [&](const std::unique_ptr<TContrainte>& c) { return c.get() == contrainte; });
    if (it != groupe.end()) {
      (void)it->release();  // the constraint is being freed by its caller
      // The released pointer is empty by now; erasing it while it still owned the rule would
      // delete the rule a second time.
      groupe.erase(it);
    }
  }
  // The tables hold plain pointers, and a stale one would lead the next pass to a freed rule.
  for (auto& g : ParGenre) g.AJour = false;
}

const TJeuDeContraintes::TReglesParGenre& TJeuDeContraintes::RefaireReglesParGenre(std::uint32_t groupe) {
  TReglesParGenre& g = ParGenre[groupe];
  g.AvecDirecte = false;
  for (std::vector<TContrainte*>& regles : g.Regles) regles.clear();
  // Walking the group in order keeps that order in each list. A rule declared for kinds 1 and 2
  // enters those two lists, an undeclared one all nine.
  for (const std::unique_ptr<TContrainte>& c : Groupes[groupe]) {
    g.AvecDirecte = g.AvecDirecte || !c->EstIndirecte();
    for (std::uint8_t genre = 0; genre <= 8; ++genre)
      if (c->PeutEtreActivePour(genre)) g.Regles[genre].push_back(c.get());
  }
  g.AJour = true;
  return g;
}

// A pass asks the activity of the group's rules that can be active for the evaluated kind
// only: the others' tests would refuse it before reading anything else.
void TJeuDeContraintes::AppliquerGroupeDirect(std::uint32_t groupe, TValeursPlaces& valeurs, TMotSemaines semaines) {
  ++ContexteJeu->PassageGroupe;
  const std::uint8_t genre = ContexteJeu->GenreRessource;
  // Kind 3 reads list 3, kind 12 reads list 8. Activity is asked just before each rule runs, after
  // the earlier rules have been applied.
  for (TContrainte* c : ReglesParGenre(groupe).Regles[genre < 8 ? genre : 8])
    if (c->EstActive(semaines)) c->Appliquer(valeurs, semaines);
}

void TJeuDeContraintes::AppliquerGroupeIndirect(std::uint32_t groupe, TValeursPlaces& valeurs, TMotSemaines semaines,
                                                std::span<const std::uint32_t> genants) {
  ++ContexteJeu->PassageGroupe;
  const TReglesParGenre& g = ReglesParGenre(groupe);
  if (g.AvecDirecte) {
    // Every rule in order up to the direct one, which stops the pass.
    for (const std::unique_ptr<TContrainte>& c : Groupes[groupe]) {
      // Tested before the cast below, which is unchecked. An earlier stop returns without reaching
      // the direct rule, and so without the throw.
      if (!c->EstIndirecte()) throw std::logic_error("Contrainte directe dans un groupe indirect");
      if (ReglesSuivantesSansEffet()) return;
      if (c->EstActive(semaines))
        static_cast<TContrainteIndirecte*>(c.get())->AppliquerCoursGenants(genants, valeurs, semaines);
    }
    return;
  }
  const std::uint8_t genre = ContexteJeu->GenreRessource;
  const std::vector<TContrainte*>& regles = g.Regles[genre < 8 ? genre : 8];
  // Where the set says no rule left can be without effect, the pass does not ask it.
  if (!ArretsEntreRegles) {
    for (TContrainte* c : regles)
      if (c->EstActive(semaines)) static_cast<TContrainteIndirecte*>(c)->AppliquerCoursGenants(genants, valeurs, semaines);
    return;
  }
  for (TContrainte* c : regles) {
    // Asked before the first rule too, so a pass may apply none.
    if (ReglesSuivantesSansEffet()) return;
    if (c->EstActive(semaines)) static_cast<TContrainteIndirecte*>(c)->AppliquerCoursGenants(genants, valeurs, semaines);
  }
}

void TJeuDeContraintes::AppliquerRessource(TValeursPlaces& valeurs, TMotSemaines semaines,
                                           std::span<const std::uint32_t> genants) {
  // Two passes, so PassageGroupe moves on twice and what was kept for group 2's pass is not taken
  // for group 3's.
  AppliquerGroupeDirect(2, valeurs, semaines);
  AppliquerGroupeIndirect(3, valeurs, semaines, genants);
}

}  // namespace brevanor
