/*
 * Connects the parent meetings calculation and its windows to the running application.
 * Installation registers a locking callback, a factory of sources and one prerequisites object.
 * For a base number, the factory builds a sources object around that base's calculator and the
 * session current at that moment, or gives null when one of them is absent. Removal withdraws the
 * factory and the prerequisites object before destroying the latter.
 */
#include "app/composition/SourcesRencontresProgramme.h"

#include <cmath>
#include <memory>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/InstanceApplication.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/windows/GestionnairesVieScolaire.h"
#include "core/services/Qo.h"
#include "meetings/parentmeetings/CalculateurRencontres.h"
#include "meetings/parentmeetings/RencontresSession.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "meetings/ui/meetings/models/ConditionsRencontres.h"
#include "meetings/ui/meetings/models/RaisonsEchecRencontre.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/orders/TableGenre.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Dates.h"
#include "ui/engine/FicheCalculRencontres.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// The locking option of base n in the shell's preferences (off without them).
bool VerrouillageRencontres(std::int32_t numero) {
  // Both casts tolerate a missing or different object: a null at either step ends in false, so
  // locking counts as off.
  auto* application = dynamic_cast<TApplicationClientServeur*>(ApplicationExistante());
  auto* p = application != nullptr
                ? dynamic_cast<TParametresUtilisateurPreferences*>(application->ParametresUtilisateur())
                : nullptr;
  // The range test must precede the access, since only base numbers 0 to 3 are passed to
  // Preferences; number 4 gives false without reading anything.
  return p != nullptr && numero >= 0 && numero < 4 && p->Preferences(numero).NePasDepositionnerRencontresVerrouillees != 0;
}

// The current record of the meetings sessions table (0: none).
std::uint32_t SessionCourante(TNetBase* base) {
  // A missing table and a missing cursor both give 0, which FabriquerSources takes as a refusal to
  // build.
  TNetGenre* t = TSessionRencontre::Table(base);
  return t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
}

class TSourcesRencontresProgramme : public ISourcesRencontres {
 public:
  TSourcesRencontresProgramme(TContexteApplication& contexte, TNetBase* base, TCalculateurRencontres& calculateur)
      : Contexte(contexte),
        Base(base),
        Session(SessionCourante(base)),
        Calcul(calculateur, Session),
        Resoluteur(calculateur, Session),
        Analyses(base) {}
  ICalculateurRencontres& Calculateur() override { return Calcul; }
  IRencontresResoluteur& Rencontres() override { return Resoluteur; }
  IAnalyseursEchecRencontres* Analyseurs() override { return &Analyses; }
  void MasquerFicheRencontre() override { MasquerFicheRencontreProgramme(); }
  std::uint8_t PreferencePlacementRencontres() override {
    const TypeInfosBase* infos = InfosBases(Contexte, Base->GetNumero());
    return infos != nullptr ? infos->OptionsRencontres() : 0;
  }
  void ModifierPreferencePlacementRencontres(std::uint8_t preference) override {
    // Without settings for this base the new preference is dropped silently, and the result of the
    // change is ignored as well.
    if (TypeInfosBase* infos = InfosBases(Contexte, Base->GetNumero()))
      (void)ModifierOptionsRencontres(Contexte, *infos, preference, 2);
  }
  std::string LibelleSession() override { return TSessionRencontre::GetLibelle(Base, Session); }
  std::string DateSession() override {
    TypeSessionRencontre s;
    // The floor removes the time of day before formatting: a Jour of 45000.75 is formatted as
    // 45000. An unreadable session gives an empty text.
    return TSessionRencontre::LireArticle(Base, Session, s)
               ? platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, std::floor(s.Jour))
               : std::string();
  }

 private:
  TContexteApplication& Contexte;
  TNetBase* Base;
  // Read once at construction, so moving the table's cursor later does not change the session this
  // object works on. It must stay declared before Calcul and Resoluteur, whose initialisers use
  // it, because members are initialised in declaration order.
  std::uint32_t Session;
  TCalculRencontresSession Calcul;
  TRencontresResoluteurSession Resoluteur;
  TAnalyseursEchecRencontresBase Analyses;
};

std::unique_ptr<ISourcesRencontres> FabriquerSources(TContexteApplication& contexte, std::int32_t numero) {
  TNetBase* base = contexte.BaseExistante(numero);
  TCalculateurRencontres* calculateur = base != nullptr ? CalculateurRencontres(base) : nullptr;
  // The calculator is null whenever the base is, so this first test also keeps SessionCourante
  // from receiving a null base.
  if (calculateur == nullptr || SessionCourante(base) == 0) return nullptr;
  return std::make_unique<TSourcesRencontresProgramme>(contexte, base, *calculateur);
}

// What the meetings work group asks: the prerequisites on the program's main base (the base the
// meeting windows show), and the program's meeting card.
class TRencontresProgramme : public IRencontres {
 public:
  explicit TRencontresProgramme(TApplicationClientServeur& application) : Application(application) {}
  bool VerifierConditionsRencontres() override {
    // Evaluated afresh on each call, against whichever base is the main one then. The message
    // appears only when something is missing, and the answer is true when nothing is.
    const TManqueRencontres manque =
        ManqueRencontres(Application.Contexte().BaseExistante(Application.NumeroBasePrincipale()));
    if (manque.Manque()) (void)AfficherMessage(false, manque.Texte, manque.Titre, 0, MDBOk);
    return !manque.Manque();
  }
  bool FicheRencontreExiste() const override { return FicheRencontreExisteProgramme(); }
  void CreerFicheRencontre() override { (void)FicheRencontreProgramme(); }

 private:
  TApplicationClientServeur& Application;
};

// Owns the object whose raw pointer is handed to DefinirRencontres, so it must stay alive while
// registered.
std::unique_ptr<TRencontresProgramme>& RencontresProgramme() {
  static std::unique_ptr<TRencontresProgramme> rencontres;
  return rencontres;
}

}  // namespace

void InstallerRencontresProgramme(TApplicationClientServeur& application) {
  InstallerCalculateurRencontres(application.Contexte(), &VerrouillageRencontres);
  InstallerSourcesRencontres(&FabriquerSources);
  RencontresProgramme() = std::make_unique<TRencontresProgramme>(application);
  DefinirRencontres(RencontresProgramme().get());
}

void RetirerRencontresProgramme() {
  InstallerSourcesRencontres(nullptr);
  // Unregistering comes before the reset; the reverse order would leave a registered pointer to a
  // destroyed object.
  DefinirRencontres(nullptr);
  RencontresProgramme().reset();
}

}  // namespace brevanor
