#include "print/sorties/ModuleImpressionListes.h"

#include <memory>

#include "app/application/ApplicationClientServeur.h"
#include "model/settings/Reglages.h"
#include "netbase/NetBase.h"
#include "print/lists/ListeCoursImp.h"
#include "print/lists/ListeProfesseursImp.h"
#include "print/sorties/FicheHTML.h"
#include "print/sorties/FicheImpRessourceListe.h"
#include "print/sorties/FicheImpressionIndisponibilite.h"
#include "print/sorties/FicheImpressionEmploiPermanence.h"
#include "print/sorties/FicheImpressionPlanning.h"
#include "print/sorties/FicheImpressionPlanningParSemaineForme.h"
#include "print/sorties/ImpressionDialoguesListes.h"
#include "print/sorties/ServicesImpression.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/models/ContexteListes.h"

namespace brevanor {

namespace {

std::unique_ptr<TContexteImpression>& milContexte() {
  static std::unique_ptr<TContexteImpression> contexte;
  return contexte;
}

// The application's current base; none outside a running application.
TNetBase* milBase() {
  auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  return application != nullptr ? application->Contexte().BaseCourante() : nullptr;
}

// The teacher list print's contents over the running application: the teachers' display's
// selection and counts, the base's half-board, the family caption of the teachers' display and
// the period the displays show.
class TContenuRessourceProfesseursKit : private TServicesImpressionListesKit,
                                        private TGenreProfesseursKit,
                                        public TContenuListeProfesseursImp {
 public:
  TContenuRessourceProfesseursKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TGenreProfesseursKit(base),
        TContenuListeProfesseursImp(GenreKit, Colonnes, nullptr, ComptesProfesseursImpression(GenreKit, Colonnes),
                                    DemiPensionImpression(base), false,
                                    TEnTetesListeProfesseurs{TitreFamilleAffichee(base, 2), {}}) {
    Periode = PeriodeTitreListe(base);
    PlusieursPeriodes = PlusieursPeriodesListe(base);
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The course list print's contents over the running application's base: the courses' texts
// read from the base.
class TContenuRessourceCoursKit : private TServicesImpressionListesKit, public TContenuListeCoursImp {
 public:
  TContenuRessourceCoursKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TContenuListeCoursImp(base, SourceCours, {}, false), SourceCours(base) {
    Periode = PeriodeTitreListe(base);
    PlusieursPeriodes = PlusieursPeriodesListe(base);
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }

 private:
  TSourceColonnesCoursBase SourceCours;  // referred to by the base contents, which never read it while built
};

void milEnregistrerDialogues() {
  EnregistrerClasseFiche(DeclarationListeCours.ClasseDialogue, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(DeclarationListeCours.ClasseDialogue);
    auto contenu = std::make_unique<TContenuRessourceCoursKit>(*listes, base);
    IServicesColonnesImprimees& colonnes = contenu->ServicesColonnes();
    return TFicheImpRessourceListe::Creer(DeclarationListeCours, std::move(contenu), colonnes,
                                          listes->Catalogue.TypeGroupeCourant, base);
  });
  EnregistrerClasseFiche(DeclarationListeProfesseurs.ClasseDialogue, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(DeclarationListeProfesseurs.ClasseDialogue);
    auto contenu = std::make_unique<TContenuRessourceProfesseursKit>(*listes, base);
    IServicesColonnesImprimees& colonnes = contenu->ServicesColonnes();
    return TFicheImpRessourceListe::Creer(DeclarationListeProfesseurs, std::move(contenu), colonnes,
                                          listes->Catalogue.TypeGroupeCourant, base);
  });
}

// The print preferences of the current base (the defaults without one).
TPreferencesImpression milPreferences() {
  TNetBase* base = milBase();
  return PreferencesImpressionDe(base != nullptr && base->Contexte() != nullptr
                                     ? InfosBases(*base->Contexte(), base->GetNumero())
                                     : nullptr);
}

void milDemarrer() {
  milContexte() = std::make_unique<TContexteImpression>();
  InstallerMessagesImpression(*milContexte());
  TEnvironnementImpressionListes e;
  e.Contexte = milContexte().get();
  e.Preferences = &milPreferences;
  e.TextesEnTete = [] {
    TNetBase* base = milBase();
    return TextesEnTeteEcole(base, base != nullptr ? base->GetChemin() : std::string());
  };
  InstallerFabriqueImpressionListes(FabriqueImpressionListesZOK(std::move(e)));
  milEnregistrerDialogues();
}

void milArreter() {
  RetirerClasseFiche(DeclarationListeProfesseurs.ClasseDialogue);
  RetirerClasseFiche(DeclarationListeCours.ClasseDialogue);
  InstallerFabriqueImpressionListes(nullptr);
  milContexte().reset();
}

// What the grid print dialogs are made with: the print context, the current base, the print
// preferences and the current display's genre.
TFabriqueFichePlanning milFabriqueGrille() {
  TFabriqueFichePlanning f;
  f.Contexte = milContexte().get();
  f.Base = [] { return milBase(); };
  f.Preferences = &milPreferences;
  f.Genre = [] { return GenreAffichageCourant(); };
  return f;
}

// The planning print dialog, made by class name for the print definitions; the lists of the
// open displays are not given yet, so it refuses to open with the no-data message.
void mipDemarrer() { EnregistrerFicheImpressionPlanning(milFabriqueGrille()); }

void mipArreter() { EnregistrerFicheImpressionPlanning({}); }

// The subject-pole planning dialog; the poles' services are not given yet, so it refuses to
// open with the no-data message.
void mippDemarrer() {
  TFabriqueFichePlanning f;
  f.Contexte = milContexte().get();
  f.Base = [] { return milBase(); };
  f.Preferences = &milPreferences;
  EnregistrerFicheImpressionPlanningPole(std::move(f));
}

void mippArreter() { EnregistrerFicheImpressionPlanningPole({}); }

// The planning-by-week dialog of the current display's teachers, classes or rooms; the lists of
// the open displays are not given yet, so it refuses to open with the no-data message, and
// without the mail subsystem it offers no e-mail target.
void mipsDemarrer() { EnregistrerFicheImpressionPlanningParSemaine(milFabriqueGrille()); }

void mipsArreter() { EnregistrerFicheImpressionPlanningParSemaine({}); }

// The unavailability and occupation print dialog, opened for the lists of teachers, groups,
// classes and rooms; the lists of the open displays are not given yet, so it refuses to open
// with the no-data message.
void miiDemarrer() { EnregistrerFicheImpressionIndisponibilite(milFabriqueGrille()); }

void miiArreter() { EnregistrerFicheImpressionIndisponibilite({}); }

// The study-hall print dialog; the study-hall displays of daily management are not given yet,
// so it refuses to open with the no-data message.
void mipeDemarrer() {
  TFabriqueFichePermanence f;
  f.Contexte = milContexte().get();
  f.Base = [] { return milBase(); };
  f.Preferences = &milPreferences;
  EnregistrerFicheImpressionEmploiPermanence(std::move(f));
}

void mipeArreter() { EnregistrerFicheImpressionEmploiPermanence({}); }

// The window of the published timetables over the current base, made by class name.
void mihDemarrer() {
  EnregistrerClasseFiche("TFicheHTML", []() -> QWidget* { return TFicheHTML::Creer(EnvironnementFicheHTMLCourant(milBase())); });
}

void mihArreter() { RetirerClasseFiche("TFicheHTML"); }

constexpr TModule impressionUIModules[] = {{"ImpressionListes", &milDemarrer, &milArreter},
                                           {"FicImpressionPlanning", &mipDemarrer, &mipArreter},
                                           {"FicImpressionPlanningPoleDisciplinaire", &mippDemarrer, &mippArreter},
                                           {"FicImpressionPlanningParSemaine", &mipsDemarrer, &mipsArreter},
                                           {"FicImpressionIndisponibilite", &miiDemarrer, &miiArreter},
                                           {"FicImpressionEmploiPermanence", &mipeDemarrer, &mipeArreter},
                                           {"FicheHTML", &mihDemarrer, &mihArreter}};

}  // namespace

std::span<const TModule> ModulesImpressionUI() { return impressionUIModules; }

}  // namespace brevanor
