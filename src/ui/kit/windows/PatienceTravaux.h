#pragma once
// The other entry points of long work, each through a hook with a plain default (work that
// follows its own progress, work with a value, printing, counted work with an argument), the
// skinned routines the application installs in them, the current waiting window, and the pair
// that opens and closes a waiting window around work the caller runs itself.
#include <QString>
#include <cstdint>
#include <functional>

#include "core/objects/ObjetInterfacable.h"
#include "ui/kit/windows/Patience.h"
#include "ui/kit/windows/PatienceSkin.h"

namespace brevanor {

// Work under a waiting window that it may feed through the current waiting window.
extern TCrochetExecuterAvecPatience CrochetExecuterAvecProgression;
void ExecuterAvecProgression(const QString& texte, const TTravail& travail);
// Work on a datum of the caller's (bound in the work).
extern TCrochetExecuterAvecPatience CrochetExecuterAvecPatienceDonnee;
void ExecuterAvecPatienceDonnee(const QString& texte, const TTravail& travail);
// Work on a datum of the caller's, called with a value.
using TTravailValeur = std::function<void(std::int32_t valeur)>;
using TCrochetExecuterAvecPatienceValeur =
    std::function<void(const QString& texte, std::int32_t valeur, const TTravailValeur& travail)>;
extern TCrochetExecuterAvecPatienceValeur CrochetExecuterAvecPatienceDonneeValeur;
void ExecuterAvecPatienceDonneeValeur(const QString& texte, std::int32_t valeur, const TTravailValeur& travail);
// A print: with a gauge (no endless animation) and with an interrupt button as asked; the
// print feeds the current waiting window and reads its interruption.
using TCrochetPatienterImpression =
    std::function<void(const QString& texte, const TTravail& travail, bool avecJauge, bool avecInterruption)>;
extern TCrochetPatienterImpression CrochetPatienterImpression;
void PatienterImpression(const QString& texte, const TTravail& travail, bool avecJauge, bool avecInterruption);
// Counted work on a datum of the caller's: the work called that many times.
extern TCrochetExecuterAvecCompteur CrochetExecuterAvecCompteurParam;
void ExecuterAvecCompteurParam(const QString& texte, int nombre, const TTravail& travail);

// The waiting window that the running progression or print routine shows, or nil. A routine
// run inside another gives the outer one's window back when it ends.
IProgression* PatienceCourante();
// What the kit context keeps of it (made at first use, freed with the context).
struct TEtatPatience {
  TRef<IProgression> Courante;
};

// The skinned routines: a TBVSkinPatience with the application's skin and the text, shown
// while the work runs, hidden in every case (an exception goes on to the caller), released
// with its last reference. The endless gauge unless said otherwise.
void PatienterSkinneAvecProgression(const QString& texte, const TTravail& travail);  // current window
void PatienterSkinneDonnee(const QString& texte, const TTravail& travail);
void PatienterSkinneDonneeValeur(const QString& texte, std::int32_t valeur, const TTravailValeur& travail);
// The current window; the interrupt button when asked, the endless gauge unless with a gauge.
void PatienterImpressionSkinne(const QString& texte, const TTravail& travail, bool avecJauge, bool avecInterruption);
// The counting gauge from the count down: before each call, when the calls still to make are
// a multiple of 10, the gauge shows that number.
void PatienterCompteurSkinne(const QString& texte, const TTravail& travail, int nombre);
void PatienterCompteurSkinneParam(const QString& texte, int nombre, const TTravail& travail);

// One installer per hook, for the application's start-up.
void InstallerPatienceAvecProgressionSkin();
void InstallerPatienceDonneeSkin();
void InstallerPatienceDonneeValeurSkin();
void InstallerPatienceImpressionSkin();
void InstallerPatienceCompteurSkin();
void InstallerPatienceCompteurParamSkin();
// The six above.
void InstallerPatiencesTravauxSkin();

// A skinned waiting window with the endless gauge, kept in the variable (the one it held is
// released) and shown when asked; the caller feeds it through the variable.
void OuvrirPatience(const QString& texte, bool afficherMaintenant, TRef<IProgression>& fenetre);
// Hides the window of the variable and clears the variable (which releases the window).
void FermerPatience(TRef<IProgression>& fenetre);

}  // namespace brevanor
