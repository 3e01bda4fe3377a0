#pragma once
// The class and group lists' own part on the list-form shape: their conditional columns, the
// class list's creation row and cell edits (the class commands), its family column editor (the family choice dialog), the drag of one class onto the
// class parts window, the half-hour gaps column of a base with one step per hour, and the group
// list's deploy button.
#include <QPoint>
#include <cstdint>
#include <functional>

#include "ui/resources/FicheListeClasses.h"
#include "ui/resources/FicheListeGroupes.h"
#include "ui/sheets/FormeFicheListe.h"
#include "ui/sheets/members/models/ListesClassesGroupes.h"

namespace brevanor {

class TNetBase;
struct TContexteCommandesClasses;
struct TContexteModificationsListes;
struct TTrisListes;

// The class parts window ("TFicheAffParties") as the class list reaches it: whether drags
// towards it are enabled, the offer of a class dropped at a point of the screen (true when it
// took it) and its selection follow-up. The program's default has no such window: drags are
// off and nothing is taken.
class IFenetreAffParties {
 public:
  virtual ~IFenetreAffParties() = default;
  virtual bool DeplacementsActifs() { return false; }
  virtual bool DeposerClasse(std::uint32_t /*classe*/, const QPoint& /*ecran*/) { return false; }
  virtual void SuiteSelection() {}
};

// What the two lists ask of the program; unset answers are the defaults said.
struct TServicesListesClassesGroupes {
  // The conditions of the columns; unset: read from the base (features off, not in school-life
  // mode).
  std::function<TConditionsColonnesClasses(TNetBase*)> Conditions;
  // The class parts window; none: the program's default.
  IFenetreAffParties* FenetreParties = nullptr;
  // The current display is the classes' services display of the annual work group; unset: no.
  std::function<bool()> AffichageServicesAnnuel;
  // The class list's cell edits and creation row over the open base; unset: the program's list
  // module's (none outside the program: the list is only read).
  std::function<TContexteCommandesClasses*()> Commandes;
  // The group list's creation row and cell edits over the shared list modifications and the
  // sorts of the open base; unset: the program's list module's (none outside the program: the
  // list is only read).
  std::function<TContexteModificationsListes*()> Modifications;
  std::function<TTrisListes*()> Tris;
};
TServicesListesClassesGroupes& ServicesListesClassesGroupes();
// The conditions the program's default reads from the base.
TConditionsColonnesClasses ConditionsColonnesDeBase(TNetBase* base);

class TColonnesListes;
// The statistics state the class list and the teacher lists share, for the program's life: its
// mode for a list genre, and a work on it (marking, switching) for another form of that genre,
// whose work group it reads and whose columns it applies again.
bool ModeStatistiquesListes(std::uint8_t genre);
void MarquerStatistiquesListe(TFormeFicheListe& forme, std::uint8_t genre, const std::function<void(TColonnesListes&)>& travail);

using TFicheClassesMembre = TFicheListe<TFicheListeClasses>;
using TFicheGroupesMembre = TFicheListe<TFicheListeGroupes>;
// Called when the displays build each list form, before it is installed.
void InstallerMembreClasses(TFicheClassesMembre& fiche);
void InstallerMembreGroupes(TFicheGroupesMembre& fiche);

}  // namespace brevanor
