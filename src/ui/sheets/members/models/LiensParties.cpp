/*
 * Keeps one selected class part and the other parts of its class, and answers for each pair
 * whether it is linked, bound or linkable. Actualiser must succeed first: it sets PartieA, and
 * while that is 0 the queries on links answer false and a click changes nothing. The link state is
 * not cached but read from the base at each call. Cliquer runs the deletion or creation, has the
 * violations evaluated again if something changed, then rebuilds the rows.
 */
#include "ui/sheets/members/models/LiensParties.h"

#include <algorithm>
#include <array>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "kernel/Traduire.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

bool TLiensParties::Actualiser(std::uint32_t nombreSelectionnes, std::uint8_t genre, std::uint32_t numero) {
  // Cleared before the tests, so a refused selection leaves no part or row from the previous one.
  PartieA = 0;
  Nombre = 0;
  Autres.clear();
  if (Base == nullptr || nombreSelectionnes != 1 || genre != GenrePartieDeClasse ||
      !TAccesPartiesDeClasse::Existe(Base, numero))
    return false;
  const std::uint32_t n =
      TAccesPartiesDeClasse::NombrePartiesDeClasse(Base, TAccesPartiesDeClasse::GetClasse(Base, numero));
  // A class with a single part has nothing to link it to.
  if (n <= 1) return false;
  PartieA = numero;
  Nombre = n;
  ReconstruireLignes();
  return true;
}

void TLiensParties::ReconstruireLignes() {
  Autres.clear();
  if (PartieA == 0) return;
  for (const std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(Base, TAccesPartiesDeClasse::GetClasse(Base, PartieA)))
    if (p != PartieA) Autres.push_back(p);
  // Sorted by each part's position in index 3, so no names are compared here.
  std::sort(Autres.begin(), Autres.end(), [this](std::uint32_t a, std::uint32_t b) {
    return TAccesPartiesDeClasse::PositionDansIndex(Base, a, 3) < TAccesPartiesDeClasse::PositionDansIndex(Base, b, 3);
  });
}

std::uint32_t TLiensParties::PartieDeLigne(int n) const {
  // Rows count from 1 and Autres from 0: row 1 is Autres[0]. The 0 given outside is a value that
  // Cliquer ignores.
  return n >= 1 && static_cast<std::size_t>(n) <= Autres.size() ? Autres[static_cast<std::size_t>(n) - 1] : 0;
}

bool TLiensParties::SontLiees(std::uint32_t b) const {
  return PartieA != 0 && !TRelationPartiesDeClasse::RelationsEntreParties(Base, PartieA, b).empty();
}

bool TLiensParties::LienObligatoire(std::uint32_t b) const {
  if (PartieA == 0) return false;
  // A pair can have several relations; one mandatory relation among them is enough.
  for (const std::uint32_t r : TRelationPartiesDeClasse::RelationsEntreParties(Base, PartieA, b)) {
    TypeRelationPartiesDeClasse lien;
    if (TRelationPartiesDeClasse::Lire(Base, r, lien) && lien.Obligatoire != 0) return true;
  }
  return false;
}

bool TLiensParties::LienPossible(std::uint32_t b, std::string* message) const {
  if (PartieA == 0) return false;
  std::vector<TObstacleLien> obstacles;
  if (TRelationPartiesDeClasse::LienPossible(Base, PartieA, b, &obstacles)) return true;
  // The message is written only on a refusal and otherwise left as it was, which is why Cliquer
  // empties its own first.
  if (message != nullptr) {
    // One group obstacle decides the text, even when common courses are found as well.
    const bool groupe = std::any_of(obstacles.begin(), obstacles.end(), [](const TObstacleLien& o) { return o.Groupe != 0; });
    *message = groupe ? TraduireOuCle("FicAffLiensLienImpossible2")
                      : TraduireOuCle("FicAffLiensLienImpossible") + "\r\n" + TraduireOuCle("FicAffLiensCommun");
  }
  return false;
}

bool TLiensParties::CelluleModifiable(std::uint32_t b) const {
  return !LienObligatoire(b) && LienPossible(b);
}

std::uint32_t TLiensParties::ElevesCommuns(std::uint32_t b) const {
  // The cast also gives null for a null Base, so this test covers both cases.
  auto* zok = dynamic_cast<TNetBaseZoK*>(Base);
  if (PartieA == 0 || zok == nullptr || !LireChamp<ChampGestionEleves>(zok->Infos())) return 0;
  return TRelationRessourceEleve::NombreElevesCommuns(Base, PartieA, b);
}

bool TLiensParties::PartitionCyan(std::uint32_t partie) const {
  TypePartition p;
  // A partition that cannot be read counts as not cyan.
  return TPartition::LireArticle(Base, TAccesPartiesDeClasse::GetPartition(Base, partie), p) &&
         p.CouleurParties == CouleurCyanClair;
}

bool TLiensParties::Cliquer(std::uint32_t b, std::string& message) {
  message.clear();
  bool change = false;
  if (PartieA != 0 && b != 0) {
    // Built before either order and alive until the end of the block, so it spans the deletion as
    // well as the creation.
    TPositionGardee garde(TRelationPartiesDeClasse::Table(Base));
    TResultatParCode* r = nullptr;
    if (SontLiees(b)) {
      // A mandatory link falls through with no order run, so change stays false and the message
      // empty.
      if (!LienObligatoire(b))
        change = SupprimerTableauDeRelationsPartiesDeClasse(
            Base, TRelationPartiesDeClasse::RelationsEntreParties(Base, PartieA, b), &r, 0);
    } else if (LienPossible(b, &message)) {
      change = LierLesParties(Base, b, PartieA, false, true, &r, 0);
    }
    // Still null when no order was run; otherwise it holds the result of the single order of this
    // click.
    Liberer(r);
  }
  // Reached with a change only if PartieA is set, which Actualiser does only with a base;
  // RecalculerViolations relies on this when it uses Base untested.
  if (change) RecalculerViolations();
  ReconstruireLignes();
  return change;
}

void TLiensParties::RecalculerViolations() {
  TContexteApplication* contexte = Base->Contexte();
  TContexteEvaluation* evaluation = contexte != nullptr ? ContexteEvaluation(*contexte, Base->GetNumero()) : nullptr;
  TGestionViolationsBase* gestion = evaluation != nullptr ? evaluation->GestionViolations() : nullptr;
  // Without an evaluation context or a violations manager there is nothing to update, and the link
  // change stands.
  if (gestion == nullptr) return;
  // One list per genre, indexed by the genre's value, so GenreClasse must stay below 5. Only the
  // class list is filled.
  std::array<std::vector<std::uint32_t>, 5> ressources;
  ressources[GenreClasse].push_back(TAccesPartiesDeClasse::GetClasse(Base, PartieA));
  TValeursPlacesAssouplies valeurs(evaluation->Etat(), evaluation->Parametres().Dimensions,
                                   evaluation->Assouplissements(), gestion);
  gestion->MettreAJourAssouplissement(ressources, MotAnnee, valeurs);
}

}  // namespace brevanor
