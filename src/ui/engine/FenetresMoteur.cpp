/*
 * Supports the calculation windows with stored settings, application services, message handling
 * during a run, and gauges. Settings travel between a window's variables and the main property bag
 * under a path made of class and name. The services object finds its base by number at each call
 * instead of keeping a pointer. A message guard replaces the engine's and the data dialogs'
 * message hooks for as long as it lives, and the guards share one list so that they can be
 * destroyed in any order.
 */
#include "ui/engine/FenetresMoteur.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>
#include <vector>

#include "app/application/TachesAutomatiques.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/EnvironnementCalcul.h"
#include "model/absences/OutilSubstitut.h"
#include "model/courses/Cours.h"
#include "model/courses/Effectifs.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {

// Anything outside 0 to limite gives 0, not the nearest bound: with a limit of 3, 3 stays 3 while
// 4 and -1 become 0. The test is done in 64 bits, before the value is narrowed.
std::int32_t ReglageBorne(std::int64_t lu, std::int64_t limite) {
  return lu < 0 || lu > limite ? 0 : static_cast<std::int32_t>(lu);
}

namespace {
TProprietes* fenetresSacPrincipal() {
  TInterfaceurPrincipal* interfaceur = InterfaceurPrincipal();
  return interfaceur != nullptr ? interfaceur->Proprietes() : nullptr;
}
std::string fenetresChemin(std::string_view classe, std::string_view nom) {
  return std::string(classe) + "." + std::string(nom);
}
}  // namespace

void LireReglagesFenetre(std::string_view classe, std::span<const TReglageFenetre> reglages) {
  TProprietes* sac = fenetresSacPrincipal();
  if (sac == nullptr) return;
  try {
    // Read once before the loop, because adding the first path may make the class exist, and the
    // later settings must still be treated as belonging to a new class.
    const bool present = sac->Existe(classe);
    for (const TReglageFenetre& r : reglages) {
      const std::string chemin = fenetresChemin(classe, r.Nom);
      if (!present || !sac->Existe(chemin)) {
        // A missing setting is created from the window's current value. When the whole class was
        // missing there is nothing to read back; when only this name was, the value just added is
        // read again below and so passes through the bound too.
        sac->Ajouter(chemin, ValeurPropEntier(*r.Valeur));
        if (!present) continue;
      }
      *r.Valeur = ReglageBorne(sac->Lire(chemin).Entier(), r.Limite);
    }
  } catch (const EExceptionPropriete&) {
    // The window keeps its current values.
  }
}

void EcrireReglagesFenetre(std::string_view classe, std::span<const TReglageFenetre> reglages) {
  TProprietes* sac = fenetresSacPrincipal();
  if (sac == nullptr) return;
  try {
    for (const TReglageFenetre& r : reglages) {
      const std::string chemin = fenetresChemin(classe, r.Nom);
      if (sac->Existe(chemin))
        sac->Modifier(chemin, ValeurPropEntier(*r.Valeur));
      else
        sac->Ajouter(chemin, ValeurPropEntier(*r.Valeur));
    }
  } catch (const EExceptionPropriete&) {
    // Not saved: the next window takes its designed values.
  }
}

QSize TailleBureau() {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  return ecran != nullptr ? ecran->availableGeometry().size() : QSize();
}

// --- The program's answers -------------------------------------------------------------------

TServicesApplicationCalcul::TServicesApplicationCalcul(TApplicationClientServeur& application,
                                                       TContexteApplication& contexte, std::int32_t numeroBase)
    : Application(application), Contexte(contexte), Numero(numeroBase) {}

TNetBase* TServicesApplicationCalcul::Base() const { return Contexte.BaseExistante(Numero); }

bool TServicesApplicationCalcul::BaseEnLectureSeule() {
  // Consultation mode counts as read-only whatever the base says. Otherwise a missing base, or one
  // of another type, answers false.
  if (Application.EnConsultation()) return true;
  const auto* base = dynamic_cast<const TNetBaseZoK*>(Base());
  return base != nullptr && base->EstEnLectureSeule();
}

bool TServicesApplicationCalcul::DemandeExclusivite(const std::string& cle) {
  return Application.DemanderExclusivite(true, cle.empty() ? std::string() : TexteModele(cle), 0);
}

void TServicesApplicationCalcul::SuspendreTachesAutomatiques(bool suspendre) {
  Application.SuspendreTachesAutomatiques(suspendre);
}

void TServicesApplicationCalcul::DebuterLotPublication() {
  auto* base = dynamic_cast<TNetBaseZoK*>(Base());
  if (base == nullptr || base->Publisher() == nullptr) return;
  base->Publisher()->SuspendreAPI();
  // Counted only when the publisher was really suspended, so that TerminerLotPublication resumes
  // it no more often than that. Two openings need two closings.
  ++LotsOuverts;
}

