#pragma once
// The list module of the application: the list-module context the application owns from its
// start-up to its end. Made, it fills the catalogue and gives it to the window kit's lists; it
// runs the captions and availability pass on the main base when it opens and when a setting
// of the base the lists read changes; and it owns the lists' block of the display preferences
// (the list settings, then the catalogue), reset, read and written with the other blocks.
#include <memory>

#include "app/application/ApplicationClientServeur.h"
#include "ui/resources/CalendrierClasses.h"
#include "ui/resources/CommandesClasses.h"
#include "ui/resources/FicheListeEleves.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/resources/TrisListesKit.h"
#include "ui/resources/models/ContexteListes.h"

namespace brevanor {

struct TBlocPreferences;

class TModuleListesApplication : public IModuleListesApplication {
 public:
  explicit TModuleListesApplication(TApplicationClientServeur& application);
  ~TModuleListesApplication() override;
  TModuleListesApplication(const TModuleListesApplication&) = delete;
  TModuleListesApplication& operator=(const TModuleListesApplication&) = delete;

  void BaseOuverte(TNetBase& base) override;
  void ReglagesBaseModifies() override;

  TContexteListes& Contexte() { return ContexteListes; }
  IServicesColonnes& ServicesColonnes() { return *Services; }
  TContexteModificationsListes& ContexteModifications() { return Modifications; }

 private:
  TApplicationClientServeur& Application;
  TContexteListes ContexteListes;
  std::unique_ptr<IServicesColonnes> Services;
  TServicesTrisListesKit ServicesTris;
  TServicesListeElevesKit ServicesEleves;  // the student list's, over the displays
  // The main menu's shared list modifications, over the open base's lists.
  TServicesModificationsListesKit ServicesModifications;
  TContexteModificationsListes Modifications;
  // The registry's entry this module took over, given back at the end.
  std::unique_ptr<TBlocPreferences> BlocRemplace;
  // The class list's edits and commands and the class calendar change, over the open base's
  // class lists.
  TServicesCommandesClassesKit ServicesClasses;
  TServicesCalendrierClassesKit ServicesCalendrier;
  std::unique_ptr<TSourceCalendrierClassesBase> SourceCalendrier;
  TContexteCalendrierClasses Calendrier;
  TContexteCommandesClasses Classes;

 public:
  TContexteCommandesClasses& CommandesClasses() { return Classes; }
};

// The class (group) lists' services that the list forms' module gives while it runs (nil: none,
// every answer "none"): the class (group) lists of each base opened from then on read them.
void InscrireServicesListeClasses(IServicesListeClasses* services);
IServicesListeClasses* ServicesListeClassesInscrits();
void InscrireServicesListeGroupes(IServicesListeGroupes* services);
IServicesListeGroupes* ServicesListeGroupesInscrits();

// The maker the resource displays' module registers with the application layer.
std::unique_ptr<IModuleListesApplication> CreerModuleListesApplication(TApplicationClientServeur& application);
// The list-module context of an application (nil when it made none).
TContexteListes* ContexteListesDe(const TApplicationClientServeur& application);

}  // namespace brevanor
