/*
 * Turns the half-board days of a selection into day boxes and sends the user's answer back as
 * orders. Preparer asks the derived class for each resource's day mask and records which days all
 * or none of them have. Executer shows the boxes, builds the same two masks from the answer and
 * compares them with the recorded ones. The derived classes supply the reading and the writing,
 * for teachers or for classes.
 */
#include "ui/parameters/models/JoursDemiPension.h"

#include <algorithm>
#include <utility>

#include "core/objects/Traduction.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/reference/JoursOuvres.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource jdpTitre{"AffZOK_DemiPension_RS_Titre", "Jours de demi-pension"};
constexpr TChaineDeRessource jdpTexte{
    "AffZOK_DemiPension_RS_Texte",
    "Décochez les jours pour lesquels il n'est pas nécessaire de gérer la demi-pension."};
}  // namespace

std::string TitreJoursDemiPension() { return TexteRessource(jdpTitre); }
std::string TexteJoursDemiPension() { return TexteRessource(jdpTexte); }

TAffichageDemiPension::TAffichageDemiPension(TContexteApplication& contexte, std::vector<std::uint32_t> selection)
    : Contexte(contexte), Selection(std::move(selection)) {}

void TAffichageDemiPension::Preparer() {
  // Set before the early return below, so Executer does not prepare again even when no base
  // information was found; it then shows a dialog without boxes and sends nothing.
  Prepare = true;
  Cases.clear();
  CochesPourTous = DecochesPourTous = 0;
  const TypeInfosBase* infos = InfosBases(Contexte, -1);
  if (infos == nullptr) return;
  // The limit of 7 keeps every day's bit within the 8-bit masks.
  const std::uint32_t jours = std::min<std::uint32_t>(GrilleCourante(Contexte).NombreJours, 7);
  std::int32_t rang = 0;
  for (std::uint32_t i = 0; i < jours; ++i) {
    TCaseJourDemiPension c;
    c.Jour = i;
    c.Libelle = TJoursOuvres::NomJour(Contexte, TJoursOuvres::JourOuvreNumero(Contexte, -1, i), false);
    c.Nom = "CB" + c.Libelle;
    c.Active = JourConcerneParDemiPension(*infos, i);
    // With days 0, 1 and 3 managed, the ranks are 0, 1 and 2, and day 2 gets -1.
    c.Rang = c.Active ? rang++ : -1;
    if (c.Active) {
      AvecJour.clear();
      SansJour.clear();
      for (const std::uint32_t r : Selection)
        ((JoursDemiPensionRessource(r) & (1u << i)) != 0 ? AvecJour : SansJour).push_back(r);
      const auto bit = static_cast<std::uint8_t>(1u << i);
      // Two resources out of three having the day makes it grey, and it enters neither mask. An
      // empty selection fills neither list and falls to the unchecked case.
      if (!AvecJour.empty() && !SansJour.empty()) {
        c.GrisPermis = true;
        c.Etat = TEtatJourDemiPension::Grise;
      } else if (AvecJour.empty()) {
        c.Etat = TEtatJourDemiPension::Decoche;
        DecochesPourTous |= bit;
      } else {
        c.Etat = TEtatJourDemiPension::Coche;
        CochesPourTous |= bit;
      }
    }
    Cases.push_back(std::move(c));
  }
}

bool TAffichageDemiPension::Executer(IDialogueJoursDemiPension& dialogue) {
  OrdresEnvoyes = 0;
  if (!Prepare) Preparer();
  if (!dialogue.Montrer(TitreJoursDemiPension(), TexteJoursDemiPension(), Cases)) return false;
  std::uint8_t ajout = 0, retrait = 0;
  for (const TCaseJourDemiPension& c : Cases) {
    // Disabled days must stay out: their default state is unchecked and would otherwise enter the
    // removal mask. Grey days enter neither mask, so each resource keeps its own setting.
    if (!c.Active) continue;
    const auto bit = static_cast<std::uint8_t>(1u << c.Jour);
    if (c.Etat == TEtatJourDemiPension::Coche) ajout |= bit;
    if (c.Etat == TEtatJourDemiPension::Decoche) retrait |= bit;
  }
  // Whole sets are compared and sent, not differences. If day 0 was checked and day 1 grey,
  // checking day 1 gives 3 against 1: days 0 and 1 are both sent for adding, and no removal goes
  // out. Unchecking a checked day changes both sets, so both orders go.
  const bool ajouter = ajout != CochesPourTous, retirer = retrait != DecochesPourTous;
  if (!ajouter && !retirer) return false;
  // Both changes are one step: the second failing takes the first back.
  return EssayerDansTransaction(Contexte.BaseCourante(), [&] {
    // The count rises before the call, so a failed order is counted too; a failed addition returns
    // before the removal is sent.
    if (ajouter && (++OrdresEnvoyes, !AjouterOuRetirerJoursDemiPension(Selection, ajout, true))) return false;
    if (retirer && (++OrdresEnvoyes, !AjouterOuRetirerJoursDemiPension(Selection, retrait, false))) return false;
    return true;
  });
}

std::uint8_t TAffichageDemiPensionPourProfesseur::JoursDemiPensionRessource(std::uint32_t professeur) {
  TypeProfesseur p;
  // A teacher whose record cannot be read counts as having no half-board day.
  return TAccesProfesseurs::LireArticle(Contexte.BaseCourante(), professeur, p) ? p.JoursConcernesDemiPension : 0;
}

bool TAffichageDemiPensionPourProfesseur::AjouterOuRetirerJoursDemiPension(const std::vector<std::uint32_t>& professeurs,
                                                                          std::uint8_t jours, bool ajout) {
  return AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs(Contexte.BaseCourante(), professeurs,
                                                                             jours, ajout);
}

// The base class is initialised before the member, so it must receive a copy of the selection;
// moving it there would leave Classes a moved-from list.
TAffichageDemiPensionClasses::TAffichageDemiPensionClasses(TContexteApplication& contexte,
                                                           std::vector<std::uint32_t> selection)
    : TAffichageDemiPension(contexte, selection), Classes(contexte.BaseCourante(), std::move(selection)) {}

std::uint8_t TAffichageDemiPensionClasses::JoursDemiPensionRessource(std::uint32_t classe) {
  return Classes.JoursDeRessource(classe);
}

bool TAffichageDemiPensionClasses::AjouterOuRetirerJoursDemiPension(const std::vector<std::uint32_t>& classes,
                                                                   std::uint8_t jours, bool ajout) {
  return Classes.ModifierJours(classes, jours, ajout);
}

}  // namespace brevanor