void TServicesApplicationCalcul::TerminerLotPublication() {
  auto* base = dynamic_cast<TNetBaseZoK*>(Base());
  // A closing with no opening of its own does nothing.
  if (LotsOuverts == 0 || base == nullptr || base->Publisher() == nullptr) return;
  --LotsOuverts;
  base->Publisher()->ReprendreAPI();
}

void TServicesApplicationCalcul::SignalerModification() {
  if (TNetBase* base = Base()) base->OuvrirSession();
}

void TServicesApplicationCalcul::ActualiserAffichages() {
  AppelerCrochetMoteur(ContexteMoteur(Contexte, Numero).ActualiserAffichages);
}

void TServicesApplicationCalcul::MasquerFicheCours() {
  // The course card window is not part of the program yet: there is nothing to hide.
}

TSauvegardeAuto TServicesApplicationCalcul::SauvegardeAuto() {
  TSauvegardeAuto s;
  TTachesAutomatiquesZOK* taches = TachesDeLApplication(Application);
  if (taches == nullptr) return s;
  s.EnUsage = true;
  std::int32_t heures = 0, minutes = 0;
  const bool active = TTacheSauvegardeZOK::DescriptionPeriode(taches->Sauvegarde(), heures, minutes, s.TextePeriode);
  // An active task with an empty period text is reported as having no period.
  s.AvecPeriode = active && !s.TextePeriode.empty();
  return s;
}

bool TServicesApplicationCalcul::PeriodeAnneeComplete() {
  // A base without the whole-year period record works on the year when it shows every week.
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(Base());
  return annee != 0 ? DomaineAffiche(Contexte, Numero).PeriodeCourante == annee : PeriodeSurToutesLesSemaines();
}

bool TServicesApplicationCalcul::PeriodeSurToutesLesSemaines() {
  return DomaineAffiche(Contexte, Numero).Domaine == TypeDomaineHebdomadaire::AnneeEntiere();
}

std::string TServicesApplicationCalcul::NomPeriode() {
  return TPeriode::GetNom(Base(), DomaineAffiche(Contexte, Numero).PeriodeCourante);
}

bool TServicesApplicationCalcul::ExisteSubstituts() { return ExisteSubstitutsSur(DomaineAffiche(Contexte, Numero).Domaine); }

void TServicesApplicationCalcul::SupprimerSubstituts() { SupprimerSubstitutsSur(DomaineAffiche(Contexte, Numero).Domaine); }

// The week-by-week arrangements of the weeks: the substitution courses and the cancellations
// made otherwise than by an absence (those an absence makes come back after a run).
bool TServicesApplicationCalcul::ExisteSubstitutsSur(const TypeDomaineHebdomadaire& semaines) {
  return ExisteModificationsSurDomaine(Base(), semaines, false);
}

void TServicesApplicationCalcul::SupprimerSubstitutsSur(const TypeDomaineHebdomadaire& semaines) {
  (void)SupprimerModificationsSurDomaine(Base(), semaines);
}

void TServicesApplicationCalcul::EffacerDrapeauxDeplacement() {
  if (TNetBase* base = Base()) EffacerDrapeauxDeplacementCours(base);
}

// --- The run ---------------------------------------------------------------------------------

namespace {
// The guards alive, oldest first: one that goes before a later one of the same hooks hands
// it the hooks it kept, so the later one never brings back a freed window's.
std::vector<TGardeMessagesCalcul*>& gardesMessagesCalcul() {
  static std::vector<TGardeMessagesCalcul*> gardes;
  return gardes;
}
}  // namespace

TGardeMessagesCalcul::TGardeMessagesCalcul(TContexteApplication& contexte, std::int32_t numeroBase,
                                           std::function<void()> avant)
    : Contexte(contexte), Numero(numeroBase) {
  gardesMessagesCalcul().push_back(this);
  auto& moteur = ContexteMoteur(Contexte, Numero).TraiterMessagesEnAttente;
  auto& donnees = DialoguesDonnees(Contexte).TraiterMessagesEnAttente;
  // The previous hooks are saved before they are replaced, since the destructor has to put them
  // back.
  AncienMoteur = moteur;
  AncienDonnees = donnees;
  // Each hook stores its own copy of this lambda, so whatever avant refers to must stay valid for
  // as long as the hooks are installed.
  const auto traiter = [avant = std::move(avant)] {
    if (avant) avant();
    TraiterMessagesEnAttente();
  };
  moteur = traiter;
  donnees = traiter;
}

