/*
 * Runs long work under a waiting window, through replaceable hooks or directly. Each entry point
 * calls its hook, which gets a plain default unless an installer has put a skinned routine there.
 * The skinned routines all end in travauxPatienter, which builds the window, runs the work before
 * returning and cleans up in a destructor. A window made current is kept in the kit context's
 * TEtatPatience, where PatienceCourante finds it. OuvrirPatience and FermerPatience leave that
 * state alone and hand the window to the caller.
 */
#include "ui/kit/windows/PatienceTravaux.h"

#include <algorithm>
#include <utility>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"

namespace brevanor {

// --- Entry points ------------------------------------------------------------------------------

TCrochetExecuterAvecPatience CrochetExecuterAvecProgression;
TCrochetExecuterAvecPatience CrochetExecuterAvecPatienceDonnee;
TCrochetExecuterAvecPatienceValeur CrochetExecuterAvecPatienceDonneeValeur;
TCrochetPatienterImpression CrochetPatienterImpression;
TCrochetExecuterAvecCompteur CrochetExecuterAvecCompteurParam;

// The default goes in at the first call, so a routine installed earlier is kept, and a hook
// emptied later gets the default again instead of throwing std::bad_function_call. The entry
// points below work the same way.
void ExecuterAvecProgression(const QString& texte, const TTravail& travail) {
  if (!CrochetExecuterAvecProgression) CrochetExecuterAvecProgression = ExecuterAvecPatienceParDefaut;
  CrochetExecuterAvecProgression(texte, travail);
}

void ExecuterAvecPatienceDonnee(const QString& texte, const TTravail& travail) {
  if (!CrochetExecuterAvecPatienceDonnee) CrochetExecuterAvecPatienceDonnee = ExecuterAvecPatienceParDefaut;
  CrochetExecuterAvecPatienceDonnee(texte, travail);
}

void ExecuterAvecPatienceDonneeValeur(const QString& texte, std::int32_t valeur, const TTravailValeur& travail) {
  if (!CrochetExecuterAvecPatienceDonneeValeur)
    CrochetExecuterAvecPatienceDonneeValeur = [](const QString& t, std::int32_t v, const TTravailValeur& w) {
      // Work and value are bound by reference into a call without argument, so the binding is
      // valid only while this hook runs.
      ExecuterAvecPatienceParDefaut(t, [&] { w(v); });
    };
  CrochetExecuterAvecPatienceDonneeValeur(texte, valeur, travail);
}

void PatienterImpression(const QString& texte, const TTravail& travail, bool avecJauge, bool avecInterruption) {
  if (!CrochetPatienterImpression)
    CrochetPatienterImpression = [](const QString& t, const TTravail& w, bool, bool) {
      // The default drops the gauge and interrupt flags; they matter only to a hook installed in
      // its place.
      ExecuterAvecPatienceParDefaut(t, w);
    };
  CrochetPatienterImpression(texte, travail, avecJauge, avecInterruption);
}

void ExecuterAvecCompteurParam(const QString& texte, int nombre, const TTravail& travail) {
  if (!CrochetExecuterAvecCompteurParam) CrochetExecuterAvecCompteurParam = ExecuterAvecCompteurParDefaut;
  // The hook takes the count last, while this function takes it second.
  CrochetExecuterAvecCompteurParam(texte, travail, nombre);
}

// --- The current waiting window ------------------------------------------------------------------

namespace {

// Null without a kit context, in which case no window can be made current. The context owns the
// state, so the pointer is not to be kept beyond it.
TEtatPatience* travauxEtat() {
  TContexteKit* k = ContexteKit();
  if (!k) return nullptr;
  if (!k->EtatPatience) k->EtatPatience = std::make_shared<TEtatPatience>();
  return k->EtatPatience.get();
}

TBVbsSkinData* travauxSkin() {
  if (ContexteKit() && EtatAffichages().Application) return EtatAffichages().Application->SkinPrincipale();
  return nullptr;
}

constexpr TBVPatienceOptions travauxInfinie = Option(BVPOInfinie);
// Bits 3 and 5, so 8 | 32 = 40: the gauge shows a number and counts down.
constexpr TBVPatienceOptions travauxCompteur = Option(BVPOChiffreProgression) | Option(BVPODecroissant);

// The common shape: the window made and shown (made current when asked), the work run, then in
// every case the window hidden, the former current window given back and this one released.
// A count of 0 or more sets the gauge's maximum first.
void travauxPatienter(const QString& texte, TBVPatienceOptions options, bool courante, int maximum,
                      const std::function<void(IProgression&)>& travail) {
  TRef<IProgression> fenetre = CreerPatience(nullptr, travauxSkin(), options, texte);
  // The test must come before the cast: -1 means "leave the maximum alone" and would become
  // 4294967295 as an unsigned value.
  if (maximum >= 0) fenetre->SetValeurMax(static_cast<std::uint32_t>(maximum));
  fenetre->Afficher();
  TEtatPatience* etat = courante ? travauxEtat() : nullptr;
  TRef<IProgression> precedente;
  // The outer routine's window is held here by a reference while this one is current, which is
  // what lets nested routines restore it.
  if (etat) precedente = std::exchange(etat->Courante, fenetre);
  // A destructor does the closing so that it also happens when the work throws. The guard is
  // declared after the references it uses, so it runs while they are still alive.
  struct Fin {
    TRef<IProgression>& f;
    TEtatPatience* e;
    TRef<IProgression>& p;
    ~Fin() {
      f->Masquer();
      // The work may have replaced or dropped the kit context. The kept pointer is therefore
      // compared with the present state before it is followed, and a state that is gone is left
      // untouched. This must precede the release below, because Courante holds a second reference
      // to the window.
      if (e && ContexteKit() && ContexteKit()->EtatPatience.get() == e) e->Courante = std::move(p);
      f.Reinitialiser();  // the last reference: the window frees itself
    }
  } fin{fenetre, etat, precedente};
  travail(*fenetre);
}

// Calls the work exactly n times, a negative count giving none. With 25, the maximum is 25 and the
// gauge is set to 20 before the 6th call and to 10 before the 16th; with 9 it is never set. The
// window is not made current, so PatienceCourante does not answer it.
void travauxCompter(const QString& texte, int nombre, const TTravail& travail) {
  const int n = std::max(nombre, 0);
  travauxPatienter(texte, travauxCompteur, false, n, [&](IProgression& fenetre) {
    for (int reste = n; reste > 0; --reste) {
      if (reste % 10 == 0) fenetre.SetValeur(static_cast<std::uint32_t>(reste));
      travail();
    }
  });
}

}  // namespace

// Borrowed pointer: no reference is added, so it must not outlive the routine that shows the
// window. Unlike travauxEtat, asking does not create the state.
IProgression* PatienceCourante() {
  TContexteKit* k = ContexteKit();
  return k && k->EtatPatience ? k->EtatPatience->Courante.Get() : nullptr;
}

// --- The skinned routines ------------------------------------------------------------------------

void PatienterSkinneAvecProgression(const QString& texte, const TTravail& travail) {
  // Made current, since the work gets no window argument and can reach it only through
  // PatienceCourante.
  travauxPatienter(texte, travauxInfinie, true, -1, [&](IProgression&) { travail(); });
}

// Not made current: during this work PatienceCourante still answers the window of an enclosing
// routine, if there is one.
void PatienterSkinneDonnee(const QString& texte, const TTravail& travail) {
  travauxPatienter(texte, travauxInfinie, false, -1, [&](IProgression&) { travail(); });
}

void PatienterSkinneDonneeValeur(const QString& texte, std::int32_t valeur, const TTravailValeur& travail) {
  travauxPatienter(texte, travauxInfinie, false, -1, [&](IProgression&) { travail(valeur); });
}

// Without gauge but with interruption the options are 1 | 2 = 3; with a gauge and no interruption
// they are 0.
void PatienterImpressionSkinne(const QString& texte, const TTravail& travail, bool avecJauge, bool avecInterruption) {
  TBVPatienceOptions options = 0;
  if (avecInterruption) options |= Option(BVPOAvecInterruption);
  if (!avecJauge) options |= Option(BVPOInfinie);
  travauxPatienter(texte, options, true, -1, [&](IProgression&) { travail(); });
}

void PatienterCompteurSkinne(const QString& texte, const TTravail& travail, int nombre) {
  travauxCompter(texte, nombre, travail);
}

void PatienterCompteurSkinneParam(const QString& texte, int nombre, const TTravail& travail) {
  travauxCompter(texte, nombre, travail);
}

void InstallerPatienceAvecProgressionSkin() { CrochetExecuterAvecProgression = PatienterSkinneAvecProgression; }
void InstallerPatienceDonneeSkin() { CrochetExecuterAvecPatienceDonnee = PatienterSkinneDonnee; }
void InstallerPatienceDonneeValeurSkin() { CrochetExecuterAvecPatienceDonneeValeur = PatienterSkinneDonneeValeur; }
void InstallerPatienceImpressionSkin() { CrochetPatienterImpression = PatienterImpressionSkinne; }
void InstallerPatienceCompteurSkin() { CrochetExecuterAvecCompteur = PatienterCompteurSkinne; }
void InstallerPatienceCompteurParamSkin() {
  // The lambda swaps the last two arguments to fit the hook; PatienterCompteurSkinne already has
  // the hook's order and goes in directly.
  CrochetExecuterAvecCompteurParam = [](const QString& texte, const TTravail& travail, int nombre) {
    PatienterCompteurSkinneParam(texte, nombre, travail);
  };
}

// Overwrites whatever the six hooks held and keeps nothing of it, so a hook meant to differ must
// be set after this call.
void InstallerPatiencesTravauxSkin() {
  InstallerPatienceAvecProgressionSkin();
  InstallerPatienceDonneeSkin();
  InstallerPatienceDonneeValeurSkin();
  InstallerPatienceImpressionSkin();
  InstallerPatienceCompteurSkin();
  InstallerPatienceCompteurParamSkin();
}

// --- Opening and closing around the caller's work -------------------------------------------------

void OuvrirPatience(const QString& texte, bool afficherMaintenant, TRef<IProgression>& fenetre) {
  // Assigning releases the reference the variable held, without hiding that window first.
  fenetre = CreerPatience(nullptr, travauxSkin(), travauxInfinie, texte);
  if (afficherMaintenant) fenetre->Afficher();
}

// An empty variable is accepted, so closing twice does nothing the second time.
void FermerPatience(TRef<IProgression>& fenetre) {
  if (fenetre) fenetre->Masquer();
  fenetre.Reinitialiser();
}

}  // namespace brevanor
