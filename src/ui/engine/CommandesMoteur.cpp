/*
 * Opens the engine's windows for the calculation menu commands. A typical command passes the
 * application and its skin to one window entry and gives the boolean it returns to Ouvert, which
 * falls back on NonDisponible when nothing opened. The course solver and the optimiser first check
 * the current display or the command's mode. The module at the end registers an installer that
 * puts this object in the Calcul slot of a menu set.
 */
#include "ui/engine/CommandesMoteur.h"

#include "app/windows/ApplicationGraphique.h"
#include "app/windows/ApplicationZOK.h"
#include "engine/constraints/councils/CalculConseils.h"
#include "ui/engine/ConfirmationPBSalle.h"
#include "ui/engine/FicheCalcul.h"
#include "ui/engine/FicheCalculConseils.h"
#include "ui/engine/FicheCalculRencontres.h"
#include "ui/engine/FicheMultiCalcul.h"
#include "ui/engine/FicheOptimisation.h"
#include "ui/engine/FicheResoluteurRencontres.h"
#include "ui/engine/FicheResultatCalcul.h"
#include "ui/engine/FicheSolutioneur.h"
#include "ui/engine/FormCoherenceBase.h"

namespace brevanor {

// An application that is not a graphical one fails the cast and gives a null skin, which the
// window entries then receive as it is.
TBVbsSkinData* TCommandesCalculFenetres::Skin() const {
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Application);
  return graphique != nullptr ? graphique->SkinPrincipale() : nullptr;
}

bool TCommandesCalculFenetres::LancerCalcul(const TCommandeMenu& c) {
  return Ouvert(c, ExecuterFicheCalcul(Application, Skin()));
}

bool TCommandesCalculFenetres::LancerCalculConseils(const TCommandeMenu& c) {
  return Ouvert(c, ExecuterFicheCalculConseils(Application, Skin()));
}

bool TCommandesCalculFenetres::LancerMulticalcul(const TCommandeMenu& c) {
  return Ouvert(c, ExecuterFicheMultiCalcul(Application, Skin()));
}

bool TCommandesCalculFenetres::ChoisirResultatMulticalcul(const TCommandeMenu& c) {
  return Ouvert(c, ExecuterFicheResultatCalcul(Application, Skin()));
}

bool TCommandesCalculFenetres::LancerCalculRencontres(const TCommandeMenu& c) {
  // Shown modelessly: the window frees itself once closed.
  return Ouvert(c, OuvrirFicheCalculRencontres(Application, Skin()));
}

bool TCommandesCalculFenetres::AfficherCoherenceBase(const TCommandeMenu& c) {
  return Ouvert(c, ExecuterFormCoherenceBase(Application, Skin()));
}

bool TCommandesCalculFenetres::ResoudreEchecs(const TCommandeMenu& c, bool rencontres) {
  return rencontres ? ResoudreEchecsRencontres(c) : ResoudreEchecsCours(c);
}

bool TCommandesCalculFenetres::ResoudreEchecsCours(const TCommandeMenu& c) {
  TContexteApplication& contexte = Application.Contexte();
  const std::int32_t base = Application.NumeroBasePrincipale();
  const auto* zok = dynamic_cast<const TApplicationClientServeurGraphiqueZOK*>(&Application);
  // Councils mode needs both the ZOK graphical application and display type 10. Any other case
  // solves the courses, with the councils flag false and no calculation object.
  if (zok == nullptr || zok->TypeDeLAffichageCourant() != 10)
    return Ouvert(c, ExecuterFicheSolutioneur(Application, contexte, base, false, nullptr, Skin()));
  // The councils mode solves the councils of the session made current, over the sources the
  // councils calculation reads.
  const std::unique_ptr<ISourcesCalculConseils> sources = SourcesCalculConseils(contexte, base);
  if (!sources) return NonDisponible(c);
  // The calculation is built from what sources returns and its address goes to the solver, so both
  // stay locals of this function until the entry returns; being declared later, calcul is
  // destroyed before sources.
  TCalculConseils calcul(sources->Cours(), sources->Conseils(), sources->Niveaux(), &contexte);
  // The session has to be set before the call below, as the solver is given the calculation but
  // not the sources.
  calcul.DefinirSession(sources->SessionSelectionnee());
  return Ouvert(c, ExecuterFicheSolutioneur(Application, contexte, base, true, &calcul, Skin()));
}

bool TCommandesCalculFenetres::ResoudreEchecsRencontres(const TCommandeMenu& c) {
  return Ouvert(c, ExecuterFicheResoluteurRencontres(Application, Skin()));
}

bool TCommandesCalculFenetres::Optimiser(const TCommandeMenu& c) {
  // The command's mode: 1 the teachers' timetables, 2 the classes'.
  if (c.Mode != GenreOptimiseProfesseurs && c.Mode != GenreOptimiseClasses) return NonDisponible(c);
  // The mode is narrowed to eight bits only after the test above; without that test, 257 would
  // become 1 and pass for the teachers' mode.
  return Ouvert(c, ExecuterFicheOptimisation(Application, Application.Contexte(), Application.NumeroBasePrincipale(),
                                             static_cast<std::uint8_t>(c.Mode), Skin()));
}

std::optional<std::int32_t> TCommandesCalculFenetres::DemanderCritereProblemeSalle(const TCommandeMenu&) {
  // The headcount bit is the starting choice handed to the confirmation, which writes the user's
  // choices here on a yes; both boxes checked give 1 + 2 = 3.
  std::uint8_t choix = CPS_Effectif;
  const std::int32_t reponse =
      ConfirmerProblemeSalleFenetre(MemoireProblemeSalle, TexteModele("WinExtraConfirmerPBSalleCaption"),
                                    TexteModele("WinExtraConfirmerPBSalleChoixEffectif"),
                                    TexteModele("WinExtraConfirmerPBSalleChoixNombreProf"), choix, true, Skin());
  // An empty optional keeps a refusal apart from a real set of criteria.
  if (reponse != ReponseModeleOui) return std::nullopt;
  return choix;
}

void InstallerCommandesMoteur(TApplicationClientServeur& application, TCommandesMenus& commandes) {
  commandes.Calcul = std::make_unique<TCommandesCalculFenetres>(application);
}

namespace {
void moteurUIDemarrer() { AjouterInstallateurSlotsMenus(&InstallerCommandesMoteur); }
void moteurUIArreter() { RetirerInstallateurSlotsMenus(&InstallerCommandesMoteur); }
constexpr TModule moteurUIModules[] = {{"FenetresMoteur", &moteurUIDemarrer, &moteurUIArreter}};
}  // namespace

std::span<const TModule> ModulesMoteurUI() { return moteurUIModules; }

}  // namespace brevanor