// If guard A, then guard B, were created on the same hooks and A goes first, the hook in place is
// B's and is left alone, while B takes over what A had saved; when B goes, it restores the hook
// from before A. With no later guard, the saved hook is put back directly.
TGardeMessagesCalcul::~TGardeMessagesCalcul() {
  std::vector<TGardeMessagesCalcul*>& gardes = gardesMessagesCalcul();
  const auto soi = std::find(gardes.begin(), gardes.end(), this);
  TGardeMessagesCalcul *moteur = nullptr, *donnees = nullptr;  // the next guards of the same hooks
  for (auto g = soi + 1; g < gardes.end(); ++g)
    if (&(*g)->Contexte == &Contexte) {
      // The data hook belongs to the context and the engine hook to one base within it, so the two
      // heirs can differ: a later guard on the same context but another base number inherits only
      // the data hook. The first match is kept because that guard is the one that saved this
      // guard's hook.
      if (donnees == nullptr) donnees = *g;
      if (moteur == nullptr && (*g)->Numero == Numero) moteur = *g;
    }
  if (moteur != nullptr) moteur->AncienMoteur = std::move(AncienMoteur);
  else ContexteMoteur(Contexte, Numero).TraiterMessagesEnAttente = std::move(AncienMoteur);
  if (donnees != nullptr) donnees->AncienDonnees = std::move(AncienDonnees);
  else DialoguesDonnees(Contexte).TraiterMessagesEnAttente = std::move(AncienDonnees);
  if (soi != gardes.end()) gardes.erase(soi);
}

TFenetreCalcul::TFenetreCalcul(TContexteApplication& contexte, std::int32_t numeroBase,
                               std::function<void()> afficher, QWidget* owner)
    : TBVSkinFormArrondie(owner), Messages(contexte, numeroBase, std::move(afficher)) {}

void TFenetreCalcul::closeEvent(QCloseEvent* e) {
  // Ignoring the event makes Qt keep the window open, so a refusal from PeutFermer blocks a close
  // that comes through here.
  if (!PeutFermer()) {
    e->ignore();
    return;
  }
  TBVSkinFormArrondie::closeEvent(e);
}

// Owns the window that creer returns and deletes it once it has run; a null pointer gives 0 and
// runs nothing.
int ExecuterFenetreCalcul(const std::function<TFenetreCalcul*()>& creer) {
  const std::unique_ptr<TFenetreCalcul> fenetre(creer());
  return fenetre ? fenetre->Executer() : 0;
}

TBVLabel* CreerLibelleFiche(QWidget* parent, const char* nom, QRect zone) {
  auto* l = CreerControleNomme<TBVLabel>(parent, nom, zone);
  l->SetParentColor(true);
  return l;
}

TJauge* CreerJaugeFiche(QWidget* parent, const char* nom, QRect zone) {
  auto* j = CreerControleNomme<TJauge>(parent, nom, zone);
  j->SetDepartVisible(false);
  j->SetArriveVisible(false);
  j->SetProgressVisible(false);
  return j;
}

// Fits 64-bit figures to the gauge's unsigned 32-bit range and keeps the start below the end. With
// minimum 0, maximum 0 and value 5, the range becomes 0 to 1 and the progress 1.
void MontrerJauge(TJauge& jauge, std::int64_t minimum, std::int64_t maximum, std::int64_t valeur) {
  constexpr std::int64_t plafond = std::numeric_limits<std::uint32_t>::max();
  // Stopping one below the ceiling leaves room for depart + 1, so the lower bound of the next
  // clamp never exceeds its upper one.
  const std::int64_t depart = std::clamp<std::int64_t>(minimum, 0, plafond - 1);
  const std::int64_t arrive = std::clamp<std::int64_t>(maximum, depart + 1, plafond);
  const std::int64_t progression = std::clamp(valeur, depart, arrive);
  // Repeated calls with the same figures touch no setter.
  if (jauge.GetDepart() == depart && jauge.GetArrive() == arrive && jauge.GetProgress() == progression) return;
  // The end is first raised to the ceiling so that the new start never lies above the old end:
  // going from 0-10 to 50-100, the start 50 would otherwise be set while the end is still 10.
  jauge.SetArrive(static_cast<std::uint32_t>(plafond));
  jauge.SetDepart(static_cast<std::uint32_t>(depart));
  jauge.SetArrive(static_cast<std::uint32_t>(arrive));
  jauge.SetProgress(static_cast<std::uint32_t>(progression));
}

void MontrerJaugeModele(TJauge& jauge, const TJaugeModele& m) { MontrerJauge(jauge, m.Minimum, m.Maximum, m.Valeur); }

}  // namespace brevanor
