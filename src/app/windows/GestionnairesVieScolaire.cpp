// The handlers of "ABS", "QUOTI", "CONS", "RENC", "SERV" and "COUR".
#include "app/windows/GestionnairesVieScolaire.h"

#include <memory>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/GroupeConseil.h"
#include "app/application/GroupesDeTravail.h"
#include "app/application/GroupesVieQuotidienne.h"
#include "app/application/InstanceApplication.h"

namespace brevanor {

namespace {
namespace viescolaire {

IRencontres* RencontresCourantes = nullptr;

// Sets a caption; true when it changed.
bool DefinirLibelle(QString& libelle, const TTexteAffichage& texte) {
  const QString nouveau = QString::fromStdString(texte.Texte());
  if (nouveau == libelle) return false;
  libelle = nouveau;
  return true;
}

// The listener of "CONS", registered with the application while the work group is current.
class TEcouteConseil {
 public:
  TEcouteConseil() = default;
  TEcouteConseil(const TEcouteConseil&) = delete;
  TEcouteConseil& operator=(const TEcouteConseil&) = delete;
  // The work group freed with its set: the application keeps no interface to it.
  ~TEcouteConseil() { Retirer(); }

  void Enregistrer() {
    auto* application = dynamic_cast<TApplicationClientServeur*>(ApplicationExistante());
    if (application == nullptr) return;
    if (Application != nullptr && Application != application) Retirer();
    if (!Ecouteur) Ecouteur = CreerPossede<TEcouteurPeriodeConseil>(&application->Contexte());
    application->EnregistrerInterface(Ecouteur.get());
    Application = application;
  }
  void Retirer() {
    // Only through the application that still lives.
    if (Application != nullptr && ApplicationExistante() == Application) Application->RetirerInterface(Ecouteur.get());
    Application = nullptr;
  }

 private:
  TPossede<TEcouteurPeriodeConseil> Ecouteur;
  TApplicationClientServeur* Application = nullptr;
};

}  // namespace viescolaire
}  // namespace

void DefinirRencontres(IRencontres* rencontres) { viescolaire::RencontresCourantes = rencontres; }
IRencontres* Rencontres() { return viescolaire::RencontresCourantes; }

void EnregistrerGestionnairesVieScolaire(TRegistreGestionnaires& registre) {
  using namespace viescolaire;
  // The common activation of a work group (registered before these), then each one's own.
  const auto commune = registre.Activations.find("ActiverGroupeDeTravail");
  const TSurActivation activerGroupe = commune != registre.Activations.end() ? commune->second : TSurActivation{};
  auto activer = [activerGroupe](TObjetAffichage* objet, std::uint8_t valeur, bool cible) {
    if (activerGroupe) activerGroupe(objet, valeur, cible);
  };

  // "QUOTI": its captions follow the feature "GestionAbsences".
  registre.Etats["EtatGroupeVieQuotidienne"] = [](TContexteMAJArborescence& maj, TObjetAffichage* objet, bool& change) {
    const IContexteAffichages& c = ContexteAffichages(objet);
    (void)DefinirLibelle(objet->Libelle, LibelleGroupeVieQuotidienne(c, false));
    (void)DefinirLibelle(objet->LibelleCourt, LibelleGroupeVieQuotidienne(c, true));
    FormeEtatGroupe(maj, objet, GroupeDeTravailVieQuotidienne.Condition->Vraie(c), change);
  };
  // "SERV": its captions set again; a changed caption is a change too.
  registre.Etats["EtatGroupeServices"] = [](TContexteMAJArborescence& maj, TObjetAffichage* objet, bool& change) {
    const IContexteAffichages& c = ContexteAffichages(objet);
    const bool libelle = DefinirLibelle(objet->Libelle, GroupeDeTravailService.Libelle);
    const bool court = DefinirLibelle(objet->LibelleCourt, GroupeDeTravailService.LibelleCourt);
    FormeEtatGroupe(maj, objet, GroupeDeTravailService.Condition->Vraie(c), change);
    change = change || libelle || court;
  };
  // The statistics tab of "QUOTI" is chosen only while a base is loaded (asked after the
  // common check, like every named may-activate handler).
  registre.Demandes["DemanderOngletStatistiques"] = [](TObjetAffichage* objet, std::uint8_t, bool& accepter) {
    if (!ContexteAffichages(objet).BaseChargee()) accepter = false;
  };

  // "CONS" listens to the period's week sets while it is current; it stops listening whenever
  // it stops being current, with notification or without, and when it is freed.
  auto ecoute = std::make_shared<TEcouteConseil>();
  registre.Activations["ActiverGroupeConseil"] = [activer, ecoute](TObjetAffichage* objet, std::uint8_t valeur, bool cible) {
    activer(objet, valeur, cible);
    if (valeur != 0) ecoute->Enregistrer();
  };
  registre.Desactivations["DesactiverGroupeConseil"] = [ecoute](TObjetAffichage*, std::uint8_t) { ecoute->Retirer(); };

  // "RENC": a user's choice needs the meetings' prerequisites; the meeting sheet is made the
  // first time the work group becomes current.
  registre.Demandes["DemanderRencontres"] = [](TObjetAffichage*, std::uint8_t valeur, bool& accepter) {
    if (valeur != 0 && RencontresCourantes != nullptr) accepter = RencontresCourantes->VerifierConditionsRencontres();
  };
  registre.Activations["ActiverRencontres"] = [activer](TObjetAffichage* objet, std::uint8_t valeur, bool cible) {
    activer(objet, valeur, cible);
    if (RencontresCourantes != nullptr && !RencontresCourantes->FicheRencontreExiste())
      RencontresCourantes->CreerFicheRencontre();
  };
}

}  // namespace brevanor
