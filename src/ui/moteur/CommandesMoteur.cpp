/*
 * Connects the calculation commands of the menus to the windows that carry them out. A command
 * takes the main skin from the application, opens its window and, when the opener answers false,
 * gives back NonDisponible(c). The room problem question differs: it hands back the criterion
 * chosen. When the module starts it registers InstallerCommandesMoteur, which fills the Calcul
 * slot of a command set, and it withdraws that function when it stops.
 */
#include "ui/moteur/CommandesMoteur.h"

#include "app/fenetres/ApplicationGraphique.h"
#include "app/fenetres/ApplicationZOK.h"
#include "ui/moteur/ConfirmationPBSalle.h"
#include "ui/moteur/FicheCalcul.h"
#include "ui/moteur/FicheCalculConseils.h"
#include "ui/moteur/FicheMultiCalcul.h"
#include "ui/moteur/FicheOptimisation.h"
#include "ui/moteur/FicheResultatCalcul.h"
#include "ui/moteur/FicheSolutioneur.h"
#include "ui/moteur/FormCoherenceBase.h"

namespace brevanor {

bool TCommandesCalculFenetres::LancerCalcul(const TCommandeMenu& c) {
  // The pointer form of dynamic_cast gives null when the application is not a graphical one; the
  // window is then opened with a null skin, not refused.
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Application);
  if (!ExecuterFicheCalcul(Application, graphique != nullptr ? graphique->SkinPrincipale() : nullptr))
    return NonDisponible(c);
  return true;
}

bool TCommandesCalculFenetres::LancerCalculConseils(const TCommandeMenu& c) {
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Application);
  if (!ExecuterFicheCalculConseils(Application, graphique != nullptr ? graphique->SkinPrincipale() : nullptr))
    return NonDisponible(c);
  return true;
}

bool TCommandesCalculFenetres::LancerMulticalcul(const TCommandeMenu& c) {
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Application);
  if (!ExecuterFicheMultiCalcul(Application, graphique != nullptr ? graphique->SkinPrincipale() : nullptr))
    return NonDisponible(c);
  return true;
}

bool TCommandesCalculFenetres::ChoisirResultatMulticalcul(const TCommandeMenu& c) {
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Application);
  if (!ExecuterFicheResultatCalcul(Application, graphique != nullptr ? graphique->SkinPrincipale() : nullptr))
    return NonDisponible(c);
  return true;
}

// True means only that the window was opened. It is still on screen when the command returns, so a
// caller cannot take its work as finished.
bool TCommandesCalculFenetres::LancerCalculRencontres(const TCommandeMenu& c) {
  // Declared in ui/moteur/FicheCalculRencontres.h.
  bool OuvrirFicheCalculRencontres(TApplicationClientServeur&, TBVbsSkinData*);
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Application);
  // Shown modelessly: the window frees itself once closed.
  if (!OuvrirFicheCalculRencontres(Application, graphique != nullptr ? graphique->SkinPrincipale() : nullptr))
    return NonDisponible(c);
  return true;
}

bool TCommandesCalculFenetres::AfficherCoherenceBase(const TCommandeMenu& c) {
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Application);
  if (!ExecuterFormCoherenceBase(Application, graphique != nullptr ? graphique->SkinPrincipale() : nullptr))
    return NonDisponible(c);
  return true;
}

// Single entry for two solvers: rencontres picks the one for meetings, otherwise the one for
// courses, and the answer chosen comes back unchanged.
bool TCommandesCalculFenetres::ResoudreEchecs(const TCommandeMenu& c, bool rencontres) {
  return rencontres ? ResoudreEchecsRencontres(c) : ResoudreEchecsCours(c);
}

bool TCommandesCalculFenetres::ResoudreEchecsCours(const TCommandeMenu& c) {
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Application);
  // Null when the application is not of the ZOK kind; the display type is then not consulted and
  // the solver opens.
  const auto* zok = dynamic_cast<const TApplicationClientServeurGraphiqueZOK*>(&Application);
  // The councils mode solves the councils of the current session, whose sources the meetings
  // subsystem does not give the solver yet.
  if (zok != nullptr && zok->TypeDeLAffichageCourant() == 10) return NonDisponible(c);
  if (!ExecuterFicheSolutioneur(Application, Application.Contexte(), Application.NumeroBasePrincipale(), false,
                                nullptr, graphique != nullptr ? graphique->SkinPrincipale() : nullptr))
    return NonDisponible(c);
  return true;
}

bool TCommandesCalculFenetres::ResoudreEchecsRencontres(const TCommandeMenu& c) {
  // Declared in ui/moteur/FicheResoluteurRencontres.h.
  bool ExecuterFicheResoluteurRencontres(TApplicationClientServeur&, TBVbsSkinData*);
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Application);
  if (!ExecuterFicheResoluteurRencontres(Application, graphique != nullptr ? graphique->SkinPrincipale() : nullptr))
    return NonDisponible(c);
  return true;
}

bool TCommandesCalculFenetres::Optimiser(const TCommandeMenu& c) {
  // The command's mode: 1 the teachers' timetables, 2 the classes'.
  if (c.Mode != GenreOptimiseProfesseurs && c.Mode != GenreOptimiseClasses) return NonDisponible(c);
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Application);
  // The mode test above must come first: it keeps the cast to a byte from folding a larger number
  // onto a valid mode, as 258 would become 2.
  if (!ExecuterFicheOptimisation(Application, Application.Contexte(), Application.NumeroBasePrincipale(),
                                 static_cast<std::uint8_t>(c.Mode), graphique != nullptr ? graphique->SkinPrincipale() : nullptr))
    return NonDisponible(c);
  return true;
}

// An empty optional means that the user did not answer yes, which differs from having chosen a
// criterion.
std::optional<std::int32_t> TCommandesCalculFenetres::DemanderCritereProblemeSalle(const TCommandeMenu&) {
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Application);
  // This is the criterion returned after a yes, unless the window changes choix.
  std::uint8_t choix = CPS_Effectif;
  const std::int32_t reponse = ConfirmerProblemeSalleFenetre(
      MemoireProblemeSalle, TexteModele("WinExtraConfirmerPBSalleCaption"), TexteModele("WinExtraConfirmerPBSalleChoixEffectif"),
      TexteModele("WinExtraConfirmerPBSalleChoixNombreProf"), choix, true,
      graphique != nullptr ? graphique->SkinPrincipale() : nullptr);
  if (reponse != ReponseModeleOui) return std::nullopt;
  // The byte widens to a 32-bit number inside the optional, so callers should test whether a value
  // is present, not whether it is non-zero: a criterion numbered 0 would still be an answer.
  return choix;
}

void InstallerCommandesMoteur(TApplicationClientServeur& application, TCommandesMenus& commandes) {
  // Assigning the slot releases the command object it held before, so a pointer taken from it
  // earlier must not be kept across an installation.
  commandes.Calcul = std::make_unique<TCommandesCalculFenetres>(application);
}

namespace {
void moteurUIDemarrer() { AjouterInstallateurSlotsMenus(&InstallerCommandesMoteur); }
// Passes the same function address as the start, which is what lets the withdrawal find the entry
// that was added.
void moteurUIArreter() { RetirerInstallateurSlotsMenus(&InstallerCommandesMoteur); }
constexpr TModule moteurUIModules[] = {{"FenetresMoteur", &moteurUIDemarrer, &moteurUIArreter}};
}  // namespace

// The span views the static array above, so it stays valid after the return and nothing is copied.
std::span<const TModule> ModulesMoteurUI() { return moteurUIModules; }

}  // namespace brevanor
